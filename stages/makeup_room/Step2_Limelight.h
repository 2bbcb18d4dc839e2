#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/core/Geometry.h"
#include "game/StageSupport.h"
#include "game/Step_Limelight.h"

// The makeup room (level 2): Pippa at the mirror with four tools. Pressing a tool's
// icon opens the gift box, out of which that tool's pop-up comes: she gets a new
// hairstyle, or the player takes a brush or a lipstick, dips it into a colour, carries
// it on the finger and lets go of it on her face, and she plays the matching
// animation. A free visit (from stage 1) allows every tool in any order; a guided one
// (from stage 3, Limelight::isMakeUp set) asks for the four in order and shows the
// back button only when all are done. No clock, no score, no level-up panel.
class Step2_Limelight : public Step_Limelight {
public:
    Step2_Limelight();
    ~Step2_Limelight() override;

    // ---- the room's state, under the names tools and clips use ----
    int gameScore = 0, levelTime = 0;      // stage 1's, handed back unchanged
    std::vector<std::string> makeupArr;    // the tool labels in icon order
    std::vector<std::string> optArr;       // guided: icons still to be done, in order
    int clickedBtn = 0;                    // guided: the highest icon that may be pressed
    std::vector<std::string> lipArr;       // the four lipstick colours
    std::vector<std::string> lipOptArr;    // the colours dealt to lip1..lip4 this opening
    std::string popStr;                    // the tool whose pop-up is wanted; "" while closing
    bool canPick = true;
    bool isBusy = false;
    std::string dragObject;                // the carried element's name ("Dlip", ...), "" for none
    static bool startProcess;              // nothing is attached for the release test
    std::string lipColor, cheekColor, eyeColor;
    std::string popPrevFrame, eyePrevFrame;
    bool alertSndFlag = false;
    bool hairCloseFlag = false;

    static const std::vector<std::string>& tools();  // "fr_comb", "fr_eye", "fr_blusher", "fr_lipstick"
    // Guided visit: the room was created with Limelight::isMakeUp set.
    bool guided() const { return guided_; }

    void init() override;
    void onEnter(engine::Event& e) override;
    void onDown(engine::Event& e) override;
    void onUp(engine::Event& e) override;
    void onRoll(engine::Event& e) override;
    void removeLoopSounds() override;
    void playEffects(const std::string& name) override;
    std::optional<std::string> field(const std::string& name) const override;

    // Called by the room's clips from their frame actions. Each acts only at the moment
    // the room waits for it; a stray call changes nothing.
    void giftOpened();    // the gift box is open
    void popUpCame();     // the pop-up has come out of it
    void popUpGone();     // the pop-up has gone back in
    void shadeTaken();    // the eye-shadow brush has been dipped
    void colorTaken();    // the blush brush has been dipped
    void eyeShadowDone(); // the shade is on her eyelids
    void eyeOpened();     // her eyes are open again
    void blusherDone();   // both cheeks are done
    void lipDone();       // the lipstick is on
    void hairDone();      // the new hairstyle has settled

    // Where a dipped brush is carried on from, on the stage.
    static constexpr engine::Point brushFrom{634, 206}, blusherFrom{637, 198};
    static constexpr double parkedX = -300;

    // Every symbol, child, label and frame this room and its clips address.
    static std::vector<engine::SymbolLibrary::Requirement> assetContract();

    // An element of the room by name (nearest the room first), or null.
    engine::DisplayObject* element(std::string_view name) const;
    engine::Clip* clip(std::string_view name) const;
    engine::Clip* pippa() const { return clip("pippa"); }
    engine::Clip* popMc() const { return clip("popMc"); }

private:
    // What the pop-up, its dipping brush and Pippa wait for; they can run at once (she
    // may still be settling her new hair while the next tool comes out of the gift box,
    // or opening her eyes while the brush, back in its tray, is taken and dipped again).
    enum class PopWait { Nothing, Gift, Appear, Disappear };
    enum class DipWait { Nothing, Brush, Blusher };
    enum class PippaWait { Nothing, Shadow, EyeOpen, Blusher, Lip };

    // Creation and leaving.
    void setUpRoom();
    void leave();

    // Presses, by what was pressed.
    void chooseTool(int icon);
    void pressClose();
    void chooseHairstyle(int n);
    void takeBrush();
    void dipBrush(const std::string& shade);
    void takeBlusher();
    void dipBlusher(const std::string& colour);
    void takeLipstick(const std::string& name);
    void released(engine::Point at);

    // The pop-up.
    void openGift(int fromFrame);
    void closePopUp();
    void dealLipsticks(engine::Clip* holder);
    void showDealt(engine::Clip* holder);
    bool giftOpen() const;
    std::string openPopUp() const;  // the label of the open pop-up, "" when none is open
    void resetIcons();
    void showIcon(int n, int frame);

    // On Pippa.
    void paintEyes();
    void paintCheeks();
    void paintLips();

    // Carrying.
    void carry(const std::string& name, bool centred);
    void drop();
    engine::Clip* carried() const;
    bool coloured(const engine::Clip* brush) const { return brush && brush->currentFrame() > 1; }

    // The guided order.
    void countDone(const std::string& tool);
    void showAlert();

    // Elements.
    engine::Clip* popPart(std::string_view name) const;  // a child of the open pop-up
    engine::Clip* innerPicture() const;                  // popMc.innerMc.mc
    static engine::Clip* childPath(engine::DisplayObject* from, std::string_view path);
    engine::Stage* pointerStage() const;

    bool guided_ = false;
    bool left_ = false;
    PopWait popWait_ = PopWait::Nothing;
    DipWait dipWait_ = DipWait::Nothing;
    PippaWait pippaWait_ = PippaWait::Nothing;
};
