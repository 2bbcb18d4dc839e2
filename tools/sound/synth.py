"""Small DSP toolkit for the game's sound effects.

Everything works on mono float64 numpy arrays at SR samples per second.
Random sources take an explicit numpy Generator so every recording is
reproducible from its recipe alone.
"""

import math
import wave

import numpy as np

SR = 44100


def secs(n_samples):
    return n_samples / SR


def samples(seconds):
    return int(round(seconds * SR))


def timeline(seconds):
    return np.arange(samples(seconds)) / SR


def silence(seconds):
    return np.zeros(samples(seconds))


# --- oscillators -----------------------------------------------------------

def phase_of(freq, n=None):
    """Running phase (in cycles) for a frequency that may vary per sample."""
    if np.isscalar(freq):
        return np.arange(n) * (freq / SR)
    return np.cumsum(np.asarray(freq, dtype=float)) / SR


def sine(freq, seconds=None, phase0=0.0):
    n = samples(seconds) if seconds is not None else len(freq)
    return np.sin(2 * math.pi * (phase_of(freq, n) + phase0))


def additive(freq, partials, seconds=None):
    """Sum of harmonics: partials is a list of (multiple, amplitude).

    Partials that would pass 12 kHz are left out, which keeps the tone soft
    and alias-free.
    """
    n = samples(seconds) if seconds is not None else len(freq)
    ph = phase_of(freq, n)
    fmax = freq if np.isscalar(freq) else float(np.max(freq))
    out = np.zeros(n)
    for mult, amp in partials:
        if fmax * mult < 12000:
            out += amp * np.sin(2 * math.pi * ph * mult)
    return out


def soft_square(freq, seconds=None, harmonics=7):
    return additive(freq, [(k, 1.0 / k) for k in range(1, 2 * harmonics, 2)], seconds)


def soft_saw(freq, seconds=None, harmonics=10):
    return additive(freq, [(k, 1.0 / k) for k in range(1, harmonics + 1)], seconds)


def triangle(freq, seconds=None):
    return additive(freq, [(k, ((-1) ** ((k - 1) // 2)) / (k * k)) for k in range(1, 12, 2)], seconds)


def bell(freq, seconds, decay=1.2, bright=1.0):
    """A soft glockenspiel-like tone: inharmonic partials that die away fast."""
    t = timeline(seconds)
    parts = [(1.0, 1.0, 1.0), (2.76, 0.35 * bright, 2.2), (5.40, 0.12 * bright, 3.5), (8.93, 0.04 * bright, 5.0)]
    out = np.zeros(len(t))
    for mult, amp, dmul in parts:
        f = freq * mult
        if f < 11000:
            out += amp * np.sin(2 * math.pi * f * t) * np.exp(-t * dmul / decay * 3.0)
    return out * attack(len(t), 0.002)


def noise(rng, seconds):
    return rng.standard_normal(samples(seconds))


# --- envelopes ---------------------------------------------------------------

def attack(n, seconds):
    env = np.ones(n)
    a = min(n, max(1, samples(seconds)))
    env[:a] = np.linspace(0.0, 1.0, a)
    return env


def fade(x, fade_in=0.003, fade_out=0.01):
    """Short raised-cosine fades so nothing starts or ends with a click."""
    x = x.copy()
    n = len(x)
    a = min(n, samples(fade_in))
    b = min(n, samples(fade_out))
    if a > 1:
        x[:a] *= 0.5 - 0.5 * np.cos(np.linspace(0, math.pi, a))
    if b > 1:
        x[n - b:] *= 0.5 + 0.5 * np.cos(np.linspace(0, math.pi, b))
    return x


def env_points(points, seconds):
    """Piecewise-linear envelope through (time, level) points."""
    t = timeline(seconds)
    ts = [p[0] for p in points]
    vs = [p[1] for p in points]
    return np.interp(t, ts, vs)


def exp_decay(seconds, tau, attack_s=0.003):
    t = timeline(seconds)
    return np.exp(-t / tau) * attack(len(t), attack_s)


def adsr(seconds, a=0.01, d=0.1, s=0.7, r=0.1):
    n = samples(seconds)
    pts = [(0, 0), (a, 1), (a + d, s), (max(a + d, seconds - r), s), (seconds, 0)]
    return env_points(pts, seconds)[:n]


def glide(f0, f1, seconds, curve="exp"):
    t = np.linspace(0.0, 1.0, samples(seconds))
    if curve == "exp":
        return f0 * (f1 / f0) ** t
    return f0 + (f1 - f0) * t


# --- filters ---------------------------------------------------------------

def _shape(x, gain_of_freq):
    n = len(x)
    if n == 0:
        return x
    size = 1 << (int(n - 1).bit_length() + 1)
    spectrum = np.fft.rfft(x, size)
    f = np.fft.rfftfreq(size, 1.0 / SR)
    spectrum *= gain_of_freq(f)
    return np.fft.irfft(spectrum, size)[:n]


def lowpass(x, cutoff, order=2):
    """Smooth zero-phase low-pass (Butterworth magnitude)."""
    return _shape(x, lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order)))


def highpass(x, cutoff, order=2):
    return _shape(x, lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-6)) ** (2 * order)))


