#!/usr/bin/env bash
# Builds the library and the command-line host, then splits and parses the
# bundled sample script and prints its chunks, messages and parse info.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZK7_TESTS=OFF
cmake --build build -j"$(nproc)"
./build/tools/zk7cli --parseinfo "${1:-samples/oracle_sample.sql}"
