// The screen manager's start-up (canvas, camera, layer nodes, base orders,
// waiting panel, input block), its per-frame hook, and attaching a screen's
// template to its layer with its sorting order and depth.
#include "ui/framework/UIManager.h"

#include <algorithm>

#include "core/localization/Localization.h"
#include "core/resource/IndexManager.h"
#include "core/util/TaggedNodes.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteWarmup.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/framework/BehaviourDelegate.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/SysDefine.h"
#include "ui/framework/UiCamera.h"
#include "ui/widgets/WaitingPanel.h"

// Brings up the canvas, camera, waiting panel and input block when the manager component wakes,
// then places screens on the canvas. OnWake works in a fixed order: the canvas must exist before
// its layer nodes are looked up, and those before their sorting orders are read. AttachUIRoot
// turns a screen's name into a template instance, ties it back to the screen through a delegate,
// parents it to its layer and sets its order. The registries and stacks are static, so they do not
// go away with the manager component.
UIManager::Hooks UIManager::hooks;
UIFormRegistry UIManager::_DicALLUIForms;
std::vector<UIManager::UIPtr> UIManager::_StaNormalUIForms;
std::vector<UIManager::UIPtr> UIManager::_StaPopUpForms;
UIFormRegistry UIManager::_DicCurrentShowUIForms;
engine::Vec2 UIManager::canvasReferenceResolution;

namespace {

// A new root of the active scene built from the template at `path`; null (logged) on a miss.
engine::Node* InstantiateRoot(const char* path) {
    auto node = engine::TemplateLoader::Load(path);
    if (!node) return nullptr;
    return engine::Engine::Get().Scenes().ActiveScene().AddRoot(std::move(node));
}

}  // namespace

// An instance waiting for destruction counts as gone, so a call later in the same frame builds a
// new manager instead of returning the dying one.
UIManager* UIManager::GetInstance() {
    if (auto* live = _Instance.Get(); live != nullptr && !live->IsDestroyPending()) return live;
    engine::Node* node = engine::CreateNode("_UIManager");
    engine::DontDestroyOnLoad(node);
    _Instance = node->AddComponent<UIManager>();
    return _Instance.Get();
}

void UIManager::OnWake() {
    // Set before the set-up below, so a GetInstance call made during it finds this manager and
    // does not create a second one.
    _Instance = this;
    InitRootCanvasLoading();
    // Looked up by tag again because the canvas may have been built only a moment ago by the call
    // above.
    engine::Node* canvas = FindNodeWithTag(SysDefine::SYS_TAG_CANVAS);
    _CanvasTransform = canvas;
    _CanTransformNormal = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_NORMAL_NODE_NAME);
    _CanTransformPopUp = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_POPUP_NODE_NAME);
    _CanTransformFixed = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_FIXED_NODE_NAME);
    _CanTransformWaiting = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_WAITING_NODE_NAME);
    _CanTransformFront = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_FRONT_NODE_NAME);
    _CanTransformMiddle = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_MIDDLE_NODE_NAME);
    _CanTransformNovice = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_NOVICE_NODE_NAME);
    _CanTransformBlock = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_BLOCK_NODE_NAME);
    SetBaseNodeOrderDic();
    InitWaitingPanel();
    SetBlockActive();
}

void UIManager::OnDestroy() {
    // A newer manager may hold the slot by the time this one is really destroyed, so only its own
    // entry is cleared.
    if (_Instance.Get() == this) _Instance.Reset();
}

