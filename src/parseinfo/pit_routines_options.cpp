// Named routines, per-child routines and row predicates of the option,
// storage, security, server and SQL*Plus rows (pit_rules_options_data.cpp):
// the prose step lists those rows call by the numbers of
// pit_routines_options.h.
#include <cstring>
#include <initializer_list>
#include <string>

#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "parseinfo/pi_flags.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit_interp.h"
#include "parseinfo/pit_nodes.h"
#include "parseinfo/pit_routines_options.h"
#include "rusk/rk_ctype.h"

namespace ZK7NS {

namespace {

using namespace pit_nodes;

// A null node matches no kind, so callers can pass a child or sibling that may be absent without
// testing it first.
bool is_any(const Node* n, std::initializer_list<unsigned int> kinds) {
  if (n == nullptr) return false;
  for (unsigned int k : kinds)
    if (n->m_id == k) return true;
  return false;
}
// Both helpers pass null through, so a lookup on a childless node ends in a null that the later
// kind tests can take.
const Node* first(const Node* n) { return n != nullptr ? n->GetFirstChildNode() : nullptr; }
const Node* last(const Node* n) { return n != nullptr ? n->GetLastChildNode() : nullptr; }
// Keyword kinds fill the closed range 20001 to 39999, so 20000 and 40000 are both outside it. Null
// is not a keyword, which is what ends the loop in keyword_name after the last child.
bool is_keyword(const Node* n) { return n != nullptr && n->m_id >= 20001 && n->m_id <= 39999; }
// The result is a std::string of its own, so it outlives the temporary String made here. Null
// gives an empty string, which lets callers append to the result, as on_commit does with "_rows",
// without a test.
std::string lower(const Node* n) {
  if (n == nullptr) return std::string();
  String text = n->GetRebuildedText().InLowercase();
  return std::string(static_cast<const char*>(text));
}
// The parameter of the routine step being run (the step's second argument).
int param(const PitFrame& f) { return f.ip > f.program ? f.ip[-1].b : 0; }


void attr(PitWriter& w, unsigned int id, const std::string& text) { w.pit.AddAttribute(id, text.c_str()); }
void replace(PitWriter& w, unsigned int id, const std::string& text) { w.pit.AddOrReplaceAttribute(id, text.c_str()); }

// A mark for a deprecated SQL*Plus command or option.
void deprecation_mark(PitWriter& w, const Node* node) {
  // Open and Close are balanced here, so the caller's element is current again afterwards. Both
  // callers, sqlplus and deprecated, get here only above version 31.
  w.OpenNoLoc(PIE_VERSION_INFO, node);
  if ((w.flags & NODE_LOCATION) != 0 && w.version > 31) w.pit.AddAttribute(PIA_size, 0);
  w.pit.AddAttribute(PIA_deprecated, "10");
  w.Close();
}

// Room for each free text formed in place.
constexpr unsigned long kFreeRoom = 512;

// The text without one pair of quotes (String::Unquote's, and with
// `undouble` UnquoteUndouble's, on a text without a NUL byte) into `out`;
// its length.
unsigned long unquoted_into(const char* d, unsigned long m, bool undouble, char* out) {
  // The whole text is copied first so that the early returns of m can hand it back unchanged. The
  // caller must supply at least m bytes, and has to write the terminating NUL itself because none
  // is added here.
  std::memcpy(out, d, m);
  // One byte cannot hold both an opening and a closing quote, so such a text stays as it is.
  if (m <= 1) return m;
  unsigned long first = 0;
  while (first < m && ZK7NSRK::rk_isspace(static_cast<unsigned char>(d[first]))) ++first;
  // A text of blanks is returned as it stands. This return also protects the backward scan below:
  // with at least one non-blank byte known to exist, the unsigned index stops there and cannot run
  // below zero.
  if (first == m) return m;
  unsigned long last = m - 1;
  while (ZK7NSRK::rk_isspace(static_cast<unsigned char>(d[last]))) --last;
  // The quotes are looked for inside the outer blanks, and both ends must be the same quote
  // character. When they match, the blanks outside them are dropped along with the quotes.
  const char close = d[first];
  if ((close != '\'' && close != '"') || d[last] != close) return m;
  // The single non-blank byte is a quote, so opening and closing would be the same byte. With
  // undoubling the result is empty, otherwise the text is kept whole.
  if (first == last) return undouble ? 0 : m;
  unsigned long n = 0;
  // The write index does not overtake the read index, so the earlier copy is simply overwritten
  // from the front. With undoubling, 'it''s' is 7 bytes, first is 0 and last is 6: the quote at 3
  // is written, the one at 4 is skipped, and the result is it's with length 4. The test r + 1 <
  // last keeps the closing quote from being taken as the second half of a pair.
  for (unsigned long r = first + 1; r < last; ++r) {
    out[n++] = d[r];
    if (undouble && d[r] == close && r + 1 < last && d[r + 1] == close) ++r;
  }
  return n;
}

// Node::GetSqlPlusFreeTexts's two texts formed from the chunk's text in
// `free` and `unquoted` (kFreeRoom bytes each), NUL-terminated; false for a
// text with a dash (a continuation mark, maybe) or too long, left to the
// node's own way.
bool free_texts_in_place(const Node* x, char* free, char* unquoted) {
  const char* text = nullptr;
  unsigned long n = 0;
  // The text runs from the start of the node's first token to the end of its last, so both tokens
  // must point into the same buffer. strnlen cuts the span at a NUL byte. A node without tokens
  // keeps n at 0 and ends below as two empty texts with a true result.
  if (x->m_first != nullptr && x->m_last != nullptr && x->m_first->m_text != nullptr) {
    text = x->m_first->m_text;
    n = strnlen(text, static_cast<unsigned long>(x->m_last->m_text - text) + x->m_last->m_textlen);
  }
  const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
  unsigned long b = 0;
  while (b < n && blank(text[b])) ++b;
  while (n > b && blank(text[n - 1])) --n;
  // Up to here n is an end index; from here on it is the length of the trimmed text. If everything
  // was blank, b has reached n and the length is 0.
  n -= b;
  if (n == 0) {
    free[0] = '\0';
    unquoted[0] = '\0';
    return true;
  }
  text += b;
  // One byte of each buffer is needed for the NUL, so 511 bytes is the longest text formed here.
  // On false the two buffers hold nothing usable and the caller has to ask the node instead.
  if (n >= kFreeRoom || std::memchr(text, '-', n) != nullptr) return false;
  std::memcpy(free, text, n);
  free[n] = '\0';
  // Doubled quotes are folded only when the trimmed text itself begins with a quote. The returned
  // length is at most n, so the terminator still fits in the buffer.
  const bool quoted = text[0] == '\'' || text[0] == '"';
  unquoted[unquoted_into(text, n, quoted, unquoted)] = '\0';
  return true;
}

// SQL*Plus free text of X as value and delimited or undelimited value.
void free_text_value_pair(PitWriter& w, const Node* x) {
  // A missing node adds no attribute at all, so callers may pass the result of last() directly.
  if (x == nullptr) return;
  char free_in_place[kFreeRoom];
  char unquoted_in_place[kFreeRoom];
  if (free_texts_in_place(x, free_in_place, unquoted_in_place)) {
    // The two forms change places after version 32. For the quoted text 'a b', version 33 writes
    // the value with its quotes and the bare a b as undelimited value if that is asked for.
    // Version 32 writes the bare a b as value and the quoted form as delimited value, whether or
    // not undelimited output is on.
    if (w.version > 32) {
      w.pit.AddAttribute(PIA_value, free_in_place);
      if (w.Undelimited()) w.pit.AddAttribute(PIA_undelimited_value, unquoted_in_place);
    } else {
      w.pit.AddAttribute(PIA_value, unquoted_in_place);
      w.pit.AddAttribute(PIA_delimited_value, free_in_place);
    }
    return;
  }
  String free, unquoted;
  x->GetSqlPlusFreeTexts(free, unquoted);
  // This is the same version split as above for texts that could not be formed in place. A change
  // to one of the two branches must be made in the other, or the output would depend on the length
  // of the text or on a dash in it.
  if (w.version > 32) {
    w.pit.AddAttribute(PIA_value, static_cast<const char*>(free));
    if (w.Undelimited()) w.pit.AddAttribute(PIA_undelimited_value, static_cast<const char*>(unquoted));
  } else {
    w.pit.AddAttribute(PIA_value, static_cast<const char*>(unquoted));
    w.pit.AddAttribute(PIA_delimited_value, static_cast<const char*>(free));
  }
}

// ---------------------------------------------------------------------------
// Routines

const PitStep* close_marked(PitWriter& w, PitFrame& f) {
  // A local value of 1 means that condition_value or open_marked left an element open. A row that
  // runs a routine using either needs this step after the children, or the element stays open.
  // Clearing the mark keeps a second run from closing an element that belongs to someone else.
  if (f.local == 1) w.Close();
  f.local = 0;
  return nullptr;
}

// The step's second argument is the kind to look for, and the search begins at the first child.
// The parameter is read from the step before f.ip, so the interpreter must have moved past the
// step before it calls the routine.
const PitStep* first_kind_value(PitWriter& w, PitFrame& f) {
  w.pit.AddAttribute(PIA_value, find_from(first(f.node), static_cast<unsigned int>(param(f))));
  return nullptr;
}

// The search begins at the second child, so a first child of the wanted kind is passed over.
const PitStep* first_kind_value_from_2(PitWriter& w, PitFrame& f) {
  w.pit.AddAttribute(PIA_value, find_from(next(first(f.node)), static_cast<unsigned int>(param(f))));
  return nullptr;
}

const PitStep* fillfactor(PitWriter& w, PitFrame& f) {
  w.pit.AddAttribute(PIA_fillfactor, find_from(next(first(f.node)), RPT_IntegerLiteral));
  return nullptr;
}

// ENABLE and DISABLE map to the fixed modes on and off. Otherwise the mode is the word after the
// first child, with an equals sign stepped over if there is one, so that both "= MANUAL" and a
// bare MANUAL yield the same word.
const PitStep* change_tracking(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (is(one, RPT_ENABLE)) {
    w.pit.AddOrReplaceAttribute(PIA_mode, "on");
  } else if (is(one, RPT_DISABLE)) {
    w.pit.AddOrReplaceAttribute(PIA_mode, "off");
  } else {
    const Node* v = next(one);
    if (is(v, RPT_Equal)) v = next(v);
    w.AddAttributeLowercase(PIA_mode, v);
  }
  return nullptr;
}

// The first word decides which attributes appear. NO gives a false value; PAUSE, RESUME and STOP
// give an action; START gives the action and takes the mode from the word after it, so START FULL
// yields both start and full. Other first words add nothing.
const PitStep* population(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (is(one, RPT_NO)) {
    w.pit.AddAttribute(PIA_value, false);
  } else if (is_any(one, {RPT_PAUSE, RPT_RESUME, RPT_STOP})) {
    w.AddAttributeLowercase(PIA_action, one);
  } else if (is(one, RPT_START)) {
    w.AddAttributeLowercase(PIA_action, one);
    w.AddAttributeLowercase(PIA_mode, next(one));
  }
  return nullptr;
}

const PitStep* chunk_comment(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (one != nullptr) w.Comment(one->m_first, f.node);
  return nullptr;
}

// Children that are not inheritance items are skipped. In an item a leading NOT turns the value to
// false and the word after it names the attribute: NOT FINAL gives final as false, INSTANTIABLE
// gives instantiable as true. If a word occurs twice, the later item replaces the earlier one.
const PitStep* inheritance(PitWriter& w, PitFrame& f) {
  for (const Node* item = first(f.node); item != nullptr; item = next(item)) {
    if (!is(item, RPN_InheritanceItem)) continue;
    const Node* word = first(item);
    bool value = true;
    if (is(word, RPT_NOT)) {
      value = false;
      word = next(word);
    }
    if (is(word, RPT_FINAL)) w.pit.AddOrReplaceAttribute(PIA_final, value);
    else if (is(word, RPT_INSTANTIABLE)) w.pit.AddOrReplaceAttribute(PIA_instantiable, value);
    else if (is(word, RPT_OVERRIDING)) w.pit.AddOrReplaceAttribute(PIA_overriding, value);
  }
  return nullptr;
}

const PitStep* assign_list(PitWriter& w, PitFrame& f) {
  unsigned int code = PitCatCode(f.node);
  const char* other = "!!!!!!!!!!!!!!!";
  if (w.version > 29) {
    // Above version 29 the codes 0 and 32 leave the attribute out altogether. In the last branch
    // below, for version 29 and earlier, the same two codes still write one with a fixed text.
    const char* text = code == 0 || code == 32 ? nullptr : code == 34 ? "serial" : code == 35 ? "parallel" : other;
    if (text != nullptr) w.pit.AddAttribute(PIA_execution, text);
  } else if (w.Is(L_TSQLAZ)) {
    // This branch does not look at the category code: execution is serial here whatever the code,
    // and the mode comes from the second child of the parent, if that is ALL or DISTINCT.
    const Node* s = PitChild(parent_of(f.node), 2);
    if (is(s, RPT_ALL)) w.pit.AddAttribute(PIA_mode, "all");
    else if (is(s, RPT_DISTINCT)) w.pit.AddAttribute(PIA_mode, "distinct");
    w.pit.AddAttribute(PIA_execution, "serial");
  } else {
    w.pit.AddAttribute(PIA_execution, code == 0 || code == 32 ? "0000000000000"
                                      : code == 34         ? "serial"
                                      : code == 35         ? "parallel"
                                                           : other);
  }
  return nullptr;
}

// The last child is taken as the language name. An Oracle clause may end in EXTERNAL instead, and
// that case is written as c rather than as the keyword.
const PitStep* external_language(PitWriter& w, PitFrame& f) {
  const Node* end = last(f.node);
  if (end == nullptr) return nullptr;
  if (w.Is(L_ORA) && is(end, RPT_EXTERNAL)) w.pit.AddAttribute(PIA_value, "c");
  else w.AddAttributeLowercase(PIA_value, end);
  return nullptr;
}

// One index option: keyword, and when it has a value an equals sign and
// the value as third child.
const PitStep* index_option(PitWriter& w, PitFrame& f) {
  const Node* key = first(f.node);
  const Node* second = next(key);
  const Node* third = next(second);
  // These two flags carry most of the cases below: alone means the keyword stands without a value,
  // on means the third child, after the equals sign, is ON. Options tested with "alone || on" are
  // true when merely named, so PAD_INDEX and PAD_INDEX = ON give true and PAD_INDEX = OFF gives
  // false.
  bool alone = second == nullptr;
  bool on = is(third, RPT_ON);
  if (key == nullptr) return nullptr;
  switch (key->m_id) {
    case RPT_ALLOW_PAGE_LOCKS: w.pit.AddAttribute(PIA_allow_page_locks, on); break;
    case RPT_ALLOW_ROW_LOCKS: w.pit.AddAttribute(PIA_allow_row_locks, on); break;
    // The test is for OFF rather than for ON, so the bare keyword counts as true.
    case RPT_DROP_EXISTING: w.pit.AddAttribute(PIA_drop_existing, !is(third, RPT_OFF)); break;
    case RPT_FILLFACTOR: w.pit.AddAttribute(PIA_fillfactor, third); break;
    case RPT_IGNORE_DUP_KEY: w.pit.AddAttribute(PIA_ignore_dup_key, alone || on); break;
    case RPT_LOB_COMPACTION: w.pit.AddAttribute(PIA_lob_compaction, on); break;
    case RPT_MAXDOP: w.AddAttributeLowercase(PIA_maxdop, third); break;
    // A bare ONLINE switches the option on in Oracle only; in other dialects ON has to be written
    // out.
    case RPT_ONLINE: w.pit.AddAttribute(PIA_online, (w.Is(L_ORA) && alone) || on); break;
    case RPT_PAD_INDEX: w.pit.AddAttribute(PIA_pad_index, alone || on); break;
    // The parser name follows its keyword directly, without an equals sign, so it is the second
    // child and not the third.
    case RPT_PARSER: w.AddAttributeLowercase(PIA_parser, second); break;
    case RPT_SORT:
      if (w.Is(L_ORA)) w.pit.AddAttribute(PIA_sort, true);
      break;
    case RPT_SORT_IN_TEMPDB: w.pit.AddAttribute(PIA_sort_in_tempdb, alone || on); break;
    // The attribute has the opposite sense of the option. The bare keyword and = ON both mean no
    // recomputing and give false, while = OFF gives true.
    case RPT_STATISTICS_NORECOMPUTE: w.pit.AddAttribute(PIA_recompute_statistics, !alone && !on); break;
    default: break;
  }
  return nullptr;
}

// Four first words are given names of their own, such as rename for NAME and without_login for
// WITHOUT. For the others the word in lower case is the value.
const PitStep* user_item(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (one == nullptr) return nullptr;
  switch (one->m_id) {
    case RPT_ASYMMETRIC: w.pit.AddAttribute(PIA_value, "asymmetric_key"); break;
    case RPT_LOGIN: w.pit.AddAttribute(PIA_value, "login"); break;
    case RPT_NAME: w.pit.AddAttribute(PIA_value, "rename"); break;
    case RPT_WITHOUT: w.pit.AddAttribute(PIA_value, "without_login"); break;
    default: w.AddAttributeLowercase(PIA_value, one); break;
  }
  return nullptr;
}

// Row movement outside Oracle below version 32: at version 30 the
// unimplemented output goes up to two levels down the last child elements.
const PitStep* row_movement_old(PitWriter& w, PitFrame& f) {
  PiElem* before = w.pit.GetCurrent();
  if (w.version == 30 && before != nullptr) {
    // The last elements are read: token runs become elements first.
    w.pit.ExpandTokenRuns();
    PiElem* at = before;
    // The descent stops early at an element without children. If the current element has a last
    // child that is itself empty, the output goes into that child after one step.
    for (int i = 0; i < 2 && at->GetChildElementCount() > 0; ++i) at = at->GetLastChildElement();
    w.pit.MoveCurrent(at);
  }
  w.Unimplemented(f.node);
  // The current element is put back whether or not it was moved above, since the steps that follow
  // count on it.
  w.pit.MoveCurrent(before);
  return nullptr;
}

const PitStep* calling_convention(PitWriter& w, PitFrame& f) {
  if (w.Is(L_ORA)) {
    w.AddAttributeLowercase(PIA_value, last(f.node));
    return nullptr;
  }
  // Dialects other than Oracle and DB2 get no value. In DB2 the value is written in any case, and
  // it is empty when there is no third child.
  if (!w.Is(L_LUW | L_ZOS)) return nullptr;
  std::string t;
  // The words from the third child on are joined with underscores, so STANDARD CALL grows from
  // "standard" over "standard_" to "standard_call". DB2SQL becomes sql and ends the loop, which
  // drops the words after it.
  for (const Node* c = PitChild(f.node, 3); c != nullptr; c = next(c)) {
    t += lower(c);
    if (t == "db2sql") {
      t = "sql";
      break;
    }
    if (next(c) != nullptr) t += "_";
  }
  // The comparison is made on the full joined name, after the loop. GENERAL alone therefore
  // becomes db2general, while GENERAL WITH NULLS stays general_with_nulls. The name standard_call
  // is shortened to standard on z/OS only.
  if (t == "general" || t == "db2genrl") t = "db2general";
  else if (t == "standard_call" && w.Is(L_ZOS)) t = "standard";
  attr(w, PIA_value, t);
  return nullptr;
}

// A clause that does not begin with INCLUDING, or has no children, is written as false and nothing
// more is read from it.
const PitStep* including_contents(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (one == nullptr || lower(one) != "including") {
    w.pit.AddAttribute(PIA_value, false);
    return nullptr;
  }
  w.pit.AddAttribute(PIA_value, true);
  // The word directly before DATAFILES tells what happens to the files: INCLUDING CONTENTS AND
  // DATAFILES gives include, KEEP DATAFILES gives keep. Without DATAFILES, or with another word
  // before it, the datafiles attribute is left out.
  const Node* datafiles = find_from(next(one), RPT_DATAFILES);
  const Node* before = datafiles != nullptr ? datafiles->GetPrevSibling() : nullptr;
  if (is(before, RPT_AND)) w.pit.AddAttribute(PIA_datafiles, "include");
  else if (is(before, RPT_KEEP)) w.pit.AddAttribute(PIA_datafiles, "keep");
  return nullptr;
}

const PitStep kProgParallelDegree[] = {{OP_OPEN, PIE_PARALLEL_DEGREE, 0}, {OP_ATTR_LOWER, PIA_value, 2},
                                       {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgParallelInstances[] = {{OP_OPEN, PIE_PARALLEL_INSTANCES, 0}, {OP_ATTR_LOWER, PIA_value, 2},
                                          {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

// The routine writes nothing itself but returns the step list that fits the first word. An item
// that starts with neither DEGREE nor INSTANCES falls back to the shared transparent list.
const PitStep* parallel_item(PitWriter&, PitFrame& f) {
  const Node* one = first(f.node);
  if (is(one, RPT_DEGREE)) return kProgParallelDegree;
  if (is(one, RPT_INSTANCES)) return kProgParallelInstances;
  return kProgTransparent;
}

const PitStep kProgHeap[] = {{OP_OPEN, PIE_HEAP_ORGANIZATION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgIndexOrganized[] = {
    {OP_OPEN, PIE_INDEX_ORGANIZATION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgExternalOrganized[] = {
    {OP_OPEN, PIE_EXTERNAL_ORGANIZATION, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

// The choice rests on the second child, as in ORGANIZATION INDEX, where the first child is only
// the introducing keyword.
const PitStep* table_organization(PitWriter&, PitFrame& f) {
  const Node* second = PitChild(f.node, 2);
  if (is(second, RPT_HEAP)) return kProgHeap;
  if (is(second, RPT_INDEX)) return kProgIndexOrganized;
  if (is(second, RPT_EXTERNAL)) return kProgExternalOrganized;
  return kProgTransparent;
}

// A leading NOT is enough for a false all_levels; the word after it is not checked. For other
// forms the first IS is searched, and collection_element_type is set only if OF comes right after
// it.
const PitStep* column_substitution(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (is(one, RPT_SUBSTITUTABLE)) {
    w.pit.AddOrReplaceAttribute(PIA_all_levels, true);
  } else if (is(one, RPT_NOT)) {
    w.pit.AddOrReplaceAttribute(PIA_all_levels, false);
  } else {
    const Node* is_word = find_from(one, RPT_IS);
    if (is(next(is_word), RPT_OF)) w.pit.AddOrReplaceAttribute(PIA_collection_element_type, true);
  }
  return nullptr;
}

// LEFT or RIGHT gives the position in whatever dialect it appears. Otherwise Oracle's second word
// tells the kind: VALUES LESS THAN is a range with position left, VALUES followed by an opening
// parenthesis is a list.
const PitStep* partition_values(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  const Node* second = next(one);
  if (is(one, RPT_RANGE) && w.Is(L_TSQLAZ)) w.pit.AddAttribute(PIA_type, "range");
  if (is_any(second, {RPT_LEFT, RPT_RIGHT})) {
    w.AddAttributeLowercase(PIA_position, second);
  } else if (w.Is(L_ORA) && is(second, RPT_LESS)) {
    w.pit.AddAttribute(PIA_type, "range");
    w.pit.AddAttribute(PIA_position, "left");
  } else if (w.Is(L_ORA) && is(second, RPT_LeftParen)) {
    w.pit.AddAttribute(PIA_type, "list");
  }
  return nullptr;
}

const PitStep* statistics_option(PitWriter& w, PitFrame& f) {
  for (const Node* c = first(f.node); c != nullptr; c = next(c)) {
    if (is(c, RPT_FULLSCAN)) {
      w.pit.AddOrReplaceAttribute(PIA_fullscan, true);
    } else if (is(c, RPT_NORECOMPUTE)) {
      w.pit.AddOrReplaceAttribute(PIA_recompute, false);
    } else if (is(c, RPT_SAMPLE)) {
      w.pit.AddOrReplaceAttribute(PIA_sample, true);
      // The unit is two children after SAMPLE, with the amount between them: in SAMPLE 50 PERCENT
      // it is PERCENT.
      const Node* unit = next(next(c));
      w.pit.AddOrReplaceAttributeLowercase(PIA_unit, unit);
      if (unit == nullptr) break;
      // Moving c onto the unit makes the loop go on with the child after it, so the amount and the
      // unit are not examined as options themselves.
      c = unit;
    } else if (is(c, RPT_STATS_STREAM)) {
      w.pit.AddOrReplaceAttribute(PIA_stats_stream, true);
    }
  }
  return nullptr;
}

// ON COMMIT PRESERVE ROWS gives preserve_rows and DELETE ROWS gives delete_rows. In PostgreSQL's
// ON COMMIT DROP the third child is DROP, so the first test does not match and a single action is
// written.
const PitStep* on_commit(PitWriter& w, PitFrame& f) {
  const Node* third = PitChild(f.node, 3);
  if (is_any(third, {RPT_PRESERVE, RPT_DELETE})) attr(w, PIA_action, lower(third) + "_rows");
  if (w.Is(L_PG) && is(last(f.node), RPT_DROP)) w.pit.AddAttribute(PIA_action, "drop");
  return nullptr;
}

// When the option's own keyword comes first, the attribute is true only if the last child is ON,
// so a bare keyword gives false. For another first word the last child becomes a plain value.
const PitStep* honor_broker_priority(PitWriter& w, PitFrame& f) {
  if (is(first(f.node), RPT_HONOR_BROKER_PRIORITY))
    w.pit.AddAttribute(PIA_honor_broker_priority, is(last(f.node), RPT_ON));
  else
    w.AddAttributeLowercase(PIA_value, last(f.node));
  return nullptr;
}

// The leading keyword children in lower case, joined by "_".
std::string keyword_name(const Node* node) {
  // The loop ends at the first child that is not a keyword, and later keywords are not picked up.
  // Two leading keywords A and B followed by a name give a_b; a node that starts with a name gives
  // an empty string.
  std::string name;
  for (const Node* c = first(node); is_keyword(c); c = next(c)) {
    if (!name.empty()) name += "_";
    name += lower(c);
  }
  return name;
}

// The step's second argument is the attribute to set. An empty name is written too, which is the
// difference from keyword_name_not_empty: that one leaves an attribute set earlier untouched.
const PitStep* keyword_name_attr(PitWriter& w, PitFrame& f) {
  replace(w, static_cast<unsigned int>(param(f)), keyword_name(f.node));
  return nullptr;
}

const PitStep* keyword_name_not_empty(PitWriter& w, PitFrame& f) {
  std::string name = keyword_name(f.node);
  if (!name.empty()) replace(w, static_cast<unsigned int>(param(f)), name);
  return nullptr;
}

// A DB2 grantee type word: USER, GROUP, ROLE or PUBLIC [AT ALL LOCATIONS].
bool grantee_word_type(PitWriter& w, const Node* word) {
  // The result tells the caller whether the type has been written. On false nothing was added and
  // the caller has to find the type elsewhere.
  if (is_any(word, {RPT_GROUP, RPT_ROLE, RPT_USER})) {
    w.AddAttributeLowercase(PIA_type, word);
    return true;
  }
  if (is(word, RPT_PUBLIC)) {
    w.pit.AddAttribute(PIA_type, is(next(word), RPT_AT) ? "public_at_all_locations" : "public");
    return true;
  }
  return false;
}

// In DB2 a type word in the grantee itself is used first. Without one, the nearest grantee type
// among the earlier siblings applies, so in a list such as GROUP a, b the second name can still
// get group from the word before the first.
const PitStep* grantee(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (w.Is(L_LUW | L_ZOS)) {
    if (grantee_word_type(w, one) || one == nullptr) return nullptr;
    const Node* before = f.node->GetPrevSibling();
    // The cases without a type word differ. A grantee with no sibling before it gets no type,
    // whereas one that has earlier siblings but no grantee type among them is written as user.
    if (before == nullptr) return nullptr;
    for (; before != nullptr; before = before->GetPrevSibling()) {
      if (!is(before, RPN_GranteeType)) continue;
      const Node* word = first(before);
      // Only the nearest grantee type is read, since the loop returns here in either case. If its
      // word is not one of the known ones, the type is user; if it has no child, no type is
      // written.
      if (word != nullptr && !grantee_word_type(w, word)) w.pit.AddAttribute(PIA_type, "user");
      return nullptr;
    }
    w.pit.AddAttribute(PIA_type, "user");
  } else if (w.Is(L_ORA) && is(one, RPT_PUBLIC)) {
    w.pit.AddAttribute(PIA_type, "public");
  }
  return nullptr;
}

const PitStep* parallel_partitioning(PitWriter& w, PitFrame& f) {
  for (const Node* c = first(f.node); c != nullptr; c = next(c))
    if (is_any(c, {RPT_ANY, RPT_HASH, RPT_RANGE})) {
      w.AddAttributeLowercase(PIA_mode, c);
      break;
    }
  return nullptr;
}

// Without an equals sign as second child the attribute is not touched. With one, anything other
// than ON after it gives false.
const PitStep* track_columns(PitWriter& w, PitFrame& f) {
  const Node* second = PitChild(f.node, 2);
  if (is(second, RPT_Equal)) w.pit.AddOrReplaceAttribute(PIA_value, is(next(second), RPT_ON));
  return nullptr;
}

// A handler's condition: the inner element by the first child, around
// every child.
const PitStep* condition_value(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  unsigned int inner = 0;
  if (is(one, RPT_SQLEXCEPTION)) inner = PIE_SQLEXCEPTION;
  else if (is_any(one, {RPT_SQLWARNING, RPT_FEDERATED})) inner = PIE_SQLWARNING;
  else if (is(one, RPT_NOT)) inner = PIE_NOT_FOUND;
  else if (is(one, RPT_SQLSTATE)) inner = PIE_SQLSTATE;
  else if (is(one, RPN_Expr) && PitCatCode(one) != 203) inner = PIE_SQLSTATE;
  if (inner != 0) {
    // The element has to stay open beyond this routine because the children are to land inside it.
    // Setting f.local to 1 hands the closing over to close_marked. If no inner kind matched, the
    // children are still walked, without an element around them.
    w.OpenLocatedFromTo(inner, f.node, one, last(f.node));
    f.local = 1;
  }
  PitWriter::Walk(f, one, nullptr, 0);
  return nullptr;
}

// A plain SCROLL is written as asensitive. After SENSITIVE the next word decides: nothing or
// SCROLL gives sensitive, DYNAMIC gives sensitive_dynamic, and other words give sensitive_static.
const PitStep* cursor_scroll(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (is_any(one, {RPT_ASENSITIVE, RPT_SCROLL})) {
    w.pit.AddAttribute(PIA_value, "asensitive");
  } else if (is_any(one, {RPT_INSENSITIVE, RPT_NO})) {
    w.AddAttributeLowercase(PIA_value, one);
  } else if (is(one, RPT_SENSITIVE)) {
    const Node* then = next(one);
    w.pit.AddAttribute(PIA_value, then == nullptr || is(then, RPT_SCROLL) ? "sensitive"
                                  : is(then, RPT_DYNAMIC)                ? "sensitive_dynamic"
                                                                         : "sensitive_static");
  }
  return nullptr;
}

// An id of 0 means that the caller found no matching word. Nothing is opened then and the mark
// stays as it was, so close_marked does not close an element that was not opened here.
void open_marked(PitWriter& w, PitFrame& f, unsigned int id) {
  if (id == 0) return;
  w.Open(id, f.node);
  f.local = 1;
}

// The first word picks the element; for ON and USING the second word is needed as well, and for
// WITH the last one, so that WITH PRIMARY KEY is recognized by its KEY. Forms that match nothing
// leave the id at 0 and get no element.
const PitStep* refresh_method(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  const Node* second = next(one);
  unsigned int id = 0;
  if (one == nullptr) return nullptr;
  switch (one->m_id) {
    case RPT_COMPLETE: id = PIE_COMPLETE; break;
    case RPT_FAST: id = PIE_FAST; break;
    case RPT_FORCE: id = PIE_FORCE; break;
    case RPT_NEXT: id = PIE_NEXT; break;
    case RPT_START: id = PIE_START_WITH; break;
    case RPT_ON:
      id = is(second, RPT_DEMAND) ? unsigned(PIE_ON_DEMAND) : is(second, RPT_COMMIT) ? unsigned(PIE_ON_COMMIT) : 0;
      break;
    case RPT_WITH:
      id = is(last(f.node), RPT_KEY) ? unsigned(PIE_WITH_PRIMARY_KEY) : is(last(f.node), RPT_ROWID) ? unsigned(PIE_WITH_ROWID) : 0;
      break;
    case RPT_USING:
      // ENFORCED and TRUSTED are recognized in every version. Other USING forms are taken as a
      // rollback segment, but only above version 87; up to there they get no element.
      id = is(second, RPT_ENFORCED)  ? unsigned(PIE_USING_ENFORCED_CONSTRAINTS)
           : is(second, RPT_TRUSTED) ? unsigned(PIE_USING_TRUSTED_CONSTRAINTS)
           : w.version > 87          ? unsigned(PIE_USING_ROLLBACK_SEGMENT)
                                     : 0;
      break;
    default: break;
  }
  open_marked(w, f, id);
  return nullptr;
}

const PitStep* rollback_segment(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  open_marked(w, f, is(one, RPT_DEFAULT) ? unsigned(PIE_DEFAULT) : is(one, RPT_LOCAL) ? unsigned(PIE_LOCAL)
                                                       : is(one, RPT_MASTER) ? unsigned(PIE_MASTER) : 0);
  return nullptr;
}

const PitStep kProgClearPort[] = {{OP_OPEN, PIE_CLEAR_PORT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgSslPort[] = {{OP_OPEN, PIE_SSL_PORT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgPort[] = {{OP_OPEN, PIE_PORT, 0}, {OP_ATTR_LOWER, PIA_value, 1}, {OP_CHILDREN, 0, 0},
                             {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

// CLEAR_PORT and SSL_PORT have elements of their own, while CLEAR and SSL share the port element,
// which keeps the word as its value. Other first words lead to the unimplemented output, not to
// the transparent list used by similar routines.
const PitStep* http_port(PitWriter&, PitFrame& f) {
  const Node* one = first(f.node);
  if (is(one, RPT_CLEAR_PORT)) return kProgClearPort;
  if (is(one, RPT_SSL_PORT)) return kProgSslPort;
  if (is_any(one, {RPT_CLEAR, RPT_SSL})) return kProgPort;
  return kProgUnimplemented;
}

const PitStep* listener_ip(PitWriter& w, PitFrame& f) {
  const Node* end = last(f.node);
  // An address in parentheses ends with the closing one, so the child before it is the value.
  // Without parentheses the last child is the value itself.
  if (is(end, RPT_RightParen)) end = end->GetPrevSibling();
  w.AddAttributeLowercase(PIA_value, end);
  return nullptr;
}

// The level is read from the last character of the kind's name: a name ending in LEVEL_3 gives 3.
// This works for one-digit levels, and the four kinds tested here all have one.
const PitStep* grid_level(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (!is_any(one, {RPT_LEVEL_1, RPT_LEVEL_2, RPT_LEVEL_3, RPT_LEVEL_4})) return nullptr;
  String name = one->GetIDAsString();
  const char* text = static_cast<const char*>(name);
  size_t n = std::strlen(text);
  if (n > 0) attr(w, PIA_level, std::string(1, text[n - 1]));
  return nullptr;
}

// Anchored data types: ALIAS (up to version 32) or ANCHOR, with the anchor's
// category.
const PitStep* anchor(PitWriter& w, PitFrame& f) {
  const Node* node = f.node;
  // PostgreSQL and Netezza enter this branch only above version 32, so the alias element is in
  // fact written for Oracle alone. The element is opened without setting f.local, so close_marked
  // does not close it.
  if (w.Is(L_ORA) || (w.Is(L_PG | L_NZ) && w.version > 32)) {
    w.Open(w.version <= 32 ? PIE_ALIAS : PIE_ANCHOR, node);
    if (is(parent_of(node), RPN_DataType)) {
      // The category is added only under a data type. A last child other than TYPE counts as
      // rowtype, and up to version 32 the names carry a percent sign: %type in version 32 is type
      // in version 33.
      bool type = is(last(node), RPT_TYPE);
      bool newer = w.version > 32;
      w.pit.AddAttribute(PIA_cat, type ? (newer ? "type" : "%type") : (newer ? "rowtype" : "%rowtype"));
    }
    return nullptr;
  }
  w.Open(PIE_ANCHOR, node);
  if (w.Is(L_LUW)) {
    // In DB2 LUW either a ROW after the first child or a ROWTYPE at the end makes the category
    // rowtype. The search starts at the second child, so a ROW in first place does not count.
    bool row = find_from(next(first(node)), RPT_ROW) != nullptr;
    w.pit.AddAttribute(PIA_cat, row || is(last(node), RPT_ROWTYPE) ? "rowtype" : "type");
  }
  return nullptr;
}

const PitStep* server_type(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (!is(one, RPT_TYPE)) {
    PitWriter::Walk(f, one, nullptr, 0);
    return nullptr;
  }
  String text = f.node->GetRebuildedText();
  // The five characters cut off are TYPE and the separator after it. For TYPE 'x' the text has 8
  // characters and the remaining 3, quotes included, are the value. With nothing after the word
  // the value is empty.
  if (text.length() > 5) text = text.Mid(5, text.length() - 5);
  else text = String("");
  w.pit.AddAttribute(PIA_value, static_cast<const char*>(text));
  // In this case the children are not walked, so their tokens have to be written here or they
  // would be lost from the token output.
  for (const Node* c = one; c != nullptr; c = next(c)) w.TokenOutputOf(c);
  return nullptr;
}

// The SQL*Plus command's name, by its first child.
const PitStep* sqlplus(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (one == nullptr) return nullptr;
  switch (one->m_id) {
    case RPT_AtSign: w.pit.AddAttribute(PIA_name, "@"); break;
    case RPT_AtAtSign: w.pit.AddAttribute(PIA_name, "@@"); break;
    case RPT_QuestionMark: w.pit.AddAttribute(PIA_name, "HELP"); break;
    case RPT_ARCHIVE: w.pit.AddAttribute(PIA_name, "ARCHIVE LOG"); break;
    case RPT_COPY:
    case RPT_DOCUMENT:
    case RPT_MONITOR:
    case RPT_NEWPAGE:
      // Up to version 31 these four commands get no name attribute at all; above it they get their
      // token name and the deprecation mark.
      if (w.version > 31) {
        w.AddTokenNameAttribute(PIA_name, one);
        deprecation_mark(w, f.node);
      }
      break;
    case RPT_WHENEVER: {
      const Node* second = next(one);
      if (is(second, RPT_OSERROR)) w.pit.AddAttribute(PIA_name, "WHENEVER_OSERROR");
      else if (is(second, RPT_SQLERROR)) w.pit.AddAttribute(PIA_name, "WHENEVER_SQLERROR");
      break;
    }
    case RPN_SqlPlusList: w.pit.AddAttribute(PIA_name, "LIST"); break;
    default: w.AddTokenNameAttribute(PIA_name, one); break;
  }
  return nullptr;
}

// The chunk's whole text, with the command's line and column.
const PitStep* statement_text(PitWriter& w, PitFrame& f) {
  w.OpenNoLoc(PIE_STATEMENT_TEXT, f.node);
  // A node without tokens has no position, so line and column are left out then, while the text is
  // written all the same.
  if (f.node->m_first != nullptr) {
    w.pit.AddAttribute(PIA_line, f.node->m_first->m_line);
    w.pit.AddAttribute(PIA_col, f.node->m_first->CharCol());
  }
  // The chunk's text as GetText(8) gives it, read in place.
  const char* text = w.chunk->m_text.text;
  w.pit.AddText(text != nullptr ? text : "", text != nullptr ? w.chunk->m_text.length : 0);
  w.Close();
  return nullptr;
}

const PitStep* printspec_name(PitWriter& w, PitFrame& f) {
  const Node* end = last(f.node);
  String source = end != nullptr ? end->GetNodeText() : String("");
  const char* text = static_cast<const char*>(source);
  // A leading quote of either kind marks a literal and gives TEXT. A missing last child counts as
  // an empty text and so gives DATA.
  bool quoted = text != nullptr && (text[0] == '\'' || text[0] == '"');
  w.pit.AddAttribute(PIA_name, quoted ? "TEXT" : "DATA");
  return nullptr;
}

const PitStep* sqlplus_name(PitWriter& w, PitFrame& f) {
  const Node* end = last(f.node);
  // The sibling before the name is the command word. For these commands a single value is written;
  // for others the name goes through the version-dependent pair of quoted and unquoted forms.
  // Without a last child neither way writes anything.
  if (is_any(f.node->GetPrevSibling(), {RPT_COPY, RPT_DOCUMENT, RPT_EXIT, RPT_INPUT, RPT_NEWPAGE, RPT_QUIT, RPT_XQUERY})) {
    if (end != nullptr) w.pit.AddAttribute(PIA_value, static_cast<const char*>(end->GetSqlPlusFreeText(true)));
  } else {
    free_text_value_pair(w, end);
  }
  return nullptr;
}

const PitStep* trimmed_name(PitWriter& w, PitFrame& f) {
  const Node* end = last(f.node);
  if (is(f.node->GetPreviousNode(), RPT_DESCRIBE)) {
    if (end == nullptr) return nullptr;
    // The two trims use different sets: semicolons and spaces are removed at the end only, line
    // breaks and tabs at both ends. A name followed by a space, a semicolon and a newline is thus
    // reduced to the name.
    String text = end->GetSqlPlusFreeText(true).RTrimmed("; \n\t\r").LTrimmed("\n\t\r");
    w.pit.AddAttribute(PIA_value, static_cast<const char*>(text));
  } else {
    free_text_value_pair(w, end);
  }
  return nullptr;
}

// A deprecation mark after the option, by option set (the step's parameter).
const PitStep* deprecated(PitWriter& w, PitFrame& f) {
  if (w.version <= 31) return nullptr;
  const Node* one = first(f.node);
  const Node* command = first(parent_of(f.node));
  bool set_or_show = is_any(command, {RPT_SET, RPT_SHOW});
  bool mark = false;
  // The parameter selects which options count as deprecated for the row that calls. Set 3 joins
  // sets 1 and 2 and adds the label option, and it is also the one that marks DEFAULT under
  // COLUMN. Under commands other than SET and SHOW no other option is marked.
  switch (param(f)) {
    case 1: mark = set_or_show && is_any(one, {RPT_DOCUMENT, RPT_SCAN, RPT_TRUNCATE, RPT_CLOSECURSOR}); break;
    case 2: mark = set_or_show && is_any(one, {RPT_SCAN, RPT_SPACE, RPT_BUFFER, RPT_MAXDATA}); break;
    case 3:
      mark = (set_or_show && is_any(one, {RPT_Label, RPT_DOCUMENT, RPT_SCAN, RPT_SPACE, RPT_TRUNCATE, RPT_BUFFER,
                                          RPT_CLOSECURSOR, RPT_MAXDATA})) ||
             (is(command, RPT_COLUMN) && is(one, RPT_DEFAULT));
      break;
    default: break;
  }
  if (mark) deprecation_mark(w, f.node);
  return nullptr;
}

const PitStep* xquery_name(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (one != nullptr) attr(w, PIA_name, "XQUERY_" + std::string(static_cast<const char*>(one->GetTokenName(true))));
  return nullptr;
}

// The type is made of the token names before the last child, joined with spaces; the last child is
// the object's name and is left out. A node with a single child therefore writes an empty type.
const PitStep* object_type(PitWriter& w, PitFrame& f) {
  std::string type;
  const Node* end = last(f.node);
  for (const Node* c = first(f.node); c != nullptr && c != end; c = next(c)) {
    if (!type.empty()) type += " ";
    type += static_cast<const char*>(c->GetTokenName(true));
  }
  attr(w, PIA_type, type);
  return nullptr;
}

// The attribute depends on undelimited output being asked for, as in undelimited_free_text, which
// differs in taking the child's free text instead of its token name.
const PitStep* undelimited_token_name(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (one != nullptr && w.Undelimited())
    w.AddTokenNameAttribute(PIA_undelimited_value, one);
  return nullptr;
}

const PitStep* undelimited_free_text(PitWriter& w, PitFrame& f) {
  const Node* one = first(f.node);
  if (one != nullptr && w.Undelimited())
    w.pit.AddAttribute(PIA_undelimited_value, static_cast<const char*>(one->GetSqlPlusFreeText(true)));
  return nullptr;
}

const PitStep* source_text_value(PitWriter& w, PitFrame& f) {
  const Node* end = last(f.node);
  if (end != nullptr) w.pit.AddAttribute(PIA_value, static_cast<const char*>(end->GetNodeText().Unquoted()));
  return nullptr;
}

const PitStep kProgContinue[] = {{OP_OPEN, PIE_CONTINUE, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};
const PitStep kProgExit[] = {{OP_OPEN, PIE_EXIT, 0}, {OP_CHILDREN, 0, 0}, {OP_CLOSE, 0, 0}, {OP_END, 0, 0}};

const PitStep* error_option(PitWriter&, PitFrame& f) {
  const Node* one = first(f.node);
  if (is(one, RPT_CONTINUE)) return kProgContinue;
  if (is(one, RPT_EXIT)) return kProgExit;
  return kProgTransparent;
}

// ---------------------------------------------------------------------------
// Per-child routines: the number of elements to close after the child, or
// -1 when the child is not walked.

int literal_child(PitWriter& w, PitFrame& f, const Node* child, unsigned int kind, const char* type) {
  // The literal is left open for the child to be walked inside it, and the returned 1 has it
  // closed afterwards. Children of another kind get 0 and are walked as usual.
  if (!is(child, kind)) return 0;
  w.LiteralFor(f.node, child, type);
  return 1;
}

int each_text_literal(PitWriter& w, PitFrame& f, const Node* child) {
  return literal_child(w, f, child, RPT_StringLiteral, "text");
}

int each_numeric_literal(PitWriter& w, PitFrame& f, const Node* child) {
  return literal_child(w, f, child, RPT_IntegerLiteral, "numeric");
}

int each_text_element(PitWriter& w, PitFrame& f, const Node* child) {
  if (!is(child, RPT_StringLiteral)) return 0;
  w.OpenLocatedFromTo(PIE_TEXT, f.node, child, child);
  return 1;
}

// Up to version 32 a column name is shown as a one-column list.
int each_column_wrapped(PitWriter& w, PitFrame& f, const Node* child) {
  // Only a name in second place is wrapped. The list and the column both surround the same child,
  // so the 2 returned closes both after it.
  if (w.version > 32 || child != PitChild(f.node, 2) || !is(child, RPN_QName)) return 0;
  w.OpenLocatedFromTo(PIE_COLUMN_LIST, f.node, child, child);
  w.OpenLocatedFromTo(PIE_COLUMN, f.node, child, child);
  return 2;
}

// Up to version 32 the LOB column names from the third child on form a
// column list: the names and the commas between them.
int each_lob_column(PitWriter& w, PitFrame& f, const Node* child) {
  // The routine is called for one child at a time and keeps no state, so the run of names is
  // worked out anew on each call. If the third child is not a name there is no run.
  const Node* start = PitChild(f.node, 3);
  if (w.version > 32 || !is(start, RPN_QName)) return 0;
  const Node* run_end = start;
  const Node* last_name = start;
  bool inside = child == start;
  // The run may end in a comma, so its last child and its last name are tracked separately: the
  // list's location ends at the last name, but the list is closed after the last child.
  for (const Node* c = next(start); is_any(c, {RPT_Comma, RPN_QName}); c = next(c)) {
    run_end = c;
    if (is(c, RPN_QName)) last_name = c;
    if (c == child) inside = true;
  }
  if (!inside) return 0;
  int closes = 0;
  if (child == start) w.OpenLocatedFromTo(PIE_COLUMN_LIST, f.node, start, last_name);
  if (is(child, RPN_QName)) {
    w.OpenLocatedFromTo(PIE_COLUMN, f.node, child, child);
    ++closes;
  }
  // For the children a, comma, b: a opens the list and a column and returns 1, the comma returns
  // 0, and b opens its column and returns 2, closing column and list. A single name is start and
  // end at once and also returns 2.
  if (child == run_end) ++closes;
  return closes;
}

// Index options of a list below version 32: all on the list's element.
int each_index_option_old(PitWriter& w, PitFrame&, const Node* child) {
  if (!is(child, RPN_IndexAttribute)) return 0;
  for (const Node* c = first(child); c != nullptr; c = next(c)) {
    unsigned int id = 0;
    switch (c->m_id) {
      case RPT_DROP_EXISTING: id = PIA_drop_existing; break;
      case RPT_IGNORE_DUP_KEY: id = PIA_ignore_dup_key; break;
      case RPT_PAD_INDEX: id = PIA_pad_index; break;
      case RPT_SORT_IN_TEMPDB: id = PIA_sort_in_tempdb; break;
      // Here the attribute keeps the sense of the option, unlike the reversed recompute_statistics
      // that index_option writes.
      case RPT_STATISTICS_NORECOMPUTE: id = PIA_statistics_norecompute; break;
      case RPT_FILLFACTOR: {
        // The value is two children after the keyword because the equals sign stands between them.
        // Without a value the reading of this child ends.
        const Node* value = next(next(c));
        w.pit.AddOrReplaceAttributeLowercase(PIA_fillfactor, value);
        if (value == nullptr) return 0;
        c = value;
        continue;
      }
      default: continue;
    }
    // A keyword that is the last child has no value and counts as switched on.
    if (next(c) == nullptr) {
      w.pit.AddAttribute(id, true);
      continue;
    }
    const Node* value = next(next(c));
    w.pit.AddAttribute(id, is(value, RPT_ON));
    if (value == nullptr) return 0;
    // Stepping onto the value lets the loop go on behind it. In PAD_INDEX = ON, FILLFACTOR = 80
    // the jump goes to ON, the comma falls into the default case, and FILLFACTOR is read next.
    c = value;
  }
  return 0;
}

// Mirroring partner: the mode of each clause word (the last one stands),
// literals as literal elements; the word after SAFETY makes the mode.
int each_partner(PitWriter& w, PitFrame& f, const Node* child) {
  // A local value of 2 says that the previous child was SAFETY, so this word completes the mode:
  // SAFETY FULL gives safety_full. The test stands first because the word is to be taken whatever
  // its kind. The value differs from the 1 that close_marked acts on.
  if (f.local == 2) {
    f.local = 0;
    replace(w, PIA_mode, "safety_" + lower(child));
    return 0;
  }
  if (is(child, RPT_StringLiteral)) {
    w.pit.AddOrReplaceAttribute(PIA_mode, "server");
    return literal_child(w, f, child, RPT_StringLiteral, "text");
  }
  if (is(child, RPT_IntegerLiteral)) return literal_child(w, f, child, RPT_IntegerLiteral, "numeric");
  if (is_any(child, {RPT_FAILOVER, RPT_FORCE_SERVICE_ALLOW_DATA_LOSS, RPT_RESUME, RPT_SUSPEND, RPT_TIMEOUT}))
    w.pit.AddOrReplaceAttributeLowercase(PIA_mode, child);
  else if (is(child, RPT_OFF))
    w.pit.AddOrReplaceAttribute(PIA_mode, false);
  else if (is(child, RPT_SAFETY))
    f.local = 2;
  return 0;
}

// A string literal is the server and is also walked as a literal element; OFF gives a false mode.
// Other children are walked without changing the mode.
int each_witness(PitWriter& w, PitFrame& f, const Node* child) {
  if (is(child, RPT_StringLiteral)) {
    w.pit.AddOrReplaceAttribute(PIA_mode, "server");
    return literal_child(w, f, child, RPT_StringLiteral, "text");
  }
  if (is(child, RPT_OFF)) w.pit.AddOrReplaceAttribute(PIA_mode, false);
  return 0;
}

int each_termination(PitWriter& w, PitFrame& f, const Node* child) {
  if (is(child, RPT_IntegerLiteral)) return literal_child(w, f, child, RPT_IntegerLiteral, "numeric");
  // AFTER gives rollback_after_timeout, with the number itself coming out as a numeric literal,
  // and IMMEDIATE gives rollback_immediate. NO_WAIT is written without the rollback prefix.
  if (is(child, RPT_AFTER)) replace(w, PIA_value, "rollback_" + lower(child) + "_timeout");
  else if (is(child, RPT_IMMEDIATE)) replace(w, PIA_value, "rollback_" + lower(child));
  else if (is(child, RPT_NO_WAIT)) replace(w, PIA_value, lower(child));
  return 0;
}

// DECLARE name STATEMENT below version 32: the keyword as the type's name.
int each_statement_as_type(PitWriter& w, PitFrame& f, const Node* child) {
  if (!is(child, RPT_STATEMENT)) return 0;
  // Type, qualified name and identifier are nested, and the three closes below end them again. The
  // child is not walked, so -1 is returned and nothing is left for the caller to close.
  w.OpenNoLoc(PIE_TYPE, f.node);
  w.OpenNoLoc(PIE_QNAME, f.node);
  w.pit.AddAttribute(PIA_value, child);
  w.OpenNoLoc(PIE_IDENTIFIER, f.node);
  w.pit.AddAttribute(PIA_value, child);
  // Because the child is not walked, its token and the comments after it must be written here,
  // inside the identifier, when token output is on.
  if (w.TokenOutput()) {
    w.TokenAsIdentifier(child);
    w.CommentsAfterFirstToken(child);
  }
  w.Close();
  w.Close();
  w.Close();
  return -1;
}

int each_datatype_else_tokens(PitWriter& w, PitFrame&, const Node* child) {
  if (is(child, RPN_DataType)) return 0;
  w.TokenOutputOf(child);
  return -1;
}

int each_break_event(PitWriter& w, PitFrame&, const Node* child) {
  // Both kinds of report element give the name here and are still walked, whereas
  // each_report_child writes the tokens itself and skips the walk.
  if (is_any(child, {RPN_SqlPlusReportElement, RPN_SqlPlusKwReportElement})) {
    w.pit.AddAttribute(PIA_name, static_cast<const char*>(child->GetNodeText()));
    return 0;
  }
  if (is(child, RPT_Identifier_)) {
    w.FirstToken(child);
    return -1;
  }
  return 0;
}

// A report element names the option and is not walked; its tokens are
// still written when token output is asked for, so that none is lost.
int each_report_child(PitWriter& w, PitFrame&, const Node* child) {
  if (is(child, RPN_SqlPlusReportElement)) {
    w.pit.AddAttribute(PIA_name, static_cast<const char*>(child->GetNodeText()));
    w.Tokens(child);
    return -1;
  }
  if (is(child, RPT_Identifier_)) {
    w.FirstToken(child);
    return -1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Row predicates


bool pred_cursor_param_list(const PitWriter&, const Node* n) {
  const Node* grand = parent_of(parent_of(n));
  return is(grand, RPN_Expr) && PitCatCode(grand) == 257;
}
bool pred_parent_rebuild_index(const PitWriter&, const Node* n) { return parent_is(n, RPN_RebuildIndexClause); }
bool pred_parent_not_constraint(const PitWriter&, const Node* n) { return !parent_is(n, RPN_Constraint); }
bool pred_last_is_all(const PitWriter&, const Node* n) { return is(last(n), RPT_ALL); }
bool pred_under_statement_root(const PitWriter&, const Node* n) {
  // The answer depends on which of the listed kinds is found as ancestor: a create table or an XML
  // type column clause found instead of the statement makes it false.
  return is(n->FindNearestAncestor(RPN_Stmt, RPN_CreateTable, RPN_XmlTypeColumnProperties, RPN_Stmt), RPN_Stmt);
}
bool pred_parent_drop_force(const PitWriter&, const Node* n) {
  return is_any(parent_of(n), {RPN_DropDiskgroup, RPN_DropIndex, RPN_DropIndextype, RPN_DropOperator, RPN_DropSynonym,
                               RPN_DropTable, RPN_DropType});
}
bool pred_parent_alter_table(const PitWriter&, const Node* n) { return parent_is(n, RPN_AlterTable); }
bool pred_parent_drop_type(const PitWriter&, const Node* n) { return parent_is(n, RPN_DropType); }
bool pred_parent_function(const PitWriter&, const Node* n) {
  return is_any(parent_of(n), {RPN_FunctionSpec, RPN_FunctionBody});
}
bool pred_grandparent_not_constraint(const PitWriter&, const Node* n) {
  return !is(parent_of(parent_of(n)), RPN_Constraint);
}
bool pred_parent_cursor_constructor(const PitWriter&, const Node* n) {
  return parent_is(n, RPN_Expr) && PitCatCode(parent_of(n)) == 249;
}
bool pred_parent_quantity(const PitWriter&, const Node* n) {
  return is_any(parent_of(n), {RPN_PartitionInterval, RPN_PartitionsByQuantity, RPN_SubPartitionsByQuantity});
}
bool pred_parent_sequence(const PitWriter&, const Node* n) { return parent_is(n, RPN_Sequence); }

}  // namespace

// The interpreter's numbers index this table, so the entries must stand in the order of the O_
// constants. The routines share one signature, so two swapped entries would still compile and run
// the wrong routine for both numbers. Entry 0 is null because it stands for no routine.
const PitRoutine kPitRoutinesOptions[O_COUNT] = {
    nullptr,                  // O_NONE
    close_marked,             // O_CLOSE_MARKED
    first_kind_value,         // O_FIRST_KIND_VALUE
    first_kind_value_from_2,  // O_FIRST_KIND_VALUE_FROM_2
    fillfactor,               // O_FILLFACTOR
    change_tracking,          // O_CHANGE_TRACKING
    population,               // O_POPULATION
    chunk_comment,            // O_CHUNK_COMMENT
    inheritance,              // O_INHERITANCE
    assign_list,              // O_ASSIGN_LIST
    external_language,        // O_EXTERNAL_LANGUAGE
    index_option,             // O_INDEX_OPTION
    user_item,                // O_USER_ITEM
    row_movement_old,         // O_ROW_MOVEMENT_OLD
    calling_convention,       // O_CALLING_CONVENTION
    including_contents,       // O_INCLUDING_CONTENTS
    parallel_item,            // O_PARALLEL_ITEM
    table_organization,       // O_TABLE_ORGANIZATION
    column_substitution,      // O_COLUMN_SUBSTITUTION
    partition_values,         // O_PARTITION_VALUES
    statistics_option,        // O_STATISTICS_OPTION
    on_commit,                // O_ON_COMMIT
    honor_broker_priority,    // O_HONOR_BROKER_PRIORITY
    keyword_name_attr,        // O_KEYWORD_NAME
    keyword_name_not_empty,   // O_KEYWORD_NAME_NOT_EMPTY
    grantee,                  // O_GRANTEE
    parallel_partitioning,    // O_PARALLEL_PARTITIONING
    track_columns,            // O_TRACK_COLUMNS
    condition_value,          // O_CONDITION_VALUE
    cursor_scroll,            // O_CURSOR_SCROLL
    refresh_method,           // O_REFRESH_METHOD
    rollback_segment,         // O_ROLLBACK_SEGMENT
    http_port,                // O_HTTP_PORT
    listener_ip,              // O_LISTENER_IP
    grid_level,               // O_GRID_LEVEL
    anchor,                   // O_ANCHOR
    server_type,              // O_SERVER_TYPE
    sqlplus,                  // O_SQLPLUS
    statement_text,           // O_STATEMENT_TEXT
    printspec_name,           // O_PRINTSPEC_NAME
    sqlplus_name,             // O_SQLPLUS_NAME
    trimmed_name,             // O_TRIMMED_NAME
    deprecated,               // O_DEPRECATED
    xquery_name,              // O_XQUERY_NAME
    object_type,              // O_OBJECT_TYPE
    undelimited_token_name,   // O_UNDELIMITED_TOKEN_NAME
    undelimited_free_text,    // O_UNDELIMITED_FREE_TEXT
    source_text_value,        // O_SOURCE_TEXT_VALUE
    error_option,             // O_ERROR_OPTION
};
const unsigned int kPitRoutineOptionsCount = O_COUNT;

// The order must follow the EO_ constants in the same way.
const PitEachRoutine kPitEachOptions[EO_COUNT] = {
    nullptr,                    // EO_NONE
    each_text_literal,          // EO_TEXT_LITERALS
    each_numeric_literal,       // EO_NUMERIC_LITERALS
    each_text_element,          // EO_TEXT_ELEMENTS
    each_column_wrapped,        // EO_COLUMN_WRAPPED
    each_lob_column,            // EO_LOB_COLUMNS
    each_index_option_old,      // EO_INDEX_OPTIONS_OLD
    each_partner,               // EO_PARTNER
    each_witness,               // EO_WITNESS
    each_termination,           // EO_TERMINATION
    each_statement_as_type,     // EO_STATEMENT_AS_TYPE
    each_datatype_else_tokens,  // EO_DATATYPE_ELSE_TOKENS
    each_break_event,           // EO_BREAK_EVENT
    each_report_child,          // EO_REPORT_CHILDREN
};
const unsigned int kPitEachOptionsCount = EO_COUNT;

// Numbering of these predicates starts at PO_FIRST and not at 0, so PO_FIRST has to be subtracted
// from a number before it is used as index here.
const PitPredicate kPitPredicatesOptions[PO_COUNT - PO_FIRST] = {
    pred_cursor_param_list,           // PO_CURSOR_PARAM_LIST
    pred_parent_rebuild_index,        // PO_PARENT_REBUILD_INDEX
    pred_parent_not_constraint,       // PO_PARENT_NOT_CONSTRAINT
    pred_last_is_all,                 // PO_LAST_IS_ALL
    pred_under_statement_root,        // PO_UNDER_STATEMENT_ROOT
    pred_parent_drop_force,           // PO_PARENT_DROP_FORCE
    pred_parent_alter_table,          // PO_PARENT_ALTER_TABLE
    pred_parent_drop_type,            // PO_PARENT_DROP_TYPE
    pred_parent_function,             // PO_PARENT_FUNCTION
    pred_grandparent_not_constraint,  // PO_GRANDPARENT_NOT_CONSTRAINT
    pred_parent_cursor_constructor,   // PO_PARENT_CURSOR_CONSTRUCTOR
    pred_parent_quantity,             // PO_PARENT_QUANTITY
    pred_parent_sequence,             // PO_PARENT_SEQUENCE
};

}  // namespace ZK7NS
