// Expected-token lists and the display names of their tokens.
#include "parser/expected_tokens.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace ZK7NS {

const char* const GLRExpectedTokenList::SRtype_strings[5] = {"nil", "s", "r", "rr!!!!!!", "sr!!!!!!"};

namespace {

// Records in the first block of a list (each later block twice the one
// before), and the pointer slots the token array starts with: a state lists
// a few dozen tokens, for which the doubling from one slot made several
// allocations per list.
const unsigned int kFirstBlock = 8;
const unsigned int kFirstSlots = 64;

}  // namespace

GLRExpectedTokenList::GLRExpectedTokenList()
    : m_tokens(0),
      m_spare(0),
      m_own_records(0),
      m_first_block(nullptr),
      m_blocks(0),
      m_block_records(nullptr),
      m_block_size(0),
      m_block_used(0),
      m_state(0),
      m_display_names(nullptr),
      m_ordered_texts(nullptr),
      m_ordered_capacity(0),
      m_ordered_current(false) {
  m_ordered.SetDestroyObjects(false);
}

namespace {

// A block's head: the record count of the block, in the room of one record.
union BlockHead {
  unsigned int records;
  unsigned char room[sizeof(GLRExpectedToken)];
};
static_assert(sizeof(BlockHead) == sizeof(GLRExpectedToken), "a block's head takes one record's room");

}  // namespace

GLRExpectedTokenList::~GLRExpectedTokenList() {
  if (m_own_records > 0) {
    for (unsigned int i = 0; i < m_tokens.Size(); ++i)
      if (!m_tokens[i]->m_pooled) delete m_tokens[i];
    for (unsigned int i = 0; i < m_spare.Size(); ++i)
      if (!m_spare[i]->m_pooled) delete m_spare[i];
  }
  // A block is raw room in which only the records handed out were made.
  // Every record of a block is a GLRExpectedToken itself (made by AddToken),
  // whose destructor does nothing: the room is freed without running it.
  ::operator delete(static_cast<void*>(m_first_block));
  for (unsigned int i = 0; i < m_blocks.Size(); ++i) ::operator delete(static_cast<void*>(m_blocks[i]));
  m_ordered.ClearNoDestroy();  // its entries point into the texts
  delete[] m_ordered_texts;
}

GLRString GLRExpectedTokenList::NiceToken(GLRString name) const { return name; }

DisplayNameView GLRExpectedTokenList::NiceTokenView(const char* name, DisplayNameScratch& scratch) const {
  scratch.large = NiceToken(name);
  if (scratch.large.IsEmpty()) return DisplayNameView{nullptr, 0};
  return DisplayNameView{scratch.large.data(), std::strlen(scratch.large.data())};
}

void GLRExpectedTokenList::ClearAll() {
  // The array keeps its storage for the next filling.
  // The last token goes first, so that the refilling takes the records back
  // in their order.
  const unsigned int n = m_tokens.Size();
  if (n == 0) {
    m_ordered_current = false;
    m_state = 0;
    return;
  }
  // The spare slots grown once, then filled in one pass.
  const unsigned int base = m_spare.Size();
  m_spare[base + n - 1] = nullptr;
  GLRExpectedToken** to = &m_spare[base];
  GLRExpectedToken* const* from = &m_tokens[0];
  for (unsigned int i = 0; i < n; ++i) to[i] = from[n - 1 - i];
  while (m_tokens.Size() > 0) m_tokens.DecreaseSize();
  m_ordered_current = false;
  m_state = 0;
}

void GLRExpectedTokenList::new_block(unsigned int room) {
  // Raw room: a record is made when it is handed out, not a whole block of
  // empty ones first (each message has a list of its own).
  unsigned int size = m_block_size == 0 ? kFirstBlock : 2 * m_block_size;
  if (size < room) size = room;
  void* block = ::operator new(sizeof(GLRExpectedToken) * (static_cast<std::size_t>(size) + 1));
  reinterpret_cast<BlockHead*>(block)->records = size;
  if (m_first_block == nullptr)
    m_first_block = static_cast<GLRExpectedToken*>(block);
  else
    m_blocks[m_blocks.Size()] = static_cast<GLRExpectedToken*>(block);
  m_block_records = static_cast<GLRExpectedToken*>(block) + 1;
  m_block_size = size;
  m_block_used = 0;
}

