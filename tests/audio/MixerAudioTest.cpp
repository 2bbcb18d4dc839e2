#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/MixerAudio.h"

using namespace engine;

namespace {

const std::string kFixtures = AUDIO_FIXTURES;

// Runs a block with SDL_AUDIODRIVER set to something else, then puts it back.
struct AudioDriverOverride {
    std::optional<std::string> old;
    explicit AudioDriverOverride(const char* driver) {
        if (const char* v = std::getenv("SDL_AUDIODRIVER")) old = v;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverOverride() {
        if (old)
            setenv("SDL_AUDIODRIVER", old->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
};

// The rules every device keeps, with or without a sound card.
void checkDeviceRules(MixerAudioDevice& device) {
    EXPECT_EQ(device.channelCount(), MixerAudioDevice::kChannels);
    std::string error;
    int tone = device.load(kFixtures + "/tone_1s.wav", error);
    ASSERT_GE(tone, 0) << error;
    int ogg = device.load(kFixtures + "/tone_0_5s.ogg", error);
    ASSERT_GE(ogg, 0) << error;
    // Decoded and converted to the device's rate, the length stays within a frame or so.
    EXPECT_NEAR(device.duration(tone), 1.0, 0.001);
    EXPECT_NEAR(device.duration(ogg), 0.5, 0.001);
    EXPECT_EQ(device.load(kFixtures + "/not_audio.ogg", error), -1);
    EXPECT_NE(error.find("not_audio.ogg"), std::string::npos) << error;

    Channel a = device.play(tone, 9999, 4);
    ASSERT_TRUE(a.valid());
    EXPECT_TRUE(device.isPlaying(a));
    EXPECT_DOUBLE_EQ(device.volume(a), 1) << "capped at full volume";
    EXPECT_GE(device.position(a), 0);
    EXPECT_LT(device.position(a), 1.0);
    device.setVolume(a, 0.25);
    EXPECT_DOUBLE_EQ(device.volume(a), 0.25);
    device.setVolume(a, -1);
    EXPECT_DOUBLE_EQ(device.volume(a), 0);

    device.stop(a);
    EXPECT_FALSE(device.isPlaying(a));
    EXPECT_EQ(device.volume(a), 0);
    Channel b = device.play(ogg, 0, 0.5);
    ASSERT_TRUE(b.valid());
    EXPECT_NE(a, b);
    device.stop(a);  // stale: must not touch b
    device.setVolume(a, 1);
    EXPECT_TRUE(device.isPlaying(b));
    EXPECT_DOUBLE_EQ(device.volume(b), 0.5);

    // A long recording streams; a second one at the same time still plays.
    int longTone = device.load(kFixtures + "/tone_12s.ogg", error);
    ASSERT_GE(longTone, 0) << error;
    EXPECT_NEAR(device.duration(longTone), 12.0, 0.001);
    Channel s1 = device.play(longTone, 9999, 2);
    Channel s2 = device.play(longTone, 0, 0.5);
    ASSERT_TRUE(s1.valid());
    ASSERT_TRUE(s2.valid());
    EXPECT_TRUE(device.isPlaying(s1));
    EXPECT_TRUE(device.isPlaying(s2));
    EXPECT_DOUBLE_EQ(device.volume(s1), 1);
    device.setVolume(s1, 0.3);
    EXPECT_DOUBLE_EQ(device.volume(s1), 0.3);
    EXPECT_DOUBLE_EQ(device.volume(s2), 0.5);
    device.stop(s1);
    EXPECT_FALSE(device.isPlaying(s1));
    EXPECT_TRUE(device.isPlaying(s2));
    Channel s3 = device.play(longTone, 0, 1);  // the stream is free again
    EXPECT_TRUE(device.isPlaying(s3));
    device.stop(s2);
    device.stop(s3);
    EXPECT_FALSE(device.isPlaying(s3));
    Channel shortAfter = device.play(ogg, 0, 1);  // may take the stream's slot
    EXPECT_TRUE(device.isPlaying(shortAfter));
    device.stop(shortAfter);

    // Every channel busy: the next play is refused.
    for (int i = 1; i < device.channelCount(); ++i) ASSERT_TRUE(device.play(tone, 9999, 0).valid()) << i;
    EXPECT_FALSE(device.play(tone, 0, 1).valid());
    device.stopAll();
    EXPECT_FALSE(device.isPlaying(b));
    EXPECT_TRUE(device.play(tone, 0, 1).valid());
    EXPECT_FALSE(device.play(-1, 0, 1).valid());
    EXPECT_FALSE(device.play(99, 0, 1).valid());
}

}  // namespace

TEST(MixerAudio, PlaysOnSdlMixerChannels) {
    MixerAudioDevice device;
    ASSERT_TRUE(device.hasSound()) << device.silentReason();
    EXPECT_EQ(device.silentReason(), "");
    checkDeviceRules(device);
}

TEST(MixerAudio, WithoutASoundCardKeepsTheSameRulesSilently) {
    AudioDriverOverride noCard("no_such_audio_driver");
    MixerAudioDevice device;
    EXPECT_FALSE(device.hasSound());
    EXPECT_NE(device.silentReason(), "");
    checkDeviceRules(device);
}

TEST(MixerAudio, OnlyOneDeviceHoldsTheMixer) {
    MixerAudioDevice first;
    ASSERT_TRUE(first.hasSound()) << first.silentReason();
    {
        MixerAudioDevice second;
        EXPECT_FALSE(second.hasSound());
        std::string error;
        int tone = second.load(kFixtures + "/tone_1s.wav", error);
        EXPECT_TRUE(second.play(tone, 0, 1).valid());
    }
    // The second one going away leaves the first one's mixer open.
    std::string error;
    int tone = first.load(kFixtures + "/tone_1s.wav", error);
    Channel c = first.play(tone, 9999, 1);
    EXPECT_TRUE(first.isPlaying(c));
    MixerAudioDevice third;
    EXPECT_FALSE(third.hasSound());
}

TEST(MixerAudio, OpensAgainAfterTheFirstIsGone) {
    { MixerAudioDevice first; }
    MixerAudioDevice again;
    EXPECT_TRUE(again.hasSound()) << again.silentReason();
}
