"""Where a photo in a phone chat was taken, when its words say so: drawn in the photo's own size, in two parts, the
place behind the character and what stands in front of him."""

import random

from . import colours as c
from . import scenery
from .svg import band, box, clipped, flat, gradient, oval, stroke

OFFICE_WALL = "#C9D6C4"


def _window(x, y, width, height):
    view = scenery.sky(width, height, scenery.DAY) + scenery.street(-20, width, height, scenery.DAY, 0.45, 5)
    frame = f"M{x:g} {y:g}h{width:g}v{height:g}h{-width:g}Z"
    return (
        clipped(flat(frame, c.WHITE), f'<g transform="translate({x:g} {y:g})">{view}</g>')
        + stroke(frame, c.WHITE, 14)
        + stroke(f"M{x + width / 2:g} {y:g}V{y + height:g}M{x:g} {y + height / 2:g}h{width:g}", c.WHITE, 7)
    )


def _ledgers(x, base, width, tall):
    """A shelf of ledgers, their spines in the town's dull colours."""
    spines, left, chance = "", x, random.Random(7)
    while left < x + width - 26:
        across, high = chance.randrange(24, 40), tall * chance.uniform(0.75, 1)
        spines += box(left, base - high, across, high, chance.choice((c.WINE, c.NAVY, c.FOREST, c.COCOA)), 3)
        spines += band(left + 5, base - high * 0.7, across - 10, 6, c.GOLD)
        left += across + 4
    return spines + band(x - 10, base, width + 20, 14, c.shade(c.WOOD), 4)


def _pile(x, base, width, sheets, colour, seed):
    """Papers stacked a little askew, the top one with lines of writing."""
    chance, pile = random.Random(seed), ""
    for sheet in range(sheets):
        pile += box(x + chance.uniform(-6, 6), base - (sheet + 1) * 11, width, 11, colour, 2)
    top = base - sheets * 11
    lines = "".join(f"M{x + 12:g} {top - 16 - 9 * i:g}h{width - 30 - 14 * i:g}" for i in range(2))
    return pile + box(x, top - 42, width, 42, c.tint(colour, 0.5), 3) + stroke(lines, c.shade(colour, 0.4), 3)


def _fly(x, y):
    return (
        oval(x - 12, y - 13, 14, 8, c.ICE, opacity=0.85)
        + oval(x + 12, y - 13, 14, 8, c.ICE, opacity=0.85)
        + oval(x, y, 13, 10, c.COAL)
        + oval(x - 5, y - 4, 4, 4, c.RED, line=False)
        + oval(x + 5, y - 4, 4, 4, c.RED, line=False)
    )


def desk(width, height):
    """An accountant's office by day: a window and his ledgers behind him, and before him his desk, with the town's
    papers in a white pile and, taller, the red one of what the town owes the reader; on its corner, a fly."""
    # Low enough that his tie and hands show above it, and the piles stand clear of his face.
    top = height * 0.84
    behind = (
        gradient(0, 0, width, height, c.tint(OFFICE_WALL, 0.3), OFFICE_WALL)
        + _window(width * 0.06, height * 0.08, width * 0.3, height * 0.26)
        + _ledgers(width * 0.64, height * 0.3, width * 0.3, height * 0.13)
    )
    before = (
        band(0, top, width, height - top, c.COCOA)
        + band(0, top - 16, width, 28, c.WOOD, 6)
        + band(0, top + 12, width, 8, c.INK, opacity=0.12)
        + _pile(width * 0.03, top - 6, width * 0.2, 4, c.WHITE, 1)
        + _pile(width * 0.75, top - 6, width * 0.22, 9, c.RED, 2)
        + _fly(width * 0.67, top - 12)
    )
    return behind, before
