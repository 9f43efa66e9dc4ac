"""How the bench tells, from the pixels alone, a black frame or one out of its moment from a screen that moves."""

import struct
import tempfile
import unittest
from pathlib import Path
from importlib.machinery import SourceFileLoader

seen = SourceFileLoader("frames", str(Path(__file__).resolve().parents[2] / "tools/bench/frames.py")).load_module()

COLUMNS, ROWS = 16, 9


def picture(fill=(40, 90, 40), panel=None, shade=None, box=(4, 2, 12, 7)):
    """A board of one colour, and a panel over the samples of `box` of that colour, or faded in to `shade` of it."""
    samples = bytearray()
    for row in range(ROWS):
        for column in range(COLUMNS):
            inside = box[0] <= column < box[2] and box[1] <= row < box[3]
            colour = fill
            if panel and inside:
                share = 1 if shade is None else shade
                colour = tuple(round(f + (p - f) * share) for f, p in zip(fill, panel))
            samples += bytes(colour)
    return bytes(samples)


def frames(*pictures, held=()):
    """A frame each sixtieth of a second, but for those of `held`, each of which stands a second."""
    times = [0.0]
    for i in range(1, len(pictures)):
        times.append(times[-1] + (1 if i - 1 in held else 1 / 60))
    return [seen.Frame(at, 0, COLUMNS, ROWS, 160, 90, each) for at, each in zip(times, pictures)]


BOARD_COLOUR = (40, 90, 40)
BOARD = picture()
PANEL = (230, 200, 60)
WHOLE = picture(panel=PANEL)
BLACK = bytes(COLUMNS * ROWS * 3)


DIMMED = (160, 160, 140)


def coming_in(count, fill=BOARD_COLOUR):
    return [picture(fill, panel=PANEL, shade=(i + 1) / count) for i in range(count)]


def sliding(count):
    return [picture(panel=PANEL, box=(i, 2, i + 8, 7)) for i in range(count)]


class Findings(unittest.TestCase):
    def test_tell_each_kind_of_wrong_frame_and_none_in_a_screen_that_moves(self):
        cases = {
            "a panel that fades in": ([BOARD] * 5 + coming_in(12) + [WHOLE] * 5, []),
            "a panel that slides in, a column a frame": ([BOARD] * 5 + sliding(8) + [sliding(8)[-1]] * 5, []),
            "a panel that opens whole and stays": ([BOARD] * 5 + [WHOLE] * 10, []),
            "a black frame between two that are not": ([BOARD] * 3 + [BLACK] + [WHOLE] * 3, ["1 black frame"]),
            "a black first frame": ([BLACK] * 2 + [BOARD] * 3, []),
            "the panel whole, the board again, then the panel coming in":
                ([BOARD] * 5 + [WHOLE] + [BOARD] * 2 + coming_in(12) + [WHOLE] * 5,
                 ["then the picture before it again"]),
            "the panel whole over the dimmed board for a while, then its fade from faint":
                ([BOARD] * 5 + [picture(DIMMED, panel=PANEL)] * 11 + coming_in(12, DIMMED) +
                 [picture(DIMMED, panel=PANEL)] * 5, ["ahead of its time"]),
            "a panel that gives way to another within two frames":
                ([BOARD] * 5 + [WHOLE] * 2 + [picture(panel=(60, 60, 200))] * 6, ["then another picture at once"]),
        }
        # Standing still, a screen gets no new frame: one frame of it stands for as long as it does.
        held = {"a screen that stands still a second, then another": (5,)}
        cases["a screen that stands still a second, then another"] = (
            [BOARD] * 5 + [WHOLE] + [picture(panel=(60, 60, 200))] * 6, [])
        for name, (shown, expected) in cases.items():
            with self.subTest(name):
                found = seen.findings(frames(*shown, held=held.get(name, ())))
                self.assertEqual(len(found), len(expected), [each.what for each in found])
                for each, words in zip(found, expected):
                    self.assertIn(words, each.what)

    def test_read_the_watchers_file_and_leave_out_a_frame_cut_short(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "watch.bin"
            record = struct.pack("<QIHHII", 2_500_000_000, 1, COLUMNS, ROWS, 844, 390) + WHOLE
            path.write_bytes(record * 2 + record[:-5])
            read = seen.read(path)
        self.assertEqual([(each.shown, each.kind, each.width, each.samples == WHOLE) for each in read],
                         [(2.5, 1, 844, True)] * 2)


if __name__ == "__main__":
    unittest.main()
