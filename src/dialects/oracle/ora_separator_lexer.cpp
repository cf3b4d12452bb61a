// Lexer of the Oracle statement splitter: statement heads token by token,
// the rest of a statement as one free text ended by its mode's rule, and
// the hand-over of its tokens to the engine (yylex, here so that the lexer
// is inlined into it).
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "dialects/oracle/ora_separator_keywords.h"
#include "dialects/oracle/ora_separator_parser.h"
#include "dialects/oracle/ora_separator_tokens.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

namespace {
using namespace ora_bytes;
bool is_ws(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_eol(int c) { return c == '\n' || c == '\r'; }
// is_ws as a byte table.
struct SpaceBytes {
  bool on[256];
  constexpr SpaceBytes() : on() {
    for (int c = 0; c < 256; ++c) on[c] = c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }
};
constexpr SpaceBytes kSpaceBytes;
bool is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
const unsigned int kMaxWord = 1000;
// strchr(set, c) for a byte other than NUL and the SQL*Plus word sets
// "$_#&" and, for substitution words, "$_#&.".
bool in_sqlplus_set(int c, bool substitution) {
  return c == '$' || c == '_' || c == '#' || c == '&' || (c == '.' && substitution);
}
// Internal answer of one mode-NONE step: read the next token afresh.
const int kReadAgain = -1;
using P = OraSeparatorParser;

// Inside a PL/SQL block (its nesting stack not empty) the grammar takes every
// token that is none of the block rules' own terminals alike: Identifier, and
// any other through catch_all_token, each one block item, declaration item or
// word after END, all of them repeated items without actions. A run of such
// tokens hands over as one Identifier, with the first one's value: the
// grammar ends in the same state, and the engine takes one step instead of a
// step and an error round per token. The lexer still reads each of them (its
// state follows every token); the token after the run waits for the next call.
constexpr bool block_filler_of(int t) {
  if (t <= 0) return false;
  if (t < 256) return t != ';';
  switch (t) {
    case P::Identifier:
    case P::StringLiteral:
      return true;
    // The terminals of the block, declaration and unit body rules, the
    // words the lexer retypes for them and those of the statement heads and
    // directives.
    case P::LANGUAGE_after_is_and_followed_by_java_or_c:
    case P::EXTERNAL_after_is_and_followed_by_name_or_semicolon:
    case P::AtAtSign:
    case P::IntegerLiteral:
    case P::Label:
    case P::FreeTextToken:
    case P::TerminatorToken:
    case P::PRE_BlockComment:
    case P::PRE_DashComment:
    case P::PLOMBA:
    case P::DLR_IF:
    case P::DLR_ELSE:
    case P::DLR_ELSIF:
    case P::DLR_ERROR:
    case P::AS:
    case P::IS:
    case P::BEGIN:
    case P::BEGIN2:
    case P::DECLARE:
    case P::DECLARE2:
    case P::END:
    case P::END2:
    case P::IF:
    case P::IF2:
    case P::ENDIF:
    case P::ENDIF2:
    case P::CASE:
    case P::CASE2:
    case P::ENDCASE:
    case P::ENDCASE2:
    case P::LOOP:
    case P::LOOP2:
    case P::ENDLOOP:
    case P::ENDLOOP2:
    case P::FOR:
    case P::FOR2:
    case P::WHILE:
    case P::WHILE2:
    case P::PROCEDURE:
    case P::FUNCTION:
    case P::RESULT:
    case P::WRAPPED:
    case P::INSERT:
    case P::DELETE_:
    case P::UPDATE:
    case P::LIST:
    case P::OtherToken:
    case P::HostIdentifier:
    case P::UnknownToken:
      return false;
    default:
      return true;
  }
}

// Besides those, the tokens no rule inside a block names at all (IF,
// LOOP, END, WHILE and the END words the lexer did not retype), and those
// only a statement's start or a trigger's head names (the DML words after
// a trigger's FOR, LIST, a number, '@@'), or only the words before a unit's
// body (WRAPPED): inside a block the grammar takes each of them through
// catch_all_token too. The lexer still reads them as keywords of their own
// (block_filler_of decides that).
constexpr bool block_run_filler_of(int t) {
  if (block_filler_of(t)) return true;
  switch (t) {
    case P::IF:
    case P::LOOP:
    case P::END:
    case P::WHILE:
    case P::ENDIF:
    case P::ENDLOOP:
    case P::ENDCASE:
    case P::INSERT:
    case P::UPDATE:
    case P::DELETE_:
    case P::WRAPPED:
    case P::LIST:
    case P::IntegerLiteral:
    case P::AtAtSign:
      return true;
    default:
      return false;
  }
}

struct BlockFillers {
  bool on[ORA_SEPARATOR_MAX_TOKEN + 1];
  bool plain[ORA_SEPARATOR_MAX_TOKEN + 1];
  constexpr BlockFillers() : on(), plain() {
    for (int t = 0; t <= ORA_SEPARATOR_MAX_TOKEN; ++t) {
      on[t] = block_run_filler_of(t);
      plain[t] = block_filler_of(t);
    }
  }
};
constexpr BlockFillers kBlockFillers;

// The keywords whose reading inside a run of block fillers does more than
// a name's: those that end the run (no filler), those retype_keyword gives
// a state or another token, and those the SQL*Plus and comment settings
// look at. For each lower-cased first byte, bit n is set where such a
// keyword of n bytes begins with it (n of 63 and more all in bit 63): a
// word of no set bit is none of them.
bool run_keyword_of(int t) {
  if (!kBlockFillers.plain[t]) return true;
  switch (t) {
    case P::AS:
    case P::IS:
    case P::BEGIN:
    case P::DECLARE:
    case P::CASE:
    case P::IF:
    case P::LOOP:
    case P::FOR:
    case P::WHILE:
    case P::END:
    case P::ENDIF:
    case P::ENDCASE:
    case P::ENDLOOP:
    case P::THEN:
    case P::ELSE:
    case P::ELSIF:
    case P::LANGUAGE:
    case P::EXTERNAL:
    case P::CREATE:
    case P::OR:
    case P::REPLACE:
    case P::ALTER:
      return true;
    default:
      return false;
  }
}

struct RunKeywordLengths {
  std::uint64_t of[256];
  RunKeywordLengths() : of() {
    for (unsigned int r = 0; r < ORA_SEPARATOR_KEYWORD_ROWS; ++r) {
      const GLRNAMES& row = ora_separator_keyword_rows[r];
      if (row.word == nullptr || row.word[0] == 0) continue;
      if (row.token >= 0 && row.token <= ORA_SEPARATOR_MAX_TOKEN && !run_keyword_of(row.token)) continue;
      std::size_t n = std::strlen(row.word);
      unsigned char f = static_cast<unsigned char>(row.word[0]);
      if (f >= 'A' && f <= 'Z') f = static_cast<unsigned char>(f - 'A' + 'a');
      of[f] |= std::uint64_t{1} << (n < 63 ? n : 63);
    }
  }
};
const RunKeywordLengths& run_keyword_lengths() {
  static const RunKeywordLengths lengths;
  return lengths;
}
}  // namespace

const std::uint64_t* OraSeparatorParser::run_keyword_length_bits() { return run_keyword_lengths().of; }

bool OraSeparatorParser::opens_block_statement(int t) {
  return t == IF2 || t == LOOP2 || t == CASE2 || t == FOR2 || t == WHILE2 || t == BEGIN2 || t == DECLARE2;
}

bool OraSeparatorParser::is_block_filler(int t) {
  return t >= 0 && t <= ORA_SEPARATOR_MAX_TOKEN && kBlockFillers.on[t];
}

// The tokens inside a run of block fillers on a short path: the white space
// before each, then names and keywords that are plain fillers and bytes
// that are tokens of their own, read with every effect process_none_step
// and word_token have on them (no value is made: the run's tokens are never
// handed over, only the last one's kind is kept). It stops at any other
// token start with the reader after the white space, where
// process_none_step then reads no more white space and goes on as from the
// token's start; whether a token was read. Taken only where none of the
// statement-state tests of process_none_step can hold (see yylex).
bool OraSeparatorParser::run_fast_tokens(bool blank_line_ends, bool semicolons) {
  const int term = static_cast<unsigned char>(GetSqlTerm());
  const int block = static_cast<unsigned char>(GetBlockTerm());
  const int defc = static_cast<unsigned char>(GetDefineChar());
  const unsigned char* const p = reinterpret_cast<const unsigned char*>(m_input);
  const std::uint64_t* const run_lengths = m_run_keyword_lengths;
  std::uint32_t kind = 0;
  bool read = false;
  for (;;) {
    // process_none_step's white space: where a line end may end the
    // statement, the test at each line end (on a blank line the full step
    // takes over and ends it).
    bool ended = false;
    while (!m_at_end && kSpaceBytes.on[static_cast<unsigned char>(CurrentChar())]) {
      if (blank_line_ends && is_eol(CurrentChar())) {
        if (HaveTerminatingEmptyLine()) {
          ended = true;
          break;
        }
        Getc();
        continue;
      }
      if (m_pos < m_input_size && kGLRBlankBytes.on[p[m_pos]]) GetcWhileIn(kGLRBlankBytes.on);
      Getc();
    }
    if (ended || at_end()) break;
    const int c = CurrentChar();
    const unsigned char k = kBytes.of[c];
    if (c == ';' && semicolons && term == ';' && block != ';' && defc != ';' &&
        (no_sql_terminator || block_keyword_state == BEGIN || block_keyword_state == DECLARE)) {
      // A semicolon the run takes, where it ends no statement (the SQL
      // terminator test cannot hold): process_none_step's ';' token.
      Getc();
      kind = 0;
      block_keyword_state = ';';
      read = true;
      continue;
    }
    if (c == term || c == defc) break;
    if (is_alpha(c)) {
      // word_token's whole-run case.
      if ((k & kStringPrefix) != 0 && StringStartsHere()) break;
      const std::uint64_t start = m_pos - 1;
      const std::uint64_t limit = m_input_size - m_pos > kMaxWord - 2 ? m_pos + (kMaxWord - 2) : m_input_size;
      std::uint64_t e = m_pos;
      while (e < limit && (kBytes.of[p[e]] & kWordByte) != 0) ++e;
      if (e >= limit) break;
      const int b = p[e];
      if (b == 0 || b == '&' || b == defc) break;
      const std::uint64_t len = e - start;
      unsigned char f = static_cast<unsigned char>(c);
      if (f >= 'A' && f <= 'Z') f = static_cast<unsigned char>(f - 'A' + 'a');
      std::uint32_t word_kind = RPT_Identifier_;
      if ((run_lengths[f] >> (len < 63 ? len : 63) & 1) != 0) {
        // It may be a keyword with effects of its own: looked up, and left
        // to word_token unless it is none (a name) or a plain filler.
        if (len == 9 && f == 'z' && strncasecmp(reinterpret_cast<const char*>(p + start), "zk7pragma", 9) == 0) break;
        const ResWord* w = LookupResWordInline(reserved_word_cursor, reinterpret_cast<const char*>(p + start),
                                               static_cast<std::size_t>(len));
        if (w != nullptr) {
          if (w->token < 0 || w->token > ORA_SEPARATOR_MAX_TOKEN || run_keyword_of(w->token)) break;
          word_kind = static_cast<std::uint32_t>(w->kind);
        }
      }
      step_plainly_to(e);
      Getc();
      kind = word_kind;
      block_keyword_state = 0;
      read = true;
      continue;
    }
    // A byte that is a token of its own (a digit among them): none that may
    // open a literal, a comment, a label, a word or a directive, nor ';',
    // '@' or a block terminator that may stand alone on its line.
    if (c >= 128 || (k & kTextSpecial) != 0 || ((k & kWordByte) != 0 && !is_digit(c)) || c == ';' || c == '<' ||
        c == '$')
      break;
    if (c == block && is_eol(p[m_pos - 2])) break;
    Getc();
    kind = 0;
    if (block_keyword_state == ENDCASE2) block_keyword_state = 0;
    read = true;
  }
  if (read) SetTokenKind(kind);
  return read;
}

// Where a PL/SQL unit's head or a declaration section stands outside any
// block, followed from the tokens handed to the engine at a statement's
// start (the splitter grammar has no conflict, so they tell its state):
// CREATE [OR REPLACE] or nothing, the unit word (BODY after PACKAGE or
// TYPE), the name with its dotted parts and the word after it (the rule
// name_then_word). There the grammar takes every block filler as one more
// of the words before the unit's body (opt_words), and in the declarations
// after a subprogram's IS or AS, or after DECLARE, every block filler and
// semicolon as one more declaration item: runs of them hand over as one
// token there too. Other tokens keep the state only where the grammar takes
// them alike as well; any other ends the following for the statement.
void OraSeparatorParser::follow_unit_head(int t) {
  switch (m_unit_track) {
    case kTrackStart:
      m_unit_track = kTrackNone;
      if (t == CREATE) m_unit_track = kTrackCreate;
      else if (t == DECLARE) m_unit_track = kTrackDeclarations;
      else follow_unit_word(t, false);
      return;
    case kTrackCreate:
      m_unit_track = kTrackNone;
      if (t == OR) m_unit_track = kTrackOr;
      else follow_unit_word(t, true);
      return;
    case kTrackOr:
      m_unit_track = t == REPLACE ? kTrackCreated : kTrackNone;
      return;
    case kTrackCreated:
      m_unit_track = kTrackNone;
      follow_unit_word(t, true);
      return;
    case kTrackUnit:
      if (t == BODY && (m_unit_kind == kUnitPackage || m_unit_kind == kUnitType)) {
        m_unit_kind = m_unit_kind == kUnitPackage ? kUnitPackageBody : kUnitTypeBody;
        m_unit_track = kTrackUnitBody;
        return;
      }
      m_unit_track = t == '.' ? kTrackDots : kTrackName;
      return;
    case kTrackUnitBody:
    case kTrackDots:
      m_unit_track = t == '.' ? kTrackDots : kTrackName;
      return;
    case kTrackName:
      if (t == '.') {
        m_unit_track = kTrackDots;
        return;
      }
      // The engine's error token takes no token where the one after it
      // goes on: that token is read again among the words, which take it
      // (as one of them, or as the body's start) unless they too expect
      // nothing of its kind (then it is dropped, the word after the name).
      m_unit_track = kTrackWords;
      follow_unit_head(t);
      return;
    case kTrackWords:
      if (is_block_filler(t) && t != WRAPPED) return;
      m_unit_track = kTrackNone;
      if (m_unit_kind == kUnitSubprogram) {
        if (t == IS || t == AS) m_unit_track = kTrackDeclarations;
      } else if (m_unit_kind == kUnitType) {
        // Only Identifier, FOR and ';' are the type's own there.
        if (t != ';' && t > 0 && t != FreeTextToken && t != TerminatorToken) m_unit_track = kTrackWords;
      } else if (m_unit_kind == kUnitTrigger) {
        // INSERT, UPDATE and DELETE (a trigger's events) are block fillers:
        // they keep the words followed above.
        if (t == DECLARE || t == DECLARE2) m_unit_track = kTrackDeclarations;
      }
      return;
    case kTrackDeclarations:
      // The declaration rules' own terminals besides Identifier and ';' are
      // Label, FUNCTION, PROCEDURE and those that end the section (INSERT,
      // UPDATE and DELETE are block fillers).
      if (is_block_filler(t) || t == ';' || t == IS || t == AS || t == FOR) return;
      m_unit_track = kTrackNone;
      return;
    default:
      return;
  }
}

// The unit word after CREATE [OR REPLACE] (created) or at the statement's
// start: its kind, and the name to follow.
void OraSeparatorParser::follow_unit_word(int t, bool created) {
  switch (t) {
    case FUNCTION:
    case PROCEDURE: m_unit_kind = kUnitSubprogram; break;
    case PACKAGE: m_unit_kind = kUnitPackage; break;
    case TYPE: m_unit_kind = kUnitType; break;
    case TRIGGER:
      if (!created) return;
      m_unit_kind = kUnitTrigger;
      break;
    default: return;
  }
  m_unit_track = kTrackUnit;
}

int OraSeparatorParser::yylex() {
  if (last_token == TerminatorToken) return 0;
  if (pending_token >= 0) {
    m_token_before_last = last_token;
    last_token = pending_token;
    pending_token = -1;
    m_value = pending_value;
    SetTokenKind(pending_kind);
    if (m_unit_track != kTrackNone) follow_unit_head(last_token);
    return last_token;
  }
  // After a semicolon handed over inside a block the grammar stands among
  // block items or declarations, where a semicolon is one more repeated item
  // (through catch_all_token, or `declarations ';'`): a run begun there
  // takes semicolons too. After any other token one may end the words of
  // an END, a unit head or a subprogram, and stays apart. Outside blocks
  // runs are taken where follow_unit_head tells.
  // So does a run begun right after a word that opens a block statement
  // where one may begin (the lexer's IF2, LOOP2 ... forms) when a semicolon
  // came just before it: the grammar then stands among the new statement's
  // block items, or among declarations, where it took the word alike.
  const bool in_block = block_stack.length() != 0;
  const bool declarations = !in_block && m_unit_track == kTrackDeclarations;
  const bool semicolons_fill =
      in_block ? last_token == ';' || (m_token_before_last == ';' && opens_block_statement(last_token)) : declarations;
  m_token_before_last = last_token;
  // Outside blocks WRAPPED stays apart (the words before a unit's body end
  // with it).
  auto fills = [in_block, semicolons_fill](int t) {
    return (is_block_filler(t) && (in_block || t != WRAPPED)) || (semicolons_fill && t == ';');
  };
  last_token = DeliverSplitterToken(OraSeparatorParser::yylex1());
  if (m_free_text_mode != 0 || !(is_block_filler(last_token) || (declarations && last_token == ';')) ||
      (!in_block && last_token == WRAPPED) || !(in_block || declarations || m_unit_track == kTrackWords)) {
    if (m_unit_track != kTrackNone) follow_unit_head(last_token);
    return last_token;
  }
  const AnyParserValue first = m_value;
  const std::uint32_t first_kind = GetTokenKind();
  bool run = false;
  // The tokens inside the run are never handed over: only the one after it
  // is made ready for the engine (nothing reads the splitter's token types).
  // The short path's conditions hold for the whole run: only grammar
  // actions change them, or (sqlplus_accepted) only turn them off.
  const bool fast = !plsql_block_complete && !statement_start && !sqlplus_accepted && m_input != nullptr &&
                    ReadPosition() >= 2 && (kBytes.of[static_cast<unsigned char>(GetDefineChar())] & kWordByte) == 0;
  const bool blank_line_ends = !in_plsql_block && GetBlanklineTerm();
  for (;;) {
    if (fast && run_fast_tokens(blank_line_ends, semicolons_fill)) run = true;
    m_in_block_run = true;
    int t = OraSeparatorParser::yylex1();
    m_in_block_run = false;
    if (m_free_text_mode == 0 && fills(t)) {
      run = true;
      continue;
    }
    t = DeliverSplitterToken(t);
    pending_token = t;
    pending_value = m_value;
    pending_kind = GetTokenKind();
    break;
  }
  m_value = first;
  SetTokenKind(first_kind);
  if (run) {
    last_token = Identifier;
    m_value.tokennum = Identifier;
  }
  if (m_unit_track != kTrackNone) follow_unit_head(last_token);
  return last_token;
}

int OraSeparatorParser::terminator_here() {
  BeginToken();
  SetToken(RPT_StatementTerminator);
  m_value.len = 0;
  m_free_text_mode = 0;
  free_text_delivered = false;
  block_keyword_state = 0;
  StoreTerminatorLocation();
  return TerminatorToken;
}

int OraSeparatorParser::yylex1() {
  switch (m_free_text_mode) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
      return free_text_token();
    case 8:
      return 0;
    default:
      return ProcessFT_NONE();
  }
}

