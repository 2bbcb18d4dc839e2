/*
 * Draws vector art and text into Raster pixel blocks with cairo, librsvg and fontconfig. Both
 * paths reject unusable input with an empty Raster, work out a pixel box around the scaled ink,
 * draw on an image surface of just that size, and copy the pixels out together with the box's left
 * and top. Text is first laid out on a throwaway surface, with the same font settings it is later
 * drawn with. Font faces are looked up once per font name and weight and kept until the rasterizer
 * is destroyed.
 */
#include "engine/render/Rasterizer.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/SvgDocument.h"

namespace engine {

namespace {

// The surface stays the caller's to destroy; the pixels are copied, so the Raster outlives it. A
// surface in an error state gives an empty Raster.
Raster fromSurface(cairo_surface_t* s, const PixelBox& box) {
    Raster r;
    cairo_surface_flush(s);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return r;
    r.width = box.width;
    r.height = box.height;
    r.left = box.left;
    r.top = box.top;
    r.pixels.resize(size_t(box.width) * box.height);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Row by row, because the stride is cairo's to choose and need not equal width * 4.
    for (int y = 0; y < box.height; ++y)
        std::memcpy(&r.pixels[size_t(y) * box.width], data + size_t(y) * stride, size_t(box.width) * 4);
    return r;
}

void setTextFont(cairo_t* cr, cairo_font_face_t* face, double size) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* fo = cairo_font_options_create();
    // Layout measures at scale 1, but drawing happens under cairo_scale. Advances rounded to whole
    // device pixels would differ between the two, and lines would miss the places layout gave
    // them.
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
}

// cairo's measures of text in the font set on `cr`.
class CairoMeasure : public TextMeasure {
public:
    // The context is borrowed: it must outlive this object and have its font set before anything
    // is measured.
    explicit CairoMeasure(cairo_t* cr) : cr_(cr) {}
    double advance(const std::string& s) override {
        cairo_text_extents_t e;
        cairo_text_extents(cr_, s.c_str(), &e);
        return e.x_advance;
    }
    Rect ink(const std::string& s) override {
        cairo_text_extents_t e;
        cairo_text_extents(cr_, s.c_str(), &e);
        // Relative to the text's origin on the baseline, with y growing downwards, so ink above
        // the baseline has a negative y.
        return {e.x_bearing, e.y_bearing, e.width, e.height};
    }
    FontExtents font() override {
        cairo_font_extents_t fe;
        cairo_font_extents(cr_, &fe);
        return {fe.ascent, fe.descent, fe.height};
    }

private:
    cairo_t* cr_;
};

}  // namespace

CairoRasterizer::~CairoRasterizer() {
    for (auto& [key, f] : faces_) {
        if (f.face) cairo_font_face_destroy(f.face);
        if (f.pattern) FcPatternDestroy(f.pattern);
    }
}

CairoRasterizer::Face& CairoRasterizer::face(const TextStyle& style) {
    // Size and colour are not part of the key, since they are set on each cairo context and not on
    // the face.
    auto key = std::make_pair(style.font, style.bold);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    Face f;
    FcPattern* want = FcPatternCreate();
    // In order of preference; an empty font name is left out, so the list then starts at the
    // second family.
    for (const std::string& family : {style.font, std::string("Comic Neue"), std::string("DejaVu Sans")})
        if (!family.empty()) FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(want, FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
    // fontconfig expects both substitutions to have been made before FcFontMatch.
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    f.pattern = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    if (f.pattern) f.face = cairo_ft_font_face_create_for_pattern(f.pattern);
    // cairo reports failure through an error object and not a null pointer, so the status has to
    // be checked too.
    if (!f.face || cairo_font_face_status(f.face) != CAIRO_STATUS_SUCCESS) {
        if (f.face) cairo_font_face_destroy(f.face);
        // cairo's own choice of a sans face, so text still shows.
        f.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                            style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    return faces_.emplace(key, f).first->second;
}

std::string CairoRasterizer::fontFile(const TextStyle& style) {
    Face& f = face(style);
    FcChar8* file = nullptr;
    // The string belongs to the pattern, so it is returned as a copy.
    if (f.pattern && FcPatternGetString(f.pattern, FC_FILE, 0, &file) == FcResultMatch && file)
        return reinterpret_cast<const char*>(file);
    return {};
}

FontExtents CairoRasterizer::fontExtents(const TextStyle& style) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    setTextFont(cr, face(style).face, style.size);
    const FontExtents fe = CairoMeasure(cr).font();
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return fe;
}

Raster CairoRasterizer::art(const ArtRef& art, double sx, double sy) {
    if (!art.document || art.id.empty() || art.inkBounds.empty() || !usableScale(sx, sy)) return {};
    if (sx < 0 || sy < 0) {
        // librsvg refuses groups with opacity under a mirrored transform, so mirror the
        // pixels instead: under -s, the box [left, left + w) becomes [-left - w, -left).
        Raster r = drawArt(art, std::fabs(sx), std::fabs(sy));
        if (r.empty()) return r;
        Raster m = r;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                // In a raster 4 wide with sx negative, column 0 goes to column 3 and column 1 to
                // column 2.
                int fx = sx < 0 ? r.width - 1 - x : x, fy = sy < 0 ? r.height - 1 - y : y;
                m.pixels[size_t(fy) * r.width + fx] = r.pixels[size_t(y) * r.width + x];
            }
        if (sx < 0) m.left = -r.left - r.width;
        if (sy < 0) m.top = -r.top - r.height;
        return m;
    }
    return drawArt(art, sx, sy);
}

