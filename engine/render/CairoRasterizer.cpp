/*
 * Draws SVG layers and text with cairo and librsvg into blocks of 32-bit premultiplied pixels,
 * each with its offset from the origin. Both paths find a pixel box first, draw onto an image
 * surface of that size shifted by the box's corner, and copy the result out; what cannot be drawn
 * comes back as an empty raster. Fonts live in one process-wide fontconfig configuration, replaced
 * whole by a successful load. That load raises a counter, which the rasterizer compares with the
 * value it last saw to know when its cached faces are out of date.
 */
#include "engine/render/Rasterizer.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/assets/SvgDocument.h"
#include "engine/core/Counters.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// The surface must have been made with the size of `box`, which the copy trusts. A surface in an
// error state, such as one cairo could not allocate, gives an empty raster.
Raster fromSurface(cairo_surface_t* s, const PixelBox& box) {
    Raster r;
    // Pending drawing has to be finished before the pixels are read directly.
    cairo_surface_flush(s);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return r;
    r.width = box.width;
    r.height = box.height;
    r.left = box.left;
    r.top = box.top;
    r.pixels.resize(size_t(box.width) * box.height);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // cairo may pad its rows, so the stride can exceed width * 4 and the rows are copied one by
    // one into the tightly packed raster.
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < box.height; ++y)
        std::memcpy(&r.pixels[size_t(y) * box.width], data + size_t(y) * stride, size_t(box.width) * 4);
    return r;
}

// Measuring and drawing both set their font here, so the positions the layout computes hold for
// the glyphs drawn. With hinting off, advances are not rounded to whole pixels, and a layout
// measured at scale 1 still fits when drawn at another scale.
void setTextFont(cairo_t* cr, cairo_font_face_t* face, double size) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, fo);
    // The context took a copy of the options, so this one is released here.
    cairo_font_options_destroy(fo);
}

// cairo's measures of text in the font set on `cr`.
class CairoMeasure : public TextMeasure {
public:
    // Borrows the context without taking a reference: it must outlive this object and have its
    // font set beforehand.
    explicit CairoMeasure(cairo_t* cr) : cr_(cr) {}
    // The pen's movement, which counts leading and trailing spaces; the ink rectangle below leaves
    // them out.
    double advance(const std::string& s) override {
        cairo_text_extents_t e;
        cairo_text_extents(cr_, s.c_str(), &e);
        return e.x_advance;
    }
    // Relative to the pen's start on the baseline with y pointing down, so letters standing on the
    // line have a negative y.
    Rect ink(const std::string& s) override {
        cairo_text_extents_t e;
        cairo_text_extents(cr_, s.c_str(), &e);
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

// The game's own fonts: a fontconfig configuration of their files alone, so that a face
// is only ever found among them.
struct GameFonts {
    // Null until a load succeeds; face() then searches the system's fonts instead.
    FcConfig* config = nullptr;
    ~GameFonts() {
        if (config) FcConfigDestroy(config);
    }
};
GameFonts& gameFonts() {
    static GameFonts fonts;
    return fonts;
}

// The caller makes sure that four bytes exist at `at`. Each goes through uint8_t first, since a
// signed char of 0x80 or more would spread its sign over the higher bytes.
std::uint32_t bigEndian32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}

// An OpenType or TrueType file whose every table lies inside it and matches the checksum
// its table directory gives. FreeType reads tables only when it needs them, so a file cut
// short or damaged would otherwise show as missing or wrong letters later.
bool wholeFontFile(const std::string& b, std::string& why) {
    if (b.size() < 12) {
        why = "not a font file";
        return false;
    }
    const std::uint32_t version = bigEndian32(b, 0);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */) {
        why = "not an OpenType or TrueType font";
        return false;
    }
    // The table count is a big-endian 16-bit number at byte 4. The directory follows the 12-byte
    // header with 16 bytes a table, so 10 tables need at least 172 bytes.
    const std::size_t tables = std::size_t(std::uint8_t(b[4])) << 8 | std::uint8_t(b[5]);
    if (tables == 0 || 12 + tables * 16 > b.size()) {
        why = "the font file is cut short";
        return false;
    }
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t rec = 12 + t * 16;
        const std::string tag = b.substr(rec, 4);
        const std::uint32_t checksum = bigEndian32(b, rec + 4);
        const std::size_t offset = bigEndian32(b, rec + 8), length = bigEndian32(b, rec + 12);
        // The offset is tested first so that the subtraction cannot wrap; adding offset and length
        // instead could overflow where size_t has 32 bits.
        if (offset > b.size() || length > b.size() - offset) {
            why = "the font file is cut short (table " + tag + ")";
            return false;
        }
        // The checksum adds the table's big-endian words modulo 2^32. A last word that is cut
        // short is filled with zero bytes: a table of 6 bytes adds two words, the second ending in
        // two zeros.
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < length; i += 4) {
            std::uint32_t word = 0;
            for (std::size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < length ? std::uint8_t(b[offset + i + k]) : 0);
            // The head table's checkSumAdjustment (its third word) is left out of its sum.
            if (tag == "head" && i == 8) word = 0;
            sum += word;
        }
        if (sum != checksum) {
            why = "the font file is damaged (table " + tag + ")";
            return false;
        }
    }
    return true;
}

}  // namespace

