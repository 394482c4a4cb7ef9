"""Currencies and the interface's own signs."""

from .. import colours as c
from .. import motifs as m
from ..svg import (
    around,
    band,
    box,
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
    text,
    tube,
    turned,
)


def heart():
    return filled(
        m.heart(50, 52, 46, c.ROSE, True),
        dot(80, 88, 48, c.WINE, 0.22),
        m.heart(46, 46, 42, c.ROSE),
        stroke("M16 36Q17 21 31 20", c.WHITE, 7, 0.75),
    )


def coin():
    return (
        disc(50, 50, 44, c.GOLD)
        + dot(50, 50, 34, c.mix(c.GOLD, c.ORANGE, 0.45))
        + m.heart(50, 52, 21, c.LEMON)
        + stroke("M14 38Q20 20 38 13", c.WHITE, 4, 0.8)
    )


def cash():
    note = (
        box(4, 28, 92, 50, c.MINT, 7)
        + band(11, 35, 78, 36, c.tint(c.MINT, 0.4), 5)
        + dot(50, 53, 20, c.shade(c.MINT))
        + text(50, 65, "$", 34, c.WHITE)
        + pair(dot(20, 53, 4, c.MINT), 50)
    )
    return turned(box(6, 22, 86, 48, c.shade(c.MINT), 7), -18, 50, 50) + turned(note, -4, 50, 50)


def _gem(colour):
    return filled(
        shape("M27 16H73L95 41L50 90L5 41", colour),
        flat("M5 41L27 16H73L95 41", c.tint(colour, 0.45)),
        flat("M32 41L50 16L68 41", c.tint(colour, 0.75)),
        flat("M32 41H68L50 90", c.tint(colour, 0.25)),
        flat("M68 41H95L50 90", c.shade(colour)),
    ) + m.sparkle(27, 28, 10)


def diamond():
    return _gem(c.mix(c.SKY, "#35D0F0", 0.5))


def shared_diamond():
    return _gem(c.LILAC)


def timeblock():
    return (
        filled(box(8, 8, 84, 84, c.SKY, 20), band(0, 78, 100, 20, c.shade(c.SKY)))
        + disc(50, 47, 28, c.WHITE)
        + stroke("M50 30V48L62 55", c.INK, 6)
    )


def skill():
    return m.star(50, 54, 47, c.LILAC, True, waist=0.56) + m.star(50, 54, 27, c.tint(c.LILAC, 0.6), waist=0.56)


def sparkle():
    return m.sparkle(50, 50, 50)


def clock():
    return (
        pair(turned(shape("M34 12A16 13 0 0 1 66 12", c.GOLD), -36, 50, 55) + tube("M28 84L21 94", c.SLATE, 5, 4), 50)
        + disc(50, 55, 37, c.ROSE)
        + dot(50, 55, 29, c.CREAM)
        + around(dot(50, 32, 2, c.INK), 4, 50, 55)
        + stroke("M50 39V56L61 62", c.INK, 5)
    )


def hourglass():
    return (
        filled(
            shape("M26 14H74C74 38 56 42 56 50S74 62 74 86H26C26 62 44 58 44 50S26 38 26 14", c.ICE),
            flat("M25 30H75L52 52V68L76 86H24L48 68V52", c.GOLD),
        )
        + box(18, 5, 64, 11, c.WOOD, 5)
        + box(18, 84, 64, 11, c.WOOD, 5)
    )


def briefcase():
    return (
        tube("M36 30V22Q36 15 43 15H57Q64 15 64 22V30", c.COCOA, 6, 4)
        + filled(box(6, 28, 88, 60, c.WOOD, 11), flat("M0 20H100V52Q50 68 0 52", c.tint(c.WOOD, 0.25)))
        + box(42, 52, 16, 16, c.GOLD, 4)
    )


def trophy():
    return (
        pair(tube("M28 20H11Q10 46 32 48", c.GOLD, 5, 4), 50)
        + box(44, 56, 12, 24, c.mix(c.GOLD, c.ORANGE, 0.5))
        + shape("M25 9H75V36Q75 62 50 64Q25 62 25 36", c.GOLD)
        + box(28, 78, 44, 15, c.VIOLET, 4)
        + m.star(50, 35, 14, c.WHITE)
    )


def person():
    return filled(
        disc(50, 50, 45, c.tint(c.SKY, 0.5)),
        oval(50, 94, 32, 30, c.LILAC),
        disc(50, 40, 19, "#F9D2B4"),
        flat("M29 42Q26 17 50 17Q74 17 71 42Q58 38 52 28Q44 38 29 42", c.COCOA),
    )


def renew():
    return (
        tube("M82 40A34 34 0 1 0 80 68", c.MINT, 13, 4.4)
        + shape("M64 44L95 50L94 18", c.MINT)
        + stroke("M81 38A34 34 0 0 0 70 24", c.MINT, 13)
        + m.heart(48, 53, 17, c.ROSE, True)
    )


