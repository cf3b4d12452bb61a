// The chunk services of the common parser over the model's chunk.
#include "parser/anyparser_chunk.h"

#include "model/chunklist.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {

// Forwards the common parser's requests to the chunk after testing the pointer, so that without a
// chunk the queries answer 0 or nullptr and the changes do nothing to a document. Access by index
// walks the token or message list from its head, while stepping from one token to the next follows
// the token's own link.
unsigned int ap_chunk_Language(const Chunk* chunk) { return chunk != nullptr ? chunk->GetLanguage() : 0; }
Token* ap_chunk_FirstToken(const Chunk* chunk) { return chunk != nullptr ? chunk->m_tokens.GetFirst() : nullptr; }
Token* ap_chunk_LastToken(const Chunk* chunk) { return chunk != nullptr ? chunk->m_tokens.GetLast() : nullptr; }
unsigned int ap_chunk_TokenCount(const Chunk* chunk) { return chunk != nullptr ? chunk->GetTokenCount() : 0; }
// Index 0 is the first token. With tokens A, B, C, index 2 takes two steps and gives C; index 3
// runs off the end and gives nullptr.
Token* ap_chunk_TokenAt(const Chunk* chunk, unsigned int index) {
  Token* t = ap_chunk_FirstToken(chunk);
  for (; t != nullptr && index > 0; --index) t = t->GetNextToken();
  return t;
}
// The chunk plays no part in the answer, so a null one still yields the token's successor.
Token* ap_chunk_NextToken(const Chunk* chunk, const Token* token) {
  return token != nullptr ? token->GetNextToken() : nullptr;
}
// Without a chunk the token is neither stored nor deleted here, unlike a message in
// ap_chunk_AddSyntaxMessage.
void ap_chunk_AppendToken(Chunk* chunk, Token* token) {
  if (chunk != nullptr && token != nullptr) chunk->AppendToken(token);
}
void ap_chunk_RemoveLastToken(Chunk* chunk) {
  if (chunk != nullptr) chunk->RemoveLastToken();
}
void ap_chunk_CleanUpGhostTokens(Chunk* chunk) {
  if (chunk != nullptr) chunk->CleanUpGhostTokens();
}
Node* ap_chunk_Root(const Chunk* chunk) { return chunk != nullptr ? chunk->m_root : nullptr; }
// Only the chunk is tested: a null root is passed on to SetRootNode.
void ap_chunk_SetRoot(Chunk* chunk, Node* root) {
  if (chunk != nullptr) chunk->SetRootNode(root);
}
std::uint64_t ap_chunk_SourceCharOffset(const Chunk* chunk) {
  return chunk != nullptr ? chunk->GetSourceCharOffset() : 0;
}
void ap_chunk_AddSyntaxMessage(Chunk* chunk, Message* message) {
  // Must come first, since the branch without a chunk calls Delete through this pointer.
  if (message == nullptr) return;
  if (chunk != nullptr)
    chunk->AddSyntaxMessage(message);
  else
    message->Delete();
}
unsigned int ap_chunk_MessageCount(const Chunk* chunk) {
  return chunk != nullptr ? chunk->SyntaxMessages().GetCount() : 0;
}
// Each call starts again at the first message, so reading four messages by index takes 0+1+2+3 = 6
// steps. An index at or past the count gives nullptr.
Message* ap_chunk_MessageAt(const Chunk* chunk, unsigned int index) {
  Message* m = chunk != nullptr ? chunk->SyntaxMessages().GetFirst() : nullptr;
  for (; m != nullptr && index > 0; --index) m = m->GetNext(0);
  return m;
}
void ap_chunk_ExecAstCheckEvents(Chunk* chunk) {
  if (chunk != nullptr) chunk->ExecAstCheckEvents();
}
void ap_chunk_CleanupAstAndTokens(Chunk* chunk) {
  if (chunk != nullptr) chunk->CleanupAstAndTokenlistAndDependencies();
}

}  // namespace ZK7NS
