/*
 * Chooses web addresses by portal and passes them to the platform's browser. The constructor
 * copies the configured addresses into static tables, setPortal then picks the current ones and
 * wraps them as requests, and the open functions read either those requests or the tables. The
 * order matters: setPortal works from what the constructor stored, and the requests stay empty
 * until it has run. Every opening ends in openAddress, which does the checking.
 */
#include "links/URLHandler.h"

#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"
#include "game/BuildConfig.h"

std::string URLHandler::PORTAL;
std::string URLHandler::CATEGORY;
std::string URLHandler::gameName;
std::string URLHandler::KSPMore, URLHandler::LRMMore, URLHandler::GPMore, URLHandler::APPSMore,
    URLHandler::AZSMore;
std::string URLHandler::KSPAddGames, URLHandler::LRMAddGames;
std::string URLHandler::KSPLogo, URLHandler::LRMLogo;
std::string URLHandler::KSPFBLogo, URLHandler::LRMFBLogo;
std::string URLHandler::playmoregamesURL, URLHandler::addgamesURL, URLHandler::mainsiteURL, URLHandler::FBURL;
std::string URLHandler::siteURL;
std::string URLHandler::googlePlayURL;
URLHandler::URLRequest URLHandler::playmoregamesURLRequest, URLHandler::googlePlayURLRequest,
    URLHandler::addmoreURLRequest, URLHandler::siteURLRequest, URLHandler::mainsiteURLRequest, URLHandler::FBURLRequest;
GameURL URLHandler::gameURLS;
std::map<std::string, URLHandler::PortalPages> URLHandler::categoryArray;

const std::vector<std::string>& URLHandler::categoryNames() {
    static const std::vector<std::string> names = {"doctor",  "pet",       "baby-care", "grooming",  "learning",
                                                   "preschool", "kids",    "party",     "adventure", "baby-pippa"};
    return names;
}

// Writes only static state, so the object itself carries nothing. Running it again resets the
// tables and mainsiteURL but leaves PORTAL and the prepared requests alone, so setPortal has to
// follow before the new addresses are used.
URLHandler::URLHandler() {
    namespace cfg = BuildConfig::links;
    KSPMore = cfg::kspMore;
    GPMore = cfg::gpMore;
    APPSMore = cfg::appsMore;
    AZSMore = cfg::azsMore;
    KSPAddGames = cfg::kspAddGames;
    LRMAddGames = cfg::lrmAddGames;
    KSPLogo = cfg::kspLogo;
    LRMLogo = cfg::lrmLogo;
    KSPFBLogo = cfg::kspSocial;
    LRMFBLogo = cfg::lrmSocial;
    siteURL = cfg::companySite;
    // Until a portal is chosen the logo leads to the first web portal.
    mainsiteURL = KSPLogo;

    gameURLS = GameURL();
    // Without a category the portal's own games page is the sensible target, rather than
    // an address for a category that does not exist.
    std::string base = cfg::lrmBase;
    // CATEGORY is read here only, so it has to be set before construction to count. With "pet" the
    // result is the base followed by "/pet-games".
    LRMMore = CATEGORY.empty() ? base : base + "/" + CATEGORY + "-games";

    categoryArray.clear();
    for (const auto& name : categoryNames()) {
        // A category without a configured row keeps two empty pages. It is still a known category,
        // so openPlayMoreGames falls back to the main site for it instead of ignoring the call.
        PortalPages pages{{"KSP", ""}, {"LRM", ""}};
        for (const auto& c : cfg::categories)
            if (name == c.name) pages = {{"KSP", c.ksp}, {"LRM", c.lrm}};
        categoryArray[name] = pages;
    }
}

