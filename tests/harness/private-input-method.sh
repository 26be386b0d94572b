#!/usr/bin/env bash
# Runs a command with an input method of its own: a private IBus daemon on
# the session bus it is given (run it under dbus-run-session, on a private X
# server), with ENGINE as the engine every input field gets, and Qt told to
# use IBus; the command finds the engine's name in TOVRIN_INPUT_ENGINE. Takes
# the daemon down afterwards.
#   private-input-method.sh ENGINE COMMAND [ARGS...]
#
# Nothing of the user's IBus set-up is read or changed: the daemon's
# configuration, its engines' learned words and the address file live in a
# scratch directory, and its settings in memory. So every run starts from
# the engine's defaults, and two of these can run at once.
set -euo pipefail
[[ $# -gt 1 ]] || { echo "usage: $0 ENGINE COMMAND [ARGS...]" >&2; exit 2; }
engine=$1
shift

scratch=$(mktemp -d)
chmod 700 "$scratch"
daemon=""
cleanup() {
  if [[ -n $daemon ]]; then
    # Asked to exit, the daemon stops its engines too; killed, it would leave
    # them writing their learned words into the scratch directory.
    ibus exit >/dev/null 2>&1 || kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
  fi
  # An engine may still be closing its files for a moment after that.
  for _ in $(seq 50); do
    rm -rf "$scratch" 2>/dev/null && break
    sleep 0.1
  done
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
export XDG_DATA_HOME=$scratch/data GSETTINGS_BACKEND=memory
export IBUS_ADDRESS=unix:path=$scratch/ibus
# No panel (nothing to show it on) and no XIM server: Qt talks to the daemon
# directly, as it does on a desktop with IBus.
ibus-daemon --panel=disable --replace --address="$IBUS_ADDRESS" \
  >"$scratch/ibus.log" 2>&1 &
daemon=$!
# The daemon takes the engine once it has read its engines' list. Setting
# it reports failure even when it worked, so what the daemon answers back
# is what counts.
for _ in $(seq 200); do
  ibus engine "$engine" >/dev/null 2>&1 || true
  [[ $(ibus engine 2>/dev/null) == "$engine" ]] && break
  kill -0 "$daemon" 2>/dev/null || break
  sleep 0.05
done
if [[ $(ibus engine 2>/dev/null) != "$engine" ]]; then
  echo "private-input-method: IBus did not start with the engine $engine:" >&2
  cat "$scratch/ibus.log" >&2
  exit 1
fi

export QT_IM_MODULE=ibus TOVRIN_INPUT_ENGINE=$engine
status=0
"$@" || status=$?
exit "$status"
