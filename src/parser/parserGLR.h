// GLRParser<T>: the table-driven GLR engine every grammar of the system runs
// on. The tables are those of a backtracking yacc (byacc -B); at a conflict
// the running thread forks, one thread per alternative, all threads advance
// one token per round, and when a single thread is left the engine replays
// the recorded tokens into the state saved before the first conflict with
// the semantic actions switched on, so that they run exactly once.
#ifndef ZK7_PARSER_PARSERGLR_H
#define ZK7_PARSER_PARSERGLR_H

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "parser/expected_rows.h"
#include "parser/expected_tokens.h"
#include "parser/lexer_input.h"
#include "parser/parse_state.h"
#include "parser/parser_types.h"

namespace ZK7NS {

// Control codes returned by grammar actions (and by the engine's own steps).
enum GLRControlCode {
  GLR_ACCEPT = -98,
  GLR_KILL_THREAD_IF_OTHERS = -97,
  GLR_KEEP_ONLY_THREAD = -96,
  GLR_HARD_ABORT = -94,
  GLR_KILL_THREAD = -93,
  GLR_QUIT = -12,
  GLR_ABORT = -11
};

// Access to the fields of a parser value type the engine touches. Each value
// type specialises it with these static members:
//   void SetTokenNumber(T&, int);
//   void SetTextAndPosition(T&, const char* text, uint32_t line, uint64_t column, uint64_t offset);
//   void SetLineColumn(T&, uint32_t line, uint64_t column);
//   uint32_t Line(const T&); uint64_t Column(const T&); uint64_t Offset(const T&);
//   uint64_t TextLength(const T&);
template <class T>
struct GLRValueTraits;

// The interface every parser has.
class AbstractParser {
 public:
  virtual int yylex() = 0;
  virtual int GetType() const = 0;
  virtual const char* GetName() const = 0;
  virtual std::uint32_t ErrorLineno() const = 0;
  virtual std::uint64_t ErrorCol() const = 0;
};

// One live parse: its stacks, lookahead, conflict choices and death record.
template <class T>
class Thread {
 public:
  explicit Thread(unsigned int number)
      : m_ps(128, true), m_lookahead(-1), m_state(0), m_number(number), m_conflict_reduce_pending(false),
        m_error_tried(false), m_shift_on_conflict(false), m_doomed(false), m_ticket(0), m_prev(nullptr),
        m_next(nullptr), m_death_state(-1), m_death_stack(128, false), m_death_line(0), m_death_column(0),
        m_choices(nullptr), m_choice_head(0), m_choice_end(0), m_choice_cap(0) {
    Init(number);
  }
  ~Thread() { delete[] m_choices; }

  void Init(unsigned int number) {
    m_lookahead = -1;
    m_state = 0;
    m_number = number;
    m_conflict_reduce_pending = m_error_tried = m_shift_on_conflict = m_doomed = false;
    m_ticket = 0;
    m_death_state = -1;
    ClearConflictInfo();
    m_ps.Reset();
    m_ps.m_exploring = false;
  }

  inline __attribute__((always_inline)) void PushConflictIndex(int index) {
    if (m_choice_end >= m_choice_cap) {
      unsigned int cap = m_choice_cap < 8 ? 8 : m_choice_cap * 2;
      int* n = new int[cap];
      unsigned int live = m_choice_end - m_choice_head;
      if (live > 0) std::memcpy(n, m_choices + m_choice_head, live * sizeof(int));
      delete[] m_choices;
      m_choices = n;
      m_choice_cap = cap;
      m_choice_head = 0;
      m_choice_end = live;
    }
    m_choices[m_choice_end++] = index;
  }
  int PeekLatestConflictIndex() const { return m_choice_end > m_choice_head ? m_choices[m_choice_end - 1] : -1; }
  int PopConflictIndex() { return m_choice_end > m_choice_head ? m_choices[m_choice_head++] : -1; }
  void ClearConflictInfo() { m_choice_head = m_choice_end = 0; }
  unsigned int ConflictChoiceCount() const { return m_choice_end - m_choice_head; }
  void CopyConflictInfo(const Thread& other) {
    ClearConflictInfo();
    for (unsigned int i = other.m_choice_head; i < other.m_choice_end; ++i) PushConflictIndex(other.m_choices[i]);
  }
  void SetShiftOnConflict(bool on) { m_shift_on_conflict = on; }

  YYparsestate<T> m_ps;
  int m_lookahead;
  int m_state;
  unsigned int m_number;
  bool m_conflict_reduce_pending;
  bool m_error_tried;
  bool m_shift_on_conflict;
  bool m_doomed;
  int m_ticket;
  Thread* m_prev;
  Thread* m_next;
  int m_death_state;
  YYparsestate<T> m_death_stack;
  std::uint32_t m_death_line;
  std::uint64_t m_death_column;
  // The parse this thread was last recycled in (GLRParser's count of them).
  std::uint64_t m_recycled_in = 0;

 private:
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  int* m_choices;
  unsigned int m_choice_head;
  unsigned int m_choice_end;
  unsigned int m_choice_cap;
};

// The tables as the grammar generator also packs them: each check entry
// beside its action (the gotos; shifts, reductions and conflicts are in the
// combined rows), each state's combined row base or default reduction
// beside its chain side, each rule's left side beside its length and kind,
// and each nonterminal's goto base beside its default goto, so that a step
// of the engine reads one cache line per lookup instead of one per table.
// Check entries and actions are token, state, rule or conflict-list numbers:
// 16 bits hold them (a grammar too large for that gets no packed tables from
// the generator and runs on the plain ones).
struct GLRPackedEntry {
  std::int16_t check;
  std::int16_t value;
};
// chain: the left side of the state's default reduction when that rule has
// one symbol and no action (0 otherwise; no such rule reduces to the start
// side): the generator's gotos and shifts pass such a state at once, going on
// to the goto of that side from the same uncovered state, as the reduction
// would, without the step that makes it (see goto_t); the engine reads it
// only for a conflict's shift, whose target is byacc's.
// aindex: the base of the state's combined row (see GLRPackedTables), or
// for a state with a default reduction (whose rows are empty) that rule's
// complement (~defred), so that the engine's steps read one field to tell
// whether to reduce at once or where to look the token up.
struct GLRStateEntry {
  int aindex;
  std::int16_t defred;
  std::int16_t chain;
};
// kind: what a reduction of the rule does, so that one field tells the
// engine's short ways (the left side is never the start side's in the
// kinds marked so: such a reduction never accepts).
static constexpr int kRuleUnit = 0;     // no action, one symbol, not the start side: only the top state changes
static constexpr int kRuleInPlace = 1;  // no action, two symbols or more, not the start side: $1 stays, the state changes
static constexpr int kRuleBare = 2;     // no action otherwise (an empty rule, or the start side's)
static constexpr int kRuleCopy = 3;     // an action building $$ in a copy of $1
static constexpr int kRuleOwn = 4;      // an action building $$ in $1's own entry, not the start side
struct GLRRuleEntry {
  int lhs;
  int len;
  int kind;
  int trial;  // 0: none, or an action that does nothing while exploring but take conflict tickets; 1: any other
};
// dgoto: the default goto; on the packed tables past the chain rules, as
// the goto entries (see goto_t).
struct GLRGotoEntry {
  int gindex;
  int dgoto;
};
// combined: each state's shift, reduce and conflict rows as one row, so that
// a step looks its token up once: the check is the token plus the entry's
// kind (0 a shift, kCombinedReduce a reduction, kCombinedConflict a
// conflict; tokens stay below the first, so that a check tells both), the
// value the shift's target (past the chain rules from the shifting state, as
// goto_t), the rule or the conflict's list in yyctable.
// Padded for every base plus any token up to the largest one or the error
// token.
static constexpr int kCombinedReduce = 0x2000;
static constexpr int kCombinedConflict = 0x4000;
struct GLRPackedTables {
  const GLRPackedEntry* actions;
  const GLRStateEntry* states;
  const GLRRuleEntry* rules;
  const GLRGotoEntry* gotos;
  const GLRPackedEntry* combined;
};

// One token recorded while several threads explore.
template <class T>
struct Lexeme {
  T value;
  int token;
  Lexeme* next;
};

// The arguments every grammar class passes to the GLRParser constructor
// ahead of its name and default value: its generated static tables.
#define GLR_TABLE_ARGS                                                                                       \
  yystaterules, yylhs, yylen, yydefred, yydgoto, yysindex, yyrindex, yycindex, yygindex, yytable, yycheck, \
      yyctable, yyname, yyrule, yymaxtoken, yytablesize, m_reduced_rule_array

template <class T>
class GLRParser : public AbstractParser, public GLRLexerInput {
 public:
  typedef GLRValueTraits<T> Traits;

  // Generous bounds that turn hostile input into an error message instead of
  // exhausting memory or time.
  static const unsigned int kDefaultMaxThreads = 4096;
  static const unsigned int kDefaultMaxLexemes = 1000000;
  // Reductions the expected-token simulation tries before giving up.
  static const unsigned int kMaxSimulatedReductions = 100000;
  // Entries below a rule's first one that its action may read ($0, $-1,
  // ...); the grammar generator refuses an action reaching further.
  static const unsigned int kActionReach = 16;

