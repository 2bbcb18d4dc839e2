#!/usr/bin/env python3
"""Writes assets/art/fan_meeting.svg: the fan meeting's street with the tour bus, the
hall with its two counters, the order bubble and its patience bar, the broken heart,
the pop-up press camera with its countdown, the printed photo, the stars of the score
flight, the status bar, Pippa's speech bubble and the opening message.

The street and the hall are drawn in place on the 800 x 600 stage (the sheet's
top-left, and the strip below it); the other pieces are drawn around their own
(0, 0), or the point named beside them, and moved to a spot on the sheet.
"""
from kit import CORAL, CREAM, MINT, PINK, PLUM, PURPLE, SKY, SUN, W2, W3, W25, Sheet, star, write_alone

BUS_W, BUS_H = 500, 210        # the bus, drawn around the foot of its door
DOOR_X = 0                     # the door's middle, where Pippa steps out
BAR_W = 64                     # the patience bar inside the bubble

# The pieces given no spot go on a grid to the right of the views.
sheet = Sheet(grid=(1200, 300, 8, 600, 600))
part, defs, OFFSETS = sheet.part, sheet.defs, sheet.offsets


defs.append('''<linearGradient id="fm_sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#BFE9FB"/><stop offset="1" stop-color="#EAF8FE"/></linearGradient>
<linearGradient id="fm_wall" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#E9DDFB"/><stop offset="0.75" stop-color="#F7EEF8"/><stop offset="1" stop-color="#FFF4E0"/></linearGradient>
<linearGradient id="fm_floor" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#E3D2F1"/><stop offset="1" stop-color="#EFE4F8"/></linearGradient>
<radialGradient id="fm_glow" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFF6C2" stop-opacity="0.9"/><stop offset="1" stop-color="#FFF6C2" stop-opacity="0"/></radialGradient>''')


# ---------------------------------------------------------------- the street (arrival view)
def theatre():
    bulbs = "".join(f'<circle cx="{x}" cy="108" r="5" fill="{SUN}" {W2}/>' for x in range(262, 548, 22))
    stars_ = "".join(f'<polygon points="{star(x, 450 + (i % 2) * 24, 13, 5.5)}" fill="{SUN}" fill-opacity="0.8" {W2}/>'
                     for i, x in enumerate(range(120, 720, 80)))
    return f'''<rect x="0" y="0" width="800" height="600" fill="url(#fm_sky)"/>
<circle cx="690" cy="70" r="34" fill="{SUN}" {W25}/>
<path d="M60,80 Q60,60 80,60 Q88,44 106,52 Q128,48 128,72 Q140,80 128,90 L66,90 Q52,88 60,80 Z" fill="#FFFFFF" {W2}/>
<rect x="40" y="150" width="150" height="230" rx="10" fill="#CDB9EE" {W3}/>
<rect x="610" y="130" width="160" height="250" rx="10" fill="#B9D8F5" {W3}/>
{"".join(f'<rect x="{x}" y="{y}" width="26" height="30" rx="5" fill="#FFF6C2" {W2}/>' for x in (62, 110, 150) for y in (176, 236, 296))}
{"".join(f'<rect x="{x}" y="{y}" width="26" height="30" rx="5" fill="#FFF6C2" {W2}/>' for x in (634, 682, 730) for y in (156, 216, 276))}
<rect x="230" y="90" width="340" height="290" rx="14" fill="#FFC6DD" {W3}/>
<path d="M220,96 L400,20 L580,96 Z" fill="{PINK}" {W3}/>
<polygon points="{star(400, 66, 22, 9)}" fill="{SUN}" {W25}/>
<rect x="252" y="98" width="296" height="22" rx="11" fill="{PURPLE}" {W25}/>
{bulbs}
<rect x="300" y="150" width="200" height="56" rx="12" fill="{CREAM}" {W3}/>
{"".join(f'<polygon points="{star(x, 178, 14, 6)}" fill="{c}" {W2}/>' for x, c in [(340, PINK), (380, SUN), (420, PURPLE), (460, SKY)])}
<rect x="300" y="240" width="200" height="140" rx="16" fill="#8E6CEF" fill-opacity="0.35" {W3}/>
<path d="M400,240 L400,380" stroke="{PLUM}" stroke-width="3" fill="none"/>
<rect x="0" y="380" width="800" height="220" fill="#D8CBE8"/>
<path d="M0,380 L800,380" stroke="#BDA3DA" stroke-width="5" fill="none"/>
<path d="M0,412 L800,412" stroke="#C7B6DC" stroke-width="3" fill="none"/>
<path d="M300,380 L500,380 L620,600 L180,600 Z" fill="#E04C7E" {W3}/>
<path d="M316,392 L484,392 L596,590 L204,590 Z" fill="none" stroke="#FF8DBA" stroke-width="3"/>
{stars_}
{"".join(f'<g><path d="M{x},388 L{x},344" stroke="{PLUM}" stroke-width="7" stroke-linecap="round" fill="none"/><circle cx="{x}" cy="340" r="8" fill="{SUN}" {W2}/></g>' for x in (232, 568))}'''


