/*
 * Runs the fan meeting as a chain of clip labels, flags and tick counters, with onEnter advancing
 * the counters and skipping them while the game is paused. Frame 1 holds the opening, and talkDone
 * switches to frame 2 and sets up play. There a tap goes from pressed through clickActivity to one
 * of the tap methods, which sets pippabusy so that further serving taps are refused until
 * checkComplete clears it. A success launches a star flight, and the points are added when it
 * lands, in landed. When the last visit is used up and both counters are free, endThisLevel closes
 * play, and the level-up panel follows after a short laugh.
 */
#include "stages/fan_meeting/Step3_Limelight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "engine/platform/Platform.h"
#include "game/Limelight.h"
#include "game/StageSupport.h"

using SC = SoundController_Limelight;

LIMELIGHT_STAGE(3, Step3_Limelight)

namespace {

using stage_support::playSound;
using stage_support::stopSound;


// The waits below are counted in onEnter ticks. With 10 here, the first nine calls of openingWait
// return and the tenth acts.
constexpr int openingTicks = 10;
constexpr int firstFanTicks = 20;
constexpr int endLaughTicks = 20;
// Equals the length of each row in arrivalOrders. The level ends on reaching this count, so the
// two must change together.
constexpr int visits = 15;
// Ticks between arrivals after the first timed one, which uses the 90 set in talkDone.
constexpr int laterGap = 70;
constexpr int flightPoints = 100;
constexpr int barGain = 4, barLoss = 3;
// The countdown starts at 10 and drops once every 5 ticks. It is lost at -1, not at 0, so a tap
// has 11 steps, or 55 ticks.
constexpr int countdownFrom = 10, countdownStep = 5;
constexpr int firstHintTicks = 10, secondHintTicks = 2;
// One counter, custWaitCnt, serves two waits. Started at 30 it reaches 40 without passing 10,
// which brings the second hint; started at 0 it meets 10 first, which brings the next fan. Keep
// the start value above nextFanAt.
constexpr int secondHintStart = 30, secondHintAt = 40, nextFanAt = 10;
// Length of the patience indicator in frames; patience scales the waiting time onto it.
constexpr int indicatorFrames = 25;

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
    return s;
}

// A null object or one that is not a text field is passed over, so callers can hand in a lookup
// result unchecked.
void setText(engine::DisplayObject* o, const std::string& text) {
    if (auto* t = dynamic_cast<engine::TextField*>(o)) t->setText(text);
}

// In this table and the three after it, fan n has entry n - 1, so all of them must keep ten
// entries in fan order.
const int custSounds[] = {SC::SOUND_CUST1, SC::SOUND_CUST2, SC::SOUND_CUST3, SC::SOUND_CUST4, SC::SOUND_CUST5,
                          SC::SOUND_CUST6, SC::SOUND_CUST7, SC::SOUND_CUST8, SC::SOUND_CUST9, SC::SOUND_CUST10};
const int tenseSounds[] = {SC::SOUND_TENSED1, SC::SOUND_TENSED2, SC::SOUND_TENSED3, SC::SOUND_TENSED4,
                           SC::SOUND_TENSED5, SC::SOUND_TENSED6, SC::SOUND_TENSED7, SC::SOUND_TENSED8,
                           SC::SOUND_TENSED9, SC::SOUND_TENSED10};
const int angrySounds[] = {SC::SOUND_ANGRY1, SC::SOUND_ANGRY2, SC::SOUND_ANGRY3, SC::SOUND_ANGRY4,
                           SC::SOUND_ANGRY5, SC::SOUND_ANGRY6, SC::SOUND_ANGRY7, SC::SOUND_ANGRY8,
                           SC::SOUND_ANGRY9, SC::SOUND_ANGRY10};
const int laughSounds[] = {SC::SOUND_LAUGH1, SC::SOUND_LAUGH2, SC::SOUND_LAUGH3, SC::SOUND_LAUGH4,
                           SC::SOUND_LAUGH5, SC::SOUND_LAUGH6, SC::SOUND_LAUGH7, SC::SOUND_LAUGH8,
                           SC::SOUND_LAUGH9, SC::SOUND_LAUGH10};

}  // namespace

// Gives -1 for a number outside 1 to 10, so a caller must test for it before using the result as a
// sound.
int Step3_Limelight::laughSound(int fanNumber) {
    return fanNumber >= 1 && fanNumber <= 10 ? laughSounds[fanNumber - 1] : -1;
}

// The full set of poses. givePos draws from a copy of it, poseArr1, which it empties and refills,
// while posePhotographer picks from this list directly.
const std::vector<std::string>& Step3_Limelight::poses() {
    static const std::vector<std::string> all = {"pos1Anim", "pos2Anim", "pos3Anim", "pos4Anim"};
    return all;
}

// Each row starts with fan 1, who therefore gets the tutorial, and brings all ten fans before
// anyone returns. Return visits are spaced out because a fan still on stage loses the visit: the
// closest pair is fan 6 in the second row, in places 9 and 15.
const std::array<std::array<int, 15>, 5>& Step3_Limelight::arrivalOrders() {
    static const std::array<std::array<int, 15>, 5> orders = {{
        {1, 2, 4, 3, 5, 7, 10, 9, 8, 6, 1, 2, 4, 3, 5},
        {1, 3, 2, 4, 5, 8, 7, 9, 6, 10, 1, 3, 2, 4, 6},
        {1, 4, 3, 9, 2, 5, 8, 10, 6, 7, 1, 9, 2, 5, 8},
        {1, 3, 4, 2, 7, 8, 5, 6, 10, 9, 1, 3, 4, 2, 5},
        {1, 4, 3, 2, 8, 9, 7, 5, 10, 6, 1, 4, 3, 2, 8},
    }};
    return orders;
}

// Points lost for a missed photo or an unserved fan. A result of 0 means the name is neither, and
// updateScoreBar relies on that to ignore it.
int Step3_Limelight::penaltyFor(const std::string& name) {
    if (name == "photo") return 20;
    switch (Customer::kindOf(Customer::numberOf(name))) {
    case Customer::Kind::Selfie: return 20;
    case Customer::Kind::Autograph: return 40;
    case Customer::Kind::Photographer: return 60;
    case Customer::Kind::Interviewer: return 50;
    default: return 0;
    }
}

Step3_Limelight::Step3_Limelight() : TimedStep_Limelight(3) {
    levelTime = 120;
    stop();
}

// A flight still under way ends with its stars: the tweens hold them weakly.
Step3_Limelight::~Step3_Limelight() = default;

// ================================================================ start

