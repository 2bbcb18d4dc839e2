#include "engine/assets/SvgDocument.h"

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
    if (hasVB) {
        width_ = vb.width;
        height_ = vb.height;
    } else {
        width_ = hasW ? w.length : 0;
        height_ = hasH ? hgt.length : 0;
    }
}

SvgDocument::~SvgDocument() { g_object_unref(handle_); }

std::shared_ptr<SvgDocument> SvgDocument::load(const std::filesystem::path& path, std::string& error) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &err);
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

Rect SvgDocument::inkBounds(const std::string& id) const {
    if (!hasElement(id)) return {};
    std::string ref = "#" + id;
    RsvgRectangle viewport{0, 0, width_ > 0 ? width_ : 1, height_ > 0 ? height_ : 1};
    RsvgRectangle ink{}, logical{};
    GError* err = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle_, ref.c_str(), &viewport, &ink, &logical, &err)) {
        if (err) g_error_free(err);
        return {};
    }
    return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace engine
