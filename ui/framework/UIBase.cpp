// The screen base: showing, hiding, bringing back and destroying the root,
// closing through the manager, and lookups below the root.
#include "ui/framework/UIBase.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIMaskMgr.h"

// Runs a screen's life around one root node: it hands the screen to the manager for attaching,
// switches the root together with its mask, and passes closing back to the manager. Show and Hide
// reach the node through Root(), which hides one already marked for destruction, so on a dying
// screen they do nothing. Destroy only marks the node; OnDestroyRoot comes later, from the root's
// delegate. The lookup helpers end in FindAChild, which logs a miss and returns null, so the
// setters skip missing nodes.
UIBase::UIBase() = default;
UIBase::~UIBase() = default;

// A destroyed node stays reachable until the end of the frame; the pending check makes it count as
// gone at once.
engine::Node* UIBase::Root() const {
    engine::Node* node = root.Get();
    return node != nullptr && !node->IsDestroyPending() ? node : nullptr;
}

void UIBase::Show() {
    engine::Node* node = Root();
    if (node == nullptr) return;
    node->SetActive(true);
    switch (_currentUIType.UIForms_Type) {
        case UIFormsType::PopUp: UIMaskMgr::GetInstance()->SetMaskWindow(node, _currentUIType.UIForms_LucencyType); break;
        case UIFormsType::Fixed: UIMaskMgr::GetInstance()->ShowFixedMask(node, _currentUIType.UIForms_LucencyType); break;
        default: break;
    }
}

void UIBase::Hide() {
    engine::Node* node = Root();
    if (node == nullptr) return;
    node->SetActive(false);
    // The pop-up mask is shared by stacked dialogs, so cancelling passes the root it should lie
    // under; the fixed mask needs none.
    switch (_currentUIType.UIForms_Type) {
        case UIFormsType::PopUp: UIMaskMgr::GetInstance()->CancelMaskWindow(node); break;
        case UIFormsType::Fixed: UIMaskMgr::GetInstance()->HideFixedMask(); break;
        default: break;
    }
}

void UIBase::Redisplay() {
    if (_redisplayAction) _redisplayAction();
    // Walks a copy, since Show is virtual and an override may link or close pop-ups, which would
    // change the vector under the loop.
    for (const auto& linked : std::vector<UIPtr>(LinkedPopUpUIForm)) {
        if (linked) linked->Show();
    }
    // Without a root there is nothing to put the mask under.
    engine::Node* node = Root();
    if (node == nullptr) return;
    // Only a pop-up activates its own root here. A fixed screen just gets its mask back, and the
    // root of any other layer stays as it was.
    switch (_currentUIType.UIForms_Type) {
        case UIFormsType::PopUp:
            node->SetActive(true);
            UIMaskMgr::GetInstance()->SetMaskWindow(node, _currentUIType.UIForms_LucencyType);
            break;
        case UIFormsType::Fixed:
            UIMaskMgr::GetInstance()->ShowFixedMask(node, _currentUIType.UIForms_LucencyType);
            break;
        default: break;
    }
}

void UIBase::OnDestroyRoot() {
    if (_onDestroyAction) _onDestroyAction();
}

void UIBase::Destroy() {
    // Runs before the root is marked for destruction, so the action can still reach a live root
    // through Root().
    if (_destroyAction) _destroyAction();
    // The root as it was, pending or not: the mask is taken away only by the
    // screen it lies under.
    engine::Node* node = root.Get();
    if (node != nullptr) engine::Destroy(node);
    switch (_currentUIType.UIForms_Type) {
        case UIFormsType::Normal: UIManager::CloseBindedUiForms(*this); break;
        case UIFormsType::Fixed: UIMaskMgr::GetInstance()->HideFixedMask(); break;
        case UIFormsType::PopUp: UIMaskMgr::GetInstance()->CancelMaskWindow(node); break;
        default: break;
    }
}

void UIBase::FadOutClose(Action closeAction) { UIManager::FadOutClose(std::move(closeAction)); }

void UIBase::Close() {
    // Act on the registry only when its entry of this name is this very screen:
    // a screen closed already, or replaced by a newer one of the same name,
    // must not close that newer one.
    auto entry = UIManager::LoadUIFormsToAllUIFormsCatch(uiName);
    // A different screen under this name stops the test before the manager is asked. A null entry
    // still goes to the manager, and if that cannot close the name either, the screen destroys
    // itself below.
    if ((entry == nullptr || entry.get() == this) && UIManager::CloseOrReturnUIForms(uiName)) return;
    engine::LogWarning("UI Manager can not close:" + uiName);
    Destroy();
}

// The screen must already be owned by a shared_ptr, otherwise shared_from_this throws, so this
// cannot be called from a constructor. Set CurrentUIType first, because the manager picks the
// layer from it. The result is true even when the template could not be loaded; check Root() for
// that.
bool UIBase::CreateAndAttachRoot(const std::string& formName) {
    uiName = formName;
    UIManager::ShowUIForm(shared_from_this());
    return true;
}

