/*
 * Runs what timed stages share: the clock, the score display, the level-end panel and the ways out
 * of the stage. Each onEnter writes the score and then, unless paused, advances the count-up, the
 * clock and the stage's own gameTick. showLevelUp() fixes the bonus and starts the panel, whose
 * frame 3 script sets levelFlag; that lets runCountUp() count and then start the star row, and the
 * row's last script sets Limelight::starFlag, which opens the panel's buttons. Once left_ is set,
 * ticks and presses do nothing more.
 */
#include "game/TimedStep_Limelight.h"

#include <cstdio>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "game/Limelight.h"
#include "game/SymbolScripts.h"

using SC = SoundController_Limelight;

namespace {

// A level without a row gets the defaults: no time, no bonus and null field pointers, which is why
// the session fields are tested before each write.
const StageValues& rowFor(int level) {
    static const StageValues none{};
    const StageValues* v = stageValues(level);
    return v ? *v : none;
}

SC* sound() { return Limelight::soundController.get(); }
void playSound(int id) {
    if (SC* s = sound()) s->playSound(id);
}
void stopSound(int id) {
    if (SC* s = sound()) s->stopSound(id);
}
void stopAllSoundEffects() {
    if (SC* s = sound()) s->stopAllSoundEffects();
}

// Breadth first, so the element nearest the stage wins.
engine::DisplayObject* findNamed(const engine::Container& root, std::string_view name,
                                 std::vector<const engine::Container*>& queue) {
    // The queue belongs to the caller, so its capacity is reused from one search to the next. The
    // root's own name is not tested, only those of its descendants.
    queue.clear();
    queue.push_back(&root);
    // Goes by index because push_back may reallocate the queue during the loop, which would
    // invalidate iterators.
    for (size_t next = 0; next < queue.size(); ++next) {
        const engine::Container* c = queue[next];
        for (const auto& child : c->children()) {
            const std::string& n = child->name();
            // Length and first letter first: most names differ there, without a call.
            if (n.size() == name.size() && (name.empty() || n[0] == name[0]) && n == name) return child.get();
            if (auto* sub = child->asContainer()) queue.push_back(sub);
        }
    }
    return nullptr;
}

TimedStep_Limelight* timedStageOf(engine::Clip& c) { return dynamic_cast<TimedStep_Limelight*>(Step_Limelight::of(&c)); }

void setText(engine::DisplayObject* o, const std::string& text) {
    if (auto* t = dynamic_cast<engine::TextField*>(o)) t->setText(text);
}

// A mark that has shown stays shown: playing on from its last frame would wrap to the
// hidden frame 1.
void showMark(engine::DisplayObject* o) {
    if (auto* c = engine::asClip(o); c && c->currentFrame() < c->totalFrames()) c->play();
}

}  // namespace

TimedStep_Limelight::TimedStep_Limelight(int level) : values_(rowFor(level)) { levelTime = values_.timeLimit; }

engine::DisplayObject* TimedStep_Limelight::element(std::string_view name) const {
    // Version 0 is never a tree version (every change takes a new count from 1 on), so a
    // new entry is never taken as found.
    const std::uint64_t version = treeVersion();
    auto it = found_.find(name);
    // A miss is remembered too: a null object stays the answer until the tree version changes, so
    // asking each tick for an element the stage lacks costs no new search.
    if (it != found_.end() && it->second.version == version && version != 0) return it->second.object;
    engine::DisplayObject* o = findNamed(*this, name, searchQueue_);
    // The name is copied into a string only for a new entry; later lookups work from the
    // string_view.
    if (it == found_.end()) it = found_.emplace(std::string(name), Found{}).first;
    it->second = {o, version};
    return o;
}

// Each caller keeps its own stamp, so one caller noticing a change does not hide it from another.
// The stamp is updated by the call itself: asking again without a change gives false.
bool TimedStep_Limelight::treeChangedSince(std::uint64_t& stamp) const {
    // Version 0 is never a tree version, as in element().
    const std::uint64_t version = treeVersion();
    if (version != 0 && version == stamp) return false;
    stamp = version;
    return true;
}

engine::Clip* TimedStep_Limelight::clip(std::string_view name) const {
    engine::DisplayObject* o = element(name);
    return o ? o->asClip() : nullptr;
}

