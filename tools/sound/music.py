"""Turn a .song file into a seamless music loop.

A .song file is plain text (see songs/README.md for the notation).  The
song is written out as a standard MIDI file, played three times over by
fluidsynth with the General MIDI sound font, and the middle pass is cut out:
every note that rings over the end of the loop has then already sounded into
its head, and a short crossfade of the following pass into the head makes the
repeat continuous.
"""

import math
import os
import re
import struct
import subprocess

import numpy as np

import synth as s

SOUNDFONT = os.environ.get("LIMELIGHT_SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
TPB = 480  # MIDI ticks per beat

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORD_KINDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6),
    "aug": (0, 4, 8), "add9": (0, 4, 7, 14), "9": (0, 4, 7, 10, 14), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10),
}

DRUMS = {"kick": 36, "snare": 38, "stick": 37, "clap": 39, "hat": 42, "pedal": 44, "openhat": 46,
         "ride": 51, "bell": 53, "tamb": 54, "shaker": 70, "cabasa": 69, "cowbell": 56, "hiblock": 76,
         "loblock": 77, "triangle": 81, "mutetri": 80, "lotom": 45, "midtom": 47, "hitom": 50, "brush": 40,
         "bongo": 60, "lobongo": 61, "conga": 63, "loconga": 64, "timbale": 65, "claves": 75, "crash": 49}


class SongError(Exception):
    pass


