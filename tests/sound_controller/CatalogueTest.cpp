/*
 * Checks what the sound controller makes of a sounds folder, from a damaged catalogue to the
 * game's real recordings. The table-driven test copies the fixture folder, spoils one thing in the
 * copy, builds a controller on it and expects a single report, with silence only for the listed
 * identifiers. The damage has to be done before the controller is built, because the reports are
 * checked straight after construction. The other tests build one on a folder that does not exist,
 * with no reporter, and one on the game's own folder, which must give no report at all.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "../audio/TempDir.h"
#include "Support.h"

namespace fs = std::filesystem;

namespace {

// A sounds folder like the fixture's, with one thing changed.
struct BrokenCatalogue {
    const char* what;
    // Runs on a temporary copy of the fixture, so it may delete or overwrite files freely.
    std::function<void(const fs::path& folder)> change;
    const char* problem;  // part of the one report
    // Identifiers expected to make no sound when played. Both lists are empty where the problem is
    // reported but costs nothing, as with an unknown identifier or a differing loop flag.
    std::vector<int> silentSounds;
    std::vector<int> silentMusic;
};

// The temporary stream closes at the end of the statement, so the file is complete when the
// function returns.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::trunc) << text; }

// Parses the catalogue, lets edit change it in memory and writes it back. The result is still
// valid JSON, so the case with broken syntax writes its text directly.
void editCatalogue(const fs::path& folder, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(folder / "catalogue.json"));
    edit(doc);
    writeFile(folder / "catalogue.json", doc.dump(2));
}

// Relies on the identifiers running from 0 to kSoundCount - 1 without gaps.
std::vector<int> allSounds() {
    std::vector<int> ids;
    for (int id = 0; id < SC::kSoundCount; ++id) ids.push_back(id);
    return ids;
}
std::vector<int> allMusic() {
    std::vector<int> ids;
    for (int id = 0; id < SC::kMusicCount; ++id) ids.push_back(id);
    return ids;
}

}  // namespace

TEST(SoundCatalogue, ProblemsAreReportedOnceAndOnlyTheirSoundsGoSilent) {
    const BrokenCatalogue cases[] = {
        {"no catalogue", [](const fs::path& f) { fs::remove(f / "catalogue.json"); }, "cannot read the sound catalogue",
         allSounds(), allMusic()},
        {"not JSON", [](const fs::path& f) { writeFile(f / "catalogue.json", "{\"music\": {"); }, "not valid JSON",
         allSounds(), allMusic()},
        {"not an object", [](const fs::path& f) { writeFile(f / "catalogue.json", "[1, 2]"); }, "not a JSON object",
         allSounds(), allMusic()},
        {"no effects",
         [](const fs::path& f) { editCatalogue(f, [](nlohmann::json& d) { d.erase("sounds"); }); },
         "no \"sounds\" object", allSounds(), {}},
        {"an identifier left out",
         [](const fs::path& f) { editCatalogue(f, [](nlohmann::json& d) { d["sounds"].erase("SOUND_KISS"); }); },
         "no recording for SOUND_KISS", {SC::SOUND_KISS}, {}},
        {"an entry without a file",
         [](const fs::path& f) {
             // The braces build the object {"loop": true}, which replaces the whole entry and so
             // drops its file name.
             editCatalogue(f, [](nlohmann::json& d) { d["music"]["MUSIC_YOUWIN"] = {{"loop", true}}; });
         },
         "without a file name inside the sounds folder: MUSIC_YOUWIN", {}, {SC::MUSIC_YOUWIN}},
        {"a file outside the folder",
         [](const fs::path& f) {
             // Only the file is changed; the rest of the entry stays, so the path is the single
             // thing wrong with it.
             editCatalogue(f, [](nlohmann::json& d) { d["sounds"]["SOUND_DONE"]["file"] = "../effect.wav"; });
         },
         "SOUND_DONE", {SC::SOUND_DONE}, {}},
        {"an absolute path",
         [](const fs::path& f) {
             // The path leads into the sounds folder itself, yet the entry must still go silent
             // because it is absolute.
             editCatalogue(f, [&](nlohmann::json& d) { d["sounds"]["SOUND_ADD"]["file"] = (f / "effect.wav").string(); });
         },
         "SOUND_ADD", {SC::SOUND_ADD}, {}},
        {"a missing recording",
         [](const fs::path& f) {
             editCatalogue(f, [](nlohmann::json& d) { d["sounds"]["SOUND_CUST2"]["file"] = "fan2.wav"; });
         },
         "1 recording(s) could not be loaded", {SC::SOUND_CUST2}, {}},
        {"a recording that is no recording",
         [](const fs::path& f) { writeFile(f / "track.wav", "RIFF but nothing else, really"); },
         "track.wav", {}, allMusic()},
        {"an identifier the game does not have",
         [](const fs::path& f) {
             // An extra entry takes nothing away from the known identifiers, so every sound and
             // track is still expected to play.
             editCatalogue(f, [](nlohmann::json& d) { d["sounds"]["SOUND_BANJO"] = {{"file", "effect.wav"}}; });
         },
         "does not have: SOUND_BANJO", {}, {}},
        {"a loop flag that differs",
         [](const fs::path& f) { editCatalogue(f, [](nlohmann::json& d) { d["sounds"]["SOUND_CRY"]["loop"] = false; }); },
         "disagrees on looping for SOUND_CRY (the game loops it)", {}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new folder, so damage from one cannot reach the next.
        TempDir dir;
        fs::copy(SOUNDS_FIXTURE, dir.path, fs::copy_options::recursive);
        c.change(dir.path);

        ControllerFixture f(engine::HeadlessAudioDevice::kDefaultChannels, dir.path.string());
        // An assertion, not an expectation, because the next check reads reported[0]. A wrong
        // count ends the whole test, including the cases that follow.
        ASSERT_EQ(f.reported.size(), 1u) << (f.reported.empty() ? "" : f.reported[0] + " / " + f.reported.back());
        EXPECT_NE(f.reported[0].find(c.problem), std::string::npos) << f.reported[0];
        EXPECT_EQ(f.sc.problems(), f.reported);

        // Everything else works; what is missing stays silent, without a word more.
        f.sc.setSoundVolume(100);
        for (int id = 0; id < SC::kSoundCount; ++id) {
            // A silent identifier can be played like the others: its sound object exists and it
            // becomes the current sound, but isSounding() stays false.
            f.sc.playSound(id);
            bool silent = std::find(c.silentSounds.begin(), c.silentSounds.end(), id) != c.silentSounds.end();
            EXPECT_EQ(f.sc.sound(id)->isSounding(), !silent) << SC::soundName(id);
            EXPECT_EQ(f.sc.currentSound(), id);
            // Stopped before the next one starts, so each effect is checked without the earlier
            // ones still playing.
            f.sc.stopSound(id);
        }
        for (int id = 0; id < SC::kMusicCount; ++id) {
            // Tracks are not stopped in between; each call must make the new track the current
            // one, even when it is silent.
            f.sc.playMusic(id);
            bool silent = std::find(c.silentMusic.begin(), c.silentMusic.end(), id) != c.silentMusic.end();
            EXPECT_EQ(f.sc.music(id)->isSounding(), !silent) << SC::musicName(id);
            EXPECT_EQ(f.sc.currentMusic(), id);
        }
        f.sc.stopMusic();
        f.sc.setMusicVolume(40);
        // Still the one report from construction: playing silent identifiers, stopping and
        // changing the volume have added none.
        EXPECT_EQ(f.reported.size(), 1u);
    }
}

TEST(SoundCatalogue, WithoutReporterProblemsGoToStandardError) {
    engine::ManualClock clock;
    engine::HeadlessAudioDevice device(clock);
    ::testing::internal::CaptureStderr();
    // The capture surrounds only the constructor, so the message must be written while the
    // controller is being built.
    SC sc(device, "/no/such/sounds/folder");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot read the sound catalogue /no/such/sounds/folder/catalogue.json"), std::string::npos)
        << err;
    // The problem is also kept in the controller's own list when no reporter is given.
    EXPECT_EQ(sc.problems().size(), 1u);
}

TEST(SoundCatalogue, TheGamesRecordingsAllLoad) {
    ControllerFixture f(engine::HeadlessAudioDevice::kDefaultChannels, GAME_SOUNDS);
    EXPECT_EQ(f.reported, Lines{});
    for (int id = 0; id < SC::kMusicCount; ++id) {
        // A recording number of 0 or more means the file was loaded; the duration check also rules
        // out a recording with no length.
        EXPECT_GE(f.sc.music(id)->recording(), 0) << SC::musicName(id);
        EXPECT_GT(f.device.duration(f.sc.music(id)->recording()), 0) << SC::musicName(id);
    }
    for (int id = 0; id < SC::kSoundCount; ++id) {
        EXPECT_GE(f.sc.sound(id)->recording(), 0) << SC::soundName(id);
        EXPECT_GT(f.device.duration(f.sc.sound(id)->recording()), 0) << SC::soundName(id);
    }
    // Fans 1 and 5 share a voice: one recording, two entries that sound together.
    EXPECT_EQ(f.sc.sound(SC::SOUND_CUST1)->recording(), f.sc.sound(SC::SOUND_CUST5)->recording());
    f.sc.playSound(SC::SOUND_CUST1);
    f.sc.playSound(SC::SOUND_CUST5);
    // Both names must be listed, so starting the second entry must not cut off the first, although
    // they use the same recording.
    EXPECT_EQ(f.sc.soundingEffects(), (Lines{"SOUND_CUST1", "SOUND_CUST5"}));
}
