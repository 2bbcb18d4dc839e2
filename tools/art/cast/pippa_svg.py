#!/usr/bin/env python3
"""Writes assets/art/pippa.svg: Pippa's parts laid out as a model sheet.

Cell 0 (0..300 x 0..300) is Pippa assembled at rest, ground point (150, 290).
Every other part is drawn in the same design space and moved to a free spot of
the sheet by a translate on its group; OFFSETS records where, so the timelines
can use pivot + offset as the origin.
"""
from kit import (CORAL, MINT, MIRROR, PINK, PINK_DARK, PINK_LIGHT, PLUM, PURPLE, RED, SKY, SUN, W2, W3, W25,
                 Sheet, star, write_alone)

SKIN = "#FFDCC4"
SKIN_SHADE = "#F6C3A8"
HAIR = "#8A5A3B"
HAIR_DARK = "#6B4329"
HAIR_LIGHT = "#B07B52"
MOUTH = "#7A2E4F"
TONGUE = "#FF8FB1"
IRIS = "#4B2E63"
PUPIL = "#2A1B36"

# Pivots in design space.
GROUND = (150, 290)
NECK = (150, 134)
WAIST = (150, 188)
SHOULDER_R, SHOULDER_L = (130, 153), (170, 153)
ELBOW_R, ELBOW_L = (130, 179), (170, 179)
HIP_R, HIP_L = (139, 212), (161, 212)

sheet = Sheet()
part, OFFSETS = sheet.part, sheet.offsets


# ---------------------------------------------------------------- body
leg = f'''<path d="M133,206 L145,206 L145,270 L133,270 Z" fill="{SKIN}" {W3}/>
<path d="M132.5,262 L145.5,262 L145.5,276 L132.5,276 Z" fill="#FFFFFF" {W25}/>
<path d="M147,280 Q148,290 140,290 L123,290 Q116,290 117.5,283.5 Q120,275 131,274.5 L142,274.5 Q147,275 147,280 Z" fill="#FFFFFF" {W3}/>
<path d="M131,276.5 L146,276.5" stroke="{PINK}" stroke-width="3" stroke-linecap="round"/>
<path d="M121,283 Q123,279 127,278.5" fill="none" stroke="{SKY}" stroke-width="2" stroke-linecap="round" opacity="0.7"/>'''
part("leg_r", leg)
part("leg_l", f'<g {MIRROR}>{leg}</g>')

skirt = f'''<path d="M128,182 Q150,178 172,182 L197,225 Q200,232 192,233.5 Q150,241 108,233.5 Q100,232 103,225 Z" fill="{PINK}" {W3}/>
<path d="M104.5,227.5 Q150,236.5 195.5,227.5" fill="none" stroke="{PINK_LIGHT}" stroke-width="4" stroke-linecap="round"/>
<path d="M139,191 L130,229 M150,192 L150,233 M161,191 L170,229" fill="none" stroke="{PINK_DARK}" stroke-width="2" stroke-linecap="round"/>'''
part("skirt", skirt)

torso = f'''<rect x="143" y="124" width="14" height="28" rx="6" fill="{SKIN}" {W3}/>
<path d="M130,149 Q150,143 170,149 Q177,151 176,160 L171,189 Q150,193 129,189 L124,160 Q123,151 130,149 Z" fill="{PINK}" {W3}/>
<path d="M129.5,183.5 Q150,187.5 170.5,183.5" fill="none" stroke="{PINK_DARK}" stroke-width="2.2" stroke-linecap="round"/>
<path d="M150,147.5 Q140,144 135,149.5 Q137,158 148.5,156 Z" fill="#FFFFFF" {W2}/>
<path d="M150,147.5 Q160,144 165,149.5 Q163,158 151.5,156 Z" fill="#FFFFFF" {W2}/>
<polygon points="{star(150, 170, 10.5, 4.6)}" fill="{SUN}" {W2}/>
<path d="M146.5,167.5 L148.5,166" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round"/>'''
part("torso", torso)

upper_arm = f'''<rect x="124.5" y="152" width="11" height="33" rx="5.5" fill="{SKIN}" {W3}/>
<path d="M118.5,157 Q118,146 130,145.5 Q140.5,146 140.5,157 Q140,166.5 129.5,167 Q119,166.5 118.5,157 Z" fill="{PINK}" {W3}/>
<path d="M121,162.5 Q129.5,167 138.5,162.5" fill="none" stroke="{PINK_LIGHT}" stroke-width="2.4" stroke-linecap="round"/>'''
part("arm_r_upper", upper_arm)
part("arm_l_upper", f'<g {MIRROR}>{upper_arm}</g>')

