// What the makeup room and its clips rely on in the assets. The tests check it against
// the real library, so a renamed element fails there instead of doing nothing.
#include "stages/makeup_room/Step2_Limelight.h"

std::vector<engine::SymbolLibrary::Requirement> Step2_Limelight::assetContract() {
    const std::string stage = "Step2_Limelight";
    std::vector<engine::SymbolLibrary::Requirement> r;
    auto need = [&](std::string child, std::string label = {}, int frame = 0) {
        r.push_back({stage, std::move(child), std::move(label), frame});
    };
    const char* shades[] = {"s1", "s2", "s3", "s4"};
    const char* blushes[] = {"c1", "c2", "c3"};
    const char* lips[] = {"fr_pink", "fr_purple", "fr_blue", "fr_red"};

    // Pippa: one label per animation (the tests check each section's length), the drop
    // area on every frame, the eye patches, the brushes she is made up with, the
    // lipstick going on and her face's cheek glows.
    for (const char* l : {"normal", "hairAnim", "shadowAnim", "eyeOpenAnim", "blusherAnim", "lipStickAnim"})
        need("pippa", l);
    need("pippa.hit");
    need("pippa.face.glowMc1", "blank");
    need("pippa.face.glowMc2", "blank");
    for (const char* patch : {"pippa.patchMc1", "pippa.patchMc2"}) {
        for (const char* s : shades) need(patch, s);
        need(std::string(patch) + ".colorMc", "", 19);
    }
    for (const char* s : shades) need("pippa.mc.mc1", s);
    for (const char* c : blushes) {
        need("pippa.mc.mc1", c);
        need("pippa.face.glowMc1", c);
    }
    need("pippa.lipMc", "", 19);
    for (const char* l : lips) need("pippa.lipMc.mc", l);

    // The icons: normal and selected, each with its tool's picture.
    for (int n = 1; n <= 4; ++n) {
        const std::string icon = "btnIcon" + std::to_string(n);
        need(icon, "", 2);
        for (const std::string& t : tools()) need(icon + ".mc", t);
    }

    // The gift box: closed on 1, open on 13.
    need("giftMc", "", 13);

    // The pop-up: its animated copies and its four open forms.
    need("popMc", "appearAnim");
    need("popMc", "disAppearAnim");
    for (const std::string& t : tools()) {
        need("popMc", t);
        need("popMc.innerMc.mc", t);
    }
    need("popMc.innerMc", "", 13);  // in 6 frames, out in 13
    need("popMc.btnClose");
    for (int n = 1; n <= 4; ++n) {
        need("popMc.styleAnim" + std::to_string(n));
        const std::string lip = "popMc.lip" + std::to_string(n);
        for (const char* l : lips) {
            need(lip, l);
            need("popMc.innerMc.mc.lip" + std::to_string(n), l);
        }
        need(lip + ".lip");
    }
    need("popMc.brush", "", 2);
    for (const char* s : shades) {
        need(std::string("popMc.") + s);
        need("popMc.brushMc", s);
        need("popMc.brushMc.mc", "", 4);
        need("popMc.brushMc.mc.mc1", s);
    }
    need("popMc.blusher", "", 2);
    for (const char* c : blushes) {
        need(std::string("popMc.") + c);
        need("popMc.blusherMc", c);
        need("popMc.blusherMc.mc", "", 11);
        need("popMc.blusherMc.mc.mc1", c);
    }

    // The carried things, each with a frame per colour (the brushes bare on frame 1).
    for (const char* l : lips) need("Dlip", l);
    for (const char* c : blushes) need("Dblusher", c);
    for (const char* s : shades) need("Dbrush", s);

    need("alertAnim");
    need("btnBack");
    need("circleLogo");
    return r;
}
