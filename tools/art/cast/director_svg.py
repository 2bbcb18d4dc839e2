#!/usr/bin/env python3
"""Writes assets/art/director.svg: the director's parts as a model sheet, and his
thinking and speech bubbles. The director at rest stands in the top-left cell,
feet at (150, 290)."""
from kit import CREAM, MIRROR, PLUM, SUN, W2, W3, W25, Sheet, write_alone

SKIN = "#F9CBA7"
SKIN_DARK = "#EBA985"
RED = "#E8414F"
RED_DARK = "#C22F43"
STRIPE = "#5B63C9"
TROUSERS = "#4A3A63"
SUN_DARK = "#F2B51C"
MOUTH = "#7A2E4F"

sheet = Sheet()
part, OFFSETS = sheet.part, sheet.offsets


# Legs and shoes.
part("dir_legs", f'''<path d="M126,258 L146,258 L145,281 L127,281 Z" fill="{TROUSERS}" {W3}/>
<path d="M154,258 L174,258 L173,281 L155,281 Z" fill="{TROUSERS}" {W3}/>
<path d="M145.5,281 Q147,290 139,290 L119,290 Q112,290 113.5,284.5 Q116,278.5 126,278.5 L142,278.5 Q146,278.5 145.5,281 Z" fill="{PLUM}" {W25}/>
<path d="M154.5,281 Q153,290 161,290 L181,290 Q188,290 186.5,284.5 Q184,278.5 174,278.5 L158,278.5 Q154,278.5 154.5,281 Z" fill="{PLUM}" {W25}/>
<path d="M119,283 Q121,281 125,280.5 M181,283 Q179,281 175,280.5" fill="none" stroke="#8A7AA6" stroke-width="1.8" stroke-linecap="round"/>''')

# The round body in a striped shirt, with a red neckerchief.
stripes = "".join(
    f'<path d="M90,{y} L210,{y}" stroke="{STRIPE}" stroke-width="6.5"/>' for y in range(172, 270, 14))
part("dir_body", f'''<clipPath id="dir_body_clip"><ellipse cx="150" cy="213" rx="56" ry="54"/></clipPath>
<ellipse cx="150" cy="213" rx="56" ry="54" fill="{CREAM}"/>
<g clip-path="url(#dir_body_clip)">{stripes}</g>
<ellipse cx="150" cy="213" rx="56" ry="54" fill="none" {W3}/>
<path d="M128,166 Q150,176 172,166 L165,182 Q150,189 135,182 Z" fill="{RED}" {W25}/>
<path d="M150,182 L143,199 Q150,203 157,199 Z" fill="{RED}" {W25}/>
<circle cx="150" cy="181" r="4.5" fill="{RED_DARK}" {W2}/>''')

# Head: face, big nose, ears, beret. Eyes and mouth are separate.
part("dir_head", f'''<ellipse cx="115" cy="130" rx="6.5" ry="9" fill="{SKIN}" {W25}/>
<ellipse cx="185" cy="130" rx="6.5" ry="9" fill="{SKIN}" {W25}/>
<circle cx="150" cy="128" r="35" fill="{SKIN}" {W3}/>
<path d="M112,112 C108,92 126,78 152,78 C178,78 196,90 190,110 Q172,101 150,102 Q128,102 112,112 Z" fill="{RED}" {W3}/>
<path d="M114.5,107.5 Q150,95 188,106" fill="none" stroke="{RED_DARK}" stroke-width="4" stroke-linecap="round"/>
<path d="M150,78 L152,68" fill="none" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>
<path d="M128,88 Q140,81 156,82" fill="none" stroke="#F47A86" stroke-width="3.5" stroke-linecap="round"/>
<ellipse cx="150" cy="136" rx="8.5" ry="7" fill="{SKIN_DARK}" {W25}/>
<ellipse cx="147" cy="133.5" rx="2.5" ry="1.6" fill="#FFFFFF" opacity="0.6"/>
<path d="M137,143.5 Q128,141 122,146 Q127,147 131,146 M163,143.5 Q172,141 178,146 Q173,147 169,146" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linecap="round"/>
<path d="M137,143.5 Q150,139.5 163,143.5" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linecap="round"/>
<ellipse cx="126" cy="140" rx="5.5" ry="3.5" fill="#FF8FA0" opacity="0.5"/>
<ellipse cx="174" cy="140" rx="5.5" ry="3.5" fill="#FF8FA0" opacity="0.5"/>''')

