// The host and the game read their files through the platform: served from memory over
// the real assets, a broken file shows as such without a broken copy on disk.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameWorld.h"
#include "TestPlatform.h"
#include "host/App.h"
#include "tests/support/GameRig.h"
#include "tests/support/MemoryFiles.h"

namespace {

// One damaged file and the complaint it must cause: `bytes` stand in for the whole content of
// `file`, and `says` needs only to occur somewhere within the reported text.
struct Broken {
    const char* file;
    const char* bytes;
    const char* says;
};

// Only the one named path is overridden; every other read falls through to the real assets folder,
// so a failure can be put down to that single file.
std::shared_ptr<MemoryFiles> realAssetsWith(const Broken& b) {
    auto files = std::make_shared<MemoryFiles>(std::make_shared<engine::FolderFiles>(LIMELIGHT_ASSETS));
    files->put(b.file, b.bytes);
    return files;
}

}  // namespace

TEST(PlatformFiles, TheHostStartsFromTheSymbolsAndFontsItIsServed) {
    const Broken cases[] = {
        {"symbols/zz_broken.json", "{\"symbols\": {", "cannot load the assets: symbols/zz_broken.json: malformed JSON"},
        {"fonts/ComicNeue-Bold.otf", "these are not the letters",
         "memory:fonts/ComicNeue-Bold.otf: not an OpenType or TrueType font"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.file);
        TestPlatform platform(realAssetsWith(c));
        AppOptions o;
        o.seed = 1;
        // Platform and host are made anew for each case, so the file broken in one case cannot
        // cause the error seen in the next.
        App app(platform, o);
        std::string error;
        EXPECT_FALSE(app.start(error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(PlatformFiles, TheGamesSoundsAreTheOnesItIsServed) {
    const Broken cases[] = {
        {"sounds/catalogue.json", "{ \"music\": ", "the sound catalogue memory:sounds/catalogue.json is not valid JSON"},
        {"sounds/click.ogg", "OggS", "memory:sounds/click.ogg: too short to be a recording"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.file);
        GameRig rig(realAssetsWith(c));
        rig.startGame(gameLibrary());
        // Must be an ASSERT: the next line dereferences the controller, and a null one would crash
        // the run instead of failing this test.
        ASSERT_TRUE(Limelight::soundController);
        const auto& problems = Limelight::soundController->problems();
        // One match is enough, wherever it stands in the list; on failure the whole list is
        // printed.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.find(c.says) != std::string::npos; }))
            << ::testing::PrintToString(problems);
    }
}
