// Chunk: one statement (or batch) of a script as its chunk list cut it: its
// own copy of the text and position, the settings in force when it was cut,
// its heap with tokens and tree, its messages, pieces, snippets, parse-info
// trees and every text result handed out for it.
#ifndef ZK7_MODEL_CHUNK_H
#define ZK7_MODEL_CHUNK_H

#include <atomic>
#include <cstdint>
#include <vector>

#include "base/guard.h"
#include "model/model_services.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_list.h"
#include "rusk/rk_shortstring.h"
#include "rusk/rk_string.h"
#include "rusk/rk_textref.h"
#include "rusk/rk_window.h"

namespace ZK7NSRK {
class RkHeap;
class CChannel;
}  // namespace ZK7NSRK

namespace ZK7NS {

using ZK7NSRK::String;

using ZK7NSRK::TextRef;

class ChunkList;
class AnyParser;
class Token;
class Node;
class Message;
class Piece;
class Snippet;
class Formatter;
class Pit;
class PiElem;
class PiAttr;
class XPathIter;
class Chunk;
// Deletes every XPath iterator made on the chunk (defined with the iterators).
void DestroyXPathIterators(Chunk* chunk);
// Frees the chunk's code-analysis state (defined with code analysis).
void ReleaseCodeAnalysis(Chunk* chunk);
// Checks a generated parse-info tree against the parse-info catalogue of its
// language (defined with the catalogue).
bool ValidateParseInfoTree(Pit& pit, unsigned int language, unsigned int version);
struct AstCheckEvent;
struct YYToken;
struct CodeAnalysisState;
struct ChunkSide;

// Token kinds the chunk looks at.
constexpr unsigned int RPT_COMMENT_FIRST = 10011;     // comment fields
constexpr unsigned int RPT_COMMENT_LAST = 10031;
constexpr unsigned int RPT_ANY_COMMENT_FIRST = 10007;  // every comment kind
constexpr unsigned int RPT_ANY_COMMENT_LAST = 10032;
constexpr unsigned int RPT_TRAILING_COMMENT_FIRST = 10024;
constexpr unsigned int RPT_TRAILING_COMMENT_LAST = 10030;
constexpr unsigned int RPT_LEADING_BLOCK_COMMENT = 10015;
constexpr unsigned int RPT_TRAILING_BLOCK_COMMENT = 10024;
constexpr unsigned int RPT_SEMICOLON = 10123;
constexpr unsigned int RPN_CHUNK = 40275;
constexpr unsigned int RPN_STMT = 40277;
constexpr unsigned int RPN_STMTLIST = 40788;
constexpr unsigned int RPN_DECLSET = 40109;
constexpr unsigned int RPN_CHUNKCOMMENT = 40783;
constexpr unsigned int RPN_DANGLINGTOKENS = 40004;
constexpr unsigned int RPN_EXPR = 40368;

// The texts a chunk hands out or keeps for its callers: the text, name and
// terminator results with their 16- and 32-bit copies, the XML, parse-info,
// formatted and analysis texts, the buffers of the parse-info and XPath
// accessors, the alternate parse's text and the formatter's text. Most
// chunks are cut and parsed without any of them, so they live apart and are
// made on the first request.
struct ChunkTexts {
  String m_converted_name;
  String m_converted_terminator;
  String m_chunk_xml;
  String m_converted_chunk_xml;
  // Converted texts of the parse-info accessors: element name, element
  // text, attribute name, attribute text.
  String m_pi_buffers[4];
  // The value buffers of the XPath items' attribute-value reads.
  String m_xpath_value;
  String m_wxpath_value;
  String m_alternate_info;
  String m_formatted_text;
  String m_converted_formatted_text;
  String m_zkf_text;
  // The scope-analysis text and the last code-analysis results document.
  String m_analysis_text;
  String m_converted_analysis_text;
  String m_code_analysis_xml;
  String m_converted_code_analysis_xml;
};

// The chunk's text as a host last read it: the 8-bit text and, after a read
// in width 16 or 32, its converted copy, each zero-terminated in a block of
// its own sized to the text. Reading the texts of many chunks costs the
// texts' bytes: the block hangs from the chunk alone until the chunk makes
// its side record, which then takes it over unmoved.
class ChunkTextResult {
 public:
  // A block for `length` bytes of 8-bit text; the text is not set.
  static ChunkTextResult* Make(unsigned long length);
  // Frees the block and its converted copy; null is accepted.
  static void Release(ChunkTextResult* result);
  unsigned long Length() const { return m_length; }
  char* Text() { return reinterpret_cast<char*>(this + 1); }
  const char* Converted() const { return m_converted; }
  // Replaces the converted copy by `bytes` bytes and a zero unit of 4 bytes.
  void SetConverted(const char* bytes, unsigned long length);
  // Takes over the converted copy of another block (which loses it).
  void TakeConverted(ChunkTextResult* from);

