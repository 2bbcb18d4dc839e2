/*
 * Shows the summed score and averaged stars while two animations run side by side: the star row,
 * which raises Limelight::starFlag where it stops, and a photo scene that repeats. constructed()
 * scripts the outer clips, and their frame 2 actions wire the inner clips found there. The photo's
 * end sets isCan, onEnter() counts the laugh out, and restartPhotoScene() begins again. init() has
 * to run for each showing, as it adds the listeners and lowers the flag; Play again is refused
 * until the row raises it.
 */
#include "screens/YouWin_Limelight.h"

#include <algorithm>

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/display/Leaves.h"
#include "game/Limelight.h"
#include "screens/ScreenSupport.h"

using engine::Clip;
using engine::EventType;
using SC = SoundController_Limelight;

namespace {
// Frame actions receive just their clip, so they find the screen by climbing from it. The result
// is null for a clip outside a win screen, and callers test for that.
YouWin_Limelight* winScreenOf(const engine::DisplayObject& o) {
    for (auto* p = o.parent(); p; p = p->parent())
        if (auto* w = dynamic_cast<YouWin_Limelight*>(p)) return w;
    return nullptr;
}

// The photo animation is the clip the photographer holds on his frame 2.
Clip* photoAnimationOf(const Clip& cust3) {
    // The search goes by length, not by name: the last action hookPhotoAnimation() adds sits on
    // frame 30.
    for (auto& child : cust3.children())
        if (auto* c = dynamic_cast<Clip*>(child.get()); c && c->totalFrames() >= 30) return c;
    return nullptr;
}

Clip* innerPippaOf(YouWin_Limelight& win) {
    Clip* pippa = screens::clipNamed(win, "pippa");
    return pippa ? screens::clipNamed(*pippa, "innerPippa") : nullptr;
}

// The row runs on until it reaches its rating: it stops at frame 7 for one star, 12 for two and 17
// for three. Stopping there is also what raises starFlag.
void starRowScripts(Clip& row) {
    auto finish = [](Clip& c) {
        c.stop();
        Limelight::starFlag = true;
    };
    row.stop();
    row.addFrameScript(1, [](Clip& c) { c.stop(); });
    row.addFrameScript(4, [](Clip&) { screens::playSound(SC::SOUND_STAR1); });
    row.addFrameScript(7, [finish](Clip& c) {
        if (Limelight::star == 1) finish(c);
    });
    row.addFrameScript(8, [](Clip&) { screens::playSound(SC::SOUND_STAR2); });
    row.addFrameScript(12, [finish](Clip& c) {
        if (Limelight::star == 2) finish(c);
    });
    row.addFrameScript(13, [](Clip&) { screens::playSound(SC::SOUND_STAR3); });
    row.addFrameScript(17, finish);
}
}  // namespace

void YouWin_Limelight::constructed() {
    if (Clip* row = screens::clipNamed(*this, "starAnim")) starRowScripts(*row);
    if (Clip* cust3 = screens::clipNamed(*this, "cust3")) {
        // One pressable element; every frame holds.
        cust3->setMouseChildren(false);
        cust3->stop();
        for (int f = 1; f <= cust3->totalFrames(); ++f) cust3->addFrameScript(f, [](Clip& c) { c.stop(); });
        // The photo clip belongs to frame 2, so the hook runs on entry to that frame; a repeat
        // with the same instance is dropped inside hookPhotoAnimation().
        cust3->addFrameScript(2, [](Clip& c) {
            if (auto* win = winScreenOf(c)) win->hookPhotoAnimation(c);
        });
    }
    if (Clip* pippa = screens::clipNamed(*this, "pippa")) {
        pippa->stop();
        pippa->addFrameScript(2, [](Clip& c) {
            if (auto* win = winScreenOf(c)) win->hookInnerPippa(c);
        });
    }
}

void YouWin_Limelight::hookPhotoAnimation(Clip& cust3) {
    Clip* photo = photoAnimationOf(cust3);
    // An expired weak pointer locks to null and so differs from a live clip, which means a new
    // instance still gets its actions after the old one is gone.
    if (!photo || hookedPhoto_.lock().get() == photo) return;
    hookedPhoto_ = photo->weak_from_this();
    photo->addFrameScript(13, [](Clip&) { screens::playSound(SC::SOUND_CAMERA1); });
    // Pippa's inner clip waits at its frame 7; this starts it again, so her reaction is timed by
    // the photo and not by her own clip.
    photo->addFrameScript(21, [](Clip& c) {
        if (auto* win = winScreenOf(c))
            if (Clip* inner = innerPippaOf(*win)) inner->play();
    });
    photo->addFrameScript(30, [](Clip& c) {
        c.stop();
        if (auto* win = winScreenOf(c)) win->photoDone();
    });
}

void YouWin_Limelight::hookInnerPippa(Clip& pippa) {
    Clip* inner = screens::clipNamed(pippa, "innerPippa");
    if (!inner || hookedInner_.lock().get() == inner) return;
    hookedInner_ = inner->weak_from_this();
    inner->addFrameScript(7, [](Clip& c) { c.stop(); });
    inner->addFrameScript(15, [](Clip& c) {
        c.stop();
        screens::playSound(SC::SOUND_LAUGH);
        // The inner clip has ended, so the outer one moves on from frame 2.
        if (auto* p = dynamic_cast<Clip*>(c.parent())) p->nextFrame();
    });
}

