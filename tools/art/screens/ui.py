from lib import *
import icons
from buttons import round_button

svg = Svg(1120, 1100, 'Limelight interface: buttons, toggles, brand logo')

# name: (colour, icon, radius)
BUTTONS = {
    'play':      ('mint',   icons.play, 60),
    'start':     ('mint',   icons.play, 56),
    'next':      ('mint',   icons.play, 50),
    'playagain': ('mint',   icons.play_again, 54),
    'home':      ('sky',    icons.home, 42),
    'replay':    ('sun',    icons.replay, 42),
    'back':      ('purple', icons.back, 40),
    'settings':  ('purple', icons.gear, 42),
    'help':      ('sky',    icons.question, 42),
    'close':     ('coral',  icons.cross, 38),
    'yes':       ('mint',   icons.tick, 46),
    'no':        ('coral',  icons.cross, 46),
    'rate':      ('pink',   icons.star_icon, 46),
    'social':    ('sky',    icons.social, 46),
    'credits':   ('purple', icons.clapper, 46),
}
ORIGINS = {}
col = 0
row = 0
CELL = 140
for i, (name, (colour, icon, r)) in enumerate(BUTTONS.items()):
    cx = 70 + (i % 4) * 2 * CELL
    cy = 70 + (i // 4) * CELL
    round_button(svg, f'btn_{name}_up', cx, cy, r, colour, icon)
    round_button(svg, f'btn_{name}_down', cx + CELL, cy, r, colour, icon, down=True)
    ORIGINS[name] = (cx, cy, r)

# toggles: music (note) and effects (speaker); off = pale face with a cross
Y0 = 70 + 4 * CELL
def note_off(cx, cy, s):
    return icons.note(cx - 0.12 * s, cy, s * 0.92) + icons.cross(cx + 0.5 * s, cy + 0.45 * s, 0.5 * s, width=0.28, fill='#FF7F50')
def speaker_off(cx, cy, s):
    return icons.speaker(cx - 0.1 * s, cy, s, waves=False) + icons.cross(cx + 0.5 * s, cy + 0.1 * s, 0.5 * s, width=0.28, fill='#FF7F50')
TOGGLES = {
    'music_on':  (icons.note, False),
    'music_off': (note_off, True),
    'sound_on':  (icons.speaker, False),
    'sound_off': (speaker_off, True),
}
TOG = {}
for i, (name, (icon, off)) in enumerate(TOGGLES.items()):
    cx, cy = 70 + i * CELL, Y0
    round_button(svg, f'toggle_{name}', cx, cy, 40, 'pink', icon, off=off)
    TOG[name] = (cx, cy)

# brand logo: a round badge with our little chick, Kip
LX, LY = 70 + 4 * CELL + 30, Y0
def kip_logo(cx, cy):
    sky = svg.lin('logo_sky', [(0, '#96DDF7'), (1, '#5EC8F2')])
    parts = [circle(cx, cy + 3, 38, fill=PLUM, opacity=0.2),
             circle(cx, cy, 38, fill='#FFFFFF', stroke=PLUM, stroke_width=3),
             circle(cx, cy, 32, fill=sky),
             # sun rays behind the chick
             ]
    for k in range(8):
        a = math.radians(k * 45 + 22)
        parts.append(path(f'M{f(cx + 12*math.cos(a))} {f(cy - 4 + 12*math.sin(a))} L{f(cx + 29*math.cos(a - 0.12))} {f(cy - 4 + 29*math.sin(a - 0.12))} '
                          f'L{f(cx + 29*math.cos(a + 0.12))} {f(cy - 4 + 29*math.sin(a + 0.12))} Z', fill='#FFFFFF', opacity=0.35))
    body = ellipse(cx, cy + 2, 17, 16, fill='#FFD23F', stroke=PLUM, stroke_width=2.5)
    tuft = path(f'M{f(cx - 2)} {f(cy - 13)} Q{f(cx - 6)} {f(cy - 22)} {f(cx + 1)} {f(cy - 21)} Q{f(cx + 1)} {f(cy - 17)} {f(cx + 3)} {f(cy - 14)}',
                fill='#FFD23F', stroke=PLUM, stroke_width=2, stroke_linejoin='round')
    wing = path(f'M{f(cx + 9)} {f(cy + 4)} Q{f(cx + 19)} {f(cy + 2)} {f(cx + 15)} {f(cy + 12)} Q{f(cx + 11)} {f(cy + 12)} {f(cx + 9)} {f(cy + 4)} Z',
                fill='#EDB11C', stroke=PLUM, stroke_width=2, stroke_linejoin='round')
    eyes = circle(cx - 6, cy - 3, 2.6, fill=PLUM) + circle(cx + 4, cy - 3, 2.6, fill=PLUM) + \
        circle(cx - 5.2, cy - 3.9, 0.9, fill='#FFFFFF') + circle(cx + 4.8, cy - 3.9, 0.9, fill='#FFFFFF')
    beak = path(f'M{f(cx - 4)} {f(cy + 2)} L{f(cx + 2)} {f(cy + 2)} L{f(cx - 1)} {f(cy + 7)} Z', fill='#FF7F50', stroke=PLUM, stroke_width=1.6, stroke_linejoin='round')
    cheeks = circle(cx - 10, cy + 3, 2.6, fill='#FF6FAE', opacity=0.6) + circle(cx + 8, cy + 3, 2.6, fill='#FF6FAE', opacity=0.6)
    feet = path(f'M{f(cx - 6)} {f(cy + 17)} l-2 4 M{f(cx - 6)} {f(cy + 17)} l2 4 M{f(cx + 5)} {f(cy + 17)} l-2 4 M{f(cx + 5)} {f(cy + 17)} l2 4',
                fill='none', stroke='#FF7F50', stroke_width=2.2, stroke_linecap='round')
    parts += [feet, tuft, body, wing, eyes, beak, cheeks]
    # ribbon with the name
    rib = path(f'M{f(cx - 30)} {f(cy + 18)} Q{f(cx)} {f(cy + 26)} {f(cx + 30)} {f(cy + 18)} L{f(cx + 27)} {f(cy + 33)} Q{f(cx)} {f(cy + 41)} {f(cx - 27)} {f(cy + 33)} Z',
               fill='#FF6FAE', stroke=PLUM, stroke_width=2.5, stroke_linejoin='round')
    parts += [rib, text('kip', 15, cx, cy + 35, fill='#FFFFFF')]
    svg.add('kip_logo', parts)
kip_logo(LX, LY)

p = svg.save('ui.svg')

# ---------------- symbols ----------------
S = {}
NAMES = {'play': 'ButtonPlay', 'start': 'ButtonStart', 'next': 'ButtonNext', 'playagain': 'ButtonPlayAgain',
         'home': 'ButtonHome', 'replay': 'ButtonReplay', 'back': 'ButtonBack', 'settings': 'ButtonSettings',
         'help': 'ButtonHelp', 'close': 'ButtonClose', 'yes': 'ButtonYes', 'no': 'ButtonNo', 'rate': 'ButtonRate',
         'social': 'ButtonSocial', 'credits': 'ButtonCredits'}
for name, sname in NAMES.items():
    cx, cy, r = ORIGINS[name]
    S[sname] = symbol(2, [layer('art',
                                gr(f'art/ui.svg#btn_{name}_up', frames=1, origin=[cx, cy]),
                                gr(f'art/ui.svg#btn_{name}_down', frames=2, origin=[cx + CELL, cy], scale=0.93))],
                      labels=[('up', 1), ('down', 2)])

for name, sym_name in (('music_on', 'ToggleMusicOn'), ('music_off', 'ToggleMusicOff'),
                       ('sound_on', 'ToggleSoundOn'), ('sound_off', 'ToggleSoundOff')):
    cx, cy = TOG[name]
    S[sym_name] = symbol(1, [layer('art', gr(f'art/ui.svg#toggle_{name}', origin=[cx, cy]))])

def switch(cls=None, on='ToggleMusicOn', off='ToggleMusicOff', a='s1', b='s2'):
    return symbol(2, [layer('switch', sym(on, name=a, frames=1), sym(off, name=b, frames=2))],
                  labels=[('on', 1), ('off', 2)], cls=cls)

S['SoundSymbol_Limelight'] = switch('SoundSymbol_Limelight', 'ToggleMusicOn', 'ToggleMusicOff', 's1', 's2')
S['SoundSymbol1_Limelight'] = switch('SoundSymbol1_Limelight', 'ToggleSoundOn', 'ToggleSoundOff', 's3', 's4')
# the pause screen's look-alikes, driven by the pause screen itself
S['PauseMusicSwitch'] = switch(None, 'ToggleMusicOn', 'ToggleMusicOff', 's1', 's2')
S['PauseSoundSwitch'] = switch(None, 'ToggleSoundOn', 'ToggleSoundOff', 's3', 's4')

S['KipLogoBadge'] = symbol(1, [layer('art', gr('art/ui.svg#kip_logo', origin=[LX, LY]))])
S['KipLogo_Limelight'] = symbol(1, [layer('logo', sym('KipLogoBadge', name='btnLogo'))], cls='KipLogo_Limelight')

save_symbols('ui.json', S)
print(p)
