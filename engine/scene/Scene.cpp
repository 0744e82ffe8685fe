// Root list of a scene.
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Scene::Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}

// Defined here, where Node is a complete type, because destroying the owned roots needs its
// destructor.
Scene::~Scene() = default;

Node* Scene::Root(std::size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

Node* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : roots_) {
        if (r->Name() == name) return r.get();
    }
    return nullptr;
}

// "Root/A/B" splits at index 4: FindRoot gets "Root" and that root searches "A/B". Without a
// slash, substr takes the whole path and the root itself is the answer.
Node* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    Node* root = FindRoot(path.substr(0, slash));
    if (root == nullptr || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

Node* Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<Node>(std::move(name))); }

Node* Scene::AddRoot(std::unique_ptr<Node> node) {
    if (!node) return nullptr;
    if (node->parent_ != nullptr || node->scene_ != nullptr) {
        LogError("AddRoot: node '" + node->Name() + "' is already attached");
        return nullptr;
    }
    Node* raw = node.get();
    // The back pointer is set before the activity check, since a root in a scene that is not
    // loaded counts as inactive and must not wake here.
    raw->scene_ = this;
    roots_.push_back(std::move(node));
    if (raw->ActiveInHierarchy()) raw->PropagateActivation();
    return raw;
}

}  // namespace engine
