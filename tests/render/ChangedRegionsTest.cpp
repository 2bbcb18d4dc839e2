// The regions to draw again between two pictures, from their lists of drawn leaves alone:
// no renderer, no pixels.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/render/Damage.h"

using namespace engine;

namespace {

constexpr int W = 800, H = 480;

// Regions as text, so that a failed comparison prints the coordinates. The order of the regions
// counts too.
std::string show(const std::vector<PixelRect>& rects) {
    std::string s;
    for (const PixelRect& r : rects)
        s += "[" + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h) + "]";
    return s;
}

// One pair of pictures and the regions expected between them. An item is a leaf's address, a
// number that differs once the leaf has changed, and its box; its place in the list is its place
// in the drawing order.
struct Case {
    const char* what;
    std::vector<PictureItem> before, now;
    std::vector<const DisplayObject*> standIns;
    // Leaves drawn as scaled copies. A region that cuts through one has to grow until it holds it
    // whole.
    std::unordered_set<const DisplayObject*> scaled;
    bool drawn;                    // false: simpler to draw everything
    std::vector<PixelRect> rects;  // boxes grown by 3 pixels, in whole pixels
};

}  // namespace

TEST(ChangedRegions, EachChangeMarksItsOldAndNewBoxes) {
    // Leaves stand for objects only by their address.
    const std::array<DisplayObject, 4> objects;
    const DisplayObject *A = &objects[0], *B = &objects[1], *C = &objects[2], *S = &objects[3];
    const Rect box{100, 100, 20, 20};
    // Three pixels more on each side: 100 - 3 = 97 and 20 + 6 = 26.
    const PixelRect grownBox{97, 97, 26, 26};
    // Worked examples: the small move joins 97..123 and 107..133 into 97..133, 36 wide. Grown
    // boxes 97..123 and 127..153 lie 4 apart and still join, 56 wide. At the corner, -13..13 and
    // 467..493 are cut to 0..13 and 467..480. For the swapped order, marking one leaf of the pair
    // is enough, here B at 400. The box of 700 x 420 covers about three quarters of the output, so
    // the answer is to draw everything.
    const Case cases[] = {
        {"nothing changed", {{A, 1, box}, {B, 2, {300, 300, 10, 10}}}, {{A, 1, box}, {B, 2, {300, 300, 10, 10}}}, {}, {}, true, {}},
        {"moved far: two regions", {{A, 1, box}}, {{A, 2, {400, 100, 20, 20}}}, {}, {}, true, {grownBox, {397, 97, 26, 26}}},
        {"moved a little: one region over both boxes", {{A, 1, box}}, {{A, 2, {110, 100, 20, 20}}}, {}, {}, true,
         {{97, 97, 36, 26}}},
        {"changed in place", {{A, 1, box}}, {{A, 2, box}}, {}, {}, true, {grownBox}},
        {"appeared", {}, {{A, 1, box}}, {}, {}, true, {grownBox}},
        {"vanished", {{A, 1, box}, {B, 2, {300, 300, 10, 10}}}, {{B, 2, {300, 300, 10, 10}}}, {}, {}, true, {grownBox}},
        {"went up in the drawing order: only it is drawn again",
         {{A, 1, box}, {B, 2, {400, 100, 20, 20}}, {C, 3, {100, 300, 20, 20}}},
         {{B, 2, {400, 100, 20, 20}}, {A, 1, box}, {C, 3, {100, 300, 20, 20}}}, {}, {}, true, {{397, 97, 26, 26}}},
        {"drawn from a stand-in raster before", {{A, 1, box}}, {{A, 1, box}}, {A}, {}, true, {grownBox}},
        {"cut by the output's edges", {}, {{A, 1, {-10, 470, 20, 20}}}, {}, {}, true, {{0, 467, 13, 13}}},
        {"outside the output", {}, {{A, 1, {900, 100, 20, 20}}}, {}, {}, true, {}},
        {"overlapping", {}, {{A, 1, box}, {B, 2, {115, 110, 20, 20}}}, {}, {}, true, {{97, 97, 41, 36}}},
        {"near enough to join", {}, {{A, 1, box}, {B, 2, {130, 100, 20, 20}}}, {}, {}, true, {{97, 97, 56, 26}}},
        {"a scaled copy a region cuts is drawn whole", {{S, 1, {0, 100, 300, 20}}, {A, 1, box}},
         {{S, 1, {0, 100, 300, 20}}, {A, 2, box}}, {}, {S}, true, {{0, 97, 303, 26}}},
        {"a scaled copy a region holds stays as it is", {{S, 1, {100, 100, 10, 10}}, {A, 1, box}},
         {{S, 1, {100, 100, 10, 10}}, {A, 2, box}}, {}, {S}, true, {grownBox}},
        {"most of the output changed", {}, {{A, 1, {0, 0, 700, 420}}}, {}, {}, false, {}},
        {"a box that is not finite", {}, {{A, 1, {0, 0, std::numeric_limits<double>::infinity(), 10}}}, {}, {}, false, {}},
    };
    for (const Case& c : cases) {
        // Starts with a leftover region: the call must replace what the list held, and leave it
        // empty when it returns false.
        std::vector<PixelRect> out{{1, 2, 3, 4}};
        const bool drawn = changedRegions({c.before, c.now, c.standIns, c.scaled, W, H}, out);
        EXPECT_EQ(drawn, c.drawn) << c.what;
        EXPECT_EQ(show(out), show(c.rects)) << c.what;
    }
}

// Leaves all over the output, each changed: a few regions that never overlap and hold
// every changed box.
TEST(ChangedRegions, ManyChangesMakeAFewRegionsThatDoNotOverlap) {
    // Never resized after this, because the items keep the addresses of its elements.
    std::vector<DisplayObject> many(40);
    std::vector<PictureItem> before, now;
    for (std::size_t i = 0; i < many.size(); ++i) {
        // Eight columns 100 apart and five rows 90 apart, so the last box starts at (710, 370) and
        // all of them lie inside the output.
        const Rect box{double(i % 8) * 100 + 10, double(i / 8) * 90 + 10, 12, 12};
        before.push_back({&many[i], 1, box});
        // The same box with another number: changed in place.
        now.push_back({&many[i], 2, box});
    }
    std::vector<PixelRect> out;
    ASSERT_TRUE(changedRegions({before, now, {}, {}, W, H}, out));
    // The grown boxes are 18 wide with gaps of 82 across and 72 down, too far apart to join for
    // nearness alone. The limit on the count is what forces the 40 together.
    EXPECT_LE(out.size(), 16u);
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t k = i + 1; k < out.size(); ++k) {
            const PixelRect &a = out[i], &b = out[k];
            // Right and bottom edges are exclusive, so regions that merely touch do not count as
            // overlapping.
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) << show({a, b});
        }
    for (const PictureItem& it : now) {
        // The box grown by 3 on each side, 12 + 6 = 18. The coordinates are whole numbers, so the
        // casts lose nothing.
        const PixelRect want{int(it.box.x) - 3, int(it.box.y) - 3, 18, 18};
        bool held = false;
        for (const PixelRect& r : out)
            held = held || (want.x >= r.x && want.y >= r.y && want.x + want.w <= r.x + r.w && want.y + want.h <= r.y + r.h);
        // One region must hold the whole grown box; a box split between two neighbours would fail.
        EXPECT_TRUE(held) << show({want}) << " in " << show(out);
    }
}
