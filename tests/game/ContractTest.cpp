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

// The path of instance names to the placement named `name` nearest the symbol's own
// timeline (the stages find these elements wherever they are), or "" if there is none.
std::string deepPath(const engine::SymbolLibrary& lib, const std::string& symbol, const std::string& name) {
    std::deque<std::pair<std::string, std::string>> queue{{symbol, ""}};
    int guard = 0;
    while (!queue.empty() && ++guard < 10000) {
        auto [sym, path] = queue.front();
        queue.pop_front();
        const engine::Timeline* tl = lib.timeline(sym);
        if (!tl) continue;
        for (const auto& layer : tl->layers)
            for (const auto& p : layer.placements) {
                if (p.name.empty()) continue;
                std::string at = path.empty() ? p.name : path + "." + p.name;
                if (p.name == name) return at;
                if (p.kind == engine::Placement::Kind::Symbol) queue.push_back({p.symbol, at});
            }
    }
    return "";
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
        auto need = [&](const std::string& name) {
            std::string path = deepPath(realAssets(), symbol, name);
            if (path.empty()) ADD_FAILURE() << symbol << ": no element '" << name << "'";
            return path;
        };
        need("txtTime");
        const std::string score = need("scoreMc");
        if (!score.empty()) {
            reqs.push_back({symbol, score, "", 2});
            reqs.push_back({symbol, score + ".mc.scoreText", "", 0});
        }
        const std::string bar = need("gameBar");
        if (!bar.empty()) reqs.push_back({symbol, bar, "", 100});
        const std::string panel = need("levelUp");
        if (!panel.empty()) {
            reqs.push_back({symbol, panel, "end", 3});
            for (const char* part : {"levelScore", "bonusScore", "cmpltMc", "cmpltMc1", "btnNext", "btnReplay", "btnHome"})
                reqs.push_back({symbol, panel + ".scoreBox." + part, "", 0});
            reqs.push_back({symbol, panel + ".scoreBox.mySmiley", "", 16});
            reqs.push_back({symbol, panel + ".scoreBox.pippa.innerPippa", "", 2});
        }
        EXPECT_EQ(joined(realAssets().checkContract(reqs)), "") << symbol;
    }
    if (checked == 0) GTEST_SKIP() << "no timed stage has its symbol yet";
}

TEST(AssetContract, TheSharedHudSymbolsAsDrawn) {
    // The panel's "end" label is on its frame 3, where the panel settles.
    for (const std::string& s : realAssets().symbols()) {
        const engine::Timeline* tl = realAssets().timeline(s);
        for (const auto& layer : tl->layers)
            for (const auto& p : layer.placements)
                if (p.name == "levelUp" && p.kind == engine::Placement::Kind::Symbol) {
                    const engine::Timeline* panel = realAssets().timeline(p.symbol);
                    ASSERT_TRUE(panel);
                    EXPECT_EQ(panel->frameOfLabel("end"), 3) << s << " places " << p.symbol;
                }
    }
}
