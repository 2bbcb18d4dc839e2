#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/BasicPlatform.h"
#include "host/App.h"

// The platform the options ask for: the window, or headless with --headless. Null with
// error set when there is none (no display for a window).
std::unique_ptr<engine::BasicPlatform> makePlatform(const AppOptions& options, std::string& error);

// The folders the game's assets are looked for in, in order: "assets" next to the
// executable, then share/limelight/assets beside its bin/ folder (where an installation
// and the build tree keep them).
std::vector<std::string> assetFolders();
// The first of them that holds symbols/; empty with error naming every folder tried.
std::string defaultAssetRoot(std::string& error);
// The folder --assets names (it must exist and hold symbols/), else defaultAssetRoot;
// empty with error naming the folder when there is none.
std::string assetRoot(const AppOptions& options, std::string& error);
