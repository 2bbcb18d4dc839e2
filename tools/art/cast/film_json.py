#!/usr/bin/env python3
"""Writes assets/symbols/film_shoot.json: the film shoot stage (Step5_Limelight) and
its clips.

The stage's two frames are its views, and the code stops it on each: 1 the studio
(lights, the camera with its operator, the director, Pippa, the clapperboard), 2 the
close-up seen through the camera's viewfinder. Frame actions (stops, callbacks,
sounds) are the stage code's; here are only frames, labels, names and placements.
Pippa's own motions are baked from the rig (rig.py), one key per frame.
"""
import functools
import math

import director_json
import film_svg
from kit import (OFF_PRESS, L, Symbols, arms, graphics, hud_layers, keys_of, loop, merge, press_area, text,
                 write_alone)
from rig import REST, body_layers, sample

SYM = Symbols()
sym = SYM.add
g = graphics("art/film_shoot.svg", film_svg.OFFSETS)   # a piece of the film shoot's sheet
hit = functools.partial(press_area, "FilmHitArea")
POSES = [f"pos{i}Anim" for i in range(1, 9)]

# ---------------------------------------------------------------- where things stand
PIPPA = (400, 452)
PIPPA_SCALE = 0.95
DIRECTOR = (196, 452)
STILL_CLAPPER = (292, 410)       # on its stool, its legs clear of the bottom edge
CLAPPER_UP = (300, 196)          # where it comes to be struck
CLAPPER_UP_SCALE = 1.15
CLAPPER_STILL_SCALE = 0.55
ZOOM_FEET = (400, 466)           # Pippa's feet in the close-up: the lowest of her poses clears the bottom edge
ZOOM_PIPPA = 1.3               # and her arms raised clear the plates at the top
WALK_SIDE = 172                  # how far she walks each way, in her path's units
VIEWFINDER = (403.4, 236)
FLOOR_STAR = (400, 452)          # under Pippa's feet, clear of the bottom edge at 480
FOCUS_FULL = 75                  # the bar's "end": full, where the stage sets it
FACE_BOX = (-52, -262, 104, 104)  # her face area around her feet, at her own size


sym("FilmHitArea", 1, [L("area", g("fs_hit", (50, 50)))])

# ================================================================ the studio
# ---------------------------------------------------------------- lights: 1 off, 2 on
sym("FilmLights", 2, [
    L("glow", g("fs_lights_glow", frames=2)),
    L("beams", g("fs_lights_beams", frames=2)),
    L("stands", g("fs_lights_stands")),
    L("heads", g("fs_lights_off", frames=1), g("fs_lights_on", frames=2)),
])

# ---------------------------------------------------------------- the camera and its operator
OPX, OPY = film_svg.OPERATOR
SHOULDER = (OPX - 14, OPY - 100)


def operator(frames):
    """The operator from per-frame (lean, arm angle, nod): he leans over the camera."""
    legs, body, head, arm = [], [], [], []
    for lean, arm_rot, nod in frames:
        legs.append({"x": OPX, "y": OPY})
        body.append({"x": OPX, "y": OPY - 48, "rotation": lean})
        a = math.radians(lean)  # he turns about his hips, 48 above his feet
        head.append({"x": OPX, "y": OPY - 48, "rotation": lean + nod})
        # His shoulder, 14 left of and 52 above his hips, turns with him.
        sx = OPX - 14 * math.cos(a) + 52 * math.sin(a)
        sy = OPY - 48 - 14 * math.sin(a) - 52 * math.cos(a)
        arm.append({"x": sx, "y": sy, "rotation": arm_rot + lean})
    return [
        L("opLegs", g("fs_op_legs", keys=keys_of(legs))),
        L("opBody", g("fs_op_body", (0, -48), keys=keys_of(body))),
        L("opHead", g("fs_op_head", (0, -48), keys=keys_of(head))),
        L("opArm", g("fs_op_arm", keys=keys_of(arm))),
    ]


