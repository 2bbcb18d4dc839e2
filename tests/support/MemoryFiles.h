#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Files.h"

// Files served from memory, laid over another Files (the real assets, say) or over
// nothing: what is put here is what is read, folders are the names' own, and anything
// else comes from below. Messages name a file from memory "memory:<name>".
class MemoryFiles : public engine::Files {
public:
    explicit MemoryFiles(std::shared_ptr<const engine::Files> below = nullptr) : below_(std::move(below)) {}

    void put(const std::string& name, std::string bytes) { files_[name] = {std::move(bytes), ++writes()}; }

    engine::FileKind kind(const std::string& name) const override {
        if (files_.count(name)) return engine::FileKind::Plain;
        if (holds(name)) return engine::FileKind::Folder;
        return below_ ? below_->kind(name) : engine::FileKind::Missing;
    }
    bool read(const std::string& name, std::string& bytes, std::string& why) const override {
        if (auto it = files_.find(name); it != files_.end()) {
            bytes = it->second.bytes;
            return true;
        }
        if (below_ && !holds(name)) return below_->read(name, bytes, why);
        why = holds(name) ? engine::notAFile(engine::FileKind::Folder) : "cannot open the file (No such file or directory)";
        return false;
    }
    bool list(const std::string& folder, std::vector<std::string>& names, std::string& why) const override {
        std::set<std::string> seen;
        if (below_) {
            std::vector<std::string> under;
            if (below_->list(folder, under, why)) seen.insert(under.begin(), under.end());
            else if (!holds(folder)) return false;
        } else if (!holds(folder)) {
            why = "No such file or directory";
            return false;
        }
        const std::string prefix = folder + "/";
        for (const auto& [name, file] : files_)
            if (name.rfind(prefix, 0) == 0) seen.insert(name.substr(prefix.size(), name.find('/', prefix.size()) - prefix.size()));
        names.insert(names.end(), seen.begin(), seen.end());
        return true;
    }
    bool stamp(const std::string& name, engine::FileStamp& stamp) const override {
        if (auto it = files_.find(name); it != files_.end()) {
            // Its own number for every content put, so that nothing kept from another matches.
            stamp = {0, it->second.serial, it->second.bytes.size(), 0, 0};
            return true;
        }
        return below_ && !holds(name) && below_->stamp(name, stamp);
    }
    bool inside(const std::string& name) const override {
        return files_.count(name) || holds(name) || !below_ || below_->inside(name);
    }
    std::string path(const std::string& name) const override {
        if (files_.count(name) || !below_) return "memory:" + name;
        return below_->path(name);
    }

private:
    struct File {
        std::string bytes;
        std::uint64_t serial = 0;
    };
    static std::uint64_t& writes() {
        static std::uint64_t n = 0;
        return n;
    }
    // Whether some file put here lies below the folder.
    bool holds(const std::string& folder) const {
        const std::string prefix = folder + "/";
        auto it = files_.lower_bound(prefix);
        return it != files_.end() && it->first.rfind(prefix, 0) == 0;
    }
    std::shared_ptr<const engine::Files> below_;
    std::map<std::string, File> files_;
};
