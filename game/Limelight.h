#pragma once
// The game controller: the main class of the game module.
//
// This header is what every part of the game below the controller sees of it: the
// session state and the operations screens and stages call. It names the screens but
// includes none; the controller's code, which creates them, is in flow/.
//
// Screens it creates (each declared here and defined in screens/<Name>.h):
//   Welcome_Limelight, Tutorial_Limelight, PauseScreen_Limelight, YouWin_Limelight,
//   YouLose_Limelight, Instruction_Limelight, SettingScreen_Limelight,
//   CreditScreen_Limelight, ExitScreen_Limelight.
// A screen is built from the symbol of its class's name when the library has one
// (library().createAs<T>("Welcome_Limelight"), so it gets its authored timeline and its
// constructed() hook), otherwise with std::make_shared<T>(); then the controller calls
// its init(). Screens must derive from engine::Clip and offer init() and remove() (the
// overlays removeListeners() as well); the controller calls remove() only on the pause,
// win and lose screens.
//
// The session state is static and outlives every screen and stage; screens, stages and
// frame scripts read and write it as Limelight::currentLevel and so on.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/Leaves.h"
#include "contract/ModuleContract.h"

namespace engine {
class Stage;
class SymbolLibrary;
}

class SoundController_Limelight;
class Container_Limelight;
class Welcome_Limelight;
class Tutorial_Limelight;
class PauseScreen_Limelight;
class YouWin_Limelight;
class YouLose_Limelight;
class Instruction_Limelight;
class SettingScreen_Limelight;
class CreditScreen_Limelight;
class ExitScreen_Limelight;
class GrownUpGate_Limelight;
class URLHandler;

class Limelight : public engine::Clip, public GameModule {
public:
    // ---- session state ----
    static std::shared_ptr<SoundController_Limelight> soundController;
    static int currentLevel;    // 1
    static bool Paused;         // false
    static bool pauseHome;      // false
    static bool gameIsActive;   // false
    static bool musicOff;       // false
    static bool soundOff;       // false
    static int totalScore1, totalScore2, totalScore3, totalScore4;  // 0
    static int star, star1, star2, star3, star4;                    // 0
    static bool starFlag;       // false
    static bool isLevelUp;      // false
    static bool replayFlag;     // false
    static bool returnFlag;     // false
    static int styleNo;         // 1
    static int shadeNo;         // 1
    static std::string cheekFrame;  // "blank"
    static std::string lipFrame;    // "fr_1"
    static int lTime, lScore, barFrame, initCnt, poseCnt;  // 0
    static bool isPos1, isPos2, isPos3;                    // false
    static bool isLight, isCam, isDir, isBox, isChange;    // false
    static bool isMakeUp;       // true until the first reset
    static std::string gameState;   // ""
    static bool showLogo;       // false

    // Puts every session field back to its value at launch (tests, tools).
    static void resetSession();

    // ---- the controller ----
    Limelight();
    ~Limelight() override;

    std::string MainGameState = "menu";
    std::shared_ptr<Container_Limelight> container;
    std::shared_ptr<Welcome_Limelight> welcome;
    std::shared_ptr<Tutorial_Limelight> tutorial;
    std::shared_ptr<YouWin_Limelight> youWin;
    std::shared_ptr<YouLose_Limelight> youLose;
    std::shared_ptr<Instruction_Limelight> instruction;
    std::shared_ptr<SettingScreen_Limelight> setting;
    std::shared_ptr<CreditScreen_Limelight> creditScreen;
    std::shared_ptr<ExitScreen_Limelight> exitScreen;
    std::shared_ptr<PauseScreen_Limelight> pauseScreen;
    // "For grown-ups", over everything while it asks (askGrownUp).
    std::shared_ptr<GrownUpGate_Limelight> grownUpGate;
    std::shared_ptr<engine::Picture> pausedBmp;
    bool goingToClose = false;

