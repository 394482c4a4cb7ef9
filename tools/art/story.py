"""The album's story pictures, the introductions and the events' pin-ups."""

from . import colours as c
from . import motifs as m
from . import scenery
from .cast import portraits
from .dates import HEIGHT, MIDDLE, WIDTH
from .props import prop
from .svg import (
    band,
    cluster,
    faded,
    filled,
    flat,
    glow,
    gradient,
    oval,
    pair,
    picture,
    place,
    polar,
    silhouette,
    stroke,
)

INTRO_WIDTH, INTRO_HEIGHT = 1080, 1254


def _smoke(x, y, size):
    puffs = [
        (-260, 10, 62),
        (-190, -30, 70),
        (-110, 30, 56),
        (250, 6, 66),
        (176, -24, 64),
        (104, 34, 52),
        (0, 56, 50),
        (-300, -110, 26),
        (290, -124, 32),
    ]
    return place(cluster(puffs, c.tint(c.LILAC, 0.7), False), x, y, size)


def _floating(draw, count, sizes, seed):
    """Scattered to either side of the character."""
    return m.scatter(
        lambda x, y, r: draw(x, y, r) if abs(x - MIDDLE) > 230 else "",
        count,
        (20, 30, WIDTH - 40, HEIGHT - 60),
        sizes,
        seed,
    )


def _meeting(look):
    return (
        scenery.town_square(WIDTH, HEIGHT, 470, scenery.NIGHT)
        + scenery.lanterns(WIDTH, 0, 40)
        + glow(MIDDLE, 360, 380, c.PINK, 0.7)
        + _smoke(MIDDLE, 560, 1.05)
        + place(portraits.standing(look, "animal", "amazed"), MIDDLE, 610, 0.6)
        + prop(look.prop, 170, 270, 130, -24)
        + prop("candle", 800, 290, 120, 32)
    )


def _picnic():
    checks = "".join(stroke(f"M{x} 500L{x + (x - MIDDLE) * 0.5} 640", c.ROSE, 36, 0.35) for x in range(220, 760, 86))
    rug = filled(flat("M190 510H770L900 640H60", c.WHITE), checks, band(0, 560, WIDTH, 34, c.ROSE, opacity=0.35))
    return (
        scenery.park(WIDTH, HEIGHT, 400, scenery.DAY)
        + scenery.bunting(WIDTH, -4, 34)
        + rug
        + prop("berries", 210, 540, 130)
        + prop("teapot", 770, 560, 110)
    )


def _beach():
    sand = flat("M0 470Q240 430 480 460T960 450V640H0", c.WHITE) + flat(
        "M0 486Q240 446 480 476T960 466V640H0", "#FBE6BC"
    )
    return (
        scenery.harbour(WIDTH, HEIGHT, 290, scenery.DAY, 0.6)
        + sand
        + prop("umbrella", 170, 400, 330, 12)
        + prop("castle", 810, 520, 170)
        + prop("star", 250, 590, 56, 20)
    )


def _tea_party():
    table = band(162, 500, 16, 110, c.COCOA, 6) + oval(170, 500, 120, 22, c.WHITE) + prop("cake", 170, 424, 170)
    return (
        scenery.town_square(WIDTH, HEIGHT, 440, scenery.DAY)
        + scenery.bunting(WIDTH, -4, 34)
        + table
        + prop("seedling", 820, 520, 170)
    )


def _sunset():
    return scenery.harbour(WIDTH, HEIGHT, 450, scenery.SUNSET)


def _blossom():
    boughs = [(20, 20, 120), (170, -10, 100), (-20, 180, 90), (290, -30, 70)]
    flowers = m.scatter(lambda x, y, r: m.flower(x, y, r, c.WHITE, c.ROSE, False), 7, (0, 0, 220, 120), (12, 20))
    return scenery.park(WIDTH, HEIGHT, 480, scenery.DAY) + pair(cluster(boughs, c.PINK, False) + flowers, MIDDLE)


def _lantern_street():
    return scenery.town_square(WIDTH, HEIGHT, 540, scenery.NIGHT) + scenery.lanterns(WIDTH, 0, 30)


def _fireworks():
    bursts = (
        scenery.fireworks(130, 130, 90, c.PINK)
        + scenery.fireworks(720, 100, 66, c.LEMON)
        + scenery.fireworks(250, 290, 46, c.MINT)
    )
    return scenery.harbour(WIDTH, HEIGHT, 500, scenery.NIGHT) + bursts


def _balloon_fair():
    balloons = prop("balloon", 150, 150, 200, -6) + prop("balloon", 790, 120, 130, 6) + prop("balloon", 700, 250, 70)
    return scenery.park(WIDTH, HEIGHT, 560, scenery.SUNSET) + balloons


def _rose_arch():
    spots = [polar(MIDDLE, 420, 380, turn) for turn in range(-120, 121, 12)]
    roses = "".join(m.flower(x, y, 26, (c.ROSE, c.WHITE, c.PINK)[i % 3], line=False) for i, (x, y) in enumerate(spots))
    return (
        scenery.harbour(WIDTH, HEIGHT, 470, scenery.DAY, 0.7)
        + cluster([(x, y, 50) for x, y in spots], c.MINT, False)
        + roses
    )


def _friendship(look, setting):
    return setting + place(portraits.standing(look, "animal", "content"), MIDDLE, 600, 0.58)


