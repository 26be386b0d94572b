#!/bin/sh
# Runs a Windows program under Wine in a private prefix, made on first use:
#
#   tools/windows/wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
#
# CTest runs the Windows build's tests through this (the toolchain file
# names it as the emulator). Wine's own messages are silenced, and so is its
# offer to install Mono and Gecko, which nothing here uses. The exit status
# is the program's.
set -eu
prefix=$1
shift
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
made=$prefix/.made-by-wine-run
if [ ! -f "$made" ]; then
  # Tests started side by side wait for one another here: making a prefix
  # takes Wine half a minute, and two at once in one folder clash.
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    made=$prefix/.made-by-wine-run
if [ ! -f "$made" ]; then
      # It says what it made and, without 32-bit Wine, that it has none;
      # neither matters here.
      wineboot --init >/dev/null 2>&1 \
        || { echo "wine-run.sh: Wine could not make its prefix $prefix" >&2; exit 1; }
      wineserver --wait
      touch "$made"
    fi
  ) 9>"$prefix.lock"
fi
exec wine "$@"