def reels(n, turn):
    out = []
    for i, (x, y) in enumerate((film_svg.REEL_A, film_svg.REEL_B)):
        out.append(L(f"reel{i + 1}", g("fs_reel", keys=keys_of(
            [{"x": x, "y": y, "rotation": (turn * f + 20 * i) % 360} for f in range(n)]))))
    return out


CAM = {"symbol": "FilmCamera", "x": film_svg.CAMERA_SHIFT}
REC = film_svg.REC
sym("FilmCameraIdle", 1, [L("camera", CAM)] + reels(1, 0) + operator([(0, 12, 0)]))
# Starting: he leans in, reaches for the switch and the light comes on (8 frames).
start = [(0, 12, 0), (-4, 30, -3), (-9, 52, -6), (-13, 70, -8), (-15, 78, -8), (-15, 80, -6), (-14, 76, -6),
         (-14, 72, -6)]
sym("FilmCameraStart", 8, [L("camera", CAM)] + reels(8, 0) + operator(start) + [
    L("rec", g("fs_rec_on", frames=[6, 8], x=REC[0], y=REC[1]))])
# Rolling: the reels turn, the light blinks, he watches through the eyepiece.
ROLL = 16
sym("FilmCameraRoll", ROLL, [L("camera", CAM)] + reels(ROLL, 22.5) + operator(
    [(-14, 72, -6 + 1.5 * math.sin(2 * math.pi * f / ROLL)) for f in range(ROLL)]) + [
    L("rec", g("fs_rec_on", frames=[1, 8], x=REC[0], y=REC[1])),
    L("film", g("fs_film_loop", x=(film_svg.REEL_A[0] + film_svg.REEL_B[0]) / 2, y=film_svg.REEL_A[1] - 6))])
# 1 idle; 2 the operator starts it (mc); 3 it rolls.
sym("FilmStudioCamera", 3, [L("camera",
    {"symbol": "FilmCameraIdle", "frames": 1},
    {"symbol": "FilmCameraStart", "name": "mc", "frames": 2},
    {"symbol": "FilmCameraRoll", "name": "mc", "frames": 3})])

# ---------------------------------------------------------------- the director's calls
# His calls are his praise lines with other words: a clip at each label, child `diag`.
CALLS = [("lightDiag", "FilmDirectorLights", 13, 5, "Lights!", 30, 1.3),
         ("cameraDiag", "FilmDirectorCamera", 11, 7, "Camera!", 28, 1.42),
         ("actionDiag", "FilmDirectorAction", 11, 5, "Action!", 29, 1.36)]
for _, name, frames, at, word, size, wide in CALLS:
    sym(name, frames, director_json.praise(frames, at, word, size, wide))
frame, labels = 2, []
pls = [{"symbol": "DirectorIdle", "name": "innerDirector", "frames": 1}]
for label, name, frames, *_ in CALLS:
    labels.append((label, frame))
    pls.append({"symbol": name, "name": "diag", "frames": [frame, frame + frames - 1]})
    frame += frames
sym("FilmDirector", frame - 1, [L("director", *pls)], labels)

# ---------------------------------------------------------------- Pippa in the studio
sway = lambda t: dict(head=1.4 * math.sin(t), lean=0.6 * math.sin(t), y=-0.5 * (1 - math.cos(2 * t)) / 2)
look_light = merge(arms("r", (98, 96), "down"), dict(head=-9, lean=-3, lu=12, ll=-8))
look_camera = merge(arms("l", (206, 130), "down"), dict(head=8, lean=3, ru=10, rl=-6))
look_action = merge(arms("r", (144, 170), "out"), arms("l", (156, 170), "out"), dict(head=-7, lean=-1.5))
for name, pose, face in [("FilmPippaLookLights", look_light, "PippaFaceSurprised"),
                         ("FilmPippaLookCamera", look_camera, "PippaFace"),
                         ("FilmPippaLookAction", look_action, "PippaFaceHappy")]:
    sym(name, 24, body_layers(loop(24, lambda t, p=pose: merge(p, {k: p.get(k, 0) + v for k, v in sway(t).items()})),
                              [(1, face)]))

