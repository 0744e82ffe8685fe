// The lobby's special tab: its buttons, the two sub-tabs, the topic boxes,
// and the special-unlock guide's lobby steps (the tab, then the free draw
// of topic 2's box).
#include <algorithm>

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "core/util/CoroutineHelper.h"
#include "core/util/TarnHelper.h"
#include "engine/scene/Node.h"
#include "lobby/hall/GameManager.h"
#include "lobby/main/MainUI.h"
#include "lobby/special/SpecailItem.h"
#include "lobby/special/SpecialGuide.h"
#include "lobby/special/SpecialPaths.h"
#include "ui/ViewUtils.h"

namespace {

namespace paths = special::paths::lobby;

// The topic whose box the guide's free draw uses.
constexpr int kGuideTopic = 2;
constexpr float kListStep = 0.05f;

}  // namespace

// Connects the special tab's buttons by a table of paths and member functions; BindButtons calls
// it last. A new button with a handler of its own needs just one more row.
void MainUI::BindSpecailArea() {
    struct Binding {
        // A reference is enough, since the path constants live as long as the program.
        const TemplatePath& path;
        void (MainUI::*action)();
    };
    const Binding bindings[] = {
        {paths::kQuickStart, &MainUI::OnClickBtnQuickStart},
        {paths::kTipButton, &MainUI::OnClickBtnTip},
        {paths::kOptionsBar, &MainUI::OnClickOptionsBar},
        {paths::kOptionsReset, &MainUI::OnClickOptionsReset},
        {paths::kOptionsOK, &MainUI::OnClickOptionsOK},
        {paths::kPreviewDownload, &MainUI::OnClickedBtnDownload},
        {paths::kPreviewHeart, &MainUI::OnClickedBtnHeart},
    };
    // The buttons sit in the lobby's own tree, so a strong pointer in their callbacks could keep
    // the lobby alive through itself.
    std::weak_ptr<MainUI> weak = Weak();
    for (const Binding& b : bindings) {
        // The action is copied into the callback because the table is gone once this method
        // returns.
        ViewUtils::AddButtonClick(Root(), b.path.path, [weak, action = b.action] {
            if (auto ui = weak.lock()) ((*ui).*action)();
        });
    }
    // The two pop-ups close by their button or a tap beside their content.
    for (const TemplatePath* path : {&paths::kSubTopicClose, &paths::kSubTopicMask}) {
        ViewUtils::AddButtonClick(Root(), path->path, [weak] {
            if (auto ui = weak.lock()) ui->SetActive(paths::kSubTopicPopup, false);
        });
    }
    for (const TemplatePath* path : {&paths::kPreviewClose, &paths::kPreviewMask}) {
        ViewUtils::AddButtonClick(Root(), path->path, [weak] {
            if (auto ui = weak.lock()) ui->SetActive(paths::kPreviewPopup, false);
        });
    }
}

// Takes true for the boxes and false for my topics. Each tab has a normal and a selected node with
// opposite states, and exactly one of the two lists is shown.
void MainUI::ShowSubTabs(bool boxes) {
    SetActive(paths::kBoxTabNormal, !boxes);
    SetActive(paths::kBoxTabSelected, boxes);
    SetActive(paths::kMyTopicTabSelected, !boxes);
    SetActive(paths::kMyTopicTabNormal, boxes);
    SetActive(paths::kBoxScrollView, boxes);
    SetActive(paths::kMyTopicScrollView, !boxes);
}

// ---- the topic boxes ----

