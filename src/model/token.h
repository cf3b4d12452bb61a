// Tokens of a chunk: kind, the stretch of chunk text they cover, source and
// formatted positions, category and comment type; and Location, the position
// record shared by tokens, nodes and messages.
#ifndef ZK7_MODEL_TOKEN_H
#define ZK7_MODEL_TOKEN_H

#include "core/guard.h"
#include "model/chunk_heap.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class Node;
struct YYToken;

// A position in the script: line and column from 1, offset from 0.
struct Location {
  unsigned int line;
  unsigned long column;
  unsigned long offset;

  Location() : line(0), column(0), offset(0) {}
  Location(unsigned int l, unsigned long c, unsigned long o) : line(l), column(c), offset(o) {}
  bool operator==(const Location& o) const {
    return line == o.line && column == o.column && offset == o.offset;
  }
  bool operator!=(const Location& o) const { return !(*this == o); }
};

// Token categories (GetCat).
enum TokenCategory : int {
  TOKCAT_KEYWORD = 1,
  TOKCAT_PUNCTUATION = 2,
  TOKCAT_IDENTIFIER = 3,
  TOKCAT_LITERAL = 4,
  TOKCAT_LABEL = 5,
  TOKCAT_TEXT = 6,
  TOKCAT_COMMENT = 7,
  TOKCAT_OTHER = 8
};

// What few tokens use, kept beside the token on its chunk's heap and made on
// first use: the formatted position, the cached texts handed to the API and
// the SQL version mark. A token without it reads as one with formatted
// position 0, no cached text and version "0".
struct TokenSide {
  unsigned int fline;
  unsigned long fbytecol;
  unsigned long fcharsize;
  unsigned long fbyteoffset;
  unsigned long fcharcol;
  unsigned long fcharoffset;
  String* cachedtext;
  String* cachedwtext;
  String sqlversion;
};

class Token : public ZK7NSRK::DerivedDLLinks<Token, 1, CGuard<ChunkHeap>> {
 public:
  explicit Token(Chunk* chunk);
  Token(Chunk* chunk, unsigned int id);  // the id is not taken: it stays 0
  // A copy for another chunk: positions and marks kept, text copied onto
  // that chunk's heap, no leaf node and no cached texts.
  Token(Chunk* chunk, const Token& other);
  virtual ~Token();
  // Tokens are never given back one by one: header-less blocks of the
  // chunk's heap (null without chunk or memory).
  static void* operator new(std::size_t size, Chunk* chunk) { return chunk_heap_allocate_fixed(chunk, size); }
  static void operator delete(void* p, Chunk* chunk) {}
  static void operator delete(void* p) {}

  // Deletes the token (its memory stays with the chunk's heap).
  void Delete();

  void SetID(unsigned int id) { m_id = id; }
  void Rename(unsigned int id) { m_id = id; }
  unsigned int GetID() const { return m_id; }

  // The token's bytes (not terminated) and their length.
  const char* GetTextPtr() const { return m_text; }
  unsigned long GetTextLength() const { return m_textlen; }
  void SetText(const char* text, unsigned long length) {
    m_text = text;
    m_textlen = static_cast<unsigned int>(length);
  }

  // The text as a string owned by the token: UTF-8 for width 0, converted
  // for width 16 or 32; overwritten by the next call with the same kind of width.
  String* GetText(int width) const;

  int GetCat() const { return CategoryOf(m_id); }
  const char* GetCatAsString() const { return CategoryName(GetCat()); }
  static int CategoryOf(unsigned int id);
  static const char* CategoryName(int category);

  // "block", "dash", "hash", ... for comment tokens; empty otherwise.
  String GetCommentType() const;

  // Location of the token's last character; `utf8chars` says whether the
  // column after a line break inside the token counts characters or bytes.
  Location GetEndingCharLoc(bool utf8chars) const;
  Location GetCharLoc() const { return Location(m_line, m_charcol, m_charoffset); }

  // Line, byte column and byte offset from the parser value that made the
  // token; the chunk then computes the character positions.
  void UpdateLineColSizeOffset(const YYToken& value);
  void UpdateFormattedLineColSizeOffset(unsigned int line, unsigned long bytecol,
                                        unsigned long byteoffset) const;
  // Raises the token's SQL version to `version` when that is higher.
  void MarkWithSqlVersion(const String& version) const;
  String GetSqlVersion() const { return m_side != nullptr ? m_side->sqlversion : String("0"); }

  // The formatted position (0 until the formatter set one).
  unsigned int FLine() const { return m_side != nullptr ? m_side->fline : 0; }
  unsigned long FByteCol() const { return m_side != nullptr ? m_side->fbytecol : 0; }
  unsigned long FCharSize() const { return m_side != nullptr ? m_side->fcharsize : 0; }
  unsigned long FByteOffset() const { return m_side != nullptr ? m_side->fbyteoffset : 0; }
  unsigned long FCharCol() const { return m_side != nullptr ? m_side->fcharcol : 0; }
  unsigned long FCharOffset() const { return m_side != nullptr ? m_side->fcharoffset : 0; }
  // The side record, made on the chunk's heap on first use (null without chunk).
  TokenSide* Side() const;

  Token* GetNextToken() const { return GetNext(0); }
  Token* GetPrevToken() const { return GetPrev(0); }
  Node* GetNode() const { return m_node; }
  Chunk* GetChunk() const { return m_chunk; }

  // Fields read directly by the chunk, the lexer and the API.
  // Positions and lengths are 32-bit, as the line-start table of a chunk
  // list is (scripts stay below 4 GB); what few tokens use is in the side
  // record, so that a token fits a 112-byte block of its chunk's heap.
  unsigned int m_id;
  unsigned int m_line;
  unsigned int m_textlen;
  unsigned int m_bytecol;
  unsigned int m_byteoffset;
  unsigned int m_charcol;
  unsigned int m_charsize;
  unsigned int m_charoffset;
  unsigned int m_seqno;
  const char* m_text;
  Node* m_node;
  Chunk* m_chunk;
  mutable TokenSide* m_side;

 private:
  Token(const Token&) = delete;
  Token& operator=(const Token&) = delete;
  void init();
};

// Line ends in a stretch of bytes: LF, CR LF and a lone CR each count once.
unsigned long CountLineBreaks(const char* text, unsigned long length);

}  // namespace ZK7NS

#endif
