// Stand-ins for services of subsystems that are not in the library yet.
#include "model/chunk_services_standin.h"

#include "dialects/oracle/ora_separator_chunklist_standin.h"

#include <cstring>

#include "core/language_names.h"

namespace ZK7NS {

using ZK7NSRK::String;

// ---- Application object ----------------------------------------------------

bool app_IsSqlVersionValid_standin(const char* version, unsigned int language) {
  static const char* const kOracle[] = {"10.1.0", "10.2.0", "9.2.0", "9.0.1", "8.1.7", "8.1.6", "8.1.5",
                                        "8.0.5",  "7.3.0",  "7.2.0", "7.1.0", "7.0.0", "1.0.0", "0", nullptr};
  static const char* const kTSql[] = {"9.0", "8.0", "7.0", "6.5", "0", nullptr};
  static const char* const kZos[] = {"7.3.0", nullptr};
  if (version == nullptr) return false;
  const char* const* list = nullptr;
  switch (language) {
    case 10:
    case 40: list = kOracle; break;
    case 20: list = kTSql; break;
    case 41: list = kZos; break;
    case 11:
    case 12:
    case 21:
    case 30:
    case 50:
    case 60:
    case 70: return app_DecodeVersion(version) >= 0;
    default: return false;
  }
  for (; *list != nullptr; ++list)
    if (strcmp(*list, version) == 0) return true;
  return false;
}

const unsigned int* app_GetChunktypeIDList_standin(unsigned int language) { return nullptr; }

const char* app_GetChunktypeNameList_standin(unsigned int language, bool friendly) { return ""; }

void app_LoadFormatterOptionsIfFilenameSet_standin() {}

Formatter_standin* app_BuiltinFormatter_standin() { return nullptr; }

// ---- Parsers -----------------------------------------------------------------

namespace {
ParserFactory_standin g_parser_factory = nullptr;
}

void SetParserFactory_standin(ParserFactory_standin factory) { g_parser_factory = factory; }

AnyParser_standin* CreateParser_standin(ParserRole_standin role, unsigned int language) {
  if (g_parser_factory != nullptr) return g_parser_factory(role, language);
  // The Oracle splitter is in the library; other parsers are not yet.
  if (role == PARSER_SEPARATOR) return ora_CreateSeparatorParser_standin(language);
  return nullptr;
}

// ---- Code analysis -------------------------------------------------------------

void analysis_ExecAstCheckEvents_standin(Chunk* chunk) {}

// ---- Formatter engine ------------------------------------------------------------

int formatter_FormatByZkf_standin(Chunk* chunk) { return 301; }

bool formatter_ChangedByWrapping_standin(Chunk* chunk) { return false; }

String formatter_Unformatted_standin(Chunk* chunk, const String& text, const String& terminator) {
  String out(text);
  out += terminator;
  out.add_char('\n');
  return out;
}

bool formatter_VerifyFormattedTextAndUndoWhenBad_standin(Chunk* chunk) { return true; }

}  // namespace ZK7NS
