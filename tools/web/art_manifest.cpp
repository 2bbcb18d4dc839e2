// limelight-art-manifest ASSETS OUT.json
//
// The browser draws the art with its own SVG renderer, but the game's layout and its
// presses rest on the extent of every piece of art as measured here. So the browser
// build takes these measures with it rather than measuring again its own way: the game
// then places and hit-tests everything exactly as on every other platform.
//
// For every SVG file under ASSETS/art: its size and, for every element with an id, the
// element's ink extent; and the elements the symbols draw (their "graphic" references),
// which the page prepares before the game starts. Under "fonts", the extents of each face
// the symbols' text uses, per unit of size: the browser cannot tell a face's line gap, and
// text is laid out with these.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/SvgDocument.h"
#include "engine/render/Rasterizer.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: limelight-art-manifest ASSETS OUT.json\n";
        return 2;
    }
    const fs::path assets = argv[1];
    std::error_code ec;
    if (!fs::is_directory(assets / "art", ec) || !fs::is_directory(assets / "symbols", ec)) {
        std::cerr << "limelight-art-manifest: " << assets.string() << " has no art/ and symbols/\n";
        return 2;
    }
    // What the symbols draw: "graphic": "art/FILE.svg#ID".
    std::map<std::string, std::set<std::string>> used;
    const std::regex graphic(R"re("graphic"\s*:\s*"([^"#]+)#([^"]+)")re");
    for (const auto& e : fs::directory_iterator(assets / "symbols")) {
        if (e.path().extension() != ".json") continue;
        const std::string text = readAll(e.path());
        for (std::sregex_iterator m(text.begin(), text.end(), graphic), end; m != end; ++m)
            used[(*m)[1].str()].insert((*m)[2].str());
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(assets / "art"))
        if (e.path().extension() == ".svg") files.push_back(e.path());
    std::sort(files.begin(), files.end());

    nlohmann::json out = nlohmann::json::object();
    const std::regex idAttr(R"re(\sid\s*=\s*"([^"]+)")re");
    for (const fs::path& file : files) {
        std::string error;
        auto doc = engine::SvgDocument::load(file, error);
        if (!doc) {
            std::cerr << "limelight-art-manifest: " << file.string() << ": " << error << "\n";
            return 1;
        }
        const std::string key = "art/" + file.filename().string();
        nlohmann::json entry{{"width", doc->width()}, {"height", doc->height()}};
        nlohmann::json ink = nlohmann::json::object();
        const std::string text = readAll(file);
        for (std::sregex_iterator m(text.begin(), text.end(), idAttr), end; m != end; ++m) {
            const std::string id = (*m)[1].str();
            if (!doc->hasElement(id)) continue;
            const engine::Rect r = doc->inkBounds(id);
            ink[id] = {r.x, r.y, r.width, r.height};
        }
        entry["ink"] = std::move(ink);
        nlohmann::json drawn = nlohmann::json::array();
        for (const std::string& id : used[key]) {
            if (!entry["ink"].contains(id)) {
                std::cerr << "limelight-art-manifest: a symbol draws " << key << "#" << id << ", which is not in the file\n";
                return 1;
            }
            drawn.push_back(id);
        }
        entry["drawn"] = std::move(drawn);
        out[key] = std::move(entry);
    }
    nlohmann::json fonts = nlohmann::json::object();
    const std::regex fontAttr(R"re("font"\s*:\s*"([^"]+)")re");
    std::set<std::string> families{"Comic Neue"};
    for (const auto& e : fs::directory_iterator(assets / "symbols")) {
        if (e.path().extension() != ".json") continue;
        const std::string text = readAll(e.path());
        for (std::sregex_iterator m(text.begin(), text.end(), fontAttr), end; m != end; ++m) families.insert((*m)[1].str());
    }
    // The faces are the game's own, from its fonts/ folder, as the game loads them; the
    // page then loads the same files.
    std::string fontError;
    if (!engine::loadFonts(assets / "fonts", fontError)) {
        std::cerr << "limelight-art-manifest: " << fontError << "\n";
        return 1;
    }
    engine::CairoRasterizer cairo;
    for (const std::string& family : families)
        for (bool bold : {true, false}) {
            engine::TextStyle style;
            style.font = family;
            style.bold = bold;
            style.size = 1000;
            const engine::FontExtents fe = cairo.fontExtents(style);
            fonts[family + (bold ? " bold" : "")] = {{"ascent", fe.ascent / 1000}, {"descent", fe.descent / 1000},
                                                    {"height", fe.height / 1000}, {"file", cairo.fontFile(style)}};
        }
    nlohmann::json manifest{{"art", std::move(out)}, {"fonts", std::move(fonts)}};
    std::ofstream f(argv[2], std::ios::binary);
    f << manifest.dump() << "\n";
    if (!f.flush()) {
        std::cerr << "limelight-art-manifest: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
