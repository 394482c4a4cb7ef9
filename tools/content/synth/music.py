"""The music: four loops, the main theme's lead-in and the title jingle.

A score is a list of bars, each a chord and a melody. A melody has one word per eighth note:
a pitch, "-" to hold the note before, or "." for a rest.
"""

import random
from dataclasses import dataclass
from typing import Callable

from .instruments import bass, bell, breath, marimba, music_box, pad, piano
from .track import Track, pitch

# The game starts the main loop this long after its lead-in.
LEAD_IN_SECONDS = 0.581
PEAK = 0.8

# The bass note, then the voicing.
CHORDS = {
    "C": "C3 G3 C4 E4",
    "Cmaj7": "C3 G3 B3 E4",
    "Am": "A2 A3 C4 E4",
    "Am7": "A2 G3 C4 E4",
    "Dm": "D3 A3 D4 F4",
    "Dm7": "D3 A3 C4 F4",
    "D7": "D3 A3 C4 F#4",
    "E7": "E3 G#3 B3 D4",
    "Em7": "E3 G3 B3 D4",
    "F": "F2 A3 C4 F4",
    "Fmaj7": "F2 A3 C4 E4",
    "Fm": "F2 Ab3 C4 D4",
    "G": "G2 G3 B3 D4",
    "G7": "G2 B3 D4 F4",
    "Gm7": "G2 F3 Bb3 D4",
    "Bb": "Bb2 F3 Bb3 D4",
}


@dataclass(frozen=True)
class Song:
    tempo: int
    # One word per eighth note: the index of the chord note that the accompaniment plays, or a rest.
    figure: str
    accompaniment: Callable
    # The score is played once for each of these instruments.
    leads: tuple
    brush_cutoff: int
    bars: tuple
    swing: float = 0.0


SONGS = {
    "main": Song(
        tempo=84,
        figure="0 . 1 2 . 3 2 .",
        accompaniment=piano,
        leads=(music_box, marimba),
        brush_cutoff=2600,
        swing=0.16,
        bars=(
            ("Cmaj7", "E5 - - G5 D5 - C5 -"),
            ("Am7", "E5 - - - . . C5 D5"),
            ("Fmaj7", "E5 - A5 - G5 - E5 C5"),
            ("G", "D5 - - - . . . ."),
            ("Cmaj7", "E5 - - G5 D5 - C5 -"),
            ("Am7", "A4 - C5 - E5 - - G5"),
            ("Dm7", "F5 - E5 C5 A4 - D5 -"),
            ("C", "C5 - - - . . . ."),
            ("Fmaj7", ". . A5 G5 A5 - C6 -"),
            ("Em7", "G5 - - - E5 - . ."),
            ("Dm7", ". . F5 E5 F5 - A5 -"),
            ("Am7", "E5 - - - C5 - . ."),
            ("Fmaj7", "A4 - C5 - E5 - A5 -"),
            ("Fm", "G5 - - F5 D5 - C5 -"),
            ("Dm7", "D5 - - - . . A4 C5"),
            ("G7", "D5 - - - . . . ."),
        ),
    ),
    "date": Song(
        tempo=92,
        figure="0 . 1 2 1 .",
        accompaniment=piano,
        leads=(marimba, music_box),
        brush_cutoff=4200,
        swing=0.1,
        bars=(
            ("F", "A5 - C6 - A5 -"),
            ("Dm7", "F5 - - E5 D5 -"),
            ("Gm7", "D5 - F5 - A5 -"),
            ("C", "G5 - - - . ."),
            ("F", "A5 - C6 - D6 -"),
            ("Am7", "C6 - A5 - E5 -"),
            ("Bb", "D5 - F5 - G5 -"),
            ("C", "F5 - - - . ."),
        ),
    ),
    "halloween": Song(
        tempo=100,
        figure="0 . 2 . 1 . 3 .",
        accompaniment=marimba,
        leads=(marimba, bell),
        brush_cutoff=1500,
        swing=0.28,
        bars=(
            ("Am", "A4 . C5 . E5 . D#5 E5"),
            ("Am", "C5 . A4 . . . E4 G#4"),
            ("Dm", "A4 . D5 . F5 . E5 F5"),
            ("E7", "E5 - B4 . . . . ."),
            ("Am", "A4 . C5 . E5 . D#5 E5"),
            ("F", "A5 . F5 . C5 - - ."),
            ("E7", "B4 C5 D5 . G#4 . B4 ."),
            ("Am", "A4 - - . . . . ."),
            ("Dm", "F5 - - E5 D5 . A4 ."),
            ("Am", "E5 - - D5 C5 . A4 ."),
            ("E7", "B4 . D5 . F5 . E5 D5"),
            ("Am", "C5 . E5 - - . . ."),
            ("F", "A5 - - G#5 A5 . F5 ."),
            ("Dm", "D5 . F5 . A5 - - ."),
            ("E7", "G#5 . F5 . E5 . D5 ."),
            ("E7", "B4 - - . E4 . . ."),
        ),
    ),
    "xmas": Song(
        tempo=108,
        figure="0 . 2 . 3 .",
        accompaniment=piano,
        leads=(bell, music_box),
        brush_cutoff=6000,
        bars=(
            ("C", "G5 - - E5 C5 -"),
            ("Em7", "D5 - E5 - G5 -"),
            ("F", "A5 - - C6 A5 -"),
            ("C", "G5 - - - . ."),
            ("Dm7", "F5 - - A5 F5 -"),
            ("Am7", "E5 - G5 - C5 -"),
            ("D7", "D5 - E5 - F#5 -"),
            ("G", "G5 - - - . ."),
            ("C", "C6 - - G5 E5 -"),
            ("E7", "B5 - G#5 - E5 -"),
            ("Am", "A5 - - E5 C5 -"),
            ("Fm", "D5 - - - F5 -"),
            ("C", "E5 - G5 - C6 -"),
            ("Dm7", "A5 - - F5 D5 -"),
            ("G7", "B4 - F5 - D5 -"),
            ("C", "C5 - - - . ."),
        ),
    ),
}


