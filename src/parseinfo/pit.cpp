// Parse-info tree: building, attributes, navigation, messages and the
// element accessors. Every walk over the tree is a loop, never a recursion,
// so that trees as deep as the input allows are safe.
#include "parseinfo/pit.h"

#include <new>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/language_names.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/model_services.h"
#include "model/node.h"
#include "model/token.h"
#include "parseinfo/makepit.h"
#include "parseinfo/pit_kept.h"
#include "rusk/rk_ctype.h"
#include "rusk/rk_heap.h"

namespace ZK7NS {

bool Pit::m_debug = false;
unsigned long PiElem::m_dbg_count = 0;

namespace {

constexpr unsigned long kMaxMessage = 8000;
constexpr unsigned long kMaxFormatted = 4000;

// A copy of the first n bytes of the text, NUL-terminated, on the chunk's heap.
char* heap_copy(Chunk* chunk, const char* text, size_t n) {
  char* copy = static_cast<char*>(chunk_heap_allocate(chunk, n + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, n);
  copy[n] = '\0';
  return copy;
}

// A copy of the text on the chunk's heap.
char* heap_copy(Chunk* chunk, const char* text) {
  if (text == nullptr) text = "";
  return heap_copy(chunk, text, std::strlen(text));
}

// Blocks of tree objects and of attribute slots: header-less blocks of the
// chunk's heap (they go with it). The first is small (a short chunk's tree
// is); the further ones have the sizes that the heap pool keeps, so that a
// block that takes a chunk of its own takes a pooled one, not one of the C
// library for each tree.
constexpr unsigned long kFirstStorageBlock = 504;
constexpr unsigned long kFirstSlotBlock = 16;  // slots
constexpr int kLastBlockStep = ZK7NSRK::RkHeap::kPooledBlockSizes - 1;

unsigned long storage_block_bytes(int step) {
  return step == 0 ? kFirstStorageBlock : ZK7NSRK::RkHeap::PooledBlockSize(step);
}

unsigned long slot_block_count(int step) {
  return step == 0 ? kFirstSlotBlock : ZK7NSRK::RkHeap::PooledBlockSize(step) / sizeof(PiAttrSlot);
}

// Cuts a text to at most `max` bytes without splitting a UTF-8 character;
// true when it was cut.
bool cut_at_char_boundary(String& text, unsigned long max) {
  if (text.length() <= max) return false;
  const char* p = text;
  unsigned long n = max;
  while (n > 0 && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) --n;
  text.Truncate(static_cast<long long>(n));
  return true;
}

// printf into a bounded buffer: at most `max` bytes, cut at a character
// boundary. Short texts (the usual case) are formatted on the stack; only a
// longer one takes a buffer of its own size.
String bounded_format(unsigned long max, const char* format, va_list args) {
  char small[256];
  va_list again;
  va_copy(again, args);
  int n = vsnprintf(small, sizeof small, format, args);
  if (n < 0) {
    va_end(again);
    return String();
  }
  String text;
  if (static_cast<unsigned long>(n) < sizeof small) {
    text = String(small);
  } else {
    std::vector<char> buffer(std::min(static_cast<unsigned long>(n), max) + 1);
    vsnprintf(buffer.data(), buffer.size(), format, again);
    text = String(buffer.data());
  }
  va_end(again);
  cut_at_char_boundary(text, max);
  return text;
}

// An attribute object on the chunk's heap; null when the heap is out of room.
PiAttr* new_attr_object(Chunk* chunk, unsigned int id) {
  void* room = chunk_heap_allocate(chunk, sizeof(PiAttr));
  return room != nullptr ? ::new (room) PiAttr(id, chunk) : nullptr;
}

const char* in_chunk_buffer(Chunk* chunk, int slot, const char* text, int width) {
  if (width != 16 && width != 32) return text;
  if (chunk == nullptr) return "";
  bool error = false;
  chunk->Texts().m_pi_buffers[slot] = String(text).UTF8AsUTF(width, &error);
  return chunk->Texts().m_pi_buffers[slot];
}

}  // namespace

// ---------------------------------------------------------------------------
// PiAttr

PiAttr::PiAttr(unsigned int id, Chunk* chunk)
    : DerivedDLLinks(HT_PIA), m_chunk(chunk), m_elem(nullptr), m_id(id), m_type(VT_TEXT) {
  m_value.text = "";
  if (runtimechecker_Active()) {
    runtimechecker_Add(this, HT_PIA);
    if (chunk != nullptr) chunk->Side().m_pi_registered_attrs.push_back(this);
  }
}

PiAttr::~PiAttr() {}

void PiAttr::Delete() {
  if (runtimechecker_Active()) {
    bool kept = runtimechecker_Delete(this);
    this->~PiAttr();
    Kill();
    if (kept) runtimechecker_Keep(this, sizeof(PiAttr), true);
    return;
  }
  runtimechecker_ReleaseChunkHeapObject(this);
  this->~PiAttr();
  Kill();
}

const char* PiAttr::GetName(int width) const { return in_chunk_buffer(m_chunk, 2, PiaXmlName(m_id), width); }

const char* PiAttr::GetTextValue(int width) const {
  const char* text = m_type == VT_TEXT && m_value.text != nullptr ? m_value.text : "";
  return in_chunk_buffer(m_chunk, 3, text, width);
}

String PiAttr::GetValueAsString() const {
  switch (m_type) {
    case VT_INTEGER: return String(m_value.integer);
    case VT_BOOLEAN: return String(m_value.boolean ? "true" : "false");
    case VT_TEXT: return String(m_value.text != nullptr ? m_value.text : "");
    default: return String();
  }
}

unsigned int PiAttr::GetLine() const { return m_elem != nullptr ? m_elem->GetLine() : 0; }
unsigned long PiAttr::GetCharCol() const { return m_elem != nullptr ? m_elem->GetCharCol() : 0; }
unsigned long PiAttr::GetCharSize() const { return m_elem != nullptr ? m_elem->GetCharSize() : 0; }
unsigned long PiAttr::GetSourceCharOffset() const { return m_elem != nullptr ? m_elem->GetSourceCharOffset() : 0; }

void PiAttr::SetIntegerValue(int value) {
  m_type = VT_INTEGER;
  m_value.integer = value;
}

void PiAttr::SetBoolValue(bool value) {
  m_type = VT_BOOLEAN;
  m_value.text = nullptr;
  m_value.boolean = value;
}

const char* PiAttr::SetTextValue(const char* text) {
  m_type = VT_TEXT;
  m_value.text = heap_copy(m_chunk, text);
  return m_value.text;
}

// ---------------------------------------------------------------------------
// PiElem

PiElem::PiElem(unsigned int id, Chunk* chunk, const Node* node) : PiElem(id, chunk, node, runtimechecker_Active()) {}

void PiElem::watch() {
  runtimechecker_Add(this, HT_PIE);
  // Watched elements hold their attributes as objects from the start.
  extra()->m_has_objects = true;
}

PiElem::~PiElem() { ReleaseResources(); }

void PiElem::Delete() {
  if (runtimechecker_Active()) {
    bool kept = runtimechecker_Delete(this);
    this->~PiElem();
    Kill();
    if (kept) runtimechecker_Keep(this, sizeof(PiElem), true);
    return;
  }
  runtimechecker_ReleaseChunkHeapObject(this);
  this->~PiElem();
  Kill();
}

// Gives a string's buffer back: assigning an empty string keeps the buffer
// for reuse, and an element on the chunk heap never runs its destructor.
void PiElem::FreeString(String& s) {
  s.~String();
  new (&s) String();
}

// The record lives on the chunk heap; the chunk releases what it holds
// before its heap goes.
PiElemExtra* PiElem::extra() {
  if (m_extra != nullptr) return m_extra;
  if (m_chunk == nullptr) return nullptr;
  void* room = chunk_heap_allocate(m_chunk, sizeof(PiElemExtra));
  if (room == nullptr) return nullptr;
  m_extra = ::new (room) PiElemExtra();
  ChunkSide& side = m_chunk->Side();
  side.m_pi_tracked_elems.push_back(this);
  ++side.m_pi_tracked_count;
  return m_extra;
}

void PiElem::ReleaseResources() {
  if (m_extra == nullptr) return;
  delete m_extra->m_messages;
  m_extra->m_messages = nullptr;
  FreeString(m_extra->m_context);
  ClearDefs();
}

const String& PiElem::GetContext() const {
  static const String kEmpty;
  return m_extra != nullptr ? m_extra->m_context : kEmpty;
}

void PiElem::make_attribute_objects() {
  ReadySlots();
  if (HasAttributeObjects()) return;
  PiElemExtra* x = extra();
  if (x == nullptr) return;
  for (unsigned int i = 0; i < m_slot_count; ++i) {
    const PiAttrSlot& s = m_slots[i];
    PiAttr* a = new_attr_object(m_chunk, s.m_id);
    if (a == nullptr) break;
    // Texts stay where the slot keeps them: they live as long as the heap.
    a->m_type = s.m_type;
    a->m_value = s.m_value;
    x->m_attrs.AddTail(a);
    a->m_elem = this;
  }
  x->m_has_objects = true;
  m_slots = nullptr;
  m_slot_count = 0;
}

void PiElem::AddAttr(PiAttr* attr) {
  make_attribute_objects();
  if (m_extra == nullptr) return;
  m_extra->m_attrs.AddTail(attr);
  attr->m_elem = this;
}

void PiElem::RemoveChildElem(PiElem* child) {
  if (child == nullptr || child->m_parent != this) return;
  m_children.Remove(child);
  child->m_parent = nullptr;
}

int PiElem::AddAttribute(unsigned int id, const char* text) {
  PiAttr* a = new_attr_object(m_chunk, id);
  if (a == nullptr) return 0;
  a->SetTextValue(text);
  AddAttr(a);
  return 1;
}

int PiElem::AddAttribute(unsigned int id, int value) {
  PiAttr* a = new_attr_object(m_chunk, id);
  if (a == nullptr) return 0;
  a->SetIntegerValue(value);
  AddAttr(a);
  return 1;
}

int PiElem::AddAttribute(unsigned int id, bool value) {
  PiAttr* a = new_attr_object(m_chunk, id);
  if (a == nullptr) return 0;
  a->SetBoolValue(value);
  AddAttr(a);
  return 1;
}

void PiElem::add_message(const String& text) {
  PiElemExtra* x = extra();
  if (x == nullptr) return;
  if (x->m_messages == nullptr) x->m_messages = new ZK7NSRK::DLList<String>();
  x->m_messages->AddTail(new String(text));
}

void PiElem::Msg(const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  String text = bounded_format(kMaxMessage + 4, format, args);
  va_end(args);
  if (cut_at_char_boundary(text, kMaxMessage)) text += "...";
  add_message(text);
}

void PiElem::Dbg(const char* format, ...) {
  if (!Pit::m_debug || format == nullptr) return;
  va_list args;
  va_start(args, format);
  String text = bounded_format(kMaxFormatted, format, args);
  va_end(args);
  unsigned long n = __atomic_add_fetch(&m_dbg_count, 1, __ATOMIC_RELAXED);
  String entry("%");
  entry += String(n);
  entry += "-";
  entry += GetFullName();
  entry += " ..... ";
  Pit* pit = m_chunk != nullptr ? m_chunk->GetCurrentPIT() : nullptr;
  if (pit != nullptr) entry += pit->GetDbgPrefix();
  entry += text;
  entry += " ";
  add_message(entry);
  if (pit != nullptr && GetMessages() != nullptr) pit->AddDebugHistory(GetMessages()->GetLast());
}

void PiElem::Ctx(const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  String text = bounded_format(kMaxFormatted, format, args);
  va_end(args);
  PiElemExtra* x = extra();
  if (x == nullptr) return;
  if (!x->m_context.IsEmpty()) x->m_context += "\n";
  x->m_context += text;
}

void PiElem::ClearCtx() {
  if (m_extra != nullptr) FreeString(m_extra->m_context);
}

void PiElem::ClearMessages() {
  ZK7NSRK::DLList<String>* messages = GetMessages();
  if (messages == nullptr) return;
  ZK7NSRK::DLList<String> keep;
  for (String* m = messages->GetFirst(); m != nullptr; m = messages->GetNext())
    if (m->length() > 0 && static_cast<const char*>(*m)[0] == '%') keep.AddTail(new String(*m));
  messages->Clear();
  for (String* m = keep.GetFirst(); m != nullptr; m = keep.GetNext()) messages->AddTail(new String(*m));
}

void PiElem::AddDef(PiSpec* spec) {
  if (spec == nullptr) return;
  PiElemExtra* x = extra();
  if (x == nullptr) return;
  spec->m_elem = this;
  spec->m_next = nullptr;
  if (x->m_defs == nullptr) {
    x->m_defs = spec;
    return;
  }
  PiSpec* last = x->m_defs;
  while (last->m_next != nullptr) last = last->m_next;
  last->m_next = spec;
}

void PiElem::ClearDefs() {
  if (m_extra == nullptr) return;
  while (PiSpec* s = m_extra->m_defs) {
    m_extra->m_defs = s->m_next;
    s->m_next = nullptr;
    delete s;
  }
}

PiElem* PiElem::GetNextElement() const {
  if (PiElem* child = m_children.GetFirst()) return child;
  for (const PiElem* e = this; e != nullptr; e = e->m_parent)
    if (e->GetNext(0) != nullptr) return e->GetNext(0);
  return nullptr;
}

PiElem* PiElem::GetPrevElement() const {
  if (GetPrev(0) == nullptr) return m_parent;
  PiElem* e = GetPrev(0);
  while (e->m_children.GetLast() != nullptr) e = e->m_children.GetLast();
  return e;
}

PiElem* PiElem::GetNextElementUnderParent(const PiElem* top) const {
  if (PiElem* child = m_children.GetFirst()) return child;
  if (this == top) return nullptr;
  for (const PiElem* e = this; e != nullptr && e != top; e = e->m_parent)
    if (e->GetNext(0) != nullptr) return e->GetNext(0);
  return nullptr;
}

const char* PiElem::GetName(int width) const { return in_chunk_buffer(m_chunk, 0, PieXmlName(m_id), width); }

const char* PiElem::GetTextValue(int width) const {
  return in_chunk_buffer(m_chunk, 1, m_text != nullptr ? m_text : "", width);
}

String PiElem::GetValueAsString() const { return String(m_text != nullptr ? m_text : ""); }

unsigned int PiElem::GetChildAttributeCount() const {
  if (HasAttributeObjects()) return m_extra->m_attrs.GetCount();
  const PiTokenValue* kept = KeptToken();
  return kept != nullptr ? kept->count() : m_slot_count;
}

// Handing out an attribute object makes them all; the element stays
// unchanged otherwise (a tree is read by one thread at a time).
PiAttr* PiElem::GetFirstAttribute() const {
  PiElem* self = const_cast<PiElem*>(this);
  self->make_attribute_objects();
  return HasAttributeObjects() ? m_extra->m_attrs.GetFirst() : nullptr;
}

PiAttr* PiElem::GetAttributeByID(unsigned int id) const {
  const_cast<PiElem*>(this)->make_attribute_objects();
  return find_object(id);
}

const PiAttrSlot* PiElem::find_slot(unsigned int id) const {
  ReadySlots();
  for (unsigned int i = 0; i < m_slot_count; ++i)
    if (m_slots[i].m_id == id) return &m_slots[i];
  return nullptr;
}

PiAttr* PiElem::find_object(unsigned int id) const {
  if (!HasAttributeObjects()) return nullptr;
  for (PiAttr* a = m_extra->m_attrs.GetFirst(); a != nullptr; a = a->GetNext(0))
    if (a->m_id == id) return a;
  return nullptr;
}

namespace {

// The typed reads of an attribute, slot or object alike.
template <class A>
String text_value_of(const A* a) {
  return a != nullptr && a->m_type == PiAttr::VT_TEXT ? String(a->m_value.text) : String();
}

template <class A>
int integer_value_of(const A* a) {
  return a != nullptr && a->m_type == PiAttr::VT_INTEGER ? a->m_value.integer : -1;
}

template <class A>
int bool_value_of(const A* a) {
  return a != nullptr && a->m_type == PiAttr::VT_BOOLEAN ? (a->m_value.boolean ? 1 : 0) : -1;
}

}  // namespace

String PiElem::GetAttributeTextValueByID(unsigned int id) const {
  return HasAttributeObjects() ? text_value_of(find_object(id)) : text_value_of(find_slot(id));
}

int PiElem::GetAttributeIntegerValueByID(unsigned int id) const {
  return HasAttributeObjects() ? integer_value_of(find_object(id)) : integer_value_of(find_slot(id));
}

int PiElem::GetAttributeBoolValueByID(unsigned int id) const {
  return HasAttributeObjects() ? bool_value_of(find_object(id)) : bool_value_of(find_slot(id));
}

unsigned int PiElem::GetLine() const {
  return m_node != nullptr && m_node->m_first != nullptr ? m_node->m_first->m_line : 0;
}
unsigned long PiElem::GetCharCol() const {
  return m_node != nullptr && m_node->m_first != nullptr ? m_node->m_first->CharCol() : 0;
}
unsigned long PiElem::GetSourceCharOffset() const {
  return m_node != nullptr && m_node->m_first != nullptr ? m_node->m_first->CharOffset() : 0;
}
unsigned long PiElem::GetCharSize() const { return m_node != nullptr ? m_node->GetCharSize() : 0; }

String PiElem::GetFullName() const {
  // Names from this element up, then joined root first.
  std::vector<const char*> names;
  for (const PiElem* e = this; e != nullptr; e = e->m_parent) names.push_back(PieXmlName(e->m_id));
  String full;
  for (size_t i = names.size(); i-- > 1;) {
    full += names[i];
    full += "/";
  }
  full += names[0];
  return full;
}

void PiElem::SetText(const char* text) { m_text = heap_copy(m_chunk, text); }

// ---------------------------------------------------------------------------
// Pit

namespace {

// The first storage and slot blocks hold the tree the chunk's text usually
// gives (about 32 bytes of objects and texts and half a slot a byte of
// text, three and six times that with token output): a tree then takes a
// block or two of the heap instead of one of each size on the way up. A
// tree past the two small first blocks has both carved from one pooled
// block, shared in that proportion.
struct FirstBlocks {
  unsigned long storage;
  unsigned long slot_bytes;
  bool pooled;
};

FirstBlocks first_blocks_of(const Chunk* chunk, unsigned long flags, bool checked) {
  bool tokens = TokenOutputOn(flags);
  FirstBlocks b;
  b.storage = chunk->m_text.length * (tokens ? 96 : 32);
  b.slot_bytes = chunk->m_text.length * (tokens ? 6 : 1) / 2 * sizeof(PiAttrSlot);
  b.pooled = !checked && b.storage + b.slot_bytes > kFirstStorageBlock + kFirstSlotBlock * sizeof(PiAttrSlot);
  return b;
}

// The pooled block sizes, asked of the heap once for the process (every
// tree looks its first block up).
struct PooledSizes {
  unsigned long bytes[kLastBlockStep + 1];
  PooledSizes() {
    for (int k = 0; k <= kLastBlockStep; ++k) bytes[k] = ZK7NSRK::RkHeap::PooledBlockSize(k);
  }
};

const PooledSizes& pooled_sizes() {
  static const PooledSizes sizes;
  return sizes;
}

// The step of the smallest pooled block of at least `need` bytes (from 1).
int pooled_step_for(unsigned long need) {
  const PooledSizes& sizes = pooled_sizes();
  int k = 1;
  while (k < kLastBlockStep && sizes.bytes[k] < need) ++k;
  return k;
}

// The room a tree record takes at the start of its pooled block.
constexpr unsigned long kRecordRoom = (sizeof(Pit) + 15) & ~15ul;

}  // namespace

__attribute__((always_inline)) inline void Pit::begin_storage(char* room, unsigned long bytes, int step) {
  FirstBlocks b = first_blocks_of(m_chunk, m_flags, m_checked);
  if (!b.pooled) {
    while (m_storage_step < kLastBlockStep && storage_block_bytes(m_storage_step) < b.storage) ++m_storage_step;
    while (m_slot_step < kLastBlockStep && slot_block_count(m_slot_step) * sizeof(PiAttrSlot) < b.slot_bytes)
      ++m_slot_step;
    return;
  }
  unsigned long need = b.storage + b.slot_bytes;
  if (room == nullptr) {
    step = pooled_step_for(need);
    // A scratch tree's first block stays within the scratch heap's first
    // chunk, which is kept from one tree to the next.
    if (m_scratch != nullptr && step > kLastBlockStep - 1) step = kLastBlockStep - 1;
    bytes = pooled_sizes().bytes[step];
    room = static_cast<char*>(take_fixed(bytes));
    if (room == nullptr) return;
  }
  unsigned long slot_share = bytes * b.slot_bytes / need / sizeof(PiAttrSlot);
  if (slot_share == 0) slot_share = 1;
  m_slot_next = reinterpret_cast<PiAttrSlot*>(room);
  m_slots_left = slot_share;
  m_storage_next = room + slot_share * sizeof(PiAttrSlot);
  m_storage_left = bytes - slot_share * sizeof(PiAttrSlot);
  m_storage_step = m_slot_step = step < kLastBlockStep ? step + 1 : step;
}

Pit::Pit(Chunk* chunk, unsigned int version, unsigned long flags) : Pit(chunk, version, flags, nullptr, 0, 0) {}

Pit::Pit(Chunk* chunk, unsigned int version, unsigned long flags, char* room, unsigned long bytes, int step,
         ZK7NSRK::RkHeap* scratch, bool owns_scratch)
    : m_next_in_chunk(nullptr),
      m_cached(false),
      m_in_chunk_heap(false),
      m_hollow(false),
      m_ws_held(false),
      m_version(version),
      m_flags(flags),
      m_ws_flags(0),
      m_ws_version(0),
      m_ws_token_mode(0),
      m_ws_line_starts(nullptr),
      m_ws_line_count(0),
      m_ws_list_text(nullptr),
      m_ws_list_length(0),
      m_chunk(chunk),
      m_root(nullptr),
      m_current(nullptr),
      m_pending_first(0),
      m_present(nullptr),
      m_first_table(nullptr),
      m_first_size(0),
      m_first_count(0),
      m_noted_count(0),
      m_noted_head(nullptr),
      m_noted_tail(nullptr),
      m_noted_at(nullptr),
      m_noted_end(nullptr),
      m_noted_entered(0),
      m_storage_step(0),
      m_noted_entering(nullptr),
      m_dbg_history(nullptr),
      m_dbg_prefix(nullptr),
      m_storage_next(nullptr),
      m_storage_left(0),
      m_slot_next(nullptr),
      m_slots_left(0),
      m_slot_step(0),
      m_ws_usual_token(false),
      m_noted_lost(false),
      m_checked(runtimechecker_Active()),
      m_index_waits(scratch != nullptr),
      m_owns_scratch(owns_scratch),
      m_leaf_lists(false),
      m_scratch(scratch),
      m_tracked_at(0) {
  if (chunk == nullptr) return;
  if (const ChunkSide* side = chunk->SideIfMade()) m_tracked_at = side->m_pi_tracked_count;
  begin_storage(room, bytes, step);
  // The presence bits: from the first storage block when it has room, else
  // a block of their own.
  constexpr unsigned long kPresentBytes = kPresentWords * sizeof(uint64_t);
  void* bits = nullptr;
  if (m_checked) {
    bits = chunk_heap_allocate(chunk, kPresentBytes);
  } else if (m_storage_left >= kPresentBytes) {
    bits = m_storage_next;
    m_storage_next += kPresentBytes;
    m_storage_left -= kPresentBytes;
  } else {
    bits = take_fixed(kPresentBytes);
  }
  if (bits != nullptr) {
    m_present = static_cast<uint64_t*>(bits);
    std::memset(m_present, 0, kPresentBytes);
  } else {
    m_storage_left = 0;
  }
}


Pit* Pit::Make(Chunk* chunk, unsigned int version, unsigned long flags) {
  if (chunk != nullptr) {
    FirstBlocks b = first_blocks_of(chunk, flags, runtimechecker_Active());
    if (b.pooled) {
      int step = pooled_step_for(b.storage + b.slot_bytes + kRecordRoom);
      unsigned long bytes = ZK7NSRK::RkHeap::PooledBlockSize(step);
      if (char* room = static_cast<char*>(chunk_heap_allocate_fixed(chunk, bytes))) {
        Pit* pit = ::new (room) Pit(chunk, version, flags, room + kRecordRoom, bytes - kRecordRoom, step);
        pit->m_in_chunk_heap = true;
        return pit;
      }
    } else if (!runtimechecker_Active()) {
      // A small tree's record is a block of the chunk's heap as well: the
      // heap takes it where its elements go, instead of the C library.
      if (void* room = chunk_heap_allocate_fixed(chunk, kRecordRoom)) {
        Pit* pit = ::new (room) Pit(chunk, version, flags);
        pit->m_in_chunk_heap = true;
        return pit;
      }
    }
  }
  return new Pit(chunk, version, flags);
}

namespace {

// The scratch heap of a thread: trees made to be written once are built on
// it one after the other, and it is emptied after each (its first chunk
// stays, so a small tree takes no lock of the heap pool).
struct ScratchHeap {
  ZK7NSRK::RkHeap* heap = nullptr;
  bool lent = false;
  ~ScratchHeap() { ZK7NSRK::RkHeap::Destroy(heap); }
};

thread_local ScratchHeap t_scratch;

// The size of a scratch heap's first chunk: the largest the pool keeps.
constexpr unsigned long kScratchHint = 11000;

// The thread's scratch heap, lent (made on first use), or a heap of its own
// (`own`) while the thread's is lent to another tree; null without memory.
ZK7NSRK::RkHeap* take_scratch(bool& own) {
  own = t_scratch.lent;
  if (own) return ZK7NSRK::RkHeap::Create(kScratchHint);
  if (t_scratch.heap == nullptr) t_scratch.heap = ZK7NSRK::RkHeap::Create(kScratchHint);
  if (t_scratch.heap != nullptr) t_scratch.lent = true;
  return t_scratch.heap;
}

// Records of trees released on a thread, kept for the thread's next trees
// made for their XML: a script's list deleted hands its chunks' records to
// the next script's, without the C library's bins. At most kCachedRecords
// are kept (the rest go back at once); all go back when the thread ends.
constexpr unsigned int kCachedRecords = 1024;

struct RecordCache {
  // The kept records, each holding the next one's address in its first
  // bytes.
  void* first = nullptr;
  unsigned int count = 0;
  // Set once the thread's records went back: a tree released later in the
  // thread's end (another thread-local's clean-up) goes back at once.
  bool closed = false;
  ~RecordCache() {
    while (first != nullptr) {
      void* next;
      std::memcpy(&next, first, sizeof next);
      ::operator delete(first);
      first = next;
    }
    count = 0;
    closed = true;
  }
};

static_assert(sizeof(Pit) >= sizeof(void*), "a kept record holds the next one's address");
// A hollow tree keeps its record for the life of its chunk: 304 bytes, a
// 320-byte block of the C library (the record without holes).
static_assert(sizeof(Pit) <= 304, "the tree's record stays without holes");

thread_local RecordCache t_records;

// Room for a tree's record, as `new Pit` takes it.
void* take_record() {
  RecordCache& c = t_records;
  if (void* room = c.first) {
    std::memcpy(&c.first, room, sizeof c.first);
    --c.count;
    return room;
  }
  return ::operator new(sizeof(Pit));
}

// A record that `new Pit` or take_record gave, its tree destroyed.
void give_record(void* room) {
  RecordCache& c = t_records;
  if (c.count < kCachedRecords && !c.closed) {
    std::memcpy(room, &c.first, sizeof c.first);
    c.first = room;
    ++c.count;
    return;
  }
  ::operator delete(room);
}

}  // namespace

Pit* Pit::MakeForXml(Chunk* chunk, unsigned int version, unsigned long flags) {
  bool own = false;
  ZK7NSRK::RkHeap* heap = runtimechecker_Active() ? nullptr : take_scratch(own);
  // Without a scratch heap the tree is an ordinary one.
  if (heap == nullptr) return Make(chunk, version, flags);
  return ::new (take_record()) Pit(chunk, version, flags, nullptr, 0, 0, heap, own);
}

void* Pit::take_fixed(unsigned long bytes) {
  return m_scratch != nullptr ? m_scratch->AllocateFixed(bytes) : chunk_heap_allocate_fixed(m_chunk, bytes);
}

void Pit::drop_scratch() {
  if (m_scratch == nullptr) return;
  if (m_owns_scratch) {
    ZK7NSRK::RkHeap::Destroy(m_scratch);
  } else {
    m_scratch->DeallocateAll();
    t_scratch.lent = false;
  }
  m_scratch = nullptr;
  m_owns_scratch = false;
}

// A hollow tree answers no lookup, and Renew begins the record anew.
void Pit::forget_elements() {
  m_root = nullptr;
  m_present = nullptr;
  m_current = nullptr;
  if (m_pending.capacity() != 0) std::vector<const Token*>().swap(m_pending);
  m_pending_first = 0;
  m_first_table = nullptr;
  m_first_size = 0;
  if (m_first.capacity() != 0) std::vector<PiElem*>().swap(m_first);
  m_first_count = 0;
  m_noted_head = m_noted_tail = nullptr;
  m_noted_at = m_noted_end = nullptr;
  m_noted_count = m_noted_entered = 0;
  m_noted_entering = nullptr;
  m_noted_lost = false;
  m_leaf_lists = false;
  m_storage_next = nullptr;
  m_storage_left = 0;
  m_storage_step = 0;
  m_slot_next = nullptr;
  m_slots_left = 0;
  m_slot_step = 0;
}

bool Pit::Hollow() {
  if (m_hollow) return true;
  // The tree stays whole while the runtime checker watched it, or once an
  // element became tracked since it was begun (its own or, nested, another
  // tree's: it cannot tell) or the checker knows attributes.
  const ChunkSide* side = m_chunk != nullptr ? m_chunk->SideIfMade() : nullptr;
  if (m_checked || m_chunk == nullptr ||
      (side != nullptr && (side->m_pi_tracked_count != m_tracked_at || !side->m_pi_registered_attrs.empty()))) {
    // A heap the thread lent it becomes its own: the thread's goes with the
    // thread, and the tree may outlive it.
    if (m_scratch != nullptr && !m_owns_scratch) {
      t_scratch.heap = nullptr;
      t_scratch.lent = false;
      m_owns_scratch = true;
    }
    // Its leaf lists were made for a tree no reader meets: readers meet
    // this one (its index made first, so that the leaves are noted as
    // they are made, as building notes them).
    if (m_leaf_lists) expand_token_runs();
    if (m_index_waits) index_by_walk();
    if (m_leaf_lists) expand_leaf_lists();
    return false;
  }
  drop_scratch();
  forget_elements();
  m_hollow = true;
  return true;
}

void Pit::Renew(bool for_xml) {
  if (!m_hollow) return;
  Pit* next = m_next_in_chunk;
  bool cached = m_cached;
  bool in_heap = m_in_chunk_heap;
  Chunk* chunk = m_chunk;
  unsigned int version = m_version;
  unsigned long flags = m_flags;
  this->~Pit();
  bool own = false;
  ZK7NSRK::RkHeap* heap = for_xml && !runtimechecker_Active() ? take_scratch(own) : nullptr;
  ::new (this) Pit(chunk, version, flags, nullptr, 0, 0, heap, own);
  m_next_in_chunk = next;
  m_cached = cached;
  m_in_chunk_heap = in_heap;
}

void Pit::Release(Pit* pit) {
  if (pit == nullptr) return;
  const bool in_heap = pit->m_in_chunk_heap;
  pit->~Pit();
  // Every tree is a Pit of its own (no class derives from it): its record
  // is sizeof(Pit) bytes.
  if (!in_heap) give_record(pit);
}

// A scratch tree that stayed whole: what its elements hold goes, and the
// chunk forgets them, before the storage goes.
void Pit::release_tracked_elements() {
  ChunkSide* side = m_chunk != nullptr ? m_chunk->SideIfMade() : nullptr;
  if (side == nullptr || side->m_pi_tracked_count == m_tracked_at) return;
  std::vector<PiElem*> mine;
  for (PiElem* e = m_root; e != nullptr; e = e->GetNextElement())
    if (e->m_extra != nullptr) {
      e->ReleaseResources();
      mine.push_back(e);
    }
  std::sort(mine.begin(), mine.end());
  std::vector<PiElem*>& tracked = side->m_pi_tracked_elems;
  tracked.erase(std::remove_if(tracked.begin(), tracked.end(),
                               [&](PiElem* e) { return std::binary_search(mine.begin(), mine.end(), e); }),
                tracked.end());
}

Pit::~Pit() {
  if (m_scratch != nullptr) release_tracked_elements();
  drop_scratch();
  delete m_dbg_history;
  delete m_dbg_prefix;
}

void Pit::SetDbgPrefix(const String& prefix) {
  if (m_dbg_prefix == nullptr)
    m_dbg_prefix = new String(prefix);
  else
    *m_dbg_prefix = prefix;
}

const String& Pit::GetDbgPrefix() const {
  static const String kNone;
  return m_dbg_prefix != nullptr ? *m_dbg_prefix : kNone;
}

void Pit::AddDebugHistory(String* entry) {
  if (m_dbg_history == nullptr) m_dbg_history = new PitDebugHistory();
  m_dbg_history->AddTail(entry);
}

bool Pit::new_noted_group() {
  void* room = new_object_storage(sizeof(NotedGroup));
  if (room == nullptr) return false;
  NotedGroup* g = static_cast<NotedGroup*>(room);
  g->next = nullptr;
  if (m_noted_tail != nullptr)
    m_noted_tail->next = g;
  else
    m_noted_head = g;
  m_noted_tail = g;
  m_noted_at = g->elems;
  m_noted_end = g->elems + NotedGroup::kSize;
  return true;
}

unsigned int Pit::GetParseInfoVersion() const { return m_chunk != nullptr ? m_chunk->GetEffectiveParseInfoVersion() : m_version; }

unsigned int Pit::GetLanguage() const { return m_chunk != nullptr ? m_chunk->GetLanguage() : 0; }

unsigned long Pit::chunk_flags() const { return m_chunk->Side().m_latest_parseinfo_flags; }

unsigned int Pit::chunk_version() const { return m_chunk->GetEffectiveParseInfoVersion(); }

bool Pit::HoldWriteState(unsigned long flags, unsigned int version) {
  bool was = m_ws_held;
  m_ws_held = true;
  m_ws_flags = flags;
  m_ws_version = version;
  m_ws_token_mode = TokenModeOf(flags, version);
  m_ws_usual_token = (m_ws_token_mode & (kTokenUsual | kTokenEveryKind | kTokenCat)) == (kTokenUsual | kTokenEveryKind);
  line_starts_of(m_chunk, m_ws_line_starts, m_ws_line_count);
  list_text_of(m_chunk, m_ws_list_text, m_ws_list_length);
  // Watched trees keep every element an object of its own with attribute
  // objects: their token values are never kept in place.
  if (m_checked) m_ws_list_length = 0;
  return was;
}

void Pit::list_text_of(const Chunk* chunk, const char*& text, unsigned long& length) {
  const ChunkList* list = chunk != nullptr ? chunk->m_chunklist : nullptr;
  text = list != nullptr ? list->m_text : nullptr;
  length = list != nullptr && list->m_text != nullptr ? list->m_length : 0;
}

void Pit::line_starts_of(const Chunk* chunk, const char*& starts, unsigned long& count) {
  const ChunkList* list = chunk != nullptr ? chunk->m_chunklist : nullptr;
  starts = list != nullptr ? static_cast<const char*>(list->m_line_starts) : nullptr;
  count = list != nullptr ? list->m_line_starts.length() / 4 : 0;
}

__attribute__((always_inline)) inline void* Pit::new_object_storage(unsigned long size) {
  if (m_chunk == nullptr) return nullptr;
  if (m_checked) return m_present != nullptr ? chunk_heap_allocate(m_chunk, size) : nullptr;
  size = (size + 7) & ~7ul;
  if (m_storage_left < size) {
    // Without presence bits the storage gives no room (see m_present).
    if (m_present == nullptr) return nullptr;
    unsigned long step = storage_block_bytes(m_storage_step);
    unsigned long block = step < size ? size : step;
    if (m_storage_step < kLastBlockStep) ++m_storage_step;
    m_storage_next = static_cast<char*>(take_fixed(block));
    if (m_storage_next == nullptr) {
      m_storage_left = 0;
      return nullptr;
    }
    m_storage_left = block;
  }
  void* p = m_storage_next;
  m_storage_next += size;
  m_storage_left -= size;
  return p;
}

PiAttrSlot* Pit::new_slot(PiElem* elem) { return new_slots(elem, 1); }

PiAttrSlot* Pit::new_slots(PiElem* elem, unsigned int k) {
  unsigned int n = elem->m_slot_count;
  bool at_end = n == 0 || elem->m_slots + n == m_slot_next;
  if (m_slots_left < k || !at_end) {
    // Move the array to the end of the slot blocks (a new block when it
    // does not fit the rest of this one).
    if (m_slots_left < n + k) {
      unsigned long fill = slot_block_count(m_slot_step);
      unsigned long block = fill < n + k ? n + k : fill;
      if (m_slot_step < kLastBlockStep) ++m_slot_step;
      PiAttrSlot* room =
          static_cast<PiAttrSlot*>(take_fixed(block * sizeof(PiAttrSlot)));
      if (room == nullptr) return nullptr;
      m_slot_next = room;
      m_slots_left = block;
    }
    if (n != 0) std::memcpy(m_slot_next, elem->m_slots, n * sizeof(PiAttrSlot));
    elem->m_slots = m_slot_next;
    m_slot_next += n;
    m_slots_left -= n;
  }
  if (n == 0) elem->m_slots = m_slot_next;
  PiAttrSlot* slot = m_slot_next;
  m_slot_next += k;
  m_slots_left -= k;
  elem->m_slot_count = n + k;
  return slot;
}

__attribute__((always_inline)) inline int Pit::open_element(unsigned int id, const Node* node) {
  void* room = new_object_storage(sizeof(PiElem));
  if (room == nullptr) return 0;
  place_element(room, id, node);
  return 1;
}

// Out of line for the callers other than the node walk.
int Pit::NewElement(unsigned int id, const Node* node) { return NewElementInline(id, node); }

__attribute__((noinline)) int Pit::new_element_slow(unsigned int id, const Node* node) {
  if (!m_pending.empty()) OutputStoredComments();
  return open_element(id, node);
}

int Pit::NewCommentElement(unsigned int id, const Node* node) { return open_element(id, node); }

namespace {

// Copies 4 to 16 bytes that hold no NUL byte to `to`, NUL-terminated;
// false (nothing written) when one of them is NUL.
template <class W>
inline bool copy_words_to(char* to, const char* text, unsigned long length) {
  if (!pit_words::copy_pair<W>(to, text, length)) return false;
  to[length] = '\0';
  return true;
}

// The first `length` bytes of the text (up to a NUL byte among them),
// NUL-terminated, at `to`, which has room for length + 1 bytes.
inline void copy_text_to(char* to, const char* text, unsigned long length) {
  if (length >= 8 && length <= 16) {
    if (copy_words_to<uint64_t>(to, text, length)) return;
  } else if (length >= 4 && length < 8) {
    if (copy_words_to<uint32_t>(to, text, length)) return;
  } else if (length != 0 && length < 4 && text[0] != '\0' && text[length / 2] != '\0' && text[length - 1] != '\0') {
    to[0] = text[0];
    to[length / 2] = text[length / 2];
    to[length - 1] = text[length - 1];
    to[length] = '\0';
    return;
  }
  const void* nul = length != 0 ? std::memchr(text, 0, length) : nullptr;
  if (nul != nullptr) length = static_cast<unsigned long>(static_cast<const char*>(nul) - text);
  if (length != 0) std::memcpy(to, text, length);
  to[length] = '\0';
}

// The slots of a usual token element: its value (copied to `value`), line,
// column, size and offset, and its category when `cat` is not null (a text
// that lives as long as the process: kept, not copied).
inline void fill_token_slots(PiAttrSlot* slot, char* value, const char* text, unsigned long length,
                             const int location[4], const char* cat) {
  copy_text_to(value, text, length);
  slot[0].m_id = PIA_value;
  slot[0].m_type = PiAttr::VT_TEXT;
  slot[0].m_value.text = value;
  slot[1].m_id = PIA_line;
  slot[2].m_id = PIA_col;
  slot[3].m_id = PIA_size;
  slot[4].m_id = PIA_offset;
  for (int i = 0; i < 4; ++i) {
    slot[i + 1].m_type = PiAttr::VT_INTEGER;
    slot[i + 1].m_value.integer = location[i];
  }
  if (cat != nullptr) {
    slot[5].m_id = PIA_cat;
    slot[5].m_type = PiAttr::VT_TEXT;
    slot[5].m_value.text = cat;
  }
}

}  // namespace

__attribute__((always_inline)) inline int Pit::open_token_element(const Node* node, const char* text,
                                                                  unsigned long length, const int location[4],
                                                                  const char* cat) {
  if (!m_pending.empty()) OutputStoredComments();
  if (m_checked) {
    // Watched elements are objects of their own with attribute objects.
    if (open_element(PIE_TOKEN, node) == 0) return 0;
    static const unsigned int kIds[4] = {PIA_line, PIA_col, PIA_size, PIA_offset};
    AddAttribute(PIA_value, text, length);
    int r = AddIntegerAttributes(kIds, location, 4);
    if (cat != nullptr) r = AddAttribute(PIA_cat, cat);
    return r;
  }
  // The element, its slots and the copy of its value in one room of the
  // tree's storage. Slots added later move to the slot blocks (the
  // element's array does not end where they go on).
  if (text == nullptr) length = 0;
  const unsigned int count = cat != nullptr ? 6 : 5;
  const unsigned long head = sizeof(PiElem) + count * sizeof(PiAttrSlot);
  char* room = static_cast<char*>(new_object_storage(head + length + 1));
  if (room == nullptr) return 0;
  place_element(room, PIE_TOKEN, node);
  PiAttrSlot* slot = reinterpret_cast<PiAttrSlot*>(room + sizeof(PiElem));
  m_current->m_slots = slot;
  m_current->m_slot_count = count;
  fill_token_slots(slot, room + head, text, length, location, cat);
  return 1;
}

int Pit::NewTokenElement(const Node* node, const char* text, unsigned long length, const int location[4],
                         const char* cat) {
  return open_token_element(node, text, length, location, cat);
}

void PiElem::make_token_slots() {
  const PiTokenValue* v = KeptToken();
  const unsigned int count = v->count();
  const unsigned long head = count * sizeof(PiAttrSlot);
  char* room = m_chunk != nullptr ? static_cast<char*>(chunk_heap_allocate(m_chunk, head + v->length() + 1)) : nullptr;
  if (room == nullptr) {
    // Out of memory: the element is left without attributes.
    m_slot_count = 0;
    m_slots = nullptr;
    return;
  }
  PiAttrSlot* slot = reinterpret_cast<PiAttrSlot*>(room);
  fill_token_slots(slot, room + head, v->text, v->length(), v->location, v->cat);
  m_slot_count = count;
  m_slots = slot;
}

// A token element built whole: its value copied and its slots made (a
// token of another chunk or of a side record, an unplaced one, a value
// outside the text of the chunk's list, a watched tree, no walk holding
// the values).
__attribute__((noinline)) int Pit::add_built_token_element(const Node* node, const Token* t, const char* cat) {
  // The offset from the line starts of the token's list, read in place
  // (those of the tree's chunk taken once while a walk holds them).
  const char* starts = m_ws_line_starts;
  unsigned long count = m_ws_line_count;
  if (!m_ws_held || t->GetChunk() != m_chunk) line_starts_of(t->GetChunk(), starts, count);
  const int location[4] = {static_cast<int>(t->m_line), static_cast<int>(t->CharCol()),
                           static_cast<int>(t->CharSize()), static_cast<int>(t->CharOffsetFrom(starts, count))};
  int r = open_token_element(node, t->m_text, t->m_textlen, location, cat);
  EndElement();
  return r;
}


__attribute__((always_inline)) inline bool Pit::keeps_token_in_place(const Token* t) const {
  return m_ws_held && value_in_list_text(t);
}

__attribute__((always_inline)) inline bool Pit::kept_token_room_at_hand() const {
  return m_pending.empty() && m_storage_left >= kKeptTokenRoom;
}

__attribute__((always_inline)) inline void Pit::place_kept_token_at_hand(const Node* node, const Token* t,
                                                                         const char* cat) {
  char* room = m_storage_next;
  m_storage_next += kKeptTokenRoom;
  m_storage_left -= kKeptTokenRoom;
  place_kept_token(room, node, t, cat, token_noted());
}

__attribute__((always_inline)) inline void Pit::place_kept_token(char* room, const Node* node, const Token* t,
                                                                 const char* cat, bool noted) {
  constexpr unsigned long kElem = (sizeof(PiElem) + 7) & ~7ul;
  PiTokenValue* v = reinterpret_cast<PiTokenValue*>(room + kElem);
  // The location as the token's CharCol, CharSize and CharOffset give it
  // for a placed token without a side record.
  const unsigned int line = t->m_line;
  unsigned int start = 0;
  if (line - 1 < m_ws_line_count) std::memcpy(&start, m_ws_line_starts + 4ul * (line - 1), 4);
  v->text = t->m_text;
  v->location[0] = static_cast<int>(line);
  v->location[1] = static_cast<int>(t->m_bytecol);
  v->location[2] = static_cast<int>(t->m_textlen);
  v->location[3] = static_cast<int>(start + t->m_bytecol - 1);
  v->cat = cat;
  // The element, made and closed as place_element and EndElement would.
  PiElem* e = ::new (room) PiElem(PIE_TOKEN, m_chunk, node, false);
  e->m_slots = reinterpret_cast<PiAttrSlot*>(v);
  e->m_slot_count = PiElem::kKeptSlots;
  if (m_current != nullptr)
    m_current->AddChildElem(e);
  else
    m_root = e;
  // Last, so that the call is the tail of the caller's way.
  if (__builtin_expect(!noted, 0)) note_first_token(e);
}

// Out of line: the usual token's way then keeps no call of its own, so
// that it needs no registers saved.
__attribute__((noinline)) void Pit::note_first_token(PiElem* e) {
  m_present[kTokenBit / 64] |= kTokenMask;
  note_first(e);
}

// A token element kept in place when a comment is queued or the storage
// block is full, else built whole.
__attribute__((noinline)) int Pit::add_token_element_slow(const Node* node, const Token* t, const char* cat) {
  if (!keeps_token_in_place(t)) return add_built_token_element(node, t, cat);
  if (!m_pending.empty()) OutputStoredComments();
  char* room = static_cast<char*>(new_object_storage(kKeptTokenRoom));
  if (room == nullptr) return 0;
  place_kept_token(room, node, t, cat, token_noted());
  return 1;
}

int Pit::AddTokenElement(const Node* node, const Token* t, const char* cat) {
  // The usual token: placed, of the tree's chunk, without a side record,
  // its value in the text of the chunk's list (none is while the runtime
  // checker watches). Its element keeps the value where it is, with the
  // location, until a reader asks for slots. Made here without a call when
  // no comment is queued and the storage block has room (the tree's first
  // token element enters the per-id index on the way).
  if (__builtin_expect(!keeps_token_in_place(t) || !kept_token_room_at_hand(), 0))
    return add_token_element_slow(node, t, cat);
  place_kept_token_at_hand(node, t, cat);
  return 1;
}

template <bool kValued>
__attribute__((always_inline)) inline bool Pit::AddUsualWalkToken(const Node* node, const Token* t) {
  // What TokenPIT and AddTokenElement test for the usual token, at once:
  // held write state with the usual token mode and no category, not a
  // comment nor a token without a value, a value; then AddTokenElement's
  // test of its way (the value in the list's text, the state known held)
  // without a call.
  const unsigned int id = t->m_id;
  if (__builtin_expect(!m_ws_usual_token || PitIsComment(id) || id == 10048 || (!kValued && t->m_textlen == 0) ||
                           !value_in_list_text(t) || !kept_token_room_at_hand(),
                       0))
    return false;
  place_kept_token_at_hand(node, t, nullptr);
  return true;
}

// Any token of a walk: the usual one made here, without a call (its value
// in the text of the list: not null), any other through TokenPITAny.
// Kept out of line: the callers stay small.
__attribute__((noinline)) void TokenPIT(Pit& pit, const Token* t, const Node* node) {
  if (t == nullptr) return;
  if (!pit.AddUsualWalkToken(node, t)) TokenPITAny(pit, t, node);
}

// TokenPIT for a token known to be there with a value (the walk's loop
// tests both before it writes a child's token).
__attribute__((noinline)) void TokenPITValued(Pit& pit, const Token* t, const Node* node) {
  if (!pit.AddUsualWalkToken<true>(node, t)) TokenPITAny(pit, t, node);
}

// The tokens of a run, the usual one made in the loop without a call.
void TokenRunPIT(Pit& pit, const Token* first, const Token* last, const Node* node) {
  if (pit.TokenRunsOpen()) {
    for (const Token* t = first; t != nullptr && t != last;) {
      // Usual tokens in a row kept as one run where the tree allows it.
      const Token* after = pit.AddTokenRun(node, t, last);
      if (after != t) {
        t = after;
        continue;
      }
      if (!pit.AddUsualWalkToken(node, t)) TokenPITAny(pit, t, node);
      t = t->GetNextToken();
    }
  } else {
    for (const Token* t = first; t != nullptr && t != last; t = t->GetNextToken())
      if (!pit.AddUsualWalkToken(node, t)) TokenPITAny(pit, t, node);
  }
  if (last != nullptr && !pit.AddUsualWalkToken(node, last)) TokenPITAny(pit, last, node);
}

int Pit::AddLeafElement(unsigned int id, unsigned int attr, const char* text, unsigned long length) {
  if (!m_pending.empty()) OutputStoredComments();
  if (open_element(id, nullptr) == 0) return 0;
  PiElem* e = m_current;
  if (e->HasAttributeObjects()) {
    // A watched element holds its attributes as objects: its text goes there,
    // where the writer reads it.
    const int r = AddAttribute(attr, text, length);
    m_current = e->m_parent;
    return r;
  }
  // The element is new: its one slot is the next of the slot block when
  // there is one left (what new_slots does, without the call).
  PiAttrSlot* slot;
  if (m_slots_left != 0) {
    slot = m_slot_next;
    e->m_slots = slot;
    e->m_slot_count = 1;
    ++m_slot_next;
    --m_slots_left;
  } else {
    slot = new_slots(e, 1);
  }
  if (slot != nullptr) {
    slot->m_id = attr;
    slot->m_type = PiAttr::VT_TEXT;
    slot->m_value.text = storage_copy(text, length);
  }
  m_current = e->m_parent;
  return slot != nullptr ? 1 : 0;
}

int Pit::AddLeafElements(unsigned int id, unsigned int attr, unsigned int empty_id, const char* const* texts,
                         const unsigned int* lengths, unsigned int n) {
  if (n == 0) return 1;
  if (!m_pending.empty()) OutputStoredComments();
  if (m_checked || m_chunk == nullptr || m_current == nullptr) {
    // Watched elements are objects of their own, and a tree without a
    // current element takes the first as its root: one by one.
    int r = 1;
    for (unsigned int i = 0; i < n; ++i) {
      if (lengths[i] == 0) {
        r = NewElement(empty_id, nullptr);
        EndElement();
      } else {
        r = AddLeafElement(id, attr, texts[i], lengths[i]);
      }
    }
    return r;
  }
  // The elements, then the slots of those with a text, then the texts.
  constexpr unsigned long kElement = (sizeof(PiElem) + 7) & ~7ul;
  unsigned long with_text = 0;
  unsigned long text_bytes = 0;
  for (unsigned int i = 0; i < n; ++i) {
    if (lengths[i] == 0) continue;
    ++with_text;
    text_bytes += lengths[i] + 1;
  }
  char* room = static_cast<char*>(new_object_storage(n * kElement + with_text * sizeof(PiAttrSlot) + text_bytes));
  if (room == nullptr) return 0;
  PiElem* parent = m_current;
  PiAttrSlot* slot = reinterpret_cast<PiAttrSlot*>(room + n * kElement);
  char* text = reinterpret_cast<char*>(slot + with_text);
  for (unsigned int i = 0; i < n; ++i, room += kElement) {
    unsigned long length = lengths[i];
    place_element(room, length == 0 ? empty_id : id, nullptr);
    if (length != 0) {
      m_current->m_slots = slot;
      m_current->m_slot_count = 1;
      copy_text_to(text, texts[i], length);
      slot->m_id = attr;
      slot->m_type = PiAttr::VT_TEXT;
      slot->m_value.text = text;
      ++slot;
      text += length + 1;
    }
    m_current = parent;
  }
  return 1;
}

bool Pit::WrittenOnce() const {
  if (m_scratch == nullptr || m_checked || m_chunk == nullptr) return false;
  const ChunkSide* side = m_chunk->SideIfMade();
  return side == nullptr || (side->m_pi_tracked_count == m_tracked_at && side->m_pi_registered_attrs.empty());
}

int Pit::AddLeafList(unsigned int id, unsigned int attr, unsigned int empty_id, const char* const* texts,
                     const unsigned int* lengths, unsigned int n, bool texts_last) {
  PiElem* e = m_current;
  if (n == 0 || e == nullptr || !m_pending.empty() || !WrittenOnce() || e->m_extra != nullptr || e->m_slot_count != 0 || e->m_text != nullptr || e->GetFirstChildElement() != nullptr ||
      !PiLeafListWritable(e->m_id, id, empty_id))
    return AddLeafElements(id, attr, empty_id, texts, lengths, n);
  // A lasting text that ends at its length is the C text a copy would be.
  auto kept = [&](unsigned int i) { return texts_last && texts[i][lengths[i]] == '\0'; };
  unsigned long text_bytes = 0;
  for (unsigned int i = 0; i < n; ++i)
    if (lengths[i] != 0 && !kept(i)) text_bytes += lengths[i] + 1;
  const unsigned long head = (offsetof(PiLeafList, texts) + n * sizeof(const char*) + 7) & ~7ul;
  char* room = static_cast<char*>(new_object_storage(head + text_bytes));
  if (room == nullptr) return 0;
  PiLeafList* list = reinterpret_cast<PiLeafList*>(room);
  list->count = n;
  list->id = id;
  list->attr = attr;
  list->empty_id = empty_id;
  char* text = room + head;
  for (unsigned int i = 0; i < n; ++i) {
    const unsigned long length = lengths[i];
    if (length == 0) {
      list->texts[i] = nullptr;
      continue;
    }
    if (kept(i)) {
      list->texts[i] = texts[i];
      continue;
    }
    copy_text_to(text, texts[i], length);
    list->texts[i] = text;
    text += length + 1;
  }
  e->m_slots = reinterpret_cast<PiAttrSlot*>(list);
  e->m_slot_count = PiElem::kLeafListSlots;
  m_leaf_lists = true;
  return 1;
}

void Pit::expand_leaf_lists() {
  m_leaf_lists = false;
  PiElem* const current = m_current;
  // Comments queued meanwhile belong to the building, not to the leaves.
  std::vector<const Token*> pending;
  pending.swap(m_pending);
  std::vector<unsigned int> lengths;
  for (PiElem* e = m_root; e != nullptr; e = e->GetNextElement()) {
    if (e->m_slot_count != PiElem::kLeafListSlots) continue;
    const PiLeafList& list = *reinterpret_cast<const PiLeafList*>(e->m_slots);
    // A text kept is a C text; one cut to nothing by a NUL byte stays a
    // leaf with a text, not an empty leaf.
    lengths.assign(list.count, 0);
    for (unsigned int i = 0; i < list.count; ++i)
      if (list.texts[i] != nullptr) lengths[i] = std::max<unsigned int>(static_cast<unsigned int>(std::strlen(list.texts[i])), 1u);
    e->m_slots = nullptr;
    e->m_slot_count = 0;
    m_current = e;
    AddLeafElements(list.id, list.attr, list.empty_id, list.texts, lengths.data(), list.count);
  }
  m_pending.swap(pending);
  m_current = current;
}

void Pit::OutputStoredComments() {
  // Writing a comment opens an element, which must not write the queue again.
  while (m_pending_first < m_pending.size()) {
    const Token* t = m_pending[m_pending_first++];
    TokenPIT(*this, t, nullptr);
  }
  m_pending.clear();
  m_pending_first = 0;
}

namespace {

// The slot of an id in the open-addressed table of first elements.
size_t first_slot(PiElem* const* table, size_t size, unsigned int id) {
  size_t mask = size - 1;
  size_t i = (id * 2654435761u) & mask;
  while (table[i] != nullptr && table[i]->GetID() != id) i = (i + 1) & mask;
  return i;
}

}  // namespace

// The per-id index holds only ids of the element range; any other id is
// kept out of it. Only the first element of an id is entered.
void Pit::link(PiElem* elem, int id) {
  if (elem == nullptr || id < static_cast<int>(PIE_BASE) || id > static_cast<int>(PIE_LAST)) return;
  if (m_index_waits) index_by_walk();
  if (m_present == nullptr) return;
  unsigned int bit = static_cast<unsigned int>(id) - PIE_BASE;
  uint64_t& word = m_present[bit / 64];
  uint64_t mask = uint64_t{1} << (bit % 64);
  if ((word & mask) != 0) return;
  word |= mask;
  note_first(elem);
}

void Pit::enter_first(PiElem* elem) const {
  if (2 * (m_first_count + 1) > m_first_size) {
    // Past half full the table doubles, on the heap.
    std::vector<PiElem*> grown(2 * m_first_size, nullptr);
    for (size_t i = 0; i < m_first_size; ++i)
      if (PiElem* e = m_first_table[i]) grown[first_slot(grown.data(), grown.size(), e->GetID())] = e;
    m_first.swap(grown);
    m_first_table = m_first.data();
    m_first_size = m_first.size();
  }
  m_first_table[first_slot(m_first_table, m_first_size, elem->GetID())] = elem;
  ++m_first_count;
}

void Pit::enter_noted() const {
  if (m_first_size == 0) {
    m_first.assign(64, nullptr);
    m_first_table = m_first.data();
    m_first_size = m_first.size();
  }
  for (; m_noted_entered < m_noted_count; ++m_noted_entered) {
    unsigned int at = m_noted_entered % NotedGroup::kSize;
    if (at == 0) m_noted_entering = m_noted_entering == nullptr ? m_noted_head : m_noted_entering->next;
    enter_first(m_noted_entering->elems[at]);
  }
}

void Pit::index_by_walk() const {
  Pit* self = const_cast<Pit*>(this);
  // The token runs become elements first, noted by the walk.
  if (m_leaf_lists) self->expand_token_runs();
  self->m_index_waits = false;
  if (m_present == nullptr) return;
  for (PiElem* e = m_root; e != nullptr; e = e->GetNextElement()) {
    const unsigned int id = e->GetID();
    if (id < PIE_BASE || id > PIE_LAST) continue;
    const unsigned int bit = id - PIE_BASE;
    uint64_t& word = m_present[bit / 64];
    const uint64_t mask = uint64_t{1} << (bit % 64);
    if ((word & mask) != 0) continue;
    word |= mask;
    self->note_first(e);
  }
}

bool Pit::IsPresent(unsigned int id) const {
  if (id < PIE_BASE || id > PIE_LAST || m_hollow) return false;
  if (m_present == nullptr) return false;
  if (m_index_waits) index_by_walk();
  unsigned int bit = id - PIE_BASE;
  return (m_present[bit / 64] & (uint64_t{1} << (bit % 64))) != 0;
}

PiElem* Pit::first_by_walk(unsigned int id) const {
  for (PiElem* e = m_root; e != nullptr; e = e->GetNextElement())
    if (e->GetID() == id) return e;
  return nullptr;
}

PiElem* Pit::GetFirstWithID(unsigned int id) const {
  if (!IsPresent(id)) return nullptr;
  if (m_noted_entered < m_noted_count || m_first_size == 0) enter_noted();
  if (PiElem* e = m_first_table[first_slot(m_first_table, m_first_size, id)]) return e;
  // Present without a note: the first element of the id in document order.
  return m_noted_lost ? first_by_walk(id) : nullptr;
}

PiAttr* Pit::new_attr(unsigned int id) {
  void* room = new_object_storage(sizeof(PiAttr));
  if (room == nullptr) return nullptr;
  PiAttr* a = ::new (room) PiAttr(id, m_chunk);
  m_current->AddAttr(a);
  return a;
}

__attribute__((always_inline)) inline bool Pit::new_attribute(unsigned int id, PiAttrSlot*& slot, PiAttr*& object) {
  slot = nullptr;
  object = nullptr;
  PiElem* e = m_current;
  if (!e->HasAttributeObjects()) {
    // The usual slot: the next of the block, the element's array ending
    // there (what new_slot does, without the call).
    unsigned int n = e->m_slot_count;
    if (m_slots_left != 0 && (n == 0 || e->m_slots + n == m_slot_next)) {
      if (n == 0) e->m_slots = m_slot_next;
      slot = m_slot_next++;
      --m_slots_left;
      e->m_slot_count = n + 1;
      slot->m_id = id;
      return true;
    }
  }
  if (m_current->HasAttributeObjects()) {
    object = new_attr(id);
    return object != nullptr;
  }
  slot = new_slot(m_current);
  if (slot == nullptr) return false;
  slot->m_id = id;
  return true;
}

bool Pit::find_or_new_attribute(unsigned int id, PiAttrSlot*& slot, PiAttr*& object) {
  slot = nullptr;
  object = nullptr;
  if (m_current->HasAttributeObjects())
    object = m_current->find_object(id);
  else
    slot = const_cast<PiAttrSlot*>(m_current->find_slot(id));
  if (slot != nullptr || object != nullptr) return true;
  return new_attribute(id, slot, object);
}

namespace {

template <class A>
void set_text(A* a, const char* copy) {
  a->m_type = PiAttr::VT_TEXT;
  a->m_value.text = copy;
}

template <class A>
void set_integer(A* a, int value) {
  a->m_type = PiAttr::VT_INTEGER;
  a->m_value.integer = value;
}

template <class A>
void set_boolean(A* a, bool value) {
  a->m_type = PiAttr::VT_BOOLEAN;
  a->m_value.text = nullptr;
  a->m_value.boolean = value;
}

}  // namespace

// Gives a new or found attribute its text, in its object once objects exist,
// else in its slot.
int Pit::store_text_attr(PiAttrSlot* slot, PiAttr* object, const char* text) {
  if (object != nullptr) {
    object->SetTextValue(text);
  } else {
    if (text == nullptr) text = "";
    set_text(slot, storage_copy(text, std::strlen(text)));
  }
  return 1;
}

int Pit::add_text_attr(unsigned int id, const char* text) {
  if (m_current == nullptr) return 0;
  PiAttrSlot* slot;
  PiAttr* object;
  if (!new_attribute(id, slot, object)) return 0;
  return store_text_attr(slot, object, text);
}

int Pit::replace_text_attr(unsigned int id, const char* text) {
  if (m_current == nullptr) return 0;
  PiAttrSlot* slot;
  PiAttr* object;
  if (!find_or_new_attribute(id, slot, object)) return 0;
  return store_text_attr(slot, object, text);
}

int Pit::AddAttribute(unsigned int id, const char* text) { return add_text_attr(id, text); }

__attribute__((noinline)) int Pit::add_static_attribute_slow(unsigned int id, const char* text) {
  if (m_current == nullptr) return 0;
  PiAttrSlot* slot;
  PiAttr* object;
  if (!new_attribute(id, slot, object)) return 0;
  // Attribute objects copy their texts as ever.
  if (object != nullptr) return store_text_attr(slot, object, text);
  set_text(slot, text != nullptr ? text : "");
  return 1;
}

// The out-of-line form of AddAttributeInline.
int Pit::AddAttribute(unsigned int id, const char* text, unsigned long length) {
  return AddAttributeInline(id, text, length);
}

__attribute__((noinline)) int Pit::add_attribute_slow(unsigned int id, const char* text, unsigned long length) {
  if (m_current == nullptr) return 0;
#if defined(__SSE2__)
  if (text != nullptr && length - 17 <= 32 - 17 && m_storage_left >= 40) {
    // 17 to 32 bytes without a NUL byte (long names, literals) as the
    // current element's next slot, its array ending where the slot block
    // has room: the copy as two overlapping words of sixteen, the slot
    // taken as the inline way takes it.
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + length - 16));
    const __m128i zero = _mm_setzero_si128();
    if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(head, zero), _mm_cmpeq_epi8(tail, zero))) == 0) {
      if (PiAttrSlot* fast = take_slot_fast(m_current)) {
        char* copy = m_storage_next;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(copy), head);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(copy + length - 16), tail);
        copy[length] = '\0';
        const unsigned long size = (length + 1 + 7) & ~7ul;
        m_storage_next += size;
        m_storage_left -= size;
        fast->m_id = id;
        fast->m_type = PiAttr::VT_TEXT;
        fast->m_value.text = copy;
        return 1;
      }
    }
  }
