// Null-safe shorthands over the live engine's scene manager, for game code.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Component;
class Node;

// Deferred to the end of the frame (the loop's destroy phase). Null is ignored.
void Destroy(Node* node);
void Destroy(Component* component);
// At once: OnDisable and OnDestroy run, then the object is gone.
void DestroyImmediate(Node* node);
void DestroyImmediate(Component* component);
// Moves the node's root into the persistent scene.
void DontDestroyOnLoad(Node* node);

// A new root node in the active scene.
Node* CreateNode(std::string name);
// Clones `original` under `parent` (null: a root of the active scene); the
// clone wakes when it lands active.
Node* Instantiate(const Node& original, Node* parent = nullptr);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Get().Scenes().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
