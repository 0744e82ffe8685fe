// The burst, the rest and the flight of the currency icons.
#include "ui/effects/UICurrencyCollect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/resource/IndexManager.h"
#include "core/util/TaggedNodes.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TemplateLoader.h"

namespace Pavane::Quillet::UI {
namespace {

// A point drawn evenly from the unit disc.
engine::Vec2 InsideUnitCircle() {
    // The square root evens out the density, as area grows with the square of the radius: a draw
    // of 0.25 gives radius 0.5, so a quarter of the points fall in the inner quarter of the area.
    // Without it they would crowd the centre.
    const float radius = std::sqrt(engine::Random::Cosmetics().Value());
    const float angle = engine::Random::Cosmetics().Value() * 2.0f * std::numbers::pi_v<float>;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

engine::Vec3 Lerp(engine::Vec3 from, engine::Vec3 to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

// A total of 0 or less counts as finished, which also avoids dividing by zero. A late frame is
// capped: 0.55 of 0.5 gives 1, so icons do not overshoot.
float Fraction(float elapsed, float total) { return total > 0 ? std::clamp(elapsed / total, 0.0f, 1.0f) : 1.0f; }

float FrameSeconds() { return static_cast<float>(engine::Engine::Get().Time().DeltaTime()); }

// A new icon from its template in the name index, under the holder; null when there is none.
engine::Node* AddIcon(engine::Node& holder, const std::string& name) {
    const std::string path = IndexManager::Instance().getPrefabPath(name);
    if (path.empty()) return nullptr;
    auto tree = engine::TemplateLoader::Load(path);
    return tree ? holder.AddChild(std::move(tree)) : nullptr;
}

}  // namespace

// The routine handle, the holder and _startPos keep their defaults, so stopping the copy cannot
// touch the original's effect.
UICurrencyCollect::UICurrencyCollect(const UICurrencyCollect& other)
    : engine::Cloneable<UICurrencyCollect>(other),
      maxIcon(other.maxIcon),
      minIcon(other.minIcon),
      maxCurrency(other.maxCurrency),
      range(other.range),
      timeToBoom(other.timeToBoom),
      timeToStop(other.timeToStop),
      timeToCollect(other.timeToCollect),
      iconTemplates(other.iconTemplates),
      prefebIdx(other.prefebIdx) {}

void UICurrencyCollect::ReadFields(const engine::FieldReader& f) {
    f.RequireOnly({"type", "maxIcon", "minIcon", "maxCurrency", "range", "timeToBoom", "timeToStop", "timeToCollect",
                   "iconTemplates"});
    maxIcon = f.Int("maxIcon", maxIcon);
    minIcon = f.Int("minIcon", minIcon);
    maxCurrency = f.Int("maxCurrency", maxCurrency);
    range = f.Float("range", range);
    timeToBoom = f.Float("timeToBoom", timeToBoom);
    timeToStop = f.Float("timeToStop", timeToStop);
    timeToCollect = f.Float("timeToCollect", timeToCollect);
    if (const auto* names = f.Raw("iconTemplates")) {
        if (!names->is_array()) f.Fail("iconTemplates", "expected a list of template names");
        for (const auto& name : *names) {
            if (!name.is_string()) f.Fail("iconTemplates", "expected a list of template names");
            iconTemplates.push_back(name.get<std::string>());
        }
    }
}

// Taken once: later bursts start from this spot even if the node has moved since.
void UICurrencyCollect::OnStart() { _startPos = GetNode().WorldPosition(); }

// Null only when the list is empty. With three names, index 2 gives the third, while 3 or -1 gives
// the first. The pointer leads into iconTemplates, so it holds only while that list is unchanged.
const std::string* UICurrencyCollect::IconTemplate() const {
    if (iconTemplates.empty()) return nullptr;
    const bool valid = prefebIdx >= 0 && prefebIdx < static_cast<int>(iconTemplates.size());
    return &iconTemplates[valid ? static_cast<std::size_t>(prefebIdx) : 0];
}

void UICurrencyCollect::BoombToCollectCurrency(int index, float rangeRate, engine::Vec3 to) {
    if (ani.IsRunning()) return;
    engine::Node* canvas = FindNodeWithTag(kCanvasTag);
    if (canvas == nullptr) {
        engine::LogWarning("UICurrencyCollect: no object tagged \"UICanvas\" to hold the icons");
        return;
    }
    // Set only after both checks, so a refused call leaves the index as it was.
    prefebIdx = index;
    engine::Node* holder = canvas->CreateChild("parentOfCurrency");
    holder->SetLayer(kUiLayer);
    holder->Rect().localScale = {1, 1, 1};
    holder->SetLocalPosition(_startPos);
    // Must be stored before the routine starts, because Effect takes its holder from here.
    parentOfCurrency = holder;
    // The fraction is dropped: a rangeRate of 1 gives 35 icons, 0.5 gives 17 (from 17.5), and a
    // negative rate gives none.
    const int count = std::max(0, static_cast<int>(rangeRate * kIconsPerRangeRate));
    ani = StartRoutine(Effect(count, rangeRate, to));
}

void UICurrencyCollect::StopAni() {
    // A leftover holder is enough to go on, even when no routine runs any more.
    if (!ani.IsRunning() && !parentOfCurrency) return;
    // The routine is stopped before its holder and icons are destroyed, so it cannot go on to move
    // them.
    StopAllRoutines();
    ani = {};
    engine::DestroyImmediate(parentOfCurrency.Get());
    parentOfCurrency.Reset();
}

// With the default times an effect lasts about 0.5 + 0.3 + 0.6 = 1.4 s. With no icons it still
// runs through the waits and then removes the holder.
engine::Routine UICurrencyCollect::Effect(int count, float rangeRate, engine::Vec3 to) {
    // No lambdas and no if-declarations live across the waits below (see ViewUtils.h).
    std::vector<engine::NodeRef> icons;
    const std::string* name = IconTemplate();
    engine::Node* holder = parentOfCurrency.Get();
    for (int i = 0; name != nullptr && holder != nullptr && i < count; ++i) {
        engine::Node* icon = AddIcon(*holder, *name);
        // Each icon uses the same template, so one failure ends the loop; those already made still
        // fly.
        if (icon == nullptr) break;
        icon->SetActive(true);
        icon->SetWorldPosition(holder->WorldPosition());
        icons.emplace_back(icon);
    }

    // Burst: each icon eases out towards its own point of the disc.
    std::vector<engine::Vec3> targets;
    for (const auto& icon : icons) {
        const engine::Vec3 from = icon->WorldPosition();
        // rangeRate scales the spread as well as the count: at 0.5 the default radius of 200
        // becomes 100.
        const engine::Vec2 offset = InsideUnitCircle() * (range * rangeRate);
        targets.push_back({from.x + offset.x, from.y + offset.y, from.z});
    }
    float elapsed = 0;
    while (elapsed < timeToBoom) {
        elapsed += FrameSeconds();
        const float t = Fraction(elapsed, timeToBoom);
        for (std::size_t i = 0; i < icons.size(); ++i) {
            engine::Node* icon = icons[i].Get();
            // Starts from the current position, so each frame covers a share t of what is left;
            // this makes the ease-out. Steps of 0.1 s over 0.5 s give t = 0.2, 0.4, 0.6, 0.8, 1
            // and cover 20%, 52%, 81%, 96% and 100% of the way. The last t is 1, so the icon lands
            // on its target.
            if (icon != nullptr) icon->SetWorldPosition(Lerp(icon->WorldPosition(), targets[i], t));
        }
        co_await engine::NextFrame();
    }

    co_await engine::WaitForSeconds(timeToStop);

    // Flight: all together, in a straight line, to `to`.
    std::vector<engine::Vec3> starts;
    // A lost icon gets a filler entry, so that starts[i] still belongs to icons[i].
    for (const auto& icon : icons) starts.push_back(icon ? icon->WorldPosition() : to);
    elapsed = 0;
    while (elapsed < timeToCollect) {
        elapsed += FrameSeconds();
        const float t = Fraction(elapsed, timeToCollect);
        for (std::size_t i = 0; i < icons.size(); ++i) {
            engine::Node* icon = icons[i].Get();
            // Measured from the fixed start, unlike the burst, so the speed is even: at t = 0.5
            // the icon is halfway.
            if (icon != nullptr) icon->SetWorldPosition(Lerp(starts[i], to, t));
        }
        co_await engine::NextFrame();
    }

    // The icons are children of the holder and go with it.
    engine::Destroy(parentOfCurrency.Get());
    parentOfCurrency.Reset();
    // Clearing the handle marks the effect as over, so the next call is accepted.
    ani = {};
}

}  // namespace Pavane::Quillet::UI
