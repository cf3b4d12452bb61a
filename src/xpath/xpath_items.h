// Values of an XPath evaluation: PiItem (an element, an attribute or an
// atomic value, also handed to the host), PiItemSeq (a sequence whose lazy
// entries stand for an evaluation iterator still to run) and PiItemSeqIter
// (a walk that expands lazy entries through clones, so a sequence can be
// walked again). DisposableObj is the base of every object an evaluation
// makes and later releases.
#ifndef ZK7_XPATH_XPATH_ITEMS_H
#define ZK7_XPATH_XPATH_ITEMS_H

#include "base/guard.h"
#include "model/chunk_heap.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class PiElem;
class PiAttr;
class BaseIter;
class XPathIter;
class XPathObject;

class DisposableObj : public ZK7NSRK::DerivedDLLinks<DisposableObj, 2, ChunkHeap> {
 public:
  DisposableObj() {}
  ~DisposableObj() override {}
};

class PiItem : public ZK7NSRK::DerivedDLLinks<PiItem, 2, CGuard<ChunkHeap>> {
 public:
  enum PiItem_type : unsigned int {
    PII_INTEGER = 1, PII_DOUBLE = 2, PII_BOOLEAN = 3, PII_STRING = 4, PII_ATTRIBUTE = 11, PII_ELEMENT = 12,
    PII_STRING_FORM = 1001, PII_LAZY = 1002, PII_UNTYPED = 1003, PII_ELEMENT_FORM = 1004
  };
  explicit PiItem(unsigned int type);
  ~PiItem() override;

  // Reading.
  unsigned int GetValueType() const { return m_type; }
  bool IsNode() const { return m_type == PII_ATTRIBUTE || m_type == PII_ELEMENT || m_type == PII_ELEMENT_FORM; }
  PiElem* GetElem() const { return (m_type == PII_ELEMENT || m_type == PII_ELEMENT_FORM) ? m_value.elem : nullptr; }
  PiAttr* GetAttr() const { return m_type == PII_ATTRIBUTE ? m_value.attr : nullptr; }
  Chunk* GetChunk() const;
  const char* GetName(int width) const;
  unsigned int GetLine() const;
  unsigned long GetCharCol() const;
  unsigned long GetSourceCharOffset() const;
  unsigned long GetCharSize() const;
  const char* GetText(int width) const;
  const char* GetParseInfoXml(int width) const;
  String GetValueAsString() const;
  PiItem* GetAttribute(const char* name) const;
  const char* GetAttributeValue(const char* name, int width) const;
  // The text of a text attribute or of an element, null for other items (and
  // for integer and boolean attributes, which hold no text).
  const char* GetStringValue() const;
  const char* GetStringValue(int width) const;

  // Navigation from an element item: a new element item (a produced item of
  // this item's iterator), or null. The named forms look for the first
  // element of that full name ("PIE_SELECT") along the same walk.
  PiItem* GetParentElement() const;
  PiItem* GetFirstChildElement() const;
  PiItem* GetNextElement() const;
  PiItem* GetNextSiblingElement() const;
  PiItem* GetFirstChildElement(const char* name) const;
  PiItem* GetNextElement(const char* name) const;
  PiItem* GetNextSiblingElement(const char* name) const;
  int IntegerValue() const;
  double DoubleValue() const;
  bool BoolValue() const;
  // The key of the duplicate table: the value field and the expression value.
  static char* MakeHashKey(const PiItem* item, char* buffer, unsigned int size);

  XPathObject* CreateEmptyXPathObject() const;
  XPathIter* CreateXPathIteratorFromExpr(const char* text) const;
  XPathIter* CreateXPathIteratorFromObject(XPathObject* object) const;

  // Releases an item made on a chunk heap (destructor, then the block); a
  // handle the host held is refused from then on.
  static void Release(PiItem* item, Chunk* chunk);
  // Makes the item known to the runtime checker as a host handle.
  static void RegisterHandle(PiItem* item);

  union {
    PiElem* elem;
    PiAttr* attr;
    int integer;
    double dbl;
    bool boolean;
    BaseIter* iter;
  } m_value;
  String m_string;
  unsigned int m_type;
  long m_expr_value;
  XPathIter* m_iter;

 private:
  PiItem* element_item(PiElem* elem) const;
};

// The entry list of a sequence of more than one entry; it goes with the
// evaluation objects of its iterator.
class PiItemList : public DisposableObj {
 public:
  ~PiItemList() override {}
  ZK7NSRK::DLLHeader<PiItem, 1> m_items;
};

class PiItemSeq {
 public:
  explicit PiItemSeq(Chunk* chunk);
  PiItemSeq(Chunk* chunk, int value, XPathIter* owner);
  PiItemSeq(Chunk* chunk, double value, XPathIter* owner);
  PiItemSeq(Chunk* chunk, bool value, bool unused, XPathIter* owner);
  PiItemSeq(Chunk* chunk, const char* text, XPathIter* owner);
  PiItemSeq(Chunk* chunk, const char* text, PiItem::PiItem_type type, XPathIter* owner);
  PiItemSeq(Chunk* chunk, BaseIter* lazy);
  // A sequence of one existing item (already owned by an iterator).
  PiItemSeq(Chunk* chunk, PiItem* item);
  ~PiItemSeq() {}

  // Moves the entries of `other` to the end; a list of entries is made on
  // the chunk heap and owned by `owner`.
  void AddTail(const PiItemSeq& other, XPathIter* owner);
  bool IsEmpty() const;
  bool IsNumericAtomicSingleton() const;
  bool IsIntegerAtomicSingleton() const;
  bool EvaluatesToSingleIntegerOrEmpty() const;

  Chunk* m_chunk;
  ZK7NSRK::DLLHeader<PiItem, 1>* m_list;
  PiItem* m_single;
  PiItem* m_position;

 private:
  void add_entry(PiItem* item, XPathIter* owner);
  // Up to two items of a walk; returns how many there were (0, 1 or 2).
  int first_two(PiItem** first) const;
};

class PiItemSeqIter : public DisposableObj {
 public:
  PiItemSeqIter(const Chunk* chunk, const PiItemSeq& seq);
  PiItemSeqIter(const Chunk* chunk, const PiItemSeqIter& other);
  PiItemSeqIter(const PiItemSeqIter& other);
  ~PiItemSeqIter() override {}

  PiItem* GetFirst();
  PiItem* GetNext();
  PiItem* GetFirstSorted() { return GetFirst(); }
  PiItem* GetNextSorted() { return GetNext(); }

  Chunk* m_chunk;
  PiItemSeq m_seq;
  BaseIter* m_sub;

 private:
  PiItem* expand(PiItem* entry);
};

// The item made on the chunk heap and appended to the iterator's produced items.
PiItem* NewProducedItem(Chunk* chunk, XPathIter* owner, unsigned int type);

}  // namespace ZK7NS

#endif
