#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all: the GLR engine on its
# test grammars (bench_parser) and split / split-plus-deep-parse throughput
# per language on the scripts in bench/scripts (bench_script), the cost of
# the deferred checks and the SQL comparison next to the deep parse
# (bench_analysis), the catalogue's one-time build and HTML document
# (bench_xspecs), XPath over parse info (bench_xpath), then the hostile
# inputs (bench_hostile: deep nesting, a million tiny statements, an
# unterminated quote, a deep structure dump; several minutes), and, where
# libpg_query is installed, the same PostgreSQL statements through ZK7 and
# libpg_query (bench_peer). Extra arguments go to every program (e.g.
# --benchmark_filter=Oracle).
#   bash tools/bench.sh
#   JOBS=4 limits the build's parallel jobs (default: nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh bench
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZK7_TESTS=OFF -DZK7_BENCH=ON
cmake --build build-bench -j"$jobs" --target bench_parser bench_script bench_analysis bench_xspecs bench_xpath bench_hostile bench_formatter
# The peer comparison exists where libpg_query was found.
if cmake --build build-bench --target help | grep -q bench_peer; then
  cmake --build build-bench -j"$jobs" --target bench_peer
fi
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
./build-bench/bench/parser/bench_parser "$@"
./build-bench/bench/script/bench_script "$@"
./build-bench/bench/analysis/bench_analysis "$@"
./build-bench/bench/xspecs/bench_xspecs "$@"
./build-bench/bench/xpath/bench_xpath "$@"
./build-bench/bench/hostile/bench_hostile "$@"
./build-bench/bench/formatter/bench_formatter "$@"
if [ -x build-bench/bench/peer/bench_peer ]; then ./build-bench/bench/peer/bench_peer "$@"; fi
