// Stand-ins for the services that shells, chunk lists and chunks need from
// subsystems that are not in the library yet: the application object's
// checks and lookups, the runtime checker, the timing record, the parsers of
// each language, the formatter engine, parse-info trees and code analysis.
// Each stand-in is named as such; it is replaced when the real service lands.
#ifndef ZK7_MODEL_CHUNK_SERVICES_STANDIN_H
#define ZK7_MODEL_CHUNK_SERVICES_STANDIN_H

#include "model/model_services.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

class Chunk;
class ChunkList;

// ---- Application object --------------------------------------------------

// Whether a target SQL version text is accepted for a language.
bool app_IsSqlVersionValid_standin(const char* version, unsigned int language);
// Chunk types of a language as a zero-terminated array (null: no list).
const unsigned int* app_GetChunktypeIDList_standin(unsigned int language);
// Names or display names of a language's chunk types joined into one text.
const char* app_GetChunktypeNameList_standin(unsigned int language, bool friendly);
// Asks the built-in formatter to load its options file when one is named.
void app_LoadFormatterOptionsIfFilenameSet_standin();

// ---- Parsers -------------------------------------------------------------

// The operations a chunk list and a chunk call on a separator or deep
// parser of the common parser framework.
class AnyParser_standin {
 public:
  AnyParser_standin() : m_owning_chunklist(nullptr) {}
  virtual ~AnyParser_standin() {}

  void SetOwningChunkList(ChunkList* list) { m_owning_chunklist = list; }
  ChunkList* GetOwningChunkList() const { return m_owning_chunklist; }

  // Input layer.
  virtual void SetInputStream(const char* text, unsigned long length) = 0;
  virtual void SetUTF8(bool utf8) = 0;
  // Back to the start of the input, line 1, byte column 1.
  virtual void RewindInput() = 0;
  virtual bool InputAtEnd() const = 0;
  virtual unsigned long GetInputBytePos() const = 0;
  virtual unsigned long GetInputSize() const = 0;
  virtual void SetStartLineno(unsigned int line) = 0;
  virtual void SetStartByteCol(unsigned long col) = 0;

  // Cuts the next statement into the chunk (text copy, positions, type,
  // terminator).
  virtual bool SeparatorParse(Chunk* chunk) = 0;

  // Deep parse.
  virtual void SelectActionCode(int code) = 0;
  virtual int GetCannedTokenID(unsigned int code) const = 0;
  virtual bool DeepParse(bool autocompletion, Chunk* chunk, int canned_token) = 0;
  virtual bool IsExploring() const = 0;
  // Whether autocompletion completed the tree of the current parse.
  virtual bool IsAutocompleted() const = 0;

 private:
  ChunkList* m_owning_chunklist;
};

enum ParserRole_standin { PARSER_SEPARATOR, PARSER_STANDARD_DEEP, PARSER_ALTERNATE_DEEP };

// Creates the parser of a role for a language; null while the language has
// no parsers in the library.
AnyParser_standin* CreateParser_standin(ParserRole_standin role, unsigned int language);

// Tests install a factory that stands in for a language's parsers.
typedef AnyParser_standin* (*ParserFactory_standin)(ParserRole_standin role, unsigned int language);
void SetParserFactory_standin(ParserFactory_standin factory);

// ---- Code analysis -------------------------------------------------------

// Runs the deferred checks registered on the chunk during its deep parse.
void analysis_ExecAstCheckEvents_standin(Chunk* chunk);

// ---- Formatter engine ----------------------------------------------------

// The formatter object's side the chunk uses: status text and template
// constants. A null formatter means the application's built-in one.
class Formatter_standin {
 public:
  virtual ~Formatter_standin() {}
  virtual void SetStatusText(const char* text) = 0;
  virtual void AppendStatusText(const char* text) = 0;
  virtual bool IsV4Defined(const char* name) const = 0;
  virtual const char* GetV4Value(const char* name) const = 0;
  virtual bool OptionTagsChanged() const = 0;
  virtual void UpdateConstants() = 0;
};

// The engine: formats the chunk into its formatted text; returns the status
// code (200, 201, 300, 301, 350..356).
int formatter_FormatByZkf_standin(Chunk* chunk);
// Wraps the chunk's text into the formatted text when lines are too long.
bool formatter_ChangedByWrapping_standin(Chunk* chunk);
// The application's built-in formatter (null while there is none).
Formatter_standin* app_BuiltinFormatter_standin();
// The chunk's text with its terminator, unformatted.
ZK7NSRK::String formatter_Unformatted_standin(Chunk* chunk, const ZK7NSRK::String& text,
                                              const ZK7NSRK::String& terminator);
// Compares output and input; true when the output was kept.
bool formatter_VerifyFormattedTextAndUndoWhenBad_standin(Chunk* chunk);

}  // namespace ZK7NS

#endif
