# Shared scenery: studio walls, curtains, stage floor, spotlights, sparkles.
from lib import *

def wall(svg, gid, top='#E9E2FC', bottom='#FFE1EE', w=800, h=600):
    grad = svg.lin(gid + '_grad', [(0, top), (1, bottom)], 0, 0, 0, 1)
    return rect(0, 0, w, h, fill=grad)

def bokeh(seed=1, n=14, w=800, h=420, colours=('#FFFFFF',), rmin=14, rmax=46, opacity=0.35):
    import random
    rnd = random.Random(seed)
    out = ''
    for i in range(n):
        cx, cy = rnd.uniform(30, w - 30), rnd.uniform(20, h)
        r = rnd.uniform(rmin, rmax)
        out += circle(cx, cy, r, fill=rnd.choice(colours), opacity=opacity * rnd.uniform(0.5, 1))
    return out

def beams(svg, gid, sources, opacity=0.35):
    grad = svg.lin(gid + '_beam', [(0, '#FFFFFF', 0.9), (1, '#FFFFFF', 0)], 0, 0, 0, 1)
    out = ''
    for (x, y, angle, spread, length) in sources:
        a = math.radians(angle)
        s = math.radians(spread)
        p1 = (x + length * math.sin(a - s), y + length * math.cos(a - s))
        p2 = (x + length * math.sin(a + s), y + length * math.cos(a + s))
        out += path(poly([(x - 6, y), (x + 6, y), p2, p1]), fill=grad, opacity=opacity,
                    transform=None)
    return out

def floor(svg, gid, y0=400, w=800, h=600, top='#FFE7B3', bottom='#F6D08A', lip='#E8B765'):
    grad = svg.lin(gid + '_floor', [(0, top), (1, bottom)], 0, 0, 0, 1)
    out = rect(0, y0, w, h - y0, fill=grad)
    # planks: gentle perspective lines towards a vanishing point above the stage
    vx, vy = w / 2, y0 - 600
    for i in range(-8, 9):
        xb = w / 2 + i * 110
        t = (y0 - vy) / (h - vy)
        xt = vx + (xb - vx) * t
        # keep each plank line inside the picture
        (ax, ay), (bx, by) = (xt, y0), (xb, h)
        for edge in (0, w):
            if (ax - edge) * (bx - edge) < 0:
                k = (edge - ax) / (bx - ax)
                if (bx < 0 or bx > w): bx, by = edge, ay + (by - ay) * k
        if 0 <= ax <= w and 0 <= bx <= w:
            out += path(f'M{f(ax)} {f(ay)} L{f(bx)} {f(by)}', stroke=PLUM, stroke_width=1.5, opacity=0.12, fill='none')
    for yy in (y0 + 34, y0 + 84, y0 + 150):
        if yy < h:
            out += path(f'M0 {yy} L{w} {yy}', stroke=PLUM, stroke_width=1.2, opacity=0.08, fill='none')
    # a soft front edge
    out += rect(0, y0 - 4, w, 8, fill=lip, opacity=0.9)
    out += path(f'M0 {y0 - 4} L{w} {y0 - 4}', stroke=PLUM, stroke_width=2, opacity=0.35)
    return out

def curtain_side(svg, gid, left=True, w=800, h=600, width=120, colour='pink', top=0):
    """A drape on one side, tied back; folds are soft vertical gradients."""
    base, light, dark = C[colour], LIGHT[colour], RIM[colour]
    grad = svg.lin(gid + '_fold', [(0, dark), (0.25, base), (0.5, light), (0.75, base), (1, dark)], 0, 0, 1, 0)
    x0 = 0 if left else w - width
    sgn = 1 if left else -1
    # the drape narrows at the tie-back (y=330) and flares to the floor
    edge_x_top = x0 + (width if left else 0)
    tie_y = 330
    inner_tie = x0 + (width * 0.55 if left else width * 0.45)
    inner_bottom = x0 + (width * 0.9 if left else width * 0.1)
    outer = x0 if left else x0 + width
    d = (f'M{f(outer)} {top} L{f(edge_x_top)} {top} '
         f'C{f(edge_x_top - sgn*10)} {f(tie_y*0.6)} {f(inner_tie + sgn*6)} {f(tie_y - 40)} {f(inner_tie)} {tie_y} '
         f'C{f(inner_tie - sgn*4)} {f(tie_y + 60)} {f(inner_bottom)} {f(h - 80)} {f(inner_bottom)} {h} '
         f'L{f(outer)} {h} Z')
    out = path(d, fill=base, stroke=PLUM, stroke_width=3, stroke_linejoin='round')
    # folds
    for k in range(1, 4):
        t = k / 4
        fx_top = outer + sgn * width * t
        fx_tie = outer + sgn * (abs(inner_tie - outer)) * t
        fx_bot = outer + sgn * (abs(inner_bottom - outer)) * t
        out += path(f'M{f(fx_top)} {top + 4} C{f(fx_top)} {f(tie_y*0.6)} {f(fx_tie)} {f(tie_y - 40)} {f(fx_tie)} {tie_y} '
                    f'C{f(fx_tie)} {f(tie_y + 60)} {f(fx_bot)} {f(h - 80)} {f(fx_bot)} {h}',
                    fill='none', stroke=dark, stroke_width=7, opacity=0.45, stroke_linecap='round')
        out += path(f'M{f(fx_top + sgn*9)} {top + 4} C{f(fx_top + sgn*9)} {f(tie_y*0.6)} {f(fx_tie + sgn*5)} {f(tie_y - 40)} {f(fx_tie + sgn*5)} {tie_y} '
                    f'C{f(fx_tie + sgn*5)} {f(tie_y + 60)} {f(fx_bot + sgn*8)} {f(h - 80)} {f(fx_bot + sgn*8)} {h}',
                    fill='none', stroke=light, stroke_width=4, opacity=0.55, stroke_linecap='round')
    # tie-back rope with a tassel
    tx = inner_tie
    out += path(f'M{f(outer)} {tie_y - 10} Q{f((outer + tx)/2)} {tie_y + 12} {f(tx + sgn*4)} {tie_y - 2}', fill='none',
                stroke=PLUM, stroke_width=9, stroke_linecap='round')
    out += path(f'M{f(outer)} {tie_y - 10} Q{f((outer + tx)/2)} {tie_y + 12} {f(tx + sgn*4)} {tie_y - 2}', fill='none',
                stroke=C['sun'], stroke_width=5, stroke_linecap='round')
    out += circle(tx + sgn * 4, tie_y, 8, fill=C['sun'], stroke=PLUM, stroke_width=2.5)
    out += path(f'M{f(tx + sgn*4 - 6)} {tie_y + 6} L{f(tx + sgn*4 - 8)} {tie_y + 30} Q{f(tx + sgn*4)} {tie_y + 36} {f(tx + sgn*4 + 8)} {tie_y + 30} L{f(tx + sgn*4 + 6)} {tie_y + 6} Z',
                fill=C['sun'], stroke=PLUM, stroke_width=2.5, stroke_linejoin='round')
    return out