int OraSeparatorParser::free_text_token() {
  BeginToken();
  if (free_text_delivered) return terminator_here();
  switch (m_free_text_mode) {
    case 1: scan_mode1(false); break;
    case 2: scan_mode2(); break;
    case 3: scan_mode1(true); break;
    case 5: scan_mode5(); break;
    case 6: scan_mode6(); break;
    default: scan_mode7(); break;
  }
  SetToken(RPT_FreeText_);
  free_text_delivered = true;
  return FreeTextToken;
}

bool OraSeparatorParser::skip_quoted_literal() {
  std::uint64_t i = cur();
  int c = at(i);
  bool q = false;
  if ((c == 'q' || c == 'Q') && at(i + 1) == '\'') {
    q = true;
    Getc();
  } else if ((c == 'n' || c == 'N' || c == 'u' || c == 'U') && (at(i + 1) == 'q' || at(i + 1) == 'Q') &&
             at(i + 2) == '\'') {
    q = true;
    Getc();
    Getc();
  } else if ((c == 'n' || c == 'N' || c == 'u' || c == 'U') && at(i + 1) == '\'') {
    Getc();
  }
  if (q) {
    // On the quote: the delimiter follows.
    Getc();
    if (at_end()) return false;
    std::uint64_t d = cur();
    unsigned int dlen = 1;
    unsigned char d0 = at(d);
    if (EightBitIsUTF8() && d0 >= 0xC0) dlen = d0 >= 0xF0 ? 4 : (d0 >= 0xE0 ? 3 : 2);
    char close[4] = {static_cast<char>(d0), 0, 0, 0};
    for (unsigned int k = 1; k < dlen; ++k) close[k] = static_cast<char>(at(d + k));
    if (dlen == 1) {
      if (d0 == '(') close[0] = ')';
      else if (d0 == '<') close[0] = '>';
      else if (d0 == '[') close[0] = ']';
      else if (d0 == '{') close[0] = '}';
    }
    for (unsigned int k = 0; k < dlen; ++k) Getc();
    for (;;) {
      if (at_end()) return false;
      if (slash_terminates_always && CurrentChar() == '/' && HaveTerminatingSlash()) return false;
      std::uint64_t p = cur();
      bool match = true;
      for (unsigned int k = 0; k < dlen; ++k)
        if (at(p + k) != static_cast<unsigned char>(close[k])) match = false;
      if (match && at(p + dlen) == '\'') {
        for (unsigned int k = 0; k <= dlen; ++k) Getc();
        return true;
      }
      Getc();
    }
  }
  int quote = CurrentChar();
  Getc();
  for (;;) {
    if (at_end()) return false;
    int ch = CurrentChar();
    if (ch == quote) {
      if (at(cur() + 1) == quote) {
        Getc();
        Getc();
        continue;
      }
      Getc();
      return true;
    }
    if (slash_terminates_always && ch == '/' && HaveTerminatingSlash()) return false;
    GetcWhile([this, quote](std::uint64_t i) {
      unsigned char b = static_cast<unsigned char>(m_input[i]);
      return b != quote && b != '/';
    });
    Getc();
  }
}

