// Stand-in records for chunks, tokens, nodes and messages as the common
// parser uses them; replaced by the document model's classes.
#include "parser/anyparser_model_standin.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "parser/expected_tokens.h"

namespace ZK7NS {

namespace {

// Keeps chunks, tokens, tree nodes and messages in plain records and hands them to callers as
// opaque pointers. A chunk pointer is only a key into a static registry, while token, node and
// message pointers are the addresses of the records themselves. A chunk must be registered before
// tokens or nodes can be created for it; creation stores the record with the chunk, and a separate
// call lists a token or links a node into the tree. Releasing the chunk frees its tokens, nodes
// and added messages together.
struct TokenRec {
  unsigned int kind = 0, number = 0;
  std::uint32_t line = 0;
  std::uint64_t column = 0, offset = 0;
  const char* text = "";
  std::uint64_t len = 0;
  Node* leaf = nullptr;
  Chunk* chunk = nullptr;
};

// The token range is stored, not computed from the children, and stays null until a leaf or a
// child with tokens sets it.
struct NodeRec {
  unsigned int kind = 0;
  Token* first = nullptr;
  Token* last = nullptr;
  Node* parent = nullptr;
  std::vector<Node*> children;
};

struct MessageRec {
  int type = 0, severity = 0;
  std::string source, token, text, one_line;
  GLRExpectedTokenList* list = nullptr;
  std::uint32_t line = 0, eline = 0;
  std::uint64_t col = 0, off = 0, ecol = 0, eoff = 0;
  // The message owns its list. The list's class has to be complete here, because deleting an
  // incomplete type would not run its destructor.
  ~MessageRec() { delete list; }
};

struct ChunkRec {
  unsigned int language = 0;
  ChunkList* list = nullptr;
  ChunkParserFields_standin fields{};
  std::vector<Token*> tokens;
  // Each record has its own heap block, so growth of the vector leaves the addresses already given
  // out valid. The pointers in tokens are borrowed from here: removing one there frees nothing.
  std::vector<std::unique_ptr<TokenRec>> token_store;
  std::vector<std::unique_ptr<NodeRec>> node_store;
  std::vector<Message*> messages;
  unsigned int next_number = 1;
  Node* root = nullptr;
  bool autocompleted = false;
  unsigned int check_runs = 0;
  ~ChunkRec() {
    for (Message* m : messages) ap_message_Delete_standin(m);
  }
};

std::map<const Chunk*, std::unique_ptr<ChunkRec>>& Chunks() {
  static std::map<const Chunk*, std::unique_ptr<ChunkRec>> chunks;
  return chunks;
}
std::map<const ChunkList*, bool>& Cancels() {
  static std::map<const ChunkList*, bool> cancels;
  return cancels;
}

// Looks up without inserting. An unregistered pointer gives null, which the chunk functions turn
// into 0, null or no action.
ChunkRec* C(const Chunk* chunk) {
  auto it = Chunks().find(chunk);
  return it != Chunks().end() ? it->second.get() : nullptr;
}
TokenRec* T(const Token* t) { return reinterpret_cast<TokenRec*>(const_cast<Token*>(t)); }
NodeRec* N(const Node* n) { return reinterpret_cast<NodeRec*>(const_cast<Node*>(n)); }
MessageRec* M(const Message* m) { return reinterpret_cast<MessageRec*>(const_cast<Message*>(m)); }

}  // namespace

// Registering a known pointer again replaces its record, which frees the old tokens, nodes and
// messages. Plain settings not assigned here start as zero, false or null through the value
// initialization of fields.
void ap_chunk_Register_standin(Chunk* chunk, unsigned int language, ChunkList* list) {
  std::unique_ptr<ChunkRec> rec(new ChunkRec());
  rec->language = language;
  rec->list = list;
  rec->fields.sqlterm = ';';
  rec->fields.cmdsep = ';';
  rec->fields.blockterm = '.';
  rec->fields.definechar = '&';
  rec->fields.sqlplus_version = 90000;
  rec->fields.string_delimiter = "'";
  rec->fields.terminator_in_effect = ";";
  Chunks()[chunk] = std::move(rec);
}
void ap_chunk_Release_standin(Chunk* chunk) { Chunks().erase(chunk); }
ChunkParserFields_standin* ap_chunk_Fields_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr ? &c->fields : nullptr;
}
unsigned int ap_chunk_Language_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr ? c->language : 0;
}
ChunkList* ap_chunk_List_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr ? c->list : nullptr;
}
Token* ap_chunk_FirstToken_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr && !c->tokens.empty() ? c->tokens.front() : nullptr;
}
Token* ap_chunk_LastToken_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr && !c->tokens.empty() ? c->tokens.back() : nullptr;
}
// Walks back over kinds 10011 to 10031, the range taken as comments, both bounds included. Null
// when the list is empty or holds only comments.
Token* ap_chunk_LastNonCommentToken_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  if (c == nullptr) return nullptr;
  for (auto it = c->tokens.rbegin(); it != c->tokens.rend(); ++it)
    if (T(*it)->kind < 10011 || T(*it)->kind > 10031) return *it;
  return nullptr;
}
unsigned int ap_chunk_TokenCount_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr ? static_cast<unsigned int>(c->tokens.size()) : 0;
}
Token* ap_chunk_TokenAt_standin(const Chunk* chunk, unsigned int index) {
  ChunkRec* c = C(chunk);
  return c != nullptr && index < c->tokens.size() ? c->tokens[index] : nullptr;
}
void ap_chunk_AppendToken_standin(Chunk* chunk, Token* token) {
  ChunkRec* c = C(chunk);
  if (c != nullptr && token != nullptr) c->tokens.push_back(token);
}
void ap_chunk_RemoveLastToken_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  if (c != nullptr && !c->tokens.empty()) c->tokens.pop_back();
}
// Drops zero-length tokens from the end and stops at the first one with a length: 3, 0, 5, 0, 0
// becomes 3, 0, 5.
void ap_chunk_CleanUpGhostTokens_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  while (c != nullptr && !c->tokens.empty() && T(c->tokens.back())->len == 0) c->tokens.pop_back();
}
// Numbers start at 1 in each chunk, so 0 tells of an unregistered chunk. Clearing the tokens does
// not restart the count.
unsigned int ap_chunk_TakeTokenNumber_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr ? c->next_number++ : 0;
}
Node* ap_chunk_Root_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr ? c->root : nullptr;
}
void ap_chunk_SetRoot_standin(Chunk* chunk, Node* root) {
  ChunkRec* c = C(chunk);
  if (c != nullptr) c->root = root;
}
std::uint64_t ap_chunk_SourceCharOffset_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr ? c->fields.start_char_offset : 0;
}
void ap_chunk_SetAutocompleted_standin(Chunk* chunk, bool on) {
  ChunkRec* c = C(chunk);
  if (c != nullptr) c->autocompleted = on;
}
// Takes ownership in every case: the message is either stored with the chunk or deleted here, so
// the caller must not delete it or rely on it afterwards.
void ap_chunk_AddSyntaxMessage_standin(Chunk* chunk, Message* message) {
  ChunkRec* c = C(chunk);
  if (c == nullptr || message == nullptr) {
    ap_message_Delete_standin(message);
    return;
  }
  MessageRec* m = M(message);
  // Only the first five characters of the source are compared, so any source beginning with
  // "lexer" passes. With autocompletion on, severity 1 from "parser" is dropped, while severity 4
  // is kept.
  if (c->autocompleted && m->severity != 4 && m->source.compare(0, 5, "lexer") != 0) {
    ap_message_Delete_standin(message);
    return;
  }
  c->messages.push_back(message);
}
unsigned int ap_chunk_MessageCount_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr ? static_cast<unsigned int>(c->messages.size()) : 0;
}
Message* ap_chunk_MessageAt_standin(const Chunk* chunk, unsigned int index) {
  ChunkRec* c = C(chunk);
  return c != nullptr && index < c->messages.size() ? c->messages[index] : nullptr;
}
void ap_chunk_RemoveMessages_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  if (c == nullptr) return;
  for (Message* m : c->messages) ap_message_Delete_standin(m);
  // Without this the destructor would delete the same messages again.
  c->messages.clear();
}
void ap_chunk_ExecAstCheckEvents_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  if (c != nullptr) ++c->check_runs;
}
unsigned int ap_chunk_CheckRuns_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  return c != nullptr ? c->check_runs : 0;
}
// Empties the token list but not the stores, so old token and node pointers still lead to live
// records until the chunk is released. Settings, the next token number and the check count are
// kept.
void ap_chunk_CleanupAstAndTokens_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  if (c == nullptr) return;
  c->tokens.clear();
  c->root = nullptr;
  ap_chunk_RemoveMessages_standin(chunk);
}
// Asking about an unknown list adds no entry; it counts as not cancelled.
bool ap_chunklist_Cancel_standin(const ChunkList* list) {
  auto it = Cancels().find(list);
  return it != Cancels().end() && it->second;
}
void ap_chunklist_SetCancel_standin(ChunkList* list, bool on) { Cancels()[list] = on; }

