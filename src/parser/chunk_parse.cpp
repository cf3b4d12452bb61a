// Chunk parsing: the decision to parse, the chunk's side of a deep parse
// (token list, tree root, syntax messages) and the chain of all messages.
#include <cstring>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/chunktype_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/useq.h"
#include "model/yytoken.h"
#include "parser/anyparser.h"
#include "parser/deep_exploring.h"

namespace ZK7NS {

namespace {

constexpr unsigned int LANG_ORACLE = 10;
constexpr unsigned int CHUNKTYPE_NOCODE = 2;
constexpr unsigned int CHUNKTYPE_SLASH = 292;

bool is_comment_field(unsigned int id) { return id >= RPT_COMMENT_FIRST && id <= RPT_COMMENT_LAST; }

// The message process_UTF_error makes: the chunk's only one of type "other".
bool is_utf_error(const Message& m) {
  return m.m_type == Message::TYPE_OTHER && m.m_severity == Message::SEV_ERROR && strcmp(m.m_source, "chunk") == 0;
}

}  // namespace

bool Chunk::only_semicolons_blanks_tabs() const {
  for (unsigned long i = 0; i < m_text.length; ++i) {
    char c = m_text.text[i];
    if (c != ';' && c != ' ' && c != '\t') return false;
  }
  return true;
}

void Chunk::add_chunk_message(const String& text, int severity) {
  Message* message = new Message();
  message->m_text = text;
  message->m_onelinetext = WithLineFeedsAsBlanks(text);
  message->m_severity = severity;
  message->m_type = Message::TYPE_CANNOT_BE_PARSED;
  message->m_start = Location(m_start_line, m_start_col, GetSourceCharOffset());
  message->m_source = "chunk";
  AddSyntaxMessage(message);
}

bool Chunk::ParseChunk(bool autocompletion) {
  // 1. Cached outcome of this mode.
  if ((m_alternate_mode && m_state.m_state == 2) || (!m_alternate_mode && m_state.m_state == 1)) {
    SetupChunkerAndAstMessages();
    return m_parse_result;
  }
  CleanupAstAndTokenlistAndDependencies();
  // The list's fields read here, without the chunk's calls.
  unsigned int language = m_chunklist != nullptr ? m_chunklist->GetLanguage() : 0;
  if (language == LANG_ORACLE && m_type == CHUNKTYPE_SQLPLUS) m_use_alternate_deep_parser = true;
  AnyParser* parser = m_chunklist == nullptr           ? nullptr
                      : m_use_alternate_deep_parser ? m_chunklist->CreateAlternateDeepParser()
                                                    : m_chunklist->CreateStandardDeepParser();
  if (parser == nullptr) {
    m_parse_result = false;
    return false;
  }
  if (m_text.length == 0) {
    m_state.m_state = m_alternate_mode ? 2 : 1;
    SetupChunkerAndAstMessages();
    m_parse_result = true;
    return true;
  }
  parser->SelectActionCode(m_alternate_mode ? 2 : 1);
  parser->SetInputStream(m_text.text, m_text.length);
  parser->SetUTF8(m_chunklist->m_utf8);
  parser->SetStartLineno(m_start_line);
  parser->SetStartByteCol(m_start_byte_col);
  int canned = 0;
  // The text of the isolated-semicolons warning, made only when it is given.
  auto isolated = [this]() {
    return Message::Lookup(MSGTXT_ISOLATED_SEMICOLONS) +
           FormatMessageText(MSGTXT_ON_LINE_COL, static_cast<int>(m_start_line), static_cast<int>(m_start_col));
  };
  if (CanBeParsed()) {
    if (language == LANG_ORACLE && m_type == CHUNKTYPE_UNKNOWN && only_semicolons_blanks_tabs()) {
      add_chunk_message(isolated(), Message::SEV_WARNING);
      canned = parser->GetCannedTokenID(1);
    }
  } else {
    if (!(language == LANG_ORACLE && m_type == CHUNKTYPE_SLASH)) {
      if (!only_semicolons_blanks_tabs())
        add_chunk_message(FormatMessageText(MSGTXT_NOT_DEEP_PARSED, static_cast<int>(m_start_line)),
                          Message::SEV_INFO);
      else
        add_chunk_message(isolated(), Message::SEV_WARNING);
    }
    if (language != LANG_ORACLE || m_alternate_mode) {
      m_state.m_state = 1;
      SetupChunkerAndAstMessages();
      m_parse_result = true;
      return true;
    }
    canned = parser->GetCannedTokenID(m_type == CHUNKTYPE_SLASH ? 3 : 1);
  }
  if (language == LANG_ORACLE && m_type == CHUNKTYPE_SQLPLUS) autocompletion = false;

  // The deep parser adds the parse's time and bytes to the timing record.
  // A first parse fills a heap on the list's arena, sealed when it is done.
  bool from_list = MakeHeapFromList();
  m_parse_result = parser->DeepParse(autocompletion, this, canned);
  m_autocompleted_tree = m_root != nullptr && parser->IsAutocompleted();
  m_parse_autocompleted = parser->IsAutocompleted();
  m_state.m_state = m_alternate_mode ? 2 : 1;
  SetupChunkerAndAstMessages();
  if (from_list) SealHeap();
  if (m_parse_result && !AllMessages().IsEmpty() && GetFirstError() != nullptr) m_parse_result = false;
  return m_parse_result;
}

String& Chunk::GetAltInfo() {
  m_alternate_mode = true;
  ParseChunk(false);
  m_alternate_mode = false;
  return Texts().m_alternate_info;
}

void Chunk::CleanupAstAndTokenlistAndDependencies() {
  m_state.Invalidate();
  m_parse_autocompleted = false;
  ReleaseCodeAnalysis(this);
  m_tokens.Reset();
  m_root = nullptr;
  if (m_message_heads != nullptr) remove_messages(SyntaxMessages());
  ClearAstCheckEvents();
}

void Chunk::SetRootNode(const YYToken& value) { SetRootNode(value.node); }

void Chunk::SetRootNode(Node* root) {
  m_root = root;
  if (root != nullptr && root->GetChunk() == nullptr) {
    if (root->GetID() == RPN_CHUNK) root->SetChunk(this);
    if (!(m_type == CHUNKTYPE_NOCODE && GetLanguage() == LANG_ORACLE)) {
      // The tree's first and last token span the chunk's tokens.
      root->m_first = m_tokens.GetFirst();
      root->m_last = m_tokens.GetLast();
    }
  }
  if (root != nullptr && root->GetUSeq() != nullptr && app_InTestMode())
    root->GetUSeq()->CheckConsistency(root->GetID());
  m_state.Invalidate();
}

Token* Chunk::AppendToken(const YYToken& value) { return AppendToken(value.token); }

Token* Chunk::AppendToken(Token* token) {
  if (token == nullptr) return nullptr;
  m_tokens.AddTail(token);
  token->SetChunk(this);
  return token;
}

void Chunk::RemoveLastToken() {
  Token* last = m_tokens.GetLast();
  if (last != nullptr) m_tokens.Remove(last);
}

void Chunk::ClearTokenlist() {
  while (Token* token = m_tokens.GetFirst()) m_tokens.Remove(token);
}

void Chunk::CleanUpGhostTokens() {
  while (Token* last = m_tokens.GetLast()) {
    if (last->m_textlen != 0) break;
    m_tokens.Remove(last);
  }
}

Token* Chunk::GetLastNonCommentToken() const {
  for (Token* token = m_tokens.GetLast(); token != nullptr; token = token->GetPrev(0))
    if (!is_comment_field(token->m_id)) return token;
  return nullptr;
}

bool Chunk::HasOnlyCommentTokens() const {
  for (Token* token = m_tokens.GetFirst(); token != nullptr; token = token->GetNext(0))
    if (token->m_id < RPT_ANY_COMMENT_FIRST || token->m_id > RPT_ANY_COMMENT_LAST) return false;
  return true;
}

// ---- messages

bool Chunk::drops_syntax_message(const Message& message) const {
  // The parser is shared by the list's chunks: its flag counts while it
  // parses this chunk; otherwise the chunk's own parse decides (a chunk
  // that ran none, or whose parse did not autocomplete, keeps its messages
  // whichever chunk the parser read last).
  AnyParser* parser = GetDeepParser();
  const bool completed =
      parser != nullptr && (parser->IsDeepParsing(this) ? parser->IsAutocompleted() : m_parse_autocompleted);
  return completed && message.m_severity != Message::SEV_TEST && strncmp(message.m_source, "lexer", 5) != 0;
}

void Chunk::AddSyntaxMessage(Message* message) {
  if (message == nullptr) return;
  if (drops_syntax_message(*message)) {
    message->Delete();
    return;
  }
  SyntaxMessages().AddTail(message);
}

void Chunk::DeleteASTMessage(const Message& message) {
  Message* m = SyntaxMessages().GetFirst();
  while (m != nullptr) {
    Message* next = m->GetNext(0);
    if (m != &message && *m == message) {
      if (is_utf_error(*m)) m_utf_error_reported = false;
      SyntaxMessages().Remove(m);
      AllMessages().Remove(m);
      m->Delete();
    }
    m = next;
  }
  // The given message itself last, so that comparing with it stays valid.
  for (m = SyntaxMessages().GetFirst(); m != nullptr; m = m->GetNext(0)) {
    if (m == &message) {
      if (is_utf_error(*m)) m_utf_error_reported = false;
      SyntaxMessages().Remove(m);
      AllMessages().Remove(m);
      m->Delete();
      break;
    }
  }
}

namespace {
template <class List>
void delete_messages(List& list) {
  while (Message* m = list.GetFirst()) {
    list.Remove(m);
    m->Delete();
  }
}
}  // namespace

void Chunk::remove_messages(ZK7NSRK::LazyDLLHeader<Message, 0>& list) {
  clear_chain_of_all_messages();
  delete_messages(list);
}

void Chunk::remove_messages(ChunkMessageList<0> list) {
  if (m_message_heads == nullptr) return;  // no list holds a message
  clear_chain_of_all_messages();
  delete_messages(list);
  // The encoding error went with the syntax messages: the next report adds it again.
  if (SyntaxMessages().IsEmpty()) m_utf_error_reported = false;
}

void Chunk::clear_chain_of_all_messages() {
  while (Message* m = AllMessages().GetFirst()) AllMessages().Remove(m);
}

unsigned int Chunk::add_to_all_messages_chain(const ZK7NSRK::LazyDLLHeader<Message, 0>& list) {
  for (Message* m = list.GetFirst(); m != nullptr; m = m->GetNext(0)) AllMessages().AddTail(m);
  return AllMessages().GetCount();
}

unsigned int Chunk::add_to_all_messages_chain(const ChunkMessageList<0>& list) {
  for (Message* m = list.GetFirst(); m != nullptr; m = m->GetNext(0)) AllMessages().AddTail(m);
  return AllMessages().GetCount();
}

void Chunk::move_all_messages_to(ZK7NSRK::DLLHeader<Message, 0>& list) {
  while (Message* m = AllMessages().GetFirst()) {
    AllMessages().Remove(m);
    ChunkerMessages().Remove(m);
    SyntaxMessages().Remove(m);
    Side().m_formatting_messages.Remove(m);
    list.AddTail(m);
  }
  if (SyntaxMessages().IsEmpty()) m_utf_error_reported = false;
}

void Chunk::SetupChunkerAndAstMessages() {
  // Without message heads every list is empty: nothing to chain.
  if (m_message_heads == nullptr) return;
  clear_chain_of_all_messages();
  if (m_state.m_state == 1 || m_state.m_state == 2) {
    add_to_all_messages_chain(ChunkerMessages());
    add_to_all_messages_chain(SyntaxMessages());
  }
  order_all_messages_chain();
}

void Chunk::AddFormattingMessagesToAllChain() {
  SetupChunkerAndAstMessages();
  add_to_all_messages_chain(Side().m_formatting_messages);
  order_all_messages_chain();
}

Message* Chunk::GetFirstMessage() const {
  bool test_mode = app_InTestMode();
  for (Message* m = AllMessages().GetFirst(); m != nullptr; m = m->GetNext(1))
    if (test_mode || m->m_severity != Message::SEV_TEST) return m;
  return nullptr;
}

Message* Chunk::GetFirstError() const {
  for (Message* m = AllMessages().GetFirst(); m != nullptr; m = m->GetNext(1))
    if (m->m_severity == Message::SEV_ERROR) return m;
  return nullptr;
}

bool Chunk::HaveErrorsInOffsetRange(unsigned long first, unsigned long last) const {
  for (Message* m = AllMessages().GetFirst(); m != nullptr; m = m->GetNext(1)) {
    if (m->m_severity != Message::SEV_ERROR) continue;
    unsigned long end = m->m_hasending ? m->m_ending.offset : m->m_start.offset;
    if (end >= first && m->m_start.offset <= last) return true;
  }
  return false;
}

bool Chunk::HaveMessageWithExpectedTokenList() const {
  for (Message* m = SyntaxMessages().GetFirst(); m != nullptr; m = m->GetNext(0))
    if (m->GetExpectedTokens() != nullptr) return true;
  return false;
}

void Chunk::process_UTF_error(bool error) {
  // Every conversion of the text reports here, a host's reads of its size
  // or wide texts included: the syntax messages hold the error once, not
  // once per read, until they are dropped (a new parse, a clean-up).
  if (!error || m_utf_error_reported) return;
  Message* message = new Message();
  message->m_text = Message::Lookup(MSGTXT_UTF_ERROR);
  message->m_onelinetext = WithLineFeedsAsBlanks(message->m_text);
  message->m_severity = Message::SEV_ERROR;
  message->m_type = Message::TYPE_OTHER;
  message->m_source = "chunk";
  // A message the chunk drops (its parse was autocompleted) is not held:
  // the flag stays clear, and the next report is dropped alike.
  m_utf_error_reported = !drops_syntax_message(*message);
  AddSyntaxMessage(message);
}

void Chunk::MarkTokensWithSqlVersion() {
  if (m_root != nullptr) m_root->MarkTokensWithSqlVersion();
}

// Asked for every list record taken apart: the deep parser read from the
// list here, without GetDeepParser's call.
bool Chunk::IsDeepParserExploring() const { return DeepParserExploring(this); }

}  // namespace ZK7NS
