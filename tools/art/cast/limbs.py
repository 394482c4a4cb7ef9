"""A man's arms and hands."""

import math
from dataclasses import dataclass

from .. import colours as c
from ..svg import box, clipped, filled, flat, oval, place, shape, stroke, tube

SHOULDER, LIFTED_SHOULDER = (160, 298), (150, 284)
SHADOW = 0.13


@dataclass(frozen=True)
class Arm:
    """Given for the picture's right side, and mirrored for the left."""

    elbow: tuple
    wrist: tuple
    hand: str = "fist"  # or "open", "flat", "" for one that is out of sight
    behind: bool = False


HANGING = Arm((212, 530), (232, 740), "", True)
ON_HIP = Arm((262, 510), (170, 720), "", True)
WAVING = Arm((262, 490), (282, 310), "open")
RAISED = Arm((272, 440), (286, 250), "open")
BEHIND_HEAD = Arm((286, 200), (70, 110), "", True)
ON_HEART = Arm((218, 540), (66, 470), "flat")
CLENCHED = Arm((226, 540), (146, 420))

# The arm on the picture's left, then the one on its right.
POSES = {
    "present": (Arm((236, 560), (160, 530)), ON_HIP),
    "offer": (Arm((236, 560), (160, 530)), HANGING),
    "wave": (WAVING, HANGING),
    "folded": (Arm((200, 540), (-90, 490), "fist"), Arm((200, 540), (-170, 530), "")),
    "bashful": (BEHIND_HEAD, HANGING),
    "giggle": (CLENCHED, Arm((226, 530), (84, 590), "flat")),
    "devoted": (ON_HEART, HANGING),
    "cheer": (RAISED, RAISED),
    "still": (HANGING, HANGING),
}


def _between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def _taper(start, start_radius, end, end_radius, round_end=True):
    angle = math.atan2(end[1] - start[1], end[0] - start[0])

    def side(point, radius):
        return f"{point[0] - math.sin(angle) * radius:.1f} {point[1] + math.cos(angle) * radius:.1f}"

    cap = f"A{end_radius} {end_radius} 0 0 0 " if round_end else "L"
    return (
        f"M{side(start, start_radius)}L{side(end, end_radius)}{cap}{side(end, -end_radius)}"
        f"L{side(start, -start_radius)}A{start_radius} {start_radius} 0 0 0 {side(start, start_radius)}"
    )


def _hand(kind, colour):
    """Points up from the wrist, thumb towards the body."""
    if kind == "glove":
        return (
            oval(-42, -40, 22, 30, colour)
            + shape("M-36 0C-76 -140 84 -150 44 0", colour)
            + stroke("M-14 -88Q8 -100 28 -84", c.WHITE, 8, 0.5)
        )
    if kind == "fist":
        return (
            shape("M-24 6L-34 -40Q-36 -74 -14 -76H20Q38 -74 36 -44L24 6", colour)
            + stroke("M-14 -74V-52M3 -75V-52M19 -74V-52", c.shade(colour, 0.4), 3)
            + shape("M-26 -8Q-52 -34 -50 -66Q-42 -78 -33 -66L-22 -36", colour)
            + flat("M-22 0L-32 -40H0", colour)
        )
    spread = 1.7 if kind == "open" else 0.95
    fingers = [f"M{x} -50L{x * spread:g} {tip}" for x, tip in ((24, -92), (8, -108), (-8, -113), (-23, -104))]
    thumb = "M-18 -16L-54 -56" if kind == "open" else "M-18 -16L-44 -62"
    palm = "M-23 8L-31 -56H32Q33 -20 23 8"
    return shape(palm, colour) + "".join(tube(f, colour, 15, 6) for f in fingers + [thumb]) + shape(palm, colour, False)


def sleeve(arm, colour):
    """Both halves are outlined before either is filled, which leaves no seam at the elbow."""
    start = SHOULDER if arm.elbow[1] > SHOULDER[1] else LIFTED_SHOULDER
    halves = (_taper(start, 56, arm.elbow, 46), _taper(arm.elbow, 46, arm.wrist, 36, False))
    edges, cloth = ("".join(shape(half, colour, line) for half in halves) for line in (True, False))
    light = place("".join(flat(half, colour) for half in halves), 13, -11)
    return edges + clipped(cloth, "".join(flat(half, c.shade(colour, SHADOW)) for half in halves) + light)


def forearm(arm, colour, body):
    """Drawn again in front of `body`, and outlined only where it crosses it or has left the elbow."""
    whole = _taper(arm.elbow, 46, arm.wrist, 36, False)
    far_half = _taper(_between(arm.elbow, arm.wrist, 0.45), 41, arm.wrist, 36, False)
    return (
        clipped(body, shape(whole, colour))
        + shape(far_half, colour)
        + filled(
            flat(whole, colour),
            clipped(flat(far_half, colour), flat(whole, c.shade(colour, SHADOW))),
            place(flat(whole, colour), 0, -12),
        )
    )


def hand(arm, clothes, skin):
    if not arm.hand:
        return ""
    turn = math.degrees(math.atan2(arm.wrist[0] - arm.elbow[0], arm.elbow[1] - arm.wrist[1]))
    cuff = box(-39, -4, 78, 24, clothes.cuff or clothes.cloth, 7)
    return place(
        place(
            _hand("glove" if clothes.big_gloves else arm.hand, clothes.glove or skin),
            scale=1.16,
            flip=turn < -20,
            line=7,
        )
        + cuff,
        *arm.wrist,
        turn=turn,
    )
