"""The animals of the curse."""

from .. import colours as c
from ..svg import box, cluster, disc, dot, filled, flat, oval, pair, place, polar, shape, stroke, tube, turned
from . import anatomy as a
from .anatomy import Species
from .faces import LASH

BUCK_TEETH = box(-11, 3, 22, 20, c.WHITE, 4) + stroke("M0 5V22", c.SILVER, 2)


def red_panda():
    fur, dark = "#DE7333", "#6B3328"
    marks = pair(
        oval(112, 46, 40, 42, c.CREAM, False) + turned(oval(50, -38, 20, 13, c.CREAM, False), 14, 50, -38)
    ) + a.muzzle_patch(c.CREAM, 48, 42)
    rings = stroke("M20 -90Q60 -30 60 40M40 -110Q100 -70 140 -40M50 -160Q100 -130 150 -130", c.shade(fur, 0.4), 22)
    return Species(
        fur,
        dark,
        dark,
        a.button_nose(),
        a.TUFTED,
        markings=marks,
        ear=a.pointed_ear(c.CREAM, dark, height=88, turn=30),
        tail=a.bushy_tail(fur, rings),
        hybrid_markings=a.cheek_fur(c.CREAM),
        hybrid_nose=a.snub_nose(dark),
    )


def otter():
    fur, pale = "#9A6B4B", "#F3DFC3"
    return Species(
        fur,
        pale,
        c.shade(fur),
        a.button_nose(size=1.3),
        markings=flat("M-140 30Q-70 14 -34 22Q0 -4 34 22Q70 14 140 30V110H-140", pale),
        muzzle=a.whiskers(),
        ear=a.round_ear(fur, c.shade(fur, 0.4), 23),
        ear_at=(110, -50),
        hybrid_ear_at=(128, -158),
        tail=shape("M-10 16C80 30 136 -30 128 -140C96 -70 60 -44 -10 -44", fur),
        hybrid_markings=a.whiskers(x=58, y=58),
        hybrid_nose=a.snub_nose(),
    )


def owl():
    fur = "#9C9AAE"
    discs = pair(dot(52, 6, 62, c.shade(fur))) + pair(dot(52, 6, 56, c.CREAM))
    return Species(
        fur,
        c.CREAM,
        c.shade(fur, 0.1),
        shape("M0 14Q24 22 0 62Q-24 22 0 14", c.GOLD),
        markings=discs,
        beak=True,
        cleft=False,
        mouth_width=32,
        ear=a.feather_ear(fur),
        ear_at=(76, -84),
        feet=c.GOLD,
        tail=a.feather_tail(fur, c.shade(fur), fur),
        hybrid_markings=a.cheek_fur(c.tint(fur)),
        hybrid_back=a.wings(fur, c.CREAM),
    )


def flamingo():
    fur = "#FB9DB8"
    beak = filled(
        shape("M-26 22Q0 2 26 22Q34 70 -2 104Q-2 76 -14 62Q-28 44 -26 22", c.BLUSH),
        flat("M-30 66Q0 54 36 62V110H-30", c.COAL),
    )
    return Species(
        fur,
        c.BLUSH,
        c.ROSE,
        beak,
        a.BLUNT,
        markings=pair(oval(54, 2, 34, 36, c.BLUSH, False)),
        beak=True,
        cleft=False,
        mouth_width=64,
        mouth_y=50,
        neck=64,
        stilts=110,
        ear=place(a.feather_ear(fur), scale=0.8),
        ear_at=(98, -30),
        hybrid_ear_at=(112, 10),
        tail=a.feather_tail(c.ROSE, fur, c.ROSE, fur),
        hybrid_back=a.wings(fur, c.ROSE),
    )


def penguin():
    fur = "#3D4463"
    return Species(
        fur,
        c.WHITE,
        fur,
        shape("M-26 32Q0 10 26 32Q12 54 0 56Q-12 54 -26 32", c.ORANGE),
        beak=True,
        cleft=False,
        feet=c.ORANGE,
        markings=pair(oval(50, 14, 56, 72, c.WHITE, False)) + oval(0, 66, 96, 44, c.WHITE, False),
        ear=place(a.feather_ear(c.GOLD), scale=0.7),
        ear_at=(112, -20),
        hybrid_ear_at=(114, 6),
        tail=shape("M0 -20L70 16L0 26", fur),
        hybrid_markings=a.cheek_fur(c.WHITE),
        hybrid_nose=a.snub_nose(c.ORANGE),
        hybrid_back=a.wings(fur, c.WHITE),
    )