// Goes down levelUp and scoreBox by name instead of searching the whole stage, so an element
// elsewhere with the same name is not taken for the panel's.
engine::DisplayObject* TimedStep_Limelight::panelPart(std::string_view name) const {
    auto* panel = engine::asContainer(element("levelUp"));
    if (!panel) return nullptr;
    auto* box = engine::asContainer(panel->childByName("scoreBox"));
    return box ? box->childByName(name) : nullptr;
}

// Null when the stage stands under no Limelight. Callers test for that and still update the
// session fields and flags.
Limelight* TimedStep_Limelight::controller() const {
    for (engine::Container* p = parent(); p; p = p->parent())
        if (auto* g = dynamic_cast<Limelight*>(p)) return g;
    return nullptr;
}

void TimedStep_Limelight::init() {
    Limelight::isLevelUp = false;
    // Writes the full time at once; otherwise the field would keep its old text until the first
    // second had passed.
    getGameTime(levelTime);
}

// ---------------------------------------------------------------- tick

void TimedStep_Limelight::onEnter(engine::Event& e) {
    if (left_) return;
    // Comes before the pause test, so the score shown stays current while the game is paused.
    if (showsScore()) writeScore();
    if (Limelight::Paused) return;
    runCountUp();
    runClock();
    // runClock() may just have ended the level through gameOver(0), and the stage's own game must
    // not tick after that.
    if (left_) return;
    gameTick(e);
}

void TimedStep_Limelight::writeScore() {
    // The field is looked for again only after the tree changed (it is written every tick).
    if (treeChangedSince(scoreFieldAt_)) {
        // Cleared before the search, so that a field no longer found in the tree is not written
        // to.
        scoreField_ = nullptr;
        if (auto* score = engine::asContainer(element("scoreMc")))
            if (auto* mc = engine::asContainer(score->childByName("mc")))
                scoreField_ = dynamic_cast<engine::TextField*>(mc->childByName("scoreText"));
    }
    if (scoreField_) scoreField_->setText(std::to_string(gameScore));
}

void TimedStep_Limelight::runClock() {
    // The test on levelTime also means that a stage starting with no time never runs out of it.
    if (left_ || !clockRuns() || levelTime <= 0) return;
    // A second lasts 25 ticks: 24 of them raise tempTime from 0 to 24, and the next resets it and
    // takes the second off. A clock of 60 therefore ends after 1500 running ticks.
    if (tempTime < 24) {
        ++tempTime;
        return;
    }
    tempTime = 0;
    --levelTime;
    getGameTime(levelTime);
    if (levelTime <= 0) gameOver(0);
}

