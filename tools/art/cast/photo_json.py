#!/usr/bin/env python3
"""Writes assets/symbols/photo_shoot.json: the photo shoot stage (Step1_Limelight)
and its clips.

The stage's three frames are its views, and the code stops it on each: 1 the posing
view (a film set with lights, a prop box, the camera dolly, the director and Pippa),
2 the close-up, 3 the camera view (press cameras with a countdown, Pippa walking to
them, the print of each photo and the strip of ten). Frame actions (stops, callbacks,
sounds) are the stage code's; here are only frames, labels, names and placements.

Motions are baked into one key per frame (no tweens), so every frame a clip rests on
shows finished art, and Pippa's walks come from the rig (rig.py) so her limbs stay
joined on every frame.
"""
import functools
import math

import memory_svg
import photo_svg
from kit import (OFF_PRESS, L, Symbols, graphics, hud_layers, keys_of, placement_keys, press_area, r2, text,
                 write_alone)
from rig import REST, R, S, T, about, apply, body_layers, key_of, mul

SYM = Symbols()
sym = SYM.add
g = graphics("art/photo_shoot.svg", photo_svg.OFFSETS)   # a piece of the photo shoot's sheet
mg = graphics("art/memory_cards.svg", memory_svg.OFFSETS, (0, 0))   # the memory cards' sparkle
hit = functools.partial(press_area, "ShootHitArea")
POSES = [f"pos{i}Anim" for i in range(1, 9)]

# ---------------------------------------------------------------- where things stand
PIPPA_SET = photo_svg.PIPPA_SET          # Pippa's feet on the posing view
PIPPA_SET_SCALE = 0.95
DIRECTOR = (175, 452)
BOX = (335, 456)
DOLLY_PARKED, DOLLY_IN = 75, -45         # the dolly's shift from where FilmCamera is drawn
MAKEUP = (740, 124)
REVEAL = (400, 232)
CAM_SCALE = 0.66                         # Pippa on the camera view
PLACES = {"center": ((407.2, 355.8), (410.3, 267.1), (353.15, 374)),
          "left": ((237.2, 355.8), (239.35, 267.1), (663.6, 364)),
          "right": ((595.2, 355.8), (597.2, 267.1), (483.35, 381))}
WALK = {"goLeft": (0, -171), "goRight": (0, 187), "leftBack": (-171, 0), "rightBack": (187, 0)}
WALK_FRAMES = 3                          # a quick skip: take-off, leap, landing
PRINT_AT = (-60, -112)                   # the print, from the preview's point


sym("ShootHitArea", 1, [L("area", g("ps_hit"))])

# ================================================================ the posing view
# ---------------------------------------------------------------- lights: 1 off, 2 on
sym("ShootLights", 2, [
    L("glow", g("ps_lights_glow", frames=2)),
    L("beams", g("ps_lights_beams", frames=2)),
    L("stands", g("ps_lights_stands")),
    L("heads", g("ps_lights_off", frames=1), g("ps_lights_on", frames=2)),
])

# ---------------------------------------------------------------- the prop box
# 1 at rest; 2-8 it squashes and wobbles with its lid hopping and two stars peeping
# out; 9 at rest again (the code sends it back to 1 there).
BOX_SHAKE = [  # (scaleX, scaleY, rotation, lid lift, lid tilt)
    (1, 1, 0, 0, 0), (1.08, 0.9, 0, 0, 0), (0.94, 1.08, -4, -12, -9), (1.04, 0.96, 5, -4, 7),
    (0.97, 1.04, -4, -9, -6), (1.02, 0.98, 3, -2, 4), (0.99, 1.01, -1.5, -3, -2), (1.0, 1.0, 0.5, 0, 0),
    (1, 1, 0, 0, 0)]
body, lid, shadow = [], [], []
for sx, sy, rot, lift, tilt in BOX_SHAKE:
    m = mul(R(rot), S(sx, sy))
    body.append(key_of(m, (0.0, 0.0)))
    lm = mul(m, mul(T(0, lift), about((0, -66), R(tilt))))
    lid.append(key_of(lm, (0.0, 0.0)))
    shadow.append({"scaleX": round(sx * (1 - abs(rot) / 60), 3)})
