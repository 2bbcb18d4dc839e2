/*
 * Keeps the web addresses the game may open and opens them only while a grown-up's permission
 * stands. The settings are copied into static strings by fill, which blanks the unusable ones;
 * setPortal then picks the set for one portal and copies it into the request objects. Most of the
 * opening methods read those requests, so a portal has to be chosen after filling for new
 * addresses to reach them. Every opening ends in openAddress, which works only inside withGrownUp
 * and uses the permission up when the platform accepts.
 */
#include "links/URLHandler.h"

#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"

// Both are inputs as well as state: useAddresses applies PORTAL again after a refill, and fill
// builds LRMMore from CATEGORY, so a changed category shows only after the next fill and
// setPortal.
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
std::string URLHandler::GPStorePage, URLHandler::APPSStorePage, URLHandler::AZSStorePage, URLHandler::storePageURL;
std::string URLHandler::friendsURL;
URLHandler::URLRequest URLHandler::playmoregamesURLRequest, URLHandler::googlePlayURLRequest,
    URLHandler::addmoreURLRequest, URLHandler::siteURLRequest, URLHandler::mainsiteURLRequest, URLHandler::FBURLRequest,
    URLHandler::storePageURLRequest;
GameURL URLHandler::gameURLS;
std::map<std::string, URLHandler::PortalPages> URLHandler::categoryArray;
// A permission for one departure: withGrownUp grants it, and the first address the platform
// accepts spends it.
bool URLHandler::grownUpLeave_ = false;

namespace {
const LinkSettings* chosenAddresses = nullptr;  // null: the build's

// An address the platform would refuse is as good as none: its button is not shown.
std::string usable(const std::string& address) { return engine::isOpenableAddress(address) ? address : std::string{}; }
}  // namespace

// These names become the keys of categoryArray, so openPlayMoreGames ignores any category not
// listed here.
const std::vector<std::string>& URLHandler::categoryNames() {
    static const std::vector<std::string> names = {"doctor",  "pet",       "baby-care", "grooming",  "learning",
                                                   "preschool", "kids",    "party",     "adventure", "baby-pippa"};
    return names;
}

// Constructing an object refills the static addresses shared by all users of the class. The
// request objects keep their values until setPortal runs.
URLHandler::URLHandler() { fill(chosenAddresses ? *chosenAddresses : builtLinkSettings()); }

// Only the pointer is kept, and later constructions read through it, so the settings must outlive
// their use here. Null goes back to the build's addresses.
void URLHandler::useAddresses(const LinkSettings* settings) {
    chosenAddresses = settings;
    fill(settings ? *settings : builtLinkSettings());
    // The refill has put mainsiteURL back to the first web portal's address and left the requests
    // as they were; choosing the same portal again brings both up to date.
    if (!PORTAL.empty()) setPortal(PORTAL);
}

const LinkSettings* URLHandler::addressesInUse() { return chosenAddresses; }

void URLHandler::fill(const LinkSettings& cfg) {
    KSPMore = usable(cfg.portalMoreGames);
    GPMore = usable(cfg.moreGamesAndroid);
    APPSMore = usable(cfg.moreGamesIos);
    AZSMore = usable(cfg.moreGamesAmazon);
    KSPAddGames = usable(cfg.portalDownload);
    LRMAddGames = usable(cfg.siteDownload);
    KSPLogo = usable(cfg.portal);
    LRMLogo = usable(cfg.site);
    KSPFBLogo = usable(cfg.portalSocial);
    LRMFBLogo = usable(cfg.siteSocial);
    siteURL = usable(cfg.company);
    GPStorePage = usable(cfg.storeAndroid);
    APPSStorePage = usable(cfg.storeIos);
    AZSStorePage = usable(cfg.storeAmazon);
    friendsURL = usable(cfg.friends);
    // Until a portal is chosen the logo leads to the first web portal.
    mainsiteURL = KSPLogo;

    gameURLS = GameURL();
    // Without a category the portal's own games page is the sensible target, rather than
    // an address for a category that does not exist.
    const std::string base = usable(cfg.siteGames);
    // With the category "pet" the base gains "/pet-games". An empty base stays empty, so no
    // address is made of the suffix alone.
    LRMMore = CATEGORY.empty() || base.empty() ? base : base + "/" + CATEGORY + "-games";

    // The category pages are the maker's data; this game links none of them, so every
    // category leads to the main site.
    categoryArray.clear();
    for (const auto& name : categoryNames()) categoryArray[name] = PortalPages{{"KSP", ""}, {"LRM", ""}};
}

