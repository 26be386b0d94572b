#!/usr/bin/env bash
# Runs a command on a private, headless Wayland compositor (weston) of its
# own, with Qt's Wayland platform plugin, and takes it down afterwards.
#   private-wayland.sh COMMAND [ARGS...]
# The compositor draws with pixman, so weston-screenshooter (allowed by
# --debug) can take real screenshots of what it shows.
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

scratch=$(mktemp -d)
chmod 700 "$scratch"
compositor=""
cleanup() {
  [[ -n $compositor ]] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export XDG_RUNTIME_DIR=$scratch
socket=tovrin-test
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$socket" --idle-time=0 --debug --log="$scratch/weston.log" \
  >"$scratch/weston.out" 2>&1 &
compositor=$!
# The socket appears once weston takes clients.
for _ in $(seq 200); do
  [[ -S $scratch/$socket ]] && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -S $scratch/$socket ]]; then
  echo "private-wayland: weston did not start:" >&2
  cat "$scratch/weston.log" "$scratch/weston.out" >&2 2>/dev/null
  exit 1
fi

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
