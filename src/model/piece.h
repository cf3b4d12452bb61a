// Pieces of a chunk: one statement of a batch (or of a statement list), or
// one stand-alone comment, with its own chunk type, subtype, name, location,
// text, XML description and parse info.
#ifndef ZK7_MODEL_PIECE_H
#define ZK7_MODEL_PIECE_H

#include "base/guard.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_root.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {
template <class T>
class DLList;
}

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class Node;
class Pit;
class Token;
class XPathIter;
class XPathObject;

class Piece : public ZK7NSRK::DerivedDLLinks<Piece, 1, CGuard<ZK7NSRK::CRoot>> {
 public:
  // A statement piece from a statement node (RPN_Stmt with a child,
  // RPN_DeclSet or RPT_Semicolon) and the last token it covers.
  Piece(Chunk* chunk, const Node* stmt, const Token* last);
  // A comment piece from one comment token.
  Piece(Chunk* chunk, const Token* comment);
  virtual ~Piece();
  void Delete();

  void ExtendWithDanglingTokens(const Node* dangling);

  // SQL comparison and search (code analysis).
  bool CompareWithSQL(const char* text, unsigned int options);
  bool CompareWithSQL(Piece* other, unsigned int options);
  Piece* FindNextSQL();

  unsigned int GetLanguage() const;
  String* GetName(int width) const;
  const String& MakeXML(unsigned long flags) const;
  Piece* GetNextPiece() const { return GetNext(0); }
  unsigned long GetSourceCharOffset() const;
  unsigned long GetEndSourceCharOffset() const;
  // Size in characters when the chunk's 8-bit text is UTF-8, else in bytes.
  unsigned long GetSize() const;
  // The piece's text for a width, kept in the piece.
  String* GetText(int width) const;

  bool GetOrCreatePIT(unsigned int version, unsigned long flags);
  void StoreParseInfoXML(unsigned long flags, String& out);
  String* GetParseInfoXml(unsigned long flags, int width);
  bool WriteParseInfoXmlIntoHandle(int flags, int fd);
  XPathIter* CreateXPathIteratorFromExpr(const char*) { return nullptr; }
  XPathIter* CreateXPathIteratorFromObject(XPathObject*) { return nullptr; }

  // Subtype rule of DBCC statements: the chunk type for the word after DBCC
  // (its kind), or 0 when the word has no subtype of its own.
  static unsigned int DbccSubtype(unsigned int keywordkind);

  // Fields, in the order of the record.
  unsigned int m_type;
  unsigned int m_subtype;
  unsigned int m_line;
  unsigned long m_column;
  unsigned long m_textlen;
  const char* m_text;
  const Node* m_stmt;
  const Node* m_dangling;
  const Token* m_firsttoken;
  const Token* m_lasttoken;
  String m_name;
  mutable String m_wname;
  Chunk* m_chunk;
  mutable String m_textresult;
  mutable String m_wtextresult;
  mutable String m_xml;
  mutable String m_wxml;
  String m_pixml;
  String m_wpixml;
  ZK7NSRK::DLList<Pit>* m_pits;
  Pit* m_currentpit;

 private:
  Piece(const Piece&) = delete;
  Piece& operator=(const Piece&) = delete;
  void init(Chunk* chunk);
  void build_name(const Node* eff, unsigned int stmtkind);
  // The first token of the piece's text.
  const Token* first_token() const;
};

}  // namespace ZK7NS

#endif
