// The common dialect parser: cutting, deep parsing, engine hooks, the token
// wrapper and lexer services, the message protocol and autocompletion.
#include "parser/anyparser.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <map>
#include <mutex>
#include <new>
#include <vector>

#include "base/diag.h"
#include "base/language_names.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/model_services.h"
#include "parser/parser_messages.h"
#include "parser/scan_kit.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

namespace {

bool IsCommentKind(unsigned int kind) { return kind >= 10011 && kind <= 10031; }

const int kAutoCompletionRetryLimit = 51;

}  // namespace


// ---------------------------------------------------------------------------
// Expected tokens of the full parsers

template <class F>
auto AnyParserTokenList::with_ranking(F f) const -> decltype(f(*static_cast<const AutoCompletionRanking*>(nullptr))) {
  unsigned int n = GetCount();
  m_rank_tokens.resize(n);
  RankToken* toks = m_rank_tokens.data();
  for (unsigned int i = 0; i < n; ++i) {
    GLRExpectedToken* t = GetToken(i);
    const char* name = t->m_name.data();
    toks[i].name = name;
    toks[i].reductions = t->m_reductions;
    // The shape of each token's name is kept by token number (with the name
    // it was found for): the list is ranked at every autocompletion step,
    // mostly over the same tokens.
    int shape = -1;
    if (t->m_token >= 0 && t->m_token < static_cast<int>(kRankShapeMemoLimit)) {
      unsigned int k = static_cast<unsigned int>(t->m_token);
      if (k >= m_shape_memo.size()) m_shape_memo.resize(k + 1, ShapeMemo{nullptr, 0});
      ShapeMemo& memo = m_shape_memo[k];
      if (memo.name != name) {
        memo.name = name;
        memo.shape = RankNameShape(name);
      }
      shape = memo.shape;
    }
    toks[i].shape = shape;
  }
  RankContext ctx{0, 0};
  if (m_chunk != nullptr) {
    // The last non-comment token and the non-comment token before it, found
    // from the end of the list (a walk from its start per token made each
    // ranking cost the whole chunk).
    Token* last = ap_chunk_LastToken(m_chunk);
    while (last != nullptr && IsCommentKind(last->m_id)) last = last->GetPrevToken();
    if (last != nullptr) {
      ctx.last_kind = static_cast<int>(last->m_id);
      for (Token* t = last->GetPrevToken(); t != nullptr; t = t->GetPrevToken()) {
        if (!IsCommentKind(t->m_id)) {
          ctx.before_last_kind = static_cast<int>(t->m_id);
          break;
        }
      }
    }
  }
  AutoCompletionRanking ranking(toks, static_cast<int>(n), ctx);
  return f(ranking);
}

bool AnyParserTokenList::tried(int index) const {
  if (m_history == nullptr) return false;
  for (AutoCompletionStep* s = m_history->GetFirst(); s != nullptr; s = m_history->GetNext())
    if (s->stack_size == m_stack_size && s->stack_hash == m_stack_hash && s->state == m_state &&
        s->token_index == index)
      return true;
  return false;
}

int AnyParserTokenList::get_autocompletion_token_rank(int index) const {
  bool t = tried(index);
  return with_ranking([&](const AutoCompletionRanking& r) { return r.Rank(index, t); });
}

int AnyParserTokenList::GetBestAutoCompletionTokenIndex() const {
  // One ranking for all tokens, and the history read once: the indexes
  // already tried at this parse position.
  // The tried indexes are few (one per retry at this position): they are
  // kept in a list of the token list, searched for each token.
  unsigned int n = GetCount();
  // Every rank of a listed token is below 1000 (its reductions are never
  // that negative): a single token is the best whatever the ranking says.
  if (n == 0) return -1;
  if (n == 1 && GetToken(0)->m_reductions > -800) return 0;
  m_tried_scratch.clear();
  if (m_history != nullptr) {
    for (AutoCompletionStep* s = m_history->GetFirst(); s != nullptr; s = m_history->GetNext())
      if (s->stack_size == m_stack_size && s->stack_hash == m_stack_hash && s->state == m_state &&
          s->token_index >= 0 && static_cast<unsigned int>(s->token_index) < n)
        m_tried_scratch.push_back(s->token_index);
  }
  const bool any = !m_tried_scratch.empty();
  auto tried_at = [this](int i) {
    for (int t : m_tried_scratch)
      if (t == i) return true;
    return false;
  };
  return with_ranking([&](const AutoCompletionRanking& r) {
    int best = -1, best_rank = 1000;
    for (int i = 0; i < static_cast<int>(n); ++i) {
      int rank = r.Rank(i, any && tried_at(i));
      if (rank < best_rank) {
        best = i;
        best_rank = rank;
      }
    }
    return best;
  });
}

bool AnyParserTokenList::looks_like_declaration() const {
  return with_ranking([](const AutoCompletionRanking& r) { return r.looks_like_declaration(); });
}
bool AnyParserTokenList::looks_like_within_expr() const {
  return with_ranking([](const AutoCompletionRanking& r) { return r.looks_like_within_expr(); });
}
bool AnyParserTokenList::looks_like_before_AND_in_BETWEEN_expr() const {
  return with_ranking([](const AutoCompletionRanking& r) { return r.looks_like_before_AND_in_BETWEEN_expr(); });
}
bool AnyParserTokenList::looks_like_before_ON_clause_of_a_join() const {
  return with_ranking([](const AutoCompletionRanking& r) { return r.looks_like_before_ON_clause_of_a_join(); });
}
bool AnyParserTokenList::is_query_opening_with_left_paren() const {
  return with_ranking([](const AutoCompletionRanking& r) { return r.is_query_opening_with_left_paren(); });
}
bool AnyParserTokenList::looks_like_tsql_statement() const {
  return with_ranking([](const AutoCompletionRanking& r) { return r.looks_like_tsql_statement(); });
}
bool AnyParserTokenList::is_the_only_one_with_the_most_reductions(unsigned int index) const {
  return with_ranking([index](const AutoCompletionRanking& r) { return r.is_the_only_one_with_the_most_reductions(index); });
}

