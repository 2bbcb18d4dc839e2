#!/usr/bin/env python3
"""Writes assets/art/makeup_room.svg: the makeup room's dressing-room wall with its
mirror, the makeup table, the tool icons, the gift box, the tool pop-up and its
tools (hairstyle frames, eye-shadow palette and brush, blush pots and brush,
lipsticks), the eye-shadow patches, the guided visit's pointer ring and the drop area
over Pippa's face.

The room is drawn in place on the 800 x 600 stage (the top-left of the sheet); every
smaller piece is drawn around its own (0, 0) and moved to a cell of the sheet, whose
place OFFSETS records. Pippa herself, her hairstyles and the buttons come from the
cast (pippa.svg, ui.svg) and are not drawn here.
"""
import math

from kit import (CORAL, CREAM, MINT, PINK, PINK_DARK, PINK_LIGHT, PLUM, PURPLE, RED, RIM, SKY, SUN, W2, W3, W25,
                 Sheet, star, write_alone)

PURPLE_DARK = RIM["purple"]
SUN_DARK = "#E8B400"

# The colours of the tools, by the labels the room uses. Shades and blushes match
# Pippa's own (pippa.svg): s1..s4 are Shade2..Shade5, c1..c3 her cheek glows.
SHADES = {"s1": SKY, "s2": MINT, "s3": PURPLE, "s4": SUN}
BLUSHES = {"c1": PINK, "c2": CORAL, "c3": PURPLE}
LIPS = {"fr_pink": PINK, "fr_purple": PURPLE, "fr_blue": SKY, "fr_red": RED}

# Where the pieces go on the stage (the timelines use the same numbers).
MIRROR_C = (265.0, 186.0)   # middle of the mirror's arch
MIRROR_R = 146.0
TABLE_TOP = 344.0            # back edge of the table top: Pippa disappears behind it
TABLE_FRONT = 468.0          # front edge: the table's skirt below

# A piece drawn around (0, 0) and given no spot gets the next free cell of the sheet.
sheet = Sheet(grid=(1000, 140, 6, 240, 240))
part, defs, OFFSETS = sheet.part, sheet.defs, sheet.offsets


def grad(gid, top, bottom, x2=0, y2=1):
    defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def sparkle(x, y, r, fill=SUN):
    return (f'<path d="M{x},{y - r} Q{x + r * 0.15},{y - r * 0.15} {x + r},{y} Q{x + r * 0.15},{y + r * 0.15} {x},{y + r} '
            f'Q{x - r * 0.15},{y + r * 0.15} {x - r},{y} Q{x - r * 0.15},{y - r * 0.15} {x},{y - r} Z" fill="{fill}" {W2}/>')


# ================================================================ the room, in place
grad("mr_wall_fill", "#F6E3F7", "#FDF0F4")
grad("mr_glass", "#D4F0FB", "#F1FAFE")
grad("mr_frame", "#FFE58A", SUN)
grad("mr_top_fill", "#FFF8EE", "#F7E6D4")
grad("mr_skirt_fill", PINK_LIGHT, "#FF8DBE")
defs.append('''<radialGradient id="mr_bulb_glow" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFF6C8" stop-opacity="0.9"/><stop offset="1" stop-color="#FFF6C8" stop-opacity="0"/></radialGradient>''')

stripes = "".join(f'<rect x="{x}" y="0" width="22" height="{TABLE_TOP + 4}" fill="#F1D8F0" fill-opacity="0.55"/>'
                  for x in range(10, 800, 56))
dots = "".join(f'<polygon points="{star(x, y, 5, 2.2)}" fill="#FFFFFF" fill-opacity="0.8"/>'
               for x, y in [(38, 150), (66, 250), (470, 40), (770, 190), (500, 300), (760, 330), (40, 320)])
# Bunting across the top of the wall.
flags = []
for i, x in enumerate(range(452, 820, 46)):
    col = [PINK, SUN, SKY, MINT, PURPLE, CORAL][i % 6]
    sag = 10 * math.sin(math.pi * (x - 452) / 368)
    flags.append(f'<path d="M{x},{6 + sag} L{x + 40},{6 + sag} L{x + 20},{34 + sag} Z" fill="{col}" {W2}/>')
