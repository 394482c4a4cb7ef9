"""Every picture of every character, in the packages that the romance screen and the album ask for."""

from art import dates, places, story
from art.cast import moods, portraits, wardrobe
from art.cast.portraits import STAGES
from art.cast.roster import CAST
from builder.assets import ContentError

from .tables import localization_rows, records

# Met after the first days, or only through the phone and events: the game downloads them when they are needed.
LATER_CHARACTERS = ("zivavod", "zuv", "diduvive", "scale", "rur", "vudevo", "seth", "vezuz", "rizev", "ace")
NOTE_CELL = 2
WINKING_CHARACTER = "zoru"


def _look(name):
    if name not in CAST:
        raise ContentError(f'Boys: "{name}" has no look in tools/art/cast/roster.py')
    return CAST[name]


def _icons(out, name, look):
    package = f"{name}/{name}"
    for number, stage in enumerate(STAGES, 1):
        icon = portraits.icon(look, stage)
        out.svg(package, f"icon_{stage}_UNLOCKED", icon)
        out.svg("images/achievements", f"achievements_{name}{number}", icon)
    for stage in ("animal", "human"):
        out.svg(package, f"icon_{stage}_LOCKED", portraits.locked_icon(look, stage))
    out.svg("images/achievements", f"achievements_{name}4", portraits.locked_icon(look, "animal"))
    out.svg(None, f"face_{name}", portraits.icon(look, "human"))
    out.svg(None, f"pet_{name}", portraits.icon(look, "animal"))


def _stages(out, name, look):
    for stage in STAGES:
        for mood in moods.EXPRESSIONS:
            out.svg(f"{name}/{name}_{stage}_mobile", f"{stage}_{mood}", portraits.portrait(look, stage, mood))
        for date in records("Dates"):
            out.svg(
                f"{name}/{name}_{stage}_date_mobile",
                f"{stage}_date{date['Id']}",
                dates.overlay(date["SpriteKey"], look, stage),
            )
    for title, picture in story.story_pictures(look, list(CAST).index(name)).items():
        out.svg(f"{name}/{name}_pinups_mobile", title, picture)


def _outfit(out, name, kind):
    """Outfits are worn only by the human stage. The two "forms" are served by their stage's own package."""
    if kind in STAGES:
        return
    if kind not in wardrobe.OUTFITS:
        raise ContentError(f'Outfits_Mobile: "{kind}" is not in tools/art/cast/wardrobe.py')
    look = _look(name)
    clothes, extra = wardrobe.OUTFITS[kind](look), portraits.sparkles() if kind == "animated" else ""
    for mood in moods.EXPRESSIONS:
        out.svg(
            f"{name}/{name}_{kind}_mobile",
            f"{kind}_human_{mood}",
            portraits.portrait(look, "human", mood, clothes, extra),
        )


def _winks(out, name):
    look = _look(name)
    out.svg(f"{name}/{name}", "icon_human_UNLOCKED1", portraits.icon(look, "human", "icon_wink"))
    for stage in ("hybrid", "human"):
        out.svg(f"{name}/{name}_{stage}", f"{stage}_likesyou", portraits.portrait(look, stage, "likesyou"))
        out.svg(f"{name}/{name}_{stage}", f"{stage}_likesyou1", portraits.portrait(look, stage, "wink"))


def _introductions(out):
    """A line's note names its picture, as "<name>_<expression>", or "<name>_square" for the town before the curse."""
    for note in sorted({row[NOTE_CELL] for row in localization_rows()}):
        name, _, mood = note.partition("_")
        if mood in moods.EXPRESSIONS:
            if name not in places.PLACES:
                raise ContentError(f'"{note}": {name} has no place to be met in tools/art/places.py')
            out.svg("images/intros_mobile", note, story.introduction(_look(name), mood, places.PLACES[name]))
        elif mood == "square":
            out.svg("images/intros_mobile", note, story.lantern_night())


def collect(out):
    names = {row["Id"]: row["Name"].lower() for row in records("Boys") if row["Id"]}
    for name in names.values():
        _icons(out, name, _look(name))
        _stages(out, name, _look(name))
    for outfit in records("Outfits_Mobile"):
        _outfit(out, names[outfit["BoyId"]], outfit["SpriteKey"])
    for theme in records("EventThemes"):
        look, package = _look(names[theme["RewardBoyId"]]), f"lte_data/{theme['Package']}"
        out.svg(package, "reward", portraits.icon(look, "human", "icon_wink"))
        if theme["RewardType"] == "ExclusivePinup":
            out.svg(package, theme["Picture"], story.pinup(look))
    _winks(out, WINKING_CHARACTER)
    _introductions(out)
    for name in LATER_CHARACTERS:
        out.leave_on_server(name)
