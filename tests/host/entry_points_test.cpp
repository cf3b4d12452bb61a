// The library through its three entry points only: versions, refused
// function numbers and handles with their reports, name lookups in every
// width, system messages, the trace files, the XML command protocol's error
// answers, concurrent first calls, texts that start with a byte-order mark
// and the mark on wide results. Each test loads the library in a child
// process of its own, so that every test starts from a fresh library.
#include <gtest/gtest.h>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/host_harness.h"

namespace {

struct Lib : zk7host::EntryPoints {
  long call(int width, int fn, const void* h = nullptr, long a = 0, long b = 0) const {
    return by_width(width)(fn, const_cast<void*>(h), a, b);
  }
};

// Messages the library showed through the host callback.
struct Shown {
  std::string text, caption;
  unsigned int style;
};
std::vector<Shown> g_shown;
int g_callback_width = 0;

std::string to_utf8(const void* p, int width) {
  std::string out;
  if (p == nullptr) return out;
  if (width == 16) {
    for (const uint16_t* q = static_cast<const uint16_t*>(p); *q; ++q) out += static_cast<char>(*q);
  } else if (width == 32) {
    for (const uint32_t* q = static_cast<const uint32_t*>(p); *q; ++q) out += static_cast<char>(*q);
  } else {
    out = static_cast<const char*>(p);
  }
  return out;
}

int on_message(const void* text, const void* caption, unsigned int style) {
  g_shown.push_back({to_utf8(text, g_callback_width), to_utf8(caption, g_callback_width), style});
  return 6;
}

// A text argument in a width (ASCII texts only).
struct Arg {
  std::string bytes;
  Arg(const std::string& s, int width) {
    for (char c : s) {
      if (width == 16) {
        uint16_t u = static_cast<unsigned char>(c);
        bytes.append(reinterpret_cast<char*>(&u), 2);
      } else if (width == 32) {
        uint32_t u = static_cast<unsigned char>(c);
        bytes.append(reinterpret_cast<char*>(&u), 4);
      } else {
        bytes += c;
      }
    }
    bytes.append(4, '\0');
  }
  long ptr() const { return reinterpret_cast<long>(bytes.data()); }
};

std::string text_of(long r, int width) { return to_utf8(reinterpret_cast<const void*>(r), width); }

int g_failures = 0;
#define CHILD_EXPECT(cond)                                                         \
  do {                                                                             \
    if (!(cond)) {                                                                 \
      fprintf(stderr, "%s:%d: expectation failed: %s\n", __FILE__, __LINE__, #cond); \
      ++g_failures;                                                                \
    }                                                                              \
  } while (0)
#define CHILD_EQ(a, b)                                                                              \
  do {                                                                                              \
    auto va = (a);                                                                                  \
    auto vb = (b);                                                                                  \
    if (!(va == vb)) {                                                                              \
      std::ostringstream os;                                                                        \
      os << va << " != " << vb;                                                                     \
      fprintf(stderr, "%s:%d: %s == %s failed: %s\n", __FILE__, __LINE__, #a, #b, os.str().c_str()); \
      ++g_failures;                                                                                 \
    }                                                                                               \
  } while (0)

// Runs body in a child process that loads the library afresh; the test
// passes when the child reports no failure. The tests that set the
// environment before loading read the trace of every call, so their child
// makes no call of its own (no system-message callback is registered).
void in_fresh_library(const std::function<void(const Lib&)>& body,
                      const std::function<void()>& before_load = nullptr) {
  zk7host::in_fresh_library([&](const zk7host::EntryPoints& e) { body(Lib{e}); }, &g_failures, before_load,
                            before_load == nullptr);
}

void install_callback(const Lib& lib, int width) {
  g_callback_width = width;
  lib.call(width, 5046, nullptr, reinterpret_cast<long>(&on_message));
  g_shown.clear();
}

std::string temp_dir() {
  const char* base = getenv("ZK7_TEST_TMP");
  std::string t = std::string(base ? base : "/tmp") + "/zk7hostXXXXXX";
  mkdir(base ? base : "/tmp", 0700);
  std::vector<char> buf(t.begin(), t.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr) return "/tmp";
  return buf.data();
}

int remove_entry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

// A temporary directory removed with its contents when the test ends.
struct TempDir {
  std::string path;
  TempDir() : path(temp_dir()) {}
  ~TempDir() { nftw(path.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS); }
  operator const std::string&() const { return path; }
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const int kWidths[] = {0, 16, 32};

TEST(EntryPoints, ReportVersionsInEveryWidth) {
  in_fresh_library([](const Lib& lib) {
    for (int w : kWidths) {
      long v = lib.call(w, 5003);
      long f = lib.call(w, 5004);
      CHILD_EQ(text_of(v, w), std::string("5.182"));
      CHILD_EQ(text_of(f, w), std::string("5.182.11220.31941"));
      lib.call(w, 5024, nullptr, 10);
      CHILD_EQ(text_of(v, w), std::string("5.182"));  // still valid after other calls
    }
  });
}

TEST(EntryPoints, RefuseUnknownFunctionNumbersWithAReport) {
  in_fresh_library([](const Lib& lib) {
    install_callback(lib, 0);
    for (int fn : {4999, 10000, 5135, 5244, 5012}) {
      g_shown.clear();
      CHILD_EQ(lib.call(fn % 3 == 0 ? 16 : fn % 3 == 1 ? 32 : 0, fn), -1L);
      CHILD_EQ(g_shown.size(), 1u);
      if (!g_shown.empty()) {
        std::string expected = "Unknown function " + std::to_string(fn) + " called.";
        CHILD_EQ(g_shown[0].text.compare(0, expected.size(), expected), 0);
        CHILD_EQ(g_shown[0].caption, std::string("API Guard (ZK7 version 5.182.11220.31941)"));
        CHILD_EQ(g_shown[0].style, 16u | 3u);
      }
    }
  });
}

TEST(EntryPoints, RefuseBadHandlesWithTheNeutralResultAndTheExactReport) {
  in_fresh_library([](const Lib& lib) {
    install_callback(lib, 0);
    // Null handle for a shell function: text and integer results.
    long r = lib.call(0, 5107);
    CHILD_EQ(text_of(r, 0), std::string());
    CHILD_EQ(g_shown.size(), 1u);
    if (!g_shown.empty())
      CHILD_EQ(g_shown[0].text.substr(0, g_shown[0].text.find("\n\n")),
               std::string("Function 5107 (ZK7_SHL_GET_CHUNK_TERMINATOR) was called with a NULL handle, but it "
                           "requires a handle of type SHL."));
    CHILD_EQ(lib.call(0, 5139), 0L);

    // A handle of another type.
    long gui = lib.call(0, 5040);
    CHILD_EXPECT(gui != 0);
    CHILD_EQ(lib.call(0, 5040), 0L);  // only one options dialog
    g_shown.clear();
    for (int w : kWidths) {
      r = lib.call(w, 5107, reinterpret_cast<void*>(gui));
      CHILD_EXPECT(r != 0);
      CHILD_EQ(text_of(r, w), std::string());
    }
    CHILD_EQ(g_shown.size(), 3u);
    char expected[256];
    snprintf(expected, sizeof expected,
             "Function 5107 (ZK7_SHL_GET_CHUNK_TERMINATOR): Handle (%p) passed to API points to an object of "
             "unexpected type GUI, expecting type SHL.",
             reinterpret_cast<void*>(gui));
    if (!g_shown.empty()) CHILD_EQ(g_shown[0].text.substr(0, g_shown[0].text.find("\n\n")), std::string(expected));

    // A handle given to a function that takes none: a warning, then the refusal.
    g_shown.clear();
    r = lib.call(0, 5003, reinterpret_cast<void*>(gui));
    CHILD_EQ(text_of(r, 0), std::string());
    CHILD_EQ(g_shown.size(), 2u);
    if (g_shown.size() == 2) {
      CHILD_EQ(g_shown[0].style, 48u | 3u);
      CHILD_EXPECT(g_shown[0].text.find("requires a NULL handle. A handle of type 115 was passed.") != std::string::npos);
      CHILD_EXPECT(g_shown[1].text.find("unexpected type GUI, expecting type null.") != std::string::npos);
    }

    // Handles that are no object at all are never read.
    g_shown.clear();
    CHILD_EQ(lib.call(0, 5139, reinterpret_cast<void*>(-1L)), 0L);
    CHILD_EQ(lib.call(0, 5139, reinterpret_cast<void*>(0x1234L)), 0L);
    CHILD_EQ(g_shown.size(), 2u);
    if (g_shown.size() == 2) {
      CHILD_EXPECT(g_shown[0].text.find("(integer value -1) is never valid.") != std::string::npos);
      CHILD_EXPECT(g_shown[1].text.find("is NOT of any known ZK7 object type.") != std::string::npos);
    }
    // The dispatcher is not reached for refused calls: the dialog still exists.
    CHILD_EQ(lib.call(0, 5041, reinterpret_cast<void*>(gui)), 0L);
  });
}

TEST(EntryPoints, ReportADeletedHandleWhileTheRuntimeCheckerKeepsItsMemory) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  std::string log = dir + "/check.txt";
  in_fresh_library([&](const Lib& lib) {
    install_callback(lib, 0);
    lib.call(0, 5021, nullptr, reinterpret_cast<long>(log.c_str()), 1);
    CHILD_EXPECT(!g_shown.empty() && g_shown[0].text.find("Runtime Checker ACTIVE") == 0);
    long gui = lib.call(0, 5040);
    CHILD_EQ(lib.call(0, 5041, reinterpret_cast<void*>(gui)), 0L);
    g_shown.clear();
    CHILD_EQ(lib.call(0, 5074, reinterpret_cast<void*>(gui)), 0L);
    bool found = false;
    for (const Shown& s : g_shown)
      found = found || s.text.find("seems to point to a deleted ZK7 object of type GUI.") != std::string::npos;
    CHILD_EXPECT(found);
    // Bad arguments are logged, and the call still gets its answer.
    CHILD_EQ(lib.call(0, 5019, nullptr, 10, 7), 0x4BL);
    // Category warnings come before the entry point's own refusal.
    CHILD_EQ(lib.call(0, 5135), -1L);
    lib.call(0, 5121, nullptr, 33);
    lib.call(0, 5024, nullptr, 100, 0);  // a language id that does not exist
    std::string text = read_file(log);
    CHILD_EXPECT(text.find("LPTR2: got value 7") != std::string::npos);
    size_t obsolete = text.find("ZK7_SHL_GET_FORMATTER_TAG, handle");
    CHILD_EXPECT(obsolete != std::string::npos &&
                 text.find("Obsolete function, implementation removed.", obsolete) != std::string::npos &&
                 text.find("API Guard : Unknown function 5135 called.", obsolete) != std::string::npos);
    CHILD_EXPECT(text.find("Cannot assign a parse info version 33 and later to a shell.") != std::string::npos);
    CHILD_EXPECT(text.find("expecting a valid database language ZK7_LANGUAGE_...") != std::string::npos);
    CHILD_EXPECT(text.find("API Guard : Function 5074") != std::string::npos);
    struct stat st;
    CHILD_EXPECT(stat(log.c_str(), &st) == 0 && (st.st_mode & 077) == 0);
    // The probe lists nothing of the deleted dialog; the one other object is
    // the application's built-in formatter.
    std::string probe = text_of(lib.call(0, 5020), 0);
    CHILD_EXPECT(probe.find("\n1 other objects") != std::string::npos);
    // A dialog left open when the application object goes is deleted with
    // it: the registry keeps no freed address for the probe to read.
    long second = lib.call(0, 5040);
    CHILD_EXPECT(text_of(lib.call(0, 5020), 0).find("\n\t- optgui addr 0x") != std::string::npos);
    lib.call(0, 5099);
    probe = text_of(lib.call(0, 5020), 0);
    CHILD_EXPECT(probe.find("optgui") == std::string::npos);
    CHILD_EXPECT(probe.find("\n1 other objects") != std::string::npos);
    (void)second;
  });
}

TEST(EntryPoints, LookUpNamesAndIdsInEveryWidth) {
  in_fresh_library([](const Lib& lib) {
    for (int w : kWidths) {
      CHILD_EQ(text_of(lib.call(w, 5024, nullptr, 21), w), std::string("Azure"));
      CHILD_EQ(lib.call(w, 5024, nullptr, 21), lib.call(w, 5024, nullptr, 21));  // same buffer every time
      CHILD_EQ(text_of(lib.call(w, 5024, nullptr, 99), w), std::string("bad_ID"));
      CHILD_EQ(lib.call(w, 5023, nullptr, Arg("PostgreSQL", w).ptr()), 60L);
      CHILD_EQ(lib.call(w, 5023, nullptr, Arg("sql", w).ptr()), static_cast<long>(0xffffffffu));
      CHILD_EQ(text_of(lib.call(w, 5064, nullptr, 3), w), std::string("BlockComment"));
      CHILD_EQ(text_of(lib.call(w, 5063, nullptr, 3), w), std::string("Block Comment"));
      CHILD_EQ(text_of(lib.call(w, 5068, nullptr, 1204), w), std::string("bad_ID"));
      CHILD_EQ(lib.call(w, 5065, nullptr, Arg("blockcomment", w).ptr()), 3L);
      CHILD_EQ(lib.call(w, 5065, nullptr, Arg("BAD_ID", w).ptr()), 0L);
      CHILD_EQ(text_of(lib.call(w, 5007, nullptr, 40001), w), std::string("RPN__first"));
      CHILD_EQ(text_of(lib.call(w, 5007, nullptr, 99999), w), std::string("RPN_temp_node"));
      CHILD_EQ(lib.call(w, 5006, nullptr, Arg("RPT_non_keyword_tokens", w).ptr()), 10000L);
      // Function names are 8-bit in every width.
      CHILD_EQ(text_of(lib.call(w, 5015, nullptr, 5005), 0), std::string("ZK7_CREATE_SHELL"));
      CHILD_EQ(text_of(lib.call(w, 5015, nullptr, 5000), 0), std::string("(unknown function)"));
      CHILD_EQ(text_of(lib.call(w, 5015, nullptr, 10000), 0), std::string("(unknown function)"));
      CHILD_EQ(text_of(lib.call(w, 5828, nullptr, 400000), w), std::string("bad_ID"));
      CHILD_EQ(lib.call(w, 5029, nullptr, Arg("5.182_parse_info_into_file", w).ptr()), 1L);
      CHILD_EQ(lib.call(w, 5029, nullptr, Arg("5.182_PARSE_INFO_INTO_FILE", w).ptr()), 0L);
      CHILD_EQ(lib.call(w, 5019, nullptr, 12), 9L);
      CHILD_EQ(lib.call(w, 5122, nullptr, 41), 32L);
      CHILD_EQ(lib.call(w, 5122, nullptr, 60), 0L);
    }
  });
}

TEST(EntryPoints, ImplausibleTextArgumentsReadAsNoText) {
  in_fresh_library([](const Lib& lib) {
    CHILD_EQ(lib.call(0, 5023, nullptr, 100), static_cast<long>(0xffffffffu));
    CHILD_EQ(lib.call(16, 5029, nullptr, 5), 0L);
    CHILD_EQ(lib.call(32, 5065, nullptr, -5), static_cast<long>(0xffffffffu));
  });
}

TEST(EntryPoints, SendSystemMessagesToTheCallbackInItsWidth) {
  in_fresh_library([](const Lib& lib) {
    for (int w : kWidths) {
      install_callback(lib, w);
      CHILD_EQ(lib.call(0, 5045, nullptr, 0x30), 0L);
      CHILD_EQ(g_shown.size(), 1u);
      if (!g_shown.empty()) {
        CHILD_EQ(g_shown[0].text, std::string("Test message"));
        CHILD_EQ(g_shown[0].caption, std::string("Test header (ZK7 version 5.182.11220.31941)"));
        CHILD_EQ(g_shown[0].style, 0x30u);
      }
    }
    // Installing another returns the previous one; null sends messages to stderr.
    CHILD_EQ(lib.call(0, 5046, nullptr, 0), reinterpret_cast<long>(&on_message));
  });
}

TEST(EntryPoints, WriteTraceAndSummaryFilesWhenZK7TRACEIsSet) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  in_fresh_library(
      [&](const Lib& lib) {
        lib.call(0, 5003);
        lib.call(16, 5024, nullptr, 21);
        lib.call(0, 5009, nullptr, reinterpret_cast<long>("a mark"));
        lib.call(0, 5023, nullptr, reinterpret_cast<long>("it's"));
        std::string pid = std::to_string(getpid());
        std::string trace = read_file(dir + "/run" + pid + ".1.1.txt");
        std::string summary = read_file(dir + "/run" + pid + ".1.summary.txt");
        CHILD_EQ(read_file(dir + "/zk7trace_next_ticket.txt"), std::string("2"));
        CHILD_EXPECT(trace.find("\t- full_version 5.182.11220.31941\n") != std::string::npos);
        CHILD_EXPECT(trace.find("\t- component ZK7.DLL\n") != std::string::npos);
        CHILD_EXPECT(trace.find("\t- this logfile '" + dir + "/run" + pid + ".1.1.txt'") != std::string::npos);
        CHILD_EXPECT(trace.find("  ZK7_GET_PRODUCT_VERSION { 0, 0, 0 }\n\t- thread -1, 8 bit\n\t- HANDLE: 0\n\t- LPTR: 0\n\t- LPTR2: 0\n") !=
                     std::string::npos);
        CHILD_EXPECT(trace.find("  end ZK7_GET_PRODUCT_VERSION\n\t- thread -1, 8 bit\n\t- RC: text size 5, addr 0x") !=
                     std::string::npos);
        CHILD_EXPECT(trace.find("\n\t\t\t- text '5.182'\n\t- cpu ") != std::string::npos);
        CHILD_EXPECT(trace.find("ZK7_GET_LANGUAGE_STRING_BY_ID { 0,  21  Azure, 0 }\n\t- thread -1, UTF-16") !=
                     std::string::npos);
        CHILD_EXPECT(trace.find("***MARK***  thread -1:  a mark\n") != std::string::npos);
        CHILD_EXPECT(trace.find("ZK7_TRACE_MARK {") == std::string::npos);
        CHILD_EXPECT(trace.find("'it\\'s'") != std::string::npos);
        CHILD_EXPECT(summary.find(" [-1]  ZK7_GET_PRODUCT_VERSION { 0, 0, 0 }\n") != std::string::npos);
        CHILD_EXPECT(summary.find(" [-1]  end ZK7_GET_PRODUCT_VERSION  RC: '5.182'\n") != std::string::npos);
        CHILD_EXPECT(summary.find("\n+ Legend:  s = seconds") != std::string::npos);
        struct stat st;
        CHILD_EXPECT(stat((dir + "/run" + pid + ".1.1.txt").c_str(), &st) == 0 && (st.st_mode & 077) == 0);
        // Switching off writes the call entry and the disabled line, no result entry.
        lib.call(0, 5008, nullptr, 0, 0);
        trace = read_file(dir + "/run" + pid + ".1.1.txt");
        CHILD_EXPECT(trace.find("  ZK7_TRACE {") != std::string::npos);
        CHILD_EXPECT(trace.find("  Tracing disabled by ZK7_TRACE API\n") != std::string::npos);
        CHILD_EXPECT(trace.find("end ZK7_TRACE\n") == std::string::npos);
      },
      [&]() {
        setenv("ZK7TRACE", "1", 1);
        setenv("ZK7TRACEFILE", (dir + "/run.log").c_str(), 1);
        unsetenv("ZK7TRACECMDLINEFILTER");
        unsetenv("ZK7DIAG");
      });
}

TEST(EntryPoints, TraceOnlyProcessesWhoseCommandLineMatchesTheFilter) {
  for (const char* filter : {"no_such_program_[0-9]+", "test_host"}) {
    TempDir tmp;
  const std::string& dir = tmp.path;
    bool expect_files = std::string(filter) == "test_host";
    in_fresh_library(
        [&](const Lib& lib) {
          lib.call(0, 5003);
          struct stat st;
          bool exists = stat((dir + "/f" + std::to_string(getpid()) + ".1.1.txt").c_str(), &st) == 0;
          CHILD_EQ(exists, expect_files);
        },
        [&]() {
          setenv("ZK7TRACE", "on", 1);
          setenv("ZK7TRACEFILE", (dir + "/f").c_str(), 1);
          setenv("ZK7TRACECMDLINEFILTER", filter, 1);
          unsetenv("ZK7DIAG");
        });
  }
}

TEST(EntryPoints, DumpTheXmlAnswerWhenTheDiagnosticsKeyAsksForIt) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  in_fresh_library(
      [&](const Lib& lib) {
        std::string file = dir + "/ZK7ProcessXml.xml";
        lib.call(16, 5095, nullptr, Arg("<X><COMMAND>quit</COMMAND><ID>w</ID></X>", 16).ptr());
        std::string dumped = read_file(file);
        CHILD_EXPECT(dumped.find("<ID>w</ID>") != std::string::npos);  // written as UTF-8
        lib.call(0, 5095, nullptr, reinterpret_cast<long>("<X><COMMAND>quit</COMMAND><ID>v</ID></X>"));
        dumped = read_file(file);
        CHILD_EXPECT(dumped.find("<ID>v</ID>") != std::string::npos);
        CHILD_EXPECT(dumped.find("<ID>w</ID>") == std::string::npos);  // replaced, not appended
        lib.call(0, 9002, nullptr, 0);  // test mode switches the diagnostics off
        lib.call(0, 5095, nullptr, reinterpret_cast<long>("<X><COMMAND>quit</COMMAND><ID>u</ID></X>"));
        CHILD_EXPECT(read_file(file).find("<ID>v</ID>") != std::string::npos);
      },
      [&]() {
        setenv("ZK7DIAG", ("DumpProcessXml,Dir=" + dir).c_str(), 1);
        unsetenv("ZK7TRACE");
      });
}

TEST(EntryPoints, EachProcessDrawsTheNextTraceTicket) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  for (int ticket = 1; ticket <= 2; ++ticket) {
    in_fresh_library(
        [&](const Lib& lib) {
          lib.call(0, 5001);
          std::string name = dir + "/k" + std::to_string(getpid()) + "." + std::to_string(ticket) + ".1.txt";
          struct stat st;
          CHILD_EXPECT(stat(name.c_str(), &st) == 0);
          CHILD_EQ(read_file(dir + "/zk7trace_next_ticket.txt"), std::to_string(ticket + 1));
          std::string log = read_file(dir + "/dump/trace_activation_log.txt");
          CHILD_EXPECT(log.find("ZK7TRACE = OFF\nenv::Trace = \nenv::TraceCmdLineFilter = \nTRACING ON\n") != std::string::npos);
          CHILD_EXPECT(log.find("path = " + dir + "/k\n") != std::string::npos);
        },
        [&]() {
          setenv("ZK7TRACE", "OFF", 1);  // counts as not set: the diagnostics key decides
          setenv("ZK7DIAG", "Trace", 1);
          setenv("ZK7TRACEFILE", (dir + "/k.txt").c_str(), 1);
          setenv("ZK7TRACETRACE", "1", 1);
          setenv("ZK7DUMPPATH", (dir + "/dump").c_str(), 1);
          unsetenv("ZK7TRACECMDLINEFILTER");
        });
  }
}