std::string TimedStep_Limelight::clockText(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[16];
    // 125 seconds give "02:05". Minutes are not capped at 59, so 3600 gives "60:00".
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

void TimedStep_Limelight::getGameTime(int seconds) {
    if (showsClock()) setText(element("txtTime"), clockText(seconds));
}

// ---------------------------------------------------------------- score, bar

void TimedStep_Limelight::pulseScore() {
    // The display rests on frame 1; playing on takes it to frame 2, whose script asks the stage
    // for "shake".
    if (engine::Clip* s = clip("scoreMc")) s->play();
}

void TimedStep_Limelight::addScore(int delta) {
    gameScore += delta;
    // The score never goes below zero: 30 with a delta of -50 becomes 0, and the display still
    // pulses.
    if (gameScore < 0) gameScore = 0;
    pulseScore();
}

void TimedStep_Limelight::setBarFrame(int frame) {
    engine::Clip* b = clip("gameBar");
    if (!b) return;
    // Clamped to the bar's own frames, so callers may pass a computed fill without checking it
    // first.
    if (frame < 1) frame = 1;
    if (frame > b->totalFrames()) frame = b->totalFrames();
    b->gotoAndStop(frame);
}

int TimedStep_Limelight::barFrame() const {
    engine::Clip* b = clip("gameBar");
    // Frames count from 1, so 0 can only mean that there is no bar.
    return b ? b->currentFrame() : 0;
}

// ---------------------------------------------------------------- level end

int TimedStep_Limelight::bonusFor(int secondsLeft, int rate, int score) {
    int bonus = secondsLeft > 0 ? secondsLeft * rate : 0;
    // The bonus is kept below the score. With 40 seconds at rate 10 and a score of 300, 400 is cut
    // to 250; with a score of 30 the cut gives -20, which the next line turns into 0.
    if (bonus >= score) bonus = score - 50;
    return bonus < 0 ? 0 : bonus;
}

int TimedStep_Limelight::starsFor(StageValues::Stars rule, int secondsLeft, int score) {
    // The limits themselves fall to the lower rating: a score of 700 gives 2 stars and 300 gives
    // 1, just as 60 seconds left give 2 and 30 give 1.
    if (rule == StageValues::Stars::ByScore) return score > 700 ? 3 : score > 300 ? 2 : 1;
    return secondsLeft > 60 ? 3 : secondsLeft > 30 ? 2 : 1;
}

void TimedStep_Limelight::calculateStar() {
    int n = starsFor(values_.stars, levelTime, gameScore);
    // The star row's frame scripts read this value to decide where to stop, so it must be set
    // before the row plays.
    Limelight::star = n;
    if (values_.starField) *values_.starField = n;
    stopAllSoundEffects();
}

void TimedStep_Limelight::showLevelUp() {
    if (left_) return;
    if (values_.panelStopsLaugh) {
        stopSound(SC::SOUND_LAUGH);
        stopSound(SC::SOUND_WHEEL);
    }
    bonusScore = bonusFor(levelTime, values_.bonusRate, gameScore);
    // About a tenth of the total per tick: 340 gives steps of 34. A total under 10 gives a step of
    // 0, and the random part in runCountUp() then does the counting.
    incrCnt = gameScore / 10;
    incrCnt1 = bonusScore / 10;
    // Stored before the count-up starts, so the session has the full total even if the player
    // leaves while the numbers are still running.
    if (values_.totalField) *values_.totalField = gameScore + bonusScore;
    // With the ByScore rule nothing is rated here; the stage has to call calculateStar() itself.
    if (values_.stars == StageValues::Stars::BySecondsLeft) calculateStar();
    stopAllSoundEffects();
    // A panel left after its stars (by the back key or pause, then Home) leaves the
    // flag set; this panel's buttons must still wait for this panel's stars.
    Limelight::starFlag = false;
    // Starting from frame 2 passes the resting frame 1; the panel then stops on frame 3, where its
    // script sets levelFlag.
    if (engine::Clip* panel = clip("levelUp")) panel->gotoAndPlay(2);
    Limelight::isLevelUp = true;
}

std::string TimedStep_Limelight::panelLabel() const {
    engine::Clip* panel = clip("levelUp");
    return panel ? panel->currentLabel() : std::string{};
}

// A small state machine moved on once per tick: wait, count score and bonus side by side, then
// start the stars. The flags carry the state between ticks, so the order of the blocks matters: a
// count that ends in this tick can start the stars in the same tick.
void TimedStep_Limelight::runCountUp() {
    int& wait = waitCounter();
    if (levelFlag) {
        // The counter is raised before the test, so waitTicks of 0 and of 1 both start counting on
        // the first tick.
        if (++wait >= values_.waitTicks) {
            wait = 0;
            levelFlag = false;
            scoreFlag = true;
            bonusFlag = true;
        }
    }
    const bool counted = values_.countSound != StageValues::CountSound::Silent;
    if (scoreFlag) {
        if (!soundFlag) {
            soundFlag = true;
            if (counted) playEffects("score");
        }
        ++levelupCnt;
        // With a score of 340 and a step of 34, each tick adds 34 to 63. The cap stops an
        // overshoot, and once less than 34 remains the number jumps straight to 340, so the
        // equality test below is sure to be met.
        if (gameScore - tempScore >= incrCnt) {
            tempScore += incrCnt + random(30);
            if (tempScore > gameScore) tempScore = gameScore;
        } else {
            tempScore = gameScore;
        }
        setText(panelPart("levelScore"), std::to_string(tempScore));
        if (tempScore == gameScore) {
            scoreFlag = false;
            soundFlag = false;
            showMark(panelPart("cmpltMc"));
        }
    }
    // The bonus does not wait for the score count, only for the panel to be on "end".
    if (bonusFlag && !levelFlag && panelLabel() == "end") {
        if (!soundFlag) soundFlag = true;
        ++levelupCnt1;
        if (bonusScore - tempScore1 >= incrCnt1) {
            tempScore1 += incrCnt1 + random(10);
            if (tempScore1 > bonusScore) tempScore1 = bonusScore;
        } else {
            tempScore1 = bonusScore;
        }
        setText(panelPart("bonusScore"), std::to_string(tempScore1));
        if (tempScore1 == bonusScore) {
            bonusFlag = false;
            showMark(panelPart("cmpltMc1"));
            // For UntilBonusDone this can silence the sound while the score is still counting;
            // UntilBothDone leaves it to the block below.
            if (values_.countSound != StageValues::CountSound::UntilBothDone) stopSound(SC::SOUND_SCORE);
        }
    }
    // Stays true on later ticks as well; the stage's starFlag is what lets the block after it run
    // only once.
    if (!bonusFlag && !scoreFlag) {
        canFlag = true;
        if (counted) stopSound(SC::SOUND_SCORE);
    }
    // This starFlag is the stage's own and says the star row has been started. Limelight::starFlag
    // says the row has finished, and is the one the buttons wait for.
    if (canFlag && !starFlag) {
        starFlag = true;
        stopSound(SC::SOUND_SCORE);
        showMark(panelPart("cmpltMc"));
        if (auto* row = engine::asClip(panelPart("mySmiley"))) row->gotoAndPlay(2);
        if (auto* pippa = engine::asContainer(panelPart("pippa")))
            if (auto* inner = engine::asClip(pippa->childByName("innerPippa"))) inner->gotoAndPlay(2);
    }
}

// ---------------------------------------------------------------- leaving

void TimedStep_Limelight::gameOver(int n) {
    // The first way out wins: a later call cannot overwrite the totals or change the screen again.
    if (left_) return;
    Limelight* game = controller();
    if (n == 0) {
        stopAllSoundEffects();
        // Time ran out, so the total is the score alone, without a bonus. On the other path
        // showLevelUp() has already stored the sum.
        if (values_.totalField) *values_.totalField = gameScore;
        // Set before calling into the game, so that anything in that call which leads back here
        // stops at the left_ test.
        left_ = true;
        if (game) game->endLevel(0);
        return;
    }
    Limelight::starFlag = false;
    stopAllSoundEffects();
    left_ = true;
    if (values_.nextLevel != 0) {
        Limelight::currentLevel = values_.nextLevel;
        if (game) game->createTutorial();
    } else if (game) {
        game->createYouWin();
    }
}

void TimedStep_Limelight::onDown(engine::Event& e) {
    if (left_ || !takingPresses_) return;
    engine::DisplayObject* t = e.targetObject();
    const std::string name = t ? t->name() : std::string{};
    // These three names are reserved for the panel. A press on one never reaches pressed(), even
    // when pressPanelButton() turns it down.
    if (name == "btnNext" || name == "btnReplay" || name == "btnHome") {
        pressPanelButton(name);
        return;
    }
    pressed(e);
}

void TimedStep_Limelight::pressPanelButton(const std::string& name) {
    // Both are needed: the stars of this panel must have finished and the panel must be resting on
    // "end".
    if (!Limelight::starFlag || panelLabel() != "end") return;
    Limelight* game = controller();
    // Leaving the stage stops every effect, so the click is played once the next screen
    // is up: played before, it would be cut in the same tick and never heard.
    if (name == "btnNext") {
        gameOver(1);
        playSound(SC::SOUND_SELECTION);
        return;
    }
    stopAllSoundEffects();
    takingPresses_ = false;
    left_ = true;
    Limelight::isLevelUp = false;
    Limelight::starFlag = false;
    if (name == "btnReplay") {
        Limelight::replayFlag = true;
        // The extra session fields are reset before startLevel(), so the new run begins with them
        // already cleared.
        if (values_.replayReset) values_.replayReset();
        if (game) game->startLevel();
    } else if (game) {
        game->createWelcome();
    }
    playSound(SC::SOUND_SELECTION);
}

// Names not listed do nothing. The count-up and the score display's script ask for "score" and
// "shake" through this method, so an override that does not pass them on leaves those moments
// silent.
void TimedStep_Limelight::playEffects(const std::string& name) {
    if (name == "score") playSound(SC::SOUND_SCORE);
    else if (name == "shake") playSound(SC::SOUND_SHAKE);
    else if (name == "stopLaugh") stopSound(SC::SOUND_LAUGH);
}

std::optional<std::string> TimedStep_Limelight::field(const std::string& name) const {
    using engine::Inspector;
    const std::pair<const char*, int> ints[] = {
        {"levelTime", levelTime},   {"tempTime", tempTime},     {"gameScore", gameScore}, {"bonusScore", bonusScore},
        {"tempScore", tempScore},   {"tempScore1", tempScore1}, {"incrCnt", incrCnt},     {"incrCnt1", incrCnt1},
        {"levelupCnt", levelupCnt}, {"levelupCnt1", levelupCnt1}};
    for (auto& [n, v] : ints)
        if (name == n) return Inspector::format(v);
    const std::pair<const char*, bool> flags[] = {{"levelFlag", levelFlag}, {"scoreFlag", scoreFlag},
                                                  {"bonusFlag", bonusFlag}, {"canFlag", canFlag},
                                                  {"starFlag", starFlag},   {"soundFlag", soundFlag}};
    for (auto& [n, v] : flags)
        if (name == n) return Inspector::format(v);
    return std::nullopt;
}

// ---------------------------------------------------------------- the shared clips' actions

void TimedStep_Limelight::giveSharedActions(engine::SymbolLibrary& lib, const SharedParts& parts) {
    auto rest = [](engine::Clip& c) { c.stop(); };

    // The score display rests on 1 and asks for its shake on 2.
    lib.addFrameScript(parts.score, 1, rest);
    lib.addFrameScript(parts.score, 2, [](engine::Clip& c) {
        if (Step_Limelight* s = Step_Limelight::of(&c)) s->playEffects("shake");
    });

    // The panel rests on 1 (its buttons take presses, the panel itself not) and settles
    // on 3.
    lib.addFrameScript(parts.panel, 1, [](engine::Clip& c) {
        c.stop();
        // While hidden, the panel itself takes no presses, so it does not block the stage beneath.
        c.setMouseEnabled(false);
        c.setMouseChildren(true);
    });
    lib.addFrameScript(parts.panel, 3, [](engine::Clip& c) {
        c.stop();
        if (TimedStep_Limelight* s = timedStageOf(c)) s->levelFlag = true;
        // From now on presses on its area stay on the panel.
        c.setMouseEnabled(true);
    });

    // The panel's star row: one star and sound at a time, stopping at Limelight::star.
    auto finish = [](engine::Clip& c) {
        c.stop();
        Limelight::starFlag = true;
    };
    lib.addFrameScript(parts.stars, 1, rest);
    lib.addFrameScript(parts.stars, 2, [](engine::Clip&) { playSound(SC::SOUND_STAR1); });
    // With Limelight::star at 2, the row sounds the first star on frame 2, runs past frame 6,
    // sounds the second on 7 and finishes on 11.
    lib.addFrameScript(parts.stars, 6, [finish](engine::Clip& c) {
        if (Limelight::star == 1) finish(c);
    });
    lib.addFrameScript(parts.stars, 7, [](engine::Clip&) { playSound(SC::SOUND_STAR2); });
    lib.addFrameScript(parts.stars, 11, [finish](engine::Clip& c) {
        if (Limelight::star == 2) finish(c);
    });
    lib.addFrameScript(parts.stars, 12, [](engine::Clip&) { playSound(SC::SOUND_STAR3); });
    // Finishes whatever the star value is, so the row cannot run past its third star and the
    // buttons do open.
    lib.addFrameScript(parts.stars, 16, finish);

    // A completion mark rests hidden until played, and stays once it has shown.
    lib.addFrameScript(parts.mark, 1, rest);
    // A mark of a single frame already has its stop from the line above, and a library without the
    // symbol gives null here.
    if (const engine::Timeline* mark = lib.timeline(parts.mark); mark && mark->totalFrames > 1)
        lib.addFrameScript(parts.mark, mark->totalFrames, rest);

    // Pippa on the panel waits on frame 1 and cheers once when played from frame 2.
    lib.addFrameScript(parts.cheer, 1, rest);

    // The bar's frame is its fill: it never plays by itself.
    lib.addFrameScript(parts.bar, 1, rest);
}

// Runs for each library the game is given. The names are matched to SharedParts by position, so
// their order must follow it.
LIMELIGHT_SYMBOL_SCRIPTS([](engine::SymbolLibrary& lib) {
    TimedStep_Limelight::giveSharedActions(
        lib, {"ScoreDisplay", "LevelUp", "LevelUpStars", "CompleteMark", "PippaCheer", "GameBar"});
})
