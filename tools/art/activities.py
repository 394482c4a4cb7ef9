"""The player at work and at play: two frames for each job and hobby, drawn within 480 x 400."""

from dataclasses import dataclass

from . import colours as c
from . import motifs as m
from . import player
from .props import prop
from .svg import band, clipped, oval, place, shape, text, turned

WIDTH, HEIGHT = 480, 400
FIGURE_SCALE = 0.31
FIGURE_LINE = 12
GROUND = 380


@dataclass(frozen=True)
class Activity:
    """`emblem` is its icon. It works on `subject` with `tool`, unless `motion` names a movement of its own."""

    emblem: str
    subject: str = ""
    tool: str = ""
    shirt: str = c.ROSE
    hat: str = ""
    motion: str = "work"


ACTIVITIES = {
    "candles": Activity("candle", "candle", "scissors", c.GOLD),
    "tearoom": Activity("teapot", "teacup", "teapot", c.PINK),
    "petsalon": Activity("poodle", "poodle", "brush", c.SKY),
    "post": Activity("postbox", "postbox", "letter", c.BLUE, player.cap(c.NAVY)),
    "flowers": Activity("bouquet", "bouquet", "daisy", c.LEAF, player.sun_hat()),
    "ferry": Activity("ferry", "ferry", "lifebuoy", c.BLUE, player.cap(c.WHITE)),
    "theatre": Activity("drama_masks", "drama_masks", "rose", c.WINE, player.top_hat()),
    "weather": Activity("weather", "weather", "umbrella", c.GOLD),
    "toys": Activity("robot", "robot", "hammer", c.MINT, player.cap(c.RED)),
    "museum": Activity("museum", "vase", "duster", c.TEAL),
    "townhall": Activity("townhall", "townhall", "scroll", c.VIOLET, player.top_hat(c.VIOLET)),
    "moon": Activity("rocket", "rocket", "flag", c.SILVER, player.space_helmet()),
    "gazette": Activity("newspaper", "newspaper", "quill", c.WOOD, player.cap(c.SLATE)),
    "baking": Activity("loaf", "cake", "mixing_bowl", c.PINK, player.chef_hat()),
    "swimming": Activity("lifebuoy", shirt=c.RED, hat=player.cap(c.GOLD), motion="swim"),
    "puzzles": Activity("jigsaw", "jigsaw", "magnifier", c.LILAC),
    "dancing": Activity("gramophone", "gramophone", motion="dance"),
    "letters": Activity("letter", "letter", "quill", c.SKY),
    "reading": Activity("open_book", "cocoa", "open_book", c.TEAL, motion="hold"),
    "gardening": Activity("seedling", "seedling", "watering_can", c.LEAF, player.sun_hat()),
    "cycling": Activity("bicycle", shirt=c.GOLD, hat=player.cap(c.MINT), motion="ride"),
    "fishing": Activity("fish", "fish", "rod", c.FOREST, player.sun_hat()),
    "yoga": Activity("lotus", "lotus", shirt=c.LILAC, motion="stretch"),
    "painting": Activity("palette", "easel", "paintbrush", c.SKY, player.beret()),
    "ukulele": Activity("ukulele", "note", "ukulele", c.ORANGE, motion="hold"),
}


def _stand(drawing, x=150, lean=0, drop=0):
    return turned(place(drawing, x, 8 + drop, FIGURE_SCALE, line=FIGURE_LINE), lean, x, GROUND)


def _shadow(x, radius):
    return oval(x, GROUND, radius, 12, c.INK, False, 0.14)


def _subject(activity, beat):
    return (
        _shadow(366, 76)
        + prop(activity.subject, 366, 292 - 8 * beat, 180, 3 * beat)
        + m.sparkle(440 - 90 * beat, 170 - 12 * beat, 16, c.GOLD)
    )


def _work(activity, beat):
    hand = (300, 520 + 110 * beat)
    tool = prop(activity.tool, hand[0] + 80, hand[1] - 80, 320, -12 + 36 * beat, flip=activity.tool == "teapot")
    return (
        _shadow(150, 70)
        + _subject(activity, beat)
        + _stand(tool + player.figure(activity.shirt, right=hand) + activity.hat, lean=3 * beat)
    )


def _hold(activity, beat):
    body = player.figure(activity.shirt, (160, 660 + 40 * beat), (170, 620)) + prop(
        activity.tool, 10, 630, 400, 18 * (activity.tool == "ukulele") + 6 * beat
    )
    return _shadow(150, 70) + _subject(activity, beat) + _stand(body, lean=5 * beat - 2)


def _dance(activity, beat):
    hands = ((290, 300), (280, 680))
    body = player.figure(activity.shirt, hands[beat], hands[1 - beat], stride=130 - 260 * beat)
    return (
        _shadow(150, 70)
        + _subject(activity, beat)
        + prop("note", 300 + 30 * beat, 130 - 40 * beat, 56)
        + _stand(body, lean=12 * beat - 6)
    )


def _stretch(activity, beat):
    hand = ((400, 470), (240, 200))[beat]
    return (
        oval(150, GROUND, 130, 14, c.MINT)
        + _subject(activity, beat)
        + _stand(player.figure(activity.shirt, hand, hand, True, stride=150 * beat))
    )


def _swim(activity, beat):
    hands = ((300, 250), (340, 560))
    body = _stand(player.figure(activity.shirt, hands[beat], hands[1 - beat]) + activity.hat, 220, 10 * beat - 5, 60)
    swell = 26 - 52 * beat
    water = shape(f"M20 270q27 {swell} 55 0" + "t55 0" * 7 + "V350Q460 394 416 394H64Q20 394 20 350", c.SKY)
    return (
        clipped(band(0, 0, WIDTH, 340, c.WHITE), body)
        + water
        + prop("lifebuoy", 390, 270 + 8 * beat, 100)
        + prop("fish", 110 - 16 * beat, 340, 56)
    )


def _ride(activity, beat):
    body = player.figure(activity.shirt, (-20, 690), (290, 660), stride=110 - 190 * beat) + activity.hat
    return _shadow(245, 150) + prop("bicycle", 245, 268, 290) + place(_stand(body, 0, 4), 222, 2 + 4 * beat, 0.88)


MOTIONS = {"work": _work, "hold": _hold, "dance": _dance, "stretch": _stretch, "swim": _swim, "ride": _ride}


def frame(key, beat):
    """`beat` is 0 or 1."""
    activity = ACTIVITIES[key]
    return MOTIONS[activity.motion](activity, beat)


def idle_frame(beat):
    snores = "".join(text(296 + 42 * i, 140 - 40 * i, "z", 48 + 14 * i, c.VIOLET, c.WHITE, 8) for i in range(2 + beat))
    body = player.figure(c.LILAC, (110, 700), (120, 640), True) + prop("cushion", 0, 660, 250, -10)
    return _shadow(220, 70) + _stand(body, 220, 2 + 3 * beat) + snores
