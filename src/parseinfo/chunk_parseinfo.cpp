// Chunk parse info: the trees per version and flags, the root and chunk
// elements, tokens after the tree and the messages, and the XML text.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/language_names.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/model_services.h"
#include "model/node.h"
#include "model/token.h"
#include "parseinfo/makepit.h"
#include "parser/expected_tokens.h"
#include "parseinfo/pit.h"
#include "parseinfo/pit_impl.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

namespace {

bool cancelled(const Chunk* chunk) { return chunk->m_chunklist != nullptr && chunk->m_chunklist->m_cancel != 0; }

bool is_any_comment(unsigned int id) { return id >= RPT_ANY_COMMENT_FIRST && id <= RPT_ANY_COMMENT_LAST; }

// The cached tree of the version and flags (the oldest such), or null.
Pit* cached_tree(const ChunkSide& side, unsigned int version, unsigned long flags) {
  Pit* found = nullptr;
  for (Pit* p = side.m_pits; p != nullptr; p = p->m_next_in_chunk)
    if (p->m_cached && p->GetVersion() == version && p->GetFlags() == flags) found = p;
  return found;
}

bool in_tree_list(const ChunkSide& side, const Pit* pit) {
  for (const Pit* p = side.m_pits; p != nullptr; p = p->m_next_in_chunk)
    if (p == pit) return true;
  return false;
}

void write_tree(Chunk& chunk, Pit* pit);

// CreatePIT, the tree's storage from the scratch heap when for_xml.
Pit* create_tree(Chunk& chunk, unsigned int version, unsigned long flags, bool for_xml) {
  if (chunk.m_state.m_state != 1) chunk.ParseChunk(true);
  // The side record, made once, is reached once.
  ChunkSide& side = chunk.Side();
  side.m_latest_parseinfo_flags = flags;
  if ((flags & 0x200) != 0) {
    chunk.MarkTokensWithSqlVersion();
    app_SetUnimplementedParseInfoCurrentChunktype(chunk.m_type);
  }
  Pit* pit = for_xml ? Pit::MakeForXml(&chunk, version, flags) : Pit::Make(&chunk, version, flags);
  pit->m_next_in_chunk = side.m_pits;
  side.m_pits = pit;
  side.m_current_pit = pit;
  write_tree(chunk, pit);
  return pit;
}

// The chunk's encoding as Chunk::GetEncoding names it, a constant text.
const char* encoding_text(const Chunk& chunk) {
  return chunk.m_chunklist != nullptr ? chunk.m_chunklist->EncodingText() : "";
}

// The encoding name of the chunk's list as the XML declaration takes it
// (Chunk::GetEncodingName's text, read in place instead of copied); null
// without a list.
const char* declared_encoding(const Chunk& chunk) {
  return chunk.m_chunklist != nullptr ? static_cast<const char*>(chunk.m_chunklist->m_encoding_name) : nullptr;
}

// The tokens from t to the chunk's end (a refused chunk's, those after
// the tree), with the write state held as the node walk holds it (the same
// flags and version), so that the usual ones keep their values in place
// instead of being built with slots.
void token_run_held(Pit& pit, const Token* t) {
  if (t == nullptr) return;
  const bool held = pit.HoldWriteState(pit.WriteFlags(), pit.WriteVersion());
  TokenRunPIT(pit, t, nullptr, nullptr);
  pit.ReleaseWriteState(held);
}

// The two lower-case hexadecimal digits of each byte value.
struct HexPairs {
  char text[512];
  constexpr HexPairs() : text() {
    const char digits[] = "0123456789abcdef";
    for (int b = 0; b < 256; ++b) {
      text[2 * b] = digits[b >> 4];
      text[2 * b + 1] = digits[b & 0xf];
    }
  }
};
constexpr HexPairs kHexPairs;

// The tree's elements: the root and chunk elements, the node walk, the
// tokens after it and the messages.
void write_tree(Chunk& chunk, Pit* pit) {
  const unsigned long flags = pit->GetFlags();
  const unsigned int version = pit->GetVersion();
  // "0x" and the flags in at least eight lower-case hexadecimal digits.
  char flagtext[32];
  unsigned long flaglength = 0;
  static const char kHex[] = "0123456789abcdef";
  if (flags <= 0xffffffffUL) {
    // The usual flags: eight digits, two from each byte.
    flagtext[0] = '0';
    flagtext[1] = 'x';
    for (int i = 0; i < 4; ++i) std::memcpy(flagtext + 2 + 2 * i, kHexPairs.text + 2 * ((flags >> (24 - 8 * i)) & 0xff), 2);
    flagtext[10] = 0;
    flaglength = 10;
  } else {
    char digits[16];
    int n = 0;
    for (unsigned long v = flags; v != 0 || n < 8; v >>= 4) digits[n++] = kHex[v & 0xf];
    char* p = flagtext;
    *p++ = '0';
    *p++ = 'x';
    while (n > 0) *p++ = digits[--n];
    *p = 0;
    flaglength = static_cast<unsigned long>(p - flagtext);
  }
  pit->NewElement_PARSEINFO_Kept(flagtext, flaglength, encoding_text(chunk));
  unsigned int language = chunk.GetLanguage();
  if (app_GeneratedParseInfoVersionIsValid(version, language)) {
    pit->NewElementInline(PIE_CHUNK, nullptr);
    pit->AddStaticAttribute(PIA_status, chunk.GetFirstError() != nullptr ? "with_errors" : "ok");
    // The chunk type names are a constant table.
    const char* type = ChunktypeName(chunk.m_type);
    pit->AddStaticAttribute(PIA_type, type);
    if (version < 32 || (language == 10 && chunk.m_type == CHUNKTYPE_SQLPLUS))
      pit->AddStaticAttribute(PIA_content, type);
    // The location in one reservation of slots.
    static const unsigned int kLocationIds[4] = {PIA_line, PIA_col, PIA_size, PIA_offset};
    const int location[4] = {static_cast<int>(chunk.m_start_line), static_cast<int>(chunk.m_start_col),
                             static_cast<int>(chunk.GetCharSize()), static_cast<int>(chunk.GetSourceCharOffset())};
    pit->AddIntegerAttributes(kLocationIds, location, 4);
    if (chunk.m_root != nullptr) {
      long long start = timing_Ticks();
      PitWriteNode(*pit, chunk.m_root);
      timing_Add(TIMING_PARSE_INFO_TREE, timing_Ticks() - start, chunk.m_text.length);
      if (cancelled(&chunk)) return;
      // After the tree, the tokens it does not hold; a tree that holds no
      // token (a chunk of comments only) leaves every token to this loop.
      const Token* last = chunk.m_root->GetLastToken();
      const Token* t = last != nullptr ? last->GetNext(0) : chunk.m_tokens.GetFirst();
      while (last != nullptr && t != nullptr && is_any_comment(t->m_id)) t = t->GetNext(0);
      token_run_held(*pit, t);
    } else {
      token_run_held(*pit, chunk.m_tokens.GetFirst());
    }
    if ((flags & 0x100) == 0) chunk.put_chunker_and_AST_messages_into_PIT(pit, 0, ~0ul);
    pit->EndElement();
  } else {
    pit->AddTextElement(PIE_ERROR, "Invalid/unsupported/obsoleted parse info version for this language");
  }
  pit->EndElement();
}

// The elements of a hollow tree made again as they were first made, its
// storage from the scratch heap (for_xml) or the chunk's; the chunk's latest
// flags stay as they were, since no new tree is made. False when the tree
// is gone (a parse the chunk needed first dropped its trees) or the build
// was cancelled (the tree is left hollow).
bool refill(Chunk& chunk, Pit* pit, bool for_xml) {
  if (chunk.m_state.m_state != 1) chunk.ParseChunk(true);
  ChunkSide& side = chunk.Side();
  if (!in_tree_list(side, pit)) return false;
  unsigned long latest = side.m_latest_parseinfo_flags;
  side.m_latest_parseinfo_flags = pit->GetFlags();
  pit->Renew(for_xml);
  side.m_current_pit = pit;
  write_tree(chunk, pit);
  side.m_latest_parseinfo_flags = latest;
  if (cancelled(&chunk)) {
    pit->Hollow();
    side.m_current_pit = nullptr;
    return false;
  }
  return true;
}

// Whether the XML may be written from a tree made for it alone and emptied
// after: not while the runtime checker watches, the list validates new
// trees (their records stay with the elements) or the flags ask for the
// tally of unimplemented parse info (a second build would count again).
bool xml_tree_may_be_emptied(const Chunk& chunk, unsigned long flags) {
  return !runtimechecker_Active() && (flags & 0x200) == 0 &&
         !(chunk.m_chunklist != nullptr && chunk.m_chunklist->m_validate_parseinfo);
}

// The tree of the version and flags for the chunk: the cached one (filled
// again when hollow, on the scratch heap when for_xml) or a new one, which
// is cached (`made` tells which). A tree cut short by cancelling is
// abandoned, never cached: a later call builds it whole. Null when no tree
// can be had.
Pit* get_tree(Chunk& chunk, unsigned int version, unsigned long flags, bool for_xml, bool& made) {
  made = false;
  // The list holds the newest tree first; the cache is searched oldest first.
  Pit* found = cached_tree(chunk.Side(), version, flags);
  if (found != nullptr && found->IsHollow() && !refill(chunk, found, for_xml)) {
    if (in_tree_list(chunk.Side(), found)) return nullptr;
    found = nullptr;
  }
  if (found != nullptr) {
    chunk.Side().m_current_pit = found;
    return found;
  }
  Pit* pit = create_tree(chunk, version, flags, for_xml);
  if (cancelled(&chunk)) {
    chunk.Side().m_pits = pit->m_next_in_chunk;
    Pit::Release(pit);
    chunk.Side().m_current_pit = nullptr;
    return nullptr;
  }
  pit->m_cached = true;
  made = true;
  return pit;
}

// GetOrCreatePIT for a caller that writes the tree's XML and reads nothing
// else of it: a new tree is made on the scratch heap and a hollow one filled
// there again, and the caller empties it (Hollow) once the text is written.
// The cache keeps the empty record, so a later caller finds the tree as
// before and has it filled again. Null when no tree can be had.
Pit* tree_for_xml(Chunk& chunk, unsigned int version, unsigned long flags) {
  if (version == 0 || chunk.m_alternate_mode || !xml_tree_may_be_emptied(chunk, flags))
    return chunk.GetOrCreatePIT(version, flags) ? chunk.Side().m_current_pit : nullptr;
  bool made = false;
  return get_tree(chunk, version, flags, true, made);
}

}  // namespace

