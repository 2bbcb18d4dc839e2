/*
 * Drives the sound controller on a headless device whose clock moves only when a test advances it,
 * so positions and endings can be worked out exactly. Tests ask for tracks, effects and volumes,
 * then compare what the controller says of itself, what the device has sounding, and the event
 * lines the fixture collected. takeEvents empties that list, so a comparison covers only what came
 * since the previous call; tests call it after their setup to drop lines they don't care about.
 * One tick is 0.04 s, against tracks of 2 s and effects of 1 s.
 */
#include <cmath>
#include <map>

#include "Support.h"

namespace {

// googletest builds a new object for each test, so each starts with its own clock, device,
// controller and empty event list, and nothing carries over from one test to another. The
// fixture's members can be used unqualified in the test bodies.
struct SoundControllerTest : ::testing::Test, ControllerFixture {};

// The gains as the game's design gives them; every effect not listed has gain 1.
std::map<int, double> designedEffectGains() {
    std::map<int, double> g;
    // Assigns rather than inserts, so an id named in two calls would keep the gain of the later
    // one. Keep each id in a single list.
    auto set = [&](double gain, std::initializer_list<int> ids) {
        for (int id : ids) g[id] = gain;
    };
    set(0.2, {SC::SOUND_DOPEN, SC::SOUND_DCLOSE, SC::SOUND_COUNTDOWN});
    set(0.4, {SC::SOUND_ALERT, SC::SOUND_OPTAPPEAR});
    set(0.5, {SC::SOUND_LAUGH, SC::SOUND_GIFT});
    set(0.7, {SC::SOUND_PERFECT, SC::SOUND_SUPERB, SC::SOUND_ACTION, SC::SOUND_CAMERA, SC::SOUND_LIGHTS,
              SC::SOUND_NICE, SC::SOUND_PCLICK});
    set(0.8, {SC::SOUND_TRAVEL});
    set(1.2, {SC::SOUND_SWISH});
    set(1.5, {SC::SOUND_CLICK, SC::SOUND_CHAPPY, SC::SOUND_CUNHAPPY});
    set(2, {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB, SC::SOUND_KISS, SC::SOUND_CLAPPER, SC::SOUND_CAR,
            SC::SOUND_ROLL, SC::SOUND_BSHAKE, SC::SOUND_CAMERA1, SC::SOUND_FOCUS, SC::SOUND_CARLEFT, SC::SOUND_CCLAP,
            SC::SOUND_BREAK, SC::SOUND_FLIP, SC::SOUND_TALK, SC::SOUND_DISAPPEAR, SC::SOUND_FLIP1});
    // Fan voices follow their voice set: arrival and angry of set 1 (fans 1, 5, 6);
    // tensed and angry of sets 2 (fans 2, 7) and 3 (fans 3, 8); arrival, tensed and
    // angry of set 4 (fans 4, 9, 10).
    set(2, {SC::SOUND_CUST1, SC::SOUND_ANGRY1, SC::SOUND_CUST5, SC::SOUND_ANGRY5, SC::SOUND_CUST6, SC::SOUND_ANGRY6});
    set(2, {SC::SOUND_TENSED2, SC::SOUND_ANGRY2, SC::SOUND_TENSED7, SC::SOUND_ANGRY7});
    set(2, {SC::SOUND_TENSED3, SC::SOUND_ANGRY3, SC::SOUND_TENSED8, SC::SOUND_ANGRY8});
    set(2, {SC::SOUND_CUST4, SC::SOUND_TENSED4, SC::SOUND_ANGRY4, SC::SOUND_CUST9, SC::SOUND_TENSED9,
            SC::SOUND_ANGRY9, SC::SOUND_CUST10, SC::SOUND_TENSED10, SC::SOUND_ANGRY10});
    set(2.8, {SC::SOUND_DONE});
    set(3, {SC::SOUND_WHEEL, SC::SOUND_ENTRY, SC::SOUND_ADD, SC::SOUND_SHAKE});
    set(4, {SC::SOUND_SELECTION, SC::SOUND_SCORE});
    return g;
}

// Membership is by exact id: SOUND_LAUGH loops, while the fans' SOUND_LAUGH1 to SOUND_LAUGH10 are
// one-shots. An id missing here is expected to start with a loop count of 0.
const std::vector<int> kLoopingEffects = {SC::SOUND_CRY,   SC::SOUND_CLAP,  SC::SOUND_LAUGH, SC::SOUND_SOB,
                                          SC::SOUND_WHEEL, SC::SOUND_ALERT, SC::SOUND_CROWD};

}  // namespace

