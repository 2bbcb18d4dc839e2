// limelight-render: renders a symbol at a frame to a PNG, or a contact sheet of all its
// frames, with the game's own renderer.
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Rasterizer.h"
#include "game/cast/Pippa.h"

using namespace engine;

namespace {

const char* kUsage =
    "usage: limelight-render [--assets DIR] --list\n"
    "       limelight-render [--assets DIR] SYMBOL [--frame N | --label NAME] [--ticks N]\n"
    "                        [--scale S | --size WxH] [--region X,Y,W,H]\n"
    "                        [--background transparent|checker|#RRGGBB] [--sheet [--columns N]]\n"
    "                        [-o FILE.png]\n"
    "\n"
    "Draws SYMBOL (from DIR/symbols, default the game's assets) at a frame to a PNG.\n"
    "  --frame N, --label NAME  the frame to show (default 1)\n"
    "  --ticks N                ticks to run after the jump, so nested clips play on\n"
    "  --scale S                pixels per unit (default 1)\n"
    "  --size WxH               the picture's size; the symbol is fitted into it\n"
    "  --region X,Y,W,H         the part of the symbol's space to show (default: its bounds)\n"
    "  --background             what shows behind the art (default: transparent; checker on sheets)\n"
    "  --sheet                  a contact sheet: every frame, with its number and label\n"
    "  --columns N              cells per row on a sheet (default 5)\n"
    "  -o FILE.png              output (default SYMBOL.png or SYMBOL-sheet.png)\n";

// Some fields override others: a label wins over frame, and a width above 0 means --size was given
// and wins over scale.
struct Options {
    std::string assets = LIMELIGHT_ASSETS_DIR;
    std::string symbol, label, out, background;
    int frame = 1, ticks = 0, columns = 5, width = 0, height = 0;
    double scale = 1;
    std::optional<Rect> region;
    bool list = false, sheet = false;
};

// The whole string has to be the number: for 12px, stol stops after 2 of 4 characters and it is
// refused. The range is checked while the value is still a long, and v keeps its old value on
// failure.
bool parseInt(const std::string& s, int& v, int lo, int hi) {
    try {
        size_t n;
        long x = std::stol(s, &n);
        if (n != s.size() || x < lo || x > hi) return false;
        v = int(x);
        return true;
    } catch (...) {
        return false;
    }
}

// stod also reads inf and nan, hence the isfinite test. Unlike parseInt, this may have written v
// even when it returns false.
bool parseDouble(const std::string& s, double& v) {
    try {
        size_t n;
        v = std::stod(s, &n);
        return n == s.size() && std::isfinite(v);
    } catch (...) {
        return false;
    }
}

// Fills o from left to right, so a repeated option takes its last value. On false, error holds the
// message; the returns below use the comma operator to set it and give false in one statement.
bool parseArgs(int argc, char** argv, Options& o, std::string& error) {
    std::vector<std::string> a(argv + 1, argv + argc);
    for (size_t i = 0; i < a.size(); ++i) {
        // Steps i onto the value, so after a call a[i] is the value and no longer the option. The
        // next word is taken even if it starts with a dash, which lets --region begin with a
        // negative X.
        auto value = [&](std::string& v) {
            if (i + 1 >= a.size()) {
                error = a[i] + " needs a value";
                return false;
            }
            v = a[++i];
            return true;
        };
        std::string v;
        if (a[i] == "--assets") {
            if (!value(o.assets)) return false;
        } else if (a[i] == "--list") {
            o.list = true;
        } else if (a[i] == "--frame") {
            if (!value(v) || !parseInt(v, o.frame, 1, 1000000)) return error = "--frame needs a frame number", false;
        } else if (a[i] == "--label") {
            if (!value(o.label)) return false;
        } else if (a[i] == "--ticks") {
            if (!value(v) || !parseInt(v, o.ticks, 0, 100000)) return error = "--ticks needs a count", false;
        } else if (a[i] == "--scale") {
            if (!value(v) || !parseDouble(v, o.scale) || o.scale <= 0 || o.scale > 64)
                return error = "--scale needs a factor above 0 (at most 64)", false;
        } else if (a[i] == "--size") {
            if (!value(v)) return false;
            // For 640x480 the x is at 3, giving 640 before it and 480 after. Both sides must be at
            // least 1, which is what lets a width of 0 mean that no size was given.
            size_t x = v.find('x');
            if (x == std::string::npos || !parseInt(v.substr(0, x), o.width, 1, Canvas::maxSide) ||
                !parseInt(v.substr(x + 1), o.height, 1, Canvas::maxSide))
                return error = "--size needs WxH in pixels (at most " + std::to_string(Canvas::maxSide) + ")", false;
        } else if (a[i] == "--region") {
            if (!value(v)) return false;
            double r[4];
            size_t at = 0;
            // The last number runs to the end of the string: 0,10,200,50 splits at 1, 4 and 8, and
            // a fifth number would leave 50,5 as the last piece, which parseDouble refuses.
            for (int k = 0; k < 4; ++k) {
                size_t comma = k < 3 ? v.find(',', at) : v.size();
                if (comma == std::string::npos || !parseDouble(v.substr(at, comma - at), r[k]))
                    return error = "--region needs X,Y,W,H", false;
                at = comma + 1;
            }
            if (r[2] <= 0 || r[3] <= 0) return error = "--region needs a positive width and height", false;
            o.region = Rect{r[0], r[1], r[2], r[3]};
        } else if (a[i] == "--background") {
            if (!value(o.background)) return false;
        } else if (a[i] == "--sheet") {
            o.sheet = true;
        } else if (a[i] == "--columns") {
            if (!value(v) || !parseInt(v, o.columns, 1, 100)) return error = "--columns needs a count from 1 to 100", false;
        } else if (a[i] == "-o" || a[i] == "--out") {
            if (!value(o.out)) return false;
        } else if (a[i] == "-h" || a[i] == "--help") {
            std::cout << kUsage;
            std::exit(0);
        } else if (!a[i].empty() && a[i][0] == '-') {
            return error = "unknown option " + a[i], false;
        } else if (o.symbol.empty()) {
            o.symbol = a[i];
        } else {
            return error = "one symbol at a time (got " + o.symbol + " and " + a[i] + ")", false;
        }
    }
    // Checked after the loop, because --list may stand anywhere among the arguments and needs no
    // symbol.
    if (!o.list && o.symbol.empty()) return error = "which symbol?", false;
    return true;
}

// Premultiplied fill for the background option.
bool backgroundPixels(const std::string& choice, int w, int h, std::vector<std::uint32_t>& px, std::string& error) {
    px.assign(size_t(w) * h, 0);
    if (choice.empty() || choice == "transparent") return true;
    if (choice == "checker") {
        // Squares of 8 pixels: x 0 to 7 on the top row is light, 8 to 15 darker. Both colours are
        // opaque, so their premultiplied form is the same as the plain one.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = ((x / 8 + y / 8) % 2) ? 0xFFDDDDDD : 0xFFF8F8F8;
        return true;
    }
    if (choice.size() == 7 && choice[0] == '#') {
        try {
            size_t n;
            unsigned long rgb = std::stoul(choice.substr(1), &n, 16);
            // stoul stops at the first character that is not a hex digit, so #12345G gives n = 5
            // and goes on to the error below, as does a value that makes it throw.
            if (n == 6) {
                px.assign(px.size(), 0xFF000000u | std::uint32_t(rgb));
                return true;
            }
        } catch (...) {
        }
    }
    error = "--background takes transparent, checker or #RRGGBB";
    return false;
}

// Keeps the stage alive together with the clip, so the clip can still be measured and drawn on it
// after prepare() returns.
struct Shot {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Clip> clip;
};

// A fresh instance at a frame, on a stage so that ticks can run.
bool prepare(SymbolLibrary& lib, const Options& o, int frame, Shot& shot) {
    // single() and sheet() do not look at the result: main has checked that the library has the
    // symbol before either runs.
    shot.clip = lib.create(o.symbol);
    if (!shot.clip) return false;
    shot.stage->addChild(shot.clip);
    shot.clip->gotoAndStop(frame);
    shot.stage->tick(o.ticks);
    return true;
}

// Returns w by h premultiplied pixels, or an empty vector with error set. Callers test for empty,
// which works because both sides are at least 1 by the time they get here.
std::vector<std::uint32_t> render(const Shot& shot, const Rect& region, int w, int h, const std::string& bg,
                                  std::string& error) {
    std::vector<std::uint32_t> px;
    if (!backgroundPixels(bg, w, h, px, error)) return {};
    // The smaller ratio fits the whole region without stretching it, and the rest is split evenly.
    // A 100x50 region in 200x200 gets s = min(2, 4) = 2, ox = 0 and oy = (200 - 100) / 2 = 50.
    double s = std::min(w / region.width, h / region.height);
    double ox = (w - region.width * s) / 2, oy = (h - region.height * s) / 2;
    // Puts the region's top left corner at (ox, oy): with region.x = -20, s = 2 and ox = 0 the
    // shift is 40, and -20 * 2 + 40 = 0.
    Matrix view{s, 0, 0, s, ox - region.x * s, oy - region.y * s};
    if (!offscreenCanvas().draw(*shot.clip, px, w, h, view, false)) {
        error = "cannot draw at " + std::to_string(w) + "x" + std::to_string(h);
        return {};
    }
    return px;
}

Rect padded(Rect r) {
    const double pad = 4;
    return {std::floor(r.x - pad), std::floor(r.y - pad), std::ceil(r.width + 2 * pad), std::ceil(r.height + 2 * pad)};
}

void outputSize(const Options& o, const Rect& region, int& w, int& h) {
    if (o.width > 0) {
        w = o.width;
        h = o.height;
    } else {
        // A very thin region still gets a pixel: 0.4 units at scale 1 rounds to 0 and is raised to
        // 1.
        w = std::max(1, int(std::lround(region.width * o.scale)));
        h = std::max(1, int(std::lround(region.height * o.scale)));
    }
}

int list(SymbolLibrary& lib) {
    for (const std::string& name : lib.symbols()) {
        const Timeline* t = lib.timeline(name);
        std::cout << name << "  frames=" << t->totalFrames;
        if (!t->className.empty()) std::cout << "  class=" << t->className;
        for (auto& [frame, label] : t->labels) std::cout << "  " << frame << ":" << label;
        std::cout << "\n";
    }
    return 0;
}

// Returns 2 when the request does not fit the symbol (label, frame or picture size), and 1 when
// there is nothing to show or the drawing or writing fails.
int single(SymbolLibrary& lib, const Options& o) {
    Shot shot;
    int frame = o.frame;
    if (!o.label.empty()) {
        frame = lib.timeline(o.symbol)->frameOfLabel(o.label);
        if (frame == 0) {
            std::cerr << "limelight-render: " << o.symbol << " has no label '" << o.label << "'\n";
            return 2;
        }
    }
    // Stops a frame past the end before prepare() would jump to it; parseInt could only bound the
    // number in general.
    if (frame > lib.timeline(o.symbol)->totalFrames) {
        std::cerr << "limelight-render: " << o.symbol << " has " << lib.timeline(o.symbol)->totalFrames << " frames\n";
        return 2;
    }
    prepare(lib, o, frame, shot);
    // Measured after prepare() has run the ticks, so the bounds are those of the nested clips as
    // they will be drawn.
    Rect region = o.region ? *o.region : shot.clip->localBounds();
    if (region.empty()) {
        std::cerr << "limelight-render: " << o.symbol << " shows nothing on frame " << frame
                  << " (give --region to draw a part of its space anyway)\n";
        return 1;
    }
    // A region given by hand is kept as typed, so the picture shows exactly that part.
    if (!o.region) region = padded(region);
    int w, h;
    outputSize(o, region, w, h);
    // parseArgs bounds --size, but a region times --scale can still come out larger than the
    // canvas allows.
    if (w > Canvas::maxSide || h > Canvas::maxSide) {
        std::cerr << "limelight-render: " << w << "x" << h << " is too large (at most " << Canvas::maxSide << ")\n";
        return 2;
    }
    std::string error;
    auto px = render(shot, region, w, h, o.background, error);
    std::string out = o.out.empty() ? o.symbol + ".png" : o.out;
    // The empty test comes first, so a failed render writes no file and its message is the one
    // printed.
    if (px.empty() || !writePng(out, w, h, px, error)) {
        std::cerr << "limelight-render: " << error << "\n";
        return 1;
    }
    std::cout << out << " " << w << "x" << h << " frame " << frame << "\n";
    return 0;
}

// Goes over the frames twice when no region is given, once to measure and once to draw. Every cell
// gets a fresh instance with the same ticks, so nested clips do not carry their state from one
// cell to the next.
int sheet(SymbolLibrary& lib, const Options& o) {
    const Timeline* tl = lib.timeline(o.symbol);
    const int frames = tl->totalFrames;
    // One framing for every cell, so a part that jumps between frames shows as a jump.
    Rect region;
    if (o.region) {
        region = *o.region;
    } else {
        for (int f = 1; f <= frames; ++f) {
            Shot s;
            prepare(lib, o, f, s);
            region = region.united(s.clip->localBounds());
        }
        if (region.empty()) {
            std::cerr << "limelight-render: " << o.symbol << " shows nothing on any frame\n";
            return 1;
        }
        region = padded(region);
    }
    int cw, ch;
    outputSize(o, region, cw, ch);
    const int caption = 18, gap = 6;
    // Columns are cut to the number of frames, so a short clip leaves no blank space at the right.
    // Rows round up: 12 frames in 5 columns need (12 + 4) / 5 = 3.
    const int cols = std::min(o.columns, frames), rows = (frames + cols - 1) / cols;
    // A gap runs around and between the cells. Five columns of 100 wide cells take 5 * 106 + 6 =
    // 536, and three rows of 80 high cells take 3 * 104 + 6 = 318.
    const long sw = long(cols) * (cw + gap) + gap, sh = long(rows) * (ch + caption + gap) + gap;
    if (sw > 16384 || sh > 16384) {
        std::cerr << "limelight-render: the sheet would be " << sw << "x" << sh << "; use --scale or --size to shrink cells\n";
        return 2;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(sw), int(sh));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    const std::string bg = o.background.empty() ? "checker" : o.background;
    std::string error;
    int status = 0;
    for (int f = 1; f <= frames && status == 0; ++f) {
        Shot s;
        prepare(lib, o, f, s);
        auto px = render(s, region, cw, ch, bg, error);
        if (px.empty()) {
            // Leaves the loop instead of returning, so that cr and surface are still released
            // below.
            status = 1;
            break;
        }
        // Frames count from 1 and cells from 0: frame 7 in 5 columns is column 1 of row 1, which
        // with 100x80 cells is x = 6 + 106 = 112 and y = 6 + 104 = 110.
        int x = gap + ((f - 1) % cols) * (cw + gap), y = gap + ((f - 1) / cols) * (ch + caption + gap);
        // cairo does not copy the pixels here, so px has to live as long as the cell is in use.
        // The rows are packed without padding, hence the stride of cw * 4.
        cairo_surface_t* cell = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.data()),
                                                                    CAIRO_FORMAT_ARGB32, cw, ch, cw * 4);
        cairo_set_source_surface(cr, cell, x, y);
        cairo_paint(cr);
        // Drops this reference; cr holds another through its source until the caption colour
        // replaces it below, still within the life of px.
        cairo_surface_destroy(cell);
        std::string text = std::to_string(f);
        std::string label = tl->labelAt(f);
        // The label is written on the frame where it starts, so one that labelAt gives for several
        // frames is captioned once.
        if (!label.empty() && tl->frameOfLabel(label) == f) text += "  " + label;
        cairo_set_source_rgb(cr, 0.23, 0.16, 0.29);
        // The text's baseline lies 13 pixels under the cell, inside the 18 kept for the caption.
        cairo_move_to(cr, x + 2, y + ch + 13);
        cairo_show_text(cr, text.c_str());
    }
    cairo_destroy(cr);
    std::string out = o.out.empty() ? o.symbol + "-sheet.png" : o.out;
    // No file is written when a cell failed; error then already holds the message from render().
    if (status == 0) {
        cairo_status_t st = cairo_surface_write_to_png(surface, out.c_str());
        if (st != CAIRO_STATUS_SUCCESS) {
            error = "cannot write " + out + ": " + cairo_status_to_string(st);
            status = 1;
        }
    }
    cairo_surface_destroy(surface);
    if (status != 0) {
        std::cerr << "limelight-render: " << error << "\n";
        return status;
    }
    std::cout << out << " " << sw << "x" << sh << " " << frames << " frames\n";
    return 0;
}

}  // namespace

