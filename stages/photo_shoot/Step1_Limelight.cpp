/*
 * Runs the photo shoot as three views of one stage: the player taps Pippa to strike poses, can
 * watch her in a close-up, and finally photographs her ten times. Control passes between presses,
 * the tick and the frame actions of child clips: a press starts an animation and raises a busy
 * flag, and a later frame of that animation calls back here to start the next step or release the
 * flag. What has to outlive the stage object during a makeup visit, such as clock, score, bar and
 * unlocked poses, is kept in Limelight's statics. Limelight::poseCnt drives the unlocking of
 * poses, while the member poseCnt counts towards the director's lines and later counts photos.
 */
#include "stages/photo_shoot/Step1_Limelight.h"

#include <algorithm>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "engine/display/Leaves.h"
#include "game/Limelight.h"
#include "game/StageSupport.h"
#include "game/StoryPanel.h"

using SC = SoundController_Limelight;

LIMELIGHT_STAGE(1, Step1_Limelight)

namespace {

using stage_support::playSound;
using stage_support::stopSound;
using stage_support::playMusic;


// The stage's views are its frames.
constexpr int posingView = 1, zoomView = 2, cameraView = 3;

// The delays below are counted in calls of gameTick, not in seconds.
constexpr int storyDelayTicks = 5;
constexpr int hintAfterTicks = 100;
constexpr int zoomTicks = 30;
constexpr int countdownStepTicks = 6;
constexpr int secondCameraAfterTicks = 300;
constexpr int photosToTake = 10;

// The names are matched as strings against camPos and against "left" and "right" in the walking
// code. The "center" row must stay, because posDone1 uses it without a null test.
const Step1_Limelight::Place places[] = {
    {"center", 407.2, 355.8, 410.3, 267.1, 353.15, 374},
    {"left", 237.2, 355.8, 239.35, 267.1, 663.6, 364},
    {"right", 595.2, 355.8, 597.2, 267.1, 483.35, 381},
};

}  // namespace

const std::vector<std::string>& Step1_Limelight::allPoses() {
    static const std::vector<std::string> all = {"pos1Anim", "pos2Anim", "pos3Anim", "pos4Anim",
                                                 "pos5Anim", "pos6Anim", "pos7Anim", "pos8Anim"};
    return all;
}

// pos4Anim, pos5Anim and pos6Anim are left out: revealCheck brings them in one by one as poses are
// struck.
const std::vector<std::string>& Step1_Limelight::startPoses() {
    static const std::vector<std::string> five = {"pos1Anim", "pos2Anim", "pos3Anim", "pos7Anim", "pos8Anim"};
    return five;
}

// Each row is a pose label, its shutter frame and its end frame. The pose stops on the shutter
// frame and sets the pressed camera going; goAhead plays it on, and its end frame calls posDone1.
// So pos1Anim holds on 8 and hands back on 18. The numbers have to follow the pose clips'
// timelines.
const std::vector<std::tuple<std::string, int, int>>& Step1_Limelight::cameraPoses() {
    static const std::vector<std::tuple<std::string, int, int>> table = {
        {"pos1Anim", 8, 18}, {"pos2Anim", 8, 17}, {"pos3Anim", 9, 19}, {"pos4Anim", 6, 15},
        {"pos5Anim", 6, 14}, {"pos6Anim", 5, 13}, {"pos7Anim", 5, 14}, {"pos8Anim", 7, 16},
    };
    return table;
}

// Gives a pointer into the static table, or null for an unknown or empty name. Callers rely on the
// null: with cameraPosDir cleared, PippaAct and appearFrame do nothing.
const Step1_Limelight::Place* Step1_Limelight::place(const std::string& name) {
    for (const Place& p : places)
        if (name == p.name) return &p;
    return nullptr;
}

Step1_Limelight::Step1_Limelight() : TimedStep_Limelight(1) {}

Step1_Limelight::~Step1_Limelight() = default;

// ================================================================ start

void Step1_Limelight::init() {
    TimedStep_Limelight::init();  // level-up flag cleared
    gotoAndStop(posingView);
    ++Limelight::initCnt;
    // The first two entries start afresh with 180 on the clock and a story text: one leads to the
    // makeup room, the next opens posing. From the third entry on, the values saved by pressMakeup
    // are restored instead, and the gates that story text 2 would open are opened here.
    if (Limelight::initCnt <= 2) {
        levelTime = 180;
        canShow = true;
        gameScore = 0;
        setBarFrame(1);
    } else {
        // Back from a visit to the makeup room: posing goes on with the clock running.
        levelTime = Limelight::lTime;
        gameScore = Limelight::lScore;
        setBarFrame(Limelight::barFrame);
        canPose = canPick = timeFlag = jolFlag = true;
        isBusy = false;
    }
    if (engine::DisplayObject* b = element("btnMakeup")) b->setVisible(Limelight::initCnt > 1);

    // The poses known so far, from the count of poses struck in this play.
    const int count = Limelight::poseCnt;
    posArray = startPoses();
    if (count >= 5 && count <= 15) posArray = {"pos1Anim", "pos2Anim", "pos3Anim", "pos4Anim", "pos7Anim", "pos8Anim"};
    // Index 4 places pos5Anim between pos4Anim and pos7Anim. It relies on the line above having
    // already set the six-pose list, which holds for any count from 10 to 15.
    if (count >= 10 && count <= 15) posArray.insert(posArray.begin() + 4, "pos5Anim");
    if (count == 15) posArray = allPoses();
    // posArray is the list of known poses and posArray1 the pile drawn from it, so the pile starts
    // as a full copy.
    posArray1 = posArray;
    dirExp = {"niceDiag", "superbDiag", "perfectDiag"};

    for (const char* name : {"director", "frameMc", "box", "camera", "lights", "popMc"})
        if (engine::Clip* c = clip(name)) c->gotoAndStop(1);
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(1);
    if (engine::Clip* p = innerPippa()) p->gotoAndStop("normal");
    getGameTime(levelTime);
    Limelight::isLevelUp = false;
}

