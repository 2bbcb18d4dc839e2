#include "game/Limelight.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "audio/SoundController_Limelight.h"
#include "engine/assets/PressTargets.h"
#include "engine/assets/SymbolLibrary.h"
#include "engine/core/Inspector.h"
#include "engine/display/Stage.h"
#include "engine/platform/Platform.h"
#include "game/Container_Limelight.h"
#include "flow/SessionFields.h"
#include "game/Snapshot.h"
#include "game/Step_Limelight.h"
#include "links/GrownUpGate_Limelight.h"
#include "links/URLHandler.h"
#include "screens/CreditScreen_Limelight.h"
#include "screens/ExitScreen_Limelight.h"
#include "screens/Instruction_Limelight.h"
#include "screens/PauseScreen_Limelight.h"
#include "screens/SettingScreen_Limelight.h"
#include "screens/Tutorial_Limelight.h"
#include "screens/Welcome_Limelight.h"
#include "screens/YouLose_Limelight.h"
#include "screens/YouWin_Limelight.h"

using SC = SoundController_Limelight;

namespace {
Limelight* shownController = nullptr;

SC* sound() { return Limelight::soundController.get(); }

// Volumes in percent. A muted channel is never raised.
void setMusic(int v) {
    if (SC* s = sound()) s->setMusicVolume(v);
}
void setEffects(int v) {
    if (SC* s = sound()) s->setSoundVolume(v);
}
void normalVolumes() {
    if (!Limelight::musicOff) setMusic(40);
    if (!Limelight::soundOff) setEffects(100);
}
void playSound(int id) {
    if (SC* s = sound()) s->playSound(id);
}
void playMusic(int id) {
    if (SC* s = sound()) s->playMusic(id);
}
void stopAllSoundEffects() {
    if (SC* s = sound()) s->stopAllSoundEffects();
}

// The second tap of a double tap comes within about 0.3 s of the first tap's press or
// release: 8 ticks at the game's 25 a second (ticks, so a replay repeats it and a slow
// frame does not shorten it). It lands within a fingertip of the first: 40 stage units,
// about half of one of the game's buttons (the welcome screen's sit 92 apart), so a press
// on the neighbouring button always lands. Stage units stretch with the screen as the
// buttons do: 40 are about 7 mm on a phone and 11 mm on a large tablet.
constexpr int doubleTapTicks = 8;
constexpr double doubleTapRadius = 40;

constexpr int snapshotWidth = 800, snapshotHeight = 480;
constexpr std::uint32_t opaqueWhite = 0xFFFFFFFFu;
}  // namespace

// ---------------------------------------------------------------- construction

Limelight::Limelight() {
    shownController = this;
    urlHandler_ = std::make_unique<URLHandler>();
    if (GameHost* h = host()) h->setPortal();
    else URLHandler::setPortal("GP");
    stop();
    exposeToInspector();
    // The back key belongs to the controller from its construction on.
    installBackKey();
}

Limelight::~Limelight() {
    alive_.reset();
    // The sound controller plays on the platform's device; it goes with the game that
    // made it rather than outliving the platform.
    if (madeSound_ && soundController == madeSound_) soundController.reset();
    if (shownController == this) {
        shownController = nullptr;
        hideFromInspector();
    }
}

Limelight* Limelight::current() { return shownController; }

GameHost* Limelight::host() const { return dynamic_cast<GameHost*>(parent()); }

// ---------------------------------------------------------------- module contract

void Limelight::Main() {
    if (engine::Platform* p = engine::platform()) {
        soundController = std::make_shared<SC>(p->audio(), *p->files(), "sounds");
        soundController->setObserver([](const SoundEvent& e) { engine::Inspector::emit(e.line()); });
        madeSound_ = soundController;
    }
    if (musicOff) setMusic(0);
    if (soundOff) setEffects(0);
    pauseScreen = makeScreen<PauseScreen_Limelight>("PauseScreen_Limelight");
    if (engine::Stage* st = pressStage()) st->setDoubleTap(doubleTapTicks, doubleTapRadius);
    installAppListeners();
    initialise();
}

void Limelight::setPortal(const std::string& pType) { URLHandler::setPortal(pType); }