TEST(EntryPoints, AnswerXmlCommandErrors) {
  in_fresh_library([](const Lib& lib) {
    struct Case {
      const char* command;
      const char* expected;
    };
    const Case cases[] = {
      {"", "<ZK7_OUTPUT>\n<ID />\n<SUCCESS>false</SUCCESS>\n<MESSAGES>\n<MESSAGE>\n"
           "<TEXT>XML document not well formed</TEXT>\n<TEXT_ONELINE>XML document not well formed</TEXT_ONELINE>\n"},
      {"<X><COMMAND>Format</COMMAND><ID>a&amp;b</ID></X>",
       "<ZK7_OUTPUT>\n<ID>a&amp;b</ID>\n<SUCCESS>false</SUCCESS>\n<COMMAND>Format</COMMAND>\n<MESSAGES>\n<MESSAGE>\n"
       "<TEXT>Invalid command</TEXT>\n"},
      {"<X><COMMAND>format</COMMAND><LANGUAGE>ORA</LANGUAGE></X>",
       "<ZK7_OUTPUT>\n<ID />\n<SUCCESS>false</SUCCESS>\n<COMMAND>format</COMMAND>\n<LANGUAGE>ORA</LANGUAGE>\n"
       "<MESSAGES>\n<MESSAGE>\n<TEXT>Invalid language</TEXT>\n"},
      {"<X><COMMAND>parseinfo</COMMAND><LANGUAGE>rman</LANGUAGE></X>", "<TEXT>Invalid language</TEXT>"},
      {"<X><COMMAND>quit</COMMAND><ID>7</ID></X>",
       "<ZK7_OUTPUT>\n<SUCCESS>true</SUCCESS>\n<COMMAND>quit</COMMAND>\n<ID>7</ID>\n"
       "<ZK7_VERSION>5.182.11220.31941</ZK7_VERSION>\n</ZK7_OUTPUT>\n"},
      {"<X/>", "XML document not well formed"},
      {"<X></X><Y/>", "XML document not well formed"},
    };
    for (int w : kWidths) {
      for (const Case& c : cases) {
        std::string answer = text_of(lib.call(w, 5095, nullptr, Arg(c.command, w).ptr()), w);
        if (answer.find(c.expected) == std::string::npos) {
          fprintf(stderr, "width %d command '%s' answered:\n%s\n", w, c.command, answer.c_str());
          ++g_failures;
        }
      }
    }
  });
}

