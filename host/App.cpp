#include "host/App.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <random>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "contract/Look.h"
#include "engine/assets/PressTargets.h"
#include "engine/core/Inspector.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/platform/BasicPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Rasterizer.h"
#include "host/HostSettings.h"

namespace {
// The whole string must be digits: from_chars takes no leading space or plus sign, and a number
// beyond 64 bits comes back as an error. Use `v` only on true, since "12px" stores 12 before the
// pointer check turns it away.
bool parseUnsigned(const std::string& s, std::uint64_t& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && !s.empty();
}

// As large as a screenshot can be: the screenshots are taken at the screen's size.
constexpr std::uint64_t kMaxScreenSide = engine::Canvas::maxSide;

// Only plain files are read as fonts: a pipe in the place of one would hold the start.
// (A fonts folder that cannot be listed is loadFonts's to report.)
bool fontFilesArePlain(const engine::Files& files, std::string& error) {
    std::vector<std::string> names;
    if (std::string why; !files.list("fonts", names, why)) return true;
    for (const std::string& name : names) {
        std::string ext = std::filesystem::path(name).extension().string();
        for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".otf" && ext != ".ttf") continue;
        const std::string font = engine::fileIn("fonts", name);
        if (const auto kind = files.kind(font); kind != engine::FileKind::Plain) {
            error = files.path(font) + ": " + engine::notAFile(kind);
            return false;
        }
    }
    return true;
}

// Loads the fonts/ of the assets as the faces text is drawn in, and checks that the face
// every text of the symbols asks for is among them (a missing one would show in another).
bool loadGameFonts(const engine::SymbolLibrary& library, std::string& error) {
    const engine::Files& files = library.files();
    if (!fontFilesArePlain(files, error) || !engine::loadFonts(files, "fonts", error)) return false;
    std::set<std::pair<std::string, bool>> checked;
    auto need = [&](const engine::TextStyle& style, const std::string& symbol) {
        if (!checked.insert({style.font, style.bold}).second || engine::hasFont(style.font, style.bold)) return true;
        error = files.path("fonts") + ": no " + style.font + (style.bold ? " bold" : " regular") +
                " face, which the text of symbol '" + symbol + "' is drawn in";
        return false;
    };
    // Text fields the code makes get the default style.
    if (!need(engine::TextStyle{}, "(any)")) return false;
    for (const std::string& symbol : library.symbols())
        for (const engine::Layer& layer : library.timeline(symbol)->layers)
            for (const engine::Placement& p : layer.placements)
                if (p.kind == engine::Placement::Kind::Text && !need(p.textStyle, symbol)) return false;
    return true;
}

// Splits at the first 'x', so "800x600x2" fails on its second half, "600x2". The upper bound keeps
// both casts within int, and `w` and `h` are written only once both sides have passed.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    std::uint64_t a = 0, b = 0;
    if (!parseUnsigned(s.substr(0, x), a) || !parseUnsigned(s.substr(x + 1), b)) return false;
    if (a == 0 || b == 0 || a > kMaxScreenSide || b > kMaxScreenSide) return false;
    w = int(a);
    h = int(b);
    return true;
}
}  // namespace

const char* AppOptions::usage() {
    return "usage: limelight [--headless] [--seed N] [--platform android|amz|ios] [--screen WxH] [--module PATH]"
           " [--assets DIR] [--analytics FILE] [--no-close] [--fullscreen]";
}