// ================================================================ the tick

void Step1_Limelight::gameTick(engine::Event&) {
    // loopCnt is shared by the story delay, the close-up's hold and the first camera's gap and
    // countdown. That works because one of them runs at a time and each leaves the counter at zero
    // for the next; a new user of it must do the same.
    storyDelay();
    hintHand();
    zoomTick();
    // The countdowns run before a camera comes out, so a camera's count starts on the
    // tick after it appears: each number, the first one too, shows for six ticks.
    countdowns();
    cameraAppearing();
    secondCameraTimer();
}

// ================================================================ the story

void Step1_Limelight::storyDelay() {
    if (!canShow) return;
    if (++loopCnt < storyDelayTicks) return;
    loopCnt = 0;
    canShow = false;
    // gameState becomes "makeUp" when story 1 closes, so the entry after the makeup room gets text
    // 2.
    showStory(Limelight::gameState == "makeUp" ? 2 : 1);
}

void Step1_Limelight::showStory(int text) {
    // Remembers which text is up, since popUpDone chooses the next step from it. The lights' hit
    // areas are shut here because pressLights does not test canPick; text 2 and the end of a
    // close-up open them again.
    popUpFrame = text;
    story_panel::show(clip("popMc"), text);
    setTakesPresses("hitLight", false);
    setTakesPresses("hitLight1", false);
}

void Step1_Limelight::hideStory() {
    if (engine::Clip* pop = clip("popMc")) pop->gotoAndStop(1);
}

void Step1_Limelight::popUpDone() {
    // Zero means no panel is waiting, so a stray call ends here. The second test pairs text 4 with
    // the end of the stage: texts 1 to 3 pass while endFlag is false, and text 4 passes once it is
    // true.
    if (popUpFrame < 1 || endFlag != (popUpFrame == 4)) return;
    const int text = popUpFrame;
    // Cleared before the switch, so a second call for the same panel does nothing and no member is
    // written after startLevel has replaced the stage.
    popUpFrame = 0;
    switch (text) {
    case 1: {
        // Before the first visit to the makeup room.
        hideStory();
        Limelight::lTime = levelTime;
        Limelight::lScore = gameScore;
        Limelight::barFrame = barFrame();
        Limelight::gameState = "makeUp";
        Limelight::currentLevel = 2;
        Limelight* game = controller();
        if (game) game->startLevel();  // this stage is gone after this
        // No member may be touched from here on; these calls use free functions and constants.
        playMusic(SC::MUSIC_INGAME4);
        playSound(SC::SOUND_SELECTION);  // the Start press's click, after the stop
        return;
    }
    case 2:
        hideStory();
        isBusy = false;
        canPick = timeFlag = canPose = true;
        if (engine::Clip* h = clip("hand1")) h->gotoAndStop(6);
        setTakesPresses("hitLight", true);
        setTakesPresses("hitLight1", true);
        return;
    case 3: startCameraPhase(); return;
    case 4:
        hideStory();
        // The laugh clip counts its passes in loopCnt and opens the level-up panel on the second,
        // so the count has to start at zero.
        loopCnt = 0;
        if (engine::Clip* p = clip("pippa")) p->gotoAndStop("endLaugh");
        playEffects("laugh");
        setBarFrame(100);
        return;
    default: return;
    }
}

// ================================================================ posing

std::string Step1_Limelight::drawPose() {
    // Drawing without putting back keeps a pose from repeating until the pile is used up. A newly
    // revealed pose goes into posArray, not into the pile, so it can come up after the next
    // refill: with five start poses and pos4Anim revealed after the fourth, the fifth draw takes
    // the last old one and the sixth draws from six.
    if (posArray1.empty()) posArray1 = posArray;
    if (posArray1.empty()) return {};
    const int at = random(int(posArray1.size()));
    std::string pose = posArray1[at];
    posArray1.erase(posArray1.begin() + at);
    return pose;
}

void Step1_Limelight::pressPippa() {
    if (currentFrame() != posingView || !canPose || !canPick || isBusy) return;
    engine::Clip* pippa = innerPippa();
    if (!pippa) return;
    const std::string pose = drawPose();
    if (pose.empty()) return;
    // Scored after the draw has succeeded, so a refused tap earns nothing.
    scorePosePoints();
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(1);
    pippa->gotoAndPlay(pose);
    // Stays set through the whole chain of pose, director's line and reveal; revealCheck or
    // poseShown releases it. A path that ends without reaching one of them would lock posing.
    isBusy = true;
    ++Limelight::poseCnt;
    playEffects("pClick");
    clickCnt = 0;
}

