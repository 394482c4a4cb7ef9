"""Fails when a source file includes a layer above its own, or a library that is the engine's alone.

The compiler can't tell: the layers share one include folder, and some of the libraries lie on the system's path. The
build's link-order programs catch a call against the order that no include shows; this catches the include itself.

The game's folders stand in one order, lowest first: `core`, the floor, which knows no feature; the features, each of
which can be read, tested and changed knowing only those before it; `game`, which composes them; and the developer
menu, which only listens, so that no production code includes it. A lower folder that must reach a higher one is
handed an interface or a request, which the higher answers when the game is composed.
"""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)', re.MULTILINE)
ENGINE_LIBRARIES = ("SDL", "alsa/", "pango", "cairo", "glib", "curl/", "sqlite3.h", "zip.h", "pugixml")
RANKS = {"engine": 0, "platform": 1, "app": 3, "server": 3}
GAME_RANK = 2
GAME_FOLDERS = (
    "core",
    "content",
    "presentation",
    "romance",
    "progression",
    "conversations",
    "services",
    "tutorial",
    "store",
    "game",
    "devmenu",
)


def top(path):
    return Path(path).parts[0]


def rank(path):
    return RANKS.get(top(path), GAME_RANK)


def is_allowed(sources, source, header):
    if header.startswith(ENGINE_LIBRARIES):
        return rank(source) == RANKS["engine"]
    is_ours = (sources / header).is_file() or (sources.parent / header).is_file()
    if not is_ours:
        return True
    if top(source) in GAME_FOLDERS and top(header) in GAME_FOLDERS:
        return GAME_FOLDERS.index(top(header)) <= GAME_FOLDERS.index(top(source))
    return rank(header) <= rank(source)


def includes(sources):
    for file in sorted([*sources.rglob("*.h"), *sources.rglob("*.cpp")]):
        for header in INCLUDE.findall(file.read_text(encoding="utf-8")):
            yield file.relative_to(sources), header


def problems(sources=SOURCES):
    return [
        f"src/{source} may not include {header}"
        for source, header in includes(sources)
        if not is_allowed(sources, source, header)
    ]


def main():
    sys.exit("\n".join(problems()) or None)


if __name__ == "__main__":
    main()
