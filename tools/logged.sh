#!/usr/bin/env bash
# Runs one configure or build step with its output in a log file instead of
# the terminal, so that the test command's output stays short: it prints the
# command and its log, then every warning in the log (compiler, linker or
# CMake, each with the two lines after it that show the place), and when the
# step fails the last 40 lines of the log. The exit code is the step's.
#   bash tools/logged.sh LOG COMMAND [ARGS...]
set -uo pipefail
log=$1
shift
mkdir -p "$(dirname "$log")"
echo "   $* (output in $log)"
rc=0
"$@" >"$log" 2>&1 || rc=$?
warnings=$(grep -c -E 'warning:|CMake Warning' "$log" 2>/dev/null)
warnings=${warnings:-0}
if [ "$warnings" -gt 0 ]; then
  echo "   $warnings warnings:"
  grep -A2 -E 'warning:|CMake Warning' "$log" | head -200
fi
if [ "$rc" -ne 0 ]; then
  echo "   FAILED (exit $rc); the last 40 lines of $log:"
  tail -40 "$log"
fi
exit "$rc"
