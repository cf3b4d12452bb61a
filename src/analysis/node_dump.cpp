// The structure dump of a node's subtree: one line per node with its kind,
// text, category and position, the shape checks' findings on it, its
// uniqueness keys and version dependencies.
#include "analysis/shape_check.h"
#include "model/categories.h"
#include "model/node.h"
#include "model/token.h"
#include "model/useq.h"
#include "rusk/rk_channel.h"

namespace ZK7NS {

// ---- Dumps ----

namespace {

// Works on a copy, so the token keeps its text. Line breaks and tabs are spelled out to keep each
// node on a single line of the dump.
String escaped(const Token* t) {
  if (t == nullptr) return String("{null}");
  String s(t->m_text, t->m_textlen);
  s.ReplaceAll("\n", "\\n");
  s.ReplaceAll("\t", "\\t");
  return s;
}


}  // namespace

namespace {
// The line of one node in the structure dump.
void dump_line(const Node* self, String& out, unsigned int level, bool withtext,
               unsigned long flags) {
  // The break goes before a line, not after it: the dump ends without one, and text already in out
  // is properly separated.
  if (!out.IsEmpty()) out += "\n";
  out.AddFill(' ', 2ul * level);
  String name = self->GetIDAsString();
  // Drops the first four characters, so RPN_Block would be shown as Block; a name of four
  // characters or fewer is shown as nothing.
  out += name.length() > 4 ? name.Mid(4, name.length() - 4) : String();
  bool ghost = self->IsAutoCompletionGhostNode();
  if (ghost) out += " +";
  const NodeZkfScratch* zkf = self->GetZkf();
  // Both counters must be nonzero; if just one is set, neither is printed.
  bool counters = zkf != nullptr && zkf->counter1 != 0 && zkf->counter2 != 0;

  if (self->IsTokenNode()) {
    // Without withtext, keyword tokens lose their text but other tokens keep it. Ghost nodes never
    // show text.
    if ((withtext || !self->IsKeywordNode()) && !ghost) {
      out += "  [";
      out += escaped(self->m_first);
      out += "]";
    }
    if ((flags & DUMP_ADDRESSES) != 0)
      out.printf("   0x%p [0x%p]", static_cast<const void*>(self),
                 static_cast<const void*>(self->m_first));
    if (self->m_first != nullptr && self->m_first->FLine() != 0)
      out.printf("    (F %d, %dB, %dB, %dC)", static_cast<int>(self->m_first->FLine()),
                 static_cast<int>(self->m_first->FByteCol()), static_cast<int>(self->m_first->FByteOffset()),
                 static_cast<int>(self->m_first->FCharOffset()));
    if (counters) out.printf("    %d~~%d", zkf->counter1, zkf->counter2);
    // Tokens end here, so categories, shape checks and uniqueness keys are not printed for them,
    // and DUMP_NO_INNER_VERSIONDEPS does not hide their version dependencies.
    out += self->SerializeVersionDependencies(level);
    return;
  }

  if (withtext) {
    out += "  [";
    out += escaped(self->m_first);
    out += "...";
    out += escaped(self->m_last);
    out += "]";
  }
  if ((flags & DUMP_ADDRESSES) != 0)
    out.printf("   0x%p [0x%p...0x%p]", static_cast<const void*>(self),
               static_cast<const void*>(self->m_first), static_cast<const void*>(self->m_last));
  // Addresses must be asked for by flag, whereas categories, checks, keys and dependencies appear
  // unless their flag turns them off.
  if ((flags & DUMP_NO_CATEGORIES) == 0 && self->GetCat() != nullptr) {
    out += "      cat ";
    out += self->GetCat()->GetDisplayName(CAT_ANY);
  }
  out.printf("     (%d,%dB)", static_cast<int>(self->GetBeginLine()), static_cast<int>(self->GetBeginByteCol()));
  if (counters) out.printf("    %d~~%d", zkf->counter1, zkf->counter2);
  if ((flags & DUMP_NO_CONSTRAINTS) == 0) out += RPN_SanityCheck::Instance()->Test(self);
  if ((flags & DUMP_NO_USEQ) == 0 && self->GetUSeq() != nullptr) out += self->GetUSeq()->Serialize(level);
  if ((flags & DUMP_NO_INNER_VERSIONDEPS) == 0) out += self->SerializeVersionDependencies(level);
}
}  // namespace

// Walks the subtree in a loop, not by recursion, so a very deep tree cannot exhaust the call
// stack.
void Node::Serialize_Structure_Save(String& out, unsigned int level, bool withtext,
                                    unsigned long flags) const {
  // Lines deeper than the cap are indented as at the cap, so that the dump of
  // a deeply nested tree stays linear in its size; one line says so.
  long depth = level;
  int change = 0;
  bool noted = false;
  // change receives the difference in level between one node and the next and is added at the top
  // of the following pass; it starts at 0 for this node itself.
  for (const Node* n = this; n != nullptr; n = NextInSubtree(n, !n->IsTokenNode(), change)) {
    depth += change;
    unsigned int shown = static_cast<unsigned int>(depth);
    // Only the printed level is capped, while depth keeps the true one. After a node three levels
    // past the cap, climbing four levels gives cap minus one, and the indentation is right again.
    if (depth > static_cast<long>(kMaxDumpIndentLevel)) {
      shown = kMaxDumpIndentLevel;
      if (!noted) {
        noted = true;
        if (!out.IsEmpty()) out += "\n";
        out.AddFill(' ', 2ul * shown);
        out.printf("(levels deeper than %u are indented as level %u)", kMaxDumpIndentLevel, kMaxDumpIndentLevel);
      }
    }
    dump_line(n, out, shown, withtext, flags);
  }
}

// Appends to the channel's own buffer, so the dump follows whatever the channel already holds.
void Node::Serialize_Structure_Save(ZK7NSRK::CChannel& channel, unsigned int level,
                                    bool withtext, unsigned long flags) const {
  String& out = channel.GetWritableData();
  Serialize_Structure_Save(out, level, withtext, flags);
}

}  // namespace ZK7NS