eye = lambda cx: f'''<ellipse cx="{cx}" cy="122" rx="4" ry="5" fill="{PLUM}"/>
<circle cx="{cx - 1.2}" cy="120.3" r="1.4" fill="#FFFFFF"/>'''
part("dir_eyes", eye(138) + eye(162) + f'''
<path d="M131,112 Q138,108.5 144,111.5 M156,111.5 Q162,108.5 169,112" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linecap="round"/>''')
part("dir_eyes_closed", f'''<path d="M133.5,122.5 Q138,125.5 142.5,122.5 M157.5,122.5 Q162,125.5 166.5,122.5" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linecap="round"/>
<path d="M131,112 Q138,108.5 144,111.5 M156,111.5 Q162,108.5 169,112" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linecap="round"/>''', (300, 0))
part("dir_eyes_happy", f'''<path d="M133,124 Q138,116.5 143,124 M157,124 Q162,116.5 167,124" fill="none" stroke="{PLUM}" stroke-width="3" stroke-linecap="round"/>
<path d="M131,110 Q138,105.5 144,108.5 M156,108.5 Q162,105.5 169,110" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linecap="round"/>''', (450, 0))

part("dir_mouth_smile", f'<path d="M142,150 Q150,155.5 158,150" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linecap="round"/>')
part("dir_mouth_open", f'''<path d="M141,148.5 Q150,150 159,148.5 Q158,159 150,159 Q142,159 141,148.5 Z" fill="{MOUTH}" {W25}/>
<path d="M145,155.5 Q150,152.5 155,155.5 Q153,158 150,158 Q147,158 145,155.5 Z" fill="#FF8FB1"/>''', (600, 0))
part("dir_mouth_o", f'''<ellipse cx="150" cy="152.5" rx="5" ry="6" fill="{MOUTH}" {W25}/>''', (750, 0))

# Arms: upper arm in the shirt, forearm with the hand. His right arm is on the
# viewer's left; the megaphone is in his left hand.
upper = f'''<rect x="99" y="176" width="15" height="30" rx="7.5" fill="{CREAM}" {W3}/>
<path d="M99.5,186 L113.5,186 M99.5,197 L113.5,197" stroke="{STRIPE}" stroke-width="5"/>
<rect x="99" y="176" width="15" height="30" rx="7.5" fill="none" {W3}/>'''
part("dir_arm_r_upper", upper)
part("dir_arm_l_upper", f'<g {MIRROR}>{upper}</g>')
forearm = f'<rect x="100" y="198" width="13" height="26" rx="6.5" fill="{SKIN}" {W3}/>'
hand = f'<circle cx="106.5" cy="228" r="8.5" fill="{SKIN}" {W3}/>'
part("dir_arm_r_lower", forearm + hand)
thumb = f'''{forearm}
<rect x="98" y="221" width="17" height="14" rx="6" fill="{SKIN}" {W3}/>
<path d="M104,221 L104,209.5" stroke="{PLUM}" stroke-width="9.6" stroke-linecap="round"/>
<path d="M104,221.5 L104,209.5" stroke="{SKIN}" stroke-width="4.2" stroke-linecap="round"/>
<path d="M101,227 L112,227 M101,231 L111,231" stroke="{PLUM}" stroke-width="1.6" stroke-linecap="round"/>'''
part("dir_arm_r_thumb", thumb, (300, 60))
# The megaphone in his left hand: hanging down at rest, and held up to speak (its
# cone across the hand, so that with the forearm raised it points away from him).
cone = lambda x0, x1: (f'<path d="M{x0},224 L{x1},209 L{x1},247 L{x0},232 Z" fill="{SUN}" {W3}/>'
                       f'<ellipse cx="{x1}" cy="228" rx="5.5" ry="19" fill="#FFFFFF" {W3}/>'
                       f'<path d="M{x0 + 6},222.5 L{x1 - 4},212" stroke="#FFE68A" stroke-width="3" stroke-linecap="round"/>')
