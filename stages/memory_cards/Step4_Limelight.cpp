/*
 * Runs a memory game in turns: a bubble shows a wanted pose, a strip of cards shows poses briefly,
 * and the player picks the turned-down card that matches. Control passes back and forth between
 * gameTick, whose phases count ticks, and clips that report back when an animation reaches a set
 * frame. awaiting_ names the report the stage will accept at the moment, so a late or stray one is
 * ignored. The flags say which phase is counting, and nearly all phases share loopCnt, so each
 * must clear its flag and the counter must restart before the next one counts. A turn ends in
 * beginTurn again, or in levelEnd once the bar is full.
 */
#include "stages/memory_cards/Step4_Limelight.h"

#include <algorithm>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "game/Limelight.h"
#include "game/StageSupport.h"
#include "game/StoryPanel.h"

using SC = SoundController_Limelight;

LIMELIGHT_STAGE(4, Step4_Limelight)

namespace {

using stage_support::playSound;
using stage_support::stopSound;


// Where the tick and cross marks show; anywhere else they are out of sight.
constexpr double markX = 393.75, markY = 278.3, markHidden = -500;

// Timed phases, in ticks of the shared counter.
constexpr int storyDelayTicks = 10;
// Counted on bubbleCnt, not on loopCnt like the other phases.
constexpr int bubbleDelayTicks = 3;
// Both are measured from the same start: choosing ends at 80, and the ten ticks up to 90 let the
// strip play out before the next turn.
constexpr int pickWindowTicks = 80, stripGoneTicks = 90;
constexpr int pointsRight = 100, pointsWrong = 50;
// A wrong card takes back half of what a right one gives. Counting from frame 1, seven right cards
// bring the bar to 99, so an eighth is needed to pass 100.
constexpr int barStepRight = 14, barStepWrong = 7;

}  // namespace

// These names serve as labels in two forms: bare on Pippa herself, and with "fr_" in front on the
// bubble's hint and the card pictures. The order matters only for the first entry, which is the
// tutorial's pose.
const std::vector<std::string>& Step4_Limelight::poses() {
    static const std::vector<std::string> all = {"pos1Anim", "pos2Anim", "pos3Anim", "pos4Anim",
                                                 "pos5Anim", "pos6Anim", "pos7Anim"};
    return all;
}

Step4_Limelight::Step4_Limelight() : TimedStep_Limelight(4) {}

Step4_Limelight::~Step4_Limelight() = default;

// ================================================================ start

void Step4_Limelight::init() {
    TimedStep_Limelight::init();  // clock 03:00, level-up flag cleared
    canShow = true;
    dirExp = {"niceDiag", "superbDiag", "perfectDiag"};
    // While the box refuses presses they reach what lies under it; popUpDone turns it on to block
    // the set.
    setTakesPresses("hitBox", false);

    // Everything rests until the story has been told.
    for (const char* name : {"bubbleD", "frameMc", "director", "tutorialMc", "popMc"})
        if (engine::Clip* c = clip(name)) c->gotoAndStop(1);
    if (engine::Clip* p = clip("pippa")) p->gotoAndStop("normal");
    if (engine::Clip* r = row()) r->gotoAndStop(1);
    // All four cards are tried whatever the row shows; one that isn't there is skipped.
    for (int n = 1; n <= 4; ++n)
        if (engine::Clip* c = card(n)) c->gotoAndStop(1);
    hideMark("rightMc");
    hideMark("wrongMc");
}

// Ten ticks in, the director tells this stage's story.
void Step4_Limelight::storyDelay() {
    // canShow is set by init and cleared below, so the story is shown once.
    if (!canShow) return;
    if (++loopCnt < storyDelayTicks) return;
    loopCnt = 0;
    canShow = false;
    story_panel::show(clip("popMc"), 5);
    awaiting_ = Awaiting::Story;
    playEffects("pop");
}

// The story panel has closed. Pressing btnStart leaves awaiting_ at Story, which is why this
// report is still accepted afterwards.
void Step4_Limelight::popUpDone() {
    if (awaiting_ != Awaiting::Story) return;
    awaiting_ = Awaiting::Nothing;
    if (engine::Clip* pop = clip("popMc")) pop->gotoAndStop(1);
    // Until the first deal nothing on the set may be pressed.
    setTakesPresses("hitBox", true);
    beginTurn();
}

// ================================================================ a turn

