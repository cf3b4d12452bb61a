// Evaluation of XPath expression trees over a chunk's parse info: the
// expression evaluator, functions and comparisons of BaseIter, and the
// path, filter, range and top-level iterators.
#include "xpath/xpath_eval.h"

#include <cmath>
#include <cstring>
#include <new>

#include "model/categories.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit.h"
#include "xpath/xpath_object.h"

namespace ZK7NS {

namespace {

// Answer of cat_of for a node without a category. No case in eval_expr_tree's switch carries this
// number, so such a node ends in the default branch and gives the empty sequence.
const unsigned int kNoCat = 32;

unsigned int cat_of(const Node* n) { return n->GetCat() != nullptr ? n->GetCat()->GetName() : kNoCat; }

// Skips children that are not RPN_Expr nodes, such as operator tokens. Passing the previous result
// as after gives the next operand, so a chain of calls walks the operands from left to right until
// it returns null.
const Node* first_expr_child(const Node* n, const Node* after = nullptr) {
  const Node* c = after != nullptr ? after->GetNextSibling() : n->GetFirstChildNode();
  for (; c != nullptr; c = c->GetNextSibling())
    if (c->GetID() == RPN_Expr) return c;
  return nullptr;
}

// Follows first children down to a leaf and takes that leaf's text. A node without children is its
// own leaf, and a null node gives an empty String.
String first_token_text(const Node* n) {
  const Node* c = n;
  while (c != nullptr && c->GetFirstChildNode() != nullptr) c = c->GetFirstChildNode();
  return c != nullptr ? c->GetNodeText() : String();
}

// The output is written even when the text is not a number, so a caller must test the returned
// flag before using it.
bool parse_number(const String& text, double& out) {
  bool ok = false;
  out = text.AsFloat(ok);
  return ok;
}

// What a computation in the scope makes (clones, walks, items) is given back
// when the scope ends: for computations whose answer is a number or a truth
// value, so that their work leaves no garbage behind for the rest of the
// evaluation. Results made inside the scope must not outlive it.
class ScratchScope {
 public:
  // The mark is taken before anything else is made in the block. Declare the scope first: locals
  // declared after it are destroyed before its destructor runs, so iterators on the stack are gone
  // by the time the scratch is released.
  explicit ScratchScope(XPathIter* xpi) : m_xpi(xpi), m_mark(xpi->GetMark()) {}
  ~ScratchScope() { m_xpi->ReleaseScratch(m_mark); }
  // A copy would release the same mark a second time, possibly while later work is still in use,
  // so copying is ruled out.
  ScratchScope(const ScratchScope&) = delete;
  ScratchScope& operator=(const ScratchScope&) = delete;

