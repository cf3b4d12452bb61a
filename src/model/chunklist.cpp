// ChunkList: the text copy, the line-start table and lazy cutting (the cut
// itself, with the separator parser, is in parser/chunklist_cut.cpp).
#include "model/chunklist.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/chunk.h"
#include "model/chunktype_names.h"
#include "model/shell.h"

namespace ZK7NS {

namespace {

// Index of the first CR or LF at or after i, or n. Sixteen bytes are
// compared at a time where the machine allows, then eight (a byte equal to
// CR or LF makes its word's test non-zero), since the scan runs over every
// byte of every text handed in.
unsigned long next_line_break(const char* t, unsigned long i, unsigned long n) {
#if defined(__SSE2__)
  // Sixteen bytes at a time where the machine has the instructions.
  const __m128i lf16 = _mm_set1_epi8('\n'), cr16 = _mm_set1_epi8('\r');
  while (i + 16 <= n) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
    const unsigned int mask =
        static_cast<unsigned int>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, lf16), _mm_cmpeq_epi8(x, cr16))));
    if (mask != 0) return i + static_cast<unsigned long>(__builtin_ctz(mask));
    i += 16;
  }
#endif
  const std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
  while (i + 8 <= n) {
    std::uint64_t w;
    std::memcpy(&w, t + i, 8);
    std::uint64_t lf = w ^ (ones * '\n'), cr = w ^ (ones * '\r');
    std::uint64_t found = (((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The lowest flag marks the first CR or LF exactly (a false flag can
    // only follow a true one).
    if (found != 0) return i + static_cast<unsigned long>(__builtin_ctzll(found) / 8);
#else
    if (found != 0) break;
#endif
    i += 8;
  }
  while (i < n && t[i] != '\n' && t[i] != '\r') ++i;
  return i;
}

// Whether t[0..n) holds only bytes below 0x80 and no NUL: then each byte is
// one character. Eight bytes are tested at a time.
bool plain_ascii(const char* t, unsigned long n) {
  const std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
  unsigned long i = 0;
  std::uint64_t any = 0;
  while (i + 8 <= n) {
    std::uint64_t w;
    std::memcpy(&w, t + i, 8);
    any |= w | ((w - ones) & ~w);  // a high bit, or a zero byte's borrow
    i += 8;
  }
  if ((any & highs) != 0) return false;
  for (; i < n; ++i)
    if (static_cast<unsigned char>(t[i]) >= 0x80 || t[i] == 0) return false;
  return true;
}

}  // namespace

void ChunkList::init_empty() {
  m_cancel = 0;
  std::memset(m_rule_filter, 1, sizeof m_rule_filter);
  m_rule_number_seen = false;
  m_first_handed_out = nullptr;
  m_language = 0;
  m_language_extensions = 0;
  m_command_recognition_set = false;
  m_separator_parser = nullptr;
  m_standard_parser = nullptr;
  m_alternate_parser = nullptr;
  m_width = 0;
  m_utf8 = false;
  m_text = nullptr;
  m_length = 0;
  m_target_sql_version = 0;
  m_default_parseinfo_version = 0;
  m_default_parseinfo_flags = 0;
  m_validate_parseinfo = false;
  m_keep_all_whitespace = false;
  m_batch_is_batch = false;
  m_batch_is_top_item = false;
  m_commented_terminator = false;
  m_double_quoted_identifier = false;
  m_decimal_point_is_comma = false;
  m_host_identifiers = false;
  m_sqlplus_cmdsep = 0;
  m_sqlplus_sqlterminator = 0;
  m_sqlplus_escape = 0;
  m_sqlplus_blanklines = false;
  m_sqlplus_blockterminator = 0;
  m_sqlplus_version = 0;
  m_sqlplus_define = 0;
  m_embedded_start_as_comment = false;
  m_fmt_blank_flag = true;
  for (unsigned int& n : m_fmt_blank_numbers) n = 0;
  m_fmt_blank_saved_flag = true;
  for (unsigned int& n : m_fmt_blank_saved) n = 0;
}

ChunkList::ChunkList(int) : CGuard<ZK7NSRK::CRoot>(HT_CLS) {
  init_empty();
  m_fmt_blank_numbers[3] = 2147483647;  // blank-line limit
}

ChunkList::ChunkList(Shell* shell, int width, const void* text, unsigned long length)
    : CGuard<ZK7NSRK::CRoot>(HT_CLS) {
  init_empty();
  copy_shell_defaults(shell);
  m_width = width;
  if (width != 0) m_utf8 = true;
  // The deep parsers are made by the first parse that needs one: most lists
  // only cut, or never need the alternate one.
  CreateSeparatorParser();

  // The text copy: always 8-bit and NUL-terminated.
  if (width == 16 || width == 32) {
    // Conversion errors are ignored: the converted text is used as it comes.
    String utf8(width, text);
    m_length = utf8.length();
    m_text = new char[m_length + 1];
    if (m_length > 0) memcpy(m_text, static_cast<const char*>(utf8), m_length);
    m_text[m_length] = '\0';
  } else {
    const char* src = static_cast<const char*>(text);
    m_length = length != 0 ? length : strlen(src);
    m_text = new char[m_length + 1];
    if (m_length > 0) memcpy(m_text, src, m_length);
    m_text[m_length] = '\0';
  }
  timing_DataProcessed(m_length);

  build_line_starts();

  start_separator_parser();
  m_fmt_blank_flag = true;
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_CLS);
}

void ChunkList::build_line_starts() {
  m_line_starts = String();
  m_line_starts.ReserveMemory((m_length / 16) * 4);
  // Entries are gathered in a small buffer and appended a batch at a time.
  unsigned int batch[256];
  unsigned int batched = 0;
  batch[batched++] = 0;
  unsigned long running = 0;
  unsigned long line_start = 0;
  unsigned long i = 0;
  while (i < m_length) {
    i = next_line_break(m_text, i, m_length);
    if (i >= m_length) break;
    char c = m_text[i];
    if (c == '\r' && i + 1 < m_length && m_text[i + 1] == '\n') ++i;
    ++i;
    if (i >= m_length) break;  // the next line would start at the NUL
    unsigned long distance = i - line_start;
    if (m_utf8 && !plain_ascii(m_text + line_start, distance)) {
      bool error = false;
      distance = String::UTF8CharSize(m_text + line_start, distance, &error);
    }
    running += distance;
    line_start = i;
    if (batched == 256) {
      m_line_starts.AddBinary(batch, sizeof batch);
      batched = 0;
    }
    batch[batched++] = static_cast<unsigned int>(running);
  }
  m_line_starts.AddBinary(batch, 4ul * batched);
}

void ChunkList::copy_shell_defaults(Shell* shell) {
  m_target_sql_version = shell->m_target_sql_version;
  m_default_parseinfo_version = shell->m_parseinfo_version;
  m_validate_parseinfo = shell->m_validate_parseinfo;
  m_language = shell->m_language;
  m_language_extensions = shell->m_language_extensions;
  if (m_language == 21) m_language_extensions |= 16;  // SQL Azure
  m_utf8 = shell->m_utf8;
  m_encoding_name = shell->m_encoding_name;
  m_param_marker_prefix = shell->m_param_marker_prefix;
  m_param_marker_suffix = shell->m_param_marker_suffix;
  m_param_marker_escape = shell->m_param_marker_escape;
  m_terminator = shell->m_terminator;
  m_command_recognition_set = shell->m_command_recognition_set;
  m_command_recognition = shell->m_command_recognition;
  m_keep_all_whitespace = shell->m_keep_all_whitespace;
  m_commented_terminator = shell->m_commented_terminator;
  m_batch_is_batch = shell->m_batch_is_batch;
  m_batch_is_top_item = shell->m_batch_is_top_item;
  m_double_quoted_identifier = shell->m_double_quoted_identifier;
  m_decimal_point_is_comma = shell->m_decimal_point_is_comma;
  m_host_identifiers = false;
  if (shell->m_string_delimiter == "'" || shell->m_string_delimiter == "\"")
    m_string_delimiter = shell->m_string_delimiter;
  m_user_batch_regexp = shell->m_user_batch_regexp;
  if (!m_user_batch_regexp.IsEmpty()) m_user_batch_re.Compile(m_user_batch_regexp);
  m_sqlplus_cmdsep = shell->m_sqlplus_cmdsep;
  m_sqlplus_sqlterminator = shell->m_sqlplus_sqlterminator;
  m_sqlplus_escape = shell->m_sqlplus_escape;
  m_sqlplus_blanklines = shell->m_sqlplus_blanklines;
  m_sqlplus_blockterminator = shell->m_sqlplus_blockterminator;
  m_sqlplus_version = shell->m_sqlplus_version;
  m_sqlplus_define = shell->m_sqlplus_define;
  m_embedded_start_as_comment = shell->m_embedded_start_as_comment;
  load_builtin_formatter_options();
}

ChunkList::~ChunkList() {
  while (!m_chunks.IsEmpty()) remove_chunk(m_chunks.GetFirst());
  free_chunk_blocks();
  // Delete() has already taken the list out of the registry; a plain
  // delete frees the memory, so the checker must not keep it.
  runtimechecker_Forget(this);
  delete[] m_text;
  m_text = nullptr;
  delete_parsers();
}

void ChunkList::Delete() {
  if (runtimechecker_Delete(this)) {
    this->~ChunkList();
    Kill();
    runtimechecker_Keep(this, sizeof(ChunkList));
    return;
  }
  delete this;
}

Chunk* ChunkList::CreateChunk() {
  if (runtimechecker_Active()) return new Chunk(this, 0);
  Chunk* chunk = new (take_chunk_slot()) Chunk(this, 0);
  chunk->m_in_list_block = true;
  return chunk;
}

namespace {
// A slot holds a chunk and stays aligned for the next one: the record's own
// size, not a multiple of 16 bytes (a chunk's address needs only its own
// alignment, at least 4: the words that tag it use its two low bits).
constexpr unsigned long kChunkSlot = sizeof(Chunk);
static_assert(alignof(Chunk) >= 4, "a chunk's address keeps two low bits free for tags");
constexpr unsigned long kSideSlot =
    (sizeof(ChunkSide) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
constexpr unsigned long kNameSlot =
    (sizeof(ZK7NSRK::ShortString) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
constexpr unsigned long kBlockHead =
    (sizeof(void*) * 2 + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
}  // namespace

void* ChunkList::take_slot(SlotRun& run, unsigned long slot_bytes, ChunkBlock** chain, bool window) {
  if (run.free != nullptr) {
    void* slot = run.free;
    std::memcpy(&run.free, slot, sizeof(void*));
    return slot;
  }
  if (run.left == 0 && !add_slot_block(run, slot_bytes, chain, window)) return nullptr;
  void* slot = run.next;
  run.next += slot_bytes;
  --run.left;
  return slot;
}

bool ChunkList::add_slot_block(SlotRun& run, unsigned long slot_bytes, ChunkBlock** chain, bool window) {
  const unsigned long bytes = kBlockHead + slot_bytes * run.next_slots;
  ChunkBlock* block = static_cast<ChunkBlock*>(window ? ZK7NSRK::RkWindowTake(bytes) : ::operator new(bytes));
  if (block == nullptr) return false;
  block->next = *chain;
  block->bytes = bytes;
  *chain = block;
  run.next = reinterpret_cast<char*>(block) + kBlockHead;
  run.left = run.next_slots;
  if (run.next_slots < kMaxBlockSlots) run.next_slots *= 2;
  return true;
}

void* ChunkList::take_chunk_slot() { return take_slot(m_chunk_slots, kChunkSlot, &m_chunk_blocks, false); }

void* ChunkList::take_side_slot() { return take_slot(m_side_slots, kSideSlot, &m_chunk_blocks, false); }

void* ChunkList::take_name_slot() { return take_slot(m_name_slots, kNameSlot, &m_name_blocks, true); }

void ChunkList::release_chunk_slot(Chunk* chunk, bool kept) {
  if (kept) {
    m_chunk_slot_kept = true;
    return;
  }
  void* slot = chunk;
  std::memcpy(slot, &m_chunk_slots.free, sizeof(void*));
  m_chunk_slots.free = slot;
}

void ChunkList::release_side_slot(void* slot) {
  std::memcpy(slot, &m_side_slots.free, sizeof(void*));
  m_side_slots.free = slot;
}

void ChunkList::release_name_slot(void* slot) {
  std::memcpy(slot, &m_name_slots.free, sizeof(void*));
  m_name_slots.free = slot;
}

void ChunkList::free_chunk_blocks() {
  for (ChunkBlock* block = m_chunk_blocks; block != nullptr;) {
    ChunkBlock* next = block->next;
    // The checker reads the chunks it keeps until it frees their blocks.
    if (m_chunk_slot_kept)
      runtimechecker_Keep(block, block->bytes);
    else
      ::operator delete(static_cast<void*>(block));
    block = next;
  }
  m_chunk_blocks = nullptr;
  m_chunk_slots = SlotRun();
  m_side_slots = SlotRun();
  // The names went with their chunks (the checker reads no name).
  for (ChunkBlock* block = m_name_blocks; block != nullptr;) {
    ChunkBlock* next = block->next;
    ZK7NSRK::RkWindowGive(block, block->bytes);
    block = next;
  }
  m_name_blocks = nullptr;
  m_name_slots = SlotRun();
}

void ChunkList::remove_chunk(Chunk* chunk) {
  if (chunk == nullptr) return;
  // The first chunk handed out stays remembered (only tested for null): a
  // list whose chunks were all handed out and deleted stays empty.
  m_chunks.Remove(chunk);
  chunk->Delete();
}

Chunk* ChunkList::GetLastChunk() const {
  if (m_separator_parser == nullptr) return nullptr;
  return m_chunks.GetLast();
}

Chunk* ChunkList::GetFirstChunk() {
  long long start = timing_Ticks();
  Chunk* chunk = get_first_chunk();
  timing_Add(TIMING_CHUNKING, timing_Ticks() - start, chunk != nullptr ? chunk->m_text.length : 0);
  return chunk;
}

Chunk* ChunkList::GetNextChunk(Chunk* chunk) {
  long long start = timing_Ticks();
  Chunk* next = get_next_chunk(chunk);
  timing_Add(TIMING_CHUNKING, timing_Ticks() - start, next != nullptr ? next->m_text.length : 0);
  return next;
}

Chunk* ChunkList::CreateXPathIteratorFromObject(XPathObject* object) {
  // NODE_LOCATION, COMMENTS and EMBEDDED_SQL_INFO.
  const unsigned long flags = 0x20000000ul | 0x04000000ul | 0x08000000ul;
  for (Chunk* chunk = GetFirstChunk(); chunk != nullptr; chunk = GetNextChunk(chunk)) {
    if (m_default_parseinfo_version != 0) chunk->GetOrCreatePIT(m_default_parseinfo_version, flags);
  }
  return nullptr;
}

String ChunkList::GetEncoding() const { return String(EncodingText()); }

const char* ChunkList::EncodingText() const {
  if (m_width == 16) return "UTF-16";
  if (m_width == 32) return "UTF-32";
  return m_utf8 ? "UTF-8" : "8-bit";
}

bool ChunkList::SetTargetSqlVersion(String version) {
  if (!app_IsSqlVersionValid(version, m_language)) return false;
  long decoded = app_DecodeVersion(version);
  if (decoded < 0) return false;
  m_target_sql_version = static_cast<unsigned int>(decoded);
  return true;
}

bool ChunkList::SetDefaultParseInfoVersion(unsigned int version) {
  m_default_parseinfo_version = version;
  return app_GeneratedParseInfoVersionIsValid(version, m_language);
}

}  // namespace ZK7NS
