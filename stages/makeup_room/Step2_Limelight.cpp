/*
 * Runs the makeup room as a chain of waits: a press starts a clip's animation, and a frame action
 * near its end calls the method that carries on. popWait_, dipWait_ and pippaWait_ name the
 * callback expected next, so a call at another moment is ignored. A tool goes from icon to gift
 * box to pop-up; its brush or lipstick then follows the finger until released() finds it over
 * Pippa's face and starts the painting. canPick is off while the pop-up changes, isBusy while a
 * dip or painting runs, and dragObject names what is carried. Her look is kept in Limelight's
 * static fields, which the clips' actions also use.
 */
#include "stages/makeup_room/Step2_Limelight.h"

#include <algorithm>
#include <deque>

#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "engine/display/Stage.h"
#include "engine/platform/Platform.h"
#include "game/Limelight.h"
#include "game/StageSupport.h"

using SC = SoundController_Limelight;

LIMELIGHT_STAGE(2, Step2_Limelight)

namespace {

using stage_support::playSound;
using stage_support::stopSound;
using stage_support::playMusic;


// Where the guided pointer goes when 3, 2 or 1 tools remain (over the next icon), and
// where it goes when all are done.
constexpr double alertX[] = {0, 616.5, 500.5, 378.5};
constexpr double alertGone = -500;

// The number at the end of a name ("btnIcon3", "styleAnim2", "s4"), or 0.
int trailingDigit(const std::string& name) {
    // Reads one digit only, so "btnIcon12" would give 2. An empty name or one ending in a letter
    // gives 0, which is why the numbered elements count from 1.
    return !name.empty() && name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : 0;
}

// The name must be the prefix plus exactly one character. That keeps short prefixes apart from
// longer names: "s3" matches prefix "s", while "styleAnim3" and "s12" fail on length.
bool named(const std::string& name, std::string_view prefix, int lo, int hi) {
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return false;
    const int n = trailingDigit(name);
    return n >= lo && n <= hi;
}

}  // namespace

// While true, a release does not try the carried object on her face. shadeTaken(), colorTaken()
// and takeLipstick() clear it once there is colour to apply, and drop() sets it again. Being
// static it outlives the room, so init() has to reset it.
bool Step2_Limelight::startProcess = true;

// The order matters: tool n belongs to btnIcon n at index n - 1, and the guided round asks for the
// tools in this same order.
const std::vector<std::string>& Step2_Limelight::tools() {
    static const std::vector<std::string> all = {"fr_comb", "fr_eye", "fr_blusher", "fr_lipstick"};
    return all;
}

Step2_Limelight::Step2_Limelight() = default;

Step2_Limelight::~Step2_Limelight() = default;

// ================================================================ creation

void Step2_Limelight::setUpRoom() {
    // The guided round is decided once here; later steps read this copy, not Limelight::isMakeUp.
    guided_ = Limelight::isMakeUp;
    // Score and time are held for the length of the visit; leave() hands them back when the room
    // was not guided.
    gameScore = Limelight::lScore;
    levelTime = Limelight::lTime;
    makeupArr = tools();
    // The icons still to be done, next one first. countDone() takes them off the front, and an
    // empty list ends the guided round.
    optArr = {"btnIcon1", "btnIcon2", "btnIcon3", "btnIcon4"};
    if (engine::Clip* pop = popMc()) pop->setVisible(false);
    for (int n = 1; n <= 4; ++n) showIcon(n, 1);
    if (engine::DisplayObject* back = element("btnBack")) back->setVisible(!guided_);
    if (engine::DisplayObject* alert = element("alertAnim")) alert->setVisible(guided_);
    for (const char* name : {"Dlip", "Dblusher", "Dbrush"})
        if (engine::DisplayObject* o = element(name)) o->setX(parkedX);
}