void Step1_Limelight::posDone() {
    // The box, the lights, the dolly and the director answer once a first pose has run to its end.
    jolFlag = true;
    if (currentFrame() == zoomView) {
        // In the close-up, releasing isBusy is also what lets zoomTick close the view. The
        // director's count and the reveal check are skipped here; zoomOutDone makes the check
        // later.
        isBusy = false;
        if (engine::Clip* p = zoomPippa()) p->gotoAndStop("normal");
        return;
    }
    if (!canPose) return;
    if (engine::Clip* p = innerPippa()) p->gotoAndStop("normal");
    // Every third pose struck in this view earns a director's line, and the reveal check then
    // waits for dirGoAhead.
    if (++poseCnt >= 3) {
        poseCnt = 0;
        directorLine();
        return;
    }
    revealCheck();
}

void Step1_Limelight::directorLine() {
    engine::Clip* d = clip("director");
    // Without a director no clip would call dirGoAhead, so the chain goes on directly and isBusy
    // still gets released.
    if (!d) {
        revealCheck();
        return;
    }
    if (dirExp.empty()) dirExp = {"niceDiag", "superbDiag", "perfectDiag"};
    const int at = random(int(dirExp.size()));
    const std::string line = dirExp[at];
    dirExp.erase(dirExp.begin() + at);
    // Set before the line plays, because dirGoAhead ignores a call that comes without it.
    awaiting_ = Awaiting::DirectorLine;
    d->gotoAndPlay(line);
}

void Step1_Limelight::dirGoAhead() {
    if (awaiting_ != Awaiting::DirectorLine) return;
    awaiting_ = Awaiting::Nothing;
    if (engine::Clip* d = clip("director")) d->gotoAndStop(1);
    revealCheck();
}

void Step1_Limelight::revealCheck() {
    const int count = Limelight::poseCnt;
    // Tests with >= because a close-up can add several poses with no check in between. One pose is
    // revealed per call, the earliest first: at a count of 9 with nothing revealed, this call
    // shows pos4Anim and the next check shows pos5Anim. The isPos flags keep a reveal from coming
    // twice, even across a makeup visit.
    if (count >= 4 && !Limelight::isPos1) {
        Limelight::isPos1 = true;
        posArray = {"pos1Anim", "pos2Anim", "pos3Anim", "pos4Anim", "pos7Anim", "pos8Anim"};
        reveal("pos4Anim");
    } else if (count >= 8 && !Limelight::isPos2) {
        Limelight::isPos2 = true;
        posArray = {"pos1Anim", "pos2Anim", "pos3Anim", "pos4Anim", "pos5Anim", "pos7Anim", "pos8Anim"};
        reveal("pos5Anim");
    } else if (count >= 12 && !Limelight::isPos3) {
        Limelight::isPos3 = true;
        posArray = allPoses();
        reveal("pos6Anim");
    } else {
        isBusy = false;
    }
}

void Step1_Limelight::reveal(const std::string& pose) {
    engine::Clip* frame = clip("frameMc");
    if (!frame) {
        // With no frame to play, the step that its last frame would trigger is taken at once, so
        // the stage does not stay busy.
        poseShown();
        return;
    }
    frame->gotoAndStop(2);
    engine::Clip* mc = childClip(frame, "mc");
    if (engine::Clip* pic = childClip(childClip(mc, "mc1"), "pippa1")) pic->gotoAndPlay(pose);
    // Frame 14 of this clip calls poseShown, which ends the reveal.
    if (mc) mc->play();
    playEffects("roll");
}

void Step1_Limelight::poseShown() {
    if (engine::Clip* frame = clip("frameMc")) frame->gotoAndStop(1);
    // isPos3 is set just before pos6Anim is revealed, so this branch follows the last reveal.
    // isBusy stays true on purpose: posing is locked until startCameraPhase clears it.
    if (Limelight::isPos3) {
        // The last pose is known: the cameras are next.
        canPick = false;
        timeFlag = false;
        showStory(3);
    } else {
        isBusy = false;
    }
}

void Step1_Limelight::hintHand() {
    // Counts on even while the hand may not show. If 100 ticks pass during a long pose, the hand
    // appears on the first free tick; an answered press sets the count back to zero.
    ++clickCnt;
    if (clickCnt < hintAfterTicks || isBusy || currentFrame() != posingView) return;
    if (engine::Clip* pop = clip("popMc"); pop && pop->currentFrame() != 1) return;
    clickCnt = 0;
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(6);
}

// ---------------------------------------------------------------- props

void Step1_Limelight::pressBox() {
    if (!canPick || !jolFlag) return;
    // The flag is kept outside the stage, so the points come once and not again after a makeup
    // visit. The lights, dolly, makeup button and director follow the same pattern.
    if (!Limelight::isBox) {
        Limelight::isBox = true;
        scorePosePoints();
    }
    // Frame 1 is the box at rest, so a tap during the shake does not restart it.
    if (engine::Clip* b = clip("box"); b && b->currentFrame() == 1) b->gotoAndPlay(2);
}

void Step1_Limelight::pressLights() {
    if (!jolFlag) return;
    if (!Limelight::isLight) {
        Limelight::isLight = true;
        scorePosePoints();
    }
    engine::Clip* l = clip("lights");
    if (!l) return;
    l->gotoAndStop(l->currentFrame() == 1 ? 2 : 1);
    playEffects("swich");
    // Kept because the lights' frame is set again when the close-up returns to this view.
    lightMcFrame = l->currentFrame();
}

