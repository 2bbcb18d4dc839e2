/*
 * Takes the player through a film shoot: lights, camera and clapper are pressed in turn in the
 * studio, then a viewfinder must be held on Pippa's face in a close-up. Control alternates between
 * presses and clip callbacks: a press starts an animation, and the callback at its end sets up the
 * next step. awaiting_ names the one callback that may act now, while isBusy and
 * Limelight::gameState decide which press counts. In the close-up, isCamerazoom lets walking,
 * posing and focusing run, and endFlag turns them towards the way home. onEnter drives the clock,
 * the focus and the short waits, which share the counter loopCnt.
 */
#include "stages/film_shoot/Step5_Limelight.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "engine/platform/Platform.h"
#include "game/Limelight.h"
#include "game/StageSupport.h"
#include "game/Snapshot.h"
#include "game/StoryPanel.h"

using SC = SoundController_Limelight;

LIMELIGHT_STAGE(5, Step5_Limelight)

namespace {

using stage_support::playSound;
using stage_support::stopSound;


// Counted on loopCnt by storyDelay: the first tick only counts, the second opens the panel.
constexpr int storyDelayTicks = 2;
constexpr int endLaughTicks = 20;
constexpr int stepPoints = 100;
// Four steps move the bar 4 x 22 = 88 frames; cameraActDone then sets it to 100 itself.
constexpr int barStep = 22;
// Bar frames per focus step. Gain outweighs loss, so ten steps on the face and ten off still leave
// the bar 20 - 10 = 10 frames further on.
constexpr int focusGain = 2, focusLoss = 1;
constexpr int snapshotWidth = 800, snapshotHeight = 480;

}  // namespace

// The clip wiring and the asset contract use this list too: a label of Pippa's close-up body hands
// back to posDone only if it is named here, so a pose missing from the list would never report its
// end.
const std::vector<std::string>& Step5_Limelight::poses() {
    static const std::vector<std::string> all = {"pos1Anim", "pos2Anim", "pos3Anim", "pos4Anim",
                                                 "pos5Anim", "pos6Anim", "pos7Anim", "pos8Anim"};
    return all;
}

Step5_Limelight::Step5_Limelight() : TimedStep_Limelight(5) {}

Step5_Limelight::~Step5_Limelight() = default;

// ================================================================ start

void Step5_Limelight::init() {
    TimedStep_Limelight::init();  // clock 02:00, level-up flag cleared
    // Arms storyDelay, which clears it again, so the story panel is opened by the tick only once.
    canShow = true;
    // posArray stays the full set; posArray1 is the pile that strikePose draws from and empties.
    posArray = poses();
    posArray1 = poses();
    // Holds the stage in the studio view; kissDone alone moves it on to frame 2.
    addFrameScript(1, [](engine::Clip& c) { c.stop(); });
    settleStudio();
    if (engine::Clip* pop = clip("popMc")) pop->gotoAndStop(1);
    // The light areas stay deaf until lightDiagDone, after the director has called for light.
    setTakesPresses("hitLight", false);
    setTakesPresses("hitLight1", false);
}

// The studio's clips rest until the stage moves them (also when the studio is built
// again after the close-up).
void Step5_Limelight::settleStudio() {
    // This puts the lights back to frame 1 as well, so cameraActDone has to switch them on again
    // after calling it.
    for (const char* name : {"director", "lights", "camera", "clapperMc", "hand1"})
        if (engine::Clip* c = clip(name)) c->gotoAndStop(1);
    if (engine::Clip* p = studioPippa()) p->gotoAndStop("normal");
    placeInCorners();
}

// On a tall screen (800 x 600) the extra rows lie below the layout: the logo and the
// help button go down with the bottom edge, so they stay in the corners.
void Step5_Limelight::placeInCorners() {
    engine::Stage* st = pointerStage();
    // Zero or less when the stage is no taller than the layout, or when there is no stage; then
    // nothing moves.
    const double below = st ? st->stageHeight() - layoutHeight : 0;
    if (below <= 0) return;
    // The shift is added to the present y, so a second pass over the same object would push it
    // down twice. This runs at the start, on entering the close-up and on coming back, and placed_
    // keeps it to one shift per object.
    for (const char* name : {"circleLogo", "btnHelp"})
        if (engine::DisplayObject* o = element(name); o && placed_.first(o)) o->setY(o->y() + below);
}