# Clapping: hands meet in front of her chest twice a loop.
clap = []
for f in range(12):
    s = (1 + math.cos(2 * math.pi * f / 6)) / 2          # 1 apart, 0 together
    d = 5 + 22 * s
    p = dict(REST)
    p.update(arms("r", (150 - d, 166 - 6 * s), "out"))
    p.update(arms("l", (150 + d, 166 - 6 * s), "out"))
    p.update(y=-2.5 * abs(math.sin(2 * math.pi * f / 12)), head=3 * math.sin(2 * math.pi * f / 12))
    clap.append(p)
sym("FilmPippaClap", 12, body_layers(clap, [(1, "PippaFaceLaugh")],
                                     {"r": [(1, "arm_r_lower_open")], "l": [(1, "arm_l_lower_open")]}))

STUDIO = [("normal", "Pippa", 1), ("viewLight", "FilmPippaLookLights", 1), ("laugh", "PippaLaugh", 16),
          ("viewCamera", "FilmPippaLookCamera", 1), ("clap", "FilmPippaClap", 12),
          ("viewAction", "FilmPippaLookAction", 1), ("kissAnim", "PippaPose4", 16), ("endLaugh", "PippaLaugh", 16)]
frame, labels, pls = 1, [], []
for label, name, n in STUDIO:
    labels.append((label, frame))
    pls.append({"symbol": name, "frames": [frame, frame + n - 1] if n > 1 else frame})
    frame += n
sym("FilmStudioPippa", frame - 1, [L("pippa", *pls)], labels)
sym("FilmStudioPippaHolder", 1, [L("pippa", {"symbol": "FilmStudioPippa", "name": "innerPippa", "scale": PIPPA_SCALE})])

# ---------------------------------------------------------------- the clapperboard
# 1-5 up from its stool, 6-11 the stick opens, 12 it snaps shut, 13-17 back down.
def lerp(a, b, t):
    return a + (b - a) * t


cl, stick, puff = [], [], []
for f in range(1, 18):
    if f <= 5:
        t = (f - 1) / 4
        e = min(1.08, 1 - (1 - t) ** 3 + 0.25 * math.sin(math.pi * t) * (t > 0.6))
        pos, sc, rot = (lerp(STILL_CLAPPER[0], CLAPPER_UP[0], e), lerp(STILL_CLAPPER[1], CLAPPER_UP[1], e)), \
            lerp(CLAPPER_STILL_SCALE, CLAPPER_UP_SCALE, min(1, e)), -6 * math.sin(math.pi * t)
        open_ = 0
    elif f <= 12:
        pos, sc, rot = CLAPPER_UP, CLAPPER_UP_SCALE, 0
        open_ = {6: 8, 7: 18, 8: 26, 9: 30, 10: 30, 11: 24, 12: 0}[f]
        if f == 12:
            sc = CLAPPER_UP_SCALE * 1.06
    else:
        t = (f - 12) / 5
        e = t * t * (3 - 2 * t)
        pos, sc, rot = (lerp(CLAPPER_UP[0], STILL_CLAPPER[0], e), lerp(CLAPPER_UP[1], STILL_CLAPPER[1], e)), \
            lerp(CLAPPER_UP_SCALE, CLAPPER_STILL_SCALE, e), 5 * math.sin(math.pi * t)
        open_ = 0
    cl.append({"x": pos[0], "y": pos[1], "scale": sc, "rotation": rot})
    a = math.radians(rot)
    hx, hy = -50 * sc, -30 * sc
    stick.append({"x": pos[0] + hx * math.cos(a) - hy * math.sin(a), "y": pos[1] + hx * math.sin(a) + hy * math.cos(a),
                  "scale": sc, "rotation": rot - open_})
for f in range(12, 16):
    t = (f - 12) / 3
    puff.append({"x": CLAPPER_UP[0] - 62, "y": CLAPPER_UP[1] - 40, "scale": 0.8 + 0.6 * t, "alpha": 1 - t})
