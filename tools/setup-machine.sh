#!/usr/bin/env bash
# Sets this machine up for one of ./dev's commands: installs the Debian
# packages the command needs, generates the locales the separator tests run
# in, and, for the Windows program, adds an apt deb-src entry to fetch Qt's
# source with. ./dev runs it first; it changes the system, so it runs as
# root or through sudo, and without either it names what to do instead.
#
#   tools/setup-machine.sh COMMAND    (run, test, clang, release-tests,
#                                      sanitize, windows-core-tests, windows,
#                                      web)
#
# On systems without Debian's tools it installs nothing and leaves it to
# CMake to say what is missing.
set -Eeuo pipefail
# Whatever stops the set-up says what and where, in one line: the command,
# its line and the lines of the functions' calls that led there.
stopped() {
  local status=$1 command=$2 where="line $3" i
  # A command substitution's failure is told by the command around it.
  [[ $BASH_SUBSHELL -eq 0 ]] || return 0
  for ((i = 1; i < ${#FUNCNAME[@]} - 1; i++)); do
    where+=" in ${FUNCNAME[i]}, called from line ${BASH_LINENO[i]}"
  done
  echo "setup-machine.sh: $where: \"$command\" failed (exit $status)" >&2
}
trap 'stopped $? "$BASH_COMMAND" $LINENO' ERR
cd "$(dirname "${BASH_SOURCE[0]}")/.."
[[ $# -eq 1 ]] || { sed -n '2,13s/^# \{0,1\}//p' "$0" >&2; exit 2; }
command=$1

# The packages, per command.
# What building and running needs: Qt, its translation tools, the
# translations of Qt's own words, fontconfig's headers, po4a, which puts
# the man page's translations into it, gettext's msgfmt, which puts the
# menu entry's and store listing's into theirs, and fast_float, which the
# core reads numbers with.
packages=(cmake g++ make libfast-float-dev qt6-base-dev qt6-svg-dev libgl-dev libfontconfig-dev
          qt6-qpa-plugins fonts-dejavu-core
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n po4a gettext)
# What the tests add: GoogleTest, Google Benchmark (built, not run), an X
# server, a window manager and xdotool for the window tests, XCB's headers
# (found with pkg-config) to check that the window manager is there, a headless
# Wayland compositor and Qt's Wayland plugin, setxkbmap and xmodmap for
# other keyboard layouts, valgrind for counting start-up instructions, a
# session bus for the start-up benchmark and the screen-reader test, Orca
# and the accessibility bus for that test, German and Pashto locales to
# check the separator, the tools that build and validate the .deb and read
# its man pages as mandb does, the desktop fonts of GNOME (Cantarell), KDE
# (Noto Sans) and a CJK face, which the window must fit, and IBus with
# pinyin and Hangul engines to type through.
test_packages=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils openbox
               libxcb1-dev pkg-config
               x11-xkb-utils x11-xserver-utils valgrind
               weston qt6-wayland dbus at-spi2-core orca locales
               dpkg-dev file desktop-file-utils appstream lintian man-db
               fonts-cantarell fonts-noto-core fonts-noto-cjk
               ibus ibus-libpinyin ibus-hangul)
# The Windows builds: MinGW-w64's compilers (the POSIX-threads ones, for
# std::thread and std::mutex), Wine to run what they build, and GoogleTest's
# source, built with them; fast_float is header-only, so the host's copy
# serves the Windows core too.
windows_packages=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                  wine wine64 googletest libfast-float-dev)
# The Windows program adds: Qt for Windows built from Debian's own source of
# the Qt the host has (dpkg-dev unpacks it), with that host Qt's tools (moc,
# rcc, uic, the translation tools), which wants Ninja and Perl; NSIS, which
# packs the installer; and for the window tests an X server for Wine, with a
# window manager, xdotool to type, and a sans face that stands in for
# Windows' own UI faces. The tools the program's build runs (drawing the
# icon, tabling the translations) are built natively, which needs what
# building it here needs.
windows_program_packages=(ninja-build perl dpkg-dev qt6-base-dev-tools nsis
                          xvfb xauth xdotool openbox fonts-liberation2)
# The web page: emscripten for the core, GoogleTest's source to build its
# tests with it, node to run them and to build the page, fontTools (with
# Brotli, to read WOFF2) to cut the caption face down and WOFF2's compressor
# for it, Qt SVG (with the OpenGL headers Qt's CMake files ask for) to draw
# the home-screen icons as the window's icon is drawn, esbuild to bundle the
# page's script, and the three engines the page's tests run in: Chromium,
# Firefox ESR, and WebKitGTK's WebDriver (its MiniBrowser comes with the
# library), which runs on an X server of its own; Chromium's setuid sandbox,
# which it needs where a user may not make namespaces; for Orca reading the page,
# an X server with a window manager, xdotool to type, a session bus, the
# accessibility bus and Orca. npm comes with some builds of node; Debian
# packs it apart.
web_packages=(cmake make g++ libfast-float-dev googletest emscripten nodejs
              python3-fonttools python3-brotli woff2 qt6-base-dev qt6-svg-dev libgl-dev
              esbuild chromium chromium-sandbox firefox-esr webkit2gtk-driver
              xvfb xauth xdotool openbox dbus at-spi2-core orca)
case $command in
  run) ;;
  test | release-tests | sanitize) packages+=("${test_packages[@]}") ;;
  clang) packages+=("${test_packages[@]}" clang) ;;
  windows-core-tests) packages=("${windows_packages[@]}") ;;
  windows) packages+=("${windows_packages[@]}" "${windows_program_packages[@]}") ;;
  web) packages=("${web_packages[@]}")
       command -v npm >/dev/null || packages+=(npm) ;;
  # tools/fresh-machine.sh makes its new system with debootstrap.
  fresh-machine) packages=(debootstrap) ;;
  *) echo "setup-machine.sh: no such command: $command" >&2; exit 2 ;;
