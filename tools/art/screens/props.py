# Small drawn props for pictures: hand, cameras, lights, clapperboard, cards, bubbles, fans.
from lib import *
import icons
from scene import sparkle

O2 = dict(stroke=PLUM, stroke_width=2.5, stroke_linejoin='round', stroke_linecap='round')
O3 = dict(stroke=PLUM, stroke_width=3, stroke_linejoin='round', stroke_linecap='round')

def at(x, y, s=1.0, rot=0, content=''):
    return f'<g transform="translate({f(x)} {f(y)}) rotate({f(rot)}) scale({f(s)})">{content}</g>'

def hand():
    """A pointing hand, fingertip at (0, 0), reaching up from below right."""
    cuff = rect(10, 70, 46, 26, rx=8, fill=C['sky'], **O3)
    palm = path('M4 40 Q2 22 10 20 L10 20 L12 -2 Q12 -12 0 -12 Q-10 -12 -10 -2 L-10 46 Q-22 34 -28 40 Q-34 46 -26 56 '
                'L-6 78 Q2 86 16 86 L40 86 Q58 86 58 66 L58 44 Q58 34 48 34 Q44 26 34 28 Q30 20 20 22 Q14 16 10 20',
                fill=C['cream'], **O3)
    # folded finger lines
    lines = path('M34 28 Q30 40 34 48 M20 22 Q16 36 20 46 M48 34 Q46 44 48 52', fill='none', stroke=PLUM, stroke_width=2, stroke_linecap='round')
    nail = path('M-5 -4 Q0 -9 5 -4', fill='none', stroke=PLUM, stroke_width=1.8, stroke_linecap='round')
    return at(0, 0, 1, -18, palm + lines + nail + cuff)

def ripple(r=22):
    return circle(0, 0, r, fill='none', stroke='#FFFFFF', stroke_width=5) + circle(0, 0, r, fill='none', stroke=C['pink'], stroke_width=2.5)

def press_camera(count='3'):
    """A pop-up press camera on its spring box, with its countdown bubble; base centre at (0, 0)."""
    box = rect(-34, -34, 68, 34, rx=6, fill=C['purple'], **O3) + rect(-34, -34, 68, 9, rx=4, fill=LIGHT['purple'], **O2)
    spring = path('M0 -34 l-10 -6 l20 -6 l-20 -6 l20 -6 l-10 -4', fill='none', stroke=PLUM, stroke_width=3)
    body = rect(-36, -104, 72, 46, rx=9, fill=PLUM, **O3) + rect(-30, -112, 24, 12, rx=4, fill=LIGHT['plum'], **O2)
    flash = rect(6, -116, 26, 14, rx=4, fill=C['sun'], **O2)
    lens = circle(0, -81, 17, fill=C['sky'], **O3) + circle(0, -81, 9, fill=RIM['sky'], **O2) + circle(-4, -85, 3.5, fill='#FFFFFF')
    bubble = circle(44, -128, 20, fill='#FFFFFF', **O3) + path('M30 -116 L24 -104 L38 -112 Z', fill='#FFFFFF', **O2) + \
        text(count, 30, 44, -117, fill=C['coral'])
    return spring + box + body + flash + lens + bubble

def tripod_camera(count='3'):
    """The fan meeting's press camera on its tripod, with its countdown on the top right
    corner; the tripod's feet at (0, 0)."""
    legs = path('M0 -86 L-30 0 M0 -86 L30 0 M0 -120 L0 -4', fill='none', stroke=PLUM, stroke_width=7, stroke_linecap='round') + \
        path('M0 -86 L-30 0 M0 -86 L30 0 M0 -120 L0 -4', fill='none', stroke='#8A7AA6', stroke_width=3, stroke_linecap='round')
    body = rect(-42, -176, 84, 56, rx=10, fill=C['purple'], **O3) + rect(-32, -188, 28, 15, rx=4, fill=C['purple'], **O2) + \
        rect(15, -184, 19, 10, rx=3, fill=C['sun'], **O2) + rect(-37, -169, 10, 7, rx=2.5, fill=C['pink'])
    lens = circle(0, -148, 21, fill='#5A4A70', **O2) + circle(0, -148, 13, fill=C['sky'], **O2) + circle(-4, -152, 4, fill='#FFFFFF')
    plate = circle(36, -182, 22, fill=C['sun'], **O3) + circle(36, -182, 17, fill='#FFFFFF', **O2) + \
        text(count, 26, 36, -173, fill=PLUM)
    return legs + body + lens + plate

