from lib import *
from scene import *
import props
from props import at

BOARD = (30, 14, 740, 360)
PANELS = [(52, 92, 336, 212), (412, 92, 336, 212)]
# The fan meeting has three things to learn, side by side rather than one after another.
PANELS3 = [(48, 92, 224, 212), (288, 92, 224, 212), (528, 92, 224, 212)]
PAGES = {
    1: dict(title='Photo shoot', colour='pink', step=1, caps=('Tap Pippa to pose', 'Tap the camera in time')),
    2: dict(title='Makeup room', colour='purple', step=0, caps=('Pick a hairstyle', 'Add some makeup')),
    4: dict(title='Memory cards', colour='sky', step=2, caps=('Remember the pose', 'Tap the card with it')),
    5: dict(title='Film shoot', colour='coral', step=3, caps=('Tap what he calls', 'Keep the camera on Pippa')),
    3: dict(title='Fan meeting', colour='mint', step=4, caps=('Tap a fan to help', "Don't let fans wait", 'Tap the camera too')),
}
POSE_LEN = {}

def header(svg, n, p):
    x, y, w, h = BOARD
    col = p['colour']
    grad = svg.lin(f'tut_hdr{n}', [(0, LIGHT[col]), (1, C[col])], 0, 0, 0, 1)
    r = 26
    hd = 64
    out = path(f'M{x + r} {y} L{x + w - r} {y} Q{x + w} {y} {x + w} {y + r} L{x + w} {y + hd} L{x} {y + hd} L{x} {y + r} Q{x} {y} {x + r} {y} Z',
               fill=grad, stroke=PLUM, stroke_width=4, stroke_linejoin='round')
    out += path(f'M{x + r} {y + 10} L{x + w - r} {y + 10}', stroke='#FFFFFF', stroke_width=5, opacity=0.35, stroke_linecap='round')
    out += text(p['title'], 44, 400, y + 48, fill='#FFFFFF', stroke=PLUM, sw=6)
    # which of the four stages this is: four stars, this one lit
    if p['step']:
        for i in range(4):
            sx = 612 + i * 34
            lit = (i + 1) == p['step']
            out += star(sx, y + 33, 15 if lit else 11, 7 if lit else 5, fill=C['sun'] if lit else '#FFFFFF',
                        stroke=PLUM, stroke_width=2.5, stroke_linejoin='round', opacity=None if lit else 0.8)
        out += star(84, y + 33, 24, 11.5, fill=C['sun'], stroke=PLUM, stroke_width=3, stroke_linejoin='round')
        out += text(str(p['step']), 24, 84, y + 42, fill=PLUM)
    else:
        out += star(84, y + 33, 24, 11.5, fill=C['sun'], stroke=PLUM, stroke_width=3, stroke_linejoin='round')
    return out

def panel_frame(svg, n, i, fillc, panels=PANELS):
    x, y, w, h = panels[i]
    return rect(x, y, w, h, rx=18, fill=fillc, stroke=PLUM, stroke_width=3)

def caption(s, i, panels=PANELS, size=27):
    x, y, w, h = panels[i]
    return text(s, size, x + w / 2, y + h + 40, fill=PLUM)

