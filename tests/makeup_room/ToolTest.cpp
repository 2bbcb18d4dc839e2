// The tools: the gift box and the pop-up, the release test that keeps a carried object
// on the finger, the eye shadow, the blusher, the lipsticks, and the room's sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "RoomWorld.h"
#include "engine/core/Random.h"
#include "screens/PauseScreen_Limelight.h"

namespace {

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Ticks until pred holds, noting the tick (from 1) on which `line` was heard.
int ticksUntil(RoomWorld& w, const std::function<bool()>& pred, const std::string& line = {}, int* heardAt = nullptr) {
    w.sounds();
    for (int n = 0; n <= 200; ++n) {
        if (pred()) return n;
        w.tick();
        if (heardAt && contains(w.sounds(), line)) *heardAt = n + 1;
    }
    return -1;
}

engine::Point position(RoomWorld& w, const std::string& name) {
    engine::DisplayObject* o = w.find(name);
    return o ? engine::Point{o->x(), o->y()} : engine::Point{-1, -1};
}

std::vector<std::string> dealt(RoomWorld& w, const std::string& holder) {
    std::vector<std::string> out;
    for (int n = 1; n <= 4; ++n) out.push_back(w.label(holder + ".lip" + std::to_string(n)));
    return out;
}

}  // namespace

// The box rings at its frame 3, lets the sparkle out at 11 and is open at 13; the
// pop-up comes out of it in 5 more frames.
TEST(MakeupRoomPopUp, GiftBoxOpensAndThePopUpComesOut) {
    RoomWorld w;
    Step2_Limelight* r = w.room();
    ASSERT_TRUE(w.tap("btnIcon1"));
    EXPECT_TRUE(contains(w.sounds(), "play SOUND_BCLICK"));
    EXPECT_EQ(w.frame("btnIcon1"), 2);
    EXPECT_EQ(w.label("btnIcon1.mc"), "fr_comb");
    EXPECT_EQ(r->popStr, "fr_comb");
    EXPECT_FALSE(r->canPick);
    int gift = -1, opt = -1;
    ticksUntil(w, [&] { return w.frame("giftMc") == 3; }, "play SOUND_GIFT", &gift);
    EXPECT_EQ(gift, 2);
    EXPECT_EQ(ticksUntil(w, [&] { return w.frame("giftMc") == 11; }, "play SOUND_OPTAPPEAR", &opt), 8);
    EXPECT_EQ(opt, 8);
    EXPECT_EQ(ticksUntil(w, [&] { return w.clip("popMc")->visible(); }), 2);
    EXPECT_EQ(w.frame("giftMc"), 13);
    EXPECT_EQ(w.label("popMc"), "appearAnim");
    EXPECT_EQ(w.label("popMc.innerMc.mc"), "fr_comb");
    EXPECT_FALSE(r->canPick);
    EXPECT_EQ(ticksUntil(w, [&] { return r->canPick; }), 5);
    EXPECT_EQ(w.label("popMc"), "fr_comb");
    w.tick(30);
    EXPECT_EQ(w.frame("giftMc"), 13) << "it stays open";
    EXPECT_EQ(w.label("popMc"), "fr_comb");
}

TEST(MakeupRoomPopUp, TheOpenToolsIconDoesNothingAnotherSwitchesThroughTheGiftBox) {
    RoomWorld w;
    Step2_Limelight* r = w.room();
    w.openTool(1);
    w.sounds();
    ASSERT_TRUE(w.tap("btnIcon1"));
    w.tick();
    EXPECT_FALSE(contains(w.sounds(), "play SOUND_BCLICK"));
    EXPECT_TRUE(r->canPick);
    EXPECT_EQ(w.label("popMc"), "fr_comb");

    ASSERT_TRUE(w.tap("btnIcon3"));
    EXPECT_TRUE(contains(w.sounds(), "play SOUND_BCLICK"));
    EXPECT_EQ(w.frame("btnIcon1"), 1);
    EXPECT_EQ(w.label("btnIcon1.mc"), "fr_comb") << "keeps its picture";
    EXPECT_EQ(w.frame("btnIcon3"), 2);
    EXPECT_EQ(r->popStr, "fr_blusher");
    EXPECT_EQ(r->popPrevFrame, "fr_comb");
    EXPECT_EQ(w.label("popMc"), "disAppearAnim");
    EXPECT_EQ(w.label("popMc.innerMc.mc"), "fr_comb");
    EXPECT_EQ(ticksUntil(w, [&] { return !w.clip("popMc")->visible(); }), 12);
    EXPECT_EQ(w.frame("giftMc"), 2) << "the box opens again for the new tool";
    w.until([&] { return r->canPick; });
    EXPECT_EQ(w.label("popMc"), "fr_blusher");

    // The close button shuts the box.
    w.sounds();
    ASSERT_TRUE(w.tap("btnClose"));
    EXPECT_TRUE(contains(w.sounds(), "play SOUND_SELECTION"));
    EXPECT_TRUE(r->popStr.empty());
    EXPECT_EQ(w.frame("btnIcon3"), 1);
    EXPECT_EQ(ticksUntil(w, [&] { return r->canPick; }), 12);
    EXPECT_EQ(w.frame("giftMc"), 1);
    EXPECT_FALSE(w.clip("popMc")->visible());
}

