"""Hairstyles, in the face's coordinates.

A style joins a crown (the outer edge, from the left sideburn over to the right one) to a fringe (from there back across
the brow), and may have something hanging behind the head.
"""

from dataclasses import dataclass

from .. import colours as c
from ..svg import box, cluster, disc, filled, flat, pair, polar, shape, stroke


def _spikes(count, inner, outer, lean):
    step = 196 / count
    path = ""
    for i in range(count):
        start = -98 + step * i
        reach = outer - 26 * abs(start + step / 2) / 90 + 9 * (i % 2)
        points = (
            polar(0, -64, (inner + reach) / 2, start + lean / 3),
            polar(0, -64, reach, start + step / 2 + lean),
            polar(0, -64, inner + 12, start + step * 0.85),
            polar(0, -64, inner, start + step),
        )
        path += "Q{} {} {} {}Q{} {} {} {}".format(*(value for point in points for value in point))
    return "L-128 -40" + path


def _scallops(count, radius):
    return "L-126 -14" + "".join(
        "A34 34 0 0 1 {} {}".format(*polar(0, -66, radius, -112 + 224 * (i + 1) / count)) for i in range(count)
    )


CROWNS = {
    "smooth": "L-122 -10C-152 -100 -126 -204 -6 -202Q36 -206 58 -190C132 -190 148 -90 122 -10",
    "close": "L-118 -20C-136 -120 -100 -186 0 -186C100 -186 136 -120 118 -20",
    "tousled": (
        "L-122 -6Q-138 -8 -150 -22Q-136 -34 -138 -56Q-152 -62 -162 -80Q-142 -88 -136 -112Q-136 -138 -152 -152"
        "Q-126 -156 -108 -170Q-84 -204 -36 -204Q-46 -222 -34 -240Q-20 -214 8 -206Q36 -226 72 -218Q60 -208 62 -196"
        "Q110 -184 124 -148Q142 -142 158 -148Q150 -124 138 -110Q144 -84 160 -70Q148 -58 136 -56Q136 -34 146 -20Q134 -10 122 -6"
    ),
    "swept": (
        "L-122 -12Q-138 -44 -136 -74Q-156 -78 -170 -98Q-144 -102 -134 -124Q-152 -136 -158 -162Q-132 -156 -112 -170"
        "Q-70 -218 0 -212Q40 -212 62 -192Q84 -206 108 -198Q98 -188 98 -176C144 -150 142 -70 122 -12"
    ),
    "quiff": (
        "L-119 -20Q-134 -84 -122 -134Q-148 -160 -146 -200Q-130 -186 -110 -190Q-114 -222 -94 -246Q-72 -224 -40 -228"
        "C50 -242 122 -200 127 -130Q133 -70 119 -20"
    ),
    "crest": "L-117 -20Q-126 -90 -112 -128Q-116 -186 -60 -204Q-20 -222 10 -250Q22 -234 18 -218Q52 -224 84 -240Q88 -214 78 -198Q104 -196 128 -204Q128 -160 114 -128Q126 -90 117 -20",
    "shaggy": (
        "L-128 62Q-140 40 -138 18Q-148 26 -164 26Q-146 -6 -148 -44Q-158 -40 -170 -44Q-150 -74 -146 -110C-134 -190 -60 -210 -8 -204"
        "Q4 -226 32 -230Q22 -216 26 -203C90 -204 138 -166 146 -110Q150 -74 170 -46Q158 -40 148 -44Q146 -6 164 26Q148 26 138 18Q140 40 128 62"
    ),
    "spiky": _spikes(11, 134, 186, 0),
    "wild": _spikes(8, 136, 204, 13),
    "curly": _scallops(10, 138),
}

