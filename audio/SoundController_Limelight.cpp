/*
 * Fixed tables give every track and effect its gain and loop flag, while a JSON catalogue in the
 * sounds folder supplies the file to load for it. Construction reads that catalogue, loads each
 * distinct file once, fills two vectors of CustomSound in identifier order and reports what went
 * wrong. From then on an identifier is simply an index: play, stop and volume calls check its
 * range and pass on to the CustomSound at that position. Each CustomSound reports its starts and
 * stops through a listener to notify(), which hands them to the single observer along with volume
 * changes.
 */
#include "audio/SoundController_Limelight.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/FileMemo.h"

namespace {

using SC = SoundController_Limelight;

// One table row. `name` points at a string literal, so views of it stay valid for the whole run.
struct Entry {
    int id;
    const char* name;
    double gain;
    bool loops;
};

// `#id` turns the constant's own spelling into the row's name, so catalogue keys must be spelled
// exactly like the constants. Tracks have no loop argument because all of them loop.
#define TRACK(id, gain) Entry{SC::id, #id, gain, true}
#define EFFECT(id, gain, loops) Entry{SC::id, #id, gain, loops}

// The array size comes from the header's count. A surplus row does not compile, and a forgotten
// one leaves a zeroed last row whose id 0 fails the order check below.
constexpr std::array<Entry, SC::kMusicCount> kMusic = {
    TRACK(MUSIC_WELCOME, 1),   TRACK(MUSIC_INGAME1, 1), TRACK(MUSIC_INGAME2, 0.6),
    TRACK(MUSIC_INGAME3, 0.7), TRACK(MUSIC_INGAME4, 1), TRACK(MUSIC_INGAME5, 1),
    TRACK(MUSIC_INGAME6, 1),   TRACK(MUSIC_YOUWIN, 1.5), TRACK(MUSIC_GAMEOVER, 1.5),
};

// The fans share four voice sets (fans 1, 5, 6; 2, 7; 3, 8; 4, 9, 10), and each
// voice's gain follows its set's recording.
constexpr std::array<Entry, SC::kSoundCount> kSounds = {
    EFFECT(SOUND_WATCH, 2, false),
    EFFECT(SOUND_TENSED, 2, false),
    EFFECT(SOUND_CRY, 1, true),
    EFFECT(SOUND_CLAP, 1, true),
    EFFECT(SOUND_LAUGH, 0.5, true),
    EFFECT(SOUND_SOB, 2, true),
    EFFECT(SOUND_CLICK, 1.5, false),
    EFFECT(SOUND_DROP, 1, false),
    EFFECT(SOUND_SELECTION, 4, false),
    EFFECT(SOUND_LEVELUP, 1, false),
    EFFECT(SOUND_STAR1, 1, false),
    EFFECT(SOUND_STAR2, 1, false),
    EFFECT(SOUND_STAR3, 1, false),
    EFFECT(SOUND_PERFECT, 0.7, false),
    EFFECT(SOUND_SUPERB, 0.7, false),
    EFFECT(SOUND_ACTION, 0.7, false),
    EFFECT(SOUND_CAMERA, 0.7, false),
    EFFECT(SOUND_LIGHTS, 0.7, false),
    EFFECT(SOUND_NICE, 0.7, false),
    EFFECT(SOUND_KISS, 2, false),
    EFFECT(SOUND_CLAPPER, 2, false),
    EFFECT(SOUND_WHEEL, 3, true),
    EFFECT(SOUND_SWICH, 1, false),
    EFFECT(SOUND_CAR, 2, false),
    EFFECT(SOUND_DOPEN, 0.2, false),
    EFFECT(SOUND_DCLOSE, 0.2, false),
    EFFECT(SOUND_RIGHT, 1, false),
    EFFECT(SOUND_WRONG, 1, false),
    EFFECT(SOUND_SWISH, 1.2, false),
    EFFECT(SOUND_PCLICK, 0.7, false),
    EFFECT(SOUND_BCLICK, 1, false),
    EFFECT(SOUND_ALERT, 0.4, true),
    EFFECT(SOUND_COUNTDOWN, 0.2, false),
    EFFECT(SOUND_POPAPPEAR, 1, false),
    EFFECT(SOUND_CAMAPPEAR, 1, false),
    EFFECT(SOUND_GIFT, 0.5, false),
    EFFECT(SOUND_DONE, 2.8, false),
    EFFECT(SOUND_ROLL, 2, false),
    EFFECT(SOUND_BSHAKE, 2, false),
    EFFECT(SOUND_OPTAPPEAR, 0.4, false),
    EFFECT(SOUND_TRAVEL, 0.8, false),
    EFFECT(SOUND_SURPRISE, 1, false),
    EFFECT(SOUND_SPARKLE, 1, false),
    EFFECT(SOUND_CAMERA1, 2, false),
    EFFECT(SOUND_FOCUS, 2, false),
    EFFECT(SOUND_CARLEFT, 2, false),
    EFFECT(SOUND_CROWD, 1, true),
    EFFECT(SOUND_CCLAP, 2, false),
    EFFECT(SOUND_CHAPPY, 1.5, false),
    EFFECT(SOUND_CUNHAPPY, 1.5, false),
    EFFECT(SOUND_ENTRY, 3, false),
    EFFECT(SOUND_BREAK, 2, false),
    EFFECT(SOUND_ADD, 3, false),
    EFFECT(SOUND_FLIP, 2, false),
    EFFECT(SOUND_TALK, 2, false),
    EFFECT(SOUND_DISAPPEAR, 2, false),
    EFFECT(SOUND_CUST1, 2, false),
    EFFECT(SOUND_TENSED1, 1, false),
    EFFECT(SOUND_ANGRY1, 2, false),
    EFFECT(SOUND_LAUGH1, 1, false),
    EFFECT(SOUND_CUST2, 1, false),
    EFFECT(SOUND_TENSED2, 2, false),
    EFFECT(SOUND_ANGRY2, 2, false),
    EFFECT(SOUND_LAUGH2, 1, false),
    EFFECT(SOUND_CUST3, 1, false),
    EFFECT(SOUND_TENSED3, 2, false),
    EFFECT(SOUND_ANGRY3, 2, false),
    EFFECT(SOUND_LAUGH3, 1, false),
    EFFECT(SOUND_CUST4, 2, false),
    EFFECT(SOUND_TENSED4, 2, false),
    EFFECT(SOUND_ANGRY4, 2, false),
    EFFECT(SOUND_LAUGH4, 1, false),
    EFFECT(SOUND_SHAKE, 3, false),
    EFFECT(SOUND_DIAG1, 1, false),
    EFFECT(SOUND_DIAG2, 1, false),
    EFFECT(SOUND_DIAG3, 1, false),
    EFFECT(SOUND_DIAG4, 1, false),
    EFFECT(SOUND_FLIP1, 2, false),
    EFFECT(SOUND_CAMAPPEAR1, 1, false),
    EFFECT(SOUND_CAMCLICK, 1, false),
    EFFECT(SOUND_HORN, 1, false),
    EFFECT(SOUND_SCORE, 4, false),
    EFFECT(SOUND_BEEP, 1, false),
    EFFECT(SOUND_CUST5, 2, false),
    EFFECT(SOUND_TENSED5, 1, false),
    EFFECT(SOUND_ANGRY5, 2, false),
    EFFECT(SOUND_LAUGH5, 1, false),
    EFFECT(SOUND_CUST6, 2, false),
    EFFECT(SOUND_TENSED6, 1, false),
    EFFECT(SOUND_ANGRY6, 2, false),
    EFFECT(SOUND_LAUGH6, 1, false),
    EFFECT(SOUND_CUST7, 1, false),
    EFFECT(SOUND_TENSED7, 2, false),
    EFFECT(SOUND_ANGRY7, 2, false),
    EFFECT(SOUND_LAUGH7, 1, false),
    EFFECT(SOUND_CUST8, 1, false),
    EFFECT(SOUND_TENSED8, 2, false),
    EFFECT(SOUND_ANGRY8, 2, false),
    EFFECT(SOUND_LAUGH8, 1, false),
    EFFECT(SOUND_CUST9, 2, false),
    EFFECT(SOUND_TENSED9, 2, false),
    EFFECT(SOUND_ANGRY9, 2, false),
    EFFECT(SOUND_LAUGH9, 1, false),
    EFFECT(SOUND_CUST10, 2, false),
    EFFECT(SOUND_TENSED10, 2, false),
    EFFECT(SOUND_ANGRY10, 2, false),
    EFFECT(SOUND_LAUGH10, 1, false),
};

#undef TRACK
#undef EFFECT

// Lookups use the identifier as the array index, so a row in the wrong place would give a sound
// another one's gain and name. With SOUND_CRY (2) moved to position 3, 2 != 3 stops the build.
template <std::size_t N>
constexpr bool inIdOrder(const std::array<Entry, N>& table) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].id != int(i)) return false;
    return true;
}
static_assert(inIdOrder(kMusic), "music table out of identifier order");
static_assert(inIdOrder(kSounds), "effects table out of identifier order");

