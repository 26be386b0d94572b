#!/usr/bin/env bash
# tools/setup-machine.sh's decisions on imagined machines. dpkg-query,
# apt-get, sudo, id, locale and locale-gen are stubs, the only commands on
# PATH besides a few text tools, so nothing on this system changes: each
# stub writes what it was asked to a log, and sudo runs only stubs (and env
# in front of one), recording the rest (sed -i on /etc/locale.gen too).
#   setup_machine_test.sh SETUP_MACHINE_SH
set -euo pipefail
setup=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# dpkg-query -W: every package installed (STUB_INSTALLED=all), or none known,
# as on a new machine: it names each on stderr and exits 1.
stub_dpkg_query='for p in "${@:3}"; do
  if [[ $STUB_INSTALLED == all ]]; then echo "$p install ok installed"
  else echo "dpkg-query: no packages found matching $p" >&2; fail=1; fi
done; exit ${fail:-0}'
# apt-get: fails as apt does on a package it cannot find when STUB_APT_FAILS.
stub_apt_get='[[ -z ${STUB_APT_FAILS:-} || $* != *install* ]] \
  || { echo "E: Unable to locate package ${*: -1}" >&2; exit 100; }'
stub_sudo='i=1; [[ $1 == env ]] && while [[ ${!i} == env || ${!i} == *=* ]]; do i=$((i + 1)); done
[[ $(type -P "${!i}") == "$STUBS"/* ]] && STUB_UID=0 exec "$@"
[[ ! -p /dev/stdin ]] || cat >/dev/null'
stub_id='echo "$STUB_UID"'
stub_locale='printf "%s\n" C C.utf8 POSIX $STUB_LOCALES'

# The text tools the set-up uses, in a folder of their own: sudo runs the
# stubs alone.
tools=$scratch/tools
mkdir "$tools"
for tool in bash env sed awk tr grep dirname tee cat; do
  ln -s "$(type -P "$tool")" "$tools/$tool"
done

# Makes the stub folder for one row, with the stubs this machine has (a
# space-separated list of sudo, apt, locale-gen).
make_stubs() {
  local dir=$1 stub
  rm -rf "$dir" && mkdir -p "$dir"
  write() { printf '#!/usr/bin/env bash\necho "$STUB_UID %s $*" >>"$STUB_LOG"\n%s\n' "$1" "$2" >"$dir/$1"
            chmod +x "$dir/$1"; }
  write id "$stub_id"
  write locale "$stub_locale"
  for stub in $2; do
    case $stub in
      sudo) write sudo "$stub_sudo" ;;
      apt) write dpkg-query "$stub_dpkg_query"; write apt-get "$stub_apt_get" ;;
      locale-gen) write locale-gen true ;;
    esac
  done
}

# The locales tests/locales.txt lists, as locale -a names them.
all_locales=$(awk '!/^#/ && NF {sub(/UTF-8$/, "utf8", $1); print $1}' \
              "$(dirname "$setup")/../tests/locales.txt" | tr '\n' ' ')
# The real locale-gen, where Debian keeps it, off a user's PATH.
locale_gen=/usr/sbin/locale-gen
[[ -x $locale_gen ]] || { echo "no $locale_gen: install Debian's locales package" >&2; exit 1; }

# row; command; stubs; uid; installed; locales; apt fails; exit; in the log (ERE); not in the log; on stderr
rows=(
  "new machine as root;run;apt;0;;;;;^0 apt-get .*install .*qt6-base-dev;sudo;"
  "user with sudo;run;apt sudo;1000;;;;;^0 apt-get .*install .*qt6-base-dev;^1000 apt-get;"
  "neither root nor sudo;run;apt;1000;;;;1;;apt-get;Please install these Debian packages.*qt6-base-dev"
  "no apt;test;sudo;1000;;$all_locales;;0;;sudo|apt-get|dpkg-query;"
  "apt-get fails;run;apt;0;;;1;100;^0 apt-get .*install;;E: Unable to locate package.*line [0-9]+.*failed"
  "sudo user without /usr/sbin;test;apt sudo;1000;all;;;0;^1000 sudo $locale_gen;apt-get;"
  "everything installed;test;apt sudo locale-gen;1000;all;$all_locales;;0;;apt-get|sudo|locale-gen;"
)
failures=0
for row in "${rows[@]}"; do
  IFS=';' read -r name command stubs uid installed locales apt_fails expected in_log not_in_log on_stderr <<<"$row"
  dir=$scratch/stubs
  make_stubs "$dir" "$stubs"
  : >"$scratch/log"
  status=0
  env -i PATH="$dir:$tools" STUBS="$dir" STUB_LOG="$scratch/log" STUB_UID="$uid" \
    STUB_INSTALLED="$installed" STUB_LOCALES="$locales" STUB_APT_FAILS="$apt_fails" \
    "$tools/bash" "$setup" "$command" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
  problems=()
  [[ $status == "${expected:-0}" ]] || problems+=("exit $status, not ${expected:-0}")
  [[ -z $in_log ]] || grep -Eq "$in_log" "$scratch/log" || problems+=("nothing like /$in_log/ asked")
  [[ -z $not_in_log ]] || ! grep -Eq "$not_in_log" "$scratch/log" || problems+=("asked /$not_in_log/")
  [[ -z $on_stderr ]] || tr '\n' ' ' <"$scratch/err" | grep -Eq "$on_stderr" \
    || problems+=("nothing like /$on_stderr/ on stderr")
  if [[ ${#problems[@]} -gt 0 ]]; then
    failures=$((failures + 1))
    echo "FAIL $name: ${problems[*]}"
    sed 's/^/  asked: /' "$scratch/log"
    sed 's/^/  stdout: /' "$scratch/out"
    sed 's/^/  stderr: /' "$scratch/err"
  else
    echo "ok   $name"
  fi
done
exit $((failures > 0))
