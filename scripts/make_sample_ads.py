#!/usr/bin/env python3
"""Makes the pictures and the video that the development server offers as cross-promotion ads.

They advertise "Kite Cove", a game that does not exist. The results are committed under assets/promotions/, so this
only needs to run after a change to the drawings below. It needs rsvg-convert, ffmpeg and the Quicksand font.
"""

import math
import struct
import subprocess
import tempfile
import wave
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
TITLE = "Kite Cove"
NOTICE = "Sample ad. Not a real game; nothing is charged."
VIDEO_SECONDS = 8
VIDEO_FPS = 24
SAMPLE_RATE_HZ = 44100

DEFS = """
<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#3a8ff0"/><stop offset=".55" stop-color="#9fe0ff"/>
  <stop offset=".8" stop-color="#ffe3c2"/></linearGradient>
<linearGradient id="sea" x2="0" y2="1"><stop stop-color="#35d6c8"/><stop offset="1" stop-color="#0f74b8"/></linearGradient>
<linearGradient id="hill" x2="0" y2="1"><stop stop-color="#b6f585"/><stop offset="1" stop-color="#2a9a1c"/></linearGradient>
<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#fff7b0"/><stop offset="1" stop-color="#ffb31f"/></linearGradient>
<radialGradient id="sun"><stop offset=".35" stop-color="#fffbd6"/><stop offset=".4" stop-color="#fff3a8" stop-opacity=".7"/>
  <stop offset="1" stop-color="#fff3a8" stop-opacity="0"/></radialGradient>
<path id="cloud" d="M-70 24a26 26 0 0 1 4-52 42 42 0 0 1 80-12 32 32 0 0 1 46 22 21 21 0 0 1 4 42Z" fill="#fff" opacity=".92"/>
"""


def place(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale:.3f})">{body}</g>'


def label(x, y, size, words, fill="#fff", line="#0b438f"):
    return (f'<text x="{x}" y="{y}" font-family="Quicksand" font-weight="bold" font-size="{size}" text-anchor="middle" '
            f'fill="{fill}" stroke="{line}" stroke-width="{size / 5}" stroke-linejoin="round" paint-order="stroke">'
            f'{words}</text>')


def kite(time, main="#f5254e", second="#ffd92e"):
    tail = [(math.sin(time * 4 - step * .45) * step * 1.8, 130 + step * 10) for step in range(19)]
    bow = '<path d="M0 0-20-12v24ZL20-12v24Z" fill="{}" stroke="#5a1838" stroke-width="3.5" stroke-linejoin="round"/>'
    bows = "".join(place(x, y, bow.format((main, second)[index % 2]), turn=-x)
                   for index, (x, y) in enumerate(tail[4::4]))
    points = " ".join(f"{x:.1f},{y}" for x, y in tail)
    return f"""<polyline points="{points}" fill="none" stroke="#5a1838" stroke-width="4"/>{bows}
      <path d="M0-120 95-20 0 135-95-20Z" fill="{main}"/><path d="M0-120 95-20H0ZM0 135-95-20H0Z" fill="{second}"/>
      <path d="M0-120 95-20 0 135Z" fill="#5a1838" opacity=".1"/>
      <path d="M0-120 95-20 0 135-95-20Z" fill="none" stroke="#5a1838" stroke-width="7" stroke-linejoin="round"/>
      <path d="M-12-88-64-33" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".75"/>
      <ellipse cy="-2" rx="50" ry="40" fill="#fffbf2" stroke="#5a1838" stroke-width="4"/>
      <g fill="#5a1838"><ellipse cx="-19" cy="-10" rx="6" ry="9"/><ellipse cx="19" cy="-10" rx="6" ry="9"/>
      <path d="M-13 6h26a13 14 0 0 1-26 0Z"/></g>
      <g fill="#ff9fcb"><circle cx="-33" cy="7" r="7"/><circle cx="33" cy="7" r="7"/></g>"""


def wave_band(width, top, bottom, phase, fill):
    crest = " ".join(f"L{x} {top + 8 * math.sin(x / 42 + phase):.1f}" for x in range(0, width + 12, 12))
    return f'<path d="M0 {bottom} {crest} V{bottom}Z" fill="{fill}"/>'


def cove(width, height, time):
    horizon = height * .72
    clouds = "".join(place((width * x + time * 26 * size) % (width + 200) - 100, height * y, '<use href="#cloud"/>',
                           size * min(1, height / 500))
                     for x, y, size in ((.2, .3, 1), (.85, .08, .8), (.75, .52, 1.2), (.3, .6, .6)))
    return f"""<rect width="{width}" height="{height}" fill="url(#sky)"/>
      <circle cx="{width * .2}" cy="{horizon - 20}" r="{min(width, height) * .34}" fill="url(#sun)"/>{clouds}
      <ellipse cx="{width * .92}" cy="{horizon + 20}" rx="{width * .36}" ry="{height * .11}" fill="url(#hill)"
        stroke="#17610f" stroke-width="4"/>
      {wave_band(width, horizon, height, time * 2, "url(#sea)")}
      {wave_band(width, height * .79, height, 2 - time * 2.5, "#ffffff26")}
      {wave_band(width, height * .87, height, time * 3, "#0b438f33")}"""


