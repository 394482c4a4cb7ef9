"""The sprites built into the game: icons, store pictures, the guide, the profile's avatar and the backgrounds."""

from art import backdrops, guide, player
from art import colours as c
from art import motifs as m
from art.props import drawing, icon, prop
from art.svg import box, picture, place, text

ICON_PIXELS, STORE_PIXELS = 128, 256

ICONS = {
    **{name: name for name in ("timeblock", "cash", "heart", "diamond", "skill", "shared_diamond", "coin", "sparkle")},
    "tab_girls": "heart",
    "tab_jobs": "briefcase",
    "tab_hobbies": "palette",
    "tab_stats": "person",
    "tab_reset": "renew",
    "tab_goals": "flag",
    "tab_store": "bag",
    "tab_phone": "phone",
    "tab_event": "calendar",
    "req_stats": "skill",
    "req_money": "cash",
    "req_job": "briefcase",
    "req_hobby": "palette",
    "req_time": "clock",
    "req_heart": "heart",
    "req_achievement": "trophy",
    "req_diamond": "diamond",
    "req_prestige": "renew",
    "req_album": "album",
    "req_lover": "lovers",
    "req_dates": "calendar",
}
STORE_ICONS = {
    "store_boost": "bolt",
    "store_timeskip": "hourglass",
    "store_reset": "renew",
    "store_gift": "present",
    "store_pinup": "album",
    "store_boy": "crowd",
}

BACKDROPS = {
    "title_logo": backdrops.title_logo,
    "title_burst": backdrops.title_burst,
    "maker_logo": backdrops.maker_logo,
    "bg_title": backdrops.title,
    "bg_girls": backdrops.promenade,
    "promenade_wall": backdrops.promenade_wall,
    "bg_jobs": backdrops.jobs,
    "bg_hobbies": backdrops.hobbies,
    "bg_panel": backdrops.panel,
}

# The profile screen centres each choice on a fixed point; these are those points on the 600 x 800 body, then the size.
AVATAR_LAYERS = {
    "hat": ((10, 114, 360, 220), (8, 99, 340, 210), (1, 111, 240, 170), (-82, 150, 170, 150)),
    "hair": ((11, 193, 330, 240), (-10, 273, 380, 360), (3, 201, 340, 260), (-4, 227, 340, 270)),
    "extra": ((-46, 513, 300, 560), (-16, 399, 220, 370), (31, 389, 200, 180), (-125, 582, 240, 390)),
    "accessory": ((-5, 265, 270, 110), (-5, 265, 270, 110), (14, 297, 240, 120), (3, 303, 160, 96)),
}


def _heap(name, spots):
    return "".join(prop(name, *spot) for spot in spots)


def _store_pictures():
    three = ((27, 62, 50, -16), (73, 62, 50, 16), (50, 52, 62))
    spill = ((16, 84, 30, -20), (84, 84, 30, 20), (50, 86, 30))
    top = ((30, 30, 34, -20), (70, 30, 34, 20), (50, 22, 42))
    return {
        "store_diamonds_1": prop("diamond", 50, 52, 66),
        "store_diamonds_2": _heap("diamond", ((33, 44, 56, -14), (64, 60, 64, 10))),
        "store_diamonds_3": _heap("diamond", three),
        "store_diamonds_4": _heap("diamond", top) + prop("bag", 50, 58, 82),
        "store_diamonds_5": _heap("diamond", top) + prop("chest", 50, 62, 88),
        "store_diamonds_6": (
            m.rays(50, 50, 55, c.GOLD, opacity=0.6)
            + _heap("diamond", top)
            + prop("chest", 50, 58, 88)
            + _heap("diamond", spill)
        ),
        "store_timeblocks": _heap("timeblock", ((27, 72, 48), (73, 72, 48), (50, 29, 48, 6))),
        "store_starter": prop("present", 50, 44, 84)
        + prop("diamond", 20, 80, 38, -14)
        + prop("timeblock", 80, 80, 36, 12),
        "poke_burst": m.star(50, 50, 50, c.LEMON, True, 10, 0.66) + m.heart(50, 52, 20),
        **{name: drawing(key) for name, key in STORE_ICONS.items()},
    }


def _avatar(out):
    for name, body in (("female", player.figure(c.ROSE, feminine=True)), ("male", player.figure(c.SKY))):
        out.svg(None, f"avatar_{name}", picture(600, 800, place(body, 300), line=7))
    for layer, choices in player.wardrobe().items():
        for index, (choice, (x, y, width, height)) in enumerate(zip(choices, AVATAR_LAYERS[layer])):
            view = (x - width / 2, y - height / 2, width, height)
            out.svg(None, f"avatar_{layer}_{index}", picture(width, height, choice, view, 7))


def collect(out):
    for name, key in ICONS.items():
        out.svg(None, name, icon(drawing(key), ICON_PIXELS))
    for name, content in _store_pictures().items():
        out.svg(None, name, icon(content, STORE_PIXELS))
    for name, draw in BACKDROPS.items():
        out.svg(None, name, draw())
    for pose in (1, 2, 3):
        out.svg(None, f"guide_{pose}", picture(guide.WIDTH, guide.HEIGHT, guide.guide(pose), line=7))
    out.svg(
        None,
        "album_unknown",
        picture(
            480,
            320,
            box(0, 0, 480, 320, c.tint(c.LILAC, 0.65), 24, False)
            + m.heart(240, 165, 96, c.tint(c.LILAC, 0.25))
            + text(240, 198, "?", 120, c.WHITE),
        ),
    )
    _avatar(out)
