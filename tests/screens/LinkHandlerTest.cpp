/*
 * Checks how URLHandler turns a portal code into addresses and which of them reach the platform.
 * The fixture supplies a recording platform and test link settings, then clears URLHandler's
 * static strings and builds a handler to fill the tables again. A typical test picks a portal with
 * setPortal, runs an opener inside withGrownUp and compares the address recorded in
 * platform.opened with the settings. URLHandler's state is static and outlives a test, so whatever
 * fresh() does not reset has to be put back by the test or the fixture's destructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPlatform.h"
#include "links/URLHandler.h"
#include "tests/support/TestLinks.h"

namespace {
struct LinkHandlerTest : ::testing::Test {
    TestPlatform platform;
    UseTestLinks links;
    // A reference into the member above it, so links has to stay declared before cfg.
    const LinkSettings& cfg = links.links;

    LinkHandlerTest() { fresh(); }
    ~LinkHandlerTest() override {
        // CATEGORY goes first because fresh() does not touch it and the handler built there works
        // LRMMore out from it. Left at "pet", the next test would start with a more-games page
        // ending in /pet-games. The members are still alive in this body, so that handler is built
        // with the test settings in place.
        URLHandler::CATEGORY.clear();
        fresh();
    }
    // As at launch: nothing selected yet, tables filled by the constructor.
    static void fresh() {
        URLHandler::PORTAL.clear();
        URLHandler::playmoregamesURL.clear();
        URLHandler::addgamesURL.clear();
        URLHandler::FBURL.clear();
        // Each request holds an address of its own, so emptying the strings above would still
        // leave the last portal's addresses here.
        for (auto* r : {&URLHandler::playmoregamesURLRequest, &URLHandler::googlePlayURLRequest,
                        &URLHandler::addmoreURLRequest, &URLHandler::siteURLRequest, &URLHandler::mainsiteURLRequest,
                        &URLHandler::FBURLRequest})
            r->url.clear();
        // The object itself is thrown away at once; it is built for what its constructor writes
        // into the static members.
        URLHandler handler;
    }
    // The address each opener hands to the platform, with a grown-up's leave ("" when it
    // opens nothing).
    std::string opens(void (*op)()) { return opensWith(op); }
    // Takes any callable, so a lambda can bind a category or game name; opens() covers the openers
    // without arguments. The record is emptied first, which makes front() the address of this call
    // and not of an earlier one. More than one address fails the check but still returns the
    // first.
    template <class F> std::string opensWith(F&& op) {
        platform.opened.clear();
        URLHandler::withGrownUp(op);
        EXPECT_LE(platform.opened.size(), 1u);
        return platform.opened.empty() ? std::string{} : platform.opened.front();
    }
};
}  // namespace

// Each case starts from fresh(), because a store leaves the download and social addresses alone:
// without the reset, GP would still show the pages chosen by LRM in the round before, and the
// empty strings expected here would not hold.
TEST_F(LinkHandlerTest, EachPortalSelectsItsAddresses) {
    struct Case {
        const char* portal;
        std::string more, addGames, mainSite, social;
    };
    // Stores leave the download and social pages as they were: none on a first choice.
    const Case cases[] = {
        {"KSP", cfg.portalMoreGames, cfg.portalDownload, cfg.portal, cfg.portalSocial},
        {"LRM", cfg.siteGames, cfg.siteDownload, cfg.site, cfg.siteSocial},
        {"GP", cfg.moreGamesAndroid, "", cfg.site, ""},
        {"APPS", cfg.moreGamesIos, "", cfg.site, ""},
        {"AZS", cfg.moreGamesAmazon, "", cfg.site, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portal);
        fresh();
        // Planted because fresh() has just emptied this request: only with an old address in it
        // can the last check of the round show that setPortal cleared it.
        URLHandler::googlePlayURLRequest.url = "https://limelight-game.example/stale";
        URLHandler::setPortal(c.portal);
        EXPECT_EQ(URLHandler::PORTAL, c.portal);
        EXPECT_EQ(opens(URLHandler::openAPKMoreGames), c.more);
        EXPECT_EQ(opens(URLHandler::openAddMoreGames), c.addGames);
        EXPECT_EQ(opens(URLHandler::openMainSiteURL), c.mainSite);
        EXPECT_EQ(opens(URLHandler::openFBURL), c.social);
        // The company address is expected for all five portals, so it does not depend on the
        // choice.
        EXPECT_EQ(opens(URLHandler::openSiteURL), cfg.company);
        // Every prepared request is rebuilt; the store page of a single game has none.
        EXPECT_EQ(URLHandler::googlePlayURLRequest.url, "");
    }
}

// The two calls run without a fresh() between them. KSP fills all four addresses, then GP replaces
// the more-games page and the main site, while the download and social pages still hold what KSP
// put there.
TEST_F(LinkHandlerTest, StoresKeepTheWebPortalsDownloadAndSocialPages) {
    URLHandler::setPortal("KSP");
    URLHandler::setPortal("GP");
    EXPECT_EQ(opens(URLHandler::openAPKMoreGames), cfg.moreGamesAndroid);
    EXPECT_EQ(opens(URLHandler::openMainSiteURL), cfg.site);
    EXPECT_EQ(opens(URLHandler::openAddMoreGames), cfg.portalDownload);
    EXPECT_EQ(opens(URLHandler::openFBURL), cfg.portalSocial);
}

// The main site is already filled in by the handler's constructor, while the more-games address
// stays empty until setPortal. An opener with an empty address does not even send the platform a
// request.
TEST_F(LinkHandlerTest, BeforeAnyPortalNothingOpensAndTheMainSiteIsTheFirstPortals) {
    EXPECT_EQ(URLHandler::PORTAL, "");
    EXPECT_EQ(URLHandler::mainsiteURL, cfg.portal);
    EXPECT_EQ(opens(URLHandler::openAPKMoreGames), "");
    EXPECT_TRUE(platform.requested.empty());
}

TEST_F(LinkHandlerTest, AnUnknownPortalChangesOnlyThePortalCode) {
    // The lower-case "gp" belongs here because portal codes are matched exactly: it is stored as
    // the code but does not select the GP addresses.
    for (const char* code : {"XYZ", "", "gp"}) {
        SCOPED_TRACE(code);
        fresh();
        // A known portal comes first so there are addresses to keep. After "XYZ" the more-games
        // page is still the one of APPS, and the download page is still empty because APPS never
        // set it.
        URLHandler::setPortal("APPS");
        URLHandler::setPortal(code);
        EXPECT_EQ(URLHandler::PORTAL, code);
        EXPECT_EQ(opens(URLHandler::openAPKMoreGames), cfg.moreGamesIos);
        EXPECT_EQ(opens(URLHandler::openMainSiteURL), cfg.site);
        EXPECT_EQ(opens(URLHandler::openAddMoreGames), "");
    }
}

TEST_F(LinkHandlerTest, TheCategoryTableHasTheTenCategoriesWithWebPortalColumnsOnly) {
    const std::vector<std::string> names = {"doctor", "pet",  "baby-care", "grooming",  "learning",
                                            "preschool", "kids", "party",  "adventure", "baby-pippa"};
    // Comparing vectors checks the order as well as the names, so categoryNames() must keep this
    // sequence.
    EXPECT_EQ(URLHandler::categoryNames(), names);
    ASSERT_EQ(URLHandler::categoryArray.size(), names.size());
    // This game links no category page: every one leads to the main site.
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto& row = URLHandler::categoryArray.at(name);
        // The whole row is compared, so a column added for a store fails here just as a filled-in
        // page does.
        EXPECT_EQ(row, (URLHandler::PortalPages{{"KSP", ""}, {"LRM", ""}}));
    }
}

TEST_F(LinkHandlerTest, CategoryPagesOpenOnTheirPortalAndTheMainSiteElsewhere) {
    for (const char* portal : {"KSP", "LRM", "GP", "APPS", "AZS"}) {
        fresh();
        URLHandler::setPortal(portal);
        for (const auto& name : URLHandler::categoryNames()) {
            SCOPED_TRACE(std::string(portal) + " " + name);
            const auto& row = URLHandler::categoryArray.at(name);
            auto it = row.find(portal);
            // Works the expected address out from the table: the portal's own page if it has one,
            // otherwise the main site chosen by setPortal just before. GP has no column and KSP
            // has an empty one, so both fall back, to cfg.site and cfg.portal in turn.
            std::string expected = it != row.end() && !it->second.empty() ? it->second : URLHandler::mainsiteURL;
            EXPECT_EQ(opensWith([&] { URLHandler::openPlayMoreGames(name); }), expected);
        }
        // A category missing from the table opens nothing; the fallback to the main site is for
        // known categories only.
        EXPECT_EQ(opensWith([] { URLHandler::openPlayMoreGames("racing"); }), "");
    }
}

TEST_F(LinkHandlerTest, TheSecondPortalsMoreGamesPageFollowsTheCategory) {
    EXPECT_EQ(URLHandler::LRMMore, cfg.siteGames);
    // CATEGORY has to be set before the handler is built, since the constructor is what joins it
    // to the address: "pet" gives the games page followed by /pet-games.
    URLHandler::CATEGORY = "pet";
    URLHandler handler;
    EXPECT_EQ(URLHandler::LRMMore, std::string(cfg.siteGames) + "/pet-games");
}

TEST_F(LinkHandlerTest, GameLinksFallBackToTheMoreGamesPagesAndIgnoreUnknownGames) {
    // gameURLS is static and not covered by fresh(), so this also notices a table left behind by
    // another test.
    EXPECT_TRUE(URLHandler::gameURLS.gamesurls.empty());
    const std::string site = "https://limelight-game.example/games/";
    URLHandler::gameURLS.gamesurls = {
        {"alpha", {{"GP", site + "alpha-gp"}, {"APPS", ""}, {"AZS", site + "alpha-azs"}, {"KSP", ""}, {"LRM", site + "alpha"}}},
        {"beta", {{"GP", "javascript:alert(1)"}, {"APPS", "file:///etc/passwd"}, {"AZS", ""}}},
    };
    struct Case {
        const char* portal;
        const char* game;
        std::string expected;
    };
    const Case gameLinks[] = {
        {"GP", "alpha", site + "alpha-gp"},
        {"LRM", "alpha", site + "alpha"},
        {"KSP", "alpha", cfg.portalMoreGames},  // empty entry: the portal's more-games page
        {"KSP", "beta", cfg.portalMoreGames},   // no entry for the portal at all
        {"GP", "beta", ""},                     // an address of another scheme is never opened
        {"GP", "gamma", ""},                    // unknown game
    };
    for (const auto& c : gameLinks) {
        SCOPED_TRACE(std::string(c.portal) + " " + c.game);
        URLHandler::setPortal(c.portal);
        // The selected portal picks the column. For "alpha", GP has an address and opens it, while
        // KSP has an empty entry and gets the portal's more-games page instead.
        EXPECT_EQ(opensWith([&] { URLHandler::getGameLink(c.game); }), c.expected);
    }
    // GP stays selected for the three store buttons, which read the column of their own store
    // whatever the portal. For "alpha" the Apple button finds an empty entry and goes to the iOS
    // more-games page, and the Amazon button opens the AZS address.
    URLHandler::setPortal("GP");
    EXPECT_EQ(opensWith([] { URLHandler::openGooglePlayBtn("alpha"); }), site + "alpha-gp");
    EXPECT_EQ(opensWith([] { URLHandler::openGooglePlayBtn("beta"); }), cfg.moreGamesAndroid);
    EXPECT_EQ(opensWith([] { URLHandler::openApplePlayBtn("alpha"); }), cfg.moreGamesIos);
    EXPECT_EQ(opensWith([] { URLHandler::openApplePlayBtn("beta"); }), "");
    EXPECT_EQ(opensWith([] { URLHandler::openAmazonBtn("alpha"); }), site + "alpha-azs");
    EXPECT_EQ(opensWith([] { URLHandler::openAmazonBtn("beta"); }), cfg.moreGamesAmazon);
    EXPECT_EQ(opensWith([] { URLHandler::openGooglePlayBtn("gamma"); }), "");
    EXPECT_EQ(opensWith([] { URLHandler::openApplePlayBtn("gamma"); }), "");
    EXPECT_EQ(opensWith([] { URLHandler::openAmazonBtn("gamma"); }), "");
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the request begins with "http"; this admits https too.
    for (const auto& r : platform.requested) EXPECT_EQ(r.rfind("http", 0), 0u) << r;
    // Emptied again for the tests that follow, as neither fresh() nor the destructor does it.
    URLHandler::gameURLS = GameURL();
}

TEST_F(LinkHandlerTest, PictureAuthorAddressesLoseTheirWrappingAndOpenInANewWindow) {
    URLHandler handler;
    // The opening bracket and the closing "];" are taken off before the address is used, so the
    // platform receives only what stands between them.
    URLHandler::withGrownUp([&] { handler.openPictureAuthorURL("[https://limelight-game.example/artist];"); });
    ASSERT_EQ(platform.opened, std::vector<std::string>{"https://limelight-game.example/artist"});
    EXPECT_EQ(platform.openedInNewWindow, std::vector<bool>{true});
    // The first three are too short to hold an address inside the wrapping: "abc" less one
    // character in front and two behind is empty. The last unwraps to a scheme that is not opened.
    for (const char* bad : {"", "ab", "abc", "[javascript:x];"})
        URLHandler::withGrownUp([&] { handler.openPictureAuthorURL(bad); });
    // The record was not cleared, so a count still at 1 means none of the four bad inputs added to
    // it.
    EXPECT_EQ(platform.opened.size(), 1u);
}

TEST_F(LinkHandlerTest, WithoutAPlatformNothingOpensAndNothingBreaks) {
    engine::setPlatform(nullptr);
    URLHandler::setPortal("GP");
    // withGrownUp reports whether an address went out, so with no platform to take it the answer
    // is false even though the callable ran.
    EXPECT_FALSE(URLHandler::withGrownUp([] {
        URLHandler::openAPKMoreGames();
        URLHandler::openMainSiteURL();
        URLHandler::openPlayMoreGames("pet");
    }));
    EXPECT_FALSE(URLHandler::withGrownUp([&] { URLHandler::openAddress(cfg.moreGamesAndroid); }));
    // Put back before the test ends, so that the fixture is torn down with its platform in place.
    engine::setPlatform(&platform);
    EXPECT_TRUE(platform.requested.empty());
}

TEST_F(LinkHandlerTest, NoAddressLeavesWithoutAGrownUpAndOneAtMostWithOne) {
    URLHandler::setPortal("GP");
    // With a store on the device, openStorePage has a page to open as well, so its silence below
    // comes from the missing leave.
    platform.setAppStore(true);
    void (*const openers[])() = {URLHandler::openAPKMoreGames, URLHandler::openMainSiteURL, URLHandler::openStorePage,
                                 URLHandler::openFriendsPage,  URLHandler::openSiteURL,     URLHandler::openFBURL};
    // Called directly, outside withGrownUp: the openers must be held back by the handler itself
    // and not by the screens that call them.
    for (auto op : openers) op();
    EXPECT_FALSE(URLHandler::openAddress(cfg.site));
    EXPECT_TRUE(platform.requested.empty());
    // One leave lets one address out: the first that goes, not the ones after it.
    EXPECT_TRUE(URLHandler::withGrownUp([&] {
        for (auto op : openers) op();
    }));
    // openAPKMoreGames stands first in the list, so under GP it is the Android more-games page
    // that uses up the leave.
    EXPECT_EQ(platform.opened, std::vector<std::string>{cfg.moreGamesAndroid});
    // And the leave ends with its call.
    for (auto op : openers) op();
    EXPECT_EQ(platform.opened.size(), 1u);
    // An empty callable is answered with false and not called.
    EXPECT_FALSE(URLHandler::withGrownUp(nullptr));
}

TEST_F(LinkHandlerTest, RateUsShowsTheStorePageOfThePortalOnlyOnADeviceWithAStore) {
    struct Case {
        const char* portal;
        bool store;        // the device has a store of its own
        std::string page;  // this game's page in the portal's store ("": a web portal, no store)
    };
    const Case cases[] = {
        {"GP", true, cfg.storeAndroid}, {"APPS", true, cfg.storeIos}, {"AZS", true, cfg.storeAmazon},
        {"GP", false, cfg.storeAndroid}, {"APPS", false, cfg.storeIos}, {"KSP", true, ""}, {"LRM", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.portal) + (c.store ? " with a store" : " without a store"));
        fresh();
        platform.setAppStore(c.store);
        URLHandler::setPortal(c.portal);
        // hasStorePage needs both a store on the device and a page in the settings, while
        // openStorePage goes by the page alone. GP without a store therefore answers false here,
        // yet the next line still expects storeAndroid. A screen has to ask hasStorePage before it
        // shows the button.
        EXPECT_EQ(URLHandler::hasStorePage(), c.store && !c.page.empty());
        EXPECT_EQ(opens(URLHandler::openStorePage), c.page);
        // The logo and Friends do not depend on a store.
        EXPECT_TRUE(URLHandler::hasMainSite());
        EXPECT_TRUE(URLHandler::hasFriendsPage());
        EXPECT_EQ(opens(URLHandler::openFriendsPage), cfg.friends);
    }
}

TEST_F(LinkHandlerTest, AnEmptyOrUnopenableAddressIsNoneAndItsButtonIsNotShown) {
    platform.setAppStore(true);
    // Covers an empty setting, two other schemes, a host with a space in it and a scheme with no
    // host after it.
    for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd", "https://a b.example/", "https://"}) {
        SCOPED_TRACE(bad);
        LinkSettings s = testLinks();
        s.site = s.friends = s.storeAndroid = s.portal = bad;
        // Lives for one round only, laid over the fixture's own settings. The portal is chosen
        // after it, so setPortal works from the bad addresses.
        UseTestLinks these(s);
        URLHandler::setPortal("GP");
        EXPECT_FALSE(URLHandler::hasMainSite());
        EXPECT_FALSE(URLHandler::hasFriendsPage());
        EXPECT_FALSE(URLHandler::hasStorePage());
        for (auto op : {URLHandler::openMainSiteURL, URLHandler::openFriendsPage, URLHandler::openStorePage})
            EXPECT_EQ(opens(op), "");
        // The main site of KSP comes from the portal setting and that of GP from the site setting,
        // so each needs its own check.
        URLHandler::setPortal("KSP");
        EXPECT_FALSE(URLHandler::hasMainSite());
    }
    EXPECT_TRUE(platform.requested.empty());
}
