// The ready-made routines.
#include "core/util/CoroutineUtils.h"
#include "core/util/FloatSeconds.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Pavane::Quillet::Util {
namespace {

// A count is paced over this time whatever the distance between the scores.
constexpr double kCountSeconds = 3.0;

// Tweens x and y together from the current x scale and leaves z alone. The node is held through a
// reference that is checked at each step, because it may be destroyed before the tween ends.
void ScaleTo(engine::Node& node, float to) {
    engine::NodeRef ref(&node);
    const float from = node.Rect().localScale.x;
    engine::Tweens::Value(engine::TweenTarget{&node, [ref] { return static_cast<bool>(ref); }}, from, to, 1.0f,
                          [ref](float v) {
                              if (engine::Node* n = ref.Get()) n->Rect().localScale = {v, v, n->Rect().localScale.z};
                          });
}

}  // namespace

// Starts each routine on the host and waits for it before starting the next. The host is looked up
// again each time, as it may be destroyed during a wait; the remaining routines are then dropped.
engine::Routine CoroutineUtils::Chain(engine::Component& host, std::vector<engine::Routine> routines) {
    engine::Handle<engine::Component> owner(&host);
    for (auto& routine : routines) {
        engine::Component* live = owner.Get();
        if (live == nullptr) co_return;
        const engine::RoutineHandle running = live->StartRoutine(std::move(routine));
        co_await running;
    }
}

engine::Routine CoroutineUtils::DelaySeconds(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds(FloatSeconds(delay));
    if (action) action();
}

engine::Routine CoroutineUtils::WaitForSeconds(float time) { co_await engine::WaitForSeconds(FloatSeconds(time)); }

// The action runs before the first wait, and the routine then lasts until the next frame, so a
// chain moves on one frame later.
engine::Routine CoroutineUtils::Do(std::function<void()> action) {
    if (action) action();
    co_await engine::NextFrame();
}

// Cash scores are in hundredths: 1234 becomes "12.34" as cash and "1234" otherwise.
std::string CoroutineUtils::FormatScore(int score, bool isCash) {
    if (!isCash) return std::to_string(score);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(score) / 100.0);
    return text;
}

engine::Routine CoroutineUtils::CountUpToTarget(engine::Text& text, int currentDisplayScore, int targetScore,
                                                bool isCash) {
    engine::Handle<engine::Text> label(&text);
    const engine::FrameTime& time = engine::Engine::Get().Time();
    int score = currentDisplayScore;
    double elapsed = 0;
    // The direction is fixed at the start so that one loop can count up or down. Equal scores skip
    // the loop, and the text is left as it was.
    const bool upward = score < targetScore;
    ScaleTo(text.GetNode(), 1.5f);
    while (upward ? score < targetScore : score > targetScore) {
        elapsed += time.DeltaTime();
        // Straight-line interpolation with the fraction cut off: from 100 to 400, after 1.5
        // seconds, it is 1.5 * 300 / 3 + 100 = 250. Working in double keeps the difference of two
        // distant scores from overflowing int.
        const double value = std::trunc(
            elapsed * (static_cast<double>(targetScore) - currentDisplayScore) / kCountSeconds + currentDisplayScore);
        // Converting a double outside the int range is undefined, so the value is clamped before
        // the cast.
        score = static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
        label->SetText(FormatScore(score, isCash));
        co_await engine::NextFrame();
        // The text may be destroyed during the wait, so the handle is tested before the label is
        // used again.
        if (!label) co_return;
    }
    ScaleTo(label->GetNode(), 1.0f);
}

}  // namespace Pavane::Quillet::Util
