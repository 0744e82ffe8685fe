// Shorthands over the live engine's scenes.
#include "engine/scene/Objects.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

// The deferred forms only mark and queue the object, so the pointer stays usable until the destroy
// phase. The DestroyImmediate forms may have freed it by the time they return.
void Destroy(Node* node) {
    if (node != nullptr) Engine::Get().Scenes().Destroy(*node);
}

void Destroy(Component* component) {
    if (component != nullptr) Engine::Get().Scenes().Destroy(*component);
}

void DestroyImmediate(Node* node) {
    if (node != nullptr) Engine::Get().Scenes().DestroyImmediate(*node);
}

void DestroyImmediate(Component* component) {
    if (component != nullptr) Engine::Get().Scenes().DestroyImmediate(*component);
}

void DontDestroyOnLoad(Node* node) {
    if (node != nullptr) Engine::Get().Scenes().DontDestroyOnLoad(*node);
}

// The returned pointer does not own the node; the scene does.
Node* CreateNode(std::string name) { return Engine::Get().Scenes().ActiveScene().CreateRoot(std::move(name)); }

// The clone is detached until AddChild or AddRoot takes ownership, so it can only wake at that
// point.
Node* Instantiate(const Node& original, Node* parent) {
    auto clone = original.Clone();
    if (parent != nullptr) return parent->AddChild(std::move(clone));
    return Engine::Get().Scenes().ActiveScene().AddRoot(std::move(clone));
}

}  // namespace engine
