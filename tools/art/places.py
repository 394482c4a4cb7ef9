"""Where each character is met: the background of his introduction, as its first line describes it.

Drawn within 1080 x 1254. He stands in the middle with his feet near the bottom, so what tells the place apart stands
at the sides and above his head.
"""

from . import colours as c
from . import motifs as m
from . import scenery
from .props import prop
from .svg import band, box, clipped, disc, dot, flat, glow, gradient, oval, pair, place, polar, stroke, text

WIDTH, HEIGHT = 1080, 1254
MIDDLE = WIDTH / 2
FLOOR = 900


def _rectangle(x, y, width, height):
    return f"M{x:g} {y:g}h{width:g}v{height:g}h{-width:g}"


def _room(wall, floor):
    """Four walls' worth: the back wall, the skirting and the floor."""
    return (
        gradient(0, 0, WIDTH, FLOOR, c.tint(wall, 0.3), wall)
        + band(0, FLOOR, WIDTH, HEIGHT - FLOOR, floor)
        + band(0, FLOOR - 18, WIDTH, 26, c.shade(wall, 0.3))
        + band(0, FLOOR + 8, WIDTH, 10, c.INK, opacity=0.08)
    )


def _window(x, y, width, height, hour, frame=c.WHITE):
    view = scenery.sky(width, height, hour) + scenery.street(-20, width, height, hour, 0.55, 3)
    return (
        clipped(flat(_rectangle(x, y, width, height), c.WHITE), place(view, x, y))
        + stroke(_rectangle(x, y, width, height) + "Z", frame, 16)
        + stroke(f"M{x + width / 2:g} {y:g}V{y + height:g}M{x:g} {y + height / 2:g}h{width:g}", frame, 8)
    )


def _shelf(x, y, width, things, size=90):
    """A plank with things standing on it, spread evenly."""
    step = width / max(1, len(things))
    standing = "".join(prop(thing, x + step * (i + 0.5), y - size * 0.45, size) for i, thing in enumerate(things))
    return standing + band(x, y, width, 18, c.shade(c.WOOD), 4)


def _books(x, y, width, height, seed):
    spines, left = "", x
    colours = (c.ROSE, c.TEAL, c.GOLD, c.VIOLET, c.LEAF, c.BLUE, c.WINE, c.ORANGE)
    while left < x + width - 20:
        across = 22 + (left * 7 + seed) % 19
        tall = height * (0.7 + ((left + seed) % 5) * 0.06)
        spines += box(left, y + height - tall, across, tall, colours[int(left + seed) % len(colours)], 3)
        left += across + 3
    return spines


def _bookcase(x, width, top, seed=0):
    rows = range(top, FLOOR - 60, 150)
    case = band(x - 14, top - 20, width + 28, FLOOR - top + 20, c.shade(c.WOOD, 0.35), 6)
    for row in rows:
        case += _books(x, row, width, 120, seed + row) + band(x - 14, row + 120, width + 28, 14, c.WOOD)
    return case


def _clock_face(x, y, radius, rim=c.GOLD):
    """Showing noon."""
    ticks = "".join(dot(*polar(x, y, radius * 0.78, turn), radius * 0.06, c.INK) for turn in range(0, 360, 30))
    return (
        disc(x, y, radius, rim)
        + dot(x, y, radius * 0.84, c.CREAM)
        + ticks
        + stroke(f"M{x:g} {y:g}V{y - radius * 0.62:g}", c.INK, radius * 0.1)
        + stroke(f"M{x:g} {y:g}V{y - radius * 0.45:g}", c.INK, radius * 0.14)
        + dot(x, y, radius * 0.1, c.INK)
    )


def _puffs(area, count, seed):
    return m.scatter(lambda x, y, r: m.cloud(x, y, r, c.tint(c.LILAC, 0.6)), count, area, (26, 46), seed)


def _bunting_hearts(top):
    return scenery.bunting(WIDTH, top, 40) + "".join(
        m.heart(x, top + 70 + (x % 3) * 10, 16, c.ROSE) for x in range(90, WIDTH, 180)
    )


# The square on Lantern Night, just after the light went out.
def dark_square():
    unlit = scenery.great_lantern(MIDDLE, 860, 560, scenery.BLACKOUT, lit=False)
    return (
        scenery.town_square(WIDTH, HEIGHT, 860, scenery.BLACKOUT)
        + unlit
        + _puffs((40, 640, WIDTH - 80, 260), 9, 4)
    )


