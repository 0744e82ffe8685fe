// A node of the scene graph: name, tag, layer, active state, an ordered list of
// children it owns, the components it owns, and a rect transform.
//
// Ownership: a node is owned by its parent, or by its scene when it is a root.
// Nodes made by Clone() or the template loader start detached (owned by the
// returned unique_ptr, inactive in the hierarchy, components not yet woken)
// until AddChild / Scene::AddRoot takes them; that is when they wake.
// Everything else keeps a NodeRef.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Affine2D.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class Component;
class Scene;

class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    Node(const Node&) = delete;

    // ---- identity ----
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // ---- activity ----
    bool ActiveSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, in a loaded scene and not being destroyed.
    bool ActiveInHierarchy() const;
    // Wakes, enables or disables the components below whose state changes.
    void SetActive(bool active);

    // ---- hierarchy ----
    Node* Parent() const { return parent_; }
    // The scene of its root; null while detached.
    Scene* GetScene() const;
    Node& Root();
    std::size_t ChildCount() const { return children_.size(); }
    // Null when out of range.
    Node* Child(std::size_t index) const;
    int SiblingIndex() const;
    // Clamped to the valid range; a negative index moves it first.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct path lookup: "A" is a direct child named A, "A/B" its child B; no
    // deeper search. The first child of a name wins. An empty path is this node.
    Node* Find(std::string_view path) const;
    // True when this node is `ancestor` or lies below it.
    bool IsChildOf(const Node& ancestor) const;

    // A new active child, last in order.
    Node* CreateChild(std::string name);
    // Takes a detached node as the last child and wakes what becomes active. Its
    // rect fields are kept as they are.
    Node* AddChild(std::unique_ptr<Node> child);
    // Moves the node under `parent` (null: a root of its own scene), last in order.
    // With worldPositionStays the world position, rotation and scale are kept;
    // otherwise the local rect fields are. Refused (logged) for a parent inside
    // this node's own subtree.
    void SetParent(Node* parent, bool worldPositionStays = true);

    // Deep copy of this subtree with its components (cloned, not yet woken),
    // detached; the copy's root is named Name() + "(Clone)".
    std::unique_ptr<Node> Clone() const;

    // ---- components ----
    template <class T, class... Args>
        requires std::is_base_of_v<Component, T>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Attaches; wakes and enables it at once when the node is active in the hierarchy.
    // Null when the component destroyed itself while waking.
    Component* AddComponent(std::unique_ptr<Component> component);

    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This node first, then the subtree depth-first in child order. Inactive nodes
    // are searched only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This node first, then each ancestor.
    template <class T>
    T* GetComponentInParent() const;
    // First component whose registered type name (ComponentRegistry) is `typeName`.
    Component* GetComponent(std::string_view typeName) const;

    // ---- rect transform ----
    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }

    // Parent rect size times the anchor span, plus sizeDelta.
    Vec2 Size() const;
    // This node's rectangle in its own space (pivot at the origin).
    engine::Rect LocalRect() const;
    // The pivot's position in the parent's space (z: anchoredPosition.z).
    Vec3 LocalPosition() const;
    // Sets anchoredPosition so the pivot lands at `position` in the parent's space.
    void SetLocalPosition(Vec3 position);
    // Own space to parent space, and own space to world space.
    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    float WorldRotationZ() const;
    // Product of the local scales up the chain.
    Vec3 LossyScale() const;
    // Corners of LocalRect in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    // A world point in this node's own space (for hit tests against LocalRect).
    Vec2 WorldToLocal(Vec2 world) const;

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::unique_ptr<Node> Release();
    // Wakes/enables/disables components below after an active-in-hierarchy change.
    void PropagateActivation();
    void CollectComponents(std::vector<Handle<Component>>& out) const;
    void MarkDestroying();
    void ReleaseAnchors();
    Vec2 ParentSize() const;
    Vec2 AnchorReference() const;
    float WorldZ() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
};

// ---- template members ----

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components_) {
        if constexpr (std::is_final_v<T>) {
            // Nothing derives from T: its exact type tells, without a walk over the class tree.
            if (c && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
        } else if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void Node::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (auto* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