GLRExpectedToken* GLRExpectedTokenList::new_record(const char* name, int token, int reductions, int kind) {
  new_block(0);
  GLRExpectedToken* t = new (&m_block_records[m_block_used]) GLRExpectedToken(name, token, reductions, kind);
  ++m_block_used;
  t->m_pooled = true;
  return t;
}

void GLRExpectedTokenList::Reserve(unsigned int more) {
  if (more == 0) return;
  if (m_tokens.Capacity() - m_tokens.Size() < more) grow_slots(more);
  unsigned int ready = m_spare.Size() + (m_block_size - m_block_used);
  // A new block is started only when the last one is full (every block
  // before the last stays full); the doubling covers a fuller one.
  if (ready < more && m_block_used == m_block_size) new_block(more - ready);
}

void GLRExpectedTokenList::grow_slots(unsigned int more) {
  unsigned int need = m_tokens.Size() + more;
  unsigned int cap = m_tokens.Capacity() == 0 ? kFirstSlots : 2 * m_tokens.Capacity();
  m_tokens.ExtendSize(cap < need ? need : cap);
}

bool GLRExpectedTokenList::HasToken(int token) const {
  for (unsigned int i = 0; i < m_tokens.Size(); ++i)
    if (m_tokens[i]->m_token == token) return true;
  return false;
}

GLRExpectedToken* GLRExpectedTokenList::TakeToken(unsigned int i) {
  unsigned int n = m_tokens.Size();
  if (i >= n) return nullptr;
  GLRExpectedToken* t = m_tokens[i];
  for (unsigned int k = i + 1; k < n; ++k) m_tokens[k - 1] = m_tokens[k];
  m_tokens[n - 1] = nullptr;
  m_tokens.DecreaseSize();
  m_ordered_current = false;
  if (t->m_pooled) {
    // The caller owns what it takes: a token of a block is handed out as a
    // copy of its own, the block's slot kept for the next AddToken.
    GLRExpectedToken* own = new GLRExpectedToken(t->m_name.data(), t->m_token, t->m_reductions, t->m_kind);
    m_spare[m_spare.Size()] = t;
    return own;
  }
  --m_own_records;
  return t;
}

int GLRExpectedTokenList::compare_token(const void* a, const void* b) {
  const char* x = (*static_cast<GLRString* const*>(a))->data();
  const char* y = (*static_cast<GLRString* const*>(b))->data();
  while (*x == ' ') ++x;
  while (*y == ' ') ++y;
  return strcasecmp(x, y);
}

