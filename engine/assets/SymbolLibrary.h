#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/SvgDocument.h"
#include "engine/display/Clip.h"
#include "engine/display/Timeline.h"
#include "engine/platform/Files.h"

namespace engine {

// Every problem found while loading, one per line: "file: symbol 'name': what".
class AssetError : public std::runtime_error {
public:
    explicit AssetError(std::vector<std::string> problems);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

// The authored symbols: timelines from JSON, art from SVG, class linkage and frame
// scripts. The format is described in docs/assets.md.
class SymbolLibrary {
public:
    // Limits of what the loader accepts (docs/assets.md). Symbols inside symbols: at most
    // this many on one chain, the outermost counted. The real art nests about 10 deep.
    static constexpr int kMaxNesting = 64;
    // Display objects one instance can hold at once, counting every placement of every
    // nested symbol (the real art's largest has under 8,000).
    static constexpr long long kMaxObjects = 100000;
    // Positions, rotations (degrees), art origins and text boxes; scales and alpha.
    // Together with kMaxNesting they keep every bound finite.
    static constexpr double kMaxCoordinate = 1e6;
    static constexpr double kMaxFactor = 1e4;

    // All references are names in the files and can never reach outside them.
    explicit SymbolLibrary(std::shared_ptr<const Files> files);
    // The files of a folder of this machine.
    explicit SymbolLibrary(std::filesystem::path root);
    const Files& files() const { return *files_; }
    const std::shared_ptr<const Files>& sharedFiles() const { return files_; }
    // Unique to this library in the process (an address can be reused by a later one).
    std::uint64_t serial() const { return serial_; }

    // Loads every symbol file in the folder (relative to root), in name order: *.json,
    // and *.cbor, the same document pre-parsed (docs/assets.md). Either everything loads
    // or nothing changes and AssetError lists every problem.
    void loadFolder(const std::string& folder);
    void loadFile(const std::string& file);
    // Loads definitions from text; `file` names them in messages.
    void loadText(const std::string& json, const std::string& file);

    bool has(std::string_view symbol) const;
    const Timeline* timeline(std::string_view symbol) const;
    std::vector<std::string> symbols() const;

    // A new instance of a symbol (of its linked class when it has one), with frame 1
    // built. Null for an unknown symbol.
    std::shared_ptr<Clip> create(std::string_view symbol);
    std::shared_ptr<Clip> create(std::string_view symbol, const Placement* placedAs);
    template <class T> std::shared_ptr<T> createAs(std::string_view symbol) {
        return std::dynamic_pointer_cast<T>(create(symbol));
    }
    // The object a placement puts on a timeline: its name, visibility and press
    // settings are given before the class's own construction runs.
    DisplayPtr instantiate(const Placement& p);

    // Scripts every instance of the symbol runs on entering the frame.
    bool addFrameScript(const std::string& symbol, int frame, FrameScript fn);
    bool addFrameScript(const std::string& symbol, std::string_view label, FrameScript fn);
    const std::vector<FrameScript>* symbolScripts(const std::string& symbol, int frame) const;
    // Every frame's scripts of the symbol, or null; good until scriptsVersion() changes.
    const std::map<int, std::vector<FrameScript>>* symbolScripts(const std::string& symbol) const;
    void clearFrameScripts();
    // Changes whenever a frame script is added or the scripts are cleared; never 0, and
    // never the same in two libraries of the process.
    std::uint64_t scriptsVersion() const { return scriptsVersion_; }

    // What code relies on: a symbol, optionally with a child (a path of instance names
    // "a.b", each found on some frame of the timeline it is placed on), a label and a
    // frame number (0 = none) that must exist.
    struct Requirement {
        std::string symbol;
        std::string child;
        std::string label;
        int frame = 0;
    };
    // One message for every requirement the assets do not meet.
    std::vector<std::string> checkContract(const std::vector<Requirement>& reqs) const;
    // Symbols bound to a class that no code has registered, each message naming its file.
    std::vector<std::string> unregisteredClasses() const;

    // A parsed SVG file, cached. Null with error set if it is missing or broken (then
    // remembered too: it is not read again), or if the path is not inside the files.
    std::shared_ptr<const SvgDocument> document(const std::string& file, std::string& error);
    // Whether a relative reference stays inside the files (no absolute paths, no "..").
    bool safePath(const std::string& file) const;

private:
    std::shared_ptr<const Files> files_;
    std::uint64_t serial_;
    std::map<std::string, std::unique_ptr<Timeline>, std::less<>> symbols_;
    // The same by hash, for the lookups of play (its keys are symbols_'s own).
    std::unordered_map<std::string_view, const Timeline*> byName_;
    std::map<std::string, std::shared_ptr<const SvgDocument>> documents_;
    std::map<std::string, std::string> unreadDocuments_;  // files that failed, with why
    std::map<std::string, std::map<int, std::vector<FrameScript>>> scripts_;
    std::uint64_t scriptsVersion_;
    // The timeline each placed symbol was found as, so that building a frame need not look
    // its name up again; emptied whenever definitions are added. An entry counts only
    // while its timeline's name is still the placement's.
    std::unordered_map<const Placement*, const Timeline*> placedTimelines_;
    const Timeline* placedTimeline(const Placement& p);
    std::shared_ptr<Clip> createFrom(const Timeline* tl, const Placement* placedAs);

    // Definitions by symbol name, as read from their files: each file is parsed once,
    // and the load then sees them all, so that symbols can refer across files.
    struct Definition;
    using Definitions = std::map<std::string, Definition, std::less<>>;
    void readFolderFile(const std::string& file, Definitions& defs, std::vector<std::string>& problems) const;
    void loadDocument(nlohmann::json& doc, const std::string& file);
    void load(const Definitions& defs);
    void commit(std::vector<std::unique_ptr<Timeline>>& batch);
};

}  // namespace engine
