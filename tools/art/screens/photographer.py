# The photographer of the win screen, facing left towards Pippa. Feet at (FX, FY).
from lib import *

FX, FY = 600, 452
SKIN_P = '#B97A52'
SHIRT = C['sky']
VEST = C['purple']
TROUSERS = '#5A4670'
O3 = dict(stroke=PLUM, stroke_width=3, stroke_linejoin='round', stroke_linecap='round')
O2 = dict(stroke=PLUM, stroke_width=2.5, stroke_linejoin='round', stroke_linecap='round')

def legs():
    x, y = FX, FY
    out = path(f'M{x-22} {y-104} L{x-2} {y-104} L{x-4} {y-14} L{x-20} {y-14} Z', fill=TROUSERS, **O3)
    out += path(f'M{x+2} {y-104} L{x+22} {y-104} L{x+20} {y-14} L{x+4} {y-14} Z', fill=TROUSERS, **O3)
    out += path(f'M{x-22} {y-18} L{x-4} {y-18} L{x-4} {y-2} L{x-36} {y-2} Q{x-38} {y-14} {x-22} {y-18} Z', fill=C['coral'], **O3)
    out += path(f'M{x+4} {y-18} L{x+22} {y-18} L{x+22} {y-2} L{x-10} {y-2} Q{x-12} {y-14} {x+4} {y-18} Z', fill=C['coral'], **O3)
    return out

def torso():
    x, y = FX, FY - 100
    out = path(f'M{x-36} {y} Q{x-42} {y-60} {x-24} {y-84} L{x+24} {y-84} Q{x+42} {y-60} {x+36} {y} Z', fill=SHIRT, **O3)
    # vest with pockets
    out += path(f'M{x-34} {y-6} Q{x-38} {y-56} {x-22} {y-80} L{x-10} {y-80} L{x-8} {y-6} Z', fill=VEST, **O3)
    out += path(f'M{x+34} {y-6} Q{x+38} {y-56} {x+22} {y-80} L{x+10} {y-80} L{x+8} {y-6} Z', fill=VEST, **O3)
    out += rect(x - 30, y - 40, 16, 14, rx=3, fill=LIGHT['purple'], **O2) + rect(x + 14, y - 40, 16, 14, rx=3, fill=LIGHT['purple'], **O2)
    out += path(f'M{x-12} {y-84} L{x} {y-72} L{x+12} {y-84}', fill='#FFFFFF', **O2)
    # belt
    out += rect(x - 37, y - 8, 74, 10, rx=4, fill=PLUM)
    out += rect(x - 6, y - 8, 12, 10, rx=2, fill=C['sun'], **dict(stroke=PLUM, stroke_width=2))
    return out

HX, HY = FX - 4, FY - 222   # head centre

def hair_cap():
    x, y = HX, HY
    out = ''
    for dx, dy, r in ((-24, 6, 10), (20, 4, 12), (26, 18, 9), (-26, 20, 8)):
        out += circle(x + dx, y + dy, r, fill=PLUM)
    return out

def cap():
    x, y = HX, HY
    return (path(f'M{x-30} {y-8} Q{x-30} {y-38} {x} {y-38} Q{x+30} {y-38} {x+30} {y-8} Z', fill=C['coral'], **O3) +
            path(f'M{x-30} {y-10} L{x-56} {y-6} Q{x-58} {y+2} {x-44} {y+2} L{x-26} {y-2} Z', fill=RIM['coral'], **O3) +
            circle(x, y - 38, 5, fill=C['sun'], **O2))

