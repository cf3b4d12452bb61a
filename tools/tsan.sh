#!/usr/bin/env bash
# Builds the engine and the concurrency test with ThreadSanitizer (build-tsan,
# g++) and runs that test: host threads cutting, deep-parsing and formatting
# (two of them with one formatter) at once must show no data race. Only the
# engine and that test are built; the build's output goes to
# build-tsan/configure.log and build.log (tools/logged.sh prints its warnings).
# It is a check-only build (ZK7_CHECK_BUILD: line tables as debug information,
# enough for the reports).
#   JOBS=4 limits the build's parallel jobs (default: nproc).
#   ZK7_GEN_CACHE=DIR takes the generated files of another build of this tree
#   made from the same inputs (tools/test.sh: build-asan/gen-cache).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
jobs="${JOBS:-$(nproc)}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
bash tools/logged.sh build-tsan/configure.log cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK7_TSAN=ON \
  -DZK7_CHECK_BUILD=ON "-DZK7_GEN_CACHE=${ZK7_GEN_CACHE:-}" \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ "${launcher[@]}"
bash tools/logged.sh build-tsan/build.log cmake --build build-tsan -j"$jobs" --target test_concurrency
# halt_on_error: the first report fails the run; second_deadlock_stack for
# lock-order reports that name both stacks.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=4"
./build-tsan/tests/test_concurrency
