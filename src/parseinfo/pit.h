// The parse-info tree of a chunk: Pit (one tree with the cursor that builds
// it), PiElem (one element) and PiAttr (one attribute). Elements and
// attributes live on the chunk's heap; the host, XPath, the catalogue and
// the pieces navigate and read them through the accessors below.
#ifndef ZK7_PARSEINFO_PIT_H
#define ZK7_PARSEINFO_PIT_H

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "base/guard.h"
#include "model/chunk_heap.h"
#include "parseinfo/pi_flags.h"
#include "parseinfo/pi_names.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_list.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {
class CXmlDoc;
class RkHeap;
}

namespace ZK7NS {

// Two decimal digits at a time, for the writers of numbers.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

using ZK7NSRK::String;

class Chunk;
class Node;
class Token;
class PiElem;
class PiAttr;

// A record of the catalogue's validation: the element it belongs to, the
// catalogue item the element matched and the next record of the element's
// chain. The catalogue may derive its own records from it.
class PiSpec {
 public:
  PiSpec() : m_elem(nullptr), m_item(nullptr), m_next(nullptr) {}
  explicit PiSpec(const void* item) : m_elem(nullptr), m_item(item), m_next(nullptr) {}
  virtual ~PiSpec() {}
  PiElem* m_elem;
  const void* m_item;
  PiSpec* m_next;
};

// One attribute as the tree keeps it: id, type and value, with the member
// names of PiAttr. An element keeps its attributes in an array of these
// until something asks for an attribute object (a handle, XPath, the
// catalogue); the objects are then made once for all its attributes.
// The value of an attribute: integer, boolean or text, by its type.
union PiAttrValue {
  int integer;
  bool boolean;
  const char* text;
};

struct PiAttrSlot {
  unsigned int m_id;
  unsigned int m_type;
  PiAttrValue m_value;
};

// A token element's value, location and category as its token gave them,
// kept in place of slots until a reader asks for its attributes (the slots
// are then made once). The value is read where it lies in the text of the
// chunk list, which outlives the tree: its first `size` bytes (the size
// attribute's value, location[2]), up to a NUL byte among them, not
// NUL-terminated. 32 bytes: the slot count and the value's length are not
// kept, they follow from the category and the size.
struct PiTokenValue {
  const char* text;
  const char* cat;  // a text that lives as long as the process, or null
  int location[4];  // line, col, size, offset
  unsigned long length() const { return static_cast<unsigned int>(location[2]); }
  // The slots it stands for: 5, or 6 with a category.
  unsigned int count() const { return cat != nullptr ? 6 : 5; }
};

// The leaf children of an element of a tree made to be written once, kept
// as one list in the element instead of elements of their own (see
// Pit::AddLeafList): `count` leaves, each an element of `id` with the text
// attribute `attr`, or of `empty_id` with nothing in it where its text is
// null. The texts are copies in the tree's storage.
struct PiLeafList {
  unsigned int count;
  unsigned int id;
  unsigned int attr;
  unsigned int empty_id;
  const char* texts[1];  // `count` of them
};

// A run of usual token elements of a tree made to be written once, kept as
// one element until the writer writes them or a reader's way makes them
// elements of their own (see Pit::AddTokenRun): the tokens from `first` to
// `last` (both written), and the line starts of their list.
struct PiTokenRun {
  const Token* first;
  const Token* last;
  const char* line_starts;
  unsigned long line_count;
};

// A kept token's values as a placed token without a side record gives them
// (CharCol, CharSize and CharOffset), its offset from the line starts of
// its list. (A template: the token's type is complete where it is used.)
template <class T>
__attribute__((always_inline)) inline void FillKeptTokenValue(PiTokenValue& v, const T* t, const char* cat,
                                                             const char* line_starts, unsigned long line_count) {
  const unsigned int line = t->m_line;
  unsigned int start = 0;
  if (line - 1 < line_count) std::memcpy(&start, line_starts + 4ul * (line - 1), 4);
  v.text = t->m_text;
  v.location[0] = static_cast<int>(line);
  v.location[1] = static_cast<int>(t->m_bytecol);
  v.location[2] = static_cast<int>(t->m_textlen);
  v.location[3] = static_cast<int>(start + t->m_bytecol - 1);
  v.cat = cat;
}

// What few elements have: messages, context, validation records and, once
// made, the attribute objects. Made on first need.
struct PiElemExtra {
  PiElemExtra() : m_messages(nullptr), m_defs(nullptr), m_has_objects(false) {}
  ZK7NSRK::DLList<String>* m_messages;
  String m_context;
  PiSpec* m_defs;
  ZK7NSRK::DLLHeader<PiAttr, 0> m_attrs;
  bool m_has_objects;
};

class PiAttr : public ZK7NSRK::DerivedDLLinks<PiAttr, 1, CGuard<ChunkHeap>> {
 public:
  enum ValueType : unsigned int { VT_INTEGER = 1, VT_BOOLEAN = 3, VT_TEXT = 4 };

  PiAttr(unsigned int id, Chunk* chunk);
  virtual ~PiAttr();
  void Delete();

