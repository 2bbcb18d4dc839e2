from lib import *
from scene import *
import props, photographer as PH
from props import at

def studio(svg, gid, top, bottom, paper, lit=True):
    out = [wall(svg, gid, top, bottom)]
    out.append(bokeh(21 if lit else 5, 12, 800, 300, ('#FFFFFF',), 12, 40, 0.5 if lit else 0.3))
    out.append(floor(svg, gid, 430))
    # the paper backdrop hanging from its roll, sweeping onto the floor
    pg = svg.lin(gid + '_paper', [(0, '#FFFFFF'), (0.7, paper), (1, paper)], 0, 0, 0, 1)
    out.append(path('M40 58 L760 58 L760 400 Q760 452 700 470 L100 470 Q40 452 40 400 Z', fill=pg, stroke=PLUM, stroke_width=3, stroke_linejoin='round'))
    out.append(rect(24, 40, 752, 26, rx=13, fill=C['purple'], stroke=PLUM, stroke_width=3))
    out.append(circle(24, 53, 13, fill=LIGHT['purple'], stroke=PLUM, stroke_width=3) + circle(776, 53, 13, fill=LIGHT['purple'], stroke=PLUM, stroke_width=3))
    return out

def softbox(x, y, flip=False, lit=True):
    s = -1 if flip else 1
    legs = path(f'M{x} {y - 120} L{x - 26} {y} M{x} {y - 120} L{x + 26} {y} M{x} {y - 120} L{x} {y}', fill='none', stroke=PLUM, stroke_width=5, stroke_linecap='round')
    pole = path(f'M{x} {y - 120} L{x} {y - 190}', stroke=PLUM, stroke_width=6, stroke_linecap='round')
    box = path(f'M{x - s*6} {y - 206} L{x + s*50} {y - 250} L{x + s*50} {y - 130} L{x - s*6} {y - 174} Z', fill=PLUM, stroke=PLUM, stroke_width=3, stroke_linejoin='round')
    face = path(f'M{x + s*44} {y - 244} L{x + s*62} {y - 252} L{x + s*62} {y - 128} L{x + s*44} {y - 136} Z',
                fill='#FFFFFF' if lit else '#E9E2FC', stroke=PLUM, stroke_width=3, stroke_linejoin='round')
    return legs + pole + box + face

def banner(word, colour='pink', y=16, w=340):
    x0, x1 = 400 - w / 2, 400 + w / 2
    out = path(f'M{x0 - 40} {y + 16} L{x0 + 12} {y + 10} L{x0 + 12} {y + 58} L{x0 - 40} {y + 64} L{x0 - 24} {y + 40} Z', fill=RIM[colour], stroke=PLUM, stroke_width=3, stroke_linejoin='round')
    out += path(f'M{x1 + 40} {y + 16} L{x1 - 12} {y + 10} L{x1 - 12} {y + 58} L{x1 + 40} {y + 64} L{x1 + 24} {y + 40} Z', fill=RIM[colour], stroke=PLUM, stroke_width=3, stroke_linejoin='round')
    out += path(f'M{x0} {y} Q400 {y - 14} {x1} {y} L{x1} {y + 54} Q400 {y + 40} {x0} {y + 54} Z', fill=C[colour], stroke=PLUM, stroke_width=3.5, stroke_linejoin='round')
    out += text(word, 42, 400, y + 42, fill='#FFFFFF', stroke=PLUM, sw=6)
    return out

def score_plate(svg, gid, cx, cy, w=230, h=62):
    grad = svg.lin(gid + '_g', [(0, '#FFFFFF'), (1, C['cream'])], 0, 0, 0, 1)
    x, y = cx - w / 2, cy - h / 2
    return (rect(x + 3, y + 6, w, h, rx=h / 2, fill=PLUM, opacity=0.22) + rect(x, y, w, h, rx=h / 2, fill=C['sun'], stroke=PLUM, stroke_width=3) +
            rect(x + 5, y + 5, w - 10, h - 10, rx=(h - 10) / 2, fill=grad) +
            star(x + 30, cy + 1, 26, 12.5, fill=C['sun'], stroke=PLUM, stroke_width=3, stroke_linejoin='round') +
            star(x + 27, cy - 3, 9, 4.5, fill='#FFFFFF', opacity=0.7))

WIN_STARS = [(-86, 14, 38), (0, 0, 48), (86, 14, 38)]
WSX, WSY = 400, 118