void Step2_Limelight::init() {
    setUpRoom();
    Limelight::isLevelUp = false;
    lipArr = {"fr_pink", "fr_purple", "fr_blue", "fr_red"};
    if (guided_) {
        // Stage 3's makeup button starts no music: the room brings its own.
        playMusic(SC::MUSIC_INGAME4);
        // Set together with the sound so that showAlert() does not start it a second time.
        alertSndFlag = true;
        playEffects("alert");
    }
    startProcess = true;
}

// ================================================================ choosing a tool

void Step2_Limelight::chooseTool(int icon) {
    // Refused while an animation works on her face or a brush is being dipped, while something is
    // on the finger, and while the pop-up is coming or going.
    if (isBusy || !dragObject.empty() || !canPick) return;
    if (guided_) {
        // Only the icon at the front of the list silences the alert and raises clickedBtn. With
        // btnIcon2 next and clickedBtn at 1, icon 3 is refused below, icon 2 raises clickedBtn to
        // 2, and icon 1 still works.
        if (!optArr.empty() && optArr.front() == "btnIcon" + std::to_string(icon)) {
            if (engine::DisplayObject* alert = element("alertAnim")) alert->setVisible(false);
            playEffects("stopAlert");
            alertSndFlag = false;
            clickedBtn = icon;
        }
        // The next tools wait their turn; those already done stay usable.
        if (icon > clickedBtn) return;
    }
    const std::string& tool = makeupArr[icon - 1];
    // Pressing the icon of the tool already showing leaves its pop-up as it is.
    if (giftOpen() && openPopUp() == tool) return;
    resetIcons();
    playEffects("bClick");
    showIcon(icon, 2);
    // Must be set before closePopUp(): popUpGone() reads it to tell a change of tool from a plain
    // close.
    popStr = tool;
    // Stays off through the whole change and comes back in popUpCame(), when the new pop-up stands
    // open.
    canPick = false;
    if (giftOpen()) closePopUp();  // the gift box plays again once it has gone
    else openGift(1);
}

// Frame 1 starts the closed box. A box already open is replayed from 2, which passes over the stop
// on frame 1. Either way its frame 13 calls giftOpened().
void Step2_Limelight::openGift(int fromFrame) {
    popWait_ = PopWait::Gift;
    if (engine::Clip* gift = clip("giftMc")) gift->gotoAndPlay(fromFrame);
}

// Any frame but 1 counts as open, including those on which the box is still playing.
bool Step2_Limelight::giftOpen() const {
    engine::Clip* gift = clip("giftMc");
    return gift && gift->currentFrame() != 1;
}

// The tool whose pop-up stands open, or an empty string. While it comes or goes the label is
// appearAnim or disAppearAnim, which is not in makeupArr, so the answer is empty then too.
std::string Step2_Limelight::openPopUp() const {
    engine::Clip* pop = popMc();
    if (!pop || !pop->visible()) return {};
    std::string label = pop->currentLabel();
    return std::find(makeupArr.begin(), makeupArr.end(), label) != makeupArr.end() ? label : std::string{};
}

void Step2_Limelight::resetIcons() {
    for (int n = 1; n <= 4; ++n)
        if (engine::Clip* icon = clip("btnIcon" + std::to_string(n)); icon && icon->currentFrame() != 1) showIcon(n, 1);
}

// The icon on its frame, always with its own tool's picture.
void Step2_Limelight::showIcon(int n, int frame) {
    // n must be 1 to 4, since it also indexes tools().
    engine::Clip* icon = clip("btnIcon" + std::to_string(n));
    if (!icon) return;
    icon->gotoAndStop(frame);
    if (engine::Clip* pic = childClip(icon, "mc")) pic->gotoAndStop(std::string_view(tools()[n - 1]));
}

// ================================================================ the pop-up

