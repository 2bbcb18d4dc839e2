import math, json, os, sys
_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, _HERE)
sys.path.append(os.path.join(_HERE, '..', 'cast'))
import textpath
import kit   # the palette the cast is drawn in too

ASSETS = os.path.join(_HERE, '..', '..', '..', 'assets')
PLUM = kit.PLUM
C = dict(pink=kit.PINK, purple=kit.PURPLE, sky=kit.SKY, sun=kit.SUN, mint=kit.MINT,
         coral=kit.CORAL, cream=kit.CREAM, plum=PLUM, white='#FFFFFF')
# rims (darker), lights (lighter) and pale washes of the palette colours
RIM, LIGHT, PALE = kit.RIM, kit.LIGHT, kit.PALE
SKIN = '#FFD9C2'
SKIN_SHADE = '#F5BFA3'


def f(v):
    return f'{v:.2f}'.rstrip('0').rstrip('.') if isinstance(v, float) else str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None: continue
        k = k.rstrip('_').replace('_', '-')
        out.append(f'{k}="{f(v) if isinstance(v, (int, float)) else v}"')
    return ' '.join(out)


def el(tag, **kw):
    return f'<{tag} {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return el('circle', cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=0, **kw):
    return el('rect', x=x, y=y, width=w, height=h, rx=rx if rx else None, **kw)


def path(d, **kw):
    return el('path', d=d, **kw)


def g(content, id=None, **kw):
    a = attrs(id=id, **kw)
    return f'<g {a}>' + ''.join(content if isinstance(content, list) else [content]) + '</g>'


def outline(w=3):
    return dict(stroke=PLUM, stroke_width=w, stroke_linejoin='round', stroke_linecap='round')


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def poly(pts, close=True):
    return 'M' + ' L'.join(f'{f(x)} {f(y)}' for x, y in pts) + (' Z' if close else '')


def rounded_poly(pts, r):
    """Path through pts with corners rounded by radius-ish r (quadratic)."""
    n = len(pts)
    d = ''
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        def towards(a, b, dist):
            dx, dy = b[0] - a[0], b[1] - a[1]
            L = math.hypot(dx, dy) or 1
            t = min(dist / L, 0.5)
            return (a[0] + dx * t, a[1] + dy * t)
        a = towards(p1, p0, r)
        b = towards(p1, p2, r)
        d += (f'M{f(a[0])} {f(a[1])}' if i == 0 else f' L{f(a[0])} {f(a[1])}') + f' Q{f(p1[0])} {f(p1[1])} {f(b[0])} {f(b[1])}'
    return d + ' Z'


def star(cx, cy, ro, ri=None, rot=-90, r=None, **kw):
    ri = ri if ri is not None else ro * 0.5
    return path(rounded_poly(star_points(cx, cy, ro, ri, 5, rot), r if r is not None else ro * 0.12), **kw)


def text(s, size, x, y, anchor='middle', fill=PLUM, stroke=None, sw=0, weight='Bold', spacing=0.0, **kw):
    d = textpath.path(s, size, x, y, anchor, weight, spacing)
    extra = {}
    if stroke:
        extra = dict(stroke=stroke, stroke_width=sw, stroke_linejoin='round', paint_order='stroke')
    return path(d, fill=fill, **extra, **kw)