#endif
  PiAttrSlot* slot;
  PiAttr* object;
  if (!new_attribute(id, slot, object)) return 0;
  const char* copy = storage_copy(text, length);
  if (object != nullptr)
    set_text(object, copy);
  else
    set_text(slot, copy);
  return 1;
}

// Copies 4 to 16 bytes (sizeof(W) to 2 * sizeof(W)) that hold no NUL byte,
// NUL-terminated; null when one of them is NUL (or out of memory: the
// caller's own path then finds the same).
template <class W>
char* Pit::copy_short(const char* text, unsigned long length) {
  W head, tail;
  std::memcpy(&head, text, sizeof(W));
  std::memcpy(&tail, text + length - sizeof(W), sizeof(W));
  if (pit_words::has_zero_byte(head) || pit_words::has_zero_byte(tail)) return nullptr;
  char* copy = static_cast<char*>(new_object_storage(length + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, &head, sizeof(W));
  std::memcpy(copy + length - sizeof(W), &tail, sizeof(W));
  copy[length] = '\0';
  return copy;
}

// The first `length` bytes of the text (up to a NUL byte among them),
// NUL-terminated, in the tree's storage.
__attribute__((always_inline)) inline char* Pit::storage_copy(const char* text, unsigned long length) {
  // The usual text (4 to 16 bytes without a NUL byte, room in the storage
  // block, no runtime checker) is copied without a call.
  if (length >= 4 && length <= 16 && text != nullptr && m_storage_left >= 24) {
    char* copy = m_storage_next;
    if (length >= 8 ? pit_words::copy_pair<uint64_t>(copy, text, length)
                    : pit_words::copy_pair<uint32_t>(copy, text, length)) {
      copy[length] = '\0';
      unsigned long size = (length + 1 + 7) & ~7ul;
      m_storage_next += size;
      m_storage_left -= size;
      return copy;
    }
  }
  return storage_copy_slow(text, length);
}

__attribute__((noinline)) char* Pit::storage_copy_slow(const char* text, unsigned long length) {
  if (text == nullptr) length = 0;
  if (length >= 4 && length <= 16) {
    // A short text (most values): read as two overlapping words, tested
    // for a NUL byte at once and copied as the same two words.
    char* copy = length >= 8 ? copy_short<uint64_t>(text, length) : copy_short<uint32_t>(text, length);
    if (copy != nullptr) return copy;
  } else if (length != 0 && length < 4 && text[0] != '\0' && text[length / 2] != '\0' && text[length - 1] != '\0') {
    // One to three bytes (punctuation, short keywords), none of them NUL.
    char* copy = static_cast<char*>(new_object_storage(length + 1));
    if (copy == nullptr) return nullptr;
    copy[0] = text[0];
    copy[length / 2] = text[length / 2];
    copy[length - 1] = text[length - 1];
    copy[length] = '\0';
    return copy;
  }
#if defined(__SSE2__)
  if (length - 17 <= 32 - 17) {
    // 17 to 32 bytes (long names, literals): two overlapping words of
    // sixteen, tested for a NUL byte at once and copied as they are.
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + length - 16));
    const __m128i zero = _mm_setzero_si128();
    if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(head, zero), _mm_cmpeq_epi8(tail, zero))) == 0) {
      char* copy = static_cast<char*>(new_object_storage(length + 1));
      if (copy == nullptr) return nullptr;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(copy), head);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(copy + length - 16), tail);
      copy[length] = '\0';
      return copy;
    }
  }
