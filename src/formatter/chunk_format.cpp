// Chunk formatting hooks: whether a statement is formattable, the format and
// wrap runs around the formatter engine with their status text and message,
// blanks between tokens turned into tabs, the offset maps between input and
// formatted text, and the character positions of tokens.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/categories.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

const char* status_name(int code) {
  switch (code) {
    case 200: return "fully_formatted";
    case 201: return "formatted_with_bulkcopy";
    case 300: return "cannot_be_deep_parsed";
    case 301: return "no_AST_created";
    case 350: return "rule_errors";
    case 351: return "matcher_timeout";
    case 352: return "matcher_memory_overflow";
    case 353: return "no_match";
    case 354: return "formatter_timeout";
    case 355: return "formatter_memory_overflow";
    case 356: return "content_differences";
    default: return "unknown_formatter_status";
  }
}

// Number of UTF-8 characters in a stretch (bytes when not UTF-8).
unsigned long char_count(const char* p, unsigned long n, bool utf8, bool* error) {
  *error = false;
  if (!utf8 || p == nullptr) return n;
  return String::UTF8CharSize(p, n, error);
}

// Keeps the blank-line carry record as it stands before a chunk's output is
// made, so that a verification that undoes the output spaces the unformatted
// text from the same state, whichever step made the output.
void save_carry_record(ChunkList* list) {
  if (list == nullptr) return;
  list->m_fmt_blank_saved_flag = list->m_fmt_blank_flag;
  for (int i = 0; i < 4; ++i) list->m_fmt_blank_saved[i] = list->m_fmt_blank_numbers[i];
}

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// White space other than blanks and line ends, which lexers pass over between
// tokens.
bool is_white(char c) { return c == '\t' || c == '\f' || c == '\v'; }

// The length of the token text `t` as written at the start of s[0, n): the
// same bytes, but a letter may be written in the other case (the layout sets
// the case of words) and a line end as any line end (the output's are the
// formatter's newline text); 0 when the text is not there.
unsigned long written_length(const char* s, unsigned long n, const char* t, unsigned long tn) {
  unsigned long i = 0, k = 0;
  while (k < tn) {
    if (i >= n) return 0;
    const char a = s[i], b = t[k];
    if (is_line_end(a) && is_line_end(b)) {
      i += a == '\r' && i + 1 < n && s[i + 1] == '\n' ? 2 : 1;
      k += b == '\r' && k + 1 < tn && t[k + 1] == '\n' ? 2 : 1;
      continue;
    }
    const char la = a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a;
    const char lb = b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b;
    if (la != lb) return 0;
    ++i;
    ++k;
  }
  return i;
}

}  // namespace

bool Chunk::IsFormattableStatement() const {
  if (GetLanguage() == 10) return true;
  if (!CanBeParsed()) return false;
  return m_type < 2 || m_type > 5;
}

// A format run reads and renews the formatter's shared state (its caches,
// compiled templates, constants and status) under the formatter lock,
// whether the API's format call (which holds it already) or another caller
// runs it.
void Chunk::Format(Formatter* formatter) {
  FormatterLockHolder hold;
  Side().m_current_formatter = formatter;
  if (m_formatted_before)
    DeleteHeap();
  else
    m_formatted_before = true;
  remove_messages(Side().m_formatting_messages);
  Side().m_input2formatted.Reset();
  Side().m_formatted2input.Reset();
  save_carry_record(m_chunklist);
  if (!IsFormattableStatement()) {
    if (formatter != nullptr) formatter->m_status = "not_formattable;";
    String text(m_text.text, m_text.length);
    Texts().m_formatted_text = Unformatted(text, m_terminator.Str());
    return;
  }
  int code = format_by_zkf();
  if (formatter != nullptr) formatter->m_status = status_name(code);
  const bool by_wrapper = code != 200 && code != 201 && m_type != CHUNKTYPE_SQLPLUS;
  if (by_wrapper) {
    bool wrapped = changed_by_wrapping(true);
    Message* message = new Message();
    message->m_text = Message::Lookup(wrapped ? MSGTXT_NOT_FORMATTED_WRAPPED : MSGTXT_NOT_FORMATTED);
    message->m_onelinetext = WithLineFeedsAsBlanks(message->m_text);
    message->m_severity = Message::SEV_INFO;
    message->m_type = Message::TYPE_FORMATTER;
    message->m_source = "formatter";
    Side().m_formatting_messages.AddTail(message);
    if (wrapped && formatter != nullptr) formatter->m_status += ", wrapped";
  }
  if (formatter == nullptr) return;
  TplConstants* constants = formatter->GetTplConstants();
  if (constants->IsV4Defined("V5") && constants->GetV4Value("V45_insert_tabs") == "1") {
    long w = constants->GetV4Value("V45_output_tabs").AsInt();
    if (w < 1) w = 1;
    // The fallback wrapper indents a chunk that starts inside its source
    // line by the chunk's character column there, in which a tab before
    // the chunk is one column: a tab written for those blanks would move
    // the chunk left at every pass.
    Texts().m_formatted_text = BlanksToTabs(Texts().m_formatted_text, static_cast<unsigned long>(w), by_wrapper);
  }
}