peek = []
for i, (x0, x1, y1, part) in enumerate([(-22, -46, -150, "mc_sparkle"), (20, 44, -158, "ps_star")]):
    kk = []
    for f in range(3, 9):
        t = (f - 3) / 5
        kk.append({"x": x0 + (x1 - x0) * t, "y": -96 + (y1 + 96) * math.sin(t * math.pi / 2),
                   "scale": 0.3 + 0.7 * math.sin(t * math.pi) + 0.1, "rotation": 40 * t * (1 if i else -1),
                   "alpha": 1 if t < 0.7 else 1 - (t - 0.7) / 0.3})
    src = mg(part) if part == "mc_sparkle" else g(part)
    src.update(frames=[3, 8], keys=keys_of(kk, 3))
    peek.append(L(f"star{i + 1}", src))
sym("ShootPropBox", 9, [
    L("shadow", g("ps_box_shadow", keys=keys_of(shadow))),
] + peek + [
    L("body", g("ps_box_body", keys=placement_keys(body, 1))),
    L("lid", g("ps_box_lid", keys=placement_keys(lid, 1))),
])

# ---------------------------------------------------------------- the camera dolly
# FilmCamera rolls on its own wheels; spinning hubs are laid over them.
WHEELS = [(690.0, 444.0), (754.0, 444.0)]
BASE = (722.0, 456.0)
WHEEL_R = 12.0
DOLLY_BOX = (652.0, 288.0, 130.0, 172.0)   # around FilmCamera as it is drawn


def dolly_layers(shifts, tilts, puffs=()):
    cam, wheels = [], [[], []]
    for dx, tilt in zip(shifts, tilts):
        m = mul(T(dx, 0), about(BASE, R(tilt)))
        cam.append(key_of(m, (0.0, 0.0)))
        spin = -math.degrees((dx - DOLLY_PARKED) / WHEEL_R)
        for i, w in enumerate(WHEELS):
            k = key_of(m, w)
            k["rotation"] = rnd_angle(tilt + spin)
            wheels[i].append(k)
    layers = [L("camera", {"symbol": "FilmCamera", "keys": placement_keys(cam, 1)})]
    # A press anywhere on its outline counts, also between the wheels and the reels.
    x0, y0, w, h = DOLLY_BOX
    press = [{"x": dx + x0 + w / 2, "y": y0 + h / 2, "scaleX": w / 100, "scaleY": h / 100, "alpha": 0} for dx in shifts]
    layers.append(L("press", {"symbol": "ShootHitArea", "keys": keys_of(press)}))
    for i in range(2):
        layers.append(L(f"wheel{i + 1}", g("ps_wheel", keys=placement_keys(wheels[i], 1))))
    for i, (a, b, x0, x1) in enumerate(puffs):
        kk = []
        for f in range(a, b + 1):
            t = (f - a) / max(1, b - a)
            kk.append({"x": x0 + (x1 - x0) * t, "y": BASE[1] + 2 - 6 * t, "scale": 0.5 + 0.6 * t, "alpha": 0.9 * (1 - t)})
        layers.insert(0, L(f"puff{i + 1}", g("ps_puff", frames=[a, b], keys=keys_of(kk, a))))
    return layers


def rnd_angle(a):
    return r2(math.fmod(a, 360.0))


def roll(start, end):
    # Eased across eight frames; the dolly leans back as it sets off and nods as it stops.
    out = []
    for f in range(8):
        t = f / 7
        e = t * t * (3 - 2 * t)
        out.append(start + (end - start) * e)
    return out


