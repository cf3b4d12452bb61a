#!/usr/bin/env bash
# Training run of a build configured with -DZK7_PROFILE=generate (see
# cmake/profile.cmake): split and deep parse of each language's test scripts
# joined, two passes each; the counts land in the build's ZK7_PROFILE_DIR.
# The bench scripts are left out, so that the benchmarks measure the build on
# text it was not trained on. Old counts are removed first.
#   bash cmake/profile_train.sh BUILD        (from the tree root)
set -euo pipefail
build="${1:?build directory}"
dir=$(sed -n 's/^ZK7_PROFILE_DIR:PATH=//p' "$build/CMakeCache.txt")
[ -n "$dir" ] || { echo "no ZK7_PROFILE_DIR in $build" >&2; exit 1; }
rm -rf "$dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for pair in oracle:10 rman:11 tnsnames:12 tsql:20 azure:21 mysql:30 udb_luw:40 udb_zos:41 sybase:50 pgsql:60 netezza:70; do
  lang="${pair%%:*}"
  find tests/scripts/"$lang" -type f | LC_ALL=C sort | xargs cat > "$work/$lang.sql"
  "$build"/bench/script/bench_refused_cost "${pair##*:}" "$work/$lang.sql" 2 > /dev/null
done
echo "profile counts: $(find "$dir" -name '*.gcda' 2>/dev/null | wc -l) files in $dir"
