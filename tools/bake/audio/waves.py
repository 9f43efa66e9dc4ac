"""Synthesises and measures mono signals, which are sequences of floats."""

import functools
import itertools
import math
import random
from dataclasses import dataclass

from .soundfont import RATE

# The strength of each harmonic. Stopping at the tenth keeps the shapes soft and free of aliasing.
_HARMONICS = {
    "sine": {1: 1},
    "triangle": {n: (-1) ** (n // 2) / n**2 for n in range(1, 11, 2)},
    "square": {n: 1 / n for n in range(1, 11, 2)},
    "saw": {n: 1 / n for n in range(1, 11)},
}
SHAPES = (*_HARMONICS, "noise")
_CYCLE = 8192


@dataclass(frozen=True)
class Wave:
    """A tone or a band of noise that glides from one frequency to another, swelling and then dying away."""

    shape: str
    first: float
    last: float
    time: float = 0.2
    attack: float = 0.003
    wobble: float = 0  # vibratos a second
    flutter: float = 0  # tremolos a second
    focus: float = 1.2  # how narrow the band of noise is

    def samples(self):
        count = round(self.time * RATE)
        ratio = self.last / self.first
        frequencies = [self.first * ratio ** (i / count) for i in range(count)]
        signal = _noise(frequencies, self.focus) if self.shape == "noise" else self._tone(frequencies)
        if self.flutter:
            signal = [x * (0.6 + 0.4 * math.cos(math.tau * self.flutter * i / RATE)) for i, x in enumerate(signal)]
        rise = round(self.attack * RATE)
        return [x * (i / rise if i < rise else ((count - i) / (count - rise)) ** 2) for i, x in enumerate(signal)]

    def _tone(self, frequencies):
        if self.wobble:
            turn = math.tau * self.wobble / RATE
            frequencies = [hertz * (1 + 0.05 * math.sin(turn * i)) for i, hertz in enumerate(frequencies)]
        cycle = _cycle(self.shape)
        return [cycle[int(phase * _CYCLE / RATE) % _CYCLE] for phase in itertools.accumulate(frequencies)]


@functools.cache
def _cycle(shape):
    harmonics = _HARMONICS[shape].items()
    return [sum(level * math.sin(math.tau * n * i / _CYCLE) for n, level in harmonics) for i in range(_CYCLE)]


def _noise(frequencies, focus):
    """White noise through a gliding band-pass filter, then a low-pass an octave up that takes off the hiss."""
    draw = random.Random(len(frequencies)).random
    signal = []
    low = band = soft = 0
    for hertz in frequencies:
        pull = 2 * math.sin(math.pi * hertz / RATE)
        low += pull * band
        band += pull * (draw() - 0.5 - low - band / focus)
        soft += (band - soft) * pull / (0.5 + pull)
        signal.append(soft / math.sqrt(pull))  # a low band holds less of the noise
    return signal


def loudness(signal):
    """The RMS of the loudest 150 ms, weighted roughly as the ear does: less bass, more treble."""
    bass = middle = total = 0
    energy = [0]
    for x in signal:
        bass += (x - bass) * 0.017  # below 120 Hz
        middle += (x - middle) * 0.19  # below 1.5 kHz
        total += (x - bass + 0.6 * (x - middle)) ** 2
        energy.append(total)
    window = round(0.15 * RATE)
    return math.sqrt(max(energy[i] - energy[max(0, i - window)] for i in range(len(energy) - 1, -1, -64)) / window)


def peak(signal):
    return max(max(signal), -min(signal))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * math.log10(amplitude) if amplitude > 0 else -math.inf
