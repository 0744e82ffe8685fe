// A burst of currency icons that spread out around the component's spot,
// rest a moment, and fly together to a point (a counter), then vanish:
//   collect->BoombToCollectCurrency(0, 1.0f, counterIcon->WorldPosition());
// The icons (rangeRate x 35 of them) are made from `iconTemplates` (template
// names or paths; the one at the index asked for, else the first) under a new
// node "parentOfCurrency" below the object tagged "UICanvas". One effect at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"

namespace Pavane::Quillet::UI {

class UICurrencyCollect : public engine::Cloneable<UICurrencyCollect> {
public:
    static constexpr int kIconsPerRangeRate = 35;
    static constexpr int kUiLayer = 5;
    static constexpr const char* kCanvasTag = "UICanvas";

    int maxIcon = 0;
    int minIcon = 0;
    int maxCurrency = 0;
    // Burst radius in canvas units at rangeRate 1.
    float range = 200;
    float timeToBoom = 0.5f;
    float timeToStop = 0.3f;
    float timeToCollect = 0.6f;
    std::vector<std::string> iconTemplates;
    int prefebIdx = 0;
    engine::RoutineHandle ani;
    engine::NodeRef parentOfCurrency;

    // Ignored while an effect plays, or when there is no "UICanvas" (logged).
    void BoombToCollectCurrency(int prefebIdx, float rangeRate, engine::Vec3 to);
    void StopAni();
    bool isPlaying() const { return ani.IsRunning(); }
    engine::Vec3 startPos() const { return _startPos; }

    void ReadFields(const engine::FieldReader& fields);

    UICurrencyCollect() = default;
    // A copy starts without an effect of its own.
    UICurrencyCollect(const UICurrencyCollect& other);

protected:
    void OnStart() override;
    // A routine stopped with its node would leave the icons on screen and the
    // effect marked as playing: they go with it.
    void OnDisable() override { StopAni(); }

private:
    engine::Routine Effect(int count, float rangeRate, engine::Vec3 to);
    const std::string* IconTemplate() const;

    engine::Vec3 _startPos{};
};

}  // namespace Pavane::Quillet::UI
