// Regexp: compiler and matcher.
//
// The compiler runs twice over the pattern: the first pass only counts the
// program's size and finds the errors, the second writes the program. A node
// is one kind byte and a 16-bit offset to the next node (high byte first,
// backwards for the loop-back kind), followed for some kinds by an operand.
//
// The matcher walks the program without recursion: every choice (the
// alternatives of a branch, the counts of a repetition) is a frame on a
// heap-allocated stack, and group positions changed after a frame was pushed
// are logged so that backtracking can restore them. Whether the rest of the
// program matches from a node at a text position depends on nothing else, so
// a branch entered at a position where it failed before fails at once, and a
// repetition remembers the run of bytes its operand covers and the stretch of
// positions from which the rest of the program is known to fail. That keeps
// the work polynomial in the text length for any pattern.
#include "rusk/rk_regexp.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZK7NSRK {

namespace {

const unsigned char kMagic = 0x9C;

// Node kinds.
const char kEnd = 0;       // success
const char kBol = 1;       // start of the text
const char kEol = 2;       // end of the text
const char kAny = 3;       // any one byte
const char kAnyOf = 4;     // one byte of a set
const char kAnyBut = 5;    // one byte not in a set
const char kBranch = 6;    // alternative
const char kBack = 7;      // loop back
const char kExactly = 8;   // literal run
const char kNothing = 9;   // empty
const char kStar = 10;     // greedy, zero or more
const char kPlus = 11;     // greedy, one or more
const char kWordA = 12;    // start of a word
const char kWordZ = 13;    // end of a word
const char kLStar = 14;    // lazy, zero or more
const char kLPlus = 15;    // lazy, one or more
const char kOpen = 20;     // 21..29: start of group 1..9
const char kClose = 30;    // 31..39: end of group 1..9

// Compiler flags of a piece.
const int kWorst = 0;
const int kHasWidth = 1;   // never matches the empty string
const int kSimple = 2;     // matches exactly one byte
const int kSpStart = 4;    // begins with "*" or "?"

const long long kMaxProgram = 32767;

// The first pass writes here, which means nowhere.
char g_dummy;

inline unsigned char op_of(const char* p) { return static_cast<unsigned char>(p[0]); }
inline const char* operand_of(const char* p) { return p + 3; }
inline bool is_mult(char c) { return c == '*' || c == '+' || c == '?'; }

// Word bytes of the "C" locale, whatever the host's locale is.
inline bool is_word(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '_';
}

// Bounds of the matcher's bookkeeping. A match that would need more gives up
// with an error rather than exhausting memory.
const size_t kMaxFrames = size_t(1) << 20;
const size_t kMaxTrail = size_t(1) << 22;
const size_t kMaxMemo = size_t(1) << 22;

// Open-addressing set or map of 64-bit keys (all ones is never a key).
class KeyTable {
 public:
  struct Value {
    size_t a, b;
  };
  explicit KeyTable(bool with_values) : m_with_values(with_values) {}
  ~KeyTable() {
    free(m_keys);
    free(m_values);
  }
  KeyTable(const KeyTable&) = delete;
  KeyTable& operator=(const KeyTable&) = delete;

  size_t Count() const { return m_count; }

  const Value* Find(uint64_t key) const {
    if (m_capacity == 0) return nullptr;
    size_t i = Slot(key);
    while (m_keys[i] != kEmpty) {
      if (m_keys[i] == key) return m_with_values ? &m_values[i] : &m_no_value;
      i = (i + 1) & (m_capacity - 1);
    }
    return nullptr;
  }

  // False when memory runs out.
  bool Put(uint64_t key, Value v) {
    if ((m_count + 1) * 2 > m_capacity && !Grow()) return false;
    size_t i = Slot(key);
    while (m_keys[i] != kEmpty && m_keys[i] != key) i = (i + 1) & (m_capacity - 1);
    if (m_keys[i] == kEmpty) {
      m_keys[i] = key;
      m_count++;
    }
    if (m_with_values) m_values[i] = v;
    return true;
  }

 private:
  static const uint64_t kEmpty = ~uint64_t(0);

