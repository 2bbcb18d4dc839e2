#!/usr/bin/env python3
"""Writes assets/symbols/makeup_room.json: the makeup room (symbol and class
Step2_Limelight) with Pippa at the mirror, the tool icons, the gift box, the tool
pop-up with its four open forms and their animated copies, the carried lipstick and
brushes, the dipping animations and the guided visit's pointer.

Pippa is built from her parts with the rig (rig.py) and wears the cast's faces, so her
hairstyle, shade, blush and lips follow the session as everywhere else. Her clip
`pippa` has one section of frames per label; an animation's frame N is the N-th frame
of its section (hairAnim 9 frames, shadowAnim 39, eyeOpenAnim 16, blusherAnim 34).
Frame actions are given by the room's code, not stored here.
"""
import math

import makeup_svg as art
import rig
from kit import OFF_PRESS, L, Symbols, graphics, placement_keys, r2, write_alone
from rig import NECK, REST, sample, body_layers, world, apply, decompose

SYM = Symbols()
sym = SYM.add
g = graphics("art/makeup_room.svg", art.OFFSETS)   # a piece of the room, around its own middle or the stage
pg = rig.graphic   # a part of Pippa's, its design-space point `pivot` at the placement's (0, 0)

# ---------------------------------------------------------------- where things are
PIPPA_AT = (265.0, 595.0)
PIPPA_SCALE = 2.1
ICON_X = [256.5, 378.5, 500.5, 616.5]   # the guided pointer moves to 378.5, 500.5, 616.5
ICON_Y = 418.0
GIFT_AT = (722.0, 440.0)
POP_AT = (625.0, 205.0)
BACK_AT = (52.0, 52.0)
LOGO_AT = (58.0, 432.0)
PARKED = (-300.0, 200.0)
# Inside the pop-up (its own space).
EYE_DROP = (634.0 - POP_AT[0], 206.0 - POP_AT[1])     # the dipped brush is carried on from here
BLUSH_DROP = (637.0 - POP_AT[0], 198.0 - POP_AT[1])
GIFT_MOUTH = (GIFT_AT[0] - POP_AT[0], GIFT_AT[1] - 62 - POP_AT[1])
CLOSE_AT = (122.0, -137.0)
THUMBS = [(-60.0, -60.0), (62.0, -60.0), (-60.0, 58.0), (62.0, 58.0)]
PANS = {"s1": (-47.0, -58.0), "s2": (57.0, -58.0), "s3": (-47.0, 34.0), "s4": (57.0, 34.0)}
POTS = {"c1": (-58.0, -60.0), "c2": (62.0, -60.0), "c3": (2.0, 28.0)}
LIPSTICKS = [(-56.0, -60.0), (58.0, -60.0), (-56.0, 68.0), (58.0, 68.0)]
TRAY = (5.0, 110.0)
HELD_ROT = -40.0   # a brush is held with its handle up and to the right

TOOLS = ["fr_comb", "fr_eye", "fr_blusher", "fr_lipstick"]
LIP_LABELS = list(art.LIPS)
SHADES = list(art.SHADES)
BLUSHES = list(art.BLUSHES)


# ---------------------------------------------------------------- helpers
def see_through(d):
    """Decoration: never the target of a press, and lets presses through to what lies below."""
    d.update(OFF_PRESS)
    return d


# ---------------------------------------------------------------- small pickers
sym("MakeupToolPicture", 4, [L("tool", *[g(f"mr_tool_{t[3:]}", frames=i + 1) for i, t in enumerate(TOOLS)])],
    labels=[(t, i + 1) for i, t in enumerate(TOOLS)])
# An icon: frame 1 normal, frame 2 selected; its picture `mc` is one instance on both.
sym("MakeupIcon", 2, [
    L("button", g("mr_icon_up", frames=1), g("mr_icon_selected", frames=2)),
    L("picture", {"symbol": "MakeupToolPicture", "name": "mc", "frames": [1, 2]}),
])

sym("MakeupEyeBrushTip", 4, [L("tip", *[g(f"mr_eye_tip_{s}", frames=i + 1) for i, s in enumerate(SHADES)])],
    labels=[(s, i + 1) for i, s in enumerate(SHADES)])
sym("MakeupBlushTip", 3, [L("tip", *[g(f"mr_blush_tip_{c}", frames=i + 1) for i, c in enumerate(BLUSHES)])],
    labels=[(c, i + 1) for i, c in enumerate(BLUSHES)])

