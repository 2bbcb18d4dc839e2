"""Pippa's eight poses, her laugh and her cheer, and the clips that hold them."""
import math

import rig
from kit import arms, merge
from rig import REST, sample, body_layers

# Length of each pose and the frame where it is struck in full (the camera of the
# photo shoot takes its picture there; the cards show that moment).
POSES = {
    "pos1Anim": (18, 8),   # hand on hip
    "pos2Anim": (17, 8),   # peace sign
    "pos3Anim": (19, 9),   # twirl
    "pos4Anim": (15, 6),   # blowing a kiss
    "pos5Anim": (14, 6),   # jump with arms up
    "pos6Anim": (13, 5),   # hands under chin
    "pos7Anim": (14, 5),   # wave
    "pos8Anim": (16, 7),   # star pose
}


def pose1():
    n = 18
    strike = merge(arms("l", (176, 184), "out"), dict(ru=13, rl=-8, lean=-5, rot=1.5, head=7, legR=7, x=-2))
    keys = [(1, {}, "quadOut"), (5, strike, "quadInOut"), (7, merge(strike, dict(head=8.5)), "quadInOut"),
            (12, strike, "quadInOut"), (18, REST, "linear")]
    faces = [(1, "PippaFace"), (3, "PippaFacePose"), (15, "PippaFace")]
    return sample(keys, n), faces, {}, []


def pose2():
    n = 17
    up = merge(arms("r", (95, 110), "down"), dict(lu=16, ll=-8, head=-8, lean=-3))
    keys = [(1, {}, "backOut"), (5, up, "quadInOut"), (8, merge(up, dict(head=-9.5)), "quadInOut"),
            (12, up, "quadInOut"), (17, REST, "linear")]
    faces = [(1, "PippaFace"), (3, "PippaFacePose"), (15, "PippaFace")]
    hands = {"r": [(1, "arm_r_lower"), (3, "arm_r_lower_peace"), (15, "arm_r_lower")]}
    return sample(keys, n), faces, hands, []


def pose3():
    n = 19
    out = dict(ru=78, rl=-14, lu=78, ll=-14, y=-4, skirtSX=1.14, skirtSY=0.96)
    keys = [(1, {}, "quadOut"), (4, merge(out, dict(spin=0)), "linear"),
            (14, merge(out, dict(spin=360)), "quadInOut"), (19, dict(REST, spin=360), "linear")]
    p = sample(keys, n, dict(REST, spin=0.0))
    for f in p:
        s = math.cos(math.radians(f.pop("spin")))
        f["sx"] = s if abs(s) > 0.3 else math.copysign(0.3, s)
        # The skirt flares most while she turns.
        f["skirtSX"] = f["skirtSX"] + 0.12 * (1 - abs(s))
    faces = [(1, "PippaFace"), (3, "PippaFaceLaugh"), (17, "PippaFace")]
    return p, faces, {}, []


def pose4():
    n = 15
    at_mouth = merge(arms("r", (135, 128), "down"), dict(head=-4))
    thrown = merge(arms("r", (90, 104), "down"), dict(head=5, lean=-3))
    keys = [(1, {}, "backOut"), (4, at_mouth, "linear"), (7, at_mouth, "backOut"), (9, thrown, "linear"),
            (11, thrown, "quadInOut"), (15, REST, "linear")]
    p = sample(keys, n)
    faces = [(1, "PippaFace"), (3, "PippaFaceKiss"), (8, "PippaFacePose"), (14, "PippaFace")]
    hands = {"r": [(1, "arm_r_lower"), (8, "arm_r_lower_open"), (13, "arm_r_lower")]}
    # The kiss leaves the hand and floats away.
    m = rig.world(p[8 - 1])
    hx, hy = rig.apply(m["arm_r_lower"], (130, 209))
    heart = [{"frame": 8, "x": round(hx - 4, 2), "y": round(hy - 6, 2), "scale": 0.35, "rotation": -15, "tween": "quadOut"},
             {"frame": 12, "x": round(hx - 30, 2), "y": round(hy - 36, 2), "scale": 0.9, "rotation": -5, "tween": "quadIn"},
             {"frame": 15, "x": round(hx - 42, 2), "y": round(hy - 52, 2), "scale": 0.8, "rotation": 6, "alpha": 0}]
    extras = [("kiss", "kiss_heart", (150, 40), heart, (8, 15))]
    return p, faces, hands, extras