void Step5_Limelight::storyDelay() {
    if (!canShow) return;
    if (++loopCnt < storyDelayTicks) return;
    story_panel::show(clip("popMc"), 6);
    playEffects("pop");
    // loopCnt must be back at zero: the laugh and clap clips count their passes on it, and a
    // leftover would end the first of them early.
    loopCnt = 0;
    canShow = false;
    awaiting_ = Awaiting::Story;
}

// Starts the clock and the director's first call once the story panel is finished. isBusy stays
// set until lightDiagDone, so nothing in the studio can be pressed during the call.
void Step5_Limelight::popUpDone() {
    if (awaiting_ != Awaiting::Story) return;
    if (engine::Clip* pop = clip("popMc")) pop->gotoAndStop(1);
    timeFlag = true;
    Limelight::gameState = "light";
    awaiting_ = Awaiting::LightCall;
    if (engine::Clip* d = clip("director")) d->gotoAndStop("lightDiag");
    isBusy = true;
}

// ================================================================ the studio

void Step5_Limelight::lightDiagDone() {
    // The callbacks all begin with such a test: one that comes twice, or after the stage has moved
    // on, finds another value in awaiting_ and changes nothing.
    if (awaiting_ != Awaiting::LightCall) return;
    awaiting_ = Awaiting::Nothing;
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(3);
    if (engine::Clip* p = studioPippa()) p->gotoAndStop("viewLight");
    setTakesPresses("hitLight", true);
    setTakesPresses("hitLight1", true);
    if (engine::Clip* d = clip("director")) d->gotoAndStop(1);
    isBusy = false;
}

// Counts only while the lights are still on frame 1, the call is over and the light step is due.
// The move to frame 2 and isBusy both shut out a second press, so the points are given once.
void Step5_Limelight::pressLights() {
    engine::Clip* lights = clip("lights");
    if (!lights || lights->currentFrame() != 1 || isBusy || Limelight::gameState != "light") return;
    setTakesPresses("hitLight", false);
    setTakesPresses("hitLight1", false);
    // Stays set through the laugh and the director's next call; cameraDiagDone releases it.
    isBusy = true;
    lights->gotoAndStop(2);
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(1);
    scoreStep();
    playEffects("swich");
    // Set before the clip starts, so that laughDone is accepted when the clip reports. The clip
    // goes round and calls back on its second pass.
    awaiting_ = Awaiting::Laugh;
    if (engine::Clip* p = studioPippa()) p->gotoAndPlay("laugh");
    playEffects("laugh");
}

void Step5_Limelight::laughDone() {
    if (awaiting_ != Awaiting::Laugh) return;
    playEffects("stopLaugh");
    if (engine::Clip* p = studioPippa()) p->gotoAndStop("normal");
    Limelight::gameState = "camera";
    awaiting_ = Awaiting::CameraCall;
    if (engine::Clip* d = clip("director")) d->gotoAndStop("cameraDiag");
}

// The call is over: the hand points to the next thing to press and presses are let through again.
void Step5_Limelight::cameraDiagDone() {
    if (awaiting_ != Awaiting::CameraCall) return;
    awaiting_ = Awaiting::Nothing;
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(4);
    if (engine::Clip* p = studioPippa()) p->gotoAndStop("viewCamera");
    if (engine::Clip* d = clip("director")) d->gotoAndStop(1);
    isBusy = false;
}