Raster CairoRasterizer::drawArt(const ArtRef& art, double sx, double sy) {
    PixelBox box;
    if (!pixelBox(art.inkBounds, sx, sy, 1, box)) return {};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
    cairo_t* cr = cairo_create(s);
    // Translating before scaling keeps the offset in whole pixels: with sx 2 and left 10, x = 6
    // lands on pixel 6 * 2 - 10 = 2.
    cairo_translate(cr, -box.left, -box.top);
    cairo_scale(cr, sx, sy);
    const SvgDocument& doc = *art.document;
    // The same viewport the library measured ink bounds with, so both agree.
    RsvgRectangle viewport{0, 0, doc.width() > 0 ? doc.width() : 1, doc.height() > 0 ? doc.height() : 1};
    std::string ref = "#" + art.id;
    GError* err = nullptr;
    bool drawn = rsvg_handle_render_layer(doc.handle(), cr, ref.c_str(), &viewport, &err);
    if (err) g_error_free(err);
    cairo_destroy(cr);
    Raster r = drawn ? fromSurface(s, box) : Raster{};
    cairo_surface_destroy(s);
    return r;
}

Raster CairoRasterizer::text(const std::string& rawText, const TextStyle& style, const Rect& box, double sx, double sy) {
    if (rawText.empty() || !usableScale(sx, sy) || !std::isfinite(style.size) || style.size <= 0) return {};
    const double size = std::min(style.size, 2000.0);
    // Invalid UTF-8 would put the cairo context into an error state, and it would then ignore all
    // further drawing.
    const std::string text = validUtf8(rawText);
    cairo_font_face_t* ff = face(style).face;

    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* mc = cairo_create(scratch);
    setTextFont(mc, ff, size);
    std::vector<TextLine> lines;
    CairoMeasure measure(mc);
    Rect ink = layoutText(measure, text, style, box, lines);
    cairo_destroy(mc);
    cairo_surface_destroy(scratch);

    PixelBox pb;
    if (ink.empty() || !pixelBox(ink, sx, sy, 2, pb)) return {};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pb.width, pb.height);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, -pb.left, -pb.top);
    cairo_scale(cr, sx, sy);
    setTextFont(cr, ff, size);
    std::uint32_t c = style.color;
    // The top byte is ignored and the text is drawn opaque: 0xFF8000 gives red 1.0, green 128 /
    // 255 and blue 0.
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    for (const TextLine& line : lines) {
        cairo_move_to(cr, line.x, line.baseline);
        cairo_show_text(cr, line.text.c_str());
    }
    cairo_destroy(cr);
    Raster r = fromSurface(s, pb);
    cairo_surface_destroy(s);
    return r;
}

Rasterizer& defaultRasterizer() {
    // Built on the first call and shared by every caller, so they also share its font faces.
    static CairoRasterizer instance;
    return instance;
}

}  // namespace engine
