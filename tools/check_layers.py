"""Fails when a source file includes a layer above its own, or a library that is the engine's alone, or when a header
of the hub's folder `core` includes one of the feature folders.

The compiler can't tell: the layers share one include folder, and some of the libraries lie on the system's path. The
game's folders call each other through the hub, but that reach stays in `.cpp` files: a header of `core` includes the
engine, the platform and `core` itself, and declares the rest.
"""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^#include [<"]([^>"]+)', re.MULTILINE)
ENGINE_LIBRARIES = ("SDL", "alsa/", "pango", "cairo", "glib", "curl/", "sqlite3.h", "zip.h", "pugixml")
RANKS = {"engine": 0, "platform": 1, "app": 3, "server": 3}
GAME_RANK = 2
HUB = "core"


def top(path):
    return Path(path).parts[0]


def rank(path):
    return RANKS.get(top(path), GAME_RANK)


def is_feature(path):
    return rank(path) == GAME_RANK and top(path) != HUB


def is_allowed(sources, source, header):
    if header.startswith(ENGINE_LIBRARIES):
        return rank(source) == RANKS["engine"]
    is_ours = (sources / header).is_file() or (sources.parent / header).is_file()
    if not is_ours:
        return True
    if source.suffix == ".h" and top(source) == HUB and is_feature(header):
        return False
    return rank(header) <= rank(source)


def problems(sources=SOURCES):
    return [
        f"src/{file.relative_to(sources)} may not include {header}"
        for file in sorted([*sources.rglob("*.h"), *sources.rglob("*.cpp")])
        for header in INCLUDE.findall(file.read_text(encoding="utf-8"))
        if not is_allowed(sources, file.relative_to(sources), header)
    ]


def main():
    sys.exit("\n".join(problems()) or None)


if __name__ == "__main__":
    main()
