/*
 * Plays recordings on an audio device whose time comes only from a hand-moved clock, so hours of
 * playback can be checked at once and without sound. The fixture loads two recordings; a test
 * plays one, moves the clock, then asks the device what is playing, where and how loud, or reads
 * its log of events. A playback is known by a handle of slot and generation, and much of the
 * checking rests on an ended handle staying dead after its slot is taken again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/HeadlessAudio.h"

using namespace engine;

namespace {

const std::string kFixtures = AUDIO_FIXTURES;

struct HeadlessAudioTest : ::testing::Test {
    // Must stay above the device, which is built from it: members are constructed in order of
    // declaration.
    ManualClock clock;
    HeadlessAudioDevice device{clock, 4};
    int second = -1;  // tone_1s.wav
    int half = -1;    // tone_0_5s.ogg

    void SetUp() override {
        std::string error;
        second = device.load(kFixtures + "/tone_1s.wav", error);
        // Zero is a valid number: the first recording loaded gets 0 and the second 1. A fatal
        // failure here also keeps the test body from running.
        ASSERT_GE(second, 0) << error;
        half = device.load(kFixtures + "/tone_0_5s.ogg", error);
        ASSERT_GE(half, 0) << error;
    }
};

}  // namespace

TEST_F(HeadlessAudioTest, LoadsAndTimesRecordings) {
    EXPECT_NEAR(device.duration(second), 1.0, 1e-6);
    EXPECT_NEAR(device.duration(half), 0.5, 1e-6);
    EXPECT_EQ(device.name(half), "tone_0_5s.ogg");
    EXPECT_EQ(device.duration(-1), 0);
    EXPECT_EQ(device.duration(99), 0);

    for (const char* bad : {"not_audio.ogg", "no_such_file.wav"}) {
        std::string error;
        EXPECT_EQ(device.load(kFixtures + "/" + bad, error), -1);
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
    // A failed load takes no number.
    std::string error;
    // SetUp took 0 and 1, so the next is 2. Loading the same file again gives a new number, not
    // the old one.
    EXPECT_EQ(device.load(kFixtures + "/tone_1s.wav", error), 2);
}

TEST_F(HeadlessAudioTest, RepeatsAndEndsWithTheClock) {
    // `loops` repeats follow the first playthrough; the position is within the repeat.
    struct Case {
        // With 2 loops the one-second tone plays three times: at 2.5 it is half a second into the
        // third, and at 3.001 it is over. The cases stay a millisecond off the end, so rounding
        // cannot decide them.
        int loops;
        double at;
        bool playing;
        double position;
    } cases[] = {
        {0, 0.0, true, 0.0},  {0, 0.4, true, 0.4},  {0, 0.999, true, 0.999}, {0, 1.001, false, 0},
        {2, 1.25, true, 0.25}, {2, 2.5, true, 0.5}, {2, 2.999, true, 0.999}, {2, 3.001, false, 0},
        {-3, 0.5, true, 0.5},  {-3, 1.5, false, 0},  // a negative count plays once
        {9999, 5000.75, true, 0.75},
    };
    for (auto& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + " at " + std::to_string(c.at));
        // Starting at 100 shows that the position counts from the play, not from clock zero.
        clock.set(100);
        Channel ch = device.play(second, c.loops, 1);
        ASSERT_TRUE(ch.valid());
        clock.set(100 + c.at);
        EXPECT_EQ(device.isPlaying(ch), c.playing);
        EXPECT_NEAR(device.position(ch), c.position, 1e-6);
        // The clock goes back for the next case, so a playback left running would still hold one
        // of the four channels.
        device.stopAll();
    }
}

TEST_F(HeadlessAudioTest, StopEndsThePlaybackAndItsHandleForGood) {
    Channel a = device.play(second, 9999, 0.5);
    clock.advance(0.3);
    device.stop(a);
    EXPECT_FALSE(device.isPlaying(a));
    EXPECT_EQ(device.position(a), 0);
    EXPECT_EQ(device.volume(a), 0);

    // The slot is taken again, but the old handle still refers to nothing.
    Channel b = device.play(half, 0, 0.8);
    // Fatal, because the stale-handle checks below prove nothing unless b sits in a's old slot.
    ASSERT_EQ(b.slot, a.slot);
    EXPECT_NE(b, a);
    device.setVolume(a, 0.1);
    device.stop(a);
    EXPECT_TRUE(device.isPlaying(b));
    EXPECT_DOUBLE_EQ(device.volume(b), 0.8);

    // A handle that ended on its own is just as stale.
    clock.advance(0.6);
    EXPECT_FALSE(device.isPlaying(b));
    Channel c = device.play(half, 0, 1);
    EXPECT_EQ(c.slot, b.slot);
    device.stop(b);
    EXPECT_TRUE(device.isPlaying(c));

    // Handles that never were: nothing happens.
    for (Channel none : {Channel{}, Channel{99, 1}, Channel{-5, 3}, Channel{c.slot, c.generation + 1}}) {
        // The last handle names c's own slot with a generation not yet given out, so matching the
        // slot alone would wrongly stop c.
        device.stop(none);
        device.setVolume(none, 1);
        EXPECT_FALSE(device.isPlaying(none));
        EXPECT_EQ(device.position(none), 0);
    }
    EXPECT_TRUE(device.isPlaying(c));
    EXPECT_FALSE(device.play(-1, 0, 1).valid());
    EXPECT_FALSE(device.play(42, 0, 1).valid());
}

TEST_F(HeadlessAudioTest, NoFreeChannelPlaysNothingUntilOneIsFree) {
    ASSERT_EQ(device.channelCount(), 4);
    std::vector<Channel> loops;
    for (int i = 0; i < 3; ++i) loops.push_back(device.play(second, 9999, 1));
    Channel shot = device.play(half, 0, 1);
    ASSERT_TRUE(shot.valid());
    // Clears the four plays from the log, so the emptiness check below concerns the refused one
    // alone.
    device.drainHeard();

    Channel refused = device.play(second, 0, 1);
    EXPECT_FALSE(refused.valid());
    EXPECT_FALSE(device.isPlaying(refused));
    EXPECT_TRUE(device.heard().empty()) << "a refused play is not heard";
    EXPECT_EQ(device.soundingChannels().size(), 4u);

    // The one-shot ends on the clock, and frees its channel.
    clock.advance(0.6);
    Channel next = device.play(second, 0, 1);
    EXPECT_TRUE(next.valid());
    EXPECT_EQ(next.slot, shot.slot);

    // So does a stop.
    EXPECT_FALSE(device.play(second, 0, 1).valid());
    device.stop(loops[1]);
    EXPECT_EQ(device.play(second, 0, 1).slot, loops[1].slot);
}

TEST_F(HeadlessAudioTest, VolumesAreCappedAtFullAndNeverBelowSilence) {
    struct Case {
        double asked, heard;
    } cases[] = {{0.5, 0.5}, {1, 1}, {4, 1}, {1.0001, 1}, {0, 0}, {-0.5, 0},
                 {std::numeric_limits<double>::infinity(), 1}, {std::nan(""), 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.asked);
        Channel ch = device.play(second, 0, c.asked);
        EXPECT_DOUBLE_EQ(device.volume(ch), c.heard);
        // Moves the volume away first; otherwise the value left by play would satisfy the check
        // even if setVolume did nothing.
        device.setVolume(ch, 0.25);
        device.setVolume(ch, c.asked);
        EXPECT_DOUBLE_EQ(device.volume(ch), c.heard);
        device.stop(ch);
    }
}

TEST_F(HeadlessAudioTest, LogsWhatWouldHaveBeenHeard) {
    clock.set(2);
    Channel a = device.play(second, 9999, 4);
    Channel b = device.play(half, 0, 0.5);
    clock.set(2.25);
    device.setVolume(a, 0.4);
    device.stop(b);
    device.stop(b);          // already stopped: not heard twice
    clock.set(3);
    device.setVolume(b, 1);  // stale: nothing heard
    device.stopAll();

    std::vector<std::string> lines;
    for (auto& e : device.heard()) lines.push_back(e.line());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "play 0 tone_1s.wav channel=0 loops=9999 volume=1",
                         "play 1 tone_0_5s.ogg channel=1 loops=0 volume=0.5",
                         "volume 0 tone_1s.wav channel=0 volume=0.4",
                         "stop 1 tone_0_5s.ogg channel=1",
                         "stop 0 tone_1s.wav channel=0",
                     }));
    // The stop of b carries the clock's time when it happened, not the later time of reading.
    EXPECT_DOUBLE_EQ(device.heard()[3].time, 2.25);
    EXPECT_EQ(device.heard()[4].channel, a);

    EXPECT_EQ(device.drainHeard().size(), 5u);
    EXPECT_TRUE(device.heard().empty());
}

// A long run that never drains the log (a headless game left to play for hours) keeps
// the latest events, in order, and not all of them.
TEST_F(HeadlessAudioTest, ALongRunKeepsTheLatestOfTheLog) {
    // Each round logs a play and a stop, 40000 events in all. The upper bound tests trimming only
    // while keptHeard is below 20000.
    const int plays = 20000;
    for (int i = 0; i < plays; ++i) {
        clock.set(i);
        device.stop(device.play(half, 0, 1));
    }
    const std::vector<HeardEvent>& heard = device.heard();
    EXPECT_GE(heard.size(), HeadlessAudioDevice::keptHeard);
    EXPECT_LE(heard.size(), 2 * HeadlessAudioDevice::keptHeard);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().kind, HeardEvent::Kind::Stop);
    EXPECT_DOUBLE_EQ(heard.back().time, plays - 1);
    // Equal times are allowed because a play and its stop share one clock reading.
    for (size_t i = 1; i < heard.size(); ++i) ASSERT_LE(heard[i - 1].time, heard[i].time) << i;
}
