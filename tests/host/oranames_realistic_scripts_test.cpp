// Realistic network-names files cut and deep-parsed through the shipped
// library: every file under tests/scripts/tnsnames/valid and
// bench/scripts/tnsnames must split into exactly the entries, comment lines
// and directives it holds and give no error and no warning in any chunk;
// their parse info at version 32 is well-formed XML whose tokens come back
// through the rebuild (5124) and adds no message to the chunk.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/realistic_scripts.h"

namespace {

using zk7host::ProcFn;

enum : long { kTnsNames = 12 };

// The chunks a file holds. The files are written so that every entry and
// directive starts a line with its name (at most indented), continuation
// lines begin with a parenthesis, and comments between entries start their
// line with '#'.
int chunks_in(const std::string& script) {
  int n = 0;
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    if (line[0] == '#' || (line[first] != '(' && line[first] != ')' && line[first] != '#')) ++n;
  }
  return n;
}

// Whether the XML's elements nest and close; the tags in order.
bool well_formed(const std::string& xml) {
  std::vector<std::string> open;
  for (size_t i = xml.find('<'); i != std::string::npos; i = xml.find('<', i + 1)) {
    size_t end = xml.find('>', i);
    if (end == std::string::npos) return false;
    std::string tag = xml.substr(i + 1, end - i - 1);
    if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
    bool closing = tag[0] == '/', empty = tag.back() == '/';
    std::string name = tag.substr(closing ? 1 : 0);
    name = name.substr(0, name.find_first_of(" /"));
    if (closing) {
      if (open.empty() || open.back() != name) return false;
      open.pop_back();
    } else if (!empty) {
      open.push_back(name);
    }
  }
  return open.empty();
}

std::string without_space(const std::string& s) {
  std::string out;
  for (char c : s)
    if (!isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

std::vector<std::string> valid_files() {
  return zk7host::sql_files({"tests/scripts/tnsnames/valid", "bench/scripts/tnsnames"});
}

class OranamesRealisticFile : public ::testing::TestWithParam<std::string> {};

TEST_P(OranamesRealisticFile, SplitsExactlyAndParsesWithNoError) {
  zk7host::check_cuts_exactly_and_parses(GetParam(), kTnsNames, &chunks_in);
}

TEST_P(OranamesRealisticFile, ParseInfoIsWellFormedAndGivesTheTokensBack) {
  const std::string script = zk7host::file_text(GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        ProcFn p = e.p8;
        p(5046, nullptr, reinterpret_cast<long>(&zk7host::quiet_messages), 0);
        void* shell = reinterpret_cast<void*>(p(5005, nullptr, kTnsNames, 0));
        p(5121, shell, 32, 0);
        void* list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(script.c_str()), 0));
        for (long c = p(5201, list, 0, 0); c != 0 && c != -1; c = p(5301, reinterpret_cast<void*>(c), 0, 0)) {
          void* chunk = reinterpret_cast<void*>(c);
          p(5336, chunk, 0, 0);
          long messages_before = 0;
          for (long m = p(5308, chunk, 0, 0); m != 0 && m != -1; m = p(5401, reinterpret_cast<void*>(m), 0, 0))
            ++messages_before;
          std::string tokens;
          for (long t = p(5309, chunk, 0, 0); t != 0 && t != -1; t = p(5501, reinterpret_cast<void*>(t), 0, 0))
            if (p(5508, reinterpret_cast<void*>(t), 0, 0) != 0)
              tokens += reinterpret_cast<const char*>(p(5504, reinterpret_cast<void*>(t), 0, 0));
          for (unsigned long flags : {0x0UL, 0x27000000UL, 0x7F8000E0UL}) {
            std::string xml = zk7host::text_of(p, 5313, chunk, static_cast<long>(flags));
            if (!well_formed(xml)) {
              fprintf(stderr, "%s line %ld flags %lx: not well-formed:\n%s\n", GetParam().c_str(),
                      p(5341, chunk, 0, 0), flags, xml.c_str());
              ++failures;
              continue;
            }
            if (flags == 0) continue;
            std::string rebuilt = zk7host::text_of(p, 5124, shell, reinterpret_cast<long>(xml.c_str()));
            if (without_space(rebuilt) != without_space(tokens)) {
              fprintf(stderr, "%s line %ld flags %lx:\n  tokens:  %s\n  rebuilt: %s\n", GetParam().c_str(),
                      p(5341, chunk, 0, 0), flags, tokens.c_str(), rebuilt.c_str());
              ++failures;
            }
          }
          long messages_after = 0;
          for (long m = p(5308, chunk, 0, 0); m != 0 && m != -1; m = p(5401, reinterpret_cast<void*>(m), 0, 0))
            ++messages_after;
          if (messages_after != messages_before) {
            fprintf(stderr, "%s line %ld: the parse info added messages\n", GetParam().c_str(), p(5341, chunk, 0, 0));
            ++failures;
          }
        }
        p(5202, list, 0, 0);
        p(5101, shell, 0, 0);
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Files, OranamesRealisticFile, ::testing::ValuesIn(valid_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return zk7host::script_test_name(info.param);
                         });

}  // namespace
