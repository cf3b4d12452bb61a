// Small replacements for operating-system services the engine is written
// against: the performance counter, beep, message box, memory-size probe,
// system message text, performance marker and command-line splitting.
#ifndef ZK7_RUSK_RK_SYS_H
#define ZK7_RUSK_RK_SYS_H

#include "rusk/rk_string.h"

// A record whose first member is one signed 64-bit count.
union _LARGE_INTEGER {
  long long QuadPart;
};

// Microseconds of a monotonic clock; only differences of two readings mean
// anything. Always true.
bool QueryPerformanceCounter(_LARGE_INTEGER* counter);
// Ticks per second of the counter: 1000000. Always true.
bool QueryPerformanceFrequency(_LARGE_INTEGER* frequency);
// No sound on this platform; returns 0.
int Beep(unsigned long frequency, unsigned long duration);
// No marker on this platform; returns 0.
int PerformanceMark();

// Splits a command line into one newly allocated block: the pointer vector
// (closed by a null pointer) followed by the argument texts. The caller frees
// the block with delete[] of the block as signed char*. Returns the argument
// count, which is also stored in *argc.
int make_args(signed char* line, int* argc, signed char*** argv);

namespace ZK7NSRK {

// Writes "\n<caption>: <text>\n" to standard error and waits for one
// character on standard input; returns 1.
int MessageBox(int owner, char const* text, char const* caption, unsigned style);
// No memory-size figure is available: 0.
unsigned long GetVMSize();
// The message number in decimal.
String GetFormattedMessage(unsigned id);

// Splits a command line by the rules of program arguments. A null vector or
// text area only counts: *slots receives the pointer slots including the
// closing null pointer, *bytes the bytes of all texts including their zero
// bytes.
void parse_cmdline(signed char* line, signed char** vector, signed char* text, int* slots, int* bytes);

}  // namespace ZK7NSRK

#endif
