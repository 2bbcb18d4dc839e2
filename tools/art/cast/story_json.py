#!/usr/bin/env python3
"""The story panel that the photo shoot, the memory cards and the film shoot share
(assets/symbols/story.json): the director's story texts, one per frame of `mc1`
(1 to 4 the photo shoot, 5 the memory cards, 6 the film shoot), the panel `mc` with
its start button, and the holder `popMc` that a stage places over itself."""
import director_svg
import memory_svg
from kit import L, Symbols, graphics, text

SYM = Symbols()
sym = SYM.add
g = graphics("art/memory_cards.svg", memory_svg.OFFSETS)   # the panel and its pictures
dg = graphics("art/director.svg", director_svg.OFFSETS)    # the director's head


def pose_pic(n, x, y, s):
    return {"symbol": f"PippaPoseStill{n}", "x": x, "y": y, "scale": s}


STORIES = [
    (["Welcome, Pippa!", "Let's get you ready in\nthe makeup room!"],
     [pose_pic(6, 0, 100, 0.34), g("mc_sparkle", x=-62, y=22), g("mc_sparkle", x=62, y=46, scale=0.7)]),
    (["You look wonderful!", "Now show me your\nbest poses!"],
     [pose_pic(1, -112, 100, 0.3), pose_pic(2, 0, 100, 0.3), pose_pic(8, 112, 100, 0.3)]),
    (["Fantastic poses!", "Now smile for\nthe cameras!"],
     [pose_pic(7, -62, 100, 0.32), {"symbol": "FilmCamera", "x": -298, "y": -134, "scale": 0.5}]),
    (["Ten great photos!", "You are a real star!"],
     [pose_pic(5, 0, 100, 0.33), g("mc_sparkle", x=-64, y=14), g("mc_sparkle", x=70, y=24, scale=0.8),
      g("mc_sparkle", x=64, y=78, scale=0.6)]),
    (["Well done, Pippa!", "Now remember the\npose I want!"],
     [dg("dir_think_bubble", (0, 0), x=-100, y=50, scale=0.56),
      pose_pic(1, -100, 80, 0.2),
      g("mc_story_arrow", x=-8, y=52, scale=0.85),
      g("mc_card_front", x=70, y=50, scale=0.74),
      pose_pic(1, 70, 74, 0.22),
      g("mc_hand", x=100, y=68, rotation=-20, scale=0.66)]),
    # 6: the film shoot (silent).
    (["Lights, camera, action!", "Keep the camera on\nPippa's face!"],
     [{"symbol": "FilmCamera", "x": -238, "y": -134, "scale": 0.5},
      pose_pic(4, -100, 100, 0.32), g("mc_sparkle", x=-170, y=24), g("mc_sparkle", x=-20, y=10, scale=0.7)]),
]
text_layers = [L("words1"), L("words2")]
for i, (lines, pics) in enumerate(STORIES):
    fr = i + 1
    # The director's words: a greeting, then what to do.
    text_layers[0]["placements"].append(text(lines[0], 34, [-130, -130, 390, 44], frames=fr))
    text_layers[1]["placements"].append(text(lines[1], 26, [-130, -84, 390, 70], frames=fr))
# Pictures: each one on its own layer, on its story's frame.
pic_layers = []
for i, (_, pics) in enumerate(STORIES):
    for j, p in enumerate(pics):
        while len(pic_layers) <= j:
            pic_layers.append(L(f"picture{len(pic_layers) + 1}"))
        pic_layers[j]["placements"].append(dict(p, frames=i + 1))
sym("StoryTexts", len(STORIES), text_layers + pic_layers)

head = (-196, -22)
# The panel: frame 1 it pops up, frame 2 (label "end") it rests with its story and
# takes the start press, frame 3 it closes.
sym("StoryPanel", 3, labels=[("end", 2), ("close", 3)], layers=[
    L("panel", g("mc_story_panel", keys=[{"frame": 1, "scale": 0.88, "alpha": 0.6}, {"frame": 2, "scale": 1},
                                        {"frame": 3, "scale": 0.92, "alpha": 0.5}])),
    L("director", dg("dir_head", (150, 160), keys=[{"frame": 1, "x": head[0], "y": head[1], "scale": 0.9, "alpha": 0},
                                                   {"frame": 2, "x": head[0], "y": head[1], "scale": 1.05},
                                                   {"frame": 3, "x": head[0], "y": head[1], "scale": 1, "alpha": 0.5}])),
    L("directorEyes", dg("dir_eyes", (150, 160), keys=[{"frame": 1, "x": head[0], "y": head[1], "scale": 0.9, "alpha": 0},
                                                       {"frame": 2, "x": head[0], "y": head[1], "scale": 1.05},
                                                       {"frame": 3, "x": head[0], "y": head[1], "scale": 1, "alpha": 0.5}])),
    L("directorMouth", dg("dir_mouth_open", (150, 160), keys=[{"frame": 1, "x": head[0], "y": head[1], "scale": 0.9, "alpha": 0},
                                                              {"frame": 2, "x": head[0], "y": head[1], "scale": 1.05},
                                                              {"frame": 3, "x": head[0], "y": head[1], "scale": 1, "alpha": 0.5}])),
    L("story", {"symbol": "StoryTexts", "name": "mc1", "keys": [{"frame": 1, "scale": 0.88, "alpha": 0.6}, {"frame": 2, "scale": 1},
                                                               {"frame": 3, "scale": 0.92, "alpha": 0.5}]}),
    L("start", {"symbol": "ButtonStart", "name": "btnStart", "keys": [{"frame": 1, "y": 150, "scale": 0.8, "alpha": 0.6},
                                                                     {"frame": 2, "y": 160, "scale": 0.9},
                                                                     {"frame": 3, "y": 160, "scale": 0.85, "alpha": 0.5}]}),
])
sym("StoryPopUp", 2, [
    L("veil", g("mc_veil", frames=2)),
    L("panel", {"symbol": "StoryPanel", "name": "mc", "frames": 2, "x": 400, "y": 246}),
])