void Step3_Limelight::init() {
    TimedStep_Limelight::init();  // level-up flag cleared, clock text
    // Both frames stop themselves, so the timeline does not run from the opening into the play
    // view; talkDone makes that change.
    addFrameScript(1, [](engine::Clip& c) { c.stop(); });
    addFrameScript(2, [](engine::Clip& c) { c.stop(); });
    gotoAndStop(1);
    show("car", "blank");
    show("pippa", "blank");
    if (engine::Clip* pop = clip("popMc")) {
        pop->gotoAndStop(1);
        // The message takes no taps until showMessage turns the mouse back on.
        pop->setMouseEnabled(false);
        pop->setMouseChildren(false);
    }
    // The flight's first completion is the animations' own run at creation; it scores
    // nothing, so it is counted here.
    motionCnt = 1;
    // Filled here so that the first camera pose is already drawn from all four.
    poseArr1 = poses();
    currentBaby = "pippa";
    // Starts the count in openingWait, which clears the flag again when it is done.
    canShow = true;

    if (Limelight::library()) _flyingStars1 = Limelight::library()->create("FlyingStars");
    // An empty clip stands in when the library gives none, so flights still run and their points
    // are still added on landing.
    if (!_flyingStars1) _flyingStars1 = std::make_shared<engine::Clip>();
    _flyingStars1->setName("_flyingStars1");
    _flyingStars1->setMouseEnabled(false);
    if (auto* box = engine::asContainer(_flyingStars1.get())) box->setMouseChildren(false);
    // Inserting at the index of the last child puts the stars just below it; the max covers a
    // stage with no children, where the index would be -1.
    addChildAt(_flyingStars1, std::max(0, numChildren() - 1));
    _flyingStars1->setX(parkedX);
    // The point each star flight ends at. launchStars also aims the trail angle at it.
    tweenFinishPtX = 360;
    tweenFinishPtY = 88;

    playSound(SC::SOUND_CROWD);
    wireStageClips();
}

// ================================================================ the opening

void Step3_Limelight::openingWait() {
    if (!canShow) return;
    if (++waitCnt < openingTicks) return;
    waitCnt = 0;
    canShow = false;
    if (!Limelight::isMakeUp) showMessage();
    else show("car", "comeAnim");
    wireStageClips();
}

// popStr remembers which message is up, and popUpGone reads it to decide whether the bus comes
// next. If popMc is missing the opening goes no further from here.
void Step3_Limelight::showMessage() {
    popStr = "fr_1";
    engine::Clip* pop = clip("popMc");
    if (!pop) return;
    if (engine::Clip* mc = childClip(pop, "mc")) mc->gotoAndStop(popStr);
    pop->gotoAndPlay(2);
    playEffects("appear");
    pop->setMouseEnabled(true);
    pop->setMouseChildren(true);
    wireStageClips();
}

void Step3_Limelight::pressBack() {
    engine::Clip* pop = clip("popMc");
    // Only while it rests fully shown: a second tap before it moves on does nothing.
    if (!pop || pop->currentLabel() != "end" || pop->currentFrame() != 9 || pop->isPlaying()) return;
    playSound(SC::SOUND_SELECTION);
    // On from where it rests: frame 10 comes with the next tick, frame 16 with the seventh.
    pop->gotoAndPlay(9);
}

// Works only while the message has left frame 1 and the stage is still in the opening view.
// isMakeUp and currentLevel are set before startLevel is called, and isMakeUp makes openingWait
// skip the message next time.
void Step3_Limelight::pressMakeup() {
    engine::Clip* pop = clip("popMc");
    if (!pop || pop->currentFrame() == 1 || currentFrame() != 1) return;
    Limelight::isMakeUp = true;
    Limelight::currentLevel = 2;
    if (Limelight* game = controller()) game->startLevel();
}

void Step3_Limelight::popUpGone() {
    engine::Clip* pop = clip("popMc");
    if (pop) {
        pop->gotoAndStop(1);
        // Mouse input goes off together with the return to frame 1, undoing what showMessage
        // turned on.
        pop->setMouseEnabled(false);
        pop->setMouseChildren(false);
    }
    if (popStr == "fr_1") show("car", "comeAnim");
    wireStageClips();
}

// Pippa steps out and the bus starts to leave in the same call, which is why PippaPopDone can find
// the bus already on "outAnim".
void Step3_Limelight::carArrived() {
    show("pippa", "popAnim");
    show("car", "outAnim");
    playEffects("entry");
    wireStageClips();
}

void Step3_Limelight::PippaPopDone() {
    show("pippa", "normal");
    // The bus is already leaving: it goes on, it does not start again.
    if (engine::Clip* car = clip("car"); car && car->currentLabel() != "outAnim") show(car, "outAnim");
    playEffects("Dclose");
    wireStageClips();
}

// Pippa's talk starts only once the bus is gone. The play view waits for talkDone, which follows
// the talk.
void Step3_Limelight::carGone() {
    show("car", "blank");
    show("pippa", "talkAnim");
    wireStageClips();
}

// ================================================================ setting up the play view

void Step3_Limelight::talkDone() {
    // Setting up happens once: canAct is set near the end of this method and frame 2 is left
    // showing, so a second call returns here.
    if (currentFrame() != 1 || canAct) return;
    show("pippa", "normal");
    // The view changes before the lookups below, so that they find the clips of the play view.
    gotoAndStop(2);
    // The stars stay just below the topmost child of the new view.
    if (_flyingStars1) {
        // The stars are taken out first so that they do not count in numChildren. With 30 other
        // children the index is then 29, just under the topmost one; left in, they would shift it
        // by one.
        if (_flyingStars1->parent() == this) removeChild(_flyingStars1.get());
        addChildAt(_flyingStars1, std::max(0, numChildren() - 1));
        _flyingStars1->setX(parkedX);
    }
    // Three lists with different jobs: custArray2 names each of the ten fans once, custArray holds
    // the 15 visits in order, and custArray1 is the queue that arrivals use up.
    custArray2.clear();
    for (int n = 1; n <= 10; ++n) custArray2.push_back("customer" + std::to_string(n));
    getGameTime(levelTime);
    playEffects("entry");
    for (const std::string& name : custArray2)
        if (Customer* f = fan(name)) f->resetMe();

    writeStatus();
    getGameTime(levelTime);
    show("pippa1", "blank");
    show("pippa2", "blank");
    show("pippa", "normal");
    currentBaby = "pippa";
    counter1 = counter2 = "free";
    for (int c = 1; c <= 2; ++c) {
        engine::Clip* hud = bubble(c);
        if (!hud) continue;
        hud->gotoAndStop(1);
        if (engine::Clip* hint = childClip(childClip(hud, "hint"), "hint1")) hint->gotoAndStop(1);
        // Alpha is state as well as looks: the tap methods and patience treat a bubble as open
        // only at alpha 1.
        hud->setAlpha(0);
    }
    // Ticks of idle play before the camera appears; cameraCount compares its counter with this.
    camGap = 150;
    timeGap = 90;
    // A fan gives up after 200 counted ticks. The three moods that follow must stay below this
    // value, because patience checks them only while the wait is still running.
    waitTime = 200;
    watchCnt = 70;
    tenseCnt = 100;
    angryCnt = 150;
    targetTobeAchieved = 4;
    levelTime = 120;
    // Must come before waitFlag is set below, since the first arrival reads the lists filled here.
    chooseOrder();
    writeStatus();
    canAct = true;
    // Starts the 20-tick wait for the first fan. It shares waitCnt with openingWait, so the
    // counter is zeroed, and the two never count together because canShow is off by now.
    waitFlag = true;
    waitCnt = 0;
    if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(1);
    if (engine::Clip* cam = clip("camera")) cam->gotoAndStop(1);
    for (const char* name : {"photoMc", "photoFrameMc", "scoreTrail"})
        if (engine::Clip* c = clip(name)) c->gotoAndStop(1);
    wireStageClips();
}

