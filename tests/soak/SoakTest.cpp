#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>

#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/platform/HeadlessPlatform.h"
#include "host/App.h"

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

const std::set<std::string> kBaseScreens = {"Welcome_Limelight", "Tutorial_Limelight", "Container_Limelight",
                                            "YouWin_Limelight", "YouLose_Limelight"};

}  // namespace

// Whatever a child does, the game neither crashes nor loses its footing: the controller
// always shows exactly one base screen, and the session stays in range.
TEST(Soak, RandomPlayKeepsTheGameWhole) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        engine::Inspector::reset();
        engine::HeadlessOptions o;
        o.assetRoot = LIMELIGHT_ASSETS;
        engine::HeadlessPlatform platform(o);
        engine::setPlatform(&platform);
        AppOptions options;
        options.headless = true;
        options.seed = seed;
        options.modulePath = LIMELIGHT_MODULE;
        App app(platform, options);
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        platform.setFrameFunction([&app] { app.frame(); });

        std::set<std::string> seen;  // screens and stages reached, to show the run went places
        engine::Random finger(seed * 7919);  // the child's own choices, apart from the game's
        bool down = false;
        engine::Point at;
        for (int tick = 0; tick < 8000; ++tick) {
            double r = finger.next();
            if (!down && r < 0.25) {
                std::vector<engine::Point> spots;
                reachable(&platform.stage(), spots);
                at = !spots.empty() && finger.next() < 0.8 ? spots[finger.choice(int(spots.size()))]
                                                           : engine::Point{finger.next() * 800, finger.next() * 480};
                platform.press(at);
                down = true;
            } else if (down && r < 0.45) {
                platform.release(at);
                down = false;
            } else if (down && r < 0.5) {
                at = {at.x + finger.next() * 60 - 30, at.y + finger.next() * 60 - 30};
                platform.move(at);
            } else if (r > 0.997) {
                platform.backKey();
            } else if (r > 0.994) {
                platform.deactivate();
                platform.tick(finger.choice(5));
                platform.activate();
            } else if (r > 0.993) {
                platform.release({-50, -50});  // a release with nothing pressed, off the stage
            }
            platform.tick();
            if (tick % 50 != 0) continue;
            auto screens = engine::Inspector::get("screens").value_or("none");
            if (screens == "none") continue;  // still on the preloader
            seen.insert(screens);
            // Play the stages that exist: the memory cards come first from the welcome screen.
            if (screens == "Welcome_Limelight") engine::Inspector::set("session.currentLevel", "4");
            seen.insert("stage " + engine::Inspector::get("stage").value_or("none"));
            std::istringstream words(screens);
            int bases = 0;
            for (std::string w; words >> w;) bases += kBaseScreens.count(w);
            ASSERT_EQ(bases, 1) << "seed " << seed << " tick " << tick << ": " << screens;
            int level = std::stoi(engine::Inspector::get("session.currentLevel").value_or("1"));
            ASSERT_TRUE(level >= 1 && level <= 5) << level;
        }
        EXPECT_GE(seen.size(), 4u) << "seed " << seed << ": the child hardly got anywhere";
        std::string all;
        for (auto& s : seen) all += "\n  " + s;
        std::cout << "seed " << seed << " reached:" << all << "\n";
        engine::setPlatform(nullptr);
    }
}
