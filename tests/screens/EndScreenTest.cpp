/*
 * Runs the win and lose screens through the game controller and checks their totals, star rating,
 * sounds, buttons and hand-back to a host. A test first writes the controller's static scores and
 * stars, which the screen reads as it is created, then advances the platform by ticks and looks at
 * frames, flags and the sound log. Many checks sit one tick before and one tick after a change, so
 * the tick counts within a test build on each other.
 */
#include "GameFixture.h"
#include "engine/display/Leaves.h"
#include "screens/Tutorial_Limelight.h"
#include "screens/Welcome_Limelight.h"
#include "screens/YouLose_Limelight.h"
#include "screens/YouWin_Limelight.h"

namespace {
struct EndScreenTest : GameFixture {
    std::string finalScore() const {
        auto* t = findAs<engine::TextField>("finalScore");
        return t ? t->text() : "<none>";
    }
    // Lines of the photo scene's sounds as they were played.
    std::vector<std::string> photoSounds() const {
        // Exact matches keep other sounds, such as the star sounds, out of the list, and the order
        // of the log is preserved. Cutting 11 characters drops the prefix "sound play " and leaves
        // a bare name such as SOUND_LAUGH.
        std::vector<std::string> out;
        for (const auto& l : heard)
            if (l == "sound play SOUND_CAMERA1" || l == "sound play SOUND_LAUGH" || l == "sound play SOUND_LAUGH3")
                out.push_back(l.substr(11));
        return out;
    }
    void setStars(int a, int b, int c, int d) {
        Limelight::star1 = a;
        Limelight::star2 = b;
        Limelight::star3 = c;
        Limelight::star4 = d;
    }
};
}  // namespace

TEST_F(EndScreenTest, WinTotalsTheFourStagesAndGoesBackToTheFirstLevel) {
    Limelight::totalScore1 = 120;
    Limelight::totalScore2 = 90;
    Limelight::totalScore3 = 455;
    Limelight::totalScore4 = 1010;
    setStars(3, 3, 3, 3);
    Limelight::currentLevel = 3;
    game->createYouWin();
    ASSERT_TRUE(isBase<YouWin_Limelight>());
    EXPECT_EQ(game->youWin->scores, 1675);
    EXPECT_EQ(finalScore(), "1675");
    EXPECT_EQ(Limelight::currentLevel, 1);
    EXPECT_EQ(music(), "MUSIC_YOUWIN");
    // Nothing on the screen changes the totals or the ratings.
    platform.tick(100);
    EXPECT_EQ(Limelight::totalScore3, 455);
    EXPECT_EQ(Limelight::star4, 3);
}

TEST_F(EndScreenTest, WinRatesTheGameByTheAverageStarAndTheRowStopsThere) {
    struct Case {
        int s1, s2, s3, s4;
        int stars;
    };
    // The average is rounded up: 3, 3, 2, 1 add up to 9, and 9 / 4 = 2.25 gives three stars; 2, 1,
    // 1, 1 give 1.25 and so two.
    const Case cases[] = {
        {3, 3, 2, 1, 3}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {2, 1, 1, 1, 2}, {3, 3, 3, 3, 3},
        // A game that never rated a stage still gets a row that stops, at one star.
        {0, 0, 0, 0, 1},
    };
    // Both tables are indexed by the star count. Entry 0 is a filler, since the lowest rating is
    // one star.
    const int stopFrame[] = {0, 7, 12, 17};
    const char* starSound[] = {"", "sound play SOUND_STAR1", "sound play SOUND_STAR2", "sound play SOUND_STAR3"};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s1 << c.s2 << c.s3 << c.s4);
        setStars(c.s1, c.s2, c.s3, c.s4);
        heard.clear();
        game->createYouWin();
        EXPECT_EQ(Limelight::star, c.stars);
        engine::Clip* row = clip("starAnim");
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->isPlaying());
        // The row starts on frame 1 and moves one frame a tick, so it reaches frame n after n - 1
        // ticks. For three stars n is 17: 15 ticks leave the flag clear, and the 16th sets it and
        // stops the clip.
        platform.tick(stopFrame[c.stars] - 2);
        EXPECT_FALSE(Limelight::starFlag);
        platform.tick(1);
        EXPECT_TRUE(Limelight::starFlag);
        EXPECT_FALSE(row->isPlaying());
        platform.tick(20);
        EXPECT_EQ(row->currentFrame(), stopFrame[c.stars]);
        // Each star passed sounds once and later ones stay silent: two stars give SOUND_STAR1 and
        // SOUND_STAR2 once, SOUND_STAR3 not at all.
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(count(starSound[s]), s <= c.stars ? 1 : 0) << s;
        // starFlag is static and outlives the screen, so it is cleared here; otherwise the next
        // case could find it set before its row stops.
        game->createWelcome();
        Limelight::starFlag = false;
    }
}

