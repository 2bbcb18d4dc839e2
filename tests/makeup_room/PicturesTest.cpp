// The room drawn as the window shows it, at the moments a child sees most, each
// picture written to pictures/ in the build folder for a look by eye. A picture
// passes when something is drawn (no single colour covers nearly all of it).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "RoomWorld.h"

namespace {

// The asserted screenshot ends only this helper when it fails, so the test carries on with the
// next picture.
void snap(RoomWorld& w, const std::string& name) {
    std::filesystem::create_directories(PICTURES_DIR);
    const std::string file = std::string(PICTURES_DIR) + "/" + name + ".png";
    std::string error;
    ASSERT_TRUE(w.platform.screenshot(file, 800, 480, error)) << error;
    std::vector<std::uint32_t> px = w.platform.picture(800, 480);
    std::map<std::uint32_t, int> counts;
    // Keeping the top four bits of each colour channel lets near shades count as one: 0x123456 and
    // 0x1F3A5C both fall under 0x103050.
    for (std::uint32_t p : px) ++counts[p & 0xF0F0F0];
    int most = 0;
    for (auto& [c, n] : counts) most = std::max(most, n);
    // At 800 by 480 there are 384000 pixels, so the commonest shade must cover fewer than 230400
    // of them.
    EXPECT_LT(most, int(px.size() * 0.6)) << name << " is nearly one colour";
    EXPECT_GT(counts.size(), 40u) << name;
}

}  // namespace

// One room runs through the whole visit, so each picture depends on the steps before it. Moving or
// dropping a step changes every later picture.
TEST(MakeupRoomPictures, KeyMomentsAreDrawn) {
    RoomWorld w;
    w.tick(2);
    snap(w, "01_free_visit");
    w.tap("btnIcon1");
    w.tick(8);
    snap(w, "02_gift_opening");
    w.tick(6);
    snap(w, "03_popup_coming");
    w.until([&] { return w.room()->canPick; });
    snap(w, "04_comb");
    w.tap("styleAnim3");
    w.tick(4);
    snap(w, "05_hair_anim");
    w.until([&] { return w.idle(); });
    w.openTool(2);
    snap(w, "06_eye");
    w.tap("brush");
    w.moveTo({480, 300});
    snap(w, "07_brush_carried");
    w.tap("s3");
    w.tick(2);
    snap(w, "08_dipping");
    // The dip must be over before the brush is moved, or the picture would still show the dipping.
    w.until([&] { return !w.room()->startProcess; });
    w.moveTo({330, 260});
    snap(w, "09_dipped_brush_carried");
    w.tapAt(w.face());
    w.tick(12);
    snap(w, "10_shadow_first_eye");
    w.tick(16);
    snap(w, "11_shadow_second_eye");
    // This waits for one exact frame, which works because until() tests the condition before each
    // tick.
    w.until([&] { return w.anim() == "eyeOpenAnim" && w.animFrame() == 10; });
    snap(w, "12_eyes_open");
    w.until([&] { return w.idle(); });
    w.openTool(3);
    snap(w, "13_blusher");
    w.dip("c2");
    w.tapAt(w.face());
    w.tick(9);
    snap(w, "14_blusher_second_cheek");
    w.until([&] { return w.idle(); });
    w.openTool(4);
    snap(w, "15_lipstick");
    w.tap("lip2");
    w.moveTo({300, 300});
    snap(w, "16_lipstick_carried");
    w.tapAt(w.face());
    w.tick(8);
    snap(w, "17_lipstick_on");
    w.until([&] { return w.idle(); });
    w.tap("btnClose");
    w.tick(5);
    snap(w, "18_popup_going");
    w.until([&] { return w.frame("giftMc") == 1; });
    snap(w, "19_made_up");

    // A second world starts the guided visit from a fresh session.
    RoomWorld guided(true);
    guided.tick(3);
    snap(guided, "20_guided_visit");
}
