"""Ornaments that turn up everywhere, each centred on (x, y)."""

import random

from .colours import GOLD, LEMON, ORANGE, ROSE, WHITE
from .svg import around, cluster, disc, dot, flat, place, polar, shape, through


def heart_path(x, y, radius):
    def at(across, down):
        return f"{x + across * radius:.1f} {y + down * radius:.1f}"

    return (
        f"M{at(0, .92)}C{at(-.45, .6)} {at(-1, .2)} {at(-1, -.32)}C{at(-1, -.95)} {at(-.2, -1.08)} {at(0, -.48)}"
        f"C{at(.2, -1.08)} {at(1, -.95)} {at(1, -.32)}C{at(1, .2)} {at(.45, .6)} {at(0, .92)}"
    )


def heart(x, y, radius, colour=ROSE, line=False, opacity=1):
    return shape(heart_path(x, y, radius), colour, line, opacity)


def star(x, y, radius, colour=GOLD, line=False, points=5, waist=0.5):
    corners = (polar(x, y, radius * (waist if i % 2 else 1), 180 * i / points) for i in range(2 * points))
    return shape(through(corners), colour, line)


def sparkle(x, y, radius, colour=WHITE, line=False):
    def bend(across, down, end_x, end_y):
        return f"Q{x + across * radius / 8:.1f} {y + down * radius / 8:.1f} {end_x:.1f} {end_y:.1f}"

    return shape(
        f"M{x:.1f} {y - radius:.1f}"
        + bend(1, -1, x + radius, y)
        + bend(1, 1, x, y + radius)
        + bend(-1, 1, x - radius, y)
        + bend(-1, -1, x, y - radius),
        colour,
        line,
    )


def flower(x, y, radius, colour=ROSE, centre=GOLD, line=True):
    petals = [(*polar(x, y, radius * 0.58, 72 * i), radius * 0.42) for i in range(5)]
    return cluster(petals, colour, line) + dot(x, y, radius * 0.3, centre)


def leaf(x, y, length, turn, colour, line=True):
    """Grows from (x, y)."""
    width = length * 0.42
    return place(
        shape(f"M0 0Q{-width:g} {-length / 2:g} 0 {-length:g}Q{width:g} {-length / 2:g} 0 0", colour, line),
        x,
        y,
        turn=turn,
    )


def flame(x, y, size):
    tongue = "M0 -10C3 -5 7 -2 7 3A7 7 0 0 1 -7 3C-7 -2 -2 -4 0 -10"
    return place(flat(tongue, ORANGE) + place(flat(tongue, LEMON), 0, 3, 0.58), x, y, size / 10)


def cloud(x, y, size, colour=WHITE):
    return place(
        cluster([(-60, 12, 28), (-22, -8, 42), (28, 2, 36), (64, 16, 24)], colour, False)
        + flat("M-60 10H64V40H-60", colour),
        x,
        y,
        size / 90,
    )


def rays(x, y, radius, colour, count=12, opacity=0.3):
    half = 90 / count
    ray = flat(through([(x, y), polar(x, y, radius, -half), polar(x, y, radius, half)]), colour, opacity)
    return around(ray, count, x, y)


def scatter(draw, count, area, sizes, seed=1):
    """Calls `draw(x, y, size)` at spots spread over `area` (left, top, width, height), the same for the same seed."""
    left, top, width, height = area
    chance = random.Random(seed)
    golden_ratio = 0.618
    return "".join(
        draw(
            round(left + width * ((i * golden_ratio + seed * 0.37 + chance.random() * 0.12) % 1)),
            round(top + height * (i + chance.random()) / count),
            round(chance.uniform(*sizes), 1),
        )
        for i in range(count)
    )


def beads(points, radius, colour):
    return "".join(disc(x, y, radius, colour) for x, y in points)
