// The catalogue's model: one class per kind of catalogue line (titles,
// elements, macros, groups, attributes, values, examples, notes) and the
// property clauses that say for which language, version, cardinality and
// colour each of them holds. Objects tell their class by a numeric code.
#ifndef ZK7_XSPECS_XSPECS_MODEL_H
#define ZK7_XSPECS_XSPECS_MODEL_H

#include <cstdint>
#include <vector>

#include "rusk/rk_list.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::DLList;
using ZK7NSRK::String;

class XSpecsRoot;
class XSpecsItem;
class XSpecsGroup;
class XSpecsEngine;

// The cursor over the engine's top-level items that every print operation gets.
typedef DLList<XSpecsItem>::Iter XSpecsIter;

// Class codes.
enum XSpecsClass : unsigned int {
  // The numbers skip 7. The parser's private body holder uses 1000 as its class code, so a new
  // code here must differ from that as well as from its neighbours.
  XS_ROOT = 0,
  XS_ATTRIBUTE_LIST = 1,
  XS_COLOR = 2,
  XS_EXAMPLE = 3,
  XS_EXAMPLE_LIST = 4,
  XS_INFO = 5,
  XS_INFO_LIST = 6,
  XS_ATTRIBUTE = 8,
  XS_ELEMENT = 9,
  XS_GROUP = 10,
  XS_MACRO = 11,
  XS_TITLE = 12,
  XS_ITEM_LIST = 13,
  XS_VALUE = 14,
  XS_VALUE_LIST = 15,
  XS_NAME_TAG = 16,
  XS_PROPERTY = 17,
  XS_PROPERTY_SET = 18,
  XS_VERSION = 19
};

// The value of every catalogue grammar symbol: a token of the text or the
// object a rule built. Plain data: the parser engine copies and clears it.
struct YYPiSpecsToken {
  // Zero together with a null value means that an optional part was left out. The parser's helpers
  // put -1 here for results that are present without being a scanned token.
  int token;
  // Set by the scanner's SetToken() with trailing white space already taken off; it is 0 at the
  // end of the text.
  std::uint64_t len;
  // Points into the scanned input and is not terminated after len characters, so text and len must
  // be used together, and only while that input exists.
  const char* text;
  // Not owned. The scanner puts a plain XSpecsRoot here for each token except the end of the text,
  // and grammar actions put the objects they build here, so check the class code before casting.
  XSpecsRoot* value;
  std::uint32_t kind;
  std::uint32_t line;
  std::uint64_t column;
  std::uint64_t offset;

  String GetText() const;
  unsigned int GetID() const;
  // A part of a construct is present when a token or a built object stands for it.
  bool IsPresent() const { return token != 0 || value != nullptr; }
  // Replaces the value alone: token, text and position keep what they held. A grammar action can
  // therefore assign a new object to its result without losing where the construct stood.
  YYPiSpecsToken& operator=(XSpecsRoot* v) {
    value = v;
    return *this;
  }
};

// Owner of the objects one catalogue parse builds: they reference each other
// freely (macro expansion puts definitions into further lists), so they are
// released together, each exactly once.
class XSpecsArena {
 public:
  XSpecsArena() {}
  ~XSpecsArena() { Clear(); }
  // A copy would hold the same pointers, and both arenas would then release them.
  XSpecsArena(const XSpecsArena&) = delete;
  XSpecsArena& operator=(const XSpecsArena&) = delete;
  // Returns the pointer with its own type, so a call can be wrapped round a new expression. T must
  // derive from XSpecsRoot. Nothing looks for duplicates, so hand over each object once: a second
  // entry would mean a second release.
  template <class T>
  T* Keep(T* object) {
    m_objects.push_back(object);
    return object;
  }
  void Clear();
  std::size_t Count() const { return m_objects.size(); }

 private:
  std::vector<XSpecsRoot*> m_objects;
};

