"""Things to eat and drink."""

from .. import colours as c
from .. import motifs as m
from ..svg import band, box, cluster, disc, dot, filled, flat, oval, pair, place, shape, stroke, tube


def _steam(*columns, top=6):
    return "".join(stroke(f"M{x} {top + 22}q-6 -6 0 -11t0 -11", c.tint(c.LILAC, 0.4), 4) for x in columns)


def apple():
    return (
        tube("M50 30Q49 16 44 8", c.COCOA, 4, 3)
        + m.leaf(52, 22, 30, 65, c.LEAF)
        + shape("M50 30C20 12 2 44 16 72Q30 100 50 90Q70 100 84 72C98 44 80 12 50 30", c.RED)
        + stroke("M22 52Q22 39 32 36", c.WHITE, 6, 0.7)
    )


def biscuit():
    chips = ((36, 30), (62, 28), (50, 50), (28, 56), (72, 54), (46, 74), (66, 72))
    return filled(disc(50, 50, 42, c.WOOD), dot(46, 45, 41, "#E9B877")) + "".join(
        oval(x, y, 5.5, 4.5, c.COCOA, False) for x, y in chips
    )


def berries():
    fruit = ((26, 50, c.BLUE), (74, 50, c.RED), (42, 40, c.RED), (60, 40, c.VIOLET), (38, 54, c.ROSE), (58, 53, c.BLUE))
    return (
        tube("M16 56C16 -6 84 -6 84 56", c.WOOD, 5, 4)
        + "".join(disc(x, y, 10, colour) + dot(x - 3, y - 4, 2.4, c.WHITE, 0.7) for x, y, colour in fruit)
        + filled(
            shape("M11 58H89L79 92H21", c.WOOD),
            stroke("M0 72H100M0 82H100M32 58L36 92M50 58V92M68 58L64 92", c.shade(c.WOOD), 3),
        )
        + box(8, 55, 84, 9, c.SAND, 4)
    )


def honey():
    return (
        shape("M28 26C2 44 8 92 34 92H66C92 92 98 44 72 26", c.ORANGE)
        + box(22, 15, 56, 14, c.SAND, 7)
        + shape("M26 27H74V36Q69 46 63 36V46Q56 56 50 46V38Q42 32 39 42Q28 50 26 36", c.GOLD)
        + shape("M42 58H58L65 70L58 82H42L35 70", c.CREAM)
        + m.heart(50, 71, 7, c.GOLD)
    )


def cocoa():
    return (
        _steam(34, 54, top=3)
        + tube("M72 48C100 42 98 80 70 78", c.ROSE, 7, 4)
        + shape("M14 38H74V76Q74 93 57 93H31Q14 93 14 76", c.ROSE)
        + oval(44, 38, 30, 8, c.COCOA)
        + box(30, 30, 12, 10, c.WHITE, 3)
        + box(46, 32, 12, 9, c.BLUSH, 3)
        + m.heart(44, 68, 13, c.CREAM)
    )


def truffles():
    sweets = (
        (31, 36, c.COCOA),
        (69, 36, c.CREAM),
        (50, 49, c.WOOD),
        (50, 71, c.COCOA),
        (30, 54, c.CREAM),
        (70, 54, c.COCOA),
    )
    return (
        m.heart(50, 52, 47, c.RED, True)
        + m.heart(50, 52, 39, c.WINE)
        + "".join(dot(x, y - 2, 9, colour) + stroke(f"M{x - 4} {y - 3}q4 -4 8 0", c.GOLD, 2) for x, y, colour in sweets)
    )


def cake():
    def tier(left, top, colour):
        icing = "".join(dot(x, top + 4, 6, c.WHITE) for x in range(left + 5, 100 - left, 10))
        return filled(box(left, top, 100 - 2 * left, 23, colour, 5), icing)

    return (
        oval(50, 89, 46, 6, c.SILVER)
        + tier(15, 66, c.PINK)
        + tier(25, 44, c.SAND)
        + tier(35, 23, c.PINK)
        + disc(50, 15, 7, c.RED)
        + stroke("M50 9Q52 3 58 2", c.FOREST, 2.5)
    )


