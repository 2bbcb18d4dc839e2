#pragma once
// Frame actions that a stage gives a symbol once, at load: every instance has them from
// the moment it is made. Each acts only on a stage of class S (the one that holds the
// clip, found by walking up the tree), so the same symbol can serve other stages and
// screens with other actions, and a clip built inside another one before that one joins
// the stage shows its first frame without them.
//
//   const StageActions<Step5_Limelight> zoom{lib, "FilmZoom"};
//   zoom.stopAt(1);
//   zoom.doneAt(3, &Step5_Limelight::startPippa);
#include <functional>
#include <string>
#include <utility>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Clip.h"
#include "game/Step_Limelight.h"

namespace stage_support {

template <class S> S* stageOf(engine::Clip& c) { return dynamic_cast<S*>(Step_Limelight::of(&c)); }

template <class S> struct StageActions {
    using Done = void (S::*)();

    engine::SymbolLibrary& lib;
    std::string symbol;

    const engine::Timeline* timeline() const { return lib.timeline(symbol); }

    // fn(stage, clip) on entering `frame` (0 or an unknown frame: nothing).
    void at(int frame, std::function<void(S&, engine::Clip&)> fn) const {
        if (frame <= 0) return;
        lib.addFrameScript(symbol, frame, [fn = std::move(fn)](engine::Clip& c) {
            if (S* s = stageOf<S>(c)) fn(*s, c);
        });
    }
    void stopAt(int frame) const {
        at(frame, [](S&, engine::Clip& c) { c.stop(); });
    }
    void restOnEveryFrame() const {
        if (const engine::Timeline* t = timeline())
            for (int f = 1; f <= t->totalFrames; ++f) stopAt(f);
    }
    // Stops at `frame` and hands back to the stage.
    void doneAt(int frame, Done done) const {
        at(frame, [done](S& s, engine::Clip& c) {
            c.stop();
            (s.*done)();
        });
    }
    void effectAt(int frame, const char* name) const {
        at(frame, [name](S& s, engine::Clip&) { s.playEffects(name); });
    }
};

}  // namespace stage_support
