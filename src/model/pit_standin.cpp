// Stand-in parse-info tree: elements, attributes and their XML.
#include "model/pit_standin.h"

#include <cstdlib>
#include <cstring>

#include "model/chunk.h"
#include "model/message.h"
#include "model/model_services.h"
#include "model/node.h"
#include "model/token.h"
#include "core/language_names.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

// An element owns its children, so deleting one deletes its whole subtree. Each child is unlinked
// before it is deleted, so that GetFirst moves on to the next and the list does not keep a dead
// link.
PiElem_standin::~PiElem_standin() {
  while (PiElem_standin* child = m_children.GetFirst()) {
    m_children.Remove(child);
    delete child;
  }
}

// A present value that does not start with a number also gives 0, so use GetAttributeValueByID to
// tell it from an absent one.
long PiElem_standin::GetAttributeIntegerValueByID(unsigned int id) const {
  const char* v = GetAttributeValueByID(id);
  return v != nullptr ? atol(v) : 0;
}

// If an id was added twice, the first value wins. The pointer refers to the element's own string
// and must not outlive it.
const char* PiElem_standin::GetAttributeValueByID(unsigned int id) const {
  for (unsigned int i = 0; i < m_attr_count; ++i)
    if (m_attr_ids[i] == id) return m_attr_values[i];
  return nullptr;
}

// An element has one set of links and one parent, so it leaves its old parent's list before it
// joins this one.
void PiElem_standin::AppendChild(PiElem_standin* child) {
  if (child->m_parent != nullptr) child->m_parent->RemoveChild(child);
  m_children.AddTail(child);
  child->m_parent = this;
}

// The child must be in this element's list. Afterwards the caller owns it, since the destructor no
// longer reaches it.
void PiElem_standin::RemoveChild(PiElem_standin* child) {
  m_children.Remove(child);
  child->m_parent = nullptr;
}

Pit_standin::Pit_standin(Chunk* chunk, unsigned int version, unsigned long flags)
    : m_next(nullptr),
      m_cached(false),
      m_chunk(chunk),
      m_version(version),
      m_flags(flags),
      m_root(nullptr),
      m_current(nullptr) {}

// The root owns the rest of the tree through its child lists, so one delete frees every element
// still attached.
Pit_standin::~Pit_standin() { delete m_root; }

unsigned int Pit_standin::GetLanguage() const { return m_chunk != nullptr ? m_chunk->GetLanguage() : 0; }

// The new element goes under the open one. With none open it becomes the root, or a child of the
// root if there already is one, so a tree never has two roots.
void Pit_standin::NewElement(unsigned int id, const Node* node) {
  PiElem_standin* e = new PiElem_standin(id, node);
  // The element's constructor leaves the count unset, and AddAttribute uses it as an index.
  e->m_attr_count = 0;
  if (m_current != nullptr)
    m_current->AppendChild(e);
  else if (m_root == nullptr)
    m_root = e;
  else
    m_root->AppendChild(e);
  m_current = e;
}

void Pit_standin::AddAttribute(unsigned int id, const char* value) {
  // Both arrays hold 24 entries, so a 25th attribute is dropped without notice, as is one added
  // while no element is open.
  if (m_current == nullptr || m_current->m_attr_count >= 24) return;
  m_current->m_attr_ids[m_current->m_attr_count] = id;
  m_current->m_attr_values[m_current->m_attr_count] = value;
  ++m_current->m_attr_count;
}

// The integer overloads format the number as text and end in the one above, so its limit applies
// to them too.
void Pit_standin::AddAttribute(unsigned int id, unsigned int value) { AddAttribute(id, String(value)); }
void Pit_standin::AddAttribute(unsigned int id, int value) { AddAttribute(id, String(value)); }
void Pit_standin::AddAttribute(unsigned int id, unsigned long value) { AddAttribute(id, String(value)); }

void Pit_standin::AddTextElement(unsigned int id, const char* text) {
  NewElement(id, nullptr);
  m_current->m_text = text;
  // Closes the text element again, so attributes added next go to the element that was open before
  // the call.
  EndElement();
}

void Pit_standin::EndElement() {
  // Closing the root leaves no current element; further calls do nothing.
  if (m_current != nullptr) m_current = m_current->m_parent;
}

