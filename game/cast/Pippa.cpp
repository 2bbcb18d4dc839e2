#include "game/cast/Pippa.h"

#include <array>
#include <string_view>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Clip.h"
#include "game/Limelight.h"
#include "game/SymbolScripts.h"

namespace {

// Every face and every eye clip of hers; each one does the same at its frame 1.
constexpr std::array<std::string_view, 7> kFaces = {"PippaFace",     "PippaFaceLaugh", "PippaFaceSurprised",
                                                    "PippaFacePose", "PippaFaceKiss",  "PippaFaceHappy",
                                                    "PippaFaceCheer"};
constexpr std::array<std::string_view, 5> kEyes = {"PippaEyes", "PippaEyesHappy", "PippaEyesWide", "PippaEyesWink",
                                                   "PippaEyesClosed"};
// Clips that show one picture per frame and stay on the one they are sent to.
constexpr std::array<std::string_view, 4> kPickers = {"PippaCheekGlow", "PippaLip", "PippaLipColour",
                                                      "PippaPosePicture"};
constexpr int kPoses = 8;

engine::Clip* childClip(engine::Clip& parent, std::string_view name) {
    return engine::asClip(parent.childByName(name));
}

// The hairstyle goes into `head` once: a face that comes back to frame 1 keeps the
// picture it has, and a new choice shows the next time a face is made.
void addHairstyle(engine::SymbolLibrary& lib, engine::Clip& face) {
    auto* head = engine::asContainer(face.childByName("head"));
    if (!head) return;
    auto style = lib.create(pippa::styleSymbol());
    if (!style) return;
    style->setName(pippa::styleSymbol());  // so tools can see which one she wears
    engine::DisplayObject* added = head->addChild(style);
    if (head->numChildren() > 1) head->removeChild(added);
}

// The shade replaces whatever `eye` showed; it is left alone when it is already right.
void showShade(engine::SymbolLibrary& lib, engine::Clip& eyes) {
    auto* eye = engine::asContainer(eyes.childByName("eye"));
    if (!eye) return;
    const std::string want = pippa::shadeSymbol();
    if (eye->numChildren() == 1)
        if (auto* shown = engine::asClip(eye->childAt(0)); shown && shown->symbolName() == want) return;
    auto shade = lib.create(want);
    if (!shade) return;
    eye->removeAllChildren();
    eye->addChild(shade);
}

void hold(engine::Clip& c) { c.stop(); }

}  // namespace

namespace pippa {

std::string styleSymbol() { return "Style" + std::to_string(Limelight::styleNo); }
std::string shadeSymbol() { return "Shade" + std::to_string(Limelight::shadeNo); }

void showMakeup(engine::Clip& face) {
    for (const char* glow : {"glowMc1", "glowMc2"})
        if (engine::Clip* c = childClip(face, glow)) c->gotoAndStop(std::string_view(Limelight::cheekFrame));
    if (engine::Clip* lip = childClip(face, "lip")) lip->gotoAndStop(std::string_view(Limelight::lipFrame));
}

}  // namespace pippa

void registerPippaScripts(engine::SymbolLibrary& lib) {
    engine::SymbolLibrary* library = &lib;
    for (std::string_view face : kFaces)
        lib.addFrameScript(std::string(face), 1, [library](engine::Clip& c) {
            addHairstyle(*library, c);
            pippa::showMakeup(c);
        });
    for (std::string_view eyes : kEyes)
        lib.addFrameScript(std::string(eyes), 1, [library](engine::Clip& c) { showShade(*library, c); });

    for (std::string_view picker : kPickers)
        if (const engine::Timeline* t = lib.timeline(picker))
            for (int f = 1; f <= t->totalFrames; ++f) lib.addFrameScript(std::string(picker), f, hold);

    // A pose ends at rest and waits there.
    for (int i = 1; i <= kPoses; ++i) {
        const std::string pose = "PippaPose" + std::to_string(i);
        if (const engine::Timeline* t = lib.timeline(pose)) lib.addFrameScript(pose, t->totalFrames, hold);
    }
    lib.addFrameScript("PippaCheer", 1, hold);

    // On a stage: rests at "normal", holds the last frame of each pose, and laughs on
    // until it is sent elsewhere.
    if (const engine::Timeline* t = lib.timeline("PippaPoses")) {
        lib.addFrameScript("PippaPoses", 1, hold);
        const int laugh = t->frameOfLabel("endLaugh1");
        for (auto& [frame, label] : t->labels)
            if (frame > 2 && frame <= laugh) lib.addFrameScript("PippaPoses", frame - 1, hold);
        if (laugh > 0)
            lib.addFrameScript("PippaPoses", t->totalFrames, [](engine::Clip& c) { c.gotoAndPlay("endLaugh1"); });
    }
}

LIMELIGHT_SYMBOL_SCRIPTS([](engine::SymbolLibrary& lib) { registerPippaScripts(lib); })
