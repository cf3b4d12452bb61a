// Scope analysis: registration of declarations and usages, their binding
// and the text dump of a scope tree.
#include "analysis/scopes.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "analysis/advice.h"
#include "model/categories.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

// Declarations and usages taken from a parse tree are filed under scopes, and usages are then
// bound to declarations by name. The Add methods create the objects, make the scope their owner
// and put usages on the analysis's queue. ResolveDefs splits a usage into name components, looks
// for the first in the enclosing scopes and follows record types for the rest, writing declaration
// ids into the nodes. A lookup sees the declarations added so far, so resolving belongs after
// registration. The dumps print the result and check the back pointers.
std::atomic<long long> g_next_decl_id{1};
// The counters are shared by all analyses in the process; being atomic, they give different
// numbers to scopes made on different threads.
std::atomic<unsigned int> g_next_scope_serial{1};
std::atomic<unsigned int> g_default_scope_id{0};

// The lengths are compared first because strncasecmp looks at just the given number of characters;
// otherwise "AB" would match "ABC".
bool same_name(const String& a, const String& b) {
  return a.length() == b.length() && strncasecmp(a.data(), b.data(), a.length()) == 0;
}

// A missing node gives a text of two quote characters, which has length 2 and is not empty.
String analysis_name(const Node* n) { return n != nullptr ? n->GetAnalysisName() : String("\"\""); }

String indent_plus(const String& indent, const char* more) {
  String s(indent);
  s += more;
  return s;
}

}  // namespace

// Gives line and byte column of the node's first token, or {0,0} when there is no node or token.
String Coord(const Node* node) {
  const Token* t = node != nullptr ? node->GetFirstToken() : nullptr;
  String s;
  s.printf("{%u,%lu}", t != nullptr ? t->m_line : 0u, t != nullptr ? t->m_bytecol : 0ul);
  return s;
}

// ---- components

const char* UsageComponent::GetKindAsString() const {
  switch (kind) {
    case TYPE: return "TypeDecl";
    case VAR: return "VarDecl";
    case MEMBER: return "MemberDecl";
    case LABEL: return "LabelDecl";
    default: return "unknown";
  }
}

// The id goes to the component and to its tree node, so the binding can be read from the tree as
// well.
void UsageComponent::SetDeclId(long long value) {
  id = value;
  if (node != nullptr) node->SetDecl(value);
}

// ---- declarations

AnyDecl::AnyDecl(int kind, Scope* scope, Node* decl_node)
    : m_id(g_next_decl_id.fetch_add(1)), m_kind(kind), m_scope(scope), m_decl_node(decl_node) {
  // The declaring node carries the same id that usages are given on binding. Ids start at 1, so no
  // declaration has id 0.
  if (decl_node != nullptr) decl_node->SetDecl(m_id);
}

AnyDecl::~AnyDecl() = default;

// The kind is tested first because m_third holds something else in other declarations, such as the
// name node in a label.
bool AnyDecl::IsRecordTypeDecl() const {
  return m_kind == TYPE && m_third != nullptr && m_third->GetCat() != nullptr && m_third->GetCat()->GetName() == 34;
}

void AnyDecl::dump_bad_scope(const Scope* scope, String& out, const String& indent) const {
  if (scope != m_scope)
    out.printf("%s ********** ERROR: bad scope backptr 0x%p\n", indent.data(), static_cast<const void*>(m_scope));
}

VarDecl::VarDecl(Scope* scope, Node* decl, Node* name, Node* type, Node* type_name) : AnyDecl(VAR, scope, decl) {
  m_name_node = name;
  m_name = analysis_name(name != nullptr ? name->GetFirstChildNode() : nullptr);
  m_type_usage = new TypeUsage(scope, type, type_name);
  // The owner mark tells ~Scope that this usage is deleted by its declaration, although the scope
  // lists it too.
  m_type_usage->m_owner = this;
}

VarDecl::~VarDecl() { delete m_type_usage; }

void VarDecl::Dump(const Scope* scope, String& out, const String& indent) const {
  out.printf("%s%-30s   #%d 0x%p\n", indent.data(), m_name.data(), static_cast<int>(m_id), static_cast<const void*>(this));
  if (m_name.length() == 0) out.printf("%s ********** ERROR: no name\n", indent.data());
  dump_bad_scope(scope, out, indent);
  if (m_type_usage != nullptr) m_type_usage->Dump(scope, out, indent_plus(indent, "\tusing:\t"));
  for (const AnyUsage* u : m_usages) {
    if (u->m_kind == AnyUsage::VAR)
      out.printf("%s\tVarUsage %s  \t0x%p\n", indent.data(), Coord(u->m_name_node).data(), static_cast<const void*>(u));
    else
      out.printf("%s\t ********** ERROR: not a VarUsage 0x%p\n", indent.data(), static_cast<const void*>(u));
  }
}

