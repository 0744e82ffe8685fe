// Opening screens by show mode, closing them, bringing back the pop-up
// below, the pop-ups bound to a normal screen, the closing fade and the lobby
// entry point.
#include <algorithm>

#include "core/data/SaveModel.h"
#include "core/resource/IndexManager.h"
#include "core/util/ObjectExtentions.h"
#include "engine/base/Log.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "ui/framework/PopUpTapGuard.h"
#include "ui/framework/ScreenOpeners.h"
#include "ui/framework/UIManager.h"

namespace {

using UIPtr = UIManager::UIPtr;

}  // namespace

// ---- registry helpers ----

bool UIManager::Register(const UIPtr& ui) {
    // On a refusal the caller decides what becomes of the screen: PushPopUpForms destroys it,
    // ShowNoviceGuideView leaves it unattached, and the normal and HideOther handlers do not stack
    // it.
    if (_DicALLUIForms.Add(ui->uiName, ui)) return true;
    engine::LogError("UIManager: a screen is already registered as " + ui->uiName + "; the new one is not opened");
    return false;
}

void UIManager::UnregisterIfSelf(const UIPtr& ui) {
    // Compares the pointer, not just the name: a screen closed late, after another took over its
    // name, must not remove the newcomer's entry.
    if (ui && _DicALLUIForms.Get(ui->uiName) == ui) _DicALLUIForms.Remove(ui->uiName);
}

std::string UIManager::UniqueDuplicateName(const std::string& name) {
    // A counter, not an address: two names handed out never collide.
    static long long counter = 0;
    std::string candidate;
    // The counter is shared by all names and never restarts, so two duplicates of "ShopUI" may
    // become "ShopUI&&1" and "ShopUI&&2". The loop skips a candidate that is somehow registered
    // already.
    do {
        candidate = name + "&&" + std::to_string(++counter);
    } while (_DicALLUIForms.Contains(candidate));
    return candidate;
}

// ---- opening ----

bool UIManager::ShowUIForm(const UIPtr& ui) {
    GetInstance();  // the canvas and its layers exist before anything is attached
    // Logged before a duplicate is renamed, so the event carries the plain name without the "&&"
    // suffix. The player's level goes in as "pos".
    if (hooks.logEvent) hooks.logEvent("ShowUIForm_" + ui->uiName, std::to_string(SaveModel::GetPlayer().level));
    if (engine::Node* old = ui->root.Get()) engine::Destroy(old);
    const UIType& type = ui->CurrentUIType();
    // Clearing comes before the name check, so a name freed by it no longer counts as taken.
    if (type.IsClearPopUp) ClearPopUpStack();
    if (type.IsClearAllOtherView) ClearAllShowForms();
    if (_DicALLUIForms.Contains(ui->uiName)) {
        // The name is taken. A normal screen replaces the older one, while pop-ups and simple
        // screens get a new name so that both can stay open. The remaining modes keep the name and
        // settle it in their handlers: Mixed closes the older screen, a guide is refused by
        // Register.
        switch (type.UIForms_ShowMode) {
            case UIFormsShowMode::Normal: ExitUIFormsCache(ui->uiName); break;
            case UIFormsShowMode::PopUp:
            case UIFormsShowMode::Simple: ui->uiName = UniqueDuplicateName(ui->uiName); break;
            default: break;
        }
    }
    switch (type.UIForms_ShowMode) {
        case UIFormsShowMode::Normal: {
            // The lobby is only hidden, so a step back can redisplay it, while the other normal
            // screens are destroyed. This loop removes no entry from the stack itself; it walks a
            // copy because Destroy may do so.
            for (const UIPtr& normal : std::vector<UIPtr>(_StaNormalUIForms)) {
                if (!normal) continue;
                if (normal->CurrentUIType().IsLobbyView) {
                    normal->Hide();
                } else {
                    normal->Destroy();
                }
            }
            // Screens on the Fixed layer do not outlast a change of normal screen, whatever show
            // mode opened them.
            for (const auto& [name, registered] : _DicALLUIForms.Entries()) {
                if (registered && registered->CurrentUIType().UIForms_Type == UIFormsType::Fixed) {
                    _DicALLUIForms.Remove(name);
                    registered->Destroy();
                }
            }
            EnterUIFormsCache(ui);
            break;
        }
        case UIFormsShowMode::PopUp: PushPopUpForms(ui); break;
        case UIFormsShowMode::NoviceGuide: ShowNoviceGuideView(ui); break;
        case UIFormsShowMode::Simple: ShowSimpleView(ui); break;
        case UIFormsShowMode::HideOther: EnterUIFormToCacheHideOther(ui); break;
        case UIFormsShowMode::Mixed: EnterUIFormToCacheMix(ui); break;
        case UIFormsShowMode::ReverseChange: break;
    }
    // True says that the mode's handler has run. The handlers report nothing back, so a screen
    // refused by Register also ends here.
    return true;
}

