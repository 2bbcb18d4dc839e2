#!/usr/bin/env python3
"""Writes assets/art/film_shoot.svg: the film studio, its lights, the camera operator,
the clapperboard, the close-up's backdrop, the viewfinder with its focus bar and the
help panel.

The studio and the close-up's wall are drawn in place on the 800 x 600 stage (the
sheet's top-left and the strip below it); the other pieces are drawn around their own
(0, 0), or around the point named beside them, and moved to a spot on the sheet.
"""
from kit import CORAL, CREAM, MINT, PINK, PLUM, PURPLE, SUN, W2, W3, W25, Sheet, star, write_alone

# Where things stand on the studio view (shared with film_json.py).
LAMP_L = (70, 150)          # the left stand's pole top
LAMP_R = (745, 150)
CAMERA_SHIFT = -150         # FilmCamera is drawn at the stage's right edge
OPERATOR = (664, 452)       # the operator's feet, behind the camera
REEL_A, REEL_B = (556, 312), (596, 312)
REC = (602, 342)            # the camera's little light
VIEW_W, VIEW_H = 150, 128   # the viewfinder's window
BAR_W = 150
STAR_R = 24                 # the studio's floor star
CLOSE_FLOOR = 240           # the close-up's floor, in its scenery's units (y)
CLOSE_STAR = 270            # its floor star's middle, on that floor
CLOSE_STAR_R = 27

sheet = Sheet()
part, defs, OFFSETS = sheet.part, sheet.defs, sheet.offsets


# ---------------------------------------------------------------- the studio
defs.append(f'''<linearGradient id="fs_wall" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#E6DDFB"/><stop offset="0.7" stop-color="#F6ECF8"/><stop offset="1" stop-color="#FFF4E0"/></linearGradient>
<linearGradient id="fs_sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#BFE9FB"/><stop offset="1" stop-color="#EAF8FE"/></linearGradient>
<linearGradient id="fs_floor" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#D9C4EE"/><stop offset="1" stop-color="#EADDF6"/></linearGradient>
<linearGradient id="fs_beam_r" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#FFE58A" stop-opacity="0.6"/><stop offset="1" stop-color="#FFE58A" stop-opacity="0"/></linearGradient>
<linearGradient id="fs_beam_l" x1="1" y1="0" x2="0" y2="0">
<stop offset="0" stop-color="#FFE58A" stop-opacity="0.6"/><stop offset="1" stop-color="#FFE58A" stop-opacity="0"/></linearGradient>
<radialGradient id="fs_glow" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFF6C2" stop-opacity="0.8"/><stop offset="1" stop-color="#FFF6C2" stop-opacity="0"/></radialGradient>''')


def scenery(x0, y0, w, h, rid):
    """The painted backdrop of the film: a sunny park with hills, a tree and clouds."""
    cx = x0 + w / 2
    clouds = "".join(
        f'<path d="M{x - 30},{y} Q{x - 30},{y - 18} {x - 12},{y - 18} Q{x - 4},{y - 32} {x + 12},{y - 24} '
        f'Q{x + 32},{y - 26} {x + 32},{y} Z" fill="#FFFFFF" {W2}/>'
        for x, y in [(x0 + 0.2 * w, y0 + 0.25 * h), (x0 + 0.72 * w, y0 + 0.18 * h)])
    flowers = "".join(f'<circle cx="{x0 + f * w}" cy="{y0 + h - 20 + (i % 2) * 6}" r="5" fill="{c}" {W2}/>'
                      for i, (f, c) in enumerate([(0.1, PINK), (0.22, SUN), (0.38, CORAL), (0.62, PINK),
                                                  (0.78, SUN), (0.9, CORAL)]))
    return f'''<clipPath id="{rid}"><rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="22"/></clipPath>
<g clip-path="url(#{rid})">
<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="url(#fs_sky)"/>
<circle cx="{x0 + 0.84 * w}" cy="{y0 + 0.3 * h}" r="{0.07 * w}" fill="{SUN}" {W25}/>
{clouds}
<path d="M{x0 - 10},{y0 + 0.72 * h} Q{x0 + 0.25 * w},{y0 + 0.5 * h} {cx},{y0 + 0.7 * h} T{x0 + w + 10},{y0 + 0.62 * h} L{x0 + w + 10},{y0 + h + 10} L{x0 - 10},{y0 + h + 10} Z" fill="#9BE3B8" {W25}/>
<path d="M{x0 - 10},{y0 + 0.84 * h} Q{x0 + 0.4 * w},{y0 + 0.7 * h} {x0 + w + 10},{y0 + 0.86 * h} L{x0 + w + 10},{y0 + h + 10} L{x0 - 10},{y0 + h + 10} Z" fill="{MINT}" {W25}/>
<path d="M{x0 + 0.16 * w},{y0 + 0.78 * h} L{x0 + 0.16 * w},{y0 + 0.56 * h}" stroke="#A8744F" stroke-width="10" stroke-linecap="round" fill="none"/>
<circle cx="{x0 + 0.16 * w}" cy="{y0 + 0.48 * h}" r="{0.075 * w}" fill="#4FCB86" {W25}/>
{flowers}
</g>
<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="22" fill="none" {W3}/>'''