// Matches the portal code exactly. The three store portals share the LRM logo address and leave
// addgamesURL and FBURL as they were. An unknown code changes no address, yet it is stored in
// PORTAL and the requests are still rebuilt.
void URLHandler::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    if (portalName == "KSP") {
        playmoregamesURL = KSPMore;
        addgamesURL = KSPAddGames;
        mainsiteURL = KSPLogo;
        FBURL = KSPFBLogo;
    } else if (portalName == "LRM") {
        playmoregamesURL = LRMMore;
        addgamesURL = LRMAddGames;
        mainsiteURL = LRMLogo;
        FBURL = LRMFBLogo;
    } else if (portalName == "GP") {
        playmoregamesURL = GPMore;
        mainsiteURL = LRMLogo;
    } else if (portalName == "APPS") {
        playmoregamesURL = APPSMore;
        mainsiteURL = LRMLogo;
    } else if (portalName == "AZS") {
        playmoregamesURL = AZSMore;
        mainsiteURL = LRMLogo;
    }
    // The requests are copies, so a later change to one of these strings has no effect until
    // setPortal runs again.
    playmoregamesURLRequest = {playmoregamesURL};
    googlePlayURLRequest = {googlePlayURL};
    addmoreURLRequest = {addgamesURL};
    siteURLRequest = {siteURL};
    mainsiteURLRequest = {mainsiteURL};
    FBURLRequest = {FBURL};
}

bool URLHandler::openAddress(const std::string& address, bool newWindow) {
    // Checked here as well as by the platform: a bad configured address never leaves the game.
    if (!engine::isOpenableAddress(address)) return false;
    engine::Platform* p = engine::platform();
    return p && p->openUrl(address, newWindow);
}

// Tells two kinds of "no page" apart: known is false when the game has no row at all, while a
// known game without an address for the portal gives an empty string. Using find keeps lookups
// from adding rows to the table.
std::string URLHandler::gamePage(const std::string& gamename, const std::string& portal, bool& known) {
    auto it = gameURLS.gamesurls.find(gamename);
    known = it != gameURLS.gamesurls.end();
    if (!known) return {};
    auto jt = it->second.find(portal);
    return jt == it->second.end() ? std::string{} : jt->second;
}

void URLHandler::getGameLink(const std::string& gamename) {
    bool known = false;
    std::string page = gamePage(gamename, PORTAL, known);
    if (!known) return;
    // A known game without a page on this portal leads to the portal's list of games instead.
    if (page.empty()) page = playmoregamesURLRequest.url;
    openAddress(page);
}

void URLHandler::openPlayMoreGames(const std::string& categoryName) {
    auto it = categoryArray.find(categoryName);
    if (it == categoryArray.end()) return;
    // Only the KSP and LRM codes have entries here, so on a store portal this lookup misses and
    // the main site opens.
    auto jt = it->second.find(PORTAL);
    if (jt != it->second.end() && !jt->second.empty())
        openAddress(jt->second);
    else
        openAddress(mainsiteURLRequest.url);
}

void URLHandler::openAPKMoreGames() { openAddress(playmoregamesURLRequest.url); }

void URLHandler::openGooglePlayBtn(const std::string& gamename) {
    bool known = false;
    std::string page = gamePage(gamename, "GP", known);
    if (!known) return;
    // Falls back whenever the page could not be opened, including a refusal by the platform. The
    // Apple and Amazon versions fall back only when the page is empty.
    if (!openAddress(page)) openAddress(GPMore);
}

void URLHandler::openApplePlayBtn(const std::string& gamename) {
    bool known = false;
    std::string page = gamePage(gamename, "APPS", known);
    if (!known) return;
    openAddress(page.empty() ? APPSMore : page);
}

void URLHandler::openAmazonBtn(const std::string& gamename) {
    bool known = false;
    std::string page = gamePage(gamename, "AZS", known);
    if (!known) return;
    openAddress(page.empty() ? AZSMore : page);
}

void URLHandler::openSiteURL() { openAddress(siteURLRequest.url); }
void URLHandler::openAddMoreGames() { openAddress(addmoreURLRequest.url); }
void URLHandler::openMainSiteURL() { openAddress(mainsiteURLRequest.url); }
void URLHandler::openFBURL() { openAddress(FBURLRequest.url); }

void URLHandler::openPictureAuthorURL(const std::string& url) {
    // The length is unsigned, so a shorter text would wrap size() - 3 round to a huge count. A
    // text of 12 characters yields the 9 that start at index 1; one of exactly 3 yields an empty
    // address.
    if (url.size() < 3) return;
    openAddress(url.substr(1, url.size() - 3), true);
}
