// Token: categories, comment types, text in each width, ending locations,
// formatted positions and SQL version marks.
#include "model/doc_chunk_access.h"
#include "model/token.h"

#include <cstring>
#include <new>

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
  m_id = 0;
  m_textlen = 0;
  m_text = nullptr;
  m_line = 0;
  m_bytecol = m_byteoffset = 0;
  m_charcol = m_charsize = m_charoffset = 0;
  m_node = nullptr;
  m_side = nullptr;
  m_seqno = 0;
  if (runtimechecker_Active()) {
    runtimechecker_Add(this, HT_TOK);
    if (m_chunk != nullptr) m_chunk->NoteRegisteredToken(this);
  }
}

Token::Token(Chunk* chunk) : DerivedDLLinks(HT_TOK), m_chunk(chunk) { init(); }

Token::Token(Chunk* chunk, unsigned int) : DerivedDLLinks(HT_TOK), m_chunk(chunk) { init(); }

Token::Token(Chunk* chunk, const Token& o) : DerivedDLLinks(HT_TOK), m_chunk(chunk) {
  init();
  m_id = o.m_id;
  m_line = o.m_line;
  m_bytecol = o.m_bytecol;
  m_byteoffset = o.m_byteoffset;
  m_charcol = o.m_charcol;
  m_charsize = o.m_charsize;
  m_charoffset = o.m_charoffset;
  if (o.m_side != nullptr) {
    TokenSide* side = Side();
    if (side != nullptr) {
      side->fline = o.m_side->fline;
      side->fbytecol = o.m_side->fbytecol;
      side->fcharsize = o.m_side->fcharsize;
      side->fbyteoffset = o.m_side->fbyteoffset;
      side->fcharcol = o.m_side->fcharcol;
      side->fcharoffset = o.m_side->fcharoffset;
      side->sqlversion = o.m_side->sqlversion;
    }
  }
  m_seqno = o.m_seqno;
  char* copy = static_cast<char*>(chunk_heap_allocate(chunk, o.m_textlen + 1));
  if (copy != nullptr) {
    if (o.m_textlen > 0 && o.m_text != nullptr) std::memcpy(copy, o.m_text, o.m_textlen);
    copy[o.m_textlen] = 0;
    m_text = copy;
    m_textlen = o.m_textlen;
  }
}

Token::~Token() {}

TokenSide* Token::Side() const {
  if (m_side != nullptr) return m_side;
  void* place = chunk_heap_allocate(m_chunk, sizeof(TokenSide));
  if (place == nullptr) return nullptr;
  TokenSide* side = static_cast<TokenSide*>(place);
  side->fline = 0;
  side->fbytecol = side->fcharsize = side->fbyteoffset = side->fcharcol = side->fcharoffset = 0;
  side->cachedtext = side->cachedwtext = nullptr;
  new (&side->sqlversion) String(nullptr, doc_chunk_heap(m_chunk));
  side->sqlversion = "0";
  m_side = side;
  return m_side;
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
  ZK7NSRK::RkHeap* heap = doc_chunk_heap(m_chunk);
  TokenSide* side = Side();
  if (side == nullptr) return nullptr;
  String*& cache = (width == 16 || width == 32) ? side->cachedwtext : side->cachedtext;
  if (cache == nullptr) {
    void* place = chunk_heap_allocate(m_chunk, sizeof(String));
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
  Location loc(m_line, m_charcol, m_charoffset);
  // The size is unsigned: "0 or less" is 0.
  if (m_charsize == 0) return loc;
  loc.offset = m_charoffset + m_charsize - 1;
  unsigned long breaks = CountLineBreaks(m_text, m_textlen);
  if (breaks == 0) {
    loc.column = m_charcol + m_charsize - 1;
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

void Token::UpdateLineColSizeOffset(const YYToken& value) {
  m_line = value.line;
  m_bytecol = static_cast<unsigned int>(value.bytecol);
  m_byteoffset = static_cast<unsigned int>(value.byteoffset);
  if (m_chunk == nullptr) return;
  // Most tokens of 8-bit text follow one on their own line: the column and
  // offset step on from that token's by the bytes between them (what the
  // chunk's general computation gives, without its call).
  const Token* prev = GetPrev(0);
  if (prev != nullptr && prev->m_line == m_line && !m_chunk->EightBitIsUTF8()) {
    m_charcol = prev->m_charcol + prev->m_charsize + (m_bytecol - prev->m_bytecol - prev->m_textlen);
    m_charsize = m_textlen;
    m_charoffset = prev->m_charoffset + prev->m_charsize + (m_byteoffset - prev->m_byteoffset - prev->m_textlen);
    return;
  }
  unsigned long charcol = m_charcol, charsize = m_charsize, charoffset = m_charoffset;
  m_chunk->ComputeCharColSizeOffset(this, &charcol, &charsize, &charoffset);
  m_charcol = static_cast<unsigned int>(charcol);
  m_charsize = static_cast<unsigned int>(charsize);
  m_charoffset = static_cast<unsigned int>(charoffset);
}

void Token::UpdateFormattedLineColSizeOffset(unsigned int line, unsigned long bytecol,
                                             unsigned long byteoffset) const {
  TokenSide* f = Side();
  if (f == nullptr) return;
  f->fline = line;
  f->fbytecol = bytecol;
  f->fbyteoffset = byteoffset;
  const Token* prev = GetPrev(0);
  // Character column: the previous token's formatted character column plus
  // the bytes between the two on the same formatted line, counted as
  // characters; the byte column at the start of a formatted line.
  if (prev != nullptr && prev->FLine() == line && prev->FLine() != 0 && bytecol >= prev->FByteCol())
    f->fcharcol = prev->FCharCol() + prev->m_charsize + (bytecol - prev->FByteCol() - prev->m_textlen);
  else
    f->fcharcol = bytecol;
  if (f->fcharsize == 0) f->fcharsize = m_charsize;
  if (prev != nullptr)
    f->fcharoffset = prev->m_charsize + prev->FCharOffset() + (byteoffset - prev->FByteOffset() - prev->m_textlen);
  else
    f->fcharoffset = byteoffset;
}

void Token::MarkWithSqlVersion(const String& version) const {
  if (VersionDependency::CompareVersions(version, GetSqlVersion(), 3) <= 0) return;
  TokenSide* side = Side();
  if (side != nullptr) side->sqlversion = version;
}

}  // namespace ZK7NS