void Step4_Limelight::beginTurn() {
    // The pose must be chosen before the hint is set, because the hint's label is built from
    // jolStr. That label is later what a picked card is compared with.
    chooseWantedPose();
    if (engine::Clip* h = hint()) h->gotoAndStop("fr_" + jolStr);
    playEffects("bubble");
    bubbleCnt = 0;
    showBubbleD = true;
}

// Draws from posArray2 as from a bag, without putting poses back. The tutorial turn uses pos1Anim
// and leaves the other six, so turns 2 to 7 empty the bag and turn 8 refills it with all seven. A
// turn in which nobody picks uses up its pose too.
void Step4_Limelight::chooseWantedPose() {
    const auto& all = poses();
    if (isTutorial) {
        posArray1 = all;
        posArray2.assign(all.begin() + 1, all.end());
        jolStr = all.front();
        return;
    }
    if (posArray2.empty()) posArray2 = all;
    // Never the same pose twice running. The previous pose is in the bag only right
    // after a refill, with six others beside it, so the draw ends.
    const bool onlyPrevious =
        std::all_of(posArray2.begin(), posArray2.end(), [&](const std::string& p) { return p == jolStr; });
    // If the bag held nothing but the previous pose, the redraw below could never end;
    // onlyPrevious then lets the repeat through.
    int k = random(int(posArray2.size()));
    while (!onlyPrevious && posArray2[k] == jolStr) k = random(int(posArray2.size()));
    jolStr = posArray2[k];
    posArray2.erase(posArray2.begin() + k);
}

// The bubble opens three ticks after the wanted pose is chosen.
void Step4_Limelight::bubbleDelay() {
    if (!showBubbleD) return;
    if (++bubbleCnt < bubbleDelayTicks) return;
    bubbleCnt = 0;
    showBubbleD = false;
    // Set before the clip plays, so that its report from frame 3, actHintD, finds the stage
    // waiting for it.
    awaiting_ = Awaiting::Bubble;
    if (engine::Clip* b = clip("bubbleD")) b->play();
}

void Step4_Limelight::actHintD() {
    if (awaiting_ != Awaiting::Bubble) return;
    awaiting_ = Awaiting::Nothing;
    if (isTutorial) {
        loopCnt = 0;
        isCan1 = true;  // the first hint, then the deal
    } else {
        deal();
    }
}

// Tutorial: the first hint points at the bubble, then the cards come.
void Step4_Limelight::tutorialHint() {
    // Switched on by actHintD in the tutorial only. The hint shows from tick 3 to tick 30.
    if (!isCan1) return;
    ++loopCnt;
    if (loopCnt == 3) {
        if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(2);
    } else if (loopCnt == 30) {
        loopCnt = 0;
        isCan1 = false;
        if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(1);
        // Lifts the block that popUpDone put on the set, so the cards can be pressed from the
        // first deal on.
        setTakesPresses("hitBox", false);
        deal();
    }
}

// More cards and longer looks as the turns go on.
void Step4_Limelight::deal() {
    // Counts every deal, including the tutorial's and those where no card gets picked. Deals 4 and
    // 5 have three cards, and from deal 6 on there are four; before that openCnt and closeCnt keep
    // the values they had.
    ++poseCnt;
    int rowFrame = 1;
    if (poseCnt >= 6) {
        rowFrame = 3;
        openCnt = 10;
        closeCnt = 15;
    } else if (poseCnt >= 4) {
        rowFrame = 2;
        openCnt = 7;
        closeCnt = 12;
    }
    // The row must change frame before the loop below, since cardCount is worked out from the
    // row's current frame.
    if (engine::Clip* r = row()) r->gotoAndStop(rowFrame);
    for (int n = 1; n <= cardCount(); ++n)
        if (engine::Clip* c = card(n)) c->gotoAndStop(1);
    awaiting_ = Awaiting::Strip;
    if (engine::Clip* strip = clip("frameMc")) strip->gotoAndPlay(1);
    playEffects("swish");
}

// The strip is in place: one card gets the wanted pose, the others different ones.
void Step4_Limelight::startTimer() {
    if (awaiting_ != Awaiting::Strip) return;
    awaiting_ = Awaiting::Nothing;
    loopCnt = 0;
    dealCards();
    jolFlag1 = true;
}

