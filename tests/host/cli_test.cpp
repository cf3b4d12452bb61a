// The command-line host runs the bundled sample through the shipped library.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string run(const std::string& cmd, int* status)
{
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    *status = pclose(p);
    return out;
}

TEST(CommandLineHost, RunsTheSampleScriptThroughTheLibrary)
{
    int status = -1;
    std::string out = run(std::string(ZK7_CLI) + " --lib " + ZK7_LIBRARY + " " +
                              ZK7_SOURCE_DIR + "/samples/oracle_sample.sql 2>&1",
                          &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("ZK7 version"), std::string::npos) << out;
    // The Oracle splitter cuts the sample into its statements.
    EXPECT_NE(out.find("=== chunk 4: type 69 CreateTable"), std::string::npos) << out;
    EXPECT_NE(out.find("name: add_department"), std::string::npos) << out;
    EXPECT_NE(out.find("\n7 chunks\n"), std::string::npos) << out;
}

TEST(CommandLineHost, RejectsAMissingScript)
{
    int status = -1;
    run(std::string(ZK7_CLI) + " --lib " + ZK7_LIBRARY + " /nonexistent/x.sql 2>/dev/null",
        &status);
    EXPECT_NE(status, 0);
}

} // namespace
