#!/usr/bin/env bash
# Runs each libFuzzer target for FUZZ_SECONDS (default 60), seeded from
# tests/fuzz/corpus, the kept regression inputs and (the script target, runs
# of 600 seconds or more) every test script under tests/scripts. The targets
# come from the test build build-asan (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer, libFuzzer coverage; the same configuration as
# tools/test.sh, made here when missing). The corpus grows in
# build-asan/fuzz-work/corpus/<target>. Each input deletes the objects it
# made (what the library builds once per process stays), so libFuzzer's leak
# detection sees a leak of any one input.
# libFuzzer's progress goes to build-asan/fuzz-work/<target>.log; after each
# run one line gives its runs, rate and corpus, or the crash with the path of
# its input and the report's first lines (the whole report is in the log).
# At the end the grown corpus is replayed once more by the replay program
# (same sanitizers), which ends with a LeakSanitizer check, and each target's
# execution rate is printed: libFuzzer's final average (wall clock) and the
# executions per second of the process's own CPU time (user and system),
# which a loaded machine does not lower. The exit code is 1 when a target
# crashed (the other targets still run).
# A crash input is left in build-asan/fuzz-work/crashes: copy it to
# tests/fuzz/regressions/<target>/ once the fault is fixed.
#   bash tools/fuzz.sh                 short pass, every target
#   FUZZ_SECONDS=3600 bash tools/fuzz.sh split_parse
#   JOBS=4 limits the build's parallel jobs (default: nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
seconds="${FUZZ_SECONDS:-60}"
jobs="${JOBS:-$(nproc)}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(split_parse wide_text api_misuse xpath)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
build=build-asan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZK7_SANITIZE=ON -DZK7_FUZZ=ON "${launcher[@]}" >/dev/null
bash tools/logged.sh "$build/fuzz-work/build.log" cmake --build "$build" -j"$jobs" --target \
  $(printf 'fuzz_%s ' "${targets[@]}") $(printf 'fuzz_replay_%s ' "${targets[@]}")
# The test settings, and for the fuzzing runs a quarantine of 16 MB instead
# of 256 MB: freed memory is reused sooner, so an input no longer touches
# fresh pages for most of its allocations (a third of the time of a run).
# Overflows (redzones) and leaks (LeakSanitizer) are found as before; a use
# after free is still found while the freed block is among the last 16 MB
# freed, which covers the objects of one input.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:alloc_dealloc_mismatch=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Allocation and free stacks of 2 frames instead of 30 while fuzzing: each
# allocation unwinds and stores its stack (5 frames instead of 30 made runs
# 5 to 8% faster, 2 instead of 5 another 6% on the same script inputs); a
# report still names the allocating and freeing functions, and the replay
# below and of a crash input keep full stacks.
fuzz_asan_options="$ASAN_OPTIONS:quarantine_size_mb=16:malloc_context_size=2"
# The CPU seconds (user + system) of this shell's waited-for children so far
# (written by `times` in this shell itself: a subshell counts its own).
cpu_file=$build/fuzz-work/times.txt
children_cpu() {
  tail -1 "$cpu_file" | awk '{ s = 0; for (i = 1; i <= 2; ++i) { split($i, p, "m"); s += p[1] * 60 + p[2] } print s }'
}
mkdir -p $build/fuzz-work/crashes
# Extra seeds of the script target: every test script of every language,
# under each language pick of byte 0 (the pick depends on which languages
# cut, so each slot of the pick gets every script), with byte 1 (hand-over
# mode, plan, parse-info flags) stepping through its values.
# Only runs of 600 seconds or more get them: every seed runs before the
# time limit counts, and the scripts take a second or more each.
seeds=$build/fuzz-work/seeds/split_parse
rm -rf "$seeds"
mkdir -p "$seeds"
n=0
[ "$seconds" -lt 600 ] || while IFS= read -r -d '' script; do
  for pick in 0 8 16 24 32 40 48 56 64 72 80; do
    mode=$(((n * 37) % 256))
    { printf "\\$(printf %03o "$pick")\\$(printf %03o "$mode")"; cat "$script"; } \
      >"$seeds/$n-$pick.bin"
    n=$((n + 1))
  done
