// Token: categories, comment types, text in each width, ending locations,
// formatted positions and SQL version marks.
#include "model/doc_chunk_access.h"
#include "model/token.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "model/chunklist.h"
#include "model/model_services.h"
#include "model/version_dep.h"
#include "model/yytoken.h"

namespace ZK7NS {

unsigned long CountLineBreaks(const char* text, unsigned long length) {
  unsigned long n = 0;
  if (text == nullptr) return 0;
  for (unsigned long i = 0; i < length; ++i) {
    if (text[i] == '\n') {
      ++n;
    } else if (text[i] == '\r') {
      ++n;
      if (i + 1 < length && text[i + 1] == '\n') ++i;
    }
  }
  return n;
}

void Token::init() {
  end_recycled_wait(GetChunk());
  m_id = 0;
  m_textlen = 0;
  m_text = nullptr;
  m_line = 0;
  m_bytecol = 0;
  if (runtimechecker_Active()) register_with_checker();
}

void Token::register_with_checker() {
  runtimechecker_Add(this, HT_TOK);
  if (GetChunk() != nullptr) GetChunk()->NoteRegisteredToken(this);
}

Token::Token(Chunk* chunk) : DerivedDLLinks(HT_TOK) {
  m_lead = reinterpret_cast<std::uintptr_t>(chunk);
  init();
}

Token::Token(Chunk* chunk, unsigned int) : DerivedDLLinks(HT_TOK) {
  m_lead = reinterpret_cast<std::uintptr_t>(chunk);
  init();
}

// Marks the token with a version, its text on the chunk's heap.
static void set_version(const Token* t, TokenExtra* extra, const String& version) {
  if (extra->sqlversion == nullptr) {
    void* place = chunk_heap_allocate_fixed(t->GetChunk(), sizeof(String));
    if (place == nullptr) return;
    extra->sqlversion = new (place) String(nullptr, doc_chunk_heap(t->GetChunk()));
  }
  *extra->sqlversion = version;
}

Token::Token(Chunk* chunk, const Token& o) : DerivedDLLinks(HT_TOK) {
  m_lead = reinterpret_cast<std::uintptr_t>(chunk);
  init();
  m_id = o.m_id;
  const TokenExtra* from = o.ExtraIfMade();
  if (from != nullptr) {
    TokenExtra* extra = Extra();
    if (extra != nullptr) {
      extra->fline = from->fline;
      extra->fbytecol = from->fbytecol;
      extra->fcharsize = from->fcharsize;
      extra->fbyteoffset = from->fbyteoffset;
      extra->fcharcol = from->fcharcol;
      extra->fcharoffset = from->fcharoffset;
      if (from->sqlversion != nullptr) set_version(this, extra, *from->sqlversion);
    }
  }
  char* copy = static_cast<char*>(chunk_heap_allocate(chunk, o.m_textlen + 1));
  if (copy != nullptr) {
    if (o.m_textlen > 0 && o.m_text != nullptr) std::memcpy(copy, o.m_text, o.m_textlen);
    copy[o.m_textlen] = 0;
    m_text = copy;
    m_textlen = o.m_textlen;
  }
  // The positions are set after the text: the copy lies outside the buffer
  // the chunk's byte offsets count from.
  SetPosition(o.m_line, o.m_bytecol, o.ByteOffset(), o.CharCol(), o.CharSize(), o.CharOffset());
}

Token::~Token() {}

TokenSide* Token::Side() const {
  TokenSide* made = SideIfMade();
  if (made != nullptr) return made;
  Chunk* chunk = GetChunk();
  void* place = chunk_heap_allocate_fixed(chunk, sizeof(TokenSide));
  if (place == nullptr) return nullptr;
  TokenSide* side = static_cast<TokenSide*>(place);
  side->stored = 0;
  side->byteoffset = side->charcol = side->charsize = side->charoffset = 0;
  side->extra = nullptr;
  side->chunk = chunk;
  side->node = nullptr;
  m_lead = reinterpret_cast<std::uintptr_t>(side) | kLeadSide | (m_lead & kLeadNodeFollows);
  return side;
}

void Token::set_node(Node* node) {
  if (reinterpret_cast<std::uintptr_t>(node) == reinterpret_cast<std::uintptr_t>(this) + sizeof(Token)) {
    m_lead |= kLeadNodeFollows;
    if (TokenSide* side = SideIfMade()) side->node = nullptr;
    return;
  }
  m_lead &= ~kLeadNodeFollows;
  if (node == nullptr) {
    if (TokenSide* side = SideIfMade()) side->node = nullptr;
    return;
  }
  if (TokenSide* side = Side()) side->node = node;
}

TokenExtra* Token::Extra() const {
  TokenSide* side = Side();
  if (side == nullptr) return nullptr;
  if (side->extra != nullptr) return side->extra;
  void* place = chunk_heap_allocate_fixed(GetChunk(), sizeof(TokenExtra));
  if (place == nullptr) return nullptr;
  TokenExtra* extra = static_cast<TokenExtra*>(place);
  extra->fline = 0;
  extra->fbytecol = extra->fcharsize = extra->fbyteoffset = extra->fcharcol = extra->fcharoffset = 0;
  extra->cachedtext = extra->cachedwtext = nullptr;
  extra->sqlversion = nullptr;
  side->extra = extra;
  return extra;
}

namespace {
// Where a token's text lies in its chunk list's text, counted from the
// chunk's text base (the byte offset the text gives).
inline unsigned int text_byteoffset(const char* text, const ChunkList* list, unsigned int base) {
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(text) -
                                   reinterpret_cast<std::uintptr_t>(list->m_text) - base);
}
}  // namespace

