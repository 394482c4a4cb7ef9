"""The layer check, on a tiny source tree with one planted include at a time."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from check_layers import problems

FILES = {
    "engine/ui/Label.h": "",
    "platform/Config.h": '#include "engine/ui/Label.h"\n',
    "core/data/Table.h": '#include "engine/ui/Label.h"\n#include "platform/Config.h"\n#include <vector>\n',
    "core/hub/Hub.cpp": '#include "core/data/Table.h"\n#include "romance/models/Boy.h"\n',
    "romance/models/Boy.h": '#include "core/data/Table.h"\n',
    "app/main.cpp": '#include "romance/models/Boy.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def tree(self, planted=None):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        sources = Path(folder.name) / "src"
        for name, text in {**FILES, **(planted or {})}.items():
            (sources / name).parent.mkdir(parents=True, exist_ok=True)
            (sources / name).write_text(text, encoding="utf-8")
        return sources

    def test_the_layers_as_they_should_be_pass(self):
        self.assertEqual(problems(self.tree()), [])

    def test_each_planted_include_is_named(self):
        cases = {
            "core/data/Resource.h": '#include "romance/models/Boy.h"\n',
            "engine/ui/Button.h": '#include "platform/Config.h"\n',
            "romance/models/Date.h": '#include "app/main.cpp"\n',
            "core/hub/Clock.cpp": '#include <SDL.h>\n',
        }
        for name, text in cases.items():
            with self.subTest(name):
                header = text.split('"')[1] if '"' in text else "SDL.h"
                self.assertEqual(problems(self.tree({name: text})), [f"src/{name} may not include {header}"])

    def test_the_shipped_sources_pass(self):
        self.assertEqual(problems(), [])


if __name__ == "__main__":
    unittest.main()