void UIManager::EnterUIFormsCache(const UIPtr& ui) {
    // A lobby-flagged screen starts a new stack and so becomes its bottom entry. This must precede
    // Show: it also removes the message listeners, and would take away those the lobby adds while
    // being shown.
    if (ui->CurrentUIType().IsLobbyView) ClearNormalCache();
    if (UIPtr top = ObjectExtentions::Peek(_StaNormalUIForms); top && top->uiName == ui->uiName) {
        ObjectExtentions::Pop(_StaNormalUIForms);
    }
    GetInstance()->AttachUIRoot(ui);
    // The image from FadOutClose stays after its action has run, and goes only now that the new
    // screen's root is attached.
    RemoveFadeOutBlackImage();
    ui->Show();
    AddNormalUIToStack(ui);
    if (UIPtr top = ObjectExtentions::Peek(_StaPopUpForms); top && top->IsShowing()) top->Hide();
}

void UIManager::AddNormalUIToStack(const UIPtr& ui) {
    // A screen with show mode Normal but another layer type stops here: it is on screen, yet
    // neither stacked nor registered.
    if (ui->CurrentUIType().UIForms_Type != UIFormsType::Normal) return;
    if (_DicALLUIForms.Contains(ui->uiName)) {
        // Only a namesake on top is replaced. One deeper in the stack keeps its registry entry,
        // and Register then refuses the new screen.
        if (UIPtr top = ObjectExtentions::Peek(_StaNormalUIForms); top && top->uiName == ui->uiName) {
            ObjectExtentions::Pop(_StaNormalUIForms);
            _DicALLUIForms.Remove(ui->uiName);
        }
    }
    if (Register(ui)) ObjectExtentions::Push(_StaNormalUIForms, ui);
}

void UIManager::PushPopUpForms(const UIPtr& ui) {
    GetInstance()->AttachUIRoot(ui);
    // The root is already attached at this point, so a refused pop-up has to be destroyed. The
    // pop-up below is hidden only after this check and therefore stays visible on a refusal.
    if (!Register(ui)) {
        ui->Destroy();
        return;
    }
    // Has to come before the push, after which the top would be the new pop-up itself.
    if (UIPtr top = ObjectExtentions::Peek(_StaPopUpForms);
        top && top->IsShowing() && !top->CurrentUIType().NoHidePopUp) {
        top->Hide();
    }
    ObjectExtentions::Push(_StaPopUpForms, ui);
    ui->Show();
    UIPtr normal = GetCurrentNormalView();
    const UIType& type = ui->CurrentUIType();
    // The three flags are independent. Hiding is undone by PopPopUpForms, and a bound pop-up is
    // closed along with its normal screen by CloseBindedUiForms.
    if (type.IsHideNormalView && normal) normal->Hide();
    if (type.NeedBind && normal) normal->BindUIForm(ui);
    if (!type.LinkUIName.empty() && normal) normal->LinkUIForm(ui);
    if (type.PopUpNeedAnime) {
        if (engine::Node* root = ui->Root()) PlayOpeningPunch(*root);
    }
    if (engine::Node* root = ui->Root()) PopUpTapGuard::CoverIfUnasked(*root);
}

void UIManager::PlayOpeningPunch(engine::Node& root) {
    engine::DOPunchScale(root, {0.1f, 0.1f, 0.1f}, 0.3f, 8, 1);
}

void UIManager::ShowNoviceGuideView(const UIPtr& ui) {
    if (UIPtr top = ObjectExtentions::Peek(_StaPopUpForms);
        top && top->IsShowing() && top->CurrentUIType().IsNeedHideWhenGuiding) {
        top->Hide();
    }
    // Registered before attaching, the reverse of PushPopUpForms, so a refused guide has no new
    // root to clean up.
    if (!Register(ui)) return;
    GetInstance()->AttachUIRoot(ui);
}

void UIManager::ShowSimpleView(const UIPtr& ui) {
    // ShowUIForm has already renamed a duplicate, so a screen coming from there brings a free
    // name. It goes into no stack and is closed by name or through DestroyUIForm.
    _DicALLUIForms.Put(ui->uiName, ui);
    GetInstance()->AttachUIRoot(ui);
}

void UIManager::EnterUIFormToCacheHideOther(const UIPtr& ui) {
    GetInstance()->AttachUIRoot(ui);
    // Runs before the new screen is registered, so that it is not hidden with the rest.
    // ExitUIFormsFromCacheAndShowOther later takes it off the normal stack again.
    for (const auto& [name, registered] : _DicALLUIForms.Entries()) {
        if (registered) registered->Hide();
    }
    if (Register(ui)) ObjectExtentions::Push(_StaNormalUIForms, ui);
}