ZK7NSRK::DLList<GLRString>* AnyParserTokenList::GetDebugTokenList() const {
  ZK7NSRK::DLList<GLRString>* out = new ZK7NSRK::DLList<GLRString>();
  out->SetDestroyObjects(true);
  for (unsigned int i = 0; i < GetCount(); ++i) {
    GLRExpectedToken* t = GetToken(i);
    GLRString nice = NiceToken(GLRString(t->m_name.data()));
    if (nice.IsEmpty()) continue;
    int kind = t->m_kind >= 0 && t->m_kind <= 4 ? t->m_kind : 0;
    char rank[16];
    std::snprintf(rank, sizeof rank, "%3.3d-", get_autocompletion_token_rank(static_cast<int>(i)) % 1000);
    GLRString* line = new GLRString(rank);
    *line += nice.data();
    *line += "-";
    *line += SRtype_strings[kind];
    out->AddTail(line);
  }
  out->SortUnique(compare_token);
  return out;
}

// ---------------------------------------------------------------------------
// Construction

AnyParser::AnyParser(const char** yystaterules, const int* yylhs, const int* yylen, const int* yydefred,
                     const int* yydgoto, const int* yysindex, const int* yyrindex, const int* yycindex,
                     const int* yygindex, const int* yytable, const int* yycheck, const int* yyctable,
                     const char** yyname, const char** yyrule, unsigned int maxtoken, unsigned int tablesize,
                     char* reduced_rule_array, const char* name, AnyParserValue* default_value)
    : GLRParser<AnyParserValue>(yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex,
                                yygindex, yytable, yycheck, yyctable, yyname, yyrule, maxtoken, tablesize,
                                reduced_rule_array, name,
                                default_value != nullptr ? default_value : &m_own_default_value),
      m_free_text_len(0),
      m_free_text(nullptr),
      m_pending_terminator{0, 0, 0, 0},
      m_splitter_byte(0),
      m_splitter_switch(0),
      m_splitter_countdown(0),
      m_first_token(true),
      m_owning_chunklist(nullptr),
      m_current_chunk(nullptr),
      m_free_text_mode(0),
      m_msg(nullptr),
      m_msg_line(0),
      m_msg_end_line(0),
      m_msg_col(0),
      m_msg_offset(0),
      m_msg_end_col(0),
      m_msg_end_offset(0),
      m_msg_list(nullptr),
      m_trailing_comment_col(0),
      m_ac_enabled(false),
      m_ac_list(nullptr),
      m_ac_retries(0),
      m_ac_inject(-1),
      m_ac_saved_size(0),
      m_ac_explore(false),
      m_ac_in_progress(false),
      m_ac_autocompleted(false),
      m_deep_parse_active(false),
      m_ac_history(nullptr) {
  std::memset(static_cast<void*>(&m_ac_saved_value), 0, sizeof m_ac_saved_value);
  std::memset(static_cast<void*>(&m_own_default_value), 0, sizeof m_own_default_value);
}

AnyParser::~AnyParser() {
  delete m_ac_list;
  delete m_ac_history;
  // A message left under construction has no owner.
  if (m_msg != nullptr) m_msg->Delete();
}

void AnyParser::Init() {
  ParseInit();
  m_free_text_mode = 0;
  if (__builtin_expect(m_msg != nullptr, 0)) m_msg->Delete();
  m_msg = nullptr;
  m_ac_explore = false;
  m_ac_inject = -1;
  m_ac_saved_size = 0;
  std::memset(static_cast<void*>(&m_ac_saved_value), 0, sizeof m_ac_saved_value);
  m_ac_in_progress = false;
  m_ac_autocompleted = false;
  SetCreateExpectedTokenListMessage(true);
  // Only a parser that autocompleted has these records.
  if (m_ac_list != nullptr || m_ac_history != nullptr) clear_autocompletion_records();
  m_token_types.Clear();
}

void AnyParser::clear_autocompletion_records() {
  // The autocompletion list is kept for the parser's next parses, emptied
  // (its records and arrays are refilled at the next step instead of made
  // anew); the history it points to goes.
  if (m_ac_list != nullptr) {
    m_ac_list->ClearAll();
    m_ac_list->m_history = nullptr;
  }
  delete m_ac_history;
  m_ac_history = nullptr;
}

// The chunk list's cancel flag (the current chunk stays during a parse).
const volatile unsigned char* AnyParser::CancelFlag() {
  const Chunk* c = m_current_chunk;
  return c != nullptr && c->m_chunklist != nullptr ? &c->m_chunklist->m_cancel : nullptr;
}

// ---------------------------------------------------------------------------
// Cutting and parsing

bool AnyParser::HeadComment(bool dash, bool chunk, std::uint32_t kind, const scan_kit::ByteSet& line_ends) {
  Reader r(*this);
  if (dash) {
    scan_kit::SkipToLineEnd(r, line_ends);
    if (chunk) SetToken(kind);
    return chunk;
  }
  scan_kit::SkipBlockComment(r, false);
  const bool ended = m_at_end || m_char == 0;
  if (!ended) Getc();
  if (!chunk) return false;
  SetToken(kind);
  // Back onto the closing '/', so that the cut ends right after it.
  if (!ended) StepBackExact();
  return true;
}

int AnyParser::HeadDash(int comment_token) {
  if (View().At(View().CurIndex() + 1) == '-') {
    return HeadComment(true, m_first_token, RPT_DashChunkCommentField) ? comment_token : 0;
  }
  return CharToken('-', RPT_MinusSign);
}

const std::uint32_t AnyParser::kIdentifierKind = RPT_Identifier_;
const std::uint32_t AnyParser::kNumberKinds[4] = {RPT_IntegerLiteral, RPT_DecimalLiteral, RPT_VersionLiteral,
                                                  RPT_FloatLiteral};

