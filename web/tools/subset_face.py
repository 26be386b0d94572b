#!/usr/bin/env python3
"""Cuts the caption face down to what the page can show in it, with fontTools.

  subset_face.py FACE.ttf OUTPUT.ttf CATALOGUE.ts...

The face keeps:
  1. the glyph of every character of the catalogues' texts, sources and
     translations, in every context: whatever text of any language the page
     shows in the face, its letters are there, and a new translation brings
     its own letters with it;
  2. printable ASCII, and every decimal digit and decimal separator the face
     has, whatever numbering the browser's locale writes;
  3. the layout features a browser applies by itself (kerning in GPOS,
     ligatures, localised forms), for every script the face has.
It loses:
  4. the legacy `kern` table, which GPOS repeats: in this face it is longer
     than its 16-bit length field can say, and Firefox's font checker then
     rejects it and logs errors on every load;
  5. the TrueType hinting (instructions, hdmx): most of the glyph data,
     which phones and Macs ignore;
  6. its name: the face's licence lets a changed copy go out only under a
     name other than the original, so the family is renamed; the copyright,
     the licence and its address stay in the name table, as the licence asks.
Characters the face never had (Arabic, Chinese and the like) are not in it
either: the browser draws them in the next family of the page's list.
"""
import sys
import unicodedata
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Tovrin Captions"
POSTSCRIPT_NAME = "TovrinCaptions-Regular"
# Arabic decimal separator (٫), which Arabic and Persian numbers use.
SEPARATORS = "\u066b"


def catalogue_text(path):
    """Every character of the catalogue's sources and translations."""
    text = []
    for message in ET.parse(path).getroot().iter("message"):
        for part in ("source", "translation"):
            element = message.find(part)
            if element is not None:
                # itertext: a plural's translation is in <numerusform>s.
                text.extend(element.itertext())
    return "".join(text)


def main(face_path, output_path, catalogues):
    font = TTFont(face_path, recalcTimestamp=False)
    cmap = font.getBestCmap()
    wanted = {chr(c) for c in range(0x20, 0x7F)} | set(SEPARATORS)
    wanted |= {chr(c) for c in cmap if unicodedata.category(chr(c)) == "Nd"}
    for path in catalogues:
        wanted |= set(catalogue_text(path))

    options = subset.Options()
    options.layout_scripts = ["*"]
    options.legacy_kern = False  # 4. (fontTools' default too)
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted])
    subsetter.subset(font)

    name = font["name"]
    version = name.getDebugName(5) or ""
    for name_id in (1, 3, 4, 6, 16, 17, 18, 21, 22):
        name.removeNames(nameID=name_id)
    name.setName(FAMILY, 1, 3, 1, 0x409)
    name.setName(f"{FAMILY}: {version}", 3, 3, 1, 0x409)
    name.setName(FAMILY, 4, 3, 1, 0x409)
    name.setName(POSTSCRIPT_NAME, 6, 3, 1, 0x409)
    font.save(output_path, reorderTables=True)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__.split("\n\n")[1])
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