  GLRParser(const char** yystaterules_, const int* yylhs_, const int* yylen_, const int* yydefred_,
            const int* yydgoto_, const int* yysindex_, const int* yyrindex_, const int* yycindex_,
            const int* yygindex_, const int* yytable_, const int* yycheck_, const int* yyctable_,
            const char** yyname_, const char** yyrule_, unsigned int maxtoken, unsigned int tablesize,
            char* reduced_rule_array, const char* name, T* default_value)
      : m_recycled(nullptr), m_create_etl(false), m_etl_done(false), m_normal_actions(true),
        m_alternate_actions(false), m_value(), m_token_kind(0), m_yystaterules(yystaterules_), m_yylhs(yylhs_),
        m_yylen(yylen_), m_yydefred(yydefred_), m_yydgoto(yydgoto_), m_yysindex(yysindex_),
        m_yyrindex(yyrindex_), m_yycindex(yycindex_), m_yygindex(yygindex_), m_yytable(yytable_),
        m_yycheck(yycheck_), m_yyctable(yyctable_), m_yyname(yyname_), m_yyrule(yyrule_), m_maxtoken(maxtoken),
        m_tablesize(tablesize), m_final(-1), m_reduced_rule_array(reduced_rule_array), m_name(name),
        m_default_value(default_value != nullptr ? default_value : &m_default_default_token),
        m_first(nullptr), m_last(nullptr), m_thread_count(0), m_thread_died(false), m_current(nullptr),
        m_next_thread_number(0), m_lex_first(nullptr), m_lex_last(nullptr), m_lex_cursor(nullptr),
        m_lexeme_count(0), m_lex_blocks(nullptr), m_lex_block(nullptr), m_lex_block_used(0), m_result(nullptr), m_saved_ps(nullptr), m_spare_ps(nullptr), m_explore(false), m_replay(false),
        m_next_ticket(1), m_timer1(0), m_timer2(0), m_lookahead(-1), m_cancel(&kNeverCancelled), m_max_threads(kDefaultMaxThreads),
        m_max_lexemes(kDefaultMaxLexemes), m_keep_only_pending(false), m_packed(nullptr), m_combined(nullptr),
        m_states(nullptr), m_rules(nullptr), m_gotos(nullptr), m_routines(nullptr) {
    std::memset(static_cast<void*>(&m_value), 0, sizeof(T));
  }

  virtual ~GLRParser() {
    clear_lexemelist();
    delete m_lex_blocks;
    clear_threadlist();
    while (m_recycled != nullptr) {
      Thread<T>* n = m_recycled->m_next;
      delete m_recycled;
      m_recycled = n;
    }
    delete m_saved_ps;
    delete m_spare_ps;
  }

  // AbstractParser defaults.
  int GetType() const override { return 0; }
  const char* GetName() const override { return nullptr; }
  std::uint32_t ErrorLineno() const override { return Traits::Line(m_value); }
  std::uint64_t ErrorCol() const override { return Traits::Column(m_value); }

  // Hooks with their defaults.
  // The flag that cancels a parse when set (another thread may set it); the
  // engine asks for it once per parse and reads it once per token. Null:
  // the parse cannot be cancelled.
  virtual const volatile unsigned char* CancelFlag() { return nullptr; }
  virtual bool InFreeTextMode() const { return false; }
  virtual GLRExpectedTokenList* CreateTokenList() { return new GLRExpectedTokenList(); }
  virtual bool OnAbort() { return true; }
  virtual void OnHardAbort() {}
  virtual void OnOutOfMemory() {}
  virtual int yyfinal() const = 0;
  virtual int yynrules() const = 0;
  virtual const char** yyruletab() const = 0;
  virtual char* yyreduced_rule_array() const = 0;
  virtual bool OnKillLastThread(int state, YYparsestate<T>* stack) { return true; }
  virtual void OnParseInit() {}
  virtual void OnEndOfInput() {}
  virtual bool OnAccept() { return true; }

  virtual void ParseInit() {
    m_pass = m_initial_pass;
    m_at_end = false;
    clear_lexemelist();
    clear_threadlist();
    m_replay = false;
    m_explore = false;
    m_char = 0;
    Traits::SetTokenNumber(m_value, 0);
    m_next_thread_number = 0;
    m_next_ticket = 1;
  }

  virtual void LexerError(const GLRString& text) { GenerateMessage(text, 1, 1, GLRString("lexer"), m_value); }

  // The message protocol.
  virtual void SignalMessageBegin() = 0;
  virtual void SignalMessageUTF8(bool utf8) = 0;
  virtual void SignalMessageTypeAndSeverity(int type, int severity) = 0;
  virtual void SignalMessageByteLoc(const Location& loc) {}
  virtual void SignalMessageByteSize(std::uint64_t size) = 0;
  virtual void SignalMessageSource(const char* source) = 0;
  virtual void SignalMessageText(const char* text) {}
  virtual void SignalMessageText(int message_id) {}
  virtual void SignalMessageToken(const T& value) = 0;
  virtual void SignalMessageTokenList(GLRExpectedTokenList* list) { delete list; }
  virtual void SignalMessageEnd() = 0;

  // Semantic actions of one reduction; returns 0 or a control code.
  virtual int action_code(int rule, YYparsestate<T>* ps) = 0;

  // Runs one complete parse; see the class comment.
  bool Parse(T* result, int start_token) {
    m_create_etl = (GetType() == 2);
    m_etl_done = false;
    // The explore/replay timer starts at the parse's start when the caller
    // read the clock then, else when exploring starts; never a stale time.
    m_timer1 = m_parse_start_ticks;
    m_parse_start_ticks = 0;
    if (m_final < 0) m_final = yyfinal();  // a grammar's constant: read at its first parse
    OnParseInit();
    // The recycled threads' death records belong to the parse that took
    // them: a later parse would take them for its own where the line and
    // column meet (the same chunk parsed again, in another mode). A thread
    // is stamped with the parse it was recycled in, and only those of this
    // parse lend their records (see CreateExpectedTokenListMessage).
    ++m_parse_count;
    bool r = parse2(result, start_token);
    // parse2 mostly ends with no thread left.
    if (__builtin_expect(m_first != nullptr, 0)) clear_threads_left();
    return r;
  }
  __attribute__((noinline)) void clear_threads_left() { clear_threadlist(); }

  unsigned int GetThreadCount() const { return m_thread_count; }
  bool IsExploring() const { return m_first != nullptr && m_first->m_ps.m_exploring; }
  bool IsInReplayMode() const { return m_replay; }
  bool IsInExploreMode() const { return m_explore; }

  bool SwitchToExploreMode() {
    if (m_explore || m_replay || m_first == nullptr) return false;
    m_explore = true;
    if (m_timer1 == 0) m_timer1 = now_ticks();
    clear_lexemelist();
    m_current = m_first;
    m_first->m_ps.m_exploring = true;
    release_saved(m_saved_ps);
    if (m_between_steps) {
      // Called from a hook between two steps (end of input, abort): no
      // action holds pointers into the stack, so the snapshot shares its
      // frozen bottom. Autocompletion comes back here once per retry, and a
      // copy of a deep stack each time would cost the depth times the
      // retries.
      m_saved_ps = snapshot(m_first->m_ps, m_first->m_state);
      return true;
    }
    // A copy, not a share: this may run inside a grammar action, whose
    // value pointers a share (which may move the stack's own entries) would
    // leave behind.
    YYparsestate<T>* s = take_saved();
    if (s != nullptr) {
      s->m_saved_state = m_first->m_state;
      s->m_rule_result = m_first->m_ps.m_rule_result;
      s->CopyStacksOf(m_first->m_ps);
      m_saved_ps = s;
    } else {
      m_saved_ps = new YYparsestate<T>(m_first->m_ps, m_first->m_state);
    }
    return true;
  }

  // The exploration the end of input starts for autocompletion, when its
  // outcome is known from the tables: the thread alone would reach
  // acceptance by reductions whose actions do nothing while it explores
  // (see end_is_quiet), so that the exploration would only hand over to the
  // replay with nothing recorded, the stacks as they are now. The replay
  // then starts at once, as the two switches leave the engine; the
  // reductions run once, with the actions on. Called between two steps (the
  // end-of-input hook); false where the exploration has to run.
  bool ReplayQuietEnd() {
    if (!m_between_steps || m_explore || m_replay || m_result != nullptr || m_thread_count != 1 || m_first == nullptr)
      return false;
    Thread<T>* t = m_first;
    if (t->m_ps.m_exploring || t->m_conflict_reduce_pending || t->m_doomed || !end_is_quiet(t)) return false;
    if (m_timer1 == 0) m_timer1 = now_ticks();
    clear_lexemelist();
    release_saved(m_saved_ps);
    m_timer2 = now_ticks();
    if (m_timer2 > m_timer1) GLRAddExploreReplayTicks(static_cast<long long>(m_timer2 - m_timer1));
    m_timer1 = 0;
    m_replay = true;
    m_current = t;
    t->m_ticket = 0;
    m_lex_cursor = m_lex_first;
    return true;
  }

  bool SwitchToReplayMode() {
    if (!m_explore) return false;
    bool r = switch_to_replay_mode();
    m_explore = false;
    return r;
  }

  void SetShiftOnConflict(bool on) {
    if (m_current != nullptr) m_current->SetShiftOnConflict(on);
  }
  void AssignNextConflictTicket() {
    if (m_current != nullptr) m_current->m_ticket = m_next_ticket;
    ++m_next_ticket;
  }
  void YYClearIn() {
    if (m_current != nullptr) m_current->m_lookahead = -1;
  }

  void SelectActionCode(unsigned int n) {
    m_normal_actions = (n == 1);
    m_alternate_actions = (n == 2);
  }
  int GetActionCodeSelection() const { return m_alternate_actions ? 2 : (m_normal_actions ? 1 : 0); }

  void yyaccept() { copy_input_buffer(); }
  int yyabort() {
    copy_input_buffer();
    return GLR_ABORT;
  }
  int yyquit() {
    copy_input_buffer();
    return GLR_QUIT;
  }

  void SetCreateExpectedTokenListMessage(bool on) { m_create_etl = on; }
  bool GetCreateExpectedTokenListMessage() const { return m_create_etl; }
  const char* GetParserName() const { return m_name; }
  // A grammar's action routine for one rule (the grammar generator emits
  // one per rule with an action); returns 0 or a control code.
  typedef int (*ActionRoutine)(GLRParser* parser, YYparsestate<T>* ps);

  // The packed form of the grammar's tables (generated beside the plain
  // ones, with the same contents); the engine's steps then read those. With
  // the grammar's table of action routines (indexed by rule, null where a
  // rule has no action) a reduction calls its routine directly instead of
  // going through action_code.
  void UsePackedTables(const GLRPackedTables& tables, const ActionRoutine* routines = nullptr) {
    m_routines = routines;
    bool complete = tables.actions != nullptr && tables.states != nullptr && tables.rules != nullptr &&
                    tables.gotos != nullptr && tables.combined != nullptr;
    m_packed = complete ? tables.actions : nullptr;
    m_combined = complete ? tables.combined : nullptr;
    m_states = complete ? tables.states : nullptr;
    m_rules = complete ? tables.rules : nullptr;
    m_gotos = complete ? tables.gotos : nullptr;
  }
  // Bounds of one parse (threads alive at once, tokens recorded while exploring).
  void SetParseLimits(unsigned int max_threads, unsigned int max_lexemes) {
    m_max_threads = max_threads < 1 ? 1 : max_threads;
    m_max_lexemes = max_lexemes < 2 ? 2 : max_lexemes;
  }