#endif
  const void* nul = length != 0 ? std::memchr(text, 0, length) : nullptr;
  if (nul != nullptr) length = static_cast<unsigned long>(static_cast<const char*>(nul) - text);
  char* copy = static_cast<char*>(new_object_storage(length + 1));
  if (copy == nullptr) return nullptr;
  if (length != 0) std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

int Pit::AddAttributeUndelimited(unsigned int id, const char* text) {
  if (m_current == nullptr) return 0;
  return add_text_attr(id, String(text != nullptr ? text : "").Undelimited());
}

__attribute__((noinline)) int Pit::add_integer_attribute_slow(unsigned int id, int value) {
  if (m_current == nullptr) return 0;
  PiAttrSlot* slot;
  PiAttr* object;
  if (!new_attribute(id, slot, object)) return 0;
  if (object != nullptr)
    set_integer(object, value);
  else
    set_integer(slot, value);
  return 1;
}

int Pit::AddIntegerAttributes(const unsigned int* ids, const int* values, unsigned int count) {
  if (m_current == nullptr || count == 0) return 0;
  if (m_current->HasAttributeObjects()) {
    for (unsigned int i = 0; i < count; ++i)
      if (AddAttribute(ids[i], values[i]) == 0) return 0;
    return 1;
  }
  // The slots at the end of the element's array where the slot block has
  // room past it (new_slots' usual way without the call).
  PiElem* e = m_current;
  const unsigned int n = e->m_slot_count;
  PiAttrSlot* slot;
  if (m_slots_left >= count && (n == 0 || e->m_slots + n == m_slot_next)) {
    if (n == 0) e->m_slots = m_slot_next;
    slot = m_slot_next;
    m_slot_next += count;
    m_slots_left -= count;
    e->m_slot_count = n + count;
  } else {
    slot = new_slots(e, count);
    if (slot == nullptr) return 0;
  }
  for (unsigned int i = 0; i < count; ++i) {
    slot[i].m_id = ids[i];
    set_integer(&slot[i], values[i]);
  }
  return 1;
}

