# librsvg counts a path that encloses no area as reaching the document's origin when it
# measures an element's extent; such lines are turned into filled shapes of the same look.
import re, math
import xml.etree.ElementTree as ET

NS = 'http://www.w3.org/2000/svg'
ET.register_namespace('', NS)
ET.register_namespace('xlink', 'http://www.w3.org/1999/xlink')
TOK = re.compile(r'[A-Za-z]|[-+]?(?:\d*\.\d+|\d+)(?:[eE][-+]?\d+)?')

def subpaths(d):
    toks = TOK.findall(d)
    subs, cur = [], []
    x = y = 0.0
    cmd = None
    i = 0
    nums = []
    def flush():
        nonlocal cur
        if cur: subs.append(cur)
        cur = []
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in 'Zz':
                if cur: cur.append(cur[0])
                flush()
                continue
            if cmd not in 'MmLlHhVv':
                return None   # curves enclose area: left alone
            continue
        v = float(t)
        if cmd in 'Mm':
            nx, ny = float(toks[i]), float(toks[i + 1]); i += 2
            if cmd == 'm': nx, ny = x + nx, y + ny
            flush(); x, y = nx, ny; cur = [(x, y)]
            cmd = 'L' if cmd == 'M' else 'l'
        elif cmd in 'Ll':
            nx, ny = float(toks[i]), float(toks[i + 1]); i += 2
            if cmd == 'l': nx, ny = x + nx, y + ny
            x, y = nx, ny; cur.append((x, y))
        elif cmd in 'Hh':
            x = v if cmd == 'H' else x + v; i += 1; cur.append((x, y))
        elif cmd in 'Vv':
            y = v if cmd == 'V' else y + v; i += 1; cur.append((x, y))
    flush()
    return subs

def area(pts):
    a = 0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        a += x0 * y1 - x1 * y0
    return abs(a) / 2

def f(v):
    return f'{v:.2f}'.rstrip('0').rstrip('.')

def shapes(subs, w, cap, join):
    out = []
    r = w / 2
    for pts in subs:
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            L = math.hypot(x1 - x0, y1 - y0)
            if L < 1e-6: continue
            nx, ny = -(y1 - y0) / L * r, (x1 - x0) / L * r
            ex, ey = (x1 - x0) / L * r, (y1 - y0) / L * r
            if cap == 'square': ext = 1
            else: ext = 0
            a = (x0 - ex * ext + nx, y0 - ey * ext + ny); b = (x1 + ex * ext + nx, y1 + ey * ext + ny)
            c = (x1 + ex * ext - nx, y1 + ey * ext - ny); d = (x0 - ex * ext - nx, y0 - ey * ext - ny)
            out.append(f'<path d="M{f(a[0])} {f(a[1])} L{f(b[0])} {f(b[1])} L{f(c[0])} {f(c[1])} L{f(d[0])} {f(d[1])} Z"/>')
        ends = [pts[0], pts[-1]] if cap == 'round' else []
        joints = pts[1:-1] if join == 'round' else []
        for (x, y) in ends + joints:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>')
    return out

def fix(text):
    root = ET.fromstring(text)
    parents = {c: p for p in root.iter() for c in p}
    changed = 0
    for el in list(root.iter(f'{{{NS}}}path')):
        d = el.get('d', '')
        subs = subpaths(d)
        if subs is None: continue
        if any(len(p) >= 3 and area(p) > 2.0 for p in subs): continue
        par = parents.get(el)
        if par is None: continue
        idx = list(par).index(el)
        stroke = el.get('stroke')
        par.remove(el)
        changed += 1
        if not stroke or stroke == 'none':
            continue   # a fill with no area draws nothing
        w = float(el.get('stroke-width', '1'))
        cap = el.get('stroke-linecap', 'butt')
        join = el.get('stroke-linejoin', 'miter')
        g = ET.Element(f'{{{NS}}}g')
        g.set('fill', stroke)
        for k in ('opacity', 'transform', 'clip-path'):
            if el.get(k): g.set(k, el.get(k))
        for s in shapes(subs, w, cap, join):
            g.append(ET.fromstring(s.replace('<path ', f'<path xmlns="{NS}" ').replace('<circle ', f'<circle xmlns="{NS}" ')))
        par.insert(idx, g)
    return ET.tostring(root, encoding='unicode'), changed