  // Starts a token at the current character.
  void BeginToken() { SetAtCurrent(m_value); }
  // The text and position of the current character set in v, as
  // BeginToken sets them for a token that starts there.
  void SetAtCurrent(T& v) const {
    std::uint64_t idx = current_index();
    Traits::SetTextAndPosition(v, m_input != nullptr ? m_input + idx : nullptr, m_line, m_column,
                               m_start_loc.offset + idx - m_start_pos);
  }

  T& CurrentValue() { return m_value; }
  const T& CurrentValue() const { return m_value; }
  void SetTokenKind(std::uint32_t kind) { m_token_kind = kind; }
  std::uint32_t GetTokenKind() const { return m_token_kind; }

  // Messages.
  void GenerateMessage(const GLRString& text, int type, int severity, const GLRString& source, const T& value) {
    SignalMessageBegin();
    SignalMessageUTF8(m_utf8);
    SignalMessageTypeAndSeverity(type, severity);
    signal_common(source, value);
    SignalMessageText(text.data());
    SignalMessageEnd();
  }

  void GenerateMessage(GLRExpectedTokenList* list, int type, int severity, const GLRString& source, const T& value) {
    SignalMessageBegin();
    SignalMessageTokenList(list);
    SignalMessageTypeAndSeverity(type, severity);
    signal_common(source, value);
    GLRString text = GLRMessageText(MSGTXT_EXPECTING);
    SignalMessageText(text.data());
    SignalMessageEnd();
  }

  // Expected tokens. The state's rows come from the per-grammar cache; the
  // tokens that need a simulation of reductions (the reduce row and the
  // conflicts without a shift) are simulated together (simulate_tokens),
  // with the answers is_expected gives one token at a time.
  // Out of line (a refusal path): the engine's hot steps keep their inlining.
  __attribute__((noinline)) void FillExpectedTokenList(YYparsestate<T>* stack, unsigned int state,
                                                       GLRExpectedTokenList* list) const {
    if (list == nullptr || static_cast<int>(state) == -1 || stack == nullptr) return;
    list->ClearAll();
    list->SetState(static_cast<int>(state));
    if (static_cast<int>(state) == yyfinal()) {
      list->AddToken(m_yyname[0], 0, 0, 0);
      return;
    }
    GLRRowTables tables{m_yysindex, m_yyrindex, m_yycindex, m_yytable, m_yycheck,
                        m_yyctable, m_yyname,   m_maxtoken, m_tablesize};
    GLRExpectedRows rows;
    GLRFindExpectedRows(tables, static_cast<int>(state), rows, m_etl_rows);
    list->Reserve(rows.conflict_count + rows.shift_count + rows.reduce_count);
    // The tokens to simulate: the conflicts without a shift, then the reduce row.
    std::vector<SimItem>& items = m_etl_items;
    items.clear();
    for (unsigned int i = 0; i < rows.conflict_count; ++i)
      if (rows.conflict[i] >= 0) items.push_back(SimItem{rows.conflict[i], static_cast<unsigned int>(items.size()), 0});
    unsigned int first_reduce = static_cast<unsigned int>(items.size());
    for (unsigned int i = 0; i < rows.reduce_count; ++i)
      items.push_back(SimItem{rows.reduce[i], static_cast<unsigned int>(items.size()), 0});
    std::vector<unsigned int>& answers = m_etl_answers;
    simulate_tokens(stack, state, items, answers);
    unsigned int slot = 0;
    for (unsigned int i = 0; i < rows.conflict_count; ++i) {
      int t = rows.conflict[i];
      if (t < 0) {
        list->AddToken(m_yyname[~t], ~t, 0, 4);
      } else {
        unsigned int a = answers[slot++];
        if (a != kNotExpected) list->AddToken(m_yyname[t], t, static_cast<int>(a), 3);
      }
    }
    for (unsigned int i = 0; i < rows.shift_count; ++i) list->AddToken(m_yyname[rows.shift[i]], rows.shift[i], 0, 1);
    for (unsigned int i = 0; i < rows.reduce_count; ++i) {
      unsigned int a = answers[first_reduce + i];
      if (a != kNotExpected) list->AddToken(m_yyname[rows.reduce[i]], rows.reduce[i], static_cast<int>(a), 2);
    }
  }

  // One token of simulate_tokens: its number, where its answer goes, and the
  // rule it reduces by in the state being looked at.
  struct SimItem {
    int token;
    unsigned int slot;
    int rule;
  };
  // The answer of a token that is not taken.
  static constexpr unsigned int kNotExpected = ~0u;

  // is_expected for several tokens at once: answers[slot] becomes the number
  // of reductions before the item's token is taken, or kNotExpected. Tokens
  // follow one simulation while they take the same reductions (default
  // reductions take every token along); where their rules differ, the
  // simulation forks into one per rule. Each token thus meets the states,
  // reductions and step bound its own simulation would meet.
  void simulate_tokens(YYparsestate<T>* stack, unsigned int state, std::vector<SimItem>& items,
                       std::vector<unsigned int>& answers) const {
    answers.assign(items.size(), kNotExpected);
    if (items.empty()) return;
    std::vector<SimBranch>& work = m_etl_branches;
    work.clear();
    work.push_back(SimBranch{0, static_cast<unsigned int>(items.size()), stack->Depth() + 1, {},
                             static_cast<int>(state), 0});
    while (!work.empty()) {
      SimBranch b = std::move(work.back());
      work.pop_back();
      for (;;) {
        if (b.n >= kMaxSimulatedReductions || b.cur < 0) break;  // none of them taken
        if (b.cur == yyfinal()) {
          // Only the end of input is taken in the final state.
          for (unsigned int i = b.begin; i < b.end; ++i)
            if (items[i].token == 0) answers[items[i].slot] = b.n;
          break;
        }
        int rule = m_yydefred[b.cur];
        if (rule != 0) {
          reduce_branch(stack, b, rule);
          continue;
        }
        // Tokens the state takes are answered; those it reduces on stay,
        // with their rule; the others are not taken.
        unsigned int keep = b.begin;
        for (unsigned int i = b.begin; i < b.end; ++i) {
          int idx;
          int t = items[i].token;
          if (lookup(m_yycindex[b.cur], t, idx) || lookup(m_yysindex[b.cur], t, idx)) {
            answers[items[i].slot] = b.n;
          } else if (lookup(m_yyrindex[b.cur], t, idx)) {
            items[i].rule = m_yytable[idx];
            items[keep++] = items[i];
          }
        }
        b.end = keep;
        if (b.begin == b.end) break;
        std::sort(items.begin() + b.begin, items.begin() + b.end,
                  [](const SimItem& x, const SimItem& y) { return x.rule < y.rule; });
        // Every rule but the first gets its own branch; the first goes on here.
        unsigned int g = b.end;
        while (g > b.begin) {
          unsigned int h = g - 1;
          while (h > b.begin && items[h - 1].rule == items[g - 1].rule) --h;
          if (h == b.begin) break;
          SimBranch fork{h, g, b.floor, b.pushed, b.cur, b.n};
          reduce_branch(stack, fork, items[h].rule);
          work.push_back(std::move(fork));
          g = h;
        }
        b.end = g;
        reduce_branch(stack, b, items[b.begin].rule);
      }
    }
  }

  // A simulation of simulate_tokens: its tokens (items[begin, end)), its
  // stack (the dying stack's entries up to floor, then the states it pushed),
  // its current state and the reductions made.
  struct SimBranch {
    unsigned int begin;
    unsigned int end;
    unsigned int floor;
    std::vector<int> pushed;
    int cur;
    unsigned int n;
  };
  // One reduction of a simulation, as SimStack and simulate make it.
  void reduce_branch(const YYparsestate<T>* stack, SimBranch& b, int rule) const {
    ++b.n;
    unsigned int len = static_cast<unsigned int>(m_yylen[rule]);
    if (len <= b.pushed.size()) {
      b.pushed.resize(b.pushed.size() - len);
    } else {
      len -= static_cast<unsigned int>(b.pushed.size());
      b.pushed.clear();
      b.floor = len < b.floor ? b.floor - len : 1;
    }
    int top = !b.pushed.empty() ? b.pushed.back() : stack->StateAt(b.floor - 1);
    b.cur = goto_state(top, m_yylhs[rule]);
    b.pushed.push_back(b.cur);
  }

  // Whether the token is taken from the state after reductions (counted in n).
  // The simulation's stack grows as needed; a simulation that does not settle
  // within a bound answers false.
  bool is_expected(YYparsestate<T>* stack, unsigned int state, int token, unsigned int& n) const {
    SimStack sim;
    return simulate(stack, state, token, n, sim);
  }

  // The stack of a simulation: the entries of the stack it starts from up to
  // a floor, which pops lower, plus the states it pushed itself; starting a
  // simulation copies nothing, however deep the stack.
  class SimStack {
   public:
    SimStack() : m_base(nullptr), m_floor(0), m_pushed(nullptr), m_count(0), m_cap(0) {}
    ~SimStack() { delete[] m_pushed; }
    void Start(const YYparsestate<T>* base) {
      m_base = base;
      m_floor = base->Depth() + 1;
      m_count = 0;
    }
    void Pop(unsigned int n) {
      if (n <= m_count) {
        m_count -= n;
        return;
      }
      n -= m_count;
      m_count = 0;
      // Never below the bottom entry.
      m_floor = n < m_floor ? m_floor - n : 1;
    }
    int TopState() const { return m_count > 0 ? m_pushed[m_count - 1] : m_base->StateAt(m_floor - 1); }
    void PushState(int state) {
      if (m_count == m_cap) {
        unsigned int cap = m_cap < 32 ? 32 : m_cap * 2;
        int* n = new int[cap];
        if (m_count > 0) std::memcpy(n, m_pushed, m_count * sizeof(int));
        delete[] m_pushed;
        m_pushed = n;
        m_cap = cap;
      }
      m_pushed[m_count++] = state;
    }

   private:
    SimStack(const SimStack&) = delete;
    SimStack& operator=(const SimStack&) = delete;
    const YYparsestate<T>* m_base;
    unsigned int m_floor;  // entries of the base still in the stack
    int* m_pushed;
    unsigned int m_count;
    unsigned int m_cap;
  };

