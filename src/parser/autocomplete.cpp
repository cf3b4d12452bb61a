// Autocompletion ranking and its heuristics.
#include "parser/autocomplete.h"

#include <cstdint>
#include <cstring>

namespace ZK7NS {

// The view is not terminated at n: after unquoting 'AND' the byte behind it is the closing quote.
// So the length is compared and memcmp is held to n bytes, where strcmp would run on into the
// quote.
bool NameView::Is(const char* s) const {
  // Most names differ in their first byte: no length is counted for them.
  if (n == 0) return s[0] == 0;
  if (p[0] != s[0]) return false;
  std::size_t len = std::strlen(s);
  return len == n && std::memcmp(p, s, n) == 0;
}

// The result points into name and copies nothing, so it lives only as long as the name does. A
// null name gives an empty view.
NameView UnquotedName(const char* name) {
  if (name == nullptr) return {"", 0};
  std::size_t n = std::strlen(name);
  std::size_t b = 0, e = n;
  while (b < e && name[b] == ' ') ++b;
  while (e > b && name[e - 1] == ' ') --e;
  // For " 'AND' " b is 1 and e is 6, so the view starts at offset 2 and has 3 bytes. A lone quote
  // fails the length test and is returned whole, while two quotes with nothing between give an
  // empty view.
  if (e - b >= 2 && (name[b] == '\'' || name[b] == '"') && name[e - 1] == name[b]) return {name + b + 1, e - b - 2};
  // Without a pair of quotes the blanks stay in: "AND " keeps its length of 4 and matches no entry
  // of the table.
  return {name, n};
}

namespace {

// What Rank tests a name for (one class per name).
enum NameClass : unsigned char {
  // Must stay zero: RankNameShape returns it alone for a name in no entry, which then means no
  // class and no sets.
  kOther,
  kEndOfFile,
  kEnd,
  kRightBracket,
  kRightParen,
  kRightBrace,
  kIdentifier,
  kOtherIdentifier,
  kIntegerLiteral,
  kStringLiteral,
  kOtherLiteral,
  kConstructor,
  kOr,
  kSubstitution,
  kLeftParen,
  kListPunctuation,  // "[", "," and "."
  kDotDot,
  kAnd,
  kOn,
  kReturn,
};

// The sets of names the heuristics count.
enum : unsigned char {
  // One bit per set, so a name can be in several: "+" holds kInExpr and kInArith, and the
  // constructor counts it in both.
  kInDeclaration = 1,
  kInExpr = 2,
  kInArith = 4,
  kInJoin = 8,
  kInQueryOpen = 16,
  kInTsql = 32,
};

struct RankName {
  const char* name;
  unsigned char cls;
  unsigned char sets;
};

// Names are compared byte by byte, case included. An entry can carry both a class and a set, as
// "Identifier", "(" and "ON" do, so such a token counts towards the heuristics consulted for its
// own rank.
const RankName kRankNames[] = {
    {"end-of-file", kEndOfFile, 0},
    {"END", kEnd, 0},
    {"Dlr_END", kEnd, 0},
    {"]", kRightBracket, 0},
    {")", kRightParen, 0},
    {"}", kRightBrace, 0},
    {"Identifier", kIdentifier, kInDeclaration},
    {"AtIdentifier", kOtherIdentifier, 0},
    {"AtAtIdentifier", kOtherIdentifier, 0},
    {"CrossIdentifier", kOtherIdentifier, 0},
    {"CrossCrossIdentifier", kOtherIdentifier, 0},
    {"DollarSignIdentifier", kOtherIdentifier, 0},
    {"DollarDollarSignIdentifier", kOtherIdentifier, 0},
    {"HostIdentifier", kOtherIdentifier, 0},
    {"BindIdentifier", kOtherIdentifier, 0},
    {"IntegerLiteral", kIntegerLiteral, 0},
    {"StringLiteral", kStringLiteral, 0},
    {"DecimalLiteral", kOtherLiteral, 0},
    {"FloatLiteral", kOtherLiteral, 0},
    {"MoneyLiteral", kOtherLiteral, 0},
    {"HexLiteral", kOtherLiteral, 0},
    {"VersionLiteral", kOtherLiteral, 0},
    {"BitFieldLiteral", kOtherLiteral, 0},
    {"CONSTRUCTOR", kConstructor, 0},
    {"OR", kOr, 0},
    {"SubstitutionVariable", kSubstitution, 0},
    {"(", kLeftParen, kInQueryOpen},
    {"[", kListPunctuation, 0},
    {",", kListPunctuation, 0},
    {".", kListPunctuation, 0},
    {"DotDot", kDotDot, 0},
    {"AND", kAnd, 0},
    {"ON", kOn, kInJoin},
    {"RETURN", kReturn, 0},
    // Names only the heuristics' sets hold.
    {"CURSOR", kOther, kInDeclaration},
    {"FUNCTION", kOther, kInDeclaration},
    {"PRAGMA", kOther, kInDeclaration},
    {"PROCEDURE", kOther, kInDeclaration},
    {"SUBTYPE", kOther, kInDeclaration},
    {"TYPE", kOther, kInDeclaration},
    {"+", kOther, kInExpr | kInArith},
    {"-", kOther, kInExpr | kInArith},
    {"*", kOther, kInExpr | kInArith},
    {"/", kOther, kInExpr | kInArith},
    {"MOD", kOther, kInExpr},
    {"REM", kOther, kInExpr},
    {"**", kOther, kInExpr},
    {"%", kOther, kInExpr},
    {"||", kOther, kInExpr},
    {"CROSS", kOther, kInJoin},
    {"FULL", kOther, kInJoin},
    {"INNER", kOther, kInJoin},
    {"JOIN", kOther, kInJoin},
    {"LEFT", kOther, kInJoin},
    {"OUTER", kOther, kInJoin},
    {"PIVOT", kOther, kInJoin},
    {"RIGHT", kOther, kInJoin},
    {"UNPIVOT", kOther, kInJoin},
    {"SELECT", kOther, kInQueryOpen},
    {"WITH", kOther, kInQueryOpen},
    {"WITH_sc", kOther, kInQueryOpen},
    {"CHECKPOINT", kOther, kInTsql},
    {"DEALLOCATE", kOther, kInTsql},
    {"DENY", kOther, kInTsql},
    {"DISK", kOther, kInTsql},
    {"DUMP", kOther, kInTsql},
    {"EXECUTE", kOther, kInTsql},
    {"READTEXT", kOther, kInTsql},
    {"RECEIVE", kOther, kInTsql},
    {"SETUSER", kOther, kInTsql},
    {"UPDATETEXT", kOther, kInTsql},
    {"WAITFOR", kOther, kInTsql},
    {"WRITETEXT", kOther, kInTsql},
    {"PRINT", kOther, kInTsql},
    {"RAISERROR", kOther, kInTsql},
    {"USE", kOther, kInTsql},
};

const std::size_t kRankNameCount = sizeof kRankNames / sizeof kRankNames[0];

// The table's entries grouped by first byte, built once (thread-safe static
// initialisation, no heap). Most names looked up (keywords) are in no entry,
// and a bit per length and first byte tells most of those at once.
struct RankNameIndex {
  unsigned char order[kRankNameCount];
  unsigned char length[kRankNameCount];
  // The extra 257th element gives byte 255 an end bound too.
  unsigned char first[257];  // entries of first byte b: order[first[b] .. first[b + 1])
  std::uint64_t shapes[256];
  // The second bytes (zero for a name of one byte) of the names of first
  // byte b: bit c of pairs[b].
  struct ByteSet {
    std::uint64_t bits[4];
  };
  ByteSet pairs[256];
  // Lengths of 63 and more share the last bit, which keeps the shift below 64. A set bit therefore
  // means only that a length is possible, and Find still compares the exact one.
  static unsigned int shape_bit(std::size_t n) { return n < 63 ? static_cast<unsigned int>(n) : 63u; }
  // Whether some name starts with the bytes b and c.
  bool MayStartWith(unsigned char b, unsigned char c) const { return (pairs[b].bits[c >> 6] >> (c & 63)) & 1; }
  RankNameIndex() {
    std::memset(shapes, 0, sizeof shapes);
    std::memset(pairs, 0, sizeof pairs);
    unsigned int counts[256] = {};
    for (std::size_t i = 0; i < kRankNameCount; ++i) {
      std::size_t n = std::strlen(kRankNames[i].name);
      length[i] = static_cast<unsigned char>(n);
      unsigned char b = static_cast<unsigned char>(kRankNames[i].name[0]);
      shapes[b] |= std::uint64_t{1} << shape_bit(n);
      // For a one-byte name such as "(" this reads the terminator and records zero. RankNameShape
      // reads name[1] in the same way, so the two agree.
      unsigned char c = static_cast<unsigned char>(kRankNames[i].name[n > 0 ? 1 : 0]);
      pairs[b].bits[c >> 6] |= std::uint64_t{1} << (c & 63);
      ++counts[b];
    }
    unsigned int at = 0;
    // Running sums turn the counts into group starts. END and EXECUTE are the two names under 'E',
    // so first['F'] is first['E'] + 2.
    for (unsigned int b = 0; b < 256; ++b) {
      first[b] = static_cast<unsigned char>(at);
      at += counts[b];
    }
    first[256] = static_cast<unsigned char>(at);
    // A separate write position per first byte, because first has to keep the group starts for
    // Find.
    unsigned int next[256];
    for (unsigned int b = 0; b < 256; ++b) next[b] = first[b];
    for (std::size_t i = 0; i < kRankNameCount; ++i)
      order[next[static_cast<unsigned char>(kRankNames[i].name[0])]++] = static_cast<unsigned char>(i);
  }
  // The entry of the name of n bytes at s, or null.
  const RankName* Find(const char* s, std::size_t n) const {
    // An empty view has no first byte of its own to read.
    if (n == 0) return nullptr;
    unsigned char b = static_cast<unsigned char>(s[0]);
    // Names under 'E' have 3 or 7 bytes, so "EXISTS" with 6 is turned away here without any
    // comparison.
    if ((shapes[b] & (std::uint64_t{1} << shape_bit(n))) == 0) return nullptr;
    for (unsigned int k = first[b]; k < first[b + 1]; ++k) {
      unsigned char e = order[k];
      if (length[e] == n && std::memcmp(s, kRankNames[e].name, n) == 0) return &kRankNames[e];
    }
    return nullptr;
  }
};
// first[256] holds the entry count itself, so that number must fit in a byte as well.
static_assert(kRankNameCount < 256, "the index holds entry numbers in bytes");

const RankNameIndex& rank_names() {
  static const RankNameIndex index;
  return index;
}

}  // namespace

// The class is in the low byte and the sets are in the next: "+" gives 6 << 8, or 1536. The result
// is never negative, which leaves -1 free to mean not yet known.
int RankNameShape(const char* name) {
  const RankNameIndex& index = rank_names();
  // A name that starts with no blank or quote is looked up whole: when no
  // ranked name starts with its first two bytes, it is of no class, without
  // measuring it (most names).
  const RankName* e = nullptr;
  unsigned char first = name != nullptr ? static_cast<unsigned char>(name[0]) : 0;
  // A leading blank or quote hides the bytes the pair test needs, so those names take the full
  // path. Reading name[1] is valid because first is not zero; at worst it is the terminator.
  if (first == ' ' || first == '\'' || first == '"' ||
      (first != 0 && index.MayStartWith(first, static_cast<unsigned char>(name[1])))) {
    NameView v = UnquotedName(name);
    e = index.Find(v.p, v.n);
  }
  if (e == nullptr) return kOther;
  return e->cls | (e->sets << 8);
}

// The token array is kept by pointer and Rank reads its reductions later, so it must outlive this
// object. A negative count is taken as zero.
AutoCompletionRanking::AutoCompletionRanking(const RankToken* tokens, int count, const RankContext& context)
    : m_tokens(tokens),
      m_count(count > 0 ? count : 0),
      m_classes(m_inline),
      m_context(context),
      m_declaration(0),
      m_expr(0),
      m_arith(0),
      m_join(0),
      m_query_open(0),
      m_tsql(0),
      m_has_or(false),
      m_most_reductions(0),
      m_with_most(0) {
  // The inline buffer serves up to 256 tokens. The destructor tells the two cases apart by
  // comparing m_classes with m_inline.
  if (m_count > static_cast<int>(sizeof m_inline)) m_classes = new unsigned char[static_cast<std::size_t>(m_count)];
  for (int i = 0; i < m_count; ++i) {
    int shape = m_tokens[i].shape >= 0 ? m_tokens[i].shape : RankNameShape(m_tokens[i].name);
    unsigned char cls = static_cast<unsigned char>(shape & 0xff), sets = static_cast<unsigned char>(shape >> 8);
    m_classes[i] = cls;
    if (cls == kOr) m_has_or = true;
    if (sets != 0) {
      m_declaration += (sets & kInDeclaration) != 0;
      m_expr += (sets & kInExpr) != 0;
      m_arith += (sets & kInArith) != 0;
      m_join += (sets & kInJoin) != 0;
      m_query_open += (sets & kInQueryOpen) != 0;
      m_tsql += (sets & kInTsql) != 0;
    }
    int r = m_tokens[i].reductions;
    // The first token sets the maximum whatever its value. Reductions 3, 5, 5 end with a maximum
    // of 5 held by two tokens, and 3, 5, 4 with 5 held by one.
    if (i == 0 || r > m_most_reductions) {
      m_most_reductions = r;
      m_with_most = 1;
    } else if (r == m_most_reductions) {
      ++m_with_most;
    }
  }
}

// A negative index converted to unsigned becomes huge and fails the range check.
bool AutoCompletionRanking::is_the_only_one_with_the_most_reductions(unsigned int index) const {
  // Every other token needs fewer reductions.
  if (index >= static_cast<unsigned int>(m_count)) return false;
  return m_tokens[index].reductions == m_most_reductions && m_with_most == 1;
}

int AutoCompletionRanking::Rank(int index, bool tried) const {
  if (index < 0 || index >= m_count) return 1000;
  // Still below 1000, so BestIndex can return a tried token when nothing ranks lower.
  if (tried) return 888;
  const int last = m_context.last_kind, before = m_context.before_last_kind;
  // True right after END LOOP, END IF or END CASE, where a name or string is ranked near the
  // bottom.
  const bool after_end_keyword =
      (last == kRankKindLoop || last == kRankKindIf || last == kRankKindCase) && before == kRankKindEnd;
  switch (m_classes[index]) {
    case kEndOfFile:
      return 1;
    case kEnd:
      return 2;
    case kRightBracket:
      return 3;
    case kRightParen:
      return 4;
    case kRightBrace:
      return 5;
    case kIdentifier:
      if (last == kRankKindIdentifier || last == kRankKindEnd) return 999;
      if (after_end_keyword) return 999;
      // The identifier is itself in the declaration set, so four more names of that set reach the
      // threshold of five.
      if (looks_like_declaration()) return 999;
      return 15;
    case kOtherIdentifier:
      return 15;
    case kIntegerLiteral:
      return 16;
    case kStringLiteral:
      if (last == kRankKindEnd) return 999;
      if (after_end_keyword) return 999;
      if (last == kRankKindIdentifier && looks_like_within_expr()) return 999;
      return 16;
    case kOtherLiteral:
      return 16;
    case kConstructor:
      return 18;
    case kOr:
      return 999;
    case kSubstitution:
      return 998;
    case kLeftParen:
      // The first test holds for a list of two or three tokens made up wholly of "(", SELECT, WITH
      // or WITH_sc.
      if (is_query_opening_with_left_paren() || looks_like_tsql_statement()) return 777;
      break;
    case kListPunctuation:
      // Punctuation competes by its reductions only when it alone needs the most; a tie sends it
      // to 999.
      if (!is_the_only_one_with_the_most_reductions(static_cast<unsigned int>(index))) return 999;
      break;
    case kDotDot:
      if (looks_like_within_expr()) return 50;
      break;
    case kAnd:
      // The arithmetic set has four operators, and at least three must be expected, with no OR in
      // the list.
      if (looks_like_before_AND_in_BETWEEN_expr()) return 50;
      break;
    case kOn:
      if (looks_like_before_ON_clause_of_a_join()) return 50;
      break;
    case kReturn:
      if (looks_like_tsql_statement()) return 50;
      break;
    default:
      break;
  }
  // More reductions give a better rank: 7 give 193 and 3 give 197. The fixed 50 above beats this
  // as long as fewer than 150 reductions are needed.
  return 200 - m_tokens[index].reductions;
}

int AutoCompletionRanking::BestIndex(const bool* tried) const {
  int best = -1, best_rank = 1000;
  for (int i = 0; i < m_count; ++i) {
    int r = Rank(i, tried != nullptr && tried[i]);
    // The strict comparison keeps the earliest of equal ranks. Starting from 1000 lets even a 999
    // be chosen when it is the best there is.
    if (r < best_rank) {
      best = i;
      best_rank = r;
    }
  }
  return best;
}

}  // namespace ZK7NS