__attribute__((always_inline)) inline bool AnyParser::read_spaced_exponent(const scan_kit::ByteSet& blanks,
                                                                           const scan_kit::ByteSet* word) {
  YYPos before = GetSavepos();
  SkipBlanks(blanks);
  const bool blank_before = word != nullptr && GetSavepos().pos != before.pos;
  if (!at_end() && (m_char == 'e' || m_char == 'E')) {
    Getc();
    SkipBlanks(blanks);
    if (!at_end() && (m_char == '+' || m_char == '-')) {
      Getc();
      SkipBlanks(blanks);
    }
    if (!at_end() && m_char >= '0' && m_char <= '9') {
      SkipDigits();
      if (!blank_before || !word->on[static_cast<unsigned char>(m_char)]) return true;
    }
  }
  RestoreSavepos(before);
  return false;
}

int AnyParser::ReadSpacedNumber(const SpacedNumberRules& rules) {
  const int sep = rules.comma ? ',' : '.';
  int kind = 0;
  SkipDigits();
  YYPos after_digits = GetSavepos();
  SkipBlanks(*rules.blanks);
  const bool blank_before = GetSavepos().pos != after_digits.pos;
  bool take = !at_end() && m_char == sep;
  if (take && rules.comma)
    take = (!rules.comma_before_digit || (at(cur() + 1) >= '0' && at(cur() + 1) <= '9')) &&
           !(rules.comma_after_digit && blank_before);
  else if (take)
    take = at(cur() + 1) != '.';
  if (!take) {
    RestoreSavepos(after_digits);
  } else {
    Getc();
    kind = 1;
    SkipBlanks(*rules.blanks);
    SkipDigits();
    YYPos after_fraction = GetSavepos();
    SkipBlanks(*rules.blanks);
    bool version = false;
    if (!at_end() && m_char == '.' && (!rules.comma || rules.version_after_comma)) {
      Getc();
      SkipBlanks(*rules.blanks);
      if (!at_end() && m_char >= '0' && m_char <= '9') {
        SkipDigits();
        version = true;
      }
    }
    if (!version) {
      RestoreSavepos(after_fraction);
    } else {
      kind = 2;
      if (!rules.exponent_after_version) {
        SetToken(kNumberKinds[kind]);
        return kind;
      }
    }
  }
  if (read_spaced_exponent(*rules.blanks, rules.exponent_word)) kind = 3;
  SetToken(kNumberKinds[kind]);
  return kind;
}

bool AnyParser::ReadSpacedExponent(const scan_kit::ByteSet& blanks, const scan_kit::ByteSet* word) {
  return read_spaced_exponent(blanks, word);
}

int AnyParser::ReadSpacedFraction(const scan_kit::ByteSet& blanks) {
  YYPos after_dot = GetSavepos();
  SkipBlanks(blanks);
  if (at_end() || m_char < '0' || m_char > '9') {
    RestoreSavepos(after_dot);
    return -1;
  }
  SkipDigits();
  const int kind = read_spaced_exponent(blanks, nullptr) ? 3 : 1;
  SetToken(kNumberKinds[kind]);
  return kind;
}

int AnyParser::ReadCommaFraction() {
  SkipDigits();
  int kind = 1;
  if (!at_end() && (m_char == 'e' || m_char == 'E')) {
    Getc();
    if (!at_end() && (m_char == '+' || m_char == '-')) Getc();
    SkipDigits();
    kind = 3;
  }
  SetToken(kNumberKinds[kind]);
  return kind;
}

void AnyParser::count_start_column(Chunk* chunk, const Location& start) {
  const char* line = m_input + (start.offset - (start.column - 1));
  std::uint64_t bytes = start.column - 1;
  StartColumnCache& known = m_start_column;
  // Go on from the previous start when it is on this line, before this
  // start and on a character boundary; the count stops at a NUL byte.
  std::uint64_t from = 0;
  if (known.line == line && known.bytes <= bytes &&
      (known.bytes == bytes || (static_cast<unsigned char>(line[known.bytes]) & 0xC0) != 0x80))
    from = known.bytes;
  bool error = false;
  bool stopped = from > 0 && known.stopped;
  unsigned long chars = 0;
  if (!stopped) {
    unsigned long n = static_cast<unsigned long>(bytes - from);
    chars = ZK7NSRK::String::UTF8CharSize(line + from, n, &error);
    stopped = std::memchr(line + from, 0, n) != nullptr;
  }
  if (!error) {
    const std::uint64_t before = (from > 0 ? known.chars : 0) + chars;
    chunk->m_start_col = Chunk::Position32(before + 1);
    known.line = line;
    known.bytes = bytes;
    known.chars = before;
    known.stopped = stopped;
  }
}

