#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/core/Geometry.h"
#include "engine/tween/Tween.h"
#include "game/StageSupport.h"
#include "game/TimedStep_Limelight.h"
#include "stages/fan_meeting/Customer.h"

namespace engine {
class Stage;
}

// The fan meeting, the last stage. Pippa arrives by bus and says she is ready; then fans
// come to two counters, one after another, each wanting a selfie, an autograph, a photo
// or an interview, and losing patience while they wait. Tapping a fan (or its bubble)
// sends Pippa to serve it; a camera pops up now and then and counts down until she poses
// for it. Every success flies a few stars to the score. Fifteen visits make the stage.
// Frame 1 of the stage is the arrival view, frame 2 the play view.
class Step3_Limelight : public TimedStep_Limelight {
public:
    Step3_Limelight();
    ~Step3_Limelight() override;

    // ---- the stage ----
    bool canShow = false;  // the opening wait runs
    int waitCnt = 0;       // ticks of the opening wait, then of the wait for the first fan
    bool waitFlag = false; // the wait for the first fan runs
    std::string popStr;    // the message shown: "fr_1"
    bool canAct = false;   // the play logic runs
    int targetTobeAchieved = 0;
    int targetAchieved = 0;
    bool achieved = false;  // the fifteenth visit has left
    bool gameOver = false;  // the level end has come: no clock, arrivals, taps or scoring
    bool isHappy = false;   // the final laugh runs before the panel
    int happyCnt = 0;
    int motionCnt = 0;      // completions of the flight's horizontal move
    int tweenFinishPtX = 360, tweenFinishPtY = 88;  // where the stars land
    int lastX = 1, lastY = 1;   // where the last service was started from
    std::string trailStartMc;   // hud1 or hud2: where a fan's flight starts
    double ang1 = 0;
    engine::Point p1;

    // ---- the fans ----
    std::vector<std::string> custArray;   // the drawn order of the fifteen visits
    std::vector<std::string> custArray1;  // visits still to come
    std::vector<std::string> custArray2;  // the patience order: customer1 ... customer10
    std::string counter1 = "free", counter2 = "free";
    std::vector<std::string> orderBarArray = {"hud1", "hud2"};
    int timeGap = 0;
    int waitTime = 0, watchCnt = 0, tenseCnt = 0, angryCnt = 0;
    int totCustCnt = 0;
    int currentCustIndex = -1;
    int pos = 0;
    std::array<int, 11> custDone{};  // cust11 ... cust1010, by fan number: greeting-done counter
    std::array<int, 11> custPass{};  // cust1 ... cust10: pass counters of greeting and service clips
    bool isTutorial = true;
    bool frame6TutFlag = true;  // taps on fans and bubbles still locked in the first visit
    bool tutFlag = false;
    int tutCnt = 0, tutWaitCnt = 0;
    bool custWaitFlag = false;
    int custWaitCnt = 0;

    // ---- Pippa and the camera ----
    bool pippabusy = false;
    std::string currentBaby = "pippa";  // the figure showing Pippa now
    std::string pippaDir;
    bool isHudClicked = false;
    std::string clickedFan;
    int loopCnt1 = 0;
    bool isCust3 = false;
    std::vector<std::string> poseArr1;
    std::vector<double> camPos = {201.95, 418.95, 610.95};
    std::string camPosition;
    int camGap = 0;
    int cameraCnt = 0;
    int cnt1 = 0;
    bool isCamera = false;
    bool isClickable = false;
    bool isCamClicked = false;
    bool isCameraFlag = false;
    int camClickCnt = 0;
    std::array<int, 6> wowCount{};  // wowCount, wowCount1 ... wowCount5

    static const std::vector<std::string>& poses();
    // The five arrival orders by draw (0 to 4), as fan numbers.
    static const std::array<std::array<int, 15>, 5>& arrivalOrders();
    // Points a fan (or an unanswered camera, "photo") costs.
    static int penaltyFor(const std::string& name);
    // The sound of fan N's laugh ("laugh" followed by N), or -1.
    static int laughSound(int fanNumber);
    // Pose label, the pose clip's hold frame and its last frame.
    struct Pose {
        const char* label;
        int hold, last;
    };
    static const std::array<Pose, 4>& poseFrames();
    static constexpr double counterX[3] = {0, 86, 734.05};
    static constexpr double counterY[3] = {0, 280.1, 276.25};
    static constexpr double parkedX = -500;
    static constexpr double flightSeconds = 0.3;

