// The shared pop-up mask: one full-screen image on the UI canvas that lies
// just under the showing pop-up (its sorting order minus one), darkens what
// is below and takes the taps meant for it. Also the mask of the Fixed layer.
//
// The mask remembers the root it lies under, and only that screen takes it
// away again: a late or repeated cancel from a screen that is already closed
// never uncovers the screen below an open pop-up.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "ui/framework/UIFormsType.h"

class UiCamera;

class UIMaskMgr : public engine::Cloneable<UIMaskMgr> {
public:
    // Made on first use on "_UIMaskMgr", which then moves under the canvas's "_UIScripts".
    static UIMaskMgr* GetInstance();

    // Puts the pop-up mask under `goDisplayPlane` (a pop-up's root).
    void SetMaskWindow(engine::Node* goDisplayPlane, UIFormsLucencyType lucency);
    // Takes the pop-up mask away and puts the camera depth back.
    void CancelMaskWindow();
    // As CancelMaskWindow, but only when the mask lies under `owner` (or the
    // root it lay under is gone).
    void CancelMaskWindow(const engine::Node* owner);
    void ShowFixedMask(engine::Node* goDisplayPlane, UIFormsLucencyType lucency);
    void HideFixedMask();

    // The root the pop-up mask lies under while it shows; null otherwise.
    engine::Node* MaskOwner() const;

    engine::NodeRef _GoCanvasRoot;
    engine::NodeRef _CanTransformUIScripts;
    engine::NodeRef _GoTopPlane;
    engine::NodeRef _GoPopLayerMask;
    engine::NodeRef _GoFixedLayerMask;
    engine::Handle<UiCamera> _UICamear;
    float _OriginalUICameraDepth = 0;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<UIMaskMgr> _Instance;
    engine::NodeRef maskOwner_;
};
