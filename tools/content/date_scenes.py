"""Each date scene's packages: its settings and its character as animated skeletons, its voice and music, and the
still pictures that stand in while those load. The scripts are checked here too (date_scripts.py)."""

from art import date_scenes as art
from art.cast import portraits
from art.cast.roster import CAST
from art.rig import Bone, Rig, colours, keys, pairs
from art.svg import picture, place

from . import date_scripts
from .sound import CAST_PITCH
from .tables import records
from .synth import music, voices

REVUV = "revuv"
ANIMATED_OUTFIT = "animated"
# A line's voice takes the tune of the animation that comes with it.
VOICE_MOODS = {
    "arrive": "hello",
    "cheer": "happy",
    "laugh": "laugh",
    "sulk": "grumble",
    "mad": "grumble",
    "thrilled": "surprise",
    "amazed": "surprise",
    "splash": "surprise",
    "shy": "love",
    "adore": "love",
    "gentle": "hmm",
    "listen": "ask",
}
LETTERS_A_SYLLABLE = 9


def _skeleton(out, package, name, rig):
    places, size = rig.layout()
    out.text(package, name, rig.skeleton(), "json")
    out.text(package, f"{name}_atlas", rig.atlas(f"{name}.png", places, size))
    out.svg(package, name, rig.page(places, size))


def _still(out, name, rig, width, height, origin):
    out.svg(None, name, picture(width, height, place(art.still(rig), *origin), line=rig.line))


def _voice(out, package, texts, english):
    for text in texts:
        clip = text.meta.get("voiceover")
        if not clip:
            continue
        mood = VOICE_MOODS.get(text.meta.get("animation", ""), "chat")
        syllables = max(3, min(16, len(english[text.key]) // LETTERS_A_SYLLABLE))
        out.sound(package, clip, voices.line, "Revuv", *CAST_PITCH, mood, syllables)


def pinup():
    """Revuv waving among sparkles, for the deluxe date's invitation."""
    return waving(art.LOOK)


def waving(look):
    """A man waving among sparkles, as the "Animated Pose" outfit shows him: its one animation is "animation"."""
    rig = art.figure(look, ("wave",), ("happy",), "wave", "happy", talks=False)
    rig.bones.append(Bone("sparkles", 0, -500, "root"))
    rig.slots.append(("sparkles", "sparkles"))
    rig.add("sparkles", "sparkles", place(portraits.sparkles(), -400, -1000), (-400, -1000, 800, 1000), shown=True)
    rig.animations = {
        "animation": {
            "bones": {
                "chest": {"rotate": keys((0, 0), (0.6, -2), (1.2, 0), (1.8, 2), (2.4, 0))},
                "head": {"rotate": keys((0, 0), (0.6, -3), (1.2, 0), (1.8, 3), (2.4, 0))},
                "hips": {"translate": pairs((0, 0, 0), (0.6, 0, 10), (1.2, 0, 0), (1.8, 0, 10), (2.4, 0, 0))},
                "sparkles": {"scale": pairs((0, 1, 1), (1.2, 1.04, 1.04), (2.4, 1, 1))},
            },
            "slots": {
                "face": {"attachment": [{"time": 0, "name": "face_happy"}, {"time": 1.9, "name": "face_happy_blink"}, {"time": 2.02, "name": "face_happy"}]},
                "sparkles": {"color": colours((0, "ffffffff"), (1.2, "ffffff60"), (2.4, "ffffffff"))},
            },
        }
    }
    rig.scale = 0.5
    return rig


def collect(out):
    texts, english = date_scripts.check(REVUV)
    revuv, pool, pier = art.revuv(), art.pool_day(), art.pier_night()
    for package, setting in (("revuv/date_pool", pool), ("revuv/date_pier", pier)):
        _skeleton(out, package, "setting", setting)
        _skeleton(out, package, "revuv_date", revuv)
    _still(out, "date_revuv_pool_day", pool, 540, 960, (270, 480))
    _still(out, "date_revuv_pier_night", pier, 540, 960, (270, 480))
    _still(out, "date_revuv_figure", revuv, 800, 1000, (400, 1000))
    _voice(out, "revuv/date_voice", texts, english)
    out.sound("revuv/date_voice", "music_revuv_date", music.loop, "date")
    _skeleton(out, "revuv/revuv_date_pinup", "revuv_pinup", pinup())
    names = {row["Id"]: row["Name"].lower() for row in records("Boys") if row["Id"]}
    for outfit in records("Outfits_Mobile"):
        if outfit["SpriteKey"] == ANIMATED_OUTFIT:
            name = names[outfit["BoyId"]]
            # The portraits are pictures too: the skeleton's come last by name, as the game takes the last of each kind.
            _skeleton(out, f"{name}/{name}_{ANIMATED_OUTFIT}_mobile", "skeleton", waving(CAST[name]))
