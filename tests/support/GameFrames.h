// The frame loop's HTTP phase as the game's start-up fills it (the shared
// HTTP client's pump, then the patch system's package work), plus a helper
// that steps frames until a condition holds, with a hang guard.
#pragma once

#include <functional>
#include <vector>

#include "core/patch/PatchSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "support/HttpTestServer.h"

namespace test {

class GameFrames {
public:
    explicit GameFrames(engine::Engine& engine) : engine_(engine) {
        hooks_.push_back(engine.Loop().Add(engine::FramePhase::Http, "http", [] { engine::HttpClient::Shared().Pump(); }));
        hooks_.push_back(engine.Loop().Add(engine::FramePhase::Http, "patches",
                                           [] { PavaneGameV2::PatchSystem::Instance().Update(); }));
    }

    // Frames of `seconds` of game time until `done` holds; false when the guard ran out.
    bool Until(const std::function<bool()>& done, double seconds = 0.016) {
        return RunFramesUntil(done, [this, seconds] { engine_.StepFrames(1, seconds); });
    }

private:
    engine::Engine& engine_;
    std::vector<engine::FrameLoop::Registration> hooks_;
};

}  // namespace test
