#!/usr/bin/env python3
"""The man page is translated, whole and current, into every language the
window speaks, and names the window's buttons as the window does there.

    man_translations_complete.py PO4A PACKAGING_DIR TS_DIR LANGUAGE...

The catalogues (PACKAGING_DIR/man/po/LANGUAGE.po) are copied and brought up
to date from the English page with po4a, as update_man_translations would,
so a paragraph changed in English and not yet translated fails here even
before anyone refreshes the catalogues; the template man.pot must already
be current. In each catalogue every entry must be translated and not
fuzzy, keep the @VARIABLES@ the build fills in, and give each button that
the English page writes as B<Calculate> (Alt+C) in the window's own words
and access key for that language (ui/i18n/tovrin_LANGUAGE.ts), the key
named once: "計算(&C)" is B<計算> (Alt+C). Its NAME line gives the menu's
summary in that language (packaging/summary.txt).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

BUTTON = re.compile(r"B<([^<>]+)> \(Alt\+(\w)\)")
VARIABLE = re.compile(r"@[A-Z_]+@")
# The English summary, which a translation replaces with its own: the line
# for its language in packaging/summary.txt.
SUMMARY = "@TOVRIN_SUMMARY_LOWER@"


def po_string(lines):
    text = "".join(re.fullmatch(r'\s*"(.*)"\s*', line).group(1) for line in lines)
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), m.group(0)), text)


def entries(path):
    """(msgid, msgstr, flags) of each live entry but the header."""
    found = []
    with open(path, encoding="utf-8") as file:
        blocks = file.read().split("\n\n")
    for block in blocks:
        lines = [line for line in block.splitlines() if line.strip()]
        # (Obsolete entries, "#~ msgid", are comments too.)
        if all(line.startswith("#") for line in lines):
            continue
        flags = set()
        parts = {}
        current = None
        for line in lines:
            if line.startswith("#,"):
                flags.update(flag.strip() for flag in line[2:].split(","))
            elif line.startswith("#"):
                continue
            elif line.startswith('"'):
                parts[current].append(line)
            else:
                keyword, rest = line.split(" ", 1)
                current = keyword
                parts[current] = [rest]
        msgid = po_string(parts["msgid"])
        if msgid == "":
            continue
        found.append((msgid, po_string(parts["msgstr"]), flags))
    return found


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


def summaries(path):
    table = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            if line.strip() and not line.startswith("#"):
                language, summary = line.rstrip("\n").split(" ", 1)
                table[language] = summary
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
            problems.append(f"{where}: {msgstr!r} should end in the summary of "
                            f"packaging/summary.txt, {summary!r}")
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
    po4a, packaging, ts_dir, languages = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    failed = False
    menu_summaries = summaries(os.path.join(packaging, "summary.txt"))
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copy(os.path.join(packaging, "app.1.in"), scratch)
        shutil.copytree(os.path.join(packaging, "man"), os.path.join(scratch, "man"))
        pot = os.path.join(scratch, "man", "po", "man.pot")
        before = {msgid for msgid, _, _ in entries(pot)}
        for language in languages:
            if not os.path.exists(os.path.join(scratch, "man", "po", f"{language}.po")):
                print(f"FAIL: packaging/man/po/{language}.po is missing "
                      "(cmake --build build --target update_man_translations starts it)")
                failed = True
        subprocess.run([po4a, "--quiet", "--no-translations", "--force",
                        "--variable", "languages=" + " ".join(languages),
                        os.path.join("man", "po4a.cfg")], cwd=scratch, check=True)
        after = {msgid for msgid, _, _ in entries(pot)}
        if before != after:
            print("FAIL: packaging/man/po/man.pot is out of date with packaging/app.1.in "
                  "(cmake --build build --target update_man_translations)")
            failed = True
        for language in languages:
            po_file = os.path.join(scratch, "man", "po", f"{language}.po")
            ts_file = os.path.join(ts_dir, f"tovrin_{language}.ts")
            problems = problems_in(po_file, ts_file, menu_summaries.get(language, ""))
            for problem in problems:
                print(f"FAIL: {language}: {problem}")
            failed = failed or bool(problems)
            if not problems:
                print(f"PASS: {language}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
