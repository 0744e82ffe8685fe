// The screen manager: the UI canvas with its layer nodes, the registry of open
// screens, the normal stack and the pop-up stack. It opens screens by show
// mode, gives each root its layer, sorting order and depth, closes them and
// brings back the one below.
//
// Sorting orders come from the layer nodes' canvases in the canvas template
// ("Prefabs/UIBase/UICanvas"). Stacked pop-ups climb in steps of five above
// the PopUp base, but never reach kRaisedSortingOrder: a node raised to it
// (guide targets, a gold counter a pop-up pays into) draws and takes taps
// above every pop-up and its mask however deep the stack.
//
// A screen is opened by its own Init through UIBase::CreateAndAttachRoot;
// the manager itself is made on first use and lives for the whole run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/Photo.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIFormRegistry.h"
#include "ui/framework/UIFormsType.h"

namespace engine {
class Canvas;
}
class UiCamera;
class WaitingPanel;

class UIManager : public engine::Cloneable<UIManager> {
public:
    using UIPtr = std::shared_ptr<UIBase>;

    static constexpr const char* LobbyUIName = "MainUI";
    // The game screen, which ShowLobbyView opens for the tutorial level.
    static constexpr const char* GameUIName = "GameUI";
    static constexpr float CloseAnimaDurration = 0.15f;
    // Guide targets and paying counters are raised to this order.
    static constexpr int kRaisedSortingOrder = 700;
    // Stacked pop-ups never go above this order (their mask one below).
    static constexpr int kMaxPopUpSortingOrder = kRaisedSortingOrder - 1;

    // What the services and the game manager above the screen manager plug
    // in: the next level photo, and the analytics event of every opened screen
    // (name, then the "pos" parameter). Unset hooks are skipped. The two normal
    // screens ShowLobbyView opens are opened by name (ScreenOpeners).
    struct Hooks {
        std::function<PhotoPtr()> getNextLevelPhoto;
        std::function<void(const std::string& eventName, const std::string& pos)> logEvent;
    };
    static Hooks hooks;

    // ---- registry and stacks (class-wide, outlive scene loads) ----
    static UIFormRegistry _DicALLUIForms;
    static std::vector<UIPtr> _StaNormalUIForms;
    static std::vector<UIPtr> _StaPopUpForms;
    static UIFormRegistry _DicCurrentShowUIForms;
    static engine::Vec2 canvasReferenceResolution;

    // ---- the instance's nodes ----
    engine::NodeRef _CanvasTransform;
    engine::NodeRef _CanTransformNormal, _CanTransformFixed, _CanTransformFront, _CanTransformMiddle,
        _CanTransformPopUp, _CanTransformNovice, _CanTransformWaiting, _CanTransformBlock;
    engine::NodeRef fadeOutBlackImage;
    engine::Handle<UiCamera> uiCamera;
    engine::Handle<UiCamera> ui3DCamera;
    engine::NodeRef hallBg;
    engine::Handle<engine::Canvas> uiCanvas;
    UIPtr lastNormalUiBase;
    // The waiting panel's root, under "Waiting".
    engine::NodeRef _waitingPanel;
    std::map<UIFormsType, int> baseNodeOrderDic;
    float viewZGap = -200;
    int blockCount = 0;
    // The running closing fade.
    engine::Tween closeGlide;

    // Made on first use on "_UIManager", kept across scene loads.
    static UIManager* GetInstance();

    // ---- start-up and attaching ----
    int GetBaseNodeSortingOrder(UIFormsType type) const;
    void AddToFrontNode(engine::Node* node);
    void SetTransToNormalNode(engine::Node* node);
    void ShowBlock();
    void HideBlock();
    void SetBlockActive();
    void ResetUiCamera();
    void InitUIFormsPathsData() {}
    void SetHallBgActive(bool value);
    void Destroy();
    void AttachUIRoot(const UIPtr& ui);
    void ResetUISortingOrder(const UIPtr& ui);

