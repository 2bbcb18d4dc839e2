#include "host/Platforms.h"

#include <filesystem>
#include <vector>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/WindowPlatform.h"
#include "host/ClassLoader.h"

std::vector<std::string> assetFolders() {
    std::vector<std::string> out;
    const std::string folder = ClassLoader::applicationFolder();
    if (folder.empty()) return {"assets"};
    const std::filesystem::path exe(folder);
    // Next to the executable, then where an installation puts them (bin/ and share/).
    out.push_back((exe / "assets").string());
    out.push_back((exe.parent_path() / "share" / "limelight" / "assets").lexically_normal().string());
    return out;
}

std::string defaultAssetRoot(std::string& error) {
    std::error_code ec;
    const std::vector<std::string> tried = assetFolders();
    for (const std::string& f : tried)
        if (std::filesystem::is_directory(std::filesystem::path(f) / "symbols", ec)) return f;
    error = "the game's assets are missing: no folder with symbols/ in";
    for (size_t i = 0; i < tried.size(); ++i) error += (i ? ", " : " ") + tried[i];
    return {};
}

std::unique_ptr<engine::BasicPlatform> makePlatform(const AppOptions& options, std::string& error) {
    const std::string assets = defaultAssetRoot(error);
    if (assets.empty()) return nullptr;
    if (options.headless) {
        engine::HeadlessOptions h;
        h.assetRoot = assets;
        h.device.screenWidth = options.screenWidth;
        h.device.screenHeight = options.screenHeight;
        return std::make_unique<engine::HeadlessPlatform>(h);
    }
    engine::WindowOptions w;
    w.assetRoot = assets;
    // The screen the platform table reads, as headless; the window takes the shape of the
    // visible area the table then chooses.
    if (options.screenGiven) {
        w.screenWidth = options.screenWidth;
        w.screenHeight = options.screenHeight;
    }
    try {
        return std::make_unique<engine::WindowPlatform>(w);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}
