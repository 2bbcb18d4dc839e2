#!/usr/bin/env python3
"""Writes assets/symbols/memory_cards.json: the pose memory game's set, film strip,
cards, marks, hints and the stage that holds them (with the shared story panel of
story_json.py)."""
import math

import memory_svg
from kit import L, Symbols, graphics, hud_layers, text, write_alone

SYM = Symbols()
sym = SYM.add
g = graphics("art/memory_cards.svg", memory_svg.OFFSETS)   # a piece drawn around its own middle, or the set

MARK = (393.75, 278.3)      # where the stage shows a tick or a cross
ROW_Y = MARK[1]
CARD_GAP = 130.0


# ---------------------------------------------------------------- props on the set
sym("StudioLights", 1, [L("lights", g("mc_lights"))])
sym("FilmCamera", 1, [L("camera", g("mc_camera"))])

# ---------------------------------------------------------------- the photo card
# Frames 1-3: the back turning away; 4-6: the face turning in, with Pippa's picture,
# which is one instance throughout so the pose it was given stays.
turn = [1.0, 0.55, 0.1, 0.1, 0.55, 1.0]
PIC_SCALE = 0.3
sym("PhotoCard", 6, [
    L("back", g("mc_card_back", frames=[1, 3], keys=[{"frame": f, "scaleX": turn[f - 1]} for f in (1, 2, 3)])),
    L("face", g("mc_card_front", frames=[4, 6], keys=[{"frame": f, "scaleX": turn[f - 1]} for f in (4, 5, 6)])),
    L("pippa", {"symbol": "PippaPosePicture", "name": "pippa", "keys":
                [{"frame": 1, "y": 32, "scaleX": 0.03, "scaleY": PIC_SCALE, "alpha": 0},
                 {"frame": 4, "y": 32, "scaleX": PIC_SCALE * turn[3], "scaleY": PIC_SCALE},
                 {"frame": 5, "y": 32, "scaleX": PIC_SCALE * turn[4], "scaleY": PIC_SCALE},
                 {"frame": 6, "y": 32, "scale": PIC_SCALE}]}),
])

# One place in the row: resting back before a deal, then the card to show, face down,
# and turning over after a pick. Presses anywhere on it name the holder.
sym("CardSlot", 4, [
    L("shadow", g("mc_card_shadow")),
    L("card", g("mc_card_back", frames=1),
      {"symbol": "PhotoCard", "name": "card", "frames": 2},
      {"symbol": "PhotoCard", "name": "card", "frames": 3},
      {"symbol": "PhotoCard", "name": "card", "frames": 4}),
])


def row_x(count, i):
    return round(MARK[0] + (i - (count - 1) / 2) * CARD_GAP, 2)


layers = []
for n in range(1, 5):
    pls = []
    for frame, count in ((1, 2), (2, 3), (3, 4)):
        if n <= count:
            pls.append({"symbol": "CardSlot", "name": f"c{n}", "frames": frame, "x": row_x(count, n - 1), "y": ROW_Y,
                        "mouseChildren": False})
    layers.append(L(f"c{n}", *pls))
sym("CardRow", 3, layers)

# The strip: in from the right over frames 1-3, out to the left over 3-5.
slide = {1: 880, 2: 150, 3: 0, 4: -380, 5: -880}
sym("FilmStrip", 5, [
    L("strip", g("mc_strip", keys=[{"frame": f, "x": x} for f, x in slide.items()])),
    L("cards", {"symbol": "CardRow", "name": "mc", "keys": [{"frame": f, "x": x} for f, x in slide.items()]}),
])

# ---------------------------------------------------------------- marks
def mark(name, part):
    n = 24
    keys = []
    for f in range(1, n + 1):
        t = 2 * math.pi * (f - 1) / n
        keys.append({"frame": f, "scale": round(1 + 0.05 * math.sin(t), 3), "rotation": round(3 * math.sin(t), 2)})
    twinkles = []
    for i, (dx, dy, ph) in enumerate([(-58, -44, 0), (60, -30, 8), (44, 52, 16)]):
        kk = []
        for f in range(1, n + 1):
            s = max(0.0, math.sin(2 * math.pi * ((f - 1 - ph) % n) / n))
            kk.append({"frame": f, "x": dx, "y": dy, "scale": round(0.2 + 0.8 * s, 3), "alpha": round(s, 3)})
        twinkles.append(L(f"twinkle{i + 1}", g("mc_sparkle", keys=kk)))
    sym(name, n, [L("mark", g(part, keys=keys))] + twinkles)