  // is_expected on the given simulation stack (its contents are replaced).
  bool simulate(YYparsestate<T>* stack, unsigned int state, int token, unsigned int& n, SimStack& sim) const {
    sim.Start(stack);
    int cur = static_cast<int>(state);
    n = 0;
    for (unsigned int steps = 0; steps < kMaxSimulatedReductions; ++steps) {
      if (cur == yyfinal()) return token == 0;
      if (cur < 0) return false;
      int rule = m_yydefred[cur];
      if (rule == 0) {
        int idx;
        if (lookup(m_yycindex[cur], token, idx) || lookup(m_yysindex[cur], token, idx)) return true;
        if (!lookup(m_yyrindex[cur], token, idx)) return false;
        rule = m_yytable[idx];
      }
      ++n;
      sim.Pop(static_cast<unsigned int>(m_yylen[rule]));
      cur = goto_state(sim.TopState(), m_yylhs[rule]);
      sim.PushState(cur);
    }
    return false;
  }

  // Whether the end of input takes the thread from its state to acceptance
  // by default reductions and reductions on the end token alone (no
  // conflict entry, no shift, no error on the way) of rules whose actions
  // do nothing while exploring: the trial run an exploration of the end
  // would make, found from the tables. The walk reads the thread's stack at
  // any depth (its frozen segments too: acceptance pops down to the bottom
  // entry) and keeps the states it pushes in a small array; one that would
  // pop the bottom entry or push more answers false (the exploration then
  // runs). Packed tables only (their rules tell the actions' kind;
  // UsePackedTables sets all four or none).
  // The walk goes by legs: a leg starts from a state c on the entry u below
  // it (the thread's state on its stack, then each goto after the stack was
  // popped) and runs until it pops u; what it comes to depends on c and u
  // alone, so that legs are kept by the two (see quiet_leg).
  static const unsigned int kQuietPushes = 64;
  bool end_is_quiet(const Thread<T>* t) const {
    if (m_rules == nullptr || m_final < 0) return false;
    const YYparsestate<T>& ps = t->m_ps;
    int c = t->m_state;
    // The walk's legs take the thread's state for its stack's top entry.
    if (ps.TopState() != c) return false;
    // Entries of the thread's stack under the leg's first state, and the
    // top one of them (-1: none, the leg starts at the stack's bottom).
    unsigned int kept = ps.Depth();
    int u = kept > 0 ? ps.StateAt(kept - 1) : -1;
    unsigned int steps = 0;
    for (;;) {
      QuietLegSlot& slot = s_quiet_legs[quiet_leg_slot(u, c)];
      QuietLeg leg;
      if (!slot.Read(m_states, u, c, leg)) {
        leg = quiet_leg(u, c);
        slot.Write(m_states, leg);
      }
      if (leg.kind == kLegAccepts) return steps + leg.steps < kMaxSimulatedReductions;
      if (leg.kind != kLegPops) return false;
      steps += leg.steps;
      if (steps >= kMaxSimulatedReductions || leg.pops >= kept) return false;
      kept -= leg.pops;
      // The goto passes the chain states at once, as the engine's steps do
      // (their rules have no action); the next leg starts from it on u.
      u = ps.StateAt(kept - 1);
      c = goto_t<true>(u, leg.lhs);
    }
  }

  // A leg of the end's walk: from state c pushed on the entry u (-1: on no
  // entry, the stack's bottom), the reductions on the end token up to
  // the first that pops u (kLegPops: the stack entries it pops, u the first,
  // and the rule's side, whose goto from the entry under them starts the next
  // leg), to acceptance (kLegAccepts) or to what ends the walk with false
  // (kLegFails); steps, the reductions it made (for kLegAccepts, those before
  // the final state).
  enum QuietLegKind : unsigned char { kLegNone, kLegAccepts, kLegFails, kLegPops };
  struct QuietLeg {
    int u;
    int c;
    QuietLegKind kind;
    unsigned int steps;
    unsigned int pops;
    int lhs;
  };
  // Legs kept for the process, shared by every parser and thread, one a slot
  // by its tables (the state records') and its two states: a slot is written
  // under its sequence number (odd while it is written, a writer that finds
  // it odd or loses the race leaves it) and read only when the number is even
  // and the same before and after the read.
  struct QuietLegSlot {
    std::atomic<unsigned int> seq;
    std::atomic<const void*> tables;
    std::atomic<int> u;
    std::atomic<int> c;
    std::atomic<unsigned int> kind;
    std::atomic<unsigned int> steps;
    std::atomic<unsigned int> pops;
    std::atomic<int> lhs;
    bool Read(const void* t, int su, int sc, QuietLeg& leg) const {
      const unsigned int s = seq.load(std::memory_order_acquire);
      if ((s & 1) != 0) return false;
      const void* st = tables.load(std::memory_order_relaxed);
      const int lu = u.load(std::memory_order_relaxed);
      const int lc = c.load(std::memory_order_relaxed);
      const unsigned int k = kind.load(std::memory_order_relaxed);
      leg.steps = steps.load(std::memory_order_relaxed);
      leg.pops = pops.load(std::memory_order_relaxed);
      leg.lhs = lhs.load(std::memory_order_relaxed);
      std::atomic_thread_fence(std::memory_order_acquire);
      if (seq.load(std::memory_order_relaxed) != s) return false;
      if (st != t || lu != su || lc != sc || k == kLegNone) return false;
      leg.u = su;
      leg.c = sc;
      leg.kind = static_cast<QuietLegKind>(k);
      return true;
    }
    void Write(const void* t, const QuietLeg& leg) {
      unsigned int s = seq.load(std::memory_order_relaxed);
      if ((s & 1) != 0 || !seq.compare_exchange_strong(s, s + 1, std::memory_order_acq_rel)) return;
      tables.store(t, std::memory_order_relaxed);
      u.store(leg.u, std::memory_order_relaxed);
      c.store(leg.c, std::memory_order_relaxed);
      kind.store(leg.kind, std::memory_order_relaxed);
      steps.store(leg.steps, std::memory_order_relaxed);
      pops.store(leg.pops, std::memory_order_relaxed);
      lhs.store(leg.lhs, std::memory_order_relaxed);
      seq.store(s + 2, std::memory_order_release);
    }
  };
  static const unsigned int kQuietLegSlots = 1024;
  static QuietLegSlot s_quiet_legs[kQuietLegSlots];
  unsigned int quiet_leg_slot(int u, int c) const {
    const std::uint64_t key = (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(m_states)) >> 4) ^
                              (static_cast<std::uint64_t>(static_cast<unsigned int>(c)) << 16) ^
                              static_cast<unsigned int>(u);
    return static_cast<unsigned int>((key * 0x9E3779B97F4A7C15ull) >> 54);
  }
  QuietLeg quiet_leg(int u, int c) const {
    QuietLeg leg{u, c, kLegFails, 0, 0, 0};
    int pushed[kQuietPushes];
    pushed[0] = c;
    unsigned int np = 1;
    int cur = c;
    for (unsigned int steps = 0; steps < kMaxSimulatedReductions; ++steps) {
      if (cur == m_final) {
        leg.kind = kLegAccepts;
        leg.steps = steps;
        return leg;
      }
      const GLRStateEntry& se = m_states[static_cast<unsigned int>(cur)];
      int rule = se.defred;
      if (rule == 0) {
        // A shift or a conflict on the end of input: no quiet end.
        // (A state without default reduction: aindex is its row's base.)
        const GLRPackedEntry& e = m_combined[static_cast<unsigned int>(se.aindex)];
        if (e.check != kCombinedReduce) return leg;
        rule = e.value;
      }
      const GLRRuleEntry& r = m_rules[static_cast<unsigned int>(rule)];
      if (r.trial != 0) return leg;
      const unsigned int n = static_cast<unsigned int>(r.len);
      if (n > np) {
        leg.kind = kLegPops;
        leg.steps = steps + 1;
        leg.pops = n - np;
        leg.lhs = r.lhs;
        return leg;
      }
      np -= n;
      int below;
      if (np > 0) {
        below = pushed[np - 1];
      } else {
        if (u < 0) return leg;
        below = u;
      }
      cur = goto_t<true>(below, r.lhs);
      if (np == kQuietPushes) return leg;
      pushed[np++] = cur;
    }
    return leg;
  }

  // Reports the syntax error at the value with the tokens expected there;
  // at most once per parse, and not while exploring a conflict. Out of line,
  // as FillExpectedTokenList.
  __attribute__((noinline)) void CreateExpectedTokenListMessage(const T& value) {
    if (m_etl_done || !m_create_etl) return;
    if (IsExploring() && !m_explore) return;
    GLRExpectedTokenList* list = CreateTokenList();
    // The message's texts and parse info order the list's tokens by their
    // display names: the grammar's table of them, made once.
    if (list != nullptr) list->SetDisplayNames(DisplayNameTable::ForGrammar(m_yyname, m_maxtoken + 1, *list));
    if (m_first != nullptr && m_first->m_death_state != -1)
      FillExpectedTokenList(&m_first->m_death_stack, static_cast<unsigned int>(m_first->m_death_state), list);
    for (Thread<T>* r = m_recycled; r != nullptr && list != nullptr; r = r->m_next) {
      if (r->m_recycled_in != m_parse_count || r->m_death_state == -1 || r->m_death_line != Traits::Line(value) ||
          r->m_death_column != Traits::Column(value))
        continue;
      GLRExpectedTokenList* other = CreateTokenList();
      FillExpectedTokenList(&r->m_death_stack, static_cast<unsigned int>(r->m_death_state), other);
      // The token numbers the list holds, so that each test is one look-up.
      std::vector<unsigned char>& held = m_etl_held;
      held.assign(m_maxtoken + 1, 0);
      for (unsigned int i = 0; i < list->GetCount(); ++i) {
        int t = list->GetToken(i)->m_token;
        if (t >= 0 && static_cast<unsigned int>(t) <= m_maxtoken) held[static_cast<unsigned int>(t)] = 1;
      }
      // A token the list lacks goes to its end (a copy: the second list is
      // discarded whole).
      for (unsigned int i = 0; i < other->GetCount(); ++i) {
        GLRExpectedToken* tok = other->GetToken(i);
        int t = tok->m_token;
        bool in_range = t >= 0 && static_cast<unsigned int>(t) <= m_maxtoken;
        if (in_range ? held[static_cast<unsigned int>(t)] != 0 : list->HasToken(t)) continue;
        if (in_range) held[static_cast<unsigned int>(t)] = 1;
        list->AddToken(tok->m_name.data(), t, tok->m_reductions, tok->m_kind);
      }
      delete other;
    }
    GenerateMessage(list, 1, 1, GLRString("yacc"), value);
    m_etl_done = true;
  }

