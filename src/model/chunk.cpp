// Chunk: construction with settings taken over from the chunk before it (or
// from the list), clean-up, text and settings accessors, and the tables of
// chunk types that can be deep-parsed per language.
#include "model/chunk.h"

#include <cstring>
#include <new>

#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/piece.h"
#include "model/snippet.h"
#include "model/token.h"
#include "rusk/rk_heap.h"
#include "rusk/rk_memory.h"

namespace ZK7NS {

static_assert(CHUNKTYPE_SLOTS <= 0x10000, "chunk types and subtypes fit the record's 16 bits");

Chunk::Chunk(ChunkList* list, unsigned long heap_block_size)
    : DerivedDLLinks<Chunk, 1, CGuard<ZK7NSRK::CRoot>>(HT_CHK),
      m_chunklist(list),
      m_type(CHUNKTYPE_UNKNOWN),
      m_subtype(CHUNKTYPE_UNDEFINED),
      m_root(nullptr),
      m_name(nullptr),
      m_heap(nullptr),
      m_side(0),
      m_start_byte_col(0),
      m_start_byte_offset(0),
      m_start_col(0),
      m_token_text_base(kTokenTextBaseUnset),
      m_start_line(0),
      m_terminator_line(0),
      m_terminator_byte_col(0),
      m_use_alternate_deep_parser(false),
      m_autocompleted_tree(false),
      m_parse_autocompleted(false),
      m_double_quoted_identifier(false),
      m_decimal_point_is_comma(false),
      m_host_identifiers(false),
      m_sqlplus_blanklines(false),
      m_embedded_start_as_comment(false),
      m_parse_result(false),
      m_alternate_mode(false),
      m_formatted_before(false),
      m_zkf_bulkcopy(false),
      m_in_list_block(false),
      m_heap_from_list(false),
      m_terminator_at_end(false),
      m_utf_error_reported(false) {
  m_text.length = 0;
  m_text.text = nullptr;
  m_settings = nullptr;
  m_message_heads = nullptr;
  if (list != nullptr) {
    Chunk* prev = list->GetLastChunk();
    if (list->HoldsChunks() && prev != nullptr) {
      m_double_quoted_identifier = prev->m_double_quoted_identifier;
      m_decimal_point_is_comma = prev->m_decimal_point_is_comma;
      m_host_identifiers = prev->m_host_identifiers;
      m_sqlplus_blanklines = prev->m_sqlplus_blanklines;
      m_embedded_start_as_comment = prev->m_embedded_start_as_comment;
      ChunkSettingTexts* p = prev->m_settings;
      // Nothing changes for this chunk (most chunks): the record is the same.
      m_settings = p->next_string_delimiter.length() == 0 && p->next_terminator.length() == 0
                       ? p->Hold()
                       : settings_after(*p);
    } else {
      settings_from_list(list);
    }
    list->AddChunk(this);
  }
  if (m_settings == nullptr) m_settings = new ChunkSettingTexts();
  if (heap_block_size != 0) keep_heap_block_size(heap_block_size);
  ZkfInit();
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_CHK);
}

// The record of the chunk before, its texts for the next chunk now in
// effect.
ChunkSettingTexts* Chunk::settings_after(const ChunkSettingTexts& p) {
  ChunkSettingTexts* s = new ChunkSettingTexts(p);
  if (p.next_string_delimiter.length() != 0) s->string_delimiter = p.next_string_delimiter;
  if (p.next_terminator.length() != 0) s->terminator_in_effect = p.next_terminator;
  s->next_string_delimiter = String();
  s->next_terminator = String();
  return s;
}

