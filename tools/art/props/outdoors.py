"""Plants, vehicles and buildings."""

from .. import colours as c
from .. import motifs as m
from ..svg import (
    around,
    band,
    box,
    cluster,
    disc,
    dot,
    filled,
    flat,
    oval,
    pair,
    place,
    polar,
    ring_path,
    shape,
    stroke,
    tube,
    turned,
)


def _waves(top):
    return shape(
        f"M4 {top}q8 -8 15 0t15 0t16 0t15 0t15 0t16 0V{top + 6}Q96 {top + 12} 88 {top + 12}H12Q4 {top + 12} 4 {top + 6}",
        c.SKY,
    )


def _wheel(x, y, radius):
    return around(stroke(f"M{x} {y}V{y - radius}", c.SLATE, 1), 8, x, y) + stroke(ring_path(x, y, radius), c.COAL, 4.5)


def pebble():
    return filled(
        shape("M8 62C8 34 40 22 64 28S102 66 84 78S8 92 8 62", "#9FB0CC"),
        stroke("M30 26Q48 56 40 90", c.WHITE, 5, 0.6),
        flat("M0 70Q60 86 100 52V100H0", c.INK, 0.15),
    ) + m.sparkle(74, 28, 17, c.WHITE, c.SKY)


def daisy_head():
    return around(oval(50, 24, 10, 21, c.WHITE), 9, 50, 50) + disc(50, 50, 15, c.GOLD)


def daisy():
    return tube("M50 50Q54 76 46 96", c.LEAF, 4, 3) + m.leaf(50, 86, 30, 55, c.LEAF) + place(daisy_head(), 15, 0, 0.7)


def rose():
    return (
        tube("M50 50Q54 76 48 96", c.FOREST, 4, 3)
        + m.leaf(51, 82, 30, 58, c.LEAF)
        + m.leaf(50, 74, 26, -60, c.LEAF)
        + oval(50, 17, 19, 11, c.WINE)
        + stroke("M42 16Q50 9 57 16Q52 21 48 17", c.RED, 3)
        + shape("M75 16Q80 54 50 56Q30 40 75 16", c.shade(c.RED, 0.1))
        + shape("M25 16Q18 54 50 56Q62 55 66 48Q54 24 25 16", c.RED)
    )


def bouquet():
    blooms = ((27, 32, c.GOLD), (73, 32, c.LILAC), (50, 20, c.ROSE), (40, 44, c.WHITE), (62, 44, c.PINK))
    return (
        pair(m.leaf(36, 54, 36, -68, c.LEAF), 50)
        + shape("M20 46H80L55 96H45", c.SAND)
        + "".join(m.flower(x, y, 16, colour, c.ORANGE) for x, y, colour in blooms)
        + pair(shape("M50 76L35 69V84", c.ROSE), 50)
    )


def seedling():
    return (
        tube("M50 60V34", c.LEAF, 4, 3)
        + m.leaf(50, 54, 30, -58, c.LEAF)
        + m.leaf(50, 54, 30, 58, c.LEAF)
        + m.flower(50, 22, 19)
        + shape("M28 66H72L66 95H34", "#D97B52")
        + box(23, 58, 54, 12, "#E89468", 4)
    )


def stick():
    return (
        m.leaf(66, 64, 24, 80, c.LEAF)
        + tube("M12 88L44 52L86 12M44 52L66 64M62 35L58 14", c.WOOD, 8, 4.4)
        + stroke("M20 78L30 67M68 29L74 23", c.COCOA, 2)
    )


def hammock():
    return (
        pair(tube("M8 90V26", c.WOOD, 7, 4), 50)
        + filled(shape("M10 34Q50 74 90 34Q82 80 50 80T10 34", c.ROSE), stroke("M10 40Q50 92 90 40", c.CREAM, 5))
        + turned(box(22, 38, 24, 13, c.WHITE, 6), 32, 34, 44)
    )


def pool():
    return (
        oval(50, 68, 46, 20, c.ROSE)
        + oval(50, 58, 46, 20, c.GOLD)
        + oval(50, 56, 35, 12, c.SKY)
        + stroke("M24 57q5 3 10 0", c.WHITE, 2.5)
        + filled(disc(60, 40, 16, c.WHITE), oval(46, 40, 9, 18, c.RED, False), oval(74, 40, 9, 18, c.BLUE, False))
    )


def treehouse():
    return (
        box(41, 56, 18, 40, c.COCOA)
        + cluster([(24, 40, 20), (40, 22, 18), (64, 22, 18), (78, 42, 18), (50, 44, 22)], c.LEAF)
        + box(32, 40, 36, 26, c.SAND, 2)
        + shape("M26 42L50 22L74 42", c.RED)
        + box(44, 49, 12, 17, c.COCOA, 5)
        + box(24, 65, 52, 5, c.WOOD, 2)
        + stroke("M64 70V95M73 70V95M64 78H73M64 87H73", c.WOOD, 2.5)
    )