// The new token is owned by the chunk but not yet in its list: ap_chunk_AppendToken_standin has to
// follow before ap_token_Next_standin or ap_chunk_TokenAt_standin can find it.
Token* ap_token_Create_standin(Chunk* chunk, const AnyParserValue& value, unsigned int kind, unsigned int number) {
  ChunkRec* c = C(chunk);
  if (c == nullptr) return nullptr;
  std::unique_ptr<TokenRec> t(new TokenRec());
  t->kind = kind;
  t->number = number;
  t->chunk = chunk;
  // Only the pointer is kept, so the text must outlive the token; its end is given by len, not by
  // a NUL.
  t->text = value.m_text != nullptr ? value.m_text : "";
  t->len = value.m_textlen;
  t->line = value.m_line;
  t->column = value.m_column;
  t->offset = value.m_offset;
  Token* tok = reinterpret_cast<Token*>(t.get());
  c->token_store.push_back(std::move(t));
  return tok;
}
unsigned int ap_token_Kind_standin(const Token* t) { return t != nullptr ? T(t)->kind : 0; }
unsigned int ap_token_Number_standin(const Token* t) { return t != nullptr ? T(t)->number : 0; }
std::uint32_t ap_token_Line_standin(const Token* t) { return t != nullptr ? T(t)->line : 0; }
std::uint64_t ap_token_Column_standin(const Token* t) { return t != nullptr ? T(t)->column : 0; }
std::uint64_t ap_token_ByteOffset_standin(const Token* t) { return t != nullptr ? T(t)->offset : 0; }
const char* ap_token_Text_standin(const Token* t) { return t != nullptr ? T(t)->text : ""; }
std::uint64_t ap_token_TextLength_standin(const Token* t) { return t != nullptr ? T(t)->len : 0; }
// Searches the list from the front, so the cost grows with the token's position. Null for the last
// token and for one that is not listed.
Token* ap_token_Next_standin(const Token* t) {
  if (t == nullptr) return nullptr;
  ChunkRec* c = C(T(t)->chunk);
  if (c == nullptr) return nullptr;
  for (std::size_t i = 0; i + 1 < c->tokens.size(); ++i)
    if (c->tokens[i] == t) return c->tokens[i + 1];
  return nullptr;
}
Node* ap_token_Leaf_standin(const Token* t) { return t != nullptr ? T(t)->leaf : nullptr; }
// Text pointer, kind, number and leaf stay as they were. A length of 0 set here turns the token
// into one that ap_chunk_CleanUpGhostTokens_standin can remove.
void ap_token_UpdateLineColSizeOffset_standin(Token* t, const AnyParserValue& value) {
  if (t == nullptr) return;
  T(t)->line = value.m_line;
  T(t)->column = value.m_column;
  T(t)->offset = value.m_offset;
  T(t)->len = value.m_textlen;
}

