// Construction of the catalogue's model objects from token values, property
// resolution and activity, value checks, and macro and group expansion.
#include "xspecs/xspecs_model.h"

#include <cstdlib>
#include <cstring>

#include "model/kind_names_enum.h"
#include "rusk/rk_lock.h"
#include "xspecs/xspecs_engine.h"

namespace ZK7NS {

// ---- tokens and helpers ------------------------------------------------------

String YYPiSpecsToken::GetText() const {
  // The text is a pointer with a length, so it is copied by len and not up to a terminator. A
  // token without text reads as an empty string.
  if (text == nullptr) return String();
  return String(text, static_cast<unsigned long>(len));
}

// A token without a value answers 0, which lets the constructors below compare kinds without
// testing for null first.
unsigned int YYPiSpecsToken::GetID() const { return value != nullptr ? value->GetID() : 0; }

void XSpecsArena::Clear() {
  // Deletes from the last stored object back to the first. The list is emptied afterwards, so a
  // second call finds nothing to delete.
  for (std::size_t i = m_objects.size(); i > 0; --i) delete m_objects[i - 1];
  m_objects.clear();
}

String XSpecsUnescape(const String& text) {
  // Undoes the backslash before double and single quotes and leaves other backslashes as they are:
  // a\"b\n written with literal backslashes becomes a"b\n.
  String r = text.ReplacedAll("\\\"", "\"");
  r.ReplaceAll("\\'", "'");
  return r;
}

String XSpecsAnchor(const String& text) { return text.Translated(" _/_(_)_,_._@_=_"); }

const char* XSpecsMarker(unsigned int card) { return XSpecsProperty::CardinalityMarker(card); }

namespace {

template <class T>
T* held(const YYPiSpecsToken& t, unsigned int cls) {
  // The class is tested before the cast because the token holds a base pointer. A missing value or
  // one of another class becomes null, which is why the lists and items below test their members
  // before use.
  return t.value != nullptr && t.value->IsOfClass(cls) ? static_cast<T*>(t.value) : nullptr;
}

unsigned int parse_uint(const String& s) {
  // Text without leading digits and negative numbers both give 0, which the version code reads as
  // a bound that was not given.
  long v = std::strtol(s.data(), nullptr, 10);
  return v < 0 ? 0u : static_cast<unsigned int>(v);
}

}  // namespace

// ---- versions and properties -------------------------------------------------

XSpecsVersion::XSpecsVersion(const YYPiSpecsToken& from, const YYPiSpecsToken& to)
    : XSpecsRoot(XS_VERSION, 0),
      m_from(from.IsPresent() ? parse_uint(from.GetText()) : 0),
      m_to(to.IsPresent() ? parse_uint(to.GetText()) : 0) {}

// A bound of 0 is open, and the given bounds are inclusive: from 12 with to 0 refuses 11 and
// accepts 19. With neither bound given the answer is false.
bool XSpecsVersion::IsActive(unsigned int version) const {
  if (m_from == 0 && m_to == 0) return false;
  if (m_from != 0 && version < m_from) return false;
  if (m_to != 0 && version > m_to) return false;
  return true;
}

// The position of a row is the slot number used for m_slots, so the order ties this table to each
// property set. The row with the null name ends the keyword search in constr and lies outside the
// slots.
const XSpecsLanguageRow XSpecsPropertySet::m_language_dict[kLanguages + 1] = {
    {10, RPT_ORA, "ORA"},         {20, RPT_TSQL, "TSQL"},          {21, RPT_TSQL, "AZURE"},
    {30, RPT_MYSQL, "MYSQL"},     {40, RPT_UDB, "UDB_LUW"},        {41, RPT_ZOS, "UDB_ZOS"},
    {50, RPT_SYB, "SYBASE"},      {60, RPT_PGSQL, "PGSQL"},        {11, RPT_RMAN, "RMAN"},
    {70, RPT_NTZ, "NETEZZA"},     {12, RPT_TNSNAMES, "TNSNAMES"},  {0, 0, nullptr}};

XSpecsProperty::XSpecsProperty(const YYPiSpecsToken& language, const YYPiSpecsToken& card,
                               const YYPiSpecsToken& version, const YYPiSpecsToken& colour)
    : XSpecsRoot(XS_PROPERTY, 0), m_language(0), m_cardinality(CARD_DEFAULT), m_version(nullptr), m_color(1) {
  // A token that is absent or of another kind leaves the default cardinality. The constructor
  // without a cardinality token records CARD_ANY instead.
  switch (card.GetID()) {
    case RPT_Cardinality0_1: m_cardinality = CARD_0_1; break;
    case RPT_Cardinality0_N: m_cardinality = CARD_0_N; break;
    case RPT_Cardinality1: m_cardinality = CARD_1; break;
    case RPT_Cardinality1_N: m_cardinality = CARD_1_N; break;
    case RPT_CardinalityN: m_cardinality = CARD_N; break;
    default: m_cardinality = CARD_DEFAULT; break;
  }
  constr(language.GetID(), version.value, colour.GetID());
}

XSpecsProperty::XSpecsProperty(const YYPiSpecsToken& language, const YYPiSpecsToken& version,
                               const YYPiSpecsToken& colour)
    : XSpecsRoot(XS_PROPERTY, 0), m_language(0), m_cardinality(CARD_ANY), m_version(nullptr), m_color(1) {
  constr(language.GetID(), version.value, colour.GetID());
}

// The neutral property that SetEffectivePropertySet spreads over the slots when a set lists none.
// It has no language, no version and colour 0, and slot_active accepts that colour.
XSpecsProperty::XSpecsProperty()
    : XSpecsRoot(XS_PROPERTY, 0), m_language(0), m_cardinality(CARD_DEFAULT), m_version(nullptr), m_color(0) {}

// A keyword that is not in the table leaves language 0, which stands for a property of no
// particular language. The search stops at the first row, so RPT_TSQL gives 20 although the row
// for 21 has the same keyword.
void XSpecsProperty::constr(unsigned int language_kind, XSpecsRoot* version, unsigned int colour_kind) {
  m_language = 0;
  for (const XSpecsLanguageRow* r = XSpecsPropertySet::m_language_dict; r->name != nullptr; ++r) {
    if (r->keyword_kind == language_kind) {
      m_language = r->language;
      break;
    }
  }
  m_version = version != nullptr && version->IsOfClass(XS_VERSION) ? static_cast<XSpecsVersion*>(version) : nullptr;
  m_color = colour_kind == RPT_BLUE ? COLOR_BLUE : colour_kind == RPT_GREY ? COLOR_GREY : COLOR_NORMAL;
}

// Folds the cardinality of a use into that of what it contains. 0 is neutral and returns the other
// value unchanged; otherwise the result is optional or repeatable if either side is. For 5 and 1,
// the 1 makes it optional and the 5 repeatable, so the result is CARD_0_N.
unsigned int XSpecsProperty::Combine(unsigned int outer, unsigned int inner) {
  if (outer == 0) return inner;
  if (inner == 0) return outer;
  auto optional = [](unsigned int c) { return c == 1 || c == 2 || c == 3 || c == 6; };
  auto repeatable = [](unsigned int c) { return c == 3 || c == 5 || c == 6 || c == 7; };
  bool o = optional(outer) || optional(inner);
  bool r = repeatable(outer) || repeatable(inner);
  return o ? (r ? CARD_0_N : CARD_0_1) : (r ? CARD_1_N : CARD_1);
}

String XSpecsProperty::FormatLanguage(unsigned int language) {
  int s = XSpecsPropertySet::SlotOfLanguage(language);
  // Language 0 and unknown numbers have no slot and are shown as "default".
  return s < 0 ? String("default") : String(XSpecsPropertySet::m_language_dict[s].name);
}

const char* XSpecsProperty::CardinalityMarker(unsigned int card) {
  switch (card) {
    case CARD_0_1: return "#0-1";
    case CARD_0_N: return "#0-N";
    case CARD_1: return "#1";
    case CARD_1_N: return "#1-N";
    case CARD_N: return "#N";
    default: return "";
  }
}

// ---- property sets -------------------------------------------------------------

unsigned int XSpecsPropertySet::m_used_language_version[kUsedPairs];
// Number of filled entries in the table of pairs, which the sets share. Each set keeps its own
// m_used flags under the same index, so an entry must keep its place while the flags are in use.
unsigned int XSpecsPropertySet::m_used_language_versions = 0;

namespace {
// Guards the usage table and the usage marks, which validations on several
// threads update.
ZK7NSRK::RkCriticalSection& usage_lock() {
  // Created on the first call, so it is ready even if a set is used during static initialisation.
  static ZK7NSRK::RkCriticalSection lock("zk7pispecs_usage");
  return lock;
}
}  // namespace

XSpecsPropertySet::XSpecsPropertySet()
    : XSpecsRoot(XS_PROPERTY_SET, 0), m_owner(nullptr), m_color_mask(0), m_dots(false), m_group_kind(0),
      m_fluor_open(false), m_color_open(false) {
  // The 0 to 0 range marks a slot as dead until SetEffectivePropertySet fills it.
  for (Slot& s : m_slots) s = Slot{0, 0, 0, 1, false, false};
  for (bool& u : m_used) u = false;
}

int XSpecsPropertySet::SlotOfLanguage(unsigned int language) {
  for (unsigned int i = 0; i < kLanguages; ++i)
    if (m_language_dict[i].language == language) return static_cast<int>(i);
  return -1;
}

void XSpecsPropertySet::AddProperty(const YYPiSpecsToken& t) {
  // A token holding something other than a property is ignored. Order in the list matters, because
  // the lookups below pick the first or last match.
  if (t.value != nullptr && t.value->IsOfClass(XS_PROPERTY))
    m_properties.push_back(static_cast<XSpecsProperty*>(t.value));
}

void XSpecsPropertySet::PrependProperty(const YYPiSpecsToken& t) {
  if (t.value != nullptr && t.value->IsOfClass(XS_PROPERTY))
    m_properties.insert(m_properties.begin(), static_cast<XSpecsProperty*>(t.value));
}

void XSpecsPropertySet::SetGroupKind(const YYPiSpecsToken& t) {
  unsigned int id = t.GetID();
  m_group_kind = id == RPT_EQ_One ? GK_EXACTLY_ONE : id == RPT_GT_Zero ? GK_AT_LEAST_ONE : GK_NONE;
}

void XSpecsPropertySet::SetFluor(const YYPiSpecsToken& t) {
  if (!t.IsPresent()) return;
  m_fluor = t.GetText().Unquoted();
  // A text that is present but empty becomes "?", so it can still be told from one that was not
  // given.
  if (m_fluor.IsEmpty()) m_fluor = "?";
}

// Turns a property into the closed range stored in the slot, with 99 as the open upper end. From
// 12 without an end gives 12 to 99, an end of 11 alone gives 0 to 11, and no version gives 0 to
// 99. The two mask flags are left alone and so survive a new resolution.
void XSpecsPropertySet::PutEffectiveProperty(const XSpecsProperty* p, unsigned int slot) {
  if (slot >= kLanguages) return;
  Slot& s = m_slots[slot];
  s.cardinality = p->m_cardinality;
  if (p->m_version != nullptr && (p->m_version->m_from != 0 || p->m_version->m_to != 0)) {
    s.from = p->m_version->m_from;
    s.to = p->m_version->m_to;
    if (s.from != 0 && s.to == 0) s.to = 99;
  } else {
    s.from = 0;
    s.to = 99;
  }
  s.color = p->m_color;
}

// Resolves the listed properties into one slot per language, then narrows the slots to what the
// parent allows. The parent must have been resolved before, since its slots are read here as they
// stand.
void XSpecsPropertySet::SetEffectivePropertySet(const XSpecsBase* parent) {
  if (m_properties.empty()) {
    XSpecsProperty dflt;
    for (unsigned int i = 0; i < kLanguages; ++i) PutEffectiveProperty(&dflt, i);
  } else {
    // The property without a language goes first and fills each slot; the second pass then
    // overwrites single languages. A specific property therefore wins wherever it stands in the
    // list. Without a general one, slots not named keep their earlier content, which in a fresh
    // set is dead.
    for (XSpecsProperty* p : m_properties) {
      if (p->m_language == 0) {
        for (unsigned int i = 0; i < kLanguages; ++i) PutEffectiveProperty(p, i);
        break;
      }
    }
    for (XSpecsProperty* p : m_properties) {
      if (p->m_language == 0) continue;
      int s = SlotOfLanguage(p->m_language);
      if (s >= 0) PutEffectiveProperty(p, static_cast<unsigned int>(s));
    }
  }
  if (parent == nullptr || parent->m_props == nullptr) return;
  const XSpecsPropertySet* ps = parent->m_props;
  for (unsigned int i = 0; i < kLanguages; ++i) {
    Slot& s = m_slots[i];
    const Slot& p = ps->m_slots[i];
    // A dead parent slot kills the child's. Otherwise the ranges are intersected: 10 to 99 under
    // 12 to 19 becomes 12 to 19, while 0 to 11 under 12 to 99 crosses over and is set to 0 to 0.
    if (p.from == 0 && p.to == 0) {
      s.from = s.to = 0;
    } else {
      if (s.from < p.from) s.from = p.from;
      if (s.to > p.to) s.to = p.to;
      if (s.from > s.to) s.from = s.to = 0;
    }
    // When a set is resolved against itself, as after masking by colour, its own mask must not be
    // recorded as coming from the parent, or it would remain after the mask is lifted.
    if (ps != this) s.masked_by_parent = p.masked || p.masked_by_parent;
  }
}

namespace {
bool slot_active(const XSpecsPropertySet::Slot& s, unsigned int version) {
  // The range is inclusive at both ends. Colours 2 and 4 count as inactive whatever the version.
  return !s.masked && !s.masked_by_parent && s.from <= version && version <= s.to && s.color != 2 &&
         s.color != 4;
}
}  // namespace

// Language 0 asks whether some language is active for this version. A nonzero language without a
// slot counts as active, since the set can say nothing about it.
bool XSpecsPropertySet::IsActive(unsigned int language, unsigned int version) const {
  if (language != 0) {
    int i = SlotOfLanguage(language);
    if (i < 0) return true;
    return slot_active(m_slots[i], version);
  }
  for (const Slot& s : m_slots)
    if (slot_active(s, version)) return true;
  return false;
}

bool XSpecsPropertySet::IsNewActive() const {
  XSpecsEngine* e = XSpecsEngine::Active();
  return IsActive(e->m_language, static_cast<unsigned int>(e->m_version));
}

bool XSpecsPropertySet::IsOldActive() const {
  XSpecsEngine* e = XSpecsEngine::Active();
  // Without a comparison there is no old side, so nothing is active there and the comparison
  // language is not consulted.
  if (!e->m_compare) return false;
  return IsActive(e->m_cmp_language, static_cast<unsigned int>(e->m_cmp_version));
}

// An entry for the engine's language wins over a general one. Among entries for that language the
// first is taken, among general ones the last; the result is null if there is neither.
XSpecsProperty* XSpecsPropertySet::GetWorkingProperty() const {
  unsigned int lang = XSpecsEngine::Active()->m_language;
  for (XSpecsProperty* p : m_properties)
    if (p->m_language == lang) return p;
  XSpecsProperty* last0 = nullptr;
  for (XSpecsProperty* p : m_properties)
    if (p->m_language == 0) last0 = p;
  return last0;
}

unsigned int XSpecsPropertySet::GetCardinality() const {
  XSpecsProperty* p = GetWorkingProperty();
  // Without a working property the cardinality is 2, which Combine treats as optional and not
  // repeatable.
  return p != nullptr ? p->m_cardinality : 2;
}

// Counts live slots and gives the language if there is exactly one. A general property normally
// makes several slots live and so yields 0, which tells PrintHTML2 that no language can be chosen.
unsigned int XSpecsPropertySet::GetLanguageWhenOnlyOne() const {
  unsigned int found = 0, n = 0;
  for (unsigned int i = 0; i < kLanguages; ++i) {
    if (m_slots[i].Live()) {
      ++n;
      found = m_language_dict[i].language;
    }
  }
  return n == 1 ? found : 0;
}

// With a language set, its unmasked slot decides and the version range is not looked at. Without
// one, a live slot of a colour other than 2 and 4 settles the answer as 1; if there is none, the
// last live slot gives its colour, or 0 if no slot is live.
unsigned int XSpecsPropertySet::GetMostActiveColor() const {
  unsigned int lang = XSpecsEngine::Active()->m_language;
  if (lang != 0) {
    for (unsigned int i = 0; i < kLanguages; ++i) {
      const Slot& s = m_slots[i];
      if (!s.masked && !s.masked_by_parent && m_language_dict[i].language == lang) return s.color;
    }
    return 0;
  }
  unsigned int answer = 0;
  for (const Slot& s : m_slots) {
    if (!s.Live()) continue;
    if (s.color != 2 && s.color != 4) return 1;
    answer = s.color;
  }
  return answer;
}

// Sets the mask on slots of other colours and clears it on those that match, so a later call with
// another colour replaces the earlier mask.
void XSpecsPropertySet::MaskEffectivePropertySetOnColor(unsigned int colour) {
  for (Slot& s : m_slots) s.masked = s.color != colour;
}

bool XSpecsPropertySet::HasColor(unsigned int colour) const {
  for (const Slot& s : m_slots)
    if (s.Live() && s.color == colour) return true;
  return false;
}

bool XSpecsPropertySet::HasAnyColor() const {
  // Looks at the masks alone, so an unmasked slot counts here even when its version range is dead,
  // unlike in HasColor.
  for (const Slot& s : m_slots)
    if (!s.masked && !s.masked_by_parent) return true;
  return false;
}

// An empty string means no objection. In a group of the at-least-one kind, a member property may
// have cardinality 0 or 1 and nothing else.
String XSpecsPropertySet::ParseCheck() const {
  if (m_group_kind == GK_AT_LEAST_ONE) {
    for (XSpecsProperty* p : m_properties)
      if (p->m_cardinality != 0 && p->m_cardinality != 1) return String("Cardinality #N not supported with group of type >0");
  }
  return String();
}

void XSpecsPropertySet::SetUsed_1(unsigned int language, unsigned int version) {
  // Language and version share one number, for example 20 and 19 give 20019. IsUsed_1 takes it
  // apart by division, so a version must stay below 1000.
  unsigned int key = language * 1000 + version;
  usage_lock().lock();
  unsigned int n = m_used_language_versions;
  bool done = false;
  // Looks for a known pair first so that the sets agree on one index for it. A new pair is
  // appended while there is room; once the table is full it is dropped, and IsUsed_1 then answers
  // false for it.
  for (unsigned int k = 0; k < n && k < kUsedPairs; ++k) {
    if (m_used_language_version[k] == key) {
      m_used[k] = true;
      done = true;
      break;
    }
  }
  if (!done && n < kUsedPairs) {
    m_used_language_version[n] = key;
    m_used[n] = true;
    m_used_language_versions = n + 1;
  }
  // The lock is released by hand, so the code between must leave its loops with break and not
  // return.
  usage_lock().unlock();
}

bool XSpecsPropertySet::IsUsed_1(unsigned int language, unsigned int version) const {
  bool r = false;
  usage_lock().lock();
  for (unsigned int k = 0; k < m_used_language_versions && k < kUsedPairs; ++k) {
    if (m_used_language_version[k] / 1000 == language && m_used_language_version[k] % 1000 == version) {
      r = m_used[k];
      break;
    }
  }
  usage_lock().unlock();
  return r;
}

void XSpecsPropertySet::ResetUsedPairs() {
  usage_lock().lock();
  // The loops read the shared table just below this count, so zeroing it empties the table without
  // touching the array.
  m_used_language_versions = 0;
  usage_lock().unlock();
}

// ---- definitions ---------------------------------------------------------------

XSpecsBase::~XSpecsBase() {
  // A set taken from a token is borrowed and left alone here; one attached through OwnPropertySet
  // is freed.
  if (m_owns_props) delete m_props;
}

void XSpecsBase::TakePropertySet(const YYPiSpecsToken& t) {
  if (t.value == nullptr) return;
  // Whatever the token holds is attached; only a real set is read through.
  if (t.value->IsOfClass(XS_PROPERTY_SET)) {
    m_props = static_cast<XSpecsPropertySet*>(t.value);
    m_props->m_owner = this;
  }
}

// Takes over the set and frees an earlier one if it was owned. The argument must not be null, nor
// the set already owned here, since that one is deleted before the new pointer is stored.
void XSpecsBase::OwnPropertySet(XSpecsPropertySet* set) {
  if (m_owns_props) delete m_props;
  m_props = set;
  m_owns_props = true;
  set->m_owner = this;
}

void XSpecsBase::SetEffectivePropertySet(const XSpecsBase* parent) {
  // An object written without properties gets an empty set on demand. From here on m_props exists,
  // so its children have slots to narrow against.
  if (m_props == nullptr) OwnPropertySet(new XSpecsPropertySet());
  m_props->SetEffectivePropertySet(parent);
}

void XSpecsBase::SetColorMask(unsigned int c) {
  if (m_props == nullptr) OwnPropertySet(new XSpecsPropertySet());
  m_props->SetColorMask(c);
}

void XSpecsBase::MaskEffectivePropertySetOnColor(unsigned int c) {
  // Without a set there is nothing to mask for ordinary colours. For 2 and 4 a fresh set is
  // needed: its slots have colour 1, so they are all masked and the unmarked object drops out of
  // the view.
  if (m_props == nullptr && c != 2 && c != 4) return;
  if (m_props == nullptr) OwnPropertySet(new XSpecsPropertySet());
  m_props->MaskEffectivePropertySetOnColor(c);
  // Resolves again with this object as its own parent. The check for that case in the property set
  // keeps the new mask apart from a mask that comes from above.
  SetEffectivePropertySet(this);
}

XSpecsColor::XSpecsColor(unsigned int colour) : XSpecsBase(XS_COLOR) {
  XSpecsPropertySet* s = new XSpecsPropertySet();
  // Fills the slots directly with the range 0 to 99 in the wanted colour, so the object is live
  // for each language without a resolution step.
  for (auto& slot : s->m_slots) slot = XSpecsPropertySet::Slot{1, 0, 99, colour, false, false};
  OwnPropertySet(s);
}

XSpecsInfo::XSpecsInfo(const YYPiSpecsToken& text, const YYPiSpecsToken& props) : XSpecsBase(XS_INFO) {
  // Escapes are undone once, at construction, so the stored text is the plain one.
  if (text.IsPresent()) m_text = XSpecsUnescape(text.GetText());
  TakePropertySet(props);
  m_line = text.line;
}

void XSpecsInfo::SetEffectivePropertySet(const XSpecsBase* parent) { XSpecsBase::SetEffectivePropertySet(parent); }

void XSpecsInfoList::AddInfo(const YYPiSpecsToken& t) {
  if (XSpecsInfo* i = held<XSpecsInfo>(t, XS_INFO)) m_infos.push_back(i);
}

void XSpecsInfoList::AddInfo2(const YYPiSpecsToken& t) {
  if (XSpecsInfo* i = held<XSpecsInfo>(t, XS_INFO)) m_infos2.push_back(i);
}

void XSpecsInfoList::SetEffectivePropertySet(const XSpecsBase* parent) {
  // Both lists are resolved against the same parent, so an info is active at most where its owner
  // is.
  for (XSpecsInfo* i : m_infos) i->SetEffectivePropertySet(parent);
  for (XSpecsInfo* i : m_infos2) i->SetEffectivePropertySet(parent);
}

// ---- values ------------------------------------------------------------------------

unsigned int XSpecsValue::KindOfWord(const String& word) {
  // The index of a word is its kind number, and IsValidValue switches on these numbers: "uc" is 4
  // and "dlr_quoted" is 14. The order must therefore stay as it is. Index 1 is the blank entry,
  // returned for an empty or unknown word.
  static const char* const words[] = {"empty",    "",         "ci",       "lc",       "uc",           "unquoted",
                                      "quoted",   "q_quoted", "u_quoted", "b_quoted", "e_quoted",     "n_quoted",
                                      "g_quoted", "mysql_quoted", "dlr_quoted", "true", "false"};
  String w = word.InLowercase();
  if (w.IsEmpty()) return 1;
  for (unsigned int k = 0; k < sizeof(words) / sizeof(words[0]); ++k)
    if (k != 1 && w == words[k]) return k;
  return 1;
}

XSpecsValue::XSpecsValue(const YYPiSpecsToken& kind, const YYPiSpecsToken& value, const YYPiSpecsToken& props,
                         const YYPiSpecsToken& infos)
    : XSpecsBase(XS_VALUE), m_kind(1), m_infos(nullptr) {
  m_line = value.line;
  if (kind.IsPresent()) m_kind = KindOfWord(kind.GetText());
  if (value.IsPresent()) m_name = value.GetText();
  TakePropertySet(props);
  m_infos = held<XSpecsInfoList>(infos, XS_INFO_LIST);
}

// Builds a value straight from a text and a kind number, without tokens. The text is stored as it
// comes, so a literal must already include its double quotes for IsValidValue to recognise it.
XSpecsValue::XSpecsValue(const String& text, unsigned int kind) : XSpecsBase(XS_VALUE), m_kind(kind), m_infos(nullptr) {
  m_name = text;
}

namespace {

// The decimal integer reading of a text: optional white space and sign,
// then digits; 0 when there are none.
long int_reading(const String& v) { return std::strtol(v.data(), nullptr, 10); }

bool is_quote(char c) { return c == '\'' || c == '"'; }

bool number_tests(const String& v) {
  if (v == "0" || int_reading(v) != 0) return true;
  if (std::strtod(v.data(), nullptr) != 0) return true;
  // Zero-valued numbers such as "0.00" fail both conversions above and are accepted by their first
  // character. The test for 0 is needed because strchr would also find the terminator of the set.
  char c = v.data()[0];
  return c != 0 && std::strchr("0. -+", c) != nullptr;
}

// Removes the prefix letters that belong to the kind, in either case, and then looks for an
// opening quote. For kind 11, "Nq'[a]'" loses N and then q and is accepted at the apostrophe. v is
// a copy, so the caller's text stays whole.
bool quoted_string(String v, unsigned int kind) {
  auto drop = [&v](char lower) {
    char c = v.data()[0];
    if (c == lower || c == lower - 32) v = v.Mid(1, static_cast<unsigned long>(-1));
  };
  switch (kind) {
    case 7: drop('q'); break;
    case 8: drop('u'); drop('q'); break;
    case 9: drop('b'); break;
    case 10: drop('e'); break;
    case 11: drop('n'); drop('q'); break;
    case 12: drop('g'); break;
    default: break;
  }
  const char* d = v.data();
  if (d[0] == '`' || d[0] == '"' || d[0] == '\'') return true;
  // One leading x, X or & before the quote is accepted for each kind handled here. The length is
  // tested first because two characters are read.
  if (v.length() >= 2 && (d[0] == 'x' || d[0] == 'X' || d[0] == '&') && (d[1] == '`' || d[1] == '"' || d[1] == '\''))
    return true;
  // Quotes written as XML entities are six characters long, and here the same entity must also
  // stand at the end.
  if ((v.BeginsWith("&apos;") || v.BeginsWith("&quot;")) && v.Right(6) == v.Left(6)) return true;
  return false;
}

}  // namespace

// m_name is either a literal kept with its double quotes or a word naming a type of value. A
// literal is compared after putting quotes around v, so a stored "ON" of kind 2 accepts on, while
// other kinds need the exact case. A name that is neither fails at the end.
bool XSpecsValue::IsValidValue(String v) const {
  const String& n = m_name;
  if (n.data()[0] == '"') {
    String q = String("\"") + v + "\"";
    return m_kind == 2 ? q.IsCIEqual(n) : q == n;
  }
  // The quotes are removed first, so a quoted empty string counts as empty too.
  if (n == "empty") return v.Unquoted().IsEmpty();
  if (n == "true") return v == "true";
  if (n == "false") return v == "false";
  if (n == "string") {
    // Refusing empty text here also lets the cases below read the first and last characters.
    if (v.IsEmpty()) return false;
    switch (m_kind) {
      case 3: return v == v.InLowercase();
      case 4: return v == v.InUppercase();
      case 5: return v.FindOneOf("'\"") < 0;
      case 13: {
        // Skips a character set introducer before the string, so _utf8'abc' is judged from its
        // first quote on. Both ends must then be quotes.
        if (v.data()[0] == '_') {
          long q = v.FindOneOf("'\"");
          if (q < 0) return false;
          v = v.Mid(q, static_cast<unsigned long>(-1));
        }
        return is_quote(v.data()[0]) && is_quote(v.data()[v.length() - 1]);
      }
      case 14: return v.data()[0] == '$';
      case 6: case 7: case 8: case 9: case 10: case 11: case 12: return quoted_string(v, m_kind);
      default: return true;
    }
  }
  // The conversion gives 0 both for zero and for text that is no number, so zero is recognised by
  // its spelling.
  if (n == "integer") return v == "0" || int_reading(v) != 0;
  if (n == "positive") return int_reading(v) >= 0;
  if (n == "strict_positive") return int_reading(v) > 0;
  if (n == "number") {
    if (number_tests(v)) return true;
    // Accepts a decimal comma on a second attempt: ",5" fails the first test, becomes ".5" and
    // then passes. v is a copy, so the change stays local.
    v.ReplaceFirstOnly(",", ".");
    return number_tests(v);
  }
  return false;
}

void XSpecsValue::SetEffectivePropertySet(const XSpecsBase* parent) {
  // The value's own slots must be resolved first because its infos are narrowed against them.
  XSpecsBase::SetEffectivePropertySet(parent);
  if (m_infos != nullptr) m_infos->SetEffectivePropertySet(this);
}

void XSpecsValueList::AddValue(const YYPiSpecsToken& t) {
  if (XSpecsValue* v = held<XSpecsValue>(t, XS_VALUE)) m_values.push_back(v);
}

// Returns the first active value that accepts the text, so list order decides when several would.
// Null means that no active value fits.
XSpecsBase* XSpecsValueList::FindValue(const String& v) const {
  for (XSpecsValue* x : m_values)
    if (x->IsActiveAny() && x->IsValidValue(v)) return x;
  return nullptr;
}

void XSpecsValueList::SetEffectivePropertySet(const XSpecsBase* parent) {
  for (XSpecsValue* v : m_values) v->SetEffectivePropertySet(parent);
}

void XSpecsAttributeList::AddAttribute(const YYPiSpecsToken& t) {
  if (XSpecsAttribute* a = held<XSpecsAttribute>(t, XS_ATTRIBUTE)) m_attributes.push_back(a);
}

// Inactive attributes are passed over, so one name may be listed several times for different
// versions and the one in force is found.
XSpecsBase* XSpecsAttributeList::FindAttribute(const String& name) const {
  for (XSpecsAttribute* a : m_attributes)
    if (a->m_name == name && a->IsActiveAny()) return a;
  return nullptr;
}

void XSpecsAttributeList::SetEffectivePropertySet(const XSpecsBase* parent) {
  for (XSpecsAttribute* a : m_attributes) a->SetEffectivePropertySet(parent);
}

// ---- examples ----------------------------------------------------------------------

XSpecsExample::XSpecsExample(const YYPiSpecsToken& sql, const YYPiSpecsToken& given, const YYPiSpecsToken& kind,
                             const YYPiSpecsToken& context, const YYPiSpecsToken& props)
    : XSpecsBase(XS_EXAMPLE), m_with_context(false) {
  m_line = sql.line;
  // Undoes the escapes but keeps the surrounding quotes; PrintHTML2 strips those when it needs the
  // bare fragment.
  if (sql.IsPresent()) m_sql = XSpecsUnescape(sql.GetText());
  if (given.IsPresent()) m_given = XSpecsUnescape(given.GetText());
  if (kind.IsPresent()) m_kind = kind.GetText();
  // The context token serves as a flag: its presence counts, not its text.
  m_with_context = context.IsPresent();
  TakePropertySet(props);
}

void XSpecsExample::SetEffectivePropertySet(const XSpecsBase* parent) { XSpecsBase::SetEffectivePropertySet(parent); }

void XSpecsExampleList::AddExample(const YYPiSpecsToken& t) {
  if (XSpecsExample* x = held<XSpecsExample>(t, XS_EXAMPLE)) m_examples.push_back(x);
}

void XSpecsExampleList::SetEffectivePropertySet(const XSpecsBase* parent) {
  for (XSpecsExample* x : m_examples) x->SetEffectivePropertySet(parent);
}

// ---- item lists and items ------------------------------------------------------

XSpecsItemList::~XSpecsItemList() {
  // Frees the entries but not the items they point to, because expansion puts the same item into
  // further lists.
  for (XSpecsItemListItem* e : m_entries) delete e;
}

void XSpecsItemList::AddItem(const YYPiSpecsToken& t) {
  XSpecsBase* b = nullptr;
  if (t.value != nullptr) {
    unsigned int c = t.value->GetClass();
    if (c == XS_ELEMENT || c == XS_MACRO || c == XS_GROUP || c == XS_ATTRIBUTE || c == XS_TITLE)
      b = static_cast<XSpecsBase*>(t.value);
  }
  // An entry is added even when the token holds no usable item, and its pointer is then null. Code
  // that walks the entries has to test for that, as the methods below do.
  AddEntry(XSpecsItemListItem{b, 1, 0, 0, nullptr});
}

XSpecsItem* XSpecsItemList::FirstItem() const {
  if (m_entries.empty() || m_entries[0]->item == nullptr) return nullptr;
  return static_cast<XSpecsItem*>(m_entries[0]->item);
}

void XSpecsItemList::SetEffectivePropertySet(const XSpecsBase* parent) {
  for (XSpecsItemListItem* e : m_entries)
    if (e->item != nullptr) e->item->SetEffectivePropertySet(parent);
}

void XSpecsNameTag::SetName(const YYPiSpecsToken& t) {
  if (t.IsPresent()) m_name = t.GetText();
}

void XSpecsNameTag::AddParam(const YYPiSpecsToken& t) {
  if (t.IsPresent()) m_params.push_back(t.GetText());
}

void XSpecsItem::take_children(const YYPiSpecsToken& t) { m_children = held<XSpecsItemList>(t, XS_ITEM_LIST); }
void XSpecsItem::take_infos(const YYPiSpecsToken& t) { m_infos = held<XSpecsInfoList>(t, XS_INFO_LIST); }

// Resolves top down: the item's own slots come first, since the children and infos are narrowed
// against them. In the opposite order they would inherit the state of an earlier run.
void XSpecsItem::SetEffectivePropertySet(const XSpecsBase* parent) {
  XSpecsBase::SetEffectivePropertySet(parent);
  if (m_children != nullptr) m_children->SetEffectivePropertySet(this);
  if (m_infos != nullptr) m_infos->SetEffectivePropertySet(this);
}

// Dots in the properties make any item a reference. Otherwise just an element with a non-empty tag
// name is one.
bool XSpecsItem::IsReference() const {
  if (HasDots()) return true;
  if (IsOfClass(XS_ELEMENT)) {
    const XSpecsElement* e = static_cast<const XSpecsElement*>(this);
    return e->m_tag != nullptr && !e->m_tag->m_name.IsEmpty();
  }
  return false;
}

// Starts the expansion with no enclosing group, a group counter of 0 and cardinality 0, which
// Combine treats as neutral. Returns the number of entries added to out.
unsigned int XSpecsItem::PopulateMacroChildItemList(const String& child, XSpecsItemList& out,
                                                    DLList<XSpecsBase>& uses) const {
  unsigned int counter = 0;
  std::vector<const XSpecsItem*> path;
  return populate_macro_child_item_list(child, counter, out, uses, nullptr, 0, 0, path);
}

// Walks the active children and goes down through macros and groups, while elements, attributes
// and titles are leaves. card gathers the cardinality of the macro uses on the way, counter
// numbers the groups met, and path holds the items being expanded. Matching leaves go to out and
// macro uses to uses.
unsigned int XSpecsItem::populate_macro_child_item_list(const String& child, unsigned int& counter,
                                                        XSpecsItemList& out, DLList<XSpecsBase>& uses,
                                                        const XSpecsGroup* group, unsigned int card,
                                                        unsigned int kind,
                                                        std::vector<const XSpecsItem*>& path) const {
  if (m_children == nullptr) return 0;
  // A macro met again on its own expansion path would expand forever: it
  // contributes nothing the second time.
  for (const XSpecsItem* p : path)
    if (p == this) return 0;
  path.push_back(this);
  XSpecsEngine* engine = XSpecsEngine::Active();
  unsigned int added = 0;
  for (XSpecsItemListItem* e : m_children->m_entries) {
    XSpecsBase* b = e->item;
    if (b == nullptr || !b->IsActiveAny()) continue;
    if (b->IsOfClass(XS_MACRO)) {
      // The use is recorded before the definition is looked up, so a macro without an active
      // definition is listed as well, though it adds no entries.
      uses.AddTail(b);
      XSpecsItem* def = engine->FindActiveCatalogItem(b->m_name, String());
      if (def != nullptr)
        added += def->populate_macro_child_item_list(child, counter, out, uses, group,
                                                     XSpecsProperty::Combine(b->GetCardinality(), card), kind, path);
    } else if (b->IsOfClass(XS_GROUP)) {
      XSpecsGroup* g = static_cast<XSpecsGroup*>(b);
      g->SetParentGroup(group);
      // The counter is shared by the whole expansion, so a group reached twice through different
      // macros gets a new number each time.
      ++counter;
      unsigned int k = g->GroupKind();
      // A group standing directly in a macro body takes on the optional or repeated nature of the
      // macro's use. With card 1 or 2, kind 1 becomes 3 and other kinds become 4; card 3 gives 4
      // and card 5 gives 2. Other values leave the group's own kind.
      if (IsOfClass(XS_MACRO)) {
        if (card == 1 || card == 2)
          k = k == 1 ? 3 : 4;
        else if (card == 3)
          k = 4;
        else if (card == 5)
          k = 2;
      }
      added += g->populate_macro_child_item_list(child, counter, out, uses, g, card, k, path);
    } else if (b->m_name == child || child == "*") {
      if (b->IsOfClass(XS_ELEMENT) || b->IsOfClass(XS_ATTRIBUTE) || b->IsOfClass(XS_TITLE))
        static_cast<XSpecsItem*>(b)->SetParentGroup(group);
      // Records the combined cardinality, the group number and kind, and the item whose child list
      // held the match. Outside a group the number and kind are 0. The const is cast away because
      // the entry stores a plain pointer.
      out.AddEntry(XSpecsItemListItem{b, XSpecsProperty::Combine(b->GetCardinality(), card),
                                      group != nullptr ? counter : 0u, group != nullptr ? kind : 0u,
                                      const_cast<XSpecsItem*>(this)});
      ++added;
    }
  }
  // Removing the item again lets the same macro be expanded in a sibling branch; the check above
  // is meant for repetition along one path.
  path.pop_back();
  return added;
}

XSpecsElement::XSpecsElement(const YYPiSpecsToken& name, const YYPiSpecsToken& tag, const YYPiSpecsToken& props,
                             const YYPiSpecsToken& infos, const YYPiSpecsToken& values, const YYPiSpecsToken& attrs,
                             const YYPiSpecsToken& children, const YYPiSpecsToken& examples)
    : XSpecsItem(XS_ELEMENT), m_tag(nullptr), m_values(nullptr), m_attrs(nullptr), m_examples(nullptr) {
  m_line = name.line;
  m_name = name.GetText();
  // Parts that were not given, or are of another class, are stored as null, and the lookups and
  // the resolution below skip them.
  m_tag = held<XSpecsNameTag>(tag, XS_NAME_TAG);
  TakePropertySet(props);
  take_infos(infos);
  m_values = held<XSpecsValueList>(values, XS_VALUE_LIST);
  m_attrs = held<XSpecsAttributeList>(attrs, XS_ATTRIBUTE_LIST);
  take_children(children);
  m_examples = held<XSpecsExampleList>(examples, XS_EXAMPLE_LIST);
}

String XSpecsElement::TagName() const { return m_tag != nullptr ? m_tag->m_name : String(); }

// Joins name and tag name and turns blanks into underscores: name "A B" with tag "C" gives
// "A_B_C".
String XSpecsElement::GetLinkName() const {
  String r = m_name;
  if (m_tag != nullptr) {
    r += " ";
    r += m_tag->m_name;
  }
  r.ReplaceAll(" ", "_");
  return r;
}

void XSpecsElement::SetEffectivePropertySet(const XSpecsBase* parent) {
  // The base step must come first, as it resolves this element's slots and children; values,
  // attributes and examples are then narrowed against those slots.
  XSpecsItem::SetEffectivePropertySet(parent);
  if (m_values != nullptr) m_values->SetEffectivePropertySet(this);
  if (m_attrs != nullptr) m_attrs->SetEffectivePropertySet(this);
  if (m_examples != nullptr) m_examples->SetEffectivePropertySet(this);
}

XSpecsBase* XSpecsElement::FindAttribute(const String& name) const {
  return m_attrs != nullptr ? m_attrs->FindAttribute(name) : nullptr;
}

XSpecsBase* XSpecsElement::FindValue(const String& v) const {
  // An element without a value list gives null, the same answer as for a text that no active value
  // accepts.
  return m_values != nullptr ? m_values->FindValue(v) : nullptr;
}

XSpecsAttribute::XSpecsAttribute(const YYPiSpecsToken& name, const YYPiSpecsToken& props,
                                 const YYPiSpecsToken& infos, const YYPiSpecsToken& values)
    : XSpecsItem(XS_ATTRIBUTE), m_values(nullptr) {
  m_line = name.line;
  m_name = name.GetText();
  TakePropertySet(props);
  take_infos(infos);
  m_values = held<XSpecsValueList>(values, XS_VALUE_LIST);
}

bool XSpecsAttribute::m_odd = false;

void XSpecsAttribute::SetEffectivePropertySet(const XSpecsBase* parent) {
  XSpecsItem::SetEffectivePropertySet(parent);
  if (m_values != nullptr) m_values->SetEffectivePropertySet(this);
}

XSpecsBase* XSpecsAttribute::FindValue(const String& v) const {
  return m_values != nullptr ? m_values->FindValue(v) : nullptr;
}

XSpecsMacro::XSpecsMacro(const YYPiSpecsToken& name, const YYPiSpecsToken& props, const YYPiSpecsToken& infos,
                         const YYPiSpecsToken& children)
    : XSpecsItem(XS_MACRO) {
  m_line = name.line;
  m_name = name.GetText();
  TakePropertySet(props);
  take_infos(infos);
  take_children(children);
}

XSpecsGroup::XSpecsGroup(const YYPiSpecsToken& open, const YYPiSpecsToken& props, const YYPiSpecsToken& infos,
                         const YYPiSpecsToken& children)
    : XSpecsItem(XS_GROUP) {
  // A group gets no name here, which is why the expansion recognises it by class before it
  // compares names.
  m_line = open.line;
  TakePropertySet(props);
  take_infos(infos);
  take_children(children);
}

XSpecsTitle::XSpecsTitle(const YYPiSpecsToken& text, const YYPiSpecsToken& infos, unsigned int level)
    : XSpecsItem(XS_TITLE), m_level(level) {
  m_line = text.line;
  // The outer quotes go before the escapes are undone. In the other order an escaped quote at the
  // end of the title could be taken for a delimiter.
  m_title = XSpecsUnescape(text.GetText().Unquoted());
  take_infos(infos);
}

String XSpecsTitle::Anchor() const { return XSpecsAnchor(m_title); }

// Scans forward from the iterator for an active element or macro under this title. Deeper titles
// are skipped, while one of the same or a lower level ends the section: for level 2, a level 3
// title is passed over and a level 2 or 1 title gives false. The iterator is a copy, so the
// caller's stays as it was.
bool XSpecsTitle::IsActiveTitle(XSpecsIter it) const {
  for (XSpecsItem* i = it.GetNext(); i != nullptr; i = it.GetNext()) {
    if (i->IsOfClass(XS_TITLE)) {
      if (static_cast<XSpecsTitle*>(i)->m_level <= m_level) return false;
      continue;
    }
    if ((i->IsOfClass(XS_ELEMENT) || i->IsOfClass(XS_MACRO)) && i->IsActiveAny()) return true;
  }
  return false;
}

}  // namespace ZK7NS
