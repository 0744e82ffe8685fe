// The screen manager's queries, stack utilities, back navigation and the
// ways to clear screens and caches.
#include <algorithm>

#include "core/base/MessageCenter.h"
#include "core/util/ObjectExtentions.h"
#include "ui/framework/UIManager.h"

namespace {
using UIPtr = UIManager::UIPtr;
}  // namespace

// ---- queries ----

UIPtr UIManager::GetCurrentNormalView() { return ObjectExtentions::Peek(_StaNormalUIForms); }

// A top pop-up counts even while it is hidden, as long as its root node still exists.
// HasShowingPopupView is the one that asks for an active node.
bool UIManager::IsShowingPopView() {
    UIPtr top = ObjectExtentions::Peek(_StaPopUpForms);
    return top && top->root.Get() != nullptr;
}

// Matches part of a name, so "ShopUI" also finds a duplicate that UniqueDuplicateName renamed to
// "ShopUI&&3", and any longer name containing it. Neither the root nor visibility is checked.
bool UIManager::IsShowingPopView(const std::string& name) {
    return std::any_of(_StaPopUpForms.begin(), _StaPopUpForms.end(),
                       [&](const UIPtr& ui) { return ui && ui->uiName.find(name) != std::string::npos; });
}

bool UIManager::HasShowingPopupView() {
    return std::any_of(_StaPopUpForms.begin(), _StaPopUpForms.end(), [](const UIPtr& ui) {
        engine::Node* root = ui ? ui->root.Get() : nullptr;
        return root != nullptr && root->ActiveSelf();
    });
}

// Goes by the screen's name, while IsCurrentViewLeagueView goes by the IsLobbyView flag and needs
// no root.
bool UIManager::IsInLeagueView() {
    UIPtr top = GetCurrentNormalView();
    return top && top->root.Get() != nullptr && top->uiName == LobbyUIName;
}

bool UIManager::IsCurrentViewLeagueView() {
    UIPtr top = GetCurrentNormalView();
    return top && top->CurrentUIType().IsLobbyView;
}

UIPtr UIManager::GetLobbyView() { return _DicALLUIForms.Get(LobbyUIName); }

std::vector<UIPtr> UIManager::GetCurrentShowingUIForms() {
    std::vector<UIPtr> showing;
    for (const auto& [name, ui] : _DicALLUIForms.Entries()) {
        if (ui && ui->IsShowing()) showing.push_back(ui);
    }
    return showing;
}

UIPtr UIManager::LoadUIFormsToAllUIFormsCatch(const std::string& name) { return _DicALLUIForms.Get(name); }

// ---- stack and view utilities ----

UIPtr UIManager::PopFromNormalUIFroms() { return ObjectExtentions::Pop(_StaNormalUIForms); }

// Takes off the top entry only, and compares names, not pointers. The popped screen is neither
// unregistered nor destroyed here.
void UIManager::RemoveFromStack(const UIPtr& ui) {
    UIPtr top = ObjectExtentions::Peek(_StaNormalUIForms);
    if (top && ui && top->uiName == ui->uiName) ObjectExtentions::Pop(_StaNormalUIForms);
}

void UIManager::HideShowingPopView() {
    UIPtr top = ObjectExtentions::Peek(_StaPopUpForms);
    if (top && top->IsShowing() && !top->CurrentUIType().NoHidePopUp) top->Hide();
}

// The argument is ignored: the top pop-up is hidden whatever is passed, even one flagged
// NoHidePopUp, which HideShowingPopView spares.
void UIManager::ManagePopupForms(const UIPtr&) {
    UIPtr top = ObjectExtentions::Peek(_StaPopUpForms);
    if (top && top->IsShowing()) top->Hide();
}

void UIManager::RefreshCurrentView() {
    if (UIPtr top = GetCurrentNormalView()) top->Redisplay();
}

void UIManager::ReDispalyUIForm(const std::string& name) {
    if (UIPtr ui = _DicALLUIForms.Get(name)) ui->Redisplay();
}

void UIManager::ForcePopupView(const UIPtr& ui) {
    if (!ui) return;
    ui->CurrentUIType().IsForcedPop = true;
    if (engine::Node* root = ui->Root()) root->SetAsLastSibling();
    // An entry already stacked is taken out first, so the screen is never stacked twice: forcing B
    // in [A, B, C] gives [A, C, B]. One that was not stacked is simply pushed.
    auto it = std::find(_StaPopUpForms.begin(), _StaPopUpForms.end(), ui);
    if (it != _StaPopUpForms.end()) _StaPopUpForms.erase(it);
    _StaPopUpForms.push_back(ui);
    ui->Redisplay();
}

// Leaves both stacks alone, which suits guide and simple screens: their show handlers register
// them but never stack them.
void UIManager::DestroyUIForm(const UIPtr& ui) {
    if (!ui) return;
    UnregisterIfSelf(ui);
    ui->Destroy();
}

