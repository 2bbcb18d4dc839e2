/*
 * Decides from a slot number and a generation whether a playback still sounds, and rests the other
 * queries on that answer. begin() stamps the slot with a fresh generation and returns it in the
 * handle; live() later compares the two, so an old handle goes stale once its slot is taken again.
 * Nothing sweeps up finished playbacks: a slot is free as soon as live() refuses it.
 */
#include "engine/audio/Playbacks.h"

#include <algorithm>
#include <cmath>

namespace engine {

double cappedVolume(double v) {
    if (!(v > 0)) return 0;  // also NaN
    return v > 1 ? 1 : v;
}

Playbacks::Playbacks(int channels, Now now, StillSounding stillSounding)
    : slots_(std::size_t(std::max(channels, 0))), now_(std::move(now)), stillSounding_(std::move(stillSounding)) {}

// loops counts the repeats after the first run: 2 seconds with 2 loops ends 6 seconds after the
// start.
bool Playbacks::finishedByClock(const Slot& s) const {
    return now_() - s.start >= s.duration * (double(s.loops) + 1);
}

const Playbacks::Slot* Playbacks::live(Channel c) const {
    if (c.slot < 0 || c.slot >= size()) return nullptr;
    const Slot& s = slots_[std::size_t(c.slot)];
    if (!s.active || s.generation != c.generation) return nullptr;
    // The callback knows only the slot, so the generation must match first, or an old handle would
    // answer for a newer playback.
    bool on = stillSounding_ ? stillSounding_(c.slot) : !finishedByClock(s);
    return on ? &s : nullptr;
}

int Playbacks::freeSlot() const {
    for (int i = 0; i < size(); ++i)
        if (!live({i, slots_[std::size_t(i)].generation})) return i;
    return -1;
}

Channel Playbacks::begin(int slot, int recording, double duration, int loops, double volume) {
    if (slot < 0 || slot >= size()) return {};
    Slot& s = slots_[std::size_t(slot)];
    s.generation = nextGeneration_++;
    s.active = true;
    s.recording = recording;
    s.loops = std::max(loops, 0);
    s.volume = cappedVolume(volume);
    s.start = now_();
    // An infinite or NaN duration becomes 0, which by the clock is over at once.
    s.duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    return {slot, s.generation};
}

bool Playbacks::end(Channel c) {
    // Asked before the slot is marked inactive, because live() refuses inactive slots.
    bool was = live(c) != nullptr;
    if (c.slot >= 0 && c.slot < size()) {
        Slot& s = slots_[std::size_t(c.slot)];
        if (s.generation == c.generation) s.active = false;
    }
    return was;
}

bool Playbacks::sounding(Channel c) const { return live(c) != nullptr; }

int Playbacks::recording(Channel c) const {
    auto* s = live(c);
    return s ? s->recording : -1;
}

bool Playbacks::setVolume(Channel c, double volume) {
    if (!live(c)) return false;
    slots_[std::size_t(c.slot)].volume = cappedVolume(volume);
    return true;
}

double Playbacks::volume(Channel c) const {
    auto* s = live(c);
    return s ? s->volume : 0;
}

double Playbacks::position(Channel c) const {
    auto* s = live(c);
    if (!s || s->duration <= 0) return 0;
    double elapsed = std::max(now_() - s->start, 0.0);
    // A real channel may outlast the clock's estimate by a few milliseconds.
    if (elapsed >= s->duration * (double(s->loops) + 1)) return s->duration;
    // With 3 seconds and 1 loop, 4 seconds in gives 1.
    return std::fmod(elapsed, s->duration);
}

std::vector<Channel> Playbacks::soundingChannels() const {
    std::vector<Channel> out;
    for (int i = 0; i < size(); ++i) {
        Channel c{i, slots_[std::size_t(i)].generation};
        if (live(c)) out.push_back(c);
    }
    return out;
}

}  // namespace engine
