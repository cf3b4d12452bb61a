#!/usr/bin/env bash
# Dumps every message field of every chunk of every test and bench script of
# each language (tools/msgdump.cpp), one file per language, so that the dumps
# of two builds can be compared with diff.
#   bash tools/msgdump.sh BUILD_DIR OUT_DIR [LANGUAGE:ID ...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:?build directory}"
out="${2:?output directory}"
shift 2
langs=("$@")
if [ ${#langs[@]} -eq 0 ]; then
  langs=(oracle:10 rman:11 tnsnames:12 tsql:20 azure:21 mysql:30 udb_luw:40 udb_zos:41 sybase:50 pgsql:60 netezza:70)
fi
mkdir -p "$out"
for pair in "${langs[@]}"; do
  lang="${pair%%:*}"
  id="${pair##*:}"
  files=$(find tests/scripts/"$lang" bench/scripts/"$lang" -type f \( -name '*.sql' -o -name '*.ora' -o -name '*.rman' \) | LC_ALL=C sort)
  [ -n "$files" ] || continue
  # shellcheck disable=SC2086
  "$build"/tools/msgdump "$id" $files > "$out/$lang.txt"
  echo "$lang: $(grep -c '^script ' "$out/$lang.txt") scripts, $(grep -c '^ chunk ' "$out/$lang.txt") chunk parses, $(grep -c '^  message ' "$out/$lang.txt") messages"
done
