/*
 * Asks a grown-up a sum in words and reports whether it was solved. Calling init draws the sum and
 * starts listening; clicks then feed digits to type, and a right answer sets ready_, without which
 * a press on the tick starts no hold. From there the frame ticks count the hold until it is long
 * enough. Success, a wrong sum and the cross all end in answered, which stops listening before it
 * tells the controller.
 */
#include "links/GrownUpGate_Limelight.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "game/Limelight.h"

using engine::EventType;

namespace {
// The search starts at the parent, so the object itself is never taken for the controller; null
// when no ancestor is one.
Limelight* controllerAbove(const engine::DisplayObject* o) {
    for (auto* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* game = dynamic_cast<Limelight*>(p)) return game;
    return nullptr;
}

void setText(engine::Container& in, const char* name, const std::string& text) {
    if (auto* t = in.child<engine::TextField>(name)) t->setText(text);
}

// A key's digit from its name ("key7"), or -1.
int digitOf(const std::string& name) {
    // The length test comes first, so name[3] exists when it is read and a name such as "key10" is
    // refused.
    if (name.size() != 4 || name.compare(0, 3, "key") != 0 || name[3] < '0' || name[3] > '9') return -1;
    return name[3] - '0';
}
}  // namespace

std::string GrownUpGate_Limelight::inWords(int n) {
    static const char* const small[] = {"zero",    "one",     "two",       "three",    "four",
                                        "five",    "six",     "seven",     "eight",    "nine",
                                        "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    // Numbers outside the word tables come back as digits. Inside them, 45 gives tens[4] and
    // small[5], "forty-five", while 40 has no remainder and stays "forty".
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 20) return small[n];
    return std::string(tens[n / 10]) + (n % 10 ? std::string("-") + small[n % 10] : std::string());
}

void GrownUpGate_Limelight::constructed() {
    stop();
    addFrameScript(1, [](engine::Clip& c) { c.stop(); });
    for (const char* name : {"btnGo", "holdRing"})
        if (auto* c = child<engine::Clip>(name)) c->gotoAndStop(1);
}

void GrownUpGate_Limelight::init() {
    // Two numbers of two digits whose units carry: quick for a grown-up, out of reach of
    // a young child, and always a two-digit answer.
    engine::Random& random = engine::Random::shared();
    int a = 0, b = 0;
    // Both numbers are drawn again until their units carry: 13 and 25 give 3 + 5 = 8 and are
    // rejected, 38 and 45 give 8 + 5 = 13 and stay, with 83 as the answer.
    do {
        a = 13 + random.choice(37);
        b = 13 + random.choice(37);
    } while (a % 10 + b % 10 < 10);
    answer_ = a + b;
    question_ = "What is\n" + inWords(a) + " plus " + inWords(b) + "?";
    setText(*this, "question", question_);
    typed_.clear();
    // Cleared before stopHolding, which picks the tick's frame from it.
    ready_ = false;
    stopHolding();
    showTyped();
    if (auto* go = child<engine::Clip>("btnGo")) go->gotoAndStop("off");
    // The callbacks hold a bare this; the weak pointer passed with them does not keep the panel
    // alive.
    std::weak_ptr<engine::DisplayObject> life = weak_from_this();
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, life);
    addListener(EventType::PointerDown, this, [this](engine::Event& e) { onDown(e); }, life);
    addListener(EventType::PointerUp, this, [this](engine::Event&) { stopHolding(); }, life);
    addListener(EventType::Tick, this, [this](engine::Event&) { onTick(); }, life);
}

void GrownUpGate_Limelight::remove() {
    for (EventType t : {EventType::Click, EventType::PointerDown, EventType::PointerUp, EventType::Tick})
        removeListener(t, this);
    holding_ = false;
}

// Click stands for all four listeners, since init and remove add and drop them together.
bool GrownUpGate_Limelight::listening() const { return hasListener(EventType::Click, this); }

void GrownUpGate_Limelight::onClick(engine::Event& e) {
    auto* target = e.targetObject();
    const std::string name = target ? target->name() : std::string();
    // The cross counts as a wrong answer, so both leave by the same path.
    if (name == "btnClose") return answered(false);
    if (int d = digitOf(name); d >= 0) type(d);
}

void GrownUpGate_Limelight::type(int digit) {
    // Once two digits are in, further keys are ignored, so a right answer cannot be typed over.
    if (typed_.size() >= 2) return;
    typed_ += char('0' + digit);
    showTyped();
    if (typed_.size() < 2) return;
    if (std::stoi(typed_) != answer_) return answered(false);
    ready_ = true;
    if (auto* go = child<engine::Clip>("btnGo")) go->gotoAndStop("up");
}

void GrownUpGate_Limelight::showTyped() {
    setText(*this, "digit1", typed_.size() > 0 ? typed_.substr(0, 1) : std::string());
    setText(*this, "digit2", typed_.size() > 1 ? typed_.substr(1, 1) : std::string());
}

void GrownUpGate_Limelight::onDown(engine::Event& e) {
    if (!ready_ || !pointerOnGo()) return;
    holding_ = true;
    held_ = 0;
    if (auto* go = child<engine::Clip>("btnGo")) go->gotoAndStop("down");
}

void GrownUpGate_Limelight::onTick() {
    if (!holding_) return;
    // Sliding off the tick lets go of it, as lifting the finger does.
    if (!pointerOnGo()) return stopHolding();
    ++held_;
    // Multiplying before dividing keeps the fraction: a ring of 39 frames shows frame 20 after 19
    // ticks, and at holdTicks any ring reaches its last frame.
    if (auto* ring = child<engine::Clip>("holdRing")) ring->gotoAndStop(1 + held_ * (ring->totalFrames() - 1) / holdTicks);
    if (held_ >= holdTicks) answered(true);
}

// Asks the stage what lies topmost under the pointer, so something covering the tick blocks it,
// while a child of the tick counts as the tick.
bool GrownUpGate_Limelight::pointerOnGo() const {
    auto* go = childByName("btnGo");
    engine::Stage* st = stage();
    if (!go || !st) return false;
    engine::DisplayObject* under = st->targetAt(st->pointer());
    return under && (under == go || under->isDescendantOf(go));
}

// Also runs for a pointer lifted when nothing was held; the tick then just returns to the frame
// ready_ calls for.
void GrownUpGate_Limelight::stopHolding() {
    holding_ = false;
    held_ = 0;
    if (auto* ring = child<engine::Clip>("holdRing")) ring->gotoAndStop(1);
    if (auto* go = child<engine::Clip>("btnGo")) go->gotoAndStop(ready_ ? "up" : "off");
}

void GrownUpGate_Limelight::answered(bool right) {
    // Listening ends first, so one question gives one outcome; a later tick finds holding_ false.
    remove();
    if (Limelight* game = controllerAbove(this)) game->grownUpAnswered(right);
    else if (auto* p = parent()) p->removeChild(this);
}

namespace {
// A static object: the class name is registered while the program's or module's statics are set
// up, and taken out when they are destroyed.
struct Registration {
    Registration() { engine::ClassRegistry::add<GrownUpGate_Limelight>("GrownUpGate_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("GrownUpGate_Limelight"); }
} registration;
}  // namespace