    // ---- the waiting panel (counted; see WaitingPanel) ----
    // Null when the panel's template could not be loaded.
    WaitingPanel* ShowWaitingPanel(const std::string& content, bool showLogoBg, bool needDelayShow);
    // One request fewer, or none at all with `trueHide`.
    void HideWaitingPanel(bool trueHide);
    WaitingPanel* GetWaitingPanel() const;

    // ---- opening and closing ----
    static bool ShowUIForm(const UIPtr& ui);
    static bool CloseOrReturnUIForms(const std::string& name);
    static void ShowLobbyView();
    static void CloseBindedUiForms(UIBase& ui);
    static void FadOutClose(std::function<void()> action);
    static void ExitUIFormsCache(const std::string& name);
    static void EnterUIFormsCache(const UIPtr& ui);
    static void AddNormalUIToStack(const UIPtr& ui);
    static void PushPopUpForms(const UIPtr& ui);
    static void PopPopUpForms(const UIPtr& ui);
    static bool RedisplayPopupForms();
    static void ShowNoviceGuideView(const UIPtr& ui);
    static void ShowSimpleView(const UIPtr& ui);
    static void EnterUIFormToCacheHideOther(const UIPtr& ui);
    static void EnterUIFormToCacheMix(const UIPtr& ui);
    static void ExitUIFormsFromCacheAndShowOther();
    static void ExitMixUIFormsCache(const std::string& name);

    // ---- queries ----
    static UIPtr GetCurrentNormalView();
    static bool IsShowingPopView();
    static bool IsShowingPopView(const std::string& name);
    static bool HasShowingPopupView();
    static bool IsInLeagueView();
    static bool IsCurrentViewLeagueView();
    // The registered lobby; null when none is registered.
    static UIPtr GetLobbyView();
    template <class T>
    static bool TryGetAView(std::shared_ptr<T>& view) {
        for (const auto& [name, ui] : _DicALLUIForms.Entries()) {
            if (auto t = std::dynamic_pointer_cast<T>(ui)) {
                view = std::move(t);
                return true;
            }
        }
        view.reset();
        return false;
    }
    static std::vector<UIPtr> GetCurrentShowingUIForms();
    static UIPtr LoadUIFormsToAllUIFormsCatch(const std::string& name);

    // ---- stack and view utilities ----
    static UIPtr PopFromNormalUIFroms();
    static void RemoveFromStack(const UIPtr& ui);
    static void HideShowingPopView();
    static void ManagePopupForms(const UIPtr& ui);
    static void RefreshCurrentView();
    static void ReDispalyUIForm(const std::string& name);
    static void ForcePopupView(const UIPtr& ui);
    static void DestroyUIForm(const UIPtr& ui);
    static void CloseGuide(const UIPtr& ui) { DestroyUIForm(ui); }
    static void CloseSimple(const UIPtr& ui) { DestroyUIForm(ui); }
    static void CloseSelf(const UIPtr&) {}
    static void RemoveFadeOutBlackImage();
    static void BackAView();
    static void BackAViewToTop();

    // ---- clearing ----
    static void ClearPopUpStack();
    static void ClearAllShowForms();
    static void ClearPopUI();
    // Stacked pop-ups whose class name (GetTypeName) is `typeName`.
    static void ClearPopUIByType(const std::string& typeName);
    static void ClearNormalCache();
    static void ClearAllCache();
    static void DestroyAllUIForm();
    static void DestroyAndClearNormalUI();
    static void ClearNormalStackExceptLobby();

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void InitRootCanvasLoading();
    void SetBaseNodeOrderDic();
    void InitWaitingPanel();
    void CloseLastNormalUI(const UIPtr& ui);
    engine::Node* LayerNode(UIFormsType type) const;
    // Registers a screen; a name already taken is logged and refused.
    static bool Register(const UIPtr& ui);
    // Unregisters `ui` only when the registry entry of its name is this very screen.
    static void UnregisterIfSelf(const UIPtr& ui);
    static std::string UniqueDuplicateName(const std::string& name);
    static void PlayOpeningPunch(engine::Node& root);

    static inline engine::Handle<UIManager> _Instance;
};
