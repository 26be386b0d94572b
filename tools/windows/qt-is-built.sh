#!/usr/bin/env bash
# Whether the static Qt for Windows that tools/windows/build-qt.sh makes is in
# its cache and built from the current recipe: true (exit 0) when ./dev
# windows would use it as it is, false when it would spend an hour building
# it first. CI asks this before it builds the Windows program. The place,
# stamp and hash are the recipe's own (qt-recipe.sh).
set -euo pipefail
# shellcheck source=qt-recipe.sh
source "$(dirname "${BASH_SOURCE[0]}")/qt-recipe.sh"
[[ -f $TOVRIN_QT_STAMP && $(<"$TOVRIN_QT_STAMP") == "$TOVRIN_QT_RECIPE_HASH" ]]
