#!/usr/bin/env bash
# Runs a command on a new Debian 12 (bookworm) system, in a copy of this
# checkout, as a user with sudo who is not root: what a command does on a
# new machine, tried without touching this one.
#
#   tools/fresh-machine.sh COMMAND [ARGS...]    e.g. tools/fresh-machine.sh ./dev web
#
# The system is made once with debootstrap (minbase, git and sudo, the user
# "tovrin" in the sudo group) and kept packed in
# ~/.cache/tovrin/fresh-machine (or under $XDG_CACHE_HOME); every run unpacks
# it anew, so nothing a run installs carries over. Only apt's downloaded
# .deb files are kept between runs (that folder's apt-archives-SUITE). The
# checkout is copied in as it is (its commits, and its files git does not
# ignore, changed or new) to ~tovrin/tovrin, and COMMAND runs there in a
# login shell, without a display; CI is passed on when set. Its exit status
# is this script's. The system has its own mounts (/proc, /sys, /dev,
# /dev/shm, /tmp) in a mount namespace of its own, and its own process
# namespace, so both end with the command; then the system is deleted
# (TOVRIN_KEEP_FRESH_MACHINE=1 keeps it and says where).
#
# Needs root (debootstrap, mounts, chroot); tools/setup-machine.sh
# fresh-machine installs debootstrap first.
# In braces, read whole before it starts: a run takes an hour, and the
# script may be edited meanwhile.
{
set -euo pipefail
trap 'echo "fresh-machine.sh: line $LINENO: \"$BASH_COMMAND\" failed (exit $?)" >&2' ERR
[[ $# -gt 0 ]] || { sed -n '2,22s/^# \{0,1\}//p' "$0" >&2; exit 2; }
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ $(id -u) -ne 0 ]]; then
  echo "fresh-machine.sh: needs root (debootstrap, mounts, chroot): sudo $0 $*" >&2
  exit 1
fi
"$repo/tools/setup-machine.sh" fresh-machine

suite=bookworm
include=git,sudo
user=tovrin
# What makes the system: a change here makes a new archive.
recipe="$suite minbase $include $user policy-rc.d updates-security v2"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tovrin/fresh-machine
archive=$cache/debian-$suite-$(sha256sum <<<"$recipe" | cut -c1-12).tar.gz
apt_archives=$cache/apt-archives-$suite
mkdir -p "$cache" "$apt_archives"

say() { echo "fresh-machine: $*" >&2; }

# Deletes a tree made here, never one with something still mounted under it:
# through a bind-mounted /dev, rm would delete the host's devices.
remove_tree() {
  local tree=$1
  if findmnt -rn -o TARGET | awk -v t="$tree" '$0 == t || index($0, t "/") == 1' | grep -q .; then
    say "not deleting $tree: something is still mounted under it (findmnt)"
    return 1
  fi
  rm -rf --one-file-system "$tree"
}

if [[ ! -f $archive ]]; then
  start=$SECONDS
  work=$(mktemp -d "$cache/make.XXXXXX")
  trap 'remove_tree "$work"' EXIT
  say "making a new Debian $suite with debootstrap (once; kept in $archive)"
  # debootstrap mounts /proc and /sys in the new system: in a mount
  # namespace of its own, they end with it, whatever happens.
  unshare --mount --propagation private \
    debootstrap --variant=minbase --include="$include" "$suite" "$work/root" >"$work/debootstrap.log" 2>&1 \
    || { tail -n 30 "$work/debootstrap.log" >&2; exit 1; }
  # Debian's installer turns on the security and stable updates beside the
  # release; debootstrap gives the release alone. Without them the system
  # gets older packages than a newcomer's Debian 12 does (Firefox ESR 140
  # where an updated system has 153).
  rm -f "$work/root/etc/apt/sources.list"
  cat >"$work/root/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  chroot "$work/root" useradd --create-home --shell /bin/bash --groups sudo "$user"
  echo "$user ALL=(ALL) NOPASSWD: ALL" >"$work/root/etc/sudoers.d/$user"
  chmod 440 "$work/root/etc/sudoers.d/$user"
  # A system without an init: packages install services without starting
  # them, as in any chroot.
  printf '#!/bin/sh\nexit 101\n' >"$work/root/usr/sbin/policy-rc.d"
  chmod 755 "$work/root/usr/sbin/policy-rc.d"
  rm -f "$work/root/var/cache/apt/archives/"*.deb
  tar -C "$work/root" --numeric-owner -czf "$work/root.tar.gz" .
  mv "$work/root.tar.gz" "$archive"
  remove_tree "$work"
  trap - EXIT
  say "debootstrap and packing: $((SECONDS - start)) s"
fi

start=$SECONDS
run=$(mktemp -d "$cache/run.XXXXXX")
if [[ ${TOVRIN_KEEP_FRESH_MACHINE:-} == 1 ]]; then
  trap 'say "kept the system in $run/root"' EXIT
else
  trap 'remove_tree "$run"' EXIT
fi
root=$run/root
mkdir "$root"
tar -C "$root" --numeric-owner -xzf "$archive"
# A system thrown away after the run need not survive a power cut: dpkg
# skips its fsync calls, which on a busy machine take longer than unpacking.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/tovrin-unsafe-io"
# The host's network: its name server for apt, and its host name, which
# the system shares and sudo looks up.
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"
# Where the host reaches the internet through a proxy whose certificate
# authority it has added locally, the system trusts the same authority, so
# that HTTPS (npm's registry) works as on the host; the ca-certificates
# package takes it in when it is installed.
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
  [[ ! -x $root/usr/sbin/update-ca-certificates ]] || chroot "$root" update-ca-certificates >/dev/null
fi
# The checkout as it is: its history, then its files that are not ignored,
# and without those it has deleted.
home=$root/home/$user
git clone -q --no-hardlinks "$repo" "$home/tovrin"
git -C "$repo" ls-files -z --cached --others --exclude-standard \
  | (cd "$repo" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) \
  | tar -C "$repo" --null -T - -cf - | tar -C "$home/tovrin" -xf -
git -C "$repo" ls-files -z --deleted | (cd "$home/tovrin" && xargs -0 -r rm -f --)
chroot "$root" chown -R "$user:$user" "/home/$user/tovrin"
# apt's downloads from earlier runs, linked in (not a shared mount: apt
# would lock it against a second run at the same time).
find "$apt_archives" -maxdepth 1 -name '*.deb' -exec cp -l -t "$root/var/cache/apt/archives" {} +
say "unpacked the system and copied the checkout in: $((SECONDS - start)) s"

# In the new namespaces: the system's own mounts, then the command as the
# user, in a login shell (a user's PATH, which has no /usr/sbin).
inside() {
  local root=$1 user=$2 node
  shift 2
  mount -t proc proc "$root/proc"
  mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
  mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
  for node in null zero full random urandom tty; do
    touch "$root/dev/$node"
    mount --bind "/dev/$node" "$root/dev/$node"
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$root/dev/pts"
  ln -s pts/ptmx "$root/dev/ptmx"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
  chroot "$root" runuser --login "$user" --whitelist-environment=CI \
    --command "cd ~/tovrin && $(printf '%q ' "$@")"
}
status=0
unshare --mount --propagation private --pid --fork --kill-child \
  bash -euo pipefail -c "$(declare -f inside); inside \"\$@\"" inside \
  "$root" "$user" "$@" || status=$?
# And this run's downloads, linked out for the next.
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -ln -t "$apt_archives" {} +
say "$* exited $status after $((SECONDS - start)) s in all"
exit "$status"
}
