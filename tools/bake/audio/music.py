"""Performs a score and writes it as its intro and a seamless loop after it."""

import itertools
import random
import re
from array import array

from jobs import run_tool
from tables import ContentError

from . import soundfont, waves
from .soundfont import FLOAT_SAMPLES, RATE

_LOUDNESS = -30  # RMS, in decibels below full scale: the music lies well under the sounds
_CEILING = -3
_ROOM_FOR_SOUNDS = ("equalizer", 2500, "1.5o", -4)
_TAIL = 4  # seconds for the last notes and the reverb to die away


def seconds(score, sections=None):
    """How long the sections last, by default those of the loop."""
    bars = sum(len(score.sections[name]["chords"]) for name in (score.form if sections is None else sections))
    return bars * score.beats * 60 / score.tempo


def _played(score):
    return [*score.intro, *score.form]


def perform(score):
    """The track of each voice, by its name."""
    end = seconds(score, _played(score)) + _TAIL
    tracks = {
        # Reverb would muddy the voices that live in the bass.
        name: soundfont.Track(voice.instrument, end, volume=voice.volume, pan=voice.pan,
                              reverb=score.reverb / (4 if voice.low < 36 or name == "drums" else 1))
        for name, voice in score.voices.items()
    }
    touch = random.Random(0)
    played = _played(score)
    bars = ((score.sections[name], bar) for name in played for bar in range(len(score.sections[name]["chords"])))
    for number, (section, bar) in enumerate(bars):
        for line, pattern in section.items():
            if line != "chords" and pattern:
                name = score.voice_of(line)
                for event in pattern[bar % len(pattern)]:
                    velocity = (event.velocity or _accent(score, event.step)) + touch.randint(-4, 4)
                    for step, steps, key in _strikes(event, section["chords"][bar], score.voices[name]):
                        start, end = (_time(score, number, at) for at in (step, step + steps))
                        length = (end - start) * score.voices[name].hold / 100
                        tracks[name].notes.append(soundfont.Note(start, length, key, velocity))
    return tracks


def _accent(score, step):
    return 94 if step == 0 else 88 if step % score.steps_per_beat == 0 else 81


def _time(score, bar, step):
    swung = step + step % 2 * score.swing / 100
    return (bar * score.beats + swung / score.steps_per_beat) * 60 / score.tempo


def _strikes(event, chords, voice):
    """Yields (step, steps, key). A note of the chord is struck anew where the chord changes under it."""
    if not event.degree:
        yield event.step, event.steps, event.key + round(voice.shift)
        return
    step = event.step
    for chord, run in itertools.groupby(chords[step:step + event.steps]):
        steps = len(list(run))
        yield from ((step, steps, key) for key in chord.keys(event.degree, voice.low))
        step += steps


def write(score, path):
    played, shaped, tail, loop = (path.with_name(f"{name}.f32") for name in ("played", "shaped", "tail", "loop"))
    soundfont.render(perform(score).values(), played)
    stereo = (*FLOAT_SAMPLES, "-c", 2)
    intro, length = (round(seconds(score, sections) * RATE) for sections in (score.intro, None))
    # A dip where the sounds of the game have most of their energy leaves room for them. It is made before the loop is
    # cut, so that the filter runs on from the loop's end into its tail as it does when the player goes round.
    run_tool("sox", *stereo, played, *stereo, shaped, *_ROOM_FOR_SOUNDS)
    bar = round(score.beats * 60 / score.tempo * RATE)
    _ease_end(shaped, max(intro, intro + length - 2 * bar), intro + length, score.fade)
    # What still rings after the last bar is laid over the first of the loop, as if the band played on.
    run_tool("sox", *stereo, shaped, *stereo, tail, "trim", f"{intro + length}s", _TAIL, "fade", 0, _TAIL, 1,
             "pad", f"{intro}s")
    run_tool("sox", "-m", "-v", 1, *stereo, shaped, "-v", 1, *stereo, tail, *stereo, loop, "trim", 0,
             f"{intro + length}s")
    # The player loops back to LOOPSTART at the end of the file.
    marks = ("--comment", f"LOOPSTART={intro}", "--add-comment", f"LOOPLENGTH={length}")
    run_tool("sox", "-R", "-v", _scale((*stereo, loop), _LOUDNESS + score.loudness), *stereo, loop, "-C", 3, *marks,
             path)


def _ease_end(path, start, end, decibels):
    """Eases the stereo samples from `start` down by that much at `end`, and holds what rings on after at that."""
    if not decibels:
        return
    with open(path, "r+b") as file:
        file.seek(start * 2 * 4)
        signal = array("f")
        signal.frombytes(file.read())
        ramp = end - start
        for frame in range(len(signal) // 2):
            gain = waves.amplitude(decibels * min(1, frame / ramp))
            signal[2 * frame] *= gain
            signal[2 * frame + 1] *= gain
        file.seek(start * 2 * 4)
        file.write(signal.tobytes())


def _scale(source, loudness):
    """The factor that brings the file to that loudness, or as near as its peaks allow."""
    report = run_tool("sox", *source, "-n", "stats", with_messages=True).decode()
    peak, rms = (float(re.search(rf"{level} lev dB +(\S+)", report)[1]) for level in ("Pk", "RMS"))
    if rms < -90:
        raise ContentError("the score is silent")
    return waves.amplitude(min(loudness - rms, _CEILING - peak))
