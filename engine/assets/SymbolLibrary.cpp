/*
 * Turns symbol files into timelines and builds display objects from them. The loading methods all
 * end in load, which reads the definitions into a separate batch, checks its references and
 * nesting together with the symbols already present, and commits only when no problem was found;
 * otherwise it throws and the loaded symbols stay as they were. Building starts from a symbol name
 * or a placement, resolves it to a timeline, makes the object, applies the placement and attaches
 * the timeline last. Parsed art, failed art and frame scripts are kept beside the symbols.
 */
#include "engine/assets/SymbolLibrary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/SymbolNesting.h"
#include "engine/assets/SymbolReader.h"
#include "engine/core/Counters.h"

namespace engine {

using nlohmann::json;

namespace {
std::string joinLines(const std::vector<std::string>& v) {
    std::string s;
    for (auto& l : v) s += (s.empty() ? "" : "\n") + l;
    return s;
}

// Frame script versions, counted across every library of the process.
std::uint64_t nextScriptsVersion() { return ++processCounters.scriptsVersions; }

}  // namespace

// The base class is built before problems_, so joinLines reads the list while it is still whole;
// the move comes after.
AssetError::AssetError(std::vector<std::string> problems)
    : std::runtime_error(joinLines(problems)), problems_(std::move(problems)) {}

SymbolLibrary::SymbolLibrary(std::shared_ptr<const Files> files)
    : files_(std::move(files)), serial_(++processCounters.librarySerials), scriptsVersion_(nextScriptsVersion()) {}

SymbolLibrary::SymbolLibrary(std::filesystem::path root)
    : SymbolLibrary(std::make_shared<const FolderFiles>(root.string())) {}

// Pointers given out by symbolScripts point into scripts_ and dangle after the clear; the new
// version tells their holders so.
void SymbolLibrary::clearFrameScripts() {
    scripts_.clear();
    scriptsVersion_ = nextScriptsVersion();
}

bool SymbolLibrary::safePath(const std::string& file) const {
    // Backslashes are refused on every platform, though only some take them as separators; a NUL
    // would cut the name short in a C call.
    if (file.empty() || file.find('\\') != std::string::npos || file.find('\0') != std::string::npos) return false;
    std::filesystem::path p(file);
    // On Windows "C:art" and "/art" do not count as absolute, yet both can leave the folder, hence
    // the two further tests.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Any ".." part is refused, even in "a/../b.svg", which would end up inside, so no path has to
    // be resolved here.
    for (auto& part : p)
        if (part == "..") return false;
    return files_->inside(file);
}

// Successes and failures are remembered in separate maps; a path refused by safePath goes into
// neither and is checked again each time. error is set only when null is returned.
std::shared_ptr<const SvgDocument> SymbolLibrary::document(const std::string& file, std::string& error) {
    // A document kept here passed the path's check when it was first asked for (the
    // check asks the file system, a few times for every graphic placed).
    if (auto it = documents_.find(file); it != documents_.end()) return it->second;
    if (!safePath(file)) {
        error = "reference outside the asset folder: '" + file + "'";
        return nullptr;
    }
    // A file that failed is not read again for each of its references.
    if (auto it = unreadDocuments_.find(file); it != unreadDocuments_.end()) {
        error = it->second;
        return nullptr;
    }
    // Art on its way (a browser page fetching a stage's files) is drawn once it is there.
    if (const FileKind kind = files_->kind(file); kind != FileKind::Plain && !files_->toCome(file)) {
        error = kind == FileKind::Missing ? "missing SVG file '" + file + "'"
                                          : "cannot read SVG file '" + file + "': " + notAFile(kind);
        unreadDocuments_[file] = error;
        return nullptr;
    }
    std::string why;
    auto doc = SvgDocument::shared(*files_, file, why);
    if (!doc) {
        error = "cannot read SVG file '" + file + "': " + why;
        unreadDocuments_[file] = error;
        return nullptr;
    }
    documents_[file] = doc;
    return doc;
}


namespace {

// The symbol files of a folder, in name order. False, with why set, when the folder
// cannot be opened.
bool listSymbolFiles(const Files& files, const std::string& folder, std::vector<std::string>& found, std::string& why) {
    std::vector<std::string> names;
    if (!files.list(folder, names, why)) return false;
    for (const std::string& name : names) {
        // The comparison is exact, so "a.JSON" is passed over, and so is a file named just
        // ".json", which has no extension for std::filesystem.
        const auto ending = std::filesystem::path(name).extension();
        if (ending == ".json" || ending == ".cbor") found.push_back(fileIn(folder, name));
    }
    std::sort(found.begin(), found.end());
    return true;
}

}  // namespace

// A symbol's definition as it was read, and the file it came from.
struct SymbolLibrary::Definition {
    json body;
    std::string file;
};

// A fault in any file, or a name defined twice, stops the load before definitions are read, so
// faults inside definitions are listed only once those are mended.
void SymbolLibrary::loadFolder(const std::string& folder) {
    if (!safePath(folder)) throw AssetError({folder + ": reference outside the asset folder"});
    std::vector<std::string> files;
    if (std::string why; !listSymbolFiles(*files_, folder, files, why))
        throw AssetError({folder + ": cannot open the folder: " + why});
    // Read everything first so that symbols can refer across files.
    std::vector<std::string> problems;
    Definitions defs;
    for (auto& f : files) readFolderFile(f, defs, problems);
    if (!problems.empty()) throw AssetError(problems);
    load(defs);
}

void SymbolLibrary::readFolderFile(const std::string& file, Definitions& defs, std::vector<std::string>& problems) const {
    // A symbol file that links out of the asset folder is refused like a reference.
    if (!safePath(file)) {
        problems.push_back(file + ": reference outside the asset folder");
        return;
    }
    std::string text, why;
    if (!files_->read(file, text, why)) {
        problems.push_back(file + ": " + why);
        return;
    }
    json doc;
    if (!symbols::parseSymbolFile(file, text, doc, why)) {
        problems.push_back(file + ": " + why);
        return;
    }
    if (!symbols::isSymbolFile(doc)) {
        problems.push_back(file + ": expected an object with a \"symbols\" object");
        return;
    }
    for (auto& [name, def] : doc["symbols"].items()) {
        // The clash may be with an earlier file of this folder or with a symbol loaded before. The
        // first definition stays, and the message names its file.
        auto before = defs.find(name);
        if (before != defs.end() || symbols_.count(name)) {
            problems.push_back(file + ": symbol '" + name + "': defined twice (also in " +
                               (before != defs.end() ? before->second.file : symbols_.find(name)->second->file) + ")");
            continue;
        }
        defs.emplace(name, Definition{std::move(def), file});
    }
}

void SymbolLibrary::loadFile(const std::string& file) {
    if (!safePath(file)) throw AssetError({file + ": reference outside the asset folder"});
    std::string text, why;
    if (!files_->read(file, text, why)) throw AssetError({file + ": " + why});
    json doc;
    if (!symbols::parseSymbolFile(file, text, doc, why)) throw AssetError({file + ": " + why});
    loadDocument(doc, file);
}

void SymbolLibrary::loadText(const std::string& text, const std::string& file) {
    json doc;
    if (std::string why; !symbols::parseSymbolText(text, doc, why)) throw AssetError({file + ": malformed JSON: " + why});
    loadDocument(doc, file);
}

void SymbolLibrary::loadDocument(json& doc, const std::string& file) {
    if (!symbols::isSymbolFile(doc)) throw AssetError({file + ": expected an object with a \"symbols\" object"});
    Definitions defs;
    // Names are unique inside one JSON object, so emplace drops nothing; a clash with a loaded
    // symbol is found in load.
    for (auto& [name, def] : doc["symbols"].items()) defs.emplace(name, Definition{std::move(def), file});
    load(defs);
}

// The new timelines belong to batch until commit, so a throw frees them. Art read on the way stays
// remembered by document, even when the load fails.
void SymbolLibrary::load(const Definitions& defs) {
    std::vector<std::string> problems;
    std::vector<std::unique_ptr<Timeline>> batch;
    symbols::SymbolReader reader([this](const std::string& file, std::string& why) { return document(file, why); }, problems);
    for (auto& [name, def] : defs) {
        if (auto loaded = symbols_.find(name); loaded != symbols_.end()) {
            symbols::Problems{problems, def.file, name}.add("defined twice (also in " + loaded->second->file + ")");
            continue;
        }
        // A definition with faults inside still gives a timeline, so symbols that place it are not
        // also reported as naming an unknown symbol.
        if (auto tl = reader.symbol(name, def.body, def.file)) batch.push_back(std::move(tl));
    }
    // References to other symbols, here or already loaded.
    std::map<std::string, const Timeline*> byName;
    for (auto& [n, t] : symbols_) byName[n] = t.get();
    std::vector<const Timeline*> added;
    for (auto& t : batch) {
        byName[t->symbol] = t.get();
        added.push_back(t.get());
    }
    symbols::checkReferences(byName, added, problems);
    symbols::checkNesting(byName, added, problems);
    if (!problems.empty()) throw AssetError(problems);
    commit(batch);
}

void SymbolLibrary::commit(std::vector<std::unique_ptr<Timeline>>& batch) {
    for (auto& t : batch) {
        std::string n = t->symbol;
        auto& slot = symbols_[n];
        slot = std::move(t);
        // The key must view the string inside symbols_, whose nodes stay put; a view of n would
        // dangle once this pass of the loop ends.
        byName_[symbols_.find(n)->first] = slot.get();
    }
    placedTimelines_.clear();
}

bool SymbolLibrary::has(std::string_view symbol) const { return byName_.count(symbol) != 0; }

const Timeline* SymbolLibrary::timeline(std::string_view symbol) const {
    auto it = byName_.find(symbol);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<std::string> SymbolLibrary::symbols() const {
    std::vector<std::string> out;
    for (auto& [n, t] : symbols_) out.push_back(n);
    return out;
}

std::shared_ptr<Clip> SymbolLibrary::create(std::string_view symbol) { return create(symbol, nullptr); }

namespace {
// What a placement says of the object it puts on a timeline.
void applyPlacement(DisplayObject& made, const Placement& p) {
    made.setName(p.name);
    made.setVisible(p.visible);
    // An unset mouse flag leaves the object's own setting alone, and mouseChildren is ignored for
    // an object that is not a Container.
    if (p.mouseEnabled) made.setMouseEnabled(*p.mouseEnabled);
    if (p.mouseChildren)
        if (auto* c = dynamic_cast<Container*>(&made)) c->setMouseChildren(*p.mouseChildren);
}
}  // namespace

std::shared_ptr<Clip> SymbolLibrary::create(std::string_view symbol, const Placement* placedAs) {
    return createFrom(timeline(symbol), placedAs);
}

const Timeline* SymbolLibrary::placedTimeline(const Placement& p) {
    // Entries are keyed by address, which another placement can take over later. If the entry was
    // made for 'a' and the placement now says 'b', the names differ and the lookup is done again.
    if (auto it = placedTimelines_.find(&p); it != placedTimelines_.end() && it->second->symbol == p.symbol)
        return it->second;
    const Timeline* tl = timeline(p.symbol);
    if (tl) placedTimelines_[&p] = tl;
    return tl;
}

std::shared_ptr<Clip> SymbolLibrary::createFrom(const Timeline* tl, const Placement* placedAs) {
    if (!tl) return nullptr;
    std::shared_ptr<Clip> clip;
    // When make gives null the symbol is still built, as a plain Clip without its class's
    // behaviour.
    if (!tl->className.empty()) clip = ClassRegistry::make(tl->className);
    if (!clip) clip = std::make_shared<Clip>();
    // The placement comes first, so that what a class does on construction (a logo
    // that hides itself) is not undone by it.
    if (placedAs) applyPlacement(*clip, *placedAs);
    clip->attachTimeline(tl, this);
    return clip;
}

DisplayPtr SymbolLibrary::instantiate(const Placement& p) {
    DisplayPtr made;
    switch (p.kind) {
        // createFrom applies the placement itself, ahead of attaching the timeline, so this case
        // returns at once; going on would apply it a second time.
        case Placement::Kind::Symbol: return createFrom(placedTimeline(p), &p);
        case Placement::Kind::Graphic: made = std::make_shared<Graphic>(p.art); break;
        case Placement::Kind::Text: {
            auto t = std::make_shared<TextField>();
            t->setStyle(p.textStyle);
            t->setBox(p.textBox);
            t->setText(p.text);
            made = t;
            break;
        }
    }
    if (made) applyPlacement(*made, p);
    return made;
}

// Frames count from 1: with totalFrames 10, frames 1 to 10 are accepted and 0 and 11 refused. A
// refusal changes neither the scripts nor the version.
bool SymbolLibrary::addFrameScript(const std::string& symbol, int frame, FrameScript fn) {
    const Timeline* tl = timeline(symbol);
    if (!tl || frame < 1 || frame > tl->totalFrames || !fn) return false;
    // Scripts of one frame are kept in the order they were added. Growing the vector can move its
    // elements, so holders of pointers need the new version.
    scripts_[symbol][frame].push_back(std::move(fn));
    scriptsVersion_ = nextScriptsVersion();
    return true;
}

bool SymbolLibrary::addFrameScript(const std::string& symbol, std::string_view label, FrameScript fn) {
    const Timeline* tl = timeline(symbol);
    if (!tl) return false;
    // The label is resolved now and the script stored under the frame number; 0 or less counts as
    // no such label.
    int f = tl->frameOfLabel(label);
    return f > 0 && addFrameScript(symbol, f, std::move(fn));
}

const std::map<int, std::vector<FrameScript>>* SymbolLibrary::symbolScripts(const std::string& symbol) const {
    auto it = scripts_.find(symbol);
    return it == scripts_.end() ? nullptr : &it->second;
}

const std::vector<FrameScript>* SymbolLibrary::symbolScripts(const std::string& symbol, int frame) const {
    auto it = scripts_.find(symbol);
    if (it == scripts_.end()) return nullptr;
    auto jt = it->second.find(frame);
    return jt == it->second.end() ? nullptr : &jt->second;
}

// The registry is asked at the time of the call, so a class registered afterwards is missing from
// the next list.
std::vector<std::string> SymbolLibrary::unregisteredClasses() const {
    std::vector<std::string> out;
    for (auto& [n, t] : symbols_)
        if (!t->className.empty() && !ClassRegistry::has(t->className))
            out.push_back(t->file + ": symbol '" + n + "': class '" + t->className + "' is not registered");
    return out;
}

}  // namespace engine
