// Code-analysis tags: tag comments of test scripts that mark where a rule is
// expected to report, suppressed-rule comments, and the XML answer listing
// them with the script whose block comments are blanked out.
#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <strings.h>
#include <string>
#include <vector>

#include "core/app.h"
#include "base/file_util.h"
#include "base/text_width.h"
#include "model/message.h"
#include "rusk/rk_string.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

namespace {

// One tag and the stretch of script it covers. The start fields give the first position after the
// tag comment, the end fields the last position covered; the latter stay 0 until close_tags fills
// them. A label of ' ' means the tag carries none.
struct CrvTag {
  int closed = 0;
  int rule = 0;
  char label = ' ';
  unsigned int line = 0;
  unsigned long column = 0;
  unsigned long offset = 0;
  unsigned int end_line = 0;
  unsigned long end_column = 0;
  unsigned long end_offset = 0;
  bool trim = false;
};

// First match of a regular expression of the library in the text; false
// when there is none (every pattern used here matches at least two bytes).
bool matches(const char* pattern, const std::string& text, std::string* matched = nullptr) {
  ZK7NSRK::String m = ZK7NSRK::String(text.c_str()).GetFirstMatchRE(pattern);
  if (m.data()[0] == 0) return false;
  if (matched != nullptr) matched->assign(m.data());
  return true;
}

class TagScan {
 public:
  ZK7NSRK::CXmlDoc doc;
  std::vector<CrvTag> tags;
  unsigned long last_end = 0, end_column = 0, end_offset = 0;

  // Writes a failed condition into doc at the moment of the call, so these messages come before
  // the ITEM elements added at the end. Text beyond 511 bytes is cut. In the format attribute fmt
  // counts as argument 6, because the object pointer is argument 1.
  bool CrvAssert(bool condition, unsigned int line, unsigned long column, unsigned long offset, const char* fmt, ...)
      __attribute__((format(printf, 6, 7))) {
    if (condition) return true;
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (buf[0] != 0) {
      // The message object writes its own element; it is made and deleted
      // like any other, so the runtime checker sees a regular lifetime.
      Message* message = new Message();
      message->m_severity = Message::SEV_ERROR;
      message->m_start = Location(line, column, offset);
      message->SetMsgOneLine("%s", buf);
      message->PrintToCXmlDoc(doc);
      message->Delete();
    }
    return false;
  }

  // The tags closed here take the shared end_column and end_offset, so process_comment has to
  // update those before it calls this.
  void close_tags(char label, bool any, unsigned int line) {
    for (CrvTag& t : tags) {
      if (t.closed == 0 && (any || t.label == label)) {
        t.closed = 1;
        t.end_line = line;
        t.end_column = end_column;
        t.end_offset = end_offset;
      }
    }
  }

  bool has_open(char label, bool any) const {
    for (const CrvTag& t : tags) {
      if (t.closed == 0 && (any || t.label == label)) return true;
    }
    return false;
  }

  void process_comment(const std::string& comment, unsigned int line, unsigned long column, unsigned long offset) {
    unsigned long length = comment.size();
    for (size_t i = tags.size(); i-- > 0 && tags[i].offset == offset;) {
      tags[i].offset += length;
      tags[i].column += length;
    }
    if (last_end != offset) {
      end_offset = offset - 1;
      end_column = column - 1;
    }
    last_end = offset + length;
    if (length == 4) {
      // Has to be asked before close_tags, which leaves no tag open.
      bool any = has_open(' ', true);
      close_tags(' ', true, line);
      CrvAssert(any, line, column, offset, "nothing to close");
      return;
    }
    if (length == 5) {
      char label = comment[2];
      if (!(label >= 'a' && label <= 'z')) {
        CrvAssert(false, line, column, offset, "bad label '%c', a lowercase character expected", label);
        return;
      }
      bool any = has_open(label, false);
      close_tags(label, false, line);
      CrvAssert(any, line, column, offset, "no tag with label '%c' to close", label);
      return;
    }
    if (matches("\\/\\*[0-9][0-9][0-9][0-9]_?[A-Za-z]*\\*\\/", comment)) {
      char c = comment[6];
      char label = ' ';
      if (c != '*' && c != '_') {
        if (!(c >= 'a' && c <= 'z')) {
          CrvAssert(false, line, column, offset, "bad label '%c', a lowercase character expected", c);
          return;
        }
        label = c;
      }
      CrvTag tag;
      tag.rule = atoi(comment.substr(2, 4).c_str());
      std::string rest = comment.substr(label == ' ' ? 6 : 7);
      while (!rest.empty() && (rest.back() == '*' || rest.back() == '/')) rest.pop_back();
      if (strcasecmp(rest.c_str(), "_TRIM") == 0)
        tag.trim = true;
      else if (!rest.empty())
        CrvAssert(false, line, column, offset, "only suffix TRIM allowed");
      tag.label = label;
      tag.line = line;
      tag.column = column + length;
      tag.offset = offset + length;
      tags.push_back(tag);
      return;
    }
    if (matches("\\/\\* *[0-9]+ *[A-Za-z]* *\\*\\/", comment))
      CrvAssert(false, line, column, offset,
                "this block comment looks like a tag but isn't one; tag format is /*4-digits[char][_TRIM]*/");
  }
};

}  // namespace

