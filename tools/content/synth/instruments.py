"""Soft instruments. Each is called with a MIDI pitch and a length in seconds and gives samples."""

import math
import random
from functools import lru_cache

from .track import RATE, hertz, low_pass


def _shaped(samples, attack, release):
    """Ramps both ends, since a sound that starts or stops at once clicks."""
    rise, fall, count = attack * RATE, release * RATE, len(samples)
    return [sample * min(1, index / rise, (count - index) / fall) for index, sample in enumerate(samples)]


def _struck(partials, attack=0.004):
    """An instrument made of (frequency ratio, level, decay per second) partials."""

    @lru_cache(maxsize=None)
    def play(midi, seconds):
        samples = [0.0] * round(seconds * RATE)
        for ratio, level, decay in partials:
            step, fade = math.tau * hertz(midi) * ratio / RATE, -decay / RATE
            if step < 0.8 * math.pi:
                samples = [old + level * math.exp(fade * n) * math.sin(step * n) for n, old in enumerate(samples)]
        return _shaped(samples, attack, min(0.25, seconds / 2))

    return play


marimba = _struck(((1, 1, 7), (4, 0.16, 26), (9.2, 0.03, 60)))
music_box = _struck(((1, 1, 2.8), (2, 0.22, 5), (3, 0.07, 9), (5.4, 0.04, 20)))
bell = _struck(((1, 1, 3.5), (2.76, 0.2, 7), (5.4, 0.07, 14)))
piano = _struck(((1, 1, 1.7), (2, 0.3, 2.8), (3, 0.1, 4.5), (4, 0.03, 7)), attack=0.008)
bass = _struck(((1, 1, 2.2), (2, 0.4, 4), (3, 0.12, 7)), attack=0.014)
wood = _struck(((1, 1, 55), (2.4, 0.3, 90)), attack=0.0015)


@lru_cache(maxsize=None)
def pad(midi, seconds):
    """Two slightly detuned tones that swell and beat against each other."""
    step = math.tau * hertz(midi) / RATE
    samples = [math.sin(step * n * 0.998) + 0.6 * math.sin(step * n * 1.002) for n in range(round(seconds * RATE))]
    return _shaped(samples, seconds * 0.3, seconds * 0.4)


def glide(start, end, seconds, wobble=0.0):
    """A sine that slides from one MIDI pitch to another: bubbles, drips and sighs."""
    count, phase, samples = round(seconds * RATE), 0.0, []
    for n in range(count):
        progress = n / count
        midi = start + (end - start) * progress + wobble * math.sin(math.tau * 14 * n / RATE)
        phase += math.tau * hertz(midi) / RATE
        samples.append(math.sin(phase) * (1 - progress) ** 0.8)
    return _shaped(samples, 0.006, 0.01)


@lru_cache(maxsize=None)
def breath(cutoff, seconds, attack=0.01):
    """Filtered noise: a brush when short, a whoosh when its attack is long."""
    source = random.Random(cutoff)
    noise = [source.uniform(-1, 1) for _ in range(round(seconds * RATE))]
    return _shaped(low_pass(low_pass(noise, cutoff), cutoff), attack, seconds - attack)
