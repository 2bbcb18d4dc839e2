#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class SvgDocument;

// One element of an SVG file (file.svg#id), drawn with the point `origin` of the
// document at the graphic's (0, 0).
struct ArtRef {
    std::shared_ptr<const SvgDocument> document;
    std::string file;  // relative to the asset folder
    std::string id;    // element id inside the file
    Rect inkBounds;    // the element's extent in document units
    Point origin;
};

// Tests a point against the real outline of a piece of art; set by the renderer.
// Without it, a graphic's shape is its bounds.
class ShapeTester {
public:
    virtual ~ShapeTester() = default;
    virtual bool hitArt(const ArtRef& art, Point local) = 0;
};
void setShapeTester(ShapeTester* tester);
ShapeTester* shapeTester();

// Vector art from the symbol library. Not a pointer target itself: a press on it goes
// to the nearest ancestor that takes input.
class Graphic : public DisplayObject {
public:
    explicit Graphic(ArtRef art);
    // Art shared with other graphics (those of one placement); null is no art.
    explicit Graphic(std::shared_ptr<const ArtRef> art);
    const ArtRef& art() const { return *art_; }
    Rect localBounds() const override;
    bool hitShapeLocal(Point local) const override;

private:
    std::shared_ptr<const ArtRef> art_;
};

enum class TextAlign { Left, Center, Right };

// The face and colour of a text whose style is not told otherwise: the application's,
// handed before it loads its symbols or makes its texts. Until then the face is empty
// (the rasteriser's nearest) and the colour black.
struct TextLook {
    std::string face;
    std::uint32_t color = 0x000000;  // RGB
};
void setTextLook(TextLook look);
const TextLook& textLook();

struct TextStyle {
    std::string font = textLook().face;
    double size = 24;
    std::uint32_t color = textLook().color;  // RGB
    TextAlign align = TextAlign::Left;
    bool bold = true;
};

class TextField : public DisplayObject {
public:
    TextField();
    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& s);
    // The layout box in own space; text is aligned inside its width.
    Rect box() const { return box_; }
    void setBox(Rect b);
    Rect localBounds() const override { return box_; }

private:
    std::string text_;
    TextStyle style_;
    Rect box_{0, 0, 100, 30};
};

// A buffer of pixels (premultiplied ARGB32, as cairo keeps them) shown as an object.
class Picture : public DisplayObject {
public:
    Picture(int width, int height, std::vector<std::uint32_t> pixels = {});
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    void setPixels(std::vector<std::uint32_t> p);
    Rect localBounds() const override { return {0, 0, double(width_), double(height_)}; }

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

inline const Graphic* DisplayObject::asGraphic() const {
    return (kind_ & kGraphicKind) ? static_cast<const Graphic*>(this) : nullptr;
}
inline const TextField* DisplayObject::asTextField() const {
    return (kind_ & kTextKind) ? static_cast<const TextField*>(this) : nullptr;
}
inline const Picture* DisplayObject::asPicture() const {
    return (kind_ & kPictureKind) ? static_cast<const Picture*>(this) : nullptr;
}

}  // namespace engine
