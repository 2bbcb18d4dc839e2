#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "game/StageSupport.h"
#include "game/TimedStep_Limelight.h"

// The pose memory cards: the director thinks of a pose, a film strip of two to four
// photo cards shows Pippa's poses for a moment and turns them face down, and the player
// taps the card that showed the wanted pose. Right picks fill the bar; a full bar ends
// the stage with Pippa's laugh and the level-up panel. The first turn is a guided one
// and the clock waits for it.
class Step4_Limelight : public TimedStep_Limelight {
public:
    Step4_Limelight();
    ~Step4_Limelight() override;

    // ---- the stage's state, under the names tools and clips use ----
    bool isTutorial = true;
    bool endFlag = false;
    int poseCnt = 0;  // turns dealt so far
    int openCnt = 5;  // reveal ticks
    int closeCnt = 10;  // memorise ticks
    std::vector<std::string> posArray2;  // wanted poses not yet asked in this cycle
    std::vector<std::string> posArray1;  // all seven, for the other cards
    std::string jolStr;  // the pose wanted in the previous turn
    std::vector<std::string> posArray;  // labels shown by the dealt cards, in card order
    std::string curPos;  // the pose of the picked card
    bool isTrue = false;
    bool canPick = false;
    std::vector<std::string> dirExp;  // praise dialogues not yet used in this cycle
    int loopCnt = 0;  // shared by all timed phases: only one runs at a time
    int bubbleCnt = 0;
    bool canShow = false, showBubbleD = false;
    bool isCan1 = false, isCan2 = false, isCan3 = false;
    bool jolFlag1 = false, timerFlag = false, timerFlag1 = false, isHappy = false;

    // The seven poses, "pos1Anim" to "pos7Anim".
    static const std::vector<std::string>& poses();

    void init() override;
    void playEffects(const std::string& name) override;
    std::optional<std::string> field(const std::string& name) const override;

    // Called by the stage's clips from their frame actions. Each acts only at the moment
    // the stage waits for it; a stray call changes nothing.
    void popUpDone() override;  // the story panel has closed
    void actHintD();     // the director's bubble is open
    void startTimer();   // the film strip is in place
    void cardOpened1();  // a dealt card is face up
    void cardOpened();   // the picked card has turned over
    void posDone1();     // Pippa's pose has ended
    void dirGoAhead() override;  // the director's praise has ended

    // Every symbol, child, label and frame this stage and its clips address.
    static std::vector<engine::SymbolLibrary::Requirement> assetContract();

protected:
    bool clockRuns() const override { return !isTutorial && !endFlag; }
    void gameTick(engine::Event& e) override;
    void pressed(engine::Event& e) override;
    int& waitCounter() override { return loopCnt; }

private:
    // What the stage waits for between its timed phases.
    enum class Awaiting { Nothing, Story, Bubble, Strip, FaceUp, PickedCard, Pose, Praise };

    void beginTurn();
    void chooseWantedPose();
    void deal();
    void dealCards();
    void revealCards();
    void turnCardsDown();
    void openPicking();
    void closePickWindow();
    void pickCard(int number);
    void showResult();
    void actOutPose();
    void praise();
    void checkBarFull();
    void levelEnd();

    // Phases of the tick, in their order.
    void bubbleDelay();
    void storyDelay();
    void revealPhase();
    void memorisePhase();
    void pickWindow();
    void tutorialHint();
    void tutorialPickHint();
    void resultPhase();
    void endLaugh();

    // The stage's clips, found by name; null when missing.
    engine::Clip* row() const;            // frameMc.mc
    engine::Clip* card(int number) const;  // c1 .. c4 of the row
    int cardCount() const;
    engine::Clip* hint() const;            // bubbleD.hint
    engine::Clip* storyPanel() const;      // popMc.mc
    void showCardPose(engine::Clip* card, const std::string& label);
    void showMark(const char* name);  // the tick or cross mark over the cards
    void hideMark(const char* name);
    void setTakesPresses(const char* name, bool on);

    Awaiting awaiting_ = Awaiting::Nothing;
};