// The same pattern as pressLights: frame 1 means not started yet. From frame 2 the clip's own
// action moves it on to the rolling frame, so nothing more is done for it here.
void Step5_Limelight::pressCamera() {
    engine::Clip* cam = clip("camera");
    if (!cam || cam->currentFrame() != 1 || isBusy || Limelight::gameState != "camera") return;
    cam->gotoAndStop(2);  // the operator starts it; it rolls on by itself
    playEffects("click");
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(1);
    scoreStep();
    awaiting_ = Awaiting::Clap;
    if (engine::Clip* p = studioPippa()) p->gotoAndPlay("clap");
    playEffects("clap");
    isBusy = true;
}

void Step5_Limelight::clapDone() {
    if (awaiting_ != Awaiting::Clap) return;
    playEffects("stopClap");
    if (engine::Clip* p = studioPippa()) p->gotoAndStop("normal");
    Limelight::gameState = "action";
    awaiting_ = Awaiting::ActionCall;
    if (engine::Clip* d = clip("director")) d->gotoAndStop("actionDiag");
}

// Swaps the still clapper for the moving one. isBusy is left set, because the board has to come in
// first; clapperCame clears it.
void Step5_Limelight::actionDiagDone() {
    if (awaiting_ != Awaiting::ActionCall) return;
    if (engine::Clip* d = clip("director")) d->gotoAndStop(1);
    if (engine::Clip* p = studioPippa()) p->gotoAndStop("viewAction");
    if (engine::DisplayObject* still = element("clapperMc1")) still->setVisible(false);
    awaiting_ = Awaiting::ClapperIn;
    if (engine::Clip* c = clip("clapperMc")) c->gotoAndStop(2);
}

void Step5_Limelight::clapperCame() {
    if (awaiting_ != Awaiting::ClapperIn) return;
    awaiting_ = Awaiting::Nothing;
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(5);
    isBusy = false;
}

void Step5_Limelight::pressClapper() {
    if (isBusy || Limelight::gameState != "action") return;
    // Looked up before any sound or points, so a press without a board in view costs and earns
    // nothing.
    engine::Clip* board = childClip(clip("clapperMc"), "mc");
    if (!board) return;
    playEffects("click");
    if (engine::Clip* h = clip("hand1")) h->gotoAndStop(1);
    scoreStep();
    // An empty state is what refuses a second press here, since isBusy stays false.
    Limelight::gameState.clear();
    awaiting_ = Awaiting::Clapper;
    // The board goes on from where it waited; its clip sounds the clap and then calls clapperDone.
    board->play();
}

void Step5_Limelight::clapperDone() {
    if (awaiting_ != Awaiting::Clapper) return;
    awaiting_ = Awaiting::Kiss;
    if (engine::Clip* p = studioPippa()) p->gotoAndPlay("kissAnim");
    if (engine::Clip* c = clip("clapperMc")) c->gotoAndStop(1);
    if (engine::DisplayObject* still = element("clapperMc1")) still->setVisible(true);
}

void Step5_Limelight::kissDone() {
    if (awaiting_ != Awaiting::Kiss) return;
    awaiting_ = Awaiting::ZoomIn;
    // The close-up's clips belong to this frame, so the view is changed before they are looked up
    // and set to their starting frames below.
    gotoAndStop(2);
    if (engine::DisplayObject* help = element("btnHelp")) help->setVisible(false);
    stopSound(SC::SOUND_WHEEL);
    for (const char* name : {"tutMc", "Dpatch"})
        if (engine::Clip* c = clip(name)) c->gotoAndStop(1);
    if (engine::Clip* bar = focusBar()) bar->gotoAndStop(1);
    if (engine::Clip* p = path()) p->gotoAndStop(1);
    if (engine::Clip* b = body()) b->gotoAndStop("normal");
    if (engine::Clip* d = clip("Dpatch")) d->gotoAndStop(4);
    placeInCorners();
    // The zoom runs from frame 2 and calls startPippa on frame 3, which is why awaiting_ is
    // already ZoomIn.
    if (engine::Clip* z = clip("cameraZoom")) z->gotoAndPlay(2);
}

