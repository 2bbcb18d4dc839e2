// The host shell: platform table, orientation guard, preloader, loading the game module
// and its failures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "HostRig.h"
#include "TestPlatform.h"
#include "engine/core/Inspector.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/Container_Limelight.h"
#include "game/Limelight.h"
#include "host/App.h"
#include "host/MainClass.h"
#include "links/URLHandler.h"

// On android the shorter side divided by the longer decides the height: above 0.65 gives 600,
// otherwise 480. So 768x1024 gives 0.75 and 600, while 390x844 gives about 0.46 and 480. The amz
// row has the same 0.75 but stays at 480, which shows that the ratio counts for android and not
// for it.
TEST(HostPlatformTable, VisibleAreaFrameRateAndPortal) {
    struct Case {
        const char* platform;
        int w, h;
        const char* os;
        int visibleHeight, frameRate;
        const char* portal;
    } cases[] = {
        {"android", 1024, 768, "", 600, 0, "GP"},   // 4:3, ratio 0.75
        {"android", 1280, 800, "", 480, 0, "GP"},   // 16:10, ratio 0.625
        {"android", 1000, 650, "", 480, 0, "GP"},   // exactly 0.65 is not above it
        {"android", 0, 0, "", 480, 0, "GP"},        // nothing reported
        // Reported upright (held so, or a phone's natural way): read sideways all the same.
        {"android", 768, 1024, "", 600, 0, "GP"},   // 4:3
        {"android", 800, 1280, "", 480, 0, "GP"},   // 16:10
        {"android", 390, 844, "", 480, 0, "GP"},    // a phone
        {"amz", 1024, 768, "", 480, 0, "AZS"},
        {"ios", 1024, 768, "iPhone OS 9 iPad3,1", 480, 22, "APPS"},
        {"ios", 960, 640, "iPhone4,1", 480, 22, "APPS"},
        {"ios", 1136, 640, "iPhone5,2", 480, 12, "APPS"},
    };
    // The size or OS text is streamed into the failure message because several rows share a
    // platform name and could not be told apart by it.
    for (const Case& c : cases) {
        PlatformSetting s = platformSetting(c.platform, c.w, c.h, c.os);
        EXPECT_EQ(s.visibleWidth, 800);
        EXPECT_EQ(s.visibleHeight, c.visibleHeight) << c.platform << " " << c.w << "x" << c.h;
        EXPECT_EQ(s.frameRate, c.frameRate) << c.platform << " " << c.os;
        EXPECT_EQ(s.portal, c.portal) << c.platform;
    }
}