floor_marks = "".join(f'<path d="M{x},{y} L{x + 24},{y}" stroke="#C7AEE3" stroke-width="3" fill="none"/>'
                      for x, y in [(150, 420), (300, 440), (520, 420), (640, 470), (80, 480), (420, 500), (700, 520)])
part("fs_set", f'''<rect x="0" y="0" width="800" height="600" fill="url(#fs_wall)"/>
<rect x="150" y="56" width="500" height="300" rx="24" fill="{PLUM}" fill-opacity="0.12"/>
{scenery(144, 48, 512, 300, "fs_clip_set")}
<path d="M0,380 L800,380 L800,600 L0,600 Z" fill="url(#fs_floor)"/>
<path d="M0,380 L800,380" stroke="#BDA3DA" stroke-width="4" fill="none"/>
{floor_marks}
<path d="M0,0 L70,0 Q62,200 76,380 Q36,388 0,384 Z" fill="#B79BF2" {W3}/>
<path d="M800,0 L730,0 Q738,200 724,380 Q764,388 800,384 Z" fill="#B79BF2" {W3}/>
<rect x="-4" y="-4" width="808" height="30" fill="{PURPLE}" {W3}/>''')

# The star on the floor that marks Pippa's place, drawn around its middle; it stays
# clear of the bottom edge of the shortest screen.
part("fs_floor_star", f'<polygon points="{star(0, 0, STAR_R, STAR_R * 0.42)}" fill="{SUN}" fill-opacity="0.7" {W2}/>',
     (2000, 200))

# The close-up's wall: the same studio, seen nearer, behind the zoomed scenery.
part("fs_close_wall", f'''<rect x="0" y="0" width="800" height="600" fill="#DCCFF6"/>
<path d="M0,470 L800,470 L800,600 L0,600 Z" fill="#D2BFEA"/>''', (0, 700))

# The scenery at close range, drawn around its middle: it fills the screen from
# three quarters of its size up.
part("fs_close_scene", f'''{scenery(-560, -400, 1120, 740, "fs_clip_close")}
<path d="M-560,{CLOSE_FLOOR} L560,{CLOSE_FLOOR} L560,340 L-560,340 Z" fill="#E9DCF7" {W3}/>''', (1900, 400))
# Its floor star, on the strip of floor that a tall screen shows below the hills.
part("fs_close_star", f'<polygon points="{star(0, 0, CLOSE_STAR_R, CLOSE_STAR_R * 0.42)}" fill="{SUN}" fill-opacity="0.7" {W2}/>',
     (2100, 200))


# ---------------------------------------------------------------- the lights
def stand(x):
    return f'''<path d="M{x},{LAMP_L[1]} L{x},430" stroke="{PLUM}" stroke-width="9" stroke-linecap="round" fill="none"/>
<path d="M{x},{LAMP_L[1]} L{x},430" stroke="#8A7AA6" stroke-width="3.5" stroke-linecap="round" fill="none"/>
<path d="M{x},420 L{x - 26},456 M{x},420 L{x + 26},456 M{x},420 L{x},458" stroke="{PLUM}" stroke-width="6" stroke-linecap="round" fill="none"/>'''


