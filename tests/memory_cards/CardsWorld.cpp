/*
 * Drives the memory cards stage for the tests by ticking until a state shows on it, then tapping.
 * The picking helpers wait for an open pick first, and playTutorial chains story, guided pick and
 * next pose.
 */
#include "CardsWorld.h"

void CardsWorld::closeStory() {
    until([&] { return frame("popMc.mc") == 2; });
    tap("btnStart");
    until([&] { return frame("popMc") == 1; });
}

void CardsWorld::waitForPicking() {
    until([&] { return stage()->canPick && label("bubbleD") == "canAct"; });
}

int CardsWorld::wantedCard() const {
    // Cards carry "fr_" labels, so "pos1Anim" matches "fr_pos1Anim"; 0 means no match.
    const std::string wanted = "fr_" + stage()->jolStr;
    for (size_t i = 0; i < stage()->posArray.size(); ++i)
        if (stage()->posArray[i] == wanted) return int(i) + 1;
    return 0;
}

int CardsWorld::otherCard() const { return wantedCard() == 1 ? 2 : 1; }

void CardsWorld::pick(int card) {
    waitForPicking();
    tap("frameMc.mc.c" + std::to_string(card));
}

void CardsWorld::pickWanted() {
    waitForPicking();
    tap("frameMc.mc.c" + std::to_string(wantedCard()));
}

void CardsWorld::pickOther() {
    waitForPicking();
    tap("frameMc.mc.c" + std::to_string(otherCard()));
}

void CardsWorld::waitForNextTurn() {
    // The count rises at the deal, so the next pose's bubble still shows under the current number.
    const int turn = stage()->poseCnt;
    until([&] { return stage()->showBubbleD && stage()->poseCnt == turn; });
}

void CardsWorld::playTutorial() {
    closeStory();
    pick(1);
    until([&] { return !stage()->isTutorial; });
    waitForNextTurn();
}
