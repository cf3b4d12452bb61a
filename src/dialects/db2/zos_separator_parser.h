// zOSSeparatorParser: the statement splitter of DB2 for z/OS scripts
// (language 41). Each separator parse cuts one chunk: an SQL statement, a
// utility statement, a DB2, DSN, DSNC, IRLM or IMS command, a shell command,
// a directive, a lone comment or an empty statement. The lexer reads the
// statement's head word by word, the grammar (zos_separator_rules.y) sets
// the chunk's type and name, and the rest arrives as one free text up to the
// terminator. A terminator ends a statement only as the last non-blank text
// of its line. Routine and trigger bodies written with the ";" terminator are
// read word by word: the lexer retypes the block keywords by what precedes
// them and by the container stack the grammar keeps, so that a ";" inside a
// body does not end the chunk.
#ifndef ZK7_DIALECTS_DB2_ZOS_SEPARATOR_PARSER_H
#define ZK7_DIALECTS_DB2_ZOS_SEPARATOR_PARSER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/chunk.h"
#include "parser/dialect_bases.h"
#include "parser/reserved_words.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

class zOSSeparatorParser : public AnyzOSParser {
#include "zos_separator_decl.inc"
  zOSSeparatorParser();

  ZK7_SPLITTER_MEMBERS(zOSSeparatorParser, "ZOS SEPARATOR", 5)

  // Terminator tests at the current character; none moves the reader.
  // Index just after a terminator starting there, or 0 for none.
  std::uint64_t get_pos_after_terminator() const;
  // A terminator is there, and it is not a ";" inside a compound body.
  bool have_terminator() const;

  // The open blocks of the body being read, innermost last, kept as runs
  // of one letter with their count: any depth is kept exactly, nesting of
  // one kind costs one run, and the runs never outnumber the block keywords
  // read (each level takes at least one word of the input).
  class ContainerStack {
   public:
    ContainerStack() { Clear(); }
    void Clear() {
      // A stack grown by one deep body gives its memory back.
      if (m_runs.capacity() > kKeptRuns) std::vector<Run>().swap(m_runs);
      m_runs.clear();
    }
    void Push(char letter) {
      if (!m_runs.empty() && m_runs.back().letter == letter)
        ++m_runs.back().count;
      else
        m_runs.push_back(Run{1, letter});
    }
    void Pop() {
      if (m_runs.empty()) return;
      if (--m_runs.back().count == 0) m_runs.pop_back();
    }
    // The innermost letter, 0 when empty.
    char Top() const { return m_runs.empty() ? 0 : m_runs.back().letter; }

   private:
    static const std::size_t kKeptRuns = 256;
    struct Run {
      std::uint64_t count;
      char letter;
    };
    std::vector<Run> m_runs;
  };

 private:
  // Grammar action helpers.
  // Routine readings: the short one lives on unless the terminator is ";",
  // the body reading only when it is.
  int ShortReading() const;
  int BodyReading() const;
  void OpenBlock(char letter) { m_containers.Push(letter); }
  void CloseBlock() { m_containers.Pop(); }
  void SetCompound(bool on) { m_compound = on; }
  // The directive's recognition character: blanks and quotes off, at most
  // eight characters, from the next chunk on.
  void SetRecognitionString(const AnyParserValue& value);
  // At the start of a cut: the list's starting prefix (first cut only),
  // and the prefix in force recorded in the chunk's settings.
  void TakeAndRecordRecognition();

  // Lexer parts.
  int head_token();
  int free_text_token();
  int terminator_token();
  int recognition_token();
  int number_token();
  int word_token();
  int retype_keyword(int token);
  bool in_block_position() const;
  bool case_is_identifier() const;
  bool end_repeat_follows() const;
  bool label_opens_block() const;
  const scan_kit::ByteSet& blank_stops() const;
  std::uint64_t scan_terminator(std::uint64_t p) const;
  // get_pos_after_terminator for a terminator starting at index p.
  std::uint64_t terminator_at(std::uint64_t p) const;

  ResWordTable::Iter m_res_word_iter;
  int m_block_context;
  ContainerStack m_containers;
  bool m_compound;
  bool m_recognition_pending;
  // The list's starting prefix (its first chunk's) is read at the first cut.
  bool m_recognition_from_list;
  char m_recognition[9];
  bool m_terminator_reached;
  bool m_terminator_recorded;
  // A line stretch [m_no_term_from, m_no_term_to) where no terminator can
  // start: the rest of its line was found to hold text. It keeps the
  // terminator test linear over long runs of terminator characters.
  mutable const char* m_no_term_input;
  mutable std::uint64_t m_no_term_from, m_no_term_to;
  // The label test's last answer and the stretch of input it scanned: every
  // colon of one chain of labels gets the same answer.
  mutable const char* m_label_scan_input;
  mutable std::uint64_t m_label_scan_from, m_label_scan_to;
  mutable bool m_label_scan_result;
  // The free text's stops for the current terminator.
  scan_kit::FreeTextStops m_free_text_stops;
};

}  // namespace ZK7NS

#endif
