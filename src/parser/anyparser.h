// AnyParser: the common dialect parser that binds the GLR engine to the
// document model. It cuts one statement into a chunk (SeparatorParse),
// parses a chunk into tokens, a tree and messages (DeepParse), wraps each
// dialect's hand-written lexer so that its tokens become chunk tokens,
// turns the engine's message sequence into chunk messages, and completes
// unfinished statements by injecting expected tokens (autocompletion).
#ifndef ZK7_PARSER_ANYPARSER_H
#define ZK7_PARSER_ANYPARSER_H

#include <cstdint>
#include <vector>

#include "base/diag.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_scan.h"
#include "parser/autocomplete.h"
#include "parser/scan_kit.h"
#include "parser/expected_tokens.h"
#include "parser/parserGLR.h"
#include "parser/reserved_words.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

// Expected tokens of the full dialect parsers: display names for messages,
// and the ranking the autocompletion uses.
class AnyParserTokenList : public GLRExpectedTokenList {
 public:
  AnyParserTokenList(Chunk* chunk, ZK7NSRK::SLList<AutoCompletionStep>* history)
      : m_chunk(chunk), m_history(history), m_stack_size(0), m_stack_hash(0), m_state(0) {}
  ~AnyParserTokenList() override {}
  GLRString NiceToken(GLRString name) const override { return AnyParserDisplayName(name); }

  int GetBestAutoCompletionTokenIndex() const;
  int get_autocompletion_token_rank(int index) const;
  bool looks_like_declaration() const;
  bool looks_like_within_expr() const;
  bool looks_like_before_AND_in_BETWEEN_expr() const;
  bool looks_like_before_ON_clause_of_a_join() const;
  bool is_query_opening_with_left_paren() const;
  bool looks_like_tsql_statement() const;
  bool is_the_only_one_with_the_most_reductions(unsigned int index) const;
  // One line "rank-name-kind" per listed token, sorted; the caller owns it.
  ZK7NSRK::DLList<GLRString>* GetDebugTokenList() const;

  Chunk* m_chunk;
  ZK7NSRK::SLList<AutoCompletionStep>* m_history;
  std::uint64_t m_stack_size;
  unsigned int m_stack_hash;
  int m_state;

 private:
  // Runs f with a ranking over this list's tokens and the chunk's last tokens.
  template <class F>
  auto with_ranking(F f) const -> decltype(f(*static_cast<const AutoCompletionRanking*>(nullptr)));
  bool tried(int index) const;
  // The tokens as the ranking reads them, kept between rankings (a list is
  // ranked at every autocompletion step).
  mutable std::vector<RankToken> m_rank_tokens;
  // The token indexes already tried at the current position.
  mutable std::vector<int> m_tried_scratch;
  // RankNameShape of the name each token number last had, by token number
  // (below a bound: grammars number their tokens from 0 up).
  struct ShapeMemo {
    const char* name;
    int shape;
  };
  static const unsigned int kRankShapeMemoLimit = 8192;
  mutable std::vector<ShapeMemo> m_shape_memo;
};

class AnyParser : public GLRParser<AnyParserValue> {
 public:
  AnyParser(const char** yystaterules, const int* yylhs, const int* yylen, const int* yydefred,
            const int* yydgoto, const int* yysindex, const int* yyrindex, const int* yycindex,
            const int* yygindex, const int* yytable, const int* yycheck, const int* yyctable,
            const char** yyname, const char** yyrule, unsigned int maxtoken, unsigned int tablesize,
            char* reduced_rule_array, const char* name, AnyParserValue* default_value);
  ~AnyParser() override;

