#!/usr/bin/env bash
# Started with no display to reach, the program says so in one line on
# standard error and exits with status 1: no abort, no core dump.
#   no_display_test.sh PROGRAM
set -u
program=$1
failed=0

check() {  # what, the words the message must name, then env(1) arguments
  local what=$1 names=$2 err status lines
  shift 2
  err=$(timeout 30 env "$@" "$program" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [[ $status -ne 1 || $lines -ne 1 || $err != *display* || $err != *"$names"* ]]; then
    echo "FAIL: $what: status $status, $lines lines on stderr:"
    printf '%s\n' "$err" | sed 's/^/    /'
    failed=1
  else
    echo "PASS: $what: $err"
  fi
}

# The message names the cause: nothing set, or the display that was set and
# could not be reached.
check "no display set" "neither DISPLAY nor WAYLAND_DISPLAY is set" \
  -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "a display nobody serves" "could not connect to the display (DISPLAY=:987)" \
  -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987
exit $failed
