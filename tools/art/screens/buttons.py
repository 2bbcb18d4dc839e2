from lib import *
import icons

def round_button(svg, gid, cx, cy, r, colour, icon, down=False, off=False):
    """A round bright button: plum-edged rim, lighter face, white icon. The pressed look sits lower
    with a darker face; the placement also shrinks it."""
    base = C[colour]
    if off:
        face_top, face_bot, rim = '#F1E9F6', '#D9CCE4', '#BFAFCC'
    elif down:
        face_top, face_bot, rim = base, RIM[colour], RIM[colour]
    else:
        face_top, face_bot, rim = LIGHT[colour], base, RIM[colour]
    gid_grad = f'{gid}_face'
    grad = svg.lin(gid_grad, [(0, face_top), (1, face_bot)], 0, 0, 0, 1)
    lift = 0 if down else 3
    parts = [
        circle(cx, cy + (2 if down else 5), r, fill=PLUM, opacity=0.22),
        circle(cx, cy, r, fill=rim, stroke=PLUM, stroke_width=3),
        circle(cx, cy - lift, r - 5, fill=grad),
    ]
    if not down:
        hr = r - 12
        parts.append(path(f'M{f(cx - hr*0.78)} {f(cy - lift - hr*0.3)} A{f(hr)} {f(hr)} 0 0 1 {f(cx + hr*0.2)} {f(cy - lift - hr*0.95)}',
                          fill='none', stroke='#FFFFFF', stroke_width=r * 0.12, stroke_linecap='round', opacity=0.55))
    parts.append(g(icon(cx, cy - lift + (1 if down else 0), r * 0.7)))
    svg.add(gid, parts)

def pill(svg, gid, x, y, w, h, colour, stroke=3):
    """A rounded panel-ish plate (not pressable look): used for HUD plates."""
    pass