// Writes the target and the number achieved. It has to be called again after either value changes,
// as nothing else here refreshes the two texts.
void Step3_Limelight::writeStatus() {
    auto* bar = engine::asContainer(element("statusBar"));
    if (!bar) return;
    setText(bar->childByName("targetText"), std::to_string(targetTobeAchieved));
    setText(bar->childByName("achievedText"), std::to_string(targetAchieved));
}

// ================================================================ the tick

void Step3_Limelight::onEnter(engine::Event&) {
    if (hasLeft()) return;
    wireStageClips();
    if (showsScore()) writeScore();
    // Puts the closing laugh back if Pippa has moved to another label since the end. This runs
    // before the pause check, so it holds during a pause too.
    if (achieved)
        if (engine::Clip* p = clip("pippa"); p && p->currentLabel() != "endLaugh1") {
            show(p, "endLaugh1");
            wireStageClips();
        }
    if (Limelight::Paused) return;
    runCountUp();
    // The wait for the panel comes before the check on achieved further down, because it is needed
    // exactly when the level has been achieved.
    happyWait();
    // Asked again after the steps above and once more after the clock, in case one of them has
    // made the stage leave; the rest would then work on a stage that is over.
    if (hasLeft()) return;
    runClock();
    if (hasLeft()) return;
    // Runs before guidanceWait, so when the second hint appears its two-tick count already gets
    // its first tick in the same pass.
    tutorialWait();
    openingWait();
    firstFanWait();
    guidanceWait();
    // After the end no camera or fan logic runs, though the laugh and the panel above still do.
    if (achieved) return;
    cameraCount();
    cameraCountdown();
    if (currentFrame() == 2) fanHandling();
    wireStageClips();
}

// endThisLevel sets isHappy; the twentieth unpaused tick after that stops the laugh and opens the
// panel.
void Step3_Limelight::happyWait() {
    if (!isHappy) return;
    if (++happyCnt < endLaughTicks) return;
    isHappy = false;
    happyCnt = 0;
    // Comes before the panel, since playEffects does nothing, stops included, once isLevelUp is
    // set.
    playEffects("stopLaugh");
    showLevelUp();
}

void Step3_Limelight::showLevelUp() {
    // The final laugh and the wait both ask; a second opening would start the panel
    // over and could leave its buttons waiting for a star row that has already run.
    if (panelOpened_ || hasLeft()) return;
    panelOpened_ = true;
    // Normally the rating is already done, at the end or on landing. If a flight is still out when
    // the panel opens, the stars are rated now from the score as it stands.
    if (!starsRated_) rateStars();
    TimedStep_Limelight::showLevelUp();
}

// ================================================================ presses

void Step3_Limelight::pressed(engine::Event& e) {
    engine::DisplayObject* target = e.targetObject();
    if (!target) return;
    const std::string& name = target->name();
    if (name == "BtnBack") {
        pressBack();
        return;
    }
    if (name == "btnMakeup") {
        pressMakeup();
        return;
    }
    // A tap during a flight is dropped, not stored. A new serving therefore cannot overwrite
    // lastX, lastY or the camera flag while the stars are on their way.
    if (flightRunning()) return;
    const engine::Point at = e.stagePoint;
    // A child taps the countdown or the stand as readily as the camera itself: every
    // part of the camera is its tap target.
    if (engine::DisplayObject* cam = element("camera"); cam && (target == cam || target->isDescendantOf(cam))) {
        clickActivity("camClickMc", at);
        return;
    }
    clickActivity(name, at);
}

// ================================================================ scoring

void Step3_Limelight::updateScoreBar(const std::string& custName, int n) {
    if (gameOver || hasLeft()) return;
    // Only the fans and the camera cost points; a name that is neither changes nothing.
    if (n == 0 && penaltyFor(custName) == 0) return;
    if (n != 0 && n != 1) return;
    if (n == 0) {
        // The score stops at zero: losing a photographer, worth 60, with 30 on the clock of points
        // leaves 0, not -30.
        gameScore = std::max(0, gameScore - penaltyFor(custName));
        setBarFrame(barFrame() - barLoss);
        writeScore();
        pulseScore();
        return;
    }
    ++targetAchieved;
    writeStatus();
    writeScore();
    engine::Point origin;
    if (custName == "photo") {
        // Stars for a photo start at one of three fixed points, depending on where the camera
        // stands. The position is used up here, so checkComplete2 goes by currentBaby instead to
        // tell whether Pippa stands at a side.
        if (camPosition == "left") origin = {200, 158};
        else if (camPosition == "right") origin = {606, 158};
        else origin = {412, 158};
        camPosition.clear();
    } else if (engine::DisplayObject* hud = element(trailStartMc)) {
        // For a fan the stars start at the bubble that proceed noted. Without such a bubble the
        // origin stays at 0, 0.
        origin = {hud->x(), hud->y()};
    }
    launchStars(origin);
    playEffects("add");
    if (engine::Clip* trail = clip("scoreTrail")) {
        // From frame 1, so a trail already shown bursts again.
        trail->gotoAndStop(1);
        // Frame 2 is shown after launchStars has moved the trail, so the burst appears at the new
        // origin.
        trail->gotoAndStop(2);
    }
    setBarFrame(barFrame() + barGain);
}

// Two start points are in play: the trail and the angle use origin, while the stars leave from the
// last tapped bubble or camera point, shifted through the rotated "scale" clip.
void Step3_Limelight::launchStars(engine::Point origin) {
    if (engine::Clip* trail = clip("scoreTrail")) trail->setPosition(origin.x, origin.y);
    // The angle runs from origin to the flight's end. From the left camera, 200, 158 to 360, 88
    // gives atan2(-70, 160), about -23.6 degrees, so the stars point up and to the right.
    ang1 = std::atan2(tweenFinishPtY - origin.y, tweenFinishPtX - origin.x);
    const double degrees = ang1 * 180 / std::numbers::pi;
    p1 = {double(lastX), double(lastY)};
    if (auto* aim = engine::asContainer(element("scale"))) {
        aim->setPosition(lastX, lastY);
        aim->setRotation(degrees);
        // Read after the position and rotation are set, because both move the circle. If the clip
        // or its circle is missing, p1 stays at the tapped point.
        if (engine::DisplayObject* circle = aim->childByName("circle")) p1 = circle->localToGlobal({0, 0});
    }
    if (!_flyingStars1) return;
    _flyingStars1->setRotation(degrees);
    _flyingStars1->setPosition(p1.x, p1.y);
    engine::Stage* st = tweenStage();
    if (!st) {
        // With no stage to run tweens, the landing happens at once; otherwise the points would be
        // lost and a camera serving would never finish.
        landed();
        return;
    }
    // Ends an earlier flight first, so that two pairs of tweens do not pull at the same clip.
    st->tweens().cancel(_flyingStars1.get());
    // The callback holds the stage weakly: if the stage is gone when the tween ends, lock gives
    // null and nothing is called.
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    engine::TweenProps toX;
    toX.x = double(tweenFinishPtX);
    engine::TweenProps toY;
    toY.y = double(tweenFinishPtY);
    t1 = st->tweens().start(_flyingStars1, toX, flightSeconds, engine::Ease::QuadOut, [self] {
        if (auto s = std::dynamic_pointer_cast<Step3_Limelight>(self.lock())) s->landed();
    });
    // Same length and easing as the x tween, so the path is straight. It has no callback, so one
    // flight lands once.
    t2 = st->tweens().start(_flyingStars1, toY, flightSeconds, engine::Ease::QuadOut);
}

