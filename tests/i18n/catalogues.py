"""Reading the translations the tests check: gettext catalogues (.po) and
the window's Qt Linguist files (.ts)."""

import os
import re
import xml.etree.ElementTree as ElementTree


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


def translation(po_file, msgid):
    """The catalogue's translation of MSGID, or "" where it has none."""
    return next((msgstr for found, msgstr, _ in entries(po_file) if found == msgid), "")


def ts_translation(ts_file, context, source):
    """The finished translation of SOURCE in CONTEXT of a Qt Linguist file,
    or "" where it has none."""
    for found in ElementTree.parse(ts_file).getroot().iter("context"):
        if found.findtext("name") != context:
            continue
        for message in found.iter("message"):
            element = message.find("translation")
            if message.findtext("source") == source and element is not None \
                    and element.get("type") is None:
                return element.text or ""
    return ""


def check_catalogues(folder, shown, languages, refresh, target, problems_of):
    """Checks a scratch copy of the catalogues FOLDER/LANGUAGE.po and their
    template FOLDER/*.pot (SHOWN is where they really are, for the reader).
    Each language must have a catalogue; REFRESH() brings the copies up to
    date from the English, as the build's TARGET does, and the template must
    have been current already; PROBLEMS_OF(language, catalogue) lists what is
    wrong with each refreshed catalogue. Prints a PASS or FAIL line for each;
    returns whether anything failed."""
    template = next(os.path.join(folder, name) for name in os.listdir(folder)
                    if name.endswith(".pot"))
    failed = False
    before = {msgid for msgid, _, _ in entries(template)}
    for language in languages:
        if not os.path.exists(os.path.join(folder, f"{language}.po")):
            print(f"FAIL: {shown}/{language}.po is missing "
                  f"(cmake --build build --target {target} starts it)")
            failed = True
    refresh()
    if before != {msgid for msgid, _, _ in entries(template)}:
        print(f"FAIL: {shown}/{os.path.basename(template)} is out of date with the English "
              f"(cmake --build build --target {target})")
        failed = True
    for language in languages:
        problems = problems_of(language, os.path.join(folder, f"{language}.po"))
        for problem in problems:
            print(f"FAIL: {language}: {problem}")
        failed = failed or bool(problems)
        if not problems:
            print(f"PASS: {language}")
    return failed