void Limelight::setOSDefinitions(const std::string& osType) {
    if (osType == "android") setPortal("GP");
    else if (osType == "ios") setPortal("APPS");
    else if (osType == "amz") setPortal("AZS");
}

void Limelight::checkCircleLogo() { showLogo = true; }

namespace {
// Every symbol the game's code creates by name, with the file it is authored in. No other
// symbol places these, so the library loads without them; the game would then show an
// empty screen or stage where one of them belongs.
struct NamedSymbol {
    const char* symbol;
    const char* file;
    bool linked;  // built as the class of the same name
};
constexpr NamedSymbol kNamedSymbols[] = {
    // Screens and overlays.
    {"Welcome_Limelight", "symbols/screens.json", true},
    {"Tutorial_Limelight", "symbols/screens.json", true},
    {"Instruction_Limelight", "symbols/screens.json", true},
    {"SettingScreen_Limelight", "symbols/screens.json", true},
    {"CreditScreen_Limelight", "symbols/screens.json", true},
    {"ExitScreen_Limelight", "symbols/screens.json", true},
    {"PauseScreen_Limelight", "symbols/screens.json", true},
    {"YouWin_Limelight", "symbols/screens.json", true},
    {"YouLose_Limelight", "symbols/screens.json", true},
    {"GrownUpGate_Limelight", "symbols/gate.json", true},
    // The stages the level container creates.
    {"Step1_Limelight", "symbols/photo_shoot.json", true},
    {"Step2_Limelight", "symbols/makeup_room.json", true},
    {"Step3_Limelight", "symbols/fan_meeting.json", true},
    {"Step4_Limelight", "symbols/memory_cards.json", true},
    {"Step5_Limelight", "symbols/film_shoot.json", true},
    // Shared pieces: Pippa's hairstyles and eye shades, the fan meeting's flying stars.
    {"Style1", "symbols/pippa.json", false},
    {"Style2", "symbols/pippa.json", false},
    {"Style3", "symbols/pippa.json", false},
    {"Style4", "symbols/pippa.json", false},
    {"Shade1", "symbols/pippa.json", false},
    {"Shade2", "symbols/pippa.json", false},
    {"Shade3", "symbols/pippa.json", false},
    {"Shade4", "symbols/pippa.json", false},
    {"Shade5", "symbols/pippa.json", false},
    {"FlyingStars", "symbols/fan_meeting.json", false},
};
}  // namespace

std::vector<std::string> Limelight::assetProblems(const engine::SymbolLibrary& lib) const {
    std::vector<std::string> out;
    std::vector<std::string> absent;  // reported here, left out of the stages' own check
    for (const NamedSymbol& n : kNamedSymbols) {
        const engine::Timeline* tl = lib.timeline(n.symbol);
        const std::string who = std::string(n.file) + ": symbol '" + n.symbol + "'";
        if (!tl) {
            out.push_back(who + ": missing");
            absent.push_back(n.symbol);
        } else if (n.linked && tl->className != n.symbol) {
            out.push_back(who + ": not linked to its class '" + n.symbol + "'");
            absent.push_back(n.symbol);
        }
    }
    for (std::string& p : StageRegistry::assetProblems(lib)) {
        bool repeated = false;
        for (const std::string& a : absent)
            if (p.rfind("symbol '" + a + "'", 0) == 0) repeated = true;
        if (!repeated) out.push_back(std::move(p));
    }
    return out;
}

