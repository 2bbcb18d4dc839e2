// SVG documents in the browser build: the browser parses them (browser.js) and draws
// their elements; the ink extents come from the art manifest made natively.
#include "engine/assets/SvgDocument.h"
#include "engine/core/Counters.h"
#include "engine/web/Browser.h"

namespace engine {

std::shared_ptr<SvgDocument> SvgDocument::load(const Files& files, const std::string& name, std::string& error) {
    // Known to the manifest and the page by its name below the assets: "art/pippa.svg".
    const std::filesystem::path path(files.path(name));
    // Only the last folder and the file name make the key, so "x/art/pippa.svg" and
    // "y/art/pippa.svg" would share one document.
    const std::string key = path.parent_path().filename().string() + "/" + path.filename().string();
    // A document the page has already parsed is wrapped without reading its file, so this path
    // cannot fail on a missing file.
    if (const int known = limelight_svg_known(key.c_str())) return std::make_shared<SvgDocument>(new BrowserSvg{known});
    std::string data, why;
    if (!files.read(name, data, why)) {
        error = "cannot read " + path.string();
        return nullptr;
    }
    const int document = limelight_svg_parse(key.c_str(), data.c_str(), int(data.size()));
    if (!document) {
        error = "not an SVG document";
        return nullptr;
    }
    return std::make_shared<SvgDocument>(new BrowserSvg{document});
}

std::shared_ptr<SvgDocument> SvgDocument::fromData(const std::string& data, std::string& error) {
    // Parsing the same key again returns the earlier document whatever the text, so the counter
    // gives each call its own key: "data/1.svg", then "data/2.svg" if it starts at 0.
    const std::string key = "data/" + std::to_string(++processCounters.dataDocuments) + ".svg";
    const int document = limelight_svg_parse(key.c_str(), data.c_str(), int(data.size()));
    if (!document) {
        error = "not an SVG document";
        return nullptr;
    }
    return std::make_shared<SvgDocument>(new BrowserSvg{document});
}

// Takes ownership of the handle, which must not be null: it is read here at once and deleted by
// the destructor.
SvgDocument::SvgDocument(SvgHandle* h) : handle_(h) {
    double size[2] = {0, 0};
    limelight_svg_size(h->document, size);
    width_ = size[0];
    height_ = size[1];
}

SvgDocument::~SvgDocument() { delete handle_; }

bool SvgDocument::hasElement(const std::string& id) const {
    return !id.empty() && limelight_svg_has(handle_->document, id.c_str());
}

// Each id is measured once and then answered from the map; the empty rectangle of an unknown
// element is kept too.
Rect SvgDocument::inkBounds(const std::string& id) const {
    if (auto it = inkBounds_.find(id); it != inkBounds_.end()) return it->second;
    return inkBounds_[id] = measureInk(id);
}

Rect SvgDocument::measureInk(const std::string& id) const {
    double r[4] = {0, 0, 0, 0};
    if (id.empty() || !limelight_svg_ink(handle_->document, id.c_str(), r)) return {};
    return {r[0], r[1], r[2], r[3]};
}

}  // namespace engine
