# The title "Limelight": letters one by one (for the preloader) and whole (for the welcome screen).
from lib import *
import textpath, re
from scene import sparkle

def subpaths(d):
    parts = re.split(r'(?=M)', d)
    return [p.strip() for p in parts if p.strip()]

def bbox(d):
    nums = [float(v) for v in re.findall(r'[-+]?(?:\d*\.\d+|\d+)', d)]
    xs, ys = nums[0::2], nums[1::2]
    return min(xs), min(ys), max(xs), max(ys)

SIZE = 112
CX, BASE = 400, 150

def build(svg):
    fill = svg.lin('title_fill', [(0, '#FFF0A8'), (0.45, '#FFD23F'), (1, '#FFB92E')], 0, 0, 0, 1)
    letters = textpath.letter_paths('Limelight', SIZE, CX, BASE, 'middle', spacing=0.02)
    info = []
    for i, (ch, d, x, adv) in enumerate(letters):
        star_at = None
        if ch == 'i':
            subs = subpaths(d)
            areas = [(lambda b: (b[2] - b[0]) * (b[3] - b[1]))(bbox(s)) for s in subs]
            k = areas.index(min(areas))
            b = bbox(subs[k])
            star_at = ((b[0] + b[2]) / 2, (b[1] + b[3]) / 2)
            d = ' '.join(s for j, s in enumerate(subs) if j != k)
        depth = 8
        parts = [
            path(d, fill=PLUM, stroke=PLUM, stroke_width=9, stroke_linejoin='round', transform=f'translate(0 {depth})'),
            path(d, fill=C['pink'], stroke=PLUM, stroke_width=9, stroke_linejoin='round', transform=f'translate(0 {depth - 3})'),
            path(d, fill=C['pink'], stroke=C['pink'], stroke_width=3, stroke_linejoin='round', transform=f'translate(0 {depth/2})'),
            path(d, fill=fill, stroke=PLUM, stroke_width=6, stroke_linejoin='round', paint_order='stroke'),
            path(d, fill='none', stroke='#FFFFFF', stroke_width=2, opacity=0.55, transform='translate(-1.5 -2.5) scale(1)',
                 stroke_dasharray='0'),
        ]
        # keep the inner white shine inside by clipping to the letter itself
        cid = f'title_clip_{i}'
        svg.defn(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        parts[-1] = g(path(d, fill='none', stroke='#FFFFFF', stroke_width=3, opacity=0.35, transform='translate(-1.5 -2.5)'),
                      clip_path=f'url(#{cid})')
        if star_at:
            sx, sy = star_at
            parts.append(star(sx, sy - 10 + 4, 17, 8, fill=C['pink'], stroke=PLUM, stroke_width=6, stroke_linejoin='round', transform=f'translate(0 5)'))
            parts.append(star(sx, sy - 10, 17, 8, fill='#FFFFFF', stroke=PLUM, stroke_width=3.5, stroke_linejoin='round'))
            parts.append(star(sx, sy - 10, 10, 4.6, fill=C['sun']))
        b = bbox(d)
        info.append(dict(ch=ch, id=f'title_{i}', cx=x + adv / 2, base=BASE, top=b[1], star=(star_at[0], star_at[1] - 10) if star_at else None))
        svg.add(f'title_{i}', parts)
    return info

if __name__ == '__main__':
    svg = Svg(800, 220, 'Limelight title')
    info = build(svg)
    svg.save('title.svg')
    print(info)

def build_file():
    svg = Svg(800, 220, 'Limelight title: each letter, and the whole word')
    info = build(svg)
    # the whole word as one part, for screens that show it still
    svg.raw('<g id="title"><title>whole title</title>' + ''.join(f'<use href="#{l["id"]}"/>' for l in info) + '</g>')
    svg.save('title.svg')
    return info
