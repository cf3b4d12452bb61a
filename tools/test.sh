#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the whole test suite (each test program and host-test child ends with
# ZK7_CLEANUP and a LeakSanitizer check; the Java binding's test program runs
# in the JVM under -Xcheck:jni), then builds the i386 library and compares
# its split and parse of the sample script with the x86-64 result, then the
# concurrency test under ThreadSanitizer, then a short fuzz pass (30 s per
# target) that ends by replaying the grown corpus with a leak check.
#   JOBS=4 limits the parallel jobs (default: nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK7_SANITIZE=ON
jobs="${JOBS:-$(nproc)}"
cmake --build build-asan -j"$jobs"
# The library routes new/delete through malloc/free by design, so blocks may
# cross between its operators and the C++ runtime's.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:alloc_dealloc_mismatch=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
ctest -j"$jobs" --output-on-failure --timeout 900
cd ..
# The i386 library (-m32): its exports and the 32-bit host's result.
JOBS="$jobs" REF_BUILD=build-asan bash tools/i386.sh
# The concurrency test once more, under ThreadSanitizer in its own build.
JOBS="$jobs" bash tools/tsan.sh
# A short libFuzzer pass over every target: a crash, leak or memory error on
# any input fails the run.
JOBS="$jobs" FUZZ_SECONDS="${FUZZ_SECONDS:-30}" bash tools/fuzz.sh