const std::string& CApp::ScanCodeAnalysisTags(const char* text, long b, int width) {
  (void)b;
  std::string script = text != nullptr ? text : "";
  TagScan scan;
  scan.doc.NewElement("CODE_ANALYSIS_TAGS");
  // Suppressed rules: the first non-empty line that lists them.
  size_t start = 0;
  // After a final line break start equals the size; that yields one empty line, and the search
  // then ends.
  while (start <= script.size()) {
    size_t nl = script.find('\n', start);
    std::string line = script.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string matched;
    if (!line.empty() &&
        matches("(-- *(![0-9][0-9][0-9][0-9])([^0-9]+![0-9][0-9][0-9][0-9])*(|[^0-9]))", line, &matched)) {
      // Splits the match at blanks and '!': "-- !1234 !5678" gives "--", "1234" and "5678". The
      // first converts to 0 and is dropped by the test on 999. Four bytes are kept because the
      // match may end in one more character, as in "1234,".
      size_t i = 0;
      while (i < matched.size()) {
        while (i < matched.size() && (matched[i] == ' ' || matched[i] == '!')) ++i;
        size_t e = i;
        while (e < matched.size() && matched[e] != ' ' && matched[e] != '!') ++e;
        std::string piece = matched.substr(i, e - i);
        if (atoi(piece.c_str()) > 999) scan.doc.AddTextElement("SUPPRESSED_RULE", piece.substr(0, 4).c_str(), true);
        i = e;
      }
      break;
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // Scan for block comments.
  unsigned int line = 1;
  unsigned long column = 1, offset = 0;
  std::string source;
  size_t i = 0;
  while (i < script.size()) {
    char c = script[i];
    if (c == '/' && i + 1 < script.size() && script[i + 1] == '*') {
      unsigned int cl = line;
      unsigned long cc = column, co = offset;
      std::string comment = "/*";
      source += "  ";
      i += 2;
      column += 2;
      offset += 2;
      bool closed = false;
      while (i < script.size()) {
        char d = script[i];
        if (d == '*' && i + 1 < script.size() && script[i + 1] == '/') {
          comment += "*/";
          source += "  ";
          i += 2;
          column += 2;
          offset += 2;
          closed = true;
          break;
        }
        comment += d;
        // Line breaks inside a comment become blanks too. Byte offsets in the blanked source
        // therefore agree with the script, while its line count can be smaller.
        source += ' ';
        if (d == '\n') {
          ++line;
          column = 1;
        } else {
          ++column;
        }
        ++offset;
        ++i;
      }
      // A comment that runs to the end of the script is blanked but not interpreted as a tag.
      if (closed) scan.process_comment(comment, cl, cc, co);
      continue;
    }
    source += c;
    if (c == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
    ++offset;
    ++i;
  }
  for (const CrvTag& t : scan.tags) {
    if (t.closed == 0) scan.CrvAssert(false, line, column, offset, "tag %d not closed", t.rule);
  }
  for (const CrvTag& t : scan.tags) {
    // Both ends are inclusive, hence + 1: a region from 8 to 9 has size 2. The subtraction is
    // signed because the end can lie before the start. A tag left open has end 0, so with start 8
    // it gives -7, is written as 0 and gets the error attribute.
    long long size = static_cast<long long>(t.end_offset) - static_cast<long long>(t.offset) + 1;
    int size32 = static_cast<int>(size);
    if (size32 < 0) size32 = 0;
    scan.doc.NewElement("ITEM");
    scan.doc.AddAttribute("rule", StrPrintf("%d", t.rule).c_str());
    scan.doc.NewElement("LOC");
    scan.doc.AddShortUntranslatedAttribute("line", StrPrintf("%u", t.line).c_str());
    scan.doc.AddShortUntranslatedAttribute("col", StrPrintf("%lu", t.column).c_str());
    scan.doc.AddShortUntranslatedAttribute("offset", StrPrintf("%lu", t.offset).c_str());
    scan.doc.AddShortUntranslatedAttribute("size", StrPrintf("%d", size32).c_str());
    if (t.end_offset + 1 < t.offset) scan.doc.AddShortUntranslatedAttribute("error", "Size is negative");
    scan.doc.EndElement();
    scan.doc.EndElement();
  }
  scan.doc.AddTextElement("SOURCE", source.c_str(), true);
  scan.doc.Close();
  // The answer is kept in a member because the caller receives a reference; the next scan
  // overwrites it.
  m_tags_answer = scan.doc.GetText().data();
  if (width == 16 || width == 32) {
    UTF8ToWidth(m_tags_answer, width, m_tags_answer_wide);
    return m_tags_answer_wide;
  }
  return m_tags_answer;
}

}  // namespace ZK7NS