// Token and node are linked both ways; a later leaf for the same token replaces the token's link.
// A null token gives a node of kind 0 with no range.
Node* ap_node_CreateLeaf_standin(Token* token, Chunk* chunk) {
  Node* n = ap_node_Create_standin(token != nullptr ? ap_token_Kind_standin(token) : 0, chunk);
  if (n == nullptr) return nullptr;
  N(n)->first = N(n)->last = token;
  if (token != nullptr) T(token)->leaf = n;
  return n;
}
Node* ap_node_Create_standin(unsigned int kind, Chunk* chunk) {
  ChunkRec* c = C(chunk);
  if (c == nullptr) return nullptr;
  std::unique_ptr<NodeRec> n(new NodeRec());
  n->kind = kind;
  Node* node = reinterpret_cast<Node*>(n.get());
  c->node_store.push_back(std::move(n));
  return node;
}
unsigned int ap_node_Kind_standin(const Node* n) { return n != nullptr ? N(n)->kind : 0; }
Token* ap_node_FirstToken_standin(const Node* n) { return n != nullptr ? N(n)->first : nullptr; }
Token* ap_node_LastToken_standin(const Node* n) { return n != nullptr ? N(n)->last : nullptr; }
Node* ap_node_Parent_standin(const Node* n) { return n != nullptr ? N(n)->parent : nullptr; }
void ap_node_ClearParent_standin(Node* n) {
  if (n != nullptr) N(n)->parent = nullptr;
}
void ap_node_Add_standin(Node* parent, Node* child) {
  if (parent == nullptr || child == nullptr) return;
  N(parent)->children.push_back(child);
  N(child)->parent = parent;
  // The first token is set once, while the last moves on with each child that has one: adding
  // t1..t2, an empty node and t3 gives t1..t3. The range is copied now, so tokens a child gains
  // later do not widen the parent; build from the leaves up.
  if (N(parent)->first == nullptr) N(parent)->first = N(child)->first;
  if (N(child)->last != nullptr) N(parent)->last = N(child)->last;
}
unsigned int ap_node_ChildCount_standin(const Node* n) {
  return n != nullptr ? static_cast<unsigned int>(N(n)->children.size()) : 0;
}
Node* ap_node_ChildAt_standin(const Node* n, unsigned int index) {
  return n != nullptr && index < N(n)->children.size() ? N(n)->children[index] : nullptr;
}

