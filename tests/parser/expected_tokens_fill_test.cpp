// The engine's expected-token lists (cached state rows, tokens simulated
// together) against the plain definition, token by token, at every point
// where a parse thread dies: every statement of the Oracle, MySQL and
// PostgreSQL test and bench scripts, deep-parsed with autocompletion (so
// that each refused statement dies several times, after ghost tokens too).
// Also: a chunk parsed again by the same parser gives the messages of its
// first parse (no death record of one parse reaches the next).
// The plain definition: for every token number in rising order, the
// conflict row (a shift alternative: kind 4; else kind 3 when is_expected
// takes it), then the shift row (kind 1), then the reduce row (kind 2 when
// is_expected takes it), each with is_expected's count of reductions.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialects/mysql/mysql_parser.h"
#include "dialects/oracle/ora_parser.h"
#include "dialects/pgsql/pg_parser.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/shell.h"
#include "parser/anyparser_chunk_fixture.h"

namespace {

using namespace ZK7NS;

struct Expected {
  std::string name;
  int token, reductions, kind;
  bool operator==(const Expected& o) const {
    return name == o.name && token == o.token && reductions == o.reductions && kind == o.kind;
  }
};

std::ostream& operator<<(std::ostream& os, const Expected& e) {
  return os << e.name << "#" << e.token << " r" << e.reductions << " k" << e.kind;
}

// A dialect parser that checks the list it would fill at each death.
template <class P>
class CheckingParser : public P {
 public:
  unsigned long deaths = 0;
  unsigned long tokens = 0;
  unsigned long mismatches = 0;
  std::string first_mismatch;

  bool OnKillLastThread(int state, YYparsestate<AnyParserValue>* stack) override {
    if (stack != nullptr && state != -1) check(stack, state);
    return P::OnKillLastThread(state, stack);
  }

 private:
  bool entry(int base, int t, int& idx) const {
    if (base == 0) return false;
    long i = static_cast<long>(base) + t;
    if (i < 0 || i > static_cast<long>(this->m_tablesize) || this->m_yycheck[i] != t) return false;
    idx = static_cast<int>(i);
    return true;
  }

  std::vector<Expected> plain(YYparsestate<AnyParserValue>* stack, int s) const {
    std::vector<Expected> out;
    if (s == this->yyfinal()) {
      out.push_back(Expected{this->m_yyname[0], 0, 0, 0});
      return out;
    }
    int idx;
    unsigned int n = 0;
    for (unsigned int t = 0; t <= this->m_maxtoken; ++t) {
      if (this->m_yyname[t] == nullptr || !entry(this->m_yycindex[s], static_cast<int>(t), idx)) continue;
      if (this->m_yyctable[this->m_yytable[idx]] != -1)
        out.push_back(Expected{this->m_yyname[t], static_cast<int>(t), 0, 4});
      else if (this->is_expected(stack, static_cast<unsigned int>(s), static_cast<int>(t), n))
        out.push_back(Expected{this->m_yyname[t], static_cast<int>(t), static_cast<int>(n), 3});
    }
    for (unsigned int t = 0; t <= this->m_maxtoken; ++t)
      if (this->m_yyname[t] != nullptr && entry(this->m_yysindex[s], static_cast<int>(t), idx))
        out.push_back(Expected{this->m_yyname[t], static_cast<int>(t), 0, 1});
    for (unsigned int t = 0; t <= this->m_maxtoken; ++t)
      if (this->m_yyname[t] != nullptr && entry(this->m_yyrindex[s], static_cast<int>(t), idx) &&
          this->is_expected(stack, static_cast<unsigned int>(s), static_cast<int>(t), n))
        out.push_back(Expected{this->m_yyname[t], static_cast<int>(t), static_cast<int>(n), 2});
    return out;
  }