// A type has one of two shapes. With a definition it owns a single type usage, which is also the
// one entry of m_definition_usages; without one it gets its members later through
// SetMemberDeclList.
TypeDecl::TypeDecl(Scope* scope, Node* decl, Node* name, Node* data_type, Node* definition, Node* definition_name)
    : AnyDecl(TYPE, scope, decl) {
  m_name_node = name;
  m_third = data_type;
  m_name = analysis_name(name != nullptr ? name->GetFirstChildNode() : nullptr);
  if (definition != nullptr) {
    m_type_usage = new TypeUsage(scope, definition, definition_name);
    m_type_usage->m_owner = this;
    m_definition_usages_set = true;
    m_definition_usages.push_back(m_type_usage);
  }
}

TypeDecl::~TypeDecl() { delete m_type_usage; }

// Entry i of the usages belongs to member i and is null if that member has no type usage; Dump
// checks this pairing. The members are not owned here: the scope deletes those registered with
// AddMemberDecl.
void TypeDecl::SetMemberDeclList(const std::vector<MemberDecl*>& members) {
  m_has_members = true;
  m_member_decls = members;
  m_definition_usages_set = true;
  m_definition_usages.clear();
  for (MemberDecl* m : members) m_definition_usages.push_back(m->m_type_usage);
}

void TypeDecl::Dump(const Scope* scope, String& out, const String& indent) const {
  out.printf("%s%-30s   #%d 0x%p\n", indent.data(), m_name.data(), static_cast<int>(m_id), static_cast<const void*>(this));
  for (const AnyUsage* u : m_usages) {
    out.printf("%s\tTypeUsage 0x%p\n", indent.data(), static_cast<const void*>(u));
    if (u->m_kind == AnyUsage::TYPE) {
      const TypeUsage* t = static_cast<const TypeUsage*>(u);
      // ResolveDefs sets m_resolved when it adds a type usage to a type, so the two links must
      // agree.
      if (t->m_resolved != this)
        out.printf("%s\t ********** ERROR: bad TypeDecl backptr 0x%p\n", indent.data(), static_cast<const void*>(t->m_resolved));
    } else {
      out.printf("%s\t ********** ERROR: not a TypeUsage 0x%p\n", indent.data(), static_cast<const void*>(u));
    }
  }
  if (m_name.length() == 0) out.printf("%s ********** ERROR: no name\n", indent.data());
  dump_bad_scope(scope, out, indent);
  if (m_type_usage != nullptr) {
    m_type_usage->Dump(scope, out, indent_plus(indent, "\t"));
    if (m_type_usage->m_owner != this)
      out.printf("%s\t ********** ERROR: bad parent TypeDecl backptr 0x%p\n", indent.data(),
                 static_cast<const void*>(m_type_usage->m_owner));
    // The single-definition shape needs exactly one entry that is not null; the member shape is
    // checked after this block.
    if (!m_definition_usages_set)
      out.printf("%s\t ********** ERROR: m_definition_type_usages_array is null\n", indent.data());
    else if (m_definition_usages.size() != 1 || m_definition_usages[0] == nullptr)
      out.printf("%s\t ********** ERROR: invalid m_definition_type_usages_array\n", indent.data());
    return;
  }
  if (!m_has_members) {
    out.printf("%s ********** ERROR: both m_definition_type_usage and m_member_decls are null (MAYBE OK FOR SYSTYPE?)\n",
               indent.data());
    return;
  }
  for (size_t i = 0; i < m_member_decls.size(); ++i) {
    const MemberDecl* m = m_member_decls[i];
    out.printf("%s\tmember decl 0x%p\n", indent.data(), static_cast<const void*>(m));
    m->Dump(scope, out, indent_plus(indent, "\t"));
    if (m->m_owner != this)
      out.printf("%s\t ********** ERROR: bad parent TypeDecl backptr 0x%p\n", indent.data(),
                 static_cast<const void*>(m->m_owner));
    if (m_definition_usages_set &&
        (i >= m_definition_usages.size() || m_definition_usages[i] == nullptr || m_definition_usages[i] != m->m_type_usage))
      out.printf("%s\t ********** ERROR: invalid m_definition_type_usages_array[%d]\n", indent.data(), static_cast<int>(i));
  }
  if (!m_definition_usages_set)
    out.printf("%s\t ********** ERROR: m_definition_type_usages_array is null\n", indent.data());
}