void Step2_Limelight::giftOpened() {
    if (popWait_ != PopWait::Gift) return;
    engine::Clip* pop = popMc();
    if (!pop) return;
    popWait_ = PopWait::Appear;
    pop->setVisible(true);
    // The jump comes before innerPicture(), so that the picture is looked up among the clips of
    // the appearAnim frame.
    pop->gotoAndStop("appearAnim");
    if (engine::Clip* picture = innerPicture()) {
        picture->gotoAndStop(std::string_view(popStr));
        if (popStr == "fr_lipstick") dealLipsticks(picture);
    }
}

// Each opening deals the four colours anew to lip1..lip4.
void Step2_Limelight::dealLipsticks(engine::Clip* holder) {
    // Draws from a copy without putting back, so no colour comes twice and lipArr stays whole. If
    // the first draw is index 2, lip1 gets fr_blue and fr_pink, fr_purple and fr_red remain; index
    // 2 again then gives lip2 fr_red.
    std::vector<std::string> left = lipArr;
    for (int n = 1; n <= 4 && !left.empty(); ++n) {
        const int k = random(int(left.size()));
        const std::string colour = left[k];
        left.erase(left.begin() + k);
        if (engine::Clip* lip = childClip(holder, "lip" + std::to_string(n))) lip->gotoAndStop(std::string_view(colour));
        // Recorded even if the lipstick's clip was not found, so that entry n - 1 always belongs
        // to lip n.
        lipOptArr.push_back(colour);
    }
}

// Repeats the recorded deal on another set of lipstick clips. The animated copies and the open
// pop-up have their own, and the colours must not change between them.
void Step2_Limelight::showDealt(engine::Clip* holder) {
    for (int n = 1; n <= int(lipOptArr.size()); ++n)
        if (engine::Clip* lip = childClip(holder, "lip" + std::to_string(n)))
            lip->gotoAndStop(std::string_view(lipOptArr[n - 1]));
}

void Step2_Limelight::popUpCame() {
    if (popWait_ != PopWait::Appear) return;
    engine::Clip* pop = popMc();
    if (!pop) return;
    popWait_ = PopWait::Nothing;
    // Replaces the animated copy with the real pop-up, whose label is the tool's name; from here
    // openPopUp() reports it.
    pop->gotoAndStop(std::string_view(popStr));
    canPick = true;
    if (popStr == "fr_lipstick") showDealt(pop);
}

void Step2_Limelight::closePopUp() {
    engine::Clip* pop = popMc();
    if (!pop) return;
    // Has to be read before the jump below, which changes the label to disAppearAnim.
    popPrevFrame = pop->currentLabel();
    popWait_ = PopWait::Disappear;
    pop->gotoAndStop("disAppearAnim");
    if (engine::Clip* picture = innerPicture()) {
        picture->gotoAndStop(std::string_view(popPrevFrame));
        if (popPrevFrame == "fr_lipstick") {
            showDealt(picture);
            // Emptied only after the closing copy has shown the colours. Otherwise the next deal
            // would be appended behind this one and showDealt() would repeat the old colours.
            lipOptArr.clear();
        }
    }
    // The closing copy rests on its first frame until played; its frame 13 calls popUpGone().
    if (engine::Clip* inner = childClip(pop, "innerMc")) inner->play();
}

// Two ways on: popStr still names a tool when chooseTool() closed the pop-up to change it, and is
// empty when the close button did.
void Step2_Limelight::popUpGone() {
    if (popWait_ != PopWait::Disappear) return;
    popWait_ = PopWait::Nothing;
    if (engine::Clip* pop = popMc()) pop->setVisible(false);
    if (!popStr.empty()) {
        openGift(2);  // a new tool was chosen: the box opens again for it
        return;
    }
    canPick = true;
    // Back on frame 1 the box counts as closed, so the next icon starts it from the beginning.
    if (engine::Clip* gift = clip("giftMc")) gift->gotoAndStop(1);
    if (guided_ && !optArr.empty()) showAlert();
}

