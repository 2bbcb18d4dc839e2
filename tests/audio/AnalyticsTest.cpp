/*
 * Checks where screen views end up: in a list in memory, or in a file with one JSON object per
 * line holding the screen name and a time. The file tests parse the file back, so they judge what
 * reached the disk. A clock function passed to the sink lets them expect exact times.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/platform/Analytics.h"

using namespace engine;

namespace {
std::vector<nlohmann::json> readLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    // A malformed line makes parse throw, which fails the test; a file that can't be opened gives
    // no lines, so callers check the count.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}
}  // namespace

TEST(Analytics, RecordingSinkKeepsTheViewsInOrder) {
    RecordingAnalytics sink;
    AnalyticsSink& asSink = sink;
    asSink.screenView("Limelight");
    asSink.screenView("GameLose");
    asSink.screenView("Limelight");
    EXPECT_EQ(sink.views(), (std::vector<std::string>{"Limelight", "GameLose", "Limelight"}));
    sink.clear();
    EXPECT_TRUE(sink.views().empty());
}

TEST(Analytics, JsonLinesSinkAppendsOneObjectPerView) {
    TempDir dir;
    std::string path = dir.file("views.jsonl");
    double t = 1.5;
    {
        // The lambda holds t by reference, so changing t below changes the time of the next view.
        JsonLinesAnalytics sink(path, [&] { return t; });
        ASSERT_TRUE(sink.ok()) << sink.error();
        sink.screenView("Limelight");
        t = 7.25;
        // The line break must be escaped in the file, or getline would split this view in two.
        sink.screenView("quote \" back\\slash\nnew line");
        // Written and flushed at once: readable while the sink is still open.
        EXPECT_EQ(readLines(path).size(), 2u);
    }
    {
        // A second run appends; it never truncates.
        auto sink = makeAnalyticsSink(path, [] { return 9.0; });
        ASSERT_NE(sink, nullptr);
        sink->screenView("GameLose");
        sink->screenView("bad utf-8 \xff\xfe");
    }
    auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"screen", "Limelight"}, {"time", 1.5}}));
    EXPECT_EQ(lines[1]["screen"], "quote \" back\\slash\nnew line");
    EXPECT_EQ(lines[1]["time"], 7.25);
    EXPECT_EQ(lines[2], (nlohmann::json{{"screen", "GameLose"}, {"time", 9.0}}));
    EXPECT_EQ(lines[3]["screen"].get<std::string>().rfind("bad utf-8 ", 0), 0u);
}

TEST(Analytics, DefaultTimeIsWallClockSeconds) {
    TempDir dir;
    std::string path = dir.file("views.jsonl");
    // The temporary sink is destroyed at the end of this statement, before the file is read.
    JsonLinesAnalytics(path).screenView("Limelight");
    auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 1u);
    double t = lines[0]["time"].get<double>();
    EXPECT_GT(t, 1.6e9) << "seconds since 1970";
    // The upper bound rules out milliseconds, which would be above 1.6e12.
    EXPECT_LT(t, 1e11);
}

TEST(Analytics, OffWhenTheSettingIsEmpty) { EXPECT_EQ(makeAnalyticsSink(""), nullptr); }

TEST(Analytics, AnUnwritableFileLosesTheViewsNotTheGame) {
    TempDir dir;
    // One path lacks its parent folder, the other is itself a folder.
    for (std::string path : {dir.file("no/such/folder/views.jsonl"), dir.path.string()}) {
        SCOPED_TRACE(path);
        JsonLinesAnalytics sink(path);
        EXPECT_FALSE(sink.ok());
        EXPECT_NE(sink.error().find(path), std::string::npos) << sink.error();
        sink.screenView("Limelight");
        EXPECT_FALSE(sink.ok());
    }
}