// Base of everything the parser passes around, and also used by itself: the scanner creates one
// for each token, with class XS_ROOT and the token's kind as its id.
class XSpecsRoot {
 public:
  XSpecsRoot(unsigned int cls, unsigned int id) : m_class(cls), m_id(id) {}
  // Must stay virtual: the arena holds its objects as XSpecsRoot pointers, and deleting one
  // through that type has to reach destructors such as the one of XSpecsItemList.
  virtual ~XSpecsRoot() {}
  XSpecsRoot(const XSpecsRoot&) = delete;
  XSpecsRoot& operator=(const XSpecsRoot&) = delete;

  // Compares for the exact code and knows nothing of inheritance: an element answers true for
  // XS_ELEMENT but false for XS_ROOT. Callers use it as the guard before a static_cast.
  bool IsOfClass(unsigned int cls) const { return m_class == cls; }
  unsigned int GetClass() const { return m_class; }
  unsigned int GetID() const { return m_id; }

  // The defaults of the three output methods do nothing, so a class with nothing to show, like the
  // scanner's token objects, can be asked to print without harm.
  virtual void Dump(String& out, unsigned int depth) const {}
  virtual void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) {}
  virtual void PrintText(XSpecsIter it, String& out, unsigned int depth) {}

 protected:
  unsigned int m_class;
  // The keyword or token kind for objects made by the scanner; XSpecsBase passes 0 for the
  // definitions derived from it.
  unsigned int m_id;
};

class XSpecsVersion : public XSpecsRoot {
 public:
  XSpecsVersion(const YYPiSpecsToken& from, const YYPiSpecsToken& to);
  // Takes plain numbers instead of tokens and stores them as given, without checking that from is
  // not above to.
  XSpecsVersion(unsigned int from, unsigned int to) : XSpecsRoot(XS_VERSION, 0), m_from(from), m_to(to) {}
  bool IsActive(unsigned int version) const;
  void Dump(String& out, unsigned int depth) const override;
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override;
  String Format() const;

  unsigned int m_from;
  unsigned int m_to;
};

// One clause as written: a language with its cardinality, version range and colour. A definition
// usually reaches its clauses through an XSpecsPropertySet, which gathers them and works out what
// holds for each language.
class XSpecsProperty : public XSpecsRoot {
 public:
  // These are codes, not counts, and their order is not one of size: CARD_1 is 4, while CARD_0_N
  // is 3. XSpecsBase::GetCardinality() returns the bare number 2, which is CARD_0_1, so
  // renumbering would change that default too.
  enum cardinality : unsigned int {
    CARD_NONE = 0, CARD_DEFAULT = 1, CARD_0_1 = 2, CARD_0_N = 3, CARD_1 = 4, CARD_1_N = 5, CARD_ANY = 6, CARD_N = 7
  };
  // Each colour is a separate bit, so several fit into one number: COLOR_NORMAL with COLOR_BLUE
  // gives 5. A new colour needs the next free bit, 8, not the next number.
  enum color : unsigned int { COLOR_NONE = 0, COLOR_NORMAL = 1, COLOR_GREY = 2, COLOR_BLUE = 4 };

  XSpecsProperty(const YYPiSpecsToken& language, const YYPiSpecsToken& card, const YYPiSpecsToken& version,
                 const YYPiSpecsToken& colour);
  XSpecsProperty(const YYPiSpecsToken& language, const YYPiSpecsToken& version, const YYPiSpecsToken& colour);
  XSpecsProperty();
  void constr(unsigned int language_kind, XSpecsRoot* version, unsigned int colour_kind);

  static unsigned int Combine(unsigned int outer, unsigned int inner);
  static String FormatLanguage(unsigned int language);
  static const char* CardinalityMarker(unsigned int card);
  void Dump(String& out, unsigned int depth) const override;

  unsigned int m_language;
  unsigned int m_cardinality;
  XSpecsVersion* m_version;  // not owned (the arena's), may be null
  unsigned int m_color;
};

// One row of the language table.
struct XSpecsLanguageRow {
  unsigned int language;
  unsigned int keyword_kind;
  const char* name;
};