void UIManager::InitRootCanvasLoading() {
    // The canvas and camera templates carry framework components.
    RegisterFrameworkComponents();
    // Labels with a localisation key read the table through the engine's hook.
    engine::Text::SetLocaliser(
        [](const std::string& key, const std::string& fallback) { return Localization::Get(key, fallback); });

    // A canvas already in place is reused; the template is loaded only when no node carries the
    // tag.
    engine::Node* canvas = FindNodeWithTag(SysDefine::SYS_TAG_CANVAS);
    if (canvas == nullptr) canvas = InstantiateRoot(SysDefine::SYS_PATH_CANVAS);
    if (canvas != nullptr) {
        uiCanvas = canvas->GetComponent<engine::Canvas>();
        if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) {
            canvasReferenceResolution = scaler->referenceResolution;
        }
        engine::DontDestroyOnLoad(canvas);
    } else {
        engine::LogError(std::string("UIManager: no UI canvas, and the template cannot be loaded: ") +
                         SysDefine::SYS_PATH_CANVAS);
    }
    engine::Node* cameraNode = FindNodeWithTag(SysDefine::SYS_TAG_UICAMERA);
    if (cameraNode == nullptr) cameraNode = InstantiateRoot(SysDefine::SYS_PATH_UICAMERA);
    if (cameraNode != nullptr) {
        uiCamera = cameraNode->GetComponent<UiCamera>();
        // Covers a camera node without the component, so the depth can be set below without a null
        // check.
        if (uiCamera.Get() == nullptr) uiCamera = cameraNode->AddComponent<UiCamera>();
        uiCamera->depth = 100;
        engine::DontDestroyOnLoad(cameraNode);
    }
    if (engine::Node* camera3D = TarnHelper::FindTheChild(canvas, "UI3DMaskCamera")) {
        ui3DCamera = camera3D->GetComponent<UiCamera>();
    }
}

void UIManager::SetBaseNodeOrderDic() {
    // A layer that is missing or has no Canvas counts as order 0. The orders are read once, so a
    // later change to a layer's Canvas does not reach screens attached afterwards.
    auto orderOf = [](const engine::NodeRef& node) {
        auto* canvas = node.Get() != nullptr ? node->GetComponent<engine::Canvas>() : nullptr;
        return canvas != nullptr ? canvas->sortingOrder : 0;
    };
    baseNodeOrderDic[UIFormsType::Normal] = orderOf(_CanTransformNormal);
    baseNodeOrderDic[UIFormsType::PopUp] = orderOf(_CanTransformPopUp);
    baseNodeOrderDic[UIFormsType::Fixed] = orderOf(_CanTransformFixed);
    baseNodeOrderDic[UIFormsType::Waiting] = orderOf(_CanTransformWaiting);
    baseNodeOrderDic[UIFormsType::Front] = orderOf(_CanTransformFront);
    baseNodeOrderDic[UIFormsType::Middle] = orderOf(_CanTransformMiddle);
    baseNodeOrderDic[UIFormsType::NoviceGuide] = orderOf(_CanTransformNovice);
}

void UIManager::InitWaitingPanel() {
    if (_waitingPanel.Get() != nullptr) return;
    auto panel = engine::TemplateLoader::Load("Prefabs/UIBase/WaitingPanel");
    if (!panel) return;
    // Has to come before the node is handed on: after std::move the local pointer is empty.
    if (panel->GetComponent<WaitingPanel>() == nullptr) panel->AddComponent<WaitingPanel>();
    // Without a Waiting layer the panel becomes a root of the scene, and GetWaitingPanel still
    // finds it through _waitingPanel.
    if (engine::Node* waiting = _CanTransformWaiting.Get()) {
        _waitingPanel = waiting->AddChild(std::move(panel));
    } else {
        _waitingPanel = engine::Engine::Get().Scenes().ActiveScene().AddRoot(std::move(panel));
    }
}

WaitingPanel* UIManager::GetWaitingPanel() const {
    engine::Node* node = _waitingPanel.Get();
    return node != nullptr ? node->GetComponent<WaitingPanel>() : nullptr;
}

// Returns null, with a warning, when there is no panel, so callers must check before using the
// result.
WaitingPanel* UIManager::ShowWaitingPanel(const std::string& content, bool showLogoBg, bool needDelayShow) {
    WaitingPanel* panel = GetWaitingPanel();
    if (panel == nullptr) {
        engine::LogWarning("UIManager: no waiting panel to show");
        return nullptr;
    }
    panel->Show(content, showLogoBg, needDelayShow);
    return panel;
}