namespace {

// The words whose presence names a group, as bits: " SELECT" (a word
// that starts with SELECT), then " W " for the others (the word itself).
constexpr unsigned int kWordSelect = 1u << 0;
constexpr unsigned int kWordDelete = 1u << 1;
constexpr unsigned int kWordCreate = 1u << 2;
constexpr unsigned int kWordAlter = 1u << 3;
constexpr unsigned int kWordAscii = 1u << 4;
constexpr unsigned int kWordLatin1 = 1u << 5;
constexpr unsigned int kWordUtf8 = 1u << 6;
constexpr unsigned int kWordCharacter = 1u << 7;
constexpr unsigned int kWordBinary = 1u << 8;
constexpr unsigned int kWordNumber = 1u << 9;
const unsigned int kStatementWords = kWordSelect | kWordDelete | kWordCreate | kWordAlter;
const unsigned int kIntroducerWords = kWordAscii | kWordLatin1 | kWordUtf8;
const unsigned int kDatatypeWords = kWordCharacter | kWordBinary | kWordNumber;

bool word_is(const char* text, std::size_t length, const char* word, std::size_t n) {
  return length == n && std::memcmp(text, word, n) == 0;
}

// The group word one word (no blank in it) is, as a bit, or 0.
unsigned int group_word(const char* text, std::size_t length) {
  switch (text[0]) {
    case 'S':
      return length >= 6 && std::memcmp(text, "SELECT", 6) == 0 ? kWordSelect : 0;
    case 'D':
      return word_is(text, length, "DELETE", 6) ? kWordDelete : 0;
    case 'C':
      if (word_is(text, length, "CREATE", 6)) return kWordCreate;
      return word_is(text, length, "CHARACTER", 9) ? kWordCharacter : 0;
    case 'A':
      return word_is(text, length, "ALTER", 5) ? kWordAlter : 0;
    case '_':
      if (word_is(text, length, "_ASCII", 6)) return kWordAscii;
      if (word_is(text, length, "_LATIN1", 7)) return kWordLatin1;
      return word_is(text, length, "_UTF8", 5) ? kWordUtf8 : 0;
    case 'B':
      return word_is(text, length, "BINARY", 6) ? kWordBinary : 0;
    case 'N':
      return word_is(text, length, "NUMBER", 6) ? kWordNumber : 0;
    default:
      return 0;
  }
}

// The group words an entry holds, as the joined text " e1  e2  ... " shows
// them: a word has no blank in it, so it lies within one entry, where a
// blank (or the entry's padding) is before it, and " W " is a word of the
// entry that is W itself.
unsigned int group_words_of(const char* text, std::size_t length) {
  const char* end = text + length;
  // Most entries are one word.
  const char* blank = static_cast<const char*>(std::memchr(text, ' ', length));
  if (blank == nullptr) return length > 0 ? group_word(text, length) : 0;
  unsigned int found = 0;
  for (const char* p = text; p < end;) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    const char* q = static_cast<const char*>(std::memchr(p, ' ', static_cast<std::size_t>(end - p)));
    if (q == nullptr) q = end;
    found |= group_word(p, static_cast<std::size_t>(q - p));
    p = q;
  }
  return found;
}

}  // namespace

// The name a group of more than 50 bytes (each entry counted with a blank on
// either side) stands for, or null: the group is then listed entry by entry.
const char* ExpectedTokenGroupName(const char* const* texts, const unsigned long* lengths, std::size_t from,
                                   std::size_t to) {
  std::size_t length = 0;
  for (std::size_t i = from; i < to; ++i) length += lengths[i] + 2;
  if (length <= 50) return nullptr;
  unsigned int found = 0;
  for (std::size_t i = from; i < to; ++i) found |= group_words_of(texts[i], lengths[i]);
  return ExpectedTokenGroupNameOfWords(found);
}

unsigned int ExpectedTokenGroupWords(const char* text, std::size_t length) { return group_words_of(text, length); }

const char* ExpectedTokenGroupNameOfWords(unsigned int found) {
  if ((found & kStatementWords) == kStatementWords) return "a statement";
  if ((found & kIntroducerWords) == kIntroducerWords) return "a character set introducer";
  if ((found & kDatatypeWords) == kDatatypeWords) return "a datatype";
  return nullptr;
}

