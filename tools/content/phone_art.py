"""The phone's pictures: each contact's icon in "cellphone/common", and his portrait and photos in "cellphone/<name>"."""

from art import colours as c
from art import phone_scenes, scenery
from art.cast import portraits
from art.cast.phone_roster import PHONE_CAST
from art.cast.roster import CAST
from art.props import drawing, icon
from art.svg import dot, picture, place
from builder.assets import ContentError

from .phone_chats import chats, contacts
from .tables import records

PHOTO_WIDTH, PHOTO_HEIGHT = 640, 800
# The copy that a chat bubble shows, in a box of 406 x 508: as sharp as the photo in windows up to 1600 pixels high.
CHAT_WIDTH, CHAT_HEIGHT = 320, 400
CHAT_SUFFIX = "_chat"
PORTRAIT_WIDTH, PORTRAIT_HEIGHT = 800, 1000
PHOTO_MOODS = ("happy", "likesyou", "tickle", "shy", "neutral")
# Photos whose words say where they were taken, drawn there rather than in the setting that their number gives.
PHOTO_PLACES = {"Vudevo01": phone_scenes.desk}


def _settings(width, height):
    return (
        lambda: scenery.harbour(width, height, int(height * 0.52), scenery.DAY, 0.7),
        lambda: scenery.park(width, height, int(height * 0.58), scenery.SUNSET),
        lambda: scenery.town_square(width, height, int(height * 0.62), scenery.NIGHT) + scenery.lanterns(width, 0, 30),
        lambda: scenery.park(width, height, int(height * 0.5), scenery.DAY),
        lambda: scenery.harbour(width, height, int(height * 0.55), scenery.SUNSET, 0.7),
    )


def _look(name):
    key = name.lower()
    if key in CAST:
        return CAST[key]
    if key in PHONE_CAST:
        return PHONE_CAST[key]
    raise ContentError(f'Cellphone: "{name}" has no look in tools/art/cast/roster.py or phone_roster.py')


def _stage(name, contact_id, characters):
    """The bought contacts are Lovers, and so men; the others are met as the curse left them."""
    if contact_id > 20:
        return "human"
    return "animal" if name.lower() in characters else "hybrid"


def _photo(look, stage, number, width, height, scale, shown=None, where=None):
    """`shown` is the size in pixels to render the same drawing at, when smaller; `where` draws the place behind and
    in front of him, in place of a setting."""
    behind, before = where(width, height) if where else (_settings(width, height)[number % 5](), "")
    mood = PHOTO_MOODS[number % len(PHOTO_MOODS)]
    figure = place(portraits.standing(look, stage, mood), width / 2, height, scale)
    shown_width, shown_height = shown or (width, height)
    return picture(shown_width, shown_height, behind + figure + before, view=(0, 0, width, height), line=6)


def collect(out):
    characters = {row["Name"].lower() for row in records("Boys") if row["Id"]}
    pictures = {chat.name: chat.pictures for chat in chats()}
    for sprite in set(PHOTO_PLACES) - {sprite for shown in pictures.values() for sprite in shown}:
        raise ContentError(f"Cellphone: no chat shows {sprite}, which PHOTO_PLACES draws in a place of its own")
    for row in contacts():
        name, contact_id = row["Name"], int(row["Id"])
        look, stage = _look(name), _stage(name, contact_id, characters)
        out.svg("cellphone/common", f"Icon_{name.lower()}", portraits.icon(look, stage))
        package = f"cellphone/{name.lower()}"
        out.svg(package, name.capitalize(), _photo(look, stage, contact_id, PORTRAIT_WIDTH, PORTRAIT_HEIGHT, 0.9))
        for sprite in sorted(set(pictures[name])):
            number = int(sprite[len(name) :])
            photo = (look, stage, contact_id + number, PHOTO_WIDTH, PHOTO_HEIGHT, 0.7)
            where = PHOTO_PLACES.get(sprite)
            out.svg(package, sprite, _photo(*photo, where=where))
            out.svg(package, sprite + CHAT_SUFFIX, _photo(*photo, shown=(CHAT_WIDTH, CHAT_HEIGHT), where=where))
    out.svg(None, "tab_phone_new", icon(drawing("phone") + dot(80, 20, 17, c.WHITE) + dot(80, 20, 13, c.ROSE), 128))
    out.svg(None, "phone_unknown", portraits.locked_icon(PHONE_CAST["felix"], "hybrid"))
