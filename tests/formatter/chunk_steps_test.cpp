// The chunk's formatter steps on real chunks: unformatted output with
// the carried blank lines, the verification that undoes changed SQL, and
// option loading from several threads.
#include <gtest/gtest.h>

#include <strings.h>

#include <string>
#include <thread>
#include <vector>

#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/shell.h"
#include "model/token.h"

namespace {

using ZK7NS::Chunk;
using ZK7NS::ChunkList;
using ZK7NS::Formatter;
using ZK7NS::Shell;
using ZK7NS::String;

struct Script {
  Shell shell;
  ChunkList* list;
  explicit Script(const char* text, unsigned int language = 10) : shell(language, true) {
    list = shell.SeparateChunks(0, text, 0);
  }
  ~Script() { list->Delete(); }
  std::vector<Chunk*> chunks() {
    std::vector<Chunk*> out;
    for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = c->GetNextChunk()) out.push_back(c);
    return out;
  }
};

std::string s(const String& v) { return std::string(v.data(), v.length()); }

TEST(UnformattedOutput, BlankLinesCarriedBetweenChunks) {
  const struct {
    const char* options;  // INI text, or null for the defaults
    const char* script;
    const char* joined;
    unsigned int language = 10;
  } cases[] = {
      // The first chunk gets no line ends before it; later ones at least one
      // and at most the limit (three blank lines by default).
      {nullptr, "\n\n\nselect 1 from dual;\n\n\n\n\n\n\nselect 2 from dual;", "select 1 from dual;\n\n\n\nselect 2 from dual;"},
      {"[Zk7FormatterOptions]\nVersion=145\nLF_ConsecLFLimit=1\n", "select 1 from dual;\n\n\n\n\n\nselect 2 from dual;",
       "select 1 from dual;\n\nselect 2 from dual;"},
      {"[Zk7FormatterOptions]\nVersion=145\nLF_LimitLinefeeds=0\n", "select 1 from dual;\n\n\n\nselect 2 from dual;",
       "select 1 from dual;\nselect 2 from dual;"},
      // Spacing counts from the line where the statement text ends; the line
      // of a terminator that stands on a line of its own, in the source as
      // in the output, is one of the lines after the text: no blank line
      // after it where the source has none.
      {nullptr, "select 1 from dual\n/\nselect 2 from dual\n/", "select 1 from dual\n/\nselect 2 from dual\n/\n"},
      {nullptr, "select 1 from dual\n/\n\nselect 2 from dual\n/", "select 1 from dual\n/\n\nselect 2 from dual\n/\n"},
      // A terminator on the text's line that the output puts on a line of
      // its own stands for no line of the source.
      {nullptr, "begin null; end; /\nselect 2 from dual;", "begin null; end;\n/\nselect 2 from dual;"},
      // A terminator kept out of a line comment: where the source has it on
      // a line of its own, that line break is the one after the text; the
      // next chunk follows on the next line all the same.
      {nullptr, "select 1 from dual -- why\n;\nselect 2 from dual;", "select 1 from dual -- why\n;\nselect 2 from dual;"},
      {nullptr, "select 1 from dual -- why\n;\n\nselect 2 from dual;",
       "select 1 from dual -- why\n;\n\nselect 2 from dual;"},
      // Batch terminators and the data lines of a COPY (held in its
      // terminator) are lines of the source after the text too.
      {nullptr, "SELECT 1\nGO\nSELECT 2\nGO\n", "SELECT 1\nGO\nSELECT 2\nGO\n", 20},
      {nullptr, "SELECT 1\ngo\n\n\nSELECT 2\ngo\n", "SELECT 1\ngo\n\n\nSELECT 2\ngo\n", 50},
      {nullptr, "COPY t (a) FROM stdin;\n1\n2\n\\.\nSELECT 1;", "COPY t (a) FROM stdin\n;\n1\n2\n\\.\nSELECT 1;", 60},
      {nullptr, "COPY t (a) FROM stdin;\n1\n\\.\n\nSELECT 1;", "COPY t (a) FROM stdin\n;\n1\n\\.\n\nSELECT 1;", 60},
      // The limit counts the line ends after the terminator's end: those
      // lines, whether of a terminator below its text or of the data it
      // holds, take no blank line's place, under the default limit and under
      // small ones.
      {nullptr, "COPY t (a) FROM stdin;\n1\n2\n3\n\\.\n\nSELECT 1;",
       "COPY t (a) FROM stdin\n;\n1\n2\n3\n\\.\n\nSELECT 1;", 60},
      {"[Zk7FormatterOptions]\nVersion=145\nLF_ConsecLFLimit=1\n", "SELECT 1\nGO\n\nSELECT 2\nGO\n",
       "SELECT 1\nGO\n\nSELECT 2\nGO\n", 20},
      {"[Zk7FormatterOptions]\nVersion=145\nLF_ConsecLFLimit=1\n", "DELIMITER $$\nSELECT 1\n$$\n\nSELECT 2$$",
       "DELIMITER $$\nSELECT 1\n$$\n\nSELECT 2\n$$\n", 30},
      {"[Zk7FormatterOptions]\nVersion=145\nLF_ConsecLFLimit=0\n", "select 1 from dual -- why\n;\nselect 2 from dual;",
       "select 1 from dual -- why\n;\nselect 2 from dual;"},
      {"[Zk7FormatterOptions]\nVersion=145\nLF_LimitLinefeeds=0\n", "select 1 from dual\n/\nselect 2 from dual\n/",
       "select 1 from dual\n/\nselect 2 from dual\n/\n"},
  };
  for (const auto& c : cases) {
    Formatter f;
    if (c.options != nullptr) f.m_optionTags->ReadIniText(true, c.options);
    Script script(c.script, c.language);
    std::string joined;
    for (Chunk* chunk : script.chunks()) {
      chunk->Side().m_current_formatter = &f;
      joined += s(chunk->Unformatted(String(chunk->m_text.text, chunk->m_text.length), chunk->m_terminator.Str()));
    }
    EXPECT_EQ(joined, c.joined) << c.script;
  }
}