TEST_F(EndScreenTest, PlayAgainWaitsForTheStarRow) {
    setStars(3, 3, 3, 3);
    // Even a flag left set elsewhere does not make the button live early.
    Limelight::starFlag = true;
    game->createYouWin();
    // Three stars need 16 ticks, so after 10 the row is still running and the tap must do nothing;
    // the 6 ticks further down complete it.
    platform.tick(10);
    heard.clear();
    tap("BtnPlayAgain");
    EXPECT_EQ(game->MainGameState, "win");
    EXPECT_TRUE(heard.empty());
    platform.tick(6);
    ASSERT_TRUE(Limelight::starFlag);
    // Keeps the screen alive after the controller drops it, so listening() can still be asked.
    std::shared_ptr<YouWin_Limelight> win = game->youWin;
    tap("BtnPlayAgain");
    EXPECT_EQ(game->MainGameState, "menu");
    EXPECT_TRUE(isBase<Welcome_Limelight>());
    EXPECT_FALSE(Limelight::starFlag);
    EXPECT_FALSE(win->listening());
    EXPECT_EQ(game->youWin, nullptr);
    EXPECT_TRUE(heardLine("sound play SOUND_SELECTION"));
    EXPECT_EQ(music(), "MUSIC_WELCOME");
}

TEST_F(EndScreenTest, ThePhotoSceneRepeatsForAsLongAsTheWinScreenStays) {
    setStars(2, 2, 2, 2);
    game->createYouWin();
    engine::Clip* cust3 = clip("cust3");
    engine::Clip* pippa = clip("pippa");
    ASSERT_TRUE(cust3 && pippa);
    EXPECT_EQ(cust3->currentFrame(), 2);
    EXPECT_EQ(pippa->currentFrame(), 2);
    // One round: the camera, Pippa's laugh as she finishes her pose, the photographer's laugh.
    platform.tick(28);
    EXPECT_EQ(photoSounds(), (std::vector<std::string>{"SOUND_CAMERA1", "SOUND_LAUGH"}));
    EXPECT_EQ(pippa->currentFrame(), 3);
    EXPECT_EQ(cust3->currentFrame(), 2);
    platform.tick(1);
    EXPECT_EQ(photoSounds(), (std::vector<std::string>{"SOUND_CAMERA1", "SOUND_LAUGH", "SOUND_LAUGH3"}));
    EXPECT_EQ(cust3->currentFrame(), 3);
    EXPECT_TRUE(game->youWin->isCan);
    // The laugh lasts 30 ticks, then the next photo starts.
    platform.tick(29);
    EXPECT_EQ(cust3->currentFrame(), 3);
    platform.tick(1);
    EXPECT_EQ(cust3->currentFrame(), 2);
    EXPECT_EQ(pippa->currentFrame(), 2);
    EXPECT_FALSE(game->youWin->isCan);
    EXPECT_EQ(game->youWin->cnt, 0);
    // The checks above used 59 ticks; 180 more hold three further rounds but stop short of a fifth
    // camera sound, hence four sets of three.
    platform.tick(60 * 3);
    std::vector<std::string> rounds;
    for (int i = 0; i < 4; ++i) rounds.insert(rounds.end(), {"SOUND_CAMERA1", "SOUND_LAUGH", "SOUND_LAUGH3"});
    EXPECT_EQ(photoSounds(), rounds);
}

TEST_F(EndScreenTest, RemovingTheWinScreenStopsItsSceneAndItsButton) {
    setStars(1, 1, 1, 1);
    game->createYouWin();
    // At 40 ticks the one-star row has long stopped and the scene is inside the photographer's
    // laugh, which runs from tick 29 to 59, so remove() has something to reset.
    platform.tick(40);
    std::shared_ptr<YouWin_Limelight> win = game->youWin;
    // Called on the screen itself, not through the controller, so the screen stays in the display
    // list: its clips can still be found and the game state remains "win".
    win->remove();
    EXPECT_FALSE(win->listening());
    EXPECT_EQ(clip("starAnim")->currentFrame(), 1);
    EXPECT_EQ(clip("cust3")->currentFrame(), 1);
    EXPECT_EQ(clip("pippa")->currentFrame(), 1);
    EXPECT_FALSE(win->isCan);
    heard.clear();
    platform.tick(120);
    EXPECT_TRUE(photoSounds().empty());
    tap("BtnPlayAgain");
    EXPECT_EQ(game->MainGameState, "win");
}