 private:
  ChunkTextResult() = default;
  unsigned long m_length = 0;
  char* m_converted = nullptr;
};

// The settings a chunk takes over from the chunk before it (or from its
// list) and the texts its own text sets for the chunk after it. Nearly every
// chunk of a script carries the same ones as the chunk before it, so equal
// records are shared between neighbouring chunks; a record is changed only
// through Chunk::EditSettings, which first gives the chunk a copy of its own
// when the record is shared.
struct ChunkSettingTexts {
  String terminator_in_effect;
  String next_terminator;  // set by a terminator command in the chunk's text
  String string_delimiter;
  String next_string_delimiter;
  String param_marker_prefix;
  String param_marker_suffix;
  String param_marker_escape;
  // Dialect extension bits and the SQL*Plus settings (0 where unset): like
  // the texts, taken over from the chunk before and changed by few chunks.
  unsigned int language_extensions = 0;
  unsigned int sqlplus_version = 0;
  char sqlplus_cmdsep = 0;
  char sqlplus_sqlterminator = 0;
  char sqlplus_escape = 0;
  char sqlplus_blockterminator = 0;
  char sqlplus_define = 0;
  // The DB2 command recognition prefix in force at the chunk, as the
  // splitter that cut it held it (unset in the languages without one): a
  // fresh cut of the chunk's text starts from it. Held in place, so that a
  // record copied for a neighbour allocates nothing for it.
  static const unsigned int kCommandRecognitionMax = 8;
  bool command_recognition_set = false;
  char command_recognition[kCommandRecognitionMax + 1] = {};
  void SetCommandRecognition(const char* text, unsigned long length);

  ChunkSettingTexts() : m_holders(1) {}
  ChunkSettingTexts(const ChunkSettingTexts& o);
  ChunkSettingTexts& operator=(const ChunkSettingTexts&) = delete;
  // Another holder; dropping the last one deletes the record.
  ChunkSettingTexts* Hold();
  void Drop();
  bool Shared() const { return m_holders.load(std::memory_order_acquire) > 1; }

 private:
  std::atomic<int> m_holders;
};

// The heads of a chunk's three message lists (every message of the chunk,
// through link 1; those of the cut and those of the deep parse, through
// link 0), made together by the chunk's first message.
struct ChunkMessageHeads {
  ZK7NSRK::DLLHeader<Message, 1> all;
  ZK7NSRK::DLLHeader<Message, 0> chunker;
  ZK7NSRK::DLLHeader<Message, 0> syntax;
};

// One of a chunk's message lists, read and changed through the chunk's one
// word for the heads: a list without heads reads empty, and the first
// addition makes the heads of all three.
template <unsigned int I>
class ChunkMessageList {
 public:
  using Head = ZK7NSRK::DLLHeader<Message, I>;
  ChunkMessageList(ChunkMessageHeads** heads, Head ChunkMessageHeads::*list) : m_heads(heads), m_list(list) {}
  void AddTail(Message* p) {
    if (p != nullptr) Made().AddTail(p);
  }
  void AddTop(Message* p) {
    if (p != nullptr) Made().AddTop(p);
  }
  void Remove(Message* p) {
    if (*m_heads != nullptr) ((*m_heads)->*m_list).Remove(p);
  }
  void Reset() {
    if (*m_heads != nullptr) ((*m_heads)->*m_list).Reset();
  }
  Message* GetFirst() const { return *m_heads != nullptr ? ((*m_heads)->*m_list).GetFirst() : nullptr; }
  Message* GetLast() const { return *m_heads != nullptr ? ((*m_heads)->*m_list).GetLast() : nullptr; }
  unsigned int GetCount() const { return *m_heads != nullptr ? ((*m_heads)->*m_list).GetCount() : 0; }
  bool IsEmpty() const { return *m_heads == nullptr || ((*m_heads)->*m_list).IsEmpty(); }
  // The head itself, the heads made now if needed.
  Head& Made() {
    if (*m_heads == nullptr) *m_heads = new ChunkMessageHeads();
    return (*m_heads)->*m_list;
  }