  // Engine slots.
  int yylex() override;
  const volatile unsigned char* CancelFlag() override;
  bool InFreeTextMode() const override { return m_free_text_mode != 0; }
  GLRExpectedTokenList* CreateTokenList() override { return new GLRExpectedTokenList(); }
  bool OnAbort() override;
  void OnHardAbort() override;
  void OnOutOfMemory() override {}
  bool OnKillLastThread(int state, YYparsestate<AnyParserValue>* stack) override;
  void OnParseInit() override;
  void OnEndOfInput() override;
  bool OnAccept() override;
  void LexerError(const GLRString& text) override;
  void SignalMessageBegin() override;
  void SignalMessageUTF8(bool utf8) override {}
  void SignalMessageTypeAndSeverity(int type, int severity) override;
  void SignalMessageByteSize(std::uint64_t size) override {}
  void SignalMessageSource(const char* source) override;
  void SignalMessageText(const char* text) override;
  void SignalMessageText(int message_id) override;
  void SignalMessageToken(const AnyParserValue& value) override;
  void SignalMessageTokenList(GLRExpectedTokenList* list) override;
  void SignalMessageEnd() override;

  // Slots of the common parser.
  virtual void Init();
  virtual int yylex1() = 0;
  virtual bool IsCharInIdentifier(const char* position, char c);
  virtual const char* GetFreeTextModeDescription(int mode) const { return ""; }
  virtual int GetCannedTokenID(unsigned int code) { return 0; }
  // The Oracle SQL and PL/SQL parser's conditional-compilation operations;
  // every other parser answers that it is not that parser.
  virtual bool IsOracleSqlParser() const { return false; }
  virtual void SetCcCommentMode(bool on) {}
  virtual bool CC_KeywordsFound() const { return false; }

  // Cutting and parsing.
  // Virtual so that test doubles can stand in for a language's parsers.
  virtual bool SeparatorParse(Chunk* chunk);
  virtual bool DeepParse(bool autocompletion, Chunk* chunk, int canned_token);
  bool CollectDanglingTokensToRootNode();
  // The terminator in effect for the current chunk ("" without one). Inline:
  // the splitters read it per token.
  const char* GetTerminator() const {
    return m_current_chunk != nullptr ? m_current_chunk->Settings().terminator_in_effect.data() : "";
  }
  AnyParser* GetSeparatorParser() const;
  void AddMessageToCurrentChunk(Message* message);

  void SetOwningChunkList(ChunkList* list) { m_owning_chunklist = list; }
  ChunkList* GetOwningChunkList() const { return m_owning_chunklist; }
  Chunk* GetCurrentChunk() const { return m_current_chunk; }
  void SetCurrentChunk(Chunk* chunk) { m_current_chunk = chunk; }
  bool IsAutocompleted() const { return m_ac_autocompleted; }
  // Whether a deep parse of this chunk is running now: the autocompletion
  // flag speaks of that parse only (it is left from the parser's last parse
  // otherwise, which may have been another chunk's).
  bool IsDeepParsing(const Chunk* chunk) const { return m_deep_parse_active && m_current_chunk == chunk; }
  bool IsAutocompletionInProgress() const { return m_ac_in_progress; }
  bool IsAutocompletionEnabled() const { return m_ac_enabled; }
  void SetAutocompletionEnabled(bool on) { m_ac_enabled = on; }
  int GetAutocompletionRetryCount() const { return m_ac_retries; }

