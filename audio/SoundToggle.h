#pragma once
#include <string>

#include "engine/display/Clip.h"

// A two-frame mute switch placed by the screen layouts: frame 1 = on (shows the child
// that mutes when pressed), frame 2 = muted (shows the child that unmutes). It reads
// and writes one flag and sets one master volume, both handed to its kind by the game
// (hand); the screen holding it knows nothing of it.
class SoundToggle : public engine::Clip {
public:
    // What a kind of toggle switches: the flag that is true while its channel is muted,
    // and the master volume of that channel. Until they are handed, a toggle shows
    // its channel on and a press only turns it.
    struct Channel {
        bool* muted = nullptr;
        void (*setVolume)(int percent) = nullptr;
    };

    void onClick(engine::Event& e);
    // Stops listening for presses.
    void remove();
    bool listening() const;

protected:
    struct Kind {
        const char* muteChild;    // shown on frame 1
        const char* unmuteChild;  // shown on frame 2
        const Channel* channel;   // the kind's, as handed
        int onVolume;             // the level a press on unmuteChild restores
    };
    explicit SoundToggle(Kind kind) : kind_(kind) {}
    void constructed() override;

private:
    void setMuted(bool muted, int volume);

    Kind kind_;
};
