// The game on broken assets. Each case copies the real asset folder, damages one file
// (cut in half, garbled in the middle, deleted, a symbol taken out of it, a pipe or a
// folder put in its place, which must be refused, not waited on, or a line of it
// rewritten: art that loads but no longer draws a button) and plays a
// short script with the real executable against the copy, from the preloader into the
// photo shoot. Broken art, symbols or fonts stop the game with an error that names the file;
// a broken recording or sound catalogue leaves the game running without that sound,
// and it says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/platform/Platform.h"
#include "tests/support/TestPlatform.h"
#include "game/Limelight.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Truncate, Garble, Delete, RemoveSymbol, Pipe, Folder, Rewrite };

struct Case {
    const char* name;     // the test's name
    const char* file;     // relative to the asset folder
    Damage damage;
    const char* symbol;   // RemoveSymbol: the symbol taken out; Rewrite: "old text|new text"
    bool stops;           // true: non-zero exit; false: the script plays through
    // What standard error must say; "@" stands for the copy's asset folder.
    std::vector<std::string> says;
    const char* unheard;  // an event the run must not print ("" for none)
};

const Case kCases[] = {
    // Symbol files.
    {"SymbolFileTruncated", "symbols/screens.json", Damage::Truncate, "", true,
     {"symbols/screens.json: malformed JSON"}, ""},
    {"SymbolFileGarbled", "symbols/screens.json", Damage::Garble, "", true,
     {"symbols/screens.json: malformed JSON"}, ""},
    // Other files place its shared pieces, so the library refuses to load at all.
    {"SymbolFileDeleted", "symbols/memory_cards.json", Damage::Delete, "", true,
     {"cannot load the assets", "unknown symbol 'HintHand'"}, ""},
    {"SymbolFileIsAPipe", "symbols/screens.json", Damage::Pipe, "", true,
     {"symbols/screens.json: it is a pipe, not a file"}, ""},
    {"SymbolFileIsAFolder", "symbols/screens.json", Damage::Folder, "", true,
     {"symbols/screens.json: it is a folder, not a file"}, ""},
    // Symbols that only code creates: the game does not start without them.
    {"SymbolOfAnUnknownClass", "symbols/ui.json", Damage::Rewrite,
     "\"class\": \"SoundSymbol_Limelight\"|\"class\": \"SoundSymbol_Limelite\"", true,
     {"symbols/ui.json: symbol 'SoundSymbol_Limelight': class 'SoundSymbol_Limelite' is not registered"},
     "event music play"},
    {"WelcomeScreenSymbolMissing", "symbols/screens.json", Damage::RemoveSymbol, "Welcome_Limelight", true,
     {"symbols/screens.json: symbol 'Welcome_Limelight': missing"}, "event music play"},
    {"MemoryCardsStageSymbolMissing", "symbols/memory_cards.json", Damage::RemoveSymbol, "Step4_Limelight", true,
     {"symbols/memory_cards.json: symbol 'Step4_Limelight': missing"}, "event music play"},
    {"PauseOverlaySymbolMissing", "symbols/screens.json", Damage::RemoveSymbol, "PauseScreen_Limelight", true,
     {"symbols/screens.json: symbol 'PauseScreen_Limelight': missing"}, "event music play"},
    // Art.
    {"SvgTruncated", "art/welcome.svg", Damage::Truncate, "", true, {"'art/welcome.svg'"}, ""},
    {"SvgGarbled", "art/photo_shoot.svg", Damage::Garble, "", true, {"'art/photo_shoot.svg'"}, ""},
    {"SvgDeleted", "art/memory_cards.svg", Damage::Delete, "", true, {"'art/memory_cards.svg'"}, ""},
    {"SvgIsAPipe", "art/welcome.svg", Damage::Pipe, "", true, {"'art/welcome.svg': it is a pipe, not a file"}, ""},
    // Art that loads but draws no button where a child must press one: a size that makes
    // the whole sheet of buttons draw nothing, a blur that spreads Play to nothing.
    {"StartButtonDrawsNothing", "art/ui.svg", Damage::Rewrite,
     "width=\"1120\" height=\"1100\" viewBox=\"0 0 1120 1100\"|width=\"-1120\" height=\"-1100\" "
     "viewBox=\"0 0 -1120 -1100\"",
     true,
     {"the preloader's start button cannot be pressed",
      "symbols/preloader.json: symbol 'MainClass': bar.bar.start2: draws nothing inside the visible area (drawn "
      "from art/ui.svg)"},
     "event analytics"},
    {"PlayButtonBlurredAway", "art/ui.svg", Damage::Rewrite,
     "<g id=\"btn_play_up\">|<filter id=\"away\"><feGaussianBlur stdDeviation=\"400\"/></filter>"
     "<g id=\"btn_play_up\" filter=\"url(#away)\">",
     true,
     {"Cannot load the specified file.", "symbols/screens.json: symbol 'Welcome_Limelight': BtnPlay: draws",
      "art/ui.svg"},
     "event music play"},
    // Buttons that show only once code has moved them (the exit confirmation's panel
    // slides in from above the screen), and a credits label squeezed to a line of text.
    {"ExitYesButtonShrunk", "symbols/screens.json", Damage::Rewrite,
     "\"name\": \"btnYes\", \"x\": -10, \"y\": 56}|\"name\": \"btnYes\", \"x\": -10, \"y\": 56, \"scale\": 0.2}",
     true, {"symbols/screens.json: symbol 'ExitScreen_Limelight': exitpopup.btnYes: draws only"}, "event music play"},
    {"CreditLabelThinAsALine", "symbols/screens.json", Damage::Rewrite,
     "\"name\": \"btnLRMUrl\"}|\"name\": \"btnLRMUrl\", \"scaleY\": 0.4}", true,
     {"symbols/screens.json: symbol 'CreditScreen_Limelight': btnLRMUrl: draws only"}, "event music play"},
    // The game's own face: text would come out in another one.
    {"FontTruncated", "fonts/ComicNeue-Bold.otf", Damage::Truncate, "", true,
     {"@/fonts/ComicNeue-Bold.otf: the font file is cut short"}, "event music play"},
    {"FontGarbled", "fonts/ComicNeue-Bold.otf", Damage::Garble, "", true,
     {"@/fonts/ComicNeue-Bold.otf: the font file is damaged"}, "event music play"},
    {"FontDeleted", "fonts/ComicNeue-Bold.otf", Damage::Delete, "", true,
     {"@/fonts: no Comic Neue bold face"}, "event music play"},
    {"FontIsAPipe", "fonts/ComicNeue-Bold.otf", Damage::Pipe, "", true,
     {"@/fonts/ComicNeue-Bold.otf: it is a pipe, not a file"}, "event music play"},
    // Recordings: the welcome music stays silent, the rest of the game plays on.
    {"RecordingTruncated", "sounds/music_welcome.ogg", Damage::Truncate, "", false,
     {"@/sounds/music_welcome.ogg: the recording is cut short", "stay silent"}, "event music play MUSIC_WELCOME"},
    {"RecordingGarbled", "sounds/music_welcome.ogg", Damage::Garble, "", false,
     {"@/sounds/music_welcome.ogg: damaged data in the recording", "stay silent"},
     "event music play MUSIC_WELCOME"},
    {"RecordingDeleted", "sounds/music_welcome.ogg", Damage::Delete, "", false,
     {"@/sounds/music_welcome.ogg: cannot open the file", "stay silent"}, "event music play MUSIC_WELCOME"},
    {"RecordingIsAPipe", "sounds/music_welcome.ogg", Damage::Pipe, "", false,
     {"@/sounds/music_welcome.ogg: it is a pipe, not a file", "stay silent"}, "event music play MUSIC_WELCOME"},
    {"RecordingIsAFolder", "sounds/music_welcome.ogg", Damage::Folder, "", false,
     {"@/sounds/music_welcome.ogg: it is a folder, not a file", "stay silent"}, "event music play MUSIC_WELCOME"},
    // The sound catalogue: the whole game plays without sound.
    {"CatalogueTruncated", "sounds/catalogue.json", Damage::Truncate, "", false,
     {"@/sounds/catalogue.json is not valid JSON", "the game plays without sound"}, "event music play"},
    {"CatalogueGarbled", "sounds/catalogue.json", Damage::Garble, "", false,
     {"@/sounds/catalogue.json is not valid JSON", "the game plays without sound"}, "event music play"},
    {"CatalogueDeleted", "sounds/catalogue.json", Damage::Delete, "", false,
     {"cannot read the sound catalogue @/sounds/catalogue.json", "the game plays without sound"},
     "event music play"},
    {"CatalogueIsAPipe", "sounds/catalogue.json", Damage::Pipe, "", false,
     {"cannot read the sound catalogue @/sounds/catalogue.json: it is a pipe, not a file",
      "the game plays without sound"},
     "event music play"},
};

