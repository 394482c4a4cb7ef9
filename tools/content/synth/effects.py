"""The sound effects. The tuned ones keep to the main theme's key, so they never clash with it."""

from .instruments import bell, breath, glide, marimba, music_box, piano, wood
from .track import Track, pitch

# Peak levels: what is heard constantly is far quieter than what marks an occasion.
FAINT, QUIET, CLEAR, FESTIVE = 0.3, 0.6, 0.78, 0.95


def _run(instrument, notes, step=0.0, ring=0.4, at=0.0, gain=1.0):
    """Notes one after another, or a chord when there is no step."""
    return [(at + step * n, instrument(pitch(name), ring), gain) for n, name in enumerate(notes.split())]


def _slide(start, end, seconds, at=0.0, wobble=0.0):
    return [(at, glide(pitch(start), pitch(end), seconds, wobble), 1.0)]


def _whoosh(seconds, at=0.0):
    return [(at, breath(1400, seconds, seconds * 0.6), 0.7)]


def _tick(note):
    return _run(wood, note, ring=0.07)


def _tap(notes, step=0.055):
    return _run(marimba, notes, step, 0.22)


def _fanfare(run, chord):
    landing = 0.085 * len(run.split())
    return _run(music_box, run, 0.085, 0.6) + _run(piano, chord, 0.012, 1.3, landing, 0.55)


