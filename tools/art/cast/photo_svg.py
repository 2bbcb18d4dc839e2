#!/usr/bin/env python3
"""Writes assets/art/photo_shoot.svg: the photo shoot's three views (the film set, the
close-up and the press studio), its props (studio lights, prop box, camera wheels),
the makeup button, the reveal frame, the press cameras with their countdown badge,
the photo prints, the flash and the press areas.

The three views and the flash are drawn in place on the 800 x 600 stage and set one
under the other on the sheet; the lights are drawn in place on the set too. Every
smaller piece is drawn around its own (0, 0) (its middle, or the point it stands on)
and moved to a spot on the sheet; OFFSETS records where.
"""
import math

from kit import (CREAM, LIGHT, MINT, PINK, PLUM, PURPLE, RIM, SKY, SUN, W2, W3, W25, Sheet, planks, side_curtains, star,
                 valance, write_alone)

METAL = "#8A7AA6"
DARK = "#5A4A70"

sheet = Sheet()
part, defs, OFFSETS = sheet.part, sheet.defs, sheet.offsets

# Where things stand on the posing view (the timelines use the same numbers).
LAMP_L = (55, 218)      # the left stand's pole and the middle of its lamp
LAMP_R = (745, 218)
PIPPA_SET = (510, 452)  # Pippa's feet on the posing view
FACE_SET = (510, 268)   # where the lamps aim


def f2(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


# ================================================================ the posing view: a film set
defs.append('''<linearGradient id="ps_wall" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#EFE4FF"/><stop offset="0.65" stop-color="#FBEFF6"/><stop offset="1" stop-color="#FFF4E0"/></linearGradient>
<linearGradient id="ps_paper" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#CFEFFC"/><stop offset="0.75" stop-color="#E6F7FE"/><stop offset="1" stop-color="#F4FBFF"/></linearGradient>
<linearGradient id="ps_floor" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#F7D7AE"/><stop offset="1" stop-color="#F9E3C6"/></linearGradient>
<radialGradient id="ps_soft" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.8"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>''')

paper_stars = "".join(
    f'<polygon points="{star(x, y, r, r * 0.45)}" fill="#FFFFFF" fill-opacity="0.8"/>'
    for x, y, r in [(214, 112, 10), (282, 160, 6), (350, 104, 7), (430, 140, 11), (512, 100, 6), (580, 150, 9),
                    (246, 236, 6), (600, 246, 7), (330, 290, 5), (470, 214, 6), (402, 330, 5), (552, 322, 5)])
dots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" fill-opacity="0.35"/>'
               for x, y, r, c in [(250, 300, 4, PINK), (316, 210, 3, SUN), (392, 176, 4, PURPLE), (540, 190, 3, PINK),
                                  (604, 300, 4, SUN), (196, 180, 3, PURPLE), (486, 286, 3, SUN), (620, 120, 3, PINK)])
rug_stars = "".join(
    f'<g transform="translate({f2(PIPPA_SET[0] + 78 * math.cos(math.radians(a)))} {f2(PIPPA_SET[1] + 16 * math.sin(math.radians(a)))}) scale(1 0.5)">'
    f'<polygon points="{star(0, 0, 8, 3.6)}" fill="{SUN}" {W2}/></g>' for a in (200, 250, 290, 340, 20, 160))
part("ps_set", f'''<rect x="0" y="0" width="800" height="600" fill="url(#ps_wall)"/>
<ellipse cx="400" cy="190" rx="340" ry="200" fill="url(#ps_soft)"/>
<path d="M160,78 L640,78 L640,386 Q640,420 676,428 L124,428 Q160,420 160,386 Z" fill="url(#ps_paper)" {W25} stroke-opacity="0.35"/>
{paper_stars}{dots}
<rect x="146" y="64" width="508" height="22" rx="11" fill="{DARK}" {W3}/>
<rect x="154" y="69" width="492" height="6" rx="3" fill="{METAL}"/>
<circle cx="146" cy="75" r="13" fill="{SUN}" {W3}/><circle cx="654" cy="75" r="13" fill="{SUN}" {W3}/>
<path d="M0,386 L160,386 Q160,420 124,428 L676,428 Q640,420 640,386 L800,386 L800,600 L0,600 Z" fill="url(#ps_floor)"/>
<path d="M0,386 L160,386 M640,386 L800,386" stroke="#E2B27A" stroke-width="4" fill="none"/>
<path d="M124,428 L676,428" stroke="#E2B27A" stroke-width="3" fill="none"/>
{planks((470, 520, 575), [(40, 430), (230, 430), (452, 430), (700, 430), (130, 470), (360, 470), (590, 470),
                              (250, 520), (520, 520), (90, 386), (726, 386)])}
<ellipse cx="400" cy="462" rx="330" ry="44" fill="#FFFFFF" fill-opacity="0.3"/>
<ellipse cx="{PIPPA_SET[0]}" cy="{PIPPA_SET[1] + 2}" rx="92" ry="22" fill="{PINK}" fill-opacity="0.25"/>
<ellipse cx="{PIPPA_SET[0]}" cy="{PIPPA_SET[1]}" rx="84" ry="18" fill="#FFB3D3" {W25}/>
<ellipse cx="{PIPPA_SET[0]}" cy="{PIPPA_SET[1]}" rx="72" ry="13" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.7"/>
{rug_stars}
{side_curtains()}
{valance()}''')


