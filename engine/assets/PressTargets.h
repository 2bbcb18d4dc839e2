#pragma once
// The buttons code needs, checked against the art that draws them: a button a child must
// press has to show, inside the visible area, at a size a finger can press. Art that
// loads but draws nothing there (a broken size on its document, a blur that spreads it
// to nothing, a placement off the screen) would leave the child before an invisible
// button.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class SymbolLibrary;

// A button as it shows when it can be pressed: inside the symbol shown on `frame`, the
// children named along `path`, each shown on its own frame (0: as it is placed).
struct PressTarget {
    std::string symbol;
    int frame = 0;  // 0: the symbol's last frame, where a screen comes to rest
    std::vector<std::pair<std::string, int>> path;
    // Where code brings the first child along the path to rest in the symbol, when that
    // is not where the symbol places it (a panel that slides in from off the screen).
    std::optional<Point> firstRestsAt;
};

// The least width and height, in stage units, that a press target must show: about
// 7 mm on a phone, larger on a tablet.
constexpr double kFingerSide = 40;

// The box, in stage units, of what the target draws at least half opaque inside the
// area (0, 0, width, height); empty when it draws nothing there. Drawn by itself, as it
// is placed, with nothing around it. Frame scripts do not run: only the art is looked
// at. Empty also when the target is not there; why then says so.
Rect drawnBox(SymbolLibrary& lib, const PressTarget& target, double width, double height, std::string& why);

// One message for each target that does not draw at least side x side units inside the
// area, naming the symbol's file, the button and the art files it is drawn from.
std::vector<std::string> checkPressTargets(SymbolLibrary& lib, const std::vector<PressTarget>& targets, double width,
                                           double height, double side = kFingerSide);

}  // namespace engine
