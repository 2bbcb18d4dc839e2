#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Volumes as the devices take them: NaN and below 0 are 0, above 1 is 1.
double cappedVolume(double v);

// The channel bookkeeping both audio devices share: which slot holds which playback,
// its handle's generation, its volume, and where it has got to. Positions come from a
// clock and the recording's duration, because SDL_mixer does not report them; so the
// headless device, and the window device without a sound card, decide from the clock
// alone when a playback ends. A device with real channels passes `stillSounding` to
// have the last word on that.
class Playbacks {
public:
    using Now = std::function<double()>;
    using StillSounding = std::function<bool(int slot)>;

    Playbacks(int channels, Now now, StillSounding stillSounding = {});

    int size() const { return int(slots_.size()); }
    // The lowest slot with nothing sounding on it, or -1.
    int freeSlot() const;
    // Takes `slot` for a new playback; loops below 0 count as 0, the volume is capped.
    Channel begin(int slot, int recording, double duration, int loops, double volume);
    // Forgets the playback. True if it was still sounding.
    bool end(Channel c);
    // True while c is the slot's latest playback and has not finished or been ended.
    bool sounding(Channel c) const;
    // The recording of a sounding channel, or -1.
    int recording(Channel c) const;
    // False (and nothing changes) unless c is sounding.
    bool setVolume(Channel c, double volume);
    double volume(Channel c) const;
    double position(Channel c) const;
    std::vector<Channel> soundingChannels() const;

private:
    struct Slot {
        std::uint64_t generation = 0;
        bool active = false;
        int recording = -1;
        int loops = 0;
        double volume = 0, start = 0, duration = 0;
    };
    const Slot* live(Channel c) const;
    bool finishedByClock(const Slot& s) const;

    std::vector<Slot> slots_;
    Now now_;
    StillSounding stillSounding_;
    std::uint64_t nextGeneration_ = 1;
};

}  // namespace engine
