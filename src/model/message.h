// Messages about a chunk (syntax errors with expected tokens, version
// dependencies, formatter remarks, ...), and the global message table with
// its optional translation file.
#ifndef ZK7_MODEL_MESSAGE_H
#define ZK7_MODEL_MESSAGE_H

#include "base/guard.h"
#include "model/token.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_root.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {
class CXmlDoc;
template <class T>
class DLList;
}

namespace ZK7NS {

using ZK7NSRK::String;

class GLRExpectedTokenList;
class Pit;

// The ordered display names of an expected-token list (groups of names with
// an empty entry between two groups), made into buffers of its own: on the
// stack for the usual list, on the heap only for a long one. A message's
// texts and parse-info element are made from one such ordering.
class ExpectedTokenOrder {
 public:
  // Orders the list's tokens (null: no list, no entries).
  explicit ExpectedTokenOrder(const GLRExpectedTokenList* list);
  ~ExpectedTokenOrder();
  bool HasList() const { return m_has_list; }
  unsigned int Count() const { return m_count; }
  // Entry i as a C text ("" between two groups) and its length.
  const char* Entry(unsigned int i) const { return m_entries[i]; }
  unsigned long Length(unsigned int i) const { return m_lengths[i]; }
  // All entries and their lengths, Count() of each.
  const char* const* Entries() const { return m_entries; }
  const unsigned int* Lengths() const { return m_lengths; }
  // Whether every entry's text lives as long as the process (the grammar's
  // table of display names, a group's name, the empty entry), not in this
  // ordering's own room: true where the list was ordered by places.
  bool TextsLast() const { return m_texts_last; }

 private:
  ExpectedTokenOrder(const ExpectedTokenOrder&) = delete;
  ExpectedTokenOrder& operator=(const ExpectedTokenOrder&) = delete;
  // The usual list (at most kInline tokens, ranks of two digits, the names
  // made on the spot fitting kInlineText bytes) ordered from views of the
  // names, without key texts; false (nothing kept) for any other list.
  bool order_short(const GLRExpectedTokenList* list);
  // order_short's ordering for a list whose every token its grammar's
  // ordered table of display names holds: each key a number (rank, the
  // name's place, the token's index); false (nothing kept) for any other.
  bool order_places(const GLRExpectedTokenList* list);
  // The group of the entries [start, end), of `bytes` bytes (each entry
  // with a blank on either side) and group words `words`: given as the
  // name it stands for when it has one; returns the entries' new end.
  unsigned int end_group(unsigned int start, unsigned int end, unsigned long bytes, unsigned int words);
  // The entries of `kept` sorted names without duplicates: groups of one
  // rank, an empty entry between two, a group of more than 50 bytes that
  // stands for a name given as that name (`words`: the names' group words,
  // or all ones where not known).
  void put_groups(const char* const* texts, const unsigned long* lengths, const unsigned int* words,
                  const unsigned int* ranks, unsigned int kept);
  // One group, the entries [from, to) of texts: after an empty entry when
  // it is not the first, given as `group` when that is a name.
  void put_group(const char* group, const char* const* texts, const unsigned long* lengths, unsigned int from,
                 unsigned int to);
  // Any list, from key texts of rank digits and name.
  void order_keys(const GLRExpectedTokenList* list);
  // Room for a list of up to kInline tokens whose keys fit in kInlineText
  // bytes; a longer list takes its buffers from the heap.
  static constexpr unsigned int kInline = 64;
  static constexpr unsigned int kInlineText = 1536;
  bool m_has_list;
  bool m_texts_last;
  unsigned int m_count;
  const char** m_entries;
  unsigned int* m_lengths;
  void* m_heap;  // the buffers of a long list, or null
  const char* m_inline_entries[2 * kInline];
  unsigned int m_inline_lengths[2 * kInline];
  char m_inline_text[kInlineText];
};

class Message : public ZK7NSRK::DerivedDLLinks<Message, 2, CGuard<ZK7NSRK::CRoot>> {
 public:
  enum msg_severity : int { SEV_ERROR = 1, SEV_WARNING = 2, SEV_INFO = 3, SEV_TEST = 4 };
  enum msg_type : int {
    TYPE_SYNTAX = 1,
    TYPE_VERSION_DEPENDENCY = 2,
    TYPE_FORMATTER = 3,
    TYPE_CANNOT_BE_PARSED = 4,
    TYPE_OTHER = 9
  };

  Message();
  virtual ~Message();
  void Delete();

  bool operator==(const Message& other) const;
  bool operator!=(const Message& other) const { return !(*this == other); }
  // Copies the compared fields; the expected-token list is not shared: the
  // copy is left without one (each message deletes only its own list).
  Message& operator=(const Message& other);
  void Clear();

  int GetSeverity() const { return m_severity; }
  String GetSeverityString() const;
  // GetSeverityString's text in lower case up to its first NUL byte, read
  // in place (until the next SetLanguage), and its length.
  const char* GetSeverityLowercase(unsigned long& length) const;
  String GetTypeString() const;
  void SetEndingSourceCharLoc(const Location& ending);
  void SetMsgOneLine(const char* format, ...) __attribute__((format(printf, 2, 3)));

  String* GetMsg(int width) const;
  String* GetMsgOneLine(int width) const;
  String* GetExpectedTokenListText(int width) const;
  String* GetExpectedTokenListXML(int width) const;
  String* GetErrorTokenAsString(int width) const;
  String MakeExpectedTokenListText() const;
  String MakeExpectedTokenListXml() const;