    void init() override;
    void onEnter(engine::Event& e) override;
    void playEffects(const std::string& name) override;
    void removeLoopSounds() override;
    std::optional<std::string> field(const std::string& name) const override;

    // ---- called by the clips' frame actions ----
    void popUpGone();
    void carArrived();
    void PippaPopDone();
    void carGone();
    void talkDone();
    void updateScoreBar(const std::string& custName, int n);
    void showLevelUp() override;
    void specialAnimDone(Customer& fan);
    void freeMyPlace(Customer& fan);
    void resetCustomer1(const std::string& hudName);
    void startSpecialAct();
    void PippaAct();
    void actDone(Customer& fan);
    void interviewDone(engine::Clip& figure);
    void checkComplete();
    void checkComplete1();
    void checkComplete2();
    void cameraAppeared();
    void appearFrame();
    void cameraGone();

    // ---- the fans, for the service and the tests ----
    void addNewCustomer();
    void setOrder(const std::string& fanName);
    void resetCustomer(const std::string& fanName);
    void endThisLevel();
    void calculateStar1();
    void gameOver1(int n);
    Customer* fan(const std::string& name) const;
    Customer* fanAt(int counter) const;  // the first of custArray standing there
    engine::Clip* bubble(int counter) const;
    engine::Clip* figure() const;  // currentBaby
    bool flightRunning() const { return t1.isRunning(); }
    engine::DisplayObject* flyingStars() const { return _flyingStars1.get(); }

    // Every symbol, child, label and frame this stage and its clips address.
    static std::vector<engine::SymbolLibrary::Requirement> assetContract();

protected:
    bool clockRuns() const override { return levelTime > 0 && !gameOver && currentFrame() == 2 && !isTutorial; }
    void pressed(engine::Event& e) override;
    bool showsScore() const override { return currentFrame() == 2; }
    void wireNewClips() override { wireStageClips(); }

private:
    // ---- the opening
    void openingWait();
    void showMessage();
    void pressBack();
    void pressMakeup();
    // ---- the fans
    void chooseOrder();
    void firstFanWait();
    void guidanceWait();
    void tutorialWait();
    void fanHandling();
    void patience();
    void timedArrivals();
    void startService(Customer& fan);
    // ---- Pippa and the camera
    void clickActivity(const std::string& name, engine::Point at);
    void tapBubble(int counter);
    void tapFan(const std::string& name);
    void tapCamera(engine::Point at);
    void writeCountdown();
    void proceed(Customer& fan);
    void posePhotographer();
    void givePos();
    void cameraCount();
    void cameraCountdown();
    void putCameraAway();
    // ---- scoring
    void launchStars(engine::Point origin);
    void landed();
    void rateStars();
    void happyWait();

    engine::Stage* tweenStage() const;
    void show(const char* name, const std::string& label) const;
    void show(engine::Clip* c, const std::string& label) const;
    void writeStatus();
    void setBubbleShown(int counter, bool shown);

    // Frame actions for the clips this stage drives (Step3Clips.cpp).
    void wireStageClips();
    void wireArrival();
    void wirePlay();
    void wireFan(Customer& fan);
    void wireFigure(engine::Clip& fig, bool centre);
    void wireCamera();

    engine::Tweens::Handle t1, t2;
    std::shared_ptr<engine::DisplayObject> _flyingStars1;
    bool panelOpened_ = false;  // the panel opens once, whoever asks first
    bool starsRated_ = false;
    bool rateOnLanding_ = false;
    stage_support::WiredOnce wired_;
    stage_support::WiredOnce sectionsWired_;
    // What the wiring depends on (the tree below the stage, where the playheads stand: any
    // frame entered anywhere counts, and the fans' order), as it was when the clips were
    // last wired: the same again has nothing new to wire.
    struct WiringKey {
        std::uint64_t tree = 0, frameEntries = 0;
        int frame = 0;
        std::vector<std::string> fans;
    };
    bool wiredAsNow() const;
    bool wiredOnce_ = false;
    WiringKey wiredKey_;
};
