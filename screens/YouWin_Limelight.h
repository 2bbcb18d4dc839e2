#pragma once
#include <memory>

#include "engine/display/Clip.h"

// The end of a won game: the four stage scores added up, the game rated with one to
// three stars, and a photographer taking Pippa's picture over and over. Play again
// goes home once the star row has finished.
class YouWin_Limelight : public engine::Clip {
public:
    void init();
    void remove();
    bool listening() const;
    void onClick(engine::Event& e);
    // Per tick: times the photographer's laugh before the next photo.
    void onEnter(engine::Event& e);
    // Per tick: counts towards handing the screen back to the host.
    void onCallPack(engine::Event& e);
    void callMainScreen();
    // Called by the photo animation when the picture has been taken.
    void photoDone();

    void updateScore();
    void updateStar();

    int scores = 0;
    int cnt = 0;          // ticks of the photographer's laugh
    bool isCan = false;   // the photographer is laughing
    int winCounter = 0;   // ticks towards the hand-back

    static constexpr int laughTicks = 30;
    static constexpr int handBackTicks = 80;

protected:
    void constructed() override;

private:
    void hookPhotoAnimation(engine::Clip& cust3);
    void hookInnerPippa(engine::Clip& pippa);
    void restartPhotoScene();
    // The clips already given their scripts, so a reused instance is not given them twice.
    std::weak_ptr<engine::DisplayObject> hookedPhoto_, hookedInner_;
};