TEST(EntryPoints, FirstCallsFromManyThreadsInitialiseOnce) {
  in_fresh_library([](const Lib& lib) {
    std::vector<std::thread> threads;
    std::vector<long> results(16, -2);
    for (int i = 0; i < 16; ++i) {
      threads.emplace_back([&lib, &results, i]() {
        int w = kWidths[i % 3];
        results[i] = lib.call(w, i % 2 ? 5005 : 5004, nullptr, 10);
        results[i] = lib.call(w, 5004) != 0 ? results[i] : -3;
      });
    }
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < 16; ++i) CHILD_EXPECT(results[i] != -2 && results[i] != -3);
    CHILD_EQ(text_of(lib.call(0, 5004), 0), std::string("5.182.11220.31941"));
    // The host deletes the shells it made.
    for (int i = 1; i < 16; i += 2)
      if (results[i] > 0) lib.call(0, 5101, reinterpret_cast<void*>(results[i]));
  });
}

TEST(EntryPoints, CleanUpFirstDoesNothingAndALaterCallStartsAgain) {
  in_fresh_library([](const Lib& lib) {
    CHILD_EQ(lib.call(0, 5099), 0L);
    CHILD_EQ(text_of(lib.call(0, 5003), 0), std::string("5.182"));
    long gui = lib.call(0, 5040);
    CHILD_EQ(lib.call(0, 5099), 0L);
    CHILD_EXPECT(lib.call(0, 5040) != 0);  // a new application object, a new dialog
    (void)gui;
    CHILD_EQ(lib.call(0, 9003), 0L);
    CHILD_EQ(text_of(lib.call(16, 5003), 16), std::string("5.182"));
  });
}