TEST_F(EndScreenTest, LoseTotalsTheScoresSoFar) {
    Limelight::totalScore1 = 120;
    Limelight::totalScore2 = 90;
    Limelight::totalScore3 = 30;
    game->endLevel(0);
    ASSERT_TRUE(isBase<YouLose_Limelight>());
    EXPECT_EQ(game->MainGameState, "lose");
    EXPECT_EQ(game->youLose->scores, 240);
    EXPECT_EQ(finalScore(), "240");
    EXPECT_EQ(music(), "MUSIC_GAMEOVER");
}

TEST_F(EndScreenTest, LoseButtonsGoHomeOrReplayTheSameLevel) {
    struct Case {
        const char* button;
        const char* state;
        std::string music;
    };
    const Case cases[] = {
        {"BtnPlayAgain", "menu", "MUSIC_WELCOME"},
        // Straight into the stage, with the game-over music going on.
        {"BtnReplay", "game", "MUSIC_GAMEOVER"},
        {"BtnMoreGame", "lose", "MUSIC_GAMEOVER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        game->createWelcome();
        Limelight::currentLevel = 4;
        Limelight::totalScore1 = 120;
        Limelight::star1 = 2;
        game->endLevel(0);
        std::shared_ptr<YouLose_Limelight> lose = game->youLose;
        heard.clear();
        EXPECT_EQ(tap(c.button), c.button);
        EXPECT_EQ(game->MainGameState, c.state);
        EXPECT_EQ(music(), c.music);
        EXPECT_EQ(count("sound play SOUND_SELECTION"), 1);
        const bool left = std::string(c.state) != "lose";
        EXPECT_EQ(lose->listening(), !left);
        EXPECT_EQ(game->youLose == nullptr, left);
        if (std::string(c.state) == "game") {
            EXPECT_TRUE(game->container);
            EXPECT_EQ(game->tutorial, nullptr);
            // The log was cleared after the lose screen had started its music, so a stop caused by
            // the replay would be in it.
            EXPECT_FALSE(heardLine("music stop MUSIC_GAMEOVER"));
            // Replay changes nothing in the session.
            EXPECT_EQ(Limelight::currentLevel, 4);
            EXPECT_EQ(Limelight::totalScore1, 120);
            EXPECT_EQ(Limelight::star1, 2);
        }
    }
}

TEST_F(EndScreenTest, WithoutAHostTheEndScreensStayUntilThePlayerActs) {
    game->createYouWin();
    platform.tick(200);
    EXPECT_EQ(game->MainGameState, "win");
    game->endLevel(0);
    platform.tick(200);
    EXPECT_EQ(game->MainGameState, "lose");
}

namespace {
// Passes true so that the game sits inside a TestHost instead of directly on the stage.
struct HostedHandBackTest : GameFixture {
    HostedHandBackTest() : GameFixture(true) {}
};
}  // namespace

TEST_F(HostedHandBackTest, EndScreensHandBackToAHostThatOffersIt80TicksAfterOpening) {
    struct Case {
        bool win, offers, leaveEarly;
        int presses;
    };
    const Case cases[] = {
        {true, true, false, 1}, {false, true, false, 1},   // once, and only once
        {true, false, false, 0}, {false, false, false, 0}, // the host of this game offers nothing
        {true, true, true, 0}, {false, true, true, 0},     // a screen that has gone calls nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.win << c.offers << c.leaveEarly);
        host->offers = c.offers;
        host->backPresses = 0;
        if (c.win) game->createYouWin();
        else game->endLevel(0);
        if (c.leaveEarly) {
            platform.tick(40);
            game->createWelcome();
        }
        // Early leavers have used 40 ticks, so they wait 39 and the rest 79; either way the next
        // tick is the 80th since opening.
        platform.tick(79 - (c.leaveEarly ? 40 : 0));
        EXPECT_EQ(host->backPresses, 0);
        platform.tick(1);
        EXPECT_EQ(host->backPresses, c.presses);
        platform.tick(200);
        EXPECT_EQ(host->backPresses, c.presses);
        game->createWelcome();
    }
    // Three of the six cases lose, and the lose screen reports itself whether or not the host
    // offers the hand-back.
    EXPECT_EQ(std::count(host->tracked.begin(), host->tracked.end(), "GameLose"), 3);
}