void Step1_Limelight::pressDolly() {
    if (!canPick || !jolFlag) return;
    if (!Limelight::isCam) {
        Limelight::isCam = true;
        scoreBigPoints();
    }
    engine::Clip* dolly = clip("camera");
    if (!dolly) return;
    // Frames 2 and 4 are the rolls in and out, which move the dolly to 3 and 1 when they end. A
    // tap during a roll therefore matches neither branch.
    if (dolly->currentFrame() == 1) {
        dolly->gotoAndStop(2);
        playEffects("click");
    } else if (dolly->currentFrame() == 3) {
        dolly->gotoAndStop(4);
        playEffects("click");
    }
}

void Step1_Limelight::pressMakeup() {
    if (isBusy || currentFrame() != posingView) return;
    if (!Limelight::isChange) {
        Limelight::isChange = true;
        scorePosePoints();
    }
    if (engine::DisplayObject* b = element("btnMakeup")) b->setVisible(false);
    // init reads these three back when the stage is built again, so they must be saved before
    // startLevel.
    Limelight::barFrame = barFrame();
    Limelight::lTime = levelTime;
    Limelight::lScore = gameScore;
    Limelight::currentLevel = 2;
    Limelight* game = controller();
    if (game) game->startLevel();  // this stage is gone after this
    playMusic(SC::MUSIC_INGAME4);
}

// ================================================================ the close-up

void Step1_Limelight::pressDirector() {
    engine::Clip* d = clip("director");
    // A director off frame 1 is still speaking. Once isPos3 is set the camera phase is due, so no
    // close-up may start.
    if (!canPick || !jolFlag || isBusy || !d || d->currentFrame() != 1 || Limelight::isPos3) return;
    // The wheel is normally silenced by the dolly's roll-out, which does not play when the view is
    // left with the dolly in place.
    stopSound(SC::SOUND_WHEEL);
    if (!Limelight::isDir) {
        Limelight::isDir = true;
        scoreBigPoints();
    }
    setTakesPresses("hitLight", false);
    setTakesPresses("hitLight1", false);
    canPose = false;
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(1);
    // Read before the view changes. pressZoomedPippa adds to this copy and zoomOutDone writes it
    // to the bar.
    barFrame1 = barFrame();
    gotoAndStop(zoomView);
    setTakesPresses("hitPlace1", true);
    if (engine::Clip* z = clip("zoomMc")) z->gotoAndStop(2);
    // The clip plays from 2 to 3, where its frame action stops it and sets isZoom. Until then taps
    // on the close-up are refused and its time does not run.
    if (engine::Clip* mc = zoomClip()) mc->gotoAndPlay(2);
    playEffects("swish");
    clickCnt = 0;
}

void Step1_Limelight::zoomTick() {
    if (!isZoom) return;
    // The count is held at 30 while a pose runs, so the view closes on the first free tick after
    // that.
    if (loopCnt < zoomTicks) ++loopCnt;
    if (loopCnt < zoomTicks || isBusy) return;
    // A pose still running keeps the close-up open until it ends.
    isZoom = false;
    loopCnt = 0;
    // Plays on from frame 3 to 5, where the clip calls zoomOutDone.
    if (engine::Clip* mc = zoomClip()) mc->play();
    playEffects("swish");
}

void Step1_Limelight::pressZoomedPippa() {
    if (!isZoom || isBusy || currentFrame() != zoomView) return;
    engine::Clip* pippa = zoomPippa();
    if (!pippa) return;
    const std::string pose = drawPose();
    if (pose.empty()) return;
    // Points now; the bar, hidden here, takes its step when the close-up closes.
    gameScore += 100;
    barFrame1 += 2;
    pippa->gotoAndPlay(pose);
    isBusy = true;
    // Counts towards the reveals but leaves the member poseCnt alone, so poses in the close-up do
    // not bring the director's line nearer.
    ++Limelight::poseCnt;
    playEffects("pClick");
    clickCnt = 0;
}

void Step1_Limelight::zoomOutDone() {
    if (currentFrame() != zoomView) return;
    if (engine::Clip* z = clip("zoomMc")) z->gotoAndStop(1);
    gotoAndStop(posingView);
    setTakesPresses("hitLight", true);
    setTakesPresses("hitLight1", true);
    getGameTime(levelTime);
    writeScore();
    setBarFrame(barFrame1);
    // Zero means the lights were not switched in this stage object, so they return to frame 1,
    // which is off.
    if (engine::Clip* l = clip("lights")) l->gotoAndStop(lightMcFrame == 0 ? 1 : lightMcFrame);
    for (const char* name : {"director", "box", "camera", "frameMc"})
        if (engine::Clip* c = clip(name)) c->gotoAndStop(1);
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(1);
    if (engine::DisplayObject* b = element("btnMakeup")) b->setVisible(Limelight::initCnt > 1);
    canPose = true;
    // revealCheck expects to be entered busy, as it is after a pose: it either releases the flag
    // or keeps it through a reveal.
    isBusy = true;
    revealCheck();
}

// ================================================================ the cameras

