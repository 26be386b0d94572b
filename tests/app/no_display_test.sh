#!/usr/bin/env bash
# Started with no display to reach, the program says so in one line on
# standard error, in the language its window would have spoken, and exits
# with status 1: no abort, no core dump.
#   no_display_test.sh PROGRAM
set -u
program=$1
name=$(basename "$program")
failed=0

check() {  # what, the line after "PROGRAM: ", then env(1) arguments
  local what=$1 wanted="$name: $2" err status
  shift 2
  # Only what the row sets chooses the display and the language.
  err=$(timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
          -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$program" 2>&1 >/dev/null)
  status=$?
  if [[ $status -ne 1 || $err != "$wanted" ]]; then
    echo "FAIL: $what: status $status, wanted \"$wanted\", got:"
    printf '%s\n' "$err" | sed 's/^/    /'
    failed=1
  else
    echo "PASS: $what: $err"
  fi
}

# The message names the cause: nothing set, or the display that was set and
# could not be reached.
check "no display set" \
  "cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
check "a display nobody serves" \
  "cannot open its window: could not connect to the display (DISPLAY=:987)" \
  DISPLAY=:987

# In the user's language, chosen as the window's is (LANGUAGE first, then
# the locale), before Qt is there to translate: the lines are those of
# i18n/window/tovrin_de.ts and tovrin_ru.ts.
check "no display, LANGUAGE=de" \
  "Fenster kann nicht geöffnet werden: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)" \
  LANGUAGE=de
check "no display, LANG=ru_RU.UTF-8" \
  "не удаётся открыть окно: нет дисплея (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)" \
  LANG=ru_RU.UTF-8
check "a display nobody serves, LANGUAGE=de over LANG=ru_RU.UTF-8" \
  "Fenster kann nicht geöffnet werden: keine Verbindung zur Anzeige möglich (DISPLAY=:987)" \
  LANGUAGE=de LANG=ru_RU.UTF-8 DISPLAY=:987
check "no display, LANGUAGE=xx:ru (the first language the window speaks)" \
  "не удаётся открыть окно: нет дисплея (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)" \
  LANGUAGE=xx:ru
check "no display, an unknown language (LANGUAGE=xx): English" \
  "cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" \
  LANGUAGE=xx LANG=ru_RU.UTF-8
check "no display, an unknown locale (LANG=xx_XX.UTF-8): English" \
  "cannot open its window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" \
  LANG=xx_XX.UTF-8
exit $failed
