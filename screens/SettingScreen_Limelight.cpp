/*
 * Sends each button of the settings to its action: back and credits go to the controller, the
 * other two to a web page. Only Back detaches the listener; after the rest the screen stays
 * active.
 */
#include "screens/SettingScreen_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "game/BuildConfig.h"
#include "game/Limelight.h"
#include "links/URLHandler.h"
#include "screens/ScreenSupport.h"

using engine::EventType;
using SC = SoundController_Limelight;

void SettingScreen_Limelight::init() {
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
}

void SettingScreen_Limelight::removeListeners() { removeListener(EventType::Click, this); }

bool SettingScreen_Limelight::listening() const { return hasListener(EventType::Click, this); }

void SettingScreen_Limelight::onClick(engine::Event& e) {
    const std::string name = screens::targetName(e);
    Limelight* game = screens::controllerOf(this);
    if (name == "BtnBack") {
        // Detached before the removal, so a second click cannot request it again.
        removeListeners();
        if (game) game->removeSettingScreen();
        screens::playSound(SC::SOUND_SELECTION);
    } else if (name == "BtnCredit") {
        // The credits cover this screen, which keeps listening for their return.
        if (game) game->createCreditScreen();
        screens::playSound(SC::SOUND_SELECTION);
    } else if (name == "BtnFacebook") {
        // A page of its own, whatever the portal.
        URLHandler::openAddress(BuildConfig::links::settingsSocial);
        // Plays whether or not the page could be opened, since the result of openAddress is not
        // looked at.
        screens::playSound(SC::SOUND_SELECTION);
    } else if (name == "BtnRate") {
        // Opens the current portal's list of games, so nothing happens before setPortal has
        // prepared that request.
        URLHandler::openAPKMoreGames();
        screens::playSound(SC::SOUND_SELECTION);
    }
}

namespace {
// A static object ties the registry entry to the lifetime of this code: added when statics are
// built, removed when they are destroyed.
struct Registration {
    Registration() { engine::ClassRegistry::add<SettingScreen_Limelight>("SettingScreen_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("SettingScreen_Limelight"); }
} registration;
}  // namespace
