"""The game's sound identifiers with their recordings, gains and loop flags.

This table is the one place that ties identifiers to files; build.py writes
assets/sounds/catalogue.json and the table in docs/sounds.md from it.
"""

# (constant, recording stem, gain); the position in the list is the number.
MUSIC = [
    ("MUSIC_WELCOME", "music_welcome", 1),
    ("MUSIC_INGAME1", "music_photo_shoot", 1),
    ("MUSIC_INGAME2", "music_memory_cards", 0.6),
    ("MUSIC_INGAME3", "music_film_shoot", 0.7),
    ("MUSIC_INGAME4", "music_makeup_room", 1),
    ("MUSIC_INGAME5", "music_fan_meeting", 1),
    ("MUSIC_INGAME6", "music_camera_run", 1),
    ("MUSIC_YOUWIN", "music_you_win", 1.5),
    ("MUSIC_GAMEOVER", "music_game_over", 1.5),
]

# Fans 1, 5, 6 share voice set 1; 2, 7 set 2; 3, 8 set 3; 4, 9, 10 set 4.
FAN_SET = {1: 1, 2: 2, 3: 3, 4: 4, 5: 1, 6: 1, 7: 2, 8: 3, 9: 4, 10: 4}

# Gains of the fan voices follow the voice set and the kind of line.
FAN_GAIN = {
    (1, "arrival"): 2, (1, "tensed"): 1, (1, "angry"): 2, (1, "laugh"): 1,
    (2, "arrival"): 1, (2, "tensed"): 2, (2, "angry"): 2, (2, "laugh"): 1,
    (3, "arrival"): 1, (3, "tensed"): 2, (3, "angry"): 2, (3, "laugh"): 1,
    (4, "arrival"): 2, (4, "tensed"): 2, (4, "angry"): 2, (4, "laugh"): 1,
}


def _fan(n, what):
    prefix = {"arrival": "SOUND_CUST", "tensed": "SOUND_TENSED", "angry": "SOUND_ANGRY", "laugh": "SOUND_LAUGH"}[what]
    vs = FAN_SET[n]
    return (f"{prefix}{n}", f"fan{vs}_{what}", FAN_GAIN[(vs, what)])


def _fans(n):
    return [_fan(n, w) for w in ("arrival", "tensed", "angry", "laugh")]


