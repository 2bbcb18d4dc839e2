import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import save_symbols
import title, welcome, preloader, hints, tutorial, menus, endscreens, gate
title.build_file()
screens = {}
screens.update(hints.build())
screens.update(welcome.build())
screens.update(tutorial.build())
screens.update(menus.build())
screens.update(endscreens.build())
save_symbols('screens.json', screens)
save_symbols('preloader.json', preloader.build())
save_symbols('gate.json', gate.build())
import hud
save_symbols('hud.json', hud.build())