forearm = f'<rect x="125" y="174" width="10" height="32" rx="5" fill="{SKIN}" {W3}/>'
fist = f'''{forearm}
<circle cx="130" cy="208.5" r="7.5" fill="{SKIN}" {W3}/>
<path d="M135.5,204.5 Q139,207 136.5,211" fill="none" {W2}/>'''


def fingers(lines, palm=(130, 209), r=7):
    """Fingers as plum strokes, palm over them, skin strokes over the palm edge."""
    out = [f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="8.6" stroke-linecap="round"/>' for d in lines]
    out.append(f'<circle cx="{palm[0]}" cy="{palm[1]}" r="{r}" fill="{SKIN}" {W3}/>')
    out += [f'<path d="{d}" fill="none" stroke="{SKIN}" stroke-width="3.6" stroke-linecap="round"/>' for d in lines]
    return "\n".join(out)


open_hand = forearm + "\n" + fingers([
    "M125.5,212 L120.5,219.5", "M128.5,214 L127,223", "M132,214 L133.5,223",
    "M135,212 L139.5,219.5", "M136,206 L141.5,203.5"])
peace_hand = forearm + "\n" + fingers([
    "M127.5,213 L124,224", "M132.5,213 L136.5,224"]) + \
    f'\n<path d="M124.5,210 Q130,213.5 135.5,210" fill="none" {W2}/>'

# Hand variants sit below the body cell.
part("arm_r_lower", fist)
part("arm_l_lower", f'<g {MIRROR}>{fist}</g>')
part("arm_r_lower_open", open_hand, (0, 310))
part("arm_l_lower_open", f'<g {MIRROR}>{open_hand}</g>', (60, 310))
part("arm_r_lower_peace", peace_hand, (120, 310))
part("arm_l_lower_peace", f'<g {MIRROR}>{peace_hand}</g>', (180, 310))

# ---------------------------------------------------------------- face
face_skin = f'''<ellipse cx="107" cy="101" rx="8" ry="10" fill="{SKIN}" {W3}/>
<ellipse cx="193" cy="101" rx="8" ry="10" fill="{SKIN}" {W3}/>
<path d="M108,97 Q104,101 108,106 M192,97 Q196,101 192,106" fill="none" stroke="{SKIN_SHADE}" stroke-width="2.4" stroke-linecap="round"/>
<path d="M150,56 C177,56 194,72 194,96 C194,122 175,138 150,138 C125,138 106,122 106,96 C106,72 123,56 150,56 Z" fill="{SKIN}" {W3}/>'''
part("face_skin", face_skin)


def eye_open(cx, cy, flick):
    return f'''<ellipse cx="{cx}" cy="{cy}" rx="10" ry="12" fill="#FFFFFF" {W25}/>
<ellipse cx="{cx + 0.5}" cy="{cy + 1.5}" rx="7.4" ry="9" fill="{IRIS}"/>
<ellipse cx="{cx + 0.5}" cy="{cy + 2}" rx="4" ry="5" fill="{PUPIL}"/>
<circle cx="{cx - 2.5}" cy="{cy - 3}" r="3.1" fill="#FFFFFF"/>
<circle cx="{cx + 3}" cy="{cy + 5}" r="1.5" fill="#FFFFFF"/>
<path d="M{cx - 10.5},{cy - 1} Q{cx - 9.5},{cy - 12.5} {cx},{cy - 12.5} Q{cx + 9.5},{cy - 12.5} {cx + 10.5},{cy - 1}" fill="none" stroke="{PLUM}" stroke-width="3.4" stroke-linecap="round"/>
<path d="M{cx + flick * 9.5},{cy - 5} L{cx + flick * 14},{cy - 9}" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linecap="round"/>'''


def eye_wide(cx, cy, flick):
    return f'''<ellipse cx="{cx}" cy="{cy - 1}" rx="11" ry="13.5" fill="#FFFFFF" {W25}/>
<ellipse cx="{cx}" cy="{cy}" rx="5.4" ry="6.6" fill="{IRIS}"/>
<ellipse cx="{cx}" cy="{cy + 0.5}" rx="2.8" ry="3.4" fill="{PUPIL}"/>
<circle cx="{cx - 2}" cy="{cy - 2.5}" r="2.2" fill="#FFFFFF"/>
<path d="M{cx + flick * 10.5},{cy - 7} L{cx + flick * 15},{cy - 11}" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linecap="round"/>'''


def eye_closed(cx, cy, flick):
    # Lids down, lashes out: a blink, or eyes shut for a kiss.
    return f'''<path d="M{cx - 10},{cy} Q{cx},{cy + 7} {cx + 10},{cy}" fill="none" stroke="{PLUM}" stroke-width="3.2" stroke-linecap="round"/>
<path d="M{cx + flick * 9},{cy + 1.5} L{cx + flick * 13.5},{cy - 1.5}" fill="none" stroke="{PLUM}" stroke-width="2.4" stroke-linecap="round"/>'''


def eye_happy(cx, cy, flick):
    return f'''<path d="M{cx - 10},{cy + 3} Q{cx},{cy - 9} {cx + 10},{cy + 3}" fill="none" stroke="{PLUM}" stroke-width="3.6" stroke-linecap="round"/>'''


EL, ER = (131, 99), (169, 99)
part("eyes_open", eye_open(*EL, -1) + "\n" + eye_open(*ER, 1))
part("eyes_closed", eye_closed(*EL, -1) + "\n" + eye_closed(*ER, 1), (300, 0))
part("eyes_happy", eye_happy(*EL, -1) + "\n" + eye_happy(*ER, 1), (450, 0))
part("eyes_wide", eye_wide(*EL, -1) + "\n" + eye_wide(*ER, 1), (600, 0))
part("eyes_wink", eye_open(*EL, -1) + "\n" + eye_happy(*ER, 1), (750, 0))

brow = lambda dy: f'<path d="M123,{83 + dy} Q131,{78.5 + dy} 139,{82 + dy} M161,{82 + dy} Q169,{78.5 + dy} 177,{83 + dy}" fill="none" stroke="{PLUM}" stroke-width="2.8" stroke-linecap="round"/>'
part("brows", brow(0))
part("brows_up", brow(-4), (900, 0))

part("nose", f'<path d="M147.5,111 Q150,113.5 152.5,111" fill="none" stroke="#D99A86" stroke-width="2.2" stroke-linecap="round"/>')
part("cheeks", f'''<ellipse cx="121" cy="114" rx="8" ry="5" fill="#FF8FB8" opacity="0.55"/>
<ellipse cx="179" cy="114" rx="8" ry="5" fill="#FF8FB8" opacity="0.55"/>''')

# Eye shadow: a lid patch behind each eye, showing as a crescent above it.
def shade(colour):
    lid = lambda cx: (f'M{cx - 13.5},{100} Q{cx - 13.5},{83} {cx},{82} Q{cx + 13.5},{83} {cx + 13.5},{100} '
                      f'Q{cx + 11},{88.5} {cx},{88} Q{cx - 11},{88.5} {cx - 13.5},{100} Z')
    return f'<path d="{lid(131)} {lid(169)}" fill="{colour}" opacity="0.85"/>'


for i, (name, colour) in enumerate([("blue", SKY), ("green", MINT), ("purple", PURPLE), ("gold", SUN)]):
    part(f"shade_{name}", shade(colour), (300 + 150 * i, 150))

# Cheek glow for the left cheek; the right one is the same picture moved over.
blush = {"c1": PINK, "c2": CORAL, "c3": PURPLE}
for i, (label, colour) in enumerate(blush.items()):
    sheet.defs.append(f'''<radialGradient id="blush_{label}_fill" cx="121" cy="114" r="12" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{colour}" stop-opacity="0.85"/><stop offset="0.6" stop-color="{colour}" stop-opacity="0.55"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>''')
    part(f"blush_{label}", f'<ellipse cx="121" cy="114" rx="12" ry="8" fill="url(#blush_{label}_fill)"/>', (900 + 60 * i, 150))

# Mouths.
part("lip_natural", f'<path d="M140.5,119.5 Q150,128.5 159.5,119.5 Q150,123 140.5,119.5 Z" fill="{MOUTH}" {W25}/>')
lips = {"pink": PINK, "purple": PURPLE, "blue": SKY, "red": RED}
for i, (name, colour) in enumerate(lips.items()):
    part(f"lip_{name}", f'''<path d="M139,119.5 Q144.5,116 150,118.5 Q155.5,116 161,119.5 Q157.5,129.5 150,129.5 Q142.5,129.5 139,119.5 Z" fill="{colour}" {W2}/>
<path d="M141,120.5 Q150,125 159,120.5" fill="none" stroke="{PLUM}" stroke-width="1.8" stroke-linecap="round"/>
<ellipse cx="146.5" cy="126.5" rx="2.6" ry="1.1" fill="#FFFFFF" opacity="0.65"/>''', (300 + 150 * i, 300))

part("mouth_laugh", f'''<path d="M137,116 Q150,118.5 163,116 Q162,134 150,134 Q138,134 137,116 Z" fill="{MOUTH}" {W25}/>
<path d="M142.5,129 Q150,123 157.5,129 Q154,133 150,133 Q146,133 142.5,129 Z" fill="{TONGUE}"/>
<path d="M139.5,117.6 Q150,119.8 160.5,117.6 L160,120.2 Q150,122.6 140,120.2 Z" fill="#FFFFFF"/>''', (900, 300))
part("mouth_o", f'''<ellipse cx="150" cy="122.5" rx="5.5" ry="6.8" fill="{MOUTH}" {W25}/>
<ellipse cx="150" cy="126" rx="3" ry="1.8" fill="{TONGUE}"/>''', (1050, 300))
part("mouth_kiss", f'''<path d="M145,118.5 Q150,115.5 155,118.5 Q158.5,122 155,125.5 Q150,129 145,125.5 Q141.5,122 145,118.5 Z" fill="{PINK}" {W2}/>
<path d="M146.5,122 Q150,123.2 153.5,122" fill="none" stroke="{PLUM}" stroke-width="1.6" stroke-linecap="round"/>''', (1200, 300))
part("mouth_grin", f'''<path d="M138.5,118 Q150,120.5 161.5,118 Q159.5,131 150,131 Q140.5,131 138.5,118 Z" fill="{MOUTH}" {W25}/>
<path d="M143,127 Q150,122.5 157,127 Q154,130.2 150,130.2 Q146,130.2 143,127 Z" fill="{TONGUE}"/>''', (1350, 300))

# A kiss blown from the hand; drawn around (150, 40).
part("kiss_heart", f'''<path d="M150,50 C136,41 137,29 144.5,29 C148,29 150,32 150,34 C150,32 152,29 155.5,29 C163,29 164,41 150,50 Z" fill="{PINK}" {W25}/>
<path d="M142.5,35 Q143.5,32 146,31.5" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>''', (1200, 150))
# A twinkle for the star pose; drawn around (150, 40).
part("sparkle", f'''<path d="M150,26 Q152,38 164,40 Q152,42 150,54 Q148,42 136,40 Q148,38 150,26 Z" fill="{SUN}" {W2}/>''', (1350, 150))

# ---------------------------------------------------------------- hair
def union(circles, fill):
    """Curls: outline under all circles, fill over, so only the outer edge shows."""
    a = "".join(f'<circle cx="{x}" cy="{y}" r="{r + 1.5}" fill="{PLUM}"/>' for x, y, r in circles)
    b = "".join(f'<circle cx="{x}" cy="{y}" r="{r - 1.5}" fill="{fill}"/>' for x, y, r in circles)
    return a + "\n" + b


skin_copy = '<use href="#face_skin" xlink:href="#face_skin"/>'
styles = {
    "style1": f'''<path d="M97,104 C95,62 120,43 150,43 C180,43 205,62 203,104 C203,120 207,134 201,142 Q191,147 184,139 L116,139 Q109,147 99,142 C93,134 97,120 97,104 Z" fill="{HAIR}" {W3}/>
{skin_copy}
<path d="M106.5,93 C105,65 125,51 150,51 C175,51 195,65 193.5,93 Q190,81 183,79 Q176,84 170,77.5 Q161,84 154,77 Q146,84 139,77.5 Q131,84 125,78.5 Q117,81 114,85 Q109,88 106.5,93 Z" fill="{HAIR}" {W3}/>
<path d="M106,88 Q99,112 102.5,133 Q106,141 114,139.5 Q118.5,137 117,131.5 Q110,117 113,92 Z" fill="{HAIR}" {W3}/>
<path d="M194,88 Q201,112 197.5,133 Q194,141 186,139.5 Q181.5,137 183,131.5 Q190,117 187,92 Z" fill="{HAIR}" {W3}/>
<path d="M124,60 Q138,51.5 158,53" fill="none" stroke="{HAIR_LIGHT}" stroke-width="4" stroke-linecap="round"/>''',
    "style2": f'''<path d="M106,93 C91,88 76,102 77,124 C78,141 87,151 95,154 C92,141 97,126 108,112 Z" fill="{HAIR}" {W3}/>
<path d="M194,93 C209,88 224,102 223,124 C222,141 213,151 205,154 C208,141 203,126 192,112 Z" fill="{HAIR}" {W3}/>
<path d="M85,112 Q83,125 88,137 M215,112 Q217,125 212,137" fill="none" stroke="{HAIR_DARK}" stroke-width="2.2" stroke-linecap="round"/>
<path d="M102,101 C100,63 122,46 150,46 C178,46 200,63 198,101 Z" fill="{HAIR}" {W3}/>
{skin_copy}
<path d="M106,94 C105,65 125,52 150,52 C175,52 195,66 194,92 Q186,79 171,75 Q152,80 136,69.5 Q121,77 106,94 Z" fill="{HAIR}" {W3}/>
<path d="M128,59 Q141,52.5 156,53.5" fill="none" stroke="{HAIR_LIGHT}" stroke-width="4" stroke-linecap="round"/>
<path d="M105,92 L92,83.5 Q87,92.5 92.5,101 Z M105,92 L118,83.5 Q123,92.5 117.5,101 Z" fill="{PINK}" {W25}/>
<circle cx="105" cy="92" r="4" fill="{PINK_DARK}" {W2}/>
<path d="M195,92 L182,83.5 Q177,92.5 182.5,101 Z M195,92 L208,83.5 Q213,92.5 207.5,101 Z" fill="{PINK}" {W25}/>
<circle cx="195" cy="92" r="4" fill="{PINK_DARK}" {W2}/>''',
    "style3": union([(156, 37, 9), (165, 24, 11), (181, 18, 11), (196, 25, 10), (203, 40, 10),
                     (201, 56, 9), (194, 70, 8), (188, 81, 6.5)], HAIR) + f'''
<path d="M176,21 Q181,18 186,20 M197,38 Q201,42 200,47" fill="none" stroke="{HAIR_DARK}" stroke-width="2.2" stroke-linecap="round"/>
<path d="M102,101 C100,63 122,46 150,46 C178,46 200,63 198,101 Z" fill="{HAIR}" {W3}/>
<ellipse cx="153" cy="47" rx="10" ry="5.5" fill="{SUN}" {W25}/>
{skin_copy}
<path d="M106,95 C104,66 125,52 150,52 C175,52 196,66 194,95 Q191,84 183,83 Q181,74 171,76 Q165,69.5 157,75 Q150,68 142.5,75 Q134.5,70 128.5,77 Q118.5,75 118,83.5 Q108.5,84.5 106,95 Z" fill="{HAIR}" {W3}/>
<path d="M127,60 Q140,53 156,54" fill="none" stroke="{HAIR_LIGHT}" stroke-width="4" stroke-linecap="round"/>''',
    "style4": f'''<circle cx="150" cy="38" r="18" fill="{HAIR}" {W3}/>
<path d="M138,33 Q145,24 157,26" fill="none" stroke="{HAIR_LIGHT}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M102,101 C100,63 122,46 150,46 C178,46 200,63 198,101 Z" fill="{HAIR}" {W3}/>
{skin_copy}
<path d="M106,95 C104,65 125,52 150,52 C175,52 196,65 194,95 Q186,74 163,69 Q150,73 137,69 Q114,74 106,95 Z" fill="{HAIR}" {W3}/>
<path d="M150,54 Q149,62 148,69" fill="none" stroke="{HAIR_DARK}" stroke-width="2.2" stroke-linecap="round"/>
<path d="M125,62 Q134,56 142,55" fill="none" stroke="{HAIR_LIGHT}" stroke-width="4" stroke-linecap="round"/>
<path d="M150,56 L123.5,42 Q114,55 125,68.5 Z M150,56 L176.5,42 Q186,55 175,68.5 Z" fill="{PURPLE}" {W3}/>
<path d="M129,51 L138,55.5 M171,51 L162,55.5" fill="none" stroke="#B9A2F7" stroke-width="2.4" stroke-linecap="round"/>
<ellipse cx="150" cy="56" rx="6.5" ry="5.5" fill="#7354D9" {W25}/>''',
}
for i, (sid, body) in enumerate(styles.items()):
    part(sid, body, (0, 0) if sid == "style1" else (300 + 150 * (i - 1), 450))

# ---------------------------------------------------------------- sheet
SVG_TEXT = sheet.svg(1560, 620, xlink=True, first=[
    "leg_r", "leg_l", "skirt", "torso", "face_skin", "style1", "eyes_open", "brows", "nose", "cheeks", "lip_natural",
    "arm_r_upper", "arm_r_lower", "arm_l_upper", "arm_l_lower"], note="""\
Pippa. The girl at rest stands in the top-left cell, feet at (150, 290);
every other part is drawn in the same space and moved aside on the sheet.""")

if __name__ == "__main__":
    write_alone(SVG_TEXT, "pippa.svg")
