#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <atomic>
#include <climits>
#include <cmath>

#include "engine/audio/RecordingInfo.h"

namespace engine {

namespace {
// SDL_mixer's state is global to the process, so one device at a time may hold it. A failed
// opening and the destructor of an open device give the claim back.
std::atomic<bool> gMixerTaken{false};

// Longer than any effect, shorter than any track.
constexpr double kStreamLongerThan = 10.0;
// How long a loop asked for before its file arrived counts as sounding: its length is
// not known yet, and a loop sounds until it is stopped anyway.
constexpr double kUntilItArrives = 24 * 3600.0;

// Rounds to SDL_mixer's scale of 0 to 128: 0.4 gives 51.2, hence 51.
int toMixerVolume(double v) { return int(std::lround(cappedVolume(v) * MIX_MAX_VOLUME)); }

// The ALSA library writes its own lines to the terminal while SDL looks for a sound card
// ("cannot find card '0'", ...), before the game can say in one line that there is no
// sound. SDL opens the library itself, so its error handler is set through the same
// library, opened here and kept open; without ALSA there is nothing to quiet.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    // The static initializer runs once, however many devices are constructed.
    static const bool done = [] {
#ifdef __EMSCRIPTEN__
        return false;  // no ALSA in a browser
#endif
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (!set) return false;
        set(ignoreAlsaMessage);
        return true;
    }();
    (void)done;
}
}  // namespace

MixerAudioDevice::MixerAudioDevice()
    : playbacks_(0, {}) {
    bool expected = false;
    // One caller alone can turn false into true. The loser never becomes open, so its destructor
    // leaves the holder's claim untouched.
    if (!gMixerTaken.compare_exchange_strong(expected, true)) {
        silentReason_ = "another audio device holds SDL_mixer";
    } else if (silenceAlsa(), SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silentReason_ = std::string("SDL audio: ") + SDL_GetError();
        gMixerTaken = false;
    } else {
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            silentReason_ = std::string("no audio device: ") + Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            gMixerTaken = false;
        } else {
            open_ = true;
        }
    }
    int channels = kChannels;
    if (open_) {
        Uint16 format = 0;
        int outChannels = 0;
        // Two output channels of 16-bit samples make 4 bytes a frame; decode needs this to turn
        // bytes into seconds.
        Mix_QuerySpec(&frequency_, &format, &outChannels);
        frameBytes_ = outChannels * int(SDL_AUDIO_BITSIZE(format) / 8);
        channels = Mix_AllocateChannels(kChannels);
        Mix_Volume(-1, MIX_MAX_VOLUME);
    }
    auto clock = [this] { return now(); };
    // An open device lets the mixer itself tell whether a slot still sounds; a silent one has only
    // the clock to go by.
    if (open_)
        playbacks_ = Playbacks(channels, clock, [this](int slot) { return sounding(slot); });
    else
        playbacks_ = Playbacks(channels, clock);
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!open_) return;
    // Everything is halted before the chunks and streams are freed, and those are freed before the
    // mixer closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& r : recordings_) {
        Mix_FreeChunk(r.chunk);
        if (r.stream) Mix_FreeMusic(r.stream);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gMixerTaken = false;
}

double MixerAudioDevice::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

bool MixerAudioDevice::sounding(int slot) const {
    for (const Waiting& w : waiting_)
        if (w.channel.slot == slot) return true;
    return slot == streamSlot_ ? Mix_PlayingMusic() != 0 : Mix_Playing(slot) != 0;
}

bool MixerAudioDevice::decode(Recording& r, std::string& error) {
    r.chunk = Mix_LoadWAV(r.path.c_str());
    if (!r.chunk) {
        error = r.path + ": " + Mix_GetError();
        return false;
    }
    // The chunk is already in the output format, so its length gives the exact duration: 176400
    // bytes at 4 a frame and 44100 Hz is 1 second.
    if (frequency_ > 0 && frameBytes_ > 0)
        r.duration = double(r.chunk->alen / Uint32(frameBytes_)) / double(frequency_);
    return true;
}

bool MixerAudioDevice::prepare(Recording& r, std::string& error) {
    // The header also tells what it is worth streaming.
    RecordingInfo info;
    if (!readRecordingInfo(*r.files, r.name, info, error)) return false;
    r.duration = info.duration;
    if (open_) {
        if (info.duration > kStreamLongerThan) {
            r.stream = Mix_LoadMUS(r.path.c_str());
            if (!r.stream) {
                error = r.path + ": " + Mix_GetError();
                return false;
            }
        } else if (!decode(r, error)) {
            return false;
        }
    }
    return true;
}