TEST(EntryPoints, TimingReportCountsEachDeepParseOnce) {
  // A statement parsed once, with autocompletion (it explores at its end
  // and replays): its bytes count once under "Deep Parsing:", and the
  // explore/replay time is the time of this parse, not a clock reading.
  in_fresh_library([](const Lib& lib) {
    const char* text = "select a, b from t where x = 1;\n";
    lib.call(0, 5016);
    long shell = lib.call(0, 5005, nullptr, 10);
    long list = lib.call(0, 5117, reinterpret_cast<void*>(shell), reinterpret_cast<long>(text));
    long chunk = lib.call(0, 5201, reinterpret_cast<void*>(list));
    CHILD_EXPECT(chunk != 0);
    lib.call(0, 5336, reinterpret_cast<void*>(chunk));
    std::string all = text_of(lib.call(0, 5016), 0);
    std::string report = all.substr(all.rfind("++++ ZK7 Performance Summary"));
    auto line_of = [&](const char* label) {
      size_t at = report.find(label);
      return at == std::string::npos ? std::string() : report.substr(at, report.find('\n', at) - at);
    };
    CHILD_EXPECT(line_of("Deep Parsing:").find("(   30 B)") != std::string::npos);
    std::string replay = line_of("DP Explore/Replay:");
    CHILD_EXPECT(!replay.empty());
    long long ms = std::atoll(replay.substr(replay.rfind(':') + 1).c_str());
    CHILD_EXPECT(ms >= 0 && ms < 60000);
    lib.call(0, 5202, reinterpret_cast<void*>(list));
    lib.call(0, 5101, reinterpret_cast<void*>(shell));
  });
}