class XSpecsBase;

// Holds two layers: m_properties keeps the clauses, and m_slots the effective state with one slot
// for each language. The slots also carry the masks, so hiding a language need not touch the
// clauses.
class XSpecsPropertySet : public XSpecsRoot {
 public:
  // Sizes both the slot array and the language table, so adding a language means raising this
  // number and adding its row together.
  static const unsigned int kLanguages = 11;
  // The flags of one set and the table shared by all sets have this same length, so an index that
  // is valid in one is valid in the other.
  static const unsigned int kUsedPairs = 20;
  // Has 12 rows for 11 slots. A row index is a valid slot index only from 0 to 10; the last row
  // has no slot.
  static const XSpecsLanguageRow m_language_dict[kLanguages + 1];

  // Kept in m_group_kind as a plain number. GK_NONE has to stay 0, because
  // XSpecsGroup::GroupKind() returns 0 for a group without a property set.
  enum group_kind : unsigned int { GK_NONE = 0, GK_EXACTLY_ONE = 1, GK_AT_LEAST_ONE = 2, GK_AT_MOST_ONE = 3, GK_ANY = 4 };

  struct Slot {
    unsigned int cardinality;
    unsigned int from;
    unsigned int to;
    unsigned int color;
    bool masked;
    bool masked_by_parent;
    // A range of 0 to 0 marks a slot as empty, while 0 to 9 adds up to 9 and counts as filled.
    // Either mask hides the slot but leaves its range in place, so clearing the mask brings it
    // back.
    bool Live() const { return !masked && !masked_by_parent && from + to != 0; }
  };

  XSpecsPropertySet();

  // The slot index of a language id, -1 when the table has no row for it.
  static int SlotOfLanguage(unsigned int language);

  void AddProperty(const YYPiSpecsToken& t);
  void PrependProperty(const YYPiSpecsToken& t);
  // Appends the clause without a null check and without taking it over; whoever created it must
  // see that it outlives the set.
  void AddProperty(XSpecsProperty* p) { m_properties.push_back(p); }
  // The parser's group_check() calls this before ParseCheck(), so that the check finds the kind
  // already in place.
  void SetGroupKind(const YYPiSpecsToken& t);
  void SetFluor(const YYPiSpecsToken& t);
  void PutEffectiveProperty(const XSpecsProperty* p, unsigned int slot);
  void SetEffectivePropertySet(const XSpecsBase* parent);

  bool IsActive(unsigned int language, unsigned int version) const;
  bool IsNewActive() const;
  bool IsOldActive() const;
  XSpecsProperty* GetWorkingProperty() const;
  unsigned int GetCardinality() const;
  unsigned int GetLanguageWhenOnlyOne() const;
  unsigned int GetMostActiveColor() const;
  void MaskEffectivePropertySetOnColor(unsigned int colour);
  // Only stores the mask. The masked flags of the slots stay as they are until some other call
  // changes them.
  void SetColorMask(unsigned int colour) { m_color_mask = colour; }
  bool HasColor(unsigned int colour) const;
  bool HasAnyColor() const;
  // An empty string means that no problem was found. Any other result is the message text, which
  // the parser reports before it gives up the parse.
  String ParseCheck() const;
  void SetUsed_1(unsigned int language, unsigned int version);
  bool IsUsed_1(unsigned int language, unsigned int version) const;
  // Forgets every recorded language and version pair (the catalogue's release).
  static void ResetUsedPairs();

  void Dump(String& out, unsigned int depth) const override;
  void SetFont(String& out);
  bool SetDeltaFont(String& out, bool old_active, bool new_active);
  void ResetFont(String& out);
  static void out_card(const String& marker, String& out);
  void LanguageCardinalityHTML(String& out) const;
  void LanguageCardinalityText(String& out) const;

