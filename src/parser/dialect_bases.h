// The dialect bases: one class per language family between the common
// parser and the family's statement splitter and deep parser. They keep no
// data; every setting they read or write is a field of the current chunk,
// so a directive in one statement reaches the following ones and both
// parsers of a chunk list see the same values.
#ifndef ZK7_PARSER_DIALECT_BASES_H
#define ZK7_PARSER_DIALECT_BASES_H

#include "parser/anyparser.h"

namespace ZK7NS {

// The eighteen table arguments of a grammar, as the bases pass them on.
#define ZK7_ANYPARSER_TABLE_PARAMS                                                                          \
  const char **yystaterules, const int *yylhs, const int *yylen, const int *yydefred, const int *yydgoto, \
      const int *yysindex, const int *yyrindex, const int *yycindex, const int *yygindex, const int *yytable, \
      const int *yycheck, const int *yyctable, const char **yyname, const char **yyrule, unsigned int maxtoken, \
      unsigned int tablesize, char *reduced_rule_array, const char *name
#define ZK7_ANYPARSER_TABLE_ARGS                                                                              \
  yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable, yycheck, \
      yyctable, yyname, yyrule, maxtoken, tablesize, reduced_rule_array, name

// The members every statement splitter class declares: its destructor and
// keyword table (both defined by ZK7_SPLITTER_DEFINITIONS of table_once.h),
// the names of its free-text modes (m_free_text_mode_description, defined by
// the splitter), its lexer slots and its name.
#define ZK7_SPLITTER_MEMBERS(Class, splitter_name, modes)  \
  int yylex() override;                                    \
  ZK7_SPLITTER_MEMBERS_BUT_YYLEX(Class, splitter_name, modes)
// The yylex of a splitter that hands over each token as it is read, telling
// the cut's first one (DeliverHeadToken). Defined in the splitter's own file,
// where its lexer can be inlined into it.
#define ZK7_HEAD_SPLITTER_YYLEX(Class) \
  int Class::yylex() { return DeliverHeadToken(yylex1()); }
#define ZK7_SPLITTER_MEMBERS_BUT_YYLEX(Class, splitter_name, modes)                 \
  ~Class() override;                                                                \
  ZK7_RESWORD_TABLE_MEMBERS                                                         \
  static const char* const m_free_text_mode_description[modes];                     \
  int GetType() const override { return 1; }                                        \
  const char* GetName() const override { return splitter_name; }                    \
  void Init() override;                                                             \
  int yylex1() override;                                                            \
  const char* GetFreeTextModeDescription(int mode) const override {                 \
    return mode >= 0 && mode < (modes) ? m_free_text_mode_description[mode] : "";   \
  }

// A generated grammar's tables and name arrays (declared by its decl.inc)
// as a parser class's constructor passes them to its base.
#define ZK7_GRAMMAR_TABLES                                                                                 \
  yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable, yycheck, \
      yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array

// What a splitter's constructor does with its grammar's packed tables and
// keyword table: the tables taken, the keyword table built once, the
// cursor iter attached to it.
#define ZK7_SPLITTER_SETUP(iter)         \
  UsePackedTables(yypacked, yyroutines); \
  SetupOnce();                           \
  iter.AttachToCollection(m_ResWordList)

// Chunk settings shared by several bases.
class DialectBase : public AnyParser {
 public:
  DialectBase(ZK7_ANYPARSER_TABLE_PARAMS, AnyParserValue* default_value)
      : AnyParser(ZK7_ANYPARSER_TABLE_ARGS, default_value) {}

 protected:
  Chunk* fields() const { return m_current_chunk; }
  void set_double_quoted_identifier(bool on);
  bool get_double_quoted_identifier() const;
  void set_decimal_point_is_comma(bool on);
  bool get_decimal_point_is_comma() const;
  // The first byte of the chunk's string delimiter (0 without a chunk).
  // Inline: most lexers read it per token.
  signed char get_string_delimiter_char() const {
    Chunk* f = fields();
    return f != nullptr ? static_cast<signed char>(f->Settings().string_delimiter.data()[0]) : 0;
  }
  void set_next_string_delimiter(const char* text);
  bool host_identifiers_enabled() const;
  void enable_host_identifiers(bool on);
  bool at_keyword(const char* position, const char* word, const char* extra) const {
    return KeywordAt(View(), position, word, extra);
  }
};

#define ZK7_DIALECT_DOUBLE_QUOTED                                                          \
  void SetDoubleQuotedIdentifier(bool on) { set_double_quoted_identifier(on); }            \
  bool GetDoubleQuotedIdentifier() const { return get_double_quoted_identifier(); }
#define ZK7_DIALECT_DECIMAL_COMMA                                                          \
  void SetDecimalPointIsComma(bool on) { set_decimal_point_is_comma(on); }                 \
  bool GetDecimalPointIsComma() const { return get_decimal_point_is_comma(); }
#define ZK7_DIALECT_STRING_DELIMITER                                                       \
  signed char GetStringDelimiterChar() const { return get_string_delimiter_char(); }
#define ZK7_DIALECT_NEXT_STRING_DELIMITER                                                  \
  void SetNextStringDelimiter(const char* text) { set_next_string_delimiter(text); }
#define ZK7_DIALECT_HOST_IDENTIFIERS                                                       \
  bool HostIdentifiersEnabled() const { return host_identifiers_enabled(); }               \
  void EnableHostIdentifiers(bool on) { enable_host_identifiers(on); }
#define ZK7_DIALECT_KEYWORD(extra)                                                         \
  bool AtKeywordToken(const char* position, const char* word) const {                      \
    return at_keyword(position, word, extra);                                              \
  }

class AnyMySqlParser : public DialectBase {
 public:
  explicit AnyMySqlParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}
  ZK7_DIALECT_DOUBLE_QUOTED
  ZK7_DIALECT_KEYWORD("$")
};

