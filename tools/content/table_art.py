"""The pictures that the tables name by their sprite keys: jobs, hobbies, gifts, outfits, dates, achievements, credits."""

import dataclasses

from art import activities, dates, guide
from art import colours as c
from art.cast import portraits, wardrobe
from art.cast.roster import CAST
from art.props import drawing, icon, prop
from art.svg import disc, dot, picture
from builder.assets import ContentError

from .tables import records

ICON_PIXELS = 200
ACHIEVEMENT_EMBLEMS = {
    "money": "cash",
    "lifetimeearnings": "moneybag",
    "totaldates": "calendar",
    "totalgifts": "present",
    "totaltime": "clock",
    "totalhearts": "heart",
    "totalboys": "crowd",
    "allhobbies": "medal",
    "revuvdate": "lifebuoy",
}
# The store has bonus icons for these too, though nobody wears them yet.
UNWORN_OUTFITS = {"goth": "halloween", "glamrock": "drag"}


def _known(key, drawings, table):
    if key not in drawings:
        raise ContentError(f'{table}: nothing is drawn for "{key}"; see docs/art.md')
    return key


def _badge(out, key, emblem, colour):
    badge = disc(50, 50, 52, colour) + dot(50, 50, 45, c.CREAM) + prop(emblem, 50, 50, 68)
    out.svg("images/achievements", f"achievements_{key}", icon(badge, ICON_PIXELS))


def _frames(out, name, draw):
    for beat in (0, 1):
        out.svg("images/avatars", f"{name}0{beat + 1}", picture(activities.WIDTH, activities.HEIGHT, draw(beat)))


def _activities(out, table, prefix, colour):
    for key in filter(None, (row["SpriteKey"] for row in records(table))):
        emblem = activities.ACTIVITIES[_known(key, activities.ACTIVITIES, table)].emblem
        _frames(out, f"{prefix}_{key}", lambda beat: activities.frame(key, beat))
        _badge(out, key, emblem, colour)


def _gifts(out):
    for row in records("Gifts"):
        for key in filter(None, (row["SpriteKey"], *row["OverrideSpriteKey"].split(","))):
            try:
                out.svg("images/gifts", key, icon(drawing(key), ICON_PIXELS))
            except LookupError as error:
                raise ContentError(f"Gifts: {error}") from None


def _outfits(out):
    model = dataclasses.replace(CAST["dado"], colour=c.BLUE)
    icons = {kind: portraits.outfit_icon(model, make(model)) for kind, make in wardrobe.OUTFITS.items()}
    icons |= {
        "animated": icon(drawing("comet"), ICON_PIXELS),
        "animal": icon(drawing("paw"), ICON_PIXELS),
        "hybrid": icon(drawing("ears"), ICON_PIXELS),
    }
    for kind, drawn in icons.items():
        out.svg("images/gifts", kind, drawn)
        out.svg(None, f"outfit_{kind}", drawn)
    for kind, lookalike in UNWORN_OUTFITS.items():
        out.svg(None, f"outfit_{kind}", icons[lookalike])


def _credits(out):
    for key in filter(None, (row["Sprite"] for row in records("Credits"))):
        if key == "guide":
            drawn = picture(ICON_PIXELS, ICON_PIXELS, guide.guide(3), (-50, 0, guide.HEIGHT, guide.HEIGHT), 9)
        else:
            drawn = portraits.icon(CAST[_known(key, CAST, "Credits")], "animal")
        out.svg("images/credits", key, drawn)


def collect(out):
    _frames(out, "AVATAR_idle", activities.idle_frame)
    _activities(out, "Jobs", "JOB", c.MINT)
    _activities(out, "Hobbies", "HOBBY", c.LILAC)
    _gifts(out)
    _outfits(out)
    for row in records("Dates"):
        key = _known(row["SpriteKey"], dates.DATES, "Dates")
        out.svg("images/dates", f"date_{key}", dates.view(key))
        out.svg("images/dates", f"dateIcon_{key}", icon(drawing(dates.DATES[key].icon), ICON_PIXELS))
    for key, emblem in ACHIEVEMENT_EMBLEMS.items():
        _badge(out, key, emblem, c.GOLD)
    _credits(out)