 private:
  ChunkMessageHeads** m_heads;
  Head ChunkMessageHeads::*m_list;
};

// Last token found by an offset map, for ascending lookups.
struct ChunkOffsetCache {
  unsigned long m_offset;
  Token* m_token;
  ChunkOffsetCache() { Reset(); }
  void Reset() {
    m_offset = ~0ul;
    m_token = nullptr;
  }
};

// The state of a chunk that few chunks use, kept apart from the chunk and
// made on first use, so that a chunk only cut and parsed stays small: pieces
// and snippets, parse-info trees and the objects they track, XPath
// iterators, search, formatting and code-analysis state, deferred checks and
// the result texts.
struct ChunkSide {
  // XPath iterators made on this chunk (owned).
  std::vector<XPathIter*> m_xpath_iters;
  // Tokens of the chunk's heap that the runtime checker registered (owned,
  // made by the first; null while the checker is off).
  std::vector<Token*>* m_registered_tokens = nullptr;
  ZK7NSRK::DLLHeader<Piece, 0> m_pieces;
  ZK7NSRK::LazyDLLHeader<Message, 0> m_formatting_messages;
  // Deferred checks of the last deep parse, in the order registered; made
  // by the first one (its members are defined with the checks).
  std::vector<AstCheckEvent>* m_ast_check_events = nullptr;
  unsigned long m_overriding_parseinfo_flags = 0;
  unsigned long m_latest_parseinfo_flags = 0;
  Pit* m_pits = nullptr;  // every tree made, owned; cached ones marked
  Pit* m_current_pit = nullptr;
  // Parse-info elements that hold memory of their own (messages, context,
  // validation records) or that the runtime checker knows, and attributes
  // it knows: released before the heap goes.
  std::vector<PiElem*> m_pi_tracked_elems;
  // Elements ever entered there (never lowered, whatever leaves the list): a
  // tree made for its XML tells by it whether elements became tracked while
  // it was built.
  size_t m_pi_tracked_count = 0;
  std::vector<PiAttr*> m_pi_registered_attrs;
  ZK7NSRK::DLLHeader<Snippet, 0> m_snippets;
  ChunkList* m_sql_search_list = nullptr;
  ChunkList* m_snippet_search_list = nullptr;
  Piece* m_search_pattern = nullptr;
  ChunkOffsetCache m_input2formatted;
  ChunkOffsetCache m_formatted2input;
  Formatter* m_current_formatter = nullptr;
  // Code analysis: findings and scopes (owned, released with the tree).
  CodeAnalysisState* m_code_analysis = nullptr;
  // The result texts (null until one is asked for).
  ChunkTexts* m_texts = nullptr;
  // The parse-info XML as last handed out: kept here, not among the result
  // texts, since every chunk whose parse info is read needs it and the
  // result texts are a large record. Its 16- or 32-bit copy, which only a
  // host reading in those widths asks for, is made on use
  // (Chunk::ConvertedParseInfoXml; owned).
  String m_parseinfo_xml;
  String* m_converted_parseinfo_xml = nullptr;
  // The chunk's text as last read (null until read).
  ChunkTextResult* m_text_result = nullptr;
  // The text of a chunk made outside a cut (SetOwnText; owned, null for a
  // chunk of a cut, which most records with parse info belong to).
  String* m_own_text = nullptr;
  unsigned int m_overriding_parseinfo_version = 0;
  // The target version set on the chunk itself (0: the list's).
  unsigned int m_target_sql_version = 0;
  // Size hint of the heap's first block given to the constructor (0: the
  // heap's smallest); only chunks made with a hint make the record for it.
  unsigned int m_heap_block_size = 0;
  unsigned int m_search_options = 0;
  int m_formatting_page_count = 0;
};

class Chunk : public ZK7NSRK::DerivedDLLinks<Chunk, 1, CGuard<ZK7NSRK::CRoot>> {
 public:
  // Parse state: 0 unparsed, 1 parsed, 2 parsed in alternate mode.
  struct ChunkState {
    signed char m_state;
    ChunkState() : m_state(0) {}
    void Invalidate() { m_state = 0; }
  };
  using OffsetCache = ChunkOffsetCache;

