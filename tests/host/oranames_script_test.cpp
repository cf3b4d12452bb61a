// Network-names files cut and parsed through the shipped library's entry
// points: chunk types, names, texts and terminators of entries, comments,
// directives and unknown lines under hostile layouts, then the messages,
// trees and token kinds of parsed chunks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/script_checks.h"
#include "host/wide_text.h"

namespace {

using namespace zk7host;

// The language number handed to 5005; the enum has long as its underlying type so that the value
// fits the entry point's long argument unchanged.
enum : long { kTnsNames = 12 };

// Walks the chunk's tokens from 5309 on through 5501 until 0 or -1 and writes each as text/kind
// with a blank between, so the start of "A = (" gives "A/10068 =/10098 (/10108". The kinds
// compared in the tests are those after a parse, so call 5336 on the chunk first. Tokens without
// text are not left out here, unlike in the width test below.
std::string tokens_of(ProcFn p, void* chunk) {
  std::string out;
  for (long t = p(5309, chunk, 0, 0); t != 0 && t != -1; t = p(5501, reinterpret_cast<void*>(t), 0, 0)) {
    if (!out.empty()) out += " ";
    out += text_of(p, 5504, reinterpret_cast<void*>(t)) + "/" + std::to_string(p(5503, reinterpret_cast<void*>(t), 0, 0));
  }
  return out;
}

// One expected chunk. The text pointers are not owned and must outlive the check; all but messages
// are turned into std::string and so must not be null. The text leaves the terminator out: a
// directive ending in ';' has the ';' in terminator alone.
struct Expected {
  long type;
  const char* name;
  const char* text;
  const char* terminator;
  const char* messages;  // after a parse; nullptr: not parsed
};

// Splits the script in a shell of its own and walks the chunks and the expected rows in step, so a
// missing or extra chunk shifts every later comparison. The count at the end then tells which kind
// of difference it was.
void check_script(ProcFn p, const std::string& script, const std::vector<Expected>& want) {
  void* shell = reinterpret_cast<void*>(p(5005, nullptr, kTnsNames, 0));
  CHILD_EQ(shell != nullptr ? 1L : 0L, 1L, "a names shell");
  if (shell == nullptr) return;
  void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script.c_str()), 0));
  size_t i = 0;
  // A null list runs the loop zero times, which the count check below reports when rows were
  // expected. Both 0 and -1 end the chain.
  for (long c = list != nullptr ? p(5201, list, 0, 0) : 0; c != 0 && c != -1;
       c = p(5301, reinterpret_cast<void*>(c), 0, 0), ++i) {
    void* chunk = reinterpret_cast<void*>(c);
    // Built before the first comparison so that every failure names the chunk by its position,
    // counted from 1, and its text.
    std::string at = "chunk " + std::to_string(i + 1) + " (" + text_of(p, 5321, chunk) + ")";
    // Chunks past the last row are reported one by one while i goes on counting, so the final
    // check still shows the true total. An extra chunk with empty text passes this comparison and
    // is caught only by that total.
    if (i >= want.size()) {
      CHILD_EQ(text_of(p, 5321, chunk), std::string(), "no further chunk: " + at);
      continue;
    }
    const Expected& e = want[i];
    CHILD_EQ(p(5302, chunk, 0, 0), e.type, "type of " + at);
    CHILD_EQ(text_of(p, 5333, chunk), std::string(e.name), "name of " + at);
    CHILD_EQ(text_of(p, 5321, chunk), std::string(e.text), "text of " + at);
    CHILD_EQ(text_of(p, 5332, chunk), std::string(e.terminator), "terminator of " + at);
    // A null messages skips the parse altogether, whereas an empty string means the chunk is
    // parsed and must give no message.
    if (e.messages == nullptr) continue;
    p(5336, chunk, 0, 0);
    CHILD_EQ(messages_of(p, chunk), std::string(e.messages), "messages of " + at);
  }
  // When the script gives fewer chunks than rows the loop just ends early, and this is the only
  // check that notices.
  CHILD_EQ(static_cast<long>(i), static_cast<long>(want.size()), "number of chunks");
  // The list came from the shell, so it is released first.
  if (list != nullptr) p(5202, list, 0, 0);
  p(5101, shell, 0, 0);
}