unsigned int Chunk::GetPITCount() const {
  unsigned int n = 0;
  for (Pit* p = Side().m_pits; p != nullptr; p = p->m_next_in_chunk)
    if (p->m_cached) ++n;
  return n;
}

void Chunk::PIT(const Node* node) {
  if (Side().m_current_pit != nullptr) PitWriteNode(*Side().m_current_pit, node);
}

bool Chunk::GetOrCreatePIT(unsigned int version, unsigned long flags) {
  if (version == 0) return false;
  if (m_alternate_mode) {
    m_state.Invalidate();
    clear_chain_of_all_messages();
    Side().m_current_pit = nullptr;
    return false;
  }
  // A tree emptied after its XML was written is filled again for a caller
  // that reads its elements.
  bool made = false;
  Pit* pit = get_tree(*this, version, flags, false, made);
  if (pit == nullptr) return false;
  if (made && m_chunklist != nullptr && m_chunklist->m_validate_parseinfo) {
    unsigned int language = GetLanguage();
    ValidateParseInfoTree(*pit, language == 21 ? 20 : language, version);
  }
  return true;
}

Pit* Chunk::CreatePIT(unsigned int version, unsigned long flags) { return create_tree(*this, version, flags, false); }


unsigned int Chunk::put_chunker_and_AST_messages_into_PIT(Pit* pit, unsigned long first, unsigned long last) {
  unsigned int count = ChunkerMessages().GetCount() + SyntaxMessages().GetCount();
  if (count == 0 || pit == nullptr) return 0;
  pit->NewElementInline(PIE_MESSAGES, nullptr);
  // The count in decimal from a buffer on the stack (the text is copied).
  char digits[16];
  char* d = digits + sizeof digits;
  *--d = '\0';
  for (unsigned int v = count;; v /= 10) {
    *--d = static_cast<char>('0' + v % 10);
    if (v < 10) break;
  }
  pit->AddAttribute(PIA_count, d);
  for (const ChunkMessageList<0>& list : {ChunkerMessages(), SyntaxMessages()}) {
    for (Message* m = list.GetFirst(); m != nullptr; m = m->GetNext(0)) {
      unsigned long end = m->m_hasending ? m->m_ending.offset : m->m_start.offset;
      if (end >= first && m->m_start.offset <= last) m->AddPIT(*pit);
    }
  }
  pit->EndElement();
  return count;
}

