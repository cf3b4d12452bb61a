// XPathParser: the deep parser that compiles one XPath expression into an
// expression tree of its own chunk. It has a hand-written lexer (comments,
// literals, names with a length limit, the context-dependent readings of
// '*' and '+'), turns every message into a syntax message of the chunk with
// the source "XPath", and shows expected tokens by their XPath display names.
#ifndef ZK7_XPATH_XPATH_PARSER_H
#define ZK7_XPATH_XPATH_PARSER_H

#include "parser/glrnames.h"
#include "model/chunk.h"
#include "parser/anyparser.h"
#include "parser/reserved_words.h"

namespace ZK7NS {

class XPathTokenList : public GLRExpectedTokenList {
 public:
  XPathTokenList() {}
  GLRString NiceToken(GLRString name) const override;
};

class XPathParser : public AnyParser {
#include "xpath_decl.inc"
  XPathParser();
  ~XPathParser() override;

  static ResWordTable* m_ResWordList;
  static const GLRNAMES m_names[];
  static void Setup();
  static bool SetupOnce();

  int GetType() const override { return 2; }
  const char* GetName() const override { return "XPATH"; }
  GLRExpectedTokenList* CreateTokenList() override { return new XPathTokenList(); }
  void Init() override;
  int yylex1() override;
  void SignalMessageByteSize(std::uint64_t size) override;
  void SignalMessageEnd() override;
  // Skips one "(:" or "<!--" comment at the current character; false when the
  // input ends inside it; true (reading nothing) at any other character.
  bool SkipComments();

  // Grammar action services.
  void SetOccurrenceMode(bool on) { m_occurrence_mode = on; }
  void RecoveredName(AnyParserValue& value);

  // Longest name or variable the lexer keeps.
  static const unsigned int kMaxNameLength = 64;

 private:
  int read_name(bool variable);
  int read_number();
  int token(int grammar_token, std::uint32_t kind);

  ResWordTable::Iter m_reserved_words;
  int m_last_context;
  bool m_occurrence_mode;
  bool m_started;
  std::uint64_t m_msg_size;
};

}  // namespace ZK7NS

#endif
