// Stand-in for the UI framework's screen base until it lands: a screen is a
// plain object owning one instantiated template, its root. The root carries a
// RootDelegate that keeps the screen alive as long as the root exists, owns
// the screen's delayed tasks (they stop when the root goes) and calls
// OnDestroyRoot when the root is really destroyed. Opening a normal screen
// replaces the previous one. Swap for UIBase / UIManager::ShowUIForm.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace play::pending {

class PendingScreen;

class RootDelegate : public engine::Cloneable<RootDelegate> {
public:
    std::shared_ptr<PendingScreen> screen;
    std::function<void()> onUpdate;

protected:
    void OnUpdate() override;
    void OnDestroy() override;
};

class PendingScreen : public std::enable_shared_from_this<PendingScreen> {
public:
    virtual ~PendingScreen() = default;

    engine::NodeRef root;

    // Instantiates the template the prefab index names for `formName` as a root
    // of the active scene and destroys the previous normal screen's root.
    bool CreateAndAttachRoot(const std::string& formName);
    // The live root, or null.
    engine::Node* Root() const { return root.Get(); }
    // Direct path first, then a depth-first search of each child's subtree.
    engine::Node* FindAChild(std::string_view name) const { return FindAChild(Root(), name); }
    static engine::Node* FindAChild(const engine::Node* parent, std::string_view name);
    template <class T>
    T* FindAChild(std::string_view name) const {
        engine::Node* node = FindAChild(name);
        return node ? node->GetComponent<T>() : nullptr;
    }
    // Destroys the root at the end of the frame.
    void Close();
    // The root was really destroyed: unsubscribe here.
    virtual void OnDestroyRoot() {}
    // Per-frame hook while the root lives.
    virtual void Update() {}

    // A delayed action owned by the root: never runs once the root is gone.
    engine::RoutineHandle Delay(float seconds, std::function<void()> action);
    engine::RoutineHandle StartRoutine(engine::Routine routine);

    // The current normal screen, or null.
    static std::shared_ptr<PendingScreen> Current();

private:
    engine::Handle<RootDelegate> delegate_;
};

}  // namespace play::pending
