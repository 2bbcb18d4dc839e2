// Every screen of the game shell drawn as the window would show it, at 800 x 480, on
// the headless platform: the preloader, the welcome screen and its overlays, the four
// tutorial pages, the pause screen over its stage snapshot, the level-up panel and the
// win and lose screens. Each picture is written to screenshots/ in the build folder.
//
// A picture passes when it is not blank (no colour covers nearly all of it, and it has
// the spread of colours drawn art has) and each of the screen's main elements is drawn
// where it sits: hiding the element changes a fair part of the picture inside its box,
// and the box lies inside the picture. An element the art lost, covered, left
// transparent or pushed off the screen fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Inspector.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/Container_Limelight.h"
#include "game/Limelight.h"
#include "game/TimedStep_Limelight.h"
#include "host/App.h"
#include "host/MainClass.h"
#include "links/GrownUpGate_Limelight.h"
#include "screens/CreditScreen_Limelight.h"
#include "screens/ExitScreen_Limelight.h"
#include "screens/Instruction_Limelight.h"
#include "screens/PauseScreen_Limelight.h"
#include "screens/SettingScreen_Limelight.h"
#include "screens/Tutorial_Limelight.h"
#include "screens/Welcome_Limelight.h"
#include "screens/YouLose_Limelight.h"
#include "screens/YouWin_Limelight.h"
#include "audio/SoundSymbol1_Limelight.h"
#include "audio/SoundSymbol_Limelight.h"
#include "Find.h"
#include "HostRig.h"
#include "tests/support/TestLinks.h"

namespace {
constexpr int W = 800, H = 480;
using Pixels = std::vector<std::uint32_t>;

int channelDiff(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
}

struct Box {
    int x0, y0, x1, y1;  // pixels, x1 and y1 exclusive
    int area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

Box boxOf(const engine::DisplayObject& o) {
    engine::Rect r = o.bounds(nullptr);
    return {int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.x + r.width)), int(std::ceil(r.y + r.height))};
}

Box clipped(Box b) { return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, W), std::min(b.y1, H)}; }

int changedIn(const Pixels& a, const Pixels& b, Box box) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (channelDiff(a[size_t(y) * W + x], b[size_t(y) * W + x]) > 24) ++n;
    return n;
}

// The share of the picture taken by its most common colour, and how many colours it
// has (to 4 bits a channel).
std::pair<double, int> colourSpread(const Pixels& px) {
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t p : px) ++counts[p & 0xF0F0F0];
    int most = 0;
    for (auto& [c, n] : counts) most = std::max(most, n);
    return {double(most) / double(px.size()), int(counts.size())};
}

// The first object named `name` below `from`, nearest first; "a.b" walks down by name.
engine::DisplayObject* below(engine::DisplayObject* from, const std::string& path) {
    return rig::findNearest(from, path);
}

// A phone's build with every address set: every way out of the game shows.
struct ScreenshotTest : ::testing::Test {
    UseTestLinks links;
    HostRig shell{phone()};
    TestPlatform& platform = shell.platform;
    Limelight* game = nullptr;
    std::map<std::string, Pixels> shots;

    static std::string folder() {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }

    static HostRig::Setup phone() {
        HostRig::Setup s;
        s.seed = 11;
        s.appStore = true;
        return s;
    }

    MainClass& host() { return shell.host(); }
    void untilStartIsLive() { ASSERT_TRUE(shell.untilStartIsLive()); }
    // From the preloader's start button to the welcome screen.
    void startGame() {
        untilStartIsLive();
        ASSERT_TRUE(shell.pressStart());
        platform.tick();
        game = shell.game();
        ASSERT_TRUE(game);
        ASSERT_EQ(game->MainGameState, "menu");
    }

    // A main element of a screen, and what the messages call it. A backdrop covers the
    // whole picture; any other element lies inside it.
    struct Part {
        std::string label;
        engine::DisplayObject* object;
        bool backdrop = false;
    };
    // Name paths below a screen.
    static std::vector<Part> parts(engine::DisplayObject* in, const std::vector<std::string>& paths) {
        std::vector<Part> out;
        for (const auto& p : paths) out.push_back({p, in ? below(in, p) : nullptr});
        return out;
    }

