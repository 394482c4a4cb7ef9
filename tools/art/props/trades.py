"""The tools of jobs and hobbies."""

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
    text,
    tube,
    turned,
)


def scissors():
    half = (
        shape("M58 62L26 6Q50 22 58 50", c.SILVER)
        + tube(ring_path(68, 79, 12), c.ROSE, 6, 4)
        + tube("M54 54L61 68", c.ROSE, 6, 4)
    )
    return pair(half, 50) + disc(50, 46, 3, c.GOLD)


def poodle():
    return (
        cluster([(20, 80, 11), (40, 84, 12), (60, 84, 12), (80, 80, 11), (50, 74, 16)], c.WHITE)
        + oval(50, 48, 23, 24, c.CREAM)
        + pair(cluster([(20, 42, 11), (17, 56, 12)], c.PINK), 50)
        + cluster([(37, 22, 11), (50, 16, 12), (63, 22, 11)], c.PINK)
        + pair(dot(40, 46, 3.2, c.INK), 50)
        + oval(50, 55, 5, 3.6, c.INK, False)
        + stroke("M43 62q4 3 7 -2q3 5 7 2", c.INK, 2)
    )


def postbox():
    return (
        box(22, 86, 56, 10, c.COAL)
        + shape("M26 87V28H74V87", c.RED)
        + shape("M20 30C22 -2 78 -2 80 30", c.RED)
        + band(34, 40, 32, 7, c.INK, 3)
        + box(37, 56, 26, 19, c.CREAM, 2)
        + m.heart(50, 66, 6)
    )


def drama_masks():
    def face(colour, mouth):
        return (
            shape("M-24 -26Q0 -18 24 -26C30 44 -30 44 -24 -26", colour)
            + pair(stroke("M6 -5Q11 -11 16 -5", c.INK, 3.5))
            + flat(mouth, c.INK)
        )

    return place(face(c.SKY, "M-9 17Q0 0 9 17"), 68, 60, turn=16) + place(
        face(c.GOLD, "M-12 5H12Q0 28 -12 5"), 33, 42, turn=-14
    )


def robot():
    return (
        tube("M50 18V8", c.SLATE, 2, 3)
        + disc(50, 7, 5, c.RED)
        + pair(tube("M30 58L15 72", c.SILVER, 7, 4) + box(32, 80, 14, 15, c.SLATE), 50)
        + box(28, 50, 44, 34, c.RED, 6)
        + m.heart(50, 67, 9, c.GOLD)
        + box(26, 17, 48, 33, c.SKY, 9)
        + pair(disc(39, 31, 5, c.WHITE) + dot(39, 31, 2.4, c.INK), 50)
        + stroke("M43 42H57", c.INK, 2.5)
    )


def hammer():
    return turned(box(45, 26, 11, 72, c.WOOD, 5) + box(25, 6, 50, 24, c.SLATE, 6), 25, 50, 50)


def duster():
    return box(46, 50, 8, 48, c.WOOD, 4) + "".join(
        m.leaf(50, 58, 54, turn, colour)
        for turn, colour in ((-34, c.LILAC), (34, c.LILAC), (-14, c.PINK), (14, c.PINK))
    )


def vase():
    return pair(tube("M38 22Q12 18 24 46", c.BLUE, 4, 3), 50) + filled(
        shape("M34 6H66Q54 24 68 34C96 56 66 80 62 86L68 95H32L38 86C34 80 4 56 32 34Q46 24 34 6", c.WHITE),
        band(0, 46, 100, 20, c.BLUE),
        stroke("M16 60l8 -8l9 8l8 -8l9 8l8 -8l9 8l8 -8l9 8", c.WHITE, 2.5),
    )


def scroll():
    return (
        box(20, 14, 60, 72, c.CREAM, 0)
        + box(13, 7, 74, 13, c.SAND, 6)
        + box(13, 81, 74, 13, c.SAND, 6)
        + stroke("M30 33H70M30 44H70M30 55H50", c.SLATE, 3)
        + disc(64, 66, 8, c.RED)
    )


def newspaper():
    return (
        box(8, 14, 84, 74, c.WHITE, 5)
        + text(50, 36, "NEWS", 22, c.INK)
        + band(16, 44, 32, 34, c.BLUSH, 2)
        + m.heart(32, 61, 10)
        + stroke("M56 47H83M56 56H83M56 65H83M56 75H74", c.SLATE, 3)
    )


def lifebuoy():
    ring = ring_path(50, 50, 32)
    return tube(ring, c.WHITE, 22, 4.4) + around(flat("M38 9Q50 5 62 9L56 30Q50 28 44 30", c.RED), 4, 50, 50)


def jigsaw():
    return shape(
        "M12 28H34C20 0 66 0 52 28H74V50C102 36 102 82 74 68V90H52C64 64 22 64 34 90H12V68C38 80 38 38 12 50", c.MINT
    ) + stroke("M18 35H30", c.WHITE, 4, 0.7)


