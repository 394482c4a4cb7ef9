"""Draws the game's icon for the desktop's menus: the heart of its window icon, scalable and at each usual size.

    desktop_icons.py --out FOLDER --id APP_ID

writes FOLDER/hicolor/scalable/apps/APP_ID.svg and FOLDER/hicolor/NxN/apps/APP_ID.png.
"""

import argparse
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from art.props import drawing, icon

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--id", required=True)
    arguments = parser.parse_args()

    heart = drawing("heart")
    hicolor = arguments.out / "hicolor"
    write(hicolor / "scalable/apps" / f"{arguments.id}.svg", icon(heart, SIZES[-1]).encode())
    for size in SIZES:
        png = subprocess.run(["rsvg-convert"], input=icon(heart, size).encode(), capture_output=True, check=True)
        write(hicolor / f"{size}x{size}/apps" / f"{arguments.id}.png", png.stdout)


if __name__ == "__main__":
    main()
