"""How each character looks. docs/cast.md says who they are."""

from dataclasses import dataclass
from typing import Callable

from .. import colours as c
from . import accessories as a
from . import species as s
from . import wardrobe as w
from .anatomy import Species
from .hair import Hair


@dataclass(frozen=True)
class Build:
    width: float
    waist: int
    jaw: int
    nose: str


SLIM, ATHLETIC, TALL = Build(0.92, 136, 76, "fine"), Build(1.03, 134, 83, "straight"), Build(0.98, 136, 80, "straight")
SOFT, STOCKY, BROAD = Build(0.98, 160, 85, "fine"), Build(1.04, 160, 89, "broad"), Build(1.12, 156, 92, "broad")

PALE, LIGHT, RUDDY, TAN, OLIVE, BROWN, DARK = "#FFE9DC", "#FDDCC2", "#F6C3A8", "#EDB98C", "#DDB184", "#BF8559", "#9A6644"


@dataclass(frozen=True)
class Look:
    species: Species
    colour: str
    build: Build
    skin: str
    hair: Hair
    eyes: str
    everyday: Callable
    prop: str  # what he holds when at ease
    hat: str = ""
    eyewear: str = ""
    feature: str = ""  # "freckles", "stubble", "beard", "goatee", "moustache" or "mole"
    lid: float = 0.05  # 0 is wide awake, 0.4 half asleep
    slant: float = 2  # degrees that the eyes rise outward
    brow: float = 0.8
    smirk: float = 0

    @property
    def clothes(self):
        return self.everyday(self.colour)


GREEN, HAZEL, AMBER, BLUE, GREY, PLUM = "#55B56E", "#B07A3C", "#F0A830", "#4BA3E8", "#8FA2BC", "#B06AD0"