namespace {
// The buttons of the screens, each where its screen comes to rest (the last frame), and
// the exit confirmation's where code brings its sliding panel to rest.
std::vector<engine::PressTarget> screenButtons() {
    struct Screen {
        const char* symbol;
        // Each button by its path of names ("rateTile.BtnRate": on its tile).
        std::vector<const char*> buttons;
        std::optional<engine::Point> firstRestsAt = std::nullopt;
    };
    const Screen screens[] = {
        {"Welcome_Limelight", {"BtnPlay", "BtnInstruction", "BtnSetting", "BtnClose"}},
        {"Tutorial_Limelight", {"btnStart"}},
        {"Instruction_Limelight", {"BtnBack"}},
        {"SettingScreen_Limelight", {"rateTile.BtnRate", "friendsTile.BtnFacebook", "creditTile.BtnCredit", "BtnBack"}},
        // The maker's two labels carry no action, but sit on tags that look as if they
        // could be pressed (the team's name above them is a heading).
        {"CreditScreen_Limelight", {"BtnBack", "btnLRMUrl", "btnKSPUrl"}},
        {"ExitScreen_Limelight", {"exitpopup.btnYes", "exitpopup.btnNo"},
         engine::Point{ExitScreen_Limelight::popupX, ExitScreen_Limelight::popupEndY}},
        {"PauseScreen_Limelight", {"BtnPlay", "BtnHome"}},
        {"YouWin_Limelight", {"BtnPlayAgain"}},
        {"YouLose_Limelight", {"BtnReplay", "BtnPlayAgain"}},
        {"GrownUpGate_Limelight", {"key0", "key1", "key2", "key3", "key4", "key5", "key6", "key7", "key8", "key9",
                                   "btnGo", "btnClose"}},
    };
    std::vector<engine::PressTarget> out;
    for (const auto& [screen, buttons, firstRestsAt] : screens)
        for (const char* b : buttons) {
            engine::PressTarget t{screen, 0, {}, firstRestsAt};
            for (std::string_view rest = b;;) {
                const size_t dot = rest.find('.');
                t.path.emplace_back(std::string(rest.substr(0, dot)), 0);
                if (dot == std::string_view::npos) break;
                rest.remove_prefix(dot + 1);
            }
            out.push_back(std::move(t));
        }
    return out;
}
}  // namespace

std::vector<std::string> Limelight::pressProblems(engine::SymbolLibrary& lib) const {
    // A library's art does not change once loaded; every game of a process checks it.
    static std::map<std::uint64_t, std::vector<std::string>> checked;
    auto it = checked.find(lib.serial());
    if (it == checked.end()) it = checked.emplace(lib.serial(), engine::checkPressTargets(lib, screenButtons(), 800, 480)).first;
    return it->second;
}

std::vector<std::pair<std::string, std::string>> Limelight::namedSymbols() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const NamedSymbol& n : kNamedSymbols) out.emplace_back(n.symbol, n.file);
    return out;
}

void Limelight::initialise() {
    // Keyboard focus and focus rectangles have no counterpart here: keys come through
    // the platform, whoever has the focus.
    createWelcome();
}

// ---------------------------------------------------------------- base screens

void Limelight::createWelcome() {
    MainGameState = "menu";
    currentLevel = 1;
    clearGraphics1();
    if (!welcome) welcome = makeScreen<Welcome_Limelight>("Welcome_Limelight");
    welcome->init();
    resetScore();
    stopAllSoundEffects();
    if (youWin || instruction || creditScreen || youLose || tutorial) playTransition(1);
    else showAtBottom(welcome);
    playMusic(SC::MUSIC_WELCOME);
}

void Limelight::createTutorial() {
    MainGameState = "play";
    if (!tutorial) tutorial = makeScreen<Tutorial_Limelight>("Tutorial_Limelight");
    tutorial->init();
    playTransition(5);
    decideSound();
}

void Limelight::startLevel() {
    if (SC* s = sound()) s->stopSound(SC::SOUND_CROWD);
    MainGameState = "game";
    clearGraphics();
    if (returnFlag) {
        returnFlag = false;
        playSound(SC::SOUND_SELECTION);
    }
    container = std::make_shared<Container_Limelight>();
    container->init();
    playTransition(2);
    if (replayFlag) {
        replayFlag = false;
        decideSound();
    }
}

void Limelight::decideSound() {
    switch (currentLevel) {
    case 1: playMusic(SC::MUSIC_INGAME1); break;
    case 2: playMusic(SC::MUSIC_INGAME4); break;
    case 3: playMusic(SC::MUSIC_INGAME5); break;
    case 4: playMusic(SC::MUSIC_INGAME2); break;
    case 5: playMusic(SC::MUSIC_INGAME3); break;
    default: break;
    }
}

void Limelight::endLevel(int n) {
    createYouLose();
    if (GameHost* h = host()) h->trackScreen("GameLose");
}