MemberDecl::MemberDecl(Scope* scope, Node* decl, Node* name, Node* type, Node* type_name, TypeDecl* owner)
    : AnyDecl(MEMBER, scope, decl), m_owner(owner) {
  m_name_node = name;
  m_third = nullptr;
  m_name = analysis_name(name != nullptr ? name->GetFirstChildNode() : nullptr);
  // Unlike a variable, a member may have no type usage, so users of m_type_usage must test it.
  if (type != nullptr) {
    m_type_usage = new TypeUsage(scope, type, type_name);
    m_type_usage->m_owner = this;
  }
}

MemberDecl::~MemberDecl() { delete m_type_usage; }

void MemberDecl::Dump(const Scope* scope, String& out, const String& indent) const {
  String text = m_name_node != nullptr ? m_name_node->GetRebuildedText() : String();
  out.printf("%s%s   #%d 0x%p\n", indent.data(), text.data(), static_cast<int>(m_id), static_cast<const void*>(this));
  dump_bad_scope(scope, out, indent);
  if (m_type_usage != nullptr) {
    m_type_usage->Dump(scope, out, indent_plus(indent, "\tusing:\t"));
    if (m_type_usage->m_owner != this)
      out.printf("%s\t ********** ERROR: bad parent MemberDecl backptr 0x%p\n", indent.data(),
                 static_cast<const void*>(m_type_usage->m_owner));
  }
}

LabelDecl::LabelDecl(Scope* scope, Node* label, Node* name) : AnyDecl(LABEL, scope, label) {
  m_third = name;
  m_name_node = name;
  // A label's name comes from the node itself; the other declarations take it from the first child
  // of their name node.
  m_name = analysis_name(name);
}

void LabelDecl::Dump(const Scope* scope, String& out, const String& indent) const {
  (void)scope;
  out.printf("%s%-30s   #%d 0x%p\n", indent.data(), analysis_name(m_third).data(), static_cast<int>(m_id),
             static_cast<const void*>(this));
}

// ---- usages

void AnyUsage::Dump(const Scope* scope, String& out, const String& indent) const {
  (void)scope;
  String text("n/a");
  if (m_name_node != nullptr) {
    // A usage's text is cut like a message's quoted token: nested calls
    // would otherwise repeat the whole nest once per level.
    const unsigned long kMaxText = 1000;
    text = m_name_node->GetRebuildedText(kMaxText);
    // The rebuilt text may come back longer than the limit, so it is cut here, and the dots mark a
    // cut text.
    if (text.length() > kMaxText) {
      text = text.Left(kMaxText);
      text += "...";
    }
    text += " ";
    text += Coord(m_name_node);
  }
  out.printf("%s%-30s   0x%p\n", indent.data(), text.data(), static_cast<const void*>(this));
  for (const UsageComponent& c : m_components)
    out.printf("%s\tcomponent:  %-15.15s %-30s #%d 0x%p\n", indent.data(), c.GetKindAsString(), c.name.data(),
               static_cast<int>(c.id), static_cast<const void*>(c.decl));
}

// Letter positions are fixed and a missing mode shows as a dash: 3 gives "RW-", 4 gives "--A".
String VarUsage::GetFlowModes(unsigned long long flow) {
  String s;
  s.printf("%c%c%c", (flow & 2) ? 'R' : '-', (flow & 1) ? 'W' : '-', (flow & 4) ? 'A' : '-');
  return s;
}

bool AnyUsage::ResolveDefs() {
  // Components remain after the first run, so a repeated call returns here and does not enter the
  // usage in the declaration's list twice.
  if (!m_components.empty()) return true;
  if (m_name_node != nullptr) {
    for (Node* c = m_name_node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      // The name ends at a link or parameter list: for a.b(x) the components are a and b. The
      // argument x has a usage of its own from AddVarUsage.
      if (c->GetID() == RPN_DbLink || c->GetID() == RPN_ParamList) break;
      if (c->GetID() != RPT_Identifier_) continue;
      UsageComponent comp;
      comp.node = c;
      comp.name = analysis_name(c);
      m_components.push_back(comp);
    }
  }
  size_t comp = 0;
  AnyDecl* d = find_base_def(comp);
  if (d == nullptr) return false;
  d->AddUsage(this);
  if (d->m_kind == AnyDecl::TYPE && m_kind == TYPE) static_cast<TypeUsage*>(this)->m_resolved = static_cast<TypeDecl*>(d);
  // The component at comp is settled by the base declaration, so the walk through record members
  // starts one further on.
  if (comp + 1 < m_components.size()) return resolve_remaining_components(comp + 1);
  return true;
}