void Step1_Limelight::startCameraPhase() {
    // The bar's frame is read before the view changes and written back after it; clock and score
    // are shown anew for the same reason.
    barFrame1 = barFrame();
    gotoAndStop(cameraView);
    getGameTime(levelTime);
    writeScore();
    setBarFrame(barFrame1);
    for (int n = 1; n <= photosToTake; ++n)
        if (engine::DisplayObject* strip = element("mc" + std::to_string(n))) strip->setVisible(false);
    for (const char* name : {"camera", "camera2", "camera1", "photoMc", "tutorialMc"})
        if (engine::Clip* c = clip(name)) c->gotoAndStop(1);
    if (engine::Clip* p = clip("pippa")) p->gotoAndStop("normal");
    // From here on this counts photos: it numbers the pictures on the strip and ends the stage at
    // ten.
    poseCnt = 0;
    loopCnt = 0;
    hideStory();
    canPick = false;
    isBusy = false;
    isCamShoot = true;
    // The first camera is the guided one: it has no countdown, and the clock and the 300-tick wait
    // for the second camera start after its shot.
    isTut = true;
    playMusic(SC::MUSIC_INGAME6);
    stopSound(SC::SOUND_WHEEL);
    posArray = allPoses();
    // All eight poses go into the pile, so the first eight photos differ and the last two come
    // from a refilled pile.
    posArray1 = posArray;
}

engine::Clip* Step1_Limelight::cameraNamed(const std::string& name) const {
    // The dolly on the posing view is also named "camera", so the view is checked to avoid driving
    // the wrong clip.
    return currentFrame() == cameraView ? clip(name) : nullptr;
}

std::string Step1_Limelight::drawPlace(const std::string& other) {
    // Draws again until the place differs from the other camera's; an empty `other` accepts the
    // first draw. camPos must hold at least one place besides `other`, or the loop would not end.
    std::string at;
    do at = camPos[random(int(camPos.size()))];
    while (at == other);
    return at;
}

void Step1_Limelight::setTimer(engine::Clip* camera, const std::string& text) {
    engine::Clip* timer = childClip(camera, "timerMc");
    auto* inner = engine::asContainer(timer ? timer->childByName("innerTimerMc") : nullptr);
    if (auto* t = dynamic_cast<engine::TextField*>(inner ? inner->childByName("txtTimer") : nullptr)) t->setText(text);
}

void Step1_Limelight::cameraAppearing() {
    if (currentFrame() != cameraView || endFlag) return;
    auto bringOut = [&](const char* name, const std::string& at) {
        engine::Clip* cam = cameraNamed(name);
        const Place* p = place(at);
        if (!cam || !p) return;
        cam->setPosition(p->cameraX, p->cameraY);
        cam->gotoAndPlay(2);  // it stops there and reports itself ready
        if (engine::Clip* timer = childClip(cam, "timerMc")) timer->gotoAndStop("fr_1");
        setTimer(cam, "5");
    };
    // The gap is counted only while isBusy is false, because the test before ++loopCnt cuts it
    // short. This leaves loopCnt free for the countdown while the camera is out.
    if (isCamShoot && !isBusy && ++loopCnt >= camGap) {
        loopCnt = 0;
        cam1Pos = isTut ? "right" : drawPlace(cam2Pos);
        isBusy = true;
        bringOut("camera", cam1Pos);
    }
    // The second camera has its own flag and counter. cameraGone clears isBusy1 to let it join.
    if (!isBusy1 && ++loopCnt1 >= camGap1) {
        loopCnt1 = 0;
        cam2Pos = drawPlace(cam1Pos);
        isBusy1 = true;
        bringOut("camera2", cam2Pos);
    }
}

void Step1_Limelight::cameraAppeared(const std::string& name) {
    // Called from the camera's frame 2, so a camera can be pressed and starts counting once it is
    // in place, not when it is sent out.
    if (name == "camera") {
        canPick = true;
        camTime = 5;
        if (isTut) {
            // The guided camera waits without a countdown.
            if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(2);
        } else {
            loopCnt = 0;
            waitFlag = true;
        }
    } else if (name == "camera2") {
        canPick1 = true;
        camTime1 = 5;
        loopCnt1 = 0;
        waitFlag1 = true;
    }
}

void Step1_Limelight::secondCameraTimer() {
    // Sets isCan after 300 ticks of play without bringing the camera out; cameraGone acts on it
    // when the first camera next leaves.
    if (!isCamShoot || isTut || isCan || endFlag) return;
    if (++loopCnt2 >= secondCameraAfterTicks) isCan = true;
}

void Step1_Limelight::countdowns() {
    // Passes each camera's own set of state by reference, so one routine serves both and the two
    // counts run independently.
    countdown(waitFlag, loopCnt, camTime, canPick, isBusy, "camera");
    countdown(waitFlag1, loopCnt1, camTime1, canPick1, isBusy1, "camera2");
}

void Step1_Limelight::countdown(bool& wait, int& counter, int& time, bool& pick, bool& busy, const char* name) {
    if (!wait || ++counter < countdownStepTicks) return;
    counter = 0;
    engine::Clip* cam = cameraNamed(name);
    // The camera comes out showing 5 and steps down every six ticks: 0 appears after 30 ticks and
    // the shot is lost at 36, costing 50 points and two bar frames.
    if (--time == -1) {
        // Missed: the camera leaves and the shot is lost.
        wait = false;
        pick = false;
        busy = false;
        if (cam) cam->gotoAndPlay("fr_go");
        addScore(-50);
        moveBar(-2);
        return;
    }
    if (engine::Clip* timer = childClip(cam, "timerMc")) timer->gotoAndPlay(1);
    setTimer(cam, std::to_string(time));
    playEffects("count");
}