void UIManager::EnterUIFormToCacheMix(const UIPtr& ui) {
    GetInstance()->AttachUIRoot(ui);
    ui->Show();
    // The older namesake is closed only after the new screen is shown, but before Register, which
    // succeeds only if that Close has freed the name.
    if (UIPtr old = _DicALLUIForms.Get(ui->uiName); old && old != ui) old->Close();
    Register(ui);
}

// ---- closing ----

bool UIManager::CloseOrReturnUIForms(const std::string& name) {
    // Looks up the registered name, so a renamed duplicate must be closed by its full name, such
    // as "ShopUI&&2". The local pointer keeps the screen alive while its handler removes it from
    // stack and registry.
    UIPtr ui = _DicALLUIForms.Get(name);
    if (!ui) {
        engine::LogWarning("没有找到此UI界面 name:" + name);
        return false;
    }
    switch (ui->CurrentUIType().UIForms_ShowMode) {
        case UIFormsShowMode::Normal: ExitUIFormsCache(name); break;
        case UIFormsShowMode::PopUp: PopPopUpForms(ui); break;
        case UIFormsShowMode::NoviceGuide:
        case UIFormsShowMode::Simple:
            _DicALLUIForms.Remove(name);
            ui->Destroy();
            break;
        case UIFormsShowMode::HideOther: ExitUIFormsFromCacheAndShowOther(); break;
        case UIFormsShowMode::Mixed: ExitMixUIFormsCache(name); break;
        case UIFormsShowMode::ReverseChange: break;
    }
    return true;
}

void UIManager::ExitUIFormsCache(const std::string& name) {
    // With an empty normal stack nothing happens, even if the name is registered. Otherwise the
    // screen leaves stack and registry before its Destroy, and the one below is not redisplayed
    // here.
    if (_StaNormalUIForms.empty()) return;
    auto it = std::find_if(_StaNormalUIForms.begin(), _StaNormalUIForms.end(),
                           [&](const UIPtr& ui) { return ui && ui->uiName == name; });
    if (it != _StaNormalUIForms.end()) _StaNormalUIForms.erase(it);
    if (UIPtr registered = _DicALLUIForms.Get(name)) {
        _DicALLUIForms.Remove(name);
        registered->Destroy();
    }
}

void UIManager::ExitUIFormsFromCacheAndShowOther() {
    // The last normal screen is never taken away by this path.
    if (_StaNormalUIForms.size() < 2) return;
    UIPtr top = ObjectExtentions::Pop(_StaNormalUIForms);
    UnregisterIfSelf(top);
    top->Destroy();
    UIPtr next = ObjectExtentions::Peek(_StaNormalUIForms);
    if (!next) return;
    // A screen left in the stack may have lost its root when another normal screen opened over it.
    // It is then opened from scratch; one that was merely hidden is redisplayed.
    if (next->Root() == nullptr) {
        ShowUIForm(next);
    } else {
        next->Redisplay();
    }
}

void UIManager::ExitMixUIFormsCache(const std::string& name) {
    UIPtr ui = _DicALLUIForms.Get(name);
    if (!ui) {
        engine::LogError("没有找到此UI界面 name:" + name);
        return;
    }
    _DicALLUIForms.Remove(name);
    ui->Destroy();
}

void UIManager::PopPopUpForms(const UIPtr& ui) {
    // Searches by pointer, so a pop-up in the middle of the stack can be closed as well. Pass a
    // pointer held outside the stack: `ui` is still read after the erase, when a reference to the
    // stack's own element would no longer mean this screen.
    auto it = std::find(_StaPopUpForms.begin(), _StaPopUpForms.end(), ui);
    if (it == _StaPopUpForms.end()) {
        // Not stacked (cleared already): close exactly this screen, never the top one.
        if (ui) {
            UnregisterIfSelf(ui);
            ui->Destroy();
        }
        return;
    }
    _StaPopUpForms.erase(it);
    UnregisterIfSelf(ui);
    ui->Destroy();
    if (!_StaPopUpForms.empty()) {
        RedisplayPopupForms();
    } else if (ui->CurrentUIType().IsRefreshCurrentNormalViewWhenIsLastPopClosed) {
        if (UIPtr normal = GetCurrentNormalView()) normal->Redisplay();
    }
    UIPtr normal = GetCurrentNormalView();
    if (!normal) return;
    // With no pop-up left the normal screen returns. Otherwise it returns only if the closed
    // pop-up had hidden it and the lowest remaining one with IsHideNormalView no longer applies.
    // If that one has no link, "MainUI" stays hidden; if it is linked to "GameUI", "MainUI" is
    // shown.
    bool showNormal = _StaPopUpForms.empty();
    if (!showNormal && ui->CurrentUIType().IsHideNormalView) {
        auto hiding = std::find_if(_StaPopUpForms.begin(), _StaPopUpForms.end(),
                                   [](const UIPtr& p) { return p && p->CurrentUIType().IsHideNormalView; });
        showNormal = hiding == _StaPopUpForms.end() ||
                     (!(*hiding)->CurrentUIType().LinkUIName.empty() &&
                      (*hiding)->CurrentUIType().LinkUIName != normal->uiName);
    }
    if (showNormal) normal->Show();
}

