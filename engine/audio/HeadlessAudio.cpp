/*
 * Stands in for a sound card: loading keeps only a recording's file name and length, and playing
 * takes a slot in playbacks_, which follows the clock. Starts, stops and volume changes go to
 * playbacks_ first and, when they take effect there, on to note, which stamps them with the
 * clock's time and adds them to heard_. Recording numbers are indexes into recordings_, which only
 * grows, so a number stays good as long as the device.
 */
#include "engine/audio/HeadlessAudio.h"

#include <filesystem>

#include "engine/audio/RecordingInfo.h"
#include "engine/core/Inspector.h"

namespace engine {

std::string HeardEvent::line() const {
    // Indexed by the value of Kind, so the order here must match the enum's.
    static const char* kinds[] = {"play", "stop", "volume"};
    std::string s = std::string(kinds[int(kind)]) + " " + std::to_string(recording) + " " + name +
                    " channel=" + std::to_string(channel.slot);
    if (kind == Kind::Play) s += " loops=" + std::to_string(loops);
    if (kind != Kind::Stop) s += " volume=" + Inspector::format(volume);
    return s;
}

// The clock is held by reference, here and in the lambda, so it must outlive the device.
HeadlessAudioDevice::HeadlessAudioDevice(const Clock& clock, int channels)
    : clock_(clock), playbacks_(channels, [&clock] { return clock.seconds(); }) {}

int HeadlessAudioDevice::load(const Files& files, const std::string& name, std::string& error) {
    RecordingInfo info;
    // A failed load adds nothing, so it uses up no number.
    if (!readRecordingInfo(files, name, info, error)) return -1;
    recordings_.push_back({std::filesystem::path(name).filename().string(), info.duration});
    return int(recordings_.size()) - 1;
}

double HeadlessAudioDevice::duration(int recording) const {
    if (recording < 0 || recording >= int(recordings_.size())) return 0;
    return recordings_[std::size_t(recording)].duration;
}

std::string HeadlessAudioDevice::name(int recording) const {
    if (recording < 0 || recording >= int(recordings_.size())) return {};
    return recordings_[std::size_t(recording)].name;
}

Channel HeadlessAudioDevice::play(int recording, int loops, double volume) {
    if (recording < 0 || recording >= int(recordings_.size())) return {};
    int slot = playbacks_.freeSlot();
    if (slot < 0) return {};
    Channel c = playbacks_.begin(slot, recording, duration(recording), loops, volume);
    // The volume is read back from playbacks_, so that the event holds the capped level and not
    // the one asked for.
    note(HeardEvent::Kind::Play, c, recording, loops < 0 ? 0 : loops, playbacks_.volume(c));
    return c;
}

void HeadlessAudioDevice::stop(Channel c) {
    // Looked up before end, after which the handle is stale and no longer leads to its recording.
    int rec = playbacks_.recording(c);
    if (playbacks_.end(c)) note(HeardEvent::Kind::Stop, c, rec, 0, 0);
}

void HeadlessAudioDevice::stopAll() {
    for (Channel c : playbacks_.soundingChannels()) stop(c);
}

void HeadlessAudioDevice::setVolume(Channel c, double volume) {
    if (playbacks_.setVolume(c, volume))
        note(HeardEvent::Kind::Volume, c, playbacks_.recording(c), 0, playbacks_.volume(c));
}

double HeadlessAudioDevice::volume(Channel c) const { return playbacks_.volume(c); }
double HeadlessAudioDevice::position(Channel c) const { return playbacks_.position(c); }
bool HeadlessAudioDevice::isPlaying(Channel c) const { return playbacks_.sounding(c); }
int HeadlessAudioDevice::channelCount() const { return playbacks_.size(); }
int HeadlessAudioDevice::recordingOf(Channel c) const { return playbacks_.recording(c); }
std::vector<Channel> HeadlessAudioDevice::soundingChannels() const { return playbacks_.soundingChannels(); }

std::vector<HeardEvent> HeadlessAudioDevice::drainHeard() {
    std::vector<HeardEvent> out;
    out.swap(heard_);
    return out;
}

void HeadlessAudioDevice::note(HeardEvent::Kind kind, Channel c, int recording, int loops, double volume) {
    // Trims in bulk, so that most calls move nothing: at 2048 events the oldest 1025 go, 1023
    // stay, and the new one makes 1024.
    if (heard_.size() >= 2 * keptHeard) heard_.erase(heard_.begin(), heard_.end() - std::ptrdiff_t(keptHeard) + 1);
    heard_.push_back({kind, clock_.seconds(), c, recording, name(recording), loops, volume});
}

}  // namespace engine
