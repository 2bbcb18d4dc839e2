#!/usr/bin/python3
"""Preview: render a symbol of assets/symbols at a frame to PNG through rsvg-convert.
compose.py SYMBOL [frame|label] [-o out.png] [--set path=frame ...] [--sheet] [--scale s]"""
import json, os, sys, re, math, subprocess, copy, glob
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets')
NS = 'http://www.w3.org/2000/svg'
XL = 'http://www.w3.org/1999/xlink'
ET.register_namespace('', NS)
ET.register_namespace('xlink', XL)

def load_symbols():
    syms = {}
    for f in sorted(glob.glob(ROOT + '/symbols/*.json')):
        d = json.load(open(f))
        for k, v in d['symbols'].items():
            syms[k] = v
    return syms

class Docs:
    def __init__(self):
        self.docs = {}
        self.n = 0
    def get(self, file):
        if file not in self.docs:
            self.n += 1
            pre = f'd{self.n}_'
            tree = ET.parse(os.path.join(ROOT, file))
            root = tree.getroot()
            for el in root.iter():
                if 'id' in el.attrib:
                    el.attrib['id'] = pre + el.attrib['id']
                for a, v in list(el.attrib.items()):
                    if 'url(#' in v:
                        el.attrib[a] = v.replace('url(#', 'url(#' + pre)
                    if a in ('href', '{%s}href' % XL) and v.startswith('#'):
                        el.attrib[a] = '#' + pre + v[1:]
                if el.tag == '{%s}style' % NS and el.text:
                    el.text = el.text.replace('url(#', 'url(#' + pre)
            self.docs[file] = (pre, root)
        return self.docs[file]

def ease(name, t):
    t = max(0.0, min(1.0, t))
    if name == 'linear': return t
    if name == 'quadIn': return t * t
    if name == 'quadOut': return -t * (t - 2)
    if name == 'quadInOut': return 2 * t * t if t < 0.5 else -1 + (4 - 2 * t) * t
    if name == 'backOut':
        s = 1.70158; u = t - 1
        return u * u * ((s + 1) * u + s) + 1
    return t

def key_of(k):
    out = dict(x=0, y=0, sx=1, sy=1, r=0, a=1)
    out['x'] = k.get('x', 0); out['y'] = k.get('y', 0)
    if 'scale' in k: out['sx'] = out['sy'] = k['scale']
    out['sx'] = k.get('scaleX', out['sx']); out['sy'] = k.get('scaleY', out['sy'])
    out['r'] = k.get('rotation', 0); out['a'] = k.get('alpha', 1)
    return out

def span(p, total):
    f = p.get('frames')
    if f is None: return 1, total
    if isinstance(f, int): return f, f
    return f[0], f[1]

def transform_at(p, frame, first):
    keys = p.get('keys')
    if not keys:
        return key_of(p)
    i = 0
    while i + 1 < len(keys) and keys[i + 1]['frame'] <= frame: i += 1
    k = keys[i]
    if 'tween' not in k or i + 1 >= len(keys) or frame <= k['frame']:
        return key_of(k)
    n = keys[i + 1]
    t = ease(k['tween'], (frame - k['frame']) / (n['frame'] - k['frame']))
    a, b = key_of(k), key_of(n)
    return {q: a[q] + (b[q] - a[q]) * t for q in a}

def esc(s):
    return s.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')

class Composer:
    def __init__(self, overrides=None, static=False):
        self.syms = load_symbols()
        self.docs = Docs()
        self.used = set()
        self.over = overrides or {}
        self.static = static   # children show frame 1 unless overridden
    def frame_of(self, sym, f):
        if isinstance(f, str) and not f.isdigit():
            for l in self.syms[sym].get('labels', []):
                if l['name'] == f: return l['frame']
            raise SystemExit(f'no label {f} in {sym}')
        return int(f)
    def symbol(self, sym, frame, path=''):
        if sym == 'PippaHairHolder' and 'Style1' in self.syms:
            sym = 'Style1'   # code fills the holder with the chosen hairstyle
        d = self.syms[sym]
        total = d.get('frames', 1)
        out = []
        for layer in d.get('layers', []):
            for p in layer['placements']:
                a, b = span(p, total)
                if not (a <= frame <= b): continue
                if p.get('visible') is False: continue
                t = transform_at(p, frame, a)
                nm = p.get('name', '')
                kp = ((path + '.' + nm) if path else nm) + '@'
                if nm and kp in self.over:
                    vals = [float(v) for v in self.over[kp].split(',')]
                    t = dict(t); t['x'], t['y'] = vals[0], vals[1]
                    if len(vals) > 2: t['a'] = vals[2]
                tr = f'translate({t["x"]:.3f},{t["y"]:.3f}) rotate({t["r"]:.3f}) scale({t["sx"]:.4f},{t["sy"]:.4f})'
                op = f' opacity="{t["a"]:.3f}"' if t['a'] < 0.999 else ''
                name = p.get('name', '')
                cpath = (path + '.' + name) if path and name else (name or path + '.?')
                if 'graphic' in p:
                    file, gid = p['graphic'].split('#')
                    pre, _ = self.docs.get(file)
                    self.used.add(file)
                    ox, oy = p.get('origin', [0, 0])
                    out.append(f'<g transform="{tr}"{op}><use href="#{pre}{gid}" transform="translate({-ox},{-oy})"/></g>')
                elif 'text' in p:
                    tx = p['text']
                    size = tx.get('size', 24)
                    box = tx.get('box', [0, 0, 100, 30])
                    al = tx.get('align', 'left')
                    anchor = {'left': 'start', 'center': 'middle', 'right': 'end'}[al]
                    x = box[0] + (box[2] / 2 if al == 'center' else box[2] if al == 'right' else 0)
                    val = self.over.get(cpath + ':text', tx.get('value', ''))
                    y = box[1] + box[3] / 2 + size * 0.35
                    out.append(f'<g transform="{tr}"{op}><text x="{x}" y="{y}" font-family="Comic Neue" '
                               f'font-weight="{"bold" if tx.get("bold", True) else "normal"}" font-size="{size}" '
                               f'fill="{tx.get("color", "#3B2A4A")}" text-anchor="{anchor}">{esc(val)}</text></g>')
                else:
                    cs = p['symbol']
                    ctotal = self.syms[cs].get('frames', 1)
                    if cpath in self.over:
                        cf = self.frame_of(cs, self.over[cpath])
                    elif self.static:
                        cf = 1
                    else:
                        cf = ((frame - a) % ctotal) + 1
                    out.append(f'<g transform="{tr}"{op}>' + self.symbol(cs, cf, cpath) + '</g>')
        return ''.join(out)
    def svg(self, sym, frame, w, h, scale=1.0, bg='#FFFFFF', ox=0, oy=0):
        body = self.symbol(sym, frame)
        defs = ''.join(ET.tostring(self.docs.get(f)[1], encoding='unicode') for f in sorted(self.used))
        # whole source documents hidden as definitions
        defs = re.sub(r'<svg\b', '<svg display="none"', defs)
        defs2 = ''
        for f in sorted(self.used):
            pre, root = self.docs.get(f)
            for el in root:
                defs2 += ET.tostring(el, encoding='unicode')
        return (f'<svg xmlns="{NS}" xmlns:xlink="{XL}" width="{w*scale}" height="{h*scale}" viewBox="{ox} {oy} {w} {h}">'
                f'<rect x="{ox}" y="{oy}" width="{w}" height="{h}" fill="{bg}"/>'
                f'<defs>{defs2}</defs>{body}</svg>')