TEST(OranamesScript, FileIsCutIntoEntriesCommentsAndDirectives) {
  const std::string script =
      "# tnsnames.ora\n"
      "A = (ADDRESS = (PROTOCOL = TCP)(HOST = h)(PORT = 1521))\n"
      "ORCL.WORLD =\n"
      "  (DESCRIPTION =\n"
      "    (ADDRESS = (PROTOCOL = TCP)(HOST = db)(PORT = 1521))\n"
      "\n"
      "    # the service\n"
      "    (CONNECT_DATA = (SERVICE_NAME = orcl))\n"
      "  )\n"
      "B = (X) # note\n"
      "C = (ADDRESS = (HOST = c))(Y)\n"
      "zk7pragma generate_message severity = warning;\n"
      "D = (ADDRESS = (PORT = 15a1))";
  const std::vector<Expected> want = {
      {4, "", "# tnsnames.ora", "", ""},
      {1170, "A", "A = (ADDRESS = (PROTOCOL = TCP)(HOST = h)(PORT = 1521))", "", ""},
      {1170, "ORCL.WORLD",
       "ORCL.WORLD =\n  (DESCRIPTION =\n    (ADDRESS = (PROTOCOL = TCP)(HOST = db)(PORT = 1521))\n\n"
       "    # the service\n    (CONNECT_DATA = (SERVICE_NAME = orcl))\n  )",
       "", ""},
      {1170, "B", "B = (X)", "", "ERROR line 10, col 6, ending_line 10, ending_col 6, Found 'X', Expecting: ADDRESS  DESCRIPTION  DESCRIPTION_LIST"},
      {4, "", "# note", "", nullptr},
      {1170, "C", "C = (ADDRESS = (HOST = c))", "", ""},
      {1, "", "(Y)", "", nullptr},
      {295, "", "zk7pragma generate_message severity = warning", ";",
       "WARNING line 12, col 28, ending_line 12, ending_col 45, Found 'severity', ZK7PRAGMA generated syntax message with "
       "severity WARNING"},
      {1170, "D", "D = (ADDRESS = (PORT = 15a1))", "",
       "WARNING line 13, col 24, ending_line 13, ending_col 27, Found '15a1', Probably wrong value for the parameter: 15a1"},
  };
  in_child([&](ProcFn p) { check_script(p, script, want); });
}

TEST(OranamesScript, HostileLayouts) {
  // The row for this entry keeps a pointer from c_str(), so the string must be complete before the
  // cases are built and stay unchanged until they have run.
  std::string long_entry = "A = (DESCRIPTION_LIST =";
  for (int i = 0; i < 5000; ++i) long_entry += " (DESCRIPTION = (ADDRESS = (HOST = h" + std::to_string(i) + ")(PORT = 1521)))";
  long_entry += ")";
  struct Case {
    std::string script;
    std::vector<Expected> want;
  };
  const std::vector<Case> cases = {
      // CRLF and tabs, no trailing line end.
      {"A =\r\n\t(ADDRESS =\r\n\t\t(HOST = h))\r\n#c\r\nB = (ADDRESS = (HOST = b))",
       {{1170, "A", "A =\r\n\t(ADDRESS =\r\n\t\t(HOST = h))", "", ""}, {4, "", "#c", "", ""},
        {1170, "B", "B = (ADDRESS = (HOST = b))", "", ""}}},
      // Unbalanced parentheses: the entry runs to the end of the text.
      {"A = (ADDRESS = (HOST = h)\n  (PORT = 1",
       {{1170, "A", "A = (ADDRESS = (HOST = h)\n  (PORT = 1", "",
         "ERROR line 2, col 11, ending_line 2, ending_col 11,Expecting: )"}}},
      // A line without '=' merges into the next entry.
      {"A\nB = (ADDRESS = (HOST = b))",
       {{1170, "A", "A\nB = (ADDRESS = (HOST = b))", "", "ERROR line 2, col 1, ending_line 2, ending_col 1, Found 'B', Expecting: ="}}},
      // A very long line.
      {long_entry + "\n", {{1170, "A", long_entry.c_str(), "", ""}}},
      // Message texts take the input as data.
      {"a%s^%n = (ADDRESS = (HOST = h))",
       {{1170, "a%s^%n", "a%s^%n = (ADDRESS = (HOST = h))", "",
         "WARNING line 1, col 1, ending_line 1, ending_col 6, Found 'a%s^%n', TNSName contains wrong characters -> a%s^%n"}}},
  };
  in_child([&](ProcFn p) {
    // Each case gets its own shell in check_script, so no text or setting passes from one layout
    // to the next.
    for (const Case& c : cases) check_script(p, c.script, c.want);
  });
}

