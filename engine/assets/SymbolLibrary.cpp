#include "engine/assets/SymbolLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Counters.h"

namespace engine {

using nlohmann::json;

namespace {
std::string joinLines(const std::vector<std::string>& v) {
    std::string s;
    for (auto& l : v) s += (s.empty() ? "" : "\n") + l;
    return s;
}
}  // namespace

AssetError::AssetError(std::vector<std::string> problems)
    : std::runtime_error(joinLines(problems)), problems_(std::move(problems)) {}

struct SymbolLibrary::Pending {
    std::unique_ptr<Timeline> timeline;
};

namespace {

// Collects problems for one file and symbol, so every message says where it is.
struct Problems {
    std::vector<std::string>& out;
    std::string file, symbol;
    void add(const std::string& what) const {
        out.push_back(file + ": " + (symbol.empty() ? std::string{} : "symbol '" + symbol + "': ") + what);
    }
};

bool checkKeys(const json& obj, std::initializer_list<const char*> allowed, const Problems& pr, const std::string& where) {
    bool ok = true;
    for (auto& item : obj.items()) {
        const std::string& k = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; })) {
            pr.add(where + ": unknown field '" + k + "'");
            ok = false;
        }
    }
    return ok;
}

bool readNumber(const json& obj, const char* key, double& out, const Problems& pr, const std::string& where) {
    if (!obj.contains(key)) return true;
    if (!obj[key].is_number()) {
        pr.add(where + ": '" + key + "' must be a number");
        return false;
    }
    out = obj[key].get<double>();
    return true;
}

// Symbol files nest a handful of levels. Anything much deeper is refused before parsing,
// before code that walks JSON by recursion (copying it, printing it) could run out of
// stack on it.
constexpr int kMaxJsonDepth = 100;

