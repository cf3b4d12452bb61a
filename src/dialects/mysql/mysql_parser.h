// MySqlParser: the deep parser of MySQL chunks. It runs the GLR engine over
// the generated MySQL grammar (mysql_decl.inc, from the fragments in
// grammar/) with its hand-written lexer (mysql_lexer.cpp); the grammar
// actions build the chunk's tree, version notes and messages.
#ifndef ZK7_DIALECTS_MYSQL_MYSQL_PARSER_H
#define ZK7_DIALECTS_MYSQL_MYSQL_PARSER_H

#include <cstdint>

#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

// Expected-token list of the MySQL parser: the framework's display names.
class MySqlTokenList : public AnyParserTokenList {
 public:
  MySqlTokenList() : AnyParserTokenList(nullptr, nullptr) {}
  GLRString NiceToken(GLRString name) const override { return AnyParserTokenList::NiceToken(name); }
  DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const override {
    return AnyParserDisplayNameView(name, scratch);
  }
};

class MySqlParser : public AnyMySqlParser {
#include "mysql_decl.inc"
  MySqlParser();
  ~MySqlParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "MYSQL"; }
  GLRExpectedTokenList* CreateTokenList() override { return new MySqlTokenList(); }
  void Init() override;
  int yylex1() override;

  // Whether the text is one of the character-set introducers the server
  // knows (_latin1, _utf8, ...), compared without regard to case.
  static bool IsCharsetSpecifier(GLRString text);

  static const GLRNAMES* const m_names;
  static ResWordTable* m_ResWordList;
  static void Setup();
  // Builds the table unless it exists, once per process and safe against
  // concurrent callers; true when this call built it.
  static bool SetupOnce();

  // Grammar action helpers (mysql_actions.cpp).
  int IdentifierRecovery(AnyParserValue& result, AnyParserValue& offending, bool trial);
  int UnbalancedExtensionCheck(AnyParserValue& at, bool trial);
  void DirectiveEffect(AnyParserValue& node, AnyParserValue& setting, AnyParserValue& value);
  void GenerateDirectiveMessage(AnyParserValue& severity_word, AnyParserValue& at);
  void NorvRestricted(AnyParserValue& value);
  void NorvOnly(AnyParserValue& value);
  // DATE, TIME or TIMESTAMP before a string; any other word is reported.
  int TypedLiteral(AnyParserValue& result, AnyParserValue& word, AnyParserValue& text, bool trial);
  // DATE, TIME or TIMESTAMP followed by a string is a typed literal: the
  // reading as a column with a string alias gives way (-97 while others live).
  int TypeWordBeforeString(const AnyParserValue& word);
  // The marker between a function name and its '(': whether the name suits
  // the call form (wanted null: a generic call).
  int CallMarker(AnyParserValue& name, const char* wanted);
  // CHAR(... USING charset): the character set joins the last argument.
  void CharUsing(AnyParserValue& arguments, AnyParserValue& charset);
  // A subquery with an INTO clause is reported where it stands.
  void IntoCheck(AnyParserValue& query);
  void IntoCheckText(AnyParserValue& query, const char* text);
  // A union or parenthesised query becomes a query operand of its own.
  void QueryExpression(AnyParserValue& value);
  // One UNION step (order and limit given for a parenthesised right side).
  int UnionStep(AnyParserValue& result, AnyParserValue& left, AnyParserValue& op, AnyParserValue& right,
                AnyParserValue* order, AnyParserValue* limit, bool trial);
  // Select options: DISTINCT, ALL and DISTINCTROW stay tokens; the hints
  // gather in RPN_HintList nodes between them.
  // CHECKSUM, PACK_KEYS and DELAY_KEY_WRITE take only 1 or 0.
  int ZeroOrOne(AnyParserValue& literal, bool trial);
  // A partition count that is not an integer literal is noted.
  void PartitionCountNote(AnyParserValue& count);
  // The DEFINER and SQL SECURITY notes of CREATE and ALTER VIEW.
  void ViewNotes(AnyParserValue& definer, AnyParserValue& security);
  // The second deprecation of LOAD DATA / LOAD TABLE FROM MASTER inside a
  // stored program.
  void RoutineLoadNote(AnyParserValue& statement);
  // A size written as a word (a number with the unit letter g or m).
  int StorageSize(AnyParserValue& word, bool trial);
  void SelectOption(AnyParserValue& result, AnyParserValue& options, AnyParserValue& option);
  bool m_in_extension_comment;
  // INTO lists built in this parse: without one, a query has none below it,
  // so the check of its INTO list against its select list is not registered.
  unsigned int m_into_lists;

 private:
  // Lexer steps (mysql_lexer.cpp).
  int lex_quoted_string();
  int lex_number();
  // A word (a name, keyword or label) at the current character.
  int lex_word();
  // X'...' (hex) or B'...' at the current letter.
  int lex_bit_text(bool hex);
  int lex_variable();
  // SetToken for a token from start whose last byte is no blank and no
  // carriage return (a number, a closed quoted text): its bytes up to the
  // current character, counted without the search for blanks at its end.
  void set_token_from(std::uint32_t kind, std::uint64_t start) {
    if (CurrentChar() == '\n') SetToken(kind);  // a line feed may follow a carriage return read with it
    else SetTokenOfLength(kind, cur() - start);
  }
  int lex_quoted_identifier();
  // 0: a comment became a chunk token, go on; otherwise the token to return
  // (-1: the end of the input).
  int lex_comment(int kind);
  bool read_quoted_run(std::uint64_t* inner);
  int after_comment();
  unsigned char at(std::uint64_t i) const { return View().At(i); }
  std::uint64_t cur() const { return View().CurIndex(); }

  ResWordTable::Iter reserved_word_cursor;
};

}  // namespace ZK7NS

#endif