// Bytes of XML to reserve: the declaration, the root and chunk elements,
// each message element (with its expected tokens), each token element of
// the token output, and a multiple of the text's length that grows with
// rule elements, when the statement has them. Most chunks' XML fits, so
// that the writer stays in the reserved room.
unsigned long Chunk::estimated_xml_size(unsigned long flags, unsigned int version) const {
  unsigned long per_token = 0;
  if ((flags & DATA_TOKENS) != 0) per_token += 40;
  if ((flags & LANGUAGE_TOKENS) != 0) per_token += 40;
  if ((flags & WITHOUT_TOKEN_LOCATION) != 0) per_token /= 2;
  unsigned long factor = 3;
  if ((flags & WITHOUT_NODES) == 0) {
    const unsigned int language = GetLanguage();
    bool elements = (LanguageProperties(language) & 0x04) != 0;
    if (!elements && m_root != nullptr) {
      // The walk steps down without a call (the usual step to a statement).
      for (const Node* n = m_root; n != nullptr;
           n = n->GetFirstChildNode() != nullptr ? n->GetFirstChildNode() : m_root->NextInSubtree(n, true)) {
        if (n->m_id != RPN_STMT) continue;
        const Node* first = n->GetFirstChildNode();
        elements = first != nullptr &&
                   PIT_ImplementationTable::IsImplemented(first->m_id, language, version);
        break;
      }
    }
    if (elements) factor += (flags & NODE_LOCATION) != 0 ? 10 : 8;
  }
  unsigned long long messages = ChunkerMessages().GetCount() + SyntaxMessages().GetCount();
  // A message's expected tokens show in its two texts and as elements of
  // their own: about 64 bytes each.
  unsigned long long expected = 0;
  for (const Message* m = SyntaxMessages().GetFirst(); m != nullptr; m = m->GetNext(0))
    if (const GLRExpectedTokenList* list = m->GetExpectedTokens()) expected += list->GetCount();
  unsigned long long size = 320 + 768 * messages + 64 * expected +
                            per_token * static_cast<unsigned long long>(m_tokens.GetCount()) +
                            factor * static_cast<unsigned long long>(m_text.length);
  if (!ZK7NSRK::CXmlDoc::IndentationSuppressed()) size *= 2;
  return size < 20100100ull ? static_cast<unsigned long>(size) : 20100100ul;
}

