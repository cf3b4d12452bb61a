#!/usr/bin/env bash
# Dumps every message field of every chunk of every test and bench script of
# each language with parsers (tools/msgdump.cpp), one file per language, so
# that the dumps of two builds can be compared with diff.
#   bash tools/msgdump.sh BUILD_DIR OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:?build directory}"
out="${2:?output directory}"
mkdir -p "$out"
for pair in oracle:10 mysql:30 pgsql:60; do
  lang="${pair%%:*}"
  id="${pair##*:}"
  files=$(find tests/scripts/"$lang" bench/scripts/"$lang" -name '*.sql' | LC_ALL=C sort)
  # shellcheck disable=SC2086
  "$build"/tools/msgdump "$id" $files > "$out/$lang.txt"
  echo "$lang: $(grep -c '^script ' "$out/$lang.txt") scripts, $(grep -c '^ chunk ' "$out/$lang.txt") chunk parses, $(grep -c '^  message ' "$out/$lang.txt") messages"
done
