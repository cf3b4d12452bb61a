// PgSqlParser: the deep parser of PostgreSQL chunks. It runs the GLR engine
// over the generated PostgreSQL grammar (pg_decl.inc, from the fragments in
// grammar/) with its hand-written lexer (pg_lexer.cpp), which also decides
// whether the body of a routine or DO block is read as code.
#ifndef ZK7_DIALECTS_PGSQL_PG_PARSER_H
#define ZK7_DIALECTS_PGSQL_PG_PARSER_H

#include <cstdint>
#include <vector>

#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

// Expected-token list of the PostgreSQL parser: the framework's display names.
class PgSqlTokenList : public AnyParserTokenList {
 public:
  PgSqlTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class PgSqlParser : public AnyPgSqlParser {
#include "pg_decl.inc"
  PgSqlParser();
  ~PgSqlParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "PGSQL"; }
  GLRExpectedTokenList* CreateTokenList() override { return new PgSqlTokenList(); }
  void Init() override;
  int yylex1() override;

  int SetPLExtension(int value) { return m_pl_extension = value; }
  // Language of the routine whose body starts at the current character:
  // -1 unknown, 1 PL/pgSQL, 2 SQL, 3 C or internal.
  int GetFunctionType();
  // A type keyword that starts a typed literal or a type with arguments.
  bool IsCastDatatype(int terminal);

  // Directive effects (grammar actions).
  void SetChunkTerminator(const AnyParserValue& literal);
  // 0 prefix, 1 suffix, 2 escape; 0 to go on, or the code of a message.
  int SetParameterMarker(int which, const AnyParserValue& literal);
  static int GeneratedSeverity(const AnyParserValue& word);
  static GLRString GeneratedText(const AnyParserValue& word);
  // Length of the literal's text without one pair of surrounding quotes.
  static std::uint64_t UnquotedLength(const AnyParserValue& literal);

  // The keyword table and the reserved-word table built from it.
  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  static bool SetupOnce();

 private:
  // Lexer steps (pg_lexer.cpp).
  void read_marker_prefix();
  int end_of_input();
  int lex_token();
  int lex_marker();
  void warn_dash_dash();
  int lex_dollar();
  int lex_apostrophe_text();
  int lex_nested_literal();
  int lex_number();
  int lex_word();
  int lex_other_word(std::uint64_t start, std::uint64_t end);
  template <bool kShort>
  int word_token(std::uint64_t start, unsigned int n);
  int lex_bit_string();
  unsigned int lex_long_word(std::uint64_t start);
  void end_word_at(std::uint64_t end, unsigned int n);
  bool step_over_word(std::uint64_t end);
  bool step_over_lines(std::uint64_t end);
  bool step_over_white(std::uint64_t end);
  bool may_close_code_body(std::uint64_t start, std::uint64_t end) const;
  int lex_keyword(int terminal, int kind);
  int lex_at();
  int lex_operator();
  int lex_lone_byte(std::uint32_t kind);
  int lex_byte_before_white(std::uint32_t kind, int token);
  int lex_quoted_identifier();
  // 0: the comment became a chunk token, go on; -1 end of the input.
  int lex_comments(bool dash);
  bool continuation_follows(bool doubled, std::uint64_t* resume) const;
  bool at_code_body_tag(std::uint64_t i) const;
  void language_hook();
  void do_hook();
  std::uint64_t next_text(std::uint64_t i) const;
  int language_of_word_at(std::uint64_t i) const;
  unsigned char at(std::uint64_t i) const { return View().At(i); }
  std::uint64_t cur() const { return View().CurIndex(); }
  bool at_end() const { return m_at_end || CurrentChar() == 0; }
  // Reads on over white space from the current character.
  void skip_spaces();
  void skip_blank_run();
  // Reads on to the end of the input.
  void to_end();

  std::vector<GLRString> m_dollar_tags;  // innermost last
  int m_pl_extension;
  int m_function_type;
  bool m_after_create_function;
  // The first byte of the chunk's parameter marker prefix (0 for none or a
  // byte from 0x80), read at the start of each parse and again when the
  // grammar sets the prefix: the lexer tests every token's first byte on it.
  unsigned char m_marker_prefix = 0;
};

}  // namespace ZK7NS

#endif