void OraSeparatorParser::scan_mode1(bool sqlterm) {
  // The terminator characters, read once: their tests run only where one
  // stands (each test is false elsewhere).
  const int term = static_cast<unsigned char>(GetSqlTerm());
  const int block = static_cast<unsigned char>(GetBlockTerm());
  const unsigned char* stop = run_stops(term, block);
  const bool line_feeds_go_on = term != '\n' && block != '\n';
  const bool dots_go_on = block != 0 && block != term && (kBytes.of[block] & (kTextSpecial | kLineOrNul)) == 0;
#if defined(__SSE2__)
  const __m128i sse_quote = _mm_set1_epi8('\'');
  const __m128i sse_dquote = _mm_set1_epi8('"');
  const __m128i sse_dash = _mm_set1_epi8('-');
  const __m128i sse_slash = _mm_set1_epi8('/');
  const __m128i sse_term = _mm_set1_epi8(static_cast<char>(term));
  const __m128i sse_block = _mm_set1_epi8(static_cast<char>(block));
  const __m128i sse_low = _mm_set1_epi8('\r');
#endif
  for (;;) {
    if (at_end()) return;
    int c = CurrentChar();
    if (StringStartsHere() || c == '"') {
      if (!skip_quoted_literal()) return;
      continue;
    }
    if (c == '-' && at(cur() + 1) == '-') {
      skip_to_line_end();
      continue;
    }
    if (c == '/' && at(cur() + 1) == '*') {
      skip_ML_comments();
      if (!at_end()) Getc();
      continue;
    }
    if (sqlterm) {
      if (is_eol(c) && HaveTerminatingEmptyLine()) {
        std::uint64_t i = cur();
        int n1 = at(i + 1), n2 = at(i + 2);
        if (n1 != 0 && n2 != 0 && (n1 == c || n2 == c || is_ws(n1))) return;
      }
      if (c == term && HaveSqlTerminator()) return;
    }
    if (c == block && HaveTerminatingDot()) return;
    if (c == '/' && HaveTerminatingSlash()) return;
    // The bytes after it that none of the tests above could stop at, up to
    // a line end: a quote, comment opener or terminator character ends the
    // run, and a string prefix with its quote after it.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(m_input);
    const std::uint64_t size = m_input_size;
    std::uint64_t first = m_pos;
    std::uint64_t i = first;
    for (;;) {
#if defined(__SSE2__)
      // Sixteen bytes at a time while none of them is a control byte up to
      // CR (NUL and the line ends among them), a quote, '-', '/' or a
      // terminator character: more bytes than the table stops at, so the
      // steps below go on from the first of them.
      while (size - i >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i m = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, sse_quote), _mm_cmpeq_epi8(x, sse_dquote)),
                         _mm_or_si128(_mm_cmpeq_epi8(x, sse_dash), _mm_cmpeq_epi8(x, sse_slash))),
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, sse_term), _mm_cmpeq_epi8(x, sse_block)),
                         _mm_cmpeq_epi8(_mm_min_epu8(x, sse_low), x)));
        const unsigned int mask = static_cast<unsigned int>(_mm_movemask_epi8(m));
        if (mask != 0) {
          i += static_cast<std::uint64_t>(__builtin_ctz(mask));
          break;
        }
        i += 16;
      }