// Each of the four steps: 100 points, the bar 22 frames on, the score pulses.
void Step5_Limelight::scoreStep() {
    addScore(stepPoints);
    setBarFrame(barFrame() + barStep);
}

// ================================================================ the close-up

void Step5_Limelight::startPippa() {
    if (awaiting_ != Awaiting::ZoomIn) return;
    awaiting_ = Awaiting::Nothing;
    timeFlag = false;  // the clock waits while the help is read
    if (engine::Clip* t = clip("tutMc")) t->play();
}

// Closes the help both after its first showing and after pressHelp. Frame 1 of the panel means
// closed. Only the second case has a frozen picture to take away; the rest is the same, and
// startPippa1 sets the scene going afresh.
void Step5_Limelight::pressClose() {
    engine::Clip* t = clip("tutMc");
    if (!t || t->currentFrame() == 1 || endFlag) return;
    t->gotoAndStop(1);
    if (frozen_) {
        if (engine::Container* p = frozen_->parent()) p->removeChild(frozen_.get());
        frozen_.reset();
    }
    timeFlag = true;
    if (engine::DisplayObject* help = element("btnHelp")) help->setVisible(true);
    startPippa1();
}

void Step5_Limelight::startPippa1() {
    if (engine::Clip* b = body()) b->gotoAndStop("normal");
    // Each start refills the pile, so poses already drawn before the help was opened can come
    // again.
    posArray1 = posArray;
    switch (random(3)) {
    case 0: walkLeft(); break;
    case 1: walkRight(); break;
    default: strikePose(); break;
    }
    if (engine::Clip* d = clip("Dpatch")) {
        d->setPosition(finderX, finderY);
        d->gotoAndStop(1);
        // From here the viewfinder goes with the pointer, kept inside finderArea; hideFinder and
        // cameraActDone end it.
        if (engine::Stage* st = pointerStage()) st->startFollow(d->shared_from_this(), false, finderArea());
    }
    // Opens the gate: until now checkWalk, canDoAhead, posDone and both focus functions return at
    // once.
    isCamerazoom = true;
}

// Two clips move together: the path carries her across from frame 2, while the body rests on
// "walkAnim" and its inner animation moves the legs. That inner clip has to be started by itself.
// The path goes home to frame 1 just before rightWalkFrame.
void Step5_Limelight::walkLeft() {
    cameraPosDir = "left";
    if (engine::Clip* p = path()) p->gotoAndPlay(2);
    if (engine::Clip* b = body()) b->gotoAndStop("walkAnim");
    if (engine::Clip* a = bodyAnimation()) a->gotoAndPlay(1);
}

void Step5_Limelight::walkRight() {
    cameraPosDir = "right";
    if (engine::Clip* p = path()) p->gotoAndPlay(rightWalkFrame);
    if (engine::Clip* b = body()) b->gotoAndStop("walkAnim");
    if (engine::Clip* a = bodyAnimation()) a->gotoAndPlay(1);
}

// Takes up a walk where checkWalk stopped it, on either side, since the saved frame already tells
// the side. The lower limit keeps the target on a real frame.
void Step5_Limelight::walkOn() {
    if (engine::Clip* p = path()) p->gotoAndPlay(std::max(1, cameraWalkFrame));
    if (engine::Clip* b = body()) b->gotoAndStop("walkAnim");
    if (engine::Clip* a = bodyAnimation()) a->gotoAndPlay(1);
}

// Draws without putting back: with eight poses, none repeats within eight draws from a full pile.
// The ninth refills it, and may then give the pose just shown.
void Step5_Limelight::strikePose() {
    if (posArray1.empty()) posArray1 = posArray;
    if (posArray1.empty()) return;
    const int k = random(int(posArray1.size()));
    const std::string pose = posArray1[k];
    posArray1.erase(posArray1.begin() + k);
    if (engine::Clip* b = body()) b->gotoAndStop(pose);
    if (engine::Clip* a = bodyAnimation()) a->gotoAndPlay(1);
}

