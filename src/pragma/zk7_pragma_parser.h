// Zk7PragmaParser: a stand-alone parser of one in-script directive
// ("zk7pragma" and its words) into a tree rooted in RPN_Chunk. It only
// recognises the directive and builds its tree; the effects of directives
// belong to each language's splitter and deep grammar. It is compiled into
// the i386 library only, where nothing constructs it, and the library's
// start-up never builds its word table: the constructor builds it.
#ifndef ZK7_PRAGMA_ZK7_PRAGMA_PARSER_H
#define ZK7_PRAGMA_ZK7_PRAGMA_PARSER_H

#include "parser/glrnames.h"
#include "parser/anyparser.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

class Zk7PragmaParser : public AnyParser {
#include "zk7_pragma_decl.inc"
  Zk7PragmaParser();
  ~Zk7PragmaParser() override;

  int GetType() const override { return 2; }
  const char* GetName() const override { return "ZK7PRAGMA"; }
  // No expected-token list: syntax errors carry no list of expected words.
  GLRExpectedTokenList* CreateTokenList() override { return nullptr; }
  void Init() override;
  int yylex1() override;

  // Skips one comment at the reader: "--" to the line end (left unread),
  // "/*" to its matching "*/" (nested). False when the input ends inside it.
  bool SkipComments();

  // The first byte of the text is an ASCII letter.
  static bool StartsWithLetter(const char* text);

  // The directive words, ended by a row with an empty word.
  static const GLRNAMES m_names[];
  static ResWordTable* m_ResWordList;
  static void Setup();
  // Builds the word table unless it exists, once per process; true when
  // this call built it.
  static bool SetupOnce();

  // Characters of a word that are stored and looked up; a longer word is
  // reported and read to its end.
  static const unsigned int kMaxWord = 1001;
  // Characters between the quotes of a quoted identifier.
  static const unsigned int kMaxQuoted = 1000;

 private:
  bool read_quoted(int quote, unsigned long& inside);
  int lex_string();
  int lex_number();
  int lex_word();
  int lex_quoted_identifier();

  ResWordTable::Iter reserved_word_cursor;
};

}  // namespace ZK7NS

#endif