SOUNDS = [
    ("SOUND_WATCH", "watch", 2),
    ("SOUND_TENSED", "uh_oh", 2),
    ("SOUND_CRY", "pippa_cry_loop", 1),
    ("SOUND_CLAP", "clap_loop", 1),
    ("SOUND_LAUGH", "pippa_laugh_loop", 0.5),
    ("SOUND_SOB", "pippa_sob_loop", 2),
    ("SOUND_CLICK", "click", 1.5),
    ("SOUND_DROP", "drop_plip", 1),
    ("SOUND_SELECTION", "select", 4),
    ("SOUND_LEVELUP", "level_up", 1),
    ("SOUND_STAR1", "star1", 1),
    ("SOUND_STAR2", "star2", 1),
    ("SOUND_STAR3", "star3", 1),
    ("SOUND_PERFECT", "say_perfect", 0.7),
    ("SOUND_SUPERB", "say_superb", 0.7),
    ("SOUND_ACTION", "say_action", 0.7),
    ("SOUND_CAMERA", "say_camera", 0.7),
    ("SOUND_LIGHTS", "say_lights", 0.7),
    ("SOUND_NICE", "say_nice", 0.7),
    ("SOUND_KISS", "kiss", 2),
    ("SOUND_CLAPPER", "clapperboard", 2),
    ("SOUND_WHEEL", "dolly_wheel_loop", 3),
    ("SOUND_SWICH", "light_switch", 1),
    ("SOUND_CAR", "bus_arrive", 2),
    ("SOUND_DOPEN", "bus_door_open", 0.2),
    ("SOUND_DCLOSE", "bus_door_close", 0.2),
    ("SOUND_RIGHT", "right", 1),
    ("SOUND_WRONG", "wrong", 1),
    ("SOUND_SWISH", "swish", 1.2),
    ("SOUND_PCLICK", "pose_pop", 0.7),
    ("SOUND_BCLICK", "button_click", 1),
    ("SOUND_ALERT", "alert_chime_loop", 0.4),
    ("SOUND_COUNTDOWN", "countdown_tick", 0.2),
    ("SOUND_POPAPPEAR", "pop_appear", 1),
    ("SOUND_CAMAPPEAR", "camera_appear", 1),
    ("SOUND_GIFT", "gift_open", 0.5),
    ("SOUND_DONE", "ta_da", 2.8),
    ("SOUND_ROLL", "drum_roll", 2),
    ("SOUND_BSHAKE", "box_shake", 2),
    ("SOUND_OPTAPPEAR", "bubble_appear", 0.4),
    ("SOUND_TRAVEL", "travel_whoosh", 0.8),
    ("SOUND_SURPRISE", "surprise_ooh", 1),
    ("SOUND_SPARKLE", "sparkle", 1),
    ("SOUND_CAMERA1", "camera_shutter", 2),
    ("SOUND_FOCUS", "focus_lost", 2),
    ("SOUND_CARLEFT", "bus_leave", 2),
    ("SOUND_CROWD", "crowd_murmur_loop", 1),
    ("SOUND_CCLAP", "crowd_applause", 2),
    ("SOUND_CHAPPY", "crowd_yay", 1.5),
    ("SOUND_CUNHAPPY", "crowd_aww", 1.5),
    ("SOUND_ENTRY", "entry_fanfare", 3),
    ("SOUND_BREAK", "heart_break", 2),
    ("SOUND_ADD", "score_add", 3),
    ("SOUND_FLIP", "card_flip", 2),
    ("SOUND_TALK", "pippa_im_ready", 2),
    ("SOUND_DISAPPEAR", "poof", 2),
    *_fans(1), *_fans(2), *_fans(3), *_fans(4),
    ("SOUND_SHAKE", "score_pulse", 3),
    ("SOUND_DIAG1", "director_smile_for_cameras", 1),
    ("SOUND_DIAG2", "director_remember_the_pose", 1),
    ("SOUND_DIAG3", "director_welcome", 1),
    ("SOUND_DIAG4", "director_you_look_wonderful", 1),
    ("SOUND_FLIP1", "cards_flip_over", 2),
    ("SOUND_CAMAPPEAR1", "camera_pop_up", 1),
    ("SOUND_CAMCLICK", "camera_click", 1),
    ("SOUND_HORN", "bus_horn", 1),
    ("SOUND_SCORE", "score_count", 4),
    ("SOUND_BEEP", "beep", 1),
    *_fans(5), *_fans(6), *_fans(7), *_fans(8), *_fans(9), *_fans(10),
]

LOOPING = {"SOUND_CRY", "SOUND_CLAP", "SOUND_LAUGH", "SOUND_SOB", "SOUND_WHEEL", "SOUND_ALERT", "SOUND_CROWD"}

# What each identifier is used for, for the sounds doc.
USE = {
    "MUSIC_WELCOME": "welcome screen",
    "MUSIC_INGAME1": "photo shoot stage (level 1), tutorial and posing",
    "MUSIC_INGAME2": "memory cards stage (level 4)",
    "MUSIC_INGAME3": "film shoot stage (level 5)",
    "MUSIC_INGAME4": "makeup room",
    "MUSIC_INGAME5": "fan meeting stage (level 3)",
    "MUSIC_INGAME6": "photo shoot, camera phase",
    "MUSIC_YOUWIN": "win screen",
    "MUSIC_GAMEOVER": "lose screen",
}


def check():
    assert len(MUSIC) == 9, len(MUSIC)
    assert len(SOUNDS) == 107, len(SOUNDS)
    names = [m[0] for m in MUSIC] + [x[0] for x in SOUNDS]
    assert len(set(names)) == len(names)
    assert LOOPING <= {x[0] for x in SOUNDS}
    # Spot checks of the numbering against the published constants.
    index = {x[0]: i for i, x in enumerate(SOUNDS)}
    for name, number in (("SOUND_WATCH", 0), ("SOUND_DISAPPEAR", 55), ("SOUND_CUST1", 56), ("SOUND_LAUGH4", 71),
                         ("SOUND_SHAKE", 72), ("SOUND_DIAG4", 76), ("SOUND_BEEP", 82), ("SOUND_CUST5", 83),
                         ("SOUND_LAUGH10", 106)):
        assert index[name] == number, (name, index[name])


check()
