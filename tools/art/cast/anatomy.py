"""The parts that species are put together from, in the coordinates of an animal's head.

An ear is the right-hand one and grows from its own origin. A tail grows up and to the right from its own.
"""

from dataclasses import dataclass

from .. import colours as c
from ..svg import dot, filled, flat, oval, pair, place, shape, stroke, turned
from .faces import LASH

ROUND = "M0 -112C84 -112 130 -56 132 10C134 76 76 100 0 100S-134 76 -132 10C-130 -56 -84 -112 0 -112"
TUFTED = (
    "M0 -110C76 -110 118 -66 126 -10Q134 10 152 20Q142 30 132 32Q138 44 146 52Q112 100 0 100T-146 52Q-138 44 -132 32"
    "Q-142 30 -152 20Q-134 10 -126 -10C-118 -66 -76 -110 0 -110"
)
JOWLY = "M0 -112C70 -112 108 -70 114 -20C160 30 140 102 0 102S-160 30 -114 -20C-108 -70 -70 -112 0 -112"
BLUNT = "M0 -110C80 -110 112 -80 118 -10C126 70 100 106 0 106S-126 70 -118 -10C-112 -80 -80 -110 0 -110"
BULGE_EYED = "M0 -62Q14 -96 56 -96C104 -96 112 -56 112 -30C160 20 146 100 0 100S-160 20 -112 -30C-112 -56 -104 -96 -56 -96Q-14 -96 0 -62"


@dataclass(frozen=True)
class Species:
    fur: str
    pale: str
    paws: str
    nose: str
    skull: str = ROUND
    face: str = ""  # the head's colour, when it is not the fur's
    markings: str = ""  # cut to the head's shape
    muzzle: str = ""  # lies on the head, under the mouth
    teeth: str = ""
    mouth_y: int = 48
    mouth_width: int = 40
    cleft: bool = True  # a mammal's two-lobed lip
    beak: bool = False
    dark_eyed: bool = False  # the eyes lie in dark patches, and need a light edge
    ear: str = ""
    ear_at: tuple = (88, -80)
    crest: str = ""  # antlers and the like
    ruff: str = ""  # behind the head
    back: str = ""  # behind the body
    tail: str = ""
    feet: str = ""
    tuft_y: int = -104
    neck: int = 0  # how far a long neck lifts the head
    stilts: int = 0  # how far long legs lift the body
    hybrid_ear_at: tuple = (104, -150)
    hybrid_crest: str = ""
    hybrid_markings: str = ""
    hybrid_nose: str = ""
    hybrid_back: str = ""


def round_ear(fur, inner, radius=38):
    return oval(8, -14, radius, radius, fur) + dot(9, -15, radius * 0.58, inner)


def pointed_ear(fur, inner, tip=None, height=112, turn=22):
    ear = shape(f"M-44 20Q-44 {-height * 0.55:g} 0 {-height}Q48 {-height * 0.55:g} 44 20", fur)
    return turned(
        filled(
            ear,
            flat(f"M-24 20Q-24 {-height * 0.4:g} 0 {-height * 0.7:g}Q28 {-height * 0.4:g} 24 20", inner),
            oval(0, -height, 40, height * 0.26, tip, False) if tip else "",
        ),
        turn,
    )


def leaf_ear(fur, inner, turn, length=96):
    return turned(
        shape(f"M-12 10Q-44 {-length / 2:g} 0 {-length}Q44 {-length / 2:g} 12 10", fur)
        + flat(f"M0 0Q-22 {-length / 2:g} 0 {-length * 0.78:g}Q22 {-length / 2:g} 0 0", inner),
        turn,
    )


def button_nose(colour=LASH, size=1.0, y=28):
    return place(
        flat("M-15 -7Q0 -13 15 -7Q17 4 0 11Q-17 4 -15 -7", colour) + oval(-4, -5, 5, 2.2, c.WHITE, False, 0.55),
        0,
        y,
        size,
    ) + stroke(f"M0 {y}V48", LASH, 3.2)


def snub_nose(colour=LASH):
    """The tip of an animal's nose on a hybrid's face."""
    return flat("M-14 49Q0 43 14 49Q15 59 0 66Q-15 59 -14 49", colour) + oval(-4, 50, 4.5, 2, c.WHITE, False, 0.55)


def muzzle_patch(colour, width=50, height=40):
    return oval(0, 48, width, height, colour, False)


def whiskers(colour=LASH, x=84, y=44):
    return pair(stroke(f"M{x} {y}l58 -10M{x} {y + 12}l56 8", colour, 2.4, 0.6))


def cheek_stripes(colour):
    return pair(flat("M116 28L70 48L116 50", colour) + flat("M112 58L72 68L104 80", colour))


def cheek_fur(colour):
    return pair(flat("M120 -10Q100 20 84 26L98 36L76 52L92 58L70 84L120 110", colour))


def bushy_tail(fur, *details):
    return filled(
        shape("M-10 10C80 30 140 -30 132 -110Q128 -170 84 -206Q84 -170 58 -136C30 -96 40 -50 -10 -40", fur), *details
    )


def tail_tip(colour):
    return flat("M40 -130L70 -142L82 -118L100 -140L116 -116L150 -140V-220H40", colour)


def feather_tail(*colours):
    return "".join(
        turned(shape("M0 0Q-30 -70 0 -130Q30 -70 0 0", colour), 24 + 24 * i) for i, colour in enumerate(colours)
    )


def feather_ear(colour):
    return "".join(
        turned(shape("M0 10Q-22 -36 0 -80Q22 -36 0 10", c.shade(colour, 0.07 * i)), 72 - 24 * i) for i in range(3)
    )


def wings(colour, tips):
    """Folded behind a hybrid's shoulders."""
    wing = shape(
        "M120 300C150 150 270 110 320 170C372 250 372 440 340 590Q318 570 310 520Q300 580 276 610Q256 570 254 520Q240 570 214 590L150 480",
        colour,
    )
    return pair(
        filled(
            wing,
            flat("M180 440Q220 480 250 430Q290 480 316 420Q350 460 380 400V640H180", tips),
            stroke("M230 250q24 30 48 0q24 30 48 0M250 330q24 30 48 0q24 30 48 0", c.shade(colour, 0.25), 4),
        )
    )
