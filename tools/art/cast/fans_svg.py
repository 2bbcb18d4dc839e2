#!/usr/bin/env python3
"""Writes assets/art/fans.svg: the ten fans of the fan meeting, each built from parts
(back arm, body, head, face, hair in front, front arm with the fan's prop) so that the
timelines in fans_json.py can move them.

Every fan is drawn facing right (towards Pippa at the left counter) around its own
(0, 0), the point the stage places it at; its feet are at (0, FEET). Each part is then
moved to its own spot on the sheet (OFFSETS). The faces and the effects are shared.
"""
from kit import CORAL, CREAM, MINT, PINK, PLUM, PURPLE, SKY, SUN, W2, W3, Sheet, star, write_alone

FEET = 175.0
NECK = (0.0, -48.0)           # the head turns about it
SHOULDER_F = (24.0, -30.0)    # front arm (towards Pippa)
SHOULDER_B = (-24.0, -30.0)   # back arm
HEAD = (0.0, -95.0)           # the middle of the face

# Each fan: kind, skin, hair colour and style, top colour, trousers, extras.
FANS = {
    1: dict(kind="selfie", skin="#F6D2B5", hair="#5A3A2A", style="ponytail", top=PURPLE, legs="#5A6FB0",
            extra="hoodie"),
    2: dict(kind="autograph", skin="#F2C6A0", hair="#F4F1EC", style="bald", top=MINT, legs="#7C6A58",
            extra="glasses_moustache"),
    3: dict(kind="photo", skin="#C98B5E", hair="#2E2238", style="cap", top=SKY, legs="#4C5A7A", extra="beard"),
    4: dict(kind="interview", skin="#F6D2B5", hair="#D9542E", style="curls", top=CORAL, legs=PLUM, extra="earrings"),
    5: dict(kind="selfie", skin="#F2C6A0", hair="#F2C14E", style="spiky", top=SUN, legs="#5EA0D8", extra="stripes"),
    6: dict(kind="selfie", skin="#EFC9AE", hair="#C9C3CF", style="bun", top=PINK, legs="#8E6CAF",
            extra="pearls_glasses"),
    7: dict(kind="autograph", skin="#8D5A3B", hair="#2A1A22", style="braids", top="#FF9BC4", legs="#5EA0D8",
            extra="overalls"),
    8: dict(kind="photo", skin="#F6D8C0", hair="#3B2A4A", style="bob", top="#B79BF2", legs="#3B4A6A",
            extra="beret_glasses"),
    9: dict(kind="interview", skin="#6E4530", hair="#2A1A22", style="afro", top=PURPLE, legs="#2E2840", extra="tie"),
    10: dict(kind="interview", skin="#E8B48E", hair="#7A4A2A", style="quiff", top=MINT, legs="#5A6FB0",
             extra="headphones"),
}
KIDS = {5: 0.8, 7: 0.8}           # drawn at adult size, placed smaller (fans_json.py)
HEAD_R = {1: (36, 40), 2: (38, 40), 3: (38, 41), 4: (36, 39), 5: (37, 39), 6: (37, 39), 7: (36, 38),
          8: (36, 40), 9: (38, 41), 10: (36, 40)}

# Every part is drawn around the fan's (0, 0) and put on the next free spot of the sheet.
sheet = Sheet(grid=(400, 400, 16, 420, 520))
part, defs, OFFSETS = sheet.part, sheet.defs, sheet.offsets


