/*
 * Reads symbol documents, as JSON text or CBOR, and builds a timeline from a definition. Bytes are
 * parsed under one depth limit for both formats, isSymbolFile tests the outer shape, and
 * SymbolReader::symbol then goes from the header through the labels and layers to the placements.
 * Parsing answers false with a reason in why, while reading a definition adds messages to a shared
 * problem list and carries on where it can, so one pass can collect many faults.
 */
#include "engine/assets/SymbolReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine::symbols {

using nlohmann::json;

void Problems::add(const std::string& what) const {
    out.push_back(file + ": " + (symbol.empty() ? std::string{} : "symbol '" + symbol + "': ") + what);
}

// Goes through all the keys instead of stopping at the first unknown one, so every misspelt field
// is listed at once.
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

// A value written 2.0 is refused, because the parser makes it a floating-point number; 1000000
// passes and 1000001 does not. On failure out keeps its old value.
bool readInt(const json& v, int& out) {
    if (!v.is_number_integer()) return false;
    auto n = v.get<long long>();
    if (n < -1000000 || n > 1000000) return false;
    out = static_cast<int>(n);
    return true;
}

namespace {

enum class Field { Absent, Wrong, Read };

// A field of one JSON type (`is` asks for it; `type` names it in the message).
template <class T>
Field readField(const json& obj, const char* key, T& out, bool (json::*is)() const noexcept, const char* type,
                const Problems& pr, const std::string& where) {
    const auto found = obj.find(key);
    if (found == obj.end()) return Field::Absent;
    const json& v = *found;
    if (!(v.*is)()) {
        pr.add(where + ": '" + key + "' must be " + type);
        return Field::Wrong;
    }
    out = v.get<T>();
    return Field::Read;
}

}  // namespace

// True also for an absent field, which leaves out at the caller's default; false means a problem
// was added. readString and readBool are true only when a value was read, so their false does not
// tell absent from wrong.
bool readNumber(const json& obj, const char* key, double& out, const Problems& pr, const std::string& where) {
    return readField(obj, key, out, &json::is_number, "a number", pr, where) != Field::Wrong;
}

bool readString(const json& obj, const char* key, std::string& out, const Problems& pr, const std::string& where) {
    return readField(obj, key, out, &json::is_string, "a string", pr, where) == Field::Read;
}

bool readBool(const json& obj, const char* key, bool& out, const Problems& pr, const std::string& where) {
    return readField(obj, key, out, &json::is_boolean, "true or false", pr, where) == Field::Read;
}

namespace {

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
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it still count as text.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            // Stray closers can take depth below zero and hide later openers, but the parser stops
            // at the first unmatched closer and never reaches those.
            --depth;
        }
    }
    return false;
}

}  // namespace

bool parseSymbolText(const std::string& text, json& out, std::string& why) {
    if (nestsDeeper(text, kMaxJsonDepth)) {
        why = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    // When parse throws, the assignment has not happened, so out is unchanged.
    try {
        out = json::parse(text);
        return true;
    } catch (const json::exception& e) {
        why = e.what();
    }
    return false;
}

namespace {

// The document of a pre-parsed file, built as it is read and refused as soon as it nests
// deeper than the limit, before the reading could go deeper.
class BoundedDocument : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // sax_parse is a template on the handler's type, so the methods below are called although they
    // only hide the base's. Passing the object as its base class would lose the depth check.
    explicit BoundedDocument(json& out) : json_sax_dom_parser(out) {}
    bool tooDeep = false;
    bool start_object(std::size_t n) { return enter() && json_sax_dom_parser::start_object(n); }
    bool start_array(std::size_t n) { return enter() && json_sax_dom_parser::start_array(n); }
    bool end_object() { return leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return leave() && json_sax_dom_parser::end_array(); }

private:
    int depth_ = 0;
    // The 101st open level sets tooDeep and returns false, which stops the parser before the base
    // adds that level. With no further events, tooDeep stays set for the message.
    bool enter() {
        tooDeep = ++depth_ > kMaxJsonDepth;
        return !tooDeep;
    }
    bool leave() {
        --depth_;
        return true;
    }
};

// The document is built straight into out, so after a failure out may hold a part of it and must
// not be used.
bool parseSymbolBinary(const std::string& bytes, json& out, std::string& why) {
    BoundedDocument document(out);
    try {
        if (json::sax_parse(bytes.begin(), bytes.end(), &document, json::input_format_t::cbor)) return true;
    } catch (const json::exception& e) {
        why = e.what();
        return false;
    }
    why = document.tooDeep ? "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels" : "not a whole document";
    return false;
}

}  // namespace

// The name alone decides, with exact case; something must come before the ending, so ".cbor" by
// itself is read as text.
bool isPreParsed(const std::string& file) { return file.size() > 5 && file.compare(file.size() - 5, 5, ".cbor") == 0; }

bool parseSymbolFile(const std::string& file, const std::string& bytes, json& out, std::string& why) {
    const bool binary = isPreParsed(file);
    if (binary ? parseSymbolBinary(bytes, out, why) : parseSymbolText(bytes, out, why)) return true;
    why = (binary ? "malformed CBOR: " : "malformed JSON: ") + why;
    return false;
}

