"""Frames a character: as a portrait, as an icon, or placed in a scene."""

from .. import colours as c
from .. import motifs as m
from ..svg import band, box, clipped, dot, picture, place, silhouette, text
from . import man, pet
from .moods import MOODS

STAGES = ("animal", "hybrid", "human")
WIDTH, HEIGHT = 800, 1000
ICON = 200
LINE = 9
PET_SCALE, PET_HEIGHT = 1.68, 500


def standing(look, stage, mood, clothes=None, holding=None):
    """He fits 800 x 1000, with the middle of the bottom edge at the origin."""
    if stage == "animal":
        species = look.species
        scale = PET_SCALE * PET_HEIGHT / (PET_HEIGHT + 0.7 * (species.neck + species.stilts))
        figure = pet.figure(look, MOODS[mood], clothes, holding)
        return place(figure, 0, -(pet.FEET + species.stilts + 3) * scale, scale, line=1.1 * LINE / scale)
    return place(man.figure(look, MOODS[mood], stage == "hybrid", clothes, holding), 0, -man.WAIST, line=LINE)


def portrait(look, stage, mood, clothes=None, extra=""):
    return picture(WIDTH, HEIGHT, place(standing(look, stage, mood, clothes), WIDTH / 2, HEIGHT) + extra)


def _bust(look, stage, mood):
    if stage == "animal":
        return place(pet.figure(look, MOODS[mood]), ICON / 2, 108 + 0.53 * look.species.neck, 0.53, line=7)
    return place(man.figure(look, MOODS[mood], stage == "hybrid"), ICON / 2, 108, 0.35, line=12)


def _tile(colour, content):
    return picture(
        ICON,
        ICON,
        clipped(
            box(0, 0, ICON, ICON, c.WHITE, 36),
            band(0, 0, ICON, ICON, colour) + dot(100, 104, 88, c.WHITE, 0.4) + content,
        ),
    )


def icon(look, stage, mood="icon"):
    return _tile(c.vivid(look.colour, 0.8), _bust(look, stage, mood))


def locked_icon(look, stage):
    return _tile(
        c.tint(c.LILAC, 0.55),
        silhouette(_bust(look, stage, "icon"), c.mix(c.LILAC, c.INK, 0.45)) + text(100, 140, "?", 92, c.CREAM),
    )


def outfit_icon(look, clothes):
    return picture(ICON, ICON, place(man.dummy(look, clothes), ICON / 2, 76, 0.235, line=18))


def sparkles():
    spots = ((96, 250, 34), (700, 420, 40), (70, 560, 24), (730, 640, 26), (150, 110, 20))
    return "".join(m.sparkle(x, y, radius, c.GOLD, True) for x, y, radius in spots)