int Pit::AddAttribute(unsigned int id, bool value) {
  if (m_current == nullptr) return 0;
  PiAttrSlot* slot;
  PiAttr* object;
  if (!new_attribute(id, slot, object)) return 0;
  if (object != nullptr)
    set_boolean(object, value);
  else
    set_boolean(slot, value);
  return 1;
}

namespace {

// The line comment kinds: a node's rebuilt text puts a line end after them.
inline bool ends_in_line_end(unsigned int kind) {
  return kind == 10016 || kind == 10017 || kind == 10025 || kind == 10026;
}

}  // namespace

int Pit::AddAttribute(unsigned int id, const Node* node) {
  if (m_current == nullptr || node == nullptr) return 0;
  // A token node's text is its token's, and so is that of a node of one
  // token other than a line comment (whose rebuilt text ends in a line
  // end): read in place and copied once, without a rebuild between.
  const Token* first = node->m_first;
  if (first != nullptr && (node->IsTokenNode() || (first == node->m_last && !ends_in_line_end(first->m_id))))
    return AddAttributeInline(id, first->m_text, first->m_textlen);
  return add_rebuilt_text_attr(id, node);
}

// Out of line: the token's way above keeps no stack frame of its own.
// A short rebuilt text is put together where the tree keeps it when the
// storage block has room for the longest short text (the value's slot is
// taken after it), else on the stack and copied once.
__attribute__((noinline)) int Pit::add_rebuilt_text_attr(unsigned int id, const Node* node) {
  constexpr unsigned long kShortText = 511;
  unsigned long length = 0;
  if (m_storage_left > kShortText && !m_current->HasAttributeObjects()) {
    char* text = m_storage_next;
    if (!node->RebuildTextInto(text, kShortText, &length)) return add_text_attr(id, node->GetRebuildedText());
    // Cut at a NUL byte, as a copy would.
    const void* nul = length != 0 ? std::memchr(text, 0, length) : nullptr;
    if (nul != nullptr) length = static_cast<unsigned long>(static_cast<const char*>(nul) - text);
    text[length] = '\0';
    unsigned long used = (length + 8) & ~7ul;
    if (used > m_storage_left) used = m_storage_left;
    m_storage_next += used;
    m_storage_left -= used;
    PiAttrSlot* slot;
    PiAttr* object;
    if (!new_attribute(id, slot, object)) return 0;
    set_text(slot, text);
    return 1;
  }
  char buffer[kShortText + 1];
  if (node->RebuildTextInto(buffer, kShortText, &length)) return AddAttribute(id, buffer, length);
  return add_text_attr(id, node->GetRebuildedText());
}