def _airfield():
    hour = scenery.DAY
    runway = flat("M470 700H610L900 1254H180", c.SLATE) + stroke("M540 720V1254", c.WHITE, 14, dashes="50 40")
    windsock = stroke("M930 760V420", c.SLATE, 10) + place(
        flat("M0 0L150 20V70L0 90", c.ORANGE) + band(50, 6, 40, 78, c.WHITE, opacity=0.9), 935, 420
    )
    hangar = flat("M0 700V520Q150 400 300 520V700", c.tint(c.SKY, 0.4)) + band(70, 560, 160, 140, c.shade(c.SLATE))
    return (
        scenery.sky(WIDTH, 700, hour)
        + scenery.hills(WIDTH, 700, hour)
        + gradient(0, 700, WIDTH, HEIGHT - 700, "#B4E3A6", "#86D0A0")
        + runway
        + hangar
        + windsock
        + prop("paper_plane", 840, 200, 150, 10)
    )


def _academy():
    ribbons = "".join(
        flat(f"M{x} 140h24l-4 {560 + (x * 13) % 90}l-10 30l-10 -30", c.WINE) for x in range(60, 300, 34)
    )
    chandelier = stroke("M540 0V90", c.GOLD, 8) + oval(540, 120, 120, 30, c.GOLD) + "".join(
        band(x - 5, 70, 10, 40, c.CREAM) + m.flame(x, 64, 10) for x in (450, 510, 570, 630)
    )
    return (
        _room("#E9D9C0", "#B98C62")
        + _window(70, 170, 220, 520, scenery.DAY, c.CREAM)
        + _window(790, 170, 220, 520, scenery.DAY, c.CREAM)
        + ribbons
        + pair(ribbons, MIDDLE)
        + chandelier
    )


def _woods():
    hour = scenery.DAY
    trees = "".join(
        scenery.tree(x, base, size, hour)
        for x, base, size in (
            (40, 760, 520),
            (230, 700, 380),
            (420, 640, 300),
            (680, 650, 320),
            (860, 720, 420),
            (1060, 780, 540),
            (140, 1000, 640),
            (980, 1040, 680),
        )
    )
    return (
        gradient(0, 0, WIDTH, 700, "#A9D8C0", "#E4F3DA")
        + gradient(0, 640, WIDTH, HEIGHT - 640, "#7FBF86", "#4E9A6A")
        + trees
        + flat("M470 660Q540 900 380 1254H700Q600 900 610 660", c.SAND, 0.8)
    )


def _observatory():
    hour = scenery.NIGHT
    slit = clipped(flat("M440 0H640V520H440", c.WHITE), scenery.sky(WIDTH, 520, hour))
    coat_stand = stroke("M170 460V900M110 900H230", c.COCOA, 14) + prop("hat", 170, 440, 120) + stroke(
        "M170 520L120 490M170 520L220 490", c.COCOA, 10
    )
    return (
        _room("#3A3770", "#2C2A55")
        + flat("M0 600Q540 -160 1080 600V0H0", "#2A2858")
        + slit
        + stroke("M440 0V520M640 0V520", c.SLATE, 12)
        + coat_stand
        + prop("telescope", 900, 760, 260, 20)
        + m.scatter(lambda x, y, r: m.sparkle(x, y, r, c.LEMON), 8, (700, 80, 340, 300), (6, 12), 5)
    )


def _ice_house():
    statues = "".join(
        place(
            oval(0, -120, 60, 90, c.ICE, opacity=0.9)
            + oval(0, -250, 40, 44, c.ICE, opacity=0.9)
            + band(-70, -30, 140, 30, c.WHITE),
            x,
            900,
            scale,
        )
        for x, scale in ((140, 1.3), (300, 0.9), (800, 1.0), (960, 1.4))
    )
    icicles = "".join(flat(f"M{x} 0h40l-20 {90 + (x * 7) % 80}", c.WHITE, 0.9) for x in range(0, WIDTH, 60))
    return (
        _room("#BFE2F5", "#E6F5FC")
        + statues
        + icicles
        + prop("snowflake", 180, 300, 110)
        + prop("snowflake", 900, 360, 140, 20)
        + m.scatter(lambda x, y, r: m.sparkle(x, y, r, c.WHITE), 14, (0, 120, WIDTH, 700), (6, 14), 2)
    )


