#pragma once
#include <cstdint>
#include <string>

#include "StageWorld.h"
#include "engine/display/Stage.h"
#include "stages/makeup_room/Step2_Limelight.h"

// The game started and sent into the makeup room the way its openers do: stage 1
// (free visit: clock and score saved, then MUSIC_INGAME4 after startLevel) or stage 3
// (guided visit: Limelight::isMakeUp set, no music). What was heard while it started is
// kept for the first sounds().
struct RoomWorld : StageWorld {
    static constexpr int savedTime = 97, savedScore = 350;
    explicit RoomWorld(bool guided = false, std::uint64_t seed = 1);

    Step2_Limelight* room() const;  // null once the room has been left
    // The section of pippa's timeline she is in, and her frame within it (from 1).
    std::string anim() const { return label("pippa"); }
    int animFrame() const;

    engine::Point face() const { return centre("pippa.hit"); }
    // Presses and releases on the centre of the element; false when it is not shown.
    bool tap(const std::string& path) { return tapMiddle(path); }

    // ---- using the room ----
    bool idle() const;                    // nothing opening, closing, carried or animating
    void openTool(int icon);              // presses the icon, until its pop-up is open
    void closePopUp();                    // presses the close button, until the box is shut
    void pickHairstyle(int n);            // presses it, until she is at rest again
    void dip(const std::string& colour);  // with the eye or blusher pop-up open: takes its
                                          // brush and dips it; until it is carried
    void paint(const std::string& colour);  // dip(colour), then onto her face; until at rest
    void paintLips(int lipstick);         // with the lipstick pop-up open; until at rest

protected:
    engine::DisplayObject* root() const override { return room(); }
    engine::DisplayObject* element(const std::string& name) const override;
};
