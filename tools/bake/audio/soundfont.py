"""Plays notes on the soundfont's instruments, through a MIDI file and FluidSynth."""

import struct
from dataclasses import dataclass, field
from pathlib import Path

from jobs import run_tool
from tables import ContentError

from .notation import INSTRUMENTS, is_kit

RATE = 44100
FLOAT_SAMPLES = ("-t", "f32", "-r", RATE)  # how sox is told of our raw files
MELODIC_CHANNELS = [channel for channel in range(16) if channel != 9]

_SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
_DRUM_CHANNEL = 9
_VOLUME, _PAN, _REVERB, _SILENCE = 7, 10, 91, 120


@dataclass
class Note:
    start: float  # seconds
    length: float
    key: int
    velocity: int = 96


@dataclass
class Track:
    """An instrument and its notes. It holds its channel from `start`, and is cut off at `end`."""

    instrument: str
    end: float
    start: float = 0
    volume: float = 0  # decibels, at most 12
    pan: float = 0  # -100 (left) to 100
    reverb: float = 0  # percent
    notes: list = field(default_factory=list)


def render(tracks, path):
    """Writes raw stereo floats. At most one kit and 15 other tracks may sound at once."""
    if not _SOUNDFONT.exists():
        raise ContentError(f"{_SOUNDFONT} is missing (./play installs its package)")
    midi = path.with_suffix(".mid")
    midi.write_bytes(_midi_file(tracks))
    # Unpacking only the instruments in use takes a third of the time.
    settings = ("synth.dynamic-sample-loading=1", "synth.reverb.room-size=0.7", "synth.reverb.damp=0.4")
    run_tool("fluidsynth", "-niq", "--chorus=0", "--gain=0.3", *(f"-o{setting}" for setting in settings),
             "-r", RATE, "-T", "raw", "-O", "float", "-F", path, _SOUNDFONT, midi)


def _events(track, channel):
    """Yields (seconds, rank, message). The rank orders the messages of one instant."""
    control = 0xB0 | channel
    yield track.start, 1, (0xC0 | channel, INSTRUMENTS[track.instrument])
    yield track.start, 1, (control, _VOLUME, round(127 * 10 ** ((track.volume - 12) / 40)))
    yield track.start, 1, (control, _PAN, round(64 + track.pan * 0.63))
    yield track.start, 1, (control, _REVERB, round(track.reverb * 1.27))
    next_start = {}
    for note in sorted(track.notes, key=lambda note: -note.start):
        yield note.start, 2, (0x90 | channel, note.key, note.velocity)
        # A release that came after the key is struck again would cut the later note short.
        yield min(note.start + note.length, next_start.get(note.key, track.end)), 0, (0x80 | channel, note.key, 0)
        next_start[note.key] = note.start
    yield track.end, 0, (control, _SILENCE, 0)


def _midi_file(tracks):
    events = []
    melodic = 0
    for track in tracks:
        if is_kit(track.instrument):
            events += _events(track, _DRUM_CHANNEL)
        else:
            events += _events(track, MELODIC_CHANNELS[melodic % len(MELODIC_CHANNELS)])
            melodic += 1
    # At MIDI's default tempo, 500 ticks a beat make a tick one millisecond.
    body = bytearray()
    now = 0
    for tick, _, message in sorted((round(seconds * 1000), rank, message) for seconds, rank, message in events):
        body += _variable_length(tick - now) + bytes(message)
        now = tick
    body += b"\x00\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(body)) + body


def _variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, value & 0x7F | 0x80)
    return bytes(groups)
