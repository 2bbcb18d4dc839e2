// The two kinds of visit and the ways back: a free visit from stage 1 and a guided one
// from stage 3, with the tools in order and the back button at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "RoomWorld.h"
#include "game/Container_Limelight.h"

namespace {

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The level container the back button asked for: a new one, for the level, with no
// room in it.
void expectContainerFor(RoomWorld& w, const Container_Limelight* before, int level) {
    ASSERT_TRUE(w.game->container);
    EXPECT_NE(w.game->container.get(), before);
    EXPECT_EQ(w.room(), nullptr);
    EXPECT_EQ(w.game->container->stepClass, StageRegistry::className(level));
    EXPECT_EQ(w.game->MainGameState, "game");
}

}  // namespace

TEST(MakeupRoomFreeVisit, OpensWithEveryToolAndTheBackButton) {
    RoomWorld w;
    Step2_Limelight* r = w.room();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->guided());
    EXPECT_EQ(r->gameScore, RoomWorld::savedScore);
    EXPECT_EQ(r->levelTime, RoomWorld::savedTime);
    EXPECT_EQ(r->makeupArr, Step2_Limelight::tools());
    EXPECT_EQ(r->lipArr, (std::vector<std::string>{"fr_pink", "fr_purple", "fr_blue", "fr_red"}));
    EXPECT_TRUE(r->lipOptArr.empty());
    EXPECT_TRUE(r->canPick);
    EXPECT_TRUE(Step2_Limelight::startProcess);
    EXPECT_FALSE(Limelight::isLevelUp);
    EXPECT_FALSE(w.clip("popMc")->visible());
    EXPECT_FALSE(w.find("alertAnim")->visible());
    EXPECT_TRUE(w.find("btnBack")->visible());
    for (int n = 1; n <= 4; ++n) {
        const std::string icon = "btnIcon" + std::to_string(n);
        EXPECT_EQ(w.frame(icon), 1);
        EXPECT_EQ(w.label(icon + ".mc"), Step2_Limelight::tools()[n - 1]);
    }
    w.tick(30);
    EXPECT_EQ(w.frame("giftMc"), 1) << "the gift box waits closed";
    EXPECT_EQ(w.anim(), "normal");
    EXPECT_FALSE(contains(w.sounds(), "play SOUND_ALERT"));
}

// Back from a free visit: stage 1 gets its clock and score exactly as they were; blush
// and lipstick are gone, hairstyle and shade stay.
TEST(MakeupRoomFreeVisit, BackReturnsToLevel1WithClockAndScore) {
    RoomWorld w;
    w.openTool(1);
    w.pickHairstyle(4);
    w.openTool(2);
    w.paint("s2");
    w.openTool(3);
    w.paint("c3");
    w.openTool(4);
    w.paintLips(1);
    EXPECT_EQ(Limelight::cheekFrame, "c3");
    EXPECT_NE(Limelight::lipFrame, "fr_1");
    // The room hands back what it took, whatever the session holds meanwhile.
    Limelight::lTime = 1;
    Limelight::lScore = 2;
    const Container_Limelight* before = w.game->container.get();
    w.sounds();

    ASSERT_TRUE(w.tap("btnBack"));
    auto heard = w.sounds();
    EXPECT_EQ(Limelight::currentLevel, 1);
    EXPECT_EQ(Limelight::lTime, RoomWorld::savedTime);
    EXPECT_EQ(Limelight::lScore, RoomWorld::savedScore);
    EXPECT_EQ(Limelight::cheekFrame, "blank");
    EXPECT_EQ(Limelight::lipFrame, "fr_1");
    EXPECT_EQ(Limelight::styleNo, 4);
    EXPECT_EQ(Limelight::shadeNo, 3);
    EXPECT_FALSE(Limelight::isMakeUp);
    // returnFlag was set for the controller, which played the selection sound as the
    // stage started and cleared it.
    EXPECT_TRUE(contains(heard, "play SOUND_SELECTION"));
    EXPECT_FALSE(Limelight::returnFlag);
    EXPECT_TRUE(contains(heard, "music play MUSIC_INGAME1"));
    EXPECT_EQ(w.music(), "MUSIC_INGAME1");
    expectContainerFor(w, before, 1);
    EXPECT_TRUE(w.platform.stage().pointerVisible());
}

