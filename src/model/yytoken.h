// The parser value: what the GLR engine keeps per stack entry and what every
// generated grammar action receives per right-hand symbol. It wraps an
// optional node and token and offers the small vocabulary the actions call
// (children, renames, version marks, categories, uniqueness entries, checks,
// alternate text). Every operation tolerates a value without node.
#ifndef ZK7_MODEL_YYTOKEN_H
#define ZK7_MODEL_YYTOKEN_H

#include <cstdint>

#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Altstring;
class Chunk;
class Node;
class NodeCat;
class Token;

// The id a value without node answers.
constexpr unsigned int YY_NO_NODE = 9911;

// A plain record: the engine copies it whole and clears it with zero bytes,
// so a copy shares node, token and alternate text with its original. The
// engine copies it on every shift and reduction, so it is kept to 64 bytes:
// lengths and positions are 32-bit, as in tokens (a script is at most 4 GB),
// and the pointers come first, the narrow fields after them.
struct YYToken {
  const char* text;         // the token's text inside the parser input
  Node* node;
  Token* token;
  Chunk* chunk;             // the chunk being parsed
  Altstring* alt;
  int tokennum;             // grammar token number (0 at end of input)
  std::uint32_t len;
  std::uint32_t line;       // position of the token's first byte
  std::uint32_t bytecol;
  std::uint32_t byteoffset;
  unsigned char spare;
  unsigned char mintokencount;
  unsigned char maxnodecount;

  // ---- Assignment and identity ----
  YYToken& operator=(int) {
    node = nullptr;
    token = nullptr;
    return *this;
  }
  YYToken& operator=(Node* n) {
    node = n;
    token = nullptr;
    return *this;
  }
  bool operator==(unsigned int id) const { return GetID() == id; }
  bool operator!=(unsigned int id) const { return GetID() != id; }
  unsigned int GetID() const;
  String GetText() const;
  bool HasValueCI(const char* s) const;
  bool BeginsWithCI(const char* s) const;
  unsigned int GetChildCount() const;

  // ---- Children ----
  YYToken& Add(YYToken& a);
  YYToken& Add(YYToken& a, YYToken& b);
  YYToken& Add(YYToken& a, YYToken& b, YYToken& c);
  YYToken& Add(YYToken& a, YYToken& b, YYToken& c, YYToken& d);
  YYToken& AddBefore(YYToken& a);

  // ---- Version marks ----
  YYToken& AddVersion(const char* u, const char* s, const char* d, const char* action,
                      const char* text);
  YYToken& AddVersion(const char* u, const char* s, const char* d, const char* action,
                      YYToken& a, const char* text);
  YYToken& AddVersion(const char* u, const char* s, const char* d, const char* action,
                      YYToken& a, YYToken& b, const char* text);
  YYToken& AddUndocumented(const char* v, const char* text);
  YYToken& AddUndocumented(const char* v, YYToken& a, const char* text);
  YYToken& AddUndocumented(const char* v, YYToken& a, YYToken& b, const char* text);
  YYToken& AddSupported(const char* v, const char* text);
  YYToken& AddSupported(const char* v, YYToken& a, const char* text);
  YYToken& AddSupported(const char* v, YYToken& a, YYToken& b, const char* text);
  YYToken& AddDeprecated(const char* v, const char* action, const char* text);
  YYToken& AddDeprecated(const char* v, const char* action, YYToken& a, const char* text);
  YYToken& AddDeprecated(const char* v, const char* action, YYToken& a, YYToken& b,
                         const char* text);
  YYToken& AddDependency(int u, int s, int d, const char* action, const char* text);
  YYToken& AddDependency(int u, int s, int d, const char* action, YYToken& a, const char* text);
  YYToken& AddDependency(int u, int s, int d, const char* action, YYToken& a, YYToken& b,
                         const char* text);
  YYToken& AddNonfunctional(const char*, const char*) { return *this; }

  // ---- Renaming ----
  YYToken& Rename(unsigned int id);
  YYToken& Rename(unsigned int oldid, unsigned int newid);
  YYToken& RenameWithChildren(unsigned int oldid, unsigned int newid);
  YYToken& RenameWithChildrenInSubNode(unsigned int oldid, unsigned int newid,
                                       unsigned int scope);
  YYToken& RenameKeywordsToKeywordIdentifier();

  // ---- Categories ----
  YYToken& YYAddCat(unsigned int kind, NodeCat* cat);
  NodeCat* GetCat() const;

  // Semantic marks the grammars call; they record nothing.
  void SetSemType(int) const {}
  void SetLValue() const {}
  void SetRValue() const {}
  void SetDomainForUniqueTest() const {}
  void SetDomainForUniqueTest(unsigned int) const {}