unsigned int Token::derived_byteoffset_at(unsigned int line) const {
  if (line == 0 || m_text == nullptr || GetChunk() == nullptr) return 0;
  const unsigned int base = GetChunk()->m_token_text_base;
  if (base >= Chunk::kTokenTextBaseNone) return 0;
  // A base is only set for a chunk of a list with a text.
  return text_byteoffset(m_text, GetChunk()->m_chunklist, base);
}

void Token::fix_text_base(unsigned int line, unsigned int byteoffset) const {
  // Until this is fixed every token placed reads byte offset 0 from its
  // fields (a token with line 0 or without text reads 0 anyway).
  if (line == 0 || m_text == nullptr || GetChunk() == nullptr ||
      GetChunk()->m_token_text_base != Chunk::kTokenTextBaseUnset)
    return;
  const ChunkList* list = GetChunk()->m_chunklist;
  unsigned int base = Chunk::kTokenTextBaseNone;
  if (list != nullptr && list->m_text != nullptr) {
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(m_text) - byteoffset;
    const std::uintptr_t text = reinterpret_cast<std::uintptr_t>(list->m_text);
    if (start >= text && start - text <= list->m_length && start - text < Chunk::kTokenTextBaseNone)
      base = static_cast<unsigned int>(start - text);
  }
  GetChunk()->m_token_text_base = base;
}

unsigned int Token::derived_charoffset() const {
  if (m_line == 0) return 0;
  const ChunkList* list = GetChunk() != nullptr ? GetChunk()->m_chunklist : nullptr;
  unsigned long start = list != nullptr ? list->GetLineStart(m_line - 1) : 0;
  return static_cast<unsigned int>(start + CharCol() - 1);
}

void Token::SetPosition(unsigned int line, unsigned long bytecol, unsigned long byteoffset, unsigned long charcol,
                        unsigned long charsize, unsigned long charoffset) {
  m_line = line;
  m_bytecol = static_cast<unsigned int>(bytecol);
  fix_text_base(line, static_cast<unsigned int>(byteoffset));
  const unsigned int bo = static_cast<unsigned int>(byteoffset), cc = static_cast<unsigned int>(charcol),
                     cs = static_cast<unsigned int>(charsize), co = static_cast<unsigned int>(charoffset);
  // Each value the token's other fields do not give is kept in the side
  // record. The character offset is derived from the character column.
  unsigned int stored = 0;
  if (bo != derived_byteoffset()) stored |= TokenSide::kByteOffset;
  if (cc != m_bytecol) stored |= TokenSide::kCharCol;
  if (cs != (line != 0 ? m_textlen : 0)) stored |= TokenSide::kCharSize;
  if (line == 0) {
    if (co != 0) stored |= TokenSide::kCharOffset;
  } else {
    const ChunkList* list = GetChunk() != nullptr ? GetChunk()->m_chunklist : nullptr;
    unsigned long start = list != nullptr ? list->GetLineStart(line - 1) : 0;
    if (co != static_cast<unsigned int>(start + cc - 1)) stored |= TokenSide::kCharOffset;
  }
  if (stored == 0) {
    if (SideIfMade() != nullptr) SideIfMade()->stored = 0;
    return;
  }
  TokenSide* side = Side();
  if (side == nullptr) return;
  side->stored = stored;
  side->byteoffset = bo;
  side->charcol = cc;
  side->charsize = cs;
  side->charoffset = co;
}

