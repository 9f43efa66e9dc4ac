"""Reads and checks the content tables: content/NAME.json, or content/NAME/*.json joined in file-name order."""

import json
from dataclasses import dataclass
from pathlib import Path

import schemas

BAKE_ONLY = {"sounds"}  # tables that the game never reads


class ContentError(Exception):
    """A mistake in content/, worded for whoever made it."""


@dataclass
class Entry:
    file: str
    data: dict

    @property
    def name(self):
        return self.data["name"]

    @property
    def origin(self):
        return f'{self.file}: entry "{self.name}"'


class Content:
    """The content folder. Mistakes are gathered in `problems`, so that one bake reports them all."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.problems = []
        self.tables = {}
        for path in sorted([*self.folder.glob("*.json"), *self.folder.glob("*/*.json")]):
            table = path.stem if path.parent == self.folder else path.parent.name
            try:
                self._read(path, self.tables.setdefault(table, []))
            except ContentError as error:
                self.report(self.label(path), error)
        for entry, problem in schemas.problems(self.tables):
            self.report(entry.origin, problem)

    def label(self, path):
        """The path as messages show it."""
        return str(path.relative_to(self.folder.parent))

    def report(self, origin, problem):
        self.problems.append(f"{origin}: {problem}")

    def _read(self, path, table):
        try:
            rows = json.loads(path.read_text("utf-8"), object_pairs_hook=_without_repeated_keys)
        except json.JSONDecodeError as error:
            raise ContentError(f"line {error.lineno}, column {error.colno}: {error.msg}") from None
        except UnicodeDecodeError:
            raise ContentError("the file is not UTF-8") from None
        if not isinstance(rows, list):
            raise ContentError("a table must be an array of entries")
        files = {entry.name: entry.file for entry in table}
        for number, row in enumerate(rows, 1):
            entry = Entry(self.label(path), row)
            if not isinstance(row, dict) or not isinstance(row.get("name"), str):
                self.report(f"{entry.file}: entry {number}", 'it needs a "name" in quotes')
            elif entry.name in files:
                self.report(entry.origin, f"the name is already used in {files[entry.name]}")
            else:
                files[entry.name] = entry.file
                table.append(entry)

    def write_tables(self, folder):
        """Writes each table as one file, and removes those of tables that are gone."""
        names = self.tables.keys() - BAKE_ONLY
        for name in names:
            write_json(folder / f"{name}.json", [entry.data for entry in self.tables[name]])
        for path in folder.glob("*.json"):
            if path.stem not in names:
                path.unlink()


def _without_repeated_keys(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            entry = f'entry "{result["name"]}": ' if "name" in result else ""
            raise ContentError(f'{entry}the key "{key}" is given twice')
        result[key] = value
    return result


def write_json(path, value):
    """Replaces the file in one step, and only if it would change."""
    data = json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_suffix(".partial")
    partial.write_bytes(data)
    partial.replace(path)