#endif
      // Four bytes a bound test while none of them stops the run.
      while (size - i >= 4 && (stop[p[i]] | stop[p[i + 1]] | stop[p[i + 2]] | stop[p[i + 3]]) == kRunGoesOn) i += 4;
      if (i >= size) break;
      if (stop[p[i]] != kRunGoesOn) {
        // A line feed after a byte that is no white space ends no blank
        // line, and is no terminator character here: none of the tests
        // above holds for it, so it is read (as Getc counts the line) and
        // the run goes on after it.
        // So is a block terminator character that does not begin its line
        // (when it is none of the others the tests look for).
        if (p[i] == block && dots_go_on && !is_eol(p[i - 1])) {
          ++i;
          continue;
        }
        if (p[i] != '\n' || !line_feeds_go_on || kSpaceBytes.on[p[i - 1]]) break;
        step_plainly_to(i);
        Getc();
        i = first = m_pos;
        continue;
      }
      ++i;
    }
    // A string prefix (N, Q or U, or NQ or UQ) opens a literal only with a
    // quote right after it, and a quote stops the run: the run ends at the
    // prefix of the quote it stopped at, if that prefix is inside the run.
    if (i < size && p[i] == '\'') {
      if (i >= first + 2 && OracleStringStartsAt(ScanView{m_input, size, i - 1}))
        i -= 2;
      else if (i >= first + 1 && OracleStringStartsAt(ScanView{m_input, size, i}))
        i -= 1;
    }
    step_plainly_to(i);
    Getc();
  }
}

