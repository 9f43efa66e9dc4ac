"""Bakes the sounds and the music. docs/sound.md describes the recipes and the scores."""

from functools import partial
from pathlib import Path

from jobs import Job, digest
from tables import ContentError

from . import music, scores, sounds

# A clip depends on several modules, not only on the one that writes it.
_CODE = digest(b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))))


def jobs(content):
    """A job for each clip. Mistakes are reported to `content`."""
    return [*_music_jobs(content), *_sound_jobs(content)]


def _music_jobs(content):
    for path in sorted(content.folder.glob("music/*.score")):
        origin = content.label(path)
        try:
            score = scores.parse(path.read_text("utf-8", errors="replace"))
        except ContentError as error:
            content.report(origin, error)
        else:
            yield Job(f"music/{path.stem}.ogg", origin, (score, _CODE), partial(music.write, score))


def _sound_jobs(content):
    recipes = []
    for entry in content.tables.get("sounds", []):
        try:
            recipes.append((entry, sounds.parse(entry.data)))
        except ContentError as error:
            content.report(entry.origin, error)
    phrases = sounds.Phrases([sound for _, sound in recipes], _CODE)
    for entry, sound in recipes:
        yield Job(f"sounds/{entry.name}.ogg", entry.origin, (sound, _CODE), partial(sounds.write, sound, phrases))
