#pragma once
#include "engine/display/Clip.h"

// The credits over the settings; Back returns to the settings. Its link elements
// (`ourURL`, `btnLRMUrl`, `btnKSPUrl`) carry no action.
class CreditScreen_Limelight : public engine::Clip {
public:
    void init();
    void removeListeners();
    bool listening() const;
    void onClick(engine::Event& e);
};
