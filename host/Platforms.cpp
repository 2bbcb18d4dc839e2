#include "host/Platforms.h"

#include <filesystem>
#include <iostream>
#include <vector>

#include "contract/Look.h"
#include "engine/platform/Analytics.h"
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

namespace {

// Screen views the file does not take: said once, on standard error.
void sayOnce(const std::string& message) { std::cerr << "limelight: " << message << "\n"; }

// Headless with --analytics: the views are kept in memory as always (screenViews()) and
// also appended to the file, timed by the run's own clock so that a replayed run appends
// the same lines.
class HeadlessWithAnalyticsFile : public engine::HeadlessPlatform {
public:
    HeadlessWithAnalyticsFile(const engine::HeadlessOptions& options, const std::string& file)
        : engine::HeadlessPlatform(options), file_(file, [this] { return clock().seconds(); }, sayOnce) {}
    const engine::JsonLinesAnalytics& file() const { return file_; }
    void trackScreen(const std::string& name) override {
        engine::HeadlessPlatform::trackScreen(name);
        file_.screenView(name);
    }

private:
    engine::JsonLinesAnalytics file_;
};

}  // namespace

std::string assetRoot(const AppOptions& options, std::string& error) {
    if (options.assetsFolder.empty()) return defaultAssetRoot(error);
    std::error_code ec;
    const std::filesystem::path dir(options.assetsFolder);
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "the asset folder " + options.assetsFolder + " (--assets) does not exist";
        return {};
    }
    if (!std::filesystem::is_directory(dir / "symbols", ec)) {
        error = "the asset folder " + options.assetsFolder + " (--assets) has no symbols/ folder";
        return {};
    }
    const std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
    return (ec ? dir : absolute).lexically_normal().string();
}

namespace {

std::unique_ptr<engine::BasicPlatform> openPlatform(const AppOptions& options, const std::string& assets,
                                                    std::string& error) {
    if (options.headless) {
        engine::HeadlessOptions h;
        h.assetRoot = assets;
        h.device.screenWidth = options.screenWidth;
        h.device.screenHeight = options.screenHeight;
        if (options.analyticsFile.empty()) return std::make_unique<engine::HeadlessPlatform>(h);
        // A file for the screen views that cannot be opened stops the start, rather than
        // losing every view of the run without a word.
        auto p = std::make_unique<HeadlessWithAnalyticsFile>(h, options.analyticsFile);
        if (!p->file().ok()) {
            error = p->file().error();
            return nullptr;
        }
        return p;
    }
    if (!options.analyticsFile.empty()) {
        // The window opens the file itself; find out first whether it can.
        engine::JsonLinesAnalytics probe(options.analyticsFile);
        if (!probe.ok()) {
            error = probe.error();
            return nullptr;
        }
    }
    engine::WindowOptions w;
    w.title = game_look::windowTitle;
    w.assetRoot = assets;
    w.analyticsFile = options.analyticsFile;
    w.analyticsReport = sayOnce;
    w.fullScreen = options.fullScreen;
#ifdef LIMELIGHT_APP_ID
    // The desktop entry names this class, so that a dock shows its icon for the window.
    w.windowClass = LIMELIGHT_APP_ID;
#endif
    // The screen the platform table reads, as headless; the window takes the shape of the
    // visible area the table then chooses. Told of no screen, the game has the desktop's
    // and opens as large as fits on it.
    if (options.screenGiven) {
        w.screenWidth = options.screenWidth;
        w.screenHeight = options.screenHeight;
    } else {
        w.asLargeAsFits = true;
    }
    try {
        return std::make_unique<engine::WindowPlatform>(w);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<engine::BasicPlatform> makePlatform(const AppOptions& options, std::string& error) {
    const std::string assets = assetRoot(options, error);
    if (assets.empty()) return nullptr;
    std::unique_ptr<engine::BasicPlatform> p = openPlatform(options, assets, error);
    if (p && options.noClose) p->setClosesItself(false);
    return p;
}
