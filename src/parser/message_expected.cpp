// The message's side of expected-token lists: ownership and the ordered
// display names the message texts are built from.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/message.h"
#include "parser/expected_tokens.h"

namespace ZK7NS {

void Message::SetExpectedTokens(GLRExpectedTokenList* list) {
  if (list == m_expected) return;
  delete m_expected;
  m_expected = list;
}

namespace {

// A key and its first eight bytes as strcasecmp compares them: each byte
// lower-cased as the locale does it (so that comparing two heads as numbers
// orders them as strcasecmp orders those bytes), zero after the key's end.
struct Key {
  const char* text;
  std::uint64_t head;
  unsigned long length;
};

// The locale's lower-case table as tolower reads it (glibc), fetched once
// per ordering instead of a call per byte.
class LowerCase {
 public:
#ifdef __GLIBC__
  LowerCase() : m_table(LocaleLowerTable()) {}
  unsigned char operator()(unsigned char c) const { return static_cast<unsigned char>(m_table[c]); }
  const std::int32_t* Table() const { return m_table; }

 private:
  const std::int32_t* m_table;
#else
  unsigned char operator()(unsigned char c) const { return static_cast<unsigned char>(std::tolower(c)); }
  const std::int32_t* Table() const { return nullptr; }
#endif
};

Key make_key(const char* text, unsigned long length, const LowerCase& lower) {
  std::uint64_t head = 0;
  int i = 0;
  for (; i < 8 && text[i] != '\0'; ++i) head = (head << 8) | lower(static_cast<unsigned char>(text[i]));
  for (; i < 8; ++i) head <<= 8;
  return Key{text, head, length};
}

// Two keys in the order of the lists: compared without regard to case (a
// key starts with its rank digits, never with the blanks the lists' own
// comparison skips). Equal heads with a zero byte in them are equal keys.
int compare_key(const Key& x, const Key& y) {
  if (x.head != y.head) return x.head < y.head ? -1 : 1;
  if ((x.head & 0xFF) == 0) return 0;
  return strcasecmp(x.text + 8, y.text + 8);
}

// The buffers of a list longer than an ordering holds in place.
struct LongListBuffers {
  std::vector<char> text;
  std::vector<const char*> entries;
  std::vector<unsigned int> lengths;
  std::vector<unsigned long> starts;
  std::vector<Key> sorted;
  std::vector<const char*> texts;
  std::vector<unsigned long> text_lengths;
  std::vector<int> ranks;
};


// A short key: the rank in the top byte, then the name's first seven bytes
// lower-cased as the locale does it (zero after the name's end); equal
// heads of a name that goes on are told by the rest of the names. The name
// is a view (not ended by a zero byte where a display name cuts it).
struct ShortKey {
  std::uint64_t head;
  const char* text;
  unsigned int length;
  unsigned int words;  // the name's group words, or kNoWords when not known
};

const unsigned int kNoWords = ~0u;

// Orders two short keys as strcasecmp orders their key texts (the rank's
// two digits, then the name).
inline int compare_short(const ShortKey& x, const ShortKey& y, const LowerCase& lower) {
  if (x.head != y.head) return x.head < y.head ? -1 : 1;
  if ((x.head & 0xFF) == 0) return 0;
  unsigned int n = x.length < y.length ? x.length : y.length;
  for (unsigned int i = 7; i < n; ++i) {
    unsigned char a = lower(static_cast<unsigned char>(x.text[i]));
    unsigned char b = lower(static_cast<unsigned char>(y.text[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  return x.length < y.length ? -1 : (x.length > y.length ? 1 : 0);
}

// A short key's head: the rank in the top byte, then the name's first
// seven bytes lower-cased, zero after the name's end.
inline std::uint64_t short_head(int rank, const char* text, std::size_t length, const LowerCase& lower) {
  std::uint64_t head = static_cast<std::uint64_t>(rank);
  const unsigned char* b = reinterpret_cast<const unsigned char*>(text);
  if (length >= 7) {
    head = (head << 56) | (std::uint64_t{lower(b[0])} << 48) | (std::uint64_t{lower(b[1])} << 40) |
           (std::uint64_t{lower(b[2])} << 32) | (std::uint64_t{lower(b[3])} << 24) |
           (std::uint64_t{lower(b[4])} << 16) | (std::uint64_t{lower(b[5])} << 8) | lower(b[6]);
  } else {
    std::size_t k = 0;
    for (; k < length; ++k) head = (head << 8) | lower(b[k]);
    head <<= 8 * (7 - k);
  }
  return head;
}

// Puts a key among the `count` sorted ones after every key that is not
// greater (found by a step back from the end in a short run, by halving in
// a longer one), so that equal keys keep their order.
inline void insert_short(ShortKey* keys, unsigned int count, const ShortKey& key, const LowerCase& lower) {
  unsigned int lo = 0, hi = count;
  if (hi > 0 && compare_short(keys[hi - 1], key, lower) <= 0) {
    lo = hi;
  } else if (hi <= 8) {
    for (lo = hi; lo > 0 && compare_short(keys[lo - 1], key, lower) > 0; --lo) keys[lo] = keys[lo - 1];
  } else {
    while (lo < hi) {
      unsigned int mid = (lo + hi) / 2;
      if (compare_short(keys[mid], key, lower) <= 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    std::memmove(keys + lo + 1, keys + lo, (count - lo) * sizeof(ShortKey));
  }
  keys[lo] = key;
}

// ExpectedTokenGroupName of [from, to) (a group of more than 50 bytes), with
// the group words the names carry where they are known.
const char* group_name(const char* const* texts, const unsigned long* lengths, const unsigned int* words,
                       unsigned int from, unsigned int to) {
  unsigned int found = 0;
  for (unsigned int i = from; i < to; ++i)
    found |= words[i] != kNoWords ? words[i] : ExpectedTokenGroupWords(texts[i], lengths[i]);
  return ExpectedTokenGroupNameOfWords(found);
}

}  // namespace

ExpectedTokenOrder::ExpectedTokenOrder(const GLRExpectedTokenList* list)
    : m_has_list(list != nullptr),
      m_texts_last(false),
      m_count(0),
      m_entries(m_inline_entries),
      m_lengths(m_inline_lengths),
      m_heap(nullptr) {
  if (list == nullptr) return;
  if (order_places(list)) {
    m_texts_last = true;
    return;
  }
  if (!order_short(list)) order_keys(list);
}

// Each shown token's key is one number: its rank, its name's place in the
// grammar's table, its index in the list (so that the first of equal names
// sorts first); the keys, which come in a few rising runs (a state's rows
// list their tokens by number, which mostly follows the names, a rank at a
// time), are sorted by merging those runs, without a name's bytes, and
// equal names are equal places. The duplicates are left out as the groups
// are made.
bool ExpectedTokenOrder::order_places(const GLRExpectedTokenList* list) {
  const DisplayNameTable* names = list->DisplayNames();
  if (names == nullptr || !names->Ordered()) return false;
  const unsigned int n = list->GetCount();
  if (n > kInline) return false;
  const std::int32_t* const lower = LocaleLowerTable();
  if (lower == nullptr || names->LowerTable() != lower) return false;
  static_assert(kInline <= 256, "a key holds the token's index in its low byte");
  std::uint64_t keys[kInline];
  std::uint64_t merged[kInline];
  const DisplayNameEntry* shown[kInline];
  // Where each rising run of keys starts, then the count.
  unsigned int runs[kInline + 1];
  unsigned int run_count = 0;
  unsigned int count = 0;
  std::size_t used = 0;
  for (unsigned int i = 0; i < n; ++i) {
    const GLRExpectedToken* token = list->GetToken(i);
    const int rank = 99 - token->m_reductions;
    if (rank < 0 || rank > 99) return false;
    const DisplayNameEntry* e = names->Find(token->m_token, token->m_name.data());
    if (e == nullptr) return false;
    if (e->text == nullptr) continue;
    if (e->made) {
      // Room as if made here, so that the same lists fall to order_keys.
      if (used + e->length + 1 > kInlineText) return false;
      used += e->length + 1;
    }
    shown[i] = e;
    const std::uint64_t key =
        (static_cast<std::uint64_t>(rank) << 48) | (static_cast<std::uint64_t>(e->place) << 8) | i;
    if (count == 0 || key < keys[count - 1]) runs[run_count++] = count;
    keys[count++] = key;
  }
  runs[run_count] = count;
  // Pairs of runs merged until one is left (the keys are distinct).
  std::uint64_t* from = keys;
  std::uint64_t* to = merged;
  while (run_count > 1) {
    unsigned int made = 0;
    for (unsigned int r = 0; r < run_count; r += 2) {
      unsigned int i = runs[r];
      const unsigned int mid = runs[r + 1];
      const unsigned int end = r + 2 <= run_count ? runs[r + 2] : mid;
      unsigned int j = mid, o = i;
      while (i < mid && j < end) to[o++] = from[i] < from[j] ? from[i++] : from[j++];
      while (i < mid) to[o++] = from[i++];
      while (j < end) to[o++] = from[j++];
      runs[made++] = runs[r];
    }
    runs[made] = count;
    run_count = made;
    std::uint64_t* t = from;
    from = to;
    to = t;
  }
  // The groups: runs of one rank, each entry a kept name; a group of more
  // than 50 bytes whose names' words name it is replaced by that name.
  const char** const entries = m_entries;
  unsigned int* const lengths = m_lengths;
  unsigned int out = 0;
  std::uint64_t last = ~std::uint64_t{0};
  std::uint64_t group_rank = ~std::uint64_t{0};
  unsigned int group_start = 0;
  unsigned long bytes = 0;
  unsigned int words = 0;
  for (unsigned int k = 0; k < count; ++k) {
    const std::uint64_t key = from[k];
    const std::uint64_t name = key >> 8;
    if (name == last) continue;  // the same name in the same rank
    last = name;
    if ((name >> 40) != group_rank) {
      if (out > 0) {
        out = end_group(group_start, out, bytes, words);
        entries[out] = "";
        lengths[out++] = 0;
      }
      group_rank = name >> 40;
      group_start = out;
      bytes = 0;
      words = 0;
    }
    const DisplayNameEntry* e = shown[key & 0xFF];
    entries[out] = e->text;
    lengths[out++] = e->length;
    bytes += e->length + 2;
    words |= e->group_words;
  }
  if (out > 0) out = end_group(group_start, out, bytes, words);
  m_count = out;
  return true;
}

unsigned int ExpectedTokenOrder::end_group(unsigned int start, unsigned int end, unsigned long bytes,
                                           unsigned int words) {
  // Only a group of more than 50 bytes may stand for a name.
  if (bytes <= 50) return end;
  const char* group = ExpectedTokenGroupNameOfWords(words);
  if (group == nullptr) return end;
  m_entries[start] = group;
  m_lengths[start] = static_cast<unsigned int>(std::strlen(group));
  return start + 1;
}

void ExpectedTokenOrder::put_groups(const char* const* texts, const unsigned long* lengths,
                                    const unsigned int* words, const unsigned int* ranks, unsigned int kept) {
  unsigned int from = 0;
  while (from < kept) {
    unsigned int to = from + 1;
    unsigned long bytes = lengths[from] + 2;
    while (to < kept && ranks[to] == ranks[from]) bytes += lengths[to++] + 2;
    // Only a group of more than 50 bytes may stand for a name.
    put_group(bytes > 50 ? group_name(texts, lengths, words, from, to) : nullptr, texts, lengths, from, to);
    from = to;
  }
}

void ExpectedTokenOrder::put_group(const char* group, const char* const* texts, const unsigned long* lengths,
                                   unsigned int from, unsigned int to) {
  if (from > 0) {
    m_entries[m_count] = "";
    m_lengths[m_count++] = 0;
  }
  if (group != nullptr) {
    m_entries[m_count] = group;
    m_lengths[m_count++] = static_cast<unsigned int>(std::strlen(group));
    return;
  }
  for (unsigned int i = from; i < to; ++i) {
    m_entries[m_count] = texts[i];
    m_lengths[m_count++] = static_cast<unsigned int>(lengths[i]);
  }
}

// The same ordering as order_keys for the usual list: each shown token's
// key is its rank and a view of its display name (copied only when the
// view points into the scratch), sorted stably as it is made (each key put
// after the keys not greater than it); equal keys after the first are left
// out, the groups and their names made as there.
bool ExpectedTokenOrder::order_short(const GLRExpectedTokenList* list) {
  unsigned int n = list->GetCount();
  if (n > kInline) return false;
  ShortKey keys[kInline];
  unsigned int count = 0;
  std::size_t used = 0;
  DisplayNameScratch scratch;
  const char* const scratch_begin = reinterpret_cast<const char*>(&scratch);
  const char* const scratch_end = scratch_begin + sizeof scratch;
  const LowerCase lower;
  // The grammar's names, read by token number; their heads hold when they
  // were lower-cased as this ordering does it.
  const DisplayNameTable* names = list->DisplayNames();
  const bool heads = names != nullptr && lower.Table() != nullptr && names->LowerTable() == lower.Table();
  unsigned int words[kInline];
  for (unsigned int i = 0; i < n; ++i) {
    const GLRExpectedToken* token = list->GetToken(i);
    int rank = 99 - token->m_reductions;
    if (rank < 0 || rank > 99) return false;
    if (const DisplayNameEntry* e = names != nullptr ? names->Find(token->m_token, token->m_name.data()) : nullptr) {
      if (e->text == nullptr) continue;
      if (e->made) {
        // Room as if made here, so that the same lists fall to order_keys.
        if (used + e->length + 1 > kInlineText) return false;
        used += e->length + 1;
      }
      std::uint64_t head;
      if (heads) {
        head = (static_cast<std::uint64_t>(rank) << 56) | e->head;
      } else {
        head = short_head(rank, e->text, e->length, lower);
      }
      insert_short(keys, count, ShortKey{head, e->text, e->length, e->group_words}, lower);
      ++count;
      continue;
    }
    DisplayNameView nice = list->NiceTokenView(token->m_name.data(), scratch);
    if (nice.text == nullptr) continue;
    const char* text = nice.text;
    std::size_t length = nice.length;
    if ((text >= scratch_begin && text < scratch_end) || text == scratch.large.data()) {
      // Made on the spot: the next name may overwrite it.
      if (used + length + 1 > kInlineText) return false;
      std::memcpy(m_inline_text + used, text, length);
      m_inline_text[used + length] = '\0';
      text = m_inline_text + used;
      used += length + 1;
    }
    std::uint64_t head = short_head(rank, text, length, lower);
    insert_short(keys, count, ShortKey{head, text, static_cast<unsigned int>(length), kNoWords}, lower);
    ++count;
  }
  // The kept keys (the first of equal ones), then their groups: a group is
  // a run of one rank.
  const char* texts[kInline];
  unsigned long lengths[kInline];
  unsigned int ranks[kInline];
  unsigned int kept = 0;
  for (unsigned int k = 0; k < count; ++k) {
    if (k > 0 && compare_short(keys[k - 1], keys[k], lower) == 0) continue;
    texts[kept] = keys[k].text;
    lengths[kept] = keys[k].length;
    words[kept] = keys[k].words;
    ranks[kept++] = static_cast<unsigned int>(keys[k].head >> 56);
  }
  put_groups(texts, lengths, words, ranks, kept);
  return true;
}

// Each shown token becomes a key: its rank (99 less its reductions, two
// digits) before its display name, the keys one after the other in one
// buffer. The keys are sorted stably (the first of equal keys kept), cut
// into groups where the rank grows, a long group of a known kind replaced by
// its name; the entries are then the groups' names without their rank
// digits with an empty entry between two groups. The same ordering as the
// list's own GetOrderedTokenList, without a string or list node per entry.
void ExpectedTokenOrder::order_keys(const GLRExpectedTokenList* list) {
  unsigned int n = list->GetCount();
  LongListBuffers* heap = nullptr;
  unsigned long starts_inline[kInline];
  Key sorted_inline[kInline];
  const char* texts_inline[kInline];
  unsigned long text_lengths_inline[kInline];
  int ranks_inline[kInline];
  unsigned long* starts = starts_inline;
  Key* sorted = sorted_inline;
  const char** texts = texts_inline;
  unsigned long* text_lengths = text_lengths_inline;
  int* ranks = ranks_inline;
  if (n > kInline) {
    heap = new LongListBuffers;
    m_heap = heap;
    heap->starts.resize(n);
    heap->sorted.resize(n);
    heap->texts.resize(n);
    heap->text_lengths.resize(n);
    heap->ranks.resize(n);
    heap->entries.resize(2 * static_cast<std::size_t>(n));
    heap->lengths.resize(2 * static_cast<std::size_t>(n));
    starts = heap->starts.data();
    sorted = heap->sorted.data();
    texts = heap->texts.data();
    text_lengths = heap->text_lengths.data();
    ranks = heap->ranks.data();
    m_entries = heap->entries.data();
    m_lengths = heap->lengths.data();
  }
  char* text = m_inline_text;
  std::size_t capacity = kInlineText;
  std::size_t used = 0;
  unsigned int keys = 0;
  DisplayNameScratch scratch;
  for (unsigned int i = 0; i < n; ++i) {
    const GLRExpectedToken* token = list->GetToken(i);
    DisplayNameView nice = list->NiceTokenView(token->m_name.data(), scratch);
    if (nice.text == nullptr) continue;
    int rank = 99 - token->m_reductions;
    char prefix[16];
    std::size_t prefix_length = 2;
    if (rank >= 0 && rank <= 99) {
      prefix[0] = static_cast<char>('0' + rank / 10);
      prefix[1] = static_cast<char>('0' + rank % 10);
    } else {
      std::snprintf(prefix, sizeof prefix, "%2.2d", rank);
      prefix_length = std::strlen(prefix);
    }
    // The name as a C text: to its first zero byte.
    const char* name = nice.text;
    std::size_t name_length = nice.length;
    std::size_t need = used + prefix_length + name_length + 1;
    if (need > capacity) {
      if (heap == nullptr) {
        heap = new LongListBuffers;
        m_heap = heap;
      }
      std::size_t grown = std::max(need, 2 * capacity);
      if (text == m_inline_text) {
        heap->text.resize(grown);
        std::memcpy(heap->text.data(), m_inline_text, used);
      } else {
        heap->text.resize(grown);
      }
      text = heap->text.data();
      capacity = grown;
    }
    starts[keys++] = used;
    std::memcpy(text + used, prefix, prefix_length);
    std::memcpy(text + used + prefix_length, name, name_length);
    text[need - 1] = '\0';
    used = need;
  }
  const LowerCase lower;
  // Each key ends one byte (its zero) before the next one starts.
  for (unsigned int k = 0; k < keys; ++k)
    sorted[k] = make_key(text + starts[k], (k + 1 < keys ? starts[k + 1] : used) - starts[k] - 1, lower);
  // A short list (the usual one) is sorted in place by insertion, a long
  // one by merging; both keep equal keys in their order.
  if (keys <= 32) {
    for (unsigned int i = 1; i < keys; ++i) {
      Key key = sorted[i];
      unsigned int j = i;
      for (; j > 0 && compare_key(sorted[j - 1], key) > 0; --j) sorted[j] = sorted[j - 1];
      sorted[j] = key;
    }
  } else {
    std::stable_sort(sorted, sorted + keys, [](const Key& a, const Key& b) { return compare_key(a, b) < 0; });
  }
  // The kept keys' texts with the rank digits taken off, and their ranks.
  unsigned int kept_count = 0;
  Key kept{nullptr, 0, 0};
  for (unsigned int k = 0; k < keys; ++k) {
    const Key& key = sorted[k];
    if (kept.text != nullptr && compare_key(kept, key) == 0) continue;
    kept = key;
    const char* d = key.text;
    int hi = (d[0] >= '0' && d[0] <= '9') ? d[0] - '0' : 0;
    int lo = (d[0] != 0 && d[1] >= '0' && d[1] <= '9') ? d[1] - '0' : 0;
    ranks[kept_count] = hi * 10 + lo;
    const char* shown = (d[0] >= '0' && d[0] <= '9') ? (d[1] != 0 ? d + 2 : d + 1) : d;
    text_lengths[kept_count] = key.length - static_cast<unsigned long>(shown - d);
    texts[kept_count++] = shown;
  }
  unsigned int from = 0;
  while (from < kept_count) {
    unsigned int to = from + 1;
    while (to < kept_count && ranks[to] <= ranks[from]) ++to;
    put_group(ExpectedTokenGroupName(texts, text_lengths, from, to), texts, text_lengths, from, to);
    from = to;
  }
}

ExpectedTokenOrder::~ExpectedTokenOrder() { delete static_cast<LongListBuffers*>(m_heap); }

}  // namespace ZK7NS
