#!/usr/bin/env bash
# Builds the .deb from a finished build tree, checks its contents and
# metadata with the distribution's own validators, unpacks it and starts the
# unpacked program until its window shows, then closes it with Alt+X.
#   check_package.sh BUILD_DIR PACKAGE VERSION APP_ID "APP_NAME" "LANGUAGES"
# (on a display of its own: see tests/harness/private-x-server.sh). The
# names and version come from the project's identity in CMake.
set -euo pipefail
build=$(cd "$1" && pwd)
package=$2 version=$3 app_id=$4 app_name=$5 languages=$6
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/"${package}_${version}"_*.deb)
echo "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == "$package" ]] || fail "package name"
[[ $(field Version) == "$version" ]] || fail "version $(field Version)"
[[ $(field Recommends) == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland"
# Chinese and Japanese captions are drawn from the machine's CJK face.
[[ $(field Recommends) == *fonts-noto-cjk* ]] || fail "Recommends lacks fonts-noto-cjk"
[[ -n $(field Maintainer) ]] || fail "no maintainer"
depends=$(field Depends)
# The fonts are compiled in; the package needs no font package.
[[ $depends != *fonts-* ]] || fail "Depends names a font package: $depends"
# Qt's translations carry Qt's own words in the window's languages.
for lib in libqt6widgets6 libstdc++6 qt6-qpa-plugins qt6-translations-l10n; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
# The picture is replayed from paint commands recorded at build time; the
# program draws no SVG and needs no Qt SVG.
[[ $depends != *libqt6svg* ]] || fail "Depends names Qt SVG: $depends"

listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/$package \
            ./usr/share/applications/$app_id.desktop \
            ./usr/share/metainfo/$app_id.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
            ./usr/share/doc/$package/copyright; do
  grep -q " $path\$" <<<"$listing" || fail "missing $path"
done
# Directories 755, files 644 or 755 for the program, all owned by root.
bad=$(awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x)$/ || $2 != "root/root"' <<<"$listing")
[[ -z $bad ]] || fail "odd permissions or owners:"$'\n'"$bad"

dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/$app_id.desktop" \
  || fail "desktop-file-validate"
appstream=$(appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) || true
echo "$appstream"
grep -q "Validation was successful" <<<"$appstream" || fail "appstreamcli validate"
grep -qE "^[EW]:" <<<"$appstream" && fail "appstreamcli warnings"
# The menu entry and the store listing in every language the window speaks.
for language in $languages; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$scratch/root/usr/share/applications/$app_id.desktop" \
      || fail "the desktop entry has no $key[$language]"
  done
  for element in name summary p caption; do
    grep -q "<$element xml:lang=\"$language\">" "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml" \
      || fail "the metadata has no $element in $language"
  done
done
# The man page in every language the window speaks, where man looks for it,
# with a whatis line of its own: lexgrog (what mandb indexes with) reads the
# NAME section under its translated heading, and the summary there is not
# the English one.
english_whatis=$(lexgrog "$scratch/root/usr/share/man/man1/$package.1.gz") \
  || fail "lexgrog cannot read the English man page"
for language in $languages; do
  page=./usr/share/man/$language/man1/$package.1.gz
  grep -q " $page\$" <<<"$listing" || fail "missing $page"
  whatis=$(lexgrog "$scratch/root/$page") \
    || fail "lexgrog cannot read the man page in $language: man-db knows no such NAME heading" \
            "(keep the English NAME there)"
  [[ ${whatis#*: } != "${english_whatis#*: }" ]] || fail "the man page in $language is English: $whatis"
  echo "man page in $language: ${whatis#*: }"
done

lint=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges') || true
echo "lintian: ${lint:-clean}"
grep -qE "^[EW]: " <<<"$lint" && fail "lintian reported errors or warnings"

# The translations are inside the program: started in another language, the
# unpacked program shows its window under a title in that language, the name
# the menu gives it there.
for language in $languages; do
  name=$(sed -n "s/^Name\[$language\]=//p" "$scratch/root/usr/share/applications/$app_id.desktop")
  LANGUAGE=$language "$scratch/root/usr/bin/$package" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid $pid | head -1) \
    || { kill $pid; fail "the window never appeared in $language"; }
  title=$(xdotool getwindowname "$window")
  kill $pid; wait $pid 2>/dev/null || true
  [[ -n $title && $title != "$app_name" ]] || fail "the title in $language is \"$title\""
  [[ $title == "$name" ]] || fail "the title in $language is \"$title\", the menu's name \"$name\""
  echo "$language: $title"
done

# The unpacked program must start and show its window.
"$scratch/root/usr/bin/$package" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${app_name}\$" | head -1) \
  || { kill $pid; fail "the window never appeared"; }
echo "window $window is up"
# A dock matches the running window to its desktop entry by the window's
# class, and shows the icon the window carries.
wm_class=$(xprop -id "$window" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$scratch/root/usr/share/applications/$app_id.desktop")
[[ -n $startup_class && $wm_class == *", \"$startup_class\"" ]] \
  || fail "window class ($wm_class) does not match StartupWMClass ($startup_class)"
# (Read whole first: grep -q stopping early would break xprop's pipe.)
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ $icon == *"Icon ("* ]] || fail "the window carries no icon"
xdotool windowfocus --sync "$window" key alt+x
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then kill $pid; fail "Alt+X did not end the program"; fi
wait $pid || fail "the program exited with status $?"
echo "PASS"
