# "For grown-ups": the panel that stands before every page the game opens. A sum in words,
# two slots for the answer, ten number keys, the tick that is held to go on (with the ring
# that fills while it is held) and the cross that closes the panel.
import math
from lib import *
from scene import panel, veil
from buttons import round_button
import icons

X, Y, W, H = 120, 22, 560, 436          # the panel
SLOT_Y, SLOTS_X = 206, (366, 434)        # the answer slots' centres
KEY_R, KEY_STEP = 31, 74
KEYS_X = [338 + (i - 2) * KEY_STEP for i in range(5)]
KEYS_Y = (292, 366)
GO = (606, 329)                          # the tick, beside the keys
RING_R, RING_STEPS = 46, 30              # the ring that fills while the tick is held


def padlock(cx, cy, s=1.0):
    """A small sunny padlock, the header's sign that this is for grown-ups."""
    shackle = path(f'M{f(cx - 11 * s)} {f(cy - 2 * s)} L{f(cx - 11 * s)} {f(cy - 10 * s)} '
                   f'A{f(11 * s)} {f(11 * s)} 0 0 1 {f(cx + 11 * s)} {f(cy - 10 * s)} L{f(cx + 11 * s)} {f(cy - 2 * s)}',
                   fill='none', stroke=PLUM, stroke_width=11 * s, stroke_linecap='round')
    shackle += path(f'M{f(cx - 11 * s)} {f(cy - 2 * s)} L{f(cx - 11 * s)} {f(cy - 10 * s)} '
                    f'A{f(11 * s)} {f(11 * s)} 0 0 1 {f(cx + 11 * s)} {f(cy - 10 * s)} L{f(cx + 11 * s)} {f(cy - 2 * s)}',
                    fill='none', stroke='#FFFFFF', stroke_width=5 * s, stroke_linecap='round')
    body = rect(cx - 19 * s, cy - 4 * s, 38 * s, 30 * s, rx=8 * s, fill=C['sun'], stroke=PLUM, stroke_width=3)
    hole = circle(cx, cy + 8 * s, 4.5 * s, fill=PLUM) + rect(cx - 2 * s, cy + 9 * s, 4 * s, 9 * s, rx=2 * s, fill=PLUM)
    shine = path(f'M{f(cx - 12 * s)} {f(cy + 2 * s)} L{f(cx - 12 * s)} {f(cy + 16 * s)}', stroke='#FFFFFF',
                 stroke_width=3 * s, stroke_linecap='round', opacity=0.6)
    return shackle + body + hole + shine


def digit_icon(d):
    def icon(cx, cy, s):
        return text(str(d), s * 1.6, cx, cy + s * 0.56, fill='#FFFFFF', stroke=PLUM, sw=5)
    return icon


def arc(cx, cy, r, frac):
    """The ring's arc from the top, clockwise, `frac` of the way round."""
    if frac >= 1:
        return (circle(cx, cy, r, fill='none', stroke=PLUM, stroke_width=14) +
                circle(cx, cy, r, fill='none', stroke=C['sun'], stroke_width=9))
    a = -math.pi / 2 + 2 * math.pi * frac
    x1, y1 = cx + r * math.cos(a), cy + r * math.sin(a)
    large = 1 if frac > 0.5 else 0
    d = f'M{f(cx)} {f(cy - r)} A{f(r)} {f(r)} 0 {large} 1 {f(x1)} {f(y1)}'
    return (path(d, fill='none', stroke=PLUM, stroke_width=14, stroke_linecap='round') +
            path(d, fill='none', stroke=C['sun'], stroke_width=9, stroke_linecap='round'))