def studio_light(colour='sky'):
    """A studio lamp on a tripod; feet at (0, 0)."""
    legs = path('M0 -70 L-30 0 M0 -70 L30 0 M0 -70 L0 0', fill='none', stroke=PLUM, stroke_width=5, stroke_linecap='round')
    pole = path('M0 -70 L0 -120', stroke=PLUM, stroke_width=6, stroke_linecap='round')
    head = path('M-30 -150 L30 -150 L24 -112 L-24 -112 Z', fill=C[colour], **O3)
    rim = ellipse(0, -150, 30, 9, fill=C['sun'], **O3)
    return legs + pole + head + rim

def film_camera():
    """A film camera on a wheeled dolly; wheels on y = 0."""
    dolly = rect(-52, -34, 104, 18, rx=6, fill=C['purple'], **O3)
    wheels = ''.join(circle(x, -10, 10, fill=PLUM) + circle(x, -10, 4, fill=LIGHT['plum']) for x in (-36, 0, 36))
    post = rect(-8, -70, 16, 38, fill=PLUM)
    body = rect(-44, -118, 78, 52, rx=10, fill=C['coral'], **O3)
    reels = circle(-22, -134, 18, fill=C['sun'], **O3) + circle(14, -134, 18, fill=C['sun'], **O3) + \
        circle(-22, -134, 5, fill=PLUM) + circle(14, -134, 5, fill=PLUM)
    lens = path('M34 -104 L58 -114 L58 -70 L34 -80 Z', fill=PLUM, **O3)
    return dolly + wheels + post + reels + body + lens + circle(-26, -92, 6, fill='#FFFFFF', opacity=0.7)

def clapper(s=1.0, open_=12):
    body = rect(-40, -30, 80, 54, rx=5, fill=PLUM, **O3)
    body += rect(-32, -18, 64, 8, rx=3, fill='#FFFFFF', opacity=0.85) + rect(-32, -2, 44, 8, rx=3, fill='#FFFFFF', opacity=0.85)
    top = ''
    tr = f'rotate({-open_} -40 -32)'
    top = rect(-40, -46, 80, 16, rx=3, fill='#FFFFFF', **O3)
    for i in range(4):
        x = -34 + i * 20
        top += path(f'M{x} -46 L{x + 10} -46 L{x + 4} -30 L{x - 6} -30 Z', fill=PLUM)
    hinge = circle(-38, -32, 4, fill=C['sun'], **O2)
    return at(0, 0, s, 0, body + f'<g transform="{tr}">{top}</g>' + hinge)

def card_back(w=70, h=92):
    out = rect(-w / 2, -h / 2, w, h, rx=10, fill=C['pink'], **O3)
    out += rect(-w / 2 + 7, -h / 2 + 7, w - 14, h - 14, rx=6, fill='none', stroke='#FFFFFF', stroke_width=2.5, opacity=0.8)
    out += star(0, 0, 16, 7.5, fill=C['sun'], **O2)
    return out

def card_front(w=70, h=92):
    return rect(-w / 2, -h / 2, w, h, rx=10, fill='#FFFFFF', **O3) + rect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, rx=6, fill=PALE['sky'])