def head(x, sgn, on):
    hx, hy = x + sgn * 8, 128
    face = SUN if on else "#C9BEDF"
    rays = ""
    if on:
        rays = "".join(f'<path d="M{hx + sgn * 34},{hy + d} L{hx + sgn * 50},{hy + d * 1.6}" stroke="{SUN}" stroke-width="4" stroke-linecap="round" fill="none"/>'
                       for d in (-16, 0, 16))
    return f'''<g transform="rotate({sgn * 12} {hx} {hy})">
<rect x="{hx - 26}" y="{hy - 22}" width="52" height="44" rx="10" fill="#5A4A70" {W3}/>
<rect x="{hx + (18 if sgn > 0 else -26)}" y="{hy - 24}" width="8" height="48" rx="3" fill="{face}" {W25}/>
<path d="M{hx - 14},{hy - 22} L{hx - 14},{hy - 32} M{hx + 14},{hy - 22} L{hx + 14},{hy - 32}" stroke="{PLUM}" stroke-width="3" stroke-linecap="round" fill="none"/>
{rays}
</g>
<circle cx="{x}" cy="{hy + 22}" r="5" fill="#8A7AA6" {W2}/>'''


def beam(x, sgn):
    hx, hy = x + sgn * 8, 128
    grad = "fs_beam_r" if sgn > 0 else "fs_beam_l"
    return (f'<path d="M{hx + sgn * 24},{hy - 14} L{hx + sgn * 330},{hy - 40} L{hx + sgn * 350},{hy + 300} '
            f'L{hx + sgn * 24},{hy + 16} Z" fill="url(#{grad})"/>')


part("fs_lights_stands", stand(LAMP_L[0]) + "\n" + stand(LAMP_R[0]))
part("fs_lights_off", head(LAMP_L[0], 1, False) + "\n" + head(LAMP_R[0], -1, False))
part("fs_lights_on", head(LAMP_L[0], 1, True) + "\n" + head(LAMP_R[0], -1, True))
part("fs_lights_beams", beam(LAMP_L[0], 1) + "\n" + beam(LAMP_R[0], -1))
# The soft light on the set; it fades out before the bottom edge.
part("fs_lights_glow", '<ellipse cx="400" cy="296" rx="300" ry="180" fill="url(#fs_glow)"/>')

# ---------------------------------------------------------------- the camera's extras
# A reel with spokes, laid over the camera's own reels so they can spin.
part("fs_reel", f'''<circle cx="0" cy="0" r="20" fill="#6D5C86" {W3}/>
<circle cx="0" cy="-11" r="4" fill="#C9BEDF"/><circle cx="9.5" cy="5.5" r="4" fill="#C9BEDF"/><circle cx="-9.5" cy="5.5" r="4" fill="#C9BEDF"/>
<circle cx="0" cy="0" r="4.5" fill="#C9BEDF" {W2}/>''', (900, 60))
part("fs_rec_on", f'''<circle cx="0" cy="0" r="9" fill="{CORAL}" fill-opacity="0.35"/>
<circle cx="0" cy="0" r="5" fill="#FF4D4D" {W2}/>''', (960, 60))
part("fs_film_loop", f'''<path d="M-20,-6 Q0,-26 20,-6" stroke="{PLUM}" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="M-20,-6 Q0,-26 20,-6" stroke="#8A7AA6" stroke-width="1.5" fill="none" stroke-linecap="round"/>''', (1010, 60))

# The camera operator, drawn standing with his feet at (0, 0): cap, striped shirt.
part("fs_op_legs", f'''<path d="M-14,-48 L-14,-4 M10,-48 L10,-4" stroke="{PLUM}" stroke-width="14" stroke-linecap="round" fill="none"/>
<path d="M-14,-48 L-14,-4 M10,-48 L10,-4" stroke="#5A6FB0" stroke-width="9" stroke-linecap="round" fill="none"/>
<path d="M-24,0 Q-24,-8 -14,-8 L-6,-8 L-6,2 Z M20,0 Q20,-8 10,-8 L2,-8 L2,2 Z" fill="{PLUM}"/>''', (1080, 160))
part("fs_op_body", f'''<path d="M-24,-50 Q-26,-96 -12,-108 L12,-108 Q26,-96 24,-50 Z" fill="{MINT}" {W3}/>
<path d="M-24,-66 L24,-66 M-25,-82 L25,-82 M-20,-98 L20,-98" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.8" fill="none"/>''', (1160, 160))
part("fs_op_head", f'''<circle cx="0" cy="-126" r="22" fill="#F2C6A0" {W3}/>
<circle cx="-8" cy="-128" r="3" fill="{PLUM}"/><circle cx="6" cy="-128" r="3" fill="{PLUM}"/>
<path d="M-8,-116 Q-1,-111 6,-116" stroke="{PLUM}" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<circle cx="-17" cy="-120" r="4" fill="#FF9BB8" fill-opacity="0.7"/>
<path d="M-22,-134 Q-20,-154 0,-154 Q20,-154 22,-134 Z" fill="{CORAL}" {W3}/>
<path d="M-22,-136 L-42,-134 Q-44,-130 -22,-130 Z" fill="{CORAL}" {W25}/>''', (1240, 160))
# His arm, from the shoulder at (0, 0) down to the hand.
part("fs_op_arm", f'''<path d="M0,0 L-4,34" stroke="{PLUM}" stroke-width="12" stroke-linecap="round" fill="none"/>
<path d="M0,0 L-4,34" stroke="{MINT}" stroke-width="7" stroke-linecap="round" fill="none"/>
<circle cx="-4" cy="38" r="7" fill="#F2C6A0" {W25}/>''', (1300, 120))

