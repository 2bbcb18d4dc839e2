#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/platform/HeadlessPlatform.h"

// The headless platform as the tests use it: the assets of the source tree (or a folder
// of fixtures, or the files given), made the process's platform while it lives, with a
// record of every address the game asked to open and the garbage-collection requests
// counted.
class TestPlatform : public engine::HeadlessPlatform {
public:
    explicit TestPlatform(std::string assets = LIMELIGHT_ASSETS)
        : HeadlessPlatform(options(std::move(assets), nullptr)), previous_(engine::platform()) {
        engine::setPlatform(this);
    }
    explicit TestPlatform(std::shared_ptr<const engine::Files> files)
        : HeadlessPlatform(options("", std::move(files))), previous_(engine::platform()) {
        engine::setPlatform(this);
    }
    ~TestPlatform() override {
        if (engine::platform() == this) engine::setPlatform(previous_);
    }
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    // Every address asked for goes into `requested`; those the platform opens also into
    // `opened`, with whether a new window was asked for.
    bool openUrl(const std::string& address, bool newWindow) override {
        requested.push_back(address);
        if (!HeadlessPlatform::openUrl(address, newWindow)) return false;
        opened.push_back(address);
        openedInNewWindow.push_back(newWindow);
        return true;
    }
    void collectGarbage() override { ++collections; }

    // What deviceInfo() reports from now on.
    void setDevice(const std::string& cpu, int width, int height, const std::string& os = "Linux") {
        setDeviceInfo(engine::DeviceInfo{cpu, width, height, os});
    }
    // About s seconds of display frames.
    void seconds(double s) { tick(static_cast<int>(s * frameRate() + 0.5)); }

    std::vector<std::string> requested, opened;
    std::vector<bool> openedInNewWindow;
    int collections = 0;

private:
    static engine::HeadlessOptions options(std::string assets, std::shared_ptr<const engine::Files> files) {
        engine::HeadlessOptions o;
        o.assetRoot = std::move(assets);
        o.files = std::move(files);
        return o;
    }
    engine::Platform* previous_;
};