// Searches from the usage's scope outward, so an inner declaration hides an outer one of the same
// name. A variable, type or member ends the search; a label leads to a second search for the
// component after it. On return comp is the position of the component that matched.
AnyDecl* AnyUsage::find_base_def(size_t& comp) {
  comp = 0;
  if (m_components.empty()) return nullptr;
  // The scopes passed on the way up; as deep as the scope tree, never a fixed table.
  std::vector<Scope*> chain;
  size_t k = 0;
  AnyDecl* found = nullptr;
  for (Scope* s = m_scope; s != nullptr; s = s->m_parent) {
    chain.push_back(s);
    AnyDecl* d = s->FindAnyDecl(m_components[0].name);
    if (d == nullptr) continue;
    UsageComponent& c = m_components[0];
    c.decl = d;
    // The node receives the low 32 bits of the id, negated in an SQL scope: id 57 becomes -57
    // there. The sign lets a reader of the tree tell the two apart, so it must be dropped before
    // ids are compared.
    int low = static_cast<int>(static_cast<unsigned int>(d->m_id & 0xffffffffll));
    c.SetDeclId(m_scope->m_sql ? -static_cast<long long>(low) : static_cast<long long>(low));
    switch (d->m_kind) {
      case AnyDecl::VAR: c.kind = UsageComponent::VAR; return d;
      case AnyDecl::TYPE: c.kind = UsageComponent::TYPE; return d;
      case AnyDecl::MEMBER: c.kind = UsageComponent::MEMBER; return d;
      default: break;
    }
    c.kind = UsageComponent::LABEL;
    found = d;
    // Remembers how far up the label was found. With the label in the third scope passed, k is 2
    // and the search below begins in chain[1], one step back toward the usage.
    k = chain.size() - 1;
    break;
  }
  ScopeAnalysis* analysis = m_scope->m_analysis;
  if (found == nullptr) {
    // This is the list for names without a declaration in the enclosing scopes.
    analysis->unresolved.push_back(this);
    return nullptr;
  }
  // A name qualified by a block label: look for the rest in the scopes below.
  while (k > 0) {
    --k;
    Scope* s = chain[k];
    // A label with no further component names no variable; the usage ends up among the unresolved.
    if (comp + 1 >= m_components.size()) break;
    ++comp;
    const String name = m_components[comp].name;
    AnyDecl* match = nullptr;
    for (AnyDecl* d : s->m_decls) {
      if (!same_name(d->m_name, name)) continue;
      // Two declarations of the same name in one scope make the reference ambiguous, so no binding
      // is made. This return does not add to the unresolved list.
      if (match != nullptr) return nullptr;
      match = d;
    }
    if (match != nullptr) {
      if (match->m_kind == AnyDecl::TYPE) return nullptr;
      if (match->m_kind == AnyDecl::VAR || match->m_kind == AnyDecl::MEMBER) return match;
    }
    Node* below = k > 0 ? chain[k - 1]->m_node : nullptr;
    Node* parent = below != nullptr ? below->GetParent() : nullptr;
    Node* prev = parent != nullptr ? parent->GetPrevSibling() : nullptr;
    if (below != nullptr && below->GetID() == RPN_Block && prev != nullptr && prev->GetID() == RPN_Label) {
      m_components[comp].name = prev->GetRebuildedText();
      continue;
    }
    return nullptr;
  }
  analysis->unresolved.push_back(this);
  return nullptr;
}