void Limelight::createYouWin() {
    MainGameState = "win";
    clearGraphics();
    if (!youWin) youWin = makeScreen<YouWin_Limelight>("YouWin_Limelight");
    stopAllSoundEffects();
    youWin->init();
    playTransition(3);
    playMusic(SC::MUSIC_YOUWIN);
}

void Limelight::createYouLose() {
    MainGameState = "lose";
    if (engine::Stage* st = stage() ? stage() : (engine::platform() ? &engine::platform()->stage() : nullptr))
        st->showPointer();
    clearGraphics();
    if (!youLose) youLose = makeScreen<YouLose_Limelight>("YouLose_Limelight");
    stopAllSoundEffects();
    youLose->init();
    playTransition(4);
    playMusic(SC::MUSIC_GAMEOVER);
}

// ---------------------------------------------------------------- overlays

void Limelight::createInstruction() {
    MainGameState = "inst";
    if (!instruction) instruction = makeScreen<Instruction_Limelight>("Instruction_Limelight");
    instruction->init();
    addOverlay(instruction);
}

void Limelight::removeInstructionScreen() {
    removeAndForget(instruction);
    MainGameState = "menu";
}

void Limelight::createSetting() {
    MainGameState = "setting";
    if (!setting) setting = makeScreen<SettingScreen_Limelight>("SettingScreen_Limelight");
    setting->init();
    addOverlay(setting);
}

void Limelight::removeSettingScreen() {
    removeAndForget(setting);
    MainGameState = "menu";
}

void Limelight::createCreditScreen() {
    MainGameState = "credit";
    if (!creditScreen) creditScreen = makeScreen<CreditScreen_Limelight>("CreditScreen_Limelight");
    creditScreen->init();
    addOverlay(creditScreen);
}

void Limelight::removeCreditScreen() {
    removeAndForget(creditScreen);
    MainGameState = "setting";
}

void Limelight::createExitScreen() {
    if (exitScreen) return;
    exitScreen = makeScreen<ExitScreen_Limelight>("ExitScreen_Limelight");
    addOverlay(exitScreen);
    exitScreen->init();
}

void Limelight::removeExitScreen() { removeAndForget(exitScreen); }

void Limelight::askGrownUp(std::function<void()> open) {
    if (goingToClose || shown(grownUpGate)) return;
    grownUpGate = makeScreen<GrownUpGate_Limelight>("GrownUpGate_Limelight");
    gateOpens_ = std::move(open);
    if (container && shown(container) && !Paused) {
        // The stage stands still as under the pause screen, and its sounds with it.
        gateHoldsStage_ = true;
        Paused = true;
        container->setFrozen(true);
        if (SC* s = sound()) heldEffects_ = s->soundVolumePercent();
        setEffects(0);
    }
    addOverlay(grownUpGate);
    grownUpGate->init();
}

void Limelight::grownUpAnswered(bool right) {
    if (!grownUpGate) return;
    grownUpGate->remove();
    removeAndForget(grownUpGate);
    std::function<void()> open = std::move(gateOpens_);
    gateOpens_ = nullptr;
    const bool held = gateHoldsStage_;
    releaseHeldStage();
    if (!right) return;
    if (held) pauseGame();
    URLHandler::withGrownUp(open);
}

void Limelight::releaseHeldStage() {
    if (!gateHoldsStage_) return;
    gateHoldsStage_ = false;
    Paused = false;
    if (container) container->setFrozen(false);
    if (!soundOff) setEffects(heldEffects_);
}

void Limelight::closeGame() {
    // Nothing may build a pause screen or change a volume while the application ends.
    goingToClose = true;
    if (engine::Platform* p = engine::platform()) p->requestExit();
}

// ---------------------------------------------------------------- transitions

template <class T> std::shared_ptr<T> Limelight::makeScreen(const char* className) {
    if (engine::SymbolLibrary* lib = library(); lib && lib->has(className))
        if (auto s = lib->createAs<T>(className)) return s;
    return std::make_shared<T>();
}

template <class T> bool Limelight::shown(const std::shared_ptr<T>& screen) const {
    return screen && screen->parent() == this;
}