void Step2_Limelight::pressClose() {
    if (isBusy || !canPick) return;
    // A brush or lipstick on the finger belongs to this pop-up, so it is put away before the
    // pop-up goes.
    drop();
    playSound(SC::SOUND_SELECTION);
    canPick = false;
    popStr.clear();
    resetIcons();
    // Closing the hairstyles for the first time counts the comb as done even if no style was
    // picked, so the guided round can go on. The open tool must be asked for before closePopUp()
    // changes the label.
    if (openPopUp() == "fr_comb" && !hairCloseFlag) {
        hairCloseFlag = true;
        countDone("fr_comb");
    }
    if (giftOpen()) closePopUp();
}

// ================================================================ hairstyle

void Step2_Limelight::chooseHairstyle(int n) {
    if (!canPick || n == Limelight::styleNo) return;
    Limelight::styleNo = n;
    // Her face is made afresh on the animation's first frame, wearing the new style.
    if (engine::Clip* p = pippa()) p->gotoAndPlay("hairAnim");
    // Counted at once, whereas the other tools count only when their animation has ended.
    countDone("fr_comb");
}

// There is no wait value for the hair; the label itself shows whether the animation is still the
// current one.
void Step2_Limelight::hairDone() {
    engine::Clip* p = pippa();
    if (!p || p->currentLabel() != "hairAnim") return;
    isBusy = false;
    p->gotoAndStop("normal");
}

// ================================================================ eye shadow

void Step2_Limelight::takeBrush() {
    engine::Clip* slot = popPart("brush");
    // The slot's frame 1 holds the brush and frame 2 is the empty slot, so a brush already taken
    // cannot be taken again.
    if (!canPick || !slot || slot->currentFrame() != 1 || !dragObject.empty()) return;
    if (engine::Clip* brush = clip("Dbrush")) brush->gotoAndStop(1);
    carry("Dbrush", true);
    slot->gotoAndStop(2);
}

void Step2_Limelight::dipBrush(const std::string& shade) {
    // A shade can be pressed only with the brush in hand. The carried brush is then parked,
    // because the pop-up's own dipping animation stands in for it.
    if (dragObject != "Dbrush") return;
    drop();
    isBusy = true;
    eyeColor = shade;
    dipWait_ = DipWait::Brush;
    if (engine::Clip* dip = popPart("brushMc")) {
        dip->gotoAndStop(std::string_view(shade));
        if (engine::Clip* tip = childPath(dip, "mc.mc1")) tip->gotoAndStop(std::string_view(shade));
    }
}

void Step2_Limelight::shadeTaken() {
    if (dipWait_ != DipWait::Brush) return;
    dipWait_ = DipWait::Nothing;
    if (engine::Clip* dip = popPart("brushMc")) dip->gotoAndStop(1);
    if (engine::Clip* brush = clip("Dbrush")) {
        brush->gotoAndStop(std::string_view(eyeColor));
        // Placed before carry(), which keeps the distance between brush and finger as it is at
        // that moment: the brush comes out where the dip ended instead of jumping to the finger.
        brush->setPosition(brushFrom.x, brushFrom.y);
    }
    carry("Dbrush", false);
    startProcess = false;  // a release now tries the drop
    isBusy = false;
}

void Step2_Limelight::paintEyes() {
    // The shade worn until now, as the eye patches name it: shadeNo 3 gives "s2", and shadeNo 1
    // gives "s0", no shade. It is needed before the animation starts, since the action on its
    // first frame reads it.
    eyePrevFrame = "s" + std::to_string(Limelight::shadeNo - 1);
    pippaWait_ = PippaWait::Shadow;
    if (engine::Clip* p = pippa()) p->gotoAndPlay("shadowAnim");
    drop();
    isBusy = true;
}

void Step2_Limelight::eyeShadowDone() {
    if (pippaWait_ != PippaWait::Shadow) return;
    Limelight::shadeNo = trailingDigit(eyeColor) + 1;  // "s1" is Shade2, ... "s4" Shade5
    pippaWait_ = PippaWait::EyeOpen;
    // The eyes open in a face made afresh, with the new shade.
    if (engine::Clip* p = pippa()) p->gotoAndPlay("eyeOpenAnim");
}

