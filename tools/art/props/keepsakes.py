"""Gifts for the home and the heart."""

from .. import colours as c
from .. import motifs as m
from ..svg import (
    around,
    band,
    box,
    cluster,
    disc,
    dot,
    filled,
    flat,
    oval,
    pair,
    place,
    ring_path,
    shape,
    stroke,
    tube,
    turned,
)


def _smile(x, y):
    return pair(dot(x - 10, y, 3.2, c.INK) + dot(x - 17, y + 7, 4, c.ROSE, 0.5), x) + stroke(
        f"M{x - 5} {y + 6}q5 6 10 0", c.INK, 2.5
    )


def yarn():
    threads = (
        "M14 30Q50 34 70 84M26 16Q62 26 82 68M10 48Q38 52 52 88M50 30Q60 18 68 14M62 42Q72 28 82 26M72 54Q80 44 88 42"
    )
    return tube("M60 82Q76 96 84 86T97 84", c.ROSE, 3, 3) + filled(
        disc(47, 49, 38, c.ROSE), stroke(threads, c.shade(c.ROSE, 0.3), 3)
    )


def star_():
    return m.star(50, 54, 48, c.GOLD, True, waist=0.58) + _smile(50, 52)


def brush():
    bristles = "".join(
        dot(x, y, 2.4, c.COCOA) for x, y in ((50, 14), (42, 23), (58, 23), (50, 31), (41, 39), (59, 39), (50, 48))
    )
    return turned(
        box(43, 52, 14, 48, c.WOOD, 7) + oval(50, 31, 24, 31, c.WOOD) + oval(50, 31, 17, 24, c.CREAM, False) + bristles,
        35,
        50,
        50,
    )


def bubbles():
    return (
        cluster([(22, 48, 12), (38, 40, 15), (58, 42, 14), (76, 48, 12)], c.WHITE)
        + disc(68, 16, 8, c.ICE)
        + disc(30, 14, 5, c.ICE)
        + disc(86, 28, 4, c.ICE)
        + pair(tube("M26 82L21 91", c.GOLD, 6, 4), 50)
        + shape("M10 56H90Q90 85 66 85H34Q10 85 10 56", c.SKY)
        + box(4, 51, 92, 10, c.ICE, 5)
    )


def umbrella():
    canopy = shape("M5 52C8 -2 92 -2 95 52Q80 40 65 52Q50 40 35 52Q20 40 5 52", c.ROSE)
    return tube("M50 5V84Q50 94 41 94T32 85", c.COCOA, 4, 3) + filled(
        canopy, flat("M50 10Q34 22 35 54H65Q66 22 50 10", c.CREAM)
    )


def blanket():
    def fold(top, colour):
        return filled(
            box(8, top, 84, 26, colour, 13),
            stroke("M28 0V100M50 0V100M72 0V100", c.WHITE, 7, 0.35),
            stroke(f"M0 {top + 13}H100", c.WHITE, 7, 0.35),
        )

    return fold(62, c.shade(c.TEAL, 0.1)) + fold(41, c.TEAL) + fold(20, c.MINT)


def mitten():
    paw = (
        oval(55, 47, 10, 8, c.CREAM, False)
        + dot(43, 34, 4.2, c.CREAM)
        + dot(55, 29, 4.2, c.CREAM)
        + dot(67, 34, 4.2, c.CREAM)
    )
    return shape("M32 76L12 50C6 36 22 30 30 44C22 -6 94 -8 78 76", c.RED) + paw + box(27, 72, 56, 21, c.WHITE, 8)


def bell():
    return (
        disc(50, 85, 9, c.SLATE)
        + shape("M12 80Q26 66 26 48C26 10 74 10 74 48Q74 66 88 80", c.SILVER)
        + stroke("M36 60Q34 36 44 30", c.WHITE, 5)
        + pair(shape("M50 17C30 -4 18 28 50 17", c.ROSE), 50)
        + disc(50, 17, 5, c.ROSE)
    )


