"""Runs the bake's jobs in parallel, through a cache that all build folders share."""

import fcntl
import functools
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor, as_completed
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from tables import ContentError, write_json

ROOT = Path(__file__).resolve().parents[2]
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "five-rows"


@dataclass
class Job:
    """One file of the assets. It is made again when `inputs` change, or the module that defines `make`."""

    output: str  # below the assets folder
    origin: str  # the file and entry that a failure is blamed on
    inputs: object  # all that the result depends on, as JSON-like values
    make: Callable[[Path], None]  # writes the given file, which lies in a scratch folder of its own

    @functools.cached_property
    def key(self):
        recipe = getattr(self.make, "func", self.make)  # sees through functools.partial
        return digest(repr((self.inputs, _module_digest(recipe.__module__))).encode())


def digest(data):
    return hashlib.sha256(data).hexdigest()[:32]


@functools.cache
def _module_digest(name):
    return digest(Path(sys.modules[name].__file__).read_bytes())


def run_tool(*command, input=None, cwd=None, with_messages=False):
    """Runs a program on the given bytes and returns its output. A failure raises ContentError with its message."""
    try:
        result = subprocess.run([str(word) for word in command], input=input, cwd=cwd, capture_output=True)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed (./play installs it)") from None
    if result.returncode != 0:
        raise ContentError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout + result.stderr if with_messages else result.stdout


@contextmanager
def _locked(path):
    with open(path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield
        path.unlink(missing_ok=True)


def cached(name, make):
    """The path of that file or folder in the cache. If it is missing, `make` writes it first, all or nothing."""
    path = CACHE / name
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        with _locked(path.with_suffix(".lock")), tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            if not path.exists():
                make(Path(scratch) / path.name)
                (Path(scratch) / path.name).replace(path)
    return path


def _result(job):
    return cached(f"baked/{job.key}{Path(job.output).suffix}", job.make)


def results(jobs, content):
    """Yields each job with its file in the cache as it finishes. Failures are reported to `content`."""
    terminal = sys.stdout.isatty()
    pool = ThreadPoolExecutor(os.cpu_count())
    try:
        futures = {pool.submit(_result, job): job for job in jobs}
        for done, future in enumerate(as_completed(futures), 1):
            if terminal or done == len(jobs):
                print("\r" * terminal + f"Baking assets: {done}/{len(jobs)}", end="\n" * (done == len(jobs)), flush=True)
            try:
                yield futures[future], future.result()
            except ContentError as error:
                content.report(futures[future].origin, error)
    finally:
        pool.shutdown(cancel_futures=True)


def bake(jobs, content, assets):
    """Brings the assets folder up to date, and removes the files of jobs that are gone."""
    wanted = {}
    for job in jobs:
        if wanted.setdefault(job.output, job) is not job:
            content.report(job.origin, f"{job.output} is already made by {wanted[job.output].origin}")

    record = assets / ".baked.json"
    keys = json.loads(record.read_bytes()) if record.exists() else {}
    for output in keys.keys() - wanted.keys():
        (assets / output).unlink(missing_ok=True)
        del keys[output]

    due = [job for job in wanted.values() if keys.get(job.output) != job.key or not (assets / job.output).exists()]
    try:
        for job, result in results(due, content):
            (assets / job.output).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(result, assets / job.output)
            keys[job.output] = job.key
    finally:
        write_json(record, keys)