sym("FilmClapper", 17, [
    L("board", g("fs_clap_board", keys=keys_of(cl))),
    L("stick", g("fs_clap_stick", keys=keys_of(stick))),
    L("puff", g("fs_clap_puff", frames=[12, 15], keys=keys_of(puff, 12))),
])
sym("FilmClapperHolder", 2, [L("clapper", {"symbol": "FilmClapper", "name": "mc", "frames": 2})])
sym("FilmClapperStill", 1, [
    L("stool", g("fs_stool", x=STILL_CLAPPER[0], y=STILL_CLAPPER[1] + 24)),
    L("board", g("fs_clap_board", x=STILL_CLAPPER[0], y=STILL_CLAPPER[1], scale=CLAPPER_STILL_SCALE)),
    L("stick", g("fs_clap_stick", x=STILL_CLAPPER[0] - 50 * CLAPPER_STILL_SCALE,
                 y=STILL_CLAPPER[1] - 30 * CLAPPER_STILL_SCALE, scale=CLAPPER_STILL_SCALE)),
])

# ---------------------------------------------------------------- the pointing hand
# 1-2 nothing; 3 at the left lamp, 4 at the camera, 5 at the clapperboard.
sym("FilmHandHolder", 5, [L("hand",
    {"symbol": "HintHand", "frames": 3, "x": 112, "y": 156, "rotation": -40},
    {"symbol": "HintHand", "frames": 4, "x": 540, "y": 372, "rotation": -28},
    {"symbol": "HintHand", "frames": 5, "x": 300, "y": 246, "rotation": 0})])

# ================================================================ the close-up
# ---------------------------------------------------------------- Pippa walking and posing
def walk_cycle(n=22):
    """In place: two strides a cycle, legs lifting in turn, arms swinging, a bob."""
    out = []
    for f in range(n):
        ph = 2 * math.pi * 2 * f / n
        s = math.sin(ph)
        p = dict(REST)
        p.update(y=-3 * abs(s), head=1.5 * s, rot=1.2 * s,
                 legR=8 * max(0.0, s), legL=8 * max(0.0, -s),
                 legRS=1 - 0.16 * max(0.0, s), legLS=1 - 0.16 * max(0.0, -s),
                 ru=REST["ru"] + 18 * max(0.0, -s), lu=REST["lu"] + 18 * max(0.0, s),
                 rl=REST["rl"] - 10 * max(0.0, -s), ll=REST["ll"] - 10 * max(0.0, s), skirt=-2 * s)
        out.append(p)
    return out


sym("FilmPippaWalk", 22, body_layers(walk_cycle(), [(1, "PippaFace")]))
stand_keys = [(1, dict(y=-2, legR=5, legRS=0.9, lu=REST["lu"] + 10), "quadOut"), (5, {}, "linear")]
sym("FilmPippaToStand", 5, body_layers(sample(stand_keys, 5), [(1, "PippaFace")]))

BODY = [("normal", "Pippa"), ("walkAnim", "FilmPippaWalk"), ("walkToNormal", "FilmPippaToStand")] + \
       [(p, f"PippaPose{i + 1}") for i, p in enumerate(POSES)]
sym("FilmZoomPippa", len(BODY), labels=[(label, i + 1) for i, (label, _) in enumerate(BODY)], layers=[
    L("pippa", *[{"symbol": s, "name": "innerPippa1", "frames": i + 1} for i, (_, s) in enumerate(BODY)]),
    L("face", hit("hitFace", FACE_BOX, mouseEnabled=False)),
])

# The path: 1 in the middle; 2-36 out to her right (the screen's left) and back,
# 37-70 out to the other side and back. 36 and 70 return to 1.
def path(sign, n):
    out = []
    for k in range(n):
        t = k / (n - 1)
        out.append({"x": sign * WALK_SIDE * math.sin(math.pi * t)})
    return out


left = path(-1, 35)       # frames 2-36
right = path(1, 34)       # frames 37-70
sym("FilmPath", 70, [L("pippa", {"symbol": "FilmZoomPippa", "name": "innerPippa",
                                 "keys": keys_of([{}] + left + right)})])

