// Stand-in bridge between the chunk list and the Oracle splitter while the
// chunk list still calls its parsers through AnyParser_standin: it owns the
// splitter, forwards the input calls and runs one separator parse per cut
// with the chunk's text copy as the copy target. Goes away when the chunk
// list holds the common parser itself.
#ifndef ZK7_DIALECTS_ORACLE_ORA_SEPARATOR_CHUNKLIST_STANDIN_H
#define ZK7_DIALECTS_ORACLE_ORA_SEPARATOR_CHUNKLIST_STANDIN_H

#include "model/chunk_services_standin.h"

namespace ZK7NS {

class OraSeparatorParser;

class OraSeparatorChunkListParser_standin : public AnyParser_standin {
 public:
  OraSeparatorChunkListParser_standin();
  ~OraSeparatorChunkListParser_standin() override;

  void SetInputStream(const char* text, unsigned long length) override;
  void SetUTF8(bool utf8) override;
  void RewindInput() override;
  bool InputAtEnd() const override;
  unsigned long GetInputBytePos() const override;
  unsigned long GetInputSize() const override;
  void SetStartLineno(unsigned int line) override;
  void SetStartByteCol(unsigned long col) override;
  bool SeparatorParse(Chunk* chunk) override;
  // The splitter parses nothing deeply.
  void SelectActionCode(int code) override {}
  int GetCannedTokenID(unsigned int code) const override { return 0; }
  bool DeepParse(bool autocompletion, Chunk* chunk, int canned_token) override { return false; }
  bool IsExploring() const override { return false; }
  bool IsAutocompleted() const override { return false; }

  OraSeparatorParser* splitter() const { return m_parser; }

 private:
  OraSeparatorParser* m_parser;
};

// The separator parser the chunk list of a language gets: the Oracle
// splitter for language 10, otherwise none.
AnyParser_standin* ora_CreateSeparatorParser_standin(unsigned int language);

}  // namespace ZK7NS

#endif
