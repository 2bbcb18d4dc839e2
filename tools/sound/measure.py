#!/usr/bin/python3
"""Measure the encoded recordings: length, peak, loudness, how much energy
sits in the high frequencies, and for loops how well the two ends meet.

usage: measure.py [FILE.ogg ...]   (default: every recording in the catalogue)
"""

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import numpy as np  # noqa: E402

import synth as s  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SOUNDS = os.path.join(ROOT, "assets", "sounds")


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "x.wav")
        subprocess.run(["oggdec", "-Q", "-o", wav, path], check=True)
        x, sr = s.read_wav(wav)
    if x.ndim > 1:
        x = x.mean(axis=1)
    return x, sr


def band_share(x, sr, above):
    spectrum = np.abs(np.fft.rfft(x)) ** 2
    f = np.fft.rfftfreq(len(x), 1.0 / sr)
    total = np.sum(spectrum) + 1e-20
    return float(np.sum(spectrum[f >= above]) / total)


def centroid(x, sr):
    spectrum = np.abs(np.fft.rfft(x))
    f = np.fft.rfftfreq(len(x), 1.0 / sr)
    return float(np.sum(spectrum * f) / (np.sum(spectrum) + 1e-20))


def main():
    files = sys.argv[1:]
    loops = {}
    if not files:
        with open(os.path.join(SOUNDS, "catalogue.json")) as f:
            cat = json.load(f)
        seen = {}
        for part in ("music", "sounds"):
            for entry in cat[part].values():
                seen[entry["file"]] = entry["loop"]
        files = [os.path.join(SOUNDS, k) for k in sorted(seen)]
        loops = {os.path.join(SOUNDS, k): v for k, v in seen.items()}
    print(f"{'file':34s} {'secs':>6s} {'peak':>6s} {'rms':>6s} {'>6k%':>6s} {'>10k%':>6s} {'cent':>6s}  loop")
    for path in files:
        x, sr = decode(path)
        w = int(0.02 * sr)
        line = (f"{os.path.basename(path):34s} {len(x) / sr:6.2f} {s.db(np.max(np.abs(x))):6.1f} "
                f"{s.db(float(np.sqrt(np.mean(x ** 2)))):6.1f} {100 * band_share(x, sr, 6000):6.2f} "
                f"{100 * band_share(x, sr, 10000):6.3f} {centroid(x, sr):6.0f}")
        if loops.get(path):
            head = float(np.sqrt(np.mean(x[:w] ** 2)))
            tail = float(np.sqrt(np.mean(x[-w:] ** 2)))
            step = abs(x[0] - x[-1])
            typical = float(np.median(np.abs(np.diff(x)))) + 1e-9
            line += f"  head {s.db(head):6.1f} tail {s.db(tail):6.1f} wrap step {step:.4f} ({step / typical:.1f}x median)"
        print(line)


if __name__ == "__main__":
    main()
