#!/usr/bin/env python3
"""Writes assets/symbols/director.json: the director at rest, his three praise
dialogues and his thinking bubble."""
import math

import director_svg
from kit import Symbols, graphics, placement_keys, text, write_alone
from rig import R, S, T, about, key_of, mul, sample, spans_of

GROUND = (150.0, 290.0)
NECK = (150.0, 160.0)
BODY = (150.0, 213.0)
SH_R, SH_L = (106.5, 183.0), (193.5, 183.0)
EL_R, EL_L = (106.5, 203.0), (193.5, 203.0)
UP, LO = 20.0, 25.0

REST = dict(y=0.0, sy=1.0, lean=0.0, head=0.0, ru=4.0, rl=-3.0, lu=4.0, ll=-3.0)
SYM = Symbols()
sym = SYM.add
g = graphics("art/director.svg", director_svg.OFFSETS)


def world(p):
    root = mul(T(-GROUND[0], p["y"] - GROUND[1]), about(GROUND, S(1, p["sy"])))
    body = mul(root, about(GROUND, R(p["lean"])))
    m = {"legs": root, "body": body}
    m["head"] = mul(body, about(NECK, R(p["head"])))
    m["ru"] = mul(body, about(SH_R, R(p["ru"])))
    m["rl"] = mul(m["ru"], about(EL_R, R(p["rl"])))
    m["lu"] = mul(body, about(SH_L, R(-p["lu"])))
    m["ll"] = mul(m["lu"], about(EL_L, R(-p["ll"])))
    return m


PIV = {"legs": GROUND, "body": BODY, "head": NECK, "ru": SH_R, "rl": EL_R, "lu": SH_L, "ll": EL_L}


def layers_of(params, eyes, mouth, hand_r, hand_l, extras=()):
    n = len(params)
    mats = [world(p) for p in params]

    def layer(name, which, pattern):
        pls = []
        for a, b, gid in spans_of(pattern, n):
            pl = g(gid, PIV[which])
            if not (a == 1 and b == n):
                pl["frames"] = [a, b]
            pl["keys"] = placement_keys([key_of(mats[i][which], PIV[which]) for i in range(a - 1, b)], a)
            pls.append(pl)
        return {"name": name, "placements": pls}

    out = [layer("legs", "legs", [(1, "dir_legs")]),
           layer("body", "body", [(1, "dir_body")]),
           layer("armRUpper", "ru", [(1, "dir_arm_r_upper")]),
           layer("armRLower", "rl", hand_r),
           layer("head", "head", [(1, "dir_head")]),
           layer("eyes", "head", eyes),
           layer("mouth", "head", mouth),
           layer("armLUpper", "lu", [(1, "dir_arm_l_upper")]),
           layer("armLLower", "ll", hand_l)]
    out += list(extras)
    return out


# ---------------------------------------------------------------- at rest
n = 48
idle = []
for f in range(n):
    t = 2 * math.pi * f / n
    p = dict(REST)
    p.update(sy=1 + 0.012 * math.sin(t), head=1.5 * math.sin(t + 0.5), y=0.0,
             ru=REST["ru"] + 1.2 * math.sin(t), lu=REST["lu"] + 1.2 * math.sin(t))
    idle.append(p)
sym("DirectorIdle", n, layers_of(idle, [(1, "dir_eyes"), (43, "dir_eyes_closed"), (46, "dir_eyes")],
                                 [(1, "dir_mouth_smile")], [(1, "dir_arm_r_lower")], [(1, "dir_arm_l_megaphone")]))

# ---------------------------------------------------------------- praise
# Lowering the megaphone: the hand comes down by his side before he rests.
LOWER = dict(lu=-6.0, ll=-10.0, ru=24.0, rl=-20.0, head=-1.0, lean=0.0)
SPEAK = dict(lu=-60.0, ll=-120.0, ru=78.0, rl=98.0, head=-4.0, lean=-2.0)