// The output, whether the layout's, the wrapper's or the unformatted
// writer's, is the chunk's tokens in order with white space between them and
// the terminator after the last. Each token's text is copied as it is,
// wherever it stands, so literals, quoted names and comments (tokens of the
// language's own lexer, with its quotes and escapes) and the terminator with
// the data a COPY's terminator holds are never touched; only the blanks
// between tokens change. Should the output not hold a token where it stands
// next, the rest of the output is kept as it is; a chunk without tokens (a
// SQL*Plus command) keeps its text after the line ends before it.
String Chunk::BlanksToTabs(const String& text, unsigned long w, bool keep_leading_blanks) const {
  if (w == 0) w = 1;
  String out;
  out.ReserveMemory(text.length());
  const char* s = text.data();
  const unsigned long n = text.length();
  const Token* t = m_tokens.GetFirst();
  auto skip_empty = [&t]() {
    // A token without text (one that autocompletion added) is not written.
    while (t != nullptr && (t->m_text == nullptr || t->m_textlen == 0)) t = t->GetNext(0);
  };
  skip_empty();
  unsigned long c = 0;  // bytes written since the last line break between tokens
  unsigned long p = 0;  // blanks pending
  unsigned long i = 0;
  // With `keep_leading_blanks` the blanks before the first token stay
  // blanks (see Format).
  bool before_first = keep_leading_blanks;
  while (i < n) {
    const char ch = s[i];
    if (is_line_end(ch)) {
      p = 0;
      out.add_char(ch);
      c = 0;
      ++i;
    } else if (ch == ' ' && before_first) {
      out.add_char(' ');
      ++c;
      ++i;
    } else if (ch == ' ') {
      ++p;
      if (c % w == w - 1) {
        out.add_char(p > 1 ? '\t' : ' ');
        p = 0;
      }
      ++c;
      ++i;
    } else if (is_white(ch)) {
      out.AddFill(' ', p);
      p = 0;
      out.add_char(ch);
      ++c;
      ++i;
    } else {
      // A token's text (its line breaks, as its other bytes, move the
      // column on), or the terminator after the last token.
      unsigned long len = t != nullptr ? written_length(s + i, n - i, t->m_text, t->m_textlen) : 0;
      if (len == 0) {
        len = n - i;
        t = nullptr;
      } else {
        t = t->GetNext(0);
        skip_empty();
      }
      out.AddFill(' ', p);
      p = 0;
      out.add_string(s + i, len);
      c += len;
      i += len;
      before_first = false;
    }
  }
  return out;
}

void Chunk::Wrap(Formatter* formatter) {
  FormatterLockHolder hold;
  Side().m_current_formatter = formatter;
  remove_messages(Side().m_formatting_messages);
  save_carry_record(m_chunklist);
  // A SQL*Plus command ends at its line end: a line break put into it would
  // end it there and leave its rest to be cut as a statement of its own. It
  // is written as the unformatted writer writes it, as the format run does.
  if (IsFormattableStatement() && m_type != CHUNKTYPE_SQLPLUS) {
    Texts().m_formatted_text = String(m_text.text, m_text.length);
    if (changed_by_wrapping() && formatter != nullptr) formatter->m_status += ", wrapped";
  } else {
    // As the format step writes a statement it cannot format: after the
    // line ends carried from the chunk before, with its terminator (which a
    // cut of the output must find again), and noted in the carry record for
    // the chunk after.
    Texts().m_formatted_text = Unformatted(String(m_text.text, m_text.length), m_terminator.Str());
  }
}