// Needs a shared_ptr owner as well, for the same shared_from_this call.
void UIBase::AddToUIStack(const std::string& formName) {
    uiName = formName;
    UIManager::AddNormalUIToStack(shared_from_this());
}

void UIBase::CloseAndClearLinkedUI() {
    // The list is moved out first because Close may link or clear pop-ups on this screen again,
    // which must not alter the vector being walked. The clear() then gives the moved-from member a
    // definite empty state.
    auto linked = std::move(LinkedPopUpUIForm);
    LinkedPopUpUIForm.clear();
    for (const auto& ui : linked) {
        if (ui) ui->Close();
    }
}

void UIBase::BindUIForm(const UIPtr& ui) { BindedPopUpUIForm.push_back(ui); }

// Removes the first match only: a pop-up bound twice stays bound once.
void UIBase::UnbindUIForm(const UIPtr& ui) {
    auto it = std::find(BindedPopUpUIForm.begin(), BindedPopUpUIForm.end(), ui);
    if (it != BindedPopUpUIForm.end()) BindedPopUpUIForm.erase(it);
}

void UIBase::LinkUIForm(const UIPtr& ui) { LinkedPopUpUIForm.push_back(ui); }

bool UIBase::IsShowing() const {
    engine::Node* node = Root();
    return node != nullptr && node->ActiveSelf();
}

void UIBase::SetRootActive(bool value) {
    if (engine::Node* node = Root()) node->SetActive(value);
}

void UIBase::BackAView() { UIManager::BackAView(); }

// Demangles the name and keeps what follows the last "::", so "ui::PauseUI" becomes "PauseUI". If
// demangling fails, the mangled name is used. The buffer is allocated with malloc, hence free,
// which also accepts null.
std::string UIBase::ShortTypeName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// typeid on *this gives the dynamic class, so a subclass without its own override still reports
// its own name.
std::string UIBase::GetTypeName() const { return ShortTypeName(typeid(*this).name()); }

void UIBase::SendMsg(int type, int code) { MessageCenter::SendMessage(type, KeyValuesUpdate(code, {})); }

void UIBase::SendMsg(int type, int code, std::any content) {
    MessageCenter::SendMessage(type, KeyValuesUpdate(code, std::move(content)));
}

void UIBase::ReceiveMsg(int type, const MessageCenter::DelMessageDelivery& handler) {
    MessageCenter::AddMsgListener(type, handler);
}

void UIBase::RemoveMsgListener(int type, const MessageCenter::DelMessageDelivery& handler) {
    MessageCenter::RemoveMsgListener(type, handler);
}

engine::Node* UIBase::FindAChild(const engine::Node* parent, std::string_view name) const {
    engine::Node* child = TarnHelper::FindTheChild(parent, name);
    if (child == nullptr) engine::LogError("没有找到此节点: " + std::string(name));
    return child;
}

void UIBase::WarnMissingComponent(std::string_view name, const std::string& typeName) {
    engine::LogWarning("没有找到此控件: " + std::string(name) + "<" + typeName + ">");
}

// Unlike FindAChild<T>, a node that lacks the component gives null without a log line; only a
// missing node is logged.
engine::Component* UIBase::FindAChildByType(std::string_view name, std::string_view typeName) const {
    engine::Node* child = FindAChild(name);
    return child != nullptr ? child->GetComponent(typeName) : nullptr;
}

engine::Button* UIBase::AddBtnListener(std::string_view name, Action action, bool clearFirst) {
    return AddBtnListener(Root(), name, std::move(action), clearFirst);
}

engine::Button* UIBase::AddBtnListener(const engine::Node* parent, std::string_view name, Action action,
                                       bool clearFirst) {
    auto* button = FindAChild<engine::Button>(parent, name);
    if (button == nullptr) return nullptr;
    // Without clearFirst the earlier listeners stay, so binding the same button again on a refresh
    // makes one tap run both actions.
    if (clearFirst) button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
    return button;
}

engine::Image* UIBase::SetImage(std::string_view name, std::shared_ptr<engine::Sprite> sprite) {
    return SetImage(Root(), name, std::move(sprite));
}

// Null means that the node or its Image was not found, which has been logged by then.
engine::Image* UIBase::SetImage(const engine::Node* parent, std::string_view name,
                                std::shared_ptr<engine::Sprite> sprite) {
    auto* image = FindAChild<engine::Image>(parent, name);
    if (image != nullptr) image->SetSprite(std::move(sprite));
    return image;
}

engine::Text* UIBase::SetText(std::string_view name, std::string text) { return SetText(Root(), name, std::move(text)); }

engine::Text* UIBase::SetText(const engine::Node* parent, std::string_view name, std::string text) {
    auto* label = FindAChild<engine::Text>(parent, name);
    if (label != nullptr) label->SetText(std::move(text));
    return label;
}

engine::Node* UIBase::SetActive(std::string_view name, bool active) { return SetActive(Root(), name, active); }

// Needs no component on the node, so null here means only that the node itself was not found.
engine::Node* UIBase::SetActive(const engine::Node* parent, std::string_view name, bool active) {
    engine::Node* child = FindAChild(parent, name);
    if (child != nullptr) child->SetActive(active);
    return child;
}
