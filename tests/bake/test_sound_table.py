"""Feeds the sound table's measurements tones whose figures are known."""

import math
import subprocess
import tempfile
import unittest
from array import array
from importlib.machinery import SourceFileLoader
from pathlib import Path

table = SourceFileLoader("sound_table", str(Path(__file__).resolve().parents[2] / "tools/sound_table")).load_module()


class SoundTableTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def tone(self, name, synth, seconds=1):
        """A tone that swells and fades, so that it starts and stops without a click."""
        path = self.folder / f"{name}.wav"
        effects = ["synth", str(seconds), *synth, "fade", "h", "0.2", str(seconds), "0.2"]
        subprocess.run(["sox", "-n", "-r", str(table.RATE), "-c", "1", path, *effects], check=True)
        return path

    def wave(self, name, samples):
        path = self.folder / f"{name}.wav"
        raw = array("f", (x for sample in samples for x in (sample, sample))).tobytes()
        command = ["sox", "-t", "f32", "-r", str(table.RATE), "-c", "2", "-", path]
        subprocess.run(command, input=raw, check=True)
        return path

    def test_a_tone_at_a_bands_centre_comes_through_whole_and_stays_out_of_the_other_bands(self):
        rms = 20 * math.log10(0.5 / math.sqrt(2))
        for centre in table.BANDS:
            with self.subTest(centre=centre):
                path = self.tone(centre, ["sine", str(centre), "vol", "0.5"])
                levels = table.band_levels(path)
                self.assertAlmostEqual(levels[centre], rms, delta=0.2)
                self.assertLess(max(level for band, level in levels.items() if band != centre), rms - 60)
                self.assertAlmostEqual(table.peak(path), 20 * math.log10(0.5), delta=0.05)

    def test_a_tone_on_the_edge_between_two_bands_is_shared_by_them(self):
        path = self.tone("edge", ["sine", str(1000 * math.sqrt(2)), "vol", "0.5"])
        levels = table.band_levels(path)
        self.assertLess(abs(levels[1000] - levels[2000]), 1)
        self.assertLess(max(levels[1000], levels[2000]), 20 * math.log10(0.5 / math.sqrt(2)) - 3)

    def test_a_loop_that_goes_round_mid_wave_ticks_and_one_of_whole_waves_does_not(self):
        # 441 Hz fills a second with whole waves; a quarter hertz more breaks off at the top of one.
        for hertz, ticks in [(441, False), (441.25, True), (441.5, True)]:
            with self.subTest(hertz=hertz):
                loop = self.wave(hertz, [0.5 * math.sin(math.tau * hertz * i / table.RATE) for i in range(table.RATE)])
                self.assertEqual(table.seam(loop, 0) > 1, ticks, table.seam(loop, 0))

if __name__ == "__main__":
    unittest.main()