def bear():
    fur, pale = "#8A573C", "#DDB58A"
    return Species(
        fur,
        pale,
        fur,
        a.button_nose(size=1.45),
        a.JOWLY,
        markings=a.muzzle_patch(pale, 54, 44),
        ear=a.round_ear(fur, pale),
        ear_at=(80, -82),
        hybrid_ear_at=(108, -166),
        tail=disc(34, -6, 24, fur),
        hybrid_nose=a.snub_nose(),
    )


def _quills(x, y, radius, colour, count=17):
    points = (polar(x, y, radius * (0.8 if i % 2 else 1), 180 * i / count) for i in range(2 * count))
    return shape("M" + "L".join(f"{px} {py}" for px, py in points), colour)


def hedgehog():
    spines, fur = "#7A4B2F", "#F0D3AB"
    return Species(
        fur,
        c.CREAM,
        "#D9AB80",
        a.button_nose(size=1.1),
        markings=flat("M-140 -20Q-90 -90 -40 -74L0 -48L40 -74Q90 -90 140 -20V-120H-140", spines),
        ruff=_quills(0, -14, 186, c.shade(spines)) + _quills(0, -14, 160, spines, 14),
        back=_quills(0, 140, 152, c.shade(spines)),
        ear=a.round_ear(fur, c.PINK, 23),
        ear_at=(104, -60),
        hybrid_ear_at=(136, -104),
        hybrid_nose=a.snub_nose(),
        hybrid_back=_quills(0, 440, 340, c.shade(spines), 22) + _quills(0, 440, 290, spines, 19),
    )


def _shell(y, x_radius, y_radius):
    plates = "".join(
        stroke("M{} {}L{} {}".format(0, y, *polar(0, y, 500, turn)), "#5C4A2C", x_radius / 40)
        for turn in range(15, 360, 30)
    )
    return filled(
        oval(0, y, x_radius, y_radius, "#C9A55A"), plates, oval(0, y, x_radius * 0.87, y_radius * 0.87, "#7E6B3A")
    )


def tortoise():
    fur = "#9CC46E"
    return Species(
        fur,
        "#F2E2A4",
        fur,
        pair(dot(8, 28, 3, LASH)),
        markings=pair(dot(96, -46, 11, c.LEAF) + dot(114, -20, 7, c.LEAF)) + oval(0, 84, 100, 36, c.tint(fur), False),
        cleft=False,
        mouth_width=70,
        back=_shell(166, 172, 130),
        hybrid_markings=a.cheek_fur(fur),
        hybrid_back=_shell(490, 320, 320),
    )


def walrus():
    fur = "#B58A78"
    tusks = pair(shape("M22 62Q22 120 40 146Q50 104 48 62", c.CREAM))
    cheeks = pair(
        oval(33, 50, 42, 29, "#E9E4E6")
        + dot(30, 48, 2.4, c.SLATE)
        + dot(46, 44, 2.4, c.SLATE)
        + dot(44, 59, 2.4, c.SLATE)
    )
    return Species(
        fur,
        c.tint(fur),
        c.shade(fur, 0.12),
        tusks + cheeks + oval(0, 26, 17, 11, LASH, False),
        a.JOWLY,
        mouth_y=70,
        cleft=False,
        tail=shape(
            "M-10 14Q70 20 90 -40Q140 -50 140 -104Q108 -104 88 -80Q80 -112 46 -120Q34 -76 56 -56Q40 -30 -10 -40", fur
        ),
        hybrid_nose=pair(shape("M26 98Q26 146 40 170Q50 134 48 98", c.CREAM)) + a.snub_nose(),
    )


def capybara():
    fur = "#C0905C"
    return Species(
        fur,
        c.tint(fur, 0.3),
        c.shade(fur, 0.35),
        pair(turned(oval(15, 32, 5, 9, LASH, False), 24, 15, 32)) + stroke("M0 42V68", LASH, 3.2),
        a.BLUNT,
        muzzle=box(-48, 10, 96, 90, c.shade(fur, 0.25), 42, False),
        mouth_y=68,
        ear=a.round_ear(c.shade(fur, 0.25), c.shade(fur, 0.5), 22),
        ear_at=(84, -84),
        hybrid_ear_at=(112, -140),
        hybrid_markings=a.cheek_fur(fur),
        hybrid_nose=a.snub_nose(c.COCOA),
    )