sgn_in = 1 if DOLLY_IN < DOLLY_PARKED else -1
roll_in = roll(DOLLY_PARKED, DOLLY_IN)
roll_out = roll(DOLLY_IN, DOLLY_PARKED)
tilt_in = [0, 2.5 * sgn_in, 3 * sgn_in, 1.5 * sgn_in, 0, -2.5 * sgn_in, -1.5 * sgn_in, 0]
tilt_out = [-t for t in tilt_in]
sym("ShootDollyRollIn", 8, dolly_layers(roll_in, tilt_in, [(2, 6, 780, 800), (4, 8, 720, 748)]))
sym("ShootDollyRollOut", 8, dolly_layers(roll_out, tilt_out, [(2, 6, 640, 612), (4, 8, 700, 672)]))
sym("ShootDollyParked", 1, dolly_layers([DOLLY_PARKED], [0]))
sym("ShootDollyInPlace", 1, dolly_layers([DOLLY_IN], [0]))
# 1 parked at the side, 2 rolling in (mc), 3 in place, 4 rolling back (mc).
sym("ShootDolly", 4, [L("dolly",
    {"symbol": "ShootDollyParked", "frames": 1},
    {"symbol": "ShootDollyRollIn", "name": "mc", "frames": 2},
    {"symbol": "ShootDollyInPlace", "frames": 3},
    {"symbol": "ShootDollyRollOut", "name": "mc", "frames": 4})])

# ---------------------------------------------------------------- Pippa, the hint, the makeup button
sym("ShootPippaHolder", 1, [L("pippa", {"symbol": "PippaPoses", "name": "innerPippa", "scale": PIPPA_SET_SCALE})])
# Frames 1-5 nothing; 6 the hand pointing at Pippa's body from below on her left.
HAND_TIP = (PIPPA_SET[0] - 14, PIPPA_SET[1] - 108)
sym("ShootHintHolder", 6, [L("hand", {"symbol": "HintHand", "frames": 6, "x": HAND_TIP[0], "y": HAND_TIP[1],
                                      "rotation": 35})])
sym("ButtonMakeup", 2, [L("art", g("ps_btn_makeup_up", frames=1), g("ps_btn_makeup_down", frames=2, scale=0.93))],
    labels=[("up", 1), ("down", 2)])

# ---------------------------------------------------------------- the reveal
# animMc: sparkles burst out of the frame; it rests on its empty frame 1.
burst = []
for i in range(10):
    a = math.radians(i * 36 - 90)
    dist = 150 if i % 2 == 0 else 120
    part = "mc_sparkle" if i % 2 == 0 else ("ps_star" if i % 4 == 1 else "ps_star_pink")
    kk = []
    for f in range(2, 13):
        t = (f - 2) / 10
        e = 1 - (1 - t) ** 2
        kk.append({"x": math.cos(a) * (40 + dist * e), "y": math.sin(a) * (40 + dist * e),
                   "scale": 0.35 + 0.9 * math.sin(math.pi * min(1, t * 1.2)) if t < 0.83 else 0.3,
                   "rotation": 90 * t * (1 if i % 2 else -1), "alpha": 1 if t < 0.6 else max(0.0, 1 - (t - 0.6) / 0.4)})
    src = mg(part) if part == "mc_sparkle" else g(part)
    src.update(frames=[2, 12], keys=keys_of(kk, 2))
    burst.append(L(f"spark{i + 1}", src))
sym("ShootSparkleBurst", 12, burst)

FH = photo_svg.FRAME_H
REVEAL_PIPPA = (0, FH - 52)            # her feet inside the frame
sym("ShootRevealPicture", 1, [
    L("back", g("ps_reveal_back")),
    L("pippa", {"symbol": "PippaPoses", "name": "pippa1", "x": REVEAL_PIPPA[0], "y": REVEAL_PIPPA[1], "scale": 0.62}),
    L("frame", g("ps_reveal_frame")),
    L("ribbon", g("ps_reveal_ribbon")),
    L("words", text("New pose!", 28, [-90, photo_svg.RIB_Y - 24, 180, 40])),
    L("sparkles", {"symbol": "ShootSparkleBurst", "name": "animMc"}),
])
# The reveal clip: it pops in with an overshoot (1-5), the sparkles go off at 4, it
# stays and rests whole on 14.
pop = [(0.15, 0, -12), (0.6, 0.8, -6), (1.12, 1, 2), (0.95, 1, -1), (1.03, 1, 0.5)] + [(1.0, 1, 0)] * 9
rays = []
for f in range(14):
    s = min(1.0, 0.3 + 0.35 * f)
    rays.append({"scale": s, "alpha": min(1.0, 0.4 * f), "rotation": 3 * f})
