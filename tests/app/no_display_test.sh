#!/usr/bin/env bash
# Started with no display to reach, the program says so in one line on
# standard error and exits with status 1: no abort, no core dump.
#   no_display_test.sh PROGRAM
set -u
program=$1
failed=0

check() {  # what, then env(1) arguments
  local what=$1 err status lines
  shift
  err=$(timeout 30 env "$@" "$program" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [[ $status -ne 1 || $lines -ne 1 || $err != *display* ]]; then
    echo "FAIL: $what: status $status, $lines lines on stderr:"
    printf '%s\n' "$err" | sed 's/^/    /'
    failed=1
  else
    echo "PASS: $what: $err"
  fi
}

check "no display set" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "a display nobody serves" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987
exit $failed
