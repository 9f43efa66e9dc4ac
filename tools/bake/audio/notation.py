"""The words that sound recipes and scores share: numbers, options, notes, instruments and drums."""

import difflib
import re

from tables import ContentError

# General MIDI programs. A name that ends in "-kit" plays drums.
INSTRUMENTS = {
    "electric-piano": 4, "clavinet": 7, "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11,
    "marimba": 12, "xylophone": 13, "tubular-bells": 14, "church-organ": 19, "steel-guitar": 25, "jazz-guitar": 26,
    "overdrive-guitar": 29, "acoustic-bass": 32, "picked-bass": 34, "fretless-bass": 35, "synth-bass": 38,
    "contrabass": 43, "tremolo-strings": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48,
    "slow-strings": 49, "choir": 52, "orchestra-hit": 55, "trumpet": 56, "trombone": 57, "tuba": 58,
    "muted-trumpet": 59, "horns": 60, "brass": 61, "bassoon": 70, "clarinet": 71, "flute": 73, "shakuhachi": 77,
    "ocarina": 79, "square-lead": 80, "warm-pad": 89, "shamisen": 106, "koto": 107, "kalimba": 108,
    "woodblock": 115, "taiko": 116, "standard-kit": 0, "electronic-kit": 24, "brush-kit": 40,
}

DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low-tom": 43, "open-hat": 46, "high-tom": 48,
    "crash": 49, "ride": 51, "tambourine": 54, "shaker": 70, "woodblock": 76, "triangle": 81,
}

PITCH_CLASS = "[A-G][#b]?"


def is_kit(instrument):
    return instrument.endswith("-kit")


def known(kind, name, names):
    """The name, if it is one of `names`."""
    if name not in names:
        close = difflib.get_close_matches(name, names)
        raise ContentError(f'unknown {kind} "{name}"' + (f" (close: {', '.join(close)})" if close else ""))
    return name


def number(what, text, lowest, highest):
    if not re.fullmatch(r"[-+]?(\d+\.?\d*|\.\d+)", str(text)) or not lowest <= float(text) <= highest:
        raise ContentError(f'{what} must be a number from {lowest} to {highest}, not "{text}"')
    return float(text)


def options(words, ranges):
    """Reads words like "gain=-3". `ranges` gives each option's lowest and highest value."""
    pairs = (word.partition("=") for word in words)
    return {known("option", key, ranges): number(key, value, *ranges[key]) for key, _, value in pairs}


def pitch_class(name):
    """Semitones above C."""
    return "C D EF G A B".index(name[0]) + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    """The MIDI key of a note like "F#4". Middle C is C4."""
    if not re.fullmatch(PITCH_CLASS + "[0-7]", name):
        raise ContentError(f'"{name}" is not a note like C4, F#5 or Bb2')
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)
