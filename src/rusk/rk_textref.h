// TextRef: a non-owning view of a stretch of text that lives elsewhere (a
// token's text inside its chunk, the span a node covers). It never
// allocates, frees or writes the text; the text must outlive it.
#ifndef ZK7_RUSK_RK_TEXTREF_H
#define ZK7_RUSK_RK_TEXTREF_H

namespace ZK7NSRK {

class String;

class TextRef {
 public:
  TextRef() : length(0), text(nullptr) {}
  TextRef(unsigned long len, const char* p) : length(len), text(p) {}

  // 0 when the stretch equals the zero-terminated text exactly, else 1. A
  // reference without text equals a null or empty text.
  int comp(const char* other) const;
  bool IsCIEqual(const String& other) const;
  bool BeginsWith(const char* prefix) const;
  bool BeginsWithCI(const char* prefix) const;
  bool EndsWith(const char* suffix) const;
  bool EndsWithCI(const char* suffix) const;

  void LTrim();
  void LTrim(const char* set);
  TextRef LTrimmed() const;
  TextRef LTrimmed(const char* set) const;
  void RTrim();
  void RTrim(const char* set);
  TextRef RTrimmed() const;
  TextRef RTrimmed(const char* set) const;
  TextRef LTrimmedCComments() const;
  long TallyNewlines() const;

  unsigned long length;
  const char* text;
};

}  // namespace ZK7NSRK

#endif
