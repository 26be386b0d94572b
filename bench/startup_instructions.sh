#!/usr/bin/env bash
# Instructions from exec to the first painted frame, the calculator's window
# against a bare Qt window, counted by callgrind on a private Xvfb inside a
# private session bus (as bench/startup.sh runs them). Unlike wall time,
# the count hardly moves from run to run, so it shows small changes.
#   bench/startup_instructions.sh [BUILD_DIR] [OUT_DIR]
# BUILD_DIR must have been configured with -DTOVRIN_BUILD_BENCH=ON and built.
# The callgrind files are left in OUT_DIR (default: a new directory under
# /tmp) for a closer look, e.g.
#   callgrind_annotate --inclusive=yes OUT_DIR/callgrind.startup_form1.out
set -euo pipefail
build=${1:-build}
out=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [[ -z ${TOVRIN_STARTUP_INNER:-} ]]; then
  command -v valgrind >/dev/null || { echo "needs valgrind" >&2; exit 1; }
  [[ -n $out ]] || out=$(mktemp -d /tmp/startup_instructions.XXXXXX)
  mkdir -p "$out"
  export TOVRIN_STARTUP_INNER=1
  exec dbus-run-session -- "$here/../tests/harness/private-x-server.sh" \
    "$here/startup_instructions.sh" "$build" "$out"
fi
export LC_ALL=C.UTF-8

count() {  # program -> instructions up to its first frame
  local name file
  name=$(basename "$1")
  file=$out/callgrind.$name.out
  # Once without valgrind, so that caches the first run of a program may
  # write (fontconfig's, Qt's) are not counted.
  "$1" --first-frame >/dev/null 2>&1
  valgrind --tool=callgrind --callgrind-out-file="$file" \
    "$1" --first-frame >"$out/$name.txt" 2>"$out/valgrind.$name.log"
  grep -q '^first_paint_ns' "$out/$name.txt" ||
    { echo "$name painted no frame under callgrind" >&2; exit 1; }
  awk '/^(summary|totals):/ {print $2; exit}' "$file"
}

form=$(count "$build/bench/startup_form1")
bare=$(count "$build/bench/startup_bare")

awk -v f="$form" -v b="$bare" -v out="$out" 'BEGIN {
  printf "%-34s %12s %12s %8s\n", "instructions", "calculator", "bare Qt", "ratio"
  printf "%-34s %10.1f M %10.1f M %8.2f\n", "exec to first painted frame", f / 1e6, b / 1e6, f / b
  printf "callgrind files in %s\n", out
}'
