"""Skies, sea and streets: the pieces that every backdrop is made from."""

import random
from dataclasses import dataclass

from . import colours as c
from . import motifs as m
from .svg import band, cluster, dot, flat, glow, gradient, oval, pair, place, stroke

PARTY_COLOURS = (c.ROSE, c.GOLD, c.MINT, c.SKY, c.LILAC)
WALL_COLOURS = ("#FFD9C2", "#FFF0C9", "#CDEBDD", "#F9C6D3", "#D9D0F7", "#CBE4F8")
ROOF_COLOURS = ("#E07F7F", "#8F7CC4", "#5FA8A5", "#D98F62")


@dataclass(frozen=True)
class Hour:
    """The light of a time of day. `haze` tints whatever stands in it, by `depth`."""

    sky: tuple
    sea: str
    haze: str
    depth: float
    dark: bool = False
    # Whether the windows are lit, after dark.
    lamps: bool = True

    def lit(self, colour, distance=0):
        return c.mix(colour, self.haze, min(1, self.depth + distance))


DAY = Hour(("#9FD4F7", "#D9F0FB", c.CREAM), "#7CCBE3", "#E9F3FA", 0.12)
SUNSET = Hour(("#B9A0EC", "#FBA9BE", "#FFDDA8"), "#D79BCB", "#F7B3BC", 0.28)
NIGHT = Hour(("#33296B", "#6A4CA0", "#D781AE"), "#4C4293", "#51408F", 0.6, dark=True)
# The night the lantern went out, and every light with it.
BLACKOUT = Hour(("#1F1A45", "#3B2E6B", "#6A4C8F"), "#2E2A5E", "#2F2858", 0.7, dark=True, lamps=False)


def sky(width, horizon, hour):
    drawing = gradient(0, 0, width, horizon + 2, *hour.sky)
    if hour.dark:
        return drawing + m.scatter(
            lambda x, y, r: m.sparkle(x, y, r, c.LEMON), horizon // 16, (0, 0, width, horizon * 0.8), (3, 11)
        )
    return drawing + m.scatter(
        lambda x, y, r: m.cloud(x, y, r, c.tint(hour.sky[1], 0.65)), 5, (0, 30, width, horizon * 0.6), (55, 115), 3
    )


def sea(width, top, height, hour):
    ripples = m.scatter(
        lambda x, y, r: stroke(f"M{x} {y}h{r}", c.WHITE, 5, 0.35),
        int(height) // 11,
        (-40, top + 12, width, height),
        (30, 110),
    )
    return gradient(0, top, width, height, c.mix(hour.sea, hour.sky[2], 0.5), hour.sea) + ripples


def hills(width, base, hour):
    return oval(width * 0.85, base, width * 0.45, 190, hour.lit(c.LILAC, 0.3), False) + oval(
        width * 0.12, base, width * 0.5, 150, hour.lit(c.MINT, 0.3), False
    )


def tree(x, base, size, hour):
    crown = cluster(
        [(-26, -84, 30), (0, -116, 34), (28, -86, 30), (0, -78, 30)], hour.lit(c.mix(c.MINT, c.LEAF, 0.5)), False
    )
    return place(
        band(-7, -70, 14, 72, hour.lit(c.COCOA), 5) + crown + dot(-8, -124, 17, c.WHITE, 0.15), x, base, size / 150
    )


def _house(width, height, wall, roof, hour):
    pane = c.LEMON if hour.dark and hour.lamps else c.tint(hour.sky[0], 0.5)
    windows = "".join(
        band(x - 11, y, 22, 32, pane, 9) for x in (width * 0.29, width * 0.71) for y in range(20 - height, -75, 52)
    )
    return (
        band(width * 0.66, -height - 58, 18, 50, hour.lit(c.shade(roof)), 3)
        + band(0, -height, width, height, hour.lit(wall))
        + band(width - 12, -height, 12, height, c.INK, opacity=0.07)
        + flat(f"M-9 {4 - height}L{width / 2} {-height - 62}L{width + 9} {4 - height}", hour.lit(roof))
        + windows
        + band(width / 2 - 15, -46, 30, 46, hour.lit(roof), 10)
    )


def street(left, right, base, hour, scale=1.0, seed=1):
    chance, houses, x = random.Random(seed), [], 0
    while x * scale < right - left:
        width, height = chance.randrange(92, 132), chance.randrange(120, 230)
        wall = WALL_COLOURS[(len(houses) + seed) % len(WALL_COLOURS)]
        houses.append(place(_house(width, height, wall, chance.choice(ROOF_COLOURS), hour), x))
        x += width + 3
    return place("".join(houses), left, base, scale)