void Token::Delete() {
  // Either way the memory stays with the chunk's heap.
  if (runtimechecker_Active()) {
    bool kept = runtimechecker_Delete(this);
    this->~Token();
    Kill();
    if (kept) runtimechecker_Keep(this, sizeof(Token), true);
    return;
  }
  runtimechecker_ReleaseChunkHeapObject(this);
  delete this;
}

String* Token::GetText(int width) const {
  ZK7NSRK::RkHeap* heap = doc_chunk_heap(GetChunk());
  TokenExtra* side = Extra();
  if (side == nullptr) return nullptr;
  String*& cache = (width == 16 || width == 32) ? side->cachedwtext : side->cachedtext;
  if (cache == nullptr) {
    void* place = chunk_heap_allocate(GetChunk(), sizeof(String));
    if (place == nullptr) return nullptr;
    cache = new (place) String(nullptr, heap);
  }
  String text(m_text, m_textlen, heap);
  if (width == 16 || width == 32) {
    bool error = false;
    *cache = text.UTF8AsUTF(width, &error);
  } else {
    *cache = text;
  }
  return cache;
}

int Token::CategoryOf(unsigned int id) {
  if (id > 20000 && id <= 39999) return TOKCAT_KEYWORD;
  if (id > 10075) return TOKCAT_PUNCTUATION;
  if (id > 10061) return TOKCAT_IDENTIFIER;
  if (id > 10049) return TOKCAT_LITERAL;
  if (id == 10047) return TOKCAT_LABEL;
  if (id == 10048) return TOKCAT_TEXT;
  if (id >= 10007 && id <= 10032) return TOKCAT_COMMENT;
  return TOKCAT_OTHER;
}

const char* Token::CategoryName(int category) {
  switch (category) {
    case TOKCAT_KEYWORD:
      return "keyword";
    case TOKCAT_PUNCTUATION:
      return "punctuation";
    case TOKCAT_IDENTIFIER:
      return "identifier";
    case TOKCAT_LITERAL:
      return "literal";
    case TOKCAT_LABEL:
      return "label";
    case TOKCAT_TEXT:
      return "text";
    default:
      return "other";
  }
}

String Token::GetCommentType() const {
  switch (m_id) {
    case 10007:
    case 10011:
    case 10015:
    case 10024:
      return String("block");
    case 10008:
    case 10012:
    case 10016:
    case 10025:
      return String("dash");
    case 10009:
    case 10013:
    case 10017:
    case 10026:
      return String("hash");
    case 10018:
    case 10027:
      return String("conditional_compilation");
    case 10019:
    case 10028:
      return String("continuation");
    case 10020:
    case 10029:
      return String("mysql_extension");
    case 10021:
    case 10030:
      return String("sqlplus_inlined_start");
    default:
      return String();
  }
}

Location Token::GetEndingCharLoc(bool utf8chars) const {
  const unsigned int charcol = CharCol(), charsize = CharSize(), charoffset = CharOffset();
  Location loc(m_line, charcol, charoffset);
  // The size is unsigned: "0 or less" is 0.
  if (charsize == 0) return loc;
  loc.offset = charoffset + charsize - 1;
  unsigned long breaks = CountLineBreaks(m_text, m_textlen);
  if (breaks == 0) {
    loc.column = charcol + charsize - 1;
    return loc;
  }
  loc.line = m_line + static_cast<unsigned int>(breaks);
  unsigned long last = 0;  // position after the last CR or LF
  for (unsigned long i = 0; i < m_textlen; ++i)
    if (m_text[i] == '\n' || m_text[i] == '\r') last = i + 1;
  unsigned long rest = m_textlen - last;
  if (utf8chars) {
    bool error = false;
    loc.column = String::UTF8CharSize(m_text + last, rest, &error);
  } else {
    loc.column = rest;
  }
  return loc;
}

