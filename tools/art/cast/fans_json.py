#!/usr/bin/env python3
"""Writes assets/symbols/fans.json: the ten fans of the fan meeting (Customer1 ...
Customer10) and their clips.

What the stage code addresses (the frame actions are the code's):

  Customer1 ... Customer10 (class the same as the symbol), one frame per label, each
  frame holding its clip as the child `mc`:
    "blank" 1, "comein" 2, "specialAnim" 3, "normal" 4, "watch" 5, "tense" 6,
    "angry" 7, "actAnim" 8, "goout" 9, "notServed" 10, then
    selfie fans (1, 5, 6): "happyAnim" 11, "laugh" 12;
    photographers (3, 8): "happyAnim" 11;  interviewers (4, 9, 10): "laugh" 11.
  The clips (symbol names Fan<N><Clip>, e.g. Fan4Greet):
    ComeIn      arrival; variant by fan: A (1, 5, 9) "appear" 3, to "specialAnim" 5 (5 frames);
                B (2, 6, 10) 3 / 4 (4 frames); C (3, 7) 5 / 6 (6 frames); D (4, 8) 2 / 5 (5 frames)
    Greet       selfie 21 frames, label "fr_loop" 4, voice 7, test 12, end 21;
                autograph 26 frames, voice 9, done 26;
                photographer 12 frames, "fr_loop" 3, voice 5, done 12;
                interviewer 26 frames, voice 7, "fr_loop" 8, test 14, end 26
    Normal, Watch, Tense, Angry   loops (24, 24, 16, 12 frames)
    Act         selfie 22 frames (shutter 11, end 22); autograph 53 frames, "fr_loop" 30
                (laugh 27, test 49, 50, 51, end 53; Pippa signs in it); photographer 30
                frames (shutter 13, Pippa on 21, end 30); interviewer a 24-frame loop
    GoOut 4 frames; NotServed 7 frames
    Happy       selfie 9 frames; photographer 20 frames (laugh 1, stop sound 15, end 20)
    Laugh       selfie 11 frames; interviewer 17 frames
The whole fan is the press target: every child takes no presses of its own.
"""
import math

import fans_svg
import rig
from kit import L, Symbols, graphics, placement_keys, r2, write_alone
from rig import REST, ik, body_layers, T, R, S, about, mul

SYM = Symbols()
sym = SYM.add
gr = graphics("art/fans.svg", fans_svg.OFFSETS)
FEET = fans_svg.FEET
KIND = {i: f["kind"] for i, f in fans_svg.FANS.items()}
VARIANT = {1: "A", 2: "B", 3: "C", 4: "D", 5: "A", 6: "B", 7: "C", 8: "D", 9: "A", 10: "B"}
ARRIVAL = {"A": (5, 3), "B": (4, 3), "C": (6, 5), "D": (5, 2)}   # frames, "appear" at
# Where Pippa stands beside an autograph fan, in the fan's own space (the stage puts its
# figure at the counter on the same spot).
SIGNER = (160.0, 172.0)
PIPPA_SCALE = 0.8


def key(m, pivot, alpha=1.0):
    k = rig.key_of(m, pivot)
    if alpha < 0.999:
        k["alpha"] = round(max(0.0, alpha), 3)
    return k


def spans(per_frame, make):
    """per_frame: [(graphic id or None, key)] -> placements, one per run of the same id."""
    out, i, n = [], 0, len(per_frame)
    while i < n:
        gid = per_frame[i][0]
        j = i
        while j + 1 < n and per_frame[j + 1][0] == gid:
            j += 1
        if gid is not None:
            pl = make(gid)
            if not (i == 0 and j == n - 1):
                pl["frames"] = [i + 1, j + 1] if j > i else i + 1
            pl["keys"] = placement_keys([k for _, k in per_frame[i:j + 1]], i + 1)
            out.append(pl)
        i = j + 1
    return out


BASE = dict(x=0.0, y=0.0, sx=1.0, sy=1.0, alpha=1.0, head=0.0, face="face_calm", red=False,
            front="hold", frot=0.0, back="rest", brot=0.0)


