#!/usr/bin/env bash
# CI's run on a new machine (tools/fresh-machine.sh runs it there, as a user
# with sudo): the README's two commands, ./dev run, then ./dev test. CI has
# no display, so ./dev run ends by saying it built the program and exits 1:
# that, and nothing else, is its success here.
set -Eeuo pipefail
trap 'echo "new-machine.sh: line $LINENO: \"$BASH_COMMAND\" failed (exit $?)" >&2' ERR
cd "$(dirname "${BASH_SOURCE[0]}")/.."

start=$SECONDS
status=0
./dev run 2>&1 | tee /tmp/dev-run.log || status=${PIPESTATUS[0]}
last=$(tail -n 1 /tmp/dev-run.log)
if [[ $status -ne 1 || ! $last =~ ^Built\ .+\;\ it\ needs\ a\ desktop\ display\ to\ start\.$ ]]; then
  echo "new-machine.sh: ./dev run exited $status, not 1 after building the program" >&2
  exit 1
fi
echo "new-machine.sh: ./dev run built the program in $((SECONDS - start)) s"
start=$SECONDS
./dev test
echo "new-machine.sh: ./dev test passed in $((SECONDS - start)) s"