def great_lantern(x, base, size, hour, lit=True):
    """The tower that the town is named after. Put out, its glass is cold and nothing glows."""
    stone, iron = hour.lit(c.CREAM), hour.lit(c.VIOLET)
    glass = "#FFF3C4" if lit else hour.lit(c.SLATE, 0.2)
    tower = (
        (glow(0, -335, 190, c.LEMON, 0.75) if lit else "")
        + flat("M-58 0L-38 -280H38L58 0", stone)
        + flat("M58 0L38 -280H18L30 0", c.INK, 0.1)
        + flat("M-52 -80L-48 -135H48L52 -80", hour.lit(c.ROSE))
        + flat("M-44 -190L-41 -240H41L44 -190", hour.lit(c.ROSE))
        + flat("M-36 -290L-44 -375H44L36 -290", glass)
        + m.heart(0, -332, 26, c.ROSE if lit else hour.lit(c.WINE, 0.3))
        + pair(stroke("M36 -290L44 -375", iron, 7))
        + band(-54, -294, 108, 18, iron, 7)
        + flat("M-60 -372L0 -425L60 -372", iron)
        + dot(0, -428, 8, c.GOLD)
    )
    return place(tower, x, base, size / 430)


def _along_swag(width, top, sag, count):
    for i in range(count):
        share = (i + 0.5) / count
        yield width * share, top + 4 * sag * share * (1 - share), PARTY_COLOURS[i % len(PARTY_COLOURS)], share


def _swag(width, top, sag):
    return stroke(f"M0 {top}Q{width / 2} {top + 2 * sag} {width} {top}", c.INK, 3, 0.45)


def bunting(width, top, sag):
    return _swag(width, top, sag) + "".join(
        place(flat("M-26 0H26L0 56", colour), x, y, turn=(0.5 - share) * 30)
        for x, y, colour, share in _along_swag(width, top, sag, 12)
    )


def lanterns(width, top, sag):
    return _swag(width, top, sag) + "".join(
        glow(x, y + 28, 60, c.LEMON, 0.5)
        + oval(x, y + 28, 24, 26, c.tint(colour, 0.25), False)
        + oval(x, y + 28, 11, 24, c.WHITE, False, 0.45)
        + band(x - 9, y - 1, 18, 6, c.INK, 2, 0.6)
        for x, y, colour, _ in _along_swag(width, top, sag, 8)
    )


def harbour(width, height, horizon, hour, scale=1.0):
    """The town across the water."""
    return (
        sky(width, horizon, hour)
        + hills(width, horizon, hour)
        + street(-30, width, horizon, hour, 0.62 * scale)
        + great_lantern(width * 0.87, horizon, 380 * scale, hour)
        + sea(width, horizon, height - horizon, hour)
        + band(0, horizon - 4, width, 14, hour.lit(c.SAND))
    )


def park(width, height, horizon, hour):
    trees = "".join(
        tree(width * across, horizon + 24, size, hour)
        for across, size in ((0.04, 330), (0.2, 210), (0.8, 230), (0.97, 350))
    )
    blooms = m.scatter(
        lambda x, y, r: m.flower(x, y, r, hour.lit(c.WHITE), line=False),
        18,
        (0, horizon + 30, width, height - horizon - 30),
        (7, 14),
    )
    return (
        sky(width, horizon, hour)
        + hills(width, horizon, hour)
        + gradient(0, horizon, width, height - horizon, hour.lit("#B4E3A6"), hour.lit("#86D0A0"))
        + trees
        + blooms
    )


def town_square(width, height, horizon, hour):
    cobbles = m.scatter(
        lambda x, y, r: oval(x, y, r, r / 3.4, c.INK, False, 0.06),
        26,
        (0, horizon + 20, width, height - horizon),
        (22, 44),
    )
    return (
        sky(width, horizon, hour)
        + street(-40, width, horizon, hour, 1.2, 2)
        + band(0, horizon, width, height - horizon, hour.lit("#F6DFC8"))
        + cobbles
    )


def fireworks(x, y, radius, colour):
    sparks = "".join(
        place(
            stroke(f"M0 {-radius * 0.4:g}V{-radius * 0.8:g}", colour, 5) + dot(0, -radius, 5, c.WHITE), x, y, turn=turn
        )
        for turn in range(0, 360, 30)
    )
    return glow(x, y, radius * 1.3, colour, 0.4) + sparks