def word(words, size, at, last, wide):
    """The word in a starburst that pops up in front of the megaphone."""
    pop = [{"frame": at, "x": 118, "y": -205, "scale": 0.3, "rotation": -8, "tween": "backOut"},
           {"frame": at + 3, "x": 118, "y": -205, "scale": 1.0, "rotation": 0, "tween": "quadInOut"},
           {"frame": last, "x": 120, "y": -208, "scale": 1.06, "rotation": 3}]
    # The burst is stretched to the word; the word itself keeps its shape.
    bk = []
    for k in pop:
        k = dict(k)
        s = k.pop("scale")
        k["scaleX"], k["scaleY"] = round(s * wide, 3), round(s * (1 + (wide - 1) * 0.4), 3)
        bk.append(k)
    burst = g("dir_speech_burst", (0, 0), frames=[at, last], keys=bk)
    txt = text(words, size, [-70, -size * 0.62, 140, size * 1.3], frames=[at, last], keys=[dict(k) for k in pop])
    return [{"name": "burst", "placements": [burst]}, {"name": "word", "placements": [txt]}]


def praise(frames, sound_frame, words, size, wide):
    """The layers of a praise of `frames` frames: he lifts the megaphone and says `words`
    (heard on `sound_frame`), which pop up in a burst `wide` times the word's width."""
    keys = [(1, {}, "backOut"), (4, SPEAK, "linear"), (frames - 3, SPEAK, "quadOut"),
            (frames - 1, LOWER, "quadOut"), (frames, REST, "linear")]
    p = sample(keys, frames, REST)
    # A little hop of delight as he says it.
    for i in range(frames):
        d = i + 1 - sound_frame
        if 0 <= d <= 4:
            p[i]["y"] = -4 * math.sin(math.pi * d / 4)
    mouth = [(1, "dir_mouth_smile"), (sound_frame, "dir_mouth_open"), (min(frames, sound_frame + 4), "dir_mouth_smile")]
    eyes = [(1, "dir_eyes"), (sound_frame, "dir_eyes_happy")]
    hand_r = [(1, "dir_arm_r_lower"), (3, "dir_arm_r_thumb"), (frames - 1, "dir_arm_r_lower")]
    hand_l = [(1, "dir_arm_l_megaphone"), (3, "dir_arm_l_megaphone_up"), (frames - 2, "dir_arm_l_megaphone")]
    return layers_of(p, eyes, mouth, hand_r, hand_l, word(words, size, max(2, sound_frame - 2), frames, wide))


sym("DirectorNiceDiag", 12, praise(12, 6, "Nice!", 34, 1.05))
sym("DirectorSuperbDiag", 12, praise(12, 7, "Superb!", 30, 1.3))
sym("DirectorPerfectDiag", 11, praise(11, 5, "Perfect!", 29, 1.42))

# The director on a stage: at rest on frame 1, and a praise at each label.
frame = 2
labels = []
pls = [{"symbol": "DirectorIdle", "name": "innerDirector", "frames": 1}]
for label, sname in [("niceDiag", "DirectorNiceDiag"), ("superbDiag", "DirectorSuperbDiag"),
                     ("perfectDiag", "DirectorPerfectDiag")]:
    length = SYM[sname]["frames"]
    labels.append((label, frame))
    pls.append({"symbol": sname, "name": "diag", "frames": [frame, frame + length - 1]})
    frame += length
sym("Director", frame - 1, [{"name": "director", "placements": pls}], labels)

# ---------------------------------------------------------------- thinking bubble
# Frame 1 closed, frame 2 opening, frame 3 open; the wanted pose shows in hint.
cloud_keys = [{"frame": 1, "scale": 0.2, "alpha": 0}, {"frame": 2, "scale": 0.75, "alpha": 1},
              {"frame": 3, "scale": 1}]
sym("DirectorThinkBubble", 3, [
    {"name": "puffs", "placements": [g("dir_think_puffs", (0, 0), keys=[
        {"frame": 1, "alpha": 0}, {"frame": 2, "alpha": 1}])]},
    {"name": "cloud", "placements": [g("dir_think_bubble", (0, 0), keys=cloud_keys)]},
    {"name": "hint", "placements": [{"symbol": "PippaPosePicture", "name": "hint", "keys": [
        {"frame": 1, "x": 0, "y": 43, "scale": 0.08, "alpha": 0},
        {"frame": 2, "x": 0, "y": 43, "scale": 0.26, "alpha": 0.8},
        {"frame": 3, "x": 0, "y": 42, "scale": 0.34}]}]},
], [("canAct", 3)])

if __name__ == "__main__":
    write_alone(SYM.text(), "director.json")