  size_t Slot(uint64_t key) const {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 29;
    return static_cast<size_t>(key) & (m_capacity - 1);
  }

  bool Grow() {
    size_t capacity = m_capacity ? m_capacity * 2 : 64;
    uint64_t* keys = static_cast<uint64_t*>(malloc(capacity * sizeof(uint64_t)));
    Value* values = nullptr;
    if (keys == nullptr) return false;
    if (m_with_values) {
      values = static_cast<Value*>(malloc(capacity * sizeof(Value)));
      if (values == nullptr) {
        free(keys);
        return false;
      }
    }
    for (size_t i = 0; i < capacity; i++) keys[i] = kEmpty;
    uint64_t* old_keys = m_keys;
    Value* old_values = m_values;
    size_t old_capacity = m_capacity;
    m_keys = keys;
    m_values = values;
    m_capacity = capacity;
    for (size_t i = 0; i < old_capacity; i++) {
      if (old_keys[i] == kEmpty) continue;
      size_t j = Slot(old_keys[i]);
      while (m_keys[j] != kEmpty) j = (j + 1) & (m_capacity - 1);
      m_keys[j] = old_keys[i];
      if (m_with_values) m_values[j] = old_values[i];
    }
    free(old_keys);
    free(old_values);
    return true;
  }

  bool m_with_values;
  uint64_t* m_keys = nullptr;
  Value* m_values = nullptr;
  size_t m_capacity = 0;
  size_t m_count = 0;
  Value m_no_value = {0, 0};
};

// A growable array of plain structs in malloc'ed memory.
template <class T>
class Stack {
 public:
  explicit Stack(size_t limit) : m_limit(limit) {}
  ~Stack() { free(m_items); }
  Stack(const Stack&) = delete;
  Stack& operator=(const Stack&) = delete;
  size_t Size() const { return m_size; }
  T& operator[](size_t i) { return m_items[i]; }
  T& Back() { return m_items[m_size - 1]; }
  void Pop() { m_size--; }
  void Shrink(size_t size) { m_size = size; }
  void Clear() { m_size = 0; }
  // False at the limit or when memory runs out.
  bool Push(const T& item) {
    if (m_size == m_capacity) {
      if (m_capacity >= m_limit) return false;
      size_t capacity = m_capacity ? m_capacity * 2 : 32;
      if (capacity > m_limit) capacity = m_limit;
      T* items = static_cast<T*>(realloc(m_items, capacity * sizeof(T)));
      if (items == nullptr) return false;
      m_items = items;
      m_capacity = capacity;
    }
    m_items[m_size++] = item;
    return true;
  }

 private:
  T* m_items = nullptr;
  size_t m_size = 0;
  size_t m_capacity = 0;
  size_t m_limit;
};

}  // namespace

// One Match: the state shared by all tries at the different start positions.
class RegexpMatcher {
 public:
  RegexpMatcher(const Regexp& re, const char* text)
      : m_re(re), m_prog(re.m_program), m_bol(text), m_memo(false), m_repeat(true),
        m_frames(kMaxFrames), m_trail(kMaxTrail) {}

  // 1 when the program matches at the position, 0 when not, -1 when the
  // match was given up (an error has been collected).
  int Try(const char* at);

 private:
  enum { kBranchFrame, kRepeatFrame };
  struct Frame {
    int kind;
    int node;   // offset of the branch entered or of the repetition node
    int alt;    // branch: offset of the alternative being tried
    char nextch;
    bool lazy;
    size_t trail;
    size_t base;  // text position (offset) where the node was entered
    size_t count, min, max;
  };
  struct Undo {
    const char** slot;
    const char* old;
  };

  void Fail(const char* message) { m_re.regerror(message); }
  bool SetGroup(const char** slot, const char* pos);
  bool Backtrack(const char** scan, const char** pos);
  bool NextCount(Frame& f, bool first);
  void RepeatFailed(const Frame& f);
  long long RunLength(int node, const char* opnd, size_t p);
  int Offset(const char* p) const { return static_cast<int>(p - m_prog); }

