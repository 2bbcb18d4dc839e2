// The session state: static fields shared by the controller, screens, stages and clips.
#include <charconv>
#include <optional>
#include <variant>
#include <vector>

#include "audio/SoundController_Limelight.h"
#include "audio/SoundSymbol1_Limelight.h"
#include "audio/SoundSymbol_Limelight.h"
#include "engine/core/Inspector.h"
#include "game/Limelight.h"
#include "flow/SessionFields.h"

// Holds the one copy of the session state that the rest of the game reads and writes directly, and
// offers the same fields by name as text. The definitions give the launch values, resetSession
// writes them again, and fields() lists each value's address, which find, get and set work
// through. A new field therefore needs a definition, a line in the reset and an entry in the
// table. The sound controller is in neither the reset nor the table.
std::shared_ptr<SoundController_Limelight> Limelight::soundController;
int Limelight::currentLevel = 1;
bool Limelight::Paused = false;
bool Limelight::pauseHome = false;
bool Limelight::gameIsActive = false;
bool Limelight::musicOff = false;
bool Limelight::soundOff = false;
int Limelight::totalScore1 = 0, Limelight::totalScore2 = 0, Limelight::totalScore3 = 0, Limelight::totalScore4 = 0;
int Limelight::star = 0, Limelight::star1 = 0, Limelight::star2 = 0, Limelight::star3 = 0, Limelight::star4 = 0;
bool Limelight::starFlag = false;
bool Limelight::isLevelUp = false;
bool Limelight::replayFlag = false;
bool Limelight::returnFlag = false;
int Limelight::styleNo = 1;
int Limelight::shadeNo = 1;
std::string Limelight::cheekFrame = "blank";
std::string Limelight::lipFrame = "fr_1";
int Limelight::lTime = 0, Limelight::lScore = 0, Limelight::barFrame = 0, Limelight::initCnt = 0, Limelight::poseCnt = 0;
bool Limelight::isPos1 = false, Limelight::isPos2 = false, Limelight::isPos3 = false;
bool Limelight::isLight = false, Limelight::isCam = false, Limelight::isDir = false, Limelight::isBox = false,
     Limelight::isChange = false;
// The one flag that starts true, so it cannot join the chained false assignments in resetSession.
bool Limelight::isMakeUp = true;
std::string Limelight::gameState;
bool Limelight::showLogo = false;

namespace {
// Looks the controller up at each call, so it may be handed out before one exists. With no
// controller the call does nothing and the percentage is not kept for later.
void setMusicVolume(int percent) {
    if (auto& sc = Limelight::soundController) sc->setMusicVolume(percent);
}
void setSoundVolume(int percent) {
    if (auto& sc = Limelight::soundController) sc->setSoundVolume(percent);
}
// The mute toggles keep the session's flags and set the sound controller's volumes.
[[maybe_unused]] const bool togglesHanded = [] {
    // Runs during static initialisation, while soundController is still empty. The flag goes by
    // address, so both sides work on the same bool.
    SoundSymbol_Limelight::hand({&Limelight::musicOff, setMusicVolume});
    SoundSymbol1_Limelight::hand({&Limelight::soundOff, setSoundVolume});
    return true;
}();
}  // namespace

// Must repeat the initial values above by hand; nothing ties the two lists together.
void Limelight::resetSession() {
    // The sound controller lives for the run; everything else starts over.
    currentLevel = 1;
    Paused = pauseHome = gameIsActive = musicOff = soundOff = false;
    totalScore1 = totalScore2 = totalScore3 = totalScore4 = 0;
    star = star1 = star2 = star3 = star4 = 0;
    starFlag = isLevelUp = replayFlag = returnFlag = false;
    // These two count from 1, like currentLevel, so they stay out of the zero chains.
    styleNo = shadeNo = 1;
    cheekFrame = "blank";
    lipFrame = "fr_1";
    lTime = lScore = barFrame = initCnt = poseCnt = 0;
    isPos1 = isPos2 = isPos3 = false;
    isLight = isCam = isDir = isBox = isChange = false;
    isMakeUp = true;
    gameState.clear();
    showLogo = false;
}

