// Runs of usual token elements in a tree made to be written once, kept as one
// element each until the writer writes them from the tokens, or a reader's
// way makes them elements of their own (see Pit::AddTokenRun).
#include <new>
#include <vector>

#include "model/chunk.h"
#include "model/token.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit.h"
#include "parseinfo/pit_kept.h"
#include "parseinfo/makepit.h"

namespace ZK7NS {

const Token* Pit::AddTokenRun(const Node* node, const Token* t, const Token* stop) {
  // No reader meets a tree whose index waits before the writer, but by a
  // way that makes the run's elements first (index_by_walk, Hollow,
  // ExpandTokenRuns). The run's element is carved from the storage block
  // at hand; without room the tokens go the usual way, which takes a block.
  constexpr unsigned long kElem = (sizeof(PiElem) + 7) & ~7ul;
  constexpr unsigned long kRoom = kElem + ((sizeof(PiTokenRun) + 7) & ~7ul);
  if (!m_index_waits || !m_ws_usual_token || !m_pending.empty() || m_current == nullptr || m_storage_left < kRoom)
    return t;
  static const bool writable = PiTokenRunsWritable();
  if (!writable) return t;
  // AddUsualWalkToken's tests of each token.
  const Token* end = nullptr;
  unsigned int n = 0;
  const Token* u = t;
  for (; u != nullptr && u != stop; u = u->GetNextToken()) {
    const unsigned int id = u->m_id;
    if (PitIsComment(id) || id == 10048 || u->m_textlen == 0 || !value_in_list_text(u)) break;
    end = u;
    ++n;
  }
  if (n < 2) return t;
  char* room = m_storage_next;
  m_storage_next += kRoom;
  m_storage_left -= kRoom;
  PiTokenRun* run = reinterpret_cast<PiTokenRun*>(room + kElem);
  run->first = t;
  run->last = end;
  run->line_starts = m_ws_line_starts;
  run->line_count = m_ws_line_count;
  PiElem* e = ::new (room) PiElem(PIE_TOKEN, m_chunk, node, false);
  e->m_slots = reinterpret_cast<PiAttrSlot*>(run);
  e->m_slot_count = PiElem::kTokenRunSlots;
  m_current->AddChildElem(e);
  // The bit of elements that keep lists tells of runs too.
  m_leaf_lists = true;
  return u;
}

void Pit::expand_token_runs() {
  // The run's tokens made elements as the walk makes them (with the state
  // held, kept in place), each at the end of the run's parent.
  PiElem* const current = m_current;
  std::vector<const Token*> pending;
  pending.swap(m_pending);
  // (The flags and version the walk holds, when it does.)
  const bool held = HoldWriteState(WriteFlags(), WriteVersion());
  std::vector<PiElem*> children;
  for (PiElem* e = m_root; e != nullptr; e = e->GetNextElement()) {
    if (e->m_slot_count != PiElem::kTokenRunSlots) continue;
    // The parent's first run: its children are laid out again once, each
    // run among them made its elements in its place, so that a parent of
    // many runs costs one pass over its children.
    PiElem* const parent = e->m_parent;
    children.clear();
    for (PiElem* s = parent->GetFirstChildElement(); s != nullptr; s = s->GetNextSiblingElement())
      children.push_back(s);
    for (PiElem* s : children) parent->RemoveChildElem(s);
    m_current = parent;
    PiElem* resume = nullptr;
    for (PiElem* s : children) {
      if (s->m_slot_count != PiElem::kTokenRunSlots) {
        parent->AddChildElem(s);
        continue;
      }
      const PiTokenRun run = *reinterpret_cast<const PiTokenRun*>(s->m_slots);
      for (const Token* t = run.first; t != nullptr; t = t->GetNextToken()) {
        AddTokenElement(s->m_node, t, nullptr);
        if (t == run.last) break;
      }
      if (s == e) resume = parent->GetLastChildElement();
    }
    // On after this run's elements (none have children); the later runs
    // of the parent are elements now.
    e = resume != nullptr ? resume : parent;
  }
  ReleaseWriteState(held);
  m_pending.swap(pending);
  m_current = current;
}

}  // namespace ZK7NS
