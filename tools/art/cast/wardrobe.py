"""Everyday clothes, and the outfits. Each is made in the wearer's colour."""

from .. import colours as c
from .. import motifs as m
from ..props import prop
from ..svg import band, box, cluster, disc, dot, flat, pair, shape, stroke, tube
from . import accessories as a
from . import garments as g
from .garments import Clothes


def apron(colour):
    bib = (
        pair(tube("M84 360L92 200", colour, 20))
        + shape("M-100 350H100Q106 480 170 540V720H-170V540Q-106 480 -100 350", colour)
        + pair(disc(82, 368, 9, c.GOLD))
        + shape("M-58 520H58V580Q0 620 -58 580", c.tint(colour, 0.25))
        + m.heart(0, 440, 26, c.CREAM)
    )
    return Clothes(c.CREAM, bib, g.neckerchief(c.RED), cuff=c.WHITE)


def hoodie(colour):
    whistle = (
        stroke("M-44 230L0 392L44 230", c.RED, 6)
        + disc(-4, 414, 19, c.SILVER)
        + box(-4, 395, 42, 17, c.SILVER)
        + dot(-4, 414, 6, c.SLATE)
    )
    pouch = shape("M-80 560H80L120 660H-120", c.shade(colour, 0.08))
    return Clothes(
        colour,
        band(-220, 456, 440, 30, c.WHITE) + pouch,
        whistle + pair(shape("M0 262Q30 230 50 168Q110 170 118 216Q80 270 0 262", c.tint(colour, 0.2))),
        cuff=c.WHITE,
    )


def waistcoat(colour):
    chain = stroke("M0 502Q44 580 88 556", c.GOLD, 4)
    return Clothes(c.WHITE, g.necktie(c.GOLD) + g.waistcoat(colour) + chain, g.shirt_collar(c.WHITE), cuff=c.ICE)


def dance_shirt(colour):
    return Clothes(
        colour,
        g.placket(colour),
        g.open_collar(c.tint(colour, 0.2))
        + pair(
            shape("M50 176Q96 186 104 226Q122 400 124 560L66 572Q76 380 50 176", c.GOLD)
            + stroke("M72 576v22M88 573v22M104 570v22M120 566v22", c.GOLD, 8)
            + stroke("M80 230Q96 380 96 520", c.ORANGE, 3)
        ),
        neckline=g.OPEN_NECK,
        cuff=c.tint(colour, 0.2),
    )


def uniform(colour):
    return Clothes(
        colour,
        g.necktie(c.RED) + pair(g.pocket(colour)) + tube("M-140 220L170 640", c.WOOD, 30),
        g.shirt_collar(c.ICE),
        cuff=c.GOLD,
    )


def cardigan(colour):
    knit = pair(stroke("M110 240V700M140 250V700", c.tint(colour, 0.2), 6, dashes="14 12"))
    return Clothes(
        c.CREAM,
        g.placket(c.CREAM)
        + g.panels(colour)
        + knit
        + pair(tube("M62 190Q56 340 4 470V700", c.tint(colour, 0.12), 20))
        + g.buttons(c.SAND, top=490, step=66),
        g.shirt_collar(c.CREAM),
        colour,
        c.tint(colour, 0.12),
    )


def dungarees(colour):
    bib = (
        pair(tube("M80 390L108 206", colour, 30))
        + shape("M-104 380H104V540Q130 570 200 574V720H-200V574Q-130 570 -104 540", colour)
        + pair(disc(80, 400, 12, c.GOLD))
        + m.leaf(-6, 476, 56, -22, c.LEAF)
        + m.leaf(0, 476, 50, 30, c.LEAF)
        + g.pocket(c.tint(colour, 0.14), 0, 470)
    )
    return Clothes("#A9CB84", bib, g.crew_neck("#8DB56A"), cuff="#8DB56A")


def jersey(colour):
    flash = flat("M-220 330L0 400L220 330V400L0 470L-220 400", c.LEMON) + flat(
        "M-220 414L0 484L220 414V436L0 506L-220 436", c.WHITE
    )
    return Clothes(colour, flash + stroke("M0 230V700", c.SILVER, 6), g.band_collar(c.LEMON), cuff=c.LEMON)


def pea_coat(colour):
    return Clothes(
        c.CREAM,
        g.panels(colour, 400) + pair(g.buttons(c.GOLD, 52, 440, 80, 11)),
        g.roll_neck(c.CREAM) + g.lapels(c.tint(colour, 0.12), 400),
        colour,
        c.GOLD,
    )


