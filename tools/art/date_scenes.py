"""Revuv's date: his animated figure and the two settings it moves between, as rigs (see rig.py).

His figure is the human stage of the still portraits, cut at the joints: the same look, clothes and expressions.
"""

from dataclasses import replace

from . import colours as c
from . import motifs as m
from . import scenery
from .cast import faces, limbs, man
from .cast.moods import MOODS
from .cast.roster import CAST
from .props import prop
from .rig import Bone, Rig, colours, keys, pairs, shows
from .svg import band, box, cluster, dot, flat, glow, gradient, oval, pair, place, shape, stroke, tube, turned

LOOK = CAST["revuv"]
LINE = 9
# The figure's units: the waist at the origin's height, the eyes WAIST above it.
WAIST = man.WAIST
NECK_Y = man.NECK_PIVOT[1] - WAIST

# The expressions of the script, and the poses, each named after the still portraits' arm positions.
EXPRESSIONS = ("neutral", "happy", "mad", "shy", "likesyou", "amazed")
POSES = {"relaxed": "still", "wave": "wave", "folded": "folded", "cheer": "cheer"}
BLINK_PREFIX = "5-BLINK/"

HEAD_BOX = (-205, -930, 410, 470)
BODY_BOX = (-335, -600, 670, 680)
ARMS_BOX = (-345, -720, 690, 800)
MOUTH_BOX = (-60, -590, 100, 80)


def _standing(drawing):
    return place(drawing, 0, -WAIST, line=LINE)


def _head_space(drawing, tilt=0):
    """From the face's coordinates, tilted about the neck as the still portraits are. The tilt is drawn in, so that
    a head at rest is an upright part, which costs far less to draw than a turned one."""
    return _standing(turned(place(drawing, 0, 2, man.HEAD_SCALE), tilt, *man.NECK_PIVOT))


def _arms(pose):
    return limbs.POSES[pose]


def _body(look, pose):
    clothes, broad = look.clothes, look.build.width
    arms, sleeve = _arms(pose), clothes.sleeve or clothes.cloth
    body = (
        man._each_arm(arms, lambda arm: limbs.sleeve(arm, sleeve))
        + man._neck(look.skin)
        + man._torso(look, clothes)
        + clothes.collar
    )
    return _standing(man.stretched(clothes.behind, broad) + man.stretched(body, broad))


def _forearms(look, pose):
    clothes, broad = look.clothes, look.build.width
    arms, sleeve = _arms(pose), clothes.sleeve or clothes.cloth
    torso = flat(man._torso_path(look, clothes), c.WHITE)
    forearms = man._each_arm(
        arms,
        lambda arm: limbs.forearm(arm, sleeve, torso) + limbs.hand(arm, clothes, look.skin),
        lambda arm: not arm.behind,
    )
    return _standing(man.stretched(forearms, broad))


def _hair_back(look, tilt):
    return _head_space(look.hair.back(), tilt)


def _head(look, mood):
    return _head_space(man.head(look, mood, False, look.clothes), mood.tilt)


def _mouth(look, tilt):
    """The talking mouth, over whichever mouth the expression has."""
    patch = oval(0, 10, 47, 30, look.skin, False)
    return _head_space(place(patch + faces.open_mouth(56, 32), faces.TURN, 93), tilt)


def revuv(poses=tuple(POSES), expressions=EXPRESSIONS, pose="relaxed", expression="neutral", talks=True):
    """His figure with the poses and expressions asked for, showing one of each."""
    return figure(LOOK, poses, expressions, pose, expression, talks)


