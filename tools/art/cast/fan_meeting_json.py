#!/usr/bin/env python3
"""Writes assets/symbols/fan_meeting.json: the fan meeting stage (Step3_Limelight) and
its clips. The fans themselves are in fans.json.

What the stage code addresses (the frame actions are the code's):

  Step3_Limelight (class Step3_Limelight): frame 1 the arrival view, frame 2 the play view.
    frame 1: car, pippa, popMc, levelUp, circleLogo
    frame 2: customer1 ... customer10 (parked at x = -700), hud1, hud2, pippa1, pippa2,
             pippa, camera, photoMc, photoFrameMc, tutorialMc, statusBar, scoreTrail,
             scale, scoreMc, txtTime, gameBar, levelUp, circleLogo
  car (FanBus): "blank" 1, "comeAnim" 2, "outAnim" 3; each holds its clip as `mc`:
    FanBusCome 18 frames (horn 1, engine 3, engine off 11, door opens 15, parked 18),
    FanBusGo 10 frames (drives off; gone at 10).
  pippa (FanPippa), one frame per label, each holding its clip as `innerPippa`:
    "blank" 1, "normal" 2, "popAnim" 3 (FanPippaPop, 5 frames), "talkAnim" 4
    (FanPippaTalk, 47 frames: bubble 7-41), "lookLeft" 5, "lookRight" 6 (16-frame loops),
    "goleft" 7, "goright" 8 (3 frames), "pos1Anim" 9 ... "pos4Anim" 12, "laughLeft" 13,
    "laughRight" 14, "endLaugh1" 15 (PippaLaugh, loops).
  pippa1, pippa2 (FanPippaSide; pippa2 is mirrored), children `innerPippa`:
    "blank" 1, "normal" 2, "selfieAnim" 3 (20 frames), "interviewAnim" 4 (47 frames),
    "laugh" 5, "goout" 6 (3 frames), "pos1Anim" 7 ... "pos4Anim" 10.
  The poses (FanPippaPose1..4): pos1 15 frames, hold 7; pos2 11, hold 5; pos3 15, hold 7;
    pos4 13, hold 7.
  popMc (FanMessage) 16 frames, "end" 9 (in 2-9, out 10-16); child mc (FanMessagePictures):
    "fr_1" 1, holding the buttons BtnBack and btnMakeup.
  hud1, hud2 (FanBubble): frame 1 the bubble with hint > hint1 (FanPatience, 25 frames,
    25 = used up); frame 2 the broken heart as `mc` (FanBrokenHeart, 13 frames, empty on 13).
  camera (FanCamera) 20 frames: 1 nothing, 2-5 appears, "canAct" 5, 6 ready, 8 shutter,
    9 flash, 13 taken, "fr_go" 14, gone at 20; children camClickMc (the tap target),
    timerMc (FanTimer, "fr_1" 1, 6 frames) > innerTimerMc > txtTimer.
  photoMc (FanFlash): 1 nothing, 2 the light burst.
  photoFrameMc (FanPhotoFrame): 1 nothing, 2 mc (FanPhotoClip, 20 frames) > mc1 > animMc,
    pippaMc (FanPippaPicture, the labels of both figures).
  tutorialMc (FanTutorial) 5 frames: 1-3 nothing, 4 the first hint, 5 the second.
  statusBar: targetText, achievedText.  scoreTrail (FanTrail): 1 nothing, 2 the trail as mc
    (FanTrailBurst, 12 frames, empty from 11: stop it on 12).
  scale (FanAim) > circle.  FlyingStars: made by the stage.
"""
import math

import fan_meeting_svg
import fans_json
import poses
from kit import OFF_PRESS, L, Symbols, arms, graphics, keys_of, loop, merge, text, write_alone
from rig import REST, body_layers, sample

SYM = Symbols()
sym = SYM.add
g = graphics("art/fan_meeting.svg", fan_meeting_svg.OFFSETS)