bunting = f'<path d="M446,4 Q636,24 818,4" fill="none" stroke="{PLUM}" stroke-width="2.5"/>' + "".join(flags)


def arch_path(cx, cy, r, bottom):
    return f"M{cx - r},{bottom} L{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy} L{cx + r},{bottom} Z"


cx, cy, R = MIRROR_C[0], MIRROR_C[1], MIRROR_R
bulbs = []
for i in range(9):
    a = math.radians(180 + 180 * i / 8)
    bx, by = cx + (R + 10) * math.cos(a), cy + (R + 10) * math.sin(a)
    bulbs.append((bx, by))
for yy in (240, 300):
    bulbs += [(cx - R - 10, yy), (cx + R + 10, yy)]
bulb_svg = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="17" fill="url(#mr_bulb_glow)"/>' for x, y in bulbs) + "".join(
    f'<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="{CREAM}" {W2}/><circle cx="{x - 2.5:.1f}" cy="{y - 2.5:.1f}" r="2.4" fill="#FFFFFF"/>'
    for x, y in bulbs)
shine = (f'<path d="M{cx - 100},{cy + 60} L{cx - 30},{cy - 110} L{cx - 5},{cy - 100} L{cx - 75},{cy + 70} Z" fill="#FFFFFF" fill-opacity="0.55"/>'
         f'<path d="M{cx - 50},{cy + 90} L{cx + 20},{cy - 80} L{cx + 32},{cy - 74} L{cx - 38},{cy + 96} Z" fill="#FFFFFF" fill-opacity="0.45"/>'
         f'<path d="M{cx + 80},{cy + 120} L{cx + 125},{cy + 10} L{cx + 134},{cy + 16} L{cx + 89},{cy + 126} Z" fill="#FFFFFF" fill-opacity="0.4"/>')
# A shelf on the right wall with perfume, flowers and a star trophy (behind the pop-up).
shelf = f'''<rect x="520" y="232" width="240" height="14" rx="5" fill="#E7B98A" {W25}/>
<path d="M540,246 L552,270 L562,246 M718,246 L730,270 L740,246" fill="none" {W25}/>
<rect x="548" y="178" width="34" height="54" rx="10" fill="{SKY}" fill-opacity="0.75" {W25}/>
<rect x="557" y="164" width="16" height="16" rx="4" fill="{SUN}" {W2}/>
<path d="M556,194 Q565,188 574,194" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" stroke-opacity="0.7"/>
<path d="M618,232 Q606,214 616,196 L652,196 Q662,214 650,232 Z" fill="{PURPLE}" {W25}/>
<path d="M628,196 Q622,170 612,150 M634,196 Q636,168 640,144 M642,196 Q650,172 664,156" fill="none" stroke="#3FAF6E" stroke-width="3" stroke-linecap="round"/>
<circle cx="612" cy="148" r="10" fill="{PINK}" {W2}/><circle cx="612" cy="148" r="3.5" fill="{SUN}"/>
<circle cx="640" cy="140" r="11" fill="{CORAL}" {W2}/><circle cx="640" cy="140" r="3.8" fill="{SUN}"/>
<circle cx="665" cy="154" r="9" fill="{SUN}" {W2}/><circle cx="665" cy="154" r="3.2" fill="{CORAL}"/>
<rect x="694" y="212" width="44" height="20" rx="5" fill="{SUN_DARK}" {W25}/>
<path d="M706,212 L710,196 L722,196 L726,212 Z" fill="{SUN}" {W2}/>
<polygon points="{star(716, 180, 20, 9)}" fill="{SUN}" {W25}/>'''
part("mr_wall", f'''<rect x="0" y="0" width="800" height="600" fill="url(#mr_wall_fill)"/>
{stripes}{dots}
<rect x="0" y="{TABLE_TOP - 6}" width="800" height="12" fill="#EACBE6"/>
<path d="{arch_path(cx, cy, R + 22, TABLE_TOP + 6)}" fill="{PLUM}" fill-opacity="0.15" transform="translate(0 6)"/>
<path d="{arch_path(cx, cy, R + 22, TABLE_TOP + 6)}" fill="url(#mr_frame)" {W3}/>
<path d="{arch_path(cx, cy, R + 8, TABLE_TOP + 6)}" fill="{SUN_DARK}" fill-opacity="0.5"/>
<path d="{arch_path(cx, cy, R, TABLE_TOP + 6)}" fill="url(#mr_glass)" {W3}/>
{shine}
{bulb_svg}
{shelf}
{bunting}''', (0, 0))

