// The interpreter of the handler programs: the writer state of one tree
// being built, its stack of frames (one per node whose program runs, so
// that no call recursion follows the tree's depth), and the helpers the
// steps and the named routines share.
#ifndef ZK7_PARSEINFO_PIT_INTERP_H
#define ZK7_PARSEINFO_PIT_INTERP_H

#include <vector>

#include "model/node.h"
#include "parseinfo/pit.h"
#include "parseinfo/pit_rules.h"

namespace ZK7NS {

class PitWriter;
struct PitFrame;
struct RowChoices;
typedef int (*PitEachRoutine)(PitWriter& w, PitFrame& f, const Node* child);
typedef const PitStep* (*PitRoutine)(PitWriter& w, PitFrame& f);

struct PitFrame {
  const Node* node;
  const PitStep* program;
  const PitStep* ip;          // the step of the program to run next
  const Node* walk_next;      // next child of the walk in progress; null when none
  const Node* walk_stop;      // last child of that walk; null: to the end
  const Node* last_walked;    // the child walked last
  uint32_t each;              // per-child routine of the walk; 0: none
  PitEachRoutine each_routine;  // that routine, found when the walk is scheduled
  int closes_after_child;     // elements to close once the child is written
  const PitStep* child_program;  // program for the child chosen by the per-child routine
  int local;                  // a routine's own mark
  int create_phase;           // OP_CREATE: 0 before, 1 after the leading children
};

class PitWriter {
 public:
  explicit PitWriter(Pit& pit);
  ~PitWriter();
  PitWriter(const PitWriter&) = delete;
  PitWriter& operator=(const PitWriter&) = delete;

  // Writes a node and its subtree.
  void Run(const Node* node);

  bool Located() const { return (flags & NODE_LOCATION) != 0 && version >= 32; }
  bool Undelimited() const { return (flags & WITH_UNDELIMITED_VALUES) != 0 && version >= 32; }
  bool TokenOutput() const { return TokenOutputOn(flags); }
  bool Is(uint32_t langs) const { return (langbit & langs) != 0; }

  // Without locations an element is opened inline (the walk opens most
  // elements this way); with them OpenLocatedAs adds the location.
  void Open(unsigned int id, const Node* node) {
    if (!Located()) {
      pit.NewElementInline(id, node);
      return;
    }
    OpenLocatedAs(id, node, node);
  }
  void OpenNoLoc(unsigned int id, const Node* node) { pit.NewElement(id, node); }
  void OpenLocatedAs(unsigned int id, const Node* node, const Node* as);
  void OpenLocatedFromTo(unsigned int id, const Node* node, const Node* from, const Node* to);
  void OpenSizedZero(unsigned int id, const Node* node);
  void Close() { pit.EndElement(); }
  void Tokens(const Node* node);
  void TokenOutputOf(const Node* node);
  void FirstToken(const Node* node);
  void Unimplemented(const Node* node);
  // A text attribute of the node's rebuilt text (Pit::AddAttribute's), read
  // in place when the text lies in the chunk's text as it is rebuilt.
  void TextAttribute(unsigned int id, const Node* of);
  // The same lower-cased (Pit::AddAttributeLowercase's), read in place too.
  void AddAttributeLowercase(unsigned int id, const Node* of);
  // A text attribute of the node's kind name as Node::GetTokenName(true)
  // gives it (upper case, without a prefix of three bytes and an
  // underscore, trailing underscores left out), formed without a string.
  void AddTokenNameAttribute(unsigned int id, const Node* of);
  void ValuePair(const Node* of);
  void TokenValuePair(const Node* node);
  void LiteralFor(const Node* node, const Node* child, const char* type);
  void SqlInfo(const Node* node);
  // A child node written as an identifier token (its category from
  // RPT_Identifier_).
  void TokenAsIdentifier(const Node* node);
  // The comments that follow the node's first token, as the first-token
  // step writes them.
  void CommentsAfterFirstToken(const Node* node);
  // A comment token written as a COMMENT element, whatever its kind.
  void Comment(const Token* token, const Node* node);

  // Schedules a child walk on the frame: from `first` up to `stop` (null: all).
  static void Walk(PitFrame& f, const Node* first, const Node* stop, uint32_t each);

  Chunk* chunk;
  Pit& pit;
  unsigned long flags;
  unsigned int version;
  unsigned int language;
  uint32_t langbit;
  // The thread's record of each kind's rows (makepit.cpp).
  RowChoices* row_choices = nullptr;