sym("ShootReveal", 14, [
    L("rays", g("ps_reveal_rays", keys=keys_of(rays))),
    L("picture", {"symbol": "ShootRevealPicture", "name": "mc1",
                  "keys": keys_of([{"scale": s, "alpha": a, "rotation": r} for s, a, r in pop])}),
])
sym("ShootRevealHolder", 2, [L("reveal", {"symbol": "ShootReveal", "name": "mc", "frames": 2})])

# ================================================================ the close-up
# 1 small and clear, 2 growing, 3 close up, 4 shrinking, 5 small and clear again.
ZOOM_SCALE = 1.75
ZOOM_FEET = (400, 580)
ZOOM_MID = (400, 280)
zoom_steps = [(0.25, 0), (0.72, 0.75), (1.0, 1), (0.7, 0.75), (0.25, 0)]
inner, glow = [], []
for s, a in zoom_steps:
    feet = (ZOOM_MID[0] + (ZOOM_FEET[0] - ZOOM_MID[0]) * s, ZOOM_MID[1] + (ZOOM_FEET[1] - ZOOM_MID[1]) * s)
    inner.append({"x": feet[0], "y": feet[1], "scale": ZOOM_SCALE * s, "alpha": a})
    glow.append({"x": ZOOM_MID[0], "y": ZOOM_MID[1] - 10, "scale": 0.4 + 0.9 * s, "alpha": a})
sym("ShootZoom", 5, [
    L("glow", g("ps_zoom_glow", keys=keys_of(glow))),
    L("pippa", {"symbol": "PippaPoses", "name": "innerMc", "keys": keys_of(inner)}),
])
sym("ShootZoomHolder", 2, [L("zoom", {"symbol": "ShootZoom", "name": "mc", "frames": 2})])

# ================================================================ the camera view
# ---------------------------------------------------------------- the countdown
sym("ShootTimerFace", 1, [
    L("badge", g("ps_timer_badge")),
    L("digits", text("5", 34, [-26, -22, 52, 42], name="txtTimer")),
])
pulse = [1.0, 1.24, 1.1, 0.95, 1.02, 1.0]
sym("ShootTimer", 6, labels=[("fr_1", 1)], layers=[
    L("face", {"symbol": "ShootTimerFace", "name": "innerTimerMc", "keys": keys_of([{"scale": s} for s in pulse])}),
])


# ---------------------------------------------------------------- the press cameras
def ready_loop(name, body_gid):
    """The camera standing ready, as a loop of its own: it pops up out of the floor
    with a squash, stands, gives a little hop now and then, and at the end of the
    loop ducks down to pop up again."""
    n = 250
    pose = {}
    for f, (sx, sy, y) in {1: (1.25, 0.2, 0), 2: (0.88, 1.2, 0), 3: (1.12, 0.88, 0), 4: (0.96, 1.05, 0),
                           5: (1.02, 0.98, 0), 6: (1, 1, 0),
                           110: (1, 1, 0), 111: (1.08, 0.9, 0), 112: (0.95, 1.06, -6), 113: (0.98, 1.03, -11),
                           114: (1, 1, -13), 115: (0.98, 1.03, -10), 116: (0.97, 1.04, -4), 117: (1.08, 0.9, 0),
                           118: (0.98, 1.03, 0), 119: (1, 1, 0),
                           244: (1, 1, 0), 245: (1.04, 0.92, 0), 246: (1.1, 0.7, 0), 247: (1.16, 0.5, 0),
                           248: (1.2, 0.34, 0), 249: (1.24, 0.24, 0), 250: (1.25, 0.2, 0)}.items():
        pose[f] = {"scaleX": sx, "scaleY": sy, "y": y}
    frames = []
    last = pose[1]
    for f in range(1, n + 1):
        last = pose.get(f, last)
        frames.append(last)
    shadow = [{"scaleX": k["scaleX"] * (1 + k["y"] / 60), "alpha": 1 + k["y"] / 40} for k in frames]
    puff = []
    for f in range(1, 7):
        t = (f - 1) / 5
        puff.append((f, t))
    layers = [L("shadow", g("ps_cam_shadow", keys=keys_of(shadow)))]
    for side in (-1, 1):
        kk = [{"x": side * (30 + 26 * t), "y": -4 - 4 * t, "scale": 0.6 + 0.5 * t, "alpha": 1 - t} for _, t in puff]
        layers.append(L(f"puff{'L' if side < 0 else 'R'}", g("ps_puff", frames=[1, 6], keys=keys_of(kk))))
    layers.append(L("body", g(body_gid, keys=keys_of(frames))))
    sym(name, n, layers)


