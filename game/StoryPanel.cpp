#include "game/StoryPanel.h"

#include <string>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "game/Step_Limelight.h"
#include "game/SymbolScripts.h"

namespace story_panel {

void show(engine::Clip* holder, int story) {
    if (!holder) return;
    holder->gotoAndStop(2);
    auto* panel = engine::asClip(holder->childByName("mc"));
    if (!panel) return;
    // The story first: "end" asks for the voice of the story it shows.
    if (auto* texts = engine::asClip(panel->childByName("mc1"))) texts->gotoAndStop(story);
    panel->gotoAndStop("end");
}

bool pressStart(engine::Clip* panel) {
    // Resting on "end": a second tap before it moves on is not a second press.
    if (!panel || panel->currentLabel() != "end" || panel->isPlaying()) return false;
    panel->play();
    return true;
}

namespace {
void install(engine::SymbolLibrary& lib) {
    lib.addFrameScript("StoryPanel", 1, [](engine::Clip& c) {
        if (auto* s = Step_Limelight::of(&c)) s->playEffects("popNew");
    });
    lib.addFrameScript("StoryPanel", "end", [](engine::Clip& c) {
        c.stop();
        auto* story = engine::asClip(c.childByName("mc1"));
        if (auto* s = Step_Limelight::of(&c); s && story) s->playEffects("fr_" + std::to_string(story->currentFrame()));
    });
    lib.addFrameScript("StoryPanel", "close", [](engine::Clip& c) {
        c.stop();
        // The panel goes on the frame after its Start was pressed: a second tap on Start
        // must not reach the stage beneath.
        if (engine::Stage* st = c.stage()) st->screenChanged();
        if (auto* s = Step_Limelight::of(&c)) s->popUpDone();
    });
}
}  // namespace

}  // namespace story_panel

LIMELIGHT_SYMBOL_SCRIPTS(story_panel::install)