# The table in front of her: a wide top seen from above and a frilled skirt.
scallops = "".join(f'<path d="M{x},{TABLE_FRONT + 8} Q{x + 20},{TABLE_FRONT + 30} {x + 40},{TABLE_FRONT + 8}" fill="#FFFFFF" {W2}/>'
                   for x in range(0, 800, 40))
polka = "".join(f'<circle cx="{x + (20 if (y // 40) % 2 else 0)}" cy="{y}" r="5" fill="#FFFFFF" fill-opacity="0.55"/>'
                for x in range(20, 800, 40) for y in range(520, 600, 40))
part("mr_table", f'''<path d="M-4,{TABLE_TOP} L804,{TABLE_TOP} L804,{TABLE_FRONT + 10} L-4,{TABLE_FRONT + 10} Z" fill="url(#mr_top_fill)" {W3}/>
<path d="M-4,{TABLE_TOP + 8} L804,{TABLE_TOP + 8}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-opacity="0.8"/>
<ellipse cx="440" cy="{TABLE_TOP + 70}" rx="330" ry="40" fill="#FFFFFF" fill-opacity="0.35"/>
<rect x="-4" y="{TABLE_FRONT}" width="808" height="140" fill="url(#mr_skirt_fill)" {W3}/>
{polka}
<rect x="-4" y="{TABLE_FRONT}" width="808" height="12" fill="{PINK}" {W25}/>
{scallops}''', (0, 0))

# Little things on the table, clear of the icons, the logo and the gift box.
part("mr_props", f'''<ellipse cx="162" cy="418" rx="26" ry="6" fill="{PLUM}" fill-opacity="0.18"/>
<path d="M142,378 Q136,398 142,414 Q162,422 182,414 Q188,398 182,378 Z" fill="{PINK_LIGHT}" fill-opacity="0.9" {W25}/>
<path d="M148,386 Q146,398 150,408" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>
<rect x="154" y="364" width="16" height="15" rx="3" fill="{SUN}" {W2}/>
<circle cx="162" cy="356" r="9" fill="{PURPLE}" {W2}/>
<polygon points="{star(162, 398, 8, 3.6)}" fill="#FFFFFF" {W2}/>''', (0, 0))

# ================================================================ icons (around 0, 0)
grad("mr_icon_face", "#FF9CC8", PINK)
grad("mr_icon_sel_face", "#FFE58A", SUN)
part("mr_icon_up", f'''<circle cx="0" cy="5" r="42" fill="{PLUM}" fill-opacity="0.22"/>
<circle cx="0" cy="0" r="42" fill="{PINK_DARK}" {W3}/>
<circle cx="0" cy="-3" r="37" fill="url(#mr_icon_face)"/>
<path d="M-24,-14 A28,28 0 0 1 4,-31" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.55"/>''')
part("mr_icon_selected", f'''<circle cx="0" cy="0" r="52" fill="{SUN}" fill-opacity="0.35"/>
<circle cx="0" cy="3" r="43" fill="{PLUM}" fill-opacity="0.22"/>
<circle cx="0" cy="0" r="43" fill="{SUN_DARK}" {W3}/>
<circle cx="0" cy="-1" r="38" fill="url(#mr_icon_sel_face)"/>
<path d="M-24,-14 A28,28 0 0 1 4,-31" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.7"/>
{sparkle(34, -34, 9, "#FFFFFF")}''')