def press_camera(name, body_gid, flash_at, hit_name):
    ready = name + "Ready"
    ready_loop(ready, body_gid)
    # Frames 3-15: pressed (3), the shot (4-9: flash at 5-6), standing (10-12),
    # ducking away (13-14), gone (15).
    body = {3: (1.05, 0.93, 0), 4: (0.98, 1.03, 0), 5: (1.04, 0.96, -2), 6: (1.0, 1.0, -3.5), 7: (0.99, 1.01, 2),
            8: (1.0, 1.0, -1), 9: (1.0, 1.0, 0.5), 10: (1, 1, 0), 11: (1, 1, 0), 12: (1, 1, 0),
            13: (1.08, 0.84, 0), 14: (1.18, 0.36, 0)}
    body_frames = [{"scaleX": body[f][0], "scaleY": body[f][1], "rotation": body[f][2]} for f in range(3, 15)]
    shadow = [{"scaleX": body[f][0]} for f in range(3, 15)]
    flash = {5: (0.7, 1), 6: (1.15, 1), 7: (0.9, 0.65), 8: (0.55, 0.3)}
    flash_frames = []
    for f in range(5, 9):
        s, a = flash[f]
        m = mul(R(body[f][2]), S(body[f][0], body[f][1]))
        x, y = apply(m, flash_at)
        flash_frames.append({"x": x, "y": y, "scale": s, "alpha": a, "rotation": 8 * (f - 5)})
    timer = [{"x": photo_svg.TIMER_AT[0], "y": photo_svg.TIMER_AT[1]}] * 2 + \
            [{"x": photo_svg.TIMER_AT[0], "y": photo_svg.TIMER_AT[1] + 6, "scale": 0.5, "alpha": 0.4}] + \
            [{"x": photo_svg.TIMER_AT[0], "y": photo_svg.TIMER_AT[1] + 10, "scale": 0.3, "alpha": 0}] * 10
    duck = []
    for f in (13, 14):
        t = (f - 12) / 2
        duck.append({"y": -2, "scale": 0.8 + 0.4 * t, "alpha": 1 - 0.4 * t})
    sym(name, 15, labels=[("fr_go", 13)], layers=[
        L("shadow", g("ps_cam_shadow", frames=[3, 14], keys=keys_of(shadow, 3))),
        L("puff", g("ps_puff", frames=[13, 14], keys=keys_of(duck, 13))),
        L("body", {"symbol": ready, "frames": 2},
          g(body_gid, frames=[3, 14], keys=keys_of(body_frames, 3))),
        L("flash", g("ps_cam_flash", frames=[5, 8], keys=keys_of(flash_frames, 5))),
        L("timer", {"symbol": "ShootTimer", "name": "timerMc", "frames": [2, 14], "keys": keys_of(timer, 2)}),
        L("press", hit(hit_name, (-80, -172, 168, 176), frames=[2, 14])),
    ])


press_camera("ShootPressCamPink", "ps_cam_pink", photo_svg.PINK_FLASH, "camClickMc")
press_camera("ShootPressCamPurple", "ps_cam_purple", photo_svg.PURPLE_FLASH, "camClickMc1")

# ---------------------------------------------------------------- the photos
sym("ShootPoseStills", 8, labels=[(p, i + 1) for i, p in enumerate(POSES)],
    layers=[L("pose", *[{"symbol": f"PippaPoseStill{i}", "frames": i} for i in range(1, 9)])])
