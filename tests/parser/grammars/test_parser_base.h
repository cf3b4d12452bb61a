// A parser base for the engine tests: a word lexer over the grammar's own
// token names, and a message protocol that records what it receives.
#ifndef ZK7_TESTS_PARSER_TEST_PARSER_BASE_H
#define ZK7_TESTS_PARSER_TEST_PARSER_BASE_H

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "parser/parserGLR.h"

namespace ZK7NS {

struct TestValue {
  int token;
  const char* text;
  std::uint32_t line;
  std::uint64_t column;
  std::uint64_t offset;
  std::uint32_t length;
  long num;
};

template <>
struct GLRValueTraits<TestValue> {
  static void SetTokenNumber(TestValue& v, int n) { v.token = n; }
  static void SetTextAndPosition(TestValue& v, const char* t, std::uint32_t l, std::uint64_t c, std::uint64_t o) {
    v.text = t;
    v.line = l;
    v.column = c;
    v.offset = o;
  }
  static void SetLineColumn(TestValue& v, std::uint32_t l, std::uint64_t c) {
    v.line = l;
    v.column = c;
  }
  static std::uint32_t Line(const TestValue& v) { return v.line; }
  static std::uint64_t Column(const TestValue& v) { return v.column; }
  static std::uint64_t Offset(const TestValue& v) { return v.offset; }
  static std::uint64_t TextLength(const TestValue& v) { return v.length; }
};

struct RecordedMessage {
  int type = 0;
  int severity = 0;
  std::string source;
  std::string text;
  std::string token;
  std::uint32_t line = 0;
  std::uint64_t column = 0;
  bool has_list = false;
  std::vector<std::string> expected;  // grammar names, in list order
  std::vector<int> kinds;
  std::vector<int> reductions;
  std::vector<std::string> ordered;  // ordered display names
};

class TestParserBase : public GLRParser<TestValue> {
 public:
  TestParserBase(const char** a, const int* b, const int* c, const int* d, const int* e, const int* f, const int* g,
                 const int* h, const int* i, const int* j, const int* k, const int* l, const char** m, const char** n,
                 unsigned int o, unsigned int p, char* q, const char* name, TestValue* dflt)
      : GLRParser<TestValue>(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, name, dflt) {}

  // Parses a text of blank-separated words; numbers become the token NUM
  // (when the grammar has it), other words match a token name or a quoted
  // one-character token.
  bool ParseText(const char* text, TestValue* result = nullptr, int start_token = 0) {
    ResetCounters();
    m_text = text;
    SetInputStream(m_text.c_str(), m_text.size());
    SetStartLineno(1);
    SetStartByteCol(1);
    ParseInit();
    return Parse(result, start_token);
  }

  int GetType() const override { return m_type; }
  bool Lookup(int base, int x, int& idx) const { return lookup(base, x, idx); }
  // The action for (base, x) on the packed tables (after UsePackedTables)
  // or on the plain ones, and a goto on either.
  bool PackedAction(int base, int x, int& value) const { return action_t<true>(base, x, value); }
  bool PlainAction(int base, int x, int& value) const { return action_t<false>(base, x, value); }
  int PlainGoto(int uncovered, int lhs) const { return goto_state(uncovered, lhs); }
  // The state a reduction to lhs leaves on top, on the packed tables: the
  // goto and the chain rules' gotos after it, as the generator resolved them.
  int PackedChainGoto(int uncovered, int lhs) const { return goto_t<true>(uncovered, lhs); }
  // Threads created by the last parse (thread numbers count up from 0).
  unsigned int ThreadsCreated() const { return m_next_thread_number; }
  const char* GetName() const override { return "TEST"; }

  int yylex() override {
    ++m_lex_calls;
    if (m_lex_calls > 1) Getc();
    while (CurrentChar() == ' ' || CurrentChar() == '\n') Getc();
    if (CurrentChar() == 0) return 0;
    BeginToken();
    std::string word;
    while (CurrentChar() != 0 && CurrentChar() != ' ' && CurrentChar() != '\n') {
      word += static_cast<char>(CurrentChar());
      GetcU();
    }
    // Leave the reader on the last character of the word.
    Ungetc();
    m_value.length = static_cast<std::uint32_t>(word.size());
    m_value.num = 0;
    if (!word.empty() && word[0] >= '0' && word[0] <= '9') {
      m_value.num = std::atol(word.c_str());
      return token_named("NUM");
    }
    int t = token_named(word.c_str());
    if (t < 0 && word.size() == 1) t = token_named(("'" + word + "'").c_str());
    return t < 0 ? m_unknown_token : t;
  }

  int token_named(const char* name) {
    if (m_token_numbers.empty()) {
      for (unsigned int t = 1; t <= m_maxtoken; ++t)
        if (m_yyname[t] != nullptr) m_token_numbers.emplace(m_yyname[t], static_cast<int>(t));
    }
    auto it = m_token_numbers.find(name);
    return it == m_token_numbers.end() ? -1 : it->second;
  }
  std::unordered_map<std::string, int> m_token_numbers;

  void SignalMessageBegin() override { m_cur = RecordedMessage(); }
  void SignalMessageUTF8(bool) override {}
  void SignalMessageTypeAndSeverity(int type, int severity) override {
    m_cur.type = type;
    m_cur.severity = severity;
  }
  void SignalMessageByteSize(std::uint64_t) override {}
  void SignalMessageSource(const char* s) override { m_cur.source = s; }
  void SignalMessageText(const char* t) override { m_cur.text = t; }
  void SignalMessageToken(const TestValue& v) override {
    m_cur.token = v.text != nullptr ? std::string(v.text, v.length) : std::string();
    m_cur.line = v.line;
    m_cur.column = v.column;
  }
  void SignalMessageTokenList(GLRExpectedTokenList* list) override {
    m_cur.has_list = true;
    for (unsigned int i = 0; i < list->GetCount(); ++i) {
      m_cur.expected.push_back(list->GetToken(i)->m_name.data());
      m_cur.kinds.push_back(list->GetToken(i)->m_kind);
      m_cur.reductions.push_back(list->GetToken(i)->m_reductions);
    }
    ZK7NSRK::DLList<GLRString>* o = list->GetOrderedTokenList();
    for (GLRString* s = o->GetFirst(); s != nullptr; s = o->GetNext()) m_cur.ordered.push_back(s->data());
    delete list;
  }
  void SignalMessageEnd() override { m_messages.push_back(m_cur); }

  void OnHardAbort() override { ++m_hard_aborts; }
  void OnEndOfInput() override { ++m_end_of_input; }

  std::string m_text;
  int m_type = 2;
  int m_lex_calls = 0;
  int m_unknown_token = 299;
  int m_hard_aborts = 0;
  int m_end_of_input = 0;
  RecordedMessage m_cur;
  std::vector<RecordedMessage> m_messages;

  void ResetCounters() {
    m_lex_calls = 0;
    m_hard_aborts = 0;
    m_end_of_input = 0;
    m_messages.clear();
  }
};

}  // namespace ZK7NS

#endif
