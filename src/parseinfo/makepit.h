// The parse-info writer: the node walk with identifier, token and comment
// output, the SQL information of data-changing statements, and the entry
// the chunk calls for its root node.
#ifndef ZK7_PARSEINFO_MAKEPIT_H
#define ZK7_PARSEINFO_MAKEPIT_H

namespace ZK7NS {

class Chunk;
class Node;
class Pit;
class Token;

// Writes the parse info of a node and its subtree into the tree, as the
// chunk's latest flags and effective version ask. Stops at once while the
// chunk list is being cancelled.
void PitWriteNode(Pit& pit, const Node* node);
// Writes one token (TOKEN or COMMENT) as the flags allow; the node may be null.
void TokenPIT(Pit& pit, const Token* token, const Node* node);
// The same for a token known to be there with a value (not null, a length
// not 0).
void TokenPITValued(Pit& pit, const Token* token, const Node* node);
// TokenPIT for each token from `first` up to and including `last`, or to
// the end of the list when `last` is null (`last` is written after the run
// even when the list ends before it).
void TokenRunPIT(Pit& pit, const Token* first, const Token* last, const Node* node);
// TokenPIT's way for any token that Pit::AddUsualWalkToken does not take.
void TokenPITAny(Pit& pit, const Token* token, const Node* node);
// Token kind classes of the writer.
inline bool PitIsComment(unsigned int kind) { return kind >= 10011 && kind <= 10031; }
bool PitIsDataToken(unsigned int kind);

}  // namespace ZK7NS

#endif
