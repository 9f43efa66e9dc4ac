"""How the bench tells, from the pixels alone, a black frame or one out of its moment from a screen that moves; and,
from the process's CPU time that the watcher notes, a screen that stands still while the game works."""

import struct
import tempfile
import unittest
from pathlib import Path
from importlib.machinery import SourceFileLoader

seen = SourceFileLoader("frames", str(Path(__file__).resolve().parents[2] / "tools/bench/frames.py")).load_module()
bench = SourceFileLoader("window", str(Path(__file__).resolve().parents[2] / "tools/bench/window")).load_module()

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


def frames(*pictures):
    """Sixty a second; a number among them is a pause of that many seconds, in which the screen rested."""
    found, at = [], 0.0
    for each in pictures:
        if isinstance(each, float):
            at += each
            continue
        found.append(seen.Frame(at, 0, COLUMNS, ROWS, 160, 90, each))
        at += 1 / 60
    return found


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
            "a panel that opens whole, stands still while the screen rests, and gives way to another":
                ([BOARD] * 5 + [WHOLE, 0.7, WHOLE] + [picture(panel=(60, 60, 200))] * 6, []),
        }
        for name, (shown, expected) in cases.items():
            with self.subTest(name):
                found = seen.findings(frames(*shown))
                self.assertEqual(len(found), len(expected), [each.what for each in found])
                for each, words in zip(found, expected):
                    self.assertIn(words, each.what)

    def test_read_the_watchers_file_and_leave_out_a_frame_cut_short(self):
        frame = struct.pack("<QIHHIIQ", 2_500_000_000, 1, COLUMNS, ROWS, 844, 390, 750_000_000) + WHOLE
        note = struct.pack("<QIHHIIQ", 2_510_000_000, 2, 0, 0, 0, 0, 758_000_000)
        without_cpu = struct.pack("<QIHHII", 2_500_000_000, 1, COLUMNS, ROWS, 844, 390) + WHOLE
        cases = {
            "with the CPU time and the watcher's notes": (seen.MARK + frame + note + frame + frame[:-5],
                                                          [(2.5, 1, 844, 0.75, True), (2.51, 2, 0, 0.758, False),
                                                           (2.5, 1, 844, 0.75, True)]),
            "of a watcher that did not note the CPU time": (without_cpu * 2 + without_cpu[:-5],
                                                            [(2.5, 1, 844, None, True)] * 2),
        }
        for name, (data, expected) in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                path = Path(folder) / "watch.bin"
                path.write_bytes(data)
                self.assertEqual([(each.shown, each.kind, each.width, each.cpu, each.samples == WHOLE)
                                  for each in seen.records(path)], expected)
                self.assertEqual(len(seen.read(path)), sum(kind != seen.NOTE for _, kind, *_ in expected))


def watched(presents, working, until=None):
    """The watcher's records: a frame at each of `presents` and a note every 10 ms from the first until `until`, in ms,
    with the process's CPU time growing at the share of a core that `working` gives for each ms."""
    times = sorted(set(presents) | set(range(presents[0], (until or presents[-1]) + 1, 10)))
    found, cpu, last = [], 0.0, times[0]
    for at in times:
        cpu += sum(working(ms) for ms in range(last, at)) / 1000
        last = at
        kind, columns, rows, samples = (0, COLUMNS, ROWS, BOARD) if at in presents else (seen.NOTE, 0, 0, b"")
        found.append(seen.Frame(at / 1000, kind, columns, rows, 160, 90, samples, cpu))
    return found


class Stills(unittest.TestCase):
    def test_tell_the_screen_standing_while_the_process_works_and_not_while_it_rests_or_moves(self):
        sixty = list(range(0, 500, 17))
        cases = {
            "frames sixty a second while it works hard": (watched(sixty, lambda ms: 1.0), []),
            "a screen at rest for a second": (watched([0, 17, 1017], lambda ms: 0.02), []),
            "a gap of 30 ms while it works": (watched([0, 30, 47], lambda ms: 1.0), []),
            "a gap of 200 ms at 80 %": (watched([0, 17, 217, 234], lambda ms: 0.8), [(17, 217, 80)]),
            "a gap of 200 ms at 30 %": (watched([0, 17, 217, 234], lambda ms: 0.3), []),
            "at rest for a second, then working 300 ms before the next frame":
                (watched([0, 17, 1317], lambda ms: 0.9 if ms >= 1020 else 0.0), [(1020, 1317, 90)]),
            "two spells of work in a gap, a second apart":
                (watched([0, 17, 2017], lambda ms: 1.0 if 220 <= ms < 420 or 1420 <= ms < 1620 else 0.0),
                 [(220, 420, 100), (1420, 1620, 100)]),
            "a burst of 30 ms, and later 50 ms at 40 %":
                (watched([0, 17, 1017], lambda ms: 1.0 if 220 <= ms < 250 else 0.4 if 800 <= ms < 850 else 0.0),
                 [(800, 850, 40)]),
            "working after the last frame, until the last note": (watched([0, 17], lambda ms: 0.5, 120),
                                                                  [(17, 120, 50)]),
            "from a watcher that did not note the CPU time":
                ([each._replace(cpu=None) for each in watched([0, 17, 217], lambda ms: 1.0)], []),
        }
        for name, (noted, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual([(round(each.since * 1000), round(each.until * 1000), round(each.share * 100))
                                  for each in seen.stills(noted)], expected)

    def test_report_a_still_that_the_game_logged_as_rest_and_count_each_present_of_a_pass(self):
        """A game on the GPU canvas hands over two frames in the pass that woke at 51 ms, at 72 and 147 ms, and logs
        the second; from 166 ms the loading screen stands still while the next scene is built, and its passes log
        `rest`; then the board comes, at 1302 ms. The process works at 80 % until the first of the two frames, at 90 %
        while the loading screen stands, and at 10 % otherwise."""

        def working(ms):
            return 0.8 if ms < 72 else 0.9 if 200 <= ms < 1302 else 0.1

        rows = [(0, "shown", 2), (17, "shown", 19), (34, "building", 0), (51, "shown", 147), (164, "shown", 166),
                *((woke, "rest", 0) for woke in range(181, 1300, 17)), (1300, "shown", 1302), (1317, "shown", 1319)]
        log = bench.passes("\n".join(f"{woke * 1_000_000} 2000 0 {what} {shown * 1_000_000} 0" for woke, what, shown in rows))
        noted = watched([2, 19, 72, 147, 166, 1302, 1319], working, 1400)
        presents = [each.shown for each in noted if each.kind != seen.NOTE]
        marks = [("title-to-board", 0.0), ("new-run", 0.160)]
        self.assertEqual(bench.shown_report([("menu", log, marks, 1.4, presents)])[-2:], [
            "held 53 ms (3.2 frames) at menu title-to-board +0.02 s: building 1 pass; 2 passes worked 4 ms, "
            "the longest 2.0 ms, and its last handed over 2 frames",
            "held 75 ms (4.5 frames) at menu title-to-board +0.07 s: nothing held it; 1 pass worked 2 ms, "
            "the longest 2.0 ms, and its last handed over 2 frames",
        ])
        self.assertEqual(bench.stills_report([("menu", noted, log, marks, 1.4)]), [
            "still 53 ms (3.2 frames) at menu title-to-board +0.02 s, the process at 80 % of a core; "
            "the game logged building 1 pass, shown 1 pass",
            "still 1100 ms (66.0 frames) at menu new-run +0.04 s, the process at 90 % of a core; "
            "the game logged rest 64 passes, shown 1 pass",
        ])


if __name__ == "__main__":
    unittest.main()
