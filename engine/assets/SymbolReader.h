#pragma once
// Reading symbol definitions (docs/assets.md) into timelines: one reader for each level
// of the format, from a symbol down to its layers, their placements, a placement's art
// or text, and its keys. Each reports what is wrong with what it reads and reads on, so
// that one load names every problem.
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/SvgDocument.h"
#include "engine/display/Timeline.h"

namespace engine::symbols {

// Collects problems for one file and symbol, so every message says where it is:
// "file: symbol 'name': what".
struct Problems {
    std::vector<std::string>& out;
    std::string file, symbol;
    void add(const std::string& what) const;
};

// Parses the text of a symbol file. False, with why set, for a syntax error, a number
// out of range or nesting deeper than any symbol file needs.
bool parseSymbolText(const std::string& text, nlohmann::json& out, std::string& why);

// Symbol files come in two forms: text (JSON), and the same document pre-parsed into
// CBOR, which a page reads without parsing text. A file ending in ".cbor" is of the
// second; both are checked alike once parsed.
bool isPreParsed(const std::string& file);
// Parses either form. False, with why set ("malformed JSON: ...", "malformed CBOR: ..."),
// for anything but a whole document, or one nested deeper than any symbol file needs.
bool parseSymbolFile(const std::string& file, const std::string& bytes, nlohmann::json& out, std::string& why);

// Whether a parsed file has the shape of one: an object with a "symbols" object.
bool isSymbolFile(const nlohmann::json& doc);

// The art graphics are drawn from: the SVG document of a file, or null with why set.
using ArtSource = std::function<std::shared_ptr<const SvgDocument>(const std::string& file, std::string& why)>;

// Reads the symbols of one load. An SVG file that cannot be read is named at its first
// reference of the load only.
class SymbolReader {
public:
    SymbolReader(ArtSource art, std::vector<std::string>& problems) : art_(std::move(art)), problems_(problems) {}

    // The timeline of the definition `def` of symbol `name`, from `file`; null when it is
    // not a definition at all. Every problem found is added.
    std::unique_ptr<Timeline> symbol(const std::string& name, const nlohmann::json& def, const std::string& file);

    // The document a graphic is drawn from; null (its problem added once) when unread.
    std::shared_ptr<const SvgDocument> art(const std::string& file, const Problems& pr, const std::string& where);

private:
    ArtSource art_;
    std::vector<std::string>& problems_;
    std::set<std::string> unreadArt_;
};

// A placement of a layer of `tl`, read into p (the layer's placements so far, for the
// overlap of spans). False when the placement is left out: what it is cannot be read.
// `where` names it in messages ("layer 'art', placement 2").
bool readPlacement(const nlohmann::json& pj, std::string where, const Timeline& tl, const Layer& layer,
                   SymbolReader& reader, const Problems& pr, Placement& p);

// Fields, each checked for its type; a missing or wrong one leaves `out` as it was (the
// message of a wrong one names `where`), and readString and readBool say whether they
// read one.
bool checkKeys(const nlohmann::json& obj, std::initializer_list<const char*> allowed, const Problems& pr,
               const std::string& where);
bool readInt(const nlohmann::json& v, int& out);  // a whole number within +-1,000,000
bool readNumber(const nlohmann::json& obj, const char* key, double& out, const Problems& pr, const std::string& where);
bool readString(const nlohmann::json& obj, const char* key, std::string& out, const Problems& pr, const std::string& where);
bool readBool(const nlohmann::json& obj, const char* key, bool& out, const Problems& pr, const std::string& where);

}  // namespace engine::symbols
