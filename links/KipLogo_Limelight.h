#pragma once
#include "engine/display/Clip.h"

// The brand logo button (`circleLogo` on the tutorial, the pause screen and every
// stage). Its pressable part is the child `btnLogo`, which opens the main site past the
// grown-up gate. Hidden from creation on when the host asked for logos to be hidden or
// the build has no site to open; a logo already created does not follow a later change.
class KipLogo_Limelight : public engine::Clip {
public:
    void onClick(engine::Event& e);

protected:
    void constructed() override;

private:
    void listen();
};