TEST(EntryPoints, TimingReportListsTheCalls) {
  in_fresh_library([](const Lib& lib) {
    lib.call(0, 5016);
    std::string second = text_of(lib.call(0, 5016), 0);
    size_t at = second.rfind("++++ ZK7 Performance Summary");
    CHILD_EXPECT(at != std::string::npos && at > 0);
    std::string last = second.substr(at);
    size_t row = last.find("ZK7_GET_AND_RESET_API_TIMINGS ");
    CHILD_EXPECT(row != std::string::npos && last.find(" ms        1\n", row) == last.find('\n', row) - 12);
    CHILD_EXPECT(last.find("ZK7_CREATE_SHELL") == std::string::npos);
    CHILD_EXPECT(last.find("Chunking:            0 ms    0.0 %        0 KB/s  (    0 B)\n") != std::string::npos);
  });
}

TEST(EntryPoints, TimingReportGivesEachCallItsTimeInMilliseconds) {
  // The calls and the deep parse are timed on the call clock, each
  // converted in the report: the parse call's milliseconds hold the deep
  // parse inside it, and the total holds every call.
  in_fresh_library([](const Lib& lib) {
    std::string text;
    while (text.size() < 400000) text += "select a, b, c + 1 from t join u on t.k = u.k where x = 1 and y in (1, 2, 3);\n";
    long shell = lib.call(0, 5005, nullptr, 10);
    long list = lib.call(0, 5117, reinterpret_cast<void*>(shell), reinterpret_cast<long>(text.c_str()));
    long chunk = lib.call(0, 5201, reinterpret_cast<void*>(list));
    lib.call(0, 5016);
    for (long c = chunk; c != 0; c = lib.call(0, 5301, reinterpret_cast<void*>(c))) lib.call(0, 5336, reinterpret_cast<void*>(c));
    std::string all = text_of(lib.call(0, 5016), 0);
    std::string report = all.substr(all.rfind("++++ ZK7 Performance Summary"));
    auto ms_after = [&](const char* label) {
      size_t at = report.find(label);
      if (at == std::string::npos) return -1LL;
      std::string line = report.substr(at + std::strlen(label), report.find('\n', at) - at - std::strlen(label));
      return std::atoll(line.c_str() + line.find_first_not_of(" :"));
    };
    long long parse_call = ms_after("ZK7_CHK_PARSE");
    long long deep = ms_after("Deep Parsing:");
    long long total = ms_after("Total elapsed time:");
    CHILD_EXPECT(deep >= 20);
    CHILD_EXPECT(parse_call + 1 >= deep && parse_call <= deep * 3 / 2 + 20);
    CHILD_EXPECT(total >= parse_call + ms_after("ZK7_CHK_GET_NEXT_CHUNK") - 1);
    lib.call(0, 5202, reinterpret_cast<void*>(list));
    lib.call(0, 5101, reinterpret_cast<void*>(shell));
  });
}

