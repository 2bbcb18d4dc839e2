#!/usr/bin/env python3
"""Writes assets/art/memory_cards.svg: the film set of the pose memory game, its film
strip and photo cards, the marks, the tutorial hints and the story panel.

The set is drawn in place on the 800 x 600 stage (the top-left of the sheet); the
smaller pieces are drawn around their own (0, 0) and moved to a spot on the sheet.
"""
from kit import (CORAL, CREAM, MINT, PINK, PLUM, PURPLE, SKY, SUN, W2, W3, W25, Sheet, planks, side_curtains, star,
                 valance, write_alone)

sheet = Sheet()
part, defs, OFFSETS = sheet.part, sheet.defs, sheet.offsets


# ---------------------------------------------------------------- the set
defs.append(f'''<linearGradient id="mc_wall" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#EFE4FF"/><stop offset="0.65" stop-color="#FBEFF6"/><stop offset="1" stop-color="#FFF4E0"/></linearGradient>
<radialGradient id="mc_spot" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.85"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>
<linearGradient id="mc_floor" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#F7D7AE"/><stop offset="1" stop-color="#F9E3C6"/></linearGradient>
<linearGradient id="mc_beam" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#FFE58A" stop-opacity="0.55"/><stop offset="1" stop-color="#FFE58A" stop-opacity="0"/></linearGradient>
<linearGradient id="mc_photo" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#C7ECFB"/><stop offset="1" stop-color="#EEF9FE"/></linearGradient>''')

backdrop_stars = "".join(
    f'<polygon points="{star(x, y, r, r * 0.45)}" fill="#FFFFFF" fill-opacity="0.75"/>'
    for x, y, r in [(232, 84, 9), (300, 58, 6), (372, 96, 7), (450, 62, 10), (520, 92, 6), (574, 60, 8),
                    (262, 150, 5), (548, 156, 5), (404, 136, 5)])
part("mc_set", f'''<rect x="0" y="0" width="800" height="600" fill="url(#mc_wall)"/>
<ellipse cx="400" cy="170" rx="330" ry="190" fill="url(#mc_spot)"/>
<rect x="178" y="34" width="444" height="300" rx="26" fill="#DDF3FC" {W25} stroke-opacity="0.35"/>
<rect x="194" y="50" width="412" height="268" rx="18" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-opacity="0.7"/>
{backdrop_stars}
<path d="M0,386 L800,386 L800,600 L0,600 Z" fill="url(#mc_floor)"/>
<path d="M0,386 L800,386" stroke="#E2B27A" stroke-width="4" fill="none"/>
{planks((430, 470, 520, 575), [(120, 390), (330, 390), (560, 390), (730, 390), (60, 430), (250, 430), (470, 430),
                               (660, 430), (170, 470), (400, 470), (610, 470)])}
<ellipse cx="400" cy="455" rx="300" ry="46" fill="#FFFFFF" fill-opacity="0.35"/>
{side_curtains()}
{valance()}''')

# Studio lights on stands, one each side, aimed at the middle.
def lamp(x, sgn):
    # sgn 1: on the left, shining right.
    hx, hy = x + sgn * 8, 128
    grad = "mc_beam" if sgn > 0 else "mc_beam_l"
    beam = (f'<path d="M{hx + sgn * 24},{hy - 14} L{hx + sgn * 300},{hy - 60} L{hx + sgn * 330},{hy + 230} '
            f'L{hx + sgn * 24},{hy + 16} Z" fill="url(#{grad})"/>')
    return f'''{beam}
<path d="M{x},150 L{x},430" stroke="{PLUM}" stroke-width="9" stroke-linecap="round" fill="none"/>
<path d="M{x},150 L{x},430" stroke="#8A7AA6" stroke-width="3.5" stroke-linecap="round" fill="none"/>
<path d="M{x},420 L{x - 26},456 M{x},420 L{x + 26},456 M{x},420 L{x},458" stroke="{PLUM}" stroke-width="6" stroke-linecap="round" fill="none"/>
<g transform="rotate({sgn * 12} {hx} {hy})">
<rect x="{hx - 26}" y="{hy - 22}" width="52" height="44" rx="10" fill="#5A4A70" {W3}/>
<rect x="{hx + (18 if sgn > 0 else -26)}" y="{hy - 24}" width="8" height="48" rx="3" fill="{SUN}" {W25}/>
<path d="M{hx - 14},{hy - 22} L{hx - 14},{hy - 32} M{hx + 14},{hy - 22} L{hx + 14},{hy - 32}" stroke="{PLUM}" stroke-width="3" stroke-linecap="round" fill="none"/>
</g>
<circle cx="{x}" cy="{hy + 22}" r="5" fill="#8A7AA6" {W2}/>'''