  Chunk(ChunkList* list, unsigned long heap_block_size);
  virtual ~Chunk();
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;

  void Delete();
  void DeleteHeap();
  // A token of this chunk's heap that the runtime checker registered: its
  // registration goes with the heap, even once the token left the list.
  void NoteRegisteredToken(Token* token);
  void cleanup();

  // The chunk's heap; created on first use when `create` is set.
  ZK7NSRK::RkHeap* GetHeap(bool create);
  // Before the chunk's first deep parse: makes its heap on its list's arena
  // (a chunk of a list's blocks without heap, once in its life; later heaps
  // come from the pool); true when it did. SealHeap after the parse gives
  // the unused end of the heap's last block back to the arena.
  bool MakeHeapFromList();
  void SealHeap();

  // ---- text and position
  // A cut chunk's text is a view of its list's text; a chunk made for a text
  // of its own (templates, XPath expressions, tests) keeps a copy.
  void SetOwnText(const String& text);
  // The text as a zero-terminated result in the width; it stays valid until
  // the next GetText in the same width class (8-bit, or 16 and 32) or the
  // chunk's deletion.
  const char* GetText(int width);
  // The name and the terminator in a width (16 and 32 in converted copies).
  const char* GetName(int width);
  // The name as the splitter wrote it (empty until its first text).
  const ZK7NSRK::ShortString& Name() const {
    const ZK7NSRK::ShortString* name = m_name;
    return name != nullptr ? *name : EmptyName();
  }
  // Adds text to the name; its field is made by the first text that is not
  // empty (without memory for it the name stays empty).
  void AppendName(const char* text, unsigned long length) {
    if (ZK7NSRK::ShortString* name = m_name)
      name->add_string(text, length);
    else
      make_name(text, length);
  }
  void AppendName(const char* text);
  const char* GetTerminator(int width);
  // Where the terminator starts in the script (all 0 when the splitter met
  // none): its line and byte column as the splitter's lexer gave them, and
  // its byte offset, derived from them and the list's text (the chunk's
  // start when on its line, else the line breaks after it).
  unsigned int GetTerminatorLine() const { return m_terminator_line; }
  unsigned int GetTerminatorByteCol() const { return m_terminator_line != 0 ? m_terminator_byte_col : 0; }
  unsigned long GetTerminatorByteOffset() const;
  // `at_end`: the location is where the input ends (its last byte or a NUL
  // byte), where the reader's byte column counts one byte less than the
  // offset gives.
  void SetTerminatorLocation(unsigned int line, unsigned long long byte_col, bool at_end) {
    m_terminator_line = line;
    m_terminator_byte_col = line != 0 ? Position32(byte_col) : 0;
    m_terminator_at_end = line != 0 && at_end;
  }
  unsigned long GetSourceCharOffset() const;
  unsigned int GetTokenCount() const { return m_tokens.GetCount(); }
  unsigned int GetNodeCount() const;
  Chunk* GetNextChunk();
  // Length of the text in characters (8-bit text is UTF-8) or bytes.
  unsigned long GetCharSize();