 protected:
  // Packed lookup: the index of the entry for (base, x), if there is one.
  bool lookup(int base, int x, int& idx) const {
    if (base == 0) return false;
    long i = static_cast<long>(base) + x;
    if (i < 0 || i > static_cast<long>(m_tablesize) || m_yycheck[i] != x) return false;
    idx = static_cast<int>(i);
    return true;
  }

  // The action for (base, x), if there is one: lookup and the action table
  // in one step. P: the packed tables are in use (the hot steps are
  // instantiated for each form, so that neither tests it per lookup).
  // Packed: the generator pads the entries and adds their offset to the
  // bases, so that every base (a missing one too) plus any token up to
  // m_maxtoken or any state stays inside them: the entry is read without a
  // test of the base or of the bounds.
  template <bool P>
  inline __attribute__((always_inline)) bool action_t(int base, int x, int& value) const {
    if constexpr (P) {
      // Both are non-negative: an unsigned sum indexes without widening.
      const GLRPackedEntry& e = m_packed[static_cast<unsigned int>(base) + static_cast<unsigned int>(x)];
      if (e.check != x) return false;
      value = e.value;
    } else {
      if (base == 0) return false;
      unsigned long i = static_cast<unsigned long>(static_cast<long>(base) + x);
      // A negative index wraps to a large one: one comparison bounds both ends.
      if (i > static_cast<unsigned long>(m_tablesize)) return false;
      if (m_yycheck[i] != x) return false;
      value = m_yytable[i];
    }
    return true;
  }
  bool action(int base, int x, int& value) const {
    return m_packed != nullptr ? action_t<true>(base, x, value) : action_t<false>(base, x, value);
  }

  // A state's bases and default reduction.
  template <bool P>
  int state_defred_t(int s) const {
    if constexpr (P) return m_states[static_cast<unsigned int>(s)].defred;
    else return m_yydefred[s];
  }
  int state_defred(int s) const { return m_states != nullptr ? m_states[s].defred : m_yydefred[s]; }
  // A state's combined row base; 0 (a row without entries, as its rows are)
  // for a state with a default reduction.
  int row_base(int s) const {
    const int a = m_states[static_cast<unsigned int>(s)].aindex;
    return a >= 0 ? a : 0;
  }
  // The combined row's entry for (state's base, token): found or not.
  inline __attribute__((always_inline)) const GLRPackedEntry& combined_t(int base, int x) const {
    return m_combined[static_cast<unsigned int>(base) + static_cast<unsigned int>(x)];
  }

  // The goto on the plain tables, whose goto entries the generator leaves
  // as they are (see goto_t); the expected-token simulation's too.
  inline __attribute__((always_inline)) int goto_state(int uncovered, int lhs) const {
    int target;
    if (action_t<false>(m_yygindex[lhs], uncovered, target)) return target;
    return m_yydgoto[lhs];
  }
  // The state a reduction leaves on top: the goto, and on the packed tables
  // the gotos of the states' chain rules after it (a default reduction by a
  // rule of one symbol without action only replaces the top state with the
  // goto of its side from the same uncovered state). Every reduction and
  // shift of the engine is followed by the state's default reductions, so
  // the stack, the values and every later step are those the single
  // reductions give; only the engine's steps see the skipped states. The
  // generator writes the packed gotos (entries and defaults) and the
  // combined rows' shifts as the states the chains from them end in, so that
  // a goto is one lookup and a shift needs no test. The expected-token
  // simulation counts reductions and keeps the plain gotos (goto_state).
  template <bool P>
  inline __attribute__((always_inline)) int goto_t(int uncovered, int lhs) const {
    if constexpr (P) {
      const GLRGotoEntry& g = m_gotos[static_cast<unsigned int>(lhs)];
      const GLRPackedEntry& e = m_packed[static_cast<unsigned int>(g.gindex) + static_cast<unsigned int>(uncovered)];
      return e.check == uncovered ? e.value : g.dgoto;
    } else {
      return goto_state(uncovered, lhs);
    }
  }

  void signal_common(const GLRString& source, const T& value) {
    SignalMessageToken(value);
    SignalMessageByteLoc(Location(Traits::Line(value), Traits::Column(value), Traits::Offset(value)));
    SignalMessageByteSize(Traits::TextLength(value));
    GLRString src(source);
    src.add_char(' ');
    src += m_name.data();
    SignalMessageSource(src.data());
  }

  // The step timers' clock (call-clock ticks, converted in the report).
  static std::uint64_t now_ticks() { return static_cast<std::uint64_t>(StepClockNow()); }

  // Internal codes: a bound of the parse was reached; the parse was
  // cancelled between two tokens.
  static constexpr int kLimitReached = -95;
  static constexpr int kCancelled = -90;

  bool parse2(T* result, int start_token) {
    m_result = result;
    release_saved(m_saved_ps);
    m_thread_died = false;
    m_keep_only_pending = false;
    m_start_loc = Location(m_line, m_column + 1, m_pos);
    m_start_pos = m_pos;
    if (m_at_end) {
      empty_copy_target();
      return true;
    }
    m_copy_origin = m_pos;
    Getc();
    if (m_char == 0) {
      empty_copy_target();
      return true;
    }
    Thread<T>* t = get_new_thread(m_next_thread_number++);
    append_thread(t);
    m_lookahead = -1;
    m_current = t;
    default_reductions(t);
    if (start_token >= 1)
      m_lookahead = start_token;
    else
      readtoken();

    const volatile unsigned char* cancel = CancelFlag();
    m_cancel = cancel != nullptr ? cancel : &kNeverCancelled;
    for (;;) {
      if (cancel != nullptr && *cancel != 0) return false;
      bool end_round = false;
      for (Thread<T>* th = m_first; th != nullptr && !end_round;) {
        m_current = th;
        int rc = run_thread();
        if (rc == kCancelled) return false;
        // The common step: a thread alone took the token and lives on, so
        // the round is over.
        if (rc == 0 && m_thread_count == 1 && !m_keep_only_pending) break;
        if (rc == kLimitReached) return limit_reached("GLR Parser: too many parse threads");
        if (m_thread_count >= 2 && (rc == 0 || rc == GLR_ACCEPT)) rc = merge_check(th, rc);
        Thread<T>* next = th->m_next;
        if (m_keep_only_pending) {
          m_keep_only_pending = false;
          if (m_thread_count >= 2) {
            keep_only(th);
            end_round = true;
          }
        }
        switch (rc) {
          case 0:
            break;
          case GLR_ACCEPT:
            if (m_thread_count == 1 && !m_thread_died) {
              clear_threadlist();
              clear_lexemelist();
              yyaccept();
              return true;
            }
            break;
          case GLR_HARD_ABORT:
            clear_threadlist();
            clear_lexemelist();
            OnHardAbort();
            copy_input_buffer();
            return false;
          case GLR_KILL_THREAD_IF_OTHERS:
            if (m_thread_count < 2) break;
            // fall through
          case GLR_KILL_THREAD:
            take_death_record(th);
            if (m_thread_count == 1 && m_thread_died && !m_replay && !m_explore && IsExploring() &&
                m_saved_ps != nullptr) {
              // The other interpretations died in this round and this one is
              // still exploring: its death is left to the replay that follows
              // the round, where it recurs with the actions on and reports
              // its syntax error (instead of failing without a message).
            } else if (m_thread_count == 1) {
              CreateExpectedTokenListMessage(m_value);
              if (OnKillLastThread(m_first->m_state, &m_first->m_death_stack)) {
                clear_thread(th);
                yyabort();
                return false;
              }
            } else {
              clear_thread(th);
              m_thread_died = true;
            }
            break;
          case GLR_KEEP_ONLY_THREAD:
            if (m_thread_count >= 2) {
              keep_only(th);
              end_round = true;
            }
            break;
          case GLR_ABORT:
            if ((!IsExploring() || m_explore) && abort_hook()) {
              clear_threadlist();
              clear_lexemelist();
              return false;
            }
            break;
          case GLR_QUIT:
            clear_threadlist();
            clear_lexemelist();
            return false;
          default:
            break;
        }
        th = next;
      }
      if (m_thread_count == 1 && !m_thread_died && !m_replay) {
        // The common round: one thread, none died, nothing to replay.
        if (m_create_etl) take_death_record(m_first);
        readtoken();
        continue;
      }
      if (!m_replay && m_thread_died && m_thread_count == 1) switch_to_replay_mode();
      m_thread_died = false;
      if (m_thread_count == 0) return false;
      if (m_create_etl) take_death_record(m_first);
      if (m_replay && (m_lex_cursor == nullptr || m_lex_cursor->next == nullptr)) end_replay();
      readtoken();
      if (m_thread_count >= 2 && !append_lexeme(m_value, m_lookahead))
        return limit_reached("GLR Parser: too many tokens recorded while resolving a conflict");
    }
  }

  int default_reductions(Thread<T>* t) {
    return m_packed != nullptr ? default_reductions_t<true>(t) : default_reductions_t<false>(t);
  }
  template <bool P>
  inline __attribute__((always_inline)) int default_reductions_t(Thread<T>* t) {
    for (int rule; (rule = state_defred_t<P>(t->m_state)) != 0;) {
      int rc = reduce_t<P, true>(t, rule);
      if (rc != 0) return rc;
    }
    return 0;
  }

  // The default reductions of a step (as default_reductions_t); on the
  // packed tables each reads the state's one field that tells its default
  // reduction or, where it has none, its combined row's base, which the
  // next lookup then takes from base.
  template <bool P>
  inline __attribute__((always_inline)) int step_reductions_t(Thread<T>* t, int& base) {
    if constexpr (P) {
      for (;;) {
        const int a = m_states[static_cast<unsigned int>(t->m_state)].aindex;
        if (a >= 0) {
          base = a;
          return 0;
        }
        const int rc = reduce_t<true, true>(t, ~a);
        if (rc != 0) return rc;
      }
    } else {
      (void)base;
      return default_reductions_t<false>(t);
    }
  }