// The blank lines kept between formatted or wrapped chunks are those of the
// source, however many lines the output of the chunk before took.
TEST(FormattedOutput, BlankLinesFollowTheSourceLines) {
  const struct {
    bool wrap;  // the fallback wrapper instead of the layout engine
    const char* script;
    const char* joined;
  } cases[] = {
      {false, "select 1 from dual;\n\nselect 2 from dual;", "SELECT 1\n  FROM DUAL;\n\nSELECT 2\n  FROM DUAL;"},
      {false, "select 1 from dual;\nselect 2 from dual;", "SELECT 1\n  FROM DUAL;\nSELECT 2\n  FROM DUAL;"},
      {false, "select 1\nfrom\n\ndual;\nselect 2 from dual;", "SELECT 1\n  FROM DUAL;\nSELECT 2\n  FROM DUAL;"},
      {false, "begin null; end;\n/\n\n\nselect 2 from dual;",
       "BEGIN\n   NULL;\nEND;\n/\n\n\nSELECT 2\n  FROM DUAL;"},
      {false, "begin null; end;\n/\nselect 2 from dual;", "BEGIN\n   NULL;\nEND;\n/\nSELECT 2\n  FROM DUAL;"},
      {true, "begin null; end;\n/\nselect 2 from dual;", "begin null; end;\n/\nselect 2 from dual;\n"},
      // The wrapper starts every chunk on a line of its own, with the carried
      // line ends only: no blank line where the source has none.
      {true, "select 1\nfrom\ndual;\nselect 2 from dual;", "select 1\nfrom\ndual;\nselect 2 from dual;\n"},
  };
  for (const auto& c : cases) {
    Formatter f;
    Script script(c.script);
    std::string joined;
    for (Chunk* chunk : script.chunks()) {
      if (c.wrap) {
        chunk->Side().m_current_formatter = &f;
        chunk->changed_by_wrapping();
      } else {
        chunk->Format(&f);
        EXPECT_EQ(s(f.m_status), "fully_formatted") << c.script;
      }
      joined += s(chunk->Texts().m_formatted_text);
    }
    EXPECT_EQ(joined, c.joined) << c.script;
  }
}