# ---------------------------------------------------------------- studio lights (in place)
def lamp_aim(lamp):
    return math.degrees(math.atan2(FACE_SET[1] - lamp[1], FACE_SET[0] - lamp[0]))


def lamp_stand(x, y):
    return f'''<path d="M{x},{y + 24} L{x},430" stroke="{PLUM}" stroke-width="9" stroke-linecap="round" fill="none"/>
<path d="M{x},{y + 24} L{x},430" stroke="{METAL}" stroke-width="3.5" stroke-linecap="round" fill="none"/>
<path d="M{x},420 L{x - 28},458 M{x},420 L{x + 28},458 M{x},420 L{x},460" stroke="{PLUM}" stroke-width="6" stroke-linecap="round" fill="none"/>
<rect x="{x - 7}" y="{y + 46}" width="14" height="10" rx="3" fill="{SUN}" {W2}/>
<path d="M{x},{y} L{x},{y + 26}" stroke="{PLUM}" stroke-width="7" stroke-linecap="round" fill="none"/>'''


def lamp_head(lamp, on):
    """A spotlight can on a yoke, looking along +x before it is turned towards Pippa."""
    x, y = lamp
    sgn = 1 if x < 400 else -1
    a = lamp_aim(lamp)
    # Drawn looking right, then turned (and mirrored for the right lamp).
    flip = "" if sgn > 0 else " scale(-1 1)"
    rot = a if sgn > 0 else 180 - a
    lens = "#FFF6C8" if on else "#A99CC4"
    shine = "#FFFFFF" if on else "#C9BEDF"
    halo = '<circle cx="34" cy="0" r="34" fill="url(#ps_halo)"/>' if on else ""
    return f'''<g transform="translate({x} {y}){flip} rotate({f2(rot)})">
<path d="M-6,-20 L-6,-34 Q0,-40 6,-34 L6,-20" fill="none" stroke="{PLUM}" stroke-width="3.5" stroke-linecap="round"/>
<rect x="-30" y="-22" width="56" height="44" rx="11" fill="{DARK}" {W3}/>
<rect x="-24" y="-16" width="18" height="6" rx="3" fill="{METAL}"/>
<path d="M26,-24 L40,-32 L40,32 L26,24 Z" fill="{SUN}" {W25}/>
<ellipse cx="27" cy="0" rx="7" ry="21" fill="{lens}" {W25}/>
<path d="M26,-12 Q29,-6 28,0" fill="none" stroke="{shine}" stroke-width="2.5" stroke-linecap="round"/>
{halo}
<circle cx="0" cy="0" r="5" fill="{METAL}" {W2}/>
</g>'''


def beam(lamp):
    x, y = lamp
    sgn = 1 if x < 400 else -1
    a = lamp_aim(lamp)
    flip = "" if sgn > 0 else " scale(-1 1)"
    rot = a if sgn > 0 else 180 - a
    length = math.hypot(FACE_SET[0] - x, FACE_SET[1] - y) + 60
    return (f'<g transform="translate({x} {y}){flip} rotate({f2(rot)})">'
            f'<path d="M30,-18 L{f2(length)},-110 Q{f2(length + 30)},0 {f2(length)},110 L30,18 Z" fill="url(#ps_beam)"/></g>')


defs.append('''<linearGradient id="ps_beam" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#FFE58A" stop-opacity="0.6"/><stop offset="0.7" stop-color="#FFE58A" stop-opacity="0.22"/><stop offset="1" stop-color="#FFE58A" stop-opacity="0"/></linearGradient>
<radialGradient id="ps_halo" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFF6C8" stop-opacity="0.95"/><stop offset="0.45" stop-color="#FFE58A" stop-opacity="0.5"/><stop offset="1" stop-color="#FFE58A" stop-opacity="0"/></radialGradient>
<radialGradient id="ps_pool" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFF3B0" stop-opacity="0.85"/><stop offset="1" stop-color="#FFF3B0" stop-opacity="0"/></radialGradient>''')
part("ps_lights_stands", lamp_stand(*LAMP_L) + "\n" + lamp_stand(*LAMP_R))
part("ps_lights_off", lamp_head(LAMP_L, False) + "\n" + lamp_head(LAMP_R, False))
part("ps_lights_on", lamp_head(LAMP_L, True) + "\n" + lamp_head(LAMP_R, True))
part("ps_lights_beams", beam(LAMP_L) + "\n" + beam(LAMP_R))
part("ps_lights_glow", f'''<ellipse cx="{FACE_SET[0]}" cy="{FACE_SET[1] + 30}" rx="150" ry="170" fill="url(#ps_soft)"/>
<ellipse cx="{PIPPA_SET[0]}" cy="{PIPPA_SET[1]}" rx="150" ry="34" fill="url(#ps_pool)"/>''')

# ================================================================ press areas: a square around (0, 0)
part("ps_hit", '<rect x="-50" y="-50" width="100" height="100" fill="#FFFFFF"/>', (900, 60))

# ================================================================ the prop box (standing on 0, 0)
box_stars = "".join(f'<polygon points="{star(x, y, r, r * 0.45, rot)}" fill="{c}" {W2}/>'
                    for x, y, r, c, rot in [(-30, -36, 13, SUN, -90), (8, -26, 9, PINK, -80), (34, -44, 10, SKY, -100)])
