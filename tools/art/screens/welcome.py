from lib import *
from scene import *

# the row of small buttons: help, settings, music, effects (centres)
ROW = [390, 482, 574, 666]
ROW_Y = 412

def build():
    svg = Svg(800, 600, 'Welcome screen')
    # --- background: studio wall, soft lights, the stage floor
    bg = [wall(svg, 'wel', '#E6DCFF', '#FFE6F1')]
    bg.append(bokeh(3, 16, 800, 380, ('#FFFFFF', '#FFF3C4', '#DDF3FC'), 14, 44, 0.5))
    # backdrop arch behind the stage
    arch = svg.lin('wel_arch', [(0, '#F4EEFF'), (1, '#EADFFD')], 0, 0, 0, 1)
    bg.append(path('M150 410 L150 200 Q150 70 400 70 Q650 70 650 200 L650 410 Z', fill=arch, stroke=PLUM, stroke_width=3, opacity=0.9))
    bg.append(path('M178 410 L178 206 Q178 98 400 98 Q622 98 622 206 L622 410 Z', fill='none', stroke='#FFFFFF', stroke_width=6, opacity=0.7))
    # little star lights round the arch
    for k in range(15):
        t = k / 14
        a = math.pi * (1 - t)
        x = 400 + 236 * math.cos(a)
        y = 206 - 122 * math.sin(a) if 0.0 < t < 1.0 else 206
        if y > 206: y = 206
        bg.append(circle(x, y - 1, 9, fill=C['sun'], opacity=0.35))
        bg.append(circle(x, y - 1, 5, fill=C['sun'], stroke=PLUM, stroke_width=1.8))
    bg.append(floor(svg, 'wel', 405))
    # the spotlight pool where Pippa stands
    pool = svg.rad('wel_pool', [(0, '#FFFFFF', 0.85), (0.6, '#FFFFFF', 0.45), (1, '#FFFFFF', 0)])
    bg.append(ellipse(250, 452, 130, 30, fill=pool))
    svg.add('welcome_bg', bg)

    beam = svg.lin('wel_beam', [(0, '#FFFFFF', 0.0), (0.2, '#FFFFFF', 0.55), (1, '#FFFFFF', 0.12)], 0, 0, 0, 1)
    svg.add('welcome_beam', [path('M205 -10 L295 -10 L385 452 L115 452 Z', fill=beam)])
    svg.add('welcome_shadow', [ellipse(250, 454, 62, 12, fill=PLUM, opacity=0.2)])

    # --- curtains in front
    cur = [curtain_side(svg, 'wel_l', True, width=104), curtain_side(svg, 'wel_r', False, width=104),
           valance(svg, 'wel_v', 800, 54, 'purple', 9)]
    svg.add('welcome_curtains', cur)
    # plinth under the small buttons, so they read as one row: it holds all four with an even margin,
    # stands clear of the bottom edge and ends before the right-hand curtain
    tx0, tx1 = ROW[0] - 54, ROW[-1] + 54
    ty0, ty1 = ROW_Y - 50, ROW_Y + 50
    svg.add('welcome_plinth', [rect(tx0, ty0, tx1 - tx0, ty1 - ty0, rx=50, fill=PLUM, opacity=0.22, transform='translate(0 5)'),
                               rect(tx0, ty0, tx1 - tx0, ty1 - ty0, rx=50, fill='#FFFFFF', opacity=0.6, stroke=PLUM, stroke_width=3)])
    # twinkles (one part per sparkle, animated by the timeline)
    for i, (x, y, r) in enumerate([(120, 150, 11), (690, 160, 13), (330, 230, 8), (520, 205, 9), (735, 300, 8), (70, 300, 9)]):
        svg.add(f'welcome_twinkle{i}', [sparkle(x, y, r, '#FFFFFF')])
    svg.save('welcome.svg')

    S = {}
    tw = []
    offs = [0, 9, 17, 25, 33, 41]
    spots = [(120, 150), (690, 160), (330, 230), (520, 205), (735, 300), (70, 300)]
    for i, ((x, y), o) in enumerate(zip(spots, offs)):
        # each sparkle grows and fades on its own beat over a 50-frame loop
        a = (o % 50) + 1
        keys = []
        def k(fr, s, al, tw=None):
            d = {'frame': fr, 'x': x, 'y': y, 'scale': s, 'alpha': al}
            if tw: d['tween'] = tw
            return d
        seq = [(1, 0.2, 0.0)]
        peak = min(50, a + 6)
        keys = [k(1, 0.2, 0.0)]
        if a > 1: keys.append(k(a, 0.2, 0.0, 'quadOut'))
        else: keys[0]['tween'] = 'quadOut'
        keys.append(k(min(50, a + 6), 1.0, 1.0, 'quadIn'))
        if a + 14 <= 50: keys.append(k(a + 14, 0.2, 0.0))
        keys = [kk for j, kk in enumerate(keys) if j == 0 or kk['frame'] > keys[j - 1]['frame']]
        tw.append(gr(f'art/welcome.svg#welcome_twinkle{i}', origin=[x, y], keys=keys))
    S['WelcomeTwinkles'] = symbol(50, [layer(f'twinkle{i}', p) for i, p in enumerate(tw)])

    bob = [{'frame': 1, 'y': 0, 'tween': 'quadInOut'}, {'frame': 25, 'y': -5, 'tween': 'quadInOut'}, {'frame': 50, 'y': 0}]
    breathe = [{'frame': 1, 'x': 580, 'y': 262, 'scale': 1.0, 'tween': 'quadInOut'},
               {'frame': 25, 'x': 580, 'y': 262, 'scale': 1.06, 'tween': 'quadInOut'},
               {'frame': 50, 'x': 580, 'y': 262, 'scale': 1.0}]
    # Pippa stands in the light and waves hello every few seconds
    import json
    wave = json.load(open(ASSETS + '/symbols/pippa.json'))['symbols']['PippaPose2']['frames']
    S['WelcomePippa'] = symbol(110, [layer('pippa', sym('Pippa', frames=[1, 30]), sym('PippaPose2', frames=[31, 30 + wave]),
                                           sym('Pippa', frames=[31 + wave, 110]))])
    S['Welcome_Limelight'] = symbol(50, [
        layer('background', gr('art/welcome.svg#welcome_bg')),
        layer('beam', gr('art/welcome.svg#welcome_beam', alpha=0.9)),
        layer('twinkles', sym('WelcomeTwinkles', mouseEnabled=False, mouseChildren=False)),
        layer('shadow', gr('art/welcome.svg#welcome_shadow')),
        layer('pippa', sym('WelcomePippa', name='pippa', x=250, y=454, scale=1.2, mouseEnabled=False, mouseChildren=False)),
        layer('curtains', gr('art/welcome.svg#welcome_curtains')),
        layer('title', gr('art/title.svg#title', keys=bob)),
        layer('plinth', gr('art/welcome.svg#welcome_plinth')),
        layer('play', sym('ButtonPlay', name='BtnPlay', keys=breathe)),
        layer('instruction', sym('ButtonHelp', name='BtnInstruction', x=ROW[0], y=ROW_Y)),
        layer('setting', sym('ButtonSettings', name='BtnSetting', x=ROW[1], y=ROW_Y)),
        layer('music', sym('SoundSymbol_Limelight', x=ROW[2], y=ROW_Y)),
        layer('sound', sym('SoundSymbol1_Limelight', x=ROW[3], y=ROW_Y)),
        layer('close', sym('ButtonClose', name='BtnClose', x=752, y=44)),
    ], cls='Welcome_Limelight')
    return S