  static uint64_t MemoKey(int node, size_t pos) {
    return (static_cast<uint64_t>(pos) << 16) | static_cast<uint64_t>(node);
  }
  static uint64_t RunKey(int node) { return static_cast<uint64_t>(node) << 1; }
  static uint64_t FailKey(int node) { return (static_cast<uint64_t>(node) << 1) | 1; }

  const Regexp& m_re;
  const char* m_prog;
  const char* m_bol;
  KeyTable m_memo;     // (branch, position) pairs known to fail
  KeyTable m_repeat;   // per repetition: its operand's run, and failing stretch
  Stack<Frame> m_frames;
  Stack<Undo> m_trail;
  bool m_abort = false;
};

bool RegexpMatcher::SetGroup(const char** slot, const char* pos) {
  if (m_frames.Size() > 0 && *slot != pos) {
    if (!m_trail.Push(Undo{slot, *slot})) {
      Fail("match too complex");
      m_abort = true;
      return false;
    }
  }
  *slot = pos;
  return true;
}

// How many bytes from text offset p the single-byte node at opnd matches;
// -1 for a node that cannot repeat. The run found is remembered, so entering
// the same repetition again inside that run costs nothing.
long long RegexpMatcher::RunLength(int node, const char* opnd, size_t p) {
  const KeyTable::Value* run = m_repeat.Find(RunKey(node));
  if (run != nullptr && run->a <= p && p <= run->b) return static_cast<long long>(run->b - p);
  size_t e = p;
  const char* text = m_bol;
  switch (op_of(opnd)) {
    case kAny:
      e = p + strlen(text + p);
      break;
    case kExactly: {
      char ch = *operand_of(opnd);
      if (ch == '\0') break;
      while (text[e] == ch) {
        e++;
        if (run != nullptr && p < run->a && e == run->a) {
          e = run->b;
          break;
        }
      }
      break;
    }
    case kAnyOf:
    case kAnyBut: {
      const char* set = operand_of(opnd);
      bool want = op_of(opnd) == kAnyOf;
      while (text[e] != '\0' && (strchr(set, text[e]) != nullptr) == want) {
        e++;
        if (run != nullptr && p < run->a && e == run->a) {
          e = run->b;
          break;
        }
      }
      break;
    }
    default:
      Fail("internal foulup");
      return -1;
  }
  m_repeat.Put(RunKey(node), KeyTable::Value{p, e});  // only a hint: may fail
  return static_cast<long long>(e - p);
}

// Chooses the first (or next) count of a repetition worth trying: greedy from
// the most down, lazy from the least up, skipping counts after which the next
// literal cannot match and positions already known to fail.
bool RegexpMatcher::NextCount(Frame& f, bool first) {
  const KeyTable::Value* known = m_repeat.Find(FailKey(f.node));
  size_t lo = known ? known->a : 1, hi = known ? known->b : 0;
  if (!f.lazy) {
    long long c = first ? static_cast<long long>(f.max) : static_cast<long long>(f.count) - 1;
    while (c >= static_cast<long long>(f.min)) {
      size_t q = f.base + static_cast<size_t>(c);
      if (lo <= q && q <= hi) {
        c = static_cast<long long>(lo) - static_cast<long long>(f.base) - 1;
        continue;
      }
      if (f.nextch != '\0' && m_bol[q] != f.nextch) {
        c--;
        continue;
      }
      f.count = static_cast<size_t>(c);
      return true;
    }
    return false;
  }
  size_t c = first ? f.min : f.count + 1;
  while (c <= f.max) {
    size_t q = f.base + c;
    if (lo <= q && q <= hi) {
      c = hi - f.base + 1;
      continue;
    }
    if (f.nextch != '\0' && m_bol[q] != f.nextch) {
      c++;
      continue;
    }
    f.count = c;
    return true;
  }
  return false;
}

// Every count of the repetition failed: the rest of the program fails from
// each of those positions. Keep that stretch, joined with the one known.
void RegexpMatcher::RepeatFailed(const Frame& f) {
  size_t a = f.base + f.min, b = f.base + f.max;
  const KeyTable::Value* known = m_repeat.Find(FailKey(f.node));
  if (known != nullptr && known->a <= known->b && a <= known->b + 1 && b + 1 >= known->a) {
    if (known->a < a) a = known->a;
    if (known->b > b) b = known->b;
  }
  m_repeat.Put(FailKey(f.node), KeyTable::Value{a, b});  // only a hint: may fail
}

