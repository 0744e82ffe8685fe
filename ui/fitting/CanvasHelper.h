// Keeps a canvas's direct child "SafeArea" inside the screen's safe area (a
// notch and a home bar), and tells listeners when the resolution changes.
#pragma once

#include <vector>

#include "core/base/Signal.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"

namespace engine {
class Canvas;
}

class CanvasHelper : public engine::Cloneable<CanvasHelper> {
public:
    static inline std::vector<engine::Handle<CanvasHelper>> helpers;
    static inline Pavane::Quillet::Base::Signal<> OnResolutionOrOrientationChanged;
    static inline bool screenChangeVarsInitialized = false;
    static inline bool lastOrientationPortrait = true;
    static inline engine::Vec2 lastResolution;
    static inline engine::Rect lastSafeArea;

    engine::Handle<engine::Canvas> canvas;
    engine::NodeRef rectTransform;
    engine::NodeRef safeAreaTransform;

    // The "SafeArea" child's anchors from the safe area over the screen's pixel size.
    void ApplySafeArea();
    void ReadFields(const engine::FieldReader& fields) { fields.RequireOnly({"type"}); }

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static void SafeAreaChanged();
    static void ResolutionChanged();
    static void Record();
};