def fan_layers(i, frames, extras=()):
    """Layers of fan i from per-frame states (dicts over BASE); extras: [(name, [(gid|None, key)])]."""
    kid = fans_svg.KIDS.get(i, 1.0)
    rows = {n: [] for n in ("back", "body", "head", "red", "face", "top", "front")}
    for st in frames:
        s = dict(BASE, **st)
        root = mul(T(s["x"], s["y"]), about((0, FEET), S(kid * s["sx"], kid * s["sy"])))
        hm = mul(root, about(fans_svg.NECK, R(s["head"])))
        a = s["alpha"]
        rows["back"].append((f"f{i}_back_{s['back']}",
                             key(mul(root, about(fans_svg.SHOULDER_B, R(s["brot"]))), fans_svg.SHOULDER_B, a)))
        rows["body"].append((f"f{i}_body", key(root, (0, 0), a)))
        rows["head"].append((f"f{i}_head", key(hm, fans_svg.NECK, a)))
        rows["red"].append((f"f{i}_red" if s["red"] else None, key(hm, fans_svg.NECK, a)))
        rows["face"].append((s["face"], key(hm, fans_svg.NECK, a)))
        rows["top"].append((f"f{i}_top", key(hm, fans_svg.NECK, a)))
        rows["front"].append((f"f{i}_front_{s['front']}",
                              key(mul(root, about(fans_svg.SHOULDER_F, R(s["frot"]))), fans_svg.SHOULDER_F, a)))
    pivots = {"back": fans_svg.SHOULDER_B, "body": (0, 0), "head": fans_svg.NECK, "red": fans_svg.NECK,
              "face": fans_svg.NECK, "top": fans_svg.NECK, "front": fans_svg.SHOULDER_F}
    layers = [L(n, *spans(rows[n], lambda gid, p=pivots[n]: gr(gid, p))) for n in rows]
    for name, per in extras:
        layers.append(L(name, *spans(per, lambda gid: gr(gid, (0, 0)))))
    return layers


def fx(n, at):
    """An effect's per-frame rows: at(f) -> None or (gid, {x, y, scale, rotation, alpha})."""
    out = []
    for f in range(1, n + 1):
        v = at(f)
        if v is None:
            out.append((None, {}))
        else:
            gid, k = v
            out.append((gid, {q: (round(w, 3) if q in ("scale", "alpha") else r2(w)) for q, w in k.items()}))
    return out


def clip(name, n, states, extras=(), labels=None, add=()):
    sym(name, n, fan_layers(CUR[0], states, extras) + list(add), labels)


CUR = [1]
wave = lambda f, n: 14 * math.sin(2 * math.pi * f / n)


def head_xy(i, st):
    """Where the top of fan i's head is, in its own space, for effects above it."""
    kid = fans_svg.KIDS.get(i, 1.0)
    y = FEET + (-140 - FEET) * kid * st.get("sy", 1.0) + st.get("y", 0.0)
    return st.get("x", 0.0), y


# ---------------------------------------------------------------- Pippa signing (in the autograph clip)
def pippa_signs(note):
    n = 53
    params, pen = [], []
    for f in range(1, n + 1):
        # She reaches the notebook from frame 6, writes until 44 and steps back.
        t = min(1.0, max(0.0, (f - 2) / 6)) if f < 44 else max(0.0, 1 - (f - 44) / 6)
        ph = 2 * math.pi * f / 5
        tx = note[0] + 5 * math.sin(ph) * (1 if 8 <= f < 44 else 0)
        ty = note[1] + 2.5 * math.cos(ph) * (1 if 8 <= f < 44 else 0)
        rest = rig.ik("r", (124, 206), "down")
        u, l = ik("r", (tx, ty), "down")
        p = dict(REST)
        p.update(ru=rest[0] + (u - rest[0]) * t, rl=rest[1] + (l - rest[1]) * t,
                 head=-8 * t + 1.5 * math.sin(ph) * (1 if 8 <= f < 44 else 0), lean=-3 * t)
        params.append(p)
        m = rig.world(p)
        hx, hy = rig.apply(m["arm_r_lower"], (130, 208.5))
        pen.append((hx, hy))
    faces = [(1, "PippaFace"), (27, "PippaFaceLaugh"), (46, "PippaFace")]
    layers = body_layers(params, faces, {"r": [(1, "arm_r_lower")]})
    per = []
    for f, (hx, hy) in enumerate(pen, start=1):
        per.append(("fx_pen", {"x": r2(hx), "y": r2(hy - 4), "rotation": -10.0, "scale": 1.1}) if 3 <= f <= 48
                   else (None, {}))
    layers.append(L("pen", *spans(per, lambda gid: gr(gid, (0, 0)))))
    return layers


