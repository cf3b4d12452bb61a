// Stand-in for the parse-info tree (Pit) until the parse-info subsystem is in
// the library: a tree of elements with attributes, written as XML, with the
// element and attribute names the chunk itself uses. The rule handlers that
// turn a parse tree into elements, token elements and catalogue validation
// are stand-ins too (named ..._standin).
#ifndef ZK7_MODEL_PIT_STANDIN_H
#define ZK7_MODEL_PIT_STANDIN_H

#include "rusk/rk_dllinks.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {
class CXmlDoc;
}

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class Message;
class Node;
class Token;

// Element and attribute ids the chunk writes.
enum PitIds_standin : unsigned int {
  PIE_CHUNK = 400029,
  PIE_MESSAGE = 400150,
  PIE_MESSAGES = 400151,
  PIE_PARSEINFO = 400185,
  PIE_TEXT = 400238,
  PIE_TEXT_ONELINE = 400239,
  PIE_TOKEN = 400244,
  PIE_PIECE = 400342,
  PIE_ERROR = 400917,
  PIA_col = 500012,
  PIA_content = 500014,
  PIA_count = 500015,
  PIA_flags = 500027,
  PIA_language = 500037,
  PIA_line = 500040,
  PIA_offset = 500051,
  PIA_parser = 500055,
  PIA_severity = 500065,
  PIA_size = 500067,
  PIA_status = 500078,
  PIA_type = 500083,
  PIA_value = 500087,
  PIA_version = 500089,
  PIA_source_encoding = 500109
};

class PiElem_standin : public ZK7NSRK::DLLinks<PiElem_standin, 1> {
 public:
  PiElem_standin(unsigned int id, const Node* node) : m_id(id), m_node(node), m_parent(nullptr) {}
  ~PiElem_standin();
  unsigned int GetID() const { return m_id; }
  const Node* GetNode() const { return m_node; }
  PiElem_standin* GetFirstChildElement() const { return m_children.GetFirst(); }
  PiElem_standin* GetParent() const { return m_parent; }
  // The attribute's value as an integer; 0 when absent.
  long GetAttributeIntegerValueByID(unsigned int id) const;
  // The attribute's value; null when absent.
  const char* GetAttributeValueByID(unsigned int id) const;
  unsigned int GetChildCount() const { return m_children.GetCount(); }
  void AppendChild(PiElem_standin* child);
  void RemoveChild(PiElem_standin* child);

  unsigned int m_id;
  const Node* m_node;
  PiElem_standin* m_parent;
  String m_text;
  // Attributes as "id=value" lines in order.
  unsigned int m_attr_count;
  unsigned int m_attr_ids[24];
  String m_attr_values[24];
  ZK7NSRK::DLLHeader<PiElem_standin, 0> m_children;
};

class Pit_standin {
 public:
  Pit_standin(Chunk* chunk, unsigned int version, unsigned long flags);
  ~Pit_standin();
  Pit_standin(const Pit_standin&) = delete;
  Pit_standin& operator=(const Pit_standin&) = delete;

  unsigned int GetParseInfoVersion() const { return m_version; }
  unsigned long GetFlags() const { return m_flags; }
  unsigned int GetLanguage() const;
  Chunk* GetChunk() const { return m_chunk; }
  PiElem_standin* GetRoot() const { return m_root; }
  PiElem_standin* GetCurrent() const { return m_current; }

  void NewElement(unsigned int id, const Node* node);
  void AddAttribute(unsigned int id, const char* value);
  void AddAttribute(unsigned int id, unsigned int value);
  void AddAttribute(unsigned int id, int value);
  void AddAttribute(unsigned int id, unsigned long value);
  void AddTextElement(unsigned int id, const char* text);
  void EndElement();
  void GenerateXML(ZK7NSRK::CXmlDoc& doc) const;
  // Opens the root PARSEINFO element of a new tree.
  void NewElement_PARSEINFO(const String& flags, const String& encoding);

  // Name of an element or attribute id without its prefix.
  static const char* NameOf(unsigned int id);

  // The chunk keeps every tree it made in one list; cached trees are found
  // again by version and flags.
  Pit_standin* m_next;
  bool m_cached;

 private:
  void write(ZK7NSRK::CXmlDoc& doc, const PiElem_standin* e) const;
  Chunk* m_chunk;
  unsigned int m_version;
  unsigned long m_flags;
  PiElem_standin* m_root;
  PiElem_standin* m_current;
};

// The rule handlers: the elements of a node's subtree with its tokens and
// comments. Until they are in the library: the tokens of the subtree.
void pit_RuleHandlers_standin(Chunk* chunk, Pit_standin& pit, const Node* node);
// One token (and its comments) as elements.
void pit_Token_standin(Pit_standin& pit, const Token* token);
// One message as a MESSAGE element.
void pit_Message_standin(Pit_standin& pit, const Message* message);
// Checks a new tree against the catalogue; no catalogue yet.
void pit_Validate_standin(Pit_standin& pit, unsigned int language, unsigned int version);
// Whether parse info is implemented for a node kind in the chunk's language.
bool pit_IsImplemented_standin(unsigned int kind, const Chunk* chunk);

}  // namespace ZK7NS

#endif