 private:
  // Each true when a frame was pushed (false: the node is written, or for
  // the last two, its one child is to be written in its place: `only`).
  bool push_node(const Node* node);
  // `shape` tells how the program starts (makepit.cpp).
  bool push_program(const Node* node, const PitStep* program, unsigned int shape, const Node*& only);
  bool push_routine(const Node* node, const PitStep* program, const PitStep* ip, const PitRoutine* table,
                    unsigned int count, const Node*& only);
  // `program` is one that walks all children and ends (kProgTransparent).
  bool push_walk(const Node* node, const PitStep* program, const Node*& only);
  // A fresh frame for `node`'s `program` on top of the stack (the stack
  // grows by doubling).
  PitFrame& new_frame(const Node* node, const PitStep* program);
  void pop();
  const Node* write_tokens(PitFrame& f, const Node* child);
  void pop_quietly();
  void close_after(const Node* first, const Node*& only);
  bool one_writer(const Node* first, const Node*& child) const;
  // Runs one step of the frame; false when its program ended.
  bool step(PitFrame& f);
  // Runs the frame's steps until one schedules a child walk (true) or the
  // program ends (false).
  bool run_steps(PitFrame& f);
  void text_attribute_of_tokens(unsigned int id, const Node* of);
  void create_begin(PitFrame& f, unsigned int id);
  void create_object(PitFrame& f, unsigned int id);
  bool cancelled() const;
  // The frames' room (its size is the room): its first frame stands below
  // the live ones (it asks for no closes), the top one is the live frame
  // (m_base when none is).
  std::vector<PitFrame> m_stack;
  PitFrame* m_base = nullptr;
  PitFrame* m_top = nullptr;
  PitFrame* m_last = nullptr;  // the room's last frame
};

// Named routines, by the number the programs give them (PitRoutine).
typedef bool (*PitPredicate)(const PitWriter& w, const Node* node);
extern const PitRoutine kPitRoutines[];
extern const unsigned int kPitRoutineCount;
extern const PitEachRoutine kPitEach[];
extern const unsigned int kPitEachCount;
extern const PitPredicate kPitPredicates[];
extern const unsigned int kPitPredicateCount;
// The second table of routines (pit_routines_more.cpp).
extern const PitRoutine kPitRoutinesMore[];
extern const unsigned int kPitRoutineMoreCount;
extern const PitEachRoutine kPitEachMore[];
extern const unsigned int kPitEachMoreCount;
extern const PitPredicate kPitPredicatesMore[];
// The table of the option rows' routines (pit_routines_options.cpp).
extern const PitRoutine kPitRoutinesOptions[];
extern const unsigned int kPitRoutineOptionsCount;
extern const PitEachRoutine kPitEachOptions[];
extern const unsigned int kPitEachOptionsCount;
extern const PitPredicate kPitPredicatesOptions[];
// The table and clause routines (pit_routines_tables.cpp).
extern const PitRoutine kPitRoutinesTables[];
extern const unsigned int kPitRoutineTablesCount;
extern const PitEachRoutine kPitEachTables[];
extern const unsigned int kPitEachTablesCount;

// Programs shared by rows and routines.
extern const PitStep kProgTransparent[];
extern const PitStep kProgUnimplemented[];
extern const PitStep kProgTokens[];

// A node's rebuilt text (Node::RebuildTextInto's) where it lies as it is in
// the chunk's text from `begin` to `end`: a token node's or one token's
// (not a line comment's) text, or that of tokens in a row with nothing
// between where the rebuild puts no blank and one blank where it puts one
// (as the two tokens' first bytes alone tell), none of them a line comment
// or empty. Null otherwise (the text must be rebuilt); its length in
// `length`.
const char* PitTextInPlace(const Node* node, const char* begin, const char* end, unsigned long& length);

// Child by position: 1 the first, -1 the last, 0 the node itself.
inline const Node* PitChild(const Node* node, int position) {
  if (node == nullptr) return nullptr;
  if (position == 0) return node;
  if (position < 0) return node->GetLastChildNode();
  const Node* c = node->GetFirstChildNode();
  for (int i = 1; c != nullptr && i < position; ++i) c = c->GetNextSibling();
  return c;
}
bool PitIsKind(const Node* node, unsigned int kind);
// Category code of a node (32 without a category) and its flag bits.
unsigned int PitCatCode(const Node* node);
unsigned int PitCatFlags(const Node* node);
// The tally of flag 0x200 for one language token; `not_implemented` says
// which counter it raises.
void PitTally(const Token* token, bool not_implemented);

}  // namespace ZK7NS

#endif
