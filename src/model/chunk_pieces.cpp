// Chunk pieces: the single statements and stand-alone comments of a chunk,
// made from its parse tree and token list (several per batch in the
// languages whose batches hold several statements, at most one elsewhere).
#include "base/language_names.h"
#include "model/chunk.h"
#include "model/node.h"
#include "model/piece.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

// Cuts a parsed chunk into pieces the first time the pieces are asked for, and keeps them in the
// chunk's side record. Both getters run build_piece_list first, which parses if needed and then
// returns early when the list is already filled. The cutting walks the tree's statements and the
// token list side by side: the tree says where a statement starts, the tokens say how far its
// piece reaches.
bool is_comment_token(const Token* t) {
  return t != nullptr && t->m_id >= RPT_COMMENT_FIRST && t->m_id <= RPT_COMMENT_LAST;
}

bool is_trailing_comment(const Token* t) {
  return t != nullptr && t->m_id >= RPT_TRAILING_COMMENT_FIRST && t->m_id <= RPT_TRAILING_COMMENT_LAST;
}

}  // namespace

void Chunk::AddPiece(Piece* piece) { Side().m_pieces.AddTail(piece); }

Piece* Chunk::GetFirstPiece() {
  build_piece_list();
  return Side().m_pieces.GetFirst();
}

unsigned int Chunk::GetPieceCount() {
  build_piece_list();
  return Side().m_pieces.GetCount();
}

void Chunk::build_piece_list() {
  if (m_state.m_state != 1) {
    ParseChunk(true);
    // Pieces that are in the list after a parse are dropped, so that the list is built from the
    // current tree. Each is unlinked before it is deleted, as the loop reads the list head again.
    while (Piece* piece = Side().m_pieces.GetFirst()) {
      Side().m_pieces.Remove(piece);
      piece->Delete();
    }
  }
  if (!Side().m_pieces.IsEmpty()) return;

  // Without batches there is one piece at most: the first statement, stretched to the chunk's last
  // token, or a lone comment.
  if ((LanguageProperties(GetLanguage()) & LANGUAGE_PROPERTY_BATCHES) == 0) {
    if (m_root == nullptr) return;
    Node* first = m_root->GetFirstChildNode();
    if (first == nullptr) return;
    if (first->GetID() == RPN_STMTLIST) {
      Node* stmt = first->GetFirstChildNode();
      if (stmt != nullptr) AddPiece(new Piece(this, stmt, m_tokens.GetLast()));
    } else if (first->GetID() == RPN_CHUNKCOMMENT) {
      AddPiece(new Piece(this, first->GetFirstToken()));
    }
    return;
  }

  // Batch division. Leading comments first.
  Token* token = m_tokens.GetFirst();
  while (is_comment_token(token)) {
    AddPiece(new Piece(this, token));
    token = token->GetNext(0);
  }
  if (m_root == nullptr) return;
  Node* list = m_root->GetFirstChildNode();
  if (list == nullptr) return;
  Piece* last_made = nullptr;
  for (Node* child = list->GetFirstChildNode(); child != nullptr; child = child->GetNextSibling()) {
    Token* last = nullptr;
    if (child->GetID() == RPN_STMT || child->GetID() == RPN_DECLSET) {
      // Kept apart because child may move on to a semicolon's leaf below, while the piece must
      // still start at the statement.
      Node* stmt = child;
      last = child->GetLastToken();
      Token* next = last != nullptr ? last->GetNext(0) : nullptr;
      while (next != nullptr) {
        if (is_trailing_comment(next)) {
          last = next;
        } else if (next->m_id == RPT_SEMICOLON) {
          Node* leaf = next->GetNode();
          Node* parent = leaf != nullptr ? leaf->GetParent() : nullptr;
          // A semicolon among the dangling tokens is left out here; the last piece takes those
          // tokens in after the loop.
          if (parent != nullptr && parent->GetID() == RPN_DANGLINGTOKENS) break;
          last = next;
          // The semicolon's leaf is the next child: pass over it.
          if (child->GetNextSibling() != nullptr && child->GetNextSibling() == leaf) child = leaf;
        } else {
          break;
        }
        next = next->GetNext(0);
      }
      last_made = new Piece(this, stmt, last);
      AddPiece(last_made);
    } else if (child->GetID() == RPT_SEMICOLON) {
      last = child->GetFirstToken();
      last_made = new Piece(this, child, last);
      AddPiece(last_made);
    } else {
      continue;
    }
    Token* after = last != nullptr ? last->GetNext(0) : nullptr;
    while (is_comment_token(after)) {
      last_made = new Piece(this, after);
      AddPiece(last_made);
      after = after->GetNext(0);
    }
  }
  Node* dangling = list->GetNextSibling();
  // Leading comments do not set last_made, so with no piece from the loop the dangling tokens are
  // left alone.
  if (dangling != nullptr && last_made != nullptr) last_made->ExtendWithDanglingTokens(dangling);
}

}  // namespace ZK7NS
