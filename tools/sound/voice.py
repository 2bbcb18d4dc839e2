"""Voices: a small cascade formant synthesiser for laughs, cries and other
non-verbal sounds, and a wrapper round espeak-ng for spoken words."""

import math
import os
import subprocess
import tempfile

import numpy as np

import synth as s

# Formants (F1, F2, F3) of an adult male speaker; other speakers scale them.
VOWELS = {
    "a": (780, 1250, 2550),
    "ae": (680, 1720, 2450),
    "e": (520, 1850, 2550),
    "i": (310, 2300, 3000),
    "o": (520, 880, 2450),
    "u": (350, 820, 2350),
    "uh": (620, 1180, 2450),
    "er": (480, 1350, 1700),
    "m": (260, 1100, 2300),
    "n": (260, 1600, 2500),
    "w": (320, 700, 2300),
    "y": (290, 2200, 2900),
}

NASALS = {"m", "n"}


class Speaker:
    def __init__(self, pitch, formant_scale, breath=0.08, vibrato=0.0, jitter=0.01, tilt=4500, presence=6.0):
        self.pitch = pitch            # typical f0 in Hz
        self.scale = formant_scale    # vocal tract size: 1 man, ~1.17 woman, ~1.35 child
        self.breath = breath          # aspiration mixed into voicing
        self.vibrato = vibrato        # vibrato depth in semitones
        self.jitter = jitter          # slow random pitch wander, fraction of f0
        self.tilt = tilt              # low-pass on the source: lower is softer
        self.presence = presence      # boost of the upper formants in dB


CHILD = Speaker(pitch=330, formant_scale=1.33, breath=0.10, tilt=4200)


def _glottal(f0, rng, jitter):
    """Derivative of a Rosenberg glottal pulse train following f0 per sample."""
    n = len(f0)
    wander = s.lowpass(rng.standard_normal(n), 6.0)
    wander /= np.max(np.abs(wander)) + 1e-9
    f = f0 * (1.0 + jitter * wander)
    ph = np.cumsum(f) / s.SR
    p = ph - np.floor(ph)
    tp, tn = 0.42, 0.18
    flow = np.where(p < tp, 0.5 * (1 - np.cos(math.pi * p / tp)),
                    np.where(p < tp + tn, np.cos(0.5 * math.pi * (p - tp) / tn), 0.0))
    return np.diff(flow, prepend=0.0) * (s.SR / np.maximum(f, 50) / 8.0)