# ---------------------------------------------------------------- the zoom
# 1 far, 2 nearing, 3 close (it rests there), 4 going back, 5 far.
zoom = [0.78, 0.9, 1.0, 0.9, 0.78]
scene, walker = [], []
for z in zoom:
    scene.append({"x": 400, "y": 300 + 40 * (1 - z), "scale": z})
    walker.append({"x": 400, "y": 300 + (ZOOM_FEET[1] - 300) * z + 40 * (1 - z), "scale": ZOOM_PIPPA * z})
star = [{"x": k["x"], "y": k["y"] + film_svg.CLOSE_STAR * k["scale"], "scale": k["scale"]} for k in scene]
sym("FilmZoom", 5, [
    L("scene", g("fs_close_scene", keys=keys_of(scene))),
    L("star", g("fs_close_star", name="floorStar", keys=keys_of(star))),
    L("pippa", {"symbol": "FilmPath", "name": "pippa", "keys": keys_of(walker)}),
])

# ---------------------------------------------------------------- the viewfinder
# The focus bar: it fills from its left end and is full from "end" on.
BAR_X = -film_svg.BAR_W / 2 + 10
sym("FilmFocusBar", FOCUS_FULL, labels=[("start", 1), ("end", FOCUS_FULL)], layers=[
    L("track", g("fs_bar_track", x=BAR_X)),
    L("fill", g("fs_bar_fill", keys=[{"frame": 1, "x": BAR_X, "scaleX": 0.04, "tween": "linear"},
                                     {"frame": FOCUS_FULL, "x": BAR_X, "scaleX": 1.0}])),
    L("icon", g("fs_bar_icon", x=BAR_X - 18)),
])
# 1 neutral, 2 out of focus, 3 in focus, 4 as the close-up opens.
sym("FilmViewfinder", 4, [
    L("mask", g("fs_vf_mask")),
    # The window's corners, named so the stage can keep them clear of the plates above.
    L("frame", g("fs_vf_neutral", frames=1, name="window"), g("fs_vf_blur", frames=2, name="window"),
      g("fs_vf_focus", frames=3, name="window"), g("fs_vf_ready", frames=4, name="window")),
    L("rec", g("fs_vf_rec", x=-film_svg.VIEW_W / 2 + 36, y=-film_svg.VIEW_H / 2 + 20)),
    L("bar", {"symbol": "FilmFocusBar", "name": "bar1", "y": film_svg.VIEW_H / 2 + 26}),
])

# ---------------------------------------------------------------- the help panel
# 1 closed; 2-6 it pops up and stays open on 6.
pop = [(0.3, 0), (0.8, 0.8), (1.08, 1), (0.97, 1), (1.0, 1)]
panel_keys = [{"x": 400, "y": 240, "scale": s, "alpha": a} for s, a in pop]
# In the card's picture Pippa's face sways from side to side, the viewfinder on it and a
# finger under it, with speed marks behind her: a little film of what to do, and
# nothing in it that looks like a button.
DEMO = 48
SWAY = 32
face, finder, hand, trail = [], [], [], []
for f in range(DEMO):
    t = 2 * math.pi * f / DEMO
    x, v = SWAY * math.sin(t), math.cos(t)   # v: which way and how fast she goes
    face.append({"x": x - 2, "y": -27, "scale": 0.5})
    finder.append({"x": x, "y": -49, "scale": 0.62})
    hand.append({"x": x + 3, "y": -34, "scale": 0.42, "rotation": -6})
    side = 1 if v >= 0 else -1
    trail.append({"x": x - side * 44, "y": -46, "scaleX": side * 0.7, "scaleY": 0.7,
                  "alpha": min(1.0, max(0.0, abs(v) * 1.8 - 0.3))})
