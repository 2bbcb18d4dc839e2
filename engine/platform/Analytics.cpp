/*
 * Writes screen views to a file as JSON lines, and builds that sink from a setting. The first
 * failure, at opening or at a write, fills error_. Nothing clears it again, so from then on
 * screenView returns before touching the clock or the stream.
 */
#include "engine/platform/Analytics.h"

#include <chrono>

#include <nlohmann/json.hpp>

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(const std::string& path, Now now)
    : path_(path), now_(std::move(now)), out_(path, std::ios::app | std::ios::binary) {
    if (!now_)
        now_ = [] {
            return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
    if (!out_) error_ = "cannot open " + path + " to append screen views";
}

void JsonLinesAnalytics::screenView(const std::string& name) {
    if (!ok()) return;
    nlohmann::json line = {{"screen", name}, {"time", now_()}};
    // A name that is not UTF-8 is written with replacement characters, not dropped.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing before the test makes a buffered write that fails show up in this call, not a later
    // one.
    out_.flush();
    if (!out_) error_ = "cannot write to " + path_;
}

std::unique_ptr<AnalyticsSink> makeAnalyticsSink(const std::string& fileSetting, JsonLinesAnalytics::Now now) {
    if (fileSetting.empty()) return nullptr;
    return std::make_unique<JsonLinesAnalytics>(fileSetting, std::move(now));
}

}  // namespace engine