TEST(EntryPoints, ParseInfoNamesAnswerTheNeutralResultInEveryWidth) {
  in_fresh_library([](const Lib& lib) {
    for (int w : kWidths) {
      CHILD_EQ(text_of(lib.call(w, 5828, nullptr, 1), w), std::string("bad_ID"));
      CHILD_EQ(text_of(lib.call(w, 5838, nullptr, 1), w), std::string("bad_ID"));
      CHILD_EQ(lib.call(w, 5827, nullptr, Arg("STATEMENT", w).ptr()), -1L);
      CHILD_EQ(lib.call(w, 5837, nullptr, Arg("name", w).ptr()), -1L);
    }
  });
}

// The parse-info name lookups know the sentinels that open the element and
// attribute ranges, while the id lookups still name no id there.
TEST(EntryPoints, ParseInfoNameLookupsKnowTheSentinelNames) {
  in_fresh_library([](const Lib& lib) {
    struct Case {
      int function;
      const char* name;
      long id;
    };
    const Case cases[] = {
      {5827, "PIE_START_VALUE", 400000}, {5827, "PIE_SELECT", 400219}, {5827, "PIE_USAGE_QUEUE", 400992},
      {5827, "PIE_start_value", -1},     {5827, "START_VALUE", -1},     {5827, "bad_ID", -1},
      {5837, "PIA_START_VALUE", 500000}, {5837, "PIA_acquire_locks", 500001},
      {5837, "PIA_delimited_value", 500175}, {5837, "PIE_START_VALUE", -1}, {5837, "bad_ID", -1},
    };
    for (int w : kWidths) {
      for (const Case& c : cases) {
        long id = lib.call(w, c.function, nullptr, Arg(c.name, w).ptr());
        if (id != c.id) {
          fprintf(stderr, "width %d function %d '%s': %ld, expected %ld\n", w, c.function, c.name, id, c.id);
          ++g_failures;
        }
      }
      CHILD_EQ(text_of(lib.call(w, 5828, nullptr, 400000), w), std::string("bad_ID"));
      CHILD_EQ(text_of(lib.call(w, 5838, nullptr, 500000), w), std::string("bad_ID"));
    }
  });
}

// The code units of a 16- or 32-bit text result up to its zero unit.
std::u32string units_of(long r, int width) {
  std::u32string out;
  if (r == 0 || r == -1) return out;
  if (width == 16) {
    for (const uint16_t* q = reinterpret_cast<const uint16_t*>(r); *q; ++q) out += static_cast<char32_t>(*q);
  } else {
    for (const uint32_t* q = reinterpret_cast<const uint32_t*>(r); *q; ++q) out += static_cast<char32_t>(*q);
  }
  return out;
}

// The units as text for a report: ASCII as it is, any other unit as <hex>.
std::string shown_units(const std::u32string& u) {
  std::string out;
  for (char32_t c : u) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[16];
      snprintf(hex, sizeof hex, "<%X>", static_cast<unsigned int>(c));
      out += hex;
    }
  }
  return out;
}

// With the byte-order mark switched on (5010 with 1) every 16- and 32-bit
// text result of the functions without a handle, and of the shell's name
// lists, starts with one U+FEFF followed by the text it has with the mark
// off; switched off again, none has it. 8-bit results, results that are 8-bit
// in every width and results that are no texts do not change.
TEST(EntryPoints, WideTextResultsStartWithTheByteOrderMarkWhileItIsOn) {
  in_fresh_library([](const Lib& lib) {
    void* shell = reinterpret_cast<void*>(lib.call(0, 5005, nullptr, 10));
    struct Case {
      int function;
      bool on_shell;
      long a;
      const char* text;  // a text argument instead of a, or null
    };
    const Case cases[] = {
      {5003, false, 0, nullptr},       {5004, false, 0, nullptr},      {5007, false, 40001, nullptr},
      {5007, false, 295, nullptr},     {5024, false, 21, nullptr},     {5024, false, 99, nullptr},
      {5025, false, 0, nullptr},       {5058, false, 0, nullptr},      {5059, false, 0, nullptr},
      {5063, false, 3, nullptr},       {5064, false, 3, nullptr},      {5068, false, 1204, nullptr},
      {5069, false, 1, nullptr},       {5828, false, 400001, nullptr}, {5828, false, 400000, nullptr},
      {5838, false, 500001, nullptr},  {5838, false, 500176, nullptr},
      {5034, false, 0, "select 1 from dual; -- @zk7 tag\n"},
      {5095, false, 0, "<X><COMMAND>quit</COMMAND><ID>7</ID></X>"},
      {5095, false, 0, "<X/>"},
      {5053, false, 0, nullptr},       {5094, false, 0, nullptr},
      {5153, true, 0, nullptr},        {5155, true, 0, nullptr},
    };
    auto call = [&](int w, const Case& c) {
      Arg text(c.text != nullptr ? c.text : "", w);
      return lib.call(w, c.function, c.on_shell ? shell : nullptr, c.text != nullptr ? text.ptr() : c.a);
    };
    for (int w : {16, 32}) {
      for (const Case& c : cases) {
        std::u32string off = units_of(call(w, c), w);
        lib.call(0, 5010, nullptr, 1);
        std::u32string on = units_of(call(w, c), w);
        std::u32string again = units_of(call(w, c), w);
        lib.call(0, 5010, nullptr, 0);
        std::u32string off_again = units_of(call(w, c), w);
        bool good = !off.empty() && off[0] != 0xFEFF && on == U"\uFEFF" + off && again == on && off_again == off;
        if (!good) {
          fprintf(stderr, "width %d function %d %ld: off '%s', on '%s', on again '%s', off again '%s'\n", w,
                  c.function, c.a, shown_units(off).c_str(), shown_units(on).c_str(), shown_units(again).c_str(),
                  shown_units(off_again).c_str());
          ++g_failures;
        }
      }
    }
    // A kept name is the same text in each setting, one copy per setting.
    long plain = lib.call(16, 5024, nullptr, 10);
    lib.call(0, 5010, nullptr, 1);
    long with_mark = lib.call(16, 5024, nullptr, 10);
    CHILD_EQ(lib.call(16, 5024, nullptr, 10), with_mark);
    // 8-bit results, results 8-bit in every width and results that are no texts.
    CHILD_EQ(text_of(lib.call(0, 5024, nullptr, 10), 0), std::string("Oracle"));
    CHILD_EQ(text_of(lib.call(0, 5064, nullptr, 3), 0), std::string("BlockComment"));
    CHILD_EQ(text_of(lib.call(0, 5003), 0), std::string("5.182"));
    CHILD_EQ(text_of(lib.call(0, 5095, nullptr, Arg("<X/>", 0).ptr()), 0).compare(0, 12, "<ZK7_OUTPUT>"), 0);
    for (int w : kWidths) {
      CHILD_EQ(text_of(lib.call(w, 5015, nullptr, 5005), 0), std::string("ZK7_CREATE_SHELL"));
      CHILD_EQ(lib.call(w, 5023, nullptr, Arg("PostgreSQL", w).ptr()), 60L);
      CHILD_EQ(lib.call(w, 5065, nullptr, Arg("blockcomment", w).ptr()), 3L);
      CHILD_EQ(lib.call(w, 5827, nullptr, Arg("PIE_SELECT", w).ptr()), 400219L);
      CHILD_EQ(lib.call(w, 5019, nullptr, 10), 0x4BL);
    }
    lib.call(0, 5010, nullptr, 0);
    CHILD_EQ(lib.call(16, 5024, nullptr, 10), plain);
    lib.call(0, 5101, shell);
  });
}

