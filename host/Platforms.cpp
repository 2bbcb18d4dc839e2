#include "host/Platforms.h"

#include <filesystem>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/WindowPlatform.h"
#include "host/ClassLoader.h"

std::string defaultAssetRoot() {
    std::error_code ec;
    const std::string folder = ClassLoader::applicationFolder();
    if (!folder.empty()) {
        auto next = std::filesystem::path(folder) / "assets";
        if (std::filesystem::is_directory(next / "symbols", ec)) return next.string();
    }
#ifdef LIMELIGHT_SOURCE_ASSETS
    return LIMELIGHT_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

std::unique_ptr<engine::BasicPlatform> makePlatform(const AppOptions& options, std::string& error) {
    if (options.headless) {
        engine::HeadlessOptions h;
        h.assetRoot = defaultAssetRoot();
        h.device.screenWidth = options.screenWidth;
        h.device.screenHeight = options.screenHeight;
        return std::make_unique<engine::HeadlessPlatform>(h);
    }
    engine::WindowOptions w;
    w.assetRoot = defaultAssetRoot();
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