// A bare brush stays on the finger until it is dipped; a dipped one until it is let go
// of over her face.
TEST(MakeupRoomRelease, ABrushStaysOnTheFingerUntilItLandsOnHerFace) {
    RoomWorld w;
    Step2_Limelight* r = w.room();
    engine::Stage& st = w.platform.stage();
    w.openTool(2);
    ASSERT_TRUE(w.tap("brush"));
    EXPECT_EQ(r->dragObject, "Dbrush");
    EXPECT_EQ(w.frame("Dbrush"), 1);
    EXPECT_EQ(w.frame("popMc.brush"), 2) << "taken from its tray";
    EXPECT_EQ(st.following(), w.find("Dbrush"));
    EXPECT_FALSE(st.pointerVisible());
    EXPECT_TRUE(Step2_Limelight::startProcess);

    // Never tried while bare: not even over her face.
    w.tapAt(w.face());
    w.tick(3);
    EXPECT_EQ(r->dragObject, "Dbrush");
    EXPECT_EQ(w.anim(), "normal");
    w.moveTo({400, 300});
    EXPECT_EQ(position(w, "Dbrush"), (engine::Point{400, 300})) << "centred under the finger";
    w.tick();
    EXPECT_FALSE(st.pointerVisible());

    // Dipping: the brush goes back into the pop-up's animation, then comes out coloured
    // at (634, 206) and moves along with the finger from there.
    ASSERT_TRUE(w.tap("s2"));
    EXPECT_TRUE(r->dragObject.empty());
    EXPECT_TRUE(r->isBusy);
    EXPECT_EQ(r->eyeColor, "s2");
    EXPECT_DOUBLE_EQ(w.find("Dbrush")->x(), -300);
    EXPECT_TRUE(st.pointerVisible());
    EXPECT_EQ(w.label("popMc.brushMc"), "s2");
    EXPECT_EQ(w.label("popMc.brushMc.mc.mc1"), "s2");
    const engine::Point finger = st.pointer();
    EXPECT_EQ(ticksUntil(w, [&] { return !r->isBusy; }), 3) << "the dipping stops on its frame 4";
    EXPECT_EQ(w.frame("popMc.brushMc"), 1);
    EXPECT_EQ(r->dragObject, "Dbrush");
    EXPECT_EQ(w.label("Dbrush"), "s2");
    EXPECT_EQ(position(w, "Dbrush"), (engine::Point{634, 206}));
    EXPECT_FALSE(Step2_Limelight::startProcess);
    w.moveTo({finger.x - 100, finger.y + 50});
    EXPECT_EQ(position(w, "Dbrush"), (engine::Point{534, 256}));
    w.tick();
    EXPECT_FALSE(st.pointerVisible());

    // Let go of anywhere else, it stays; the next release tries again.
    w.tapAt({470, 120});
    w.releaseAt({300, 420});
    w.tick(2);
    EXPECT_EQ(r->dragObject, "Dbrush");
    EXPECT_EQ(w.anim(), "normal");
    w.tapAt(w.face());
    EXPECT_EQ(w.anim(), "shadowAnim");
    EXPECT_TRUE(r->dragObject.empty());
    EXPECT_TRUE(r->isBusy);
    EXPECT_DOUBLE_EQ(w.find("Dbrush")->x(), -300);
    EXPECT_EQ(st.following(), nullptr);
    EXPECT_TRUE(st.pointerVisible());
}