// Three things must hold together for a refusal: the display is wide, it is now rotated left or
// right, and the new orientation is default or upside down. The other rows each break one of
// these, such as the last, where only the wide flag differs from the first.
TEST(HostOrientation, RefusesOnlyTurningAWideDisplayUpright) {
    using O = Orientation;
    struct Case {
        bool wide;
        O current, after;
        bool refused;
    } cases[] = {
        {true, O::RotatedLeft, O::Default, true},       {true, O::RotatedLeft, O::UpsideDown, true},
        {true, O::RotatedLeft, O::RotatedRight, false}, {true, O::RotatedRight, O::Default, true},
        {true, O::RotatedRight, O::RotatedLeft, false}, {true, O::Default, O::UpsideDown, false},
        {true, O::Default, O::RotatedLeft, false},      {false, O::RotatedLeft, O::Default, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusesOrientation(c.wide, c.current, c.after), c.refused)
            << c.wide << " " << int(c.current) << " -> " << int(c.after);
}

namespace {

// The host on a test platform with the real assets, as `limelight` starts it.
struct HostWorld : HostRig {
    explicit HostWorld(std::string module = LIMELIGHT_MODULE, std::string platformName = "android")
        : HostRig(Setup{7, std::move(platformName), std::move(module)}) {
        // The host is touched only after a successful start. Tests assert started themselves, so a
        // failed start ends in a plain assertion there.
        if (started) app->host()->onError = [this](const std::string& m) { errors.push_back(m); };
    }
    // The callback holds this and appends to errors, which is destroyed before the HostRig base
    // that keeps the app. Clearing it here stops a late error from writing into a dead vector.
    ~HostWorld() override {
        if (started) app->host()->onError = nullptr;
    }
    // Ticks until the start button is live.
    void untilStart() { untilStartIsLive(); }
    std::vector<std::string> errorEvents() {
        // Reading drains the queue, so a second call returns only what was logged in between. The
        // prefix "error " is six characters long, hence substr(6).
        std::vector<std::string> out;
        for (auto& e : engine::Inspector::drainEvents())
            if (e.rfind("error ", 0) == 0) out.push_back(e.substr(6));
        return out;
    }

    std::vector<std::string> errors;
};

}  // namespace

TEST(HostPreloader, StartButtonComesAliveOnFrame126) {
    HostWorld w;
    ASSERT_TRUE(w.started);
    EXPECT_EQ(w.platform.screenViews(), std::vector<std::string>{"Limelight"});
    ASSERT_TRUE(w.host().bar);
    ASSERT_TRUE(w.host().mc2);
    ASSERT_TRUE(w.display());
    EXPECT_EQ(w.host().GameState, "menu");
    // The bar display rests until the preloader reaches its frame 12.
    w.platform.tick(5);
    EXPECT_EQ(w.display()->currentFrame(), 1);
    // Five ticks and these six make eleven, which takes the bar from frame 1 to frame 12. There it
    // stops and sets the display going, and the display has already moved to frame 2 within that
    // same tick.
    w.platform.tick(6);
    EXPECT_EQ(w.host().bar->currentFrame(), 12);
    EXPECT_FALSE(w.host().bar->isPlaying());
    EXPECT_TRUE(w.display()->isPlaying());
    EXPECT_EQ(w.display()->currentFrame(), 2);
    // Dead until frame 126: a press where it will be does nothing.
    w.platform.tick(80);
    w.platform.press({400, 390});
    w.platform.release({400, 390});
    w.platform.tick();
    // A loader is created by a live press, so its absence shows that the early one was ignored. At
    // one frame a tick the display is only near frame 82 here, well short of 126.
    EXPECT_FALSE(w.host().loader);
    w.untilStart();
    // The display halts exactly on the start frame, so the button stays available however long the
    // player waits.
    EXPECT_EQ(w.display()->currentFrame(), MainClass::startFrame);
    EXPECT_FALSE(w.display()->isPlaying());
    // Sending the application away on the preloader changes nothing.
    w.platform.deactivate();
    w.platform.activate();
    EXPECT_TRUE(w.host().bar);
    EXPECT_FALSE(w.host().loadedObject);
}

TEST(HostPreloader, StartLoadsTheModuleAndStartsTheGame) {
    HostWorld w;
    ASSERT_TRUE(w.started);
    w.untilStart();
    // The back key keeps its default until the game exists.
    EXPECT_FALSE(w.platform.backKey());
    ASSERT_TRUE(w.pressStart());
    EXPECT_TRUE(w.pressStart());  // a second press while loading is ignored
    // The press only begins the load. It is still pending here and completes during the next tick,
    // so loadedObject must not be read before that tick.
    EXPECT_TRUE(w.host().loader && w.host().loader->loading());
    w.platform.tick();
    ASSERT_TRUE(w.host().loadedObject);
    EXPECT_TRUE(w.errors.empty());
    EXPECT_EQ(w.host().GameState, "play");
    EXPECT_FALSE(w.host().bar);
    EXPECT_FALSE(w.host().mc2);
    // The one child left is the loaded game, as both preloader clips have been taken out.
    EXPECT_EQ(w.host().numChildren(), 1);
    auto* game = dynamic_cast<Limelight*>(w.host().loadedObject.get());
    ASSERT_TRUE(game);
    // The game has to point back at this very host, since its play state and analytics calls go
    // through that link.
    EXPECT_EQ(game->host(), &w.host());
    EXPECT_EQ(game->MainGameState, "menu");
    EXPECT_EQ(engine::Inspector::get("host.GameState"), "play");
    // The game now owns the back key, and it acts because the host is playing.
    EXPECT_TRUE(w.platform.backKey());
    EXPECT_TRUE(game->exitScreen);
    // The back key press has raised the exit screen, which is closed again before a stage is
    // started.
    game->removeExitScreen();
    // A stage, then the application goes away: the pause screen comes up.
    game->createTutorial();
    // The stage has to be running when the application is sent away, because the pause state is
    // what the next check looks for.
    game->startLevel();
    w.platform.deactivate();
    EXPECT_EQ(game->MainGameState, "pause");
    // A time out reaches the host's analytics.
    game->unpauseGame();
    game->endLevel(0);
    // The views accumulate from launch, so the preloader's own entry comes first and the lost
    // game's second. The comparison also fails if anything is tracked twice.
    EXPECT_EQ(w.platform.screenViews(), (std::vector<std::string>{"Limelight", "LimelightGameLose"}));
}

TEST(HostPreloader, APortalByPlatform) {
    const std::pair<const char*, const char*> cases[] = {{"android", "GP"}, {"amz", "AZS"}, {"ios", "APPS"}};
    for (auto [platform, portal] : cases) {
        // A new host is built for each platform. PORTAL is static and keeps its value between
        // rounds, but as each row expects a different code, a leftover from the previous one would
        // fail.
        HostWorld w(LIMELIGHT_MODULE, platform);
        ASSERT_TRUE(w.started);
        w.untilStart();
        ASSERT_TRUE(w.pressStart());
        w.platform.tick();
        ASSERT_TRUE(w.host().loadedObject) << platform;
        EXPECT_EQ(URLHandler::PORTAL, portal) << platform;
    }
}

// The message names the file; the preloader shows the failure in the host's own words,
// over itself, where the player sees it.
TEST(HostLoadFailure, TheErrorIsReportedAndThePreloaderStays) {
    // For a file that cannot be opened, the player sees the short sentence and the report adds the
    // path and reason in brackets. For a library that opens but lacks the class, both texts are
    // the same.
    struct Case {
        std::string module, shown, reported;
    } cases[] = {
        {"/nonexistent/Limelight.so", "Cannot load the specified file.",
         "Cannot load the specified file. (/nonexistent/Limelight.so: no such file)"},
        {FIXTURE_DIR "/fixture_symbols.json", "Cannot load the specified file.",  // not a library
         "Cannot load the specified file. (" FIXTURE_DIR "/fixture_symbols.json: invalid ELF header)"},
        {EMPTY_MODULE, std::string("Limelight definition not found in ") + EMPTY_MODULE,
         std::string("Limelight definition not found in ") + EMPTY_MODULE},
        {PLAIN_LIBRARY, std::string("Limelight definition not found in ") + PLAIN_LIBRARY,
         std::string("Limelight definition not found in ") + PLAIN_LIBRARY},
    };
    for (const Case& c : cases) {
        HostWorld w(c.module);
        ASSERT_TRUE(w.started);
        w.untilStart();
        ASSERT_TRUE(w.pressStart());
        w.platform.tick();
        EXPECT_EQ(w.errors, std::vector<std::string>{c.reported}) << c.module;
        // The same text must arrive by both routes, the onError callback and the inspector's event
        // log.
        EXPECT_EQ(w.errorEvents(), std::vector<std::string>{c.reported}) << c.module;
        auto* shown = dynamic_cast<engine::TextField*>(w.host().childByName(MainClass::errorName));
        ASSERT_TRUE(shown) << c.module;
        EXPECT_EQ(shown->text(), c.shown);
        EXPECT_TRUE(shown->visibleOnStage());
        // Children are drawn in order, so the last one lies on top and the message is not hidden
        // by the preloader.
        EXPECT_EQ(w.host().childAt(w.host().numChildren() - 1), shown) << "over the preloader";
        EXPECT_FALSE(w.host().loadedObject);
        EXPECT_EQ(w.host().GameState, "menu");
        // Having a bar is not enough: it must still be attached to the host, or the player would
        // have nothing to press for another try.
        EXPECT_TRUE(w.host().bar && w.host().bar->parent() == &w.host()) << c.module;
        EXPECT_TRUE(w.host().startLive());
        // The player may press again; the same error follows, nothing else.
        ASSERT_TRUE(w.pressStart());
        w.platform.tick();
        // Two presses give exactly two errors, so a failed load leaves neither a stuck loader nor
        // a repeated report behind.
        EXPECT_EQ(w.errors.size(), 2u);
        EXPECT_FALSE(w.host().loadedObject);
    }
}

// C linkage keeps these names unmangled, so the declarations match the definitions linked into the
// test program. Their addresses are handed to the class loader below.
extern "C" bool limelight_has_class(const char* className);
extern "C" engine::Clip* limelight_create(const char* className);

// Where code cannot be loaded at run time, the game is linked in and found by name.
TEST(HostLoadFailure, ABuiltInModuleNeedsNoFile) {
    ClassLoader::addBuiltIn("Limelight", limelight_has_class, limelight_create);
    {
        // The path does not exist, so a successful load can only have come from the registered
        // functions. The inner block destroys this host, and the game it created, before the
        // registration is removed.
        HostWorld w("/no/such/folder/Limelight.so");
        ASSERT_TRUE(w.started);
        w.untilStart();
        ASSERT_TRUE(w.pressStart());
        w.platform.tick();
        EXPECT_TRUE(w.errors.empty());
        EXPECT_TRUE(w.host().loadedObject);
        EXPECT_EQ(w.host().GameState, "play");
    }
    // The registration is shared by the whole process and would let later tests load without a
    // file. With it gone, the same path must fail.
    ClassLoader::removeBuiltIn("Limelight");
    HostWorld missing("/no/such/folder/Limelight.so");
    missing.untilStart();
    ASSERT_TRUE(missing.pressStart());
    missing.platform.tick();
    EXPECT_EQ(missing.errors,
              std::vector<std::string>{"Cannot load the specified file. (/no/such/folder/Limelight.so: no such file)"});
}

TEST(HostLifecycle, OrientationGuardOnArmDevices) {
    TestPlatform platform;
    platform.setDevice("ARM", 1280, 800);
    AppOptions o;
    o.seed = 1;
    o.platform = "android";
    App app(platform, o);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    // Asserted before use because the handler is called directly below, and it is installed only
    // on some devices.
    ASSERT_TRUE(platform.events().orientationChanging);
    app.host()->currentOrientation = Orientation::RotatedLeft;
    // True means the turn is refused. The stored orientation then stays rotated left, so the next
    // line tests a turn from left to right, which is allowed.
    EXPECT_TRUE(platform.events().orientationChanging(int(Orientation::Default)));
    EXPECT_FALSE(platform.events().orientationChanging(int(Orientation::RotatedRight)));
    // An accepted turn is remembered, since the guard judges the next one against this value.
    EXPECT_EQ(app.host()->currentOrientation, Orientation::RotatedRight);
    app.host()->currentOrientation = Orientation::Default;
    EXPECT_FALSE(platform.events().orientationChanging(int(Orientation::UpsideDown)));
    // Activation keeps the device awake.
    platform.activate();
    EXPECT_TRUE(platform.keepAwake());
}

// A tablet held in landscape at launch: its first turn to upright is refused too.
TEST(HostLifecycle, OrientationGuardStartsFromTheWayTheDeviceIsHeld) {
    for (Orientation held : {Orientation::RotatedLeft, Orientation::RotatedRight}) {
        TestPlatform platform;
        platform.setDevice("ARM", 1280, 800);
        // Set before the app starts, because start is when the guard takes its first orientation
        // from the device.
        platform.setOrientation(int(held));
        AppOptions o;
        o.seed = 1;
        o.platform = "android";
        App app(platform, o);
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        EXPECT_EQ(app.host()->currentOrientation, held);
        EXPECT_TRUE(platform.orientationChange(int(Orientation::Default)));
        // This second refusal depends on the first having left the stored value alone. Had it
        // become default, a turn from default to upside down would have been let through.
        EXPECT_TRUE(platform.orientationChange(int(Orientation::UpsideDown)));
        EXPECT_EQ(platform.orientation(), int(held)) << "refused turns leave it as it was";
        // Turned the other way round while away: the guard follows on coming back.
        platform.deactivate();
        platform.setOrientation(int(Orientation::Default));
        platform.activate();
        // Checked directly because the turn that follows proves little: rotated left is accepted
        // from default and from rotated right alike.
        EXPECT_EQ(app.host()->currentOrientation, Orientation::Default);
        EXPECT_FALSE(platform.orientationChange(int(Orientation::RotatedLeft)));
        EXPECT_EQ(platform.orientation(), int(Orientation::RotatedLeft));
    }
}

TEST(HostLifecycle, NoOrientationGuardElsewhere) {
    TestPlatform platform;
    platform.setDevice("x86_64", 1024, 768);
    AppOptions o;
    o.platform = "android";
    App app(platform, o);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    EXPECT_FALSE(platform.events().orientationChanging);
    // The visible area does not depend on the guard: 768 / 1024 is 0.75, above 0.65, so the height
    // is 600 here too.
    EXPECT_EQ(platform.visibleHeight(), 600);
}

TEST(HostOptions, CommandLine) {
    const char* ok[] = {"limelight", "--headless", "--seed", "42", "--platform", "ios", "--screen", "1024x768",
                        "--module", "/tmp/x.so", "--script", "a.txt", "--no-close"};
    AppOptions o;
    std::string error;
    // The count of 13 includes the program name and must be kept in step with the array above.
    ASSERT_TRUE(AppOptions::parse(13, ok, o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.noClose);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.platform, "ios");
    EXPECT_EQ(o.screenWidth, 1024);
    EXPECT_EQ(o.screenHeight, 768);
    EXPECT_EQ(o.modulePath, "/tmp/x.so");
    // Arguments the parser does not know are passed on in their order instead of being rejected.
    // The --no-close after them is still recognised, so parsing goes on past them.
    EXPECT_EQ(o.rest, (std::vector<std::string>{"--script", "a.txt"}));
    // These cover a missing value, a negative number, trailing letters, an unknown platform, a
    // size without its second part, a zero width, a size that is not numeric and an empty path.
    // Each must fail and also give a reason.
    const std::vector<std::vector<const char*>> bad = {
        {"limelight", "--seed"},          {"limelight", "--seed", "-3"},        {"limelight", "--seed", "12ab"},
        {"limelight", "--platform", "pc"}, {"limelight", "--screen", "800"},    {"limelight", "--screen", "0x480"},
        {"limelight", "--screen", "axb"}, {"limelight", "--module", ""},
    };
    for (const auto& args : bad) {
        AppOptions b;
        std::string e;
        EXPECT_FALSE(AppOptions::parse(int(args.size()), args.data(), b, e)) << args.back();
        EXPECT_FALSE(e.empty());
    }
}

// Assets that lack something a stage addresses, or bind a symbol to a class that the
// host and the module do not have: the game does not start (it would show an empty
// stage, or a bare clip, later), and the host says what is missing.
TEST(HostLoadFailure, AssetsThatLackWhatAStageNeedsStopTheStart) {
    // Each row replaces one piece of text in one asset file, and both expected strings must appear
    // in the single error. The first renames an element that a stage looks up, the second binds a
    // symbol to a class nobody registered.
    struct Case {
        std::string file, from, to, expected1, expected2;
    } cases[] = {
        {"photo_shoot.json", "\"name\": \"btnMakeup\"", "\"name\": \"btnMakeover\"", "Step1_Limelight", "btnMakeup"},
        {"ui.json", "\"class\": \"SoundSymbol_Limelight\"", "\"class\": \"SoundSymbol_Limelite\"",
         "symbols/ui.json: symbol 'SoundSymbol_Limelight': class 'SoundSymbol_Limelite' is not registered",
         "SoundSymbol_Limelite"},
    };
    for (const Case& c : cases) {
        namespace fs = std::filesystem;
        // The process id keeps test programs running side by side out of each other's copy.
        // Anything left there by an earlier run is removed before copying, so each round begins
        // from unchanged assets.
        const fs::path root = fs::temp_directory_path() / ("limelight-assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(LIMELIGHT_ASSETS, root, fs::copy_options::recursive);
        {
            const fs::path file = root / "symbols" / c.file;
            std::ifstream in(file);
            std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const size_t at = json.find(c.from);
            // Stops here if the assets no longer contain the text, since replace would throw on a
            // position of npos.
            ASSERT_NE(at, std::string::npos);
            json.replace(at, c.from.size(), c.to);
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the platform reads the folder.
            std::ofstream(file) << json;
        }
        // The session and library are static and may remain from earlier tests. Clearing them
        // makes the game use the altered copy and not assets that are already loaded.
        Limelight::resetSession();
        Limelight::setLibrary(nullptr);
        TestPlatform platform(root.string());
        AppOptions options;
        options.seed = 7;
        options.modulePath = LIMELIGHT_MODULE;
        {
            App app(platform, options);
            std::string error;
            ASSERT_TRUE(app.start(error)) << error;
            std::vector<std::string> errors;
            app.host()->onError = [&](const std::string& m) { errors.push_back(m); };
            // The display reaches frame 2 at tick 11 and needs 124 more for frame 126, so about
            // 135 ticks are enough. The limit of 400 only keeps a broken preloader from looping
            // forever.
            for (int i = 0; i < 400 && !app.host()->startLive(); ++i) platform.tick();
            engine::DisplayObject* bar = app.host()->bar ? app.host()->bar->childByName("bar") : nullptr;
            auto* display = dynamic_cast<engine::Container*>(bar);
            // Every step of the lookup passes a null along, so a missing clip at any level ends in
            // the assertion below and not in a crash.
            engine::DisplayObject* start = display ? display->childByName("start2") : nullptr;
            ASSERT_TRUE(start);
            platform.press(start->bounds(nullptr).centre());
            platform.release(start->bounds(nullptr).centre());
            platform.tick();
            ASSERT_EQ(errors.size(), 1u) << c.file;
            EXPECT_NE(errors[0].find(c.expected1), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(c.expected2), std::string::npos) << errors[0];
            EXPECT_FALSE(app.host()->loadedObject) << "no game on broken assets";
            // An empty loadedObject does not prove that nothing was added to the display list, so
            // the children are searched for a game as well.
            for (int i = 0; i < app.host()->numChildren(); ++i)
                EXPECT_EQ(dynamic_cast<GameModule*>(app.host()->childAt(i)), nullptr) << "a game left half-made";
        }
        // The sound controller is static and outlives the app, so it is released by hand once the
        // inner block has destroyed the app.
        Limelight::soundController.reset();
        Limelight::setLibrary(nullptr);
        // Discards the errors provoked here, which a later test reading the shared event log would
        // otherwise take for its own.
        engine::Inspector::drainEvents();
        fs::remove_all(root);
    }
}
