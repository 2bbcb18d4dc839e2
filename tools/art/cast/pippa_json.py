#!/usr/bin/env python3
"""Writes assets/symbols/pippa.json: Pippa's face, eyes, hair and makeup pickers,
the whole girl at rest and in every pose."""
import math

import rig
from kit import Symbols, graphics, loop, write_alone
from rig import NECK, REST, body_layers

SYM = Symbols()
sym = SYM.add
g = graphics(rig.SVG, rig.OFFSETS, NECK)   # a part of her, around her neck unless told


# ---------------------------------------------------------------- hair and shades
for i in range(1, 5):
    sym(f"Style{i}", layers=[{"name": "hair", "placements": [g(f"style{i}")]}])
# Shade 1 is no eye shadow at all.
sym("Shade1")
for i, name in enumerate(["blue", "green", "purple", "gold"], start=2):
    sym(f"Shade{i}", layers=[{"name": "shade", "placements": [g(f"shade_{name}")]}])
# Holders filled by code from the makeup choices.
sym("PippaHairHolder")
sym("PippaShadeHolder")

# ---------------------------------------------------------------- eyes
holder = {"name": "shade", "placements": [{"symbol": "PippaShadeHolder", "name": "eye"}]}
sym("PippaEyes", 64, layers=[holder, {"name": "eyes", "placements": [
    g("eyes_open", frames=[1, 58]), g("eyes_closed", frames=[59, 61]), g("eyes_open", frames=[62, 64])]}])
for sname, part in [("PippaEyesHappy", "eyes_happy"), ("PippaEyesWide", "eyes_wide"),
                    ("PippaEyesWink", "eyes_wink"), ("PippaEyesClosed", "eyes_closed")]:
    sym(sname, layers=[holder, {"name": "eyes", "placements": [g(part)]}])

# ---------------------------------------------------------------- cheeks and lips
BLUSH = ["c1", "c2", "c3"]
sym("PippaCheekGlow", 4, labels=[("blank", 1)] + [(c, i + 2) for i, c in enumerate(BLUSH)],
    layers=[{"name": "glow", "placements": [g(f"blush_{c}", frames=i + 2) for i, c in enumerate(BLUSH)]}])
LIPS = ["pink", "purple", "blue", "red"]
sym("PippaLip", 5, labels=[("fr_1", 1)] + [(f"fr_{c}", i + 2) for i, c in enumerate(LIPS)],
    layers=[{"name": "lip", "placements": [g("lip_natural", frames=1)] +
             [g(f"lip_{c}", frames=i + 2) for i, c in enumerate(LIPS)]}])
# The lipstick going on, shown over the lips in the makeup room; its mc picks the colour.
sym("PippaLipColour", 4, labels=[(f"fr_{c}", i + 1) for i, c in enumerate(LIPS)],
    layers=[{"name": "lip", "placements": [g(f"lip_{c}", frames=i + 1) for i, c in enumerate(LIPS)]}])
sym("PippaLipstick", 19, layers=[
    {"name": "colour", "placements": [{"symbol": "PippaLipColour", "name": "mc", "keys": [
        {"frame": 1, "alpha": 0}, {"frame": 2, "alpha": 0, "tween": "quadOut"}, {"frame": 12, "alpha": 1}]}]},
    {"name": "twinkle", "placements": [g("sparkle", pivot=(150, 40), frames=[12, 19], keys=[
        {"frame": 12, "x": 20, "y": -18, "scale": 0.2, "alpha": 0, "tween": "backOut"},
        {"frame": 15, "x": 20, "y": -18, "scale": 0.55, "rotation": 20, "alpha": 1, "tween": "quadIn"},
        {"frame": 19, "x": 22, "y": -20, "scale": 0.2, "rotation": 45, "alpha": 0}])]},
])

# ---------------------------------------------------------------- faces
def face(name, eyes, brows="brows", mouth="lip"):
    mouth_pl = {"symbol": "PippaLip", "name": "lip"} if mouth == "lip" else g(mouth)
    sym(name, layers=[
        {"name": "skin", "placements": [g("face_skin")]},
        {"name": "hair", "placements": [{"symbol": "PippaHairHolder", "name": "head"}]},
        {"name": "eyes", "placements": [{"symbol": eyes, "name": "eyes"}]},
        {"name": "brows", "placements": [g(brows)]},
        {"name": "nose", "placements": [g("nose")]},
        {"name": "cheeks", "placements": [g("cheeks")]},
        {"name": "glow1", "placements": [{"symbol": "PippaCheekGlow", "name": "glowMc1"}]},
        {"name": "glow2", "placements": [{"symbol": "PippaCheekGlow", "name": "glowMc2", "x": 58}]},
        {"name": "mouth", "placements": [mouth_pl]},
    ])


face("PippaFace", "PippaEyes")                                   # smiling
face("PippaFaceLaugh", "PippaEyesHappy", "brows_up", "mouth_laugh")
face("PippaFaceSurprised", "PippaEyesWide", "brows_up", "mouth_o")
face("PippaFacePose", "PippaEyesWink", "brows", "mouth_grin")  # posing for the camera
face("PippaFaceKiss", "PippaEyesClosed", "brows", "mouth_kiss")
face("PippaFaceHappy", "PippaEyesHappy", "brows", "lip")        # sweet smile, eyes shut with joy
FACES = ["PippaFace", "PippaFaceLaugh", "PippaFaceSurprised", "PippaFacePose", "PippaFaceKiss", "PippaFaceHappy"]

# ---------------------------------------------------------------- the whole girl
# At rest: a soft sway that loops without a seam.
idle = loop(50, lambda t: dict(head=1.6 * math.sin(t), lean=0.7 * math.sin(t),
                                      ru=REST["ru"] + 1.5 * math.sin(t + 0.6), lu=REST["lu"] + 1.5 * math.sin(t + 0.6),
                                      rl=REST["rl"] - 1.5 * math.sin(t + 1.2), ll=REST["ll"] - 1.5 * math.sin(t + 1.2),
                                      y=-0.6 * (1 - math.cos(2 * t)) / 2))
sym("Pippa", 50, layers=body_layers(idle, [(1, "PippaFace")]))

if __name__ == "__main__":
    import poses
    poses.build(sym, face)
    write_alone(SYM.text(), "pippa.json")