// The eyes take two animations, shadowAnim and eyeOpenAnim. The tool counts and presses are
// accepted again only after the second.
void Step2_Limelight::eyeOpened() {
    if (pippaWait_ != PippaWait::EyeOpen) return;
    pippaWait_ = PippaWait::Nothing;
    if (engine::Clip* p = pippa()) p->gotoAndStop("normal");
    countDone("fr_eye");
    isBusy = false;
}

// ================================================================ blusher

void Step2_Limelight::takeBlusher() {
    // Works as takeBrush() does: the bare brush jumps to the finger and startProcess stays set, so
    // it cannot be tried on her face before it is dipped.
    engine::Clip* slot = popPart("blusher");
    if (!canPick || !slot || slot->currentFrame() != 1 || !dragObject.empty()) return;
    if (engine::Clip* brush = clip("Dblusher")) brush->gotoAndStop(1);
    carry("Dblusher", true);
    slot->gotoAndStop(2);
}

void Step2_Limelight::dipBlusher(const std::string& colour) {
    if (dragObject != "Dblusher") return;
    drop();
    isBusy = true;
    cheekColor = colour;
    dipWait_ = DipWait::Blusher;
    if (engine::Clip* dip = popPart("blusherMc")) {
        dip->gotoAndStop(std::string_view(colour));
        if (engine::Clip* tip = childPath(dip, "mc.mc1")) tip->gotoAndStop(std::string_view(colour));
    }
}

// The blusher's counterpart of shadeTaken(), called from frame 11 of its dip instead of frame 4.
void Step2_Limelight::colorTaken() {
    if (dipWait_ != DipWait::Blusher) return;
    dipWait_ = DipWait::Nothing;
    if (engine::Clip* dip = popPart("blusherMc")) dip->gotoAndStop(1);
    if (engine::Clip* brush = clip("Dblusher")) {
        brush->gotoAndStop(std::string_view(cheekColor));
        brush->setPosition(blusherFrom.x, blusherFrom.y);
    }
    carry("Dblusher", false);
    startProcess = false;
    isBusy = false;
}

// The colour reaches Limelight::cheekFrame from the animation's own frames 12 and 27, as each
// cheek is brushed, not from here.
void Step2_Limelight::paintCheeks() {
    pippaWait_ = PippaWait::Blusher;
    if (engine::Clip* p = pippa()) p->gotoAndPlay("blusherAnim");
    drop();
    isBusy = true;
}

void Step2_Limelight::blusherDone() {
    if (pippaWait_ != PippaWait::Blusher) return;
    pippaWait_ = PippaWait::Nothing;
    if (engine::Clip* p = pippa()) p->gotoAndStop("normal");
    countDone("fr_blusher");
    isBusy = false;
}

// ================================================================ lipstick

void Step2_Limelight::takeLipstick(const std::string& name) {
    if (!dragObject.empty() || !startProcess || isBusy || !canPick) return;
    engine::Clip* lipstick = popPart(name);
    if (!lipstick) return;
    // The lipstick's colour leaves the pop-up while it is on the finger; lipDone() shows it again.
    if (engine::DisplayObject* lip = lipstick->childByName("lip")) lip->setVisible(false);
    if (engine::Clip* carriedLip = clip("Dlip")) carriedLip->gotoAndStop(std::string_view(lipstick->currentLabel()));
    carry("Dlip", true);
    // A lipstick needs no dipping, so a release may try it straight away. This follows carry()
    // because startProcess must still be set when the lipstick is taken.
    startProcess = false;
    // Holds the element's name, such as "lip3", not its colour, so lipDone() can find the same
    // lipstick.
    lipColor = name;
}

