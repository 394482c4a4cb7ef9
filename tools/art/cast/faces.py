"""A man's face. The origin is between the eyes; the face is 224 wide and the chin is at y = 150."""

from .. import colours as c
from ..svg import clipped, dot, filled, flat, oval, pair, place, shape, stroke, turned

LASH = "#35203A"
MOUTH = "#8E2F4B"
EYE_X = 53
TURN = -6  # the features sit this far off centre, so that he seems to face a little to one side


def head_path(jaw):
    chin = jaw - 58
    return (
        f"M-112 -60V12Q-110 58 {-jaw - 12} 88Q{-jaw} 108 {-chin - 6} 142Q0 156 {chin + 6} 142Q{jaw} 108 {jaw + 12} 88"
        "Q110 58 112 12V-60C112 -200 -112 -200 -112 -60"
    )


def ears(skin):
    return pair(shape("M106 -4C136 -26 146 30 106 58", skin) + stroke("M116 10Q128 6 120 32", c.shade(skin, 0.3), 4))


def _open_eye(look, mood, gaze):
    top = -23 + 22 * min(0.62, look.lid + mood.lid)
    upper = f"M-28 5C-22 {top + 2:g} 16 {top - 4:g} 31 -2"
    iris = (
        oval(gaze, -1, 17, 20, c.shade(look.eyes, 0.5), False)
        + oval(gaze, 3, 14, 15, look.eyes, False)
        + oval(gaze, 12, 10, 6, c.tint(look.eyes, 0.5), False)
        + oval(gaze, -2, 7, 9, LASH, False)
    )
    lash = flat(f"M-30 6C-25 {top - 4:g} 17 {top - 13:g} 35 -2L30 5L28 -1C14 {top - 1:g} -20 {top + 5:g} -30 6", LASH)
    return (
        filled(flat(upper + "C27 22 -18 24 -28 5", c.WHITE), iris, stroke(upper, LASH, 16, 0.16))
        + lash
        + stroke("M-6 19Q12 20 23 12", LASH, 2.5, 0.55)
        + stroke(f"M-18 {top - 6:g}Q4 {top - 14:g} 22 {top - 5:g}", c.shade(look.skin, 0.35), 2.5)
    )


def shut_eye(kind, colour=LASH):
    path = {"smiling": "M-26 8Q2 -20 30 6", "closed": "M-26 2Q2 22 31 0", "squeezed": "M28 -12Q0 -10 -24 6Q2 4 26 14"}[
        kind
    ]
    return stroke(path, colour, 7)


def _eyes(look, mood):
    def eye(side):
        shut = "smiling" if mood.eyes == "wink" and side > 0 else mood.eyes
        if shut not in ("open", "wink"):
            return place(shut_eye(shut), side * EYE_X, flip=side < 0)
        x = side * EYE_X + mood.gaze
        return (
            place(turned(_open_eye(look, mood, side * mood.gaze - 1), -look.slant), side * EYE_X, flip=side < 0)
            + dot(x - 7, -5 + 12 * max(0, look.lid + mood.lid), 4.6, c.WHITE)
            + dot(x + 7, 9, 2.2, c.WHITE, 0.9)
        )

    return eye(1) + eye(-1)


def brows(look, mood):
    weight = 7 + 6 * look.brow
    brow = shape(
        f"M-31 5L-29 {5 - weight:g}Q4 {-3 - weight:g} 18 {-weight:g}Q30 -6 38 5Q22 -3 14 -2Q-8 -2 -31 5",
        c.mix(look.hair.colour, c.outline(look.skin), 0.6),
        False,
    )
    turn, height = -mood.frown - look.slant / 2, -41 - mood.brow_lift
    arch = 0 if mood.frown > 0 else 5 * look.smirk
    return place(
        place(brow, EYE_X + 1, height - arch, turn=turn - arch / 2)
        + place(brow, -EYE_X - 1, height, turn=-turn, flip=True),
        TURN / 2,
    )


def open_mouth(width, depth, teeth=True):
    half = width / 2
    hole = shape(f"M{-half} -6Q0 1 {half} -6C{half - 4} {depth} {4 - half} {depth} {-half} -6", MOUTH, False)
    return filled(
        hole,
        oval(0, depth * 0.78, half * 0.62, depth * 0.36, "#F58A9B", False),
        flat(f"M{-half} -9H{half}V1Q0 10 {-half} 1", c.WHITE) if teeth else "",
    )


