#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/CustomSound.h"
#include "engine/audio/AudioDevice.h"

// Something the controller did that a listener outside the game may want to hear of.
struct SoundEvent {
    enum class Kind { MusicPlay, MusicStop, SoundPlay, SoundStop, MusicVolume, SoundVolume };
    Kind kind = Kind::MusicPlay;
    int id = -1;       // the identifier, for plays and stops
    std::string name;  // its constant's name ("MUSIC_WELCOME"), for plays and stops
    int percent = 0;   // the master volume set, for volume changes
    // "music play MUSIC_WELCOME", "sound stop SOUND_CLICK", "volume music 40",
    // "volume effects 100"
    std::string line() const;
};

// Every music track and sound effect of the game, addressed by the identifiers below,
// with one master volume for music and one for effects.
//
// All recordings are loaded when the controller is made, from `catalogue.json` in the
// sounds folder, which names each identifier's file; the gains and loop flags are the
// game's own, below. A missing catalogue or recording is reported once and the
// identifiers concerned stay silent; the rest of the game does not notice.
//
// Volumes: a channel's volume is the master volume of its kind times the entry's gain,
// and gains go up to 4. The controller keeps those figures as they are; the audio
// device caps what is heard at full volume.
class SoundController_Limelight {
public:
    static constexpr int MUSIC_WELCOME = 0;
    static constexpr int MUSIC_INGAME1 = 1;
    static constexpr int MUSIC_INGAME2 = 2;
    static constexpr int MUSIC_INGAME3 = 3;
    static constexpr int MUSIC_INGAME4 = 4;
    static constexpr int MUSIC_INGAME5 = 5;
    static constexpr int MUSIC_INGAME6 = 6;
    static constexpr int MUSIC_YOUWIN = 7;
    static constexpr int MUSIC_GAMEOVER = 8;
    static constexpr int kMusicCount = 9;

    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    static constexpr int SOUND_CRY = 2;
    static constexpr int SOUND_CLAP = 3;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_SOB = 5;
    static constexpr int SOUND_CLICK = 6;
    static constexpr int SOUND_DROP = 7;
    static constexpr int SOUND_SELECTION = 8;
    static constexpr int SOUND_LEVELUP = 9;
    static constexpr int SOUND_STAR1 = 10;
    static constexpr int SOUND_STAR2 = 11;
    static constexpr int SOUND_STAR3 = 12;
    static constexpr int SOUND_PERFECT = 13;
    static constexpr int SOUND_SUPERB = 14;
    static constexpr int SOUND_ACTION = 15;
    static constexpr int SOUND_CAMERA = 16;
    static constexpr int SOUND_LIGHTS = 17;
    static constexpr int SOUND_NICE = 18;
    static constexpr int SOUND_KISS = 19;
    static constexpr int SOUND_CLAPPER = 20;
    static constexpr int SOUND_WHEEL = 21;
    static constexpr int SOUND_SWICH = 22;
    static constexpr int SOUND_CAR = 23;
    static constexpr int SOUND_DOPEN = 24;
    static constexpr int SOUND_DCLOSE = 25;
    static constexpr int SOUND_RIGHT = 26;
    static constexpr int SOUND_WRONG = 27;
    static constexpr int SOUND_SWISH = 28;
    static constexpr int SOUND_PCLICK = 29;
    static constexpr int SOUND_BCLICK = 30;
    static constexpr int SOUND_ALERT = 31;
    static constexpr int SOUND_COUNTDOWN = 32;
    static constexpr int SOUND_POPAPPEAR = 33;
    static constexpr int SOUND_CAMAPPEAR = 34;
    static constexpr int SOUND_GIFT = 35;
    static constexpr int SOUND_DONE = 36;
    static constexpr int SOUND_ROLL = 37;
    static constexpr int SOUND_BSHAKE = 38;
    static constexpr int SOUND_OPTAPPEAR = 39;
    static constexpr int SOUND_TRAVEL = 40;
    static constexpr int SOUND_SURPRISE = 41;
    static constexpr int SOUND_SPARKLE = 42;
    static constexpr int SOUND_CAMERA1 = 43;
    static constexpr int SOUND_FOCUS = 44;
    static constexpr int SOUND_CARLEFT = 45;
    static constexpr int SOUND_CROWD = 46;
    static constexpr int SOUND_CCLAP = 47;
    static constexpr int SOUND_CHAPPY = 48;
    static constexpr int SOUND_CUNHAPPY = 49;
    static constexpr int SOUND_ENTRY = 50;
    static constexpr int SOUND_BREAK = 51;
    static constexpr int SOUND_ADD = 52;
    static constexpr int SOUND_FLIP = 53;
    static constexpr int SOUND_TALK = 54;
    static constexpr int SOUND_DISAPPEAR = 55;
    static constexpr int SOUND_CUST1 = 56;
    static constexpr int SOUND_TENSED1 = 57;
    static constexpr int SOUND_ANGRY1 = 58;
    static constexpr int SOUND_LAUGH1 = 59;
    static constexpr int SOUND_CUST2 = 60;
    static constexpr int SOUND_TENSED2 = 61;
    static constexpr int SOUND_ANGRY2 = 62;
    static constexpr int SOUND_LAUGH2 = 63;
    static constexpr int SOUND_CUST3 = 64;
    static constexpr int SOUND_TENSED3 = 65;
    static constexpr int SOUND_ANGRY3 = 66;
    static constexpr int SOUND_LAUGH3 = 67;
    static constexpr int SOUND_CUST4 = 68;
    static constexpr int SOUND_TENSED4 = 69;
    static constexpr int SOUND_ANGRY4 = 70;
    static constexpr int SOUND_LAUGH4 = 71;
    static constexpr int SOUND_SHAKE = 72;
    static constexpr int SOUND_DIAG1 = 73;
    static constexpr int SOUND_DIAG2 = 74;
    static constexpr int SOUND_DIAG3 = 75;
    static constexpr int SOUND_DIAG4 = 76;
    static constexpr int SOUND_FLIP1 = 77;
    static constexpr int SOUND_CAMAPPEAR1 = 78;
    static constexpr int SOUND_CAMCLICK = 79;
    static constexpr int SOUND_HORN = 80;
    static constexpr int SOUND_SCORE = 81;
    static constexpr int SOUND_BEEP = 82;
    static constexpr int SOUND_CUST5 = 83;
    static constexpr int SOUND_TENSED5 = 84;
    static constexpr int SOUND_ANGRY5 = 85;
    static constexpr int SOUND_LAUGH5 = 86;
    static constexpr int SOUND_CUST6 = 87;
    static constexpr int SOUND_TENSED6 = 88;
    static constexpr int SOUND_ANGRY6 = 89;
    static constexpr int SOUND_LAUGH6 = 90;
    static constexpr int SOUND_CUST7 = 91;
    static constexpr int SOUND_TENSED7 = 92;
    static constexpr int SOUND_ANGRY7 = 93;
    static constexpr int SOUND_LAUGH7 = 94;
    static constexpr int SOUND_CUST8 = 95;
    static constexpr int SOUND_TENSED8 = 96;
    static constexpr int SOUND_ANGRY8 = 97;
    static constexpr int SOUND_LAUGH8 = 98;
    static constexpr int SOUND_CUST9 = 99;
    static constexpr int SOUND_TENSED9 = 100;
    static constexpr int SOUND_ANGRY9 = 101;
    static constexpr int SOUND_LAUGH9 = 102;
    static constexpr int SOUND_CUST10 = 103;
    static constexpr int SOUND_TENSED10 = 104;
    static constexpr int SOUND_ANGRY10 = 105;
    static constexpr int SOUND_LAUGH10 = 106;
    static constexpr int kSoundCount = 107;

