"""The instruments and the mixing desk. A sound is a one-dimensional numpy array of samples at RATE."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PENTATONIC = (0, 2, 4, 7, 9)


def midi(name):
    """The note number of a name such as "C5", "F#4" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#") - name[1:].count("b")


def hertz(note):
    return 440 * 2 ** (((midi(note) if isinstance(note, str) else note) - 69) / 12)


def pentatonic(degree, root="C5"):
    """Effects take their pitches from this scale, so that any number of them sound well together."""
    return midi(root) + 12 * (degree // 5) + PENTATONIC[degree % 5]


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shaped(sound, attack=0.003, release=0.02):
    """Fades both ends, so that nothing clicks."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def mix(*layers):
    """Adds up layers given as (start in seconds, gain, sound)."""
    result = np.zeros(max(round(start * RATE) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        first = round(start * RATE)
        result[first:first + len(sound)] += gain * sound
    return result


def band(sound, low, high):
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high, seed=0):
    sound = band(np.random.default_rng(seed).standard_normal(round(seconds * RATE)), low, high)
    return sound / (3 * sound.std())


def reverb(sound, amount, seconds=0.7, seed=1):
    room = noise(seconds, 250, 4500, seed) * np.exp(-6.5 * timeline(seconds) / seconds)
    length = len(sound) + len(room)
    size = 1 << length.bit_length()
    wet = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room / np.linalg.norm(room), size), size)[:length]
    return mix((0, 1, sound), (0.015, amount, wet))


def looped(sound, seconds):
    """Folds what rings on after the end back onto the start, so that the loop has no seam."""
    length = round(seconds * RATE)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def struck(note, seconds, partials, attack=0.002):
    """A decaying tone from partials given as (ratio to the note, gain, how fast it dies)."""
    t, base = timeline(seconds), hertz(note)
    return shaped(sum(gain * np.sin(2 * np.pi * base * ratio * t) * np.exp(-decay * t / seconds)
                      for ratio, gain, decay in partials if base * ratio < 12000), attack)


def marimba(note, seconds=0.45):
    return struck(note, seconds, [(1, 1, 5.5), (4, 0.22, 22), (9.9, 0.04, 50)])


def bell(note, seconds=0.8):
    return struck(note, seconds, [(1, 1, 5), (2, 0.25, 7), (3.01, 0.08, 10), (5.4, 0.04, 20)])


def pluck(note, seconds=0.5):
    return struck(note, seconds, [(n, 1 / n ** 1.6, 3.5 + 2 * n) for n in range(1, 8)], 0.004)


def bass(note, seconds=0.5):
    return struck(note, seconds, [(1, 1, 2.8), (2, 0.45, 4.5), (3, 0.15, 7)], 0.008)


def flute(note, seconds=0.4):
    t = timeline(seconds)
    phase = 2 * np.pi * hertz(note) * t + 0.45 * np.minimum(1, t / 0.35) * np.sin(2 * np.pi * 5.2 * t)
    tone = np.sin(phase) + 0.2 * np.sin(2 * phase) + 0.07 * np.sin(3 * phase)
    return 0.55 * shaped(tone * np.exp(-0.6 * t), 0.035, min(0.14, seconds / 2))


def pad(note, seconds):
    t = timeline(seconds)
    tone = sum(np.sin(2 * np.pi * hertz(note) * n * detune * t + n) / n ** 2 for n in (1, 2, 3) for detune in (0.998, 1.002))
    return shaped(tone / 2, seconds / 3, seconds / 3)


def glide(start, end, seconds, decay=4, wobble=0):
    """A sine that slides between two frequencies."""
    t = timeline(seconds)
    frequency = start * (end / start) ** (t / seconds) * (1 + wobble * np.sin(2 * np.pi * 17 * t))
    return shaped(np.sin(2 * np.pi * np.cumsum(frequency) / RATE) * np.exp(-decay * t / seconds))


def bubble(frequency, seconds=0.09):
    return glide(frequency * 0.6, frequency * 1.7, seconds)


def knock(frequency, seconds=0.07):
    return mix((0, 1, glide(frequency * 1.25, frequency, seconds, 7)), (0, 0.25, puff(0.015, frequency, 4 * frequency)))


def puff(seconds, low, high, seed=0):
    return shaped(noise(seconds, low, high, seed) * np.exp(-6 * timeline(seconds) / seconds), 0.002, seconds / 4)


def whoosh(seconds, start, end):
    """Air whose colour moves between two frequencies."""
    progress, steps = timeline(seconds) / seconds, 6
    centres = np.geomspace(start, end, steps)
    air = sum(noise(seconds, centre * 0.75, centre * 1.3, index) * np.maximum(0, 1 - abs(progress * (steps - 1) - index))
              for index, centre in enumerate(centres))
    return air * np.sin(np.pi * progress) ** 1.5


def boom(seconds, depth=70):
    return mix((0, 1, glide(depth * 3.2, depth, seconds * 0.7, 5)), (0, 0.8, puff(seconds, 120, 1100)),
               (0, 0.2, puff(seconds / 3, 900, 3500)))


def run(instrument, notes, step, seconds=None):
    """Plays notes one after another; a step of 0 makes a chord."""
    notes = notes.split() if isinstance(notes, str) else notes
    return mix(*((index * step, 1, instrument(note) if seconds is None else instrument(note, seconds))
                 for index, note in enumerate(notes)))


def scatter(count, seconds, grain, seed):
    """Spreads grains over a time, fading. `grain` makes one from a random generator."""
    random = np.random.default_rng(seed)
    return mix(*((seconds * (index + 0.7 * random.random()) / count * (index > 0), 1 - 0.6 * index / count, grain(random))
                 for index in range(count)))


def twinkle(count, seconds, seed=0):
    return scatter(count, seconds, lambda random: bell(pentatonic(int(random.integers(5, 11))), 0.3), seed)


def fizz(count, seconds, seed=0):
    return scatter(count, seconds, lambda random: bubble(random.uniform(600, 1500), 0.05), seed)


def crunch(count, seconds, low, high, seed=0):
    return scatter(count, seconds, lambda random: puff(0.05, low, high, int(random.integers(1000))), seed)


def levelled(sound, decibels):
    """Scales a sound so that its loudest fifth of a second has the given level, but never past -3 dB at its peak."""
    power = np.square(sound).reshape(len(sound), -1).mean(axis=1)
    window = RATE // 5
    energy = np.cumsum(np.pad(power, (1, window)))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return sound * min(10 ** (decibels / 20) / loudest, 0.7 / abs(sound).max())
