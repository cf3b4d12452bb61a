// The code-analysis XPath demonstration (see xpath_demo.h).
#include "xpath/xpath_demo.h"

#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "rusk/rk_list.h"
#include "xpath/xpath_object.h"

namespace ZK7NS {

namespace {

// One parsed rule. The number is the key that ties a hit back to its title, since a hit carries
// only m_expr_value.
struct RuleBlock {
  int number;
  String title;
  String expr;
};

const unsigned int kMaxBlocks = 1000;

bool blank(const String& line) { return line.LTrimmed(" \t").length() == 0; }

}  // namespace

// Parses all rules first, then loads them into one XPathObject shared by every chunk's iterator,
// so hits come out chunk by chunk, not rule by rule. A null list gives an empty string.
String XPathCodeAnalysisDemo(ChunkList* list, const char* rules) {
  String out;
  if (list == nullptr) return out;
  std::vector<RuleBlock> blocks;
  String text(rules != nullptr ? rules : "");
  ZK7NSRK::DLList<String>* lines = text.BreakupLines(true);
  int state = 0;  // 0 waiting for a number, 1 expecting the title, 2 collecting
  for (String* line = lines->GetFirst(); line != nullptr; line = lines->GetNext()) {
    if (state == 0) {
      if (blank(*line)) continue;
      // Blocks beyond the store's size are left out.
      if (blocks.size() >= kMaxBlocks) break;
      blocks.push_back(RuleBlock{line->AsInt(), String(), String()});
      state = 1;
    } else if (state == 1) {
      // Taken even when blank: an untitled rule still needs its empty line, or its first
      // expression line would become the title.
      blocks.back().title = *line;
      state = 2;
    } else if (blank(*line)) {
      state = 0;
    } else {
      // The blank keeps words on adjacent lines apart: "a or" and "b" become "a or b".
      if (blocks.back().expr.length() > 0) blocks.back().expr += " ";
      blocks.back().expr += *line;
    }
  }
  delete lines;
  XPathObject* object = new XPathObject();
  for (const RuleBlock& b : blocks) object->ParseAndAddXPathExpression(b.expr, b.number);
  std::vector<XPathIter*> iters;
  for (Chunk* chunk = list->GetFirstChunk(); chunk != nullptr; chunk = list->GetNextChunk(chunk)) {
    XPathIter* it = CreateXPathIteratorFromObject(chunk, object);
    if (it == nullptr) continue;
    iters.push_back(it);
    for (PiItem* item = it->GetFirstPiItem(); item != nullptr; item = it->GetNextPiItem()) {
      const char* title = "";
      // The first match wins, so two blocks numbered 5 both report the earlier one's title.
      for (const RuleBlock& b : blocks)
        if (b.number == item->m_expr_value) {
          // Points into the block's own String, which holds because blocks no longer changes here.
          title = b.title.data();
          break;
        }
      out.printf("%ld|", item->m_expr_value);
      out += title;
      out.printf("|%u,%lu,%lu,%lu\n", item->GetLine(), item->GetCharCol(), item->GetSourceCharOffset(),
                 item->GetCharSize());
    }
  }
  // The iterators are reachable by no handle: they go now, and the object with them.
  for (XPathIter* it : iters) it->Delete();
  object->Delete();
  return out;
}

}  // namespace ZK7NS