  // Back pointer to the definition that holds this set; recorded when that definition takes the
  // set over.
  XSpecsBase* m_owner;
  // Indexed with the result of SlotOfLanguage(), which is -1 for an unknown language, so test the
  // result before using it as an index.
  Slot m_slots[kLanguages];
  unsigned int m_color_mask;
  bool m_used[kUsedPairs];
  std::vector<XSpecsProperty*> m_properties;  // not owned (the arena's)
  // The parser switches this on when a dots marker follows the clauses and does not switch it off
  // again; XSpecsBase::HasDots() reads it.
  bool m_dots;
  unsigned int m_group_kind;
  String m_fluor;
  bool m_fluor_open;
  bool m_color_open;

  // Static, so the pairs and their count are shared by all sets in the process and outlive any
  // single catalogue until ResetUsedPairs() is called.
  static unsigned int m_used_language_version[kUsedPairs];
  static unsigned int m_used_language_versions;
};

class XSpecsInfoList;

// Common part of all definitions. A null m_props means "no restriction": such an object counts as
// active in both states and as having any colour asked for, so code must not take a missing set
// for an inactive one.
class XSpecsBase : public XSpecsRoot {
 public:
  XSpecsBase(unsigned int cls) : XSpecsRoot(cls, 0), m_props(nullptr), m_owns_props(false), m_line(0) {}
  ~XSpecsBase() override;

  void Dump(String& out, unsigned int depth) const override;
  // Hands over to print_html(), so a derived class can supply either method. XSpecsItem replaces
  // this forwarding, which is why elements, attributes, macros and groups state it again.
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override {
    print_html(it, out, flag, depth);
  }
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override { print_text(it, out, depth); }
  virtual String GetLinkName() const { return m_name; }
  virtual void SetEffectivePropertySet(const XSpecsBase* parent);
  virtual void print_html(XSpecsIter it, String& out, bool& flag, unsigned int depth) {}
  virtual void print_text(XSpecsIter it, String& out, unsigned int depth) {}

  // Without a property set the answer is true, and the null test must come first because it guards
  // the call behind it.
  bool IsNewActive() const { return m_props == nullptr || m_props->IsNewActive(); }
  bool IsOldActive() const { return m_props == nullptr || m_props->IsOldActive(); }
  bool IsActiveAny() const { return IsNewActive() || IsOldActive(); }
  bool HasAnyColor() const { return m_props == nullptr || m_props->HasAnyColor(); }
  bool HasColor(unsigned int c) const { return m_props == nullptr || m_props->HasColor(c); }
  void SetColorMask(unsigned int c);
  void MaskEffectivePropertySetOnColor(unsigned int c);
  // The 2 is CARD_0_1: a definition without a property set is optional and occurs at most once.
  unsigned int GetCardinality() const { return m_props != nullptr ? m_props->GetCardinality() : 2; }
  // Unlike the activity and colour tests above, this one answers false when there is no property
  // set.
  bool HasDots() const { return m_props != nullptr && m_props->m_dots; }
  // Takes the set the token holds (whatever it is) and records itself as its owner.
  void TakePropertySet(const YYPiSpecsToken& t);
  void OwnPropertySet(XSpecsPropertySet* set);
  // Opens the definition's spans (font or delta font); sets the flag on a change.
  void OpenFont(String& out, bool& flag);
  void CloseFont(String& out);

  XSpecsPropertySet* m_props;
  bool m_owns_props;
  String m_name;
  unsigned int m_line;
};

class XSpecsColor : public XSpecsBase {
 public:
  explicit XSpecsColor(unsigned int colour);
};

// A note with its own property set, so it can hold for fewer languages or versions than the
// definition it belongs to.
class XSpecsInfo : public XSpecsBase {
 public:
  XSpecsInfo(const YYPiSpecsToken& text, const YYPiSpecsToken& props);
  void Dump(String& out, unsigned int depth) const override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  void PrintHTML2(XSpecsIter it, String& out, bool& flag, unsigned int depth, bool secondary);
  bool PrintText2(XSpecsIter it, String& out, unsigned int depth, bool secondary);
  String m_text;
};

