#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/Files.h"

namespace engine {

// One playback on the device. Handles are never reused: a stale handle (its playback
// ended or was stopped) refers to nothing, and operations on it do nothing.
struct Channel {
    int slot = -1;
    std::uint64_t generation = 0;
    bool valid() const { return slot >= 0; }
    bool operator==(const Channel&) const = default;
};

// Plays recordings. Implemented with SDL_mixer for the window and with a recording
// twin for the headless platform; both follow the same rules:
// - recordings are loaded once (OGG or WAV) and addressed by the number load returns;
// - play starts from the beginning; `loops` extra repeats follow the first playthrough
//   (0 = once, 9999 = practically for ever);
// - volumes are factors of full volume; above 1 is capped at 1, below 0 is 0;
// - when every channel is busy, play returns an invalid channel and nothing sounds.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns the recording number, or -1 with error set. `files` must stay while the
    // device has the recording.
    virtual int load(const Files& files, const std::string& name, std::string& error) = 0;
    // A file of this machine by its path.
    int load(const std::string& path, std::string& error) { return load(systemFiles(), path, error); }
    virtual double duration(int recording) const = 0;  // seconds; 0 if unknown
    virtual Channel play(int recording, int loops, double volume) = 0;
    virtual void stop(Channel c) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(Channel c, double volume) = 0;
    virtual double volume(Channel c) const = 0;
    // Seconds into the recording (within the current repeat); 0 for a stale channel.
    virtual double position(Channel c) const = 0;
    virtual bool isPlaying(Channel c) const = 0;
    virtual int channelCount() const = 0;
};

}  // namespace engine