# ---------------------------------------------------------------- each fan
def arrival(i):
    n, appear = ARRIVAL[VARIANT[i]]
    st = []
    for f in range(1, n + 1):
        t = (f - 1) / (n - 1)
        e = 1 - (1 - t) ** 2
        over = 1.0 + 0.08 * math.sin(math.pi * t) if VARIANT[i] in ("A", "C") else 1.0
        st.append(dict(x=-200 * (1 - e), y=-10 * math.sin(math.pi * t),
                       sy=over, sx=2 - over, head=6 * (1 - t), face="face_happy"))
    dust = fx(n, lambda f: ("fx_dust", {"x": -70 + 10 * f, "y": FEET - 6, "alpha": 1 - f / (n + 1)})
              if f >= appear - 1 else None)
    clip(f"Fan{i}ComeIn", n, st, [("dust", dust)])


# The interviewer's greeting plays frames "fr_loop" to 14 twice. The label comes after the
# voice (frame 7), so the voice is heard once and whole; the part that repeats waves and
# bounces with a period of its own length and floats a heart up each time, so the jump
# back from 14 to "fr_loop" does not show.
INTERVIEW_LOOP = (8, 14)


def greet(i):
    kind = KIND[i]
    n, loop_at = {"selfie": (21, 4), "autograph": (26, None), "photo": (12, 3),
                  "interview": (26, INTERVIEW_LOOP[0])}[kind]
    period = INTERVIEW_LOOP[1] - INTERVIEW_LOOP[0] + 1 if kind == "interview" else None
    st = []
    for f in range(1, n + 1):
        t = (f - 1) / (n - 1)
        up = math.sin(math.pi * min(1.0, t * 1.15)) ** 0.7
        if period:
            # Full height through the repeated part, rising before it and settling after.
            up = min(1.0, (f - 1) / 5) if f < INTERVIEW_LOOP[0] else max(0.0, min(1.0, (n - f) / 8))
            s = dict(face="face_happy" if f > 2 else "face_calm", back="wave" if 3 <= f <= n - 2 else "rest",
                     brot=wave(f, period), head=4 * math.sin(2 * math.pi * f / period),
                     y=-6 * abs(math.sin(math.pi * f / period)) * up)
        else:
            s = dict(face="face_happy" if f > 2 else "face_calm", back="wave" if 3 <= f <= n - 2 else "rest",
                     brot=wave(f, 6), head=4 * math.sin(2 * math.pi * f / 8), y=-6 * abs(math.sin(math.pi * f / 5)) * up)
        if kind == "autograph":
            s.update(front="hold", frot=-20 * up)      # holds the notebook up: "sign it!"
        if kind == "photo":
            s.update(frot=-10 * up)
        st.append(s)
    if period:
        def heart(f):
            # One heart a pass: it rises from the fan's head over `period` frames.
            if f < 3:
                return None
            k = (f - INTERVIEW_LOOP[0]) % period if f >= INTERVIEW_LOOP[0] else f - 3 + 2
            fade = 1.0 if f <= INTERVIEW_LOOP[1] + period else max(0.0, 1 - (f - INTERVIEW_LOOP[1] - period) / 4)
            return ("fx_heart", {"x": 40 + 4 * math.sin(2 * math.pi * k / period), "y": -160 - 6 * k,
                                 "scale": 0.6 + 0.04 * k, "alpha": max(0.0, (1 - k / period) * fade)})
        hearts = fx(n, heart)
    else:
        hearts = fx(n, lambda f: ("fx_heart", {"x": 40 + 4 * math.sin(f), "y": -160 - 4 * (f - 3),
                                               "scale": 0.6 + 0.03 * (f - 3), "alpha": max(0.0, 1 - (f - 3) / (n - 3))})
                    if f >= 3 else None)
    labels = [("fr_loop", loop_at)] if loop_at else None
    clip(f"Fan{i}Greet", n, st, [("hearts", hearts)], labels)


