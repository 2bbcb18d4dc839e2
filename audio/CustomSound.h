#pragma once
#include <functional>
#include <optional>

#include "engine/audio/AudioDevice.h"

// A volume and pan setting. Pan is kept for completeness; everything plays centred.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

// One authored recording, playable on one channel of its own at a time.
//
// Volumes here are what the game asks for: master volume times gain, which reaches 4
// for the loudest effects. The device caps what is heard at full volume, so the
// setting and the channel's reported volume differ above 1.
class CustomSound {
public:
    // Told when a playback starts (true), and when a playback that was still
    // sounding is stopped (false).
    using Listener = std::function<void(bool started)>;

    // `recording` is the device's number for the recording; -1 when it could not be
    // loaded, and the entry then never sounds.
    CustomSound(engine::AudioDevice& device, int recording);

    void setCustomVolume(double v = 1);
    void setLoop(bool loop);
    // Starts, or restarts, playback at `master` times the gain. A one-shot that still
    // sounds is cut off and starts again; a loop that still sounds is left as it is,
    // neither restarted nor re-levelled. With no channel free it stays silent.
    void playSound(const SoundTransform& master);
    // Stops the channel, if any, and forgets it.
    void stopSound();
    // `percent` of full volume times the gain, applied to the channel at once; nothing
    // before the first playback or after a stop (the next start takes the master).
    void setVolume(double percent);

    void setListener(Listener listener) { listener_ = std::move(listener); }

    // None (invalid) before the first playback, after a stop and when no channel was free.
    const engine::Channel& channel() const { return _channel; }
    const std::optional<SoundTransform>& transform() const { return _transform; }
    bool looping() const { return isLooping; }
    double gain() const { return customVolumeMax; }
    int recording() const { return recording_; }
    // Holds a channel that still plays.
    bool isSounding() const;

private:
    engine::AudioDevice* device_;
    int recording_;
    Listener listener_;

    engine::Channel _channel;
    std::optional<SoundTransform> _transform;
    bool isLooping = false;
    double customVolumeMax = 1;
};