// Called at the end of each pass of the walk animation. Before the focus is complete, the path
// stops, its frame is kept for walkOn, and chance decides between walking on and standing still.
// "walkToNormal" then leads through canDoAhead to a pose, and posDone may send her on from the
// kept frame.
void Step5_Limelight::checkWalk() {
    if (!isCamerazoom) return;
    engine::Clip* p = path();
    if (!endFlag) {
        if (p) {
            p->stop();
            cameraWalkFrame = p->currentFrame();
        }
        if (random(2) == 0) {
            walkOn();
        } else if (engine::Clip* b = body()) {
            b->gotoAndStop("walkToNormal");
        }
        return;
    }
    // With the focus complete she must reach the middle before the camera can draw back. Only the
    // path's first frame writes "center" now, as its side frames leave cameraPosDir alone once
    // endFlag is set.
    if (cameraPosDir == "center") {
        if (p) p->stop();
        if (engine::Clip* b = body()) b->gotoAndStop("walkToNormal");
    } else {
        // She walks on home; the path keeps moving.
        if (engine::Clip* b = body()) b->gotoAndStop("walkAnim");
        if (engine::Clip* a = bodyAnimation()) a->gotoAndPlay(1);
    }
}

// She stands still after a walk: strike a pose, or, with the focus complete, zoom out from the
// middle or go on towards it.
void Step5_Limelight::canDoAhead() {
    if (!isCamerazoom) return;
    if (!endFlag) strikePose();
    else if (cameraPosDir == "center") zoomOut();
    else walkOn();
}

void Step5_Limelight::posDone() {
    if (!isCamerazoom) return;
    if (endFlag) {
        if (cameraPosDir == "center") zoomOut();
        else walkOn();
        return;
    }
    // A new walk to the left or right starts only in the middle, because it sends the path to its
    // own first frame and would make her jump from anywhere else. Off the middle she goes on or
    // poses again.
    if (cameraPosDir == "center") {
        switch (random(3)) {
        case 0: walkLeft(); break;
        case 1: walkRight(); break;
        default: strikePose(); break;
        }
    } else if (random(2) == 0) {
        walkOn();
    } else {
        strikePose();
    }
}

// Only from the middle, once the focus is complete, and only once.
void Step5_Limelight::zoomOut() {
    engine::Clip* z = clip("cameraZoom");
    // Frame 3 is where the zoom rests during the close-up. Setting awaiting_ to ZoomOut makes any
    // later call return here, so the last step scores once.
    if (!endFlag || cameraPosDir != "center" || !z || z->currentFrame() != 3 || awaiting_ == Awaiting::ZoomOut) return;
    awaiting_ = Awaiting::ZoomOut;
    hideFinder();
    z->play();
    scoreStep();
}

void Step5_Limelight::cameraActDone() {
    if (awaiting_ != Awaiting::ZoomOut) return;
    awaiting_ = Awaiting::Nothing;
    // endLaugh counts on loopCnt from the next tick, so it has to start at zero to give the laugh
    // its full length.
    loopCnt = 0;
    isCamerazoom = false;
    // Following ends before the frame change, as the viewfinder belongs to the view being left.
    if (engine::Stage* st = pointerStage(); st && st->following()) st->stopFollow();
    gotoAndStop(1);
    settleStudio();
    // After settleStudio, which has just set the lights to frame 1 and Pippa to "normal"; done
    // earlier, both this and the laugh would be undone.
    if (engine::Clip* l = clip("lights")) l->gotoAndStop(2);
    if (engine::Clip* p = studioPippa()) p->gotoAndPlay("endLaugh");
    setBarFrame(100);
    playEffects("laugh");
    isHappy = true;
}

// Lets the final laugh run for 20 ticks and then opens the level-up panel. The laugh clip loops
// without end, so this count is what limits it.
void Step5_Limelight::endLaugh() {
    if (!isHappy) return;
    if (++loopCnt < endLaughTicks) return;
    loopCnt = 0;
    isHappy = false;
    playEffects("stopLaugh");
    showLevelUp();
}