defs.append('''<linearGradient id="mc_beam_l" x1="1" y1="0" x2="0" y2="0">
<stop offset="0" stop-color="#FFE58A" stop-opacity="0.55"/><stop offset="1" stop-color="#FFE58A" stop-opacity="0"/></linearGradient>''')
part("mc_lights", lamp(54, 1) + "\n" + lamp(746, -1))

# A film camera on a dolly, at the right, looking at Pippa.
part("mc_camera", f'''<ellipse cx="720" cy="458" rx="58" ry="8" fill="{PLUM}" fill-opacity="0.18"/>
<rect x="676" y="410" width="92" height="26" rx="8" fill="{SKY}" {W3}/>
<circle cx="690" cy="444" r="12" fill="#5A4A70" {W3}/><circle cx="690" cy="444" r="4" fill="#C9BEDF"/>
<circle cx="754" cy="444" r="12" fill="#5A4A70" {W3}/><circle cx="754" cy="444" r="4" fill="#C9BEDF"/>
<path d="M722,410 L722,372" stroke="{PLUM}" stroke-width="10" stroke-linecap="round" fill="none"/>
<path d="M722,410 L722,372" stroke="#8A7AA6" stroke-width="4" stroke-linecap="round" fill="none"/>
<rect x="688" y="330" width="76" height="46" rx="10" fill="#5A4A70" {W3}/>
<path d="M688,342 L664,330 L664,376 L688,364 Z" fill="#6D5C86" {W3}/>
<ellipse cx="662" cy="353" rx="6" ry="21" fill="#BDE8F8" {W25}/>
<circle cx="706" cy="312" r="20" fill="#6D5C86" {W3}/><circle cx="706" cy="312" r="7" fill="#C9BEDF" {W2}/>
<circle cx="746" cy="312" r="20" fill="#6D5C86" {W3}/><circle cx="746" cy="312" r="7" fill="#C9BEDF" {W2}/>
<circle cx="752" cy="342" r="4.5" fill="{CORAL}" {W2}/>
<rect x="704" y="352" width="40" height="8" rx="4" fill="#8A7AA6"/>''')

# ---------------------------------------------------------------- film strip
holes = "".join(f'<rect x="{x}" y="{y}" width="16" height="10" rx="3" fill="{CREAM}"/>'
                for x in range(-22, 840, 30) for y in (201, 347))
part("mc_strip", f'''<rect x="-30" y="193" width="880" height="172" rx="12" fill="{PLUM}" fill-opacity="0.15"/>
<rect x="-30" y="188" width="880" height="172" rx="12" fill="{PLUM}"/>
{holes}
<rect x="-30" y="216" width="880" height="124" fill="#4C3A5E"/>''', (0, 1600))

# ---------------------------------------------------------------- photo cards (around 0, 0)
back_stars = "".join(f'<polygon points="{star(x, y, r, r * 0.45)}" fill="#B7A2F7"/>'
                     for x, y, r in [(-28, -40, 6), (28, -40, 6), (-28, 40, 6), (28, 40, 6)])
part("mc_card_back", f'''<rect x="-48" y="-60" width="96" height="120" rx="11" fill="{PURPLE}" {W3}/>
<rect x="-40" y="-52" width="80" height="104" rx="7" fill="none" stroke="#B7A2F7" stroke-width="3"/>
{back_stars}
<circle cx="0" cy="0" r="22" fill="#7C5BE0" {W25}/>
<polygon points="{star(0, 1, 16, 7)}" fill="{SUN}" {W2}/>''', (900, 100))
part("mc_card_front", f'''<rect x="-48" y="-60" width="96" height="120" rx="11" fill="#FFFFFF" {W3}/>
<rect x="-40" y="-52" width="80" height="88" rx="6" fill="url(#mc_photo)" {W2}/>
<path d="M-40,22 L40,22 L40,30 Q40,36 34,36 L-34,36 Q-40,36 -40,30 Z" fill="#F9E3C6"/>
<polygon points="{star(0, 47, 6.5, 3)}" fill="{PINK}" {W2}/>''', (1020, 100))
part("mc_card_shadow", f'<ellipse cx="0" cy="66" rx="44" ry="7" fill="{PLUM}" fill-opacity="0.35"/>', (1140, 100))

