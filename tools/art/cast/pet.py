"""The animal stage, whole. The origin is between the eyes, as for a man, and the feet stand on y = 304."""

from .. import colours as c
from ..props import prop
from ..svg import clipped, disc, dot, filled, flat, mirrored, oval, pair, place, shape, stretched, stroke, tube, turned
from . import faces, moods

FEET = 304
BODY = "M-74 60C-112 110 -132 200 -116 246Q-100 292 0 292T116 246C132 200 112 110 74 60"
JACKET = "M-74 60C-104 100 -124 160 -124 214Q0 250 124 214C124 160 104 100 74 60"
SHOULDER = (84, 122)
GIRTH_EXAGGERATION = 1.6
CLOTHES_SCALE, CLOTHES_Y = 0.56, -22

# Where each paw is, measured outward from the middle: the picture's left, then its right.
POSES = {
    "present": ((84, 186), (132, 196)),
    "wave": ((156, 70), (132, 196)),
    "folded": ((-18, 168), (-22, 186)),
    "bashful": ((20, 166), (20, 166)),
    "giggle": ((58, 104), (52, 204)),
    "devoted": ((40, 172), (40, 172)),
    "cheer": ((156, 66), (156, 66)),
    "still": ((132, 196), (132, 196)),
}


def _open_eye(look, mood, side):
    # On eyes this big, lowered lids under tender brows would read as sorrow.
    lid = 0 if mood.frown < -5 else min(0.55, look.lid * 0.9 + mood.lid)
    x = side * mood.gaze * 0.45
    ball = filled(
        oval(x, 0, 18, 22, faces.LASH, c.WHITE if look.species.dark_eyed else False),
        oval(x, 13, 14, 13, look.eyes, False),
        oval(x, 0, 9, 11, faces.LASH, False),
        dot(x - 6 * side, -7 + 14 * max(lid, 0), 6.4, c.WHITE),
        dot(x + 7 * side, 10, 2.8, c.WHITE),
    )
    if lid < 0.22:
        return ball
    edge, slope = -24 + 36 * lid, (mood.frown + look.slant) * 0.35
    lash = f"M-21 {edge + slope:g}Q0 {edge - 5:g} 22 {edge - slope:g}"
    return clipped(flat(lash + "V30H-21", c.WHITE), ball) + stroke(lash, faces.LASH, 5)


def _eyes(look, mood):
    def eye(side):
        kind = "smiling" if mood.eyes == "wink" and side > 0 else mood.eyes
        if kind in ("open", "wink"):
            return _open_eye(look, mood, side)
        return place(faces.shut_eye(kind, c.CREAM if look.species.dark_eyed else faces.LASH), scale=0.72)

    brow = turned(stroke("M-12 1Q0 -5 13 0", c.shade(look.hair.colour, 0.5), 4 + 3 * look.brow), -1.3 * mood.frown)
    return (
        place(eye(1), faces.EYE_X)
        + place(eye(-1), -faces.EYE_X, flip=True)
        + pair(place(brow, faces.EYE_X, -36 - mood.brow_lift * 0.7))
    )


def _mouth(species, mood):
    half = species.mouth_width / 2
    lips = f"M{-half} -3Q{-half / 2} 12 0 0Q{half / 2} 12 {half} -3" if species.cleft else f"M{-half} -3Q0 14 {half} -3"
    gape = {"soft": 22, "grin": 34, "laugh": 46}.get(mood.mouth)
    if gape:
        return place(faces.open_mouth(half * 1.8, gape, False), 0, 6) + species.teeth
    return (
        species.teeth
        + {
            "smile": stroke(lips, faces.LASH, 3.6),
            "wobble": stroke(
                f"M{-half * 0.8} 4q{half * 0.2} -6 {half * 0.4} 0" + f"t{half * 0.4} 0" * 3, faces.LASH, 3.6
            ),
            "pout": stroke(f"M{-half * 0.8} 10Q0 -6 {half * 0.8} 10", faces.LASH, 3.6),
            "gasp": oval(0, 11, 9, 12, faces.MOUTH, False),
            "kiss": stroke("M-3 -2Q12 0 1 7Q12 13 -3 16", faces.LASH, 3.6),
        }[mood.mouth]
    )