px, py, pw, ph = photo_svg.PHOTO_BOX
sym("ShootPrintPhoto", 1, [
    L("photo", g("ps_print_photo")),
    L("pippa", {"symbol": "ShootPoseStills", "name": "pippaMc", "x": 0, "y": py + ph - 8, "scale": 0.38}),
])
sym("ShootPrint", 1, [
    L("print", g("ps_print")),
    L("photo", {"symbol": "ShootPrintPhoto", "name": "mc1"}),
    L("shine", g("ps_print_shine")),
])
# The preview: 1 nothing; 2-16 the print pops out of the camera's way and holds.
out = [(0.2, 0.4, -25, 50), (0.75, 1, -12, 18), (1.12, 1, -2, 0), (0.96, 1, -5, 0), (1.0, 1, -4, 0)] + \
      [(1.0, 1, -4, 0)] * 10
print_keys = [{"x": PRINT_AT[0], "y": PRINT_AT[1] + dy, "scale": s, "alpha": a, "rotation": r} for s, a, r, dy in out]
twinkles = []
for i, (dx, dy, f0) in enumerate([(-70, -70, 4), (64, -84, 5), (70, 40, 6)]):
    kk = []
    for f in range(f0, f0 + 6):
        t = (f - f0) / 5
        kk.append({"x": PRINT_AT[0] + dx, "y": PRINT_AT[1] + dy, "scale": 0.2 + 0.7 * math.sin(math.pi * t),
                   "rotation": 60 * t, "alpha": 1 if t < 0.8 else 0})
    src = mg("mc_sparkle", frames=[f0, f0 + 5], keys=keys_of(kk, f0))
    twinkles.append(L(f"twinkle{i + 1}", src))
sym("ShootPrintPreview", 16, [
    L("print", {"symbol": "ShootPrint", "name": "innerCamera", "frames": [2, 16], "keys": keys_of(print_keys, 2)}),
] + twinkles)
sym("ShootStripPhoto", 1, [
    L("frame", g("ps_strip_photo")),
    L("pippa", {"symbol": "ShootPoseStills", "name": "pippaMc", "y": 17, "scale": 0.16}),
])
# The flash over the scene: 1 nothing; 2 a bright burst that fades while it is shown.
fade = [0.95, 0.8, 0.6, 0.42, 0.26, 0.14, 0.06, 0, 0, 0, 0, 0]
sym("ShootFlashFade", len(fade), [L("flash", g("ps_flash", keys=keys_of([{"alpha": a} for a in fade])))])
sym("ShootFlash", 2, [L("flash", {"symbol": "ShootFlashFade", "frames": 2})])
# The guide for the first camera: the hand points at the right-hand camera.
CAM_R = PLACES["right"][0]
sym("ShootCamTutorial", 2, [L("hand", {"symbol": "HintHand", "frames": 2, "x": CAM_R[0] + 36, "y": CAM_R[1] - 80,
                                       "rotation": -40})])


# ---------------------------------------------------------------- Pippa on the camera view
def skip(x0, x1):
    """Pippa skipping from x0 to x1 (her own units) in three frames: she crouches to
    take off, leaps over the middle of the way with her arms up, and lands at x1 with
    a squash. The game hands back on the landing frame."""
    sgn = 1 if x1 > x0 else -1
    d = x1 - x0
    front, back = ("legL", "legR") if sgn > 0 else ("legR", "legL")
    frames = [
        dict(x=x0 + 0.08 * d, sx=1.05, sy=0.92, rot=5 * sgn, head=3 * sgn, ru=24, lu=24, rl=-14, ll=-14,
             skirtSX=1.04),
        {"x": x0 + 0.55 * d, "y": -44, "sx": 0.96, "sy": 1.06, "rot": 9 * sgn, "head": 5 * sgn,
         "ru": 128, "lu": 128, "rl": -28, "ll": -28, front: 24, back: 12, front + "S": 0.94,
         "skirt": -6 * sgn, "skirtSX": 1.1},
        dict(x=x1, sx=1.06, sy=0.93, rot=-3 * sgn, head=-2 * sgn, ru=42, lu=42, rl=-18, ll=-18, skirtSX=1.06),
    ]
    out = []
    for f in frames:
        p = dict(REST)
        p.update(f)
        out.append(p)
    return out