const char* Pit_standin::NameOf(unsigned int id) {
  switch (id) {
    case PIE_CHUNK: return "CHUNK";
    case PIE_MESSAGE: return "MESSAGE";
    case PIE_MESSAGES: return "MESSAGES";
    case PIE_PARSEINFO: return "PARSEINFO";
    case PIE_TEXT: return "TEXT";
    case PIE_TEXT_ONELINE: return "TEXT_ONELINE";
    case PIE_TOKEN: return "TOKEN";
    case PIE_PIECE: return "PIECE";
    case PIE_ERROR: return "ERROR";
    case PIA_col: return "col";
    case PIA_content: return "content";
    case PIA_count: return "count";
    case PIA_flags: return "flags";
    case PIA_language: return "language";
    case PIA_line: return "line";
    case PIA_offset: return "offset";
    case PIA_parser: return "parser";
    case PIA_severity: return "severity";
    case PIA_size: return "size";
    case PIA_status: return "status";
    case PIA_type: return "type";
    case PIA_value: return "value";
    case PIA_version: return "version";
    case PIA_source_encoding: return "source_encoding";
    default: return "UNKNOWN";
  }
}

// Writes depth first: attributes, then text, then the children in the order they were added.
// Recursion goes as deep as the tree.
void Pit_standin::write(ZK7NSRK::CXmlDoc& doc, const PiElem_standin* e) const {
  doc.NewElement(NameOf(e->m_id));
  for (unsigned int i = 0; i < e->m_attr_count; ++i) doc.AddAttribute(NameOf(e->m_attr_ids[i]), e->m_attr_values[i]);
  if (!e->m_text.IsEmpty()) doc.AddText(e->m_text, true);
  for (const PiElem_standin* c = e->m_children.GetFirst(); c != nullptr; c = c->GetNext(0)) write(doc, c);
  doc.EndElement();
}

void Pit_standin::GenerateXML(ZK7NSRK::CXmlDoc& doc) const {
  if (m_root != nullptr) write(doc, m_root);
}

void Pit_standin::NewElement_PARSEINFO(const String& flags, const String& encoding) {
  // The element is left open, so whatever is added next lands inside it until the caller ends it.
  NewElement(PIE_PARSEINFO, nullptr);
  unsigned int language = GetLanguage();
  // A chunk of type 291 in language 10 is reported under a name of its own; otherwise the language
  // name is written in lower case.
  if (language == 10 && m_chunk != nullptr && m_chunk->m_type == 291) {
    AddAttribute(PIA_language, "oracle_sqlplus");
  } else {
    String name(LanguageName(language));
    name.ToLower();
    AddAttribute(PIA_language, name);
  }
  // Language 41 reports version 0 whatever version the tree was made for.
  AddAttribute(PIA_version, language == 41 ? 0u : m_version);
  AddAttribute(PIA_parser, app_GetVersion());
  AddAttribute(PIA_flags, flags);
  AddAttribute(PIA_source_encoding, encoding);
}

void pit_Token_standin(Pit_standin& pit, const Token* token) {
  pit.NewElement(PIE_TOKEN, token->GetNode());
  pit.AddAttribute(PIA_line, token->m_line);
  pit.AddAttribute(PIA_col, token->m_charcol);
  pit.AddAttribute(PIA_offset, token->m_charoffset);
  pit.AddAttribute(PIA_value, String(token->m_text, token->m_textlen));
  pit.EndElement();
}

void pit_RuleHandlers_standin(Chunk* chunk, Pit_standin& pit, const Node* node) {
  const Token* last = node->GetLastToken();
  for (const Token* t = node->GetFirstToken(); t != nullptr; t = t->GetNext(0)) {
    pit_Token_standin(pit, t);
    // Tested after the token is written, so the last one is included; a node with a single token
    // gives one element. Without the test the walk would follow the chain past the node.
    if (t == last) break;
  }
}

void pit_Message_standin(Pit_standin& pit, const Message* message) {
  pit.NewElement(PIE_MESSAGE, nullptr);
  pit.AddAttribute(PIA_severity, message->GetSeverityString());
  pit.AddAttribute(PIA_line, message->m_start.line);
  pit.AddAttribute(PIA_col, message->m_start.column);
  pit.AddAttribute(PIA_offset, message->m_start.offset);
  // Each text element closes itself, so MESSAGE is the current element again and the final
  // EndElement closes it.
  pit.AddTextElement(PIE_TEXT, *message->GetMsg(0));
  pit.AddTextElement(PIE_TEXT_ONELINE, *message->GetMsgOneLine(0));
  pit.EndElement();
}

void pit_Validate_standin(Pit_standin& pit, unsigned int language, unsigned int version) {}

// Answers no for every kind and chunk.
bool pit_IsImplemented_standin(unsigned int kind, const Chunk* chunk) { return false; }

}  // namespace ZK7NS
