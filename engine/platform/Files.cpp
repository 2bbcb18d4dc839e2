/*
 * Serves files by name from one folder of the machine. The lookups first turn the name into a
 * system path through path(), then ask the file system, and failures come back as return values
 * and texts. With an empty folder the same class serves the system's own paths, which is what
 * systemFiles() hands out.
 */
#include "engine/platform/Files.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/platform/FilesToCome.h"

namespace engine {

FileKind FolderFiles::kind(const std::string& name) const { return fileKind(path(name)); }

bool FolderFiles::read(const std::string& name, std::string& bytes, std::string& why) const {
    return readPlainFile(path(name), bytes, why);
}

// Names are appended; what the vector held before stays.
bool FolderFiles::list(const std::string& folder, std::vector<std::string>& names, std::string& why) const {
    std::error_code ec;
    std::filesystem::directory_iterator it(path(folder), ec), end;
    if (ec) {
        why = ec.message();
        return false;
    }
    // What could be read of a folder that fails part of the way is what it holds.
    for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
    return true;
}

bool FolderFiles::stamp(const std::string& name, FileStamp& stamp) const {
    struct stat st {};
    // stat follows links, so the stamp is that of the file a link leads to.
    if (::stat(path(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp = {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::uintmax_t(st.st_size),
             std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec)};
    return true;
}

bool FolderFiles::inside(const std::string& name) const {
    // Symbolic links must not lead out either.
    std::error_code ec;
    const std::filesystem::path root(folder_);
    auto base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return false;
    // Resolves the part that exists and tidies the rest, so a name with no file yet can be judged
    // too. In "/a/assets", "../x" becomes "/a/x", which is "../x" relative to the base: outside.
    auto full = std::filesystem::weakly_canonical(root / name, ec);
    if (ec) return false;
    auto rel = full.lexically_relative(base);
    return !rel.empty() && *rel.begin() != "..";
}

bool FolderFiles::toCome(const std::string& name) const { return fileToCome(path(name)); }

std::string FolderFiles::path(const std::string& name) const {
    return (std::filesystem::path(folder_) / name).string();
}

const Files& systemFiles() {
    static const FolderFiles system("");
    return system;
}

std::string fileIn(const std::string& folder, const std::string& name) {
    // Adding a slash to an empty folder would turn a relative name into one from the root.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

}  // namespace engine
