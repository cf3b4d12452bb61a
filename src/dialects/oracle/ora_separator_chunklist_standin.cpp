// Chunk-list bridge of the Oracle splitter; see the header.
#include "dialects/oracle/ora_separator_chunklist_standin.h"

#include "dialects/oracle/ora_separator_parser.h"
#include "model/chunk.h"

namespace ZK7NS {

// Adapts the Oracle splitter to the parser interface the chunk list calls. Input is set first,
// then each SeparatorParse call runs the splitter once for one chunk, and the position calls
// report how far it has read. The splitter lives exactly as long as this object.
OraSeparatorChunkListParser_standin::OraSeparatorChunkListParser_standin() : m_parser(new OraSeparatorParser()) {}

OraSeparatorChunkListParser_standin::~OraSeparatorChunkListParser_standin() { delete m_parser; }

void OraSeparatorChunkListParser_standin::SetInputStream(const char* text, unsigned long length) {
  m_parser->SetInputStream(text, length);
  m_parser->SetStartLineno(1);
  m_parser->SetStartByteCol(1);
  m_parser->SetAtEnd(false);
}

void OraSeparatorChunkListParser_standin::SetUTF8(bool utf8) { m_parser->SetUTF8(utf8); }

// Goes back over the text already set; line, column and end flag are reset as for new input.
void OraSeparatorChunkListParser_standin::RewindInput() {
  m_parser->RewindFile();
  m_parser->SetStartLineno(1);
  m_parser->SetStartByteCol(1);
  m_parser->SetAtEnd(false);
}

bool OraSeparatorChunkListParser_standin::InputAtEnd() const { return m_parser->AtEnd(); }

unsigned long OraSeparatorChunkListParser_standin::GetInputBytePos() const {
  return static_cast<unsigned long>(m_parser->ReadPosition());
}

unsigned long OraSeparatorChunkListParser_standin::GetInputSize() const {
  return static_cast<unsigned long>(m_parser->GetInputByteSize());
}

void OraSeparatorChunkListParser_standin::SetStartLineno(unsigned int line) { m_parser->SetStartLineno(line); }

void OraSeparatorChunkListParser_standin::SetStartByteCol(unsigned long col) { m_parser->SetStartByteCol(col); }

// A null chunk fails before the splitter is touched.
bool OraSeparatorChunkListParser_standin::SeparatorParse(Chunk* chunk) {
  if (chunk == nullptr) return false;
  m_parser->SetOwningChunkList(chunk->m_chunklist);
  m_parser->SetStringToCopyBufferTo(&chunk->m_text_copy);
  bool ok = m_parser->SeparatorParse(chunk);
  // The copy target points into the chunk, so it is cleared before returning, whether or not the
  // parse succeeded.
  m_parser->SetStringToCopyBufferTo(nullptr);
  return ok;
}

// The caller owns the result; language 11, for example, gets nullptr.
AnyParser_standin* ora_CreateSeparatorParser_standin(unsigned int language) {
  return language == 10 ? new OraSeparatorChunkListParser_standin() : nullptr;
}

}  // namespace ZK7NS