void Step1_Limelight::pressCamera(int number) {
    const bool first = number == 1;
    // pippaBusy covers both cameras: one photo runs from press to her return before another can
    // start. A ready camera keeps counting down meanwhile.
    if (currentFrame() != cameraView || pippaBusy || !(first ? canPick : canPick1)) return;
    engine::Clip* cam = cameraNamed(first ? "camera" : "camera2");
    if (!cam) return;
    (first ? canPick : canPick1) = false;
    awaiting_ = Awaiting::Flash;
    ++poseCnt;
    playEffects("click");
    pippaBusy = true;
    // Held weakly, so the stage does not keep the clip alive; users lock it and skip the step if
    // it is gone.
    clickMc = cam->weak_from_this();
    // Goes from ready on 2 to pressed on 3, where it rests until Pippa's pose reaches its shutter
    // frame and plays it on.
    cam->nextFrame();
    addScore(100);
    moveBar(2);
    cameraPosDir = first ? cam1Pos : cam2Pos;
    (first ? waitFlag : waitFlag1) = false;
    (first ? loopCnt : loopCnt1) = 0;
    if (isTut) {
        if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(1);
        isTut = false;
        timeFlag = true;
    }
    engine::Clip* pippa = clip("pippa");
    // For a side camera she skips over first, and the walk's third frame calls PippaAct. A camera
    // in the center needs no walk, so the pose is struck at once.
    if (pippa && (cameraPosDir == "left" || cameraPosDir == "right")) {
        pippa->gotoAndStop(cameraPosDir == "left" ? "goLeft" : "goRight");
        return;
    }
    strikePhotoPose();
}

void Step1_Limelight::PippaAct() {
    engine::Clip* pippa = clip("pippa");
    const Place* p = place(cameraPosDir);
    if (!pippa || !p || !pippaBusy) return;
    pippa->gotoAndStop("normal");
    // Her own position stayed at the center during the walk, which a child clip plays. She takes
    // the camera's place here, before the pose begins.
    pippa->setPosition(p->pippaX, p->pippaY);
    strikePhotoPose();
}

void Step1_Limelight::strikePhotoPose() {
    // Kept until the photo is filed, because the print and the strip have to show the same pose.
    curPos = drawPose();
    if (engine::Clip* pippa = clip("pippa")) pippa->gotoAndStop(curPos);
}

void Step1_Limelight::appearFrame() {
    engine::Clip* preview = clip("camera1");
    const Place* p = place(cameraPosDir);
    // Reached from the camera's frame 8. Moving awaiting_ from Flash to Print lets one print
    // appear per press.
    if (awaiting_ != Awaiting::Flash || !preview || !p) return;
    awaiting_ = Awaiting::Print;
    preview->setPosition(p->previewX, p->previewY);
    preview->gotoAndStop(2);
    auto* print = childClip(childClip(preview, "innerCamera"), "mc1");
    if (engine::Clip* pic = childClip(print, "pippaMc")) pic->gotoAndStop(curPos);
    // The picture is set before the clip plays on to frame 16, which calls goAhead.
    preview->play();
}

void Step1_Limelight::goAhead() {
    if (awaiting_ != Awaiting::Print) return;
    awaiting_ = Awaiting::Nothing;
    // pressCamera has already counted this photo, so the third one goes to mc3. The range test
    // keeps the name within the ten strips.
    if (poseCnt >= 1 && poseCnt <= photosToTake)
        if (engine::DisplayObject* strip = element("mc" + std::to_string(poseCnt))) {
            strip->setVisible(true);
            if (engine::Clip* pic = childClip(strip, "pippaMc")) pic->gotoAndStop(curPos);
        }
    if (engine::Clip* preview = clip("camera1")) preview->gotoAndStop(1);
    // Both clips have been holding since the shot: the camera plays on to its exit and cameraGone,
    // the pose to its end frame and posDone1.
    if (auto cam = std::dynamic_pointer_cast<engine::Clip>(clickMc.lock())) cam->play();
    if (engine::Clip* pose = childClip(clip("pippa"), "innerPippa")) pose->play();
}

void Step1_Limelight::posDone1() {
    engine::Clip* pippa = clip("pippa");
    if (!pippa || !pippaBusy) return;
    const Place* middle = place("center");
    // She is moved to the center before the way back plays, mirroring the way out; PippaReached
    // then finishes the turn. After a center photo the turn ends here.
    pippa->setPosition(middle->pippaX, middle->pippaY);
    if (cameraPosDir == "left" || cameraPosDir == "right") {
        pippa->gotoAndStop(cameraPosDir == "left" ? "leftBack" : "rightBack");
        return;
    }
    checkLevelEnd();
}

void Step1_Limelight::PippaReached() {
    if (!pippaBusy) return;
    if (engine::Clip* pippa = clip("pippa")) pippa->gotoAndStop("normal");
    checkLevelEnd();
}