  // Lexer services.
  // A lexer message (source "lexer") of the given severity about the token
  // being read at the current character, n bytes long (fewer where the input
  // ends): its text and position are those of these bytes, never what the
  // current value still holds of an earlier token (length, node).
  void LexerMessageAhead(const GLRString& text, int severity, std::uint64_t n);
  Token* CreateToken(AnyParserValue& value, std::uint32_t kind);
  Token* CreateCommentToken(AnyParserValue& value, std::uint32_t kind);
  void AppendTokenToCurrentChunk(const AnyParserValue& value);
  // Ends the token at the current character: its length without a CR
  // before a current LF and without trailing white space, and its kind.
  // Inline: every token of every lexer ends through here.
  void SetToken(std::uint32_t kind) {
    m_value.len = static_cast<std::uint32_t>(TokenLengthBeforeCurrent(View(), m_value.text, true));
    SetTokenKind(kind);
  }
  // SetToken for a token the lexer knows to be the n bytes before the
  // current character, none of them white space or a CR (a word, an
  // operator): that length is what SetToken would count, taken without the
  // count; any other reader position goes through SetToken.
  void SetTokenOfLength(std::uint32_t kind, std::uint64_t n) {
    // As addresses, a text at or after a non-null input is not null: one
    // test less than comparing the pointers.
    const std::uintptr_t text = reinterpret_cast<std::uintptr_t>(m_value.text);
    const std::uintptr_t input = reinterpret_cast<std::uintptr_t>(m_input);
    // The token ends before the current character (at index m_pos - 1); with
    // nothing read (m_pos 0) the test fails and SetToken gives the same.
    if (input != 0 && text >= input && text + n + 1 == input + m_pos) {
      m_value.len = static_cast<std::uint32_t>(n);
      SetTokenKind(kind);
      return;
    }
    SetToken(kind);
  }
  // A token that ends with the current character: that one read, the token
  // of the given kind set; returns token.
  int CharToken(int token, std::uint32_t kind) {
    Getc();
    SetToken(kind);
    return token;
  }
  // A quoted text at the current character read to its closing quote
  // (SkipQuotedText), its token of the given kind set; returns token.
  int QuotedToken(int quote, int token, std::uint32_t kind) {
    SkipQuotedText(quote);
    SetToken(kind);
    return token;
  }
  void SetWhitespaceToken(int kind);
  bool skip_SL_comments();
  bool skip_ML_comments();
  void SkipSerialComments();
  int get_specific_comment_type(int leading, int trailing);
  int get_block_comment_type() { return get_specific_comment_type(10015, 10024); }
  int get_dash_comment_type() { return get_specific_comment_type(10016, 10025); }
  int get_hash_comment_type() { return get_specific_comment_type(10017, 10026); }
  int get_CC_comment_type() { return get_specific_comment_type(10018, 10027); }
  int get_continuation_comment_type() { return get_specific_comment_type(10019, 10028); }
  int get_mysql_extension_comment_type() { return get_specific_comment_type(10020, 10029); }
  int ReadBindIdentifier();
  void SetFreeTextMode(int mode);
  void MarkBeginningOfFreeText();
  void CacheNewTerminatorAfterCleaning(const char* text, bool first_word_only);
  void SetNewTerminator();
  void SetCurrentTokenType(int type) { m_token_types.Record(type); }
  int GetPreviousTokenType(unsigned int n) const { return m_token_types.Previous(n); }
  void PushLang(int mask, const char* label) { m_lang.Push(mask); }
  void PopLang(const char* label) { m_lang.Pop(); }
  bool HaveLang(int mask) const { return m_lang.Have(mask); }
  bool KeywordSetsAreCurrent(int mask) const { return m_lang.Have(mask); }
  bool ParsingPlSql() const { return m_lang.ParsingPlSql(); }
  void ResetLangStack() { m_lang.Reset(); }
  int GetLangStackTop() const { return m_lang.Top(); }

