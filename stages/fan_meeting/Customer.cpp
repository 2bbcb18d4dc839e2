/*
 * Turns element names into fan numbers and kinds, and moves a fan between service and rest: init()
 * places it and shows "comein", resetMe() parks it at x -700 on "blank".
 */
#include "stages/fan_meeting/Customer.h"

#include <memory>
#include <string_view>

#include "engine/assets/ClassRegistry.h"

int Customer::numberOf(const std::string& elementName) {
    // Asked for every fan name on every wiring pass: no string is made.
    constexpr std::string_view prefix = "customer";
    if (elementName.size() <= prefix.size() || std::string_view(elementName).substr(0, prefix.size()) != prefix) return 0;
    // Without this, "customer01" would be read as fan 1.
    if (elementName[prefix.size()] == '0') return 0;
    int n = 0;
    for (size_t i = prefix.size(); i < elementName.size(); ++i) {
        const char c = elementName[i];
        // Giving up once n passes 10 keeps a long run of digits from overflowing: "customer123"
        // reaches 12 and is refused at the 3.
        if (c < '0' || c > '9' || n > 10) return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 10 ? n : 0;
}

Customer::Kind Customer::kindOf(int number) {
    switch (number) {
    case 1: case 5: case 6: return Kind::Selfie;
    case 2: case 7: return Kind::Autograph;
    case 3: case 8: return Kind::Photographer;
    case 4: case 9: case 10: return Kind::Interviewer;
    default: return Kind::None;
    }
}

void Customer::showLabel(engine::Clip& c, const std::string& label) {
    const int start = c.frameOfLabel(label);
    // A label the clip lacks leaves it where it is.
    if (start <= 0) return;
    if (c.sectionEnd(label) > start) c.gotoAndPlay(start);
    else c.gotoAndStop(start);
}

void Customer::constructed() {
    stop();
    addFrameScript(1, [](engine::Clip& c) { c.stop(); });
    wholeFanTakesPresses();
}

void Customer::wholeFanTakesPresses() {
    setMouseEnabled(true);
    // With the inner parts out of play, a press is meant for the fan itself, whose name carries
    // the number.
    setMouseChildren(false);
}

void Customer::init(int pos, double posX, double posY) {
    counterNo = pos;
    setScaleX(pos == 2 ? -1 : 1);
    setPosition(posX, posY);
    serveMe = false;
    waitingTime = 0;
    isBusy = true;
    wholeFanTakesPresses();
    showLabel(*this, "comein");
}

void Customer::resetMe() {
    serveMe = false;
    setScaleX(1);
    setX(-700);
    waitingTime = 0;
    counterNo = 0;
    isBusy = false;
    correctOrder = false;
    wholeFanTakesPresses();
    showLabel(*this, "blank");
}

namespace {
// One symbol per fan, all of this class.
struct Registration {
    // The ten names share one factory; which fan an instance is comes later, from its element
    // name.
    Registration() {
        for (int n = 1; n <= 10; ++n)
            engine::ClassRegistry::add("Customer" + std::to_string(n),
                                       [] { return std::static_pointer_cast<engine::Clip>(std::make_shared<Customer>()); });
    }
    ~Registration() {
        for (int n = 1; n <= 10; ++n) engine::ClassRegistry::remove("Customer" + std::to_string(n));
    }
} registration;
}  // namespace