part("fm_street", theatre(), (0, 0))


# ---------------------------------------------------------------- the hall (play view)
def hall():
    crowd = ""
    for i, x in enumerate(range(150, 680, 46)):
        y = 262 + (i % 3) * 8
        c = ["#C9B3EE", "#B9D8F5", "#F8C3DA", "#CDE9D6"][i % 4]
        crowd += f'<circle cx="{x}" cy="{y}" r="20" fill="{c}" {W2}/><path d="M{x - 26},{y + 60} Q{x - 26},{y + 20} {x},{y + 20} Q{x + 26},{y + 20} {x + 26},{y + 60} Z" fill="{c}" {W2}/>'
    posts = "".join(f'<g><path d="M{x},350 L{x},300" stroke="{PLUM}" stroke-width="8" stroke-linecap="round" fill="none"/>'
                    f'<path d="M{x},350 L{x},300" stroke="{SUN}" stroke-width="4" stroke-linecap="round" fill="none"/>'
                    f'<circle cx="{x}" cy="296" r="7" fill="{SUN}" {W2}/></g>' for x in (140, 660))
    rope = f'<path d="M140,306 Q400,350 660,306" stroke="{PLUM}" stroke-width="9" fill="none" stroke-linecap="round"/><path d="M140,306 Q400,350 660,306" stroke="#E04C7E" stroke-width="5" fill="none" stroke-linecap="round"/>'
    garland = "".join(f'<path d="M{x},24 L{x + 18},24 L{x + 9},44 Z" fill="{c}" {W2}/>'
                      for x, c in zip(range(14, 790, 34), [PINK, SUN, SKY, MINT, PURPLE, CORAL] * 6))
    return f'''<rect x="0" y="0" width="800" height="600" fill="url(#fm_wall)"/>
<ellipse cx="400" cy="180" rx="330" ry="170" fill="url(#fm_glow)"/>
<path d="M8,20 Q400,60 792,20" stroke="{PLUM}" stroke-width="2" fill="none"/>
{garland}
<rect x="250" y="136" width="300" height="86" rx="18" fill="{PURPLE}" {W3}/>
<rect x="262" y="148" width="276" height="62" rx="12" fill="#A98CF5"/>
{"".join(f'<polygon points="{star(x, 179, 20 if i == 2 else 14, 8 if i == 2 else 6)}" fill="{SUN}" {W2}/>' for i, x in enumerate(range(300, 520, 50)))}
{crowd}
<rect x="0" y="330" width="800" height="270" fill="url(#fm_floor)"/>
<path d="M0,330 L800,330" stroke="#C8B2E2" stroke-width="4" fill="none"/>
<path d="M300,330 L500,330 L640,600 L160,600 Z" fill="#E04C7E"/>
<path d="M300,330 L500,330 L640,600 L160,600 Z" fill="none" {W3}/>
<path d="M316,342 L484,342 L616,590 L184,590 Z" fill="none" stroke="#FF8DBA" stroke-width="3"/>
{"".join(f'<polygon points="{star(400, y, 16, 7)}" fill="{SUN}" fill-opacity="0.75" {W2}/>' for y in (372, 452, 540))}
{posts}
{rope}'''


part("fm_hall", hall(), (0, 700))

# The counter: a little desk in front of a fan, its top edge at y = 0, its middle at x = 0.
part("fm_counter", f'''<rect x="-86" y="6" width="172" height="134" rx="8" fill="{PLUM}" fill-opacity="0.18"/>
<rect x="-90" y="0" width="172" height="134" rx="8" fill="#FFB36B" {W3}/>
<rect x="-98" y="-14" width="188" height="20" rx="8" fill="#FFD9A8" {W3}/>
<rect x="-76" y="20" width="144" height="60" rx="10" fill="{PINK}" {W25}/>
<polygon points="{star(-4, 50, 22, 9)}" fill="{SUN}" {W25}/>
<circle cx="-52" cy="50" r="6" fill="#FFFFFF" {W2}/><circle cx="44" cy="50" r="6" fill="#FFFFFF" {W2}/>''')