TEST(Verification, ChangedSqlIsReportedAndUndone) {
  Formatter f;
  Script script("select '%n%s' from t;");
  Chunk* chunk = script.chunks().at(0);
  chunk->Side().m_current_formatter = &f;
  chunk->Texts().m_formatted_text = "select '%n%s' from t2;";
  EXPECT_FALSE(chunk->VerifyFormattedTextAndUndoWhenBad());
  EXPECT_EQ(s(chunk->Texts().m_formatted_text), "select '%n%s' from t;");
  ASSERT_EQ(chunk->Side().m_formatting_messages.GetCount(), 1u);
  ZK7NS::Message* m = chunk->Side().m_formatting_messages.GetFirst();
  EXPECT_EQ(s(m->m_onelinetext), "DIFFERENCES found between output and input");
  EXPECT_NE(s(m->m_text).find("value 't'"), std::string::npos) << s(m->m_text);
  EXPECT_NE(s(m->m_text).find("value 't2'"), std::string::npos) << s(m->m_text);
  EXPECT_EQ(m->m_severity, ZK7NS::Message::SEV_INFO);

  // Layout and keyword case do not count; a changed literal, a lost or
  // swallowed terminator and an extra statement do. A token difference names
  // both tokens; output that cannot be compared token by token gets the
  // stream comparison's report.
  const struct {
    unsigned int language;
    const char* script;
    const char* output;
    const char* report;  // part of the message's text; null when accepted
  } outputs[] = {
      {10, "select '%n%s' from t;", "SELECT '%n%s'\n  FROM t;\n", nullptr},
      {10, "select '%n%s' from t;", "select '%N%S' from t;", "FORMATTED line 1, column 8, id "},
      {10, "select '%n%s' from t;", "select '%n%s' from t", "DIFFERENCE"},
      {10, "select '%n%s' from t;", "select '%n%s' from t;\nselect 1 from dual;", "DIFFERENCE"},
      {30, "select a from t # why\n;", "SELECT a\n  FROM t # why\n;\n", nullptr},
      // A terminator swallowed by a comment: the texts differ only in layout,
      // so the stream report has no place to show.
      {30, "select a from t # why\n;", "select a from t # why;", "(difference location not found)"},
      {30, "select a from t -- why\n;", "select a from t -- why;", "(difference location not found)"},
      // A SQL*Plus command is compared too: broken over two lines, it would
      // be cut as a command and a statement (the texts differ only in
      // layout, so the stream report has no place to show).
      {10, "EXEC dbms_stats.gather_table_stats('SALES', 'ORDER_LINES')",
       "EXEC dbms_stats.gather_table_stats('SALES', 'ORDER_LINES')\n", nullptr},
      {10, "EXEC dbms_stats.gather_table_stats('SALES', 'ORDER_LINES')",
       "EXEC\n      dbms_stats.gather_table_stats('SALES', 'ORDER_LINES')\n", "(difference location not found)"},
      {10, "PROMPT loading the order lines", "PROMPT loading the\n      order lines\n",
       "(difference location not found)"},
  };
  for (const auto& o : outputs) {
    Script again(o.script, o.language);
    Chunk* c = again.chunks().at(0);
    c->Side().m_current_formatter = &f;
    c->Texts().m_formatted_text = o.output;
    EXPECT_EQ(c->VerifyFormattedTextAndUndoWhenBad(), o.report == nullptr) << o.output;
    if (o.report == nullptr) {
      EXPECT_EQ(s(c->Texts().m_formatted_text), o.output);
      EXPECT_EQ(c->Side().m_formatting_messages.GetCount(), 0u) << o.output;
    } else {
      EXPECT_NE(s(c->Texts().m_formatted_text), o.output);
      ASSERT_EQ(c->Side().m_formatting_messages.GetCount(), 1u) << o.output;
      std::string text = s(c->Side().m_formatting_messages.GetFirst()->m_text);
      EXPECT_NE(text.find(o.report), std::string::npos) << o.output << "\n" << text;
    }
  }
}

// A chunk that does not parse and was never parsed before: the format step
// parses it itself, and the verification then accepts its unchanged text
// and still reports a real change against the chunk's own tokens.
TEST(Verification, AfterTheFormatStepsOwnParseOnlyARealChangeIsReported) {
  Formatter f;
  const struct {
    unsigned int language;
    const char* script;
    const char* changed;
    const char* report;  // part of the difference's text
  } cases[] = {
      {30, "select a from", "select b from", "value 'b'"},
      {60, "select a from t where a = 1 and", "select a from t where a = 2 and", "value '2'"},
      {10, "select a from", "select a from dual", "value 'dual'"},
      {20, "select a from t where", "select a from u where", "value 'u'"},
      {30, "select a from t where;", "select a from t2 where;", "value 't2'"},
  };
  for (const auto& c : cases) {
    Script script(c.script, c.language);
    Chunk* chunk = script.chunks().at(0);
    chunk->Format(&f);
    const std::string out = s(chunk->Texts().m_formatted_text);
    EXPECT_EQ(out, std::string(c.script) + "\n");
    EXPECT_TRUE(chunk->VerifyFormattedTextAndUndoWhenBad()) << c.script;
    EXPECT_EQ(chunk->Side().m_formatting_messages.GetCount(), 1u) << c.script;  // "Text not formatted"

    chunk->Texts().m_formatted_text = c.changed;
    EXPECT_FALSE(chunk->VerifyFormattedTextAndUndoWhenBad()) << c.changed;
    EXPECT_EQ(s(chunk->Texts().m_formatted_text).rfind(c.script, 0), 0u);  // the unformatted text again
    ASSERT_EQ(chunk->Side().m_formatting_messages.GetCount(), 2u) << c.changed;
    const ZK7NS::Message* m = chunk->Side().m_formatting_messages.GetLast();
    EXPECT_EQ(s(m->m_onelinetext), "DIFFERENCES found between output and input");
    EXPECT_NE(s(m->m_text).find(c.report), std::string::npos) << s(m->m_text);
  }
}

