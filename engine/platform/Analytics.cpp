#include "engine/platform/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>

#include <nlohmann/json.hpp>

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(const std::string& path, Now now, Report report)
    : path_(path), now_(std::move(now)), report_(std::move(report)) {
    if (!now_)
        now_ = [] {
            return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
    if (!report_) report_ = [](const std::string& message) { std::cerr << message << "\n"; };
    // Nothing here may wait. A pipe is opened for reading too: opening it for writing
    // alone would wait for a reader, and what is written before one comes waits in the
    // pipe. Writes never wait either: a line a full pipe cannot take is lost.
    struct stat st {};
    const bool pipe = ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    fd_ = pipe ? ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)
               : ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) error_ = "cannot open " + path + " to append screen views: " + std::strerror(errno);
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (fd_ >= 0) ::close(fd_);
}

void JsonLinesAnalytics::screenView(const std::string& name) {
    if (fd_ < 0) return;
    nlohmann::json line = {{"screen", name}, {"time", now_()}};
    // A name that is not UTF-8 is written with replacement characters, not dropped.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    ssize_t n;
    do n = ::write(fd_, text.data(), text.size());
    while (n < 0 && errno == EINTR);
    if (n == ssize_t(text.size())) return;
    const std::string why = n < 0 ? (errno == EAGAIN ? "nobody reads it" : std::strerror(errno)) : "it took only part of a line";
    // Said once; later views are still tried (a pipe may be read again, a disk emptied).
    if (lost_++ == 0) report_("screen views are being lost: cannot write them to " + path_ + " (" + why + ")");
}

std::unique_ptr<AnalyticsSink> makeAnalyticsSink(const std::string& fileSetting, JsonLinesAnalytics::Now now,
                                                 JsonLinesAnalytics::Report report) {
    if (fileSetting.empty()) return nullptr;
    return std::make_unique<JsonLinesAnalytics>(fileSetting, std::move(now), std::move(report));
}

}  // namespace engine
