// Depth-first tag search over the loaded scenes.
#include "core/util/TaggedNodes.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

// Walks each loaded scene's roots in order and stops at the first match, testing a node before its
// children.
engine::Node* Search(engine::Node& node, std::string_view tag) {
    // Returning here skips the whole subtree, so children of a node being destroyed are not found
    // either.
    if (node.IsDestroyPending()) return nullptr;
    if (node.Tag() == tag) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (auto* found = Search(*node.Child(i), tag)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Node* FindNodeWithTag(std::string_view tag) {
    auto* engine = engine::Engine::TryGet();
    // With no engine there are no scenes to search, so the answer is null.
    if (engine == nullptr) return nullptr;
    for (engine::Scene* scene : engine->Scenes().LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            if (auto* found = Search(*scene->Root(i), tag)) return found;
        }
    }
    return nullptr;
}