  // Free text and the terminator the splitter's lexer records.
  std::uint64_t m_free_text_len;
  const char* m_free_text;
  struct PendingTerminator {
    std::uint32_t line;
    std::uint64_t byte_col, byte_offset, byte_size;
  } m_pending_terminator;
  // The splitters' common steps around their tokens and grammar actions.
  // The current token's start as the pending terminator's location, with no
  // size yet.
  void StoreTerminatorLocation() {
    m_pending_terminator.line = m_value.line;
    m_pending_terminator.byte_col = m_value.bytecol;
    m_pending_terminator.byte_offset = m_value.byteoffset;
    m_pending_terminator.byte_size = 0;
  }
  // Token t as a splitter hands it to the engine: 0 (the end of the cut) as
  // an empty token at the current character (unless the splitter's lexer
  // began that token itself: empty_end false); no node, no token object.
  // The token-type ring is left alone: only deep lexers read it
  // (GetPreviousTokenType), and a splitter is never one.
  int DeliverSplitterToken(int t, bool empty_end = true) {
    if (empty_end && t == 0) {
      BeginToken();
      m_value.len = 0;
    }
    m_value.tokennum = t;
    m_value.node = nullptr;
    m_value.token = nullptr;
    m_value.chunk = m_current_chunk;
    return t;
  }
  // The same for a splitter that tells its cut's first token, and the reset
  // of its cut (AnyParser::Init, then no token handed over yet).
  int DeliverHeadToken(int t, bool empty_end = true) {
    DeliverSplitterToken(t, empty_end);
    m_first_token = false;
    return t;
  }
  void InitCut() {
    AnyParser::Init();
    m_first_token = true;
  }
  // Reads on to the last byte of the terminator that ends before index after
  // (0: none), which becomes current.
  void ReadToTerminatorEnd(std::uint64_t after) {
    while (after != 0 && !m_at_end && m_char != 0 && current_index() + 1 < after) Getc();
  }
  // The terminator is ";" alone.
  bool TerminatorIsSemicolon() const {
    const char* t = GetTerminator();
    return t != nullptr && t[0] == ';' && t[1] == 0;
  }
  // A comment at a statement head, on its "--" or "/*": read over (a dash
  // comment to the first of line_ends, the line end then current; a block
  // comment up to the character after its closing '/'). As a cut's first
  // token (chunk) it is a chunk of its own: true, with the token of the given
  // kind set and a block comment's closing '/' current again.
  bool HeadComment(bool dash, bool chunk, std::uint32_t kind,
                   const scan_kit::ByteSet& line_ends = scan_kit::kLineEnds);
  // A '-' at a statement head: a dash comment (HeadComment; comment_token
  // when it is a chunk of its own, else 0 with the comment read over) or a
  // minus sign ('-').
  int HeadDash(int comment_token);
  // A terminator ends the statement at index after (0: none there), unless
  // it is a ";" inside a body that keeps its semicolons. Inline: the head
  // lexers test it before every token.
  // The body flag is read only when a terminator stands there.
  bool TerminatorEnds(std::uint64_t after, const bool& in_body) const {
    return after != 0 && !(in_body && TerminatorIsSemicolon());
  }
  // A statement's head begins (the diagnostic beep). Inline: every cut's
  // grammar calls it.
  void StartStatement() { Diag::Instance()->BeepBegin(Diag::BEEP_C); }
  // The engine follows a conflict's threads on its own (not in the explore
  // mode switched on from outside): a grammar action may drop a reading.
  bool ExploringConflict() const { return IsExploring() && !IsInExploreMode(); }
  // The chunk's subtype (nothing without a chunk).
  void SetSubtype(int subtype) {
    if (m_current_chunk != nullptr) m_current_chunk->m_subtype = static_cast<unsigned int>(subtype);
  }

  // The splitters' reading steps at the current character, on the kit's
  // readers: a quoted text with doubled quotes and no escapes, the rest of a
  // line comment (to either line end, or to the first of ends), white space
  // (up to the first of stops), a block comment that does not nest (its
  // closing '/' current), a run of digits.
  void SkipQuotedText(int quote) {
    Reader r(*this);
    scan_kit::SkipQuoted<false>(r, quote);
  }
  void SkipLineRest(const scan_kit::ByteSet& ends = scan_kit::kLineEnds) {
    Reader r(*this);
    scan_kit::SkipToLineEnd(r, ends);
  }
  void SkipBlanks(const scan_kit::ByteSet& stops = scan_kit::kSpaceStops) {
    Reader r(*this);
    scan_kit::SkipSpaces(r, stops);
  }
  void SkipFlatComment() {
    Reader r(*this);
    scan_kit::SkipBlockComment(r, false);
  }
  void SkipDigits() {
    while (!at_end() && m_char >= '0' && m_char <= '9') Getc();
  }
  // The byte at index i (0 outside the input), the current character's
  // index, and whether the input (or a NUL byte) is reached.
  unsigned char at(std::uint64_t i) const { return View().At(i); }
  std::uint64_t cur() const { return View().CurIndex(); }
  bool at_end() const { return m_at_end || m_char == 0; }