  // Writes the message as a MESSAGE element.
  void PrintToCXmlDoc(ZK7NSRK::CXmlDoc& doc);
  // Adds the message as a MESSAGE element to a parse-info tree.
  void AddPIT(Pit& pit) const;

  // Takes ownership of the list (null: none); a previous list is deleted.
  void SetExpectedTokens(GLRExpectedTokenList* list);
  GLRExpectedTokenList* GetExpectedTokens() const { return m_expected; }

  // Expected-token text of ordered entries, as MakeExpectedTokenListText.
  static String FormatExpectedTokenText(ZK7NSRK::DLList<String>* ordered);
  static String FormatExpectedTokenText(const ExpectedTokenOrder& ordered);
  // Expected-token XML of ordered entries, as MakeExpectedTokenListXml.
  static String FormatExpectedTokenXml(ZK7NSRK::DLList<String>* ordered);
  static String FormatExpectedTokenXml(const ExpectedTokenOrder& ordered);

  // ---- Message table ----
  // The translated text of an id when one is loaded, else the built-in
  // text; empty for an id that is not in the table.
  static String Lookup(int id);
  // Lookup's text read in place (until the next SetLanguage) and its length.
  static const char* LookupText(int id, unsigned long& length);
  // Loads "ZK7messages_<language>.txt" from the directory (null: the
  // current one): 0 when read to the end, -1 when the file cannot be read
  // or the language code is refused, else the number of the first line whose
  // number is not in the table.
  static int SetLanguage(const char* language, const char* directory);

  struct TableEntry {
    int id;
    const char* text;
    String* translation;
  };
  static TableEntry m_tab[];

  // Fields, in the order of the record.
  bool m_hasending;
  Location m_start;
  Location m_ending;
  String m_source;
  String m_text;
  String m_onelinetext;
  String m_errortoken;
  int m_severity;
  int m_type;
  GLRExpectedTokenList* m_expected;

 private:
  // The texts the host reads through the entry points, kept until the
  // message goes: made by the first such read (most messages are never
  // read one by one, so they carry none of these strings).
  struct Results {
    String text, wtext, oneline, woneline, etltext, wetltext, etlxml, wetlxml, werrortoken;
  };
  Message(const Message&) = delete;
  Results& results() const;
  String* result_for_width(const String& text, String& narrow, String& wide, int width) const;
  mutable Results* m_results;
};

// The message-table ids the engine uses by name.
enum MessageTextId : int {
  MSGTXT_ERROR = 1,
  MSGTXT_WARNING = 2,
  MSGTXT_INFO = 3,
  MSGTXT_TEST = 4,
  MSGTXT_SYNTAX = 11,
  MSGTXT_FORMATTER = 12,
  MSGTXT_CANNOT_BE_PARSED = 13,
  MSGTXT_VERSION_DEPENDENCY = 14,
  MSGTXT_LINE_COL = 15,
  MSGTXT_ON_LINE_COL = 16,
  MSGTXT_LINE_COL_OFFSET = 17,
  MSGTXT_ON_LINE_COL_OFFSET = 18,
  MSGTXT_ENDING_LINE_COL = 19,
  MSGTXT_NOT_DEEP_PARSED = 20,
  MSGTXT_DUPLICATE_KEYWORD = 21,
  MSGTXT_USING_TOGETHER = 22,
  MSGTXT_NOT_ALLOWED = 23,
  MSGTXT_DUPLICATE_CLAUSE = 24,
  MSGTXT_MISSING = 25,
  MSGTXT_FOUND = 26,
  MSGTXT_LANGEXT_NOT_SUPPORTED = 27,
  MSGTXT_EXPECTING = 28,
  MSGTXT_TERMINATOR_OR_END = 29,
  MSGTXT_OR = 30,
  MSGTXT_ISOLATED_SEMICOLONS = 31,
  MSGTXT_INVALID_BATCH_TERMINATOR = 32,
  MSGTXT_FORMATTER_RULE = 33,
  MSGTXT_NOT_FORMATTED_WRAPPED = 34,
  MSGTXT_NOT_FORMATTED = 35,
  MSGTXT_FORMATTING_NOT_IN_PLACE = 36,
  MSGTXT_DIFFERENCES_FOUND = 37,
  MSGTXT_USEQ_CONSISTENCY = 38,
  MSGTXT_AMBIGUOUS = 39,
  MSGTXT_EXECUTED_FROM = 40,
  MSGTXT_UTF_ERROR = 41,
  MSGTXT_OTHER = 42
};

// Formats a message-table text as a printf format with the arguments.
String FormatMessageText(int id, ...);

// Replaces every line feed of the text by a blank.
String WithLineFeedsAsBlanks(const String& text);

// Bytes of script text a message quotes at most (a token, a name, a stretch
// of input); a longer text is cut there, at a character boundary, and "..."
// follows, so that an unterminated quote or comment does not put the rest of
// a script into one message.
constexpr unsigned long kMaxQuotedText = 1000;
// Bytes of a message text that may hold such a quote besides its own words.
constexpr unsigned long kMaxMessageText = kMaxQuotedText + 200;

// The text, cut to at most `max` bytes (not within a UTF-8 character) with
// "..." after it when it is longer.
String QuotedText(const char* text, unsigned long length, unsigned long max = kMaxQuotedText);

}  // namespace ZK7NS

#endif
