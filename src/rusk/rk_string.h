// String: the engine's text type. A run of bytes followed by a NUL; texts of
// up to 31 bytes live inside the object, longer ones in a heap buffer that
// copies share (two 16-bit counts in front of the text, copy on write). The
// buffer may come from an RkHeap. Also: UTF-8/16/32 conversion, byte-wise
// search and editing, XML escaping, cleaning, quoting and number reading.
// All character handling is byte based and independent of the C locale.
#ifndef ZK7_RUSK_RK_STRING_H
#define ZK7_RUSK_RK_STRING_H

#include "rusk/rk_list.h"

namespace ZK7NSRK {

class RkHeap;
class Regexp;

// Where the timed width conversions report their cost: the timing record
// lives in the application core, which installs the hook at start-up. The
// hook receives the elapsed performance-counter ticks (microseconds) and the
// conversion's input count. With no hook installed nothing is measured.
typedef void (*StringUtfTimingHook)(long long elapsed, unsigned long input_count);
void SetStringUtfTimingHook(StringUtfTimingHook hook);

class String {
 public:
  // ---- construction ----------------------------------------------------
  String();
  String(const char* text);  // NOLINT: texts convert implicitly
  String(const char* text, RkHeap* heap);
  String(const char* text, unsigned long n, RkHeap* heap = nullptr);
  String(const char* text, const char* stopbytes, RkHeap* heap = nullptr);
  String(const char* text, unsigned long n, const char* suffix, RkHeap* heap = nullptr);
  String(const String& other);
  explicit String(int value);
  explicit String(long value);
  explicit String(unsigned int value);
  explicit String(unsigned long value);
  explicit String(long long value);
  explicit String(unsigned long long value);
  explicit String(double value);
  // Text of character width 8 (or 0), 16 or 32, converted to UTF-8.
  String(int width, const void* text, RkHeap* heap = nullptr);
  virtual ~String();

  // Key of the string-keyed hash tables: the string's own text.
  virtual const char* GetHashKey(char* buffer, int size) const;

  // ---- assignment and appending ---------------------------------------
  String& operator=(const String& other);
  String& operator=(const char* text);
  String& operator+=(const String& other);
  String& operator+=(const char* text);
  String& add_string(const char* p, unsigned long n);
  String& add_char(char c);
  String& AddFill(char c, unsigned long n);
  String& AddBinary(const void* p, unsigned long n);
  String& AddPointer(const void* p);

  // ---- storage control and access -------------------------------------
  unsigned long length() const { return m_length; }
  bool IsEmpty() const { return m_length == 0; }
  // 0 while inline, else the size of the heap buffer's text area.
  unsigned long capacity() const { return m_capacity; }
  RkHeap* GetHeap() const { return m_heap; }
  // Holders of the heap buffer (1 for an inline string).
  int ShareCount() const;

  void ReserveMemory(unsigned long n);
  void Truncate(long long n);
  bool TruncateOn(char c);
  bool TruncateOn(const char* pattern);
  void AdjustLengthToContent(unsigned long n);
  void Fill(char c, unsigned long n);
  const char* data() const { return m_capacity != 0 ? m_storage.heap : m_storage.inline_text; }
  char* data() { return m_capacity != 0 ? m_storage.heap : m_storage.inline_text; }
  operator const char*() const { return data(); }  // NOLINT
  void PreferHeap(RkHeap* heap);
  // Exchanges the two texts, buffers and all, without copying or counting
  // shares; false (nothing changed) when the two prefer different heaps.
  bool Swap(String& other);
  bool CheckIntegrity() const;

  // ---- binary use -----------------------------------------------------
  void* Pointer(long long i) const;
  unsigned short DoubleByte(long long i) const;
  unsigned int QuadByte(long long i) const;
  void SqueezeQuadZero();

  // New heap buffer: both counts 1, returns the text area.
  static char* INew__(unsigned long size, RkHeap* heap);

  // ---- encodings --------------------------------------------------------
  static bool m_include_BOM;

