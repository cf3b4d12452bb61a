// Platform replacements: monotonic performance counter, message box and
// command-line splitting.
#include "rusk/rk_sys.h"

#include <stdio.h>
#include <time.h>

bool QueryPerformanceCounter(_LARGE_INTEGER* counter) {
  // A monotonic clock never jumps with the wall clock and never wraps, so the
  // difference of two readings is always the time that passed.
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  if (counter != nullptr)
    counter->QuadPart = static_cast<long long>(ts.tv_sec) * 1000000LL + ts.tv_nsec / 1000;
  return true;
}

bool QueryPerformanceFrequency(_LARGE_INTEGER* frequency) {
  if (frequency != nullptr) frequency->QuadPart = 1000000LL;
  return true;
}

int Beep(unsigned long, unsigned long) { return 0; }

int PerformanceMark() { return 0; }

int make_args(signed char* line, int* argc, signed char*** argv) {
  int slots = 0;
  int bytes = 0;
  ZK7NSRK::parse_cmdline(line, nullptr, nullptr, &slots, &bytes);
  size_t size = static_cast<size_t>(slots) * sizeof(signed char*) + static_cast<size_t>(bytes);
  signed char* block = new signed char[size];
  signed char** vector = reinterpret_cast<signed char**>(block);
  ZK7NSRK::parse_cmdline(line, vector, block + static_cast<size_t>(slots) * sizeof(signed char*), &slots, &bytes);
  if (argc != nullptr) *argc = slots - 1;
  if (argv != nullptr) *argv = vector;
  return slots - 1;
}

namespace ZK7NSRK {

int MessageBox(int, char const* text, char const* caption, unsigned) {
  fprintf(stderr, "\n%s: %s\n", caption != nullptr ? caption : "", text != nullptr ? text : "");
  fflush(stderr);
  getchar();
  return 1;
}

unsigned long GetVMSize() { return 0; }

String GetFormattedMessage(unsigned id) {
  char buf[16];
  snprintf(buf, sizeof buf, "%u", id);
  return String(buf);
}

namespace {

// Stores one byte of an argument text (when there is a text area) and counts it.
inline void put(signed char*& out, int& bytes, signed char c) {
  if (out != nullptr) *out++ = c;
  ++bytes;
}

}  // namespace

void parse_cmdline(signed char* line, signed char** vector, signed char* text, int* slots, int* bytes) {
  int nslots = 0;
  int nbytes = 0;
  signed char* out = text;
  signed char const* p = line;
  static signed char empty[1] = {0};
  if (p == nullptr) p = empty;

  // Argument 0, the program name: no backslash rules.
  if (vector != nullptr) vector[nslots] = out;
  ++nslots;
  if (*p == '"') {
    ++p;
    while (*p != 0 && *p != '"') put(out, nbytes, *p++);
    if (*p == '"') ++p;
  } else {
    while (*p != 0 && *p != ' ' && *p != '\t') put(out, nbytes, *p++);
    if (*p == ' ' || *p == '\t') ++p;
  }
  put(out, nbytes, 0);

  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == 0) break;
    if (vector != nullptr) vector[nslots] = out;
    ++nslots;
    bool quoted = false;
    while (*p != 0 && (quoted || (*p != ' ' && *p != '\t'))) {
      if (*p == '\\') {
        int n = 0;
        while (*p == '\\') {
          ++n;
          ++p;
        }
        if (*p == '"') {
          for (int i = 0; i < n / 2; ++i) put(out, nbytes, '\\');
          if (n % 2 == 1) {
            put(out, nbytes, '"');
            ++p;
          }
          // An even count leaves the quote to the quote rule below.
        } else {
          for (int i = 0; i < n; ++i) put(out, nbytes, '\\');
        }
        continue;
      }
      if (*p == '"') {
        if (quoted && p[1] == '"') {
          put(out, nbytes, '"');
          p += 2;
          quoted = false;
        } else {
          quoted = !quoted;
          ++p;
        }
        continue;
      }
      put(out, nbytes, *p++);
    }
    put(out, nbytes, 0);
  }
  if (vector != nullptr) vector[nslots] = nullptr;
  ++nslots;
  if (slots != nullptr) *slots = nslots;
  if (bytes != nullptr) *bytes = nbytes;
}

}  // namespace ZK7NSRK
