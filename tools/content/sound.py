"""All of the game's sound: the built-in effects and jingle, the music packages and the voice packages."""

from . import tables
from .synth import effects, music, voices

LOOPS = {"main": "Main Loop", "halloween": "Halloween Loop", "xmas": "Xmas Loop"}

# The range, in MIDI numbers, from which a speaker's own pitch is drawn.
CAST_PITCH = (48, 59)
GUIDE_PITCH = (66, 68)
GUIDE = "Zivi"


def _story_takes(rows):
    return [(line, mood) for line, _english, _note, mood in rows if mood in voices.MOODS]


def _sheet_takes(script):
    return [(f"{token:03}", mood) for _name, _section, token, _text, mood in script.sheet_rows()[1:]]


def _collect_voice(out, speaker, pitch, takes):
    """Both packages hold every mood; "Takes" says which of them stands for which line."""
    for package in (f"{speaker.lower()}/audio", f"{speaker.lower()}/full_va"):
        for mood in voices.MOODS:
            out.sound(package, mood, voices.utterance, speaker, *pitch, mood)
        out.text(package, "Takes", tables.table_text(takes))


def collect(out):
    for name in effects.EFFECTS:
        out.sound(None, name, effects.effect, name)
    out.sound(None, "jingle", music.jingle)

    for song, clip in LOOPS.items():
        out.sound(f"music/{song}", clip, music.loop, song)
    out.sound("music/main", "Main Loop Intro", music.lead_in)

    _collect_voice(out, GUIDE, GUIDE_PITCH, _story_takes(tables.read_table("Localizations")))
    for script in tables.scripts():
        _collect_voice(out, script.name, CAST_PITCH, _story_takes(script.story_rows()) + _sheet_takes(script))
