#pragma once
#include <string>
#include <string_view>

#include "engine/display/Clip.h"
#include "engine/display/Stage.h"

class Limelight;

// Small helpers the screens share: reaching the controller and the sound controller
// without assuming either exists (a screen may be shown alone, in a test or a tool).
namespace screens {

// The game controller holding o (the nearest ancestor that is one), or null.
Limelight* controllerOf(const engine::DisplayObject* o);

// Sound controller calls; nothing happens before the sound controller exists.
void playSound(int id);
void stopSound(int id);
void stopAllSoundEffects();

// The stage o is on, or the platform's stage while o is not shown yet.
engine::Stage* stageFor(const engine::DisplayObject* o);
void showPointer(const engine::DisplayObject* o);

// A direct child that is a clip, or null.
engine::Clip* clipNamed(const engine::Container& in, std::string_view name);
// The first element of that name at any depth below `in` (children before their
// children), or null.
engine::DisplayObject* findNamed(const engine::Container& in, std::string_view name);

// The win and lose screens' hand-back: when the screen still sits in the controller and
// the controller in a host that offers it, the host's backBtn_Press.
void handBackToHost(const engine::DisplayObject& screen);

// Name of the innermost element under the pointer ("" when it is gone).
std::string targetName(const engine::Event& e);

}  // namespace screens