class Svg:
    def __init__(self, w, h, title=''):
        self.w, self.h, self.title = w, h, title
        self.defs = []
        self.items = []
        self.ids = set()

    def defn(self, s):
        self.defs.append(s)

    def lin(self, id, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        st = ''.join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else '') + '/>'
                     for o, c, *rest in stops for a in [rest[0] if rest else None])
        u = f' gradientUnits="{units}"' if units else ''
        self.defs.append(f'<linearGradient id="{id}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>{st}</linearGradient>')
        return f'url(#{id})'

    def rad(self, id, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        st = ''.join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else '') + '/>'
                     for o, c, *rest in stops for a in [rest[0] if rest else None])
        u = f' gradientUnits="{units}"' if units else ''
        fxy = (f' fx="{fx}"' if fx is not None else '') + (f' fy="{fy}"' if fy is not None else '')
        self.defs.append(f'<radialGradient id="{id}" cx="{cx}" cy="{cy}" r="{r}"{fxy}{u}>{st}</radialGradient>')
        return f'url(#{id})'

    def add(self, id, content, **kw):
        assert id not in self.ids, id
        self.ids.add(id)
        self.items.append(g(content, id=id, **kw))

    def raw(self, s):
        self.items.append(s)

    def save(self, name):
        head = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n')
        if self.title: head += f'<title>{self.title}</title>\n'
        body = '<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n' + '\n'.join(self.items) + '\n</svg>\n'
        p = os.path.join(ASSETS, 'art', name)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        import fixlines
        fixed, n = fixlines.fix(head.split('\n', 1)[1] + body)
        open(p, 'w').write('<?xml version="1.0" encoding="UTF-8"?>\n' + fixed + '\n')
        return p


# ---------- timelines ----------

def full_keys(keys):
    """Keys with every transform field carried forward, so each key is complete."""
    cur = dict(x=0, y=0, scaleX=1, scaleY=1, rotation=0, alpha=1)
    out = []
    for k in keys:
        k = dict(k)
        if 'scale' in k:
            s = k.pop('scale'); k['scaleX'] = k['scaleY'] = s
        for q in cur:
            if q in k: cur[q] = k[q]
        o = {'frame': k['frame']}
        for q, v in cur.items():
            if q in ('scaleX', 'scaleY') and cur['scaleX'] == cur['scaleY']:
                continue
            if (q in ('x', 'y', 'rotation') and v == 0) or (q == 'alpha' and v == 1): continue
            o[q] = round(v, 4)
        if cur['scaleX'] == cur['scaleY'] and cur['scaleX'] != 1:
            o['scale'] = round(cur['scaleX'], 4)
        if 'tween' in k: o['tween'] = k['tween']
        out.append(o)
    return out


def gr(ref, **kw):
    p = {'graphic': ref}
    if 'keys' in kw: kw['keys'] = full_keys(kw['keys'])
    p.update(kw)
    return p


def sym(symname, **kw):
    p = {"symbol": symname}
    if 'keys' in kw: kw['keys'] = full_keys(kw['keys'])
    p.update(kw)
    return p


def txt(value, size, box, align='center', color=PLUM, **kw):
    p = {'text': {'value': value, 'font': 'Comic Neue', 'size': size, 'color': color, 'align': align,
                  'box': box, 'bold': True}}
    if 'keys' in kw: kw['keys'] = full_keys(kw['keys'])
    p.update(kw)
    return p


def layer(name, *placements):
    return {'name': name, 'placements': list(placements)}


def symbol(frames=1, layers=(), labels=None, cls=None):
    d = {'frames': frames}
    if labels:
        d['labels'] = [{'name': n, 'frame': fr} for n, fr in labels]
    if cls: d['class'] = cls
    d['layers'] = list(layers)
    return d


def save_symbols(name, symbols):
    p = os.path.join(ASSETS, 'symbols', name)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, 'w') as fh:
        fh.write(dumps({'symbols': symbols}))
        fh.write('\n')
    return p


def dumps(obj, level=0):
    """JSON with short objects on one line, so timelines stay readable."""
    one = json.dumps(obj, ensure_ascii=False)
    if len(one) + 2 * level <= 118 or not isinstance(obj, (dict, list)) or not obj:
        return one
    pad = '  ' * (level + 1)
    end = '  ' * level
    if isinstance(obj, dict):
        items = [f'{pad}{json.dumps(k)}: {dumps(v, level + 1)}' for k, v in obj.items()]
        return '{\n' + ',\n'.join(items) + '\n' + end + '}'
    items = [pad + dumps(v, level + 1) for v in obj]
    return '[\n' + ',\n'.join(items) + '\n' + end + ']'
