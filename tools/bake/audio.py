"""Bakes the sounds and the music."""


def jobs(content):
    """A jobs.Job for each clip. Mistakes go to content.report(entry.origin, problem)."""
    return []