def valance(svg, gid, w=800, depth=58, colour='purple', scallops=10):
    base, light, dark = C[colour], LIGHT[colour], RIM[colour]
    grad = svg.lin(gid + '_val', [(0, light), (1, base)], 0, 0, 0, 1)
    sw = w / scallops
    d = f'M-4 -4 L{w + 4} -4 L{w + 4} {depth - 18}'
    for i in range(scallops, 0, -1):
        x1 = i * sw
        x0 = x1 - sw
        d += f' Q{f((x0 + x1)/2)} {depth + 16} {f(x0)} {depth - 18}'
    d += ' Z'
    out = path(d, fill=grad, stroke=PLUM, stroke_width=3, stroke_linejoin='round')
    # fringe of little sunshine bobbles along the scallops
    for i in range(scallops):
        x = (i + 0.5) * sw
        out += circle(x, depth - 1, 7, fill=C['sun'], stroke=PLUM, stroke_width=2)
    out += path(f'M-4 12 L{w+4} 12', stroke=dark, stroke_width=5, opacity=0.5)
    return out

def sparkle_path(cx, cy, r):
    k = r * 0.28
    return (f'M{f(cx)} {f(cy - r)} Q{f(cx + k*0.35)} {f(cy - k*0.35)} {f(cx + r)} {f(cy)} '
            f'Q{f(cx + k*0.35)} {f(cy + k*0.35)} {f(cx)} {f(cy + r)} Q{f(cx - k*0.35)} {f(cy + k*0.35)} {f(cx - r)} {f(cy)} '
            f'Q{f(cx - k*0.35)} {f(cy - k*0.35)} {f(cx)} {f(cy - r)} Z')

def sparkle(cx, cy, r, fill='#FFFFFF', edge=True):
    if edge:
        return path(sparkle_path(cx, cy, r), fill=fill, stroke=PLUM, stroke_width=2, stroke_linejoin='round')
    return path(sparkle_path(cx, cy, r), fill=fill)

def bulbs_row(x0, x1, y, n, r=6, on=C['sun']):
    out = ''
    for i in range(n):
        x = x0 + (x1 - x0) * i / max(1, n - 1)
        out += circle(x, y, r + 4, fill=on, opacity=0.35) + circle(x, y, r, fill=on, stroke=PLUM, stroke_width=2) + \
            circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill='#FFFFFF', opacity=0.8)
    return out

def panel(svg, gid, x, y, w, h, colour='purple', body=None, r=28, header=70, title=None, title_size=44, icon=None):
    """A cream card with a coloured header band: the overlay panels."""
    body = body or C['cream']
    out = rect(x + 4, y + 8, w, h, rx=r, fill=PLUM, opacity=0.25)
    out += rect(x, y, w, h, rx=r, fill=body, stroke=PLUM, stroke_width=4)
    if header:
        grad = svg.lin(gid + '_hdr', [(0, LIGHT[colour]), (1, C[colour])], 0, 0, 0, 1)
        out += path(f'M{x + r} {y} L{x + w - r} {y} Q{x + w} {y} {x + w} {y + r} L{x + w} {y + header} L{x} {y + header} L{x} {y + r} Q{x} {y} {x + r} {y} Z',
                    fill=grad, stroke=PLUM, stroke_width=4, stroke_linejoin='round')
        out += path(f'M{x + r} {y + 10} L{x + w - r} {y + 10}', stroke='#FFFFFF', stroke_width=5, opacity=0.35, stroke_linecap='round')
    if title:
        out += text(title, title_size, x + w / 2 + (22 if icon else 0), y + header / 2 + title_size * 0.36, fill='#FFFFFF', stroke=PLUM, sw=6)
    return out

def veil(opacity=0.55, colour=PLUM, w=800, h=600):
    return rect(-20, -20, w + 40, h + 40, fill=colour, opacity=opacity)