DisplayNameTable::DisplayNameTable(const char* const* names, unsigned int count, const GLRExpectedTokenList& list)
    : m_names(names), m_count(count), m_entries(new DisplayNameEntry[count]), m_texts(nullptr),
      m_lower(LocaleLowerTable()), m_ordered(false) {
  // The names the list makes on the spot are gathered in one buffer (their
  // offsets kept), which then gets its final place.
  std::vector<char> made;
  std::vector<std::size_t> offsets(count, 0);
  DisplayNameScratch scratch;
  const char* const scratch_begin = reinterpret_cast<const char*>(&scratch);
  const char* const scratch_end = scratch_begin + sizeof scratch;
  for (unsigned int t = 0; t < count; ++t) {
    DisplayNameEntry& e = m_entries[t];
    e = DisplayNameEntry{nullptr, 0, 0, 0, false, 0};
    if (names[t] == nullptr) continue;  // a token of that number has the empty name: never found here
    DisplayNameView nice = list.NiceTokenView(names[t], scratch);
    if (nice.text == nullptr) continue;
    e.length = static_cast<unsigned int>(nice.length);
    e.group_words = ExpectedTokenGroupWords(nice.text, nice.length);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(nice.text);
    std::uint64_t head = 0;
    std::size_t k = 0;
    for (; k < 7 && k < nice.length; ++k)
      head = (head << 8) | (m_lower != nullptr ? static_cast<unsigned char>(m_lower[b[k]]) : b[k]);
    e.head = head << (8 * (7 - k));
    if ((nice.text >= scratch_begin && nice.text < scratch_end) || nice.text == scratch.large.data()) {
      e.made = true;
      offsets[t] = made.size();
      made.insert(made.end(), nice.text, nice.text + nice.length);
      made.push_back('\0');
    } else {
      e.text = nice.text;
    }
  }
  if (!made.empty()) {
    m_texts = new char[made.size()];
    std::memcpy(m_texts, made.data(), made.size());
  }
  for (unsigned int t = 0; t < count; ++t)
    if (m_entries[t].made) m_entries[t].text = m_texts + offsets[t];
  // The places: the shown names sorted once, so that a message orders its
  // tokens by numbers. Only where no byte but zero lowers to zero (the
  // order of the messages' keys is then the plain order of the lowered
  // bytes).
  if (m_lower == nullptr) return;
  for (unsigned int b = 1; b < 256; ++b)
    if (static_cast<unsigned char>(m_lower[b]) == 0) return;
  const std::int32_t* lower = m_lower;
  const DisplayNameEntry* entries = m_entries;
  auto compare = [lower, entries](unsigned int x, unsigned int y) {
    const DisplayNameEntry& a = entries[x];
    const DisplayNameEntry& b = entries[y];
    // The heads first: names of fewer than seven bytes end in them.
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    if ((a.head & 0xFF) == 0) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a.text);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b.text);
    unsigned int n = a.length < b.length ? a.length : b.length;
    for (unsigned int i = 7; i < n; ++i) {
      unsigned char c = static_cast<unsigned char>(lower[p[i]]);
      unsigned char d = static_cast<unsigned char>(lower[q[i]]);
      if (c != d) return c < d ? -1 : 1;
    }
    return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
  };
  std::vector<unsigned int> shown;
  for (unsigned int t = 0; t < count; ++t)
    if (m_entries[t].text != nullptr) shown.push_back(t);
  std::sort(shown.begin(), shown.end(), [&compare](unsigned int x, unsigned int y) { return compare(x, y) < 0; });
  unsigned int place = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0 && compare(shown[i - 1], shown[i]) != 0) ++place;
    m_entries[shown[i]].place = place;
  }
  m_ordered = true;
}

namespace {

// The tables made so far, one per grammar: a slot once filled is never
// changed, so a reader finds a table without the lock.
struct DisplayNameTables {
  static const unsigned int kSlots = 64;
  const char* const* names[kSlots];
  const DisplayNameTable* tables[kSlots];
  unsigned int filled;
  std::mutex lock;
};

DisplayNameTables& display_name_tables() {
  static DisplayNameTables all{};
  return all;
}

}  // namespace

const DisplayNameTable* DisplayNameTable::ForGrammar(const char* const* names, unsigned int count,
                                                     const GLRExpectedTokenList& list) {
  if (names == nullptr || count == 0) return nullptr;
  DisplayNameTables& all = display_name_tables();
  unsigned int filled = __atomic_load_n(&all.filled, __ATOMIC_ACQUIRE);
  for (unsigned int i = 0; i < filled; ++i)
    if (all.names[i] == names) return all.tables[i]->m_count == count ? all.tables[i] : nullptr;
  std::lock_guard<std::mutex> hold(all.lock);
  filled = all.filled;
  for (unsigned int i = 0; i < filled; ++i)
    if (all.names[i] == names) return all.tables[i]->m_count == count ? all.tables[i] : nullptr;
  if (filled == DisplayNameTables::kSlots) return nullptr;
  const DisplayNameTable* table = new DisplayNameTable(names, count, list);
  all.names[filled] = names;
  all.tables[filled] = table;
  __atomic_store_n(&all.filled, filled + 1, __ATOMIC_RELEASE);
  return table;
}

