#pragma once
// Addresses for every link, as a build that sets them all has them, for tests of what
// the buttons that lead out do (a default build has none). While a UseTestLinks lives,
// the link handler takes these instead of the build's.
#include "links/LinkSettings.h"
#include "links/URLHandler.h"

inline LinkSettings testLinks() {
    const std::string at = "https://limelight-game.example/";
    LinkSettings s;
    s.site = at + "site";
    s.friends = at + "friends";
    s.storeAndroid = at + "store/android";
    s.storeIos = at + "store/ios";
    s.storeAmazon = at + "store/amazon";
    s.moreGamesAndroid = at + "more/android";
    s.moreGamesIos = at + "more/ios";
    s.moreGamesAmazon = at + "more/amazon";
    s.company = at + "company";
    s.portal = at + "portal";
    s.portalMoreGames = at + "portal/more";
    s.portalDownload = at + "portal/download";
    s.portalSocial = at + "portal/social";
    s.siteGames = at + "site/games";
    s.siteDownload = at + "site/download";
    s.siteSocial = at + "site/social";
    return s;
}

struct UseTestLinks {
    explicit UseTestLinks(LinkSettings s = testLinks())
        : links(std::move(s)), before(URLHandler::addressesInUse()) {
        URLHandler::useAddresses(&links);
    }
    ~UseTestLinks() { URLHandler::useAddresses(before); }
    UseTestLinks(const UseTestLinks&) = delete;
    UseTestLinks& operator=(const UseTestLinks&) = delete;
    LinkSettings links;
    const LinkSettings* before;
};
