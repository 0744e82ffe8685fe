// Screen shape, canvas and camera queries, timing logs and the waiting panel
// of the view utilities.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

#include "core/util/TaggedNodes.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "ui/ViewUtils.h"
#include "ui/framework/SysDefine.h"
#include "ui/framework/UIManager.h"

namespace {

// The longer side over the shorter, whichever way the screen is held.
float AspectRatio() {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    const float shorter = std::min(w, h);
    // 1920x1080 and 1080x1920 both give about 1.78. A side of 0 gives 0 instead of a division by
    // zero, and callers read 0 as "shape unknown".
    return shorter > 0 ? std::max(w, h) / shorter : 0.0f;
}

}  // namespace

// ---- the waiting panel ----

void ViewUtils::ShowWaiting(const std::string& content) {
    UIManager::GetInstance()->ShowWaitingPanel(content, false, true);
}

void ViewUtils::RemoveWaiting() { UIManager::GetInstance()->HideWaitingPanel(false); }

void ViewUtils::RemoveAllWaitings() { UIManager::GetInstance()->HideWaitingPanel(true); }

// ---- screen and platform ----

bool ViewUtils::IsMobilePlatform() {
    // Held as std::string so that == compares the text and not two pointers.
    const std::string platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

bool ViewUtils::IsIpad() {
    const float ratio = AspectRatio();
    // Judged by shape alone: 2048x1536 gives 1.33 and passes on any device, 2560x1600 gives 1.6
    // and does not.
    return ratio > 0 && ratio < 1.55f;
}

bool ViewUtils::IsAround16To10() {
    const float ratio = AspectRatio();
    // 1.55 itself belongs here and not to IsIpad, so no screen passes both tests. 16:9, at 1.78,
    // passes neither.
    return ratio >= 1.55f && ratio <= 1.62f;
}

engine::Vec2 ViewUtils::GetUICanvasReferenceRect() {
    engine::Node* canvas = FindNodeWithTag(SysDefine::SYS_TAG_CANVAS);
    auto* scaler = canvas != nullptr ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    // {0, 0} stands for a missing canvas or scaler, so check it before dividing by it.
    return scaler != nullptr ? scaler->referenceResolution : engine::Vec2{0, 0};
}

engine::Vec2 ViewUtils::GetUISizeInWorld(const engine::Node& rect) {
    if (FindNodeWithTag(SysDefine::SYS_TAG_UICAMERA) == nullptr) {
        engine::LogWarning("ViewUtils.GetUISizeInWorld: no UI camera");
        return {0, 0};
    }
    // The UI camera shows world space as screen pixels (y up): the corners project as they are.
    const auto corners = rect.WorldCorners();
    // Corners 0 and 2 are taken as diagonal opposites: (100, 50) and (300, 150) give {200, 100}.
    // For a turned rectangle this is the extent of the diagonal, not the side lengths.
    return {corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// ---- logs ----

void ViewUtils::TestLog(std::string_view message, int option) {
    try {
        // An option other than 1, 2 or 3 logs nothing.
        switch (option) {
            case 3: engine::LogError(message); break;
            case 2: engine::LogWarning(message); break;
            case 1: engine::LogInfo(message); break;
            default: break;
        }
    } catch (const std::exception& e) {
        engine::LogInfo(e.what());
    }
}

void ViewUtils::LogDeltime(bool inited) {
    if (inited) {
        log_time = std::chrono::system_clock::now();
    } else {
        // The string_view must be spelled out: a bare "" converts to bool before it converts to
        // string_view, so it would pick this overload with true and only reset the clock.
        LogDeltime(std::string_view(""));
    }
}

void ViewUtils::LogDeltime(std::string_view msg) {
    const auto span = std::chrono::system_clock::now() - log_time;
    // Ticks are 100 nanoseconds long, so 1.5 s is logged as 15000000.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(span);
    const double seconds = std::chrono::duration<double>(span).count();
    engine::LogInfo(std::string(msg) + " " + std::to_string(ticks.count()));
    engine::LogInfo(std::string(msg) + " " + std::to_string(seconds));
    // Read again after the logging, so the time spent writing both lines is not counted in the
    // next span.
    log_time = std::chrono::system_clock::now();
}