// The free-text run's byte table for these terminator characters, made
// again only when they change: a byte that may start a literal, comment or
// line end stops the run; else a string prefix goes on (the quote after it
// stops the run); else the terminator characters stop it.
const unsigned char* OraSeparatorParser::run_stops(int term, int block) {
  if (term != m_run_stop_term || block != m_run_stop_block) {
    for (int b = 0; b < 256; ++b) {
      unsigned char k = kBytes.of[b];
      unsigned char s = kRunGoesOn;
      if ((k & (kTextSpecial | kLineOrNul)) != 0)
        s = kRunStops;
      else if ((k & kStringPrefix) != 0)
        s = kRunGoesOn;
      else if (b == term || b == block)
        s = kRunStops;
      m_run_stop[b] = s;
    }
    m_run_stop_term = term;
    m_run_stop_block = block;
  }
  return m_run_stop;
}

// Not the kit's SkipToLineEnd: SQL*Plus comments are short, and single
// steps with a plain run between them cost less here than the table search.
void OraSeparatorParser::skip_to_line_end() {
  while (!at_end() && !is_eol(CurrentChar())) {
    GetcWhile([](std::uint64_t) { return true; });
    Getc();
  }
}

void OraSeparatorParser::scan_mode2() {
  for (;;) {
    if (at_end()) return;
    if (CurrentChar() == '/' && HaveAllWhiteSpaceBeforeReadChar() && RestOfLineIsWhiteSpace()) return;
    Getc();
  }
}

void OraSeparatorParser::scan_mode5() {
  int last = 0;
  for (;;) {
    if (at_end()) return;
    int c = CurrentChar();
    if (is_eol(c)) {
      if (last != '-') return;
      last = 0;
      Getc();
      continue;
    }
    if (c == '/') {
      if (at(cur() + 1) == '*') {
        skip_ML_comments();
        if (!at_end()) Getc();
        continue;
      }
      if (slash_terminates_always && HaveTerminatingSlash()) return;
    }
    if (!is_ws(c)) last = c;
    Getc();
  }
}

void OraSeparatorParser::scan_mode6() {
  bool remark = std::strcmp(GetChunkName(), "REMARK") == 0;
  for (;;) {
    if (at_end()) return;
    int c = CurrentChar();
    if (is_eol(c)) return;
    if (c == '-' && AtContinuation(View().CurPtr())) {
      SkipContinuation(false);
      if (!at_end()) Getc();
      continue;
    }
    if (remark) {
      Getc();
      continue;
    }
    int sep = static_cast<unsigned char>(GetCmdSep());
    if (sep != 0 && c == sep) return;
    if (sep != 0 && HaveSqlTerminator()) return;
    if (c == '/' && HaveTerminatingSlash()) return;
    if (HaveTerminatingDot()) return;
    if (c == '\'' || c == '"') {
      Getc();
      for (;;) {
        if (at_end() || is_eol(CurrentChar())) return;
        if (CurrentChar() == c) {
          Getc();
          break;
        }
        if (CurrentChar() == '-' && AtContinuation(View().CurPtr())) {
          SkipContinuation(true);
          if (!at_end()) Getc();
          continue;
        }
        Getc();
      }
      continue;
    }
    if (c == '/' && at(cur() + 1) == '*') {
      skip_ML_comments();
      if (!at_end()) Getc();
      continue;
    }
    // The bytes after it that none of the tests above could stop at, read
    // as one run: no line end or NUL (the run's own stops), no '-', quote
    // or '/', not the command separator, nor, where a separator is set, the
    // SQL terminator character, nor the block terminator character.
    const int term = sep != 0 ? static_cast<unsigned char>(GetSqlTerm()) : 0;
    const int block = static_cast<unsigned char>(GetBlockTerm());
    GetcWhile([this, sep, term, block](std::uint64_t i) {
      int b = static_cast<unsigned char>(m_input[i]);
      return b != '-' && b != '\'' && b != '"' && b != '/' && b != sep && b != term && b != block;
    });
    Getc();
  }
}