  static unsigned long UTF16toUTF8(const unsigned short* in, unsigned long incount, char* out,
                                   unsigned long outsize, bool* error);
  static unsigned long UTF32toUTF8(const unsigned int* in, unsigned long incount, char* out,
                                   unsigned long outsize, bool* error);
  static unsigned long UTF8toUTF16(const char* in, unsigned long incount, unsigned short* out,
                                   unsigned long outsize, bool* error);
  static unsigned long UTF8toUTF32(const char* in, unsigned long incount, unsigned int* out,
                                   unsigned long outsize, bool* error);
  static unsigned long UTF16toUTF8_timed(const unsigned short* in, unsigned long incount, char* out,
                                         unsigned long outsize, bool* error);
  static unsigned long UTF32toUTF8_timed(const unsigned int* in, unsigned long incount, char* out,
                                         unsigned long outsize, bool* error);
  static unsigned long UTF8toUTF16_timed(const char* in, unsigned long incount, unsigned short* out,
                                         unsigned long outsize, bool* error);
  static unsigned long UTF8toUTF32_timed(const char* in, unsigned long incount, unsigned int* out,
                                         unsigned long outsize, bool* error);
  static unsigned long GetUTF8ByteSizeFromUTF16(const unsigned short* in, unsigned long incount, bool* error);
  static unsigned long GetUTF8ByteSizeFromUTF32(const unsigned int* in, unsigned long incount, bool* error);
  // New arrays (release with delete[]), or null.
  static char* UTF16ToUTF8(const unsigned short* text, bool* error);
  static char* UTF32ToUTF8(const unsigned int* text, bool* error);
  static char* UTF16To8Bit(const unsigned short* text, unsigned int codepage, bool* error);

  String UTF8AsUTF(int width, bool* error) const;
  String AsUTF16(unsigned int unused, bool* error) const;
  String AsUTF8(unsigned int unused, bool* error) const;
  void SetToUTF8FromUTF(int width, const void* text, bool* error);
  unsigned long UTF8CharSize(bool* error) const;
  static unsigned long UTF8CharSize(const char* text, unsigned long n, bool* error);
  unsigned long UTF8ByteSizeOfCharacters(unsigned long count, bool* error) const;
  static unsigned long UTF8ByteSizeOfCharacters(const char* text, unsigned long count, bool* error);
  static unsigned long strlen16(const unsigned short* text);
  static unsigned long strlen32(const unsigned int* text);
  static int strcmp16(const unsigned short* a, const unsigned short* b);
  static int strcmp32(const unsigned int* a, const unsigned int* b);
  static void Swab16(const unsigned short* src, unsigned short* dst, unsigned long n);
  static void Swab32(const unsigned int* src, unsigned int* dst, unsigned long n);

  // ---- comparison ---------------------------------------------------------
  int compstr(const String& other) const;
  int comp(const char* text) const;
  int compistr(const String& other) const;
  int compi(const char* text) const;
  bool operator<(const String& o) const { return compstr(o) < 0; }
  bool operator<=(const String& o) const { return compstr(o) <= 0; }
  bool operator>(const String& o) const { return compstr(o) > 0; }
  bool operator>=(const String& o) const { return compstr(o) >= 0; }
  bool operator<(const char* t) const { return comp(t) < 0; }
  bool operator<=(const char* t) const { return comp(t) <= 0; }
  bool operator>(const char* t) const { return comp(t) > 0; }
  bool operator>=(const char* t) const { return comp(t) >= 0; }
  bool operator==(const String& o) const { return m_length == o.m_length && compstr(o) == 0; }
  bool operator!=(const String& o) const { return !(*this == o); }
  bool operator==(const char* t) const { return comp(t) == 0; }
  bool operator!=(const char* t) const { return comp(t) != 0; }
  bool IsCIEqual(const String& o) const { return compistr(o) == 0; }
  bool IsCIEqual(const char* t) const { return compi(t) == 0; }
  bool BeginsWith(const char* prefix) const;
  bool BeginsWith(const char* text, unsigned long n) const;
  bool CIBeginsWith(const char* prefix) const;
  bool CIBeginsWith(const char* text, unsigned long n) const;
  unsigned int HashValue(unsigned int n) const;

  // ---- search (positions 0-based, -1 not found) --------------------------
  long Find(char c) const;
  long Find(char c, unsigned long start, unsigned long n) const;
  long Find(const char* pattern) const;
  long Find(const char* pattern, unsigned long start, unsigned long n) const;
  long ReverseFind(char c) const;
  long ReverseFind(char c, unsigned long start, unsigned long n) const;
  long FindOneOf(const char* set) const;
  long FindOneOf(const char* set, unsigned long start, unsigned long n) const;
  long LengthEntirelyOf(const char* set) const;
  long LengthEntirelyOf(const char* set, unsigned long start, unsigned long n) const;
  long Tally(char c) const;
  long Tally(const char* pattern) const;
  long TallyNewlines() const;

