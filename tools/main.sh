#!/usr/bin/env bash
# The main job: builds the library and the command-line host (Release, g++,
# no tests) in build, then splits and parses the bundled sample script (or
# the script given) and prints its chunks, messages and parse info.
# Installs only what this build needs (tools/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZK7_TESTS=OFF "${launcher[@]}"
cmake --build build -j"$(nproc)"
./build/tools/zk7cli --parseinfo "${1:-samples/oracle_sample.sql}"
