"""The hybrid and human stages, from the waist up. The origin is between the eyes, and the waist is at y = 655."""

from .. import colours as c
from ..props import prop
from ..svg import band, box, clipped, filled, flat, mirrored, oval, pair, place, shape, stretched, stroke, turned
from . import faces, limbs, moods

WAIST = 655
HAT_Y = -112
HEAD_SCALE = 1.12
NECK_PIVOT = (0, 130)
UNDER_HAT = flat("M-120 -140H120L180 -70V300H-180V-70", c.WHITE)
HOOD = "M-150 40C-190 -300 190 -300 150 40"


def _torso_path(look, clothes):
    waist = look.build.waist
    return (
        f"M-52 188Q-100 218 -166 242Q-180 300 -172 390Q{-waist - 6} 520 {-waist} 620L{-waist - 4} 720H{waist + 4}L{waist} 620"
        f"Q{waist + 6} 520 172 390Q180 300 166 242Q100 218 52 188Q36 {clothes.neckline - 14} 0 {clothes.neckline}Q-36 {clothes.neckline - 14} -52 188"
    )


def _torso(look, clothes):
    shadow = flat("M190 240Q130 420 112 720H220", c.INK, 0.12) + flat("M-190 330Q-150 460 -136 720H-220", c.INK, 0.07)
    folds = pair(stroke("M170 410Q146 380 142 340", c.INK, 4, 0.16))
    path, sleeve = _torso_path(look, clothes), clothes.sleeve or clothes.cloth
    # The body takes the sleeves' colour at its edge, so that a white shirt leaves no pale seam under a dark coat.
    return filled(
        shape(path, sleeve),
        band(-164, 170, 328, 560, clothes.cloth),
        clothes.front,
        shadow,
        folds,
        flat("M-70 190Q0 310 90 200", c.INK, 0.08),
    )


def _neck(skin):
    return filled(
        shape("M-54 90L-51 176Q-52 196 -76 206L0 330L76 206Q52 196 51 176L54 90", skin),
        flat("M-60 90H60V166Q10 222 -60 178", c.shade(skin, 0.17)),
        stroke("M-34 238L-10 246M34 238L10 246", c.shade(skin, 0.25), 3),
    )


def _each_arm(arms, draw, wanted=lambda arm: True):
    left, right = (draw(arm) if wanted(arm) else "" for arm in arms)
    return right + mirrored(left)


def _hood(look):
    """Pyjama hood: the top of his animal's head, above his own face."""
    species = look.species
    rim = HOOD + "Q140 -96 0 -96T-150 40"
    eyes = pair(oval(56, -158, 11, 14, faces.LASH, False) + oval(53, -163, 4, 4, c.WHITE, False))
    return (
        place(pair(place(species.ear, *species.ear_at)) + species.crest, 0, -112, 1.08)
        + filled(shape(rim, species.fur), place(species.markings, 0, -158), eyes)
        + place(species.nose, 0, -152, 0.8)
    )


def head(look, mood, hybrid, clothes):
    species, hair = look.species, look.hair
    face = shape(faces.head_path(look.build.jaw), look.skin)
    hair_shadow = place(flat(hair.path, c.shade(look.skin, 0.17)), 3, 12)
    cheek_shadow = flat("M96 -60Q104 70 20 156H130V-60", c.shade(look.skin, 0.4), 0.2)
    beast_ears = (
        pair(place(species.ear, *species.hybrid_ear_at, 1.12)) + place(species.crest, 0, -46) + species.hybrid_crest
        if hybrid and not clothes.hood
        else ""
    )
    own_ears = "" if hybrid and species.ear else faces.ears(look.skin)
    hair_front = (
        clipped(shape(HOOD, c.WHITE) if clothes.hood else UNDER_HAT, hair.front())
        if clothes.hood or clothes.hides_hair
        else hair.front()
    )
    hat = _hood(look) if clothes.hood else place(clothes.hat_of(look), 0, HAT_Y)
    return (
        beast_ears
        + own_ears
        + filled(face, species.hybrid_markings if hybrid else "", cheek_shadow, hair_shadow)
        + faces.features(look, mood, face, species.hybrid_nose if hybrid else None)
        + hair_front
        + faces.brows(look, mood)
        + place(clothes.mask or look.eyewear, faces.TURN / 2)
        + hat
    )


def dummy(look, clothes):
    """The clothes on a dressmaker's dummy."""
    sleeves = pair(limbs.sleeve(limbs.HANGING, clothes.sleeve or clothes.cloth))
    top = (
        oval(0, 0, 112, 150, c.SAND)
        + (_hood(look) if clothes.hood else "")
        + clothes.mask
        + place(clothes.hat or "", 0, HAT_Y)
    )
    gloves = pair(limbs.hand(limbs.Arm((260, 600), (250, 500)), clothes, c.SAND)) if clothes.big_gloves else ""
    body = clothes.behind + sleeves + _neck(c.SAND) + _torso(look, clothes) + clothes.collar
    return clipped(box(-400, -400, 800, 920, c.WHITE, 120), body) + top + gloves


def figure(look, mood, hybrid=False, clothes=None, holding=None):
    """`holding` names the prop of the "present" pose, when it is not his usual one."""
    clothes = clothes or look.clothes
    # The cocky ones keep a hand on the hip.
    pose = "offer" if mood.pose == "present" and not look.smirk else mood.pose
    arms, sleeve, broad = limbs.POSES[pose], clothes.sleeve or clothes.cloth, look.build.width
    torso = flat(_torso_path(look, clothes), c.WHITE)

    def tilted(drawing):
        return turned(place(drawing, 0, 2, HEAD_SCALE), mood.tilt, *NECK_PIVOT)

    tail = look.species.hybrid_back + place(look.species.tail, 176, 640, 1.55, line=5.5) if hybrid else ""
    behind_head = (
        shape(HOOD + "Q150 200 0 220T-150 40", c.shade(look.species.fur)) if clothes.hood else look.hair.back()
    )
    if clothes.hides_hair:
        behind_head = clipped(UNDER_HAT, behind_head)
    body = (
        _each_arm(arms, lambda arm: limbs.sleeve(arm, sleeve))
        + _neck(look.skin)
        + _torso(look, clothes)
        + clothes.collar
    )
    held = prop(holding or look.prop, -96 * broad, 416, 196, 8) if mood.pose == "present" else ""
    forearms = _each_arm(
        arms,
        lambda arm: limbs.forearm(arm, sleeve, torso) + limbs.hand(arm, clothes, look.skin),
        lambda arm: not arm.behind,
    )
    return (
        tail
        + stretched(clothes.behind, broad)
        + tilted(behind_head)
        + stretched(body, broad)
        + tilted(head(look, mood, hybrid, clothes))
        + held
        + stretched(forearms, broad)
        + place(moods.sign(mood), 226, -130)
    )
