/*
 * Turns a press on one of two named children into a frame change, a volume call and a flag write;
 * on construction the flag picks the frame, so a new switch shows the session's state.
 */
#include "audio/SoundToggle.h"

using engine::EventType;

void SoundToggle::constructed() {
    // Each frame only holds the clip where it was sent.
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [](engine::Clip& c) { c.stop(); });
    // Inside the constructor weak_from_this() would still be empty.
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
    // Only the picture follows the flag here; no volume is set.
    gotoAndStop(*kind_.flag ? 2 : 1);
}

void SoundToggle::remove() { removeListener(EventType::Click, this); }

bool SoundToggle::listening() const { return hasListener(EventType::Click, this); }

void SoundToggle::onClick(engine::Event& e) {
    auto* target = e.targetObject();
    if (!target) return;
    const std::string& name = target->name();
    if (name == kind_.muteChild) {
        gotoAndStop(2);
        kind_.setVolume(0);
        *kind_.flag = true;
    } else if (name == kind_.unmuteChild) {
        gotoAndStop(1);
        kind_.setVolume(kind_.onVolume);
        *kind_.flag = false;
    }
}

