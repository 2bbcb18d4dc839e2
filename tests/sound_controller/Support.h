#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundController_Limelight.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Clock.h"

using SC = SoundController_Limelight;

// A controller on the headless device, over the test sounds (tracks of 2 s, effects
// of 1 s), with what it reports and tells collected.
struct ControllerFixture {
    engine::ManualClock clock;
    engine::HeadlessAudioDevice device;
    std::vector<std::string> reported;
    SC sc;
    std::vector<std::string> events;

    explicit ControllerFixture(int channels = engine::HeadlessAudioDevice::kDefaultChannels,
                               const std::string& folder = SOUNDS_FIXTURE)
        : device(clock, channels), sc(device, folder, [this](const std::string& p) { reported.push_back(p); }) {
        sc.setObserver([this](const SoundEvent& e) { events.push_back(e.line()); });
    }

    // Display frames of the headless platform: 25 a second.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) clock.advance(1.0 / 25);
    }
    engine::Channel musicChannel(int id) const { return sc.music(id)->channel(); }
    engine::Channel soundChannel(int id) const { return sc.sound(id)->channel(); }
    int soundingTracks() const {
        int n = 0;
        for (int id = 0; id < SC::kMusicCount; ++id) n += sc.music(id)->isSounding();
        return n;
    }
    std::vector<std::string> takeEvents() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
};

using Lines = std::vector<std::string>;
