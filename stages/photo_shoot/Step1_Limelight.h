#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "game/StageSupport.h"
#include "game/TimedStep_Limelight.h"

// The photo shoot, the first stage. A story sends Pippa to the makeup room; back on the
// set, each tap on her strikes a pose while the director praises every third one, and
// the props (lights, box, camera dolly, the director's close-up) give points the first
// time they are used. After 4, 8 and 12 poses a new pose is revealed; after the third,
// press cameras pop up with a countdown and every camera tapped in time gets a photo
// of Pippa for the strip. The tenth photo ends the stage with her laugh and the
// level-up panel. The stage's three frames are its views: posing, close-up, cameras.
class Step1_Limelight : public TimedStep_Limelight {
public:
    Step1_Limelight();
    ~Step1_Limelight() override;

    // ---- the stage's state, under the names tools and clips use ----
    bool isBusy = true;   // posing: Pippa cannot be pressed; cameras: camera 1 is out
    bool isBusy1 = true;  // camera 2 is out or not yet in play
    bool canPose = false, canPick = false, canPick1 = false;
    bool jolFlag = false;  // the props respond (after the first pose)
    bool timeFlag = false, endFlag = false, canShow = false;
    int popUpFrame = 0;  // the story text shown, 1 to 4
    int poseCnt = 0;     // posing: poses since the director's last line; cameras: photos
    std::vector<std::string> posArray, posArray1, dirExp;
    bool isZoom = false;
    int barFrame1 = 0, lightMcFrame = 0, clickCnt = 0;
    bool isCamShoot = false, isTut = false;
    int camTime = 5, camTime1 = 5, camGap = 10, camGap1 = 20;
    std::string cam1Pos, cam2Pos, cameraPosDir, curPos;
    std::vector<std::string> camPos{"center", "left", "right"};
    std::weak_ptr<engine::DisplayObject> clickMc;  // the camera pressed for the photo
    bool pippaBusy = false, waitFlag = false, waitFlag1 = false;
    int loopCnt = 0, loopCnt1 = 0, loopCnt2 = 0;
    bool isCan = false, isCan1 = false;
    int camSndFlag = 0;

    // The eight poses, "pos1Anim" to "pos8Anim", and the five Pippa knows at first.
    static const std::vector<std::string>& allPoses();
    static const std::vector<std::string>& startPoses();
    // Each pose on the camera view: its name, the frame where the shutter goes and its
    // last frame.
    static const std::vector<std::tuple<std::string, int, int>>& cameraPoses();

    void init() override;
    void playEffects(const std::string& name) override;
    void removeLoopSounds() override;
    std::optional<std::string> field(const std::string& name) const override;

    // Called by the stage's clips from their frame actions. Each acts only at the moment
    // the stage waits for it; a stray call changes nothing. The director's line, the
    // flash and the print: only when Awaiting names them.
    void popUpDone() override;                     // the story panel has closed
    void posDone();                                // a pose on the posing or zoom view ended
    void dirGoAhead() override;                    // the director's line ended
    void poseShown();                              // the reveal frame has shown its pose
    void zoomOutDone();                            // the close-up has shrunk away
    void cameraAppeared(const std::string& name);  // "camera" or "camera2" stands ready
    void appearFrame();                            // the pressed camera's flash: show the print
    void goAhead();                                // the print has been shown
    void cameraGone(const std::string& name);      // a camera has left
    void PippaAct();                               // Pippa has walked to the camera
    void PippaReached();                           // Pippa has walked back to the middle
    void posDone1();                               // the pose for the photo ended

    // Every symbol, child, label and frame this stage and its clips address.
    static std::vector<engine::SymbolLibrary::Requirement> assetContract();

    // Where the cameras, Pippa and the print stand for each place.
    struct Place {
        const char* name;
        double cameraX, cameraY, pippaX, pippaY, previewX, previewY;
    };
    static const Place* place(const std::string& name);

protected:
    bool clockRuns() const override { return timeFlag && !endFlag; }
    void gameTick(engine::Event& e) override;
    void pressed(engine::Event& e) override;

private:
    // The hand-back the stage waits for from the director or the pressed camera: the end
    // of the director's line (dirGoAhead), the flash of the photo (appearFrame), then its
    // print shown (goAhead).
    enum class Awaiting { Nothing, DirectorLine, Flash, Print };
    Awaiting awaiting_ = Awaiting::Nothing;

    // ---- the story
    void storyDelay();
    void showStory(int text);
    void hideStory();
    // ---- posing
    void pressPippa();
    std::string drawPose();
    void revealCheck();
    void reveal(const std::string& pose);
    void directorLine();
    void hintHand();
    void pressBox();
    void pressLights();
    void pressDolly();
    void pressDirector();
    void pressMakeup();
    // ---- the close-up
    void zoomTick();
    void pressZoomedPippa();
    // ---- the cameras
    void startCameraPhase();
    void cameraAppearing();
    void secondCameraTimer();
    void countdowns();
    void countdown(bool& wait, int& counter, int& time, bool& pick, bool& busy, const char* camera);
    void pressCamera(int number);
    void strikePhotoPose();
    void checkLevelEnd();
    // ---- scoring
    void scorePosePoints();  // +100, bar +3 (to frame 10 at exactly 100), pulse
    void scoreBigPoints();   // +200, bar +3, no pulse
    void moveBar(int frames);

    // ---- the stage's elements; null when missing
    engine::Clip* storyPanel() const;  // popMc.mc
    engine::Clip* innerPippa() const;  // pippa.innerPippa (posing view)
    engine::Clip* zoomPippa() const;   // zoomMc.mc.innerMc
    engine::Clip* zoomClip() const;    // zoomMc.mc
    engine::Clip* cameraNamed(const std::string& name) const;
    void setTakesPresses(const char* name, bool on);
    void setTimer(engine::Clip* camera, const std::string& text);
    std::string drawPlace(const std::string& other);
};