bool AppOptions::parse(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    // The options that are a word alone, each switching one thing on.
    static constexpr std::pair<std::string_view, bool AppOptions::*> switches[] = {
        {"--headless", &AppOptions::headless}, {"--no-close", &AppOptions::noClose},
        {"--fullscreen", &AppOptions::fullScreen}};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto* on = std::find_if(std::begin(switches), std::end(switches),
                                      [&](const auto& entry) { return entry.first == a; });
        if (on != std::end(switches)) {
            out.*(on->second) = true;
            continue;
        }
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--seed") {
            std::uint64_t s = 0;
            if (!value(v)) return false;
            if (!parseUnsigned(v, s)) {
                error = "--seed wants a whole number from 0 to 18446744073709551615, not " + v;
                return false;
            }
            out.seed = s;
        } else if (a == "--platform") {
            if (!value(v)) return false;
            if (v != "android" && v != "amz" && v != "ios") {
                error = "--platform is android, amz or ios, not " + v;
                return false;
            }
            out.platform = v;
        } else if (a == "--screen") {
            if (!value(v)) return false;
            if (!parseSize(v, out.screenWidth, out.screenHeight)) {
                error = "--screen wants WIDTHxHEIGHT in pixels, each side from 1 to " + std::to_string(kMaxScreenSide) +
                        ", not " + v;
                return false;
            }
            out.screenGiven = true;
        } else if (a == "--module") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--module needs a path";
                return false;
            }
            out.modulePath = v;
        } else if (a == "--assets") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--assets needs a folder";
                return false;
            }
            out.assetsFolder = v;
        } else if (a == "--analytics") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--analytics needs a file";
                return false;
            }
            out.analyticsFile = v;
        } else {
            out.rest.push_back(a);
        }
    }
    return true;
}

App::App(engine::Platform& platform, AppOptions options) : platform_(platform), options_(std::move(options)) {
    if (options_.platform.empty()) options_.platform = host_settings::platform;
    // Before the symbols are loaded: their texts take the game's face and colour.
    engine::setTextLook({game_look::textFace, game_look::textColor});
}

App::~App() {
    engine::Inspector::removeField("host.GameState");
    engine::Inspector::removeField("urls");
    if (!host_) return;
    if (host_->parent()) host_->parent()->removeChild(host_.get());
    engine::stopAll(host_.get());
}

bool App::start(std::string& error) {
    seed_ = options_.seed ? *options_.seed : std::random_device{}();
    engine::Random::shared().reseed(seed_);
    library_ = std::make_unique<engine::SymbolLibrary>(platform_.files());
    try {
        library_->loadFolder("symbols");
    } catch (const std::exception& e) {
        error = std::string("cannot load the assets: ") + e.what();
        return false;
    }
#ifdef __GLIBC__
    // Reading the timelines takes many times their size for a moment, from the heap:
    // hand it back to the system rather than keep it for the rest of the run.
    malloc_trim(0);
#endif
    // Before anything is drawn: text is only ever drawn in the game's own faces.
    if (!loadGameFonts(*library_, error)) {
        error = "cannot load the assets: " + error;
        return false;
    }
    host_ = library_->createAs<MainClass>("MainClass");
    if (!host_) {
        error = "the assets have no preloader (symbol MainClass linked to class MainClass)";
        return false;
    }
    // A start button that does not show (art that loads but draws nothing there) would
    // leave the child before an empty stage.
    if (const auto problems = engine::checkPressTargets(*library_, MainClass::pressTargets(), 800, 480);
        !problems.empty()) {
        error = "cannot load the assets: the preloader's start button cannot be pressed: " + problems.front();
        host_.reset();
        return false;
    }
    host_->modulePath = options_.modulePath;
    std::weak_ptr<MainClass> host = host_;
    engine::Inspector::field("host.GameState", [host] {
        auto h = host.lock();
        return h ? engine::Inspector::format(h->GameState) : std::string("none");
    });
    // The addresses handed to the system's browser so far.
    engine::Inspector::field("urls", [basic = dynamic_cast<engine::BasicPlatform*>(&platform_)] {
        std::string out;
        if (basic)
            for (const std::string& a : basic->openedAddresses()) out += (out.empty() ? "" : " ") + a;
        return out.empty() ? std::string("none") : out;
    });
    // What the application did through the platform, for tools that listen.
    if (auto* basic = dynamic_cast<engine::BasicPlatform*>(&platform_))
        basic->setNoticeObserver([](const engine::Notice& n) {
            switch (n.kind) {
            case engine::Notice::Kind::UrlOpened: engine::Inspector::emit("url " + n.detail); break;
            case engine::Notice::Kind::ScreenView: engine::Inspector::emit("analytics " + n.detail); break;
            case engine::Notice::Kind::ExitRequested: engine::Inspector::emit("exit"); break;
            case engine::Notice::Kind::UrlRefused: break;
            }
        });
    platform_.stage().addChild(host_);
    host_->startUp(platform_, library_.get(), options_.platform);
    return true;
}

void App::frame() { platform_.stage().tick(); }

bool App::exitRequested() const { return platform_.exitRequested(); }
