// The narrow parts of the game screen its collaborators use: its root (a
// rebuild replaces it), its nodes by name, the full-screen input blocker, and
// delayed actions owned by the root. A collaborator gets these, never the
// screen itself.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Node.h"
#include "ui/framework/UIBase.h"

namespace engine {
class Node;
}

namespace play {

struct ScreenParts {
    // The screen's root, or null before it is built and after it is gone.
    std::function<engine::Node*()> root;
    // A node of the screen by name, as the screen finds it (logged when missing).
    std::function<engine::Node*(std::string_view name)> find;
    // Shows or hides the full-screen input blocker.
    std::function<void(bool on)> inputMask;
    // A delayed action owned by the root: it never runs once the root is gone.
    std::function<engine::RoutineHandle(float seconds, std::function<void()> action)> delay;

    // The component of a named node, logged as the screen logs it when missing.
    template <class T>
    T* Find(std::string_view name) const {
        engine::Node* node = find(name);
        if (node == nullptr) return nullptr;
        T* component = node->GetComponent<T>();
        if (component == nullptr) UIBase::WarnMissingComponent(name, UIBase::ShortTypeName(typeid(T).name()));
        return component;
    }
};

// A weak handle on its owner's life: a callback holding Weak() runs only while
// the owner stands.
class LifeToken {
public:
    LifeToken() = default;
    // A copy would share the life and a moved-from token would end it at once.
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::weak_ptr<void> Weak() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace play
