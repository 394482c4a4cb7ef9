"""The album's story pictures, the introductions and the events' pin-ups."""

from . import colours as c
from . import motifs as m
from . import scenery
from .cast import portraits
from .dates import HEIGHT, MIDDLE, WIDTH
from .props import prop
from .svg import band, clipped, cluster, faded, flat, glow, gradient, picture, place, silhouette, stroke

INTRO_WIDTH, INTRO_HEIGHT = 1080, 1254


def _smoke(x, y, size):
    puffs = [(-260, 10, 62), (-190, -30, 70), (-110, 30, 56), (250, 6, 66), (176, -24, 64), (104, 34, 52), (0, 56, 50), (-300, -110, 26), (290, -124, 32)]
    return place(cluster(puffs, c.tint(c.LILAC, 0.7), False), x, y, size)


def _floating(draw, count, sizes, seed):
    """Scattered to either side of the character."""
    return m.scatter(lambda x, y, r: draw(x, y, r) if abs(x - MIDDLE) > 230 else "", count, (20, 30, WIDTH - 40, HEIGHT - 60), sizes, seed)


def _meeting(look):
    return (scenery.town_square(WIDTH, HEIGHT, 470, scenery.NIGHT) + scenery.lanterns(WIDTH, 0, 40) + glow(MIDDLE, 360, 380, c.PINK, 0.7)
            + _smoke(MIDDLE, 560, 1.05) + place(portraits.standing(look, "animal", "amazed"), MIDDLE, 610, 0.6)
            + prop(look.prop, 170, 270, 130, -24) + prop("candle", 800, 290, 120, 32))


def _friendship(look):
    checks = "".join(stroke(f"M{x} 500L{x + (x - MIDDLE) * 0.5} 640", c.ROSE, 36, 0.35) for x in range(220, 760, 86)) + band(0, 560, WIDTH, 34, c.ROSE, opacity=0.35)
    rug = flat("M190 510H770L900 640H60", c.WHITE)
    return (scenery.park(WIDTH, HEIGHT, 400, scenery.DAY) + scenery.bunting(WIDTH, -4, 34) + rug + clipped(rug, checks)
            + place(portraits.standing(look, "animal", "content"), MIDDLE, 596, 0.58)
            + prop("berries", 220, 540, 130) + prop("teapot", 740, 560, 110) + prop("teacup", 640, 596, 70))


def _kiss(look):
    return (scenery.harbour(WIDTH, HEIGHT, 450, scenery.SUNSET) + m.heart(MIDDLE, 340, 350, c.WHITE, opacity=0.4)
            + _floating(lambda x, y, r: m.heart(x, y, r, c.ROSE, opacity=0.75), 20, (12, 32), 2)
            + place(portraits.standing(look, "hybrid", "kiss"), MIDDLE, 900, 0.92))


def _finale(look):
    bursts = scenery.fireworks(130, 130, 90, c.PINK) + scenery.fireworks(720, 100, 66, c.LEMON) + scenery.fireworks(250, 290, 46, c.MINT)
    return (scenery.harbour(WIDTH, HEIGHT, 500, scenery.NIGHT) + bursts + glow(MIDDLE, 320, 360, c.GOLD, 0.6)
            + _floating(lambda x, y, r: m.heart(x, y, r, c.LEMON, opacity=0.8), 14, (7, 15), 6)
            + place(portraits.standing(look, "human", "smitten", holding="bouquet"), MIDDLE, 700, 0.72))


def _transformation(look):
    figure = portraits.standing(look, "human", "thrilled")
    return (gradient(0, 0, WIDTH, HEIGHT, c.LILAC, c.PINK, c.GOLD) + m.rays(MIDDLE, 340, 700, c.CREAM, 14, 0.45) + glow(MIDDLE, 340, 400, c.WHITE, 0.8)
            + place(figure + faded(silhouette(figure, c.CREAM), 0.5), MIDDLE, HEIGHT, 0.66) + glow(MIDDLE, 500, 130, c.GOLD, 0.9)
            + m.flame(MIDDLE, 446, 34) + prop("heart", MIDDLE, 520, 100) + _floating(m.sparkle, 26, (10, 34), 3))


STORY = {"introEvent": _meeting, "friendEvent": _friendship, "kissEvent": _kiss, "finalEvent": _finale, "transformation": _transformation}


def story_picture(name, look):
    return picture(WIDTH, HEIGHT, STORY[name](look), line=6)


def introduction(look, mood):
    square = scenery.town_square(INTRO_WIDTH, INTRO_HEIGHT, 860, scenery.NIGHT) + scenery.lanterns(INTRO_WIDTH, 20, 70)
    return picture(INTRO_WIDTH, INTRO_HEIGHT, square + glow(540, 700, 560, c.PINK, 0.6) + _smoke(540, 1060, 1.5)
                   + place(portraits.standing(look, "animal", mood), 540, 1150, 1.02))


def pinup(look, clothes=None):
    souvenirs = _floating(lambda x, y, size: prop(look.prop, x, y, size, (x + y) % 50 - 25), 12, (60, 100), 7)
    return picture(WIDTH, HEIGHT, gradient(0, 0, WIDTH, HEIGHT, c.vivid(look.colour, 0.78), c.BLUSH) + m.rays(MIDDLE, 340, 700, c.WHITE) + souvenirs
                   + scenery.bunting(WIDTH, -4, 24) + place(portraits.standing(look, "human", "wink", clothes), MIDDLE, 680, 0.7))