# Each fringe: its edge, and the strands that run up from it.
FRINGES = {
    "tousled": (
        "L103 -2Q104 -40 94 -68Q90 -50 78 -38Q74 -72 54 -98Q46 -60 10 -32Q20 -62 12 -94Q-4 -62 -36 -46"
        "Q-28 -70 -34 -98Q-52 -64 -84 -48Q-80 -64 -84 -80Q-104 -46 -103 -2",
        "M54 -98Q54 -130 36 -160M12 -94Q14 -124 6 -150M-34 -98Q-36 -128 -26 -156",
    ),
    "parted": (
        "L104 -4Q104 -84 56 -132Q30 -76 -48 -56Q-30 -70 -24 -84Q-58 -60 -98 -54L-104 -4",
        "M56 -132Q62 -160 58 -188M-24 -84Q20 -110 36 -156M-96 -84Q-30 -104 6 -164M78 -140Q108 -116 116 -76",
    ),
    "swept": (
        "L104 -4Q102 -60 86 -84Q84 -104 64 -126Q52 -78 6 -48Q16 -72 14 -92Q-14 -56 -62 -42Q-46 -62 -44 -80Q-72 -56 -102 -48L-104 -4",
        "M64 -126Q68 -160 62 -188M14 -92Q34 -120 38 -160M-44 -80Q-8 -112 4 -164",
    ),
    "back": (
        "L104 -4Q102 -48 90 -66Q94 -96 78 -112Q36 -122 0 -108Q-36 -122 -78 -112Q-94 -96 -90 -66Q-102 -48 -104 -4",
        "M0 -108Q-2 -150 10 -178M-44 -116Q-54 -146 -40 -174M44 -116Q58 -144 56 -168M-90 -66Q-112 -90 -108 -120M90 -66Q112 -90 108 -120",
    ),
    "lick": (
        "L104 -4Q102 -48 90 -66Q92 -98 72 -114Q30 -124 -6 -114Q-30 -92 -18 -56Q-52 -78 -46 -112Q-62 -114 -78 -108Q-94 -94 -90 -66Q-102 -48 -104 -4",
        "M-6 -114Q-10 -160 -60 -196M40 -120Q36 -166 -6 -198M-46 -112Q-60 -150 -92 -168M90 -66Q114 -100 96 -140",
    ),
    "crop": (
        "L104 -4Q102 -50 92 -84L74 -76L64 -98L40 -78L30 -100L2 -76L-6 -100L-34 -78L-40 -100L-68 -78L-74 -96L-92 -82Q-102 -50 -104 -4",
        "M64 -98L58 -124M30 -100L28 -130M-6 -100L-4 -130M-40 -100L-36 -128",
    ),
    "curls": (
        "L104 -4L100 -52A24 24 0 0 1 68 -82A26 26 0 0 1 22 -88A26 26 0 0 1 -26 -84A25 25 0 0 1 -70 -84A24 24 0 0 1 -100 -52L-104 -4",
        "M22 -88q-8 -22 12 -30M-26 -84q-10 -22 8 -32M68 -82q-2 -22 18 -24M-70 -84q-16 -14 -4 -32M-30 -164q20 -16 36 2M50 -150q22 -8 30 12M-90 -136q10 -20 30 -14",
    ),
    "curtains": (
        "L102 66Q106 0 84 -44Q80 -34 80 -24Q56 -84 14 -122Q10 -90 -12 -64Q-8 -96 -12 -120Q-58 -84 -78 -24Q-80 -36 -84 -46Q-106 0 -102 66",
        "M14 -122Q4 -160 8 -196M84 -44Q78 -110 40 -156M-84 -46Q-78 -112 -34 -158",
    ),
    "heavy": (
        "L102 16Q104 -24 94 -50Q88 -36 76 -26Q72 -56 58 -78Q52 -46 28 -28Q28 -52 20 -72Q12 -36 -10 -12Q-16 -44 -20 -72"
        "Q-30 -44 -54 -26Q-54 -52 -58 -76Q-72 -44 -88 -28L-94 -50Q-104 -24 -102 16",
        "M58 -78Q52 -120 34 -152M20 -72Q20 -116 12 -150M-20 -72Q-20 -116 -12 -150M-58 -76Q-54 -120 -36 -152",
    ),
}

SHINE = "M-104 -122Q-60 -176 4 -174Q70 -174 106 -122L84 -134L80 -120L56 -146L46 -130L24 -152L10 -134L-8 -153L-26 -134L-40 -149L-62 -126L-70 -140L-90 -116"


