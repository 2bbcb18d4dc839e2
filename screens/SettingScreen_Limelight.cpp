/*
 * Shows the settings tiles that have somewhere to lead and turns presses into calls on the game
 * controller. init works out the visible links once, then starts listening; a change of addresses
 * shows only after init runs again. Presses arrive in onClick, which chooses by the name of the
 * element pressed. The two links that leave the game are handed to the controller as functions, to
 * be run by askGrownUp rather than here.
 */
#include "screens/SettingScreen_Limelight.h"

#include <vector>

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"
#include "links/URLHandler.h"
#include "screens/ScreenSupport.h"

using engine::EventType;
using SC = SoundController_Limelight;

namespace {
// The first object of that name below `in`, nearest first.
engine::DisplayObject* below(engine::Container& in, std::string_view name) {
    // Searches one whole level before going deeper, so the match with the fewest steps from `in`
    // wins even when an earlier sibling hides the same name further down.
    std::vector<engine::Container*> level{&in};
    while (!level.empty()) {
        std::vector<engine::Container*> next;
        for (engine::Container* c : level)
            for (const auto& child : c->children()) {
                if (child->name() == name) return child.get();
                if (auto* box = child->asContainer()) next.push_back(box);
            }
        level = std::move(next);
    }
    return nullptr;
}
}  // namespace

void SettingScreen_Limelight::init() {
    showLinks();
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
}

void SettingScreen_Limelight::showLinks() {
    struct Item {
        const char* tile;
        const char* button;
        bool shown;
    };
    const Item items[] = {
        {"rateTile", "BtnRate", URLHandler::hasStorePage()},
        {"friendsTile", "BtnFacebook", URLHandler::hasFriendsPage()},
        {"creditTile", "BtnCredit", true},
    };
    // Only visible tiles take a place. Three sit at x 260, 400 and 540; two at 330 and 470; one at
    // 400. With none, the placing loop does not run.
    std::vector<engine::DisplayObject*> row;
    for (const Item& it : items) {
        engine::DisplayObject* tile = childByName(it.tile);
        // Without a tile the button itself is hidden or shown, but it stays where it was drawn,
        // since only tiles are moved.
        engine::DisplayObject* shown = tile ? tile : below(*this, it.button);
        if (!shown) continue;
        shown->setVisible(it.shown);
        if (tile && it.shown) row.push_back(tile);
    }
    // The tiles left share the row, centred under the title.
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->setX(rowCentre + (double(i) - double(row.size() - 1) / 2) * tileSpacing);
}

void SettingScreen_Limelight::removeListeners() { removeListener(EventType::Click, this); }

bool SettingScreen_Limelight::listening() const { return hasListener(EventType::Click, this); }

void SettingScreen_Limelight::onClick(engine::Event& e) {
    const std::string name = screens::targetName(e);
    // Null when the screen is shown outside a controller; a press then still sounds but opens
    // nothing.
    Limelight* game = screens::controllerOf(this);
    if (name == "BtnBack") {
        removeListeners();
        if (game) game->removeSettingScreen();
        screens::playSound(SC::SOUND_SELECTION);
    } else if (name == "BtnCredit") {
        // The credits cover this screen, which keeps listening for their return.
        if (game) game->createCreditScreen();
        screens::playSound(SC::SOUND_SELECTION);
    } else if (name == "BtnFacebook") {
        // A page of its own, whatever the portal; past the grown-up gate.
        if (game && URLHandler::hasFriendsPage()) game->askGrownUp([] { URLHandler::openFriendsPage(); });
        screens::playSound(SC::SOUND_SELECTION);
    } else if (name == "BtnRate") {
        // This game's page in the device's own store; past the grown-up gate.
        if (game && URLHandler::hasStorePage()) game->askGrownUp([] { URLHandler::openStorePage(); });
        screens::playSound(SC::SOUND_SELECTION);
    }
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<SettingScreen_Limelight>("SettingScreen_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("SettingScreen_Limelight"); }
} registration;
}  // namespace
