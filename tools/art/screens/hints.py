# Pointing hand and its ripple: shows children where to tap.
from lib import *
import props
from scene import sparkle

HX, HY = 80, 60     # fingertip of the hand in hints.svg
RX, RY = 220, 60

def build():
    svg = Svg(320, 200, 'Hints: the pointing hand and its tap ripple')
    svg.add('tap_hand', [props.at(HX, HY, 1, 0, props.hand())])
    svg.add('tap_ripple', [props.at(RX, RY, 1, 0, props.ripple(24))])
    svg.add('hint_sparkle', [sparkle(280, 150, 12, '#FFFFFF')])
    svg.save('hints.svg')
    S = {}
    S['TapHand'] = symbol(25, [
        layer('ripple', gr('art/hints.svg#tap_ripple', origin=[RX, RY], frames=[8, 20],
                           keys=[{'frame': 8, 'scale': 0.3, 'alpha': 1, 'tween': 'quadOut'}, {'frame': 20, 'scale': 1.5, 'alpha': 0}])),
        layer('hand', gr('art/hints.svg#tap_hand', origin=[HX, HY],
                         keys=[{'frame': 1, 'x': 10, 'y': 16, 'tween': 'quadInOut'},
                               {'frame': 7, 'x': 0, 'y': 0, 'scale': 1.0, 'tween': 'quadOut'},
                               {'frame': 9, 'x': 0, 'y': 0, 'scaleX': 1.04, 'scaleY': 0.92, 'tween': 'quadOut'},
                               {'frame': 12, 'x': 0, 'y': 0, 'scale': 1.0, 'tween': 'quadInOut'},
                               {'frame': 20, 'x': 10, 'y': 16, 'tween': None},
                               {'frame': 25, 'x': 10, 'y': 16}])),
    ])
    # drop the empty tween marker
    for k in S['TapHand']['layers'][1]['placements'][0]['keys']:
        if k.get('tween', 1) is None: del k['tween']
    S['TapHand']['layers'][1]['placements'][0]['keys'][4]['tween'] = 'linear'
    return S