    // Module contract (the host calls these).
    void Main() override;
    void setPortal(const std::string& pType = "GP") override;
    void setOSDefinitions(const std::string& osType) override;
    void checkCircleLogo() override;
    void pauseGame() override;
    void unpauseGame() override;
    // Every symbol the code creates by name (screens, overlays, stages, shared pieces),
    // each message naming the file it belongs in, then what each stage's contract names
    // (StageRegistry::assetProblems). The host checks this before it starts the game.
    std::vector<std::string> assetProblems(const engine::SymbolLibrary& lib) const override;
    // Every button of the screens, as each screen rests, must draw inside the 800 x 480
    // area at a size a finger can press (engine::checkPressTargets).
    std::vector<std::string> pressProblems(engine::SymbolLibrary& lib) const override;
    // Those symbols, each with the symbol file it is authored in ("symbols/screens.json").
    static std::vector<std::pair<std::string, std::string>> namedSymbols();

    // Called by screens and stages.
    void createWelcome();
    void createTutorial();
    void startLevel();
    void endLevel(int n);
    void createYouWin();
    void createYouLose();
    void createInstruction();
    void removeInstructionScreen();
    void createSetting();
    void removeSettingScreen();
    void createCreditScreen();
    void removeCreditScreen();
    // Opens the exit confirmation over the welcome screen unless one is open.
    void createExitScreen();
    void removeExitScreen();
    // Ends the application at once.
    void closeGame();

    // Every button that leads out of the game asks here. The grown-up gate comes up over
    // whatever is shown, and `open` runs (with leave to hand one address to the browser)
    // only once it has been answered right. A running stage stands still meanwhile, its
    // clock too; after the right answer it waits under the pause screen, so that no clock
    // runs out while the grown-up is away. Ignored while a gate is up.
    void askGrownUp(std::function<void()> open);
    // The gate's outcome: closes it and, when right, opens what was asked for. The back
    // key and a trip to the background close it as a wrong answer does.
    void grownUpAnswered(bool right);
    // A stage stands still under the gate.
    bool gateHoldsStage() const { return gateHoldsStage_; }

    // Internal steps, public so that tools and tests can drive them.
    void initialise();
    void decideSound();
    void resetScore();
    void clearGraphics();
    void clearGraphics1();
    void playTransition(int n);
    // Device back key; returns true: the platform's default action is always suppressed.
    bool onBackPressed();
    void handleActive();
    void handleDeactive();

    // The host this controller sits in (its parent), or null when it runs alone.
    GameHost* host() const;

    // The symbols the game builds its screens and stages from: the host's when there is
    // one, else one set with setLibrary, else one loaded from the platform's asset folder.
    static engine::SymbolLibrary* library();
    static void setLibrary(engine::SymbolLibrary* lib);

    // The one controller shown now (the latest created that still exists), or null.
    static Limelight* current();

private:
    // A screen or overlay came or went: the second tap of a double tap on the press that
    // brought it must not reach what now lies under the finger.
    void ignoreTheSecondTap();
    engine::Stage* pressStage();  // the stage this controller takes its presses from
    void addOverlay(const std::shared_ptr<engine::Clip>& overlay);
    void removeContainer();  // teardown, removal, forget
    void dropSnapshot();
    template <class T> std::shared_ptr<T> makeScreen(const char* className);
    template <class T> void removeAndForget(std::shared_ptr<T>& screen);
    template <class T> bool shown(const std::shared_ptr<T>& screen) const;
    template <class T> void showAtBottom(const std::shared_ptr<T>& screen);
    void installBackKey();
    void installAppListeners();
    void exposeToInspector();
    void hideFromInspector();

    void releaseHeldStage();

    std::unique_ptr<URLHandler> urlHandler_;
    std::function<void()> gateOpens_;
    bool gateHoldsStage_ = false;
    int heldEffects_ = 0;
    // Held by the platform's event handlers weakly: they skip a controller that is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool appListening_ = false;
    std::shared_ptr<SoundController_Limelight> madeSound_;
};
