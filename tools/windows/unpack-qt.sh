#!/usr/bin/env bash
# Puts a packed build of the static Qt for Windows into the cache, where
# build-qt.sh would have built it, when the cache lacks a build of the
# current recipe and FOLDER holds the archive made from that recipe
# (qt-VERSION-mingw64-<first 12 hex digits of the recipe hash>.tar.xz, as
# qt-recipe.sh names it). Then qt-is-built.sh accepts it, and ./dev windows
# builds the program in minutes instead of building Qt for an hour.
#
#   tools/windows/unpack-qt.sh FOLDER
#
# Exit 0 when the cache then holds a current Qt (already there, or
# unpacked); 1, saying why, when it does not: no archive of this recipe in
# FOLDER (the recipe changed since the archive was packed: build-qt.sh
# builds Qt anew, and the archive is to be packed again from its build).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[[ $# -eq 1 ]] || { sed -n '2,14s/^# \{0,1\}//p' "$0" >&2; exit 2; }
folder=$1
# shellcheck source=qt-recipe.sh
source "$here/qt-recipe.sh"

if "$here/qt-is-built.sh"; then
  echo "Qt $TOVRIN_QT_VERSION for Windows of the current recipe is in $TOVRIN_QT_PREFIX"
  exit 0
fi
archive=$folder/$TOVRIN_QT_ARCHIVE
if [[ ! -f $archive ]]; then
  echo "No $TOVRIN_QT_ARCHIVE in $folder: no packed Qt for Windows of the current recipe" >&2
  others=$(cd "$folder" 2>/dev/null && ls qt-*-mingw64-*.tar.xz 2>/dev/null | tr '\n' ' ')
  if [[ -n $others ]]; then
    echo "(it holds ${others% }: packed from another recipe, since" \
         "tools/windows/build-qt.sh or cmake/mingw64-compilers.cmake changed)" >&2
  fi
  exit 1
fi

# Unpacked beside the cache's Qt and moved into place whole, so that an
# interrupted unpack never leaves a Qt that looks built.
echo "Unpacking $archive into $TOVRIN_QT_CACHE"
mkdir -p "$TOVRIN_QT_CACHE"
unpack=$(mktemp -d "$TOVRIN_QT_CACHE/unpack.XXXXXX")
trap 'rm -rf "$unpack"' EXIT
tar -xJf "$archive" -C "$unpack"
name=$(basename "$TOVRIN_QT_PREFIX")
if [[ ! -d $unpack/$name ]]; then
  echo "$archive holds no $name/ folder" >&2
  exit 1
fi
rm -rf "$TOVRIN_QT_PREFIX"
mv "$unpack/$name" "$TOVRIN_QT_PREFIX"
if ! "$here/qt-is-built.sh"; then
  echo "$archive unpacked, but its stamp is not the current recipe's hash" >&2
  exit 1
fi
echo "Qt $TOVRIN_QT_VERSION for Windows of the current recipe is in $TOVRIN_QT_PREFIX"