void UIManager::HideWaitingPanel(bool trueHide) {
    WaitingPanel* panel = GetWaitingPanel();
    if (panel == nullptr) return;
    if (trueHide) {
        panel->TrueHide();
    } else {
        panel->Hide();
    }
}

void UIManager::OnUpdate() {
    // An empty normal stack ends the hook here, so the top pop-up gets no Update either.
    if (_StaNormalUIForms.empty()) return;
    // Holds its own shared_ptr, so the screen stays alive if its Update closes it and takes it off
    // the stack.
    if (UIPtr top = _StaNormalUIForms.back(); top && top->IsShowing()) top->Update();
    // Tested after the normal screen's Update, which may itself have opened or closed pop-ups.
    if (_StaPopUpForms.empty()) return;
    if (UIPtr top = _StaPopUpForms.back(); top && top->IsShowing()) top->Update();
}

int UIManager::GetBaseNodeSortingOrder(UIFormsType type) const {
    auto it = baseNodeOrderDic.find(type);
    return it == baseNodeOrderDic.end() ? 0 : it->second;
}

void UIManager::AddToFrontNode(engine::Node* node) {
    if (node != nullptr && _CanTransformFront.Get() != nullptr) node->SetParent(_CanTransformFront.Get(), false);
}

void UIManager::SetTransToNormalNode(engine::Node* node) {
    if (node != nullptr && _CanTransformNormal.Get() != nullptr) node->SetParent(_CanTransformNormal.Get(), false);
}

// Requests are counted, so blocks can nest: after two ShowBlock calls and one HideBlock the count
// is 1 and input stays blocked. Pair each call with exactly one HideBlock.
void UIManager::ShowBlock() {
    ++blockCount;
    SetBlockActive();
}

void UIManager::HideBlock() {
    --blockCount;
    SetBlockActive();
}

// OnWake calls this too, so the count decides the node's state from the start, whatever the
// template had set.
void UIManager::SetBlockActive() {
    if (engine::Node* block = _CanTransformBlock.Get()) block->SetActive(blockCount > 0);
}

// Switches the node off and on again in one call, so it ends up active even if it was inactive
// before.
void UIManager::ResetUiCamera() {
    if (UiCamera* camera = uiCamera.Get()) {
        camera->GetNode().SetActive(false);
        camera->GetNode().SetActive(true);
    }
}

void UIManager::SetHallBgActive(bool value) {
    if (engine::Node* bg = hallBg.Get()) bg->SetActive(value);
}

// Takes the camera, the canvas with the screens under it, and the manager's own node. The static
// registry and stacks are not emptied here.
void UIManager::Destroy() {
    if (UiCamera* camera = uiCamera.Get()) engine::Destroy(&camera->GetNode());
    if (engine::Node* canvas = _CanvasTransform.Get()) engine::Destroy(canvas);
    engine::Destroy(&GetNode());
}

// Destroys the previous normal screen once the next one with show mode Normal is attached; screens
// of other modes leave it alone. AttachUIRoot calls this before loading the new template, so the
// old screen goes even if that load fails.
void UIManager::CloseLastNormalUI(const UIPtr& ui) {
    if (ui->CurrentUIType().UIForms_ShowMode != UIFormsShowMode::Normal || !lastNormalUiBase) return;
    // Moved into a local and cleared first: a nested call during Destroy then finds nothing left
    // to close, while the local keeps the screen alive until Destroy returns.
    UIPtr last = std::move(lastNormalUiBase);
    lastNormalUiBase.reset();
    // Destroy does not unregister a screen, so it has to be done separately.
    UnregisterIfSelf(last);
    last->Destroy();
}

engine::Node* UIManager::LayerNode(UIFormsType type) const {
    switch (type) {
        case UIFormsType::Normal: return _CanTransformNormal.Get();
        case UIFormsType::Fixed: return _CanTransformFixed.Get();
        case UIFormsType::Middle: return _CanTransformMiddle.Get();
        case UIFormsType::PopUp: return _CanTransformPopUp.Get();
        case UIFormsType::NoviceGuide: return _CanTransformNovice.Get();
        case UIFormsType::Front: return _CanTransformFront.Get();
        case UIFormsType::Waiting: return nullptr;
    }
    return nullptr;
}

