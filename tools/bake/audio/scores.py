"""Reads a score and checks it: its settings, voices, sections and form."""

import re
from contextlib import contextmanager
from dataclasses import dataclass, field, replace

from tables import ContentError

from . import notation
from .soundfont import MELODIC_CHANNELS

_SETTINGS = {"tempo": (30, 300), "swing": (0, 50), "reverb": (0, 100), "loudness": (-20, 6), "fade": (-12, 0)}
_VOICE_OPTIONS = {"volume": (-40, 12), "pan": (-100, 100), "shift": (-24, 24), "hold": (10, 400)}

# Semitones from the root to the third, the fifth and any fourth note.
_CHORDS = {
    "": (4, 7), "m": (3, 7), "7": (4, 7, 10), "maj7": (4, 7, 11), "m7": (3, 7, 10), "6": (4, 7, 9), "m6": (3, 7, 9),
    "sus4": (5, 7), "m7b5": (3, 6, 10),
}
# For each degree, which note of the chord it is and how many octaves up.
_DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "7": (3, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1)}
_STROKES = {"x": 100, "o": 70, ".": 0}


@dataclass
class Chord:
    root: int
    intervals: tuple

    def keys(self, word, low):
        """The keys of a degree, or of the whole chord ("x"), counted from the octave that starts at the key `low`."""
        if word == "x":
            return [low + (self.root + interval - low) % 12 for interval in (0, *self.intervals)]
        index, octaves = _DEGREES[word]
        return [low + (self.root - low) % 12 + (0, *self.intervals, 12)[index] + 12 * octaves]


@dataclass
class Voice:
    instrument: str
    low: int = 48
    volume: float = 0
    pan: float = 0
    shift: float = 0
    hold: float = 95


@dataclass
class Event:
    step: int  # within its bar
    steps: int
    key: int = 0
    degree: str = ""  # in place of a key
    velocity: int = 0  # only drums have their own


@dataclass
class Score:
    """A section maps the name of each line to its bars: a Chord for each step in "chords", Events in the others."""

    tempo: float = 120
    swing: float = 0
    reverb: float = 50
    loudness: float = 0
    fade: float = 0  # decibels by which the loop's last two bars ease down
    beats: int = 4
    steps_per_beat: int = 2
    voices: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)
    form: list = field(default_factory=list)  # the sections that loop
    intro: list = field(default_factory=list)  # the sections played once before them

    @property
    def steps_per_bar(self):
        return self.beats * self.steps_per_beat

    def voice_of(self, line):
        """The name of the voice that plays a line: the kit plays every drum."""
        return line if line in self.voices else "drums"


