#!/usr/bin/env bash
# The Windows installer as a person uses it, under Wine on a private X
# server, in a Wine prefix of its own (a fresh "machine"):
#   tests/windows/installer_test.sh INSTALLER.exe APP_NAME APP_ID EXECUTABLE
# It installs silently for the user alone (no administrator rights), finds
# the program, the Start-menu entry and the uninstaller's entry in Apps &
# features (the user's registry), starts the program from the Start-menu
# entry and waits for its window, then uninstalls and checks that all of it
# is gone.
set -euo pipefail
[[ $# -eq 4 ]] || { echo "usage: $0 INSTALLER.exe APP_NAME APP_ID EXECUTABLE" >&2; exit 2; }
installer=$(realpath "$1") name=$2 id=$3 executable=$4

if [[ -z ${TOVRIN_INSTALLER_TEST_INNER:-} ]]; then
  export TOVRIN_INSTALLER_TEST_INNER=1
  exec "$(dirname "$0")/../harness/private-x-server.sh" "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'WINEPREFIX=$scratch/prefix wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
wineserver --wait

failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failed=1; fi
}
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
programs=$user_dir/AppData/Local/Programs/$name
start_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$name"
uninstall_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$id"
registered() { wine reg query "$uninstall_key" >/dev/null 2>&1; }
registered_for_all() {
  wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$id" >/dev/null 2>&1
}

wine "$installer" /S
wineserver --wait
check "the program is installed for the user" test -f "$programs/$executable.exe"
check "with its uninstaller" test -f "$programs/Uninstall.exe"
check "the Start-menu entry is named from the identity" test -f "$start_menu/$name.lnk"
check "Apps & features lists it for the user" registered
check "and not for every user" eval '! registered_for_all'
check "under its name" eval "wine reg query '$uninstall_key' /v DisplayName 2>/dev/null | grep -q '$name'"

# The Start-menu entry starts the program: its window appears.
wine start /unix "$start_menu/$name.lnk"
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1) && [[ -n $window ]] && break
  sleep 0.1
done
check "the Start-menu entry starts the program" test -n "$window"
wineserver -k
wineserver --wait || true

wine "$programs/Uninstall.exe" /S
wineserver --wait
# The uninstaller copies itself away and runs from there, so its work ends
# a moment after the first process does.
for _ in $(seq 100); do
  [[ ! -e $programs ]] && ! registered && break
  sleep 0.1
done
check "uninstalling removes the program" test ! -e "$programs"
check "and the Start-menu entry" test ! -e "$start_menu"
check "and its entry in Apps & features" eval '! registered'
exit "$failed"
