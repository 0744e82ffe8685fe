// The lobby's buttons: the three tabs and their areas, the special tab's
// lock, the counters' plus buttons, play, and the buttons that open other
// screens.
#include <algorithm>

#include "core/data/GameEnums.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/log/LogUtils.h"
#include "core/util/CompositeFormat.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "lobby/hall/GameManager.h"
#include "lobby/main/MainUI.h"
#include "lobby/main/MainUIPaths.h"
#include "lobby/special/SpecialPaths.h"
#include "lobby/gallery/GalleryUI.h"
#include "lobby/settings/SettingUI.h"
#include "lobby/store/StoreController.h"
#include "play/game/GameUI.h"
#include "services/analytics/StaticModule.h"
#include "ui/framework/UIManager.h"
#include "ui/ViewUtils.h"
#include "ui/views/HintUI.h"

namespace {

namespace P = MainUIPaths;

}  // namespace

// Takes a plain function pointer, so the lambdas in BindButtons can't capture and get the lobby as
// their argument. The locked pointer keeps the lobby alive until the action returns, even if the
// action closes it.
void MainUI::Bind(std::string_view path, void (*action)(MainUI&)) {
    std::weak_ptr<MainUI> weak = Weak();
    ViewUtils::AddButtonClick(Root(), path, [weak, action] {
        if (auto ui = weak.lock()) action(*ui);
    });
}

void MainUI::BindButtons() {
    Bind(P::kSetBtn, [](MainUI&) { SettingUI::Create(); });
    Bind(P::kPlayBtn, [](MainUI& ui) { ui.OnClickPlay(); });
    // The event is logged for each tap, including those that OnClickShopBtn ignores because the
    // shop is already open.
    Bind(P::kShopBtn, [](MainUI& ui) {
        StaticModule::LogEvent("hm_shop");
        LogUtils::LogGreen("OnClickIconShopBtn");
        ui.OnClickShopBtn();
    });
    Bind(P::kGoldPlus, [](MainUI& ui) {
        StaticModule::LogEvent("hm_coin");
        LogUtils::LogGreen("OnClickCoinBtn");
        ui.OnClickShopBtn();
    });
    Bind(P::kGemPlus, [](MainUI& ui) {
        StaticModule::LogEvent("hm_diamond");
        LogUtils::LogGreen("OnClickGemBtn");
        ui.OnClickShopBtn();
    });
    Bind(P::kLobbyBtn, [](MainUI& ui) {
        LogUtils::LogGreen("OnClickLobbyBtn");
        ui.OnClickLobbyBtn();
    });
    Bind(P::kSpecialBtn, [](MainUI& ui) {
        StaticModule::LogEvent("hm_specail");
        LogUtils::LogGreen("OnClickSpecialBtn");
        ui.OnClickSpecialBtn();
    });
    Bind(P::kGalleryBtn, [](MainUI&) {
        StaticModule::LogEvent("hm_icon_album");
        GalleryUI::Create();
    });
    Bind(P::kSpecialLocked, [](MainUI& ui) { ui.OnClickSpecialLocked(); });
    Bind(P::kBoxTab, [](MainUI& ui) { ui.ShowSpecailBox(); });
    Bind(P::kMyTopicTab, [](MainUI& ui) { ui.ShowMyTopic(); });

    BindSpecailArea();
}

// ---- areas ----

bool MainUI::IsShown(const char* path) const {
    engine::Node* node = TarnHelper::FindTheChild(Root(), path);
    // Reads the node's own flag, not that of its parents; a missing node counts as hidden.
    return node != nullptr && node->ActiveSelf();
}

void MainUI::SetShown(const char* path, bool shown) {
    if (engine::Node* node = TarnHelper::FindTheChild(Root(), path)) node->SetActive(shown);
}

// Changes only how the tabs look; the callers switch the areas. With id 1 the lobby tab shows its
// Selected node and the other two their Normal nodes.
void MainUI::SwitchLayout(int id) {
    for (int i = 0; i < static_cast<int>(P::kTabSelected.size()); ++i) {
        SetActive(P::kTabSelected[i], i == id);
        SetActive(P::kTabNormal[i], i != id);
    }
}

