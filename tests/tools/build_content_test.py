"""The content builder, on a handful of tiny assets."""

import json
import multiprocessing
import sys
import tempfile
import unittest
import zipfile
from unittest import mock
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from build_content import build
from builder.assets import Collector, ContentError, read_text
from builder.packages import MAX_ASSET_BYTES
from builder.cache import SEMAPHORE_FOLDER, Cache

SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>'


def beep(length):
    return b"~" * length


def sample(jobs="Baker", beep_length=3):
    out = Collector()
    out.svg(None, "square", SQUARE)
    out.text("universe/gamedata", "Jobs", jobs)
    out.svg("late/late", "icon", SQUARE)
    out.sound("late/audio", "hello", beep, beep_length)
    out.leave_on_server("late")
    return out


class BuildContentTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)

    def build(self, content, out="out", cache="cache"):
        return build(content, self.root / out, Cache(self.root / cache), jobs=2)

    def files(self, out="out"):
        folder = self.root / out
        return {str(path.relative_to(folder)): path.read_bytes() for path in folder.rglob("*") if path.is_file()}

    def test_the_manifest_describes_the_files(self):
        self.build(sample())
        files = self.files()
        manifest = json.loads(files["resources/android_manifest.json"])
        self.assertTrue(files["resources/sprites/square.png"].startswith(b"\x89PNG"))
        for package, ships, entry in (
            ("universe/gamedata", True, "Jobs.txt"),
            ("late/late", True, "icon.png"),
            ("late/audio", False, "hello.wav"),
        ):
            with self.subTest(package):
                [version] = manifest[package]
                file = f"Android/{package}_{version['Name']}"
                self.assertRegex(version["Name"], "^[0-9a-f]{32}$")
                self.assertEqual(version["Size"], len(files[f"server/{file}"]))
                self.assertEqual(version["BuiltIn"], ships)
                self.assertEqual(f"shipped/{file}.bundle" in files, ships)
                with zipfile.ZipFile(self.root / "out/server" / file) as archive:
                    self.assertEqual(archive.namelist(), ["package.name", entry])
                    self.assertEqual(archive.read("package.name").decode(), package)

    def test_a_rebuild_remakes_only_what_changed_and_matches_a_clean_build(self):
        self.build(sample())
        self.assertEqual(self.build(sample()), 0)
        self.assertEqual(self.build(sample(jobs="Postman")), 1)
        self.assertEqual(self.build(sample(jobs="Postman", beep_length=4)), 1)
        self.build(sample(jobs="Postman", beep_length=4), out="clean", cache="clean-cache")
        self.assertEqual(self.files(), self.files("clean"))

    def test_bad_content_is_named_and_leaves_the_last_build_alone(self):
        self.build(sample())
        before = self.files()
        for named, spoil in (
            ("torn.png", lambda out: out.svg(None, "torn", "<svg")),
            ("JOBS.txt", lambda out: out.text("universe/gamedata", "JOBS", "other")),
            ("../escape", lambda out: out.text("../escape", "Jobs", "")),
        ):
            with self.subTest(named), self.assertRaisesRegex(ContentError, named):
                content = sample()
                spoil(content)
                self.build(content)
        self.assertEqual(self.files(), before)

    def test_a_package_too_large_for_the_game_is_named(self):
        content = sample()
        content.sound("late/audio", "long", beep, MAX_ASSET_BYTES + 1)
        with self.assertRaisesRegex(ContentError, '"long.wav" in "late/audio"'):
            self.build(content)

    def test_a_sandbox_without_room_for_the_workers_locks_is_named(self):
        denied = PermissionError(13, "Permission denied")
        with mock.patch.object(multiprocessing.context.ForkContext, "Lock", side_effect=denied):
            with self.assertRaisesRegex(ContentError, f"^{SEMAPHORE_FOLDER}: Permission denied; the workers"):
                self.build(sample())

    def test_text_that_is_not_utf8_is_named_by_file_and_line(self):
        table = self.root / "Jobs.txt"
        for data, line, byte in ((b"Name`Id\nBaker`1\nCaf\xe9`2\n", 3, 4), (b"\xff", 1, 1), (b"ok\n\xe2\x82", 2, 1)):
            table.write_bytes(data)
            with self.subTest(data), self.assertRaisesRegex(ContentError, f"Jobs.txt:{line}: byte {byte} of"):
                read_text(table)
        table.write_bytes("Name`Id\nCafé`1\n".encode())
        self.assertEqual(read_text(table), "Name`Id\nCafé`1\n")


class ParallelEventTest(unittest.TestCase):
    def universe(self, *asked):
        """A one-character event whose first love level asks for `asked`, each once."""
        from content.parallel_event import MANOR

        cells = [cell for name in asked for cell in (name, "1")]
        boy = ["Rirezed", "1", "", "", "0", "Heart", "15", *cells] + [""] * (6 - len(cells))
        return MANOR, {
            "Hobbies": [["Name"], ["Tea Pouring"]],
            "Jobs": [["Name", "Id"], ["Manor Kitchen", "1"], ["Stirrer", ""]],
            "Gifts": [["Name"], ["Shiny Pebble"]],
            "Dates": [["Name"], ["Dinner"]],
            "Boys": [["Name"] + [""] * 12, boy],
        }

    def test_a_love_level_asks_only_for_what_the_event_has(self):
        from content.parallel_event import check_requirements

        check_requirements(*self.universe("Warmth", "Manor Kitchen", "MoneyConsumed"))
        check_requirements(*self.universe("Shiny Pebble", "Dinner", "Rirezed"))
        for missing in ("Mug of Cocoa", "Stirrer", "Tea Room"):
            with self.subTest(missing), self.assertRaisesRegex(ContentError, f'level 0 asks for "{missing}"'):
                check_requirements(*self.universe("Warmth", missing))


if __name__ == "__main__":
    unittest.main()
