#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundController_Limelight.h"
#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/Limelight.h"
#include "stages/makeup_room/Step2_Limelight.h"

// The headless machine, made the process's platform while it lives.
struct RoomPlatform : engine::HeadlessPlatform {
    RoomPlatform() : engine::HeadlessPlatform(options()) { engine::setPlatform(this); }
    ~RoomPlatform() override {
        if (engine::platform() == this) engine::setPlatform(nullptr);
    }
    static engine::HeadlessOptions options() {
        engine::HeadlessOptions o;
        o.assetRoot = LIMELIGHT_ASSETS;
        return o;
    }
};

// The real assets, loaded once per test program.
engine::SymbolLibrary& roomLibrary();

// The game started and sent into the makeup room the way its openers do: stage 1
// (free visit: clock and score saved, then MUSIC_INGAME4 after startLevel) or stage 3
// (guided visit: Limelight::isMakeUp set, no music).
struct RoomWorld {
    static constexpr int savedTime = 97, savedScore = 350;
    explicit RoomWorld(bool guided = false, std::uint64_t seed = 1);
    ~RoomWorld();

    RoomPlatform platform;
    std::shared_ptr<Limelight> game;

    Step2_Limelight* room() const;  // null once the room has been left
    engine::DisplayObject* find(const std::string& path) const;  // "popMc.lip1.lip", from the room
    engine::Clip* clip(const std::string& path) const;
    std::string label(const std::string& path) const;
    int frame(const std::string& path) const;
    // The section of pippa's timeline she is in, and her frame within it (from 1).
    std::string anim() const { return label("pippa"); }
    int animFrame() const;

    void tick(int n = 1);
    // Ticks until pred holds (checked before each tick); the ticks it took, or -1.
    int until(const std::function<bool()>& pred, int limit = 600);

    engine::Point centre(const std::string& path) const;
    engine::Point face() const { return centre("pippa.hit"); }
    // Presses and releases on the centre of the element; false when it is not shown.
    bool tap(const std::string& path);
    void tapAt(engine::Point p);
    void pressAt(engine::Point p) { platform.press(p); }
    void releaseAt(engine::Point p) { platform.release(p); }
    void moveTo(engine::Point p) { platform.move(p); }
    // What the pointer would land on there.
    std::string targetAt(engine::Point p);

    // What would have been heard since the last call: "play SOUND_X", "stop SOUND_X",
    // "music play MUSIC_X".
    std::vector<std::string> sounds();
    bool heard(const std::string& line);  // drains
    std::string music() const;

    // ---- using the room ----
    bool idle() const;                    // nothing opening, closing, carried or animating
    void openTool(int icon);              // presses the icon, until its pop-up is open
    void closePopUp();                    // presses the close button, until the box is shut
    void pickHairstyle(int n);            // presses it, until she is at rest again
    void dip(const std::string& colour);  // with the eye or blusher pop-up open: takes its
                                          // brush and dips it; until it is carried
    void paint(const std::string& colour);  // dip(colour), then onto her face; until at rest
    void paintLips(int lipstick);         // with the lipstick pop-up open; until at rest

private:
    std::vector<std::string> events_;
    void collect();
};