@dataclass(frozen=True)
class Hair:
    colour: str
    crown: str
    fringe: str
    behind: str = ""  # "long", "ponytail", "topknot" or "mane"
    streak: str = ""  # the colour of one odd lock

    @property
    def path(self):
        return "M-112 26" + CROWNS[self.crown] + "L112 26" + FRINGES[self.fringe][0]

    def front(self):
        streak = flat("M-62 -46Q-56 -150 54 -188Q-8 -140 -20 -70", self.streak) if self.streak else ""
        shine = "" if self.crown == "curly" else flat(SHINE, c.WHITE, 0.16 if c.is_dark(self.colour) else 0.3)
        strands = c.tint(self.colour, 0.22) if c.is_dark(self.colour) else c.shade(self.colour, 0.4)
        return filled(
            shape(self.path, self.colour),
            flat("M-190 -110Q-120 -20 -80 -72Q0 -96 80 -72Q120 -20 190 -110V90H-190", c.shade(self.colour, 0.14)),
            streak,
            shine,
            stroke(FRINGES[self.fringe][1], strands, 3.5),
        )

    def back(self):
        deep = c.shade(self.colour, 0.22)
        if self.behind == "long":
            return shape(
                "M-126 -80Q-156 60 -150 160Q-148 200 -128 236H128Q148 200 150 160Q156 60 126 -80", deep
            ) + pair(stroke("M124 60Q120 150 136 226", c.shade(deep, 0.3), 3))
        if self.behind == "ponytail":
            return shape(
                "M50 -170C120 -270 210 -190 192 -60Q184 30 216 100Q176 94 160 60Q160 110 176 150Q96 100 110 -40", deep
            )
        if self.behind == "topknot":
            return disc(0, -212, 44, self.colour) + stroke(
                "M-20 -236Q-26 -210 -14 -190M12 -242Q24 -214 14 -190", deep, 4
            )
        if self.behind == "mane":
            return pair(
                shape(
                    "M0 -200Q130 -210 168 -100Q156 -100 150 -104Q186 -50 184 14Q170 4 160 0Q182 60 166 120Q156 104 144 98Q146 160 104 200H0",
                    deep,
                )
            )
        return (
            shape("M-120 0Q-130 90 -118 140L-96 120L-84 150H84L96 120L118 140Q130 90 120 0", deep)
            if self.crown == "shaggy"
            else ""
        )

    def tuft(self):
        """What is left of it on an animal's head, about the top of the skull."""
        if self.crown == "curly":
            return cluster(
                [(-44, 12, 22), (-20, -6, 25), (16, -8, 25), (44, 10, 22), (-14, 22, 22), (18, 22, 22)], self.colour
            )
        if self.behind == "topknot":
            return (
                disc(0, -14, 22, self.colour)
                + shape("M-46 14Q0 -20 46 14Q20 30 0 20Q-20 30 -46 14", self.colour)
                + box(-14, -4, 28, 9, c.CREAM, 4)
            )
        if self.fringe in ("lick", "back"):
            path = "M-40 22Q-62 -4 -54 -34Q-42 -20 -30 -22Q-32 -38 -20 -50Q-6 -28 20 -24Q52 -14 48 20Q24 12 4 28Q-16 14 -40 22"
        elif self.fringe in ("parted", "swept", "curtains"):
            path = (
                "M-68 36Q-52 -22 10 -20Q24 -20 30 -12Q62 -10 64 28Q42 22 30 6Q14 36 -24 44Q-14 34 -12 26Q-38 40 -68 36"
            )
        else:
            path = (
                "M-54 30Q-54 4 -36 -6Q-46 -14 -48 -28Q-26 -26 -14 -16Q-14 -34 0 -46Q4 -26 16 -18Q30 -30 48 -26Q38 -18 38 -6Q56 6 54 30"
                "Q40 26 32 16Q24 38 2 46Q6 32 0 22Q-12 36 -30 38Q-26 28 -28 18Q-38 28 -54 30"
            )
        return filled(
            shape(path, self.colour),
            stroke("M-4 44Q-14 0 8 -46", self.streak, 14) if self.streak else "",
            stroke("M-28 2Q0 -14 28 2", c.WHITE, 6, 0.25),
        )
