#pragma once
#include <string>

#include "engine/display/Clip.h"

// "For grown-ups": the panel that stands before every page the game opens. It asks a sum
// written in words ("What is thirty-eight plus forty-five?"), which a child who cannot
// read yet cannot know; the answer is typed on number keys (`key0` to `key9`) and shows
// in `digit1` and `digit2`. A wrong answer closes the panel; the right one lights the
// tick (`btnGo`), which sends the grown-up on only when held down for a moment (its ring,
// `holdRing`, fills meanwhile): a tap, or a finger that slides off, is not enough, so a
// child's quick random taps never lead out of the game. The cross (`btnClose`) and the
// back key close it.
//
// The controller shows it and acts on the outcome (Limelight::askGrownUp); without a
// controller above it, it only closes itself.
class GrownUpGate_Limelight : public engine::Clip {
public:
    // A fresh question; starts listening (once).
    void init();
    // Stops listening and holding.
    void remove();
    bool listening() const;

    void onClick(engine::Event& e);
    void onDown(engine::Event& e);
    void onTick();

    // The question now asked, its answer (two digits) and what has been typed.
    const std::string& question() const { return question_; }
    int answer() const { return answer_; }
    const std::string& typed() const { return typed_; }
    // The right answer is in: the tick waits to be held.
    bool ready() const { return ready_; }
    // A finger holds the tick down.
    bool holding() const { return holding_; }

    // How long the tick must be held: a second and a half of ticks, well beyond a slow
    // child's tap.
    static constexpr int holdTicks = 38;

    // The number in words, for 0 to 99 ("forty-five").
    static std::string inWords(int n);

protected:
    void constructed() override;

private:
    void type(int digit);
    void showTyped();
    void stopHolding();
    void answered(bool right);
    bool pointerOnGo() const;

    std::string question_, typed_;
    int answer_ = 0;
    bool ready_ = false, holding_ = false;
    int held_ = 0;
};
