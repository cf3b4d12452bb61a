// Tokens of a chunk: kind, the stretch of chunk text they cover, source and
// formatted positions, category and comment type; and Location, the position
// record shared by tokens, nodes and messages.
#ifndef ZK7_MODEL_TOKEN_H
#define ZK7_MODEL_TOKEN_H

#include <cstdint>
#include <cstring>

#include "base/guard.h"
#include "model/chunk_heap.h"
#include "model/model_services.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_string.h"
#include "rusk/rk_window.h"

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

// What few tokens use, made on first use on the chunk's heap: the formatted
// position, the cached texts handed to the API and the SQL version mark. A
// token without it reads as one with formatted position 0, no cached text
// and version "0". Formatting gives every token one, so it is kept small:
// positions in 32 bits (as the token's own), the version made only when a
// token is marked with one (null reads as "0").
struct TokenExtra {
  unsigned int fline;
  unsigned int fbytecol;
  unsigned int fcharsize;
  unsigned int fbyteoffset;
  unsigned int fcharcol;
  unsigned int fcharoffset;
  String* cachedtext;
  String* cachedwtext;
  String* sqlversion;
};

// The side record of a token, on its chunk's heap, made where it is needed:
// the positions that differ from what the token's other fields give (see
// Token), and the link to the extra record.
struct TokenSide {
  enum : unsigned int { kByteOffset = 1, kCharCol = 2, kCharSize = 4, kCharOffset = 8 };
  unsigned int stored;  // which of the positions below hold the token's own value
  unsigned int byteoffset;
  unsigned int charcol;
  unsigned int charsize;
  unsigned int charoffset;
  TokenExtra* extra;
  Chunk* chunk;  // the token's chunk, whose word the token gave to this record
  Node* node;    // the leaf node, when it is not the one right after the token
};

// No virtual functions: the word that holds the chunk takes the vtable
// pointer's place before the handle guard (CGuardLead).
class Token : public ZK7NSRK::DerivedDLLinks<Token, 1, CGuardLead<ChunkHeapFixed>, ZK7NSRK::RkLink<Token>> {
 public:
  explicit Token(Chunk* chunk);
  Token(Chunk* chunk, unsigned int id);  // the id is not taken: it stays 0
  // A token a lexer read: what Token(chunk) then SetID and SetText give, in
  // one step (inline: one per token of every deep parse).
  Token(Chunk* chunk, unsigned int id, const char* text, unsigned long length)
      : DerivedDLLinks(HT_TOK),
        m_id(id),
        m_line(0),
        m_textlen(static_cast<unsigned int>(length)),
        m_bytecol(0),
        m_text(text) {
    m_lead = reinterpret_cast<std::uintptr_t>(chunk);
    end_recycled_wait(chunk);
    if (runtimechecker_Active()) register_with_checker();
  }
  // A copy for another chunk: positions and marks kept, text copied onto
  // that chunk's heap, no leaf node and no cached texts.
  Token(Chunk* chunk, const Token& other);
  ~Token();
  // Tokens are never given back one by one: header-less blocks of the
  // chunk's heap (null without chunk or memory).
  static void* operator new(std::size_t size, Chunk* chunk) noexcept { return chunk_heap_allocate_fixed(chunk, size); }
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
  Location GetCharLoc() const { return Location(m_line, CharCol(), CharOffset()); }

