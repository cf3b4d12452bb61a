// msgdump: every message field of every chunk of a set of SQL scripts, as
// text, so that two builds can be compared line by line.
//
//   msgdump <language id> <script.sql>...      (10 Oracle, 30 MySQL, 70 PostgreSQL)
//
// Each chunk is deep-parsed twice, as the entry points do it (with
// autocompletion) and without autocompletion; after each parse the tool
// writes the chunk's message count and, for every message in order (test
// messages included), its type, severity, source, start and ending
// positions, error token, text, one-line text, expected-token text and XML,
// then the chunk's tokens (kind and text), which show what the
// autocompletion added. Output goes to standard output.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/shell.h"
#include "model/token.h"

namespace {

using ZK7NS::Chunk;
using ZK7NS::ChunkList;
using ZK7NS::Message;
using ZK7NS::Shell;
using ZK7NS::Token;

// A text on one output line: line ends and backslashes escaped.
std::string escaped(const char* s) {
  std::string out;
  if (s == nullptr) return "<null>";
  for (; *s != 0; ++s) {
    if (*s == '\n') out += "\\n";
    else if (*s == '\r') out += "\\r";
    else if (*s == '\\') out += "\\\\";
    else out += *s;
  }
  return out;
}

std::string str(const ZK7NSRK::String* s) { return s != nullptr ? escaped(s->data()) : std::string("<null>"); }

void dump_chunk(Chunk* c, bool autocompletion) {
  bool ok = c->ParseChunk(autocompletion);
  std::printf("  parse autocompletion=%d result=%d autocompleted=%d messages=%u\n", autocompletion ? 1 : 0,
              ok ? 1 : 0, c->m_autocompleted_tree ? 1 : 0, c->AllMessages().GetCount());
  unsigned int i = 0;
  for (Message* m = c->AllMessages().GetFirst(); m != nullptr; m = m->GetNext(1), ++i) {
    std::printf("  message %u type=%d severity=%d source=%s\n", i, m->m_type, m->GetSeverity(),
                escaped(m->m_source.data()).c_str());
    std::printf("    start=%u:%llu@%llu ending=%d %u:%llu@%llu\n", m->m_start.line,
                static_cast<unsigned long long>(m->m_start.column), static_cast<unsigned long long>(m->m_start.offset),
                m->m_hasending ? 1 : 0, m->m_ending.line, static_cast<unsigned long long>(m->m_ending.column),
                static_cast<unsigned long long>(m->m_ending.offset));
    std::printf("    token=%s\n", str(m->GetErrorTokenAsString(0)).c_str());
    std::printf("    text=%s\n", str(m->GetMsg(0)).c_str());
    std::printf("    oneline=%s\n", str(m->GetMsgOneLine(0)).c_str());
    std::printf("    expected=%s\n", str(m->GetExpectedTokenListText(0)).c_str());
    std::printf("    expectedxml=%s\n", str(m->GetExpectedTokenListXML(0)).c_str());
  }
  std::string tokens;
  for (Token* t = c->m_tokens.GetFirst(); t != nullptr; t = t->GetNextToken()) {
    tokens += ' ';
    tokens += std::to_string(t->GetID());
    tokens += ':';
    tokens += escaped(std::string(t->GetTextPtr() != nullptr ? t->GetTextPtr() : "", t->GetTextLength()).c_str());
  }
  std::printf("  tokens%s\n", tokens.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: msgdump <language id> <script.sql>...\n");
    return 2;
  }
  unsigned int language = static_cast<unsigned int>(std::atoi(argv[1]));
  for (int a = 2; a < argc; ++a) {
    std::ifstream in(argv[a], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "msgdump: cannot read %s\n", argv[a]);
      return 2;
    }
    std::stringstream b;
    b << in.rdbuf();
    std::string text = b.str();
    // The file's name without its folders: the dump does not depend on where the tree lies.
    std::string name = argv[a];
    std::size_t slash = name.rfind('/');
    std::printf("script %s\n", (slash == std::string::npos ? name : name.substr(slash + 1)).c_str());
    for (int pass = 0; pass < 2; ++pass) {
      Shell shell(language, true);
      ChunkList* list = shell.SeparateChunks(0, text.c_str(), 0);
      if (list == nullptr) continue;
      unsigned int n = 0;
      for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk(), ++n) {
        std::printf(" chunk %u line %u\n", n, c->m_start_line);
        dump_chunk(c, pass == 0);
      }
      list->Delete();
    }
  }
  return 0;
}
