// What the shell's code addresses in the authored assets: the preloader, the screens it
// creates and the shared elements of every timed stage. A missing name fails here
// rather than doing nothing at run time.
#include <gtest/gtest.h>

#include <deque>

#include "GameWorld.h"
#include "engine/assets/SymbolLibrary.h"

namespace {

using Req = engine::SymbolLibrary::Requirement;

const engine::SymbolLibrary& realAssets() {
    static engine::SymbolLibrary lib(LIMELIGHT_ASSETS);
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        lib.loadFolder("symbols");
    }
    return lib;
}

// The placement named `name` nearest the symbol's own timeline, looking through named
// and unnamed placements alike (the stages find these elements wherever they are).
const engine::Placement* deepFind(const engine::SymbolLibrary& lib, const std::string& symbol, const std::string& name) {
    std::deque<std::string> queue{symbol};
    int guard = 0;
    while (!queue.empty() && ++guard < 10000) {
        const engine::Timeline* tl = lib.timeline(queue.front());
        queue.pop_front();
        if (!tl) continue;
        for (const auto& layer : tl->layers)
            for (const auto& p : layer.placements)
                if (p.name == name) return &p;
        for (const auto& layer : tl->layers)
            for (const auto& p : layer.placements)
                if (p.kind == engine::Placement::Kind::Symbol) queue.push_back(p.symbol);
    }
    return nullptr;
}

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (auto& s : v) out += "\n  " + s;
    return out;
}

}  // namespace

TEST(AssetContract, TheAssetsLoad) { EXPECT_NO_THROW(realAssets()); }

TEST(AssetContract, Preloader) {
    const std::vector<Req> reqs = {
        {"MainClass", "", "", 0},
        {"MainClass", "mc2", "", 0},
        {"MainClass", "bar", "", 12},         // stops and plays the bar display on 12
        {"MainClass", "bar.bar1", "", 2},     // played on from 2
        {"MainClass", "bar.bar", "", 126},    // the bar display: start2 live on 126
        {"MainClass", "bar.bar.start1", "", 0},
        {"MainClass", "bar.bar.start2", "", 0},
    };
    EXPECT_EQ(joined(realAssets().checkContract(reqs)), "");
    const engine::Timeline* main = realAssets().timeline("MainClass");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->className, "MainClass");
}

TEST(AssetContract, EveryScreenTheControllerCreates) {
    const char* screens[] = {"Welcome_Limelight",     "Tutorial_Limelight",      "PauseScreen_Limelight",
                             "YouWin_Limelight",      "YouLose_Limelight",       "Instruction_Limelight",
                             "SettingScreen_Limelight", "CreditScreen_Limelight", "ExitScreen_Limelight"};
    std::vector<Req> reqs;
    for (const char* s : screens) reqs.push_back({s, "", "", 0});
    EXPECT_EQ(joined(realAssets().checkContract(reqs)), "");
    // Each is built from its symbol only when the symbol is linked to its class.
    for (const char* s : screens)
        if (const engine::Timeline* tl = realAssets().timeline(s)) {
            EXPECT_EQ(tl->className, s);
        }
}

TEST(AssetContract, SharedElementsOfEveryTimedStage) {
    // The stages come with their own work; each one present must carry these.
    int checked = 0;
    for (int level : {1, 3, 4, 5}) {
        const std::string symbol = "Step" + std::to_string(level) + "_Limelight";
        if (!realAssets().has(symbol)) continue;
        ++checked;
        std::vector<Req> reqs;
        // The element's own symbol, which the rest is checked against.
        auto need = [&](const std::string& name, bool clip) -> std::string {
            const engine::Placement* p = deepFind(realAssets(), symbol, name);
            if (!p) ADD_FAILURE() << symbol << ": no element '" << name << "'";
            else if (clip && p->kind != engine::Placement::Kind::Symbol) ADD_FAILURE() << symbol << ": '" << name << "' is not a clip";
            else if (!clip && p->kind != engine::Placement::Kind::Text) ADD_FAILURE() << symbol << ": '" << name << "' is not a text";
            return p && p->kind == engine::Placement::Kind::Symbol ? p->symbol : std::string{};
        };
        need("txtTime", false);
        if (std::string score = need("scoreMc", true); !score.empty()) {
            reqs.push_back({score, "", "", 2});
            reqs.push_back({score, "mc.scoreText", "", 0});
        }
        if (std::string bar = need("gameBar", true); !bar.empty()) reqs.push_back({bar, "", "", 100});
        if (std::string panel = need("levelUp", true); !panel.empty()) {
            reqs.push_back({panel, "", "end", 3});
            for (const char* part : {"levelScore", "bonusScore", "cmpltMc", "cmpltMc1", "btnNext", "btnReplay", "btnHome"})
                reqs.push_back({panel, std::string("scoreBox.") + part, "", 0});
            reqs.push_back({panel, "scoreBox.mySmiley", "", 16});
            reqs.push_back({panel, "scoreBox.pippa.innerPippa", "", 2});
            if (const engine::Timeline* tl = realAssets().timeline(panel)) {
                EXPECT_EQ(tl->frameOfLabel("end"), 3) << panel;
            }
        }
        EXPECT_EQ(joined(realAssets().checkContract(reqs)), "") << symbol;
    }
    if (checked == 0) GTEST_SKIP() << "no timed stage has its symbol yet";
}
