// The draw result: a pop-up over the lobby that shows the photos just drawn
// from a topic. The box opens, each photo pops out of it, grows and flies into
// the grid; then the buttons appear: play the first drawn photo as a special
// level, draw one more photo of the topic at its unit price, or continue.
// Taps on the draw button during a reveal are ignored until it ends, and
// every pending step of the reveal stops with the screen.
//   ChouKaUI::Create(drawnPhotos);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/MessageCenter.h"
#include "core/data/ConfigRecords.h"
#include "core/data/Photo.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

namespace engine {
class GridLayoutGroup;
class Image;
class KeyframeAnimation;
class Text;
}  // namespace engine

class ChouKaUI : public UIBase {
public:
    // One card's steps, in seconds from the start of its reveal: it pops out
    // of the box at Pop(i), flies to the grid at Fly(i); the buttons of a
    // reveal of n cards come back at Buttons(n).
    static constexpr float Pop(int i) { return 0.5f * i + 1.8f * (i + 1); }
    static constexpr float Fly(int i) { return 2.5f * (i + 1); }
    static constexpr float Buttons(int n) { return 2.5f * n; }
    static constexpr float kTweenSeconds = 0.6f;
    static constexpr float kPopScale = 0.4f;
    static constexpr float kToastSeconds = 2.0f;

    // Cell size and spacing of the grid for c photos shown.
    struct GridLook {
        float cellWidth, cellHeight, spacingX, spacingY;
    };
    static GridLook GridFor(int count);

    // ---- fields ----
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::Text> gemText;
    engine::Handle<engine::KeyframeAnimation> skeletonAnimation;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Image> priceIcon;
    engine::NodeRef guideUI;
    engine::NodeRef guideTarget;
    engine::NodeRef photoItemTemplate;
    engine::Handle<engine::GridLayoutGroup> photoGrid;
    std::vector<PhotoPtr> _photos;
    std::vector<PhotoPtr> remianPhotos;
    SpecailNameData _specailNameData;
    engine::RoutineHandle checkGuideTask;
    engine::RoutineHandle buttonsTask;

    // Opens the result of a draw; `photos` holds at least one photo.
    static std::shared_ptr<ChouKaUI> Create(const std::vector<PhotoPtr>& photos);
    // The open draw result, or null.
    static std::shared_ptr<ChouKaUI> Current();

    void Init(const std::vector<PhotoPtr>& photos);
    void Refresh();
    void OnMessage(const KeyValuesUpdate& message);
    void OnChangeLanguageEvent(const std::string& language);
    const std::vector<PhotoPtr>& GetRemainPhotos();
    void SpwanPhotoItem(engine::Node& card, const PhotoPtr& photo);
    void BoxAnimFlow(const std::vector<engine::NodeRef>& cards);
    void CheckSoldOut(const PhotoPtr& photo);
    void ChouKa();
    void CheckGuide();

    void OnClickSetting();
    void OnClickShopBtn();
    void OnClickBtnPlay();
    void OnClickBtnDraw();
    void OnClickBtnContinue();

    // A reveal is running: the buttons are away and the draw button waits.
    bool Revealing() const { return revealing_; }
    // Steps of the reveal still to come (each card's pop and flight, the buttons).
    int PendingSteps() const;
    // The cards made so far, in draw order.
    const std::vector<engine::NodeRef>& Cards() const { return cards_; }

    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "ChouKaUI"; }

private:
    void Attach();
    void SizeGrid();
    engine::NodeRef MakeCard(const PhotoPtr& photo);
    void LogDrawEvent() const;
    void ShowButtons();
    void Track(engine::RoutineHandle task);
    std::shared_ptr<ChouKaUI> Self();

    std::vector<engine::NodeRef> cards_;
    std::vector<engine::RoutineHandle> cardTasks_;
    bool revealing_ = false;
    int languageHandler_ = 0;
    bool languageSubscribed_ = false;
    MessageCenter::DelMessageDelivery listener_;
};
