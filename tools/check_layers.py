"""Fails when a source file includes a layer above its own, or a library that is the engine's alone.

The compiler can't tell: the layers share one include folder, and some of the libraries lie on the system's path.
"""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^#include [<"]([^>"]+)', re.MULTILINE)
ENGINE_LIBRARIES = ("SDL", "pango", "cairo", "glib", "curl/", "sqlite3.h", "zip.h", "pugixml")
RANKS = {"engine": 0, "platform": 1, "app": 3, "server": 3}
GAME_RANK = 2


def rank(path):
    return RANKS.get(Path(path).parts[0], GAME_RANK)


def is_allowed(source, header):
    if header.startswith(ENGINE_LIBRARIES):
        return rank(source) == RANKS["engine"]
    is_ours = (SOURCES / header).is_file() or (SOURCES.parent / header).is_file()
    return not is_ours or rank(header) <= rank(source)


def main():
    problems = [
        f"src/{file.relative_to(SOURCES)} may not include {header}"
        for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")])
        for header in INCLUDE.findall(file.read_text(encoding="utf-8"))
        if not is_allowed(file.relative_to(SOURCES), header)
    ]
    sys.exit("\n".join(problems) or None)


if __name__ == "__main__":
    main()
