// Test parsers standing in for a language's splitter and deep parser: the
// splitter cuts at semicolons; the deep parser records how it was called
// and makes one token per word.
#ifndef ZK7_TESTS_MODEL_FAKE_PARSERS_H
#define ZK7_TESTS_MODEL_FAKE_PARSERS_H

#include <cstring>

#include "model/chunk.h"
#include "model/chunk_heap.h"
#include "model/chunk_services_standin.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/token.h"

namespace zk7test {

using ZK7NS::AnyParser_standin;
using ZK7NS::Chunk;

// Cuts at ';' (the terminator) after skipping leading white space; the type
// of a cut that starts with "pragma" is the directive type, which sets the
// next terminator to "$".
class FakeSplitter : public AnyParser_standin {
 public:
  void SetInputStream(const char* text, unsigned long length) override {
    m_text = text;
    m_len = length;
    m_pos = 0;
  }
  void SetUTF8(bool) override {}
  void RewindInput() override {
    m_pos = 0;
    m_line = 1;
    m_col = 1;
  }
  bool InputAtEnd() const override { return m_pos >= m_len; }
  unsigned long GetInputBytePos() const override { return m_pos; }
  unsigned long GetInputSize() const override { return m_len; }
  void SetStartLineno(unsigned int line) override { m_line = line; }
  void SetStartByteCol(unsigned long col) override { m_col = col; }
  bool SeparatorParse(Chunk* chunk) override {
    ++cuts;
    chunk->m_scan_start = m_pos;
    while (!raw && m_pos < m_len && strchr(" \t\r\n", m_text[m_pos]) != nullptr) advance();
    chunk->m_start_line = m_line;
    chunk->m_start_byte_col = m_col;
    chunk->m_start_col = m_col;
    chunk->m_start_byte_offset = m_pos;
    unsigned long begin = m_pos;
    const char* term = ";";
    if (chunk->m_terminator_in_effect.length() != 0) term = chunk->m_terminator_in_effect;
    unsigned long tlen = strlen(term);
    while (m_pos < m_len && strncmp(m_text + m_pos, term, tlen) != 0) advance();
    chunk->m_text_copy = ZK7NSRK::String(m_text + begin, m_pos - begin);
    chunk->m_text.text = chunk->m_text_copy;
    chunk->m_text.length = chunk->m_text_copy.length();
    while (!raw && chunk->m_text.length > 0 && strchr(" \t\r\n", chunk->m_text.text[chunk->m_text.length - 1]) != nullptr)
      --chunk->m_text.length;
    if (m_pos < m_len) {
      chunk->m_terminator = ZK7NSRK::String(term);
      chunk->m_terminator_line = m_line;
      for (unsigned long i = 0; i < tlen; ++i) advance();
    }
    if (chunk->m_text.length >= 6 && strncmp(chunk->m_text.text, "pragma", 6) == 0) {
      chunk->m_type = ZK7NS::CHUNKTYPE_ZK7PRAGMA;
      chunk->m_next_terminator = "$";
    }
    return true;
  }
  void SelectActionCode(int) override {}
  int GetCannedTokenID(unsigned int) const override { return 0; }
  bool DeepParse(bool, Chunk*, int) override { return false; }
  bool IsExploring() const override { return false; }
  bool IsAutocompleted() const override { return false; }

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
class FakeDeepParser : public AnyParser_standin {
 public:
  void SetInputStream(const char* text, unsigned long length) override {
    input = text;
    input_len = length;
  }
  void SetUTF8(bool) override {}
  void RewindInput() override {}
  bool InputAtEnd() const override { return true; }
  unsigned long GetInputBytePos() const override { return 0; }
  unsigned long GetInputSize() const override { return input_len; }
  void SetStartLineno(unsigned int line) override { start_line = line; }
  void SetStartByteCol(unsigned long col) override { start_col = col; }
  bool SeparatorParse(Chunk*) override { return false; }
  void SelectActionCode(int code) override { action_code = code; }
  int GetCannedTokenID(unsigned int code) const override { return 1000 + static_cast<int>(code); }
  bool DeepParse(bool autocompletion, Chunk* chunk, int canned) override {
    ++parses;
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
  bool IsExploring() const override { return false; }
  bool IsAutocompleted() const override { return autocompleted; }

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
  static AnyParser_standin* Create(ZK7NS::ParserRole_standin role, unsigned int language) {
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
struct FakeParserScope {
  FakeParserScope() { ZK7NS::SetParserFactory_standin(&FakeParsers::Create); }
  ~FakeParserScope() { ZK7NS::SetParserFactory_standin(nullptr); }
};

}  // namespace zk7test

#endif