// A list's first chunk (or a chunk of a list that keeps none): the list's
// settings.
void Chunk::settings_from_list(const ChunkList* list) {
  m_double_quoted_identifier = list->m_double_quoted_identifier;
  m_decimal_point_is_comma = list->m_decimal_point_is_comma;
  m_host_identifiers = list->m_host_identifiers;
  m_sqlplus_blanklines = list->m_sqlplus_blanklines;
  m_embedded_start_as_comment = list->m_embedded_start_as_comment;
  m_settings = new ChunkSettingTexts();
  m_settings->language_extensions = list->m_language_extensions;
  m_settings->sqlplus_version = list->m_sqlplus_version;
  m_settings->sqlplus_cmdsep = list->m_sqlplus_cmdsep;
  m_settings->sqlplus_sqlterminator = list->m_sqlplus_sqlterminator;
  m_settings->sqlplus_escape = list->m_sqlplus_escape;
  m_settings->sqlplus_blockterminator = list->m_sqlplus_blockterminator;
  m_settings->sqlplus_define = list->m_sqlplus_define;
  m_settings->string_delimiter = list->m_string_delimiter;
  m_settings->param_marker_prefix = list->m_param_marker_prefix;
  m_settings->param_marker_suffix = list->m_param_marker_suffix;
  m_settings->param_marker_escape = list->m_param_marker_escape;
  m_settings->terminator_in_effect = list->m_terminator;
  if (list->m_command_recognition_set)
    m_settings->SetCommandRecognition(list->m_command_recognition.data(), list->m_command_recognition.length());
}

// A size hint (tests and tools give one; the lists' chunks none) is kept in
// the side record: the chunk is not yet in a block of its list, so the
// record is a block of its own, as its release expects.
void Chunk::keep_heap_block_size(unsigned long heap_block_size) {
  Side().m_heap_block_size =
      heap_block_size < 0x80000000UL ? static_cast<unsigned int>(heap_block_size) : 0x80000000U;
}

Chunk::~Chunk() {
  cleanup();
  delete_ast_check_events();
  if (ChunkSide* side = SideIfMade()) {
    delete side->m_texts;
    delete side->m_own_text;
    delete side->m_converted_parseinfo_xml;
    delete side->m_registered_tokens;
    ChunkTextResult::Release(side->m_text_result);
    side->~ChunkSide();
    if (m_in_list_block)
      m_chunklist->release_side_slot(side);
    else
      ::operator delete(static_cast<void*>(side));
  } else {
    ChunkTextResult::Release(TextResultIfMade());
  }
  m_settings->Drop();
  delete m_message_heads;
  if (ZK7NSRK::ShortString* name = m_name) {
    name->~ShortString();
    if (m_in_list_block)
      m_chunklist->release_name_slot(name);
    else
      ZK7NSRK::RkWindowGive(name, sizeof(ZK7NSRK::ShortString));
  }
}

void Chunk::SetOwnText(const String& text) {
  ChunkSide& side = Side();
  if (side.m_own_text == nullptr)
    side.m_own_text = new String(text);
  else
    *side.m_own_text = text;
  m_text = TextRef(side.m_own_text->length(), side.m_own_text->data());
}

const ZK7NSRK::ShortString& Chunk::EmptyName() {
  static const ZK7NSRK::ShortString empty;
  return empty;
}

void Chunk::make_name(const char* text, unsigned long length) {
  if (text == nullptr || length == 0) return;
  void* block = m_in_list_block ? m_chunklist->take_name_slot() : ZK7NSRK::RkWindowTake(sizeof(ZK7NSRK::ShortString));
  if (block == nullptr) return;
  ZK7NSRK::ShortString* name = new (block) ZK7NSRK::ShortString();
  m_name = name;
  name->add_string(text, length);
}

void Chunk::AppendName(const char* text) {
  if (text != nullptr) AppendName(text, std::strlen(text));
}

void Chunk::NoteRegisteredToken(Token* token) {
  ChunkSide& side = Side();
  if (side.m_registered_tokens == nullptr) side.m_registered_tokens = new std::vector<Token*>();
  side.m_registered_tokens->push_back(token);
}

