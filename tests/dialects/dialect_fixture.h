// Fixture of a dialect's lexer and grammar tests: one chunk of a shell of
// the language, lexed token by token by the parser class P or deep-parsed,
// shown as text. Each family's fixture header names its parser and language.
#ifndef ZK7_TESTS_DIALECTS_DIALECT_FIXTURE_H
#define ZK7_TESTS_DIALECTS_DIALECT_FIXTURE_H

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialects/clean_tree_shapes.h"
#include "model/categories.h"
#include "model/chunk.h"
#include "model/kind_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk.h"
#include "parser/anyparser_chunk_fixture.h"

namespace zk7test {
using namespace ZK7NS;

// The .sql files of folders of the source tree (each given from the tree's
// root, starting with "/"), folder by folder, each folder's in name order.
inline std::vector<std::string> SqlScriptsIn(const std::vector<const char*>& dirs) {
  std::vector<std::string> out;
  for (const char* dir : dirs) {
    std::vector<std::string> names;
    std::string path = std::string(ZK7_SOURCE_DIR) + dir;
    if (DIR* d = opendir(path.c_str())) {
      while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sql") == 0) names.push_back(path + "/" + n);
      }
      closedir(d);
    }
    std::sort(names.begin(), names.end());
    out.insert(out.end(), names.begin(), names.end());
  }
  return out;
}

template <class P, unsigned int Language>
struct DialectFixture : ::testing::Test {
  bool show_categories = false;
  // Parse as the library does for a host: with the completion, which
  // explores the look-ahead past the end of the input and replays it.
  bool completing = false;
  // Whether bytes of 0x80 and above are read as UTF-8.
  bool utf8 = true;
  zk7test::ParserChunk real{Language};
  Chunk* chunk = real.chunk();
  P p;
  std::string text;

  void Reset(const std::string& t, unsigned int chunk_type) {
    text = t;
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    chunk->m_type = chunk_type;
    p.SetCurrentChunk(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(utf8);
  }

  // Every terminal as NAME[text], blank-separated.
  std::string Lex(const std::string& t, unsigned int chunk_type = 1) {
    Reset(t, chunk_type);
    p.Init();
    p.Getc();
    std::string out;
    for (int guard = 0; guard < 100000; ++guard) {
      int tok = p.yylex();
      if (tok == 0) break;
      std::string name = tok > 256 && tok <= static_cast<int>(P::yymaxtoken) && P::yyname[tok]
                             ? P::yyname[tok]
                             : std::string("'") + static_cast<char>(tok) + "'";
      const AnyParserValue& v = p.CurrentValue();
      if (!out.empty()) out += " ";
      out += name + "[" + std::string(v.text, v.len) + "]";
    }
    return out;
  }
  // The kinds of the chunk's tokens (comments included), blank-separated.
  std::string Kinds() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      Token* t = ap_chunk_TokenAt(chunk, i);
      std::string k = RpNameOfKind(t->GetID());
      if (k.rfind("RPT_", 0) == 0) k = k.substr(4);
      if (!out.empty()) out += " ";
      out += k;
    }
    return out;
  }

  // The kind (without RPT_) of the chunk's first token with this text.
  std::string KindOf(const std::string& word) {
    for (unsigned int i = 0; i < ap_chunk_TokenCount(chunk); ++i) {
      Token* t = ap_chunk_TokenAt(chunk, i);
      if (std::string(t->GetTextPtr(), t->GetTextLength()) != word) continue;
      std::string k = RpNameOfKind(t->GetID());
      return k.rfind("RPT_", 0) == 0 ? k.substr(4) : k;
    }
    return "";
  }

  // A clean parse must also hold no shape report (clean_tree_shapes.h).
  bool Parse(const std::string& t, unsigned int chunk_type = 1) {
    Reset(t, chunk_type);
    bool ok = p.DeepParse(completing, chunk, 0);
    zk7test::ExpectCleanTreeShapes(chunk, ok, t);
    return ok;
  }
  std::string Shape(const Node* n) const {
    if (n == nullptr) return "-";
    unsigned int k = n->GetID();
    if (n->GetChildCount() == 0 && k < 40001) {
      Token* t = n->GetFirstToken();
      return t != nullptr ? std::string(t->GetTextPtr(), t->GetTextLength()) : "?";
    }
    std::string s = RpNameOfKind(k);
    if (s.rfind("RPN_", 0) == 0) s = s.substr(4);
    if (show_categories && n->GetCat() != nullptr) s += "#" + std::to_string(n->GetCat()->GetValue());
    s += "(";
    unsigned int i = 0;
    for (Node* ch = n->GetFirstChildNode(); ch != nullptr; ch = ch->GetNextSibling(), ++i)
      s += (i ? " " : "") + Shape(ch);
    return s + ")";
  }
  std::string Tree() { return Shape(ap_chunk_Root(chunk)); }
  // Messages as severity:text, "|"-separated.
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
      Message* m = ap_chunk_MessageAt(chunk, i);
      std::string full = m->m_text.data();
      std::size_t nl = full.rfind('\n');
      std::string line = nl == std::string::npos ? full : full.substr(nl + 1);
      std::size_t etl = line.find("{etl}");  // no expected-token list stands there
      if (etl != std::string::npos) line.erase(etl, 5);
      if (!out.empty()) out += "|";
      out += std::to_string(m->GetSeverity()) + ":" + line;
    }
    return out;
  }
  // Version notes in pre-order as supported/deprecated/text[holder kind].
  std::string Notes() {
    std::string out;
    Node* root = ap_chunk_Root(chunk);
    for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true)) {
      for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
        if (!out.empty()) out += "|";
        out += std::string(d->m_undoc.data()) + "/" + d->m_supported.data() + "/" + d->m_deprecated.data() + "/" +
               d->m_text.data();
      }
    }
    return out;
  }
};

// The tree below Chunk(StmtList(Stmt(...))).
inline std::string Inner(const std::string& tree) {
  const std::string frame = "Chunk(StmtList(Stmt(";
  if (tree.compare(0, frame.size(), frame) == 0 && tree.size() >= frame.size() + 3)
    return tree.substr(frame.size(), tree.size() - frame.size() - 3);
  return tree;
}

// One statement, its tree below the statement node, its notes and messages.
struct Case {
  std::string input;
  std::string tree;  // below Chunk(StmtList(Stmt(...)))
  std::string notes;
  std::string messages;
};

template <class F>
void RunCases(F& f, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    f.Parse(c.input);
    EXPECT_EQ(Inner(f.Tree()), c.tree) << c.input;
    EXPECT_EQ(f.Notes(), c.notes) << c.input;
    EXPECT_EQ(f.Messages(), c.messages) << c.input;
  }
}

}  // namespace zk7test

#endif