def flag():
    return (
        shape("M24 14Q42 4 56 14T90 14V56Q70 66 56 56T24 56", c.ROSE)
        + m.star(56, 36, 13, c.WHITE)
        + tube("M22 10V93", c.WOOD, 6, 4)
        + disc(22, 9, 6, c.GOLD)
    )


def bag():
    return (
        shape("M18 32H82L88 84Q88 93 79 93H21Q12 93 12 84", c.ROSE)
        + tube("M35 42V26A15 17 0 0 1 65 26V42", c.GOLD, 5, 4)
        + m.heart(50, 68, 15, c.CREAM)
    )


def phone():
    return (
        box(23, 4, 54, 92, c.VIOLET, 12)
        + band(28, 13, 44, 68, c.CREAM, 5)
        + m.heart(50, 47, 15)
        + dot(50, 88, 3.5, c.CREAM)
    )


def calendar():
    return (
        filled(box(9, 14, 82, 78, c.WHITE, 11), band(0, 10, 100, 27, c.ROSE))
        + pair(tube("M30 7V22", c.SILVER, 6, 4), 50)
        + m.star(50, 65, 21, c.GOLD, True)
    )


def album():
    def photo(colour):
        return box(20, 12, 60, 74, c.WHITE, 5) + band(26, 18, 48, 48, colour, 3)

    return turned(photo(c.SKY), -16, 50, 80) + turned(photo(c.PINK) + m.heart(50, 43, 16), 11, 50, 80)


def lovers():
    return turned(m.heart(36, 42, 31, c.GOLD, True), -14, 36, 42) + place(heart(), 36, 18, 0.68, 14)


def bolt():
    return filled(shape("M58 4L18 56H44L36 96L82 38H54L68 4", c.GOLD), flat("M58 4L18 56H32L66 4", c.LEMON))


def present():
    return (
        pair(shape("M50 32C36 2 12 12 26 28", c.GOLD), 50)
        + filled(box(15, 44, 70, 49, c.ROSE, 6), band(0, 44, 100, 12, c.shade(c.ROSE)))
        + box(9, 30, 82, 19, c.tint(c.ROSE, 0.2), 5)
        + box(42, 30, 16, 63, c.GOLD, 2)
    )


def chest():
    return (
        shape("M10 50V38Q10 18 30 18H70Q90 18 90 38V50", c.WOOD)
        + box(10, 50, 80, 38, c.shade(c.WOOD), 5)
        + pair(box(20, 18, 10, 70, c.GOLD, 2), 50)
        + box(41, 42, 18, 21, c.GOLD, 5)
        + dot(50, 52, 3.5, c.INK)
    )


def moneybag():
    return (
        shape("M38 30L28 8Q50 16 72 8L62 30", c.SAND)
        + shape("M38 30C8 50 2 93 34 93H66C98 93 92 50 62 30", c.SAND)
        + box(34, 26, 32, 8, c.ROSE, 4)
        + text(50, 80, "$", 46, c.COCOA)
    )


def crowd():
    def figure(x, y, colour):
        return shape(
            f"M{x - 21} {y + 48}Q{x - 21} {y + 15} {x} {y + 15}Q{x + 21} {y + 15} {x + 21} {y + 48}", colour
        ) + disc(x, y, 14, c.tint(colour))

    return figure(25, 28, c.SKY) + figure(75, 28, c.MINT) + figure(50, 42, c.ROSE)


def medal():
    return (
        pair(shape("M22 4H42L58 42H40", c.SKY), 50)
        + disc(50, 65, 30, c.GOLD)
        + stroke(ring_path(50, 65, 23), c.ORANGE, 2.5)
        + m.star(50, 66, 16, c.WHITE)
    )


def magnifier():
    return (
        tube("M62 62L88 88", c.COCOA, 11, 4)
        + disc(41, 41, 33, c.GOLD)
        + disc(41, 41, 24, c.ICE)
        + stroke("M26 38Q28 27 39 25", c.WHITE, 5)
    )


def paw():
    toes = pair(
        turned(oval(37, 26, 11, 15, c.ORANGE), -10, 37, 26) + turned(oval(15, 48, 10, 13, c.ORANGE), -28, 15, 48), 50
    )
    return toes + shape("M50 48C66 48 86 74 76 86C68 94 58 86 50 86S32 94 24 86C14 74 34 48 50 48", c.ORANGE)


def ears():
    ear = shape("M12 56Q2 30 12 6Q36 16 44 38", c.ORANGE) + flat("M18 46Q12 32 17 18Q30 25 35 37", c.BLUSH)
    return pair(ear, 50) + tube("M18 92C-6 20 106 20 82 92", c.ROSE, 7, 4)
