#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "game/StageSupport.h"
#include "game/TimedStep_Limelight.h"

namespace engine {
class Stage;
}

// The film shoot. In the studio the director calls "lights", "camera" and "action", and
// the player taps what he named each time: the lights, the camera, the clapperboard.
// Then the view zooms in behind the camera's viewfinder, which follows the finger:
// Pippa walks and poses, and keeping the viewfinder on her face fills the focus bar.
// Once it is full she comes back to the middle, the view zooms out, she laughs and the
// level-up panel follows. The stage's two frames are its views: studio and close-up.
class Step5_Limelight : public TimedStep_Limelight {
public:
    Step5_Limelight();
    ~Step5_Limelight() override;

    // ---- the stage's state, under the names tools and clips use ----
    bool timeFlag = false;
    bool endFlag = false;  // the focus is complete
    bool isBusy = false;   // the lights, camera and clapperboard refuse presses
    std::vector<std::string> posArray;   // all eight poses
    std::vector<std::string> posArray1;  // poses not yet struck in this cycle
    std::string cameraPosDir = "center";  // where Pippa is on her path: center, left, right
    int cameraWalkFrame = 0;  // the path's frame where she last stopped walking
    bool isCamerazoom = false;  // the camera-follow phase runs
    int cameraX = 0;            // the viewfinder's x as last recorded (whole part)
    bool jolFlag = false;       // the focus-lost sound has played since the last in-focus step
    bool canShow = false;       // the story is still to be shown
    bool isHappy = false;       // the end laugh runs
    int loopCnt = 0;            // story delay, end laugh and Pippa's laugh and clap passes

    // The path clip's walk to the right starts here (frames 37 to 70).
    static constexpr int rightWalkFrame = 37;
    // Where the viewfinder starts each camera-follow phase.
    static constexpr double finderX = 403.4, finderY = 236;
    // Out of view.
    static constexpr double awayY = 1200;
    // The height the stage is laid out for; a tall screen shows more below it.
    static constexpr double layoutHeight = 480;

    static const std::vector<std::string>& poses();

    void init() override;
    void playEffects(const std::string& name) override;
    void removeLoopSounds() override;
    void onEnter(engine::Event& e) override;
    std::optional<std::string> field(const std::string& name) const override;

    // Called by the stage's clips from their frame actions. Each acts only at the moment
    // the stage waits for it; a stray call changes nothing.
    void popUpDone() override;
    void lightDiagDone();
    void laughDone();
    void cameraDiagDone();
    void clapDone();
    void actionDiagDone();
    void clapperCame();
    void clapperDone();
    void kissDone();
    void startPippa();
    void checkWalk();
    void canDoAhead();
    void posDone();
    void cameraActDone();

    // The stage's clips, found by name; null when missing.
    engine::Clip* studioPippa() const;  // pippa.innerPippa (studio)
    engine::Clip* path() const;         // cameraZoom.pippa
    engine::Clip* body() const;         // cameraZoom.pippa.innerPippa
    engine::Clip* bodyAnimation() const;  // ... .innerPippa1
    engine::Clip* focusBar() const;     // Dpatch.bar1
    engine::Clip* storyPanel() const;   // popMc.mc
    engine::DisplayObject* frozenPicture() const { return frozen_.get(); }

    // Every symbol, child, label and frame this stage and its clips address.
    static std::vector<engine::SymbolLibrary::Requirement> assetContract();

protected:
    bool clockRuns() const override { return timeFlag && !endFlag; }
    void pressed(engine::Event& e) override;

private:
    enum class Awaiting { Nothing, Story, LightCall, Laugh, CameraCall, Clap, ActionCall, ClapperIn, Clapper, Kiss,
                          ZoomIn, ZoomOut };

    // ---- the studio
    void storyDelay();
    void pressLights();
    void pressCamera();
    void pressClapper();
    void scoreStep();
    void settleStudio();
    // ---- the close-up
    void focusPreStep();
    void focusStep();
    bool pointerOnFace() const;
    void pressHelp();
    void pressClose();
    void startPippa1();
    void walkLeft();
    void walkRight();
    void walkOn();
    void strikePose();
    void zoomOut();
    void endLaugh();
    void hideFinder();
    engine::Rect finderArea() const;
    void placeInCorners();

    void setTakesPresses(const char* name, bool on);
    engine::Stage* pointerStage() const;

    Awaiting awaiting_ = Awaiting::Nothing;
    std::shared_ptr<engine::DisplayObject> frozen_;
    stage_support::WiredOnce placed_;  // the corner elements already moved for a tall screen
};
