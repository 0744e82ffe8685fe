// Smoothed scene loading under the waiting panel.
#include "ui/framework/SceneManagerHelper.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "ui/framework/UIManager.h"

void SceneManagerHelper::OnStart() { engine::DontDestroyOnLoad(&GetNode()); }

void SceneManagerHelper::StartLoadScene(std::string name) {
    currentProgress = 0;
    targetProgress = 0;
    sceneName = std::move(name);
    UIManager::GetInstance()->ShowWaitingPanel(kWaitingText, false, true);
    StartRoutine(LoadScene());
}

engine::Routine SceneManagerHelper::LoadScene() {
    async = engine::Engine::Get().Scenes().LoadSceneAsync(sceneName);
    async->SetAllowSceneActivation(false);
    while (currentProgress < 0.9f) {
        if (async->Failed()) {
            // The panel would otherwise stay up over the old scene for good.
            UIManager::GetInstance()->HideWaitingPanel(false);
            co_return;
        }
        targetProgress = async->Progress();
        while (currentProgress < targetProgress) {
            currentProgress += 0.05f;
            co_await engine::NextFrame();
        }
        // The load has not moved on yet: give it a frame before looking again.
        if (currentProgress < 0.9f) co_await engine::NextFrame();
    }
    targetProgress = 1;
    while (currentProgress < 1) {
        currentProgress += 0.01f;
        co_await engine::NextFrame();
    }
    async->SetAllowSceneActivation(true);
    UIManager::GetInstance()->HideWaitingPanel(false);
}