def meadow():
    blooms = "".join(
        m.flower(x, y, 7, colour, line=False)
        for x, y, colour in ((26, 70, c.WHITE), (50, 80, c.ROSE), (72, 72, c.WHITE))
    )
    return filled(
        disc(50, 50, 46, c.ICE),
        dot(68, 28, 12, c.GOLD),
        oval(78, 74, 50, 26, c.MINT, False),
        oval(26, 82, 62, 32, c.LEAF, False),
        m.cloud(30, 30, 17),
        blooms,
    )


def telescope():
    barrel = (
        box(6, 33, 22, 12, c.COCOA)
        + box(24, 30, 34, 18, c.GOLD)
        + box(54, 26, 36, 26, c.GOLD)
        + box(86, 23, 8, 32, c.ORANGE)
    )
    return (
        tube("M28 95L50 48L72 95M50 48V92", c.WOOD, 4, 4) + turned(barrel, -24, 50, 40) + m.sparkle(18, 16, 9, c.GOLD)
    )


def bicycle():
    return (
        _wheel(22, 68, 19)
        + _wheel(78, 68, 19)
        + tube("M22 68L38 40H70L48 68ZM35 32L48 68M78 68L67 27H59", c.ROSE, 3.5, 3)
        + box(27, 28, 17, 5, c.COCOA)
        + disc(48, 68, 4, c.SILVER)
    )


def tandem():
    return (
        _wheel(16, 68, 15)
        + _wheel(84, 68, 15)
        + tube("M16 68L28 46H78L60 68H16M26 38L36 68L52 46M50 38L60 68M84 68L75 32H68", c.ROSE, 3, 3)
        + box(19, 34, 14, 5, c.COCOA)
        + box(44, 34, 14, 5, c.COCOA)
        + m.heart(40, 17, 10, c.ROSE, True)
    )


def boat():
    return (
        tube("M50 6V70", c.COCOA, 3, 3)
        + shape("M55 10Q82 34 86 60H55", c.WHITE)
        + shape("M45 22L16 60H45", c.PINK)
        + m.heart(66, 46, 7)
        + shape("M8 67H92L78 88H22", c.RED)
        + _waves(85)
    )


def ferry():
    return (
        box(52, 16, 15, 24, c.RED, 2)
        + band(52, 22, 15, 5, c.WHITE)
        + box(22, 36, 54, 26, c.WHITE, 5)
        + "".join(disc(x, 48, 4.5, c.SKY) for x in (34, 49, 64))
        + shape("M5 60H95L82 86H16", c.NAVY)
        + stroke("M12 67H88", c.GOLD, 3)
        + _waves(84)
        + cluster([(44, 9, 5), (35, 10, 6)], c.WHITE)
    )


def balloon():
    envelope = shape("M40 68C-10 36 22 3 50 3S110 36 60 68", c.ROSE)
    return (
        stroke("M40 66L43 82M60 66L57 82", c.COCOA, 2.5)
        + filled(envelope, oval(50, 34, 21, 40, c.CREAM, False), oval(50, 34, 8, 40, c.GOLD, False))
        + box(39, 80, 22, 16, c.WOOD, 4)
    )


def lighthouse():
    return (
        pair(flat("M50 24L0 8V38", c.GOLD, 0.55), 50)
        + filled(shape("M39 34H61L69 90H31", c.WHITE), stroke("M20 52L80 44M20 78L80 70", c.RED, 12))
        + box(41, 17, 18, 15, c.LEMON, 1)
        + shape("M36 17L50 4L64 17", c.RED)
        + box(34, 31, 32, 5, c.COAL, 2)
        + box(20, 88, 60, 8, c.SLATE, 4)
    )


def castle():
    wall = c.tint(c.LILAC, 0.6)
    turret = box(9, 44, 20, 48, wall, 1) + shape("M5 45L19 18L33 45", c.ROSE) + band(16, 54, 6, 11, c.VIOLET, 3)
    return (
        box(39, 30, 22, 40, wall, 1)
        + shape("M34 31L50 3L66 31", c.ROSE)
        + band(47, 37, 6, 11, c.VIOLET, 3)
        + shape("M28 92V54H37V60H45V54H55V60H63V54H72V92", wall)
        + pair(turret, 50)
        + shape("M41 92V78A9 9 0 0 1 59 78V92", c.COCOA)
    )


