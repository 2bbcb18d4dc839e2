#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/platform/Files.h"

#ifdef __EMSCRIPTEN__
namespace engine {
// In the browser a document is the page's parsed copy of the file, known by its number.
struct BrowserSvg {
    int document = 0;
};
using SvgHandle = BrowserSvg;
}  // namespace engine
#else
typedef struct _RsvgHandle RsvgHandle;
namespace engine {
using SvgHandle = RsvgHandle;
}  // namespace engine
#endif

namespace engine {

// A parsed SVG file. Elements are addressed by their id.
class SvgDocument {
public:
    // Returns null and sets error when the file cannot be read or parsed.
    static std::shared_ptr<SvgDocument> load(const Files& files, const std::string& name, std::string& error);
    static std::shared_ptr<SvgDocument> load(const std::filesystem::path& path, std::string& error);
    // The same, parsed once per process: every library that loads the file while it stays
    // the same (its stamp; a file changed in the last two seconds is always read afresh)
    // shares one document, and with it what was measured and rasterised from it (a new
    // game in the same process starts warm).
    static std::shared_ptr<SvgDocument> shared(const Files& files, const std::string& name, std::string& error);
    static std::shared_ptr<SvgDocument> fromData(const std::string& data, std::string& error);
    // Takes ownership of the handle.
    explicit SvgDocument(SvgHandle* h);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    bool hasElement(const std::string& id) const;
    // The element's drawn extent in document units (empty if unknown).
    Rect inkBounds(const std::string& id) const;
    // Size of the whole document in its own units.
    double width() const { return width_; }
    double height() const { return height_; }
    SvgHandle* handle() const { return handle_; }

private:
    SvgHandle* handle_;
    double width_ = 0, height_ = 0;
    Rect measureInk(const std::string& id) const;
    mutable std::unordered_map<std::string, Rect> inkBounds_;  // measured once per element
};

}  // namespace engine