  // ---- pieces ------------------------------------------------------------
  String Left(unsigned long n) const;
  String Right(unsigned long n) const;
  String Mid(long start, unsigned long n) const;
  String Substring(int k, char sep) const;
  String Substring(int k, const char* seps) const;
  String AfterSubstring(int k, char sep) const;
  String AfterSubstring(int k, const char* seps) const;
  String QuotedSubstring(int k, char sep) const;
  String EmbracedSubstring(int k, char open, char close, char escape) const;
  String GetFirstLine() const;
  // Field k as a pointer into the text and its length; null and 0 when absent.
  const char* substr(int k, char sep, unsigned long* len) const;
  const char* substr2(int k, const char* seps, unsigned long* len) const;

  // ---- splitting (new lists owned by the caller) ---------------------------
  DLList<String>* Breakup(const char* delims, bool destroy) const;
  DLList<String>* Breakup(RkHeap* heap, const char* delims, bool destroy) const;
  DLList<String>* BreakupLines(bool destroy) const;
  DLList<String>* BreakupLines(RkHeap* heap, bool destroy) const;
  DLList<String>* BreakupIncludingDelimiters(const char* delims, bool destroy) const;
  DLList<String>* BreakupIncludingDelimiters(RkHeap* heap, const char* delims, bool destroy) const;
  DLList<String>* breakup(RkHeap* heap, const char* delims, bool destroy) const;
  DLList<String>* breakup_lines(RkHeap* heap, bool destroy) const;
  DLList<String>* breakup_including_delimiters(RkHeap* heap, const char* delims, bool destroy) const;

  // ---- editing -------------------------------------------------------------
  void ReplaceAll(const char* pattern, const char* replacement);
  void ReplaceFirstOnly(const char* pattern, const char* replacement);
  void Replace(long first, long last, const char* text);
  void Insert(int pos, const char* text);
  void Delete(long pos, long count);
  void Pinch(unsigned long n);
  void Prepend(const char* text);
  void Prepend(const String& text);
  void Translate(const char* pairs);
  void Squeeze(const char* set);
  String ReplacedAll(const char* pattern, const char* replacement) const;
  String ReplacedFirstOnly(const char* pattern, const char* replacement) const;
  String Translated(const char* pairs) const;
  String Squeezed(const char* set) const;

  // ---- XML, HTML and regular expressions ------------------------------------
  void EncodeAsXMLAttr(bool numeric);
  String EncodedAsXMLAttr(bool numeric) const;
  void EncodeAsXMLElement(bool numeric);
  String EncodedAsXMLElement(bool numeric) const;
  void DecodeXML(bool numeric);
  String DecodedXML(bool numeric) const;
  String GrabXMLElement(const String& name, unsigned long start) const;
  String GrabXMLAttribute(const String& name, unsigned long start) const;
  void RemoveTopXMLElement();
  String XML2ColouredHTML(bool numeric) const;

  bool ReplaceAllRE(const char* pattern, const char* r0, const char* r1 = nullptr, const char* r2 = nullptr,
                    const char* r3 = nullptr, const char* r4 = nullptr, const char* r5 = nullptr,
                    const char* r6 = nullptr, const char* r7 = nullptr, const char* r8 = nullptr,
                    const char* r9 = nullptr);
  bool ReplaceAllRE(Regexp& re, const char* r0, const char* r1 = nullptr, const char* r2 = nullptr,
                    const char* r3 = nullptr, const char* r4 = nullptr, const char* r5 = nullptr,
                    const char* r6 = nullptr, const char* r7 = nullptr, const char* r8 = nullptr,
                    const char* r9 = nullptr);
  bool ReplaceFirstOnlyRE(const char* pattern, const char* r0, const char* r1 = nullptr,
                          const char* r2 = nullptr, const char* r3 = nullptr, const char* r4 = nullptr,
                          const char* r5 = nullptr, const char* r6 = nullptr, const char* r7 = nullptr,
                          const char* r8 = nullptr, const char* r9 = nullptr);
  bool ReplaceFirstOnlyRE(Regexp& re, const char* r0, const char* r1 = nullptr, const char* r2 = nullptr,
                          const char* r3 = nullptr, const char* r4 = nullptr, const char* r5 = nullptr,
                          const char* r6 = nullptr, const char* r7 = nullptr, const char* r8 = nullptr,
                          const char* r9 = nullptr);
  String GetFirstMatchRE(const char* pattern) const;
  String GetFirstMatchRE(Regexp& re) const;
  DLList<String>* GetAllMatchesRE(const char* pattern) const;
  DLList<String>* GetAllMatchesRE(Regexp& re) const;
  // Shared worker: replacements r[0..9], at most limit matches replaced.
  bool replace_RE(Regexp& re, const char* const r[10], long limit);

