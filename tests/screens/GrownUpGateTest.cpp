// The grown-up gate on the real screens, pressed as a finger presses: the way out of the
// game from every button that leads out, what keeps a child in (a wrong answer, the
// cross, the back key, a tap on the tick instead of a hold, random taps), a stage that
// stands still under it, and a build without addresses, which shows no way out at all.
#include <functional>
#include <map>
#include <random>
#include <set>

#include "GameFixture.h"
#include "engine/core/Inspector.h"
#include "engine/render/ShapeTest.h"
#include "game/Container_Limelight.h"
#include "game/TimedStep_Limelight.h"
#include "links/GrownUpGate_Limelight.h"
#include "links/KipLogo_Limelight.h"
#include "links/URLHandler.h"
#include "screens/PauseScreen_Limelight.h"
#include "screens/SettingScreen_Limelight.h"
#include "screens/Tutorial_Limelight.h"
#include "stages/memory_cards/Step4_Limelight.h"

namespace {
using Gate = GrownUpGate_Limelight;

struct GrownUpGateTest : GameFixture {
    // With a host, so that the back key is the game's; presses test the art's outline.
    GrownUpGateTest() : GameFixture(true, LIMELIGHT_ASSETS) {
        engine::installArtShapeTester();
        URLHandler::setPortal("GP");
    }
    ~GrownUpGateTest() override { engine::setShapeTester(nullptr); }

    Gate* gate() const { return game->grownUpGate.get(); }

    static engine::DisplayObject* below(engine::DisplayObject* in, const std::string& name) {
        auto* c = dynamic_cast<engine::Container*>(in);
        if (!c) return nullptr;
        for (auto& child : c->children())
            if (child->name() == name) return child.get();
        for (auto& child : c->children())
            if (auto* f = below(child.get(), name)) return f;
        return nullptr;
    }
    // The middle of a visible element, where a finger goes for it; the press must land on it.
    engine::Point spot(engine::DisplayObject* o) {
        EXPECT_TRUE(o && o->visibleOnStage()) << (o ? o->name() : "none");
        if (!o) return {-100, -100};
        engine::Point p = o->bounds(nullptr).centre();
        engine::DisplayObject* t = platform.stage().targetAt(p);
        EXPECT_TRUE(t == o || t->isDescendantOf(o))
            << o->name() << " is covered by " << t->name() << " (" << engine::Inspector::get("screens").value_or("") << ")";
        return p;
    }
    // A finger's tap: down, `ticks` ticks, up.
    void tapAt(engine::Point p, int ticks = 0) {
        platform.stage().pointerDown(p);
        platform.tick(ticks);
        platform.stage().pointerUp(p);
    }
    void tapOn(engine::DisplayObject* o, int ticks = 0) { tapAt(spot(o), ticks); }
    void type(const std::string& digits) {
        for (char d : digits) tapOn(below(gate(), std::string("key") + d), 2);
    }
    std::string rightAnswer() const { return std::to_string(gate()->answer()); }
    std::string wrongAnswer() const { return std::to_string(gate()->answer() == 98 ? 97 : gate()->answer() + 1); }
    // Holds the tick until the gate goes or `limit` ticks have passed; the ticks it took.
    int holdTick(int limit = 200) {
        engine::Point p = spot(below(gate(), "btnGo"));
        platform.stage().pointerDown(p);
        int t = 0;
        while (gate() && t < limit) {
            platform.tick();
            ++t;
        }
        platform.stage().pointerUp(p);
        return t;
    }
    void backKey() {
        ASSERT_TRUE(platform.events().backKey);
        EXPECT_TRUE(platform.events().backKey());
    }