# ---------------------------------------------------------------- carried things
# Each is held by its working end: the tip of the brush, the head of the blush brush,
# the colour of the lipstick; a carried object's (0, 0) is on the finger.
sym("MakeupCarriedBrush", 5, [
    L("brush", g("mr_eye_brush", rotation=HELD_ROT)),
    L("tip", *[g(f"mr_eye_tip_{s}", frames=i + 2, rotation=HELD_ROT) for i, s in enumerate(SHADES)]),
], labels=[(s, i + 2) for i, s in enumerate(SHADES)])
sym("MakeupCarriedBlusher", 4, [
    L("brush", g("mr_blush_brush", rotation=HELD_ROT)),
    L("tip", *[g(f"mr_blush_tip_{c}", frames=i + 2, rotation=HELD_ROT) for i, c in enumerate(BLUSHES)]),
], labels=[(c, i + 2) for i, c in enumerate(BLUSHES)])
sym("MakeupCarriedLipstick", 4, [
    L("lipstick", *[g(f"mr_lipstick_{c[3:]}", frames=i + 1, rotation=-30) for i, c in enumerate(LIP_LABELS)]),
], labels=[(c, i + 1) for i, c in enumerate(LIP_LABELS)])

# The brushes as Pippa's animations hold them, with the colour picker `mc1` on the tip.
sym("MakeupEyeBrushHeld", 1, [L("brush", g("mr_eye_brush")), L("tip", {"symbol": "MakeupEyeBrushTip", "name": "mc1"})])
sym("MakeupBlushBrushHeld", 1, [L("brush", g("mr_blush_brush")),
                                L("tip", {"symbol": "MakeupBlushTip", "name": "mc1"})])

# ---------------------------------------------------------------- the pop-up's tools
for n in range(1, 5):
    # A hairstyle: Pippa's head wearing StyleN in a round frame. The head's middle is
    # at (150, 88) of her design space.
    head, s = (150.0, 88.0), 0.56
    sym(f"MakeupStyleThumb{n}", 1, [
        L("frame", g("mr_thumb_frame")),
        L("skin", pg("face_skin", head, scale=s)),
        L("hair", {"symbol": f"Style{n}", "x": r2((NECK[0] - head[0]) * s), "y": r2((NECK[1] - head[1]) * s), "scale": s}),
        L("eyes", pg("eyes_open", head, scale=s)),
        L("brows", pg("brows", head, scale=s)),
        L("nose", pg("nose", head, scale=s)),
        L("cheeks", pg("cheeks", head, scale=s)),
        L("mouth", pg("lip_natural", head, scale=s)),
    ])
for s_ in SHADES:
    sym(f"MakeupPan_{s_}", 1, [L("pan", g(f"mr_pan_{s_}"))])
for c in BLUSHES:
    sym(f"MakeupPot_{c}", 1, [L("pot", g(f"mr_pot_{c}"))])

BRUSH_IN_TRAY = (TRAY[0] - 71, TRAY[1])
BLUSH_IN_TRAY = (TRAY[0] - 52, TRAY[1])
# In place on frame 1, taken (an empty tray) on frame 2.
sym("MakeupBrushSlot", 2, [L("tray", g("mr_tray", x=TRAY[0], y=TRAY[1])),
                           L("brush", g("mr_eye_brush", frames=1, x=BRUSH_IN_TRAY[0], y=BRUSH_IN_TRAY[1]))])
sym("MakeupBlushSlot", 2, [L("tray", g("mr_tray", x=TRAY[0], y=TRAY[1])),
                           L("brush", g("mr_blush_brush", frames=1, x=BLUSH_IN_TRAY[0], y=BLUSH_IN_TRAY[1]))])

# A lipstick in its place on the stand, one frame per colour; its `lip` is hidden while
# it is carried.
for c in LIP_LABELS:
    sym(f"MakeupLipTube_{c[3:]}", 1, [L("tube", g(f"mr_lipstick_{c[3:]}", x=0, y=-44))])
sym("MakeupLipstick", 4, [
    L("tile", g("mr_lip_tile")),
    L("lip", *[{"symbol": f"MakeupLipTube_{c[3:]}", "name": "lip", "frames": i + 1} for i, c in enumerate(LIP_LABELS)]),
    L("cup", g("mr_lip_cup")),
], labels=[(c, i + 1) for i, c in enumerate(LIP_LABELS)])


