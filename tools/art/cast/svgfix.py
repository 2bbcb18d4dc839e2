import re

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