  // A hexadecimal text x'...' (with upper_x X'...' too) at the current
  // character (SkipHexText): read, its token of the given kind set; true.
  bool ReadHexText(bool upper_x, std::uint32_t kind) {
    Reader r(*this);
    if (!scan_kit::SkipHexText(r, upper_x)) return false;
    SetToken(kind);
    return true;
  }
  // A statement's head word at the current character (HeadWordEnd): its
  // bytes found in the buffer and read at once, its token set as an
  // identifier of the word's length (word bytes are never blanks or line
  // ends). Returns the keyword that its first kMaxHeadKey bytes spell in
  // words, looked up where they stand, or nullptr.
  template <class TermAt>
  const ResWord* ReadHeadWord(const ResWordTable::Iter& words, const scan_kit::ByteSet& word_stops,
                              std::uint64_t max_word, const bool* term_starts, TermAt term_at) {
    const ScanView v = View();
    const std::uint64_t start = v.CurIndex();
    std::uint64_t n = 0;
    std::uint64_t end = scan_kit::HeadWordEnd(v, start, word_stops, max_word, term_starts, term_at, &n);
    const char* key = v.input + start;
    GetcToAfterPlainRun(end);
    SetTokenOfLength(kIdentifierKind, end - start);
    return LookupResWordInline(words, key, n < kMaxHeadKey ? n : kMaxHeadKey);
  }
  static const std::uint64_t kMaxHeadKey = 255;
  // The token of a head word read: its keyword's, with the keyword's kind,
  // or identifier when it is none.
  int KeywordOr(const ResWord* w, int identifier) {
    if (w == nullptr) return identifier;
    SetTokenKind(static_cast<std::uint32_t>(w->kind));
    return w->token;
  }
  static const std::uint32_t kIdentifierKind;  // RPT_Identifier_

  // A number of the DB2 family or Netezza, whose parts white space may
  // separate: read from its first digit, its token set by what was read.
  // Index 0 to 3: an integer, a decimal, a version (digits, separator,
  // digits, '.', digits) or a float (an exponent after any of them);
  // kNumberKinds holds their token kinds.
  struct SpacedNumberRules {
    bool comma;  // the decimal separator is ',' (else '.', and ".." is a range)
    // DB2 for z/OS and Netezza: a decimal comma stands only before a digit;
    // z/OS: only directly after the digits too.
    bool comma_before_digit;
    bool comma_after_digit;
    // DB2: a version may follow a decimal comma's part too; Netezza: only
    // the decimal point's.
    bool version_after_comma;
    // DB2 LUW: a version may take an exponent; z/OS and Netezza end it there.
    bool exponent_after_version;
    const scan_kit::ByteSet* blanks;  // the stops of the white space between parts
    // Netezza: an exponent after white space ends before a byte of this set
    // or is none ("1 e5x" keeps its word); nullptr for no such rule.
    const scan_kit::ByteSet* exponent_word;
  };
  static const std::uint32_t kNumberKinds[4];
  int ReadSpacedNumber(const SpacedNumberRules& rules);
  // After the digits of a number: white space, 'e' or 'E', white space, a
  // sign, white space and digits are read (true); otherwise nothing is.
  // With word, an exponent after white space must not run into a byte of it.
  bool ReadSpacedExponent(const scan_kit::ByteSet& blanks, const scan_kit::ByteSet* word = nullptr);
  // After a '.' read where a digit may follow (no decimal comma): white
  // space, digits and an exponent make a decimal (1) or a float (3);
  // otherwise nothing is read (-1).
  int ReadSpacedFraction(const scan_kit::ByteSet& blanks);
  // After a ',' read with the decimal comma on and a digit current: the
  // digits and an exponent without blanks make a decimal (1) or a float (3).
  int ReadCommaFraction();
  // The chunk's type, and text added to its name (nothing without a chunk).
  // Inline: the splitter grammars' actions call them at every cut.
  void SetType(int type) {
    if (m_current_chunk != nullptr) m_current_chunk->m_type = static_cast<unsigned int>(type);
  }
  void AppendName(const char* text) {
    if (m_current_chunk != nullptr) m_current_chunk->AppendName(text);
  }
  void AppendName(const AnyParserValue& value) {
    if (m_current_chunk != nullptr && value.text != nullptr) m_current_chunk->AppendName(value.text, value.len);
  }

