#!/usr/bin/env bash
# The whole test suite, in stages:
#   deps   installs what is missing (tools/install-deps.sh test)
#   build  one clang build (build-asan) with AddressSanitizer,
#          UndefinedBehaviorSanitizer and libFuzzer coverage: the library,
#          every test program and the fuzz targets
#   ctest  the CTest suite on it: each test program and host-test child ends
#          with ZK7_CLEANUP and a LeakSanitizer check; the Java binding's test
#          runs in the JVM under -Xcheck:jni
#   i386   the i386 library built with g++ -m32 and its split and parse of
#          the sample compared with the x86-64 result (natively, or under
#          qemu-i386 when the kernel cannot run 32-bit programs)
#   tsan   the library and the concurrency test under ThreadSanitizer (g++)
#   fuzz   a short libFuzzer pass (FUZZ_SECONDS, default 30 s per target) on
#          the fuzz targets of build-asan, ending with a replay of the grown
#          corpus with a leak check
# The builds' output goes to a log in each build folder (configure.log,
# build.log; tools/logged.sh), of which only warnings and, on a failure, the
# end are printed; ctest prints one line per test (its result).
# Every stage runs even when an earlier one failed (only a failed build
# stops the stages that need it); the time of each stage is printed at the
# end, and the exit code is 1 when any stage failed.
#   JOBS=4 limits the parallel jobs (default: nproc).
# ccache is used when present (CCACHE_DIR etc. as usual).
# The three builds are check-only builds (ZK7_CHECK_BUILD: line tables as
# debug information, test programs at -O0) and share one folder of generated
# files (ZK7_GEN_CACHE, build-asan/gen-cache): a generator whose inputs are the
# same as in an earlier build is not run again, its outputs are copied.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
export JOBS="$jobs"
export ZK7_GEN_CACHE="$PWD/build-asan/gen-cache"
names=()
times=()
results=()
failed=0
start_all=$SECONDS

summary() {
  echo
  echo "== stage times ($jobs jobs)"
  local i
  for i in "${!names[@]}"; do
    printf '  %-6s %5d s  %s\n' "${names[$i]}" "${times[$i]}" "${results[$i]}"
  done
  printf '  %-6s %5d s\n' total $((SECONDS - start_all))
}

# stage NAME COMMAND...: runs the command, records its time and result.
stage() {
  local name=$1
  shift
  echo "== stage $name"
  local t0=$SECONDS rc=0
  "$@" || rc=$?
  names+=("$name")
  times+=($((SECONDS - t0)))
  if [ "$rc" -eq 0 ]; then
    results+=(ok)
  else
    results+=("FAILED (exit $rc)")
    failed=1
  fi
  return "$rc"
}

skip() {
  names+=("$1")
  times+=(0)
  results+=("skipped: $2")
}

build_asan() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  bash tools/logged.sh build-asan/configure.log cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DZK7_SANITIZE=ON -DZK7_FUZZ=ON -DZK7_CHECK_BUILD=ON "-DZK7_GEN_CACHE=$ZK7_GEN_CACHE" "${launcher[@]}" &&
    bash tools/logged.sh build-asan/build.log cmake --build build-asan -j"$jobs"
}

run_ctest() {
  # The library routes new/delete through malloc/free by design, so blocks
  # may cross between its operators and the C++ runtime's.
  # One line per test: its result (the lines of the tests started are left out).
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:alloc_dealloc_mismatch=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan -j"$jobs" --output-on-failure --timeout 900 |
    grep -v -E '^ +Start +[0-9]+: '
}

if ! stage deps bash tools/install-deps.sh test; then
  summary
  exit 1
fi
if stage build build_asan; then
  stage ctest run_ctest
  built=1
else
  skip ctest "the build failed"
  built=0
fi
stage i386 env REF_BUILD=build-asan bash tools/i386.sh
stage tsan bash tools/tsan.sh
if [ "$built" = 1 ]; then
  stage fuzz env FUZZ_SECONDS="${FUZZ_SECONDS:-30}" bash tools/fuzz.sh
else
  skip fuzz "the build failed"
fi
summary
exit "$failed"
