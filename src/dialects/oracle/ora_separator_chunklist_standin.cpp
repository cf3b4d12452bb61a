// Chunk-list bridge of the Oracle splitter; see the header.
#include "dialects/oracle/ora_separator_chunklist_standin.h"

#include "dialects/oracle/ora_separator_parser.h"
#include "model/chunk.h"

namespace ZK7NS {

OraSeparatorChunkListParser_standin::OraSeparatorChunkListParser_standin() : m_parser(new OraSeparatorParser()) {}

OraSeparatorChunkListParser_standin::~OraSeparatorChunkListParser_standin() { delete m_parser; }

void OraSeparatorChunkListParser_standin::SetInputStream(const char* text, unsigned long length) {
  m_parser->SetInputStream(text, length);
  m_parser->SetStartLineno(1);
  m_parser->SetStartByteCol(1);
  m_parser->SetAtEnd(false);
}

void OraSeparatorChunkListParser_standin::SetUTF8(bool utf8) { m_parser->SetUTF8(utf8); }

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

bool OraSeparatorChunkListParser_standin::SeparatorParse(Chunk* chunk) {
  if (chunk == nullptr) return false;
  ChunkList* list = chunk->m_chunklist;
  ap_chunk_Register_standin(chunk, 10, list);
  ChunkParserFields_standin* f = ap_chunk_Fields_standin(chunk);
  f->cmdsep = chunk->m_sqlplus_cmdsep;
  f->sqlterm = chunk->m_sqlplus_sqlterminator;
  f->escape = chunk->m_sqlplus_escape;
  f->blankline_term = chunk->m_sqlplus_blanklines;
  f->blockterm = chunk->m_sqlplus_blockterminator;
  f->sqlplus_version = static_cast<int>(chunk->m_sqlplus_version);
  f->definechar = chunk->m_sqlplus_define;
  m_parser->SetOwningChunkList(list);
  m_parser->SetStringToCopyBufferTo(&f->text_copy);
  bool ok = m_parser->SeparatorParse(chunk);
  m_parser->SetStringToCopyBufferTo(nullptr);

  chunk->m_text_copy = String(f->text_copy.data(), static_cast<unsigned long>(f->text_copy.length()));
  unsigned long len = static_cast<unsigned long>(f->text_len);
  if (len > chunk->m_text_copy.length()) len = chunk->m_text_copy.length();
  chunk->m_text = TextRef(len, chunk->m_text_copy.data());
  chunk->m_terminator = String(f->terminator.data());
  chunk->m_terminator_line = f->term_line;
  chunk->m_terminator_byte_col = static_cast<unsigned long>(f->term_byte_col);
  chunk->m_terminator_byte_offset = static_cast<unsigned long>(f->term_byte_offset);
  chunk->m_scan_start = static_cast<unsigned long>(f->scan_start);
  chunk->m_start_line = f->start_line;
  chunk->m_start_byte_col = static_cast<unsigned long>(f->start_byte_col);
  chunk->m_start_byte_offset = static_cast<unsigned long>(f->start_byte_offset);
  chunk->m_start_col = static_cast<unsigned long>(f->start_col);
  chunk->m_start_char_offset = static_cast<unsigned long>(f->start_char_offset);
  chunk->m_sqlplus_cmdsep = f->cmdsep;
  chunk->m_sqlplus_sqlterminator = f->sqlterm;
  chunk->m_sqlplus_escape = f->escape;
  chunk->m_sqlplus_blanklines = f->blankline_term;
  chunk->m_sqlplus_blockterminator = f->blockterm;
  chunk->m_sqlplus_version = static_cast<unsigned int>(f->sqlplus_version);
  chunk->m_sqlplus_define = f->definechar;
  OraChunkInfo_standin* info = ora_chunk_Info_standin(chunk);
  chunk->m_type = static_cast<unsigned int>(info->type);
  chunk->m_name = String(info->name.data());
  ora_chunk_ReleaseInfo_standin(chunk);
  ap_chunk_Release_standin(chunk);
  return ok;
}

AnyParser_standin* ora_CreateSeparatorParser_standin(unsigned int language) {
  return language == 10 ? new OraSeparatorChunkListParser_standin() : nullptr;
}

}  // namespace ZK7NS