TEST_F(SoundControllerTest, StartsWithNothingPlayingAndBothMastersAtSixty) {
    // The streamed message is evaluated only when the check fails, that is, when there is a first
    // element for front() to return.
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_EQ(sc.currentMusic(), -1);
    EXPECT_EQ(sc.currentSound(), -1);
    EXPECT_EQ(sc.currentMusicName(), "none");
    EXPECT_DOUBLE_EQ(sc.musicTransform().volume, 0.6);
    EXPECT_DOUBLE_EQ(sc.soundTransform().volume, 0.6);
    EXPECT_EQ(sc.musicTransform().pan, 0);
    EXPECT_EQ(sc.musicVolumePercent(), 60);
    EXPECT_EQ(sc.soundVolumePercent(), 60);
    // Before its first play an entry holds neither a channel nor a transform; both are looked at
    // without starting anything.
    for (int id = 0; id < SC::kMusicCount; ++id) {
        EXPECT_FALSE(sc.music(id)->channel().valid());
        EXPECT_FALSE(sc.music(id)->transform());
    }
    for (int id = 0; id < SC::kSoundCount; ++id) EXPECT_FALSE(sc.sound(id)->transform()) << SC::soundName(id);
    EXPECT_TRUE(device.soundingChannels().empty());
    // Every recording is loaded up front, each file once.
    EXPECT_NE(sc.music(SC::MUSIC_WELCOME)->recording(), -1);
    // Two entries with different ids that use the same file must get the same recording number,
    // which shows the file was loaded once and not once per entry.
    EXPECT_EQ(sc.sound(SC::SOUND_WATCH)->recording(), sc.sound(SC::SOUND_LAUGH10)->recording());
}

// At 100 per cent the master factor is 1, so the volume set on each entry is simply its gain. A
// gain of 0.2 is set and heard as 0.2; a gain of 4 is set as 4 but heard as 1.
TEST_F(SoundControllerTest, EveryEffectStartsAtTheEffectsVolumeTimesItsGain) {
    auto gains = designedEffectGains();
    sc.setSoundVolume(100);
    for (int id = 0; id < SC::kSoundCount; ++id) {
        SCOPED_TRACE(SC::soundName(id));
        // The count comes first because indexing the map with an unlisted id would insert it with
        // gain 0 instead of giving the default of 1.
        double gain = gains.count(id) ? gains[id] : 1.0;
        bool loops = std::find(kLoopingEffects.begin(), kLoopingEffects.end(), id) != kLoopingEffects.end();
        const CustomSound& s = *sc.sound(id);
        EXPECT_DOUBLE_EQ(s.gain(), gain);
        EXPECT_EQ(s.looping(), loops);
        sc.playSound(id);
        // A fatal check, since the lines below read the transform and the channel, which exist
        // only once the effect has started.
        ASSERT_TRUE(s.isSounding());
        // The setting keeps the figure; what is heard is capped at full volume.
        EXPECT_DOUBLE_EQ(s.transform()->volume, gain);
        EXPECT_DOUBLE_EQ(device.volume(s.channel()), std::min(gain, 1.0));
        EXPECT_EQ(s.transform()->pan, 0);
        // The newest entry in the device's record is the start just made. A loop is asked for as
        // 9999 repeats, a one-shot as 0.
        EXPECT_EQ(device.heard().back().loops, loops ? 9999 : 0);
        // Frees the channel before the next id. Otherwise the loops would go on holding theirs for
        // the rest of the run, since the clock never moves here and nothing ends by itself.
        sc.stopSound(id);
    }
}

