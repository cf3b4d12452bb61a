// Items, sequences and sequence walks of XPath evaluation.
#include "xpath/xpath_items.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "base/text_width.h"
#include "model/chunk.h"
#include "model/model_services.h"
#include "model/node.h"
#include "parseinfo/pi_names.h"
#include "parseinfo/pit.h"
#include "rusk/rk_heap.h"
#include "xpath/xpath_eval.h"
#include "xpath/xpath_object.h"

namespace ZK7NS {

// Makes, reads and walks the values an XPath evaluation passes around. Items come from
// NewProducedItem, which builds them on the chunk heap and records them with an iterator;
// sequences only point at them. A sequence is empty, one entry in m_single, or a list, and a
// PII_LAZY entry carries an evaluation iterator in place of a value. PiItemSeqIter runs a clone of
// that iterator, so even a test for emptiness evaluates part of the expression. The text readers
// of PiItem fill buffers kept on the iterator or the chunk, and a later call refills them.
PiItem::PiItem(unsigned int type) : DerivedDLLinks(119), m_type(type), m_expr_value(0), m_iter(nullptr) {
  // MakeHashKey reads this pointer member whatever the item's type, so it has to start out as
  // null; an integer or boolean stored later overwrites only its own bytes.
  m_value.iter = nullptr;
}

PiItem::~PiItem() { m_string = ""; }

// The steps are spelt out because a delete expression cannot pass the chunk whose heap holds the
// block. The destructor has to run before the block goes back, as m_string still lives in it.
void PiItem::Release(PiItem* item, Chunk* chunk) {
  if (item == nullptr) return;
  runtimechecker_ReleaseChunkHeapObject(item);
  item->~PiItem();
  ChunkHeap::operator delete(item, chunk);
}

void PiItem::RegisterHandle(PiItem* item) {
  if (item != nullptr && runtimechecker_Active()) runtimechecker_Add(item, HT_PIN);
}

// The value is still null on return, so the caller fills in the union member or string that
// matches the type. With a null owner nothing records the item.
PiItem* NewProducedItem(Chunk* chunk, XPathIter* owner, unsigned int type) {
  PiItem* item = new (chunk) PiItem(type);
  if (owner != nullptr) owner->AddProduced(item);
  return item;
}

// Atomic items belong to no chunk and give null, which is why no new XPath iterator can be created
// from them.
Chunk* PiItem::GetChunk() const {
  if (GetElem() != nullptr) return GetElem()->GetChunk();
  if (GetAttr() != nullptr) return GetAttr()->GetChunk();
  return nullptr;
}

const char* PiItem::GetName(int width) const {
  if (GetElem() != nullptr) return GetElem()->GetName(width);
  if (GetAttr() != nullptr) return GetAttr()->GetName(width);
  return nullptr;
}

unsigned int PiItem::GetLine() const {
  return GetElem() ? GetElem()->GetLine() : GetAttr() ? GetAttr()->GetLine() : 0;
}
unsigned long PiItem::GetCharCol() const {
  return GetElem() ? GetElem()->GetCharCol() : GetAttr() ? GetAttr()->GetCharCol() : 0;
}
unsigned long PiItem::GetSourceCharOffset() const {
  return GetElem() ? GetElem()->GetSourceCharOffset() : GetAttr() ? GetAttr()->GetSourceCharOffset() : 0;
}
unsigned long PiItem::GetCharSize() const {
  return GetElem() ? GetElem()->GetCharSize() : GetAttr() ? GetAttr()->GetCharSize() : 0;
}

namespace {
// Widths other than 16 and 32 get the UTF-8 buffer itself and leave `wide` untouched. The result
// points into one of the two strings, so both must outlive its use; callers pass members, not
// locals.
const char* in_width(const String& utf8, String& wide, int width) {
  if (width != 16 && width != 32) return utf8.data();
  bool error = false;
  wide = utf8.UTF8AsUTF(width, &error);
  return wide.data();
}
}  // namespace

// The text is kept in the iterator, so the pointer lasts only until GetText is called on an item
// of the same iterator. Items that are no element, and elements without a node, give an empty
// text.
const char* PiItem::GetText(int width) const {
  if (m_iter == nullptr) return empty_string;
  PiElem* e = GetElem();
  if (e != nullptr && e->GetNode() != nullptr)
    m_iter->m_text = e->GetNode()->GetNodeText();
  else
    m_iter->m_text = "";
  return in_width(m_iter->m_text, m_iter->m_wtext, width);
}

const char* PiItem::GetParseInfoXml(int width) const {
  if (m_iter == nullptr) return empty_string;
  PiElem* e = GetElem();
  if (e == nullptr) {
    m_iter->m_xml = "";
    return m_iter->m_xml.data();
  }
  m_iter->m_xml = e->GetParseInfoXml();
  return in_width(m_iter->m_xml, m_iter->m_wxml, width);
}

// m_type decides which union member may be read. Null elements and attributes give an empty
// string, while lazy and untyped entries give "?".
String PiItem::GetValueAsString() const {
  switch (m_type) {
    case PII_INTEGER: return String(m_value.integer);
    case PII_DOUBLE: return String(m_value.dbl);
    case PII_BOOLEAN: return String(m_value.boolean ? "true" : "false");
    case PII_STRING:
    case PII_STRING_FORM: return m_string;
    case PII_ATTRIBUTE: return m_value.attr != nullptr ? m_value.attr->GetValueAsString() : String();
    case PII_ELEMENT:
    case PII_ELEMENT_FORM: return m_value.elem != nullptr ? m_value.elem->GetValueAsString() : String();
    default: return String("?");
  }
}

// There is no conversion from double: an item holding 3.0 gives 0 here, whereas DoubleValue turns
// an integer 7 into 7.0. Since 0 also stands for "no integer", check the type first where the
// difference matters.
int PiItem::IntegerValue() const {
  if (m_type == PII_INTEGER) return m_value.integer;
  if (m_type == PII_ATTRIBUTE && m_value.attr != nullptr) return m_value.attr->GetIntegerValue();
  return 0;
}

double PiItem::DoubleValue() const {
  if (m_type == PII_INTEGER) return m_value.integer;
  if (m_type == PII_DOUBLE) return m_value.dbl;
  return 0;
}

bool PiItem::BoolValue() const {
  if (m_type == PII_BOOLEAN) return m_value.boolean;
  // Only 1 counts as true; whatever else GetBoolValue returns reads as false.
  if (m_type == PII_ATTRIBUTE && m_value.attr != nullptr) return m_value.attr->GetBoolValue() == 1;
  return false;
}

// Works for PII_ELEMENT only, although GetElem also accepts PII_ELEMENT_FORM. Each successful call
// makes a new item, even for an attribute asked for before.
PiItem* PiItem::GetAttribute(const char* name) const {
  PiElem* e = m_type == PII_ELEMENT ? m_value.elem : nullptr;
  if (e == nullptr || name == nullptr) return nullptr;
  unsigned int id = PiaIdOfName(name);
  if (id == static_cast<unsigned int>(-1)) return nullptr;
  PiAttr* a = e->GetAttributeByID(id);
  if (a == nullptr) return nullptr;
  PiItem* item = NewProducedItem(e->GetChunk(), m_iter, PII_ATTRIBUTE);
  item->m_value.attr = a;
  return item;
}

// The buffer belongs to the chunk, so a call on another item of the same chunk overwrites the text
// too. A missing attribute and an empty value look alike here; GetAttribute tells them apart by
// returning null.
const char* PiItem::GetAttributeValue(const char* name, int width) const {
  PiItem* a = GetAttribute(name);
  if (a == nullptr) return empty_string;
  Chunk* chunk = a->GetAttr()->GetChunk();
  chunk->Texts().m_xpath_value = a->GetAttr()->GetValueAsString();
  return in_width(chunk->Texts().m_xpath_value, chunk->Texts().m_wxpath_value, width);
}

const char* PiItem::GetStringValue() const {
  if (PiElem* e = GetElem()) return e->GetText();
  PiAttr* a = GetAttr();
  // The text member of the attribute's value is read only after its type has been checked.
  if (a != nullptr && a->GetValueType() == PiAttr::VT_TEXT) return a->m_value.text;
  return nullptr;
}

const char* PiItem::GetStringValue(int width) const {
  if (PiElem* e = GetElem()) return e->GetTextValue(width);
  if (PiAttr* a = GetAttr()) return a->GetTextValue(width);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Navigation

// The new item belongs to this item's iterator and runs under it, so that
// navigation can go on from it; an item of no iterator has no owner for one.
PiItem* PiItem::element_item(PiElem* elem) const {
  // Accepting null lets the navigation methods pass on the end of a walk unchecked.
  if (elem == nullptr || m_iter == nullptr) return nullptr;
  PiItem* item = NewProducedItem(elem->GetChunk(), m_iter, PII_ELEMENT);
  item->m_value.elem = elem;
  item->m_iter = m_iter;
  return item;
}

namespace {

// The element id of a full name; 0 (never an element's id) when unknown.
unsigned int element_id(const char* name) {
  if (name == nullptr) return 0;
  unsigned int id = PieIdOfName(name);
  return id == static_cast<unsigned int>(-1) ? 0 : id;
}

}  // namespace

PiItem* PiItem::GetParentElement() const {
  PiElem* e = GetElem();
  return e != nullptr ? element_item(e->GetParentElement()) : nullptr;
}

PiItem* PiItem::GetFirstChildElement() const {
  PiElem* e = GetElem();
  return e != nullptr ? element_item(e->GetFirstChildElement()) : nullptr;
}

PiItem* PiItem::GetNextElement() const {
  PiElem* e = GetElem();
  return e != nullptr ? element_item(e->GetNextElement()) : nullptr;
}

PiItem* PiItem::GetNextSiblingElement() const {
  PiElem* e = GetElem();
  return e != nullptr ? element_item(e->GetNextSiblingElement()) : nullptr;
}

namespace {

// The first element from `from` on, along `step`, whose id is `id`.
PiElem* first_with_id(PiElem* from, unsigned int id, PiElem* (PiElem::*step)() const) {
  while (from != nullptr && from->GetID() != id) from = (from->*step)();
  return from;
}

}  // namespace

PiItem* PiItem::GetFirstChildElement(const char* name) const {
  PiElem* e = GetElem();
  unsigned int id = element_id(name);
  // An unknown name ends here; the walk would otherwise visit every child only to find nothing.
  if (e == nullptr || id == 0) return nullptr;
  // Starts at the first child and steps along siblings, so deeper descendants are not considered.
  return element_item(first_with_id(e->GetFirstChildElement(), id, &PiElem::GetNextSiblingElement));
}

PiItem* PiItem::GetNextElement(const char* name) const {
  PiElem* e = GetElem();
  unsigned int id = element_id(name);
  if (e == nullptr || id == 0) return nullptr;
  // The search starts behind this element, so it cannot find itself, and repeating the call on the
  // result moves on to the next match.
  return element_item(first_with_id(e->GetNextElement(), id, &PiElem::GetNextElement));
}

PiItem* PiItem::GetNextSiblingElement(const char* name) const {
  PiElem* e = GetElem();
  unsigned int id = element_id(name);
  if (e == nullptr || id == 0) return nullptr;
  return element_item(first_with_id(e->GetNextSiblingElement(), id, &PiElem::GetNextSiblingElement));
}

// Two items for the same element with equal expression values get the same key; a different
// expression value changes the part after the dash. The key is built from an address, so it means
// something only within the running process. Text longer than `size` is cut off.
char* PiItem::MakeHashKey(const PiItem* item, char* buffer, unsigned int size) {
  std::snprintf(buffer, size, "%p-%ld", static_cast<void*>(item->m_value.iter), item->m_expr_value);
  return buffer;
}

XPathObject* PiItem::CreateEmptyXPathObject() const {
  if (m_iter != nullptr && m_iter->GetObject() != nullptr) return new XPathObject(m_iter->GetObject());
  return new XPathObject();
}

XPathIter* PiItem::CreateXPathIteratorFromExpr(const char* text) const {
  Chunk* chunk = GetChunk();
  // The namespace has to be named, since the member function of the same name hides the free one.
  return chunk != nullptr ? ZK7NS::CreateXPathIteratorFromExpr(chunk, text) : nullptr;
}

XPathIter* PiItem::CreateXPathIteratorFromObject(XPathObject* object) const {
  Chunk* chunk = GetChunk();
  return chunk != nullptr ? ZK7NS::CreateXPathIteratorFromObject(chunk, object) : nullptr;
}

// ---------------------------------------------------------------------------
// Sequences

PiItemSeq::PiItemSeq(Chunk* chunk) : m_chunk(chunk), m_list(nullptr), m_single(nullptr), m_position(nullptr) {}

PiItemSeq::PiItemSeq(Chunk* chunk, int value, XPathIter* owner) : PiItemSeq(chunk) {
  m_single = NewProducedItem(chunk, owner, PiItem::PII_INTEGER);
  m_single->m_value.integer = value;
}

PiItemSeq::PiItemSeq(Chunk* chunk, double value, XPathIter* owner) : PiItemSeq(chunk) {
  m_single = NewProducedItem(chunk, owner, PiItem::PII_DOUBLE);
  m_single->m_value.dbl = value;
}

// The unnamed bool is not read; it only sets this signature apart.
PiItemSeq::PiItemSeq(Chunk* chunk, bool value, bool, XPathIter* owner) : PiItemSeq(chunk) {
  m_single = NewProducedItem(chunk, owner, PiItem::PII_BOOLEAN);
  m_single->m_value.boolean = value;
}

PiItemSeq::PiItemSeq(Chunk* chunk, const char* text, XPathIter* owner) : PiItemSeq(chunk) {
  m_single = NewProducedItem(chunk, owner, PiItem::PII_STRING);
  m_single->m_string = text != nullptr ? text : "";
}

PiItemSeq::PiItemSeq(Chunk* chunk, const char* text, PiItem::PiItem_type type, XPathIter* owner)
    : PiItemSeq(chunk) {
  const char* t = text != nullptr ? text : "";
  // An integer literal beyond the int range is read as a double, as the
  // arithmetic does with results that do not fit.
  if (type == PiItem::PII_INTEGER) {
    // strtol sets errno on overflow but does not clear it on success, so an old error would turn a
    // good literal into a double.
    errno = 0;
    long value = std::strtol(t, nullptr, 10);
    // The range test matters where long is wider than int: "2147483647" stays an integer,
    // "2147483648" becomes the double 2147483648.0.
    if (errno == 0 && value >= INT_MIN && value <= INT_MAX) {
      m_single = NewProducedItem(chunk, owner, PiItem::PII_INTEGER);
      m_single->m_value.integer = static_cast<int>(value);
    } else {
      m_single = NewProducedItem(chunk, owner, PiItem::PII_DOUBLE);
      m_single->m_value.dbl = std::strtod(t, nullptr);
    }
  } else if (type == PiItem::PII_DOUBLE) {
    m_single = NewProducedItem(chunk, owner, PiItem::PII_DOUBLE);
    m_single->m_value.dbl = std::strtod(t, nullptr);
  } else {
    // For other types the text is dropped and the item carries its type alone.
    m_single = NewProducedItem(chunk, owner, PiItem::PII_UNTYPED);
  }
}

// Nothing is evaluated here. The sequence keeps just the pointer, so `lazy` must be non-null and
// stay alive as long as the entry can be walked.
PiItemSeq::PiItemSeq(Chunk* chunk, BaseIter* lazy) : PiItemSeq(chunk) {
  m_single = NewProducedItem(chunk, lazy->m_xpi, PiItem::PII_LAZY);
  m_single->m_value.iter = lazy;
}

PiItemSeq::PiItemSeq(Chunk* chunk, PiItem* item) : PiItemSeq(chunk) { m_single = item; }

// The first entry sits in m_single and costs no list; the second one creates the list and moves
// the first into it. `owner` must therefore be non-null from the second entry on. Copies of a
// sequence share its list, so entries added later show up in a copy taken after the list was made,
// but not in one taken before.
void PiItemSeq::add_entry(PiItem* item, XPathIter* owner) {
  if (m_list == nullptr && m_single == nullptr) {
    m_single = item;
    return;
  }
  if (m_list == nullptr) {
    PiItemList* list = new (m_chunk) PiItemList();
    owner->AddDisposable(list);
    m_list = &list->m_items;
    m_list->AddTail(m_single);
    // m_single and m_list must not both be set: AddTail looks at m_single first and would pass on
    // that one entry instead of the whole list.
    m_single = nullptr;
  }
  m_list->AddTail(item);
}

// A list in `other` is emptied despite the const, because items are linked through themselves and
// can be in one such list at a time. `other` must not share this sequence's list, or the loop
// would keep meeting the entries it has just appended.
void PiItemSeq::AddTail(const PiItemSeq& other, XPathIter* owner) {
  if (other.m_single != nullptr) {
    add_entry(other.m_single, owner);
    return;
  }
  if (other.m_list == nullptr) return;
  PiItem* p = other.m_list->GetFirst();
  while (p != nullptr) {
    // Read before Remove, which takes the item out of the chain.
    PiItem* n = p->GetNext(1);
    other.m_list->Remove(p);
    add_entry(p, owner);
    p = n;
  }
}

// Stops at the second item, so a long lazy sequence is not run to its end, and walks with its own
// iterator, leaving m_position alone. Check the count before using *first: RangeIter hands out one
// item for all its values, so for "3 to 5" the pointer already shows 4 when 2 is returned.
int PiItemSeq::first_two(PiItem** first) const {
  PiItemSeqIter it(m_chunk, *this);
  PiItem* a = it.GetFirst();
  if (first != nullptr) *first = a;
  if (a == nullptr) return 0;
  return it.GetNext() != nullptr ? 2 : 1;
}

bool PiItemSeq::IsEmpty() const { return first_two(nullptr) == 0; }

bool PiItemSeq::IsNumericAtomicSingleton() const {
  PiItem* a = nullptr;
  // The count is tested first, as `a` is null for an empty sequence.
  return first_two(&a) == 1 && (a->m_type == PiItem::PII_INTEGER || a->m_type == PiItem::PII_DOUBLE);
}

bool PiItemSeq::IsIntegerAtomicSingleton() const {
  PiItem* a = nullptr;
  return first_two(&a) == 1 && a->m_type == PiItem::PII_INTEGER;
}

bool PiItemSeq::EvaluatesToSingleIntegerOrEmpty() const {
  PiItem* a = nullptr;
  int n = first_two(&a);
  if (n == 0) return true;
  if (n > 1) return false;
  if (a->m_type == PiItem::PII_INTEGER) return true;
  // An integer attribute counts as an integer, unlike in IsIntegerAtomicSingleton.
  return a->m_type == PiItem::PII_ATTRIBUTE && a->m_value.attr != nullptr &&
         a->m_value.attr->GetValueType() == PiAttr::VT_INTEGER;
}

// ---------------------------------------------------------------------------
// Sequence walks

PiItemSeqIter::PiItemSeqIter(const Chunk* chunk, const PiItemSeq& seq)
    : m_chunk(const_cast<Chunk*>(chunk)), m_seq(seq), m_sub(nullptr) {
  // The copied sequence may bring a position along. Clearing it means a walk has to begin with
  // GetFirst; GetNext alone returns null.
  m_seq.m_position = nullptr;
}

PiItemSeqIter::PiItemSeqIter(const Chunk* chunk, const PiItemSeqIter& other)
    : m_chunk(const_cast<Chunk*>(chunk)), m_seq(other.m_seq), m_sub(nullptr) {
  // The copy keeps the position in the list and gets its own clone of the running iterator, so
  // both walks go on from the same point without advancing each other.
  if (other.m_sub != nullptr) m_sub = other.m_sub->GetClone();
}

PiItemSeqIter::PiItemSeqIter(const PiItemSeqIter& other) : PiItemSeqIter(other.m_chunk, other) {}

// Runs a clone, so the entry's own iterator stays unused and the next walk starts afresh. Null
// means that a lazy entry yielded nothing, not that the walk is over; m_sub is then cleared so
// that GetNext moves to the next entry.
PiItem* PiItemSeqIter::expand(PiItem* entry) {
  if (entry->m_type != PiItem::PII_LAZY) return entry;
  m_sub = entry->m_value.iter->GetClone();
  PiItem* r = m_sub->GetNext();
  if (r == nullptr) m_sub = nullptr;
  return r;
}

// May be called again at any time to restart the walk, with new clones for the lazy entries.
PiItem* PiItemSeqIter::GetFirst() {
  m_sub = nullptr;
  if (m_seq.m_list != nullptr) {
    m_seq.m_position = m_seq.m_list->GetFirst();
    if (m_seq.m_position == nullptr) return nullptr;
    PiItem* r = expand(m_seq.m_position);
    // An empty lazy entry at the head must not end the walk: for an empty one followed by 5,
    // GetNext goes on and returns 5.
    return r != nullptr ? r : GetNext();
  }
  m_seq.m_position = nullptr;
  if (m_seq.m_single == nullptr) return nullptr;
  return expand(m_seq.m_single);
}

// Finishes the running lazy entry before it moves along the list. A list of a lazy "1 to 2" and
// the item 7 yields 1, 2, 7 and then null.
PiItem* PiItemSeqIter::GetNext() {
  if (m_sub != nullptr) {
    PiItem* r = m_sub->GetNext();
    if (r != nullptr) return r;
    m_sub = nullptr;
  }
  // A single entry has nothing after it once its iterator is used up.
  if (m_seq.m_list == nullptr) return nullptr;
  // Loops because several lazy entries in a row may be empty. At the end m_position stays null, so
  // further calls keep returning null.
  while (m_seq.m_position != nullptr) {
    m_seq.m_position = m_seq.m_position->GetNext(1);
    if (m_seq.m_position == nullptr) return nullptr;
    PiItem* r = expand(m_seq.m_position);
    if (r != nullptr) return r;
  }
  return nullptr;
}

}  // namespace ZK7NS