template <class T> void Limelight::removeAndForget(std::shared_ptr<T>& screen) {
    if (shown(screen)) {
        removeChild(screen.get());
        ignoreTheSecondTap();  // what lay beneath shows again
    }
    screen.reset();
}

template <class T> void Limelight::showAtBottom(const std::shared_ptr<T>& screen) {
    if (!screen) return;
    if (!shown(screen)) addChild(screen);
    setChildIndex(screen.get(), 0);
    ignoreTheSecondTap();
}

void Limelight::addOverlay(const std::shared_ptr<engine::Clip>& overlay) {
    addChild(overlay);
    ignoreTheSecondTap();
}

engine::Stage* Limelight::pressStage() {
    if (engine::Stage* st = stage()) return st;
    engine::Platform* p = engine::platform();
    return p ? &p->stage() : nullptr;
}

void Limelight::ignoreTheSecondTap() {
    if (engine::Stage* st = pressStage()) st->screenChanged();
}

void Limelight::removeContainer() {
    if (!container) return;
    std::shared_ptr<Container_Limelight> c = container;
    c->removeListeners();
    if (shown(c)) removeChild(c.get());
    container.reset();
}

void Limelight::playTransition(int n) {
    switch (n) {
    case 1:
        removeAndForget(instruction);
        removeAndForget(tutorial);
        removeAndForget(creditScreen);
        removeAndForget(youWin);
        removeAndForget(setting);
        removeContainer();
        showAtBottom(welcome);
        break;
    case 2:
        removeAndForget(welcome);
        removeAndForget(tutorial);
        showAtBottom(container);
        break;
    case 3:
        removeContainer();
        showAtBottom(youWin);
        break;
    case 4:
        removeContainer();
        showAtBottom(youLose);
        break;
    case 5:
        removeAndForget(welcome);
        removeContainer();
        showAtBottom(tutorial);
        break;
    default: break;
    }
}

void Limelight::clearGraphics() {
    if (container) {
        if (SC* s = sound()) {
            s->stopCurrentSound();
            s->stopCurrentMusic();
            s->stopAllSoundEffects();
            s->stopAllMusics();
        }
        // Kept until the end of this block: we may be inside one of the stage's own calls.
        std::shared_ptr<Container_Limelight> c = container;
        c->removeListeners();
        if (shown(c)) removeChild(c.get());
        if (engine::Platform* p = engine::platform()) p->audio().stopAll();
        container.reset();
        // Nothing else holds the stage: it is released when c goes, at the end of this
        // block (or when the stage's own call returns, if we are inside it).
        c.reset();
        if (engine::Platform* p = engine::platform()) p->collectGarbage();
    } else if (tutorial) {
        removeAndForget(tutorial);
    } else if (welcome) {
        removeAndForget(welcome);
    } else if (youLose) {
        if (shown(youLose)) {
            youLose->remove();
            removeChild(youLose.get());
        }
        youLose.reset();
    } else if (youWin) {
        if (shown(youWin)) {
            youWin->remove();
            removeChild(youWin.get());
        }
        youWin.reset();
    } else {
        if (shown(pauseScreen)) {
            pauseScreen->remove();
            removeChild(pauseScreen.get());
        }
        dropSnapshot();
    }
}

void Limelight::clearGraphics1() {
    if (container) {
        stopAllSoundEffects();
        removeContainer();
    } else if (tutorial) {
        removeAndForget(tutorial);
    } else if (youWin) {
        if (shown(youWin)) removeChild(youWin.get());
        youWin->remove();
        youWin.reset();
    } else if (youLose) {
        if (shown(youLose)) removeChild(youLose.get());
        youLose->remove();
        youLose.reset();
    } else {
        removeAndForget(instruction);
        if (pauseScreen) {
            if (shown(pauseScreen)) removeChild(pauseScreen.get());
            dropSnapshot();
            normalVolumes();
        }
    }
}

void Limelight::resetScore() {
    returnFlag = false;
    styleNo = 1;
    shadeNo = 1;
    cheekFrame = "blank";
    lipFrame = "fr_1";
    totalScore1 = totalScore2 = totalScore3 = totalScore4 = 0;
    star = star1 = star2 = star3 = star4 = 0;
    gameState.clear();
    poseCnt = initCnt = barFrame = lTime = lScore = 0;
    isPos1 = isPos2 = isPos3 = false;
    isLight = isCam = isDir = isBox = isChange = isMakeUp = false;
}