// The pause screen shows the pointer so the child can press Play; back in the room the
// tool still on the finger hides it again, whichever tool it is.
TEST(MakeupRoomRelease, AfterAPauseTheCarriedToolHidesThePointerAgain) {
    struct Case {
        int icon;
        const char* take;  // pressed to take the tool; then dipped when `dip` is set
        const char* dip;
        const char* carried;
    } cases[] = {{2, "brush", nullptr, "Dbrush"}, {2, "brush", "s3", "Dbrush"}, {3, "blusher", "c1", "Dblusher"},
                 {4, "lip2", nullptr, "Dlip"},    {1, nullptr, nullptr, ""}};
    for (const Case& c : cases) {
        RoomWorld w;
        Step2_Limelight* r = w.room();
        engine::Stage& st = w.platform.stage();
        w.openTool(c.icon);
        if (c.take) {
            ASSERT_TRUE(w.tap(c.take)) << c.take;
        }
        if (c.dip) {
            ASSERT_TRUE(w.tap(c.dip)) << c.dip;
            w.until([&] { return !r->isBusy; });
        }
        w.moveTo({400, 120});
        w.tick();
        ASSERT_EQ(r->dragObject, c.carried);
        EXPECT_EQ(st.pointerVisible(), r->dragObject.empty()) << c.carried;

        w.platform.deactivate();
        ASSERT_TRUE(Limelight::Paused);
        EXPECT_TRUE(st.pointerVisible()) << "on the pause screen, " << c.carried;
        w.tick(10);
        w.platform.activate();
        engine::DisplayObject* play = w.game->pauseScreen->childByName("BtnPlay");
        ASSERT_TRUE(play);
        w.tapAt(play->bounds(nullptr).centre());
        ASSERT_FALSE(Limelight::Paused);
        w.tick();
        EXPECT_EQ(r->dragObject, c.carried) << "still on the finger";
        EXPECT_EQ(st.pointerVisible(), r->dragObject.empty()) << "back in the room, " << c.carried;
        if (!r->dragObject.empty()) {
            w.moveTo({300, 300});
            EXPECT_EQ(st.following(), w.find(c.carried)) << c.carried;
        }
        w.tick(5);
        EXPECT_EQ(st.pointerVisible(), r->dragObject.empty()) << c.carried;
    }
}

// Over her face with another tool's pop-up open, nothing happens. (The room itself
// never lets a carried thing meet another tool's pop-up: this sends the pop-up there.)
TEST(MakeupRoomRelease, AnotherToolsPopUpLeavesItOnTheFinger) {
    RoomWorld w;
    Step2_Limelight* r = w.room();
    w.openTool(4);
    ASSERT_TRUE(w.tap("lip1"));
    EXPECT_EQ(r->dragObject, "Dlip");
    EXPECT_FALSE(Step2_Limelight::startProcess) << "a lipstick is tried at once";
    EXPECT_FALSE(w.find("popMc.lip1.lip")->visible());
    w.clip("popMc")->gotoAndStop("fr_blusher");
    w.tapAt(w.face());
    w.tick(2);
    EXPECT_EQ(r->dragObject, "Dlip");
    EXPECT_EQ(w.anim(), "normal");
    w.clip("popMc")->gotoAndStop("fr_lipstick");
    w.tapAt(w.face());
    EXPECT_EQ(w.anim(), "lipStickAnim");
}

