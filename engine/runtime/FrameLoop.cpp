// Runs the phases of a frame in order.
#include "engine/runtime/FrameLoop.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/runtime/FrameTime.h"

namespace engine {

// Owned by the loop's phase list; the Registration only watches it, which is why it may outlive
// the loop.
struct FrameLoop::Registration::Entry {
    std::string name;
    Hook hook;
    bool removed = false;
};

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "Input";
        case FramePhase::FixedUpdate: return "FixedUpdate";
        case FramePhase::Update: return "Update";
        case FramePhase::Routines: return "Routines";
        case FramePhase::Tweens: return "Tweens";
        case FramePhase::Http: return "Http";
        case FramePhase::SceneLoad: return "SceneLoad";
        case FramePhase::Destroy: return "Destroy";
        case FramePhase::EndOfFrame: return "EndOfFrame";
        case FramePhase::Render: return "Render";
    }
    return "?";
}

FrameLoop::Registration& FrameLoop::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        // The hook held so far is removed first; otherwise it would stay in its phase with no
        // handle left to remove it.
        Reset();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void FrameLoop::Registration::Reset() {
    if (auto entry = entry_.lock()) {
        // Only marked here, as the loop may be walking the list; RunFrame erases it on its next
        // pass over the phase. Clearing the hook releases its captures without waiting for that.
        entry->removed = true;
        entry->hook = nullptr;
    }
    entry_.reset();
}

FrameLoop::FrameLoop(FrameTime& time) : time_(time) {}

FrameLoop::Registration FrameLoop::Add(FramePhase phase, std::string name, Hook hook) {
    auto entry = std::make_shared<Registration::Entry>();
    entry->name = std::move(name);
    entry->hook = std::move(hook);
    phases_[static_cast<std::size_t>(phase)].push_back(entry);
    return Registration(entry);
}

void FrameLoop::RunFrame() {
    time_.BeginFrame();
    for (std::size_t i = 0; i < kFramePhaseCount; ++i) {
        // The cast relies on the phases being numbered from 0 without gaps, in the order they run.
        current_ = static_cast<FramePhase>(i);
        auto& hooks = phases_[i];
        std::erase_if(hooks, [](const auto& e) { return e->removed; });
        // Hooks may add to this phase while it runs, which could reallocate the list, so a copy is
        // walked. A hook added to the running phase waits for the next frame; one added to a later
        // phase still runs in this frame.
        const auto snapshot = hooks;
        for (const auto& entry : snapshot) {
            // Catches a hook removed by an earlier one in this pass, which the copy still lists.
            if (entry->removed || !entry->hook) continue;
            try {
                entry->hook();
            } catch (const std::exception& e) {
                LogError(std::string("frame hook '") + entry->name + "' in phase " + FramePhaseName(*current_) +
                         " threw: " + e.what());
            } catch (...) {
                LogError(std::string("frame hook '") + entry->name + "' threw a non-standard exception");
            }
        }
    }
    current_.reset();
}

}  // namespace engine
