#pragma once
#include <map>
#include <string>
#include <vector>

#include "links/GameURL.h"

// Opens the maker's pages in the system browser. Which address a kind of link uses
// depends on the distribution portal chosen at start-up with setPortal. All state is
// static; the constructor fills the tables and is run once by the game controller.
//
// An empty address means "none": opening it does nothing. Only http and https
// addresses ever reach the platform.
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
    // Addresses of picture authors come quoted and with a trailing separator: the first
    // character and the last two are dropped. Opens in a new window.
    void openPictureAuthorURL(const std::string& url);

    // Hands an address to the platform; false when there is nothing to open, it is not
    // a plain http(s) address, there is no platform, or the platform refused it.
    static bool openAddress(const std::string& address, bool newWindow = false);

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

    static URLRequest playmoregamesURLRequest, googlePlayURLRequest, addmoreURLRequest, siteURLRequest,
        mainsiteURLRequest, FBURLRequest;

    static GameURL gameURLS;
    static std::map<std::string, PortalPages> categoryArray;

private:
    static std::string gamePage(const std::string& gamename, const std::string& portal, bool& known);
};