# ---------------------------------------------------------------- dipping
def dip_keys(points):
    """[(frame, (x, y), rotation, scaleY)] -> keys for a brush and its tip alike."""
    return [{"frame": f, "x": r2(p[0]), "y": r2(p[1]), "rotation": r, **({"scaleY": sy} if sy != 1 else {})}
            for f, p, r, sy in points]


for s_ in SHADES:
    px, py = PANS[s_]
    path = [(1, (px - 2, py - 18), HELD_ROT, 1), (2, (px, py + 2), HELD_ROT + 6, 0.9),
            (3, (px + 6, py - 22), HELD_ROT, 1), (4, EYE_DROP, HELD_ROT, 1)]
    keys = dip_keys(path)
    tip = [dict(k) for k in keys]
    for k, a in zip(tip, (0, 0.7, 1, 1)):
        k["alpha"] = a
    sym(f"MakeupBrushDip_{s_}", 4, [L("brush", g("mr_eye_brush", keys=keys)),
                                    L("tip", {"symbol": "MakeupEyeBrushTip", "name": "mc1", "keys": tip})])
sym("MakeupBrushDip", 5, [L("dip", *[{"symbol": f"MakeupBrushDip_{s_}", "name": "mc", "frames": i + 2}
                                     for i, s_ in enumerate(SHADES)])],
    labels=[(s_, i + 2) for i, s_ in enumerate(SHADES)])

for c in BLUSHES:
    px, py = POTS[c]
    path = [(1, (px, py - 20), HELD_ROT, 1), (2, (px, py - 2), HELD_ROT + 4, 0.92)]
    for i in range(7):   # round the pot, once and a bit
        a = 2 * math.pi * (i + 1) / 6
        path.append((3 + i, (px + 9 * math.sin(a), py - 2 + 6 * math.cos(a) - 6), HELD_ROT + 4 * math.sin(a), 1))
    path += [(10, (px + 4, py - 26), HELD_ROT, 1), (11, BLUSH_DROP, HELD_ROT, 1)]
    keys = dip_keys(path)
    tip = [dict(k) for k in keys]
    for i, k in enumerate(tip):
        k["alpha"] = min(1.0, round(i / 4, 2))
    sym(f"MakeupBlushDip_{c}", 11, [L("brush", g("mr_blush_brush", keys=keys)),
                                    L("tip", {"symbol": "MakeupBlushTip", "name": "mc1", "keys": tip})])
sym("MakeupBlushDip", 4, [L("dip", *[{"symbol": f"MakeupBlushDip_{c}", "name": "mc", "frames": i + 2}
                                     for i, c in enumerate(BLUSHES)])],
    labels=[(c, i + 2) for i, c in enumerate(BLUSHES)])


# ---------------------------------------------------------------- the pop-up
def form(tool, live):
    """The contents of an open pop-up: live ones (named, pressable) on popMc's own
    frame, a picture of them on the animated copy."""
    out = []
    button = (lambda d: dict(d, mouseChildren=False)) if live else (lambda d: d)

    def name(d, n):
        if live:
            d["name"] = n
        return d

    if tool == "fr_comb":
        for n, (x, y) in enumerate(THUMBS, start=1):
            out.append(("styles", button(name({"symbol": f"MakeupStyleThumb{n}", "x": x, "y": y}, f"styleAnim{n}"))))
    elif tool == "fr_eye":
        out.append(("case", g("mr_palette", x=0, y=0)))
        for s_, (x, y) in PANS.items():
            out.append(("pans", button(name({"symbol": f"MakeupPan_{s_}", "x": x, "y": y}, s_))))
        out.append(("slot", button(name({"symbol": "MakeupBrushSlot"}, "brush")) if live else
                    {"symbol": "MakeupBrushSlot"}))
        if live:
            out.append(("dip", see_through({"symbol": "MakeupBrushDip", "name": "brushMc"})))
    elif tool == "fr_blusher":
        for c, (x, y) in POTS.items():
            out.append(("pans", button(name({"symbol": f"MakeupPot_{c}", "x": x, "y": y}, c))))
        out.append(("slot", button(name({"symbol": "MakeupBlushSlot"}, "blusher")) if live else
                    {"symbol": "MakeupBlushSlot"}))
        if live:
            out.append(("dip", see_through({"symbol": "MakeupBlushDip", "name": "blusherMc"})))
    else:
        for n, (x, y) in enumerate(LIPSTICKS, start=1):
            # The copies are named too: the room shows the dealt colours on them.
            d = {"symbol": "MakeupLipstick", "name": f"lip{n}", "x": x, "y": y}
            out.append(("lipsticks", button(d)))
    return out


