"""Runs the asset bake on small content folders."""

import json
import subprocess
import sys
import tempfile
import unittest
from array import array
from importlib.machinery import SourceFileLoader
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake"
DOT = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-slice="2"><circle r="4" fill="{}"/></svg>'


def card(picture):
    return json.dumps([{"name": "hero", "picture": picture}])


def sound(index, recipe, loudness=0):
    return json.dumps([{"name": f"run/{index}", "sound": recipe, "loudness": loudness}])


def score(lines):
    return f"tempo 120\nvoice lead flute hold=150\nform A\n[A]\nchords C | G\n{lines}"


def samples(clip):
    return array("f", subprocess.run(["sox", clip, "-t", "f32", "-c", "1", "-"], capture_output=True).stdout)


def peak(signal):
    return max(map(abs, signal))


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.content = Path(folder.name) / "content"
        self.assets = Path(folder.name) / "assets"

    def write(self, files):
        for name, text in files.items():
            (self.content / name).parent.mkdir(parents=True, exist_ok=True)
            (self.content / name).write_text(text)

    def bake(self):
        command = [sys.executable, BAKE, "--content", self.content, "--out", self.assets, "assets"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_one_bake_names_every_mistake_with_its_file_and_entry(self):
        mistakes = {
            "syntax.json": ('[\n{"name": "a",}]', "line 2"),
            "object.json": ("{}", "a table must be an array"),
            "nameless.json": ('[{"name": "a"}, {}]', 'entry 2: it needs a "name"'),
            "key.json": ('[{"name": "a", "cost": 1, "cost": 2}]', 'entry "a": the key "cost" is given twice'),
            "twins/2.json": ('[{"name": "a"}]', 'entry "a": the name is already used in content/twins/1.json'),
            "icon.json": (card("foxx"), 'entry "hero": unknown icon "foxx" (close: fox'),
            "part.json": (card("fox + @hat"), 'entry "hero": unknown part "@hat"'),
            "option.json": (card("fox spin=3"), 'entry "hero": unknown option "spin=3"'),
            "number.json": (card("fox x=left"), 'entry "hero": "x=left" needs a number'),
            "colour.json": (card("fox tint=red"), 'entry "hero": "tint=red" needs a colour'),
            "render.json": (card("@torn"), 'entry "hero": rsvg-convert failed'),
            "sounds/voice.json": (sound(0, "harpp C4"), 'entry "run/0": unknown wave or instrument "harpp"'),
            "sounds/pitch.json": (sound(1, "sine C4"), 'entry "run/1": a frequency must be a number'),
            "music/bar.score": (score("lead C5:8 | D5:4 E5:3"), 'line 6: bar 2 of "lead": it has 7 steps, not 8'),
            "music/fit.score": (score("lead C5:8 | D5 | E5"), 'section A: the 3 bars of "lead" do not fit into 2'),
            "art/open.svg": ("<svg", "unclosed token"),
            "art/sizeless.svg": ("<svg/>", 'the <svg> element needs a plain number in "width"'),
        }
        self.write({"twins/1.json": '[{"name": "a"}]', "art/parts/torn.svg": "<svg><g></svg>"})
        self.write({name: text for name, (text, _) in mistakes.items()})
        result = self.bake()
        self.assertEqual(result.returncode, 1)
        for name, (_, message) in mistakes.items():
            self.assertIn(f"error: content/{name}: {message}", result.stderr)

    def test_each_table_refuses_unknown_keys_values_of_the_wrong_kind_and_unknown_names(self):
        self.write({"タイプ.json": '[{"name": "ノウキン"}]', "果物.json": '[{"name": "いちご"}]'})
        cards = [
            {"name": "typo", "type": "ノウキン", "noEfect": True},
            {"name": "power", "type": "ノウキン", "power": "3"},
            {"name": "type", "type": "ノウキソ", "fruits": ["いちご"]},
            {"name": "fruit", "type": "ノウキン", "fruits": ["いちご", "メロン"]},
            {"name": "words", "type": "ノウキン", "text": {"ja": "あ"}},
        ]
        self.write({"カード/1.json": json.dumps(cards, ensure_ascii=False)})
        result = self.bake()
        self.assertEqual(result.returncode, 1)
        for name, message in [
            ("typo", 'unknown key "noEfect"'),
            ("power", '"power": it must be a whole number'),
            ("type", '"type": "ノウキソ" is not in タイプ'),
            ("fruit", '"fruits": "メロン" is not in 果物'),
            ("words", '"text": it must be a pair {"ja": …, "en": …}'),
        ]:
            self.assertIn(f'error: content/カード/1.json: entry "{name}": {message}', result.stderr)
        self.assertEqual(result.stderr.count("error:"), 5)

    def test_the_assets_follow_edits_and_removals(self):
        self.write({"cards/2.json": card("@dot"), "cards/1.json": '[{"name": "first"}]'})
        self.write({"art/parts/dot.svg": DOT.format("red"), "art/ui/frame.svg": DOT.format("red")})
        self.assertEqual(self.bake().stderr, "")
        table = json.loads((self.assets / "content/cards.json").read_text())
        self.assertEqual([entry["name"] for entry in table], ["first", "hero"])
        self.assertEqual(
            json.loads((self.assets / "pictures.json").read_text()),
            {"cards/hero": {"scale": 1, "slice": 0}, "ui/frame": {"scale": 1.5, "slice": 2}},
        )
        self.assertEqual(self.bake().stdout, "", "nothing changed, so nothing is baked")

        hero = self.assets / "pictures/cards/hero.png"
        red = hero.read_bytes()
        self.write({"art/parts/dot.svg": DOT.format("blue")})
        (self.content / "art/ui/frame.svg").unlink()
        self.bake()
        self.assertNotEqual(hero.read_bytes(), red)
        self.assertFalse((self.assets / "pictures/ui/frame.png").exists())

    def test_music_loops_on_the_bar_line_with_its_tail_folded_into_the_start(self):
        self.write({"music/tune.score": score("lead r:8 | r:6 G5:2")})
        self.assertEqual(self.bake().stderr, "")
        tune = samples(self.assets / "music/tune.ogg")
        second = 44100
        self.assertEqual(len(tune), 4 * second)
        self.assertGreater(peak(tune[:500]), peak(tune[-500:]) / 2)
        self.assertLess(peak(tune[3 * second : 3 * second + second // 3]), 0.01, "the note is not due yet")

    def test_an_intro_plays_once_and_the_loop_marks_where_the_rest_starts_again(self):
        text = score("lead r:8 | r:6 G5:2").replace("form A", "intro I\nform A") + "\n[I from A]\nchords C\nlead C5:8"
        self.write({"music/tune.score": text})
        self.assertEqual(self.bake().stderr, "")
        clip = self.assets / "music/tune.ogg"
        tune = samples(clip)
        second = 44100
        self.assertEqual(len(tune), 6 * second)
        marks = subprocess.run(["soxi", "-a", clip], capture_output=True, text=True).stdout.split()
        self.assertEqual(marks, [f"LOOPSTART={2 * second}", f"LOOPLENGTH={4 * second}"])
        self.assertGreater(peak(tune[second : second + 500]), 0.03, "the intro sounds")
        self.assertGreater(peak(tune[2 * second : 2 * second + 500]), peak(tune[-500:]) / 2, "the tail is in the loop")

    def test_the_loop_goes_round_without_a_tick_and_a_fade_eases_its_last_bars_down(self):
        seam = SourceFileLoader("sound_table", str(BAKE.parent / "sound_table")).load_module().seam
        # The last note rings on over the loop point, into the filtered dip that is made over the whole track.
        bars = "tempo 120\nvoice lead flute hold=150\nform A\n[A]\nchords C | G | C | G\nlead C5:8 | r | C5 | r:6 G5:2"
        self.write({"music/plain.score": bars, "music/faded.score": "fade -6\n" + bars})
        self.assertEqual(self.bake().stderr, "")
        self.assertLess(seam(self.assets / "music/plain.ogg", 0), 1)
        ends = {}
        for name in ("plain", "faded"):
            tune = samples(self.assets / f"music/{name}.ogg")
            # The last note against the first, once the tail has died away.
            ends[name] = peak(tune[-4410:]) / peak(tune[44100:66150])
        self.assertAlmostEqual(ends["faded"] / ends["plain"], 0.5, delta=0.1, msg="the last note is 6 dB down")

    def test_every_stage_plays_two_and_a_half_minutes_before_it_loops(self):
        sys.path.insert(0, str(BAKE))
        from audio import music, scores  # noqa: PLC0415 (the bake is a folder, not a package)

        for path in sorted((BAKE.parents[1] / "content/music").glob("stage*.score")):
            track = scores.parse(path.read_text())
            self.assertGreaterEqual(music.seconds(track), 150, path.name)

    def test_sounds_start_at_once_and_keep_under_the_ceiling_whatever_their_gains(self):
        # The last is brought up against the ceiling, and its encoding overshoots it unless the bake makes up for that.
        recipes = ["noise 900>200 gain=20 + sine 90 gain=20", "marimba C5 E5 gain=-40", "drums snare",
                   "noise 1100>2300 time=.08 attack=.03 + sine 700 time=.05 at=.02 gain=-3"]
        self.write({f"sounds/{index}.json": sound(index, recipe, loudness=6 if index == 3 else 0)
                    for index, recipe in enumerate(recipes)})
        self.assertEqual(self.bake().stderr, "")
        self.assertFalse((self.assets / "content/sounds.json").exists())
        for index, recipe in enumerate(recipes):
            clip = samples(self.assets / f"sounds/run/{index}.ogg")
            self.assertGreater(peak(clip[:1000]), 0.1, recipe)
            self.assertLessEqual(peak(clip), 10 ** (-2.5 / 20), recipe)
