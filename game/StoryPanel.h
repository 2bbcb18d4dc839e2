#pragma once
// The story panel that the photo shoot, the memory cards and the film shoot share
// (assets/symbols/story.json). A stage places it as `popMc` (symbol StoryPopUp):
// frame 1 hidden, frame 2 shown with the panel `mc` (symbol StoryPanel) on it.
//   mc frame 1   it pops up and asks the stage for the effect "popNew";
//   mc frame 2   label "end": it stops and asks for "fr_" + the frame of its child `mc1`,
//                the story shown (1 to 4 photo shoot, 5 memory cards, 6 film shoot);
//   mc frame 3   label "close": it stops and calls the stage's popUpDone().
// Its start button is `btnStart`. Every instance of the symbol gets these frame actions.
// Shown, the panel pops up and settles on "end" in the same tick: its voice starts and
// Start counts from the tick it appears.
namespace engine {
class Clip;
}

namespace story_panel {

// Shows the panel held by `holder` (popMc) with story number `story`: the holder goes to
// its frame 2, the panel shows the story and goes on to "end" at once.
void show(engine::Clip* holder, int story);

// A press on btnStart: counts only while the panel rests on "end", then plays it on to
// its close. True when it counted (the stage then plays its click and stops its voice).
bool pressStart(engine::Clip* panel);

}  // namespace story_panel