    // Ticks until `done` holds, at most `limit`.
    bool until(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) platform.tick();
        return done();
    }
    engine::Clip* clipIn(engine::DisplayObject* in, const std::string& path) {
        for (size_t start = 0, dot = 0; in && dot != std::string::npos; start = dot + 1) {
            dot = path.find('.', start);
            in = below(in, path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        }
        return dynamic_cast<engine::Clip*>(in);
    }
    // The memory cards played as a child does up to their running clock: the story panel's
    // Start, then the guided first turn.
    TimedStep_Limelight* runningStage() {
        Limelight::currentLevel = 4;
        game->createTutorial();
        tapOn(below(game->tutorial.get(), "btnStart"));
        auto* step = game->container ? dynamic_cast<Step4_Limelight*>(game->container->step.get()) : nullptr;
        EXPECT_TRUE(step);
        if (!step) return nullptr;
        auto frame = [&](const char* path) {
            engine::Clip* c = clipIn(step, path);
            return c ? c->currentFrame() : -1;
        };
        EXPECT_TRUE(until([&] { return frame("popMc.mc") == 2; }));
        tapOn(below(step, "btnStart"));
        EXPECT_TRUE(until([&] { return frame("popMc") == 1; }));
        EXPECT_TRUE(until([&] { return step->canPick && clipIn(step, "bubbleD")->currentLabel() == "canAct"; }));
        tapOn(clipIn(step, "frameMc.mc.c1"));
        EXPECT_TRUE(until([&] { return !step->isTutorial; }));
        const int start = step->levelTime;
        EXPECT_TRUE(until([&] { return step->levelTime < start; })) << "the clock runs";
        return step;
    }

    // Every button that leads out, opened as a child would, and the page it leads to.
    struct WayOut {
        const char* name;
        std::function<void()> press;
        std::string page;
    };
    std::vector<WayOut> waysOut() {
        platform.setAppStore(true);  // a tablet: Rate us shows
        return {
            {"the tutorial's logo", [&] {
                 game->createTutorial();
                 tapOn(below(game->tutorial.get(), "btnLogo"));
             }, links.links.site},
            {"a stage's logo", [&] {
                 runningStage();
                 tapOn(below(game->container.get(), "btnLogo"));
             }, links.links.site},
            {"the pause screen's logo", [&] {
                 runningStage();
                 game->pauseGame();
                 game->handleActive();
                 tapOn(below(game->pauseScreen.get(), "btnLogo"));
             }, links.links.site},
            {"Rate us", [&] {
                 game->createSetting();
                 tapOn(below(game->setting.get(), "BtnRate"));
             }, links.links.storeAndroid},
            {"Friends", [&] {
                 game->createSetting();
                 tapOn(below(game->setting.get(), "BtnFacebook"));
             }, links.links.friends},
        };
    }
    void home() {
        if (game->MainGameState == "pause") game->unpauseGame();
        if (game->setting) game->removeSettingScreen();
        game->createWelcome();
    }

    // A fresh game, as the host starts it, taking the addresses in use now.
    void restart() {
        takeApart();
        startGame(lib, host);
    }
};
}  // namespace

TEST_F(GrownUpGateTest, TheRightAnswerHeldOnTheTickHandsTheAddressOnOnceFromEveryWayOut) {
    for (const WayOut& w : waysOut()) {
        SCOPED_TRACE(w.name);
        platform.requested.clear();
        platform.opened.clear();
        w.press();
        ASSERT_TRUE(gate()) << "no gate";
        EXPECT_TRUE(isTop<Gate>());
        EXPECT_TRUE(platform.requested.empty());
        type(rightAnswer());
        EXPECT_EQ(below(gate(), "digit1")->name(), "digit1");
        EXPECT_EQ(gate()->typed(), rightAnswer());
        ASSERT_TRUE(gate()->ready());
        // It goes when the tick has been held for the whole hold, not before.
        const int took = holdTick();
        EXPECT_FALSE(gate());
        EXPECT_EQ(took, Gate::holdTicks);
        EXPECT_EQ(platform.opened, std::vector<std::string>{w.page});
        // Nothing more follows: more time, more taps where the gate was.
        platform.tick(100);
        tapAt({600, 330}, 60);
        EXPECT_EQ(platform.requested, std::vector<std::string>{w.page});
        home();
    }
}