def build():
    svg = Svg(900, 600, 'Win and lose screens, and the photographer')
    # ---------- win
    bg = studio(svg, 'win', '#FFE6F1', '#E9E2FC', PALE['sky'])
    bg.append(softbox(92, 440, False))
    bg.append(softbox(760, 440, True))
    import random
    rnd = random.Random(4)
    for i in range(26):
        x, y = rnd.uniform(60, 740), rnd.uniform(80, 300)
        col = rnd.choice([C['pink'], C['sun'], C['sky'], C['mint'], C['purple'], C['coral']])
        if rnd.random() < 0.5:
            bg.append(rect(x - 5, y - 3, 10, 6, rx=2, fill=col, transform=f'rotate({rnd.uniform(0, 180):.0f} {x:.0f} {y:.0f})', opacity=0.8))
        else:
            bg.append(circle(x, y, 4, fill=col, opacity=0.8))
    bg.append(ellipse(226, 454, 110, 22, fill='#FFFFFF', opacity=0.6))
    svg.add('win_bg', bg)
    svg.add('win_banner', [banner('Superstar!', 'pink')])
    svg.add('win_score', [score_plate(svg, 'wsc', 400, 206)])
    svg.add('pippa_shadow', [ellipse(226, 454, 56, 10, fill=PLUM, opacity=0.2)])
    for i, (sx, sy, r) in enumerate(WIN_STARS):
        X, Y = WSX + sx, WSY + sy
        svg.add(f'win_slot{i}', [star(X, Y + 3, r, r * 0.5, fill=PLUM, opacity=0.2),
                                 star(X, Y, r, r * 0.5, fill='#FFFFFF', stroke=PLUM, stroke_width=3, stroke_linejoin='round', opacity=0.95)])
        svg.add(f'win_star{i}', [star(X, Y, r + 2, (r + 2) * 0.5, fill=C['sun'], stroke=PLUM, stroke_width=3.5, stroke_linejoin='round'),
                                 star(X - r * 0.14, Y - r * 0.18, r * 0.34, r * 0.17, fill='#FFFFFF', opacity=0.75)])
        svg.add(f'win_burst{i}', [path(poly(star_points(X, Y, r * 1.7, r * 0.95, 8, -90)), fill='#FFFFFF', opacity=0.9, stroke=C['sun'], stroke_width=3, stroke_linejoin='round')])
    # falling confetti pieces (animated)
    CONF = []
    for i in range(10):
        x = 70 + i * 72 + rnd.uniform(-20, 20)
        col = [C['pink'], C['sun'], C['sky'], C['mint'], C['purple'], C['coral']][i % 6]
        svg.add(f'confetti{i}', [rect(x - 6, -14, 12, 7, rx=2, fill=col, stroke=PLUM, stroke_width=1.5)])
        CONF.append((x, col))
    PH.build(svg)

    # ---------- lose
    bg = studio(svg, 'lose', '#E3DBFB', '#DDF3FC', PALE['purple'], lit=False)
    bg.append(softbox(92, 440, False, lit=False))
    bg.append(ellipse(210, 454, 100, 20, fill='#FFFFFF', opacity=0.45))
    svg.add('lose_bg', bg)
    svg.add('lose_banner', [banner("Time's up!", 'coral')])
    svg.add('lose_clock', [at(400, 168, 2.0, 0, props.alarm_clock(30))])
    svg.add('lose_ring', [path('M318 118 q-12 -10 -10 -26 M304 134 q-18 -8 -22 -24 M482 118 q12 -10 10 -26 M496 134 q18 -8 22 -24',
                               fill='none', stroke=PLUM, stroke_width=4, stroke_linecap='round')])
    svg.add('lose_score', [score_plate(svg, 'lsc', 400, 300)])
    svg.add('lose_camera', [at(640, 452, 1.5, 0, props.film_camera())])
    svg.add('lose_shadow', [ellipse(210, 454, 56, 10, fill=PLUM, opacity=0.2)])
    svg.save('win.svg')

    S = {}
    S.update(PH.symbols())
    # win star row: frame 1 waits, one star at 4, 8 and 13
    L = [layer(f'slot{i}', gr(f'art/win.svg#win_slot{i}', origin=[WSX, WSY])) for i in range(3)]
    # Each star has settled and its burst has faded by the frame where the row may
    # stop for it (7, 12 and 17).
    for i, (st, rest) in enumerate(((4, 7), (8, 12), (13, 17))):
        sx, sy, r = WIN_STARS[i]
        o = [WSX + sx, WSY + sy]
        L.append(layer(f'burst{i}', gr(f'art/win.svg#win_burst{i}', origin=o, frames=[st, rest],
                                       keys=[{'frame': st, 'x': sx, 'y': sy, 'scale': 0.4, 'tween': 'quadOut'},
                                             {'frame': rest, 'x': sx, 'y': sy, 'scale': 1.5, 'alpha': 0}])))
        L.append(layer(f'star{i}', gr(f'art/win.svg#win_star{i}', origin=o, frames=[st, 17],
                                      keys=[{'frame': st, 'x': sx, 'y': sy, 'scale': 0.2, 'rotation': -40, 'tween': 'quadOut'},
                                            {'frame': st + 2, 'x': sx, 'y': sy, 'scale': 1.3, 'rotation': -8, 'tween': 'backOut'},
                                            {'frame': rest, 'x': sx, 'y': sy, 'scale': 1.0, 'rotation': 0}])))
    S['WinStars'] = symbol(17, L, labels=[('empty', 1), ('star1', 4), ('star2', 8), ('star3', 13)])
    # confetti falling and wrapping round, a loop of 75 frames
    cl = []
    for i, (x, col) in enumerate(CONF):
        off = (i * 23) % 75
        y0 = -10 + (off / 75) * 540
        keys = []
        # one piece falls from the top to below the floor once per loop, starting at its own offset
        f1 = 75 - off
        rot0 = (i * 47) % 360
        if f1 > 1:
            keys = [{'frame': 1, 'x': 0, 'y': y0, 'rotation': rot0, 'tween': 'linear'},
                    {'frame': f1, 'x': 0, 'y': 530, 'rotation': rot0 + 300 * (530 - y0) / 540}]
            keys.append({'frame': f1 + 1, 'x': 0, 'y': -10, 'rotation': rot0 + 300, 'tween': 'linear'} if f1 + 1 <= 75 else None)
            keys = [k for k in keys if k]
            if f1 + 1 < 75:
                keys.append({'frame': 75, 'x': 0, 'y': y0 - 540 / 75, 'rotation': rot0 + 300 + 300 * (off - 1) / 75})
        else:
            keys = [{'frame': 1, 'x': 0, 'y': -10, 'rotation': rot0, 'tween': 'linear'}, {'frame': 75, 'x': 0, 'y': 530, 'rotation': rot0 + 300}]
        cl.append(layer(f'piece{i}', gr(f'art/win.svg#confetti{i}', origin=[x, -10], keys=[dict(k, x=x) for k in keys])))
    S['Confetti'] = symbol(75, cl)
    # Pippa on the win screen: at rest, posing for the photo, then laughing
    S['WinPippaPose'] = symbol(15, [layer('pippa', sym('Pippa', frames=[1, 3]), sym('PippaPose8', frames=[4, 15]))],
                               labels=[('pose', 1), ('after', 8)])
    S['WinPippa'] = symbol(3, [layer('pippa', sym('Pippa', frames=1), sym('WinPippaPose', name='innerPippa', frames=2),
                                     sym('PippaLaugh', frames=3))], labels=[('idle', 1), ('pose', 2), ('laugh', 3)])
    S['YouWin_Limelight'] = symbol(1, [
        layer('background', gr('art/win.svg#win_bg')),
        layer('confetti', sym('Confetti', mouseEnabled=False, mouseChildren=False)),
        layer('banner', gr('art/win.svg#win_banner')),
        layer('stars', sym('WinStars', name='starAnim', x=WSX, y=WSY)),
        layer('scorePlate', gr('art/win.svg#win_score')),
        layer('score', txt('0', 40, [-80, -26, 190, 52], name='finalScore', x=410, y=206)),
        layer('shadow', gr('art/win.svg#pippa_shadow')),
        layer('pippa', sym('WinPippa', name='pippa', x=226, y=454, scale=0.95)),
        layer('photographer', sym('Photographer', name='cust3', mouseChildren=False)),
        layer('playAgain', sym('ButtonPlayAgain', name='BtnPlayAgain', x=400, y=392)),
    ], cls='YouWin_Limelight')
    # the alarm clock rings in short bursts
    shake = [{'frame': 1, 'x': 400, 'y': 168, 'tween': 'linear'}]
    for k in range(8):
        shake.append({'frame': 2 + k * 2, 'x': 400 + (4 if k % 2 == 0 else -4), 'y': 166, 'tween': 'linear'})
    shake.append({'frame': 18, 'x': 400, 'y': 168})
    S['LoseClock'] = symbol(50, [
        layer('ring', gr('art/win.svg#lose_ring', frames=[1, 18])),
        layer('clock', gr('art/win.svg#lose_clock', origin=[400, 168], keys=shake)),
    ])
    S['YouLose_Limelight'] = symbol(1, [
        layer('background', gr('art/win.svg#lose_bg')),
        layer('camera', gr('art/win.svg#lose_camera')),
        layer('banner', gr('art/win.svg#lose_banner')),
        layer('clock', sym('LoseClock', mouseEnabled=False, mouseChildren=False)),
        layer('scorePlate', gr('art/win.svg#lose_score')),
        layer('score', txt('0', 40, [-80, -26, 190, 52], name='finalScore', x=410, y=300)),
        layer('shadow', gr('art/win.svg#lose_shadow')),
        layer('pippa', sym('Pippa', name='pippa', x=210, y=454, scale=0.95, mouseEnabled=False, mouseChildren=False)),
        layer('replay', sym('ButtonReplay', name='BtnReplay', x=350, y=400, scale=1.15)),
        layer('playAgain', sym('ButtonHome', name='BtnPlayAgain', x=460, y=400, scale=1.15)),
    ], cls='YouLose_Limelight')
    return S