// Whether arrays and objects nest deeper than `limit` (a quick scan; strings skipped).
bool nestsDeeper(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Syntax errors and numbers out of range included.
bool parseJson(const std::string& text, json& out, std::string& error) {
    if (nestsDeeper(text, kMaxJsonDepth)) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    try {
        out = json::parse(text);
        return true;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return false;
}

std::string limitText(double bound) {
    std::ostringstream b;
    b << bound;
    return b.str();
}

// A point of art or a text box: a number no further out than positions may be.
bool coordinate(const json& v) { return v.is_number() && std::fabs(v.get<double>()) <= SymbolLibrary::kMaxCoordinate; }
const std::string maxCoordinate = "+-" + limitText(SymbolLibrary::kMaxCoordinate);

bool readInt(const json& v, int& out) {
    if (!v.is_number_integer()) return false;
    auto n = v.get<long long>();
    if (n < -1000000 || n > 1000000) return false;
    out = static_cast<int>(n);
    return true;
}

std::optional<std::uint32_t> parseColour(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    std::uint32_t v = 0;
    for (size_t i = 1; i < 7; ++i) {
        char c = s[i];
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) return std::nullopt;
        v = v * 16 + std::uint32_t(d);
    }
    return v;
}

// A number that must also lie within [-bound, bound] (NaN and infinities never do).
bool readBounded(const json& obj, const char* key, double& out, double bound, const Problems& pr, const std::string& where) {
    double v = out;
    if (!readNumber(obj, key, v, pr, where)) return false;
    if (!(std::fabs(v) <= bound)) {
        pr.add(where + ": '" + key + "' is " + obj[key].dump() + ", beyond the limit of +-" + limitText(bound));
        return false;
    }
    out = v;
    return true;
}

void readTransform(const json& k, Keyframe& key, const Problems& pr, const std::string& where) {
    using L = SymbolLibrary;
    readBounded(k, "x", key.x, L::kMaxCoordinate, pr, where);
    readBounded(k, "y", key.y, L::kMaxCoordinate, pr, where);
    double s = 1;
    if (k.contains("scale") && readBounded(k, "scale", s, L::kMaxFactor, pr, where)) key.scaleX = key.scaleY = s;
    readBounded(k, "scaleX", key.scaleX, L::kMaxFactor, pr, where);
    readBounded(k, "scaleY", key.scaleY, L::kMaxFactor, pr, where);
    readBounded(k, "rotation", key.rotation, L::kMaxCoordinate, pr, where);
    readBounded(k, "alpha", key.alpha, L::kMaxFactor, pr, where);
    if (k.contains("tween")) {
        auto e = k["tween"].is_string() ? easeFromName(k["tween"].get<std::string>()) : std::nullopt;
        if (!e) pr.add(where + ": unknown tween '" + k["tween"].dump() + "'");
        else key.tween = e;
    }
}

// "'A' > 'B' > 'C' > 'D' > ... > 'Z'": a chain of `count` symbols, the middle left out
// when it is long. nameAt(k) is asked for the first four and the last only.
std::string chainText(size_t count, const std::function<std::string(size_t)>& nameAt) {
    std::string s;
    const bool gap = count > 6;
    for (size_t k = 0; k < count; ++k) {
        if (gap && k == 4) {
            s += " > ...";
            k = count - 1;
        }
        s += (s.empty() ? "'" : " > '") + nameAt(k) + "'";
    }
    return s;
}

// The graph of symbols placed inside symbols, checked in one pass over it: a symbol that
// contains itself would never finish building; one that nests too deep or holds too many
// objects would exhaust the stack or the memory when built. The walk is iterative and
// visits every symbol and placement once, so no chain however long costs more than its
// length. Only symbols of this load (`added`) are reported; loaded ones passed before.
void checkNesting(const std::map<std::string, const Timeline*>& byName, const std::vector<const Timeline*>& added,
                  std::vector<std::string>& problems) {
    const size_t n = byName.size();
    std::vector<const Timeline*> node;
    std::map<const Timeline*, size_t> index;
    for (auto& [name, t] : byName) {
        index[t] = node.size();
        node.push_back(t);
    }
    // Children by placement (a symbol placed twice counts twice) and the leaves
    // (graphics, texts) of each symbol.
    std::vector<std::vector<size_t>> kids(n);
    std::vector<long long> leaves(n, 0);
    for (size_t i = 0; i < n; ++i)
        for (auto& layer : node[i]->layers)
            for (auto& p : layer.placements) {
                if (p.kind != Placement::Kind::Symbol) ++leaves[i];
                else if (auto it = byName.find(p.symbol); it != byName.end()) kids[i].push_back(index[it->second]);
            }
    enum : char { White, Grey, Black };
    std::vector<char> colour(n, White);
    std::vector<int> height(n, 0);            // symbols on the longest chain from here
    std::vector<long long> objects(n, 0);     // display objects of one instance, capped
    std::vector<size_t> next(n, n), tail(n);  // the longest chain: next link, last symbol
    std::vector<size_t> place(n, 0);          // position on the walk's path while grey
    const long long cap = SymbolLibrary::kMaxObjects + 1;
    std::set<size_t> cyclic;
    auto problem = [&](size_t i, const std::string& what) { Problems{problems, node[i]->file, node[i]->symbol}.add(what); };
    // A finished child c of u: the longest chain and the count go through it.
    auto take = [&](size_t u, size_t c) {
        if (height[c] > height[u]) height[u] = height[c], next[u] = c;
        objects[u] = std::min(cap, objects[u] + objects[c]);
    };
    struct Step {
        size_t at, edge;
    };
    std::vector<Step> path;
    for (const Timeline* root : added) {
        const size_t r = index[root];
        if (colour[r] != White) continue;
        colour[r] = Grey;
        path.push_back({r, 0});
        while (!path.empty()) {
            Step& top = path.back();
            const size_t u = top.at;
            if (top.edge < kids[u].size()) {
                const size_t c = kids[u][top.edge++];
                if (colour[c] == White) {
                    colour[c] = Grey;
                    place[c] = path.size();
                    path.push_back({c, 0});
                } else if (colour[c] == Black) {
                    take(u, c);
                } else if (cyclic.insert(c).second) {
                    // Back to a symbol still being walked: the path from it to here is a loop.
                    const size_t from = place[c], len = path.size() - from;
                    problem(c, "contains itself (directly or through other symbols): " +
                                   chainText(len + 1, [&](size_t k) { return node[k < len ? path[from + k].at : c]->symbol; }));
                }
                continue;
            }
            // Every child is done: so is this symbol.
            colour[u] = Black;
            height[u] += 1;
            objects[u] = std::min(cap, objects[u] + 1 + leaves[u]);
            tail[u] = next[u] == n ? u : tail[next[u]];
            path.pop_back();
            if (!path.empty()) take(path.back().at, u);
        }
    }
    // Depths and sizes mean little around a loop; the loop is the fault to mend first.
    if (!cyclic.empty()) return;
    // Each fault is reported where it starts: at a symbol that is too deep (too big) and
    // that no other symbol of this load that is also too deep (too big) contains.
    const int maxDepth = SymbolLibrary::kMaxNesting;
    const long long maxObjects = SymbolLibrary::kMaxObjects;
    std::vector<char> innerDeep(n, 0), innerBig(n, 0);
    for (const Timeline* t : added)
        for (size_t c : kids[index[t]]) {
            if (height[index[t]] > maxDepth && height[c] > maxDepth) innerDeep[c] = 1;
            if (objects[index[t]] > maxObjects && objects[c] > maxObjects) innerBig[c] = 1;
        }
    for (const Timeline* t : added) {
        const size_t u = index[t];
        if (height[u] > maxDepth && !innerDeep[u]) {
            auto nameAt = [&](size_t k) {
                if (k + 1 == size_t(height[u])) return node[tail[u]]->symbol;
                size_t at = u;
                while (k-- > 0) at = next[at];
                return node[at]->symbol;
            };
            problem(u, "symbols nest " + std::to_string(height[u]) + " deep from here (" + chainText(height[u], nameAt) +
                           "), more than the limit of " + std::to_string(maxDepth));
        }
        if (objects[u] > maxObjects && !innerBig[u])
            problem(u, "one instance would hold more than the limit of " + std::to_string(maxObjects) +
                           " display objects (every placement of every nested symbol counted)");
    }
}

// Frame script versions, counted across every library of the process.
std::uint64_t nextScriptsVersion() { return ++processCounters.scriptsVersions; }

}  // namespace

