// Parse-info tree: building, attributes, navigation, messages and the
// element accessors. Every walk over the tree is a loop, never a recursion,
// so that trees as deep as the input allows are safe.
#include "parseinfo/pit.h"

#include <new>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/language_names.h"
#include "model/chunk.h"
#include "model/model_services.h"
#include "model/node.h"
#include "model/token.h"
#include "parseinfo/makepit.h"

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

// Blocks of tree objects: the first is small (a short chunk's tree is), each
// further one twice as large up to the limit.
constexpr unsigned long kFirstStorageBlock = 512;
constexpr unsigned long kLargestStorageBlock = 8192;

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
// boundary.
String bounded_format(unsigned long max, const char* format, va_list args) {
  std::vector<char> buffer(max + 1);
  int n = vsnprintf(buffer.data(), buffer.size(), format, args);
  if (n < 0) return String();
  String text(buffer.data());
  cut_at_char_boundary(text, max);
  return text;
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
    if (chunk != nullptr) chunk->m_pi_registered_attrs.push_back(this);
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

PiElem::PiElem(unsigned int id, Chunk* chunk, const Node* node)
    : DerivedDLLinks(HT_PIE),
      m_chunk(chunk),
      m_next_same_id(nullptr),
      m_parent(nullptr),
      m_node(node),
      m_id(id),
      m_text(nullptr),
      m_next_sibling(nullptr),
      m_prev_sibling(nullptr),
      m_messages(nullptr),
      m_defs(nullptr),
      m_tracked(false) {
  if (runtimechecker_Active()) {
    runtimechecker_Add(this, HT_PIE);
    track();
  }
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

// The chunk releases what a tracked element holds before its heap goes.
void PiElem::track() {
  if (m_tracked || m_chunk == nullptr) return;
  m_tracked = true;
  m_chunk->m_pi_tracked_elems.push_back(this);
}

void PiElem::ReleaseResources() {
  delete m_messages;
  m_messages = nullptr;
  FreeString(m_context);
  ClearDefs();
}

void PiElem::AddAttr(PiAttr* attr) {
  m_attrs.AddTail(attr);
  attr->m_elem = this;
}

void PiElem::AddChildElem(PiElem* child) {
  PiElem* last = m_children.GetLast();
  if (last != nullptr) {
    last->m_next_sibling = child;
    child->m_prev_sibling = last;
  }
  m_children.AddTail(child);
  child->m_parent = this;
}

void PiElem::RemoveChildElem(PiElem* child) {
  if (child == nullptr || child->m_parent != this) return;
  if (child->m_prev_sibling != nullptr) child->m_prev_sibling->m_next_sibling = child->m_next_sibling;
  if (child->m_next_sibling != nullptr) child->m_next_sibling->m_prev_sibling = child->m_prev_sibling;
  m_children.Remove(child);
  child->m_prev_sibling = child->m_next_sibling = nullptr;
  child->m_parent = nullptr;
}

int PiElem::AddAttribute(unsigned int id, const char* text) {
  PiAttr* a = new (m_chunk) PiAttr(id, m_chunk);
  a->SetTextValue(text);
  AddAttr(a);
  return 1;
}

int PiElem::AddAttribute(unsigned int id, int value) {
  PiAttr* a = new (m_chunk) PiAttr(id, m_chunk);
  a->SetIntegerValue(value);
  AddAttr(a);
  return 1;
}

int PiElem::AddAttribute(unsigned int id, bool value) {
  PiAttr* a = new (m_chunk) PiAttr(id, m_chunk);
  a->SetBoolValue(value);
  AddAttr(a);
  return 1;
}

void PiElem::add_message(const String& text) {
  track();
  if (m_messages == nullptr) m_messages = new ZK7NSRK::DLList<String>();
  m_messages->AddTail(new String(text));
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
  if (pit != nullptr) pit->AddDebugHistory(m_messages->GetLast());
}

void PiElem::Ctx(const char* format, ...) {
  if (format == nullptr) return;
  va_list args;
  va_start(args, format);
  String text = bounded_format(kMaxFormatted, format, args);
  va_end(args);
  track();
  if (!m_context.IsEmpty()) m_context += "\n";
  m_context += text;
}

void PiElem::ClearCtx() { FreeString(m_context); }

void PiElem::ClearMessages() {
  if (m_messages == nullptr) return;
  ZK7NSRK::DLList<String> keep;
  for (String* m = m_messages->GetFirst(); m != nullptr; m = m_messages->GetNext())
    if (m->length() > 0 && static_cast<const char*>(*m)[0] == '%') keep.AddTail(new String(*m));
  m_messages->Clear();
  for (String* m = keep.GetFirst(); m != nullptr; m = keep.GetNext()) m_messages->AddTail(new String(*m));
}

void PiElem::AddDef(PiSpec* spec) {
  if (spec == nullptr) return;
  track();
  spec->m_elem = this;
  spec->m_next = nullptr;
  if (m_defs == nullptr) {
    m_defs = spec;
    return;
  }
  PiSpec* last = m_defs;
  while (last->m_next != nullptr) last = last->m_next;
  last->m_next = spec;
}

void PiElem::ClearDefs() {
  while (PiSpec* s = m_defs) {
    m_defs = s->m_next;
    s->m_next = nullptr;
    delete s;
  }
}

PiElem* PiElem::GetNextElement() const {
  if (PiElem* child = m_children.GetFirst()) return child;
  for (const PiElem* e = this; e != nullptr; e = e->m_parent)
    if (e->m_next_sibling != nullptr) return e->m_next_sibling;
  return nullptr;
}

PiElem* PiElem::GetPrevElement() const {
  if (m_prev_sibling == nullptr) return m_parent;
  PiElem* e = m_prev_sibling;
  while (e->m_children.GetLast() != nullptr) e = e->m_children.GetLast();
  return e;
}

PiElem* PiElem::GetNextElementUnderParent(const PiElem* top) const {
  if (PiElem* child = m_children.GetFirst()) return child;
  if (this == top) return nullptr;
  for (const PiElem* e = this; e != nullptr && e != top; e = e->m_parent)
    if (e->m_next_sibling != nullptr) return e->m_next_sibling;
  return nullptr;
}

const char* PiElem::GetName(int width) const { return in_chunk_buffer(m_chunk, 0, PieXmlName(m_id), width); }

const char* PiElem::GetTextValue(int width) const {
  return in_chunk_buffer(m_chunk, 1, m_text != nullptr ? m_text : "", width);
}

String PiElem::GetValueAsString() const { return String(m_text != nullptr ? m_text : ""); }

PiAttr* PiElem::GetAttributeByID(unsigned int id) const {
  for (PiAttr* a = m_attrs.GetFirst(); a != nullptr; a = a->GetNext(0))
    if (a->m_id == id) return a;
  return nullptr;
}

String PiElem::GetAttributeTextValueByID(unsigned int id) const {
  PiAttr* a = GetAttributeByID(id);
  return a != nullptr && a->m_type == PiAttr::VT_TEXT ? String(a->m_value.text) : String();
}

int PiElem::GetAttributeIntegerValueByID(unsigned int id) const {
  PiAttr* a = GetAttributeByID(id);
  return a != nullptr ? a->GetIntegerValue() : -1;
}

int PiElem::GetAttributeBoolValueByID(unsigned int id) const {
  PiAttr* a = GetAttributeByID(id);
  return a != nullptr ? a->GetBoolValue() : -1;
}

unsigned int PiElem::GetLine() const {
  return m_node != nullptr && m_node->m_first != nullptr ? m_node->m_first->m_line : 0;
}
unsigned long PiElem::GetCharCol() const {
  return m_node != nullptr && m_node->m_first != nullptr ? m_node->m_first->m_charcol : 0;
}
unsigned long PiElem::GetSourceCharOffset() const {
  return m_node != nullptr && m_node->m_first != nullptr ? m_node->m_first->m_charoffset : 0;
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

Pit::Pit(Chunk* chunk, unsigned int version, unsigned long flags)
    : m_next_in_chunk(nullptr),
      m_cached(false),
      m_version(version),
      m_flags(flags),
      m_chunk(chunk),
      m_root(nullptr),
      m_current(nullptr),
      m_pending_first(0),
      m_storage_next(nullptr),
      m_storage_left(0),
      m_storage_block(kFirstStorageBlock),
      m_checked(runtimechecker_Active()) {
  std::memset(m_first, 0, sizeof m_first);
  std::memset(m_last, 0, sizeof m_last);
  m_dbg_history.SetDestroyObjects(false);
}

Pit::~Pit() { m_dbg_history.ClearNoDestroy(); }

unsigned int Pit::GetParseInfoVersion() const { return m_chunk != nullptr ? m_chunk->GetEffectiveParseInfoVersion() : m_version; }

unsigned int Pit::GetLanguage() const { return m_chunk != nullptr ? m_chunk->GetLanguage() : 0; }

int Pit::NewElement(unsigned int id, const Node* node) {
  OutputStoredComments();
  return NewCommentElement(id, node);
}

void* Pit::new_object_storage(unsigned long size) {
  if (m_chunk == nullptr) return nullptr;
  if (m_checked) return chunk_heap_allocate(m_chunk, size);
  size = (size + 7) & ~7ul;
  if (m_storage_left < size) {
    unsigned long block = m_storage_block < size ? size : m_storage_block;
    if (m_storage_block < kLargestStorageBlock) m_storage_block *= 2;
    m_storage_next = static_cast<char*>(chunk_heap_allocate(m_chunk, block));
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

int Pit::NewCommentElement(unsigned int id, const Node* node) {
  void* room = new_object_storage(sizeof(PiElem));
  if (room == nullptr) return 0;
  PiElem* e = ::new (room) PiElem(id, m_chunk, node);
  if (m_current != nullptr)
    m_current->AddChildElem(e);
  else
    m_root = e;
  m_current = e;
  link(e, static_cast<int>(id));
  return 1;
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

int Pit::EndElement() {
  if (m_current == nullptr) return 0;
  m_current = m_current->m_parent;
  return 1;
}

// The per-id index holds only ids of the element range; any other id is
// kept out of it.
void Pit::link(PiElem* elem, int id) {
  if (elem == nullptr || id < static_cast<int>(PIE_BASE) || id > static_cast<int>(PIE_LAST)) return;
  unsigned int slot = static_cast<unsigned int>(id) - PIE_BASE;
  if (m_first[slot] == nullptr) m_first[slot] = elem;
  if (m_last[slot] != nullptr) m_last[slot]->m_next_same_id = elem;
  m_last[slot] = elem;
}

bool Pit::IsPresent(unsigned int id) const { return GetFirstWithID(id) != nullptr; }

PiElem* Pit::GetFirstWithID(unsigned int id) const {
  if (id < PIE_BASE || id > PIE_LAST) return nullptr;
  return m_first[id - PIE_BASE];
}

PiAttr* Pit::new_attr(unsigned int id) {
  void* room = new_object_storage(sizeof(PiAttr));
  if (room == nullptr) return nullptr;
  PiAttr* a = ::new (room) PiAttr(id, m_chunk);
  m_current->AddAttr(a);
  return a;
}

PiAttr* Pit::find_attr(unsigned int id) const { return m_current->GetAttributeByID(id); }

int Pit::add_text_attr(unsigned int id, const char* text) {
  if (m_current == nullptr) return 0;
  PiAttr* a = new_attr(id);
  if (a == nullptr) return 0;
  a->SetTextValue(text);
  return 1;
}

int Pit::replace_text_attr(unsigned int id, const char* text) {
  if (m_current == nullptr) return 0;
  PiAttr* a = find_attr(id);
  if (a == nullptr) a = new_attr(id);
  if (a == nullptr) return 0;
  a->SetTextValue(text);
  return 1;
}

int Pit::AddAttribute(unsigned int id, const char* text) { return add_text_attr(id, text); }

int Pit::AddAttribute(unsigned int id, const char* text, unsigned long length) {
  if (m_current == nullptr) return 0;
  PiAttr* a = new_attr(id);
  if (a == nullptr) return 0;
  a->m_type = PiAttr::VT_TEXT;
  a->m_value.text = storage_copy(text, length);
  return 1;
}

// The first `length` bytes of the text (up to a NUL byte among them),
// NUL-terminated, in the tree's storage.
char* Pit::storage_copy(const char* text, unsigned long length) {
  if (text == nullptr) length = 0;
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

int Pit::AddAttribute(unsigned int id, int value) {
  if (m_current == nullptr) return 0;
  PiAttr* a = new_attr(id);
  if (a == nullptr) return 0;
  a->SetIntegerValue(value);
  return 1;
}

int Pit::AddAttribute(unsigned int id, bool value) {
  if (m_current == nullptr) return 0;
  PiAttr* a = new_attr(id);
  if (a == nullptr) return 0;
  a->SetBoolValue(value);
  return 1;
}

int Pit::AddAttribute(unsigned int id, const Node* node) {
  if (m_current == nullptr || node == nullptr) return 0;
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
  PiAttr* a = find_attr(id);
  if (a == nullptr) a = new_attr(id);
  if (a == nullptr) return 0;
  a->SetIntegerValue(value);
  return 1;
}

int Pit::AddOrReplaceAttribute(unsigned int id, bool value) {
  if (m_current == nullptr) return 0;
  PiAttr* a = find_attr(id);
  if (a == nullptr) a = new_attr(id);
  if (a == nullptr) return 0;
  a->SetBoolValue(value);
  return 1;
}

int Pit::AddText(const char* text) {
  if (m_current == nullptr) return 0;
  m_current->SetText(text);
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

void Pit::NewElement_PARSEINFO(const String& flags, const String& encoding) {
  NewElement(PIE_PARSEINFO, nullptr);
  unsigned int language = GetLanguage();
  if (language == 10 && m_chunk != nullptr && m_chunk->m_type == 291) {
    AddAttribute(PIA_language, "oracle_sqlplus");
  } else {
    String name(LanguageName(language));
    name.ToLower();
    AddAttribute(PIA_language, static_cast<const char*>(name));
  }
  AddAttribute(PIA_version, language == 41 ? 0 : static_cast<int>(GetParseInfoVersion()));
  AddAttribute(PIA_parser, app_GetVersion());
  AddAttribute(PIA_flags, static_cast<const char*>(flags));
  AddAttribute(PIA_source_encoding, static_cast<const char*>(encoding));
}

}  // namespace ZK7NS
