"""The model that finds where Japanese phrases begin, from the package that package-lock.json pins, and its licence.

The model is a table of weights for each kind of character n-gram around a place between two characters, as JSON.
"""

import json

import npm
from jobs import Job
from tables import ContentError

PACKAGE = "budoux"
MODEL = "dist/data/models/ja.js"  # a module whose last statement sets its model to a JSON object
LICENCE = "/usr/share/common-licenses/Apache-2.0"
NOTICE = "The phrase model of budoux, Copyright 2021 Google LLC, under the Apache License, Version 2.0:\n\n"
FEATURES = {f"{kind}{place}" for kind, places in (("UW", 6), ("BW", 3), ("TW", 4)) for place in range(1, places + 1)}


def _model(output):
    source = npm.path(PACKAGE, MODEL).read_text("utf-8")
    start = source.rfind("exports.model = ")
    end = source.rfind("};")
    if start < 0 or end < start:
        raise ContentError(f"{MODEL} of {PACKAGE} sets no model")
    model = json.loads(source[start + len("exports.model = ") : end + 1])
    if set(model) - FEATURES or not all(isinstance(w, int) for table in model.values() for w in table.values()):
        raise ContentError(f"{MODEL} of {PACKAGE} is not a table of weights of {', '.join(sorted(FEATURES))}")
    output.write_text(json.dumps(model, ensure_ascii=False, separators=(",", ":")), "utf-8")


def _licence(output):
    with open(LICENCE, encoding="utf-8") as text:
        output.write_text(NOTICE + text.read(), "utf-8")


def jobs(content):
    version = npm.pin(PACKAGE)
    yield Job("text/phrases.json", f"package-lock.json: {PACKAGE}", version, _model)
    yield Job(f"licences/{PACKAGE}.txt", LICENCE, version, _licence)
