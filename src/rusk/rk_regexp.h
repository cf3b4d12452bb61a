// Regexp: a regular expression compiled into a compact byte program and run
// by a backtracking matcher that records the whole match and nine groups.
// The matcher keeps its choice points on an explicit stack and remembers the
// (node, position) pairs it has already seen fail, so hostile patterns and
// long texts cost neither the call stack nor exponential time.
#ifndef ZK7_RUSK_RK_REGEXP_H
#define ZK7_RUSK_RK_REGEXP_H

namespace ZK7NSRK {

class Regexp {
 public:
  static const int kGroups = 10;  // the whole match and groups 1 to 9

  // After a successful Match: [0] the whole match, [n] group n; null for a
  // group that did not take part. They point into the matched text.
  const char* group_start[kGroups];
  const char* group_end[kGroups];

  Regexp();
  ~Regexp();
  Regexp(const Regexp&) = delete;
  Regexp& operator=(const Regexp&) = delete;

  // Compiles the pattern, replacing any earlier program on success. The two
  // bytes backslash and "n" stand for a line feed. False on error, which is
  // collected (GetErrors); the earlier program, if any, is kept.
  bool Compile(const char* pattern);

  // True when the expression matches somewhere in the text; the leftmost
  // match is then described by group_start/group_end. Without a program the
  // answer is true and the positions stay untouched.
  bool Match(const char* text) const;

  // Copies the source into the destination (at most size - 1 bytes and a
  // terminating zero), a backslash and a digit n replaced by the text of
  // group n of the last match and a doubled backslash by one.
  void Substitute(const char* source, char* dest, unsigned long size) const;

  // The collected error texts; the next error starts a new collection.
  const char* GetErrors();

  bool IsCompiled() const { return m_program != nullptr; }

 private:
  friend class RegexpMatcher;

  // Compiler steps.
  char* reg(int paren, int* flagp);
  char* regbranch(int* flagp);
  char* regpiece(int* flagp);
  char* regatom(int* flagp);
  char* regnode(char op);
  void regc(char b);
  void reginsert(char op, char* opnd);
  void regtail(char* p, const char* val);
  void regoptail(char* p, const char* val);
  static const char* regnext(const char* p);
  void regerror(const char* message) const;
  bool compile_pass(const char* pattern, bool emit, int* flagp);

  char m_first_byte;         // every match begins with this byte when not 0
  char m_anchored;           // the pattern begins with "^"
  const char* m_must;        // a literal every match contains, or null
  int m_must_length;
  char* m_program;           // check byte, then nodes; null until compiled
  const char* m_parse;       // compiler's position in the pattern
  int m_group_count;         // next group number to give
  long long m_size;          // program size counted by the first pass
  char* m_emit;              // where the compiler writes next
  mutable const char* m_input;      // matcher's position in the text
  mutable const char* m_bol;        // start of the text being matched
  mutable const char** m_startp;    // group arrays a running match fills
  mutable const char** m_endp;
  mutable bool m_error_reset;
  mutable char m_errors[4096];
};

}  // namespace ZK7NSRK

#endif