 private:
  XPathIter* m_xpi;
  XPathIter::Mark m_mark;
};

}  // namespace

// ---------------------------------------------------------------------------
// BaseIter

BaseIter::BaseIter(Chunk* chunk, const BaseIter* context, const Node* node, XPathIter* xpi)
    : m_chunk(chunk), m_context(context), m_node(node), m_xpi(xpi) {
  // Iterators are placed in the chunk with new and nothing in this file deletes them. Registering
  // here hands their disposal to the XPathIter and lets a ScratchScope give back those made inside
  // it.
  m_xpi->AddDisposable(this);
}

// The DisposableObj base is built fresh instead of copied, because a clone needs its own place in
// the disposal list and not the links of the object it was cloned from.
BaseIter::BaseIter(const BaseIter& other)
    : DisposableObj(), m_chunk(other.m_chunk), m_context(other.m_context), m_node(other.m_node), m_xpi(other.m_xpi) {
  m_xpi->AddDisposable(this);
}

// An iterator without a focus of its own asks the one it was built in, so a range inside a
// predicate sees the candidate under test. Where the chain ends, the item is null and the position
// and last position are 0.
PiItem* BaseIter::GetContextPiItem() const { return m_context != nullptr ? m_context->GetContextPiItem() : nullptr; }
int BaseIter::GetPosition() const { return m_context != nullptr ? m_context->GetPosition() : 0; }
int BaseIter::GetLastPosition() const { return m_context != nullptr ? m_context->GetLastPosition() : 0; }
PiItem* BaseIter::GetDocumentPiItem() const { return m_xpi->GetDocumentItem(); }

void BaseIter::add_message(const char* prefix, const char* code, const Node* node) {
  // This calls Charge on the XPathIter and ignores the answer. The member charge() could itself
  // report an error, which would lead back into this method.
  m_xpi->Charge(XPathIter::kErrorWork);
  // Work is charged even when FirstReport declines, but then no text or Message is built. An error
  // met again and again in a loop therefore stays cheap in messages.
  if (!m_xpi->FirstReport(node, prefix, code)) return;
  String loc;
  unsigned int bl = node != nullptr ? node->GetBeginLine() : 0, el = node != nullptr ? node->GetEndLine() : 0;
  Location start = node != nullptr ? node->GetCharLoc() : Location();
  Location ending = node != nullptr ? node->GetEndingCharLoc() : Location();
  loc.printf(Message::Lookup(16).data(), static_cast<int>(bl), static_cast<int>(start.column));
  loc += ", ";
  loc.printf(Message::Lookup(19).data(), static_cast<int>(el), static_cast<int>(ending.column));
  Message* m = new Message();
  String text(prefix);
  text += loc;
  text += ": ";
  text += code;
  m->m_text = text;
  String one = loc;
  one.ReplaceAll("\n", " ");
  m->m_onelinetext = one;
  m->m_severity = 1;
  m->m_type = 1;
  m->m_start = Location(bl, start.column, start.offset);
  m->SetEndingSourceCharLoc(Location(el, ending.column, ending.offset));
  m->m_source = "xpath";
  m_xpi->AddSyntaxMessage(m);
}

void BaseIter::SetError(const char* code, const Node* node) { add_message("ERROR: ", code, node); }

// Counts work against the limit shared by the whole evaluation. False means the caller must stop
// producing. TakeOverBudgetReport guards the message, so the many callers that fail one after
// another do not each report it.
bool BaseIter::charge(unsigned long units) {
  if (m_xpi->Charge(units)) return true;
  if (m_xpi->TakeOverBudgetReport()) {
    String text;
    text.printf("Evaluation too large: more than %lu items and steps", m_xpi->WorkLimit());
    SetError(text.data(), m_node);
  }
  return false;
}
void BaseIter::SetUnimplemented(const char* text, const Node* node) { add_message("UNIMPLEMENTED: ", text, node); }

// Dispatches on the node's category and recurses into its operands, charging one unit for each
// node. Null, a node that is not RPN_Expr and an exhausted budget all give the empty sequence.
// Paths, filters and ranges come back as unstarted iterators, so their work, and any error it
// raises, happens only when a consumer pulls items.
PiItemSeq BaseIter::eval_expr_tree(const Node* node) {
  PiItemSeq empty(m_chunk);
  if (node == nullptr || node->GetID() != RPN_Expr || !charge()) return empty;
  unsigned int cat = cat_of(node);
  const Node* left = first_expr_child(node);
  const Node* right = left != nullptr ? first_expr_child(node, left) : nullptr;
  switch (cat) {
    case 35: {
      // The value is that of the second child; the first is passed over. If there is no second
      // child, the null check at the top of the recursive call gives the empty sequence.
      const Node* inner = node->GetFirstChildNode() != nullptr ? node->GetFirstChildNode()->GetNextSibling() : nullptr;
      return eval_expr_tree(inner);
    }
    case 40: case 43: case 44: case 45: case 46: case 47:
    case 72: case 73: case 74: case 75: case 76: case 77: {
      if (left == nullptr || right == nullptr) return empty;
      PiItemSeq l = eval_expr_tree(left);
      PiItemSeq r = eval_expr_tree(right);
      return eval_relational_operator(static_cast<int>(cat), l, r, node);
    }
    case 70:
      // The new iterator gets this one as its context. That is how a path inside a predicate
      // starts from the candidate which the enclosing path or filter is testing.
      return PiItemSeq(m_chunk, new (m_chunk) PathIter(m_chunk, this, node->GetFirstChildNode(), m_xpi));
    case 78: {
      // The primary expression: an expression node or a bare variable token.
      PiItemSeq seq = left != nullptr ? eval_expr_tree(left) : empty;
      return PiItemSeq(m_chunk, new (m_chunk) FilterIter(m_chunk, seq, this, node, m_xpi));
    }
    case 151:
    case 153: {
      if (left == nullptr || right == nullptr) return empty;
      bool v = false;
      {
        ScratchScope scratch(m_xpi);
        v = eval_boolean_function(1, eval_expr_tree(left), left);
        // One test serves both operators. For 153 the right side is evaluated only when the left
        // is true, so both must hold. For 151 it is evaluated only when the left is false, so one
        // is enough. With 151 and a true left side, true == false fails and the right side is
        // never touched, nor can it report an error.
        if (v == (cat == 153)) v = eval_boolean_function(1, eval_expr_tree(right), right);
      }
      return PiItemSeq(m_chunk, v, false, m_xpi);
    }
    case 183: {
      if (left == nullptr || right == nullptr) return empty;
      // Checking walks the sequence, and the scope gives back what that walk makes. The sequences
      // l and r themselves are made outside the scope, because the RangeIter built below keeps
      // using them.
      auto single_integer_or_empty = [this](const PiItemSeq& seq) {
        ScratchScope scratch(m_xpi);
        return seq.EvaluatesToSingleIntegerOrEmpty();
      };
      PiItemSeq l = eval_expr_tree(left);
      if (!single_integer_or_empty(l)) {
        SetError("FORG0006", node);
        return empty;
      }
      PiItemSeq r = eval_expr_tree(right);
      if (!single_integer_or_empty(r)) {
        SetError("FORG0006", node);
        return empty;
      }
      return PiItemSeq(m_chunk, new (m_chunk) RangeIter(m_chunk, l, r, this, node, m_xpi));
    }
    case 161: case 162: case 163: case 164: case 165: case 168: case 171:
      return eval_arithmetic(cat, node);
    case 201:
      return eval_function_call(node->GetFirstChildNode());
    case 209:
      return PiItemSeq(m_chunk, first_token_text(node).UnquotedUndoubled().data(), m_xpi);
    case 216:
      return PiItemSeq(m_chunk, first_token_text(node).data(), PiItem::PII_INTEGER, m_xpi);
    case 217:
      return PiItemSeq(m_chunk, first_token_text(node).data(), PiItem::PII_DOUBLE, m_xpi);
    case 225: {
      PiItemSeq all(m_chunk);
      // Operands are appended in source order, and an operand that is empty adds nothing.
      for (const Node* c = first_expr_child(node); c != nullptr; c = first_expr_child(node, c))
        all.AddTail(eval_expr_tree(c), m_xpi);
      return all;
    }
    default:
      return empty;
  }
}

// Arithmetic and unary minus: empty operands give the empty sequence;
// integers stay integers while the result fits, otherwise doubles.
PiItemSeq BaseIter::eval_arithmetic(unsigned int cat, const Node* node) {
  PiItemSeq empty(m_chunk);
  const Node* left = first_expr_child(node);
  const Node* right = cat == 171 ? nullptr : (left != nullptr ? first_expr_child(node, left) : nullptr);
  if (left == nullptr || (cat != 171 && right == nullptr)) return empty;
  struct Num {
    bool is_int;
    long long i;
    double d;
  };
  // Reads one operand into a plain Num, because the items behind it are released when the scope
  // ends. A second item in the sequence is an error. Nodes and strings are parsed as doubles,
  // except attributes typed as integers, so the string "5" plus 1 is computed in doubles and gives
  // the double 6.
  auto operand = [&](const Node* n, Num& out) -> int {  // 0 empty, 1 ok, -1 error
    ScratchScope scratch(m_xpi);
    PiItemSeq s = eval_expr_tree(n);
    PiItemSeqIter it(m_chunk, s);
    PiItem* a = it.GetFirst();
    if (a == nullptr) return 0;
    if (it.GetNext() != nullptr) {
      SetError("XPTY0004", node);
      return -1;
    }
    // An integer fills both fields, so that it can be combined with a double operand through d
    // without a further conversion.
    if (a->m_type == PiItem::PII_INTEGER ||
        (a->m_type == PiItem::PII_ATTRIBUTE && a->GetAttr()->GetValueType() == PiAttr::VT_INTEGER)) {
      out = {true, a->IntegerValue(), static_cast<double>(a->IntegerValue())};
      return 1;
    }
    if (a->m_type == PiItem::PII_DOUBLE) {
      out = {false, 0, a->m_value.dbl};
      return 1;
    }
    if (a->IsNode() || a->m_type == PiItem::PII_STRING || a->m_type == PiItem::PII_STRING_FORM) {
      double d = 0;
      if (parse_number(a->GetValueAsString(), d)) {
        out = {false, 0, d};
        return 1;
      }
    }
    SetError("FORG0001", node);
    return -1;
  };
  Num a{true, 0, 0}, b{true, 0, 0};
  int ra = operand(left, a);
  if (ra <= 0) return ra < 0 ? PiItemSeq(m_chunk, false, false, m_xpi) : empty;
  if (cat == 171) {
    // The smallest int has no positive counterpart among ints: negating -2147483648 gives
    // 2147483648, which is returned as a double.
    if (a.is_int && a.i != -2147483648LL) return PiItemSeq(m_chunk, static_cast<int>(-a.i), m_xpi);
    return PiItemSeq(m_chunk, -a.d, m_xpi);
  }
  int rb = operand(right, b);
  if (rb <= 0) return rb < 0 ? PiItemSeq(m_chunk, false, false, m_xpi) : empty;
  bool ints = a.is_int && b.is_int;
  // Integer division and remainder by zero are undefined in C++, so they are caught before the
  // switch. Doubles are not caught here; they follow floating-point rules and give infinity or
  // NaN.
  if (ints && (cat == 163 || cat == 168) && b.i == 0) {
    SetError("FOAR0001", node);
    return empty;
  }
  // Category 162 leaves the integer path even for two integers, so that the fraction is kept: 7
  // and 2 give 3.5 under 162 but 3 under 163.
  if (ints && cat != 162) {
    // Computed in long long so that a result beyond the int range is still exact when it is tested
    // below. 2147483647 + 1 gives 2147483648, fails the range test and is returned as a double
    // instead of wrapping round.
    long long r = 0;
    switch (cat) {
      case 161: r = a.i * b.i; break;
      case 163: r = a.i / b.i; break;
      case 164: r = a.i + b.i; break;
      case 165: r = a.i - b.i; break;
      default: r = a.i % b.i; break;
    }
    if (r >= -2147483648LL && r <= 2147483647LL) return PiItemSeq(m_chunk, static_cast<int>(r), m_xpi);
    return PiItemSeq(m_chunk, static_cast<double>(r), m_xpi);
  }
  double r = 0;
  switch (cat) {
    case 161: r = a.d * b.d; break;
    case 162: r = a.d / b.d; break;
    // Truncation toward zero matches what integer division does in the other branch: -7.0 and 2.0
    // give -3, as -7 and 2 do. Likewise fmod takes the sign of the left operand, as % does for
    // integers.
    case 163: r = std::trunc(a.d / b.d); break;
    case 164: r = a.d + b.d; break;
    case 165: r = a.d - b.d; break;
    default: r = std::fmod(a.d, b.d); break;
  }
  return PiItemSeq(m_chunk, r, m_xpi);
}

// Expects the name in the first child and, for functions with an argument, an RPN_XP_Param node as
// the third child, whose first child is the argument expression. A name that matches none of the
// tests gives the empty sequence without a message.
PiItemSeq BaseIter::eval_function_call(const Node* call) {
  PiItemSeq empty(m_chunk);
  if (call == nullptr || call->GetFirstChildNode() == nullptr) return empty;
  String name = first_token_text(call->GetFirstChildNode());
  const Node* third = call->GetFirstChildNode()->GetNextSibling();
  third = third != nullptr ? third->GetNextSibling() : nullptr;
  const Node* arg = third != nullptr && third->GetID() == RPN_XP_Param ? third->GetFirstChildNode() : nullptr;
  if (name == "count" || name == "not") {
    if (arg == nullptr) {
      SetError("too many/few arguments", call);
      return empty;
    }
    // Plain locals carry the answer out of the scratch scope. The result item is made only after
    // the scope has ended, since an item made inside it would be given back together with the
    // argument's work.
    int count = 0;
    bool value = false;
    {
      ScratchScope scratch(m_xpi);
      PiItemSeq a = eval_expr_tree(arg);
      if (name == "count")
        count = eval_integer_function(5, a);
      else
        value = eval_boolean_function(1, a, call);
    }
    if (name == "count") return PiItemSeq(m_chunk, count, m_xpi);
    return PiItemSeq(m_chunk, !value, false, m_xpi);
  }
  if (name == "true") return PiItemSeq(m_chunk, true, false, m_xpi);
  if (name == "false") return PiItemSeq(m_chunk, false, false, m_xpi);
  // Both last() and position() are virtual questions to this iterator: inside a predicate the path
  // or filter under evaluation answers, elsewhere the question travels outwards through the
  // contexts.
  if (name == "last") return PiItemSeq(m_chunk, GetLastPosition(), m_xpi);
  if (name == "position") return PiItemSeq(m_chunk, GetPosition(), m_xpi);
  if (name == "name" || name == "local-name") {
    PiItem* ctx = GetContextPiItem();
    if (ctx == nullptr) {
      SetError("XPDY0002", call);
      return empty;
    }
    if (!ctx->IsNode()) {
      SetError("XPTY0004", call);
      return empty;
    }
    const char* n = ctx->GetName(0);
    if (n == nullptr) {
      SetError("XPath node without a name -- should never occur.", call);
      return empty;
    }
    return PiItemSeq(m_chunk, n, m_xpi);
  }
  return empty;
}

// Code 5 counts the items and other codes give 0. Counting pulls a lazy sequence to its end, so
// the cost grows with its length; the scope gives that work back.
int BaseIter::eval_integer_function(int code, const PiItemSeq& seq) {
  if (code != 5) return 0;
  ScratchScope scratch(m_xpi);
  PiItemSeqIter it(m_chunk, seq);
  int n = 0;
  for (PiItem* p = it.GetFirst(); p != nullptr; p = it.GetNext()) ++n;
  return n;
}

// Code 1 reduces a sequence to a truth value by its first item alone: no item is false, and a node
// is true whatever its content. Since only one item is pulled, a path used as a condition stops at
// its first match.
bool BaseIter::eval_boolean_function(int code, const PiItemSeq& seq, const Node* node) {
  if (code != 1) return false;
  ScratchScope scratch(m_xpi);
  PiItemSeqIter it(m_chunk, seq);
  PiItem* a = it.GetFirst();
  if (a == nullptr) return false;
  if (a->IsNode()) return true;
  switch (a->m_type) {
    case PiItem::PII_BOOLEAN: return a->m_value.boolean;
    case PiItem::PII_STRING:
    case PiItem::PII_STRING_FORM: return a->GetValueAsString().length() > 0;
    case PiItem::PII_INTEGER: return a->m_value.integer != 0;
    case PiItem::PII_DOUBLE: return !(a->m_value.dbl == 0);
    default:
      SetError("FORG0006", node);
      return false;
  }
}

// Two families share this method. Codes 40 and 43 to 47 compare exactly one item with one item;
// codes 72 to 77 are true if any pair of items matches. Thus (1, 2) against (2, 3) under 72 tries
// 1-2, 1-3 and 2-2, then stops with true. An unknown code gives false.
PiItemSeq BaseIter::eval_relational_operator(int op, const PiItemSeq& left, const PiItemSeq& right, const Node* node) {
  bool value_cmp = op == 40 || (op >= 43 && op <= 47);
  bool general = op >= 72 && op <= 77;
  if (value_cmp) {
    bool empty = false, value = false;
    {
      ScratchScope scratch(m_xpi);
      PiItemSeqIter li(m_chunk, left), ri(m_chunk, right);
      PiItem* l = li.GetFirst();
      PiItem* r = ri.GetFirst();
      // An empty side gives the empty sequence, not false. Asking for a second item serves only to
      // detect sequences that are too long; l and r keep pointing at the first items, which are
      // compared when both calls return null.
      if (l == nullptr || r == nullptr)
        empty = true;
      else if (li.GetNext() != nullptr || ri.GetNext() != nullptr)
        SetError("XPTY0004", node);
      else
        value = eval_value_comparison(op, l, r, node);
    }
    if (empty) return PiItemSeq(m_chunk);
    return PiItemSeq(m_chunk, value, false, m_xpi);
  }
  if (general) {
    // Each pass over the right operand is given back before the next one.
    bool found = false;
    {
      ScratchScope scratch(m_xpi);
      PiItemSeqIter li(m_chunk, left);
      // The right sequence is walked from its start again for each left item, so the work can
      // reach the product of both lengths. That is why each pair is charged.
      for (PiItem* l = li.GetFirst(); l != nullptr && !found; l = li.GetNext()) {
        ScratchScope pass(m_xpi);
        PiItemSeqIter ri(m_chunk, right);
        for (PiItem* r = ri.GetFirst(); r != nullptr && !found; r = ri.GetNext()) {
          if (!charge()) break;
          found = eval_set_comparison(op, l, r, node);
        }
      }
    }
    return PiItemSeq(m_chunk, found, false, m_xpi);
  }
  return PiItemSeq(m_chunk, false, false, m_xpi);
}

namespace {
// Operand classes of the value and general comparisons: 1 integer,
// 2 double, 3 boolean, 4 string, 5 node (attribute, element and the string
// form 1001), 0 other (the element form 1004 among them).
int value_class(const PiItem* p) {
  switch (p->m_type) {
    case PiItem::PII_INTEGER: return 1;
    case PiItem::PII_DOUBLE: return 2;
    case PiItem::PII_BOOLEAN: return 3;
    case PiItem::PII_STRING: return 4;
    case PiItem::PII_ATTRIBUTE:
    case PiItem::PII_ELEMENT:
    case PiItem::PII_STRING_FORM: return 5;
    default: return 0;
  }
}
// Singles out attributes that already hold a typed value, so that it can be compared directly
// without going through its text.
bool is_attr_kind(const PiItem* p, unsigned int kind) {
  return p->m_type == PiItem::PII_ATTRIBUTE && p->GetAttr() != nullptr && p->GetAttr()->GetValueType() == kind;
}
// "true" and "1" read as true, "false" and "0" as false; any other text
// fails. The reader leaves the flag alone when it succeeds, and for the empty
// text, which thus reads as false (as an empty text reads as the number 0).
bool parse_bool(const String& text, bool& out) {
  bool ok = true;
  out = text.AsBool(ok);
  return ok;
}
}  // namespace

// Strict about types: strings and nodes compare only with each other, as text, and numbers only
// with numbers. An attribute "5" against the integer 5 is therefore reported as FORG0001 here,
// whereas eval_set_comparison converts it.
bool BaseIter::eval_value_comparison(int op, const PiItem* l, const PiItem* r, const Node* node) {
  int rc = value_class(r), lc = value_class(l);
  if (rc == 0) return false;
  if (rc == 1 && lc == 1) return eval_compare_ints(op, l->IntegerValue(), r->IntegerValue(), node);
  if (rc == 1 && lc == 2) return eval_compare_doubles(op, l->DoubleValue(), r->DoubleValue(), node);
  if (rc == 2 && (lc == 1 || lc == 2)) return eval_compare_doubles(op, l->DoubleValue(), r->DoubleValue(), node);
  // Truth values are passed as the ints 0 and 1, which also orders them: false is less than true.
  if (rc == 3 && lc == 3) return eval_compare_ints(op, l->BoolValue(), r->BoolValue(), node);
  if ((rc == 4 || rc == 5) && (lc == 4 || lc == 5))
    return eval_compare_strings(op, l->GetValueAsString(), r->GetValueAsString(), node);
  SetError("FORG0001", node);
  return false;
}

// When one side is a node, its value is converted to the type of the other side. An attribute with
// the text "10" against the integer 9 is compared as 10 with 9 and is greater; compared as text,
// "10" would come before "9".
bool BaseIter::eval_set_comparison(int op, const PiItem* l, const PiItem* r, const Node* node) {
  int rc = value_class(r), lc = value_class(l);
  if (rc == 0) return false;
  double d = 0;
  bool b = false;
  if (rc == 4 && (lc == 4 || lc == 5)) return eval_compare_strings(op, l->GetValueAsString(), r->GetValueAsString(), node);
  if (rc == 1 && lc == 5) {
    if (is_attr_kind(l, PiAttr::VT_INTEGER)) return eval_compare_ints(op, l->IntegerValue(), r->IntegerValue(), node);
    // If the text is not a number, control falls out of the whole if chain and reaches the
    // FORG0001 report at the end. The other parse attempts in this chain rely on the same
    // fall-through.
    if (parse_number(l->GetValueAsString(), d)) return eval_compare_doubles(op, d, r->DoubleValue(), node);
  } else if (rc == 1 && lc == 1) {
    return eval_compare_ints(op, l->IntegerValue(), r->IntegerValue(), node);
  } else if (rc == 1 && lc == 2) {
    return eval_compare_doubles(op, l->DoubleValue(), r->DoubleValue(), node);
  } else if (rc == 2 && lc == 5) {
    if (parse_number(l->GetValueAsString(), d)) return eval_compare_doubles(op, d, r->DoubleValue(), node);
  } else if (rc == 2 && (lc == 1 || lc == 2)) {
    return eval_compare_doubles(op, l->DoubleValue(), r->DoubleValue(), node);
  } else if (rc == 3 && lc == 5) {
    if (is_attr_kind(l, PiAttr::VT_BOOLEAN)) return eval_compare_ints(op, l->BoolValue(), r->BoolValue(), node);
    if (parse_bool(l->GetValueAsString(), b)) return eval_compare_ints(op, b, r->BoolValue(), node);
  } else if (rc == 3 && lc == 3) {
    return eval_compare_ints(op, l->BoolValue(), r->BoolValue(), node);
  } else if (rc == 5 && (lc == 5 || lc == 4)) {
    return eval_compare_strings(op, l->GetValueAsString(), r->GetValueAsString(), node);
  } else if (rc == 5 && lc == 3) {
    if (is_attr_kind(r, PiAttr::VT_BOOLEAN)) return eval_compare_ints(op, l->BoolValue(), r->BoolValue(), node);
    if (parse_bool(r->GetValueAsString(), b)) return eval_compare_ints(op, l->BoolValue(), b, node);
  } else if (rc == 5 && lc == 1) {
    if (is_attr_kind(r, PiAttr::VT_INTEGER)) return eval_compare_ints(op, l->IntegerValue(), r->IntegerValue(), node);
    if (parse_number(r->GetValueAsString(), d)) return eval_compare_doubles(op, l->DoubleValue(), d, node);
  } else if (rc == 5 && lc == 2) {
    if (parse_number(r->GetValueAsString(), d)) return eval_compare_doubles(op, l->DoubleValue(), d, node);
  }
  SetError("FORG0001", node);
  return false;
}

// All string comparisons ignore case. Ordering compares the lowercase forms byte by byte, so "B"
// comes after "a" although the byte of a capital B is the smaller one.
bool BaseIter::eval_compare_strings(int op, const String& l, const String& r, const Node*) {
  switch (op) {
    case 40: case 72: return l.IsCIEqual(r);
    case 43: case 73: return !l.IsCIEqual(r);
    default: break;
  }
  int c = std::strcmp(l.InLowercase().data(), r.InLowercase().data());
  switch (op) {
    case 44: case 74: return c < 0;
    case 45: case 75: return c <= 0;
    case 46: case 76: return c > 0;
    case 47: case 77: return c >= 0;
    default: return false;
  }
}

bool BaseIter::eval_compare_ints(int op, int l, int r, const Node*) {
  switch (op) {
    case 40: case 72: return l == r;
    case 43: case 73: return l != r;
    case 44: case 74: return l < r;
    case 45: case 75: return l <= r;
    case 46: case 76: return l > r;
    case 47: case 77: return l >= r;
    default: return false;
  }
}

bool BaseIter::eval_compare_doubles(int op, double l, double r, const Node*) {
  switch (op) {
    case 40: case 72: return l == r;
    // Written as the negation of equality, so the two operators always give opposite answers. NaN
    // is unequal to everything, itself included, and each ordering test with it is false.
    case 43: case 73: return !(l == r);
    case 44: case 74: return l < r;
    case 45: case 75: return l <= r;
    case 46: case 76: return l > r;
    case 47: case 77: return l >= r;
    default: return false;
  }
}

// A single number is a position to match, anything else a truth value. The expression is evaluated
// with this iterator as its context, so the caller must have set the current candidate and its
// counter first; position() and last() inside the predicate depend on them.
bool PathAndFilterIter::EvaluatePredicate(const Node* predicate) {
  PiItemSeq v = eval_expr_tree(predicate->GetFirstChildNode());
  if (v.IsNumericAtomicSingleton()) {
    PiItemSeqIter it(m_chunk, v);
    PiItem* number = it.GetFirst();
    // A second walk of a lazy sequence finds nothing once the evaluation has
    // passed its work bound.
    if (number == nullptr) return false;
    double d = number->DoubleValue();
    double p = GetPosition();
    // The tolerance is relative and the comparison strict. For [2] at position 2, 2e-8 > 0 holds;
    // at position 1, 2e-8 > 1 does not. [0] never matches, because its tolerance is 0, and neither
    // does [1.5].
    return std::fabs(d) * 1e-8 > std::fabs(p - d);
  }
  return eval_boolean_function(1, v, predicate);
}

// ---------------------------------------------------------------------------
// Path iterator

void PathIterStackItem::Reset() {
  m_node = nullptr;
  m_item.m_type = 0;
  m_item.m_value.iter = nullptr;
  m_item.m_expr_value = 0;
  m_expr_iter = nullptr;
  for (int& c : m_counters) c = 0;
  for (auto& row : m_last)
    for (int& n : row) n = -1;
  m_pred_index = -1;
}

// Copies everything but the entry's place in its stack. The expression iterator is cloned instead
// of shared, because a clone that runs ahead to count items would otherwise consume those of the
// path it was cloned from.
void PathIterStackItem::Assign(const PathIterStackItem& o, Chunk* chunk, XPathIter* xpi) {
  m_node = o.m_node;
  m_item.m_type = o.m_item.m_type;
  m_item.m_value = o.m_item.m_value;
  m_item.m_string = o.m_item.m_string;
  m_item.m_expr_value = o.m_item.m_expr_value;
  for (int i = 0; i < kCounters; ++i) m_counters[i] = o.m_counters[i];
  for (int m = 0; m < 2; ++m)
    for (int i = 0; i < kCounters; ++i) m_last[m][i] = o.m_last[m][i];
  m_pred_index = o.m_pred_index;
  m_expr_iter = nullptr;
  if (o.m_expr_iter != nullptr) {
    m_expr_iter = new (chunk) PiItemSeqIter(*o.m_expr_iter);
    xpi->AddDisposable(m_expr_iter);
  }
}

namespace {
void copy_item(PiItem& to, const PiItem& from) {
  to.m_type = from.m_type;
  to.m_value = from.m_value;
  // The string assignment is skipped when both sides are empty. If only the source is empty it
  // still runs, so that no old text stays behind in the target.
  if (!to.m_string.IsEmpty() || !from.m_string.IsEmpty()) to.m_string = from.m_string;
  to.m_expr_value = from.m_expr_value;
}
// Records that the candidate has passed one more test. After this, m_counters[k] tells how many
// candidates have got as far as slot k, which is the position that the next predicate sees. False
// means that the slots are used up, and callers then reject the candidate.
bool bump(PathIterStackItem* e) {
  if (e->m_pred_index + 1 >= PathIterStackItem::kCounters) return false;
  ++e->m_pred_index;
  ++e->m_counters[e->m_pred_index];
  return true;
}
}  // namespace

// The bottom entry stands for the path as a whole and holds a copy of the outer context item;
// steps are stacked above it. That is why a depth below 2 means that no step is active. A null
// path leaves the stack empty, and GetNext then yields nothing.
PathIter::PathIter(Chunk* chunk, const BaseIter* context, const Node* path, XPathIter* xpi)
    : PathAndFilterIter(chunk, context, path, xpi),
      m_in_predicate_test(false),
      m_predicate_limit(2147483647),
      m_done(false),
      m_depth_limit(2147483647),
      m_result_kind(0) {
  for (int& p : m_positions) p = 0;
  if (path == nullptr) return;
  PathIterStackItem* e = AllocStackItem();
  e->m_node = path;
  PiItem* ctx = context != nullptr ? context->GetContextPiItem() : nullptr;
  if (ctx != nullptr) copy_item(e->m_item, *ctx);
  e->m_pred_index = 0;
}

PathIter::PathIter(const PathIter& o)
    : PathAndFilterIter(o),
      m_in_predicate_test(o.m_in_predicate_test),
      m_predicate_limit(o.m_predicate_limit),
      m_done(o.m_done),
      m_depth_limit(o.m_depth_limit),
      m_result_kind(0) {
  CloneStack(o);
  for (int i = 0; i < kMaxDepth; ++i) m_positions[i] = o.m_positions[i];
}

BaseIter* PathIter::GetClone() const { return new (m_chunk) PathIter(*this); }

PathIterStackItem* PathIter::AllocStackItem() {
  PathIterStackItem* e = new (m_chunk) PathIterStackItem();
  m_xpi->AddDisposable(e);
  m_stack.AddTop(e);
  return e;
}

// Runs from the bottom entry to the top one, because AllocStackItem adds each new entry on top.
// Copying in the other direction would turn the path upside down.
void PathIter::CloneStack(const PathIter& o) {
  for (DisposableObj* d = o.m_stack.GetLast(); d != nullptr; d = d->GetPrev(1)) {
    PathIterStackItem* e = AllocStackItem();
    e->Assign(*static_cast<PathIterStackItem*>(d), m_chunk, m_xpi);
  }
}

PathIterStackItem* PathIter::below_top() const {
  DisposableObj* top = m_stack.GetFirst();
  return top != nullptr ? static_cast<PathIterStackItem*>(top->GetNext(1)) : nullptr;
}

// While predicates are tested, the context is the candidate in the top entry. Otherwise a step is
// looking for its next candidate, and its context is the item that the step below has reached. The
// pointer leads into the stack entry, so its content changes when that step moves on.
PiItem* PathIter::GetContextPiItem() const {
  if (Depth() < 2) return nullptr;
  PathIterStackItem* e = m_in_predicate_test ? Stack() : below_top();
  return e->m_item.m_type != 0 ? &e->m_item : nullptr;
}

// Inside a predicate, this is the counter of the tests passed so far in the top entry. Outside, it
// is the running count of the step below: at depth 3 it reads m_positions[1], which the step at
// depth 2 increments.
int PathIter::GetPosition() const {
  if (m_in_predicate_test) {
    PathIterStackItem* e = Stack();
    return e != nullptr && e->m_pred_index >= 0 ? e->m_counters[e->m_pred_index] : 0;
  }
  unsigned int d = Depth();
  return d >= 2 && d - 2 < static_cast<unsigned int>(kMaxDepth) ? m_positions[d - 2] : 0;
}

// The count is cached in the entry it belongs to, by mode and by predicate index, since each
// further predicate leaves fewer candidates. A new context gets a new stack entry with -1 in its
// cache, so old counts are not carried over.
int PathIter::GetLastPosition() const {
  PathIterStackItem* ref = m_in_predicate_test ? Stack() : below_top();
  int* cached = nullptr;
  if (ref != nullptr && ref->m_pred_index >= 0 && ref->m_pred_index < PathIterStackItem::kCounters) {
    cached = &ref->m_last[m_in_predicate_test ? 0 : 1][ref->m_pred_index];
    if (*cached >= 0) return *cached;
  }
  int count = count_last(ref);
  if (cached != nullptr) *cached = count;
  return count;
}

// Finds the last position by letting a clone run ahead and adding what it still finds to the
// current position. This iterator does not move, and the scope gives back the clone and its work.
int PathIter::count_last(const PathIterStackItem* ref) const {
  ScratchScope scratch(m_xpi);
  PathIter* clone = static_cast<PathIter*>(GetClone());
  // The position must be read before the clone is altered below, because GetPosition depends on
  // both the predicate flag and the depth of the stack.
  int count = clone->GetPosition();
  // The clone applies only the predicates in front of the one that is asking. This yields the
  // right count for item[@a][last()], and it also keeps the clone from evaluating that last()
  // again and recursing without end.
  clone->m_predicate_limit = ref != nullptr ? ref->m_pred_index : 0;
  if (m_in_predicate_test) {
    clone->m_in_predicate_test = false;
    clone->m_done = false;
    // With the limit at the current depth the clone never enters later steps, so each accepted
    // candidate of this step comes back as one result to count.
    clone->m_depth_limit = static_cast<int>(Depth());
    for (;;) {
      PiItem* r = clone->GetNext();
      // This exit is needed: past the budget GetNext returns null without popping a level, so
      // neither of the other exits would be taken and the loop would not end.
      if (m_xpi->OverBudget()) break;
      bool level_done = clone->m_done;
      clone->m_done = false;
      if (r == nullptr && clone->Depth() < Depth()) break;
      if (!level_done && r != nullptr) ++count;
      if (r == nullptr && level_done) break;
    }
  } else {
    DisposableObj* top = clone->m_stack.GetFirst();
    // Outside a predicate the question concerns the step below. Dropping the top entry lets the
    // clone go on with that step, and the depth limit set next stops it from descending again.
    clone->m_stack.Remove(top);
    clone->m_depth_limit = static_cast<int>(clone->Depth());
    while (clone->GetNext() != nullptr) ++count;
  }
  return count;
}

// Makes a separate item, because the stack entry is overwritten by the next candidate while the
// consumer may still hold the result.
PiItem* PathIter::make_result(const PiItem& item) {
  PiItem* r = NewProducedItem(m_chunk, m_xpi, item.m_type);
  r->m_value = item.m_value;
  r->m_string = item.m_string;
  return r;
}

// Moves node on to the following step and gives it an empty entry. False leaves both node and the
// stack unchanged, and the callers then return their candidate as a result of the path.
bool PathIter::push_next_level(const Node*& node) {
  if (node->GetNextSibling() == nullptr || static_cast<int>(Depth()) >= m_depth_limit) return false;
  if (Depth() >= static_cast<unsigned int>(kMaxDepth)) {
    SetError("Path too deep: no more than 19 steps are supported", node->GetNextSibling());
    return false;
  }
  node = node->GetNextSibling();
  AllocStackItem();
  return true;
}

// Drops an exhausted step and turns back to the one before it. The m_done flag tells count_last
// that a level has ended. An entry that never held a candidate has no m_node, so node becomes null
// and GetNext takes it from the new top entry instead.
void PathIter::pop_level(const Node*& node) {
  m_done = true;
  const Node* step = Stack() != nullptr ? Stack()->m_node : nullptr;
  DisposableObj* top = m_stack.GetFirst();
  m_stack.Remove(top);
  node = step != nullptr ? step->GetPrevSibling() : nullptr;
  if (node == nullptr && Stack() != nullptr && Stack()->m_node != nullptr && Depth() >= 1) node = nullptr;
}

// A test that is not a name test accepts each candidate. The text "*" matches only if the caller
// allows wildcards; otherwise the name has to be equal to the text.
bool PathIter::NodeTest(const Node* test, const String& name, bool wildcard) {
  const Node* nt = test->GetFirstChildNode();
  if (nt == nullptr || nt->GetID() != RPN_XP_NameTest) return true;
  String text = nt->GetRebuildedText();
  if (wildcard && text == "*") return true;
  return text == name;
}

// Passes the candidate in the top entry through the step's tests in source order. For item[@a][2],
// slot 0 counts the elements named item and slot 1 those that also have the attribute. The second
// predicate therefore compares 2 with slot 1, not with the number of all items.
bool PathIter::NodeAndPredicateListTest_(const Node* step, const String& name, bool wildcard) {
  PathIterStackItem* e = Stack();
  e->m_pred_index = -1;
  for (const Node* c = step->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    unsigned int id = c->GetID();
    if (id == RPN_XP_NodeTest) {
      if (!NodeTest(c, name, wildcard)) return false;
      if (!bump(e)) return false;
    } else if (id == RPN_XP_PredicateList) {
      for (const Node* p = c->GetFirstChildNode(); p != nullptr; p = p->GetNextSibling()) {
        if (p->GetID() != RPN_XP_Predicate) continue;
        // Normally the limit is out of reach. In a clone made by count_last it ends the tests just
        // before the predicate that asked for the last position.
        if (e->m_pred_index >= m_predicate_limit) break;
        bool ok = false;
        {
          ScratchScope scratch(m_xpi);
          ok = EvaluatePredicate(p);
        }
        e = Stack();
        if (!ok) return false;
        if (!bump(e)) return false;
      }
    } else if (id == RPT_SlashSlash__second_slash ||
               (id == RPN_XP_Axis && c->GetFirstChildNode() != nullptr &&
                (c->GetFirstChildNode()->GetID() == RPT_Dot || c->GetFirstChildNode()->GetID() == RPT_DotDot))) {
      // These step forms may come without a name test, yet a predicate after them needs a position
      // too, so the candidate is counted in slot 0 here.
      if (!bump(e)) return false;
    }
  }
  return true;
}

// Axis codes of the common step procedure.
enum Axis { AX_PARENT, AX_SELF, AX_CHILD, AX_DESC, AX_DESC_SELF, AX_ANC, AX_ANC_SELF, AX_FOLL, AX_FOLL_SIB,
            AX_PREC, AX_PREC_SIB, AX_ATTR };

// Resumes where the step last stopped: an entry without an item starts from the context, otherwise
// the search goes on from the stored candidate. A null result has several meanings, which the
// caller tells apart by node and depth: the path went one step deeper, the step is exhausted and
// popped, or the budget is used up.
PiItem* PathIter::step_common(const Node*& node, int axis) {
  PathIterStackItem* e = Stack();
  PiItem* ctx = GetContextPiItem();
  bool first = e->m_item.m_type == 0;
  PiElem* cur_elem = first ? nullptr : e->m_item.GetElem();
  PiAttr* cur_attr = first ? nullptr : e->m_item.GetAttr();
  PiElem* ctx_elem = ctx != nullptr ? ctx->GetElem() : nullptr;
  PiAttr* ctx_attr = ctx != nullptr ? ctx->GetAttr() : nullptr;
  // The parent, ancestor and preceding axes drop the artificial document element, so climbing from
  // the topmost real element finds nothing.
  auto is_pseudo = [](PiElem* el) { return el != nullptr && el->GetID() == PIE_XPATH_DOCUMENT__PSEUDO; };
  for (;;) {
    if (!charge(XPathIter::kPathStepWork)) return nullptr;
    PiElem* ce = nullptr;
    PiAttr* ca = nullptr;
    bool wildcard = true;
    switch (axis) {
      case AX_PARENT:
        if (first) ce = ctx_elem ? ctx_elem->GetParentElement() : ctx_attr ? ctx_attr->GetParentElement() : nullptr;
        if (is_pseudo(ce)) ce = nullptr;
        break;
      case AX_SELF:
        if (first) {
          ce = ctx_elem;
          ca = ctx_attr;
          // On the self axis an attribute can be matched by its name but not by "*". The attribute
          // axis leaves wildcard true, so @* matches each attribute.
          wildcard = ca == nullptr;
        }
        break;
      case AX_CHILD:
        ce = first ? (ctx_elem ? ctx_elem->GetFirstChildElement() : nullptr) : cur_elem->GetNextSiblingElement();
        break;
      case AX_DESC:
      case AX_DESC_SELF:
        if (ctx_elem != nullptr) {
          if (first) ce = axis == AX_DESC_SELF ? ctx_elem : ctx_elem->GetFirstChildElement();
          else ce = cur_elem->GetNextElementUnderParent(ctx_elem);
        } else if (ctx_attr != nullptr && axis == AX_DESC_SELF && first) {
          ca = ctx_attr;
          wildcard = false;
        }
        break;
      case AX_ANC:
      case AX_ANC_SELF:
        if (first) ce = ctx_elem ? (axis == AX_ANC_SELF ? ctx_elem : ctx_elem->GetParentElement())
                                 : ctx_attr ? ctx_attr->GetParentElement() : nullptr;
        else ce = cur_elem->GetParentElement();
        if (is_pseudo(ce)) ce = nullptr;
        break;
      case AX_FOLL_SIB:
        ce = first ? (ctx_elem ? ctx_elem->GetNextSiblingElement() : nullptr) : cur_elem->GetNextSiblingElement();
        break;
      case AX_PREC_SIB:
        ce = first ? (ctx_elem ? ctx_elem->GetPrevSiblingElement() : nullptr) : cur_elem->GetPrevSiblingElement();
        break;
      case AX_FOLL:
        if (first) {
          if (ctx_elem != nullptr) {
            // Climbs until the context or one of its ancestors has a next sibling and starts
            // there. This skips the descendants of the context, which do not belong to the
            // following axis.
            for (PiElem* a = ctx_elem; a != nullptr && ce == nullptr; a = a->GetParentElement())
              ce = a->GetNextSiblingElement();
          }
        } else {
          ce = cur_elem->GetNextElement();
        }
        break;
      case AX_PREC:
        ce = first ? (ctx_elem ? ctx_elem->GetPrevElement() : nullptr) : cur_elem->GetPrevElement();
        if (is_pseudo(ce)) ce = nullptr;
        break;
      case AX_ATTR:
        ca = first ? (ctx_elem ? ctx_elem->GetFirstAttribute() : nullptr) : cur_attr->GetNextAttribute();
        break;
    }
    if (ce == nullptr && ca == nullptr) {
      pop_level(node);
      return nullptr;
    }
    first = false;
    // The candidate is stored before it is tested, because predicates read it through
    // GetContextPiItem. Storing it also marks the place from which the next call resumes, whether
    // or not the test succeeds.
    e->m_node = node;
    e->m_item.m_expr_value = 0;
    if (ce != nullptr) {
      e->m_item.m_type = PiItem::PII_ELEMENT;
      e->m_item.m_value.elem = ce;
      cur_elem = ce;
    } else {
      e->m_item.m_type = PiItem::PII_ATTRIBUTE;
      e->m_item.m_value.attr = ca;
      cur_attr = ca;
    }
    // Switches the context methods from the step below to the candidate in this entry. It must be
    // cleared again before the next level is pushed, since the step there finds its context below
    // the top.
    m_in_predicate_test = true;
    const char* nm = ce != nullptr ? ce->GetName(0) : ca->GetName(0);
    bool pass = NodeAndPredicateListTest_(node, String(nm != nullptr ? nm : ""), wildcard);
    m_in_predicate_test = false;
    e = Stack();
    // A rejected candidate stays in the entry as the starting point for the next one, so the loop
    // simply moves on along the axis.
    if (!pass) continue;
    unsigned int d = Depth();
    // Counts accepted candidates at this step's own level. The step above reads the number as its
    // context position, with index depth - 2.
    if (d >= 1 && d - 1 < static_cast<unsigned int>(kMaxDepth)) ++m_positions[d - 1];
    if (push_next_level(node)) return nullptr;
    return make_result(e->m_item);
  }
}

// A step whose items come from an expression. The first visit evaluates it against the context
// item and keeps the iterator in the stack entry; later visits only pull the next item. When
// nothing is left the level is popped, as on an axis. Items of type PII_ELEMENT_FORM are passed
// over.
PiItem* PathIter::Step_Expression(const Node*& node) {
  PathIterStackItem* e = Stack();
  if (e->m_expr_iter == nullptr && e->m_item.m_type == 0) {
    const Node* expr = nullptr;
    for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
      if (c->GetID() == RPN_Expr) {
        expr = c;
        break;
      }
    PiItemSeq v = eval_expr_tree(expr);
    e = Stack();
    e->m_expr_iter = new (m_chunk) PiItemSeqIter(m_chunk, v);
    m_xpi->AddDisposable(e->m_expr_iter);
    PiItem* it = e->m_expr_iter->GetFirst();
    while (it != nullptr && it->m_type == PiItem::PII_ELEMENT_FORM) it = e->m_expr_iter->GetNext();
    if (it == nullptr) {
      pop_level(node);
      return nullptr;
    }
    e->m_item.m_type = 1;  // visited
    return Step_Expression_offer(node, it);
  }
  PiItem* it = e->m_expr_iter != nullptr ? e->m_expr_iter->GetNext() : nullptr;
  while (it != nullptr && it->m_type == PiItem::PII_ELEMENT_FORM) it = e->m_expr_iter->GetNext();
  if (it == nullptr) {
    pop_level(node);
    return nullptr;
  }
  return Step_Expression_offer(node, it);
}

// Takes over one item of the expression as the step's candidate. It counts in slot 0 and in the
// level's position, so steps further on see it as context. If a further step exists the item must
// be a node; an atomic value there is reported.
PiItem* PathIter::Step_Expression_offer(const Node*& node, PiItem* it) {
  if (!charge(XPathIter::kPathExprItemWork)) return nullptr;
  PathIterStackItem* e = Stack();
  unsigned int d = Depth();
  if (d >= 1 && d - 1 < static_cast<unsigned int>(kMaxDepth)) ++m_positions[d - 1];
  e->m_pred_index = 0;
  ++e->m_counters[0];
  copy_item(e->m_item, *it);
  e->m_node = node;
  const Node* step = node;
  if (push_next_level(node)) {
    if (!it->IsNode()) SetError("must be node instead of an atomic value", step->GetNextSibling());
    return nullptr;
  }
  return it;
}

// An explicit axis decides the step. Without one the last child does: the second slash of "//"
// stands for descendant-or-self, an expression or closing parenthesis makes an expression step,
// and everything else is a child step. An unknown axis clears node and finds nothing.
PiItem* PathIter::step(const Node*& node) {
  const Node* axis_node = nullptr;
  for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
    if (c->GetID() == RPN_XP_Axis) {
      axis_node = c;
      break;
    }
  if (axis_node != nullptr) {
    unsigned int t = axis_node->GetFirstChildNode() != nullptr ? axis_node->GetFirstChildNode()->GetID() : 0;
    switch (t) {
      case RPT_PARENT: case RPT_DotDot: return step_common(node, AX_PARENT);
      case RPT_SELF: case RPT_Dot: return step_common(node, AX_SELF);
      case RPT_CHILD: return step_common(node, AX_CHILD);
      case RPT_DESCENDANT: return step_common(node, AX_DESC);
      case RPT_DESCENDANT_OR_SELF: return step_common(node, AX_DESC_SELF);
      case RPT_ANCESTOR: return step_common(node, AX_ANC);
      case RPT_ANCESTOR_OR_SELF: return step_common(node, AX_ANC_SELF);
      case RPT_FOLLOWING: return step_common(node, AX_FOLL);
      case RPT_FOLLOWING_SIBLING: return step_common(node, AX_FOLL_SIB);
      case RPT_PRECEDING: return step_common(node, AX_PREC);
      case RPT_PRECEDING_SIBLING: return step_common(node, AX_PREC_SIB);
      case RPT_ATTRIBUTE: case RPT_AtSign: return step_common(node, AX_ATTR);
      default:
        node = nullptr;
        return nullptr;
    }
  }
  const Node* last = node->GetFirstChildNode();
  while (last != nullptr && last->GetNextSibling() != nullptr) last = last->GetNextSibling();
  unsigned int lid = last != nullptr ? last->GetID() : 0;
  if (lid == RPT_SlashSlash__second_slash) return step_common(node, AX_DESC_SELF);
  if (lid == RPN_Expr || lid == RPT_RightParen) return Step_Expression(node);
  return step_common(node, AX_CHILD);
}

// Works as a backtracking search over the steps. Each round handles the step that node points to,
// which either goes deeper, returns a result or falls back to the step before. All progress is
// kept in the stack, so the next call continues from the top entry's step.
PiItem* PathIter::GetNext() {
  if (GetDocumentPiItem() == nullptr || Stack() == nullptr) return nullptr;
  const Node* node = Stack()->m_node;
  while (node != nullptr && Stack() != nullptr) {
    if (m_xpi->OverBudget()) return nullptr;
    unsigned int id = node->GetID();
    if (id == RPN_XP_Path) {
      if (Depth() >= static_cast<unsigned int>(kMaxDepth)) return nullptr;
      node = node->GetFirstChildNode();
      AllocStackItem();
      continue;
    }
    if (id == RPN_XP_RootNodeContext) {
      PathIterStackItem* e = Stack();
      // The document is the only candidate of this level. Coming back here after the later steps
      // are exhausted finds the type already set, so the level is removed and the path ends.
      if (e->m_item.m_type != 0) {
        m_done = true;
        m_stack.Remove(m_stack.GetFirst());
        return nullptr;
      }
      copy_item(e->m_item, *GetDocumentPiItem());
      e->m_node = node;
      e->m_pred_index = 0;
      e->m_counters[0] = 1;
      unsigned int d = Depth();
      if (d - 1 < static_cast<unsigned int>(kMaxDepth)) ++m_positions[d - 1];
      if (node->GetNextSibling() == nullptr) return nullptr;
      if (!push_next_level(node)) return nullptr;
      continue;
    }
    if (id == RPN_XP_Step) {
      if (Depth() < 2) return nullptr;
      PiItem* r = step(node);
      if (r != nullptr) {
        int kind = r->IsNode() ? 1 : 2;
        // The first result fixes whether this path yields nodes or atomic values. A later result
        // of the other kind is reported and ends the call without an item.
        if (m_result_kind == 0) m_result_kind = kind;
        if (m_result_kind != kind) {
          SetError("Nodes and atomic values cannot be mixed", node);
          return nullptr;
        }
        return r;
      }
      // After a pop at the first level the bottom entry alone remains.
      if (Depth() < 2) return nullptr;
      if (node == nullptr) node = Stack()->m_node;
      continue;
    }
    return nullptr;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Filter, range and top-level iterators

FilterIter::FilterIter(Chunk* chunk, const PiItemSeq& seq, const BaseIter* context, const Node* filter, XPathIter* xpi)
    : PathAndFilterIter(chunk, context, filter, xpi), m_seq(seq), m_seq_iter(nullptr), m_current(nullptr),
      m_pred_index(-1), m_predicate_limit(2147483647) {
  for (int& c : m_counters) c = 0;
  for (int& n : m_last) n = -1;
}

// The sequence iterator is cloned, so that a copy can run ahead without moving this one, while the
// current candidate is shared as a pointer. The predicate index and counters come along, which
// lets the copy continue counting from the same position.
FilterIter::FilterIter(const FilterIter& o)
    : PathAndFilterIter(o), m_seq(o.m_seq), m_seq_iter(nullptr), m_current(o.m_current), m_pred_index(o.m_pred_index),
      m_predicate_limit(o.m_predicate_limit) {
  for (int i = 0; i < kCounters; ++i) {
    m_counters[i] = o.m_counters[i];
    m_last[i] = o.m_last[i];
  }
  if (o.m_seq_iter != nullptr) {
    m_seq_iter = new (m_chunk) PiItemSeqIter(*o.m_seq_iter);
    m_xpi->AddDisposable(m_seq_iter);
  }
}

BaseIter* FilterIter::GetClone() const { return new (m_chunk) FilterIter(*this); }

// Pulls candidates until one passes all predicates, and returns that same item without copying it.
// The sequence is opened on the first call. At the end the iterator is dropped, so a further call
// would open the sequence anew.
PiItem* FilterIter::GetNext() {
  m_current = nullptr;
  PiItem* cand;
  if (m_seq_iter == nullptr) {
    for (int& n : m_last) n = -1;
    m_seq_iter = new (m_chunk) PiItemSeqIter(m_chunk, m_seq);
    m_xpi->AddDisposable(m_seq_iter);
    cand = m_seq_iter->GetFirst();
  } else {
    cand = m_seq_iter->GetNext();
  }
  for (; cand != nullptr; cand = m_seq_iter->GetNext()) {
    if (!charge()) break;
    // The candidate and its slot 0 counter must be set before the predicates run, because they
    // serve as context item and position. In a filter [2], the first candidate is tested at
    // position 1 and rejected, the second at position 2 and accepted.
    m_current = cand;
    m_pred_index = 0;
    ++m_counters[0];
    if (PredicateListTest()) return cand;
  }
  m_current = nullptr;
  m_seq_iter = nullptr;
  return nullptr;
}

// Only the last child can be the predicate list; without one each candidate passes. Each passed
// predicate moves on to the next counter, so a later predicate sees positions among the survivors
// only.
bool FilterIter::PredicateListTest() {
  const Node* list = m_node->GetFirstChildNode();
  while (list != nullptr && list->GetNextSibling() != nullptr) list = list->GetNextSibling();
  if (list == nullptr || list->GetID() != RPN_XP_PredicateList) return true;
  for (const Node* p = list->GetFirstChildNode(); p != nullptr; p = p->GetNextSibling()) {
    if (p->GetID() != RPN_XP_Predicate) continue;
    // Counts as passed: a clone made for GetLastPosition has to accept the candidates that reach
    // the asking predicate, without evaluating that predicate.
    if (m_pred_index >= m_predicate_limit) return true;
    if (!charge(XPathIter::kPredicateWork)) return false;
    bool ok = false;
    {
      ScratchScope scratch(m_xpi);
      ok = EvaluatePredicate(p);
    }
    if (!ok) return false;
    if (m_pred_index + 1 >= kCounters) return false;
    ++m_pred_index;
    ++m_counters[m_pred_index];
  }
  return true;
}

// Between candidates the filter has no focus of its own, and the enclosing iterator answers.
PiItem* FilterIter::GetContextPiItem() const {
  return m_current != nullptr ? m_current : BaseIter::GetContextPiItem();
}

int FilterIter::GetPosition() const {
  if (m_current == nullptr) return BaseIter::GetPosition();
  return m_pred_index >= 0 && m_pred_index < kCounters ? m_counters[m_pred_index] : 0;
}

// A clone runs to the end and adds the remaining candidates to the current position: on the second
// of five, 2 plus 3 more gives 5. The number is the same for all candidates at this predicate, so
// it is kept in m_last and the walk is done once.
int FilterIter::GetLastPosition() const {
  if (m_current == nullptr) return BaseIter::GetLastPosition();
  bool cache = m_pred_index >= 0 && m_pred_index < kCounters;
  if (cache && m_last[m_pred_index] >= 0) return m_last[m_pred_index];
  ScratchScope scratch(m_xpi);
  FilterIter* clone = static_cast<FilterIter*>(GetClone());
  // Read before the clone moves, since its GetNext changes the candidate and the counters that
  // GetPosition uses.
  int count = clone->GetPosition();
  clone->m_predicate_limit = m_pred_index;
  while (clone->GetNext() != nullptr) ++count;
  if (cache) m_last[m_pred_index] = count;
  return count;
}

RangeIter::RangeIter(Chunk* chunk, const PiItemSeq& lower, const PiItemSeq& upper, const BaseIter* context,
                     const Node* range, XPathIter* xpi)
    : BaseIter(chunk, context, range, xpi), m_lower_seq(lower), m_upper_seq(upper), m_started(false), m_done(false),
      m_current(0), m_lower(0), m_upper(0), m_item(PiItem::PII_INTEGER) {}

// The copy resumes at the same value but has an item of its own, so advancing it does not change
// the number that a consumer of this iterator is looking at.
RangeIter::RangeIter(const RangeIter& o)
    : BaseIter(o), m_lower_seq(o.m_lower_seq), m_upper_seq(o.m_upper_seq), m_started(o.m_started), m_done(o.m_done),
      m_current(o.m_current), m_lower(o.m_lower), m_upper(o.m_upper), m_item(PiItem::PII_INTEGER) {
  m_item.m_value.integer = o.m_item.m_value.integer;
}

BaseIter* RangeIter::GetClone() const { return new (m_chunk) RangeIter(*this); }

// The bounds are read once; the value never steps past the upper bound, so
// a range that ends at the largest int ends there.
PiItem* RangeIter::GetNext() {
  if (m_done) return nullptr;
  if (m_started) {
    // Testing before the increment is what avoids overflow at the largest int. A range from 3 to 5
    // yields 3, 4 and 5 and ends on the fourth call.
    if (m_current >= m_upper) {
      m_done = true;
      return nullptr;
    }
    ++m_current;
  } else {
    m_started = true;
    bool bounds = false;
    {
      ScratchScope scratch(m_xpi);
      PiItemSeqIter l(m_chunk, m_lower_seq), u(m_chunk, m_upper_seq);
      PiItem* lower = l.GetFirst();
      PiItem* upper = u.GetFirst();
      if (lower != nullptr && upper != nullptr) {
        // The bounds are copied into int members while the scope is open, because the items they
        // come from are released at its end.
        m_lower = lower->IntegerValue();
        m_upper = upper->IntegerValue();
        bounds = true;
      }
    }
    // An empty bound and a lower bound above the upper one both give an empty range, without an
    // error.
    if (!bounds || m_lower > m_upper) {
      m_done = true;
      return nullptr;
    }
    m_current = m_lower;
  }
  if (!charge()) {
    m_done = true;
    return nullptr;
  }
  m_item.m_value.integer = m_current;
  // The same item is returned on each call with a new value in it. Whoever needs a number beyond
  // the next call has to copy it.
  return &m_item;
}

XPathTopIter::XPathTopIter(Chunk* chunk, PiItem* context_item, const Node* root, XPathIter* xpi)
    : BaseIter(chunk, nullptr, root, xpi), m_seq_iter(nullptr), m_context_item(context_item) {}

// Prepares the iterator for another root or context item. Dropping the sequence iterator makes the
// next GetNext evaluate from the start; the old one needs no deletion here, as it was registered
// with the XPathIter.
void XPathTopIter::Reset(PiItem* context_item, const Node* root) {
  m_context_item = context_item;
  m_node = root;
  m_seq_iter = nullptr;
}

// The first call evaluates the root's first child and keeps an iterator over the result; later
// calls pull from it. Null marks the end and also clears the iterator, so another call after that
// evaluates the expression again.
PiItem* XPathTopIter::GetNext() {
  if (m_node == nullptr) return nullptr;
  PiItem* r;
  if (m_seq_iter == nullptr) {
    PiItemSeq v = eval_expr_tree(m_node->GetFirstChildNode());
    m_seq_iter = new (m_chunk) PiItemSeqIter(m_chunk, v);
    m_xpi->AddDisposable(m_seq_iter);
    r = m_seq_iter->GetFirst();
  } else {
    r = m_seq_iter->GetNext();
  }
  // An evaluation past its work bound yields nothing more (its error says why).
  if (m_xpi->OverBudget()) {
    // Called only for its side effect: if the exceeded limit has not been reported yet, this does
    // so. The item at hand is then dropped.
    charge();
    r = nullptr;
  }
  if (r == nullptr) m_seq_iter = nullptr;
  return r;
}

BaseIter* XPathTopIter::GetClone() const {
  XPathTopIter* c = new (m_chunk) XPathTopIter(m_chunk, m_context_item, m_node, m_xpi);
  c->m_seq_iter = m_seq_iter;
  return c;
}

}  // namespace ZK7NS
