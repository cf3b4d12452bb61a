// PgSqlParser: construction, the per-chunk reset and the reserved-word table.
#include "dialects/pgsql/pg_parser.h"

#include <mutex>

#include "parser/table_once.h"
#include "parser/grammar_actions.h"
#include "dialects/pgsql/pg_keywords.h"
#include "model/chunk.h"

namespace ZK7NS {

// Prepares a PostgreSQL parser object and carries out the directive effects its grammar asks for.
// The reserved-word table is static and built once from the keyword rows, so parser objects share
// it. Init returns the lexer's state to its start for a new chunk. The directive methods strip the
// literal's quotes and write the rest into the current chunk's settings, after which the marker
// prefix is read again.
const GLRNAMES* const PgSqlParser::m_names = pg_keyword_rows;
ResWordTable* PgSqlParser::m_ResWordList = nullptr;

void PgSqlParser::Setup() { SetupResWordList(m_ResWordList, m_names); }

bool PgSqlParser::SetupOnce() {
  static std::once_flag once;
  return BuildTableOnce(once, m_ResWordList, &Setup);
}

PgSqlParser::PgSqlParser()
    : AnyPgSqlParser(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable,
                     yycheck, yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array, "PGSQL"),
      m_pl_extension(0),
      m_function_type(-1),
      m_after_create_function(false) {
  UsePackedTables(yypacked, yyroutines);
  SetupOnce();
}

PgSqlParser::~PgSqlParser() {}

void PgSqlParser::Init() {
  AnyParser::Init();
  m_dollar_tags.clear();
  m_pl_extension = 0;
  m_function_type = -1;
  m_after_create_function = false;
  // The lexer tests tokens against a cached byte, which would still hold the former chunk's prefix
  // without this.
  read_marker_prefix();
}

namespace {

// The literal's text without one pair of surrounding quotes; doubled quotes
// inside stay doubled.
GLRString unquoted(const AnyParserValue& literal) {
  if (literal.text == nullptr) return GLRString();
  const char* t = literal.text;
  std::uint64_t n = literal.len;
  // With n >= 2 a lone quote character stays as text and n - 2 cannot wrap: 'ab' with its quotes
  // has n = 4 and gives the 2 characters from t + 1.
  if (n >= 2 && (t[0] == '\'' || t[0] == '"') && t[n - 1] == t[0]) return GLRString(t + 1, static_cast<unsigned long>(n - 2));
  return GLRString(t, static_cast<unsigned long>(n));
}

}  // namespace

void PgSqlParser::SetChunkTerminator(const AnyParserValue& literal) {
  if (m_current_chunk != nullptr) m_current_chunk->EditSettings().next_terminator = unquoted(literal);
}

int PgSqlParser::SetParameterMarker(int which, const AnyParserValue& literal) {
  if (m_current_chunk == nullptr) return 0;
  GLRString text = unquoted(literal);
  static const char* const warnings[] = {"Parameter marker prefix: only the first character is used",
                                         "Parameter marker suffix: only the first character is used",
                                         "Parameter marker escape: only the first character is used"};
  // A backslash and a quote stand for one backslash. This is tested before the length, so the two
  // characters raise no warning.
  bool escaped_quote = text.length() == 2 && text.data()[0] == '\\' && (text.data()[1] == '\'' || text.data()[1] == '"');
  if (escaped_quote) {
    text = GLRString("\\");
  } else if (text.length() > 1) {
    int rc = ora_act::Message(*this, literal, SEV_WARNING, GLRString(warnings[which]));
    // Leaving here keeps the chunk's former marker, since no setting has been written yet.
    if (rc != 0) return rc;
  }
  ChunkSettingTexts& own = m_current_chunk->EditSettings();
  String& setting = which == 0 ? own.param_marker_prefix : which == 1 ? own.param_marker_suffix : own.param_marker_escape;
  setting = text;
  // Tokens read later in this same chunk must already see the new prefix.
  read_marker_prefix();
  return 0;
}

// GeneratedText switches on the same tokens, so the two must change together.
int PgSqlParser::GeneratedSeverity(const AnyParserValue& word) {
  switch (word.tokennum) {
    case ERROR_: return SEV_ERROR;
    case WARNING: return SEV_WARNING;
    case INFO: return SEV_INFO;
    default: return SEV_TEST;
  }
}

GLRString PgSqlParser::GeneratedText(const AnyParserValue& word) {
  switch (word.tokennum) {
    case ERROR_: return GLRString("ZK7PRAGMA generated syntax message with severity ERROR");
    case WARNING: return GLRString("ZK7PRAGMA generated syntax message with severity WARNING");
    case INFO: return GLRString("ZK7PRAGMA generated syntax message with severity INFO");
    default: return GLRString("ZK7PRAGMA generated syntax message with severity TEST");
  }
}

std::uint64_t PgSqlParser::UnquotedLength(const AnyParserValue& literal) { return unquoted(literal).length(); }

}  // namespace ZK7NS
