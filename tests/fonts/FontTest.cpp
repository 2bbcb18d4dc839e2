// The game draws its text in the faces it brings (assets/fonts), whatever the machine
// has installed. Here fontconfig is pointed at a configuration that knows DejaVu alone,
// as on a system without the Comic Neue package, where the stage clock used to come out
// in DejaVu and run over its box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <string>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Leaves.h"
#include "engine/platform/Platform.h"
#include "tests/support/TestPlatform.h"
#include "engine/render/Rasterizer.h"
#include "host/App.h"

namespace {

// Before anything in the process asks fontconfig for a face.
const bool pointedAway = [] { return ::setenv("FONTCONFIG_FILE", ONLY_DEJAVU_CONF, 1) == 0; }();

// The file the system's fontconfig gives for a family.
std::string systemFace(const char* family) {
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    FcPattern* got = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    std::string file;
    FcChar8* f = nullptr;
    if (got && FcPatternGetString(got, FC_FILE, 0, &f) == FcResultMatch) file = reinterpret_cast<const char*>(f);
    if (got) FcPatternDestroy(got);
    return file;
}

// The columns of a raster that hold ink, in the raster's space.
bool inkColumns(const engine::Raster& r, double& left, double& right) {
    int first = r.width, last = -1;
    for (int j = 0; j < r.height; ++j)
        for (int i = 0; i < r.width; ++i)
            if (r.alphaAt(i, j) > 16) {
                first = std::min(first, i);
                last = std::max(last, i);
            }
    left = r.left + first;
    right = r.left + last + 1;
    return last >= 0;
}

struct Game {
    Game() {
        AppOptions options;
        options.seed = 1;
        app = std::make_unique<App>(platform, options);
    }
    TestPlatform platform;
    std::unique_ptr<App> app;
};

}  // namespace

TEST(TheGamesOwnFace, EveryTextIsDrawnInItAndTheClockKeepsToItsBox) {
    ASSERT_TRUE(pointedAway);
    const std::string dejavu = systemFace("Comic Neue");
    ASSERT_EQ(dejavu.find("ComicNeue"), std::string::npos) << "this machine's fontconfig still finds " << dejavu;

    Game game;
    std::string error;
    ASSERT_TRUE(game.app->start(error)) << error;
    auto& cairo = dynamic_cast<engine::CairoRasterizer&>(engine::defaultRasterizer());
    const std::filesystem::path fonts = std::filesystem::path(LIMELIGHT_ASSETS) / "fonts";

    // Every text of the art, and one in the style code-made text fields get.
    engine::SymbolLibrary& lib = *game.app->library();
    int texts = 0;
    auto check = [&](const engine::TextStyle& style, const std::string& where) {
        const std::filesystem::path want = fonts / (style.bold ? "ComicNeue-Bold.otf" : "ComicNeue-Regular.otf");
        EXPECT_EQ(cairo.fontFile(style), want.string()) << where;
        ++texts;
    };
    check(engine::TextStyle{}, "the default style");
    for (const std::string& symbol : lib.symbols())
        for (const engine::Layer& layer : lib.timeline(symbol)->layers)
            for (const engine::Placement& p : layer.placements)
                if (p.kind == engine::Placement::Kind::Text) check(p.textStyle, symbol + "." + p.name);
    EXPECT_GT(texts, 1);

    // The stage clock, at its widest readings, with the box and style the art gives it:
    // the reading keeps clear of the alarm clock drawn at the box's left and of the
    // plate's rim at its right (in DejaVu it runs into both).
    auto clock = lib.create("Clock");
    ASSERT_TRUE(clock);
    auto* field = clock->child<engine::TextField>("txtTime");
    ASSERT_NE(field, nullptr);
    const engine::Rect box = field->box();
    for (const char* reading : {"03:00", "00:00", "02:08", "00:59"}) {
        SCOPED_TRACE(reading);
        const engine::Raster r = cairo.text(reading, field->style(), box, 1, 1);
        double left = 0, right = 0;
        ASSERT_TRUE(inkColumns(r, left, right));
        const double clear = 10;
        EXPECT_GE(left, box.x + clear);
        EXPECT_LE(right, box.x + box.width - clear);
    }
}