// At 40 per cent even the largest gain stays below the device's limit (0.4 * 1.5 = 0.6), so the
// volume set and the volume heard can be compared with the same figure.
TEST_F(SoundControllerTest, EveryTrackLoopsAtTheMusicVolumeTimesItsGain) {
    struct Case {
        int id;
        double gain;
    } cases[] = {{SC::MUSIC_WELCOME, 1}, {SC::MUSIC_INGAME1, 1}, {SC::MUSIC_INGAME2, 0.6},
                 {SC::MUSIC_INGAME3, 0.7}, {SC::MUSIC_INGAME4, 1}, {SC::MUSIC_INGAME5, 1},
                 {SC::MUSIC_INGAME6, 1},   {SC::MUSIC_YOUWIN, 1.5}, {SC::MUSIC_GAMEOVER, 1.5}};
    sc.setMusicVolume(40);
    for (auto& c : cases) {
        SCOPED_TRACE(SC::musicName(c.id));
        sc.playMusic(c.id);
        const CustomSound& m = *sc.music(c.id);
        EXPECT_TRUE(m.looping());
        EXPECT_DOUBLE_EQ(m.gain(), c.gain);
        EXPECT_DOUBLE_EQ(m.transform()->volume, 0.4 * c.gain);
        EXPECT_DOUBLE_EQ(device.volume(m.channel()), 0.4 * c.gain);
        EXPECT_EQ(device.heard().back().loops, 9999);
        // The previous track is never stopped by the test, so a count of 1 also shows that
        // playMusic ended it.
        EXPECT_EQ(soundingTracks(), 1);
    }
}

TEST_F(SoundControllerTest, AskingForThePlayingTrackChangesNothing) {
    sc.playMusic(SC::MUSIC_WELCOME);
    engine::Channel first = musicChannel(SC::MUSIC_WELCOME);
    ticks(30);
    takeEvents();
    sc.playMusic(SC::MUSIC_WELCOME);
    EXPECT_EQ(musicChannel(SC::MUSIC_WELCOME), first);
    // Thirty ticks of 0.04 s make 1.2 s, still inside the 2 s track, so no wrap hides a restart.
    // The tolerance absorbs the rounding of thirty additions.
    EXPECT_NEAR(device.position(first), 1.2, 1e-9);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(sc.currentMusicName(), "MUSIC_WELCOME");
}

// stopAllMusics silences the track but leaves its id current. playMusic therefore can't treat a
// matching id alone as "already playing"; it also has to see that the track really sounds, or the
// music would stay off.
TEST_F(SoundControllerTest, TheCurrentTrackStartsAgainAfterEveryTrackWasStopped) {
    sc.playMusic(SC::MUSIC_INGAME3);
    ticks(30);
    sc.stopAllMusics();
    EXPECT_EQ(sc.currentMusic(), SC::MUSIC_INGAME3) << "stopAllMusics keeps the current track";
    EXPECT_EQ(soundingTracks(), 0);
    EXPECT_FALSE(musicChannel(SC::MUSIC_INGAME3).valid());
    ticks(5);
    sc.playMusic(SC::MUSIC_INGAME3);
    engine::Channel again = musicChannel(SC::MUSIC_INGAME3);
    EXPECT_TRUE(device.isPlaying(again));
    // The track begins afresh instead of resuming at the 1.2 s it had reached.
    EXPECT_EQ(device.position(again), 0);
    // Nothing was taken before this point, so the list holds the whole history, including the stop
    // made by stopAllMusics.
    EXPECT_EQ(takeEvents(), (Lines{"music play MUSIC_INGAME3", "music stop MUSIC_INGAME3", "music play MUSIC_INGAME3"}));
}