def thought_bubble(w=120, h=96, trail='down'):
    bumps = []
    cx, cy = 0, 0
    n = 10
    d = ''
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        pts.append((cx + w / 2 * math.cos(a), cy + h / 2 * math.sin(a)))
    d = f'M{f(pts[0][0])} {f(pts[0][1])}'
    for i in range(n):
        p0, p1 = pts[i], pts[(i + 1) % n]
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        ox, oy = mx * 1.28, my * 1.28
        d += f' Q{f(ox)} {f(oy)} {f(p1[0])} {f(p1[1])}'
    out = path(d + ' Z', fill='#FFFFFF', **O3)
    if trail == 'left':
        out += circle(-w * 0.66, h * 0.24, 9, fill='#FFFFFF', **O3) + circle(-w * 0.84, h * 0.36, 5.5, fill='#FFFFFF', **O3)
    else:
        out += circle(-w * 0.42, h * 0.62, 10, fill='#FFFFFF', **O3) + circle(-w * 0.58, h * 0.86, 6, fill='#FFFFFF', **O3)
    return out

def speech_bubble(word, size=30, tail='down', fill='#FFFFFF', tcol=None):
    import textpath
    w = textpath.width(word, size) + 30
    h = size * 1.5
    out = rect(-w / 2, -h / 2, w, h, rx=h / 2, fill=fill, **O3)
    if tail == 'down':
        out = path(f'M-10 {f(h/2 - 3)} L-2 {f(h/2 + 16)} L12 {f(h/2 - 3)} Z', fill=fill, **O3) + out + \
            path(f'M-8 {f(h/2 - 3)} L10 {f(h/2 - 3)}', stroke=fill, stroke_width=5)
    elif tail == 'left':
        out = path(f'M{f(-w/2 + 8)} -4 L{f(-w/2 - 14)} 10 L{f(-w/2 + 12)} 10 Z', fill=fill, **O3) + out
    out += text(word, size, 0, size * 0.36, fill=tcol or C['coral'], stroke=None)
    return out

def viewfinder(w=150, h=120):
    out = ''
    L = 26
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * w / 2, sy * h / 2
            d = f'M{f(x)} {f(y - sy*L)} L{f(x)} {f(y)} L{f(x - sx*L)} {f(y)}'
            out += path(d, fill='none', stroke=PLUM, stroke_width=11, stroke_linecap='round', stroke_linejoin='round')
            out += path(d, fill='none', stroke='#FFFFFF', stroke_width=6, stroke_linecap='round', stroke_linejoin='round')
    out += path('M-12 0 L12 0 M0 -12 L0 12', stroke='#FFFFFF', stroke_width=3, stroke_linecap='round', opacity=0.9)
    out += circle(w / 2 - 22, -h / 2 + 20, 7, fill=C['coral'], **O2)
    return out

def phone():
    return rect(-13, -22, 26, 44, rx=6, fill=PLUM, **O2) + rect(-9, -16, 18, 28, rx=3, fill=C['sky']) + circle(0, 17, 2.2, fill='#FFFFFF')

def notebook():
    return (rect(-18, -22, 36, 44, rx=4, fill=C['sun'], **O2) + rect(-12, -14, 24, 4, rx=2, fill=PLUM, opacity=0.4) +
            rect(-12, -4, 20, 4, rx=2, fill=PLUM, opacity=0.4) + rect(-12, 6, 16, 4, rx=2, fill=PLUM, opacity=0.4) +
            path('M14 20 L30 -12 L36 -9 L20 23 Z', fill=C['coral'], **O2))

def small_camera():
    return (rect(-22, -14, 44, 30, rx=6, fill=PLUM, **O2) + rect(-14, -20, 14, 8, rx=3, fill=PLUM, **O2) +
            circle(2, 1, 10, fill=C['sky'], **O2) + circle(-1, -2, 3, fill='#FFFFFF') + rect(12, -11, 7, 5, rx=2, fill=C['sun']))

def microphone():
    return (path('M0 6 L0 26', stroke=PLUM, stroke_width=5, stroke_linecap='round') +
            rect(-11, -24, 22, 32, rx=11, fill=C['purple'], **O2) +
            path('M-11 -10 L11 -10 M-11 -2 L11 -2', stroke=PLUM, stroke_width=1.6, opacity=0.6) +
            rect(-14, 0, 28, 9, rx=4, fill=C['sun'], **O2))

def order_bubble(icon):
    return circle(0, 0, 30, fill='#FFFFFF', **O3) + path('M-14 24 L-24 42 L-2 28 Z', fill='#FFFFFF', **O3) + \
        circle(0, 0, 27, fill='#FFFFFF') + icon