def form_layers(frame_of, live):
    """One set of layers holding every tool's contents, each on its frame."""
    layers = {}
    order = []
    for tool in TOOLS:
        seen = {}
        for lname, p in form(tool, live):
            # Things side by side on one frame need a layer each.
            seen[lname] = seen.get(lname, 0) + 1
            lname = f"{lname}{seen[lname]}"
            p = dict(p)
            p["frames"] = frame_of[tool]
            if lname not in layers:
                layers[lname] = []
                order.append(lname)
            layers[lname].append(p)
    return [L(n, *layers[n]) for n in order]


close_picture = {"graphic": "art/ui.svg#btn_close_up", "origin": [350, 350], "x": CLOSE_AT[0], "y": CLOSE_AT[1]}
picture_frames = {t: i + 1 for i, t in enumerate(TOOLS)}
sym("MakeupPopPicture", 4, [L("panel", g("mr_panel"))] + form_layers(picture_frames, False) +
    [L("close", close_picture)], labels=[(t, i + 1) for i, t in enumerate(TOOLS)])

# Out of the gift box: from its mouth to its place with a little overshoot.
sym("MakeupPopAppear", 6, [L("picture", {"symbol": "MakeupPopPicture", "name": "mc", "keys": [
    {"frame": 1, "x": GIFT_MOUTH[0], "y": GIFT_MOUTH[1], "scale": 0.1, "alpha": 0.4, "tween": "quadOut"},
    {"frame": 5, "x": 0, "y": -5, "scale": 1.05, "tween": "quadInOut"},
    {"frame": 6, "x": 0, "y": 0, "scale": 1}]})])
# Back into it: waits on frame 1 until played, then shrinks away by frame 13.
sym("MakeupPopDisappear", 13, [L("picture", {"symbol": "MakeupPopPicture", "name": "mc", "keys": [
    {"frame": 1, "x": 0, "y": 0, "scale": 1, "tween": "quadOut"},
    {"frame": 3, "x": 0, "y": -6, "scale": 1.04, "tween": "quadIn"},
    {"frame": 12, "x": GIFT_MOUTH[0], "y": GIFT_MOUTH[1], "scale": 0.1, "alpha": 0.3},
    {"frame": 13, "x": GIFT_MOUTH[0], "y": GIFT_MOUTH[1], "scale": 0.1, "alpha": 0}]})])

open_frames = {t: i + 4 for i, t in enumerate(TOOLS)}
sym("MakeupPopUp", 7, [
    L("inner", see_through({"symbol": "MakeupPopAppear", "name": "innerMc", "frames": 2}),
      see_through({"symbol": "MakeupPopDisappear", "name": "innerMc", "frames": 3})),
    L("panel", g("mr_panel", frames=[4, 7])),
] + form_layers(open_frames, True) + [
    L("close", {"symbol": "ButtonClose", "name": "btnClose", "frames": [4, 7], "x": CLOSE_AT[0], "y": CLOSE_AT[1]}),
], labels=[("appearAnim", 2), ("disAppearAnim", 3)] + [(t, i + 4) for i, t in enumerate(TOOLS)])

