#!/usr/bin/env python3
"""Every text the web page shows is in a context the page reads from the
window's catalogues, under a name of its own, never a C++ class's.

    page_texts.py LUPDATE SOURCE_DIR

The page takes its translations from the window's catalogues by context
(web/tools/build_site.mjs, pageContexts). A text filed under a class's name
(tr() in a QObject, or Q_DECLARE_TR_FUNCTIONS(some::Class)) would move to a
new context when the class is renamed, and the page, still asking for the
old one, would show it in English. So lupdate reads the window's sources
(SOURCE_DIR/ui and SOURCE_DIR/layout) afresh, and each text the page shows
(the control table's captions and tips, and the texts of the page's own
markup and scripts) must be found in one of the page's contexts, each of
which must be a name of its own.
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from translations_complete import WINDOW_SOURCES


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def unescape_js(text):
    return re.sub(r"\\(.)", r"\1", text)


def page_contexts(build_site):
    match = re.search(r"const pageContexts = \[([^\]]*)\];", build_site)
    if not match:
        return None
    return re.findall(r"'([^']*)'", match.group(1))


def page_texts(top):
    """The English texts the page shows, with where each comes from."""
    texts = {}
    table = os.path.join("layout", "control_table.h")
    for text in re.findall(r'QT_TRANSLATE_NOOP\("[^"]*",\s*"((?:[^"\\]|\\.)*)"\)',
                           read(os.path.join(top, table))):
        texts[text] = table
    site = os.path.join("web", "site")
    scripts = [os.path.join(site, name) for name in sorted(os.listdir(os.path.join(top, site)))
               if name.endswith((".js", ".html"))]
    for script in (*scripts, os.path.join("web", "tools", "build_site.mjs")):
        source = read(os.path.join(top, script))
        for text in re.findall(r"\btr\('((?:[^'\\]|\\.)*)'\)", source):
            texts[unescape_js(text)] = script
        for text in re.findall(r'data-text="([^"$]+)"', source):
            texts[text] = script
    return texts


def window_contexts(lupdate, top):
    """Context name to the source texts lupdate files under it."""
    with tempfile.TemporaryDirectory() as scratch:
        catalogue = os.path.join(scratch, "tovrin_en.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                        "-extensions", "cpp,h", "-I", top,
                        *[os.path.join(top, folder) for folder in WINDOW_SOURCES],
                        "-ts", catalogue], check=True)
        found = {}
        for context in ElementTree.parse(catalogue).getroot().iter("context"):
            found.setdefault(context.findtext("name"), set()).update(
                message.findtext("source") for message in context.iter("message"))
        return found


def problems_in(contexts, page, texts):
    """What keeps the page from finding its texts: CONTEXTS as lupdate files
    the window's texts, PAGE the contexts the page reads, TEXTS the texts
    it shows."""
    problems = []
    if page is None:
        return ["web/tools/build_site.mjs no longer lists its pageContexts"]
    for name in page:
        if "::" in name:
            problems.append(f"the page reads context {name!r}, a C++ name: a renamed class "
                            f"would leave the page in English")
        if name not in contexts:
            problems.append(f"the page reads context {name!r}, which the window's sources "
                            f"no longer have")
    for text, where in sorted(texts.items()):
        holders = sorted(name for name, sources in contexts.items() if text in sources)
        if not holders:
            problems.append(f"{text!r} ({where}) is not a text the window's sources translate")
        elif not set(holders) & set(page):
            problems.append(f"{text!r} ({where}) is filed under {', '.join(holders)}, "
                            f"which the page does not read: give it one of "
                            f"{', '.join(page)} (QCoreApplication::translate)")
    return problems


def main():
    lupdate, top = sys.argv[1:3]
    problems = problems_in(window_contexts(lupdate, top),
                           page_contexts(read(os.path.join(top, "web", "tools", "build_site.mjs"))),
                           page_texts(top))
    for problem in problems:
        print(f"FAIL: {problem}")
    if not problems:
        print("PASS: every text the page shows is in a context of its own that the page reads")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