String& Chunk::ApiFormat(Formatter* formatter, int width) {
  Formatter* f = formatter != nullptr ? formatter : BuiltinFormatter();
  {
    // The status, the run and the check that may undo it read the
    // formatter's state: one hold of the lock for all three.
    FormatterLockHolder hold;
    if (f != nullptr) f->m_status = "";
    Format(f);
    // The check compares with the tokens the run left; a chunk the run never
    // parsed (one that is not formattable) is parsed for it instead of
    // passing for parsed without tokens.
    int saved = m_state.m_state;
    if (saved != 0 || !m_tokens.IsEmpty()) m_state.m_state = 1;
    VerifyFormattedTextAndUndoWhenBad();
    m_state.m_state = saved;
  }
  AddFormattingMessagesToAllChain();
  if (width == 16 || width == 32) {
    bool error = false;
    Texts().m_converted_formatted_text = Texts().m_formatted_text.UTF8AsUTF(width, &error);
    process_UTF_error(error);
    return Texts().m_converted_formatted_text;
  }
  return Texts().m_formatted_text;
}

String& Chunk::ApiWrap(Formatter* formatter, int width) {
  Formatter* f = formatter != nullptr ? formatter : BuiltinFormatter();
  {
    FormatterLockHolder hold;
    if (f != nullptr) f->m_status = "";
    Wrap(f);
    VerifyFormattedTextAndUndoWhenBad();
  }
  AddFormattingMessagesToAllChain();
  if (width == 16 || width == 32) {
    bool error = false;
    Texts().m_converted_formatted_text = Texts().m_formatted_text.UTF8AsUTF(width, &error);
    process_UTF_error(error);
    return Texts().m_converted_formatted_text;
  }
  return Texts().m_formatted_text;
}

// ---- tree transformation for the formatter