void OraSeparatorParser::scan_mode7() {
  bool old_rules = GetSqlplusVersion() <= 80107;
  Reader r(*this);
  scan_kit::SkipSpaces(r);
  for (;;) {
    if (at_end()) return;
    int c = CurrentChar();
    if (old_rules && HaveSqlTerminator()) return;
    if (c == '/' && HaveTerminatingSlash()) return;
    if (HaveTerminatingDot()) return;
    if (c != '{') {
      Getc();
      continue;
    }
    int depth = 1;
    Getc();
    while (depth > 0) {
      if (at_end()) return;
      int d = CurrentChar();
      if (slash_terminates_always &&
          ((old_rules && HaveSqlTerminator()) || (d == '/' && HaveTerminatingSlash()) || HaveTerminatingDot()))
        return;
      if (d == '"' || d == '\'') {
        Getc();
        while (!at_end() && CurrentChar() != d) {
          if (CurrentChar() == '\\') Getc();
          if (!at_end()) Getc();
        }
        if (!at_end()) Getc();
        continue;
      }
      if (d == '/' && at(cur() + 1) == '/') {
        while (!at_end() && !is_eol(CurrentChar())) Getc();
        continue;
      }
      if (d == '/' && at(cur() + 1) == '*') {
        skip_ML_comments();
        if (!at_end()) Getc();
        continue;
      }
      if (d == '{') ++depth;
      if (d == '}') --depth;
      Getc();
    }
    // The character after the closing brace is passed over.
    if (!at_end()) Getc();
  }
}

void OraSeparatorParser::skip_rest_of_line_after_block() {
  while (!at_end() && !is_eol(CurrentChar())) {
    if (CurrentChar() == '-' && at(cur() + 1) == '-') {
      skip_to_line_end();
      break;
    }
    if (CurrentChar() == '/' && at(cur() + 1) == '*') {
      skip_ML_comments();
      if (!at_end()) Getc();
      continue;
    }
    Getc();
  }
  Reader r(*this);
  scan_kit::SkipSpaces(r);
}

// Comment runs with the white space between them; a comment skipped after
// CREATE while process_comment_after_create is on moves its state to 0.
void OraSeparatorParser::skip_comment_runs() {
  m_splitter_switch = process_comment_after_create ? 1 : 0;
  m_splitter_countdown = comment_after_create_state;
  // Only '-' and '/' can open a comment: elsewhere there is nothing to skip.
  if (CurrentChar() != '-' && CurrentChar() != '/') return;
  SkipSerialComments();
  comment_after_create_state = m_splitter_countdown;
}

// Mode NONE: one token of a statement head. A skipped conditional-compilation
// directive makes the next token be read afresh (a loop, not recursion, so
// that long runs of directives cannot exhaust the stack).
int OraSeparatorParser::ProcessFT_NONE() {
  for (;;) {
    int t = process_none_step();
    if (t != kReadAgain) return t;
  }
}

