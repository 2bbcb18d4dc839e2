#pragma once
#include <string>

// The web addresses the game may open, fixed when it is built: each comes from the
// CMake cache variable LIMELIGHT_URL_<NAME> (links/LinkSettings.cmake) and is empty
// unless that is set. An empty address means there is none: the button that would open
// it is not shown.
struct LinkSettings {
    std::string site;              // SITE: the maker's site, the brand logo
    std::string friends;           // FRIENDS: the settings' Friends button
    std::string storeAndroid;      // STORE_ANDROID: this game in Google Play (Rate us)
    std::string storeIos;          // STORE_IOS: this game in the App Store (Rate us)
    std::string storeAmazon;       // STORE_AMAZON: this game in the Amazon Appstore (Rate us)
    std::string moreGamesAndroid;  // MORE_GAMES_ANDROID: the maker's developer page there
    std::string moreGamesIos;      // MORE_GAMES_IOS
    std::string moreGamesAmazon;   // MORE_GAMES_AMAZON
    std::string company;           // COMPANY: the maker's company site
    std::string portal;            // PORTAL: home page of the first web portal
    std::string portalMoreGames;   // PORTAL_MORE_GAMES
    std::string portalDownload;    // PORTAL_DOWNLOAD
    std::string portalSocial;      // PORTAL_SOCIAL
    std::string siteGames;         // SITE_GAMES: games page of the second web portal
    std::string siteDownload;      // SITE_DOWNLOAD
    std::string siteSocial;        // SITE_SOCIAL
};

// The addresses this build was configured with.
const LinkSettings& builtLinkSettings();