  // The character count of the last chunk start's line up to that start,
  // so that many chunks on one long line each count only the bytes since
  // the previous start. Forgotten when the splitter gets a new text.
  void ForgetStartColumn() { m_start_column = StartColumnCache(); }
  struct StartColumnCache {
    const char* line = nullptr;
    std::uint64_t bytes = 0, chars = 0;
    bool stopped = false;  // the count ended at a NUL byte
  } m_start_column;
  // Init's emptying of the autocompletion list and history.
  __attribute__((noinline)) void clear_autocompletion_records();
  // The start column in characters of a chunk that does not start its line.
  __attribute__((noinline)) void count_start_column(Chunk* chunk, const Location& start);
  // Scratch of the dialect splitters; the common parser reads only the
  // switch and the countdown.
  unsigned char m_splitter_byte;
  unsigned char m_splitter_switch;
  int m_splitter_countdown;
  // The splitters' own: no token of the cut is handed over yet (a head
  // comment there is a chunk of its own); their Init sets it, their yylex
  // clears it.
  bool m_first_token;

  // The token-kind table of injected tokens, searched by grammar name.
  struct TokenKindRow {
    const char* name;
    int kind;
  };
  static const TokenKindRow tokenval2RP[];
  // Kind of an injected token's grammar name (quotes and trailing '_' off);
  // -1 when neither the table nor the kind names know it.
  static int InjectedTokenKind(const char* grammar_name, GLRString* cleaned);

  // The reader seen by the scanning helpers.
  class Reader {
   public:
    explicit Reader(AnyParser& p) : m_p(p) {}
    int Cur() const { return m_p.m_char; }
    void Getc() { m_p.Getc(); }
    void GetcU() { m_p.GetcU(); }
    void Ungetc() { m_p.Ungetc(); }
    void GetcTo(std::uint64_t index) { m_p.GetcTo(index); }
    void GetcUntil(const bool* stop) { m_p.GetcUntil(stop); }
    bool AtEnd() const { return m_p.m_at_end; }
    ScanView View() const { return m_p.View(); }

   private:
    AnyParser& m_p;
  };
  ScanView View() const { return ScanView{m_input, m_input_size, m_pos}; }
  void SetAtEnd(bool on) { m_at_end = on; }

 protected:
  // yylex for a token the completion injects.
  int yylex_injected();
  // Ends the autocompletion: the cut input end and token come back, the
  // expected-token messages are on again.
  void finish_autocompletion();
  // Reads the rest of the input into tokens (not in splitters).
  void drain();
  void generate_test_message(const GLRString& text);

  ChunkList* m_owning_chunklist;
  Chunk* m_current_chunk;
  int m_free_text_mode;
  GLRString m_new_terminator;
  LangStack m_lang;
  // The value empty rules receive when the grammar gives none: one per
  // parser, since DeepParse stores the chunk in it and parsers of different
  // chunk lists may run on different threads.
  AnyParserValue m_own_default_value;
  // Message under construction.
  Message* m_msg;
  std::uint32_t m_msg_line, m_msg_end_line;
  std::uint64_t m_msg_col, m_msg_offset, m_msg_end_col, m_msg_end_offset;
  GLRString m_msg_text;
  GLRString m_msg_text2;
  GLRExpectedTokenList* m_msg_list;
  std::int64_t m_trailing_comment_col;
  // Autocompletion.
  bool m_ac_enabled;
  AnyParserTokenList* m_ac_list;
  int m_ac_retries;
  int m_ac_inject;
  std::uint64_t m_ac_saved_size;
  AnyParserValue m_ac_saved_value;
  bool m_ac_explore;
  bool m_ac_in_progress;
  bool m_ac_autocompleted;
  bool m_deep_parse_active;
  ZK7NSRK::SLList<AutoCompletionStep>* m_ac_history;
  TokenTypeRing m_token_types;

 private:
  // ReadSpacedExponent, inline into the number readers of anyparser.cpp.
  bool read_spaced_exponent(const scan_kit::ByteSet& blanks, const scan_kit::ByteSet* word);
  AnyParser(const AnyParser&) = delete;
  AnyParser& operator=(const AnyParser&) = delete;
};

}  // namespace ZK7NS

#endif
