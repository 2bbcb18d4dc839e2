#pragma once
#include <memory>
#include <string>

#include "engine/platform/BasicPlatform.h"
#include "host/App.h"

// The platform the options ask for: the window, or headless with --headless. Null with
// error set when there is none (no display for a window).
std::unique_ptr<engine::BasicPlatform> makePlatform(const AppOptions& options, std::string& error);

// Where the assets are: an "assets" folder next to the executable, else the source tree's.
std::string defaultAssetRoot();
