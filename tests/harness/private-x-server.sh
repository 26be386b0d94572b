#!/usr/bin/env bash
# Runs a command on a private X server of its own (Xvfb), optionally with a
# window manager (openbox) on it, and takes both down afterwards.
#   private-x-server.sh [--window-manager] COMMAND [ARGS...]
#
# Never the desktop's display, even when one is set: the window tests type
# through the X server (XTEST), and those keys would land in whatever window
# a person has focused. Xvfb picks a free display number itself
# (-displayfd), so several of these can start at the same time.
set -euo pipefail

window_manager=""
if [[ ${1:-} == --window-manager ]]; then
  window_manager=openbox
  shift
fi
[[ $# -gt 0 ]] || { echo "usage: $0 [--window-manager] COMMAND [ARGS...]" >&2; exit 2; }

scratch=$(mktemp -d)
server="" wm=""
cleanup() {
  [[ -n $wm ]] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb writes the display number to the pipe once it accepts clients and
# closes it; if it dies first, the read ends empty.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
read -r number <"$scratch/display" || true
if [[ -z ${number:-} ]]; then
  echo "private-x-server: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY XAUTHORITY

if [[ -n $window_manager ]]; then
  # Openbox runs its --startup command once it manages the screen; that
  # command's write to the pipe is the signal to go on. Its own stock
  # configuration, not the user's, and no autostart.
  mkfifo "$scratch/wm-ready"
  XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch \
    openbox --config-file /etc/xdg/openbox/rc.xml --sm-disable \
    --startup "sh -c 'echo ready >$scratch/wm-ready'" >"$scratch/openbox.log" 2>&1 &
  wm=$!
  read -r ready <"$scratch/wm-ready" || true
  if [[ ${ready:-} != ready ]]; then
    echo "private-x-server: openbox did not start:" >&2
    cat "$scratch/openbox.log" >&2
    exit 1
  fi
  export TOVRIN_WINDOW_MANAGER=$window_manager
else
  unset TOVRIN_WINDOW_MANAGER
fi

status=0
"$@" || status=$?
exit "$status"