// Cases print as their names in test listings.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void writeAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

void damage(const fs::path& file, const Case& c) {
    std::string bytes = readAll(file);
    ASSERT_FALSE(bytes.empty()) << file;
    switch (c.damage) {
    case Damage::Truncate: writeAll(file, bytes.substr(0, bytes.size() / 2)); break;
    case Damage::Garble:
        // Bytes that are neither text nor anything a decoder accepts, in the middle.
        for (std::size_t i = bytes.size() / 2, n = 0; i < bytes.size() && n < 64; ++i, ++n) bytes[i] = '\xff';
        writeAll(file, bytes);
        break;
    case Damage::Delete: fs::remove(file); break;
    case Damage::Pipe:
        // Nobody ever writes to it: a reader that opens it waits for ever.
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0) << file;
        break;
    case Damage::Rewrite: {
        const std::string change = c.symbol, from = change.substr(0, change.find('|')),
                          to = change.substr(change.find('|') + 1);
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
        writeAll(file, bytes.replace(at, from.size(), to));
        break;
    }
    case Damage::Folder:
        fs::remove(file);
        fs::create_directory(file);
        break;
    case Damage::RemoveSymbol: {
        nlohmann::json doc = nlohmann::json::parse(bytes);
        ASSERT_EQ(doc["symbols"].erase(c.symbol), 1u) << c.symbol << " is not in " << file;
        writeAll(file, doc.dump());
        break;
    }
    }
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
    return s;
}

