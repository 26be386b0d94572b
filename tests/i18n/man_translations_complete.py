#!/usr/bin/env python3
"""The man page is translated, whole and current, into every language the
window speaks, and names the window's buttons as the window does there.

    man_translations_complete.py PO4A PACKAGING_DIR TS_DIR SUMMARY LANGUAGE...

The catalogues (PACKAGING_DIR/man/po/LANGUAGE.po) are copied and brought up
to date from the English page with po4a, as update_man_translations would,
so a paragraph changed in English and not yet translated fails here even
before anyone refreshes the catalogues; the template man.pot must already
be current. In each catalogue every entry must be translated and not
fuzzy, keep the @VARIABLES@ the build fills in, and give each button that
the English page writes as B<Calculate> (Alt+C) in the window's own words
and access key for that language (ui/i18n/tovrin_LANGUAGE.ts), the key
named once: "計算(&C)" is B<計算> (Alt+C). Its NAME line gives the menu's
summary in that language: the translation of SUMMARY, the English one, in
PACKAGING_DIR/po/LANGUAGE.po.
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
# entry's summary in that language (packaging/po/LANGUAGE.po).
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
                            f"in packaging/po, {summary!r}")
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
    po4a, packaging, ts_dir, english_summary = sys.argv[1:5]
    languages = sys.argv[5:]
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copy(os.path.join(packaging, "app.1.in"), scratch)
        shutil.copytree(os.path.join(packaging, "man"), os.path.join(scratch, "man"))

        def refresh():
            subprocess.run([po4a, "--quiet", "--no-translations", "--force",
                            "--variable", "languages=" + " ".join(languages),
                            os.path.join("man", "po4a.cfg")], cwd=scratch, check=True)

        def problems_of(language, po_file):
            menu = os.path.join(packaging, "po", f"{language}.po")
            summary = translation(menu, english_summary) if os.path.exists(menu) else ""
            return problems_in(po_file, os.path.join(ts_dir, f"tovrin_{language}.ts"), summary)

        failed = check_catalogues(os.path.join(scratch, "man", "po"), "packaging/man/po",
                                  languages, refresh, "update_man_translations", problems_of)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
