# What every timed stage shows: clock, score, progress bar, and the level-up panel.
from lib import *
from scene import *
import props, icons
from props import at

CLOCK = (109, 39)     # centre of the clock plate on the stage
SCORE = (697, 39)     # centre of the score plate
BAR = (400, 38)       # centre of the progress bar
PW, PH = 186, 58

def plate(svg, gid, cx, cy, colour):
    x, y = cx - PW / 2, cy - PH / 2
    grad = svg.lin(gid + '_g', [(0, '#FFFFFF'), (1, C['cream'])], 0, 0, 0, 1)
    return (rect(x + 2, y + 5, PW, PH, rx=PH / 2, fill=PLUM, opacity=0.22) +
            rect(x, y, PW, PH, rx=PH / 2, fill=C[colour], stroke=PLUM, stroke_width=3) +
            rect(x + 5, y + 5, PW - 10, PH - 10, rx=(PH - 10) / 2, fill=grad))

# level-up panel geometry (stage coordinates)
# The panel sits below the clock, bar and score plates (their shadows end at y 73), so its
# ribbon never hides them, and its own shadow ends above the bottom edge.
PX, PY, PWID, PHGT = 250, 96, 440, 366
PCX, PCY = PX + PWID / 2, PY + PHGT / 2   # 470, 279
STAR_SLOTS = [(-84, -85, 32), (0, -95, 40), (84, -85, 32)]   # relative to the panel centre
ROW1, ROW2 = -23, 35      # score and bonus rows, relative
ROW_H = 50                # height of their plates
BTN_Y = 121

