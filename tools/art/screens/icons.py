# White button icons with a plum edge, centred at (cx, cy), s = half size.
import math
from lib import *

W = '#FFFFFF'

def _edge(w=2.5):
    return dict(stroke=PLUM, stroke_width=w, stroke_linejoin='round', stroke_linecap='round', paint_order='stroke')

def _pts(cx, cy, s, pts):
    return [(cx + x * s, cy + y * s) for x, y in pts]

def stroke_icon(d, cx, cy, s, width, fill=W):
    """A thick white stroke with a plum border."""
    w = width * s
    return (path(d, fill='none', stroke=PLUM, stroke_width=w + 5, stroke_linecap='round', stroke_linejoin='round') +
            path(d, fill='none', stroke=fill, stroke_width=w, stroke_linecap='round', stroke_linejoin='round'))

def play(cx, cy, s, fill=W):
    return path(rounded_poly(_pts(cx + 0.08 * s, cy, s, [(-0.5, -0.66), (0.66, 0), (-0.5, 0.66)]), 0.16 * s), fill=fill, **_edge())

def home(cx, cy, s, door=None):
    body = rounded_poly(_pts(cx, cy, s, [(-0.8, 0.02), (0, -0.72), (0.8, 0.02), (0.56, 0.02), (0.56, 0.66),
                                          (-0.56, 0.66), (-0.56, 0.02)]), 0.08 * s)
    out = path(body, fill=W, **_edge())
    out += rect(cx - 0.17 * s, cy + 0.22 * s, 0.34 * s, 0.44 * s, rx=0.1 * s, fill=door or '#5EC8F2', stroke=PLUM, stroke_width=2)
    out += rect(cx + 0.28 * s, cy - 0.62 * s, 0.18 * s, 0.34 * s, rx=0.04 * s, fill=W, stroke=PLUM, stroke_width=2)
    # chimney drawn first would hide behind roof; redraw roof edge over it
    out = rect(cx + 0.3 * s, cy - 0.66 * s, 0.18 * s, 0.36 * s, rx=0.04 * s, fill=W, stroke=PLUM, stroke_width=2.5) + \
        path(body, fill=W, **_edge()) + \
        rect(cx - 0.17 * s, cy + 0.22 * s, 0.34 * s, 0.44 * s, rx=0.1 * s, fill=door or '#5EC8F2', stroke=PLUM, stroke_width=2)
    return out

def _circular_arrow(cx, cy, s, r, width, a0deg=-62, sweep=282, head=0.46):
    a0 = math.radians(a0deg)
    a1 = math.radians(a0deg + sweep)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    out = stroke_icon(f'M{f(x0)} {f(y0)} A{f(r)} {f(r)} 0 1 1 {f(x1)} {f(y1)}', cx, cy, s, width)
    tx, ty = math.sin(a0), -math.cos(a0)      # pointing back against the sweep
    nx, ny = math.cos(a0), math.sin(a0)
    hs = head * s
    tip = (x0 + tx * hs * 0.9, y0 + ty * hs * 0.9)
    b1 = (x0 + nx * hs * 0.62 - tx * hs * 0.1, y0 + ny * hs * 0.62 - ty * hs * 0.1)
    b2 = (x0 - nx * hs * 0.62 - tx * hs * 0.1, y0 - ny * hs * 0.62 - ty * hs * 0.1)
    out += path(rounded_poly([tip, b1, b2], 0.05 * s), fill=W, **_edge())
    return out

def replay(cx, cy, s):
    return _circular_arrow(cx, cy + 0.04 * s, s, 0.5 * s, 0.22)

def gear(cx, cy, s, hole='#8E6CEF'):
    pts = []
    n = 8
    for i in range(n):
        base = i * 2 * math.pi / n
        for da, r in ((-0.20, 0.58), (-0.13, 0.8), (0.13, 0.8), (0.20, 0.58)):
            a = base + da
            pts.append((cx + r * s * math.cos(a), cy + r * s * math.sin(a)))
    # valleys
    out = path(rounded_poly(pts, 0.05 * s), fill=W, **_edge())
    out += circle(cx, cy, 0.24 * s, fill=hole, stroke=PLUM, stroke_width=2.5)
    return out

def speaker(cx, cy, s, waves=True, off=False):
    body = rounded_poly(_pts(cx - 0.25 * s, cy, s, [(-0.42, -0.22), (-0.12, -0.22), (0.24, -0.55), (0.24, 0.55),
                                                    (-0.12, 0.22), (-0.42, 0.22)]), 0.07 * s)
    out = path(body, fill=W, **_edge())
    if waves and not off:
        for r in (0.32, 0.58):
            a = math.radians(42)
            x0, y0 = cx + 0.05 * s + r * s * math.cos(-a), cy + r * s * math.sin(-a)
            x1, y1 = cx + 0.05 * s + r * s * math.cos(a), cy + r * s * math.sin(a)
            out += stroke_icon(f'M{f(x0)} {f(y0)} A{f(r*s)} {f(r*s)} 0 0 1 {f(x1)} {f(y1)}', cx, cy, s, 0.12)
    if off:
        out += cross(cx + 0.42 * s, cy, 0.42 * s, width=0.3)
    return out

