// The game screen's bar: the level number, the score, the gold counter with
// its count-ups, the prop buttons' prices in white or red by the gold the
// player holds, the hint items' badge, and the hidden gesture on the gold
// counter that opens the debug panel (eleven quick taps).
#pragma once

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "play/game/ScreenParts.h"

namespace engine {
class Text;
}

namespace play {

class HintController;

class TopBar {
public:
    // The props' prices come from `props`.
    TopBar(ScreenParts parts, const HintController& props);

    void Attach();
    void SetLevel(int level);
    void SetScore(int score);
    // The prices and badge again; a positive amount counts the gold label up
    // over 1 s, anything else shows the gold at once.
    void RefreshGold(int addGold);
    void DoGoldAni(int addGold);
    // A stepwise count-up: the label shows the gold less what is still to
    // come, `goldInterval` more every `interval` seconds, and the gold itself
    // once nothing is left to come. A step that would never end (a step of 0
    // or less, or amounts that are not finite) is logged and shows the gold at once.
    void StartGoldAni(float addGold, float interval, float goldInterval);
    void Stop();
    void RefreshBadgeAndPrices();
    void OnClickGoldDebug();

private:
    void SetPrice(engine::Text* text, int price);

    ScreenParts parts_;
    const HintController& props_;
    LifeToken life_;
    engine::Handle<engine::Text> scoreText, levelText, goldText, resetText, changeImageText, hintText;
    engine::RoutineHandle goldAniTask;
    int cnt = 0;
    double LastClickedTime;
};

}  // namespace play
