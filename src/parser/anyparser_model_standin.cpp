// Stand-in chunk records for the common parser; replaced by the chunk.
#include "parser/anyparser_model_standin.h"

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "model/message.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

struct ChunkRec {
  unsigned int language = 0;
  ChunkList* list = nullptr;
  ChunkParserFields_standin fields{};
  std::vector<Token*> tokens;
  std::vector<Message*> messages;
  unsigned int next_number = 1;
  Node* root = nullptr;
  bool autocompleted = false;
  unsigned int check_runs = 0;
  ~ChunkRec() {
    for (Message* m : messages) m->Delete();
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

ChunkRec* C(const Chunk* chunk) {
  auto it = Chunks().find(chunk);
  return it != Chunks().end() ? it->second.get() : nullptr;
}

bool IsComment(const Token* t) { return t->m_id >= 10011 && t->m_id <= 10031; }

}  // namespace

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
Token* ap_chunk_LastNonCommentToken_standin(const Chunk* chunk) {
  ChunkRec* c = C(chunk);
  if (c == nullptr) return nullptr;
  for (auto it = c->tokens.rbegin(); it != c->tokens.rend(); ++it)
    if (!IsComment(*it)) return *it;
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
Token* ap_chunk_NextToken_standin(const Chunk* chunk, const Token* token) {
  ChunkRec* c = C(chunk);
  if (c == nullptr || token == nullptr) return nullptr;
  for (std::size_t i = 0; i + 1 < c->tokens.size(); ++i)
    if (c->tokens[i] == token) return c->tokens[i + 1];
  return nullptr;
}
void ap_chunk_AppendToken_standin(Chunk* chunk, Token* token) {
  ChunkRec* c = C(chunk);
  if (c != nullptr && token != nullptr) c->tokens.push_back(token);
}
void ap_chunk_RemoveLastToken_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  if (c != nullptr && !c->tokens.empty()) c->tokens.pop_back();
}
void ap_chunk_CleanUpGhostTokens_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  while (c != nullptr && !c->tokens.empty() && c->tokens.back()->m_textlen == 0) c->tokens.pop_back();
}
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
void ap_chunk_AddSyntaxMessage_standin(Chunk* chunk, Message* message) {
  ChunkRec* c = C(chunk);
  if (message == nullptr) return;
  if (c == nullptr) {
    message->Delete();
    return;
  }
  if (c->autocompleted && message->m_severity != Message::SEV_TEST &&
      std::strncmp(message->m_source.data(), "lexer", 5) != 0) {
    message->Delete();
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
  for (Message* m : c->messages) m->Delete();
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
void ap_chunk_CleanupAstAndTokens_standin(Chunk* chunk) {
  ChunkRec* c = C(chunk);
  if (c == nullptr) return;
  c->tokens.clear();
  c->root = nullptr;
  ap_chunk_RemoveMessages_standin(chunk);
}
bool ap_chunklist_Cancel_standin(const ChunkList* list) {
  auto it = Cancels().find(list);
  return it != Cancels().end() && it->second;
}
void ap_chunklist_SetCancel_standin(ChunkList* list, bool on) { Cancels()[list] = on; }

}  // namespace ZK7NS