// Keeps two separate sequences of notes, filled by AddInfo() and AddInfo2(). Destroying the list
// does not release the notes, since it holds only plain pointers to them.
class XSpecsInfoList : public XSpecsBase {
 public:
  XSpecsInfoList() : XSpecsBase(XS_INFO_LIST) {}
  void AddInfo(const YYPiSpecsToken& t);
  void AddInfo2(const YYPiSpecsToken& t);
  void Dump(String& out, unsigned int depth) const override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override;
  std::vector<XSpecsInfo*> m_infos;
  std::vector<XSpecsInfo*> m_infos2;
};

class XSpecsValue : public XSpecsBase {
 public:
  XSpecsValue(const YYPiSpecsToken& kind, const YYPiSpecsToken& value, const YYPiSpecsToken& props,
              const YYPiSpecsToken& infos);
  // Direct construction (tests, built-in checks): a value text and a kind.
  XSpecsValue(const String& text, unsigned int kind);
  static unsigned int KindOfWord(const String& word);
  bool IsValidValue(String v) const;
  void Dump(String& out, unsigned int depth) const override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  // The separator flag is passed by reference, so what one value leaves in it is seen when the
  // next value is printed.
  void PrintHTML2(XSpecsIter it, String& out, bool& flag, unsigned int depth, bool& separator, bool quoted);
  void PrintText2(XSpecsIter it, String& out, unsigned int depth, bool quoted);
  unsigned int m_kind;
  XSpecsInfoList* m_infos;
};

class XSpecsValueList : public XSpecsBase {
 public:
  XSpecsValueList() : XSpecsBase(XS_VALUE_LIST) {}
  void AddValue(const YYPiSpecsToken& t);
  XSpecsBase* FindValue(const String& v) const;
  void Dump(String& out, unsigned int depth) const override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  void PrintHTML2(XSpecsIter it, String& out, bool& flag, unsigned int depth, bool quoted);
  void PrintText2(XSpecsIter it, String& out, unsigned int depth, bool quoted);
  std::vector<XSpecsValue*> m_values;
};

class XSpecsAttribute;

class XSpecsAttributeList : public XSpecsBase {
 public:
  XSpecsAttributeList() : XSpecsBase(XS_ATTRIBUTE_LIST) {}
  void AddAttribute(const YYPiSpecsToken& t);
  XSpecsBase* FindAttribute(const String& name) const;
  void Dump(String& out, unsigned int depth) const override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override;
  std::vector<XSpecsAttribute*> m_attributes;
};

class XSpecsExample : public XSpecsBase {
 public:
  XSpecsExample(const YYPiSpecsToken& sql, const YYPiSpecsToken& given, const YYPiSpecsToken& kind,
                const YYPiSpecsToken& context, const YYPiSpecsToken& props);
  // Overridden to do nothing, which keeps XSpecsBase::Dump() from running: an example leaves no
  // trace in a dump.
  void Dump(String& out, unsigned int depth) const override {}
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  static bool Parse(unsigned int language, const String& sql, String& out, unsigned int version,
                    unsigned int flags);
  static bool MatchElement(const String& xml, unsigned long from, const String& name, long long& start,
                           long long& end);
  // The script a kind word wraps the text into for a language; false when
  // the language has no wrapping (nothing is parsed then). outer receives
  // the element that stands for the wrapper.
  static bool Wrap(unsigned int language, const String& kind, const String& text, unsigned int version,
                   String& script, String& outer);
  void PrintHTML2(XSpecsIter it, String& out, bool& flag, unsigned int depth, const String& element);
  String m_sql;
  String m_given;
  String m_kind;
  bool m_with_context;
};

class XSpecsExampleList : public XSpecsBase {
 public:
  XSpecsExampleList() : XSpecsBase(XS_EXAMPLE_LIST) {}
  void AddExample(const YYPiSpecsToken& t);
  void Dump(String& out, unsigned int depth) const override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  void PrintHTML2(XSpecsIter it, String& out, bool& flag, unsigned int depth, const String& element);
  std::vector<XSpecsExample*> m_examples;
};