// Parameter names such as DESCRIPTION, RETRIES and HOST get kind 10069, the entry name A and the
// host value h get 10068, and the numbers 3 and 1521 get 10054. The second entry shows that a name
// known in one place is still reported in another.
TEST(OranamesScript, ParametersAreKeywordIdentifiersAndPortsIntegers) {
  in_child([](ProcFn p) {
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, kTnsNames, 0));
    const std::string script =
        "A = (DESCRIPTION = (RETRIES = 3)(ADDRESS = (PROTOCOL = TCP)(HOST = h)(PORT = 1521)))\n"
        "B = (DESCRIPTION = (ADDRESS = (HOST = h)) (CONNECT_DATA = (HOST = x)))\n";
    void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script.c_str()), 0));
    void* a = reinterpret_cast<void*>(p(5201, list, 0, 0));
    p(5336, a, 0, 0);
    CHILD_EQ(tokens_of(p, a),
             std::string("A/10068 =/10098 (/10108 DESCRIPTION/10069 =/10098 (/10108 RETRIES/10069 =/10098 3/10054 "
                         ")/10122 (/10108 ADDRESS/10069 =/10098 (/10108 PROTOCOL/10069 =/10098 TCP/22043 )/10122 "
                         "(/10108 HOST/10069 =/10098 h/10068 )/10122 (/10108 PORT/10069 =/10098 1521/10054 )/10122 "
                         ")/10122 )/10122"),
             "token kinds");
    std::string tree = tree_of(p, a);
    // Only the start of the tree is fixed here, so changes deeper down do not break the test; the
    // whole tree is the label and shows up on failure.
    CHILD_EQ(tree.find("Stmt(TnsNameDefinition(Parameters(ParamName(QName([A]) [=]) [(] Param(") != std::string::npos, true, tree);
    CHILD_EQ(tree.find("11g SCAN") != std::string::npos, true, "the RETRIES note: " + tree);
    void* b = reinterpret_cast<void*>(p(5301, a, 0, 0));
    // Each chunk is parsed by itself, so b needs its own call. HOST is accepted under ADDRESS but
    // not under CONNECT_DATA, and the warning covers name and value: column 60 is the H of HOST,
    // column 67 the x it names.
    p(5336, b, 0, 0);
    CHILD_EQ(messages_of(p, b),
             std::string("WARNING line 2, col 60, ending_line 2, ending_col 67, Found 'x', Unknown or undocumented "
                         "parameter, check spelling"),
             "unknown parameter");
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  });
}

