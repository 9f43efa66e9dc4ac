"""The icon package that package-lock.json pins, installed once and kept in the cache as one SVG for each icon."""

import functools
import json
import re
import shutil

from jobs import ROOT, cached, digest, run_tool

PACKAGE = "@iconify-json/fluent-emoji"


@functools.cache
def version():
    return digest((ROOT / "package-lock.json").read_bytes())


def _install(folder):
    print(f"Installing {PACKAGE} with npm", flush=True)
    scratch = folder.parent
    for name in ("package.json", "package-lock.json"):
        shutil.copy(ROOT / name, scratch)
    run_tool("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", cwd=scratch)
    package = json.loads((scratch / "node_modules" / PACKAGE / "icons.json").read_bytes())
    folder.mkdir()
    for name, icon in package["icons"].items():
        width, height = (icon.get(side, package[side]) for side in ("width", "height"))
        (folder / f"{name}.svg").write_text(f'<svg viewBox="0 0 {width} {height}">{icon["body"]}</svg>', "utf-8")


def _folder():
    return cached(f"icons/{version()}", _install)


@functools.cache
def names():
    return frozenset(path.stem for path in _folder().iterdir())


def svg(name):
    return (_folder() / f"{name}.svg").read_text("utf-8")


def search(word):
    """The names that contain the word. Skin-tone variants, five for every person and hand, are left out."""
    plain = {name: re.sub(r"(-medium)?-(light|medium|dark)$", "", name) for name in names() if word in name}
    return sorted(name for name, stem in plain.items() if stem == name or stem not in names())