void Step2_Limelight::paintLips() {
    engine::Clip* p = pippa();
    engine::Clip* carriedLip = clip("Dlip");
    if (!p || !carriedLip) return;
    // The colour is passed on as a frame number, so Dlip and the clip inside lipMc must keep their
    // colours on the same frames.
    const int colour = carriedLip->currentFrame();
    pippaWait_ = PippaWait::Lip;
    p->gotoAndStop("lipStickAnim");
    engine::Clip* lipMc = childClip(p, "lipMc");
    if (engine::Clip* pick = childClip(lipMc, "mc")) pick->gotoAndStop(colour);
    drop();
    // Starts past the stop on frame 1. Frame 13 then stores the colour in Limelight::lipFrame and
    // frame 19 calls lipDone().
    if (lipMc) lipMc->gotoAndPlay(2);
    isBusy = true;
}

void Step2_Limelight::lipDone() {
    if (pippaWait_ != PippaWait::Lip) return;
    pippaWait_ = PippaWait::Nothing;
    if (engine::Clip* p = pippa()) p->gotoAndStop("normal");
    isBusy = false;
    if (engine::Clip* lipstick = popPart(lipColor))
        if (engine::DisplayObject* lip = lipstick->childByName("lip")) lip->setVisible(true);
    countDone("fr_lipstick");
}

// ================================================================ the release test

// Lets go of the carried object: it lands on her face when the finger is over it and
// the pop-up it belongs to is open; otherwise it stays on the finger. A bare brush is
// never tried (startProcess stays set until it has been dipped).
void Step2_Limelight::released(engine::Point at) {
    if (startProcess || dragObject.empty()) return;
    engine::Clip* p = pippa();
    engine::DisplayObject* hit = p ? p->childByName("hit") : nullptr;
    if (!hit || !hit->bounds(nullptr).contains(at)) return;
    // Empty while the pop-up is coming or going, so nothing can be applied during those
    // animations.
    const std::string open = openPopUp();
    if (dragObject == "Dlip" && open == "fr_lipstick") paintLips();
    else if (dragObject == "Dblusher" && coloured(carried()) && open == "fr_blusher") paintCheeks();
    else if (dragObject == "Dbrush" && coloured(carried()) && open == "fr_eye") paintEyes();
}

// ================================================================ carrying

engine::Stage* Step2_Limelight::pointerStage() const {
    // Falls back to the platform's stage, so that drop() can still end the following and show the
    // pointer when the room is not on a stage.
    if (engine::Stage* s = stage()) return s;
    engine::Platform* p = engine::platform();
    return p ? &p->stage() : nullptr;
}

engine::Clip* Step2_Limelight::carried() const { return dragObject.empty() ? nullptr : clip(dragObject); }

// Centred: the object jumps onto the finger. Otherwise it keeps its distance from the
// finger and moves along with it.
void Step2_Limelight::carry(const std::string& name, bool centred) {
    // Without the clip or a stage nothing changes and dragObject keeps its value.
    engine::Clip* o = clip(name);
    engine::Stage* st = pointerStage();
    if (!o || !st) return;
    dragObject = name;
    st->startFollow(o->shared_from_this(), !centred);
    st->hidePointer();
}

// Also works with empty hands: it then just sets startProcess and shows the pointer. The clip is
// looked up through dragObject, so the name is cleared after the parking.
void Step2_Limelight::drop() {
    engine::Stage* st = pointerStage();
    if (engine::Clip* o = carried()) {
        // Ends the following only if it is this object that follows the finger.
        if (st && st->following() == o) st->stopFollow();
        o->setX(parkedX);
    }
    dragObject.clear();
    startProcess = true;
    if (st) st->showPointer();
}

// ================================================================ the guided order

