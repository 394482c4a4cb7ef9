"""The title and the backgrounds of the main panels."""

from . import colours as c
from . import motifs as m
from . import scenery
from .props import prop
from .svg import band, box, clipped, cluster, dot, faded, filled, glow, gradient, picture, place, stroke, text, turned

WIDTH, SCREEN_HEIGHT, PANEL_HEIGHT = 1080, 1920, 1520
VIEWER_HEIGHT = 520


def title():
    floating = m.scatter(
        lambda x, y, r: glow(x, y, r * 2.4, c.GOLD, 0.55) + m.heart(x, y, r, c.tint(c.GOLD, 0.4)),
        16,
        (30, 120, 1020, 1150),
        (8, 20),
        5,
    )
    return picture(
        WIDTH,
        SCREEN_HEIGHT,
        scenery.harbour(WIDTH, SCREEN_HEIGHT, 1520, scenery.NIGHT, 1.35)
        + floating
        + prop("boat", 250, 1650, 190)
        + scenery.lanterns(WIDTH, 30, 90),
    )


def title_logo():
    def lettering(fill, edge, width, drop=0):
        return text(480, 468 + drop, "Heartwick", 172, fill, edge, width)

    wick = place(glow(0, -14, 104, c.LEMON, 0.9) + m.flame(0, -22, 58) + stroke("M0 50V8", c.INK, 9), 480, 118)
    return picture(
        960,
        540,
        wick
        + prop("heart", 480, 232, 196)
        + m.sparkle(330, 220, 30, c.GOLD)
        + m.sparkle(632, 180, 22, c.GOLD)
        + lettering(c.INK, c.INK, 44, 10)
        + lettering(c.CREAM, c.ROSE, 28),
    )


def title_burst():
    fade = f'<mask id="fade">{glow(540, 540, 540, c.WHITE, 1)}</mask>'
    return picture(1080, 1080, f'{fade}<g mask="url(#fade)">{m.rays(540, 540, 560, c.CREAM, 14, 0.75)}</g>')


def maker_logo():
    pond = filled(
        dot(360, 170, 150, c.ICE), band(200, 230, 320, 100, c.SKY), stroke("M290 268h70M380 290h50", c.WHITE, 8)
    )
    return picture(720, 480, pond + prop("quill", 378, 142, 230) + text(360, 436, "Quillmere", 108, c.INK, c.CREAM, 14))


def _wallpaper():
    hearts = "".join(
        turned(m.heart(x + (y // 120 % 2) * 60, y, 15, c.ROSE, opacity=0.08), -14, x, y)
        for x in range(0, WIDTH + 1, 120)
        for y in range(40, PANEL_HEIGHT, 120)
    )
    return gradient(0, 0, WIDTH, PANEL_HEIGHT, c.CREAM, c.BLUSH) + hearts


def panel():
    return picture(WIDTH, PANEL_HEIGHT, _wallpaper())


def _viewer_panel(view):
    return picture(
        WIDTH, PANEL_HEIGHT, _wallpaper() + clipped(box(0, 0, WIDTH, VIEWER_HEIGHT, c.WHITE, 0), faded(view, 0.85))
    )


def jobs_view():
    return scenery.town_square(WIDTH, VIEWER_HEIGHT, 390, scenery.DAY) + scenery.bunting(WIDTH, -6, 40)


def hobbies_view():
    return scenery.park(WIDTH, VIEWER_HEIGHT, 360, scenery.DAY)


def jobs():
    return _viewer_panel(jobs_view())


def hobbies():
    return _viewer_panel(hobbies_view())


def promenade():
    view = (
        scenery.harbour(WIDTH, PANEL_HEIGHT, 760, scenery.SUNSET, 1.3)
        + scenery.lanterns(WIDTH, 200, 60)
    )
    # A veil keeps the town behind the character who stands in front of it.
    return picture(WIDTH, PANEL_HEIGHT, view + band(0, 0, WIDTH, PANEL_HEIGHT, c.CREAM, opacity=0.2))


def promenade_wall():
    """The harbour wall that a character stands behind, with flowers along it."""
    height, top, course, stone = 600, 100, 76, 180
    stones = "".join(
        band(x - row % 2 * stone / 2 + 5, top + 44 + row * course, stone - 10, course - 10, c.CREAM, 14, 0.45)
        for row in range(6)
        for x in range(0, WIDTH + stone, stone)
    )
    face = gradient(0, top, WIDTH, height - top, "#F0C0BC", c.BLUSH) + stones
    coping = band(0, top + 30, WIDTH, 16, c.ROSE, opacity=0.18) + box(-20, top - 8, WIDTH + 40, 42, c.CREAM, 12)
    return picture(WIDTH, height, face + coping + "".join(_flower_box(x, top + 88) for x in (190, 540, 890)), line=4)


def _flower_box(x, y):
    leaves = cluster([(x + across, y - 8 - across % 24, 34) for across in range(-96, 97, 32)], "#86D0A0")
    petals = (c.ROSE, c.WHITE, c.LILAC, c.ROSE, c.WHITE)
    blooms = "".join(m.flower(x - 92 + 46 * i, y - 26 - i % 2 * 20, 21, colour) for i, colour in enumerate(petals))
    return leaves + blooms + box(x - 124, y, 248, 54, "#D9977A", 12) + m.heart(x, y + 28, 15, c.CREAM)
