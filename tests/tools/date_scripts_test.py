"""The check of the date scenes' scripts, which stops the content build as the game would refuse a script."""

import sys
import tempfile
import unittest
from unittest import mock
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from builder.assets import ContentError
from content import date_scripts


class DateScriptsTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        date_scripts.DATES = self.folder
        (self.folder / "date.en.txt").write_text("k1 Hello.\nk2 Yes\nk3 No\n")
        (self.folder / "date.animations.txt").write_text("wave``nod`happy`wave\n")

    def fault(self, script):
        (self.folder / "date.txt").write_text(script)
        with self.assertRaises(ContentError) as raised:
            date_scripts.check("date")
        return str(raised.exception).replace(str(self.folder) + "/", "")

    def test_it_reads_the_games_faults_with_their_lines(self):
        cases = {
            "k1\n\tk2": "date.txt:2: Invalid indentation on line 2 while parsing dialogue text",
            "{mood 1}\n{mood 2}\nk1": "date.txt:2: Duplicate metadata key mood on line 2",
            "{voiceover a}\nk1": "date.txt:2: Non-character text cannot contain voiceovers (on line 2)",
            "k1\n{jump away}": "date.txt:2: Invalid jump label away on line 2",
            "k1\n{mood 2\nk2": "date.txt:2: Unclosed tag on line 2",
            "{multiselect}\nk1": "date.txt:1: Multiselect nodes must contain text and responses on line 1",
            "".join("\t" * level + "- k2\n" for level in range(3000)): "date.txt:51: Responses nested deeper than 50 levels on line 51",
            "k1\n- k2\n\t{jump END}": "date.txt:3: Unexpected reserved meta tag jump, expected label or multiselect on line 3",
            "k1\nk2\x00\x01": "date.txt:2: Unreadable characters on line 2",
        }
        for script, message in cases.items():
            with self.subTest(script=script):
                self.assertEqual(self.fault(script), message)

    def test_it_refuses_what_the_writer_cannot_have_meant(self):
        cases = {
            "k1\n{label later}\nk2": "date.txt:2: this label tag ends the node before it, and does nothing",
            "k1\nk4": "date.txt:2: k4 has no English in date.en.txt",
            "{animation dance}\nk1": "date.txt:2: the animation dance is not in date.animations.txt",
            "{mood lots}\nk1": "date.txt:2: mood must be a whole number",
            "k1\n{frobnicate}\nk2": "date.txt:2: Unknown tag frobnicate on line 2",
            "k1\n- k2\n\t{Wink now}\n\tk3": "date.txt:3: Unknown tag wink on line 3",
            "k1\n\n{mood 1}\n{colour blue}": "date.txt:4: Unknown tag colour on line 4",
        }
        for script, message in cases.items():
            with self.subTest(script=script):
                self.assertEqual(self.fault(script), message)

    def test_it_takes_every_tag_that_the_date_reads(self):
        (self.folder / "date.txt").write_text("{transition Pool}\n{ANIMATION wave}\n{mood -1}\n{achievement 2}\n{voiceover v}\n[Revuv]: k1\n")
        texts, _english = date_scripts.check("date")
        self.assertEqual(set(texts[0].meta), {"transition", "animation", "mood", "achievement", "voiceover"})

    def test_the_list_of_tags_read_cannot_go_missing(self):
        header = self.folder / "LineTags.h"
        header.write_text("namespace LineTags\n{\n}\n")
        with mock.patch.object(date_scripts, "LINE_TAGS", header):
            self.assertEqual(self.fault("k1"), "LineTags.h: no tag of a line is named here")
        header.write_text('inline constexpr std::string_view Wink = "wink";\n')
        with mock.patch.object(date_scripts, "LINE_TAGS", header):
            self.assertEqual(self.fault("{mood 1}\nk1"), "date.txt:1: Unknown tag mood on line 1")

    def test_it_refuses_bytes_that_are_no_text(self):
        (self.folder / "date.txt").write_bytes(b"k1\nk2\n\x89PNG\n")
        with self.assertRaises(ContentError) as raised:
            date_scripts.check("date")
        self.assertEqual(str(raised.exception).replace(str(self.folder) + "/", ""), "date.txt:3: Unreadable characters on line 3")

    def test_a_sound_script_gives_its_texts(self):
        (self.folder / "date.txt").write_text("{animation wave}\n[Revuv]: k1\n- k2\n\t{mood -1}\n\tk3\n\t{jump END}\nk1\n")
        texts, english = date_scripts.check("date")
        self.assertEqual(sorted(text.key for text in texts), ["k1", "k1", "k2", "k3"])
        self.assertEqual({text.speaker for text in texts if text.key == "k1"}, {"Revuv", ""})
        self.assertEqual(english["k2"], "Yes")


if __name__ == "__main__":
    unittest.main()
