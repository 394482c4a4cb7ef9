"""The five dates, each a view and a foreground with the character between them. Drawn within 960 x 640."""

from dataclasses import dataclass
from typing import Callable

from . import colours as c
from . import motifs as m
from . import scenery
from .cast import portraits, wardrobe
from .props import prop
from .svg import band, clipped, disc, filled, flat, glow, gradient, oval, pair, picture, place, shape, stroke, tube

WIDTH, HEIGHT = 960, 640
MIDDLE = WIDTH / 2


def _arched_window(x, width, top, bottom, frame, view):
    arch = f"M{x} {bottom}V{top + width / 2}a{width / 2} {width / 2} 0 0 1 {width} 0V{bottom}Z"
    bars = f"M{x + width / 2} {top}V{bottom}M{x} {top + width / 2}h{width}"
    return clipped(flat(arch, c.WHITE), view) + stroke(arch, frame, 14) + stroke(bars, frame, 6)


def _restaurant():
    view = scenery.harbour(WIDTH, HEIGHT, 340, scenery.NIGHT, 0.7)
    return (
        gradient(0, 0, WIDTH, HEIGHT, "#F3B5A8", "#FBD9C0")
        + band(0, 450, WIDTH, 190, "#C9707A")
        + band(0, 440, WIDTH, 16, c.CREAM)
        + "".join(_arched_window(x, 230, 70, 410, c.CREAM, view) for x in (60, 365, 670))
        + scenery.lanterns(WIDTH, 0, 24)
        + _table()
    )


def _table():
    checks = "".join(band(x, 540, 44, 100, c.ROSE, opacity=0.3) for x in range(30, WIDTH, 88)) + band(
        0, 584, WIDTH, 34, c.ROSE, opacity=0.3
    )
    return (
        filled(oval(MIDDLE, 660, 470, 116, c.WHITE), checks)
        + prop("spaghetti", MIDDLE + 20, 570, 150)
        + prop("candle", 750, 510, 170)
        + prop("teacup", 240, 560, 100)
    )


def _bay():
    return scenery.harbour(WIDTH, HEIGHT, 350, scenery.SUNSET, 0.75) + prop("boat", 110, 390, 110) + _rowing_boat()


def _rowing_boat():
    hull = filled(
        shape("M150 510Q480 580 810 510Q780 640 700 680H260Q180 640 150 510", c.CREAM),
        stroke("M150 522Q480 592 810 522", c.RED, 40),
    )
    return (
        hull
        + pair(tube("M690 520L880 640", c.WOOD, 16), MIDDLE)
        + prop("lifebuoy", 330, 598, 76)
        + flat("M0 622q40 -24 80 0" + "t80 0" * 11 + "V640H0", scenery.SUNSET.sea)
    )


def _track():
    rail = "M-20 420C120 80 240 120 330 330S560 520 680 240S900 60 990 300"
    struts = "".join(stroke(f"M{x} 0V640M{x} 330l60 70l-60 70l60 70", c.WHITE, 7) for x in range(10, WIDTH, 60))
    return (
        scenery.sky(WIDTH, HEIGHT, scenery.DAY)
        + scenery.hills(WIDTH, HEIGHT, scenery.DAY)
        + clipped(flat(rail + "V640H-20", c.WHITE), struts)
        + stroke(rail, c.LILAC, 20)
        + prop("balloon", 90, 100, 120)
        + _car()
    )


def _car():
    body = filled(shape("M220 660V580Q220 520 290 520H670Q740 520 740 580V660", c.RED), band(200, 596, 560, 26, c.GOLD))
    return (
        tube("M290 530V500Q290 480 310 480H650Q670 480 670 500V530", c.SILVER, 16)
        + body
        + m.star(MIDDLE, 590, 46, c.WHITE, True)
        + pair(disc(290, 570, 20, c.LEMON), MIDDLE)
    )


def _fairground():
    hour = scenery.NIGHT
    return (
        scenery.sky(WIDTH, 520, hour)
        + scenery.fireworks(620, 130, 70, c.PINK)
        + band(0, 500, WIDTH, 140, hour.lit(c.SAND))
        + prop("big_wheel", 170, 310, 440)
        + prop("tent", 800, 380, 320)
        + scenery.bunting(WIDTH, -4, 30)
    )


def _ballroom():
    view = scenery.sky(WIDTH, 470, scenery.NIGHT)
    curtain = (
        shape("M0 0H190Q170 220 50 340Q90 460 80 640H0", c.WINE, False)
        + stroke("M120 0Q110 200 30 320M60 0Q60 180 14 310", c.shade(c.WINE, 0.4), 6)
        + band(0, 326, 66, 22, c.GOLD, 10)
    )
    tiles = "".join(flat(f"M{x} 500h80l{(x - 400) * 0.5} 140h-120", c.WHITE, 0.25) for x in range(-80, WIDTH + 80, 160))
    candles = "".join(
        glow(x, 86, 46, c.LEMON, 0.7) + band(x - 5, 92, 10, 30, c.CREAM) + m.flame(x, 82, 11) for x in (190, 240, 290)
    )
    return (
        gradient(0, 0, WIDTH, 500, "#8A63C0", "#D9A5D6")
        + band(0, 500, WIDTH, 140, "#E7B98A")
        + tiles
        + "".join(_arched_window(x, 170, 150, 470, c.GOLD, view) for x in (150, 395, 640))
        + pair(curtain + stroke("M240 0V150M190 122Q240 180 290 122", c.GOLD, 7) + candles, MIDDLE)
    )


def _confetti():
    return m.scatter(
        lambda x, y, r: m.sparkle(x, y, r, c.LEMON) if abs(x - MIDDLE) > 190 else "", 22, (0, 20, WIDTH, 600), (7, 17)
    )


@dataclass(frozen=True)
class Date:
    icon: str
    view: Callable
    foreground: Callable
    mood: str
    holding: str = ""
    outfit: str = ""
    seat: int = HEIGHT  # where an animal's feet are, so that he can see over the foreground


DATES = {
    "dinner": Date("cloche", _restaurant, _table, "likesyou", seat=600),
    "boatride": Date("boat", _bay, _rowing_boat, "content", "umbrella", seat=610),
    "coaster": Date("coaster", _track, _car, "thrilled", seat=610),
    "carnival": Date("big_wheel", _fairground, _confetti, "content", "candyfloss", seat=620),
    "masquerade": Date("mask", _ballroom, _confetti, "smitten", "rose", "masquerade", 620),
}


def view(key):
    return picture(WIDTH, HEIGHT, DATES[key].view(), line=6)


def overlay(key, look, stage):
    date = DATES[key]
    clothes = wardrobe.OUTFITS[date.outfit](look) if date.outfit else None
    figure = portraits.standing(look, stage, date.mood, clothes, date.holding)
    return picture(
        WIDTH,
        HEIGHT,
        place(figure, MIDDLE, date.seat if stage == "animal" else HEIGHT, 0.64) + date.foreground(),
        line=6,
    )
