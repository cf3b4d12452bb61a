// SQL comparison and search for hosts and the formatter: a chunk or piece
// against a SQL text, another chunk or another piece; the pieces of a chunk
// that equal a pattern statement; statements anywhere in the parse tree that
// equal a pattern (snippets). A pattern text is cut and parsed with the
// settings of the chunk it is compared with.
#include <cstring>

#include "analysis/sql_compare.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/node.h"
#include "model/piece.h"
#include "model/shell.h"
#include "model/snippet.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

// Pattern texts are cut into a temporary chunk list, and the token comparison then decides on
// equality with a chunk, a piece or a statement node. Plain comparisons delete that list before
// they return. Searches keep it in the chunk's Side() data for as long as the pattern in use
// points into it, and the pattern and options stored by a first search are what the matching
// "next" call goes on with. A "next" call therefore makes sense only after a successful first
// search.
constexpr unsigned int kStmt = 40277;     // RPN_Stmt
constexpr unsigned int kDeclSet = 40109;  // RPN_DeclSet

// Cuts a pattern text with the chunk's settings; the caller deletes the list.
ChunkList* cut_pattern(Chunk* chunk, const char* text) {
  Shell* shell = new Shell(chunk);
  // A null text is treated as an empty one, so strlen always gets a valid string.
  const char* t = text != nullptr ? text : "";
  ChunkList* list = new ChunkList(shell, 0, t, static_cast<unsigned long>(strlen(t)));
  delete shell;
  return list;
}

bool is_snippet_statement(const Node* n) { return n->GetID() == kStmt || n->GetID() == kDeclSet; }

}  // namespace

bool Chunk::CompareWithSQL(Chunk* other, unsigned int options, const Token*& diff1, const Token*& diff2, int& kind1,
                           int& kind2) {
  diff1 = diff2 = nullptr;
  kind1 = kind2 = 0;
  // Both chunks are parsed before their token counts are read, as the counts choose the branch
  // below.
  ParseChunk(true);
  if (other != nullptr) other->ParseChunk(true);
  bool ignore = (options & SQLCMP_IGNORE_COMMENTS) != 0;
  if (other == nullptr || other->GetTokenCount() == 0) {
    if (GetTokenCount() == 0) return true;
    // An empty or null counterpart equals a chunk of nothing but comments only when comments are
    // ignored. No diff token is set on this path.
    return HasOnlyCommentTokens() && ignore;
  }
  if (GetTokenCount() == 0) return other->HasOnlyCommentTokens() && ignore;
  return sql_compare_chunks(this, other, options, diff1, diff2, kind1, kind2);
}

namespace {

bool compare_with_text(Chunk* self, const char* text, bool terminator, unsigned int options, const Token*& diff1,
                       const Token*& diff2, int& kind1, int& kind2) {
  diff1 = diff2 = nullptr;
  kind1 = kind2 = 0;
  ChunkList* list = cut_pattern(self, text);
  Chunk* first = list->GetFirstChunk();
  bool result;
  // A text that cuts into more than one chunk can never equal a single chunk, so it fails at once
  // without diff tokens.
  if (first != nullptr && first->GetNextChunk() != nullptr) {
    result = false;
  } else if (terminator && first != nullptr && first->m_terminator != self->m_terminator) {
    result = false;
  } else {
    // A text that yields no chunk passes null here and is compared as empty SQL, without a
    // terminator check. diff1 belongs to self and outlives the list; diff2 does not, so it has to
    // be copied before the list is deleted.
    result = self->CompareWithSQL(first, options, diff1, diff2, kind1, kind2);
    // The text's chunk goes with the list: keep a copy of its token.
    if (diff2 != nullptr) diff2 = new (self) Token(self, *diff2);
  }
  list->Delete();
  return result;
}

}  // namespace

bool Chunk::CompareWithSQL(const char* text, unsigned int options, const Token*& diff1, const Token*& diff2,
                           int& kind1, int& kind2) {
  return compare_with_text(this, text, false, options, diff1, diff2, kind1, kind2);
}

bool Chunk::CompareWithSQLAndTerminator(const char* text, unsigned int options, const Token*& diff1,
                                        const Token*& diff2, int& kind1, int& kind2) {
  return compare_with_text(this, text, true, options, diff1, diff2, kind1, kind2);
}

Piece* Chunk::FindFirstSQL(Piece* pattern, unsigned int options) {
  // Cleared first, so that an early return leaves FindNextSQL without a pattern and it finds
  // nothing.
  Side().m_search_pattern = nullptr;
  if (pattern == nullptr) return nullptr;
  ParseChunk(true);
  if (GetTokenCount() == 0) return nullptr;
  for (Piece* p = GetFirstPiece(); p != nullptr; p = p->GetNextPiece()) {
    // Only the pointer is stored: the pattern piece has to stay alive for as long as FindNextSQL
    // may be called.
    Side().m_search_pattern = pattern;
    if (sql_compare_pieces(p, pattern, options)) {
      Side().m_search_options = options;
      return p;
    }
  }
  return nullptr;
}

