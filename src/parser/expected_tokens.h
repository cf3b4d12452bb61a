// Expected-token lists: the tokens a dying parse would have accepted, and
// their ordering and grouping into the display names that messages show.
#ifndef ZK7_PARSER_EXPECTED_TOKENS_H
#define ZK7_PARSER_EXPECTED_TOKENS_H

#include <ctype.h>

#include <cstddef>
#include <cstdint>
#include <new>

#include "parser/parser_types.h"
#include "rusk/rk_array.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

// A display name as bytes: its text to its first zero byte and that length;
// a null text hides the token.
struct DisplayNameView {
  const char* text;
  std::size_t length;
};

// Room for a display name made on the spot (upper-cased, or one a list makes
// as a String); a view points into it until its next use.
struct DisplayNameScratch {
  char small[64];
  GLRString large;
};

// A token's grammar name: the grammar's own constant text (never copied; the
// text outlives every list that names it).
struct ExpectedTokenName {
  const char* text;
  const char* data() const { return text; }
};

// One token a parse state accepts.
class GLRExpectedToken {
 public:
  GLRExpectedToken() : m_name{""}, m_token(0), m_reductions(0), m_kind(0), m_pooled(false) {}
  // The name must outlive the token (a grammar's yyname entry); null is kept
  // as the empty name.
  GLRExpectedToken(const char* name, int token, int reductions, int kind)
      : m_name{name != nullptr ? name : ""}, m_token(token), m_reductions(reductions), m_kind(kind), m_pooled(false) {}
  virtual ~GLRExpectedToken() {}

  ExpectedTokenName m_name;  // grammar token name from yyname
  int m_token;       // grammar token number
  int m_reductions;  // reductions needed before the token is taken (0 = direct shift)
  int m_kind;        // 0 final state, 1 shift, 2 reduce, 3 reduce/reduce conflict, 4 shift conflict

 private:
  friend class GLRExpectedTokenList;
  bool m_pooled;  // lives in a block of the list that made it, not on its own
};

class GLRExpectedTokenList;

// The locale's lower-case table as tolower reads it (glibc; null elsewhere):
// the orderings of messages compare names without regard to case through it.
#ifdef __GLIBC__
inline const std::int32_t* LocaleLowerTable() { return *__ctype_tolower_loc(); }
#else
inline const std::int32_t* LocaleLowerTable() { return nullptr; }
#endif

// A grammar token's display name, as its list's NiceTokenView gives it.
struct DisplayNameEntry {
  const char* text;  // null: the token is hidden
  unsigned int length;
  // The group words the name is (as ExpectedTokenGroupName reads them).
  unsigned int group_words;
  // The name's first seven bytes lower-cased through the table's lower-case
  // table, zero after the name's end, in the low 56 bits.
  std::uint64_t head;
  bool made;  // the list made the text on the spot (it was copied here)
  // The name's place among the grammar's shown names ordered as the
  // messages order them (bytes lower-cased through the table's lower-case
  // table, a name before the longer ones it begins); names alike but for
  // case share a place. Meaningful when the table is Ordered().
  unsigned int place;
};

// A grammar's display names by token number, made once per grammar (told by
// its token-name table, static data of the program) on the first message
// that needs them, so that ordering each message's expected tokens reads
// every name instead of finding it again. Never freed: the grammars are the
// program's own, so the tables are bounded by their token counts.
class DisplayNameTable {
 public:
  // The table of the grammar whose token names are names[0 .. count), made
  // through `list` (the grammar's list) if there is none yet; thread-safe.
  // Null when the process's room for tables is taken.
  static const DisplayNameTable* ForGrammar(const char* const* names, unsigned int count,
                                            const GLRExpectedTokenList& list);
  // The entry of a token, or null unless its number is the grammar's and
  // its name that number's.
  const DisplayNameEntry* Find(int token, const char* name) const {
    if (token < 0 || static_cast<unsigned int>(token) >= m_count) return nullptr;
    if (m_names[token] != name) return nullptr;
    return &m_entries[token];
  }
  // The lower-case table the heads were made with.
  const std::int32_t* LowerTable() const { return m_lower; }
  // Whether the entries' places are made (a lower-case table that keeps
  // every byte but zero from zero).
  bool Ordered() const { return m_ordered; }

 private:
  DisplayNameTable(const char* const* names, unsigned int count, const GLRExpectedTokenList& list);
  const char* const* m_names;
  unsigned int m_count;
  DisplayNameEntry* m_entries;
  char* m_texts;  // the texts the list made on the spot
  const std::int32_t* m_lower;
  bool m_ordered;
};

class GLRExpectedTokenList {
 public:
  GLRExpectedTokenList();
  virtual ~GLRExpectedTokenList();
  // The display name of a grammar token name; empty hides the token.
  virtual GLRString NiceToken(GLRString name) const;
  // NiceToken's result as a view, without a String where the list can tell
  // it at once (the orderings of messages ask it for every token).
  virtual DisplayNameView NiceTokenView(const char* name, DisplayNameScratch& scratch) const;