// Returns to the latest choice with an untried option; false when none is left.
bool RegexpMatcher::Backtrack(const char** scan, const char** pos) {
  while (m_frames.Size() > 0) {
    Frame& f = m_frames.Back();
    while (m_trail.Size() > f.trail) {
      Undo& u = m_trail.Back();
      *u.slot = u.old;
      m_trail.Pop();
    }
    if (f.kind == kBranchFrame) {
      const char* alt = Regexp::regnext(m_prog + f.alt);
      if (alt != nullptr && op_of(alt) == kBranch) {
        f.alt = Offset(alt);
        *pos = m_bol + f.base;
        *scan = operand_of(alt);
        return true;
      }
      // Without this memory the work could grow exponentially: give up.
      if (m_memo.Count() >= kMaxMemo || !m_memo.Put(MemoKey(f.node, f.base), KeyTable::Value{0, 0})) {
        Fail("match too complex");
        m_abort = true;
        return false;
      }
      m_frames.Pop();
      continue;
    }
    if (NextCount(f, false)) {
      *pos = m_bol + f.base + f.count;
      *scan = Regexp::regnext(m_prog + f.node);
      return true;
    }
    RepeatFailed(f);
    m_frames.Pop();
  }
  return false;
}

int RegexpMatcher::Try(const char* at) {
  const char** startp = m_re.m_startp;
  const char** endp = m_re.m_endp;
  for (int i = 0; i < Regexp::kGroups; i++) {
    startp[i] = nullptr;
    endp[i] = nullptr;
  }
  m_frames.Clear();
  m_trail.Clear();
  const char* pos = at;
  const char* scan = m_prog + 1;
  for (;;) {
    if (scan == nullptr) {
      Fail("corrupted pointers");
      return -1;
    }
    const char* next = Regexp::regnext(scan);
    bool failed = false;
    unsigned char op = op_of(scan);
    switch (op) {
      case kEnd:
        startp[0] = at;
        endp[0] = pos;
        m_re.m_input = pos;
        return 1;
      case kBol:
        failed = pos != m_bol;
        break;
      case kEol:
        failed = *pos != '\0';
        break;
      case kAny:
        if (*pos == '\0')
          failed = true;
        else
          pos++;
        break;
      case kExactly: {
        const char* lit = operand_of(scan);
        size_t i = 0;
        while (lit[i] != '\0' && pos[i] == lit[i]) i++;
        if (lit[i] != '\0')
          failed = true;
        else
          pos += i;
        break;
      }
      case kAnyOf:
      case kAnyBut:
        if (*pos == '\0' || (strchr(operand_of(scan), *pos) != nullptr) != (op == kAnyOf))
          failed = true;
        else
          pos++;
        break;
      case kWordA:
        failed = !is_word(*pos) || (pos > m_bol && is_word(pos[-1]));
        break;
      case kWordZ:
        failed = is_word(*pos);
        break;
      case kNothing:
      case kBack:
        break;
      case kBranch: {
        if (next == nullptr || op_of(next) != kBranch) {
          next = operand_of(scan);  // a single alternative: no choice
          break;
        }
        size_t base = static_cast<size_t>(pos - m_bol);
        if (m_memo.Find(MemoKey(Offset(scan), base)) != nullptr) {
          failed = true;
          break;
        }
        Frame f = {kBranchFrame, Offset(scan), Offset(scan), 0, false, m_trail.Size(), base, 0, 0, 0};
        if (!m_frames.Push(f)) {
          Fail("match too complex");
          return -1;
        }
        next = operand_of(scan);
        break;
      }
      case kStar:
      case kPlus:
      case kLStar:
      case kLPlus: {
        if (next == nullptr) {
          Fail("corrupted pointers");
          return -1;
        }
        size_t base = static_cast<size_t>(pos - m_bol);
        long long max = RunLength(Offset(scan), operand_of(scan), base);
        if (max < 0) return -1;
        Frame f;
        f.kind = kRepeatFrame;
        f.node = Offset(scan);
        f.alt = 0;
        f.nextch = op_of(next) == kExactly ? *operand_of(next) : '\0';
        f.lazy = op == kLStar || op == kLPlus;
        f.trail = m_trail.Size();
        f.base = base;
        f.count = 0;
        f.min = (op == kPlus || op == kLPlus) ? 1 : 0;
        f.max = static_cast<size_t>(max);
        if (f.max < f.min || !NextCount(f, true)) {
          if (f.max >= f.min) RepeatFailed(f);
          failed = true;
          break;
        }
        if (!m_frames.Push(f)) {
          Fail("match too complex");
          return -1;
        }
        pos = m_bol + f.base + f.count;
        break;
      }
      default:
        if (op > kOpen && op < kOpen + Regexp::kGroups) {
          if (!SetGroup(&startp[op - kOpen], pos)) return -1;
          break;
        }
        if (op > kClose && op < kClose + Regexp::kGroups) {
          if (!SetGroup(&endp[op - kClose], pos)) return -1;
          break;
        }
        Fail("memory corruption");
        return -1;
    }
    if (!failed) {
      scan = next;
      continue;
    }
    if (!Backtrack(&scan, &pos)) return m_abort ? -1 : 0;
  }
}