def rainbow():
    arcs = "".join(
        stroke(f"M{50 - r} 70a{r} {r + 6} 0 0 1 {2 * r} 0", colour, 7.5)
        for r, colour in ((40, c.ROSE), (33, c.GOLD), (26, c.MINT), (19, c.SKY))
    )
    return (
        stroke("M20.5 70a29.5 35.5 0 0 1 59 0", c.outline(c.LILAC), 32)
        + arcs
        + pair(cluster([(11, 75, 9), (22, 70, 11), (33, 76, 8), (22, 78, 8)], c.WHITE), 50)
    )


def rocket():
    ship = (
        place(m.flame(0, 0, 16), 50, 88, turn=180)
        + pair(shape("M36 52Q18 62 20 84L38 73", c.ROSE), 50)
        + filled(shape("M50 0Q78 26 63 76H37Q22 26 50 0", c.WHITE), band(0, 0, 100, 21, c.ROSE))
        + disc(50, 40, 9, c.SKY)
    )
    return turned(ship, 30, 50, 50)


def weather():
    return (
        around(tube("M64 5V10", c.GOLD, 4, 3), 8, 64, 35)
        + disc(64, 35, 19, c.GOLD)
        + stroke("M28 84L25 93M46 84L43 93M64 84L61 93", c.SKY, 5)
        + cluster([(20, 62, 14), (38, 50, 20), (58, 60, 16), (72, 65, 11), (40, 64, 12)], c.WHITE)
    )


def museum():
    return (
        box(16, 36, 68, 48, c.shade(c.SAND, 0.3), 0)
        + "".join(box(x, 38, 10, 44, c.CREAM, 1) for x in (15, 35, 55, 75))
        + shape("M5 37L50 8L95 37", c.SAND)
        + disc(50, 26, 5, c.GOLD)
        + box(6, 82, 88, 10, c.SAND, 2)
    )


def townhall():
    return (
        box(8, 56, 84, 37, c.SAND, 2)
        + shape("M3 57L12 44H88L97 57", c.TEAL)
        + box(35, 24, 30, 69, c.CREAM, 1)
        + shape("M30 25L50 3L70 25", c.TEAL)
        + disc(50, 41, 9, c.WHITE)
        + stroke("M50 35V41H55", c.INK, 2)
        + shape("M42 93V76A8 8 0 0 1 58 76V93", c.COCOA)
        + pair(box(16, 66, 11, 15, c.SKY), 50)
    )


def big_wheel():
    colours = (c.ROSE, c.GOLD, c.MINT, c.SKY) * 2
    spots = [polar(50, 43, 35, 45 * i) for i in range(8)]
    return (
        around(stroke("M50 43V8", c.LILAC, 2), 8, 50, 43)
        + tube(ring_path(50, 43, 35), c.LILAC, 2.5, 2.5)
        + tube("M32 96L50 43L68 96", c.CREAM, 4, 3)
        + "".join(box(x - 7, y - 4, 14, 12, colour, 5) for (x, y), colour in zip(spots, colours))
        + disc(50, 43, 5, c.GOLD)
    )


def coaster():
    car = (
        disc(-8, -24, 6, c.SAND)
        + disc(8, -24, 6, c.WOOD)
        + shape("M-20 -20H14Q24 -18 22 -4H-20", c.ROSE)
        + pair(disc(11, -3, 4, c.COAL))
    )
    return (
        stroke("M12 56V94M28 42V94M46 42V94M64 60V94M82 74V94M12 76H82", c.LILAC, 3.5)
        + tube("M4 68Q30 22 54 48T96 72", c.VIOLET, 5, 3)
        + place(car, 44, 38, turn=18)
    )


def tent():
    stripes = stroke("M20 50V100M50 50V100M80 50V100", c.RED, 14)
    return (
        stroke("M50 20V3", c.INK, 2)
        + shape("M50 3L66 8L50 13", c.GOLD)
        + filled(box(12, 52, 76, 40, c.CREAM, 2), stripes)
        + filled(shape("M4 54Q36 40 50 18Q64 40 96 54Q50 64 4 54", c.RED), pair(flat("M50 18L20 62H40", c.CREAM), 50))
        + shape("M36 92Q48 80 50 64Q52 80 64 92", c.INK)
    )


def comet():
    return (
        shape("M20 52L92 6L72 40L96 30L52 82", c.tint(c.SKY))
        + m.star(34, 68, 28, c.GOLD, True, waist=0.6)
        + m.sparkle(82, 72, 10, c.LILAC)
    )


def fish():
    return (
        shape("M68 50L95 28Q88 50 95 72", c.ORANGE)
        + filled(
            shape("M4 50C24 12 64 22 78 50C64 78 24 88 4 50", c.GOLD),
            stroke("M44 20Q54 50 44 80M60 20Q68 50 60 80", c.ORANGE, 5),
        )
        + dot(23, 45, 4, c.INK)
    )
