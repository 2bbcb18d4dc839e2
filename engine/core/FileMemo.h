#pragma once
// What was made from a file, kept for the rest of the process: every game started in one
// process (the tests, the soak, replays, benchmarks) reads the same recordings and
// catalogues, and reading them again only costs time.
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

// A file is known again by its path, size and time of change, and only once it has stood
// unchanged for a while, since a file rewritten within the file system's clock step keeps
// its time. What is made from a file that cannot be looked at is never kept.
template <class T>
class FileMemo {
public:
    // The value make(path) gave for this file, made now if the file is new or changed.
    template <class Make>
    T get(const std::string& path, Make make) {
        // One look at the file for its size and time of change; only plain files are kept.
        struct stat st {};
        const bool known = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        const Stamp stamp{std::uintmax_t(st.st_size), std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec)};
        const bool settled = known && std::int64_t(std::time(nullptr)) - stamp.seconds > 2;
        if (settled) {
            std::lock_guard<std::mutex> hold(lock_);
            if (auto it = seen_.find(path); it != seen_.end() && it->second.stamp == stamp) return it->second.value;
        }
        T value = make(path);
        if (settled) {
            std::lock_guard<std::mutex> hold(lock_);
            seen_.insert_or_assign(path, Seen{stamp, value});
        }
        return value;
    }

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t seconds = 0, nanoseconds = 0;  // time of change
        bool operator==(const Stamp&) const = default;
    };
    struct Seen {
        Stamp stamp;
        T value;
    };
    std::mutex lock_;
    std::unordered_map<std::string, Seen> seen_;
};

}  // namespace engine
