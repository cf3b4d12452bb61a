// Network-names splitter: class, the layout test for the end of an entry, the
// lexer and the helpers of the grammar actions.
#include "dialects/oracle/oranames_separator_parser.h"

#include <mutex>

#include "dialects/oracle/oranames_keywords.h"
#include "dialects/oracle/oranames_scan.h"
#include "model/kind_names_enum.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

using oranames_scan::InSet;
using oranames_scan::WordChar;

// Leaves out line ends, which at_line_start has to meet and test for itself.
bool is_blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

}  // namespace

const char* const OranamesSeparatorParser::m_free_text_mode_description[2] = {"NONE", "TERMINATOR"};

ZK7_SPLITTER_DEFINITIONS(OranamesSeparatorParser, oranames_separator_keyword_rows)

OranamesSeparatorParser::OranamesSeparatorParser()
    : AnyOranamesParser(ZK7_GRAMMAR_TABLES, "Oranames SEPARATOR"),
      m_statement_start(true),
      m_step_pending(false) {
  ZK7_SPLITTER_SETUP(m_res_word_iter);
}

void OranamesSeparatorParser::Init() {
  InitCut();
  m_statement_start = true;
  // A step left over from the previous chunk would make yylex1 skip the first character of this
  // one.
  m_step_pending = false;
}

// The lexer begins the empty token at the end of the text itself.
int OranamesSeparatorParser::yylex() { return DeliverHeadToken(yylex1(), false); }

// ---------------------------------------------------------------------------
// Layout

bool OranamesSeparatorParser::HaveTerminator() const {
  // Looks ahead without moving the reader. In ")\nSALES = (" the S comes after a line break and
  // before any parenthesis, so the entry ends; in ")\n  )" the parenthesis comes first and the
  // entry goes on. Other text on the ')' line is passed over, because no break has been seen yet.
  ScanView v = View();
  bool line_broken = false;
  for (std::uint64_t i = v.CurIndex() + 1; i < v.size; ++i) {
    unsigned char c = v.At(i);
    if (c == 0) break;
    if (ScanIsLineEnd(c)) {
      line_broken = true;
    } else if (c == '#') {
      while (i + 1 < v.size && v.At(i + 1) != 0 && !ScanIsLineEnd(v.At(i + 1))) ++i;
      // Parentheses inside the comment have been stepped over, so they decide nothing.
      line_broken = true;
    } else if (c == '(' || c == ')') {
      return false;
    } else if (!ScanIsSpace(c) && line_broken) {
      return true;
    }
  }
  return true;
}