def note(cx, cy, s):
    ox, oy = cx - 0.05 * s, cy
    h1 = ellipse(ox - 0.38 * s, oy + 0.42 * s, 0.22 * s, 0.17 * s, transform=f'rotate(-20 {f(ox - 0.38*s)} {f(oy + 0.42*s)})')
    h2 = ellipse(ox + 0.36 * s, oy + 0.3 * s, 0.22 * s, 0.17 * s, transform=f'rotate(-20 {f(ox + 0.36*s)} {f(oy + 0.3*s)})')
    # stems and beam as one shape
    sw = 0.1 * s
    x1, x2 = ox - 0.2 * s, ox + 0.54 * s
    shape = (f'M{f(x1 - sw)} {f(oy + 0.42*s)} L{f(x1 - sw)} {f(oy - 0.42*s)} L{f(x2)} {f(oy - 0.62*s)} '
             f'L{f(x2)} {f(oy + 0.3*s)} L{f(x2 - sw)} {f(oy + 0.3*s)} L{f(x2 - sw)} {f(oy - 0.36*s)} '
             f'L{f(x1)} {f(oy - 0.2*s)} L{f(x1)} {f(oy + 0.42*s)} Z')
    def heads(**kw):
        return (ellipse(ox - 0.38 * s, oy + 0.42 * s, 0.24 * s, 0.18 * s, transform=f'rotate(-20 {f(ox - 0.38*s)} {f(oy + 0.42*s)})', **kw) +
                ellipse(ox + 0.36 * s, oy + 0.3 * s, 0.24 * s, 0.18 * s, transform=f'rotate(-20 {f(ox + 0.36*s)} {f(oy + 0.3*s)})', **kw))
    under = path(shape, fill=PLUM, stroke=PLUM, stroke_width=5, stroke_linejoin='round') + heads(fill=PLUM, stroke=PLUM, stroke_width=5)
    over = path(shape, fill=W) + heads(fill=W)
    return under + over

def question(cx, cy, s):
    return text('?', 1.9 * s, cx, cy + 0.66 * s, fill=W, stroke=PLUM, sw=5)

def cross(cx, cy, s, width=0.26, fill=W):
    d = (f'M{f(cx - 0.42*s)} {f(cy - 0.42*s)} L{f(cx + 0.42*s)} {f(cy + 0.42*s)} '
         f'M{f(cx + 0.42*s)} {f(cy - 0.42*s)} L{f(cx - 0.42*s)} {f(cy + 0.42*s)}')
    return stroke_icon(d, cx, cy, s, width, fill)

def tick(cx, cy, s, fill=W):
    d = f'M{f(cx - 0.5*s)} {f(cy + 0.02*s)} L{f(cx - 0.14*s)} {f(cy + 0.4*s)} L{f(cx + 0.52*s)} {f(cy - 0.38*s)}'
    return stroke_icon(d, cx, cy, s, 0.26, fill)

def arrow(cx, cy, s, left=False):
    pts = [(-0.62, -0.2), (0.04, -0.2), (0.04, -0.56), (0.66, 0), (0.04, 0.56), (0.04, 0.2), (-0.62, 0.2)]
    if left: pts = [(-x, y) for x, y in pts]
    return path(rounded_poly(_pts(cx, cy, s, pts), 0.07 * s), fill=W, **_edge())

def back(cx, cy, s):
    # a curved arrow turning back to the left
    r = 0.46 * s
    d = f'M{f(cx + 0.55*s)} {f(cy + 0.5*s)} L{f(cx + 0.55*s)} {f(cy + 0.05*s)} Q{f(cx + 0.55*s)} {f(cy - 0.3*s)} {f(cx + 0.2*s)} {f(cy - 0.3*s)} L{f(cx - 0.2*s)} {f(cy - 0.3*s)}'
    out = stroke_icon(d, cx, cy, s, 0.24)
    tip = (cx - 0.68 * s, cy - 0.3 * s)
    out += path(rounded_poly([tip, (cx - 0.18 * s, cy - 0.72 * s), (cx - 0.18 * s, cy + 0.12 * s)], 0.06 * s), fill=W, **_edge())
    return out

def star_icon(cx, cy, s, fill=W):
    return star(cx, cy + 0.05 * s, 0.78 * s, 0.38 * s, fill=fill, **_edge())

