// TEMPORARY comparison of formatter output with its chunk (see the header).
#include "formatter/sql_compare_standin.h"

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

bool is_comment(unsigned int id) { return id >= RPT_ANY_COMMENT_FIRST && id <= RPT_ANY_COMMENT_LAST; }
bool is_keyword(unsigned int id) { return id >= 20001 && id <= 39999; }

// Next token that carries text.
const Token* next_real(const Token* t) {
  while (t != nullptr && (t->m_text == nullptr || t->m_textlen == 0)) t = t->GetNext(0);
  // Null means the list ran out. Tokens without text are stepped over on both sides, so they never
  // count as a difference.
  return t;
}

bool same_token(const Token* a, const Token* b) {
  String ta(a->m_text, a->m_textlen), tb(b->m_text, b->m_textlen);
  if (is_comment(a->m_id) || is_comment(b->m_id)) {
    // A comment may move between leading and trailing; its text stays.
    if (!is_comment(a->m_id) || !is_comment(b->m_id)) return false;
    // Trailing blanks do not count, so "-- note" with a carriage return after it equals "-- note".
    // The two comment ids may differ, but the remaining text must match.
    ta.RTrim("\r\n\t ");
    tb.RTrim("\r\n\t ");
    return ta == tb;
  }
  if (a->m_id != b->m_id) return false;
  // The ids are equal here, so testing one side is enough: select equals SELECT, while a token
  // outside the keyword range must match exactly.
  return is_keyword(a->m_id) ? ta.IsCIEqual(tb) : ta == tb;
}

void note(const Token* t, bool* has, int* line, int* column, int* id, String* text) {
  if (t == nullptr) return;
  *has = true;
  *line = static_cast<int>(t->m_line);
  *column = static_cast<int>(t->m_charcol);
  *id = static_cast<int>(t->m_id);
  *text = String(t->m_text, t->m_textlen);
}

}  // namespace

bool CompareWithSQLAndTerminator_standin(Chunk* chunk, const String& text, SqlCompareDifference* diff) {
  if (chunk->m_tokens.IsEmpty() && chunk->m_text.length != 0 && chunk->m_state.m_state == 0) chunk->ParseChunk(false);
  Shell shell(chunk);
  ChunkList* list = shell.SeparateChunks(0, text.data(), text.length());
  if (list == nullptr) return false;
  bool equal = false;
  Chunk* other = list->GetFirstChunk();
  if (other != nullptr && list->GetNextChunk(other) == nullptr && other->m_terminator == chunk->m_terminator) {
    other->ParseChunk(false);
    const Token* a = next_real(chunk->m_tokens.GetFirst());
    const Token* b = next_real(other->m_tokens.GetFirst());
    while (a != nullptr && b != nullptr && same_token(a, b)) {
      a = next_real(a->GetNext(0));
      b = next_real(b->GetNext(0));
    }
    // Both sides must run out together. With tokens x y z against x y, the loop stops with a at z
    // and b null, so only the source half of diff is filled.
    equal = a == nullptr && b == nullptr;
    if (!equal) {
      note(a, &diff->has_source, &diff->source_line, &diff->source_column, &diff->source_id, &diff->source_text);
      note(b, &diff->has_other, &diff->other_line, &diff->other_column, &diff->other_id, &diff->other_text);
    }
  } else if (other == nullptr && chunk->m_tokens.IsEmpty() && chunk->m_terminator.IsEmpty()) {
    // An output that cuts into no chunk matches only a chunk that has neither tokens nor a
    // terminator.
    equal = true;
  }
  list->Delete();
  // When the cut fails or gives another number of chunks or another terminator, the result is
  // false and diff stays as the caller passed it.
  return equal;
}

}  // namespace ZK7NS
