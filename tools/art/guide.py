"""Zivi, the flame fairy who keeps the lantern. Drawn within 600 x 700."""

from . import colours as c
from . import motifs as m
from .svg import disc, dot, filled, flat, glow, mirrored, oval, pair, place, shape, stroke, tube, turned

SKIN = "#FFE0C4"
WIDTH, HEIGHT = 600, 700


def _wings():
    upper = filled(
        shape("M20 410C90 250 270 250 250 350C238 420 130 450 20 440", c.CREAM),
        dot(250, 300, 70, c.PINK),
        dot(176, 356, 30, c.GOLD),
        dot(176, 356, 15, c.LILAC),
    )
    lower = filled(shape("M20 440C130 430 210 480 176 545C130 590 50 520 20 440", c.BLUSH), dot(140, 510, 17, c.WHITE))
    return pair(lower + upper)


def _head(winking, beaming):
    blaze = "M0 0C-150 0 -170 -130 -112 -210Q-104 -178 -84 -172C-80 -250 -10 -260 22 -335C40 -270 92 -250 96 -190Q116 -200 118 -226C180 -130 150 0 0 0"
    open_eye = oval(44, 300, 17, 24, c.INK, False) + oval(44, 311, 11, 10, c.ORANGE, False) + dot(39, 290, 7, c.WHITE)
    shut_eye = stroke("M25 305Q44 280 63 305", c.INK, 7)
    return (
        place(
            shape(blaze, c.ORANGE)
            + place(flat(blaze, c.GOLD), 0, -10, 0.82)
            + place(flat(blaze, c.LEMON), 0, -50, 0.52),
            0,
            350,
        )
        + pair(shape("M90 286L142 268Q132 318 92 326", SKIN))
        + oval(0, 296, 102, 90, SKIN)
        + flat("M-108 284C-116 170 116 170 108 284Q66 268 52 232Q30 268 -8 268Q-2 250 -10 234Q-46 276 -108 284", c.GOLD)
        + stroke("M108 284Q66 268 52 232Q30 268 -8 268Q-2 250 -10 234Q-46 276 -108 284", c.ORANGE, 4)
        + (shut_eye if winking or beaming else open_eye)
        + mirrored(shut_eye if beaming else open_eye)
        + pair(oval(68, 332, 17, 10, c.ROSE, False, 0.4))
        + filled(shape("M-20 336Q0 341 20 336Q18 364 0 364T-20 336", c.WINE, False), dot(0, 368, 14, c.PINK))
    )


def _arm(hand_x, hand_y):
    return tube(f"M38 408Q{(38 + hand_x) / 2 + 10} {(408 + hand_y) / 2 + 16} {hand_x} {hand_y}", c.LILAC, 32) + disc(
        hand_x, hand_y, 19, SKIN
    )


def guide(pose):
    """Pose 1 explains, 2 points and winks, 3 cheers."""
    free_hand = {1: (128, 450), 2: (146, 372), 3: (150, 350)}[pose]
    snuffer = turned(
        tube("M-120 640V250Q-120 216 -156 220", c.WOOD, 9)
        + shape("M-186 270Q-178 214 -160 210Q-142 214 -138 274", c.GOLD),
        -8,
        -120,
        460,
    )
    legs = (
        tube("M-24 540L-30 616", SKIN, 24)
        + oval(-36, 628, 24, 16, c.VIOLET)
        + tube("M24 540L40 580L28 604", SKIN, 24)
        + oval(30, 616, 17, 22, c.VIOLET)
    )
    smock = filled(
        shape("M-40 384H40Q66 470 88 548Q0 586 -88 548Q-66 470 -40 384", c.LILAC),
        stroke("M-90 540Q0 578 90 540", c.CREAM, 14),
        m.heart(0, 462, 20, c.GOLD),
    )
    sparks = m.sparkle(222, 200, 26, c.GOLD) + m.sparkle(-214, 130, 18, c.GOLD) + m.sparkle(186, 130, 13, c.PINK)
    figure = (
        _wings()
        + legs
        + snuffer
        + mirrored(_arm(120, 462))
        + smock
        + _head(pose == 2, pose == 3)
        + _arm(*free_hand)
        + (sparks if pose > 1 else "")
    )
    return glow(300, 330, 300, c.LEMON, 0.5) + turned(place(figure, WIDTH / 2, 14), (0, -3, 4, -1)[pose], 300, 400)