int Pit::AddAttributeLowercase(unsigned int id, const Node* node) {
  if (m_current == nullptr || node == nullptr) return 0;
  return add_text_attr(id, node->GetRebuildedText().InLowercase());
}

int Pit::AddAttributeUndelimited(unsigned int id, const Node* node) {
  if (m_current == nullptr || node == nullptr) return 0;
  String text = node->GetRebuildedText();
  text.Undelimit();
  return add_text_attr(id, text);
}

int Pit::AddOrReplaceAttribute(unsigned int id, const char* text) { return replace_text_attr(id, text); }

int Pit::AddOrReplaceAttribute(unsigned int id, const Node* node) {
  if (m_current == nullptr || node == nullptr) return 0;
  return replace_text_attr(id, node->GetRebuildedText());
}

int Pit::AddOrReplaceAttributeLowercase(unsigned int id, const Node* node) {
  if (m_current == nullptr || node == nullptr) return 0;
  return replace_text_attr(id, node->GetRebuildedText().InLowercase());
}

int Pit::AddOrReplaceAttributeUndelimited(unsigned int id, const Node* node) {
  if (m_current == nullptr || node == nullptr) return 0;
  String text = node->GetRebuildedText();
  text.Unquote();
  return replace_text_attr(id, text);
}

int Pit::AddOrReplaceAttribute(unsigned int id, int value) {
  if (m_current == nullptr) return 0;
  PiAttrSlot* slot;
  PiAttr* object;
  if (!find_or_new_attribute(id, slot, object)) return 0;
  if (object != nullptr)
    set_integer(object, value);
  else
    set_integer(slot, value);
  return 1;
}

