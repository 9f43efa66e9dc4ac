"""A labelled contact sheet, for judging many pictures at a glance."""

import base64
import math
from html import escape

import jobs
import pictures

CELL = 190
LABEL = 24


def write(sprites, content, output):
    files = {job.output: file for job, file in jobs.results([sprite.job for sprite in sprites], content)}
    columns = min(10, math.ceil(math.sqrt(len(sprites) * 1.5)))
    cells = []
    for index, sprite in enumerate(sprite for sprite in sprites if sprite.job.output in files):
        label = sprite.name.partition("/")[2] or sprite.name
        data = base64.b64encode(files[sprite.job.output].read_bytes()).decode()
        ems = sum(0.6 if letter.isascii() else 1 for letter in label)
        cells.append(
            f'<g transform="translate({index % columns * CELL} {index // columns * (CELL + LABEL)})">'
            f'<rect x="3" y="3" width="{CELL - 6}" height="{CELL - 6}" rx="10" fill="#55688a"/>'
            f'<image x="5" y="5" width="{CELL - 10}" height="{CELL - 10}" href="data:image/png;base64,{data}"/>'
            f'<text x="{CELL / 2}" y="{CELL + 15}" font-size="{min(15, CELL / ems)}">{escape(label)}</text></g>'
        )
    height = math.ceil(len(sprites) / columns) * (CELL + LABEL)
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * CELL}" height="{height}" '
        f'font-family="RocknRoll One" text-anchor="middle" fill="#fff">{"".join(cells)}</svg>'
    )
    pictures.render(svg, output, "--unlimited", "--background-color", "#222a3a")
