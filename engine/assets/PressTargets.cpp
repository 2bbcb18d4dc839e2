#include "engine/assets/PressTargets.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Clip.h"
#include "engine/display/Leaves.h"
#include "engine/render/Offscreen.h"

namespace engine {

namespace {

// The art files a subtree draws from, for the message.
void artFiles(const DisplayObject& o, std::set<std::string>& out) {
    if (auto* g = dynamic_cast<const Graphic*>(&o)) {
        if (!g->art().file.empty()) out.insert(g->art().file);
        return;
    }
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& child : c->children()) artFiles(*child, out);
}

std::string shown(double v) {
    const double r = std::round(v);
    return std::to_string(static_cast<long long>(r));
}

// The target's clip, shown as it is when it can be pressed, or null with why set.
DisplayObject* reach(Clip& top, const PressTarget& t, std::string& why) {
    top.gotoAndStop(t.frame > 0 ? t.frame : top.totalFrames());
    DisplayObject* at = &top;
    bool first = true;
    for (const auto& [name, frame] : t.path) {
        auto* box = dynamic_cast<Container*>(at);
        DisplayObject* next = box ? box->childByName(name) : nullptr;
        if (!next) {
            why = "no " + name + " where it is pressed";
            return nullptr;
        }
        if (auto* clip = dynamic_cast<Clip*>(next); clip && frame > 0) clip->gotoAndStop(frame);
        if (first && t.firstRestsAt) next->setPosition(t.firstRestsAt->x, t.firstRestsAt->y);
        first = false;
        at = next;
    }
    return at;
}

std::string pathName(const PressTarget& t) {
    std::string s;
    for (const auto& step : t.path) s += (s.empty() ? "" : ".") + step.first;
    return s;
}

}  // namespace

Rect drawnBox(SymbolLibrary& lib, const PressTarget& t, double width, double height, std::string& why) {
    const Timeline* tl = lib.timeline(t.symbol);
    if (!tl) {
        why = "no symbol " + t.symbol;
        return {};
    }
    // The symbol's own timeline without its class: only what the art shows counts.
    auto top = std::make_shared<Clip>();
    top->attachTimeline(tl, &lib);
    DisplayObject* target = reach(*top, t, why);
    if (!target) return {};
    const int w = int(std::ceil(width)), h = int(std::ceil(height));
    std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h), 0);
    const Matrix view = target->parent() ? target->parent()->concatenatedMatrix() : Matrix{};
    if (!offscreenCanvas().draw(*target, pixels, w, h, view, true)) {
        why = "cannot be drawn";
        return {};
    }
    int left = w, right = -1, up = h, down = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] >> 24) >= 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                up = std::min(up, y);
                down = std::max(down, y);
            }
    if (right < 0) return {};
    return {double(left), double(up), double(right - left + 1), double(down - up + 1)};
}

std::vector<std::string> checkPressTargets(SymbolLibrary& lib, const std::vector<PressTarget>& targets, double width,
                                           double height, double side) {
    std::vector<std::string> out;
    for (const PressTarget& t : targets) {
        std::string why;
        const Rect box = drawnBox(lib, t, width, height, why);
        // Art whose picture is not ready yet (a browser page still preparing it, or its
        // file on its way) cannot be looked at now. Natively every picture is ready, and
        // the same art is checked there.
        if (why.empty() && offscreenCanvas().renderer().waitingForArt()) continue;
        const Timeline* tl = lib.timeline(t.symbol);
        const std::string who = (tl ? tl->file + ": " : std::string()) + "symbol '" + t.symbol + "': " + pathName(t);
        if (!why.empty()) {
            out.push_back(who + ": " + why);
            continue;
        }
        if (box.width >= side && box.height >= side) continue;
        // The art it is drawn from, where the fault most likely is.
        std::set<std::string> files;
        auto top = std::make_shared<Clip>();
        top->attachTimeline(tl, &lib);
        if (DisplayObject* target = reach(*top, t, why)) artFiles(*target, files);
        std::string from;
        for (const std::string& f : files) from += (from.empty() ? " (drawn from " : ", ") + f;
        if (!from.empty()) from += ")";
        out.push_back(who + (box.empty() ? ": draws nothing inside the visible area"
                                         : ": draws only " + shown(box.width) + " x " + shown(box.height) +
                                               " inside the visible area, too small for a finger (" +
                                               shown(side) + " x " + shown(side) + " at least)") +
                      from);
    }
    return out;
}

}  // namespace engine