def cushion():
    return (
        around(disc(11, 11, 6, c.GOLD), 4, 50, 50)
        + shape("M13 13Q50 24 87 13Q96 50 87 87Q50 76 13 87Q4 50 13 13", c.VIOLET)
        + around(stroke("M42 43L30 34", c.shade(c.VIOLET, 0.5), 3), 4, 50, 50)
        + disc(50, 50, 6, c.GOLD)
    )


def box_():
    return (
        shape("M18 40L28 22H72L82 40", c.COCOA)
        + box(18, 40, 64, 48, "#DDA96B", 3)
        + pair(shape("M18 40L2 28L13 14L28 22", c.SAND), 50)
        + shape("M18 40H82L90 56H10", c.SAND)
        + m.heart(50, 73, 9, c.RED)
    )


def bowl():
    return (
        oval(50, 42, 34, 11, c.ORANGE)
        + shape("M16 42Q50 62 84 42L95 76Q50 94 5 76", c.GOLD)
        + m.heart(50, 69, 10, c.WHITE)
        + m.sparkle(82, 20, 12, c.GOLD)
        + m.sparkle(22, 20, 7, c.GOLD)
    )


def sunbeams():
    sun = around(stroke("M50 36V41", c.ORANGE, 4), 8, 50, 60) + dot(50, 60, 14, c.GOLD)
    return (
        shape("M32 20Q16 30 16 44V80Q16 94 30 94H70Q84 94 84 80V44Q84 30 68 20", c.tint(c.LEMON, 0.55))
        + sun
        + box(27, 8, 46, 14, c.WOOD, 5)
        + stroke("M23 46V60", c.WHITE, 4)
    )


def sock():
    return filled(
        shape("M42 6H78V58Q80 70 68 78L40 94C16 104 4 76 22 68L42 55", c.MINT),
        band(0, 0, 100, 18, c.ROSE),
        stroke("M0 29H100M0 43H100", c.CREAM, 6),
        dot(80, 70, 16, c.GOLD),
        dot(16, 86, 18, c.ROSE),
    )


def letter():
    return (
        box(5, 20, 90, 62, c.WHITE, 7)
        + stroke("M9 78L40 50M91 78L60 50", c.SILVER, 3)
        + shape("M9 21H91L50 58", c.BLUSH)
        + m.heart(50, 55, 12, c.RED, True)
    )


def mixtape():
    return (
        box(4, 20, 92, 62, c.VIOLET, 7)
        + band(11, 27, 78, 36, c.CREAM, 4)
        + band(11, 33, 78, 5, c.ROSE)
        + band(24, 43, 52, 15, c.INK, 7)
        + pair(dot(32, 50.5, 5, c.WHITE), 50)
        + shape("M25 82L30 69H70L75 82", c.LILAC)
    )


def hat():
    return (
        oval(50, 70, 47, 14, c.SAND)
        + filled(shape("M22 66C18 12 82 12 78 66Q50 78 22 66", c.SAND), stroke("M15 58Q50 74 85 58", c.ROSE, 11))
        + pair(turned(oval(35, 38, 5, 8, c.COCOA), 20, 35, 38), 50)
    )


def book():
    return (
        box(18, 16, 64, 78, c.CREAM, 7)
        + filled(box(16, 6, 68, 76, c.WINE, 7), band(10, 0, 17, 100, c.shade(c.WINE, 0.4)))
        + m.heart(55, 36, 14, c.GOLD)
        + stroke("M42 60H68M47 68H63", c.GOLD, 3)
        + shape("M62 84H72V99L67 95L62 99", c.ROSE)
    )


