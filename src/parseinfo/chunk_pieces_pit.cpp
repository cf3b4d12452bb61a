// The parse info of pieces: the chunk's current tree divided among its
// pieces, each piece getting its own tree with a PIECE element that takes
// the elements lying within the piece; a piece's trees and their XML.
#include <cstdio>

#include "model/chunk.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/piece.h"
#include "model/token.h"
#include "model/chunklist.h"
#include "model/model_services.h"
#include "parseinfo/pit.h"
#include "rusk/rk_xml.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

namespace {

// The offset by which an element of the chunk element is given to a piece.
unsigned long start_offset(const PiElem* e) {
  switch (e->GetID()) {
    case PIE_TOKEN:
      // A token element with a node is placed by where the node's m_last token starts; without
      // one, its own offset attribute decides.
      if (e->GetNode() != nullptr && e->GetNode()->m_last != nullptr) return e->GetNode()->m_last->CharOffset();
      return static_cast<unsigned long>(e->GetAttributeIntegerValueByID(PIA_offset));
    case PIE_COMMENT:
      return static_cast<unsigned long>(e->GetAttributeIntegerValueByID(PIA_offset));
    // Zero is within every limit, so the first piece takes the element.
    case PIE_ANALYSIS_INFO:
      return 0;
    default:
      // Placing by m_last gives an element that spans a boundary to the later piece; one without
      // node or m_last goes to the first piece.
      return e->GetNode() != nullptr && e->GetNode()->m_last != nullptr ? e->GetNode()->m_last->CharOffset() : 0;
  }
}

}  // namespace

// Divides the chunk's current tree among all pieces in one pass, emptying its chunk element as it
// goes. Each piece gains one tree and has it made current, whichever piece asked. Returning early
// leaves every m_currentpit as it was.
void Chunk::ReparentToPieces() {
  Pit* tree = Side().m_current_pit;
  if (tree == nullptr || tree->GetRoot() == nullptr) return;
  // The elements move to other trees: token runs become elements first.
  tree->ExpandTokenRuns();
  // The root's first child is the chunk element or, for a version the language does not accept,
  // the error element.
  PiElem* chunk_elem = tree->GetRoot()->GetFirstChildElement();
  if (chunk_elem == nullptr) return;
  Piece* first = GetFirstPiece();
  if (first == nullptr) return;
  unsigned int version = GetEffectiveParseInfoVersion();
  char flagtext[32];
  snprintf(flagtext, sizeof(flagtext), "0x%8.8lx", Side().m_latest_parseinfo_flags);
  bool error_version = chunk_elem->GetID() == PIE_ERROR;
  for (Piece* piece = first; piece != nullptr; piece = piece->GetNextPiece()) {
    Pit* pit = new Pit(this, version, Side().m_latest_parseinfo_flags);
    if (piece->m_pits == nullptr) piece->m_pits = new ZK7NSRK::DLList<Pit>();
    piece->m_pits->AddTail(pit);
    piece->m_currentpit = pit;
    pit->NewElement_PARSEINFO(flagtext, GetEncoding());
    if (error_version) {
      pit->AddTextElement(PIE_ERROR, "Invalid/unsupported/obsoleted parse info version for this language");
      pit->EndElement();
      continue;
    }
    bool last_piece = piece->GetNextPiece() == nullptr;
    unsigned long begin = piece->GetSourceCharOffset();
    // Inclusive end for errors and messages: begin 100 and size 50 give 149. The last piece is
    // open-ended.
    unsigned long end = last_piece ? ~0ul : begin + piece->GetSize() - 1;
    pit->NewElement(PIE_PIECE, nullptr);
    bool errors = GetFirstError() != nullptr && HaveErrorsInOffsetRange(begin, end);
    pit->AddAttribute(PIA_status, errors ? "with_errors" : "ok");
    const char* type = ChunktypeName(piece->m_type);
    pit->AddAttribute(PIA_type, type);
    if (version < 32) pit->AddAttribute(PIA_content, type);
    pit->AddAttribute(PIA_line, piece->m_line);
    pit->AddAttribute(PIA_col, piece->m_column);
    pit->AddAttribute(PIA_size, piece->GetSize());
    pit->AddAttribute(PIA_offset, begin);
    // Elements are tested against this upper limit only. That works because pieces are visited in
    // order and earlier ones have already removed their elements.
    unsigned long limit = last_piece ? GetSourceCharOffset() + GetCharSize() : piece->GetEndSourceCharOffset();
    PiElem* target = pit->GetCurrent();
    for (PiElem* e = chunk_elem->GetFirstChildElement(); e != nullptr;) {
      // Read before the move, which takes the element out of its sibling chain.
      PiElem* next = e->GetNextSiblingElement();
      if (e->GetID() == PIE_MESSAGES) {
        // Messages are written anew for each piece instead of moved, so one reaching from 140 to
        // 160 appears both in a piece covering 100 to 149 and in the next.
        if ((Side().m_latest_parseinfo_flags & 0x100) == 0) put_chunker_and_AST_messages_into_PIT(pit, begin, end);
      } else if (start_offset(e) <= limit) {
        // Moved, not copied: the element leaves the chunk element with its
        // sibling links, so that no walk crosses into the other tree.
        chunk_elem->RemoveChildElem(e);
        target->AddChildElem(e);
      }
      e = next;
    }
    pit->EndElement();
    pit->EndElement();
  }
}