TEST_F(SoundControllerTest, OnlyOneTrackSoundsAtATime) {
    // INGAME1 and WELCOME come up twice, so going back to a track that was replaced earlier is
    // covered as well as moving on to a new one.
    const int order[] = {SC::MUSIC_WELCOME, SC::MUSIC_INGAME1, SC::MUSIC_INGAME4, SC::MUSIC_INGAME1,
                         SC::MUSIC_YOUWIN,  SC::MUSIC_WELCOME};
    int previous = -1;
    for (int id : order) {
        SCOPED_TRACE(SC::musicName(id));
        sc.playMusic(id);
        EXPECT_EQ(sc.currentMusic(), id);
        EXPECT_EQ(soundingTracks(), 1);
        EXPECT_TRUE(sc.music(id)->isSounding());
        // The replaced track must also give up its channel handle, not merely fall silent. The
        // first round has no predecessor to look at.
        if (previous >= 0) {
            EXPECT_FALSE(musicChannel(previous).valid());
        }
        previous = id;
        ticks(10);
    }
    // Asks the device rather than the controller, so a channel the controller had lost track of
    // would show up here.
    EXPECT_EQ(device.soundingChannels().size(), 1u);
    takeEvents();
    sc.playMusic(SC::MUSIC_GAMEOVER);
    // The stop comes before the play. With few channels this order matters, because the old
    // track's channel is the one the new track may need.
    EXPECT_EQ(takeEvents(), (Lines{"music stop MUSIC_WELCOME", "music play MUSIC_GAMEOVER"}));
}

TEST_F(SoundControllerTest, StoppingMusic) {
    // Both methods have to behave alike, so the same steps run through a pointer to each. Each
    // round leaves no current track and an empty event list for the next.
    for (auto stop : {&SC::stopMusic, &SC::stopCurrentMusic}) {
        sc.playMusic(SC::MUSIC_INGAME5);
        (sc.*stop)();
        EXPECT_EQ(sc.currentMusic(), -1);
        EXPECT_EQ(sc.currentMusicName(), "none");
        EXPECT_EQ(soundingTracks(), 0);
        EXPECT_EQ(takeEvents(), (Lines{"music play MUSIC_INGAME5", "music stop MUSIC_INGAME5"}));
        (sc.*stop)();  // nothing current: nothing happens
        EXPECT_TRUE(takeEvents().empty());
    }
    // A stopped current track is not stopped twice.
    sc.playMusic(SC::MUSIC_INGAME1);
    // Leaves INGAME1 current but silent. The stopMusic below then has only the current id to
    // clear: it sets it to -1 and tells of no second stop.
    sc.stopAllMusics();
    takeEvents();
    sc.stopMusic();
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(sc.currentMusic(), -1);
}

TEST_F(SoundControllerTest, AOneShotAskedForAgainIsCutAndRestarted) {
    sc.playSound(SC::SOUND_CLICK);
    // Eight ticks are 0.32 s, so the 1 s click is still sounding when it is asked for again.
    ticks(8);
    engine::Channel first = soundChannel(SC::SOUND_CLICK);
    sc.playSound(SC::SOUND_CLICK);
    engine::Channel second = soundChannel(SC::SOUND_CLICK);
    // A channel value stands for one start of a sound, so the restarted click must come with a new
    // one, and the old value must no longer count as playing.
    EXPECT_NE(first, second);
    EXPECT_FALSE(device.isPlaying(first));
    EXPECT_EQ(device.position(second), 0);
    EXPECT_EQ(device.soundingChannels().size(), 1u) << "it never overlaps itself";
    EXPECT_EQ(takeEvents(), (Lines{"sound play SOUND_CLICK", "sound stop SOUND_CLICK", "sound play SOUND_CLICK"}));

    // Once it has ended by itself there is nothing to cut.
    ticks(30);
    EXPECT_EQ(sc.soundingEffects(), Lines{});
    sc.playSound(SC::SOUND_CLICK);
    EXPECT_EQ(takeEvents(), (Lines{"sound play SOUND_CLICK"}));
}

TEST_F(SoundControllerTest, ALoopAskedForAgainGoesOnFromWhereItIs) {
    for (int id : kLoopingEffects) {
        SCOPED_TRACE(SC::soundName(id));
        sc.playSound(id);
        engine::Channel ch = soundChannel(id);
        // 35 ticks are 1.4 s, which a 1 s loop folds to position 0.4. A restart would put it at 0,
        // and a stop at the end would leave no channel to keep.
        ticks(35);  // past the end of the 1-second recording: into its second round
        sc.playSound(id);
        EXPECT_EQ(soundChannel(id), ch);
        EXPECT_NEAR(device.position(ch), 0.4, 1e-9);
        EXPECT_EQ(takeEvents(), (Lines{"sound play " + SC::soundName(id)}));
        sc.stopSound(id);
        // Drops the stop line, so the next effect's comparison again sees a single play.
        takeEvents();
    }
}

