#pragma once
#include <string>

#include "engine/display/Clip.h"

// A two-frame mute switch placed by the screen layouts: frame 1 = on (shows the child
// that mutes when pressed), frame 2 = muted (shows the child that unmutes). It reads
// and writes one session flag and sets one master volume; the screen holding it knows
// nothing of it.
class SoundToggle : public engine::Clip {
public:
    void onClick(engine::Event& e);
    // Stops listening for presses.
    void remove();
    bool listening() const;

protected:
    struct Kind {
        const char* muteChild;    // shown on frame 1
        const char* unmuteChild;  // shown on frame 2
        bool* flag;               // the session flag: true = muted
        int onVolume;             // the level a press on unmuteChild restores
        void (*setVolume)(int percent);
    };
    explicit SoundToggle(Kind kind) : kind_(kind) {}
    void constructed() override;

private:
    Kind kind_;
};