# ---------------------------------------------------------------- the bus, its door at (0, 0) on the kerb
bx0 = -BUS_W / 2 - 60
# Drawn facing right and turned round, so that it drives in nose first from the right.
part("fm_bus", f'''<g transform="scale(-1 1)"><ellipse cx="{DOOR_X + 10}" cy="4" rx="{BUS_W / 2 + 30}" ry="10" fill="{PLUM}" fill-opacity="0.2"/>
<path d="M{bx0},-30 L{bx0},-{BUS_H - 20} Q{bx0},-{BUS_H} {bx0 + 20},-{BUS_H} L{bx0 + BUS_W - 30},-{BUS_H} Q{bx0 + BUS_W + 10},-{BUS_H} {bx0 + BUS_W + 20},-{BUS_H - 50} L{bx0 + BUS_W + 24},-30 Q{bx0 + BUS_W + 24},-14 {bx0 + BUS_W + 8},-14 L{bx0 + 16},-14 Q{bx0},-14 {bx0},-30 Z" fill="{PINK}" {W3}/>
<path d="M{bx0},-70 L{bx0 + BUS_W + 23},-70" stroke="{PURPLE}" stroke-width="14" fill="none"/>
<path d="M{bx0},-62 L{bx0 + BUS_W + 23},-62 M{bx0},-78 L{bx0 + BUS_W + 23},-78" stroke="{PLUM}" stroke-width="2" fill="none"/>
{"".join(f'<rect x="{x}" y="-{BUS_H - 22}" width="62" height="62" rx="10" fill="#C7ECFB" {W25}/>' for x in (bx0 + 22, bx0 + 98, bx0 + 174))}
{"".join(f'<rect x="{x}" y="-{BUS_H - 22}" width="62" height="62" rx="10" fill="#C7ECFB" {W25}/>' for x in (bx0 + 352,))}
<path d="M{bx0 + BUS_W - 40},-{BUS_H - 22} L{bx0 + BUS_W + 4},-{BUS_H - 22} Q{bx0 + BUS_W + 16},-{BUS_H - 40} {bx0 + BUS_W + 18},-{BUS_H - 90} L{bx0 + BUS_W - 40},-{BUS_H - 90} Z" fill="#C7ECFB" {W25}/>
{"".join(f'<polygon points="{star(x, -112, 14, 6)}" fill="{SUN}" {W2}/>' for x in (bx0 + 60, bx0 + 140, bx0 + 220, bx0 + 390))}
<rect x="{DOOR_X - 44}" y="-{BUS_H - 14}" width="88" height="{BUS_H - 26}" rx="8" fill="#E04C7E" {W3}/>
<circle cx="{bx0 + BUS_W + 16}" cy="-42" r="9" fill="{SUN}" {W2}/>
<rect x="{bx0 - 8}" y="-40" width="16" height="22" rx="5" fill="{CORAL}" {W2}/></g>''')
part("fm_bus_door_shut", f'''<rect x="-40" y="-{BUS_H - 18}" width="80" height="{BUS_H - 34}" rx="6" fill="#FFC6DD" {W25}/>
<path d="M0,-{BUS_H - 18} L0,-16" stroke="{PLUM}" stroke-width="2.5" fill="none"/>
<rect x="-34" y="-{BUS_H - 26}" width="28" height="70" rx="5" fill="#C7ECFB" {W2}/>
<rect x="6" y="-{BUS_H - 26}" width="28" height="70" rx="5" fill="#C7ECFB" {W2}/>''')
part("fm_bus_door_open", f'''<rect x="-40" y="-{BUS_H - 18}" width="80" height="{BUS_H - 34}" rx="6" fill="#5A3A6A" {W25}/>
<ellipse cx="0" cy="-60" rx="30" ry="50" fill="#FFF6C2" fill-opacity="0.5"/>
<rect x="-48" y="-{BUS_H - 18}" width="14" height="{BUS_H - 34}" rx="4" fill="#FFC6DD" {W2}/>
<rect x="34" y="-{BUS_H - 18}" width="14" height="{BUS_H - 34}" rx="4" fill="#FFC6DD" {W2}/>
<rect x="-36" y="-12" width="72" height="12" rx="3" fill="#BDA3DA" {W2}/>''')
part("fm_wheel", f'''<circle cx="0" cy="0" r="30" fill="{PLUM}"/>
<circle cx="0" cy="0" r="15" fill="#C9BEDF" {W2}/>
<path d="M0,-15 L0,15 M-15,0 L15,0" stroke="#8A7AA6" stroke-width="3" fill="none"/>''')
part("fm_puff", f'<circle cx="-8" cy="0" r="10" fill="#FFFFFF" {W2}/><circle cx="8" cy="-4" r="13" fill="#FFFFFF" {W2}/>')
part("fm_horn", f'''<path d="M0,-14 L10,-26 M6,-2 L22,-6 M0,10 L12,20" stroke="{SUN}" stroke-width="5" stroke-linecap="round" fill="none"/>''')