def robe(colour):
    return Clothes(colour, g.wrap(colour, c.CREAM, c.COCOA), neckline=g.OPEN_NECK, cuff=c.CREAM)


def ranger_shirt(colour):
    return Clothes(
        colour,
        g.placket(colour) + pair(g.pocket(c.tint(colour, 0.14))) + m.star(-96, 330, 20, c.GOLD, True),
        g.shirt_collar(c.tint(colour, 0.14)) + g.neckerchief(c.LEAF),
        cuff=c.SAND,
    )


def _tails(colour, vest, tie, **extras):
    front = (
        g.buttons(c.COAL, top=296, step=44, radius=4)
        + g.waistcoat(vest)
        + g.panels(colour, 540, 46)
        + shape("M104 378l14 -26l12 14l12 -12l6 22", c.WHITE)
    )
    return Clothes(
        c.WHITE,
        front,
        g.lapels(c.tint(colour, 0.12), 540, 46) + g.shirt_collar(c.WHITE) + g.bow_tie(tie),
        colour,
        c.WHITE,
        **extras,
    )


def tailcoat(colour):
    return _tails(colour, c.CREAM, c.WHITE)


def morning_coat(colour):
    return _tails(colour, c.SAND, c.COAL)


def blazer(colour):
    return Clothes(
        c.WHITE,
        g.stripes(c.BLUSH, 44, 16) + g.panels(colour, 520) + disc(0, 550, 10, c.GOLD),
        g.crew_neck(c.WHITE) + g.lapels(c.tint(colour, 0.3), 520) + m.heart(-112, 372, 28, c.GOLD, True),
        colour,
        c.tint(colour, 0.3),
    )


def braces(colour):
    shirt = "#FBF0D5"
    return Clothes(
        shirt,
        g.placket(shirt) + pair(tube("M112 210Q92 420 96 700", colour, 24) + box(82, 520, 28, 22, c.GOLD)),
        g.open_collar(c.WHITE),
        neckline=g.OPEN_NECK,
        cuff=c.WHITE,
    )


def jumper(colour):
    zigzag = stroke("M-210 400" + "l30 -30l30 30" * 7, c.CREAM, 12) + stroke(
        "M-210 440" + "l30 -30l30 30" * 7, c.ORANGE, 12
    )
    return Clothes(colour, zigzag, g.crew_neck(c.tint(colour, 0.2)), cuff=c.tint(colour, 0.2))


def office_shirt(colour):
    pens = tube("M88 376V342", c.RED, 7) + tube("M106 376V346", c.BLUE, 7)
    return Clothes(c.WHITE, pens + g.pocket(c.WHITE) + g.necktie(colour), g.shirt_collar(c.WHITE), cuff=c.ICE)


def roll_neck(colour):
    cables = "".join(
        stroke(f"M{x} 270" + f"q{bend} 24 0 48t0 48" * 5, c.tint(colour, 0.22), 6)
        for x in (-92, 0, 92)
        for bend in (26, -26)
    )
    return Clothes(colour, cables, g.roll_neck(c.tint(colour, 0.1)), cuff=c.tint(colour, 0.2))


def plaid_shirt(colour):
    return Clothes(
        colour,
        g.plaid(c.SAND) + g.placket(colour) + tube("M92 380L100 330", c.GOLD, 9) + g.pocket(colour),
        g.open_collar(c.tint(colour, 0.25)),
        neckline=g.OPEN_NECK,
        cuff=c.SAND,
    )


def tunic(colour):
    return Clothes(
        c.WHITE,
        stroke("M0 234L84 290V700", colour, 8) + g.buttons(colour, 108, 320),
        g.band_collar(colour),
        cuff=colour,
    )


def cook_jacket(colour):
    return Clothes(
        colour,
        g.wrap(colour, c.NAVY, c.CREAM) + dot(110, 380, 28, c.CREAM) + m.flame(110, 380, 20),
        neckline=g.OPEN_NECK,
        cuff=c.NAVY,
    )


def festival_jacket(colour):
    bursts = pair(
        m.star(126, 400, 34, c.GOLD, points=10, waist=0.4) + m.star(110, 540, 24, c.CREAM, points=10, waist=0.4)
    )
    return Clothes(
        c.COAL,
        g.panels(colour, 520, 44) + bursts,
        g.crew_neck(c.COAL) + pair(tube("M66 190Q58 400 52 700", c.CREAM, 28)),
        colour,
        c.CREAM,
    )


def winter_robe(colour):
    pale = c.tint(c.mix(colour, c.SKY, 0.7), 0.45)
    return Clothes(pale, g.wrap(pale, c.WHITE, colour), g.scarf(colour, prop("snowflake", 68, 440, 54)), cuff=c.WHITE)