mark("MarkRight", "mc_tick")
mark("MarkWrong", "mc_cross")

# ---------------------------------------------------------------- tutorial hints
def bob(n, tip, angle, reach=7.0):
    """A pointing hand, its fingertip at `tip`, nudging forward and back in a loop."""
    dx, dy = math.sin(math.radians(angle)), -math.cos(math.radians(angle))
    keys = []
    for f in range(1, n + 1):
        s = (1 - math.cos(2 * math.pi * (f - 1) / n)) / 2
        keys.append({"frame": f, "x": round(tip[0] - dx * reach * (1 - s), 2), "y": round(tip[1] - dy * reach * (1 - s), 2),
                     "rotation": angle})
    return keys


def hint(name, words, at, tip, angle, width=1.0):
    n = 20
    sym(name, n, [
        L("label", g("mc_hint_label", keys=[{"frame": 1, "x": at[0], "y": at[1], "scaleX": width}])),
        L("words", text(words, 26, [-150 * width, -22, 300 * width, 42], x=at[0], y=at[1] - 4)),
        L("hand", g("mc_hand", keys=bob(n, tip, angle))),
    ])


# Beside the bubble and under the score, so the label covers neither.
hint("TutorialHintPose", "Remember this pose!", (560, 108), (398, 142), -62, 0.92)
hint("TutorialHintPick", "Tap the same pose!", (560, 410), (329, 350), 0)
hint("TutorialHintResult", "Pippa does your pose!", (300, 126), (478, 318), 90, 1.05)
sym("MemoryTutorial", 4, [L("hint",
    {"symbol": "TutorialHintPose", "frames": 2},
    {"symbol": "TutorialHintPick", "frames": 3},
    {"symbol": "TutorialHintResult", "frames": 4})])

sym("HitBox", 1, [L("area", g("mc_hitbox"))])
sym("HintHand", 20, [L("hand", g("mc_hand", keys=bob(20, (0, 0), 0)))])

# ---------------------------------------------------------------- the stage
DIRECTOR = (178, 452)
PIPPA = (575, 452)
sym("Step4_Limelight", 1, [
    L("set", g("mc_set")),
    L("lights", {"symbol": "StudioLights", "name": "lights"}),
    L("camera", {"symbol": "FilmCamera", "name": "camera"}),
    L("director", {"symbol": "Director", "name": "director", "x": DIRECTOR[0], "y": DIRECTOR[1]}),
    L("pippa", {"symbol": "PippaPoses", "name": "pippa", "x": PIPPA[0], "y": PIPPA[1], "scale": 0.95}),
    L("bubble", {"symbol": "DirectorThinkBubble", "name": "bubbleD", "x": 318, "y": 122}),
    # Under the strip: it swallows presses on the set before the first deal, and even
    # while it takes none it still covers what lies beneath it, so nothing that can be
    # pressed may lie under it.
    L("hitBox", {"symbol": "HitBox", "name": "hitBox", "alpha": 0}),
    L("strip", {"symbol": "FilmStrip", "name": "frameMc"}),
    L("right", {"symbol": "MarkRight", "name": "rightMc", "x": -500, "y": MARK[1]}),
    L("wrong", {"symbol": "MarkWrong", "name": "wrongMc", "x": -500, "y": MARK[1]}),
    L("tutorial", {"symbol": "MemoryTutorial", "name": "tutorialMc"}),
    # The clock's plate with the stage's own clock text, the bar and the score.
] + hud_layers("03:00") + [
    L("hand", {"symbol": "HintHand", "name": "hand1", "x": PIPPA[0] - 60, "y": 330, "visible": False}),
    L("story", {"symbol": "StoryPopUp", "name": "popMc"}),
    # the brand logo above the story panel, which dims the stage: the logo that shows there
    # answers a press
    L("logo", {"symbol": "KipLogo_Limelight", "name": "circleLogo", "x": 58, "y": 432}),
    L("levelUp", {"symbol": "LevelUp", "name": "levelUp"}),
], cls="Step4_Limelight")

if __name__ == "__main__":
    write_alone(SYM.text(), "memory_cards.json")