# ---------------------------------------------------------------- Pippa's speech bubble (its tail's tip at (0, 0))
part("fm_speech", f'''<path d="M-10,-6 L-40,-46 L-4,-46 Z" fill="#FFFFFF" {W3}/>
<rect x="-150" y="-170" width="300" height="128" rx="36" fill="#FFFFFF" {W3}/>
<path d="M-36,-47 L-6,-47" stroke="#FFFFFF" stroke-width="5" fill="none"/>''')

# ---------------------------------------------------------------- the opening message
part("fm_veil", f'<rect x="0" y="0" width="800" height="600" fill="{PLUM}" fill-opacity="0.45"/>')
part("fm_msg_panel", f'''<rect x="-244" y="-146" width="488" height="312" rx="32" fill="{PLUM}" fill-opacity="0.25"/>
<rect x="-250" y="-156" width="500" height="312" rx="32" fill="{CREAM}" {W3}/>
<rect x="-230" y="-136" width="460" height="272" rx="22" fill="none" stroke="#F3D9B8" stroke-width="3"/>
{"".join(f'<polygon points="{star(x, y, 12, 5)}" fill="{c}" {W2}/>' for x, y, c in [(-224, -130, SUN), (224, -130, PINK), (-224, 130, SKY), (224, 130, MINT)])}''')
part("fm_msg_fans", "".join(
    f'<circle cx="{x}" cy="{y}" r="24" fill="{c}" {W25}/><circle cx="{x - 7}" cy="{y - 3}" r="3" fill="{PLUM}"/>'
    f'<circle cx="{x + 7}" cy="{y - 3}" r="3" fill="{PLUM}"/><path d="M{x - 8},{y + 7} Q{x},{y + 14} {x + 8},{y + 7}" stroke="{PLUM}" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
    f'<path d="M{x - 24},{y - 6} Q{x - 22},{y - 32} {x},{y - 30} Q{x + 24},{y - 32} {x + 24},{y - 6} Q{x},{y - 18} {x - 24},{y - 6} Z" fill="{h}" {W2}/>'
    for x, y, c, h in [(-40, 0, "#F6D2B5", "#5A3A2A"), (0, -10, "#C98B5E", "#2E2238"), (40, 0, "#F2C6A0", "#D9542E")]))

# ---------------------------------------------------------------- the order bubble (its middle at (0, 0)); the tail points down
# to the fan's head, a little to the left. The heart and its star are a part of their own:
# the broken heart shows the bubble without them.
part("fm_bubble", f'''<path d="M-28,31 L-18,58 L-6,36 Z" fill="#FFFFFF" {W3}/>
<ellipse cx="0" cy="0" rx="54" ry="40" fill="#FFFFFF" {W3}/>
<path d="M-27,33.5 L-7,39.6" stroke="#FFFFFF" stroke-width="5" fill="none"/>''')
part("fm_bubble_heart", f'''<path d="M0,-2 Q-22,-16 -18,-26 Q-14,-36 -4,-32 Q0,-30 0,-24 Q0,-30 4,-32 Q14,-36 18,-26 Q22,-16 0,-2 Z" fill="{PINK}" {W25}/>
<polygon points="{star(22, -24, 9, 4)}" fill="{SUN}" {W2}/>''')
part("fm_bar_track", f'<rect x="-4" y="-7" width="{BAR_W + 8}" height="14" rx="7" fill="#EDE3F7" {W2}/>')
for _n, _c in (("mint", MINT), ("sun", SUN), ("coral", CORAL)):
    part(f"fm_bar_{_n}", f'<rect x="0" y="-4" width="{BAR_W}" height="8" rx="4" fill="{_c}"/>')
part("fm_bar_clock", f'''<circle cx="0" cy="0" r="9" fill="#FFFFFF" {W2}/>
<path d="M0,0 L0,-5 M0,0 L4,2" stroke="{PLUM}" stroke-width="2" stroke-linecap="round" fill="none"/>''')
# The two halves of a broken heart, each with the crack on its inner side.
part("fm_heart_l", f'<path d="M0,26 Q-36,4 -34,-12 Q-30,-32 -12,-30 Q-2,-28 0,-18 L-6,-6 L4,4 L-4,14 Z" fill="{PINK}" {W25}/>')
part("fm_heart_r", f'<path d="M0,26 Q36,4 34,-12 Q30,-32 12,-30 Q2,-28 0,-18 L-6,-6 L4,4 L-4,14 Z" fill="{PINK}" {W25}/>')