    // Draws the stage, writes <name>.png and checks the picture and each part in it. A
    // picture of a screen already shot, in another state (`again`), may look like it.
    void shoot(const std::string& name, const std::vector<Part>& elements, bool again = false) {
        SCOPED_TRACE(name);
        std::string error;
        const std::string file = folder() + "/" + name + ".png";
        ASSERT_TRUE(platform.screenshot(file, W, H, error)) << error;
        Pixels px = platform.picture(W, H);
        ASSERT_EQ(px.size(), size_t(W) * H);
        auto [dominant, colours] = colourSpread(px);
        EXPECT_LT(dominant, 0.6) << file << ": one colour covers most of the picture";
        EXPECT_GE(colours, 100) << file << ": too few colours for drawn art";
        for (const auto& [other, otherPx] : shots) {
            if (again) break;
            int differ = changedIn(px, otherPx, {0, 0, W, H});
            EXPECT_GT(differ, W * H / 20) << file << " looks the same as " << other;
        }
        for (const Part& part : elements) expectDrawn(px, part, file);
        shots[name] = std::move(px);
    }

    void expectDrawn(const Pixels& px, const Part& part, const std::string& file) {
        SCOPED_TRACE(part.label);
        engine::DisplayObject* o = part.object;
        ASSERT_TRUE(o) << file << ": no element " << part.label;
        EXPECT_TRUE(o->visibleOnStage()) << file << ": " << part.label << " is hidden";
        const Box box = boxOf(*o);
        const Box seen = clipped(box);
        if (part.backdrop) {
            EXPECT_TRUE(box.x0 <= 0 && box.y0 <= 0 && box.x1 >= W && box.y1 >= H)
                << file << ": " << part.label << " leaves part of the picture uncovered: " << box.x0 << "," << box.y0
                << " to " << box.x1 << "," << box.y1;
        } else {
            // A little slack for anti-aliased edges.
            EXPECT_TRUE(box.x0 >= -2 && box.y0 >= -2 && box.x1 <= W + 2 && box.y1 <= H + 2)
                << file << ": " << part.label << " is cut off by the picture's edge: " << box.x0 << "," << box.y0
                << " to " << box.x1 << "," << box.y1;
        }
        ASSERT_GT(seen.area(), 0) << file << ": " << part.label << " lies outside the picture";
        o->setVisible(false);
        Pixels without = platform.picture(W, H);
        o->setVisible(true);
        const int changed = changedIn(px, without, seen);
        // Digits fill little of a text box; art fills most of its own. A backdrop may sit
        // under a veil and panels, but a third of it must still show through.
        const bool text = dynamic_cast<engine::TextField*>(o) != nullptr;
        const int needed = part.backdrop ? seen.area() / 3 : std::max(40, seen.area() / (text ? 25 : 8));
        EXPECT_GE(changed, needed) << file << ": " << part.label << " barely shows (" << changed << " of "
                                   << seen.area() << " pixels changed when it is hidden)";
    }

    template <class T> static T* firstOf(engine::DisplayObject* in) {
        if (auto* t = dynamic_cast<T*>(in)) return t;
        if (auto* c = dynamic_cast<engine::Container*>(in))
            for (auto& child : c->children())
                if (T* t = firstOf<T>(child.get())) return t;
        return nullptr;
    }

};
}  // namespace

TEST_F(ScreenshotTest, PreloaderWithItsStartButton) {
    untilStartIsLive();
    shoot("preloader", parts(&host(), {"bar.bar.start2"}));
}

TEST_F(ScreenshotTest, WelcomeScreenAndItsOverlays) {
    startGame();
    platform.tick(10);
    std::vector<Part> welcome = parts(game->welcome.get(), {"BtnPlay", "BtnInstruction", "BtnSetting", "BtnClose"});
    welcome.push_back({"music toggle", firstOf<SoundSymbol_Limelight>(game->welcome.get())});
    welcome.push_back({"effects toggle", firstOf<SoundSymbol1_Limelight>(game->welcome.get())});
    shoot("welcome", welcome);

    // The credits open over the settings; the instructions close before them.
    struct Overlay {
        const char* name;
        std::function<void()> open, close;
        std::vector<std::string> elements;
    };
    const Overlay overlays[] = {
        {"instructions", [&] { game->createInstruction(); }, [&] { game->removeInstructionScreen(); }, {"BtnBack"}},
        {"settings", [&] { game->createSetting(); }, {}, {"BtnBack", "BtnCredit", "BtnRate", "BtnFacebook"}},
        {"credits", [&] { game->createCreditScreen(); }, [&] {
             game->removeCreditScreen();
             game->removeSettingScreen();
         }, {"BtnBack", "ourURL", "btnLRMUrl", "btnKSPUrl"}},
    };
    for (const auto& o : overlays) {
        o.open();
        platform.tick(10);
        engine::DisplayObject* overlay = game->childAt(game->numChildren() - 1);
        std::vector<Part> shown = parts(overlay, o.elements);
        // The overlay's veil covers the screen beneath it.
        shown.push_back({"the overlay", overlay, true});
        shoot(o.name, shown);
        if (o.close) o.close();
    }
    ASSERT_EQ(game->numChildren(), 1);

    // The back key on the welcome screen; the picture once the panel has settled.
    EXPECT_TRUE(platform.backKey());
    ASSERT_TRUE(game->exitScreen);
    platform.tick(20);
    ASSERT_TRUE(game->exitScreen->canClick);
    std::vector<Part> exit = parts(game->exitScreen.get(), {"exitpopup", "exitpopup.btnYes", "exitpopup.btnNo"});
    exit.push_back({"blackPatch", below(game->exitScreen.get(), "blackPatch"), true});
    shoot("exit", exit);
}