// ---------------------------------------------------------------------------

Regexp::Regexp()
    : m_first_byte(0),
      m_anchored(0),
      m_must(nullptr),
      m_must_length(0),
      m_program(nullptr),
      m_parse(nullptr),
      m_group_count(1),
      m_size(0),
      m_emit(nullptr),
      m_input(nullptr),
      m_bol(nullptr),
      m_startp(nullptr),
      m_endp(nullptr),
      m_error_reset(true) {
  for (int i = 0; i < kGroups; i++) {
    group_start[i] = nullptr;
    group_end[i] = nullptr;
  }
  m_errors[0] = '\0';
}

Regexp::~Regexp() { free(m_program); }

const char* Regexp::GetErrors() {
  m_error_reset = true;
  return m_errors;
}

void Regexp::regerror(const char* message) const {
  char text[256];
  snprintf(text, sizeof text, "regexp: %s", message);
  size_t add = strlen(text);
  if (m_error_reset) {
    memcpy(m_errors, text, add + 1);
    m_error_reset = false;
    return;
  }
  size_t have = strlen(m_errors);
  if (have + 1 + add > sizeof m_errors - 1) return;
  m_errors[have] = '\n';
  memcpy(m_errors + have + 1, text, add + 1);
}

const char* Regexp::regnext(const char* p) {
  if (p == &g_dummy) return nullptr;
  int offset = (static_cast<unsigned char>(p[1]) << 8) | static_cast<unsigned char>(p[2]);
  if (offset == 0) return nullptr;
  return op_of(p) == kBack ? p - offset : p + offset;
}

char* Regexp::regnode(char op) {
  char* ret = m_emit;
  if (ret == &g_dummy) {
    m_size += 3;
    return ret;
  }
  ret[0] = op;
  ret[1] = 0;
  ret[2] = 0;
  m_emit = ret + 3;
  return ret;
}

void Regexp::regc(char b) {
  if (m_emit == &g_dummy) {
    m_size++;
    return;
  }
  *m_emit++ = b;
}

// Moves the operand up to make room for a node in front of it.
void Regexp::reginsert(char op, char* opnd) {
  if (m_emit == &g_dummy) {
    m_size += 3;
    return;
  }
  memmove(opnd + 3, opnd, static_cast<size_t>(m_emit - opnd));
  m_emit += 3;
  opnd[0] = op;
  opnd[1] = 0;
  opnd[2] = 0;
}

// Sets the next-pointer at the end of the chain that starts at p.
void Regexp::regtail(char* p, const char* val) {
  if (p == &g_dummy) return;
  char* scan = p;
  for (;;) {
    const char* temp = regnext(scan);
    if (temp == nullptr) break;
    scan = const_cast<char*>(temp);
  }
  long offset = op_of(scan) == kBack ? scan - val : val - scan;
  scan[1] = static_cast<char>((offset >> 8) & 0xFF);
  scan[2] = static_cast<char>(offset & 0xFF);
}

