#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Playbacks.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// The window platform's audio device: SDL audio with SDL_mixer's channels.
//
// - 64 channels, more than the game ever has sounding at once.
// - Volumes above full volume are capped at full volume (1) rather than amplified:
//   amplifying would clip the recordings, which are mastered close to full scale.
//   volume() reports the capped value, the volume as heard.
// - Long recordings (over 10 seconds: the music) are streamed from their files instead
//   of being decoded into memory, which would take most of a second at start-up and
//   tens of megabytes. SDL_mixer streams one at a time; a long recording asked for
//   while another streams is decoded then and there (once), so it still plays.
// - SDL_mixer reports no play positions, so each playback's start is timed on the
//   steady clock and folded by the recording's duration (from the decoded length).
//   Whether a channel still sounds is SDL_mixer's word.
// - Without a sound card (no audio device, or SDL audio refuses to start), the
//   device still works, silently: recordings are checked and timed from their
//   headers and channels come and go on the clock exactly as if they were heard, so
//   the game behaves the same; hasSound() tells which case this is.
// - SDL_mixer is one per process: a second device made while one is open is silent.
class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 64;

    MixerAudioDevice();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // True when a sound card was opened.
    bool hasSound() const { return open_; }
    // Why there is no sound ("" when there is).
    const std::string& silentReason() const { return silentReason_; }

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

    // Recordings whose files were on their way (Files::toCome) are
    // prepared once they have arrived, and the loops asked for meanwhile start then.
    // Nothing to do, and free, when no file is to come (natively, always).
    void startArrived();

private:
    struct Recording {
        const Files* files = nullptr;
        std::string name;
        std::string path;  // where SDL_mixer opens it
        Mix_Chunk* chunk = nullptr;  // decoded; null when silent or streamed
        Mix_Music* stream = nullptr;  // opened for streaming
        double duration = 0;
        bool toCome = false;  // its file is on its way
    };
    double now() const;
    bool sounding(int slot) const;
    bool decode(Recording& r, std::string& error);
    bool prepare(Recording& r, std::string& error);
    // Starts the recording on the slot in SDL_mixer; false if it cannot.
    bool start(Recording& r, int slot, int loops, double volume);

    // Loops asked for while their recording's file was on its way.
    struct Waiting {
        Channel channel;
        int loops = 0;
    };
    std::vector<Waiting> waiting_;
    int toCome_ = 0;  // recordings whose files are on their way

    bool open_ = false;
    std::string silentReason_;
    int frequency_ = 0, frameBytes_ = 0;
    std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
    std::vector<Recording> recordings_;
    int streamSlot_ = -1;  // the slot whose playback is the stream
    Playbacks playbacks_;
};

}  // namespace engine