def figure(look, poses, expressions, pose, expression, talks):
    """A man's figure, the human stage, cut at the joints."""
    bones = [
        Bone("root", 0, 0),
        Bone("hips", 0, 0, "root"),
        Bone("chest", 0, -120, "hips"),
        Bone("neck", 0, NECK_Y, "chest"),
        Bone("tilt", 0, NECK_Y, "neck"),
        Bone("head", 0, NECK_Y, "tilt"),
    ]
    has_hair_back = bool(look.hair.back())
    slots = [("hair", "head")] * has_hair_back + [("body", "chest"), ("face", "head")]
    slots += [("mouth", "head")] * talks + [("arms", "chest")]
    rig = Rig(bones, slots, scale=0.6, line=LINE)
    for name in poses:
        rig.add("body", f"body_{name}", _body(look, POSES[name]), BODY_BOX, shown=name == pose)
        rig.add("arms", f"arms_{name}", _forearms(look, POSES[name]), ARMS_BOX, shown=name == pose)
    for name in expressions:
        mood = MOODS[name]
        rig.add("face", f"face_{name}", _head(look, mood), HEAD_BOX, shown=name == expression)
        if mood.eyes == "open":
            rig.add("face", f"face_{name}_blink", _head(look, replace(mood, eyes="closed")), HEAD_BOX)
        if has_hair_back:
            rig.add("hair", f"hair_{name}", _hair_back(look, mood.tilt), HEAD_BOX, shown=name == expression)
        if talks:
            rig.add("mouth", f"mouth_{name}", _mouth(look, mood.tilt), MOUTH_BOX, shown=name == expression)
    if talks:
        rig.animations = _revuv_animations(has_hair_back)
    return rig


def blink_map():
    """Which blink goes with which expression, as the scene writes it."""
    return [f"{name} {name}" for name in EXPRESSIONS if MOODS[name].eyes == "open"]


def _revuv_animations(has_hair_back):
    animations = {
        "0-IDLE/breathe": {
            "bones": {
                "chest": {"scale": pairs((0, 1, 1), (1.8, 1.006, 1.014), (3.6, 1, 1))},
                # The head only rises and falls at rest: turning it would make it costly to draw.
                "head": {"translate": pairs((0, 0, 0), (1.8, 0, 3), (3.6, 0, 0))},
            }
        },
        "3-MOTION/nod": {"bones": {"head": {"rotate": keys((0, 0), (0.18, -7), (0.4, 1), (0.6, 0))}}},
        "3-MOTION/shake": {"bones": {"head": {"rotate": keys((0, 0), (0.12, 6), (0.28, -6), (0.44, 5), (0.6, -3), (0.75, 0))}}},
        "3-MOTION/bounce": {"bones": {"hips": {"translate": pairs((0, 0, 0), (0.16, 0, 34), (0.34, 0, 0), (0.46, 0, 14), (0.6, 0, 0))}}},
        "3-MOTION/lean": {
            "bones": {
                "chest": {"rotate": keys((0, 0), (0.4, -4), (1.6, -4), (2.1, 0))},
                "hips": {"translate": pairs((0, 0, 0), (0.4, 16, 0), (1.6, 16, 0), (2.1, 0, 0))},
            }
        },
        "3-MOTION/laugh": {
            "bones": {
                "chest": {"scale": pairs((0, 1, 1), (0.15, 1.01, 1.03), (0.3, 1, 1), (0.45, 1.01, 1.03), (0.6, 1, 1))},
                "head": {"rotate": keys((0, 0), (0.15, 3), (0.3, -2), (0.45, 3), (0.7, 0))},
            }
        },
        "3-MOTION/jump": {
            "bones": {
                "hips": {"translate": pairs((0, 0, 0), (0.12, 0, -14), (0.34, 0, 70), (0.56, 0, 0), (0.66, 0, -8), (0.76, 0, 0))},
            }
        },
    }
    for pose in POSES:
        animations[f"2-POSES/{pose}"] = {
            "slots": {"body": {"attachment": shows((0, f"body_{pose}"))}, "arms": {"attachment": shows((0, f"arms_{pose}"))}}
        }
    for name in EXPRESSIONS:
        mood = MOODS[name]
        slots = {"face": {"attachment": shows((0, f"face_{name}"))}, "mouth": {"attachment": shows((0, f"mouth_{name}"))}}
        if has_hair_back:
            slots["hair"] = {"attachment": shows((0, f"hair_{name}"))}
        animations[f"4-EXPRESSION/{name}"] = {"slots": slots}
        if mood.eyes == "open":
            animations[f"{BLINK_PREFIX}{name}"] = {
                "slots": {"face": {"attachment": shows((0, f"face_{name}_blink"), (0.12, f"face_{name}"))}},
                "duration": 0.16,
            }
    return animations