class BrokenAssets : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("limelight-broken-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy(LIMELIGHT_ASSETS, dir_ / "assets", fs::copy_options::recursive);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

}  // namespace

TEST_P(BrokenAssets, StopsWithTheFileNamedOrPlaysOnWithoutTheSound) {
    const Case& c = GetParam();
    const fs::path assets = dir_ / "assets";
    damage(assets / c.file, c);
    if (HasFatalFailure()) return;
    const fs::path out = dir_ / "out.txt", err = dir_ / "err.txt";
    const std::string command = std::string("'") + LIMELIGHT_EXE + "' --headless --seed 1 --assets '" +
                                assets.string() + "' --script '" + TAP_TO_A_STAGE + "' >'" + out.string() +
                                "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not end by itself: " << status;
    const int code = WEXITSTATUS(status);
    const std::string said = readAll(err), printed = readAll(out);
    if (c.stops) {
        EXPECT_NE(code, 0) << printed << said;
    } else {
        EXPECT_EQ(code, 0) << "the game plays on to the stage\n" << printed << said;
    }
    for (const std::string& s : c.says) {
        const std::string want = replaceAll(s, "@", assets.string());
        EXPECT_NE(said.find(want), std::string::npos) << "expected \"" << want << "\" in:\n" << said;
    }
    if (*c.unheard) {
        EXPECT_EQ(printed.find(c.unheard), std::string::npos) << printed;
    }
}

INSTANTIATE_TEST_SUITE_P(EachKindOfAsset, BrokenAssets, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// A game module that cannot be loaded: headless, the run ends with status 2 once the
// start press has tried it, and the message names the file, even for a script that
// checks nothing itself.
TEST(ModuleOption, AModuleThatCannotBeLoadedEndsTheHeadlessRun) {
    const fs::path dir = fs::temp_directory_path() / ("limelight-module-option-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "press.txt", err = dir / "err.txt", out = dir / "out.txt";
    writeAll(script, "until clip bar.bar.frame >= 126 within 400\ntap start2\ntick 25\ntap start2\ntick 25\n");
    // The module given, and what the message says of it.
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "none" / "Limelight.so").string(), "Cannot load the specified file. (@: no such file)"},
        {script.string(), "Cannot load the specified file. (@: "},  // not a library
    };
    for (const auto& [module, says] : cases) {
        SCOPED_TRACE(module);
        const std::string command = std::string("'") + LIMELIGHT_EXE + "' --headless --seed 1 --module '" + module +
                                    "' --script '" + script.string() + "' >'" + out.string() + "' 2>'" +
                                    err.string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << readAll(out);
        const std::string said = readAll(err), want = replaceAll(says, "@", module);
        EXPECT_NE(said.find(want), std::string::npos) << "expected \"" << want << "\" in:\n" << said;
        // Said once: the run ended at the first failure.
        EXPECT_EQ(said.find("Cannot load", said.find("Cannot load") + 1), std::string::npos) << said;
    }
    fs::remove_all(dir);
}

// An asset folder that is not there, or holds no symbols, is named before anything starts.
TEST(AssetsOption, AFolderThatIsNoAssetFolderIsNamed) {
    const fs::path dir = fs::temp_directory_path() / ("limelight-assets-option-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "empty");
    const fs::path err = dir / "err.txt";
    for (const fs::path& given : {dir / "none", dir / "empty"}) {
        SCOPED_TRACE(given.string());
        const std::string command = std::string("'") + LIMELIGHT_EXE + "' --headless --assets '" + given.string() +
                                    "' --script '" + TAP_TO_A_STAGE + "' >/dev/null 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        const std::string said = readAll(err);
        EXPECT_NE(said.find("limelight: the asset folder " + given.string() + " (--assets)"), std::string::npos)
            << said;
    }
    fs::remove_all(dir);
}

// Only when a symbol stays out of the copy does the game refuse it: the real assets meet
// the module's contract, and each symbol the code creates by name is in the file the
// messages name.
TEST(ModuleContract, TheRealAssetsMeetIt) {
    TestPlatform platform;
    {
        engine::SymbolLibrary lib(LIMELIGHT_ASSETS);
        lib.loadFolder("symbols");
        auto game = std::make_shared<Limelight>();
        std::string problems;
        for (const std::string& p : game->assetProblems(lib)) problems += "\n  " + p;
        EXPECT_EQ(problems, "");
        const auto named = Limelight::namedSymbols();
        EXPECT_FALSE(named.empty());
        for (const auto& [symbol, file] : named) {
            const engine::Timeline* tl = lib.timeline(symbol);
            ASSERT_TRUE(tl) << symbol;
            EXPECT_EQ(tl->file, file) << symbol;
        }
    }
}