part("ps_box_shadow", f'<ellipse cx="0" cy="2" rx="66" ry="9" fill="{PLUM}" fill-opacity="0.2"/>', (1100, 100))
part("ps_box_body", f'''<path d="M-58,-66 L58,-66 L58,-8 Q58,0 50,0 L-50,0 Q-58,0 -58,-8 Z" fill="{PURPLE}" {W3}/>
<path d="M-58,-66 L58,-66 L58,-58 L-58,-58 Z" fill="#7C5BE0"/>
<rect x="-58" y="-66" width="116" height="66" rx="8" fill="none" {W3}/>
<rect x="-66" y="-16" width="16" height="16" rx="4" fill="{SUN}" {W25}/>
<rect x="50" y="-16" width="16" height="16" rx="4" fill="{SUN}" {W25}/>
<path d="M-58,-22 L58,-22" stroke="{SUN}" stroke-width="5" fill="none"/>
<path d="M-58,-22 L58,-22" stroke="{PLUM}" stroke-width="1.5" fill="none" stroke-opacity="0.4"/>
{box_stars}
<rect x="-9" y="-70" width="18" height="16" rx="4" fill="{SUN}" {W25}/>
<circle cx="0" cy="-62" r="2.6" fill="{PLUM}"/>''', (1100, 200))
part("ps_box_lid", f'''<path d="M-62,-66 L-62,-78 Q-62,-96 -40,-98 L40,-98 Q62,-96 62,-78 L62,-66 Z" fill="#9F80F2" {W3}/>
<path d="M-54,-80 Q-52,-90 -38,-91 L38,-91 Q52,-90 54,-80" fill="none" stroke="#C7B5FA" stroke-width="4" stroke-linecap="round"/>
<path d="M-20,-98 L-20,-66 M20,-98 L20,-66" stroke="{SUN}" stroke-width="6" fill="none"/>
<path d="M-20,-98 L-20,-66 M20,-98 L20,-66" stroke="{PLUM}" stroke-width="1.5" fill="none" stroke-opacity="0.35"/>
<rect x="-62" y="-98" width="124" height="32" rx="16" fill="none" {W3}/>''', (1100, 300))

# ================================================================ the dolly's wheels (around 0, 0)
part("ps_wheel", f'''<circle cx="0" cy="0" r="12" fill="{DARK}" {W3}/>
<path d="M-8,0 L8,0 M0,-8 L0,8" stroke="#C9BEDF" stroke-width="2.5" stroke-linecap="round" fill="none"/>
<circle cx="0" cy="0" r="4" fill="#C9BEDF"/>''', (1000, 60))
part("ps_puff", f'''<circle cx="-14" cy="-6" r="9" fill="#FFFFFF" {W2} stroke-opacity="0.5"/>
<circle cx="0" cy="-10" r="11" fill="#FFFFFF" {W2} stroke-opacity="0.5"/>
<circle cx="14" cy="-5" r="8" fill="#FFFFFF" {W2} stroke-opacity="0.5"/>''', (1000, 140))

# Pippa's skip to a camera leaves a trail: soft streaks fanning out behind her, drawn
# for a skip to the right with her back at (0, 0) (mirrored for one to the left).
part("ps_skip_trail", f'''<path d="M-4,-96 Q-60,-104 -150,-92 Q-160,-88 -150,-84 Q-60,-78 -4,-80 Q6,-88 -4,-96 Z" fill="{LIGHT['pink']}" {W2} stroke-opacity="0.45"/>
<path d="M-2,-60 Q-80,-66 -196,-56 Q-208,-50 -196,-44 Q-80,-38 -2,-44 Q8,-52 -2,-60 Z" fill="#FFFFFF" {W2} stroke-opacity="0.45"/>
<path d="M-6,-26 Q-56,-30 -124,-22 Q-133,-18 -124,-14 Q-56,-10 -6,-12 Q2,-19 -6,-26 Z" fill="{LIGHT['purple']}" {W2} stroke-opacity="0.45"/>''', (1300, 2200))

# ================================================================ the makeup button (around 0, 0)
BTN_R = 44


def lipstick(cy):
    """A white lipstick with a plum edge, tilted, and a little sparkle beside it."""
    body = (f'<g transform="translate(-2 {cy + 2}) rotate(28)">'
            f'<path d="M-9,-20 Q-9,-32 0,-36 Q9,-31 9,-24 L9,-4 L-9,-4 Z" fill="#FFFFFF" {W25}/>'
            f'<rect x="-12" y="-6" width="24" height="9" rx="2.5" fill="#FFFFFF" {W25}/>'
            f'<rect x="-13" y="3" width="26" height="26" rx="5" fill="#FFFFFF" {W25}/>'
            f'<path d="M-6,9 L-6,23" stroke="{PLUM}" stroke-width="2" stroke-linecap="round" fill="none" stroke-opacity="0.35"/>'
            f'</g>')
    spark = (f'<path d="M{17},{cy - 20} Q{18.5},{cy - 14.5} {24},{cy - 13} Q{18.5},{cy - 11.5} {17},{cy - 6} '
             f'Q{15.5},{cy - 11.5} {10},{cy - 13} Q{15.5},{cy - 14.5} {17},{cy - 20} Z" fill="#FFFFFF" {W2}/>')
    return body + spark