def alarm_clock(r=26, face='#FFFFFF'):
    out = path(f'M{f(-r*0.7)} {f(r*0.7)} L{f(-r*0.95)} {f(r*1.05)} M{f(r*0.7)} {f(r*0.7)} L{f(r*0.95)} {f(r*1.05)}',
               stroke=PLUM, stroke_width=5, stroke_linecap='round')
    out += circle(-r * 0.72, -r * 0.78, r * 0.36, fill=C['coral'], **O3) + circle(r * 0.72, -r * 0.78, r * 0.36, fill=C['coral'], **O3)
    out += circle(0, 0, r, fill=C['coral'], **O3) + circle(0, 0, r * 0.78, fill=face, **O2)
    out += path(f'M0 0 L0 {f(-r*0.55)} M0 0 L{f(r*0.4)} {f(r*0.15)}', stroke=PLUM, stroke_width=3.5, stroke_linecap='round')
    out += circle(0, 0, 3.2, fill=PLUM)
    return out

def person(kind='boy', item=None, mood='calm'):
    """A simple fan: feet at (0, 0), about 150 tall."""
    styles = {
        'boy':  dict(skin='#C98B5E', hair=PLUM, shirt=C['sky'], legs=C['purple']),
        'lady': dict(skin='#FFD9C2', hair='#E8AE1A', shirt=C['mint'], legs=C['coral']),
        'gran': dict(skin='#F6C9A8', hair='#F1E9F6', shirt=C['purple'], legs=PLUM),
        'girl': dict(skin='#8C5A3C', hair=PLUM, shirt=C['sun'], legs=C['sky']),
    }[kind]
    s = styles
    out = rect(-18, -62, 14, 58, rx=6, fill=s['legs'], **O3) + rect(4, -62, 14, 58, rx=6, fill=s['legs'], **O3)
    out += ellipse(-11, -3, 12, 6, fill=PLUM) + ellipse(11, -3, 12, 6, fill=PLUM)
    out += path('M-28 -58 Q-30 -104 0 -106 Q30 -104 28 -58 Z', fill=s['shirt'], **O3)
    # head
    hx, hy = 0, -128
    if kind == 'lady':
        out += path(f'M-26 -124 Q-30 -160 0 -160 Q30 -160 26 -124 Q28 -100 18 -100 L-18 -100 Q-28 -100 -26 -124 Z', fill=s['hair'], **O3)
    out += circle(hx, hy, 24, fill=s['skin'], **O3)
    if kind == 'boy':
        out += path('M-25 -132 Q-24 -156 0 -156 Q24 -156 25 -132 Q10 -142 -25 -132 Z', fill=C['coral'], **O3)
        out += path('M20 -136 L38 -134 Q40 -128 22 -128 Z', fill=C['coral'], **O3)
    elif kind == 'lady':
        out += path('M-24 -134 Q-10 -156 24 -136 Q20 -150 0 -152 Q-22 -150 -24 -134 Z', fill=s['hair'], **O2)
    elif kind == 'gran':
        out += circle(-18, -146, 11, fill=s['hair'], **O2) + circle(0, -152, 12, fill=s['hair'], **O2) + circle(18, -146, 11, fill=s['hair'], **O2)
        out += circle(-9, -128, 7, fill='none', **O2) + circle(9, -128, 7, fill='none', **O2)
    elif kind == 'girl':
        out += circle(-24, -140, 10, fill=s['hair'], **O2) + circle(24, -140, 10, fill=s['hair'], **O2)
        out += path('M-24 -132 Q-20 -156 0 -154 Q20 -156 24 -132 Q8 -144 -24 -132 Z', fill=s['hair'], **O2)
    # face by mood
    if mood == 'happy':
        out += path('M-12 -132 Q-8 -137 -4 -132 M4 -132 Q8 -137 12 -132', fill='none', stroke=PLUM, stroke_width=2.5, stroke_linecap='round')
        out += path('M-9 -120 Q0 -110 9 -120 Z', fill='#FFFFFF', **O2)
    elif mood == 'cross':
        out += path('M-14 -138 L-4 -134 M14 -138 L4 -134', stroke=PLUM, stroke_width=2.5, stroke_linecap='round')
        out += circle(-8, -129, 2.6, fill=PLUM) + circle(8, -129, 2.6, fill=PLUM)
        out += path('M-8 -116 Q0 -122 8 -116', fill='none', stroke=PLUM, stroke_width=2.5, stroke_linecap='round')
        out += circle(-15, -121, 4, fill=C['coral'], opacity=0.5) + circle(15, -121, 4, fill=C['coral'], opacity=0.5)
    else:
        out += circle(-8, -130, 2.8, fill=PLUM) + circle(8, -130, 2.8, fill=PLUM)
        out += path('M-7 -118 Q0 -113 7 -118', fill='none', stroke=PLUM, stroke_width=2.5, stroke_linecap='round')
    if mood != 'cross':
        out += circle(-14, -121, 4, fill=C['pink'], opacity=0.45) + circle(14, -121, 4, fill=C['pink'], opacity=0.45)
    # arms and item
    out += path('M-26 -96 Q-40 -76 -30 -62', fill='none', stroke=PLUM, stroke_width=12, stroke_linecap='round')
    out += path('M-26 -96 Q-40 -76 -30 -62', fill='none', stroke=s['shirt'], stroke_width=7, stroke_linecap='round')
    out += circle(-30, -60, 6, fill=s['skin'], **O2)
    out += path('M26 -96 Q40 -90 36 -80', fill='none', stroke=PLUM, stroke_width=12, stroke_linecap='round')
    out += path('M26 -96 Q40 -90 36 -80', fill='none', stroke=s['shirt'], stroke_width=7, stroke_linecap='round')
    if item:
        out += at(40, -84, 0.8, 0, item)
    out += circle(36, -78, 6, fill=s['skin'], **O2)
    return out