// The first eye shadow starts from none; a second one shows the previous shade on both
// lids before the new one goes on.
TEST(MakeupRoomEyeShadow, FirstFromNoShadeThenOverThePreviousOne) {
    RoomWorld w;
    Step2_Limelight* r = w.room();
    w.openTool(2);
    w.dip("s1");
    w.tapAt(w.face());
    EXPECT_EQ(r->eyePrevFrame, "s0");
    EXPECT_EQ(w.animFrame(), 1);
    EXPECT_EQ(w.frame("pippa.patchMc2"), 1) << "nothing on the second lid yet";
    EXPECT_EQ(w.label("pippa.patchMc1"), "s1");
    EXPECT_EQ(w.frame("pippa.patchMc1.colorMc"), 1);
    EXPECT_EQ(w.label("pippa.mc.mc1"), "s1");
    w.until([&] { return w.animFrame() == 20; });
    EXPECT_EQ(w.label("pippa.patchMc2"), "s1");
    EXPECT_EQ(w.frame("pippa.patchMc1.colorMc"), 19);
    w.until([&] { return w.animFrame() == 38; });
    EXPECT_EQ(w.frame("popMc.brush"), 1) << "the brush is back in its tray";
    w.tick();
    EXPECT_EQ(w.anim(), "eyeOpenAnim");
    EXPECT_EQ(Limelight::shadeNo, 2);
    EXPECT_TRUE(r->isBusy);
    EXPECT_EQ(ticksUntil(w, [&] { return w.anim() == "normal"; }), 15) << "the eyes open by frame 16";
    EXPECT_FALSE(r->isBusy);
    auto* eye = dynamic_cast<engine::Container*>(w.find("pippa.face.eyes.eye"));
    ASSERT_NE(eye, nullptr);
    ASSERT_EQ(eye->numChildren(), 1);
    EXPECT_EQ(dynamic_cast<engine::Clip*>(eye->childAt(0))->symbolName(), "Shade2");

    w.paint("s3");
    EXPECT_EQ(Limelight::shadeNo, 4);
    w.dip("s4");
    w.tapAt(w.face());
    EXPECT_EQ(r->eyePrevFrame, "s3");
    EXPECT_EQ(w.label("pippa.patchMc2"), "s3");
    EXPECT_EQ(w.frame("pippa.patchMc2.colorMc"), 19) << "the previous shade in full";
    EXPECT_EQ(w.label("pippa.patchMc1"), "s4");
    EXPECT_EQ(w.frame("pippa.patchMc1.colorMc"), 1);
    w.until([&] { return w.idle(); });
    EXPECT_EQ(Limelight::shadeNo, 5);
}

// The blusher does her second cheek first, then the first, with a sparkle at each.
TEST(MakeupRoomBlusher, SecondCheekThenFirst) {
    RoomWorld w;
    w.openTool(3);
    ASSERT_TRUE(w.tap("blusher"));
    EXPECT_EQ(w.frame("popMc.blusher"), 2);
    ASSERT_TRUE(w.tap("c2"));
    EXPECT_EQ(w.label("popMc.blusherMc"), "c2");
    EXPECT_EQ(ticksUntil(w, [&] { return !w.room()->isBusy; }), 10) << "the dipping stops on its frame 11";
    EXPECT_EQ(position(w, "Dblusher"), (engine::Point{637, 198}));
    EXPECT_EQ(w.label("Dblusher"), "c2");
    w.sounds();
    w.tapAt(w.face());
    EXPECT_EQ(w.anim(), "blusherAnim");
    EXPECT_EQ(w.label("pippa.mc.mc1"), "c2");
    int sparkles = 0;
    auto count = [&] {
        for (auto& s : w.sounds()) sparkles += s == "play SOUND_SPARKLE";
    };
    w.until([&] { count(); return w.animFrame() == 12; });
    EXPECT_EQ(Limelight::cheekFrame, "c2");
    EXPECT_EQ(w.label("pippa.face.glowMc2"), "c2");
    EXPECT_EQ(w.label("pippa.face.glowMc1"), "blank");
    w.until([&] { count(); return w.animFrame() == 27; });
    EXPECT_EQ(w.label("pippa.face.glowMc1"), "c2");
    EXPECT_EQ(w.frame("popMc.blusher"), 2);
    w.tick();
    EXPECT_EQ(w.frame("popMc.blusher"), 1) << "back on frame 28";
    w.until([&] { count(); return w.idle(); });
    EXPECT_EQ(sparkles, 2);
    EXPECT_EQ(w.label("pippa.face.glowMc1"), "c2");
    EXPECT_EQ(w.label("pippa.face.glowMc2"), "c2");
}

