// Chunk XML description, the structure dump with its leaf check, the token
// list dump and the caret display of a location in a text.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "model/chunk.h"
#include "model/chunktype_names.h"
#include "model/kind_names.h"
#include "model/node.h"
#include "model/token.h"
#include "rusk/rk_channel.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

namespace {

// Appends printf-formatted text.
void append_format(String& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Renders a chunk as text for reading and checking: an XML description, a tree dump that can
// compare the tree's leaves with the token list, a plain token list, and a view of a text with a
// caret under one position. The leaf check shares one token cursor between the walk and its
// caller, so whatever the walk leaves over can be reported as extra. The XML is stored with the
// chunk, while the dumps go straight to a channel.
void append_format(String& out, const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  // vsnprintf returns the length it needed, not what it wrote: for 600 only the 511 bytes in the
  // buffer are appended. A negative result adds nothing.
  if (n > 0) out.add_string(buffer, static_cast<unsigned long>(n) < sizeof(buffer) ? n : sizeof(buffer) - 1);
}

bool is_comment_field(unsigned int id) { return id >= RPT_COMMENT_FIRST && id <= RPT_COMMENT_LAST; }

const Token* next_non_comment(const Token* t) {
  while (t != nullptr && is_comment_field(t->m_id)) t = t->GetNext(0);
  return t;
}

}  // namespace

String& Chunk::MakeXML(unsigned int flags, int width) {
  ZK7NSRK::CXmlDoc doc(nullptr);
  doc.is_utf8 = EightBitIsUTF8();
  doc.AddDeclaration(GetEncodingName());
  doc.NewElement("CHUNK");
  doc.AddShortUntranslatedAttribute("version", "10");
  const char* type = ChunktypeName(m_type);
  doc.AddAttribute("type", type);
  if (m_subtype != CHUNKTYPE_UNDEFINED) doc.AddAttribute("subtype", ChunktypeName(m_subtype));
  doc.AddAttribute("content", type);
  doc.AddAttribute("name", Name());
  doc.AddShortUntranslatedAttribute("line", String(m_start_line));
  doc.AddShortUntranslatedAttribute("col", String(m_start_col));
  doc.AddShortUntranslatedAttribute("size", String(GetCharSize()));
  doc.AddShortUntranslatedAttribute("offset", String(GetSourceCharOffset()));
  // Bit 0 of flags leaves the chunk's text out; the terminator is written either way.
  if ((flags & 1) == 0) doc.AddTextElement("TEXT", String(m_text.text, m_text.length), true);
  doc.AddTextElement("TERMINATOR", m_terminator, true);
  doc.EndElement();
  // The document is local, so its text is stored with the chunk before a reference is returned.
  // The next call overwrites that string.
  Texts().m_chunk_xml = static_cast<const char*>(doc);
  if (width == 16 || width == 32) {
    bool error = false;
    Texts().m_converted_chunk_xml = Texts().m_chunk_xml.UTF8AsUTF(width, &error);
    process_UTF_error(error);
    return Texts().m_converted_chunk_xml;
  }
  return Texts().m_chunk_xml;
}

void Chunk::Serialize_Structure_Save(ZK7NSRK::CChannel& out, unsigned int indent, bool flag,
                                     unsigned long options) const {
  if (m_root == nullptr) return;
  String dump;
  m_root->Serialize_Structure_Save(dump, indent, flag, options);
  out.prints(dump);
  out.prints("\n");
  if ((options & 1) == 0) return;
  const Token* token = next_non_comment(m_tokens.GetFirst());
  // The token is passed by reference and comes back as the first one no leaf used up. With five
  // non-comment tokens and four leaves it is the fifth; null means none are left.
  String report = sss_check_node(m_root, token);
  if (token != nullptr) {
    append_format(report, "*** AST: MORE TOKENS than token-nodes, first extra token = %d (%s) ***\n",
                  static_cast<int>(token->m_id), RpNameOfKind(token->m_id));
  }
  if (report.length() != 0) {
    out.prints("\n");
    out.prints(report);
    out.prints("\n");
  }
}

// The leaf check, in a pre-order walk (no recursion: trees nest as deep as
// their input): each token node must meet the next non-comment token.
String Chunk::sss_check_node(const Node* root, const Token*& token) const {
  String report;
  for (const Node* node = root; node != nullptr;) {
    unsigned int kind = node->GetID();
    bool descend = true;
    // The chunk node is exempt, so an empty chunk reports nothing here. Once the tokens have run
    // out, a reported node's children are skipped to keep the report short.
    if (kind != RPN_CHUNK && token == nullptr) {
      append_format(report, "*** AST: MORE TOKEN-NODES than tokens, first extra token-node = %d (%s) ***\n",
                    static_cast<int>(kind), RpNameOfKind(kind));
      descend = false;
    } else if (kind >= 10001 && kind <= 39999 && token != nullptr) {
      if (token->m_id != kind) {
        append_format(report, "*** AST: token-node %d (%s) WHILE token %d (%s) ***\n", static_cast<int>(kind),
                      RpNameOfKind(kind), static_cast<int>(token->m_id), RpNameOfKind(token->m_id));
      }
      // The cursor moves on after a mismatch too, so one wrong kind costs one line: leaves A B C
      // against tokens A X C report only B with X.
      token = next_non_comment(token->GetNext(0));
      const Node* child = node->GetFirstChildNode();
      if (child != nullptr) {
        append_format(report, "*** AST: token-node %d (%s) SHOULD NOT HAVE CHILDREN, first child is %d (%s) ***\n",
                      static_cast<int>(kind), RpNameOfKind(kind), static_cast<int>(child->GetID()),
                      RpNameOfKind(child->GetID()));
      }
    }
    node = root->NextInSubtree(node, descend);
  }
  return report;
}

void Chunk::DumpTokenList(ZK7NSRK::CChannel& out) const {
  for (const Token* t = m_tokens.GetFirst(); t != nullptr; t = t->GetNext(0)) {
    if (t->m_textlen == 0) continue;
    // The token's text is given by pointer and length, and %s needs a terminated string, hence the
    // copy.
    String text(t->m_text, t->m_textlen);
    out.printf("%d %s\t\t%s\n", static_cast<int>(t->m_id), RpNameOfKind(t->m_id), static_cast<const char*>(text));
  }
}

String Chunk::ShowLocation(const char* text, unsigned long offset, unsigned int before, unsigned int after,
                           const char* label) {
  String out;
  if (text == nullptr) return out;
  unsigned long len = strlen(text);
  if (offset > len) offset = len;
  // 1. Back over `before` line feeds.
  long pos = static_cast<long>(offset);
  long last_line_start = static_cast<long>(offset);
  long start = static_cast<long>(offset) + 1;
  for (unsigned int k = 0; k < before; ++k) {
    while (pos > 0 && text[pos] != '\n') --pos;
    // The line feed that opens the offset's own line counts as the first, so before = 1 shows just
    // that line and 2 adds the line above.
    last_line_start = pos;
    start = pos;
    --pos;
    if (pos < 0) break;
  }
  if (before == 0) {
    start = static_cast<long>(offset) + 1;
    last_line_start = static_cast<long>(offset);
  }
  if (start > static_cast<long>(len)) start = static_cast<long>(len);
  // 2.-5. Copy with the caret line after the offset's line.
  unsigned long remaining = ~0ul;
  long caret = -1;
  // Draws the caret at a column counted from 1 and fills with dashes to 50 characters. Column 2
  // gives one dash, "^--" and 46 dashes; column 60 gives 62 characters and no fill. A label is
  // followed by a dash line of the same length.
  auto caret_line = [&](long column) {
    out.add_char('\n');
    unsigned long n = 0;
    for (long c = 1; c < column; ++c, ++n) out.add_char('-');
    out += "^--";
    n += 3;
    for (long c = column + 3; c <= 50; ++c, ++n) out.add_char('-');
    if (label != nullptr && *label != '\0') {
      out.add_char('\n');
      out += label;
      out.add_char('\n');
      out.AddFill('-', n);
    }
    out.add_char('\n');
  };
  for (long i = start;; ++i) {
    bool at_end = i >= static_cast<long>(len);
    if (!at_end && i == static_cast<long>(offset)) {
      // In "ab\ncd\nef" with offset 4 and before = 1, the line feed is at 2, so the caret is at
      // column 2, under the d.
      caret = static_cast<long>(offset) - last_line_start;
      // Until here the count is practically endless, so earlier lines never stop the loop. The
      // extra one is for the offset's own line: after = 0 stops at its end.
      remaining = after + 1;
    }
    if (at_end || text[i] == '\n') {
      if (!at_end) {
        last_line_start = i;
        --remaining;
      }
      bool wrote_caret = caret >= 0 || at_end;
      if (wrote_caret) {
        caret_line(caret >= 0 ? caret : 1);
        caret = -1;
      }
      if (at_end || remaining == 0) break;
      // A caret line ends with its own line feed, so one is added only when none was drawn.
      if (!wrote_caret) out.add_char('\n');
      continue;
    }
    char c = text[i];
    // A tab becomes a single space, so that each byte takes one column and the caret stays
    // aligned.
    if (c == '\t' || static_cast<unsigned char>(c) < 5) c = ' ';
    out.add_char(c);
  }
  out.add_char('\n');
  return out;
}

}  // namespace ZK7NS
