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
    "core/hub/Hub.cpp": '#include "core/data/Table.h"\n#include "platform/Config.h"\n',
    "content/Package.h": '#include "core/data/Table.h"\n',
    "romance/models/Boy.h": '#include "core/data/Table.h"\n#include "content/Package.h"\n',
    "progression/jobs/Job.cpp": '#include "romance/models/Boy.h"\n#include "progression/jobs/Job.h"\n',
    "progression/jobs/Job.h": "",
    "store/Shop.h": '#include "progression/jobs/Job.h"\n',
    "game/Reset.cpp": '#include "store/Shop.h"\n#include "romance/models/Boy.h"\n',
    "devmenu/Menu.cpp": '#include "store/Shop.h"\n#include "game/Reset.cpp"\n#include "devmenu/Menu.h"\n',
    "devmenu/Menu.h": "",
    "app/main.cpp": '#include "romance/models/Boy.h"\n#include "devmenu/Menu.h"\n',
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
            "core/data/Resource.h": "romance/models/Boy.h",
            "core/hub/Hub.h": "store/Shop.h",
            "engine/ui/Button.h": "platform/Config.h",
            "romance/models/Date.h": "app/main.cpp",
            "core/hub/Clock.cpp": "SDL.h",
            # The floor knows no feature, in its sources as in its headers.
            "core/save/Prefs.cpp": "romance/models/Boy.h",
            "core/hub/Start.cpp": "store/Shop.h",
            "core/hub/Reset.cpp": "game/Reset.cpp",
            # Against the features' order, one step and several.
            "content/Catalog.cpp": "romance/models/Boy.h",
            "romance/models/Gift.h": "progression/jobs/Job.h",
            "progression/jobs/Pay.cpp": "store/Shop.h",
            # The developer menu only listens: not even the hub includes it.
            "store/Checkout.cpp": "devmenu/Menu.h",
            "core/hub/Debug.cpp": "devmenu/Menu.h",
            "content/Login.cpp": "devmenu/Menu.h",
            "game/Start.cpp": "devmenu/Menu.h",
            # What composes the features stands above them all.
            "store/Sale.cpp": "game/Reset.cpp",
        }
        for name, header in cases.items():
            with self.subTest(name):
                include = f"#include <{header}>\n" if header == "SDL.h" else f'#include "{header}"\n'
                self.assertEqual(
                    problems(self.tree({name: include})), [f"src/{name} may not include {header}"]
                )

    def test_the_shipped_sources_pass(self):
        self.assertEqual(problems(), [])


if __name__ == "__main__":
    unittest.main()