// Fills posArray with one label per card. The wanted pose goes to a random slot, or to card 1 in
// the tutorial, the only card pickCard accepts there.
void Step4_Limelight::dealCards() {
    const int n = cardCount();
    const int wantedSlot = isTutorial ? 1 : 1 + random(n);
    std::vector<std::string> others;
    for (const auto& p : posArray1)
        if (p != jolStr) others.push_back(p);
    posArray.assign(n, std::string{});
    for (int k = 1; k <= n; ++k) {
        std::string pose = jolStr;
        // Each pose handed out is removed from others, so no two cards match. Four cards need
        // three of the six other poses, so the list does not run dry.
        if (k != wantedSlot && !others.empty()) {
            int i = random(int(others.size()));
            pose = others[i];
            others.erase(others.begin() + i);
        }
        engine::Clip* c = card(k);
        if (!c) continue;
        // Frame 2 of the holder is the dealt state. A face that finishes turning while its holder
        // is not on frame 4 reports to cardOpened1, not to cardOpened.
        c->gotoAndStop(2);
        if (engine::Clip* face = childClip(c, "card")) face->gotoAndStop(1);
        showCardPose(c, "fr_" + pose);
    }
    // What each card really shows, read back from the cards.
    for (int k = 1; k <= n; ++k) {
        engine::Clip* c = card(k);
        engine::Clip* face = c ? childClip(c, "card") : nullptr;
        engine::Clip* pic = face ? childClip(face, "pippa") : nullptr;
        // The stored label keeps its prefix, for example "fr_pos3Anim", and is blank if the card
        // or its picture can't be found.
        posArray[k - 1] = pic ? pic->currentLabel() : std::string{};
    }
}

// The cards turn face up, just long enough to remember them.
void Step4_Limelight::revealPhase() {
    if (!jolFlag1) return;
    ++loopCnt;
    // The sound comes one tick ahead of the turn: with openCnt at 7 it plays on tick 6 and the
    // cards turn on tick 7.
    if (loopCnt == openCnt - 1) playEffects("flip1");
    if (loopCnt == openCnt) {
        loopCnt = 0;
        jolFlag1 = false;
        revealCards();
    }
}

void Step4_Limelight::revealCards() {
    awaiting_ = Awaiting::FaceUp;
    for (int n = 1; n <= cardCount(); ++n)
        if (engine::Clip* face = card(n) ? childClip(card(n), "card") : nullptr) face->play();
}

// Every dealt card reports here, and awaiting_ stays at FaceUp so all are accepted. Each report
// restarts loopCnt, so the time to memorise runs from the last card to open.
void Step4_Limelight::cardOpened1() {
    if (awaiting_ != Awaiting::FaceUp) return;
    loopCnt = 0;
    timerFlag = true;
}

void Step4_Limelight::memorisePhase() {
    if (!timerFlag) return;
    ++loopCnt;
    // With closeCnt at 12, the sound plays on tick 5, the cards turn down on tick 7 and picking
    // opens on tick 12.
    if (loopCnt == closeCnt - 7) playEffects("flip1");
    if (loopCnt == closeCnt - 5) {
        turnCardsDown();
        // The tutorial leaves here, before timerFlag1 could be set, so its pick has no time limit;
        // tutorialPickHint opens picking instead.
        if (isTutorial) {
            loopCnt = 0;
            timerFlag = false;
            isCan2 = true;
            return;
        }
    }
    if (loopCnt == closeCnt) {
        loopCnt = 0;
        timerFlag = false;
        openPicking();
        // pickWindow runs later in the same tick, so this tick already counts as the first of the
        // eighty.
        timerFlag1 = true;
    }
}

void Step4_Limelight::turnCardsDown() {
    // Ends the wait for face-up reports; one arriving after this would otherwise restart the
    // count.
    awaiting_ = Awaiting::Nothing;
    for (int n = 1; n <= cardCount(); ++n) {
        engine::Clip* c = card(n);
        if (!c) continue;
        c->gotoAndStop(3);
        if (engine::Clip* face = childClip(c, "card")) face->gotoAndStop(1);
        if (n <= int(posArray.size())) showCardPose(c, posArray[n - 1]);
    }
}

// Tutorial: the second hint shows where to tap; there is no hurry.
void Step4_Limelight::tutorialPickHint() {
    if (!isCan2) return;
    if (++loopCnt < 10) return;
    loopCnt = 0;
    isCan2 = false;
    if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(3);
    openPicking();
}

// Permits a pick but starts no countdown: the caller sets timerFlag1 if the choice is to be timed.
void Step4_Limelight::openPicking() { canPick = true; }