void Step3_Limelight::landed() {
    ++motionCnt;
    if (_flyingStars1) _flyingStars1->setX(parkedX);
    if (hasLeft()) return;
    // The points for a success are added here, after the check on hasLeft, so a flight that ends
    // after the stage has left scores nothing.
    gameScore += flightPoints;
    if (currentFrame() == 2) pulseScore();
    // Rating waits until the line above has added the points, so the last flight counts towards
    // the stars.
    if (rateOnLanding_) {
        rateOnLanding_ = false;
        rateStars();
    }
    // tapCamera sets this flag, so a camera serving finishes when its stars land. For a fan the
    // flag is off and the landing only scores.
    if (isCameraFlag) {
        isCameraFlag = false;
        checkComplete2();
    }
}

// ================================================================ level end

void Step3_Limelight::endThisLevel() {
    if (achieved) return;
    achieved = true;
    for (const std::string& name : custArray2) {
        const int n = Customer::numberOf(name);
        custDone[n] = 0;
        if (Customer* f = fan(name)) f->resetMe();
    }
    for (int c = 1; c <= 2; ++c) setBubbleShown(c, false);
    counter1 = counter2 = "free";
    currentBaby = "pippa";
    show("pippa", "normal");
    show("pippa1", "blank");
    show("pippa2", "blank");
    putCameraAway();
    // A photo under way is given up; its flight, if flying, still lands.
    isCamClicked = false;
    pippabusy = false;
    wowCount.fill(0);
    // Stops all sound effects, so it must come before the laugh and entry sounds below or it would
    // cut them off.
    calculateStar1();
    // A flight still on its way counts in the rating when it lands.
    if (flightRunning()) {
        // Clearing the flag keeps the landing from going on to finish the camera serving; it then
        // only scores and rates.
        isCameraFlag = false;
        rateOnLanding_ = true;
    }
    // From here updateScoreBar changes nothing more, although landed can still add the points of a
    // flight already under way.
    gameOver = true;
    if (engine::Clip* photo = clip("photoFrameMc")) photo->gotoAndStop(1);
    show("pippa", "endLaugh1");
    setBarFrame(100);
    playEffects("laugh");
    playEffects("entry");
    // Starts the 20-tick wait in happyWait that leads to the panel.
    isHappy = true;
    wireStageClips();
}

// Stores the stars in both places and marks them as rated, so showLevelUp does not rate again.
void Step3_Limelight::rateStars() {
    const int n = starsFor(StageValues::Stars::ByScore, levelTime, gameScore);
    Limelight::star = n;
    Limelight::star4 = n;
    starsRated_ = true;
}

// Rates now only if no flight is running; otherwise endThisLevel leaves the rating to the landing.
// The sounds stop in either case.
void Step3_Limelight::calculateStar1() {
    if (!flightRunning()) rateStars();
    if (auto& s = Limelight::soundController) s->stopAllSoundEffects();
}

// The call names the base class because this class has a flag called gameOver, which hides the
// base method of the same name.
void Step3_Limelight::gameOver1(int n) { TimedStep_Limelight::gameOver(n); }

// ================================================================ sounds

void Step3_Limelight::playEffects(const std::string& name) {
    // Once the clock is at 0 or the level-up flag is set, nothing is played and nothing is stopped
    // through this method.
    if (levelTime <= 0 || Limelight::isLevelUp) return;
    struct Effect {
        const char* name;
        int sound;
        bool stop;
    };
    static const Effect table[] = {
        {"score", SC::SOUND_SCORE, false},      {"shake", SC::SOUND_SHAKE, false},
        {"click", SC::SOUND_CLICK, false},      {"cry", SC::SOUND_CRY, false},
        {"watch", SC::SOUND_WATCH, false},      {"laugh", SC::SOUND_LAUGH, false},
        {"stopLaugh", SC::SOUND_LAUGH, true},   {"tense", SC::SOUND_TENSED, false},
        {"sobbing", SC::SOUND_SOB, false},      {"clap", SC::SOUND_CLAP, false},
        {"drop", SC::SOUND_DROP, false},        {"talk", SC::SOUND_TALK, false},
        {"appear", SC::SOUND_SWISH, false},     {"car", SC::SOUND_CAR, false},
        {"Dopen", SC::SOUND_DOPEN, false},      {"Dclose", SC::SOUND_DCLOSE, false},
        {"pop", SC::SOUND_POPAPPEAR, false},    {"carLeft", SC::SOUND_CARLEFT, false},
        {"break", SC::SOUND_BREAK, false},      {"add", SC::SOUND_ADD, false},
        {"cclap", SC::SOUND_CCLAP, false},      {"crowdHappy", SC::SOUND_CHAPPY, false},
        {"crowdUnhappy", SC::SOUND_CUNHAPPY, false}, {"entry", SC::SOUND_ENTRY, false},
        {"disAppear", SC::SOUND_DISAPPEAR, false},   {"count", SC::SOUND_COUNTDOWN, false},
        {"camera1", SC::SOUND_CAMERA1, false},  {"camera2", SC::SOUND_CAMCLICK, false},
        {"sparkle", SC::SOUND_SPARKLE, false},  {"horn", SC::SOUND_HORN, false},
    };
    // Exact names come first, so plain "laugh" and "tense" are the general sounds, while "laugh3"
    // falls through to the fans' voices below.
    for (const Effect& e : table)
        if (name == e.name) {
            if (e.stop) stopSound(e.sound);
            else playSound(e.sound);
            return;
        }
    // "cust1" ... "cust10", "tense1" ..., "angry1" ..., "laugh1" ...: the fan's own voice.
    struct Family {
        const char* prefix;
        const int* ids;
    };
    static const Family families[] = {{"cust", custSounds}, {"tense", tenseSounds}, {"angry", angrySounds}, {"laugh", laughSounds}};
    for (const Family& f : families) {
        const std::string prefix = f.prefix;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // Rebuilding a fan name lets Customer check the number: "tense7" becomes "customer7",
        // gives 7, and plays tenseSounds[6]. A result of 0 plays nothing.
        const int n = Customer::numberOf("customer" + name.substr(prefix.size()));
        if (n > 0) playSound(f.ids[n - 1]);
        return;
    }
}