def build():
    svg = Svg(800, 600, 'Tutorial pages, one for each stage')
    bg = [wall(svg, 'tut', '#DDF3FC', '#FFF4E0')]
    bg.append(bokeh(11, 14, 800, 380, ('#FFFFFF',), 14, 44, 0.55))
    bg.append(floor(svg, 'tut', 420))
    x, y, w, h = BOARD
    bg.append(rect(x + 5, y + 9, w, h, rx=26, fill=PLUM, opacity=0.22))
    bg.append(rect(x, y, w, h, rx=26, fill=C['cream'], stroke=PLUM, stroke_width=4))
    svg.add('tutorial_bg', bg)

    ANIM = {}   # page -> list of placements
    # ---------- page 1: photo shoot
    p = PAGES[1]
    a = [header(svg, 1, p), panel_frame(svg, 1, 0, PALE['pink']), panel_frame(svg, 1, 1, PALE['pink'])]
    # a little set: spot on the floor, a light at the side
    a.append(ellipse(220, 280, 90, 16, fill='#FFFFFF', opacity=0.8))
    a.append(at(100, 286, 0.62, 0, props.studio_light('sky')))
    a.append(at(340, 286, 0.62, 0, props.studio_light('purple')))
    a.append(sparkle(150, 140, 9) + sparkle(300, 128, 11) + sparkle(318, 210, 7))
    # panel B: the pop-up camera with a countdown, and the photo flash
    a.append(ellipse(580, 282, 110, 14, fill=PLUM, opacity=0.1))
    a.append(at(560, 282, 1.0, 0, props.press_camera('3')))
    a.append(path(poly(star_points(650, 170, 30, 12, 8, -90)), fill='#FFFFFF', stroke=C['sun'], stroke_width=3, stroke_linejoin='round'))
    a.append(caption(p['caps'][0], 0) + caption(p['caps'][1], 1))
    a.append(at(400, 198, 1, 0, props.arrow_right()))
    svg.add('tutorial_page1', a)
    ANIM[1] = [sym('TutorialPose8', x=220, y=282, scale=0.66, mouseEnabled=False, mouseChildren=False),
               sym('TapHand', scale=0.78, x=236, y=214, mouseEnabled=False, mouseChildren=False),
               sym('TapHand', scale=0.78, x=566, y=218, mouseEnabled=False, mouseChildren=False)]

    # ---------- page 2: makeup room
    p = PAGES[2]
    a = [header(svg, 2, p), panel_frame(svg, 2, 0, PALE['purple']), panel_frame(svg, 2, 1, PALE['purple'])]
    a.append(at(300, 270, 1.2, 0, props.mirror()))
    a.append(at(480, 200, 1.0, -8, props.comb()))
    a.append(at(580, 212, 1.0, 0, props.shadow_palette()))
    a.append(at(676, 230, 1.1, 10, props.lipstick()))
    a.append(sparkle(620, 130, 10) + sparkle(470, 140, 8) + sparkle(100, 130, 9))
    a.append(caption(p['caps'][0], 0) + caption(p['caps'][1], 1))
    a.append(at(400, 198, 1, 0, props.arrow_right()))
    svg.add('tutorial_page2', a)
    ANIM[2] = [sym('Pippa', x=170, y=284, scale=0.7, mouseEnabled=False, mouseChildren=False),
               sym('TapHand', scale=0.78, x=586, y=214, mouseEnabled=False, mouseChildren=False)]

    # ---------- page 4: memory cards
    p = PAGES[4]
    a = [header(svg, 4, p), panel_frame(svg, 4, 0, PALE['sky']), panel_frame(svg, 4, 1, PALE['sky'])]
    a.append(at(268, 172, 1.3, 0, props.thought_bubble(120, 96, 'left')))
    a.append(at(268, 172, 0.86, 0, rect(-44, -62, 88, 118, rx=10, fill='#FFFFFF', stroke=PLUM, stroke_width=2.5) +
                rect(-38, -56, 76, 106, rx=7, fill=PALE['pink'])))
    a.append(at(490, 196, 1.0, -6, props.card_back()))
    a.append(at(670, 196, 1.0, 6, props.card_back()))
    a.append(at(580, 192, 1.12, 0, circle(0, 0, 62, fill='#FFFFFF', opacity=0.7) + props.card_front(76, 100)))
    a.append(caption(p['caps'][0], 0) + caption(p['caps'][1], 1))
    a.append(at(400, 198, 1, 0, props.arrow_right()))
    svg.add('tutorial_page4', a)
    ANIM[4] = [sym('DirectorIdle', x=104, y=298, scale=0.6, mouseEnabled=False, mouseChildren=False),
               sym('TutorialPose5', x=268, y=216, scale=0.34, mouseEnabled=False, mouseChildren=False),
               sym('TutorialPose5', x=580, y=242, scale=0.4, mouseEnabled=False, mouseChildren=False),
               sym('TapHand', scale=0.78, x=596, y=214, mouseEnabled=False, mouseChildren=False)]

    # ---------- page 5: film shoot
    p = PAGES[5]
    a = [header(svg, 5, p), panel_frame(svg, 5, 0, PALE['coral']), panel_frame(svg, 5, 1, PALE['coral'])]
    a.append(at(168, 290, 0.62, 0, props.studio_light('sun')))
    a.append(at(260, 290, 0.56, 0, props.film_camera()))
    a.append(at(340, 276, 0.66, 0, props.clapper(1.0, 16)))
    a.append(at(164, 128, 0.74, 0, props.speech_bubble('Lights!', 24)))
    a.append(at(258, 150, 0.74, 0, props.speech_bubble('Camera!', 24)))
    a.append(at(330, 204, 0.74, 0, props.speech_bubble('Action!', 24)))
    a.append(caption(p['caps'][0], 0) + caption(p['caps'][1], 1))
    a.append(at(400, 198, 1, 0, props.arrow_right()))
    svg.add('tutorial_page5', a)
    # the viewfinder goes over Pippa, so it is a part of its own
    svg.add('tutorial_viewfinder', [at(580, 150, 1, 0, props.viewfinder(120, 100))])
    ANIM[5] = [sym('DirectorIdle', x=86, y=298, scale=0.5, mouseEnabled=False, mouseChildren=False),
               sym('TapHand', scale=0.78, x=174, y=220, mouseEnabled=False, mouseChildren=False),
               sym('TutorialWalk', x=580, y=292, mouseEnabled=False, mouseChildren=False),
               gr('art/tutorial.svg#tutorial_viewfinder'),
               sym('TapHand', scale=0.78, x=664, y=228, mouseEnabled=False, mouseChildren=False)]

    # ---------- page 3: fan meeting: serve the fans, be quick, answer the camera
    p = PAGES[3]
    a = [header(svg, 3, p)] + [panel_frame(svg, 3, i, PALE['mint'], PANELS3) for i in range(3)]
    a.append(at(110, 296, 0.84, 0, props.person('boy', None, 'happy')))
    a.append(at(110, 296, 0.66, 0, props.counter(170)))
    a.append(at(180, 142, 1.0, 0, props.order_bubble(at(0, 0, 1.0, 0, props.phone()))))
    # three faces: happy, waiting, cross, and the clock that ticks on
    for kind, mood, xx in (('lady', 'happy', 334), ('gran', 'calm', 400), ('girl', 'cross', 466)):
        a.append(at(xx, 296, 0.6, 0, props.person(kind, None, mood)))
    a.append(at(400, 136, 0.9, 0, props.alarm_clock(24)))
    for sx in (456, 476):
        st = f'M{sx} 192 q-6 -6 0 -12 q6 -6 0 -12'
        a.append(path(st, fill='none', stroke=PLUM, stroke_width=6, stroke_linecap='round') +
                 path(st, fill='none', stroke='#FFFFFF', stroke_width=3, stroke_linecap='round'))
    a.append(ellipse(640, 294, 70, 10, fill=PLUM, opacity=0.1))
    a.append(path(poly(star_points(712, 150, 24, 10, 8, -90)), fill='#FFFFFF', stroke=C['sun'], stroke_width=3,
                  stroke_linejoin='round'))
    a.append(sparkle(566, 134, 9) + sparkle(716, 236, 8))
    a.append(caption(p['caps'][0], 0, PANELS3, 24) + caption(p['caps'][1], 1, PANELS3, 24) +
             caption(p['caps'][2], 2, PANELS3, 24))
    svg.add('tutorial_page3', a)
    # the camera is a part of its own, named, so the hand's place on it can be checked
    svg.add('tutorial_camera3', [at(632, 294, 0.92, 0, props.tripod_camera('3'))])
    ANIM[3] = [sym('Pippa', x=230, y=292, scale=0.5, mouseEnabled=False, mouseChildren=False),
               sym('TapHand', scale=0.7, x=112, y=214, mouseEnabled=False, mouseChildren=False),
               gr('art/tutorial.svg#tutorial_camera3', name='camera'),
               sym('TapHand', scale=0.7, x=634, y=160, mouseEnabled=False, mouseChildren=False)]
    svg.save('tutorial.svg')

    S = {}
    import json
    pj = json.load(open(ASSETS + '/symbols/pippa.json'))['symbols']
    for n in (5, 8):
        ln = pj[f'PippaPose{n}']['frames']
        S[f'TutorialPose{n}'] = symbol(50, [layer('pippa', sym(f'PippaPose{n}', frames=[1, ln]), sym('Pippa', frames=[ln + 1, 50]))])
    # Pippa steps left and right under the viewfinder
    S['TutorialWalk'] = symbol(60, [layer('pippa', sym('Pippa', scale=0.62, keys=[
        {'frame': 1, 'x': -40, 'y': 0, 'scale': 0.62, 'tween': 'quadInOut'},
        {'frame': 30, 'x': 40, 'y': 0, 'scale': 0.62, 'tween': 'quadInOut'},
        {'frame': 60, 'x': -40, 'y': 0, 'scale': 0.62}]))])
    del S['TutorialWalk']['layers'][0]['placements'][0]['scale']

    layers = [layer('background', gr('art/tutorial.svg#tutorial_bg'))]
    pages = []
    for n in (1, 2, 3, 4, 5):
        pages.append(gr(f'art/tutorial.svg#tutorial_page{n}', frames=n))
    layers.append(layer('page', *pages))
    depth = max(len(v) for v in ANIM.values())
    for d in range(depth):
        pl = []
        for n in (1, 2, 3, 4, 5):
            if d < len(ANIM[n]):
                q = dict(ANIM[n][d]); q['frames'] = n
                pl.append(q)
        layers.append(layer(f'picture{d + 1}', *pl))
    layers.append(layer('start', sym('ButtonStart', name='btnStart', x=704, y=420)))
    layers.append(layer('logo', sym('KipLogo_Limelight', name='circleLogo', x=58, y=432)))
    S['Tutorial_Limelight'] = symbol(5, layers, labels=[(f'fr_{n}', n) for n in (1, 2, 3, 4, 5)], cls='Tutorial_Limelight')
    return S
