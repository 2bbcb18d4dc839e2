/*
 * Implements the drawable leaves of the display tree: art, text and pixel buffers. Each
 * constructor marks the kind that the as...() casts test and turns off mouse input, so a hit
 * counts as content for an enclosing container. Setters store first, then call touchContent().
 */
#include "engine/display/Leaves.h"

namespace engine {

namespace {
ShapeTester* gShapeTester = nullptr;
}
void setShapeTester(ShapeTester* tester) { gShapeTester = tester; }
ShapeTester* shapeTester() { return gShapeTester; }

Graphic::Graphic(ArtRef art) : Graphic(std::make_shared<const ArtRef>(std::move(art))) {}

Graphic::Graphic(std::shared_ptr<const ArtRef> art) : art_(std::move(art)) {
    // Null art becomes one shared empty ArtRef, so art_ can be dereferenced unchecked.
    static const auto none = std::make_shared<const ArtRef>();
    if (!art_) art_ = none;
    markKind(kGraphicKind);
    setMouseEnabled(false);
}

Rect Graphic::localBounds() const {
    Rect r = art_->inkBounds;
    // Document units to own space: ink x 10 with origin x 4 gives 6.
    r.x -= art_->origin.x;
    r.y -= art_->origin.y;
    return r;
}

bool Graphic::hitShapeLocal(Point local) const {
    if (!localBounds().contains(local)) return false;
    if (ShapeTester* t = shapeTester()) return t->hitArt(*art_, local);
    return true;
}

namespace {
TextLook& look() {
    static TextLook l;
    return l;
}
}  // namespace

// A TextStyle copies the look when constructed; existing ones keep theirs.
void setTextLook(TextLook l) { look() = std::move(l); }

const TextLook& textLook() { return look(); }

// Texts sit on buttons and panels; like art they pass presses to their owner.
TextField::TextField() {
    markKind(kTextKind);
    setMouseEnabled(false);
}

void TextField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    touchContent();
}

void TextField::setStyle(const TextStyle& s) {
    style_ = s;
    touchContent();
}

void TextField::setBox(Rect b) {
    box_ = b;
    touchContent();
}

Picture::Picture(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), pixels_(std::move(pixels)) {
    // Pads with 0 or cuts to width times height: 2 by 2 given 3 pixels gains one. Casting before
    // multiplying avoids int overflow.
    pixels_.resize(size_t(width_) * size_t(height_), 0);
    markKind(kPictureKind);
    setMouseEnabled(false);
}

void Picture::setPixels(std::vector<std::uint32_t> p) {
    pixels_ = std::move(p);
    pixels_.resize(size_t(width_) * size_t(height_), 0);
    touchContent();
}

}  // namespace engine