# name: (level, reverb, parts). The parts are made only when the effect is built.
EFFECTS = {
    "alert": (CLEAR, 0.1, lambda: _run(bell, "G5 E5", 0.13, 0.6)),
    "arrow00": (QUIET, 0, lambda: _slide("G5", "D5", 0.08)),
    "arrow01": (QUIET, 0, lambda: _slide("D5", "G5", 0.08)),
    "badreaction": (CLEAR, 0.06, lambda: _slide("E4", "D4", 0.16) + _slide("D4", "A3", 0.34, 0.17, 0.3)),
    "cancel00": (QUIET, 0, lambda: _tap("G4 D4")),
    "cancel01": (QUIET, 0, lambda: _tap("E5 A4")),
    "cancel02": (QUIET, 0, lambda: _tap("C5 G4")),
    "cancel03": (QUIET, 0, lambda: _slide("A4", "D4", 0.12)),
    "cancel04": (QUIET, 0, lambda: _tap("D5 A4 E4")),
    "cantdo": (QUIET, 0, lambda: _tap("D4 D4", 0.11)),
    "cashmachine": (CLEAR, 0.1, lambda: _run(wood, "C5 E5 C5", 0.04, 0.07) + _run(bell, "C6 G6", 0.05, 0.8, 0.13)),
    "check": (QUIET, 0, lambda: _tap("E5 A5")),
    "checkmark": (QUIET, 0.08, lambda: _run(music_box, "G5 C6", 0.07)),
    "click2": (QUIET, 0, lambda: _tap("A4")),
    "clickbutton": (QUIET, 0, lambda: _slide("G4", "E5", 0.06) + _tick("E5")),
    "clickdrip": (QUIET, 0.05, lambda: _tick("C5") + _slide("C5", "C6", 0.09, 0.02)),
    "clickorselect00": (QUIET, 0, lambda: _tap("C5 G5")),
    "clickorselect01": (QUIET, 0, lambda: _tap("G5 C5")),
    "clickorselect02": (QUIET, 0, lambda: _tap("D5 A5")),
    "clicky00": (QUIET, 0, lambda: _tick("G5")),
    "clicky01": (QUIET, 0, lambda: _tick("E5")),
    "clicky03a": (QUIET, 0, lambda: _run(wood, "C5 G5", 0.035, 0.07)),
    "clicky04": (QUIET, 0, lambda: _tick("A4")),
    "clicky3b": (QUIET, 0, lambda: _run(wood, "G5 C5", 0.035, 0.07)),
    "cling": (QUIET, 0.1, lambda: _run(bell, "E6", ring=0.6)),
    "coins": (0.3, 0.05, lambda: _run(bell, "A5 E6", 0.06, 0.25)),
    "complete1": (CLEAR, 0.12, lambda: _fanfare("E5 G5", "C4 G4 C6")),
    "date_mooddown": (CLEAR, 0.06, lambda: _slide("A4", "E4", 0.14) + _slide("E4", "C4", 0.26, 0.15)),
    "date_moodup": (CLEAR, 0.14, lambda: _run(bell, "C6 E6 G6", 0.06, 0.7)),
    "ding": (QUIET, 0.1, lambda: _run(bell, "C6", ring=0.8)),
    "ding1": (QUIET, 0.1, lambda: _run(bell, "G5", ring=0.8)),
    "drip00": (QUIET, 0.08, lambda: _slide("A4", "A5", 0.09)),
    "faq": (QUIET, 0.05, lambda: _tap("D5 C5 G5", 0.09)),
    "girlfullunlock": (FESTIVE, 0.18, lambda: _fanfare("C5 E5 G5 A5 G5 C6 E6", "C4 G4 E5 G5 D6")),
    "girlhoverselect": (FAINT, 0, lambda: _slide("C5", "E5", 0.07)),
    "hearts1": (QUIET, 0.14, lambda: _run(music_box, "G5 A5 C6", 0.05)),
    "hoverselect": (FAINT, 0, lambda: _tick("A5")),
    "hoverselect00": (FAINT, 0, lambda: _tick("C5")),
    "hoverselect01": (FAINT, 0, lambda: _tick("D5")),
    "hoverselect02": (FAINT, 0, lambda: _tick("E5")),
    "hoverselect04": (FAINT, 0, lambda: _tick("C6")),
    "hoverselect06": (FAINT, 0, lambda: _tap("G5")),
    "hoverselect3a": (FAINT, 0, lambda: _tap("E5")),
    "hoverselect3b": (FAINT, 0, lambda: _tap("D5")),
    "hoverselectlist00": (FAINT, 0, lambda: _tick("G4")),
    "joblevelup": (CLEAR, 0.1, lambda: _run(marimba, "C5 E5 G5 C6", 0.07)),
    "levelup": (CLEAR, 0.14, lambda: _fanfare("G4 C5 E5 G5", "C4 E5 C6")),
    "magic1": (CLEAR, 0.22, lambda: _run(bell, "C5 D5 E5 G5 A5 C6 D6 E6", 0.04, 0.6)),
    "newgirlarrives1": (FESTIVE, 0.16, lambda: _fanfare("E5 D5 E5 G5", "F4 A4 E5 A5")),
    "newgirlarrives2": (FESTIVE, 0.16, lambda: _fanfare("A4 C5 D5 E5", "G3 D5 G5")),
    "nextgirllevel": (FESTIVE, 0.16, lambda: _fanfare("C5 D5 E5 G5 A5", "F4 C5 A5 C6")),
    "notenoughtime": (CLEAR, 0.04, lambda: _run(wood, "G5 D5", 0.11, 0.07) + _slide("E4", "C4", 0.25, 0.22)),
    "okbutton": (QUIET, 0.05, lambda: _tap("E5 G5 C6", 0.045)),
    "phonebubble": (QUIET, 0.03, lambda: _slide("E5", "C6", 0.07)),
    "phonering": (CLEAR, 0.06, lambda: _tap("E5 G5 E5 G5", 0.08) + _run(marimba, "E5 G5 E5 C6", 0.08, at=0.55)),
    "phonevibrate": (QUIET, 0, lambda: _slide("C3", "C3", 0.18, 0, 1.5) + _slide("C3", "C3", 0.18, 0.24, 1.5)),
    "portalsting": (CLEAR, 0.3, lambda: _whoosh(0.5) + _run(bell, "A4 E5 A5 C6 E6", 0.05, 0.7, 0.08)),
    "poke": (QUIET, 0, lambda: _slide("C4", "C5", 0.11)),
    "purchase": (CLEAR, 0.14, lambda: _run(bell, "G5 C6 E6 G6", 0.06, 0.7)),
    "qparrives": (CLEAR, 0.2, lambda: _whoosh(0.3) + _run(bell, "G5 A5 C6 E6", 0.06, 0.6, 0.1)),
    "qpleaves": (QUIET, 0.2, lambda: _whoosh(0.3) + _run(bell, "E6 C6 A5 G5", 0.06, 0.6)),
    "reset": (FESTIVE, 0.22, lambda: _whoosh(0.8) + _fanfare("C6 A5 G5 E5 C5 E5 G5 A5 C6", "C3 G3 E4 D5 G5")),
    "s30260": (QUIET, 0.1, lambda: _whoosh(0.35)),
    "select": (QUIET, 0, lambda: _tap("C5")),
    "talkbutton": (QUIET, 0, lambda: _slide("G4", "A4", 0.07) + _slide("C5", "E5", 0.08, 0.08)),
    "tickle": (QUIET, 0.05, lambda: _slide("C5", "A5", 0.3, 0, 1.6)),
    "timeblockadded": (CLEAR, 0.14, lambda: _run(wood, "G5 D5 G5", 0.1, 0.07) + _run(bell, "C5 G5 E6", 0.03, 1, 0.3)),
    "unknown00": (QUIET, 0.05, lambda: _tap("A4 D5", 0.12)),
    "unlock00": (CLEAR, 0.14, lambda: _tick("C5") + _run(music_box, "G5 C6 E6", 0.07, 0.7, 0.07)),
}


def effect(name):
    level, reverb, parts = EFFECTS[name]
    track = Track()
    for at, sound, gain in parts():
        track.add(at, sound, gain)
    if reverb:
        track.reverb(reverb, 0.3)
    return track.fade_out().wav(level)