int OraSeparatorParser::process_none_step() {
  // a. White space.
  if (plsql_block_complete && !middle_of_line_terminator) {
    skip_rest_of_line_after_block();
  } else {
    // Whether a line end may end the statement here (neither changes while
    // white space is read).
    const bool blank_line_ends = !in_plsql_block && GetBlanklineTerm();
    for (;;) {
      // at_end() is false for every white-space byte (it holds on NUL).
      while (!m_at_end && kSpaceBytes.on[static_cast<unsigned char>(CurrentChar())]) {
        if (blank_line_ends && is_eol(CurrentChar())) break;
        // Blanks and tabs after it (line ends are tested one by one; most
        // often none follows).
        if (m_input != nullptr && m_pos < m_input_size && kGLRBlankBytes.on[static_cast<unsigned char>(m_input[m_pos])])
          GetcWhileIn(kGLRBlankBytes.on);
        Getc();
      }
      if (blank_line_ends && !at_end() && is_eol(CurrentChar())) {
        if (HaveTerminatingEmptyLine()) return terminator_here();
        Getc();
        continue;
      }
      break;
    }
  }
  // b. End of the text.
  if (at_end()) {
    if (free_text_delivered) return 0;
    int t = terminator_here();
    free_text_delivered = true;
    return t;
  }
  // c. Ends of a statement. The statement state's tests run only where the
  // byte may end it (the terminator character, a slash).
  auto sqlterm_ends = [this]() {
    return !no_sql_terminator && !statement_start && block_keyword_state != BEGIN && block_keyword_state != DECLARE;
  };
  int c = CurrentChar();
  // A letter that can start no string (one that can is N, Q or U, or any
  // byte before the first read) is a word: no terminator character, block
  // terminator or comment opener is a letter, so of the tests up to the
  // word test below only the completed block's can hold for it.
  if (is_alpha(c) && (kBytes.of[c] & kStringPrefix) == 0 && ReadPosition() != 0 &&
      !(plsql_block_complete && parse_plsql)) {
    BeginToken();
    return word_token(static_cast<unsigned char>(GetDefineChar()));
  }
  const int term = static_cast<unsigned char>(GetSqlTerm());
  if (c == term && term != 0 && sqlterm_ends() && sql_terminator_ends(term)) return terminator_here();
  if (HaveTerminatingDot()) return terminator_here();
  auto slash_ends_block = [this]() { return plsql_block_complete && parse_plsql && middle_of_line_terminator; };
  // A lone '-' or '/' (a slash that ends nothing) is a token of its own.
  auto lone_byte = [this](int c) {
    BeginToken();
    Getc();
    SetToken(0);
    return c;
  };
  if (statement_start) {
    // d. Comments at the start of a statement are tokens of their own.
    if (c == '/' && at(cur() + 1) == '*') {
      BeginToken();
      skip_ML_comments();
      return PRE_BlockComment;
    }
    if (c == '-' && at(cur() + 1) == '-') {
      BeginToken();
      skip_to_line_end();
      return PRE_DashComment;
    }
    if (c == '/') {
      if (HaveTerminatingSlash() || slash_ends_block()) return terminator_here();
      return lone_byte('/');
    }
    if (c == '-') return lone_byte('-');
  } else {
    // e. Comment runs are skipped elsewhere (skip_comment_runs); where no
    // comment can open the reader stays, and the tests after it would all
    // be those made above. (The comment run's two settings are read only
    // by the run, which sets them itself.)
    if (c == '-' || c == '/') {
      skip_comment_runs();
      if (at_end()) return kReadAgain;
      c = CurrentChar();
      if (is_ws(c)) return kReadAgain;
      if (c == '-') return lone_byte('-');
      if (c == '/') {
        if (HaveTerminatingSlash() || slash_ends_block()) return terminator_here();
        return lone_byte('/');
      }
      if (sqlterm_ends() && HaveSqlTerminator()) return terminator_here();
    }
  }
  // f. A completed block takes nothing more.
  if (plsql_block_complete && parse_plsql) {
    skip_comment_runs();
    // The white space before was read without an undo point, so the step
    // back recounts line and column; a plain Ungetc would restore those of
    // an older read and place the next statement wrongly.
    if (!at_end() && CurrentChar() != '/') StepBackExact();
    return terminator_here();
  }
  // g. Tokens.
  BeginToken();
  c = CurrentChar();
  // A letter that can start no string (one that can is N, Q or U, or any
  // byte before the first read) is a word: none of the tests between here
  // and the word test below holds for it.
  if (is_alpha(c) && (kBytes.of[c] & kStringPrefix) == 0 && ReadPosition() != 0)
    return word_token(static_cast<unsigned char>(GetDefineChar()));
  if (statement_start && is_digit(c)) {
    while (!at_end() && is_digit(CurrentChar())) Getc();
    SetToken(RPT_IntegerLiteral);
    block_keyword_state = 0;
    return IntegerLiteral;
  }
  if (StringStartsHere() || c == '"') {
    if (skip_quoted_literal()) {
      SetToken(RPT_StringLiteral);
      block_keyword_state = 0;
      return StringLiteral;
    }
    if (at_end()) {
      SetToken(RPT_StringLiteral);
      block_keyword_state = 0;
      return StringLiteral;
    }
    c = CurrentChar();
    BeginToken();
  }
  if (c == '<' && at(cur() + 1) == '<') {
    Getc();
    Getc();
    for (;;) {
      if (at_end()) break;
      if (CurrentChar() == '>' && at(cur() + 1) == '>') {
        Getc();
        Getc();
        break;
      }
      if (CurrentChar() == '/' && HaveTerminatingSlash()) {
        SetToken(RPT_FreeText_);
        return FreeTextToken;
      }
      Getc();
    }
    SetToken(RPT_Label);
    block_keyword_state = Label;
    return Label;
  }
  if (c == '$') {
    if (AtCIString("$IF") && FindCIStringAhead("$THEN") != nullptr) {
      const char* t = FindCIStringAhead("$THEN");
      std::uint64_t target = View().IndexOf(t) + 5;
      while (!at_end() && cur() < target) Getc();
      return kReadAgain;
    }
    if (AtCIString("$END")) {
      for (int k = 0; k < 4; ++k) Getc();
      return kReadAgain;
    }
    if (AtCIString("$ERROR") && FindCIStringAhead("$END") != nullptr) {
      const char* t = FindCIStringAhead("$END");
      std::uint64_t target = View().IndexOf(t) + 4;
      while (!at_end() && cur() < target) Getc();
      return kReadAgain;
    }
    if (AtCIString("$ELSE")) {  // also $ELSIF
      FindMatchingCCEnd();
      if (at_end() || !AtCIString("$END")) return 0;
      for (int k = 0; k < 4; ++k) Getc();
      return kReadAgain;
    }
  }
  int defc = static_cast<unsigned char>(GetDefineChar());
  if (is_alpha(c) || c >= 128 || c == '#' || (defc != 0 && c == defc && !WeSawEscapeChar())) return word_token(defc);
  int token = c;
  if (c == ';') {
    if (statement_start) {
      Getc();
      statement_start = false;
      dont_accept_sqlplus();
      if (at_end() || is_eol(CurrentChar())) {
        SetToken(RPT_LIST);
        return LIST;
      }
      SetToken(0);
      return UnknownToken;
    }
    Getc();
    token = ';';
  } else if (c == '@' && at(cur() + 1) == '@') {
    Getc();
    Getc();
    token = AtAtSign;
  } else if (c == '"') {
    Getc();
    while (!at_end() && CurrentChar() != '"') Getc();
    if (!at_end()) Getc();
    token = Identifier;
  } else {
    Getc();
  }
  SetToken(token == Identifier ? static_cast<std::uint32_t>(RPT_Identifier_) : 0u);
  // h. Before a token is returned.
  dont_accept_sqlplus();
  statement_start = false;
  if (token == ';')
    block_keyword_state = ';';
  else if (block_keyword_state == ENDCASE2)
    block_keyword_state = 0;
  return token;
}

