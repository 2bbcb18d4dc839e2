/*
 * Selects portals in URLHandler and checks which address each opener passes to the platform. The
 * handler's state is static: its constructor fills the tables, setPortal chooses the current
 * addresses and the openers use what was chosen last, so the order of these calls decides the
 * result. The test platform records addresses instead of opening them. The fixture restores the
 * launch state around each test, and some loops call fresh() again where a case must not inherit
 * from the previous one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPlatform.h"
#include "game/BuildConfig.h"
#include "links/URLHandler.h"

namespace cfg = BuildConfig::links;

namespace {
struct LinkHandlerTest : ::testing::Test {
    TestPlatform platform;

    LinkHandlerTest() { fresh(); }
    ~LinkHandlerTest() override {
        // CATEGORY goes first because the constructor run inside fresh() builds LRMMore from it,
        // and fresh() itself does not clear it. In the other order the page would be rebuilt for
        // the old category.
        URLHandler::CATEGORY.clear();
        fresh();
    }
    // As at launch: nothing selected yet, tables filled by the constructor.
    static void fresh() {
        // setPortal leaves some of these untouched for the store portals, so leftovers would show
        // up as the next case's addresses.
        URLHandler::PORTAL.clear();
        URLHandler::playmoregamesURL.clear();
        URLHandler::addgamesURL.clear();
        URLHandler::FBURL.clear();
        for (auto* r : {&URLHandler::playmoregamesURLRequest, &URLHandler::googlePlayURLRequest,
                        &URLHandler::addmoreURLRequest, &URLHandler::siteURLRequest, &URLHandler::mainsiteURLRequest,
                        &URLHandler::FBURLRequest})
            r->url.clear();
        // The object is built only for what its constructor does to the static tables, and it is
        // gone at the end of the call.
        URLHandler handler;
    }
    // The address each opener hands to the platform ("" when it opens nothing).
    std::string opens(void (*op)()) {
        // Only this call's addresses count, so the list is emptied first. Opening more than one
        // address is a failure, opening none is a valid result.
        platform.opened.clear();
        op();
        EXPECT_LE(platform.opened.size(), 1u);
        return platform.opened.empty() ? std::string{} : platform.opened.front();
    }
    // A lambda that captures does not convert to a function pointer, so openers that take an
    // argument come through this template.
    template <class F> std::string opensWith(F&& op) {
        platform.opened.clear();
        op();
        EXPECT_LE(platform.opened.size(), 1u);
        return platform.opened.empty() ? std::string{} : platform.opened.front();
    }
};
}  // namespace

TEST_F(LinkHandlerTest, EachPortalSelectsItsAddresses) {
    struct Case {
        const char* portal;
        std::string more, addGames, mainSite, social;
    };
    // Stores leave the download and social pages as they were: none on a first choice.
    const Case cases[] = {
        {"KSP", cfg::kspMore, cfg::kspAddGames, cfg::kspLogo, cfg::kspSocial},
        {"LRM", cfg::lrmBase, cfg::lrmAddGames, cfg::lrmLogo, cfg::lrmSocial},
        {"GP", cfg::gpMore, "", cfg::lrmLogo, ""},
        {"APPS", cfg::appsMore, "", cfg::lrmLogo, ""},
        {"AZS", cfg::azsMore, "", cfg::lrmLogo, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portal);
        fresh();
        // Planted so that the empty value expected below shows that setPortal replaced it.
        URLHandler::googlePlayURLRequest.url = "https://limelight-game.example/stale";
        URLHandler::setPortal(c.portal);
        EXPECT_EQ(URLHandler::PORTAL, c.portal);
        EXPECT_EQ(opens(URLHandler::openAPKMoreGames), c.more);
        EXPECT_EQ(opens(URLHandler::openAddMoreGames), c.addGames);
        EXPECT_EQ(opens(URLHandler::openMainSiteURL), c.mainSite);
        EXPECT_EQ(opens(URLHandler::openFBURL), c.social);
        EXPECT_EQ(opens(URLHandler::openSiteURL), cfg::companySite);
        // Every prepared request is rebuilt; the store page of a single game has none.
        EXPECT_EQ(URLHandler::googlePlayURLRequest.url, "");
    }
}

TEST_F(LinkHandlerTest, StoresKeepTheWebPortalsDownloadAndSocialPages) {
    // KSP fills all four addresses; GP then replaces only the more-games page and the main site.
    // The order matters: GP as a first choice leaves the other two empty.
    URLHandler::setPortal("KSP");
    URLHandler::setPortal("GP");
    EXPECT_EQ(opens(URLHandler::openAPKMoreGames), cfg::gpMore);
    EXPECT_EQ(opens(URLHandler::openMainSiteURL), cfg::lrmLogo);
    EXPECT_EQ(opens(URLHandler::openAddMoreGames), cfg::kspAddGames);
    EXPECT_EQ(opens(URLHandler::openFBURL), cfg::kspSocial);
}

TEST_F(LinkHandlerTest, BeforeAnyPortalNothingOpensAndTheMainSiteIsTheFirstPortals) {
    EXPECT_EQ(URLHandler::PORTAL, "");
    EXPECT_EQ(URLHandler::mainsiteURL, cfg::kspLogo);
    EXPECT_EQ(opens(URLHandler::openAPKMoreGames), "");
    EXPECT_TRUE(platform.requested.empty());
}

TEST_F(LinkHandlerTest, AnUnknownPortalChangesOnlyThePortalCode) {
    // Codes are matched exactly, case included, so "gp" is as unknown as "XYZ". Choosing APPS
    // first gives the kept addresses a known value.
    for (const char* code : {"XYZ", "", "gp"}) {
        SCOPED_TRACE(code);
        fresh();
        URLHandler::setPortal("APPS");
        URLHandler::setPortal(code);
        EXPECT_EQ(URLHandler::PORTAL, code);
        EXPECT_EQ(opens(URLHandler::openAPKMoreGames), cfg::appsMore);
        EXPECT_EQ(opens(URLHandler::openMainSiteURL), cfg::lrmLogo);
        EXPECT_EQ(opens(URLHandler::openAddMoreGames), "");
    }
}

TEST_F(LinkHandlerTest, TheCategoryTableHasTheTenCategoriesWithWebPortalColumnsOnly) {
    const std::vector<std::string> names = {"doctor", "pet",  "baby-care", "grooming",  "learning",
                                            "preschool", "kids", "party",  "adventure", "baby-pippa"};
    EXPECT_EQ(URLHandler::categoryNames(), names);
    ASSERT_EQ(URLHandler::categoryArray.size(), names.size());
    for (const auto& c : cfg::categories) {
        SCOPED_TRACE(c.name);
        const auto& row = URLHandler::categoryArray.at(c.name);
        EXPECT_EQ(row.size(), 2u);
        EXPECT_EQ(row.at("KSP"), c.ksp);
        EXPECT_EQ(row.at("LRM"), c.lrm);
        // One column of each row is empty: baby-pippa has a page on KSP only, the other nine on
        // LRM only.
        const bool own = std::string(c.name) == "baby-pippa";
        EXPECT_EQ(row.at("KSP").empty(), !own);
        EXPECT_EQ(row.at("LRM").empty(), own);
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
            // A missing column and an empty one lead to the same place. With "pet", LRM opens the
            // category page, KSP has an empty entry and GP has no column, so both of these open
            // their main site.
            std::string expected = it != row.end() && !it->second.empty() ? it->second : URLHandler::mainsiteURL;
            EXPECT_EQ(opensWith([&] { URLHandler::openPlayMoreGames(name); }), expected);
        }
        EXPECT_EQ(opensWith([] { URLHandler::openPlayMoreGames("racing"); }), "");
    }
}

TEST_F(LinkHandlerTest, TheSecondPortalsMoreGamesPageFollowsTheCategory) {
    EXPECT_EQ(URLHandler::LRMMore, cfg::lrmBase);
    // Must be set before the constructor runs, as that is when the address is put together.
    URLHandler::CATEGORY = "pet";
    URLHandler handler;
    EXPECT_EQ(URLHandler::LRMMore, std::string(cfg::lrmBase) + "/pet-games");
}

TEST_F(LinkHandlerTest, GameLinksFallBackToTheMoreGamesPagesAndIgnoreUnknownGames) {
    EXPECT_EQ(URLHandler::gameURLS.gamesurls.size(), cfg::games.size());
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
    const Case links[] = {
        {"GP", "alpha", site + "alpha-gp"},
        {"LRM", "alpha", site + "alpha"},
        {"KSP", "alpha", cfg::kspMore},    // empty entry: the portal's more-games page
        {"KSP", "beta", cfg::kspMore},     // no entry for the portal at all
        {"GP", "beta", ""},                // an address of another scheme is never opened
        {"GP", "gamma", ""},               // unknown game
    };
    for (const auto& c : links) {
        SCOPED_TRACE(std::string(c.portal) + " " + c.game);
        URLHandler::setPortal(c.portal);
        EXPECT_EQ(opensWith([&] { URLHandler::getGameLink(c.game); }), c.expected);
    }
    // The store buttons read their own store's column whatever the selected portal: with GP
    // selected, the Apple button finds the empty APPS entry of alpha and opens the APPS more-games
    // page.
    URLHandler::setPortal("GP");
    EXPECT_EQ(opensWith([] { URLHandler::openGooglePlayBtn("alpha"); }), site + "alpha-gp");
    EXPECT_EQ(opensWith([] { URLHandler::openGooglePlayBtn("beta"); }), cfg::gpMore);
    EXPECT_EQ(opensWith([] { URLHandler::openApplePlayBtn("alpha"); }), cfg::appsMore);
    EXPECT_EQ(opensWith([] { URLHandler::openApplePlayBtn("beta"); }), "");
    EXPECT_EQ(opensWith([] { URLHandler::openAmazonBtn("alpha"); }), site + "alpha-azs");
    EXPECT_EQ(opensWith([] { URLHandler::openAmazonBtn("beta"); }), cfg::azsMore);
    EXPECT_EQ(opensWith([] { URLHandler::openGooglePlayBtn("gamma"); }), "");
    EXPECT_EQ(opensWith([] { URLHandler::openApplePlayBtn("gamma"); }), "");
    EXPECT_EQ(opensWith([] { URLHandler::openAmazonBtn("gamma"); }), "");
    // The opened list is emptied before each call but the requested list is not, so this covers
    // the whole test.
    for (const auto& r : platform.requested) EXPECT_EQ(r.rfind("http", 0), 0u) << r;
    // fresh() does not itself assign this table, so the two invented games could otherwise reach
    // later tests.
    URLHandler::gameURLS = GameURL();
}

TEST_F(LinkHandlerTest, PictureAuthorAddressesLoseTheirWrappingAndOpenInANewWindow) {
    URLHandler handler;
    handler.openPictureAuthorURL("[https://limelight-game.example/artist];");
    ASSERT_EQ(platform.opened, std::vector<std::string>{"https://limelight-game.example/artist"});
    EXPECT_EQ(platform.openedInNewWindow, std::vector<bool>{true});
    // "abc" is just as long as the wrapping, one character in front and two behind, so nothing is
    // left to open; the last one unwraps to a scheme that is refused.
    for (const char* bad : {"", "ab", "abc", "[javascript:x];"}) handler.openPictureAuthorURL(bad);
    EXPECT_EQ(platform.opened.size(), 1u);
}

TEST_F(LinkHandlerTest, WithoutAPlatformNothingOpensAndNothingBreaks) {
    engine::setPlatform(nullptr);
    URLHandler::setPortal("GP");
    URLHandler::openAPKMoreGames();
    URLHandler::openMainSiteURL();
    URLHandler::openPlayMoreGames("pet");
    EXPECT_FALSE(URLHandler::openAddress(cfg::gpMore));
    engine::setPlatform(&platform);
    EXPECT_TRUE(platform.requested.empty());
}
