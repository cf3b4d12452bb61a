// Version dependencies and the version vocabulary of the languages.
#include "model/doc_chunk_access.h"
#include "model/version_dep.h"

#include <cstdlib>
#include <cstring>

#include "model/node.h"

namespace ZK7NS {

// Builds version-dependency records and answers questions about version texts by language number.
// The constructors take marks as texts or as numbers; numbers pass through convert_to_string
// first, and both forms end in init_texts, which packs the five texts into one block, and
// set_nodes, which fixes the range of nodes. m_chunk has to be set before init_texts runs, since
// the heap is found through it. The static functions need no record.
unsigned long DepText::length() const { return std::strlen(m_text); }

void VersionDependency::init_texts(const char* undoc, const char* supported,
                                   const char* deprecated, const char* action,
                                   const char* text) {
  // The texts live on the chunk's heap, like the record itself, one after
  // the other in one block that goes with the heap.
  const char* texts[] = {undoc, supported, deprecated, action, text};
  // Same order as texts: the index ties each source to its field.
  DepText* fields[] = {&m_undoc, &m_supported, &m_deprecated, &m_action, &m_text};
  unsigned long lengths[5];
  unsigned long total = 0;
  for (int i = 0; i < 5; ++i) {
    lengths[i] = texts[i] != nullptr ? std::strlen(texts[i]) : 0;
    // The extra byte is the terminator. Five empty texts add up to 5, which is why only a total
    // above 5 needs a block; a single "7.0" among them gives 8.
    total += lengths[i] + 1;
  }
  ZK7NSRK::RkHeap* heap = doc_chunk_heap(m_chunk);
  char* block = heap != nullptr && total > 5 ? static_cast<char*>(heap->AllocateFixed(total)) : nullptr;
  if (block == nullptr) return;  // all empty (or no memory): every text reads ""
  for (int i = 0; i < 5; ++i) {
    // A text of length 0 may be a null pointer, so the copy is skipped, but its terminator is
    // still written.
    if (lengths[i] != 0) std::memcpy(block, texts[i], lengths[i]);
    block[lengths[i]] = 0;
    fields[i]->m_text = block;
    // With only supported set, to "7.0", undoc sits at offset 0, supported at 1 and deprecated at
    // 5.
    block += lengths[i] + 1;
  }
}

VersionDependency::VersionDependency(Chunk* chunk, const char* undoc, const char* supported,
                                     const char* deprecated, const char* action, Node* first,
                                     Node* last, const char* text, unsigned int)
    : m_chunk(chunk),
      m_undocnum(0),
      m_supportednum(0),
      m_deprecatednum(0),
      m_first(nullptr),
      m_last(nullptr) {
  // The text form leaves the three numbers at 0 and does not use its language argument.
  init_texts(undoc, supported, deprecated, action, text);
  set_nodes(first, last);
}

// One node serves as both ends of the range.
VersionDependency::VersionDependency(Chunk* chunk, unsigned int undoc, unsigned int supported,
                                     unsigned int deprecated, const char* action, Node* node,
                                     const char* text, unsigned int language)
    : VersionDependency(chunk, undoc, supported, deprecated, action, node, node, text,
                        language) {}

VersionDependency::VersionDependency(Chunk* chunk, unsigned int undoc, unsigned int supported,
                                     unsigned int deprecated, const char* action, Node* first,
                                     Node* last, const char* text, unsigned int language)
    : m_chunk(chunk),
      m_undocnum(undoc),
      m_supportednum(supported),
      m_deprecatednum(deprecated),
      m_first(nullptr),
      m_last(nullptr) {
  // The converted Strings are temporaries that die at the end of this statement, so init_texts has
  // to copy the characters and must not keep the pointers.
  init_texts(convert_to_string(undoc, language), convert_to_string(supported, language),
             convert_to_string(deprecated, language), action, text);
  set_nodes(first, last);
}

VersionDependency::~VersionDependency() {}

void VersionDependency::set_nodes(Node* first, Node* last) {
  // Without a first node the record keeps the nodes it has, even when last is given.
  if (first == nullptr) return;
  m_first = first;
  // A temporary list is not kept as an end of the range: the node of its first token takes its
  // place. If it has no first token, the list node itself stays.
  if (IsTempListKind(first->m_id) && first->m_first != nullptr) m_first = first->m_first->GetNode();
  // A null last makes a range of one node.
  Node* l = last != nullptr ? last : first;
  m_last = l;
  if (IsTempListKind(l->m_id) && l->m_last != nullptr) m_last = l->m_last->GetNode();
}

String VersionDependency::Serialize() const {
  String s;
  const struct {
    const char* key;
    const DepText* value;
  } items[] = {{"undoc", &m_undoc},
               {"support", &m_supported},
               {"depr", &m_deprecated},
               {"action", &m_action}};
  for (const auto& item : items) {
    // Empty marks are left out, but txt is printed even when empty. A record with only supported
    // "7.0" gives support="7.0", txt="", and then the node names.
    if (item.value->IsEmpty()) continue;
    s += item.key;
    s += "=\"";
    s += item.value->data();
    s += "\", ";
  }
  s += "txt=\"";
  s += m_text.data();
  s += "\", ";
  if (m_first != nullptr) s += m_first->GetIDAsString();
  if (m_last != nullptr && m_last != m_first) {
    s += " & ";
    s += m_last->GetIDAsString();
  }
  return s;
}

// Unlisted numbers are treated by language: 10 falls back to the table of 20, so 650 gives "6.5"
// and 999 gives "?", while 30, 50 and 60 give an empty text. In the tables 0 becomes "0", which is
// not empty and so still shows up as a mark.
String VersionDependency::convert_to_string(unsigned int number, unsigned int language) {
  switch (language) {
    case 10:
      switch (number) {
        case 0: return String("0");
        case 100: return String("1.0.0");
        case 700: return String("7.0.0");
        case 710: return String("7.1.0");
        case 720: return String("7.2.0");
        case 730: return String("7.3.0");
        case 805: return String("8.0.5");
        case 815: return String("8.1.5");
        case 816: return String("8.1.6");
        case 817: return String("8.1.7");
        case 901: return String("9.0.1");
        case 920: return String("9.2.0");
        case 1010: return String("10.1.0");
        case 1020: return String("10.2.0");
        default: return convert_to_string(number, 20);
      }
    case 20:
      switch (number) {
        case 0: return String("0");
        case 650: return String("6.5");
        case 700: return String("7.0");
        case 800: return String("8.0");
        case 900: return String("9.0");
        // The empty text stands for no mark, and Serialize then leaves the entry out.
        case 0xFFFFFFFFu: return String();
        default: return String("?");
      }
    case 21:
      return String("?");
    case 30:
      switch (number) {
        case 0: return String("0");
        case 322: return String("3.22.0");
        case 323: return String("3.23.0");
        case 400: return String("4.0.0");
        case 401: return String("4.1.0");
        case 500: return String("5.0.0");
        default: return String();
      }
    case 50:
    case 60:
      return number == 0 ? String("0") : String();
    default:
      return String();
  }
}

// The text must equal a listed one exactly: for language 10 "9.2.0" passes and "9.2" does not.
bool VersionDependency::IsVersionValueOK(const String& version, unsigned int language) {
  static const char* const oracle[] = {"10.1.0", "10.2.0", "9.2.0", "9.0.1", "8.1.7",
                                       "8.1.6",  "8.1.5",  "8.0.5", "7.3.0", "7.2.0",
                                       "7.1.0",  "7.0.0",  "1.0.0", "0",     nullptr};
  static const char* const tsql[] = {"9.0", "8.0", "7.0", "6.5", "0", nullptr};
  static const char* const zos[] = {"7.3.0", nullptr};
  const char* const* list = nullptr;
  switch (language) {
    case 10:
    case 40:
      list = oracle;
      break;
    case 20:
      list = tsql;
      break;
    case 41:
      list = zos;
      break;
    case 11:
    case 12:
    case 21:
    case 30:
    case 50:
    case 60:
    case 70:
      // These languages have no list here, so any text passes, even an empty one. A language that
      // no case names is refused.
      return true;
    default:
      return false;
  }
  for (; *list != nullptr; ++list)
    if (version == *list) return true;
  return false;
}

// Compares field by field as numbers, so "10.1.0" ranks above "9.2.0", which a plain text
// comparison would reverse. The fields argument sets the depth: with 2, "8.1.5" and "8.1.7" are
// equal, with 3 the result is -1.
int VersionDependency::CompareVersions(const String& a, const String& b, unsigned int fields) {
  static const char* const seps = ".,-:? ";
  for (unsigned int i = 0; i < fields; ++i) {
    // strtol gives 0 for a field without digits, and base 10 reads "05" as 5.
    long x = std::strtol(a.Substring(static_cast<int>(i), seps), nullptr, 10);
    long y = std::strtol(b.Substring(static_cast<int>(i), seps), nullptr, 10);
    if (x < y) return -1;
    if (x > y) return 1;
  }
  return 0;
}

// The result is a code from another range than the numbers listed in convert_to_string. A language
// without a case gets 0x10001 as both lowest and highest, a range of one code.
unsigned int VersionDependency::GetLowestSupportedVersion(unsigned int language) {
  switch (language) {
    case 10: return 0x10003;
    case 20:
    case 21: return 0x10013;
    case 30: return 0x1002C;
    case 40: return 0x10077;
    case 41: return 0x10070;
    default: return 0x10001;
  }
}

// The cases must stay in step with GetLowestSupportedVersion: a language added to one function
// only would pair its real bound with the default 0x10001.
unsigned int VersionDependency::GetHighestSupportedVersion(unsigned int language) {
  switch (language) {
    case 10: return 0x10010;
    case 20:
    case 21: return 0x10029;
    case 30: return 0x1006D;
    case 40: return 0x10086;
    case 41: return 0x10073;
    default: return 0x10001;
  }
}

void VersionDependency::check_values(unsigned int language) const {
  check_value_consistency(m_undoc, m_supported, language);
  check_value_consistency(m_supported, m_deprecated, language);
  check_value_consistency(m_undoc, m_deprecated, language);
}

void VersionDependency::check_values__int(unsigned int language) const {
  // The returned values are not used, so a false result does not keep the later calls from
  // running.
  check_version_value__int(m_undocnum, language);
  check_version_value__int(m_supportednum, language);
  check_version_value__int(m_deprecatednum, language);
  check_value_consistency__int(m_undocnum, m_supportednum, language);
  check_value_consistency__int(m_supportednum, m_deprecatednum, language);
  check_value_consistency__int(m_undocnum, m_deprecatednum, language);
}

// Only the language decides: 10 gives true for any number, 40 gives false.
bool VersionDependency::check_version_value__int(unsigned int, unsigned int language) {
  switch (language) {
    case 10:
    case 20:
    case 21:
    case 30:
    case 50:
    case 60:
      return true;
    default:
      return false;
  }
}

}  // namespace ZK7NS