  // ---- Deferred checks and search ----
  YYToken& AddAstCheckEvent(int kind);
  Node* FindChildWithID(unsigned int kind) const;
  Node* FindSubChildWithID(unsigned int kind) const;
  Node* FindSiblingWithID(unsigned int kind) const;
  Node* FindSubChildWithIDAndCatMaxDept(unsigned int kind, unsigned int cat,
                                        unsigned int maxdepth) const;
  unsigned int CountChildrenWithID(unsigned int kind) const;
  bool HasChildAtPositionWithID(unsigned int position, unsigned int kind) const;
  bool IsDeepParserInExploringMode() const;

  // ---- Uniqueness entries ----
  YYToken& AddUSeq(unsigned int item, unsigned int domain);
  void CheckUSeqIsPresent(unsigned int item, const char* text, YYToken& at);
  void CheckUSeqIsNotPresent(unsigned int item, const char* text, YYToken& at);
  bool CheckUSeqPresence(unsigned int item) const;
  bool SetUSeqDomainFor(unsigned int tempdomain);

  // ---- Counts ----
  YYToken& SetMinTokenCount(unsigned int n);
  YYToken& SetMaxNodeCount(unsigned int n);

  // ---- List-length comparison ----
  struct LeafCount {
    bool star;
    unsigned int count;
  };
  static LeafCount CountLeafs(const Node* n, unsigned int id, unsigned int ignored);
  static int CheckEqualListCount(YYToken& a, unsigned int ida, unsigned int cata,
                                 unsigned int deptha, unsigned int leafa, unsigned int ignoreda,
                                 YYToken& b, unsigned int idb, unsigned int catb,
                                 unsigned int depthb, unsigned int leafb, unsigned int ignoredb);

  // ---- Language-extension checks ----
  void IsODBC() const;
  void IsEmbedded() const;
  void IsDbInternal() const;
  void IsDB2PlSql() const;
  void IsSqlAzureOnly() const;
  void IsNotSqlAzure() const;
  void IsNORVOnly() const;
  void IsNotNORV() const;
  void IsSybaseClustered() const {}
  void check_language_extension(unsigned int bit, bool restricted, const char* name) const;

  // ---- Alternate text ----
  YYToken& AltSetString(const char* s, bool quote);
  YYToken& AltAddString(const char* s, bool quote);
  bool AltHaveString() const;
  String AltGetString() const;
  YYToken& AltDelete();
  YYToken& AltAbsorb(YYToken& a);
  YYToken& AltAbsorb(YYToken& a, YYToken& b);
  YYToken& AltAbsorb(YYToken& a, YYToken& b, YYToken& c);
  YYToken& AltAbsorb(YYToken& a, YYToken& b, YYToken& c, YYToken& d);
  YYToken& AltAbsorbAlias(YYToken& a);
  YYToken& AltAbsorbAfterDot(YYToken& a);
  YYToken& AltAbsorbToList(YYToken& a);
  YYToken& AltAbsorbToUpperLevelList(YYToken& a);
  YYToken& AltBeginGroup(const String& name);
  YYToken& AltEndGroup();
  YYToken& AltAbsorbAsGroup(const char* name, YYToken& a);
  YYToken& AltPutInGroup(const char* name);
  YYToken& AltExtractInlineSelects();

  // The value's alternate text, made on the chunk's heap on first use;
  // null when the value has no chunk.
  Altstring* alt_string();
};

// The GLR engine reaches the fields of the parser value through these.
template <class T>
struct GLRValueTraits;

template <>
struct GLRValueTraits<YYToken> {
  static_assert(sizeof(void*) != 8 || sizeof(YYToken) == 64, "the parser value is meant to fill 64 bytes");
  static void SetTokenNumber(YYToken& v, int n) { v.tokennum = n; }
  static void SetTextAndPosition(YYToken& v, const char* t, unsigned int line,
                                 unsigned long long column, unsigned long long offset) {
    v.text = t;
    v.line = line;
    v.bytecol = static_cast<std::uint32_t>(column);
    v.byteoffset = static_cast<std::uint32_t>(offset);
  }
  static void SetLineColumn(YYToken& v, unsigned int line, unsigned long long column) {
    v.line = line;
    v.bytecol = static_cast<std::uint32_t>(column);
  }
  static unsigned int Line(const YYToken& v) { return v.line; }
  static unsigned long long Column(const YYToken& v) { return v.bytecol; }
  static unsigned long long Offset(const YYToken& v) { return v.byteoffset; }
  static unsigned long long TextLength(const YYToken& v) { return v.len; }
};

}  // namespace ZK7NS

#endif