def skip_layers(a, b):
    x0, x1 = a / CAM_SCALE, b / CAM_SCALE
    params = skip(x0, x1)
    sgn = 1 if x1 > x0 else -1
    # Her shadow stays on the floor and shrinks while she is in the air.
    shadow = [{"x": p["x"], "scaleX": (0.8 if p["y"] == 0 else 0.5) / CAM_SCALE,
               "scaleY": 0.9 / CAM_SCALE, "alpha": 1 if p["y"] == 0 else 0.6} for p in params]
    # Streaks behind her back while she flies, fading short as she lands.
    trail = [{"x": params[1]["x"] - sgn * 12, "y": -72, "scaleX": sgn * 1.15, "alpha": 0.95},
             {"x": x1 - sgn * 30, "y": -64, "scaleX": sgn * 0.5, "scaleY": 0.8, "alpha": 0.55}]
    # A puff of dust at her heels as she takes off, and one where she lands.
    off = [{"x": params[0]["x"] - sgn * 44, "scale": 0.9, "alpha": 0.9},
           {"x": x0 - sgn * 30, "y": -8, "scale": 1.3, "alpha": 0.45}]
    land = [{"x": x1 + sgn * 46, "scale": 1.0, "alpha": 0.85}]
    # Little stars tumble along the trail.
    stars = []
    for i, (gid, back, up, spin) in enumerate([("ps_star", 120, -150, 20), ("ps_star_pink", 210, -96, -30),
                                               ("ps_star", 300, -128, 40)]):
        stars.append(L(f"trailStar{i + 1}", g(gid, frames=[2, 3], keys=keys_of([
            {"x": params[1]["x"] - sgn * back, "y": up, "scale": 1.3 - 0.2 * i, "rotation": spin},
            {"x": x1 - sgn * back * 0.45, "y": up + 40, "scale": 0.7 - 0.1 * i, "rotation": 2 * spin, "alpha": 0.5}],
            2))))
    return [L("shadow", g("ps_cam_shadow", keys=keys_of(shadow))),
            L("trail", g("ps_skip_trail", frames=[2, 3], keys=keys_of(trail, 2)))] + stars + [
            L("puffOff", g("ps_puff", frames=[1, 2], keys=keys_of(off))),
            L("puffLand", g("ps_puff", frames=[3, 3], keys=keys_of(land, 3)))] + \
        body_layers(params, [(1, "PippaFace"), (2, "PippaFaceLaugh"), (3, "PippaFace")])


WALK_SYMBOLS = {label: f"ShootWalk{label[0].upper()}{label[1:]}" for label in WALK}
for label, (a, b) in WALK.items():
    sym(WALK_SYMBOLS[label], WALK_FRAMES, skip_layers(a, b))

# One frame per state: 1 standing, 2-5 the walks (walkMc), 6-13 the poses (innerPippa),
# 14 the final laugh (laughMc).
cam_labels = [("normal", 1)] + [(w, i + 2) for i, w in enumerate(WALK)] + \
             [(p, i + 6) for i, p in enumerate(POSES)] + [("endLaugh", 14)]
cam_pippa = [{"symbol": "Pippa", "frames": 1, "scale": CAM_SCALE}]
for i, label in enumerate(WALK):
    cam_pippa.append({"symbol": WALK_SYMBOLS[label], "name": "walkMc", "frames": i + 2, "scale": CAM_SCALE})
for i in range(8):
    cam_pippa.append({"symbol": f"PippaPose{i + 1}", "name": "innerPippa", "frames": i + 6, "scale": CAM_SCALE})
cam_pippa.append({"symbol": "PippaLaugh", "name": "laughMc", "frames": 14, "scale": CAM_SCALE})
sym("ShootCamPippa", 14, labels=cam_labels, layers=[
    L("shadow", g("ps_cam_shadow", frames=1, scaleX=0.8, scaleY=0.9), g("ps_cam_shadow", frames=[6, 14], scaleX=0.8, scaleY=0.9)),
    L("pippa", *cam_pippa)])

# ================================================================ the stage
# Ten photos along the bottom, in the strip's slots.
strip = []
for n, (x, y) in enumerate(photo_svg.SLOTS, start=1):
    strip.append(L(f"strip{n}", {"symbol": "ShootStripPhoto", "name": f"mc{n}", "frames": 3, "x": x, "y": y,
                                **OFF_PRESS}))