down = f'''{forearm}
<g transform="rotate(90 106.5 228)">{cone(112, 146)}</g>
{hand}'''
# Held up: the cone sits on top of the fist, its mouthpiece to the outer side.
up = f'''{forearm}
<path d="M104.5,232 L104.5,241" stroke="{PLUM}" stroke-width="8" stroke-linecap="round"/>
<path d="M104.5,232 L104.5,241" stroke="{SUN_DARK}" stroke-width="3.4" stroke-linecap="round"/>
<path d="M97,240 L133,227 L133,263 L97,250 Z" fill="{SUN}" {W3}/>
<ellipse cx="133" cy="245" rx="5.5" ry="18" fill="#FFFFFF" {W3}/>
<path d="M103,240 L129,231" stroke="#FFE68A" stroke-width="3" stroke-linecap="round"/>
{hand}'''
part("dir_arm_l_megaphone", f'<g {MIRROR}>{down}</g>')
part("dir_arm_l_megaphone_up", f'<g {MIRROR}>{up}</g>', (400, 60))

# Bubbles. The thinking bubble is drawn around (0, 0) in a cell of its own.
part("dir_think_bubble", f'''<path d="M-70,-42 C-92,-44 -96,-12 -80,-4 C-98,12 -80,40 -58,34 C-54,56 -20,60 -8,46 C6,62 40,58 46,40 C70,48 90,26 78,6 C96,-6 88,-40 66,-38 C62,-62 30,-66 18,-52 C6,-68 -30,-68 -38,-52 C-50,-64 -76,-60 -70,-42 Z" fill="#FFFFFF" {W3}/>''', (150, 420))
part("dir_think_puffs", f'''<circle cx="-70" cy="66" r="10" fill="#FFFFFF" {W25}/>
<circle cx="-86" cy="88" r="6.5" fill="#FFFFFF" {W25}/>
<circle cx="-96" cy="104" r="4" fill="#FFFFFF" {W2}/>''', (150, 420))
part("dir_speech_bubble", f'''<path d="M-62,-30 Q-62,-40 -52,-40 L52,-40 Q62,-40 62,-30 L62,22 Q62,32 52,32 L-14,32 L-34,50 L-30,32 L-52,32 Q-62,32 -62,22 Z" fill="#FFFFFF" {W3}/>''', (400, 420))
part("dir_speech_burst", f'''<path d="M0,-52 L14,-36 L36,-44 L34,-22 L58,-14 L40,2 L54,20 L30,22 L26,44 L8,30 L-8,46 L-16,26 L-40,32 L-32,10 L-54,0 L-34,-12 L-42,-34 L-18,-30 Z" fill="{SUN}" {W3} opacity="0.95"/>''', (650, 420))

SVG_TEXT = sheet.svg(1000, 520, defs=False, first=[
    "dir_legs", "dir_body", "dir_arm_r_upper", "dir_arm_r_lower", "dir_head", "dir_eyes", "dir_mouth_smile",
    "dir_arm_l_upper", "dir_arm_l_megaphone"], note="""\
The director. He stands at rest in the top-left cell, feet at (150, 290); his
other faces, hands and his bubbles are drawn in the same space, moved aside.""")

if __name__ == "__main__":
    write_alone(SVG_TEXT, "director.svg")
