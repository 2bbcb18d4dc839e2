// The browser build's rasteriser: the browser's own SVG renderer draws the art and its
// canvas the text (browser.js), at the display's scale, so the art stays crisp at any
// size. The layout of text and the extents of art are the native ones (shared layout
// code, and the ink extents in the art manifest), so everything lands where it does on
// every other platform.
#include <cmath>

#include "engine/assets/SvgDocument.h"
#include "engine/render/Rasterizer.h"
#include "engine/web/Browser.h"

namespace engine {

namespace {

class BrowserMeasure : public TextMeasure {
public:
    BrowserMeasure(const TextStyle& style, double size) : style_(style), size_(size) {}
    double advance(const std::string& s) override {
        return limelight_text_advance(style_.font.c_str(), style_.bold, size_, s.c_str());
    }
    Rect ink(const std::string& s) override {
        double r[4] = {0, 0, 0, 0};
        limelight_text_ink(style_.font.c_str(), style_.bold, size_, s.c_str(), r);
        return {r[0], r[1], r[2], r[3]};
    }
    FontExtents font() override {
        double e[3] = {0, 0, 0};
        if (!limelight_font_extents(style_.font.c_str(), style_.bold, e)) {
            // A face the manifest does not know: the usual proportions of a sans face.
            e[0] = 0.9;
            e[1] = 0.25;
            e[2] = 1.15;
        }
        return {e[0] * size_, e[1] * size_, e[2] * size_};
    }

private:
    const TextStyle& style_;
    double size_;
};

class BrowserRasterizer : public Rasterizer {
public:
    Raster art(const ArtRef& art, double sx, double sy) override {
        if (!art.document || art.id.empty() || art.inkBounds.empty() || !usableScale(sx, sy)) return {};
        PixelBox box;
        if (!pixelBox(art.inkBounds, sx, sy, 1, box)) return {};
        Raster r = sized(box);
        const int drawn = limelight_svg_draw(art.document->handle()->document, art.id.c_str(), sx, sy, box.left,
                                             box.top, box.width, box.height, r.pixels.data());
        if (drawn == 1) return r;
        Raster none;
        none.pending = drawn == 2;
        return none;
    }

    Raster text(const std::string& rawText, const TextStyle& style, const Rect& box, double sx, double sy) override {
        if (rawText.empty() || !usableScale(sx, sy) || !std::isfinite(style.size) || style.size <= 0) return {};
        const double size = std::min(style.size, 2000.0);
        BrowserMeasure measure(style, size);
        std::vector<TextLine> lines;
        const Rect ink = layoutText(measure, validUtf8(rawText), style, box, lines);
        PixelBox pb;
        if (ink.empty() || !pixelBox(ink, sx, sy, 2, pb)) return {};
        std::string joined;
        std::vector<double> origins;
        for (const TextLine& line : lines) {
            if (!origins.empty()) joined += '\n';
            joined += line.text;
            origins.push_back(line.x);
            origins.push_back(line.baseline);
        }
        Raster r = sized(pb);
        limelight_text_draw(style.font.c_str(), style.bold, size, style.color, sx, sy, pb.left, pb.top, pb.width,
                            pb.height, int(lines.size()), joined.c_str(), origins.data(), r.pixels.data());
        return r;
    }

private:
    static Raster sized(const PixelBox& box) {
        Raster r;
        r.width = box.width;
        r.height = box.height;
        r.left = box.left;
        r.top = box.top;
        r.pixels.assign(size_t(box.width) * box.height, 0);
        return r;
    }
};

}  // namespace

Rasterizer& defaultRasterizer() {
    static BrowserRasterizer instance;
    return instance;
}

// The page loads the faces the art manifest names before the game starts (shell.html).
bool loadFonts(const Files&, const std::string&, std::string&) { return true; }
bool loadFonts(const std::filesystem::path&, std::string&) { return true; }
bool hasFont(const std::string&, bool) { return true; }

}  // namespace engine
