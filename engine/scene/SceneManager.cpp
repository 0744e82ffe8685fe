// Scenes, loading, per-frame dispatch and destruction of nodes and components.
#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateLoader.h"

namespace engine {
namespace {

// Progress shown by a load whose scene is built but not yet activated.
constexpr float kHeldProgress = 0.9f;

void StopRoutinesOf(const Component& c) {
    if (auto* engine = Engine::TryGet()) engine->Routines().StopOwnedBy(c);
}

// Walks depth first, a node's components before its children. An inactive node cuts off its whole
// subtree. Handles are collected rather than pointers because the hooks run later may destroy
// components still on the list.
void CollectLive(const Node& node, std::vector<Handle<Component>>& out) {
    if (!node.ActiveSelf()) return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.ComponentAt(i);
        if (c->IsActiveAndEnabled()) out.emplace_back(c);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectLive(*node.Child(i), out);
}

}  // namespace

// One queued load. The scene stays null until its template has been built, and op is shared with
// the caller of LoadSceneAsync.
struct SceneManager::PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    std::unique_ptr<Scene> scene;
};

// A loaded scene is needed from the start because ActiveScene dereferences scenes_.back().
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)) {
    persistent_->loaded_ = true;
    auto first = std::make_unique<Scene>("Untitled", false);
    first->loaded_ = true;
    scenes_.push_back(std::move(first));
}

// Defined here because PendingLoad is complete only in this file.
SceneManager::~SceneManager() = default;

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) {
        // While Activate is destroying the old scenes, the new one is already in scenes_ but not
        // loaded, so it is left out of dispatch and lookups.
        if (s->loaded_) out.push_back(s.get());
    }
    out.push_back(persistent_.get());
    return out;
}

// ---- loading ----

namespace {
std::unique_ptr<Scene> BuildScene(std::string_view name, std::string& error) {
    const TemplateDocument doc = TemplateLoader::Read("Scenes/" + std::string(name));
    if (!doc.json) {
        error = doc.error;
        return nullptr;
    }
    auto roots = TemplateLoader::BuildScene(*doc.json, doc.file, &error);
    if (!roots) return nullptr;
    auto scene = std::make_unique<Scene>(std::string(name), false);
    for (auto& root : *roots) scene->AddRoot(std::move(root));  // not loaded yet: nothing wakes
    return scene;
}
}  // namespace

Scene* SceneManager::Activate(std::unique_ptr<Scene> scene) {
    // The new scene becomes the active one first, so nodes made by the old
    // scene's destroy hooks land in it; then the old scenes go; then it wakes.
    auto old = std::move(scenes_);
    scenes_.clear();
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    for (auto& s : old) DestroyRoots(*s);
    old.clear();
    raw->loaded_ = true;
    // Handles again: waking one root can run code that destroys another. A root that has gone
    // reads absent and is skipped.
    std::vector<NodeRef> roots;
    for (const auto& r : raw->roots_) roots.emplace_back(r.get());
    for (const auto& r : roots) {
        if (r && r->ActiveInHierarchy()) r->PropagateActivation();
    }
    return raw;
}

Scene* SceneManager::LoadScene(std::string_view name) {
    std::string error;
    // The template is built in full before Activate touches the current scenes, so a failure costs
    // nothing but the log line.
    auto scene = BuildScene(name, error);
    if (!scene) {
        LogError("scene '" + std::string(name) + "' not loaded: " + error);
        return nullptr;
    }
    return Activate(std::move(scene));
}

Scene& SceneManager::LoadEmptyScene(std::string name) {
    return *Activate(std::make_unique<Scene>(std::move(name), false));
}

// Only queues the request; reading and building happen in RunSceneLoads.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto load = std::make_unique<PendingLoad>();
    load->name = std::string(name);
    load->op = std::make_shared<AsyncOperation>();
    auto op = load->op;
    loads_.push_back(std::move(load));
    return op;
}

void SceneManager::RunSceneLoads() {
    // One load at a time, in the order they were asked for.
    while (!loads_.empty()) {
        PendingLoad& load = *loads_.front();
        if (!load.scene) {
            std::string error;
            load.scene = BuildScene(load.name, error);
            if (!load.scene) {
                LogError("scene '" + load.name + "' not loaded: " + error);
                // Erasing the entry destroys the PendingLoad that load refers to, so op is copied
                // out first. A failed load does not use up the frame: with a bad A and a good B
                // queued, one call fails A and goes on to build B.
                auto op = load.op;
                loads_.erase(loads_.begin());
                op->Finish(op->progress_, error.empty() ? "not loaded" : error);
                continue;
            }
            load.op->progress_ = kHeldProgress;
        }
        // A held load stays at the front with its scene built. Later calls skip the build and test
        // the flag again, and loads queued behind it wait.
        if (!load.op->allowActivation_) return;
        auto op = load.op;
        // The scene is taken out before the erase for the same reason as op, and the entry has
        // left the queue before Activate runs any hooks.
        auto scene = std::move(load.scene);
        loads_.erase(loads_.begin());
        Activate(std::move(scene));
        op->Finish(1.0f, "");
        return;  // the next load starts in the next frame
    }
}

// ---- persistence and lookups ----

