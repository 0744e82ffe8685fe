// The narrow parts of the game screen its collaborators use: its root (a
// rebuild replaces it), the full-screen input blocker, and delayed actions
// owned by the root. A collaborator gets these, never the screen itself.
#pragma once
#include <functional>
#include <memory>

#include "engine/runtime/RoutineHandle.h"

namespace engine {
class Node;
}

namespace play {

struct ScreenParts {
    // The screen's root, or null before it is built and after it is gone.
    std::function<engine::Node*()> root;
    // Shows or hides the full-screen input blocker.
    std::function<void(bool on)> inputMask;
    // A delayed action owned by the root: it never runs once the root is gone.
    std::function<engine::RoutineHandle(float seconds, std::function<void()> action)> delay;
};

// A weak handle on its owner's life: a callback holding Weak() runs only while
// the owner stands.
class LifeToken {
public:
    std::weak_ptr<void> Weak() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace play
