// Pippa on the real assets: her hairstyle, eye shade, blush and lips follow the session,
// her poses run their length, and the cast and the memory cards carry every name the
// stages address.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Find.h"
#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "game/Limelight.h"
#include "game/cast/Pippa.h"

namespace {

using engine::Clip;
using Requirement = engine::SymbolLibrary::Requirement;

// Each name is used bare as a label on Pippa and with "fr_" in front on the cards and the hint, so
// a pose added here is required in all those places. "pos8Anim" is kept out because only the pose
// test asks for it.
const std::vector<std::string> kPoses = {"pos1Anim", "pos2Anim", "pos3Anim", "pos4Anim",
                                         "pos5Anim", "pos6Anim", "pos7Anim"};

// Each test gets its own library and stage. The stage is declared after the library, so it is
// destroyed first.
struct Cast : ::testing::Test {
    engine::SymbolLibrary lib{LIMELIGHT_ASSETS};
    engine::Stage root;

    void SetUp() override {
        // The choices are static members shared by the whole process, so they are reset before and
        // after each test, or one test's hairstyle would leak into the next.
        Limelight::resetSession();
        lib.loadFolder("symbols");
        registerPippaScripts(lib);
    }
    void TearDown() override { Limelight::resetSession(); }

    // Adding the clip to the stage runs its frame 1, so a test sets the session's choices before
    // calling this. Clips shown earlier stay on the stage and go on ticking with the new one. An
    // unknown symbol that yields null is returned without being added.
    std::shared_ptr<Clip> show(const std::string& symbol) {
        auto c = lib.create(symbol);
        if (c) root.addChild(c);
        return c;
    }
    // A null start, or a child that is not a Clip, gives null, so lookups can be chained into each
    // other and into pictures().
    static Clip* at(Clip* from, const std::string& path) {
        return from ? dynamic_cast<Clip*>(from->childByPath(path)) : nullptr;
    }
    // The symbols a container shows right now, in order.
    static std::vector<std::string> pictures(Clip* holder) {
        std::vector<std::string> out;
        // A missing holder reads as empty, so a comparison with an expected picture fails instead
        // of crashing.
        if (!holder) return out;
        for (auto& c : holder->children())
            if (auto* clip = dynamic_cast<Clip*>(c.get())) out.push_back(clip->symbolName());
        return out;
    }
    // The symbol placed under a path of instance names, from the authored timelines.
    const engine::Timeline* placed(const std::string& symbol, const std::string& path) const {
        return rig::placed(lib, symbol, path);
    }
};

TEST_F(Cast, HairstyleAndShadeFollowTheChoiceEachTimeSheIsShown) {
    Limelight::styleNo = 3;
    Limelight::shadeNo = 4;
    auto pippa = show("Pippa");
    ASSERT_NE(pippa, nullptr);
    Clip* face = at(pippa.get(), "face");
    ASSERT_NE(face, nullptr);
    // Comparing the whole list also proves that the holder has just one picture, not a new one
    // stacked on an old one.
    EXPECT_EQ(pictures(at(face, "head")), std::vector<std::string>{"Style3"});
    EXPECT_EQ(pictures(at(face, "eyes.eye")), std::vector<std::string>{"Shade4"});

    // A new choice: the girl on screen keeps her hair; her eye clip takes the new shade
    // when it comes round to its frame 1; the next girl shown wears both.
    Limelight::styleNo = 2;
    Limelight::shadeNo = 5;
    Clip* eyes = at(face, "eyes");
    ASSERT_NE(eyes, nullptr);
    // A looping clip of n frames is back where it started after n ticks. The assertion below makes
    // sure that this is frame 1, where the new shade is taken up.
    root.tick(eyes->totalFrames());
    ASSERT_EQ(eyes->currentFrame(), 1);
    EXPECT_EQ(pictures(at(face, "head")), std::vector<std::string>{"Style3"});
    EXPECT_EQ(pictures(at(face, "eyes.eye")), std::vector<std::string>{"Shade5"});

    auto next = show("Pippa");
    EXPECT_EQ(pictures(at(next.get(), "face.head")), std::vector<std::string>{"Style2"});
    EXPECT_EQ(pictures(at(next.get(), "face.eyes.eye")), std::vector<std::string>{"Shade5"});

    // Shade 1 is no eye shadow: the holder shows its empty picture.
    Limelight::shadeNo = 1;
    auto plain = show("Pippa");
    EXPECT_EQ(pictures(at(plain.get(), "face.eyes.eye")), std::vector<std::string>{"Shade1"});
    EXPECT_EQ(lib.timeline("Shade1")->layers.size(), 0u);
}

TEST_F(Cast, HeadKeepsTheFirstPictureItHolds) {
    Limelight::styleNo = 4;
    auto face = lib.create("PippaFace");
    ASSERT_NE(face, nullptr);
    auto* head = at(face.get(), "head");
    ASSERT_NE(head, nullptr);
    // The picture goes in before the face joins the stage, so frame 1 finds the head already
    // filled. Style1 differs from the session's style 4, which shows whether the head was
    // refilled.
    head->addChild(lib.create("Style1"));
    root.addChild(face);  // its frame 1 runs now
    EXPECT_EQ(pictures(head), std::vector<std::string>{"Style1"});
}

TEST_F(Cast, EveryPoseAndFaceWearsTheChoicesAndTheRoomsColours) {
    Limelight::styleNo = 4;
    Limelight::shadeNo = 3;
    // One cheek value drives both glow clips, while the lips have a value of their own.
    Limelight::cheekFrame = "c2";
    Limelight::lipFrame = "fr_red";
    auto pippa = show("PippaPoses");
    ASSERT_NE(pippa, nullptr);
    pippa->gotoAndStop("normal");
    EXPECT_EQ(at(pippa.get(), "innerPippa.face.glowMc1")->currentLabel(), "c2");
    EXPECT_EQ(at(pippa.get(), "innerPippa.face.glowMc2")->currentLabel(), "c2");
    EXPECT_EQ(at(pippa.get(), "innerPippa.face.lip")->currentLabel(), "fr_red");
    root.tick(10);  // the colour clips stay on what they show
    EXPECT_EQ(at(pippa.get(), "innerPippa.face.lip")->currentLabel(), "fr_red");

    std::vector<std::string> all = kPoses;
    all.push_back("pos8Anim");
    for (const std::string& pose : all) {
        SCOPED_TRACE(pose);
        pippa->gotoAndPlay(pose);
        // Read straight after the jump, this is the first frame of the pose's span, and the end of
        // the span is worked out from it.
        const int start = pippa->currentFrame();
        Clip* inner = at(pippa.get(), "innerPippa");
        ASSERT_NE(inner, nullptr);
        const int length = inner->totalFrames();
        EXPECT_GE(length, 10);
        EXPECT_LE(length, 20);
        // Frame 1 already shows after the jump, so length - 1 ticks reach the last frame. With
        // start 30 and length 12, 11 ticks bring Pippa to frame 41 and the inner clip to 12.
        for (int f = 1; f < length; ++f) {
            EXPECT_EQ(pictures(at(inner, "face.head")), std::vector<std::string>{"Style4"}) << "frame " << f;
            EXPECT_EQ(pictures(at(inner, "face.eyes.eye")), std::vector<std::string>{"Shade3"}) << "frame " << f;
            root.tick();
            // Looked up again after every tick, because the timeline may have put another clip
            // under this name and the old raw pointer would then be stale.
            inner = at(pippa.get(), "innerPippa");
            ASSERT_NE(inner, nullptr);
        }
        // The pose's span ends with the pose, and holds there.
        EXPECT_EQ(pippa->currentFrame(), start + length - 1);
        EXPECT_EQ(inner->currentFrame(), length);
        // Extra ticks past the end show that the pose neither loops nor runs on into the next
        // label's frames.
        root.tick(3);
        EXPECT_EQ(pippa->currentLabel(), pose);
        EXPECT_EQ(pippa->currentFrame(), start + length - 1);
    }

    // The laugh goes round without falling back to "normal".
    pippa->gotoAndPlay("endLaugh1");
    root.tick(40);
    EXPECT_EQ(pippa->currentLabel(), "endLaugh1");

    // Out of the room the colours are back to none.
    Limelight::cheekFrame = "blank";
    Limelight::lipFrame = "fr_1";
    auto plain = show("Pippa");
    EXPECT_EQ(at(plain.get(), "face.glowMc1")->currentLabel(), "blank");
    EXPECT_EQ(at(plain.get(), "face.lip")->currentLabel(), "fr_1");
}

TEST_F(Cast, AssetsCarryEveryNameTheStagesAddress) {
    std::vector<Requirement> r;
    // Only collects a requirement; nothing is checked until checkContract gets the whole list. An
    // empty child means the symbol itself, and an empty label or frame 0 asks for nothing more.
    auto need = [&](const std::string& symbol, const std::string& child = {}, const std::string& label = {},
                    int frame = 0) { r.push_back({symbol, child, label, frame}); };

    // How the makeup choices show.
    for (int i = 1; i <= 4; ++i) need("Style" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) need("Shade" + std::to_string(i));
    // The head, the eye and four labels on each of two glows make 10 requirements a face, 70 for
    // the seven.
    for (const char* face : {"PippaFace", "PippaFaceLaugh", "PippaFaceSurprised", "PippaFacePose", "PippaFaceKiss",
                             "PippaFaceHappy", "PippaFaceCheer"}) {
        need(face, "head");
        need(face, "eyes.eye");
        for (const char* glow : {"glowMc1", "glowMc2"})
            for (const char* l : {"blank", "c1", "c2", "c3"}) need(face, glow, l);
    }
    for (const char* l : {"fr_1", "fr_pink", "fr_purple", "fr_blue", "fr_red"}) need("PippaFace", "lip", l);
    for (const char* l : {"fr_pink", "fr_purple", "fr_blue", "fr_red"}) need("PippaLipstick", "mc", l);
    need("PippaLipstick", "", "", 19);
    need("Pippa", "face.head");

    // The memory cards stage.
    const std::string s = "Step4_Limelight";
    need(s, "bubbleD", "canAct", 3);
    need(s, "frameMc", "", 5);
    need(s, "frameMc.mc", "", 3);
    // The four cards are c1 to c4, and each must carry all seven poses, which makes 28 labels such
    // as "fr_pos1Anim" under frameMc.mc.c1.card.pippa.
    for (int n = 1; n <= 4; ++n) {
        const std::string c = "frameMc.mc.c" + std::to_string(n);
        need(s, c, "", 4);
        need(s, c + ".card", "", 6);
        for (const std::string& p : kPoses) need(s, c + ".card.pippa", "fr_" + p);
    }
    for (const std::string& p : kPoses) need(s, "bubbleD.hint", "fr_" + p);
    need(s, "pippa", "normal");
    for (const std::string& p : kPoses) need(s, "pippa", p);
    need(s, "pippa", "endLaugh1");
    for (const char* l : {"niceDiag", "superbDiag", "perfectDiag"}) need(s, "director", l);
    // 11 is the length of the shortest of the three lines of praise; their exact lengths are
    // checked further down.
    need(s, "director.diag", "", 11);
    need(s, "gameBar", "end", 100);
    for (const char* e : {"rightMc", "wrongMc", "hitBox", "txtTime", "circleLogo", "camera", "lights", "hand1"}) need(s, e);
    need(s, "tutorialMc", "", 4);
    need(s, "popMc", "", 2);
    need(s, "popMc.mc", "", 3);
    need(s, "popMc.mc.mc1", "", 5);
    need(s, "popMc.mc.btnStart");
    need(s, "scoreMc.mc.scoreText");
    need(s, "levelUp", "end", 3);
    for (const char* e : {"levelScore", "bonusScore", "cmpltMc", "cmpltMc1", "mySmiley", "btnNext", "btnReplay", "btnHome"})
        need(s, std::string("levelUp.scoreBox.") + e);
    need(s, "levelUp.scoreBox.pippa.innerPippa", "", 2);

    std::string missing;
    // All the problems are joined into one message, so a single failing run lists every missing
    // name.
    for (auto& m : lib.checkContract(r)) missing += m + "\n";
    EXPECT_TRUE(missing.empty()) << missing;
    EXPECT_EQ(lib.timeline(s)->className, s);

    // Where frame actions stop and hand back, the clips end exactly there.
    const std::pair<std::string, int> lengths[] = {{"bubbleD", 3}, {"frameMc", 5}, {"frameMc.mc", 3},
                                                   {"frameMc.mc.c1", 4}, {"frameMc.mc.c1.card", 6},
                                                   {"tutorialMc", 4}, {"popMc", 2}, {"popMc.mc", 3}};
    // These lengths must match exactly, so a clip that gains a frame fails as well as one that
    // loses one. Of the four cards only c1 is measured.
    for (auto& [path, frames] : lengths) {
        const engine::Timeline* tl = placed(s, path);
        ASSERT_NE(tl, nullptr) << path;
        EXPECT_EQ(tl->totalFrames, frames) << path;
    }
    const engine::Timeline* director = placed(s, "director");
    ASSERT_NE(director, nullptr);
    const std::pair<std::string, int> dialogues[] = {{"niceDiag", 12}, {"superbDiag", 12}, {"perfectDiag", 11}};
    for (auto& [label, frames] : dialogues) {
        // The director places a different clip under the name "diag" for each label, so the right
        // one is the placement that starts on the label's own frame.
        const int at = director->frameOfLabel(label);
        const engine::Timeline* line = nullptr;
        for (auto& layer : director->layers)
            for (auto& p : layer.placements)
                if (p.name == "diag" && p.first == at) {
                    line = lib.timeline(p.symbol);
                    // Both ends count: a placement from frame 20 to 31 lasts 12 frames. The span
                    // on the director and the placed clip's own length, checked below, must agree,
                    // so that the line reaches its last frame just as its span ends.
                    EXPECT_EQ(p.last - p.first + 1, frames) << label;
                }
        // Still null when no placement called "diag" starts on the label's frame.
        ASSERT_NE(line, nullptr) << label;
        EXPECT_EQ(line->totalFrames, frames) << label;
    }
}

}  // namespace