def darker(hexc, k=0.8):
    r, g, b = (int(hexc[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * k), int(g * k), int(b * k))


# ---------------------------------------------------------------- props
def phone(x, y, rot=0):
    return f'''<g transform="translate({x} {y}) rotate({rot})">
<rect x="-11" y="-19" width="22" height="38" rx="5" fill="{PINK}" {W2}/>
<rect x="-7" y="-14" width="14" height="24" rx="2" fill="{SKY}"/>
<circle cx="0" cy="14" r="2" fill="{CREAM}"/></g>'''


def notebook(x, y, rot=0):
    return f'''<g transform="translate({x} {y}) rotate({rot})">
<rect x="-24" y="-17" width="48" height="34" rx="4" fill="{CREAM}" {W2}/>
<path d="M0,-17 L0,17" stroke="{PLUM}" stroke-width="2" fill="none"/>
<path d="M-18,-7 L-5,-7 M-18,0 L-5,0 M-18,7 L-8,7" stroke="#C9B6D9" stroke-width="2" fill="none" stroke-linecap="round"/>
<polygon points="{star(12, 0, 7, 3)}" fill="{SUN}" stroke="{PLUM}" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M20,-26 L30,-4" stroke="{PLUM}" stroke-width="7" stroke-linecap="round" fill="none"/>
<path d="M20,-26 L30,-4" stroke="{SKY}" stroke-width="3.5" stroke-linecap="round" fill="none"/></g>'''


def big_camera(x, y, rot=0):
    return f'''<g transform="translate({x} {y}) rotate({rot})">
<rect x="-30" y="-20" width="52" height="38" rx="7" fill="#5A4A70" {W2}/>
<rect x="-22" y="-28" width="18" height="10" rx="3" fill="#5A4A70" {W2}/>
<rect x="14" y="-12" width="24" height="24" rx="4" fill="#4A3D5E" {W2}/>
<circle cx="38" cy="0" r="14" fill="#6D5C86" {W2}/>
<circle cx="38" cy="0" r="8" fill="{SKY}" {W2}/>
<circle cx="35" cy="-3" r="2.5" fill="#FFFFFF"/>
<rect x="-26" y="-16" width="8" height="5" rx="2" fill="{SUN}"/></g>'''


def microphone(x, y, rot=0):
    return f'''<g transform="translate({x} {y}) rotate({rot})">
<path d="M0,6 L0,40" stroke="{PLUM}" stroke-width="10" stroke-linecap="round" fill="none"/>
<path d="M0,6 L0,40" stroke="{CORAL}" stroke-width="6" stroke-linecap="round" fill="none"/>
<rect x="-9" y="10" width="18" height="12" rx="3" fill="{SKY}" {W2}/>
<circle cx="0" cy="-4" r="12" fill="#C9BEDF" {W2}/>
<path d="M-8,-8 L8,-8 M-10,-2 L10,-2" stroke="#8A7AA6" stroke-width="1.5" fill="none"/></g>'''


def notepad(x, y, rot=0):
    return f'''<g transform="translate({x} {y}) rotate({rot})">
<rect x="-13" y="-17" width="26" height="34" rx="3" fill="#FFFFFF" {W2}/>
<path d="M-13,-17 L13,-17" stroke="{CORAL}" stroke-width="4" fill="none"/>
<path d="M-8,-6 L8,-6 M-8,1 L8,1 M-8,8 L4,8" stroke="#C9B6D9" stroke-width="2" fill="none" stroke-linecap="round"/></g>'''


PROP = {"selfie": phone, "autograph": notebook, "photo": big_camera, "interview": microphone}


# ---------------------------------------------------------------- arms
def arm(shoulder, elbow, hand, colour, skin, sleeve_end=1.0):
    """An arm as a bent tube: sleeve to the elbow and a little beyond, then skin, and a hand."""
    (sx, sy), (ex, ey), (hx, hy) = shoulder, elbow, hand
    mx, my = ex + (hx - ex) * 0.35 * sleeve_end, ey + (hy - ey) * 0.35 * sleeve_end
    return f'''<path d="M{sx},{sy} L{ex},{ey} L{hx},{hy}" stroke="{PLUM}" stroke-width="19" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<path d="M{sx},{sy} L{ex},{ey} L{hx},{hy}" stroke="{skin}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<path d="M{sx},{sy} L{ex},{ey} L{mx},{my}" stroke="{colour}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<circle cx="{hx}" cy="{hy}" r="9" fill="{skin}" {W3}/>'''


def front_arms(i, f):
    """Front arm: 'hold' the prop at the chest, 'act' it raised towards Pippa."""
    kind, sk, top = f["kind"], f["skin"], f["top"]
    s = SHOULDER_F
    if kind == "selfie":
        hold = arm(s, (40, 4), (44, -18), top, sk) + phone(46, -34, 8)
        act = arm(s, (62, -56), (74, -102), top, sk) + phone(76, -120, -12)
    elif kind == "autograph":
        hold = arm(s, (34, 10), (58, 24), top, sk) + notebook(74, 20, -6)
        # Held out low, for Pippa to sign.
        act = arm(s, (52, 16), (88, 42), top, sk) + notebook(108, 46, -4)
    elif kind == "photo":
        hold = arm(s, (36, 12), (52, 14), top, sk) + big_camera(52, 4, 0)
        act = arm(s, (44, -24), (40, -76), top, sk) + big_camera(44, -92, 0)
    else:
        hold = arm(s, (40, 8), (48, -8), top, sk) + microphone(50, -26, 10)
        act = arm(s, (60, -4), (92, 14), top, sk) + microphone(98, -2, 55)
    part(f"f{i}_front_hold", hold)
    part(f"f{i}_front_act", act)


def back_arms(i, f):
    kind, sk, top = f["kind"], f["skin"], f["top"]
    s = SHOULDER_B
    rest = arm(s, (-32, 6), (-30, 40), top, sk)
    if kind == "interview":
        rest = arm(s, (-30, 6), (-12, 30), top, sk) + notepad(-6, 26, -10)
    part(f"f{i}_back_rest", rest)
    # Waving hello.
    part(f"f{i}_back_wave", arm(s, (-50, -52), (-46, -96), top, sk) +
         f'<path d="M-58,-106 L-62,-118 M-46,-110 L-46,-124 M-34,-106 L-30,-118" stroke="{PLUM}" stroke-width="2.5" stroke-linecap="round" fill="none"/>')
    # Looking at the wrist watch: the hand before the face.
    part(f"f{i}_back_watch", arm(s, (-8, 8), (18, -40), top, sk) +
         f'''<circle cx="14" cy="-30" r="9" fill="{SUN}" {W2}/><circle cx="14" cy="-30" r="5.5" fill="#FFFFFF"/>
<path d="M14,-30 L14,-34 M14,-30 L17,-29" stroke="{PLUM}" stroke-width="1.5" stroke-linecap="round" fill="none"/>''')


# ---------------------------------------------------------------- bodies
def body(i, f):
    top, legs, ex = f["top"], f["legs"], f["extra"]
    dk = darker(top)
    shoes = '<path d="M-32,{0} Q-34,{1} -20,{1} L-4,{1} L-4,{0} Z M4,{0} L4,{1} L22,{1} Q36,{1} 32,{0} Z" fill="{2}" {3}/>'.format(
        FEET, FEET - 12, PLUM, W2)
    lower = f'''<path d="M-30,60 L-28,{FEET - 10} L-4,{FEET - 10} L0,80 L4,{FEET - 10} L28,{FEET - 10} L30,60 Z" fill="{legs}" {W3}/>
{shoes}'''
    shirt = f'<path d="M-30,-43 Q-44,-38 -42,-10 L-36,70 L36,70 L42,-10 Q44,-38 30,-43 Q0,-34 -30,-43 Z" fill="{top}" {W3}/>'
    deco = ""
    if ex == "hoodie":
        deco = (f'<path d="M-20,-36 Q0,-18 20,-36" fill="none" stroke="{dk}" stroke-width="5" stroke-linecap="round"/>'
                f'<path d="M-7,-26 L-9,4 M7,-26 L9,4" stroke="{CREAM}" stroke-width="3" stroke-linecap="round" fill="none"/>'
                f'<path d="M-22,40 L22,40 L18,60 L-18,60 Z" fill="{dk}" {W2}/>')
    elif ex == "glasses_moustache":
        deco = (f'<path d="M0,-34 L0,66" stroke="{dk}" stroke-width="3" fill="none"/>'
                + "".join(f'<circle cx="6" cy="{y}" r="3" fill="{CREAM}" {W2}/>' for y in (-14, 10, 34)))
    elif ex == "beard":
        deco = (f'<path d="M-34,-20 L-34,64 L-12,64 L-12,-32 M34,-20 L34,64 L12,64 L12,-32" fill="#4A8FC0" {W2}/>'
                f'<rect x="16" y="22" width="14" height="12" rx="2" fill="#4A8FC0" {W2}/>')
    elif ex == "earrings":
        deco = (f'<path d="M-30,-36 L-6,10 L-10,-34 Z M30,-36 L6,10 L10,-34 Z" fill="{dk}" {W2}/>'
                f'<circle cx="0" cy="30" r="4" fill="{SUN}" {W2}/><circle cx="0" cy="48" r="4" fill="{SUN}" {W2}/>')
    elif ex == "stripes":
        deco = "".join(f'<path d="M-42,{y} L42,{y}" stroke="{CORAL}" stroke-width="6" fill="none"/>'
                       for y in (0, 24, 48))
        deco = f'<clipPath id="f{i}_clip"><path d="M-30,-43 Q-44,-38 -42,-10 L-36,70 L36,70 L42,-10 Q44,-38 30,-43 Q0,-34 -30,-43 Z"/></clipPath><g clip-path="url(#f{i}_clip)">{deco}</g>' + \
            f'<path d="M-30,-43 Q-44,-38 -42,-10 L-36,70 L36,70 L42,-10 Q44,-38 30,-43 Q0,-34 -30,-43 Z" fill="none" {W3}/>'
    elif ex == "pearls_glasses":
        deco = "".join(f'<circle cx="{x}" cy="{-30 + 0.02 * x * x}" r="3.5" fill="#FFFFFF" {W2}/>'
                       for x in range(-18, 19, 6))
        deco += f'<path d="M-8,-30 L-8,70 M8,-30 L8,70" stroke="{dk}" stroke-width="3" fill="none"/>'
    elif ex == "overalls":
        deco = (f'<path d="M-24,6 L24,6 L34,70 L-34,70 Z" fill="#5EA0D8" {W3}/>'
                f'<path d="M-20,8 L-24,-34 M20,8 L24,-34" stroke="#5EA0D8" stroke-width="7" fill="none" stroke-linecap="round"/>'
                f'<circle cx="-20" cy="8" r="3.5" fill="{SUN}" {W2}/><circle cx="20" cy="8" r="3.5" fill="{SUN}" {W2}/>'
                f'<rect x="-10" y="22" width="20" height="16" rx="3" fill="#4A8AC4" {W2}/>')
    elif ex == "beret_glasses":
        deco = (f'<path d="M-30,-36 Q-14,-6 -6,66 M30,-36 Q14,-6 6,66" stroke="{dk}" stroke-width="4" fill="none"/>'
                f'<path d="M-26,-38 L26,-38 L20,-24 L-20,-24 Z" fill="{CREAM}" {W2}/>')
    elif ex == "tie":
        deco = (f'<path d="M-14,-32 L0,-16 L14,-32 Z" fill="#FFFFFF" {W2}/>'
                f'<path d="M0,-16 L-7,-8 L-4,34 L0,42 L4,34 L7,-8 Z" fill="{SUN}" {W2}/>'
                f'<path d="M-30,-36 L-6,20 M30,-36 L6,20" stroke="{dk}" stroke-width="4" fill="none"/>')
    elif ex == "headphones":
        deco = (f'<path d="M-36,20 L36,20" stroke="{CREAM}" stroke-width="5" fill="none"/>'
                f'<polygon points="{star(0, 0, 14, 6)}" fill="{SUN}" {W2}/>')
    part(f"f{i}_body", f'''{lower}
{shirt}
{deco}
<path d="M-10,-64 L-10,-38 Q0,-32 10,-38 L10,-64 Z" fill="{f["skin"]}" {W3}/>''')


# ---------------------------------------------------------------- heads
def head(i, f):
    rx, ry = HEAD_R[i]
    hx, hy = HEAD
    sk, hc, st = f["skin"], f["hair"], f["style"]
    back = ""
    if st == "ponytail":
        back = f'<path d="M-30,-120 Q-70,-110 -64,-60 Q-58,-30 -40,-24 Q-50,-60 -30,-90 Z" fill="{hc}" {W3}/>'
    elif st == "bun":
        back = f'<circle cx="-6" cy="-142" r="18" fill="{hc}" {W3}/>'
    elif st == "braids":
        back = (f'<path d="M-34,-96 Q-48,-60 -40,-28" stroke="{PLUM}" stroke-width="15" fill="none" stroke-linecap="round"/>'
                f'<path d="M-34,-96 Q-48,-60 -40,-28" stroke="{hc}" stroke-width="10" fill="none" stroke-linecap="round"/>'
                f'<circle cx="-40" cy="-26" r="6" fill="{PINK}" {W2}/>')
    elif st == "afro":
        back = f'<ellipse cx="-4" cy="-108" rx="{rx + 16}" ry="{ry + 12}" fill="{hc}" {W3}/>'
    elif st == "curls":
        back = "".join(f'<circle cx="{x}" cy="{y}" r="15" fill="{hc}" {W3}/>'
                       for x, y in [(-40, -76), (-36, -112), (-14, -134), (14, -134), (36, -114), (-42, -94)])
    elif st == "bob":
        back = f'<path d="M-42,-96 Q-44,-140 0,-140 Q40,-140 40,-96 L40,-70 L-44,-64 Z" fill="{hc}" {W3}/>'
    ears = f'<ellipse cx="-{rx - 4}" cy="{hy + 2}" rx="8" ry="10" fill="{sk}" {W3}/>'
    skin = f'<ellipse cx="{hx}" cy="{hy}" rx="{rx}" ry="{ry}" fill="{sk}" {W3}/>'
    part(f"f{i}_head", f"{back}\n{ears}\n{skin}")
    # The red of an angry face, over the skin and under the features.
    part(f"f{i}_red", f'<ellipse cx="{hx}" cy="{hy}" rx="{rx - 1.5}" ry="{ry - 1.5}" fill="#FF4D4D" fill-opacity="0.55"/>')
    # Hair in front, hats and glasses: over the face.
    top = ""
    if st == "ponytail":
        top = f'<path d="M-36,-100 Q-30,-140 8,-136 Q36,-130 36,-100 Q14,-114 -10,-106 Q-24,-96 -36,-92 Z" fill="{hc}" {W3}/>'
    elif st == "bald":
        top = (f'<path d="M-36,-104 Q-44,-86 -34,-74 L-30,-96 Z M34,-100 Q40,-88 34,-78 L30,-96 Z" fill="{hc}" {W3}/>'
               f'<ellipse cx="-14" cy="-126" rx="8" ry="4" fill="#FFFFFF" fill-opacity="0.5"/>')
    elif st == "cap":
        top = (f'<path d="M-38,-106 Q-36,-140 0,-140 Q36,-140 38,-106 Z" fill="{CORAL}" {W3}/>'
               f'<path d="M-38,-108 L-66,-104 Q-68,-98 -38,-100 Z" fill="{CORAL}" {W2}/>'
               f'<circle cx="0" cy="-138" r="4" fill="{CORAL}" {W2}/>')
    elif st == "curls":
        top = "".join(f'<circle cx="{x}" cy="{y}" r="12" fill="{hc}" {W3}/>'
                      for x, y in [(-26, -120), (-6, -128), (16, -124), (32, -110)])
    elif st == "spiky":
        top = f'<path d="M-36,-100 L-40,-128 L-24,-118 L-18,-146 L-4,-124 L8,-148 L16,-124 L32,-138 L30,-112 L44,-110 L36,-96 Q0,-112 -36,-100 Z" fill="{hc}" {W3}/>'
    elif st == "bun":
        top = f'<path d="M-36,-96 Q-38,-136 0,-136 Q36,-136 36,-100 Q10,-118 -20,-110 Z" fill="{hc}" {W3}/>'
    elif st == "braids":
        top = f'<path d="M-36,-96 Q-36,-134 0,-134 Q34,-134 36,-100 Q0,-116 -36,-96 Z" fill="{hc}" {W3}/>'
    elif st == "bob":
        top = (f'<path d="M-40,-96 Q-34,-136 4,-134 Q38,-132 38,-98 Q10,-112 -12,-104 Q-26,-98 -40,-80 Z" fill="{hc}" {W3}/>'
               f'<path d="M-32,-132 Q-6,-158 28,-136 Q40,-126 30,-124 L-30,-122 Z" fill="{CORAL}" {W3}/>'
               f'<circle cx="0" cy="-150" r="4" fill="{CORAL}" {W2}/>')
    elif st == "afro":
        top = "".join(f'<circle cx="{x}" cy="{y}" r="14" fill="{hc}" {W3}/>'
                      for x, y in [(-34, -124), (-14, -136), (10, -136), (30, -124)])
    elif st == "quiff":
        top = f'<path d="M-36,-100 Q-40,-138 0,-140 Q30,-150 44,-128 Q34,-124 34,-104 Q10,-118 -36,-100 Z" fill="{hc}" {W3}/>'
    ex = f["extra"]
    if ex in ("glasses_moustache", "pearls_glasses", "beret_glasses"):
        top += (f'<circle cx="-7" cy="-99" r="10" fill="#FFFFFF" fill-opacity="0.25" {W2}/>'
                f'<circle cx="19" cy="-99" r="10" fill="#FFFFFF" fill-opacity="0.25" {W2}/>'
                f'<path d="M3,-100 L9,-100 M-17,-100 L-30,-104" stroke="{PLUM}" stroke-width="2" fill="none" stroke-linecap="round"/>')
    if ex == "glasses_moustache":
        top += f'<path d="M-4,-80 Q6,-86 16,-80 Q24,-76 28,-82 Q24,-70 14,-74 Q6,-78 -2,-72 Q-12,-70 -14,-80 Q-8,-76 -4,-80 Z" fill="{hc}" {W2}/>'
    if ex == "beard":
        top += f'<path d="M-30,-88 Q-28,-56 4,-54 Q32,-56 34,-86 Q26,-66 4,-66 Q-20,-66 -30,-88 Z" fill="{hc}" {W2}/>'
    if ex == "earrings":
        top += f'<circle cx="-{HEAD_R[i][0] - 4}" cy="-78" r="4" fill="{SUN}" {W2}/>'
    if ex == "headphones":
        top += (f'<path d="M-38,-96 Q-40,-150 2,-148 Q42,-148 38,-96" stroke="{PLUM}" stroke-width="9" fill="none" stroke-linecap="round"/>'
                f'<path d="M-38,-96 Q-40,-150 2,-148 Q42,-148 38,-96" stroke="{PINK}" stroke-width="5" fill="none" stroke-linecap="round"/>'
                f'<rect x="-46" y="-108" width="14" height="24" rx="6" fill="{PINK}" {W2}/>')
    part(f"f{i}_top", top or '<g/>')


# ---------------------------------------------------------------- faces (shared)
def eyes(dx=0.0, dy=0.0, lids=False):
    out = ""
    for x in (-7, 19):
        out += f'<ellipse cx="{x}" cy="-99" rx="5.5" ry="6.5" fill="#FFFFFF" {W2}/>'
        out += f'<circle cx="{x + 1.5 + dx}" cy="{-98 + dy}" r="3.4" fill="{PLUM}"/>'
        if lids:
            out += f'<path d="M{x - 6},-103 Q{x},-106 {x + 6},-103 L{x + 6},-101 Q{x},-103 {x - 6},-101 Z" fill="{PLUM}"/>'
    return out


CHEEKS = f'<ellipse cx="-18" cy="-84" rx="6" ry="4" fill="{PINK}" fill-opacity="0.45"/><ellipse cx="30" cy="-84" rx="5" ry="3.5" fill="{PINK}" fill-opacity="0.45"/>'
NOSE = f'<path d="M9,-92 Q14,-88 9,-86" stroke="{PLUM}" stroke-width="2.2" fill="none" stroke-linecap="round"/>'
part("face_calm", eyes() + NOSE + CHEEKS + f'''
<path d="M-8,-110 Q-6,-113 -2,-112 M14,-112 Q18,-113 22,-110" stroke="{PLUM}" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M-1,-79 Q7,-72 16,-79" stroke="{PLUM}" stroke-width="2.8" fill="none" stroke-linecap="round"/>''')
part("face_happy", eyes(1, -1) + NOSE + CHEEKS + f'''
<path d="M-8,-111 Q-5,-115 -1,-113 M14,-113 Q18,-115 22,-111" stroke="{PLUM}" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M-4,-80 Q7,-66 20,-80 Z" fill="#FFFFFF" {W2}/>''')
part("face_laugh", NOSE + CHEEKS + f'''
<path d="M-13,-98 Q-7,-106 -1,-98 M13,-98 Q19,-106 25,-98" stroke="{PLUM}" stroke-width="3" fill="none" stroke-linecap="round"/>
<path d="M-6,-82 Q7,-60 22,-82 Z" fill="#C7405E" {W2}/>
<path d="M-1,-82 L17,-82 L15,-78 L1,-78 Z" fill="#FFFFFF"/>''')
# Watching the clock: eyes down on the wrist, brows up, a small flat mouth.
part("face_watch", eyes(3.5, 2.5) + NOSE + f'''
<path d="M-10,-112 Q-6,-116 -1,-114 M14,-114 Q19,-116 23,-112" stroke="{PLUM}" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M2,-78 L14,-78" stroke="{PLUM}" stroke-width="2.8" fill="none" stroke-linecap="round"/>''')
# Tense: frown, wobbly mouth (the sweat drop is an effect over the hair).
part("face_tense", eyes(1, 0, True) + NOSE + f'''
<path d="M-13,-109 L-1,-113 M13,-113 L25,-109" stroke="{PLUM}" stroke-width="3" fill="none" stroke-linecap="round"/>
<path d="M-2,-76 Q2,-80 6,-76 Q10,-72 14,-76 Q17,-79 19,-77" stroke="{PLUM}" stroke-width="2.6" fill="none" stroke-linecap="round"/>''')
part("fx_sweat", f'<path d="M0,-12 Q9,0 5,6 Q0,10 -4,6 Q-7,0 0,-12 Z" fill="{SKY}" {W2}/>')
# Angry: V brows, turned-down mouth (the red and the steam are separate parts).
part("face_angry", eyes(1, 1, True) + NOSE + f'''
<path d="M-14,-114 L0,-106 M12,-106 L26,-114" stroke="{PLUM}" stroke-width="3.5" fill="none" stroke-linecap="round"/>
<path d="M-2,-74 Q8,-84 18,-74" stroke="{PLUM}" stroke-width="3" fill="none" stroke-linecap="round"/>''')
part("face_blink", NOSE + CHEEKS + f'''
<path d="M-13,-99 Q-7,-96 -1,-99 M13,-99 Q19,-96 25,-99" stroke="{PLUM}" stroke-width="2.6" fill="none" stroke-linecap="round"/>
<path d="M-8,-110 Q-6,-113 -2,-112 M14,-112 Q18,-113 22,-110" stroke="{PLUM}" stroke-width="2.5" fill="none" stroke-linecap="round"/>
<path d="M-1,-79 Q7,-72 16,-79" stroke="{PLUM}" stroke-width="2.8" fill="none" stroke-linecap="round"/>''')

# ---------------------------------------------------------------- effects (shared), each around its middle
part("fx_steam", f'''<path d="M-10,8 Q-22,0 -14,-10 Q-20,-24 -4,-26 Q4,-38 16,-26 Q30,-24 24,-8 Q30,4 16,8 Z" fill="#FFFFFF" {W2}/>''')
part("fx_heart", f'<path d="M0,12 Q-18,0 -16,-8 Q-14,-18 -4,-16 Q0,-14 0,-8 Q0,-14 4,-16 Q14,-18 16,-8 Q18,0 0,12 Z" fill="{PINK}" {W2}/>')
part("fx_flash", f'''<circle cx="0" cy="0" r="30" fill="#FFFFFF" fill-opacity="0.7"/>
<polygon points="{star(0, 0, 26, 9, -90)}" fill="#FFFFFF" {W2}/>
<polygon points="{star(0, 0, 12, 5, -54)}" fill="{SUN}"/>''')
part("fx_note", f'''<circle cx="-4" cy="8" r="6" fill="{PURPLE}" {W2}/>
<path d="M2,8 L2,-14 L12,-10" stroke="{PLUM}" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round"/>''')
part("fx_sparkle", f'<polygon points="{star(0, 0, 12, 4.5)}" fill="{SUN}" {W2}/>')
part("fx_scribble", f'''<path d="M-14,4 Q-10,-6 -6,2 Q-2,10 2,0 Q6,-8 10,2 Q12,6 16,-2" stroke="{PURPLE}" stroke-width="2.5" fill="none" stroke-linecap="round"/>''')
part("fx_pen", f'''<path d="M0,0 L14,-26" stroke="{PLUM}" stroke-width="8" stroke-linecap="round" fill="none"/>
<path d="M0,0 L14,-26" stroke="{SUN}" stroke-width="4.5" stroke-linecap="round" fill="none"/>''')
part("fx_dust", f'''<circle cx="-10" cy="0" r="8" fill="#EDE3F7" {W2}/><circle cx="6" cy="-4" r="10" fill="#EDE3F7" {W2}/><circle cx="16" cy="4" r="6" fill="#EDE3F7" {W2}/>''')

for _i, _f in FANS.items():
    back_arms(_i, _f)
    body(_i, _f)
    head(_i, _f)
    front_arms(_i, _f)

SVG_TEXT = sheet.svg(16 * 420 + 200, (sheet.cells // 16 + 1) * 520 + 300,
                     note="The ten fans of the fan meeting, each in parts around its own (0, 0), set out on a grid.")

if __name__ == "__main__":
    write_alone(SVG_TEXT, "fans.svg")
