/*
 * Checks the music and effects toggles against the global mute flags, the frame they show and the
 * sound volumes. Tests press an element by its path and then compare flag, frame, volume and the
 * log of sound commands in heard. Frame 1 stands for sound on and frame 2 for muted, and the two
 * frames carry differently named elements, so a toggle is pressed through another name once it has
 * changed.
 */
#include "GameFixture.h"
#include "audio/SoundSymbol1_Limelight.h"
#include "audio/SoundSymbol_Limelight.h"
#include "engine/display/Leaves.h"

namespace {
struct ToggleTest : GameFixture {
    SoundSymbol_Limelight* musicToggle() const { return findAs<SoundSymbol_Limelight>("musicToggle"); }
    SoundSymbol1_Limelight* effectsToggle() const { return findAs<SoundSymbol1_Limelight>("effectsToggle"); }
};
}  // namespace

TEST_F(ToggleTest, ANewToggleShowsTheFlagSetElsewhere) {
    struct Case {
        bool musicOff, soundOff;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.musicOff << c.soundOff);
        // The flags are set before the toggles are created, because the test is about the frame a
        // new toggle picks from them.
        Limelight::musicOff = c.musicOff;
        Limelight::soundOff = c.soundOff;
        auto music = lib.createAs<SoundSymbol_Limelight>("SoundSymbol_Limelight");
        auto effects = lib.createAs<SoundSymbol1_Limelight>("SoundSymbol1_Limelight");
        ASSERT_TRUE(music && effects);
        EXPECT_EQ(music->currentFrame(), c.musicOff ? 2 : 1);
        EXPECT_EQ(effects->currentFrame(), c.soundOff ? 2 : 1);
        EXPECT_EQ(music->childByName(c.musicOff ? "s2" : "s1") != nullptr, true);
        // They hold their frame: nothing plays them on.
        game->addChild(music);
        game->addChild(effects);
        // An odd number of ticks: a looping two-frame clip left playing would end on its other
        // frame, while an even number would bring it back unnoticed.
        platform.tick(5);
        EXPECT_EQ(music->currentFrame(), c.musicOff ? 2 : 1);
        EXPECT_EQ(effects->currentFrame(), c.soundOff ? 2 : 1);
        game->removeChild(music.get());
        game->removeChild(effects.get());
    }
}

TEST_F(ToggleTest, MutingMusicSilencesTheTrackWithoutStoppingIt) {
    // The later expectations rest on this start: the welcome track playing at volume 40.
    ASSERT_EQ(music(), "MUSIC_WELCOME");
    ASSERT_EQ(musicVolume(), 40);
    // Drops the commands logged so far, since the whole log is compared at the end.
    heard.clear();
    EXPECT_EQ(tap("musicToggle.s1"), "s1");
    EXPECT_TRUE(Limelight::musicOff);
    EXPECT_EQ(musicToggle()->currentFrame(), 2);
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(music(), "MUSIC_WELCOME");
    platform.tick(10);
    EXPECT_EQ(tap("musicToggle.s2"), "s2");
    EXPECT_FALSE(Limelight::musicOff);
    EXPECT_EQ(musicToggle()->currentFrame(), 1);
    EXPECT_EQ(musicVolume(), 40);
    // The track went on silently and was neither stopped nor started again; no click.
    EXPECT_EQ(heard, (std::vector<std::string>{"volume music 0", "volume music 40"}));
    EXPECT_EQ(effectsVolume(), 100);
}

TEST_F(ToggleTest, UnmutingEffectsGivesTheStartUpLevelWhateverTheyWereBefore) {
    // A level other than 100, so that restoring the earlier level (80) and going to the start-up
    // level (100) give different results.
    Limelight::soundController->setSoundVolume(80);
    heard.clear();
    tap("effectsToggle.s3");
    EXPECT_TRUE(Limelight::soundOff);
    EXPECT_EQ(effectsToggle()->currentFrame(), 2);
    EXPECT_EQ(effectsVolume(), 0);
    tap("effectsToggle.s4");
    EXPECT_FALSE(Limelight::soundOff);
    EXPECT_EQ(effectsToggle()->currentFrame(), 1);
    EXPECT_EQ(effectsVolume(), 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"volume effects 0", "volume effects 100"}));
    // The music was never touched.
    EXPECT_FALSE(Limelight::musicOff);
    EXPECT_EQ(musicVolume(), 40);
}

TEST_F(ToggleTest, EachToggleAnswersOnlyItsOwnTwoElements) {
    // An element of the other toggle's names inside this toggle, and the toggle itself.
    auto stray = std::make_shared<engine::Clip>();
    stray->setName("s3");
    musicToggle()->addChild(stray);
    for (engine::DisplayObject* target : {static_cast<engine::DisplayObject*>(stray.get()),
                                          static_cast<engine::DisplayObject*>(musicToggle())}) {
        // The event is handed straight to the toggle, without hit testing, so its handler has to
        // decide by the target alone.
        engine::Event e{engine::EventType::Click, target->weak_from_this(), nullptr, {}};
        musicToggle()->deliver(e);
    }
    EXPECT_FALSE(Limelight::musicOff);
    EXPECT_FALSE(Limelight::soundOff);
    EXPECT_EQ(musicToggle()->currentFrame(), 1);
    EXPECT_EQ(musicVolume(), 40);
    EXPECT_EQ(effectsVolume(), 100);
}

TEST_F(ToggleTest, AfterRemoveAPressDoesNothing) {
    // Without this check, a toggle that had not listened in the first place would pass the test
    // too.
    ASSERT_TRUE(musicToggle()->listening());
    musicToggle()->remove();
    effectsToggle()->remove();
    EXPECT_FALSE(musicToggle()->listening());
    tap("musicToggle.s1");
    tap("effectsToggle.s3");
    EXPECT_FALSE(Limelight::musicOff);
    EXPECT_FALSE(Limelight::soundOff);
    EXPECT_EQ(musicVolume(), 40);
}

TEST_F(ToggleTest, AToggleWorksWithoutASoundController) {
    // With no controller there is no volume to compare; the flag and the frame must still change.
    Limelight::soundController.reset();
    tap("musicToggle.s1");
    EXPECT_TRUE(Limelight::musicOff);
    EXPECT_EQ(musicToggle()->currentFrame(), 2);
}
