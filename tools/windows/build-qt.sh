#!/usr/bin/env bash
# Builds the static Qt for Windows that the calculator's Windows build links:
# Debian's own source of the Qt the host has (6.4.2), cross-compiled with
# MinGW-w64, into ${XDG_CACHE_HOME:-~/.cache}/tovrin/qt-6.4.2-mingw64.
#
#   tools/windows/build-qt.sh
#
# It builds only when this recipe (this script and the compiler settings it
# uses) has changed since the last build: the install keeps a hash of them.
# About an hour of two cores; run by ./dev windows, which installs what it
# needs first (the MinGW compilers, the host's Qt tools, Ninja, dpkg-dev) and
# an apt deb-src entry to fetch the source with. The build is logged to
# build.log in the work folder beside the install, which is removed once the
# build has succeeded.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)

qt_version=6.4.2
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tovrin
prefix=$cache/qt-$qt_version-mingw64
work=$cache/qt-$qt_version-mingw64-work
toolchain=$root/cmake/mingw64-compilers.cmake
jobs=${TOVRIN_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}

recipe_hash=$(cat "${BASH_SOURCE[0]}" "$toolchain" | sha256sum | cut -d' ' -f1)
stamp=$prefix/tovrin-recipe.sha256
if [[ -f $stamp && $(<"$stamp") == "$recipe_hash" ]]; then
  echo "Qt $qt_version for Windows is up to date in $prefix"
  exit 0
fi

# The host's Qt runs the build's tools (moc, rcc, uic, ...), so the source is
# the one Debian built it from, of the very same version.
host_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
if [[ $host_version != "$qt_version"* ]]; then
  echo "The host's Qt is $host_version; this recipe builds Qt $qt_version" >&2
  exit 1
fi

rm -rf "$work" "$prefix"
mkdir -p "$work"
log=$work/build.log
echo "Building Qt $qt_version for Windows into $prefix (log: $log)"
cd "$work"
apt-get source --download-only "qt6-base=$host_version" >>"$log" 2>&1 \
  || { echo "apt-get source qt6-base=$host_version failed: is there a deb-src entry? (see $log)" >&2; exit 1; }
# Unpacked with Debian's patches applied, as the host's Qt was built.
dpkg-source --no-check -x qt6-base_*.dsc qtbase >>"$log" 2>&1

# Static, with the compiler's run time linked in too; cross-compiled with the
# host's Qt tools. Only what the calculator and its window tests use: Core,
# Gui, Widgets, Test and the Windows platform plugin with its styles.
#   tabletevent: Debian's source leaves out the Wintab headers it needs.
#   directwrite3: with Direct2D off, Qt 6.4.2 still builds the DirectWrite 3
#     font engine and then fails to link anything against it.
configure_options=(
  -prefix "$prefix"
  -release -static -static-runtime
  -xplatform win32-g++
  -qt-host-path /usr
  -nomake examples -nomake tests
  -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-xml
  -no-feature-concurrent -no-feature-printsupport
  -no-opengl -no-feature-vulkan
  -no-feature-direct2d -no-feature-directwrite3
  -no-feature-tabletevent
  -no-icu -no-freetype -no-libjpeg
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion
)
cmake_options=(
  -DCMAKE_TOOLCHAIN_FILE="$toolchain"
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
mkdir build
cd build
{
  echo "== configure ${configure_options[*]} -- ${cmake_options[*]}"
  ../qtbase/configure "${configure_options[@]}" -- "${cmake_options[@]}"
  echo "== build"
  nice -n 15 cmake --build . --parallel "$jobs"
  echo "== install"
  cmake --install .
} >>"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "Building Qt failed; the log is $log" >&2; exit 1; }

echo "$recipe_hash" >"$stamp"
cd "$cache"
rm -rf "$work"
echo "Qt $qt_version for Windows is built in $prefix"