def utter(script, speaker, f0_contour, rng, seconds=None):
    """Render a phone script.

    script: list of (phone, seconds, loudness); phone is a key of VOWELS,
    "h" (breath with the formants of the next vowel), "hh" (breath with
    the formants of the previous one), "sil" (silence), or "b"/"d"/"p"
    (a short closure and release into the next vowel).
    f0_contour: function of time in seconds to pitch in Hz (array in, array out).
    """
    total = sum(p[1] for p in script)
    n = s.samples(seconds if seconds is not None else total)
    f1 = np.zeros(n)
    f2 = np.zeros(n)
    f3 = np.zeros(n)
    av = np.zeros(n)
    ah = np.zeros(n)
    burst = np.zeros(n)
    nasal = np.zeros(n)

    def target(i):
        k = i
        while 0 <= k < len(script) and script[k][0] not in VOWELS:
            k += 1
        if k >= len(script):
            k = i
            while k >= 0 and script[k][0] not in VOWELS:
                k -= 1
        return VOWELS[script[k][0]] if 0 <= k < len(script) else VOWELS["uh"]

    pos = 0
    for i, (ph, dur, loud) in enumerate(script):
        m = min(n, pos + s.samples(dur))
        if ph == "hh":
            fm = target(i - 1) if i > 0 else target(i)
        else:
            fm = target(i)
        f1[pos:m], f2[pos:m], f3[pos:m] = fm
        if ph in VOWELS:
            av[pos:m] = loud
            ah[pos:m] = loud * speaker.breath
            if ph in NASALS:
                nasal[pos:m] = 1.0
        elif ph in ("h", "hh"):
            ah[pos:m] = loud
        elif ph in ("b", "d", "p"):
            burst[max(pos, m - s.samples(0.008)):m] = loud
        pos = m

    smooth = s.samples(0.03)
    kern = np.hanning(smooth) / np.sum(np.hanning(smooth))
    f1, f2, f3 = (np.convolve(f, kern, mode="same") for f in (f1, f2, f3))
    av = np.convolve(av, np.hanning(s.samples(0.02)) / np.sum(np.hanning(s.samples(0.02))), mode="same")
    ah = np.convolve(ah, np.hanning(s.samples(0.015)) / np.sum(np.hanning(s.samples(0.015))), mode="same")
    nasal = np.convolve(nasal, kern, mode="same")
    # Edges of the smoothing leave the formant tracks at zero; hold the ends.
    for f in (f1, f2, f3):
        good = np.nonzero(f > 100)[0]
        if len(good):
            f[: good[0]] = f[good[0]]
            f[good[-1] + 1:] = f[good[-1]]
            f[f < 100] = np.interp(np.nonzero(f < 100)[0], good, f[good])

    t = np.arange(n) / s.SR
    f0 = np.asarray(f0_contour(t), dtype=float)
    if speaker.vibrato:
        f0 = f0 * 2 ** (speaker.vibrato / 12.0 * np.sin(2 * math.pi * 5.5 * t))
    src = _glottal(f0, rng, speaker.jitter)
    src = s.lowpass(src, speaker.tilt, order=1)
    src /= np.max(np.abs(src)) + 1e-9
    noise = rng.standard_normal(n) * 0.35
    exc = av * src + ah * noise + burst * rng.standard_normal(n)

    sc = speaker.scale
    y = exc
    y = s.resonator(y, f1 * sc, 90 + 40 * nasal)
    y = s.resonator(y, f2 * sc, 110 + 150 * nasal)
    y = s.resonator(y, f3 * sc, 170)
    y = s.resonator(y, np.full(n, 3500 * sc), 250)
    y = s.highpass(y, 90)
    # A little presence lifts the upper formants, which carry the brightness
    # and clarity of a voice, without reaching the harsh top octave.
    y = s.peak(y, 2600 * sc, 1.6, speaker.presence)
    y = s.lowpass(y, 7000, order=3)
    return y


def contour(points):
    """Pitch contour through (time, Hz) points, interpolated on a log scale."""
    ts = np.array([p[0] for p in points], dtype=float)
    hz = np.log(np.array([p[1] for p in points], dtype=float))
    return lambda t: np.exp(np.interp(t, ts, hz))


# --- espeak-ng ---------------------------------------------------------------

def espeak(text, voice="en-us", speed=150, pitch=50, gap=0, amplitude=100,
           sox_effects=(), ssml=False):
    """Speak text with espeak-ng; return mono audio at s.SR.

    sox_effects is a list of sox effect arguments applied after resampling.
    """
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        out = os.path.join(tmp, "out.wav")
        cmd = ["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch),
               "-a", str(amplitude), "-g", str(gap), "-w", raw, text]
        if ssml:
            cmd.insert(1, "-m")
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        subprocess.run(["sox", "-R", raw, "-r", str(s.SR), "-c", "1", "-b", "16", out,
                        "gain", "-3"] + list(sox_effects),
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        x, sr = s.read_wav(out)
    assert sr == s.SR
    return s.trim_silence(x, -50, 0.03)


def sox_process(x, effects):
    """Run a mono signal through a sox effects chain."""
    with tempfile.TemporaryDirectory() as tmp:
        a = os.path.join(tmp, "a.wav")
        b = os.path.join(tmp, "b.wav")
        peak = np.max(np.abs(x)) + 1e-12
        s.write_wav(a, x / peak * 0.5)
        subprocess.run(["sox", "-R", a, "-b", "16", b] + list(effects) + ["rate", str(s.SR)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        y, _ = s.read_wav(b)
    if y.ndim > 1:
        y = y.mean(axis=1)
    return y / 0.5 * peak