String& Chunk::ConvertedParseInfoXml() {
  ChunkSide& side = Side();
  if (side.m_converted_parseinfo_xml == nullptr) side.m_converted_parseinfo_xml = new String();
  return *side.m_converted_parseinfo_xml;
}

ChunkSide& Chunk::make_side() const {
  // Every member has its own initializer: no zeroing of the whole record
  // first. A chunk of a list's blocks takes a slot of its list's.
  void* slot = m_in_list_block ? m_chunklist->take_side_slot() : ::operator new(sizeof(ChunkSide));
  ChunkSide* side = new (slot) ChunkSide;
  // A text result read before keeps its place: the host may hold it; so
  // does the list of deferred checks.
  side->m_text_result = TextResultIfMade();
  side->m_ast_check_events = CheckEventsIfMade();
  m_side = reinterpret_cast<std::uintptr_t>(side);
  return *side;
}

ChunkTextResult* Chunk::TextResultIfMade() const {
  std::uintptr_t tag = m_side & kSideTagMask;
  if (tag == kSideIsTextResult) return reinterpret_cast<ChunkTextResult*>(m_side & ~kSideTagMask);
  return m_side != 0 && tag == 0 ? reinterpret_cast<ChunkSide*>(m_side)->m_text_result : nullptr;
}

std::vector<AstCheckEvent>* Chunk::CheckEventsIfMade() const {
  std::uintptr_t tag = m_side & kSideTagMask;
  if (tag == kSideIsCheckEvents) return reinterpret_cast<std::vector<AstCheckEvent>*>(m_side & ~kSideTagMask);
  return m_side != 0 && tag == 0 ? reinterpret_cast<ChunkSide*>(m_side)->m_ast_check_events : nullptr;
}

ChunkTextResult* ChunkTextResult::Make(unsigned long length) {
  void* block = ::operator new(sizeof(ChunkTextResult) + length + 1);
  ChunkTextResult* r = new (block) ChunkTextResult();
  r->m_length = length;
  r->Text()[length] = 0;
  return r;
}

void ChunkTextResult::Release(ChunkTextResult* result) {
  if (result == nullptr) return;
  delete[] result->m_converted;
  result->~ChunkTextResult();
  ::operator delete(static_cast<void*>(result));
}

void ChunkTextResult::SetConverted(const char* bytes, unsigned long length) {
  char* copy = new char[length + 4];
  std::memcpy(copy, bytes, length);
  std::memset(copy + length, 0, 4);
  delete[] m_converted;
  m_converted = copy;
}

void ChunkTextResult::TakeConverted(ChunkTextResult* from) {
  delete[] m_converted;
  m_converted = from->m_converted;
  from->m_converted = nullptr;
}

ChunkSettingTexts::ChunkSettingTexts(const ChunkSettingTexts& o)
    : terminator_in_effect(o.terminator_in_effect),
      next_terminator(o.next_terminator),
      string_delimiter(o.string_delimiter),
      next_string_delimiter(o.next_string_delimiter),
      param_marker_prefix(o.param_marker_prefix),
      param_marker_suffix(o.param_marker_suffix),
      param_marker_escape(o.param_marker_escape),
      language_extensions(o.language_extensions),
      sqlplus_version(o.sqlplus_version),
      sqlplus_cmdsep(o.sqlplus_cmdsep),
      sqlplus_sqlterminator(o.sqlplus_sqlterminator),
      sqlplus_escape(o.sqlplus_escape),
      sqlplus_blockterminator(o.sqlplus_blockterminator),
      sqlplus_define(o.sqlplus_define),
      command_recognition_set(o.command_recognition_set),
      m_holders(1) {
  std::memcpy(command_recognition, o.command_recognition, sizeof command_recognition);
}

void ChunkSettingTexts::SetCommandRecognition(const char* text, unsigned long length) {
  if (length > kCommandRecognitionMax) length = kCommandRecognitionMax;
  if (length != 0) std::memcpy(command_recognition, text, length);
  command_recognition[length] = 0;
  command_recognition_set = true;
}