// Binds the component at comp through the declaration of the one before it. For v.addr.city the
// first round finds addr in the record type of v, and the second finds city in the record type of
// addr. Type usages on the way must have been through their own ResolveDefs, since their
// components are empty until then.
bool AnyUsage::resolve_remaining_components(size_t comp) {
  // One step per further component: a loop, so long dotted names cost no stack.
  for (;;) {
    if (comp == 0) return false;
    AnyDecl* d = m_components[comp - 1].decl;
    if (d == nullptr) return true;
    if (d->m_kind == AnyDecl::MEMBER) {
      if (d->m_type_usage == nullptr) return false;
      if (!d->m_type_usage->m_components.empty()) d = d->m_type_usage->m_components.front().decl;
    } else if (d->m_decl_node == nullptr || d->m_decl_node->GetID() != RPN_ParamDeclItem) {
      // Follow type usages to the record type; a cycle of type names ends
      // after as many steps as there are declarations in reach.
      unsigned int steps = 0;
      while (d != nullptr && !d->IsRecordTypeDecl()) {
        // The limit is a fixed 10000 steps; beyond it, or where a type has no usable usage, the
        // name counts as not resolved.
        if (d->m_type_usage == nullptr || d->m_type_usage->m_components.empty() || ++steps > 10000) return false;
        // The last component names the type itself in a qualified name such as pkg.rec. For a
        // variable of type alias, with alias defined as rec, the steps go from the variable to
        // alias and then to rec.
        d = d->m_type_usage->m_components.back().decl;
      }
    }
    if (d == nullptr || !d->IsRecordTypeDecl()) return false;
    TypeDecl* t = static_cast<TypeDecl*>(d);
    if (!t->m_has_members) return false;
    UsageComponent& c = m_components[comp];
    MemberDecl* member = nullptr;
    for (MemberDecl* m : t->m_member_decls)
      if (same_name(m->m_name, c.name)) {
        member = m;
        break;
      }
    if (member == nullptr) return false;
    // The next round starts from this declaration, so it must be set before comp moves on.
    c.decl = member;
    c.kind = UsageComponent::MEMBER;
    int low = static_cast<int>(static_cast<unsigned int>(member->m_id & 0xffffffffll));
    c.SetDeclId(m_scope->m_sql ? -static_cast<long long>(low) : static_cast<long long>(low));
    if (comp + 1 >= m_components.size()) return true;
    ++comp;
  }
}

// ---- scopes

Scope::Scope(ScopeAnalysis* analysis, Scope* parent, Node* node, const String& type, const String& name, bool unnamed,
             bool sql)
    : m_analysis(analysis),
      m_serial(g_next_scope_serial.fetch_add(1)),
      m_parent(parent),
      m_node(node),
      m_type(type),
      m_unnamed(unnamed),
      m_sql(sql) {
  // The child enters itself in its parent's list, which Dump follows downward.
  if (parent != nullptr) parent->m_children.push_back(this);
  if (name.length() != 0) {
    m_name = name;
  } else {
    // A scope without a name gets a running number; fetch_add returns the old value, so the first
    // is "1".
    m_name.printf("%u", g_default_scope_id.fetch_add(1) + 1);
  }
}

// Child scopes are deleted by their analysis (without recursion).
Scope::~Scope() {
  // This loop must run before the declarations are deleted. They delete the usages they own, and
  // reading m_owner afterwards would touch freed memory.
  for (TypeUsage* u : m_type_usages)
    if (u->m_owner == nullptr) delete u;  // the others go with their declarations
  for (AnyDecl* d : m_decls) delete d;
  for (VarUsage* u : m_var_usages) delete u;
  for (AnyUsage* u : m_unlisted_usages) delete u;
}

// The declaration goes into two lists: m_var_decls for the dump, and m_decls for lookup and
// deletion. Its type usage is listed and queued along with it.
VarDecl* Scope::AddVarDecl(Node* decl, Node* name, Node* type, Node* type_name) {
  VarDecl* d = new VarDecl(this, decl, name, type, type_name);
  m_have_var_decls = m_have_decls = true;
  m_var_decls.push_back(d);
  m_decls.push_back(d);
  AddTypeUsage(d->m_type_usage);
  return d;
}

TypeDecl* Scope::AddTypeDecl(Node* decl, Node* name, Node* data_type, Node* definition, Node* definition_name) {
  TypeDecl* d = new TypeDecl(this, decl, name, data_type, definition, definition_name);
  m_have_type_decls = m_have_decls = true;
  m_type_decls.push_back(d);
  m_decls.push_back(d);
  m_have_type_usages = true;
  for (TypeUsage* u : d->m_definition_usages)
    if (u != nullptr) AddTypeUsage(u);
  return d;
}

// For types without a definition; the members are then attached with SetMemberDeclList and
// registered with AddMemberDecl.
TypeDecl* Scope::AddTypeDecl(Node* decl, Node* name, Node* data_type) {
  TypeDecl* d = new TypeDecl(this, decl, name, data_type, nullptr, nullptr);
  m_have_type_decls = m_have_decls = true;
  m_type_decls.push_back(d);
  m_decls.push_back(d);
  return d;
}