// ---------------------------------------------------------------- pause

void Limelight::dropSnapshot() {
    if (!pausedBmp) return;
    if (engine::Container* p = pausedBmp->parent()) p->removeChild(pausedBmp.get());
    pausedBmp.reset();
}

void Limelight::pauseGame() {
    if (goingToClose) return;
    // Leaving the game leaves the gate unanswered.
    if (shown(grownUpGate)) grownUpAnswered(false);
    if (container && pauseScreen) {
        addChild(pauseScreen);
        pauseScreen->init();
        MainGameState = "pause";
        if (!pausedBmp)
            pausedBmp = std::make_shared<engine::Picture>(
                snapshotWidth, snapshotHeight, std::vector<std::uint32_t>(snapshotWidth * snapshotHeight, opaqueWhite));
        snapshot::draw(*container, *pausedBmp);
        if (pausedBmp->parent() != pauseScreen.get()) pauseScreen->addChildAt(pausedBmp, 0);
        Paused = true;
        // The stage's clips stand still with its logic, so it resumes at the same moment.
        container->setFrozen(true);
    }
    setMusic(0);
    setEffects(0);
}

void Limelight::unpauseGame() {
    if (shown(pauseScreen)) {
        MainGameState = "game";
        pauseScreen->remove();
        playSound(SC::SOUND_SELECTION);
        Paused = false;
        removeChild(pauseScreen.get());
        ignoreTheSecondTap();  // the stage shows again under the finger
    }
    if (container) container->setFrozen(false);
    dropSnapshot();
    normalVolumes();
    if (gameIsActive) {
        if (!musicOff) setMusic(80);
        if (!soundOff) setEffects(80);
    }
    Paused = false;
    if (pauseHome) {
        pauseHome = false;
        createWelcome();
    }
}

// ---------------------------------------------------------------- application events

void Limelight::handleActive() {
    gameIsActive = true;
    // The ticks may have stood still while the application was away.
    if (engine::Stage* st = pressStage()) st->forgetPresses();
    if (engine::Platform* p = engine::platform()) p->setKeepAwake(true);
    if (!shown(pauseScreen)) normalVolumes();
}

void Limelight::handleDeactive() { pauseGame(); }

bool Limelight::onBackPressed() {
    // The back key leaves the gate first, whatever lies beneath it.
    if (shown(grownUpGate)) {
        grownUpAnswered(false);
        return true;
    }
    GameHost* h = host();
    if (!h || h->getGameState() != "play") return true;
    const std::string state = MainGameState;
    auto home = [this] {
        currentLevel = 1;
        Paused = false;
        createWelcome();
    };
    if (state == "play" || state == "game") {
        home();
    } else if (state == "lose") {
        if (youLose) youLose->remove();
        home();
    } else if (state == "win") {
        if (youWin) youWin->remove();
        home();
    } else if (state == "menu") {
        createExitScreen();
    } else if (state == "inst") {
        removeInstructionScreen();
    } else if (state == "setting") {
        removeSettingScreen();
    } else if (state == "credit") {
        removeCreditScreen();
    } else if (state == "pause") {
        unpauseGame();
    }
    return true;
}

// The platform has one slot per application event, which the host fills first. The
// controller chains itself behind what is there; a controller that is gone is skipped.
void Limelight::installBackKey() {
    engine::Platform* p = engine::platform();
    if (!p) return;
    auto& ev = p->events();
    ev.backKey = [prev = ev.backKey, raw = this, alive = std::weak_ptr<bool>(alive_)]() -> bool {
        if (alive.lock()) return raw->onBackPressed();
        return prev ? prev() : false;
    };
}

void Limelight::installAppListeners() {
    engine::Platform* p = engine::platform();
    if (!p || appListening_) return;
    appListening_ = true;
    auto& ev = p->events();
    ev.activate = [prev = ev.activate, raw = this, alive = std::weak_ptr<bool>(alive_)] {
        if (prev) prev();
        if (alive.lock()) raw->handleActive();
    };
    ev.deactivate = [prev = ev.deactivate, raw = this, alive = std::weak_ptr<bool>(alive_)] {
        if (prev) prev();
        if (alive.lock()) raw->handleDeactive();
    };
}