// Only blanks other than line breaks stand between the current character and
// the line break before it (or the start of the text).
bool OranamesSeparatorParser::at_line_start() const {
  ScanView v = View();
  std::uint64_t i = v.CurIndex();
  while (i > 0) {
    unsigned char c = v.At(i - 1);
    if (ScanIsLineEnd(c)) return true;
    if (!is_blank(c)) return false;
    --i;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Lexer

template <class Keep>
void OranamesSeparatorParser::read_while_next(Keep keep) {
  // Tests the next byte before moving, so the reader stops on the last accepted byte, as end_token
  // expects. The current byte is taken untested; a NUL or the end of the view also stops the run.
  for (;;) {
    std::uint64_t next = cur() + 1;
    unsigned char c = at(next);
    if (next >= View().size || c == 0 || !keep(c)) return;
    Getc();
  }
}

void OranamesSeparatorParser::end_token(std::uint32_t kind) {
  std::uint64_t start = View().IndexOf(m_value.text);
  std::uint64_t end = cur() + 1;
  m_value.len = end > start ? static_cast<std::uint32_t>(end - start) : 0;
  SetTokenKind(kind);
  m_step_pending = true;
}

int OranamesSeparatorParser::yylex1() {
  if (m_step_pending) {
    m_step_pending = false;
    if (!at_end()) Getc();
  }
  for (;;) {
    // In free-text mode a line end closes the directive, so it must reach free_text_token instead
    // of being skipped as white space.
    bool keep_breaks = m_free_text_mode == 1 && !m_statement_start;
    while (!at_end() && ScanIsSpace(static_cast<unsigned char>(CurrentChar())) &&
           !(keep_breaks && ScanIsLineEnd(static_cast<unsigned char>(CurrentChar()))))
      Getc();
    BeginToken();
    if (at_end()) {
      m_value.len = 0;
      SetTokenKind(0);
      return 0;
    }
    unsigned char c = static_cast<unsigned char>(CurrentChar());
    // Comes before the '#' test, so a '#' within free text is plain text and starts no comment.
    if (keep_breaks) return free_text_token();
    if (c == '#') {
      read_while_next([](unsigned char b) { return !ScanIsLineEnd(b); });
      // Only a comment that opens the chunk becomes a token.
      if (m_first_token) {
        end_token(RPT_HashCommentField);
        return Hash_Comment;
      }
      Getc();  // the comment is dropped
      continue;
    }
    if (m_statement_start) return entry_start_token();
    // A doubled apostrophe stays inside the literal: 'a''b' is one token of six bytes. An unclosed
    // literal runs to a NUL or the end of the input.
    if (c == '\'') {
      for (;;) {
        std::uint64_t next = cur() + 1;
        if (next >= View().size || at(next) == 0) break;
        Getc();
        if (CurrentChar() == '\'') {
          if (at(cur() + 1) != '\'') break;
          Getc();
        }
      }
      end_token(RPT_StringLiteral);
      return StringLiteral;
    }
    if (c == '(') {
      end_token(RPT_LeftParen);
      return '(';
    }
    if (c == ')') {
      if (HaveTerminator()) {
        // The terminator takes in the rest of its line up to a comment; HaveTerminator has already
        // ruled out a parenthesis there.
        read_while_next([](unsigned char b) { return b != '#' && !ScanIsLineEnd(b); });
        end_token(RPT_StatementTerminator);
        return TerminatorToken;
      }
      end_token(RPT_RightParen);
      return ')';
    }
    if (c == '=') {
      end_token(RPT_Equal);
      return Equal;
    }
    if (oranames_scan::WordStart(c)) return word_token();
    end_token(0);
    return OtherToken;
  }
}

int OranamesSeparatorParser::entry_start_token() {
  m_statement_start = false;
  if (AtKeywordToken(View().CurPtr(), "zk7pragma")) {
    // The keyword has nine characters, so eight steps put the reader on its last one.
    for (int i = 0; i < 8; ++i) Getc();
    end_token(RPT_ZK7PRAGMA);
    return ZK7PRAGMA;
  }
  if (!at_line_start()) {
    // Nothing is taken: the free text that follows starts here.
    m_value.len = 0;
    SetTokenKind(0);
    return UnknownToken;
  }
  // An entry without a name gets an empty one. No step is left pending, so the next call reads
  // this same '=' as Equal.
  if (CurrentChar() == '=') {
    m_value.len = 0;
    SetTokenKind(RPT_Identifier_);
    return NetServiceNameIdentifier;
  }
  read_while_next([](unsigned char b) { return !ScanIsSpace(b) && b != '='; });
  end_token(RPT_Identifier_);
  return NetServiceNameIdentifier;
}

int OranamesSeparatorParser::word_token() {
  // Within double quotes a word may also hold commas, parentheses, blanks and '='. It ends with
  // the closing quote, or before the first byte not allowed, such as a line end.
  bool quoted = CurrentChar() == '"';
  if (quoted) {
    for (;;) {
      std::uint64_t next = cur() + 1;
      unsigned char b = at(next);
      if (next >= View().size || b == 0 || !(WordChar(b) || InSet(b, ",() ="))) break;
      Getc();
      if (b == '"') break;
    }
  } else {
    read_while_next(WordChar);
  }
  end_token(RPT_Identifier_);
  char key[oranames_scan::kMaxKey + 1];
  // The key drops enclosing quotes and the blanks inside them, so "HO ST" is looked up as HOST. On
  // a miss the identifier kind set by end_token stands.
  const ResWord* w = LookupResWordInline(m_res_word_iter, key, oranames_scan::WordKey(m_value.text, m_value.len, key));
  if (w == nullptr) return Identifier;
  SetTokenKind(static_cast<std::uint32_t>(w->kind));
  return w->token;
}

int OranamesSeparatorParser::free_text_token() {
  unsigned char c = static_cast<unsigned char>(CurrentChar());
  if (c == ';' || ScanIsLineEnd(c)) {
    end_token(RPT_StatementTerminator);
    // Copied after end_token, which sets the length; the terminator covers one byte.
    m_pending_terminator.line = m_value.line;
    m_pending_terminator.byte_col = m_value.bytecol;
    m_pending_terminator.byte_offset = m_value.byteoffset;
    m_pending_terminator.byte_size = m_value.len;
    // Back in mode 0, yylex1 skips line ends as white space again.
    m_free_text_mode = 0;
    return TerminatorToken;
  }
  read_while_next([](unsigned char b) { return b != ';' && !ScanIsLineEnd(b); });
  end_token(RPT_FreeText_);
  return FreeTextToken;
}

}  // namespace ZK7NS