// Besides the two sounds it cancels a flight under way, whose tween belongs to the stage's tween
// list and not to this object.
void Step3_Limelight::removeLoopSounds() {
    stopSound(SC::SOUND_CROWD);
    stopSound(SC::SOUND_LAUGH);
    if (engine::Stage* st = tweenStage(); st && _flyingStars1) st->tweens().cancel(_flyingStars1.get());
}

// ================================================================ elements

void Step3_Limelight::show(const char* name, const std::string& label) const { show(clip(name), label); }

// A null clip is ignored, so a missing element skips its animation without stopping the caller.
void Step3_Limelight::show(engine::Clip* c, const std::string& label) const {
    if (c) Customer::showLabel(*c, label);
}

// The tag check is what makes the static_cast valid. An element with a fan's name but another type
// gives null, as does a missing one.
Customer* Step3_Limelight::fan(const std::string& name) const {
    if (Customer::numberOf(name) == 0) return nullptr;
    engine::DisplayObject* o = element(name);
    return o && o->tag() == Customer::kFanTag ? static_cast<Customer*>(o) : nullptr;
}

// Finds the fan by its counterNo. Null means that nobody stands at that counter or that the number
// is not 1 or 2.
Customer* Step3_Limelight::fanAt(int counter) const {
    if (counter != 1 && counter != 2) return nullptr;
    for (const std::string& name : custArray)
        if (Customer* f = fan(name); f && f->counterNo == counter) return f;
    return nullptr;
}

// Counters are numbered 1 and 2, the array starts at 0; other numbers give null before the array
// is touched.
engine::Clip* Step3_Limelight::bubble(int counter) const {
    if (counter != 1 && counter != 2) return nullptr;
    return clip(orderBarArray[counter - 1]);
}

// currentBaby names the one of Pippa's three figures that is acting now. Code that changes it must
// blank the old figure first, as checkComplete does.
engine::Clip* Step3_Limelight::figure() const { return clip(currentBaby); }

void Step3_Limelight::setBubbleShown(int counter, bool shown) {
    if (engine::Clip* hud = bubble(counter)) hud->setAlpha(shown ? 1 : 0);
}

// Falls back to the platform's stage when this object is not on one, so a flight can still be
// started or cancelled then.
engine::Stage* Step3_Limelight::tweenStage() const {
    if (engine::Stage* s = stage()) return s;
    engine::Platform* p = engine::platform();
    return p ? &p->stage() : nullptr;
}

// ================================================================ for tools

std::optional<std::string> Step3_Limelight::field(const std::string& name) const {
    using engine::Inspector;
    // The tables are built anew on each call, so they show current values. A name found in none of
    // them goes on to the base class.
    const std::pair<const char*, int> ints[] = {
        {"waitCnt", waitCnt},       {"targetTobeAchieved", targetTobeAchieved}, {"targetAchieved", targetAchieved},
        {"happyCnt", happyCnt},     {"motionCnt", motionCnt},   {"tweenFinishPtX", tweenFinishPtX},
        {"tweenFinishPtY", tweenFinishPtY}, {"lastX", lastX},   {"lastY", lastY},
        {"timeGap", timeGap},       {"waitTime", waitTime},     {"watchCnt", watchCnt},
        {"tenseCnt", tenseCnt},     {"angryCnt", angryCnt},     {"totCustCnt", totCustCnt},
        {"currentCustIndex", currentCustIndex}, {"pos", pos},   {"tutCnt", tutCnt},
        {"tutWaitCnt", tutWaitCnt}, {"custWaitCnt", custWaitCnt}, {"loopCnt1", loopCnt1},
        {"camGap", camGap},         {"cameraCnt", cameraCnt},   {"cnt1", cnt1},
        {"camClickCnt", camClickCnt}, {"wowCount", wowCount[0]}};
    for (auto& [n, v] : ints)
        if (name == n) return Inspector::format(v);
    const std::pair<const char*, bool> flags[] = {
        {"canShow", canShow},       {"waitFlag", waitFlag},     {"canAct", canAct},
        {"achieved", achieved},     {"gameOver", gameOver},     {"isHappy", isHappy},
        {"isTutorial", isTutorial}, {"frame6TutFlag", frame6TutFlag}, {"tutFlag", tutFlag},
        {"custWaitFlag", custWaitFlag}, {"pippabusy", pippabusy}, {"isHudClicked", isHudClicked},
        {"isCust3", isCust3},       {"isCamera", isCamera},     {"isClickable", isClickable},
        {"isCamClicked", isCamClicked}, {"isCameraFlag", isCameraFlag}};
    for (auto& [n, v] : flags)
        if (name == n) return Inspector::format(v);
    const std::pair<const char*, const std::string*> strings[] = {
        {"popStr", &popStr},       {"trailStartMc", &trailStartMc}, {"counter1", &counter1},
        {"counter2", &counter2},   {"currentBaby", &currentBaby},   {"pippaDir", &pippaDir},
        {"clickedFan", &clickedFan}, {"camPosition", &camPosition}};
    for (auto& [n, v] : strings)
        if (name == n) return Inspector::format(*v);
    if (name == "custArray") return Inspector::format(joined(custArray));
    if (name == "custArray1") return Inspector::format(joined(custArray1));
    if (name == "custArray2") return Inspector::format(joined(custArray2));
    if (name == "poseArr1") return Inspector::format(joined(poseArr1));
    if (name == "ang1") return Inspector::format(ang1);
    // cust11 ... cust1010 and cust1 ... cust10; wowCount1 ... wowCount5.
    for (int n = 1; n <= 10; ++n) {
        const std::string num = std::to_string(n);
        // The doubled number is custDone and the single one custPass: "cust33" reads custDone[3]
        // and "cust3" reads custPass[3].
        if (name == "cust" + num + num) return Inspector::format(custDone[n]);
        if (name == "cust" + num) return Inspector::format(custPass[n]);
    }
    for (int n = 1; n <= 5; ++n)
        if (name == "wowCount" + std::to_string(n)) return Inspector::format(wowCount[n]);
    return TimedStep_Limelight::field(name);
}

// ================================================================ the fans: order and arrivals

void Step3_Limelight::chooseOrder() {
    const auto& order = arrivalOrders()[random(int(arrivalOrders().size()))];
    custArray.clear();
    for (int n : order) custArray.push_back("customer" + std::to_string(n));
    custArray1 = custArray;
}

void Step3_Limelight::firstFanWait() {
    if (!waitFlag) return;
    if (++waitCnt < firstFanTicks) return;
    waitCnt = 0;
    waitFlag = false;
    addNewCustomer();
}