void Step2_Limelight::countDone(const std::string& tool) {
    if (!guided_) return;
    // Only the tool at the front counts; using an earlier one again removes nothing. With
    // "btnIcon2" in front, the digit 2 leads to makeupArr[1], fr_eye.
    if (!optArr.empty() && makeupArr[trailingDigit(optArr.front()) - 1] == tool) optArr.erase(optArr.begin());
    engine::DisplayObject* alert = element("alertAnim");
    if (optArr.empty()) {
        if (engine::DisplayObject* back = element("btnBack")) back->setVisible(true);
        if (alert) alert->setX(alertGone);
        return;
    }
    showAlert();
    // After the comb three icons remain and the pointer moves to 378.5; after the eyes two remain
    // and it moves to 500.5. The size check keeps the index inside the four entries of alertX.
    if (alert && optArr.size() <= 3) alert->setX(alertX[optArr.size()]);
}

void Step2_Limelight::showAlert() {
    if (engine::DisplayObject* alert = element("alertAnim")) alert->setVisible(true);
    if (!alertSndFlag) {
        alertSndFlag = true;
        playEffects("alert");
    }
}

// ================================================================ input

void Step2_Limelight::onDown(engine::Event& e) {
    // Once leave() has run, presses are ignored. Otherwise this only sorts them by the target's
    // own name; each method decides for itself whether the moment is right.
    if (left_) return;
    engine::DisplayObject* target = e.targetObject();
    if (!target) return;
    const std::string& name = target->name();
    if (named(name, "btnIcon", 1, 4)) chooseTool(trailingDigit(name));
    else if (name == "btnClose") pressClose();
    else if (named(name, "styleAnim", 1, 4)) chooseHairstyle(trailingDigit(name));
    else if (name == "brush") takeBrush();
    else if (named(name, "s", 1, 4)) dipBrush(name);
    else if (name == "blusher") takeBlusher();
    else if (named(name, "c", 1, 3)) dipBlusher(name);
    else if (named(name, "lip", 1, 4)) takeLipstick(name);
    else if (name == "btnBack") leave();
}

void Step2_Limelight::onUp(engine::Event& e) {
    if (!left_) released(e.stagePoint);
}

// A roll runs the same test as a release, so a coloured tool can also land on her face this way.
void Step2_Limelight::onRoll(engine::Event& e) { onUp(e); }

void Step2_Limelight::onEnter(engine::Event&) {
    if (left_ || Limelight::Paused) return;
    // The pointer shows exactly while nothing is carried: a pause screen shows it for its
    // own buttons, and back here a tool still on the finger hides it again.
    if (engine::Stage* st = pointerStage()) {
        if (dragObject.empty()) st->showPointer();
        else st->hidePointer();
    }
    // Matches leave(), which refuses while something is carried.
    if (engine::DisplayObject* back = element("btnBack")) back->setMouseEnabled(dragObject.empty());
}

// ================================================================ leaving

// The back button: back to the stage that opened the room.
void Step2_Limelight::leave() {
    if (!dragObject.empty() || isBusy) return;
    Limelight* game = nullptr;
    // The controller is found by walking up the parents, which must happen while the room is still
    // in place.
    for (engine::Container* p = parent(); p && !game; p = p->parent()) game = dynamic_cast<Limelight*>(p);
    Limelight::returnFlag = true;  // the controller plays the selection sound as the stage starts
    // Blush and lip colour go back to their starting labels; the hairstyle and eye shade are left
    // as chosen.
    Limelight::cheekFrame = "blank";
    Limelight::lipFrame = "fr_1";
    // Kept in a local variable, because guided_ can no longer be read once startLevel() has taken
    // the room apart.
    int music = SC::MUSIC_INGAME1;
    if (guided_) {
        // Stage 3 starts afresh; Limelight::isMakeUp stays set so it skips its message.
        Limelight::currentLevel = 3;
        music = SC::MUSIC_INGAME5;
    } else {
        Limelight::lTime = levelTime;
        Limelight::lScore = gameScore;
        Limelight::currentLevel = 1;
    }
    left_ = true;
    // The room is taken apart inside this call; only static things are used after it.
    if (game) game->startLevel();
    playMusic(music);
}