# The settings fill the reference screen, 1080 x 1920, with the skeleton's origin at its centre.
WIDTH, HEIGHT = 1080, 1920
CENTRE = (-WIDTH / 2, -HEIGHT / 2)
BACKDROP_BOX = (-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT)


def _centred(drawing):
    return place(drawing, *CENTRE)


def _pool_backdrop():
    horizon, deck = 560, 1380
    water = gradient(0, horizon + 40, WIDTH, deck - horizon - 40, "#8FDDF0", "#3FB4D8")
    lanes = "".join(
        stroke(f"M0 {y}H{WIDTH}", c.WHITE, 10, 0.0) + "".join(dot(x, y, 9, colour) for x in range(10, WIDTH, 36))
        for y, colour in ((horizon + 260, c.RED), (horizon + 560, c.GOLD))
    )
    tiles = "".join(band(x, deck, 2, HEIGHT - deck, c.INK, opacity=0.08) for x in range(0, WIDTH, 90)) + "".join(
        band(0, y, WIDTH, 2, c.INK, opacity=0.08) for y in range(deck, HEIGHT, 90)
    )
    chair = place(
        tube("M-60 0L-40 -330M60 0L40 -330M-50 -120H50M-46 -230H46", c.WHITE, 16)
        + box(-70, -380, 140, 60, c.RED, 12)
        + box(-76, -470, 18, 100, c.RED, 6)
        + flat("M-90 -520H90L60 -470H-60Z", c.GOLD),
        150,
        horizon + 140,
        0.9,
    )
    ladder = place(tube("M0 0V-150M60 0V-150M0 -40H60M0 -90H60", c.SILVER, 12), 880, deck + 20)
    return _centred(
        scenery.sky(WIDTH, horizon, scenery.DAY).replace("", "", 0)
        + scenery.hills(WIDTH, horizon, scenery.DAY)
        + scenery.street(-30, WIDTH, horizon, scenery.DAY, 0.7)
        + scenery.great_lantern(WIDTH * 0.82, horizon, 420, scenery.DAY)
        + band(0, horizon - 10, WIDTH, 60, c.CREAM)
        + band(0, horizon + 30, WIDTH, 14, c.INK, opacity=0.1)
        + water
        + lanes
        + band(0, deck - 24, WIDTH, 40, c.CREAM)
        + band(0, deck + 14, WIDTH, HEIGHT - deck, "#F6E2C4")
        + tiles
        + chair
        + ladder
        + prop("lifebuoy", 960, deck - 180, 120)
    )


def _ripples(seed, opacity=0.5):
    return _centred(
        m.scatter(lambda x, y, r: stroke(f"M{x} {y}q{r / 2} -10 {r} 0", c.WHITE, 6, opacity), 26, (-60, 620, WIDTH + 60, 740), (40, 110), seed)
    )


def _cloud(x, y, size):
    return _centred(m.cloud(x, y, size, c.WHITE))


def _ball():
    stripes = "".join(
        place(flat("M0 0L-20 -54A58 58 0 0 1 20 -54Z", colour), turn=turn) for turn, colour in ((0, c.RED), (120, c.GOLD), (240, c.SKY))
    )
    return _centred(place(oval(0, 0, 58, 58, c.WHITE) + stripes + dot(-18, -22, 10, c.WHITE, 0.7), 700, 1060))


def _sparkles(seed):
    return _centred(m.scatter(lambda x, y, r: m.sparkle(x, y, r, c.WHITE), 6, (80, 700, WIDTH - 160, 600), (12, 22), seed))