int Pit::AddOrReplaceAttribute(unsigned int id, bool value) {
  if (m_current == nullptr) return 0;
  PiAttrSlot* slot;
  PiAttr* object;
  if (!find_or_new_attribute(id, slot, object)) return 0;
  if (object != nullptr)
    set_boolean(object, value);
  else
    set_boolean(slot, value);
  return 1;
}

int Pit::AddText(const char* text) {
  if (m_current == nullptr) return 0;
  // In the tree's storage, as a text of known length is (a chunk-heap
  // allocation of its own before).
  if (text == nullptr) text = "";
  m_current->m_text = storage_copy(text, std::strlen(text));
  return 1;
}

int Pit::AddText(const char* text, unsigned long length) {
  if (m_current == nullptr) return 0;
  m_current->m_text = storage_copy(text, length);
  return 1;
}

int Pit::AddTextElement(unsigned int id, const char* text) {
  NewElement(id, nullptr);
  AddText(text);
  EndElement();
  return 1;
}

void Pit::Debug(const char* a) { AddTextElement(PIE_dbg, a); }

void Pit::Debug(const char* a, const char* b) {
  String text(a != nullptr ? a : "");
  text += " = ";
  text += b != nullptr ? b : "";
  AddTextElement(PIE_dbg, text);
}