Piece* Chunk::FindFirstSQL(Chunk* pattern, unsigned int options) {
  Side().m_search_pattern = nullptr;
  // The pattern must be exactly one piece, since the search compares piece with piece.
  if (pattern == nullptr || pattern->GetPieceCount() != 1) return nullptr;
  return FindFirstSQL(pattern->GetFirstPiece(), options);
}

Piece* Chunk::FindFirstSQL(const char* text, unsigned int options) {
  Side().m_search_pattern = nullptr;
  // The previous list goes only now, after the pattern that may point into it was cleared. The new
  // list stays in Side() because the pattern piece that FindNextSQL uses lives in it.
  if (Side().m_sql_search_list != nullptr) Side().m_sql_search_list->Delete();
  Side().m_sql_search_list = cut_pattern(this, text);
  Chunk* first = Side().m_sql_search_list->GetFirstChunk();
  if (first == nullptr || first->GetNextChunk() != nullptr) return nullptr;
  return FindFirstSQL(first, options);
}

Snippet* Chunk::MakeSnippetFor(Node* matched, Node* pattern) {
  unsigned long length = 0;
  const char* text = matched->GetChunkTextRef(&length);
  Location at = matched->GetCharLoc();
  // Text, position and size come from the matched node. The pattern node is stored as well, so
  // that FindNextSnippet can continue from the snippet alone.
  Snippet* s = new Snippet(this, at.line, at.column, matched->GetCharSize(), TextRef(length, text), matched, pattern);
  AddSnippet(s);
  return s;
}

Snippet* Chunk::FindFirstSnippet(const char* text, unsigned int options) {
  Side().m_search_pattern = nullptr;
  ParseChunk(true);
  if (GetTokenCount() == 0 || m_root == nullptr) return nullptr;
  // Snippets of an earlier search refer to pattern nodes inside this list, so list and snippets
  // are dropped together. The early return above leaves both untouched.
  if (Side().m_snippet_search_list != nullptr) Side().m_snippet_search_list->Delete();
  Side().m_snippet_search_list = nullptr;
  clear_all_snippets();
  Side().m_search_options = options;
  ChunkList* list = cut_pattern(this, text);
  Chunk* pc = list->GetFirstChunk();
  Snippet* found = nullptr;
  if (pc != nullptr && pc->GetNextChunk() == nullptr) {
    pc->ParseChunk(true);
    Node* s = pc->GetTokenCount() > 0 ? m_root->GetFirstChildNode() : nullptr;
    Node* p = pc->m_root != nullptr ? pc->m_root->GetFirstChildNode() : nullptr;
    // The pattern is the first grandchild of the pattern chunk's root, so only the first statement
    // of the text is searched for.
    Node* pattern = p != nullptr ? p->GetFirstChildNode() : nullptr;
    if (s != nullptr && pattern != nullptr) {
      for (Node* n = s->GetFirstChildNode(); n != nullptr; n = n->GetNextNode()) {
        if (is_snippet_statement(n) && sql_compare_snippet_nodes(n, pattern, options)) {
          found = MakeSnippetFor(n, pattern);
          break;
        }
      }
    }
  }
  // The list survives only with a match, because the new snippet's pattern node is part of it.
  if (found != nullptr)
    Side().m_snippet_search_list = list;
  else
    list->Delete();
  return found;
}

bool Piece::CompareWithSQL(Piece* other, unsigned int options) {
  return other != nullptr && Chunk::sql_compare_pieces(this, other, options);
}

bool Piece::CompareWithSQL(const char* text, unsigned int options) {
  if (m_chunk == nullptr) return false;
  ChunkList* list = cut_pattern(m_chunk, text);
  Chunk* first = list->GetFirstChunk();
  bool result = false;
  // The text has to give one chunk with one piece; otherwise the result stays false. It is a plain
  // bool, so the list can go right after the comparison.
  if (first != nullptr && first->GetNextChunk() == nullptr) {
    first->ParseChunk(true);
    if (first->GetTokenCount() > 0 && first->GetPieceCount() == 1)
      result = Chunk::sql_compare_pieces(this, first->GetFirstPiece(), options);
  }
  list->Delete();
  return result;
}

Piece* Piece::FindNextSQL() {
  if (m_chunk == nullptr || m_chunk->Side().m_search_pattern == nullptr) return nullptr;
  // Starts behind this piece, which is not tested again, so calling it on each result in turn
  // walks through the matches.
  for (Piece* p = GetNextPiece(); p != nullptr; p = p->GetNextPiece())
    if (Chunk::sql_compare_pieces(p, m_chunk->Side().m_search_pattern, m_chunk->Side().m_search_options)) return p;
  return nullptr;
}

Snippet* Snippet::FindNextSnippet() {
  if (m_matched == nullptr || m_chunk == nullptr || m_pattern == nullptr) return nullptr;
  // Goes on from the matched node with the options of the latest search. The pattern must still be
  // alive, and the next FindFirstSnippet that gets as far as searching deletes it.
  for (Node* n = m_matched->GetNextNode(); n != nullptr; n = n->GetNextNode())
    if (is_snippet_statement(n) && Chunk::sql_compare_snippet_nodes(n, m_pattern, m_chunk->Side().m_search_options))
      return m_chunk->MakeSnippetFor(n, m_pattern);
  return nullptr;
}

}  // namespace ZK7NS
