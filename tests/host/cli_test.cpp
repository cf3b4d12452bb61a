// The command-line host, run as a user runs it: each row gives the
// arguments, the exit code and the start of the first line of its output
// (stdout and stderr together), and optionally the start of a later line.
// Standard input is empty unless a row redirects it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {

std::string run(const std::string& cmd, int* code)
{
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    int status = pclose(p);
    *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

struct Case {
    const char* args;   // {sample}, {nul}, {bad}, {bom}, {pg} stand for files
    int exit_code;
    const char* first;  // start of the first line
    const char* later;  // start of some later line, or nullptr
};

const Case kCases[] = {
    {"--help", 0, "usage: zk7cli [OPTIONS] SCRIPT", "  --thread "},
    {"--help", 0, "usage: zk7cli [OPTIONS] SCRIPT", "  --format "},
    // The languages come from the library, with the name it accepts for each.
    {"--help", 0, "usage: zk7cli [OPTIONS] SCRIPT", "                      10 Oracle, 11 RMAN, 12 TNSnames (by id), 20 TSQL,"},
    {"--lib /nonexistent/libZK7.so --help", 0, "usage: zk7cli [OPTIONS] SCRIPT",
     "                      (listed once the library loads; cannot load /nonexistent/libZK7.so: "},
    {"{sample}", 0, "ZK7 version ", "=== chunk 4: type 69 CreateTable"},
    {"--thread --tokens {sample}", 0, "ZK7 version ", "7 chunks"},
    {"--parseinfo=0x0 {sample}", 0, "ZK7 version ", "parse info:"},
    {"--format {sample}", 0, "ZK7 version ", "formatted (fully_formatted):"},
    {"{bad}", 1, "ZK7 version ", "message (1,"},
    // A file saved with a byte-order mark: columns count from after it.
    {"{bom}", 1, "ZK7 version ", "message (1,17): ERROR line 1, col 17,"},
    {"--lang 60 --parseinfo {pg}", 0, "ZK7 version ",
     "parse info: the library generates no parse-info version for language 60 "},
    {"--lang 99 {sample}", 2, "zk7cli: language 99 cuts nothing; languages that cut: 10 ", nullptr},
    {"--lang 41 {pg}", 1, "ZK7 version ", "=== chunk 1: type 140 Select"},
    // z/OS deep-parses the chunk: a query needs its FROM clause there.
    {"--lang 41 {pg}", 1, "ZK7 version ", "message (1,8): ERROR line 1, col 8, ending_line 1, ending_col 8,Expecting: FROM"},
    // Every name the library accepts for a language, in any case; ids still do.
    {"--lang tsql {pg}", 0, "ZK7 version ", "1 chunks"},
    {"--lang PostgreSQL --parseinfo {pg}", 0, "ZK7 version ",
     "parse info: the library generates no parse-info version for language 60 "},
    {"--lang ZOS {pg}", 1, "ZK7 version ", "message (1,8): ERROR line 1, col 8, ending_line 1, ending_col 8,Expecting: FROM"},
    {"--lang Udb_Luw {pg}", 1, "ZK7 version ", "message (1,8): ERROR line 1, col 8, ending_line 1, ending_col 8,Expecting: BULK  INTO"},
    {"--lang syb {pg}", 0, "ZK7 version ", "1 chunks"},
    {"--lang ora --lang 0x28 {pg}", 1, "ZK7 version ", "message (1,8): ERROR line 1, col 8, ending_line 1, ending_col 8,Expecting: BULK  INTO"},
    {"--lang 40 --lang oranames {sample}", 1, "ZK7 version ", "message (1,4): ERROR line 1, col 4, ending_line 1, ending_col 4, Found 'A', Expecting: ="},
    {"--lang foo {sample}", 2, "zk7cli: no language is named 'foo'; languages (names in any case): 10 Oracle, 11 RMAN, ", nullptr},
    {"--lang '' {sample}", 2, "zk7cli: no language is named ''; languages (names in any case): 10 Oracle", nullptr},
    {"--lang tsql2 {sample}", 2, "zk7cli: no language is named 'tsql2'", nullptr},
    {"--lang", 2, "zk7cli: --lang needs a value", nullptr},
    {"--parseinfo=zz {sample}", 2, "zk7cli: --parseinfo= takes a number, not 'zz'", nullptr},
    {"--bogus {sample}", 2, "zk7cli: unknown option --bogus", nullptr},
    // "-" or no script: standard input.
    {"", 0, "ZK7 version ", "0 chunks"},
    {"- < {sample}", 0, "ZK7 version ", "7 chunks"},
    {"--lang pgsql < {pg}", 0, "ZK7 version ", "1 chunks"},
    {"--tokens - < {bad}", 1, "ZK7 version ", "message (1,"},
    {"- < {nul}", 2, "zk7cli: standard input holds a NUL byte at offset 9; a script is text", nullptr},
    {"- {sample}", 2, "zk7cli: one script only (-, then ", nullptr},
    {"--lib /nonexistent/libZK7.so - < {pg}", 2, "zk7cli: cannot load /nonexistent/libZK7.so: ", nullptr},
    {"{sample} {sample}", 2, "zk7cli: one script only", nullptr},
    {"/nonexistent/x.sql", 2, "zk7cli: cannot read /nonexistent/x.sql: No such file or directory", nullptr},
    {"{nul}", 2, "zk7cli: cli_nul.sql holds a NUL byte at offset 9; a script is text", nullptr},
    {"--lib /nonexistent/libZK7.so {sample}", 2, "zk7cli: cannot load /nonexistent/libZK7.so: ", nullptr},
};

std::string expand(std::string args)
{
    const std::pair<const char*, std::string> files[] = {
        {"{sample}", std::string(ZK7_SOURCE_DIR) + "/samples/oracle_sample.sql"},
        {"{nul}", "cli_nul.sql"},
        {"{bad}", "cli_bad.sql"},
        {"{bom}", "cli_bom.sql"},
        {"{pg}", "cli_pg.sql"},
    };
    for (const auto& f : files)
        for (size_t at; (at = args.find(f.first)) != std::string::npos;)
            args.replace(at, std::strlen(f.first), f.second);
    return args;
}

TEST(CommandLineHost, EachRowGivesItsExitCodeAndLines)
{
    write_file("cli_nul.sql", std::string("SELECT 1;", 9) + std::string(1, '\0') + "DROP TABLE t;\n");
    write_file("cli_bad.sql", "SELECT FROM WHERE;\n");
    write_file("cli_bom.sql", "\xEF\xBB\xBFSELECT FROM WHERE;\n");
    write_file("cli_pg.sql", "SELECT 1;\n");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.args);
        int code = -1;
        std::string out = run(std::string(ZK7_CLI) + " --lib " + ZK7_LIBRARY + " </dev/null " +
                                  expand(c.args) + " 2>&1",
                              &code);
        EXPECT_EQ(code, c.exit_code) << out;
        std::istringstream lines(out);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line.compare(0, std::strlen(c.first), c.first), 0) << out;
        if (c.later) {
            bool found = false;
            while (!found && std::getline(lines, line))
                found = line.compare(0, std::strlen(c.later), c.later) == 0;
            EXPECT_TRUE(found) << "no line starting with '" << c.later << "' in:\n" << out;
        }
    }
}

} // namespace