void SceneManager::DontDestroyOnLoad(Node& node) {
    Node& root = node.Root();
    if (root.scene_ == nullptr) {
        LogError("DontDestroyOnLoad: '" + root.Name() + "' is not in a scene");
        return;
    }
    if (root.scene_ == persistent_.get() || root.destroying_) return;
    // Moving between two loaded scenes leaves the activity unchanged, so no hooks need to run. A
    // root taken from a scene that is not yet loaded can become active by the move, and then it
    // must wake.
    const bool before = root.ActiveInHierarchy();
    auto owned = root.Release();
    root.scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
    if (root.ActiveInHierarchy() != before) root.PropagateActivation();
}

// ---- per-frame dispatch ----

void SceneManager::RunUpdate() {
    // The list is fixed before any hook runs, so a component added by a hook waits for the next
    // frame. Two passes let every listed component get its RunStart before the first RunUpdate;
    // one destroyed in between is skipped.
    std::vector<Handle<Component>> live;
    for (Scene* scene : LoadedScenes()) {
        for (const auto& root : scene->roots_) CollectLive(*root, live);
    }
    for (const auto& h : live) {
        if (Component* c = h.Get()) c->RunStart();
    }
    for (const auto& h : live) {
        if (Component* c = h.Get()) c->RunUpdate();
    }
}

void SceneManager::RaiseApplicationPause(bool paused) {
    // Same snapshot as in RunUpdate, since pause hooks may also destroy components.
    std::vector<Handle<Component>> live;
    for (Scene* scene : LoadedScenes()) {
        for (const auto& root : scene->roots_) CollectLive(*root, live);
    }
    for (const auto& h : live) {
        if (Component* c = h.Get()) c->RunApplicationPause(paused);
    }
}

// ---- destruction ----

void SceneManager::MarkPending(Node& node) {
    // Marking the whole subtree hides it from FindObjectsOfType at once. It also makes a later
    // Destroy of a descendant return early, so destroying A and then its child B queues A alone.
    node.destroyPending_ = true;
    for (auto& c : node.components_) c->destroyPending_ = true;
    for (auto& child : node.children_) MarkPending(*child);
}

void SceneManager::Destroy(Node& node) {
    if (node.destroyPending_ || node.destroying_) return;
    MarkPending(node);
    destroyNodes_.emplace_back(&node);
}

void SceneManager::Destroy(Component& component) {
    if (component.destroyPending_ || component.destroying_) return;
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

void SceneManager::DestroyImmediate(Node& node) {
    if (node.destroying_) return;
    // A detached tree belongs to whoever holds its unique_ptr, so there is no parent or scene to
    // take it from.
    if (node.parent_ == nullptr && node.scene_ == nullptr) {
        LogError("DestroyImmediate: '" + node.Name() + "' is detached; its owner frees it");
        return;
    }
    node.MarkDestroying();
    std::vector<Handle<Component>> components;
    node.CollectComponents(components);
    // The whole subtree is disabled before the first RunDestroy, so a destroy hook does not meet
    // siblings that are still enabled. The handle is tested again after RefreshEnabled because a
    // disable hook may have destroyed the component.
    for (const auto& h : components) {
        if (Component* c = h.Get()) {
            c->RefreshEnabled();
            if (h) StopRoutinesOf(*c);
        }
    }
    for (const auto& h : components) {
        if (Component* c = h.Get()) c->RunDestroy();
    }
    // Anchors go after the last hook and before the memory, so handles already read absent while
    // the tree is being freed. The tree dies with owned at the end of this function.
    node.ReleaseAnchors();
    auto owned = node.Release();
}

void SceneManager::DestroyImmediate(Component& component) {
    if (component.destroying_) return;
    // Set before any hook, so a hook that destroys this component again returns at the check
    // above.
    component.destroying_ = true;
    Handle<Component> handle(&component);
    component.RefreshEnabled();
    StopRoutinesOf(component);
    component.RunDestroy();
    component.ReleaseAnchor();
    auto& list = component.node_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            // Ownership moves to a local before the erase, so the destructor runs at return, when
            // the list no longer holds the entry.
            auto owned = std::move(*it);
            list.erase(it);
            return;
        }
    }
}

void SceneManager::RunDestroys() {
    // Destroy hooks may ask for more destroys: carry those out in this frame too.
    while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
        // The queues are moved into locals because hooks may append to the members while these
        // loops run. An entry whose object went earlier, such as a component removed in the first
        // loop together with its node's queue entry still waiting, is resolved through its handle.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        for (const auto& h : components) {
            if (Component* c = h.Get()) DestroyImmediate(*c);
        }
        for (const auto& h : nodes) {
            if (Node* n = h.Get()) DestroyImmediate(*n);
        }
    }
}

// Iterates over handles because DestroyImmediate removes roots from roots_ and a hook may destroy
// other roots. The final clear drops whatever the hooks left or added.
void SceneManager::DestroyRoots(Scene& scene) {
    std::vector<NodeRef> roots;
    for (const auto& r : scene.roots_) roots.emplace_back(r.get());
    for (const auto& r : roots) {
        if (Node* n = r.Get()) DestroyImmediate(*n);
    }
    scene.loaded_ = false;
    scene.roots_.clear();
}

void SceneManager::UnloadAll() {
    // Waiting loads go first, which frees scenes that were built but never activated.
    loads_.clear();
    for (auto& s : scenes_) DestroyRoots(*s);
    DestroyRoots(*persistent_);
    // Nothing queued is still worth running, since every scene's roots have been destroyed.
    destroyNodes_.clear();
    destroyComponents_.clear();
}

}  // namespace engine