  // Positions. Most tokens keep only the line and byte column: the byte
  // offset is where the text lies in the buffer the chunk's tokens were read
  // from, the character column the byte column, the character size the text
  // length and the character offset the start of the line in the chunk
  // list's line table plus the column. A token whose own value differs keeps
  // it in the side record. An unplaced token (line 0) reads 0 throughout.
  unsigned int ByteCol() const { return m_bytecol; }
  unsigned int ByteOffset() const {
    const TokenSide* side = SideIfMade();
    return side != nullptr && (side->stored & TokenSide::kByteOffset) != 0 ? side->byteoffset : derived_byteoffset();
  }
  unsigned int CharCol() const {
    const TokenSide* side = SideIfMade();
    return side != nullptr && (side->stored & TokenSide::kCharCol) != 0 ? side->charcol : m_bytecol;
  }
  unsigned int CharSize() const {
    const TokenSide* side = SideIfMade();
    if (side != nullptr && (side->stored & TokenSide::kCharSize) != 0) return side->charsize;
    return m_line != 0 ? m_textlen : 0;
  }
  unsigned int CharOffset() const {
    const TokenSide* side = SideIfMade();
    return side != nullptr && (side->stored & TokenSide::kCharOffset) != 0 ? side->charoffset : derived_charoffset();
  }
  // CharOffset with the line starts of the token's chunk list at hand
  // (`count` entries of 32 bits, in the list's byte order; none when the
  // token has no list), read without a call.
  unsigned int CharOffsetFrom(const char* line_starts, unsigned long count) const {
    const TokenSide* side = SideIfMade();
    if (side != nullptr && (side->stored & TokenSide::kCharOffset) != 0) return side->charoffset;
    if (m_line == 0) return 0;
    unsigned int start = 0;
    if (m_line - 1 < count) std::memcpy(&start, line_starts + 4ul * (m_line - 1), 4);
    return start + CharCol() - 1;
  }
  // Places the token: every position at once (values are kept as 32 bits).
  void SetPosition(unsigned int line, unsigned long bytecol, unsigned long byteoffset, unsigned long charcol,
                   unsigned long charsize, unsigned long charoffset);

  // Line, byte column and byte offset from the parser value that made the
  // token; the chunk then computes the character positions.
  void UpdateLineColSizeOffset(const YYToken& value);
  // Appends the token to the chunk's tokens and places it from the parser
  // value that made it (Chunk::AppendToken, then UpdateLineColSizeOffset).
  void AppendAndPlace(Chunk* chunk, const YYToken& value);
  // The same for a token made for `chunk` that keeps no side record (what
  // the lexer makes, its lead word the chunk's): no test of that word.
  void AppendMadeAndPlace(Chunk* chunk, const YYToken& value);
  void UpdateFormattedLineColSizeOffset(unsigned int line, unsigned long bytecol,
                                        unsigned long byteoffset) const;
  // Raises the token's SQL version to `version` when that is higher.
  void MarkWithSqlVersion(const String& version) const;
  String GetSqlVersion() const {
    const TokenExtra* extra = ExtraIfMade();
    return extra != nullptr && extra->sqlversion != nullptr ? *extra->sqlversion : String("0");
  }

  // The formatted position (0 until the formatter set one).
  unsigned int FLine() const { return ExtraIfMade() != nullptr ? ExtraIfMade()->fline : 0; }
  unsigned long FByteCol() const { return ExtraIfMade() != nullptr ? ExtraIfMade()->fbytecol : 0; }
  unsigned long FCharSize() const { return ExtraIfMade() != nullptr ? ExtraIfMade()->fcharsize : 0; }
  unsigned long FByteOffset() const { return ExtraIfMade() != nullptr ? ExtraIfMade()->fbyteoffset : 0; }
  unsigned long FCharCol() const { return ExtraIfMade() != nullptr ? ExtraIfMade()->fcharcol : 0; }
  unsigned long FCharOffset() const { return ExtraIfMade() != nullptr ? ExtraIfMade()->fcharoffset : 0; }
  // The side and extra records, made on the chunk's heap on first use (null
  // without chunk or memory).
  TokenSide* Side() const;
  TokenExtra* Extra() const;
  TokenExtra* ExtraIfMade() const {
    const TokenSide* side = SideIfMade();
    return side != nullptr ? side->extra : nullptr;
  }
  // The side record, null until made.
  TokenSide* SideIfMade() const {
    return (m_lead & kLeadSide) != 0 ? reinterpret_cast<TokenSide*>(m_lead & ~kLeadTagMask) : nullptr;
  }