// The web portals clear the store page, and the three app stores share the LRM logo address. A
// name that matches no branch is still stored in PORTAL, but the address strings stay as they
// were.
void URLHandler::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    if (portalName == "KSP") {
        playmoregamesURL = KSPMore;
        addgamesURL = KSPAddGames;
        mainsiteURL = KSPLogo;
        FBURL = KSPFBLogo;
        storePageURL.clear();
    } else if (portalName == "LRM") {
        playmoregamesURL = LRMMore;
        addgamesURL = LRMAddGames;
        mainsiteURL = LRMLogo;
        FBURL = LRMFBLogo;
        storePageURL.clear();
    } else if (portalName == "GP") {
        playmoregamesURL = GPMore;
        mainsiteURL = LRMLogo;
        storePageURL = GPStorePage;
    } else if (portalName == "APPS") {
        playmoregamesURL = APPSMore;
        mainsiteURL = LRMLogo;
        storePageURL = APPSStorePage;
    } else if (portalName == "AZS") {
        playmoregamesURL = AZSMore;
        mainsiteURL = LRMLogo;
        storePageURL = AZSStorePage;
    }
    // The requests are copies taken after the choice above, so a later change to one of the
    // strings does not reach them until this runs again.
    playmoregamesURLRequest = {playmoregamesURL};
    googlePlayURLRequest = {googlePlayURL};
    addmoreURLRequest = {addgamesURL};
    siteURLRequest = {siteURL};
    mainsiteURLRequest = {mainsiteURL};
    FBURLRequest = {FBURL};
    storePageURLRequest = {storePageURL};
}

bool URLHandler::hasMainSite() { return engine::isOpenableAddress(mainsiteURLRequest.url); }

// Needs a platform in place, one with an app store, and an openable page for the chosen portal;
// the null test comes first because the platform may not be set.
bool URLHandler::hasStorePage() {
    engine::Platform* p = engine::platform();
    return p && p->hasAppStore() && engine::isOpenableAddress(storePageURLRequest.url);
}

// The friends page is the same for every portal, so this is right as soon as fill has run.
bool URLHandler::hasFriendsPage() { return engine::isOpenableAddress(friendsURL); }

// The permission lasts only while open runs, so an opening put off until later is refused. A
// successful openAddress clears the flag, which is how the result is known; an empty function
// gives false.
bool URLHandler::withGrownUp(const std::function<void()>& open) {
    grownUpLeave_ = true;
    if (open) open();
    const bool handedOn = !grownUpLeave_;
    grownUpLeave_ = false;
    return handedOn;
}

bool URLHandler::openAddress(const std::string& address, bool newWindow) {
    // Checked here as well as by the platform: a bad configured address never leaves the game.
    if (!grownUpLeave_ || !engine::isOpenableAddress(address)) return false;
    engine::Platform* p = engine::platform();
    // A refusal by the platform leaves the permission standing, so the caller can try another
    // address within the same withGrownUp. After a success a second opening is refused.
    if (!p || !p->openUrl(address, newWindow)) return false;
    grownUpLeave_ = false;
    return true;
}

// The known flag separates a game missing from the table from one that has no page on this portal;
// both return an empty string. Looking up with find adds no rows.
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
    // A listed game without a page here leads to the portal's more-games page instead; an unlisted
    // one opens nothing.
    if (page.empty()) page = playmoregamesURLRequest.url;
    openAddress(page);
}

void URLHandler::openPlayMoreGames(const std::string& categoryName) {
    auto it = categoryArray.find(categoryName);
    if (it == categoryArray.end()) return;
    auto jt = it->second.find(PORTAL);
    // An empty entry counts like a missing one, and both lead to the main site.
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
    // The second try follows any failure of the first, an empty page or a platform refusal, and
    // relies on the permission surviving it.
    if (!openAddress(page)) openAddress(GPMore);
}

void URLHandler::openApplePlayBtn(const std::string& gamename) {
    bool known = false;
    std::string page = gamePage(gamename, "APPS", known);
    if (!known) return;
    // The choice is made before opening, so the more-games page replaces only an empty page, not
    // one the platform refuses.
    openAddress(page.empty() ? APPSMore : page);
}

void URLHandler::openAmazonBtn(const std::string& gamename) {
    bool known = false;
    std::string page = gamePage(gamename, "AZS", known);
    if (!known) return;
    openAddress(page.empty() ? AZSMore : page);
}

// These openers make no checks of their own and drop the result; called outside withGrownUp they
// do nothing.
void URLHandler::openSiteURL() { openAddress(siteURLRequest.url); }
void URLHandler::openAddMoreGames() { openAddress(addmoreURLRequest.url); }
void URLHandler::openMainSiteURL() { openAddress(mainsiteURLRequest.url); }
void URLHandler::openFBURL() { openAddress(FBURLRequest.url); }
void URLHandler::openStorePage() { openAddress(storePageURLRequest.url); }
void URLHandler::openFriendsPage() { openAddress(friendsURL); }

void URLHandler::openPictureAuthorURL(const std::string& url) {
    // The cut below removes the first character and the last two, so ten characters leave the
    // seven from index 1. With fewer than three the unsigned subtraction would wrap to a huge
    // length.
    if (url.size() < 3) return;
    openAddress(url.substr(1, url.size() - 3), true);
}