namespace {
// Entry `index` of the list's line-start table, as ChunkList::GetLineStart
// reads it (0 past the end), without the call.
unsigned long line_start(const ChunkList* list, unsigned int index) {
  const String& starts = list->m_line_starts;
  if (index >= static_cast<unsigned int>(starts.length() / 4)) return 0;
  unsigned int value = 0;
  std::memcpy(&value, starts.data() + 4ul * index, 4);
  return value;
}
// A token on another line than the token before it, in 8-bit text, both
// of the chunk, neither keeping positions of their own, the token before
// it placed, and the token's text where the lexer's byte offset says:
// the general computation gives the byte column as the character column
// (in 8-bit text the bytes after a line end in the token before it count
// as many characters), the text length as the size and, as the character
// offset, the one where the token before it ends plus the bytes between
// them. When that offset is the one the token's line and byte column give,
// only those two are set (what SetPosition keeps for them) and true.
bool starts_later_line(Token* t, const Chunk* chunk, const Token* prev, const YYToken& value) {
  const ChunkList* list = chunk->m_chunklist;
  const unsigned int bytecol = static_cast<unsigned int>(value.bytecol);
  if (prev->m_line == 0 || prev->GetChunk() != chunk) return false;
  // The token before it: its character offset from its line and byte
  // column, its size its text's length, its byte offset where its text lies.
  const unsigned int prevcharoffset =
      static_cast<unsigned int>(line_start(list, prev->m_line - 1) + prev->m_bytecol - 1);
  const unsigned int prevbyteoffset = text_byteoffset(prev->m_text, list, chunk->m_token_text_base);
  const unsigned int byteoffset = static_cast<unsigned int>(value.byteoffset);
  const unsigned int charoffset = prevcharoffset + (byteoffset - prevbyteoffset);
  if (charoffset != static_cast<unsigned int>(line_start(list, value.line - 1) + bytecol - 1)) return false;
  t->m_line = value.line;
  t->m_bytecol = bytecol;
  return true;
}

// A token on a later line than the token before it, that token and the
// token's chunk as the list append knew them: out of line. When the
// later-line case does not settle it, UpdateLineColSizeOffset takes it,
// which runs its own quick tests again before the general steps (sharing
// one helper with it cost the common case more, see AppendAndPlace).
__attribute__((noinline)) void place_on_later_line(Token* t, const Chunk* chunk, const Token* prev,
                                                   const YYToken& value) {
  if (!starts_later_line(t, chunk, prev, value)) t->UpdateLineColSizeOffset(value);
}
// The first token of a chunk in 8-bit text, keeping no positions of its
// own, its text where the lexer's byte offset says (once the chunk's text
// base is fixed): the general computation gives the byte column as the
// character column, the text length as the size and the byte offset
// plus the chunk's start in the script as the character offset. When
// that offset is the one the token's line and byte column give, only
// those two are set (what SetPosition keeps for them) and true.
bool starts_chunk(Token* t, const Chunk* chunk, const YYToken& value) {
  const ChunkList* list = chunk->m_chunklist;
  const unsigned int base = chunk->m_token_text_base;
  const unsigned int bytecol = static_cast<unsigned int>(value.bytecol);
  const unsigned int byteoffset = static_cast<unsigned int>(value.byteoffset);
  if (value.line == 0 || list == nullptr || list->m_utf8 || t->SideIfMade() != nullptr || t->m_text == nullptr ||
      base >= Chunk::kTokenTextBaseNone || text_byteoffset(t->m_text, list, base) != byteoffset)
    return false;
  if (static_cast<unsigned int>(byteoffset + chunk->GetSourceCharOffset()) !=
      static_cast<unsigned int>(line_start(list, value.line - 1) + bytecol - 1))
    return false;
  t->m_line = value.line;
  t->m_bytecol = bytecol;
  return true;
}
}  // namespace