def head(look, mood, clothes):
    species = look.species
    skull = filled(
        shape(species.skull, species.face or species.fur),
        species.markings,
        flat("M150 -60Q130 90 -60 104H160", c.INK, 0.07),
    )
    beaked_and_shut = species.beak and mood.mouth not in ("soft", "grin", "laugh", "gasp")
    mouth = "" if beaked_and_shut else place(_mouth(species, mood), 0, species.mouth_y)
    return (
        pair(place(species.ear, *species.ear_at))
        + species.crest
        + skull
        + faces.blush(mood, 90, 34)
        + species.muzzle
        + mouth
        + species.nose
        + place(look.hair.tuft(), 0, species.tuft_y)
        + _eyes(look, mood)
        + (clothes.mask or look.eyewear)
        + place(clothes.hat_of(look), 0, -78, 0.8, line=7)
    )


def _arm(look, clothes, paw, girth):
    x, y = paw
    species, sleeve = look.species, clothes.sleeve or clothes.cloth
    start_x, start_y = SHOULDER[0] * girth, SHOULDER[1]
    bend = f"M{start_x:g} {start_y}Q{max(start_x + 28, (start_x + x) / 2 + 12):g} {(start_y + y) / 2 + 12:g} {x:g} {y}"
    hand = (
        oval(x, y, 30, 28, clothes.glove) if clothes.big_gloves else oval(x, y, 20, 19, clothes.glove or species.paws)
    )
    pads = oval(x, y + 4, 8, 6.5, c.PINK, False) + "".join(
        dot(x + dx, y - 8 + abs(dx) / 3, 3.2, c.PINK) for dx in (-9, 0, 9)
    )
    return tube(bend, sleeve, 40, 5.5) + hand + (pads if y < 90 and species.cleft and not clothes.glove else "")


def _legs(species):
    colour = species.feet or species.paws
    if species.stilts:
        ground = FEET + species.stilts - 10
        return (
            tube(f"M-16 280V{ground}M30 280L84 326L-6 344", colour, 13, 6)
            + disc(-16, ground - 56, 11, colour)
            + shape(f"M-16 {ground - 16}L22 {ground + 6}H-62", colour)
        )
    return pair(oval(60, 288, 40, 16, colour) + stroke("M58 303V293M76 301V291", c.outline(colour), 2.5))


def _body(look, clothes):
    species = look.species

    def shrunk(drawing):
        return place(drawing, 0, CLOTHES_Y, CLOTHES_SCALE, line=8)

    trunk = filled(shape(BODY, species.fur), oval(0, 226, 78, 62, species.pale, False))
    neck = tube(f"M0 96V{60 - species.neck}", species.fur, 54 if species.stilts else 96, 6) if species.neck else ""
    return (
        species.back
        + neck
        + (_legs(species) + trunk if species.stilts else trunk + _legs(species))
        + filled(shape(JACKET, clothes.cloth), shrunk(clothes.front), flat("M100 60Q110 160 84 250H140", c.INK, 0.1))
        + clipped(flat("M-150 0H150V226H-150", c.WHITE), shrunk(clothes.collar))
    )


def figure(look, mood, clothes=None, holding=None):
    """A long neck rises above the origin, and long legs reach below `FEET`."""
    clothes, species = clothes or look.clothes, look.species
    girth = look.build.width**GIRTH_EXAGGERATION
    left, right = ((x * girth, y) for x, y in POSES[mood.pose])
    arms = _arm(look, clothes, right, girth) + mirrored(_arm(look, clothes, left, girth))
    if mood.pose == "present":
        arms += prop(holding or look.prop, -left[0] - 16, 160, 104, -10) + oval(
            -left[0], left[1] + 8, 18, 17, clothes.glove or species.paws
        )
    elif mood.pose == "devoted":
        arms = prop("heart", 0, 166, 88) + arms

    def raised(drawing):
        return place(turned(drawing, mood.tilt, 0, 70), 0, -species.neck)

    return (
        place(species.tail, 92, 262)
        + raised(species.ruff)
        + stretched(_body(look, clothes), girth)
        + raised(head(look, mood, clothes))
        + arms
        + place(moods.sign(mood), 166, -96 - species.neck, 0.66, line=7)
    )