  // ---- settings
  // The settings texts (shared with neighbouring chunks; read only).
  const ChunkSettingTexts& Settings() const { return *m_settings; }
  // The settings texts to change: the chunk's own copy.
  ChunkSettingTexts& EditSettings();
  unsigned int GetLanguage() const;
  void SetLanguageExtensions(unsigned int bits) {
    if (Settings().language_extensions != bits) EditSettings().language_extensions = bits;
  }
  unsigned int GetLanguageExtensions() const { return m_settings->language_extensions; }
  bool GetKeepSpaces() const;
  String GetEncodingName() const;
  String GetEncoding() const;
  bool EightBitIsUTF8() const;
  bool GetBatchChunkTypeIsBatch() const;
  bool GetBatchChunkTypeIsTopItem() const;
  bool SetTargetSqlVersion(String version);
  unsigned int GetTargetSqlVersion() const;
  // The target version set on the chunk itself (0 when none is: the
  // list's holds); setting one makes the side record.
  unsigned int OwnTargetSqlVersion() const {
    const ChunkSide* side = SideIfMade();
    return side != nullptr ? side->m_target_sql_version : 0;
  }
  void SetOwnTargetSqlVersion(unsigned int version) {
    if (version != 0 || SideIfMade() != nullptr) Side().m_target_sql_version = version;
  }
  bool SetOverridingParseInfoVersion(int version);
  unsigned int GetEffectiveParseInfoVersion() const;
  unsigned int GetEffectiveParseInfoFlags() const;

  // ---- parsers
  AnyParser* GetDeepParser() const;
  AnyParser* GetOrCreateDeepParser() { return nullptr; }
  bool IsDeepParserExploring() const;
  bool CanBeParsed() const;

  // ---- parsing and messages
  bool ParseChunk(bool autocompletion);
  String& GetAltInfo();
  void CleanupAstAndTokenlistAndDependencies();
  void SetRootNode(const YYToken& value);
  void SetRootNode(Node* root);
  Token* AppendToken(const YYToken& value);
  Token* AppendToken(Token* token);
  void RemoveLastToken();
  void ClearTokenlist();
  void CleanUpGhostTokens();
  Token* GetLastNonCommentToken() const;
  bool HasOnlyCommentTokens() const;
  void AddSyntaxMessage(Message* message);
  void DeleteASTMessage(const Message& message);
  void remove_messages(ZK7NSRK::LazyDLLHeader<Message, 0>& list);
  void remove_messages(ChunkMessageList<0> list);
  void clear_chain_of_all_messages();
  unsigned int add_to_all_messages_chain(const ZK7NSRK::LazyDLLHeader<Message, 0>& list);
  unsigned int add_to_all_messages_chain(const ChunkMessageList<0>& list);
  // The message lists: every message the host sees (the chain), those of
  // the cut and those of the deep parse.
  ChunkMessageList<1> AllMessages() const { return ChunkMessageList<1>(&m_message_heads, &ChunkMessageHeads::all); }
  ChunkMessageList<0> ChunkerMessages() const {
    return ChunkMessageList<0>(&m_message_heads, &ChunkMessageHeads::chunker);
  }
  ChunkMessageList<0> SyntaxMessages() const {
    return ChunkMessageList<0>(&m_message_heads, &ChunkMessageHeads::syntax);
  }
  void move_all_messages_to(ZK7NSRK::DLLHeader<Message, 0>& list);
  void SetupChunkerAndAstMessages();
  void AddFormattingMessagesToAllChain();
  void order_all_messages_chain() {}
  Message* GetFirstError() const;
  // The first message of the chain the host sees: messages of severity 4
  // (test) are passed over unless the application is in test mode.
  Message* GetFirstMessage() const;
  bool HaveErrorsInOffsetRange(unsigned long first, unsigned long last) const;
  bool HaveMessageWithExpectedTokenList() const;
  // Adds the encoding-error message when the error flag is set, once while
  // the syntax messages hold it (until they are dropped, as a parse does).
  void process_UTF_error(bool error);
  void MarkTokensWithSqlVersion();

  // ---- XPath iterators
  void AddXPathIter(XPathIter* iter) { Side().m_xpath_iters.push_back(iter); }
  void RemoveXPathIter(XPathIter* iter);

  // ---- deferred checks (run by code analysis after each deep parse)
  void AddAstCheckEvent(int type, Node* node);
  void ExecAstCheckEvents();
  void ExecAstCheckEvent(AstCheckEvent* event);
  void AddMessageForAstCheckEvent(const Node* node, const char* text, int severity, int type);
  void ClearAstCheckEvents();
  unsigned int GetAstCheckEventCount() const;
  // The list of the deferred checks: in the side record when the chunk has
  // one, else hung from the chunk alone (most chunks with checks need
  // nothing else of the side record); null until the first check.
  std::vector<AstCheckEvent>* CheckEventsIfMade() const;
  // The same, made on first use (defined with the checks).
  std::vector<AstCheckEvent>& CheckEvents();

