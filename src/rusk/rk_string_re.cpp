// String regular-expression helpers: search and replace with group
// references, and extraction of the first or of all matches.
#include <stdlib.h>
#include <string.h>

#include "rusk/rk_regexp.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {

namespace {

// Largest signed 32-bit value, so it fits a long of either common width; replace_RE() counts
// matches up to it.
const long kAllMatches = 2147483647;

// The group a match listing takes: group 1 when it took part, else the whole.
int chosen_group(const Regexp& re) { return re.group_start[1] != nullptr ? 1 : 0; }

}  // namespace

// Each match is handled group by group: r[i] replaces what group i matched, a null r[i] leaves
// that group alone, and text outside the replaced groups is copied unchanged. With pattern
// "([a-z])([0-9])" and only r[1] = "x", "a1b2" becomes "x1x2". Returns false, with the string
// unchanged, when nothing was replaced.
bool String::replace_RE(Regexp& re, const char* const r[10], long limit) {
  if (m_length == 0 || !re.IsCompiled()) return false;
  // Group 0 is the whole match, so a replacement for it cannot be combined with one for a group
  // inside it.
  if (r[0] != nullptr)
    for (int i = 1; i < 10; ++i)
      if (r[i] != nullptr) return false;
  String work;
  work.PreferHeap(m_heap);
  // The group pointers set by Match() point into this text, so it must stay unchanged until the
  // loop is over; the result grows in work meanwhile.
  const char* d = data();
  const char* end = d + m_length;
  const char* q = d;
  bool replaced = false;
  long done = 0;
  // The limit counts matches, not replaced groups. q may equal end, which gives a pattern that
  // matches nothing its chance at the end of the text.
  while (done < limit && q <= end && re.Match(q)) {
    bool any = false;
    const char* before = q;
    for (int i = 0; i < 10 && re.group_start[i] != nullptr; ++i) {
      if (r[i] == nullptr) continue;
      const char* gs = re.group_start[i];
      const char* ge = re.group_end[i];
      if (gs < q) continue;  // overlaps a group already replaced
      work.add_string(q, static_cast<unsigned long>(gs - q));
      unsigned long rlen = strlen(r[i]);
      unsigned long slashes = 0;
      for (const char* s = r[i]; *s != 0; ++s)
        if (*s == '\\') ++slashes;
      // A reference expands to a piece of this text, so m_length bytes for each backslash are
      // enough. For "<\1>" and a 10-byte text that is 4 + 10 + 1 = 15.
      unsigned long size = rlen + slashes * m_length + 1;
      char* buf = static_cast<char*>(malloc(size));
      if (buf == nullptr) break;
      re.Substitute(r[i], buf, size);
      work += buf;
      free(buf);
      // The next search starts after the last replaced group, which can lie before the end of the
      // whole match.
      q = ge;
      any = true;
    }
    if (!any) break;
    replaced = true;
    ++done;
    if (q == before) {
      // An empty match: step one byte on so that it is not found again.
      if (q >= end) break;
      work.add_char(*q);
      ++q;
    }
  }
  if (!replaced) return false;
  if (q < end) work.add_string(q, static_cast<unsigned long>(end - q));
  *this = work;
  return true;
}

// A null pattern or one that does not compile gives false, the same result as no match.
bool String::ReplaceAllRE(const char* pattern, const char* r0, const char* r1, const char* r2, const char* r3,
                          const char* r4, const char* r5, const char* r6, const char* r7, const char* r8,
                          const char* r9) {
  if (m_length == 0 || pattern == nullptr) return false;
  Regexp re;
  if (!re.Compile(pattern)) return false;
  const char* const r[10] = {r0, r1, r2, r3, r4, r5, r6, r7, r8, r9};
  return replace_RE(re, r, kAllMatches);
}

bool String::ReplaceAllRE(Regexp& re, const char* r0, const char* r1, const char* r2, const char* r3,
                          const char* r4, const char* r5, const char* r6, const char* r7, const char* r8,
                          const char* r9) {
  const char* const r[10] = {r0, r1, r2, r3, r4, r5, r6, r7, r8, r9};
  return replace_RE(re, r, kAllMatches);
}

bool String::ReplaceFirstOnlyRE(const char* pattern, const char* r0, const char* r1, const char* r2,
                                const char* r3, const char* r4, const char* r5, const char* r6, const char* r7,
                                const char* r8, const char* r9) {
  if (m_length == 0 || pattern == nullptr) return false;
  Regexp re;
  if (!re.Compile(pattern)) return false;
  const char* const r[10] = {r0, r1, r2, r3, r4, r5, r6, r7, r8, r9};
  return replace_RE(re, r, 1);
}

// The limit of 1 stops after one match, but several groups of that match can still be replaced.
bool String::ReplaceFirstOnlyRE(Regexp& re, const char* r0, const char* r1, const char* r2, const char* r3,
                                const char* r4, const char* r5, const char* r6, const char* r7, const char* r8,
                                const char* r9) {
  const char* const r[10] = {r0, r1, r2, r3, r4, r5, r6, r7, r8, r9};
  return replace_RE(re, r, 1);
}

String String::GetFirstMatchRE(const char* pattern) const {
  if (m_length == 0 || pattern == nullptr) return String();
  Regexp re;
  if (!re.Compile(pattern)) return String();
  return GetFirstMatchRE(re);
}

// An empty result can mean no match, an uncompiled expression or a match of no bytes; the caller
// cannot tell them apart.
String String::GetFirstMatchRE(Regexp& re) const {
  if (m_length == 0 || !re.IsCompiled() || !re.Match(data())) return String();
  int g = chosen_group(re);
  return String(re.group_start[g], static_cast<unsigned long>(re.group_end[g] - re.group_start[g]));
}

DLList<String>* String::GetAllMatchesRE(const char* pattern) const {
  // Empty text is tested before the pattern, so it yields an empty list even when the pattern is
  // null or malformed.
  if (m_length == 0) {
    DLList<String>* list = new DLList<String>();
    list->SetDestroyObjects(true);
    return list;
  }
  if (pattern == nullptr) return nullptr;
  Regexp re;
  if (!re.Compile(pattern)) return nullptr;
  return GetAllMatchesRE(re);
}

DLList<String>* String::GetAllMatchesRE(Regexp& re) const {
  // Here the expression is tested first: an uncompiled one gives nullptr even for empty text. No
  // match gives an empty list, not nullptr.
  if (!re.IsCompiled()) return nullptr;
  DLList<String>* list = new DLList<String>();
  list->SetDestroyObjects(true);
  if (m_length == 0) return list;
  const char* d = data();
  const char* end = d + m_length;
  const char* q = d;
  while (q <= end && re.Match(q)) {
    int g = chosen_group(re);
    const char* gs = re.group_start[g];
    const char* ge = re.group_end[g];
    list->AddTail(new String(gs, static_cast<unsigned long>(ge - gs)));
    // Progress is measured by the chosen group. Pattern "x*" on "ab" matches nothing at 0, 1 and
    // 2, so three empty strings are listed before the loop ends.
    if (ge > q) {
      q = ge;
    } else {
      // An empty match: step one byte on so that it is not found again.
      if (q >= end) break;
      ++q;
    }
  }
  return list;
}

}  // namespace ZK7NSRK
