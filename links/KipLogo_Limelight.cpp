#include "links/KipLogo_Limelight.h"

#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"
#include "links/URLHandler.h"

void KipLogo_Limelight::constructed() {
    // Without a site to lead to there is no logo to press.
    setVisible(!Limelight::showLogo && URLHandler::hasMainSite());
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
    if (!target || target->name() != "btnLogo" || !visible()) return;
    // The site opens only past the grown-up gate, which the controller holds.
    for (auto* p = parent(); p; p = p->parent())
        if (auto* game = dynamic_cast<Limelight*>(p)) return game->askGrownUp([] { URLHandler::openMainSiteURL(); });
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<KipLogo_Limelight>("KipLogo_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("KipLogo_Limelight"); }
} registration;
}  // namespace
