"""The asset bake: turns content/ into the files that the game loads. Run it as `python3 tools/bake`."""

import argparse
import sys
from pathlib import Path

import audio
import copies
import icons
import jobs
import phrases
import pictures
import sheet
from tables import Content, ContentError, Entry, write_json


def bake_content(content, arguments):
    """The tables, and the index of the sprites: a save may name only these."""
    content.write_tables(arguments.out / "content")
    sprites = pictures.sprites(content)
    write_json(arguments.out / "pictures.json", {s.name: {"scale": s.scale, "slice": s.slice} for s in sprites})
    return sprites


def bake_assets(content, arguments):
    sprites = bake_content(content, arguments)
    # The music is slowest, so it starts first.
    made = [*audio.jobs(content), *(s.job for s in sprites), *copies.jobs(content), *phrases.jobs(content)]
    jobs.bake(made, content, arguments.out)


def sheet_of_sprites(content, arguments):
    sprites = [sprite for prefix in arguments.prefixes for sprite in pictures.sprites(content, prefix)]
    if not sprites:
        raise ContentError(f"no sprite's name starts with {' or '.join(arguments.prefixes)}")
    sheet.write(sprites, content, arguments.png)


def sheet_of_recipes(content, arguments):
    entries = [Entry("command line", {"name": recipe, "picture": recipe}) for recipe in arguments.recipes]
    sheet.write([pictures.recipe_sprite(f"try/{entry.name}", entry, content) for entry in entries], content, arguments.png)


def search_icons(_, arguments):
    for word in arguments.words:
        print(f"{word}: {' '.join(icons.search(word)) or '(none)'}")


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 tools/bake", description=__doc__)
    parser.add_argument("--content", type=Path, default=jobs.ROOT / "content", help="the content folder")
    parser.add_argument("--out", type=Path, default=jobs.ROOT / "build/assets", help="the assets folder")
    commands = parser.add_subparsers(required=True, metavar="COMMAND")

    def command(name, run, help):
        subparser = commands.add_parser(name, help=help, description=help)
        subparser.set_defaults(run=run)
        return subparser

    command("content", bake_content, "check and write the tables and the index of the sprites only")
    command("assets", bake_assets, "bake everything")
    subparser = command("sheet", sheet_of_sprites, "draw a contact sheet of sprites")
    subparser.add_argument("png", type=Path)
    subparser.add_argument("prefixes", nargs="+", help="a table, a folder of content/art, or any start of sprite names")
    subparser = command("try", sheet_of_recipes, "draw a contact sheet of recipes or icons")
    subparser.add_argument("png", type=Path)
    subparser.add_argument("recipes", nargs="+")
    command("icons", search_icons, "list the icon names that contain each word").add_argument("words", nargs="+")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    content = Content(arguments.content)
    try:
        arguments.run(content, arguments)
    except ContentError as error:
        content.problems.append(str(error))
    for problem in content.problems:
        print(f"error: {problem}", file=sys.stderr)
    return 1 if content.problems else 0


sys.exit(main())
