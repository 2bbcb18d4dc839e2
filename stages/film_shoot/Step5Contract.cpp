// What the film shoot and its clips rely on in the assets. The tests check it against
// the real library, so a renamed element fails there instead of doing nothing.
#include "stages/film_shoot/Step5_Limelight.h"

std::vector<engine::SymbolLibrary::Requirement> Step5_Limelight::assetContract() {
    const std::string stage = "Step5_Limelight";
    std::vector<engine::SymbolLibrary::Requirement> r;
    auto need = [&](std::string child, std::string label = {}, int frame = 0) {
        r.push_back({stage, std::move(child), std::move(label), frame});
    };

    // The two views.
    need("", "", 2);

    // The studio: lights off and on, their press areas, the camera that the operator
    // starts (its mc calls back on frame 8) and that then rolls on frame 3.
    need("lights", "", 2);
    need("hitLight");
    need("hitLight1");
    need("camera", "", 3);
    need("camera.mc", "", 8);
    need("hand1", "", 5);
    need("clapperMc1");
    need("clapperMc", "", 2);
    need("clapperMc.mc", "", 17);

    // The director's three calls, each a line `diag` long enough for its word and end.
    for (const char* l : {"lightDiag", "cameraDiag", "actionDiag"}) need("director", l);
    need("director.diag", "", 13);

    // Pippa in the studio; the laugh and the clap are counted on their ninth frame,
    // the kiss speaks on its seventh and ends on its sixteenth.
    for (const char* l : {"normal", "viewLight", "laugh", "viewCamera", "clap", "viewAction", "kissAnim", "endLaugh"})
        need("pippa.innerPippa", l);

    // The close-up: the zoom in (3) and out (5), the path with both walks, her body
    // with its face area and an animation at every label.
    need("cameraZoom", "", 5);
    need("cameraZoom.pippa", "", 70);
    for (const char* l : {"normal", "walkAnim", "walkToNormal"}) need("cameraZoom.pippa.innerPippa", l);
    for (const std::string& p : poses()) need("cameraZoom.pippa.innerPippa", p);
    need("cameraZoom.pippa.innerPippa.hitFace");
    need("cameraZoom.pippa.innerPippa.innerPippa1", "", 5);
    need("Dpatch", "", 4);
    need("Dpatch.window");  // what must stay clear of the plates
    need("Dpatch.bar1", "end");
    need("btnHelp");
    need("tutMc", "", 2);
    need("tutMc.btnClose");

    // The story panel: this stage's story is the sixth.
    stage_support::needStoryPanel(stage, 6, r);

    // The shared mechanics: score display and level-up panel.
    need("gameBar", "", 100);
    stage_support::needSharedMechanics(stage, r);
    return r;
}