bool AnyParser::SeparatorParse(Chunk* chunk) {
  m_current_chunk = chunk;
  AnyParserValue result;
  std::memset(static_cast<void*>(&result), 0, sizeof result);
  Init();
  if (chunk == nullptr) return false;
  // The list's settings read in place, as the chunk's getters read them.
  const ChunkList* list = chunk->m_chunklist;
  const bool keep = list != nullptr && list->m_keep_all_whitespace;
  if (!keep) {
    int c;
    do {
      c = ReadCharacter();
    } while (c != 0 && ScanIsSpace(static_cast<unsigned char>(c)));
    UndoReadCharacter();
  }
  // The language's properties are read only where the list takes batches.
  unsigned int canned = list != nullptr && list->m_batch_is_batch &&
                                (LanguageProperties(list->GetLanguage()) & LANGUAGE_PROPERTY_BATCHES) != 0
                            ? 4
                            : 0;
  bool ok = Parse(&result, GetCannedTokenID(canned));
  ap_chunk_RemoveMessages(chunk);
  Location start = GetStartByteLoc();
  chunk->m_start_line = start.line;
  chunk->m_start_byte_col = Chunk::Position32(start.column);
  chunk->m_start_byte_offset = Chunk::Position32(start.offset);
  // Start column in characters: the bytes before the start on its line.
  chunk->m_start_col = Chunk::Position32(start.column);
  if (start.column > 1 && m_input != nullptr && start.offset >= start.column - 1 && start.offset <= m_input_size)
    count_start_column(chunk, start);
  chunk->m_state.Invalidate();
  chunk->SetTerminatorLocation(m_pending_terminator.line, m_pending_terminator.byte_col,
                               m_input == nullptr || m_pending_terminator.byte_offset >= m_input_size ||
                                   m_input[m_pending_terminator.byte_offset] == '\0');
  std::uint64_t end = GetCurrentByteLoc().offset;
  std::int64_t text_len, term_len;
  if (m_pending_terminator.line == 0) {
    text_len = end >= chunk->m_start_byte_offset ? static_cast<std::int64_t>(end - chunk->m_start_byte_offset) : 0;
    term_len = 0;
  } else {
    text_len = static_cast<std::int64_t>(m_pending_terminator.byte_offset) -
               static_cast<std::int64_t>(chunk->m_start_byte_offset);
    term_len = static_cast<std::int64_t>(end) - static_cast<std::int64_t>(m_pending_terminator.byte_offset);
  }
  if (text_len < 0) text_len = 0;
  // The statement as the splitter read it: a stretch of the list's text.
  const char* copy = "";
  std::uint64_t copy_len = 0;
  if (m_copy_target != nullptr && m_copy_target->text != nullptr) {
    copy = m_copy_target->text;
    copy_len = m_copy_target->length;
  }
  std::uint64_t len = static_cast<std::uint64_t>(text_len) < copy_len ? static_cast<std::uint64_t>(text_len) : copy_len;
  while (len > 0) {
    char c = copy[len - 1];
    bool strip = keep ? c == ' ' : (c == '\r' || c == '\n' || c == '\t' || c == ' ');
    if (!strip) break;
    --len;
  }
  chunk->m_text = TextRef(static_cast<unsigned long>(len), copy);
  chunk->m_state.Invalidate();
  // Most chunks come here with an empty terminator: cleared only when set.
  if (!chunk->m_terminator.IsEmpty()) chunk->m_terminator = "";
  if (term_len > 0 && m_pending_terminator.byte_offset >= chunk->m_start_byte_offset) {
    std::uint64_t from = m_pending_terminator.byte_offset - chunk->m_start_byte_offset;
    if (from < copy_len) {
      std::uint64_t n = static_cast<std::uint64_t>(term_len);
      if (n > copy_len - from) n = copy_len - from;
      while (n > 0 && (copy[from + n - 1] == ' ' || copy[from + n - 1] == '\t' || copy[from + n - 1] == '\r' ||
                       copy[from + n - 1] == '\n'))
        --n;
      // As a String of these bytes would take them: up to a NUL byte (most
      // terminators are one byte, tested without the call).
      const unsigned long kept =
          n == 1 ? (copy[from] != '\0' ? 1ul : 0ul) : static_cast<unsigned long>(strnlen(copy + from, n));
      chunk->m_terminator.add_string(copy + from, kept);
    }
  }
  m_pending_terminator.line = 0;
  m_pending_terminator.byte_col = 0;
  m_pending_terminator.byte_offset = 0;
  return ok;
}

bool AnyParser::DeepParse(bool autocompletion, Chunk* chunk, int canned_token) {
  long long start_ticks = timing_Ticks();
  m_current_chunk = chunk;
  m_default_value->chunk = chunk;
  const bool outer_active = m_deep_parse_active;
  m_deep_parse_active = true;
  const char* input = m_input;
  std::uint64_t size = m_input_size;
  std::uint32_t line = GetStartLineno();
  std::uint64_t column = GetStartByteCol();
  unsigned int language = chunk != nullptr && chunk->m_chunklist != nullptr ? chunk->m_chunklist->GetLanguage() : 0;
  bool oracle_sql = language == 10 && IsOracleSqlParser();
  if (oracle_sql) SetCcCommentMode(false);
  Init();
  m_ac_enabled = autocompletion;
  m_parse_start_ticks = static_cast<std::uint64_t>(start_ticks);
  bool ok = Parse(nullptr, canned_token);
  if (oracle_sql && !ok && CC_KeywordsFound()) {
    m_ac_enabled = autocompletion;
    SetCcCommentMode(true);
    SetInputStream(input, size);
    m_line = line;
    m_column = column;
    Init();
    ap_chunk_CleanupAstAndTokens(chunk);
    ok = Parse(nullptr, canned_token);
  }
  // The language's properties are read only for a failed parse.
  if (!autocompletion && !ok && (LanguageProperties(language) & LANGUAGE_PROPERTY_BATCHES) == 0)
    ap_chunk_SetRoot(chunk, nullptr);
  ap_chunk_ExecAstCheckEvents(chunk);
  long long elapsed = timing_Ticks() - start_ticks;
  unsigned long bytes = chunk != nullptr ? chunk->m_text.length : 0;
  timing_Add(GetActionCodeSelection() == 2 ? TIMING_ALT_DEEP_PARSING : TIMING_DEEP_PARSING, elapsed, bytes);
  m_deep_parse_active = outer_active;
  return ok;
}

// ---------------------------------------------------------------------------
// Engine hooks

void AnyParser::OnParseInit() {
  if (m_ac_enabled) {
    m_ac_retries = 0;
    m_ac_inject = -1;
  }
}

void AnyParser::OnEndOfInput() {
  if (m_ac_enabled && !IsExploring()) {
    // An exploration that the tables show would only accept goes straight
    // to its replay, as its acceptance (OnAccept) would.
    if (ReplayQuietEnd()) {
      m_ac_explore = false;
      return;
    }
    SwitchToExploreMode();
    m_ac_explore = true;
  }
}

void AnyParser::finish_autocompletion() {
  if (m_ac_saved_size != 0) {
    SetInputByteSize(m_ac_saved_size);
    m_ac_saved_size = 0;
    m_at_end = false;
    // Reading stopped at the cut with the current character set to 0; the
    // lexer starts from the current character, so it is put back, or the
    // drain would end at once and the rest of the input would be lost.
    m_char = m_input != nullptr && m_pos > 0 && m_pos <= m_input_size
                 ? static_cast<unsigned char>(m_input[m_pos - 1])
                 : 0;
    AppendTokenToCurrentChunk(m_ac_saved_value);
  }
  m_ac_in_progress = false;
  SetCreateExpectedTokenListMessage(true);
}

