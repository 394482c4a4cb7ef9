"""Expressions, described once for every stage."""

from dataclasses import dataclass, replace

from .. import colours as c
from .. import motifs as m
from ..svg import around, place, shape, stroke


@dataclass(frozen=True)
class Mood:
    eyes: str = "open"  # or "wink", "smiling", "squeezed", "closed"
    lid: float = 0  # how far the upper lids are lowered, 0 to 1
    gaze: float = 0
    frown: float = 0  # degrees that the brows turn in; negative looks tender or worried
    brow_lift: float = 0
    mouth: str = "smile"  # or "grin", "laugh", "pout", "wobble", "gasp", "kiss", "soft"
    blush: float = 0.16
    tilt: float = 0
    pose: str = "present"
    sign: str = ""


MOODS = {
    "neutral": Mood(tilt=-2),
    "happy": Mood(mouth="grin", brow_lift=6, frown=-3, blush=0.28, tilt=4, pose="wave", sign="sparkles"),
    "mad": Mood(lid=0.3, frown=17, brow_lift=-4, mouth="pout", tilt=-4, gaze=3, pose="folded", sign="cross"),
    "shy": Mood(
        lid=0.16, gaze=-9, frown=-13, brow_lift=2, mouth="wobble", blush=0.62, tilt=7, pose="bashful", sign="sweat"
    ),
    "tickle": Mood(
        "squeezed", frown=-12, brow_lift=6, mouth="laugh", blush=0.45, tilt=-8, pose="giggle", sign="giggles"
    ),
    "likesyou": Mood(lid=0.2, frown=-8, brow_lift=3, mouth="soft", blush=0.5, tilt=6, pose="devoted", sign="hearts"),
}
EXPRESSIONS = tuple(MOODS)

MOODS |= {
    "wink": replace(MOODS["likesyou"], eyes="wink", mouth="grin"),
    "amazed": Mood(lid=-0.2, frown=-8, brow_lift=12, mouth="gasp", pose="cheer"),
    "thrilled": Mood("smiling", frown=-6, brow_lift=8, mouth="laugh", blush=0.35, tilt=-5, pose="cheer"),
    "content": Mood("smiling", frown=-6, brow_lift=4, mouth="grin", blush=0.4, tilt=6),
    "kiss": Mood("closed", frown=-9, mouth="kiss", blush=0.6, tilt=9, pose="devoted", sign="hearts"),
    "icon": Mood(tilt=-3, pose="still"),
    "icon_wink": Mood("wink", mouth="grin", tilt=-3, pose="still"),
    "smitten": replace(MOODS["likesyou"], pose="present"),
}


def sign(mood):
    """The comic marks that float beside a head, about the point (0, 0) to its upper right."""
    vein = around(stroke("M8 -30Q8 -8 30 -8", c.WHITE, 16), 4) + around(stroke("M8 -30Q8 -8 30 -8", c.RED, 9), 4)
    return {
        "": "",
        "sparkles": m.sparkle(20, 0, 30, c.GOLD, True) + m.sparkle(58, 52, 17, c.GOLD, True),
        "cross": place(vein, 6, 0, turn=14),
        "sweat": shape("M0 20Q22 52 20 64A20 20 0 0 1 -20 64Q-22 52 0 20", c.tint(c.SKY))
        + stroke("M-9 62Q-9 72 -2 74", c.WHITE, 4),
        "giggles": stroke("M0 -10L18 -44M22 14L58 -6M30 44L66 46", c.GOLD, 11),
        "hearts": place(m.heart(0, 0, 32, line=True), 28, 0, turn=16)
        + place(m.heart(0, 0, 18, c.PINK, True), 56, 66, turn=24),
    }[mood.sign]
