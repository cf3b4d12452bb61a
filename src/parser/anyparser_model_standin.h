// Stand-in for the chunk as the common parser sees it, until the chunk and
// its chunk list are wired to the parsers. Every chunk operation the common
// parser needs goes through one of the functions below (all named
// ..._standin), so that the switch to the real chunk replaces this file and
// its .cpp. Parser values, tokens, nodes and messages are the model's own;
// tokens and nodes live on the real chunk's heap.
//
// The stand-in keeps its records in a registry keyed by the chunk pointer.
#ifndef ZK7_PARSER_ANYPARSER_MODEL_STANDIN_H
#define ZK7_PARSER_ANYPARSER_MODEL_STANDIN_H

#include <cstdint>

#include "model/yytoken.h"
#include "parser/parser_standins.h"

namespace ZK7NS {

class Chunk;
class ChunkList;
class Token;
class Node;
class Message;
class GLRExpectedTokenList;

// The parser value the grammar actions receive for each symbol.
typedef YYToken AnyParserValue;

// The chunk fields the common parser and the dialect bases read and write.
struct ChunkParserFields_standin {
  // Cutting.
  bool keep_spaces;
  bool batch_chunk_type_is_batch;
  std::uint64_t scan_start;
  std::uint32_t start_line;
  std::uint64_t start_byte_col, start_byte_offset, start_col, start_char_offset;
  std::uint32_t term_line;
  std::uint64_t term_byte_col, term_byte_offset;
  const char* text;  // the text reference: into the text copy
  std::uint64_t text_len;
  GLRString terminator;
  GLRString text_copy;
  GLRString terminator_in_effect;
  GLRString next_terminator;
  int parse_state_invalidations;
  // Dialect settings.
  bool double_quoted_identifier;
  bool decimal_point_is_comma;
  GLRString string_delimiter;
  GLRString next_string_delimiter;
  bool host_identifiers;
  GLRString param_marker_suffix;
  GLRString param_marker_escape;
  bool alternate_mode;
  // SQL*Plus settings.
  char cmdsep, sqlterm, blockterm, escape, definechar;
  bool blankline_term;
  int sqlplus_version;
};

// ---- Chunk -----------------------------------------------------------------
void ap_chunk_Register_standin(Chunk* chunk, unsigned int language, ChunkList* list);
void ap_chunk_Release_standin(Chunk* chunk);
ChunkParserFields_standin* ap_chunk_Fields_standin(Chunk* chunk);
unsigned int ap_chunk_Language_standin(const Chunk* chunk);
ChunkList* ap_chunk_List_standin(const Chunk* chunk);
Token* ap_chunk_FirstToken_standin(const Chunk* chunk);
Token* ap_chunk_LastToken_standin(const Chunk* chunk);
Token* ap_chunk_LastNonCommentToken_standin(const Chunk* chunk);
unsigned int ap_chunk_TokenCount_standin(const Chunk* chunk);
Token* ap_chunk_TokenAt_standin(const Chunk* chunk, unsigned int index);
// The token after the given one in the chunk's token list.
Token* ap_chunk_NextToken_standin(const Chunk* chunk, const Token* token);
void ap_chunk_AppendToken_standin(Chunk* chunk, Token* token);
void ap_chunk_RemoveLastToken_standin(Chunk* chunk);
void ap_chunk_CleanUpGhostTokens_standin(Chunk* chunk);
unsigned int ap_chunk_TakeTokenNumber_standin(Chunk* chunk);
Node* ap_chunk_Root_standin(const Chunk* chunk);
void ap_chunk_SetRoot_standin(Chunk* chunk, Node* root);
std::uint64_t ap_chunk_SourceCharOffset_standin(const Chunk* chunk);
// Drops messages other than test and lexer ones while the tree is autocompleted.
void ap_chunk_SetAutocompleted_standin(Chunk* chunk, bool on);
void ap_chunk_AddSyntaxMessage_standin(Chunk* chunk, Message* message);
unsigned int ap_chunk_MessageCount_standin(const Chunk* chunk);
Message* ap_chunk_MessageAt_standin(const Chunk* chunk, unsigned int index);
void ap_chunk_RemoveMessages_standin(Chunk* chunk);
void ap_chunk_ExecAstCheckEvents_standin(Chunk* chunk);
unsigned int ap_chunk_CheckRuns_standin(const Chunk* chunk);
void ap_chunk_CleanupAstAndTokens_standin(Chunk* chunk);
bool ap_chunklist_Cancel_standin(const ChunkList* list);
void ap_chunklist_SetCancel_standin(ChunkList* list, bool on);

}  // namespace ZK7NS

#endif
