# Overlays of the welcome screen and the pause screen.
from lib import *
from scene import *
import props, icons
from props import at

def label(s, x, y, size=26, fill=PLUM):
    return text(s, size, x, y, fill=fill)

def build():
    svg = Svg(800, 600, 'Menu overlays: instructions, settings, credits, exit and pause')
    svg.add('overlay_veil', [veil(0.55)])
    S = {}

    # ---------------- instructions
    X, Y, W, H = 50, 26, 700, 420
    a = [panel(svg, 'ins', X, Y, W, H, 'sky', header=70, title='How to play', title_size=44)]
    a.append(label('Help Pippa have a day as a film star!', 400, 136, 28))
    steps = [('Photo shoot', 'pink'), ('Memory cards', 'sky'), ('Film shoot', 'coral'), ('Fan meeting', 'mint')]
    for i, (name, col) in enumerate(steps):
        cx = 136 + i * 176
        cy = 226
        a.append(rect(cx - 70, cy - 62, 140, 118, rx=18, fill=PALE[col], stroke=PLUM, stroke_width=3))
        a.append(circle(cx - 62, cy - 56, 19, fill=C['sun'], stroke=PLUM, stroke_width=3))
        a.append(text(str(i + 1), 24, cx - 62, cy - 47, fill=PLUM))
        if i == 0: a.append(at(cx, cy + 34, 0.78, 0, props.press_camera('3')))
        if i == 1:
            a.append(at(cx - 22, cy - 2, 0.7, -8, props.card_back()) + at(cx + 24, cy + 2, 0.7, 8, props.card_back()))
        if i == 2: a.append(at(cx, cy + 16, 1.0, 0, props.clapper(1.0, 18)))
        if i == 3: a.append(at(cx - 14, cy + 50, 0.62, 0, props.person('lady', None, 'happy')) + at(cx + 32, cy - 26, 0.8, 0, props.order_bubble(props.phone())))
        a.append(label(name, cx, cy + 86, 23))
        if i < 3: a.append(at(cx + 88, cy - 4, 0.55, 0, props.arrow_right()))
    # two rules with pictures
    a.append(at(112, 380, 0.9, -8, props.alarm_clock(24)))
    a.append(text('Beat the clock', 27, 150, 390, anchor='start', fill=PLUM))
    for k in range(3):
        a.append(star(396 + k * 30, 380, 15, 7, fill=C['sun'], stroke=PLUM, stroke_width=2.5, stroke_linejoin='round'))
    a.append(text('Win up to three stars', 26, 482, 390, anchor='start', fill=PLUM))
    svg.add('instructions_panel', a)
    S['Instruction_Limelight'] = symbol(1, [
        layer('veil', gr('art/menus.svg#overlay_veil')),
        layer('panel', gr('art/menus.svg#instructions_panel')),
        layer('back', sym('ButtonBack', name='BtnBack', x=X + 18, y=Y + 20)),
    ], cls='Instruction_Limelight')

    # ---------------- settings
    X, Y, W, H = 160, 70, 480, 330
    a = [panel(svg, 'set', X, Y, W, H, 'purple', header=70, title='Settings', title_size=44)]
    svg.add('settings_panel', a)
    # each button on a tile of its own with its word, centred on the button: a link the game
    # has no page for hides with its tile, and the code spreads the tiles left along the row
    tiles = []
    for i, (key, word, col, button, name) in enumerate((
            ('rate', 'Rate us', 'pink', 'ButtonRate', 'BtnRate'),
            ('friends', 'Friends', 'sky', 'ButtonSocial', 'BtnFacebook'),
            ('credit', 'Credits', 'purple', 'ButtonCredits', 'BtnCredit'))):
        cx = 260 + i * 140
        svg.add(f'settings_{key}_tile', [circle(cx, 228, 62, fill=PALE[col], stroke=PLUM, stroke_width=2.5),
                                          label(word, cx, 336, 28)])
        tile = 'SettingsTile' + key.capitalize()
        S[tile] = symbol(1, [
            layer('tile', gr(f'art/menus.svg#settings_{key}_tile', origin=[cx, 228])),
            layer('button', sym(button, name=name)),
        ])
        tiles.append(layer(key, sym(tile, name=f'{key}Tile', x=cx, y=228)))
    S['SettingScreen_Limelight'] = symbol(1, [
        layer('veil', gr('art/menus.svg#overlay_veil')),
        layer('panel', gr('art/menus.svg#settings_panel')),
        *tiles,
        layer('back', sym('ButtonBack', name='BtnBack', x=X + 18, y=Y + 20)),
    ], cls='SettingScreen_Limelight')

    # ---------------- credits: who made the game, and what came from others (CREDITS.md
    # names each with its licence)
    X, Y, W, H = 110, 40, 580, 400
    a = [panel(svg, 'cre', X, Y, W, H, 'mint', header=70, title='Credits', title_size=44)]
    a.append(label('Made with love by', 400, 175, 24))
    for x in (176, 624):
        a.append(sparkle(x, 201, 11, C['sun']))
    a.append(rect(X + 34, 273, W - 68, 155, rx=22, fill=PALE['mint'], stroke=RIM['mint'], stroke_width=2))
    a.append(label('With thanks to', 400, 297, 22, fill=RIM['purple']))
    thanks = ('Comic Neue letters by Craig Rozynski (SIL OFL)',
              'FluidR3 instruments by Frank Wen (MIT)',
              'voices made with eSpeak NG',
              'SDL, cairo, librsvg, Ogg Vorbis, fontconfig',
              'and JSON for Modern C++')
    for i, line in enumerate(thanks):
        a.append(label(line, 400, 323 + i * 22, 19))
    svg.add('credits_panel', a)
    svg.add('credit_team', [text('the Kip Studio team', 36, 400, 212, fill=C['pink'], stroke=PLUM, sw=5)])
    # the maker's two labels, each on a tag a finger can cover: 42 high, 18 beyond its name
    # each side
    def tag(name, cx, w):
        return [rect(cx - w / 2, 223, w, 42, rx=21, fill=PALE['mint'], stroke=RIM['mint'], stroke_width=2),
                text(name, 22, cx, 252, fill=PLUM)]
    svg.add('credit_games', tag('Kip Games', 318, 136))
    svg.add('credit_kids', tag('Kip Kids Club', 492, 160))
    svg.add('credit_dot', [circle(400, 244, 4, fill=C['mint'], stroke=PLUM, stroke_width=2)])
    S['CreditTeam'] = symbol(1, [layer('text', gr('art/menus.svg#credit_team'))])
    S['CreditGames'] = symbol(1, [layer('text', gr('art/menus.svg#credit_games'))])
    S['CreditKids'] = symbol(1, [layer('text', gr('art/menus.svg#credit_kids'))])
    S['CreditScreen_Limelight'] = symbol(1, [
        layer('veil', gr('art/menus.svg#overlay_veil')),
        layer('panel', gr('art/menus.svg#credits_panel')),
        layer('logo', gr('art/title.svg#title', x=256, y=92, scale=0.36)),
        layer('site', sym('CreditTeam', name='ourURL')),
        layer('dot', gr('art/menus.svg#credit_dot')),
        layer('portal1', sym('CreditGames', name='btnLRMUrl')),
        layer('portal2', sym('CreditKids', name='btnKSPUrl')),
        layer('back', sym('ButtonBack', name='BtnBack', x=X + 18, y=Y + 20)),
    ], cls='CreditScreen_Limelight')

    # ---------------- exit confirmation: backdrop and panel drawn round their own centres
    svg.add('exit_patch', [rect(-100, -100, 1000, 800, fill=PLUM)])
    X, Y, W, H = 190, 135, 420, 260
    a = [panel(svg, 'exi', X, Y, W, H, 'coral', header=0)]
    a.append(label('Leave the game?', 452, 196, 38))
    svg.add('exit_panel', a)
    S['ExitBackdrop'] = symbol(1, [layer('art', gr('art/menus.svg#exit_patch', origin=[400, 300]))])
    S['ExitPopup'] = symbol(1, [
        layer('panel', gr('art/menus.svg#exit_panel', origin=[400, 265])),
        # inside the panel's left border even with her hand raised in the wave
        layer('pippa', sym('ExitPippa', x=-124, y=118, scale=0.62, mouseEnabled=False, mouseChildren=False)),
        layer('yes', sym('ButtonYes', name='btnYes', x=-10, y=56)),
        layer('no', sym('ButtonNo', name='btnNo', x=120, y=56)),
    ])
    # Pippa waves goodbye now and then while the question is asked
    import json
    wave = json.load(open(ASSETS + '/symbols/pippa.json'))['symbols']['PippaPose2']['frames']
    S['ExitPippa'] = symbol(60, [layer('pippa', sym('Pippa', frames=[1, 14]), sym('PippaPose2', frames=[15, 14 + wave]),
                                       sym('Pippa', frames=[15 + wave, 60]))])
    S['ExitScreen_Limelight'] = symbol(1, [
        layer('patch', sym('ExitBackdrop', name='blackPatch', x=400, y=240, alpha=0)),
        layer('popup', sym('ExitPopup', name='exitpopup', x=400, y=-240)),
    ], cls='ExitScreen_Limelight')

    # ---------------- pause
    # a little narrower than the others, so more of the frozen stage shows round it
    X, Y, W, H = 220, 56, 360, 372
    a = [panel(svg, 'pau', X, Y, W, H, 'purple', header=70, title='Paused', title_size=44)]
    a.append(rect(X + 22, 300, W - 44, 100, rx=50, fill=PALE['purple'], stroke=PLUM, stroke_width=2.5))
    svg.add('pause_panel', a)
    # dark enough that the frozen stage beneath reads as a picture, not as buttons to press; a soft
    # pool of shade under the panel hides what peeks out below it (a stage's own start button)
    pool = svg.rad('pau_pool', [(0, PLUM, 0.92), (0.7, PLUM, 0.85), (1, PLUM, 0)])
    svg.add('pause_veil', [veil(0.62), ellipse(400, 430, 54, 31, fill=pool)])
    S['PauseScreen_Limelight'] = symbol(1, [
        layer('veil', gr('art/menus.svg#pause_veil')),
        layer('panel', gr('art/menus.svg#pause_panel')),
        layer('play', sym('ButtonPlay', name='BtnPlay', x=400, y=208)),
        layer('home', sym('ButtonHome', name='BtnHome', x=300, y=350)),
        layer('music', sym('PauseMusicSwitch', name='soundBn', x=400, y=350)),
        layer('sound', sym('PauseSoundSwitch', name='soundBnEffects', x=500, y=350)),
        layer('logo', sym('KipLogo_Limelight', name='circleLogo', x=58, y=432)),
    ], cls='PauseScreen_Limelight')
    svg.save('menus.svg')
    return S
