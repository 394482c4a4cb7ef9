"""The look of the manor of the murder-mystery weekend: its currency, its bars, its goal track and its rooms. The other
events take it on in their own colours, each with a currency of its own."""

from . import colours, motifs, scenery
from .props import LINE, prop
from .svg import band, box, clipped, disc, glow, gradient, picture, place, polar, shape, stroke, text, through, turned

PLUM = "#5B3A8C"
DUSK = "#3F2A63"
NIGHT = "#1F1430"
MIST = "#E6DCF2"
CANDLE = "#FFC24B"
PAPER = "#FFF6EC"
CLARET = "#9C2F4E"


def _clue_shape():
    """The manor's clue: a magnifying glass over a folded note."""
    return (box(18, 30, 62, 74, PAPER, 6) + stroke("M30 50 H68 M30 64 H62 M30 78 H56", DUSK, 4)
            + disc(78, 54, 28, MIST, opacity=1) + disc(78, 54, 20, "#FFFFFF", opacity=0.6)
            + shape("M96 72 L118 100 L108 110 L86 82", CLARET))


def _crest_shape():
    """The academy's crest: a shield with a chevron and a bead of gold."""
    return (shape("M64 16 L104 30 V60 Q104 94 64 114 Q24 94 24 60 V30", PLUM)
            + shape("M64 30 L90 39 V60 Q90 84 64 98 Q38 84 38 60 V39", MIST, False)
            + stroke("M46 72 L64 56 L82 72", CANDLE, 8) + disc(64, 84, 6, CANDLE))


def _ticket_shape():
    """The festival's ticket: a stub with notched ends, torn along its dashes."""
    ticket = (shape("M14 38 H114 V54 Q104 64 114 74 V90 H14 V74 Q24 64 14 54", CANDLE)
              + stroke("M86 44 V84", PAPER, 4, dashes="6 7") + box(28, 50, 44, 28, PAPER, 6, False)
              + disc(50, 64, 7, CLARET, False))
    return turned(ticket, -12, 64, 64)


def _pennant_shape():
    """The regatta's pennant: a swallow-tailed flag on a mast, with a lantern at its tip."""
    return (shape("M28 24 Q64 20 106 34 L84 48 L106 62 Q64 76 28 72", CLARET)
            + stroke("M34 40 Q64 38 88 44 M34 56 Q64 58 88 52", CANDLE, 5)
            + stroke("M24 18 V116", DUSK, 7) + disc(24, 14, 9, CANDLE))


def _star(x, y, outer, inner):
    return through(polar(x, y, outer if point % 2 == 0 else inner, point * 36) for point in range(10))


def _stardust_shape():
    """The comet's night's stardust: a star and the sparks that it sheds."""
    return (shape(_star(58, 66, 44, 19), CANDLE) + shape(_star(58, 66, 22, 10), PAPER, False, 0.6)
            + disc(100, 30, 8, MIST) + disc(108, 62, 5, MIST) + disc(94, 98, 6, PAPER))


def _coin(draw):
    """A currency's picture at any size, drawn at 128."""
    return lambda size=128: picture(size, size, place(draw(), scale=size / 128), line=4)


# Each currency's shape, drawn within 128 x 128; its picture and its packs are made from it.
CURRENCIES = {
    "clue": _clue_shape,
    "crest": _crest_shape,
    "ticket": _ticket_shape,
    "pennant": _pennant_shape,
    "stardust": _stardust_shape,
}


def _piece(draw, x, y, size, turn=0):
    """One of a currency centred on (x, y), `size` across, in a pack drawn within 100 x 100."""
    return place(place(draw(), -64, -64), x, y, size / 128, turn, line=LINE)


def _packs(draw):
    """The six packs of a currency, growing as the main store's diamond packs do: one, two, three, a bag of them, a
    chest of them, and a chest that spills them in a burst of light."""
    three = ((27, 62, 50, -16), (73, 62, 50, 16), (50, 52, 62))
    top = ((30, 30, 34, -20), (70, 30, 34, 20), (50, 22, 42))
    spill = ((16, 84, 30, -20), (84, 84, 30, 20), (50, 86, 30))

    def heap(spots):
        return "".join(_piece(draw, *spot) for spot in spots)

    return (
        _piece(draw, 50, 52, 66),
        heap(((33, 44, 56, -14), (64, 60, 64, 10))),
        heap(three),
        heap(top) + prop("bag", 50, 58, 82),
        heap(top) + prop("chest", 50, 62, 88),
        motifs.rays(50, 50, 55, colours.GOLD, opacity=0.6) + heap(top) + prop("chest", 50, 58, 88) + heap(spill),
    )


