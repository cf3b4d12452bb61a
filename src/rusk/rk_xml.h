// CXmlDoc: builds an XML document as text, one call per start tag, attribute,
// text or end tag, keeping indentation, the open-element path and escaping
// right. It also carries a small reader for short trusted XML texts (plain
// text searches, no parser) and the system's XML escaping and unescaping.
// CFileXmlDoc is the same writer handing its text to a file descriptor in
// pieces as elements end.
//
// Whatever the caller hands in, the writer emits only characters that XML 1.0
// allows: a character it forbids (most control characters, surrogates, the
// two non-characters U+FFFE and U+FFFF, and invalid UTF-8 sequences that
// decode outside Unicode) is written as the replacement character U+FFFD.
#ifndef ZK7_RUSK_RK_XML_H
#define ZK7_RUSK_RK_XML_H

#include "rusk/rk_string.h"

namespace ZK7NSRK {

class RkHeap;

class CXmlDoc {
 public:
  // True: 8-bit text handed to the writer is UTF-8, and every non-ASCII and
  // control character is written as a decimal character reference. False:
  // bytes of 0x80 and above are written unchanged.
  bool is_utf8;

  explicit CXmlDoc(RkHeap* heap = nullptr);
  // A copy of the text without its leading and trailing blanks, tabs and
  // line ends; used to read a received XML text.
  CXmlDoc(const String& text, RkHeap* heap);
  virtual ~CXmlDoc();

  virtual unsigned long Size() const;
  // Copies the unescaped content of the first element of that name into the
  // buffer (at most size - 1 bytes and a zero), or the default when absent.
  virtual void Read(const String& name, const char* def, char* buffer, unsigned long size);
  // The raw content of the first element of that name; empty when absent.
  virtual String ReadXml(const String& name);
  virtual void ResetNextLine();
  // Sequential reader over the tags of the text.
  virtual void ReadNextLine(char* tag, char* text, unsigned long size);
  // Deletes the first element of that name with its content.
  virtual bool RemoveElement(const String& name);

  virtual bool NewElement(const char* name);
  // NewElement followed by attributes already in their written form
  // (` a="1" b="x"`, n bytes, nothing in them to escape or replace), all in
  // one append.
  virtual bool NewElementWithAttributes(const char* name, const char* attributes, size_t n);
  virtual bool AddAttribute(const char* name, const char* value);
  virtual bool AddShortUntranslatedAttribute(const char* name, const char* value);
  virtual bool AddAttributeRawString(const char* text);
  virtual bool AddText(const char* text, bool inline_text);
  virtual bool AddXmlText(const String& text);
  virtual bool EndElement();
  virtual bool EndElement(int level);
  virtual bool EndElement(const char* name);
  virtual bool EndChildElementsOf(const char* name);
  virtual bool AddTextElement(const char* name, const char* text, bool inline_text);
  virtual bool Close();

  // For a writer that forms whole elements itself (the parse-info tree's):
  // the number of open elements; markup appended as it is, after an open
  // start tag is closed with ">" and a line end as a new element would
  // close it (the markup holds complete elements only, so the open
  // elements stay as they were); and a text escaped as AddAttribute
  // (attribute true) or AddText escape it. The file writer passes its text
  // on once it is long enough.
  int GetDepth() const { return m_depth < 0 ? 0 : m_depth; }
  virtual bool AppendMarkup(const char* markup, size_t n);
  void AppendEscapedText(const char* text, bool attribute) { AppendEscaped(text, attribute); }
  // The same writer's markup written in place, without a copy, into room
  // already reserved (Reserve): where the bytes past the end of the text
  // start, with the room there in *room (past which nothing may be
  // written), or null when that room is less than n bytes or the text is
  // not written in place (the file writer; a text shared with another
  // string). The text does not grow here: once null, AppendMarkup grows it
  // by what it takes. CloseTail then tells how many bytes were written
  // there, with the effect of AppendMarkup on the open start tag, which the
  // writer closes itself (StartTagOpen: whether one is open).
  virtual char* OpenTail(size_t n, size_t* room);
  void CloseTail(size_t written);
  bool StartTagOpen() const { return m_start_tag_open; }

