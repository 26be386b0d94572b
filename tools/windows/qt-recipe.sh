#!/usr/bin/env bash
# The static Qt for Windows, described once: its version, where it is built
# (its prefix in the cache), the hash of the recipe that builds it, and the
# name of the packed archive of that build. Everything is read from the
# recipe itself, tools/windows/build-qt.sh (its qt_version= line) and
# cmake/mingw64-compilers.cmake, hashed exactly as build-qt.sh hashes them.
#
# build-qt.sh keeps its own lines for these: its bytes are the recipe, and
# the hash names the prebuilt archives (qt-VERSION-mingw64-HASH12.tar.xz),
# so any edit there means building Qt again and packing a new archive.
#
#   tools/windows/qt-recipe.sh           prints NAME=value lines (for CMake)
#   source tools/windows/qt-recipe.sh    sets the same variables in bash
#
#   TOVRIN_QT_VERSION      6.x.y, as build-qt.sh's qt_version=
#   TOVRIN_QT_CACHE        ${XDG_CACHE_HOME:-~/.cache}/tovrin
#   TOVRIN_QT_PREFIX       $TOVRIN_QT_CACHE/qt-VERSION-mingw64, the install
#   TOVRIN_QT_STAMP        the recipe hash the install was built from
#   TOVRIN_QT_RECIPE_HASH  sha256 of build-qt.sh and mingw64-compilers.cmake
#   TOVRIN_QT_ARCHIVE      qt-VERSION-mingw64-<first 12 hex digits>.tar.xz
# shellcheck disable=SC2034  # read by those who source this
tovrin_qt_recipe_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tovrin_qt_recipe_script=$tovrin_qt_recipe_here/build-qt.sh
tovrin_qt_recipe_toolchain=$tovrin_qt_recipe_here/../../cmake/mingw64-compilers.cmake

TOVRIN_QT_VERSION=$(sed -n 's/^qt_version=\([0-9.]*\)$/\1/p' "$tovrin_qt_recipe_script")
TOVRIN_QT_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/tovrin
TOVRIN_QT_PREFIX=$TOVRIN_QT_CACHE/qt-$TOVRIN_QT_VERSION-mingw64
TOVRIN_QT_STAMP=$TOVRIN_QT_PREFIX/tovrin-recipe.sha256
TOVRIN_QT_RECIPE_HASH=$(cat "$tovrin_qt_recipe_script" "$tovrin_qt_recipe_toolchain" \
                        | sha256sum | cut -d' ' -f1)
TOVRIN_QT_ARCHIVE=qt-$TOVRIN_QT_VERSION-mingw64-${TOVRIN_QT_RECIPE_HASH:0:12}.tar.xz
unset tovrin_qt_recipe_here tovrin_qt_recipe_script tovrin_qt_recipe_toolchain

if [[ -z $TOVRIN_QT_VERSION ]]; then
  echo "qt-recipe.sh: no qt_version= line in build-qt.sh" >&2
  if [[ ${BASH_SOURCE[0]} == "$0" ]]; then exit 1; else return 1; fi
fi
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  for name in TOVRIN_QT_VERSION TOVRIN_QT_CACHE TOVRIN_QT_PREFIX TOVRIN_QT_STAMP \
              TOVRIN_QT_RECIPE_HASH TOVRIN_QT_ARCHIVE; do
    echo "$name=${!name}"
  done
fi