def _magnifier():
    """The manor's emblem: a lens over a folded clue."""
    return (box(26, 30, 52, 62, PAPER, 6) + stroke("M36 48 H68 M36 60 H64 M36 72 H56", DUSK, 4)
            + shape("M84 82 L104 104 L96 112 L76 90", CANDLE) + disc(72, 70, 22, MIST, opacity=1)
            + disc(72, 70, 15, "#FFFFFF", opacity=0.55))


def _sailboat():
    """The regatta's emblem: a sail under a lantern, over the water."""
    return (shape("M62 36 L62 84 L32 84", PAPER) + shape("M68 44 L68 84 L94 84", MIST)
            + shape("M26 90 L102 90 L92 104 L36 104", CLARET) + stroke("M65 32 V90", DUSK, 4)
            + disc(65, 27, 9, CANDLE) + stroke("M40 112 Q49 107 58 112 T76 112 T92 112", MIST, 4))


# An event that borrows another's look bears its own currency on its button, so that it is told apart at a glance.
EMBLEMS = {"magnifier": _magnifier, "sailboat": _sailboat, "crest": _crest_shape, "ticket": _ticket_shape,
           "stardust": _stardust_shape}


def _button(emblem, fill, size=128):
    """An event's button on the characters screen, known by its emblem at a glance."""
    return picture(size, size, disc(64, 64, 58, fill) + place(EMBLEMS[emblem](), scale=size / 128), line=4)


def _icon(glyph, fill, size=128):
    return picture(size, size, disc(64, 64, 56, fill) + text(64, 86, glyph, 64, PAPER), line=4)


