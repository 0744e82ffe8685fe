// The pop-up over the game screen when a level is won. The game screen stored
// the level's photo and its gold (score / 3 + seconds left / 8) as an unclaimed
// win when the board cleared; the screen shows the photo with a stamp, and a
// claim pays the stored gold, or a swinging needle multiplies it through a
// rewarded video; then the player may like, dislike or save the photo, go home
// or play on. Leaving chooses the next game (NextGame.h).
//
// The screen pays once and leaves once: claim, double claim and the
// tutorial's automatic claim share one payment, and home and continue share
// one departure.
#pragma once

#include <memory>
#include <string>

#include "core/data/Photo.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIBase.h"

namespace play {

class WinUI : public UIBase {
public:
    static constexpr float kNeedleSpeed = 100;  // degrees per second
    static constexpr float kNeedleLimit = 90;
    static constexpr float kDoubleClaimPaySeconds = 2.6f;  // the coin text's animation before the payment
    static constexpr float kDoubleClaimButtonsSeconds = 2.5f;
    static constexpr const char* kPreviewFallback = "Images/Bg/photo_bg_preview_0";
    // The stamp waits unseen, winds up as it fades in, then lands at its own
    // size. Eight and ten times its size would fill the screen and run off
    // it; these keep the whole stamp on the screen.
    static constexpr float kStampStartScale = 1.4f;
    static constexpr float kStampWindUpScale = 1.75f;

    int starValue = 0;
    int timeValue = 0;
    int level = 0;
    GameLevelType playedType_ = GameLevelType::NORMAL;
    int totalAddGoldValue = 0;
    int remianTimeValue = 0;
    engine::NodeRef topAreaGold;
    std::shared_ptr<engine::Sprite> _bgSprite;
    PhotoPtr photo;
    engine::NodeRef spinnerContent;
    engine::NodeRef buttons;
    engine::Handle<engine::Image> spinnerImage;
    float rotationSpeed = kNeedleSpeed;
    float currentAngle = 0;
    bool increasing = true;
    bool IsStopSpinner = false;
    engine::RoutineHandle spinnerTask;
    engine::RoutineHandle closeSpinnerTask;

    // Opens the screen over the game screen: score, seconds used, seconds left.
    static std::shared_ptr<WinUI> Create(int star, int time, int remainTime);

    void Init(int star, int time, int remainTime);
    void Refresh();
    void Close() override;
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "WinUI"; }

    // ---- the needle ----
    // The multiplier of a needle angle; 0 at exactly +90, where the labels stay.
    static int MultiplierAt(float angle);
    // One frame of the swing: the new angle and direction after `seconds`.
    static void StepNeedle(float& angle, bool& increasing, float seconds, float speed = kNeedleSpeed);
    int Multiplier() const { return multiplier_; }

    // ---- button actions (also bound to the template's buttons) ----
    void OnClickClaim();
    void OnClickDoubleClaim();
    void OnClickContinue();
    void OnClickHome();
    void OnClickLike();
    void OnClickDislike();
    void OnClickDownload();

    // ---- reads for tests ----
    bool Paid() const { return paid_; }
    bool Leaving() const { return leaving_; }
    bool PhotoLoaded() const { return photoLoaded_; }
    int PaidAmount() const { return paidAmount_; }

private:
    void Attach();
    // The win the game screen stored (or, opened without one, stores it now):
    // the level won, its type and its photo.
    void TakeWin();
    void LoadPhotos();
    void PlayStampAnimation();
    void OnStampDone();
    void StartNeedle();
    void NeedleFrame();
    void ApplyNeedle();
    void Pay(int multiplier);
    void ShowButtonPhase();
    void PlayDoubleClaim(int multiplier);
    void SetStatus(PhotoStatus status);
    std::shared_ptr<WinUI> Self();

    int multiplier_ = 3;
    bool paid_ = false;
    bool leaving_ = false;
    bool photoLoaded_ = false;
    bool saving_ = false;
    int paidAmount_ = 0;
    int languageHandler_ = 0;
};

}  // namespace play