def teapot():
    return (
        tube("M74 46C102 36 100 76 72 76", c.MINT, 6, 4)
        + shape("M26 74Q10 68 4 38H14Q18 52 28 52", c.MINT)
        + disc(50, 22, 6, c.GOLD)
        + oval(50, 35, 18, 9, c.tint(c.MINT))
        + shape("M34 36C12 50 16 80 34 88H66C84 80 88 50 66 36", c.MINT)
        + m.flower(50, 63, 14, c.WHITE, line=False)
    )


def teacup():
    return (
        _steam(38, 56, top=12)
        + oval(48, 84, 40, 7, c.BLUSH)
        + tube("M74 52C98 46 94 72 68 72", c.WHITE, 5, 4)
        + filled(shape("M18 44H78Q78 82 48 82T18 44", c.WHITE), band(0, 52, 100, 7, c.ROSE))
    )


def loaf():
    return filled(
        shape("M6 62C6 20 94 20 94 62Q94 80 76 80H24Q6 80 6 62", "#E3A35C"), band(0, 68, 100, 20, c.shade("#E3A35C"))
    ) + stroke("M28 42L36 56M46 38L54 54M64 40L72 54", c.CREAM, 6)


def mixing_bowl():
    return (
        tube("M56 46L80 8", c.WOOD, 6, 4)
        + cluster([(32, 46, 15), (52, 42, 17), (70, 48, 12)], c.CREAM)
        + filled(shape("M8 48H92Q90 90 50 90T8 48", c.SKY), band(0, 60, 100, 7, c.WHITE))
    )


def spaghetti():
    return (
        oval(50, 72, 47, 16, c.WHITE)
        + shape("M18 70C18 26 82 26 82 70Q50 82 18 70", c.LEMON)
        + stroke("M26 66Q36 46 52 56T74 66M34 72Q50 58 64 72", c.GOLD, 3)
        + cluster([(42, 42, 9), (56, 41, 10)], c.RED)
        + m.leaf(50, 36, 18, 40, c.LEAF)
    )


def cloche():
    return (
        disc(50, 23, 6, c.GOLD)
        + shape("M12 74C12 12 88 12 88 74", c.SILVER)
        + box(3, 72, 94, 10, c.tint(c.SILVER), 5)
        + stroke("M24 60Q27 43 41 38", c.WHITE, 5)
        + m.heart(58, 57, 9)
    )


def candyfloss():
    return (
        shape("M43 56H57L50 98", c.CREAM)
        + cluster([(32, 42, 17), (40, 22, 17), (62, 22, 17), (69, 42, 16), (50, 48, 18)], c.PINK)
        + stroke("M34 32Q46 20 62 30M42 48Q54 52 64 42", c.WHITE, 3.5, 0.7)
    )


def orange():
    return (
        disc(50, 56, 38, c.ORANGE)
        + m.leaf(50, 22, 36, 62, c.LEAF)
        + dot(50, 23, 4, c.FOREST)
        + stroke("M24 52Q26 38 37 33", c.WHITE, 6, 0.6)
    )


def pumpkin():
    return (
        tube("M50 28Q50 16 58 11", c.FOREST, 7, 4)
        + pair(oval(31, 58, 25, 31, c.shade(c.ORANGE, 0.1)), 50)
        + oval(50, 58, 23, 33, c.ORANGE)
        + pair(flat("M30 54L37 41L44 54", c.INK), 50)
        + flat("M28 64Q50 72 72 64Q50 92 28 64", c.INK)
    )


def moonslice():
    craters = dot(30, 66, 7, c.GOLD) + dot(58, 72, 9, c.GOLD) + dot(80, 60, 5, c.GOLD) + dot(10, 78, 6, c.GOLD)
    return (
        oval(50, 84, 48, 9, c.LILAC)
        + filled(box(8, 50, 84, 33, c.LEMON, 3), craters)
        + shape("M8 50L62 20Q88 28 92 50", c.tint(c.LEMON, 0.5))
        + oval(60, 38, 9, 4, c.GOLD, False)
        + place(stroke("M0 0V-26", c.INK, 2.5) + shape("M0 -26L18 -20L0 -14", c.ROSE), 44, 42)
        + m.sparkle(18, 22, 9, c.GOLD)
    )
