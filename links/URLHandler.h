#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "links/GameURL.h"
#include "links/LinkSettings.h"

// Opens the maker's pages in the system browser. Which address a kind of link uses
// depends on the distribution portal chosen at start-up with setPortal. All state is
// static; the constructor fills the tables and is run once by the game controller.
//
// The addresses are build settings (LinkSettings); an empty one means "none": opening it
// does nothing, and the button that would open it is not shown. Only http and https
// addresses ever reach the platform, and only while a grown-up has let one through
// (withGrownUp): a press of a child's alone opens nothing.
class URLHandler {
public:
    // A browser request prepared from an address; rebuilt by every setPortal.
    struct URLRequest {
        std::string url;
    };
    using PortalPages = std::map<std::string, std::string>;  // portal code -> address

    URLHandler();

    static void setPortal(const std::string& portalName = "GP");

    static void getGameLink(const std::string& gamename);
    static void openPlayMoreGames(const std::string& categoryName);
    static void openAPKMoreGames();
    static void openGooglePlayBtn(const std::string& gamename);
    static void openApplePlayBtn(const std::string& gamename);
    static void openAmazonBtn(const std::string& gamename);
    static void openSiteURL();
    static void openAddMoreGames();
    static void openMainSiteURL();
    static void openFBURL();
    // This game's page in the current portal's store, where it can be rated.
    static void openStorePage();
    // The settings' Friends page: a page of its own, whatever the portal.
    static void openFriendsPage();
    // Addresses of picture authors come quoted and with a trailing separator: the first
    // character and the last two are dropped. Opens in a new window.
    void openPictureAuthorURL(const std::string& url);

    // What the buttons that lead out may show: whether there is an address for them.
    // The store page also needs a device with a store of its own.
    static bool hasMainSite();
    static bool hasStorePage();
    static bool hasFriendsPage();

    // Runs `open` with a grown-up's leave for one address: the first address it hands to
    // the platform goes out, nothing after it. Returns whether one went out.
    static bool withGrownUp(const std::function<void()>& open);

    // Hands an address to the platform; false when there is nothing to open, it is not
    // a plain http(s) address, no grown-up let it through, there is no platform, or the
    // platform refused it.
    static bool openAddress(const std::string& address, bool newWindow = false);

    // The addresses to take from now on instead of the build's (null: the build's again),
    // for tests and the soak; applied at once and by every later construction.
    static void useAddresses(const LinkSettings* settings);
    static const LinkSettings* addressesInUse();

    // The ten categories, in the order the table is filled.
    static const std::vector<std::string>& categoryNames();

    static std::string PORTAL;    // empty until setPortal
    static std::string CATEGORY;  // nothing in the game sets it
    static std::string gameName;

    static std::string KSPMore, LRMMore, GPMore, APPSMore, AZSMore;
    static std::string KSPAddGames, LRMAddGames;
    static std::string KSPLogo, LRMLogo;
    static std::string KSPFBLogo, LRMFBLogo;
    static std::string playmoregamesURL, addgamesURL, mainsiteURL, FBURL;
    static std::string siteURL;
    static std::string googlePlayURL;  // none: its request is prepared but never opened
    // This game's page in each store, and the one of the current portal ("" on the web
    // portals, which are no stores).
    static std::string GPStorePage, APPSStorePage, AZSStorePage, storePageURL;
    static std::string friendsURL;

    static URLRequest playmoregamesURLRequest, googlePlayURLRequest, addmoreURLRequest, siteURLRequest,
        mainsiteURLRequest, FBURLRequest, storePageURLRequest;

    static GameURL gameURLS;
    static std::map<std::string, PortalPages> categoryArray;

private:
    static void fill(const LinkSettings& settings);
    static std::string gamePage(const std::string& gamename, const std::string& portal, bool& known);
    static bool grownUpLeave_;
};