CAST = {
    "dado": Look(s.red_panda(), "#CD791F", SOFT, LIGHT, Hair("#E8803A", "tousled", "tousled"), GREEN, w.apron, "loaf", feature="freckles", lid=0, slant=-1),
    "revuv": Look(s.otter(), "#349ACD", ATHLETIC, TAN, Hair("#E9C47C", "swept", "swept"), BLUE, w.hoodie, "lifebuoy", lid=0, brow=1, smirk=1),
    "zodav": Look(s.owl(), "#2F7070", SLIM, PALE, Hair("#CDD0DE", "smooth", "parted"), AMBER, w.waistcoat, "watch", eyewear=a.round_glasses(), lid=0.28, slant=5, brow=0.4),
    "zor": Look(s.flamingo(), "#C92283", SLIM, BROWN, Hair("#FF8FB5", "quiff", "lick"), AMBER, w.dance_shirt, "rose", feature="mole", lid=0.24, slant=8, brow=0.5, smirk=1),
    "rudi": Look(s.penguin(), "#1C5C94", SOFT, LIGHT, Hair("#3A3750", "close", "tousled"), HAZEL, w.uniform, "letter", a.peaked_cap("#1C5C94", c.RED), lid=0, slant=-2),
    "vazuzi": Look(s.bear(), "#963A3E", BROAD, DARK, Hair("#4E3434", "curly", "curls"), HAZEL, w.cardigan, "book", eyewear=a.half_moon_glasses(), feature="beard", lid=0.15, slant=-4, brow=1.2),
    "viriro": Look(s.hedgehog(), "#82492A", STOCKY, OLIVE, Hair("#74482E", "spiky", "crop"), GREEN, w.dungarees, "seedling", a.daisy(), feature="stubble", lid=0.22, slant=7, brow=1.3),
    "zuziruv": Look(s.tortoise(), "#3F7A48", ATHLETIC, BROWN, Hair("#4FAE6A", "crest", "back"), AMBER, w.jersey, "trophy", a.goggles(c.WHITE, c.ORANGE), slant=8, brow=1, smirk=1),
    "zivavod": Look(s.walrus(), "#2B5C82", BROAD, RUDDY, Hair("#C5C5D0", "close", "back"), BLUE, w.pea_coat, "ferry", a.peaked_cap(c.WHITE, c.NAVY), feature="moustache", lid=0.12, slant=-3, brow=1.6),
    "zuv": Look(s.capybara(), "#A87E48", SOFT, TAN, Hair("#6E4630", "close", "lick", "topknot"), HAZEL, w.robe, "teacup", a.orange_on_top(), feature="goatee", lid=0.45, slant=-3),
    "diduvive": Look(s.stag(), "#4A6B43", TALL, DARK, Hair("#6E3424", "smooth", "curtains", "long"), GREEN, w.ranger_shirt, "scroll", feature="stubble", brow=1.1, lid=0.2, slant=-3),
    "scale": Look(s.panda(), "#3B3A48", BROAD, LIGHT, Hair("#35324A", "swept", "parted", streak=c.WHITE), GREY, w.tailcoat, "note", lid=0.26, slant=8, brow=1.1),
    "ruvo": Look(s.axolotl(), "#DB5A98", SLIM, LIGHT, Hair("#FFB3CC", "tousled", "swept"), PLUM, w.blazer, "lovers", lid=-0.05, brow=0.5, smirk=1),
    "zoru": Look(s.meerkat(), "#7F5A14", SLIM, TAN, Hair("#F3D37A", "close", "parted"), HAZEL, w.braces, "newspaper", a.press_hat(), lid=0.18, slant=6, smirk=1.4),
    "rur": Look(s.koala(), "#2F8886", SOFT, BROWN, Hair("#A5A8BC", "shaggy", "tousled"), GREY, w.jumper, "cocoa", a.headphones(), feature="stubble", lid=0.45, slant=-5),
    "vudevo": Look(s.frog(), "#1F8A42", SLIM, OLIVE, Hair("#2C5A45", "smooth", "parted"), AMBER, w.office_shirt, "coin", lid=0.38, slant=0, brow=0.6),
    "seth": Look(s.alpaca(), "#8A1A52", TALL, DARK, Hair("#FBEBD0", "curly", "curls"), PLUM, w.roll_neck, "yarn", a.beret("#8A1A52"), feature="mole", lid=0.3, slant=6, brow=0.6),
    "vezuz": Look(s.beaver(), "#9A442C", STOCKY, LIGHT, Hair("#A8492E", "wild", "tousled"), BLUE, w.plaid_shirt, "robot", a.goggles(c.GOLD, c.MINT), feature="freckles", lid=-0.08, brow=1.1),
    "rizev": Look(s.crocodile(), "#4C8A24", BROAD, BROWN, Hair("#3F8048", "close", "crop"), AMBER, w.tunic, "toothbrush", a.head_mirror(), slant=-5, brow=1.1),
    "zud": Look(s.fox("#A8693A", c.CREAM, "#5A3628"), "#8F4C1E", BROAD, TAN, Hair("#6B3F2A", "close", "lick", "ponytail"), AMBER, w.cook_jacket, "spaghetti", a.headband(c.WHITE), feature="stubble", lid=0.24, slant=8, brow=1.4),
    "zedo": Look(s.fox("#E8583C", c.WHITE, "#55293A"), "#B52C45", ATHLETIC, TAN, Hair("#D03448", "wild", "swept"), AMBER, w.festival_jacket, "rocket", eyewear=a.earring(), lid=0.15, slant=10, smirk=1.5),
    "fuyu": Look(s.fox("#E6F0FB", c.SKY, "#9DBFE2"), "#2480A8", TALL, PALE, Hair("#F1F4FD", "smooth", "curtains", "long"), BLUE, w.winter_robe, "snowflake", lid=0.32, slant=6, brow=0.7),
    "ace": Look(s.duck(), "#3373AB", ATHLETIC, LIGHT, Hair("#FBD462", "quiff", "lick"), BLUE, w.flying_jacket, "paper_plane", a.goggles(c.SILVER, c.SKY), lid=0.14, slant=4, brow=1, smirk=1.5),
    "rirezed": Look(s.badger(), "#AA2A4F", STOCKY, PALE, Hair("#38344A", "smooth", "back", streak=c.WHITE), GREY, w.trench_coat, "magnifier", eyewear=a.monocle(), feature="goatee", lid=0.3, slant=5, brow=1.2),
    "mac": Look(s.hamster(), "#009778", SOFT, BROWN, Hair("#F0B84E", "curly", "curls"), HAZEL, w.chef_jacket, "biscuit", a.chef_hat(), lid=-0.04, slant=-2),
    "albert": Look(s.lion(), "#5B4A5E", TALL, DARK, Hair("#E3A646", "smooth", "back", "mane"), AMBER, w.morning_coat, "teapot", feature="goatee", lid=0.28, slant=4, brow=1),
    "dodadere": Look(s.mole(), "#383C68", SLIM, PALE, Hair("#4B4A94", "smooth", "heavy"), PLUM, w.starry_coat, "comet", eyewear=a.square_glasses(), lid=0.22, slant=7, brow=0.6),
    "virevidozure": Look(s.sheepdog(), "#C0203A", BROAD, RUDDY, Hair("#F7F3F2", "shaggy", "heavy"), BLUE, w.festive_jumper, "teddy", feature="beard", lid=-0.04, slant=-4, brow=1.2),
}
