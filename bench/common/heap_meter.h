// Heap accounting for the benchmarks: the program's malloc family is wrapped
// so that the bytes in use and their peak can be read around one run.
#ifndef ZK7_BENCH_HEAP_METER_H
#define ZK7_BENCH_HEAP_METER_H

namespace zk7bench {

// Bytes of heap in use now (usable sizes of live blocks).
long long HeapInUse();
// Starts a new peak measurement at the bytes in use now.
void HeapPeakReset();
// Bytes above the level of the last HeapPeakReset at the highest point since.
long long HeapPeakSinceReset();
// The process's maximum resident set so far, in MB.
double MaxRssMB();

}  // namespace zk7bench

#endif