void Step3_Limelight::addNewCustomer() {
    if (gameOver || totCustCnt >= visits) return;
    // Counted before a fan is found, so a visit that cannot take place still brings the level
    // closer to its 15.
    ++totCustCnt;
    Customer* f = nullptr;
    // Only the very first visit is the tutorial's, even if a later arrival comes while
    // the first fan is still on its way out.
    if (isTutorial && totCustCnt == 1) {
        // The tutorial's fan also leaves the queue, otherwise the second arrival would be the same
        // fan again.
        if (!custArray1.empty()) custArray1.erase(custArray1.begin());
        f = custArray.empty() ? nullptr : fan(custArray.front());
        if (!f || f->isBusy) return;
        // Counter 1 is taken until the first fan has left.
        counter1 = "busy";
        pos = 1;
    } else {
        if (custArray1.empty()) return;
        const std::string name = custArray1.front();
        custArray1.erase(custArray1.begin());
        const auto it = std::find(custArray.begin(), custArray.end(), name);
        currentCustIndex = it == custArray.end() ? -1 : int(it - custArray.begin());
        f = fan(name);
        if (!f || f->isBusy) {
            // Still on stage from its first visit: this visit is lost but counts.
            currentCustIndex = -1;
            return;
        }
        // Counter 1 is filled first when both are free. With neither free, the visit has already
        // been counted and taken from the queue, so it is lost.
        if (counter1 == "free") {
            counter1 = "busy";
            pos = 1;
        } else if (counter2 == "free") {
            counter2 = "busy";
            pos = 2;
        } else {
            currentCustIndex = -1;
            return;
        }
    }
    f->init(pos, counterX[pos], counterY[pos]);
    // Back to 0 so that the next finished animation counts as the greeting and not as the start of
    // service.
    custDone[f->number()] = 0;
    currentCustIndex = -1;
    wireStageClips();
}

void Step3_Limelight::fanHandling() {
    // During the tutorial nobody loses patience and no timed arrivals come; tutorialWait brings
    // the second fan instead.
    if (!canAct || isTutorial) return;
    patience();
    timedArrivals();
}

void Step3_Limelight::timedArrivals() {
    // The gap stands still while both counters are taken and goes on from the same value when one
    // is freed.
    if (counter1 == "busy" && counter2 == "busy") return;
    if (timeGap > 0 && !gameOver) --timeGap;
    // Tested right after the countdown, so the fan comes on the tick that reaches 0: the 90th
    // counted tick the first time, then every 70.
    if (timeGap == 0 && !gameOver && levelTime > 0 && totCustCnt < visits) {
        addNewCustomer();
        timeGap = laterGap;
    }
}

// ================================================================ greeting and ordering

void Step3_Limelight::specialAnimDone(Customer& f) {
    const int n = f.number();
    if (n == 0 || !f.isBusy) return;
    if (++custDone[n] == 1) {
        if (isTutorial) {
            // In the tutorial the order is held back: the hint on frame 4 stays for 10 ticks, then
            // guidanceWait places it.
            if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(4);
            tutFlag = true;
            tutCnt = 0;
            tutWaitCnt = firstHintTicks;
        } else {
            setOrder(f.name());
        }
        show(&f, "normal");
        wireStageClips();
        return;
    }
    custDone[n] = 0;
    startService(f);
}

void Step3_Limelight::setOrder(const std::string& fanName) {
    Customer* f = fan(fanName);
    if (!f || (f->counterNo != 1 && f->counterNo != 2)) return;
    if (engine::Clip* hud = bubble(f->counterNo)) {
        hud->setAlpha(1);
        hud->gotoAndStop(1);
        if (engine::Clip* hint = childClip(childClip(hud, "hint"), "hint1")) hint->gotoAndStop(1);
    }
    // From here the fan can be tapped and its patience is counted; both look at serveMe first.
    f->serveMe = true;
    if (isTutorial) {
        // Ten ticks from 30 to 40, after which the second hint shows.
        custWaitCnt = secondHintStart;
        custWaitFlag = true;
    }
    wireStageClips();
}

// Ends whichever hint is showing. After frame 4 the first fan orders; after frame 5 frame6TutFlag
// is cleared, which lets the tutorial's taps through, 11 ticks after the order was placed.
void Step3_Limelight::guidanceWait() {
    if (!tutFlag) return;
    if (++tutCnt != tutWaitCnt) return;
    tutCnt = 0;
    tutWaitCnt = 0;
    tutFlag = false;
    engine::Clip* t = clip("tutorialMc");
    if (!t) return;
    if (t->currentFrame() == 4) {
        t->gotoAndStop(1);
        if (!custArray.empty()) setOrder(custArray.front());
    } else if (t->currentFrame() == 5) {
        frame6TutFlag = false;
    }
}

// Two endings for one counter: 40 shows the second hint, 10 brings the next fan. Whichever is met
// first clears the flag and zeroes the counter.
void Step3_Limelight::tutorialWait() {
    if (!custWaitFlag) return;
    ++custWaitCnt;
    if (custWaitCnt == secondHintAt) {
        custWaitCnt = 0;
        custWaitFlag = false;
        if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(5);
        tutFlag = true;
        tutCnt = 0;
        tutWaitCnt = secondHintTicks;
    } else if (custWaitCnt == nextFanAt) {
        custWaitCnt = 0;
        custWaitFlag = false;
        addNewCustomer();
    }
}

// ================================================================ patience

void Step3_Limelight::patience() {
    for (const std::string& name : custArray2) {
        Customer* f = fan(name);
        if (!f || !f->serveMe || f->correctOrder) continue;
        const int n = f->number();
        if (f->waitingTime < waitTime) {
            // An exact match shows each mood once, because the time normally moves on in the same
            // pass. The test comes before the increment, so a mood appears on the tick after the
            // time reaches its value.
            if (f->waitingTime == watchCnt) {
                show(f, "watch");
            } else if (f->waitingTime == tenseCnt) {
                show(f, "tense");
                playEffects("tense" + std::to_string(n));
            } else if (f->waitingTime == angryCnt) {
                show(f, "angry");
                playEffects("angry" + std::to_string(n));
            }
            engine::Clip* hud = bubble(f->counterNo);
            if (hud && hud->alpha() == 1 && hud->currentFrame() == 1) {
                ++f->waitingTime;
                // Integer scaling onto 25 frames: 100 of 200 gives frame 12 and 200 gives 25.
                // Below 8 the result is 0, which the max below lifts to frame 1.
                const int frame = waitTime > 0 ? f->waitingTime * indicatorFrames / waitTime : 1;
                if (engine::Clip* hint = childClip(childClip(hud, "hint"), "hint1")) hint->gotoAndStop(std::max(1, frame));
            }
            continue;
        }
        f->correctOrder = false;
        // Takes the fan out of this loop, so the penalty below is charged once.
        f->serveMe = false;
        updateScoreBar(name, 0);
        // Frame 2 of the bubble marks the lost order. As correctOrder is false, resetCustomer will
        // then choose "notServed".
        if (engine::Clip* hud = bubble(f->counterNo)) hud->gotoAndStop(2);
        currentCustIndex = -1;
    }
    wireStageClips();
}

// ================================================================ leaving

void Step3_Limelight::resetCustomer1(const std::string& hudName) {
    if (Customer* f = fanAt(hudName == "hud1" ? 1 : 2)) resetCustomer(f->name());
}