void UIManager::AttachUIRoot(const UIPtr& ui) {
    CloseLastNormalUI(ui);
    // A repeat shares the template of its form: "BagUI&&2" gives "BagUI". Without "&&" find
    // returns npos, and substr keeps the whole name.
    const std::string formName = ui->uiName.substr(0, ui->uiName.find("&&"));
    // Art decoded ahead for another screen goes before this one is built.
    engine::SpriteWarmup::Opening(formName);
    const std::string path = IndexManager::Instance().getPrefabPath(formName);
    std::unique_ptr<engine::Node> instance;
    if (!path.empty()) instance = engine::TemplateLoader::Load(path);
    // An empty path and a failed load both end here. Emptying the root makes Root() return null,
    // so later Show and Hide calls do nothing.
    if (!instance) {
        ui->root.Reset();
        engine::LogError(ui->uiName + " root 为空. strUIFormPath: " + path);
        return;
    }
    instance->SetActive(true);
    auto* delegate = instance->AddComponent<BehaviourDelegate>();
    delegate->uIBase = ui;
    // The callback lives on the screen's own root, so it holds the screen weakly and does not
    // prolong its life; lock() skips a screen that is already gone.
    std::weak_ptr<UIBase> weak = ui;
    delegate->RegisterOnDestory([weak] {
        if (auto screen = weak.lock()) screen->OnDestroyRoot();
    });
    instance->SetTag("_TagView");

    const UIFormsType type = ui->CurrentUIType().UIForms_Type;
    engine::Node* layer = _CanvasTransform.Get() != nullptr ? LayerNode(type) : nullptr;
    engine::Node* attached = nullptr;
    if (layer != nullptr) {
        attached = layer->AddChild(std::move(instance));
        // Only a starting depth; ResetUISortingOrder sets the pop-up's local position from the
        // stack size afterwards.
        if (type == UIFormsType::PopUp) attached->Rect().anchoredPosition.z = -200;
    } else {
        // A Waiting screen, or a layer the canvas lacks: a root of the scene.
        attached = engine::Engine::Get().Scenes().ActiveScene().AddRoot(std::move(instance));
    }
    // Must be set before the next call, which reaches the node through Root().
    ui->root = attached;
    ResetUISortingOrder(ui);
}

void UIManager::ResetUISortingOrder(const UIPtr& ui) {
    engine::Node* node = ui->Root();
    if (node == nullptr) return;
    auto* canvas = node->GetComponent<engine::Canvas>();
    // A Canvas added here is told to override sorting so that its own order counts; one that came
    // with the template keeps its setting.
    if (canvas == nullptr) {
        canvas = node->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
    }
    const UIFormsType type = ui->CurrentUIType().UIForms_Type;
    const int base = GetBaseNodeSortingOrder(type);
    if (type == UIFormsType::PopUp) {
        // The stack size at the moment of the call, so calling before or after a push gives
        // different results. With a base of 100 and two pop-ups stacked, the order is 100 + 10 + 1
        // = 111 before the cap.
        const int n = static_cast<int>(_StaPopUpForms.size());
        // However deep the stack, pop-ups stay under the raised order.
        canvas->sortingOrder = std::min(base + 5 * n + 1, kMaxPopUpSortingOrder);
        engine::Vec3 top{};
        if (engine::Node* canvasNode = _CanvasTransform.Get()) top = canvasNode->Root().LocalPosition();
        // With an empty stack z is -100, and each stacked pop-up shifts it by viewZGap. x and y
        // follow the topmost ancestor of the canvas.
        node->SetLocalPosition({top.x, top.y, viewZGap * static_cast<float>(n) - 100});
    } else {
        canvas->sortingOrder = base;
    }
}
