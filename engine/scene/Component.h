// A behaviour attached to a node. The engine calls its hooks:
//   OnWake     once, when the component first sits on a node that is active in
//              the hierarchy: inside AddComponent for an active node, else at the
//              node's first activation (or its scene's activation).
//   OnEnable   after OnWake, and whenever it becomes enabled and active again.
//   OnStart    once, in the per-frame phase, before its first OnUpdate.
//   OnUpdate   every frame while enabled and active.
//   OnDisable  when it stops being enabled and active (SetEnabled(false), a node
//              or an ancestor deactivated, or before OnDestroy).
//   OnDestroy  when destroyed, if it ever woke. Destroy() defers this to the end
//              of the frame; DestroyImmediate() does it at once.
//   OnApplicationPause  while enabled and active, when the game goes to the
//              background (true) or comes back (false); see Application.h.
// An exception thrown by a hook is logged as an error and the frame goes on.
//
// Routines started on a component are owned by it: they stop (their frames are
// destroyed, never resumed) when the component is destroyed or its node stops
// being active in the hierarchy. SetEnabled(false) alone does not stop them.
//
// Node clone copies components through Clone(); derive from Cloneable<Self>
// (Cloneable.h) to get it from the copy constructor.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Object.h"

namespace engine {

class Node;

class Component : public Object {
public:
    ~Component() override;

    // The node it is attached to. Every component reachable through the API is attached.
    Node& GetNode() const { return *node_; }
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, woken and on a node active in the hierarchy: it gets OnUpdate.
    bool IsActiveAndEnabled() const { return notifiedEnabled_; }

    // First component of type T on the same node, or null.
    template <class T>
    T* GetComponent() const;

    // Runs `routine` at once up to its first wait (an exception thrown before it
    // passes to the caller) and then from the loop's routine phase. A component
    // whose node is inactive in the hierarchy refuses with a warning and answers
    // an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // A copy for node clone: same type and field values, attached to nothing.
    virtual std::unique_ptr<Component> Clone() const = 0;

protected:
    Component() = default;
    // Copies the enabled flag; the copy is attached to nothing and has not woken.
    Component(const Component& other);

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class SceneManager;

    // Brings OnEnable/OnDisable in line with the current state.
    void RefreshEnabled();
    void Wake();
    void RunStart();
    void RunUpdate();
    void RunDestroy();
    void RunApplicationPause(bool paused);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool started_ = false;
    bool notifiedEnabled_ = false;
    bool destroying_ = false;
};

}  // namespace engine

#include "engine/scene/Node.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}
}  // namespace engine