TEST_F(SoundControllerTest, ALoopAskedForTwiceAtOnceStillHasOneChannelThatItsStopReaches) {
    // Two requests within one frame: the loop is still at position 0 for the second.
    for (int id : {SC::SOUND_CROWD, SC::SOUND_LAUGH}) {
        SCOPED_TRACE(SC::soundName(id));
        sc.playSound(id);
        // Position 0 must not be read as "not playing". If it were, this request would start a
        // second channel and the entry would remember only that one, leaving the first loop
        // sounding after stopSound.
        sc.playSound(id);
        EXPECT_EQ(device.soundingChannels().size(), 1u);
        sc.stopSound(id);
        EXPECT_TRUE(device.soundingChannels().empty()) << "no loop is left where no stop can reach it";
    }
    // The same exactly at the loop's seam, where the position folds back to 0.
    sc.playSound(SC::SOUND_WHEEL);
    // One step of a full second lands exactly on the seam. Adding up 25 ticks of 0.04 could miss
    // it by a rounding error, and the exact comparison with 0 below would not hold.
    clock.advance(1.0);
    ASSERT_EQ(device.position(soundChannel(SC::SOUND_WHEEL)), 0);
    sc.playSound(SC::SOUND_WHEEL);
    sc.stopSound(SC::SOUND_WHEEL);
    EXPECT_TRUE(device.soundingChannels().empty());
}

TEST_F(SoundControllerTest, DifferentEntriesOfOneRecordingSoundTogether) {
    // Fans 1 and 5 share a voice set; each has its own entry and channel.
    sc.playSound(SC::SOUND_CUST1);
    sc.playSound(SC::SOUND_CUST5);
    // Sharing a recording is not sharing playback: starting the second entry leaves the first
    // alone, and stopping one leaves the other sounding.
    EXPECT_EQ(sc.sound(SC::SOUND_CUST1)->recording(), sc.sound(SC::SOUND_CUST5)->recording());
    EXPECT_NE(soundChannel(SC::SOUND_CUST1), soundChannel(SC::SOUND_CUST5));
    EXPECT_EQ(sc.soundingEffects(), (Lines{"SOUND_CUST1", "SOUND_CUST5"}));
    sc.stopSound(SC::SOUND_CUST1);
    EXPECT_EQ(sc.soundingEffects(), (Lines{"SOUND_CUST5"}));
}

TEST_F(SoundControllerTest, MutedMusicPlaysOnSilentlyAndComesBackWhereItHasGot) {
    struct Case {
        int id;
        // The expected level is 0.4 times the track's gain: 0.4 * 1, 0.4 * 0.6 = 0.24 and 0.4 *
        // 1.5 = 0.6.
        double heardAt40;
    } cases[] = {{SC::MUSIC_WELCOME, 0.4}, {SC::MUSIC_INGAME2, 0.24}, {SC::MUSIC_YOUWIN, 0.6}};
    for (auto& c : cases) {
        SCOPED_TRACE(SC::musicName(c.id));
        sc.setMusicVolume(40);
        sc.playMusic(c.id);
        engine::Channel ch = musicChannel(c.id);
        ticks(10);
        sc.setMusicVolume(0);
        EXPECT_TRUE(device.isPlaying(ch));
        EXPECT_EQ(device.volume(ch), 0);
        ticks(10);
        sc.setMusicVolume(40);
        EXPECT_EQ(musicChannel(c.id), ch) << "not restarted";
        // Ten ticks heard and ten muted make 20 * 0.04 = 0.8 s. Had the track been paused while
        // muted, it would stand at 0.4.
        EXPECT_NEAR(device.position(ch), 0.8, 1e-9);
        EXPECT_NEAR(device.volume(ch), c.heardAt40, 1e-12);
        EXPECT_NEAR(sc.music(c.id)->transform()->volume, c.heardAt40, 1e-12);
    }
}

