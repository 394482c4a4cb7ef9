"""The player's own figure, drawn within 600 x 800 about x = 0, and what it can wear."""

from . import colours as c
from . import motifs as m
from .props import prop
from .svg import (
    band,
    box,
    cluster,
    disc,
    dot,
    filled,
    mirrored,
    oval,
    pair,
    ring_path,
    shape,
    stroke,
    tube,
    turned,
)

SKIN = "#F3C49E"
HAIR = "#7A4A3A"
RESTING_HAND = (128, 560)


def _arm(hand, shirt):
    x, y = hand
    return tube(f"M62 420Q{(62 + x) / 2 + 24:g} {(420 + y) / 2 + 6:g} {x} {y}", shirt, 50, 7) + disc(x, y, 27, SKIN)


def _face(asleep, lashes):
    if asleep:
        eye, mouth = stroke("M30 270Q50 288 70 270", c.INK, 7), oval(0, 322, 9, 11, c.WINE, False)
    else:
        eye = (
            oval(50, 270, 15, 21, c.INK, False)
            + dot(45, 261, 6, c.WHITE)
            + (stroke("M60 258L75 250", c.INK, 6) if lashes else "")
        )
        mouth = stroke("M-22 316Q0 338 22 316", c.INK, 6)
    return pair(eye + oval(80, 305, 19, 11, c.ROSE, False, 0.35)) + mouth


def short_hair(colour=HAIR):
    return shape("M-124 262C-156 90 156 90 124 262Q104 232 98 202Q10 232 -52 190Q-100 206 -124 262", colour) + stroke(
        "M-10 160Q40 150 76 172", c.WHITE, 8, 0.25
    )


def figure(shirt=c.ROSE, left=RESTING_HAND, right=RESTING_HAND, asleep=False, skirt=False, stride=0):
    """`left` and `right` are where the hands are, each measured outward from the middle."""

    def leg(out):
        return tube(f"M36 580L{40 + out} {730 - abs(out) / 2:g}", c.NAVY, 56, 7) + oval(
            52 + out, 756 - abs(out) / 2, 44, 24, c.CREAM
        )

    top = filled(
        shape("M-50 384H50Q84 392 84 440L88 590Q0 612 -88 590L-84 440Q-84 392 -50 384", shirt),
        band(-100, 574, 200, 40, c.shade(shirt)),
        m.heart(0, 478, 26, c.CREAM),
        oval(0, 384, 42, 30, c.shade(SKIN), False),
    )
    return (
        (pair(disc(118, 338, 38, HAIR)) if skirt else "")
        + leg(max(0, stride))
        + mirrored(leg(max(0, -stride)))
        + (shape("M-84 570H84L120 664Q0 696 -120 664", c.LILAC) if skirt else "")
        + top
        + pair(disc(120, 276, 22, SKIN))
        + oval(0, 262, 120, 116, SKIN)
        + _face(asleep, skirt)
        + short_hair()
        + _arm(right, shirt)
        + mirrored(_arm(left, shirt))
    )


def cap(colour=c.SKY):
    return (
        shape("M-122 186C-122 60 122 60 122 186", colour)
        + shape("M-122 186Q20 150 168 186Q150 208 90 200Q0 180 -122 196", c.shade(colour))
        + m.heart(0, 134, 20, c.WHITE)
    )


def top_hat(colour=c.COAL):
    return oval(0, 166, 148, 24, colour) + filled(
        shape("M-82 160L-92 30Q0 10 92 30L82 160Q0 180 -82 160", colour), stroke("M-100 134Q0 158 100 134", c.ROSE, 28)
    )


def sun_hat():
    return oval(0, 170, 186, 36, c.SAND) + filled(
        shape("M-102 160C-104 40 104 40 102 160Q0 186 -102 160", c.SAND), stroke("M-110 142Q0 170 110 142", c.ROSE, 24)
    )


def chef_hat():
    return cluster([(-72, 92, 46), (0, 68, 54), (72, 92, 46)], c.WHITE) + box(-92, 118, 184, 54, c.WHITE, 12)


def beret(colour=c.WINE):
    return turned(tube("M0 104V82", colour, 12) + oval(0, 142, 132, 46, colour), -10, 0, 150)


def crown():
    return shape("M-76 156L-94 64L-44 104L0 46L44 104L94 64L76 156Q0 172 -76 156", c.GOLD) + m.heart(0, 128, 18)


def space_helmet():
    return (
        dot(0, 250, 166, c.ICE, 0.35)
        + tube(ring_path(0, 250, 166), c.WHITE, 8)
        + stroke("M-128 200Q-108 140 -56 118", c.WHITE, 14, 0.8)
    )


def _quiff():
    return shape(
        "M-126 264Q-156 150 -96 128Q-60 70 40 92Q110 74 138 96Q122 112 120 134Q152 170 126 264Q104 232 98 204Q0 236 -92 204Q-108 226 -126 264",
        c.GOLD,
    )


def _long_hair():
    return shape(
        "M0 160Q-40 226 -102 232Q-112 320 -76 420Q-130 450 -164 400C-150 300 -180 112 0 112S150 300 164 400Q130 450 76 420Q112 320 102 232Q40 226 0 160",
        c.PINK,
    )


def _curls():
    return cluster(
        [
            (-122, 236, 30),
            (-112, 186, 42),
            (-70, 146, 46),
            (0, 132, 50),
            (70, 146, 46),
            (112, 186, 42),
            (122, 236, 30),
            (-52, 192, 36),
            (4, 190, 36),
            (60, 194, 36),
        ],
        c.COAL,
    )


def _bob():
    return shape(
        "M-100 224Q-108 290 -96 346Q-150 350 -150 300C-170 60 170 60 150 300Q150 350 96 346Q108 290 100 224Q0 238 -100 224",
        c.TEAL,
    )


def _spectacles(lens):
    return pair(
        dot(52, 270, 38, *lens) + stroke(ring_path(52, 270, 38), c.INK, 7) + stroke("M90 264L118 256", c.INK, 7)
    ) + stroke("M-14 266Q0 256 14 266", c.INK, 7)


def wardrobe():
    """The profile's four layers, with four choices each."""
    satchel = tube("M56 392L-84 560", c.COCOA, 14) + prop("briefcase", -96, 584, 120)
    scarf = box(-74, 396, 46, 96, c.GOLD, 10) + tube("M-62 384Q0 418 62 384", c.GOLD, 36)
    bow_tie = pair(shape("M0 400L52 376Q62 400 52 424", c.VIOLET)) + disc(0, 400, 13, c.VIOLET)
    freckles = pair(dot(66, 302, 4, c.COCOA) + dot(82, 310, 4, c.COCOA) + dot(92, 297, 4, c.COCOA)) + m.star(
        96, 330, 15, c.GOLD, True
    )
    return {
        "hat": (cap(), top_hat(), crown(), m.leaf(-82, 150, 74, 60, c.LEAF) + m.flower(-82, 150, 50, c.WHITE)),
        "hair": (_quiff(), _long_hair(), _curls(), _bob()),
        "extra": (satchel, scarf, bow_tie, prop("teddy", -128, 590, 150, 10)),
        "accessory": (
            _spectacles((c.WHITE, 0.3)),
            _spectacles((c.INK, 0.85)),
            freckles,
            pair(shape("M0 298Q22 282 44 300Q58 308 70 294Q66 328 30 320Q8 316 0 306", HAIR)),
        ),
    }
