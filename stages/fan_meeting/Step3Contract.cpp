// What the fan meeting and its clips rely on in the assets. The tests check it against
// the real library, so a renamed element fails there instead of doing nothing.
#include "stages/fan_meeting/Step3_Limelight.h"

std::vector<engine::SymbolLibrary::Requirement> Step3_Limelight::assetContract() {
    std::vector<engine::SymbolLibrary::Requirement> r;
    std::string symbol = "Step3_Limelight";
    auto need = [&](std::string child, std::string label = {}, int frame = 0) {
        r.push_back({symbol, std::move(child), std::move(label), frame});
    };

    // The two views.
    need("", "", 2);

    // The arrival: the bus, Pippa stepping out and speaking, the opening message (it is
    // fully shown on 9, where "end" is current, and gone on 16).
    for (const char* l : {"blank", "comeAnim", "outAnim"}) need("car", l);
    for (const char* l : {"blank", "normal", "popAnim", "talkAnim"}) need("pippa", l);
    need("car.mc", "", 18);
    need("pippa.innerPippa", "", 47);
    need("popMc", "end", 9);
    need("popMc", "", 16);
    need("popMc.mc", "fr_1");
    need("popMc.mc.BtnBack");
    need("popMc.mc.btnMakeup");

    // The play view: Pippa's three figures; the poses hold their clip as innerPippa.
    for (const char* l : {"lookLeft", "lookRight", "goleft", "goright", "laughLeft", "laughRight", "endLaugh1"})
        need("pippa", l);
    for (const char* fig : {"pippa", "pippa1", "pippa2"})
        for (const Pose& p : poseFrames()) {
            need(fig, p.label);
            need(std::string(fig) + ".innerPippa", "", p.last);
        }
    for (const char* fig : {"pippa1", "pippa2"})
        for (const char* l : {"blank", "normal", "selfieAnim", "interviewAnim", "laugh", "goout"}) need(fig, l);

    // The fans on the stage, and the order bubbles: a waiting fan's bubble with its
    // patience indicator on 1, the broken heart on 2.
    for (int n = 1; n <= 10; ++n) need("customer" + std::to_string(n));
    for (const char* hud : {"hud1", "hud2"}) {
        need(hud, "", 2);
        need(std::string(hud) + ".hint.hint1", "", 25);
        need(std::string(hud) + ".mc", "", 13);
    }
    need("tutorialMc", "", 5);

    // The camera: appearing to 5 ("canAct"), the shot to 13, leaving from "fr_go" to 20.
    need("camera", "canAct", 5);
    need("camera", "fr_go");
    need("camera", "", 20);
    need("camera.camClickMc");
    need("camera.timerMc", "fr_1");
    need("camera.timerMc.innerTimerMc.txtTimer");
    need("photoMc", "", 2);
    need("photoFrameMc", "", 2);
    need("photoFrameMc.mc", "", 20);
    need("photoFrameMc.mc.mc1.animMc");
    need("photoFrameMc.mc.mc1.pippaMc");
    for (const Pose& p : poseFrames()) need("photoFrameMc.mc.mc1.pippaMc", p.label);

    // Status, the star flight, the shared mechanics.
    need("statusBar.targetText");
    need("statusBar.achievedText");
    need("scoreTrail", "", 2);
    need("scoreTrail.mc");
    need("scale.circle");
    need("scoreMc.mc.scoreText");
    need("scoreMc", "", 2);
    need("txtTime");
    need("gameBar", "", 100);
    need("levelUp", "end", 3);
    for (const char* part : {"levelScore", "bonusScore", "cmpltMc", "cmpltMc1", "btnNext", "btnReplay", "btnHome"})
        need(std::string("levelUp.scoreBox.") + part);
    need("levelUp.scoreBox.mySmiley", "", 16);
    need("levelUp.scoreBox.pippa.innerPippa", "", 2);
    need("circleLogo");

    symbol = "FlyingStars";
    need("");

    // The fans: every label, and the animations held there that the frame actions use.
    for (int n = 1; n <= 10; ++n) {
        symbol = "Customer" + std::to_string(n);
        for (const char* l : {"blank", "comein", "specialAnim", "normal", "watch", "tense", "angry", "actAnim", "goout",
                              "notServed"})
            need("", l);
        const Customer::Kind k = Customer::kindOf(n);
        if (k == Customer::Kind::Selfie || k == Customer::Kind::Photographer) need("", "happyAnim");
        if (k == Customer::Kind::Selfie || k == Customer::Kind::Interviewer) need("", "laugh");
        need("mc");
    }
    return r;
}