void YouWin_Limelight::init() {
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
    addListener(EventType::Tick, this, [this](engine::Event& e) { onEnter(e); }, weak_from_this());
    // The second tick listener has its own key, the address of winCounter, so onCallPack() can
    // drop itself without ending onEnter().
    addListener(EventType::Tick, &winCounter, [this](engine::Event& e) { onCallPack(e); }, weak_from_this());
    screens::showPointer(this);
    updateScore();
    updateStar();
    screens::stopAllSoundEffects();
    // A flag left over from elsewhere must not make Play again live before this row ends.
    Limelight::starFlag = false;
    // The row reads Limelight::star at frames 7 and 12, so updateStar() has to come before this.
    if (Clip* row = screens::clipNamed(*this, "starAnim")) row->gotoAndPlay(1);
    restartPhotoScene();
    Limelight::currentLevel = 1;
}

void YouWin_Limelight::updateScore() {
    scores = Limelight::totalScore1 + Limelight::totalScore2 + Limelight::totalScore3 + Limelight::totalScore4;
    if (auto* text = child<engine::TextField>("finalScore")) text->setText(std::to_string(scores));
}

void YouWin_Limelight::updateStar() {
    // Ratings 3, 2, 2 and 2 sum to 9, and (9 + 3) / 4 gives 3. A sum of 0 gives 0, which the clamp
    // raises to 1.
    const int sum = Limelight::star1 + Limelight::star2 + Limelight::star3 + Limelight::star4;
    // The ceiling of the average. The row can only stop at one to three stars: a missing
    // rating must not run it through to three.
    Limelight::star = std::clamp((sum + 3) / 4, 1, 3);
}

void YouWin_Limelight::restartPhotoScene() {
    for (const char* name : {"cust3", "pippa"})
        if (Clip* c = screens::clipNamed(*this, name)) c->gotoAndStop(2);
    // Frame 2 normally brings new instances; should the art keep one across frames,
    // start it over so the scene still repeats.
    if (Clip* cust3 = screens::clipNamed(*this, "cust3"))
        if (Clip* photo = photoAnimationOf(*cust3); photo && photo->currentFrame() != 1) photo->gotoAndPlay(1);
    // A new instance is still on frame 1 and is left alone; one found further on is sent back.
    if (Clip* inner = innerPippaOf(*this); inner && inner->currentFrame() != 1) inner->gotoAndPlay(1);
}

void YouWin_Limelight::photoDone() {
    screens::playSound(SC::SOUND_LAUGH3);
    // Leaving frame 2 here is what lets restartPhotoScene() enter it again later.
    if (Clip* cust3 = screens::clipNamed(*this, "cust3")) cust3->gotoAndStop(3);
    isCan = true;
}

void YouWin_Limelight::onEnter(engine::Event&) {
    if (!isCan) return;
    // The first 29 ticks of the laugh return here; the 30th clears the count and starts the next
    // photo.
    if (++cnt < laughTicks) return;
    cnt = 0;
    isCan = false;
    screens::stopSound(SC::SOUND_LAUGH3);
    screens::stopSound(SC::SOUND_LAUGH);
    restartPhotoScene();
}

void YouWin_Limelight::onCallPack(engine::Event&) {
    if (++winCounter < handBackTicks) return;
    winCounter = 0;
    removeListener(EventType::Tick, &winCounter);
    callMainScreen();
}

void YouWin_Limelight::callMainScreen() { screens::handBackToHost(*this); }

void YouWin_Limelight::remove() {
    if (Clip* row = screens::clipNamed(*this, "starAnim")) row->gotoAndStop(1);
    screens::stopSound(SC::SOUND_STAR1);
    screens::stopSound(SC::SOUND_STAR2);
    screens::stopSound(SC::SOUND_STAR3);
    // Clearing both fields keeps a half-counted laugh from carrying over into the next showing.
    isCan = false;
    cnt = 0;
    for (const char* name : {"pippa", "cust3"})
        if (Clip* c = screens::clipNamed(*this, name)) c->gotoAndStop(1);
    screens::stopSound(SC::SOUND_LAUGH3);
    screens::stopSound(SC::SOUND_LAUGH);
    removeListener(EventType::Click, this);
    removeListener(EventType::Tick, this);
}

bool YouWin_Limelight::listening() const { return hasListener(EventType::Click, this); }

void YouWin_Limelight::onClick(engine::Event& e) {
    if (screens::targetName(e) != "BtnPlayAgain" || !Limelight::starFlag) return;
    Limelight* game = screens::controllerOf(this);
    // Listening ends before the welcome screen is asked for, so a second press cannot ask for it
    // again.
    remove();
    Limelight::starFlag = false;
    if (game) game->createWelcome();
    screens::playSound(SC::SOUND_SELECTION);
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<YouWin_Limelight>("YouWin_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("YouWin_Limelight"); }
} registration;
}  // namespace