def stag():
    fur = "#BB7C4C"
    antler = tube(
        "M46 -90Q60 -150 112 -186Q134 -202 136 -226M66 -138Q44 -166 52 -196M98 -176Q86 -200 94 -222M88 -166Q126 -160 152 -178",
        c.SAND,
        13,
        4,
    )
    return Species(
        fur,
        c.CREAM,
        c.COCOA,
        a.button_nose(size=1.2),
        a.BLUNT,
        crest=pair(antler),
        ear=a.leaf_ear(fur, c.BLUSH, 68),
        ear_at=(100, -50),
        markings=a.muzzle_patch(c.CREAM, 52, 52) + pair(dot(74, -62, 7, c.CREAM) + dot(94, -40, 5, c.CREAM)),
        hybrid_ear_at=(112, -14),
        tail=turned(shape("M0 0Q-30 -40 0 -84Q34 -40 0 0", c.CREAM), 52),
        hybrid_nose=a.snub_nose(),
    )


def panda():
    return Species(
        c.WHITE,
        c.CREAM,
        c.COAL,
        a.button_nose(size=1.2),
        a.JOWLY,
        markings=pair(turned(oval(57, 4, 31, 40, c.COAL, False), -26, 57, 4)),
        dark_eyed=True,
        ear=a.round_ear(c.COAL, c.shade(c.COAL)),
        ear_at=(82, -82),
        hybrid_ear_at=(106, -164),
        tail=disc(34, -6, 24, c.COAL),
        hybrid_nose=a.snub_nose(),
    )


def axolotl():
    fur = "#FFC6D2"
    gills = "".join(
        turned(
            cluster([(0, -28, 12), (0, -46, 16), (0, -66, 15), (0, -82, 10)], c.ROSE) + stroke("M0 0V-76", fur, 7), turn
        )
        for turn in (30, 68, 106)
    )
    fin = shape("M-10 22C100 40 156 -50 122 -176C80 -110 50 -70 -10 -56", c.PINK) + flat(
        "M-10 4C70 14 120 -50 118 -140C84 -70 50 -44 -10 -38", fur
    )
    return Species(
        fur,
        c.tint(fur, 0.6),
        fur,
        "",
        cleft=False,
        mouth_width=64,
        mouth_y=38,
        ear=gills,
        ear_at=(108, -24),
        hybrid_ear_at=(120, -16),
        tail=fin,
        hybrid_markings=a.cheek_fur(fur),
    )


def meerkat():
    fur, dark = "#DDB983", "#6A4A35"
    return Species(
        fur,
        c.CREAM,
        c.shade(fur),
        a.button_nose(),
        a.BLUNT,
        neck=18,
        dark_eyed=True,
        markings=a.muzzle_patch(c.CREAM, 70, 50) + pair(turned(oval(55, 2, 33, 28, dark, False), 24, 55, 2)),
        ear=a.round_ear(dark, c.shade(dark), 26),
        ear_at=(110, -10),
        hybrid_ear_at=(122, 16),
        tail=tube("M0 0Q104 0 104 -130", fur, 22, 5.5) + shape("M93 -126Q96 -170 108 -186Q120 -160 115 -126", dark),
        hybrid_markings=a.cheek_stripes(dark),
        hybrid_nose=a.snub_nose(dark),
    )


def koala():
    fur = "#A9AFC0"
    ear = cluster([(16, -10, 50), (48, 14, 20), (30, 34, 18), (56, -16, 18)], fur) + cluster(
        [(16, -6, 28), (34, 12, 14)], c.BLUSH, False
    )
    return Species(
        fur,
        c.WHITE,
        c.shade(fur),
        oval(0, 22, 23, 31, c.COAL, False) + oval(-7, 8, 6, 9, c.WHITE, False, 0.3),
        markings=oval(0, 88, 64, 34, c.WHITE, False),
        mouth_y=64,
        cleft=False,
        ear=ear,
        ear_at=(114, -66),
        hybrid_ear_at=(138, -126),
        hybrid_nose=oval(0, 46, 15, 20, c.COAL, False),
    )


def frog():
    fur = "#74C365"
    return Species(
        fur,
        "#E9F4B8",
        fur,
        pair(dot(9, 24, 2.8, LASH)),
        a.BULGE_EYED,
        cleft=False,
        mouth_width=110,
        mouth_y=44,
        tuft_y=-76,
        markings=oval(0, 98, 130, 50, "#E9F4B8", False) + pair(dot(54, -4, 33, c.WHITE)),
        hybrid_crest=pair(disc(76, -200, 44, fur) + dot(76, -206, 28, c.WHITE) + dot(74, -206, 14, LASH)),
        hybrid_markings=a.cheek_fur(fur),
    )