teeth = "".join(f'<rect x="{x}" y="-2" width="4.2" height="18" rx="2" fill="#FFFFFF" {W2}/>' for x in range(-20, 22, 7))
part("mr_tool_comb", f'''<g transform="rotate(-20)">{teeth}
<rect x="-26" y="-16" width="52" height="17" rx="8" fill="#FFFFFF" {W25}/>
<circle cx="16" cy="-8" r="3" fill="{PINK}"/></g>''')
part("mr_tool_eye", f'''<rect x="-26" y="-20" width="52" height="40" rx="9" fill="#FFFFFF" {W25}/>
<circle cx="-12" cy="-7" r="7.5" fill="{SKY}" {W2}/><circle cx="12" cy="-7" r="7.5" fill="{MINT}" {W2}/>
<circle cx="-12" cy="10" r="7.5" fill="{PURPLE}" {W2}/><circle cx="12" cy="10" r="7.5" fill="{SUN}" {W2}/>''')
part("mr_tool_blusher", f'''<circle cx="-8" cy="6" r="17" fill="#FFFFFF" {W25}/>
<circle cx="-8" cy="6" r="11" fill="{CORAL}" {W2}/>
<g transform="rotate(-45 12 -10)"><rect x="6" y="-18" width="12" height="32" rx="6" fill="{PURPLE}" {W2}/>
<path d="M3,-18 Q12,-34 21,-18 Z" fill="#FFFFFF" {W2}/></g>''')
part("mr_tool_lipstick", f'''<g transform="rotate(15)"><rect x="-10" y="0" width="20" height="22" rx="3" fill="#FFFFFF" {W25}/>
<rect x="-7.5" y="-10" width="15" height="11" rx="2" fill="{SUN}" {W2}/>
<path d="M-6,-10 L-6,-20 Q0,-30 6,-24 L6,-10 Z" fill="{RED}" {W2}/>
<path d="M-7,8 L7,8" stroke="{PINK}" stroke-width="3" fill="none"/></g>''')

# ================================================================ gift box (around 0, 0: the middle of its floor)
grad("mr_gift_body_fill", "#B49CF6", PURPLE)
grad("mr_gift_lid_fill", "#C6B3FA", "#9E80F2")
part("mr_gift_shadow", f'<ellipse cx="0" cy="4" rx="50" ry="9" fill="{PLUM}" fill-opacity="0.2"/>')
part("mr_gift_body", f'''<rect x="-42" y="-60" width="84" height="62" rx="6" fill="url(#mr_gift_body_fill)" {W3}/>
<rect x="-8" y="-60" width="16" height="62" fill="{SUN}" {W25}/>
<polygon points="{star(-24, -26, 8, 3.6)}" fill="#FFFFFF" fill-opacity="0.8"/>
<polygon points="{star(25, -40, 6, 2.7)}" fill="#FFFFFF" fill-opacity="0.8"/>''')
# The lid is drawn with its pivot (0, 0) at the middle of its lower edge.
part("mr_gift_lid", f'''<rect x="-48" y="-20" width="96" height="20" rx="6" fill="url(#mr_gift_lid_fill)" {W3}/>
<rect x="-8" y="-20" width="16" height="20" fill="{SUN}" {W25}/>
<path d="M0,-20 C-10,-44 -42,-44 -30,-24 C-24,-16 -10,-18 0,-20 Z" fill="{PINK}" {W25}/>
<path d="M0,-20 C10,-44 42,-44 30,-24 C24,-16 10,-18 0,-20 Z" fill="{PINK}" {W25}/>
<circle cx="0" cy="-21" r="6.5" fill="{PINK_DARK}" {W25}/>''')
rays = "".join(
    f'<path d="M0,0 L{70 * math.cos(math.radians(a - 7)):.1f},{70 * math.sin(math.radians(a - 7)):.1f} '
    f'L{70 * math.cos(math.radians(a + 7)):.1f},{70 * math.sin(math.radians(a + 7)):.1f} Z" fill="{SUN}" fill-opacity="0.55"/>'
    for a in range(-165, -10, 22))