namespace {

// compare_token's order on two key texts: blanks before them skipped, then
// compared without regard to case.
int compare_key(const char* x, const char* y) {
  while (*x == ' ') ++x;
  while (*y == ' ') ++y;
  return strcasecmp(x, y);
}

}  // namespace

ZK7NSRK::DLList<GLRString>* GLRExpectedTokenList::GetOrderedTokenList() {
  if (m_ordered_current) return &m_ordered;
  m_ordered.ClearNoDestroy();
  // Each shown token becomes a key: its rank (99 less its reductions, two
  // digits) before its display name. The keys are sorted stably (the first
  // of equal keys kept), cut into groups where the rank grows, a long group
  // of a known kind replaced by its name, and only then are the list's
  // entries made: an empty entry between groups, then the group's names
  // without their rank digits. The keys stand one after the other in one
  // buffer (no string of their own), so that tokens dropped as duplicates
  // or inside a named group cost no entry.
  std::string buffer;
  buffer.reserve(24 * static_cast<std::size_t>(m_tokens.Size()));
  std::vector<std::size_t> starts;
  starts.reserve(m_tokens.Size());
  for (unsigned int i = 0; i < m_tokens.Size(); ++i) {
    GLRString nice = NiceToken(GLRString(m_tokens[i]->m_name.data()));
    if (nice.IsEmpty()) continue;
    int rank = 99 - m_tokens[i]->m_reductions;
    starts.push_back(buffer.size());
    if (rank >= 0 && rank <= 99) {
      buffer.push_back(static_cast<char>('0' + rank / 10));
      buffer.push_back(static_cast<char>('0' + rank % 10));
    } else {
      char prefix[16];
      std::snprintf(prefix, sizeof prefix, "%2.2d", rank);
      buffer.append(prefix);
    }
    // The name as a C text: to its first zero byte.
    buffer.append(nice.data());
    buffer.push_back('\0');
  }
  std::vector<const char*> sorted;
  sorted.reserve(starts.size());
  for (std::size_t start : starts) sorted.push_back(buffer.data() + start);
  // A short list (the usual one) is sorted in place by insertion, a long
  // one by merging; both keep equal keys in their order.
  if (sorted.size() <= 32) {
    for (std::size_t i = 1; i < sorted.size(); ++i) {
      const char* key = sorted[i];
      std::size_t j = i;
      for (; j > 0 && compare_key(sorted[j - 1], key) > 0; --j) sorted[j] = sorted[j - 1];
      sorted[j] = key;
    }
  } else {
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const char* a, const char* b) { return compare_key(a, b) < 0; });
  }
  // The kept keys' texts with the rank digits taken off, and their ranks.
  std::vector<const char*> texts;
  std::vector<unsigned long> lengths;
  std::vector<int> ranks;
  texts.reserve(sorted.size());
  lengths.reserve(sorted.size());
  ranks.reserve(sorted.size());
  const char* kept = nullptr;
  for (const char* d : sorted) {
    if (kept != nullptr && compare_key(kept, d) == 0) continue;
    kept = d;
    int hi = (d[0] >= '0' && d[0] <= '9') ? d[0] - '0' : 0;
    int lo = (d[0] != 0 && d[1] >= '0' && d[1] <= '9') ? d[1] - '0' : 0;
    ranks.push_back(hi * 10 + lo);
    texts.push_back((d[0] >= '0' && d[0] <= '9') ? (d[1] != 0 ? d + 2 : d + 1) : d);
    lengths.push_back(std::strlen(texts.back()));
  }
  // The groups, each with its name or null, and the entries they make.
  struct Group {
    std::size_t from, to;
    const char* name;
  };
  std::vector<Group> groups;
  std::size_t entries = 0;
  for (std::size_t from = 0; from < texts.size();) {
    std::size_t to = from + 1;
    while (to < texts.size() && ranks[to] <= ranks[from]) ++to;
    const char* name = ExpectedTokenGroupName(texts.data(), lengths.data(), from, to);
    groups.push_back(Group{from, to, name});
    entries += (from > 0 ? 1 : 0) + (name != nullptr ? 1 : to - from);
    from = to;
  }
  if (entries > m_ordered_capacity) {
    delete[] m_ordered_texts;
    m_ordered_capacity = static_cast<unsigned int>(entries);
    m_ordered_texts = new GLRString[entries];
  }
  std::size_t next = 0;
  auto add = [&](const char* text) {
    GLRString* entry = &m_ordered_texts[next++];
    *entry = text;
    m_ordered.AddTail(entry);
  };
  for (const Group& g : groups) {
    if (g.from > 0) add("");
    if (g.name != nullptr) {
      add(g.name);
    } else {
      for (std::size_t i = g.from; i < g.to; ++i) add(texts[i]);
    }
  }
  // Kept until the tokens change: every text, one-line text and parse-info
  // element of the message reads it, each of which ordered it anew before.
  m_ordered_current = true;
  return &m_ordered;
}