def alpaca():
    fur = "#FBEFDC"
    fleece = cluster([(*polar(0, -4, 118, turn), 36) for turn in range(0, 360, 30)], fur)
    return Species(
        fur,
        c.WHITE,
        "#C7A582",
        a.button_nose(c.COCOA, 0.8),
        a.BLUNT,
        face="#F1DBBB",
        markings=a.muzzle_patch(c.WHITE, 40, 40),
        ruff=fleece,
        neck=46,
        ear=a.leaf_ear(fur, c.PINK, 14, 110),
        ear_at=(70, -96),
        hybrid_ear_at=(92, -160),
        tail=cluster([(40, -20, 24), (60, -40, 22), (62, -10, 18)], fur),
        hybrid_nose=a.snub_nose(),
    )


def beaver():
    fur = "#A5633C"
    paddle = turned(
        filled(
            box(-40, -190, 80, 190, "#5F4038", 40),
            stroke(
                "M-40 -170l80 60M-40 -130l80 60M-40 -90l80 60M40 -170l-80 60M40 -130l-80 60M40 -90l-80 60", c.WOOD, 2.5
            ),
        ),
        32,
    )
    return Species(
        fur,
        c.SAND,
        c.shade(fur, 0.35),
        a.button_nose(size=1.3),
        a.JOWLY,
        markings=pair(oval(28, 52, 42, 32, c.SAND, False)),
        teeth=place(BUCK_TEETH, scale=1.3),
        ear=a.round_ear(fur, c.shade(fur, 0.4), 24),
        ear_at=(88, -70),
        hybrid_ear_at=(140, -150),
        tail=paddle,
        hybrid_markings=a.cheek_fur(fur),
        hybrid_nose=a.snub_nose() + place(BUCK_TEETH, 0, 97, 0.8),
    )


def crocodile():
    fur = "#5EA257"
    snout = shape(
        "M-106 52C-104 20 -60 26 -44 22Q-26 4 -10 20H10Q26 4 44 22C60 26 104 20 106 52C110 124 -110 124 -106 52",
        c.tint(fur, 0.22),
    )
    fangs = pair(shape("M28 5L36 22L45 3", c.WHITE) + shape("M54 1L62 16L69 -2", c.WHITE))
    ridge = "".join(
        turned(shape(f"M{x - 16} {y}L{x} {y - 30}L{x + 16} {y}", c.FOREST), turn, x, y)
        for x, y, turn in ((44, -44, -20), (76, -66, -42), (102, -100, -60))
    )
    return Species(
        fur,
        "#EDEBB0",
        fur,
        pair(oval(26, 26, 5, 4, LASH, False)),
        a.BULGE_EYED,
        markings=pair(dot(54, -6, 31, c.tint(c.LEMON, 0.5))),
        muzzle=snout,
        teeth=fangs,
        cleft=False,
        mouth_width=150,
        mouth_y=62,
        tuft_y=-76,
        tail=ridge + shape("M-10 20C90 30 146 -40 128 -160C96 -80 60 -44 -10 -40", fur),
        hybrid_crest="".join(
            turned(shape("M-26 -170L0 -226L26 -170", fur), turn, 0, -56) for turn in (-52, -26, 0, 26, 52)
        ),
        hybrid_markings=a.cheek_stripes(c.FOREST),
        hybrid_nose=pair(shape("M14 97L21 112L28 93", c.WHITE, False)) + a.snub_nose(c.FOREST),
    )


def fox(fur, tip, socks):
    mask = flat("M-160 6Q-90 4 -50 26Q-20 40 0 14Q20 40 50 26Q90 4 160 6V110H-160", c.WHITE)
    return Species(
        fur,
        c.WHITE,
        socks,
        a.button_nose(),
        a.TUFTED,
        markings=mask,
        ear=a.pointed_ear(fur, c.BLUSH, socks, 124),
        ear_at=(76, -80),
        hybrid_ear_at=(88, -150),
        tail=a.bushy_tail(fur, a.tail_tip(tip)),
        hybrid_markings=a.cheek_stripes(c.mix(fur, socks, 0.5)),
        hybrid_nose=a.snub_nose(),
    )


