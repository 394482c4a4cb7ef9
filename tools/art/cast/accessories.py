"""Hats sit on the origin, a little above a man's eyes. Eyewear has the face's own coordinates."""

from .. import colours as c
from .. import motifs as m
from ..props import prop
from ..svg import band, box, cluster, disc, dot, filled, flat, oval, pair, place, ring_path, shape, stroke, tube, turned


def peaked_cap(top, ribbon):
    return (
        shape("M-118 0Q-170 -50 -128 -74Q0 -126 128 -74Q170 -50 118 0", top)
        + shape("M-122 -22Q0 -50 122 -22V20Q0 -4 -122 20", ribbon)
        + shape("M-122 18Q0 -10 122 18Q90 52 0 52T-122 18", c.COAL)
        + stroke("M-70 26Q-30 16 10 17", c.WHITE, 5, 0.3)
        + m.heart(0, -52, 19, c.GOLD, True)
    )


def press_hat():
    felt = "#A98458"
    return turned(
        oval(0, 4, 176, 30, felt)
        + filled(
            shape("M-112 -2Q-110 -90 -70 -112Q0 -88 70 -112Q110 -90 112 -2Q0 22 -112 -2", felt),
            stroke("M-120 -18Q0 8 120 -18", c.COCOA, 28),
        )
        + turned(box(48, -78, 48, 56, c.WHITE) + stroke("M58 -62h28M58 -48h28", c.INK, 4), 12, 70, -40),
        -6,
    )


def beret(colour):
    return turned(
        tube("M0 -84V-106", colour, 10) + shape("M-116 4C-200 -40 -110 -92 0 -92S190 -40 116 4Q0 -28 -116 4", colour),
        12,
    )


def chef_hat():
    return (
        cluster([(-82, -92, 50), (-28, -122, 52), (36, -122, 52), (86, -88, 48), (0, -70, 60)], c.WHITE)
        + shape("M-104 -52Q0 -72 104 -52L110 8Q0 -14 -110 8", c.WHITE)
        + stroke("M-44 -68V-96M0 -72V-108M44 -68V-96", c.SILVER, 5)
    )


def headband(colour):
    return shape("M120 26Q166 0 186 30Q156 44 120 34Q170 60 162 100Q130 80 118 36", colour) + shape(
        "M-128 14Q0 -26 128 14L126 48Q0 10 -126 48", colour
    )


def goggles(rim, lens):
    return tube("M-130 16Q0 -30 130 16", c.COCOA, 18) + pair(
        box(8, -40, 80, 62, rim, 28) + band(18, -31, 60, 44, lens, 21) + stroke("M32 -6L48 -20", c.WHITE, 6, 0.8)
    )


def head_mirror():
    return (
        tube("M-124 26Q0 -14 124 26", c.COAL, 13)
        + disc(44, -2, 36, c.SILVER)
        + dot(44, -2, 26, c.WHITE)
        + dot(44, -2, 6, c.SLATE)
    )


def orange_on_top():
    return prop("orange", 66, -76, 96, 14)


def daisy():
    return prop("daisy_head", 116, 52, 86)


def headphones():
    return tube("M-136 110C-176 -150 176 -150 136 110", c.COAL, 16) + pair(
        box(116, 88, 44, 92, c.ORANGE, 20) + box(108, 82, 20, 104, c.COAL, 10)
    )


def straw_hat():
    return turned(
        oval(0, 2, 204, 40, c.SAND)
        + filled(
            shape("M-114 -6C-114 -134 114 -134 114 -6Q0 20 -114 -6", c.SAND), stroke("M-120 -22Q0 6 120 -22", c.SKY, 26)
        )
        + m.flower(84, -22, 30),
        -5,
    )


def tricorn():
    brim = "M-204 -4Q-150 -30 -110 -84Q0 -164 110 -84Q150 -30 204 -4Q130 34 70 10Q0 -12 -70 10Q-130 34 -204 -4"
    return (
        m.leaf(70, -60, 150, 38, c.RED)
        + filled(shape(brim, c.COAL), stroke(brim, c.GOLD, 16))
        + stroke("M-34 -84L34 -32M34 -84L-34 -32", c.CREAM, 9)
        + m.heart(0, -60, 26, c.CREAM)
    )


def party_hat():
    return turned(
        filled(
            shape("M-56 -56L0 -190L56 -56Q0 -36 -56 -56", c.GOLD),
            stroke("M-60 -70L60 -104M-60 -116L60 -150", c.ROSE, 16),
        )
        + disc(0, -190, 15, c.MINT),
        16,
    )


def tall_wig():
    curls = [
        (-132, 120, 36),
        (-138, 66, 42),
        (-124, 8, 50),
        (-88, -50, 58),
        (-52, -112, 54),
        (0, -146, 50),
        (0, -50, 70),
        (-60, 4, 40),
        (0, -2, 40),
    ]
    swirls = pair(
        stroke(
            "M132 56a16 16 0 1 1 -6 26M100 -50a22 22 0 1 0 -20 26M40 -110a18 18 0 1 1 20 22", c.shade(c.PINK, 0.25), 4
        )
    )
    return (
        cluster(curls + [(-x, y, r) for x, y, r in curls], c.PINK)
        + swirls
        + pair(shape("M0 -56L56 -84Q66 -56 56 -28", c.MINT))
        + disc(0, -56, 14, c.GOLD)
    )


def circlet():
    return tube("M-122 40Q-60 14 0 36Q60 14 122 40", c.GOLD, 9) + shape("M0 14L14 34L0 54L-14 34", c.MINT)


def _glasses(lens_path, colour, width):
    return pair(
        flat(lens_path, c.WHITE, 0.16)
        + stroke(lens_path + "Z", colour, width)
        + stroke("M95 -4L114 -10", colour, width)
    ) + stroke("M-13 -2Q0 -11 13 -2", colour, width)


def round_glasses():
    return _glasses(ring_path(54, 3, 40), "#B98A2E", 5)


def half_moon_glasses():
    return place(_glasses("M14 -2H96Q92 30 55 30T14 -2", c.GOLD, 4.5), 0, 22)


def square_glasses():
    return _glasses("M22 -26H86Q97 -26 97 -14V20Q97 34 82 34H28Q13 34 13 20V-14Q13 -26 22 -26", c.COAL, 9)


def monocle():
    return (
        dot(54, 2, 38, c.WHITE, 0.2)
        + tube(ring_path(54, 2, 38), c.GOLD, 4, 3)
        + stroke("M88 22Q122 80 100 140", c.GOLD, 4, dashes="1 7")
    )


def earring():
    return tube(ring_path(121, 66, 14), c.GOLD, 5, 4)


def feathered_mask(colour):
    half = "M0 -24Q60 -58 132 -48Q128 44 62 44Q24 44 0 22Z"
    hole = "M20 6Q28 -24 58 -24Q82 -22 92 -4Q84 26 54 26Q30 26 20 6"
    return (
        m.leaf(108, -34, 170, 14, c.MINT)
        + m.leaf(108, -34, 150, 40, c.ROSE)
        + pair(f'<g fill-rule="evenodd">{shape(half + hole, colour, c.GOLD)}</g>')
        + disc(110, -34, 13, c.GOLD)
    )
