"""The art kit the generators draw with: the palette, the sheet that gathers a drawing's
pieces into one SVG file, and the small makers of a symbol file (symbols, layers,
placements of a sheet's pieces, text, keys) with the few helpers for Pippa's params.

The palette is the screens' too (tools/art/screens/lib.py takes it from here).
"""
import json
import math
import re
import sys

# ---------------------------------------------------------------- the palette
PLUM = "#3B2A4A"        # every outline, and the words
PINK = "#FF6FAE"
PURPLE = "#8E6CEF"
SKY = "#5EC8F2"
SUN = "#FFD23F"
MINT = "#3DDC97"
CORAL = "#FF7F50"
CREAM = "#FFF4E0"
PINK_DARK = "#E2559A"
PINK_LIGHT = "#FFA3CB"
RED = "#F0456A"
# Darker rims and lighter faces of the palette colours (as the buttons have them), and
# their palest washes.
RIM = dict(pink="#E04F92", purple="#6F4FD6", sky="#2FA6DA", sun="#EDB11C", mint="#1FB97A",
           coral="#E55E2E", cream="#EBD9BC", plum="#24182F")
LIGHT = dict(pink="#FF9CC8", purple="#B49CF6", sky="#96DDF7", sun="#FFE47E", mint="#7CEBBB",
             coral="#FFA783", cream="#FFFBF3", plum="#5A4670")
PALE = dict(pink="#FFE1EE", purple="#E9E2FC", sky="#DDF3FC", sun="#FFF3C4", mint="#D8F8EA",
            coral="#FFE3D8", cream="#FFF9EF")

# Outlines, by their width.
W3 = f'stroke="{PLUM}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
W25 = f'stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round"'
W2 = f'stroke="{PLUM}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'
# A figure's left part drawn as the mirror image of its right one, in a 300-wide cell.
MIRROR = 'transform="matrix(-1 0 0 1 300 0)"'


def star(cx, cy, R, r, rot=-90):
    """A five-pointed star's polygon points: outer radius R, inner r, first point at rot degrees."""
    pts = []
    for i in range(10):
        a = math.radians(rot + i * 36)
        rr = R if i % 2 == 0 else r
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return " ".join(pts)


# ---------------------------------------------------------------- the studio sets' pieces
# Drawn in place on the 800 x 600 stage.
def valance():
    """The purple pelmet along the top, scalloped, with its golden bobbles."""
    v = "".join(f'<path d="M{x},36 Q{x + 25},58 {x + 50},36" fill="{PURPLE}" {W25}/>' for x in range(0, 800, 50))
    fr = "".join(f'<circle cx="{x + 25}" cy="50" r="4" fill="{SUN}" {W2}/>' for x in range(0, 800, 50))
    return f'<rect x="-4" y="-4" width="808" height="42" fill="{PURPLE}" {W3}/>\n{v}{fr}'


def side_curtains(fill="#FF8FC0", fold="#F06AA8"):
    """The curtains at both sides, tied back with golden cords."""
    def folds(x0, sgn):
        return "".join(
            f'<path d="M{x0 + sgn * d},40 Q{x0 + sgn * (d + 8)},230 {x0 + sgn * (d - 4)},440" stroke="{fold}" '
            f'stroke-width="5" fill="none" stroke-linecap="round"/>' for d in (22, 48, 72))
    return f'''<path d="M0,0 L96,0 Q86,220 104,440 Q52,452 0,446 Z" fill="{fill}" {W3}/>
{folds(0, 1)}
<path d="M800,0 L704,0 Q714,220 696,440 Q748,452 800,446 Z" fill="{fill}" {W3}/>
{folds(800, -1)}
<path d="M-4,292 Q50,304 100,296 L101,310 Q50,318 -4,306 Z" fill="{SUN}" {W25}/>
<path d="M804,292 Q750,304 700,296 L699,310 Q750,318 804,306 Z" fill="{SUN}" {W25}/>
<circle cx="100" cy="303" r="7" fill="{SUN}" {W25}/><path d="M97,310 L94,332 L106,332 L103,310 Z" fill="{SUN}" {W2}/>
<circle cx="700" cy="303" r="7" fill="{SUN}" {W25}/><path d="M697,310 L694,332 L706,332 L703,310 Z" fill="{SUN}" {W2}/>'''


