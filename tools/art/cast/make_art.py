#!/usr/bin/env python3
"""Makes the cast's and the memory cards' art and timelines from the drawings and
poses in this folder:

  assets/art/pippa.svg, director.svg, memory_cards.svg
  assets/symbols/pippa.json, director.json, memory_cards.json, story.json

Poses are baked into one key per frame from the rig (rig.py), so arms stay joined at
the shoulder and the elbow on every frame. Run it from anywhere:
  /usr/bin/python3 tools/art/cast/make_art.py
and look at the result with preview.py or limelight-render.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)

import director_json  # noqa: E402
import director_svg  # noqa: E402
import fan_meeting_json  # noqa: E402
import fan_meeting_svg  # noqa: E402
import fans_json  # noqa: E402
import fans_svg  # noqa: E402
import film_json  # noqa: E402
import film_svg  # noqa: E402
import makeup_json  # noqa: E402
import makeup_svg  # noqa: E402
import memory_json  # noqa: E402
import memory_svg  # noqa: E402
import photo_json  # noqa: E402
import photo_svg  # noqa: E402
import pippa_json  # noqa: E402
import pippa_svg  # noqa: E402
import poses  # noqa: E402
import story_json  # noqa: E402


def write(rel, text):
    with open(os.path.join(ROOT, "assets", rel), "w") as f:
        f.write(text)


poses.build(pippa_json.sym, pippa_json.face)
write("art/pippa.svg", pippa_svg.SVG_TEXT)
write("art/director.svg", director_svg.SVG_TEXT)
write("art/memory_cards.svg", memory_svg.SVG_TEXT)
write("art/makeup_room.svg", makeup_svg.SVG_TEXT)
write("symbols/pippa.json", pippa_json.SYM.text())
write("symbols/director.json", director_json.SYM.text())
write("symbols/memory_cards.json", memory_json.SYM.text())
write("symbols/makeup_room.json", makeup_json.SYM.text())
write("symbols/story.json", story_json.SYM.text())
write("art/photo_shoot.svg", photo_svg.SVG_TEXT)
write("symbols/photo_shoot.json", photo_json.SYM.text())
write("art/film_shoot.svg", film_svg.SVG_TEXT)
write("symbols/film_shoot.json", film_json.SYM.text())
write("art/fans.svg", fans_svg.SVG_TEXT)
write("symbols/fans.json", fans_json.SYM.text())
write("art/fan_meeting.svg", fan_meeting_svg.SVG_TEXT)
write("symbols/fan_meeting.json", fan_meeting_json.SYM.text())