TEST_F(ScreenshotTest, TheTutorialPageOfEachTimedLevel) {
    startGame();
    for (int level : {1, 4, 5, 3}) {
        Limelight::currentLevel = level;
        game->createTutorial();
        platform.tick(10);
        ASSERT_EQ(game->tutorial->currentLabel(), "fr_" + std::to_string(level));
        shoot("tutorial_" + std::to_string(level), parts(game->tutorial.get(), {"btnStart", "circleLogo"}));
    }
}

// The film shoot's Next leads to the fan meeting's page, which shows the child the
// pop-up camera as well as the fans: the camera is drawn there, and a tapping hand's
// fingertip rests on it.
TEST_F(ScreenshotTest, TheFanMeetingPageShowsAHandTappingTheCamera) {
    startGame();
    Limelight::currentLevel = 5;
    game->createTutorial();
    game->startLevel();
    ASSERT_TRUE(game->container && game->container->step);
    auto* step = dynamic_cast<TimedStep_Limelight*>(game->container->step.get());
    ASSERT_TRUE(step);
    step->gameScore = 450;
    step->levelTime = 60;
    step->showLevelUp();
    // Next, pressed like a child would: again and again until it leads on.
    for (int i = 0; i < 400 && !game->tutorial; ++i) {
        platform.tick();
        if (engine::DisplayObject* next = below(step->element("levelUp"), "scoreBox.btnNext")) {
            engine::Point p = next->bounds(nullptr).centre();
            platform.press(p);
            platform.release(p);
        }
    }
    ASSERT_TRUE(game->tutorial);
    ASSERT_EQ(game->tutorial->currentLabel(), "fr_3");
    // The hand at the top of its tap: every frame from 7 to 12 of its cycle.
    platform.tick(8);
    engine::DisplayObject* camera = below(game->tutorial.get(), "camera");
    shoot("tutorial_fan_camera", {{"camera", camera}});
    ASSERT_TRUE(camera);
    const engine::Rect on = camera->bounds(nullptr);
    std::vector<engine::Point> tips;
    std::function<void(engine::DisplayObject*)> hands = [&](engine::DisplayObject* o) {
        auto* clip = dynamic_cast<engine::Clip*>(o);
        if (clip && clip->timeline() && clip->timeline()->symbol == "TapHand" && clip->visibleOnStage())
            tips.push_back(clip->localToGlobal({0, 0}));
        if (auto* c = dynamic_cast<engine::Container*>(o))
            for (auto& child : c->children()) hands(child.get());
    };
    hands(game->tutorial.get());
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [&](engine::Point t) {
        return t.x > on.x && t.x < on.x + on.width && t.y > on.y && t.y < on.y + on.height;
    })) << "no hand taps the camera at " << on.x << "," << on.y << " " << on.width << "x" << on.height;
}