// Eighty ticks to choose; then the strip leaves and a new turn starts.
void Step4_Limelight::pickWindow() {
    // Runs out only if nobody picks, as pickCard clears timerFlag1. The score and the bar stay as
    // they are, and the next turn begins with a new pose.
    if (!timerFlag1) return;
    ++loopCnt;
    if (loopCnt == pickWindowTicks) closePickWindow();
    if (loopCnt == stripGoneTicks) {
        loopCnt = 0;
        timerFlag1 = false;
        beginTurn();
    }
}

void Step4_Limelight::closePickWindow() {
    canPick = false;
    // Takes the bubble off "canAct", the label pickCard also insists on.
    if (engine::Clip* b = clip("bubbleD")) b->gotoAndStop(1);
    if (engine::Clip* strip = clip("frameMc")) strip->play();
}

void Step4_Limelight::pressed(engine::Event& e) {
    engine::DisplayObject* target = e.targetObject();
    if (!target) return;
    const std::string& name = target->name();
    if (name == "btnStart") {
        if (awaiting_ != Awaiting::Story || !story_panel::pressStart(storyPanel())) return;
        playSound(SC::SOUND_SELECTION);
        stopSound(SC::SOUND_DIAG2);
        return;
    }
    // Only the names "c1" to "c4" count as cards; the digit is the card's number, starting from 1.
    if (name.size() == 2 && name[0] == 'c' && name[1] >= '1' && name[1] <= '4') pickCard(name[1] - '0');
}

// Accepts one pick per turn, and only while the bubble is open. It settles right or wrong at once
// in isTrue, but the result shows when the card has turned over and calls cardOpened.
void Step4_Limelight::pickCard(int number) {
    engine::Clip* b = clip("bubbleD");
    if (!canPick || !b || b->currentLabel() != "canAct") return;
    if (isTutorial && number != 1) return;
    engine::Clip* c = card(number);
    if (!c || number > int(posArray.size())) return;
    loopCnt = 0;
    // Stops the pick window; left running, it would start a new turn in the middle of this result.
    timerFlag1 = false;
    canPick = false;
    playEffects("flip");
    if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(1);
    const std::string label = posArray[number - 1];
    // Pippa's own labels have no prefix, so "fr_pos3Anim" becomes "pos3Anim" for actOutPose.
    curPos = label.rfind("fr_", 0) == 0 ? label.substr(3) : label;
    awaiting_ = Awaiting::PickedCard;
    // The holder must be on frame 4 before its face finishes turning: that frame is how the face's
    // last action knows to call cardOpened rather than cardOpened1.
    c->gotoAndStop(4);
    showCardPose(c, label);
    // The turning card plays by itself, from the start of its turn.
    if (engine::Clip* face = childClip(c, "card")) face->gotoAndPlay(1);
    engine::Clip* h = hint();
    // Compares with the label the hint really shows, not with jolStr. Without a hint clip the pick
    // counts as wrong.
    isTrue = h && label == h->currentLabel();
}

void Step4_Limelight::cardOpened() {
    if (awaiting_ != Awaiting::PickedCard) return;
    awaiting_ = Awaiting::Nothing;
    if (isTrue) {
        showMark("rightMc");
        playEffects("right");
        addScore(pointsRight);
        setBarFrame(barFrame() + barStepRight);
    } else {
        showMark("wrongMc");
        playEffects("wrong");
        addScore(-pointsWrong);  // never below 0
        setBarFrame(barFrame() - barStepWrong);  // never before frame 1
    }
    loopCnt = 0;
    isCan3 = true;
}

// The marks go, the strip leaves, and Pippa acts out the card that was picked.
void Step4_Limelight::resultPhase() {
    // From the result on, the marks go at tick 10 and the strip leaves at 15. Pippa acts at 20, or
    // at 45 in the tutorial, which shows its last hint from 20.
    if (!isCan3) return;
    ++loopCnt;
    if (loopCnt == 10) {
        hideMark("rightMc");
        hideMark("wrongMc");
        if (engine::Clip* b = clip("bubbleD")) b->gotoAndStop(1);
    }
    if (loopCnt == 15)
        if (engine::Clip* strip = clip("frameMc")) strip->play();
    if (isTutorial) {
        if (loopCnt == 20)
            if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(4);
        if (loopCnt == 45) {
            loopCnt = 0;
            isCan3 = false;
            // Also makes the next beginTurn draw from the bag instead of repeating the tutorial's
            // pose.
            isTutorial = false;  // the clock starts
            actOutPose();
            if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(1);
        }
    } else if (loopCnt == 20) {
        // The counter is left at 20: nothing counts while she poses, and the next
        // phase to count starts it afresh.
        isCan3 = false;
        actOutPose();
    }
}