def _mouth(look, mood):
    line, lip = c.outline(look.skin), stroke("M-9 17Q0 20 9 17", c.shade(look.skin, 0.25), 4)
    return {
        "smile": stroke(f"M-29 -3Q0 14 30 {-3 - 7 * look.smirk:g}", line, 5) + lip,
        "soft": stroke("M-31 -5Q0 20 31 -7", line, 5)
        + stroke("M-35 -2L-29 -9M29 -11L35 -4", line, 3)
        + place(lip, 0, 4),
        "grin": open_mouth(78, 34),
        "laugh": open_mouth(80, 48),
        "pout": stroke("M-22 8Q0 -6 22 7", line, 4.5) + lip,
        "wobble": stroke("M-20 2Q-10 8 -2 4T20 0", line, 4.5) + lip,
        "gasp": oval(0, 8, 13, 17, MOUTH, False),
        "kiss": stroke("M-4 -8Q16 -6 2 3Q16 10 -4 14", line, 4.5),
    }[mood.mouth]


def blush(mood, x, y):
    hatching = stroke(f"M{x - 12} {y + 6}l5 -12M{x - 1} {y + 6}l5 -12M{x + 10} {y + 6}l5 -12", c.WINE, 2.5, 0.45)
    return pair(
        oval(x, y, 26, 14, c.ROSE, False, round(mood.blush * 0.66, 2)) + (hatching if mood.blush >= 0.5 else "")
    )


def _whiskers(look, head):
    """What grows or shows on the skin, under the mouth."""
    jawline = "M-120 20Q-96 96 -58 104Q-46 72 -6 74Q36 72 48 104Q96 96 120 20V170H-120"
    beard = "M-113 14Q-100 66 -56 80Q-30 64 0 72Q30 64 56 80Q100 66 113 14Q122 96 78 140Q40 178 0 178Q-40 178 -78 140Q-122 96 -113 14"
    return {
        "": "",
        "freckles": pair(
            "".join(dot(x, y, 2.6, c.shade(c.ORANGE, 0.25), 0.75) for x, y in ((46, 40), (60, 47), (72, 38), (82, 48)))
        ),
        "stubble": clipped(head, flat(jawline, c.shade(look.hair.colour, 0.5), 0.2)),
        "beard": shape(beard, look.hair.colour) + flat("M-52 88Q-6 76 40 88Q38 130 -6 132Q-50 130 -52 88", look.skin),
        "goatee": shape("M-28 134Q-14 136 -5 126Q4 136 20 134Q16 160 -4 164Q-24 160 -28 134", look.hair.colour),
        "moustache": clipped(head, flat(jawline, look.hair.colour, 0.3)),
        "mole": dot(74, 36, 3.2, c.outline(look.skin)),
    }[look.feature]


def moustache(colour):
    return pair(shape("M0 70C22 58 44 72 58 82Q72 88 80 74C84 108 30 112 0 88", colour))


def _nose(look):
    side, line = c.shade(look.skin, 0.15), c.shade(look.skin, 0.55)
    return {
        "fine": flat("M2 6Q2 36 14 54Q6 62 -6 60Q2 40 2 6", side) + stroke("M-4 30L-12 51Q-8 59 4 59", line, 4),
        "straight": flat("M4 -6Q6 34 18 52Q8 64 -8 61Q4 40 4 -6", side)
        + stroke("M-7 8Q-8 32 -16 50Q-10 61 8 59", line, 4),
        "broad": flat("M6 12Q10 34 22 50Q10 64 -6 62Q8 44 6 12", side)
        + stroke("M-19 46Q-24 57 -11 57Q0 65 11 57Q24 57 19 46", line, 4),
    }[look.build.nose] + oval(-3, 46, 4, 3, c.WHITE, False, 0.45)


def features(look, mood, head, nose=None):
    """`nose` replaces the man's own with an animal's."""
    middle = place(_mouth(look, mood), 0, 93) + (moustache(look.hair.colour) if look.feature == "moustache" else "")
    return (
        blush(mood, 68, 44)
        + _whiskers(look, head)
        + place(_eyes(look, mood), TURN / 2)
        + place(middle + (nose or _nose(look)), TURN)
    )
