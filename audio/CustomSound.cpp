#include "audio/CustomSound.h"

namespace {
// "Practically for ever": the repeat count a looping recording is started with.
constexpr int kLoopForEver = 9999;
}  // namespace

CustomSound::CustomSound(engine::AudioDevice& device, int recording) : device_(&device), recording_(recording) {}

void CustomSound::setCustomVolume(double v) { customVolumeMax = v; }

void CustomSound::setLoop(bool loop) { isLooping = loop; }

bool CustomSound::isSounding() const { return _channel.valid() && device_->isPlaying(_channel); }

void CustomSound::playSound(const SoundTransform& master) {
    if (!_transform) _transform = SoundTransform{customVolumeMax, 0};
    _transform->volume = master.volume * customVolumeMax;
    // A one-shot never overlaps itself: cut it and start again.
    if (!isLooping && _channel.valid()) stopSound();
    // A loop that still sounds goes on from where it is. Asking the device whether it
    // sounds, rather than whether it has moved past position 0, also covers a loop
    // started this very moment (or caught exactly at its seam): starting that one
    // again would leave its first channel playing where no stop can reach it.
    if (isLooping && isSounding()) return;
    _channel = recording_ >= 0 ? device_->play(recording_, isLooping ? kLoopForEver : 0, _transform->volume)
                               : engine::Channel{};
    // The new channel was started with the setting, so the setting describes it. No
    // channel free: silent, and a later request tries again.
    if (_channel.valid() && listener_) listener_(true);
}

void CustomSound::stopSound() {
    if (!_channel.valid()) return;
    bool wasSounding = device_->isPlaying(_channel);
    device_->stop(_channel);
    _channel = {};
    if (wasSounding && listener_) listener_(false);
}

void CustomSound::setVolume(double percent) {
    if (!_channel.valid() || !_transform) return;
    _transform->volume = percent * customVolumeMax / 100;
    device_->setVolume(_channel, _transform->volume);
}
