"""Fails when a source file includes a layer above its own, a feature folder later in the features' order than its
own, the developer menu from production code, or a library that is the engine's alone; or when a header of the hub's
folder `core` includes one of the feature folders.

The compiler can't tell: the layers share one include folder, and some of the libraries lie on the system's path.

The features stand in one order, lowest first, so that each can be read, tested and changed knowing only those
before it. A lower one that must reach a higher one is handed a listener or a handler, which the higher registers. The
hub's `.cpp` files in `core` reach every feature, but a header of `core` includes the engine, the platform and `core`
itself, and declares the rest. The developer menu comes last and only listens: production code fires what it shows,
so no file outside the menu and `app` includes it.
"""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)', re.MULTILINE)
ENGINE_LIBRARIES = ("SDL", "alsa/", "pango", "cairo", "glib", "curl/", "sqlite3.h", "zip.h", "pugixml")
RANKS = {"engine": 0, "platform": 1, "app": 3, "server": 3}
GAME_RANK = 2
HUB = "core"
FEATURES = (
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
MENU = "devmenu"
MENU_USERS = (MENU, "app")


def top(path):
    return Path(path).parts[0]


def rank(path):
    return RANKS.get(top(path), GAME_RANK)


def is_feature(path):
    return top(path) in FEATURES


def is_allowed(sources, source, header):
    if header.startswith(ENGINE_LIBRARIES):
        return rank(source) == RANKS["engine"]
    is_ours = (sources / header).is_file() or (sources.parent / header).is_file()
    if not is_ours:
        return True
    if top(header) == MENU and top(source) not in MENU_USERS:
        return False
    if top(source) == HUB and is_feature(header):
        return source.suffix == ".cpp"
    if is_feature(source) and is_feature(header):
        return FEATURES.index(top(header)) <= FEATURES.index(top(source))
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