// The order of the tests matters: [] on a const json needs an object that has the key.
bool isSymbolFile(const json& doc) { return doc.is_object() && doc.contains("symbols") && doc["symbols"].is_object(); }

std::shared_ptr<const SvgDocument> SymbolReader::art(const std::string& file, const Problems& pr, const std::string& where) {
    std::string why;
    auto d = art_(file, why);
    // Later references to a file already reported return null without a message, so a missing file
    // shared by many placements gives one line.
    if (!d && unreadArt_.insert(file).second) pr.add(where + ": " + why);
    return d;
}

namespace {

// The frame count and the class a symbol is linked to.
void readHeader(const json& def, Timeline& tl, const Problems& pr) {
    if (def.contains("frames") && (!readInt(def["frames"], tl.totalFrames) || tl.totalFrames < 1)) {
        pr.add("'frames' must be a whole number of at least 1");
        // Covers both an unreadable value and a whole number below 1, such as 0. Labels are then
        // checked against one frame, so a label on frame 5 is reported too.
        tl.totalFrames = 1;
    }
    if (def.contains("class")) {
        if (def["class"].is_string()) tl.className = def["class"].get<std::string>();
        else pr.add("'class' must be a string");
    }
}

// One label: a name of its own on a frame of its own.
void readLabel(const json& l, Timeline& tl, std::set<std::string>& names, std::set<int>& frames, const Problems& pr) {
    int f = 0;
    if (!l.is_object() || !l.contains("name") || !l["name"].is_string() || !l.contains("frame") || !readInt(l["frame"], f)) {
        pr.add("a label needs a string 'name' and a whole 'frame'");
        return;
    }
    std::string ln = l["name"].get<std::string>();
    // Only the first test that fails is reported. A name is claimed before its frame is tested: if
    // 'b' is refused for sharing frame 1, a second 'b' on frame 2 is a duplicate.
    if (ln.empty()) pr.add("a label on frame " + std::to_string(f) + " has an empty name");
    else if (f < 1 || f > tl.totalFrames)
        pr.add("label '" + ln + "' is on frame " + std::to_string(f) + ", outside 1.." + std::to_string(tl.totalFrames));
    else if (!names.insert(ln).second) pr.add("duplicate label '" + ln + "'");
    else if (!frames.insert(f).second) pr.add("label '" + ln + "' shares frame " + std::to_string(f) + " with another label");
    else tl.labels.emplace_back(f, ln);
}

void readLabels(const json& labels, Timeline& tl, const Problems& pr) {
    if (!labels.is_array()) {
        pr.add("'labels' must be an array of {\"name\", \"frame\"}");
        return;
    }
    std::set<std::string> names;
    std::set<int> frames;
    for (auto& l : labels) readLabel(l, tl, names, frames, pr);
    std::sort(tl.labels.begin(), tl.labels.end());
}

// The layer at `index` (from 0), added to tl unless it cannot be read.
void readLayer(const json& lj, size_t index, Timeline& tl, SymbolReader& reader, const Problems& pr) {
    std::string where = "layer " + std::to_string(index + 1);
    if (!lj.is_object()) {
        pr.add(where + " must be an object");
        return;
    }
    checkKeys(lj, {"name", "placements"}, pr, where);
    Layer layer;
    if (readString(lj, "name", layer.name, pr, where)) where = "layer '" + layer.name + "'";
    if (!lj.contains("placements") || !lj["placements"].is_array()) {
        pr.add(where + ": 'placements' must be an array");
        return;
    }
    const json& placements = lj["placements"];
    for (size_t i = 0; i < placements.size(); ++i) {
        Placement p;
        // A placement that cannot be read is left out and the others keep their order.
        if (readPlacement(placements[i], where + ", placement " + std::to_string(i + 1), tl, layer, reader, pr, p))
            layer.placements.push_back(std::move(p));
    }
    tl.layers.push_back(std::move(layer));
}

}  // namespace

// Null only when the definition is not an object. Otherwise the timeline holds what could be read,
// even after problems, so the caller must look at the problem list before using it.
std::unique_ptr<Timeline> SymbolReader::symbol(const std::string& name, const json& def, const std::string& file) {
    const Problems pr{problems_, file, name};
    if (!def.is_object()) {
        pr.add("definition must be an object");
        return nullptr;
    }
    checkKeys(def, {"frames", "labels", "class", "layers"}, pr, "definition");
    auto tl = std::make_unique<Timeline>();
    tl->symbol = name;
    tl->file = file;
    // The header comes first, since labels are checked against totalFrames.
    readHeader(def, *tl, pr);
    if (def.contains("labels")) readLabels(def["labels"], *tl, pr);
    if (!def.contains("layers")) return tl;
    const json& layers = def["layers"];
    if (!layers.is_array()) pr.add("'layers' must be an array");
    else
        for (size_t i = 0; i < layers.size(); ++i) readLayer(layers[i], i, *tl, *this, pr);
    return tl;
}

}  // namespace engine::symbols
