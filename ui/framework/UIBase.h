// Base of every screen. A screen is a plain object, not a component: it owns
// one instantiated template, its root node, which the screen manager loads,
// parents under a canvas layer and registers under `uiName`. The root's
// BehaviourDelegate brings the root's real destruction (at the end of the
// frame) back to the screen as OnDestroyRoot, where it unsubscribes.
//
// A screen subclass:
//   class PauseUI : public UIBase {
//   public:
//       static std::shared_ptr<PauseUI> Create() {
//           auto ui = std::make_shared<PauseUI>();
//           ui->Init();
//           return ui;
//       }
//       void Init() {
//           CurrentUIType().UIForms_Type = UIFormsType::PopUp;
//           CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
//           CreateAndAttachRoot("PauseUI");
//           AddBtnListener("BtnClose", [this] { Close(); });
//       }
//       std::string GetTypeName() const override { return "PauseUI"; }
//   };
// Screens are held by shared_ptr (the manager's registry and stacks, the
// root's delegate); callbacks that may outlive the screen hold a weak_ptr.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/MessageCenter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "ui/framework/UIType.h"

namespace engine {
class Button;
class Image;
class Text;
class Component;
}  // namespace engine

class UIBase : public std::enable_shared_from_this<UIBase> {
public:
    using Action = std::function<void()>;
    using UIPtr = std::shared_ptr<UIBase>;

    UIBase();
    virtual ~UIBase();
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    // ---- fields ----
    // The instantiated template; empty until the manager attaches it.
    engine::NodeRef root;
    bool shouldHide = false;
    // The registry name: the form name, or form name + "&&" + a number for a repeat.
    std::string uiName;
    std::vector<UIPtr> BindedPopUpUIForm;
    std::vector<UIPtr> LinkedPopUpUIForm;
    bool IsMannullyRefresh = false;
    std::vector<std::string> timerList;

    UIType& CurrentUIType() { return _currentUIType; }
    const UIType& CurrentUIType() const { return _currentUIType; }
    void CurrentUIType(UIType type) { _currentUIType = std::move(type); }

    // ---- overridable operations ----
    // Activates the root; a pop-up puts the shared mask under it.
    virtual void Show();
    // Per-frame hook of the top normal screen and the top pop-up.
    virtual void Update() {}
    // Deactivates the root; a pop-up takes its mask away.
    virtual void Hide();
    // Brings the screen back after a screen above it closed.
    virtual void Redisplay();
    // The root was really destroyed (end of the frame): unsubscribe here.
    virtual void OnDestroyRoot();
    // Destroys the root (deferred); a normal screen takes its bound pop-ups along.
    // Does not unregister.
    virtual void Destroy();
    virtual void FadOutClose(Action closeAction);
    // Hands the screen back to the manager; a screen the manager no longer
    // has under its name (closed already, or replaced by a newer one of the
    // same name) only destroys itself.
    virtual void Close();

    // ---- other members ----
    bool CreateAndAttachRoot(const std::string& formName);
    void AddToUIStack(const std::string& formName);
    void CloseAndClearLinkedUI();
    void BindUIForm(const UIPtr& ui);
    void UnbindUIForm(const UIPtr& ui);
    void LinkUIForm(const UIPtr& ui);
    // The root exists (not being destroyed) and is active itself.
    bool IsShowing() const;
    void SetRootActive(bool value);
    void RefreshCurrentView() { Redisplay(); }
    void BackAView();
    // The screen's class name.
    virtual std::string GetTypeName() const;
    void SetRedisplayAction(Action action) { _redisplayAction = std::move(action); }
    void SetDestroyAction(Action action) { _destroyAction = std::move(action); }
    void SetOnDestroyAction(Action action) { _onDestroyAction = std::move(action); }

    // The live root: null when there is none or it is being destroyed.
    engine::Node* Root() const;

    // ---- message bus ----
    void SendMsg(int type, int code);
    void SendMsg(int type, int code, std::any content);
    void ReceiveMsg(int type, const MessageCenter::DelMessageDelivery& handler);
    void RemoveMsgListener(int type, const MessageCenter::DelMessageDelivery& handler);

    // ---- lookups below the root ----
    engine::Node* FindAChild(const engine::Node* parent, std::string_view name) const;
    engine::Node* FindAChild(std::string_view name) const { return FindAChild(Root(), name); }
    template <class T>
    T* FindAChild(const engine::Node* parent, std::string_view name) const {
        engine::Node* child = FindAChild(parent, name);
        if (child == nullptr) return nullptr;
        T* component = child->GetComponent<T>();
        if (component == nullptr) WarnMissingComponent(name, ShortTypeName(typeid(T).name()));
        return component;
    }
    template <class T>
    T* FindAChild(std::string_view name) const {
        return FindAChild<T>(Root(), name);
    }
    engine::Component* FindAChildByType(std::string_view name, std::string_view typeName) const;
    engine::Button* AddBtnListener(std::string_view name, Action action, bool clearFirst = false);
    engine::Button* AddBtnListener(const engine::Node* parent, std::string_view name, Action action,
                                   bool clearFirst = false);
    engine::Image* SetImage(std::string_view name, std::shared_ptr<engine::Sprite> sprite);
    engine::Image* SetImage(const engine::Node* parent, std::string_view name, std::shared_ptr<engine::Sprite> sprite);
    engine::Text* SetText(std::string_view name, std::string text);
    engine::Text* SetText(const engine::Node* parent, std::string_view name, std::string text);
    engine::Node* SetActive(std::string_view name, bool active);
    engine::Node* SetActive(const engine::Node* parent, std::string_view name, bool active);

    // A type name without namespaces, from a mangled type_info name.
    static std::string ShortTypeName(const char* mangled);
    // What FindAChild<T> logs for a node without the component (helpers that find for a screen log the same).
    static void WarnMissingComponent(std::string_view name, const std::string& typeName);

private:

    UIType _currentUIType;
    Action _redisplayAction;
    Action _destroyAction;
    Action _onDestroyAction;
};