def _notes(melody):
    """The (eighth, MIDI pitch, eighths held) of each note of a melody."""
    notes = []
    for eighth, word in enumerate(melody.split()):
        if word == "-":
            notes[-1][2] += 1
        elif word != ".":
            notes.append([eighth, pitch(word), 1])
    return notes


def _play_bar(track, song, start, bar, lead, touch):
    eighth = 30 / song.tempo
    figure = song.figure.split()
    chord = [pitch(name) for name in CHORDS[bar[0]].split()]

    def at(index):
        return start + eighth * (index + song.swing * (index % 2))

    for midi in chord[1:]:
        track.add(start, pad(midi, eighth * len(figure) * 1.25), 0.035)
    for index, word in enumerate(figure):
        if word == "0":
            track.add(at(index), bass(chord[0], 1.6), 0.42)
        elif word != ".":
            track.add(at(index), song.accompaniment(chord[int(word)], 1.2), 0.2 * touch())
        if index % 4 == 2:
            track.add(at(index), breath(song.brush_cutoff, 0.11), 0.07 * touch())
    for index, midi, held in _notes(bar[1]):
        track.add(at(index), lead(midi, eighth * held + 0.6), 0.36 * touch())


def loop(name):
    song = SONGS[name]
    hand = random.Random(name)
    bar_seconds = 30 / song.tempo * len(song.figure.split())
    score = [(bar, lead) for lead in song.leads for bar in song.bars]
    track = Track()
    for number, (bar, lead) in enumerate(score):
        _play_bar(track, song, number * bar_seconds, bar, lead, lambda: hand.uniform(0.82, 1))
    return track.reverb(0.16, 1).loop(len(score) * bar_seconds).wav(PEAK)


def lead_in():
    track = Track()
    pickup = ("G4", "C5", "D5")
    for index, name in enumerate(pickup):
        track.add(index * LEAD_IN_SECONDS / len(pickup), music_box(pitch(name), 0.8))
    return track.reverb(0.16).fade_out().wav(PEAK / 2)


def jingle():
    track = Track()
    for index, midi, held in _notes("G4 C5 D5 E5 - G5 A5 - G5 D6 C6 - - - - -"):
        track.add(index * 0.17, music_box(midi, 0.17 * held + 0.8), 0.5)
    for at, name in ((0.51, "Fmaj7"), (1.7, "Cmaj7")):
        for index, note in enumerate(CHORDS[name].split()):
            track.add(at + index * 0.03, piano(pitch(note), 2.0), 0.25)
    return track.reverb(0.2, 0.8).fade_out(0.3).wav(PEAK)