  // Empties the text and returns to the state at construction (is_utf8 kept).
  void Clear();
  // Makes room for a text of n bytes, so that writing it grows the buffer
  // at most once more.
  void Reserve(unsigned long n) { m_text.ReserveMemory(n); }
  CXmlDoc& operator=(const String& text);
  CXmlDoc& operator=(const char* text);
  operator const char*() const { return m_text; }
  const String& GetText() const { return m_text; }
  // Hands the text to `out` (its buffer, not a copy) where both strings use
  // one heap, else copies it; the document keeps what `out` held.
  void TakeText(String& out) {
    if (!m_text.Swap(out)) out = m_text;
  }

  // Replaces the text by an XML declaration naming the encoding; nothing for
  // a null or empty encoding.
  void AddDeclaration(const char* encoding);
  bool AddXmlDoc(const CXmlDoc& other);

  static bool SuppressIndentation(bool suppress);
  static bool IndentationSuppressed();

  // The name of the innermost open element; empty when none is open.
  String GetElementName() const;
  // Appends 2 * n blanks, or nothing while indentation is suppressed.
  void tab(unsigned int n);
  void WriteToTestfile(const char* text);

  bool IsWellFormed() const;

  // The text escaped for XML: "&", "<" and ">" always, quotes in attribute
  // mode; in numeric mode UTF-8 sequences and control characters become
  // decimal character references.
  static String EncodeHtmlEntities(const char* text, bool numeric, bool attribute);
  // The text with the five named references (and in numeric mode decimal and
  // hexadecimal character references) replaced.
  static String DecodeHtmlEntities(const char* text, bool numeric);

  static bool m_suppress_indent;

 protected:
  // Appends text escaped for the writer: as EncodeHtmlEntities, with the
  // characters XML 1.0 forbids replaced.
  void AppendEscaped(const char* text, bool attribute);
  // Appends text that needs no escaping, forbidden control bytes replaced.
  void AppendRaw(const char* text, size_t n);
  void Indent(int depth);
  void DoClear();

  String m_text;
  unsigned long long m_read_position;
  RkHeap* m_heap;
  int m_depth;
  bool m_start_tag_open;
  bool m_inline_text;
  String m_path;
};

class CFileXmlDoc : public CXmlDoc {
 public:
  // Writes to the descriptor, which stays owned by the caller; 0 means that
  // no intermediate writes are made.
  explicit CFileXmlDoc(int descriptor);
  ~CFileXmlDoc() override;

  unsigned long Size() const override;
  void Read(const String& name, const char* def, char* buffer, unsigned long size) override;
  String ReadXml(const String& name) override;
  void ResetNextLine() override;
  bool RemoveElement(const String& name) override;
  bool EndElement() override;
  bool EndElement(int level) override;
  bool EndElement(const char* name) override;
  bool EndChildElementsOf(const char* name) override;
  bool AddTextElement(const char* name, const char* text, bool inline_text) override;
  bool AppendMarkup(const char* markup, size_t n) override;
  // Never in place: the text goes to the descriptor in pieces.
  char* OpenTail(size_t n, size_t* room) override;
  bool Close() override;

  virtual void Clear();
  virtual void ReadNextLine(char* tag, char* text, int size);
  virtual CFileXmlDoc& operator=(const String& text);
  virtual CFileXmlDoc& operator=(const char* text);

  using CXmlDoc::ReadNextLine;

  unsigned long long BytesWritten() const { return m_bytes_written; }

 private:
  // Hands the buffered text to the descriptor once it passes 64 KiB, or
  // always when forced; true when every byte was taken.
  bool write_some(bool force);

  int m_descriptor;
  unsigned long long m_bytes_written;
  bool m_write_failed;  // a write failed and its text was lost
};

}  // namespace ZK7NSRK

#endif