def head(mood='smile'):
    x, y = HX, HY
    out = hair_cap()
    if mood == 'laugh':
        # thrown back a little: drawn tilted by the timeline; here only the face differs
        pass
    out += circle(x, y, 30, fill=SKIN_P, **O3)
    out += ellipse(x + 28, y + 2, 6, 9, fill=SKIN_P, **O3)   # ear at the back (he faces left)
    out += path(f'M{x-29} {y-2} Q{x-38} {y+4} {x-29} {y+10}', fill=SKIN_P, **O2)   # nose
    if mood == 'smile':
        out += circle(x - 16, y - 4, 3.5, fill=PLUM) + circle(x + 2, y - 4, 3.5, fill=PLUM)
        out += circle(x - 15, y - 5.2, 1.2, fill='#FFFFFF') + circle(x + 3, y - 5.2, 1.2, fill='#FFFFFF')
        out += path(f'M{x-20} {y+12} Q{x-10} {y+20} {x} {y+12}', fill='none', **O3)
    elif mood == 'aim':
        out += path(f'M{x-20} {y-4} L{x-11} {y-4}', fill='none', **O3)
        out += circle(x + 2, y - 4, 3.5, fill=PLUM)
        out += path(f'M{x-18} {y+14} Q{x-10} {y+18} {x-2} {y+12}', fill='none', **O3)
    elif mood == 'laugh':
        out += path(f'M{x-21} {y-4} Q{x-16} {y-10} {x-11} {y-4} M{x-3} {y-4} Q{x+2} {y-10} {x+7} {y-4}', fill='none', **O3)
        out += path(f'M{x-22} {y+8} Q{x-9} {y+8} {x+2} {y+8} Q{x-4} {y+26} {x-12} {y+25} Q{x-22} {y+22} {x-22} {y+8} Z', fill='#FFFFFF', **O3)
        out += path(f'M{x-18} {y+18} Q{x-11} {y+14} {x-5} {y+19}', fill=C['pink'], opacity=0.9)
    out += circle(x - 20, y + 6, 5, fill=C['pink'], opacity=0.35) + circle(x + 6, y + 8, 5, fill=C['pink'], opacity=0.35)
    out += cap()
    return out

def camera_at(cx, cy, scale=1.0):
    s = scale
    body = rect(cx - 34 * s, cy - 20 * s, 64 * s, 42 * s, rx=8 * s, fill=PLUM, **O3)
    top = rect(cx - 14 * s, cy - 30 * s, 24 * s, 12 * s, rx=3 * s, fill=PLUM, **O2)
    flash = rect(cx + 6 * s, cy - 36 * s, 22 * s, 13 * s, rx=3 * s, fill=C['sun'], **O2)
    lens = rect(cx - 52 * s, cy - 14 * s, 22 * s, 30 * s, rx=5 * s, fill=LIGHT['plum'], **O3) + \
        ellipse(cx - 52 * s, cy + 1 * s, 6 * s, 14 * s, fill=C['sky'], **O2) + ellipse(cx - 53 * s, cy - 4 * s, 2 * s, 4 * s, fill='#FFFFFF')
    return top + flash + body + lens + rect(cx + 14 * s, cy - 12 * s, 10 * s, 8 * s, rx=2, fill=LIGHT['plum'])

def arm(shoulder, elbow, hand):
    d = f'M{f(shoulder[0])} {f(shoulder[1])} L{f(elbow[0])} {f(elbow[1])} L{f(hand[0])} {f(hand[1])}'
    return (path(d, fill='none', stroke=PLUM, stroke_width=19, stroke_linecap='round', stroke_linejoin='round') +
            path(d, fill='none', stroke=SHIRT, stroke_width=13, stroke_linecap='round', stroke_linejoin='round'))

def hand(x, y):
    return circle(x, y, 8, fill=SKIN_P, **O2)

SH_F = (FX - 26, FY - 176)   # front shoulder (nearer us, left side)
SH_B = (FX + 24, FY - 176)

def camera_pose(kind):
    if kind == 'low':
        cam = (FX - 20, FY - 140)
        back = arm(SH_B, (FX + 36, FY - 138), (cam[0] + 26, cam[1] + 6))
        front = arm(SH_F, (FX - 38, FY - 128), (cam[0] - 20, cam[1] + 12))
    elif kind == 'mid':
        cam = (FX - 24, FY - 176)
        back = arm(SH_B, (FX + 40, FY - 150), (cam[0] + 26, cam[1] + 8))
        front = arm(SH_F, (FX - 44, FY - 146), (cam[0] - 22, cam[1] + 12))
    else:   # high: the camera in front of his face
        cam = (FX - 30, FY - 220)
        back = arm(SH_B, (FX + 44, FY - 168), (cam[0] + 26, cam[1] + 10))
        front = arm(SH_F, (FX - 54, FY - 170), (cam[0] - 24, cam[1] + 14))
    strap = path(f'M{SH_F[0] + 6} {SH_F[1] - 4} Q{cam[0] + 10} {cam[1] + 40} {cam[0]} {cam[1] + 18}', fill='none', stroke=C['coral'], stroke_width=4) if kind == 'low' else ''
    return back + strap + camera_at(*cam) + front + hand(cam[0] + 26, cam[1] + 6 if kind == 'low' else cam[1] + 10) + \
        hand(cam[0] - 20 if kind == 'low' else cam[0] - 24, cam[1] + 12 if kind != 'high' else cam[1] + 14), cam

FLASH_AT = (FX - 30 + 17, FY - 220 - 30)   # the flash on top of the raised camera