TEST_F(SoundControllerTest, EffectsVolumeRelevelsWhatPlaysAndWhatStartsLater) {
    sc.setSoundVolume(100);
    sc.playSound(SC::SOUND_LAUGH);      // gain 0.5, loops
    sc.playSound(SC::SOUND_SELECTION);  // gain 4
    sc.playMusic(SC::MUSIC_WELCOME);
    sc.setSoundVolume(0);
    EXPECT_EQ(device.volume(soundChannel(SC::SOUND_LAUGH)), 0);
    EXPECT_EQ(device.volume(soundChannel(SC::SOUND_SELECTION)), 0);
    EXPECT_TRUE(sc.sound(SC::SOUND_LAUGH)->isSounding()) << "muting is a volume, not a stop";
    // 0.6 is the master volume that music starts with, times a gain of 1; the effects' setting
    // does not enter into it.
    EXPECT_DOUBLE_EQ(device.volume(musicChannel(SC::MUSIC_WELCOME)), 0.6) << "music is levelled apart";

    // Muting must not make playSound skip the request. The click has to occupy a channel at volume
    // 0 so that raising the volume below can make it heard.
    sc.playSound(SC::SOUND_CLICK);
    EXPECT_TRUE(sc.sound(SC::SOUND_CLICK)->isSounding());
    EXPECT_EQ(device.volume(soundChannel(SC::SOUND_CLICK)), 0) << "started silently";

    sc.setSoundVolume(100);
    EXPECT_DOUBLE_EQ(sc.sound(SC::SOUND_LAUGH)->transform()->volume, 0.5);
    EXPECT_DOUBLE_EQ(device.volume(soundChannel(SC::SOUND_LAUGH)), 0.5);
    // The entry keeps the uncapped 4 while the device plays at 1. Keeping the full figure is what
    // lets master times gain come out right at other settings: at 20 per cent it would be 0.8.
    EXPECT_DOUBLE_EQ(sc.sound(SC::SOUND_SELECTION)->transform()->volume, 4);
    EXPECT_DOUBLE_EQ(device.volume(soundChannel(SC::SOUND_SELECTION)), 1);
    // The click was started while muted, so its level can only have come from the change of
    // volume: 1 * 1.5, capped at 1.
    EXPECT_DOUBLE_EQ(device.volume(soundChannel(SC::SOUND_CLICK)), 1);
    sc.setMusicVolume(80);
    EXPECT_DOUBLE_EQ(device.volume(soundChannel(SC::SOUND_LAUGH)), 0.5) << "effects are levelled apart";
}

TEST_F(SoundControllerTest, PercentagesAreClamped) {
    struct Case {
        bool music;
        // The percentage passed in, and the one the controller is expected to hold afterwards.
        int asked, kept;
    } cases[] = {
        {true, 40, 40}, {true, 150, 100}, {true, -5, 0}, {true, 100, 100}, {true, 0, 0},
        // Effects have only the lower bound.
        {false, 80, 80}, {false, -5, 0}, {false, 150, 150},
    };
    // Both keep sounding through all the cases, so each change of volume has a live entry to
    // relevel. An effects volume of 150 gives the alert 1.5 * 0.4 = 0.6, while music asked for 150
    // is held at 100 and gives 0.6 * 1.
    sc.playMusic(SC::MUSIC_INGAME2);  // gain 0.6
    sc.playSound(SC::SOUND_ALERT);    // gain 0.4
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.music ? "music " : "effects ") + std::to_string(c.asked));
        // Drops the two play lines in the first round, so that below exactly one volume line is
        // left for each case.
        takeEvents();
        if (c.music) {
            sc.setMusicVolume(c.asked);
            EXPECT_EQ(sc.musicVolumePercent(), c.kept);
            EXPECT_DOUBLE_EQ(sc.musicTransform().volume, c.kept / 100.0);
            EXPECT_DOUBLE_EQ(sc.music(SC::MUSIC_INGAME2)->transform()->volume, c.kept * 0.6 / 100);
            // The line carries the percentage kept after clamping, not the one asked for: 150 is
            // told as 100.
            EXPECT_EQ(takeEvents(), Lines{"volume music " + std::to_string(c.kept)});
        } else {
            sc.setSoundVolume(c.asked);
            EXPECT_EQ(sc.soundVolumePercent(), c.kept);
            EXPECT_DOUBLE_EQ(sc.soundTransform().volume, c.kept / 100.0);
            EXPECT_DOUBLE_EQ(sc.sound(SC::SOUND_ALERT)->transform()->volume, c.kept * 0.4 / 100);
            EXPECT_EQ(takeEvents(), Lines{"volume effects " + std::to_string(c.kept)});
        }
    }
}