part("mr_gift_rays", rays + f'<ellipse cx="0" cy="0" rx="36" ry="9" fill="#FFF6C8"/>')

# ================================================================ the pop-up panel (around 0, 0)
grad("mr_panel_fill", "#FFFFFF", CREAM)
part("mr_panel", f'''<rect x="-137" y="-147" width="274" height="304" rx="30" fill="{PLUM}" fill-opacity="0.22"/>
<rect x="-137" y="-153" width="274" height="304" rx="30" fill="url(#mr_panel_fill)" {W3}/>
<rect x="-125" y="-141" width="250" height="280" rx="22" fill="none" stroke="{PINK_LIGHT}" stroke-width="4" stroke-dasharray="2 11"/>''',
     (1000, 2100))

# Hairstyle frames: a round photo frame behind each head.
part("mr_thumb_frame", f'''<circle cx="0" cy="4" r="52" fill="{PLUM}" fill-opacity="0.18"/>
<circle cx="0" cy="0" r="52" fill="{PINK_LIGHT}" {W3}/>
<circle cx="0" cy="0" r="44" fill="#E9F7FD" {W2}/>''')

# The eye-shadow palette: a case with four pans, and the brush's tray.
part("mr_palette", f'''<rect x="-104" y="-112" width="218" height="202" rx="22" fill="{PURPLE}" {W3}/>
<rect x="-96" y="-104" width="202" height="186" rx="16" fill="#B49CF6"/>''', (1320, 2100))


def pan(colour):
    return f'''<circle cx="0" cy="2" r="38" fill="{PLUM}" fill-opacity="0.25"/>
<circle cx="0" cy="0" r="38" fill="#E3E0EA" {W25}/>
<circle cx="0" cy="0" r="30" fill="{colour}" {W2}/>
<path d="M-16,-14 Q-8,-22 4,-22" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>'''


for label, colour in SHADES.items():
    part(f"mr_pan_{label}", pan(colour))

part("mr_tray", f'''<rect x="-112" y="-28" width="224" height="60" rx="18" fill="{PLUM}" fill-opacity="0.2"/>
<rect x="-112" y="-32" width="224" height="60" rx="18" fill="{PINK_LIGHT}" {W3}/>
<rect x="-98" y="-18" width="196" height="32" rx="12" fill="#FFD3E6" {W2}/>''')

# The eye-shadow brush along +x: its tip at (0, 0), handle to the right.
part("mr_eye_brush", f'''<g transform="scale(1.25)"><path d="M34,-6 L108,-4 Q114,0 108,4 L34,6 Z" fill="{PURPLE}" {W25}/>
<path d="M60,-1 L104,-1" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-opacity="0.6"/>
<rect x="22" y="-7" width="14" height="14" rx="2" fill="#D9D5E3" {W2}/>
<path d="M23,-7 Q2,-9 -2,0 Q2,9 23,7 Z" fill="#FFF4E0" {W25}/></g>''')
for label, colour in SHADES.items():
    part(f"mr_eye_tip_{label}", f'<g transform="scale(1.25)"><path d="M15,-6.8 Q2,-8.4 -1.8,0 Q2,8.4 15,6.8 Q18,0 15,-6.8 Z" fill="{colour}" {W2}/></g>')

# Blush pots and the big blush brush.
def pot(colour):
    return f'''<circle cx="0" cy="3" r="40" fill="{PLUM}" fill-opacity="0.25"/>
<circle cx="0" cy="0" r="40" fill="{PINK_LIGHT}" {W3}/>
<circle cx="0" cy="0" r="31" fill="{colour}" {W2}/>
<circle cx="0" cy="0" r="20" fill="#FFFFFF" fill-opacity="0.25"/>
<path d="M-18,-16 Q-8,-26 6,-25" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-opacity="0.65"/>'''


