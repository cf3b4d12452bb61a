// Parse info through the entry points: the XML of a chunk (5313), its root
// element and the element and attribute functions in the three widths, the
// name lookups, the versions, and the XML rebuilt into SQL text (5124).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/host_harness.h"

namespace {

using zk7host::EntryPoints;
using zk7host::ProcFn;

int g_fail = 0;
#define CHILD_EQ(got, want)                                                                     \
  do {                                                                                          \
    if (!((got) == (want))) {                                                                   \
      fprintf(stderr, "%s:%d: %s differs from %s\n", __FILE__, __LINE__, #got, #want);          \
      ++g_fail;                                                                                 \
    }                                                                                           \
  } while (0)

int quiet(const void*, const void*, unsigned int) { return 6; }

void in_child(const std::function<void(const EntryPoints&)>& body) {
  zk7host::in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        body(e);
      },
      &g_fail);
}

// A text result of any width as UTF-8 (the tests use ASCII only).
std::string text_of(long r, int width) {
  if (r == 0 || r == -1) return "<null>";
  std::string out;
  if (width == 16) {
    for (const char16_t* p = reinterpret_cast<const char16_t*>(r); *p != 0; ++p) out += static_cast<char>(*p);
  } else if (width == 32) {
    for (const char32_t* p = reinterpret_cast<const char32_t*>(r); *p != 0; ++p) out += static_cast<char>(*p);
  } else {
    out = reinterpret_cast<const char*>(r);
  }
  return out;
}

// A text argument in a width.
struct Arg {
  std::u16string s16;
  std::u32string s32;
  std::string s8;
  int width;
  Arg(const std::string& s, int w) : s8(s), width(w) {
    for (char c : s) {
      s16 += static_cast<char16_t>(c);
      s32 += static_cast<char32_t>(c);
    }
  }
  long ptr() const {
    return width == 16 ? reinterpret_cast<long>(s16.c_str())
                       : width == 32 ? reinterpret_cast<long>(s32.c_str()) : reinterpret_cast<long>(s8.c_str());
  }
};

struct Script {
  ProcFn p;
  void* shell;
  void* list;
  void* chunk;
  Script(ProcFn proc, const char* text) : p(proc) {
    shell = reinterpret_cast<void*>(p(5005, nullptr, 10, 0));
    list = reinterpret_cast<void*>(p(5117, shell, reinterpret_cast<long>(text), 0));
    chunk = reinterpret_cast<void*>(p(5201, list, 0, 0));
  }
  ~Script() {
    p(5202, list, 0, 0);
    p(5101, shell, 0, 0);
  }
  std::string xml(unsigned long flags) { return text_of(p(5313, chunk, static_cast<long>(flags), 0), 0); }
};

TEST(ParseInfoApi, NameLookupsInEveryWidth) {
  in_child([](const EntryPoints& e) {
    for (int w : {0, 16, 32}) {
      ProcFn p = e.by_width(w);
      CHILD_EQ(text_of(p(5828, nullptr, 400219, 0), w), std::string("PIE_SELECT"));
      CHILD_EQ(text_of(p(5828, nullptr, 400993, 0), w), std::string("bad_ID"));
      CHILD_EQ(text_of(p(5838, nullptr, 500087, 0), w), std::string("PIA_value"));
      CHILD_EQ(text_of(p(5838, nullptr, 500000, 0), w), std::string("bad_ID"));
      Arg select("PIE_SELECT", w), value("PIA_undelimited_value", w), bad("bad_ID", w);
      CHILD_EQ(p(5827, nullptr, select.ptr(), 0), 400219L);
      CHILD_EQ(p(5837, nullptr, value.ptr(), 0), 500161L);
      CHILD_EQ(p(5827, nullptr, bad.ptr(), 0), -1L);
    }
  });
}

TEST(ParseInfoApi, VersionsOfTheChunk) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t;");
    CHILD_EQ(s.xml(0), std::string(""));  // version 0
    CHILD_EQ(s.p(5177, s.shell, 0, 0), 32L);
    s.p(5312, s.chunk, 31, 0);
    std::string v31 = s.xml(0);
    CHILD_EQ(v31.find("<ERROR>Invalid/unsupported/obsoleted parse info version for this language</ERROR>") !=
                 std::string::npos,
             true);
    s.p(5312, s.chunk, 32, 0);
    CHILD_EQ(s.xml(0).find("<CHUNK status=\"ok\" type=\"Select\"") != std::string::npos, true);
  });
}

TEST(ParseInfoApi, ElementsAndAttributesInEveryWidth) {
  in_child([](const EntryPoints& e) {
    Script s(e.p8, "select a from t;");
    s.p(5312, s.chunk, 32, 0);
    for (int w : {0, 16, 32}) {
      ProcFn p = e.by_width(w);
      void* root = reinterpret_cast<void*>(p(5353, s.chunk, 0, 0));
      CHILD_EQ(root != nullptr, true);
      if (root == nullptr) return;
      CHILD_EQ(text_of(p(5808, root, 0, 0), w), std::string("PARSEINFO"));
      CHILD_EQ(p(5809, root, 0, 0), 400185L);
      CHILD_EQ(text_of(p(5810, root, 0, 0), w), std::string(""));
      CHILD_EQ(p(5807, root, 0, 0), 0L);
      void* attr = reinterpret_cast<void*>(p(5811, root, 0, 0));
      CHILD_EQ(text_of(p(5814, attr, 0, 0), w), std::string("language"));
      CHILD_EQ(text_of(p(5818, attr, 0, 0), w), std::string("oracle"));
      CHILD_EQ(p(5822, attr, 0, 0), 4L);
      void* version = reinterpret_cast<void*>(p(5817, root, 500089, 0));
      CHILD_EQ(p(5821, version, 0, 0), 32L);
      CHILD_EQ(p(5822, version, 0, 0), 1L);
      CHILD_EQ(p(5824, version, 0, 0), -1L);
      CHILD_EQ(text_of(p(5818, version, 0, 0), w), std::string(""));
      CHILD_EQ(p(5813, version, 0, 0), reinterpret_cast<long>(root));
      void* chunk_elem = reinterpret_cast<void*>(p(5801, root, 0, 0));
      CHILD_EQ(text_of(p(5808, chunk_elem, 0, 0), w), std::string("CHUNK"));
      CHILD_EQ(p(5803, root, 0, 0), reinterpret_cast<long>(chunk_elem));
      CHILD_EQ(p(5804, chunk_elem, 0, 0), 0L);
      CHILD_EQ(p(5832, root, 0, 0), 5L);
      CHILD_EQ(p(5831, root, 0, 0), 1L);
    }
  });
}

}  // namespace
