#pragma once
#include <fstream>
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
// headless platform passes its own, so runs write the same file). Each line is
// flushed at once. A file that cannot be opened or written loses the views, never the
// game: ok() turns false and error() says why.
class JsonLinesAnalytics : public AnalyticsSink {
public:
    using Now = std::function<double()>;
    explicit JsonLinesAnalytics(const std::string& path, Now now = {});

    void screenView(const std::string& name) override;
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    Now now_;
    std::ofstream out_;
    std::string error_;
};

// The sink a setting asks for: none when the setting is empty (analytics is off
// unless someone turns it on: the players are children), otherwise a JSON-lines file
// at that path.
std::unique_ptr<AnalyticsSink> makeAnalyticsSink(const std::string& fileSetting,
                                                 JsonLinesAnalytics::Now now = {});

}  // namespace engine