TEST_F(SoundControllerTest, StoppingTheCurrentSoundStopsOnlyTheLatestRequest) {
    sc.playSound(SC::SOUND_CLICK);
    sc.playSound(SC::SOUND_SELECTION);
    sc.stopCurrentSound();
    EXPECT_EQ(sc.soundingEffects(), Lines{"SOUND_CLICK"});
    // Stopping the effect does not clear the current id, unlike stopCurrentMusic, which sets the
    // current track to -1.
    EXPECT_EQ(sc.currentSound(), SC::SOUND_SELECTION);

    // A loop asked for before the latest request goes on.
    sc.playSound(SC::SOUND_LAUGH);
    // The click from the start of the test still sounds, so this cuts and restarts it; being the
    // latest request, it is what stopCurrentSound reaches, and the laugh is left alone.
    sc.playSound(SC::SOUND_CLICK);
    sc.stopCurrentSound();
    EXPECT_EQ(sc.soundingEffects(), Lines{"SOUND_LAUGH"});
}

TEST_F(SoundControllerTest, StopsAndPlaysOfWhatIsNotThereDoNothing) {
    sc.playMusic(SC::MUSIC_INGAME1);
    sc.playSound(SC::SOUND_CROWD);
    takeEvents();
    // Ids just outside the range on both sides, and others far outside it. kSoundCount itself is
    // one past the last id. A refused request must leave the current sound unchanged as well as
    // staying silent.
    for (int id : {-1, SC::kSoundCount, 500, -100}) {
        SCOPED_TRACE(id);
        sc.stopSound(id);
        sc.playSound(id);
        EXPECT_EQ(sc.currentSound(), SC::SOUND_CROWD);
    }
    for (int id : {-1, SC::kMusicCount, 200}) {
        SCOPED_TRACE(id);
        sc.playMusic(id);
        EXPECT_EQ(sc.currentMusic(), SC::MUSIC_INGAME1);
    }
    sc.stopSound(SC::SOUND_CLICK);  // never played
    EXPECT_TRUE(takeEvents().empty());
    // The one track and the one loop started at the top, both undisturbed.
    EXPECT_EQ(device.soundingChannels().size(), 2u);

    // Nothing requested yet: stopCurrentSound has nothing to stop.
    ControllerFixture untouched;
    untouched.sc.stopCurrentSound();
    EXPECT_TRUE(untouched.events.empty());
}

TEST_F(SoundControllerTest, StoppingEveryEffect) {
    for (int id : {SC::SOUND_CRY, SC::SOUND_SOB, SC::SOUND_CLICK, SC::SOUND_DIAG1}) sc.playSound(id);
    sc.playMusic(SC::MUSIC_WELCOME);
    // 30 ticks are 1.2 s, longer than the 1 s effects, so CLICK and DIAG1 are over while the loops
    // CRY and SOB go on. Only those two may be told as stopped.
    ticks(30);  // the one-shots have ended by now
    takeEvents();
    sc.stopAllSoundEffects();
    EXPECT_EQ(takeEvents(), (Lines{"sound stop SOUND_CRY", "sound stop SOUND_SOB"}));
    EXPECT_EQ(sc.soundingEffects(), Lines{});
    // Covers the effects that ended by themselves too: after stopAllSoundEffects none of the
    // entries may hold on to a channel.
    for (int id = 0; id < SC::kSoundCount; ++id) EXPECT_FALSE(soundChannel(id).valid());
    EXPECT_EQ(soundingTracks(), 1) << "music is not an effect";
}

