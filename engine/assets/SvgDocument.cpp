#include "engine/assets/SvgDocument.h"

#include <chrono>
#include <mutex>

namespace engine {

std::shared_ptr<SvgDocument> SvgDocument::shared(const std::filesystem::path& path, std::string& error) {
    struct Entry {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;
        std::shared_ptr<SvgDocument> document;
    };
    static std::mutex lock;
    static std::unordered_map<std::string, Entry> documents;
    std::error_code ec;
    const std::string key = std::filesystem::absolute(path, ec).lexically_normal().string();
    const auto size = std::filesystem::file_size(path, ec);
    const auto changed = ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(path, ec);
    // A file rewritten within the file system's clock step keeps its time: only one that
    // has stood unchanged for a while is known again by it.
    if (ec || std::filesystem::file_time_type::clock::now() - changed <= std::chrono::seconds(2)) return load(path, error);
    std::lock_guard<std::mutex> hold(lock);
    if (auto it = documents.find(key); it != documents.end() && it->second.size == size && it->second.changed == changed)
        return it->second.document;
    auto doc = load(path, error);
    if (doc) documents[key] = {size, changed, doc};
    return doc;
}

}  // namespace engine