sym("FilmHelpDemo", DEMO, [
    L("trail", g("fs_help_trail", keys=keys_of(trail))),
    L("face", {"symbol": "PippaFace", "keys": keys_of(face)}),
    L("finder", g("fs_vf_focus", keys=keys_of(finder))),
    L("hand", {"graphic": "art/hints.svg#tap_hand", "origin": [80, 60], "keys": keys_of(hand)}),
])
sym("FilmHelpCard", 1, [
    L("panel", g("fs_help_panel")),
    L("scene", g("fs_close_scene", x=0, y=-49, scale=0.17)),
    L("demo", dict({"symbol": "FilmHelpDemo"}, **OFF_PRESS)),
    L("words", text("Keep the camera on Pippa's face!", 26, [-220, 40, 440, 36])),
    L("words2", text("Follow her with your finger.", 22, [-220, 78, 440, 30])),
])
sym("FilmHelp", 6, [
    L("veil", g("fs_help_veil", frames=[2, 6], keys=keys_of([{"alpha": a} for a in (0.3, 0.7, 1, 1, 1)], 2))),
    L("card", {"symbol": "FilmHelpCard", "frames": [2, 6], "keys": keys_of(panel_keys, 2)}),
    # The close button rides on the card's corner.
    L("close", {"symbol": "ButtonClose", "name": "btnClose", "frames": [2, 6], "keys": keys_of(
        [{"x": 400 + 222 * s, "y": 240 - 132 * s, "scale": 0.8 * s, "alpha": a} for s, a in pop], 2)}),
])

# ================================================================ the stage
LX, LY = film_svg.LAMP_L
RX = film_svg.LAMP_R[0]
sym("Step5_Limelight", 2, cls="Step5_Limelight", layers=[
    L("set", g("fs_set", frames=1), g("fs_close_wall", frames=2)),
    L("star", g("fs_floor_star", name="floorStar", frames=1, x=FLOOR_STAR[0], y=FLOOR_STAR[1])),
    # ---- the studio
    L("lights", dict({"symbol": "FilmLights", "name": "lights", "frames": 1}, **OFF_PRESS)),
    L("hitLight", hit("hitLight", (LX - 46, 90, 110, 370), frames=1)),
    L("hitLight1", hit("hitLight1", (RX - 64, 90, 110, 370), frames=1)),
    L("camera", {"symbol": "FilmStudioCamera", "name": "camera", "frames": 1, "mouseChildren": False}),
    L("director", dict({"symbol": "FilmDirector", "name": "director", "frames": 1, "x": DIRECTOR[0],
                        "y": DIRECTOR[1]}, **OFF_PRESS)),
    L("clapperMc1", dict({"symbol": "FilmClapperStill", "name": "clapperMc1", "frames": 1}, **OFF_PRESS)),
    L("pippa", dict({"symbol": "FilmStudioPippaHolder", "name": "pippa", "frames": 1, "x": PIPPA[0], "y": PIPPA[1]},
                    **OFF_PRESS)),
    L("clapperMc", {"symbol": "FilmClapperHolder", "name": "clapperMc", "frames": 1, "mouseChildren": False}),
    L("hand1", dict({"symbol": "FilmHandHolder", "name": "hand1", "frames": 1}, **OFF_PRESS)),
    # ---- the close-up
    L("cameraZoom", dict({"symbol": "FilmZoom", "name": "cameraZoom", "frames": 2}, **OFF_PRESS)),
    L("Dpatch", dict({"symbol": "FilmViewfinder", "name": "Dpatch", "frames": 2, "x": VIEWFINDER[0],
                      "y": VIEWFINDER[1]}, **OFF_PRESS)),
    # ---- on both views
] + hud_layers("02:00", [1, 2]) + [
    L("help", {"symbol": "ButtonHelp", "name": "btnHelp", "frames": 2, "x": 742, "y": 424}),
    L("tutMc", {"symbol": "FilmHelp", "name": "tutMc", "frames": 2}),
    L("story", {"symbol": "StoryPopUp", "name": "popMc", "frames": [1, 2]}),
    # the brand logo above the story panel, which dims the stage: the logo that shows there
    # answers a press
    L("logo", {"symbol": "KipLogo_Limelight", "name": "circleLogo", "frames": [1, 2], "x": 58, "y": 432}),
    L("levelUp", {"symbol": "LevelUp", "name": "levelUp", "frames": [1, 2]}),
])

if __name__ == "__main__":
    write_alone(SYM.text(), "film_shoot.json")
