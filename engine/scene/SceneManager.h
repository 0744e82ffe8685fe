// The loaded scenes, the persistent scene, scene loading (at once or
// asynchronously with held activation), the per-frame dispatch to components
// and the deferred destroys. Loading a scene replaces every loaded scene except
// the persistent one: their nodes are destroyed (hooks run), then the new scene
// activates (its components wake and enable). Scene templates are read through
// TemplateLoader from "Scenes/<name>".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

class Component;

class SceneManager {
public:
    // Starts with one empty loaded scene, "Untitled", as the active scene.
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Scene& ActiveScene() { return *scenes_.back(); }
    Scene& PersistentScene() { return *persistent_; }
    // Loaded scenes in load order, then the persistent scene.
    std::vector<Scene*> LoadedScenes() const;

    // Replaces the loaded scenes with the scene built from its template, at once.
    // On a missing or bad template: logged, the old scene stays, null.
    Scene* LoadScene(std::string_view name);
    // Replaces the loaded scenes with a new empty scene (tests, code-built scenes).
    Scene& LoadEmptyScene(std::string name);
    // Starts an asynchronous load; it advances in the loop's scene-load phase.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    // Moves the node's root into the persistent scene, so it survives scene loads.
    void DontDestroyOnLoad(Node& node);

    // First live component of type T (not pending destroy) in the loaded scenes,
    // searching inactive nodes too with includeInactive.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Deferred to the end of the frame; a second call before then changes nothing.
    void Destroy(Node& node);
    void Destroy(Component& component);
    // Now: disable and destroy hooks run, then the object is gone.
    void DestroyImmediate(Node& node);
    void DestroyImmediate(Component& component);

    // Loop phases (hooked by the Engine).
    void RunUpdate();
    // OnApplicationPause of every active and enabled component, scene by scene.
    void RaiseApplicationPause(bool paused);
    void RunSceneLoads();
    void RunDestroys();
    // Destroys every scene's nodes, the persistent ones too.
    void UnloadAll();

private:
    struct PendingLoad;

    Scene* Activate(std::unique_ptr<Scene> scene);
    void DestroyRoots(Scene& scene);
    static void MarkPending(Node& node);

    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, non-persistent; back() is active
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<PendingLoad>> loads_;
    std::vector<NodeRef> destroyNodes_;
    std::vector<Handle<Component>> destroyComponents_;
};

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* scene : LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            for (T* t : scene->Root(i)->GetComponentsInChildren<T>(includeInactive)) {
                if (!t->IsDestroyPending() && !t->GetNode().IsDestroyPending()) out.push_back(t);
            }
        }
    }
    return out;
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
