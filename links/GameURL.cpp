/*
 * Fills the link table from the build configuration; a repeated key keeps its last row.
 */
#include "links/GameURL.h"

#include "game/BuildConfig.h"

GameURL::GameURL() {
    for (const auto& g : BuildConfig::links::games)
        gamesurls[g.key] = {{"GP", g.gp}, {"APPS", g.apps}, {"AZS", g.azs}, {"KSP", g.ksp}, {"LRM", g.lrm}};
}