TEST(SoundControllerChannels, WithNoChannelFreeARequestIsSilentAndALaterOneTriesAgain) {
    // Three channels are filled exactly by one track and two loops. Loops are used because they
    // never end by themselves, so a channel comes free only when the test stops something. The
    // fixture is built by hand here to pass that number.
    ControllerFixture f(3);
    f.sc.playMusic(SC::MUSIC_WELCOME);
    f.sc.playSound(SC::SOUND_CRY);
    f.sc.playSound(SC::SOUND_CLAP);
    f.takeEvents();

    f.sc.playSound(SC::SOUND_LAUGH);
    EXPECT_FALSE(f.soundChannel(SC::SOUND_LAUGH).valid());
    // The request counts as the latest one even though it found no channel, but it is told to
    // nobody as a play.
    EXPECT_EQ(f.sc.currentSound(), SC::SOUND_LAUGH);
    EXPECT_TRUE(f.events.empty());
    EXPECT_TRUE(f.reported.empty()) << "no error";
    f.sc.stopSound(SC::SOUND_LAUGH);  // holds nothing: nothing to stop
    f.sc.playMusic(SC::MUSIC_INGAME1);  // the old track makes room for the new one
    EXPECT_TRUE(f.sc.music(SC::MUSIC_INGAME1)->isSounding());
    f.takeEvents();

    // Frees the channel the laugh could not get before. INGAME1, CRY and LAUGH then fill all
    // three.
    f.sc.stopSound(SC::SOUND_CLAP);
    f.sc.playSound(SC::SOUND_LAUGH);
    EXPECT_TRUE(f.sc.sound(SC::SOUND_LAUGH)->isSounding());

    // A track that found no channel is current without sounding; asking again retries.
    f.sc.stopMusic();
    // Takes the channel that stopMusic has just released, so that INGAME4 finds none.
    f.sc.playSound(SC::SOUND_CLAP);
    f.sc.playMusic(SC::MUSIC_INGAME4);
    EXPECT_EQ(f.sc.currentMusic(), SC::MUSIC_INGAME4);
    EXPECT_FALSE(f.musicChannel(SC::MUSIC_INGAME4).valid());
    f.sc.stopSound(SC::SOUND_CRY);
    // The id is already current, yet playMusic must try again because the track isn't sounding.
    // Here CRY's channel is free for it.
    f.sc.playMusic(SC::MUSIC_INGAME4);
    EXPECT_TRUE(f.sc.music(SC::MUSIC_INGAME4)->isSounding());
}

TEST_F(SoundControllerTest, TellsWhatHappensInTheProtocolsWords) {
    sc.setMusicVolume(40);
    sc.setSoundVolume(100);
    sc.playMusic(SC::MUSIC_WELCOME);
    sc.playSound(SC::SOUND_CLICK);
    sc.playSound(SC::SOUND_CROWD);
    ticks(5);
    sc.playMusic(SC::MUSIC_INGAME1);
    sc.stopCurrentSound();
    // CROWD is still the current id but no longer sounds, so this second call adds no line to the
    // list below.
    sc.stopCurrentSound();
    sc.setMusicVolume(0);
    EXPECT_EQ(takeEvents(), (Lines{
                                "volume music 40",
                                "volume effects 100",
                                "music play MUSIC_WELCOME",
                                "sound play SOUND_CLICK",
                                "sound play SOUND_CROWD",
                                "music stop MUSIC_WELCOME",
                                "music play MUSIC_INGAME1",
                                "sound stop SOUND_CROWD",
                                "volume music 0",
                            }));
    EXPECT_EQ(sc.currentMusicName(), "MUSIC_INGAME1");
    // Five ticks are only 0.2 s, so the click has not ended, and stopCurrentSound reached CROWD,
    // the later request.
    EXPECT_EQ(sc.soundingEffects(), Lines{"SOUND_CLICK"});
    EXPECT_EQ(sc.musicVolumePercent(), 0);
    EXPECT_EQ(sc.soundVolumePercent(), 100);
}
