// The parse info of pieces: the chunk's current tree divided among its
// pieces, each piece getting its own tree with a PIECE element that takes
// the elements lying within the piece.
#include <cstdio>

#include "model/chunk.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/piece.h"
#include "model/token.h"
#include "parseinfo/pit.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

namespace {

// The offset by which an element of the chunk element is given to a piece.
unsigned long start_offset(const PiElem* e) {
  switch (e->GetID()) {
    case PIE_TOKEN:
      if (e->GetNode() != nullptr && e->GetNode()->m_last != nullptr) return e->GetNode()->m_last->CharOffset();
      return static_cast<unsigned long>(e->GetAttributeIntegerValueByID(PIA_offset));
    case PIE_COMMENT:
      return static_cast<unsigned long>(e->GetAttributeIntegerValueByID(PIA_offset));
    case PIE_ANALYSIS_INFO:
      return 0;
    default:
      return e->GetNode() != nullptr && e->GetNode()->m_last != nullptr ? e->GetNode()->m_last->CharOffset() : 0;
  }
}

}  // namespace

void Chunk::ReparentToPieces() {
  Pit* tree = Side().m_current_pit;
  if (tree == nullptr || tree->GetRoot() == nullptr) return;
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
    unsigned long limit = last_piece ? GetSourceCharOffset() + GetCharSize() : piece->GetEndSourceCharOffset();
    PiElem* target = pit->GetCurrent();
    for (PiElem* e = chunk_elem->GetFirstChildElement(); e != nullptr;) {
      PiElem* next = e->GetNextSiblingElement();
      if (e->GetID() == PIE_MESSAGES) {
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

}  // namespace ZK7NS