def round_button(gid, colour, offset, down=False):
    base = {"pink": PINK}[colour]
    top, bottom = (base, RIM[colour]) if down else (LIGHT[colour], base)
    lift = 0 if down else 3
    defs.append(f'<linearGradient id="{gid}_face" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    r = BTN_R
    hr = r - 12
    shine = "" if down else (
        f'<path d="M{f2(-hr * 0.78)},{f2(-lift - hr * 0.3)} A{hr},{hr} 0 0 1 {f2(hr * 0.2)},{f2(-lift - hr * 0.95)}" '
        f'fill="none" stroke="#FFFFFF" stroke-width="{f2(r * 0.12)}" stroke-linecap="round" stroke-opacity="0.55"/>')
    part(gid, f'''<circle cx="0" cy="{2 if down else 5}" r="{r}" fill="{PLUM}" fill-opacity="0.22"/>
<circle cx="0" cy="0" r="{r}" fill="{RIM[colour]}" {W3}/>
<circle cx="0" cy="{-lift}" r="{r - 5}" fill="url(#{gid}_face)"/>
{shine}
{lipstick(-lift + (1 if down else 0))}''', offset)


round_button("ps_btn_makeup_up", "pink", (1000, 260))
round_button("ps_btn_makeup_down", "pink", (1000, 370), down=True)

# ================================================================ the reveal: a golden picture frame (around 0, 0)
FRAME_W, FRAME_H = 112, 132      # half width and height of the outer edge
defs.append(f'''<linearGradient id="ps_gold" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#FFE47E"/><stop offset="0.5" stop-color="{SUN}"/><stop offset="1" stop-color="#F2B92A"/></linearGradient>
<radialGradient id="ps_inside" cx="0.5" cy="0.4" r="0.65">
<stop offset="0" stop-color="#FFFFFF"/><stop offset="0.6" stop-color="#E6F7FE"/><stop offset="1" stop-color="#C7ECFB"/></radialGradient>''')
rays = "".join(
    f'<path d="M0,0 L{f2(230 * math.cos(math.radians(a - 7)))},{f2(230 * math.sin(math.radians(a - 7)))} '
    f'L{f2(230 * math.cos(math.radians(a + 7)))},{f2(230 * math.sin(math.radians(a + 7)))} Z" fill="#FFF6C8" fill-opacity="0.45"/>'
    for a in range(0, 360, 30))
part("ps_reveal_rays", f'''<circle cx="0" cy="0" r="170" fill="url(#ps_halo)"/>
{rays}''', (1250, 400))
iw, ih = FRAME_W - 22, FRAME_H - 22
in_stars = "".join(f'<polygon points="{star(x, y, r, r * 0.45)}" fill="#FFFFFF" fill-opacity="0.9"/>'
                   for x, y, r in [(-60, -80, 8), (58, -70, 6), (-52, 10, 5), (64, 0, 7), (0, -96, 5)])
part("ps_reveal_back", f'''<rect x="{-iw}" y="{-ih}" width="{2 * iw}" height="{2 * ih}" fill="url(#ps_inside)"/>
{in_stars}
<path d="M{-iw},{ih - 34} Q0,{ih - 48} {iw},{ih - 34} L{iw},{ih} L{-iw},{ih} Z" fill="#F9E3C6"/>
<ellipse cx="0" cy="{ih - 22}" rx="52" ry="9" fill="{PINK}" fill-opacity="0.3"/>''', (1250, 800))
beads = "".join(f'<circle cx="{f2(x)}" cy="{f2(y)}" r="3" fill="#FFF3C4" {W2} stroke-opacity="0.6"/>'
                for x, y in [(-FRAME_W + 11, yy) for yy in range(-100, 101, 25)] +
                [(FRAME_W - 11, yy) for yy in range(-100, 101, 25)] +
                [(xx, -FRAME_H + 11) for xx in range(-80, 81, 25)] + [(xx, FRAME_H - 11) for xx in range(-80, 81, 25)])
corners = "".join(f'<circle cx="{sx * (FRAME_W - 4)}" cy="{sy * (FRAME_H - 4)}" r="15" fill="url(#ps_gold)" {W3}/>'
                  f'<polygon points="{star(sx * (FRAME_W - 4), sy * (FRAME_H - 4), 8, 3.6)}" fill="{PINK}" {W2}/>'
                  for sx in (-1, 1) for sy in (-1, 1))
part("ps_reveal_frame", f'''<path fill-rule="evenodd" d="M{-FRAME_W},{-FRAME_H + 14} Q{-FRAME_W},{-FRAME_H} {-FRAME_W + 14},{-FRAME_H} L{FRAME_W - 14},{-FRAME_H} Q{FRAME_W},{-FRAME_H} {FRAME_W},{-FRAME_H + 14} L{FRAME_W},{FRAME_H - 14} Q{FRAME_W},{FRAME_H} {FRAME_W - 14},{FRAME_H} L{-FRAME_W + 14},{FRAME_H} Q{-FRAME_W},{FRAME_H} {-FRAME_W},{FRAME_H - 14} Z M{-iw},{-ih} L{-iw},{ih} L{iw},{ih} L{iw},{-ih} Z" fill="url(#ps_gold)" {W3}/>
<rect x="{-iw}" y="{-ih}" width="{2 * iw}" height="{2 * ih}" fill="none" stroke="#D99A1E" stroke-width="4"/>
<rect x="{-iw}" y="{-ih}" width="{2 * iw}" height="{2 * ih}" fill="none" {W25}/>
{beads}
{corners}
<path d="M-30,{-FRAME_H - 2} Q0,{-FRAME_H - 30} 30,{-FRAME_H - 2} Z" fill="url(#ps_gold)" {W3}/>
<polygon points="{star(0, -FRAME_H - 14, 20, 9)}" fill="{PINK}" {W25}/>''', (1250, 1150))
RIB_Y = FRAME_H + 8                 # the middle of the ribbon under the frame
part("ps_reveal_ribbon", f'''<path d="M-132,{RIB_Y + 26} L-110,{RIB_Y + 8} L-132,{RIB_Y - 10} L-86,{RIB_Y - 10} L-86,{RIB_Y + 26} Z" fill="{RIM['pink']}" {W25}/>
<path d="M132,{RIB_Y + 26} L110,{RIB_Y + 8} L132,{RIB_Y - 10} L86,{RIB_Y - 10} L86,{RIB_Y + 26} Z" fill="{RIM['pink']}" {W25}/>
<rect x="-98" y="{RIB_Y - 24}" width="196" height="46" rx="14" fill="{PLUM}" fill-opacity="0.2"/>
<rect x="-98" y="{RIB_Y - 27}" width="196" height="46" rx="14" fill="{CREAM}" {W3}/>
<rect x="-91" y="{RIB_Y - 21}" width="182" height="34" rx="10" fill="none" stroke="{PINK}" stroke-width="2.5"/>''',
     (1250, 1450))
part("ps_star", f'<polygon points="{star(0, 0, 14, 6)}" fill="{SUN}" {W2}/>', (1100, 420))
part("ps_star_pink", f'<polygon points="{star(0, 0, 12, 5.2)}" fill="{PINK}" {W2}/>', (1100, 470))

# ================================================================ the close-up view (in place)
defs.append('''<radialGradient id="ps_spot" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/><stop offset="0.55" stop-color="#FFF3C4" stop-opacity="0.55"/><stop offset="1" stop-color="#FFF3C4" stop-opacity="0"/></radialGradient>
<linearGradient id="ps_drape" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#FFB3D3"/><stop offset="0.5" stop-color="#FFC7DF"/><stop offset="1" stop-color="#FFB3D3"/></linearGradient>''')
drape = "".join(
    f'<rect x="{x}" y="0" width="50" height="470" fill="url(#ps_drape)"/>'
    f'<path d="M{x + 50},40 Q{x + 46},250 {x + 50},466" stroke="#F58DBB" stroke-width="3" fill="none"/>'
    for x in range(0, 800, 50))
sparks = "".join(f'<polygon points="{star(x, y, r, r * 0.45)}" fill="#FFFFFF" fill-opacity="0.85"/>'
                 for x, y, r in [(120, 120, 10), (180, 300, 7), (90, 380, 6), (680, 130, 9), (630, 320, 7),
                                 (720, 400, 6), (250, 100, 5), (560, 96, 6)])
part("ps_zoom_bg", f'''<rect x="0" y="0" width="800" height="600" fill="#FFC7DF"/>
{drape}
<path d="M0,466 Q200,476 400,466 Q600,476 800,466 L800,600 L0,600 Z" fill="#F7D7AE"/>
<path d="M0,466 Q200,476 400,466 Q600,476 800,466" stroke="#E2B27A" stroke-width="4" fill="none"/>
{planks((520, 570), [(120, 470), (330, 470), (560, 470), (730, 470), (220, 520), (470, 520), (680, 520)])}
<ellipse cx="400" cy="270" rx="330" ry="300" fill="url(#ps_spot)"/>
<ellipse cx="400" cy="520" rx="300" ry="60" fill="url(#ps_pool)"/>
{sparks}
<path d="M0,0 L150,0 Q120,240 170,470 Q80,486 0,478 Z" fill="#FF8FC0" {W3}/>
<path d="M40,10 Q30,240 50,470 M90,6 Q76,240 104,476" stroke="#F06AA8" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M800,0 L650,0 Q680,240 630,470 Q720,486 800,478 Z" fill="#FF8FC0" {W3}/>
<path d="M760,10 Q770,240 750,470 M710,6 Q724,240 696,476" stroke="#F06AA8" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M-4,300 Q80,318 160,300 L162,316 Q80,334 -4,318 Z" fill="{SUN}" {W25}/>
<path d="M804,300 Q720,318 640,300 L638,316 Q720,334 804,318 Z" fill="{SUN}" {W25}/>
{valance()}''', (0, 600))
part("ps_zoom_glow", '<circle cx="0" cy="0" r="240" fill="url(#ps_spot)"/>', (1250, 1750))

# ================================================================ the camera view: a press studio (in place)
PLACES = [(239.35, 267.1), (410.3, 267.1), (597.2, 267.1)]
SLOT_Y = 434
SLOT_X0, SLOT_DX = 146, 68
SLOTS = [(SLOT_X0 + i * SLOT_DX, SLOT_Y) for i in range(10)]
defs.append('''<linearGradient id="ps_press_wall" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#EDE4FF"/><stop offset="1" stop-color="#FBEFF6"/></linearGradient>
<linearGradient id="ps_carpet" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#FF9CC8"/><stop offset="1" stop-color="#FF7FB8"/></linearGradient>
''')
# A press wall: little stars and camera badges in rows.
motifs = []
for row, y in enumerate(range(96, 236, 44)):
    for col, x in enumerate(range(30 + (row % 2) * 40, 800, 80)):
        if (row + col) % 2 == 0:
            motifs.append(f'<polygon points="{star(x, y, 11, 5)}" fill="#FFFFFF" fill-opacity="0.9"/>')
        else:
            motifs.append(f'<g transform="translate({x} {y})" fill="#D8CBFB">'
                          f'<rect x="-12" y="-7" width="24" height="16" rx="4"/><rect x="-5" y="-11" width="10" height="5" rx="2"/>'
                          f'<circle cx="0" cy="1" r="5" fill="#EDE4FF"/></g>')
motifs = "".join(motifs)


def softbox(x, y, sgn):
    """A studio softbox on a stand, its glowing face turned towards the middle."""
    return f'''<path d="M{x},{y + 20} L{x},232" stroke="{PLUM}" stroke-width="7" stroke-linecap="round" fill="none"/>
<path d="M{x},{y + 20} L{x},232" stroke="{METAL}" stroke-width="2.5" stroke-linecap="round" fill="none"/>
<path d="M{x},222 L{x - 18},248 M{x},222 L{x + 18},248 M{x},222 L{x},250" stroke="{PLUM}" stroke-width="5" stroke-linecap="round" fill="none"/>
<g transform="translate({x} {y}) scale({sgn} 1) rotate(10)">
<path d="M-30,-12 L8,-44 L8,44 L-30,12 Z" fill="{DARK}" {W3}/>
<rect x="-40" y="-12" width="14" height="24" rx="4" fill="{METAL}" {W25}/>
<rect x="2" y="-48" width="20" height="96" rx="8" fill="#FFFBE8" {W3}/>
<rect x="7" y="-40" width="10" height="80" rx="5" fill="#FFFFFF"/>
</g>
<circle cx="{x}" cy="{y + 20}" r="5" fill="{METAL}" {W2}/>'''


def floor_star(x, y):
    return (f'<g transform="translate({x} {y}) scale(1 0.36)"><polygon points="{star(0, 0, 30, 13)}" fill="{SUN}" {W3}/></g>'
            f'<ellipse cx="{x}" cy="{y}" rx="40" ry="9" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-opacity="0.6"/>')


holes = "".join(f'<rect x="{x}" y="{y}" width="14" height="8" rx="3" fill="{CREAM}" fill-opacity="0.9"/>'
                for x in range(108, 800, 26) for y in (388, 472))
slots = "".join(
    f'<rect x="{x - 29}" y="{y - 33}" width="58" height="66" rx="6" fill="#5A4670" stroke="#8C77A8" stroke-width="2" stroke-dasharray="6 4"/>'
    f'<polygon points="{star(x, y - 4, 11, 5)}" fill="#8C77A8"/>'
    for x, y in SLOTS)
part("ps_cam_bg", f'''<rect x="0" y="0" width="800" height="600" fill="url(#ps_press_wall)"/>
{motifs}
{softbox(62, 128, 1)}
{softbox(738, 128, -1)}
<path d="M0,232 L800,232 L800,600 L0,600 Z" fill="url(#ps_floor)"/>
<path d="M0,232 L800,232" stroke="#E2B27A" stroke-width="4" fill="none"/>
{planks((330, 376), [(60, 290), (300, 290), (520, 290), (720, 290), (170, 336), (420, 336), (640, 336)])}
<path d="M40,240 L760,240 L790,296 L10,296 Z" fill="url(#ps_carpet)" {W3}/>
<path d="M46,250 L754,250 M20,286 L780,286" stroke="#FFFFFF" stroke-width="2.5" stroke-opacity="0.5" fill="none"/>
{''.join(floor_star(x, y) for x, y in PLACES)}
<g>
<rect x="24" y="244" width="10" height="52" rx="4" fill="{SUN}" {W25}/><circle cx="29" cy="242" r="8" fill="{SUN}" {W25}/>
<rect x="766" y="244" width="10" height="52" rx="4" fill="{SUN}" {W25}/><circle cx="771" cy="242" r="8" fill="{SUN}" {W25}/>
</g>
<ellipse cx="400" cy="356" rx="360" ry="26" fill="#FFFFFF" fill-opacity="0.25"/>
<rect x="96" y="380" width="720" height="108" rx="14" fill="{PLUM}" fill-opacity="0.15"/>
<rect x="96" y="376" width="720" height="108" rx="14" fill="{PLUM}"/>
{holes}
<rect x="96" y="398" width="720" height="70" fill="#4C3A5E"/>
{slots}
<path d="M0,496 L800,496" stroke="#EBC18C" stroke-width="2" fill="none"/>
{planks((540, 586), [(140, 500), (380, 500), (610, 500), (260, 546), (500, 546)])}''', (0, 1200))

# ================================================================ press cameras (standing on 0, 0)
# Short, so that Pippa behind them shows from the hem of her dress up: the body from
# 62 to 124 above the floor, the flash on a bracket at the top left and the countdown
# badge at the top right, beside her rather than over her.
PINK_FLASH = (-54, -128)     # the middle of the pink camera's flash dish
PURPLE_FLASH = (-56, -126)   # the middle of the purple camera's flash head
TIMER_AT = (58, -140)        # the countdown badge


def tripod():
    legs = "M0,-58 L-32,-2 M0,-58 L32,-2 M0,-58 L4,-6"
    return (f'<path d="{legs}" stroke="{PLUM}" stroke-width="8" stroke-linecap="round" fill="none"/>'
            f'<path d="{legs}" stroke="{METAL}" stroke-width="3" stroke-linecap="round" fill="none"/>'
            f'<rect x="-11" y="-70" width="22" height="16" rx="5" fill="{DARK}" {W25}/>'
            f'<circle cx="-32" cy="-1" r="4" fill="{PLUM}"/><circle cx="32" cy="-1" r="4" fill="{PLUM}"/>'
            f'<circle cx="4" cy="-5" r="4" fill="{PLUM}"/>')


def screen(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="7" fill="#2F2540" {W25}/>'
            f'<rect x="{x + 5}" y="{y + 5}" width="{w - 10}" height="{h - 10}" rx="4" fill="#BDE8F8"/>'
            f'<path d="M{x + 5},{y + h - 12} Q{x + w / 2},{y + h - 18} {x + w - 5},{y + h - 12} L{x + w - 5},{y + h - 5} L{x + 5},{y + h - 5} Z" fill="#F9E3C6"/>'
            f'<polygon points="{star(x + w / 2, y + h / 2 - 2, 8, 3.6)}" fill="{PINK}" {W2}/>'
            f'<path d="M{x + 9},{y + 14} L{x + 9},{y + 9} L{x + 14},{y + 9} M{x + w - 14},{y + 9} L{x + w - 9},{y + 9} L{x + w - 9},{y + 14}" '
            f'stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" fill="none"/>')


part("ps_cam_shadow", f'<ellipse cx="0" cy="0" rx="50" ry="9" fill="{PLUM}" fill-opacity="0.22"/>', (1100, 540))
fx, fy = PINK_FLASH
part("ps_cam_pink", f'''{tripod()}
<path d="M-38,-118 L{fx + 6},{fy + 6}" stroke="{PLUM}" stroke-width="8" stroke-linecap="round" fill="none"/>
<path d="M-38,-118 L{fx + 6},{fy + 6}" stroke="#C9BEDF" stroke-width="3" stroke-linecap="round" fill="none"/>
<circle cx="{fx}" cy="{fy}" r="22" fill="#E9E4F2" {W3}/>
<circle cx="{fx}" cy="{fy}" r="14" fill="none" stroke="#C9BEDF" stroke-width="3"/>
<circle cx="{fx}" cy="{fy}" r="5" fill="#C9BEDF" {W2}/>
<path d="M{fx - 14},{fy - 11} Q{fx - 7},{fy - 19} {fx + 2},{fy - 18}" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>
<rect x="-14" y="-134" width="28" height="16" rx="5" fill="{RIM['pink']}" {W25}/>
<rect x="24" y="-130" width="14" height="10" rx="3" fill="{SUN}" {W2}/>
<rect x="-48" y="-124" width="96" height="62" rx="14" fill="{PINK}" {W3}/>
<path d="M-40,-116 Q0,-120 40,-116" fill="none" stroke="{LIGHT['pink']}" stroke-width="4" stroke-linecap="round"/>
{screen(-38, -112, 56, 42)}
<circle cx="32" cy="-100" r="6.5" fill="{SUN}" {W2}/>
<circle cx="32" cy="-80" r="5" fill="{SKY}" {W2}/>
<rect x="-53" y="-108" width="7" height="16" rx="3" fill="{DARK}" {W2}/>
<rect x="46" y="-108" width="7" height="16" rx="3" fill="{DARK}" {W2}/>''', (1100, 760))
fx, fy = PURPLE_FLASH
part("ps_cam_purple", f'''{tripod()}
<path d="M-44,-112 L{fx},{fy + 12}" stroke="{PLUM}" stroke-width="8" stroke-linecap="round" fill="none"/>
<path d="M-44,-112 L{fx},{fy + 12}" stroke="#C9BEDF" stroke-width="3" stroke-linecap="round" fill="none"/>
<rect x="{fx - 17}" y="{fy - 22}" width="34" height="36" rx="7" fill="{DARK}" {W3}/>
<rect x="{fx - 13}" y="{fy - 18}" width="26" height="20" rx="4" fill="#E9E4F2" {W2}/>
<path d="M{fx - 9},{fy - 14} L{fx + 5},{fy - 14}" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" fill="none"/>
<path d="M-50,-120 L-14,-120 Q-8,-134 4,-134 L14,-134 Q24,-134 28,-120 L50,-120 Q54,-120 54,-114 L54,-68 Q54,-62 48,-62 L-48,-62 Q-54,-62 -54,-68 L-54,-114 Q-54,-120 -50,-120 Z" fill="{PURPLE}" {W3}/>
<rect x="32" y="-126" width="14" height="7" rx="3" fill="{SUN}" {W2}/>
<path d="M-46,-114 L-18,-114" fill="none" stroke="{LIGHT['purple']}" stroke-width="4" stroke-linecap="round"/>
{screen(-44, -110, 62, 42)}
<rect x="26" y="-112" width="24" height="46" rx="9" fill="#7C5BE0" {W25}/>
<circle cx="38" cy="-96" r="6" fill="{SUN}" {W2}/>
<circle cx="38" cy="-78" r="4.5" fill="{MINT}" {W2}/>''', (1250, 760))
# The flash going off: a bright burst around the bulb.
defs.append('''<radialGradient id="ps_burst" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFFFFF"/><stop offset="0.45" stop-color="#FFFBE0" stop-opacity="0.9"/><stop offset="1" stop-color="#FFE58A" stop-opacity="0"/></radialGradient>''')
part("ps_cam_flash", f'''<circle cx="0" cy="0" r="64" fill="url(#ps_burst)"/>
<polygon points="{star(0, 0, 40, 17, -90)}" fill="#FFFFFF" stroke="{SUN}" stroke-width="3" stroke-linejoin="round"/>
<polygon points="{star(0, 0, 30, 13, -54)}" fill="#FFFBE0"/>''', (1100, 900))
part("ps_timer_badge", f'''<circle cx="0" cy="3" r="27" fill="{PLUM}" fill-opacity="0.22"/>
<path d="M-6,22 L0,34 L6,22 Z" fill="#FFFFFF" {W25}/>
<circle cx="0" cy="0" r="27" fill="#FFFFFF" {W3}/>
<circle cx="0" cy="0" r="21" fill="none" stroke="{SUN}" stroke-width="4"/>''', (1250, 900))

# ================================================================ prints of the photo (around 0, 0)
PRINT_W, PRINT_H = 62, 76
PHOTO_BOX = (-52, -66, 104, 112)      # the picture on the print
defs.append('''<linearGradient id="ps_photo" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#DCCBFF"/><stop offset="1" stop-color="#FBEFF6"/></linearGradient>''')
px, py, pw, ph = PHOTO_BOX
part("ps_print", f'''<rect x="{-PRINT_W + 3}" y="{-PRINT_H + 6}" width="{2 * PRINT_W}" height="{2 * PRINT_H}" rx="8" fill="{PLUM}" fill-opacity="0.25"/>
<rect x="{-PRINT_W}" y="{-PRINT_H}" width="{2 * PRINT_W}" height="{2 * PRINT_H}" rx="8" fill="#FFFFFF" {W3}/>
<polygon points="{star(0, PRINT_H - 16, 8, 3.6)}" fill="{PINK}" {W2}/>
<polygon points="{star(-22, PRINT_H - 16, 5, 2.3)}" fill="{SUN}" {W2}/>
<polygon points="{star(22, PRINT_H - 16, 5, 2.3)}" fill="{SUN}" {W2}/>''', (900, 1000))
part("ps_print_photo", f'''<rect x="{px}" y="{py}" width="{pw}" height="{ph}" rx="4" fill="url(#ps_photo)"/>
<path d="M{px},{py + ph - 24} Q0,{py + ph - 32} {px + pw},{py + ph - 24} L{px + pw},{py + ph - 4} Q{px + pw},{py + ph} {px + pw - 4},{py + ph} L{px + 4},{py + ph} Q{px},{py + ph} {px},{py + ph - 4} Z" fill="#FF9CC8"/>
<polygon points="{star(px + 18, py + 18, 6, 2.7)}" fill="#FFFFFF"/>
<polygon points="{star(px + pw - 16, py + 30, 5, 2.3)}" fill="#FFFFFF"/>
<rect x="{px}" y="{py}" width="{pw}" height="{ph}" rx="4" fill="none" {W2}/>''', (900, 1200))
part("ps_print_shine", f'<path d="M{px + 8},{py + 40} L{px + 40},{py + 8} L{px + 56},{py + 8} L{px + 8},{py + 56} Z" fill="#FFFFFF" fill-opacity="0.35"/>',
     (900, 1350))
SP_W, SP_H = 29, 33
part("ps_strip_photo", f'''<rect x="{-SP_W}" y="{-SP_H}" width="{2 * SP_W}" height="{2 * SP_H}" rx="5" fill="#FFFFFF" {W25}/>
<rect x="-24" y="-28" width="48" height="48" rx="3" fill="url(#ps_photo)"/>
<path d="M-24,10 Q0,5 24,10 L24,20 L-24,20 Z" fill="#FF9CC8"/>
<rect x="-24" y="-28" width="48" height="48" rx="3" fill="none" {W2}/>
<polygon points="{star(0, 26.5, 4, 1.8)}" fill="{PINK}"/>''', (1000, 1000))

# ================================================================ the flash over the camera view (in place)
defs.append('''<radialGradient id="ps_flash_glow" cx="0.5" cy="0.45" r="0.6">
<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/><stop offset="0.5" stop-color="#FFFBE0" stop-opacity="0.7"/><stop offset="1" stop-color="#FFF3B0" stop-opacity="0.35"/></radialGradient>''')
part("ps_flash", '<rect x="0" y="0" width="800" height="600" fill="url(#ps_flash_glow)"/>', (0, 1800))

SVG_TEXT = sheet.svg(1500, 2400, first=[
    "ps_set", "ps_lights_stands", "ps_lights_off", "ps_lights_on", "ps_lights_beams", "ps_lights_glow"], note="""\
The photo shoot. The film set and its lights fill the top-left 800 x 600; the
close-up, the press studio and the flash lie under it; the props, the makeup
button, the reveal frame, the press cameras and the prints are drawn around
their own middle and set aside on the right of the sheet.""")

if __name__ == "__main__":
    write_alone(SVG_TEXT, "photo_shoot.svg")