// Loads the assets and fonts before looking at the symbol, since the checks need the library. The
// exit status is 2 for a request that cannot be met as given, and 1 when assets or fonts do not
// load.
int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!parseArgs(argc, argv, o, error)) {
        std::cerr << "limelight-render: " << error << "\n\n" << kUsage;
        return 2;
    }
    SymbolLibrary lib(o.assets);
    try {
        lib.loadFolder("symbols");
    } catch (const AssetError& e) {
        std::cerr << "limelight-render: the assets in " << o.assets << " do not load:\n";
        const auto& problems = e.problems();
        // Long lists are cut at 12: with 20 problems, 12 are printed, followed by a line saying 8
        // more.
        const size_t shown = std::min<size_t>(problems.size(), 12);
        for (size_t i = 0; i < shown; ++i) std::cerr << "  " << problems[i] << "\n";
        if (shown < problems.size()) std::cerr << "  ... and " << problems.size() - shown << " more\n";
        return 1;
    }
    // Text in the faces the assets bring, as the game draws it; assets without a fonts/
    // folder (test fixtures) are drawn in the system's faces.
    std::error_code ec;
    // With ec passed in, a missing folder makes is_directory give false instead of throwing, and
    // the fonts are skipped.
    if (std::filesystem::is_directory(std::filesystem::path(o.assets) / "fonts", ec) &&
        !engine::loadFonts(std::filesystem::path(o.assets) / "fonts", error)) {
        std::cerr << "limelight-render: " << error << "\n";
        return 1;
    }
    // Pippa as every screen shows her: her faces put in the first hairstyle and eye
    // shade, so she is never drawn bald. No other game code runs.
    registerPippaScripts(lib);
    // Comes before the symbol check, because with --list the symbol may be empty.
    if (o.list) return list(lib);
    if (!lib.has(o.symbol)) {
        std::cerr << "limelight-render: no symbol '" << o.symbol << "' in " << o.assets << " (--list shows them)\n";
        return 2;
    }
    std::string bgError;
    std::vector<std::uint32_t> probe;
    // Tries the background on a single pixel, so a bad choice ends with status 2 before any frame
    // is drawn; met later, in render(), it would end with 1.
    if (!backgroundPixels(o.background, 1, 1, probe, bgError)) {
        std::cerr << "limelight-render: " << bgError << "\n";
        return 2;
    }
    return o.sheet ? sheet(lib, o) : single(lib, o);
}