def flying_jacket(colour):
    fleece = pair(
        cluster([(62, 196, 24), (92, 212, 26), (102, 246, 25), (76, 268, 24), (50, 290, 20), (60, 236, 24)], c.CREAM)
    )
    wings = pair(shape("M-104 390L-60 378Q-68 406 -104 408", c.GOLD), -104)
    return Clothes(c.WHITE, g.panels(colour, 380) + stroke("M0 380V700", c.GOLD, 6) + wings, fleece, colour, c.CREAM)


def trench_coat(colour):
    tan = "#D2AE7C"
    return Clothes(
        c.WHITE,
        g.necktie(colour)
        + g.panels(tan, 440)
        + pair(g.buttons(c.COCOA, 54, 470, 70, 9))
        + box(-220, 590, 440, 40, c.shade(tan)),
        g.shirt_collar(c.WHITE) + g.lapels(c.tint(tan, 0.2), 440),
        tan,
        c.shade(tan),
        behind=pair(shape("M40 220L60 110L128 150L110 230", c.shade(tan))),
    )


def chef_jacket(colour):
    mint = c.tint(colour, 0.45)
    return Clothes(
        mint,
        stroke("M0 234Q84 250 84 300V700", colour, 5) + pair(g.buttons(c.WHITE, 52, 330, 80, 10)),
        g.band_collar(colour),
        cuff=colour,
    )


def starry_coat(colour):
    stars = g.print_of(lambda x, y, r: m.sparkle(x, y, r, c.LEMON) if abs(x) > 50 else "", 22, (9, 19))
    return Clothes(
        c.LILAC,
        g.panels(colour, 480, 22) + stars,
        g.roll_neck(c.LILAC) + g.lapels(c.tint(colour, 0.18), 480, 22),
        colour,
        c.GOLD,
    )


def festive_jumper(colour):
    pattern = stroke("M-220 350H220M-220 470H220", c.WHITE, 10, dashes="2 22") + "".join(
        m.star(x, 410, 30, c.WHITE, points=6, waist=0.45) for x in range(-160, 170, 80)
    )
    return Clothes(
        colour,
        pattern,
        g.crew_neck(c.FOREST) + disc(0, 262, 22, c.GOLD) + stroke("M-14 260H14M0 268V282", c.COCOA, 4),
        cuff=c.WHITE,
    )


def _ring_robe(colour):
    satin = c.vivid(colour, 0.5)
    return Clothes(
        satin,
        flat("M-56 190L0 320L56 190", c.WHITE) + g.wrap(satin, c.GOLD, c.GOLD) + m.star(112, 390, 34, c.WHITE),
        cuff=c.GOLD,
        glove=c.RED,
        big_gloves=True,
        hat="",
        behind=shape("M-130 230C-150 100 150 100 130 230", c.shade(satin)),
    )


def _summer(colour):
    bright = c.vivid(colour, 0.6)
    flowers = g.print_of(
        lambda x, y, r: m.leaf(x, y, r * 2, 120, c.FOREST, False) + m.flower(x, y, r, c.CREAM, c.ROSE, False),
        14,
        (22, 30),
    )
    return Clothes(
        bright,
        flowers + g.placket(bright),
        g.open_collar(c.CREAM),
        neckline=g.OPEN_NECK,
        cuff=c.CREAM,
        hat=a.straw_hat(),
        hides_hair=True,
    )


def _vampire(colour):
    wings = pair(shape("M40 230L70 120L196 60Q170 150 130 240", c.RED))
    ruffle = shape("M-22 240H22L40 340Q20 330 0 356Q-20 330 -40 340", c.WHITE)
    return Clothes(
        c.WHITE,
        g.waistcoat(c.mix(colour, c.VIOLET, 0.5)) + g.panels(c.COAL, 620, 110),
        g.shirt_collar(c.WHITE) + ruffle + prop("pumpkin", 0, 254, 64),
        c.COAL,
        c.WHITE,
        behind=g.cape(c.WINE) + wings,
        hat="",
    )


def _pyjamas(fur, belly):
    return Clothes(
        fur,
        shape("M-104 720C-130 280 130 280 104 720", belly) + g.buttons(c.ROSE, top=300, step=90, radius=11),
        cuff=belly,
        hat="",
        hood=True,
    )


