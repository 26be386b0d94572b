#!/usr/bin/env python3
"""Every shipped language has a finished translation of every text the
program shows or speaks, as the sources have them now.

    translations_complete.py LUPDATE SOURCE_DIR TS_FILE...

Each .ts file is copied and brought up to date with lupdate from the
window's sources (SOURCE_DIR/ui, and the control table's captions in
SOURCE_DIR/layout), as update_translations does, so a text added to the code and not yet translated fails here even
before anyone refreshes the files. A translation must be finished, keep the
source's placeholders (%1) and, where the source marks an access key with
'&', mark exactly one.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The folders whose texts the window shows, as qt_add_translations reads them.
WINDOW_SOURCES = ("ui", "layout")


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_in(path):
    problems = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name}: {source!r}"
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{where} is not translated")
                continue
            text = translation.text or ""
            if not text.strip():
                problems.append(f"{where} has an empty translation")
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                problems.append(f"{where}: {text!r} does not keep the placeholders")
            if access_keys(source) and access_keys(text) != 1:
                problems.append(f"{where}: {text!r} marks {access_keys(text)} access keys")
    return problems


def main():
    lupdate, top, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    sources = [os.path.join(top, folder) for folder in WINDOW_SOURCES]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts_file))
            shutil.copy(ts_file, copy)
            # The include path lets lupdate read each class's header, and
            # so name a class in a namespace as moc does.
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-extensions", "cpp,h", "-I", top, *sources, "-ts", copy],
                           check=True)
            problems = problems_in(copy)
            language = os.path.basename(ts_file)
            for problem in problems:
                print(f"FAIL: {language}: {problem}")
            if not problems:
                print(f"PASS: {language}")
            failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
