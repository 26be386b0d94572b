"""The caption face as the page sends it: every letter the page's texts use
in any of its languages that the original face draws is still drawn by it,
its kerning is in GPOS alone (Firefox rejects the legacy `kern` table of
this face), and it goes out under a name of its own with its licence.

    face_test.py SITE_DIR ORIGINAL_FACE.ttf

The page's texts are read from the built index.html, as the page reads them:
the English source texts and each language's translations.
"""
import json
import os
import re
import sys
import unittest

from fontTools.ttLib import TTFont

SITE, ORIGINAL = sys.argv[1], sys.argv[2]
FACE = os.path.join(SITE, os.path.splitext(os.path.basename(ORIGINAL))[0] + ".woff2")


def page_texts():
    """{language: every text the page carries for it}."""
    with open(os.path.join(SITE, "index.html"), encoding="utf-8") as file:
        html = file.read()
    found = re.search(r'<script type="application/json" id="texts">(.*?)</script>', html, re.S)
    assert found, "index.html carries no texts"
    languages = json.loads(found.group(1))
    sources = [source for texts in languages.values() for source in texts]
    return {language: sources if language == "en" else list(texts.values())
            for language, texts in languages.items()}


class Face(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.face = TTFont(FACE)
        cls.original = TTFont(ORIGINAL)

    def test_every_letter_of_every_language_is_drawn(self):
        drawn = self.face.getBestCmap()
        had = self.original.getBestCmap()
        texts = page_texts()
        self.assertGreater(len(texts), 1)
        for language, language_texts in texts.items():
            with self.subTest(language=language):
                used = {ord(c) for text in language_texts for c in text}
                missing = sorted(c for c in used if c in had and c not in drawn)
                self.assertEqual("".join(map(chr, missing)), "")

    def test_printable_ascii_is_drawn(self):
        drawn = self.face.getBestCmap()
        for c in range(0x20, 0x7F):
            with self.subTest(character=chr(c)):
                self.assertIn(c, drawn)

    def test_kerning_in_gpos_alone(self):
        self.assertNotIn("kern", self.face)
        features = {record.FeatureTag: record.Feature.LookupCount
                    for record in self.face["GPOS"].table.FeatureList.FeatureRecord}
        self.assertGreater(features.get("kern", 0), 0)
        scripts = {record.ScriptTag for record in self.face["GPOS"].table.ScriptList.ScriptRecord}
        self.assertLessEqual({"latn", "cyrl"}, scripts)

    def test_renamed_with_its_licence(self):
        name = self.face["name"]
        original = self.original["name"]
        for name_id in (1, 3, 4, 6):
            with self.subTest(name_id=name_id):
                value = name.getDebugName(name_id)
                self.assertTrue(value)
                self.assertNotIn("PT Sans", value)
                self.assertNotIn("PTSans", value)
        for name_id in (0, 13, 14):
            with self.subTest(name_id=name_id):
                self.assertEqual(name.getDebugName(name_id), original.getDebugName(name_id))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