namespace {

struct DisplayName {
  const char* name;
  const char* display;
};

const DisplayName kDisplayNames[] = {
    {"Assign", ":="}, {"Assoc", "=>"}, {"AmpersandAmpersand", "&&"}, {"AmpersandAndAssign", "&="},
    {"AtAbs", "@"}, {"AtAtSign", "@@"}, {"BackSlash_N", "\\N"}, {"Cat", "||"}, {"CaretAndAssign", "^="},
    {"ColonColon", "::"}, {"ColonIdentifier", ":"}, {"CubeRoot", "||/"}, {"DoubleExclamationMark", "!!"},
    {"DotDot", ".."}, {"Dereference", "->"}, {"DivideAndAssign", "/="}, {"Equal", "="}, {"Equality", "<=>"},
    {"ExclamationTilde", "!~"}, {"ExclamationTildeAsterisk", "!~*"}, {"ExclamationTildeTildeAsterisk", "!~~*"},
    {"ExponentSign", "**"}, {"GreaterThan", ">"}, {"GreaterThanOrEqual", ">="}, {"GreaterThanGreaterThan", ">>"},
    {"LessThan", "<"}, {"LessThanOrEqual", "<="}, {"LessThanGreaterThan", "<>"}, {"LeftJoin", "*="},
    {"LessThanLessThan", "<<"}, {"MinusAndAssign", "-="}, {"NotEqual", "!="}, {"OuterJoin", "(+)"},
    {"PlusAndAssign", "+="}, {"PercentAndAssign", "%="}, {"RightJoin", "=*"}, {"SquareRoot", "|/"},
    {"TildeAsterisk", "~*"}, {"TildeTildeAsterisk", "~~*"}, {"VerticalBarBar", "||"},
    {"VerticalBarAndAssign", "|="},
    {"PgSqlComparisionOperator", "|&>  |>>  ~=  ?-|  ?||  ?-  ?#  ?|  #<>  #<=  #>=  ##  #<  #>  #=  @>"},
    {"PgSqlUnaryOperator", "@-@  @@"}, {"VelkoParameterMarker", "V?"},
    {"Identifier", "identifier"}, {"CrossIdentifier", "identifier"}, {"CrossCrossIdentifier", "identifier"},
    {"PercentPercentIdentifier", "identifier"}, {"FROM_select_all_distinct", "identifier"},
    {"AtIdentifier", "variable"}, {"AtAtIdentifier", "global-variable"}, {"BindIdentifier", "host-variable"},
    {"HostIdentifier", "host-identifier"}, {"DollarSignIdentifier", "routine-parameter"},
    {"IntegerLiteral", "integer"}, {"DecimalLiteral", "decimal-number"}, {"FloatLiteral", "float"},
    {"ForcedFloatLiteral", "float"}, {"MoneyLiteral", "money-number"}, {"BitFieldLiteral", "binary-number"},
    {"HexLiteral", "hexadecimal-literal"}, {"HexDigitLiteral", "hexadecimal-number"}, {"StringLiteral", "string"},
    {"UnicodeStringLiteral", "unicode-string"}, {"OsFileNameLiteral", "file-name"}, {"PgDataType", "data-type"},
    {"Label", "label"}, {"Hint", "a-hint"}, {"EOS", "statement-terminator"},
    {"Block_Comment", "/*multi-line-comment*/"}, {"Dash_Comment", "--single-line-comment"},
    {"CUBE_leftparen", "CUBE"}, {"CASE_non_when", "CASE"}, {"CASE_when", "CASE"}, {"END_conversation", "END"},
    {"GLOBAL_temporary", "GLOBAL"}, {"INCLUDING_u", "INCLUDING"}, {"JOIN_operator", "JOIN"},
    {"KEEP_leftparen", "KEEP"}, {"NEW_alpha", "NEW"}, {"NEW_nonalpha", "NEW"}, {"PARTITION_p", "PARTITION"},
    {"Quoted_identifier_XMLTYPE", "XMLTYPE"}, {"ROLLUP_leftparen", "ROLLUP"}, {"SUBPARTITION_p", "SUBPARTITION"},
    {"TEMPORARY_table", "TEMPORARY"}, {"WITH_sc", "WITH"}, {"DollarSign_PARTITION", "$PARTITION"},
    {"DollarSign_IDENTITY", "$IDENTITY"}, {"DollarSign_ROWGUID", "$ROWGUID"}, {"DollarSign_ACTION", "$ACTION"},
    {"Dlr_ELSE", "$ELSE"}, {"Dlr_IF", "$IF"}, {"Dlr_ELSIF", "$ELSIF"}, {"Dlr_END", "$END"}, {"Dlr_THEN", "$THEN"},
    {"Dlr_ERROR", "$ERROR"},
    {"BEGIN2", ""}, {"DECLARE2", ""}, {"END2", ""}, {"FORCEDIFFERENCE", ""}, {"PlBeginLabel", ""},
    {"PlEndLabel", ""}, {"ZK7PRAGMA", ""}, {"ZK7_CANNED_SQLPLUS", ""}, {"ZK7_CANNED_SLASH", ""},
    {"ZK7_CANNED_OTHER", ""}, {"ZK7_OTHER", ""}, {"SubstitutionVariable", ""},
};

const std::size_t kDisplayNameCount = sizeof kDisplayNames / sizeof kDisplayNames[0];

// Orders a name of n bytes at s against a table name of m bytes, as strcmp
// orders them (the bytes compared unsigned, a name that is a prefix first).
int compare_name(const char* s, std::size_t n, const char* name, std::size_t m) {
  std::size_t k = n < m ? n : m;
  for (std::size_t i = 0; i < k; ++i)
    if (s[i] != name[i]) return static_cast<unsigned char>(s[i]) < static_cast<unsigned char>(name[i]) ? -1 : 1;
  return n < m ? -1 : (n > m ? 1 : 0);
}

// The table's entries ordered by name, with their lengths, built once
// (thread-safe static initialisation, no heap): every refused statement looks
// up the display name of each of its expected tokens, which a scan of the
// table made dear.
struct DisplayNameIndex {
  unsigned char order[kDisplayNameCount];
  unsigned char length[kDisplayNameCount];
  // By first byte, a bit for each length (63 for 63 and more) some name of
  // the table has: most names looked up (keywords) have no entry, and most
  // of those are told at once.
  std::uint64_t shapes[256];
  // The same by last byte: a name passes only when both agree.
  std::uint64_t tails[256];
  static unsigned int shape_bit(std::size_t n) { return n < 63 ? static_cast<unsigned int>(n) : 63u; }
  DisplayNameIndex() {
    std::memset(shapes, 0, sizeof shapes);
    std::memset(tails, 0, sizeof tails);
    for (std::size_t i = 0; i < kDisplayNameCount; ++i) {
      order[i] = static_cast<unsigned char>(i);
      std::size_t n = std::strlen(kDisplayNames[i].name);
      length[i] = static_cast<unsigned char>(n);
      if (n > 0) {
        shapes[static_cast<unsigned char>(kDisplayNames[i].name[0])] |= std::uint64_t{1} << shape_bit(n);
        tails[static_cast<unsigned char>(kDisplayNames[i].name[n - 1])] |= std::uint64_t{1} << shape_bit(n);
      }
    }
    std::sort(order, order + kDisplayNameCount, [](unsigned char a, unsigned char b) {
      return std::strcmp(kDisplayNames[a].name, kDisplayNames[b].name) < 0;
    });
  }
  // The display name of a name of n bytes at s, or null when the table has none.
  const char* Find(const char* s, std::size_t n) const {
    if (n == 0) return nullptr;
    const std::uint64_t bit = std::uint64_t{1} << shape_bit(n);
    if ((shapes[static_cast<unsigned char>(s[0])] & tails[static_cast<unsigned char>(s[n - 1])] & bit) == 0) return nullptr;
    std::size_t lo = 0, hi = kDisplayNameCount;
    while (lo < hi) {
      std::size_t mid = (lo + hi) / 2;
      unsigned char e = order[mid];
      int c = compare_name(s, n, kDisplayNames[e].name, length[e]);
      if (c == 0) return kDisplayNames[e].display;
      if (c < 0)
        hi = mid;
      else
        lo = mid + 1;
    }
    return nullptr;
  }
};
static_assert(kDisplayNameCount <= 256, "the index holds entry numbers in bytes");

}  // namespace