namespace session {

const std::vector<Field>& fields() {
    // Built on the first call and const afterwards, so pointers to its entries stay valid. It
    // stores addresses, so a change made directly in the game shows at the next get.
    static const std::vector<Field> all = {
        {"currentLevel", &Limelight::currentLevel},
        {"Paused", &Limelight::Paused},
        {"pauseHome", &Limelight::pauseHome},
        {"gameIsActive", &Limelight::gameIsActive},
        {"musicOff", &Limelight::musicOff},
        {"soundOff", &Limelight::soundOff},
        {"totalScore1", &Limelight::totalScore1},
        {"totalScore2", &Limelight::totalScore2},
        {"totalScore3", &Limelight::totalScore3},
        {"totalScore4", &Limelight::totalScore4},
        {"star", &Limelight::star},
        {"star1", &Limelight::star1},
        {"star2", &Limelight::star2},
        {"star3", &Limelight::star3},
        {"star4", &Limelight::star4},
        {"starFlag", &Limelight::starFlag},
        {"isLevelUp", &Limelight::isLevelUp},
        {"replayFlag", &Limelight::replayFlag},
        {"returnFlag", &Limelight::returnFlag},
        {"styleNo", &Limelight::styleNo},
        {"shadeNo", &Limelight::shadeNo},
        {"cheekFrame", &Limelight::cheekFrame},
        {"lipFrame", &Limelight::lipFrame},
        {"lTime", &Limelight::lTime},
        {"lScore", &Limelight::lScore},
        {"barFrame", &Limelight::barFrame},
        {"initCnt", &Limelight::initCnt},
        {"poseCnt", &Limelight::poseCnt},
        {"isPos1", &Limelight::isPos1},
        {"isPos2", &Limelight::isPos2},
        {"isPos3", &Limelight::isPos3},
        {"isLight", &Limelight::isLight},
        {"isCam", &Limelight::isCam},
        {"isDir", &Limelight::isDir},
        {"isBox", &Limelight::isBox},
        {"isChange", &Limelight::isChange},
        {"isMakeUp", &Limelight::isMakeUp},
        {"gameState", &Limelight::gameState},
        {"showLogo", &Limelight::showLogo},
    };
    return all;
}

// Linear search for an exact, case-sensitive name: "Paused" is found, "paused" gives null.
const Field* find(std::string_view name) {
    // The reference matters: with a copy, the returned pointer would dangle.
    for (const auto& f : fields())
        if (f.name == name) return &f;
    return nullptr;
}

// get_if yields a pointer to the stored pointer, hence the double dereference. With int and bool
// ruled out, only the string alternative is left.
std::string get(const Field& f) {
    if (auto* i = std::get_if<int*>(&f.value)) return engine::Inspector::format(**i);
    if (auto* b = std::get_if<bool*>(&f.value)) return engine::Inspector::format(**b);
    return engine::Inspector::format(**std::get_if<std::string*>(&f.value));
}

bool set(const Field& f, const std::string& text) {
    if (auto* i = std::get_if<int*>(&f.value)) {
        // Parsed into a local first, so a refused text leaves the field alone.
        int v = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be used up: "12" is stored, but "12a" stops at the a and is refused,
        // as are empty text, a leading space or plus sign, and a number too large for int.
        if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return false;
        **i = v;
        return true;
    }
    if (auto* b = std::get_if<bool*>(&f.value)) {
        // Only these four spellings count; "True" or "2" is refused.
        if (text == "true" || text == "1") **b = true;
        else if (text == "false" || text == "0") **b = false;
        else return false;
        return true;
    }
    **std::get_if<std::string*>(&f.value) = text == "\"\"" ? std::string{} : text;
    // A string field takes any text, so this path cannot fail. Two quote characters alone store an
    // empty string; other text goes in as it is, quotes included.
    return true;
}

}  // namespace session
