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

#include "GameRig.h"
#include "engine/assets/SymbolLibrary.h"
#include "game/Limelight.h"
#include "game/TimedStep_Limelight.h"

// The real assets, loaded once per test program.
engine::SymbolLibrary& realAssets();

struct StageWorld : GameRig {
    // How the level is entered.
    struct Entry {
        int level = 1;
        std::uint64_t seed = 1;
        // Runs after Main and before the level starts: what the opener of the level sets.
        std::function<void()> beforeStart;
        // Whether what was heard while the game started is left for the first sounds().
        bool keepStartSounds = false;
    };
    StageWorld(int level, std::uint64_t seed) : StageWorld(Entry{level, seed}) {}
    explicit StageWorld(const Entry& entry);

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
    // `limit` ticks (the world's own wait when none is given).
    int until(const std::function<bool()>& pred, std::optional<int> limit = std::nullopt);
    // The middle of the element's part on the screen (a prop parked half off it), or
    // none when it is hidden or off the screen.
    std::optional<engine::Point> middleOnScreen(const std::string& path) const;
    // The middle of the element's bounds, wherever it is; far off the stage when missing.
    engine::Point centre(const std::string& path) const;

    // Presses and releases on the middle of the element's bounds; false when it is not
    // shown.
    bool tapMiddle(const std::string& path);
    // Presses and releases on the middle of the element's part on the screen; the name of
    // what took the press ("" for nothing), or none when it is not shown.
    std::optional<std::string> tapOnScreen(const std::string& path);
    void tapAt(engine::Point p);
    void pressAt(engine::Point p) { platform.press(p); }
    void releaseAt(engine::Point p) { platform.release(p); }
    void moveTo(engine::Point p) { platform.move(p); }
    // What the pointer would land on there.
    std::string targetAt(engine::Point p);

    // What would have been heard since the last call: "play SOUND_X", "stop SOUND_X",
    // and with hearMusic also "music play MUSIC_X".
    std::vector<std::string> sounds();
    static bool heard(const std::vector<std::string>& lines, const std::string& line);
    bool heard(const std::string& line) { return heard(sounds(), line); }  // drains
    std::string music() const;

protected:
    // Where the paths start: the level's stage, null while another level is shown.
    virtual engine::DisplayObject* root() const;
    // The first name of a path, looked for anywhere in the stage, nearest first.
    virtual engine::DisplayObject* element(const std::string& name) const;

    bool hearMusic = false;
    int waitLimit = 3000;  // until()'s limit when none is given

private:
    std::vector<std::string> events_;
};