// Starts the way out, chosen by correctOrder. The counter stays busy meanwhile; freeMyPlace
// releases it.
void Step3_Limelight::resetCustomer(const std::string& fanName) {
    Customer* f = fan(fanName);
    if (!f || !f->isBusy) return;
    custDone[f->number()] = 0;
    if (f->correctOrder) {
        f->serveMe = false;
        show(f, "goout");
    } else {
        show(f, "notServed");
        playEffects("disAppear");
    }
    wireStageClips();
}

void Step3_Limelight::freeMyPlace(Customer& f) {
    // A second call for the same visit stops here, so it cannot free a counter that someone else
    // has since taken.
    if (!f.isBusy) return;
    // The counter is freed before resetMe, while counterNo still tells which one the fan held.
    if (f.counterNo == 1) counter1 = "free";
    else if (f.counterNo == 2) counter2 = "free";
    f.resetMe();
    // The tutorial lasts until the first fan has left, and patience and timed arrivals start from
    // then.
    if (isTutorial) isTutorial = false;
    // The normal end: all 15 visits used and nobody left at either counter.
    if (totCustCnt == visits && counter1 == "free" && counter2 == "free") endThisLevel();
}

// ================================================================ Pippa: taps

void Step3_Limelight::clickActivity(const std::string& name, engine::Point at) {
    if (name == "hud1" || name == "hud2") tapBubble(name == "hud1" ? 1 : 2);
    else if (Customer::numberOf(name) > 0) tapFan(name);
    else if (name == "camClickMc") tapCamera(at);
}

// A tap on the bubble serves the fan at that counter. An open bubble, an idle Pippa and a waiting
// fan are all needed, and during the tutorial the second hint must have ended.
void Step3_Limelight::tapBubble(int counter) {
    engine::Clip* hud = bubble(counter);
    if (pippabusy || !hud || hud->alpha() != 1) return;
    if (isTutorial && frame6TutFlag) return;
    if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(1);
    // Noted for launchStars, which lets the stars leave from here.
    lastX = int(hud->x());
    lastY = int(hud->y());
    Customer* f = fanAt(counter);
    if (!f || !f->serveMe) return;
    playEffects("click");
    pippabusy = true;
    isHudClicked = true;
    hud->setAlpha(0);
    proceed(*f);
}

void Step3_Limelight::tapFan(const std::string& name) {
    if (pippabusy) return;
    if (isTutorial && frame6TutFlag) return;
    if (engine::Clip* t = clip("tutorialMc")) t->gotoAndStop(1);
    Customer* f = fan(name);
    if (!f || !f->serveMe) return;
    playEffects("click");
    engine::Clip* hud = bubble(f->counterNo);
    // A fan that has ordered has its bubble shown; without it Pippa would not be busy.
    if (!hud || hud->alpha() != 1) return;
    pippabusy = true;
    isHudClicked = true;
    hud->setAlpha(0);
    lastX = int(hud->x());
    lastY = int(hud->y());
    proceed(*f);
}

void Step3_Limelight::tapCamera(engine::Point at) {
    engine::Clip* cam = clip("camera");
    if (!isClickable || pippabusy || gameOver || !cam) return;
    // The camera uses the tapped point itself, not the clip's position, as the start of the stars.
    lastX = int(at.x);
    lastY = int(at.y);
    pippabusy = true;
    playEffects("click");
    // Stops the countdown as well, since cameraCountdown runs only while the camera can be tapped.
    isClickable = false;
    isCameraFlag = true;
    cam->nextFrame();
    cam->stop();
    isCamClicked = true;
    // The crowd cheers for a late shot, with 2, 1 or 0 showing.
    if (cameraCnt < 3) playEffects("crowdHappy");
    // At a side Pippa has to walk first and PippaAct poses her there; in the centre she poses on
    // the spot.
    if (camPosition == "left") show("pippa", "goleft");
    else if (camPosition == "right") show("pippa", "goright");
    else givePos();
    wireStageClips();
}

// ================================================================ Pippa: serving a fan

void Step3_Limelight::proceed(Customer& f) {
    show(&f, "normal");
    f.correctOrder = true;
    f.serveMe = false;
    loopCnt1 = 0;
    if (f.counterNo == 2) {
        show("pippa", "lookRight");
        trailStartMc = "hud2";
        pippaDir = "right";
    } else {
        show("pippa", "lookLeft");
        trailStartMc = "hud1";
        pippaDir = "left";
    }
    wireStageClips();
}

void Step3_Limelight::startSpecialAct() {
    engine::Clip* p = clip("pippa");
    // Acts only while Pippa is still looking at a counter, so a late call after she has moved on
    // does nothing.
    if (!p || (p->currentLabel() != "lookLeft" && p->currentLabel() != "lookRight")) return;
    if (Customer* f = fanAt(pippaDir == "left" ? 1 : 2)) specialAnimDone(*f);
    loopCnt1 = 0;
}

void Step3_Limelight::startService(Customer& f) {
    show(&f, "normal");
    // The photographer is served where Pippa stands, so there is no walk and isHudClicked is
    // cleared here. For the others PippaAct clears it after the walk.
    if (f.kind() == Customer::Kind::Photographer) {
        show(&f, "actAnim");
        isHudClicked = false;
        posePhotographer();
    } else {
        show("pippa", pippaDir == "left" ? "goleft" : "goright");
    }
    loopCnt1 = 0;
    wireStageClips();
}

// Takes over when Pippa has walked to a side: the middle figure goes blank and pippa1 on the left
// or pippa2 on the right carries on. The two flags tell whether a fan or the camera sent her.
void Step3_Limelight::PippaAct() {
    show("pippa", "blank");
    if (isHudClicked) {
        isHudClicked = false;
        currentBaby = pippaDir == "left" ? "pippa1" : "pippa2";
        engine::Clip* fig = figure();
        show(fig, "normal");
        Customer* f = fanAt(pippaDir == "left" ? 1 : 2);
        if (f) switch (f->kind()) {
            case Customer::Kind::Selfie:
                show(f, "actAnim");
                show(fig, "selfieAnim");
                break;
            case Customer::Kind::Autograph:
                show(f, "actAnim");
                show(fig, "blank");  // the fan's own clip shows her signing
                break;
            case Customer::Kind::Interviewer:
                // Kept for interviewDone, which is given a clip and not the fan.
                clickedFan = f->name();
                show(f, "actAnim");
                show(fig, "interviewAnim");
                break;
            default: break;
            }
    } else if (isCamClicked) {
        isCamClicked = false;
        currentBaby = camPosition == "left" ? "pippa1" : "pippa2";
        givePos();
    }
    wireStageClips();
}

// Pippa and the fan laugh together, each with a sound of her or its own; the noted fan is then
// cleared.
void Step3_Limelight::interviewDone(engine::Clip&) {
    show(figure(), "laugh");
    playEffects("laugh");
    if (Customer* f = fan(clickedFan)) {
        playEffects("laugh" + std::to_string(f->number()));
        show(f, "laugh");
    }
    clickedFan.clear();
    wireStageClips();
}