// Members share m_decls with the other declarations, so FindAnyDecl finds them by bare name and
// the scope deletes them. A member entered twice would be deleted twice.
void Scope::AddMemberDecl(MemberDecl* member) {
  if (member->m_type_usage != nullptr) AddTypeUsage(member->m_type_usage);
  m_have_decls = true;
  m_decls.push_back(member);
}

void Scope::AddTypeUsage(TypeUsage* usage) {
  m_have_type_usages = true;
  m_type_usages.push_back(usage);
  m_analysis->queue.push_back(usage);
}

// Registers the name and also the direct arguments that are themselves names: f(a, b) gives three
// usages. Arguments of an argument are not looked into here. The argument usages go to
// m_unlisted_usages, so they are queued and owned like the rest but do not show in the dump.
VarUsage* Scope::AddVarUsage(Node* name_node) {
  VarUsage* u = new VarUsage(this, name_node);
  m_have_var_usages = true;
  m_var_usages.push_back(u);
  m_analysis->queue.push_back(u);
  for (Node* list = name_node != nullptr ? name_node->GetFirstChildNode() : nullptr; list != nullptr;
       list = list->GetNextSibling()) {
    if (list->GetID() != RPN_ParamList) continue;
    for (Node* p = list->GetFirstChildNode(); p != nullptr; p = p->GetNextSibling()) {
      Node* q = p->GetID() == RPN_Param ? p->GetFirstChildNode() : nullptr;
      if (q == nullptr || q->GetID() != RPN_QName) continue;
      VarUsage* arg = new VarUsage(this, q);
      m_unlisted_usages.push_back(arg);
      m_analysis->queue.push_back(arg);
    }
  }
  return u;
}

LabelDecl* Scope::AddLabelDecl(Node* label, Node* name) {
  LabelDecl* d = new LabelDecl(this, label, name);
  m_have_label_decls = m_have_decls = true;
  m_label_decls.push_back(d);
  m_decls.push_back(d);
  return d;
}

// The loop runs to the end on purpose of the result: with two declarations of one name in a scope,
// the later one wins.
AnyDecl* Scope::FindAnyDecl(const String& name) const {
  AnyDecl* found = nullptr;
  for (AnyDecl* d : m_decls)
    if (same_name(d->m_name, name)) found = d;
  return found;
}

void Scope::Dump(String& out, const String& indent) const {
  // Children are dumped in a loop over an explicit stack: deep scope trees
  // cost no call stack.
  struct Item {
    const Scope* scope;
    String indent;
  };
  std::vector<Item> stack;
  stack.push_back({this, indent});
  while (!stack.empty()) {
    // The entry is copied because pop_back and the pushes below would leave a reference into the
    // stack dangling.
    Item item = stack.back();
    stack.pop_back();
    const Scope* s = item.scope;
    const String& in = item.indent;
    String inner = indent_plus(in, "\t");
    out.printf("%s**SCOPE**: %s%s:%s\t\t0x%p\n", in.data(), s->m_sql ? "SQL  " : "", s->m_type.data(), s->m_name.data(),
               static_cast<const void*>(s));
    if (s->m_have_type_decls) {
      out.printf("%s -TypeDecl:\n", in.data());
      for (const TypeDecl* d : s->m_type_decls) d->Dump(s, out, inner);
    }
    if (s->m_have_type_usages) {
      out.printf("%s -TypeUsage:\n", in.data());
      for (const TypeUsage* u : s->m_type_usages) u->Dump(s, out, inner);
    }
    if (s->m_have_var_decls) {
      out.printf("%s -VarDecl:\n", in.data());
      for (const VarDecl* d : s->m_var_decls) d->Dump(s, out, inner);
    }
    if (s->m_have_var_usages) {
      out.printf("%s -VarUsage:\n", in.data());
      for (const VarUsage* u : s->m_var_usages) u->Dump(s, out, inner);
    }
    if (s->m_have_label_decls) {
      out.printf("%s -LabelDecl:\n", in.data());
      for (const LabelDecl* d : s->m_label_decls) d->Dump(s, out, inner);
    }
    if (!s->m_children.empty()) {
      out.printf("%s -CHILDREN:\n", in.data());
      // Children are pushed from last to first, so the first is taken next and the output has the
      // order a recursive dump would give.
      for (size_t i = s->m_children.size(); i-- > 0;) stack.push_back({s->m_children[i], inner});
    }
  }
}

}  // namespace ZK7NS
