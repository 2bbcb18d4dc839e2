// A placement and what it holds: the symbol, art or text it puts on a layer, the span of
// frames it stays on, and its transform, fixed or in keys.
#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/SymbolLibrary.h"
#include "engine/assets/SymbolReader.h"

namespace engine::symbols {

using nlohmann::json;

namespace {

// Default stream formatting keeps the limit short in messages: 2.5 prints as 2.5, where
// std::to_string would give 2.500000.
std::string limitText(double bound) {
    std::ostringstream b;
    b << bound;
    return b.str();
}

// A point of art or a text box: a number no further out than positions may be.
bool coordinate(const json& v) { return v.is_number() && std::fabs(v.get<double>()) <= SymbolLibrary::kMaxCoordinate; }
const std::string maxCoordinate = "+-" + limitText(SymbolLibrary::kMaxCoordinate);

// [x, y] or [x, y, width, height]: `count` coordinates.
bool coordinates(const json& v, size_t count) {
    // The exact size is tested before any element, so a longer or shorter array is refused whole
    // and callers may index up to count - 1 without further checks.
    return v.is_array() && v.size() == count && std::all_of(v.begin(), v.end(), coordinate);
}

// Takes exactly '#' and six hex digits in either case; anything else gives nullopt and leaves the
// message to the caller. Each digit shifts the value by four bits: in "#1A0000" the 1 and A make 1
// * 16 + 10 = 26, and the four zeros move that up to 0x1A0000.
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
    // Read into a copy, so a number beyond the limit leaves the caller's default in place.
    double v = out;
    if (!readNumber(obj, key, v, pr, where)) return false;
    // Negated on purpose: every comparison with NaN is false, so a plain `> bound` would let it
    // through.
    if (!(std::fabs(v) <= bound)) {
        pr.add(where + ": '" + key + "' is " + obj[key].dump() + ", beyond the limit of +-" + limitText(bound));
        return false;
    }
    out = v;
    return true;
}

// Shared by keys and by placements without keys. Each field stands alone: a bad one is reported
// and keeps its default while the rest are still read. A field added here also has to go into the
// checkKeys lists in readKey and readPlacement, and into the list in readKeys.
void readTransform(const json& k, Keyframe& key, const Problems& pr, const std::string& where) {
    using L = SymbolLibrary;
    readBounded(k, "x", key.x, L::kMaxCoordinate, pr, where);
    readBounded(k, "y", key.y, L::kMaxCoordinate, pr, where);
    double s = 1;
    // The common scale comes before the single axes so that they can override it: "scale": 2 with
    // "scaleY": 3 gives scaleX 2 and scaleY 3.
    if (k.contains("scale") && readBounded(k, "scale", s, L::kMaxFactor, pr, where)) key.scaleX = key.scaleY = s;
    readBounded(k, "scaleX", key.scaleX, L::kMaxFactor, pr, where);
    readBounded(k, "scaleY", key.scaleY, L::kMaxFactor, pr, where);
    readBounded(k, "rotation", key.rotation, L::kMaxCoordinate, pr, where);
    readBounded(k, "alpha", key.alpha, L::kMaxFactor, pr, where);
    if (k.contains("tween")) {
        // A tween that is not a string takes the same way as an unknown name: it is reported and
        // the key's tween stays unset.
        auto e = k["tween"].is_string() ? easeFromName(k["tween"].get<std::string>()) : std::nullopt;
        if (!e) pr.add(where + ": unknown tween '" + k["tween"].dump() + "'");
        else key.tween = e;
    }
}

// The instance name, added to `where` for the placement's further messages.
void readName(const json& pj, Placement& p, const Problems& pr, std::string& where) {
    if (!pj.contains("name")) return;
    readString(pj, "name", p.name, pr, where);
    // Code reaches children by paths "a.b": a dotted name could never be found.
    if (p.name.find('.') != std::string::npos) pr.add(where + ": instance name '" + p.name + "' may not contain '.'");
    // Changes the caller's text, so this has to run before the other readers for their messages to
    // carry the name.
    if (!p.name.empty()) where += " '" + p.name + "'";
}

// Only records the name; it is not looked up here, so a true result does not mean that the symbol
// exists.
bool readSymbolKind(const json& pj, Placement& p, const Problems& pr, const std::string& where) {
    p.kind = Placement::Kind::Symbol;
    if (!pj["symbol"].is_string()) {
        pr.add(where + ": 'symbol' must be a string");
        return false;
    }
    p.symbol = pj["symbol"].get<std::string>();
    return true;
}

// "file.svg#id": an element of an SVG file, placed by its origin.
bool readGraphic(const json& pj, Placement& p, SymbolReader& reader, const Problems& pr, const std::string& where) {
    p.kind = Placement::Kind::Graphic;
    // A value that is not a string becomes empty, finds no '#' and so gets the same message as a
    // malformed reference.
    std::string ref = pj["graphic"].is_string() ? pj["graphic"].get<std::string>() : "";
    auto hash = ref.find('#');
    // Both sides of the first '#' must hold text: "#eye" and "a.svg#" are refused, while
    // "a.svg#eye" splits into file "a.svg" and id "eye".
    if (hash == std::string::npos || hash == 0 || hash + 1 == ref.size()) {
        pr.add(where + ": 'graphic' must be \"file.svg#id\"");
        return false;
    }
    ArtRef art;
    art.file = ref.substr(0, hash);
    art.id = ref.substr(hash + 1);
    // The reader is handed the problem list and the place, so a null is passed on without a
    // message of its own.
    auto d = reader.art(art.file, pr, where);
    if (!d) return false;
    if (!d->hasElement(art.id)) {
        pr.add(where + ": missing SVG element '" + art.id + "' in '" + art.file + "'");
        return false;
    }
    art.document = d;
    art.inkBounds = d->inkBounds(art.id);
    // A bad origin is reported but does not drop the graphic, which then keeps the default origin.
    if (pj.contains("origin")) {
        const json& o = pj["origin"];
        if (coordinates(o, 2)) art.origin = {o[0].get<double>(), o[1].get<double>()};
        else pr.add(where + ": 'origin' must be [x, y], each within " + maxCoordinate);
    }
    // One for every graphic made from this placement.
    p.art = std::make_shared<const ArtRef>(std::move(art));
    return true;
}

// How a text is drawn: its colour and alignment.
void readTextLook(const json& t, TextStyle& style, const Problems& pr, const std::string& where) {
    if (t.contains("color")) {
        auto c = t["color"].is_string() ? parseColour(t["color"].get<std::string>()) : std::nullopt;
        if (!c) pr.add(where + ": 'color' must be \"#RRGGBB\"");
        else style.color = *c;
    }
    if (t.contains("align")) {
        std::string a = t["align"].is_string() ? t["align"].get<std::string>() : "";
        if (a == "left") style.align = TextAlign::Left;
        else if (a == "center") style.align = TextAlign::Center;
        else if (a == "right") style.align = TextAlign::Right;
        else pr.add(where + ": 'align' must be left, center or right");
    }
}

// Only a 'text' that is not an object drops the placement. Other faults are reported and reading
// goes on, so one pass can list several of them.
bool readText(const json& pj, Placement& p, const Problems& pr, const std::string& where) {
    p.kind = Placement::Kind::Text;
    const json& t = pj["text"];
    if (!t.is_object()) {
        pr.add(where + ": 'text' must be an object");
        return false;
    }
    const std::string field = where + " text";
    checkKeys(t, {"value", "font", "size", "color", "align", "box", "bold"}, pr, field);
    readString(t, "value", p.text, pr, field);
    readString(t, "font", p.textStyle.font, pr, field);
    if (readNumber(t, "size", p.textStyle.size, pr, where) && !(p.textStyle.size > 0)) pr.add(field + ": 'size' must be above 0");
    readBool(t, "bold", p.textStyle.bold, pr, field);
    readTextLook(t, p.textStyle, pr, where);
    // Stands when 'box' is left out or malformed.
    p.textBox = {0, 0, 100, 30};
    if (t.contains("box")) {
        const json& b = t["box"];
        if (coordinates(b, 4))
            p.textBox = {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
        else pr.add(where + ": 'box' must be [x, y, width, height], each within " + maxCoordinate);
    }
    return true;
}

// Exactly one of a symbol, a graphic or a text.
bool readKind(const json& pj, Placement& p, SymbolReader& reader, const Problems& pr, const std::string& where) {
    // Each contains() counts as 0 or 1, so a placement with both a symbol and a text gives 2 and
    // is refused, as is one with none.
    const int kinds = pj.contains("symbol") + pj.contains("graphic") + pj.contains("text");
    if (kinds != 1) {
        pr.add(where + ": needs exactly one of 'symbol', 'graphic' or 'text'");
        return false;
    }
    if (pj.contains("symbol")) return readSymbolKind(pj, p, pr, where);
    if (pj.contains("graphic")) return readGraphic(pj, p, reader, pr, where);
    return readText(pj, p, pr, where);
}

// The frames the child is on: [first, last] or one frame; every frame when not given.
bool readSpan(const json& pj, Placement& p, int totalFrames, const Problems& pr, const std::string& where) {
    // The whole timeline is the default. readKeys relies on first and last, so the span has to be
    // settled before it runs.
    p.first = 1;
    p.last = totalFrames;
    if (!pj.contains("frames")) return true;
    const json& f = pj["frames"];
    int a = 0, b = 0;
    // A single number is a span of one frame: 5 becomes 5..5.
    if (readInt(f, a)) b = a;
    else if (!(f.is_array() && f.size() == 2 && readInt(f[0], a) && readInt(f[1], b))) {
        pr.add(where + ": 'frames' must be a frame or [first, last]");
        return false;
    }
    // Both ends are inclusive. On a timeline of 24 frames, [20, 24] passes, [20, 30] runs past the
    // end and [8, 3] is backwards.
    if (a < 1 || b > totalFrames || a > b) {
        pr.add(where + ": frames " + std::to_string(a) + ".." + std::to_string(b) + " outside 1.." + std::to_string(totalFrames));
        return false;
    }
    p.first = a;
    p.last = b;
    return true;
}

// One key, added in frame order inside the span.
void readKey(const json& kj, Placement& p, const Problems& pr, const std::string& where) {
    Keyframe k;
    if (!kj.is_object() || !kj.contains("frame") || !readInt(kj["frame"], k.frame)) {
        pr.add(where + ": every key needs a whole 'frame'");
        return;
    }
    const std::string keyWhere = where + " key " + std::to_string(k.frame);
    checkKeys(kj, {"frame", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "tween"}, pr, keyWhere);
    readTransform(kj, k, pr, keyWhere);
    // Order is judged against the last key accepted: for frames 1, 10, 8, 12 the 8 is refused and
    // the 12 still goes in after the 10. A repeated frame is refused too.
    if (k.frame < p.first || k.frame > p.last)
        pr.add(where + ": key on frame " + std::to_string(k.frame) + " outside its frames " + std::to_string(p.first) + ".." +
               std::to_string(p.last));
    else if (!p.keys.empty() && k.frame <= p.keys.back().frame) pr.add(where + ": keys must be in increasing frame order");
    else p.keys.push_back(k);
}

// The transform: in keys, or fixed on the placement itself, never both.
bool readKeys(const json& pj, Placement& p, const Problems& pr, const std::string& where) {
    // Without 'keys' the fixed transform becomes a single key on the first frame of the span, so
    // both forms end up as keys.
    if (!pj.contains("keys")) {
        Keyframe k;
        k.frame = p.first;
        readTransform(pj, k, pr, where);
        p.keys.push_back(k);
        return true;
    }
    if (!pj["keys"].is_array() || pj["keys"].empty()) {
        pr.add(where + ": 'keys' must be a non-empty array");
        return false;
    }
    for (auto& kj : pj["keys"]) readKey(kj, p, pr, where);
    // Mixing the two forms is only reported; the values on the placement are not read.
    static constexpr const char* transform[] = {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha"};
    if (std::any_of(std::begin(transform), std::end(transform), [&](const char* f) { return pj.contains(f); }))
        pr.add(where + ": give the transform either in 'keys' or on the placement, not both");
    // If every key was refused, a default one takes their place, so `keys` is never empty after a
    // true result.
    if (p.keys.empty()) p.keys.push_back(Keyframe{p.first});
    return true;
}

// Whether it is shown at creation and how presses reach it and its children.
void readFlags(const json& pj, Placement& p, const Problems& pr, const std::string& where) {
    readBool(pj, "visible", p.visible, pr, where);
    // Both flags are copied over only when their read succeeds, so a flag that was not read keeps
    // the placement's own default.
    bool v = false;
    if (readBool(pj, "mouseEnabled", v, pr, where)) p.mouseEnabled = v;
    if (readBool(pj, "mouseChildren", v, pr, where)) p.mouseChildren = v;
}

}  // namespace

bool readPlacement(const json& pj, std::string where, const Timeline& tl, const Layer& layer, SymbolReader& reader,
                   const Problems& pr, Placement& p) {
    if (!pj.is_object()) {
        pr.add(where + " must be an object");
        return false;
    }
    checkKeys(pj, {"symbol", "graphic", "text", "name", "frames", "keys", "x", "y", "scale", "scaleX", "scaleY", "rotation",
                   "alpha", "origin", "visible", "mouseEnabled", "mouseChildren"},
              pr, where);
    readName(pj, p, pr, where);
    // Stops at the first part that fails, and the order matters: the keys are checked against the
    // span read just before them.
    if (!readKind(pj, p, reader, pr, where) || !readSpan(pj, p, tl.totalFrames, pr, where) || !readKeys(pj, p, pr, where))
        return false;
    readFlags(pj, p, pr, where);
    // Spans on one layer must not overlap.
    if (std::any_of(layer.placements.begin(), layer.placements.end(),
                    [&](const Placement& q) { return !(p.last < q.first || p.first > q.last); }))
        pr.add(where + ": frames overlap another placement on the same layer");
    return true;
}

}  // namespace engine::symbols