void Step1_Limelight::cameraGone(const std::string& name) {
    if (name == "camera") {
        if (engine::Clip* c = cameraNamed("camera")) c->gotoAndStop(1);
        // An empty place frees this spot for the other camera's next draw.
        cam1Pos.clear();
        isBusy = false;
        // From 300 ticks on, the second camera joins as the first one leaves.
        if (isCan && !isCan1) {
            // Happens once: the second camera's gap starts counting and the first camera's gap
            // becomes 40 ticks.
            isCan1 = true;
            isBusy1 = false;
            camGap = 40;
        }
    } else if (name == "camera2") {
        if (engine::Clip* c = cameraNamed("camera2")) c->gotoAndStop(1);
        cam2Pos.clear();
        isBusy1 = false;
    }
}

void Step1_Limelight::checkLevelEnd() {
    if (engine::Clip* pippa = clip("pippa")) pippa->gotoAndStop("normal");
    cameraPosDir.clear();
    // Below ten photos, releasing pippaBusy opens the next press.
    if (poseCnt < photosToTake) {
        curPos.clear();
        pippaBusy = false;
        return;
    }
    // Shuts both cameras down completely, so no countdown can take points or bring one out while
    // the last story is up. pippaBusy stays set.
    canPick = canPick1 = false;
    waitFlag = waitFlag1 = false;
    isBusy = isBusy1 = true;
    loopCnt = loopCnt1 = 0;
    for (const char* name : {"camera", "camera2"})
        if (engine::Clip* c = cameraNamed(name)) c->gotoAndStop(1);
    // Must be true by the time the panel closes, or popUpDone would reject text 4.
    endFlag = true;
    showStory(4);
}

// ================================================================ scoring

void Step1_Limelight::moveBar(int frames) { setBarFrame(barFrame() + frames); }

void Step1_Limelight::scorePosePoints() {
    addScore(100);
    // The first points of a fresh game lift the bar straight to frame 10; later ones add three
    // frames, so a score going from 100 to 200 moves it from 10 to 13.
    if (gameScore == 100) setBarFrame(10);
    else moveBar(3);
}

void Step1_Limelight::scoreBigPoints() {
    gameScore += 200;
    moveBar(3);
}

// ================================================================ presses

void Step1_Limelight::pressed(engine::Event& e) {
    // The first element on the way up from the finger that the stage answers: a tap on
    // Pippa's hand is a tap on Pippa.
    static const char* const names[] = {"btnStart", "innerPippa", "box",       "hitLight",   "hitLight1",  "camera",
                                        "director", "btnMakeup",  "hitPlace1", "camClickMc", "camClickMc1"};
    // A hint hand is pressed for what it points at: a small child taps the palm as often
    // as the fingertip.
    static const std::pair<const char*, const char*> hints[] = {{"hand1", "innerPippa"}, {"tutorialMc", "camClickMc"}};
    std::string name;
    for (engine::DisplayObject* o = e.targetObject(); o && o != this && name.empty(); o = o->parent()) {
        for (const char* n : names)
            if (o->name() == n) name = n;
        for (const auto& [hint, pointsAt] : hints)
            if (o->name() == hint) name = pointsAt;
    }
    if (name.empty()) return;
    // An answered press restarts the wait for the hint hand, even if its handler then refuses it.
    // Start is left out.
    if (name != "btnStart") clickCnt = 0;
    if (name == "btnStart") {
        if (!story_panel::pressStart(storyPanel())) return;
        // The first story closes into the makeup room, and changing the stage stops every
        // sound: that click is played once the room is up (popUpDone).
        if (popUpFrame != 1) playSound(SC::SOUND_SELECTION);
        // These are the voices of story texts 1 to 3, listed as fr_1 to fr_3 in playEffects; keep
        // the two lists in step.
        for (int voice : {SC::SOUND_DIAG3, SC::SOUND_DIAG4, SC::SOUND_DIAG1}) stopSound(voice);
        return;
    }
    // "camera" names the dolly here and a press camera on the camera view, so the prop handlers
    // need this test. Without it, a tap on a press camera beside its click area would reach
    // pressDolly.
    const bool posing = currentFrame() == posingView;
    if (name == "innerPippa") pressPippa();
    else if (name == "box" && posing) pressBox();
    else if ((name == "hitLight" || name == "hitLight1") && posing) pressLights();
    else if (name == "camera" && posing) pressDolly();
    else if (name == "director" && posing) pressDirector();
    else if (name == "btnMakeup") pressMakeup();
    else if (name == "hitPlace1") pressZoomedPippa();
    else if (name == "camClickMc") pressCamera(1);
    else if (name == "camClickMc1") pressCamera(2);
}

// ================================================================ sounds