def bandpass(x, low, high, order=2):
    return highpass(lowpass(x, high, order), low, order)


def peak(x, centre, width, gain_db):
    """Bell-shaped boost or cut around a centre frequency (width in octaves)."""
    g = 10 ** (gain_db / 20.0)

    def curve(f):
        octs = np.log2(np.maximum(f, 1.0) / centre)
        return 1.0 + (g - 1.0) * np.exp(-0.5 * (octs / (width / 2.0)) ** 2)

    return _shape(x, curve)


def resonator(x, freq, bw):
    """Two-pole resonator with per-sample frequency and bandwidth (Hz).

    Unity gain at DC, as in a cascade formant synthesiser, so a chain of them
    keeps natural relative formant levels.
    """
    n = len(x)
    freq = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    bw = np.broadcast_to(np.asarray(bw, dtype=float), (n,))
    r = np.exp(-math.pi * bw / SR)
    b = 2 * r * np.cos(2 * math.pi * freq / SR)
    c = -(r * r)
    a = (1 - b - c).tolist()
    b = b.tolist()
    c = c.tolist()
    xs = x.tolist()
    out = [0.0] * n
    y1 = y2 = 0.0
    for i in range(n):
        y = a[i] * xs[i] + b[i] * y1 + c[i] * y2
        out[i] = y
        y2 = y1
        y1 = y
    return np.asarray(out)


def sweep_lowpass(x, cutoff):
    """One-pole low-pass whose cutoff may change per sample (for sweeps)."""
    n = len(x)
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), (n,))
    k = (1 - np.exp(-2 * math.pi * cutoff / SR)).tolist()
    xs = x.tolist()
    out = [0.0] * n
    y = 0.0
    for i in range(n):
        y += k[i] * (xs[i] - y)
        out[i] = y
    return np.asarray(out)


def sweep_bandpass(x, centre, q=2.0):
    """Band-pass with a moving centre: two passes of a state-variable filter."""
    n = len(x)
    centre = np.broadcast_to(np.asarray(centre, dtype=float), (n,))
    f = (2 * np.sin(math.pi * np.minimum(centre, SR / 6) / SR)).tolist()
    damp = 1.0 / q
    xs = x.tolist()
    for _ in range(2):
        out = [0.0] * n
        low = band = 0.0
        for i in range(n):
            high = xs[i] - low - damp * band
            band += f[i] * high
            low += f[i] * band
            out[i] = band
        xs = out
    return np.asarray(xs)


# --- space and mixing ----------------------------------------------------------

def room(x, amount=0.15, size=0.05, rng=None, decay=0.25):
    """Light room ambience: convolve with a short decaying noise burst."""
    rng = rng or np.random.default_rng(7)
    n_ir = samples(decay * 3)
    t = np.arange(n_ir) / SR
    ir = rng.standard_normal(n_ir) * np.exp(-t / decay * 3.0)
    ir[: samples(size * 0.2)] = 0.0
    ir = lowpass(ir, 5000)
    ir /= np.sqrt(np.sum(ir ** 2)) + 1e-12
    wet = _convolve(np.concatenate([x, np.zeros(n_ir)]), ir)[: len(x) + n_ir]
    dry = np.concatenate([x, np.zeros(n_ir)])
    return dry + amount * wet


