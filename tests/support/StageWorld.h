#pragma once
// What the stage tests share: the game started on the headless platform with the real
// assets and sent into one level, as the tutorial's Start button does, and ways to look
// at and press the stage's elements by name.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/Limelight.h"
#include "game/TimedStep_Limelight.h"

// The headless machine, made the process's platform while it lives.
struct StagePlatform : engine::HeadlessPlatform {
    StagePlatform();
    ~StagePlatform() override;
};

// The real assets, loaded once per test program.
engine::SymbolLibrary& realAssets();

struct StageWorld {
    StageWorld(int level, std::uint64_t seed);
    virtual ~StageWorld();

    StagePlatform platform;
    std::shared_ptr<Limelight> game;

    // The level's stage; null while another level is shown.
    TimedStep_Limelight* step() const;
    // A path of names: the first looked for anywhere in the stage (nearest first), each
    // next one among the children of the previous.
    engine::DisplayObject* find(const std::string& path) const;
    engine::Clip* clip(const std::string& path) const;
    int frame(const std::string& path) const;  // -1 when missing
    std::string label(const std::string& path) const;
    std::string text(const std::string& path) const;  // a text field's text

    void tick(int n = 1);
    // Ticks until pred holds (checked before each tick); the ticks it took, or -1 after
    // `limit` ticks.
    int until(const std::function<bool()>& pred, int limit = 3000);
    // The middle of the element's part on the screen (a prop parked half off it), or
    // none when it is hidden or off the screen.
    std::optional<engine::Point> middleOnScreen(const std::string& path) const;
    // What would have been heard since the last call: "play SOUND_X", "stop SOUND_X",
    // and with hearMusic also "music play MUSIC_X".
    std::vector<std::string> sounds();
    static bool heard(const std::vector<std::string>& lines, const std::string& line);

protected:
    bool hearMusic = false;

private:
    std::vector<std::string> events_;
};
