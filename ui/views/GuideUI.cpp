// The guide overlay's copy of its target, the tip placement and the restore on close.
#include "ui/views/GuideUI.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "ui/framework/UIManager.h"

namespace {

bool Draws(const engine::Component* component) {
    return dynamic_cast<const engine::Graphic*>(component) != nullptr ||
           dynamic_cast<const engine::Canvas*>(component) != nullptr ||
           dynamic_cast<const engine::CanvasGroup*>(component) != nullptr ||
           dynamic_cast<const engine::Mask*>(component) != nullptr ||
           dynamic_cast<const engine::RectMask2D*>(component) != nullptr;
}

// The copy is a picture of the target: whatever ran or answered taps on the
// target (a tile's tap, a countdown) stays with the original alone, which
// goes on working behind the cover.
void MakePictureOnly(engine::Node& copy) {
    std::vector<engine::Component*> inert;
    for (engine::Component* component : copy.GetComponentsInChildren<engine::Component>(true)) {
        if (auto* graphic = dynamic_cast<engine::Graphic*>(component)) graphic->raycastTarget = false;
        if (!Draws(component)) inert.push_back(component);
    }
    for (engine::Component* component : inert) engine::DestroyImmediate(component);
}

}  // namespace

std::shared_ptr<GuideUI> GuideUI::Create(engine::Node* target, Action onClosed, std::string tipText) {
    auto ui = std::make_shared<GuideUI>();
    ui->Init(target, std::move(onClosed), std::move(tipText));
    return ui;
}

void GuideUI::Init(engine::Node* target, Action onClosed, std::string tipText) {
    CurrentUIType().UIForms_Type = UIFormsType::NoviceGuide;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::NoviceGuide;
    CreateAndAttachRoot(Paths::Template);
    oriObj = target;
    callback = std::move(onClosed);
    tip = std::move(tipText);
    Attach();
}

engine::Vec3 GuideUI::TipPosition(engine::Vec3 copy, engine::Vec2 rootSize, engine::Vec2 tipSize) {
    const float low = tipSize.x / 2 - rootSize.x / 2;
    const float high = rootSize.x / 2 - tipSize.x / 2;
    // A tip wider than the root stays centred on it.
    const float x = low > high ? 0 : std::clamp(copy.x, low, high);
    const float y = std::min(copy.y + kTipRise, rootSize.y / 2 - tipSize.y / 2);
    return {x, y, copy.z};
}

void GuideUI::Attach() {
    engine::Node* root = Root();
    if (root == nullptr) {
        // Refused (another guide is open) or no template: the target stays as it is.
        engine::LogError("GuideUI: no overlay to show the guide on");
        return;
    }
    SetText(Paths::TipLabel, tip);
    engine::Node* target = oriObj.Get();
    engine::Node* copy = nullptr;
    if (target != nullptr) {
        const engine::Vec3 world = target->WorldPosition();
        const engine::Vec3 scale = target->Rect().localScale;
        const engine::Vec2 size = target->Size();
        copy = root->AddChild(target->Clone());
        MakePictureOnly(*copy);
        copy->SetSiblingIndex(1);
        // The copy keeps the target's size wherever its anchors lay.
        auto& rect = copy->Rect();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.sizeDelta = size;
        copy->SetWorldPosition(world);
        rect.localScale = scale;
        copy->SetActive(true);
        // A target raised above its screen keeps that raise inside the overlay
        // only relative to the cover: it draws at the overlay's order, in place.
        const int order = root->GetComponent<engine::Canvas>() ? root->GetComponent<engine::Canvas>()->sortingOrder : 0;
        for (engine::Canvas* canvas : copy->GetComponentsInChildren<engine::Canvas>(true)) {
            if (canvas->overrideSorting) canvas->sortingOrder = order;
        }
        target->SetActive(false);
    }
    if (engine::Node* tipBox = FindAChild(Paths::Tip)) {
        const engine::Vec3 at = copy != nullptr ? copy->LocalPosition() : engine::Vec3{};
        tipBox->SetLocalPosition(TipPosition(at, root->Size(), tipBox->Size()));
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    AddBtnListener(Paths::Button, [weak] {
        if (auto self = weak.lock()) self->Close();
    });
}

void GuideUI::OnDestroyRoot() {
    // The target may be gone by now; the callback still runs.
    if (engine::Node* target = oriObj.Get()) target->SetActive(true);
    if (callback) {
        Action done = std::move(callback);
        callback = nullptr;
        done();
    }
    UIBase::OnDestroyRoot();
}
