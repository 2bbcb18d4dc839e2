#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Playbacks.h"
#include "engine/core/Clock.h"

namespace engine {

// One thing that would have been heard, for tests and the automation layer.
struct HeardEvent {
    enum class Kind { Play, Stop, Volume };
    Kind kind = Kind::Play;
    double time = 0;      // the clock's seconds
    Channel channel;
    int recording = -1;
    std::string name;     // the recording's file name ("click.ogg")
    int loops = 0;        // Play only
    double volume = 0;    // Play and Volume: as heard, after the cap
    // "play 3 click.ogg channel=0 loops=0 volume=1", "stop 3 click.ogg channel=0",
    // "volume 3 click.ogg channel=0 volume=0.4"
    std::string line() const;
};

// The audio device of the headless platform: no sound card, the same rules as the
// window's device. Recordings are checked and timed from their headers (OGG through
// libvorbisfile, WAV by its chunks) but never decoded. Play positions follow the
// given clock, so a playback ends when the clock has moved past its length (looping
// ones after their last repeat) and runs are reproducible. The channel count is
// fixed, so running out of channels can be provoked.
class HeadlessAudioDevice : public AudioDevice {
public:
    static constexpr int kDefaultChannels = 64;

    explicit HeadlessAudioDevice(const Clock& clock, int channels = kDefaultChannels);
    HeadlessAudioDevice(const HeadlessAudioDevice&) = delete;
    HeadlessAudioDevice& operator=(const HeadlessAudioDevice&) = delete;

    using AudioDevice::load;
    int load(const Files& files, const std::string& name, std::string& error) override;
    double duration(int recording) const override;
    Channel play(int recording, int loops, double volume) override;
    void stop(Channel c) override;
    void stopAll() override;
    void setVolume(Channel c, double volume) override;
    double volume(Channel c) const override;
    double position(Channel c) const override;
    bool isPlaying(Channel c) const override;
    int channelCount() const override;

    // The recording's file name, "" for an unknown number.
    std::string name(int recording) const;
    // The recording a sounding channel plays, or -1.
    int recordingOf(Channel c) const;
    std::vector<Channel> soundingChannels() const;

    // Starts, stops of sounding channels (stopAll logs one per channel) and volume
    // changes of sounding channels, in order. Natural ends are not events: ask
    // isPlaying. A play refused for want of a channel is not heard, so not logged. The
    // log keeps at least the latest `keptHeard` events: older ones go once it has twice
    // that many, so a long run that never drains it does not pile them up.
    static constexpr std::size_t keptHeard = 1024;
    const std::vector<HeardEvent>& heard() const { return heard_; }
    std::vector<HeardEvent> drainHeard();

private:
    struct Recording {
        std::string name;
        double duration = 0;
    };
    void note(HeardEvent::Kind kind, Channel c, int recording, int loops, double volume);

    const Clock& clock_;
    std::vector<Recording> recordings_;
    Playbacks playbacks_;
    std::vector<HeardEvent> heard_;
};

}  // namespace engine