# ---------------------------------------------------------------- the clapperboard
# The slate around its middle; the striped top stick is hinged at (-46, -34).
def stripes(x0, y0, w, h):
    out = []
    for i in range(6):
        x = x0 + i * w / 6
        fill = "#FFFFFF" if i % 2 else PLUM
        out.append(f'<path d="M{x},{y0} L{x + w / 6},{y0} L{x + w / 6 - 8},{y0 + h} L{x - 8},{y0 + h} Z" fill="{fill}"/>')
    return "".join(out)


part("fs_clap_board", f'''<rect x="-50" y="-30" width="100" height="70" rx="6" fill="#4C3A5E" {W3}/>
<rect x="-50" y="-30" width="100" height="14" fill="#FFFFFF" {W25}/>
<clipPath id="fs_clip_slate"><rect x="-50" y="-30" width="100" height="14"/></clipPath>
<g clip-path="url(#fs_clip_slate)">{stripes(-50, -30, 108, 14)}</g>
<rect x="-50" y="-30" width="100" height="14" fill="none" {W25}/>
<path d="M-40,-2 L40,-2 M-40,14 L40,14 M0,-2 L0,28" stroke="#FFFFFF" stroke-width="2.5" stroke-opacity="0.75" fill="none"/>
<polygon points="{star(-20, 27, 8, 3.5)}" fill="{SUN}" {W2}/>
<circle cx="22" cy="6" r="5" fill="{PINK}" {W2}/>''', (900, 160))
part("fs_clap_stick", f'''<clipPath id="fs_clip_stick"><rect x="0" y="-14" width="100" height="14"/></clipPath>
<rect x="0" y="-14" width="100" height="14" fill="#FFFFFF"/>
<g clip-path="url(#fs_clip_stick)">{stripes(0, -14, 108, 14)}</g>
<rect x="0" y="-14" width="100" height="14" rx="2" fill="none" {W25}/>
<circle cx="4" cy="-4" r="3.5" fill="#C9BEDF" {W2}/>''', (900, 260))
part("fs_clap_puff", f'''<path d="M-14,0 L-26,-6 M-12,-10 L-20,-22 M0,-12 L0,-26" stroke="{SUN}" stroke-width="4" stroke-linecap="round" fill="none"/>''',
     (1000, 260))
part("fs_stool", f'''<rect x="-30" y="-4" width="60" height="10" rx="4" fill="#FFB36B" {W25}/>
<path d="M-22,6 L-26,40 M22,6 L26,40 M-24,26 L24,26" stroke="{PLUM}" stroke-width="4" stroke-linecap="round" fill="none"/>''',
     (1080, 260))

# ---------------------------------------------------------------- the viewfinder
VW, VH = VIEW_W / 2, VIEW_H / 2


def corners(colour):
    L = 30
    pts = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * VW, sy * VH
            pts.append(f'M{x - sx * L},{y} L{x},{y} L{x},{y - sy * L}')
    d = " ".join(pts)
    return (f'<path d="{d}" stroke="{PLUM}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round" fill="none"/>'
            f'<path d="{d}" stroke="{colour}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" fill="none"/>')