    // The tables behind the identifiers. Names are "" and gains 0 outside the range.
    static std::string musicName(int id);
    static std::string soundName(int id);
    static int musicId(const std::string& name);  // -1 for an unknown name
    static int soundId(const std::string& name);
    static double musicGain(int id);
    static double soundGain(int id);
    static bool soundLoops(int id);  // every track loops

    // Told of each problem with the catalogue or the recordings, once. Without one,
    // problems go to standard error.
    using Report = std::function<void(const std::string& problem)>;
    using Observer = std::function<void(const SoundEvent&)>;

    // The sounds folder is a name in `files` (the platform's: "sounds"); `files` is needed
    // for as long as the device plays what was loaded from it.
    SoundController_Limelight(engine::AudioDevice& device, const engine::Files& files, const std::string& soundsFolder,
                              Report report = {});
    // The same with a folder of this machine.
    SoundController_Limelight(engine::AudioDevice& device, const std::string& soundsFolder, Report report = {});
    SoundController_Limelight(const SoundController_Limelight&) = delete;
    SoundController_Limelight& operator=(const SoundController_Limelight&) = delete;

    // Makes `id` the current track and makes sure it plays: the track that already
    // plays is left alone, another one is stopped first, and the current track is
    // started again from its beginning if it was stopped.
    void playMusic(int id);
    // Stops the current track; there is none afterwards.
    void stopMusic();
    void stopCurrentMusic();
    // Stops every track but keeps the current one current.
    void stopAllMusics();
    // Starts effect `id` at the effects volume and remembers it as the latest effect.
    void playSound(int id);
    void stopSound(int id);
    // Stops the latest effect requested.
    void stopCurrentSound();
    void stopAllSoundEffects();
    // Percentages. Music: below 0 counts as 0, above 100 as 100; the current track
    // follows at once. Effects: below 0 counts as 0; every effect that has a channel
    // follows at once. Muting is volume 0: a muted track goes on playing silently.
    void setMusicVolume(int v);
    void setSoundVolume(int v);

