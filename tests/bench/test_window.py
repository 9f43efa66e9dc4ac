"""How the window bench reads the frame log, what reached the display and what held it, and what a run left."""

import json
import os
import unittest
from importlib.machinery import SourceFileLoader
from pathlib import Path
from unittest import mock

bench = SourceFileLoader("window", str(Path(__file__).resolve().parents[2] / "tools/bench/window")).load_module()


def log(*rows):
    """Each row: when the pass woke and, for a shown frame, when it went to the display, in ms; what it did; how many
    pictures it waited for. Every pass works 2 ms."""
    lines = [f"{round(woke * 1e6)} 2000 0 {what} {round(shown * 1e6)} {pending}" for woke, what, shown, pending in rows]
    return bench.passes("\n".join(lines))


def shown(woke, at=None):
    return woke, "shown", woke + 2 if at is None else at, 0


def held(woke, what="pictures", pending=0):
    return woke, what, 0, pending


def rest(woke):
    return woke, "rest", 0, 0


class Intervals(unittest.TestCase):
    def test_run_from_frame_to_frame_and_start_again_after_a_rest(self):
        passes = log(held(0, "building"), shown(10), held(27, pending=3), shown(44), rest(61), rest(78),
                     held(500, "painting"), shown(510), shown(527))
        found = bench.intervals(passes)
        # Nothing before the first frame; after the rest, from the wake of the pass that ends it.
        self.assertEqual([(round(each.since * 1000), round(each.until * 1000)) for each in found],
                         [(12, 46), (500, 512), (512, 529)])
        self.assertEqual([[each.what for each in interval.passes] for interval in found],
                         [["pictures", "shown"], ["painting", "shown"], ["shown"]])

    def test_count_the_frames_that_sixty_a_second_would_have_shown_in_between(self):
        for ms, frames in ((16.0, 0), (25.0, 0), (33.0, 0), (33.4, 1), (35.0, 1), (49.0, 1), (50.1, 2), (184.0, 10)):
            with self.subTest(ms=ms):
                self.assertEqual(bench.missed(bench.Interval(0, ms / 1000, [])), frames)


class Report(unittest.TestCase):
    def report(self, *rows, marks=(("title-to-board", 0.1), ("turn-end", 0.3)), end=0.5):
        return bench.shown_report([("stage-4", log(*rows), list(marks), end, None)])

    def test_tell_each_moment_and_the_game_apart_and_every_stretch_with_what_held_it(self):
        lines = self.report(
            shown(0), shown(17), shown(90),  # before the first mark: only in the game's figures
            shown(107), held(124, "building"), held(141, "building"), held(158, pending=4), held(175, pending=7),
            shown(192), shown(209), rest(226),
            held(320, pending=1), shown(337), shown(354),
            shown(990), shown(1007))  # past the end
        self.assertEqual(lines, [
            "shown title-to-board p50=17.0 p95=85.0 p99=85.0 worst=85.0 missed=57.1% frames=3",
            "shown turn-end p50=19.0 p95=19.0 p99=19.0 worst=19.0 missed=0.0% frames=2",
            "shown game p50=17.0 p95=85.0 p99=85.0 worst=85.0 missed=50.0% frames=7",
            "held 73 ms (4.4 frames) at stage-4 the first frame +0.02 s: nothing held it; 1 pass worked 2 ms, "
            "the longest 2.0 ms",
            "held 85 ms (5.1 frames) at stage-4 title-to-board +0.01 s: building 2 passes, pictures 2 passes (7 pending "
            "at most); 5 passes worked 10 ms, the longest 2.0 ms",
        ])

    def test_say_so_when_nothing_held_a_frame(self):
        self.assertEqual(self.report(shown(110), shown(127), rest(144), shown(400), shown(417))[-1],
                         "no stretch over two frames while something moved")


class Environment(unittest.TestCase):
    def test_put_an_ld_preload_given_after_the_watcher(self):
        cases = {"none given": ([], "watch.so"), "one given": (["given.so"], "watch.so:given.so"),
                 "two given": (["a.so", "b.so"], "watch.so:a.so:b.so")}
        for name, (given, expected) in cases.items():
            with self.subTest(name):
                bench.GIVEN_PRELOAD[:] = given
                try:
                    with mock.patch.dict(os.environ):
                        os.environ.pop("LD_PRELOAD", None)
                        self.assertEqual(bench.game_environment(["watch.so"])["LD_PRELOAD"], expected)
                        self.assertEqual(bench.game_environment().get("LD_PRELOAD"), ":".join(given) or None)
                finally:
                    bench.GIVEN_PRELOAD.clear()


def save(run=None):
    """A save file's text as the game writes it, with a run to resume where `run` gives its stage, turn and life."""
    values = {"ロードする": run is not None, "使用リーダー": 4}
    if run is not None:
        stage, turn, life = run
        values["ゲームマネジャー"] = {"_ステージ番号": stage, "_ターン数": turn, "_ライフポイント": life, "_所持コイン": 20}
        values["敵"] = {"changed": {"敵配置場所0": {"added": [{"from": "敵一覧/ぷるりん"}]}}}
    return json.dumps({"format": 1, "values": values}, ensure_ascii=False)


class Runs(unittest.TestCase):
    def test_tell_what_a_first_turn_that_brought_no_game_over_left(self):
        # A game over, or giving up, leaves no run to resume; a run is first saved once the event after its first turn
        # closes.
        self.assertIsNone(bench.held_run(save()))
        cases = {
            "saved once its event closed": (save((1, 2, 1)), "its first turn brought no game over, and the run went on "
                                                             "at life 1 on stage 1, turn 2"),
            "given up before any save": (save(), "its first turn brought no game over, and the run went on"),
        }
        for name, (text, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(bench.going_on(bench.held_run(text)), expected)

    def test_take_the_peak_from_whichever_of_vmhwm_and_the_samples_is_highest(self):
        # As /proc gave it once: VmHWM 1 MiB under a VmRSS read beside it a moment before.
        status = "Name:\tfive-rows\nVmPeak:\t 2400000 kB\nVmHWM:\t  168960 kB\nVmRSS:\t  131072 kB\n"
        cases = {"no sample": ((), 165.0), "one under it": ((128.0, 164.9), 165.0), "one above it": ((166.0,), 166.0)}
        for name, (sampled, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(bench.peak_mib(status, sampled), expected)
        now_above = status.replace("131072", "170000")
        self.assertAlmostEqual(bench.peak_mib(now_above, (166.0,)), 170000 / 1024)


if __name__ == "__main__":
    unittest.main()