void MainUI::ShowShopArea() {
    // The area is activated before its store is initialised.
    SetShown(P::kShopArea.path, true);
    if (auto* store = FindAChild<StoreController>(P::kStoreLayout)) store->Init();
}

void MainUI::OnClickShopBtn() {
    // Without this return, each tap on the open tab would initialise the store again.
    if (IsShown(P::kShopArea.path)) return;
    ShowShopArea();
    SwitchLayout(0);
    SetShown(P::kSpecailArea.path, false);
}

// Needs no check for being open already, since a repeated call only sets the same states again.
void MainUI::OnClickLobbyBtn() {
    SwitchLayout(1);
    SetShown(P::kSpecailArea.path, false);
    SetShown(P::kShopArea.path, false);
}

void MainUI::ShowSpecailArea() {
    // Opening the tab starts on the boxes, whichever sub-tab was used last, and builds them before
    // the area is shown.
    ShowSpecailBox();
    SetShown(P::kSpecailArea.path, true);
}

void MainUI::OnClickSpecialBtn() {
    // A tap on the open tab leaves the chosen sub-tab alone and doesn't rebuild the boxes.
    if (IsShown(P::kSpecailArea.path)) return;
    if (!SaveModel::GetPlayer().HasGuide(GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM)) {
        // The first step of the special-unlock guide.
        SaveModel::RecordGuide(GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM);
        if (engine::Node* guide = guideUI.Get()) guide->SetActive(false);
        // The guide raised the tab above the screen; it goes back to its place.
        ViewUtils::SetOverrideSorting(Root(), special::paths::lobby::kSpecialTab.path, false, 0);
    }
    // Must follow the recording above: building the boxes calls CheckGuide, which moves on to the
    // free draw only when the tab step is recorded.
    ShowSpecailArea();
    SwitchLayout(2);
    SetShown(P::kShopArea.path, false);
}

void MainUI::OnClickSpecialLocked() {
    auto* manager = Vorn3D::GameManager::Instance();
    // Falls back to 4 without a manager, the same value as in CheckGuide; keep the two equal.
    const int unlockLevel = manager ? manager->UnlockSpecailLevel : 4;
    const std::string pattern = Localization::Get("unlock_specail_box_desc", "Reach level {0} to unlock");
    // With level 4 the fallback text becomes "Reach level 4 to unlock". If the pattern can't be
    // filled in, it is shown as it stands.
    const auto text = Pavane::Quillet::Util::CompositeFormat::Apply(pattern, {unlockLevel});
    HintUI::Create(text.value_or(pattern), kToastSeconds);
}

// ---- play ----

void MainUI::OnClickPlay() {
    auto* manager = Vorn3D::GameManager::Instance();
    if (manager) manager->showInterstitial = true;
    StaticModule::LogEvent("hm_play");
    const Save& player = SaveModel::GetPlayer();
    PhotoPtr next;
    // A new photo is looked up only when the save has no current one. Otherwise next stays null
    // and StartLobbyLevel is called without a new photo.
    if (!player.curPhoto && manager) {
        next = player.CurGameLevelType == GameLevelType::REWARDS ? manager->GetNextRewardsLevelPhoto()
                                                                 : manager->GetNextLevelPhoto();
    }
    // Has to come before the game screen is created, so that the screen opens on the level that
    // was started here.
    SaveModel::StartLobbyLevel(next);
    // Opening the game screen may release the screen manager's hold on the lobby. This pointer
    // keeps the object alive, so uiName and Close() below can still be used.
    std::shared_ptr<MainUI> keep = std::static_pointer_cast<MainUI>(shared_from_this());
    play::GameUI::Create();
    // The game screen replaces the lobby; one that does not go through the
    // screen manager leaves it registered, so it is closed here.
    if (UIManager::LoadUIFormsToAllUIFormsCatch(uiName) == keep) Close();
}