void Step5_Limelight::hideFinder() {
    engine::Clip* d = clip("Dpatch");
    if (!d) return;
    // Following has to stop before the move, or the pointer would draw the viewfinder back.
    // Anything else being followed is left alone.
    if (engine::Stage* st = pointerStage(); st && st->following() == d) st->stopFollow();
    d->setY(awayY);
}

// Where the viewfinder may go: its window stays below the clock, the progress bar and
// the score, so it never slides under them. The focus is judged at the finger, so a
// viewfinder held a little lower than a finger near the top changes nothing earned.
engine::Rect Step5_Limelight::finderArea() const {
    engine::Clip* d = clip("Dpatch");
    engine::DisplayObject* window = d ? d->childByName("window") : nullptr;
    if (!d || !window || !d->parent()) return {};
    // Measured in the coordinates of the viewfinder's parent, the same ones its position is set
    // in.
    double platesBottom = 0;
    for (const char* name : {"txtTime", "gameBar", "scoreMc"})
        if (engine::DisplayObject* o = element(name)) platesBottom = std::max(platesBottom, o->bounds(d->parent()).bottom());
    constexpr double gap = 4, far = 1e6;
    // Turns a limit for the window into one for the viewfinder's own origin. If the plates end at
    // 60 and the window begins 100 above the origin (y = -100), top is 60 + 4 + 100 = 164, which
    // puts the window's upper edge at 64.
    const double top = platesBottom + gap - window->bounds(d).y;
    // Only the top is a real limit; the other sides lie too far out to matter.
    return {-far, top, 2 * far, 2 * far};
}

void Step5_Limelight::pressHelp() {
    engine::DisplayObject* help = element("btnHelp");
    engine::Clip* t = clip("tutMc");
    // The panel must be closed and the close-up running. Once the focus is complete, help is
    // refused so that nothing interrupts her way home.
    if (endFlag || !isCamerazoom || !help || !help->visible() || !t || t->currentFrame() != 1) return;
    help->setVisible(false);
    // Before the picture is taken, so that the viewfinder does not appear in it.
    hideFinder();
    // The scene stands still under the panel: a picture of it over everything but the
    // panel and what lies right under it.
    auto pic = std::make_shared<engine::Picture>(snapshotWidth, snapshotHeight,
                                                 std::vector<std::uint32_t>(snapshotWidth * snapshotHeight, 0));
    // The picture covers the scene but must not catch presses itself.
    pic->setMouseEnabled(false);
    snapshot::draw(*this, *pic);
    if (frozen_)
        if (engine::Container* p = frozen_->parent()) p->removeChild(frozen_.get());
    frozen_ = pic;
    // With the panel at index 10 the picture goes in at 9; what stood at 9 moves to 10 and the
    // panel to 11, so both stay above it. The lower limit covers a panel at the very bottom.
    addChildAt(pic, std::max(0, indexOf(t) - 1));
    t->gotoAndPlay(2);
    timeFlag = false;
}

// Tests the pointer against the face area's bounding box, not against the viewfinder. Without a
// stage or a face area the answer is false.
bool Step5_Limelight::pointerOnFace() const {
    engine::Stage* st = pointerStage();
    engine::Clip* b = body();
    engine::DisplayObject* face = b ? b->childByName("hitFace") : nullptr;
    if (!st || !face) return false;
    return face->bounds(nullptr).contains(st->pointer());
}

void Step5_Limelight::focusPreStep() {
    if (!isCamerazoom || endFlag) return;
    engine::Clip* d = clip("Dpatch");
    if (!d) return;
    // Only the whole part counts: on a scaled screen the finger's x is seldom a whole
    // unit, and a still finger must earn as much there as on an unscaled one.
    const int x = int(std::trunc(d->x()));
    // A move only updates cameraX; an unchanged x gives one more focus step. With the step at the
    // end of onEnter, a still finger gains 4 frames a tick on the face and loses 2 off it, a
    // moving one gains 2 or loses 1. Moves straight up or down count as still. 200.4 and 200.9
    // both give 200.
    if (x != cameraX) cameraX = x;
    else focusStep();
}

