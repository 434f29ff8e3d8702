"""The looping tunes. A melody is written in eighths, a bar between strokes: "-" holds a note, "." is a rest."""

from dataclasses import dataclass

import numpy as np

from .synth import bass, bell, bubble, flute, glide, looped, marimba, midi, mix, pad, pluck, puff, reverb

CHORDS = {"C": "C3 G3 C4 E4", "Dm": "D3 A3 D4 F4", "Em": "E3 G3 B3 E4", "F": "F2 A3 C4 F4", "G": "G2 G3 B3 D4",
          "Am": "A2 A3 C4 E4"}


@dataclass
class Verse:
    chords: str
    melody: str
    lead: object


def melody_notes(text):
    """Yields (first eighth, note, length in eighths)."""
    steps = text.replace("|", " ").split()
    for index, step in enumerate(steps):
        if step not in "-.":
            length = 1
            while steps[index + length:index + length + 1] == ["-"]:
                length += 1
            yield index, step, length


def stroll(root, tones, eighth):
    """One bar of gentle backing, as (eighth, gain, pan, sound)."""
    yield 0, 0.5, 0, bass(root, 4 * eighth)
    yield 4, 0.36, 0, bass(root + 7, 3 * eighth)
    for step, tone in enumerate((0, 1, 2, 1, 0, 1, 2, 1)):
        yield step, 0.17 if step % 2 else 0.22, -0.45, pluck(tones[tone], 3 * eighth)
    for tone in tones:
        yield 0, 0.05, 0.3, pad(tone + 12, 9 * eighth)
    for step in (2, 6):
        yield step, 0.05, 0.5, puff(0.09, 4000, 8000, step)


def bounce(root, tones, eighth):
    """One bar of lively backing, as (eighth, gain, pan, sound)."""
    for step, interval in ((0, 0), (3, 0), (4, 7), (7, 7)):
        yield step, 0.3 if step % 2 else 0.5, 0, bass(root + interval, (1 if step % 2 else 2.6) * eighth)
    for step in (2, 6):
        for order, tone in enumerate(tones):
            yield step + 0.04 * order, 0.16, -0.4, pluck(tone, 1.6 * eighth)
    for step in range(8):
        yield step, 0.05 if step % 2 else 0.028, 0.5, puff(0.06, 4500, 8500, step)
    for step in (0, 4):
        yield step, 0.25, 0, glide(130, 55, 0.13)
    yield 5, 0.06, 0.6, bubble(700)


def perform(verses, backing, beats_per_minute, swing):
    eighth = 30 / beats_per_minute
    events, start = [], 0
    for verse in verses:
        chords = verse.chords.split()
        assert len(verse.melody.replace("|", " ").split()) == 8 * len(chords), verse.melody
        for step, note, length in melody_notes(verse.melody):
            ring = length * eighth + (0.05 if verse.lead is flute else 0.5)
            events.append((start + step, 0.36 if step % 2 else 0.42, 0.15, verse.lead(note, ring)))
        for chord in chords:
            root, *tones = map(midi, CHORDS[chord].split())
            events += [(start + step, *rest) for step, *rest in backing(root, tones, eighth)]
            start += 8

    def channel(side):
        dry = mix(*(((step + swing * (int(step) % 2)) * eighth, gain * (1 + side * pan), sound)
                    for step, gain, pan, sound in events))
        return looped(reverb(dry, 0.28, 1.5, seed=2 + side), start * eighth)

    return np.stack([channel(-1), channel(1)], axis=1)


def lobby():
    chords = "C Em F G C Am Dm G"
    tune = ("E5 - G5 - C6 - - B5 | G5 - - - E5 - . . | F5 - A5 - C6 - A5 F5 | G5 - - - D5 - . . |"
            "E5 - G5 - C6 - D6 C6 | A5 - - - E5 - G5 - | F5 - E5 - D5 - A5 - | G5 - - - - - . .")
    bridge = ("A5 - - G5 F5 - C5 - | D5 - G5 - B5 - - - | G5 - - F5 E5 - B4 - | C5 - E5 - A5 - - - |"
              "F5 - A5 - D6 - C6 A5 | G5 - E5 - C5 - E5 - | F5 - - E5 D5 - C5 - | D5 - - - . . G4 -")
    close = ("C5 - E5 G5 . E5 G5 - | B5 - G5 - . . . . | A5 - F5 A5 . C6 A5 - | G5 - D5 - . . . . |"
             "A5 - C6 - A5 - F5 - | G5 - B5 - D6 - B5 - | C6 - - - G5 - E5 - | C5 - - - . . . .")
    return perform([Verse(chords, tune, bell), Verse("F G Em Am Dm C F G", bridge, flute), Verse(chords, tune, flute),
                    Verse("C Em F G F G C C", close, marimba)], stroll, 96, 0)


def level():
    chords = "C Am F G C Am G C"
    tune = ("G4 C5 E5 . G5 - E5 . | A5 - G5 E5 . C5 - . | F5 . F5 A5 . G5 F5 . | D5 - G5 - . . . . |"
            "G4 C5 E5 . G5 - C6 . | A5 - G5 E5 . A5 - . | G5 . F5 E5 . D5 - . | C5 - - - . . . .")
    answer = ("A5 - - - F5 - A5 - | G5 - - - E5 - . . | F5 - E5 - D5 - F5 - | E5 - - - C5 - . . |"
              "A5 - - - C6 - A5 - | G5 - - - E5 - G5 - | A5 - F5 - D5 - E5 F5 | G5 - - - . . . .")
    rest = ("E5 - . . A5 - . . | . . G5 - E5 - . . | C5 - . . F5 - . . | . . E5 - G5 - . . |"
            "E5 - . . C6 - . . | . . B5 - G5 - . . | A5 - . . F5 - . . | D5 - G5 - B4 - . .")
    answer_chords = "F C Dm Am F C Dm G"
    return perform([Verse(chords, tune, marimba), Verse(answer_chords, answer, flute), Verse(chords, tune, pluck),
                    Verse("Am Em F C Am Em F G", rest, bell), Verse(answer_chords, answer, marimba)], bounce, 110, 0.22)


def party():
    tune = "C5 E5 G5 C6 G5 E5 G5 C6 | A5 C6 A5 F5 A5 C6 A5 F5 | B5 D6 B5 G5 D5 G5 B5 D6 | C6 G5 E5 G5 C6 - . ."
    return perform([Verse("C F G C", tune, marimba)], bounce, 152, 0).mean(axis=1)
