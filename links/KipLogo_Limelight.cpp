/*
 * Opens the main site when the logo's button child is clicked, through the address URLHandler has
 * prepared for the current portal.
 */
#include "links/KipLogo_Limelight.h"

#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"
#include "links/URLHandler.h"

void KipLogo_Limelight::constructed() {
    setVisible(!Limelight::showLogo);
    stop();
    listen();
    // Frame 1 stops the logo and listens; kept for every later return to frame 1.
    addFrameScript(1, [](engine::Clip& c) {
        c.stop();
        static_cast<KipLogo_Limelight&>(c).listen();
    });
}

void KipLogo_Limelight::listen() {
    // The lambda holds a bare this, so the weak reference ties the listener to the clip's
    // lifetime.
    addListener(engine::EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
}

void KipLogo_Limelight::onClick(engine::Event& e) {
    auto* target = e.targetObject();
    // Clicks that land on another child, or whose target is gone, do nothing.
    if (target && target->name() == "btnLogo") URLHandler::openMainSiteURL();
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<KipLogo_Limelight>("KipLogo_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("KipLogo_Limelight"); }
} registration;
}  // namespace
