// Placing, colouring and taking away the pop-up and fixed-layer masks.
#include "ui/framework/UIMaskMgr.h"

#include "core/util/TaggedNodes.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/framework/SysDefine.h"
#include "ui/framework/UiCamera.h"

namespace {

// Switches the mask on and colours it by the lucency; Penetrate switches it off.
void ApplyLucency(engine::Node& mask, UIFormsLucencyType lucency, bool penetrateOnlyWhenActive) {
    auto* image = mask.GetComponent<engine::Image>();
    // Each painted look also switches the mask on, so a mask hidden by an earlier Penetrate comes
    // back with the next coloured look. A mask node with no Image is still activated, only without
    // a colour.
    auto paint = [&](float rgb, float a) {
        mask.SetActive(true);
        if (image != nullptr) image->color = engine::Color{rgb, rgb, rgb, a};
    };
    switch (lucency) {
        case UIFormsLucencyType::Lucency:
            paint(SysDefine::SYS_UIMASK_LUCENCY_COLOR_RGB, SysDefine::SYS_UIMASK_LUCENCY_COLOR_RGB_A);
            break;
        case UIFormsLucencyType::Translucence:
            paint(SysDefine::SYS_UIMASK_TRANSLUCENCY_COLOR_RGB, SysDefine::SYS_UIMASK_TRANSLUCENCY_COLOR_RGB_A);
            break;
        case UIFormsLucencyType::Impenetrable:
            paint(SysDefine::SYS_UIMASK_IMPENETRABLE_COLOR_RGB, SysDefine::SYS_UIMASK_IMPENETRABLE_COLOR_RGB_A);
            break;
        case UIFormsLucencyType::Penetrate:
            // For the fixed mask (flag true) an inactive node is left untouched; for the pop-up
            // mask SetActive(false) is called either way. Both end up inactive.
            if (!penetrateOnlyWhenActive || mask.ActiveSelf()) mask.SetActive(false);
            break;
        case UIFormsLucencyType::OpaqueBlack:
            paint(SysDefine::SYS_UIMASK_OPAQUE_BLACK_COLOR_RGB, SysDefine::SYS_UIMASK_OPAQUE_BLACK_COLOR_RGB_A);
            break;
        default:
            // Any other value: on, colour as it was (the pop-up mask); unchanged (the fixed mask).
            if (!penetrateOnlyWhenActive) mask.SetActive(true);
            break;
    }
}

}  // namespace

UIMaskMgr* UIMaskMgr::GetInstance() {
    // A manager already marked for destruction counts as gone, so a call made in that interval
    // builds a new node instead of returning the dying one.
    if (auto* live = _Instance.Get(); live != nullptr && !live->IsDestroyPending()) return live;
    engine::Node* node = engine::CreateNode("_UIMaskMgr");
    _Instance = node->AddComponent<UIMaskMgr>();
    return _Instance.Get();
}

// Finds the canvas nodes by tag and name and keeps them as handles; the other methods check the
// mask and camera handles before use, so a missing node skips that step only.
void UIMaskMgr::OnWake() {
    _Instance = this;
    engine::Node* canvas = FindNodeWithTag(SysDefine::SYS_TAG_CANVAS);
    _GoCanvasRoot = canvas;
    _CanTransformUIScripts = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_UISCRIPTS_NODE_NAME);
    if (auto* scripts = _CanTransformUIScripts.Get()) TarnHelper::AddChildToParent(*scripts, GetNode());
    _GoTopPlane = canvas;
    _GoPopLayerMask = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_POPLAYERMASK_NODE_NAME);
    _GoFixedLayerMask = TarnHelper::FindTheChild(canvas, SysDefine::SYS_CANVAS_FIXEDLAYERMASK_NODE_NAME);
    engine::Node* cameraNode = FindNodeWithTag(SysDefine::SYS_TAG_UICAMERA);
    _UICamear = cameraNode != nullptr ? cameraNode->GetComponent<UiCamera>() : nullptr;
    if (auto* camera = _UICamear.Get()) {
        // The depth read here is the baseline CancelMaskWindow returns to, so it has to be taken
        // before the first SetMaskWindow raises it.
        _OriginalUICameraDepth = camera->depth;
    } else {
        engine::LogWarning("UIMaskMgr/Start()/_UICamera is Null ,please Check!");
    }
}