ChunkSettingTexts* ChunkSettingTexts::Hold() {
  m_holders.fetch_add(1, std::memory_order_relaxed);
  return this;
}

void ChunkSettingTexts::Drop() {
  if (m_holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

ChunkSettingTexts& Chunk::EditSettings() {
  if (m_settings->Shared()) {
    ChunkSettingTexts* own = new ChunkSettingTexts(*m_settings);
    m_settings->Drop();
    m_settings = own;
  }
  return *m_settings;
}

ChunkTexts& Chunk::Texts() {
  if (Side().m_texts == nullptr) Side().m_texts = new ChunkTexts();
  return *Side().m_texts;
}

void Chunk::Delete() {
  if (m_in_list_block) {
    // The slot goes back to the list; one the checker keeps stays unused,
    // and the checker never frees it (its block goes with the list).
    ChunkList* list = m_chunklist;
    bool kept = runtimechecker_Delete(this);
    this->~Chunk();
    if (kept) {
      Kill();
      runtimechecker_Keep(this, sizeof(Chunk), true);
    }
    list->release_chunk_slot(this, kept);
    return;
  }
  if (runtimechecker_Delete(this)) {
    this->~Chunk();
    Kill();
    runtimechecker_Keep(this, sizeof(Chunk));
    return;
  }
  delete this;
}

ZK7NSRK::RkHeap* Chunk::GetHeap(bool create) {
  // The heap lives in its own first block: made when something is first
  // allocated on it (the parse), one block of the C library for a short chunk.
  if (m_heap == nullptr && create) m_heap = ZK7NSRK::RkHeap::Create(HeapBlockSize());
  return m_heap;
}

namespace {
// A deep parse keeps about 40 to 60 bytes of tokens and tree per byte of
// text: the first piece is asked for 64 bytes per byte. The heap's largest
// first chunk holds that for this many bytes of text; a longer text gets
// the same piece.
constexpr unsigned long kHeapBytesPerTextByte = 64;
constexpr unsigned long kTextBytesForLargestPiece = ZK7NSRK::RkHeap::kLargestFirstChunk / kHeapBytesPerTextByte;
}  // namespace

bool Chunk::MakeHeapFromList() {
  if (m_heap != nullptr || m_heap_from_list || !m_in_list_block || m_chunklist == nullptr) return false;
  // Once per chunk: what the list's arena holds stays bounded by one parse
  // of each chunk, however often a chunk's heap is dropped and made again.
  m_heap_from_list = true;
  // The first piece sized for what a parse of this text mostly takes (the
  // seal gives back what it does not use): one piece, one header.
  unsigned long text = m_text.length < kTextBytesForLargestPiece ? m_text.length : kTextBytesForLargestPiece;
  unsigned long hint = text * kHeapBytesPerTextByte;
  if (hint < HeapBlockSize()) hint = HeapBlockSize();
  m_heap = ZK7NSRK::RkHeap::Create(hint, &m_chunklist->m_heap_arena);
  return m_heap != nullptr;
}

void Chunk::SealHeap() {
  if (m_heap != nullptr) m_heap->Seal();
}

void Chunk::cleanup() {
  m_state.Invalidate();
  m_root = nullptr;
  clear_chain_of_all_messages();
  remove_messages(ChunkerMessages());
  remove_messages(SyntaxMessages());
  if (m_heap != nullptr && runtimechecker_HasRegistrations())
    for (Token* t = m_tokens.GetFirst(); t != nullptr; t = t->GetNext(0)) runtimechecker_ReleaseChunkHeapObject(t);
  m_tokens.Reset();
  if (SideIfMade() != nullptr) cleanup_side();
  ClearAstCheckEvents();
  if (m_heap != nullptr) {
    ZK7NSRK::RkHeap::Destroy(m_heap);
    m_heap = nullptr;
  }
}

// What the side record holds of the tree and the heap goes before the heap.
// Most chunks with a side record hold a tree and little else: each part is
// looked at only when it holds something.
void Chunk::cleanup_side() {
  ChunkSide& side = *SideIfMade();
  if (!side.m_xpath_iters.empty()) DestroyXPathIterators(this);
  if (side.m_code_analysis != nullptr) ReleaseCodeAnalysis(this);
  delete_pits();
  if (side.m_sql_search_list != nullptr) side.m_sql_search_list->Delete();
  if (side.m_snippet_search_list != nullptr) side.m_snippet_search_list->Delete();
  side.m_sql_search_list = nullptr;
  side.m_snippet_search_list = nullptr;
  side.m_search_pattern = nullptr;
  ClearAstCheckEvents();
  // The chain of all messages was cleared before (cleanup).
  if (!side.m_formatting_messages.IsEmpty()) remove_messages(side.m_formatting_messages);
  // Tokens a new parse or the tokenizer dropped from the list live in the
  // heap as well.
  if (side.m_registered_tokens != nullptr) {
    for (Token* t : *side.m_registered_tokens) runtimechecker_ReleaseChunkHeapObject(t);
    delete side.m_registered_tokens;
    side.m_registered_tokens = nullptr;
  }
  while (Piece* piece = side.m_pieces.GetFirst()) {
    side.m_pieces.Remove(piece);
    piece->Delete();
  }
  if (!side.m_snippets.IsEmpty()) clear_all_snippets();
  side.m_input2formatted.Reset();
  side.m_formatted2input.Reset();
  release_parse_info_objects();
}

void Chunk::DeleteHeap() {
  if (m_heap == nullptr) return;
  cleanup();
  ZkfInit();
}

void Chunk::ZkfInit() {
  ChunkSide* side = SideIfMade();
  if (side != nullptr && side->m_texts != nullptr) side->m_texts->m_zkf_text = "";
}

void Chunk::AddSnippet(Snippet* snippet) { Side().m_snippets.AddTail(snippet); }

void Chunk::clear_all_snippets() {
  ChunkSide* side = SideIfMade();
  if (side == nullptr) return;
  while (Snippet* snippet = side->m_snippets.GetFirst()) {
    side->m_snippets.Remove(snippet);
    snippet->Delete();
  }
}

// ---- text and position

void Chunk::set_utf_text(String& target, const char* text, unsigned long length, int width, bool report) {
  String narrow(text, length);
  bool error = false;
  target = narrow.UTF8AsUTF(width, &error);
  if (report) process_UTF_error(error);
}

const char* Chunk::GetText(int width) {
  // The block is made again only when the text's length changed; it hangs
  // from the side record when there is one, else from the chunk alone.
  ChunkTextResult* result = TextResultIfMade();
  if (result == nullptr || result->Length() != m_text.length) {
    ChunkTextResult* fresh = ChunkTextResult::Make(m_text.length);
    if (result != nullptr) fresh->TakeConverted(result);
    ChunkTextResult::Release(result);
    result = fresh;
    if (ChunkSide* side = SideIfMade())
      side->m_text_result = result;
    else if (m_side == 0 || (m_side & kSideTagMask) == kSideIsTextResult)
      m_side = reinterpret_cast<std::uintptr_t>(result) | kSideIsTextResult;
    else
      Side().m_text_result = result;  // the list of deferred checks holds the word
  }
  if (m_text.length != 0) std::memmove(result->Text(), m_text.text, m_text.length);
  if (width == 16 || width == 32) {
    bool error = false;
    String converted = String(result->Text(), result->Length()).UTF8AsUTF(width, &error);
    process_UTF_error(error);
    result->SetConverted(converted.data(), converted.length());
    return result->Converted();
  }
  return result->Text();
}

const char* Chunk::GetName(int width) {
  if (width != 16 && width != 32) return Name();
  bool error = false;
  Texts().m_converted_name = Name().Str().UTF8AsUTF(width, &error);
  process_UTF_error(error);
  return Texts().m_converted_name;
}

const char* Chunk::GetTerminator(int width) {
  if (width != 16 && width != 32) return m_terminator;
  bool error = false;
  Texts().m_converted_terminator = m_terminator.Str().UTF8AsUTF(width, &error);
  process_UTF_error(error);
  return Texts().m_converted_terminator;
}

unsigned long Chunk::GetCharSize() {
  if (!EightBitIsUTF8() || m_text.length == 0) return m_text.length;
  bool error = false;
  unsigned long n = String::UTF8CharSize(m_text.text, m_text.length, &error);
  process_UTF_error(error);
  return n;
}

unsigned long Chunk::GetTerminatorByteOffset() const {
  if (m_terminator_line == 0 || m_terminator_line < m_start_line) return 0;
  // The start of the terminator's line: on the chunk's start line from the
  // chunk's start, on a later line after as many line breaks (a carriage
  // return, a line feed or both) past the chunk's start in the list's text.
  unsigned long line_start = m_start_byte_offset >= m_start_byte_col - 1 && m_start_byte_col != 0
                                 ? m_start_byte_offset - (m_start_byte_col - 1)
                                 : m_start_byte_offset;
  if (m_terminator_line > m_start_line) {
    if (m_chunklist == nullptr || m_chunklist->m_text == nullptr) return 0;
    const char* t = m_chunklist->m_text;
    const unsigned long n = m_chunklist->m_length;
    unsigned long i = m_start_byte_offset;
    for (unsigned int breaks = m_terminator_line - m_start_line; breaks > 0; --breaks) {
      while (i < n && t[i] != '\r' && t[i] != '\n') ++i;
      if (i >= n) return 0;
      if (t[i] == '\r' && i + 1 < n && t[i + 1] == '\n') ++i;
      ++i;
    }
    line_start = i;
  }
  const unsigned long col = m_terminator_byte_col + (m_terminator_at_end ? 1 : 0);
  return col != 0 ? line_start + col - 1 : (line_start > 0 ? line_start - 1 : 0);
}

unsigned long Chunk::GetSourceCharOffset() const {
  if (m_chunklist == nullptr) return 0;
  return m_chunklist->GetSourceCharOffset(m_start_line, m_start_col);
}

unsigned int Chunk::GetNodeCount() const {
  if (m_root == nullptr) return 0;
  unsigned int n = 1;
  for (Node* node = m_root->GetNextNode(); node != nullptr; node = node->GetNextNode()) ++n;
  return n;
}

Chunk* Chunk::GetNextChunk() {
  if (m_chunklist == nullptr) return nullptr;
  return m_chunklist->GetNextChunk(this);
}

// ---- settings

unsigned int Chunk::GetLanguage() const { return m_chunklist != nullptr ? m_chunklist->GetLanguage() : 0; }

bool Chunk::GetKeepSpaces() const { return m_chunklist != nullptr && m_chunklist->m_keep_all_whitespace; }

String Chunk::GetEncodingName() const {
  if (m_chunklist == nullptr) return String();
  return m_chunklist->m_encoding_name;
}

String Chunk::GetEncoding() const {
  if (m_chunklist == nullptr) return String();
  return m_chunklist->GetEncoding();
}

bool Chunk::EightBitIsUTF8() const { return m_chunklist != nullptr && m_chunklist->m_utf8; }

bool Chunk::GetBatchChunkTypeIsBatch() const { return m_chunklist != nullptr && m_chunklist->m_batch_is_batch; }

bool Chunk::GetBatchChunkTypeIsTopItem() const {
  return m_chunklist != nullptr && m_chunklist->m_batch_is_top_item;
}

bool Chunk::SetTargetSqlVersion(String version) {
  if (!app_IsSqlVersionValid(version, GetLanguage())) return false;
  long decoded = app_DecodeVersion(version);
  if (decoded < 0) return false;
  SetOwnTargetSqlVersion(static_cast<unsigned int>(decoded));
  return true;
}

unsigned int Chunk::GetTargetSqlVersion() const {
  unsigned int own = OwnTargetSqlVersion();
  if (own != 0 || m_chunklist == nullptr) return own;
  return m_chunklist->GetTargetSqlVersion();
}

bool Chunk::SetOverridingParseInfoVersion(int version) {
  Side().m_overriding_parseinfo_version = static_cast<unsigned int>(version);
  return app_GeneratedParseInfoVersionIsValid(static_cast<unsigned int>(version), GetLanguage());
}

unsigned int Chunk::GetEffectiveParseInfoVersion() const {
  unsigned int overriding = SideIfMade() != nullptr ? SideIfMade()->m_overriding_parseinfo_version : 0;
  if (overriding != 0 || m_chunklist == nullptr) return overriding;
  return m_chunklist->GetDefaultParseInfoVersion();
}

unsigned int Chunk::GetEffectiveParseInfoFlags() const {
  if (SideIfMade() != nullptr && SideIfMade()->m_overriding_parseinfo_flags != 0)
    return static_cast<unsigned int>(SideIfMade()->m_overriding_parseinfo_flags);
  if (m_chunklist == nullptr) return 0;
  return static_cast<unsigned int>(m_chunklist->m_default_parseinfo_flags);
}

// ---- parsers

AnyParser* Chunk::GetDeepParser() const {
  if (m_chunklist == nullptr) return nullptr;
  return m_use_alternate_deep_parser ? m_chunklist->GetAlternateDeepParser()
                                     : m_chunklist->GetStandardDeepParser();
}

namespace {

struct Range {
  unsigned short first, last;
};

const Range kOracleNot[] = {{292, 292}};
const Range kRmanNot[] = {{850, 850}};
const Range kMySqlNot[] = {{176, 191}};
const Range kUdbNot[] = {{33, 33},    {44, 44},    {82, 82},    {134, 134},   {168, 168},   {220, 220},
                         {472, 472},  {478, 478},  {499, 499},  {518, 549},   {551, 601},   {603, 604},
                         {606, 618},  {620, 643},  {645, 645},  {711, 718},   {773, 785},   {787, 787},
                         {890, 890},  {1115, 1118}, {1122, 1122}, {1139, 1139}};
const Range kZosNot[] = {{220, 220}, {246, 246}, {419, 432}, {434, 449}, {451, 457},
                         {459, 517}, {813, 820}, {890, 890}, {1139, 1139}};
const Range kSybaseNot[] = {{753, 764}};
const Range kPgSqlNot[] = {{179, 179}};
const Range kNetezzaNot[] = {{220, 220}, {1148, 1148}};

template <unsigned int N>
bool parseable(const Range (&ranges)[N], unsigned int type) {
  for (const Range& r : ranges)
    if (type >= r.first && type <= r.last) return false;
  return true;
}

}  // namespace

bool Chunk::CanBeParsed() const {
  unsigned int type = m_type;
  if (type >= CHUNKTYPE_SLOTS) return false;
  switch (GetLanguage()) {
    case 10: return parseable(kOracleNot, type);
    case 11: return parseable(kRmanNot, type);
    case 12: return true;
    case 20:
    case 21: return true;
    case 30: return parseable(kMySqlNot, type);
    case 40: return parseable(kUdbNot, type);
    case 41: return parseable(kZosNot, type);
    case 50: return parseable(kSybaseNot, type);
    case 60: return parseable(kPgSqlNot, type);
    case 70: return parseable(kNetezzaNot, type);
    default: return false;
  }
}

}  // namespace ZK7NS
