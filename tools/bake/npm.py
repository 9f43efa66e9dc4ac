"""The npm packages that package-lock.json pins, installed once and kept in the cache."""

import functools
import json
import shutil

from jobs import ROOT, cached, digest, run_tool


@functools.cache
def _lock():
    return json.loads((ROOT / "package-lock.json").read_bytes())


def pin(*packages):
    """A digest of the versions that the lock file pins for those packages, and only for them."""
    entries = _lock()["packages"]
    return digest(json.dumps([entries[f"node_modules/{name}"] for name in packages], sort_keys=True).encode())


def _install(folder):
    print("Installing the npm packages", flush=True)
    scratch = folder.parent
    for name in ("package.json", "package-lock.json", ".npmrc"):
        shutil.copy(ROOT / name, scratch)
    run_tool("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", cwd=scratch)
    (scratch / "node_modules").replace(folder)


@functools.cache
def _modules():
    return cached(f"npm/{digest((ROOT / 'package-lock.json').read_bytes())}", _install)


def path(package, file):
    """A file of an installed package."""
    return _modules() / package / file
