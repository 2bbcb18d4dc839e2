"""Spoken recordings, made with espeak-ng: the director's words and lines,
and Pippa's "I'm ready" as she steps off the bus.

The director is a warm, slightly low American voice at an unhurried pace;
processing is kept light (a gentle band limit and a touch of room) so the
words stay clear for small children.
"""

import numpy as np

import synth as s
import voice as v
from effects import recipe

DIRECTOR = dict(voice="en-us+m3", pitch=36, gap=2)
DIRECTOR_SOX = ["highpass", "90", "lowpass", "7000", "equalizer", "2500", "1.5q", "+2", "reverb", "12", "50", "40"]

# The director's single words (fast, bright calls).
WORDS = {
    "say_lights": ("Lights!", 135),
    "say_camera": ("Camera!", 135),
    "say_action": ("Action!", 135),
    "say_nice": ("Nice!", 130),
    "say_superb": ("Superb!", 130),
    "say_perfect": ("Perfect!", 135),
}

# His four lines of praise, which also voice the story panels.
LINES = {
    "director_welcome": "Welcome, Pippa! Let's get you ready in the makeup room!",
    "director_you_look_wonderful": "You look wonderful! Now show me your best poses!",
    "director_smile_for_cameras": "Fantastic poses! Now smile for the cameras!",
    "director_remember_the_pose": "Well done, Pippa! Now remember the pose I want!",
}


def director(text, speed):
    x = v.espeak(text, speed=speed, sox_effects=DIRECTOR_SOX, **DIRECTOR)
    return s.fade(x, 0.005, 0.06)


for _name, (_text, _speed) in WORDS.items():
    recipe(_name, "director_word")(lambda rng, t=_text, sp=_speed: director(t, sp))

for _name, _text in LINES.items():
    recipe(_name, "director_line")(lambda rng, t=_text: director(t, 150))


@recipe("pippa_im_ready", "pippa")
def pippa_im_ready(rng):
    # A woman's voice raised in pitch and vocal-tract size reads as a child.
    x = v.espeak("I'm ready!", voice="en-us+f2", speed=165, pitch=70, gap=1,
                 sox_effects=["pitch", "300", "highpass", "120", "lowpass", "7000", "reverb", "10", "50", "30"])
    return s.fade(x, 0.005, 0.05)