def _convolve(a, b):
    size = 1 << (int(len(a) + len(b) - 1).bit_length())
    return np.fft.irfft(np.fft.rfft(a, size) * np.fft.rfft(b, size), size)[: len(a) + len(b) - 1]


def mix(*parts):
    """Sum (offset_seconds, signal) pairs, or plain signals at offset 0."""
    items = []
    for p in parts:
        if isinstance(p, tuple):
            items.append((samples(p[0]), p[1]))
        else:
            items.append((0, p))
    n = max(off + len(sig) for off, sig in items)
    out = np.zeros(n)
    for off, sig in items:
        out[off: off + len(sig)] += sig
    return out


def place(total_seconds, events):
    """Lay (time, signal) events on a timeline of fixed length (cut at the end)."""
    out = np.zeros(samples(total_seconds))
    for at, sig in events:
        off = samples(at)
        end = min(len(out), off + len(sig))
        if end > off:
            out[off:end] += sig[: end - off]
    return out


def pad_to(x, seconds):
    n = samples(seconds)
    if len(x) >= n:
        return x[:n]
    return np.concatenate([x, np.zeros(n - len(x))])


def trim_silence(x, threshold_db=-60.0, keep_tail=0.02):
    """Drop leading and trailing near-silence, keeping a short tail."""
    thr = np.max(np.abs(x)) * 10 ** (threshold_db / 20.0)
    idx = np.nonzero(np.abs(x) > thr)[0]
    if len(idx) == 0:
        return x
    end = min(len(x), idx[-1] + samples(keep_tail))
    return x[idx[0]:end]


def make_loop(x, loop_seconds=None, crossfade=0.08):
    """Cut a seamless loop from a signal rendered longer than the loop.

    The material just past the loop end is faded into the head, so the last
    sample runs straight on into the first one when the loop repeats.
    """
    n = samples(loop_seconds) if loop_seconds is not None else len(x) - samples(crossfade)
    c = samples(crossfade)
    if len(x) < n + c:
        raise ValueError("loop source too short for its crossfade")
    out = x[:n].copy()
    w = 0.5 + 0.5 * np.cos(np.linspace(0, math.pi, c))  # 1 -> 0
    out[:c] = w * x[n: n + c] + (1 - w) * x[:c]
    return out


# --- levels and output ---------------------------------------------------------

def momentary_rms(x, window=0.05):
    """Loudest RMS over any window of the given length."""
    w = max(1, samples(window))
    if len(x) <= w:
        return float(np.sqrt(np.mean(x ** 2)))
    c = np.concatenate([[0.0], np.cumsum(x ** 2)])
    ms = (c[w:] - c[:-w]) / w
    return float(np.sqrt(np.max(ms)))


def db(v):
    return 20 * math.log10(max(v, 1e-12))


def level(x, target_db, gain=1.0, peak_limit_db=-1.5, window=0.05):
    """Scale so that loudness times the catalogue gain lands on target_db.

    The file itself never peaks above peak_limit_db, whatever the gain.
    """
    loud = momentary_rms(x, window)
    if loud <= 0:
        return x
    scale = 10 ** ((target_db - db(loud)) / 20.0) / gain
    pk = np.max(np.abs(x)) * scale
    limit = 10 ** (peak_limit_db / 20.0)
    if pk > limit:
        scale *= limit / pk
    return x * scale


def write_wav(path, x, sr=SR):
    """Write mono (1-D) or stereo (N x 2) float audio as 16-bit PCM."""
    x = np.asarray(x)
    if np.max(np.abs(x)) > 1.0:
        raise ValueError(f"{path}: signal would clip")
    data = np.round(x * 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1 if data.ndim == 1 else data.shape[1])
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(data.tobytes())


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        ch = w.getnchannels()
        sr = w.getframerate()
        raw = w.readframes(w.getnframes())
        if w.getsampwidth() != 2:
            raise ValueError(f"{path}: expected 16-bit PCM")
    data = np.frombuffer(raw, dtype="<i2").astype(float) / 32768.0
    if ch > 1:
        data = data.reshape(-1, ch)
    return data, sr
