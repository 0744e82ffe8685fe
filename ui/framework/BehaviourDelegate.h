// The component the manager puts on every screen root so that the root's
// engine moments, above all its real destruction, reach the screen.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Cloneable.h"

class UIBase;

class BehaviourDelegate : public engine::Cloneable<BehaviourDelegate> {
public:
    using Action = std::function<void()>;

    // The screen whose root carries it; kept alive until the root is gone so
    // its OnDestroyRoot can run.
    std::shared_ptr<UIBase> uIBase;

    void RegisterAwake(Action action) { _OnAwake = std::move(action); }
    void RegisterStart(Action action) { _OnStart = std::move(action); }
    void RegisterOnUpdate(Action action) { _OnUpdate = std::move(action); }
    void RegisterOnEnable(Action action) { _OnEnable = std::move(action); }
    void RegisterOnDisable(Action action) { _OnDisable = std::move(action); }
    void RegisterOnDestory(Action action) { _OnDestroy = std::move(action); }
    void UnregisterAwake() { _OnAwake = nullptr; }
    void UnregisterStartDelegate() { _OnStart = nullptr; }
    void UnregisterUpdate() { _OnUpdate = nullptr; }
    void UnregisterEnableDelegate() { _OnEnable = nullptr; }
    void UnregisterDisableDelegate() { _OnDisable = nullptr; }
    void UnregisterDestroyDelegate() { _OnDestroy = nullptr; }

    BehaviourDelegate() = default;
    // A copied root is not the screen's root: the copy carries no screen and no actions.
    BehaviourDelegate(const BehaviourDelegate&) : engine::Cloneable<BehaviourDelegate>() {}

protected:
    void OnWake() override { Run(_OnAwake); }
    void OnStart() override { Run(_OnStart); }
    void OnUpdate() override { Run(_OnUpdate); }
    void OnEnable() override { Run(_OnEnable); }
    void OnDisable() override { Run(_OnDisable); }
    void OnDestroy() override;

private:
    static void Run(const Action& action) {
        if (action) action();
    }

    Action _OnAwake;
    Action _OnStart;
    Action _OnUpdate;
    Action _OnEnable;
    Action _OnDisable;
    Action _OnDestroy;
};