# ---------------------------------------------------------------- marks (around 0, 0)
part("mc_tick", f'''<circle cx="0" cy="4" r="50" fill="{PLUM}" fill-opacity="0.2"/>
<circle cx="0" cy="0" r="50" fill="{MINT}" {W3}/>
<circle cx="0" cy="0" r="41" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.5"/>
<path d="M-22,2 L-7,18 L24,-16" stroke="{PLUM}" stroke-width="17" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<path d="M-22,2 L-7,18 L24,-16" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" stroke-linejoin="round" fill="none"/>''', (960, 260))
part("mc_cross", f'''<circle cx="0" cy="4" r="50" fill="{PLUM}" fill-opacity="0.2"/>
<circle cx="0" cy="0" r="50" fill="{CORAL}" {W3}/>
<circle cx="0" cy="0" r="41" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.5"/>
<path d="M-18,-18 L18,18 M18,-18 L-18,18" stroke="{PLUM}" stroke-width="17" stroke-linecap="round" fill="none"/>
<path d="M-18,-18 L18,18 M18,-18 L-18,18" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" fill="none"/>''', (1080, 260))
part("mc_sparkle", f'<path d="M0,-16 Q2,-2 16,0 Q2,2 0,16 Q-2,2 -16,0 Q-2,-2 0,-16 Z" fill="{SUN}" {W2}/>', (1180, 260))

# ---------------------------------------------------------------- hints (around 0, 0)
# A pointing hand, fingertip at (0, 0), pointing up.
part("mc_hand", f'''<path d="M-7,2 Q-7,-4 0,-4 Q7,-4 7,2 L7,28 L-7,28 Z" fill="#FFE2CC" {W3}/>
<path d="M-18,24 Q-20,16 -12,16 L14,16 Q24,16 24,28 L24,44 Q24,60 8,60 L-6,60 Q-20,60 -20,46 Z" fill="#FFE2CC" {W3}/>
<path d="M7,26 L7,36 M15,22 Q16,28 15,36" stroke="{PLUM}" stroke-width="2.2" stroke-linecap="round" fill="none"/>
<path d="M-20,34 Q-30,30 -30,40 Q-28,48 -18,48" fill="#FFE2CC" {W3}/>
<path d="M-16,60 L-16,72 L18,72 L18,60" fill="{PINK}" {W3}/>''', (1260, 240))
part("mc_hint_label", f'''<rect x="-150" y="-30" width="300" height="64" rx="32" fill="{PLUM}" fill-opacity="0.2"/>
<rect x="-150" y="-34" width="300" height="64" rx="32" fill="{CREAM}" {W3}/>''', (1060, 400))

# ---------------------------------------------------------------- story panel (around 0, 0)
clap = "".join(f'<path d="M{x},-170 L{x + 30},-170 L{x + 10},-138 L{x - 20},-138 Z" fill="#FFFFFF"/>'
               for x in range(-250, 260, 60))
part("mc_story_panel", f'''<rect x="-270" y="-160" width="540" height="336" rx="30" fill="{PLUM}" fill-opacity="0.25"/>
<rect x="-270" y="-170" width="540" height="336" rx="30" fill="{CREAM}" {W3}/>
<clipPath id="mc_clap_clip"><rect x="-270" y="-170" width="540" height="32"/></clipPath>
<path d="M-240,-170 L240,-170 Q270,-170 270,-140 L270,-138 L-270,-138 L-270,-140 Q-270,-170 -240,-170 Z" fill="{PLUM}"/>
<g clip-path="url(#mc_clap_clip)">{clap}</g>
<path d="M-270,-138 L270,-138" stroke="{PLUM}" stroke-width="3" fill="none"/>
<rect x="-248" y="-116" width="496" height="252" rx="20" fill="none" stroke="#F3D9B8" stroke-width="3"/>''', (400, 900))
part("mc_veil", f'<rect x="0" y="0" width="800" height="600" fill="{PLUM}" fill-opacity="0.38"/>', (0, 600))
# Little pictures of how the game goes: cards face down, a finger tapping.
part("mc_story_arrow", f'''<path d="M-22,-8 L6,-8 L6,-20 L26,0 L6,20 L6,8 L-22,8 Z" fill="{SUN}" {W25}/>''', (1320, 420))

# ---------------------------------------------------------------- hit box
part("mc_hitbox", '<rect x="0" y="0" width="800" height="600" fill="#FFFFFF"/>', (0, 1200))

SVG_TEXT = sheet.svg(1400, 2000, first=["mc_set", "mc_lights", "mc_camera"], note="""\
The pose memory game. The film set fills the top-left 800 x 600; the strip, the
cards, the marks, the hints and the story panel are drawn around their own
middle and set aside on the sheet.""")

if __name__ == "__main__":
    write_alone(SVG_TEXT, "memory_cards.svg")
