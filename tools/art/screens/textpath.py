# Text to SVG path outlines (Comic Neue), so titles look the same everywhere.
import os
from fontTools.ttLib import TTFont
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen

# The game's own copy of the face (assets/fonts), the one it draws its text in.
FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'fonts')
_fonts = {}
def font(weight='Bold'):
    if weight not in _fonts:
        _fonts[weight] = TTFont(os.path.join(FONTS, f'ComicNeue-{weight}.otf'))
    return _fonts[weight]

def glyphs(text, size, weight='Bold', spacing=0.0):
    """[(char, path_d, x_offset, advance)] at size, baseline y=0, starting x=0."""
    f = font(weight)
    gs = f.getGlyphSet()
    cmap = f.getBestCmap()
    upm = f['head'].unitsPerEm
    s = size / upm
    out = []
    x = 0.0
    for ch in text:
        gname = cmap.get(ord(ch))
        if gname is None:
            gname = cmap.get(ord('?'))
        g = gs[gname]
        pen = SVGPathPen(gs)
        tp = TransformPen(pen, (s, 0, 0, -s, x, 0))
        g.draw(tp)
        adv = g.width * s
        out.append((ch, pen.getCommands(), x, adv))
        x += adv + spacing * size
    return out

def width(text, size, weight='Bold', spacing=0.0):
    gl = glyphs(text, size, weight, spacing)
    if not gl: return 0
    return gl[-1][2] + gl[-1][3]

def path(text, size, x, y, anchor='middle', weight='Bold', spacing=0.0):
    """One path d for the whole string; anchor start/middle/end at (x, y=baseline)."""
    w = width(text, size, weight, spacing)
    x0 = x - (w / 2 if anchor == 'middle' else w if anchor == 'end' else 0)
    ds = []
    for ch, d, gx, adv in glyphs(text, size, weight, spacing):
        if not d: continue
        ds.append(_shift(d, x0, y))
    return ' '.join(ds)

def letter_paths(text, size, x, y, anchor='middle', weight='Bold', spacing=0.0):
    w = width(text, size, weight, spacing)
    x0 = x - (w / 2 if anchor == 'middle' else w if anchor == 'end' else 0)
    res = []
    for ch, d, gx, adv in glyphs(text, size, weight, spacing):
        res.append((ch, _shift(d, x0, y) if d else '', x0 + gx, adv))
    return res

import re
_num = re.compile(r'[-+]?(?:\d*\.\d+|\d+)(?:[eE][-+]?\d+)?')
def _shift(d, dx, dy):
    # SVGPathPen emits absolute commands (M L C Q Z) with x y pairs.
    toks = re.findall(r'[A-Za-z]|[-+]?(?:\d*\.\d+|\d+)(?:[eE][-+]?\d+)?', d)
    out = []
    coord = 0
    cmd = 'M'
    for t in toks:
        if t.isalpha():
            assert t in 'MLCQZHV', t
            out.append(t); coord = 0; cmd = t
        else:
            v = float(t)
            if cmd == 'H': v += dx
            elif cmd == 'V': v += dy
            else:
                v = v + (dx if coord % 2 == 0 else dy)
                coord += 1
            out.append(f'{v:.2f}')
    return ' '.join(out)
