// What the memory cards stage and its clips rely on in the assets. The tests check it
// against the real library, so a renamed element fails there instead of doing nothing.
#include "stages/memory_cards/Step4_Limelight.h"

std::vector<engine::SymbolLibrary::Requirement> Step4_Limelight::assetContract() {
    const std::string stage = "Step4_Limelight";
    std::vector<engine::SymbolLibrary::Requirement> r;
    auto need = [&](std::string child, std::string label = {}, int frame = 0) {
        r.push_back({stage, std::move(child), std::move(label), frame});
    };

    // The director's bubble: opens in three frames and rests on "canAct"; one picture
    // per pose.
    need("bubbleD", "canAct", 3);
    for (const std::string& p : poses()) need("bubbleD.hint", "fr_" + p);

    // The film strip: in on frame 3, out by frame 5; its row of two, three, four cards.
    need("frameMc", "", 5);
    need("frameMc.mc", "", 3);
    for (int n = 1; n <= 4; ++n) {
        const std::string c = "frameMc.mc.c" + std::to_string(n);
        need(c, "", 4);
        need(c + ".card", "", 6);
        for (const std::string& p : poses()) need(c + ".card.pippa", "fr_" + p);
    }

    // Pippa's poses and her laugh.
    need("pippa", "normal");
    for (const std::string& p : poses()) need("pippa", p);
    need("pippa", "endLaugh1");

    // The director's praise, each dialogue with its word frame and its end.
    // The dialogue on each label is its child "diag"; the tests play each one through.
    for (const char* l : {"niceDiag", "superbDiag", "perfectDiag"}) need("director", l);
    need("director.diag", "", 11);

    need("gameBar", "end", 100);
    need("rightMc");
    need("wrongMc");
    need("tutorialMc", "", 4);
    need("hitBox");

    // The story panel: this stage's story is the fifth.
    stage_support::needStoryPanel(stage, 5, r);

    // The shared mechanics: score display and level-up panel. (The clock text sits
    // inside the clock's own symbol; the tests find it on a live stage.)
    stage_support::needSharedMechanics(stage, r);

    // On the set, not driven by the stage.
    need("camera");
    need("lights");
    need("hand1");
    return r;
}
