#!/bin/sh
# Runs a Windows program under Wine in a private prefix, made on first use:
#
#   tests/harness/wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
#
# CTest runs the Windows build's tests through this (the toolchain file
# names it as the emulator). Wine's own messages are silenced, and so is its
# offer to install Mono and Gecko, which nothing here uses; a sans face
# stands in for Windows' UI faces. The exit status is the program's.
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
    if [ ! -f "$made" ]; then
      # It says what it made and, without 32-bit Wine, that it has none;
      # neither matters here.
      wineboot --init >/dev/null 2>&1 \
        || { echo "wine-run.sh: Wine could not make its prefix $prefix" >&2; exit 1; }
      # Windows' UI faces (Qt 6.4 asks for "MS Shell Dlg", which Windows
      # draws in Tahoma; Segoe UI on Windows 10 and 11) are not Wine's to
      # ship, and without them Wine falls back to a serif face. Liberation
      # Sans (fonts-liberation2), a sans face of the same widths as Arial,
      # stands in, so that the window is laid out in a face like Windows'.
      for face in "MS Shell Dlg" "MS Shell Dlg 2" Tahoma "Segoe UI"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" \
          /d "Liberation Sans" /f >/dev/null 2>&1 \
          || { echo "wine-run.sh: could not set the UI face in $prefix" >&2; exit 1; }
      done
      wineserver --wait
      touch "$made"
    fi
  ) 9>"$prefix.lock"
fi
exec wine "$@"
