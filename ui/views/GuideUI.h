// The guide overlay: covers the screen on the guide layer, shows a copy of
// one target object above the cover at the target's place with a tip box
// near it, and closes on a tap. When its root is really gone the target is
// shown again and the callback runs (also when the target itself is gone).
//   GuideUI::Create(bombTile, [this] { ResumeBomb(); }, Localization::Get("bomb_tip", "..."));
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

class GuideUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* Template = "GuideUI";
        static constexpr const char* TipLabel = "GuideTipLabel";
        static constexpr const char* Tip = "GuideTip";
        static constexpr const char* Button = "Button";
    };
    static constexpr float kTipRise = 200;

    engine::NodeRef oriObj;
    Action callback;
    std::string tip;

    static std::shared_ptr<GuideUI> Create(engine::Node* oriObj, Action callback, std::string tip);
    void Init(engine::Node* target, Action onClosed, std::string tipText);
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "GuideUI"; }

    // Where the tip box goes for a copy at `copy` (relative to the root):
    // 200 above it, kept inside the root's rectangle.
    static engine::Vec3 TipPosition(engine::Vec3 copy, engine::Vec2 rootSize, engine::Vec2 tipSize);

private:
    void Attach();
};
