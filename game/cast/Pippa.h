#pragma once
// Pippa, as every screen and stage shows her (assets/symbols/pippa.json).
//
// The whole girl is built from parts (legs, skirt, torso, two-piece arms) and a face
// clip named `face`. Each face clip (PippaFace, PippaFaceLaugh, ...) holds:
//   head     an empty holder; at its frame 1 the face adds the hairstyle picture
//            Style1..Style4 chosen by Limelight::styleNo, and takes it out again if head
//            then holds more than one, so the first one stays while the face is shown;
//   eyes     the eye clip, whose child `eye` shows Shade1..Shade5 (Limelight::shadeNo,
//            1 is none), put in at the eye clip's frame 1;
//   glowMc1, glowMc2   the cheek glows: "blank", "c1", "c2", "c3";
//   lip      (smiling faces) the lips: "fr_1" natural, "fr_pink", "fr_purple",
//            "fr_blue", "fr_red".
// The face also shows Limelight::cheekFrame and Limelight::lipFrame at its frame 1, which
// outside the makeup room are "blank" and "fr_1".
//
// Whole-girl symbols, each with the registration point between her feet:
//   Pippa              at rest, a soft sway that loops;
//   PippaPose1..8      the poses "pos1Anim".."pos8Anim" (hand on hip, peace sign, twirl,
//                      blowing a kiss, jump with arms up, hands under chin, wave, star);
//                      each starts and ends at rest and holds on its last frame;
//   PippaLaugh         a 16-frame laugh that loops;
//   PippaCheer         rests on frame 1; played from frame 2 she hops for joy;
//   PippaPosePicture   one still per pose, labelled "fr_pos1Anim".."fr_pos8Anim"; it
//                      stays on whichever frame it is sent to;
//   PippaPoses         a stage's `pippa`: "normal" (frame 1, rests there), a label per
//                      pose whose span is exactly as long as the pose (play it from the
//                      label; the span's last frame holds), and "endLaugh1", which loops.
//   PippaLipstick      the lipstick going on (19 frames) with its colour picker `mc`.
#include <string>

namespace engine {
class Clip;
class SymbolLibrary;
}  // namespace engine

namespace pippa {

// Shows the session's blush and lip colour on a face clip (its glowMc1, glowMc2 and lip).
// The makeup room's body clips call it at their frame 1 and where the colours change.
void showMakeup(engine::Clip& face);

// The hairstyle and eye-shadow pictures for the session's choices.
std::string styleSymbol();
std::string shadeSymbol();

}  // namespace pippa

// Registers the frame scripts of Pippa's symbols in lib. The game installs them into
// its library by itself; tools and tests that build their own library call this.
void registerPippaScripts(engine::SymbolLibrary& lib);