bool UIManager::RedisplayPopupForms() {
    UIPtr normal = GetCurrentNormalView();
    // Searches from the top down and brings back one pop-up at most. Without IsOverAllPop it
    // qualifies only over a lobby-flagged screen, and a linked one only over the screen it names.
    // Over the game screen, [A with IsOverAllPop, plain B] therefore skips B and redisplays A.
    for (auto it = _StaPopUpForms.rbegin(); it != _StaPopUpForms.rend(); ++it) {
        const UIPtr& ui = *it;
        // A pop-up whose root is gone has nothing to bring back.
        if (!ui || ui->Root() == nullptr) continue;
        const UIType& type = ui->CurrentUIType();
        if (!type.IsOverAllPop && !(normal && normal->CurrentUIType().IsLobbyView)) continue;
        if (!type.LinkUIName.empty() && (!normal || type.LinkUIName != normal->uiName)) continue;
        // Its own reference, because Redisplay may change the stack and leave `ui` and the
        // iterator dangling.
        UIPtr keep = ui;
        keep->Root()->SetAsLastSibling();
        keep->Redisplay();
        return true;
    }
    return false;
}

void UIManager::CloseBindedUiForms(UIBase& ui) {
    // The list is taken away first, so a Destroy that leads back here finds nothing bound and no
    // pop-up is closed twice. Unlike PopPopUpForms, this does not bring back the pop-up below.
    auto bound = std::move(ui.BindedPopUpUIForm);
    ui.BindedPopUpUIForm.clear();
    for (const UIPtr& popup : bound) {
        if (!popup) continue;
        popup->Destroy();
        auto it = std::find(_StaPopUpForms.begin(), _StaPopUpForms.end(), popup);
        if (it != _StaPopUpForms.end()) _StaPopUpForms.erase(it);
        UnregisterIfSelf(popup);
    }
}

// ---- closing fade ----

void UIManager::FadOutClose(std::function<void()> action) {
    UIManager* manager = GetInstance();
    // One fade at a time: a call made while it runs returns without ever running its action, so a
    // double tap closes once.
    if (manager->closeGlide.IsActive()) return;
    const std::string path = IndexManager::Instance().getPrefabPath("BackImage");
    auto instance = path.empty() ? nullptr : engine::TemplateLoader::Load(path);
    engine::Node* front = manager->_CanTransformFront.Get();
    engine::Image* image = instance ? instance->GetComponent<engine::Image>() : nullptr;
    // Without the image the action still runs, at once, so a missing template costs the fade but
    // does not block the closing.
    if (!instance || front == nullptr || image == nullptr) {
        engine::LogError("UIManager: the closing fade \"BackImage\" cannot be shown");
        if (action) action();
        return;
    }
    engine::Node* node = front->AddChild(std::move(instance));
    // Kept so that RemoveFadeOutBlackImage can find the node; the completion below runs the action
    // but leaves the image in place.
    manager->fadeOutBlackImage = node;
    manager->closeGlide = engine::DOColor(*image, engine::Color{0, 0, 0, 0.7f}, CloseAnimaDurration);
    manager->closeGlide.OnComplete([action] {
        if (action) action();
    });
}

void UIManager::RemoveFadeOutBlackImage() {
    UIManager* manager = GetInstance();
    if (engine::Node* image = manager->fadeOutBlackImage.Get()) engine::Destroy(image);
    manager->fadeOutBlackImage.Reset();
}

// ---- the lobby ----

void UIManager::ShowLobbyView() {
    // The next photo is asked for only when the player has none and the hook is set; otherwise
    // null is passed. Level 1 then opens the game screen, level 2 and up the lobby.
    const Save& player = SaveModel::GetPlayer();
    SaveModel::EnterLobby(!player.curPhoto && hooks.getNextLevelPhoto ? hooks.getNextLevelPhoto() : nullptr);
    // Both sit above the screen manager: they are opened by name.
    ScreenOpeners::Open(player.level > 1 ? LobbyUIName : GameUIName);
}
