#!/usr/bin/python3
"""Render, level and encode the game's recordings.

usage: build.py [--effects] [--music] [--catalogue] [--work DIR] [NAME ...]

With no part chosen it does all three.  NAMEs restrict the rendering to
those recordings (file stems such as "click" or "music_welcome").
"""

import argparse
import json
import os
import subprocess
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import numpy as np  # noqa: E402

import catalogue  # noqa: E402
import synth as s  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "sounds")
DOC = os.path.join(ROOT, "docs", "sounds.md")

# Loudness after the catalogue gain (loudest 50 ms RMS, dBFS), by class.
TARGET = {
    "ui": -20.0,
    "chime": -19.0,
    "foley": -19.0,
    "crowd": -20.0,
    "crowd_bed": -26.0,
    "pippa": -17.0,
    "fan": -18.0,
    "director_word": -15.0,
    "director_line": -16.0,
}

# Whole-track RMS of the music after its gain, dBFS.
MUSIC_TARGET = -18.0
PEAK_LIMIT = -2.0

EFFECT_QUALITY = "4"
# Music by how it is heard. The tracks a child listens to at rest, with nothing over
# them (the welcome, win and lose screens), at quality 1 (about 70 kbit/s); the stage
# loops, which play under the voices and effects at the low music level, at quality 0
# (about 55 kbit/s). Both keep the tunes clean on a tablet's speakers and headphones,
# and the browser version downloads half the music it would at quality 3.
MUSIC_QUALITY = {"music_welcome": "1", "music_you_win": "1", "music_game_over": "1"}
STAGE_MUSIC_QUALITY = "0"


def gains():
    g = {}
    for _, stem, gain in catalogue.MUSIC + catalogue.SOUNDS:
        g.setdefault(stem, set()).add(gain)
    # A shared recording must have one gain to be levelled against.
    return {k: min(v) for k, v in g.items()}


def encode(wav, ogg, quality):
    subprocess.run(["oggenc", "-Q", "-q", quality, "--serial", "1", "-o", ogg, wav], check=True)


def render_effect(args):
    name, work = args
    import effects  # noqa: F401  (registers the recipes)
    import speech  # noqa: F401
    fn, kind, loop, crossfade = effects.RECIPES[name]
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    x = np.asarray(fn(rng), dtype=float)
    if loop is not None:
        x = s.make_loop(x, loop, crossfade)
    else:
        x = s.fade(x, 0.003, 0.01)
    # The audio device caps a channel's volume at full, so at the effects level
    # of 100 a gain above 1 sounds like a gain of 1: level against what is heard.
    heard = min(1.0, gains()[name])
    x = s.level(x, TARGET[kind], heard, PEAK_LIMIT)
    wav = os.path.join(work, name + ".wav")
    s.write_wav(wav, x)
    encode(wav, os.path.join(OUT, name + ".ogg"), EFFECT_QUALITY)
    return name, len(x) / s.SR, s.db(np.max(np.abs(x))), s.db(s.momentary_rms(x))


def render_music(args):
    name, work = args
    import music
    x = music.render(os.path.join(HERE, "songs", name + ".song"), work)
    gain = gains()[name]
    rms = float(np.sqrt(np.mean(x ** 2)))
    scale = 10 ** ((MUSIC_TARGET - s.db(rms)) / 20.0) / gain
    pk = float(np.max(np.abs(x))) * scale
    if pk > 10 ** (PEAK_LIMIT / 20.0):
        scale *= 10 ** (PEAK_LIMIT / 20.0) / pk
    x = x * scale
    wav = os.path.join(work, name + ".wav")
    s.write_wav(wav, x)
    encode(wav, os.path.join(OUT, name + ".ogg"), MUSIC_QUALITY.get(name, STAGE_MUSIC_QUALITY))
    return name, len(x) / s.SR, s.db(np.max(np.abs(x))), s.db(float(np.sqrt(np.mean(x ** 2))))


def write_catalogue():
    cat = {
        "music": {c: {"file": stem + ".ogg", "loop": True} for c, stem, _ in catalogue.MUSIC},
        "sounds": {c: {"file": stem + ".ogg", "loop": c in catalogue.LOOPING} for c, stem, _ in catalogue.SOUNDS},
    }
    with open(os.path.join(OUT, "catalogue.json"), "w") as f:
        json.dump(cat, f, indent=2)
        f.write("\n")


def fmt_gain(g):
    return str(int(g)) if float(g).is_integer() else str(g)


def write_doc_table():
    rows = ["| Number | Constant | Recording | Gain | Loops | Plays on |", "|---:|---|---|---:|:---:|---|"]
    for i, (c, stem, g) in enumerate(catalogue.MUSIC):
        rows.append(f"| {i} | `{c}` | `{stem}.ogg` | {fmt_gain(g)} | yes | {catalogue.USE[c]} |")
    rows.append("")
    rows.append("| Number | Constant | Recording | Gain | Loops |")
    rows.append("|---:|---|---|---:|:---:|")
    for i, (c, stem, g) in enumerate(catalogue.SOUNDS):
        rows.append(f"| {i} | `{c}` | `{stem}.ogg` | {fmt_gain(g)} | {'yes' if c in catalogue.LOOPING else 'no'} |")
    table = "\n".join(rows) + "\n"
    with open(DOC) as f:
        doc = f.read()
    start = "<!-- table: made by tools/sound/build.py -->\n"
    end = "<!-- end of table -->\n"
    a = doc.index(start) + len(start)
    b = doc.index(end)
    with open(DOC, "w") as f:
        f.write(doc[:a] + table + doc[b:])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--effects", action="store_true")
    ap.add_argument("--music", action="store_true")
    ap.add_argument("--catalogue", action="store_true")
    ap.add_argument("--work", default=os.path.join(ROOT, "build", "sound-work"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("names", nargs="*")
    a = ap.parse_args()
    everything = not (a.effects or a.music or a.catalogue)
    os.makedirs(a.work, exist_ok=True)
    os.makedirs(OUT, exist_ok=True)

    import effects
    import speech  # noqa: F401

    wanted = set(a.names)
    music_names = [stem for _, stem, _ in catalogue.MUSIC]
    effect_names = sorted({stem for _, stem, _ in catalogue.SOUNDS})
    missing = [n for n in effect_names if n not in effects.RECIPES]
    if missing:
        sys.exit(f"no recipe for: {', '.join(missing)}")
    unknown = wanted - set(effect_names) - set(music_names)
    if unknown:
        sys.exit(f"unknown recording: {', '.join(sorted(unknown))}")

    jobs = []
    if everything or a.effects:
        jobs += [(render_effect, n) for n in effect_names if not wanted or n in wanted]
    if everything or a.music:
        jobs += [(render_music, n) for n in music_names if not wanted or n in wanted]
    if wanted and not (a.effects or a.music):
        jobs = [(f, n) for f, n in ([(render_effect, n) for n in effect_names] +
                                     [(render_music, n) for n in music_names]) if n in wanted]

    with ProcessPoolExecutor(max_workers=a.jobs) as pool:
        futures = [pool.submit(f, (n, a.work)) for f, n in jobs]
        for fu in futures:
            name, dur, pk, loud = fu.result()
            print(f"{name:32s} {dur:7.3f} s  peak {pk:6.1f} dBFS  loud {loud:6.1f} dBFS")

    if everything or a.catalogue:
        write_catalogue()
        write_doc_table()
        print("wrote catalogue.json and the table in docs/sounds.md")


if __name__ == "__main__":
    main()
