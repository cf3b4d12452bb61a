// The layout engine's own check of its output: that the output, cut and read
// as SQL again, holds the chunk's tokens. It is proved from the text where the
// layout only changed blanks and line ends that no lexer reads, and left to
// the full comparison (cut and deep parse of the output) everywhere else.
#ifndef ZK7_FORMATTER_LAYOUT_CHECK_H
#define ZK7_FORMATTER_LAYOUT_CHECK_H

#include <cstddef>
#include <string>
#include <vector>

namespace ZK7NS {

class Chunk;
class Token;

// The layout body as the engine wrote it: the text, and for each of the
// chunk's tokens (in order) the offset in the text where it was written.
struct LaidOutBody {
  const std::string* text;
  const std::vector<Token*>* tokens;
  const std::vector<std::size_t>* offsets;
  bool line_ends_rewritten;  // the newline text replaces the line ends of the body
};

// Whether `output` (the whole output of the chunk: carried line ends, body,
// terminator) holds the chunk's SQL as the verification compares it.
bool OutputHoldsChunkSql(Chunk* chunk, const char* output, const LaidOutBody& body);

// The part of the proof that reads the body alone: every token written once,
// in order, with its own text (ASCII case aside for plain words), nothing but
// blanks and line ends between them, and each changed gap one that reads
// alike. False means "not proved", not "different".
bool BodyProvablyHoldsTokens(Chunk* chunk, const LaidOutBody& body);

}  // namespace ZK7NS

#endif