void Step4_Limelight::actOutPose() {
    awaiting_ = Awaiting::Pose;
    // She acts out the picked pose even when it was the wrong one. The end of that section calls
    // posDone1.
    if (engine::Clip* p = clip("pippa")) p->gotoAndPlay(curPos);
}

void Step4_Limelight::posDone1() {
    if (awaiting_ != Awaiting::Pose) return;
    awaiting_ = Awaiting::Nothing;
    if (engine::Clip* p = clip("pippa")) p->gotoAndStop("normal");
    // Only a right pick earns a line from the director; a wrong one goes straight on to the bar
    // check.
    if (isTrue) praise();
    else checkBarFull();
}

// Draws lines without repeating until all three are used, then refills. The same line can come
// twice running only across a refill. The turn then waits for dirGoAhead.
void Step4_Limelight::praise() {
    if (dirExp.empty()) dirExp = {"niceDiag", "superbDiag", "perfectDiag"};
    int k = random(int(dirExp.size()));
    const std::string line = dirExp[k];
    dirExp.erase(dirExp.begin() + k);
    awaiting_ = Awaiting::Praise;
    if (engine::Clip* d = clip("director")) d->gotoAndStop(line);
}

void Step4_Limelight::dirGoAhead() {
    if (awaiting_ != Awaiting::Praise) return;
    awaiting_ = Awaiting::Nothing;
    if (engine::Clip* d = clip("director")) d->gotoAndStop(1);
    checkBarFull();
}

void Step4_Limelight::checkBarFull() {
    engine::Clip* bar = clip("gameBar");
    // A missing bar or label gives 0, which counts as not full, so play goes on. The test of full
    // also keeps bar from being used when it is null.
    const int full = bar ? bar->frameOfLabel("end") : 0;
    if (full > 0 && bar->currentFrame() >= full) levelEnd();
    else beginTurn();
}

// ================================================================ the end

void Step4_Limelight::levelEnd() {
    if (engine::Clip* p = clip("pippa")) p->gotoAndPlay("endLaugh1");
    setBarFrame(100);
    // isHappy then lets endLaugh count twenty ticks of laughter before the level-up panel.
    endFlag = true;  // the clock stops
    playEffects("laugh");
    loopCnt = 0;
    isHappy = true;
}

void Step4_Limelight::endLaugh() {
    if (!isHappy) return;
    if (++loopCnt < 20) return;
    isHappy = false;
    // The panel's wait counts on the same counter: start it from nothing.
    loopCnt = 0;
    playEffects("stopLaugh");
    showLevelUp();
}

// ================================================================ the tick

void Step4_Limelight::gameTick(engine::Event&) {
    // The order affects timing. A phase can start one listed below it within the same tick, as
    // memorisePhase does with pickWindow and tutorialPickHint. bubbleDelay comes first, so a turn
    // begun further down counts its first bubble tick on the next tick.
    bubbleDelay();
    storyDelay();
    revealPhase();
    memorisePhase();
    pickWindow();
    tutorialHint();
    tutorialPickHint();
    resultPhase();
    endLaugh();
}

// ================================================================ sounds

void Step4_Limelight::playEffects(const std::string& name) {
    // The last value is true just for the names that begin with "stop", which share a sound with
    // their plain partner. "pop" and "swish" play the same sound, and "fr_5" is the one that
    // btnStart cuts off.
    static const stage_support::Effect table[] = {
        {"score", SC::SOUND_SCORE, false},     {"shake", SC::SOUND_SHAKE, false},
        {"sob", SC::SOUND_SOB, false},         {"stopSob", SC::SOUND_SOB, true},
        {"watch", SC::SOUND_WATCH, false},     {"click", SC::SOUND_CLICK, false},
        {"laugh", SC::SOUND_LAUGH, false},     {"stopLaugh", SC::SOUND_LAUGH, true},
        {"tense", SC::SOUND_TENSED, false},    {"drop", SC::SOUND_DROP, false},
        {"clap", SC::SOUND_CLAP, false},       {"stopClap", SC::SOUND_CLAP, true},
        {"lights", SC::SOUND_LIGHTS, false},   {"camera", SC::SOUND_CAMERA, false},
        {"action", SC::SOUND_ACTION, false},   {"perfect", SC::SOUND_PERFECT, false},
        {"superb", SC::SOUND_SUPERB, false},   {"nice", SC::SOUND_NICE, false},
        {"kiss", SC::SOUND_KISS, false},       {"clapper", SC::SOUND_CLAPPER, false},
        {"swich", SC::SOUND_SWICH, false},     {"right", SC::SOUND_RIGHT, false},
        {"wrong", SC::SOUND_WRONG, false},     {"swish", SC::SOUND_SWISH, false},
        {"pop", SC::SOUND_SWISH, false},       {"flip", SC::SOUND_FLIP, false},
        {"flip1", SC::SOUND_FLIP1, false},     {"fr_5", SC::SOUND_DIAG2, false},
        {"bubble", SC::SOUND_OPTAPPEAR, false},
    };
    // "wheel" is silent here, like every name not in the table.
    stage_support::playEffect(table, name);
}