def duck():
    fur = "#FFF1BF"
    bill = shape("M-52 46Q-30 36 -20 20Q0 10 20 20Q30 36 52 46Q56 66 0 66T-52 46", c.ORANGE) + pair(
        dot(9, 28, 2.6, c.COCOA)
    )
    return Species(
        fur,
        c.WHITE,
        fur,
        bill,
        beak=True,
        cleft=False,
        mouth_width=70,
        mouth_y=58,
        feet=c.ORANGE,
        tail=place(a.feather_tail(fur, c.WHITE, fur), 10, 0, 0.8),
        hybrid_markings=a.cheek_fur(fur),
        hybrid_nose=a.snub_nose(c.ORANGE),
        hybrid_back=a.wings(fur, c.WHITE),
    )


def badger():
    fur = "#85869A"
    bars = pair(flat("M26 -120H84Q104 -20 84 44Q50 56 26 26Q18 -40 26 -120", c.COAL))
    return Species(
        fur,
        c.SILVER,
        c.COAL,
        a.button_nose(size=1.35),
        a.TUFTED,
        face=c.WHITE,
        markings=bars,
        dark_eyed=True,
        ear=a.round_ear(c.WHITE, c.COAL, 28),
        ear_at=(90, -74),
        hybrid_ear_at=(110, -150),
        tail=place(a.bushy_tail(fur, a.tail_tip(c.SILVER)), scale=0.7),
        hybrid_markings=a.cheek_stripes(c.COAL),
        hybrid_nose=a.snub_nose(),
    )


def hamster():
    fur = "#F0B35F"
    return Species(
        fur,
        c.WHITE,
        c.BLUSH,
        a.button_nose(c.ROSE, 0.75),
        a.JOWLY,
        markings=pair(oval(70, 68, 78, 50, c.WHITE, False)) + oval(0, 30, 22, 60, c.WHITE, False),
        muzzle=a.whiskers(x=96),
        teeth=place(BUCK_TEETH, scale=0.7),
        ear=a.round_ear(fur, c.PINK, 34),
        ear_at=(90, -76),
        hybrid_ear_at=(128, -130),
        tail=disc(32, 0, 15, c.BLUSH),
        hybrid_markings=a.whiskers(x=58, y=58),
        hybrid_nose=a.snub_nose(c.ROSE),
    )


def lion():
    fur, mane = "#EDBB68", "#BF7530"
    locks = "".join(
        turned(shape("M-52 -110Q-50 -170 14 -190Q10 -170 52 -110", c.shade(mane, 0.1 * (i % 2))), 360 * i / 14)
        for i in range(14)
    )
    return Species(
        fur,
        c.CREAM,
        fur,
        a.button_nose(c.COCOA, 1.3),
        a.BLUNT,
        markings=pair(oval(24, 56, 36, 30, c.CREAM, False)),
        ruff=locks + dot(0, 0, 140, mane),
        ear=a.round_ear(fur, c.COCOA, 29),
        ear_at=(84, -80),
        hybrid_ear_at=(108, -156),
        tail=tube("M0 0C120 10 70 -80 104 -130", fur, 15, 5.5)
        + shape("M100 -120C66 -140 96 -180 126 -190C120 -170 146 -130 100 -120", mane),
        hybrid_markings=a.cheek_stripes(fur),
        hybrid_nose=a.snub_nose(),
    )


def mole():
    fur = "#6C6688"
    snout = oval(0, 36, 20, 15, c.ROSE) + oval(-6, 31, 6, 3.5, c.WHITE, False, 0.6)
    return Species(
        fur,
        c.tint(fur),
        c.PINK,
        snout,
        markings=a.muzzle_patch(c.BLUSH, 46, 42) + pair(dot(54, 2, 30, c.tint(fur, 0.4))),
        muzzle=a.whiskers(c.WHITE, 52, 54),
        mouth_y=60,
        tail=tube("M0 0Q70 6 84 -60", c.PINK, 12, 5.5),
        hybrid_markings=a.whiskers(x=54, y=62),
        hybrid_nose=a.snub_nose(c.ROSE),
    )


def sheepdog():
    grey = "#9AA0B6"
    ear = shape(
        "M-20 -10C40 -44 84 20 78 104Q66 98 60 88Q58 116 44 132Q34 116 32 102Q22 114 8 116C16 60 -10 40 -20 -10", grey
    )
    return Species(
        c.WHITE,
        c.CREAM,
        c.WHITE,
        a.button_nose(size=1.6),
        a.TUFTED,
        markings=oval(62, -8, 46, 50, c.tint(grey), False),
        ear=ear,
        ear_at=(96, -84),
        hybrid_ear_at=(124, -140),
        tail=place(a.bushy_tail(grey, a.tail_tip(c.WHITE)), scale=0.9),
        hybrid_markings=a.cheek_fur(c.WHITE),
        hybrid_nose=a.snub_nose(),
    )
