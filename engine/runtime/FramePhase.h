// The phases of one frame, in the order they run. Layers hook into a phase
// through FrameLoop::Add; the engine itself fills FixedUpdate, Update,
// Routines, SceneLoad, Destroy and EndOfFrame.
#pragma once

#include <cstddef>

namespace engine {

enum class FramePhase {
    Input,       // poll window and input events
    FixedUpdate, // as many fixed time steps as the frame's time covers (maybe none)
    Update,      // OnStart of new components, then OnUpdate of every live one
    Routines,    // routines and tasks whose wait is over (delayed tasks ride on these)
    Tweens,      // tween stepping
    Http,        // HTTP pump; callbacks on the main thread
    SceneLoad,   // asynchronous scene loads advance and activate
    Destroy,     // deferred destroys carried out
    EndOfFrame,  // routines waiting for the end of the frame
    Render,      // draw and present
};

inline constexpr std::size_t kFramePhaseCount = static_cast<std::size_t>(FramePhase::Render) + 1;

const char* FramePhaseName(FramePhase phase);

}  // namespace engine
