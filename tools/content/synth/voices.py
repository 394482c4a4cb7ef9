"""Wordless voices: a few hummed syllables whose tune carries the mood."""

import math
import random

from .track import RATE, Track, hertz

# The first two formants in hertz.
VOWELS = {"a": (730, 1150), "e": (520, 1750), "i": (320, 2150), "o": (480, 850), "u": (330, 800), "m": (250, 500)}

# Each syllable: vowel, start and end in semitones from the speaker's own pitch, seconds.
MOODS = {
    "hello": (("e", 3, 5, 0.12), ("o", 7, 2, 0.26)),
    "chat": (("a", 0, 1, 0.09), ("e", 3, 2, 0.08), ("u", 1, 0, 0.08), ("a", 2, -2, 0.16)),
    "chat2": (("o", 2, 3, 0.1), ("i", 0, 0, 0.07), ("a", 4, 3, 0.09), ("e", 1, 0, 0.08), ("o", 0, -3, 0.14)),
    "ask": (("u", 0, -1, 0.09), ("a", -1, 0, 0.09), ("e", 1, 8, 0.22)),
    "laugh": (("a", 8, 7, 0.08), ("a", 7, 5, 0.08), ("a", 5, 3, 0.08), ("a", 3, 0, 0.13)),
    "happy": (("u", 2, 5, 0.1), ("u", 7, 12, 0.11), ("a", 11, 7, 0.2)),
    "love": (("m", 0, 4, 0.16), ("a", 5, -1, 0.42)),
    "hmm": (("m", 1, -2, 0.2), ("m", -2, 2, 0.24)),
    "surprise": (("o", 1, 11, 0.2),),
    "grumble": (("m", -3, -5, 0.12), ("u", -4, -5, 0.09), ("m", -3, -7, 0.22)),
    "sad": (("o", 3, 1, 0.17), ("u", 1, -5, 0.38)),
    "yawn": (("a", 0, 7, 0.3), ("o", 7, -5, 0.45)),
}

_TABLE_SIZE = 256
_PEAK = 0.3


def _one_period(vowel, frequency, throat):
    """A period of the vowel: the harmonics near its formants stand out."""
    table = [0.0] * _TABLE_SIZE
    for harmonic in range(1, min(14, int(3000 / frequency)) + 1):
        resonance = sum(1 / (1 + ((harmonic * frequency - f * throat) / 130) ** 2) for f in VOWELS[vowel])
        level = (0.9 * (harmonic == 1) + 1.6 * resonance) / harmonic
        table = [old + level * math.sin(math.tau * harmonic * n / _TABLE_SIZE) for n, old in enumerate(table)]
    loudest = max(map(abs, table))
    return [sample / loudest for sample in table]


def _syllable(vowel, start, end, seconds, throat):
    table = _one_period(vowel, hertz((start + end) / 2), throat)
    count, phase, samples = round(seconds * RATE), 0.0, []
    for n in range(count):
        progress = n / count
        vibrato = 0.2 * math.sin(math.tau * 6 * n / RATE)
        phase += hertz(start + (end - start) * progress + vibrato) * _TABLE_SIZE / RATE
        index, between = int(phase), phase % 1
        sample = table[index % _TABLE_SIZE] * (1 - between) + table[(index + 1) % _TABLE_SIZE] * between
        samples.append(sample * math.sin(math.pi * progress**0.65))
    return samples


def utterance(speaker, lowest, highest, mood):
    """The speaker's name decides his pitch (between two MIDI numbers), pace and timbre."""
    character = random.Random(speaker)
    own_pitch = character.uniform(lowest, highest)
    pace, liveliness, throat = (character.uniform(*span) for span in ((0.85, 1.2), (0.7, 1.15), (0.9, 1.15)))
    track, at = Track(), 0.0
    for vowel, start, end, seconds in MOODS[mood]:
        tune = (own_pitch + start * liveliness, own_pitch + end * liveliness)
        track.add(at, _syllable(vowel, *tune, seconds * pace, throat))
        at += seconds * pace + 0.012
    return track.wav(_PEAK)


def line(speaker, lowest, highest, mood, syllables):
    """A spoken line of about `syllables` syllables: the mood's tune, carried on by chatter, so that a mouth can move
    for as long as the words would take."""
    character = random.Random(speaker)
    own_pitch = character.uniform(lowest, highest)
    pace, liveliness, throat = (character.uniform(*span) for span in ((0.85, 1.2), (0.7, 1.15), (0.9, 1.15)))
    chatter = MOODS["chat"] + MOODS["chat2"]
    sounds = list(MOODS[mood])
    while len(sounds) < syllables:
        sounds.insert(len(sounds) - 1, chatter[len(sounds) % len(chatter)])
    track, at = Track(), 0.0
    for vowel, start, end, seconds in sounds:
        tune = (own_pitch + start * liveliness, own_pitch + end * liveliness)
        track.add(at, _syllable(vowel, *tune, seconds * pace, throat))
        at += seconds * pace + 0.03
    return track.wav(_PEAK)
