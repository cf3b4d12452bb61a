// The chunk list's side of the parsers: making its separator and deep
// parsers, starting the separator parser on the list's text, and cutting
// the text into chunks with it.

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "parser/anyparser.h"

namespace ZK7NS {

AnyParser* ChunkList::CreateSeparatorParser() {
  if (m_separator_parser == nullptr) {
    m_separator_parser = CreateParser(PARSER_SEPARATOR, m_language);
    if (m_separator_parser != nullptr) m_separator_parser->SetOwningChunkList(this);
  }
  return m_separator_parser;
}

AnyParser* ChunkList::CreateStandardDeepParser() {
  if (m_standard_parser == nullptr) {
    m_standard_parser = CreateParser(PARSER_STANDARD_DEEP, m_language);
    if (m_standard_parser != nullptr) m_standard_parser->SetOwningChunkList(this);
  }
  return m_standard_parser;
}

AnyParser* ChunkList::CreateAlternateDeepParser() {
  if (m_alternate_parser == nullptr) {
    m_alternate_parser = CreateParser(PARSER_ALTERNATE_DEEP, m_language);
    if (m_alternate_parser != nullptr) m_alternate_parser->SetOwningChunkList(this);
  }
  return m_alternate_parser;
}

void ChunkList::start_separator_parser() {
  if (m_separator_parser != nullptr) {
    m_separator_parser->SetInputStream(m_text, m_length);
    m_separator_parser->ForgetStartColumn();
    m_separator_parser->SetUTF8(m_utf8);
    m_separator_parser->SetStartLineno(1);
    m_separator_parser->SetStartByteCol(1);
    m_separator_parser->SetAtEnd(false);
  }
}

void ChunkList::delete_parsers() {
  delete m_separator_parser;
  delete m_standard_parser;
  delete m_alternate_parser;
}

// Cuts one statement into a new chunk at the tail; a cut that holds only
// white space and no terminator is removed again (null returned).
Chunk* ChunkList::cut_one_chunk() {
  Chunk* chunk = CreateChunk();
  // The chunk's text is a view of the list's text, which outlives it.
  TextRef span(0, "");
  m_separator_parser->SetCopySpanTarget(&span);
  m_separator_parser->SeparatorParse(chunk);
  m_separator_parser->SetCopySpanTarget(nullptr);
  TextRef text = chunk->m_text;
  const char* p = text.text;
  unsigned long n = text.length;
  if (m_keep_all_whitespace) {
    while (n > 0 && p[n - 1] == ' ') --n;
  } else {
    auto blank = [](char c) { return c == '\r' || c == '\n' || c == '\t' || c == ' '; };
    while (n > 0 && blank(p[n - 1])) --n;
    unsigned long i = 0;
    while (i < n && blank(p[i])) ++i;
    n -= i;
  }
  if (n == 0 && chunk->m_terminator.length() == 0) {
    remove_chunk(chunk);
    return nullptr;
  }
  if (chunk->m_type == CHUNKTYPE_ZK7PRAGMA) chunk->ParseChunk(false);
  return chunk;
}

Chunk* ChunkList::get_first_chunk() {
  if (m_separator_parser == nullptr) return nullptr;
  m_fmt_blank_flag = true;
  for (unsigned int i = 0; i < 4; ++i) m_fmt_blank_numbers[i] = 0;
  if (!m_chunks.IsEmpty()) {
    m_first_handed_out = m_chunks.GetFirst();
    return m_first_handed_out;
  }
  if (m_first_handed_out != nullptr) return nullptr;
  m_separator_parser->RewindFile();
  m_separator_parser->SetAtEnd(false);
  m_separator_parser->SetStartLineno(1);
  m_separator_parser->SetStartByteCol(1);
  if (cut_one_chunk() == nullptr) return nullptr;
  return m_chunks.GetFirst();
}

Chunk* ChunkList::get_next_chunk(Chunk* chunk) {
  if (m_separator_parser == nullptr || chunk == nullptr) return nullptr;
  Chunk* next = chunk->GetNext(0);
  if (next != nullptr) return next;
  if (m_separator_parser->AtEnd() ||
      m_separator_parser->ReadPosition() > m_separator_parser->GetInputByteSize())
    return nullptr;
  if (cut_one_chunk() == nullptr) return nullptr;
  return chunk->GetNext(0);
}

}  // namespace ZK7NS