int OraSeparatorParser::word_token(int defc) {
  std::uint64_t start = cur();
  bool subst_word = defc != 0 && CurrentChar() == defc;
  const char* set = subst_word ? m_SQLPLUS_substitution_set : m_SQLPLUS_normal_set;
  // A define character among the word bytes ends their runs too.
  const bool defc_in_words = defc != 0 && (kBytes.of[defc] & kWordByte) != 0;
  unsigned int n = 1;
  // Most words are one run of word bytes ended by a byte that goes on no
  // word ('&', the define character, NUL and the end of the input go on
  // or end the word in their own ways below): that run is found in the
  // buffer and stepped over at once, where the loop below would end.
  bool whole = false;
  if (!subst_word && !defc_in_words && m_pos == start + 1) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(m_input);
    const std::uint64_t limit = m_input_size - m_pos > kMaxWord - 2 ? m_pos + (kMaxWord - 2) : m_input_size;
    std::uint64_t e = m_pos;
    while (e < limit && (kBytes.of[p[e]] & kWordByte) != 0) ++e;
    if (e < limit) {
      int b = p[e];
      if (b != 0 && b != '&' && b != defc) {
        step_plainly_to(e);
        Getc();
        n = static_cast<unsigned int>(e - start);
        whole = true;
      }
    }
  }
  if (!whole) Getc();
  for (;;) {
    if (whole) break;
    if (at_end() || n >= kMaxWord) break;
    int c = CurrentChar();
    if ((kBytes.of[c] & kWordByte) != 0 && c != defc) {
      // It and the run of such bytes after it (none of them a line end),
      // up to the longest word.
      std::uint64_t room = kMaxWord - n - 1;
      std::uint64_t stop = m_input_size - m_pos > room ? m_pos + room : m_input_size;
      std::uint64_t i = m_pos;
      if (defc_in_words) {
        while (i < stop && (kBytes.of[static_cast<unsigned char>(m_input[i])] & kWordByte) != 0 &&
               static_cast<unsigned char>(m_input[i]) != defc)
          ++i;
      } else {
        while (i < stop && (kBytes.of[static_cast<unsigned char>(m_input[i])] & kWordByte) != 0) ++i;
      }
      std::uint64_t run = step_plainly_to(i);
      Getc();
      n += 1 + static_cast<unsigned int>(run);
      continue;
    }
    if (c == '.' && set == m_SQLPLUS_substitution_set) {
      set = m_SQLPLUS_normal_set;
    } else if (defc != 0 && c == defc && !WeSawEscapeChar()) {
      set = m_SQLPLUS_substitution_set;
    } else if (!(is_alpha(c) || is_digit(c) || c >= 128 || c == '@' || in_sqlplus_set(c, set == m_SQLPLUS_substitution_set))) {
      break;
    }
    Getc();
    ++n;
  }
  std::uint64_t len = cur() - start;
  if (at_end()) len = View().size > start ? View().size - start : 0;
  if (len > n) len = n;
  // The kind SetToken would set; the length is the word's, not the count.
  SetTokenKind(RPT_Identifier_);
  m_value.len = len;
  const char* word = View().input + start;
  int token;
  if (subst_word) {
    token = Identifier;
  } else {
    std::uint64_t look = len;
    bool pragma = len == 9 && strncasecmp(word, "zk7pragma", 9) == 0;
    if (m_in_block_run && !sqlplus_accepted && !pragma && len > 0) {
      // Inside a run a word that is no keyword of its own reads as a name
      // would: the run goes on, the state is cleared, its kind is never read.
      unsigned char f = static_cast<unsigned char>(word[0]);
      if (f >= 'A' && f <= 'Z') f = static_cast<unsigned char>(f - 'A' + 'a');
      if ((m_run_keyword_lengths[f] >> (len < 63 ? len : 63) & 1) == 0) {
        block_keyword_state = 0;
        dont_accept_sqlplus();
        statement_start = false;
        return Identifier;
      }
    }
    if (sqlplus_accepted && !pragma) {
      for (std::uint64_t k = 0; k < len; ++k) {
        if ((kBytes.of[static_cast<unsigned char>(word[k])] & kCutByte) != 0) {
          look = k;
          break;
        }
      }
    }
    ResWord* w = look > 0 ? LookupResWordInline(reserved_word_cursor, word, static_cast<std::size_t>(look)) : nullptr;
    if (w != nullptr) {
      SetTokenKind(static_cast<std::uint32_t>(w->kind));
      token = retype_keyword(w->token);
    } else {
      token = Identifier;
      block_keyword_state = 0;
    }
  }
  // h. Before a token is returned.
  if (token != CREATE && token != OR && token != REPLACE && token != ALTER) dont_accept_sqlplus();
  if (token == CREATE && process_comment_after_create && comment_after_create_state == 2)
    comment_after_create_state = 1;
  statement_start = false;
  return token;
}

int OraSeparatorParser::retype_keyword(int t) {
  int s = block_keyword_state;
  // Whether a block statement may begin here; asked only by the words that
  // open one (most keywords just clear the state).
  auto k_of = [s]() {
    return s == ';' || s == Label || s == THEN || s == ELSE || s == ELSIF || s == LOOP || s == BEGIN;
  };
  int r = t;
  switch (t) {
    case AS:
    case IS:
      block_keyword_state = IS;
      return t;
    case BEGIN:
      if (k_of() || s == IS || s == DECLARE2) r = BEGIN2;
      block_keyword_state = BEGIN;
      return r;
    case DECLARE:
      if (s == ';' || s == Label || s == THEN || s == ELSE || s == LOOP || s == BEGIN) r = DECLARE2;
      block_keyword_state = r;
      return r;
    case CASE:
      r = k_of() ? CASE2 : (s == ENDCASE2 ? Identifier : CASE);
      block_keyword_state = 0;
      return r;
    case IF:
      r = k_of() ? IF2 : (s == ENDIF2 ? Identifier : IF);
      block_keyword_state = 0;
      return r;
    case LOOP:
      r = k_of() ? LOOP2 : (s == ENDLOOP2 ? Identifier : LOOP);
      block_keyword_state = LOOP;
      return r;
    case FOR:
      block_keyword_state = 0;
      return k_of() ? FOR2 : FOR;
    case WHILE:
      block_keyword_state = 0;
      return k_of() ? WHILE2 : WHILE;
    case END: {
      char top = block_stack.length() > 0 ? block_stack.data()[block_stack.length() - 1] : 0;
      if (top == 'C') r = ENDCASE2;
      else if (top == 'B' && s == ';') r = END2;
      else if (top == 'I' && s == ';') r = ENDIF2;
      else if (top == 'L' && s == ';') r = ENDLOOP2;
      block_keyword_state = r;
      return r;
    }
    case ENDIF:
    case ENDCASE:
    case ENDLOOP:
      if (s == ';') r = t == ENDIF ? ENDIF2 : (t == ENDCASE ? ENDCASE2 : ENDLOOP2);
      block_keyword_state = 0;
      return r;
    case THEN:
    case ELSE:
    case ELSIF:
      block_keyword_state = t;
      return t;
    case LANGUAGE: {
      if (s != IS) return t;
      const char* p = GetNextNoncommentStringFromPointer(View().CurPtr());
      if (p != nullptr && (AtKeywordToken(p, "java") || *p == 'c' || *p == 'C'))
        return LANGUAGE_after_is_and_followed_by_java_or_c;
      return t;
    }
    case EXTERNAL: {
      if (s != IS) return t;
      const char* p = GetNextNoncommentStringFromPointer(View().CurPtr());
      if (p != nullptr && (AtKeywordToken(p, "library") || AtKeywordToken(p, "name") || *p == ';'))
        return EXTERNAL_after_is_and_followed_by_name_or_semicolon;
      return t;
    }
    default:
      block_keyword_state = 0;
      return t;
  }
}

}  // namespace ZK7NS