TEST(OptionLoading, SeveralThreadsLoadAndDeriveAtOnce) {
  std::vector<std::thread> threads;
  std::vector<int> margins(4, 0);
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([i, &margins]() {
      Formatter f;
      std::string ini = "[Zk7FormatterOptions]\nVersion=145\nRightMargin=" + std::to_string(50 + i) + "\n";
      for (int k = 0; k < 20; ++k) {
        ZK7NS::FormatterLock();
        f.m_optionTags->ReadIniText(true, ini.c_str());
        ZK7NS::FormatterUnlock();
        margins[i] = f.GetTplConstants()->GetV4Value("V45_right_margin").AsInt();
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(margins[i], 50 + i);
}

}  // namespace
namespace {

// Every line end of the output is the newline text, and CR LF, LF and a lone
// CR are one line end each, inside comments and literals too; formatted
// positions point at the tokens' texts in the converted output.
TEST(LineEnds, EachKindIsOneLineEndInTheNewlineText) {
  const struct {
    int mode;
    const char* script;
    const char* unformatted;  // every chunk's unformatted output, joined
    const char* formatted;    // every chunk's formatted output, joined
  } cases[] = {
      {1, "select /* a\r\nb */ 1 from dual;\r\nselect 2 from dual;",
       "select /* a\r\nb */ 1 from dual;\r\nselect 2 from dual;",
       "SELECT /* a\r\nb */ 1\r\n  FROM DUAL;\r\nSELECT 2\r\n  FROM DUAL;"},
      {1, "select /* a\rb\nc */ 1 from dual;", "select /* a\r\nb\r\nc */ 1 from dual;",
       "SELECT /* a\r\nb\r\nc */ 1\r\n  FROM DUAL;"},
      {1, "select 'a\r\nb' from dual;", "select 'a\r\nb' from dual;", "SELECT 'a\r\nb'\r\n  FROM DUAL;"},
      {2, "begin null; /* x\r\ny */ end;\r\n/\r\n", "begin null; /* x\ry */ end;\r/\r",
       "BEGIN\r   NULL; /* x\ry */\rEND;\r/\r"},
      {0, "select /* a\r\nb */ 1 from dual;", "select /* a\r\nb */ 1 from dual;",
       "SELECT /* a\r\nb */ 1\n  FROM DUAL;"},
      // Lone CRs between chunks: three blank lines at most, in the newline text.
      {1, "select 1 from dual;\r\r\r\r\rselect 2 from dual;",
       "select 1 from dual;\r\n\r\n\r\n\r\nselect 2 from dual;",
       "SELECT 1\r\n  FROM DUAL;\r\n\r\n\r\n\r\nSELECT 2\r\n  FROM DUAL;"},
  };
  for (const auto& c : cases) {
    Formatter f;
    f.m_newlineMode = c.mode;
    Script plain(c.script);
    std::string unformatted;
    for (Chunk* chunk : plain.chunks()) {
      chunk->Side().m_current_formatter = &f;
      unformatted += s(chunk->Unformatted(String(chunk->m_text.text, chunk->m_text.length), chunk->m_terminator.Str()));
    }
    EXPECT_EQ(unformatted, c.unformatted) << c.mode << " " << c.script;
    Script script(c.script);
    std::string formatted;
    for (Chunk* chunk : script.chunks()) {
      chunk->Format(&f);
      EXPECT_EQ(s(f.m_status), "fully_formatted") << c.script;
      std::string out = s(chunk->Texts().m_formatted_text);
      formatted += out;
      for (const ZK7NS::Token* t = chunk->m_tokens.GetFirst(); t != nullptr; t = t->GetNextToken()) {
        if (t->m_textlen == 0) continue;
        std::string text(t->m_text, t->m_textlen);
        std::string at = s(f.WithLineEnds(String(text.data(), text.size())));
        size_t offset = t->FByteOffset();
        ASSERT_LE(offset + at.size(), out.size()) << text;
        EXPECT_TRUE(strncasecmp(out.data() + offset, at.data(), at.size()) == 0) << c.script << " " << text;
        // The formatted line counts every kind of line end once.
        EXPECT_EQ(t->FLine(), 1 + String(out.data(), offset).TallyNewlines()) << c.script << " " << text;
      }
    }
    EXPECT_EQ(formatted, c.formatted) << c.mode << " " << c.script;
  }
}

}  // namespace

namespace {

// Chunks that cannot be deep-parsed go to the fallback wrapper: one blank
// where the source has blanks or a tab, the source's line breaks, the
// carried blank lines only, and tokens without text (left by the
// autocompletion of a host's parse) passed over; comment chunks that are not
// formattable keep their spacing through the verification. Formatting the
// joined output again gives the same text.
TEST(FallbackWrapper, OutputFormatsAgainToItself) {
  const char* const kTabs = "[Zk7FormatterOptions]\nVersion=145\nInsertTabs=1\nOutputTabs=4\n";
  const struct {
    unsigned int language;
    const char* script;
    bool parsed_first;   // the host parses each chunk before formatting it
    const char* joined;  // every chunk's output, joined
    const char* options = nullptr;  // INI text, or null for the defaults
  } cases[] = {
      {10, "ALTER LIBRARY hr.my_ext_lib COMPILE;", true, "ALTER LIBRARY hr.my_ext_lib COMPILE;\n"},
      {10, "ALTER LIBRARY hr.my_ext_lib COMPILE;", false, "ALTER LIBRARY hr.my_ext_lib COMPILE;\n"},
      {10, "ALTER LIBRARY a COMPILE;\nALTER PLUGGABLE DATABASE pdb1 OPEN READ WRITE;", true,
       "ALTER LIBRARY a COMPILE;\nALTER PLUGGABLE DATABASE pdb1 OPEN READ WRITE;\n"},
      {10, "select 1 from dual;\n\nALTER LIBRARY a COMPILE;\nselect 2 from dual;", true,
       "SELECT 1\n  FROM DUAL;\n\nALTER LIBRARY a COMPILE;\nSELECT 2\n  FROM DUAL;"},
      {10, "ALTER\tLIBRARY\thr.lib\tCOMPILE;", true, "ALTER LIBRARY hr.lib COMPILE;\n"},
      {10, "ALTER LIBRARY hr.lib\n  COMPILE DEBUG;", true, "ALTER LIBRARY hr.lib\n  COMPILE DEBUG;\n"},
      {10, "ALTER LIBRARY hr.lib -- why\n  COMPILE;", true, "ALTER LIBRARY hr.lib -- why\n  COMPILE;\n"},
      {10, "-- recompile\nALTER LIBRARY hr.lib COMPILE;", true, "-- recompile\nALTER LIBRARY hr.lib COMPILE;\n"},
      {10, "prompt recompiling\nALTER LIBRARY hr.lib COMPILE;", true,
       "prompt recompiling\nALTER LIBRARY hr.lib COMPILE;\n"},
      {10, "ALTER LIBRARY a COMPILE; ALTER LIBRARY b COMPILE;", true,
       "ALTER LIBRARY a COMPILE;\n                         ALTER LIBRARY b COMPILE;\n"},
      {30, "ALTER INSTANCE ROTATE INNODB MASTER KEY;\nRESTART;", true,
       "ALTER INSTANCE ROTATE INNODB MASTER KEY;\nRESTART;\n"},
      {30, "# maintenance\nRESTART;\n\nSET PERSIST max_connections = 500;", true,
       "# maintenance\nRESTART;\n\nSET PERSIST max_connections = 500;\n"},
      {60, "CREATE ROLE r NOLOGIN;\nALTER GROUP s DROP USER b;\n--\nCREATE SCHEMA x;", false,
       "CREATE ROLE r NOLOGIN;\nALTER GROUP s DROP USER b;\n--\nCREATE SCHEMA x;"},
      {60, "CREATE PUBLICATION p FOR ALL TABLES;\n/* then */\nCALL archive();", true,
       "CREATE PUBLICATION p FOR ALL TABLES;\n/* then */\nCALL archive();\n"},
      // With tabs in the output a tab between tokens reaches the next tab
      // stop, as the tab written for blanks does; the blanks before a chunk
      // that starts inside its source line stay blanks.
      {20, "CREATE OR ALTER PROCEDURE p\n    @Days int = 30\nAS\nBEGIN\n    SET NOCOUNT ON;\nEND\nGO\n", false,
       "CREATE OR ALTER PROCEDURE p\n\t@Days int = 30\nAS\nBEGIN\n\tSET NOCOUNT ON;\nEND\nGO\n", kTabs},
      {10, "ALTER LIBRARY a COMPILE;\nALTER LIBRARY hr.lib\n\tCOMPILE     DEBUG;", true,
       "ALTER LIBRARY a COMPILE;\nALTER LIBRARY hr.lib\n\tCOMPILE \tDEBUG;\n", kTabs},
      {70, "SET CATALOG retaildw;\tSET SCHEMA admin;\nSET CATALOG x;", true,
       "SET CATALOG retaildw;\n                      SET SCHEMA admin;\nSET CATALOG x;\n", kTabs},
  };
  for (const auto& c : cases) {
    std::string input = c.script;
    for (int round = 0; round < 2; ++round) {
      Formatter f;
      if (c.options != nullptr) f.m_optionTags->ReadIniText(true, c.options);
      Script script(input.c_str(), c.language);
      std::string joined;
      for (Chunk* chunk : script.chunks()) {
        if (c.parsed_first) chunk->ParseChunk(true);
        joined += s(chunk->ApiFormat(&f, 0));
        for (ZK7NS::Message* m = chunk->Side().m_formatting_messages.GetFirst(); m != nullptr; m = m->GetNext(0))
          EXPECT_NE(s(m->m_onelinetext), "DIFFERENCES found between output and input") << input;
      }
      EXPECT_EQ(joined, c.joined) << "round " << round << ": " << input;
      input = joined;
    }
  }
}

// A line longer than the wrapper's width (twice the right margin) breaks
// before the token that would pass it; the continuation, indented by twice
// the indent size, stays as it is when formatted again.
TEST(FallbackWrapper, LongLineWrapsOnceAndStays) {
  const char* script =
      "CREATE PUBLICATION pub_orders FOR TABLE orders, order_items, order_notes, shipments, shipment_items, invoices, "
      "invoice_lines, payments, refunds;";
  std::string input = script;
  for (int round = 0; round < 2; ++round) {
    Formatter f;
    f.m_optionTags->ReadIniText(true, "[Zk7FormatterOptions]\nVersion=145\nRightMargin=40\n");
    Script s60(input.c_str(), 60);
    ASSERT_EQ(s60.chunks().size(), 1u);
    Chunk* chunk = s60.chunks()[0];
    chunk->ParseChunk(true);
    std::string out = s(chunk->ApiFormat(&f, 0));
    EXPECT_EQ(out,
              "CREATE PUBLICATION pub_orders FOR TABLE orders, order_items, order_notes,\n"
              "      shipments, shipment_items, invoices, invoice_lines, payments, refunds;\n")
        << round;
    EXPECT_EQ(s(f.m_status), round == 0 ? "cannot_be_deep_parsed, wrapped" : "cannot_be_deep_parsed") << round;
    input = out;
  }
}

}  // namespace

namespace {

// After a token that holds line ends (a literal or comment over several
// lines) the next token on its last line keeps the source's gap after the
// token's end; the chunk's first token, however wide, gets no line end
// before it. Wrapping the output again gives the same text.
TEST(FallbackWrapper, GapsAfterTokensOfSeveralLinesStay) {
  const struct {
    const char* script;
    const char* wrapped;
  } cases[] = {
      {"select 'abc\ndef'  || name_of_the_customer from t;",
       "select 'abc\ndef'  ||\n      name_of_the_customer\n      from t;\n"},
      {"select /* a\n b */   x from t;", "select /* a\n b */   x from t;\n"},
      {"select 'a\n'\n  || b from t;", "select 'a\n'\n  || b from t;\n"},
      {"select 0 from t;\n                         select 1 from t;",
       "select 0 from t;\n                         select\n      1\n      from t;\n"},
  };
  for (const auto& c : cases) {
    std::string input = c.script;
    for (int round = 0; round < 2; ++round) {
      Formatter f;
      f.m_optionTags->ReadIniText(true, "[Zk7FormatterOptions]\nVersion=145\nRightMargin=10\n");
      Script script(input.c_str());
      std::string joined;
      for (Chunk* chunk : script.chunks()) {
        chunk->Side().m_current_formatter = &f;
        chunk->changed_by_wrapping();
        joined += s(chunk->Texts().m_formatted_text);
      }
      EXPECT_EQ(joined, c.wrapped) << "round " << round << ": " << input;
      input = joined;
    }
  }
}

}  // namespace

namespace {

bool has_difference_message(Chunk* chunk) {
  for (ZK7NS::Message* m = chunk->Side().m_formatting_messages.GetFirst(); m != nullptr; m = m->GetNext(0))
    if (s(m->m_onelinetext) == "DIFFERENCES found between output and input") return true;
  return false;
}

// Statements that cannot be formatted (utility statements and commands,
// comment-only chunks before a batch terminator, RMAN commands) come back as
// the unformatted writer writes them, terminator included, from the format
// step and from the wrap, with or without a parse first; nothing differs,
// so no difference is reported. A `#` command (recognition character set by
// a directive) is written with its `;` on a line of its own, and the chunk
// after it starts on the next line. A comment between two such statements
// keeps its line after the first one's `;`.
TEST(Verification, StatementsThatCannotBeFormattedAreNoDifference) {
  const struct {
    unsigned int language;
    const char* script;
    const char* wrapped;    // every chunk's wrap output, joined
    const char* formatted;  // every chunk's format output, joined
  } cases[] = {
      {41, "RUNSTATS TABLESPACE DB1.TS1 TABLE(ALL) INDEX(ALL);\n-DISPLAY DATABASE(DB1);\n",
       "RUNSTATS TABLESPACE DB1.TS1 TABLE(ALL) INDEX(ALL);\n-DISPLAY DATABASE(DB1);",
       "RUNSTATS TABLESPACE DB1.TS1 TABLE(ALL) INDEX(ALL);\n-DISPLAY DATABASE(DB1);"},
      {41, "zk7pragma set_recognition_character '#';\n#DISPLAY DATABASE(DBR00001);\n#STOP DB2 MODE(QUIESCE);\n",
       "zk7pragma set_recognition_character '#';\n#DISPLAY DATABASE(DBR00001)\n;\n#STOP DB2 MODE(QUIESCE)\n;",
       "ZK7PRAGMA SET_RECOGNITION_CHARACTER '#';\n#DISPLAY DATABASE(DBR00001)\n;\n#STOP DB2 MODE(QUIESCE)\n;"},
      {40, "EXPORT TO f.del OF DEL SELECT * FROM t;\n-- the next load\nIMPORT FROM f.ixf OF IXF INSERT INTO s.t;\n",
       "EXPORT TO f.del OF DEL SELECT * FROM t;\n-- the next load\nIMPORT FROM f.ixf OF IXF INSERT INTO s.t;",
       "EXPORT TO f.del OF DEL SELECT * FROM t;\n-- the next load\nIMPORT FROM f.ixf OF IXF INSERT INTO s.t;"},
      {40, "zk7pragma chunk_terminator '@';\nSET SQLCOMPAT PLSQL@\n",
       "zk7pragma chunk_terminator '@';\nSET SQLCOMPAT PLSQL@", "ZK7PRAGMA CHUNK_TERMINATOR '@';\nSET SQLCOMPAT PLSQL@"},
      {40, "RUNSTATS ON TABLE s.t WITH DISTRIBUTION;\nIMPORT FROM f.ixf OF IXF INSERT INTO s.t;\n",
       "RUNSTATS ON TABLE s.t WITH DISTRIBUTION;\nIMPORT FROM f.ixf OF IXF INSERT INTO s.t;",
       "RUNSTATS ON TABLE s.t WITH DISTRIBUTION;\nIMPORT FROM f.ixf OF IXF INSERT INTO s.t;"},
      {30, "HELP 'contents';\n", "HELP 'contents';", "HELP 'contents';"},
      {50, "-- just a comment\ngo\n", "-- just a comment\ngo\n", "-- just a comment\ngo\n"},
      {20, "/* only */\nGO\n", "/* only */\nGO\n", "/* only */\nGO\n"},
      {21, "/* only */\nGO\n", "/* only */\nGO\n", "/* only */\nGO\n"},
      {11, "RMAN TARGET /;\n", "RMAN TARGET /;", "RMAN TARGET /;"},
  };
  for (const auto& c : cases) {
    for (int mode = 0; mode < 4; ++mode) {
      const bool wrap = (mode & 1) != 0, parse_first = (mode & 2) != 0;
      Formatter f;
      Script script(c.script, c.language);
      std::string joined;
      for (Chunk* chunk : script.chunks()) {
        if (parse_first) chunk->ParseChunk(true);
        joined += s(wrap ? chunk->ApiWrap(&f, 0) : chunk->ApiFormat(&f, 0));
        EXPECT_FALSE(has_difference_message(chunk)) << mode << ": " << c.script;
      }
      EXPECT_EQ(joined, wrap ? c.wrapped : c.formatted) << mode << ": " << c.script;
    }
  }
}

// A statement that cannot be formatted whose output really differs from its
// text (another name, a lost terminator) is still reported and undone.
TEST(Verification, ChangedTextOfAStatementThatCannotBeFormattedIsReported) {
  const struct {
    unsigned int language;
    const char* script;
    unsigned int chunk;
    const char* output;
    const char* unformatted;
  } cases[] = {
      {41, "zk7pragma set_recognition_character '#';\n#DISPLAY DATABASE(DBR00001);\n", 1,
       "#DISPLAY DATABASE(DBR00002)\n;", "#DISPLAY DATABASE(DBR00001)\n;"},
      {41, "zk7pragma set_recognition_character '#';\n#DISPLAY DATABASE(DBR00001);\n", 1,
       "#DISPLAY DATABASE(DBR00001)\n", "#DISPLAY DATABASE(DBR00001)\n;"},
      {41, "RUNSTATS TABLESPACE DB1.TS1 TABLE(ALL);\n", 0, "RUNSTATS TABLESPACE DB1.TS1 TABLE(ALL)\n",
       "RUNSTATS TABLESPACE DB1.TS1 TABLE(ALL);"},
      {11, "RMAN TARGET /;\n", 0, "RMAN TARGET /\n", "RMAN TARGET /;"},
      {50, "-- just a comment\ngo\n", 0, "-- just a comment\n", "-- just a comment\ngo\n"},
  };
  for (const auto& c : cases) {
    Formatter f;
    Script script(c.script, c.language);
    std::vector<Chunk*> chunks = script.chunks();
    ASSERT_GT(chunks.size(), c.chunk) << c.script;
    for (unsigned int i = 0; i < c.chunk; ++i) chunks[i]->ApiWrap(&f, 0);
    Chunk* chunk = chunks[c.chunk];
    chunk->Wrap(&f);
    chunk->Texts().m_formatted_text = c.output;
    EXPECT_FALSE(chunk->VerifyFormattedTextAndUndoWhenBad()) << c.output;
    EXPECT_TRUE(has_difference_message(chunk)) << c.output;
    EXPECT_EQ(s(chunk->Texts().m_formatted_text), c.unformatted) << c.output;
  }
}

// PostgreSQL: a tab after the operator `^@` reads as a blank does, so the
// chunk formats (the layout writes a blank there) and the wrap of the tab is
// no difference.
TEST(Verification, ATabAfterAnOperatorFormatsAsABlankDoes) {
  std::string formatted[2];
  const char* scripts[2] = {"SELECT count(*) FROM r WHERE t ^@\t'Worth';", "SELECT count(*) FROM r WHERE t ^@ 'Worth';"};
  for (int i = 0; i < 2; ++i) {
    for (int wrap = 0; wrap < 2; ++wrap) {
      Formatter f;
      Script script(scripts[i], 60);
      Chunk* chunk = script.chunks().at(0);
      std::string out = s(wrap != 0 ? chunk->ApiWrap(&f, 0) : chunk->ApiFormat(&f, 0));
      EXPECT_FALSE(has_difference_message(chunk)) << wrap << ": " << scripts[i];
      if (wrap != 0) {
        EXPECT_EQ(out, "SELECT count(*) FROM r WHERE t ^@ 'Worth';\n") << scripts[i];
      } else {
        EXPECT_EQ(s(f.m_status), "fully_formatted") << scripts[i];
        EXPECT_EQ(chunk->Side().m_formatting_messages.GetCount(), 0u) << scripts[i];
        formatted[i] = out;
      }
    }
  }
  EXPECT_EQ(formatted[0], "SELECT count(*)\n  FROM r\n WHERE t ^@ 'Worth';");
  EXPECT_EQ(formatted[0], formatted[1]);
}

}  // namespace

namespace {

// Blanks turned into tabs in the output: only the blanks between tokens
// change. Literals (whatever the language takes for a quote or an escape),
// quoted names, comments and the data lines a COPY's terminator holds stay
// as they are, so the output still holds the input's SQL and no difference
// undoes it.
TEST(TabsInTheOutput, LiteralsCommentsAndCopyDataStayAsTheyAre) {
  const struct {
    unsigned int language;
    const char* script;
    std::vector<std::string> kept;  // texts the output holds as they are
  } cases[] = {
      // A backslash escapes nothing in these languages' literals.
      {20, "SELECT 'C:\\' AS p, 'a     b' AS q FROM t\nGO\n", {"'C:\\'", "'a     b'"}},
      {21, "SELECT 'C:\\' AS p, 'a     b' AS q FROM t\nGO\n", {"'C:\\'", "'a     b'"}},
      {50, "SELECT 'C:\\' AS p, 'a     b' AS q FROM t\ngo\n", {"'C:\\'", "'a     b'"}},
      {10, "SELECT 'C:\\' AS p, 'a     b' AS q FROM t;\n", {"'C:\\'", "'a     b'"}},
      {40, "SELECT 'C:\\' AS p, 'a     b' AS q FROM t;\n", {"'C:\\'", "'a     b'"}},
      {20, "SELECT [a    b], \"c    d\" FROM t WHERE x = N'e    f'\nGO\n", {"[a    b]", "\"c    d\"", "N'e    f'"}},
      // In MySQL it does escape, and a hash comment runs to the line's end.
      {30, "SELECT 'it\\'s     x' AS p, `a    b` AS q # c    d\nFROM t;\n",
       {"'it\\'s     x'", "`a    b`", "# c    d"}},
      // PostgreSQL: dollar quotes, E'' strings, and the data lines of a COPY.
      {60, "SELECT $q$ a    b $q$ AS p, E'x\\'   y' AS q FROM t;\n", {"$q$ a    b $q$", "E'x\\'   y'"}},
      {60, "COPY t (a, b) FROM stdin;\n1\tx    y\n2\t  z  \n\\.\nSELECT a FROM t WHERE b = 'u    v';\n",
       {"1\tx    y\n2\t  z  \n\\.", "'u    v'"}},
      // Oracle: a Q-quote, a literal over several lines, comments with blanks.
      {10, "SELECT q'[a    b]' AS p, 'one\n    two    three' AS q -- c    d\nFROM t /* e    f\n    g */;\n",
       {"q'[a    b]'", "'one\n    two    three'", "-- c    d", "/* e    f\n    g */"}},
      // A statement the grammar refuses: the wrapper's output.
      {60, "CREATE PUBLICATION p /* a    b */\n    FOR TABLE t;\n", {"/* a    b */"}},
  };
  for (const auto& c : cases) {
    // Line ends as they are, and written as CR LF (for texts on one line:
    // the newline text is written inside a literal over several lines too).
    bool one_line = true;
    for (const std::string& k : c.kept) one_line = one_line && k.find('\n') == std::string::npos;
    for (int newlines = 0; newlines < (one_line ? 2 : 1); ++newlines) {
      Formatter f;
      // Width 2: the layout's indentation of two blanks becomes a tab.
      f.m_optionTags->ReadIniText(true, "[Zk7FormatterOptions]\nVersion=145\nInsertTabs=1\nOutputTabs=2\n");
      f.m_newlineMode = newlines;
      Script script(c.script, c.language);
      std::string joined;
      for (Chunk* chunk : script.chunks()) {
        joined += s(chunk->ApiFormat(&f, 0));
        EXPECT_FALSE(has_difference_message(chunk)) << c.language << ": " << c.script << "\n" << joined;
      }
      EXPECT_NE(joined.find('\t'), std::string::npos) << c.language << ": " << joined;
      for (const std::string& k : c.kept) EXPECT_NE(joined.find(k), std::string::npos) << k << "\n" << joined;
    }
  }
}

}  // namespace
