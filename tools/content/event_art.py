"""The pictures of the event panel: the task rewards, the event rewards and the task buttons."""

import dataclasses

from art import colours as c
from art import motifs as m
from art.cast import portraits, wardrobe
from art.cast.roster import CAST
from art.props import drawing, icon, prop
from art.svg import box, disc, dot, picture

ICON_PIXELS = 200
BUTTON_WIDTH, BUTTON_HEIGHT = 300, 150

# By task reward kind, in the order of the kinds.
TASK_ICONS = {
    "girlREQs_iconMONEY": lambda: prop("cash", 50, 50, 90),
    "girlREQs_iconHOBBY": lambda: prop("palette", 50, 50, 90),
    "girlREQs_iconPRESTIGE": lambda: prop("renew", 50, 50, 90),
    "diamondHIRES": lambda: prop("diamond", 50, 50, 90),
    "UI_timeskip": lambda: prop("hourglass", 50, 50, 90),
    "UI_timeblocks": lambda: prop("timeblock", 34, 62, 56) + prop("timeblock", 66, 62, 56) + prop("timeblock", 50, 30, 56),
    "LTEgoldstar": lambda: m.rays(50, 50, 50, c.GOLD, opacity=0.4) + m.star(50, 52, 44, c.GOLD, True),
    "girlREQs_iconJOB": lambda: prop("briefcase", 50, 50, 90),
}

# By event reward kind, in the order of the kinds: an outfit kind shows the outfit, the others a drawing.
EVENT_ICONS = {
    "MissedEventPinup": "album",
    "MissedEventBoxers": "boxers",
    "MissedEventAce": "crowd",
    "MissedEventOutfits": "present",
    "MissedEventButler": "butler",
    "MissedEventMasquerade": "masquerade",
    "MissedEventRPG": "rpg",
    "MissedEventKimono": "kimono",
    "MissedEventPirate": "pirate",
    "MissedEventHalloween": "halloween",
    "MissedEventKigurumi": "kigurumi",
    "MissedEventSummer": "summer",
}

# The task button: a started or claimed one is grey, the token task gold, a claimable one mint.
TASK_BUTTONS = {
    "LTEtaskicongrey": (c.SILVER, ""),
    "LTEtaskiconEPIC": (c.GOLD, "star"),
    "LTEtaskicon": (c.ROSE, ""),
    "LTEtaskiconclaim": (c.MINT, "star"),
}


def _medallion(content, colour):
    return disc(50, 50, 52, colour) + dot(50, 50, 45, c.CREAM) + content


def _event_icon(model, key):
    if key in wardrobe.OUTFITS:
        return portraits.outfit_icon(model, wardrobe.OUTFITS[key](model))
    return icon(_medallion(prop(key, 50, 50, 70), c.LILAC), ICON_PIXELS)


def _button(colour, mark):
    body = box(4, 4, BUTTON_WIDTH - 8, BUTTON_HEIGHT - 14, colour, 34)
    gloss = box(16, 12, BUTTON_WIDTH - 32, BUTTON_HEIGHT / 3, c.WHITE, 24, False, 0.25)
    # Low in the corner: the task's time runs along the top of the button and its word sits in the middle.
    sparkle = m.star(BUTTON_WIDTH - 34, BUTTON_HEIGHT - 46, 17, c.LEMON, True) if mark else ""
    return picture(BUTTON_WIDTH, BUTTON_HEIGHT, body + gloss + sparkle, line=4)


def collect(out):
    for name, draw in TASK_ICONS.items():
        out.svg("lte_data/task_icons", name, icon(_medallion(draw(), c.GOLD), ICON_PIXELS))
    model = dataclasses.replace(CAST["dado"], colour=c.BLUE)
    for name, key in EVENT_ICONS.items():
        out.svg("lte_data/event_icons", name, _event_icon(model, key))
    for name, (colour, mark) in TASK_BUTTONS.items():
        out.svg("lte_data/task_sprites", name, _button(colour, mark))