def idle_loops(i):
    n = 24
    clip(f"Fan{i}Normal", n, [dict(y=-1.5 * (1 - math.cos(2 * math.pi * f / n)) / 2, head=2 * math.sin(2 * math.pi * f / n),
                                   face="face_blink" if f in (19, 20) else "face_calm") for f in range(n)])
    clip(f"Fan{i}Watch", n, [dict(back="watch", brot=2 * math.sin(2 * math.pi * f / 6), head=8 + 2 * math.sin(2 * math.pi * f / n),
                                  face="face_watch", y=-1.0 * math.sin(2 * math.pi * f / n)) for f in range(n)])
    n = 16
    hx, hy = head_xy(i, {})
    kid = fans_svg.KIDS.get(i, 1.0)
    # The drop runs down the temple on the side towards Pippa, and starts again.
    sweat = fx(n, lambda f: ("fx_sweat", {"x": 40 * kid + 1.5 * math.sin(2 * math.pi * (f - 1) / 4),
                                          "y": hy + 38 * kid + 1.2 * ((f - 1) % 8), "scale": kid}))
    clip(f"Fan{i}Tense", n, [dict(face="face_tense", x=1.5 * math.sin(2 * math.pi * f / 4), head=-3 + 2 * math.sin(2 * math.pi * f / n),
                                  back="rest", brot=4 * math.sin(2 * math.pi * f / 8)) for f in range(n)], [("sweat", sweat)])
    n = 12
    base = [dict(face="face_angry", red=True, x=2.5 * math.sin(2 * math.pi * f / 3), head=-5, frot=6 * math.sin(2 * math.pi * f / 6),
                 sy=1 + 0.015 * math.sin(2 * math.pi * f / 6)) for f in range(n)]
    hx, hy = head_xy(i, {})
    steam = []
    for name, dx, ph in (("steam1", -34, 0), ("steam2", 30, 6)):
        steam.append((name, fx(n, lambda f, dx=dx, ph=ph: ("fx_steam", {
            "x": hx + dx + 0.5 * math.sin(f), "y": hy + 6 - 3.5 * ((f - 1 + ph) % n),
            "scale": 0.4 + 0.05 * ((f - 1 + ph) % n), "alpha": 1 - ((f - 1 + ph) % n) / n}))))
    clip(f"Fan{i}Angry", n, base, steam)


def act(i):
    kind = KIND[i]
    hx, hy = head_xy(i, {})
    if kind == "selfie":
        n = 22
        st = []
        for f in range(1, n + 1):
            st.append(dict(front="act" if f >= 3 else "hold", face="face_happy" if f < 10 else "face_laugh",
                           head=6 if f >= 4 else 2, frot=-4 * math.sin(math.pi * min(1, (f - 3) / 4)) if f >= 3 else 0))
        flash = fx(n, lambda f: ("fx_flash", {"x": 76, "y": -124, "scale": {11: 0.6, 12: 1.1, 13: 0.8}[f],
                                              "alpha": {11: 1, 12: 0.9, 13: 0.4}[f]}) if 11 <= f <= 13 else None)
        clip(f"Fan{i}Act", n, st, [("flash", flash)])
    elif kind == "autograph":
        n = 53
        st = [dict(front="act", face="face_laugh" if 27 <= f <= 44 else "face_happy", head=7 + 2 * math.sin(f / 3),
                   y=-2 * abs(math.sin(math.pi * f / 6)) if 27 <= f <= 44 else 0) for f in range(1, n + 1)]
        note = [("fx_note", {"x": 48, "y": hy - 4 - 2 * (f - 27), "alpha": 1 - (f - 27) / 18}) if 27 <= f <= 44
                else (None, {}) for f in range(1, n + 1)]
        scrib = [("fx_scribble", {"x": r2(NOTE_FAN[i][0] - 10), "y": r2(NOTE_FAN[i][1] + 2),
                                  "scaleX": round(min(1.0, max(0.1, (f - 8) / 30)), 3)}) if f >= 9 else (None, {})
                 for f in range(1, n + 1)]
        px = NOTE_FAN[i][0] + 52
        pippa = {"symbol": f"FanPippaSigns{i}", "x": r2(px), "y": SIGNER[1], "scale": PIPPA_SCALE}
        clip(f"Fan{i}Act", n, st, [("note", note), ("scribble", scrib)], [("fr_loop", 30)],
             add=[L("pippa", pippa)])
    elif kind == "photo":
        n = 30
        st = [dict(front="act" if 3 <= f <= 26 else "hold", face="face_blink" if 10 <= f <= 16 else "face_happy",
                   head=3 if 3 <= f <= 26 else 0, y=-1 * math.sin(f)) for f in range(1, n + 1)]
        flash = fx(n, lambda f: ("fx_flash", {"x": 86, "y": -92, "scale": {13: 0.7, 14: 1.2, 15: 0.8}[f],
                                              "alpha": {13: 1, 14: 0.9, 15: 0.4}[f]}) if 13 <= f <= 15 else None)
        clip(f"Fan{i}Act", n, st, [("flash", flash)])
    else:
        n = 24
        st = [dict(front="act", frot=3 * math.sin(2 * math.pi * f / n), head=5 * math.sin(2 * math.pi * f / 12),
                   face="face_happy" if f % 12 < 8 else "face_calm", brot=3 * math.sin(2 * math.pi * f / 6))
              for f in range(n)]
        clip(f"Fan{i}Act", n, st)


