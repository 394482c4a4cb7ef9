"""The palette, and ways to derive one colour from another."""

import colorsys
from functools import cache

CREAM = "#FFF6EC"
BLUSH = "#FFE3E0"
ROSE = "#F2688C"
INK = "#4A2C4F"
GOLD = "#FFC24B"
MINT = "#58C9A5"
SKY = "#6DB8F2"
LILAC = "#A98BE8"

WHITE = "#FFFFFF"
PINK = "#FFA9BE"
RED = "#E5504F"
WINE = "#9C2F4E"
ORANGE = "#F58E3F"
LEMON = "#FFE27A"
LEAF = "#6DBB5A"
FOREST = "#3C7F5B"
TEAL = "#2F9AA0"
ICE = "#D5EFFC"
BLUE = "#4A7FD0"
NAVY = "#38477F"
VIOLET = "#7655B5"
SAND = "#F1D3A1"
WOOD = "#C98B55"
COCOA = "#80503A"
SILVER = "#D3D6E3"
SLATE = "#7D829E"
COAL = "#443F56"


@cache
def mix(first, second, share):
    """`share` of the way from the first colour to the second."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def shade(colour, share=0.18):
    """Shadows lean towards plum rather than black, which keeps them warm."""
    return mix(colour, "#5A1F52", share)


def tint(colour, share=0.35):
    return mix(colour, WHITE, share)


def vivid(colour, lightness):
    """The colour's own hue, clear rather than muddy, at a lightness from 0 to 1."""
    hue, _, _ = colorsys.rgb_to_hls(*(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)))
    return "#" + "".join(f"{round(255 * channel):02X}" for channel in colorsys.hls_to_rgb(hue, lightness, 0.68))


def outline(colour):
    return mix(colour, "#2E1433", 0.66)


def is_dark(colour):
    red, green, blue = (int(colour[i : i + 2], 16) for i in (1, 3, 5))
    return 0.3 * red + 0.59 * green + 0.11 * blue < 105