def _bar(width, height, fill, accent):
    return picture(width, height, box(4, 4, width - 8, height - 8, fill, height // 2 - 4)
                   + band(12, height // 2 - 2, width - 24, 4, accent, 2, 0.6), line=3)


def _meter(width, height, fill):
    """The back of the characters screen's affection bar, stretched over the whole bar. The screen draws the track, its
    marks and the pointer over it, so it has no track of its own."""
    return picture(width, height, box(4, 4, width - 8, height - 8, fill, height // 2 - 4), line=3)


def _pill(width, height):
    """A light pill under the wallet's numbers, which are dark."""
    return picture(width, height, box(3, 3, width - 6, height - 6, MIST, height // 2 - 3), line=3)


def _room(name, wall, floor, feature):
    """A backdrop of the manor, 1080 by 1920."""
    return picture(1080, 1920, gradient(0, 0, 1080, 1300, NIGHT, wall) + band(0, 1300, 1080, 620, floor)
                   + feature + text(540, 1860, name, 40, MIST), line=6)


def _hall():
    stairs = "".join(band(240 + step * 30, 1300 - step * 60, 600 - step * 60, 60, CLARET) for step in range(8))
    return _room("", DUSK, "#2A1B3D", stairs + disc(540, 300, 90, CANDLE, opacity=0.5))


def _kitchen():
    pots = "".join(disc(200 + i * 230, 900, 70, "#B0A0C0") for i in range(4))
    return _room("", "#4A2F3A", "#3A2530", box(120, 1000, 840, 300, "#6B4B3E", 12) + pots)


def _library():
    shelves = "".join(band(100, 500 + row * 180, 880, 20, "#6B4B3E") for row in range(5))
    books = "".join(band(120 + i * 70, 420 + (i % 5) * 180, 40, 80, [PLUM, CLARET, CANDLE][i % 3]) for i in range(12))
    return _room("", "#2E2340", "#241B33", shelves + books)


POPUP_WIDTH, POPUP_HEIGHT = 760, 300


def _regatta_view():
    """Lantern boats racing across the harbour at dusk, under a string of lanterns."""
    horizon = 175
    boats = "".join(place(_sailboat(), x, y, size) for x, y, size in ((40, 140, 1.1), (300, 165, 1.2), (540, 130, 0.9)))
    return (scenery.harbour(POPUP_WIDTH, POPUP_HEIGHT, horizon, scenery.SUNSET, 0.42) + boats
            + scenery.lanterns(POPUP_WIDTH, -6, 26))


def _manor_view():
    """The manor on its hill on a stormy night, with one window lit: someone is up to something."""
    windows = "".join(band(x, y, 34, 46, CANDLE if (x, y) == (402, 150) else DUSK, 6)
                      for x in (262, 332, 402, 472) for y in (150, 216))
    house = (shape("M240 70 H272 V120 H240", CLARET) + shape("M200 286 V130 L380 50 L560 130 V286", PLUM)
             + windows + box(356, 226, 48, 60, CLARET, 20) + glow(419, 173, 70, CANDLE, 0.5))
    rain = "".join(stroke(f"M{x} {y} l-14 30", MIST, 3, 0.35) for x in range(30, 760, 46) for y in (20, 120, 200))
    return (gradient(0, 0, POPUP_WIDTH, POPUP_HEIGHT, NIGHT, DUSK) + disc(640, 70, 36, MIST)
            + shape("M0 300 Q380 220 760 300", "#2A1B3D") + house + rain
            + place(_magnifier(), 590, 150, 1.1))


POPUPS = {"sailboat": _regatta_view, "magnifier": _manor_view}


def popup(emblem):
    """The picture at the top of an event's announcement: where its weekend is held."""
    frame = box(0, 0, POPUP_WIDTH, POPUP_HEIGHT, PAPER, 28, False)
    return picture(POPUP_WIDTH, POPUP_HEIGHT, clipped(frame, POPUPS[emblem]()), line=4)


def sprites(palette, emblem="magnifier", currency="clue"):
    """The event's art; `palette` swaps the manor's colours for another event's, `emblem` marks its button, and
    `currency` is one of `CURRENCIES`, whose goal reward is "reward_" and its name."""
    draw = CURRENCIES[currency]
    coin = _coin(draw)
    art = {
        "diamond": coin(),
        "activeGoalContainerSprite": picture(920, 640, box(6, 6, 908, 628, PAPER, 56), line=8),
        "watermarkIconSprite": _icon("?", PLUM, 256),
        "topUiButtonSprite": _button(emblem, PLUM),
        "goalArrowSprite": picture(64, 64, shape("M16 8 L52 32 L16 56", CANDLE), line=4),
        "goalsDecorationSprite": _bar(1000, 80, DUSK, CANDLE),
        "goalsPopupSprite": picture(1000, 1400, box(8, 8, 984, 1384, MIST, 48), line=6),
        "pesTopUiIcon": _icon("?", CLARET),
        "goalBackgroundSprite1": _icon("", CANDLE, 96),
        "affectionmeter": _meter(600, 48, CLARET),
        "pes_topbar": _bar(1040, 120, DUSK, PLUM),
        "hobbygild": _bar(400, 400, MIST, CANDLE),
        "jobgild": _bar(400, 400, MIST, CANDLE),
        "background": _hall(),
        "pes_currencybar": _pill(338, 84),
        "pes_moneybar": _pill(560, 84),
        "EmojiOne": coin(64),
        "reward_money": _icon("$", "#58C9A5"),
        f"reward_{currency}": coin(),
        "reward_boost": _icon("x2", CANDLE),
        "reward_timeskip": _icon("»", "#6DB8F2"),
        "reward_timeblock": _icon("+", PLUM),
        "manor_hall": _hall(),
        "manor_kitchen": _kitchen(),
        "manor_library": _library(),
    }
    for number, pack in enumerate(_packs(draw), 1):
        art[f"diamondBundleSprite{number}"] = picture(160, 160, pack, (-5, -5, 110, 110), LINE)
    for number, colour in enumerate((PLUM, CLARET, DUSK, "#6D4FA3"), 1):
        art[f"goalDaySprite{number}"] = picture(160, 160, box(8, 8, 144, 144, colour, 24), line=4)
    for name, svg in art.items():
        for old, new in palette.items():
            svg = svg.replace(old, new).replace(old.lower(), new)
        art[name] = svg
    return art


def song(name):
    from content.synth.music import Song, marimba, music_box, piano

    if name == "regatta":
        return Song(
            tempo=104,
            figure="0 . 2 . 1 . 3 .",
            accompaniment=marimba,
            leads=(music_box, marimba),
            brush_cutoff=4200,
            swing=0.12,
            bars=(
                ("C", "E5 - G5 - C6 - G5 -"),
                ("F", "A5 - G5 - F5 - E5 -"),
                ("G", "D5 - G5 - B5 - A5 G5"),
                ("C", "E5 - - - . . . ."),
                ("Am", "C5 - E5 - A5 - G5 -"),
                ("F", "F5 - A5 - C6 - A5 -"),
                ("G7", "B5 - A5 - G5 - F5 D5"),
                ("C", "C5 - - - . . . ."),
            ),
        )
    return Song(
        tempo=76,
        figure="0 . 2 . 1 . 3 .",
        accompaniment=piano,
        leads=(music_box, marimba),
        brush_cutoff=1800,
        swing=0.2,
        bars=(
            ("Am", "E5 - - C5 A4 - B4 C5"),
            ("Dm", "D5 - F5 - E5 - D5 -"),
            ("E7", "B4 - G#4 - E4 - . ."),
            ("Am", "A4 - C5 - E5 - - ."),
            ("F", "A5 - G#5 - A5 - F5 -"),
            ("Dm", "F5 - E5 - D5 - A4 -"),
            ("E7", "G#4 - B4 - D5 - C5 B4"),
            ("Am", "A4 - - - . . . ."),
        ),
    )