PIPPA_SCALE = fans_json.PIPPA_SCALE
GROUND = 440.0
PIPPA = (400.0, GROUND)
PIPPA1 = (86 + fans_json.SIGNER[0], GROUND)
PIPPA2 = (734.05 - fans_json.SIGNER[0], GROUND)
# The bubbles keep to the outer edges, clear of the camera's countdown at its side places.
HUD1, HUD2 = (92.0, 108.0), (740.0, 108.0)
CAMERA = (418.95, 158.0)
# The countdown sits on the camera's top right corner, where nothing else in the hall
# stands at any of the camera's three places (x 201.95, 418.95, 610.95).
TIMER = (40.0, -36.0)
STATUS_AT = (555.0, 84.0)      # under the happiness bar, between the countdowns' places
CLOCK_DX = 56.0                # the clock moves aside for the brand logo in the top left corner
LOGO_AT, LOGO_SCALE = (33.0, 33.0), 0.62
CAR = (400.0, 404.0)
COUNTER_Y = 340.0
PHOTO_AT = (400.0, 236.0)
SCORE_AT = (360.0, 56.0)       # the stars land at (360, 88), on the display's lower half


def figure(name, entries):
    """A figure: one frame per label, each holding its clip as innerPippa."""
    pls = [{"symbol": s, "name": "innerPippa", "frames": i + 1} for i, (_, s) in enumerate(entries) if s]
    sym(name, len(entries), [L("pippa", *pls)], [(lab, i + 1) for i, (lab, _) in enumerate(entries)])


# ================================================================ Pippa
# ---------------------------------------------------------------- stepping out, talking
sym("FanPippaPop", 5, [L("pippa", {"symbol": "Pippa", "keys": keys_of(
    [{"y": -34, "scale": 0.86, "alpha": 0}, {"y": -30, "scale": 0.92},
     {"y": -8, "scale": 1.03}, {"y": 2, "scaleX": 1.04, "scaleY": 0.97}, {}])})])

TALK = 47
talk_pose = merge(arms("l", (200, 170), "out"), dict(head=4, lean=1.5))
talk = []
for f in range(1, TALK + 1):
    t = min(1.0, max(0.0, (f - 4) / 5)) if f < 40 else max(0.0, 1 - (f - 40) / 6)
    p = dict(REST)
    for k in ("lu", "ll", "head", "lean"):
        p[k] = REST[k] + (talk_pose[k] - REST[k]) * t
    p["head"] += 2.5 * math.sin(2 * math.pi * f / 9) * t
    p["y"] = -1.5 * abs(math.sin(2 * math.pi * f / 18)) * t
    talk.append(p)
