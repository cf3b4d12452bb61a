// Test parsers standing in for a language's splitter and deep parser: the
// splitter cuts at semicolons; the deep parser records how it was called
// and makes one token per word. Both are common parsers over empty grammar
// tables that replace the cutting and the deep parse.
#ifndef ZK7_TESTS_MODEL_FAKE_PARSERS_H
#define ZK7_TESTS_MODEL_FAKE_PARSERS_H

#include <cstring>

#include "model/chunk.h"
#include "model/chunk_heap.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/parser_factory.h"
#include "model/token.h"
#include "parser/anyparser.h"

namespace zk7test {

using ZK7NS::AnyParser;
using ZK7NS::Chunk;

struct FakeTables {
  static inline const char* stub[1] = {""};
  static inline const int zeros[4] = {0, 0, 0, 0};
  static inline const int ctable[1] = {0};
  static inline const char* names[1] = {"end-of-file"};
  static inline char reduced[1] = {0};
};

// A common parser without a grammar.
class FakeParserBase : public AnyParser {
 public:
  FakeParserBase()
      : AnyParser(FakeTables::stub, FakeTables::zeros, FakeTables::zeros, FakeTables::zeros, FakeTables::zeros,
                  FakeTables::zeros, FakeTables::zeros, FakeTables::zeros, FakeTables::zeros, FakeTables::zeros,
                  FakeTables::zeros, FakeTables::ctable, FakeTables::names, FakeTables::stub, 0u, 0u,
                  FakeTables::reduced, "FAKE", nullptr) {}
  int yylex1() override { return 0; }
  int action_code(int, ZK7NS::YYparsestate<ZK7NS::AnyParserValue>*) override { return 0; }
  int yyfinal() const override { return 1; }
  int yynrules() const override { return 1; }
  const char** yyruletab() const override { return FakeTables::stub; }
  char* yyreduced_rule_array() const override { return FakeTables::reduced; }
  int GetType() const override { return 2; }
};

// Cuts at ';' (the terminator) after skipping leading white space; the type
// of a cut that starts with "pragma" is the directive type, which sets the
// next terminator to "$".
class FakeSplitter : public FakeParserBase {
 public:
  bool SeparatorParse(Chunk* chunk) override {
    ++cuts;
    // Continue where the input reader stands (the chunk list rewinds it).
    m_text = GetInputStream();
    m_len = GetInputByteSize();
    m_pos = ReadPosition();
    m_line = CurrentLine();
    m_col = CurrentColumn() + 1;
    while (!raw && m_pos < m_len && strchr(" \t\r\n", m_text[m_pos]) != nullptr) advance();
    chunk->m_start_line = m_line;
    chunk->m_start_byte_col = m_col;
    chunk->m_start_col = m_col;
    chunk->m_start_byte_offset = m_pos;
    unsigned long begin = m_pos;
    const char* term = ";";
    if (chunk->Settings().terminator_in_effect.length() != 0) term = chunk->Settings().terminator_in_effect;
    unsigned long tlen = strlen(term);
    while (m_pos < m_len && strncmp(m_text + m_pos, term, tlen) != 0) advance();
    chunk->SetOwnText(ZK7NSRK::String(m_text + begin, m_pos - begin));
    while (!raw && chunk->m_text.length > 0 && strchr(" \t\r\n", chunk->m_text.text[chunk->m_text.length - 1]) != nullptr)
      --chunk->m_text.length;
    if (m_pos < m_len) {
      chunk->m_terminator = ZK7NSRK::String(term);
      for (unsigned long i = 0; i < tlen; ++i) advance();
    }
    if (chunk->m_text.length >= 6 && strncmp(chunk->m_text.text, "pragma", 6) == 0) {
      chunk->m_type = ZK7NS::CHUNKTYPE_ZK7PRAGMA;
      chunk->EditSettings().next_terminator = "$";
    }
    RestoreSavepos(ZK7NS::YYPos{m_pos, m_line, m_col - 1, m_pos >= m_len, 0});
    return true;
  }
  bool DeepParse(bool, Chunk*, int) override { return false; }

  int cuts = 0;
  // Leave the white space around a cut in its text.
  static inline bool raw = false;

 private:
  void advance() {
    char c = m_text[m_pos++];
    if (c == '\n' || (c == '\r' && !(m_pos < m_len && m_text[m_pos] == '\n'))) {
      ++m_line;
      m_col = 1;
    } else if (c != '\r') {
      ++m_col;
    }
  }
  const char* m_text = nullptr;
  unsigned long m_len = 0;
  unsigned long m_pos = 0;
  unsigned int m_line = 1;
  unsigned long m_col = 1;
};

// Records its calls; its result and messages are set by the test.
class FakeDeepParser : public FakeParserBase {
 public:
  bool SeparatorParse(Chunk*) override { return false; }
  int GetCannedTokenID(unsigned int code) override { return 1000 + static_cast<int>(code); }
  bool DeepParse(bool autocompletion, Chunk* chunk, int canned) override {
    ++parses;
    input = GetInputStream();
    input_len = GetInputByteSize();
    start_line = GetStartLineno();
    start_col = GetStartByteCol() + 1;
    action_code = GetActionCodeSelection();
    m_ac_autocompleted = autocompleted;
    last_autocompletion = autocompletion;
    last_canned = canned;
    if (error_message) {
      ZK7NS::Message* m = new ZK7NS::Message();
      m->m_severity = ZK7NS::Message::SEV_ERROR;
      m->m_source = "yacc";
      chunk->AddSyntaxMessage(m);
    }
    return result;
  }

  // Whether the parse counts as completed by autocompletion.
  void SetAutocompleted(bool on) {
    autocompleted = on;
    m_ac_autocompleted = on;
  }

  const char* input = nullptr;
  unsigned long input_len = 0;
  unsigned int start_line = 0;
  unsigned long start_col = 0;
  int action_code = 0;
  int parses = 0;
  bool last_autocompletion = false;
  int last_canned = -1;
  bool result = true;
  bool error_message = false;
  bool autocompleted = false;
};

// The parsers the factory hands out last, per role.
struct FakeParsers {
  static inline FakeSplitter* splitter = nullptr;
  static inline FakeDeepParser* standard = nullptr;
  static inline FakeDeepParser* alternate = nullptr;
  static AnyParser* Create(ZK7NS::ParserRole role, unsigned int language) {
    switch (role) {
      case ZK7NS::PARSER_SEPARATOR: return splitter = new FakeSplitter();
      case ZK7NS::PARSER_STANDARD_DEEP: return standard = new FakeDeepParser();
      case ZK7NS::PARSER_ALTERNATE_DEEP:
        if (language != 10) return nullptr;
        return alternate = new FakeDeepParser();
    }
    return nullptr;
  }
};

// Installs the fake parsers for the lifetime of a test.
// Installs the fake parsers for every language id below 128 for the
// lifetime of a test, and puts the languages' own parsers back afterwards.
struct FakeParserScope {
  static constexpr unsigned int kLanguages = 128;
  ZK7NS::LanguageParserCreator previous[kLanguages];
  FakeParserScope() {
    for (unsigned int id = 0; id < kLanguages; ++id)
      previous[id] = ZK7NS::RegisterLanguageParsers(id, &FakeParsers::Create);
  }
  ~FakeParserScope() {
    for (unsigned int id = 0; id < kLanguages; ++id) ZK7NS::RegisterLanguageParsers(id, previous[id]);
  }
};

}  // namespace zk7test

#endif
