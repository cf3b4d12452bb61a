#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK7_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
# The library routes new/delete through malloc/free by design, so blocks may
# cross between its operators and the C++ runtime's.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:alloc_dealloc_mismatch=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
ctest -j"$(nproc)" --output-on-failure --timeout 900
cd ..
# A short libFuzzer pass over every target: a crash, leak or memory error on
# any input fails the run.
FUZZ_SECONDS="${FUZZ_SECONDS:-30}" bash tools/fuzz.sh
