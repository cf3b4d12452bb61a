// SQL text rebuilt from XML that holds TOKEN and COMMENT elements: a plain
// scan of start tags that places every value at its line and column.
#include <cstdlib>
#include <cstring>

#include "model/shell.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

namespace {

// First occurrence of `attr` inside the tag [tag, end), or null.
const char* find_in_tag(const char* tag, const char* end, const char* attr) {
  return static_cast<const char*>(
      memmem(tag, static_cast<size_t>(end - tag), attr, strlen(attr)));
}

// The number that starts one character after `attr` in the tag (the opening
// quote is skipped), read like strtol in base 10; 0 when absent. Values
// beyond the cap, and negative ones, are clamped so that the output stays
// bounded.
unsigned int read_number(const char* tag, const char* end, const char* attr, unsigned int cap,
                         bool* found) {
  const char* p = find_in_tag(tag, end, attr);
  if (found != nullptr) *found = p != nullptr;
  if (p == nullptr) return 0;
  p += strlen(attr);
  if (*p == '\0') return 0;
  long value = strtol(p + 1, nullptr, 10);
  if (value < 0) return 0;
  if (static_cast<unsigned long>(value) > cap) return cap;
  return static_cast<unsigned int>(value);
}

bool tag_named(const char* tag, unsigned long taglen, const char* name) {
  unsigned long n = strlen(name);
  if (taglen < n + 2) return false;
  if (strncmp(tag + 1, name, n) != 0) return false;
  char c = tag[n + 1];
  return c == '>' || c == ' ' || c == '/';
}

void add_filler(String& output, char c, unsigned long n) {
  unsigned long have = output.length();
  if (have >= BUILDSQL_MAX_OUTPUT) return;
  if (n > BUILDSQL_MAX_OUTPUT - have) n = BUILDSQL_MAX_OUTPUT - have;
  output.AddFill(c, n);
}

}  // namespace

void Shell::outsql(const String& text, String& output, unsigned int line, unsigned int column, bool utf8) {
  if (line < m_out_line) {
    output.add_char('\n');
    m_out_line = line;
    m_out_col = 1;
  } else if (line == m_out_line && column < m_out_col) {
    output.add_char(' ');
    m_out_col = column;
  }
  // Filler stops at the output cap; the position still moves on.
  if (m_out_line < line) {
    add_filler(output, '\n', line - m_out_line);
    m_out_line = line;
    m_out_col = 1;
  }
  if (m_out_col < column) {
    add_filler(output, ' ', column - m_out_col);
    m_out_col = column;
  }
  const char* p = text;
  for (unsigned long i = 0; i < text.length(); ++i) {
    unsigned char c = static_cast<unsigned char>(p[i]);
    if (c == '\n' || c == '\r') {
      output.add_char('\n');
      ++m_out_line;
      m_out_col = 1;
    } else {
      output.add_char(static_cast<char>(c));
      if (!utf8 || (c & 0xC0) != 0x80) ++m_out_col;
    }
  }
}

const char* Shell::BuildSqlFromXml(const char* xml, int width) {
  bool utf8 = width != 0 || m_utf8;
  m_out_line = 1;
  m_out_col = 1;
  String output;
  const char* s = xml != nullptr ? xml : "";
  const char* p = s;
  const char* gt = nullptr;  // the first '>' at or after p, once looked up
  bool no_more_gt = false;
  while (*p != '\0') {
    if (*p != '<') {
      ++p;
      continue;
    }
    if (no_more_gt) {
      ++p;
      continue;
    }
    if (gt == nullptr || gt < p) {
      gt = strchr(p, '>');
      if (gt == nullptr) {
        no_more_gt = true;
        ++p;
        continue;
      }
    }
    const char* end = gt + 1;
    unsigned long taglen = static_cast<unsigned long>(end - p);
    if (tag_named(p, taglen, "TOKEN")) {
      unsigned int line = read_number(p, end, " line=", BUILDSQL_MAX_LINE, nullptr);
      unsigned int col = read_number(p, end, " col=", BUILDSQL_MAX_COLUMN, nullptr);
      String value;
      const char* v = find_in_tag(p, end, " value=");
      if (v != nullptr) {
        const char* start = v + 7;
        if (*start != '\0') ++start;
        const char* close = strchr(start, '"');
        value = close != nullptr ? String(start, static_cast<unsigned long>(close - start)) : String(start);
      } else {
        const char* lt = strchr(end, '<');
        if (lt != nullptr) value = String(end, static_cast<unsigned long>(lt - end));
      }
      outsql(ZK7NSRK::CXmlDoc::DecodeHtmlEntities(value, utf8), output, line, col, utf8);
      ++p;
    } else if (tag_named(p, taglen, "COMMENT")) {
      bool has_line = false;
      unsigned int line = read_number(p, end, " line=", BUILDSQL_MAX_LINE, &has_line);
      unsigned int col = read_number(p, end, " col=", BUILDSQL_MAX_COLUMN, nullptr);
      if (!has_line) {
        line = m_out_line;
        col = m_out_col;
      }
      const char* lt = strchr(end, '<');
      if (lt != nullptr) {
        String value(end, static_cast<unsigned long>(lt - end));
        outsql(ZK7NSRK::CXmlDoc::DecodeHtmlEntities(value, utf8), output, line, col, utf8);
      }
      ++p;
    } else {
      p = end;
    }
  }
  m_sql_result = output;
  if (width == 16 || width == 32) {
    bool error = false;
    m_sql_result_u = m_sql_result.UTF8AsUTF(width, &error);
    return m_sql_result_u;
  }
  return m_sql_result;
}

}  // namespace ZK7NS