def quill():
    return shape("M88 4C50 8 30 36 30 68C58 62 66 46 64 42L76 38Q88 22 88 4", c.PINK) + stroke(
        "M74 18Q40 44 20 92", c.INK, 3
    )


def open_book():
    page = shape("M50 32Q30 18 9 24V76Q30 72 50 84", c.WHITE) + stroke(
        "M17 37Q30 35 42 42M17 49Q30 47 42 54M17 61Q30 59 42 66", c.SILVER, 3
    )
    return shape("M3 30H97V84H60Q50 92 40 84H3", c.WINE) + pair(page, 50)


def watering_can():
    return (
        tube("M28 44C-2 34 0 78 28 78", c.TEAL, 5, 4)
        + tube("M64 76L88 42", c.TEAL, 8, 4)
        + turned(oval(90, 38, 11, 5, c.GOLD), 35, 90, 38)
        + shape("M26 34H64L70 88H20", c.TEAL)
        + m.flower(45, 62, 12, c.WHITE, line=False)
    )


def rod():
    return (
        tube("M10 94Q34 26 84 6", c.WOOD, 3.5, 3)
        + stroke("M84 6V56", c.SLATE, 1.5)
        + disc(24, 72, 7, c.SILVER)
        + filled(disc(84, 62, 8, c.WHITE), band(70, 50, 30, 12, c.RED))
    )


def lotus():
    petals = (
        (-72, c.ROSE),
        (72, c.ROSE),
        (-38, c.mix(c.ROSE, c.PINK, 0.5)),
        (38, c.mix(c.ROSE, c.PINK, 0.5)),
        (0, c.PINK),
    )
    return oval(50, 80, 42, 10, c.MINT) + "".join(
        m.leaf(50, 78, 64 - abs(turn) / 5, turn, colour) for turn, colour in petals
    )


def palette():
    paints = ((26, 52, c.ROSE), (33, 31, c.GOLD), (55, 24, c.MINT), (75, 34, c.SKY), (36, 72, c.LILAC))
    return (
        shape("M50 10C100 8 106 62 78 60C56 58 74 90 46 90C-8 88 -8 14 50 10", c.SAND)
        + "".join(disc(x, y, 7, colour) for x, y, colour in paints)
        + disc(55, 53, 5, c.CREAM)
    )


def paintbrush():
    return turned(
        box(46, 34, 8, 64, c.RED, 4)
        + shape("M50 0C66 18 58 30 50 30S36 20 50 0", c.SKY)
        + box(44, 27, 12, 11, c.SILVER, 2),
        20,
        50,
        50,
    )


def easel():
    view = oval(40, 64, 36, 18, c.LEAF, False) + dot(64, 28, 7, c.GOLD)
    return (
        tube("M24 97L48 4H52L76 97", c.WOOD, 4, 3)
        + filled(box(20, 14, 60, 50, c.ICE, 2), view)
        + box(15, 64, 70, 6, c.WOOD, 2)
    )


def ukulele():
    body = (
        cluster([(50, 78, 22), (50, 54, 16)], "#E8A860")
        + box(45, 8, 10, 44, c.COCOA, 1)
        + box(42, -4, 16, 16, c.WOOD, 4)
    )
    return turned(
        body + dot(50, 63, 7, c.COCOA) + band(41, 82, 18, 5, c.COCOA, 2) + stroke("M48 8V83M52 8V83", c.CREAM, 1),
        40,
        50,
        50,
    )


def gramophone():
    return (
        tube("M66 70Q84 52 58 42", c.GOLD, 7, 4)
        + shape("M66 46Q40 50 18 56L38 6Q50 28 68 40", c.GOLD)
        + turned(oval(27, 31, 11, 27, c.ORANGE), 22, 27, 31)
        + oval(48, 71, 25, 4, c.COAL)
        + box(20, 73, 60, 21, c.WOOD, 4)
        + flat("M44 80H56V87H44", c.GOLD)
    )


def toothbrush():
    return turned(
        box(44, 4, 12, 94, c.MINT, 6)
        + box(28, 8, 17, 30, c.WHITE, 3)
        + cluster([(24, 14, 6), (22, 24, 7), (25, 33, 5)], c.PINK),
        20,
        50,
        50,
    )


def snowflake():
    arm = "M50 50V6M38 16L50 28L62 16"
    return around(stroke(arm, c.outline(c.SKY), 10), 6, 50, 50) + around(stroke(arm, c.ICE, 6), 6, 50, 50)


def paper_plane():
    return (
        shape("M34 60L40 88L58 68", c.SILVER)
        + shape("M4 46L96 12L76 80L44 62L40 88L28 56", c.WHITE)
        + stroke("M96 12L44 62M96 12L28 56", c.SLATE, 2)
    )