class AnyNetezzaParser : public DialectBase {
 public:
  explicit AnyNetezzaParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}
  ZK7_DIALECT_DECIMAL_COMMA
  ZK7_DIALECT_STRING_DELIMITER
  ZK7_DIALECT_NEXT_STRING_DELIMITER
  ZK7_DIALECT_HOST_IDENTIFIERS
  ZK7_DIALECT_KEYWORD("$")
  bool IsStringStarted(const char* position = nullptr) const { return StringStartsAt(View(), position, false); }
  bool ThisLabelFollowedBySuitableKeyword() const { return LabelFollowedByBlockKeyword(View(), m_utf8, true); }
};

class AnyOraRManParser : public DialectBase {
 public:
  explicit AnyOraRManParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}
  ZK7_DIALECT_DECIMAL_COMMA
  ZK7_DIALECT_STRING_DELIMITER
  ZK7_DIALECT_NEXT_STRING_DELIMITER
  ZK7_DIALECT_HOST_IDENTIFIERS
  ZK7_DIALECT_KEYWORD("$_#&")
  bool PrecededByDigitOrSpace() const { return PrecededByDigitOrSpaceAt(View()); }
};

class AnyOranamesParser : public DialectBase {
 public:
  explicit AnyOranamesParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}
  ZK7_DIALECT_STRING_DELIMITER
  ZK7_DIALECT_KEYWORD("")
};

class AnyPgSqlParser : public DialectBase {
 public:
  explicit AnyPgSqlParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}
  ZK7_DIALECT_DECIMAL_COMMA
  ZK7_DIALECT_KEYWORD("$")
  bool IsStringStarted(const char* position = nullptr) const { return StringStartsAt(View(), position, true); }
  // The PostgreSQL directive's setting is not kept: nothing reads it.
  void SetPgSqlAnsiQuotes(bool on) {}
  bool GetPgSqlAnsiQuotes() const { return false; }
};

class AnySybaseParser : public DialectBase {
 public:
  explicit AnySybaseParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}
  ZK7_DIALECT_DOUBLE_QUOTED
  ZK7_DIALECT_KEYWORD("#$@")
};

class AnyTSqlParser : public DialectBase {
 public:
  AnyTSqlParser(ZK7_ANYPARSER_TABLE_PARAMS, AnyParserValue* default_value)
      : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, default_value) {}
  ZK7_DIALECT_DOUBLE_QUOTED
  ZK7_DIALECT_KEYWORD("#$@")
};

class AnyUdbParser : public DialectBase {
 public:
  explicit AnyUdbParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}
  ZK7_DIALECT_DECIMAL_COMMA
  ZK7_DIALECT_STRING_DELIMITER
  ZK7_DIALECT_NEXT_STRING_DELIMITER
  ZK7_DIALECT_HOST_IDENTIFIERS
  ZK7_DIALECT_KEYWORD("#$@")
  bool PrecededByDigitOrSpace() const { return PrecededByDigitOrSpaceAt(View()); }
  // The delimiter byte of the setting, or the single quote when the setting
  // is empty, so that the end of the input never compares equal to it (the
  // lexer and the splitter read it once a chunk).
  int StringDelimiterOrQuote() const {
    const signed char configured = GetStringDelimiterChar();
    return configured != 0 ? static_cast<unsigned char>(configured) : '\'';
  }
};

class AnyzOSParser : public DialectBase {
 public:
  explicit AnyzOSParser(ZK7_ANYPARSER_TABLE_PARAMS) : DialectBase(ZK7_ANYPARSER_TABLE_ARGS, nullptr) {}
  ZK7_DIALECT_DECIMAL_COMMA
  ZK7_DIALECT_STRING_DELIMITER
  ZK7_DIALECT_NEXT_STRING_DELIMITER
  ZK7_DIALECT_HOST_IDENTIFIERS
  ZK7_DIALECT_KEYWORD("#$@")
  bool ThisLabelFollowedBySuitableKeyword() const { return LabelFollowedByBlockKeyword(View(), m_utf8, false); }
};

}  // namespace ZK7NS

#endif