# ---------------------------------------------------------------- the gift box
def gift():
    n = 13
    wobble = {1: 0, 2: 0, 3: -7, 4: 7, 5: -4, 6: 0}
    body, lid = [], []
    for f in range(1, n + 1):
        r = wobble.get(f, 0)
        sx, sy = (1.06, 0.93) if f in (2, 6) else (1.0, 1.0)
        body.append({"frame": f, "rotation": r, "scaleX": sx, "scaleY": sy})
        if f <= 6:
            # The lid sits on the box and sways with it.
            lx, ly = apply(rig.R(r), (0, -60 * sy))
            lid.append({"frame": f, "x": r2(lx), "y": r2(ly), "rotation": r})
    lid += [{"frame": 7, "x": -2, "y": -78, "rotation": -5, "tween": "quadOut"},
            {"frame": 10, "x": -8, "y": -122, "rotation": -12, "tween": "quadInOut"},
            {"frame": 13, "x": -6, "y": -116, "rotation": -9}]
    twinkles = []
    for i, (x, y, f0) in enumerate([(-44, -84, 11), (46, -96, 11), (-6, -132, 12)]):
        twinkles.append(L(f"twinkle{i + 1}", g("mr_twinkle", frames=[f0, 13], keys=[
            {"frame": f0, "x": x, "y": y, "scale": 0.2, "rotation": 0, "tween": "backOut"},
            {"frame": 13, "x": x, "y": y, "scale": 0.8 - 0.15 * i, "rotation": 30}])))
    return sym("MakeupGiftBox", n, [
        L("shadow", g("mr_gift_shadow")),
        L("rays", g("mr_gift_rays", frames=[9, 13], keys=[
            {"frame": 9, "x": 0, "y": -62, "scale": 0.3, "alpha": 0, "tween": "backOut"},
            {"frame": 13, "x": 0, "y": -62, "scale": 1, "alpha": 1}])),
        L("body", g("mr_gift_body", keys=body)),
        L("lid", g("mr_gift_lid", keys=lid)),
    ] + twinkles)


gift()

# ---------------------------------------------------------------- the guided pointer
def alert():
    n = 20
    ring = []
    for f in range(1, n + 1):
        s = (1 - math.cos(2 * math.pi * (f - 1) / n)) / 2
        ring.append({"frame": f, "scale": round(1 + 0.1 * s, 3), "alpha": round(1 - 0.45 * s, 3)})
    sym("MakeupAlert", n, [
        L("ring", g("mr_alert_ring", keys=ring)),
        # The cast's hint hand, fingertip down on the top of the icon.
        L("hand", {"symbol": "HintHand", "x": 0, "y": -40, "rotation": 180}),
    ])


alert()

# ---------------------------------------------------------------- Pippa at the mirror
EL, ER = (131.0, 99.0), (169.0, 99.0)       # her eyes, in her design space
CL, CR = (121.0, 114.0), (179.0, 114.0)     # her cheeks
SECTIONS = [("normal", 1), ("hairAnim", 9), ("shadowAnim", 39), ("eyeOpenAnim", 16), ("blusherAnim", 34),
            ("lipStickAnim", 1)]
START = {}
_f = 1
for _name, _n in SECTIONS:
    START[_name] = _f
    _f += _n
TOTAL = _f - 1


STILL = dict(REST, ru=0.0, rl=0.0, lu=0.0, ll=0.0)


def section_params():
    # She moves up and down only, her arms hanging straight: a turned part would lose
    # the crispness of its outline at this size.
    p = []
    p += sample([(1, {}, "linear")], 1, STILL)
    p += sample([(1, {}, "quadOut"), (3, dict(y=-5), "quadInOut"), (5, dict(y=-1), "quadInOut"),
                 (7, dict(y=-3), "quadInOut"), (9, {}, "linear")], 9, STILL)
    p += sample([(1, {}, "linear")], 39, STILL)
    p += sample([(1, {}, "quadOut"), (7, dict(y=-5), "quadInOut"), (11, dict(y=0.5), "quadInOut"),
                 (16, {}, "linear")], 16, STILL)
    p += sample([(1, {}, "linear")], 34, STILL)
    p += sample([(1, {}, "linear")], 1, STILL)
    return p


def on_face(mats, frames, point, rot=0.0, scale=1.0, alpha=None):
    """Keys for a child fixed to her face at a design-space point, frame by frame."""
    vals = []
    for i, f in enumerate(frames):
        m = mats[f - 1]["face"]
        pt = point(i) if callable(point) else point
        x, y = apply(m, pt)
        _, _, r, _, _ = decompose(m)
        k = {"x": r2(x), "y": r2(y)}
        rr = (rot(i) if callable(rot) else rot) + r
        if abs(rr) > 0.005:
            k["rotation"] = r2(rr)
        if scale != 1:
            k["scale"] = round(scale, 4)
        a = alpha(i) if callable(alpha) else alpha
        if a is not None and a < 1:
            k["alpha"] = round(max(0.0, a), 3)
        vals.append(k)
    return placement_keys(vals, frames[0])


