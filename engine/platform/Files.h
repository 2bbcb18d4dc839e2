#pragma once
// How the engine and the game reach their files: every reader (symbols, art, fonts, the
// sound catalogue, recordings) asks a Files for what it needs by name, and builds no
// path of its own. The platform serves the asset folder this way (Platform::files());
// a test can serve files from memory instead.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/PlainFile.h"

namespace engine {

// What a file is known again by: which file it is, its size and its time of change. Two
// stamps are equal only for the same file unchanged, whichever Files of the process
// serves it: what is made from a file can be kept by its path and stamp.
struct FileStamp {
    std::uint64_t device = 0, inode = 0;  // which file, whatever path leads to it
    std::uintmax_t size = 0;
    std::int64_t seconds = 0, nanoseconds = 0;  // time of change
    bool operator==(const FileStamp&) const = default;
};

// Files by name. A name is relative to what the Files serves, parts separated by '/'.
class Files {
public:
    virtual ~Files() = default;

    // What stands at the name, links followed; Missing also when it cannot be looked at.
    virtual FileKind kind(const std::string& name) const = 0;
    // The whole of a plain file. False, with why set, as readPlainFile says it: "cannot
    // open the file (No such file or directory)", "it is a pipe, not a file", ... Reading
    // never waits, whatever stands there.
    virtual bool read(const std::string& name, std::string& bytes, std::string& why) const = 0;
    // The names of what a folder holds (without the folder's name), in no particular
    // order. False, with why set, when the folder cannot be opened.
    virtual bool list(const std::string& folder, std::vector<std::string>& names, std::string& why) const = 0;
    // The stamp of a plain file; false when it is anything else or cannot be looked at.
    virtual bool stamp(const std::string& name, FileStamp& stamp) const = 0;
    // Whether the name, links followed, stays inside what this serves.
    virtual bool inside(const std::string& name) const = 0;
    // Whether the file is on its way: not there yet, but not missing either (a browser
    // page fetches each stage's files while the game plays).
    virtual bool toCome(const std::string& name) const { return false; }
    // The name as messages give it, and as a library that opens files itself (the sound
    // mixer, the font configuration) is handed it.
    virtual std::string path(const std::string& name) const = 0;
};

// The files of one folder of this machine (in the browser: of the page's file system).
// Names are joined to the folder as std::filesystem::path joins them; with the folder ""
// a name is a path as the system takes it.
class FolderFiles : public Files {
public:
    explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}
    const std::string& folder() const { return folder_; }

    FileKind kind(const std::string& name) const override;
    bool read(const std::string& name, std::string& bytes, std::string& why) const override;
    bool list(const std::string& folder, std::vector<std::string>& names, std::string& why) const override;
    bool stamp(const std::string& name, FileStamp& stamp) const override;
    bool inside(const std::string& name) const override;
    bool toCome(const std::string& name) const override;
    std::string path(const std::string& name) const override;

private:
    std::string folder_;
};

// The machine's files by their own paths, for whoever is handed a path rather than a
// Files (tools, and the readers' path-taking forms).
const Files& systemFiles();

// A name inside a folder, as the readers join them ("sounds" and "x.ogg": "sounds/x.ogg").
std::string fileIn(const std::string& folder, const std::string& name);

}  // namespace engine
