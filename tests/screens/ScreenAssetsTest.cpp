// The contract between the screens' code and the real assets: every symbol, element,
// label and frame the screens, the toggles and the brand logo address exists, and the
// elements are what the code takes them for.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/SymbolLibrary.h"

namespace {
using Req = engine::SymbolLibrary::Requirement;

// Lists what the screens' code expects of the assets, for checkContract to compare with the loaded
// library. A row names a symbol, then an element in it, a label and a frame count, with blanks for
// what it does not ask. A dotted path goes down through nested clips: "soundBn.s1" is s1 inside
// the clip soundBn. When code starts to address a new element, label or frame, its row belongs
// here; the tests further down cover what a row cannot say, such as linked classes, kinds of
// element and frame spans.
const std::vector<Req>& screenContract() {
    static const std::vector<Req> reqs = {
        {"SoundSymbol_Limelight", "", "", 2},
        {"SoundSymbol_Limelight", "s1"},
        {"SoundSymbol_Limelight", "s2"},
        {"SoundSymbol1_Limelight", "", "", 2},
        {"SoundSymbol1_Limelight", "s3"},
        {"SoundSymbol1_Limelight", "s4"},
        {"KipLogo_Limelight", "btnLogo"},

        {"Welcome_Limelight", "BtnPlay"},
        {"Welcome_Limelight", "BtnInstruction"},
        {"Welcome_Limelight", "BtnSetting"},

        {"Tutorial_Limelight", "btnStart"},
        {"Tutorial_Limelight", "circleLogo"},
        {"Tutorial_Limelight", "", "fr_1"},
        {"Tutorial_Limelight", "", "fr_4"},
        {"Tutorial_Limelight", "", "fr_5"},
        {"Tutorial_Limelight", "", "fr_3"},

        {"PauseScreen_Limelight", "BtnPlay"},
        {"PauseScreen_Limelight", "BtnHome"},
        {"PauseScreen_Limelight", "soundBn", "", 2},
        {"PauseScreen_Limelight", "soundBn.s1"},
        {"PauseScreen_Limelight", "soundBn.s2"},
        {"PauseScreen_Limelight", "soundBnEffects", "", 2},
        {"PauseScreen_Limelight", "soundBnEffects.s3"},
        {"PauseScreen_Limelight", "soundBnEffects.s4"},
        {"PauseScreen_Limelight", "circleLogo"},

        {"YouWin_Limelight", "BtnPlayAgain"},
        {"YouWin_Limelight", "finalScore"},
        {"YouWin_Limelight", "starAnim", "", 17},
        {"YouWin_Limelight", "cust3", "", 3},
        {"YouWin_Limelight", "pippa", "", 3},
        {"YouWin_Limelight", "pippa.innerPippa", "", 15},

        {"YouLose_Limelight", "BtnPlayAgain"},
        {"YouLose_Limelight", "finalScore"},

        {"Instruction_Limelight", "BtnBack"},
        {"SettingScreen_Limelight", "BtnBack"},
        {"SettingScreen_Limelight", "rateTile.BtnRate"},
        {"SettingScreen_Limelight", "friendsTile.BtnFacebook"},
        {"SettingScreen_Limelight", "creditTile.BtnCredit"},

        {"GrownUpGate_Limelight", "question"},
        {"GrownUpGate_Limelight", "digit1"},
        {"GrownUpGate_Limelight", "digit2"},
        {"GrownUpGate_Limelight", "key0", "", 2},
        {"GrownUpGate_Limelight", "key1", "", 2},
        {"GrownUpGate_Limelight", "key2", "", 2},
        {"GrownUpGate_Limelight", "key3", "", 2},
        {"GrownUpGate_Limelight", "key4", "", 2},
        {"GrownUpGate_Limelight", "key5", "", 2},
        {"GrownUpGate_Limelight", "key6", "", 2},
        {"GrownUpGate_Limelight", "key7", "", 2},
        {"GrownUpGate_Limelight", "key8", "", 2},
        {"GrownUpGate_Limelight", "key9", "", 2},
        {"GrownUpGate_Limelight", "btnGo", "off"},
        {"GrownUpGate_Limelight", "btnGo", "up"},
        {"GrownUpGate_Limelight", "btnGo", "down"},
        {"GrownUpGate_Limelight", "holdRing", "", 2},
        {"GrownUpGate_Limelight", "btnClose"},
        {"CreditScreen_Limelight", "BtnBack"},

        {"ExitScreen_Limelight", "blackPatch"},
        {"ExitScreen_Limelight", "exitpopup"},
        {"ExitScreen_Limelight", "exitpopup.btnYes"},
        {"ExitScreen_Limelight", "exitpopup.btnNo"},
    };
    return reqs;
}

// Loads the symbols once and keeps a failure as text instead of letting it escape. An exception
// leaving the constructor would make the static in assets() start over at its next use, repeating
// the load for each test.
struct RealAssets {
    engine::SymbolLibrary lib{LIMELIGHT_ASSETS};
    std::string error;
    RealAssets() {
        try {
            lib.loadFolder("symbols");
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
};
// Loaded on first use and then shared by all tests in the process, which is why they see the
// library only through a const reference.
RealAssets& assets() {
    static RealAssets a;
    return a;
}

// Puts each entry on an indented line of its own, starting with a line break so the list follows
// the failure text; an empty list gives an empty string.
std::string lines(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += "\n  " + s;
    return out;
}

// Every placement anywhere inside a symbol, each timeline walked once.
void eachPlacement(const engine::SymbolLibrary& lib, const std::string& symbol,
                   const std::function<void(const engine::Placement&)>& fn) {
    // Remembers the symbols already entered. Without it a symbol that contains itself, directly or
    // through others, would recurse without end, and one placed ten times would be walked ten
    // times.
    std::set<std::string> seen;
    std::function<void(const std::string&)> walk = [&](const std::string& s) {
        if (!seen.insert(s).second) return;
        const engine::Timeline* tl = lib.timeline(s);
        // A name with no timeline is passed over, so an unknown symbol yields no placements rather
        // than an error.
        if (!tl) return;
        for (const auto& layer : tl->layers)
            for (const auto& p : layer.placements) {
                // fn sees placements of every kind, texts and shapes included, but only symbols
                // have a timeline of their own to go down into.
                fn(p);
                if (p.kind == engine::Placement::Kind::Symbol) walk(p.symbol);
            }
    };
    walk(symbol);
}

// True if a placement at any depth has this name. The walk cannot be stopped early, so found is
// carried along with || to keep a later placement from resetting it.
bool hasAnywhere(const engine::SymbolLibrary& lib, const std::string& symbol, const std::string& name) {
    bool found = false;
    eachPlacement(lib, symbol, [&](const engine::Placement& p) { found = found || p.name == name; });
    return found;
}

// Looks at the symbol's own layers only, not inside nested clips. The first match in layer order
// wins if a name is placed more than once. Null means that either the symbol or the name is
// missing; otherwise the pointer refers into the library and is not the caller's to free.
const engine::Placement* directChild(const engine::SymbolLibrary& lib, const std::string& symbol,
                                     const std::string& name) {
    const engine::Timeline* tl = lib.timeline(symbol);
    if (!tl) return nullptr;
    for (const auto& layer : tl->layers)
        for (const auto& p : layer.placements)
            if (p.name == name) return &p;
    return nullptr;
}

// Gives an empty string for a null placement, for one that is not a symbol and for a symbol linked
// to no class. The result of directChild can therefore be passed straight in, but a test that
// expects no class must first assert that the placement exists.
std::string classOf(const engine::SymbolLibrary& lib, const engine::Placement* p) {
    if (!p || p->kind != engine::Placement::Kind::Symbol) return "";
    const engine::Timeline* tl = lib.timeline(p->symbol);
    return tl ? tl->className : "";
}

// A macro because ASSERT_TRUE must return from the test itself and lib must be declared in the
// test's scope; a helper function could do neither. It expands to two statements, so it belongs at
// the top of a test body and not after an if without braces. The last statement gets its semicolon
// from the caller.
#define REQUIRE_ASSETS()                                                  \
    ASSERT_TRUE(assets().error.empty()) << "assets do not load:\n" << assets().error; \
    const engine::SymbolLibrary& lib = assets().lib

}  // namespace

TEST(ScreenAssets, EveryNameTheScreensAddressExists) {
    REQUIRE_ASSETS();
    // All mismatches are gathered before the test fails, so one run lists every missing name.
    std::vector<std::string> problems = lib.checkContract(screenContract());
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST(ScreenAssets, EachScreenIsLinkedToItsRegisteredClass) {
    REQUIRE_ASSETS();
    for (const char* name : {"Welcome_Limelight", "Tutorial_Limelight", "PauseScreen_Limelight", "YouWin_Limelight",
                             "YouLose_Limelight", "Instruction_Limelight", "SettingScreen_Limelight",
                             "CreditScreen_Limelight", "ExitScreen_Limelight", "GrownUpGate_Limelight",
                             "SoundSymbol_Limelight",
                             "SoundSymbol1_Limelight", "KipLogo_Limelight"}) {
        SCOPED_TRACE(name);
        const engine::Timeline* tl = lib.timeline(name);
        ASSERT_TRUE(tl);
        // The link has two ends: the asset must name the class, here the same as the symbol, and
        // the code must have registered a class under that name. Either end can break while the
        // other still holds.
        EXPECT_EQ(tl->className, name);
        EXPECT_TRUE(engine::ClassRegistry::has(name));
    }
    for (const char* screen : {"Tutorial_Limelight", "PauseScreen_Limelight"}) {
        SCOPED_TRACE(screen);
        // circleLogo is the name of the placement and KipLogo_Limelight the class of the symbol
        // placed there, so the name alone would not show that the right symbol is used.
        EXPECT_EQ(classOf(lib, directChild(lib, screen, "circleLogo")), "KipLogo_Limelight");
    }
}

TEST(ScreenAssets, ButtonsTheCodeFindsWhereverTheySitAreThereAndNoMoreGamesButton) {
    REQUIRE_ASSETS();
    struct Case {
        const char* symbol;
        const char* name;
        bool present;
    };
    // These are searched at any depth. BtnRate, for example, sits inside rateTile, so directChild
    // on the settings screen would miss it while the full walk goes into the tile and finds it.
    const Case cases[] = {
        {"Welcome_Limelight", "BtnClose", true},
        {"SettingScreen_Limelight", "BtnRate", true},
        {"SettingScreen_Limelight", "BtnFacebook", true},
        {"YouLose_Limelight", "BtnReplay", true},
        // This game has no siblings to show.
        {"Welcome_Limelight", "BtnMoreGame", false},
        {"YouLose_Limelight", "BtnMoreGame", false},
        {"SettingScreen_Limelight", "BtnMoreGame", false},
    };
    // Compared with present both ways: a button that must be absent fails the test if it turns up,
    // even deep inside a nested clip.
    for (const auto& c : cases)
        EXPECT_EQ(hasAnywhere(lib, c.symbol, c.name), c.present) << c.symbol << " " << c.name;
}

TEST(ScreenAssets, TheWelcomeScreenCarriesBothTogglesAndThePauseScreenItsOwnSwitches) {
    REQUIRE_ASSETS();
    // Collects the class of each symbol found at any depth, so the toggles may sit inside other
    // clips. Unlinked symbols add an empty name, which does no harm to the two lookups.
    std::set<std::string> classes;
    eachPlacement(lib, "Welcome_Limelight", [&](const engine::Placement& p) {
        if (p.kind != engine::Placement::Kind::Symbol) return;
        if (const engine::Timeline* tl = lib.timeline(p.symbol)) classes.insert(tl->className);
    });
    EXPECT_TRUE(classes.count("SoundSymbol_Limelight"));
    EXPECT_TRUE(classes.count("SoundSymbol1_Limelight"));
    // The pause screen drives its switches itself: a linked toggle there would set the
    // volumes while the game is paused.
    for (const char* name : {"soundBn", "soundBnEffects"}) {
        SCOPED_TRACE(name);
        const engine::Placement* p = directChild(lib, "PauseScreen_Limelight", name);
        // Needed before the next check, because classOf also answers with an empty string when the
        // clip is missing.
        ASSERT_TRUE(p);
        EXPECT_EQ(classOf(lib, p), "");
    }
}

TEST(ScreenAssets, TheWinAndLoseScoresAreTextAndThePhotographerHoldsThePhotoAnimation) {
    REQUIRE_ASSETS();
    for (const char* screen : {"YouWin_Limelight", "YouLose_Limelight"}) {
        const engine::Placement* p = directChild(lib, screen, "finalScore");
        ASSERT_TRUE(p) << screen;
        // The win and lose screens' scores are read and written as text fields, so a clip with the
        // right name would satisfy the contract's row and still be of no use.
        EXPECT_EQ(p->kind, engine::Placement::Kind::Text) << screen;
    }
    // The photo animation: the one clip of at least 30 frames on the photographer's frame 2.
    const engine::Placement* cust3 = directChild(lib, "YouWin_Limelight", "cust3");
    ASSERT_TRUE(cust3 && cust3->kind == engine::Placement::Kind::Symbol);
    const engine::Timeline* photographer = lib.timeline(cust3->symbol);
    ASSERT_TRUE(photographer);
    int photos = 0;
    for (const auto& layer : photographer->layers)
        for (const auto& p : layer.placements) {
            if (p.kind != engine::Placement::Kind::Symbol) continue;
            const engine::Timeline* tl = lib.timeline(p.symbol);
            // Frames count from 1 and both ends of a span belong to it. A clip placed on frames 1
            // to 3 is there on frame 2 and counts; one placed on frame 3 alone does not, however
            // long it runs.
            if (tl && tl->totalFrames >= 30 && p.first <= 2 && p.last >= 2) ++photos;
        }
    // Exactly one, because the clip is recognised by its length and not by a name: a second long
    // clip on that frame would make the choice ambiguous.
    EXPECT_EQ(photos, 1);
    // Stays null if either pippa or innerPippa is missing, so the single assertion below covers
    // both steps of the path.
    const engine::Placement* inner = nullptr;
    if (const engine::Placement* pippa = directChild(lib, "YouWin_Limelight", "pippa"))
        inner = directChild(lib, pippa->symbol, "innerPippa");
    ASSERT_TRUE(inner);
    // The clip must be on stage on the second of pippa's frames; existing somewhere on her
    // timeline is not enough.
    EXPECT_TRUE(inner->first <= 2 && inner->last >= 2);
}

TEST(ScreenAssets, EachSwitchShowsItsMutingPartOnFrameOneAndItsUnmutingPartOnFrameTwo) {
    REQUIRE_ASSETS();
    // The pause screen's look-alikes are placed clips; the toggles are symbols of their own.
    auto symbolOf = [&](const char* screen, const char* clip) -> std::string {
        // Without a screen the clip's name is already the symbol's name. The lambda states its
        // return type because this branch returns a char pointer and the last one a string.
        if (!screen) return clip;
        const engine::Placement* p = directChild(lib, screen, clip);
        return p && p->kind == engine::Placement::Kind::Symbol ? p->symbol : "";
    };
    struct Case {
        const char* screen;  // null: the symbol itself
        const char* clip;
        const char* on;      // shown on frame 1: pressing it mutes
        const char* off;     // shown on frame 2: pressing it unmutes
    };
    const Case cases[] = {
        {nullptr, "SoundSymbol_Limelight", "s1", "s2"},
        {nullptr, "SoundSymbol1_Limelight", "s3", "s4"},
        {"PauseScreen_Limelight", "soundBn", "s1", "s2"},
        {"PauseScreen_Limelight", "soundBnEffects", "s3", "s4"},
    };
    for (const auto& c : cases) {
        // The null check matters, as building a std::string from a null pointer is undefined.
        SCOPED_TRACE(std::string(c.screen ? c.screen : "") + " " + c.clip);
        const std::string symbol = symbolOf(c.screen, c.clip);
        const engine::Timeline* tl = lib.timeline(symbol);
        ASSERT_TRUE(tl);
        EXPECT_EQ(tl->totalFrames, 2);
        // Pairs each part with the one frame it may occupy, so a switch expands to two checks: for
        // soundBn, s1 on frame 1 and s2 on frame 2.
        for (auto [name, frame] : {std::pair{c.on, 1}, std::pair{c.off, 2}}) {
            const engine::Placement* p = directChild(lib, symbol, name);
            ASSERT_TRUE(p) << name;
            // First and last must both equal the frame. If s1 ran from 1 to 2 it would still be
            // there on frame 2 beside s2, and the muted switch would offer both parts to the
            // finger.
            EXPECT_EQ(p->first, frame) << name;
            EXPECT_EQ(p->last, frame) << name;
        }
    }
}
