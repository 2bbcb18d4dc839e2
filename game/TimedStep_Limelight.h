#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/Leaves.h"
#include "game/StageValues.h"
#include "game/Step_Limelight.h"

class Limelight;

// The mechanics every timed stage shares around its own game: the countdown clock and
// its text, time-out, the score display and its pulse, the progress bar, and the
// level-up panel with its count-ups, star row and buttons. A stage derives from this
// with its level number (its row of StageValues) and plugs in its own parts:
//
//   clockRuns()      whether its clock condition holds now (required)
//   gameTick(e)      its own logic, after the count-up and the clock of the tick
//   pressed(e)       its own presses (the panel buttons are handled before)
//   showsScore()     whether this tick writes the score display (default yes)
//   showsClock()     whether the clock text is written (default yes)
//   waitCounter()    the counter that times the panel's wait (default levelupCnt1)
//   playEffects(n)   its table of short effect names; call this one for the shared
//                    names "score", "shake" and "stopLaugh"
//
// Elements are found by name anywhere in the stage: txtTime, scoreMc (mc.scoreText),
// gameBar, levelUp (scoreBox: levelScore, bonusScore, cmpltMc, cmpltMc1, mySmiley,
// pippa.innerPippa, btnNext, btnReplay, btnHome). A missing element is skipped. These
// clips get their frame actions from here: the score display (rests on 1, asks for
// "shake" on 2), the panel (1: rests, children take presses; 3: settles, sets
// levelFlag), the star row, the completion marks (rest on 1 and on their last frame),
// Pippa on the panel (rests on 1) and the bar (never plays by itself).
class TimedStep_Limelight : public Step_Limelight {
public:
    explicit TimedStep_Limelight(int level);

    const StageValues& values() const { return values_; }

    // Per-stage fields, under the names the stages and their clips use.
    int levelTime = 0;
    int tempTime = 0;
    int gameScore = 0;
    int bonusScore = 0;
    int tempScore = 0;
    int tempScore1 = 0;
    int incrCnt = 0;
    int incrCnt1 = 0;
    int levelupCnt = 0;
    int levelupCnt1 = 0;
    bool levelFlag = false;
    bool scoreFlag = false;
    bool bonusFlag = true;
    bool canFlag = false;
    bool starFlag = false;
    bool soundFlag = false;

    // Clears the session's level-up flag and shows the clock.
    void init() override;
    // Score display, then (unless paused) count-up, clock and the stage's own tick.
    void onEnter(engine::Event& e) override;
    // Panel buttons first; every other press goes to pressed().
    void onDown(engine::Event& e) override;
    void playEffects(const std::string& name) override;
    std::optional<std::string> field(const std::string& name) const override;

    // Writes the clock text: minutes and seconds, two digits each ("03:00").
    void getGameTime(int seconds);
    static std::string clockText(int seconds);
    // Opens the level-up panel: bonus, count-up steps, total, stars.
    virtual void showLevelUp();
    // Rates the stage and stores the stars.
    void calculateStar();
    static int starsFor(StageValues::Stars rule, int secondsLeft, int score);
    static int bonusFor(int secondsLeft, int rate, int score);
    // 0: time out, the lose screen; 1: Next.
    void gameOver(int n);

    // Changes the score (never below 0) and pulses the score display.
    void addScore(int delta);
    // Plays the score display's pulse.
    void pulseScore();
    // Shows the progress bar at a frame, kept within its frames.
    void setBarFrame(int frame);
    int barFrame() const;

    // Whether the stage has been left (lost, or a panel button led on); it then runs no
    // further logic in the call that left it.
    bool hasLeft() const { return left_; }
    bool takingPresses() const { return takingPresses_; }

    // The symbols that play the shared parts. Every instance of them has the shared
    // frame actions from the moment it is made (the game's own symbols have them from
    // load).
    struct SharedParts {
        const char *score, *panel, *stars, *mark, *cheer, *bar;
    };
    static void giveSharedActions(engine::SymbolLibrary& lib, const SharedParts& parts);

    // The controller that holds this stage, or null when it runs alone.
    Limelight* controller() const;

    // An element of this stage by name (nearest the stage first), or null.
    engine::DisplayObject* element(std::string_view name) const;
    engine::Clip* clip(std::string_view name) const;
    // levelUp.scoreBox.<name>
    engine::DisplayObject* panelPart(std::string_view name) const;

protected:
    virtual bool clockRuns() const = 0;
    virtual void gameTick(engine::Event& e) {}
    virtual void pressed(engine::Event& e) {}
    virtual bool showsScore() const { return true; }
    virtual bool showsClock() const { return true; }
    virtual int& waitCounter() { return levelupCnt1; }

    // The steps of a tick, for stages that order them differently.
    void runClock();
    void runCountUp();
    void writeScore();

private:
    // Whether the stage's tree changed since `stamp` was taken here (true the first
    // time); takes it anew. What is found by name follows from the tree.
    bool treeChangedSince(std::uint64_t& stamp) const;
    void pressPanelButton(const std::string& name);
    std::string panelLabel() const;

    const StageValues& values_;
    bool left_ = false;
    bool takingPresses_ = true;
    // The score's text field, found at that tree version (alive while it stands).
    engine::TextField* scoreField_ = nullptr;
    std::uint64_t scoreFieldAt_ = 0;
    // What element() found, good while the stage's tree version is the one it was found
    // at. Until then nothing below the stage was removed, so the object is still alive.
    struct Found {
        engine::DisplayObject* object = nullptr;
        std::uint64_t version = 0;
    };
    // Element names are short: their length and first and last eight bytes tell them apart
    // well enough, at a fraction of a full hash's cost (this runs for every lookup).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            std::uint64_t head = 0, tail = 0;
            if (s.size() >= 8) {
                std::memcpy(&head, s.data(), 8);
                std::memcpy(&tail, s.data() + s.size() - 8, 8);
            } else {
                for (char c : s) head = head << 8 | static_cast<unsigned char>(c);
            }
            std::uint64_t h = (head ^ s.size()) * 0x9E3779B97F4A7C15ull ^ tail * 0xC2B2AE3D27D4EB4Full;
            return static_cast<std::size_t>(h ^ h >> 31);
        }
    };
    mutable std::unordered_map<std::string, Found, NameHash, std::equal_to<>> found_;
    mutable std::vector<const engine::Container*> searchQueue_;  // findNamed's, kept for its capacity
};