// regtail on the operand of a branch node; nothing for other nodes.
void Regexp::regoptail(char* p, const char* val) {
  if (p == nullptr || p == &g_dummy || op_of(p) != kBranch) return;
  regtail(p + 3, val);
}

// An alternation, in parentheses when paren is set.
char* Regexp::reg(int paren, int* flagp) {
  char* ret = nullptr;
  int parno = 0;
  int flags;
  *flagp = kHasWidth;
  if (paren) {
    if (m_group_count >= kGroups) {
      regerror("too many ()");
      return nullptr;
    }
    parno = m_group_count++;
    ret = regnode(static_cast<char>(kOpen + parno));
  }
  char* br = regbranch(&flags);
  if (br == nullptr) return nullptr;
  if (ret != nullptr)
    regtail(ret, br);
  else
    ret = br;
  if (!(flags & kHasWidth)) *flagp &= ~kHasWidth;
  *flagp |= flags & kSpStart;
  while (*m_parse == '|') {
    m_parse++;
    br = regbranch(&flags);
    if (br == nullptr) return nullptr;
    regtail(ret, br);
    if (!(flags & kHasWidth)) *flagp &= ~kHasWidth;
    *flagp |= flags & kSpStart;
  }
  char* ender = regnode(paren ? static_cast<char>(kClose + parno) : kEnd);
  regtail(ret, ender);
  for (char* b = ret; b != nullptr; b = const_cast<char*>(regnext(b))) regoptail(b, ender);
  if (paren) {
    if (*m_parse != ')') {
      regerror("unmatched ()");
      return nullptr;
    }
    m_parse++;
  } else if (*m_parse != '\0') {
    regerror(*m_parse == ')' ? "unmatched ()" : "junk on end");
    return nullptr;
  }
  return ret;
}

// One alternative: a possibly empty sequence of pieces.
char* Regexp::regbranch(int* flagp) {
  int flags;
  *flagp = kWorst;
  char* ret = regnode(kBranch);
  char* chain = nullptr;
  while (*m_parse != '\0' && *m_parse != '|' && *m_parse != ')') {
    char* latest = regpiece(&flags);
    if (latest == nullptr) return nullptr;
    *flagp |= flags & kHasWidth;
    if (chain == nullptr)
      *flagp |= flags & kSpStart;
    else
      regtail(chain, latest);
    chain = latest;
  }
  if (chain == nullptr) regnode(kNothing);
  return ret;
}

// An atom with its repetition operator, if any.
char* Regexp::regpiece(int* flagp) {
  int flags;
  char* ret = regatom(&flags);
  if (ret == nullptr) return nullptr;
  char op = *m_parse;
  if (!is_mult(op)) {
    *flagp = flags;
    return ret;
  }
  if (!(flags & kHasWidth) && op != '?') {
    regerror("*+ operand could be empty");
    return nullptr;
  }
  *flagp = op != '+' ? (kWorst | kSpStart) : (kWorst | kHasWidth);
  bool lazy = op != '?' && m_parse[1] == '?';
  if (op == '*' && (flags & kSimple)) {
    reginsert(lazy ? kLStar : kStar, ret);
  } else if (op == '*') {
    // x* becomes (x&|), where & loops back to the branch.
    reginsert(kBranch, ret);
    regoptail(ret, regnode(kBack));
    regoptail(ret, ret);
    regtail(ret, regnode(kBranch));
    regtail(ret, regnode(kNothing));
  } else if (op == '+' && (flags & kSimple)) {
    reginsert(lazy ? kLPlus : kPlus, ret);
  } else if (op == '+') {
    // x+ becomes x(&|), where & loops back to x.
    char* next = regnode(kBranch);
    regtail(ret, next);
    regtail(regnode(kBack), ret);
    regtail(next, regnode(kBranch));
    regtail(ret, regnode(kNothing));
  } else {
    // x? becomes (x|).
    reginsert(kBranch, ret);
    regtail(ret, regnode(kBranch));
    char* next = regnode(kNothing);
    regtail(ret, next);
    regoptail(ret, next);
  }
  m_parse++;
  if (lazy || (op == '?' && *m_parse == '?')) m_parse++;
  if (is_mult(*m_parse)) {
    regerror("nested *?+");
    return nullptr;
  }
  return ret;
}