def pose5():
    n = 14
    crouch = dict(y=6, sy=0.92, sx=1.05, ru=24, rl=12, lu=24, ll=12, head=3)
    # Arms up and out in a V: straight up, her hands would only reach her cheeks.
    apex = dict(y=-40, sy=1.04, sx=0.98, ru=140, rl=-4, lu=140, ll=-4, legR=-4, legL=-4, legRS=0.86, legLS=0.86, head=0, skirtSX=1.08)
    land = dict(y=5, sy=0.93, sx=1.05, ru=70, rl=-10, lu=70, ll=-10, legR=2, legL=2, skirtSX=1.0)
    keys = [(1, {}, "quadOut"), (3, crouch, "quadOut"), (6, apex, "linear"), (7, dict(apex, y=-38), "quadIn"),
            (10, land, "quadOut"), (14, REST, "linear")]
    faces = [(1, "PippaFace"), (4, "PippaFaceLaugh"), (12, "PippaFace")]
    return sample(keys, n), faces, {}, []


def pose6():
    n = 13
    chin = merge(arms("r", (141, 142), "down"), arms("l", (159, 142), "down"), dict(head=7, lean=2, y=1))
    keys = [(1, {}, "backOut"), (4, chin, "quadInOut"), (6, merge(chin, dict(head=9)), "quadInOut"),
            (9, chin, "quadInOut"), (13, REST, "linear")]
    faces = [(1, "PippaFace"), (3, "PippaFaceHappy"), (11, "PippaFace")]
    return sample(keys, n), faces, {}, []


def pose7():
    n = 14
    up = merge(arms("r", (90, 121), "out"), dict(head=-5, lean=-2))
    keys = [(1, {}, "backOut"), (3, up, "quadInOut"), (5, merge(up, dict(rl=up["rl"] + 26)), "quadInOut"),
            (7, merge(up, dict(rl=up["rl"] - 16)), "quadInOut"), (9, merge(up, dict(rl=up["rl"] + 26)), "quadInOut"),
            (11, up, "quadInOut"), (14, REST, "linear")]
    faces = [(1, "PippaFace"), (3, "PippaFaceCheer"), (13, "PippaFace")]
    hands = {"r": [(1, "arm_r_lower"), (3, "arm_r_lower_open"), (13, "arm_r_lower")]}
    return sample(keys, n), faces, hands, []


def pose8():
    n = 16
    star = dict(ru=118, rl=-4, lu=118, ll=-4, legR=20, legL=20, y=-16, skirtSX=1.1, skirtSY=0.97)
    keys = [(1, {}, "quadOut"), (3, dict(y=4, sy=0.95, sx=1.03, ru=30, lu=30), "backOut"), (6, star, "quadInOut"),
            (10, dict(star, y=-18), "quadIn"), (12, dict(y=3, sy=0.95, sx=1.03, ru=40, lu=40), "quadOut"),
            (16, REST, "linear")]
    p = sample(keys, n)
    faces = [(1, "PippaFace"), (4, "PippaFaceLaugh"), (13, "PippaFace")]
    hands = {"r": [(1, "arm_r_lower"), (4, "arm_r_lower_open"), (12, "arm_r_lower")],
             "l": [(1, "arm_l_lower"), (4, "arm_l_lower_open"), (12, "arm_l_lower")]}
    extras = []
    for i, (dx, dy, f0) in enumerate([(-92, -215, 6), (88, -222, 7), (0, -262, 8)]):
        extras.append((f"twinkle{i + 1}", "sparkle", (150, 40), [
            {"frame": f0, "x": dx, "y": dy, "scale": 0.1, "rotation": 0, "tween": "backOut"},
            {"frame": f0 + 2, "x": dx, "y": dy, "scale": 0.6, "rotation": 25, "tween": "quadIn"},
            {"frame": f0 + 5, "x": dx, "y": dy - 4, "scale": 0.15, "rotation": 60, "alpha": 0}], (f0, f0 + 5)))
    return p, faces, hands, extras


BUILDERS = [pose1, pose2, pose3, pose4, pose5, pose6, pose7, pose8]

# What a picture adds so the pose reads at the size of a card: the kiss's heart, which
# in the animation only leaves her hand after the moment the picture shows.
STILL_EXTRAS = {
    "pos4Anim": [("kiss", "kiss_heart", (150, 40), {"x": -74, "y": -204, "scale": 1.1, "rotation": -12})],
}


def laugh():
    n = 16
    tummy = merge(arms("r", (139, 181), "out"), arms("l", (161, 181), "out"))
    out = []
    for f in range(n):
        t = 2 * math.pi * f / n
        p = dict(REST)
        p.update(tummy)
        p.update(y=-3.0 * abs(math.sin(t)), head=5 * math.sin(t), lean=1.5 * math.sin(t),
                 sy=1 - 0.015 * abs(math.cos(t)))
        out.append(p)
    return out