// One entry of a child list. Never owns the item it names.
struct XSpecsItemListItem {
  XSpecsBase* item;
  // Kept in the entry and not read from the item, because macro expansion can put one definition
  // into several lists, each with a cardinality of its own.
  unsigned int cardinality;
  unsigned int group_number;
  unsigned int group_kind;
  XSpecsItem* expanding_item;
};

// Owns its entries but not the items they name. One item may stand in many lists, so the
// destructor must release entries only.
class XSpecsItemList : public XSpecsBase {
 public:
  XSpecsItemList() : XSpecsBase(XS_ITEM_LIST) {}
  ~XSpecsItemList() override;
  void AddItem(const YYPiSpecsToken& t);
  // Copies the entry to the heap, so the argument may be a temporary. The pointers inside are
  // copied as they are, and no new item comes into being.
  void AddEntry(const XSpecsItemListItem& e) { m_entries.push_back(new XSpecsItemListItem(e)); }
  void Dump(String& out, unsigned int depth) const override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override;
  // The item of the first entry, null when empty.
  XSpecsItem* FirstItem() const;
  std::vector<XSpecsItemListItem*> m_entries;  // owned
};

// Derives straight from XSpecsRoot, so it has no property set and none of the activity or colour
// tests; code that handles an XSpecsBase cannot be given one.
class XSpecsNameTag : public XSpecsRoot {
 public:
  XSpecsNameTag() : XSpecsRoot(XS_NAME_TAG, 0) {}
  void SetName(const YYPiSpecsToken& t);
  void AddParam(const YYPiSpecsToken& t);
  void Dump(String& out, unsigned int depth) const override;
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override;
  String m_name;
  std::vector<String> m_params;
};

class XSpecsItem : public XSpecsBase {
 public:
  // All links start out null, and a constructor of a derived class fills in those its construct
  // has. Code that walks children or notes has to allow for null.
  explicit XSpecsItem(unsigned int cls) : XSpecsBase(cls), m_parent_group(nullptr), m_children(nullptr), m_infos(nullptr) {}
  void Dump(String& out, unsigned int depth) const override;
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  // Stores the pointer only; the group is not owned and must outlive the item.
  void SetParentGroup(const XSpecsGroup* g) { m_parent_group = g; }
  // Expands the children named `child` ("*" for all) through macros and
  // groups into `out`; macro uses met go to `uses`. Returns the entries added.
  unsigned int PopulateMacroChildItemList(const String& child, XSpecsItemList& out, DLList<XSpecsBase>& uses) const;
  // Does the work for PopulateMacroChildItemList(). Counter, result lists and path are references,
  // so nested calls work on the same ones, while group, cardinality and kind are passed by value
  // and can differ at each level.
  unsigned int populate_macro_child_item_list(const String& child, unsigned int& counter, XSpecsItemList& out,
                                              DLList<XSpecsBase>& uses, const XSpecsGroup* group,
                                              unsigned int card, unsigned int kind,
                                              std::vector<const XSpecsItem*>& path) const;
  // The reference test of the consistency checks: the dots marker or a name tag with a name.
  bool IsReference() const;

  const XSpecsGroup* m_parent_group;
  XSpecsItemList* m_children;
  XSpecsInfoList* m_infos;

 protected:
  void take_children(const YYPiSpecsToken& t);
  void take_infos(const YYPiSpecsToken& t);
};

