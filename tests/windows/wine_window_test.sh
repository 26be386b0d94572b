#!/usr/bin/env bash
# Runs one window test, a Qt Test program for Windows, under Wine on the X
# server in DISPLAY (private-x-server.sh starts one), in the Wine prefix
# PREFIX, and shows its report:
#   tests/windows/wine_window_test.sh PREFIX TEST.exe [ARGUMENTS...]
# The test's Wine session ends with it: Wine's desktop process stays on the
# X server it first met, and the next test has a server of its own. The exit
# status is the test's.
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: $0 PREFIX TEST.exe [ARGUMENTS...]" >&2; exit 2; }
prefix=$1
shift
test=$1
shift
# The test asks xdotool_result.sh for X keys, which leaves what xdotool said
# in a scratch folder; the test writes its report there too: under Wine, Qt
# Test's standard output goes nowhere to be seen.
scratch=$(mktemp -d)
export TOVRIN_XDOTOOL="$(cd "$(dirname "$0")" && pwd)/xdotool_result.sh"
export TOVRIN_XDOTOOL_RESULTS=$scratch
trap 'rm -rf "$scratch"' EXIT
status=0
"$(dirname "$0")/../harness/wine-run.sh" "$prefix" "$test" \
  -o "Z:$scratch/report.txt,txt" "$@" || status=$?
cat "$scratch/report.txt" 2>/dev/null || echo "$test left no report" >&2
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
WINEPREFIX=$prefix wineserver --wait 2>/dev/null || true
exit "$status"