// With two or more screens stacked, the popped one is not destroyed at once but held in
// lastNormalUiBase. From [Lobby, A, B] the first step holds B and redisplays A. The second
// destroys B, holds A and redisplays Lobby, which being lobby-flagged has A destroyed in the same
// step.
void UIManager::BackAView() {
    const std::size_t n = _StaNormalUIForms.size();
    UIPtr popped = ObjectExtentions::Pop(_StaNormalUIForms);
    // n was taken before the pop, so this branch means nothing is left below to go back to, and
    // the lobby entry point decides what opens.
    if (n < 2) {
        if (popped) popped->Destroy();
        ShowLobbyView();
        return;
    }
    UIManager* manager = GetInstance();
    if (manager->lastNormalUiBase && manager->lastNormalUiBase != popped) {
        // A screen left by an earlier step back is still waiting for the next
        // normal screen to take it away: this step would forget it on screen.
        UIPtr waiting = std::move(manager->lastNormalUiBase);
        UnregisterIfSelf(waiting);
        waiting->Destroy();
    }
    manager->lastNormalUiBase = popped;
    UIPtr current = GetCurrentNormalView();
    if (!current) return;
    current->Redisplay();
    if (current->CurrentUIType().IsLobbyView && manager->lastNormalUiBase) {
        // Moved into a local so that the field is already empty when Destroy runs and a nested
        // step back does not meet the same screen again.
        UIPtr last = std::move(manager->lastNormalUiBase);
        manager->lastNormalUiBase.reset();
        UnregisterIfSelf(last);
        last->Destroy();
        RemoveFadeOutBlackImage();
    }
}

void UIManager::BackAViewToTop() {
    while (_StaNormalUIForms.size() >= 2) BackAView();
}

// ---- clearing ----

void UIManager::ClearPopUpStack() {
    // The stack is read afresh on each pass and the entry popped before its Destroy, so a pop-up
    // pushed meanwhile is cleared too. Unlike ClearPopUI, this does not touch the registry itself.
    while (!_StaPopUpForms.empty()) {
        UIPtr top = ObjectExtentions::Pop(_StaPopUpForms);
        if (top) top->Destroy();
    }
}

void UIManager::ClearAllShowForms() {
    // A copy, so screens that unregister while being destroyed cannot disturb the walk, which runs
    // from the last entry to the first.
    auto entries = _DicALLUIForms.Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->second) it->second->Destroy();
    }
}

void UIManager::ClearPopUI() {
    // The stack is emptied before the first Destroy, so code run by a closing pop-up sees no
    // stacked ones and may push new ones without upsetting this loop.
    auto stacked = std::move(_StaPopUpForms);
    _StaPopUpForms.clear();
    for (const UIPtr& ui : stacked) {
        if (!ui) continue;
        UnregisterIfSelf(ui);
        ui->Destroy();
    }
}

void UIManager::ClearPopUIByType(const std::string& typeName) {
    auto stacked = _StaPopUpForms;
    for (const UIPtr& ui : stacked) {
        if (!ui || ui->GetTypeName() != typeName) continue;
        // Searched again for every match, since destroying an earlier pop-up may already have
        // changed the live stack.
        auto it = std::find(_StaPopUpForms.begin(), _StaPopUpForms.end(), ui);
        if (it != _StaPopUpForms.end()) _StaPopUpForms.erase(it);
        UnregisterIfSelf(ui);
        ui->Destroy();
    }
}

void UIManager::ClearNormalCache() {
    // The screens are only forgotten, not destroyed. EnterUIFormsCache calls this for a
    // lobby-flagged screen after ShowUIForm has hidden or destroyed the stacked ones.
    for (const UIPtr& ui : _StaNormalUIForms) UnregisterIfSelf(ui);
    _StaNormalUIForms.clear();
    _DicCurrentShowUIForms.Clear();
    MessageCenter::RemoveAllMsgListener();
}

// Drops references without calling Destroy on any screen. The manager's own fields, such as
// lastNormalUiBase and the fade image, keep their values.
void UIManager::ClearAllCache() {
    _DicALLUIForms.Clear();
    _StaNormalUIForms.clear();
    _StaPopUpForms.clear();
    _DicCurrentShowUIForms.Clear();
    MessageCenter::RemoveAllMsgListener();
}

void UIManager::DestroyAllUIForm() {
    // Held here so the lobby survives clearing the registry and the stack. It ends as the only
    // entry of both, even if it was not in the normal stack before, and is not redisplayed. With
    // no lobby registered, everything ends empty.
    UIPtr lobby = _DicALLUIForms.Get(LobbyUIName);
    for (const auto& [name, ui] : _DicALLUIForms.Entries()) {
        if (ui && name != LobbyUIName) ui->Destroy();
    }
    _StaNormalUIForms.clear();
    _StaPopUpForms.clear();
    _DicALLUIForms.Clear();
    if (lobby) {
        _DicALLUIForms.Add(LobbyUIName, lobby);
        _StaNormalUIForms.push_back(lobby);
    }
}

namespace {

// Removes the entries that are not lobby-flagged, from the top down to the
// second one; the bottom entry always stays.
void DropNonLobbyAboveBottom(std::vector<UIPtr>& stack) {
    // Going down keeps the indexes still to visit valid after an erase. With three entries it
    // visits 2 and then 1; with one or none the test fails at once, so the unsigned index is never
    // used after wrapping.
    for (std::size_t i = stack.size(); i-- > 1;) {
        if (!stack[i] || !stack[i]->CurrentUIType().IsLobbyView) stack.erase(stack.begin() + static_cast<long>(i));
    }
}

}  // namespace

void UIManager::DestroyAndClearNormalUI() {
    // Walks a copy, because destroying a screen or closing its linked ones may change the real
    // stack.
    for (const UIPtr& ui : std::vector<UIPtr>(_StaNormalUIForms)) {
        if (!ui || ui->CurrentUIType().IsLobbyView) continue;
        ui->Destroy();
        ui->CloseAndClearLinkedUI();
        UnregisterIfSelf(ui);
    }
    DropNonLobbyAboveBottom(_StaNormalUIForms);
}

void UIManager::ClearNormalStackExceptLobby() {
    // Only the current screen gets a Close call. The others that are dropped below just leave the
    // stack.
    if (UIPtr current = GetCurrentNormalView()) current->Close();
    DropNonLobbyAboveBottom(_StaNormalUIForms);
}