def cheer():
    up = dict(ru=150, rl=8, lu=150, ll=8, y=-28, legR=6, legL=6)
    keys = [(1, {}, "hold"), (2, {}, "quadOut"), (4, dict(y=5, sy=0.93, sx=1.04, ru=30, lu=30), "quadOut"),
            (7, up, "quadIn"), (10, dict(y=4, sy=0.94, sx=1.04, ru=60, lu=60), "quadOut"),
            (13, dict(up, y=-22), "quadIn"), (16, dict(y=4, sy=0.94, sx=1.04, ru=50, lu=50), "quadOut"),
            (21, REST, "linear")]
    faces = [(1, "PippaFace"), (3, "PippaFaceLaugh"), (19, "PippaFace")]
    hands = {"r": [(1, "arm_r_lower"), (5, "arm_r_lower_open"), (17, "arm_r_lower")],
             "l": [(1, "arm_l_lower"), (5, "arm_l_lower_open"), (17, "arm_l_lower")]}
    return sample(keys, 21), faces, hands


def build(sym, face):
    face("PippaFaceCheer", "PippaEyes", "brows_up", "mouth_grin")

    still_params, still_faces, still_hands, still_extras = [], [], {"r": [], "l": []}, []
    for i, (label, (n, peak)) in enumerate(POSES.items()):
        p, faces, hands, extras = BUILDERS[i]()
        assert len(p) == n, label
        num = i + 1
        sym(f"PippaPose{num}", n, layers=body_layers(p, faces, hands, extras))
        # The pose as a picture, for the cards and the director's bubble.
        fr = i + 1
        # A picture keeps her near the ground, so a jump fits in a photo.
        still = dict(p[peak - 1])
        still["y"] = max(still["y"], -14.0)
        still_params.append(still)
        face_at = max((f, s) for f, s in faces if f <= peak)[1]
        still_faces.append((fr, face_at))
        for side in ("r", "l"):
            plan = hands.get(side, [(1, f"arm_{side}_lower")])
            still_hands[side].append((fr, max((f, s) for f, s in plan if f <= peak)[1]))
        for name, gid, pivot, keys, (a, b) in extras:
            if a <= peak <= b:
                k = max(keys, key=lambda k: k.get("scale", 1))
                k = {q: v for q, v in k.items() if q not in ("tween", "frame")}
                k["frame"] = fr
                still_extras.append((f"{name}Still", gid, pivot, [k], (fr, fr)))
        for name, gid, pivot, k in STILL_EXTRAS.get(label, []):
            still_extras.append((f"{name}Still", gid, pivot, [dict(k, frame=fr)], (fr, fr)))
    # One still per pose, and the picture clip that shows one of them per frame.
    extra_by_frame = {}
    for name, gid, pivot, keys, span in still_extras:
        extra_by_frame.setdefault(span[0], []).append((name, gid, pivot, keys))
    pics = []
    for i, label in enumerate(POSES):
        fr = i + 1
        layers = body_layers([still_params[i]], [(1, still_faces[i][1])],
                             {s: [(1, still_hands[s][i][1])] for s in ("r", "l")})
        for name, gid, pivot, keys in extra_by_frame.get(fr, []):
            pl = rig.graphic(gid, pivot)
            k = dict(keys[0])
            k["frame"] = 1
            pl["keys"] = [k]
            layers.append({"name": name, "placements": [pl]})
        sym(f"PippaPoseStill{fr}", 1, layers=layers)
        pics.append({"symbol": f"PippaPoseStill{fr}", "frames": fr})
    labels = [(f"fr_{label}", i + 1) for i, label in enumerate(POSES)]
    sym("PippaPosePicture", len(POSES), labels=labels, layers=[{"name": "pose", "placements": pics}])

    sym("PippaLaugh", 16, layers=body_layers(laugh(), [(1, "PippaFaceLaugh")]))
    cp, cf, ch = cheer()
    sym("PippaCheer", 21, layers=body_layers(cp, cf, ch))

    # Pippa on a stage: at rest, in each pose, and laughing at the end.
    frame = 2
    labels = [("normal", 1)]
    placements = [{"symbol": "Pippa", "name": "innerPippa", "frames": 1}]
    for i, (label, (n, _)) in enumerate(POSES.items()):
        labels.append((label, frame))
        placements.append({"symbol": f"PippaPose{i + 1}", "name": "innerPippa", "frames": [frame, frame + n - 1]})
        frame += n
    labels.append(("endLaugh1", frame))
    placements.append({"symbol": "PippaLaugh", "name": "innerPippa", "frames": [frame, frame + 15]})
    frame += 16
    sym("PippaPoses", frame - 1, labels=labels, layers=[{"name": "pippa", "placements": placements}])