// Moves the bar by one step, up or down. An open help panel counts as being off the face.
void Step5_Limelight::focusStep() {
    if (!isCamerazoom || endFlag) return;
    engine::Clip* d = clip("Dpatch");
    engine::Clip* bar = focusBar();
    engine::Clip* t = clip("tutMc");
    if (!d || !bar) return;
    if (pointerOnFace() && (!t || t->currentFrame() == 1)) {
        d->gotoAndStop(3);
        bar->gotoAndStop(bar->currentFrame() + focusGain);
        jolFlag = false;
        if (bar->currentLabel() == "end") {
            // Shown full: the bar's full look starts at "end".
            bar->gotoAndStop("end");
            hideFinder();
            d->gotoAndStop(3);
            // Ends all focusing: later steps return at the top, so the bar cannot fall again. The
            // walking callbacks read this flag and bring her to the middle.
            endFlag = true;
            if (engine::DisplayObject* help = element("btnHelp")) help->setVisible(false);
            playEffects("perfect");  // the director, off the picture, is pleased
        }
        return;
    }
    d->gotoAndStop(2);
    // The bar stops at frame 1, however long the finger stays away.
    bar->gotoAndStop(std::max(1, bar->currentFrame() - focusLoss));
    // The sound plays once each time the face is lost, not on every step; being on the face clears
    // the flag.
    if (!jolFlag) {
        playEffects("focus");
        jolFlag = true;
    }
}

// ================================================================ the tick

void Step5_Limelight::onEnter(engine::Event&) {
    // Asked again after the steps that can end the stage, so that nothing below works on a stage
    // already left.
    if (hasLeft()) return;
    writeScore();
    // The score is written before this test, so it stays up to date during a pause while
    // everything else waits.
    if (Limelight::Paused) return;
    focusPreStep();
    runClock();
    if (hasLeft()) return;
    runCountUp();
    if (hasLeft()) return;
    endLaugh();
    if (hasLeft()) return;
    storyDelay();
    focusStep();
}

// Sorts presses by the target's name. Most functions called here check for themselves whether
// their press is due; the story's start button is checked on the spot.
void Step5_Limelight::pressed(engine::Event& e) {
    engine::DisplayObject* target = e.targetObject();
    if (!target) return;
    const std::string& name = target->name();
    if (name == "btnStart") {
        if (awaiting_ != Awaiting::Story || !story_panel::pressStart(storyPanel())) return;
        playSound(SC::SOUND_SELECTION);
    } else if (name == "hitLight" || name == "hitLight1") {
        pressLights();
    } else if (name == "camera") {
        pressCamera();
    } else if (name == "clapperMc") {
        pressClapper();
    } else if (name == "btnHelp") {
        pressHelp();
    } else if (name == "btnClose") {
        pressClose();
    }
}

void Step5_Limelight::removeLoopSounds() {
    stopSound(SC::SOUND_WHEEL);
    stopSound(SC::SOUND_LAUGH);
    stopSound(SC::SOUND_CLAP);
    // The stage object outlives a single view, so following is also ended here, but only for
    // something that belongs to this stage.
    if (engine::Stage* st = pointerStage(); st && st->following() && st->following()->isDescendantOf(this))
        st->stopFollow();
}

// ================================================================ sounds