  Token* GetNextToken() const { return GetNext(0); }
  Token* GetPrevToken() const { return GetPrev(0); }
  // The leaf node: the node right after the token in its block (as the
  // lexer makes them), else the one the side record holds, else null.
  Node* GetNode() const {
    if ((m_lead & kLeadNodeFollows) != 0)
      return reinterpret_cast<Node*>(reinterpret_cast<std::uintptr_t>(this) + sizeof(Token));
    const TokenSide* side = SideIfMade();
    return side != nullptr ? side->node : nullptr;
  }
  // Makes `node` the token's leaf node (one elsewhere than right after the
  // token takes the side record). Inline: the lexer's case, once a token.
  void SetNode(Node* node) {
    if (reinterpret_cast<std::uintptr_t>(node) == reinterpret_cast<std::uintptr_t>(this) + sizeof(Token) &&
        (m_lead & kLeadSide) == 0) {
      m_lead |= kLeadNodeFollows;
      return;
    }
    set_node(node);
  }
  Chunk* GetChunk() const {
    return (m_lead & kLeadSide) != 0 ? reinterpret_cast<const TokenSide*>(m_lead & ~kLeadTagMask)->chunk
                                   : reinterpret_cast<Chunk*>(m_lead & ~kLeadTagMask);
  }
  // Moves the token to another chunk's list (its memory stays where it is).
  void SetChunk(Chunk* chunk) {
    if ((m_lead & kLeadSide) != 0)
      reinterpret_cast<TokenSide*>(m_lead & ~kLeadTagMask)->chunk = chunk;
    else
      m_lead = reinterpret_cast<std::uintptr_t>(chunk) | (m_lead & kLeadNodeFollows);
  }

  // Fields read directly by the chunk, the lexer and the API (written through
  // SetText and SetPosition: the derived positions read them).
  // Positions and lengths are 32-bit, as the line-start table of a chunk
  // list is (scripts stay below 4 GB); what few tokens use is in the side
  // record, and one word holds the chunk or, once the side record is made,
  // that record (which then holds the chunk), and a bit for the leaf node
  // made right after the token (else the side record holds it), no
  // vtable pointer (that word is the chunk's), and the links to the chunk's
  // next and previous tokens are 32-bit offsets into the heaps' window
  // (RkLink: every token lives on a chunk heap), so that a token takes 48
  // bytes of its chunk's heap.
  unsigned int m_id;
  unsigned int m_line;
  unsigned int m_textlen;
  unsigned int m_bytecol;
  const char* m_text;
  // The chunk, or the side record with the low bit set (records and chunks
  // are 8-byte aligned), and the next bit set while the leaf node is the
  // node right after the token; read through GetChunk, SideIfMade and
  // GetNode. It is the guard's lead word (m_lead), first in the record.
  static constexpr std::uintptr_t kLeadSide = 1;
  static constexpr std::uintptr_t kLeadNodeFollows = 2;
  static constexpr std::uintptr_t kLeadTagMask = 3;

 private:
  Token(const Token&) = delete;
  Token& operator=(const Token&) = delete;
  void init();
  // A token read ends the grammar action that spliced a temporary list,
  // which may read the list until it returns: from now on the list's record
  // may serve the chunk's next node (see Node::add_general; a list spliced
  // while the deep parser explores is not recycled, as a saved stack may
  // hold it).
  static void end_recycled_wait(Chunk* chunk) {
    if (chunk != nullptr && chunk->m_heap != nullptr) chunk->m_heap->EndRecycledWait();
  }
  // SetNode for every case.
  void set_node(Node* node);
  // Enters the token in the runtime checker's registry and its chunk's list
  // of registered tokens.
  void register_with_checker();
  // The byte offset the text gives for a token on `line`.
  unsigned int derived_byteoffset_at(unsigned int line) const;
  unsigned int derived_byteoffset() const { return derived_byteoffset_at(m_line); }
  unsigned int derived_charoffset() const;
  // The first token of a chunk placed with a text fixes where the chunk's
  // byte offsets count from.
  void fix_text_base(unsigned int line, unsigned int byteoffset) const;
};

// A token is kept for every word of a script: keep it at six words.
static_assert(sizeof(Token) == 48 || sizeof(void*) != 8, "a token takes 48 bytes on 64-bit builds");
// GuardOf reads a token as it reads any handle: the lead word in the vtable
// pointer's place, the cookie where every other guarded class has it.
static_assert(GuardLayout::Lead<Token>() == 0 && GuardLayout::Cookie<Token>() == GuardLayout::Cookie<CGuard<CNull>>(),
              "a token's guard sits where GuardOf reads it");

// Line ends in a stretch of bytes: LF, CR LF and a lone CR each count once.
unsigned long CountLineBreaks(const char* text, unsigned long length);

}  // namespace ZK7NS

#endif