# Dimmed all round the window, so the picture reads as seen through the camera.
part("fs_vf_mask", f'''<path d="M-900,-600 L900,-600 L900,600 L-900,600 Z M{-VW},{-VH + 18} Q{-VW},{-VH} {-VW + 18},{-VH} L{VW - 18},{-VH} Q{VW},{-VH} {VW},{-VH + 18} L{VW},{VH - 18} Q{VW},{VH} {VW - 18},{VH} L{-VW + 18},{VH} Q{-VW},{VH} {-VW},{VH - 18} Z"
 fill="{PLUM}" fill-opacity="0.42" fill-rule="evenodd"/>''', (2600, 1500))
part("fs_vf_neutral", corners("#FFFFFF") + f'''
<path d="M-12,0 L12,0 M0,-12 L0,12" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" fill="none"/>''', (900, 400))
part("fs_vf_blur", corners(CORAL) + f'''
<circle cx="0" cy="0" r="14" fill="none" stroke="{CORAL}" stroke-width="3" stroke-dasharray="5 5"/>''', (1100, 400))
part("fs_vf_focus", corners(MINT) + f'''
<circle cx="0" cy="0" r="14" fill="none" stroke="{MINT}" stroke-width="3.5"/>
<path d="M-5,0 L-1,4 L6,-4" stroke="{MINT}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round" fill="none"/>''',
     (1300, 400))
part("fs_vf_ready", corners(SUN) + f'''
<path d="M-12,0 L12,0 M0,-12 L0,12" stroke="{SUN}" stroke-width="3" stroke-linecap="round" fill="none"/>''', (1500, 400))
part("fs_vf_rec", f'''<rect x="-30" y="-11" width="60" height="22" rx="11" fill="{PLUM}" fill-opacity="0.6"/>
<circle cx="-16" cy="0" r="5" fill="#FF4D4D"/>''', (1650, 400))

# The focus bar: its track and its fill, which grows from the left end at x = 0.
part("fs_bar_track", f'''<rect x="-4" y="-11" width="{BAR_W + 8}" height="22" rx="11" fill="#FFFFFF" {W3}/>''', (900, 560))
part("fs_bar_fill", f'''<rect x="0" y="-6" width="{BAR_W}" height="12" rx="6" fill="{MINT}"/>''', (900, 600))
part("fs_bar_icon", f'''<circle cx="0" cy="0" r="15" fill="{SUN}" {W25}/>
<rect x="-8" y="-5" width="12" height="10" rx="2" fill="{PLUM}"/>
<path d="M4,-1 L9,-5 L9,5 L4,1 Z" fill="{PLUM}"/>''', (1100, 580))

# ---------------------------------------------------------------- the help panel
part("fs_help_veil", f'<rect x="0" y="0" width="800" height="600" fill="{PLUM}" fill-opacity="0.4"/>', (0, 1400))
part("fs_help_panel", f'''<rect x="-250" y="-150" width="500" height="310" rx="30" fill="{PLUM}" fill-opacity="0.25"/>
<rect x="-250" y="-160" width="500" height="310" rx="30" fill="{CREAM}" {W3}/>
<rect x="-228" y="-138" width="456" height="266" rx="20" fill="none" stroke="#F3D9B8" stroke-width="3"/>
<rect x="-96" y="-124" width="192" height="150" rx="16" fill="#C7ECFB" {W25}/>''', (400, 2200))
# Speed marks behind the moving face in the help picture: thin strokes, nothing to press.
part("fs_help_trail", f'''<path d="M0,-14 L-22,-14 M4,0 L-30,0 M0,14 L-22,14" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" fill="none"/>
<path d="M0,-14 L-22,-14 M4,0 L-30,0 M0,14 L-22,14" stroke="{PURPLE}" stroke-width="4" stroke-linecap="round" fill="none"/>''',
     (1200, 2200))

# An invisible press or face area: a plain square the stage scales to size.
part("fs_hit", '<rect x="0" y="0" width="100" height="100" fill="#FFFFFF"/>', (3000, 60))

SVG_TEXT = sheet.svg(4400, 2900, first=["fs_set"], note="""\
The film shoot. The studio fills the top-left 800 x 600 and the close-up's wall
the strip below it; the other pieces are drawn around their own middle and set
aside on the sheet.""")

if __name__ == "__main__":
    write_alone(SVG_TEXT, "film_shoot.svg")
