#pragma once
#include "engine/display/Clip.h"

// Settings over the welcome screen: Credits, Back, Rate us (this game's page in the
// device's own store) and Friends (the maker's page for friends); the last two lead out
// of the game past the grown-up gate. A link the build has no address for (and Rate us
// where there is no store: a desktop, a browser) is not shown, and the tiles left share
// the row. The buttons are found by name wherever they sit; a button on a tile
// (`rateTile`, `friendsTile`, `creditTile`) hides with its tile.
class SettingScreen_Limelight : public engine::Clip {
public:
    void init();
    void removeListeners();
    bool listening() const;
    void onClick(engine::Event& e);

    // Where the tiles' row is centred, and how far apart the tiles sit.
    static constexpr double rowCentre = 400, tileSpacing = 140;

private:
    void showLinks();
};