  // ---- SQL comparison and search (code analysis)
  static bool sql_compare(const Token* first1, const Token* last1, const Token* first2, const Token* last2,
                          unsigned int options, const Token*& diff1, const Token*& diff2, int& kind1, int& kind2);
  static bool comment_compare(String text1, String text2, unsigned int options);
  static bool sql_compare_chunks(const Chunk* a, const Chunk* b, unsigned int options, const Token*& diff1,
                                 const Token*& diff2, int& kind1, int& kind2);
  static bool sql_compare_pieces(const Piece* a, const Piece* b, unsigned int options);
  static bool sql_compare_comment_pieces(const Token* a, const Token* b, unsigned int options);
  static bool sql_compare_snippet_nodes(const Node* a, const Node* b, unsigned int options);
  bool CompareWithSQL(const char* text, unsigned int options, const Token*& diff1, const Token*& diff2, int& kind1,
                      int& kind2);
  bool CompareWithSQLAndTerminator(const char* text, unsigned int options, const Token*& diff1, const Token*& diff2,
                                   int& kind1, int& kind2);
  bool CompareWithSQL(Chunk* other, unsigned int options, const Token*& diff1, const Token*& diff2, int& kind1,
                      int& kind2);
  Piece* FindFirstSQL(const char* text, unsigned int options);
  Piece* FindFirstSQL(Chunk* pattern, unsigned int options);
  Piece* FindFirstSQL(Piece* pattern, unsigned int options);
  Snippet* FindFirstSnippet(const char* text, unsigned int options);
  Snippet* MakeSnippetFor(Node* matched, Node* pattern);

  // ---- parse info
  bool GetOrCreatePIT(unsigned int version, unsigned long flags);
  Pit* CreatePIT(unsigned int version, unsigned long flags);
  unsigned int put_chunker_and_AST_messages_into_PIT(Pit* pit, unsigned long first, unsigned long last);
  PiElem* GetPITRootElement(unsigned long flags);
  // Writes the parse info of a node's subtree into the current tree.
  void PIT(const Node* node);
  // Gives every piece its own tree cut out of the current tree.
  void ReparentToPieces();
  String& GetParseInfoXml(unsigned long flags, int width);
  // The 16- or 32-bit copy of the parse-info XML handed out, made on use.
  String& ConvertedParseInfoXml();
  void StoreParseInfoXML(unsigned long flags, String& out);
  bool WriteParseInfoXmlIntoHandle(int flags, int fd);
  Pit* GetCurrentPIT() const { return SideIfMade() != nullptr ? SideIfMade()->m_current_pit : nullptr; }
  unsigned int GetPITCount() const;

  // ---- pieces and snippets
  Piece* GetFirstPiece();
  unsigned int GetPieceCount();
  bool HavingPieces() const { return SideIfMade() != nullptr && !SideIfMade()->m_pieces.IsEmpty(); }
  void AddPiece(Piece* piece);
  void build_piece_list();
  void clear_all_snippets();
  void AddSnippet(Snippet* snippet);
  Snippet* GetFirstSnippet() const { return SideIfMade() != nullptr ? SideIfMade()->m_snippets.GetFirst() : nullptr; }