// ---- a piece's own parse info

Piece::~Piece() { delete m_pits; }

// Looks for a tree of the same version and flags among the piece's own, and otherwise has the
// chunk build one and divide it. The other pieces then find theirs already made.
bool Piece::GetOrCreatePIT(unsigned int version, unsigned long flags) {
  if (m_chunk == nullptr || m_chunk->m_alternate_mode) {
    m_currentpit = nullptr;
    return false;
  }
  if (m_pits != nullptr) {
    for (Pit* p = m_pits->GetFirst(); p != nullptr; p = m_pits->GetNext())
      if (p->GetVersion() == version && p->GetFlags() == flags) {
        m_currentpit = p;
        return true;
      }
  }
  // Cleared first, so that the final test tells whether the division gave this piece a tree.
  m_currentpit = nullptr;
  // CreatePIT builds a new tree without marking it cached. The division takes its elements away,
  // so the chunk's cache must not hand it out.
  m_chunk->CreatePIT(version, flags);
  // A tree cut short by cancelling is not divided.
  if (m_chunk->m_chunklist != nullptr && m_chunk->m_chunklist->m_cancel != 0) return false;
  m_chunk->ReparentToPieces();
  return m_currentpit != nullptr;
}

void Piece::StoreParseInfoXML(unsigned long flags, String& out) {
  unsigned int version = m_chunk != nullptr ? m_chunk->GetEffectiveParseInfoVersion() : 0;
  // Without a chunk this returns false, so m_chunk is set from here on.
  if (!GetOrCreatePIT(version, flags)) {
    out = String();
    return;
  }
  long long start = timing_Ticks();
  ZK7NSRK::CXmlDoc doc;
  doc.is_utf8 = m_chunk->EightBitIsUTF8();
  m_currentpit->GenerateXML(doc);
  out = String(static_cast<const char*>(doc));
  timing_Add(TIMING_GEN_PARSE_INFO_XML, timing_Ticks() - start, m_textlen);
}

// The result points at a member of the piece and is overwritten by the next call of the same kind.
// It is empty when no tree can be had.
String* Piece::GetParseInfoXml(unsigned long flags, int width) {
  StoreParseInfoXML(flags, m_pixml);
  if (width != 16 && width != 32) return &m_pixml;
  bool error = false;
  m_wpixml = m_pixml.UTF8AsUTF(width, &error);
  return &m_wpixml;
}

bool Piece::WriteParseInfoXmlIntoHandle(int flags, int fd) {
  unsigned int version = m_chunk != nullptr ? m_chunk->GetEffectiveParseInfoVersion() : 0;
  // Going through unsigned int keeps a set top bit from being sign-extended where long is 64 bits:
  // 0x80000000 stays that value and can match a stored tree's flags.
  if (!GetOrCreatePIT(version, static_cast<unsigned long>(static_cast<unsigned int>(flags)))) return false;
  long long start = timing_Ticks();
  ZK7NSRK::CFileXmlDoc doc(fd);
  doc.is_utf8 = m_chunk->EightBitIsUTF8();
  doc.AddDeclaration(m_chunk->GetEncodingName());
  m_currentpit->GenerateXML(doc);
  // Closing decides the result, so false can mean a failed close as well as no tree.
  bool ok = doc.Close();
  timing_Add(TIMING_GEN_PARSE_INFO_XML, timing_Ticks() - start, m_textlen);
  return ok;
}

}  // namespace ZK7NS