void Pit::Debug(const char* a, const char* b, const char* c) {
  String text(a != nullptr ? a : "");
  text += " = ";
  text += b != nullptr ? b : "";
  text += " = ";
  text += c != nullptr ? c : "";
  AddTextElement(PIE_dbg, text);
}

namespace {

// The language's name in lower case for each language id below 128 ("bad_id"
// for an id the system does not have, as LanguageName names it), made at
// compile time; null for any other id.
struct LowercaseLanguageNames {
  char text[128][32];
  constexpr LowercaseLanguageNames() : text() {
    for (unsigned int id = 0; id < 128; ++id) {
      const char* name = "bad_ID";
      for (const LanguageEntry& entry : g_languages)
        if (entry.id == id) name = entry.name;
      // Every name fits (static_assert below).
      for (size_t i = 0; name[i] != '\0' && i + 1 < sizeof text[id]; ++i)
        text[id][i] = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] + 32) : name[i];
    }
  }
};
constexpr LowercaseLanguageNames kLowercaseLanguageNames;

constexpr bool language_names_fit() {
  for (const LanguageEntry& entry : g_languages)
    if (std::char_traits<char>::length(entry.name) >= sizeof kLowercaseLanguageNames.text[0]) return false;
  return true;
}
static_assert(language_names_fit(), "a language name fits its block");