def button(words):
    return f"""<rect x="-200" y="-42" width="400" height="100" rx="50" fill="#17610f"/>
      <rect x="-200" y="-50" width="400" height="98" rx="49" fill="url(#hill)" stroke="#17610f" stroke-width="5"/>
      <rect x="-165" y="-40" width="330" height="30" rx="15" fill="#fff" opacity=".4"/>
      {label(0, 15, 46, words, line="#17610f")}"""


def poster(slogan, time):
    sway = math.sin(time * 1.6)
    return (cove(720, 1280, time)
            + place(125 - 30 * sway, 520 + 26 * math.cos(time * 2), kite(time + 1, "#ab4df0", "#ff9fcb"), .55, -14)
            + place(600 + 20 * sway, 660 - 30 * sway, kite(time + 2, "#25c9b4", "#fff7b0"), .45, 16)
            + place(360 + 80 * sway, 570 + 36 * math.sin(time * 2.3), kite(time), 1.35, 6 + 12 * math.cos(time * 1.6))
            + label(360, 250, 124, TITLE, "url(#gold)") + label(360, 325, 42, slogan)
            + place(360, 1090, button("Take a look"), 1 + .04 * math.sin(time * 5)) + label(360, 1215, 26, NOTICE))


def banner(width, height):
    return (cove(width, height, 0) + place(height * .75, height * .45, kite(0), height / 330, -18)
            + label(width * .56, height * .56, height * .46, TITLE, "url(#gold)")
            + label(width * .56, height * .88, 19, NOTICE))


def rounded(width, height, radius, body):
    outline = f'<rect x="3" y="3" width="{width - 6}" height="{height - 6}" rx="{radius}"'
    return (f'<clipPath id="edge">{outline}/></clipPath><g clip-path="url(#edge)">{body}</g>'
            f'{outline} fill="none" stroke="#0b438f" stroke-width="6"/>')


def card():
    return (cove(480, 400, 0) + place(110, 170, kite(0), .56, -14)
            + place(390, 215, kite(1, "#ab4df0", "#ff9fcb"), .3, 14)
            + label(265, 85, 70, TITLE, "url(#gold)") + label(240, 374, 18, NOTICE))


def render(path, width, height, body, zoom=1):
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
                f'<defs>{DEFS}</defs>{body}</svg>')
    subprocess.run(["rsvg-convert", "--zoom", str(zoom), "-o", path], input=document.encode(), check=True)


def write_tune(path):
    semitones = [0, 4, 7, 12, 9, 7, 4, 7, 2, 5, 9, 14, 12, 7, 4, 0]
    note_samples = SAMPLE_RATE_HZ * VIDEO_SECONDS // len(semitones)
    with wave.open(str(path), "wb") as tune:
        tune.setparams((1, 2, SAMPLE_RATE_HZ, 0, "NONE", ""))
        for semitone in semitones:
            pitch = 2 * math.pi * 392 * 2 ** (semitone / 12)
            times = (sample / SAMPLE_RATE_HZ for sample in range(note_samples))
            levels = (min(1, t * 150) * math.exp(-9 * t) * (math.sin(pitch * t) + .25 * math.sin(2 * pitch * t))
                      for t in times)
            tune.writeframes(b"".join(struct.pack("<h", int(5000 * level)) for level in levels))


def ffmpeg(*arguments):
    subprocess.run(["ffmpeg", "-y", "-loglevel", "error", *map(str, arguments)], check=True)


def make_video(path, scratch):
    slogans = ["Catch the wind", "Chase the clouds", "Fly with friends"]
    frames = VIDEO_SECONDS * VIDEO_FPS
    for frame in range(frames):
        slogan = slogans[frame * len(slogans) // frames]
        render(scratch / f"{frame:03}.png", 720, 1280, poster(slogan, frame / VIDEO_FPS), zoom=.6)
    write_tune(scratch / "tune.wav")
    ffmpeg("-framerate", VIDEO_FPS, "-i", scratch / "%03d.png", "-i", scratch / "tune.wav", "-c:v", "libx264",
           "-crf", 27, "-g", VIDEO_FPS, "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "48k", "-threads", 2,
           "-movflags", "+faststart", path)


def main():
    folder = ASSETS / "promotions"
    folder.mkdir(exist_ok=True)
    render(folder / "kite_banner.png", 720, 100, banner(720, 100))
    render(folder / "kite_feed_banner.png", 660, 130, rounded(660, 130, 30, banner(660, 130)))
    render(folder / "kite_feed_popup.png", 480, 400, rounded(480, 400, 30, card()))
    icon = cove(192, 192, 0) + place(96, 88, kite(0), .58, -14)
    render(folder / "kite_feed_icon.png", 192, 192, rounded(192, 192, 44, icon))
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name)
        render(scratch / "poster.png", 720, 1280, poster("Catch the wind", 0))
        ffmpeg("-i", scratch / "poster.png", "-q:v", 4, folder / "kite_poster.jpg")
        make_video(folder / "kite_trailer.mp4", scratch)


if __name__ == "__main__":
    main()