def parse(text):
    reader = _Reader()
    for number, line in enumerate(text.splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            with _blaming(f"line {number}"):
                reader.read(line.strip())
    score = reader.score
    if not score.form:
        raise ContentError('the score needs a "form" that lists its sections')
    with _blaming("form"):
        for name in score.form:
            notation.known("section", name, score.sections)
    with _blaming("intro"):
        for name in score.intro:
            notation.known("section", name, score.sections)
    for name, lines in score.sections.items():
        with _blaming(f"section {name}"):
            _check_lengths(lines)
    return score


@contextmanager
def _blaming(place):
    try:
        yield
    except ContentError as error:
        raise ContentError(f"{place}: {error}") from None


def _check_lengths(lines):
    if not lines.get("chords"):
        raise ContentError('it has no "chords"')
    length = len(lines["chords"])
    for name, bars in lines.items():
        if bars and length % len(bars):
            raise ContentError(f'the {len(bars)} bars of "{name}" do not fit into {length} bars of chords')


class _Reader:
    def __init__(self):
        self.score = Score()
        self._lines = None  # of the section being read
        self._written = set()  # its lines that are not merely inherited
        self._steps = 0  # the length last given, which holds until the next

    def read(self, line):
        name, *words = line.split()
        if line.startswith("["):
            self._begin_section(line)
        elif self._lines is not None:
            self._read_line(name, words)
        elif notation.known("setting", name, (*_SETTINGS, "metre", "voice", "form", "intro")) == "voice":
            self._read_voice(words)
        elif name == "metre":
            self._read_metre(" ".join(words))
        elif name in ("form", "intro"):
            getattr(self.score, name).extend(words)
        else:
            setattr(self.score, name, notation.number(name, " ".join(words), *_SETTINGS[name]))

    def _read_metre(self, text):
        if not re.fullmatch("[1-9]x[1-9]", text):
            raise ContentError('a metre is the beats of a bar and the steps of a beat, like "4x2"')
        self.score.beats, self.score.steps_per_beat = map(int, text.split("x"))

    def _read_voice(self, words):
        if len(words) < 2:
            raise ContentError("a voice needs a name and an instrument")
        name, instrument, *options = words
        if name in self.score.voices:
            raise ContentError(f'there already is a voice "{name}"')
        if len(self.score.voices) == len(MELODIC_CHANNELS):
            raise ContentError(f"a score has at most {len(MELODIC_CHANNELS)} voices")
        if notation.is_kit(notation.known("instrument", instrument, notation.INSTRUMENTS)) != (name == "drums"):
            raise ContentError('the voice "drums", and no other, plays a kit')
        low = {"low": notation.pitch(word[4:]) for word in options if word.startswith("low=")}
        numbers = notation.options([word for word in options if not word.startswith("low=")], _VOICE_OPTIONS)
        self.score.voices[name] = Voice(instrument, **low, **numbers)

    def _begin_section(self, line):
        sections = self.score.sections
        heading = re.fullmatch(r"\[(\w+)(?: from (\w+)(?: shift ([-+]?\d+))?)?\]", line)
        if not heading:
            raise ContentError('a section starts like "[B]", "[B from A]" or "[B from A shift 5]"')
        name, parent, shift = heading.groups()
        if name in sections:
            raise ContentError(f"there already is a section {name}")
        lines = dict(sections[notation.known("section", parent, sections)]) if parent else {}
        if shift:
            semitones = int(notation.number("shift", shift, -12, 12))
            lines = {line: self._shifted(line, bars, semitones) for line, bars in lines.items()}
        self._lines = sections[name] = lines
        self._written = set()

    def _shifted(self, line, bars, semitones):
        """A line of the parent in another key: its chords and notes, but not its drums, nor degrees (they follow)."""
        if line == "chords":
            return [[Chord(chord.root + semitones, chord.intervals) for chord in bar] for bar in bars]
        if line not in self.score.voices:
            return bars
        return [[replace(event, key=event.key + semitones) if event.key else event for event in bar] for bar in bars]

    def _read_line(self, name, words):
        melodic = [voice for voice in self.score.voices if voice != "drums"]
        drums = notation.DRUMS if "drums" in self.score.voices else ()
        notation.known("voice or drum", name, ("chords", *melodic, *drums))
        bars = self._lines[name] if name in self._written else []
        if words == ["rest"]:
            bars = []
        elif name in melodic and len(words) == 2 and words[0] == "like":
            bars = self._lines[notation.known("line", words[1], [voice for voice in melodic if voice in self._lines])]
        else:
            self._steps = 0
            for text in " ".join(words).split("|"):
                with _blaming(f'bar {len(bars) + 1} of "{name}"'):
                    bars = [*bars, self._read_bar(name, text.split())]
        self._lines[name] = bars
        self._written.add(name)

    def _read_bar(self, name, words):
        if name == "chords":
            return self._read_chords(words)
        events, steps = self._read_notes(words) if name in self.score.voices else _read_strokes(name, "".join(words))
        if steps != self.score.steps_per_bar:
            raise ContentError(f"it has {steps} steps, not {self.score.steps_per_bar}")
        return events

    def _read_chords(self, words):
        if not words or self.score.steps_per_bar % len(words):
            raise ContentError(f"{len(words)} chords cannot share {self.score.steps_per_bar} steps evenly")
        return [_read_chord(word) for word in words for _ in range(self.score.steps_per_bar // len(words))]

    def _read_notes(self, words):
        events = []
        step = 0
        for word in words:
            name, colon, length = word.partition(":")
            if colon:
                self._steps = int(length) if length.isdecimal() else 0
            if not self._steps:
                raise ContentError(f'"{word}" needs a length in whole steps, like "{name}:2"')
            if name == "x" or name in _DEGREES:
                events.append(Event(step, self._steps, degree=name))
            elif name != "r":
                events.append(Event(step, self._steps, key=notation.pitch(name)))
            step += self._steps
        return events, step


def _read_chord(word):
    chord = re.fullmatch(f"({notation.PITCH_CLASS})({'|'.join(_CHORDS)})", word)
    if not chord:
        raise ContentError(f'unknown chord "{word}" (those on C are {" ".join("C" + kind for kind in _CHORDS)})')
    return Chord(notation.pitch_class(chord[1]), _CHORDS[chord[2]])


def _read_strokes(drum, grid):
    velocities = [_STROKES[notation.known("stroke", mark, _STROKES)] for mark in grid]
    events = [Event(step, 1, notation.DRUMS[drum], velocity=level) for step, level in enumerate(velocities) if level]
    return events, len(grid)
