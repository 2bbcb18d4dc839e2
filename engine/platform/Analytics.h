#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// Keeps the views in memory; the headless platform and tests read them back.
class RecordingAnalytics : public AnalyticsSink {
public:
    void screenView(const std::string& name) override { views_.push_back(name); }
    const std::vector<std::string>& views() const { return views_; }
    void clear() { views_.clear(); }

private:
    std::vector<std::string> views_;
};

// Appends one JSON object per view to a file: {"screen":"Limelight","time":12.5}.
// "time" is in seconds: since 1970-01-01 UTC, or the given clock's seconds (the
// headless platform passes its own, so runs write the same file). Each line is written
// at once. The file may be a pipe that a parent reads: neither opening it nor writing to
// it ever waits, whether someone reads it or not. A file that cannot be opened loses
// the views, never the game: ok() is false and error() says why. A view that cannot be
// written (a full disk, a pipe nobody empties) is lost, and the first such loss is
// reported (on standard error unless told otherwise).
class JsonLinesAnalytics : public AnalyticsSink {
public:
    using Now = std::function<double()>;
    using Report = std::function<void(const std::string&)>;
    explicit JsonLinesAnalytics(const std::string& path, Now now = {}, Report report = {});
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void screenView(const std::string& name) override;
    bool ok() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    int lostViews() const { return lost_; }

private:
    std::string path_;
    Now now_;
    Report report_;
    int fd_ = -1;
    int lost_ = 0;
    std::string error_;
};

// The sink a setting asks for: none when the setting is empty (analytics is off
// unless someone turns it on: the players are children), otherwise a JSON-lines file
// at that path.
std::unique_ptr<AnalyticsSink> makeAnalyticsSink(const std::string& fileSetting,
                                                 JsonLinesAnalytics::Now now = {},
                                                 JsonLinesAnalytics::Report report = {});

}  // namespace engine
