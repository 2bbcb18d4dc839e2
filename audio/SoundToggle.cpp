/*
 * Turns a click on one of two named children into a frame change plus a volume and mute-flag
 * update through the kind's Channel, between constructed and remove.
 */
#include "audio/SoundToggle.h"

using engine::EventType;

void SoundToggle::constructed() {
    // Each frame only holds the clip where it was sent.
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [](engine::Clip& c) { c.stop(); });
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
    // With no flag handed yet, the test falls to frame 1.
    gotoAndStop(kind_.channel->muted && *kind_.channel->muted ? 2 : 1);
}

void SoundToggle::remove() { removeListener(EventType::Click, this); }

bool SoundToggle::listening() const { return hasListener(EventType::Click, this); }

void SoundToggle::onClick(engine::Event& e) {
    auto* target = e.targetObject();
    if (!target) return;
    const std::string& name = target->name();
    if (name == kind_.muteChild) {
        gotoAndStop(2);
        setMuted(true, 0);
    } else if (name == kind_.unmuteChild) {
        gotoAndStop(1);
        setMuted(false, kind_.onVolume);
    }
}

// The two pointers are tested apart, since either may be null.
void SoundToggle::setMuted(bool muted, int volume) {
    const Channel& c = *kind_.channel;
    if (c.setVolume) c.setVolume(volume);
    if (c.muted) *c.muted = muted;
}