// Besides the alert sound this ends any carrying, so the finger's follow does not hold on to a
// room that is going, and puts the pop-up, gift box and Pippa back on frame 1.
void Step2_Limelight::removeLoopSounds() {
    stopSound(SC::SOUND_ALERT);
    if (!dragObject.empty()) drop();
    for (engine::Clip* c : {popMc(), clip("giftMc"), pippa()})
        if (c) c->gotoAndStop(1);
}

// ================================================================ sounds

void Step2_Limelight::playEffects(const std::string& name) {
    static const stage_support::Effect table[] = {
        {"gift", SC::SOUND_GIFT, false},   {"opt", SC::SOUND_OPTAPPEAR, false},  {"alert", SC::SOUND_ALERT, false},
        {"stopAlert", SC::SOUND_ALERT, true}, {"bClick", SC::SOUND_BCLICK, false}, {"sparkle", SC::SOUND_SPARKLE, false},
    };
    stage_support::playEffect(table, name);
}

// ================================================================ elements

engine::DisplayObject* Step2_Limelight::element(std::string_view name) const {
    // Breadth first, so the element nearest the room wins.
    std::deque<const engine::Container*> queue{this};
    while (!queue.empty()) {
        const engine::Container* c = queue.front();
        queue.pop_front();
        for (const auto& child : c->children()) {
            // Among elements at the same depth the earlier child wins. Names inside the pop-up are
            // looked up with popPart() instead, which searches from the pop-up and not from the
            // room.
            if (child->name() == name) return child.get();
            if (auto* sub = engine::asContainer(child.get())) queue.push_back(sub);
        }
    }
    return nullptr;
}

engine::Clip* Step2_Limelight::clip(std::string_view name) const { return engine::asClip(element(name)); }

engine::Clip* Step2_Limelight::childPath(engine::DisplayObject* from, std::string_view path) {
    auto* box = engine::asContainer(from);
    return box ? engine::asClip(box->childByPath(path)) : nullptr;
}

engine::Clip* Step2_Limelight::popPart(std::string_view name) const { return childClip(popMc(), name); }

engine::Clip* Step2_Limelight::innerPicture() const { return childPath(popMc(), "innerMc.mc"); }

// ================================================================ for tools

std::optional<std::string> Step2_Limelight::field(const std::string& name) const {
    using engine::Inspector;
    // Joins the entries with single spaces, for example "fr_comb fr_eye"; an empty list becomes an
    // empty string.
    auto list = [](const std::vector<std::string>& v) {
        std::string s;
        for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
        return Inspector::format(s);
    };
    const std::pair<const char*, int> ints[] = {{"gameScore", gameScore}, {"levelTime", levelTime}, {"clickedBtn", clickedBtn}};
    for (auto& [n, v] : ints)
        if (name == n) return Inspector::format(v);
    const std::pair<const char*, bool> flags[] = {{"canPick", canPick},           {"isBusy", isBusy},
                                                  {"startProcess", startProcess}, {"alertSndFlag", alertSndFlag},
                                                  {"hairCloseFlag", hairCloseFlag}, {"guided", guided_}};
    for (auto& [n, v] : flags)
        if (name == n) return Inspector::format(v);
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"makeupArr", &makeupArr}, {"optArr", &optArr}, {"lipArr", &lipArr}, {"lipOptArr", &lipOptArr}};
    for (auto& [n, v] : lists)
        if (name == n) return list(*v);
    const std::pair<const char*, const std::string*> texts[] = {
        {"popStr", &popStr},           {"dragObject", &dragObject},     {"lipColor", &lipColor},
        {"cheekColor", &cheekColor},   {"eyeColor", &eyeColor},         {"popPrevFrame", &popPrevFrame},
        {"eyePrevFrame", &eyePrevFrame}};
    for (auto& [n, v] : texts)
        if (name == n) return Inspector::format(*v);
    // No value means that the room has no field of this name, as opposed to a field that is empty.
    return std::nullopt;
}
