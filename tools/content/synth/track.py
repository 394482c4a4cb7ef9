"""A mono mixing track and the WAV file it becomes."""

import io
import math
import sys
import wave
from array import array
from operator import add

RATE = 22050

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# Delay in seconds and feedback of each echo; the delays share no period, so they blur into a room.
_ROOM = ((0.0437, 0.62), (0.0571, 0.58), (0.0713, 0.54), (0.0929, 0.5))


def pitch(name):
    """The MIDI number of a note such as "C5", "F#4" or "Bb3"."""
    accidental = {"#": 1, "b": -1}.get(name[1], 0)
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + accidental


def hertz(midi):
    return 440 * 2 ** ((midi - 69) / 12)


def low_pass(samples, cutoff):
    share = 1 - math.exp(-math.tau * cutoff / RATE)
    level = 0.0
    return [level := level + share * (sample - level) for sample in samples]


class Track:
    """Sounds laid over each other in time."""

    def __init__(self):
        self.samples = []

    def _grow(self, length):
        self.samples += [0.0] * (length - len(self.samples))

    def add(self, seconds, sound, gain=1.0):
        start = max(0, round(seconds * RATE))
        end = start + len(sound)
        self._grow(end)
        self.samples[start:end] = [old + gain * new for old, new in zip(self.samples[start:end], sound)]
        return self

    def reverb(self, wet, tail=0.5):
        self._grow(len(self.samples) + round(tail * RATE))
        source = low_pass(self.samples, 2400)
        for seconds, feedback in _ROOM:
            delay = round(seconds * RATE)
            echo = [0.0] * delay
            for start in range(0, len(source) - delay, delay):
                block = map(add, source[start : start + delay], echo[start : start + delay])
                echo += [sample * feedback for sample in block]
            self.samples = [dry + wet * room for dry, room in zip(self.samples, echo)]
        return self

    def loop(self, seconds):
        """Folds whatever rings on past the end back onto the start, so that the loop has no seam."""
        length = round(seconds * RATE)
        self._grow(length)
        tail = self.samples[length:]
        del self.samples[length:]
        return self.add(0, tail)

    def fade_out(self, seconds=0.03):
        count = min(len(self.samples), round(seconds * RATE))
        for index in range(count):
            self.samples[-1 - index] *= index / count
        return self

    def wav(self, peak):
        """The track as a 16-bit WAV file whose loudest sample is `peak` of full scale."""
        scale = 32767 * peak / max(map(abs, self.samples))
        frames = array("h", [round(sample * scale) for sample in self.samples])
        if sys.byteorder == "big":
            frames.byteswap()
        data = io.BytesIO()
        with wave.open(data, "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(frames.tobytes())
        return data.getvalue()
