// Stand-ins for services of subsystems that are not in the library yet.
#include "model/chunk_services_standin.h"

#include <cstring>

#include "core/language_names.h"

namespace ZK7NS {

using ZK7NSRK::String;

// ---- Application object ----------------------------------------------------

void app_LoadFormatterOptionsIfFilenameSet_standin() {}

Formatter_standin* app_BuiltinFormatter_standin() { return nullptr; }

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