  // ---- formatting hooks and offset maps
  bool IsFormattableStatement() const;
  void Format(Formatter* formatter);
  // Formatter steps: engine run, fallback wrapper, terminators, unformatted
  // output with the carried blank lines, verification and undo.
  int format_by_zkf();
  // With tabs_follow (the format step turns the output's blanks into tabs
  // after it) a tab between tokens reads as reaching the next tab stop.
  bool changed_by_wrapping(bool tabs_follow = false);
  String FormattedTerminator(const String& terminator) const;
  static bool TerminatorNeedsTrailingNewline(const String& terminator);
  String Unformatted(String text, const String& terminator);
  bool VerifyFormattedTextAndUndoWhenBad();
  bool HaveFormatterTimeout() const { return false; }
  void compute_formatter_deadline() {}
  void Wrap(Formatter* formatter);
  String& ApiFormat(Formatter* formatter, int width);
  String& ApiWrap(Formatter* formatter, int width);
  unsigned long GetSourceOffsetInput2Formatted(unsigned long offset);
  unsigned long GetSourceOffsetFormatted2Input(unsigned long offset);
  // Character positions of a token being placed at `byteoffset` (its line
  // and byte column already set).
  void ComputeCharColSizeOffset(const Token* token, unsigned long byteoffset, unsigned long* charcol,
                                unsigned long* charsize, unsigned long* charoffset);
  void TransformASTForFormatter();
  void transform_expr_tree_for(Node* node, unsigned int group);
  // Replaces runs of blanks between the chunk's tokens in its output by tabs
  // at tab stops of width w; trailing blanks before a line break are
  // dropped. The tokens' texts and the terminator after them stay as they
  // are; with keep_leading_blanks, so do the blanks before the first token.
  String BlanksToTabs(const String& text, unsigned long w, bool keep_leading_blanks = false) const;
  void ZkfInit();

  // ---- XML, dumps
  String& MakeXML(unsigned int flags, int width);
  void Serialize_Structure_Save(ZK7NSRK::CChannel& out, unsigned int indent, bool flag,
                                unsigned long options) const;
  String sss_check_node(const Node* node, const Token*& token) const;
  void DumpTokenList(ZK7NSRK::CChannel& out) const;
  static String ShowLocation(const char* text, unsigned long offset, unsigned int before,
                             unsigned int after, const char* label);

  // The heap's first block size hint (0: the heap's smallest).
  unsigned int HeapBlockSize() const {
    const ChunkSide* side = SideIfMade();
    return side != nullptr ? side->m_heap_block_size : 0;
  }

  // ---- result texts, made on first use
  ChunkTexts& Texts();

  // ---- the rarely used state, made on first use; null until then
  ChunkSide& Side() const {
    ChunkSide* side = SideIfMade();
    return side != nullptr ? *side : make_side();
  }
  ChunkSide* SideIfMade() const {
    return (m_side & kSideTagMask) != 0 ? nullptr : reinterpret_cast<ChunkSide*>(m_side);
  }
  // The text result, wherever it hangs; null until the text is read.
  ChunkTextResult* TextResultIfMade() const;

  // ---- fields (public: the separator parser, lexer and API read and write them)
  // Pointers and larger fields first, then the 32-bit and the one-byte
  // fields, so that the record has no holes. A million chunks of a script
  // of tiny statements are kept at once: the terminator is a tiny field
  // (a few bytes for most chunks), the name and the message lists are made
  // by their first text or message.
  ChunkList* m_chunklist;
  ZK7NSRK::DLLHeader<Token, 0> m_tokens;
  // Chunk type and subtype: numbers below CHUNKTYPE_SLOTS, 16 bits; in the
  // last word of the token list's head.
  unsigned short m_type;
  unsigned short m_subtype;
  // The tree's root: a node of the chunk's heap, linked by its address in
  // the heaps' window (see RkLink).
  ZK7NSRK::RkLink<Node> m_root;
  // The name, appended by the splitter's actions at a cut: most statements
  // have none, so its field is a block of the window of its own, made by
  // its first text (Name, AppendName); null until then.
  ZK7NSRK::RkLink<ZK7NSRK::ShortString> m_name;
  ZK7NSRK::RkHeap* m_heap;
  TextRef m_text;
  // The terminator as the splitter cut it (";", "/", "GO": a few bytes for
  // nearly every chunk, so an 8-byte field).
  ZK7NSRK::TinyString m_terminator;
  ChunkSettingTexts* m_settings;  // never null
  // The heads of the three message lists, made by the first message.
  mutable ChunkMessageHeads* m_message_heads;
  // What few chunks use (0 until first used): the side record, or, while
  // nothing but the chunk's text was read, that text result alone, or,
  // while the chunk needs nothing but its deferred checks, their list
  // alone, marked by the low bits (blocks are aligned, so the bits are free).
  mutable std::uintptr_t m_side;
  static constexpr std::uintptr_t kSideIsTextResult = 1;
  static constexpr std::uintptr_t kSideIsCheckEvents = 2;
  static constexpr std::uintptr_t kSideTagMask = 3;