void UIMaskMgr::OnDestroy() {
    // By the time a dying manager gets here, GetInstance may already have stored its successor;
    // the comparison keeps that newer handle from being cleared.
    if (_Instance.Get() == this) _Instance.Reset();
}

engine::Node* UIMaskMgr::MaskOwner() const {
    engine::Node* mask = _GoPopLayerMask.Get();
    // The stored owner counts only while the mask is active: after a Penetrate look the owner is
    // still recorded, yet null is returned.
    if (mask == nullptr || !mask->ActiveSelf()) return nullptr;
    return maskOwner_.Get();
}

// Colours the mask, records its owner, then orders mask and pop-up. With a null plane the mask is
// still coloured and the owner becomes null, but its sorting order and depth position stay as they
// were.
void UIMaskMgr::SetMaskWindow(engine::Node* goDisplayPlane, UIFormsLucencyType lucency) {
    if (auto* top = _GoTopPlane.Get()) top->SetAsLastSibling();
    engine::Node* mask = _GoPopLayerMask.Get();
    if (mask != nullptr) {
        ApplyLucency(*mask, lucency, false);
        maskOwner_ = goDisplayPlane;
        if (goDisplayPlane != nullptr) {
            auto* maskCanvas = mask->GetComponent<engine::Canvas>();
            auto* planeCanvas = goDisplayPlane->GetComponent<engine::Canvas>();
            // With the pop-up's canvas at order 20 the mask gets 19. The plane's order must
            // therefore be final before this call, as later changes to it are not followed.
            if (maskCanvas != nullptr && planeCanvas != nullptr) maskCanvas->sortingOrder = planeCanvas->sortingOrder - 1;
            auto& pos = mask->Rect().anchoredPosition;
            pos.z = goDisplayPlane->Rect().anchoredPosition.z + 100;
        }
    }
    if (goDisplayPlane != nullptr) goDisplayPlane->SetAsLastSibling();
    // The increment adds up: two calls in a row raise the depth by two increments, and one
    // CancelMaskWindow undoes both by restoring the saved value.
    if (auto* camera = _UICamear.Get()) camera->depth += SysDefine::SYS_UICAMERA_DEPTH_INCREMENT;
}

// Can be called repeatedly: an inactive mask is skipped, and resetting the owner and the depth
// again changes nothing.
void UIMaskMgr::CancelMaskWindow() {
    if (auto* mask = _GoPopLayerMask.Get(); mask != nullptr && mask->ActiveSelf()) mask->SetActive(false);
    maskOwner_.Reset();
    if (auto* camera = _UICamear.Get()) camera->depth = _OriginalUICameraDepth;
}

void UIMaskMgr::CancelMaskWindow(const engine::Node* owner) {
    engine::Node* current = maskOwner_.Get();
    // Only a live owner other than the caller blocks the cancel. If A opened and then B took the
    // mask, a late cancel from A stops here; with no owner, or one being destroyed, any caller may
    // clear the mask.
    if (current != nullptr && !current->IsDestroyPending() && current != owner) return;
    CancelMaskWindow();
}

void UIMaskMgr::ShowFixedMask(engine::Node* goDisplayPlane, UIFormsLucencyType lucency) {
    engine::Node* mask = _GoFixedLayerMask.Get();
    if (mask != nullptr) {
        ApplyLucency(*mask, lucency, true);
        mask->SetAsLastSibling();
    }
    // Moved after the mask, so among siblings of one parent the order ends as mask, then plane,
    // with the plane drawn above it. Swapping the two moves would put the mask over the screen.
    if (goDisplayPlane != nullptr) goDisplayPlane->SetAsLastSibling();
}

void UIMaskMgr::HideFixedMask() {
    if (auto* mask = _GoFixedLayerMask.Get()) mask->SetActive(false);
}