  PiAttr* GetNextAttribute() const { return GetNext(0); }
  PiElem* GetParentElement() const { return m_elem; }
  unsigned int GetID() const { return m_id; }
  unsigned int GetValueType() const { return m_type; }
  Chunk* GetChunk() const { return m_chunk; }
  // The id's name without "PIA_"; widths 16 and 32 in the chunk's buffer.
  const char* GetName(int width) const;
  // The text of a text attribute (widths 16 and 32 converted into the
  // chunk's buffer); an empty text for integer and boolean attributes.
  const char* GetTextValue(int width) const;
  // The value when the type matches; -1 otherwise.
  int GetIntegerValue() const { return m_type == VT_INTEGER ? m_value.integer : -1; }
  int GetBoolValue() const { return m_type == VT_BOOLEAN ? (m_value.boolean ? 1 : 0) : -1; }
  // Integers in signed decimal, booleans "true" or "false", texts as stored.
  String GetValueAsString() const;
  unsigned int GetLine() const;
  unsigned long GetCharCol() const;
  unsigned long GetCharSize() const;
  unsigned long GetSourceCharOffset() const;

  void SetIntegerValue(int value);
  void SetBoolValue(bool value);
  // Copies the text onto the chunk heap; returns the copy.
  const char* SetTextValue(const char* text);

  Chunk* m_chunk;
  PiElem* m_elem;
  unsigned int m_id;
  unsigned int m_type;
  PiAttrValue m_value;
};

class PiElem : public ZK7NSRK::DerivedDLLinks<PiElem, 1, CGuard<ChunkHeap>> {
 public:
  PiElem(unsigned int id, Chunk* chunk, const Node* node);
  // The same, telling whether the runtime checker watches (the tree asks
  // once for all its elements). Inline: the walk makes most elements.
  PiElem(unsigned int id, Chunk* chunk, const Node* node, bool checked)
      : DerivedDLLinks(HT_PIE),
        m_chunk(chunk),
        m_parent(nullptr),
        m_node(node),
        m_id(id),
        m_slot_count(0),
        m_slots(nullptr),
        m_text(nullptr),
        m_extra(nullptr) {
    if (checked) watch();
  }
  virtual ~PiElem();
  void Delete();

  // ---- building
  void AddAttr(PiAttr* attr);
  // Appends a child (it does not leave an earlier parent's list).
  void AddChildElem(PiElem* child) {
    m_children.AddTail(child);
    child->m_parent = this;
  }
  // Takes a child out of this element's list, its sibling links included.
  void RemoveChildElem(PiElem* child);
  int AddAttribute(unsigned int id, const char* text);
  int AddAttributeStr(unsigned int id, const char* text) { return AddAttribute(id, text); }
  int AddAttribute(unsigned int id, int value);
  int AddAttribute(unsigned int id, bool value);