SymbolLibrary::SymbolLibrary(std::shared_ptr<const Files> files)
    : files_(std::move(files)), serial_(++processCounters.librarySerials), scriptsVersion_(nextScriptsVersion()) {}

SymbolLibrary::SymbolLibrary(std::filesystem::path root)
    : SymbolLibrary(std::make_shared<const FolderFiles>(root.string())) {}

void SymbolLibrary::clearFrameScripts() {
    scripts_.clear();
    scriptsVersion_ = nextScriptsVersion();
}

bool SymbolLibrary::safePath(const std::string& file) const {
    if (file.empty() || file.find('\\') != std::string::npos || file.find('\0') != std::string::npos) return false;
    std::filesystem::path p(file);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return files_->inside(file);
}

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

void SymbolLibrary::loadFolder(const std::string& folder) {
    std::vector<std::string> files;
    if (!safePath(folder)) throw AssetError({folder + ": reference outside the asset folder"});
    std::vector<std::string> names;
    if (std::string why; !files_->list(folder, names, why)) throw AssetError({folder + ": cannot open the folder: " + why});
    for (const std::string& name : names)
        if (std::filesystem::path(name).extension() == ".json") files.push_back(fileIn(folder, name));
    std::sort(files.begin(), files.end());
    // Read everything first so that symbols can refer across files.
    std::vector<std::string> problems;
    json all = json::object();
    std::map<std::string, std::string> origin;
    for (auto& f : files) {
        // A symbol file that links out of the asset folder is refused like a reference.
        if (!safePath(f)) {
            problems.push_back(f + ": reference outside the asset folder");
            continue;
        }
        std::string text, why;
        if (!files_->read(f, text, why)) {
            problems.push_back(f + ": " + why);
            continue;
        }
        json doc;
        if (!parseJson(text, doc, why)) {
            problems.push_back(f + ": malformed JSON: " + why);
            continue;
        }
        if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
            problems.push_back(f + ": expected an object with a \"symbols\" object");
            continue;
        }
        for (auto& [name, def] : doc["symbols"].items()) {
            if (origin.count(name) || symbols_.count(name)) {
                problems.push_back(f + ": symbol '" + name + "': defined twice (also in " +
                                   (origin.count(name) ? origin[name] : symbols_.find(name)->second->file) + ")");
                continue;
            }
            origin[name] = f;
            all[name] = std::move(def);
        }
    }
    if (!problems.empty()) throw AssetError(problems);
    // The merged definitions, as one text of them would load, keeping each file's name.
    json wrapped = json::object();
    wrapped["symbols"] = std::move(all);
    loadParsed(wrapped, folder, origin);
}

