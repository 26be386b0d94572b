#!/usr/bin/env python3
"""The menu entry and the store listing are translated, whole and current,
into every language the window speaks, and name the program as its window
does there.

    packaging_translations_complete.py MSGFMT SOURCE_DIR APP_NAME \
        LANGUAGES UPDATE_COMMAND...

The catalogues (SOURCE_DIR/i18n/desktop/LANGUAGE.po) are copied and brought up to
date from the English desktop entry and metadata by UPDATE_COMMAND, the
command of update_packaging_translations without its -DCATALOGUES and -P
(given here), so a sentence changed in English and not yet translated fails
even before anyone refreshes the catalogues; the template desktop.pot
must already be current. LANGUAGES is a space-separated list. In each
catalogue every entry must be translated and not fuzzy, msgfmt must accept
it, a list (the desktop entry's keywords) must stay a list, and the
program's name must be the window's title as i18n/window/tovrin_LANGUAGE.ts
translates it, which is what the title bar shows beside the menu's entry.
"""

import os
import shutil
import subprocess
import sys
import tempfile

from catalogues import check_catalogues, entries, ts_translation

TITLE_CONTEXT = "Form"


def problems_in(msgfmt, po_file, ts_file, app_name):
    problems = []
    checked = subprocess.run([msgfmt, "--check", "-o", os.devnull, po_file],
                             capture_output=True, text=True)
    if checked.returncode != 0:
        problems.append(f"msgfmt --check: {checked.stderr.strip()}")
    found = {}
    for msgid, msgstr, flags in entries(po_file):
        found[msgid] = msgstr
        where = repr(msgid[:60])
        if "fuzzy" in flags:
            problems.append(f"{where} is fuzzy: the English changed since it was translated")
        elif not msgstr.strip():
            problems.append(f"{where} is not translated")
        elif msgid.endswith(";") and not msgstr.endswith(";"):
            problems.append(f"{where}: {msgstr!r} should be a list ending in ';' as the English is")
    title = ts_translation(ts_file, TITLE_CONTEXT, app_name) if os.path.exists(ts_file) else ""
    if app_name not in found:
        problems.append(f"the English files no longer carry the name {app_name!r}")
    elif found[app_name] != title:
        problems.append(f"names the program {found[app_name]!r}, the window's title is {title!r} "
                        f"({os.path.basename(ts_file)})")
    return problems


def main():
    msgfmt, top, app_name, languages = sys.argv[1:5]
    update = sys.argv[5:]
    languages = languages.split()
    with tempfile.TemporaryDirectory() as scratch:
        catalogues = os.path.join(scratch, "desktop")
        shutil.copytree(os.path.join(top, "i18n", "desktop"), catalogues)

        def refresh():
            script = os.path.join(top, "packaging", "update_desktop_catalogues.cmake")
            subprocess.run(update + [f"-DCATALOGUES={catalogues}", "-P", script],
                           check=True, stdout=subprocess.DEVNULL)

        def problems_of(language, po_file):
            window = os.path.join(top, "i18n", "window", f"tovrin_{language}.ts")
            return problems_in(msgfmt, po_file, window, app_name)

        failed = check_catalogues(catalogues, "i18n/desktop", languages, refresh,
                                  "update_packaging_translations", problems_of)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