talk_faces = [(1, "PippaFace")]
for f in range(8, 40, 3):
    talk_faces.append((f, "PippaFaceSurprised" if (f // 3) % 2 else "PippaFaceCheer"))
talk_faces += [(41, "PippaFaceHappy")]
bubble = [{"x": 34, "y": -222, "scale": s, "alpha": a} for s, a in
          [(0.4, 0.3), (0.85, 0.9), (1.06, 1), (0.98, 1), (1, 1)] + [(1, 1)] * 28 + [(0.96, 1), (0.7, 0.4)]]
sym("FanPippaTalk", TALK, body_layers(talk, talk_faces) + [
    L("bubble", g("fm_speech", frames=[7, 41], keys=keys_of(bubble, 7))),
    L("words", text("I'm ready\nto meet my fans!", 34, [-135, -152, 270, 100], frames=[10, 41],
                    x=34, y=-222)),
])

# ---------------------------------------------------------------- looking, walking, laughing
look_l = merge(arms("r", (96, 150), "out"), dict(head=-10, lean=-3))
look_r = merge(arms("l", (204, 150), "out"), dict(head=10, lean=3))
for name, pose, side in (("FanPippaLookLeft", look_l, "r"), ("FanPippaLookRight", look_r, "l")):
    sym(name, 16, body_layers(loop(16, lambda t, p=pose, s=side: merge(
        p, {"head": p["head"] + 2 * math.sin(t), f"{s}l": p[f"{s}l"] + 12 * math.sin(2 * t),
            "y": -1.5 * abs(math.sin(t))})), [(1, "PippaFace")], {side: [(1, f"arm_{side}_lower_open")]}))


def steps(dx, n=3):
    out = []
    for f in range(n):
        s = math.sin(math.pi * (f + 1) / n)
        p = dict(REST)
        p.update(x=dx * (f + 1) / n, y=-3 * s, legR=7 * s, legRS=1 - 0.12 * s, ru=REST["ru"] + 14 * s,
                 lu=REST["lu"] + 10 * s, head=2 * s)
        out.append(p)
    return out


sym("FanPippaWalkLeft", 3, body_layers(steps(-18), [(1, "PippaFace")]))
sym("FanPippaWalkRight", 3, body_layers(steps(18), [(1, "PippaFace")]))
# Walking back from a counter: towards the middle (the mirrored figure turns it round).
sym("FanPippaBack", 3, body_layers(steps(18), [(1, "PippaFace")]))
for name, lean in (("FanPippaLaughLeft", -4), ("FanPippaLaughRight", 4)):
    ps = poses.laugh()
    for p in ps:
        p["lean"] += lean
        p["head"] += 2 * lean
    sym(name, 16, body_layers(ps, [(1, "PippaFaceLaugh")]))


# ---------------------------------------------------------------- the poses, timed for this stage
def retime(params, peak, n, hold):
    """The photo shoot's pose, squeezed so that it is struck on `hold` and ends on `n`."""
    def src(j):
        if j <= hold:
            return 1 + (j - 1) * (peak - 1) / (hold - 1)
        return peak + (j - hold) * (len(params) - peak) / (n - hold)
    out = []
    for j in range(1, n + 1):
        s = src(j)
        a = int(math.floor(s))
        b = min(len(params), a + 1)
        t = s - a
        pa, pb = params[a - 1], params[b - 1]
        out.append({k: pa[k] + (pb[k] - pa[k]) * t for k in pa})
    return out, src


POSE_TIMES = {1: (15, 7), 2: (11, 5), 3: (15, 7), 4: (13, 7)}
for k, (n, hold) in POSE_TIMES.items():
    params, faces, hands, extras = poses.BUILDERS[k - 1]()
    peak = poses.POSES[f"pos{k}Anim"][1]
    p2, src = retime(params, peak, n, hold)

    def back(f):
        """The new frame where an old frame's moment now falls."""
        return min(n, max(1, min(range(1, n + 1), key=lambda j: abs(src(j) - f))))

    def plan(pl):
        out = {}
        for f, v in pl:
            out.setdefault(back(f), v)
        return sorted(out.items())
    new_extras = []
    for name, gid, pivot, kk, (a, b) in extras:
        ks, seen = [], set()
        for key in kk:
            fr = back(key["frame"])
            if fr in seen:
                continue
            seen.add(fr)
            ks.append(dict(key, frame=fr))
        new_extras.append((name, gid, pivot, ks, (back(a), max(back(b), ks[-1]["frame"]))))
    sym(f"FanPippaPose{k}", n, body_layers(p2, plan(faces), {s: plan(v) for s, v in hands.items()}, new_extras))

# ---------------------------------------------------------------- serving at a counter
SELFIE = 20
lean_in = merge(arms("r", (104, 112), "down"), dict(head=-12, lean=-6, x=-6, lu=18, ll=-10))
selfie = sample([(1, {}, "quadOut"), (3, merge(arms("r", (112, 170), "down"), dict(head=-5, lean=-3)), "quadOut"),
                 (5, lean_in, "quadInOut"), (9, merge(lean_in, dict(head=-13)), "quadInOut"),
                 (14, lean_in, "quadInOut"), (17, merge(arms("r", (112, 170), "down"), dict(head=-4, lean=-2)), "quadOut"),
                 (20, REST, "linear")], SELFIE)
sym("FanPippaSelfie", SELFIE, body_layers(selfie, [(1, "PippaFace"), (3, "PippaFacePose"), (17, "PippaFace")],
                                          {"r": [(1, "arm_r_lower"), (3, "arm_r_lower_peace"), (17, "arm_r_lower")]}))

INTERVIEW = 47
chat = merge(arms("l", (196, 178), "out"), dict(head=-8, lean=-2))
iv = []
for f in range(1, INTERVIEW + 1):
    t = min(1.0, (f - 1) / 4) if f < 42 else max(0.0, 1 - (f - 42) / 5)
    p = dict(REST)
    for k in ("lu", "ll", "head", "lean"):
        p[k] = REST[k] + (chat[k] - REST[k]) * t
    p["ll"] += 14 * math.sin(2 * math.pi * f / 10) * t
    p["head"] += 3 * math.sin(2 * math.pi * f / 8) * t
    iv.append(p)
iv_faces = [(1, "PippaFace")] + [(f, "PippaFaceSurprised" if (f // 3) % 2 else "PippaFaceCheer")
                                 for f in range(5, 40, 3)] + [(41, "PippaFaceLaugh")]
sym("FanPippaInterview", INTERVIEW, body_layers(iv, iv_faces, {"l": [(1, "arm_l_lower"), (5, "arm_l_lower_open"),
                                                                      (42, "arm_l_lower")]}))

POSE_ENTRIES = [(f"pos{k}Anim", f"FanPippaPose{k}") for k in range(1, 5)]
CENTRE = [("blank", None), ("normal", "Pippa"), ("popAnim", "FanPippaPop"), ("talkAnim", "FanPippaTalk"),
          ("lookLeft", "FanPippaLookLeft"), ("lookRight", "FanPippaLookRight"), ("goleft", "FanPippaWalkLeft"),
          ("goright", "FanPippaWalkRight")] + POSE_ENTRIES + \
         [("laughLeft", "FanPippaLaughLeft"), ("laughRight", "FanPippaLaughRight"), ("endLaugh1", "PippaLaugh")]
SIDE = [("blank", None), ("normal", "Pippa"), ("selfieAnim", "FanPippaSelfie"), ("interviewAnim", "FanPippaInterview"),
        ("laugh", "PippaLaugh"), ("goout", "FanPippaBack")] + POSE_ENTRIES
figure("FanPippa", CENTRE)
figure("FanPippaSide", SIDE)

# Her picture in the printed photo: a still for every label of her figures.
STILL = {f"pos{k}Anim": f"PippaPoseStill{k}" for k in range(1, 5)}
pic_labels = []
for lab, _ in CENTRE + SIDE:
    if lab not in pic_labels:
        pic_labels.append(lab)
sym("FanPippaPicture", len(pic_labels), [L("pippa", *[
    {"symbol": STILL.get(lab, "Pippa"), "frames": i + 1} for i, lab in enumerate(pic_labels) if lab != "blank"])],
    [(lab, i + 1) for i, lab in enumerate(pic_labels)])

# ================================================================ the arrival view
# ---------------------------------------------------------------- the bus: its door's foot at (0, 0)
WHEELS = (-130, 220)


def bus_layers(frames, door_open_from=None, puffs=(), horn=()):
    """frames: per-frame (x, bounce); the door opens from the frame given."""
    n = len(frames)
    body = [{"x": x, "y": b} for x, b in frames]
    out = [L("body", g("fm_bus", keys=keys_of(body)))]
    if door_open_from:
        out.append(L("door", g("fm_bus_door_shut", frames=[1, door_open_from - 1], keys=keys_of(body[:door_open_from - 1])),
                     g("fm_bus_door_open", frames=[door_open_from, n], keys=keys_of(body[door_open_from - 1:], door_open_from))))
    else:
        out.append(L("door", g("fm_bus_door_shut", keys=keys_of(body))))
    for i, wx in enumerate(WHEELS):
        out.append(L(f"wheel{i + 1}", g("fm_wheel", keys=keys_of(
            [{"x": x + wx, "y": -14, "rotation": (x / 30 * 57.3) % 360} for x, _ in frames]))))
    for name, a, b, x0, y0 in puffs:
        ks = [{"x": x0 - 8 * (f - a), "y": y0 - 4 * (f - a), "scale": 0.5 + 0.15 * (f - a), "alpha": 1 - (f - a) / (b - a + 1)}
              for f in range(a, b + 1)]
        out.append(L(name, g("fm_puff", frames=[a, b], keys=keys_of(ks, a))))
    for a, b, x, y in horn:
        out.append(L("horn", g("fm_horn", frames=[a, b], keys=keys_of(
            [{"x": x, "y": y, "scale": 0.6 + 0.3 * (f - a), "alpha": 1 - 0.25 * (f - a)} for f in range(a, b + 1)], a))))
    return out


come = []
for f in range(1, 19):
    t = min(1.0, (f - 1) / 13)
    e = 1 - (1 - t) ** 3
    x = 820 * (1 - e)
    bounce = -3 * math.sin(math.pi * (f - 14) / 3) if 14 <= f <= 17 else 0.0
    come.append((x, bounce))
go = []
for f in range(1, 11):
    t = (f - 1) / 9
    go.append((-900 * t * t, 0.0))
sym("FanBusCome", 18, bus_layers(come, 15, [("puff1", 4, 9, 540, -30), ("puff2", 8, 13, 420, -30)],
                                 [(1, 4, 500, -200)]))
sym("FanBusGo", 10, bus_layers(go, None, [("puff1", 1, 6, 300, -30)], [(1, 3, -240, -200)]))
sym("FanBus", 3, [L("bus", {"symbol": "FanBusCome", "name": "mc", "frames": 2},
                    {"symbol": "FanBusGo", "name": "mc", "frames": 3})],
    [("blank", 1), ("comeAnim", 2), ("outAnim", 3)])

# ---------------------------------------------------------------- the opening message
sym("FanMessagePictures", 1, labels=[("fr_1", 1)], layers=[
    L("panel", g("fm_msg_panel")),
    L("fans", g("fm_msg_fans", x=-150, y=-36, scale=1.1)),
    L("pippa", {"symbol": "PippaPoseStill7", "x": 160, "y": 62, "scale": 0.58}),
    L("words1", text("Your fans are waiting!", 34, [-230, -140, 460, 48])),
    L("words2", text("Visit the makeup\nroom first?", 28, [-100, -82, 200, 90])),
    L("makeup", {"symbol": "ButtonMakeup", "name": "btnMakeup", "x": -100, "y": 96}),
    L("go", {"symbol": "ButtonStart", "name": "BtnBack", "x": 100, "y": 96, "scale": 0.85}),
])
shown = [(0.5, 0.0)] + [(0.55 + 0.55 * (1 - (1 - t / 7) ** 2) + 0.08 * math.sin(math.pi * t / 7), min(1.0, 0.2 + t / 4))
                        for t in range(8)]
shown[-1] = (1.0, 1.0)
gone = [(1.0 - 0.07 * t, 1 - t / 6) for t in range(7)]
panel = [{"x": 400, "y": 244, "scale": s, "alpha": a} for s, a in shown + gone]
sym("FanMessage", 16, labels=[("end", 9)], layers=[
    L("veil", g("fm_veil", keys=keys_of([{"alpha": 0}] + [{"alpha": min(1.0, t / 5)} for t in range(1, 9)] +
                                        [{"alpha": 1 - t / 6} for t in range(7)]))),
    L("message", {"symbol": "FanMessagePictures", "name": "mc", "keys": keys_of(panel)}),
])

# ================================================================ the play view
# ---------------------------------------------------------------- the order bubble
BW = fan_meeting_svg.BAR_W
fill = []
for f in range(1, 26):
    left = max(0.03, 1 - (f - 1) / 24)
    fill.append({"x": -BW / 2 + 6, "scaleX": left, "scaleY": 1})
sym("FanPatience", 25, [
    L("track", g("fm_bar_track", x=-BW / 2 + 6)),
    L("fill", g("fm_bar_mint", frames=[1, 12], keys=keys_of(fill[:12])),
      g("fm_bar_sun", frames=[13, 19], keys=keys_of(fill[12:19], 13)),
      g("fm_bar_coral", frames=[20, 25], keys=keys_of(fill[19:], 20))),
    L("clock", g("fm_bar_clock", keys=keys_of(
        [{"x": -BW / 2 - 8, "rotation": (12 * math.sin(f * 1.7) if f >= 20 else 0)} for f in range(1, 26)]))),
])
sym("FanPatienceHolder", 1, [L("bar", {"symbol": "FanPatience", "name": "hint1", "y": 18})])
# The broken heart: the bubble without its heart, the heart's two halves shaking, then
# parting and falling while the whole bubble fades; it has gone by the last frame (13),
# so nothing like an order is left over the counter while the fan walks off.
BREAK_END = 13
cloud = [{"alpha": 1 if f <= 7 else max(0.0, 1 - (f - 7) / 5.5)} for f in range(1, BREAK_END)]
halves = [L("cloud", g("fm_bubble", frames=[1, BREAK_END - 1], keys=keys_of(cloud)))]
for side in ("l", "r"):
    sg = -1 if side == "l" else 1
    ks = []
    for f in range(1, BREAK_END):
        if f <= 4:
            ks.append({"x": 1.5 * math.sin(f * 2.5), "y": -6, "alpha": 1})
        else:
            t = (f - 4) / 8
            ks.append({"x": sg * 24 * t, "y": -6 + 16 * t * t, "rotation": sg * 32 * t,
                       "alpha": 1 if f <= 8 else max(0.0, 1 - (f - 8) / 4.5)})
    halves.append(L(f"half{side.upper()}", g(f"fm_heart_{side}", frames=[1, BREAK_END - 1], keys=keys_of(ks))))
sym("FanBrokenHeart", BREAK_END, halves)
sym("FanBubble", 2, [
    L("bubble", g("fm_bubble", frames=1)),
    L("heart", g("fm_bubble_heart", frames=1)),
    L("hint", {"symbol": "FanPatienceHolder", "name": "hint", "frames": 1, "y": -2}),
    L("broken", {"symbol": "FanBrokenHeart", "name": "mc", "frames": 2}),
])

# ---------------------------------------------------------------- the camera
sym("FanTimerFace", 1, [
    L("plate", g("fm_timer_plate")),
    L("digits", text("10", 26, [-24, -17, 48, 34], name="txtTimer")),
])
sym("FanTimer", 6, labels=[("fr_1", 1)], layers=[
    L("face", {"symbol": "FanTimerFace", "name": "innerTimerMc",
               "keys": keys_of([{"scale": s} for s in (1.0, 1.28, 1.16, 1.06, 1.0, 1.0)])})])
sym("FanCamBody", 1, [L("body", g("fm_cam_body", scale=0.85))])
cam = []
for f in range(1, 21):
    if f == 1:
        cam.append({"y": 60, "scale": 0.5, "alpha": 0})
    elif f <= 5:
        t = (f - 1) / 4
        cam.append({"y": 60 * (1 - t) - 8 * math.sin(math.pi * t), "scale": 0.5 + 0.5 * t + 0.08 * math.sin(math.pi * t),
                    "alpha": min(1.0, t * 1.6)})
    elif f <= 7:
        cam.append({"rotation": -4 if f == 6 else -3})
    elif f == 8:
        cam.append({"scaleX": 1.06, "scaleY": 0.94})
    elif f <= 13:
        cam.append({})
    else:
        t = (f - 13) / 7
        cam.append({"y": 70 * t * t, "scale": 1 - 0.4 * t, "alpha": 1 - t})
flash = [{"scale": s, "alpha": a} for s, a in ((0.4, 0.8), (1.2, 1), (1.0, 0.7), (0.8, 0.4), (0.6, 0.15))]
tx, ty = TIMER
tm = [{"x": tx, "y": ty, "alpha": 0}] + [dict(k, x=tx + k.get("x", 0), y=ty + k.get("y", 0)) for k in cam[1:5]] + \
     [{"x": tx, "y": ty, "alpha": 0}] * 15
sym("FanCamera", 20, labels=[("canAct", 5), ("fr_go", 14)], layers=[
    L("stand", g("fm_cam_stand", frames=[2, 20], keys=keys_of([{q: v for q, v in k.items() if q != "rotation"} for k in cam[1:]], 2))),
    L("body", {"symbol": "FanCamBody", "name": "camClickMc", "frames": [2, 20], "mouseChildren": False,
               "keys": keys_of(cam[1:], 2)}),
    L("flash", g("fm_cam_flash", frames=[8, 12], keys=keys_of(flash, 8))),
    # The countdown is pressed as a whole; the stage takes a press on it, or on the stand,
    # as a press on the camera.
    L("timer", {"symbol": "FanTimer", "name": "timerMc", "keys": keys_of(tm), "mouseChildren": False}),
])

# ---------------------------------------------------------------- the light burst and the printed photo
fade = [0.9, 0.65, 0.4, 0.2, 0.08] + [0] * 25
sym("FanFlashFade", len(fade), [L("flash", g("fm_burst", keys=keys_of([{"alpha": a} for a in fade])))])
sym("FanFlash", 2, [L("flash", {"symbol": "FanFlashFade", "frames": 2})])
sparks = []
for i, (dx, dy, f0) in enumerate([(-80, -96, 1), (84, -70, 3), (-70, 70, 5), (76, 90, 2)]):
    kk = []
    for f in range(1, 13):
        t = ((f - f0) % 12) / 11
        kk.append({"x": dx, "y": dy, "scale": 0.3 + 0.9 * math.sin(math.pi * t), "rotation": 90 * t,
                   "alpha": 1 if t < 0.85 else 0})
    sparks.append(L(f"spark{i + 1}", g("fm_star", keys=keys_of(kk))))
sym("FanPhotoSparkle", 12, sparks)
sym("FanPhotoCard", 1, [
    L("photo", g("fm_photo")),
    L("pippa", {"symbol": "FanPippaPicture", "name": "pippaMc", "y": 62, "scale": 0.6}),
    L("sparkle", {"symbol": "FanPhotoSparkle", "name": "animMc"}),
])
card = []
for f in range(1, 21):
    if f <= 6:
        t = (f - 1) / 5
        card.append({"y": -80 * (1 - t), "scale": 0.25 + 0.75 * t + 0.1 * math.sin(math.pi * t), "rotation": -14 * (1 - t) - 3,
                     "alpha": min(1.0, 0.2 + t * 1.5)})
    elif f <= 18:
        card.append({"rotation": -3})
    else:
        t = (f - 18) / 2
        card.append({"scale": 1 - 0.3 * t, "rotation": -3, "alpha": 1 - 0.9 * t})
sym("FanPhotoClip", 20, [L("card", {"symbol": "FanPhotoCard", "name": "mc1", "keys": keys_of(card)})])
sym("FanPhotoFrame", 2, [L("photo", {"symbol": "FanPhotoClip", "name": "mc", "frames": 2})])

# ---------------------------------------------------------------- the score flight and the status bar
# The trail: frame 2 holds the burst, which plays once and ends empty (stop it on its last frame).
trail = []
for f in range(1, 11):
    t = (f - 1) / 9
    trail.append({"scale": 0.4 + 0.9 * t, "alpha": 1 - t})
sym("FanTrailBurst", 12, [
    L("ring", g("fm_trail", frames=[1, 10], keys=keys_of(trail))),
    L("spark", g("fm_sparkle", frames=[1, 10], keys=keys_of([dict(k, rotation=40 * i) for i, k in enumerate(trail)]))),
])
sym("FanTrail", 2, [L("burst", {"symbol": "FanTrailBurst", "name": "mc", "frames": 2})])
sym("FanAimDot", 1, [L("dot", g("fm_sparkle", alpha=0))])
sym("FanAim", 1, [L("circle", dict({"symbol": "FanAimDot", "name": "circle", "x": 26}, **OFF_PRESS))])
fly = []
for i, (dx, dy, s) in enumerate([(0, 0, 1.0), (-22, -10, 0.65), (-38, 8, 0.5)]):
    kk = [{"x": dx, "y": dy + 2 * math.sin(2 * math.pi * f / 8 + i), "scale": s * (1 + 0.12 * math.sin(2 * math.pi * f / 8 + i)),
           "rotation": (45 * f) % 360} for f in range(8)]
    fly.append(L(f"star{i + 1}", g("fm_star", keys=keys_of(kk))))
sym("FlyingStars", 8, fly)
sym("FanStatusBar", 1, [
    L("plate", g("fm_status")),
    L("achieved", text("0", 26, [-22, -19, 36, 34], name="achievedText")),
    L("target", text("4", 26, [22, -19, 36, 34], name="targetText")),
])

# ---------------------------------------------------------------- the hints of the first visit
sym("FanTutorial", 5, [L("hand",
    {"symbol": "HintHand", "frames": 4, "x": 150, "y": 250, "rotation": -50},
    {"symbol": "HintHand", "frames": 5, "x": HUD1[0] + 40, "y": HUD1[1] + 30, "rotation": -55})])

# ================================================================ the stage
sym("FanCounter", 1, [L("counter", g("fm_counter"))])
fans = [L(f"customer{i}", {"symbol": f"Customer{i}", "name": f"customer{i}", "frames": 2, "x": -700, "y": 280.1,
                           "mouseChildren": False}) for i in range(1, 11)]
sym("Step3_Limelight", 2, cls="Step3_Limelight", layers=[
    L("set", g("fm_street", frames=1), g("fm_hall", frames=2)),
    # ---- the arrival view
    L("car", dict({"symbol": "FanBus", "name": "car", "frames": 1, "x": CAR[0], "y": CAR[1]}, **OFF_PRESS)),
    # ---- the play view: the camera stands at the back, the fans behind their counters
    L("camera", {"symbol": "FanCamera", "name": "camera", "frames": 2, "x": CAMERA[0], "y": CAMERA[1]}),
] + fans + [
    # The counters stand in front of the fans' legs; a press on them goes to the fan.
    L("counter1", dict({"symbol": "FanCounter", "frames": 2, "x": 90, "y": COUNTER_Y}, **OFF_PRESS)),
    L("counter2", dict({"symbol": "FanCounter", "frames": 2, "x": 710, "y": COUNTER_Y, "scaleX": -1}, **OFF_PRESS)),
    L("pippa1", dict({"symbol": "FanPippaSide", "name": "pippa1", "frames": 2, "x": PIPPA1[0], "y": PIPPA1[1],
                      "scale": PIPPA_SCALE}, **OFF_PRESS)),
    L("pippa2", dict({"symbol": "FanPippaSide", "name": "pippa2", "frames": 2, "x": PIPPA2[0], "y": PIPPA2[1],
                      "scaleX": -PIPPA_SCALE, "scaleY": PIPPA_SCALE}, **OFF_PRESS)),
    L("pippa", dict({"symbol": "FanPippa", "name": "pippa", "frames": [1, 2], "x": PIPPA[0], "y": PIPPA[1],
                     "scale": PIPPA_SCALE}, **OFF_PRESS)),
    L("hud1", {"symbol": "FanBubble", "name": "hud1", "frames": 2, "x": HUD1[0], "y": HUD1[1], "mouseChildren": False}),
    L("hud2", {"symbol": "FanBubble", "name": "hud2", "frames": 2, "x": HUD2[0], "y": HUD2[1], "scaleX": -1,
               "mouseChildren": False}),
    L("photoMc", dict({"symbol": "FanFlash", "name": "photoMc", "frames": 2}, **OFF_PRESS)),
    L("photoFrameMc", dict({"symbol": "FanPhotoFrame", "name": "photoFrameMc", "frames": 2, "x": PHOTO_AT[0],
                            "y": PHOTO_AT[1]}, **OFF_PRESS)),
    L("tutorialMc", dict({"symbol": "FanTutorial", "name": "tutorialMc", "frames": 2}, **OFF_PRESS)),
    L("clock", {"graphic": "art/hud.svg#clock_plate", "frames": 2, "x": CLOCK_DX}),
    L("time", text("02:00", 40, [67 + CLOCK_DX, 14, 128, 50], name="txtTime", frames=2)),
    L("bar", {"symbol": "GameBar", "name": "gameBar", "frames": 2, "x": 612, "y": 38, "scale": 0.9}),
    L("score", {"symbol": "ScoreDisplay", "name": "scoreMc", "frames": 2, "x": SCORE_AT[0], "y": SCORE_AT[1]}),
    L("status", dict({"symbol": "FanStatusBar", "name": "statusBar", "frames": 2, "x": STATUS_AT[0], "y": STATUS_AT[1]},
                     **OFF_PRESS)),
    L("trail", dict({"symbol": "FanTrail", "name": "scoreTrail", "frames": 2, "x": -200, "y": -200}, **OFF_PRESS)),
    L("aim", dict({"symbol": "FanAim", "name": "scale", "frames": 2, "x": -200, "y": -200}, **OFF_PRESS)),
    L("popMc", {"symbol": "FanMessage", "name": "popMc", "frames": 1}),
    # The brand logo in the top left corner, above the clock's row: the bottom corners are
    # the counters, where the fans are tapped. Above the opening message, which dims the
    # stage, so that the logo that shows there answers a press.
    L("logo", {"symbol": "KipLogo_Limelight", "name": "circleLogo", "frames": [1, 2], "x": LOGO_AT[0], "y": LOGO_AT[1],
               "scale": LOGO_SCALE}),
    L("levelUp", {"symbol": "LevelUp", "name": "levelUp", "frames": [1, 2]}),
])

if __name__ == "__main__":
    write_alone(SYM.text(), "fan_meeting.json")
