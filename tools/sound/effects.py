"""Recipes for every sound effect of the game.

Each recipe is a function of a seeded random generator that returns a mono
signal; RECIPES maps the recording's file stem to (recipe, loudness class,
loop length in seconds or None, loop crossfade in seconds).  build.py levels and encodes them.
"""

import math

import numpy as np

import synth as s
import voice as v

RECIPES = {}


def recipe(name, kind, loop=None, crossfade=0.08):
    def reg(fn):
        RECIPES[name] = (fn, kind, loop, crossfade)
        return fn
    return reg


def note(name):
    """Frequency of a note name such as 'C5' or 'F#4' (A4 = 440 Hz)."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


# --- building blocks ----------------------------------------------------------

def marimba(freq, seconds=0.5, decay=0.25):
    t = s.timeline(seconds)
    x = (np.sin(2 * math.pi * freq * t) * np.exp(-t / decay)
         + 0.25 * np.sin(2 * math.pi * freq * 4 * t) * np.exp(-t / (decay * 0.25))
         + 0.08 * np.sin(2 * math.pi * freq * 9.9 * t) * np.exp(-t / (decay * 0.1)))
    return s.fade(x * s.attack(len(t), 0.0015), 0.0, 0.02)


def chime(freq, seconds=0.9, decay=0.5, bright=0.7):
    return s.fade(s.bell(freq, seconds, decay, bright), 0.0, 0.03)


def knock(rng, freq, seconds=0.08, q_bw=120, tone=0.5):
    """A tuned wooden knock: a click exciting a resonant body."""
    n = s.samples(seconds)
    exc = np.zeros(n)
    k = s.samples(0.002)
    exc[:k] = rng.standard_normal(k) * np.hanning(k)
    body = s.resonator(exc, np.full(n, freq), q_bw) * 8
    body += tone * s.resonator(exc, np.full(n, freq * 2.3), q_bw * 1.5) * 6
    return s.fade(body * s.exp_decay(seconds, seconds / 3), 0.0, 0.01)


def hand_clap(rng, bright=1.0):
    seconds = 0.12
    n = s.samples(seconds)
    x = rng.standard_normal(n)
    env = np.zeros(n)
    # A clap is a few tiny bursts in quick succession, then a short tail.
    for off in (0.0, 0.006, 0.011):
        e = s.exp_decay(seconds - off, 0.004, 0.0005)
        env[s.samples(off):s.samples(off) + len(e)] += e[: n - s.samples(off)]
    env += 0.35 * s.exp_decay(seconds, 0.03, 0.001)
    x = s.bandpass(x * env, 600, 2600 * bright)
    x = s.peak(x, 1100, 1.0, 6)
    return s.fade(x, 0.0, 0.01)


def whoosh(rng, seconds, f_start, f_mid, f_end, q=1.6):
    n = s.samples(seconds)
    t = np.linspace(0, 1, n)
    centre = np.where(t < 0.5, f_start * (f_mid / f_start) ** (t * 2), f_mid * (f_end / f_mid) ** ((t - 0.5) * 2))
    x = s.sweep_bandpass(rng.standard_normal(n), centre, q)
    env = np.sin(math.pi * t) ** 1.5
    return s.lowpass(x * env, 5000)


def blip(f0, f1, seconds, tau=None, partials=((1, 1.0), (2, 0.2))):
    freq = s.glide(f0, f1, seconds)
    x = s.additive(freq, list(partials))
    env = s.exp_decay(seconds, tau or seconds / 3, 0.002)
    return s.fade(x * env, 0.0, 0.02)


def engine(rng, f0_curve, seconds, rough=0.3):
    """Soft diesel drone: a few low harmonics with a lumpy firing rhythm."""
    n = s.samples(seconds)
    f0 = np.broadcast_to(np.asarray(f0_curve, dtype=float), (n,))
    ph = np.cumsum(f0) / s.SR
    x = np.zeros(n)
    for k, a in ((1, 1.0), (2, 0.7), (3, 0.45), (4, 0.25), (6, 0.12)):
        x += a * np.sin(2 * math.pi * k * ph)
    lump = 1.0 + rough * np.sin(2 * math.pi * ph * 0.5)
    grit = s.bandpass(rng.standard_normal(n), 150, 900) * 0.25
    return s.lowpass((x * lump + grit * lump), 1400)


def chord(freqs, seconds, voice_fn):
    return sum(voice_fn(f, seconds) for f in freqs) / len(freqs)


def brass(freq, seconds, rng=None):
    """Soft synth brass: a saw whose brightness swells in, then settles."""
    x = s.soft_saw(freq, seconds, harmonics=12)
    n = len(x)
    cut = np.interp(np.arange(n), [0, s.samples(0.05), s.samples(0.15), n], [300, 2600, 1700, 1400])
    y = s.sweep_lowpass(s.sweep_lowpass(x, cut), cut)
    return s.fade(y * s.adsr(seconds, 0.03, 0.1, 0.8, min(0.2, seconds / 3)), 0.0, 0.02)


# --- interface sounds -----------------------------------------------------------

@recipe("click", "ui")
def click(rng):
    pop = blip(1300, 700, 0.06, 0.012)
    tick = s.bandpass(rng.standard_normal(s.samples(0.01)), 1500, 4500) * s.exp_decay(0.01, 0.002, 0.0003)
    return s.fade(s.mix(pop, 0.3 * tick), 0.0, 0.01)


@recipe("select", "ui")
def select(rng):
    return s.mix(marimba(note("E6"), 0.35, 0.12), (0.09, marimba(note("A6"), 0.45, 0.16)))


@recipe("button_click", "ui")
def button_click(rng):
    return s.mix(blip(420, 950, 0.12, 0.03), 0.2 * knock(rng, 1600, 0.05))


@recipe("pose_pop", "ui")
def pose_pop(rng):
    return s.mix(blip(650, 1150, 0.14, 0.04, ((1, 1.0), (2, 0.3), (3, 0.1))), 0.15 * knock(rng, 2000, 0.04))


@recipe("beep", "ui")
def beep(rng):
    t = s.timeline(0.2)
    x = np.sin(2 * math.pi * 880 * t) + 0.15 * np.sin(2 * math.pi * 1760 * t)
    return s.fade(x * s.adsr(0.2, 0.01, 0.05, 0.8, 0.08), 0.005, 0.03)


@recipe("bubble_appear", "ui")
def bubble_appear(rng):
    x = blip(320, 900, 0.22, 0.07, ((1, 1.0), (2, 0.15)))
    return s.lowpass(x, 4000)


@recipe("pop_appear", "ui")
def pop_appear(rng):
    body = blip(220, 1000, 0.09, 0.03)
    burst = s.bandpass(rng.standard_normal(s.samples(0.02)), 600, 3000) * s.exp_decay(0.02, 0.004, 0.0005)
    return s.fade(s.mix(body, 0.4 * burst, (0.05, 0.4 * blip(900, 1300, 0.1, 0.03))), 0.0, 0.02)


@recipe("camera_appear", "ui")
def camera_appear(rng):
    # A springy boing as the press camera jumps up.
    seconds = 0.55
    t = s.timeline(seconds)
    freq = 260 + 140 * np.exp(-t / 0.18) * np.sin(2 * math.pi * 9 * t) + 120 * (1 - np.exp(-t / 0.05))
    x = s.additive(freq, [(1, 1.0), (2, 0.3), (3, 0.1)]) * s.exp_decay(seconds, 0.16, 0.003)
    return s.fade(s.mix(x, (0.0, 0.3 * whoosh(rng, 0.2, 500, 1500, 900))), 0.0, 0.05)


@recipe("camera_pop_up", "ui")
def camera_pop_up(rng):
    up = whoosh(rng, 0.25, 400, 1800, 2200, 2.5)
    return s.mix(0.6 * up, (0.2, pop_appear(rng)))


# --- rewards and chimes ---------------------------------------------------------

@recipe("star1", "chime")
def star1(rng):
    return s.mix(chime(note("C6"), 0.9), (0.04, 0.35 * chime(note("G6"), 0.8, 0.35)))


@recipe("star2", "chime")
def star2(rng):
    return s.mix(chime(note("E6"), 0.9), (0.04, 0.35 * chime(note("B6"), 0.8, 0.35)))


@recipe("star3", "chime")
def star3(rng):
    return s.mix(chime(note("G6"), 1.1, 0.6), (0.04, 0.4 * chime(note("D7"), 0.9, 0.35)),
                 (0.12, 0.3 * chime(note("C7"), 0.9, 0.4)))


@recipe("right", "chime")
def right(rng):
    return s.mix(marimba(note("C6"), 0.4, 0.15), (0.08, marimba(note("E6"), 0.4, 0.15)),
                 (0.16, marimba(note("G6"), 0.55, 0.22)), (0.16, 0.4 * chime(note("C7"), 0.5, 0.3)))


@recipe("wrong", "chime")
def wrong(rng):
    def bwom(f0, f1, seconds):
        x = s.triangle(s.glide(f0, f1, seconds))
        return s.lowpass(x * s.adsr(seconds, 0.02, 0.05, 0.8, 0.1), 1800)
    return s.fade(s.mix(bwom(note("E4"), note("D#4"), 0.22), (0.25, bwom(note("C4"), note("B3"), 0.35))), 0.0, 0.03)


@recipe("level_up", "chime")
def level_up(rng):
    notes = ["C5", "E5", "G5", "C6"]
    parts = [(i * 0.1, marimba(note(n), 0.5, 0.2)) for i, n in enumerate(notes)]
    final = chord([note("C5"), note("E5"), note("G5"), note("C6")], 0.95, lambda f, d: brass(f, d))
    parts.append((0.42, 0.9 * final))
    parts.append((0.42, 0.4 * chime(note("C7"), 0.9, 0.5)))
    return s.mix(*parts)


@recipe("ta_da", "chime")
def ta_da(rng):
    first = chord([note("G4"), note("B4"), note("D5")], 0.16, brass)
    second = chord([note("C5"), note("E5"), note("G5"), note("C6")], 0.9, brass)
    return s.mix(first, (0.2, second), (0.2, 0.3 * chime(note("G6"), 0.8, 0.4)),
                 (0.26, 0.25 * chime(note("C7"), 0.7, 0.35)))


@recipe("score_add", "chime")
def score_add(rng):
    return s.mix(chime(note("B5"), 0.25, 0.12), (0.07, chime(note("E6"), 0.6, 0.3)))


@recipe("sparkle", "chime")
def sparkle(rng):
    events = []
    scale = [note(n) for n in ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7")]
    for i in range(12):
        at = 0.05 * i + rng.uniform(0, 0.02)
        f = scale[rng.integers(len(scale))]
        events.append((at, (0.9 - 0.05 * i) * chime(f, 0.45, 0.2, 0.4)))
    shimmer = s.bandpass(rng.standard_normal(s.samples(1.0)), 3000, 6500) * s.env_points(
        [(0, 0), (0.1, 0.05), (0.6, 0.03), (1.0, 0)], 1.0)
    x = s.place(1.1, events) + s.pad_to(shimmer, 1.1)
    return s.fade(s.lowpass(x, 7500), 0.0, 0.1)


@recipe("score_count", "chime")
def score_count(rng):
    events = []
    steps = 20
    for i in range(steps):
        f = 900 * 2 ** (i / steps * 1.0)
        events.append((i * 0.065, blip(f, f * 1.05, 0.05, 0.015)))
    return s.fade(s.place(1.35, events), 0.0, 0.05)


@recipe("score_pulse", "chime")
def score_pulse(rng):
    return s.mix(blip(500, 800, 0.16, 0.05, ((1, 1.0), (2, 0.25))), (0.02, 0.3 * marimba(note("G6"), 0.2, 0.06)))


@recipe("alert_chime_loop", "chime", loop=2.0)
def alert_chime_loop(rng):
    # Two gentle chimes every two seconds; rendered over two cycles and cut
    # so the ring of the last chime carries over the loop point.
    events = []
    for k in range(2):
        events.append((0.12 + 2.0 * k, chime(note("A5"), 1.2, 0.5, 0.5)))
        events.append((0.40 + 2.0 * k, chime(note("E6"), 1.4, 0.6, 0.5)))
    x = s.place(4.2, events)
    return x[s.samples(2.0):]  # second cycle: the first's tail is already in it


@recipe("entry_fanfare", "chime")
def entry_fanfare(rng):
    seq = [("G4", 0.0, 0.12), ("C5", 0.14, 0.12), ("E5", 0.28, 0.12), ("G5", 0.42, 0.8)]
    parts = [(at, brass(note(n), d)) for n, at, d in seq]
    parts.append((0.42, 0.6 * brass(note("E5"), 0.8)))
    parts.append((0.42, 0.6 * brass(note("C5"), 0.8)))
    parts.append((0.44, 0.8 * sparkle(rng)[: s.samples(0.8)]))
    return s.fade(s.mix(*parts), 0.0, 0.08)


@recipe("gift_open", "chime")
def gift_open(rng):
    rustle = s.bandpass(rng.standard_normal(s.samples(0.35)), 1200, 5000) * np.abs(
        s.lowpass(rng.standard_normal(s.samples(0.35)), 40)) * 3
    rustle *= s.env_points([(0, 0), (0.05, 1), (0.3, 0.6), (0.35, 0)], 0.35)
    arp = [(0.25 + 0.07 * i, chime(note(n), 0.6, 0.3, 0.5)) for i, n in enumerate(["G5", "C6", "E6", "G6", "C7"])]
    return s.fade(s.mix(0.5 * rustle, *arp), 0.0, 0.08)


# --- props and foley ---------------------------------------------------------------

@recipe("clapperboard", "foley")
def clapperboard(rng):
    def clack(amp):
        return amp * s.mix(knock(rng, 1150, 0.12, 180), 0.6 * knock(rng, 2300, 0.06, 250),
                           0.5 * knock(rng, 420, 0.1, 90, 0.0))
    return s.mix(clack(0.5), (0.035, clack(1.0)))


@recipe("light_switch", "foley")
def light_switch(rng):
    snap = s.mix(knock(rng, 2400, 0.04, 400), (0.012, 0.8 * knock(rng, 900, 0.06, 200)))
    t = s.timeline(0.55)
    hum = (np.sin(2 * math.pi * 120 * t) + 0.5 * np.sin(2 * math.pi * 240 * t) + 0.2 * np.sin(2 * math.pi * 360 * t))
    hum *= s.env_points([(0, 0), (0.08, 0.0), (0.2, 0.12), (0.4, 0.08), (0.55, 0)], 0.55)
    glow = blip(600, 1200, 0.4, 0.15) * 0.25
    return s.fade(s.mix(snap, hum, (0.06, glow)), 0.0, 0.03)


@recipe("bus_arrive", "foley")
def bus_arrive(rng):
    seconds = 1.45
    n = s.samples(seconds)
    f0 = np.interp(np.arange(n), [0, s.samples(0.5), s.samples(1.1), n], [46, 44, 34, 30])
    x = engine(rng, f0, seconds) * s.env_points([(0, 0), (0.35, 0.8), (0.9, 1.0), (1.3, 0.6), (1.45, 0)], seconds)
    brake = s.bandpass(rng.standard_normal(s.samples(0.4)), 1500, 4000) * s.env_points(
        [(0, 0), (0.1, 0.12), (0.3, 0.08), (0.4, 0)], 0.4)
    return s.fade(s.mix(x, (1.0, brake)), 0.01, 0.05)


@recipe("bus_leave", "foley")
def bus_leave(rng):
    seconds = 1.45
    n = s.samples(seconds)
    f0 = np.interp(np.arange(n), [0, s.samples(0.4), s.samples(1.0), n], [30, 52, 58, 60])
    x = engine(rng, f0, seconds, 0.2) * s.env_points([(0, 0), (0.15, 0.8), (0.5, 1.0), (1.45, 0)], seconds)
    return s.fade(s.lowpass(x, 1200), 0.01, 0.05)


def hiss(rng, seconds, shape):
    x = s.bandpass(rng.standard_normal(s.samples(seconds)), 900, 3800)
    return x * s.env_points(shape, seconds)


@recipe("bus_door_open", "foley")
def bus_door_open(rng):
    h = hiss(rng, 0.6, [(0, 0), (0.03, 0.8), (0.25, 0.4), (0.6, 0)])
    slide = s.lowpass(rng.standard_normal(s.samples(0.5)), 300) * s.env_points([(0, 0), (0.1, 1), (0.4, 0.6), (0.5, 0)], 0.5)
    return s.fade(s.mix(0.5 * h, (0.1, 1.2 * slide), (0.55, 0.6 * knock(rng, 300, 0.12, 60, 0.0))), 0.005, 0.03)


@recipe("bus_door_close", "foley")
def bus_door_close(rng):
    h = hiss(rng, 0.35, [(0, 0), (0.02, 0.7), (0.35, 0)])
    slide = s.lowpass(rng.standard_normal(s.samples(0.3)), 300) * s.env_points([(0, 0), (0.1, 1), (0.3, 0.5)], 0.3)
    thunk = s.mix(knock(rng, 220, 0.18, 50, 0.0), 0.4 * knock(rng, 700, 0.08, 150))
    return s.fade(s.mix(0.5 * h, (0.05, 1.2 * slide), (0.33, thunk)), 0.005, 0.03)


@recipe("bus_horn", "foley")
def bus_horn(rng):
    def honk(d):
        x = s.soft_square(note("A4"), d, 9) + 0.8 * s.soft_square(note("C#5"), d, 9)
        x = s.lowpass(x, 2200, 3)
        return s.fade(x * s.adsr(d, 0.015, 0.03, 0.9, 0.04), 0.0, 0.02)
    return s.mix(honk(0.16), (0.24, honk(0.3)))


@recipe("camera_shutter", "foley")
def camera_shutter(rng):
    def snap(f):
        x = s.bandpass(rng.standard_normal(s.samples(0.03)), f * 0.6, f * 1.4) * s.exp_decay(0.03, 0.005, 0.0003)
        return s.mix(x, 0.5 * knock(rng, f * 0.5, 0.04, 300))
    wind = s.sweep_bandpass(rng.standard_normal(s.samples(0.3)), np.linspace(500, 900, s.samples(0.3)), 4)
    wind *= s.env_points([(0, 0), (0.05, 0.3), (0.25, 0.25), (0.3, 0)], 0.3)
    return s.fade(s.mix(snap(2600), (0.07, 0.8 * snap(1900)), (0.14, wind)), 0.0, 0.03)


@recipe("camera_click", "foley")
def camera_click(rng):
    snap = s.bandpass(rng.standard_normal(s.samples(0.025)), 1500, 4200) * s.exp_decay(0.025, 0.004, 0.0003)
    return s.mix(snap, 0.6 * knock(rng, 1300, 0.05, 250), (0.05, 0.5 * knock(rng, 1700, 0.05, 250)),
                 (0.1, 0.12 * blip(1760, 1760, 0.12, 0.03, ((1, 1.0),))))


@recipe("focus_lost", "foley")
def focus_lost(rng):
    seconds = 0.6
    n = s.samples(seconds)
    t = s.timeline(seconds)
    f = 520 * (0.6 ** (t / seconds)) * (1 + 0.06 * np.sin(2 * math.pi * 11 * t))
    motor = s.additive(f, [(1, 1.0), (2, 0.4), (3, 0.15)])
    grind = s.sweep_bandpass(rng.standard_normal(n), f * 2, 5) * 0.6
    env = s.env_points([(0, 0), (0.04, 1), (0.45, 0.7), (0.6, 0)], seconds)
    return s.fade(s.lowpass((motor + grind) * env, 3000), 0.0, 0.04)


def flick(rng, amp=1.0):
    seconds = 0.09
    x = s.bandpass(rng.standard_normal(s.samples(seconds)), 1200, 4500)
    env = s.env_points([(0, 0), (0.01, 1), (0.03, 0.4), (0.09, 0)], seconds)
    return amp * s.lowpass(s.mix(x * env, (0.03, 0.4 * knock(rng, 500, 0.05, 120, 0.0))), 4500)


@recipe("card_flip", "foley")
def card_flip(rng):
    return s.fade(s.mix(0.4 * s.lowpass(whoosh(rng, 0.12, 800, 2500, 1500), 4500), (0.06, flick(rng))), 0.0, 0.02)


@recipe("cards_flip_over", "foley")
def cards_flip_over(rng):
    return s.fade(s.mix(*[(0.09 * i + rng.uniform(0, 0.02), flick(rng, 0.7 + 0.1 * i)) for i in range(4)]), 0.0, 0.02)


@recipe("box_shake", "foley")
def box_shake(rng):
    events = []
    for i in range(11):
        at = 0.06 * i + rng.uniform(0, 0.015)
        amp = math.sin(math.pi * (i + 0.5) / 11)
        events.append((at, amp * knock(rng, rng.uniform(380, 700), 0.07, 110, 0.4)))
        events.append((at + 0.01, 0.3 * amp * knock(rng, rng.uniform(1200, 1800), 0.03, 200)))
    return s.fade(s.place(0.8, events), 0.0, 0.04)


@recipe("swish", "foley")
def swish(rng):
    return s.fade(whoosh(rng, 0.4, 350, 2200, 700), 0.0, 0.02)


@recipe("travel_whoosh", "foley")
def travel_whoosh(rng):
    return s.fade(s.mix(whoosh(rng, 0.9, 250, 1800, 2600, 1.4), (0.7, 0.35 * chime(note("G6"), 0.6, 0.3))), 0.0, 0.05)


@recipe("drum_roll", "foley")
def drum_roll(rng):
    seconds = 1.2
    events = []
    hits = int(seconds * 26)
    for i in range(hits):
        at = i / 26.0 + rng.uniform(-0.003, 0.003)
        amp = 0.35 + 0.65 * (i / hits) ** 1.5
        x = s.bandpass(rng.standard_normal(s.samples(0.06)), 250, 3500) * s.exp_decay(0.06, 0.018, 0.0005)
        x = s.mix(x, 0.6 * knock(rng, 190, 0.06, 40, 0.0))
        events.append((max(0.0, at), amp * x))
    return s.fade(s.place(seconds + 0.05, events), 0.0, 0.04)


@recipe("countdown_tick", "foley")
def countdown_tick(rng):
    return s.mix(knock(rng, 1750, 0.11, 140, 0.3), 0.5 * knock(rng, 880, 0.09, 120, 0.0))


@recipe("watch", "foley")
def watch(rng):
    events = []
    for i in range(5):
        f = 2100 if i % 2 == 0 else 1550
        events.append((0.02 + 0.26 * i, knock(rng, f, 0.07, 160, 0.2)))
    return s.place(1.35, events)


@recipe("drop_plip", "foley")
def drop_plip(rng):
    t = s.timeline(0.25)
    f = 450 + 1100 * (1 - np.exp(-t / 0.02))
    x = s.additive(f, [(1, 1.0), (2, 0.1)]) * s.exp_decay(0.25, 0.05, 0.001)
    return s.fade(x, 0.0, 0.03)


@recipe("poof", "foley")
def poof(rng):
    seconds = 0.5
    n = s.samples(seconds)
    x = s.sweep_lowpass(rng.standard_normal(n), np.interp(np.arange(n), [0, n], [2500, 300]))
    x = s.sweep_lowpass(x, np.interp(np.arange(n), [0, n], [2500, 300]))
    env = s.env_points([(0, 0), (0.015, 1), (0.15, 0.45), (0.5, 0)], seconds)
    return s.fade(s.mix(x * env, 0.5 * blip(600, 200, 0.25, 0.08)), 0.0, 0.04)


@recipe("heart_break", "foley")
def heart_break(rng):
    crack = s.mix(knock(rng, 1400, 0.05, 300), (0.04, 0.8 * knock(rng, 1000, 0.06, 250)),
                  (0.07, 0.6 * knock(rng, 1700, 0.04, 300)))
    sad = s.mix(marimba(note("E5"), 0.4, 0.2), (0.22, marimba(note("C5"), 0.6, 0.3)))
    return s.fade(s.mix(crack, (0.15, 0.9 * sad)), 0.0, 0.05)


@recipe("dolly_wheel_loop", "foley", loop=2.0)
def dolly_wheel_loop(rng):
    seconds = 2.2
    n = s.samples(seconds)
    t = s.timeline(seconds)
    rumble = s.lowpass(rng.standard_normal(n), 220) * (0.75 + 0.25 * np.sin(2 * math.pi * 2.0 * t))
    motor_f = 150 * (1 + 0.004 * np.sin(2 * math.pi * 1.0 * t))
    motor = s.additive(motor_f, [(1, 0.5), (2, 0.35), (3, 0.2), (4, 0.1)])
    clatter = s.bandpass(rng.standard_normal(n), 700, 2000) * (0.5 + 0.5 * np.sin(2 * math.pi * 24 * t)) * 0.15
    # A soft thump each half turn of the wheel.
    bumps = s.place(seconds, [(0.5 * k + 0.1, knock(rng, 160, 0.1, 40, 0.0)) for k in range(5)])
    x = 1.0 * rumble + 0.22 * motor + clatter + 0.5 * bumps
    return s.lowpass(x, 2500)


@recipe("clap_loop", "foley", loop=1.8)
def clap_loop(rng):
    events = [(0.3 * i + rng.uniform(-0.008, 0.008) + 0.1, (0.85 + 0.15 * rng.random()) * hand_clap(rng, 1.0))
              for i in range(7)]
    return s.place(1.95, events)


# --- crowd -------------------------------------------------------------------

def babble_stream(rng, seconds, speaker, rate=4.5, loud=1.0):
    """Mumbled syllables with a wandering, speech-like pitch."""
    script = []
    total = 0.0
    cons = ["b", "d", "m", "n", "w", "y", "h"]
    vowels = ["a", "e", "i", "o", "u", "uh", "ae"]
    while total < seconds:
        if rng.random() < 0.12:
            d = rng.uniform(0.15, 0.45)
            script.append(("sil", d, 0.0))
            total += d
            continue
        c = cons[rng.integers(len(cons))]
        cd = 0.05 if c not in ("b", "d") else 0.03
        if c in ("b", "d"):
            script.append((c, cd, 0.5))
        elif c == "h":
            script.append(("h", cd, 0.4))
        else:
            script.append((c, cd, 0.7))
        vd = rng.uniform(0.6, 1.4) / rate
        script.append((vowels[rng.integers(len(vowels))], vd, loud * rng.uniform(0.6, 1.0)))
        total += cd + vd
    pts = [(0.0, speaker.pitch)]
    tt = 0.0
    while tt < total + 0.5:
        tt += rng.uniform(0.2, 0.5)
        pts.append((tt, speaker.pitch * 2 ** (rng.uniform(-4, 5) / 12.0)))
    return v.utter(script, speaker, v.contour(pts), rng, seconds=seconds)


@recipe("crowd_murmur_loop", "crowd_bed", loop=8.0, crossfade=0.3)
def crowd_murmur_loop(rng):
    seconds = 8.4
    out = np.zeros(s.samples(seconds))
    for k in range(12):
        pitch = rng.choice([110, 125, 140, 190, 210, 230, 260])
        spk = v.Speaker(pitch=float(pitch), formant_scale=1.0 + 0.17 * (pitch > 170) + rng.uniform(-0.03, 0.05),
                        breath=0.12, tilt=3000, presence=0)
        x = babble_stream(rng, seconds, spk, rate=rng.uniform(3.5, 5.0))
        out += x / (s.momentary_rms(x, 1.0) + 1e-9) * rng.uniform(0.5, 1.0)
    bed = s.lowpass(rng.standard_normal(len(out)), 600) * 0.35 * np.sqrt(np.mean(out ** 2))
    return s.lowpass(out + bed, 2800)


@recipe("crowd_applause", "crowd")
def crowd_applause(rng):
    seconds = 1.4
    events = []
    for _ in range(70):
        at = rng.uniform(0, seconds - 0.15)
        shape = math.sin(math.pi * min(1.0, at / (seconds - 0.1))) ** 0.5
        events.append((at, shape * rng.uniform(0.4, 1.0) * hand_clap(rng, rng.uniform(0.8, 1.2))))
    x = s.place(seconds, events)
    return s.fade(s.lowpass(x, 5500) * s.env_points([(0, 0.3), (0.2, 1), (1.0, 0.8), (1.4, 0)], seconds), 0.01, 0.1)


def group_shout(rng, script_fn, contour_fn, people, seconds):
    out = np.zeros(s.samples(seconds))
    for _ in range(people):
        pitch = float(rng.choice([120, 140, 200, 230, 290, 330]))
        spk = v.Speaker(pitch=pitch, formant_scale=1.0 + (pitch - 120) / 210 * 0.3, breath=0.1, tilt=4500, presence=4)
        delay = rng.uniform(0, 0.12)
        x = v.utter(script_fn(rng), spk, contour_fn(pitch * rng.uniform(0.95, 1.06)), rng)
        x = x / (np.max(np.abs(x)) + 1e-9) * rng.uniform(0.6, 1.0)
        seg = s.pad_to(np.concatenate([np.zeros(s.samples(delay)), x]), seconds)
        out += seg
    return out


@recipe("crowd_yay", "crowd")
def crowd_yay(rng):
    def script(r):
        return [("y", 0.07, 0.8), ("ae", r.uniform(0.35, 0.5), 1.0), ("i", 0.15, 0.7), ("hh", 0.08, 0.2)]

    def cont(p):
        return v.contour([(0, p * 1.1), (0.15, p * 1.6), (0.5, p * 1.3), (0.8, p * 1.0)])
    shout = group_shout(rng, script, cont, 9, 1.0)
    claps = crowd_applause(rng)[: s.samples(1.2)]
    return s.fade(s.mix(shout, 0.35 * claps), 0.01, 0.1)


@recipe("crowd_aww", "crowd")
def crowd_aww(rng):
    def script(r):
        return [("a", 0.1, 0.7), ("o", r.uniform(0.55, 0.75), 1.0), ("hh", 0.1, 0.2)]

    def cont(p):
        return v.contour([(0, p * 1.3), (0.2, p * 1.25), (0.8, p * 0.85)])
    return s.fade(group_shout(rng, script, cont, 9, 1.1), 0.01, 0.12)


# --- Pippa ----------------------------------------------------------------------

PIPPA = v.Speaker(pitch=340, formant_scale=1.34, breath=0.12, jitter=0.012, tilt=6000, presence=8)


def laugh_script(rng, syllables, vowel, f_start, f_fall=0.96, spacing=0.22, vowel_len=0.11):
    script = []
    pts = []
    tt = 0.0
    for k in range(syllables):
        f = f_start * f_fall ** k * rng.uniform(0.97, 1.03)
        script += [("h", 0.045, 0.6), (vowel, vowel_len, 1.0 - 0.03 * k), ("hh", 0.03, 0.25),
                   ("sil", max(0.0, spacing - 0.075 - vowel_len), 0.0)]
        pts += [(tt, f * 1.05), (tt + 0.05, f), (tt + 0.05 + vowel_len, f * 0.85)]
        tt += spacing
    return script, pts


@recipe("pippa_laugh_loop", "pippa", loop=2.4)
def pippa_laugh_loop(rng):
    # Two bursts of giggles with a breath between, rendered a little past
    # the loop so the cut falls in the quiet breath.
    out = np.zeros(s.samples(2.6))
    for start, n, vowel, f0 in ((0.1, 5, "i", 520), (1.3, 4, "a", 470), (2.5, 1, "i", 520)):
        sc, pts = laugh_script(rng, n, vowel, f0, 0.95, 0.2, 0.1)
        x = v.utter(sc, PIPPA, v.contour(pts), rng)
        off = s.samples(start)
        end = min(len(out), off + len(x))
        out[off:end] += x[: end - off]
    breath = s.bandpass(rng.standard_normal(s.samples(0.25)), 800, 3000) * s.env_points(
        [(0, 0), (0.1, 0.05), (0.25, 0)], 0.25)
    out[s.samples(1.05):s.samples(1.3)] += breath
    return out


@recipe("pippa_cry_loop", "pippa", loop=3.0)
def pippa_cry_loop(rng):
    out = np.zeros(s.samples(3.2))
    for start in (0.1, 1.6, 3.1):
        script = [("w", 0.08, 0.7), ("a", 0.55, 1.0), ("ae", 0.25, 0.8), ("hh", 0.1, 0.3)]
        pts = [(0, 380), (0.12, 470), (0.5, 500), (0.75, 420), (0.95, 360)]
        spk = v.Speaker(pitch=420, formant_scale=1.34, breath=0.15, vibrato=0.5, tilt=4000, presence=3)
        x = v.utter(script, spk, v.contour(pts), rng)
        off = s.samples(start)
        end = min(len(out), off + len(x))
        out[off:end] += x[: end - off]
        # A quick breath in before the next wail.
        b = s.bandpass(rng.standard_normal(s.samples(0.2)), 900, 3000) * s.env_points([(0, 0), (0.15, 0.06), (0.2, 0)], 0.2)
        bo = s.samples(start + 1.22)
        if bo + len(b) <= len(out):
            out[bo:bo + len(b)] += b
    return out


@recipe("pippa_sob_loop", "pippa", loop=3.0)
def pippa_sob_loop(rng):
    out = np.zeros(s.samples(3.2))
    spk = v.Speaker(pitch=360, formant_scale=1.34, breath=0.2, tilt=4000, presence=3)
    for start in (0.1, 1.6, 3.1):
        sc, pts = laugh_script(rng, 3, "uh", 400, 0.93, 0.17, 0.08)
        x = v.utter(sc, spk, v.contour(pts), rng)
        off = s.samples(start)
        end = min(len(out), off + len(x))
        out[off:end] += 0.8 * x[: end - off]
        # A sniffle: a short breath in through the nose.
        sn = s.bandpass(rng.standard_normal(s.samples(0.3)), 1500, 4000) * s.env_points(
            [(0, 0), (0.05, 0.12), (0.12, 0.04), (0.18, 0.1), (0.3, 0)], 0.3)
        so = s.samples(start + 0.85)
        if so + len(sn) <= len(out):
            out[so:so + len(sn)] += sn
    return out


@recipe("kiss", "pippa")
def kiss(rng):
    smack = s.bandpass(rng.standard_normal(s.samples(0.02)), 800, 3500) * s.exp_decay(0.02, 0.004, 0.0003)
    script = [("m", 0.09, 0.6), ("w", 0.05, 0.8), ("a", 0.22, 1.0), ("hh", 0.08, 0.2)]
    x = v.utter(script, PIPPA, v.contour([(0, 380), (0.12, 470), (0.4, 400)]), rng)
    return s.fade(s.mix(x, (0.12, 0.6 * smack * np.max(np.abs(x)) / (np.max(np.abs(smack)) + 1e-9))), 0.005, 0.04)


@recipe("surprise_ooh", "pippa")
def surprise_ooh(rng):
    script = [("h", 0.04, 0.4), ("o", 0.12, 0.9), ("u", 0.4, 1.0), ("hh", 0.08, 0.2)]
    x = v.utter(script, PIPPA, v.contour([(0, 330), (0.15, 520), (0.5, 420), (0.64, 380)]), rng)
    return s.fade(x, 0.005, 0.05)


@recipe("uh_oh", "pippa")
def uh_oh(rng):
    script = [("uh", 0.16, 1.0), ("hh", 0.03, 0.2), ("sil", 0.07, 0), ("o", 0.3, 1.0), ("hh", 0.05, 0.1)]
    x = v.utter(script, PIPPA, v.contour([(0, 420), (0.16, 440), (0.26, 340), (0.6, 300)]), rng)
    return s.fade(x, 0.005, 0.05)


# --- fans ---------------------------------------------------------------------------
# Four voice sets, one per kind of fan: 1 the selfie fans (a cheerful girl),
# 2 the autograph fans (an eager boy), 3 the photographers (a jolly man),
# 4 the interviewers (a bright woman).

FAN_SPEAKERS = {
    1: v.Speaker(pitch=290, formant_scale=1.26, breath=0.10, tilt=6000, presence=8),
    2: v.Speaker(pitch=250, formant_scale=1.22, breath=0.08, tilt=5500, presence=8),
    3: v.Speaker(pitch=115, formant_scale=1.0, breath=0.07, tilt=5000, presence=7),
    4: v.Speaker(pitch=215, formant_scale=1.15, breath=0.09, tilt=5800, presence=8),
}

# Babble in phones: each set has its own syllables and tune.
FAN_LINES = {
    1: {
        "arrival": ([("h", 0.05, 0.5), ("i", 0.14, 1.0), ("y", 0.05, 0.8), ("a", 0.16, 1.0), ("sil", 0.06, 0),
                     ("b", 0.03, 0.5), ("i", 0.1, 0.9), ("b", 0.03, 0.5), ("i", 0.18, 1.0), ("hh", 0.05, 0.2)],
                    [(0, 300), (0.12, 420), (0.35, 380), (0.45, 360), (0.6, 430), (0.85, 500)]),
        "tensed": ([("m", 0.12, 0.7), ("uh", 0.18, 0.9), ("sil", 0.08, 0), ("m", 0.1, 0.7), ("uh", 0.25, 0.9),
                    ("hh", 0.05, 0.2)],
                   [(0, 320), (0.3, 290), (0.4, 300), (0.78, 360)]),
        "angry": ([("h", 0.04, 0.5), ("uh", 0.12, 1.0), ("m", 0.14, 0.8), ("hh", 0.12, 0.5), ("sil", 0.05, 0),
                   ("n", 0.06, 0.7), ("o", 0.25, 1.0), ("hh", 0.05, 0.2)],
                  [(0, 360), (0.3, 300), (0.45, 340), (0.8, 250)]),
        "laugh": ("i", 6, 480, 0.95, 0.17, 0.085),
    },
    2: {
        "arrival": ([("w", 0.06, 0.7), ("o", 0.16, 1.0), ("w", 0.05, 0.7), ("i", 0.16, 1.0), ("sil", 0.05, 0),
                     ("d", 0.03, 0.5), ("u", 0.1, 0.9), ("b", 0.03, 0.5), ("a", 0.2, 1.0), ("hh", 0.05, 0.2)],
                    [(0, 230), (0.2, 330), (0.4, 300), (0.55, 260), (0.7, 340), (0.9, 380)]),
        "tensed": ([("uh", 0.12, 0.9), ("hh", 0.03, 0.3), ("sil", 0.06, 0), ("uh", 0.12, 0.9), ("hh", 0.03, 0.3),
                    ("sil", 0.06, 0), ("o", 0.25, 0.9), ("hh", 0.05, 0.2)],
                   [(0, 280), (0.2, 260), (0.4, 250), (0.7, 300)]),
        "angry": ([("n", 0.05, 0.7), ("a", 0.14, 1.0), ("sil", 0.04, 0), ("n", 0.05, 0.7), ("a", 0.14, 1.0),
                   ("sil", 0.04, 0), ("b", 0.03, 0.6), ("uh", 0.25, 1.0), ("hh", 0.06, 0.3)],
                  [(0, 320), (0.2, 330), (0.4, 310), (0.5, 300), (0.75, 220)]),
        "laugh": ("e", 5, 360, 0.94, 0.19, 0.09),
    },
    3: {
        "arrival": ([("h", 0.05, 0.5), ("o", 0.2, 1.0), ("h", 0.05, 0.5), ("o", 0.16, 1.0), ("sil", 0.05, 0),
                     ("b", 0.03, 0.5), ("a", 0.12, 0.9), ("d", 0.03, 0.5), ("u", 0.22, 1.0), ("hh", 0.05, 0.2)],
                    [(0, 120), (0.2, 160), (0.3, 150), (0.45, 135), (0.6, 150), (0.95, 120)]),
        "tensed": ([("h", 0.04, 0.4), ("m", 0.2, 0.8), ("uh", 0.15, 0.9), ("m", 0.2, 0.7), ("hh", 0.05, 0.2)],
                   [(0, 130), (0.3, 118), (0.6, 140)]),
        "angry": ([("h", 0.05, 0.6), ("uh", 0.14, 1.0), ("m", 0.1, 0.8), ("hh", 0.1, 0.5), ("sil", 0.04, 0),
                   ("b", 0.03, 0.6), ("a", 0.22, 1.0), ("hh", 0.06, 0.3)],
                  [(0, 150), (0.25, 125), (0.4, 140), (0.7, 100)]),
        "laugh": ("o", 5, 170, 0.93, 0.22, 0.1),
    },
    4: {
        "arrival": ([("h", 0.05, 0.5), ("e", 0.12, 1.0), ("y", 0.04, 0.8), ("o", 0.16, 1.0), ("sil", 0.05, 0),
                     ("m", 0.05, 0.7), ("i", 0.1, 0.9), ("m", 0.05, 0.7), ("i", 0.1, 0.9), ("y", 0.04, 0.8),
                     ("a", 0.18, 1.0), ("hh", 0.05, 0.2)],
                    [(0, 220), (0.15, 300), (0.35, 260), (0.5, 250), (0.7, 270), (0.95, 330)]),
        "tensed": ([("o", 0.14, 0.9), ("hh", 0.03, 0.3), ("sil", 0.05, 0), ("d", 0.03, 0.5), ("e", 0.12, 0.9),
                    ("a", 0.2, 0.9), ("hh", 0.05, 0.2)],
                   [(0, 260), (0.2, 240), (0.35, 250), (0.62, 300)]),
        "angry": ([("h", 0.04, 0.5), ("m", 0.1, 0.8), ("uh", 0.12, 1.0), ("hh", 0.08, 0.4), ("sil", 0.05, 0),
                   ("w", 0.05, 0.7), ("e", 0.1, 1.0), ("n", 0.06, 0.7), ("uh", 0.2, 1.0), ("hh", 0.05, 0.2)],
                  [(0, 280), (0.25, 240), (0.4, 260), (0.6, 250), (0.85, 190)]),
        "laugh": ("a", 5, 300, 0.94, 0.19, 0.095),
    },
}


def fan_recipe(set_no, what):
    def fn(rng):
        spk = FAN_SPEAKERS[set_no]
        line = FAN_LINES[set_no][what]
        if what == "laugh":
            vowel, count, f0, fall, spacing, vlen = line
            sc, pts = laugh_script(rng, count, vowel, f0, fall, spacing, vlen)
            x = v.utter(sc, spk, v.contour(pts), rng)
        else:
            sc, pts = line
            x = v.utter(sc, spk, v.contour(pts), rng)
        return s.fade(s.room(x, 0.08)[: len(x) + s.samples(0.08)], 0.005, 0.05)
    return fn


for _set in (1, 2, 3, 4):
    for _what in ("arrival", "tensed", "angry", "laugh"):
        recipe(f"fan{_set}_{_what}", "fan")(fan_recipe(_set, _what))
