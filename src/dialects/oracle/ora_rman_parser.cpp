// OraRManParser: construction, the per-chunk reset, the reserved-word table
// and the helpers of the grammar actions.
#include "dialects/oracle/ora_rman_parser.h"

#include <cstdlib>
#include <mutex>

#include "dialects/oracle/ora_rman_keywords.h"
#include "model/chunk.h"
#include "parser/grammar_actions.h"
#include "parser/table_once.h"

namespace ZK7NS {

namespace {

// Bytes of a new terminator that are kept.
const std::uint64_t kMaxTerminator = 100;
// Bytes of an offending token quoted in a message.
const std::uint64_t kMaxQuoted = 1000;

}  // namespace

const GLRNAMES* const OraRManParser::m_names = ora_rman_keyword_rows;
ResWordTable* OraRManParser::m_ResWordList = nullptr;
const char* const OraRManParser::m_free_text_mode_description[2] = {"NONE", "FREEWORD"};

void OraRManParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

bool OraRManParser::SetupOnce() {
  // The flag is static so that calls from different threads share it and the table is built once.
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

OraRManParser::OraRManParser()
    : AnyOraRManParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable,
                       yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array, "RMAN"),
      m_previous_literal(0) {
  UsePackedTables(yypacked, yyroutines);
  SetupOnce();
  m_res_word_iter.AttachToCollection(m_ResWordList);
}

OraRManParser::~OraRManParser() {}

void OraRManParser::Init() {
  AnyParser::Init();
  m_previous_literal = 0;
}

// One pair of matching quotes is removed before the length is cut, so the limit applies to the
// inner text. For 'go' in quotes, n drops from 4 to 2. A lone quote or an unmatched pair is kept
// as it stands, and a null text leaves the settings unchanged.
void OraRManParser::SetChunkTerminator(const AnyParserValue& literal) {
  if (m_current_chunk == nullptr || literal.text == nullptr) return;
  const char* t = literal.text;
  std::uint64_t n = literal.len;
  if (n >= 2 && (t[0] == '\'' || t[0] == '"') && t[n - 1] == t[0]) {
    ++t;
    n -= 2;
  }
  if (n > kMaxTerminator) n = kMaxTerminator;
  m_current_chunk->EditSettings().next_terminator = GLRString(t, static_cast<unsigned long>(n));
}

// The cases must stay in step with GeneratedText: a token that is none of the three gives 4 here
// and the TEST wording there.
int OraRManParser::GeneratedSeverity(const AnyParserValue& word) {
  switch (word.tokennum) {
    case ERROR_: return 1;
    case WARNING: return 2;
    case INFO: return 3;
    default: return 4;
  }
}

GLRString OraRManParser::GeneratedText(const AnyParserValue& word) {
  switch (word.tokennum) {
    case ERROR_: return GLRString("ZK7PRAGMA generated syntax message with severity ERROR");
    case WARNING: return GLRString("ZK7PRAGMA generated syntax message with severity WARNING");
    case INFO: return GLRString("ZK7PRAGMA generated syntax message with severity INFO");
    default: return GLRString("ZK7PRAGMA generated syntax message with severity TEST");
  }
}

// Looks ahead through a view of the input by a local index, so the reader's position does not
// move.
bool OraRManParser::OnlyCommentsFollow() const {
  if (AtEnd()) return true;
  ScanView v = View();
  std::uint64_t i = v.CurIndex();
  while (i < v.size && v.At(i) != 0) {
    unsigned char c = v.At(i);
    // The skip stops on the line break, which the white-space branch then consumes. After "# a"
    // and a line break, a following "run" still returns false at its "r".
    if (c == '#') {
      while (i < v.size && v.At(i) != '\n' && v.At(i) != '\r' && v.At(i) != 0) ++i;
    } else if (c == ' ' || (c >= '\t' && c <= '\r')) {
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

// A token that starts with a letter and is not a label passes as an identifier without a message,
// unless it is the stop marker.
int OraRManParser::RecoverIdentifier(const AnyParserValue& bad) {
  unsigned char first = bad.text != nullptr && bad.len > 0 ? static_cast<unsigned char>(bad.text[0]) : 0;
  bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  unsigned int kind = bad.token != nullptr ? bad.token->GetID() : bad.GetID();
  if (!letter || kind == RPT_Label) {
    // The token's text is the message's argument, never its format.
    if (!IsExploring() || IsInExploreMode()) {
      GLRString text("Invalid identifier: ");
      if (bad.text != nullptr)
        text.add_string(bad.text, static_cast<unsigned long>(bad.len < kMaxQuoted ? bad.len : kMaxQuoted));
      GenerateMessage(text, 1, 1, GLRString("yacc"), bad);
    } else if (GetThreadCount() > 1) {
      // While exploring outside explore mode no message is issued: this thread is dropped if
      // others remain, and a single thread carries on to the recovery below.
      return GLR_KILL_THREAD;
    }
  } else if (kind == RPT_Zk7StopParsingHere) {
    CreateExpectedTokenListMessage(bad);
    return GLR_HARD_ABORT;
  }
  YYClearIn();
  return 0;
}

// Reads the leading digits only, so "12a" gives 12 and a text that starts with another character
// gives 0.
int OraRManParser::LevelValue(const AnyParserValue& value) {
  if (value.text == nullptr || value.len == 0) return 0;
  int n = 0;
  for (std::uint64_t i = 0; i < value.len; ++i) {
    char c = value.text[i];
    if (c < '0' || c > '9') break;
    // Tested before the multiplication, this keeps n within an int: "1234567" stops at 123456 and
    // ignores the 7.
    if (n > 100000) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace ZK7NS