  // A shift to the target a combined row gives (on the packed tables the
  // state the chain rules from it end in, see goto_t).
  template <bool P>
  inline __attribute__((always_inline)) void shift_t(Thread<T>* t, int target) {
    t->m_lookahead = -1;
    t->m_error_tried = false;
    t->m_state = target;
    t->m_ps.PushLive(target, m_value);
  }
  // A conflict's shift, to byacc's target: on the packed tables a target
  // state whose default reduction is a chain rule takes the goto of its side
  // from the state below, as the combined rows' shifts have it.
  template <bool P>
  void conflict_shift_t(Thread<T>* t, int target) {
    if constexpr (P) {
      int c = m_states[static_cast<unsigned int>(target)].chain;
      if (c != 0) target = goto_t<true>(t->m_ps.TopState(), c);
    }
    shift_t<P>(t, target);
  }

  // One thread's steps on the current token (see parse2).
  int run_thread() { return m_packed != nullptr ? run_thread_t<true>() : run_thread_t<false>(); }
  template <bool P>
  int run_thread_t() {
    Thread<T>* t = m_current;
    int rc;
    t->m_lookahead = m_lookahead;
    t->m_error_tried = false;
    if (t->m_doomed) return GLR_KILL_THREAD;
    if (t->m_conflict_reduce_pending) {
      t->m_conflict_reduce_pending = false;
      int i = t->PeekLatestConflictIndex();
      if (i >= 0) {
        if ((rc = reduce_t<P>(t, m_yyctable[i])) != 0) return rc;
        if ((rc = default_reductions_t<P>(t)) != 0) return rc;
      }
    }
    return run_steps_t<P>(t);
  }
  // A thread's steps on the packed tables when a token comes that they are
  // not padded for (above m_maxtoken): the plain tables bound every lookup.
  __attribute__((noinline)) int run_plain_steps(Thread<T>* t) { return run_steps_t<false>(t); }
  template <bool P>
  inline __attribute__((always_inline)) int run_steps_t(Thread<T>* t) {
    int rc;
    // The combined row's base of t's state (see step_reductions_t).
    int base = P ? row_base(t->m_state) : 0;
    for (;;) {
      // One comparison finds a taken token (negative) and, on the packed
      // tables, a token above those they are padded for.
      if (static_cast<unsigned int>(t->m_lookahead) > (P ? m_maxtoken : 0x7fffffffu)) {
        if (t->m_lookahead < 0) {
          // The token is taken. A thread alone goes on with the next token
          // here, doing what the rounds of parse2 do between two runs of
          // one thread (replaying or not), instead of returning to them.
          // (A pending keep-only needs no test of its own: it is set only
          // while other threads live, and no thread dies during a run.)
          if (m_thread_count != 1 || m_thread_died) return 0;
          if (m_create_etl) take_death_record(t);
          if (m_replay && (m_lex_cursor == nullptr || m_lex_cursor->next == nullptr)) end_replay();
          readtoken();
          if (*m_cancel != 0) return kCancelled;
          t->m_lookahead = m_lookahead;
          t->m_error_tried = false;
          // The state and so base stay: reading the token (and the end of
          // input's hook, which may snapshot the stack or start a replay)
          // changes no thread's state.
        }
        if constexpr (P) {
          if (static_cast<unsigned int>(t->m_lookahead) > m_maxtoken) return run_plain_steps(t);
        }
      }
      int tok = t->m_lookahead;
      int act;
      // A token with a conflict entry has neither a shift nor a reduce entry
      // in the same state (byacc -B lists all its actions there; the grammar
      // generator refuses tables where it does not). On the packed tables one
      // lookup in the combined row tells which; on the plain ones the shift
      // and reduce lookups, which nearly every step ends with, come first.
      bool conflict;
      if constexpr (P) {
        const GLRPackedEntry& e = combined_t(base, tok);
        const int check = e.check;
        act = e.value;
        if (check == tok) {
          shift_t<P>(t, act);
          if ((rc = step_reductions_t<P>(t, base)) != 0) return rc;
          continue;
        }
        if (check == tok + kCombinedReduce) {
          if ((rc = reduce_t<P, true>(t, act)) != 0) return rc;
          if ((rc = step_reductions_t<P>(t, base)) != 0) return rc;
          continue;
        }
        conflict = check == tok + kCombinedConflict;
      } else {
        const int s = t->m_state;
        if (action_t<P>(m_yysindex[s], tok, act)) {
          shift_t<P>(t, act);
          if ((rc = step_reductions_t<P>(t, base)) != 0) return rc;
          continue;
        }
        if (action_t<P>(m_yyrindex[s], tok, act)) {
          if ((rc = reduce_t<P, true>(t, act)) != 0) return rc;
          if ((rc = step_reductions_t<P>(t, base)) != 0) return rc;
          continue;
        }
        const int c = m_yycindex[s];
        conflict = c != 0 && action_t<P>(c, tok, act);
      }
      if (conflict) {
        int k0 = act;
        if (m_replay) {
          int ci = t->PopConflictIndex();
          if (ci < 0) return GLR_KILL_THREAD;  // no recorded choice left
          if (ci == k0) {
            conflict_shift_t<P>(t, m_yyctable[ci]);
          } else if ((rc = reduce_t<P>(t, m_yyctable[ci])) != 0) {
            return rc;
          }
        } else {
          t->m_death_state = -1;
          int k = k0;
          bool has_shift = m_yyctable[k0] != -1;
          if (!has_shift) k = k0 + 1;
          if (m_explore) return explore_mode_conflict();
          if (m_saved_ps == nullptr) {
            m_saved_ps = snapshot(t->m_ps, t->m_state);
            t->m_ps.m_exploring = true;
          }
          for (int i = 1; m_yyctable[k + i] >= 0; ++i) {
            if (m_thread_count == 1 && m_timer1 == 0) m_timer1 = now_ticks();
            if (m_thread_count >= m_max_threads) return kLimitReached;
            Thread<T>* f = get_new_thread(t, m_next_thread_number++, k + i);
            append_thread(f);
            if (t->m_shift_on_conflict && has_shift) f->m_doomed = true;
          }
          if (m_lex_first == nullptr) {
            T empty;
            std::memset(static_cast<void*>(&empty), 0, sizeof(T));
            append_lexeme(empty, 0);
            append_lexeme(m_value, m_lookahead);
          }
          if (m_thread_count >= 2) t->PushConflictIndex(k);
          if (has_shift) {
            conflict_shift_t<P>(t, m_yyctable[k]);
          } else if ((rc = reduce_t<P>(t, m_yyctable[k])) != 0) {
            return rc;
          }
        }
        if ((rc = step_reductions_t<P>(t, base)) != 0) return rc;
        continue;
      }
      // No action for the lookahead. A thread whose acceptance was put off
      // while other threads lived accepts now instead of dying in the final
      // state (which has no action for the end of input: the grammar
      // generator refuses tables where it has, so that the test waits for
      // the lookups to fail instead of coming before them at every step).
      if (tok == 0 && t->m_state == m_final && OnAccept()) return GLR_ACCEPT;
      if (tok <= 0) return GLR_KILL_THREAD;
      if (t->m_error_tried) {
        t->m_lookahead = -1;
        continue;
      }
      t->m_error_tried = true;
      for (;;) {
        // The error token (256) from the top state; every table is padded
        // for it, as it is below the grammar's first token.
        const int top = t->m_ps.TopState();
        // 1 a conflict, 2 a shift (act its target), 3 a reduction (act its rule), 0 none.
        int kind = 0;
        if constexpr (P) {
          const GLRPackedEntry& e = combined_t(row_base(top), 256);
          act = e.value;
          if (e.check == 256 + kCombinedConflict) kind = 1;
          else if (e.check == 256) kind = 2;
          else if (e.check == 256 + kCombinedReduce) kind = 3;
        } else {
          const int c = m_yycindex[top];
          if (c != 0 && action_t<P>(c, 256, act)) kind = 1;
          else if (action_t<P>(m_yysindex[top], 256, act)) kind = 2;
          else if (action_t<P>(m_yyrindex[top], 256, act)) kind = 3;
        }
        if (kind == 1) {
          t->m_lookahead = 256;
          break;
        }
        if (kind == 2) {
          t->m_state = act;
          t->m_ps.PushLive(t->m_state, m_value);
          if ((rc = step_reductions_t<P>(t, base)) != 0) return rc;
          break;
        }
        if (kind == 3) {
          if ((rc = reduce_t<P>(t, act)) != 0) return rc;
          if ((rc = step_reductions_t<P>(t, base)) != 0) return rc;
          continue;
        }
        if (m_thread_count > 1) return GLR_KILL_THREAD;
        take_death_record(t);
        T v = m_value;
        Traits::SetLineColumn(v, m_line, m_column);
        CreateExpectedTokenListMessage(v);
        return yyabort();
      }
    }
  }

  // A conflict met while the explore mode was set from outside: the parse
  // ends.
  __attribute__((cold, noinline)) int explore_mode_conflict() {
    GenerateMessage(
        GLRString("TEST: GLR Parser: FATAL: Explorer mode externally set, cannot explore to resolve the conflict"), 1,
        4, GLRString("yacc"), m_value);
    return yyquit();
  }

