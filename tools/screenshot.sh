#!/usr/bin/env bash
# Makes docs/screenshot.png: the calculator on a private X server with an
# evening's amounts typed in and calculated, as a person would see it.
#   tools/screenshot.sh [BUILD_DIR] [output.png] ["AMOUNTS"]
# AMOUNTS are the five amounts typed, separated by blanks (default: an
# evening read whole).
# Needs xvfb, xdotool and imagemagick (apt-get install xvfb xdotool imagemagick).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
output=${2:-docs/screenshot.png}
amounts=${3:-25 150.50 80 45.25 60}
# shellcheck source=/dev/null
source "$build/identity.sh"

if [[ -z ${TOVRIN_SCREENSHOT_INNER:-} ]]; then
  export TOVRIN_SCREENSHOT_INNER=1
  exec tests/harness/private-x-server.sh "$0" "$build" "$output" "$amounts"
fi

LC_ALL=C.UTF-8 "$TOVRIN_PROGRAM" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=""
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --name "^${TOVRIN_APP_NAME}\$" 2>/dev/null | head -1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "the window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$window"
# Tab from Calculate past Reset and Exit into the first box, then one amount
# per box, then Alt+C.
xdotool key --window "$window" Tab Tab Tab
for amount in $amounts; do
  xdotool type --delay 20 "$amount"
  xdotool key Tab
done
xdotool key alt+c
sleep 0.5
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output"
