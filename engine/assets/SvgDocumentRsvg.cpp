#include "engine/assets/SvgDocument.h"

#include <algorithm>

#include <cairo.h>
#include <librsvg/rsvg.h>


namespace engine {

namespace {
std::shared_ptr<SvgDocument> finish(RsvgHandle* h, GError* err, std::string& error);
}

SvgDocument::SvgDocument(RsvgHandle* h) : handle_(h) {
    gboolean hasW, hasH, hasVB;
    RsvgLength w, hgt;
    RsvgRectangle vb;
    rsvg_handle_get_intrinsic_dimensions(h, &hasW, &w, &hasH, &hgt, &hasVB, &vb);
    // The viewBox goes before width and height because elements are drawn in its units: with width
    // 200 and viewBox "0 0 100 50" the document is 100 by 50.
    if (hasVB) {
        width_ = vb.width;
        height_ = vb.height;
    } else {
        width_ = hasW ? w.length : 0;
        height_ = hasH ? hgt.length : 0;
    }
}

SvgDocument::~SvgDocument() { g_object_unref(handle_); }

std::shared_ptr<SvgDocument> SvgDocument::load(const Files& files, const std::string& name, std::string& error) {
    // Read whole first: librsvg would open a pipe and wait on it.
    std::string bytes;
    if (!files.read(name, bytes, error)) return nullptr;
    // Parsed as librsvg parses a file it opens itself: relative references in the
    // document are taken from the file's place.
    GFile* place = g_file_new_for_path(files.path(name).c_str());
    GInputStream* in = g_memory_input_stream_new_from_data(bytes.data(), gssize(bytes.size()), nullptr);
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_stream_sync(in, place, RSVG_HANDLE_FLAGS_NONE, nullptr, &err);
    g_object_unref(in);
    g_object_unref(place);
    return finish(h, err, error);
}

std::shared_ptr<SvgDocument> SvgDocument::fromData(const std::string& data, std::string& error) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &err);
    return finish(h, err, error);
}

namespace {
std::shared_ptr<SvgDocument> finish(RsvgHandle* h, GError* err, std::string& error) {
    if (!h) {
        // The message is copied before the GError that owns it is freed.
        error = err && err->message ? err->message : "cannot read SVG";
        if (err) g_error_free(err);
        return nullptr;
    }
    return std::make_shared<SvgDocument>(h);
}
}  // namespace

bool SvgDocument::hasElement(const std::string& id) const {
    if (id.empty()) return false;
    std::string ref = "#" + id;
    return rsvg_handle_has_sub(handle_, ref.c_str());
}

// librsvg's geometry query stretches some elements (an open stroke of one segment, for
// one) to the document's corner, and a recorded drawing of anything with its own opacity
// covers the whole page. Both overestimate, never underestimate, so their overlap is the
// tightest honest extent.
Rect SvgDocument::inkBounds(const std::string& id) const {
    if (auto it = inkBounds_.find(id); it != inkBounds_.end()) return it->second;
    // Empty results are kept too, so an unknown id is looked up once.
    return inkBounds_[id] = measureInk(id);
}

Rect SvgDocument::measureInk(const std::string& id) const {
    if (!hasElement(id)) return {};
    std::string ref = "#" + id;
    RsvgRectangle viewport{0, 0, width_ > 0 ? width_ : 1, height_ > 0 ? height_ : 1};
    RsvgRectangle ink{}, logical{};
    GError* gerr = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle_, ref.c_str(), &viewport, &ink, &logical, &gerr)) {
        if (gerr) g_error_free(gerr);
        return {};
    }
    Rect measured{ink.x, ink.y, ink.width, ink.height};
    // Null extents make the recording unbounded, so ink outside the page still counts.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    GError* err = nullptr;
    bool ok = rsvg_handle_render_layer(handle_, cr, ref.c_str(), &viewport, &err);
    if (err) g_error_free(err);
    cairo_destroy(cr);
    double x = 0, y = 0, w = 0, h = 0;
    if (ok) cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_surface_destroy(rec);
    if (!ok || w <= 0 || h <= 0) return measured;
    double l = std::max(measured.x, x), t = std::max(measured.y, y);
    double r = std::min(measured.right(), x + w), b = std::min(measured.bottom(), y + h);
    // Spans 0..100 and 20..60 give 20..60. Two boxes that do not meet leave nothing to overlap, so
    // the geometry answer stands.
    return r > l && b > t ? Rect{l, t, r - l, b - t} : measured;
}

}  // namespace engine