def build(svg):
    svg.add('ph_legs', [legs()])
    svg.add('ph_torso', [torso()])
    for m in ('smile', 'aim', 'laugh'):
        svg.add(f'ph_head_{m}', [head(m)])
    for k in ('low', 'mid', 'high'):
        content, cam = camera_pose(k)
        svg.add(f'ph_camera_{k}', [content])
    fx, fy = FLASH_AT
    burst = path(poly(star_points(fx, fy, 40, 16, 8, -90)), fill='#FFFFFF', stroke=C['sun'], stroke_width=4, stroke_linejoin='round')
    svg.add('ph_flash', [circle(fx, fy, 30, fill='#FFF3C4', opacity=0.8), burst, circle(fx, fy, 10, fill='#FFFFFF')])
    svg.add('ph_shadow', [ellipse(FX - 6, FY, 56, 10, fill=PLUM, opacity=0.2)])

def symbols():
    S = {}
    G = lambda n, **kw: gr(f'art/win.svg#{n}', **kw)
    neck = [HX, HY + 26]
    S['PhotoShot'] = symbol(30, [
        layer('legs', G('ph_legs')),
        layer('torso', G('ph_torso', origin=[FX, FY - 100], keys=[
            {'frame': 1, 'x': FX, 'y': FY - 100, 'tween': 'quadInOut'}, {'frame': 9, 'x': FX, 'y': FY - 97, 'scaleY': 0.98, 'tween': 'quadInOut'},
            {'frame': 20, 'x': FX, 'y': FY - 97, 'scaleY': 0.98, 'tween': 'quadInOut'}, {'frame': 30, 'x': FX, 'y': FY - 100}])),
        layer('head', G('ph_head_smile', frames=[1, 7]), G('ph_head_aim', frames=[8, 22], y=3), G('ph_head_smile', frames=[23, 30])),
        layer('camera', G('ph_camera_low', frames=[1, 4]), G('ph_camera_mid', frames=[5, 7]), G('ph_camera_high', frames=[8, 21], y=3),
              G('ph_camera_mid', frames=[22, 25]), G('ph_camera_low', frames=[26, 30])),
        layer('flash', G('ph_flash', origin=list(FLASH_AT), frames=[13, 18], keys=[
            {'frame': 13, 'x': FLASH_AT[0], 'y': FLASH_AT[1] + 3, 'scale': 0.3, 'tween': 'quadOut'},
            {'frame': 15, 'x': FLASH_AT[0], 'y': FLASH_AT[1] + 3, 'scale': 1.3, 'tween': 'quadIn'},
            {'frame': 18, 'x': FLASH_AT[0], 'y': FLASH_AT[1] + 3, 'scale': 0.6, 'alpha': 0}])),
    ], labels=[('aim', 8), ('flash', 13)])
    S['PhotographerLaugh'] = symbol(12, [
        layer('legs', G('ph_legs')),
        layer('torso', G('ph_torso', origin=[FX, FY - 100], keys=[
            {'frame': 1, 'x': FX, 'y': FY - 100, 'tween': 'quadInOut'}, {'frame': 6, 'x': FX, 'y': FY - 104, 'tween': 'quadInOut'},
            {'frame': 12, 'x': FX, 'y': FY - 100}])),
        layer('head', G('ph_head_laugh', origin=neck, keys=[
            {'frame': 1, 'x': neck[0], 'y': neck[1], 'tween': 'quadInOut'},
            {'frame': 6, 'x': neck[0] + 2, 'y': neck[1] - 6, 'scaleX': 1.03, 'scaleY': 0.97, 'tween': 'quadInOut'},
            {'frame': 12, 'x': neck[0], 'y': neck[1]}])),
        layer('camera', G('ph_camera_low', keys=[
            {'frame': 1, 'x': 0, 'y': 0, 'tween': 'quadInOut'}, {'frame': 6, 'x': 0, 'y': -4, 'tween': 'quadInOut'}, {'frame': 12, 'x': 0, 'y': 0}])),
    ])
    S['Photographer'] = symbol(3, [
        layer('shadow', G('ph_shadow')),
        layer('idle', G('ph_legs', frames=1)),
        layer('idle2', G('ph_torso', frames=1)),
        layer('idle3', G('ph_head_smile', frames=1)),
        layer('idle4', G('ph_camera_low', frames=1)),
        layer('photo', sym('PhotoShot', frames=2)),
        layer('laugh', sym('PhotographerLaugh', frames=3)),
    ], labels=[('idle', 1), ('photo', 2), ('laugh', 3)])
    return S