TEST(MakeupRoomGuidedVisit, ToolsInOrderThenBackToLevel3) {
    RoomWorld w(true);
    Step2_Limelight* r = w.room();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->guided());
    auto heard = w.sounds();
    EXPECT_TRUE(contains(heard, "play SOUND_ALERT"));
    EXPECT_TRUE(contains(heard, "music play MUSIC_INGAME4")) << "stage 3 starts none: the room brings its own";
    EXPECT_TRUE(r->alertSndFlag);
    EXPECT_FALSE(w.find("btnBack")->visible());
    EXPECT_NE(w.targetAt(w.centre("btnBack")), "btnBack");
    EXPECT_TRUE(w.find("alertAnim")->visible());
    EXPECT_DOUBLE_EQ(w.find("alertAnim")->x(), w.find("btnIcon1")->x());
    Limelight::lTime = 11;
    Limelight::lScore = 22;

    // The eye shadow before the hairstyle does nothing.
    ASSERT_TRUE(w.tap("btnIcon2"));
    w.tick(20);
    EXPECT_FALSE(contains(w.sounds(), "play SOUND_BCLICK"));
    EXPECT_EQ(w.frame("btnIcon2"), 1);
    EXPECT_EQ(w.frame("giftMc"), 1);
    EXPECT_EQ(r->clickedBtn, 0);
    EXPECT_TRUE(w.find("alertAnim")->visible());

    // The comb: the pointer goes and the alert stops; closing it unchosen counts it.
    ASSERT_TRUE(w.tap("btnIcon1"));
    heard = w.sounds();
    EXPECT_TRUE(contains(heard, "stop SOUND_ALERT"));
    EXPECT_TRUE(contains(heard, "play SOUND_BCLICK"));
    EXPECT_FALSE(w.find("alertAnim")->visible());
    EXPECT_FALSE(r->alertSndFlag);
    EXPECT_EQ(r->clickedBtn, 1);
    w.until([&] { return r->canPick; });
    w.closePopUp();
    EXPECT_TRUE(r->hairCloseFlag);
    EXPECT_EQ(r->optArr, (std::vector<std::string>{"btnIcon2", "btnIcon3", "btnIcon4"}));
    EXPECT_TRUE(w.find("alertAnim")->visible());
    EXPECT_DOUBLE_EQ(w.find("alertAnim")->x(), 378.5);
    EXPECT_TRUE(contains(w.sounds(), "play SOUND_ALERT"));
    EXPECT_FALSE(w.find("btnBack")->visible());

    // The comb still works once done; the blusher still waits for the eye shadow.
    w.openTool(1);
    w.pickHairstyle(2);
    EXPECT_EQ(Limelight::styleNo, 2);
    EXPECT_EQ(r->optArr.size(), 3u);
    w.closePopUp();
    ASSERT_TRUE(w.tap("btnIcon3"));
    EXPECT_EQ(w.frame("btnIcon3"), 1);
    EXPECT_EQ(w.frame("giftMc"), 1);

    // The eye shadow opened but not used: the blusher still waits.
    w.openTool(2);
    EXPECT_EQ(r->clickedBtn, 2);
    w.closePopUp();
    EXPECT_EQ(r->optArr.size(), 3u);
    EXPECT_TRUE(w.find("alertAnim")->visible()) << "back over the eye shadow";
    ASSERT_TRUE(w.tap("btnIcon3"));
    EXPECT_EQ(w.frame("btnIcon3"), 1);
    EXPECT_EQ(w.frame("giftMc"), 1);

    const std::pair<int, double> next[] = {{2, 500.5}, {3, 616.5}};
    for (auto [icon, alertX] : next) {
        w.openTool(icon);
        if (icon == 2) w.paint("s4");
        else w.paint("c1");
        EXPECT_DOUBLE_EQ(w.find("alertAnim")->x(), alertX);
        EXPECT_TRUE(w.find("alertAnim")->visible());
        EXPECT_FALSE(w.find("btnBack")->visible());
    }
    w.openTool(4);
    w.paintLips(3);
    EXPECT_TRUE(r->optArr.empty());
    EXPECT_TRUE(w.find("btnBack")->visible());
    EXPECT_DOUBLE_EQ(w.find("alertAnim")->x(), -500);
    w.tick();

    const Container_Limelight* before = w.game->container.get();
    w.sounds();
    ASSERT_TRUE(w.tap("btnBack"));
    heard = w.sounds();
    EXPECT_EQ(Limelight::currentLevel, 3);
    EXPECT_TRUE(Limelight::isMakeUp) << "stage 3 reads it to skip its opening message";
    EXPECT_EQ(Limelight::lTime, 11) << "nothing is carried back to stage 3";
    EXPECT_EQ(Limelight::lScore, 22);
    EXPECT_EQ(Limelight::cheekFrame, "blank");
    EXPECT_EQ(Limelight::lipFrame, "fr_1");
    EXPECT_TRUE(contains(heard, "play SOUND_SELECTION"));
    EXPECT_TRUE(contains(heard, "music play MUSIC_INGAME5"));
    EXPECT_EQ(w.music(), "MUSIC_INGAME5");
    expectContainerFor(w, before, 3);
}

// The hairstyle she already wears counts nothing; the close button then does.
TEST(MakeupRoomGuidedVisit, TheWornHairstyleCountsNothingButClosingDoes) {
    RoomWorld w(true);
    w.openTool(1);
    ASSERT_TRUE(w.tap("styleAnim1"));
    w.tick(12);
    EXPECT_EQ(w.anim(), "normal");
    EXPECT_EQ(w.room()->optArr.size(), 4u);
    w.closePopUp();
    EXPECT_EQ(w.room()->optArr.size(), 3u);
    // Only the first close counts: the hairstyle is not counted twice.
    w.openTool(1);
    w.closePopUp();
    EXPECT_EQ(w.room()->optArr.size(), 3u);
}