  // ---- trimming --------------------------------------------------------------
  void LTrim(char c);
  void LTrim(const char* set);
  String LTrimmed(char c) const;
  String LTrimmed(const char* set) const;
  void RTrim(char c);
  void RTrim(const char* set);
  String RTrimmed(char c) const;
  String RTrimmed(const char* set) const;
  void StripTrailingWhitespace();
  String WithoutTrailingWhitespace() const;
  void StripEmbeddedTrailingWhitespace();
  String WithoutEmbeddedTrailingWhitespace() const;
  unsigned long StrippedSize() const;

  // ---- comments ----------------------------------------------------------------
  void LTrimCComments();
  String LTrimmedCComments() const;
  void RemoveCppComments(const char* prefix);
  String CppCommentsRemoved() const;
  void RemoveSqlComments(const char* prefix);
  String SqlCommentsRemoved() const;

  // ---- case and character classes ----------------------------------------------
  void ToLower();
  String InLowercase() const;
  void ToUpper();
  String InUppercase() const;
  bool IsAlpha() const;
  bool IsNumeric() const;
  bool IsAlphaNumeric() const;
  bool IsNumericDot() const;
  bool IsAlphaNumericUnderline() const;

  // ---- quoting -------------------------------------------------------------------
  void Quote();
  String Quoted() const;
  void Unquote();
  String Unquoted() const;
  void UnquoteUndouble();
  String UnquotedUndoubled() const;
  bool IsQuoted() const;
  void Unbracket();
  String Unbracketed() const;
  void Undelimit();
  String Undelimited() const;

  // ---- lines and layout ------------------------------------------------------------
  void NormalizeNewlines();
  String WithNormalizedNewlines() const;
  unsigned long BlockWidth(unsigned int extra) const;
  String WordwrappedBetween(int left, int right) const;
  void WordwrapBetween(int left, int right);

  // ---- formatting and reading values ------------------------------------------------
  int printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int AsInt() const;
  long AsLong() const;
  unsigned long AsSize() const;
  long AsLong(bool& ok) const;
  double AsFloat() const;
  double AsFloat(bool& ok) const;
  bool AsBool(bool& ok) const;
  bool IsTrue() const;
  bool IsFalse() const;

 private:
  static unsigned long capacity_for(unsigned long n);
  static short* counts(char* text) { return reinterpret_cast<short*>(text - 4); }
  char* alloc_buffer(unsigned long capacity) const;
  void release();
  void make_private();
  void set_inline_empty();
  void take_new_buffer(unsigned long capacity, const char* keep, unsigned long keeplen);
  bool grow_in_place(unsigned long n);
  bool grow_in_place_keeping(const char*& p, unsigned long n);
  void assign_bytes(const char* p, unsigned long n);
  void copy_unit_terminator(const String& other);
  void append_bytes(const char* p, unsigned long m, int fill);
  void init_bytes(const char* p, unsigned long n);
  // The decimal of a whole number (with a minus sign when negative).
  void init_unsigned(unsigned long long value, bool negative);
  void set_length(unsigned long n);
  bool unquote_worker(const char* opens, const char* closes, bool undouble);

  unsigned long m_length;
  unsigned long m_capacity;
  union {
    char inline_text[32];
    char* heap;
  } m_storage;
  RkHeap* m_heap;

  friend String operator+(const String& a, const String& b);
};

String operator+(const String& a, const String& b);

}  // namespace ZK7NSRK

#endif
