// The mechanics every timed stage shares, on the fixture stage: clock, time-out, score
// pulse, progress bar, the level-up panel's count-ups, stars and buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameWorld.h"
#include "engine/core/Inspector.h"
#include "engine/display/Leaves.h"

using SC = SoundController_Limelight;

namespace {

// A path that leads to nothing, or to something other than a text field, gives a "<missing ...>"
// string, so a comparison fails with the path in its message instead of crashing on null.
std::string text(GameWorld& w, const std::string& path) {
    auto* t = dynamic_cast<engine::TextField*>(w.find(path));
    return t ? t->text() : "<missing " + path + ">";
}

// Null when the path leads to nothing or to an object that is not a Clip, so a test should assert
// on the result before using it unless an earlier step has shown the clip is there.
engine::Clip* clipAt(GameWorld& w, const std::string& path) { return dynamic_cast<engine::Clip*>(w.find(path)); }

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// A game on the tutorial of `level`, then its stage started.
void startStage(GameWorld& w, int level) {
    // Neither call below takes a level, so the global must hold it before them. The tutorial comes
    // first and the stage is started from it.
    Limelight::currentLevel = level;
    w.game->createTutorial();
    w.game->startLevel();
}

}  // namespace

// The bonus is seconds times rate as long as that stays below the score. Otherwise it is the score
// less 50, and it never drops under 0: 100 s at 5 gives 500, kept against 700 but cut to 350
// against 400.
TEST(StageTables, BonusKeepsBelowTheScore) {
    struct Case {
        int secondsLeft, rate, score, bonus;
    } cases[] = {
        {50, 10, 400, 350},  // 500 is not below 400: score - 50
        {100, 5, 400, 350},  {100, 5, 700, 500}, {40, 10, 30, 0},  // 30 - 50 is negative
        {2, 5, 30, 10},      {0, 10, 400, 0},    {10, 10, 0, 0},   {-3, 10, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimedStep_Limelight::bonusFor(c.secondsLeft, c.rate, c.score), c.bonus)
            << c.secondsLeft << "s x" << c.rate << " score " << c.score;
}

// The limits are exclusive: more than 60 seconds or 700 points earns three stars, more than 30
// seconds or 300 points two, anything less one.
TEST(StageTables, StarsBySecondsLeftAndByScore) {
    using S = StageValues::Stars;
    const std::pair<int, int> bySeconds[] = {{61, 3}, {120, 3}, {60, 2}, {31, 2}, {30, 1}, {0, 1}};
    for (auto [s, n] : bySeconds) EXPECT_EQ(TimedStep_Limelight::starsFor(S::BySecondsLeft, s, 0), n) << s;
    // The seconds are held at 100, which would earn three stars by time, so the rows with one and
    // two stars show that this rule looks at the score alone.
    const std::pair<int, int> byScore[] = {{701, 3}, {700, 2}, {301, 2}, {300, 1}, {0, 1}};
    for (auto [score, n] : byScore) EXPECT_EQ(TimedStep_Limelight::starsFor(S::ByScore, 100, score), n) << score;
}

// Minutes and seconds are both padded to two digits, and a negative time shows as 00:00.
TEST(StageTables, ClockText) {
    const std::pair<int, const char*> cases[] = {{180, "03:00"}, {120, "02:00"}, {59, "00:59"}, {61, "01:01"},
                                                 {600, "10:00"}, {0, "00:00"},   {-5, "00:00"}};
    for (auto [s, t] : cases) EXPECT_EQ(TimedStep_Limelight::clockText(s), t) << s;
}

TEST(StageClock, EachStageStartsOnItsTimeLimit) {
    const std::pair<int, const char*> cases[] = {{1, "03:00"}, {4, "03:00"}, {5, "02:00"}, {3, "02:00"}};
    for (auto [level, shown] : cases) {
        GameWorld w;
        startStage(w, level);
        EXPECT_EQ(text(w, "txtTime"), shown) << level;
    }
}

// `levelTime` holds whole seconds and `tempTime` the ticks of the second under way. The 25th tick
// takes one from `levelTime`, which is why 24 ticks still leave 180.
TEST(StageClock, OneSecondIs25TicksAndAPartialSecondCarriesOver) {
    GameWorld w;
    startStage(w, 1);
    FixtureStep* s = w.stage();
    w.tick(24);
    EXPECT_EQ(s->levelTime, 180);
    w.tick();
    EXPECT_EQ(s->levelTime, 179);
    EXPECT_EQ(text(w, "txtTime"), "02:59");
    w.tick(10);
    // With `timeFlag` down the clock stops but keeps its 10 ticks. Once it is up again, 15 more
    // make 25 and the second is complete, so 178 comes after 15 ticks and not after 25.
    s->timeFlag = false;
    w.tick(100);
    EXPECT_EQ(s->levelTime, 179);
    EXPECT_EQ(s->tempTime, 10);
    s->timeFlag = true;
    w.tick(15);
    EXPECT_EQ(s->levelTime, 178);
}

TEST(StageClock, TimeOutStoresThePlainScoreAndShowsTheLoseScreen) {
    // The level numbers do not match the numbers in the field names: the stages are played in the
    // order 1, 4, 5, 3, so level 5 stores into `totalScore3` and level 3 into `totalScore4`.
    const std::pair<int, int*> cases[] = {{1, &Limelight::totalScore1},
                                          {4, &Limelight::totalScore2},
                                          {5, &Limelight::totalScore3},
                                          {3, &Limelight::totalScore4}};
    for (auto [level, total] : cases) {
        GameWorld w;
        startStage(w, level);
        // Stars from before the loss: two in each field make 8, and the same sum afterwards shows
        // that running out of time leaves earned stars alone.
        Limelight::star1 = Limelight::star2 = Limelight::star3 = Limelight::star4 = 2;
        FixtureStep* s = w.stage();
        s->gameScore = 230;
        s->levelTime = 2;
        // Two seconds are 50 ticks. After 49 the clock reads 00:01 and the game is still on; the
        // 50th ends it.
        w.tick(49);
        EXPECT_EQ(w.game->MainGameState, "game") << level;
        EXPECT_EQ(text(w, "txtTime"), "00:01");
        w.tick();
        // Ends on the tick that shows 00:00, never below.
        EXPECT_EQ(w.game->MainGameState, "lose") << level;
        // The stored total is the bare 230, with no bonus added. From the losing tick on, the
        // checks read the game, the host and the globals, not `s`, because the stage has been
        // left.
        EXPECT_EQ(*total, 230) << level;
        EXPECT_EQ(Limelight::star1 + Limelight::star2 + Limelight::star3 + Limelight::star4, 8) << level;
        EXPECT_EQ(w.host->tracked, std::vector<std::string>{"GameLose"});
        EXPECT_FALSE(w.game->container);
    }
}

TEST(StageScore, PulsePlaysShakeAndComesBackToRest) {
    GameWorld w;
    startStage(w, 1);
    FixtureStep* s = w.stage();
    w.tick();
    EXPECT_EQ(text(w, "scoreMc.mc.scoreText"), "0");
    engine::Clip* score = clipAt(w, "scoreMc");
    ASSERT_TRUE(score);
    EXPECT_FALSE(score->isPlaying());
    // `soundPlays` hands over the plays since its last call, so this call empties the list and the
    // shake found below can only come from `addScore`.
    w.soundPlays();
    s->addScore(40);
    w.tick();
    EXPECT_EQ(text(w, "scoreMc.mc.scoreText"), "40");
    EXPECT_TRUE(has(s->effects, "shake"));
    EXPECT_TRUE(has(w.soundPlays(), "SOUND_SHAKE"));
    // Ten ticks are enough for the pulse to run through and stop on frame 1, ready to be played
    // again by the next score.
    w.tick(10);
    EXPECT_EQ(score->currentFrame(), 1);
    EXPECT_FALSE(score->isPlaying());
    // Taking 100 from 40 stops at 0: a penalty cannot make the score negative.
    s->addScore(-100);
    EXPECT_EQ(s->gameScore, 0);
}

// The frame asked for is held within 1 to 100, so 0 and -7 both show frame 1 and 130 shows frame
// 100.
TEST(StageScore, ProgressBarStaysWithinItsFrames) {
    GameWorld w;
    startStage(w, 1);
    FixtureStep* s = w.stage();
    engine::Clip* bar = clipAt(w, "gameBar");
    ASSERT_TRUE(bar);
    w.tick(5);
    EXPECT_EQ(bar->currentFrame(), 1);  // its frame is its fill: it never plays by itself
    const std::pair<int, int> cases[] = {{50, 50}, {0, 1}, {-7, 1}, {100, 100}, {130, 100}};
    for (auto [asked, shown] : cases) {
        s->setBarFrame(asked);
        EXPECT_EQ(s->barFrame(), shown) << asked;
    }
}

TEST(StagePause, ClockAndCountUpStandStillButTheScoreIsShown) {
    GameWorld w;
    startStage(w, 1);
    FixtureStep* s = w.stage();
    // 80 ticks would be more than three seconds on a running clock. Under pause neither the
    // seconds, the partial second nor the stage's own `ticks` move, while the score text still
    // follows `gameScore`.
    Limelight::Paused = true;
    s->gameScore = 90;
    w.tick(80);
    EXPECT_EQ(s->levelTime, 180);
    EXPECT_EQ(s->tempTime, 0);
    EXPECT_EQ(s->ticks, 0);
    EXPECT_EQ(text(w, "scoreMc.mc.scoreText"), "90");
    Limelight::Paused = false;
    w.tick();
    EXPECT_EQ(s->tempTime, 1);
    EXPECT_EQ(s->ticks, 1);
}

TEST(LevelUp, PanelPartsRestUntilTheStageIsWon) {
    GameWorld w;
    startStage(w, 1);
    // Thirty ticks give a clip that wrongly plays by itself the time to leave frame 1 before the
    // check.
    w.tick(30);
    for (const char* c : {"levelUp", "levelUp.scoreBox.mySmiley", "levelUp.scoreBox.cmpltMc", "levelUp.scoreBox.cmpltMc1",
                          "levelUp.scoreBox.pippa.innerPippa", "scoreMc", "gameBar"}) {
        ASSERT_TRUE(clipAt(w, c)) << c;
        EXPECT_EQ(clipAt(w, c)->currentFrame(), 1) << c;
        EXPECT_FALSE(clipAt(w, c)->isPlaying()) << c;
    }
    // On its rest frame the panel lets presses through to its buttons, not to itself.
    EXPECT_FALSE(clipAt(w, "levelUp")->mouseEnabled());
}

// The parts have their actions by what they are, not by where the stage looks for them:
// another one made later, anywhere on the stage, rests the same way.
TEST(LevelUp, APartMadeLaterAnywhereOnTheStageRestsToo) {
    GameWorld w;
    startStage(w, 1);
    for (const char* symbol : {"FixturePanel", "FixtureStars", "FixtureMark", "FixtureInnerPippa", "FixtureScore",
                               "FixtureBar"}) {
        auto part = gameLibrary().create(symbol);
        ASSERT_TRUE(part) << symbol;
        // A name the stage does not look for, so the part can only have come to rest through what
        // belongs to its symbol.
        part->setName(std::string("another") + symbol);
        w.stage()->addChild(part);
        w.tick(30);
        EXPECT_EQ(part->currentFrame(), 1) << symbol;
        EXPECT_FALSE(part->isPlaying()) << symbol;
    }
}

// Worked through: 50 s at 10 make 500, not below 400, so the bonus is 350 and the total 750. 50
// seconds earn two stars.
TEST(LevelUp, OpeningFixesBonusTotalAndStars) {
    GameWorld w;
    startStage(w, 1);
    FixtureStep* s = w.stage();
    // Two effects are left sounding so that the empty list after `win` shows the opening panel
    // silences them.
    w.sound().playSound(SC::SOUND_LAUGH);
    w.sound().playSound(SC::SOUND_WHEEL);
    s->gameScore = 400;
    s->levelTime = 50;
    s->win();
    EXPECT_EQ(s->bonusScore, 350);
    EXPECT_EQ(Limelight::totalScore1, 750);
    // The count-up steps are a tenth of their targets: 400 gives 40 for the score and 350 gives 35
    // for the bonus.
    EXPECT_EQ(s->incrCnt, 40);
    EXPECT_EQ(s->incrCnt1, 35);
    EXPECT_EQ(Limelight::star, 2);
    EXPECT_EQ(Limelight::star1, 2);
    EXPECT_TRUE(Limelight::isLevelUp);
    EXPECT_EQ(w.sound().soundingEffects(), std::vector<std::string>{});
    EXPECT_EQ(clipAt(w, "gameBar")->currentFrame(), 100);
    engine::Clip* panel = clipAt(w, "levelUp");
    // Opening puts the panel on frame 2 at once. The next tick brings it to "end", and only then
    // is `levelFlag` up and the panel itself open to presses.
    EXPECT_EQ(panel->currentFrame(), 2);
    w.tick();
    EXPECT_EQ(panel->currentLabel(), "end");
    EXPECT_TRUE(s->levelFlag);
    EXPECT_TRUE(panel->mouseEnabled());
}

// Each star takes five frames of the row after its rest frame 1, so one, two and three stars stop
// it on frames 6, 11 and 16, with one sound for each star.
TEST(LevelUp, CountUpsReachTheirTargetsAndTheStarRowStopsAtTheStars) {
    struct Case {
        int secondsLeft, stars, lastFrame;
        std::vector<std::string> starSounds;
    } cases[] = {
        {20, 1, 6, {"SOUND_STAR1"}},
        {45, 2, 11, {"SOUND_STAR1", "SOUND_STAR2"}},
        {90, 3, 16, {"SOUND_STAR1", "SOUND_STAR2", "SOUND_STAR3"}},
    };
    for (const Case& c : cases) {
        GameWorld w;
        startStage(w, 1);
        FixtureStep* s = w.stage();
        s->gameScore = 900;
        s->levelTime = c.secondsLeft;
        s->win();
        // Throws away the plays made while the panel opened, so that only those of the count-ups
        // and stars are counted.
        w.soundPlays();
        std::vector<std::string> plays;
        int ticks = 0;
        // The limit of 200 keeps a count-up that never finishes from hanging the run; the
        // assertion after the loop then reports it.
        while (!Limelight::starFlag && ticks < 200) {
            w.tick();
            ++ticks;
            for (auto& p : w.soundPlays()) plays.push_back(p);
        }
        ASSERT_TRUE(Limelight::starFlag) << c.stars;
        EXPECT_EQ(s->tempScore, 900);
        // With 90 seconds the product is 900, not below the score of 900, so the bonus counts up
        // to 850; 20 seconds give a plain 200.
        EXPECT_EQ(s->tempScore1, s->bonusScore);
        EXPECT_EQ(text(w, "levelUp.scoreBox.levelScore"), "900");
        EXPECT_EQ(text(w, "levelUp.scoreBox.bonusScore"), std::to_string(s->bonusScore));
        EXPECT_TRUE(s->canFlag);
        EXPECT_TRUE(s->starFlag);
        EXPECT_EQ(clipAt(w, "levelUp.scoreBox.mySmiley")->currentFrame(), c.lastFrame);
        EXPECT_FALSE(clipAt(w, "levelUp.scoreBox.mySmiley")->isPlaying());
        EXPECT_TRUE(clipAt(w, "levelUp.scoreBox.pippa.innerPippa")->isPlaying());
        // The marks show and stay shown.
        w.tick(10);
        for (const char* mark : {"levelUp.scoreBox.cmpltMc", "levelUp.scoreBox.cmpltMc1"}) {
            EXPECT_EQ(clipAt(w, mark)->currentFrame(), clipAt(w, mark)->totalFrames()) << mark;
            EXPECT_FALSE(clipAt(w, mark)->isPlaying()) << mark;
        }
        std::vector<std::string> stars;
        // `rfind` from position 0 can match only at the start, so this is a prefix test.
        for (auto& p : plays)
            if (p.rfind("SOUND_STAR", 0) == 0) stars.push_back(p);
        EXPECT_EQ(stars, c.starSounds);
        EXPECT_EQ(std::count(plays.begin(), plays.end(), "SOUND_SCORE"), 1);
        EXPECT_FALSE(has(w.sound().soundingEffects(), "SOUND_SCORE"));
        // Every count-up ends within about ten steps.
        EXPECT_LE(s->levelupCnt, 11);
    }
}

// The wait runs from the tick on which the panel settles to the first counting step. It differs by
// stage: 3 ticks on level 1, 4 on level 4, 5 on levels 5 and 3.
TEST(LevelUp, TheWaitBeforeCountingIsTheStagesOwn) {
    const std::pair<int, int> cases[] = {{1, 3}, {4, 4}, {5, 5}, {3, 5}};
    for (auto [level, wait] : cases) {
        GameWorld w;
        startStage(w, level);
        FixtureStep* s = w.stage();
        s->gameScore = 300;
        s->levelTime = 100;
        if (level == 3) s->calculateStar();
        s->win();
        w.tick();  // the panel settles on its frame 3
        ASSERT_TRUE(s->levelFlag) << level;
        int ticks = 0;
        // Either sign ends the wait: the flag that goes up when counting starts, or a shown score
        // that has already moved.
        while (!s->scoreFlag && s->tempScore == 0 && ticks < 20) {
            w.tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, wait) << level;
    }
}

// Rows are in the order of play. Level 4 makes 100 x 5 = 500, not below 400, hence 350, while
// level 5 keeps its 500 against 700. On level 3 a score of exactly 700 is not above the limit,
// hence two stars.
TEST(LevelUp, EachStageWinsByItsOwnRow) {
    struct Case {
        // Pointers to the globals this stage must fill; they are read only after the win, and the
        // rows can share one loop body.
        int level, score, secondsLeft, bonus, stars;
        int* starField;
        int* totalField;
        int next;  // 0: the win screen
    } cases[] = {
        {1, 400, 50, 350, 2, &Limelight::star1, &Limelight::totalScore1, 4},   // 10 a second
        {4, 400, 100, 350, 3, &Limelight::star2, &Limelight::totalScore2, 5},  // 5 a second
        {5, 700, 100, 500, 3, &Limelight::star3, &Limelight::totalScore3, 3},
        {3, 700, 40, 400, 2, &Limelight::star4, &Limelight::totalScore4, 0},   // 10 a second, stars by score
    };
    for (const Case& c : cases) {
        GameWorld w;
        startStage(w, c.level);
        FixtureStep* s = w.stage();
        s->gameScore = c.score;
        s->levelTime = c.secondsLeft;
        if (c.level == 3) s->calculateStar();  // rated at its level end, before the panel
        w.winStage(c.score, c.secondsLeft);
        EXPECT_EQ(s->bonusScore, c.bonus) << c.level;
        EXPECT_EQ(*c.totalField, c.score + c.bonus) << c.level;
        EXPECT_EQ(Limelight::star, c.stars) << c.level;
        EXPECT_EQ(*c.starField, c.stars) << c.level;
        // The sum over all four fields equals this stage's stars, so the win wrote into no other
        // stage's field.
        EXPECT_EQ(Limelight::star1 + Limelight::star2 + Limelight::star3 + Limelight::star4, c.stars) << c.level;
        EXPECT_GE(s->levelupCnt1, 1) << c.level;  // the bonus count-up took its steps
        ASSERT_TRUE(w.tap("levelUp.scoreBox.btnNext")) << c.level;
        // Next moves on to the tutorial of the following stage; after level 3 there is none, and
        // the win screen shows instead.
        if (c.next) {
            EXPECT_EQ(Limelight::currentLevel, c.next) << c.level;
            EXPECT_EQ(w.game->MainGameState, "play") << c.level;
        } else {
            EXPECT_EQ(w.game->MainGameState, "win") << c.level;
        }
    }
}

TEST(LevelUp, TheCountUpSoundStopsAsEachStageSays) {
    // No time left, so no bonus: the bonus count-up is done on the first step while the
    // score goes on counting.
    struct Case {
        int level;
        // Whether SOUND_SCORE goes on after the tick that finishes the bonus: levels 1 and 5 let
        // it sound until the score is done, levels 4 and 3 cut it there.
        bool soundingAfterBonus;
        int scorePlays;
    } cases[] = {{1, true, 1}, {4, false, 1}, {5, true, 1}, {3, false, 0}};
    for (const Case& c : cases) {
        GameWorld w;
        startStage(w, c.level);
        FixtureStep* s = w.stage();
        s->gameScore = 900;
        s->levelTime = 0;
        if (c.level == 3) s->calculateStar();
        s->win();
        for (int i = 0; i < 20 && !s->scoreFlag; ++i) {
            // A score sound already going when counting starts (stage 3 plays none itself).
            if (s->levelFlag) w.sound().playSound(SC::SOUND_SCORE);
            // Emptied before each tick, so after the loop the list holds only what the tick that
            // began the counting played, and not the sound started by the test above.
            w.soundPlays();
            w.tick();
        }
        ASSERT_TRUE(s->scoreFlag) << c.level;
        // `bonusFlag` is down again because a bonus of 0 is reached on its first step, while
        // `scoreFlag` is still up for the 900.
        ASSERT_FALSE(s->bonusFlag) << c.level;
        EXPECT_EQ(has(w.sound().soundingEffects(), "SOUND_SCORE"), c.soundingAfterBonus) << c.level;
        // Starts with the plays of the tick on which counting began; without them the one
        // SOUND_SCORE of levels 1, 4 and 5 would be missed.
        std::vector<std::string> plays = w.soundPlays();
        for (int i = 0; i < 200 && !Limelight::starFlag; ++i) {
            w.tick();
            for (auto& p : w.soundPlays()) plays.push_back(p);
        }
        EXPECT_EQ(std::count(plays.begin(), plays.end(), "SOUND_SCORE"), c.scorePlays) << c.level;
        EXPECT_FALSE(has(w.sound().soundingEffects(), "SOUND_SCORE")) << c.level;
    }
}

TEST(LevelUp, SmallScores) {
    {
        GameWorld w;
        startStage(w, 4);
        FixtureStep* s = w.stage();
        s->gameScore = 0;
        s->levelTime = 100;
        s->win();
        // 100 s at 5 make 500, not below a score of 0, and 0 less 50 is held at 0. Both targets
        // are 0 from the start.
        EXPECT_EQ(s->bonusScore, 0);
        // The first counting step falls on the last of the four waiting ticks. It finds both
        // targets reached, so both flags are down after a single step.
        w.tick(1 + 4);  // settle, wait
        EXPECT_FALSE(s->scoreFlag);
        EXPECT_FALSE(s->bonusFlag);
        EXPECT_EQ(s->levelupCnt, 1);
    }
    {
        GameWorld w;
        startStage(w, 4);
        FixtureStep* s = w.stage();
        s->gameScore = 7;  // base step 0: each step adds 0 to 29
        s->levelTime = 1;
        s->win();
        // A tenth of 7 rounds down to 0, so only the random part of a step moves the score.
        EXPECT_EQ(s->incrCnt, 0);
        // A step can be larger than the 7 still to go. The loop ends early only on exactly 7, so a
        // count that ran past its target would be caught below.
        for (int i = 0; i < 100 && s->tempScore != 7; ++i) w.tick();
        EXPECT_EQ(s->tempScore, 7);
    }
}

// By its 10 seconds this stage would earn one star; its score of 701 earns three. The bonus still
// goes by time, 10 x 10 = 100, for a total of 801.
TEST(LevelUp, StageThreeCountsInSilenceAndKeepsItsOwnStars) {
    GameWorld w;
    startStage(w, 3);
    FixtureStep* s = w.stage();
    s->gameScore = 701;
    s->levelTime = 10;  // few seconds left, yet rated by score
    // Has to run before `win`: on this stage the stars come from here, and the panel takes them as
    // they are.
    s->calculateStar();
    w.sound().playSound(SC::SOUND_LAUGH);
    s->win();
    EXPECT_EQ(Limelight::star, 3);
    EXPECT_EQ(Limelight::star4, 3);
    EXPECT_EQ(s->bonusScore, 100);
    EXPECT_EQ(Limelight::totalScore4, 801);
    w.soundPlays();
    std::vector<std::string> plays;
    for (int i = 0; i < 200 && !Limelight::starFlag; ++i) {
        w.tick();
        for (auto& p : w.soundPlays()) plays.push_back(p);
    }
    EXPECT_TRUE(Limelight::starFlag);
    EXPECT_FALSE(has(plays, "SOUND_SCORE"));
}

TEST(LevelUp, OpeningTwiceGoesOnFromTheValuesShown) {
    GameWorld w;
    startStage(w, 3);
    FixtureStep* s = w.stage();
    s->gameScore = 500;
    s->levelTime = 30;
    s->calculateStar();
    s->win();
    // One tick to settle, five of waiting with the first step on the last, then two more steps:
    // the panel is opened again in the middle of its count.
    w.tick(8);
    const int shown = s->tempScore;
    EXPECT_GT(shown, 0);
    s->showLevelUp();
    EXPECT_EQ(s->bonusScore, 300);
    // The total is worked out afresh as 500 + 300 and not added to the 800 already stored, so a
    // second opening cannot count the bonus twice.
    EXPECT_EQ(Limelight::totalScore4, 800);
    EXPECT_EQ(clipAt(w, "levelUp")->currentFrame(), 2);
    // Opening again does not set the shown score back; it climbs on from there and still stops on
    // its targets.
    EXPECT_GE(s->tempScore, shown);
    for (int i = 0; i < 200 && !Limelight::starFlag; ++i) w.tick();
    EXPECT_EQ(s->tempScore, 500);
    EXPECT_EQ(s->tempScore1, 300);
}

TEST(LevelUpButtons, IgnoredUntilTheStarsHaveAppeared) {
    for (const char* button : {"btnNext", "btnReplay", "btnHome"}) {
        GameWorld w;
        startStage(w, 1);
        FixtureStep* s = w.stage();
        // A weak pointer tells whether the stage has been destroyed without keeping it alive; the
        // plain `s` could not be asked once the stage is gone.
        std::weak_ptr<engine::DisplayObject> before = s->weak_from_this();
        s->gameScore = 300;
        s->levelTime = 100;
        // Before the panel opens, on the way in, and while the stars come.
        const std::string path = std::string("levelUp.scoreBox.") + button;
        // `tap` returns true even though the button does nothing yet, so the proof that the press
        // was ignored is the unchanged state and the living stage further down.
        ASSERT_TRUE(w.tap(path)) << button;
        s->win();
        ASSERT_TRUE(w.tap(path));
        w.tick(12);
        ASSERT_TRUE(w.tap(path));
        EXPECT_EQ(w.game->MainGameState, "game") << button;
        EXPECT_FALSE(before.expired()) << button;
        // A star flag left over from elsewhere is not enough while the panel is not settled.
        Limelight::starFlag = false;
        for (int i = 0; i < 200 && !Limelight::starFlag; ++i) w.tick();
        // Read before the last tap, since that tap destroys the stage `s` points to.
        EXPECT_TRUE(s->presses.empty()) << button;  // the panel's presses are not the game's
        ASSERT_TRUE(w.tap(path));
        EXPECT_TRUE(before.expired()) << button;
    }
}

// A panel left by the back key after its stars leaves the star flag set; the next
// panel's buttons still wait for that panel's own stars.
TEST(LevelUpButtons, AStarFlagLeftByAnEarlierPanelDoesNotOpenTheNext) {
    GameWorld w;
    startStage(w, 1);
    FixtureStep* s = w.stage();
    s->gameScore = 300;
    s->levelTime = 100;
    s->win();
    for (int i = 0; i < 200 && !Limelight::starFlag; ++i) w.tick();
    ASSERT_TRUE(Limelight::starFlag);
    // The back key goes to the menu without any of the panel's buttons, whose actions are what
    // would have cleared `starFlag`.
    w.game->onBackPressed();
    ASSERT_EQ(w.game->MainGameState, "menu");

    startStage(w, 1);
    // `s` has to be fetched again: the old pointer belonged to the stage that was left.
    s = w.stage();
    std::weak_ptr<engine::DisplayObject> second = s->weak_from_this();
    s->gameScore = 300;
    s->levelTime = 100;
    s->win();
    // Opening the panel clears the leftover flag, and this is what makes the buttons wait once
    // more.
    EXPECT_FALSE(Limelight::starFlag);
    int ticks = 0;
    // The tick comes before each test of the flag, so every tap in the body falls while the stars
    // are still to come.
    for (w.tick(); !Limelight::starFlag && ticks < 200; w.tick(), ++ticks) {
        ASSERT_TRUE(w.tap("levelUp.scoreBox.btnNext"));
        ASSERT_FALSE(second.expired()) << "Next acted before the stars, tick " << ticks;
    }
    // Guards against an empty proof: if the flag had been up almost at once, the loop would have
    // tried hardly any taps.
    EXPECT_GT(ticks, 10);
    EXPECT_TRUE(Limelight::starFlag);
}

// Each block starts a world of its own, since a button press leaves the stage and changes the
// globals that the next block checks.
TEST(LevelUpButtons, NextReplayAndHome) {
    {
        GameWorld w;
        startStage(w, 5);
        w.winStage(300, 100);
        // Emptied so that the selection sound found below belongs to this press.
        w.soundPlays();
        ASSERT_TRUE(w.tap("levelUp.scoreBox.btnNext"));
        EXPECT_EQ(Limelight::currentLevel, 3);
        EXPECT_EQ(w.game->MainGameState, "play");
        EXPECT_FALSE(Limelight::starFlag);
        EXPECT_TRUE(has(w.soundPlays(), "SOUND_SELECTION"));
    }
    {
        GameWorld w;
        startStage(w, 1);
        // Each field is first moved off its reset value; otherwise the checks after Replay would
        // pass even if nothing had been reset.
        Limelight::gameState = "camera";
        Limelight::isPos2 = Limelight::isLight = Limelight::isChange = true;
        Limelight::poseCnt = 7;
        Limelight::initCnt = 2;
        Limelight::styleNo = 3;
        Limelight::shadeNo = 4;
        Limelight::lipFrame = "fr_red";
        w.winStage(300, 100);
        // Taken before the press: Replay must destroy this stage and build another of the same
        // level, not wind the old one back.
        std::weak_ptr<engine::DisplayObject> old = w.stage()->weak_from_this();
        ASSERT_TRUE(w.tap("levelUp.scoreBox.btnReplay"));
        EXPECT_TRUE(old.expired());
        ASSERT_TRUE(w.stage());
        EXPECT_EQ(w.stage()->values().level, 1);
        EXPECT_EQ(w.game->MainGameState, "game");
        EXPECT_EQ(w.music(), "MUSIC_INGAME1");  // a Replay chooses the music again
        // `replayFlag` must be down again once the new stage is running, as must the panel and
        // star flags.
        EXPECT_FALSE(Limelight::replayFlag);
        EXPECT_FALSE(Limelight::isLevelUp);
        EXPECT_FALSE(Limelight::starFlag);
        EXPECT_EQ(Limelight::gameState, "");
        EXPECT_FALSE(Limelight::isPos2 || Limelight::isLight || Limelight::isChange);
        EXPECT_EQ(Limelight::poseCnt, 0);
        EXPECT_EQ(Limelight::initCnt, 0);
        EXPECT_EQ(Limelight::styleNo, 1);
        EXPECT_EQ(Limelight::shadeNo, 1);
        EXPECT_EQ(Limelight::lipFrame, "fr_red");  // not the stage's to reset
    }
    {
        GameWorld w;
        startStage(w, 4);
        Limelight::isMakeUp = true;
        w.winStage(300, 100);
        ASSERT_TRUE(w.tap("levelUp.scoreBox.btnReplay"));
        EXPECT_FALSE(Limelight::isMakeUp);
        EXPECT_EQ(w.music(), "MUSIC_INGAME2");
    }
    {
        // Stage 3 clears the makeup flag too; stage 5 resets nothing more.
        const std::pair<int, bool> makeUpAfter[] = {{3, false}, {5, true}};
        // The second value says whether the makeup flag outlives Replay. The pose, style and
        // camera values stay on both these levels, unlike on level 1, where Replay resets them.
        for (auto [level, kept] : makeUpAfter) {
            GameWorld w;
            startStage(w, level);
            Limelight::isMakeUp = true;
            Limelight::gameState = "camera";
            Limelight::poseCnt = 7;
            Limelight::styleNo = 3;
            if (level == 3) w.stage()->calculateStar();
            w.winStage(300, 100);
            ASSERT_TRUE(w.tap("levelUp.scoreBox.btnReplay")) << level;
            EXPECT_EQ(Limelight::currentLevel, level);
            EXPECT_EQ(Limelight::isMakeUp, kept) << level;
            EXPECT_EQ(Limelight::gameState, "camera") << level;
            EXPECT_EQ(Limelight::poseCnt, 7) << level;
            EXPECT_EQ(Limelight::styleNo, 3) << level;
        }
    }
    {
        GameWorld w;
        startStage(w, 4);
        w.winStage(300, 100);
        ASSERT_TRUE(w.tap("levelUp.scoreBox.btnHome"));
        EXPECT_EQ(w.game->MainGameState, "menu");
        EXPECT_EQ(Limelight::currentLevel, 1);
        EXPECT_FALSE(Limelight::isLevelUp);
        EXPECT_FALSE(Limelight::starFlag);
        // The win had stored 550 here, 300 and a bonus of 250, so going home throws away the score
        // as well as returning to level 1.
        EXPECT_EQ(Limelight::totalScore2, 0);
        EXPECT_EQ(w.music(), "MUSIC_WELCOME");
    }
}

// Each button leaves the stage, which stops every effect; the selection click comes
// after that, so the child hears it (it is still sounding on the next screen).
TEST(LevelUpButtons, TheSelectionClickIsHeardAfterEachButton) {
    struct Case {
        int level;
        const char* button;
        // The `MainGameState` expected after the press: Next leads to "play", or to "win" after
        // level 3, Replay to "game" and Home to "menu".
        const char* state;
    } cases[] = {{1, "btnNext", "play"}, {3, "btnNext", "win"},    {4, "btnReplay", "game"},
                 {5, "btnReplay", "game"}, {1, "btnHome", "menu"}, {3, "btnHome", "menu"}};
    for (const Case& c : cases) {
        GameWorld w;
        startStage(w, c.level);
        if (c.level == 3) w.stage()->calculateStar();
        w.winStage(300, 100);
        // The buttons do nothing before the stars, so a panel that is not ready is reported here
        // and not as a missing click.
        ASSERT_TRUE(Limelight::starFlag) << c.level << " " << c.button;
        ASSERT_TRUE(w.tap(std::string("levelUp.scoreBox.") + c.button)) << c.button;
        EXPECT_EQ(w.game->MainGameState, c.state) << c.level << " " << c.button;
        EXPECT_TRUE(has(w.sound().soundingEffects(), "SOUND_SELECTION")) << c.level << " " << c.button;
        // Checked again a tick later, because a stop carried out on the new screen's first tick
        // would cut the click off too.
        w.tick();
        EXPECT_TRUE(has(w.sound().soundingEffects(), "SOUND_SELECTION")) << c.level << " " << c.button;
    }
}

// With the panel at rest, a press on the stage's own clip is handed on by name to the stage's
// game; presses on the panel's buttons never get into this list.
TEST(LevelUpButtons, OtherPressesGoToTheStagesGame) {
    GameWorld w;
    startStage(w, 1);
    ASSERT_TRUE(w.tap("groundMc"));
    EXPECT_EQ(w.stage()->presses, std::vector<std::string>{"groundMc"});
}
