#!/bin/sh
# Runs xdotool for a window test running under Wine, and leaves its exit
# status in RESULT and what it wrote in RESULT.out:
#   xdotool_result.sh RESULT [XDOTOOL ARGUMENTS...]
# Wine starts a host program but hands back no process to wait on or pipe
# to read, so the test waits for RESULT instead, which appears whole (by a
# rename) once xdotool has ended.
result=$1
shift
xdotool "$@" >"$result.out" 2>&1
echo $? >"$result.part"
mv "$result.part" "$result"