const char* lowercase_language_name(unsigned int language) {
  return language < 128 ? kLowercaseLanguageNames.text[language] : nullptr;
}

}  // namespace

void Pit::NewElement_PARSEINFO(const char* flags, const String& encoding) {
  open_parseinfo(flags, flags != nullptr ? std::strlen(flags) : 0);
  AddAttribute(PIA_source_encoding, encoding.data(), encoding.length());
}

void Pit::NewElement_PARSEINFO_Kept(const char* flags, unsigned long length, const char* encoding) {
  open_parseinfo(flags, length);
  AddStaticAttribute(PIA_source_encoding, encoding);
}

// flags: the flags' text, `length` bytes before its NUL.
void Pit::open_parseinfo(const char* flags, unsigned long length) {
  NewElement(PIE_PARSEINFO, nullptr);
  unsigned int language = GetLanguage();
  if (flags == nullptr) {
    flags = "";
    length = 0;
  }
  // The usual root: a lowered language name kept, the flags' text of 4 to
  // 16 bytes copied as two words, its four slots taken at once where the
  // slot block has room (what the four attributes below make).
  {
    const char* lowered = language == 10 && m_chunk != nullptr && m_chunk->m_type == 291
                              ? "oracle_sqlplus"
                              : lowercase_language_name(language);
    PiElem* e = m_current;
    if (lowered != nullptr && e != nullptr && e->m_extra == nullptr && e->m_slot_count == 0 && m_slots_left >= 4 &&
        length - 4 <= 16 - 4 && m_storage_left >= 24) {
      char* copy = m_storage_next;
      if (length >= 8 ? pit_words::copy_pair<uint64_t>(copy, flags, length)
                      : pit_words::copy_pair<uint32_t>(copy, flags, length)) {
        copy[length] = '\0';
        const unsigned long size = (length + 1 + 7) & ~7ul;
        m_storage_next += size;
        m_storage_left -= size;
        const char* parser = app_GetVersion();
        PiAttrSlot* slot = m_slot_next;
        m_slot_next += 4;
        m_slots_left -= 4;
        e->m_slots = slot;
        e->m_slot_count = 4;
        slot[0].m_id = PIA_language;
        slot[0].m_type = PiAttr::VT_TEXT;
        slot[0].m_value.text = lowered;
        slot[1].m_id = PIA_version;
        slot[1].m_type = PiAttr::VT_INTEGER;
        slot[1].m_value.integer = language == 41 ? 0 : static_cast<int>(GetParseInfoVersion());
        slot[2].m_id = PIA_parser;
        slot[2].m_type = PiAttr::VT_TEXT;
        slot[2].m_value.text = parser != nullptr ? parser : "";
        slot[3].m_id = PIA_flags;
        slot[3].m_type = PiAttr::VT_TEXT;
        slot[3].m_value.text = copy;
        return;
      }
    }
  }
  // The lowered language names (made at compile time) and the library
  // version (made once for the process) are kept, not copied.
  if (language == 10 && m_chunk != nullptr && m_chunk->m_type == 291) {
    AddStaticAttribute(PIA_language, "oracle_sqlplus");
  } else if (const char* lowered = lowercase_language_name(language)) {
    AddStaticAttribute(PIA_language, lowered);
  } else {
    String name(LanguageName(language));
    name.ToLower();
    AddAttribute(PIA_language, static_cast<const char*>(name));
  }
  AddAttribute(PIA_version, language == 41 ? 0 : static_cast<int>(GetParseInfoVersion()));
  AddStaticAttribute(PIA_parser, app_GetVersion());
  // The flags' text copied with its length known (a short one without a call).
  AddAttribute(PIA_flags, flags, length);
}

}  // namespace ZK7NS
