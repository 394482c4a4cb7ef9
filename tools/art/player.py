"""The player's own figure, 1200 tall about x = 0, and what it can wear."""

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
RESTING_HAND = (176, 810)
SHOULDER = (112, 478)
HEAD = "M-116 250C-116 110 116 110 116 250Q116 322 72 362Q36 392 0 392T-72 362Q-116 322 -116 250"


def _arm(hand, shirt):
    x, y = hand
    elbow_x, elbow_y = max(170, (SHOULDER[0] + x) / 2 + 30), (SHOULDER[1] + y) / 2 + (0 if y > 760 else 90)
    return tube(f"M{SHOULDER[0]} {SHOULDER[1]}Q{elbow_x:g} {elbow_y:g} {x} {y}", shirt, 68, 8) + disc(x, y, 35, SKIN)


def _face(asleep, lashes):
    if asleep:
        eye, mouth = stroke("M28 270Q52 286 76 268", c.INK, 7), oval(0, 344, 9, 10, c.WINE, False)
    else:
        lid = "M26 274Q48 248 78 268"
        eye = filled(
            shape(lid + "Q56 292 26 274", c.WHITE, False),
            dot(51, 269, 15, c.COCOA),
            dot(51, 269, 8, c.INK),
            dot(46, 265, 4, c.WHITE),
        )
        eye += stroke(lid + ("L88 260" if lashes else ""), c.INK, 6)
        mouth = stroke("M-26 338Q0 356 26 338", c.WINE if lashes else c.outline(SKIN), 7 if lashes else 5)
    brow = stroke("M26 240Q52 228 80 238", HAIR, 6 if lashes else 10)
    return (
        pair(eye + brow + oval(74, 310, 19, 10, c.ROSE, False, 0.2))
        + stroke("M-3 288L-10 312Q0 319 9 314", c.shade(SKIN, 0.45), 4)
        + mouth
    )


def short_hair(colour=HAIR):
    cut = shape("M-118 272C-160 90 160 90 118 272Q102 232 96 198Q10 224 -52 186Q-102 204 -118 272", colour)
    return cut + stroke("M-10 160Q40 150 76 172", c.WHITE, 8, 0.25)


def _leg(out):
    return tube(f"M52 790L{56 + out} {1140 - out / 3:g}", c.NAVY, 84, 8) + oval(
        72 + out, 1176 - out / 3, 62, 30, c.CREAM
    )


def figure(shirt=c.ROSE, left=RESTING_HAND, right=RESTING_HAND, asleep=False, feminine=False, stride=0):
    """`left` and `right` are where the hands are, each measured outward from the middle."""
    waist = 88 if feminine else 112
    torso = shape(
        f"M-44 414Q0 470 44 414L124 446Q132 540 {waist} 680L112 810H-112L{-waist} 680Q-132 540 -124 446", shirt
    )
    tresses = shape("M-120 220Q-146 310 -128 366Q0 400 128 366Q146 310 120 220", HAIR) if feminine else ""
    return (
        tresses
        + _leg(max(0, stride))
        + mirrored(_leg(max(0, -stride)))
        + box(-38, 350, 76, 120, c.shade(SKIN, 0.1))
        + filled(torso, band(-140, 786, 280, 40, c.shade(shirt)), m.heart(58, 530, 20, c.CREAM))
        + pair(oval(116, 282, 16, 24, SKIN))
        + shape(HEAD, SKIN)
        + _face(asleep, feminine)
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
        "M-100 216Q-108 290 -96 346Q-150 350 -150 300C-170 60 170 60 150 300Q150 350 96 346Q108 290 100 216Q0 228 -100 216",
        c.TEAL,
    )


def _spectacles(lens):
    return pair(
        dot(52, 270, 38, *lens) + stroke(ring_path(52, 270, 38), c.INK, 7) + stroke("M90 264L118 256", c.INK, 7)
    ) + stroke("M-14 266Q0 256 14 266", c.INK, 7)


def wardrobe():
    """The profile's four layers, with four choices each."""
    satchel = tube("M84 432L-90 690", c.COCOA, 16) + prop("briefcase", -100, 716, 150)
    scarf = box(-74, 426, 50, 150, c.GOLD, 10) + tube("M-50 416Q0 452 50 416", c.GOLD, 40)
    bow_tie = pair(shape("M0 446L52 422Q62 446 52 470", c.VIOLET)) + disc(0, 446, 13, c.VIOLET)
    freckles = pair(dot(66, 302, 4, c.COCOA) + dot(82, 310, 4, c.COCOA) + dot(92, 297, 4, c.COCOA)) + m.star(
        96, 330, 15, c.GOLD, True
    )
    return {
        "hat": (cap(), top_hat(), crown(), m.leaf(-82, 150, 74, 60, c.LEAF) + m.flower(-82, 150, 50, c.WHITE)),
        "hair": (_quiff(), _long_hair(), _curls(), _bob()),
        "extra": (satchel, scarf, bow_tie, prop("bouquet", -112, 660, 220, -10)),
        "accessory": (
            _spectacles((c.WHITE, 0.3)),
            _spectacles((c.INK, 0.85)),
            freckles,
            pair(shape("M0 320Q22 306 40 322Q52 330 62 316Q60 346 28 339Q8 336 0 328", HAIR)),
        ),
    }
