#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/display/Leaves.h"

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _FcPattern FcPattern;

namespace engine {

class Files;

// A rasterised piece of art or text: premultiplied ARGB32 pixels (as cairo keeps them),
// rows of `width` pixels. Pixel (i, j) covers the square from (left + i, top + j) of the
// scaled space it was rasterised in (the art's or text's own units times the scale).
struct Raster {
    int width = 0, height = 0;
    double left = 0, top = 0;
    std::vector<std::uint32_t> pixels;
    // The picture is not ready yet (a browser page still prepares the art, or its file is
    // on its way): nothing is drawn for it now, and it is asked for again.
    bool pending = false;

    bool empty() const { return width <= 0 || height <= 0; }
    // Every pixel fully covered (backgrounds): they can be copied without blending.
    bool opaque() const;
    std::uint8_t alphaAt(int i, int j) const {
        return (i < 0 || j < 0 || i >= width || j >= height) ? 0 : std::uint8_t(pixels[size_t(j) * width + i] >> 24);
    }
};

// How a rasteriser measures text in the face and size it lays out with (unhinted).
struct FontExtents {
    double ascent = 0, descent = 0, height = 0;  // height: from one baseline to the next
};
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double advance(const std::string& s) = 0;
    // The ink of the string drawn from the origin on its baseline (y grows downwards).
    virtual Rect ink(const std::string& s) = 0;
    virtual FontExtents font() = 0;
};
// One laid-out line: its text and where its baseline starts.
struct TextLine {
    std::string text;
    double x = 0, baseline = 0;
};
// Turns art and text into pixels. Kept behind this interface so that another platform can
// rasterise with its own SVG and text renderer.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    // Largest raster side in pixels; larger requests are refused (empty raster).
    static constexpr int maxSide = 8192;
    // The art's element drawn with its document scaled by (sx, sy); negative factors
    // mirror it. The raster's space is the document's (the origin is not applied).
    virtual Raster art(const ArtRef& art, double sx, double sy) = 0;
    // A text field's text laid out in its box (see CairoRasterizer) in the field's own
    // space scaled by (sx, sy).
    virtual Raster text(const std::string& text, const TextStyle& style, const Rect& box, double sx, double sy) = 0;
};

// librsvg for art; cairo with fontconfig faces for text.
//
// Text layout: lines break at '\n' and, when the box has a width, between words that
// would run past it (a single longer word runs over). Each line is aligned inside the
// box's width; the block of lines is centred vertically in the box; nothing is cut at
// the box's edges. Once the game's own fonts are loaded (loadFonts), the face is the
// nearest of them to the style's family and weight (else to the application's face,
// textLook), and no face of the system's is ever used; before that, the style's family,
// else the application's face, else DejaVu Sans as the system has them. Bold unless the
// style says otherwise. Layout does not depend on the scale (metrics are not hinted),
// so a text keeps its shape at every display size. Invalid UTF-8 is drawn with
// replacement characters.
class CairoRasterizer : public Rasterizer {
public:
    CairoRasterizer() = default;
    ~CairoRasterizer() override;
    CairoRasterizer(const CairoRasterizer&) = delete;
    CairoRasterizer& operator=(const CairoRasterizer&) = delete;

    Raster art(const ArtRef& art, double sx, double sy) override;
    Raster text(const std::string& text, const TextStyle& style, const Rect& box, double sx, double sy) override;

    // The file of the face a style resolves to (for tests and the preview tool).
    std::string fontFile(const TextStyle& style);
    // The face's extents at the style's size.
    FontExtents fontExtents(const TextStyle& style);

private:
    struct Face {
        FcPattern* pattern = nullptr;
        cairo_font_face_t* face = nullptr;
    };
    Face& face(const TextStyle& style);
    void forgetFaces();
    Raster drawArt(const ArtRef& art, double sx, double sy);  // positive scales only
    std::map<std::pair<std::string, bool>, Face> faces_;
    std::uint64_t fontsGeneration_ = 0;  // the fontLoads count the faces were found at
};

// The pixel rectangle that covers `r` (in unscaled units) once scaled by (sx, sy), with
// `margin` pixels more on every side for antialiasing. Every rasteriser sizes its rasters
// so, so that they line up the same whichever one drew them.
struct PixelBox {
    int left = 0, top = 0, width = 0, height = 0;
};
bool pixelBox(const Rect& r, double sx, double sy, int margin, PixelBox& out);
// The text layout every rasteriser shares (see CairoRasterizer): the lines placed in the
// box, and the ink extent of them all.
Rect layoutText(TextMeasure& measure, const std::string& text, const TextStyle& style, const Rect& box,
                std::vector<TextLine>& lines);

// Scales a raster can be drawn at: finite and not vanishingly small.
bool usableScale(double sx, double sy);

// The process-wide rasteriser the renderers and the shape test use by default.
Rasterizer& defaultRasterizer();

// The game's own fonts: every OpenType or TrueType file (.otf, .ttf) in the folder of
// `files` becomes
// a face text is drawn in, for every rasteriser of the process, so that text looks and
// measures the same on every machine whatever faces it has installed. A later call
// replaces them. False, with `error` naming the file, when the folder holds no font file
// or a file is cut short, damaged or no font; the fonts loaded before stay then. (The
// browser's page loads its faces itself: there this only answers true.)
bool loadFonts(const Files& files, const std::string& folder, std::string& error);
// The same for a folder of this machine.
bool loadFonts(const std::filesystem::path& folder, std::string& error);
// Whether the fonts loaded hold `family` in the weight asked for (bold, or regular),
// upright.
bool hasFont(const std::string& family, bool bold);

// Replaces invalid UTF-8 sequences with U+FFFD.
std::string validUtf8(const std::string& s);

}  // namespace engine