# ---------------------------------------------------------------- the press camera on its stand (the lens at (0, 0))
part("fm_cam_stand", f'''<path d="M0,30 L0,150 M0,96 L-34,156 M0,96 L34,156" stroke="{PLUM}" stroke-width="8" stroke-linecap="round" fill="none"/>
<path d="M0,30 L0,150 M0,96 L-34,156 M0,96 L34,156" stroke="#8A7AA6" stroke-width="3.5" stroke-linecap="round" fill="none"/>''')
part("fm_cam_body", f'''<rect x="-50" y="-34" width="100" height="66" rx="12" fill="{PURPLE}" {W3}/>
<rect x="-38" y="-48" width="34" height="18" rx="5" fill="{PURPLE}" {W25}/>
<rect x="18" y="-44" width="22" height="12" rx="3" fill="{SUN}" {W2}/>
<circle cx="0" cy="0" r="25" fill="#5A4A70" {W25}/>
<circle cx="0" cy="0" r="16" fill="{SKY}" {W2}/>
<circle cx="-5" cy="-5" r="5" fill="#FFFFFF"/>
<rect x="-44" y="-26" width="12" height="8" rx="3" fill="{PINK}"/>''')
part("fm_cam_flash", f'''<circle cx="0" cy="0" r="60" fill="#FFFFFF" fill-opacity="0.55"/>
<polygon points="{star(0, 0, 46, 16)}" fill="#FFFFFF" {W2}/>
<polygon points="{star(0, 0, 20, 8, -54)}" fill="{SUN}"/>''')
part("fm_timer_plate", f'''<circle cx="0" cy="0" r="26" fill="{SUN}" {W3}/>
<circle cx="0" cy="0" r="20" fill="#FFFFFF" {W2}/>''')
part("fm_hit", '<rect x="0" y="0" width="100" height="100" fill="#FFFFFF"/>')

# ---------------------------------------------------------------- the flash over the hall and the printed photo
part("fm_burst", '<rect x="-40" y="-40" width="880" height="680" fill="#FFFFFF"/>', (0, 1400))
part("fm_photo", f'''<rect x="-88" y="-104" width="184" height="226" rx="8" fill="{PLUM}" fill-opacity="0.22"/>
<rect x="-92" y="-110" width="184" height="226" rx="8" fill="#FFFFFF" {W3}/>
<rect x="-76" y="-94" width="152" height="160" rx="4" fill="#C7ECFB" {W2}/>
<path d="M-76,46 Q0,24 76,46 L76,66 L-76,66 Z" fill="#F8C3DA"/>
<rect x="-76" y="-94" width="152" height="160" rx="4" fill="none" {W2}/>
{"".join(f'<polygon points="{star(x, 92, 9, 4)}" fill="{c}" {W2}/>' for x, c in [(-40, PINK), (0, SUN), (40, PURPLE)])}''')

# ---------------------------------------------------------------- the score flight, the status bar, the hint
part("fm_star", f'<polygon points="{star(0, 0, 16, 7)}" fill="{SUN}" {W25}/>')
part("fm_sparkle", f'<polygon points="{star(0, 0, 10, 3.5)}" fill="#FFFFFF" {W2}/>')
part("fm_trail", f'''<circle cx="0" cy="0" r="30" fill="#FFF6C2" fill-opacity="0.7"/>
<circle cx="0" cy="0" r="30" fill="none" stroke="{SUN}" stroke-width="4"/>''')
part("fm_status", f'''<rect x="-56" y="-18" width="116" height="42" rx="21" fill="{PLUM}" fill-opacity="0.2"/>
<rect x="-58" y="-22" width="116" height="42" rx="21" fill="{CREAM}" {W3}/>
<path d="M-38,6 Q-56,-4 -54,-12 Q-52,-22 -43,-20 Q-39,-18 -38,-13 Q-37,-18 -33,-20 Q-24,-22 -22,-12 Q-20,-4 -38,6 Z" fill="{PINK}" {W2}/>
<path d="M23,-12 L15,8" stroke="{PLUM}" stroke-width="3" stroke-linecap="round" fill="none"/>''')

SVG_TEXT = sheet.svg(6200, 300 + (sheet.cells // 8 + 1) * 600, note="""\
The fan meeting. The street fills the top-left 800 x 600 and the hall the strip below
it; the other pieces are drawn around their own middle and set aside on the sheet.""")

if __name__ == "__main__":
    write_alone(SVG_TEXT, "fan_meeting.svg")