TEST_F(GrownUpGateTest, AWrongAnswerTheCrossTheBackKeyOrATapOnTheTickOpenNothing) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool gateStays;
    };
    const Case cases[] = {
        {"a wrong answer", [&] { type(wrongAnswer()); }, false},
        {"the right digits the wrong way round", [&] {
             std::string a = rightAnswer();
             if (a[0] == a[1]) a = wrongAnswer();
             type(std::string{a[1], a[0]});
         }, false},
        {"the cross", [&] { tapOn(below(gate(), "btnClose")); }, false},
        {"the back key", [&] { backKey(); }, false},
        {"the back key after the right answer", [&] {
             type(rightAnswer());
             backKey();
         }, false},
        {"the application left after the right answer", [&] {
             type(rightAnswer());
             platform.events().deactivate ? platform.events().deactivate() : game->handleDeactive();
         }, false},
        {"the tick before any answer, held", [&] { holdTick(100); }, true},
        {"the tick tapped after the right answer", [&] {
             type(rightAnswer());
             tapOn(below(gate(), "btnGo"), 5);
             tapOn(below(gate(), "btnGo"), 5);
         }, true},
        {"the tick let go of just too soon", [&] {
             type(rightAnswer());
             tapOn(below(gate(), "btnGo"), Gate::holdTicks - 2);
         }, true},
        {"a finger sliding off the held tick", [&] {
             type(rightAnswer());
             engine::Point p = spot(below(gate(), "btnGo"));
             platform.stage().pointerDown(p);
             platform.tick(10);
             platform.stage().pointerMove({p.x - 120, p.y});
             platform.tick(Gate::holdTicks * 2);
             platform.stage().pointerMove(p);
             platform.tick(10);
             platform.stage().pointerUp(p);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->createTutorial();
        tapOn(below(game->tutorial.get(), "btnLogo"));
        ASSERT_TRUE(gate());
        c.act();
        platform.tick(Gate::holdTicks * 2);
        EXPECT_EQ(bool(gate()), c.gateStays);
        EXPECT_TRUE(platform.requested.empty());
        if (gate()) backKey();
        EXPECT_FALSE(gate());
        // What lay beneath is as it was.
        EXPECT_EQ(game->MainGameState, "play");
        EXPECT_TRUE(isTop<Tutorial_Limelight>());
    }
}

// A four-year-old at the gate: slow, late and wobbly taps anywhere on it, double taps,
// a finger that lingers up to a second; now and then the back key, and the logo pressed
// again and again. Nothing ever leaves the game, however often luck types the answer.
TEST_F(GrownUpGateTest, AChildsRandomTapsNeverLeadOut) {
    std::mt19937 finger(2024);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(finger) < p; };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(finger); };
    game->createTutorial();
    int gates = 0, luckyAnswers = 0;
    for (int round = 0; round < 400; ++round) {
        if (!gate()) {
            tapOn(below(game->tutorial.get(), "btnLogo"), pick(8));
            ++gates;
        }
        ASSERT_TRUE(gate());
        std::vector<engine::DisplayObject*> spots;
        for (int d = 0; d < 10; ++d) spots.push_back(below(gate(), "key" + std::to_string(d)));
        spots.push_back(below(gate(), "btnGo"));
        spots.push_back(below(gate(), "btnGo"));
        spots.push_back(below(gate(), "btnClose"));
        for (int action = 0; action < 12 && gate(); ++action) {
            engine::Point p = chance(0.8) ? spots[size_t(pick(int(spots.size())))]->bounds(nullptr).centre()
                                          : engine::Point{double(pick(800)), double(pick(480))};
            const int times = chance(0.25) ? 2 : 1;  // a double tap
            for (int t = 0; t < times && gate(); ++t) {
                platform.stage().pointerDown(p);
                // Up to a second on the glass, wobbling a little.
                for (int held = pick(26); held > 0; --held) {
                    if (chance(0.3)) platform.stage().pointerMove({p.x + pick(13) - 6, p.y + pick(13) - 6});
                    platform.tick();
                }
                platform.stage().pointerUp(p);
                platform.tick(1 + pick(3));
            }
            if (gate() && gate()->ready()) ++luckyAnswers;
            platform.tick(pick(40));
            if (chance(0.02) && gate()) backKey();
        }
    }
    RecordProperty("gates", gates);
    RecordProperty("right answers by luck", luckyAnswers);
    EXPECT_GT(gates, 50);
    EXPECT_TRUE(platform.requested.empty()) << platform.requested.front();
}

TEST_F(GrownUpGateTest, AStageStandsStillUnderTheGateAndWaitsUnderThePauseScreenAfterTheRightAnswer) {
    TimedStep_Limelight* step = runningStage();
    ASSERT_TRUE(step);
    const int effects = effectsVolume();
    tapOn(below(game->container.get(), "btnLogo"));
    ASSERT_TRUE(gate());
    EXPECT_TRUE(game->gateHoldsStage());
    EXPECT_TRUE(Limelight::Paused);
    EXPECT_EQ(effectsVolume(), 0);
    // Ten seconds of a grown-up thinking: the clock has not moved.
    const int clock = step->levelTime;
    platform.seconds(10);
    EXPECT_EQ(step->levelTime, clock);
    EXPECT_EQ(game->MainGameState, "game");
    // Closed: the stage goes on from there, its sounds with it.
    tapOn(below(gate(), "btnClose"));
    EXPECT_FALSE(Limelight::Paused);
    EXPECT_EQ(effectsVolume(), effects);
    for (int i = 0; i < 200 && step->levelTime == clock; ++i) platform.tick();
    EXPECT_EQ(step->levelTime, clock - 1);

    // The right answer: the page opens and the stage waits under the pause screen.
    tapOn(below(game->container.get(), "btnLogo"));
    type(rightAnswer());
    holdTick();
    EXPECT_EQ(platform.opened, std::vector<std::string>{links.links.site});
    EXPECT_EQ(game->MainGameState, "pause");
    EXPECT_TRUE(isTop<PauseScreen_Limelight>());
    EXPECT_TRUE(Limelight::Paused);
    const int paused = step->levelTime;
    platform.seconds(10);
    EXPECT_EQ(step->levelTime, paused);
    tapOn(below(game->pauseScreen.get(), "BtnPlay"));
    EXPECT_EQ(game->MainGameState, "game");
    EXPECT_FALSE(Limelight::Paused);
}