def _kiss(look, setting):
    return (
        setting
        + m.heart(MIDDLE, 340, 350, c.WHITE, opacity=0.4)
        + _floating(lambda x, y, r: m.heart(x, y, r, c.ROSE, opacity=0.75), 20, (12, 32), 2)
        + place(portraits.standing(look, "hybrid", "kiss"), MIDDLE, 850, 0.86)
    )


def _finale(look, setting):
    return (
        setting
        + glow(MIDDLE, 320, 360, c.LEMON, 0.6)
        + _floating(lambda x, y, r: m.heart(x, y, r, c.LEMON, opacity=0.8), 14, (7, 15), 6)
        + place(portraits.standing(look, "human", "smitten", holding="bouquet"), MIDDLE, 700, 0.72)
    )


def _transformation(look):
    figure = portraits.standing(look, "human", "thrilled")
    return (
        gradient(0, 0, WIDTH, HEIGHT, c.LILAC, c.PINK, c.GOLD)
        + m.rays(MIDDLE, 340, 700, c.CREAM, 14, 0.45)
        + glow(MIDDLE, 340, 400, c.WHITE, 0.8)
        + place(figure + faded(silhouette(figure, c.CREAM), 0.5), MIDDLE, HEIGHT, 0.66)
        + glow(MIDDLE, 500, 130, c.GOLD, 0.9)
        + m.flame(MIDDLE, 446, 34)
        + prop("heart", MIDDLE, 520, 100)
        + _floating(m.sparkle, 26, (10, 34), 3)
    )


FRIENDSHIP_SETTINGS = (_picnic, _beach, _tea_party)
KISS_SETTINGS = (_sunset, _blossom, _lantern_street, _beach)
FINALE_SETTINGS = (_fireworks, _balloon_fair, _rose_arch, _lantern_street, _sunset)


def story_pictures(look, number):
    """By name. The settings take turns by the character's `number`, so that no two albums are alike."""

    def setting(choices):
        return choices[number % len(choices)]()

    scenes = {
        "introEvent": _meeting(look),
        "friendEvent": _friendship(look, setting(FRIENDSHIP_SETTINGS)),
        "kissEvent": _kiss(look, setting(KISS_SETTINGS)),
        "finalEvent": _finale(look, setting(FINALE_SETTINGS)),
        "transformation": _transformation(look),
    }
    return {name: picture(WIDTH, HEIGHT, scene, line=6) for name, scene in scenes.items()}


def _night_square():
    return scenery.town_square(INTRO_WIDTH, INTRO_HEIGHT, 860, scenery.NIGHT) + scenery.lanterns(INTRO_WIDTH, 20, 70)


def _townsman(x, y, size):
    """Seen from behind, looking up at the lantern."""
    coat = c.mix(scenery.PARTY_COLOURS[x % 7 % 5], c.NAVY, 0.45)
    hair = (c.COCOA, c.COAL, c.shade(c.WOOD, 0.3))[x % 11 % 3]
    body = pair(band(6, 190, 38, 100, c.COAL, 14)) + flat(
        "M-66 210V100Q-66 42 0 40Q66 42 66 100V210Q0 226 -66 210", coat
    )
    head = (
        pair(oval(42, 4, 9, 12, c.SAND, False)) + band(-15, 20, 30, 28, c.SAND, 8) + oval(0, -10, 43, 44, hair, False)
    )
    candle = glow(88, 10, 90, c.GOLD, 0.75) + band(81, 26, 14, 52, c.CREAM, 5) + m.flame(88, 10, 16)
    arm = stroke("M50 84L80 124L88 90", coat, 30) + oval(88, 76, 15, 15, c.SAND, False)
    return place(body + head + candle + arm, x, y, size, flip=x > INTRO_WIDTH / 2)


def lantern_night():
    """The square as it was just before the light went out."""
    crowd = "".join(_townsman(x, 840 + x % 70 / 2, 0.55) for x in (60, 180, 300, 770, 890, 1010))
    crowd += "".join(_townsman(x, 1070 + x % 50, 1) for x in (70, 265, 790, 980))
    lantern = glow(540, 430, 520, c.GOLD, 0.6) + scenery.great_lantern(540, 1040, 790, scenery.SUNSET)
    steps = band(410, 1030, 260, 30, c.BLUSH, 8) + band(380, 1056, 320, 32, c.shade(c.BLUSH), 8)
    return picture(INTRO_WIDTH, INTRO_HEIGHT, _night_square() + lantern + steps + crowd)


def introduction(look, mood, setting):
    """He stands where his introduction says he is met; `setting` draws that place."""
    return picture(
        INTRO_WIDTH,
        INTRO_HEIGHT,
        setting()
        + glow(540, 700, 560, c.PINK, 0.6)
        + _smoke(540, 1060, 1.5)
        + place(portraits.standing(look, "animal", mood), 540, 1150, 1.02),
    )


def pinup(look, clothes=None):
    souvenirs = _floating(lambda x, y, size: prop(look.prop, x, y, size, (x + y) % 50 - 25), 12, (60, 100), 7)
    return picture(
        WIDTH,
        HEIGHT,
        gradient(0, 0, WIDTH, HEIGHT, c.vivid(look.colour, 0.78), c.BLUSH)
        + m.rays(MIDDLE, 340, 700, c.WHITE)
        + souvenirs
        + scenery.bunting(WIDTH, -4, 24)
        + place(portraits.standing(look, "human", "wink", clothes), MIDDLE, 680, 0.7),
    )
