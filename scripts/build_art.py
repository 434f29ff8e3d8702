#!/usr/bin/env python3
"""Renders the SVG sheets under assets/art into PNG sprites and an index for the engine.

A sheet is an SVG file whose top-level <svg id=".." viewBox=".."> children are the sprites. The sprite "Pig" of a
sheet in art/shop/ is named "shop/Pig", and is as large as its view box. A sprite sees its sheet's <defs> and those of
art/defs.svg. It may carry:

  data-palettes="red blue"  one copy for each palette of palettes.json, with {palette}, {light}, {main}, {dark} and
                            {line} filled in (definitions may do the same)
  data-slice="L T R B"      the borders that do not stretch
  data-density="2"          pixels per unit, for what is shown enlarged (or below 1, for soft backdrops)

A sprite can <use> the other sprites of its sheet. A sheet with data-includes="board/chips.svg .." also sees the
definitions and sprites of those sheets.
"""

import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG)


class ArtError(Exception):
    pass


@dataclass
class Sprite:
    name: str
    document: str
    size: tuple
    density: float
    borders: str


def parse(path):
    try:
        return ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ArtError(f"{path}: {error}") from error


def variants(element, palettes):
    """Yields (id, markup) for the element itself, or for each of its palette copies."""
    identifier = element.get("id", "")
    markup = ElementTree.tostring(element, encoding="unicode").strip()
    if "{palette}" not in identifier:
        yield identifier, markup
        return
    for name in element.get("data-palettes", " ".join(palettes)).split():
        if name not in palettes:
            raise ArtError(f"{identifier}: no palette '{name}'")
        values = {"palette": name, **palettes[name]}
        yield identifier.replace("{palette}", name), re.sub(r"\{(\w+)\}", lambda m: values.get(m[1], m[0]), markup)


def definitions(root, palettes):
    return dict(pair for defs in root.findall(f"{{{SVG}}}defs") for child in defs for pair in variants(child, palettes))


def used_definitions(markup, known):
    """Only what a sprite refers to goes into its document, so that a new definition redraws nothing else."""
    used, pending = {}, [markup]
    while pending:
        for name in re.findall(r"(?:url\(|href=\")#([^)\"]+)", pending.pop()):
            if name not in used:
                if name not in known and f'id="{name}"' not in markup + "".join(used.values()):
                    raise ArtError(f"nothing has the id '{name}'")
                used[name] = known.get(name, "")
                pending.append(used[name])
    return "".join(used.values())


def drawings(root, palettes):
    """Everything in a sheet that has a name: its sprites and its definitions."""
    sprites = dict(pair for sprite in root.findall(f"{{{SVG}}}svg") for pair in variants(sprite, palettes))
    return {**sprites, **definitions(root, palettes)}


def read_sheet(path, source, shared, palettes):
    root = parse(path)
    folder = path.parent.relative_to(source).as_posix()
    known = {}
    for included in root.get("data-includes", "").split():
        known.update(drawings(parse(source / included), palettes))
    known = {**known, **drawings(root, palettes), **shared, **definitions(root, palettes)}
    for element in root.findall(f"{{{SVG}}}svg"):
        box = [float(number) for number in element.get("viewBox", "").split()]
        if len(box) != 4 or not element.get("id"):
            raise ArtError(f"{path}: a sprite needs an id and a viewBox")
        for identifier, markup in variants(element, palettes):
            try:
                defs = used_definitions(markup, known)
            except ArtError as error:
                raise ArtError(f"{path}: {identifier}: {error}") from error
            yield Sprite(f"{folder}/{identifier}", markup.replace(">", f"><defs>{defs}</defs>", 1), (box[2], box[3]),
                         float(element.get("data-density", 1)), element.get("data-slice", "0 0 0 0"))


def read_sprites(source):
    palettes = json.loads((source / "palettes.json").read_text())
    shared = definitions(parse(source / "defs.svg"), palettes)
    sprites = {}
    for path in sorted(source.glob("*/**/*.svg")):
        for sprite in read_sheet(path, source, shared, palettes):
            if sprites.setdefault(sprite.name, sprite) is not sprite:
                raise ArtError(f"{path}: the sprite '{sprite.name}' exists twice")
    return sprites


def render(sprite, output):
    target = output / f"{sprite.name}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    width, height = (str(max(1, round(side * sprite.density))) for side in sprite.size)
    done = subprocess.run(["rsvg-convert", "-w", width, "-h", height, "-o", target], input=sprite.document.encode(),
                          capture_output=True, check=False)
    if done.returncode != 0:
        raise ArtError(f"{sprite.name}: {done.stderr.decode().strip()}")


def build(source, output, stamp_file):
    sprites = read_sprites(source)
    stamps = {name: hashlib.sha1(sprite.document.encode()).hexdigest() for name, sprite in sprites.items()}
    previous = json.loads(stamp_file.read_text()) if stamp_file.exists() else {}
    stale = [sprite for name, sprite in sprites.items()
             if previous.get(name) != stamps[name] or not (output / f"{name}.png").exists()]
    with ThreadPoolExecutor(os.cpu_count()) as workers:
        list(workers.map(lambda sprite: render(sprite, output), stale))
    for name in previous.keys() - sprites.keys():
        (output / f"{name}.png").unlink(missing_ok=True)
    output.mkdir(parents=True, exist_ok=True)
    (output / "index.txt").write_text("".join(
        f"{name} {sprite.size[0]:g} {sprite.size[1]:g} {sprite.borders}\n" for name, sprite in sprites.items()))
    stamp_file.write_text(json.dumps(stamps))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("stamps", type=Path, help="remembers what has been rendered")
    arguments = parser.parse_args()
    try:
        build(arguments.source, arguments.output, arguments.stamps)
    except ArtError as error:
        sys.exit(f"build_art: {error}")


if __name__ == "__main__":
    main()
