// Scope analysis: scopes, the declarations and usages registered in them,
// the binding of usages to declarations and the text dump of a scope tree.
#ifndef ZK7_ANALYSIS_SCOPES_H
#define ZK7_ANALYSIS_SCOPES_H

#include <vector>

#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class Node;
class Scope;
class AnyUsage;
class TypeUsage;
class MemberDecl;
struct ScopeAnalysis;

// "{line,column}" of the node's first token (bytes; 0 without a token).
String Coord(const Node* node);

// One identifier of a usage's dotted name and what it resolved to.
struct UsageComponent {
  enum Kind { UNKNOWN = 0, TYPE = 1, VAR = 2, MEMBER = 3, LABEL = 4 };
  Node* node = nullptr;
  int kind = UNKNOWN;
  class AnyDecl* decl = nullptr;
  long long id = 0;
  String name;
  const char* GetKindAsString() const;
  void SetDeclId(long long value);
};

class AnyDecl {
 public:
  enum Kind { TYPE = 1, VAR = 2, LABEL = 3, MEMBER = 4 };
  AnyDecl(int kind, Scope* scope, Node* decl_node);
  virtual ~AnyDecl();
  virtual void Dump(const Scope* scope, String& out, const String& indent) const = 0;
  void AddUsage(AnyUsage* usage) { m_usages.push_back(usage); }
  bool IsRecordTypeDecl() const;

  long long m_id;
  int m_kind;
  std::vector<AnyUsage*> m_usages;  // resolved to this declaration; not owned
  Scope* m_scope;
  String m_name;
  Node* m_decl_node;
  TypeUsage* m_type_usage = nullptr;
  Node* m_name_node = nullptr;
  Node* m_third = nullptr;  // type: data-type node; label: name node
 protected:
  void dump_bad_scope(const Scope* scope, String& out, const String& indent) const;
};

class VarDecl : public AnyDecl {
 public:
  VarDecl(Scope* scope, Node* decl, Node* name, Node* type, Node* type_name);
  ~VarDecl() override;
  void Dump(const Scope* scope, String& out, const String& indent) const override;
};

class TypeDecl : public AnyDecl {
 public:
  TypeDecl(Scope* scope, Node* decl, Node* name, Node* data_type, Node* definition, Node* definition_name);
  ~TypeDecl() override;
  void Dump(const Scope* scope, String& out, const String& indent) const override;
  const std::vector<TypeUsage*>* GetDefinitionTypeUsages() const { return m_definition_usages_set ? &m_definition_usages : nullptr; }
  void SetMemberDeclList(const std::vector<MemberDecl*>& members);

  bool m_has_members = false;
  std::vector<MemberDecl*> m_member_decls;  // not owned: the scope owns them
  bool m_definition_usages_set = false;
  std::vector<TypeUsage*> m_definition_usages;  // without the closing null
};

class MemberDecl : public AnyDecl {
 public:
  MemberDecl(Scope* scope, Node* decl, Node* name, Node* type, Node* type_name, TypeDecl* owner);
  ~MemberDecl() override;
  void Dump(const Scope* scope, String& out, const String& indent) const override;
  TypeDecl* m_owner;
};

class LabelDecl : public AnyDecl {
 public:
  LabelDecl(Scope* scope, Node* label, Node* name);
  void Dump(const Scope* scope, String& out, const String& indent) const override;
};

class AnyUsage {
 public:
  enum Kind { TYPE = 1, VAR = 2 };
  AnyUsage(int kind, Scope* scope, Node* name_node) : m_kind(kind), m_scope(scope), m_name_node(name_node) {}
  virtual ~AnyUsage() = default;
  virtual void Dump(const Scope* scope, String& out, const String& indent) const;
  bool ResolveDefs();

  int m_kind;
  Scope* m_scope;
  Node* m_name_node;
  std::vector<UsageComponent> m_components;

 private:
  AnyDecl* find_base_def(size_t& comp);
  bool resolve_remaining_components(size_t comp);
};

class VarUsage : public AnyUsage {
 public:
  VarUsage(Scope* scope, Node* name_node) : AnyUsage(VAR, scope, name_node) {}
  void SetLValue() { m_flow |= 1; }
  void SetRValue() { m_flow |= 2; }
  void SetAttribute() { m_flow |= 4; }
  void ClearFlow() { m_flow = 0; }
  unsigned long long GetFlow() const { return m_flow & 7; }
  // "R"/"-", "W"/"-", "A"/"-" of the flow bits.
  static String GetFlowModes(unsigned long long flow);
  unsigned long long m_flow = 0;
  unsigned long long m_sem = 0;
};

class TypeUsage : public AnyUsage {
 public:
  TypeUsage(Scope* scope, Node* type_node, Node* name_node) : AnyUsage(TYPE, scope, name_node), m_type_node(type_node) {}
  Node* m_type_node;
  TypeDecl* m_resolved = nullptr;
  const AnyDecl* m_owner = nullptr;  // the VarDecl, TypeDecl or MemberDecl it belongs to
};

class Scope {
 public:
  Scope(ScopeAnalysis* analysis, Scope* parent, Node* node, const String& type, const String& name, bool unnamed,
        bool sql);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  VarDecl* AddVarDecl(Node* decl, Node* name, Node* type, Node* type_name);
  TypeDecl* AddTypeDecl(Node* decl, Node* name, Node* data_type, Node* definition, Node* definition_name);
  TypeDecl* AddTypeDecl(Node* decl, Node* name, Node* data_type);
  void AddMemberDecl(MemberDecl* member);
  void AddTypeUsage(TypeUsage* usage);
  VarUsage* AddVarUsage(Node* name_node);
  LabelDecl* AddLabelDecl(Node* label, Node* name);
  AnyDecl* FindAnyDecl(const String& name) const;
  void Dump(String& out, const String& indent) const;

  ScopeAnalysis* m_analysis;
  unsigned int m_serial;
  Scope* m_parent;
  Node* m_node;
  String m_type;
  String m_name;
  bool m_unnamed;
  bool m_sql;
  std::vector<Scope*> m_children;
  // Lists exist from their first registration (the dump shows a header for each).
  bool m_have_decls = false, m_have_var_decls = false, m_have_var_usages = false, m_have_type_decls = false,
       m_have_type_usages = false, m_have_label_decls = false;
  std::vector<AnyDecl*> m_decls;  // owned
  std::vector<VarDecl*> m_var_decls;
  std::vector<VarUsage*> m_var_usages;  // owned
  std::vector<TypeDecl*> m_type_decls;
  std::vector<TypeUsage*> m_type_usages;  // owned unless a declaration owns them
  std::vector<LabelDecl*> m_label_decls;
  std::vector<AnyUsage*> m_unlisted_usages;  // queued without being listed; owned
};

// A chunk's scope analysis: the scope tree, the usage queue and the
// usages that bound to nothing.
struct ScopeAnalysis {
  Scope* root = nullptr;
  Scope* current = nullptr;
  std::vector<AnyUsage*> queue;
  std::vector<AnyUsage*> unresolved;
  ~ScopeAnalysis();

  void PushScope(Node* node, const String& type, const String& name, bool unnamed, bool sql);
  void PopScope();
  void ResolveQueuedUsages();
  // The walk over a tree, without recursion.
  void Analyze(Node* root_node);
};

// Runs the scope analysis on the chunk's tree afresh and returns its text
// (owned by the chunk); empty without a tree.
const char* ChunkAnalysis(Chunk* chunk);
void DeleteScopeAnalysis(ScopeAnalysis* analysis);

}  // namespace ZK7NS

#endif