def pitch(name):
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not m:
        raise SongError(f"bad note {name!r}")
    p = NOTE_BASE[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return p + 12 * (int(m.group(3)) + 1)


def parse_chord(sym):
    m = re.fullmatch(r"([A-G])([#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?", sym)
    if not m or m.group(3) not in CHORD_KINDS:
        raise SongError(f"bad chord {sym!r}")
    root = (NOTE_BASE[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12
    tones = [(root + i) % 12 for i in CHORD_KINDS[m.group(3)]]
    bass = root
    if m.group(4):
        b = m.group(4)
        bass = (NOTE_BASE[b[0]] + {"#": 1, "b": -1, "": 0}[b[1:]]) % 12
    return {"root": root, "tones": tones, "bass": bass, "intervals": CHORD_KINDS[m.group(3)]}


def parse_duration(tok, beat_unit=4):
    """'/4' a quarter, '/8.' a dotted eighth, '/2' a half, '/8t' an eighth triplet; in beats."""
    m = re.fullmatch(r"(\d+)(\.?)(t?)", tok)
    if not m:
        raise SongError(f"bad duration {tok!r}")
    beats = beat_unit / int(m.group(1))
    if m.group(2):
        beats *= 1.5
    if m.group(3):
        beats *= 2.0 / 3.0
    return beats


class Part:
    def __init__(self, name, program, channel, volume=100, pan=64, reverb=40, octave=4, style=None,
                 velocity=80, drum=False, copy=None, transpose=0):
        self.name = name
        self.program = program
        self.channel = channel
        self.volume = volume
        self.pan = pan
        self.reverb = reverb
        self.octave = octave
        self.style = style
        self.velocity = velocity
        self.drum = drum
        self.copy = copy            # play another part's notes ...
        self.transpose = transpose  # ... shifted by this many semitones


class Song:
    def __init__(self):
        self.tempo = 120.0
        self.meter = 4
        self.swing = 0.5
        self.parts = {}
        self.sections = {}
        self.form = []


def parse(text):
    song = Song()
    section = None
    current_part = None
    for raw in text.splitlines():
        # "#" opens a comment at the start of a line or after a space ("F#5" is a note).
        line = re.split(r"(?:^|\s)#(?:\s|$)", raw, maxsplit=1)[0].rstrip()
        if line.lstrip().startswith("#"):
            continue
        if not line.strip():
            continue
        if not line.startswith((" ", "\t")):
            current_part = None
        words = line.split()
        head = words[0]
        if head == "tempo":
            song.tempo = float(words[1])
        elif head == "meter":
            song.meter = int(words[1])
        elif head == "swing":
            song.swing = float(words[1])
        elif head == "part":
            opts = dict(w.split("=", 1) for w in words[2:])
            drum = opts.get("kit") is not None
            song.parts[words[1]] = Part(
                words[1], int(opts.get("program", opts.get("kit", 0))), int(opts.get("channel", 9 if drum else 0)),
                int(opts.get("volume", 100)), int(opts.get("pan", 64)), int(opts.get("reverb", 40)),
                int(opts.get("octave", 4)), opts.get("style"), int(opts.get("velocity", 80)), drum,
                opts.get("copy"), int(opts.get("transpose", 0)))
        elif head == "section":
            section = {"name": words[1], "chords": [], "lines": {}, "drums": {}}
            song.sections[words[1]] = section
        elif head == "form":
            song.form = words[1:]
        elif head == "chords:":
            if section is None:
                raise SongError("chords outside a section")
            bars = [b.strip() for b in line.split(":", 1)[1].split("|") if b.strip()]
            section["chords"] = [[parse_chord(c) for c in b.split()] for b in bars]
        elif head.endswith(":") and section is not None:
            name = head[:-1]
            rest = line.split(":", 1)[1]
            if name in DRUMS:
                section["drums"].setdefault(name, []).append(rest.replace(" ", "").replace("|", ""))
            elif name in song.parts:
                section["lines"].setdefault(name, "")
                section["lines"][name] += " " + rest
                current_part = name
            else:
                raise SongError(f"unknown part or drum {name!r}")
        elif current_part is not None and line.startswith((" ", "\t")):
            section["lines"][current_part] += " " + line
        else:
            raise SongError(f"cannot read line: {raw!r}")
    if not song.form:
        raise SongError("song has no form")
    for name in song.form:
        if name not in song.sections:
            raise SongError(f"form names unknown section {name!r}")
    return song


def melody_events(text, meter, bars_expected, where):
    """Notes of a written line as (start beat, length beats, [pitches], velocity)."""
    events = []
    bars = [b for b in text.split("|")]
    bars = [b for b in bars if b.strip()]
    if len(bars) != bars_expected:
        raise SongError(f"{where}: {len(bars)} bars written, the chords have {bars_expected}")
    t = 0.0
    for i, bar in enumerate(bars):
        start = t
        for tok in bar.split():
            vel = None
            if tok.endswith("!"):
                vel = 1.2
                tok = tok[:-1]
            elif tok.endswith("?"):
                vel = 0.75
                tok = tok[:-1]
            if "/" not in tok:
                raise SongError(f"{where}: note without length {tok!r}")
            what, dur = tok.rsplit("/", 1)
            beats = parse_duration(dur)
            if what == "r":
                pass
            elif what == "~":  # tie: lengthen the previous note
                if not events:
                    raise SongError(f"{where}: tie with no note before it")
                st, ln, ps, v = events[-1]
                events[-1] = (st, ln + beats, ps, v)
            else:
                ps = [pitch(p) for p in what.strip("[]").split(",")]
                events.append((t, beats, ps, vel or 1.0))
            t += beats
        if abs((t - start) - meter) > 1e-6:
            raise SongError(f"{where}: bar {i + 1} holds {t - start:g} beats, not {meter}")
    return events


def voicing(tones, centre, previous):
    """Close chord voicing near a centre pitch, moving little from the last."""
    best = None
    for low in range(centre - 8, centre + 5):
        notes = []
        for tone in tones[:4]:
            p = low + ((tone - low) % 12)
            notes.append(p)
        notes.sort()
        score = abs(np.mean(notes) - centre) * 0.5
        if previous:
            score += abs(np.mean(notes) - np.mean(previous))
        if best is None or score < best[0]:
            best = (score, notes)
    return best[1]


def pattern_events(style, chords, meter, octave, rng_key):
    """Accompaniment generated from the chords of one section."""
    events = []
    prev = None
    base = 12 * (octave + 1)
    for bar, bar_chords in enumerate(chords):
        span = meter / len(bar_chords)
        for k, ch in enumerate(bar_chords):
            t0 = bar * meter + k * span
            nxt = chords[bar][k + 1] if k + 1 < len(bar_chords) else (chords[bar + 1][0] if bar + 1 < len(chords) else chords[0][0])
            tones = ch["tones"]
            v = voicing(tones, base + 7, prev)
            prev = v
            root = base + ch["root"]
            bass = base + ch["bass"]
            if bass > base + 7:
                bass -= 12
            fifth = bass + 7 if (ch["intervals"][2] if len(ch["intervals"]) > 2 else 7) == 7 else bass + ch["intervals"][2]

            def at(off, length, ps, vel=1.0):
                if off < span - 1e-9:
                    events.append((t0 + off, min(length, span - off), ps, vel))

            if style == "pad":
                at(0, span, v, 0.8)
            elif style == "block":
                at(0, span, v, 1.0)
            elif style == "stabs":  # on the off-beats 2 and 4
                for b in range(int(span)):
                    if (b + k * span) % 2 == 1:
                        at(b, 0.45, v, 0.9)
            elif style == "offbeat8":
                for b in range(int(span)):
                    at(b + 0.5, 0.3, v, 0.8)
            elif style == "arp8":
                seq = v + [v[0] + 12] + v[1:][::-1]
                for j in range(int(span * 2)):
                    at(j * 0.5, 0.5, [seq[j % len(seq)]], 0.85 if j % 2 else 1.0)
            elif style == "arp16":
                seq = v + [v[0] + 12]
                for j in range(int(span * 4)):
                    at(j * 0.25, 0.3, [seq[j % len(seq)]], 0.8 if j % 2 else 0.95)
            elif style == "alberti":
                lo, mid, hi = v[0], v[1], v[-1]
                seq = [lo, hi, mid, hi]
                for j in range(int(span * 2)):
                    at(j * 0.5, 0.5, [seq[j % 4]], 0.9 if j % 2 == 0 else 0.75)
            elif style == "waltz":
                at(0, 1, [bass - 12], 1.0)
                for b in range(1, int(span)):
                    at(b, 0.8, v, 0.75)
            elif style == "strum":  # guitar-like: down on 1, up-down after
                for b, vel in ((0, 1.0), (1.5, 0.7), (2, 0.85), (3, 0.8), (3.5, 0.7)):
                    at(b, 0.5 if b % 1 else 0.9, [p + 0 for p in v], vel)
            elif style == "bass_root":
                at(0, min(span, 2) - 0.1, [bass - 12], 1.0)
                if span >= 3:
                    at(2, span - 2 - 0.1, [bass - 12], 0.9)
            elif style == "bass_root5":
                at(0, 0.9, [bass - 12], 1.0)
                if span >= 3:
                    at(2, 0.9, [fifth - 12], 0.9)
                if span >= 4:
                    at(3.5, 0.4, [bass - 12], 0.7)
            elif style == "bass_bounce":
                for b in range(int(span * 2)):
                    p = bass - 12 if b % 4 != 3 else bass
                    at(b * 0.5, 0.4, [p], 1.0 if b % 2 == 0 else 0.75)
            elif style == "bass_walk":
                target = base + nxt["bass"] - 12
                if target > bass - 12 + 6:
                    target -= 12
                line = [bass - 12, bass - 12 + (ch["intervals"][1]), fifth - 12, target - 1 if target > bass - 12 else target + 1]
                for b in range(int(span)):
                    idx = b if span >= 4 else (0 if b == 0 else 3)
                    at(b, 0.9, [line[min(idx, 3)]], 1.0 if b % 2 == 0 else 0.85)
            elif style == "bass_waltz":
                at(0, 0.9, [bass - 12], 1.0)
                at(2, 0.9, [fifth - 12], 0.8)
            else:
                raise SongError(f"unknown style {style!r}")
    return events


def humanise(key, spread):
    # Position-keyed, so every pass of the song plays exactly alike.
    h = (math.sin(key * 12.9898) * 43758.5453) % 1.0
    return 1.0 + spread * (h * 2 - 1)


def song_notes(song):
    """All notes of one pass: dict part -> list of (beat, length, pitch, velocity 1..127)."""
    out = {name: [] for name in song.parts}
    t_bar = 0
    for si, secname in enumerate(song.form):
        sec = song.sections[secname]
        bars = len(sec["chords"])
        if bars == 0:
            raise SongError(f"section {secname} has no chords")
        offset = t_bar * song.meter
        for name, part in song.parts.items():
            if part.drum:
                continue
            if part.copy:
                continue
            if name in sec["lines"]:
                evs = melody_events(sec["lines"][name], song.meter, bars, f"{secname}/{name}")
            elif part.style:
                evs = pattern_events(part.style, sec["chords"], song.meter, part.octave, si)
            else:
                evs = []
            for (b, ln, ps, vel) in evs:
                for p in ps:
                    hv = humanise(offset + b + p * 0.01, 0.08)
                    velocity = int(max(1, min(127, part.velocity * vel * hv)))
                    out[name].append((offset + b, ln, p, velocity))
        for name, part in song.parts.items():
            if not part.drum:
                continue
            for drum, rows in sec["drums"].items():
                row = "".join(rows)
                for j in range(int(bars * song.meter * 4)):
                    c = row[j % len(row)]
                    if c == ".":
                        continue
                    vel = {"x": 1.0, "X": 1.25, "o": 0.6}.get(c)
                    if vel is None:
                        raise SongError(f"{secname}/{drum}: bad drum step {c!r}")
                    b = j * 0.25
                    hv = humanise(offset + b + DRUMS[drum], 0.1)
                    out[name].append((offset + b, 0.2, DRUMS[drum],
                                      int(max(1, min(127, part.velocity * vel * hv)))))
            break
        t_bar += bars
    for name, part in song.parts.items():
        if part.copy:
            src = song.parts.get(part.copy)
            if src is None or src.copy:
                raise SongError(f"part {name} copies unknown part {part.copy!r}")
            out[name] = [(b, ln, p + part.transpose, max(1, min(127, int(v * part.velocity / src.velocity))))
                         for (b, ln, p, v) in out[part.copy]]
    return out, t_bar * song.meter


def apply_swing(beat, ratio):
    if ratio == 0.5:
        return beat
    whole = math.floor(beat + 1e-9)
    frac = beat - whole
    if abs(frac - 0.5) < 1e-6:
        return whole + ratio
    return beat


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


def write_midi(song, path, passes=3):
    notes, beats = song_notes(song)
    tracks = []
    tempo_us = int(round(60_000_000 / song.tempo))
    meta = [(0, bytes([0xFF, 0x51, 0x03]) + tempo_us.to_bytes(3, "big"))]
    meta.append((int(beats * passes * TPB) + 4 * TPB, bytes([0xFF, 0x2F, 0x00])))
    tracks.append(meta)
    for name, part in song.parts.items():
        ch = part.channel
        ev = []
        if part.drum:
            ev.append((0, bytes([0xB0 | ch, 0, 1])))  # drum bank
        ev.append((0, bytes([0xC0 | ch, part.program])))
        ev.append((0, bytes([0xB0 | ch, 7, part.volume])))
        ev.append((0, bytes([0xB0 | ch, 10, part.pan])))
        ev.append((0, bytes([0xB0 | ch, 91, part.reverb])))
        ev.append((0, bytes([0xB0 | ch, 93, 0])))
        for k in range(passes):
            for (b, ln, p, vel) in notes[name]:
                start = apply_swing(b + k * beats, song.swing)
                end = apply_swing(b + ln + k * beats, song.swing) if not part.drum else start + ln
                t_on = int(round(start * TPB))
                t_off = max(t_on + 1, int(round(end * TPB)))
                ev.append((t_on, bytes([0x90 | ch, p, vel])))
                ev.append((t_off, bytes([0x80 | ch, p, 0])))
        end_tick = int(beats * passes * TPB) + 4 * TPB
        ev.append((end_tick, bytes([0xFF, 0x2F, 0x00])))
        tracks.append(ev)
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPB))
        for ev in tracks:
            # Note-offs before note-ons at the same tick, so repeated notes retrigger.
            ev.sort(key=lambda e: (e[0], 0 if (e[1][0] & 0xF0) in (0xB0, 0xC0) else (1 if (e[1][0] & 0xF0) == 0x80 else 2)))
            data = b""
            last = 0
            end_seen = False
            for tick, msg in ev:
                if msg[:2] == bytes([0xFF, 0x2F]):
                    if end_seen:
                        continue
                    end_seen = True
                data += varlen(tick - last) + msg
                last = tick
            f.write(b"MTrk" + struct.pack(">I", len(data)) + data)
    return beats * 60.0 / song.tempo


def render(song_path, work):
    stem = os.path.splitext(os.path.basename(song_path))[0]
    try:
        with open(song_path) as f:
            song = parse(f.read())
        song_notes(song)
    except SongError as e:
        raise SongError(f"{stem}.song: {e}") from None
    mid = os.path.join(work, stem + ".mid")
    wav = os.path.join(work, stem + ".render.wav")
    loop_seconds = write_midi(song, mid)
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(s.SR), "-R", "1", "-C", "0",
                    "-o", "synth.reverb.room-size=0.45", "-o", "synth.reverb.level=0.5",
                    "-F", wav, SOUNDFONT, mid], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    a, sr = s.read_wav(wav)
    if sr != s.SR:
        raise SongError("fluidsynth rendered at the wrong rate")
    # Take the edge off cymbals and shakers before the loop is cut.
    a = np.stack([s.lowpass(a[:, 0], 8500), s.lowpass(a[:, 1], 8500)], axis=1)
    return cut_loop(a, s.samples(loop_seconds))


def cut_loop(a, n, crossfade=0.04, lead_in=0.06):
    """Take the second pass of a three-pass render as a seamless loop.

    The loop starts lead_in seconds before the second pass's first downbeat,
    so both ends of the file lie in the same steady stretch of sound rather
    than one end on a fresh attack.  Its end is nudged by at most a few
    milliseconds to where the third pass lines up best with the second, and
    the following material is faded into the head.
    """
    mono = a.mean(axis=1)
    probe = s.samples(0.4)
    start = n - s.samples(lead_in)
    ref = mono[start:start + probe]
    best, best_lag = -1e30, 0
    for lag in range(-200, 201):
        seg = mono[start + n + lag: start + n + lag + probe]
        c = float(np.dot(ref, seg))
        if c > best:
            best, best_lag = c, lag
    end = start + n + best_lag
    c = s.samples(crossfade)
    out = a[start:end].copy()
    w = (0.5 + 0.5 * np.cos(np.linspace(0, math.pi, c)))[:, None]
    out[:c] = w * a[end:end + c] + (1 - w) * a[start:start + c]
    return out