def build():
    svg = Svg(1000, 700, 'Stage interface: clock, score, progress bar, level-up panel')
    # ---- clock plate with an alarm clock at its left
    cx, cy = CLOCK
    svg.add('clock_plate', [plate(svg, 'clk', cx, cy, 'sky'), at(cx - 62, cy + 1, 0.82, -8, props.alarm_clock(24))])
    # ---- score plate with a star
    cx, cy = SCORE
    svg.add('score_plate', [plate(svg, 'scr', cx, cy, 'sun')])
    svg.add('score_star', [star(cx - 64, cy + 1, 26, 12.5, fill=C['sun'], stroke=PLUM, stroke_width=3, stroke_linejoin='round'),
                           star(cx - 67, cy - 3, 9, 4.5, fill='#FFFFFF', opacity=0.7)])
    # ---- progress bar: track, fill pieces, goal star
    bx, by = BAR
    TL, TH = 270, 34
    x0, y0 = bx - TL / 2, by - TH / 2
    svg.add('bar_track', [rect(x0 + 2, y0 + 5, TL, TH, rx=TH / 2, fill=PLUM, opacity=0.22),
                          rect(x0, y0, TL, TH, rx=TH / 2, fill='#FFFFFF', stroke=PLUM, stroke_width=3),
                          rect(x0 + 6, y0 + 6, TL - 40, TH - 12, rx=(TH - 12) / 2, fill=PALE['pink'])])
    FH = TH - 12
    fr = FH / 2
    fx0 = x0 + 6
    FL = TL - 40     # the fill runs from fx0 to fx0 + FL
    global FILL
    FILL = dict(x0=fx0, y=by, r=fr, L=FL)
    fg = svg.lin('bar_fill', [(0, LIGHT['pink']), (1, RIM['pink'])], 0, 0, 0, 1)
    svg.add('bar_cap_left', [path(f'M{f(fx0 + fr)} {f(by - fr)} A{f(fr)} {f(fr)} 0 0 0 {f(fx0 + fr)} {f(by + fr)} Z', fill=fg)])
    svg.add('bar_middle', [rect(fx0 + fr - 0.5, by - fr, 101, FH, fill=fg),
                           rect(fx0 + fr - 0.5, by - fr + 4, 101, 4, fill='#FFFFFF', opacity=0.5)])
    svg.add('bar_cap_right', [path(f'M{f(fx0 + fr)} {f(by - fr)} A{f(fr)} {f(fr)} 0 0 1 {f(fx0 + fr)} {f(by + fr)} Z', fill=fg),
                              path(f'M{f(fx0 + fr - 0.5)} {f(by - fr + 4)} L{f(fx0 + fr + 3)} {f(by - fr + 4.3)} Q{f(fx0 + fr + 6)} {f(by - fr + 6)} {f(fx0 + fr + 3)} {f(by - fr + 8)} L{f(fx0 + fr - 0.5)} {f(by - fr + 8)} Z',
                                   fill='#FFFFFF', opacity=0.5)])
    gx = x0 + TL - 18
    svg.add('bar_goal_dim', [star(gx, by, 24, 11, fill='#F1E9F6', stroke=PLUM, stroke_width=3, stroke_linejoin='round')])
    glow = svg.rad('bar_glow', [(0, '#FFFFFF', 0.9), (1, '#FFF3C4', 0)])
    svg.add('bar_goal_lit', [circle(gx, by, 34, fill=glow),
                             star(gx, by, 27, 12.5, fill=C['sun'], stroke=PLUM, stroke_width=3, stroke_linejoin='round'),
                             star(gx - 3, by - 4, 9, 4.5, fill='#FFFFFF', opacity=0.75)])
    global GOAL
    GOAL = (gx, by)

    # ---- level-up panel
    svg.add('levelup_veil', [veil(0.55)])
    body = []
    body.append(rect(PX + 6, PY + 10, PWID, PHGT, rx=30, fill=PLUM, opacity=0.25))
    body.append(rect(PX, PY, PWID, PHGT, rx=30, fill=C['cream'], stroke=PLUM, stroke_width=4))
    rays = ''
    for k in range(16):
        a0 = math.radians(k * 22.5)
        a1 = math.radians(k * 22.5 + 11)
        R = 190
        ry0 = PCY + STAR_SLOTS[1][1]
        rays += path(f'M{PCX} {ry0} L{f(PCX + R*math.cos(a0))} {f(ry0 + R*math.sin(a0))} L{f(PCX + R*math.cos(a1))} {f(ry0 + R*math.sin(a1))} Z',
                     fill=C['sun'], opacity=0.18)
    cid = 'lvl_clip'
    svg.defn(f'<clipPath id="{cid}"><rect x="{PX + 3}" y="{PY + 3}" width="{PWID - 6}" height="{PHGT - 6}" rx="28"/></clipPath>')
    body.append(g(rays, clip_path=f'url(#{cid})'))
    # the ribbon banner at the top
    rb = PY - 8
    body.append(path(f'M{PX - 34} {rb + 14} L{PX + 20} {rb + 8} L{PX + 20} {rb + 58} L{PX - 34} {rb + 64} L{PX - 18} {rb + 38} Z',
                     fill=RIM['pink'], stroke=PLUM, stroke_width=3, stroke_linejoin='round'))
    body.append(path(f'M{PX + PWID + 34} {rb + 14} L{PX + PWID - 20} {rb + 8} L{PX + PWID - 20} {rb + 58} L{PX + PWID + 34} {rb + 64} L{PX + PWID + 18} {rb + 38} Z',
                     fill=RIM['pink'], stroke=PLUM, stroke_width=3, stroke_linejoin='round'))
    body.append(path(f'M{PX + 4} {rb} Q{PCX} {rb - 14} {PX + PWID - 4} {rb} L{PX + PWID - 4} {rb + 52} Q{PCX} {rb + 38} {PX + 4} {rb + 52} Z',
                     fill=C['pink'], stroke=PLUM, stroke_width=3.5, stroke_linejoin='round'))
    body.append(text('Well done!', 40, PCX, rb + 38, fill='#FFFFFF', stroke=PLUM, sw=6))
    # rows: score (a star) and time bonus (a clock), each on a soft plate
    for ry, col in ((ROW1, 'sun'), (ROW2, 'sky')):
        yy = PCY + ry
        body.append(rect(PX + 40, yy - ROW_H / 2, PWID - 80, ROW_H, rx=ROW_H / 2, fill='#FFFFFF', stroke=PLUM, stroke_width=2.5))
    body.append(star(PX + 78, PCY + ROW1, 23, 11, fill=C['sun'], stroke=PLUM, stroke_width=3, stroke_linejoin='round'))
    body.append(at(PX + 78, PCY + ROW2 + 2, 0.78, -8, props.alarm_clock(24)))
    body.append(text('+', 34, PX + 112, PCY + ROW2 + 12, fill=C['mint'], stroke=PLUM, sw=3))
    svg.add('levelup_panel', body)
    # star slots, and the stars that fill them
    for i, (sx, sy, r) in enumerate(STAR_SLOTS):
        X, Y = PCX + sx, PCY + sy
        svg.add(f'star_slot{i}', [star(X, Y + 3, r, r * 0.5, fill=PLUM, opacity=0.18),
                                  star(X, Y, r, r * 0.5, fill='#EFE6F5', stroke=PLUM, stroke_width=3, stroke_linejoin='round')])
        svg.add(f'star_full{i}', [star(X, Y, r + 2, (r + 2) * 0.5, fill=C['sun'], stroke=PLUM, stroke_width=3.5, stroke_linejoin='round'),
                                  star(X - r * 0.14, Y - r * 0.18, r * 0.34, r * 0.17, fill='#FFFFFF', opacity=0.75)])
        svg.add(f'star_burst{i}', [path(poly(star_points(X, Y, r * 1.6, r * 0.9, 8, -90)), fill='#FFFFFF', opacity=0.9, stroke=C['sun'], stroke_width=3, stroke_linejoin='round')])
    # completion mark: a green tick badge
    MX, MY = 900, 80
    svg.add('done_mark', [circle(MX, MY + 2, 20, fill=PLUM, opacity=0.2), circle(MX, MY, 20, fill=C['mint'], stroke=PLUM, stroke_width=3),
                          icons.tick(MX, MY, 16)])
    global MARK
    MARK = (MX, MY)
    # a soft spot for Pippa to stand on
    svg.add('levelup_spot', [ellipse(160, 440, 76, 14, fill='#FFFFFF', opacity=0.5), ellipse(160, 440, 50, 9, fill=PLUM, opacity=0.25)])
    svg.save('hud.svg')

    S = {}
    # ---- clock: the stage places its text field txtTime over the plate
    S['ClockPanel'] = symbol(1, [layer('plate', gr('art/hud.svg#clock_plate', origin=list(CLOCK)))])
    # the same plate with its text field, for stages that let the plate carry txtTime
    S['Clock'] = symbol(1, [layer('plate', gr('art/hud.svg#clock_plate', origin=list(CLOCK))),
                            layer('time', txt('03:00', 40, [-42, -25, 128, 50], name='txtTime'))])
    # ---- score display
    S['ScoreDisplayText'] = symbol(1, [layer('text', txt('0', 40, [-64, -25, 128, 50], name='scoreText'))])
    pulse = [{'frame': 1, 'x': 22, 'y': 0, 'scale': 1.0},
             {'frame': 2, 'x': 22, 'y': 0, 'scale': 1.0, 'tween': 'quadOut'},
             {'frame': 5, 'x': 22, 'y': 0, 'scale': 1.3, 'tween': 'backOut'},
             {'frame': 10, 'x': 22, 'y': 0, 'scale': 1.0}]
    spin = [{'frame': 1, 'x': -64, 'y': 1, 'rotation': 0},
            {'frame': 2, 'x': -64, 'y': 1, 'rotation': 0, 'tween': 'quadOut'},
            {'frame': 5, 'x': -64, 'y': 1, 'rotation': 30, 'scale': 1.25, 'tween': 'backOut'},
            {'frame': 10, 'x': -64, 'y': 1, 'rotation': 72}]
    S['ScoreDisplay'] = symbol(10, [
        layer('plate', gr('art/hud.svg#score_plate', origin=list(SCORE))),
        layer('star', gr('art/hud.svg#score_star', origin=[SCORE[0] - 64, SCORE[1] + 1], keys=spin)),
        layer('number', sym('ScoreDisplayText', name='mc', keys=pulse)),
    ], labels=[('idle', 1), ('pulse', 2)])
    # ---- progress bar: frame number = fill
    F = FILL
    L = F['L'] - 2 * F['r']
    S['GameBar'] = symbol(100, [
        layer('track', gr('art/hud.svg#bar_track', origin=list(BAR))),
        layer('capLeft', gr('art/hud.svg#bar_cap_left', origin=list(BAR))),
        layer('middle', gr('art/hud.svg#bar_middle', origin=[F['x0'] + F['r'], F['y']],
                           keys=[{'frame': 1, 'x': F['x0'] + F['r'] - BAR[0], 'y': 0, 'scaleX': 0.0001, 'scaleY': 1, 'tween': 'linear'},
                                 {'frame': 100, 'x': F['x0'] + F['r'] - BAR[0], 'y': 0, 'scaleX': L / 100.0, 'scaleY': 1}])),
        layer('capRight', gr('art/hud.svg#bar_cap_right', origin=[F['x0'] + F['r'], F['y']],
                             keys=[{'frame': 1, 'x': F['x0'] + F['r'] - BAR[0], 'y': 0, 'tween': 'linear'},
                                   {'frame': 100, 'x': F['x0'] + F['r'] - BAR[0] + L, 'y': 0}])),
        layer('goal', gr('art/hud.svg#bar_goal_dim', origin=list(BAR), frames=[1, 98]),
              gr('art/hud.svg#bar_goal_lit', origin=list(GOAL), frames=[99, 100], x=GOAL[0] - BAR[0], y=GOAL[1] - BAR[1])),
    ], labels=[('start', 1), ('end', 99)])
    # ---- the level-up panel
    def rel(x, y): return dict(x=x - PCX, y=y - PCY)
    star_layers = []
    for i, (sx, sy, r) in enumerate(STAR_SLOTS):
        st = 2 + 5 * i
        star_layers.append(layer(f'slot{i}', gr(f'art/hud.svg#star_slot{i}', origin=[PCX, PCY])))
    for i, (sx, sy, r) in enumerate(STAR_SLOTS):
        st = 2 + 5 * i
        o = [PCX + sx, PCY + sy]
        star_layers.append(layer(f'burst{i}', gr(f'art/hud.svg#star_burst{i}', origin=o, frames=[st, st + 4],
                                                 keys=[{'frame': st, 'x': sx, 'y': sy, 'scale': 0.4, 'alpha': 1, 'tween': 'quadOut'},
                                                       {'frame': st + 4, 'x': sx, 'y': sy, 'scale': 1.4, 'alpha': 0}])))
        star_layers.append(layer(f'star{i}', gr(f'art/hud.svg#star_full{i}', origin=o, frames=[st, 16],
                                                keys=[{'frame': st, 'x': sx, 'y': sy, 'scale': 0.2, 'rotation': -40, 'tween': 'quadOut'},
                                                      {'frame': st + 2, 'x': sx, 'y': sy, 'scale': 1.3, 'rotation': -8, 'tween': 'backOut'},
                                                      {'frame': st + 4, 'x': sx, 'y': sy, 'scale': 1.0, 'rotation': 0}])))
    S['LevelUpStars'] = symbol(16, star_layers, labels=[('empty', 1), ('star1', 2), ('star2', 7), ('star3', 12)])
    S['CompleteMark'] = symbol(10, [layer('mark', gr('art/hud.svg#done_mark', origin=list(MARK), frames=[2, 10],
                                                     keys=[{'frame': 2, 'scale': 0.2, 'rotation': -30, 'tween': 'backOut'},
                                                           {'frame': 7, 'scale': 1.0, 'rotation': 0}]))],
                               labels=[('hidden', 1), ('show', 2), ('done', 10)])
    # Pippa's own cheer rests on its frame 1 and cheers when played from frame 2
    S['LevelUpPippa'] = symbol(1, [layer('pippa', sym('PippaCheer', name='innerPippa'))])
    S['LevelUpBox'] = symbol(1, [
        layer('spot', gr('art/hud.svg#levelup_spot', origin=[PCX, PCY])),
        layer('panel', gr('art/hud.svg#levelup_panel', origin=[PCX, PCY])),
        layer('stars', sym('LevelUpStars', name='mySmiley', **rel(PCX, PCY))),
        layer('score', txt('0', 40, [-100, -26, 200, 52], align='center', name='levelScore', **rel(PCX, PCY + ROW1))),
        layer('bonus', txt('0', 40, [-100, -26, 200, 52], align='center', name='bonusScore', **rel(PCX, PCY + ROW2))),
        layer('mark1', sym('CompleteMark', name='cmpltMc', **rel(PX + PWID - 66, PCY + ROW1))),
        layer('mark2', sym('CompleteMark', name='cmpltMc1', **rel(PX + PWID - 66, PCY + ROW2))),
        layer('pippa', sym('LevelUpPippa', name='pippa', x=160 - PCX, y=440 - PCY, scale=0.95)),
        layer('home', sym('ButtonHome', name='btnHome', **rel(PCX - 112, PCY + BTN_Y))),
        layer('replay', sym('ButtonReplay', name='btnReplay', **rel(PCX - 16, PCY + BTN_Y))),
        layer('next', sym('ButtonNext', name='btnNext', **rel(PCX + 104, PCY + BTN_Y - 2))),
    ])
    S['LevelUp'] = symbol(3, [
        layer('veil', gr('art/hud.svg#levelup_veil', frames=[2, 3], keys=[{'frame': 2, 'alpha': 0.4, 'tween': 'quadOut'}, {'frame': 3, 'alpha': 1}])),
        layer('box', sym('LevelUpBox', name='scoreBox', frames=[2, 3],
                         keys=[{'frame': 2, 'x': PCX, 'y': PCY + 24, 'scale': 0.86, 'alpha': 0.6, 'tween': 'backOut'},
                               {'frame': 3, 'x': PCX, 'y': PCY, 'scale': 1.0, 'alpha': 1}])),
    ], labels=[('end', 3)])
    return S