TEST_F(ScreenshotTest, PauseOverTheStageSnapshotAndTheLevelUpPanel) {
    startGame();
    Limelight::currentLevel = 4;
    game->createTutorial();
    game->startLevel();
    ASSERT_TRUE(game->container && game->container->step);
    platform.tick(60);
    shoot("stage", {});

    platform.deactivate();
    platform.activate();
    ASSERT_EQ(game->MainGameState, "pause");
    ASSERT_TRUE(game->pausedBmp);
    platform.tick(5);
    std::vector<Part> pause =
        parts(game->pauseScreen.get(), {"BtnPlay", "BtnHome", "soundBn", "soundBnEffects", "circleLogo"});
    // Beneath them the stage as it was: the snapshot shows through the veil. The stage
    // itself, still running under it, is left out so that only the snapshot can show.
    pause.push_back({"the stage snapshot", game->pausedBmp.get(), true});
    game->container->setVisible(false);
    shoot("pause", pause);
    game->container->setVisible(true);
    game->unpauseGame();

    auto* step = dynamic_cast<TimedStep_Limelight*>(game->container->step.get());
    ASSERT_TRUE(step);
    step->gameScore = 450;
    step->levelTime = 60;
    step->showLevelUp();
    for (int i = 0; i < 400 && !Limelight::starFlag; ++i) platform.tick();
    ASSERT_TRUE(Limelight::starFlag);
    platform.tick(10);
    shoot("levelup", parts(step->element("levelUp"), {"scoreBox.btnNext", "scoreBox.btnReplay", "scoreBox.btnHome",
                                                      "scoreBox.levelScore", "scoreBox.bonusScore", "scoreBox.mySmiley",
                                                      "scoreBox.cmpltMc", "scoreBox.pippa"}));
}

TEST_F(ScreenshotTest, WinAndLoseScreens) {
    startGame();
    Limelight::totalScore1 = 820;
    Limelight::totalScore2 = 640;
    Limelight::totalScore3 = 710;
    Limelight::totalScore4 = 905;
    Limelight::star1 = Limelight::star2 = Limelight::star3 = Limelight::star4 = 3;
    game->createYouWin();
    for (int i = 0; i < 100 && !Limelight::starFlag; ++i) platform.tick();
    ASSERT_TRUE(Limelight::starFlag);
    shoot("win", parts(game->youWin.get(), {"BtnPlayAgain", "finalScore", "starAnim", "cust3", "pippa"}));

    Limelight::currentLevel = 5;
    game->endLevel(0);
    platform.tick(10);
    shoot("lose", parts(game->youLose.get(), {"BtnPlayAgain", "BtnReplay", "finalScore"}));
}

// The grown-up gate over the tutorial page, asking and then with the right answer in and
// the tick half held; and the settings of a desktop's build (no store: no Rate us) and of
// a build without addresses (only the credits).
TEST_F(ScreenshotTest, TheGrownUpGateAndTheSettingsOfEachKindOfBuild) {
    startGame();
    Limelight::currentLevel = 1;
    game->createTutorial();
    platform.tick(10);
    engine::Point logo = below(game->tutorial.get(), "circleLogo.btnLogo")->bounds(nullptr).centre();
    platform.press(logo);
    platform.release(logo);
    ASSERT_TRUE(game->grownUpGate);
    GrownUpGate_Limelight* gate = game->grownUpGate.get();
    platform.tick(5);
    std::vector<Part> asking = parts(gate, {"question", "btnGo", "btnClose", "key0", "key5", "key9"});
    asking.push_back({"the gate", gate, true});
    shoot("gate", asking);
    for (char d : std::to_string(gate->answer())) {
        engine::Point p = below(gate, std::string("key") + d)->bounds(nullptr).centre();
        platform.press(p);
        platform.release(p);
    }
    ASSERT_TRUE(gate->ready());
    engine::Point go = below(gate, "btnGo")->bounds(nullptr).centre();
    platform.press(go);
    platform.tick(GrownUpGate_Limelight::holdTicks / 2);
    shoot("gate_held", parts(gate, {"digit1", "digit2", "btnGo", "holdRing"}), true);
    platform.release(go);
    EXPECT_TRUE(platform.openedAddresses().empty());
    platform.backKey();
    ASSERT_FALSE(game->grownUpGate);
    game->createWelcome();

    struct Build {
        const char* name;
        bool store, addresses;
        std::vector<std::string> shown, hidden;
    };
    const Build builds[] = {
        {"settings_desktop", false, true, {"friendsTile", "creditTile"}, {"rateTile"}},
        {"settings_no_links", false, false, {"creditTile"}, {"rateTile", "friendsTile"}},
    };
    for (const Build& b : builds) {
        SCOPED_TRACE(b.name);
        platform.setAppStore(b.store);
        UseTestLinks these(b.addresses ? testLinks() : LinkSettings{});
        game->createSetting();
        platform.tick(10);
        shoot(b.name, parts(game->setting.get(), b.shown));
        for (const auto& h : b.hidden) EXPECT_FALSE(below(game->setting.get(), h)->visible()) << h;
        // The tiles left share the row, centred.
        double sum = 0;
        for (const auto& t : b.shown) sum += below(game->setting.get(), t)->bounds(nullptr).centre().x;
        EXPECT_NEAR(sum / double(b.shown.size()), 400, 1);
        game->removeSettingScreen();
    }
}