def teddy():
    fur = "#D9A066"
    return (
        pair(disc(29, 14, 10, fur) + dot(29, 14, 5, c.BLUSH) + turned(oval(23, 62, 9, 15, fur), 35, 23, 62), 50)
        + oval(50, 72, 24, 22, fur)
        + pair(disc(28, 85, 11, fur) + dot(28, 85, 6, c.CREAM), 50)
        + oval(50, 33, 27, 23, fur)
        + oval(50, 41, 11, 9, c.CREAM, False)
        + pair(dot(39, 30, 3, c.INK), 50)
        + oval(50, 38, 4, 3, c.INK, False)
        + pair(shape("M50 58L37 52V65", c.RED), 50)
    )


def note():
    return (
        tube("M38 74V20L80 10V64", c.VIOLET, 7, 4)
        + oval(27, 76, 14, 11, c.VIOLET)
        + oval(69, 66, 14, 11, c.VIOLET)
        + stroke("M40 26L78 17", c.VIOLET, 11)
    )


def musicbox():
    return (
        box(14, 18, 64, 40, c.WINE, 7)
        + band(20, 24, 52, 30, c.BLUSH, 4)
        + tube("M80 72H91V60", c.GOLD, 4, 3)
        + box(10, 56, 72, 34, c.ROSE, 5)
        + m.heart(46, 73, 9, c.GOLD)
        + place(note(), 28, 14, 0.4)
    )


def watch():
    return (
        tube(ring_path(50, 12, 8), c.GOLD, 3, 3)
        + box(44, 16, 12, 9, c.GOLD)
        + disc(50, 59, 36, c.GOLD)
        + disc(50, 59, 27, c.WHITE)
        + around(stroke("M50 36V39", c.INK, 2), 12, 50, 59)
        + stroke("M50 44V59L61 65", c.INK, 3.5)
    )


def locket():
    return (
        stroke("M50 46C0 24 18 4 50 4S100 24 50 46", c.shade(c.GOLD), 4, dashes="1 5")
        + m.heart(50, 68, 30, c.GOLD, True)
        + m.heart(50, 68, 17, c.ROSE, True)
        + disc(50, 48, 4, c.GOLD)
    )


def piano():
    keys = "".join(band(x, 58, 4, 7, c.INK) for x in (19, 27, 42, 50, 58, 73))
    return (
        shape("M12 44L78 6Q92 12 84 22L34 44", c.SLATE)
        + stroke("M72 26L78 44", c.COAL, 3)
        + pair(box(15, 68, 8, 26, c.COAL), 50)
        + box(6, 42, 88, 31, c.COAL, 6)
        + band(12, 58, 76, 11, c.WHITE, 1)
        + keys
        + band(42, 48, 16, 3, c.GOLD, 1)
    )


def mask():
    return (
        m.leaf(72, 44, 44, 0, c.MINT)
        + m.leaf(72, 44, 42, 30, c.ROSE)
        + shape("M50 48Q24 32 3 42Q6 80 32 76Q44 74 50 66Q56 74 68 76Q94 80 97 42Q76 32 50 48", c.VIOLET)
        + pair(shape("M18 55Q30 47 40 61Q26 68 18 55", c.CREAM, c.GOLD), 50)
        + disc(72, 42, 5, c.GOLD)
    )


def candle():
    return (
        tube(ring_path(85, 77, 8), c.GOLD, 3, 3)
        + oval(48, 86, 34, 8, c.GOLD)
        + filled(box(33, 42, 30, 44, c.PINK, 5), flat("M30 40H66V54Q60 62 55 52Q48 72 42 52Q36 58 30 52", c.CREAM))
        + m.flame(48, 22, 19)
        + stroke("M48 41V33", c.INK, 2.5)
    )


def lantern():
    return (
        tube(ring_path(50, 11, 7), c.COAL, 3, 2)
        + shape("M26 34H74L68 82H32", c.LEMON)
        + dot(50, 58, 17, c.WHITE, 0.7)
        + m.heart(50, 59, 12)
        + shape("M18 36L40 17H60L82 36", c.VIOLET)
        + box(26, 81, 48, 11, c.VIOLET, 4)
    )
