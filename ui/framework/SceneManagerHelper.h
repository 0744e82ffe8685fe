// A scene loader with a smoothed progress value: the shown progress creeps
// towards the load's own (0.05 a frame up to 0.9, then 0.01 a frame to 1),
// and the new scene activates once it gets there. The screen manager's
// waiting panel shows "加载中……" meanwhile. The helper keeps itself across
// that load.
#pragma once

#include <memory>
#include <string>

#include "core/base/vorn3d/TarnSceneSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/AsyncOperation.h"

class SceneManagerHelper : public Vorn3D::TarnSceneSingleton<SceneManagerHelper> {
public:
    static constexpr const char* kWaitingText = "加载中……";

    std::shared_ptr<engine::AsyncOperation> async;
    float currentProgress = 0;
    float targetProgress = 0;
    std::string sceneName;

    void StartLoadScene(std::string name);
    void OnProgress(float) {}

protected:
    void OnStart() override;

private:
    engine::Routine LoadScene();
};