def planks(ys, seams, colour="#EBC18C"):
    """A wooden floor's lines across at each of ys, and its seams down from each (x, y)."""
    lines = "".join(f'<path d="M0,{y} L800,{y}" stroke="{colour}" stroke-width="2" fill="none"/>' for y in ys)
    cuts = "".join(f'<path d="M{x},{y} L{x + 6},{y + 40}" stroke="{colour}" stroke-width="2" fill="none"/>'
                   for x, y in seams)
    return lines + cuts


# ---------------------------------------------------------------- the sheet
class Sheet:
    """A drawing's pieces, each a group with its id, moved by a translate to a spot of
    its own on one SVG sheet; `offsets` records where, for the timelines' origins.

    grid (x0, y0, columns, dx, dy): where the pieces given no spot go, one cell after
    another, row by row; without a grid they stay where they were drawn."""

    def __init__(self, grid=None):
        self.grid = grid
        self.cells = 0
        self.offsets = {}
        self.defs = []
        self.parts = []

    def part(self, pid, body, offset=None):
        if offset is None and self.grid:
            x0, y0, columns, dx, dy = self.grid
            offset = (x0 + (self.cells % columns) * dx, y0 + (self.cells // columns) * dy)
            self.cells += 1
        offset = offset or (0, 0)
        self.offsets[pid] = offset
        t = f' transform="translate({offset[0]} {offset[1]})"' if offset != (0, 0) else ""
        self.parts.append((pid, f'<g id="{pid}"{t}>\n{body}\n</g>'))

    def svg(self, width, height, note, first=(), xlink=False, defs=True):
        """The sheet's text: `note` (its lines as they are to read) as a comment on top,
        the pieces named in `first` drawn first, then the others as they were made."""
        ns = 'xmlns="http://www.w3.org/2000/svg"'
        if xlink:
            ns += ' xmlns:xlink="http://www.w3.org/1999/xlink"\n    '
        by_id = dict(self.parts)
        pieces = [by_id[pid] for pid in first] + [p for pid, p in self.parts if pid not in first]
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 "<!-- " + "\n     ".join(note.split("\n")) + " -->",
                 f'<svg {ns} width="{width}" height="{height}" viewBox="0 0 {width} {height}">']
        if defs:
            lines += ["<defs>", "\n".join(self.defs), "</defs>"]
        lines += pieces + ["</svg>"]
        return flatten_opacity(bend_straight_strokes("\n".join(lines) + "\n"))


_NUM = r"-?\d+(?:\.\d+)?"


def bend_straight_strokes(svg):
    """Every open subpath ends with a hair-long extra step: librsvg measures a subpath of
    a single segment from the document's corner, which would make its raster huge."""
    def fix_d(d):
        if "Z" in d or "z" in d:
            return d
        parts = re.split(r"(?=M)", d.strip())
        out = []
        for p in parts:
            if not p.strip():
                continue
            nums = re.findall(_NUM, p)
            x, y = float(nums[-2]), float(nums[-1])
            out.append(p.strip() + f" L{x + 0.05:g},{y + 0.05:g}")
        return " ".join(out)
    return re.sub(r'<path d="([^"]*)"', lambda m: f'<path d="{fix_d(m.group(1))}"', svg)


def flatten_opacity(svg):
    """A shape's own opacity becomes fill- and stroke-opacity: librsvg cannot draw an
    element with group opacity under a mirroring transform (it reports InvalidSize)."""
    def fix(m):
        tag = m.group(0)
        op = re.search(r' opacity="([^"]*)"', tag)
        if not op:
            return tag
        v = op.group(1)
        tag = tag.replace(op.group(0), f' fill-opacity="{v}" stroke-opacity="{v}"')
        return tag
    return re.sub(r"<(path|ellipse|circle|rect|polygon)\b[^>]*>", fix, svg)


# ---------------------------------------------------------------- the symbol file
class Symbols(dict):
    """A symbol file's symbols by name, in the order they are made."""

    def add(self, name, frames=1, layers=(), labels=None, cls=None):
        d = {"frames": frames}
        if labels:
            d["labels"] = [{"name": a, "frame": b} for a, b in labels]
        if cls:
            d["class"] = cls
        d["layers"] = list(layers or ())
        self[name] = d
        return d

    def text(self):
        return json.dumps({"symbols": self}, indent=1)


def L(name, *placements):
    """A layer."""
    return {"name": name, "placements": list(placements)}


def graphics(sheet, offsets, default=(0.0, 0.0)):
    """The maker of placements of one sheet's pieces (sheet: its path in the assets):
    g(pid, pivot, ...) puts the piece's point `pivot`, in the space it was drawn in, on
    the placement's (0, 0); further fields of the placement follow as keywords."""
    def g(pid, pivot=default, **kw):
        o = offsets[pid]
        d = {"graphic": f"{sheet}#{pid}", "origin": [r2(pivot[0] + o[0]), r2(pivot[1] + o[1])]}
        d.update(kw)
        return d
    return g


def text(value, size, box, **kw):
    """The words of a stage, in its face and plum, centred in box (left, top, width, height)."""
    d = {"text": {"value": value, "font": "Comic Neue", "size": size, "color": PLUM, "align": "center",
                  "box": box, "bold": True}}
    d.update(kw)
    return d


# Decorations let presses through to what lies under them.
OFF_PRESS = {"mouseEnabled": False, "mouseChildren": False}


def press_area(symbol, name, box, **kw):
    """An invisible press area: the stage's square `symbol` (100 x 100 around its middle)
    stretched over box = (left, top, width, height)."""
    x, y, w, h = box
    d = {"symbol": symbol, "name": name, "x": r2(x + w / 2), "y": r2(y + h / 2),
         "scaleX": round(w / 100, 3), "scaleY": round(h / 100, 3), "alpha": 0}
    d.update(kw)
    return d


def hud_layers(clock, *frames):
    """The clock's plate with the stage's clock text (txtTime, showing `clock` until the
    game sets it), the bar and the score, on each of `frames`, or on every frame."""
    def on(frame):
        fr = {} if frame is None else {"frames": frame}
        return [dict({"graphic": "art/hud.svg#clock_plate"}, **fr),
                text(clock, 40, [67, 14, 128, 50], name="txtTime", **fr),
                dict({"symbol": "GameBar", "name": "gameBar"}, **fr, x=400, y=38),
                dict({"symbol": "ScoreDisplay", "name": "scoreMc"}, **fr, x=697, y=39)]
    per_frame = [on(f) for f in frames] or [on(None)]
    return [L(name, *pls) for name, pls in zip(("clock", "time", "bar", "score"), zip(*per_frame))]


# ---------------------------------------------------------------- keys
def r2(v):
    """A coordinate as the files write it: two decimals, and never a negative zero."""
    v = round(v, 2)
    return 0.0 if v == 0 else v


def placement_keys(frames_vals, first):
    """Per-frame values to keys, written only where something changes."""
    keys = []
    last = None
    for i, k in enumerate(frames_vals):
        if k != last:
            kk = {"frame": first + i}
            kk.update(k)
            keys.append(kk)
            last = k
    return keys


def keys_of(frames, first=1):
    """Per-frame transforms {x, y, scale|scaleX/scaleY, rotation, alpha} to keys, one
    wherever something changes; defaults are left out."""
    out = []
    for k in frames:
        d = {}
        for q in ("x", "y", "rotation"):
            if abs(k.get(q, 0.0)) > 0.004:
                d[q] = r2(k[q])
        sx, sy = k.get("scaleX", k.get("scale", 1.0)), k.get("scaleY", k.get("scale", 1.0))
        if abs(sx - sy) < 0.0005:
            if abs(sx - 1) > 0.0005:
                d["scale"] = round(sx, 3)
        else:
            d["scaleX"], d["scaleY"] = round(sx, 3), round(sy, 3)
        if k.get("alpha", 1.0) < 0.999:
            d["alpha"] = round(max(0.0, k["alpha"]), 3)
        out.append(d)
    return placement_keys(out, first)


# ---------------------------------------------------------------- Pippa's params
def merge(*ds):
    """The dicts one over the other, the later ones winning."""
    out = {}
    for d in ds:
        out.update(d)
    return out


# Her rig (rig.py) stands on her sheet, which is drawn with this kit, so the two helpers
# that need it fetch it when first called.
def arms(side, target, elbow="down"):
    """Her arm's params that put the middle of her hand on target (see rig.ik)."""
    import rig
    u, l = rig.ik(side, target, elbow)
    return {f"{side}u": u, f"{side}l": l}


def loop(n, fn):
    """n frames of her params, each her rest with fn(t) over it, t going once round 2 pi."""
    import rig
    out = []
    for f in range(n):
        p = dict(rig.REST)
        p.update(fn(2 * math.pi * f / n))
        out.append(p)
    return out


def write_alone(content, name):
    """What a generator run by itself writes: its file, to the path given, or to `name`
    in the current folder."""
    with open(sys.argv[1] if len(sys.argv) > 1 else name, "w") as f:
        f.write(content)
