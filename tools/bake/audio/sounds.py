"""Sound recipes, such as "sine 240>110 time=.1 + marimba G5 C6 at=.05 gain=-3", and their mixing."""

import operator
import re
from array import array
from dataclasses import dataclass

from jobs import cached, digest, run_tool
from tables import ContentError

from . import notation, soundfont, waves
from .soundfont import RATE

_LOUDNESS = -19  # decibels below full scale, by waves.loudness
_CEILING = -2.5  # the highest peak, in dBFS, in the encoded file as in the mix
_TRIES = 3  # encodings, each a little quieter, to bring the peaks under the ceiling
_RING = 0.35  # seconds in which a phrase fades after its last note is released

_LAYER_OPTIONS = {"at": (0, 5), "gain": (-40, 20)}
_WAVE_OPTIONS = {"time": (0.01, 5), "attack": (0, 5), "wobble": (0, 100), "flutter": (0, 100), "focus": (1, 20)}
_PHRASE_OPTIONS = {"step": (0.01, 2), "hold": (0.01, 5)}


@dataclass(frozen=True)
class Phrase:
    """Notes or chords on one instrument, evenly spaced."""

    instrument: str
    chords: tuple
    step: float = 0.1
    hold: float = 0.2

    @property
    def time(self):
        return (len(self.chords) - 1) * self.step + self.hold + _RING

    def track(self, start):
        notes = [soundfont.Note(start + i * self.step, self.hold, key)
                 for i, chord in enumerate(self.chords) for key in chord]
        return soundfont.Track(self.instrument, start=start, end=start + self.time, notes=notes)


@dataclass
class Layer:
    source: object  # a Wave or a Phrase
    at: float = 0
    gain: float = 0


@dataclass
class Sound:
    layers: list
    loudness: float


def parse(entry):
    for key in entry:
        notation.known("key", key, ("name", "what", "sound", "loudness"))
    if not re.fullmatch(r"[a-z]+/(0|[1-9]\d*)", entry["name"]):
        raise ContentError('the name must be a scene and an index, like "run/12"')
    if not isinstance(entry.get("sound"), str):
        raise ContentError('it needs a "sound" recipe in quotes')
    layers = [_parse_layer(text.split()) for text in entry["sound"].split(" + ")]
    return Sound(layers, notation.number("loudness", entry.get("loudness", 0), -30, 6))


def _parse_layer(words):
    if len(words) < 2:
        raise ContentError(f'the layer "{" ".join(words)}" needs a wave and a frequency, or an instrument and notes')
    name = notation.known("wave or instrument", words[0], (*waves.SHAPES, "drums", *notation.INSTRUMENTS))
    parse_source, ranges = (_parse_wave, _WAVE_OPTIONS) if name in waves.SHAPES else (_parse_phrase, _PHRASE_OPTIONS)
    options = notation.options([word for word in words if "=" in word], {**_LAYER_OPTIONS, **ranges})
    placing = {key: options.pop(key) for key in _LAYER_OPTIONS if key in options}
    return Layer(parse_source(name, [word for word in words[1:] if "=" not in word], options), **placing)


def _parse_wave(shape, words, options):
    ends = [notation.number("a frequency", text, 20, 7000) for text in " ".join(words).split(">", 1)]
    wave = waves.Wave(shape, ends[0], ends[-1], **options)
    if wave.attack >= wave.time:
        raise ContentError(f"the {shape}'s attack must be shorter than its time")
    return wave


def _parse_phrase(instrument, words, options):
    if not words:
        raise ContentError(f"the {instrument} has no notes")
    if instrument == "drums":
        instrument = "standard-kit"

    def key(name):
        if notation.is_kit(instrument):
            return notation.DRUMS[notation.known("drum", name, notation.DRUMS)]
        return notation.pitch(name)

    return Phrase(instrument, tuple(tuple(map(key, word.split(","))) for word in words), **options)


class Phrases:
    """The phrases of all sounds, recorded one after another, because FluidSynth takes over a second to start."""

    def __init__(self, sounds, code):
        self._starts = {}
        start = 0
        for source in (layer.source for sound in sounds for layer in sound.layers):
            if isinstance(source, Phrase) and source not in self._starts:
                self._starts[source] = start
                start = round(start + source.time + 0.05, 2)
        self._name = f"phrases/{digest(repr((self._starts, code)).encode())}.f32"

    def samples(self, phrase):
        signal = array("f")
        with open(cached(self._name, self._record), "rb") as recording:
            recording.seek(round(self._starts[phrase] * RATE) * signal.itemsize)
            signal.fromfile(recording, int(phrase.time * RATE))
        if waves.peak(signal) < 1e-4:
            raise ContentError(f"the {phrase.instrument} cannot play those notes")
        ring = _RING * RATE
        return [x * min(1, (len(signal) - i) / ring) ** 2 for i, x in enumerate(signal)]

    def _record(self, path):
        stereo = path.with_name("stereo.f32")
        soundfont.render([phrase.track(start) for phrase, start in self._starts.items()], stereo)
        run_tool("sox", *soundfont.FLOAT_SAMPLES, "-c", 2, stereo, "-c", 1, path)


def write(sound, phrases, path):
    """Brings every layer to the same loudness before its gain, so that recipes need not know the instruments."""
    mix = []
    for layer in sound.layers:
        signal = phrases.samples(layer.source) if isinstance(layer.source, Phrase) else layer.source.samples()
        scale = waves.amplitude(layer.gain) / waves.loudness(signal)
        start = round(layer.at * RATE)
        end = start + len(signal)
        mix += [0] * (end - len(mix))
        mix[start:end] = map(operator.add, mix[start:end], [x * scale for x in signal])
    scale = min(waves.amplitude(_LOUDNESS + sound.loudness) / waves.loudness(mix),
                waves.amplitude(_CEILING) / waves.peak(mix))
    samples = array("f", [x * scale for x in mix])
    # The encoder's rounding can lift a peak over the ceiling; what the game decodes is what must stay under it.
    for _ in range(_TRIES):
        run_tool("sox", "-R", *soundfont.FLOAT_SAMPLES, "-c", 1, "-", "-C", 5, path, input=samples.tobytes())
        decoded = array("f", run_tool("sox", path, *soundfont.FLOAT_SAMPLES, "-"))
        over = waves.decibels(waves.peak(decoded)) - _CEILING
        if over <= 0:
            return
        samples = array("f", [x * waves.amplitude(-over - 0.05) for x in samples])
    raise ContentError(f"the encoder keeps its peaks {over:.2f} dB over {_CEILING} dBFS")