// Range-checked row lookup. Null lets the public table functions fall back to "", 0 or false for a
// bad identifier.
template <std::size_t N>
const Entry* entry(const std::array<Entry, N>& table, int id) {
    return id >= 0 && id < int(N) ? &table[std::size_t(id)] : nullptr;
}
// Names to identifiers, for the catalogue and for callers that name a sound.
template <std::size_t N>
std::unordered_map<std::string_view, int> indexOf(const std::array<Entry, N>& table) {
    // The keys are views of the literals in the table, not copies, so the index may only be built
    // from rows whose names outlive it.
    std::unordered_map<std::string_view, int> index;
    for (auto& e : table) index.emplace(e.name, e.id);
    return index;
}
int idIn(const std::unordered_map<std::string_view, int>& index, std::string_view name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

// The separator goes in only once something has been written, so one part comes out bare and an
// empty list gives "".
std::string join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (auto& p : parts) out += (out.empty() ? "" : sep) + p;
    return out;
}

// Catalogue files stay inside the sounds folder: relative, and no part of the path is "..".
bool isPlainRelative(std::string_view file) {
    if (file.empty() || file.front() == '/') return false;
    // Checks the path one "/"-separated part at a time. For "fx/..", the first part is "fx"; then
    // start is 3, find() returns npos, min() cuts that to 5, and the part ".." is refused. A name
    // such as "a..b" passes, since only a whole part counts. After the last part, start passes the
    // size and ends the loop.
    for (std::size_t start = 0; start <= file.size();) {
        std::size_t end = std::min(file.find('/', start), file.size());
        if (file.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// Plays and stops are written with the name, volume changes with the percentage; the numeric id is
// left out. A kind outside the enumeration gives an empty line.
std::string SoundEvent::line() const {
    switch (kind) {
    case Kind::MusicPlay: return "music play " + name;
    case Kind::MusicStop: return "music stop " + name;
    case Kind::SoundPlay: return "sound play " + name;
    case Kind::SoundStop: return "sound stop " + name;
    case Kind::MusicVolume: return "volume music " + std::to_string(percent);
    case Kind::SoundVolume: return "volume effects " + std::to_string(percent);
    }
    return {};
}

std::string SC::musicName(int id) {
    auto* e = entry(kMusic, id);
    return e ? e->name : "";
}
std::string SC::soundName(int id) {
    auto* e = entry(kSounds, id);
    return e ? e->name : "";
}
int SC::musicId(const std::string& name) {
    // Built on the first call and kept for the rest of the run; initialisation of a local static
    // is thread-safe.
    static const auto index = indexOf(kMusic);
    return idIn(index, name);
}
int SC::soundId(const std::string& name) {
    static const auto index = indexOf(kSounds);
    return idIn(index, name);
}
double SC::musicGain(int id) {
    auto* e = entry(kMusic, id);
    return e ? e->gain : 0;
}
double SC::soundGain(int id) {
    auto* e = entry(kSounds, id);
    return e ? e->gain : 0;
}
bool SC::soundLoops(int id) {
    auto* e = entry(kSounds, id);
    return e && e->loops;
}

SC::SoundController_Limelight(engine::AudioDevice& device, const std::string& soundsFolder, Report report)
    : SoundController_Limelight(device, engine::systemFiles(), soundsFolder, std::move(report)) {}

// Does all the loading up front; playback later never touches files through this class. The order
// matters: the catalogue must be there before the sounds are created, and the summaries below need
// the lists that creating them fills.
SC::SoundController_Limelight(engine::AudioDevice& device, const engine::Files& files, const std::string& soundsFolder,
                              Report report)
    : device_(device), folder_(soundsFolder), files_(&files) {
    // The catalogue is read once per process while it stays unchanged.
    static engine::FileMemo<std::shared_ptr<const Catalogue>> catalogues;
    // The memoised catalogue is shared between controllers, hence the pointer to const: nobody may
    // alter it after it has been read.
    catalogue_ = catalogues.get(files, engine::fileIn(soundsFolder, "catalogue.json"), [&files](const std::string& name) {
        return std::make_shared<const Catalogue>(readCatalogue(files, name));
    });
    // Copied, so a controller that gets an already read catalogue still reports its problems, and
    // the ones found below stay out of the shared object.
    problems_ = catalogue_->problems;
    // The vectors grow only during construction, so pointers handed out later by music() and
    // sound() stay valid as long as the controller lives.
    musics.reserve(kMusicCount);
    sounds.reserve(kSoundCount);
    // Ascending order makes vector position equal identifier, which every later lookup relies on.
    for (int id = 0; id < kMusicCount; ++id) createMusicObject(id);
    for (int id = 0; id < kSoundCount; ++id) createSoundObject(id);
    // Names are collected over both kinds and reported in one message rather than one per silent
    // sound.
    if (!unnamed_.empty())
        problems_.push_back("the sound catalogue gives no recording for " + join(unnamed_, ", ") +
                            "; they stay silent");
    if (!loadFailures_.empty())
        problems_.push_back(std::to_string(loadFailures_.size()) +
                            " recording(s) could not be loaded, their sounds stay silent: " +
                            join(loadFailures_, "; "));
    // Drops what only loading needed. recordingFor() uses the catalogue, files_ and loaded_, so no
    // sound can be created after this point.
    catalogue_.reset();
    files_ = nullptr;
    loaded_.clear();
    unnamed_.clear();
    loadFailures_.clear();

    // Reporting comes last, when all sounds exist; the messages also stay available through
    // problems().
    for (auto& p : problems_) {
        if (report)
            report(p);
        else
            std::cerr << "Limelight sound: " << p << "\n";
    }
}

// Never fails outright: whatever is wrong becomes a text in `problems`. The early returns leave
// haveMusic and haveSounds false, which keeps recordingFor() from listing every identifier as
// missing on top of the one real cause.
SC::Catalogue SC::readCatalogue(const engine::Files& from, const std::string& catalogueFile) {
    Catalogue c;
    const std::string path = from.path(catalogueFile);
    std::string text, why;
    if (!from.read(catalogueFile, text, why)) {
        c.problems.push_back("cannot read the sound catalogue " + path + ": " + why + "; the game plays without sound");
        return c;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        c.problems.push_back("the sound catalogue " + path + " is not valid JSON (" + e.what() +
                             "); the game plays without sound");
        return c;
    }
    // Valid JSON can still be an array or a number. Without this check it would be reported twice,
    // as lacking "music" and as lacking "sounds".
    if (!doc.is_object()) {
        c.problems.push_back("the sound catalogue " + path + " is not a JSON object; the game plays without sound");
        return c;
    }
    std::vector<std::string> unknown, broken, loopDiffers;
    // Reads one section into `files` and returns whether the section exists. The three lists above
    // are shared by both calls, so each kind of mistake gives one message for the whole catalogue.
    auto readKind = [&](const char* kind, std::map<std::string, std::string>& files, bool music) {
        auto it = doc.find(kind);
        if (it == doc.end() || !it->is_object()) {
            c.problems.push_back("the sound catalogue " + path + " has no \"" + kind + "\" object; " +
                                 (music ? "the music" : "the effects") + " stay silent");
            return false;
        }
        for (auto& [name, item] : it->items()) {
            // Each section is matched against its own table only, so a track's name under "sounds"
            // counts as unknown.
            int id = music ? musicId(name) : soundId(name);
            if (id < 0) {
                unknown.push_back(name);
                continue;
            }
            // The order of the tests matters: an item that is no object becomes end() and stops at
            // the first test, and is_string() must hold before get<std::string>(), which throws
            // for other types.
            auto file = item.is_object() ? item.find("file") : item.end();
            if (file == item.end() || !file->is_string() || !isPlainRelative(file->get<std::string>())) {
                broken.push_back(name);
                files[name] = "";  // reported here, not again as missing
                continue;
            }
            files[name] = file->get<std::string>();
            // The catalogue's "loop" is only compared, never applied; the table decides. SOUND_CRY
            // with "loop": false still loops and is listed as "SOUND_CRY (the game loops it)". A
            // missing or non-boolean value is accepted without a message.
            bool loops = music || soundLoops(id);
            auto loop = item.find("loop");
            if (loop != item.end() && loop->is_boolean() && loop->get<bool>() != loops)
                loopDiffers.push_back(name + (loops ? " (the game loops it)" : " (the game plays it once)"));
        }
        return true;
    };
    c.haveMusic = readKind("music", c.musicFiles, true);
    c.haveSounds = readKind("sounds", c.soundFiles, false);
    if (!unknown.empty())
        c.problems.push_back("the sound catalogue " + path + " names identifiers the game does not have: " +
                             join(unknown, ", "));
    if (!broken.empty())
        c.problems.push_back("the sound catalogue " + path +
                             " has entries without a file name inside the sounds folder: " + join(broken, ", "));
    if (!loopDiffers.empty())
        c.problems.push_back("the sound catalogue " + path + " disagrees on looping for " + join(loopDiffers, ", "));
    return c;
}

// Turns an identifier name into the device's recording number, or -1 for a sound that stays
// silent. `listed` says whether the catalogue has this kind's section at all.
int SC::recordingFor(const std::map<std::string, std::string>& files, bool listed, const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) {
        // A catalogue without this kind at all has been reported already.
        if (listed) unnamed_.push_back(name);
        return -1;
    }
    // An empty file name marks an entry readCatalogue() already reported as broken.
    if (it->second.empty()) return -1;
    // The fans' voice sets are shared: one recording, several entries.
    if (auto done = loaded_.find(it->second); done != loaded_.end()) return done->second;
    std::string error;
    int recording = device_.load(*files_, engine::fileIn(folder_, it->second), error);
    if (recording < 0) loadFailures_.push_back(error);
    // Failures are remembered too: when several entries share a file that cannot be loaded, the
    // later ones find -1 here, so it is tried and reported once.
    loaded_[it->second] = recording;
    return recording;
}

// Must be called with consecutive identifiers from 0, because the new element always lands at the
// end of the vector.
void SC::createMusicObject(int id) {
    const Entry& e = kMusic[std::size_t(id)];
    CustomSound& s = musics.emplace_back(device_, recordingFor(catalogue_->musicFiles, catalogue_->haveMusic, e.name));
    s.setCustomVolume(e.gain);
    s.setLoop(true);
    // The listener keeps `this`, so the controller must stay at one address; that is why it cannot
    // be copied.
    s.setListener([this, id](bool started) {
        notify(started ? SoundEvent::Kind::MusicPlay : SoundEvent::Kind::MusicStop, id, musicName(id));
    });
}

// Works like createMusicObject(), except that looping comes from the table row.
void SC::createSoundObject(int id) {
    const Entry& e = kSounds[std::size_t(id)];
    CustomSound& s = sounds.emplace_back(device_, recordingFor(catalogue_->soundFiles, catalogue_->haveSounds, e.name));
    s.setCustomVolume(e.gain);
    s.setLoop(e.loops);
    s.setListener([this, id](bool started) {
        notify(started ? SoundEvent::Kind::SoundPlay : SoundEvent::Kind::SoundStop, id, soundName(id));
    });
}

// Calls the observer directly, in the middle of the play, stop or volume call that caused the
// event.
void SC::notify(SoundEvent::Kind kind, int id, const std::string& name, int percent) {
    if (observer_) observer_(SoundEvent{kind, id, name, percent});
}

void SC::playMusic(int id) {
    if (id < 0 || id >= kMusicCount) return;
    // Stopping the old track first means the observer hears its stop before the new track's start.
    if (currentMusicIndex >= 0 && currentMusicIndex != id) stopMusic();
    // A new track starts; the current one starts again only if it was stopped.
    CustomSound& track = musics[std::size_t(id)];
    // The channel is invalid after stopAllMusics() or when none was free, so asking for the
    // current track again then starts it. At the initial master of 0.6, MUSIC_INGAME2 with gain
    // 0.6 starts at 0.36.
    if (id != currentMusicIndex || !track.channel().valid()) track.playSound(_musicTransform);
    // Set even if no channel was free, so the track is current though silent. It is set after the
    // start event: on a change of track, an observer asking for the current one during that event
    // still gets "none".
    currentMusicIndex = id;
}

void SC::stopMusic() {
    // The index is cleared after the stop, so an observer told of the stop still sees this track
    // as current.
    if (currentMusicIndex >= 0) musics[std::size_t(currentMusicIndex)].stopSound();
    currentMusicIndex = -1;
}

void SC::stopCurrentMusic() { stopMusic(); }

void SC::stopAllMusics() {
    // Tracks without a channel return at once and cause no event.
    for (auto& m : musics) m.stopSound();
}

void SC::playSound(int id) {
    if (id < 0 || id >= kSoundCount) return;
    // Remembered before the attempt, so the latest effect is the one last requested, whether or
    // not it could sound.
    currentSoundIndex = id;
    sounds[std::size_t(id)].playSound(_soundTransform);
}

void SC::stopSound(int id) {
    if (id >= 0 && id < kSoundCount) sounds[std::size_t(id)].stopSound();
}

// Before the first effect the index is -1, which stopSound() ignores. The index is kept
// afterwards, so a repeated call does nothing more.
void SC::stopCurrentSound() { stopSound(currentSoundIndex); }

void SC::stopAllSoundEffects() {
    for (auto& s : sounds) s.stopSound();
}

void SC::setMusicVolume(int v) {
    v = std::clamp(v, 0, 100);
    // The master is kept as a fraction for later starts, while CustomSound::setVolume() takes the
    // percentage and divides by 100 itself. At 40 and gain 0.6 both ways give 0.24.
    _musicTransform.volume = v / 100.0;
    musicPercent_ = v;
    // Only the current track needs adjusting: playMusic() stops the previous one, and others pick
    // up the new master when they start.
    if (currentMusicIndex >= 0) musics[std::size_t(currentMusicIndex)].setVolume(v);
    notify(SoundEvent::Kind::MusicVolume, -1, "", v);
}

void SC::setSoundVolume(int v) {
    // Only the lower bound: effects have no ceiling of their own (the device caps
    // what is heard).
    v = std::max(v, 0);
    _soundTransform.volume = v / 100.0;
    soundPercent_ = v;
    // Effects can overlap, so all are visited; those without a channel ignore the call. At 150,
    // SOUND_SELECTION with gain 4 is set to 6.
    for (auto& s : sounds) s.setVolume(v);
    notify(SoundEvent::Kind::SoundVolume, -1, "", v);
}

// Names the track that is current, not one that is heard: after stopAllMusics() the name is still
// given.
std::string SC::currentMusicName() const {
    return currentMusicIndex >= 0 ? musicName(currentMusicIndex) : std::string("none");
}

// Asks the device about each channel, so a one-shot that has run out is left out even though its
// CustomSound still holds the channel.
std::vector<std::string> SC::soundingEffects() const {
    std::vector<std::string> out;
    for (int id = 0; id < kSoundCount; ++id)
        if (sounds[std::size_t(id)].isSounding()) out.push_back(soundName(id));
    return out;
}

const CustomSound* SC::music(int id) const {
    return id >= 0 && id < kMusicCount ? &musics[std::size_t(id)] : nullptr;
}

const CustomSound* SC::sound(int id) const {
    return id >= 0 && id < kSoundCount ? &sounds[std::size_t(id)] : nullptr;
}
