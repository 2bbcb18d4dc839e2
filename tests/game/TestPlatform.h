#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HeadlessPlatform.h"

// The headless platform as the game's tests use it: the assets of the source tree, made
// the process's platform while it lives, and counting the garbage-collection requests.
class TestPlatform : public engine::HeadlessPlatform {
public:
    TestPlatform() : HeadlessPlatform(options()) { engine::setPlatform(this); }
    ~TestPlatform() override {
        if (engine::platform() == this) engine::setPlatform(nullptr);
    }

    void collectGarbage() override { ++collections; }
    // What deviceInfo() reports from now on.
    void setDevice(const std::string& cpu, int width, int height, const std::string& os = "Linux") {
        setDeviceInfo(engine::DeviceInfo{cpu, width, height, os});
    }

    int collections = 0;

private:
    static engine::HeadlessOptions options() {
        engine::HeadlessOptions o;
        o.assetRoot = LIMELIGHT_ASSETS;
        return o;
    }
};
