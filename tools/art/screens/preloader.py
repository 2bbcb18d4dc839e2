from lib import *
from scene import *
import title as T

def curtain_half(svg, gid, left=True):
    base, light, dark = C['pink'], LIGHT['pink'], RIM['pink']
    x0, x1 = (-10, 412) if left else (388, 810)
    out = path(f'M{x0} -10 L{x1} -10 L{x1} 612 L{x0} 612 Z', fill=base, stroke=PLUM, stroke_width=4)
    n = 7
    w = (x1 - x0) / n
    for i in range(n):
        cx = x0 + (i + 0.5) * w
        out += rect(cx - w * 0.5, -10, w * 0.3, 622, fill=dark, opacity=0.35)
        out += rect(cx + w * 0.05, -10, w * 0.18, 622, fill=light, opacity=0.6)
    # hem
    out += path(f'M{x0} 586 L{x1} 586', stroke=dark, stroke_width=10, opacity=0.5)
    edge = x1 if left else x0
    out += path(f'M{edge} -10 L{edge} 612', stroke=PLUM, stroke_width=4)
    return out

# fingertip of the pointing hand and its turn, on the live start button (centre 400, 390)
HAND = (430, 398, -38)

def build():
    svg = Svg(800, 600, 'Preloader: the stage, its curtains and the title')
    # backdrop (mc2): a starry stage wall and floor
    bg = [wall(svg, 'pre', '#D9CCFB', '#FFE1EE')]
    bg.append(bokeh(7, 18, 800, 400, ('#FFFFFF', '#FFF3C4'), 10, 40, 0.55))
    for (x, y, r) in [(110, 110, 10), (250, 60, 7), (560, 70, 9), (700, 130, 11), (180, 260, 6), (640, 250, 7), (420, 40, 6)]:
        bg.append(sparkle(x, y, r, '#FFFFFF', edge=False))
    bg.append(floor(svg, 'pre', 410))
    svg.add('preloader_backdrop', bg)
    # curtains
    svg.add('curtain_left', [curtain_half(svg, 'cl', True)])
    svg.add('curtain_right', [curtain_half(svg, 'cr', False)])
    svg.add('preloader_valance', [valance(svg, 'pre_v', 800, 54, 'purple', 9)])
    # spotlights on stands at the floor corners
    beam = svg.lin('pre_beam', [(0, '#FFFFFF', 0.7), (1, '#FFFFFF', 0.0)], 0, 1, 0, 0)
    for side, x in (('l', 150), ('r', 650)):
        svg.add(f'beam_{side}', [path(f'M{x - 14} 404 L{x + 14} 404 L{x + 96} 20 L{x - 96} 20 Z', fill=beam)])
        lamp = [rect(x - 4, 426, 8, 40, fill=PLUM),
                path(f'M{x - 24} 466 L{x + 24} 466', stroke=PLUM, stroke_width=7, stroke_linecap='round'),
                rect(x - 22, 398, 44, 32, rx=8, fill=C['purple'], stroke=PLUM, stroke_width=3),
                ellipse(x, 398, 18, 7, fill=C['sun'], stroke=PLUM, stroke_width=2.5)]
        svg.add(f'lamp_{side}', lamp)
    # subtitle ribbon
    rib = [path('M250 250 L550 250 L538 272 L550 294 L250 294 L262 272 Z', fill=C['purple'], stroke=PLUM, stroke_width=3, stroke_linejoin='round',
                transform='translate(0 0)'),
           path('M222 262 L262 256 L262 300 L222 306 L236 284 Z', fill=RIM['purple'], stroke=PLUM, stroke_width=3, stroke_linejoin='round'),
           path('M578 262 L538 256 L538 300 L578 306 L564 284 Z', fill=RIM['purple'], stroke=PLUM, stroke_width=3, stroke_linejoin='round'),
           path('M262 250 L538 250 L538 294 L262 294 Z', fill=C['purple'], stroke=PLUM, stroke_width=3, stroke_linejoin='round'),
           text('A day as a film star', 30, 400, 283, fill='#FFFFFF', stroke=PLUM, sw=4)]
    svg.add('subtitle', rib)
    # glow behind the start button and a pointing hand
    glow = svg.rad('pre_glow', [(0, '#FFFFFF', 0.95), (0.55, '#FFF3C4', 0.6), (1, '#FFF3C4', 0)])
    svg.add('start_glow', [circle(400, 390, 92, fill=glow)])
    for i, (x, y, r) in enumerate([(330, 350, 10), (470, 340, 12), (455, 440, 8), (340, 435, 8)]):
        svg.add(f'start_spark{i}', [sparkle(x, y, r, '#FFFFFF')])
    info = T.build(svg)   # the title letters, drawn in this file too so the host needs only this one
    stars = [l['star'] for l in info if l['star']]
    for i, (sx, sy) in enumerate(stars):
        svg.add(f'title_spark{i}', [circle(sx, sy, 16, fill='#FFFFFF', opacity=0.55), sparkle(sx, sy, 30, '#FFFFFF', edge=False), sparkle(sx, sy, 14, C['sun'], edge=False)])
    svg.save('preloader.svg')

    S = {}
    # --- the bar display: letters drop in, the ribbon, then the start button
    L = []
    for i, l in enumerate(info):
        st = 2 + 5 * i
        cx = l['cx']
        keys = [{'frame': st, 'x': cx, 'y': T.BASE - 250, 'scale': 1.0, 'tween': 'quadIn'},
                {'frame': st + 7, 'x': cx, 'y': T.BASE, 'scaleX': 1.18, 'scaleY': 0.8, 'tween': 'backOut'},
                {'frame': st + 13, 'x': cx, 'y': T.BASE, 'scale': 1.0}]
        L.append(layer(f'letter{i}', gr(f'art/preloader.svg#{l["id"]}', origin=[cx, T.BASE], frames=[st, 126], keys=keys)))
    sub = [{'frame': 58, 'x': 400, 'y': 272, 'scale': 0.1, 'alpha': 0, 'tween': 'backOut'},
           {'frame': 70, 'x': 400, 'y': 272, 'scale': 1.0, 'alpha': 1}]
    for i, (sx, sy) in enumerate(stars):
        st = 72 + i * 7
        L.append(layer(f'twinkle{i}', gr(f'art/preloader.svg#title_spark{i}', origin=[sx, sy], frames=[st, st + 12], keys=[
            {'frame': st, 'x': sx, 'y': sy, 'scale': 0.1, 'rotation': 0, 'tween': 'quadOut'},
            {'frame': st + 6, 'x': sx, 'y': sy, 'scale': 1.1, 'rotation': 20, 'tween': 'quadIn'},
            {'frame': st + 12, 'x': sx, 'y': sy, 'scale': 0.1, 'rotation': 40}])))
    L.append(layer('subtitle', gr('art/preloader.svg#subtitle', origin=[400, 272], frames=[58, 126], keys=sub)))
    grow = [{'frame': 92, 'x': 400, 'y': 390, 'scale': 0.05, 'tween': 'backOut'},
            {'frame': 108, 'x': 400, 'y': 390, 'scale': 1.0}]
    L.insert(0, layer('glow', gr('art/preloader.svg#start_glow', origin=[400, 390], frames=[92, 126],
                                keys=[{'frame': 92, 'x': 400, 'y': 390, 'scale': 0.1, 'alpha': 0, 'tween': 'quadOut'},
                                      {'frame': 112, 'x': 400, 'y': 390, 'scale': 1.0, 'alpha': 1}])))
    L.append(layer('start', sym('PreloaderStartIdle', name='start1', frames=[92, 125], keys=grow),
                   sym('PreloaderStart', name='start2', frames=126, x=400, y=390)))
    L.append(layer('sparkles', sym('StartSparkles', frames=126, mouseEnabled=False, mouseChildren=False)))
    # the hand reaches in from the right, its fingertip on the button's face, and stays on the screen
    L.append(layer('hand', sym('TapHand', frames=126, x=HAND[0], y=HAND[1], rotation=HAND[2], mouseEnabled=False, mouseChildren=False)))
    S['PreloaderTitle'] = symbol(126, L)
    S['PreloaderStartIdle'] = symbol(1, [layer('art', gr('art/ui.svg#btn_start_up', origin=[350, 70]))])
    # the live start button breathes, asking to be pressed
    S['PreloaderStart'] = symbol(30, [layer('art', gr('art/ui.svg#btn_start_up', origin=[350, 70], keys=[
        {'frame': 1, 'scale': 1.0, 'tween': 'quadInOut'}, {'frame': 15, 'scale': 1.07, 'tween': 'quadInOut'}, {'frame': 30, 'scale': 1.0}]))])
    sp = []
    for i, (x, y) in enumerate([(330, 350), (470, 340), (455, 440), (340, 435)]):
        o = 1 + i * 6
        keys = [{'frame': 1, 'x': x, 'y': y, 'scale': 0.2, 'alpha': 0}]
        if o > 1: keys.append({'frame': o, 'x': x, 'y': y, 'scale': 0.2, 'alpha': 0})
        keys[-1]['tween'] = 'quadOut'
        keys.append({'frame': o + 6, 'x': x, 'y': y, 'scale': 1.0, 'alpha': 1, 'tween': 'quadIn'})
        keys.append({'frame': o + 12, 'x': x, 'y': y, 'scale': 0.2, 'alpha': 0})
        sp.append(layer(f'spark{i}', gr(f'art/preloader.svg#start_spark{i}', origin=[x, y], keys=keys)))
    S['StartSparkles'] = symbol(36, sp)
    # --- bar1: the two spotlights swing on one beat
    def swing(x, sgn):
        return [{'frame': 1, 'x': x, 'y': 404, 'rotation': 0},
                {'frame': 2, 'x': x, 'y': 404, 'rotation': 0, 'tween': 'quadInOut'},
                {'frame': 20, 'x': x, 'y': 404, 'rotation': 14 * sgn, 'tween': 'quadInOut'},
                {'frame': 40, 'x': x, 'y': 404, 'rotation': -10 * sgn, 'tween': 'quadInOut'},
                {'frame': 60, 'x': x, 'y': 404, 'rotation': 0}]
    S['PreloaderLights'] = symbol(60, [
        layer('beamL', gr('art/preloader.svg#beam_l', origin=[150, 404], keys=swing(150, 1))),
        layer('beamR', gr('art/preloader.svg#beam_r', origin=[650, 404], keys=swing(650, -1))),
        layer('lampL', gr('art/preloader.svg#lamp_l')),
        layer('lampR', gr('art/preloader.svg#lamp_r')),
    ])
    # --- bar: the curtains open, then the title display and the lights are played
    S['Preloader'] = symbol(12, [
        layer('lights', sym('PreloaderLights', name='bar1')),
        layer('display', sym('PreloaderTitle', name='bar')),
        layer('curtainL', gr('art/preloader.svg#curtain_left', keys=[{'frame': 1, 'x': 0, 'tween': 'quadIn'}, {'frame': 12, 'x': -340}])),
        layer('curtainR', gr('art/preloader.svg#curtain_right', keys=[{'frame': 1, 'x': 0, 'tween': 'quadIn'}, {'frame': 12, 'x': 340}])),
        layer('valance', gr('art/preloader.svg#preloader_valance')),
    ])
    S['PreloaderBackdrop'] = symbol(1, [layer('art', gr('art/preloader.svg#preloader_backdrop'))])
    S['MainClass'] = symbol(1, [layer('backdrop', sym('PreloaderBackdrop', name='mc2')),
                                layer('preloader', sym('Preloader', name='bar'))], cls='MainClass')
    return S