def path(points, n):
    """[(frame, (x, y))] -> a point per frame 1..n, eased between them."""
    out = []
    for f in range(1, n + 1):
        prev = max((q for q in points if q[0] <= f), key=lambda q: q[0])
        nxt = [q for q in points if q[0] > f]
        if not nxt:
            out.append(prev[1])
            continue
        nx = min(nxt, key=lambda q: q[0])
        t = rig.ease("quadInOut", (f - prev[0]) / (nx[0] - prev[0]))
        out.append((prev[1][0] + (nx[1][0] - prev[1][0]) * t, prev[1][1] + (nx[1][1] - prev[1][1]) * t))
    return out


def strokes(centre, first, last, reach=8.0, step=3, dy=-9.0):
    """Back and forth across an eyelid or round a cheek."""
    pts = []
    for k, f in enumerate(range(first, last + 1, step)):
        side = -1 if k % 2 == 0 else 1
        pts.append((f, (centre[0] + side * reach, centre[1] + dy + (1.5 if k % 2 else 0))))
    return pts


def pippa():
    params = section_params()
    assert len(params) == TOTAL
    s = START
    faces = [(1, "PippaFace"),
             (s["hairAnim"], "PippaFaceHappy"), (s["hairAnim"] + 6, "PippaFace"),
             (s["shadowAnim"], "PippaFaceHappy"),
             (s["eyeOpenAnim"], "PippaFaceHappy"), (s["eyeOpenAnim"] + 6, "PippaFace"),
             (s["blusherAnim"], "PippaFaceHappy"),
             (s["lipStickAnim"], "PippaFace")]
    layers = body_layers(params, faces)
    mats = [world(p) for p in params]
    inv = 1 / PIPPA_SCALE

    # Eye shadow: a patch on each lid, the brush painting the first and then the second.
    sh = s["shadowAnim"]
    frames = list(range(sh, sh + 39))
    for n, eye in ((1, EL), (2, ER)):
        layers.append(L(f"patch{n}", {"symbol": "MakeupEyePatch", "name": f"patchMc{n}", "frames": [sh, sh + 38],
                                      "keys": on_face(mats, frames, eye)}))
    route = [(1, (205.0, 64.0)), (3, (EL[0] + 8, EL[1] - 9))] + strokes(EL, 4, 18) + \
            [(20, (ER[0] - 8, ER[1] - 9))] + strokes(ER, 21, 35) + [(38, (222.0, 58.0))]
    pts = path(route, 39)
    layers.append(L("brush", {"symbol": "MakeupEyeBrushHeld", "name": "mc", "frames": [sh, sh + 38],
                              "keys": on_face(mats, frames, lambda i: pts[i], rot=HELD_ROT, scale=inv,
                                              alpha=lambda i: 0 if i >= 37 else (min(1, i / 2 + 0.2) if i < 2 else
                                                                                  (1 - (i - 35) / 2.5 if i > 35 else 1)))}))

    # The eyes open again with a twinkle.
    eo = s["eyeOpenAnim"]
    for n, (eye, d0) in enumerate(((EL, 0), (ER, 2)), start=1):
        f0, f1 = eo + 6 + d0, eo + 13 + d0 // 2
        layers.append(L(f"eyeTwinkle{n}", dict(g("mr_twinkle"), frames=[f0, f1], keys=on_face(
            mats, list(range(f0, f1 + 1)), (eye[0] + (-16 if n == 1 else 16), eye[1] - 18),
            rot=lambda i: 15 * i, scale=0.55 - 0.03 * n))))

    # Blusher: the second cheek first, then the first, a sparkle at each.
    bl = s["blusherAnim"]
    frames = list(range(bl, bl + 34))
    route = [(1, (222.0, 140.0)), (5, CR)] + [(6 + k, (CR[0] + 5 * math.sin(k * 1.2), CR[1] + 3 * math.cos(k * 1.2)))
                                             for k in range(6)] + \
            [(12, CR), (18, CL)] + [(19 + k, (CL[0] + 5 * math.sin(k * 1.2), CL[1] + 3 * math.cos(k * 1.2)))
                                    for k in range(8)] + [(27, CL), (31, (215.0, 70.0))]
    pts = path(route, 34)
    layers.append(L("brush", {"symbol": "MakeupBlushBrushHeld", "name": "mc", "frames": [bl, bl + 33],
                              "keys": on_face(mats, frames, lambda i: pts[i], rot=HELD_ROT, scale=inv,
                                              alpha=lambda i: (0.3 + i * 0.35 if i < 2 else
                                                               (max(0.0, 1 - (i - 28) / 3) if i > 28 else 1)))}))
    for n, (cheek, f0) in enumerate(((CR, bl + 5), (CL, bl + 18)), start=1):
        f1 = f0 + 5
        layers.append(L(f"cheekTwinkle{n}", dict(g("mr_twinkle"), frames=[f0, f1], keys=on_face(
            mats, list(range(f0, f1 + 1)), (cheek[0] + (12 if n == 1 else -12), cheek[1] - 14),
            rot=lambda i: 15 * i, scale=0.5))))

    # Hair: twinkles round her head while the new style settles.
    hr = s["hairAnim"]
    for n, (pt, d0) in enumerate((((96.0, 70.0), 0), ((204.0, 62.0), 1), ((150.0, 30.0), 2)), start=1):
        f0, f1 = hr + d0, hr + 8
        layers.append(L(f"hairTwinkle{n}", dict(g("mr_twinkle"), frames=[f0, f1], keys=on_face(
            mats, list(range(f0, f1 + 1)), pt, rot=lambda i: 18 * i, scale=0.7))))

    # The lipstick going on, over her lips.
    lp = s["lipStickAnim"]
    layers.append(L("lipstick", {"symbol": "PippaLipstick", "name": "lipMc", "frames": [lp, lp],
                                 "keys": on_face(mats, [lp], NECK)}))

    # The drop area over her face, on every frame; it is never drawn.
    face_mid = (0.0, 97.0 - rig.GROUND[1])
    layers.append(L("hit", g("mr_hit", name="hit", x=face_mid[0], y=face_mid[1], alpha=0)))
    sym("MakeupPippa", TOTAL, layers, labels=[(n, START[n]) for n, _ in SECTIONS])


