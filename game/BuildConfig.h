#pragma once
#include <vector>

// Build-time configuration: the platform of the build, the analytics tracking id and
// every web address the game can open. Change them here and rebuild; nothing is read
// at run time. The defaults are this project's own pages.
namespace BuildConfig {

// "android", "amz" or "ios". Decides the visible area, frame rate and portal.
#ifdef LIMELIGHT_PLATFORM
inline constexpr const char* platform = LIMELIGHT_PLATFORM;
#else
inline constexpr const char* platform = "android";
#endif

// Identifies this game to the screen-view analytics; empty turns tracking off.
inline constexpr const char* analyticsTrackingId = "LL-0001";

namespace links {

inline constexpr const char* site = "https://limelight-game.example";

// More-games pages: the two web portals and the developer pages in the three stores.
inline constexpr const char* kspMore = "https://limelight-game.example/portal/more-games";
inline constexpr const char* lrmBase = "https://limelight-game.example/games";
inline constexpr const char* gpMore = "https://limelight-game.example/stores/android";
inline constexpr const char* appsMore = "https://limelight-game.example/stores/ios";
inline constexpr const char* azsMore = "https://limelight-game.example/stores/amazon";

// Download-more-games pages of the web portals.
inline constexpr const char* kspAddGames = "https://limelight-game.example/portal/download";
inline constexpr const char* lrmAddGames = "https://limelight-game.example/games/download";

// Home pages of the web portals (the brand logo leads here).
inline constexpr const char* kspLogo = "https://limelight-game.example/portal";
inline constexpr const char* lrmLogo = "https://limelight-game.example/";

// Social pages of the web portals; the settings screen's social button opens one.
inline constexpr const char* kspSocial = "https://limelight-game.example/portal/community";
inline constexpr const char* lrmSocial = "https://limelight-game.example/community";

// The settings screen's social button: a page of its own, whatever the portal.
inline constexpr const char* settingsSocial = "https://limelight-game.example/social";

// The company site.
inline constexpr const char* companySite = "https://limelight-game.example/about";

// Category pages of the web portals; "" = no page there.
struct Category {
    const char* name;
    const char* ksp;
    const char* lrm;
};
inline const std::vector<Category> categories = {
    {"doctor", "", "https://limelight-game.example/games/doctor-games"},
    {"pet", "", "https://limelight-game.example/games/pet-games"},
    {"baby-care", "", "https://limelight-game.example/games/baby-care-games"},
    {"grooming", "", "https://limelight-game.example/games/grooming-games"},
    {"learning", "", "https://limelight-game.example/games/learning-games"},
    {"preschool", "", "https://limelight-game.example/games/preschool-games"},
    {"kids", "", "https://limelight-game.example/games/kids-games"},
    {"party", "", "https://limelight-game.example/games/party-games"},
    {"adventure", "", "https://limelight-game.example/games/adventure-games"},
    {"baby-pippa", "https://limelight-game.example/portal/baby-pippa", ""},
};

// Other games' pages per portal; "" = no page there. This game has no siblings to link.
struct Game {
    const char* key;
    const char* gp;
    const char* apps;
    const char* azs;
    const char* ksp;
    const char* lrm;
};
inline const std::vector<Game> games = {};

}  // namespace links
}  // namespace BuildConfig