void SymbolLibrary::loadFile(const std::string& file) {
    if (!safePath(file)) throw AssetError({file + ": reference outside the asset folder"});
    std::string text, why;
    if (!files_->read(file, text, why)) throw AssetError({file + ": " + why});
    loadText(text, file);
}

void SymbolLibrary::loadText(const std::string& text, const std::string& file) { loadText(text, file, {}); }

void SymbolLibrary::loadText(const std::string& text, const std::string& file,
                             const std::map<std::string, std::string>& origin) {
    json doc;
    if (std::string why; !parseJson(text, doc, why)) throw AssetError({file + ": malformed JSON: " + why});
    loadParsed(doc, file, origin);
}

void SymbolLibrary::loadParsed(const json& doc, const std::string& file, const std::map<std::string, std::string>& origin) {
    std::vector<std::string> problems;
    if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
        throw AssetError({file + ": expected an object with a \"symbols\" object"});

    std::vector<Pending> batch;
    // An SVG file that cannot be read is named at its first reference only.
    std::set<std::string> unreadSvg;
    for (auto& [name, def] : doc["symbols"].items()) {
        auto from = origin.find(name);
        std::string where = from != origin.end() ? from->second : file;
        Problems pr{problems, where, name};
        if (symbols_.count(name)) {
            pr.add("defined twice (also in " + symbols_.find(name)->second->file + ")");
            continue;
        }
        if (!def.is_object()) {
            pr.add("definition must be an object");
            continue;
        }
        checkKeys(def, {"frames", "labels", "class", "layers"}, pr, "definition");
        auto tl = std::make_unique<Timeline>();
        tl->symbol = name;
        tl->file = where;
        if (def.contains("frames") && (!readInt(def["frames"], tl->totalFrames) || tl->totalFrames < 1)) {
            pr.add("'frames' must be a whole number of at least 1");
            tl->totalFrames = 1;
        }
        if (def.contains("class")) {
            if (def["class"].is_string()) tl->className = def["class"].get<std::string>();
            else pr.add("'class' must be a string");
        }
        if (def.contains("labels")) {
            if (!def["labels"].is_array()) pr.add("'labels' must be an array of {\"name\", \"frame\"}");
            else {
                std::set<std::string> seen;
                std::set<int> frames;
                for (auto& l : def["labels"]) {
                    int f = 0;
                    if (!l.is_object() || !l.contains("name") || !l["name"].is_string() || !l.contains("frame") ||
                        !readInt(l["frame"], f)) {
                        pr.add("a label needs a string 'name' and a whole 'frame'");
                        continue;
                    }
                    std::string ln = l["name"].get<std::string>();
                    if (ln.empty()) pr.add("a label on frame " + std::to_string(f) + " has an empty name");
                    else if (f < 1 || f > tl->totalFrames)
                        pr.add("label '" + ln + "' is on frame " + std::to_string(f) + ", outside 1.." + std::to_string(tl->totalFrames));
                    else if (!seen.insert(ln).second) pr.add("duplicate label '" + ln + "'");
                    else if (!frames.insert(f).second) pr.add("label '" + ln + "' shares frame " + std::to_string(f) + " with another label");
                    else tl->labels.emplace_back(f, ln);
                }
                std::sort(tl->labels.begin(), tl->labels.end());
            }
        }
        if (def.contains("layers")) {
            if (!def["layers"].is_array()) pr.add("'layers' must be an array");
            else
                for (size_t li = 0; li < def["layers"].size(); ++li) {
                    const json& lj = def["layers"][li];
                    std::string lwhere = "layer " + std::to_string(li + 1);
                    if (!lj.is_object()) {
                        pr.add(lwhere + " must be an object");
                        continue;
                    }
                    checkKeys(lj, {"name", "placements"}, pr, lwhere);
                    Layer layer;
                    if (lj.contains("name")) {
                        if (!lj["name"].is_string()) pr.add(lwhere + ": 'name' must be a string");
                        else {
                            layer.name = lj["name"].get<std::string>();
                            lwhere = "layer '" + layer.name + "'";
                        }
                    }
                    if (!lj.contains("placements") || !lj["placements"].is_array()) {
                        pr.add(lwhere + ": 'placements' must be an array");
                        continue;
                    }
                    for (size_t pi = 0; pi < lj["placements"].size(); ++pi) {
                        const json& pj = lj["placements"][pi];
                        std::string pwhere = lwhere + ", placement " + std::to_string(pi + 1);
                        if (!pj.is_object()) {
                            pr.add(pwhere + " must be an object");
                            continue;
                        }
                        checkKeys(pj, {"symbol", "graphic", "text", "name", "frames", "keys", "x", "y", "scale", "scaleX",
                                       "scaleY", "rotation", "alpha", "origin", "visible", "mouseEnabled", "mouseChildren"},
                                  pr, pwhere);
                        Placement p;
                        if (pj.contains("name")) {
                            if (pj["name"].is_string()) p.name = pj["name"].get<std::string>();
                            else pr.add(pwhere + ": 'name' must be a string");
                            // Code reaches children by paths "a.b": a dotted name could never be found.
                            if (p.name.find('.') != std::string::npos)
                                pr.add(pwhere + ": instance name '" + p.name + "' may not contain '.'");
                        }
                        if (!p.name.empty()) pwhere += " '" + p.name + "'";
                        int kinds = pj.contains("symbol") + pj.contains("graphic") + pj.contains("text");
                        if (kinds != 1) {
                            pr.add(pwhere + ": needs exactly one of 'symbol', 'graphic' or 'text'");
                            continue;
                        }
                        if (pj.contains("symbol")) {
                            p.kind = Placement::Kind::Symbol;
                            if (!pj["symbol"].is_string()) {
                                pr.add(pwhere + ": 'symbol' must be a string");
                                continue;
                            }
                            p.symbol = pj["symbol"].get<std::string>();
                        } else if (pj.contains("graphic")) {
                            p.kind = Placement::Kind::Graphic;
                            std::string ref = pj["graphic"].is_string() ? pj["graphic"].get<std::string>() : "";
                            auto hash = ref.find('#');
                            if (hash == std::string::npos || hash == 0 || hash + 1 == ref.size()) {
                                pr.add(pwhere + ": 'graphic' must be \"file.svg#id\"");
                                continue;
                            }
                            ArtRef art;
                            art.file = ref.substr(0, hash);
                            art.id = ref.substr(hash + 1);
                            std::string err;
                            auto d = document(art.file, err);
                            if (!d) {
                                if (unreadSvg.insert(art.file).second) pr.add(pwhere + ": " + err);
                                continue;
                            }
                            if (!d->hasElement(art.id)) {
                                pr.add(pwhere + ": missing SVG element '" + art.id + "' in '" + art.file + "'");
                                continue;
                            }
                            art.document = d;
                            art.inkBounds = d->inkBounds(art.id);
                            if (pj.contains("origin")) {
                                const json& o = pj["origin"];
                                if (o.is_array() && o.size() == 2 && std::all_of(o.begin(), o.end(), coordinate))
                                    art.origin = {o[0].get<double>(), o[1].get<double>()};
                                else pr.add(pwhere + ": 'origin' must be [x, y], each within " + maxCoordinate);
                            }
                            // One for every graphic made from this placement.
                            p.art = std::make_shared<const ArtRef>(std::move(art));
                        } else {
                            p.kind = Placement::Kind::Text;
                            const json& t = pj["text"];
                            if (!t.is_object()) {
                                pr.add(pwhere + ": 'text' must be an object");
                                continue;
                            }
                            checkKeys(t, {"value", "font", "size", "color", "align", "box", "bold"}, pr, pwhere + " text");
                            auto readString = [&](const char* key, std::string& out) {
                                if (!t.contains(key)) return;
                                if (!t[key].is_string()) pr.add(pwhere + " text: '" + key + "' must be a string");
                                else out = t[key].get<std::string>();
                            };
                            readString("value", p.text);
                            readString("font", p.textStyle.font);
                            if (readNumber(t, "size", p.textStyle.size, pr, pwhere) && !(p.textStyle.size > 0))
                                pr.add(pwhere + " text: 'size' must be above 0");
                            if (t.contains("bold")) {
                                if (!t["bold"].is_boolean()) pr.add(pwhere + " text: 'bold' must be true or false");
                                else p.textStyle.bold = t["bold"].get<bool>();
                            }
                            if (t.contains("color")) {
                                auto c = t["color"].is_string() ? parseColour(t["color"].get<std::string>()) : std::nullopt;
                                if (!c) pr.add(pwhere + ": 'color' must be \"#RRGGBB\"");
                                else p.textStyle.color = *c;
                            }
                            if (t.contains("align")) {
                                std::string a = t["align"].is_string() ? t["align"].get<std::string>() : "";
                                if (a == "left") p.textStyle.align = TextAlign::Left;
                                else if (a == "center") p.textStyle.align = TextAlign::Center;
                                else if (a == "right") p.textStyle.align = TextAlign::Right;
                                else pr.add(pwhere + ": 'align' must be left, center or right");
                            }
                            p.textBox = {0, 0, 100, 30};
                            if (t.contains("box")) {
                                const json& b = t["box"];
                                if (b.is_array() && b.size() == 4 && std::all_of(b.begin(), b.end(), coordinate))
                                    p.textBox = {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
                                else pr.add(pwhere + ": 'box' must be [x, y, width, height], each within " + maxCoordinate);
                            }
                        }
                        // Frame span: [first, last] or one frame; default all frames.
                        p.first = 1;
                        p.last = tl->totalFrames;
                        if (pj.contains("frames")) {
                            const json& f = pj["frames"];
                            int a = 0, b = 0;
                            if (readInt(f, a)) b = a;
                            else if (!(f.is_array() && f.size() == 2 && readInt(f[0], a) && readInt(f[1], b))) {
                                pr.add(pwhere + ": 'frames' must be a frame or [first, last]");
                                continue;
                            }
                            if (a < 1 || b > tl->totalFrames || a > b) {
                                pr.add(pwhere + ": frames " + std::to_string(a) + ".." + std::to_string(b) + " outside 1.." +
                                       std::to_string(tl->totalFrames));
                                continue;
                            }
                            p.first = a;
                            p.last = b;
                        }
                        if (pj.contains("keys")) {
                            if (!pj["keys"].is_array() || pj["keys"].empty()) {
                                pr.add(pwhere + ": 'keys' must be a non-empty array");
                                continue;
                            }
                            for (auto& kj : pj["keys"]) {
                                Keyframe k;
                                if (!kj.is_object() || !kj.contains("frame") || !readInt(kj["frame"], k.frame)) {
                                    pr.add(pwhere + ": every key needs a whole 'frame'");
                                    continue;
                                }
                                const std::string kwhere = pwhere + " key " + std::to_string(k.frame);
                                checkKeys(kj, {"frame", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "tween"}, pr,
                                          kwhere);
                                readTransform(kj, k, pr, kwhere);
                                if (k.frame < p.first || k.frame > p.last)
                                    pr.add(pwhere + ": key on frame " + std::to_string(k.frame) + " outside its frames " +
                                           std::to_string(p.first) + ".." + std::to_string(p.last));
                                else if (!p.keys.empty() && k.frame <= p.keys.back().frame)
                                    pr.add(pwhere + ": keys must be in increasing frame order");
                                else p.keys.push_back(k);
                            }
                            if (pj.contains("x") || pj.contains("y") || pj.contains("scale") || pj.contains("scaleX") ||
                                pj.contains("scaleY") || pj.contains("rotation") || pj.contains("alpha"))
                                pr.add(pwhere + ": give the transform either in 'keys' or on the placement, not both");
                        } else {
                            Keyframe k;
                            k.frame = p.first;
                            readTransform(pj, k, pr, pwhere);
                            p.keys.push_back(k);
                        }
                        if (p.keys.empty()) p.keys.push_back(Keyframe{p.first});
                        auto readBool = [&](const char* key, auto setter) {
                            if (!pj.contains(key)) return;
                            if (!pj[key].is_boolean()) pr.add(pwhere + ": '" + key + "' must be true or false");
                            else setter(pj[key].get<bool>());
                        };
                        readBool("visible", [&](bool v) { p.visible = v; });
                        readBool("mouseEnabled", [&](bool v) { p.mouseEnabled = v; });
                        readBool("mouseChildren", [&](bool v) { p.mouseChildren = v; });
                        // Spans on one layer must not overlap.
                        for (auto& q : layer.placements)
                            if (!(p.last < q.first || p.first > q.last)) {
                                pr.add(pwhere + ": frames overlap another placement on the same layer");
                                break;
                            }
                        layer.placements.push_back(std::move(p));
                    }
                    tl->layers.push_back(std::move(layer));
                }
        }
        batch.push_back({std::move(tl)});
    }

    // References to other symbols, here or already loaded.
    std::map<std::string, const Timeline*> byName;
    for (auto& [n, t] : symbols_) byName[n] = t.get();
    for (auto& b : batch) byName[b.timeline->symbol] = b.timeline.get();
    for (auto& b : batch)
        for (auto& layer : b.timeline->layers)
            for (auto& p : layer.placements)
                if (p.kind == Placement::Kind::Symbol && !byName.count(p.symbol))
                    Problems{problems, b.timeline->file, b.timeline->symbol}.add("unknown symbol '" + p.symbol + "'" +
                                                                                  (p.name.empty() ? "" : " placed as '" + p.name + "'"));
    std::vector<const Timeline*> added;
    for (auto& b : batch) added.push_back(b.timeline.get());
    checkNesting(byName, added, problems);
    if (!problems.empty()) throw AssetError(problems);
    commit(batch);
}

void SymbolLibrary::commit(std::vector<Pending>& batch) {
    for (auto& b : batch) {
        std::string n = b.timeline->symbol;
        auto& slot = symbols_[n];
        slot = std::move(b.timeline);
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
    if (p.mouseEnabled) made.setMouseEnabled(*p.mouseEnabled);
    if (p.mouseChildren)
        if (auto* c = dynamic_cast<Container*>(&made)) c->setMouseChildren(*p.mouseChildren);
}
}  // namespace

std::shared_ptr<Clip> SymbolLibrary::create(std::string_view symbol, const Placement* placedAs) {
    return createFrom(timeline(symbol), placedAs);
}

const Timeline* SymbolLibrary::placedTimeline(const Placement& p) {
    if (auto it = placedTimelines_.find(&p); it != placedTimelines_.end() && it->second->symbol == p.symbol)
        return it->second;
    const Timeline* tl = timeline(p.symbol);
    if (tl) placedTimelines_[&p] = tl;
    return tl;
}

std::shared_ptr<Clip> SymbolLibrary::createFrom(const Timeline* tl, const Placement* placedAs) {
    if (!tl) return nullptr;
    std::shared_ptr<Clip> clip;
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

bool SymbolLibrary::addFrameScript(const std::string& symbol, int frame, FrameScript fn) {
    const Timeline* tl = timeline(symbol);
    if (!tl || frame < 1 || frame > tl->totalFrames || !fn) return false;
    scripts_[symbol][frame].push_back(std::move(fn));
    scriptsVersion_ = nextScriptsVersion();
    return true;
}

bool SymbolLibrary::addFrameScript(const std::string& symbol, std::string_view label, FrameScript fn) {
    const Timeline* tl = timeline(symbol);
    if (!tl) return false;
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

std::vector<std::string> SymbolLibrary::checkContract(const std::vector<Requirement>& reqs) const {
    std::vector<std::string> out;
    // What each name placed on a timeline stands for: the distinct timelines of its spans
    // in layer and span order (null where a span is not a clip). Gathered the first time a
    // path goes through it: contracts name many children of few symbols, and a child placed
    // on many spans is mostly the same symbol throughout, so each is walked once.
    struct Named {
        std::vector<const Placement*> spans;
        std::vector<const Timeline*> clips;
        bool resolved = false;
    };
    std::unordered_map<const Timeline*, std::unordered_map<std::string_view, Named>> named;
    auto placed = [&](const Timeline* at, std::string_view name) -> const std::vector<const Timeline*>* {
        auto [it, fresh] = named.try_emplace(at);
        if (fresh)
            for (auto& layer : at->layers)
                for (auto& p : layer.placements) it->second[p.name].spans.push_back(&p);
        auto found = it->second.find(name);
        if (found == it->second.end()) return nullptr;
        Named& n = found->second;
        if (!n.resolved) {
            for (const Placement* p : n.spans) {
                const Timeline* sub = p->kind == Placement::Kind::Symbol ? timeline(p->symbol) : nullptr;
                if (std::find(n.clips.begin(), n.clips.end(), sub) == n.clips.end()) n.clips.push_back(sub);
            }
            n.resolved = true;
        }
        return &n.clips;
    };
    // Walk the path of instance names through the timelines they are placed on; the
    // label and frame then refer to the last child's own timeline. One name may be
    // placed on several spans with different symbols: every such path counts.
    std::vector<const Timeline*> ends;  // null: that child is not a clip
    auto walk = [&](auto& self, const Timeline* at, std::string_view rest) -> void {
        auto dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        std::string_view next = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
        const auto* subs = placed(at, part);
        if (!subs) return;
        for (const Timeline* sub : *subs) {
            if (next.empty()) ends.push_back(sub);
            else if (sub) self(self, sub, next);
        }
    };
    // Contracts list one child with many labels in a row: what the last path ended at
    // serves the next requirement on the same path.
    const Requirement* walked = nullptr;
    const Timeline* tl = nullptr;
    for (auto& r : reqs) {
        auto symbol = [&] { return "symbol '" + r.symbol + "'"; };
        const bool samePath = walked && walked->symbol == r.symbol && walked->child == r.child;
        if (!samePath) {
            walked = &r;
            tl = timeline(r.symbol);
            ends.clear();
            if (tl && r.child.empty()) ends.push_back(tl);
            else if (tl) walk(walk, tl, r.child);
        }
        if (!tl) {
            out.push_back(symbol() + ": missing");
            continue;
        }
        if (!r.child.empty() && ends.empty()) {
            out.push_back(symbol() + ": no child '" + r.child + "'");
            continue;
        }
        if (r.label.empty() && r.frame <= 0) continue;
        auto who = [&] { return r.child.empty() ? symbol() : symbol() + " child '" + r.child + "'"; };
        auto hasLabel = [&](const Timeline* t) { return r.label.empty() || t->frameOfLabel(r.label) != 0; };
        auto hasFrame = [&](const Timeline* t) { return r.frame <= 0 || r.frame <= t->totalFrames; };
        // The clip that meets the need, else the one that comes closest, for the message.
        auto score = [&](const Timeline* t) { return (hasLabel(t) ? 2 : 0) + (hasFrame(t) ? 1 : 0); };
        const Timeline* best = nullptr;
        for (const Timeline* t : ends)
            if (t && (!best || score(t) > score(best))) best = t;
        if (!best) {
            out.push_back(who() + ": is not a clip");
            continue;
        }
        if (!hasLabel(best)) out.push_back(who() + ": no label '" + r.label + "'");
        if (!hasFrame(best))
            out.push_back(who() + ": no frame " + std::to_string(r.frame) + " (has " + std::to_string(best->totalFrames) + ")");
    }
    return out;
}

std::vector<std::string> SymbolLibrary::unregisteredClasses() const {
    std::vector<std::string> out;
    for (auto& [n, t] : symbols_)
        if (!t->className.empty() && !ClassRegistry::has(t->className))
            out.push_back(t->file + ": symbol '" + n + "': class '" + t->className + "' is not registered");
    return out;
}

}  // namespace engine