int MixerAudioDevice::load(const Files& files, const std::string& name, std::string& error) {
    Recording r;
    r.files = &files;
    r.name = name;
    r.path = files.path(name);
    if (files.toCome(name)) {
        r.toCome = true;
        ++toCome_;
    } else if (!prepare(r, error)) {
        return -1;
    }
    recordings_.push_back(r);
    return int(recordings_.size()) - 1;
}

void MixerAudioDevice::startArrived() {
    if (toCome_ == 0) return;
    for (Recording& r : recordings_) {
        if (!r.toCome || r.files->toCome(r.name)) continue;
        r.toCome = false;
        --toCome_;
        std::string error;
        if (!prepare(r, error)) {
            // It came broken: it stays silent, as a recording that cannot be played does.
            SDL_Log("%s", error.c_str());
            r.duration = 0;
        }
    }
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const int recording = playbacks_.recording(it->channel);
        if (recording < 0) {  // stopped meanwhile
            it = waiting_.erase(it);
            continue;
        }
        Recording& r = recordings_[std::size_t(recording)];
        if (r.toCome) {
            ++it;
            continue;
        }
        if (open_ && (r.stream || r.chunk)) start(r, it->channel.slot, it->loops, playbacks_.volume(it->channel));
        it = waiting_.erase(it);
    }
}

double MixerAudioDevice::duration(int recording) const {
    if (recording < 0 || recording >= int(recordings_.size())) return 0;
    return recordings_[std::size_t(recording)].duration;
}

Channel MixerAudioDevice::play(int recording, int loops, double volume) {
    if (recording < 0 || recording >= int(recordings_.size())) return {};
    int slot = playbacks_.freeSlot();
    if (slot < 0) return {};
    if (loops < 0) loops = 0;  // SDL_mixer takes -1 as for ever; we never mean that
    Recording& r = recordings_[std::size_t(recording)];
    if (r.toCome) {
        // A sound of a moment would come too late to mean anything: it stays silent. A
        // loop (a track, a murmur) sounds from when its file is there.
        if (loops == 0) return {};
        const Channel c = playbacks_.begin(slot, recording, kUntilItArrives, loops, volume);
        waiting_.push_back({c, loops});
        return c;
    }
    if (open_ && !start(r, slot, loops, volume)) return {};
    return playbacks_.begin(slot, recording, r.duration, loops, volume);
}

bool MixerAudioDevice::start(Recording& r, int slot, int loops, double volume) {
    bool streamBusy = streamSlot_ >= 0 && Mix_PlayingMusic();
    if (r.stream && !streamBusy) {
        Mix_VolumeMusic(toMixerVolume(volume));
        // Mix_PlayMusic counts plays, not repeats.
        if (Mix_PlayMusic(r.stream, loops >= INT_MAX - 1 ? -1 : loops + 1) < 0) return false;
        streamSlot_ = slot;
    } else {
        std::string error;
        if (!r.chunk && !decode(r, error)) return false;
        if (slot == streamSlot_) streamSlot_ = -1;
        // Level first, so the first samples are not heard at the previous volume.
        Mix_Volume(slot, toMixerVolume(volume));
        if (Mix_PlayChannel(slot, r.chunk, loops) < 0) return false;
    }
    return true;
}

void MixerAudioDevice::stop(Channel c) {
    if (!playbacks_.sounding(c)) return;
    if (!waiting_.empty()) {
        std::erase_if(waiting_, [&](const Waiting& w) { return w.channel == c; });
        if (!playbacks_.sounding(c)) {  // it had not started yet
            playbacks_.end(c);
            return;
        }
    }
    if (open_) {
        if (c.slot == streamSlot_)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(c.slot);
    }
    playbacks_.end(c);
}

void MixerAudioDevice::stopAll() {
    for (Channel c : playbacks_.soundingChannels()) stop(c);
}

void MixerAudioDevice::setVolume(Channel c, double volume) {
    if (!playbacks_.setVolume(c, volume) || !open_) return;
    if (c.slot == streamSlot_)
        Mix_VolumeMusic(toMixerVolume(volume));
    else
        Mix_Volume(c.slot, toMixerVolume(volume));
}

double MixerAudioDevice::volume(Channel c) const { return playbacks_.volume(c); }
double MixerAudioDevice::position(Channel c) const { return playbacks_.position(c); }
bool MixerAudioDevice::isPlaying(Channel c) const { return playbacks_.sounding(c); }
int MixerAudioDevice::channelCount() const { return playbacks_.size(); }

}  // namespace engine