for label, colour in BLUSHES.items():
    part(f"mr_pot_{label}", pot(colour))

# The blush brush along +x: the middle of its round head at (0, 0).
part("mr_blush_brush", f'''<g transform="scale(1.15)"><path d="M28,-7 L104,-5 Q112,0 104,5 L28,7 Z" fill="{SKY}" {W25}/>
<path d="M52,-1.5 L100,-1.5" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" stroke-opacity="0.6"/>
<rect x="16" y="-9" width="15" height="18" rx="3" fill="#D9D5E3" {W2}/>
<path d="M18,-10 Q-4,-22 -16,-8 Q-22,0 -16,8 Q-4,22 18,10 Z" fill="#FFF4E0" {W25}/></g>''')
for label, colour in BLUSHES.items():
    part(f"mr_blush_tip_{label}", f'<g transform="scale(1.15)"><path d="M4,-13 Q-8,-17 -16,-8 Q-21,0 -16,8 Q-8,17 4,13 Q10,0 4,-13 Z" fill="{colour}" fill-opacity="0.95" {W2}/></g>')

# Lipsticks: a cup on the stand, the tube with its colour standing in it; the tube is
# drawn upright with the tip of its colour at (0, 0).
part("mr_lip_tile", f'<rect x="-42" y="-66" width="84" height="124" rx="18" fill="#FFE3EF" {W2}/>')
part("mr_lip_cup", f'''<rect x="-38" y="12" width="76" height="48" rx="14" fill="{PLUM}" fill-opacity="0.2"/>
<rect x="-38" y="6" width="76" height="48" rx="14" fill="{PURPLE}" {W3}/>
<rect x="-30" y="10" width="60" height="10" rx="5" fill="#5F43C4"/>''')


def tube(colour):
    return f'''<path d="M-10,18 L-10,4 Q-10,-12 6,-16 Q10,-16 10,-10 L10,18 Z" fill="{colour}" {W25}/>
<path d="M-5,14 L-5,2 Q-5,-6 1,-10" fill="none" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" stroke-opacity="0.6"/>
<rect x="-14" y="18" width="28" height="16" rx="3" fill="{SUN}" {W25}/>
<rect x="-16" y="34" width="32" height="40" rx="5" fill="#FFFFFF" {W25}/>
<path d="M-16,48 L16,48" fill="none" stroke="{colour}" stroke-width="4"/>'''


for label, colour in LIPS.items():
    part(f"mr_lipstick_{label[3:]}", tube(colour))

# ================================================================ on Pippa's face
# One eyelid of eye shadow, around the middle of her eye (her eyes are shut while it
# goes on): the crescent of pippa.svg's shades, for one eye.
def lid(colour):
    return (f'<path d="M-13.5,1 Q-13.5,-16 0,-17 Q13.5,-16 13.5,1 Q11,-10.5 0,-11 Q-11,-10.5 -13.5,1 Z" '
            f'fill="{colour}" fill-opacity="0.85"/>')


for label, colour in SHADES.items():
    part(f"mr_patch_{label}", lid(colour))

# The drop area over her face (never drawn: the timeline gives it no alpha).
part("mr_hit", '<rect x="-50" y="-46" width="100" height="92" fill="#FFFFFF"/>')

# The guided visit's pointer ring around the icon to press next.
part("mr_alert_ring", f'''<circle cx="0" cy="0" r="50" fill="none" stroke="{SUN}" stroke-width="7" stroke-opacity="0.9"/>
<circle cx="0" cy="0" r="50" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-opacity="0.9" stroke-dasharray="6 10"/>''')

# A twinkle of the room's own.
part("mr_twinkle", sparkle(0, 0, 14))

SVG_TEXT = sheet.svg(2500, 2300, note="""\
The makeup room. The wall, the mirror and the table fill the top-left 800 x 600;
the icons, the gift box, the pop-up and its tools are drawn around their own
middle and set aside on the sheet.""")

if __name__ == "__main__":
    write_alone(SVG_TEXT, "makeup_room.svg")