bool loadFonts(const std::filesystem::path& folder, std::string& error) {
    return loadFonts(systemFiles(), folder.string(), error);
}

// All or nothing: the new configuration is built aside, and the fonts in use stay as they are
// unless every file passes. On failure `error` names the folder or the file and the reason.
bool loadFonts(const Files& files, const std::string& folder, std::string& error) {
    std::vector<std::string> names, listed;
    std::string why;
    const bool opened = files.list(folder, listed, why);
    for (const std::string& name : listed) {
        std::string ext = std::filesystem::path(name).extension().string();
        // Lower-cased so that .TTF counts too; the unsigned char parameter keeps tolower from
        // getting a negative value, which is undefined.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (ext == ".otf" || ext == ".ttf") names.push_back(name);
    }
    if (!opened && files.kind(folder) != FileKind::Folder) {
        error = files.path(folder) + ": the fonts folder is missing";
        return false;
    }
    if (names.empty()) {
        error = files.path(folder) + ": no font files (.otf, .ttf) in the fonts folder";
        return false;
    }
    // A fixed order, so neither the order fonts are added in nor the file an error names first
    // depends on how the folder was listed.
    std::sort(names.begin(), names.end());
    FcConfig* config = FcConfigCreate();
    for (const std::string& name : names) {
        // fontconfig opens the file itself, by its place on the machine.
        const std::string file = files.path(fileIn(folder, name));
        std::string bytes;
        // From here an empty `why` means the file has passed so far, and each check runs only
        // while it is. Clearing it also drops anything the folder listing left there.
        why.clear();
        if (!files.read(fileIn(folder, name), bytes, why)) why = "cannot read the file";
        const auto place = reinterpret_cast<const FcChar8*>(file.c_str());
        int count = 0;
        if (why.empty() && wholeFontFile(bytes, why)) {
            if (FcPattern* p = FcFreeTypeQuery(place, 0, nullptr, &count)) FcPatternDestroy(p);
            else why = "not a font fontconfig can read";
        }
        if (why.empty() && !FcConfigAppFontAddFile(config, place)) why = "fontconfig cannot add the font";
        if (!why.empty()) {
            FcConfigDestroy(config);
            error = file + ": " + why;
            return false;
        }
    }
    GameFonts& fonts = gameFonts();
    if (fonts.config) FcConfigDestroy(fonts.config);
    fonts.config = config;
    // Tells rasterizers that their cached faces belong to earlier fonts; without it face() would
    // go on returning those.
    ++processCounters.fontLoads;
    return true;
}

// Looks only among the loaded game fonts, so it is false before any load, even for a family the
// system has. Bold accepts demibold and heavier, regular accepts book to medium, and slanted faces
// do not count. The family name must match exactly, including case.
bool hasFont(const std::string& family, bool bold) {
    const GameFonts& fonts = gameFonts();
    // The set belongs to the configuration and is not freed here.
    FcFontSet* set = fonts.config ? FcConfigGetFonts(fonts.config, FcSetApplication) : nullptr;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern* p = set->fonts[i];
        int weight = 0, slant = 0;
        if (FcPatternGetInteger(p, FC_WEIGHT, 0, &weight) != FcResultMatch ||
            FcPatternGetInteger(p, FC_SLANT, 0, &slant) != FcResultMatch || slant != FC_SLANT_ROMAN)
            continue;
        if (bold ? weight < FC_WEIGHT_DEMIBOLD : (weight < FC_WEIGHT_BOOK || weight > FC_WEIGHT_MEDIUM)) continue;
        FcChar8* name = nullptr;
        // A font can carry several family names, for instance one per language; any of them will
        // do.
        for (int n = 0; FcPatternGetString(p, FC_FAMILY, n, &name) == FcResultMatch; ++n)
            if (family == reinterpret_cast<const char*>(name)) return true;
    }
    return false;
}

CairoRasterizer::~CairoRasterizer() { forgetFaces(); }

// Each entry owns its cairo face and its fontconfig pattern. Pointers taken from face() earlier
// must not be used after this.
void CairoRasterizer::forgetFaces() {
    for (auto& [key, f] : faces_) {
        if (f.face) cairo_font_face_destroy(f.face);
        if (f.pattern) FcPatternDestroy(f.pattern);
    }
    faces_.clear();
}