  // The chunk's start in the list's text: 32-bit, as the tokens' and the
  // line-start table's positions are; set through Position32, which keeps a
  // larger value at the largest one instead of letting it wrap to a small
  // one.
  unsigned int m_start_byte_col;
  unsigned int m_start_byte_offset;
  unsigned int m_start_col;
  static constexpr unsigned int kPositionMax = ~0u;
  static unsigned int Position32(unsigned long long value) {
    return value < kPositionMax ? static_cast<unsigned int>(value) : kPositionMax;
  }
  // Where the byte offsets of the chunk's tokens count from, as an offset in
  // the list's text: fixed by the first token placed, so that a token whose
  // text lies in that text need not keep its byte offset (see Token).
  unsigned int m_token_text_base;
  static constexpr unsigned int kTokenTextBaseUnset = ~0u;
  static constexpr unsigned int kTokenTextBaseNone = ~0u - 1;  // the first token's text lies elsewhere
  unsigned int m_start_line;
  // The terminator's line and byte column (0 and 0 when none; see
  // GetTerminatorLine): its byte offset is not kept but derived.
  unsigned int m_terminator_line;
  unsigned int m_terminator_byte_col;
  // The flags are bits, so that the record takes 160 bytes (a million
  // chunks of tiny statements are kept at once; the extension bits and the
  // SQL*Plus settings are in the shared settings record, the chunk's own
  // target version and heap size hint in the side record, the name in a
  // field of its own).
  bool m_use_alternate_deep_parser : 1;
  bool m_autocompleted_tree : 1;
  // The chunk's standing deep parse completed its tree by autocompletion
  // (the parser's flag as that parse left it; cleared when a parse starts).
  bool m_parse_autocompleted : 1;
  bool m_double_quoted_identifier : 1;
  bool m_decimal_point_is_comma : 1;
  bool m_host_identifiers : 1;
  bool m_sqlplus_blanklines : 1;
  bool m_embedded_start_as_comment : 1;
  bool m_parse_result : 1;
  bool m_alternate_mode : 1;
  bool m_formatted_before : 1;
  bool m_zkf_bulkcopy : 1;
  bool m_in_list_block : 1;  // lives in a block of its list (ChunkList::CreateChunk)
  bool m_heap_from_list : 1;  // a heap was made on the list's arena (MakeHeapFromList)
  bool m_terminator_at_end : 1;  // see SetTerminatorLocation
  // The syntax messages hold the encoding-error message (process_UTF_error);
  // cleared whenever they are emptied, so that a new parse reports it again.
  bool m_utf_error_reported : 1;
  ChunkState m_state;

 private:
  // The constructor's rare ways, out of line so that a list's usual next
  // chunk runs through a short piece of code: the settings record when the
  // chunk before changed the texts for the next one, the list's settings
  // for its first chunk, a heap size hint.
  __attribute__((cold, noinline)) static ChunkSettingTexts* settings_after(const ChunkSettingTexts& prev);
  __attribute__((cold, noinline)) void settings_from_list(const ChunkList* list);
  __attribute__((cold, noinline)) void keep_heap_block_size(unsigned long heap_block_size);
  void cleanup_side();
  static const ZK7NSRK::ShortString& EmptyName();
  // AppendName's first text: makes the field (a slot of the list's for a
  // chunk of its blocks) unless the text is empty.
  void make_name(const char* text, unsigned long length);
  // Side's first call: makes the record.
  ChunkSide& make_side() const;
  // Defined with the parse info (parseinfo/chunk_parseinfo.cpp).
  void delete_pits();
  void release_parse_info_objects();
  // Defined with the deferred checks (analysis/ast_checks.cpp).
  void delete_ast_check_events();
  unsigned long estimated_xml_size(unsigned long flags, unsigned int version) const;
  void set_utf_text(String& target, const char* text, unsigned long length, int width, bool report);
  bool only_semicolons_blanks_tabs() const;
  // AddSyntaxMessage deletes the message instead of recording it.
  bool drops_syntax_message(const Message& message) const;
  void add_chunk_message(const String& text, int severity);
};


}  // namespace ZK7NS

#endif
