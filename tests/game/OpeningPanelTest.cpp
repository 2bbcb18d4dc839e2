// The opening panel of a stage dims the stage beneath it; the brand logo shows above it
// and answers a press there, as it does everywhere else: the grown-up gate opens.
#include <gtest/gtest.h>

#include <string>

#include "StageWorld.h"
#include "TestLinks.h"

TEST(OpeningPanel, TheBrandLogoShowsAboveItAndAnswersAPress) {
    UseTestLinks links;  // a build with a site to lead to shows the logo
    // The level, and the clip that rests on "end" once the panel is shown whole.
    const struct {
        int level;
        const char* panel;
    } stages[] = {{1, "popMc.mc"}, {4, "popMc.mc"}, {5, "popMc.mc"}, {3, "popMc"}};
    for (const auto& s : stages) {
        SCOPED_TRACE("level " + std::to_string(s.level));
        StageWorld w(s.level, 1);
        ASSERT_GE(w.until([&] { return w.label(s.panel) == "end"; }, 400), 0) << "the opening panel shows";
        EXPECT_EQ(w.tapOnScreen("circleLogo"), std::optional<std::string>("btnLogo"));
        EXPECT_TRUE(w.game->grownUpGate) << "the grown-up gate opens";
    }
}