class XSpecsElement : public XSpecsItem {
 public:
  // XSpecsItem comes between this class and XSpecsBase and has a PrintHTML() of its own. Without
  // this override an element would print through that one and never reach its print_html().
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override {
    print_html(it, out, flag, depth);
  }
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override { print_text(it, out, depth); }
  // Each part arrives as a token and may be absent. The parser's child_element() relies on this
  // when it passes an empty token for the examples.
  XSpecsElement(const YYPiSpecsToken& name, const YYPiSpecsToken& tag, const YYPiSpecsToken& props,
                const YYPiSpecsToken& infos, const YYPiSpecsToken& values, const YYPiSpecsToken& attrs,
                const YYPiSpecsToken& children, const YYPiSpecsToken& examples);
  void Dump(String& out, unsigned int depth) const override;
  String GetLinkName() const override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  void print_html(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void print_text(XSpecsIter it, String& out, unsigned int depth) override;
  XSpecsBase* FindAttribute(const String& name) const;
  XSpecsBase* FindValue(const String& v) const;
  String TagName() const;

  XSpecsNameTag* m_tag;
  XSpecsValueList* m_values;
  XSpecsAttributeList* m_attrs;
  XSpecsExampleList* m_examples;
};

class XSpecsAttribute : public XSpecsItem {
 public:
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override {
    print_html(it, out, flag, depth);
  }
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override { print_text(it, out, depth); }
  XSpecsAttribute(const YYPiSpecsToken& name, const YYPiSpecsToken& props, const YYPiSpecsToken& infos,
                  const YYPiSpecsToken& values);
  void Dump(String& out, unsigned int depth) const override;
  void SetEffectivePropertySet(const XSpecsBase* parent) override;
  void print_html(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void print_text(XSpecsIter it, String& out, unsigned int depth) override;
  XSpecsBase* FindValue(const String& v) const;
  XSpecsValueList* m_values;
  // One flag for all attributes, so its state carries over from one attribute to the next and from
  // one printout to the next.
  static bool m_odd;
};

class XSpecsMacro : public XSpecsItem {
 public:
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override {
    print_html(it, out, flag, depth);
  }
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override { print_text(it, out, depth); }
  XSpecsMacro(const YYPiSpecsToken& name, const YYPiSpecsToken& props, const YYPiSpecsToken& infos,
              const YYPiSpecsToken& children);
  void Dump(String& out, unsigned int depth) const override;
  void print_html(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void print_text(XSpecsIter it, String& out, unsigned int depth) override;
};

class XSpecsGroup : public XSpecsItem {
 public:
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override {
    print_html(it, out, flag, depth);
  }
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override { print_text(it, out, depth); }
  XSpecsGroup(const YYPiSpecsToken& open, const YYPiSpecsToken& props, const YYPiSpecsToken& infos,
              const YYPiSpecsToken& children);
  void Dump(String& out, unsigned int depth) const override;
  void print_html(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void print_text(XSpecsIter it, String& out, unsigned int depth) override;
  // The kind lives in the property set, where the parser's group_check() puts it; without a set
  // the result is GK_NONE.
  unsigned int GroupKind() const { return m_props != nullptr ? m_props->m_group_kind : 0; }
};

// Takes no property token, unlike the other items, and overrides PrintHTML() and PrintText()
// directly instead of going through the print_html() and print_text() hooks.
class XSpecsTitle : public XSpecsItem {
 public:
  XSpecsTitle(const YYPiSpecsToken& text, const YYPiSpecsToken& infos, unsigned int level);
  void Dump(String& out, unsigned int depth) const override;
  void PrintHTML(XSpecsIter it, String& out, bool& flag, unsigned int depth) override;
  void PrintText(XSpecsIter it, String& out, unsigned int depth) override;
  bool IsActiveTitle(XSpecsIter it) const;
  String Anchor() const;
  void PrintSummaryTOC_HTML(String& out) const;
  // The state is passed by reference, so successive titles can continue from what the one before
  // left behind.
  void PrintTOC_HTML(String& out, unsigned int& state, bool active) const;
  unsigned int m_level;
  String m_title;
};

// Text helpers shared by the model and the engine.
String XSpecsUnescape(const String& text);          // \" and \' become " and '
String XSpecsAnchor(const String& text);            // blanks and punctuation to "_"
// Token text as a C string of a given token (for printf arguments).
const char* XSpecsMarker(unsigned int card);

}  // namespace ZK7NS

#endif