  // A reduction of thread t, the one running (m_current: the steps pass it
  // on instead of reading it again after each store). The common cases of a
  // rule without action (its kind kRuleUnit or kRuleInPlace) whose entries
  // the stack holds itself take a few steps inline; every other goes to reduce_general_t, or with
  // INL (the default reductions and those on the lookahead, nearly all
  // reductions) to reduce_body_t inline, without a call.
  template <bool P, bool INL = false>
  inline __attribute__((always_inline)) int reduce_t(Thread<T>* t, int rule) {
    if constexpr (P) {
      const GLRRuleEntry& r = m_rules[static_cast<unsigned int>(rule)];
      if (r.kind == kRuleUnit) {
        YYparsestate<T>& ps = t->m_ps;
        if (ps.OwnMoreThan(1)) {
          int st = goto_t<true>(ps.m_state_top[-1], r.lhs);
          t->m_state = st;
          ps.ReplaceTopState(st);
          return 0;
        }
      } else if (r.kind == kRuleInPlace) {
        const unsigned int n = static_cast<unsigned int>(r.len);
        YYparsestate<T>& ps = t->m_ps;
        if (ps.OwnMoreThan(n)) {
          int st = goto_t<true>(ps.m_state_top[-static_cast<int>(n)], r.lhs);
          t->m_state = st;
          ps.ReduceInPlace(n, st);
          return 0;
        }
      }
    }
    if constexpr (INL) return reduce_body_t<P>(t, rule);
    else return reduce_general_t<P>(t, rule);
  }
  template <bool P>
  __attribute__((noinline)) int reduce_general_t(Thread<T>* t, int rule) {
    return reduce_body_t<P>(t, rule);
  }
  // The rule's action: through the grammar's routine when it has a table of
  // them, else through action_code.
  inline __attribute__((always_inline)) int run_action(int rule, YYparsestate<T>& ps) {
    if (m_routines != nullptr) {
      const ActionRoutine f = m_routines[rule];
      return f != nullptr ? f(this, &ps) : 0;
    }
    return action_code(rule, &ps);
  }
  // The same for a rule the packed tables give an action (its routine is there).
  inline __attribute__((always_inline)) int run_own_action(int rule, YYparsestate<T>& ps) {
    if (m_routines != nullptr) return m_routines[rule](this, &ps);
    return action_code(rule, &ps);
  }
  // Any reduction: the rule's action, then the goto.
  template <bool P>
  inline __attribute__((always_inline)) int reduce_body_t(Thread<T>* t, int rule) {
    YYparsestate<T>& ps = t->m_ps;
    int n, lhs;
    bool has_action;
    if constexpr (P) {
      const GLRRuleEntry& r = m_rules[static_cast<unsigned int>(rule)];
      n = r.len;
      lhs = r.lhs;
      has_action = r.kind >= kRuleCopy;
      if (r.kind == kRuleOwn) {
        // The action builds $$ in $1's own entry (most actions), which then
        // becomes the rule's entry: nothing is copied (the rule has symbols
        // and is not the start side's, so it does not accept).
        ps.Materialize(static_cast<unsigned int>(n) + kActionReach);
        ps.m_rule_target = ps.m_value_top + (1 - n);
        int code = run_own_action(rule, ps);
        if (code != 0 && (code = settle_code(code)) != 0) return code;
        int st = goto_t<true>(ps.m_state_top[-n], lhs);
        t->m_state = st;
        ps.ReduceInPlace(static_cast<unsigned int>(n), st);
        return 0;
      }
    } else {
      n = m_yylen[rule];
      lhs = m_yylhs[rule];
      has_action = true;  // the plain tables do not tell
    }
    if (n == 0 && !has_action) {
      // An empty rule without action: its value is the default one, pushed
      // as it is.
      int u = ps.TopState();
      if (u == 0 && lhs == 0) {
        ps.m_rule_result = *m_default_value;
        return accept_reduction(t);
      }
      t->m_state = goto_t<P>(u, lhs);
      ps.PushLive(t->m_state, *m_default_value);
      return 0;
    }
    if (n > 0 && !has_action) {
      // No action: the rule's value is its first value, which stays where it
      // is; only the state changes (acceptance takes the general way).
      ps.Materialize(static_cast<unsigned int>(n) + 1);
      int u = ps.m_state_top[-n];
      if (u != 0 || lhs != 0) {
        t->m_state = goto_t<P>(u, lhs);
        ps.ReduceInPlace(static_cast<unsigned int>(n), t->m_state);
        return 0;
      }
    }
    ps.Materialize(static_cast<unsigned int>(n) + kActionReach);
    ps.m_rule_result = n > 0 ? ps.m_value_top[1 - n] : *m_default_value;
    ps.m_rule_target = &ps.m_rule_result;
    int code = run_action(rule, ps);
    if (code != 0 && (code = settle_code(code)) != 0) return code;
    if (n > 0) {
      // $$ goes into $1's entry, which becomes the rule's entry: the same
      // stack as popping n entries and pushing $$, without the push's checks.
      int u = ps.m_state_top[-n];
      if (u == 0 && lhs == 0) {
        ps.PopLive(static_cast<unsigned int>(n));
        return accept_reduction(t);
      }
      ps.m_value_top[1 - n] = ps.m_rule_result;
      t->m_state = goto_t<P>(u, lhs);
      ps.ReduceInPlace(static_cast<unsigned int>(n), t->m_state);
      return 0;
    }
    int u = ps.TopState();
    if (u == 0 && lhs == 0) return accept_reduction(t);
    t->m_state = goto_t<P>(u, lhs);
    ps.PushLive(t->m_state, ps.m_rule_result);
    return 0;
  }

  // What an action's control code does to its reduction: 0, the reduction
  // completes; else the code the reduction returns.
  inline __attribute__((always_inline)) int settle_code(int code) {
    switch (code) {
      case GLR_KILL_THREAD_IF_OTHERS:
        // Alone the code is ignored and the reduction completes.
        return m_thread_count >= 2 ? GLR_KILL_THREAD : 0;
      case GLR_KEEP_ONLY_THREAD:
        // The reduction completes; the other threads die when this thread's
        // run ends.
        if (m_thread_count >= 2) m_keep_only_pending = true;
        return 0;
      case GLR_KILL_THREAD:
      case GLR_HARD_ABORT:
      case GLR_ACCEPT:
        return code;
      default:
        GenerateMessage(GLRString("TEST: GLR Parser: using default case in action switch"), 1, 4, GLRString("yacc"),
                        m_value);
        return GLR_HARD_ABORT;
    }
  }
  // The start symbol is complete: the thread moves to the final state.
  int accept_reduction(Thread<T>* t) {
    YYparsestate<T>& ps = t->m_ps;
    t->m_state = yyfinal();
    if (m_result != nullptr) {
      *m_result = ps.m_rule_result;
      return GLR_ACCEPT;
    }
    ps.Push(t->m_state, ps.m_rule_result);
    if (t->m_lookahead < 0) {
      // The record has no position of its own: none of an earlier death
      // may stay with it.
      t->m_death_state = t->m_state;
      t->m_death_line = 0;
      t->m_death_column = 0;
      t->m_death_stack.RefreshStateStackOf(t->m_ps);
      // Only a thread alone reads ahead from the lexer: while others live
      // the token belongs to every thread, and while replaying the next
      // token is the next recorded one. The waiting thread accepts in its
      // next run when that token ends the input.
      if (m_thread_count > 1) return 0;
      int la;
      if (m_replay)
        la = (m_lex_cursor != nullptr && m_lex_cursor->next != nullptr) ? m_lex_cursor->next->token : 0;
      else
        la = yylex();
      t->m_lookahead = la < 0 ? 0 : la;
    }
    if (t->m_lookahead != 0) return 0;
    return OnAccept() ? GLR_ACCEPT : 0;
  }

  // The next token: the lexer's, or the next recorded one while replaying.
  // Inline for the lexer's common token; the rest out of line.
  inline __attribute__((always_inline)) void readtoken() {
    if (m_replay) {
      read_recorded();
    } else {
      m_lookahead = yylex();
    }
    if (m_lookahead <= 0) at_end_of_tokens();
  }
  __attribute__((noinline)) void read_recorded() {
    m_lex_cursor = m_lex_cursor != nullptr ? m_lex_cursor->next : nullptr;
    if (m_lex_cursor != nullptr) {
      m_lookahead = m_lex_cursor->token;
      m_value = m_lex_cursor->value;
    } else {
      m_lookahead = 0;
    }
  }
  // A lexer's negative token is the end of input (without the hook); the
  // end of input calls the hook between two steps.
  __attribute__((noinline)) void at_end_of_tokens() {
    if (m_lookahead < 0) {
      m_lookahead = 0;
    } else {
      m_between_steps = true;
      OnEndOfInput();
      m_between_steps = false;
    }
  }

  // The last recorded token was replayed: reading goes on from the lexer.
  __attribute__((noinline)) void end_replay() {
    clear_lexemelist();
    m_replay = false;
    m_first->ClearConflictInfo();
  }

  // OnAbort, called between two steps (see SwitchToExploreMode).
  bool abort_hook() {
    m_between_steps = true;
    bool r = OnAbort();
    m_between_steps = false;
    return r;
  }

  int merge_check(Thread<T>* cur, int rc) {
    for (Thread<T>* e = m_first; e != nullptr && e != cur; e = e->m_next) {
      if (e->m_state != cur->m_state) continue;
      if (!e->m_ps.SameStateStack(cur->m_ps)) return rc;
      if (e->m_ticket > 0 && cur->m_ticket > 0 && e->m_ticket != cur->m_ticket) return GLR_KILL_THREAD;
      report_ambiguity();
      return GLR_HARD_ABORT;
    }
    return rc;
  }

  __attribute__((cold, noinline)) void report_ambiguity() {
    GLRString context;
    if (m_input != nullptr) {
      std::uint64_t off = m_start_loc.offset;
      std::uint64_t end = off;
      while (end < m_input_size && m_input[end] != 0 && end - off <= 1000) ++end;
      if (end - off > 1000) {
        context.add_string(m_input + off, 1000);
        context += "...";
      } else {
        context.add_string(m_input + off, end - off);
      }
    }
    GLRString format = GLRMessageText(MSGTXT_AMBIGUOUS);
    const char* fmt = format.data();
    int len = std::snprintf(nullptr, 0, fmt, m_name.data(), static_cast<int>(m_line), context.data());
    GLRString text;
    if (len > 0) {
      char* buf = new char[static_cast<std::size_t>(len) + 1];
      std::snprintf(buf, static_cast<std::size_t>(len) + 1, fmt, m_name.data(), static_cast<int>(m_line),
                    context.data());
      text.add_string(buf, static_cast<std::size_t>(len));
      delete[] buf;
    }
    GenerateMessage(text, 1, 1, GLRString("yacc"), m_value);
  }

  __attribute__((cold, noinline)) bool limit_reached(const char* text) {
    GenerateMessage(GLRString(text), 1, 1, GLRString("yacc"), m_value);
    clear_threadlist();
    clear_lexemelist();
    OnHardAbort();
    copy_input_buffer();
    return false;
  }

  void keep_only(Thread<T>* keep) {
    for (Thread<T>* o = m_first; o != nullptr;) {
      Thread<T>* n = o->m_next;
      if (o->m_number != keep->m_number) clear_thread(o);
      o = n;
    }
    m_thread_died = true;
  }