// A 16- or 32-bit system-message callback gets its texts through the same
// conversion: with the mark on they start with U+FEFF.
TEST(EntryPoints, SystemMessagesInAWideWidthCarryTheByteOrderMarkWhileItIsOn) {
  in_fresh_library([](const Lib& lib) {
    for (int w : {16, 32}) {
      install_callback(lib, w);
      lib.call(0, 5010, nullptr, 1);
      lib.call(0, 5045, nullptr, 0x30);
      lib.call(0, 5010, nullptr, 0);
      lib.call(0, 5045, nullptr, 0x30);
      CHILD_EQ(g_shown.size(), 2u);
      if (g_shown.size() == 2) {
        CHILD_EQ(g_shown[0].text, std::string("\xFF") + "Test message");
        CHILD_EQ(g_shown[0].caption, std::string("\xFF") + "Test header (ZK7 version 5.182.11220.31941)");
        CHILD_EQ(g_shown[1].text, std::string("Test message"));
      }
    }
  });
}

// The combined self test: every group runs in its order and passes, so the
// run answers PASSED. The report is 8-bit in every width.
TEST(EntryPoints, InternalSelfTestRunsEveryGroup) {
  TempDir tmp;
  const std::string& dir = tmp.path;
  in_fresh_library([&](const Lib& lib) {
    CHILD_EXPECT(chdir(dir.c_str()) == 0);  // the conversion pass writes its log here
    for (int w : kWidths) {
      std::string report = text_of(lib.call(w, 5220), 0);
      const char* parts[] = {"===== Begin RUSK test =====",
                             "===== End RUSK test =====\n\n",
                             "===== Begin SQL COMPARE test =====\n\n************** Comment Compare **************\n"
                             "\n===== End SQL COMPARE test =====\n\n",
                             "===== Begin SHELL test =====\n\n************** Nodenames **************\n\n"
                             "===== End SHELL test =====\n\n",
                             "===== Begin RUNTIME_CHECKER test =====\n\n************** Runtime Checker Table "
                             "Uniqueness **************\n\n===== End RUNTIME_CHECKER test =====\n\n",
                             "\n\nInternal ZK7 test PASSED"};
      size_t at = 0;
      for (const char* part : parts) {
        size_t found = report.find(part, at);
        CHILD_EXPECT(found != std::string::npos);
        if (found != std::string::npos) at = found;
      }
      CHILD_EQ(report.find("ASSERT in"), std::string::npos);
      CHILD_EQ(report.size() - at, strlen(parts[5]));
    }
  });
}

// A text argument that starts with a byte-order mark: kNoMark none, kMark
// the mark in the host's byte order (EF BB BF in width 0), kSwapped the
// mark in the other byte order with every unit after it swapped (width 16
// and 32 only). ASCII texts only.
enum Mark { kNoMark, kMark, kSwapped };
std::string marked(const std::string& s, int width, Mark mark) {
  std::string bytes;
  auto put = [&](uint32_t u) {
    if (width == 16) {
      uint16_t v = static_cast<uint16_t>(u);
      if (mark == kSwapped) v = __builtin_bswap16(v);
      bytes.append(reinterpret_cast<char*>(&v), 2);
    } else if (width == 32) {
      if (mark == kSwapped) u = __builtin_bswap32(u);
      bytes.append(reinterpret_cast<char*>(&u), 4);
    } else {
      bytes += static_cast<char>(u);
    }
  };
  if (mark != kNoMark) {
    if (width == 0)
      bytes = "\xEF\xBB\xBF";
    else
      put(0xFEFF);
  }
  for (char c : s) put(static_cast<unsigned char>(c));
  bytes.append(4, '\0');
  return bytes;
}

// What a host sees of a script: every chunk's type, positions, name and
// text, and after the deep parse its tokens and messages with theirs.
std::string script_view(const Lib& lib, int w, long language, const std::string& script, long count = 0) {
  std::ostringstream out;
  long shell = lib.call(w, 5005, nullptr, language);
  long list = lib.call(w, count != 0 ? 5118 : 5117, reinterpret_cast<void*>(shell),
                       reinterpret_cast<long>(script.data()), count);
  for (long c = lib.call(w, 5201, reinterpret_cast<void*>(list)); c != 0 && c != -1;
       c = lib.call(w, 5301, reinterpret_cast<void*>(c))) {
    void* h = reinterpret_cast<void*>(c);
    out << "chunk " << lib.call(w, 5302, h) << " at " << lib.call(w, 5341, h) << ':' << lib.call(w, 5342, h) << '@'
        << lib.call(w, 5343, h) << '+' << lib.call(w, 5344, h) << " byte " << lib.call(w, 5050, h) << " name '"
        << text_of(lib.call(w, 5333, h), w) << "' text '" << text_of(lib.call(w, 5321, h), w) << "'\n";
    lib.call(w, 5336, h);
    for (long t = lib.call(w, 5309, h); t != 0 && t != -1; t = lib.call(w, 5501, reinterpret_cast<void*>(t))) {
      void* k = reinterpret_cast<void*>(t);
      out << " token " << lib.call(w, 5503, k) << " at " << lib.call(w, 5505, k) << ':' << lib.call(w, 5506, k) << '@'
          << lib.call(w, 5507, k) << '+' << lib.call(w, 5508, k) << " '" << text_of(lib.call(w, 5504, k), w) << "'\n";
    }
    for (long m = lib.call(w, 5308, h); m != 0 && m != -1; m = lib.call(w, 5401, reinterpret_cast<void*>(m))) {
      void* k = reinterpret_cast<void*>(m);
      out << " message " << lib.call(w, 5403, k) << ':' << lib.call(w, 5404, k) << '@' << lib.call(w, 5405, k) << " to "
          << lib.call(w, 5422, k) << ':' << lib.call(w, 5423, k) << '@' << lib.call(w, 5424, k) << ' '
          << text_of(lib.call(w, 5412, k), w) << '\n';
    }
  }
  lib.call(w, 5202, reinterpret_cast<void*>(list));
  lib.call(w, 5101, reinterpret_cast<void*>(shell));
  return out.str();
}