esac

# Runs a command as root: directly when root, else through sudo when there
# is one; false when neither.
as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    return 1
  fi
}
can_be_root() { [[ $(id -u) -eq 0 ]] || command -v sudo >/dev/null; }

install_missing() {
  # Without Debian's tools, install nothing: CMake names what it cannot find.
  command -v dpkg-query >/dev/null && command -v apt-get >/dev/null || return 0
  # One question to dpkg for all of them: one a package takes seconds on a
  # busy machine.
  local missing=() installed p
  # dpkg-query exits 1 when it has never heard of one of them, as on a new
  # machine: that answer is still complete for the ones it knows.
  installed=" $( { dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true; } \
               | awk '/ install ok installed$/ {print $1}' | tr '\n' ' ') "
  for p in "${packages[@]}"; do
    [[ $installed == *" $p "* ]] || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return
  if ! can_be_root; then
    echo "Please install these Debian packages (as root: apt-get install ${missing[*]})" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  # Another apt (an unattended upgrade, a second checkout's set-up) may hold
  # the lock for a while: wait for it rather than fail.
  as_root apt-get -o DPkg::Lock::Timeout=900 update -q
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends \
    "${missing[@]}" </dev/null
}

# The locales the separator tests run in, listed once in tests/locales.txt.
# Generated where the system has the means to; elsewhere those tests say
# that the locale is missing.
ensure_test_locales() {
  local name test_locales have missing=()
  mapfile -t test_locales < <(awk '!/^#/ && NF {print $1}' tests/locales.txt)
  # locale -a names them as glibc does (de_DE.utf8): compared in lower case
  # without the dash, so that a generated locale is not generated again.
  have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8$/utf8/')
  for name in "${test_locales[@]}"; do
    local lower=${name,,}
    grep -xF "${lower/utf-8/utf8}" <<<"$have" >/dev/null || missing+=("$name")
  done
  [[ ${#missing[@]} -eq 0 ]] && return
  # locale-gen lives in /usr/sbin, which is on root's PATH but not on a
  # user's, even one with sudo.
  local locale_gen
  locale_gen=$(PATH=$PATH:/usr/sbin:/sbin command -v locale-gen || true)
  if [[ -z $locale_gen ]] || ! can_be_root; then
    echo "Please generate these locales for the separator tests: ${missing[*]}" >&2
    return
  fi
  echo "Generating the locales for the decimal-separator tests: ${missing[*]}"
  if [[ -f /etc/locale.gen ]]; then
    for name in "${missing[@]}"; do
      as_root sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
      grep -q "^${name} UTF-8" /etc/locale.gen \
        || echo "${name} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    done
    as_root "$locale_gen"
  else
    # Ubuntu's locale-gen takes the locales by name instead.
    as_root "$locale_gen" "${missing[@]}"
  fi
}

# apt's source entries of one TYPE (deb or deb-src) whose suite matches
# SUITE_RE (an extended regular expression for the whole suite name), in
# both of apt's formats: the one-line entries of sources.list and *.list
# files, printed as they are, and the stanzas of *.sources files (deb822),
# printed whole, each after a blank line, those switched off with
# "Enabled: no" left out. The one reading of apt's sources, for both
# asking whether a deb-src entry is there and copying the deb entries into
# one.
apt_entries() {
  local type=$1 suite_re=$2 f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] || continue
    grep -E "^[[:space:]]*${type}[[:space:]]+(\[[^]]*\][[:space:]]+)?[^[:space:]]+[[:space:]]+$suite_re([[:space:]]|$)" "$f" || true
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    awk -v type="$type" -v suite_re="^($suite_re)$" '
      BEGIN { RS = "" }
      { types = suites = ""; enabled = 1
        n = split($0, lines, "\n")
        for (i = 1; i <= n; i++) {
          if (lines[i] ~ /^[Tt]ypes:/) types = substr(lines[i], 7)
          if (lines[i] ~ /^[Ss]uites:/) suites = substr(lines[i], 8)
          if (tolower(lines[i]) ~ /^enabled:[ \t]*no/) enabled = 0
        }
        if (!enabled) next
        has_type = has_suite = 0
        m = split(types, words, /[ \t]+/)
        for (i = 1; i <= m; i++) if (words[i] == type) has_type = 1
        m = split(suites, words, /[ \t]+/)
        for (i = 1; i <= m; i++) if (words[i] ~ suite_re) has_suite = 1
        if (has_type && has_suite) print "\n" $0 }' "$f"
  done
}

# Qt for Windows is built from the source Debian built the host's Qt from,
# which apt fetches only with a deb-src entry for the system's suite. When
# none is configured, one is added in a file of its own, a copy of the
# system's own entries for that suite (and its -updates and -security) with
# deb-src for deb; when it has none to copy, it says so and stops.
ensure_deb_src() {
  command -v apt-get >/dev/null || return 0
  local suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [[ -n $suite ]] || return 0
  [[ -n $(apt_entries deb-src "$suite") ]] && return
  if ! can_be_root; then
    echo "Please add a deb-src entry for $suite to apt's sources (as root)" >&2
    exit 1
  fi
  local entries lines stanzas target
  entries=$(apt_entries deb "$suite(-[a-z]+)?")
  # One-line entries start with "deb"; stanzas with a blank line.
  lines=$(grep -E '^[[:space:]]*deb[[:space:]]' <<<"$entries" \
          | sed -E 's/^([[:space:]]*)deb/\1deb-src/' || true)
  stanzas=$(grep -vE '^[[:space:]]*deb[[:space:]]' <<<"$entries" \
            | sed -E 's/^[Tt]ypes:.*/Types: deb-src/' || true)
  if [[ -n ${stanzas//[[:space:]]/} ]]; then
    target=/etc/apt/sources.list.d/tovrin-deb-src.sources
    sed '1{/^$/d}' <<<"$stanzas" | as_root tee "$target" >/dev/null
  elif [[ -z $lines ]]; then
    echo "apt has no entries for $suite to copy as deb-src entries: please add a deb-src entry for $suite to apt's sources" >&2
    exit 1
  else
    target=/etc/apt/sources.list.d/tovrin-deb-src.list
    printf '%s\n' "$lines" | as_root tee "$target" >/dev/null
  fi
  echo "Added apt source entries (deb-src) for $suite in $target, to fetch Qt's source"
  as_root apt-get -o DPkg::Lock::Timeout=900 update -q
}

install_missing
case $command in
  test | clang | release-tests | sanitize) ensure_test_locales ;;
  # Only when Qt for Windows is still to be built from source: a cached or
  # unpacked build of the current recipe needs no source.
  windows) tools/windows/qt-is-built.sh || ensure_deb_src ;;
esac