def render(sym, frame, out, w=800, h=600, scale=1.0, over=None, static=False, ox=0, oy=0, bg='#FFFFFF'):
    c = Composer(over, static)
    fr = c.frame_of(sym, frame)
    s = c.svg(sym, fr, w, h, scale, bg=bg, ox=ox, oy=oy)
    tmp = out + '.svg'
    open(tmp, 'w').write(s)
    subprocess.run(['rsvg-convert', tmp, '-o', out], check=True)

def sheet(sym, frames, out, w=800, h=600, scale=0.4, cols=6, over=None, ox=0, oy=0, static=False):
    c = Composer(over, static)
    cells = []
    for i, f in enumerate(frames):
        fr = c.frame_of(sym, f)
        body = c.symbol(sym, fr)
        cx, cy = (i % cols) * w, (i // cols) * (h + 30)
        cells.append(f'<g transform="translate({cx - ox},{cy - oy + 30})"><svg x="{ox}" y="{oy}" width="{w}" height="{h}" viewBox="{ox} {oy} {w} {h}" overflow="hidden"><rect x="{ox}" y="{oy}" width="{w}" height="{h}" fill="#FFFFFF" stroke="#999"/>{body}</svg></g>'
                     f'<text x="{cx+6}" y="{cy+24}" font-family="DejaVu Sans" font-size="22" fill="#000">{esc(str(f))}</text>')
    rows = (len(frames) + cols - 1) // cols
    W, H = cols * w, rows * (h + 30)
    defs = ''
    for f in sorted(c.used):
        pre, root = c.docs.get(f)
        for el in root: defs += ET.tostring(el, encoding='unicode')
    s = (f'<svg xmlns="{NS}" xmlns:xlink="{XL}" width="{W*scale}" height="{H*scale}" viewBox="0 0 {W} {H}">'
         f'<rect width="{W}" height="{H}" fill="#DDDDDD"/><defs>{defs}</defs>{"".join(cells)}</svg>')
    open(out + '.svg', 'w').write(s)
    subprocess.run(['rsvg-convert', out + '.svg', '-o', out], check=True)

if __name__ == '__main__':
    import argparse
    ap = argparse.ArgumentParser()
    ap.add_argument('symbol'); ap.add_argument('frame', nargs='?', default='1')
    ap.add_argument('-o', default='/tmp/preview.png')
    ap.add_argument('--set', action='append', default=[])
    ap.add_argument('--w', type=float, default=800); ap.add_argument('--h', type=float, default=600)
    ap.add_argument('--ox', type=float, default=0); ap.add_argument('--oy', type=float, default=0)
    ap.add_argument('--scale', type=float, default=1.0)
    ap.add_argument('--sheet', default='')
    ap.add_argument('--cols', type=int, default=6)
    ap.add_argument('--static', action='store_true')
    a = ap.parse_args()
    over = dict(s.split('=', 1) for s in a.set)
    if a.sheet:
        fr = []
        for part in a.sheet.split(','):
            if '-' in part and part.replace('-', '').isdigit():
                x, y = part.split('-'); fr += list(range(int(x), int(y) + 1))
            else: fr.append(int(part) if part.isdigit() else part)
        sheet(a.symbol, fr, a.o, a.w, a.h, a.scale, a.cols, over, a.ox, a.oy, a.static)
    else:
        render(a.symbol, a.frame, a.o, a.w, a.h, a.scale, over, a.static, a.ox, a.oy)
    print(a.o)
