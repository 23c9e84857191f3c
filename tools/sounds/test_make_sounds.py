"""The sound generator keeps hand-made files and levels what it writes: run by ctest."""
import json
import tempfile
import unittest
from pathlib import Path

import make_sounds
import voices

SOME = ["click", "hit_hard", "explosion", "roll"]


class MakeSoundsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.folder = Path(self.dir.name)

    def tearDown(self):
        self.dir.cleanup()

    def test_a_hand_made_or_edited_file_is_kept_and_its_own_are_made_again(self):
        (self.folder / "click.wav").write_bytes(b"recorded by hand")
        self.assertEqual(make_sounds.write_all(self.folder, SOME), ["click.wav"])
        self.assertEqual((self.folder / "click.wav").read_bytes(), b"recorded by hand")
        (self.folder / "roll.wav").write_bytes(b"edited since")
        explosion = (self.folder / "explosion.wav").read_bytes()
        (self.folder / "explosion.wav").unlink()
        self.assertEqual(make_sounds.write_all(self.folder, SOME), ["click.wav", "roll.wav"])
        self.assertEqual((self.folder / "explosion.wav").read_bytes(), explosion)
        listed = json.loads((self.folder / make_sounds.MANIFEST).read_text())
        self.assertNotIn("click.wav", listed)

    def test_every_sound_written_meets_its_loudness_without_passing_the_ceiling(self):
        make_sounds.write_all(self.folder, SOME)
        for name in SOME:
            seconds, peak, loud = make_sounds.measure(self.folder / f"{name}.wav")
            target = voices.SOUNDS[name][1]
            self.assertLessEqual(peak, make_sounds.CEILING + 0.01, name)
            self.assertGreater(loud, target - 3, name)
            self.assertLessEqual(loud, target + 0.1, name)
            self.assertLess(seconds, 2, name)

    def test_the_shipped_folder_holds_every_sound_as_the_script_made_it(self):
        folder = Path(__file__).resolve().parents[2] / "assets" / "audio"
        listed = json.loads((folder / make_sounds.MANIFEST).read_text())
        for name in voices.SOUNDS:
            file = f"{name}.wav"
            self.assertTrue(make_sounds.made_here(folder, file, listed), file)
            self.assertIn(file, listed)


if __name__ == "__main__":
    unittest.main()