void AnyParser::drain() {
  if (m_at_end || GetType() == 1) return;
  // A lexer that keeps returning tokens without reading on would hold the
  // drain for ever: it stops after many calls that did not move the reader.
  std::uint64_t last_pos = m_pos;
  int idle = 0;
  while (yylex() != 0) {
    if (m_pos != last_pos) {
      last_pos = m_pos;
      idle = 0;
    } else if (++idle >= 1000) {
      break;
    }
  }
}

bool AnyParser::OnAccept() {
  if (!m_ac_enabled) return true;
  if (IsExploring() && m_ac_explore) {
    SwitchToReplayMode();
    m_ac_explore = false;
    return false;
  }
  finish_autocompletion();
  drain();
  CollectDanglingTokensToRootNode();
  return true;
}

bool AnyParser::OnAbort() {
  if (!m_ac_enabled) {
    drain();
    CollectDanglingTokensToRootNode();
    return true;
  }
  if (m_ac_saved_value.text == nullptr) {
    Token* last = ap_chunk_LastToken(m_current_chunk);
    std::uint64_t offset = last != nullptr ? last->ByteOffset() : 0;
    ap_chunk_RemoveLastToken(m_current_chunk);
    m_ac_saved_value = m_value;
    if (m_ac_saved_value.text == nullptr) m_ac_saved_value.text = "";
    m_ac_saved_size = m_input_size;
    SetInputByteSize(offset);
    m_at_end = true;
  }
  m_ac_in_progress = true;
  m_ac_autocompleted = true;
  SwitchToExploreMode();
  m_ac_explore = true;
  return false;
}

void AnyParser::OnHardAbort() { drain(); }

void AnyParser::generate_test_message(const GLRString& text) {
  AnyParserValue zero;
  std::memset(static_cast<void*>(&zero), 0, sizeof zero);
  GenerateMessage(text, 1, 4, GLRString("yacc"), zero);
}

bool AnyParser::OnKillLastThread(int state, YYparsestate<AnyParserValue>* stack) {
  if (!m_ac_enabled) return true;
  if (IsExploring() && !m_ac_explore) return false;
  if (m_ac_retries >= kAutoCompletionRetryLimit) {
    generate_test_message(GLRString("TEST: Autocompletion retry count exceeded"));
    ap_chunk_CleanUpGhostTokens(m_current_chunk);
    finish_autocompletion();
    drain();
    return true;
  }
  m_ac_in_progress = true;
  m_ac_autocompleted = true;
  SetCreateExpectedTokenListMessage(false);
  if (m_ac_history == nullptr) {
    m_ac_history = new ZK7NSRK::SLList<AutoCompletionStep>();
    m_ac_history->SetDestroyObjects(true);
  }
  if (m_ac_list == nullptr) m_ac_list = new AnyParserTokenList(nullptr, m_ac_history);
  m_ac_list->m_history = m_ac_history;
  m_ac_list->m_chunk = m_current_chunk;
  m_ac_list->m_stack_size = stack != nullptr ? stack->GetCurrentStackSize() : 0;
  m_ac_list->m_stack_hash = stack != nullptr ? stack->GetCurrentStackHash() : 0;
  m_ac_list->m_state = state;
  if (stack != nullptr) FillExpectedTokenList(stack, static_cast<unsigned int>(state), m_ac_list);
  int i = m_ac_list->GetBestAutoCompletionTokenIndex();
  if (i == -1) {
    // Nothing to propose: give up as at the end of input, so that the cut
    // token and the rest of the input still become tokens of the chunk.
    finish_autocompletion();
    drain();
    CollectDanglingTokensToRootNode();
    return true;
  }
  GLRExpectedToken* chosen = m_ac_list->GetToken(static_cast<unsigned int>(i));
  if (chosen->m_kind == 3 || chosen->m_kind == 4) {
    GLRString text("TEST: Using best autocompletion CONFLICT token ");
    text += chosen->m_name.data();
    text += "!";
    generate_test_message(text);
  }
  if (IsExploring() && m_ac_explore) {
    SwitchToReplayMode();
    m_ac_explore = false;
  }
  m_ac_inject = chosen->m_token;
  if (m_ac_inject != 0) {
    ++m_ac_retries;
    AutoCompletionStep* step = new AutoCompletionStep{m_ac_list->m_stack_size, m_ac_list->m_stack_hash, state, i};
    m_ac_history->AddTail(step);
    return false;
  }
  finish_autocompletion();
  m_ac_inject = -1;
  drain();
  CollectDanglingTokensToRootNode();
  return true;
}

// At the end of every deep parse: the chunk's root and tokens read in place
// (the chunk is known here), mostly to find that no token follows the tree.
bool AnyParser::CollectDanglingTokensToRootNode() {
  if (IsExploring() || GetType() != 2 || m_current_chunk == nullptr) return false;
  Node* root = m_current_chunk->m_root;
  if (root == nullptr) return false;
  Token* last = root->GetLastToken();
  Token* start = last != nullptr ? last->GetNextToken() : m_current_chunk->m_tokens.GetFirst();
  if (start == nullptr) return false;
  Node* dangling = nullptr;
  for (Token* t = start; t != nullptr; t = t->GetNextToken()) {
    Node* leaf = t->GetNode();
    if (leaf == nullptr) continue;
    if (dangling == nullptr) dangling = new (m_current_chunk) Node(RPN_DANGLINGTOKENS, m_current_chunk);
    if (dangling == nullptr) break;  // no memory: the tokens stay without a tree
    leaf->m_parent = nullptr;
    dangling->Add(leaf, false);
  }
  if (dangling == nullptr) return false;
  root->Add(dangling, false);
  return true;
}

AnyParser* AnyParser::GetSeparatorParser() const {
  return m_owning_chunklist != nullptr ? m_owning_chunklist->GetSeparatorParser() : nullptr;
}

void AnyParser::AddMessageToCurrentChunk(Message* message) {
  // Without a current chunk nobody would own the message.
  if (m_current_chunk == nullptr) {
    if (message != nullptr) message->Delete();
    return;
  }
  ap_chunk_AddSyntaxMessage(m_current_chunk, message);
}

// ---------------------------------------------------------------------------
// Message protocol