def _food_truck():
    awning = "".join(flat(f"M{x} 0h90v120q-45 30 -90 0", (c.MINT, c.WHITE)[x // 90 % 2]) for x in range(0, WIDTH, 90))
    shelves = _shelf(60, 420, 260, []) + _shelf(60, 640, 260, ["orange"], 70) + _shelf(760, 420, 260, []) + _shelf(
        760, 640, 260, [], 70
    )
    board = box(760, 180, 260, 170, c.COAL, 10) + text(890, 280, "SOLD OUT", 44, c.WHITE)
    return _room("#CFE7E0", "#9FB4C0") + awning + shelves + board + band(0, 1090, WIDTH, 164, c.TEAL)


def _pool():
    hour = scenery.DAY
    lanes = "".join(
        stroke(f"M{540 + (x - 540) * 0.2:g} 470L{x} 1254", (c.RED, c.WHITE)[i % 2], 12, dashes="30 22")
        for i, x in enumerate(range(-200, 1400, 320))
    )
    ladder = stroke("M900 440V620M980 440V620M900 490H980M900 550H980", c.SILVER, 14)
    return (
        scenery.sky(WIDTH, 400, hour)
        + band(0, 260, WIDTH, 150, c.tint(c.SKY, 0.6))
        + band(0, 400, WIDTH, 70, c.WHITE)
        + stroke("M0 430H1080", c.tint(c.SKY, 0.3), 6, dashes="60 8")
        + gradient(0, 470, WIDTH, HEIGHT - 470, "#9FE0F4", "#4FB6E0")
        + lanes
        + m.scatter(lambda x, y, r: stroke(f"M{x} {y}h{r}", c.WHITE, 6, 0.4), 20, (0, 500, WIDTH, 700), (40, 110))
        + ladder
        + prop("lifebuoy", 150, 360, 130)
    )


def _cold_lantern_square():
    return scenery.town_square(WIDTH, HEIGHT, 860, scenery.DAY) + scenery.great_lantern(
        880, 900, 620, scenery.DAY, lit=False
    )


def _waiting_room():
    chairs = "".join(
        band(x, 760, 110, 24, c.TEAL, 8)
        + band(x, 640, 24, 140, c.TEAL, 8)
        + stroke(f"M{x + 20} 784v116M{x + 95} 784v116", c.SLATE, 8)
        for x in (30, 150)
    )
    poster = box(780, 200, 220, 280, c.WHITE, 10) + prop("toothbrush", 890, 340, 170, 30)
    return (
        _room("#CDEDE3", "#E9E2D6")
        + chairs
        + poster
        + prop("seedling", 860, 830, 110)
        + _window(250, 160, 200, 260, scenery.DAY)
    )


def _doorstep(hour):
    outside = scenery.sky(WIDTH, 820, hour) + scenery.street(-60, WIDTH, 820, hour, 1.1, 5)
    outside += band(0, 820, WIDTH, HEIGHT - 820, hour.lit("#E8D3BE"))
    wood = hour.lit(c.WOOD)
    frame = band(0, 0, WIDTH, 60, wood) + band(0, 0, 120, HEIGHT, wood) + band(960, 0, 120, HEIGHT, wood)
    step = band(80, 1100, 920, 154, hour.lit(c.shade(c.WOOD, 0.3))) + band(300, 1040, 480, 60, c.ROSE, 10)
    return outside + frame + step


def _studio():
    sign = glow(820, 200, 170, c.RED, 0.7) + box(690, 150, 260, 100, c.RED, 14) + text(820, 218, "ON AIR", 54, c.WHITE)
    microphone = stroke("M120 900V560L300 420", c.SLATE, 14) + oval(320, 400, 46, 70, c.COAL)
    records = "".join(disc(x, 320, 70, c.COAL) + dot(x, 320, 22, c.ROSE) for x in (160, 360))
    return (
        _room("#3B2E5E", "#2E2448")
        + _window(440, 120, 200, 240, scenery.NIGHT, c.SLATE)
        + sign
        + microphone
        + records
    )


def _matchmaker():
    tables = "".join(
        oval(x, 860, 120, 26, c.WHITE)
        + band(x - 10, 860, 20, 60, c.SLATE)
        + prop("candle", x, 800, 80)
        for x in (140, 940)
    )
    return (
        _room("#F9C6D3", "#D98FA0")
        + _bunting_hearts(-4)
        + tables
        + prop("bell", 880, 380, 120)
        + prop("rose", 180, 400, 110)
    )


def _concert_hall():
    curtain = (
        flat("M0 0H260Q200 500 120 1254H0", c.WINE)
        + stroke("M80 0Q60 500 40 1254M170 0Q140 500 90 1254", c.shade(c.WINE, 0.3), 8)
    )
    stands = "".join(
        stroke(f"M{x} 900V660", c.COAL, 10) + flat(f"M{x - 60} 600h120l-14 70h-92", c.COAL) for x in (300, 780)
    )
    return (
        _room("#6A3D6E", "#A8703F")
        + pair(curtain, MIDDLE)
        + flat("M0 0H1080V90Q540 200 0 90", c.GOLD)
        + stands
        + m.scatter(lambda x, y, r: prop("note", x, y, r * 6), 5, (260, 180, 560, 260), (10, 16), 3)
    )


def _boutique():
    stand = stroke("M190 900V520", c.SLATE, 10) + box(100, 330, 180, 220, "#8E4E7A", 40) + pair(
        box(60, 340, 50, 200, "#8E4E7A", 24), 190
    )
    counter = band(720, 700, 360, 200, c.WOOD, 12) + prop("yarn", 800, 650, 110) + prop("scissors", 960, 660, 90, 20)
    return _room("#E6D3F0", "#CDB6D8") + _window(40, 140, 300, 480, scenery.DAY, c.WHITE) + stand + counter


def _library():
    return _room("#E3CFA8", "#9A6B45") + _bookcase(20, 260, 120, 1) + _bookcase(800, 260, 120, 5) + _books(
        320, 620, 440, 120, 9
    ) + prop("open_book", 880, 960, 130, -10)


def _shed_yard():
    hour = scenery.DAY
    shed = (
        band(700, 420, 320, 420, c.WOOD, 6)
        + flat("M680 430L860 300L1040 430", c.RED)
        + band(790, 560, 140, 280, c.COAL)
    )
    door = place(band(-70, -20, 140, 40, c.shade(c.WOOD)), 180, 1060, 1.4, 8)
    return (
        scenery.sky(WIDTH, 840, hour)
        + scenery.hills(WIDTH, 840, hour)
        + gradient(0, 840, WIDTH, HEIGHT - 840, "#B4E3A6", "#86D0A0")
        + shed
        + door
        + _puffs((780, 300, 260, 200), 4, 7)
        + prop("hammer", 960, 1000, 110, 40)
    )


def _toyshop():
    return (
        _room("#FBE1C4", "#D9A878")
        + scenery.bunting(WIDTH, -4, 36)
        + _shelf(30, 420, 250, ["teddy", "robot"])
        + _shelf(30, 680, 250, ["present", "jigsaw"])
        + _shelf(800, 420, 250, ["rocket", "musicbox"])
        + _shelf(800, 680, 250, ["balloon", "bell"])
    )


def _garden():
    hour = scenery.DAY
    hedges = pair(oval(110, 900, 200, 110, hour.lit(c.FOREST), False), MIDDLE)
    beds = m.scatter(
        lambda x, y, r: m.flower(x, y, r, (c.ROSE, c.GOLD, c.LILAC)[int(x) % 3]), 20, (0, 960, WIDTH, 260), (14, 24)
    )
    return (
        scenery.park(WIDTH, HEIGHT, 760, hour)
        + hedges
        + beds
        + m.leaf(170, 1150, 90, -30, c.ORANGE)
        + m.leaf(930, 1130, 80, 40, c.GOLD)
    )


def _office():
    cabinet = (
        band(40, 420, 200, 480, c.SLATE, 8)
        + "".join(band(60, y, 160, 130, c.tint(c.SLATE, 0.3), 6) for y in (440, 600, 760))
    )
    desk = band(760, 720, 320, 180, c.COCOA, 8) + _shelf(780, 720, 280, ["book", "book", "calendar"], 80)
    return _room("#C9D6C4", "#8E9A8A") + _window(400, 140, 280, 300, scenery.DAY) + cabinet + desk


def _night_doorstep():
    sparks = scenery.fireworks(240, 220, 110, c.PINK) + scenery.fireworks(860, 160, 80, c.PINK) + m.scatter(
        lambda x, y, r: m.sparkle(x, y, r, c.PINK), 16, (0, 60, WIDTH, 500), (8, 18), 6
    )
    return _doorstep(scenery.NIGHT) + sparks + prop("present", 880, 1020, 130, 10)


def _harbour():
    return (
        scenery.harbour(WIDTH, HEIGHT, 640, scenery.DAY)
        + prop("ferry", 860, 700, 300)
        + band(0, 1000, WIDTH, 254, c.WOOD)
    )


def _clock_shop():
    clocks = "".join(
        _clock_face(x, y, r, rim)
        for x, y, r, rim in (
            (130, 200, 80, c.GOLD),
            (300, 130, 60, c.ROSE),
            (160, 420, 60, c.TEAL),
            (820, 150, 70, c.TEAL),
            (980, 300, 64, c.GOLD),
            (880, 450, 90, c.ROSE),
            (540, 110, 70, c.GOLD),
        )
    )
    grandfather = (
        band(900, 560, 140, 340, c.COCOA, 10)
        + _clock_face(970, 640, 52)
        + band(955, 720, 30, 140, c.GOLD, 14)
    )
    return _room("#F3D9A7", "#B98A58") + _window(60, 560, 220, 280, scenery.DAY, c.CREAM) + clocks + grandfather


def _dance_studio():
    beam = flat("M470 0H610L860 1254H220", c.LEMON, 0.28) + oval(540, 1150, 340, 70, c.LEMON, False, 0.35)
    barre = stroke("M0 560H1080", c.GOLD, 12) + "".join(stroke(f"M{x} 560V620", c.GOLD, 8) for x in (80, 1000))
    return _room("#2E2444", "#3E2F52") + band(0, 200, WIDTH, 300, c.tint(c.LILAC, 0.2), opacity=0.25) + barre + beam


def _street_by_day():
    tubs = (
        pair(
            band(60, 840, 180, 130, c.ROSE, 20)
            + m.scatter(lambda x, y, r: m.flower(x, y, r, c.GOLD), 6, (60, 760, 180, 80), (16, 24)),
            MIDDLE,
        )
    )
    return scenery.town_square(WIDTH, HEIGHT, 760, scenery.DAY) + tubs + prop("newspaper", 900, 1100, 110, 14)


def _under_the_bridge():
    hour = scenery.SUNSET
    bridge = flat("M0 0H1080V420Q540 40 0 420", hour.lit(c.SLATE))
    stall = band(760, 640, 300, 260, c.RED, 10) + "".join(
        flat(f"M{x} 560h60v90q-30 20 -60 0", (c.CREAM, c.RED)[x // 60 % 2]) for x in range(760, 1060, 60)
    ) + prop("lantern", 800, 720, 70) + prop("lantern", 1020, 720, 70)
    return (
        scenery.sky(WIDTH, 700, hour)
        + scenery.sea(WIDTH, 700, HEIGHT - 700, hour)
        + band(0, 880, WIDTH, 374, hour.lit(c.SAND))
        + bridge
        + stall
        + prop("bowl", 180, 960, 110)
    )


def _hot_springs():
    rocks = m.scatter(lambda x, y, r: oval(x, y, r * 1.4, r, c.SLATE), 14, (0, 760, WIDTH, 160), (40, 70), 3)
    steam = m.scatter(lambda x, y, r: m.cloud(x, y, r, c.WHITE), 8, (0, 300, WIDTH, 500), (40, 70), 8)
    fence = "".join(band(x, 300, 40, 500, c.tint(c.LEAF, 0.2), 14) for x in range(0, WIDTH, 46))
    return (
        gradient(0, 0, WIDTH, 800, "#F7D9C4", "#EAD0E8")
        + fence
        + rocks
        + gradient(0, 880, WIDTH, HEIGHT - 880, "#8FD3CF", "#4FAFB0")
        + steam
        + prop("lotus", 160, 1000, 120)
    )


def _coast_road():
    hour = scenery.DAY
    road = flat("M500 660H580L1000 1254H80", c.SLATE) + stroke("M540 680V1254", c.WHITE, 14, dashes="40 40")
    return (
        scenery.harbour(WIDTH, HEIGHT, 660, hour, 0.8)
        + band(0, 660, WIDTH, HEIGHT - 660, "#A9D89A")
        + road
        + prop("flag", 980, 760, 130)
    )


PLACES = {
    "ace": _airfield,
    "albert": _academy,
    "dado": dark_square,
    "diduvive": _woods,
    "dodadere": _observatory,
    "fuyu": _ice_house,
    "mac": _food_truck,
    "revuv": _pool,
    "rirezed": _cold_lantern_square,
    "rizev": _waiting_room,
    "rudi": lambda: _doorstep(scenery.DAY),
    "rur": _studio,
    "ruvo": _matchmaker,
    "scale": _concert_hall,
    "seth": _boutique,
    "vazuzi": _library,
    "vezuz": _shed_yard,
    "virevidozure": _toyshop,
    "viriro": _garden,
    "vudevo": _office,
    "zedo": _night_doorstep,
    "zivavod": _harbour,
    "zodav": _clock_shop,
    "zor": _dance_studio,
    "zoru": _street_by_day,
    "zud": _under_the_bridge,
    "zuv": _hot_springs,
    "zuziruv": _coast_road,
}
