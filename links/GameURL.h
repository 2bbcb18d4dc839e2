#pragma once
#include <map>
#include <string>

// The game link table: for each game key, that game's page on each portal ("GP",
// "APPS", "AZS", and on the web portals "KSP", "LRM"). An empty address means the game
// has no page there. This game links no other game, so it has no rows.
class GameURL {
public:
    GameURL();
    std::map<std::string, std::map<std::string, std::string>> gamesurls;
};
