#!/usr/bin/env bash
# Keys typed with Orca listening and both cores kept busy, through the
# window's forwarding and through Qt's own (TOVRIN_QT_KEY_FORWARDING=1), each
# on a private X server with a window manager and a session bus of its own:
# keys lost, reordered and doubled, and the time from a key to its
# character in the box (bench/screen_reader_keys.py says how).
#   bench/screen_reader_keys.sh [BUILD_DIR] [KEYS_PER_PACE]
# At 20, 50 and 150 ms a key, KEYS_PER_PACE keys each (1000 unless told).
# Needs the program built in BUILD_DIR, and Orca, xvfb, openbox, dbus.
set -euo pipefail
build=${1:-build}
keys=${2:-1000}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=/dev/null
source "$build/identity.sh"
program=$TOVRIN_PROGRAM

# Both cores busy for the whole measurement.
busy=()
trap 'kill "${busy[@]}" 2>/dev/null || true' EXIT
for _ in 1 2; do
  (while :; do :; done) &
  busy+=($!)
done

for forwarding in window qt; do
  if [[ $forwarding == qt ]]; then
    export TOVRIN_QT_KEY_FORWARDING=1
  else
    unset TOVRIN_QT_KEY_FORWARDING
  fi
  "$here/../tests/harness/private-x-server.sh" --window-manager dbus-run-session -- \
    /usr/bin/python3 "$here/screen_reader_keys.py" "$program" "$keys" 20 50 150
done