unsigned int AnyParserDisplayNameCount() { return static_cast<unsigned int>(kDisplayNameCount); }

namespace {

// The display name of the n bytes at s (a name is compared to its first zero
// byte, as Strings copy and compare; `zero_free` tells that the n bytes hold
// none).
DisplayNameView display_name_view(const char* s, std::size_t n, bool zero_free, DisplayNameScratch& scratch) {
  static const DisplayNameIndex index;
  while (n > 0 && s[n - 1] == '_') --n;
  // The name as a C text: to its first zero byte, as Strings copy and compare.
  std::size_t m = zero_free ? n : strnlen(s, n);
  if (const char* display = index.Find(s, m)) {
    if (display[0] == '\0') return DisplayNameView{nullptr, 0};
    return DisplayNameView{display, std::strlen(display)};
  }
  if (m == 11 && std::memcmp(s, "end-of-file", 11) == 0) return DisplayNameView{"end-of-input", 12};
  char c = n > 0 ? s[0] : 0;
  // Such a name is shown as it is (its first byte is no zero, so it is not empty).
  if ((c >= 'A' && c <= 'T') || c == 'V' || c == 'W') return DisplayNameView{s, m};
  // Upper case, one pair of surrounding quotes removed.
  const char* b = s;
  std::size_t len = m;
  if (len >= 2 && (b[0] == '\'' || b[0] == '"') && b[len - 1] == b[0]) {
    ++b;
    len -= 2;
  }
  if (len == 0) return DisplayNameView{nullptr, 0};
  std::vector<char> large;
  char* out = scratch.small;
  if (len > sizeof scratch.small) {
    large.resize(len);
    out = large.data();
  }
  for (std::size_t i = 0; i < len; ++i) {
    char ch = b[i];
    out[i] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
  }
  if (out == scratch.small) return DisplayNameView{out, len};
  scratch.large = GLRString(out, len);
  return DisplayNameView{scratch.large.data(), len};
}

}  // namespace

DisplayNameView AnyParserDisplayNameView(const GLRString& name, DisplayNameScratch& scratch) {
  return display_name_view(name.data(), name.length(), false, scratch);
}

DisplayNameView AnyParserDisplayNameView(const char* name, DisplayNameScratch& scratch) {
  return display_name_view(name, std::strlen(name), true, scratch);
}

GLRString AnyParserDisplayName(const GLRString& name) {
  DisplayNameScratch scratch;
  DisplayNameView view = AnyParserDisplayNameView(name, scratch);
  return view.text == nullptr ? GLRString() : GLRString(view.text, view.length);
}

}  // namespace ZK7NS
