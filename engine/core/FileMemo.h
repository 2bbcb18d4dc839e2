#pragma once
// What was made from a file, kept for the rest of the process: every game started in one
// process (the tests, the soak, replays, benchmarks) reads the same recordings and
// catalogues, and reading them again only costs time.
#include <ctime>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/platform/Files.h"

namespace engine {

// A file is known again by its stamp (which file, its size and time of change), and only
// once it has stood unchanged for a while, since a file rewritten within the file
// system's clock step keeps its time. What is made from a file that cannot be looked at
// is never kept.
template <class T>
class FileMemo {
public:
    // The value make(name) gave for this file, made now if the file is new or changed.
    template <class Make>
    T get(const Files& files, const std::string& name, Make make) {
        // One look at the file for its stamp; only plain files are kept.
        FileStamp stamp;
        const bool known = files.stamp(name, stamp);
        const bool settled = known && std::int64_t(std::time(nullptr)) - stamp.seconds > 2;
        const std::string key = settled ? files.path(name) : std::string();
        if (settled) {
            std::lock_guard<std::mutex> hold(lock_);
            if (auto it = seen_.find(key); it != seen_.end() && it->second.stamp == stamp) return it->second.value;
        }
        T value = make(name);
        if (settled) {
            std::lock_guard<std::mutex> hold(lock_);
            seen_.insert_or_assign(key, Seen{stamp, value});
        }
        return value;
    }
    // The same for a file of the machine by its path.
    template <class Make>
    T get(const std::string& path, Make make) {
        return get(systemFiles(), path, make);
    }

private:
    struct Seen {
        FileStamp stamp;
        T value;
    };
    std::mutex lock_;
    std::unordered_map<std::string, Seen> seen_;
};

}  // namespace engine