void Token::UpdateLineColSizeOffset(const YYToken& value) {
  // Called for every token the lexer makes, and nearly every one of 8-bit
  // text follows another with nothing of its own to keep: those cases are
  // settled from the fields and the lexer's values alone (the chunk's text
  // base is fixed by then), and give what the general steps give for them;
  // those stay out of line so that the common case needs no frame.
  struct General {
    __attribute__((noinline)) static void Place(Token* t, const YYToken& value) {
      const unsigned int bytecol = static_cast<unsigned int>(value.bytecol);
      const unsigned int byteoffset = static_cast<unsigned int>(value.byteoffset);
      if (t->GetChunk() == nullptr) {
        // Without a chunk the character positions stay as they were.
        t->SetPosition(value.line, bytecol, byteoffset, t->CharCol(), t->CharSize(), t->CharOffset());
        return;
      }
      t->fix_text_base(value.line, byteoffset);
      const Token* prev = t->GetPrev(0);
      if (prev == nullptr && starts_chunk(t, t->GetChunk(), value)) return;
      // Most tokens of 8-bit text follow one on their own line: the column
      // and offset step on from that token's by the bytes between them (what
      // the chunk's general computation gives, without its call). When
      // neither keeps positions of its own and the text lies as far on from
      // the previous token's as the column does, every position follows
      // from the line, the byte column and the text.
      if (prev != nullptr && prev->m_line == value.line && !t->GetChunk()->EightBitIsUTF8()) {
        const unsigned int step = static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(t->m_text) -
                                                            reinterpret_cast<std::uintptr_t>(prev->m_text));
        if (prev->SideIfMade() == nullptr && t->SideIfMade() == nullptr && value.line != 0 && t->m_text != nullptr &&
            prev->m_text != nullptr && step == bytecol - prev->m_bytecol &&
            t->derived_byteoffset_at(value.line) == byteoffset) {
          t->m_line = value.line;
          t->m_bytecol = bytecol;
          return;
        }
        const unsigned int prevsize = prev->CharSize();
        t->SetPosition(
            value.line, bytecol, byteoffset,
            static_cast<unsigned int>(prev->CharCol() + prevsize + (bytecol - prev->m_bytecol - prev->m_textlen)),
            t->m_textlen,
            static_cast<unsigned int>(prev->CharOffset() + prevsize +
                                      (byteoffset - prev->ByteOffset() - prev->m_textlen)));
        return;
      }
      // The general computation reads the token's line and byte column.
      unsigned long charcol = t->CharCol(), charsize = t->CharSize(), charoffset = t->CharOffset();
      t->m_line = value.line;
      t->m_bytecol = bytecol;
      t->GetChunk()->ComputeCharColSizeOffset(t, byteoffset, &charcol, &charsize, &charoffset);
      t->SetPosition(value.line, bytecol, byteoffset, charcol, charsize, charoffset);
    }
    // Out of line: a token on a later line reads the line table.
    __attribute__((noinline)) static void PlaceOnLaterLine(Token* t, const Chunk* chunk, const Token* prev,
                                                           const YYToken& value) {
      if (!starts_later_line(t, chunk, prev, value)) Place(t, value);
    }
  };
  // The lexer's values against the fields: a token of 8-bit text after
  // another of its chunk, neither keeping positions of their own, its text
  // where the byte offset says (so that the offset follows from the text).
  const Token* prev = GetPrev(0);
  const Chunk* chunk = GetChunk();
  if (prev != nullptr && value.line != 0 && chunk != nullptr && SideIfMade() == nullptr &&
      prev->SideIfMade() == nullptr && m_text != nullptr && prev->m_text != nullptr) {
    const ChunkList* list = chunk->m_chunklist;
    const unsigned int base = chunk->m_token_text_base;
    if (list != nullptr && !list->m_utf8 && base < Chunk::kTokenTextBaseNone &&
        text_byteoffset(m_text, list, base) == static_cast<unsigned int>(value.byteoffset)) {
      if (prev->m_line != value.line) return General::PlaceOnLaterLine(this, chunk, prev, value);
      // On the token's line every position follows when the text lies as
      // far on from the previous token's as the column does.
      const unsigned int bytecol = static_cast<unsigned int>(value.bytecol);
      if (static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(m_text) -
                                    reinterpret_cast<std::uintptr_t>(prev->m_text)) == bytecol - prev->m_bytecol) {
        m_line = value.line;
        m_bytecol = bytecol;
        return;
      }
    }
  }
  General::Place(this, value);
}