  // ---- messages, context, validation records
  // Messages go to the element's list (at most 8000 bytes, cut at a
  // character boundary and followed by "..."); formats are the caller's own
  // texts, never input.
  void Msg(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Dbg(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Ctx(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void ClearCtx();
  void ClearMessages();
  void AddDef(PiSpec* spec);
  void ClearDefs();
  ZK7NSRK::DLList<String>* GetMessages() const { return m_extra != nullptr ? m_extra->m_messages : nullptr; }
  const String& GetContext() const;
  PiSpec* GetDefs() const { return m_extra != nullptr ? m_extra->m_defs : nullptr; }
  // Frees the messages, context and records (the element's memory stays
  // with the chunk heap).
  void ReleaseResources();

  // ---- navigation
  PiElem* GetFirstChildElement() const { return m_children.GetFirst(); }
  PiElem* GetLastChildElement() const { return m_children.GetLast(); }
  PiElem* GetNextSiblingElement() const { return GetNext(0); }
  PiElem* GetPrevSiblingElement() const { return GetPrev(0); }
  PiElem* GetParentElement() const { return m_parent; }
  PiElem* GetNextElement() const;
  PiElem* GetPrevElement() const;
  PiElem* GetNextElementUnderParent(const PiElem* top) const;
  unsigned int GetChildElementCount() const { return m_children.GetCount(); }
  unsigned int GetChildAttributeCount() const;

  // ---- reading
  const Node* GetNode() const { return m_node; }
  unsigned int GetID() const { return m_id; }
  Chunk* GetChunk() const { return m_chunk; }
  const char* GetName(int width) const;
  // The element's text ("" when it has none), widths 16 and 32 converted
  // into the chunk's buffer.
  const char* GetTextValue(int width) const;
  String GetValueAsString() const;
  // The attribute objects (made for all attributes on first request).
  PiAttr* GetFirstAttribute() const;
  PiAttr* GetAttributeByID(unsigned int id) const;
  String GetAttributeTextValueByID(unsigned int id) const;
  int GetAttributeIntegerValueByID(unsigned int id) const;
  int GetAttributeBoolValueByID(unsigned int id) const;
  unsigned int GetLine() const;
  unsigned long GetCharCol() const;
  unsigned long GetSourceCharOffset() const;
  unsigned long GetCharSize() const;
  // "PARSEINFO/CHUNK/SELECT" for a SELECT element under CHUNK under PARSEINFO.
  String GetFullName() const;

  // ---- XML
  String GetParseInfoXml();
  // Writes this element and its subtree (messages are consumed).
  void GenerateXML(ZK7NSRK::CXmlDoc& doc);

  void SetText(const char* text);
  const char* GetText() const { return m_text; }

  // ---- attribute storage
  // True once the attribute objects exist; from then on they hold the
  // attributes and the slots are gone.
  bool HasAttributeObjects() const { return m_extra != nullptr && m_extra->m_has_objects; }
  // The attributes not yet made objects, in order.
  const PiAttrSlot* GetSlots() const {
    ReadySlots();
    return m_slots;
  }
  unsigned int GetSlotCount() const {
    ReadySlots();
    return m_slot_count;
  }
  // A token element that keeps its token's values instead of slots has
  // this slot count and its PiTokenValue where the slots go.
  static constexpr unsigned int kKeptSlots = 0x80000000u;
  // The values such an element keeps (null for any other).
  PiTokenValue* KeptToken() const {
    return m_slot_count == kKeptSlots ? reinterpret_cast<PiTokenValue*>(m_slots) : nullptr;
  }
  // An element whose leaf children are kept as one list (Pit::AddLeafList)
  // has this slot count and its PiLeafList where the slots go; only the XML
  // writer meets it.
  static constexpr unsigned int kLeafListSlots = 0x80000001u;
  // A run of token elements kept as one (Pit::AddTokenRun) has this slot
  // count and its PiTokenRun where the slots go; only the XML writer meets
  // it.
  static constexpr unsigned int kTokenRunSlots = 0x80000002u;
  // Makes the slots of a token element that keeps its token's values.
  void ReadySlots() const {
    if (m_slot_count == kKeptSlots) const_cast<PiElem*>(this)->make_token_slots();
  }

  static unsigned long m_dbg_count;

  Chunk* m_chunk;
  PiElem* m_parent;
  const Node* m_node;
  unsigned int m_id;
  unsigned int m_slot_count;
  PiAttrSlot* m_slots;
  ZK7NSRK::DLLHeader<PiElem, 0> m_children;
  char* m_text;
  PiElemExtra* m_extra;

 private:
  friend class Pit;
  // Enters the element in the runtime checker, its attributes held as
  // objects from the start.
  void watch();
  void add_message(const String& text);
  // The side record, made (and the element tracked by its chunk) on first need.
  PiElemExtra* extra();
  // Makes the attribute objects of every slot, once.
  void make_attribute_objects();
  // The slots of the kept values, made once.
  void make_token_slots();
  const PiAttrSlot* find_slot(unsigned int id) const;
  PiAttr* find_object(unsigned int id) const;

 public:
  static void FreeString(String& s);
};

// The debug history of a tree: texts it does not own, in the order added,
// read with GetFirst and GetNext. Holds nothing until the first entry.
class PitDebugHistory {
 public:
  void AddTail(String* entry) { m_entries.push_back(entry); }
  String* GetFirst() {
    m_at = 0;
    return GetNext();
  }
  String* GetNext() { return m_at < m_entries.size() ? m_entries[m_at++] : nullptr; }
  void ClearNoDestroy() {
    m_entries.clear();
    m_at = 0;
  }

 private:
  std::vector<String*> m_entries;
  size_t m_at = 0;
};

// Short texts read as two overlapping words (the tree's copies of token
// texts of 4 to 16 bytes).
namespace pit_words {

// True when one of the word's bytes is NUL.
template <class W>
inline bool has_zero_byte(W v) {
  const W ones = static_cast<W>(~W{0}) / 0xff;
  return ((v - ones) & ~v & (ones << 7)) != 0;
}

// Copies 4 to 16 bytes (sizeof(W) to 2 * sizeof(W)) that hold no NUL byte
// to `to` as two overlapping words, without a terminator; false (nothing
// written) when one of them is NUL.
template <class W>
inline bool copy_pair(char* to, const char* text, unsigned long length) {
  W head, tail;
  std::memcpy(&head, text, sizeof(W));
  std::memcpy(&tail, text + length - sizeof(W), sizeof(W));
  if (has_zero_byte(head) || has_zero_byte(tail)) return false;
  std::memcpy(to, &head, sizeof(W));
  std::memcpy(to + length - sizeof(W), &tail, sizeof(W));
  return true;
}

}  // namespace pit_words

// Whether the XML writer writes an element of `parent` with leaf children of
// `id` and `empty_id` from a PiLeafList (their names have the writer's
// usual start tags).
bool PiLeafListWritable(unsigned int parent, unsigned int id, unsigned int empty_id);
// Whether the writer writes a run of token elements kept as one
// (PiTokenRun) as it writes kept token elements (the names of the tree are
// those of its fixed texts).
bool PiTokenRunsWritable();

class Pit final {
 public:
  Pit(Chunk* chunk, unsigned int version, unsigned long flags);
  ~Pit();
  // A chunk's tree, its record on the chunk's heap: a tree large enough to
  // take a pooled first block has it carved from the start of that block
  // (one heap block instead of a record of the C library and a block), a
  // smaller one as a block of its own (while the runtime checker watches,
  // the record is the C library's). Such a tree goes with Release, which
  // deletes any other.
  static Pit* Make(Chunk* chunk, unsigned int version, unsigned long flags);
  // A tree made to be written as XML once: its record on the C library's
  // heap, its elements, slots and texts on the thread's scratch heap (a heap
  // of its own while another such tree is being built on the thread), so
  // that Hollow can give them back once the text is written.
  static Pit* MakeForXml(Chunk* chunk, unsigned int version, unsigned long flags);
  static void Release(Pit* pit);
  // Gives the elements back and leaves the record empty (hollow): the
  // scratch storage goes back to its heap; a tree on the chunk's heap only
  // forgets its elements. False, with nothing done, while something outside
  // the tree holds an element (the chunk tracks one: messages, context,
  // validation records, attribute objects); a scratch tree then keeps its
  // storage until it is released, its leaf lists made elements.
  bool Hollow();
  bool IsHollow() const { return m_hollow; }
  // Whether no reader ever meets the tree's elements: it is made to be
  // written as XML once and nothing outside it holds an element (Hollow's
  // test, which nothing after the tree's last elements changes), so that it
  // is emptied once written. Such a tree may keep elements in the writer's
  // forms (AddLeafList; a location number as an integer attribute).
  bool WrittenOnce() const;
  // Whether the tree's storage is on a scratch heap (MakeForXml, Renew).
  bool OnScratch() const { return m_scratch != nullptr; }
  // A hollow tree made new, ready to be filled again: its storage from the
  // scratch heap (for_xml) or from the chunk's heap.
  void Renew(bool for_xml);
  Pit(const Pit&) = delete;
  Pit& operator=(const Pit&) = delete;

  // ---- building
  int NewElement(unsigned int id, const Node* node);
  // The same, inline where the node walk opens its elements: the usual
  // element (no comment queued, room in the storage block) is made without
  // a call; anything else takes the full way. The storage block gives no
  // room while the runtime checker watches or without a chunk (see
  // m_storage_left): the test of room covers both.
  int NewElementInline(unsigned int id, const Node* node) {
    constexpr unsigned long kSize = (sizeof(PiElem) + 7) & ~7ul;
    if (__builtin_expect(!m_pending.empty() || m_storage_left < kSize, 0)) return new_element_slow(id, node);
    void* room = m_storage_next;
    m_storage_next += kSize;
    m_storage_left -= kSize;
    place_element(room, id, node, false);
    return 1;
  }
  int NewCommentElement(unsigned int id, const Node* node);
  // Closes the current element (inline: every element is closed once).
  int EndElement() {
    if (m_current == nullptr) return 0;
    m_current = m_current->m_parent;
    return 1;
  }
  void OutputStoredComments();
  // Queues a comment token, written before the next element opened.
  void QueueComment(const Token* token) { m_pending.push_back(token); }
  bool HasPendingComments() const { return m_pending_first < m_pending.size(); }
  void link(PiElem* elem, int id);
  bool IsPresent(unsigned int id) const;
  // The first element of this tree opened with the id, or null.
  PiElem* GetFirstWithID(unsigned int id) const;

  int AddAttribute(unsigned int id, const char* text);
  // A text attribute from the first `length` bytes of the text (up to a NUL
  // byte among them), copied once.
  int AddAttribute(unsigned int id, const char* text, unsigned long length);
  // The same with its usual way inline (where the walk copies a token's
  // text): a text of 1 to 16 bytes without a NUL byte as the current
  // element's next slot, its array ending where the slot block has room,
  // room in the storage block, no side record, no runtime checker; anything
  // else takes the full way.
  int AddAttributeInline(unsigned int id, const char* text, unsigned long length) {
    PiElem* e = m_current;
    if (e != nullptr && e->m_extra == nullptr && m_slots_left != 0 &&
        (e->m_slot_count == 0 || e->m_slots + e->m_slot_count == m_slot_next) && text != nullptr &&
        length - 1 <= 16 - 1 && m_storage_left >= 24) {
      char* copy = m_storage_next;
      unsigned long size;
      if (length < 4) {
        // One to three bytes (punctuation, short names), none of them NUL.
        if (text[0] == '\0' || text[length / 2] == '\0' || text[length - 1] == '\0')
          return add_attribute_slow(id, text, length);
        copy[0] = text[0];
        copy[length / 2] = text[length / 2];
        copy[length - 1] = text[length - 1];
        size = 8;
      } else if (length >= 8) {
        if (!pit_words::copy_pair<uint64_t>(copy, text, length)) return add_attribute_slow(id, text, length);
        size = (length + 1 + 7) & ~7ul;
      } else {
        if (!pit_words::copy_pair<uint32_t>(copy, text, length)) return add_attribute_slow(id, text, length);
        size = 8;
      }
      copy[length] = '\0';
      m_storage_next += size;
      m_storage_left -= size;
      if (e->m_slot_count == 0) e->m_slots = m_slot_next;
      PiAttrSlot* slot = m_slot_next++;
      --m_slots_left;
      ++e->m_slot_count;
      slot->m_id = id;
      slot->m_type = PiAttr::VT_TEXT;
      slot->m_value.text = copy;
      return 1;
    }
    return add_attribute_slow(id, text, length);
  }
  int AddAttributeStr(unsigned int id, const char* text) { return AddAttribute(id, text); }
  // A text attribute whose text lives as long as the process (a literal, a
  // constant table's entry): kept where it is, not copied.
  int AddStaticAttribute(unsigned int id, const char* text) {
    if (m_current != nullptr) {
      if (PiAttrSlot* slot = take_slot_fast(m_current)) {
        slot->m_id = id;
        slot->m_type = PiAttr::VT_TEXT;
        slot->m_value.text = text != nullptr ? text : "";
        return 1;
      }
    }
    return add_static_attribute_slow(id, text);
  }
  int AddAttributeUndelimited(unsigned int id, const char* text);
  int AddAttribute(unsigned int id, int value) {
    if (m_current != nullptr) {
      if (PiAttrSlot* slot = take_slot_fast(m_current)) {
        slot->m_id = id;
        slot->m_type = PiAttr::VT_INTEGER;
        slot->m_value.integer = value;
        return 1;
      }
    }
    return add_integer_attribute_slow(id, value);
  }
  int AddAttribute(unsigned int id, unsigned int value) { return AddAttribute(id, static_cast<int>(value)); }
  int AddAttribute(unsigned int id, unsigned long value) { return AddAttribute(id, static_cast<int>(value)); }
  int AddAttribute(unsigned int id, long value) { return AddAttribute(id, static_cast<int>(value)); }
  int AddAttribute(unsigned int id, long long value) { return AddAttribute(id, static_cast<int>(value)); }
  int AddAttribute(unsigned int id, bool value);
  // Integer attributes of the current element, in the order given (one
  // reservation of slots for all of them).
  int AddIntegerAttributes(const unsigned int* ids, const int* values, unsigned int count);
  int AddAttribute(unsigned int id, const Node* node);
  int AddAttributeLowercase(unsigned int id, const Node* node);
  int AddAttributeUndelimited(unsigned int id, const Node* node);
  int AddOrReplaceAttribute(unsigned int id, const char* text);
  int AddOrReplaceAttribute(unsigned int id, const Node* node);
  int AddOrReplaceAttributeLowercase(unsigned int id, const Node* node);
  int AddOrReplaceAttributeUndelimited(unsigned int id, const Node* node);
  int AddOrReplaceAttribute(unsigned int id, int value);
  int AddOrReplaceAttribute(unsigned int id, bool value);
  int AddText(const char* text);
  int AddText(const char* text, unsigned long length);
  int AddTextElement(unsigned int id, const char* text);
  void Debug(const char* a);
  void Debug(const char* a, const char* b);
  void Debug(const char* a, const char* b, const char* c);
  // Opens the root PARSEINFO element with the flags text and the input form.
  void NewElement_PARSEINFO(const char* flags, const String& encoding);
  // The same with an encoding text that outlives the tree (kept, not copied).
  void NewElement_PARSEINFO_Kept(const char* flags, unsigned long length, const char* encoding);

  // ---- reading
  PiElem* GetRoot() const { return m_root; }
  PiElem* GetCurrent() const { return m_current; }
  // Makes an element of this tree the one that receives new elements.
  void MoveCurrent(PiElem* elem) {
    if (elem == nullptr) return;
    // Attributes may be added to it: a token element gets its slots first.
    elem->ReadySlots();
    m_current = elem;
  }
  Chunk* GetChunk() const { return m_chunk; }
  unsigned int GetVersion() const { return m_version; }
  unsigned long GetFlags() const { return m_flags; }
  unsigned int GetParseInfoVersion() const;
  unsigned int GetLanguage() const;
  // The chunk's latest parse-info flags and effective version as the token
  // output reads them: taken once while a node walk runs (see
  // HoldWriteState), read from the chunk otherwise.
  unsigned long WriteFlags() const { return m_ws_held ? m_ws_flags : chunk_flags(); }
  unsigned int WriteVersion() const { return m_ws_held ? m_ws_version : chunk_version(); }
  // What a token element holds under those flags and version: kTokenUsual
  // when it is a value and a location alone (no undelimited value, location
  // on), kTokenCat when it has a category; kTokenEveryKind when language
  // and data tokens are both written and not counted.
  enum : unsigned int { kTokenUsual = 1, kTokenCat = 2, kTokenEveryKind = 4 };
  static unsigned int TokenModeOf(unsigned long flags, unsigned int version) {
    unsigned int mode = 0;
    if (!(version >= 32 && (flags & WITH_UNDELIMITED_VALUES) != 0) && (flags & WITHOUT_TOKEN_LOCATION) == 0)
      mode |= kTokenUsual;
    if (TokenCatOn(flags) && version >= 31) mode |= kTokenCat;
    if ((flags & (DATA_TOKENS | LANGUAGE_TOKENS | PI_UNIMPLEMENTED_STATISTICS)) == (DATA_TOKENS | LANGUAGE_TOKENS))
      mode |= kTokenEveryKind;
    return mode;
  }
  unsigned int WriteTokenMode() const {
    return m_ws_held ? m_ws_token_mode : TokenModeOf(chunk_flags(), chunk_version());
  }
  // The same while a walk holds the values; 0 otherwise.
  unsigned int HeldTokenMode() const { return m_ws_held ? m_ws_token_mode : 0; }
  // Holds the two values for the time of a walk; returns whether they were
  // already held (the caller passes that back to ReleaseWriteState).
  bool HoldWriteState(unsigned long flags, unsigned int version);
  void ReleaseWriteState(bool was_held) {
    m_ws_held = was_held;
    if (!was_held) m_ws_usual_token = false;
  }
  // A TOKEN element with its value and its line, column, size and offset
  // attributes, in this order, and its category when `cat` is not null (a
  // text that lives as long as the process: it is kept, not copied), in one
  // reservation of slots.
  int NewTokenElement(const Node* node, const char* text, unsigned long length, const int location[4],
                      const char* cat);
  // The TOKEN element of a token (its text, line, column, size and offset)
  // made and closed at once, as NewTokenElement and EndElement would. The
  // usual token's element keeps the value in place in the text of the
  // chunk's list and the location in a PiTokenValue; its slots are made when
  // a reader asks for them.
  int AddTokenElement(const Node* node, const Token* token, const char* cat);
  // The usual token of a walk (see TokenPIT: a value and a location alone,
  // every kind written, no category) made as AddTokenElement makes it when
  // its element is kept in place without a call; false, with nothing made,
  // for any other token or when that way is not open.
  // kValued: the caller knows the token has a value (a length not 0).
  template <bool kValued = false>
  bool AddUsualWalkToken(const Node* node, const Token* token);
  // In a tree made to be written once whose index waits: the usual tokens
  // from `token` on, before `stop` and the first that is not one (what
  // AddUsualWalkToken makes an element each), kept as one element of the
  // run when there are two or more; returns the first token not taken
  // (`token` when no run was made).
  const Token* AddTokenRun(const Node* node, const Token* token, const Token* stop);
  // Whether AddTokenRun may make runs now (the usual token's way open in a
  // tree whose index waits).
  bool TokenRunsOpen() const { return m_index_waits && m_ws_usual_token; }
  // Each run of token elements kept as one made its elements, in its place,
  // for a caller that goes down the tree's last elements while it builds.
  void ExpandTokenRuns() {
    if (m_leaf_lists) expand_token_runs();
  }
  // An element of no node holding one text attribute (the first `length`
  // bytes of `text`, up to a NUL byte), closed at once: what NewElement,
  // AddAttribute and EndElement make, in one call.
  int AddLeafElement(unsigned int id, unsigned int attr, const char* text, unsigned long length);
  // The n leaf elements of no node that AddLeafElement makes, one for each
  // text, in one reservation; a text of length 0 stands for an element of
  // `empty_id` with nothing in it (what NewElement and EndElement make).
  int AddLeafElements(unsigned int id, unsigned int attr, unsigned int empty_id, const char* const* texts,
                      const unsigned int* lengths, unsigned int n);
  // The same leaves as the first children of the current element, which has
  // none yet. In a tree made to be written once whose elements nothing
  // outside it holds (the tree is emptied once written, so that no reader
  // ever meets it), they are kept as one list in the element and written
  // from it; anywhere else they are AddLeafElements' elements. texts_last:
  // the texts live as long as the process, so that the list keeps a text
  // that ends where its length does instead of a copy.
  int AddLeafList(unsigned int id, unsigned int attr, unsigned int empty_id, const char* const* texts,
                  const unsigned int* lengths, unsigned int n, bool texts_last = false);
  void SetDbgPrefix(const String& prefix);
  const String& GetDbgPrefix() const;
  void AddDebugHistory(String* entry);

  // ---- XML
  void GenerateXML(ZK7NSRK::CXmlDoc& doc);
  void GenerateGlobalInfo(ZK7NSRK::CXmlDoc& doc);
  static void _msg(ZK7NSRK::CXmlDoc& doc, const String& text);
  static void _dbg(ZK7NSRK::CXmlDoc& doc, const String& text);
  // Reads XML in the writer's form into this tree (below its current element).
  void ReadXmlOfString(const String& text);

  // The process-wide debug switch; nothing in the system turns it on.
  static bool m_debug;

  // Bookkeeping of the owning chunk: its list of trees and the cache mark.
  Pit* m_next_in_chunk;
  bool m_cached;
  bool m_in_chunk_heap;  // made by Make in the chunk's heap
  bool m_hollow;         // emptied by Hollow (see there)

 private:
  // The first storage and slot blocks carved from `room` (`bytes` bytes, a
  // pooled block of the step) when it is given, else taken as they fit.
  Pit(Chunk* chunk, unsigned int version, unsigned long flags, char* room, unsigned long bytes, int step,
      ZK7NSRK::RkHeap* scratch = nullptr, bool owns_scratch = false);
  // A header-less block for the tree's storage: from the scratch heap when
  // the tree has one, else from the chunk's.
  void* take_fixed(unsigned long bytes);
  // The tree's scratch storage goes back (the thread's heap emptied for the
  // next tree, a heap of its own destroyed).
  void drop_scratch();
  // The building state empty, no element held.
  void forget_elements();
  // Each element's leaf list made its leaf elements, for a tree that stays
  // whole and so may meet readers.
  void expand_leaf_lists();
  // Each run of token elements kept as one (AddTokenRun) made its elements
  // in its place, before the index is made (which then notes them); the
  // leaf lists stay.
  void expand_token_runs();
  // The first storage and slot blocks: carved from `room` when it is given,
  // else sized from the chunk's text (see the constructor).
  void begin_storage(char* room, unsigned long bytes, int step);
  // The PARSEINFO element opened with its attributes but the encoding.
  void open_parseinfo(const char* flags, unsigned long length);
  // The first element of the id in document order, found by a walk.
  PiElem* first_by_walk(unsigned int id) const;
  // Releases what the tree's elements hold and takes them off the chunk's
  // list of tracked elements (a scratch tree that stayed whole, before its
  // storage goes).
  void release_tracked_elements();
  PiAttr* new_attr(unsigned int id);
  // Room for one element or text of the tree: carved from blocks the tree
  // takes from the chunk's heap (each object of its own while the runtime
  // checker watches them).
  void* new_object_storage(unsigned long size);
  // A new element of the id, the child of the current one (or the root),
  // made the current one.
  int open_element(unsigned int id, const Node* node);
  // Makes the element of the id in the room (sizeof(PiElem) bytes of the
  // tree's storage) and opens it as open_element does.
  void place_element(void* room, unsigned int id, const Node* node) { place_element(room, id, node, m_checked); }
  // The same with the checker's watch known (false wherever the storage
  // block gave the room).
  void place_element(void* room, unsigned int id, const Node* node, bool checked) {
    PiElem* e = ::new (room) PiElem(id, m_chunk, node, checked);
    if (m_current != nullptr)
      m_current->AddChildElem(e);
    else
      m_root = e;
    m_current = e;
    // Only the first element of an id enters the index (none while the
    // index waits for its first lookup).
    unsigned int bit = id - PIE_BASE;
    if (!m_index_waits && id >= PIE_BASE && id <= PIE_LAST) {
      uint64_t& word = m_present[bit / 64];
      uint64_t mask = uint64_t{1} << (bit % 64);
      if ((word & mask) == 0) {
        word |= mask;
        note_first(e);
      }
    }
  }
  // AddTokenElement's way for a token whose element is built whole.
  int add_built_token_element(const Node* node, const Token* t, const char* cat);
  // Whether a token's element keeps its value in place (see AddTokenElement).
  bool keeps_token_in_place(const Token* t) const;
  // The token is placed, of the tree's chunk, without a side record, its
  // value within the text of the chunk's list (held by the walk).
  bool value_in_list_text(const Token* t) const;
  // A kept token element can be carved from the storage block at once: no
  // comment queued, room left.
  bool kept_token_room_at_hand() const;
  // Carves and places a kept token element when kept_token_room_at_hand.
  void place_kept_token_at_hand(const Node* node, const Token* t, const char* cat);
  // A kept token element of the token in the room (kKeptTokenRoom bytes of
  // the tree's storage), made and closed; entered in the per-id index
  // unless the tree has a token element already (`noted`).
  void place_kept_token(char* room, const Node* node, const Token* t, const char* cat, bool noted);
  // The bit of TOKEN elements in m_present.
  static constexpr unsigned int kTokenBit = PIE_TOKEN - PIE_BASE;
  static constexpr uint64_t kTokenMask = uint64_t{1} << (kTokenBit % 64);
  // Whether a TOKEN element needs no note (one is noted already, or the
  // index waits).
  bool token_noted() const { return m_index_waits || (m_present[kTokenBit / 64] & kTokenMask) != 0; }
  // The tree's first TOKEN element entered in the per-id index.
  void note_first_token(PiElem* e);
  // AddTokenElement's way when a comment is queued or the storage is full.
  int add_token_element_slow(const Node* node, const Token* t, const char* cat);
  // The room of a kept token element: the element and its PiTokenValue.
  static constexpr unsigned long kKeptTokenRoom = ((sizeof(PiElem) + 7) & ~7ul) + ((sizeof(PiTokenValue) + 7) & ~7ul);
  // What NewTokenElement does (AddTokenElement shares it).
  int open_token_element(const Node* node, const char* text, unsigned long length, const int location[4],
                         const char* cat);
  // NewElement's way when a comment is queued, the storage block is full or
  // the runtime checker watches.
  int new_element_slow(unsigned int id, const Node* node);
  char* storage_copy(const char* text, unsigned long length);
  char* storage_copy_slow(const char* text, unsigned long length);
  // AddAttribute(id, text, length), AddStaticAttribute and
  // AddAttribute(id, int) the full way.
  int add_attribute_slow(unsigned int id, const char* text, unsigned long length);
  int add_static_attribute_slow(unsigned int id, const char* text);
  int add_integer_attribute_slow(unsigned int id, int value);
  // The next slot of the slot block as the current element's next one,
  // when its array ends there and it has no side record (the usual case);
  // null otherwise (nothing taken).
  PiAttrSlot* take_slot_fast(PiElem* e) {
    if (e->m_extra != nullptr || m_slots_left == 0) return nullptr;
    unsigned int n = e->m_slot_count;
    if (n != 0 && e->m_slots + n != m_slot_next) return nullptr;
    if (n == 0) e->m_slots = m_slot_next;
    PiAttrSlot* slot = m_slot_next++;
    --m_slots_left;
    e->m_slot_count = n + 1;
    return slot;
  }
  template <class W>
  char* copy_short(const char* text, unsigned long length);
  // A new attribute of the current element (a slot, or an object once the
  // element has them): exactly one of the two is set; false when out of memory.
  bool new_attribute(unsigned int id, PiAttrSlot*& slot, PiAttr*& object);
  // The first attribute of the current element with the id, or a new one.
  bool find_or_new_attribute(unsigned int id, PiAttrSlot*& slot, PiAttr*& object);
  // One more slot at the end of the element's array: the array grows in
  // place while it ends where the tree's slot blocks have room, and moves
  // to the end of them otherwise.
  PiAttrSlot* new_slot(PiElem* elem);
  // k more slots at the end of the element's array, the same way.
  PiAttrSlot* new_slots(PiElem* elem, unsigned int k);
  // The line starts of a chunk's list (32-bit entries) and their count;
  // none without a list.
  static void line_starts_of(const Chunk* chunk, const char*& starts, unsigned long& count);
  // The text of the chunk's list and its length; none without a list.
  static void list_text_of(const Chunk* chunk, const char*& text, unsigned long& length);
  unsigned long chunk_flags() const;
  unsigned int chunk_version() const;
  int add_text_attr(unsigned int id, const char* text);
  // AddAttribute(id, node) for a node whose text is rebuilt (not one token's).
  int add_rebuilt_text_attr(unsigned int id, const Node* node);
  int replace_text_attr(unsigned int id, const char* text);
  int store_text_attr(PiAttrSlot* slot, PiAttr* object, const char* text);

  // The record's fields are ordered so that it has no holes (a hollow tree
  // keeps it for the life of its chunk): the flags and small counts share
  // words.
  bool m_ws_held;
  unsigned int m_version;
  unsigned long m_flags;
  unsigned long m_ws_flags;
  unsigned int m_ws_version;
  unsigned int m_ws_token_mode;
  // The line starts of the chunk's list while a walk holds the values.
  const char* m_ws_line_starts;
  unsigned long m_ws_line_count;
  // The text of the chunk's list (where token values are read in place)
  // while a walk holds the values.
  const char* m_ws_list_text;
  unsigned long m_ws_list_length;
  Chunk* m_chunk;
  PiElem* m_root;
  PiElem* m_current;
  std::vector<const Token*> m_pending;
  size_t m_pending_first;
  // The per-id index: a bit per element id that has been opened, and the
  // first element of each such id in a small open-addressed table (kept in
  // the tree while it is small, on the heap once grown). Building only
  // notes each first element, in the order opened; a lookup enters the
  // noted ones into the table first (few trees are ever looked up).
  // The bits are carved from the tree's storage when the tree is begun, so
  // that the record stays small (a hollow tree keeps none). Without them
  // (no memory, or the tree is hollow) the storage gives no more room, so
  // that no element is placed.
  static constexpr unsigned int kPresentWords = (PIE_LAST - PIE_BASE) / 64 + 1;
  uint64_t* m_present;
  mutable PiElem** m_first_table;
  mutable size_t m_first_size;
  mutable std::vector<PiElem*> m_first;
  mutable unsigned int m_first_count;
  unsigned int m_noted_count;
  // The noted first elements, in the order opened: groups carved from the
  // tree's storage as the ids come (a tree holds a few dozen ids at most
  // usually), so that the record keeps two pointers instead of room for
  // every tree's notes.
  struct NotedGroup {
    static constexpr unsigned int kSize = 7;
    NotedGroup* next;
    PiElem* elems[kSize];
  };
  NotedGroup* m_noted_head;
  NotedGroup* m_noted_tail;
  // The next free place of the last group and its end.
  PiElem** m_noted_at;
  PiElem** m_noted_end;
  // How many noted elements the table holds (the table is made on the
  // first lookup), and the group where the next one to enter lies.
  mutable unsigned int m_noted_entered;
  int m_storage_step;  // the size of the next storage block (see pit.cpp)
  mutable NotedGroup* m_noted_entering;
  // Notes the first element of an id whose bit was just set. Without memory
  // for the note the bit still tells the truth (an element of the id is
  // there), and lookups that find no note walk the tree instead.
  void note_first(PiElem* elem) {
    if (m_noted_at == m_noted_end && !new_noted_group()) {
      m_noted_lost = true;
      return;
    }
    *m_noted_at++ = elem;
    ++m_noted_count;
  }
  // A new last group of notes; false without memory.
  bool new_noted_group();
  // Enters the noted elements not yet in the table.
  void enter_noted() const;
  // The index made for a tree whose index waits: every element noted as
  // building would have noted it, in document order (which is the order
  // the elements were opened in: such a tree's elements are each opened as
  // the last in document order, the current element being the last one
  // opened or one of its ancestors, or a last child below them); from then
  // on building notes them.
  void index_by_walk() const;
  void enter_first(PiElem* elem) const;
  // The debug history and prefix, made when first set (the debug switch is
  // off in the system, so trees never make them).
  PitDebugHistory* m_dbg_history;
  String* m_dbg_prefix;
  char* m_storage_next;
  // Stays 0 while the runtime checker watches the tree (its objects are
  // each of their own) and in a tree without a chunk: a test of room
  // covers both.
  unsigned long m_storage_left;
  PiAttrSlot* m_slot_next;
  unsigned long m_slots_left;
  int m_slot_step;  // and of the next slot block
  // While the values are held: whether the token mode is the usual token's
  // without a category (AddUsualWalkToken's way); false otherwise.
  bool m_ws_usual_token;
  // A note could not be made (see note_first).
  bool m_noted_lost;
  // The runtime checker watched when the tree was begun.
  bool m_checked;
  // A tree made by MakeForXml: the heap its storage comes from, whether the
  // tree owns that heap (else it is the thread's, lent until drop_scratch),
  // and how many elements the chunk had ever tracked when the tree was
  // begun (ChunkSide::m_pi_tracked_count).
  // With it, in the same byte (the record has no room for another): an
  // element keeps its leaves as a list (AddLeafList) or a run of token
  // elements as one (AddTokenRun).
  // And the per-id index waits for its first lookup (a tree made to be
  // written once, which the writer never looks up: building notes nothing,
  // and a first lookup notes the elements by a walk; see index_by_walk):
  // the byte's lowest bit, which the usual token's way tests without a
  // shift.
  bool m_index_waits : 1;
  bool m_owns_scratch : 1;
  bool m_leaf_lists : 1;
  ZK7NSRK::RkHeap* m_scratch;
  size_t m_tracked_at;
};

}  // namespace ZK7NS

#endif
