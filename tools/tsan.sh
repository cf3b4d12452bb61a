#!/usr/bin/env bash
# Builds the engine and the concurrency test with ThreadSanitizer (build-tsan)
# and runs that test: host threads cutting, deep-parsing and formatting (two
# of them with one formatter) at once must show no data race. Only the
# targets the test needs are built.
#   JOBS=4 limits the build's parallel jobs (default: nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK7_TSAN=ON
cmake --build build-tsan -j"$jobs" --target test_concurrency
# halt_on_error: the first report fails the run; second_deadlock_stack for
# lock-order reports that name both stacks.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=4"
./build-tsan/tests/test_concurrency
