// A scene: an ordered list of root nodes it owns. A scene being loaded is not
// yet loaded: its nodes are inactive in the hierarchy and nothing in it has
// woken until the scene manager activates it. Scenes are made and owned by the
// SceneManager; the persistent scene holds the nodes that survive scene loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Scene {
public:
    Scene(std::string name, bool persistent);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    bool IsPersistent() const { return persistent_; }

    std::size_t RootCount() const { return roots_.size(); }
    Node* Root(std::size_t index) const;
    // First root of that name, or null.
    Node* FindRoot(std::string_view name) const;
    // "Root/A/B": a root by name, then the direct path below it.
    Node* Find(std::string_view path) const;

    // A new active root node, last in order.
    Node* CreateRoot(std::string name);
    // Takes a detached node as the last root; wakes what becomes active.
    Node* AddRoot(std::unique_ptr<Node> node);

private:
    friend class Node;
    friend class SceneManager;

    std::string name_;
    bool persistent_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
