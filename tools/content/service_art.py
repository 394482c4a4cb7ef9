"""The game's own rewarded spot, and the icons that its desktop notifications carry."""

from art import colours as c
from art import motifs as m
from art.cast import portraits
from art.cast.roster import CAST
from art.props import drawing, icon, prop
from art.svg import box, glow, gradient, picture, text

ICON_PIXELS = 128
SPOT_WIDTH, SPOT_HEIGHT = 760, 1000

# One for each kind of notification; the phone's contacts bring their own faces.
NOTIFICATION_ICONS = {
    "icon_small_default": "heart",
    "icon_offline": "clock",
    "icon_sale": "bag",
    "icon_locked": "crowd",
    "icon_new_convo": "phone",
    "icon_pinup": "album",
    "icon_outfits": "present",
}


def _spot_card():
    """The card behind the spot's characters: the town's colours, a burst of hearts and the game's name."""
    hearts = m.scatter(
        lambda x, y, r: glow(x, y, r * 2, c.PINK, 0.5) + m.heart(x, y, r, c.tint(c.ROSE, 0.45)),
        14,
        (40, 120, SPOT_WIDTH - 40, SPOT_HEIGHT - 300),
        (10, 26),
        7,
    )
    return picture(
        SPOT_WIDTH,
        SPOT_HEIGHT,
        box(0, 0, SPOT_WIDTH, SPOT_HEIGHT, c.CREAM, 48, False)
        + gradient(0, 0, SPOT_WIDTH, SPOT_HEIGHT, c.tint(c.LILAC, 0.55), c.tint(c.ROSE, 0.7))
        + m.rays(SPOT_WIDTH / 2, 420, 560, c.CREAM, 14, 0.35)
        + hearts
        + prop("heart", SPOT_WIDTH / 2, 150, 150)
        + text(SPOT_WIDTH / 2, 320, "Heartwick", 110, c.CREAM, c.ROSE, 18)
        + box(60, SPOT_HEIGHT - 220, SPOT_WIDTH - 120, 150, c.tint(c.INK, 0.2), 40, False),
    )


def _contacts():
    from .tables import records

    return [row["Name"].lower() for row in records("Cellphone") if row.get("Name")]


def collect(out):
    out.svg(None, "ad_spot_card", _spot_card())
    for name, key in NOTIFICATION_ICONS.items():
        out.svg(None, name, icon(drawing(key), ICON_PIXELS))
    for contact in _contacts():
        if contact in CAST:
            out.svg(None, f"icon_{contact}", portraits.icon(CAST[contact], "human"))