void Step5_Limelight::playEffects(const std::string& name) {
    // The last value of an entry tells whether the name starts the sound (false) or stops it
    // (true), as with "laugh" and "stopLaugh".
    static const stage_support::Effect table[] = {
        {"score", SC::SOUND_SCORE, false},   {"shake", SC::SOUND_SHAKE, false},   {"sob", SC::SOUND_SOB, false},
        {"stopSob", SC::SOUND_SOB, true},    {"pop", SC::SOUND_SWISH, false},     {"watch", SC::SOUND_WATCH, false},
        {"click", SC::SOUND_CLICK, false},   {"laugh", SC::SOUND_LAUGH, false},   {"stopLaugh", SC::SOUND_LAUGH, true},
        {"tense", SC::SOUND_TENSED, false},  {"cry", SC::SOUND_CRY, false},       {"drop", SC::SOUND_DROP, false},
        {"stopCry", SC::SOUND_CRY, true},    {"clap", SC::SOUND_CLAP, false},     {"stopClap", SC::SOUND_CLAP, true},
        {"lights", SC::SOUND_LIGHTS, false}, {"camera", SC::SOUND_CAMERA, false}, {"action", SC::SOUND_ACTION, false},
        {"perfect", SC::SOUND_PERFECT, false}, {"superb", SC::SOUND_SUPERB, false}, {"nice", SC::SOUND_NICE, false},
        {"kiss", SC::SOUND_KISS, false},     {"clapper", SC::SOUND_CLAPPER, false}, {"wheel", SC::SOUND_WHEEL, false},
        {"swich", SC::SOUND_SWICH, false},   {"focus", SC::SOUND_FOCUS, false},
    };
    // The story's spoken line ("fr_6") and every other name are silent here.
    stage_support::playEffect(table, name);
}

// ================================================================ elements

engine::Clip* Step5_Limelight::studioPippa() const { return childClip(clip("pippa"), "innerPippa"); }
// The close-up nests as cameraZoom > pippa (the path) > innerPippa (her body) > innerPippa1 (the
// animation of the current label). Each is looked up anew at every call, so no pointer is kept
// across a change of view; callers test for null.
engine::Clip* Step5_Limelight::path() const { return childClip(clip("cameraZoom"), "pippa"); }
engine::Clip* Step5_Limelight::body() const { return childClip(path(), "innerPippa"); }
engine::Clip* Step5_Limelight::bodyAnimation() const { return childClip(body(), "innerPippa1"); }
engine::Clip* Step5_Limelight::focusBar() const { return childClip(clip("Dpatch"), "bar1"); }
engine::Clip* Step5_Limelight::storyPanel() const { return childClip(clip("popMc"), "mc"); }

void Step5_Limelight::setTakesPresses(const char* name, bool on) {
    engine::DisplayObject* o = element(name);
    if (!o) return;
    o->setMouseEnabled(on);
    // Children take presses on their own account, so a container needs both switches set.
    if (auto* box = engine::asContainer(o)) box->setMouseChildren(on);
}

// Falls back on the platform's stage while this clip is not placed on one, and gives null if there
// is no platform either.
engine::Stage* Step5_Limelight::pointerStage() const {
    if (engine::Stage* s = stage()) return s;
    engine::Platform* p = engine::platform();
    return p ? &p->stage() : nullptr;
}

// ================================================================ for tools

std::optional<std::string> Step5_Limelight::field(const std::string& name) const {
    using engine::Inspector;
    // Joins the entries with single spaces; an empty list gives an empty string.
    auto list = [](const std::vector<std::string>& v) {
        std::string s;
        for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
        return Inspector::format(s);
    };
    const std::pair<const char*, int> ints[] = {
        {"cameraWalkFrame", cameraWalkFrame}, {"cameraX", cameraX}, {"loopCnt", loopCnt}};
    for (auto& [n, v] : ints)
        if (name == n) return Inspector::format(v);
    const std::pair<const char*, bool> flags[] = {{"timeFlag", timeFlag}, {"endFlag", endFlag},
                                                  {"isBusy", isBusy},     {"isCamerazoom", isCamerazoom},
                                                  {"jolFlag", jolFlag},   {"canShow", canShow},
                                                  {"isHappy", isHappy}};
    for (auto& [n, v] : flags)
        if (name == n) return Inspector::format(v);
    if (name == "posArray") return list(posArray);
    if (name == "posArray1") return list(posArray1);
    if (name == "cameraPosDir") return Inspector::format(cameraPosDir);
    // Names not answered above are left to the base class.
    return TimedStep_Limelight::field(name);
}