  // Removes every token (kept for reuse by AddToken); the state becomes 0.
  void ClearAll();
  // The name is not copied: it must outlive the list (a grammar's yyname entry).
  // A record ClearAll kept or room left in the last block is taken in line.
  void AddToken(const char* name, int token, int reductions, int kind) {
    GLRExpectedToken* t;
    unsigned int spare = m_spare.Size();
    if (spare > 0) {
      t = m_spare[spare - 1];
      m_spare.DecreaseSize();
      t->m_name.text = name != nullptr ? name : "";
      t->m_token = token;
      t->m_reductions = reductions;
      t->m_kind = kind;
    } else if (m_block_used < m_block_size) {
      t = new (&m_block_records[m_block_used]) GLRExpectedToken(name, token, reductions, kind);
      ++m_block_used;
      t->m_pooled = true;
    } else {
      t = new_record(name, token, reductions, kind);
    }
    append_slot(t);
  }
  // Room for `more` tokens beyond those listed, so that as many AddToken
  // calls allocate nothing: a list filled from a state's rows knows their
  // count, and a new list then takes its records in one block.
  void Reserve(unsigned int more);
  // Moves a token (ownership included) to the end of the list.
  void AppendToken(GLRExpectedToken* token) {
    if (token == nullptr) return;
    if (!token->m_pooled) ++m_own_records;
    append_slot(token);
  }
  bool HasToken(int token) const;
  unsigned int GetCount() const { return m_tokens.Size(); }
  GLRExpectedToken* GetToken(unsigned int i) const { return i < m_tokens.Size() ? m_tokens[i] : nullptr; }
  // Removes the token at i from the list without deleting it.
  GLRExpectedToken* TakeToken(unsigned int i);
  int GetState() const { return m_state; }
  void SetState(int state) { m_state = state; }
  // The display names of the grammar the tokens come from (null: found
  // through NiceTokenView for each token).
  const DisplayNameTable* DisplayNames() const { return m_display_names; }
  void SetDisplayNames(const DisplayNameTable* names) { m_display_names = names; }

  // Ordered, grouped display names; owned by the list.
  ZK7NSRK::DLList<GLRString>* GetOrderedTokenList();
  static int compare_token(const void* a, const void* b);

  static const char* const SRtype_strings[5];

 private:
  GLRExpectedTokenList(const GLRExpectedTokenList&) = delete;
  GLRExpectedTokenList& operator=(const GLRExpectedTokenList&) = delete;

  ZK7NSRK::Array<GLRExpectedToken*> m_tokens;
  // Tokens ClearAll took out, which AddToken fills again instead of making
  // new ones (a list refilled at every autocompletion step).
  ZK7NSRK::Array<GLRExpectedToken*> m_spare;
  // Starts a block of at least `room` records and at least twice the last
  // one (the last block being full); new_record makes its first record.
  void new_block(unsigned int room);
  GLRExpectedToken* new_record(const char* name, int token, int reductions, int kind);
  // Makes the token slots hold at least `more` more tokens.
  void grow_slots(unsigned int more);
  // Puts a token at the end of the list (its ownership already counted).
  void append_slot(GLRExpectedToken* token) {
    if (m_tokens.Size() >= m_tokens.Capacity()) grow_slots(1);
    m_tokens[m_tokens.Size()] = token;
    m_ordered_current = false;
  }
  // Tokens the list owns (listed or spare) that were made on their own,
  // not in a block: while there are none, the destructor frees blocks only.
  unsigned int m_own_records;

  // The tokens AddToken makes live in blocks of the list (each at least
  // twice the size of the one before), not one allocation each: a refused
  // statement lists up to hundreds of tokens, and its message keeps the
  // list. A block starts with a record-sized head holding its record count;
  // every block but the last is full.
  // The first block, then the later ones (most lists need one block only:
  // no array of them is allocated for it).
  GLRExpectedToken* m_first_block;
  ZK7NSRK::Array<GLRExpectedToken*> m_blocks;
  GLRExpectedToken* m_block_records;  // the records of the last block
  unsigned int m_block_size;  // tokens in the last block
  unsigned int m_block_used;  // tokens of the last block handed out
  int m_state;
  const DisplayNameTable* m_display_names;
  ZK7NSRK::DLList<GLRString> m_ordered;
  // The texts m_ordered's entries point to (the list does not own them):
  // one array instead of a string allocation per entry.
  GLRString* m_ordered_texts;
  unsigned int m_ordered_capacity;
  bool m_ordered_current;
};

// Display name of a token name in the lists of the common dialect parsers
// (the NiceToken of their token lists forwards here).
GLRString AnyParserDisplayName(const GLRString& name);
// The same name as a view: into the table, into the name itself, or into
// the scratch.
DisplayNameView AnyParserDisplayNameView(const GLRString& name, DisplayNameScratch& scratch);
// The same for a name to its first zero byte.
DisplayNameView AnyParserDisplayNameView(const char* name, DisplayNameScratch& scratch);
// Number of names in the display table.
unsigned int AnyParserDisplayNameCount();

// The name a group of ordered display names [from, to) stands for when it is
// longer than 50 bytes (each entry counted with a blank on either side), or
// null: the group is then listed entry by entry.
const char* ExpectedTokenGroupName(const char* const* texts, const unsigned long* lengths, std::size_t from,
                                   std::size_t to);
// The group words one entry holds, and the name a group of more than 50
// bytes whose entries hold `words` together stands for (null: none); the two
// steps of ExpectedTokenGroupName.
unsigned int ExpectedTokenGroupWords(const char* text, std::size_t length);
const char* ExpectedTokenGroupNameOfWords(unsigned int words);

}  // namespace ZK7NS

#endif
