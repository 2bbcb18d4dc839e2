#pragma once
#include "engine/display/Clip.h"

// Settings over the welcome screen: Credits, Back, Rate (the portal's more-games page)
// and the maker's social page. The buttons are found by name wherever they sit.
class SettingScreen_Limelight : public engine::Clip {
public:
    void init();
    void removeListeners();
    bool listening() const;
    void onClick(engine::Event& e);
};