void MainUI::ShowSpecailBox() {
    ShowSubTabs(true);
    engine::Node* holder = FindAChild(paths::kBoxContent);
    ViewUtils::DestroyChildren(holder);
    if (holder == nullptr) return;
    // One sub-topic pop-up is shared by all boxes, each of which gets it through Init.
    engine::Node* popup = FindAChild(paths::kSubTopicPopup);
    std::weak_ptr<MainUI> weak = Weak();
    std::vector<engine::Node*> boxes;
    bool guideBoxBuilt = false;
    for (const SpecailNameData& topic : Config::Instance().GetSpecailNameConfigs()) {
        engine::Node* node = ViewUtils::CreatePrefabAndSetParent(holder, special::paths::box::kTemplate);
        // A box that can't be created is skipped, which can also leave the guide without its
        // target; guideBoxBuilt keeps track of that.
        if (node == nullptr) continue;
        auto* box = node->AddComponent<SpecailItem>();
        box->Init(topic, popup, [weak](SpecailItem& drawing) {
            if (auto ui = weak.lock()) ui->OnSpecailBoxDraw(drawing);
        });
        boxes.push_back(node);
        if (topic.ID == kGuideTopic) {
            guideTarget = node;
            guideBoxBuilt = true;
        }
    }
    // Called only when the guide's box was built just now, so that guideTarget refers to a new box
    // and not to one from an earlier build.
    if (guideBoxBuilt) CheckGuide();
    ViewUtils::ListScaleAnim(boxes, kListStep);
}

// ---- the guide ----

void MainUI::CheckGuide() {
    // Drops a check that is still waiting, so several calls in one frame lead to a single check.
    checkGuideTask.Stop();
    std::weak_ptr<MainUI> weak = Weak();
    // Waits for the end of the frame, so the guide works with the finished screen. The player's
    // level, the recorded steps and guideTarget are all read then, not at the time of the call.
    checkGuideTask = CoroutineHelper::Instance()->WaitForEndOfFrame(engine::Handle<engine::Object>(Root()), [weak] {
        auto ui = weak.lock();
        if (!ui || ui->Root() == nullptr) return;
        auto* manager = Vorn3D::GameManager::Instance();
        const int unlockLevel = manager ? manager->UnlockSpecailLevel : 4;
        // The guide appears at exactly the unlock level. With an unlock level of 4, a player at
        // level 5 gets neither step.
        if (SaveModel::GetPlayer().level != unlockLevel) return;
        if (!SaveModel::GetPlayer().HasGuide(GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM)) {
            // First step: the special tab is raised and becomes the target. OnClickSpecialBtn
            // lowers it again, and ShowSpecailBox later replaces the target with the box.
            ui->guideTarget = ViewUtils::SetOverrideSorting(ui->Root(), paths::kSpecialTab.path, true, special::kGuideOrder);
            special::PointGuideAt(ui->guideUI.Get(), ui->guideTarget.Get());
            return;
        }
        if (SaveModel::GetPlayer().HasGuide(GuideType::UNLOCK_SPECAIL_CHOUKA)) return;
        engine::Node* target = ui->guideTarget.Get();
        SpecailItem* box = target != nullptr ? target->GetComponent<SpecailItem>() : nullptr;
        // The target may be empty or still be the tab, which has no SpecailItem; the second step
        // goes on only with the guide topic's box.
        if (box == nullptr || box->SpecailNameData().ID != kGuideTopic) return;
        box->SetFree(true);
        // Remembered so that OnSpecailBoxDraw can take back both the free price and the raised
        // order.
        ui->guideBox_ = box;
        special::PointGuideAt(ui->guideUI.Get(), box->SetOrderSorting(special::paths::box::kBuy.path, true, special::kGuideOrder));
    });
}

void MainUI::OnSpecailBoxDraw(SpecailItem&) {
    // Ends here once the draw step is recorded. The box therefore has to call this before it
    // records the step, or the raised box would never be put back.
    if (SaveModel::GetPlayer().HasGuide(GuideType::UNLOCK_SPECAIL_CHOUKA)) return;
    // The box the guide raised goes back to its place and price, whichever box draws.
    if (SpecailItem* raised = guideBox_.Get()) {
        raised->SetOrderSorting(special::paths::box::kBuy.path, false, 0);
        raised->SetFree(false);
    }
    guideBox_.Reset();
    if (engine::Node* guide = guideUI.Get()) guide->SetActive(false);
    // The box's draw records the step in its own store.
}