void Step3_Limelight::actDone(Customer& f) {
    resetCustomer(f.name());
    playEffects("stopLaugh");
    playEffects("appear");
    // A side figure still has to leave by "goout" before Pippa is back. With the photographer she
    // is already in the middle, so the serving is completed at once.
    if (!isCust3) {
        show(figure(), "goout");
    } else {
        show("pippa", "normal");
        isCust3 = false;
        checkComplete();
    }
    wireStageClips();
}

void Step3_Limelight::checkComplete() {
    // Must come before currentBaby changes, because figure() reads it. When it is already "pippa",
    // the blank is replaced two lines on.
    show(figure(), "blank");
    currentBaby = "pippa";
    show("pippa", "normal");
    // Pippa can be tapped into action again from here.
    pippabusy = false;
    // The tutorial is still on while its fan walks off, so the next fan is brought by a 10-tick
    // wait and takes counter 2 if counter 1 is not yet free.
    if (isTutorial && totCustCnt < visits) {
        custWaitFlag = true;
        custWaitCnt = 0;
    }
    wireStageClips();
}

// ================================================================ Pippa: posing

void Step3_Limelight::posePhotographer() {
    // Tells checkComplete1, checkComplete2 and actDone that this pose is for the photographer and
    // not for the camera.
    isCust3 = true;
    show("pippa", poses()[random(int(poses().size()))]);
}

// Draws without putting back, so four camera shots in a row from a full list show four different
// poses. The refill can make the first pose of a new round the same as the last one.
void Step3_Limelight::givePos() {
    if (poseArr1.empty()) poseArr1 = poses();
    const int k = random(int(poseArr1.size()));
    const std::string pose = poseArr1[k];
    poseArr1.erase(poseArr1.begin() + k);
    show(figure(), pose);
    wireStageClips();
}

// After a pose for the camera the success is scored here, and checkComplete2 follows when the
// stars land. The photographer's pose goes on directly.
void Step3_Limelight::checkComplete1() {
    if (isCust3) checkComplete2();
    else updateScoreBar("photo", 1);
}

void Step3_Limelight::checkComplete2() {
    if (isCust3) {
        loopCnt1 = 10;
        show("pippa", pippaDir == "right" ? "laughRight" : "laughLeft");
        playEffects("laugh");
        wireStageClips();
        return;
    }
    if (gameOver) return;
    if (engine::Clip* cam = clip("camera")) cam->gotoAndPlay("fr_go");
    // At a side the figure leaves first. In the middle there is no way back to play, so the
    // serving is completed right here.
    if (currentBaby != "pippa") show(figure(), "goout");
    else checkComplete();
    wireStageClips();
}

// ================================================================ the camera

void Step3_Limelight::cameraCount() {
    // Counts only while Pippa is idle, so serving fans puts the camera off; the count is kept and
    // goes on afterwards.
    if (achieved || isCamera || !canAct || isTutorial || pippabusy || gameOver) return;
    if (++cameraCnt != camGap) return;
    engine::Clip* cam = clip("camera");
    // cameraCnt changes its role here, from counting up to camGap to counting down from 10.
    // cameraGone sets it back to 0.
    cameraCnt = countdownFrom;
    isCamera = true;
    // One draw picks both the x position and the place name, so camPos must keep the order left,
    // center, right.
    const int k = random(3);
    if (cam) {
        cam->setX(camPos[k]);
        cam->gotoAndPlay(2);
    }
    static const char* places[] = {"left", "center", "right"};
    camPosition = places[k];
    wireStageClips();
    if (engine::Clip* timer = childClip(cam, "timerMc")) timer->gotoAndStop("fr_1");
    writeCountdown();
}

// The display shows the count it starts from until the first step.
void Step3_Limelight::writeCountdown() {
    engine::Clip* timer = childClip(clip("camera"), "timerMc");
    auto* inner = engine::asContainer(timer ? timer->childByName("innerTimerMc") : nullptr);
    if (inner) setText(inner->childByName("txtTimer"), std::to_string(std::max(0, cameraCnt)));
}

void Step3_Limelight::cameraCountdown() {
    engine::Clip* cam = clip("camera");
    // Counts only while the camera is fully there, on "canAct", and can still be tapped.
    if (!isCamera || !cam || cam->currentLabel() != "canAct" || !isClickable || isTutorial) return;
    if (++cnt1 < countdownStep) return;
    cnt1 = 0;
    --cameraCnt;
    // Step -1 comes 5 ticks after 0 was shown, so the player has the whole last count to react. A
    // miss costs 20 points and 3 bar frames.
    if (cameraCnt == -1) {
        isClickable = false;
        updateScoreBar("photo", 0);
        cam->gotoAndPlay("fr_go");
        playEffects("crowdUnhappy");
        wireStageClips();
        return;
    }
    writeCountdown();
    if (engine::Clip* timer = childClip(cam, "timerMc")) timer->gotoAndPlay(1);
    // Written again after the timer restarts, so the number is right in whatever text the timer
    // shows on frame 1.
    writeCountdown();
    playEffects("count");
}

void Step3_Limelight::cameraAppeared() {
    // A camera already put away at the end of the level must not become tappable again.
    if (!isCamera) return;
    isClickable = true;
    writeCountdown();
}

void Step3_Limelight::appearFrame() {
    playEffects("cclap");
    engine::Clip* frame = clip("photoFrameMc");
    // Moved to frame 2 before its children are looked up, so that the print is found on the frame
    // being shown.
    if (frame) frame->gotoAndStop(2);
    engine::Clip* photo = childClip(frame, "mc");
    engine::Clip* print = childClip(photo, "mc1");
    if (print) {
        if (engine::DisplayObject* sparkle = print->childByName("animMc")) sparkle->setVisible(false);
        // The print copies the label of the acting figure, so this has to run while she still
        // holds her pose.
        if (engine::Clip* pic = childClip(print, "pippaMc"); pic && figure()) pic->gotoAndStop(figure()->currentLabel());
    }
    wireStageClips();
    if (photo) photo->play();
    if (engine::Clip* burst = clip("photoMc")) burst->gotoAndStop(1);
}

// Zeroes the count and clears isCamera, which together start the next 150-tick wait in
// cameraCount.
void Step3_Limelight::cameraGone() {
    if (engine::Clip* burst = clip("photoMc")) burst->gotoAndStop(1);
    cameraCnt = 0;
    cnt1 = 0;
    camPosition.clear();
    isCamera = false;
}

// The immediate version for the end of the level: the camera goes to frame 1 without its leaving
// animation, and isClickable is cleared too since it may be in mid-countdown.
void Step3_Limelight::putCameraAway() {
    isCamera = false;
    isClickable = false;
    cameraCnt = 0;
    cnt1 = 0;
    camPosition.clear();
    if (engine::Clip* cam = clip("camera")) cam->gotoAndStop(1);
    if (engine::Clip* burst = clip("photoMc")) burst->gotoAndStop(1);
}