// One atom. Ordinary bytes gather into a literal run; before a repetition
// operator the run stops short so that the operator gets one byte.
char* Regexp::regatom(int* flagp) {
  char* ret;
  int flags;
  *flagp = kWorst;
  char c = *m_parse++;
  switch (c) {
    case '^':
      return regnode(kBol);
    case '$':
      return regnode(kEol);
    case '.':
      ret = regnode(kAny);
      *flagp |= kHasWidth | kSimple;
      return ret;
    case '[': {
      if (*m_parse == '^') {
        ret = regnode(kAnyBut);
        m_parse++;
      } else {
        ret = regnode(kAnyOf);
      }
      if (*m_parse == ']' || *m_parse == '-') regc(*m_parse++);
      while (*m_parse != '\0' && *m_parse != ']') {
        if (*m_parse == '-') {
          m_parse++;
          if (*m_parse == ']' || *m_parse == '\0') {
            regc('-');
          } else {
            int from = static_cast<unsigned char>(m_parse[-2]) + 1;
            int to = static_cast<unsigned char>(m_parse[0]);
            if (from > to + 1) {
              regerror("invalid [] range");
              return nullptr;
            }
            for (; from <= to; from++) regc(static_cast<char>(from));
            m_parse++;
          }
        } else {
          regc(*m_parse++);
        }
      }
      regc('\0');
      if (*m_parse != ']') {
        regerror("unmatched []");
        return nullptr;
      }
      m_parse++;
      *flagp |= kHasWidth | kSimple;
      return ret;
    }
    case '(':
      ret = reg(1, &flags);
      if (ret == nullptr) return nullptr;
      *flagp |= flags & (kHasWidth | kSpStart);
      return ret;
    case '\0':
    case '|':
    case ')':
      regerror("internal urp");  // the callers stop before these
      return nullptr;
    case '?':
    case '+':
    case '*':
      regerror("?+* follows nothing");
      return nullptr;
    case '\\':
      if (*m_parse == '\0') {
        regerror("trailing \\");
        return nullptr;
      }
      if (*m_parse == '<') {
        m_parse++;
        return regnode(kWordA);
      }
      if (*m_parse == '>') {
        m_parse++;
        return regnode(kWordZ);
      }
      break;
    default:
      break;
  }
  m_parse--;
  ret = regnode(kExactly);
  int taken = 0;
  for (;;) {
    const char* p = m_parse;
    if (*p == '\0' || strchr("^$.[()|*+?", *p) != nullptr) break;
    char b;
    const char* after;
    if (*p == '\\') {
      if (p[1] == '\0' || p[1] == '<' || p[1] == '>') break;
      b = p[1];
      after = p + 2;
    } else {
      b = *p;
      after = p + 1;
    }
    if (is_mult(*after) && taken > 0) break;
    regc(b);
    taken++;
    m_parse = after;
    if (is_mult(*after)) break;
  }
  if (taken == 0) {
    regerror("internal urp");
    return nullptr;
  }
  regc('\0');
  *flagp |= kHasWidth;
  if (taken == 1) *flagp |= kSimple;
  return ret;
}

