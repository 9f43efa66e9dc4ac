"""The icon package that package-lock.json pins, kept in the cache as one SVG for each icon."""

import functools
import json
import re

import npm
from jobs import cached

PACKAGE = "@iconify-json/fluent-emoji"


@functools.cache
def version():
    return npm.pin(PACKAGE, "@iconify/types")


def _install(folder):
    package = json.loads(npm.path(PACKAGE, "icons.json").read_bytes())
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