TEST_F(GrownUpGateTest, TheBackKeyOnTheGateLeavesOnlyTheGate) {
    struct Case {
        const char* over;
        std::function<void()> open;
        const char* state;
    };
    const Case cases[] = {
        {"the settings", [&] {
             game->createSetting();
             tapOn(below(game->setting.get(), "BtnFacebook"));
         }, "setting"},
        {"a stage", [&] {
             runningStage();
             tapOn(below(game->container.get(), "btnLogo"));
         }, "game"},
        {"the pause screen", [&] {
             runningStage();
             game->pauseGame();
             game->handleActive();
             tapOn(below(game->pauseScreen.get(), "btnLogo"));
         }, "pause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        c.open();
        ASSERT_TRUE(gate());
        backKey();
        EXPECT_FALSE(gate());
        EXPECT_EQ(game->MainGameState, c.state);
        EXPECT_EQ(Limelight::Paused, std::string(c.state) == "pause");
        home();
    }
    EXPECT_TRUE(platform.requested.empty());
}

TEST_F(GrownUpGateTest, ABuildWithoutAddressesShowsNoWayOutAndOpensNothing) {
    UseTestLinks none{LinkSettings{}};
    platform.setAppStore(true);
    restart();
    URLHandler::setPortal("GP");
    // The logos: on the tutorial page, on the stage and on the pause screen.
    game->createTutorial();
    auto* logo = dynamic_cast<KipLogo_Limelight*>(below(game->tutorial.get(), "circleLogo"));
    ASSERT_TRUE(logo);
    EXPECT_FALSE(logo->visible());
    const engine::Point corner = logo->localToGlobal({0, 0});
    tapAt(corner);
    EXPECT_FALSE(gate());
    runningStage();
    EXPECT_FALSE(below(game->container.get(), "circleLogo")->visible());
    tapAt(corner);
    game->pauseGame();
    game->handleActive();
    EXPECT_FALSE(below(game->pauseScreen.get(), "circleLogo")->visible());
    tapAt(corner);
    EXPECT_FALSE(gate());
    home();
    // The settings keep only the credits, in the middle.
    game->createSetting();
    EXPECT_FALSE(below(game->setting.get(), "rateTile")->visible());
    EXPECT_FALSE(below(game->setting.get(), "friendsTile")->visible());
    EXPECT_NEAR(spot(below(game->setting.get(), "BtnCredit")).x, 400, 1);
    EXPECT_TRUE(platform.requested.empty());
}

TEST_F(GrownUpGateTest, TheQuestionIsASumInWordsWithATwoDigitAnswer) {
    std::map<std::string, int> numbers;
    for (int n = 0; n < 100; ++n) numbers[Gate::inWords(n)] = n;
    EXPECT_EQ(numbers.size(), 100u);
    const std::pair<int, const char*> words[] = {{0, "zero"},          {7, "seven"},       {13, "thirteen"},
                                                 {20, "twenty"},       {38, "thirty-eight"}, {49, "forty-nine"},
                                                 {99, "ninety-nine"}};
    for (auto [n, w] : words) EXPECT_EQ(Gate::inWords(n), w);
    game->askGrownUp([] {});
    std::set<int> answers;
    for (int i = 0; i < 300; ++i) {
        gate()->init();
        const std::string& q = gate()->question();
        SCOPED_TRACE(q);
        ASSERT_EQ(q.rfind("What is\n", 0), 0u);
        const size_t plus = q.find(" plus ");
        ASSERT_NE(plus, std::string::npos);
        ASSERT_EQ(q.back(), '?');
        const std::string a = q.substr(8, plus - 8), b = q.substr(plus + 6, q.size() - plus - 7);
        ASSERT_TRUE(numbers.count(a) && numbers.count(b));
        EXPECT_EQ(numbers[a] + numbers[b], gate()->answer());
        EXPECT_GE(numbers[a], 13);
        EXPECT_GE(numbers[b], 13);
        EXPECT_GE(numbers[a] % 10 + numbers[b] % 10, 10) << "the units carry";
        EXPECT_GE(gate()->answer(), 10);
        EXPECT_LE(gate()->answer(), 99);
        // The question shows as asked, and nothing is typed yet.
        EXPECT_EQ(dynamic_cast<engine::TextField*>(below(gate(), "question"))->text(), q);
        EXPECT_EQ(gate()->typed(), "");
        answers.insert(gate()->answer());
    }
    EXPECT_GT(answers.size(), 30u);
}
