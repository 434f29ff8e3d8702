#!/usr/bin/env python3
"""Synthesises every sound effect and tune into assets/sounds/<folder>/<clip name>.ogg.

The results are committed, so only someone who changes a recipe in scripts/sounds/ needs this (and numpy and oggenc).
The same recipe always gives the same file.
"""

import argparse
import subprocess
import sys
from pathlib import Path

from sounds import effects, music, synth

MUSIC_DECIBELS = -20


def clips():
    for folder, recipes in effects.FOLDERS.items():
        for name, (decibels, sound) in recipes().items():
            yield f"{folder}/{name}", synth.levelled(sound, decibels)
    yield "music/Lobby", synth.levelled(music.lobby(), MUSIC_DECIBELS)
    yield "music/BGM", synth.levelled(music.level(), MUSIC_DECIBELS - 2)


def encode(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={synth.RATE}", "--quality=3",
                    "--serial=1", "-o", path, "-"], input=(sound * 32767).astype("<i2").tobytes(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output", type=Path, nargs="?", default=Path(__file__).parent.parent / "assets" / "sounds")
    output = parser.parse_args().output
    try:
        for name, sound in clips():
            encode(sound, output / f"{name}.ogg")
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"make_sounds: {error}")


if __name__ == "__main__":
    main()
