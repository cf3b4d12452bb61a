// Chunk parse info: the trees per version and flags, the root and chunk
// elements, tokens after the tree and the messages, and the XML text.
#include <cstdio>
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
  // The list holds the newest tree first; the cache is searched oldest first.
  Pit* found = nullptr;
  for (Pit* p = Side().m_pits; p != nullptr; p = p->m_next_in_chunk)
    if (p->m_cached && p->GetVersion() == version && p->GetFlags() == flags) found = p;
  if (found != nullptr) {
    Side().m_current_pit = found;
    return true;
  }
  Pit* pit = CreatePIT(version, flags);
  // A tree cut short by cancelling is abandoned, never cached: a later call
  // builds it whole.
  if (cancelled(this)) {
    Side().m_pits = pit->m_next_in_chunk;
    Pit::Release(pit);
    Side().m_current_pit = nullptr;
    return false;
  }
  if (m_chunklist != nullptr && m_chunklist->m_validate_parseinfo) {
    unsigned int language = GetLanguage();
    ValidateParseInfoTree(*pit, language == 21 ? 20 : language, version);
  }
  pit->m_cached = true;
  return true;
}

Pit* Chunk::CreatePIT(unsigned int version, unsigned long flags) {
  if (m_state.m_state != 1) ParseChunk(true);
  // The side record, made once, is reached once.
  ChunkSide& side = Side();
  side.m_latest_parseinfo_flags = flags;
  if ((flags & 0x200) != 0) {
    MarkTokensWithSqlVersion();
    app_SetUnimplementedParseInfoCurrentChunktype(m_type);
  }
  Pit* pit = Pit::Make(this, version, flags);
  pit->m_next_in_chunk = side.m_pits;
  side.m_pits = pit;
  side.m_current_pit = pit;
  // "0x" and the flags in at least eight lower-case hexadecimal digits.
  char flagtext[32];
  {
    static const char kHex[] = "0123456789abcdef";
    char digits[16];
    int n = 0;
    for (unsigned long v = flags; v != 0 || n < 8; v >>= 4) digits[n++] = kHex[v & 0xf];
    char* p = flagtext;
    *p++ = '0';
    *p++ = 'x';
    while (n > 0) *p++ = digits[--n];
    *p = 0;
  }
  pit->NewElement_PARSEINFO(flagtext, GetEncoding());
  unsigned int language = GetLanguage();
  if (app_GeneratedParseInfoVersionIsValid(version, language)) {
    pit->NewElement(PIE_CHUNK, nullptr);
    pit->AddStaticAttribute(PIA_status, GetFirstError() != nullptr ? "with_errors" : "ok");
    // The chunk type names are a constant table.
    const char* type = ChunktypeName(m_type);
    pit->AddStaticAttribute(PIA_type, type);
    if (version < 32 || (language == 10 && m_type == CHUNKTYPE_SQLPLUS))
      pit->AddStaticAttribute(PIA_content, type);
    pit->AddAttribute(PIA_line, m_start_line);
    pit->AddAttribute(PIA_col, m_start_col);
    pit->AddAttribute(PIA_size, GetCharSize());
    pit->AddAttribute(PIA_offset, GetSourceCharOffset());
    if (m_root != nullptr) {
      long long start = timing_Ticks();
      PitWriteNode(*pit, m_root);
      timing_Add(TIMING_PARSE_INFO_TREE, timing_Ticks() - start, m_text.length);
      if (cancelled(this)) return pit;
      // After the tree, the tokens it does not hold; a tree that holds no
      // token (a chunk of comments only) leaves every token to this loop.
      const Token* last = m_root->GetLastToken();
      const Token* t = last != nullptr ? last->GetNext(0) : m_tokens.GetFirst();
      while (last != nullptr && t != nullptr && is_any_comment(t->m_id)) t = t->GetNext(0);
      for (; t != nullptr; t = t->GetNext(0)) TokenPIT(*pit, t, nullptr);
    } else {
      for (const Token* t = m_tokens.GetFirst(); t != nullptr; t = t->GetNext(0)) TokenPIT(*pit, t, nullptr);
    }
    if ((flags & 0x100) == 0) put_chunker_and_AST_messages_into_PIT(pit, 0, ~0ul);
    pit->EndElement();
  } else {
    pit->AddTextElement(PIE_ERROR, "Invalid/unsupported/obsoleted parse info version for this language");
  }
  pit->EndElement();
  return pit;
}

unsigned int Chunk::put_chunker_and_AST_messages_into_PIT(Pit* pit, unsigned long first, unsigned long last) {
  unsigned int count = ChunkerMessages().GetCount() + SyntaxMessages().GetCount();
  if (count == 0 || pit == nullptr) return 0;
  pit->NewElement(PIE_MESSAGES, nullptr);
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
unsigned long Chunk::estimated_xml_size(unsigned long flags) const {
  unsigned long per_token = 0;
  if ((flags & DATA_TOKENS) != 0) per_token += 40;
  if ((flags & LANGUAGE_TOKENS) != 0) per_token += 40;
  if ((flags & WITHOUT_TOKEN_LOCATION) != 0) per_token /= 2;
  unsigned long factor = 3;
  if ((flags & WITHOUT_NODES) == 0) {
    bool elements = (LanguageProperties(GetLanguage()) & 0x04) != 0;
    if (!elements && m_root != nullptr) {
      for (const Node* n = m_root; n != nullptr; n = m_root->NextInSubtree(n, true)) {
        if (n->m_id != RPN_STMT) continue;
        const Node* first = n->GetFirstChildNode();
        elements = first != nullptr && PIT_ImplementationTable::IsImplemented(first->m_id, this);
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
  if (!GetOrCreatePIT(GetEffectiveParseInfoVersion(), flags) || Side().m_current_pit == nullptr) {
    out = String();
    return;
  }
  long long start = timing_Ticks();
  // The document's text is handed over, not copied; it lives on the general
  // heap, since the result may outlive the chunk's heap.
  ZK7NSRK::CXmlDoc doc;
  doc.is_utf8 = EightBitIsUTF8();
  doc.Reserve(estimated_xml_size(flags));
  doc.AddDeclaration(GetEncodingName());
  Side().m_current_pit->GenerateXML(doc);
  out = doc.GetText();
  timing_Add(TIMING_GEN_PARSE_INFO_XML, timing_Ticks() - start, m_text.length);
}

String& Chunk::GetParseInfoXml(unsigned long flags, int width) {
  ChunkSide& side = Side();
  StoreParseInfoXML(flags, side.m_parseinfo_xml);
  if (width == 16 || width == 32) {
    bool error = false;
    side.m_converted_parseinfo_xml = side.m_parseinfo_xml.UTF8AsUTF(width, &error);
    return side.m_converted_parseinfo_xml;
  }
  return side.m_parseinfo_xml;
}

bool Chunk::WriteParseInfoXmlIntoHandle(int flags, int fd) {
  unsigned long f = static_cast<unsigned long>(static_cast<unsigned int>(flags));
  if (!GetOrCreatePIT(GetEffectiveParseInfoVersion(), f) || Side().m_current_pit == nullptr) return false;
  long long start = timing_Ticks();
  ZK7NSRK::CFileXmlDoc doc(fd);
  doc.is_utf8 = EightBitIsUTF8();
  doc.AddDeclaration(GetEncodingName());
  Side().m_current_pit->GenerateXML(doc);
  bool ok = doc.Close();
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
