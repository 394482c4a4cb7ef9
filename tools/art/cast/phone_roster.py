"""How the townsmen look whom the player meets only by phone. docs/cast.md says who they are."""

from .. import colours as c
from . import accessories as a
from . import species as s
from . import wardrobe as w
from .hair import Hair
from .roster import AMBER, ATHLETIC, BLUE, BROAD, BROWN, DARK, GREEN, GREY, HAZEL, LIGHT, OLIVE, PALE, PLUM, RUDDY
from .roster import SLIM, SOFT, STOCKY, TALL, TAN, Look

PHONE_CAST = {
    "boss": Look(s.bear(), "#5C6F8A", BROAD, RUDDY, Hair("#6B5648", "close", "crop"), HAZEL, w.pea_coat, "ferry",
                 a.peaked_cap("#33415C", c.GOLD), feature="beard", lid=0.2, brow=1.2),
    "felix": Look(s.fox("#9DA3B4", c.CREAM, "#555A6E"), "#6B4FA0", SLIM, PALE, Hair("#C9CEDB", "swept", "swept"),
                  PLUM, w.tailcoat, "star_", smirk=1, slant=6),
    "ferris": Look(s.hamster(), "#E07A3C", SOFT, LIGHT, Hair("#E8A25A", "curly", "curls"), BLUE, w.festival_jacket,
                   "candyfloss", lid=0, slant=-2, brow=1.1),
    "finn": Look(s.otter(), "#3D7F92", ATHLETIC, TAN, Hair("#5A4030", "shaggy", "tousled"), GREY, w.jumper, "fish",
                 feature="stubble", lid=0.3),
    "leo": Look(s.lion(), "#C8392E", BROAD, BROWN, Hair("#E8A53C", "wild", "swept"), AMBER, w.uniform, "bell",
                a.peaked_cap("#B3261E", c.GOLD), brow=1.2, lid=0),
    "jaxon": Look(s.hedgehog(), "#2E9C6A", ATHLETIC, OLIVE, Hair("#4A3A2C", "spiky", "crop"), GREEN, w.hoodie,
                  "paper_plane", a.headband("#2E9C6A"), smirk=1),
    "drake": Look(s.duck(), "#3B3359", TALL, PALE, Hair("#2A2440", "smooth", "curtains"), GREY, w.roll_neck, "quill",
                  lid=0.4, slant=4, brow=0.5),
    "theo": Look(s.tortoise(), "#8A6A3A", SOFT, TAN, Hair("#B8A890", "smooth", "parted"), HAZEL, w.cardigan,
                 "teapot", eyewear=a.round_glasses(), lid=0.35),
    "basil": Look(s.capybara(), "#5E8C3A", STOCKY, BROWN, Hair("#6A4A2E", "tousled", "tousled"), GREEN, w.apron,
                  "seedling", a.straw_hat(), feature="stubble", lid=0.25),
    "fabian": Look(s.stag(), "#A33A5C", TALL, DARK, Hair("#2E1E1A", "quiff", "back"), AMBER, w.blazer, "album",
                   feature="goatee", slant=5, smirk=1),
    "nico": Look(s.panda(), "#B5683A", SOFT, LIGHT, Hair("#2B2B2F", "tousled", "curtains"), HAZEL, w.apron, "teacup",
                 lid=0, slant=-3, brow=1),
    "mikey": Look(s.red_panda(), "#3A62B5", SLIM, LIGHT, Hair("#C0502E", "spiky", "tousled"), BLUE, w.hoodie,
                  "robot", eyewear=a.square_glasses(), feature="freckles", lid=0),
    "alfie": Look(s.badger(), "#4A4A5E", STOCKY, RUDDY, Hair("#2E2E36", "close", "crop"), GREY, w.braces, "duster",
                  a.press_hat(), feature="freckles", smirk=1),
    "varuza": Look(s.crocodile(), "#B8912E", BROAD, TAN, Hair("#3A4A2A", "smooth", "back"), AMBER, w.pea_coat, "chest",
                   a.tricorn(), feature="moustache", eyewear=a.monocle(), smirk=1, slant=3),
}