def _masquerade(colour):
    coat = c.vivid(colour, 0.36)
    brocade = pair(
        stroke("M74 330" + "q50 -10 40 26q-12 22 -26 4m-14 46" * 5, c.GOLD, 5)
        + stroke("M56 190Q50 400 40 520V700", c.GOLD, 10)
    )
    lace = "".join(
        cluster([(-spread, y, 20), (0, y + 8, 22), (spread, y, 20)], c.WHITE)
        for spread, y in ((10, 330), (20, 296), (24, 260))
    )
    return Clothes(
        c.GOLD,
        g.panels(coat, 520, 36) + brocade,
        g.band_collar(c.WHITE) + lace + disc(0, 238, 13, c.ROSE),
        coat,
        c.GOLD,
        glove=c.WHITE,
        hat="",
        mask=a.feathered_mask(c.VIOLET),
    )


def _armour(colour):
    plate = (
        shape("M-140 260Q0 300 140 260L150 470Q0 580 -150 470", c.SILVER)
        + flat("M0 282Q70 280 140 262L148 468Q76 522 0 524", c.SLATE, 0.25)
        + m.heart(0, 400, 44, colour, c.GOLD)
        + box(-220, 580, 440, 44, c.COCOA)
        + box(-30, 572, 60, 60, c.GOLD, 10)
    )
    shoulders = pair(
        shape("M130 290Q200 280 244 350Q200 384 150 366", c.SLATE)
        + shape("M106 226Q220 200 246 314Q180 340 120 306", c.SILVER)
        + dot(170, 272, 8, c.GOLD)
    )
    return Clothes(
        colour,
        plate,
        shoulders + g.neckerchief(c.tint(colour, 0.2)),
        cuff=c.SILVER,
        glove=c.WOOD,
        behind=g.cape(c.shade(colour, 0.25)),
        hat=a.circlet(),
    )


def _kimono(colour):
    silk = c.mix(colour, c.NAVY, 0.3)
    blossom = g.print_of(
        lambda x, y, r: m.flower(x, y, r, c.PINK, c.WHITE, False) if abs(x) > 70 and y < 540 else "", 22
    )
    return Clothes(silk, g.wrap(silk, c.WHITE, c.GOLD) + blossom, neckline=g.OPEN_NECK, cuff=c.PINK, hat="")


def _pirate(colour):
    front = (
        g.stripes(c.RED, 52, 24)
        + box(-220, 580, 440, 56, c.GOLD)
        + g.panels(colour, 520, 76)
        + pair(g.buttons(c.GOLD, 112, 380, 70, 10))
        + tube("M130 220L-150 620", c.COCOA, 32)
    )
    return Clothes(c.WHITE, front, g.crew_neck(c.WHITE), colour, c.GOLD, hat=a.tricorn(), hides_hair=True)


def _dame(colour):
    boa = [
        (side * (84 + 26 * min(i, 2) - 2 * i + 8 * (i % 2)), 206 + 40 * i, 34) for side in (-1, 1) for i in range(12)
    ]
    return Clothes(
        c.VIOLET,
        g.print_of(lambda x, y, r: m.sparkle(x, y, r, c.LEMON), 44, (6, 13)),
        m.beads([(x, 268 - x * x / 50) for x in range(-54, 55, 18)], 9, c.WHITE) + cluster(boa, c.MINT),
        cuff=c.PINK,
        glove=c.WHITE,
        hat=a.tall_wig(),
        hides_hair=True,
    )


def _party_suit(colour):
    suit, party = c.vivid(colour, 0.6), (c.LEMON, c.MINT, c.SKY, c.WHITE)
    confetti = g.print_of(lambda x, y, r: dot(x, y, r, party[x % len(party)]) if abs(x) > 66 else "", 50, (6, 10))
    return Clothes(
        c.WHITE,
        g.waistcoat(c.MINT) + g.panels(suit, 540, 46) + confetti,
        g.lapels(c.GOLD, 540, 46) + g.shirt_collar(c.WHITE) + g.bow_tie(c.ROSE),
        suit,
        c.WHITE,
        hat=a.party_hat(),
    )


OUTFITS = {
    "boxers": lambda look: _ring_robe(look.colour),
    "summer": lambda look: _summer(look.colour),
    "halloween": lambda look: _vampire(look.colour),
    "kigurumi": lambda look: _pyjamas(look.species.fur, look.species.pale),
    "butler": lambda look: _tails(c.COAL, c.vivid(look.colour, 0.42), c.COAL, glove=c.WHITE, hat=""),
    "masquerade": lambda look: _masquerade(look.colour),
    "rpg": lambda look: _armour(look.colour),
    "kimono": lambda look: _kimono(look.colour),
    "pirate": lambda look: _pirate(look.colour),
    "drag": lambda look: _dame(look.colour),
    "birthday": lambda look: _party_suit(look.colour),
    "animated": lambda look: look.clothes,
}
