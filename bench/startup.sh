#!/usr/bin/env bash
# Start-up and memory of the calculator's window against a bare Qt window,
# on a private Xvfb server, alternating runs, medians reported. Everything
# runs inside one private session bus: without one, every program started
# would look for a bus and may spawn a bus daemon of its own, which would be
# measured along with it.
#   bench/startup.sh [BUILD_DIR] [RUNS]
# BUILD_DIR must have been configured with -DTOVRIN_BUILD_BENCH=ON and built.
set -euo pipefail
build=${1:-build}
runs=${2:-15}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [[ -z ${TOVRIN_STARTUP_INNER:-} ]]; then
  export TOVRIN_STARTUP_INNER=1
  exec dbus-run-session -- "$here/../tests/harness/private-x-server.sh" \
    "$here/startup.sh" "$build" "$runs"
fi
export LC_ALL=C.UTF-8
# shellcheck source=/dev/null
source "$build/identity.sh"

one_run() {  # program -> "startup_ms rss_kb"
  local start out paint rss
  start=$(date +%s%N)
  out=$("$1" 2>/dev/null)
  paint=$(awk '/^first_paint_ns/ {print $2}' <<<"$out")
  rss=$(awk '/^rss_kb/ {print $2}' <<<"$out")
  echo "$(( (paint - start) / 1000 )) $rss"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

form=$build/bench/startup_form1
bare=$build/bench/startup_bare
"$form" >/dev/null 2>&1; "$bare" >/dev/null 2>&1   # warm the caches once
: >/tmp/startup_form1.txt; : >/tmp/startup_bare.txt
for _ in $(seq "$runs"); do
  one_run "$form" >>/tmp/startup_form1.txt
  one_run "$bare" >>/tmp/startup_bare.txt
done

form_us=$(cut -d' ' -f1 /tmp/startup_form1.txt | median)
bare_us=$(cut -d' ' -f1 /tmp/startup_bare.txt | median)
form_kb=$(cut -d' ' -f2 /tmp/startup_form1.txt | median)
bare_kb=$(cut -d' ' -f2 /tmp/startup_bare.txt | median)

# Alt+C to the repainted total, through the X server.
alt_c=()
for _ in $(seq "$runs"); do
  "$form" --alt-c >/tmp/startup_altc.txt 2>/dev/null &
  pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "^${TOVRIN_APP_NAME}\$" | head -1)
  sleep 0.3
  xdotool windowfocus --sync "$window" key alt+c
  wait $pid
  alt_c+=("$(awk '/^alt_c_ns/ {print int($2 / 1000)}' /tmp/startup_altc.txt)")
done
alt_c_us=$(printf '%s\n' "${alt_c[@]}" | median)

awk -v runs="$runs" -v fu="$form_us" -v bu="$bare_us" -v fk="$form_kb" -v bk="$bare_kb" \
    -v ac="$alt_c_us" 'BEGIN {
  printf "%-28s %12s %12s %8s\n", "median of " runs " runs", "calculator", "bare Qt", "ratio"
  printf "%-28s %9.1f ms %9.1f ms %8.2f\n", "exec to first painted frame", fu / 1000, bu / 1000, fu / bu
  printf "%-28s %9.1f MB %9.1f MB %8.2f\n", "resident memory", fk / 1024, bk / 1024, fk / bk
  printf "%-28s %9.1f ms\n", "Alt+C to repainted total", ac / 1000
}'
