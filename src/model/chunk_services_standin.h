// Stand-ins for the services that shells, chunk lists and chunks need from
// subsystems that are not in the library yet: the built-in formatter and
// its engine.
// Each stand-in is named as such; it is replaced when the real service lands.
#ifndef ZK7_MODEL_CHUNK_SERVICES_STANDIN_H
#define ZK7_MODEL_CHUNK_SERVICES_STANDIN_H

#include "model/model_services.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

class Chunk;
class ChunkList;

// ---- Application object --------------------------------------------------

// Asks the built-in formatter to load its options file when one is named.
void app_LoadFormatterOptionsIfFilenameSet_standin();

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
