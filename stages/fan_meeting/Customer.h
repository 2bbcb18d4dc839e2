#pragma once
#include <string>

#include "engine/display/Clip.h"
#include "game/Step_Limelight.h"

// A fan of the fan meeting. The symbols Customer1 ... Customer10 are bound to this class;
// the fan's number (from its element name, customer1 ... customer10) fixes its kind, its
// sounds and what it costs when it gives up.
class Customer : public engine::Clip {
public:
    // The engine tag of fans, which the fans' frame scripts look up the tree for.
    static constexpr std::uint8_t kFanTag = 2;
    static_assert(kFanTag != Step_Limelight::kStageTag);
    Customer() { setTag(kFanTag); }
    enum class Kind { Selfie, Autograph, Photographer, Interviewer, None };

    int counterNo = 0;    // 1 left, 2 right, 0 none
    int waitingTime = 0;  // patience ticks used since ordering
    bool serveMe = false;      // has ordered and waits
    bool isBusy = false;       // on stage, from arrival until it has left
    bool correctOrder = false; // taken for service: leaves happy

    // Places the fan at a counter (mirrored at counter 2) and starts its arrival.
    void init(int pos, double posX, double posY);
    // Off stage, every field back to rest.
    void resetMe();

    // 1 ... 10 from the element name, 0 for anything else.
    int number() const { return numberOf(name()); }
    Kind kind() const { return kindOf(number()); }

    static int numberOf(const std::string& elementName);
    static Kind kindOf(int number);

    // Sends a clip to a label: one-frame labels hold their animation as a child and the
    // clip rests there; a label spanning frames is the animation and plays.
    static void showLabel(engine::Clip& c, const std::string& label);

protected:
    void constructed() override;

private:
    void wholeFanTakesPresses();
};
