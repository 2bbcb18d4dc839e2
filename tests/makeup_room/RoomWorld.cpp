/*
 * Plays the makeup room for the tests: each action taps elements, then ticks through until() until
 * the room's own state shows that the action has finished. The room is looked up anew on each
 * call, and the tool actions need it to be present, as their waits dereference it unchecked.
 */
#include "RoomWorld.h"

#include "audio/SoundController_Limelight.h"
#include "game/Container_Limelight.h"

using SC = SoundController_Limelight;

RoomWorld::RoomWorld(bool guided, std::uint64_t seed)
    : StageWorld(Entry{2, seed,
                       [guided] {
                           // Assigned for both kinds of visit, since the flag is static and could
                           // otherwise keep an earlier world's value.
                           Limelight::isMakeUp = guided;
                           if (!guided) {
                               Limelight::lTime = savedTime;
                               Limelight::lScore = savedScore;
                           }
                       },
                       true}) {
    hearMusic = true;
    waitLimit = 600;
    if (!guided) Limelight::soundController->playMusic(SC::MUSIC_INGAME4);
}

Step2_Limelight* RoomWorld::room() const {
    return game->container ? dynamic_cast<Step2_Limelight*>(game->container->step.get()) : nullptr;
}

engine::DisplayObject* RoomWorld::element(const std::string& name) const {
    Step2_Limelight* r = room();
    return r ? r->element(name) : nullptr;
}

int RoomWorld::animFrame() const {
    engine::Clip* p = clip("pippa");
    // With the label on frame 10 and pippa on frame 12, this gives 12 - 10 + 1 = 3.
    return p ? p->currentFrame() - p->frameOfLabel(p->currentLabel()) + 1 : -1;
}

bool RoomWorld::idle() const {
    Step2_Limelight* r = room();
    return r && r->canPick && !r->isBusy && r->dragObject.empty() && (anim() == "normal");
}

void RoomWorld::openTool(int icon) {
    tap("btnIcon" + std::to_string(icon));
    // Icons count from 1, the tools from 0.
    const std::string tool = Step2_Limelight::tools()[icon - 1];
    until([&] { return room()->canPick && clip("popMc")->visible() && label("popMc") == tool; });
}

void RoomWorld::closePopUp() {
    tap("btnClose");
    until([&] { return room()->canPick && frame("giftMc") == 1; });
}

void RoomWorld::pickHairstyle(int n) {
    tap("styleAnim" + std::to_string(n));
    until([&] { return anim() == "normal"; });
}

void RoomWorld::dip(const std::string& colour) {
    // The first letter picks the tool: "s2" takes the brush, "c2" the blusher.
    const bool eye = colour[0] == 's';
    tap(eye ? "brush" : "blusher");
    tap(colour);
    // A bare brush is already in dragObject, so startProcess must also have cleared.
    until([&] { return room()->dragObject == (eye ? "Dbrush" : "Dblusher") && !room()->startProcess; });
}

void RoomWorld::paint(const std::string& colour) {
    dip(colour);
    tapAt(face());
    tick();
    until([&] { return idle(); });
}

void RoomWorld::paintLips(int lipstick) {
    tap("lip" + std::to_string(lipstick));
    tapAt(face());
    tick();
    until([&] { return idle(); });
}
