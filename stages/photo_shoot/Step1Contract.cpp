// What the photo shoot and its clips rely on in the assets. The tests check it against
// the real library, so a renamed element fails there instead of doing nothing.
#include "stages/photo_shoot/Step1_Limelight.h"

std::vector<engine::SymbolLibrary::Requirement> Step1_Limelight::assetContract() {
    const std::string stage = "Step1_Limelight";
    std::vector<engine::SymbolLibrary::Requirement> r;
    auto need = [&](std::string child, std::string label = {}, int frame = 0) {
        r.push_back({stage, std::move(child), std::move(label), frame});
    };
    // The three views are the stage's own frames: posing, zoom, cameras.
    need("", "", 3);

    // ---- the posing view (frame 1)
    for (const std::string& pose : allPoses()) {
        need("pippa.innerPippa", pose);
        need("zoomMc.mc.innerMc", pose);
        need("frameMc.mc.mc1.pippa1", pose);
    }
    need("pippa.innerPippa", "normal");
    need("director", "niceDiag");
    need("director", "superbDiag");
    need("director", "perfectDiag");
    need("director.diag", "", 11);
    need("lights", "", 2);  // 1 off, 2 on
    need("hitLight");
    need("hitLight1");
    need("box", "", 9);  // 2..9 the shake
    // The dolly: 1 away, 2 rolling in (its child mc, 8 frames), 3 in place, 4 rolling out.
    need("camera", "", 4);
    need("camera.mc", "", 8);
    // The reveal frame: its clip mc shows the new pose on mc1.pippa1 and plays mc1.animMc.
    need("frameMc", "", 2);
    need("frameMc.mc", "", 14);
    need("frameMc.mc.mc1.animMc");
    need("hand1", "", 6);  // frame 6: the hand points at Pippa
    need("btnMakeup");

    // ---- the zoom view (frame 2)
    need("zoomMc", "", 2);
    need("zoomMc.mc", "", 5);  // 3 zoomed in, 5 zoomed out
    need("zoomMc.mc.innerMc", "normal");
    need("hitPlace1");

    // ---- the camera view (frame 3)
    for (const char* cam : {"camera", "camera2"}) {
        const std::string c = cam;
        need(c, "fr_go", 15);
        need(c + ".timerMc", "fr_1");
        need(c + ".timerMc.innerTimerMc.txtTimer");
    }
    need("camera.camClickMc");
    need("camera2.camClickMc1");
    need("camera1", "", 16);  // the photo preview
    for (const std::string& pose : allPoses()) need("camera1.innerCamera.mc1.pippaMc", pose);
    need("photoMc", "", 2);
    for (int n = 1; n <= 10; ++n)
        for (const std::string& pose : allPoses()) need("mc" + std::to_string(n) + ".pippaMc", pose);
    need("tutorialMc", "", 2);
    for (const char* label : {"normal", "goLeft", "goRight", "leftBack", "rightBack", "endLaugh"}) need("pippa", label);
    for (const std::string& pose : allPoses()) need("pippa", pose);
    for (const auto& [pose, shutter, end] : cameraPoses()) need("pippa.innerPippa", "", end);
    need("pippa.walkMc", "", 3);
    need("pippa.laughMc", "", 11);

    // ---- on every view: the story panel (texts 1 to 4) and the shared mechanics
    stage_support::needStoryPanel(stage, 4, r);
    need("gameBar", "", 100);
    stage_support::needSharedMechanics(stage, r);
    return r;
}