  // Taken once per token while expected-token messages are on: kept inline.
  inline __attribute__((always_inline)) void take_death_record(Thread<T>* t) {
    t->m_death_state = t->m_state;
    t->m_death_stack.RefreshStateStackOf(t->m_ps);
    t->m_death_line = m_line;
    t->m_death_column = m_column;
  }

  Thread<T>* get_new_thread(unsigned int number) {
    Thread<T>* t = m_recycled;
    if (t != nullptr) {
      m_recycled = t->m_next;
      t->m_next = t->m_prev = nullptr;
      t->Init(number);
      return t;
    }
    return new_thread(number);
  }
  // A parser's first threads; later parses take recycled ones.
  __attribute__((cold, noinline)) static Thread<T>* new_thread(unsigned int number) { return new Thread<T>(number); }

  Thread<T>* get_new_thread(Thread<T>* parent, unsigned int number, int choice) {
    Thread<T>* t = get_new_thread(number);
    t->m_ps.ShareStacksOf(parent->m_ps);
    t->m_state = parent->m_state;
    t->m_lookahead = parent->m_lookahead;
    t->m_conflict_reduce_pending = true;
    t->m_error_tried = false;
    t->CopyConflictInfo(*parent);
    t->PushConflictIndex(choice);
    t->m_ps.m_exploring = true;
    t->m_shift_on_conflict = false;
    t->m_doomed = false;
    t->m_ticket = parent->m_ticket;
    return t;
  }

  void append_thread(Thread<T>* t) {
    t->m_prev = m_last;
    t->m_next = nullptr;
    if (m_last != nullptr)
      m_last->m_next = t;
    else
      m_first = t;
    m_last = t;
    ++m_thread_count;
  }

  void clear_thread(Thread<T>* t) {
    if (t->m_prev != nullptr)
      t->m_prev->m_next = t->m_next;
    else
      m_first = t->m_next;
    if (t->m_next != nullptr)
      t->m_next->m_prev = t->m_prev;
    else
      m_last = t->m_prev;
    --m_thread_count;
    t->m_recycled_in = m_parse_count;
    t->m_prev = nullptr;
    t->m_next = m_recycled;
    m_recycled = t;
    if (m_current == t) m_current = nullptr;
  }

  void clear_threadlist() {
    while (m_first != nullptr) clear_thread(m_first);
  }

  // The lexeme and thread steps below stay inline in the engine's loop.
  inline __attribute__((always_inline)) bool append_lexeme(const T& value, int token) {
    if (m_lexeme_count >= m_max_lexemes) return false;
    Lexeme<T>* l = next_lexeme_record();
    l->value = value;
    l->token = token;
    l->next = nullptr;
    if (m_lex_last != nullptr)
      m_lex_last->next = l;
    else
      m_lex_first = l;
    m_lex_last = l;
    ++m_lexeme_count;
    return true;
  }

  // The next free record of the lexeme blocks: the current block's next
  // slot, else the block after it (kept from an earlier exploration), else
  // a new block at the end of the chain.
  Lexeme<T>* next_lexeme_record() {
    if (m_lex_block == nullptr || m_lex_block_used == kLexemesPerBlock) {
      LexemeBlock* next = m_lex_block == nullptr ? m_lex_blocks : m_lex_block->next;
      if (next == nullptr) {
        next = new LexemeBlock;
        next->next = nullptr;
        if (m_lex_block == nullptr)
          m_lex_blocks = next;
        else
          m_lex_block->next = next;
      }
      m_lex_block = next;
      m_lex_block_used = 0;
    }
    return &m_lex_block->items[m_lex_block_used++];
  }

  // Empties the lexeme list. The first block stays for the next
  // exploration; the others go back.
  inline __attribute__((always_inline)) void clear_lexemelist() {
    if (m_lex_blocks != nullptr) {
      LexemeBlock* b = m_lex_blocks->next;
      m_lex_blocks->next = nullptr;
      while (b != nullptr) {
        LexemeBlock* n = b->next;
        delete b;
        b = n;
      }
    }
    m_lex_block = nullptr;
    m_lex_block_used = 0;
    m_lex_first = m_lex_last = m_lex_cursor = nullptr;
    m_lexeme_count = 0;
  }

  // The stacks before a conflict, kept for the replay: they share the
  // thread's frozen entries instead of copying a deep stack. Not for use
  // inside a grammar action (see SwitchToExploreMode).
  YYparsestate<T>* snapshot(YYparsestate<T>& ps, int state) {
    YYparsestate<T>* s = take_saved();
    if (s == nullptr) s = new YYparsestate<T>(16, true);
    s->ShareStacksOf(ps);
    s->m_saved_state = state;
    s->m_rule_result = ps.m_rule_result;
    return s;
  }

  // The saved stacks of the parses of one parser are taken from one spare
  // kept between them (its arrays stay), instead of a new one each time.
  // A spare that grew large for a deep statement is let go.
  static const unsigned int kSpareCapacity = 4096;
  YYparsestate<T>* take_saved() {
    YYparsestate<T>* s = m_spare_ps;
    m_spare_ps = nullptr;
    if (s != nullptr) {
      s->m_exploring = false;
      s->m_rule_target = &s->m_rule_result;
    }
    return s;
  }
  // The test inline, the release out of line: most parses have no saved
  // stacks.
  void release_saved(YYparsestate<T>*& s) {
    if (s != nullptr) release_saved_stacks(s);
  }
  __attribute__((noinline)) void release_saved_stacks(YYparsestate<T>*& s) {
    if (m_spare_ps == nullptr && s->HasValues() && s->Capacity() <= kSpareCapacity) {
      s->Reset();
      m_spare_ps = s;
    } else {
      delete s;
    }
    s = nullptr;
  }

  bool switch_to_replay_mode() {
    if (m_thread_count != 1) return false;
    if (m_timer1 != 0) {
      m_timer2 = now_ticks();
      if (m_timer2 > m_timer1) GLRAddExploreReplayTicks(static_cast<long long>(m_timer2 - m_timer1));
      m_timer1 = 0;
    }
    m_replay = true;
    m_current = m_first;
    if (m_saved_ps != nullptr) {
      // The saved stacks are let go just after: their entries are taken,
      // not shared.
      m_first->m_ps.TakeStacksOf(*m_saved_ps);
      m_first->m_state = m_first->m_ps.m_saved_state;
      release_saved(m_saved_ps);
    }
    m_first->m_ps.m_exploring = false;
    m_first->m_ticket = 0;
    m_lex_cursor = m_lex_first;
    return true;
  }

  // Fields, in the order the engine keeps them.
  Thread<T>* m_recycled;
  // Parses begun (Parse), the stamp of the threads recycled in each.
  std::uint64_t m_parse_count = 0;
  bool m_create_etl;
  bool m_etl_done;
  bool m_normal_actions;
  bool m_alternate_actions;
  T m_value;
  std::uint32_t m_token_kind;
  const char** m_yystaterules;
  const int* m_yylhs;
  const int* m_yylen;
  const int* m_yydefred;
  const int* m_yydgoto;
  const int* m_yysindex;
  const int* m_yyrindex;
  const int* m_yycindex;
  const int* m_yygindex;
  const int* m_yytable;
  const int* m_yycheck;
  const int* m_yyctable;
  const char** m_yyname;
  const char** m_yyrule;
  unsigned int m_maxtoken;
  unsigned int m_tablesize;
  int m_final;  // yyfinal(), read at the first parse for the steps' acceptance test
  char* m_reduced_rule_array;
  GLRString m_name;
  T* m_default_value;
  Thread<T>* m_first;
  Thread<T>* m_last;
  unsigned int m_thread_count;
  bool m_thread_died;
  Thread<T>* m_current;
  unsigned int m_next_thread_number;
  Lexeme<T>* m_lex_first;
  Lexeme<T>* m_lex_last;
  Lexeme<T>* m_lex_cursor;
  unsigned int m_lexeme_count;
  // Lexeme records are taken in blocks rather than one allocation each.
  static const unsigned int kLexemesPerBlock = 128;
  struct LexemeBlock {
    LexemeBlock* next;
    Lexeme<T> items[kLexemesPerBlock];
  };
  LexemeBlock* m_lex_blocks;
  LexemeBlock* m_lex_block;  // the block being filled (null: none yet)
  unsigned int m_lex_block_used;
  T* m_result;
  YYparsestate<T>* m_saved_ps;
  YYparsestate<T>* m_spare_ps;
  bool m_explore;
  bool m_replay;
  int m_next_ticket;
  std::uint64_t m_timer1;
  std::uint64_t m_timer2;
  // The clock (ticks, as now_ticks) read by the caller when this
  // parse started, or 0; Parse takes it as the explore/replay timer's start.
  std::uint64_t m_parse_start_ticks = 0;
  int m_lookahead;
  // The cancel flag of the running parse (see CancelFlag), or a flag that is
  // never set, so that the steps read it without a test for null.
  const volatile unsigned char* m_cancel;
  static const volatile unsigned char kNeverCancelled;
  unsigned int m_max_threads;
  unsigned int m_max_lexemes;
  bool m_keep_only_pending;
  // Set while a hook runs between two steps of the engine, where no action
  // holds pointers into a thread's stacks.
  bool m_between_steps = false;
  const GLRPackedEntry* m_packed;
  const GLRPackedEntry* m_combined;
  const GLRStateEntry* m_states;
  const GLRRuleEntry* m_rules;
  const GLRGotoEntry* m_gotos;
  const ActionRoutine* m_routines;
  // Scratch of the expected-token lists, kept between them.
  mutable std::vector<int> m_etl_rows;
  mutable std::vector<SimItem> m_etl_items;
  mutable std::vector<unsigned int> m_etl_answers;
  mutable std::vector<SimBranch> m_etl_branches;
  std::vector<unsigned char> m_etl_held;

  static T m_default_default_token;

 private:
  GLRParser(const GLRParser&) = delete;
  GLRParser& operator=(const GLRParser&) = delete;
};

template <class T>
T GLRParser<T>::m_default_default_token;
template <class T>
const volatile unsigned char GLRParser<T>::kNeverCancelled = 0;
template <class T>
typename GLRParser<T>::QuietLegSlot GLRParser<T>::s_quiet_legs[GLRParser<T>::kQuietLegSlots];

}  // namespace ZK7NS

#endif