// A script saved with a byte-order mark cuts and parses in every language
// and width as the same script without it: the same chunks, types, tokens
// and messages, every position counted from the first character after the
// mark. Each script starts with a statement the language refuses, so that
// the message positions of the first line are compared too.
TEST(EntryPoints, ScriptsWithAByteOrderMarkGiveWhatTheScriptGivesWithout) {
  in_fresh_library([](const Lib& lib) {
    install_callback(lib, 0);
    struct Case {
      long language;
      const char* script;
    };
    const Case cases[] = {
      {10, "SELECT FROM WHERE;\nSELECT a FROM t;\n-- note\nBEGIN NULL; END;\n/\n"},
      {11, "BACKUP FROM;\nBACKUP DATABASE;\n# note\nLIST BACKUP;\n"},
      {12, "db1 = (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = h)(PORT = 1521)))\n# note\ndb2 = x\n"},
      {20, "SELECT FROM WHERE\nGO\nSELECT a FROM t\nGO\n"},
      {21, "SELECT FROM WHERE\nGO\nSELECT a FROM t\nGO\n"},
      {30, "SELECT FROM WHERE;\nSELECT a FROM t;\n# note\n"},
      {40, "SELECT FROM WHERE;\nSELECT a FROM t;\n"},
      {41, "SELECT FROM WHERE;\nSELECT a FROM t;\n"},
      {50, "SELECT FROM WHERE\ngo\nSELECT a FROM t\ngo\n"},
      {60, "SELECT FROM WHERE;\nSELECT a FROM t;\n"},
      {70, "SELECT FROM WHERE;\nSELECT a FROM t;\n"},
    };
    for (const Case& c : cases) {
      const std::string plain = script_view(lib, 0, c.language, marked(c.script, 0, kNoMark));
      CHILD_EXPECT(plain.find("chunk 1 ") != 0);  // the first statement is typed
      for (int w : kWidths) {
        for (Mark mark : {kNoMark, kMark, kSwapped}) {
          if (w == 0 && mark == kSwapped) continue;
          std::string got = script_view(lib, w, c.language, marked(c.script, w, mark));
          if (got != plain) {
            fprintf(stderr, "language %ld width %d mark %d:\n%s\nwithout the mark, 8-bit:\n%s\n", c.language, w,
                    static_cast<int>(mark), got.c_str(), plain.c_str());
            ++g_failures;
          }
        }
      }
      // A counted 8-bit text: the mark counts against the count.
      std::string bom = marked(c.script, 0, kMark);
      CHILD_EQ(script_view(lib, 0, c.language, bom, static_cast<long>(std::strlen(c.script)) + 3), plain);
      // A count that holds the mark alone reads an empty script.
      CHILD_EQ(script_view(lib, 0, c.language, bom, 3), std::string());
    }
    // Patterns and expressions are read past the mark in every width too.
    for (int w : kWidths) {
      for (Mark mark : {kNoMark, kMark, kSwapped}) {
        if (w == 0 && mark == kSwapped) continue;
        long shell = lib.call(w, 5005, nullptr, 20);
        std::string pattern = marked("^GO$", w, mark);
        lib.call(w, 5168, reinterpret_cast<void*>(shell), reinterpret_cast<long>(pattern.data()));
        CHILD_EQ(text_of(lib.call(w, 5169, reinterpret_cast<void*>(shell)), w), std::string("^GO$"));
        long xpath = lib.call(w, 5901, reinterpret_cast<void*>(shell));
        std::string expr = marked("//STATEMENT", w, mark);
        CHILD_EQ(lib.call(w, 5903, reinterpret_cast<void*>(xpath), reinterpret_cast<long>(expr.data()), 1), 1L);
        CHILD_EQ(lib.call(w, 5906, reinterpret_cast<void*>(xpath)), 0L);
        lib.call(w, 5193, reinterpret_cast<void*>(xpath));
        lib.call(w, 5101, reinterpret_cast<void*>(shell));
      }
    }
    CHILD_EQ(g_shown.size(), 0u);
  });
}

// Threads that create shells and chunk lists, cut and parse them as the
// library's very first calls: the one-time initialisation runs once under
// its lock and every thread gets working objects.
TEST(EntryPoints, ManyThreadsCreatingShellsAndChunkListsAtOnce) {
  in_fresh_library([](const Lib& lib) {
    const int kThreads = 12;
    std::vector<std::thread> threads;
    std::vector<int> ok(kThreads, 0);
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&lib, &ok, i]() {
        int w = kWidths[i % 3];
        int good = 1;
        for (int round = 0; round < 4; ++round) {
          long shell = lib.call(w, 5005, nullptr, i % 2 ? 10 : 60);
          Arg script("select a from t;\nbegin null; end;\n/\nselect b from u where;", w);
          long list = lib.call(w, 5117, reinterpret_cast<void*>(shell), script.ptr());
          int chunks = 0;
          for (long c = lib.call(w, 5201, reinterpret_cast<void*>(list)); c != 0;
               c = lib.call(w, 5301, reinterpret_cast<void*>(c))) {
            ++chunks;
            lib.call(w, 5336, reinterpret_cast<void*>(c));
          }
          // Oracle: two statements and a block; PostgreSQL: four statements.
          if (shell == 0 || list == 0 || chunks != (i % 2 ? 3 : 4)) good = 0;
          lib.call(w, 5202, reinterpret_cast<void*>(list));
          lib.call(w, 5101, reinterpret_cast<void*>(shell));
        }
        ok[i] = good;
      });
    }
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) CHILD_EQ(ok[i], 1);
  });
}

}  // namespace