def pool_day():
    bones = [Bone("root", 0, 0), Bone("clouds", 0, 0, "root"), Bone("water", 0, 0, "root"), Bone("ball", 700 - 540, 1060 - 960, "root")]
    slots = [("backdrop", "root"), ("cloud_far", "clouds"), ("cloud_near", "clouds"), ("ripples", "water"), ("glints", "water"), ("ball", "ball")]
    rig = Rig(bones, slots, scale=0.5, line=6)
    rig.add("backdrop", "pool_day", _pool_backdrop(), BACKDROP_BOX, shown=True)
    rig.add("cloud_far", "cloud_far", _cloud(260, 190, 110), (-420, -860, 400, 260), shown=True)
    rig.add("cloud_near", "cloud_near", _cloud(780, 330, 150), (60, -760, 480, 320), shown=True)
    rig.add("ripples", "ripples", _ripples(4), (-600, -340, 1200, 740), shown=True)
    rig.add("glints", "glints", _sparkles(7), (-480, -280, 960, 640), shown=True)
    rig.add("ball", "ball", _ball(), (100, 30, 120, 140), shown=True)
    rig.animations = {
        "0-SCENE/idle": {
            "bones": {
                "clouds": {"translate": pairs((0, 0, 0), (12, 60, 0), (24, 0, 0))},
                "water": {"translate": pairs((0, 0, 0), (3, 24, -4), (6, 0, 0))},
                "ball": {"translate": pairs((0, 0, 0), (1.5, 0, 10), (3, 0, 0)), "rotate": keys((0, 0), (1.5, 8), (3, 0))},
            },
            "slots": {"glints": {"color": colours((0, "ffffffff"), (1.5, "ffffff33"), (3, "ffffffff"))}},
            "duration": 24,
        }
    }
    return rig


def _pier_backdrop():
    horizon = 760
    night = scenery.NIGHT
    boards = "".join(band(0, y, WIDTH, 6, c.INK, opacity=0.25) for y in range(1420, HEIGHT, 70))
    posts = "".join(band(x, 1260, 34, 200, c.shade(c.WOOD, 0.4), 6) for x in (60, 980))
    return _centred(
        scenery.harbour(WIDTH, HEIGHT, horizon, night, 1.3)
        + glow(820, 300, 120, c.LEMON, 0.35)
        + dot(820, 300, 56, "#FFF3C4")
        + band(0, 1380, WIDTH, HEIGHT - 1380, night.lit(c.WOOD, -0.2))
        + boards
        + posts
        + stroke("M0 1300H1080", night.lit(c.WOOD, -0.2), 20)
    )


def _lantern_string():
    return _centred(scenery.lanterns(WIDTH, 1040, 60))


def _stars(seed):
    return _centred(m.scatter(lambda x, y, r: m.sparkle(x, y, r, c.LEMON), 14, (20, 40, WIDTH - 40, 560), (6, 14), seed))


def _moon_path():
    return _centred(
        "".join(stroke(f"M{820 - w / 2} {y}h{w}", "#FFF3C4", 6, 0.55) for y, w in ((800, 150), (840, 110), (880, 170), (930, 90), (980, 130)))
    )


def pier_night():
    bones = [Bone("root", 0, 0), Bone("shimmer", 820 - 540, 880 - 960, "root"), Bone("string", 0, 1040 - 960, "root")]
    slots = [("backdrop", "root"), ("stars", "root"), ("stars_2", "root"), ("moon_path", "shimmer"), ("lanterns", "string")]
    rig = Rig(bones, slots, scale=0.5, line=6)
    rig.add("backdrop", "pier_night", _pier_backdrop(), BACKDROP_BOX, shown=True)
    rig.add("stars", "stars", _stars(3), (-540, -940, 1080, 560), shown=True)
    rig.add("stars_2", "stars_2", _stars(9), (-540, -940, 1080, 560), shown=True)
    rig.add("moon_path", "moon_path", _moon_path(), (160, -200, 240, 240), shown=True)
    rig.add("lanterns", "lanterns", _lantern_string(), (-540, 0, 1080, 260), shown=True)
    rig.animations = {
        "0-SCENE/idle": {
            "bones": {
                "shimmer": {"scale": pairs((0, 1, 1), (1.2, 1.12, 1), (2.4, 1, 1))},
                "string": {"rotate": keys((0, 0), (2.5, 0.6), (5, 0))},
            },
            "slots": {
                "stars": {"color": colours((0, "ffffffff"), (1.25, "ffffff40"), (2.5, "ffffffff"))},
                "stars_2": {"color": colours((0, "ffffff40"), (1.25, "ffffffff"), (2.5, "ffffff40"))},
                "lanterns": {"color": colours((0, "ffffffff"), (2.5, "fff2d8e0"), (5, "ffffffff"))},
            },
            "duration": 5,
        }
    }
    return rig


def still(rig):
    """The setting or figure as one still picture, for when the skeleton can't be had."""
    shown = [p for p in rig.parts if p.shown]
    return "".join(p.drawing for p in shown)