// Cached by family and weight only, because the size is set on the cairo context at each use. The
// entry belongs to the cache, which a later font load empties.
CairoRasterizer::Face& CairoRasterizer::face(const TextStyle& style) {
    const GameFonts& fonts = gameFonts();
    // Checked before the lookup, so a face from replaced fonts is never returned.
    if (fontsGeneration_ != processCounters.fontLoads) {
        forgetFaces();
        fontsGeneration_ = processCounters.fontLoads;
    }
    auto key = std::make_pair(style.font, style.bold);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    Face f;
    FcPattern* want = FcPatternCreate();
    // Among the game's own fonts the nearest is taken, whatever the system has; the
    // system's faces are looked at only when the game has loaded none.
    std::vector<std::string> families{style.font, textLook().face};
    if (!fonts.config) families.push_back("DejaVu Sans");
    // Order is preference: fontconfig tries the style's own family first, then the general text
    // face.
    for (const std::string& family : families)
        if (!family.empty()) FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(want, FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
    // Applies the system's aliases and rules, which are left out for game fonts so that they
    // cannot redirect a family name.
    if (!fonts.config) FcConfigSubstitute(nullptr, want, FcMatchPattern);
    // Fills in the properties left unset, which FcFontMatch expects to have been done before it
    // runs.
    FcDefaultSubstitute(want);
    FcResult result;
    // Returns the nearest font rather than failing on an unknown family; hasFont() is the exact
    // test.
    f.pattern = FcFontMatch(fonts.config, want, &result);
    FcPatternDestroy(want);
    if (f.pattern) f.face = cairo_ft_font_face_create_for_pattern(f.pattern);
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
    if (f.pattern && FcPatternGetString(f.pattern, FC_FILE, 0, &file) == FcResultMatch && file)
        return reinterpret_cast<const char*>(file);
    return {};
}

FontExtents CairoRasterizer::fontExtents(const TextStyle& style) {
    // Nothing is drawn on this one pixel; cairo needs a surface to have a context to measure with.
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
                // Each axis flips on its own. With sx < 0 and a box 10 wide at left 3, column 0
                // moves to column 9 and the left edge becomes -13, so [3, 13) turns into [-13,
                // -3).
                int fx = sx < 0 ? r.width - 1 - x : x, fy = sy < 0 ? r.height - 1 - y : y;
                m.pixels[size_t(fy) * r.width + fx] = r.pixels[size_t(y) * r.width + x];
            }
        if (sx < 0) m.left = -r.left - r.width;
        if (sy < 0) m.top = -r.top - r.height;
        return m;
    }
    return drawArt(art, sx, sy);
}

// Takes positive scales only; art() has already turned mirrored ones into a flip of the pixels.
Raster CairoRasterizer::drawArt(const ArtRef& art, double sx, double sy) {
    PixelBox box;
    if (!pixelBox(art.inkBounds, sx, sy, 1, box)) return {};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
    cairo_t* cr = cairo_create(s);
    // cairo applies the later call to coordinates first, so points are scaled and then shifted by
    // whole pixels. At sx 2 and left 10, x = 7 goes to 14 and lands on column 4; in the other
    // order the shift would be scaled as well.
    cairo_translate(cr, -box.left, -box.top);
    cairo_scale(cr, sx, sy);
    const SvgDocument& doc = *art.document;
    // The same viewport the library measured ink bounds with, so both agree.
    RsvgRectangle viewport{0, 0, doc.width() > 0 ? doc.width() : 1, doc.height() > 0 ? doc.height() : 1};
    // librsvg wants an element's id in the form of a fragment, with the leading #.
    std::string ref = "#" + art.id;
    GError* err = nullptr;
    bool drawn = rsvg_handle_render_layer(doc.handle(), cr, ref.c_str(), &viewport, &err);
    if (err) g_error_free(err);
    cairo_destroy(cr);
    // When librsvg reports failure the surface may be partly drawn, so it is dropped.
    Raster r = drawn ? fromSurface(s, box) : Raster{};
    cairo_surface_destroy(s);
    return r;
}

// Runs in two passes: a scratch context measures and breaks the lines in unscaled units, then the
// ink they cover decides the size of the real surface. Since the layout does not see sx and sy,
// lines break alike at every scale.
Raster CairoRasterizer::text(const std::string& rawText, const TextStyle& style, const Rect& box, double sx, double sy) {
    if (rawText.empty() || !usableScale(sx, sy) || !std::isfinite(style.size) || style.size <= 0) return {};
    const double size = std::min(style.size, 2000.0);
    // Invalid UTF-8 would put the cairo context into an error state, after which it draws nothing
    // more.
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
    // Red, green and blue from the high byte of the low 24 bits down; the top byte is ignored.
    // 0xFF8000 gives 1.0, about 0.5 and 0.
    std::uint32_t c = style.color;
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    for (const TextLine& line : lines) {
        // Set for each line, because showing text moves the current point to the end of what was
        // shown.
        cairo_move_to(cr, line.x, line.baseline);
        cairo_show_text(cr, line.text.c_str());
    }
    cairo_destroy(cr);
    Raster r = fromSurface(s, pb);
    cairo_surface_destroy(s);
    return r;
}

// Made on the first call and shared by all callers, along with its cache of faces.
Rasterizer& defaultRasterizer() {
    static CairoRasterizer instance;
    return instance;
}

}  // namespace engine
