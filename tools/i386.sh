#!/usr/bin/env bash
# Builds the Linux i386 library libZK7 (-m32, Release, no sanitizers; the
# directive parser in, no Java binding) and the 32-bit command-line host in
# build-i386 with g++, checks that the library exports only the three entry
# points, and compares the 32-bit host's split and parse of the sample script
# (chunks, messages, tokens, parse info), made on a second thread (whose
# objects lie above 2 GiB), with the x86-64 host's on the x86-64 library of
# REF_BUILD (default build-asan; built here, without tests, when it has no
# host yet).
# The 32-bit host runs natively when the kernel can run 32-bit programs, else
# under the user-mode emulator qemu-i386 (tools/i386-run.sh decides;
# ZK7_I386_EMULATE=1 forces the emulator). When neither can run it, the
# comparison is left out with one line saying so, and the script succeeds.
# The builds' output goes to build-i386/configure.log and build.log
# (tools/logged.sh prints their warnings).
#   JOBS=4 limits the build's parallel jobs (default: nproc).
#   ZK7_GEN_CACHE=DIR takes the generated files of another build of this tree
#   made from the same inputs (tools/test.sh: build-asan/gen-cache).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
jobs="${JOBS:-$(nproc)}"
ref="${REF_BUILD:-build-asan}"
sample="${1:-samples/oracle_sample.sql}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
bash tools/logged.sh build-i386/configure.log cmake -S . -B build-i386 -DCMAKE_BUILD_TYPE=Release -DZK7_I386=ON \
  "-DZK7_GEN_CACHE=${ZK7_GEN_CACHE:-}" -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ "${launcher[@]}"
TIMEFORMAT="i386 build: %R s wall, %U s user, %S s system"
time bash tools/logged.sh build-i386/build.log cmake --build build-i386 -j"$jobs" --target ZK7 zk7cli
lib=build-i386/libZK7.so
class=$(readelf -h "$lib" | sed -n 's/^ *Class: *//p')
[ "$class" = ELF32 ] || { echo "i386: $lib is not a 32-bit library ($class)" >&2; exit 1; }
cmake -DLIB="$lib" -P tests/check_exports.cmake
mode=$(bash tools/i386-run.sh)
run32=()
case "$mode" in
  native) ;;
  emulator) run32=("${QEMU_I386:-qemu-i386}" -L /) ;;
  *)
    echo "i386: NOT COMPARED: this kernel cannot run 32-bit programs and no emulator (${QEMU_I386:-qemu-i386}, package qemu-user) runs them; the i386 library was built and its exports checked"
    exit 0
    ;;
esac
if [ ! -x "$ref/tools/zk7cli" ]; then
  # A reference build already configured (the test build, say) keeps its
  # settings: only its host is built.
  [ -f "$ref/CMakeCache.txt" ] ||
    bash tools/logged.sh "$ref/configure.log" cmake -S . -B "$ref" -DCMAKE_BUILD_TYPE=Release -DZK7_TESTS=OFF "${launcher[@]}"
  bash tools/logged.sh "$ref/build-zk7cli.log" cmake --build "$ref" -j"$jobs" --target zk7cli
fi
ref_lib=$(ls "$ref"/libZK7Jnative.so)
# The reference library may be a sanitizer build: the host must then load
# the sanitizer runtime first (clang links it into the host). The library
# routes new/delete through malloc/free by design.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:alloc_dealloc_mismatch=0}"
mkdir -p build-i386/compare
# Exit code 1 means a chunk has an error message: the two must agree on it.
rc32=0
"${run32[@]}" ./build-i386/tools/zk7cli --lib "$lib" --thread --tokens --parseinfo "$sample" \
  >build-i386/compare/i386.txt || rc32=$?
rc64=0
"$ref/tools/zk7cli" --lib "$ref_lib" --tokens --parseinfo "$sample" >build-i386/compare/x86_64.txt || rc64=$?
if [ "$rc32" -gt 1 ] || [ "$rc64" -gt 1 ] || [ "$rc32" != "$rc64" ]; then
  echo "i386: the hosts failed (exit codes: i386 $rc32, x86-64 $rc64)" >&2
  exit 1
fi
if ! diff -u build-i386/compare/x86_64.txt build-i386/compare/i386.txt >build-i386/compare/diff.txt; then
  echo "i386: the 32-bit result differs from the x86-64 result:" >&2
  head -50 build-i386/compare/diff.txt >&2
  exit 1
fi
how="natively"
[ "$mode" = native ] || how="under ${run32[*]}"
echo "i386: $(grep -c '^=== chunk' build-i386/compare/i386.txt) chunks of $sample, same result as x86-64 (32-bit host run $how)"