// The caller owns the message until it is added to a chunk. The setters and getters below need a
// non-null message.
Message* ap_message_New_standin() { return reinterpret_cast<Message*>(new MessageRec()); }
void ap_message_Delete_standin(Message* m) { delete M(m); }
void ap_message_SetTypeAndSeverity_standin(Message* m, int type, int severity) {
  M(m)->type = type;
  M(m)->severity = severity;
}
int ap_message_Type_standin(const Message* m) { return M(m)->type; }
int ap_message_Severity_standin(const Message* m) { return M(m)->severity; }
const char* ap_message_SeverityString_standin(const Message* m) {
  switch (M(m)->severity) {
    case 1:
      return "ERROR";
    case 2:
      return "WARNING";
    case 3:
      return "INFO";
    case 4:
      return "TEST";
    default:
      return "bad_ID";
  }
}
void ap_message_SetSource_standin(Message* m, const char* source) { M(m)->source = source != nullptr ? source : ""; }
// Points into the message's own string, so it holds only until the source is set again or the
// message is deleted. The other stored texts behave alike.
const char* ap_message_Source_standin(const Message* m) { return M(m)->source.c_str(); }
// Copies len bytes, so text needs no NUL after it. For null text the length is forced to 0, as
// assign would otherwise read past the empty literal.
void ap_message_SetErrorToken_standin(Message* m, const char* text, std::uint64_t len) {
  M(m)->token.assign(text != nullptr ? text : "", text != nullptr ? static_cast<std::size_t>(len) : 0);
}
const char* ap_message_ErrorToken_standin(const Message* m) { return M(m)->token.c_str(); }
// Takes ownership and frees the previous list; the comparison keeps a list that is set twice from
// being deleted while still in use.
void ap_message_SetExpectedTokens_standin(Message* m, GLRExpectedTokenList* list) {
  if (M(m)->list != list) delete M(m)->list;
  M(m)->list = list;
}
GLRExpectedTokenList* ap_message_ExpectedTokens_standin(const Message* m) { return M(m)->list; }
void ap_message_SetStart_standin(Message* m, std::uint32_t line, std::uint64_t col, std::uint64_t offset) {
  M(m)->line = line;
  M(m)->col = col;
  M(m)->off = offset;
}
void ap_message_SetEnding_standin(Message* m, std::uint32_t line, std::uint64_t col, std::uint64_t offset) {
  M(m)->eline = line;
  M(m)->ecol = col;
  M(m)->eoff = offset;
}
void ap_message_GetStart_standin(const Message* m, std::uint32_t& line, std::uint64_t& col, std::uint64_t& offset) {
  line = M(m)->line;
  col = M(m)->col;
  offset = M(m)->off;
}
void ap_message_GetEnding_standin(const Message* m, std::uint32_t& line, std::uint64_t& col, std::uint64_t& offset) {
  line = M(m)->eline;
  col = M(m)->ecol;
  offset = M(m)->eoff;
}
void ap_message_SetTexts_standin(Message* m, const char* full, const char* one_line) {
  M(m)->text = full != nullptr ? full : "";
  M(m)->one_line = one_line != nullptr ? one_line : "";
}
const char* ap_message_Text_standin(const Message* m) { return M(m)->text.c_str(); }
const char* ap_message_OneLine_standin(const Message* m) { return M(m)->one_line.c_str(); }
// Returns the raw pattern, with %d and {etl} left in place. Other ids give an empty string.
const char* ap_message_TableText_standin(int id) {
  switch (id) {
    case 15:
      return "line %d, col %d";
    case 19:
      return "ending_line %d, ending_col %d";
    case 26:
      return "Found";
    case 28:
      return "Expecting: {etl}";
    default:
      return "";
  }
}

}  // namespace ZK7NS