void Token::AppendAndPlace(Chunk* chunk, const YYToken& value) {
  const std::uintptr_t lead = m_lead;
  if ((lead & kLeadSide) == 0 && (lead & ~kLeadTagMask) == reinterpret_cast<std::uintptr_t>(chunk))
    return AppendMadeAndPlace(chunk, value);
  chunk->m_tokens.AddTail(this);
  if (GetChunk() != chunk) SetChunk(chunk);
  UpdateLineColSizeOffset(value);
}

void Token::AppendMadeAndPlace(Chunk* chunk, const YYToken& value) {
  const Token* prev = chunk->m_tokens.GetLast();
  // A token made for the chunk (the lexer's) holds it and keeps no side
  // record, and the token before it is the list's last: UpdateLineColSizeOffset's
  // case on the previous token's line settled with what is known here
  // (every other case is left to it). A second copy of its quick tests on
  // purpose: one inline helper shared by both, the general steps called
  // from here directly, made the split and deep parse of a script dearer
  // (0.1% of its instructions).
  if (prev == nullptr) {
    // The chunk's first token: appended, the text base fixed and the token placed by
    // the first-token case at once (what UpdateLineColSizeOffset comes to
    // for it, without its frames and tests of the token before it), every
    // other case left to it (fixing the base again does nothing then).
    struct First {
      __attribute__((noinline)) static void Place(Token* t, Chunk* chunk, const YYToken& value) {
        chunk->m_tokens.AddTail(t);
        t->fix_text_base(value.line, static_cast<unsigned int>(value.byteoffset));
        if (!starts_chunk(t, chunk, value)) t->UpdateLineColSizeOffset(value);
      }
    };
    return First::Place(this, chunk, value);
  }
  chunk->m_tokens.AddTail(this);
  if (value.line != 0 && m_text != nullptr && (prev->m_lead & kLeadSide) == 0 && prev->m_text != nullptr) {
    const ChunkList* list = chunk->m_chunklist;
    const unsigned int base = chunk->m_token_text_base;
    if (list != nullptr && !list->m_utf8 && base < Chunk::kTokenTextBaseNone &&
        text_byteoffset(m_text, list, base) == static_cast<unsigned int>(value.byteoffset)) {
      if (prev->m_line != value.line) return place_on_later_line(this, chunk, prev, value);
      const unsigned int bytecol = static_cast<unsigned int>(value.bytecol);
      if (static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(m_text) -
                                    reinterpret_cast<std::uintptr_t>(prev->m_text)) == bytecol - prev->m_bytecol) {
        m_line = value.line;
        m_bytecol = bytecol;
        return;
      }
    }
  }
  UpdateLineColSizeOffset(value);
}

void Token::UpdateFormattedLineColSizeOffset(unsigned int line, unsigned long bytecol,
                                             unsigned long byteoffset) const {
  TokenExtra* f = Extra();
  if (f == nullptr) return;
  f->fline = line;
  f->fbytecol = bytecol;
  f->fbyteoffset = byteoffset;
  const Token* prev = GetPrev(0);
  // Character column: the previous token's formatted character column plus
  // the bytes between the two on the same formatted line, counted as
  // characters; the byte column at the start of a formatted line.
  if (prev != nullptr && prev->FLine() == line && prev->FLine() != 0 && bytecol >= prev->FByteCol())
    f->fcharcol = prev->FCharCol() + prev->CharSize() + (bytecol - prev->FByteCol() - prev->m_textlen);
  else
    f->fcharcol = bytecol;
  if (f->fcharsize == 0) f->fcharsize = CharSize();
  if (prev != nullptr)
    f->fcharoffset = prev->CharSize() + prev->FCharOffset() + (byteoffset - prev->FByteOffset() - prev->m_textlen);
  else
    f->fcharoffset = byteoffset;
}

void Token::MarkWithSqlVersion(const String& version) const {
  if (VersionDependency::CompareVersions(version, GetSqlVersion(), 3) <= 0) return;
  TokenExtra* extra = Extra();
  if (extra != nullptr) set_version(this, extra, version);
}

}  // namespace ZK7NS
