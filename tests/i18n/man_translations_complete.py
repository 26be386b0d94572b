#!/usr/bin/env python3
"""The man page is translated, whole and current, into every language the
window speaks, and names the window's buttons as the window does there.

    man_translations_complete.py PO4A SOURCE_DIR SUMMARY LANGUAGE...

The catalogues (SOURCE_DIR/i18n/man/LANGUAGE.po) are copied and brought up
to date from the English page (packaging/app.1.in) with po4a, as update_man_translations would,
so a paragraph changed in English and not yet translated fails here even
before anyone refreshes the catalogues; the template man.pot must already
be current. In each catalogue every entry must be translated and not
fuzzy, keep the @VARIABLES@ the build fills in, and give each button that
the English page writes as B<Calculate> (Alt+C) in the window's own words
and access key for that language (i18n/window/tovrin_LANGUAGE.ts), the key
named once: "計算(&C)" is B<計算> (Alt+C). Its NAME line gives the menu's
summary in that language: the translation of SUMMARY, the English one, in
i18n/desktop/LANGUAGE.po.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from catalogues import check_catalogues, entries, translation

BUTTON = re.compile(r"B<([^<>]+)> \(Alt\+(\w)\)")
VARIABLE = re.compile(r"@[A-Z_]+@")
# The English summary, which a translation replaces with its own: the menu
# entry's summary in that language (i18n/desktop/LANGUAGE.po).
SUMMARY = "@TOVRIN_SUMMARY_LOWER@"


def access_key(text):
    match = re.search(r"&([^&])", text.replace("&&", ""))
    return match.group(1).upper() if match else None


# The key in brackets after a caption, as Chinese, Japanese and Korean mark
# it: "計算(&C)". The page names the key once, after the caption: B<計算> (Alt+C).
KEY_AFTER_CAPTION = re.compile(r"\s*\(&[^&]\)$")


def buttons(ts_file):
    """The window's buttons in one language: English caption and access key
    to the translated caption and access key."""
    table = {}
    for message in ElementTree.parse(ts_file).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.findtext("translation") or ""
        if access_key(source) and access_key(translation):
            caption = KEY_AFTER_CAPTION.sub("", translation).replace("&", "")
            table[(source.replace("&", ""), access_key(source))] = (
                caption, access_key(translation))
    return table


def same_summary(text, summary):
    """The same words, the first in either case (a whatis line starts in
    lower case where the language allows)."""
    return bool(text) and bool(summary) and text[0].lower() == summary[0].lower() \
        and text[1:] == summary[1:]


def problems_in(po_file, ts_file, summary):
    problems = []
    window = buttons(ts_file)
    for msgid, msgstr, flags in entries(po_file):
        where = repr(msgid[:60])
        if "fuzzy" in flags:
            problems.append(f"{where} is fuzzy: the English changed since it was translated")
            continue
        if not msgstr.strip():
            problems.append(f"{where} is not translated")
            continue
        kept = [name for name in VARIABLE.findall(msgid) if name != SUMMARY]
        if sorted(kept) != sorted(VARIABLE.findall(msgstr)):
            problems.append(f"{where}: {msgstr!r} should keep {' '.join(kept) or 'no @VARIABLES@'}"
                            + (f" and put its summary for {SUMMARY}" if SUMMARY in msgid else ""))
        if SUMMARY in msgid and not same_summary(msgstr.split(" - ", 1)[-1], summary):
            problems.append(f"{where}: {msgstr!r} should end in the menu's summary "
                            f"in i18n/desktop, {summary!r}")
        wanted = []
        for caption, key in BUTTON.findall(msgid):
            if (caption, key.upper()) not in window:
                problems.append(f"{where}: the window has no button {caption} (Alt+{key})")
                continue
            wanted.append(window[(caption, key.upper())])
        given = [(caption, key.upper()) for caption, key in BUTTON.findall(msgstr)]
        if sorted(given) != sorted(wanted):
            shown = ", ".join(f"B<{c}> (Alt+{k})" for c, k in wanted)
            problems.append(f"{where}: {msgstr!r} should name the buttons as the window does: {shown}")
    return problems


def main():
    po4a, top, english_summary = sys.argv[1:4]
    languages = sys.argv[4:]
    with tempfile.TemporaryDirectory() as scratch:
        # The English page and the catalogues where po4a.cfg looks for them.
        os.mkdir(os.path.join(scratch, "packaging"))
        shutil.copy(os.path.join(top, "packaging", "app.1.in"), os.path.join(scratch, "packaging"))
        shutil.copytree(os.path.join(top, "i18n", "man"), os.path.join(scratch, "i18n", "man"))

        def refresh():
            subprocess.run([po4a, "--quiet", "--no-translations", "--force",
                            "--variable", "languages=" + " ".join(languages),
                            os.path.join("i18n", "man", "po4a.cfg")], cwd=scratch, check=True)

        def problems_of(language, po_file):
            menu = os.path.join(top, "i18n", "desktop", f"{language}.po")
            summary = translation(menu, english_summary) if os.path.exists(menu) else ""
            window = os.path.join(top, "i18n", "window", f"tovrin_{language}.ts")
            return problems_in(po_file, window, summary)

        failed = check_catalogues(os.path.join(scratch, "i18n", "man"), "i18n/man",
                                  languages, refresh, "update_man_translations", problems_of)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