def heart_path(cx, cy, s):
    return (f'M{f(cx)} {f(cy + 0.62*s)} C{f(cx - 0.2*s)} {f(cy + 0.45*s)} {f(cx - 0.78*s)} {f(cy + 0.1*s)} {f(cx - 0.78*s)} {f(cy - 0.22*s)} '
            f'C{f(cx - 0.78*s)} {f(cy - 0.6*s)} {f(cx - 0.22*s)} {f(cy - 0.72*s)} {f(cx)} {f(cy - 0.34*s)} '
            f'C{f(cx + 0.22*s)} {f(cy - 0.72*s)} {f(cx + 0.78*s)} {f(cy - 0.6*s)} {f(cx + 0.78*s)} {f(cy - 0.22*s)} '
            f'C{f(cx + 0.78*s)} {f(cy + 0.1*s)} {f(cx + 0.2*s)} {f(cy + 0.45*s)} {f(cx)} {f(cy + 0.62*s)} Z')

def heart(cx, cy, s, fill=W):
    return path(heart_path(cx, cy, s), fill=fill, **_edge())

def social(cx, cy, s):
    # a speech bubble with a heart in it: "tell your friends"
    b = (f'M{f(cx - 0.7*s)} {f(cy - 0.3*s)} Q{f(cx - 0.7*s)} {f(cy - 0.66*s)} {f(cx - 0.3*s)} {f(cy - 0.66*s)} '
         f'L{f(cx + 0.3*s)} {f(cy - 0.66*s)} Q{f(cx + 0.7*s)} {f(cy - 0.66*s)} {f(cx + 0.7*s)} {f(cy - 0.3*s)} '
         f'L{f(cx + 0.7*s)} {f(cy + 0.12*s)} Q{f(cx + 0.7*s)} {f(cy + 0.46*s)} {f(cx + 0.3*s)} {f(cy + 0.46*s)} '
         f'L{f(cx - 0.12*s)} {f(cy + 0.46*s)} L{f(cx - 0.46*s)} {f(cy + 0.76*s)} L{f(cx - 0.4*s)} {f(cy + 0.46*s)} '
         f'Q{f(cx - 0.7*s)} {f(cy + 0.46*s)} {f(cx - 0.7*s)} {f(cy + 0.12*s)} Z')
    return path(b, fill=W, **_edge()) + path(heart_path(cx, cy - 0.1 * s, 0.36 * s), fill='#FF6FAE', stroke=PLUM, stroke_width=2, stroke_linejoin='round')

def clapper(cx, cy, s):
    body = rect(cx - 0.62 * s, cy - 0.18 * s, 1.24 * s, 0.8 * s, rx=0.08 * s, fill=W, stroke=PLUM, stroke_width=2.5)
    top = f'rotate(-14 {f(cx - 0.62*s)} {f(cy - 0.22*s)})'
    bar = rect(cx - 0.62 * s, cy - 0.5 * s, 1.24 * s, 0.28 * s, rx=0.06 * s, fill=W, stroke=PLUM, stroke_width=2.5, transform=top)
    stripes = ''
    for i in range(3):
        x = cx - 0.42 * s + i * 0.4 * s
        stripes += path(f'M{f(x)} {f(cy - 0.5*s)} L{f(x + 0.2*s)} {f(cy - 0.5*s)} L{f(x + 0.08*s)} {f(cy - 0.22*s)} L{f(x - 0.12*s)} {f(cy - 0.22*s)} Z',
                        fill=PLUM, transform=top)
    dots = circle(cx - 0.3 * s, cy + 0.22 * s, 0.08 * s, fill='#FFD23F') + rect(cx - 0.12 * s, cy + 0.16 * s, 0.6 * s, 0.1 * s, rx=0.05 * s, fill='#E9E2FC') + \
        rect(cx - 0.45 * s, cy + 0.38 * s, 0.92 * s, 0.1 * s, rx=0.05 * s, fill='#E9E2FC')
    return body + dots + bar + stripes

def pause(cx, cy, s, fill=W):
    return (rect(cx - 0.42 * s, cy - 0.55 * s, 0.3 * s, 1.1 * s, rx=0.1 * s, fill=fill, stroke=PLUM, stroke_width=2.5) +
            rect(cx + 0.12 * s, cy - 0.55 * s, 0.3 * s, 1.1 * s, rx=0.1 * s, fill=fill, stroke=PLUM, stroke_width=2.5))

def play_again(cx, cy, s):
    # play triangle inside a circular arrow
    return _circular_arrow(cx, cy, s, 0.66 * s, 0.15, head=0.4) + play(cx - 0.02 * s, cy + 0.02 * s, 0.5 * s)