PiElem* Chunk::GetPITRootElement(unsigned long flags) {
  if (!GetOrCreatePIT(GetEffectiveParseInfoVersion(), flags) || Side().m_current_pit == nullptr) return nullptr;
  return Side().m_current_pit->GetRoot();
}

void Chunk::StoreParseInfoXML(unsigned long flags, String& out) {
  const unsigned int version = GetEffectiveParseInfoVersion();
  Pit* pit = tree_for_xml(*this, version, flags);
  if (pit == nullptr) {
    out = String();
    return;
  }
  long long start = timing_Ticks();
  // The document's text is handed over, not copied; it lives on the general
  // heap, since the result may outlive the chunk's heap.
  ZK7NSRK::CXmlDoc doc;
  doc.is_utf8 = EightBitIsUTF8();
  doc.Reserve(estimated_xml_size(flags, version));
  doc.AddDeclaration(declared_encoding(*this));
  pit->GenerateXML(doc);
  doc.TakeText(out);
  // Only the text is kept of a tree made for it.
  if (pit->OnScratch()) pit->Hollow();
  timing_Add(TIMING_GEN_PARSE_INFO_XML, timing_Ticks() - start, m_text.length);
}

String& Chunk::GetParseInfoXml(unsigned long flags, int width) {
  ChunkSide& side = Side();
  StoreParseInfoXML(flags, side.m_parseinfo_xml);
  if (width == 16 || width == 32) {
    bool error = false;
    ConvertedParseInfoXml() = side.m_parseinfo_xml.UTF8AsUTF(width, &error);
    return ConvertedParseInfoXml();
  }
  return side.m_parseinfo_xml;
}

bool Chunk::WriteParseInfoXmlIntoHandle(int flags, int fd) {
  unsigned long f = static_cast<unsigned long>(static_cast<unsigned int>(flags));
  Pit* pit = tree_for_xml(*this, GetEffectiveParseInfoVersion(), f);
  if (pit == nullptr) return false;
  long long start = timing_Ticks();
  ZK7NSRK::CFileXmlDoc doc(fd);
  doc.is_utf8 = EightBitIsUTF8();
  doc.AddDeclaration(declared_encoding(*this));
  pit->GenerateXML(doc);
  bool ok = doc.Close();
  if (pit->OnScratch()) pit->Hollow();
  timing_Add(TIMING_GEN_PARSE_INFO_XML, timing_Ticks() - start, m_text.length);
  return ok;
}

void Chunk::delete_pits() {
  ChunkSide& side = *SideIfMade();
  while (Pit* pit = side.m_pits) {
    side.m_pits = pit->m_next_in_chunk;
    Pit::Release(pit);
  }
  side.m_current_pit = nullptr;
}

// Parse-info elements and attributes live on the heap: what they hold
// elsewhere, and their registration with the runtime checker, goes first.
void Chunk::release_parse_info_objects() {
  if (SideIfMade() == nullptr) return;
  // The usual trees track nothing: their elements hold nothing outside the
  // heap, and the runtime checker did not watch them.
  if (Side().m_pi_tracked_elems.capacity() == 0 && Side().m_pi_registered_attrs.capacity() == 0) return;
  for (PiElem* e : Side().m_pi_tracked_elems) {
    e->ReleaseResources();
    runtimechecker_ReleaseChunkHeapObject(e);
  }
  for (PiAttr* a : Side().m_pi_registered_attrs) runtimechecker_ReleaseChunkHeapObject(a);
  std::vector<PiElem*>().swap(Side().m_pi_tracked_elems);
  std::vector<PiAttr*>().swap(Side().m_pi_registered_attrs);
}

}  // namespace ZK7NS