bool Regexp::Compile(const char* pattern) {
  if (pattern == nullptr) {
    regerror("NULL parameter");
    return false;
  }
  size_t length = strlen(pattern);
  char* pat = static_cast<char*>(malloc(length + 1));
  if (pat == nullptr) {
    regerror("out of space");
    return false;
  }
  size_t n = 0;
  for (size_t i = 0; i < length; i++) {
    if (pattern[i] == '\\' && pattern[i + 1] == 'n') {
      pat[n++] = '\n';
      i++;
    } else {
      pat[n++] = pattern[i];
    }
  }
  pat[n] = '\0';

  int flags;
  // First pass: size and errors only.
  m_parse = pat;
  m_group_count = 1;
  m_size = 0;
  m_emit = &g_dummy;
  regc(static_cast<char>(kMagic));
  if (reg(0, &flags) == nullptr) {
    free(pat);
    m_parse = nullptr;
    return false;
  }
  if (m_size >= kMaxProgram) {
    regerror("regexp too big");
    free(pat);
    m_parse = nullptr;
    return false;
  }
  char* program = static_cast<char*>(malloc(static_cast<size_t>(m_size)));
  if (program == nullptr) {
    regerror("out of space");
    free(pat);
    m_parse = nullptr;
    return false;
  }
  // Second pass: write the program.
  m_parse = pat;
  m_group_count = 1;
  m_emit = program;
  regc(static_cast<char>(kMagic));
  char* top = reg(0, &flags);
  free(pat);
  m_parse = nullptr;
  m_emit = nullptr;
  if (top == nullptr) {
    free(program);
    return false;
  }
  free(m_program);
  m_program = program;

  // Hints that spare hopeless tries.
  m_first_byte = 0;
  m_anchored = 0;
  m_must = nullptr;
  m_must_length = 0;
  const char* scan = m_program + 1;
  const char* after = regnext(scan);
  if (after != nullptr && op_of(after) == kEnd) {  // one alternative only
    scan = operand_of(scan);
    if (op_of(scan) == kExactly)
      m_first_byte = *operand_of(scan);
    else if (op_of(scan) == kBol)
      m_anchored = 1;
    if (flags & kSpStart) {
      const char* longest = nullptr;
      size_t len = 0;
      for (; scan != nullptr; scan = regnext(scan)) {
        if (op_of(scan) == kExactly && strlen(operand_of(scan)) >= len) {
          longest = operand_of(scan);
          len = strlen(operand_of(scan));
        }
      }
      m_must = longest;
      m_must_length = static_cast<int>(len);
    }
  }
  return true;
}

bool Regexp::Match(const char* text) const {
  if (m_program == nullptr) return true;
  if (text == nullptr) {
    regerror("NULL parameter");
    return false;
  }
  if (static_cast<unsigned char>(m_program[0]) != kMagic) {
    regerror("corrupted program");
    return false;
  }
  if (m_must != nullptr && strstr(text, m_must) == nullptr) return false;
  m_bol = text;
  m_startp = const_cast<const char**>(group_start);
  m_endp = const_cast<const char**>(group_end);
  RegexpMatcher matcher(*this, text);
  if (m_anchored) return matcher.Try(text) == 1;
  const char* s = text;
  if (m_first_byte != '\0') {
    while ((s = strchr(s, m_first_byte)) != nullptr) {
      int r = matcher.Try(s);
      if (r != 0) return r > 0;
      s++;
    }
    return false;
  }
  do {
    int r = matcher.Try(s);
    if (r != 0) return r > 0;
  } while (*s++ != '\0');
  return false;
}

void Regexp::Substitute(const char* source, char* dest, unsigned long size) const {
  if (source == nullptr || dest == nullptr) {
    regerror("NULL parm to regsub");
    return;
  }
  if (m_program == nullptr || static_cast<unsigned char>(m_program[0]) != kMagic) {
    regerror("damaged regexp fed to regsub");
    return;
  }
  if (size == 0) return;
  unsigned long limit = size - 1;
  unsigned long written = 0;
  const char* src = source;
  while (written < limit && *src != '\0') {
    char c = *src++;
    if (c == '\\' && *src >= '0' && *src <= '9') {
      int no = *src++ - '0';
      const char* s = group_start[no];
      const char* e = group_end[no];
      if (s == nullptr || e == nullptr || e < s) continue;
      for (const char* p = s; p < e && written < limit; p++) {
        if (*p == '\0') {
          regerror("damaged match string");
          dest[written] = '\0';
          return;
        }
        dest[written++] = *p;
      }
      continue;
    }
    if (c == '\\' && *src == '\\') src++;
    dest[written++] = c;
  }
  dest[written] = '\0';
}

}  // namespace ZK7NSRK