def build():
    svg = Svg(800, 600, 'For grown-ups: the question asked before the game opens a page')
    S = {}
    svg.add('gate_veil', [veil(0.72)])

    a = [panel(svg, 'gate', X, Y, W, H, 'sky', header=64, title='For grown-ups', title_size=40, icon=True)]
    a.append(padlock(400 - 150, Y + 30, 0.95))
    # the answer's two slots
    for x in SLOTS_X:
        a.append(rect(x - 29, SLOT_Y - 34, 58, 68, rx=14, fill='#FFFFFF', stroke=PLUM, stroke_width=3))
        a.append(path(f'M{x - 15} {SLOT_Y + 22} L{x + 15} {SLOT_Y + 22}', stroke=PALE['sky'], stroke_width=4,
                      stroke_linecap='round'))
    a.append(text('=', 40, SLOTS_X[0] - 62, SLOT_Y + 14, fill=PLUM))
    # the keypad's tray
    a.append(rect(KEYS_X[0] - 52, KEYS_Y[0] - 50, KEYS_X[-1] - KEYS_X[0] + 104, KEYS_Y[1] - KEYS_Y[0] + 100, rx=46,
                  fill=PALE['purple'], stroke=PLUM, stroke_width=2.5))
    a.append(text('Type the answer, then hold the tick', 23, 400, Y + H - 20, fill=RIM['purple']))
    svg.add('gate_panel', a)

    # number keys: round purple buttons with a white digit, up and pressed
    CELL = 90
    for d in range(10):
        cx, cy = 60 + d * 2 * CELL, 540
        round_button(svg, f'key_{d}_up', cx, cy, KEY_R, 'purple', digit_icon(d))
        round_button(svg, f'key_{d}_down', cx + CELL, cy, KEY_R, 'purple', digit_icon(d), down=True)
        S[f'GateKey{d}'] = symbol(2, [layer('art',
                                            gr(f'art/gate.svg#key_{d}_up', frames=1, origin=[cx, cy]),
                                            gr(f'art/gate.svg#key_{d}_down', frames=2, origin=[cx + CELL, cy], scale=0.93))],
                                  labels=[('up', 1), ('down', 2)])

    # the tick: pale until the answer is right, then mint with the ring's track round it
    gx, gy = 60, 420
    round_button(svg, 'go_off', gx, gy, 38, 'mint', icons.tick, off=True)
    track = circle(gx + 2 * CELL, gy, RING_R, fill='none', stroke=PALE['sun'], stroke_width=11)
    svg.add('go_track', [track])
    round_button(svg, 'go_up', gx + 2 * CELL, gy, 38, 'mint', icons.tick)
    round_button(svg, 'go_down', gx + 4 * CELL, gy, 38, 'mint', icons.tick, down=True)
    S['GateGo'] = symbol(3, [
        layer('track', gr('art/gate.svg#go_track', frames=[2, 3], origin=[gx + 2 * CELL, gy])),
        layer('art',
              gr('art/gate.svg#go_off', frames=1, origin=[gx, gy]),
              gr('art/gate.svg#go_up', frames=2, origin=[gx + 2 * CELL, gy]),
              gr('art/gate.svg#go_down', frames=3, origin=[gx + 4 * CELL, gy], scale=0.93)),
    ], labels=[('off', 1), ('up', 2), ('down', 3)])

    # the ring: empty on frame 1, full on the last
    rx, ry = 560, 420
    placements = []
    for k in range(1, RING_STEPS + 1):
        svg.add(f'ring_{k}', [arc(rx, ry, RING_R, k / RING_STEPS)])
        placements.append(gr(f'art/gate.svg#ring_{k}', frames=k + 1, origin=[rx, ry]))
    S['GateHoldRing'] = symbol(RING_STEPS + 1, [layer('ring', *placements)])

    keys = [layer(f'key{d}', sym(f'GateKey{d}', name=f'key{d}', x=KEYS_X[i % 5], y=KEYS_Y[i // 5]))
            for i, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, 0])]
    S['GrownUpGate_Limelight'] = symbol(1, [
        layer('veil', gr('art/gate.svg#gate_veil')),
        layer('panel', gr('art/gate.svg#gate_panel')),
        layer('question', txt('What is\nthirty-eight plus forty-five?', 30, [-250, -40, 500, 80], name='question',
                              x=400, y=Y + 106)),
        *[layer(f'digit{i + 1}', txt('', 46, [-29, -34, 58, 68], name=f'digit{i + 1}', x=x, y=SLOT_Y))
          for i, x in enumerate(SLOTS_X)],
        *keys,
        layer('go', sym('GateGo', name='btnGo', x=GO[0], y=GO[1])),
        layer('ring', sym('GateHoldRing', name='holdRing', x=GO[0], y=GO[1], mouseEnabled=False, mouseChildren=False)),
        layer('close', sym('ButtonClose', name='btnClose', x=X + W - 16, y=Y + 18)),
    ], cls='GrownUpGate_Limelight')
    svg.save('gate.svg')
    return S