def counter(w=150):
    return (rect(-w / 2, -58, w, 58, rx=6, fill=C['purple'], **O3) + rect(-w / 2 - 6, -66, w + 12, 14, rx=6, fill=LIGHT['purple'], **O3) +
            star(0, -28, 14, 6.5, fill=C['sun'], **O2))

def arrow_right(len_=44):
    return path(rounded_poly([(-len_ / 2, -9), (len_ / 2 - 14, -9), (len_ / 2 - 14, -20), (len_ / 2 + 6, 0),
                              (len_ / 2 - 14, 20), (len_ / 2 - 14, 9), (-len_ / 2, 9)], 3), fill=C['sun'], **O3)

def comb():
    teeth = ''.join(rect(-30 + i * 6, -2, 3, 16, rx=1.5, fill=C['sky'], **dict(stroke=PLUM, stroke_width=1.5)) for i in range(11))
    return teeth + rect(-34, -14, 68, 16, rx=7, fill=C['sky'], **O3)

def lipstick(colour='#FF6FAE'):
    return (rect(-12, -6, 24, 34, rx=4, fill=C['sun'], **O3) + rect(-9, -22, 18, 18, rx=3, fill=LIGHT['plum'], **O2) +
            path('M-8 -22 L-8 -38 Q0 -50 8 -42 L8 -22 Z', fill=colour, **O2))

def shadow_palette():
    out = rect(-34, -22, 68, 44, rx=10, fill='#FFFFFF', **O3)
    for i, c in enumerate(['#5EC8F2', '#3DDC97', '#8E6CEF', '#FFD23F']):
        out += circle(-22 + i * 14.7, 0, 7, fill=c, **dict(stroke=PLUM, stroke_width=1.6))
    return out

def mirror():
    return (ellipse(0, -60, 46, 58, fill=C['sun'], **O3) + ellipse(0, -60, 36, 48, fill=PALE['sky'], **O2) +
            path('M-16 -82 Q-6 -96 10 -96', fill='none', stroke='#FFFFFF', stroke_width=5, stroke_linecap='round', opacity=0.9) +
            rect(-8, -4, 16, 20, fill=C['sun'], **O3) + rect(-30, 14, 60, 10, rx=5, fill=C['sun'], **O3))