void AnyParser::LexerError(const GLRString& text) {
  m_value.node = nullptr;
  // The message quotes the token being read: from its start up to the
  // current character. The length may still be that of an earlier token
  // (a lexer reports before it ends the token), which would carry the quote
  // past the token and even past the end of the input. A value whose text
  // lies elsewhere keeps its own length.
  // A lexer that reports inside a word (at a length limit) may stand inside
  // a character: the quote then ends before that character.
  const char* text_at = m_value.text;
  if (text_at != nullptr && m_input != nullptr && text_at >= m_input && text_at <= m_input + m_input_size) {
    const ScanView v = View();
    const std::uint64_t len = TokenLengthBeforeCurrent(v, text_at, true);
    m_value.len = scan_kit::Utf8CutBefore(
        [&v, text_at](std::uint64_t i) { return scan_kit::ViewBytes{v}(static_cast<std::uint64_t>(text_at - v.input) + i); },
        len);
  }
  GenerateMessage(text, 1, 1, GLRString("lexer"), m_value);
}

void AnyParser::LexerMessageAhead(const GLRString& text, int severity, std::uint64_t n) {
  AnyParserValue at = m_value;
  SetAtCurrent(at);
  const ScanView v = View();
  const std::uint64_t i = v.CurIndex();
  const std::uint64_t left = m_input != nullptr && i < v.size ? v.size - i : 0;
  at.len = static_cast<std::uint32_t>(n < left ? n : left);
  at.node = nullptr;
  at.token = nullptr;
  GenerateMessage(text, 1, severity, GLRString("lexer"), at);
}

void AnyParser::SignalMessageBegin() {
  if (GetType() == 1) return;
  if (m_msg != nullptr) m_msg->Delete();
  m_msg = new Message();
  m_msg_line = m_msg_end_line = 0;
  m_msg_col = m_msg_offset = m_msg_end_col = m_msg_end_offset = 0;
  m_msg_text = "";
  m_msg_list = nullptr;
}

void AnyParser::SignalMessageTypeAndSeverity(int type, int severity) {
  if (GetType() == 1 || m_msg == nullptr) return;
  m_msg->m_type = type;
  m_msg->m_severity = severity;
}

void AnyParser::SignalMessageSource(const char* source) {
  if (GetType() == 1 || m_msg == nullptr) return;
  m_msg->m_source = source != nullptr ? source : "";
}

void AnyParser::SignalMessageText(const char* text) {
  if (GetType() == 1 || m_msg == nullptr) return;
  // A text that quotes input (an action's node text, a lexer's token) is cut.
  m_msg_text = text != nullptr ? QuotedText(text, std::strlen(text), kMaxMessageText) : String();
}

void AnyParser::SignalMessageText(int message_id) {
  if (GetType() == 1 || m_msg == nullptr) return;
  m_msg_text = Message::Lookup(message_id);
}

void AnyParser::SignalMessageTokenList(GLRExpectedTokenList* list) {
  if (GetType() == 1 || m_msg == nullptr) {
    delete list;
    return;
  }
  m_msg->SetExpectedTokens(list);
  m_msg_list = list;
}

void AnyParser::SignalMessageToken(const AnyParserValue& value) {
  if (GetType() == 1 || m_msg == nullptr) return;
  // A text inside the chunk's is quoted no further than the chunk's end,
  // whatever length the value holds; a text elsewhere (a name the
  // completion injects) keeps its own.
  std::uint64_t len = value.len;
  if (m_current_chunk != nullptr && value.text != nullptr) {
    const char* begin = m_current_chunk->m_text.text;
    const char* end = begin != nullptr ? begin + m_current_chunk->m_text.length : nullptr;
    if (begin != nullptr && value.text >= begin && value.text <= end &&
        len > static_cast<std::uint64_t>(end - value.text))
      len = static_cast<std::uint64_t>(end - value.text);
  }
  m_msg->m_errortoken = QuotedText(value.text, static_cast<unsigned long>(len));
  if (value.node != nullptr) {
    Token* first = value.node->GetFirstToken();
    Token* last = value.node->GetLastToken();
    Location start = first != nullptr ? first->GetCharLoc() : Location();
    Location ending = last != nullptr ? last->GetEndingCharLoc(m_utf8) : Location();
    m_msg_line = start.line;
    m_msg_col = start.column;
    m_msg_offset = start.offset;
    m_msg_end_line = ending.line;
    m_msg_end_col = ending.column;
    m_msg_end_offset = ending.offset;
  } else {
    m_msg_line = m_msg_end_line = value.line;
    m_msg_col = m_msg_end_col = value.bytecol;
    m_msg_offset = m_msg_end_offset = ap_chunk_SourceCharOffset(m_current_chunk) + value.byteoffset;
  }
  m_msg->m_start = Location(m_msg_line, m_msg_col, m_msg_offset);
  m_msg->SetEndingSourceCharLoc(Location(m_msg_end_line, m_msg_end_col, m_msg_end_offset));
}

void AnyParser::SignalMessageEnd() {
  if (GetType() == 1 || m_msg == nullptr) return;
  MessageTextInput in{};
  String severity = m_msg->GetSeverityString();
  String line_col = Message::Lookup(kMsgIdLineCol), ending = Message::Lookup(kMsgIdEndingLineCol);
  String found = Message::Lookup(kMsgIdFound), expecting = Message::Lookup(kMsgIdExpecting);
  in.severity = severity.data();
  in.start_line = m_msg_line;
  in.start_col = static_cast<long long>(m_msg_col);
  in.ending_line = m_msg_end_line;
  in.ending_col = static_cast<long long>(m_msg_end_col);
  in.error_token = m_msg->m_errortoken.data();
  in.text = m_msg_text.data();
  in.has_token_list = m_msg_list != nullptr;
  in.line_col = line_col.data();
  in.ending_line_col = ending.data();
  in.found = found.data();
  in.expecting = expecting.data();
  MessageTexts texts = BuildMessageTexts(in);
  m_msg->m_text = texts.full.c_str();
  m_msg->m_onelinetext = texts.one_line.c_str();
  Message* m = m_msg;
  m_msg = nullptr;
  AddMessageToCurrentChunk(m);
}

// ---------------------------------------------------------------------------
// Token wrapper and lexer services

