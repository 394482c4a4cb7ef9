"""The pieces that clothes are made of.

They use the man's coordinates: the neck meets the body at (0, 230), the shoulders end at x = 180, and the picture ends at
y = 655. An animal wears the same drawing, shrunk.
"""

from dataclasses import dataclass

from .. import colours as c
from ..motifs import scatter
from ..svg import band, disc, filled, pair, shape, stroke, tube

OPEN_NECK = 292


@dataclass(frozen=True)
class Clothes:
    cloth: str  # the colour of the body
    front: str = ""  # drawn on the body and cut to its shape
    collar: str = ""  # drawn over it, uncut
    sleeve: str = ""  # the sleeves' colour, when it is not the body's
    cuff: str = ""
    neckline: int = 232
    behind: str = ""  # a hood or cape
    glove: str = ""
    big_gloves: bool = False
    hat: str | None = None  # replaces his own
    hides_hair: bool = False  # the hat covers the top of the head
    mask: str = ""  # replaces his glasses
    hood: bool = False  # he wears his animal's head as a hood

    def hat_of(self, look):
        return look.hat if self.hat is None else self.hat


def shirt_collar(colour):
    return pair(shape("M0 234L48 176L70 200Q66 240 46 266", colour))


def open_collar(colour):
    return pair(shape("M2 294Q40 240 48 176L78 204L84 274L50 256", colour))


def band_collar(colour):
    return shape("M-52 168Q0 204 52 168L62 208Q0 262 -62 208", colour) + stroke("M0 188V234", c.outline(colour), 3)


def crew_neck(colour):
    return tube("M-56 194Q0 268 56 194", colour, 17)


def roll_neck(colour):
    return filled(
        shape("M-54 146Q0 180 54 146Q70 180 68 214Q0 262 -68 214Q-70 180 -54 146", colour),
        stroke("M-40 150V240M-14 160V250M14 160V250M40 150V240", c.shade(colour, 0.3), 3),
    )


def buttons(colour, x=0, top=300, step=84, radius=8):
    return "".join(disc(x, y, radius, colour) for y in range(top, 690, step))


def placket(colour):
    return stroke("M13 240V700M-13 240V700", c.shade(colour, 0.2), 3) + buttons(c.shade(colour, 0.15), radius=5)


def panels(colour, closes=470, gap=0, width=270):
    """The two fronts of a jacket or waistcoat, meeting at y = `closes` or hanging `gap` apart."""
    return pair(shape(f"M54 184L{width} 220V720H{gap}V{closes}Q52 {(closes + 184) / 2 + 10} 54 184", colour))


def lapels(colour, closes=470, gap=0):
    return pair(
        shape(
            f"M52 180L90 204L110 272L86 282L104 306Q70 {closes - 70} {gap} {closes}Q50 {(closes + 184) / 2} 52 180",
            colour,
        )
    )


def waistcoat(colour, button=c.GOLD):
    return pair(
        shape("M58 186L136 214Q120 340 190 420V720H0V410Q54 310 58 186", colour)
        + stroke("M62 560L116 552", c.shade(colour, 0.5), 5)
    ) + buttons(button, top=436, step=66)


def wrap(colour, edge, sash):
    """A robe crossed over the chest and tied with a sash."""
    return (
        tube("M-56 190Q-30 280 40 350", edge, 28)
        + shape("M70 196L270 220V720H-110V560Q20 380 70 196", colour)
        + tube("M58 190Q30 330 -96 560", edge, 28)
        + shape("M-220 560H220V632H-220", sash)
        + stroke("M-220 596H220", c.WHITE, 5, 0.5)
    )


def pocket(colour, x=96, y=370):
    return shape(f"M{x - 32} {y}h64v52q-32 22 -64 0", colour) + shape(
        f"M{x - 35} {y - 6}h70v18l-35 10l-35 -10", c.shade(colour, 0.12)
    )


def stripes(colour, step=64, width=26):
    return "".join(stroke(f"M-220 {y}Q0 {y + 26} 220 {y}", colour, width) for y in range(270, 720, step))


def plaid(colour):
    return "".join(band(x - 16, 170, 32, 560, colour, opacity=0.3) for x in range(-190, 200, 76)) + "".join(
        band(-230, y, 460, 32, colour, opacity=0.3) for y in range(240, 720, 76)
    )


def print_of(draw, count=16, sizes=(16, 24)):
    return scatter(draw, count, (-185, 230, 370, 440), sizes, 4)


def bow_tie(colour):
    return pair(shape("M0 236L48 212Q58 238 48 264", colour)) + shape("M-11 224H11V250H-11", c.shade(colour, 0.1))


def necktie(colour):
    return filled(
        shape("M-12 260H12L30 500L0 536L-30 500", colour),
        stroke("M-40 330L40 290M-40 400L40 360M-40 470L40 430", c.WHITE, 8, 0.3),
    ) + shape("M-19 230H19L12 266H-12", colour)


def neckerchief(colour):
    return (
        shape("M-58 180Q0 226 58 180L72 208Q0 280 -72 208", colour)
        + shape("M4 246Q-42 270 -40 322Q-2 306 4 246", colour)
        + shape("M4 246Q52 258 60 306Q16 300 4 246", c.shade(colour, 0.1))
        + disc(4, 248, 16, colour)
    )


def scarf(colour, ornament=""):
    return (
        shape("M22 240L88 226Q108 380 100 520L36 526Q42 380 22 240", c.shade(colour, 0.08))
        + stroke("M44 530v20M60 529v20M76 527v20M92 526v20", colour, 8)
        + ornament
        + shape("M-56 164Q0 204 56 164Q88 190 86 226Q0 306 -86 226Q-88 190 -56 164", colour)
        + stroke("M-62 204Q-10 252 56 214", c.shade(colour, 0.25), 4)
    )


def cape(colour):
    return shape("M-120 206Q-250 230 -280 400L-310 720H310L280 400Q250 230 120 206", colour)