namespace {

unsigned int operator_group(const Node* node) {
  if (node->GetID() != RPN_EXPR || node->GetCat() == nullptr) return 0;
  return ExprCat::OperatorGroup(node->GetCat()->GetName());
}

void detach(Node* node) {
  Node* parent = node->GetParent();
  if (parent != nullptr) parent->m_children.Remove(node);
  node->m_parent = nullptr;
}

// Moves the operands of `node` (expressions of `group` dissolved) to the
// end of `target`'s children, in their order. An explicit stack: a long
// chain of one operator nests as deep as it is long.
void flatten_into(Node* target, Node* node, unsigned int group) {
  std::vector<Node*> pending(1, node);
  std::vector<Node*> children;
  while (!pending.empty()) {
    Node* next = pending.back();
    pending.pop_back();
    if (operator_group(next) != group) {
      target->AdoptNode(next);
      continue;
    }
    children.clear();
    while (Node* child = next->GetFirstChildNode()) {
      detach(child);
      children.push_back(child);
    }
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
}

}  // namespace

void Chunk::transform_expr_tree_for(Node* node, unsigned int group) {
  if (node == nullptr) return;
  NodeChildList former;
  while (Node* child = node->GetFirstChildNode()) {
    detach(child);
    former.AddTail(child);
  }
  while (Node* child = former.GetFirst()) {
    former.Remove(child);
    flatten_into(node, child, group);
  }
}

void Chunk::TransformASTForFormatter() {
  if (m_root == nullptr) return;
  bool changed = false;
  for (Node* node = m_root; node != nullptr; node = node->GetNextNode()) {
    unsigned int group = operator_group(node);
    if (group == 0) continue;
    transform_expr_tree_for(node, group);
    changed = true;
  }
  if (changed) m_state.Invalidate();
}

// ---- offset maps

unsigned long Chunk::GetSourceOffsetInput2Formatted(unsigned long a) {
  Token* token = (Side().m_input2formatted.m_token != nullptr && a >= Side().m_input2formatted.m_offset)
                     ? Side().m_input2formatted.m_token
                     : m_tokens.GetFirst();
  while (token != nullptr) {
    unsigned long b = token->CharOffset();
    unsigned long s = token->CharSize();
    if (a < b) {
      Side().m_input2formatted.m_offset = a;
      Side().m_input2formatted.m_token = token;
      return token->FCharOffset();
    }
    if (a < b + s) {
      if (token->FLine() == 0) return ~0ul;
      Side().m_input2formatted.m_offset = a;
      Side().m_input2formatted.m_token = token;
      if (token->m_id == RPT_LEADING_BLOCK_COMMENT || token->m_id == RPT_TRAILING_BLOCK_COMMENT)
        return token->FCharOffset();
      return token->FCharOffset() + (a - b);
    }
    do {
      token = token->GetNext(0);
    } while (token != nullptr && token->m_textlen == 0);
  }
  return ~0ul;
}

unsigned long Chunk::GetSourceOffsetFormatted2Input(unsigned long a) {
  Token* token = (Side().m_formatted2input.m_token != nullptr && a >= Side().m_formatted2input.m_offset)
                     ? Side().m_formatted2input.m_token
                     : m_tokens.GetFirst();
  while (token != nullptr) {
    unsigned long b = token->FCharOffset();
    unsigned long s = token->FCharSize();
    if (a < b) {
      Side().m_formatted2input.m_offset = a;
      Side().m_formatted2input.m_token = token;
      return token->CharOffset();
    }
    if (a < b + s) {
      if (token->FLine() == 0) return ~0ul;
      Side().m_formatted2input.m_offset = a;
      Side().m_formatted2input.m_token = token;
      if ((token->m_id == RPT_LEADING_BLOCK_COMMENT || token->m_id == RPT_TRAILING_BLOCK_COMMENT) &&
          token->CharSize() != token->FCharSize())
        return token->CharOffset();
      return token->CharOffset() + (a - b);
    }
    do {
      token = token->GetNext(0);
    } while (token != nullptr && token->m_textlen == 0);
  }
  return ~0ul;
}

void Chunk::ComputeCharColSizeOffset(const Token* token, unsigned long byteoffset, unsigned long* charcol,
                                     unsigned long* charsize, unsigned long* charoffset) {
  if (token == nullptr) return;
  bool utf8 = EightBitIsUTF8();
  const Token* prev = token->GetPrev(0);
  unsigned long byte_base = 1, char_base = 1, bytes_since = 0, chars_since = 0;
  if (prev != nullptr && prev->m_line == token->m_line) {
    byte_base = prev->m_bytecol;
    char_base = prev->CharCol();
    bytes_since = prev->m_textlen;
    chars_since = prev->CharSize();
  } else if (prev != nullptr) {
    // Line breaks inside prev's text: the rest after the one that reaches
    // the token's line lies on the token's line.
    unsigned int line = prev->m_line;
    const char* t = prev->m_text;
    unsigned long n = prev->m_textlen;
    for (unsigned long i = 0; t != nullptr && i < n; ++i) {
      if (t[i] != '\n' && t[i] != '\r') continue;
      if (t[i] == '\r' && i + 1 < n && t[i + 1] == '\n') ++i;
      ++line;
      if (line == token->m_line) {
        bytes_since = n - i - 1;
        bool error = false;
        chars_since = char_count(t + i + 1, bytes_since, utf8, &error);
        process_UTF_error(error);
        break;
      }
    }
  }
  *charcol = char_base + chars_since + (token->m_bytecol - byte_base - bytes_since);
  if (prev != nullptr)
    *charoffset = prev->CharOffset() + prev->CharSize() + (byteoffset - prev->ByteOffset() - prev->m_textlen);
  else
    *charoffset = byteoffset + GetSourceCharOffset();
  if (utf8) {
    if (*charsize == 0) {
      if (token->m_text != nullptr) {
        bool error = false;
        *charsize = char_count(token->m_text, token->m_textlen, true, &error);
        process_UTF_error(error);
      } else {
        *charsize = 1;
      }
    }
  } else {
    *charsize = token->m_textlen;
  }
}

void ChunkList::load_builtin_formatter_options() {
  if (Formatter* builtin = BuiltinFormatter()) builtin->LoadOptionsIfFilenameSet();
}

}  // namespace ZK7NS
