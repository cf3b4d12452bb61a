// Stand-in for the document model as the common parser sees it, until the
// parser value, token, node, message and chunk classes are in the library.
// Every operation the common parser needs of them goes through one of the
// functions below (all named ..._standin), so that the switch to the real
// classes replaces this file and its .cpp and leaves the parser alone.
//
// The stand-in keeps its records in a registry keyed by the chunk pointer,
// which need not point at a real object: a test registers any address as a
// chunk.
#ifndef ZK7_PARSER_ANYPARSER_MODEL_STANDIN_H
#define ZK7_PARSER_ANYPARSER_MODEL_STANDIN_H

#include <cstdint>

#include "parser/parser_standins.h"

namespace ZK7NS {

class Chunk;
class ChunkList;
class Token;
class Node;
class Message;
class GLRExpectedTokenList;

// The parser value the grammar actions receive for each symbol.
struct YYToken_standin {
  int m_token;              // grammar token number
  const char* m_text;       // token text (points into the input)
  std::uint64_t m_textlen;  // its length in bytes
  std::uint32_t m_line;
  std::uint64_t m_column;   // byte column
  std::uint64_t m_offset;   // byte offset
  Node* m_node;
  Token* m_tok;
  Chunk* m_chunk;
};
typedef YYToken_standin AnyParserValue;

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

// ---- Token -----------------------------------------------------------------
Token* ap_token_Create_standin(Chunk* chunk, const AnyParserValue& value, unsigned int kind, unsigned int number);
unsigned int ap_token_Kind_standin(const Token* token);
unsigned int ap_token_Number_standin(const Token* token);
std::uint32_t ap_token_Line_standin(const Token* token);
std::uint64_t ap_token_Column_standin(const Token* token);
std::uint64_t ap_token_ByteOffset_standin(const Token* token);
const char* ap_token_Text_standin(const Token* token);
std::uint64_t ap_token_TextLength_standin(const Token* token);
Token* ap_token_Next_standin(const Token* token);
Node* ap_token_Leaf_standin(const Token* token);
void ap_token_UpdateLineColSizeOffset_standin(Token* token, const AnyParserValue& value);

// ---- Node ------------------------------------------------------------------
Node* ap_node_CreateLeaf_standin(Token* token, Chunk* chunk);
Node* ap_node_Create_standin(unsigned int kind, Chunk* chunk);
unsigned int ap_node_Kind_standin(const Node* node);
Token* ap_node_FirstToken_standin(const Node* node);
Token* ap_node_LastToken_standin(const Node* node);
Node* ap_node_Parent_standin(const Node* node);
void ap_node_ClearParent_standin(Node* node);
// Appends a child; the parent's last token becomes the child's last token.
void ap_node_Add_standin(Node* parent, Node* child);
unsigned int ap_node_ChildCount_standin(const Node* node);
Node* ap_node_ChildAt_standin(const Node* node, unsigned int index);

// ---- Message ---------------------------------------------------------------
Message* ap_message_New_standin();
void ap_message_Delete_standin(Message* message);
void ap_message_SetTypeAndSeverity_standin(Message* m, int type, int severity);
int ap_message_Type_standin(const Message* m);
int ap_message_Severity_standin(const Message* m);
const char* ap_message_SeverityString_standin(const Message* m);
void ap_message_SetSource_standin(Message* m, const char* source);
const char* ap_message_Source_standin(const Message* m);
void ap_message_SetErrorToken_standin(Message* m, const char* text, std::uint64_t len);
const char* ap_message_ErrorToken_standin(const Message* m);
void ap_message_SetExpectedTokens_standin(Message* m, GLRExpectedTokenList* list);
GLRExpectedTokenList* ap_message_ExpectedTokens_standin(const Message* m);
void ap_message_SetStart_standin(Message* m, std::uint32_t line, std::uint64_t col, std::uint64_t offset);
void ap_message_SetEnding_standin(Message* m, std::uint32_t line, std::uint64_t col, std::uint64_t offset);
void ap_message_GetStart_standin(const Message* m, std::uint32_t& line, std::uint64_t& col, std::uint64_t& offset);
void ap_message_GetEnding_standin(const Message* m, std::uint32_t& line, std::uint64_t& col, std::uint64_t& offset);
void ap_message_SetTexts_standin(Message* m, const char* full, const char* one_line);
const char* ap_message_Text_standin(const Message* m);
const char* ap_message_OneLine_standin(const Message* m);
// The message-table text of an id (default language).
const char* ap_message_TableText_standin(int id);

}  // namespace ZK7NS

#endif