cam_c, pippa_c, preview_c = PLACES["center"]
cam_l = PLACES["left"][0]
sym("Step1_Limelight", 3, cls="Step1_Limelight", layers=[
    L("set", g("ps_set", frames=1), g("ps_zoom_bg", frames=2), g("ps_cam_bg", frames=3)),
    # ---- the posing view
    L("lights", dict({"symbol": "ShootLights", "name": "lights", "frames": 1}, **OFF_PRESS)),
    L("hitLight", hit("hitLight", (photo_svg.LAMP_L[0] - 46, photo_svg.LAMP_L[1] - 52, 96, 296), frames=1)),
    L("hitLight1", hit("hitLight1", (photo_svg.LAMP_R[0] - 50, photo_svg.LAMP_R[1] - 52, 96, 296), frames=1)),
    L("box", {"symbol": "ShootPropBox", "name": "box", "frames": 1, "x": BOX[0], "y": BOX[1], "mouseChildren": False}),
    L("director", {"symbol": "Director", "name": "director", "frames": 1, "x": DIRECTOR[0], "y": DIRECTOR[1]}),
    # ---- Pippa: on the set, then on the camera view (behind the cameras)
    L("pippa", {"symbol": "ShootPippaHolder", "name": "pippa", "frames": 1, "x": PIPPA_SET[0], "y": PIPPA_SET[1]},
      dict({"symbol": "ShootCamPippa", "name": "pippa", "frames": 3, "x": pippa_c[0], "y": pippa_c[1]}, **OFF_PRESS)),
    # ---- the dolly on the set; the two press cameras on the camera view
    L("camera", {"symbol": "ShootDolly", "name": "camera", "frames": 1, "mouseChildren": False},
      {"symbol": "ShootPressCamPink", "name": "camera", "frames": 3, "x": cam_c[0], "y": cam_c[1]}),
    L("camera2", {"symbol": "ShootPressCamPurple", "name": "camera2", "frames": 3, "x": cam_l[0], "y": cam_l[1]}),
    # ---- the close-up
    L("zoom", dict({"symbol": "ShootZoomHolder", "name": "zoomMc", "frames": 2}, **OFF_PRESS)),
    L("hitPlace1", hit("hitPlace1", (262, 70, 276, 410), frames=2)),
    L("makeup", {"symbol": "ButtonMakeup", "name": "btnMakeup", "frames": 1, "x": MAKEUP[0], "y": MAKEUP[1]}),
    # ---- the photo: the flash, the print and the strip
    L("flash", dict({"symbol": "ShootFlash", "name": "photoMc", "frames": 3}, **OFF_PRESS)),
    L("preview", dict({"symbol": "ShootPrintPreview", "name": "camera1", "frames": 3, "x": preview_c[0],
                       "y": preview_c[1]}, **OFF_PRESS)),
] + strip + [
    L("frameMc", dict({"symbol": "ShootRevealHolder", "name": "frameMc", "frames": 1, "x": REVEAL[0], "y": REVEAL[1]},
                      **OFF_PRESS)),
    # The hint hands take a press as a whole and hand it on to what they point at (a
    # small finger lands on the palm as often as on the fingertip).
    L("hand1", {"symbol": "ShootHintHolder", "name": "hand1", "frames": 1, "mouseChildren": False}),
    L("tutorial", {"symbol": "ShootCamTutorial", "name": "tutorialMc", "frames": 3, "mouseChildren": False}),
    # ---- the clock's plate with the stage's clock text, the bar and the score (not on the close-up)
] + hud_layers("03:00", 1, 3) + [
    L("story", {"symbol": "StoryPopUp", "name": "popMc", "frames": [1, 3]}),
    # the brand logo above the story panel, which dims the stage: the logo that shows there
    # answers a press
    L("logo", {"symbol": "KipLogo_Limelight", "name": "circleLogo", "frames": [1, 3], "x": 58, "y": 432}),
    L("levelUp", {"symbol": "LevelUp", "name": "levelUp", "frames": [1, 3]}),
])

if __name__ == "__main__":
    write_alone(SYM.text(), "photo_shoot.json")
