// The chunk as the common parser uses it: its token list, tree root,
// syntax messages and the settings the lexers and dialect bases read and
// write, in small helpers that tolerate a missing chunk.
#ifndef ZK7_PARSER_ANYPARSER_CHUNK_H
#define ZK7_PARSER_ANYPARSER_CHUNK_H

#include <cstdint>

#include "model/chunk.h"
#include "model/yytoken.h"

namespace ZK7NS {

class ChunkList;
class Token;
class Node;
class Message;

// The parser value the grammar actions receive for each symbol.
typedef YYToken AnyParserValue;

unsigned int ap_chunk_Language(const Chunk* chunk);
Token* ap_chunk_FirstToken(const Chunk* chunk);
Token* ap_chunk_LastToken(const Chunk* chunk);
unsigned int ap_chunk_TokenCount(const Chunk* chunk);
Token* ap_chunk_TokenAt(const Chunk* chunk, unsigned int index);
Token* ap_chunk_NextToken(const Chunk* chunk, const Token* token);
void ap_chunk_AppendToken(Chunk* chunk, Token* token);
void ap_chunk_RemoveLastToken(Chunk* chunk);
void ap_chunk_CleanUpGhostTokens(Chunk* chunk);
Node* ap_chunk_Root(const Chunk* chunk);
void ap_chunk_SetRoot(Chunk* chunk, Node* root);
std::uint64_t ap_chunk_SourceCharOffset(const Chunk* chunk);
// Hands a message to the chunk's syntax messages; without a chunk nobody
// would own it, so it is deleted.
void ap_chunk_AddSyntaxMessage(Chunk* chunk, Message* message);
unsigned int ap_chunk_MessageCount(const Chunk* chunk);
Message* ap_chunk_MessageAt(const Chunk* chunk, unsigned int index);
// Inline: every cut asks it, and a chunk that never had a message has no
// message heads at all.
inline void ap_chunk_RemoveMessages(Chunk* chunk) {
  if (chunk != nullptr && chunk->m_message_heads != nullptr) chunk->remove_messages(chunk->SyntaxMessages());
}
void ap_chunk_ExecAstCheckEvents(Chunk* chunk);
void ap_chunk_CleanupAstAndTokens(Chunk* chunk);

}  // namespace ZK7NS

#endif
