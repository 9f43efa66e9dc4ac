"""Picture recipes, such as "fox hue=-10 + bow-and-arrow x=28 y=-24 size=46 turn=15", and the SVG that draws one."""

import difflib
import re
from dataclasses import dataclass

import icons
from tables import ContentError

NUMBER_OPTIONS = ("x", "y", "size", "turn", "hue", "sat", "light", "alpha")

# The canvas is 100 units wide, with its origin in the middle.
_FILTER = 'filterUnits="userSpaceOnUse" x="-50" y="-50" width="100" height="100" color-interpolation-filters="sRGB"'

# Blurring the shape and then cutting steeply grows it with round corners, which feMorphology does not.
_OUTLINE = f"""<filter id="outline" {_FILTER}>
<feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/>
<feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 18 -0.9"/>
<feComposite in="SourceGraphic"/></filter>"""


@dataclass
class Layer:
    icon: str = ""
    part: str = ""  # the text of one of our own SVGs, in place of an icon
    x: float = 0
    y: float = 0
    size: float = 86
    turn: float = 0
    flip: bool = False
    hue: float = 0
    sat: float = 1
    light: float = 1
    tint: str = ""
    alpha: float = 1


def parse(recipe, parts_folder):
    if not isinstance(recipe, str):
        raise ContentError("a picture must be a recipe in quotes")
    return [_parse_layer(text.split(), parts_folder) for text in recipe.split(" + ")]


def _parse_layer(words, parts_folder):
    if not words:
        raise ContentError("the picture has an empty layer")
    name, *options = words
    layer = Layer()
    if name.startswith("@"):
        path = parts_folder / f"{name[1:]}.svg"
        if not path.exists():
            raise ContentError(f'unknown part "{name}": there is no content/art/parts/{name[1:]}.svg')
        layer.part = path.read_text("utf-8")
        if "<svg" not in layer.part:
            raise ContentError(f'the part "{name}" is not an SVG')
    elif name in icons.names():
        layer.icon = name
    else:
        close = difflib.get_close_matches(name, icons.search(""))
        raise ContentError(f'unknown icon "{name}"' + (f" (close: {', '.join(close)})" if close else ""))
    for option in options:
        _set_option(layer, option)
    return layer


def _set_option(layer, option):
    key, _, value = option.partition("=")
    if option == "flip":
        layer.flip = True
    elif key == "tint":
        if not re.fullmatch("#[0-9a-fA-F]{6}", value):
            raise ContentError(f'"{option}" needs a colour like #ff8800')
        layer.tint = value
    elif key in NUMBER_OPTIONS:
        if not re.fullmatch(r"[-+]?(\d+\.?\d*|\.\d+)", value):
            raise ContentError(f'"{option}" needs a number')
        setattr(layer, key, float(value))
    else:
        raise ContentError(f'unknown option "{option}" (known: {", ".join(NUMBER_OPTIONS)}, tint, flip)')


def svg(layers, outline):
    body = "".join(_layer_svg(layer, f"layer{index}") for index, layer in enumerate(layers))
    if outline:
        body = f'{_OUTLINE}<g filter="url(#outline)">{body}</g>'
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'viewBox="-50 -50 100 100">{body}</svg>'
    )


def _layer_svg(layer, name):
    place = f"translate({layer.x} {-layer.y}) rotate({-layer.turn}) scale({-1 if layer.flip else 1} 1)"
    body = f'<g transform="{place}">{_nested(layer.part or icons.svg(layer.icon), layer.size, name)}</g>'
    if steps := _colour_steps(layer):
        body = f'<filter id="{name}" {_FILTER}>{steps}</filter><g filter="url(#{name})">{body}</g>'
    return f'<g opacity="{layer.alpha}">{body}</g>'


def _nested(document, size, prefix):
    """The document fitted into a centred square, with ids that no other layer has."""
    root = re.search(r"<svg\b([^>]*)>", document)
    attributes = {key: value for key, _, value in re.findall(r"""([\w:-]+)\s*=\s*(["'])(.*?)\2""", root[1], re.S)}
    attributes.setdefault("viewBox", f"0 0 {attributes.get('width', 100)} {attributes.get('height', 100)}")
    attributes.update(x=-size / 2, y=-size / 2, width=size, height=size)
    opening = " ".join(f'{key}="{value}"' for key, value in attributes.items())
    return re.sub(r"""(\sid=["']|url\(["']?#|href=["']#)""", rf"\1{prefix}-", f"<svg {opening}>{document[root.end():]}")


def _colour_steps(layer):
    steps = ""
    if layer.hue != 0:
        steps += f'<feColorMatrix type="hueRotate" values="{layer.hue}"/>'
    if layer.sat != 1 or layer.tint:
        steps += f'<feColorMatrix type="saturate" values="{0 if layer.tint else layer.sat}"/>'
    if layer.tint:
        # White takes the colour exactly; the exponent keeps an icon's mid-tones from turning muddy.
        levels = [int(layer.tint[at : at + 2], 16) / 255 for at in (1, 3, 5)]
        steps += _transfer(f'type="gamma" exponent="0.6" amplitude="{level}"' for level in levels)
    if layer.light != 1:
        steps += _transfer([f'type="linear" slope="{layer.light}"'] * 3)
    return steps


def _transfer(functions):
    channels = "".join(f"<feFunc{channel} {function}/>" for channel, function in zip("RGB", functions))
    return f"<feComponentTransfer>{channels}</feComponentTransfer>"
