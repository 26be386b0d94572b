#!/usr/bin/env bash
# Whether the static Qt for Windows that tools/windows/build-qt.sh makes is in
# its cache and built from the current recipe: true (exit 0) when ./dev
# windows would use it as it is, false when it would spend an hour building
# it first. CI asks this before it builds the Windows program.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
# The same hash and stamp as build-qt.sh's.
prefix=${XDG_CACHE_HOME:-$HOME/.cache}/tovrin/qt-6.4.2-mingw64
stamp=$prefix/tovrin-recipe.sha256
recipe_hash=$(cat "$here/build-qt.sh" "$root/cmake/mingw64-compilers.cmake" | sha256sum | cut -d' ' -f1)
[[ -f $stamp && $(<"$stamp") == "$recipe_hash" ]]