// ---------------------------------------------------------------- inspector

namespace {
std::string screenClassName(const engine::DisplayObject* o) {
    if (dynamic_cast<const Welcome_Limelight*>(o)) return "Welcome_Limelight";
    if (dynamic_cast<const Tutorial_Limelight*>(o)) return "Tutorial_Limelight";
    if (dynamic_cast<const Container_Limelight*>(o)) return "Container_Limelight";
    if (dynamic_cast<const YouWin_Limelight*>(o)) return "YouWin_Limelight";
    if (dynamic_cast<const YouLose_Limelight*>(o)) return "YouLose_Limelight";
    if (dynamic_cast<const Instruction_Limelight*>(o)) return "Instruction_Limelight";
    if (dynamic_cast<const SettingScreen_Limelight*>(o)) return "SettingScreen_Limelight";
    if (dynamic_cast<const CreditScreen_Limelight*>(o)) return "CreditScreen_Limelight";
    if (dynamic_cast<const ExitScreen_Limelight*>(o)) return "ExitScreen_Limelight";
    if (dynamic_cast<const PauseScreen_Limelight*>(o)) return "PauseScreen_Limelight";
    if (dynamic_cast<const GrownUpGate_Limelight*>(o)) return "GrownUpGate_Limelight";
    return o && !o->name().empty() ? o->name() : "object";
}
}  // namespace

void Limelight::exposeToInspector() {
    using engine::Inspector;
    for (const session::Field& f : session::fields()) {
        const session::Field* field = &f;
        Inspector::field(
            "session." + f.name, [field] { return session::get(*field); },
            [field](const std::string& v) { return session::set(*field, v); });
    }
    // An object, not a value: it can be read (whether it exists), never set from text.
    Inspector::field("session.soundController",
                     [] { return soundController ? std::string("SoundController_Limelight") : std::string("none"); });
    Inspector::field("music", [] { return soundController ? soundController->currentMusicName() : std::string("none"); });
    Inspector::field("sounds", [] {
        if (!soundController) return std::string("none");
        std::string out;
        for (const std::string& n : soundController->soundingEffects()) out += (out.empty() ? "" : " ") + n;
        return out.empty() ? std::string("none") : out;
    });
    Inspector::field("volume.music", [] {
        return soundController ? Inspector::format(soundController->musicVolumePercent()) : std::string("none");
    });
    Inspector::field("volume.effects", [] {
        return soundController ? Inspector::format(soundController->soundVolumePercent()) : std::string("none");
    });
    Inspector::field("game.started", [] { return Inspector::format(current() != nullptr); });
    Inspector::field("state", [] {
        Limelight* g = current();
        return g ? Inspector::format(g->MainGameState) : std::string("none");
    });
    Inspector::field("screens", [] {
        Limelight* g = current();
        if (!g || g->numChildren() == 0) return std::string("none");
        std::string out;
        for (const auto& c : g->children()) {
            if (!out.empty()) out += ' ';
            out += screenClassName(c.get());
        }
        return out;
    });
    Inspector::field("stage", [] {
        Limelight* g = current();
        if (!g || !g->container || !g->container->step) return std::string("none");
        return g->container->stepClass;
    });
    Inspector::provider(
        "stage.",
        [](const std::string& rest) -> std::optional<std::string> {
            Limelight* g = current();
            if (!g || !g->container || !g->container->step) return std::string("none");
            if (auto v = g->container->step->field(rest)) return v;
            if (const session::Field* f = session::find(rest)) return session::get(*f);
            return std::nullopt;
        },
        this);
}

void Limelight::hideFromInspector() {
    using engine::Inspector;
    for (const session::Field& f : session::fields()) Inspector::removeField("session." + f.name);
    for (const char* f : {"session.soundController", "state", "screens", "game.started", "stage", "music", "sounds",
                          "volume.music", "volume.effects"})
        Inspector::removeField(f);
    Inspector::removeProvider("stage.", this);
}