// ================================================================ elements

engine::Clip* Step4_Limelight::row() const { return childClip(clip("frameMc"), "mc"); }

engine::Clip* Step4_Limelight::card(int number) const {
    return childClip(row(), "c" + std::to_string(number));
}

// The row's frame number plus one: two, three or four cards.
int Step4_Limelight::cardCount() const {
    engine::Clip* r = row();
    // Row frames 1, 2 and 3 give two, three and four cards. With no row the answer is 0, and the
    // loops over the cards do nothing.
    return r ? std::clamp(r->currentFrame() + 1, 2, 4) : 0;
}

engine::Clip* Step4_Limelight::hint() const { return childClip(clip("bubbleD"), "hint"); }

engine::Clip* Step4_Limelight::storyPanel() const { return childClip(clip("popMc"), "mc"); }

// Takes the full label with its "fr_" prefix, and does nothing if the card has no face or picture.
void Step4_Limelight::showCardPose(engine::Clip* c, const std::string& label) {
    engine::Clip* face = childClip(c, "card");
    if (engine::Clip* pic = face ? childClip(face, "pippa") : nullptr) pic->gotoAndStop(label);
}

void Step4_Limelight::showMark(const char* name) {
    if (engine::DisplayObject* mark = element(name)) mark->setPosition(markX, markY);
}

void Step4_Limelight::hideMark(const char* name) {
    // Moves the mark sideways only; showMark sets both coordinates again.
    if (engine::DisplayObject* mark = element(name)) mark->setX(markHidden);
}

void Step4_Limelight::setTakesPresses(const char* name, bool on) {
    engine::DisplayObject* o = element(name);
    if (!o) return;
    o->setMouseEnabled(on);
    // Refusing for its art too makes it see-through, so the cards under it can be pressed.
    if (auto* box = engine::asContainer(o)) box->setMouseChildren(on);
}

// ================================================================ for tools

std::optional<std::string> Step4_Limelight::field(const std::string& name) const {
    using engine::Inspector;
    // Joins the entries with single spaces, in their current order, so posArray reads from card 1
    // onwards.
    auto list = [](const std::vector<std::string>& v) {
        std::string s;
        for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
        return Inspector::format(s);
    };
    const std::pair<std::string_view, int> ints[] = {{"poseCnt", poseCnt}, {"openCnt", openCnt},   {"closeCnt", closeCnt},
                                                {"loopCnt", loopCnt}, {"bubbleCnt", bubbleCnt}};
    for (auto& [n, v] : ints)
        if (name == n) return Inspector::format(v);
    const std::pair<std::string_view, bool> flags[] = {
        {"isTutorial", isTutorial}, {"endFlag", endFlag},     {"isTrue", isTrue},   {"canPick", canPick},
        {"canShow", canShow},       {"showBubbleD", showBubbleD}, {"isCan1", isCan1}, {"isCan2", isCan2},
        {"isCan3", isCan3},         {"jolFlag1", jolFlag1},   {"timerFlag", timerFlag}, {"timerFlag1", timerFlag1},
        {"isHappy", isHappy}};
    for (auto& [n, v] : flags)
        if (name == n) return Inspector::format(v);
    const std::pair<std::string_view, const std::vector<std::string>*> lists[] = {
        {"posArray2", &posArray2}, {"posArray1", &posArray1}, {"posArray", &posArray}, {"dirExp", &dirExp}};
    for (auto& [n, v] : lists)
        if (name == n) return list(*v);
    if (name == "jolStr") return Inspector::format(jolStr);
    if (name == "curPos") return Inspector::format(curPos);
    // Names not found above are left to the base class.
    return TimedStep_Limelight::field(name);
}