done < <(find tests/scripts -type f -print0 | sort -z)
crashed=0
for t in "${targets[@]}"; do
  work="$build/fuzz-work/corpus/$t"
  log="$build/fuzz-work/$t.log"
  mkdir -p "$work"
  echo "== fuzz_$t for ${seconds}s (libFuzzer's log: $log)"
  # The misuse target makes the library report on stderr at every call; it
  # is closed for the target (libFuzzer and the sanitizers still report).
  extra=()
  [ "$t" != split_parse ] || extra=("$seeds")
  quiet=()
  [ "$t" != api_misuse ] || quiet=(-close_fd_mask=2)
  # Each target's input cap (larger inputs only buy slowness).
  maxlen=$(sed -n 's/^max_len *= *//p' "tests/fuzz/fuzz_$t.options" 2>/dev/null)
  limits=()
  [ -z "$maxlen" ] || limits=(-max_len="$maxlen")
  # libFuzzer's default "entropic" schedule updates a frequency for every
  # feature an input reaches and looks each one up among the rarest: with
  # the tens of thousands of features one input of this library reaches,
  # that took over a third of the split_parse process. The plain schedule
  # keeps the corpus, its mutations and the coverage feedback; it only drops
  # the weighting of inputs by rare features.
  schedule=(-entropic=0)
  # One process fuzzes each target, so rereading its own corpus folder every
  # second for units other processes added (libFuzzer's -reload) only cost
  # time (about a twentieth of a split_parse run, mostly running units read
  # back from it); the grown corpus is still written and replayed below.
  schedule+=(-reload=0)
  times >"$cpu_file"
  before=$(children_cpu)
  # In a subshell that waits for it, so that the shell's note of a process
  # killed by a signal ("Aborted") goes to the log too.
  rc=0
  (ASAN_OPTIONS="$fuzz_asan_options" "./$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=4096 -artifact_prefix=$build/fuzz-work/crashes/$t- "${quiet[@]}" "${limits[@]}" "${schedule[@]}" \
    -print_final_stats=1 "$work" "tests/fuzz/corpus/$t" "tests/fuzz/regressions/$t" "${extra[@]}"
    exit $?) >"$log" 2>&1 || rc=$?
  times >"$cpu_file"
  awk -v a="$before" -v b="$(children_cpu)" 'BEGIN { print b - a }' >"$build/fuzz-work/$t.cpu"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  units=$(find "$work" -type f | wc -l)
  if [ "$rc" -eq 0 ]; then
    echo "   ${runs:-?} runs, ${rate:-?} exec/s, $units inputs in $work"
  else
    crashed=1
    input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
    echo "   CRASH (exit $rc) after ${runs:-?} runs; input: ${input:-none written}"
    # The sanitizer's or libFuzzer's report: its first lines and its summary,
    # the rest in the log.
    { grep -m1 -A11 -E '^==[0-9]+==|runtime error:' "$log"; grep -m1 '^SUMMARY:' "$log"; } | sed 's/^/   | /'
  fi
done
for t in "${targets[@]}"; do
  echo "== replaying $build/fuzz-work/corpus/$t with a leak check at the end"
  "./$build/tests/fuzz/fuzz_replay_$t" "$build/fuzz-work/corpus/$t"
done
echo "== execution rates over ${seconds}s: libFuzzer's final average (wall clock) and per CPU second"
echo "   (load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
for t in "${targets[@]}"; do
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/fuzz-work/$t.log" | tail -1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-work/$t.log" | tail -1)
  cpu=$(cat "$build/fuzz-work/$t.cpu" 2>/dev/null || true)
  per_cpu=$(awk -v r="${runs:-0}" -v c="${cpu:-0}" 'BEGIN { if (c > 0 && r > 0) printf "%.0f", r / c; else print "?" }')
  printf '  fuzz_%-12s %8s exec/s  %8s exec per CPU second  (%s runs, %s CPU s)\n' \
    "$t" "${rate:-?}" "$per_cpu" "${runs:-?}" "${cpu:-?}"
done
[ "$crashed" -eq 0 ] || { echo "fuzz: a target crashed (see above; inputs in $build/fuzz-work/crashes)" >&2; exit 1; }