// Each opening of the lipstick pop-up deals the four colours in a new random order,
// shown on the copy that comes out, the open pop-up and the copy that goes back.
TEST(MakeupRoomLipstick, ColoursAreDealtAnewEachOpening) {
    RoomWorld w(false, 7);
    Step2_Limelight* r = w.room();
    std::set<std::vector<std::string>> orders;
    std::vector<std::string> first;
    for (int opening = 0; opening < 6; ++opening) {
        w.tap("btnIcon4");
        w.until([&] { return w.clip("popMc")->visible() && w.label("popMc") == "appearAnim"; });
        const std::vector<std::string> deal = r->lipOptArr;
        ASSERT_EQ(deal.size(), 4u);
        std::vector<std::string> sorted = deal, all = r->lipArr;
        std::sort(sorted.begin(), sorted.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(sorted, all) << "each colour once";
        EXPECT_EQ(dealt(w, "popMc.innerMc.mc"), deal);
        w.until([&] { return r->canPick; });
        EXPECT_EQ(dealt(w, "popMc"), deal);
        w.tap("btnClose");
        EXPECT_EQ(dealt(w, "popMc.innerMc.mc"), deal);
        EXPECT_TRUE(r->lipOptArr.empty());
        w.until([&] { return r->canPick; });
        orders.insert(deal);
        if (opening == 0) first = deal;
    }
    EXPECT_GE(orders.size(), 3u);
    // The draws come from the shared source: the same seed deals the same.
    RoomWorld again(false, 7);
    again.openTool(4);
    EXPECT_EQ(again.room()->lipOptArr, first);
}

TEST(MakeupRoomLipstick, TheLipstickGoesOnAndBackInItsPlace) {
    RoomWorld w;
    Step2_Limelight* r = w.room();
    w.openTool(4);
    const std::string colour = w.label("popMc.lip2");
    ASSERT_TRUE(w.tap("lip2"));
    EXPECT_EQ(r->lipColor, "lip2");
    EXPECT_EQ(w.label("Dlip"), colour);
    EXPECT_EQ(r->dragObject, "Dlip") << "let go of over the stand, it stays on the finger";
    // While it is carried no other lipstick is taken.
    w.tap("lip3");
    EXPECT_EQ(r->lipColor, "lip2");
    EXPECT_TRUE(w.find("popMc.lip3.lip")->visible());
    w.sounds();
    w.tapAt(w.face());
    EXPECT_EQ(w.anim(), "lipStickAnim");
    EXPECT_EQ(w.label("pippa.lipMc.mc"), colour);
    EXPECT_EQ(w.frame("pippa.lipMc"), 2);
    EXPECT_TRUE(contains(w.sounds(), "play SOUND_SPARKLE"));
    EXPECT_TRUE(r->isBusy);
    EXPECT_EQ(ticksUntil(w, [&] { return Limelight::lipFrame == colour; }), 11) << "on its frame 13";
    EXPECT_EQ(ticksUntil(w, [&] { return !r->isBusy; }), 6) << "done on its frame 19";
    EXPECT_EQ(w.anim(), "normal");
    EXPECT_TRUE(w.find("popMc.lip2.lip")->visible());
    EXPECT_EQ(w.label("pippa.face.lip"), colour);
}

TEST(MakeupRoomBack, IgnoredWhileCarryingOrBusy) {
    RoomWorld w;
    Step2_Limelight* r = w.room();
    w.openTool(2);
    ASSERT_TRUE(w.tap("brush"));
    w.tick();
    EXPECT_FALSE(w.find("btnBack")->mouseEnabled());
    EXPECT_NE(w.targetAt(w.centre("btnBack")), "btnBack");
    w.tap("btnBack");
    EXPECT_EQ(w.room(), r);
    EXPECT_EQ(Limelight::currentLevel, 2);

    // While the brush dips nothing is carried, but the room is busy.
    ASSERT_TRUE(w.tap("s1"));
    w.tick();
    EXPECT_TRUE(w.find("btnBack")->mouseEnabled());
    ASSERT_TRUE(w.tap("btnBack"));
    EXPECT_EQ(w.room(), r);

    // The close button drops what is carried; then the back button works.
    w.until([&] { return !r->isBusy; });
    ASSERT_EQ(r->dragObject, "Dbrush");
    ASSERT_TRUE(w.tap("btnClose"));
    EXPECT_TRUE(r->dragObject.empty());
    EXPECT_TRUE(w.platform.stage().pointerVisible());
    w.tick();
    EXPECT_TRUE(w.find("btnBack")->mouseEnabled());
    ASSERT_TRUE(w.tap("btnBack"));
    EXPECT_EQ(w.room(), nullptr);
    EXPECT_EQ(Limelight::currentLevel, 1);
}

TEST(MakeupRoomSounds, EffectNames) {
    RoomWorld w;
    Step2_Limelight* r = w.room();
    const std::pair<const char*, const char*> table[] = {
        {"gift", "play SOUND_GIFT"},     {"opt", "play SOUND_OPTAPPEAR"},  {"alert", "play SOUND_ALERT"},
        {"stopAlert", "stop SOUND_ALERT"}, {"bClick", "play SOUND_BCLICK"}, {"sparkle", "play SOUND_SPARKLE"},
    };
    for (auto [name, line] : table) {
        w.sounds();
        r->playEffects(name);
        EXPECT_EQ(w.sounds(), std::vector<std::string>{line}) << name;
    }
    for (const char* other : {"laugh", "click", "stopLaugh", "selection", ""}) {
        r->playEffects(other);
        EXPECT_TRUE(w.sounds().empty()) << other;
    }
}

namespace {

// Things a finger can reach now: visible, named objects that take presses.
void reachable(engine::DisplayObject* o, std::vector<engine::Point>& out) {
    if (!o->visible()) return;
    if (o->mouseEnabled() && !o->name().empty()) {
        auto b = o->bounds(nullptr);
        if (!b.empty()) out.push_back(b.centre());
    }
    if (auto* c = dynamic_cast<engine::Container*>(o))
        if (c->mouseChildren())
            for (auto& k : c->children()) reachable(k.get(), out);
}

}  // namespace

// Whatever a child does in the room, it keeps its footing: something is carried exactly
// when it follows the finger with the pointer hidden, everything else is parked, and
// the choices stay in range. Leaving brings the child straight back in.
TEST(MakeupRoomSoak, RandomFingersKeepTheRoomWhole) {
    for (bool guided : {false, true}) {
        RoomWorld w(guided, 3);
        engine::Random finger(guided ? 11 : 5);
        engine::Stage& st = w.platform.stage();
        bool down = false;
        engine::Point at;
        int visits = 1, carried = 0, painted = 0;
        for (int tick = 0; tick < 6000; ++tick) {
            const double r = finger.next();
            if (!down && r < 0.2) {
                std::vector<engine::Point> spots;
                reachable(w.room(), spots);
                spots.push_back(w.face());
                at = finger.next() < 0.85 && !spots.empty() ? spots[finger.choice(int(spots.size()))]
                                                            : engine::Point{finger.next() * 800, finger.next() * 480};
                w.pressAt(at);
                down = true;
            } else if (down && r < 0.4) {
                w.releaseAt(at);
                down = false;
            } else if (down && r < 0.45) {
                at = {at.x + finger.next() * 80 - 40, at.y + finger.next() * 80 - 40};
                w.moveTo(at);
            }
            w.tick();
            Step2_Limelight* room = w.room();
            if (!room) {
                ASSERT_EQ(Limelight::currentLevel, guided ? 3 : 1);
                Limelight::currentLevel = 2;
                w.game->startLevel();
                ++visits;
                continue;
            }
            SCOPED_TRACE((guided ? "guided, tick " : "free, tick ") + std::to_string(tick));
            if (room->dragObject.empty()) {
                ASSERT_TRUE(st.pointerVisible());
                for (const char* name : {"Dlip", "Dblusher", "Dbrush"}) ASSERT_DOUBLE_EQ(w.find(name)->x(), -300);
            } else {
                ++carried;
                ASSERT_EQ(st.following(), w.find(room->dragObject));
                ASSERT_FALSE(st.pointerVisible());
                // Busy while carrying only when she is still finishing an animation (the
                // brush is back in its tray before she is done).
                if (room->isBusy) {
                    ASSERT_NE(w.anim(), "normal");
                }
            }
            painted += w.anim() != "normal";
            ASSERT_GE(Limelight::styleNo, 1);
            ASSERT_LE(Limelight::styleNo, 4);
            ASSERT_GE(Limelight::shadeNo, 1);
            ASSERT_LE(Limelight::shadeNo, 5);
        }
        EXPECT_GT(carried, 0);
        EXPECT_GT(painted, 0);
        std::cout << (guided ? "guided" : "free") << ": " << visits << " visits, " << carried << " ticks carrying, "
                  << painted << " ticks of Pippa's animations\n";
    }
}