    // For tools outside the game: plays, stops of sounding channels and volume
    // changes, as they happen.
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    // The current track's identifier name, or "none".
    std::string currentMusicName() const;
    // Effects whose channel still plays, in identifier order.
    std::vector<std::string> soundingEffects() const;
    // The last percentages set, after clamping (60 until the first set).
    int musicVolumePercent() const { return musicPercent_; }
    int soundVolumePercent() const { return soundPercent_; }

    int currentMusic() const { return currentMusicIndex; }  // -1 for none
    int currentSound() const { return currentSoundIndex; }  // -1 for none
    const CustomSound* music(int id) const;                 // null outside the range
    const CustomSound* sound(int id) const;
    const SoundTransform& musicTransform() const { return _musicTransform; }
    const SoundTransform& soundTransform() const { return _soundTransform; }
    // Everything reported while loading.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    // What the catalogue says: the file of each track and effect by identifier name (""
    // for an entry without a usable one), whether it has each kind at all, and what is
    // wrong with it.
    struct Catalogue {
        std::map<std::string, std::string> musicFiles, soundFiles;
        bool haveMusic = false, haveSounds = false;
        std::vector<std::string> problems;
    };
    static Catalogue readCatalogue(const engine::Files& files, const std::string& name);
    int recordingFor(const std::map<std::string, std::string>& files, bool listed, const std::string& name);
    void createMusicObject(int id);
    void createSoundObject(int id);
    void notify(SoundEvent::Kind kind, int id, const std::string& name, int percent = 0);

    engine::AudioDevice& device_;
    std::string folder_;
    Observer observer_;
    std::vector<std::string> problems_;
    // Loading state, only while the controller is made.
    const engine::Files* files_ = nullptr;
    std::shared_ptr<const Catalogue> catalogue_;
    std::map<std::string, int> loaded_;
    std::vector<std::string> unnamed_, loadFailures_;

    std::vector<CustomSound> musics;
    std::vector<CustomSound> sounds;
    SoundTransform _musicTransform{0.6, 0};
    SoundTransform _soundTransform{0.6, 0};
    int currentMusicIndex = -1;
    int currentSoundIndex = -1;
    int musicPercent_ = 60, soundPercent_ = 60;
};