const AnyParser::TokenKindRow AnyParser::tokenval2RP[] = {
    {"Identifier", 10068}, {"\\", 10046},   {"^", 10076},    {"~", 10077},      {"=>", 10078},
    {"(+)", 10079},        {"**", 10080},   {"@", 10081},    {"@@", 10082},     {"&", 10084},
    {"&&", 10085},         {":=", 10086},   {"*", 10087},    {"\\", 10088},     {"||", 10089},
    {":", 10090},          {"::", 10091},   {",", 10092},    {"->", 10093},     {"/", 10094},
    {"$", 10095},          {".", 10096},    {"=", 10098},    {"<=>", 10099},    {"!", 10100},
    {">", 10102},          {">=", 10103},   {"#", 10104},    {"{", 10105},      {"[", 10106},
    {"*=", 10107},         {"(", 10108},    {"<", 10109},    {"<=", 10110},     {"-", 10111},
    {"*", 10112},          {"!=", 10113},   {"%", 10116},    {"+", 10117},      {"?", 10118},
    {"}", 10119},          {"]", 10120},    {"=*", 10121},   {")", 10122},      {";", 10123},
    {"|", 10127},          {"||", 10128},   {"<<", 10129},   {">>", 10130},     {"/=", 10131},
    {"|=", 10132},         {"^=", 10133},   {"+=", 10134},   {"%=", 10135},     {"&=", 10136},
    {"-=", 10137},         {"*=", 10138},   {"ForcedFloatLiteral", 10051},      {"ColonIdentifier", 10068},
    {"NEW_alpha", 21239},  {"NEW_nonalpha", 21239},          {"BackSlash_N", 10046},
    {"", 0},
};

namespace {

// The rows of the token kind table ordered by name (of equal names the
// first row kept, as a scan from the start finds it), built once
// (thread-safe static initialisation): each injected token looked its name
// up by a scan of the whole table.
class TokenKindIndex {
 public:
  explicit TokenKindIndex(const AnyParser::TokenKindRow* rows) : m_rows(rows) {
    for (unsigned int i = 0; rows[i].name[0] != 0; ++i) m_order.push_back(i);
    std::stable_sort(m_order.begin(), m_order.end(),
                     [rows](unsigned int a, unsigned int b) { return std::strcmp(rows[a].name, rows[b].name) < 0; });
    m_order.erase(std::unique(m_order.begin(), m_order.end(),
                              [rows](unsigned int a, unsigned int b) { return std::strcmp(rows[a].name, rows[b].name) == 0; }),
                  m_order.end());
  }
  // The kind of the row named name (a C text), or -1.
  int Find(const char* name) const {
    auto it = std::lower_bound(m_order.begin(), m_order.end(), name,
                               [this](unsigned int row, const char* key) { return std::strcmp(m_rows[row].name, key) < 0; });
    if (it == m_order.end() || std::strcmp(m_rows[*it].name, name) != 0) return -1;
    return m_rows[*it].kind;
  }

 private:
  const AnyParser::TokenKindRow* m_rows;
  std::vector<unsigned int> m_order;
};

}  // namespace

int AnyParser::InjectedTokenKind(const char* grammar_name, GLRString* cleaned) {
  static const TokenKindIndex index(tokenval2RP);
  NameView v = UnquotedName(grammar_name);
  std::size_t n = v.n;
  while (n > 0 && v.p[n - 1] == '_') --n;
  // The name as a C text (to its first zero byte, as a String keeps and
  // compares it), with room before it for the RPT_ prefix.
  std::size_t m = strnlen(v.p, n);
  if (cleaned != nullptr) {
    *cleaned = "";
    cleaned->add_string(v.p, m);
  }
  char small[128];
  std::vector<char> large;
  char* rp = small;
  if (m + 5 > sizeof small) {
    large.resize(m + 5);
    rp = large.data();
  }
  std::memcpy(rp, "RPT_", 4);
  std::memcpy(rp + 4, v.p, m);
  rp[4 + m] = 0;
  if (m > 0) {
    int kind = index.Find(rp + 4);
    if (kind >= 0) return kind;
  }
  unsigned int k = RpKindOfName(rp);
  return k == static_cast<unsigned int>(-1) || k == 0 ? -1 : static_cast<int>(k);
}

namespace {

// InjectedTokenKind of the grammars' token names, kept for the process: a
// refused statement injects a few tokens, each of which looked its name up
// in two sorted tables. A name is a grammar's yyname entry (static text),
// so its address tells it; the table is fixed in size (no heap), and a name
// that finds it full is looked up as before.
class InjectedKindCache {
 public:
  int Kind(const char* name) {
    std::size_t h = (reinterpret_cast<std::uintptr_t>(name) >> 3) * 0x9E3779B97F4A7C15ull >> 52;
    {
      std::lock_guard<std::mutex> hold(m_lock);
      for (std::size_t n = 0; n < kProbes; ++n) {
        const Slot& s = m_slots[(h + n) & (kSlots - 1)];
        if (s.name == name) return s.kind;
        if (s.name == nullptr) break;
      }
    }
    int kind = AnyParser::InjectedTokenKind(name, nullptr);
    std::lock_guard<std::mutex> hold(m_lock);
    for (std::size_t n = 0; n < kProbes; ++n) {
      Slot& s = m_slots[(h + n) & (kSlots - 1)];
      if (s.name == name) break;
      if (s.name == nullptr) {
        s.name = name;
        s.kind = kind;
        break;
      }
    }
    return kind;
  }

 private:
  static const std::size_t kSlots = 4096;  // matches the hash's 12 bits
  static const std::size_t kProbes = 16;
  struct Slot {
    const char* name;
    int kind;
  };
  std::mutex m_lock;
  Slot m_slots[kSlots] = {};
};

InjectedKindCache g_injected_kinds;

}  // namespace