void Step1_Limelight::playEffects(const std::string& name) {
    // The names are also used by the clips' frame actions, for example "wheel", "done" and
    // "stopLaugh", so renaming an entry means changing those too.
    static const stage_support::Effect table[] = {
        {"click", SC::SOUND_CLICK, false},     {"pClick", SC::SOUND_PCLICK, false},
        {"swish", SC::SOUND_SWISH, false},     {"popNew", SC::SOUND_SWISH, false},
        {"swich", SC::SOUND_SWICH, false},     {"bShake", SC::SOUND_BSHAKE, false},
        {"wheel", SC::SOUND_WHEEL, false},     {"roll", SC::SOUND_ROLL, false},
        {"done", SC::SOUND_DONE, false},       {"nice", SC::SOUND_NICE, false},
        {"superb", SC::SOUND_SUPERB, false},   {"perfect", SC::SOUND_PERFECT, false},
        {"count", SC::SOUND_COUNTDOWN, false}, {"camera1", SC::SOUND_CAMERA1, false},
        {"camera2", SC::SOUND_CAMERA1, false}, {"laugh", SC::SOUND_LAUGH, false},
        {"stopLaugh", SC::SOUND_LAUGH, true},  {"fr_1", SC::SOUND_DIAG3, false},
        {"fr_2", SC::SOUND_DIAG4, false},      {"fr_3", SC::SOUND_DIAG1, false},
        {"shake", SC::SOUND_SHAKE, false},     {"score", SC::SOUND_SCORE, false},
    };
    stage_support::playEffect(table, name);
}

// ================================================================ leaving

void Step1_Limelight::removeLoopSounds() {
    if (auto& s = Limelight::soundController) s->stopAllSoundEffects();
    // The clips of the current view are parked before the stage leaves it, and those of the posing
    // view after. "camera" and "pippa" appear in both lists because those names stand for
    // different clips on the two views.
    if (currentFrame() == cameraView)
        for (const char* name : {"camera1", "camera", "pippa"})
            if (engine::Clip* c = clip(name)) c->gotoAndStop(1);
    if (currentFrame() == zoomView)
        if (engine::Clip* z = clip("zoomMc")) z->gotoAndStop(1);
    gotoAndStop(posingView);
    for (const char* name : {"camera", "director", "pippa"})
        if (engine::Clip* c = clip(name)) c->gotoAndStop(1);
}

// ================================================================ elements

engine::Clip* Step1_Limelight::storyPanel() const { return childClip(clip("popMc"), "mc"); }
engine::Clip* Step1_Limelight::innerPippa() const {
    // Pippa on the camera view has an innerPippa as well, so the view test keeps posing code away
    // from her photo poses.
    return currentFrame() == posingView ? childClip(clip("pippa"), "innerPippa") : nullptr;
}
engine::Clip* Step1_Limelight::zoomClip() const { return childClip(clip("zoomMc"), "mc"); }
engine::Clip* Step1_Limelight::zoomPippa() const { return childClip(zoomClip(), "innerMc"); }

void Step1_Limelight::setTakesPresses(const char* name, bool on) {
    engine::DisplayObject* o = element(name);
    // Elements that are not on the current view are skipped, so callers need not check which view
    // is up.
    if (!o) return;
    o->setMouseEnabled(on);
    // Refusing for its art too makes it see-through.
    if (auto* box = engine::asContainer(o)) box->setMouseChildren(on);
}

// ================================================================ for tools

std::optional<std::string> Step1_Limelight::field(const std::string& name) const {
    using engine::Inspector;
    // Joins the entries with single spaces, so two poses read "pos1Anim pos2Anim".
    auto list = [](const std::vector<std::string>& v) {
        std::string s;
        for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
        return Inspector::format(s);
    };
    const std::pair<const char*, int> ints[] = {
        {"popUpFrame", popUpFrame}, {"poseCnt", poseCnt},   {"barFrame1", barFrame1}, {"lightMcFrame", lightMcFrame},
        {"clickCnt", clickCnt},     {"camTime", camTime},   {"camTime1", camTime1},   {"camGap", camGap},
        {"camGap1", camGap1},       {"loopCnt", loopCnt},   {"loopCnt1", loopCnt1},   {"loopCnt2", loopCnt2},
        {"camSndFlag", camSndFlag}};
    for (auto& [n, v] : ints)
        if (name == n) return Inspector::format(v);
    const std::pair<const char*, bool> flags[] = {
        {"isBusy", isBusy},   {"isBusy1", isBusy1},       {"canPose", canPose},     {"canPick", canPick},
        {"canPick1", canPick1}, {"jolFlag", jolFlag},     {"timeFlag", timeFlag},   {"endFlag", endFlag},
        {"canShow", canShow}, {"isZoom", isZoom},         {"isCamShoot", isCamShoot}, {"isTut", isTut},
        {"pippaBusy", pippaBusy}, {"waitFlag", waitFlag}, {"waitFlag1", waitFlag1}, {"isCan", isCan},
        {"isCan1", isCan1}};
    for (auto& [n, v] : flags)
        if (name == n) return Inspector::format(v);
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"posArray", &posArray}, {"posArray1", &posArray1}, {"dirExp", &dirExp}, {"camPos", &camPos}};
    for (auto& [n, v] : lists)
        if (name == n) return list(*v);
    const std::pair<const char*, const std::string*> texts[] = {
        {"cam1Pos", &cam1Pos}, {"cam2Pos", &cam2Pos}, {"cameraPosDir", &cameraPosDir}, {"curPos", &curPos}};
    for (auto& [n, v] : texts)
        if (name == n) return Inspector::format(*v);
    if (name == "clickMc") {
        // A clip that is gone, or none pressed yet, reads as an empty name.
        auto c = clickMc.lock();
        return Inspector::format(c ? c->name() : std::string{});
    }
    // Names not listed above are left to the base class.
    return TimedStep_Limelight::field(name);
}
