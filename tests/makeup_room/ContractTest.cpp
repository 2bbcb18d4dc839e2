// The assets against what the makeup room relies on, and every button's middle
// reaching the button while the room animates.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Find.h"
#include "Lines.h"
#include "RoomWorld.h"
#include "Sweep.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Inspector.h"
#include "game/Step_Limelight.h"

namespace {


// The symbol placed under a path of instance names on its first span.
const engine::Timeline* placed(const std::string& symbol, const std::string& path) {
    return rig::placed(realAssets(), symbol, path);
}

}  // namespace

TEST(MakeupRoomAssets, HoldEverythingTheRoomAddresses) {
    auto problems = realAssets().checkContract(Step2_Limelight::assetContract());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(MakeupRoomAssets, RoomSymbolIsLinkedToTheClassTheContainerMakesForLevel2) {
    EXPECT_EQ(StageRegistry::className(2), "Step2_Limelight");
    EXPECT_TRUE(engine::ClassRegistry::has("Step2_Limelight"));
    const engine::Timeline* tl = realAssets().timeline("Step2_Limelight");
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(tl->className, "Step2_Limelight");

    RoomWorld w;
    ASSERT_NE(w.room(), nullptr) << "level 2 did not make the makeup room";
    EXPECT_EQ(w.room()->symbolName(), "Step2_Limelight");
    EXPECT_EQ(engine::Inspector::get("stage").value_or(""), "Step2_Limelight");
    EXPECT_EQ(engine::Inspector::get("stage.popStr").value_or(""), "\"\"");
}

// Each of Pippa's animations is the section of her frames after its label, long
// enough for the frame where it stops or hands back.
TEST(MakeupRoomAssets, PippasAnimationsReachTheirLastFrames) {
    const engine::Timeline* pippa = placed("Step2_Limelight", "pippa");
    ASSERT_NE(pippa, nullptr);
    const std::pair<const char*, int> lengths[] = {{"normal", 1},      {"hairAnim", 9},     {"shadowAnim", 39},
                                                   {"eyeOpenAnim", 16}, {"blusherAnim", 34}, {"lipStickAnim", 1}};
    for (auto [label, frames] : lengths) {
        const int start = pippa->frameOfLabel(label);
        ASSERT_GT(start, 0) << label;
        int end = pippa->totalFrames;
        for (auto& [f, l] : pippa->labels)
            if (f > start) {
                end = f - 1;
                break;
            }
        EXPECT_GE(end - start + 1, frames) << label;
    }
    // Where frame actions stop and hand back, the clips end there.
    const std::pair<const char*, int> ends[] = {{"giftMc", 13}, {"pippa.lipMc", 19}, {"pippa.patchMc1.colorMc", 19}};
    for (auto [path, frames] : ends) {
        const engine::Timeline* tl = placed("Step2_Limelight", path);
        ASSERT_NE(tl, nullptr) << path;
        EXPECT_EQ(tl->totalFrames, frames) << path;
    }
}

// Things that lie over buttons or follow the finger never take a press.
TEST(MakeupRoomAssets, DecorationsAndCarriedThingsLetPressesThrough) {
    RoomWorld w;
    for (const char* name : {"pippa", "giftMc", "alertAnim", "Dlip", "Dblusher", "Dbrush"}) {
        auto* c = dynamic_cast<engine::Container*>(w.find(name));
        ASSERT_NE(c, nullptr) << name;
        EXPECT_FALSE(c->mouseEnabled()) << name;
        EXPECT_FALSE(c->mouseChildren()) << name;
    }
    for (int n = 1; n <= 4; ++n) {
        auto* icon = dynamic_cast<engine::Container*>(w.find("btnIcon" + std::to_string(n)));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->mouseChildren()) << "a press on an icon must name the icon";
    }
}

namespace {

// Ticks n times; at each tick the middle of every button that can take a press must
// reach it, and every clip that rests shows finished art (nothing halfway through a
// motion or a fade). Returns how many buttons were checked.
struct Sweep : rig::ButtonSweep {
    explicit Sweep(RoomWorld& w) {
        // Names the room answers as buttons.
        isButton = rig::buttonNames({"brush", "blusher", "s1", "s2", "s3", "s4", "c1", "c2", "c3", "lip1", "lip2",
                                     "lip3", "lip4", "styleAnim1", "styleAnim2", "styleAnim3", "styleAnim4"});
        context = [&w](engine::DisplayObject&) { return w.label("popMc"); };
    }
};

int sweep(RoomWorld& w, int ticks, Sweep& s) {
    return s.run(w.platform, [&w] { return w.room(); }, ticks);
}

}  // namespace

TEST(MakeupRoomButtons, EveryButtonsMiddleReachesItWhileTheRoomAnimates) {
    RoomWorld w;
    Sweep failed(w);
    int checked = sweep(w, 25, failed);
    for (int icon = 1; icon <= 4; ++icon) {
        w.tap("btnIcon" + std::to_string(icon));  // the box opens, the pop-up comes (and the last one goes)
        checked += sweep(w, 45, failed);
    }
    // With the lipstick pop-up open: one lipstick carried over the others.
    w.tap("lip1");
    checked += sweep(w, 5, failed);
    w.tap("btnClose");
    checked += sweep(w, 30, failed);
    // The eye pop-up: the brush carried, dipped and carried over the pans.
    w.openTool(2);
    w.tap("brush");
    checked += sweep(w, 3, failed);
    w.tap("s2");
    checked += sweep(w, 8, failed);
    w.tapAt(w.face());
    checked += sweep(w, 60, failed);
    w.openTool(3);
    w.tap("blusher");
    w.tap("c1");
    checked += sweep(w, 15, failed);
    EXPECT_GT(checked, 1000);

    RoomWorld guided(true);
    Sweep other(guided);
    checked = sweep(guided, 25, other);
    EXPECT_GT(checked, 25) << "the icons and the logo, under the guided pointer";
}