  void check(YYparsestate<AnyParserValue>* stack, int state) {
    ++deaths;
    GLRExpectedTokenList list;
    this->FillExpectedTokenList(stack, static_cast<unsigned int>(state), &list);
    std::vector<Expected> filled;
    for (unsigned int i = 0; i < list.GetCount(); ++i) {
      GLRExpectedToken* t = list.GetToken(i);
      filled.push_back(Expected{t->m_name.data(), t->m_token, t->m_reductions, t->m_kind});
    }
    std::vector<Expected> want = plain(stack, state);
    tokens += want.size();
    if (filled == want && list.GetState() == state) return;
    if (++mismatches > 1) return;
    std::ostringstream os;
    os << "state " << state << ": " << filled.size() << " tokens filled, " << want.size() << " by definition";
    for (std::size_t i = 0; i < std::max(filled.size(), want.size()); ++i) {
      if (i < filled.size() && i < want.size() && filled[i] == want[i]) continue;
      os << "; first difference at " << i << ": ";
      if (i < filled.size()) os << filled[i];
      os << " against ";
      if (i < want.size()) os << want[i];
      break;
    }
    first_mismatch = os.str();
  }
};

std::vector<std::string> sql_files(const std::string& dir) {
  std::vector<std::string> out;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sql") == 0) out.push_back(dir + "/" + n);
    }
    closedir(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The statements of every test and bench script of the language.
std::vector<std::string> statements(unsigned int language, const std::string& family) {
  std::string root = ZK7_SOURCE_DIR;
  std::vector<std::string> files;
  for (const char* sub : {"/tests/scripts/%/valid", "/tests/scripts/%/refused", "/bench/scripts/%",
                          "/bench/scripts/%/refused"}) {
    std::string dir = sub;
    dir.replace(dir.find('%'), 1, family);
    for (const std::string& f : sql_files(root + dir)) files.push_back(f);
  }
  std::vector<std::string> out;
  for (const std::string& f : files) {
    std::string text = read_file(f);
    Shell shell(language, true);
    ChunkList* list = shell.SeparateChunks(0, text.c_str(), 0);
    for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk())
      out.push_back(std::string(c->m_text.text, c->m_text.length));
    list->Delete();
  }
  return out;
}

template <class P>
void check_language(unsigned int language, const char* family, unsigned long min_deaths) {
  std::vector<std::string> texts = statements(language, family);
  ASSERT_FALSE(texts.empty()) << family;
  zk7test::ParserChunk real{language};
  CheckingParser<P> p;
  for (const std::string& t : texts) {
    ap_chunk_RemoveMessages(real.chunk());
    ap_chunk_CleanupAstAndTokens(real.chunk());
    p.SetInputStream(t.c_str(), t.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    p.DeepParse(true, real.chunk(), 0);
  }
  EXPECT_EQ(p.mismatches, 0u) << family << ": " << p.first_mismatch;
  // The scripts' refused statements make many deaths, most with tokens.
  EXPECT_GE(p.deaths, min_deaths) << family;
  EXPECT_GT(p.tokens, p.deaths) << family;
}

TEST(ExpectedTokenFill, OracleEqualsTheDefinitionAtEveryDeath) { check_language<OraParser>(10, "oracle", 300); }

TEST(ExpectedTokenFill, MySqlEqualsTheDefinitionAtEveryDeath) { check_language<MySqlParser>(30, "mysql", 100); }

TEST(ExpectedTokenFill, PgSqlEqualsTheDefinitionAtEveryDeath) { check_language<PgSqlParser>(60, "pgsql", 200); }

// Every message of the chunk: text and expected tokens (text and XML).
std::string messages_of(Chunk* c) {
  std::string out;
  auto text = [](const ZK7NSRK::String* s) { return s != nullptr ? std::string(s->data()) : std::string("<null>"); };
  for (Message* m = c->AllMessages().GetFirst(); m != nullptr; m = m->GetNext(1))
    out += text(m->GetMsg(0)) + "|" + text(m->GetExpectedTokenListText(0)) + "|" +
           text(m->GetExpectedTokenListXML(0)) + "\n";
  return out;
}

// The autocompleting parse explores past the error and its threads die at
// the error's position too; a parse of the same chunk after it (alternate
// mode, then the standard mode again) must not take their records.
TEST(ExpectedTokenLists, ChunkParsedAgainGivesTheMessagesOfItsFirstParse) {
  struct Case {
    unsigned int language;
    const char* text;
  } cases[] = {
      {40, "create table t(;\n"},
      {41, "create table t(;\n"},
      {40, "select * from;\ncreate table t(;\n"},
      {10, "create table t(;\n"},
      {20, "create table t(\n"},
      {30, "create table t(;\n"},
      {60, "create table t(;\n"},
      {60, "select * from t where;\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> first, alt_after, again, alt_first;
    {
      Shell shell(c.language, true);
      ChunkList* list = shell.SeparateChunks(0, c.text, 0);
      for (Chunk* k = list->GetFirstChunk(); k != nullptr; k = k->GetNextChunk()) {
        k->ParseChunk(true);
        first.push_back(messages_of(k));
        k->GetAltInfo();
        alt_after.push_back(messages_of(k));
        k->ParseChunk(true);
        again.push_back(messages_of(k));
      }
      list->Delete();
    }
    {
      Shell shell(c.language, true);
      ChunkList* list = shell.SeparateChunks(0, c.text, 0);
      for (Chunk* k = list->GetFirstChunk(); k != nullptr; k = k->GetNextChunk()) {
        k->GetAltInfo();
        alt_first.push_back(messages_of(k));
      }
      list->Delete();
    }
    ASSERT_FALSE(first.empty()) << c.language << " " << c.text;
    EXPECT_NE(first.back(), "") << c.language << " " << c.text;
    EXPECT_EQ(again, first) << c.language << " " << c.text;
    EXPECT_EQ(alt_after, alt_first) << c.language << " " << c.text;
  }
}

}  // namespace