def leave(i):
    n = 4
    clip(f"Fan{i}GoOut", n, [dict(face="face_happy", x=-14 * (f + 1) ** 2, back="wave", brot=wave(f, 4),
                                  y=-6 * math.sin(math.pi * f / 3)) for f in range(n)])
    n = 7
    hx, hy = head_xy(i, {})
    clip(f"Fan{i}NotServed", n, [dict(face="face_angry", red=True, x=-230 * (f / 6) ** 1.5,
                                      y=-4 * abs(math.sin(math.pi * f / 2)), head=-6) for f in range(n)],
         [("steam", fx(n, lambda f: ("fx_steam", {"x": hx - 10 - 8 * f, "y": hy - 4 * f, "scale": 0.5 + 0.06 * f,
                                                  "alpha": 1 - f / 8})))])


def joy(i):
    kind = KIND[i]
    hx, hy = head_xy(i, {})
    if kind in ("selfie", "photo"):
        n = 9 if kind == "selfie" else 20
        st = [dict(face="face_laugh", y=-14 * abs(math.sin(math.pi * f / (n / 2))), sy=1 + 0.03 * math.sin(math.pi * f / 4),
                   back="wave", brot=wave(f, 5), head=4 * math.sin(f)) for f in range(n)]
        sparks = fx(n, lambda f: ("fx_sparkle", {"x": hx + 40 * math.cos(f), "y": hy - 10 + 12 * math.sin(f),
                                                 "scale": 0.8, "rotation": 20 * f, "alpha": 1 - f / (n + 1)}))
        clip(f"Fan{i}Happy", n, st, [("sparkle", sparks)])
    if kind in ("selfie", "interview"):
        n = 11 if kind == "selfie" else 17
        st = [dict(face="face_laugh", y=-3 * abs(math.sin(2 * math.pi * f / 6)), head=5 * math.sin(2 * math.pi * f / 6),
                   sy=1 - 0.02 * abs(math.cos(2 * math.pi * f / 6)), front="hold") for f in range(n)]
        hearts = fx(n, lambda f: ("fx_heart", {"x": 46, "y": hy - 4 * f, "scale": 0.7, "alpha": 1 - f / (n + 1)}))
        clip(f"Fan{i}Laugh", n, st, [("heart", hearts)])


def customer(i):
    kind = KIND[i]
    pairs = [("blank", None), ("comein", "ComeIn"), ("specialAnim", "Greet"), ("normal", "Normal"),
             ("watch", "Watch"), ("tense", "Tense"), ("angry", "Angry"), ("actAnim", "Act"),
             ("goout", "GoOut"), ("notServed", "NotServed")]
    if kind in ("selfie", "photo"):
        pairs.append(("happyAnim", "Happy"))
    if kind in ("selfie", "interview"):
        pairs.append(("laugh", "Laugh"))
    # The fan's clip is content of the fan, which takes the press (a child refusing
    # presses for itself and its children would let them through to what lies below).
    pls = [dict({"symbol": f"Fan{i}{s}", "name": "mc", "frames": f + 1}, mouseEnabled=False)
           for f, (_, s) in enumerate(pairs) if s]
    sym(f"Customer{i}", len(pairs), [L("fan", *pls)], [(lab, f + 1) for f, (lab, _) in enumerate(pairs)],
        cls=f"Customer{i}")


# Where each autograph fan's notebook is when held out, in its own space and in Pippa's.
NOTE_FAN = {}
for _i in (2, 7):
    k = fans_svg.KIDS.get(_i, 1.0)
    NOTE_FAN[_i] = (108 * k, FEET + (46 - FEET) * k)
    # Pippa stands 52 to the notebook's right: in her own space it is there.
    sym(f"FanPippaSigns{_i}", 53, pippa_signs((-52 / PIPPA_SCALE + 150, (NOTE_FAN[_i][1] - SIGNER[1]) / PIPPA_SCALE + 290)))

for _i in range(1, 11):
    CUR[0] = _i
    arrival(_i)
    greet(_i)
    idle_loops(_i)
    act(_i)
    leave(_i)
    joy(_i)
    customer(_i)

if __name__ == "__main__":
    write_alone(SYM.text(), "fans.json")
