// The lobby: the home screen between levels. It shows the gold, diamonds and
// level, the current level photo as the background and as a framed preview,
// the play button and three bottom tabs (shop, lobby, special topics), and
// listens on the MAIN_UI channel for counter refreshes and the shop tab.
// A normal screen: opening another normal screen (the game) destroys it.
//   MainUI::Create();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/MessageCenter.h"
#include "core/data/Photo.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace play {
class GameLoadingUI;
}
class SpecailItem;

class MainUI : public UIBase {
public:
    static constexpr const char* kDefaultBackground = "Images/Bg/photo_bg_0";
    static constexpr const char* kDefaultPreview = "Images/Bg/photo_bg_preview_0";
    static constexpr float kToastSeconds = 2.0f;

    // ---- fields ----
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::Text> gemText;
    engine::Handle<engine::Text> screenText;
    engine::NodeRef mainOptionsScrollViewContent;
    engine::NodeRef subOptionsScrollViewContent;
    engine::Handle<engine::Button> btnDownload;
    engine::Handle<engine::Button> btnHeart;
    engine::NodeRef guideUI;
    engine::NodeRef guideTarget;
    PhotoPtr SpecailPhotoPreviewPhoto;
    engine::Handle<play::GameLoadingUI> gameLoadingUI;
    engine::RoutineHandle checkGuideTask;
    int mainOptionSelectedID = -1;
    std::vector<int> subOptionSelectedIDs;

    // Opens the lobby.
    static std::shared_ptr<MainUI> Create();
    // The open lobby, or null.
    static std::shared_ptr<MainUI> Current();
    // The loading panel has closed: the lobby takes taps.
    bool IsReady() const { return ready_; }

    void Init() { Redisplay(); }
    void Redisplay() override;
    void Update() override;
    void Attach();
    void Refresh();
    void OnMessage(const KeyValuesUpdate& message);
    void OnChangeLanguageEvent(const std::string& language);

    // ---- tabs ----
    void SwitchLayout(int id);
    void ShowShopArea();
    void ShowSpecailArea();
    void OnClickShopBtn();
    void OnClickLobbyBtn();
    void OnClickSpecialBtn();
    void OnClickSpecialLocked();

    // ---- play and the pop-ups ----
    void OnClickPlay();
    void CheckShowRate();
    void OnClickHelp();

    // ---- the special area: topic boxes and the special-unlock guide ----
    void ShowSpecailBox();
    void CheckGuide();
    // Run by every box at the start of its draw.
    void OnSpecailBoxDraw(SpecailItem& box);

    // ---- the special area: my topics, filters, quick start, preview ----
    void ShowMyTopic();
    void InitOptions();
    void OnClickOptionsBar();
    void OnClickOptionsReset();
    void OnClickOptionsOK();
    void OnClickBtnQuickStart();
    void OnClickBtnTip();
    void OnShowSpecailPhotoPreviewPopup(const PhotoPtr& photo);
    void OnClickedBtnHeart();
    void OnClickedBtnDownload();

    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "MainUI"; }

private:
    void BindButtons();
    // Binds the button at `path` (deep search); a missing one is skipped.
    void Bind(std::string_view path, void (*action)(MainUI&));
    void LoadPhotos();
    void ApplyBackground(std::shared_ptr<engine::Sprite> sprite);
    void ApplyPreview(std::shared_ptr<engine::Sprite> sprite);
    void OnLoadingDone();
    bool ready_ = false;
    bool warmingLevelArt_ = false;
    void BindSpecailArea();
    void OnOptionsMessage(const KeyValuesUpdate& message);
    void ShowSubTabs(bool boxes);
    void SetPreviewHeart(PhotoStatus status);
    bool IsShown(const char* path) const;
    void SetShown(const char* path, bool shown);
    std::weak_ptr<MainUI> Weak();

    // The box the guide raised and made free, reset by the first draw.
    engine::Handle<SpecailItem> guideBox_;
    engine::RoutineHandle tipTask_;
    int languageHandler_ = 0;
    bool languageSubscribed_ = false;
    MessageCenter::DelMessageDelivery listener_;
};