// The token the completion injects in place of the next one read.
__attribute__((noinline)) int AnyParser::yylex_injected() {
  int t = m_ac_inject;
  m_ac_inject = -1;
  if (m_current_chunk != nullptr && m_current_chunk->m_alternate_mode) return t;
  BeginToken();
  m_value.tokennum = t;
  m_value.len = 0;
  const char* gname = t >= 0 && static_cast<unsigned int>(t) <= m_maxtoken && m_yyname[t] != nullptr ? m_yyname[t] : "";
  int kind = g_injected_kinds.Kind(gname);
  if (kind < 1) {
    GLRString name;
    InjectedTokenKind(gname, &name);
    GLRString text("TEST: Autocompletion: Not finding RPx_ name for tokname ");
    text += name.data();
    text += ", please add.";
    Message* m = new Message();
    m->m_type = Message::TYPE_SYNTAX;
    m->m_severity = Message::SEV_TEST;
    m->m_source = "yacc";
    m->m_text = text;
    m->m_onelinetext = text;
    AddMessageToCurrentChunk(m);
    kind = 10002;
  }
  SetTokenKind(static_cast<std::uint32_t>(kind));
  Token* tok = CreateToken(m_value, GetTokenKind());
  m_value.node = tok != nullptr ? new (m_current_chunk) Node(tok, m_current_chunk) : nullptr;
  AppendTokenToCurrentChunk(m_value);
  return t;
}

// Out of line: the engine calls it through its slot, and a copy inlined
// into the engine's loop costs that loop more than the call.
__attribute__((noinline)) int AnyParser::yylex() {
  if (m_ac_inject >= 0) return yylex_injected();
  int t = yylex1();
  m_value.tokennum = t;
  SetCurrentTokenType(t);
  Chunk* chunk = m_current_chunk;
  if (t == 0) {
    BeginToken();
    m_value.len = 0;
    m_value.tokennum = 0;
  } else if (chunk != nullptr && !chunk->m_alternate_mode) {
    // CreateToken, the leaf node, then AppendTokenToCurrentChunk: the token
    // record and its leaf node made in one block of the chunk's heap (neither
    // is ever given back on its own), then appended and placed in one call.
    void* block = chunk_heap_allocate_fixed(chunk, sizeof(Token) + sizeof(Node));
    m_value.chunk = chunk;
    if (block == nullptr) {
      m_value.token = nullptr;
      m_value.node = nullptr;
      return t;
    }
    Token* tok = ::new (block) Token(chunk, GetTokenKind(), m_value.text, m_value.len);
    m_value.token = tok;
    m_value.node = ::new (static_cast<char*>(block) + sizeof(Token)) Node(tok, chunk);
    tok->AppendMadeAndPlace(chunk, m_value);
    return t;
  }
  m_value.node = nullptr;
  m_value.token = nullptr;
  m_value.chunk = chunk;
  return t;
}

Token* AnyParser::CreateToken(AnyParserValue& value, std::uint32_t kind) {
  if (m_current_chunk == nullptr) return nullptr;
  Token* t = new (m_current_chunk) Token(m_current_chunk);
  if (t == nullptr) return nullptr;
  t->SetID(kind);
  t->SetText(value.text, value.len);
  value.token = t;
  value.chunk = m_current_chunk;
  return t;
}

Token* AnyParser::CreateCommentToken(AnyParserValue& value, std::uint32_t kind) {
  if (m_current_chunk == nullptr) return nullptr;
  Token* t = new (m_current_chunk) Token(m_current_chunk);
  if (t == nullptr) return nullptr;
  t->SetID(kind);
  t->SetText(value.text, value.len);
  value.token = t;
  value.chunk = m_current_chunk;
  return t;
}

void AnyParser::AppendTokenToCurrentChunk(const AnyParserValue& value) {
  if (m_current_chunk != nullptr) ap_chunk_AppendToken(m_current_chunk, value.token);
  if (value.token != nullptr) value.token->UpdateLineColSizeOffset(value);
}

void AnyParser::SetWhitespaceToken(int kind) {
  m_value.len = TokenLengthBeforeCurrent(View(), m_value.text, false);
  SetTokenKind(static_cast<std::uint32_t>(kind));
}

bool AnyParser::skip_SL_comments() {
  Reader r(*this);
  return SkipLineComment(r);
}

bool AnyParser::skip_ML_comments() {
  Reader r(*this);
  return SkipBlockComment(r);
}

void AnyParser::SkipSerialComments() {
  Reader r(*this);
  SkipCommentRun(r, m_splitter_switch, m_splitter_countdown);
}

int AnyParser::get_specific_comment_type(int leading, int trailing) {
  Token* last = ap_chunk_LastToken(m_current_chunk);
  CommentContext c{last != nullptr, last != nullptr ? static_cast<int>(last->m_id) : 0,
                   last != nullptr ? static_cast<int>(last->m_line) : 0, static_cast<int>(m_value.line),
                   static_cast<std::int64_t>(m_value.bytecol)};
  return ChooseCommentKind(c, leading, trailing, m_trailing_comment_col);
}

int AnyParser::ReadBindIdentifier() {
  unsigned char suffix = 0, escape = 0;
  if (m_current_chunk != nullptr) {
    suffix = static_cast<unsigned char>(m_current_chunk->Settings().param_marker_suffix.data()[0]);
    escape = static_cast<unsigned char>(m_current_chunk->Settings().param_marker_escape.data()[0]);
  }
  Reader r(*this);
  return ReadBindName(r, suffix, escape, m_utf8);
}

void AnyParser::SetFreeTextMode(int mode) {
  m_free_text_len = 0;
  m_free_text = nullptr;
  m_free_text_mode = mode;
  MarkBeginningOfFreeText();
}

void AnyParser::MarkBeginningOfFreeText() { m_free_text = m_input != nullptr ? View().CurPtr() : nullptr; }

void AnyParser::CacheNewTerminatorAfterCleaning(const char* text, bool first_word_only) {
  std::size_t n = 0;
  const char* p = CleanTerminator(text, n, first_word_only);
  m_new_terminator = GLRString(p, n);
}

void AnyParser::SetNewTerminator() {
  if (m_current_chunk != nullptr && !m_new_terminator.IsEmpty()) m_current_chunk->EditSettings().next_terminator = m_new_terminator;
}

bool AnyParser::IsCharInIdentifier(const char* position, char c) { return CharInWordEndingAt(View(), position, c); }

}  // namespace ZK7NS
