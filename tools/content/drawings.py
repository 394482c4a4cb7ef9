"""Every hand-drawn file assets/art/ui/<name>.svg is the built-in sprite <name>."""

from pathlib import Path

from builder.assets import read_text

DRAWINGS = Path(__file__).resolve().parents[2] / "assets" / "art" / "ui"


def collect(out):
    for file in sorted(DRAWINGS.glob("*.svg")):
        out.svg(None, file.stem, read_text(file))