# The eye patches: blank on frame 1, then one frame per shade holding its colour
# `colorMc`, which fades in over 19 frames.
for s_ in SHADES:
    sym(f"MakeupPatchColour_{s_}", 19, [L("colour", g(f"mr_patch_{s_}", keys=[
        {"frame": 1, "alpha": 0, "tween": "linear"}, {"frame": 19, "alpha": 1}]))])
sym("MakeupEyePatch", 5, [L("colour", *[{"symbol": f"MakeupPatchColour_{s_}", "name": "colorMc", "frames": i + 2}
                                       for i, s_ in enumerate(SHADES)])],
    labels=[(s_, i + 2) for i, s_ in enumerate(SHADES)])
pippa()

# ---------------------------------------------------------------- the room
icons = []
for n, x in enumerate(ICON_X, start=1):
    icons.append(L(f"icon{n}", {"symbol": "MakeupIcon", "name": f"btnIcon{n}", "x": x, "y": ICON_Y,
                                "mouseChildren": False}))
sym("Step2_Limelight", 1, [
    L("wall", g("mr_wall")),
    L("pippa", see_through({"symbol": "MakeupPippa", "name": "pippa", "x": PIPPA_AT[0], "y": PIPPA_AT[1],
                            "scale": PIPPA_SCALE})),
    L("table", g("mr_table")),
    L("props", g("mr_props")),
] + icons + [
    L("gift", see_through({"symbol": "MakeupGiftBox", "name": "giftMc", "x": GIFT_AT[0], "y": GIFT_AT[1]})),
    L("popUp", {"symbol": "MakeupPopUp", "name": "popMc", "x": POP_AT[0], "y": POP_AT[1], "visible": False}),
    L("alert", see_through({"symbol": "MakeupAlert", "name": "alertAnim", "x": ICON_X[0], "y": ICON_Y})),
    L("back", {"symbol": "ButtonBack", "name": "btnBack", "x": BACK_AT[0], "y": BACK_AT[1]}),
    L("logo", {"symbol": "KipLogo_Limelight", "name": "circleLogo", "x": LOGO_AT[0], "y": LOGO_AT[1]}),
    L("lipstick", see_through({"symbol": "MakeupCarriedLipstick", "name": "Dlip", "x": PARKED[0], "y": PARKED[1]})),
    L("blusher", see_through({"symbol": "MakeupCarriedBlusher", "name": "Dblusher", "x": PARKED[0], "y": PARKED[1]})),
    L("brush", see_through({"symbol": "MakeupCarriedBrush", "name": "Dbrush", "x": PARKED[0], "y": PARKED[1]})),
], cls="Step2_Limelight")

if __name__ == "__main__":
    write_alone(SYM.text(), "makeup_room.json")