// A character that starts no token, read through each entry point: in
// UTF-8 text (8-bit declared UTF-8, 16- and 32-bit) one token holding the
// whole character, of one character's length, and the same tokens and
// messages, texts and positions, in every width; in 8-bit text not declared
// UTF-8 a byte is a character, and the bytes of a UTF-8 character are one
// token still.
TEST(OranamesScript, OtherCharactersReadTheSameInEveryWidth) {
  // Each chunk's tokens as text/kind@line:column+length (in characters) and
  // its messages as one-line text @line:column-line:column offset-offset.
  auto read = [](const EntryPoints& e, int width, bool utf8, const std::string& script) {
    // All calls that take or return text must use the entry point of the script's width; the
    // results are read back with the same width.
    ProcFn p = e.by_width(width);
    std::string out;
    void* shell = reinterpret_cast<void*>(p(5005, nullptr, kTnsNames, 0));
    // The encoding is declared before 5117 reads the text, and only for 8-bit input; 16- and
    // 32-bit text needs no such call.
    if (width == 0) e.p8(5140, shell, utf8 ? 1 : 0, 0);
    Arg text(script, width);
    void* list = reinterpret_cast<void*>(p(5117, shell, text.ptr(), 0));
    for (long c = list != nullptr ? p(5201, list, 0, 0) : 0; c != 0 && c != -1;
         c = p(5301, reinterpret_cast<void*>(c), 0, 0)) {
      void* chunk = reinterpret_cast<void*>(c);
      p(5336, chunk, 0, 0);
      out += "chunk:";
      for (long t = p(5309, chunk, 0, 0); t != 0 && t != -1; t = p(5501, reinterpret_cast<void*>(t), 0, 0)) {
        void* h = reinterpret_cast<void*>(t);
        // Tokens that autocompletion injects have no text; a character's
        // token (kind 10083) is shown whatever its length.
        if (p(5508, h, 0, 0) == 0 && p(5503, h, 0, 0) != 10083) continue;
        // Kind, line, column and length are numbers and come out the same whatever the width, so
        // one expected string can serve all three.
        out += " " + text_in_width(p(5504, h, 0, 0), width) + "/" + std::to_string(p(5503, h, 0, 0)) + "@" +
               std::to_string(p(5505, h, 0, 0)) + ":" + std::to_string(p(5506, h, 0, 0)) + "+" +
               std::to_string(p(5508, h, 0, 0));
      }
      // Offsets count from 0 and columns from 1: the x in "a = (x" is at 1:6 and offset 5.
      for (long m = p(5308, chunk, 0, 0); m != 0 && m != -1; m = p(5401, reinterpret_cast<void*>(m), 0, 0)) {
        void* h = reinterpret_cast<void*>(m);
        out += "\n  " + text_in_width(p(5412, h, 0, 0), width) + " @" + std::to_string(p(5403, h, 0, 0)) + ":" +
               std::to_string(p(5404, h, 0, 0)) + "-" + std::to_string(p(5422, h, 0, 0)) + ":" +
               std::to_string(p(5423, h, 0, 0)) + " " + std::to_string(p(5405, h, 0, 0)) + "-" +
               std::to_string(p(5424, h, 0, 0));
      }
      out += "\n";
    }
    if (list != nullptr) p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
    return out;
  };
  // These take three, two and four bytes in UTF-8, and the last needs two units in UTF-16. Each
  // must still have length 1 and put the closing parenthesis in column 9.
  const std::string dot = "\xe2\x97\x8f", e_acute = "\xc3\xa9", smiley = "\xf0\x9f\x98\x80";
  const std::string expecting = "Expecting: ADDRESS  DESCRIPTION  DESCRIPTION_LIST";
  // In the last case the character stands where a host name belongs and is read as an identifier,
  // kind 10068, with an error, not as kind 10083. Its offset runs over the first line: 16
  // characters and the line end make 17, plus 23 before column 24, gives 40.
  const struct {
    std::string script;
    std::string utf8;  // what every width reads
  } cases[] = {
      {"a = (x " + dot + ")",
       "chunk: a/10068@1:1+1 =/10098@1:3+1 (/10108@1:5+1 x/10068@1:6+1 " + dot + "/10083@1:8+1 )/10122@1:9+1\n"
       "  ERROR line 1, col 6, ending_line 1, ending_col 6, Found 'x', " + expecting + " @1:6-1:6 5-5\n"},
      {"a = (x " + e_acute + ")",
       "chunk: a/10068@1:1+1 =/10098@1:3+1 (/10108@1:5+1 x/10068@1:6+1 " + e_acute + "/10083@1:8+1 )/10122@1:9+1\n"
       "  ERROR line 1, col 6, ending_line 1, ending_col 6, Found 'x', " + expecting + " @1:6-1:6 5-5\n"},
      {"a = (x " + smiley + ")",
       "chunk: a/10068@1:1+1 =/10098@1:3+1 (/10108@1:5+1 x/10068@1:6+1 " + smiley + "/10083@1:8+1 )/10122@1:9+1\n"
       "  ERROR line 1, col 6, ending_line 1, ending_col 6, Found 'x', " + expecting + " @1:6-1:6 5-5\n"},
      // A listener file's banner, and the character where a name belongs.
      {"# " + dot + dot + " LISTENER " + dot + dot + "\nL = (ADDRESS = (HOST = " + dot + ")(PORT = 1))",
       "chunk: # " + dot + dot + " LISTENER " + dot + dot + "/10017@1:1+16\n"
       "chunk: L/10068@2:1+1 =/10098@2:3+1 (/10108@2:5+1 ADDRESS/10069@2:6+7 =/10098@2:14+1 (/10108@2:16+1 "
       "HOST/10069@2:17+4 =/10098@2:22+1 " + dot + "/10068@2:24+1 )/10122@2:25+1 (/10108@2:26+1 PORT/10069@2:27+4 "
       "=/10098@2:32+1 1/10054@2:34+1 )/10122@2:35+1 )/10122@2:36+1\n"
       "  ERROR line 2, col 24, ending_line 2, ending_col 24, Found '" + dot + "', Invalid identifier: " + dot +
       " @2:24-2:24 40-40\n"},
  };
  in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        for (const auto& c : cases)
          for (int width : {0, 16, 32})
            CHILD_EQ(read(e, width, true, c.script), c.utf8, "width " + std::to_string(width) + ": " + c.script);
        // Not declared UTF-8, a byte is a character: bytes that form UTF-8
        // (a surrogate pair of Java's modified UTF-8 too) are still one
        // token, of their bytes' length; a byte that begins no character
        // stays a token of its own.
        const std::string head = "chunk: a/10068@1:1+1 =/10098@1:3+1 (/10108@1:5+1 x/10068@1:6+1 ";
        // The message is the same as in UTF-8 text because x stands before the character, where
        // bytes and characters still count alike.
        const std::string tail =
            "\n  ERROR line 1, col 6, ending_line 1, ending_col 6, Found 'x', " + expecting + " @1:6-1:6 5-5\n";
        const std::string pair = "\xed\xa0\xbd\xed\xb8\x80";
        // Positions count bytes here: a three-byte character starting in column 8 puts the
        // parenthesis in column 11, a six-byte pair puts it in column 14.
        const struct {
          std::string script;
          std::string tokens;
        } eight_bit[] = {
            {cases[0].script, dot + "/10083@1:8+3 )/10122@1:11+1"},
            {cases[1].script, e_acute + "/10083@1:8+2 )/10122@1:10+1"},
            {cases[2].script, smiley + "/10083@1:8+4 )/10122@1:12+1"},
            {"a = (x " + pair + ")", pair + "/10083@1:8+6 )/10122@1:14+1"},
            // Cut short, or with a byte that continues nothing.
            {"a = (x \xe2\x97)", "\xe2/10083@1:8+1 \x97/10083@1:9+1 )/10122@1:10+1"},
            {"a = (x \xc3", "\xc3/10083@1:8+1"},
            {"a = (x \xa9\xc3(", "\xa9/10083@1:8+1 \xc3/10083@1:9+1 (/10108@1:10+1"},
        };
        for (const auto& c : eight_bit) {
          // Only the start of the output is compared, since the broken scripts go on with messages
          // that these rows do not state. The whole output, message included, is checked once
          // below.
          const std::string got = read(e, 0, false, c.script);
          CHILD_EQ(got.substr(0, head.size() + c.tokens.size()), head + c.tokens, "8-bit text: " + c.script);
        }
        CHILD_EQ(read(e, 0, false, cases[0].script), head + dot + "/10083@1:8+3 )/10122@1:11+1" + tail,
                 "8-bit text, its message");
      },
      &g_fail);
}

}  // namespace
