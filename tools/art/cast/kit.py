"""The art kit the generators draw with: the palette and the sheet that gathers a
drawing's pieces into one SVG file.

The palette is the screens' too (tools/art/screens/lib.py takes it from here).
"""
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


def write_alone(text, name):
    """What a generator run by itself writes: its file, to the path given, or to `name`
    in the current folder."""
    with open(sys.argv[1] if len(sys.argv) > 1 else name, "w") as f:
        f.write(text)
