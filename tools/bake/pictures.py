"""Bakes the sprites: the "picture" recipe of each entry, and our own SVGs under content/art."""

from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

import icons
import recipes
from jobs import Job, digest, run_tool
from tables import ContentError

RECIPE_UNITS = 256
_RECIPES_VERSION = digest(Path(recipes.__file__).read_bytes())


@dataclass
class Sprite:
    name: str
    scale: float  # pixels for each design unit
    slice: float  # the border of a nine-sliced sprite, in design units
    job: Job


def render(svg, output, *options):
    run_tool("rsvg-convert", *options, "--output", output, input=svg.encode())


def recipe_sprite(name, entry, content):
    layers = recipes.parse(entry.data["picture"], content.folder / "art/parts")
    outline, pixels = entry.data.get("outline", True), entry.data.get("pixels", RECIPE_UNITS)
    if not isinstance(outline, bool):
        raise ContentError('"outline" must be true or false')
    if not isinstance(pixels, int) or not 16 <= pixels <= 2048:
        raise ContentError('"pixels" must be a whole number from 16 to 2048')

    def make(output):
        render(recipes.svg(layers, outline), output, "--width", pixels, "--height", pixels)

    inputs = (layers, outline, pixels, icons.version(), _RECIPES_VERSION)
    return Sprite(name, pixels / RECIPE_UNITS, 0, Job(f"pictures/{name}.png", entry.origin, inputs, make))


def _svg_sprite(name, svg, origin):
    try:
        root = ElementTree.fromstring(svg)
    except ElementTree.ParseError as error:
        raise ContentError(error) from None

    def number(attribute, default=None):
        try:
            return float(root.get(attribute, default))
        except (TypeError, ValueError):
            raise ContentError(f'the <svg> element needs a plain number in "{attribute}"') from None

    scale = number("data-scale", 1.5)
    width, height = (max(1, round(number(side) * scale)) for side in ("width", "height"))

    def make(output):
        render(svg, output, "--width", width, "--height", height)

    return Sprite(name, scale, number("data-slice", 0), Job(f"pictures/{name}.png", origin, svg, make))


def sprites(content, prefix=""):
    """Every sprite whose name starts with the prefix."""
    found = []

    def add(name, origin, build):
        try:
            if name.startswith(prefix):
                found.append(build(name))
        except ContentError as error:
            content.report(origin, error)

    for table, entries in content.tables.items():
        for entry in entries:
            if "picture" in entry.data:
                add(f"{table}/{entry.name}", entry.origin, lambda name: recipe_sprite(name, entry, content))
    art = content.folder / "art"
    for path in sorted(art.rglob("*.svg")):
        if not path.is_relative_to(art / "parts"):
            origin = content.label(path)
            name = str(path.relative_to(art).with_suffix(""))
            add(name, origin, lambda name: _svg_sprite(name, path.read_text("utf-8"), origin))
    return found
