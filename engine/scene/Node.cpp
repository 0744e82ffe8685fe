// Node tree, activation and the rect-transform geometry.
#include "engine/scene/Node.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

// Keeps a tree of owned nodes, tells their components when effective activity changes, and derives
// world geometry from rect fields. Attaching, moving and toggling nodes all funnel into
// PropagateActivation, which wakes, enables or disables components according to ActiveInHierarchy.
// A node in a tree has either parent_ or, as a root, scene_ set, and a detached one has neither;
// sibling order and ownership live in the matching list. Geometry is not cached: sizes, positions
// and matrices are recomputed up the parent chain on each call, so a change to an ancestor shows
// at once.
Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

// ---- activity ----

bool Node::ActiveInHierarchy() const {
    // The walk ends at the root, whose scene decides the result. A detached tree has no scene and
    // so counts as inactive even when all its activeSelf_ flags are set.
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->activeSelf_ || n->destroying_) return false;
        if (n->parent_ == nullptr) return n->scene_ != nullptr && n->scene_->loaded_;
    }
    return false;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Compares effective activity around the change. Under an inactive parent, toggling the flag
    // alters nothing effective, so no component is touched.
    const bool before = ActiveInHierarchy();
    activeSelf_ = active;
    if (ActiveInHierarchy() != before) PropagateActivation();
}

// Preorder: a node's own components come before those of its descendants, so parents wake before
// children. Inactive nodes are included, because each component's state is judged later.
void Node::CollectComponents(std::vector<Handle<Component>>& out) const {
    for (const auto& c : components_) out.emplace_back(c.get());
    for (const auto& child : children_) child->CollectComponents(out);
}

void Node::PropagateActivation() {
    // Snapshot first: hooks may add, remove or move things; each component is then
    // brought in line with the state at the moment it is visited.
    std::vector<Handle<Component>> components;
    CollectComponents(components);
    // Without an engine instance there is no scheduler; activation still runs and the routine step
    // is skipped.
    Scheduler* scheduler = Engine::TryGet() != nullptr ? &Engine::Get().Routines() : nullptr;
    for (const auto& handle : components) {
        Component* c = handle.Get();
        if (c == nullptr) continue;
        if (c->node_->ActiveInHierarchy()) {
            c->Wake();
            // Wake may destroy the component, leaving c dangling, so the handle is tested again
            // before c is used.
            if (handle) c->RefreshEnabled();
        } else {
            c->RefreshEnabled();
            // Routines are stopped after RefreshEnabled, and not if that call destroyed the
            // component.
            if (scheduler != nullptr && handle) scheduler->StopOwnedBy(*c);
        }
    }
}

// ---- hierarchy ----

Scene* Node::GetScene() const {
    const Node* n = this;
    while (n->parent_ != nullptr) n = n->parent_;
    return n->scene_;
}

Node& Node::Root() {
    Node* n = this;
    while (n->parent_ != nullptr) n = n->parent_;
    return *n;
}

Node* Node::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

namespace {
template <class Vec>
int IndexIn(const Vec& list, const Node* node) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == node) return static_cast<int>(i);
    }
    return 0;
}

template <class Vec>
void MoveTo(Vec& list, int from, int to) {
    // The moved node is in the list, so size - 1 is at least 0 and the clamp bounds are valid.
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto item = std::move(list[from]);
    list.erase(list.begin() + from);
    // `to` is the final index, counted after the erase. Moving A from 0 to 2 in A B C D leaves B C
    // D, then gives B C A D.
    list.insert(list.begin() + to, std::move(item));
}
}  // namespace

int Node::SiblingIndex() const {
    if (parent_ != nullptr) return IndexIn(parent_->children_, this);
    if (scene_ != nullptr) return IndexIn(scene_->roots_, this);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        MoveTo(parent_->children_, SiblingIndex(), index);
    } else if (scene_ != nullptr) {
        MoveTo(scene_->roots_, SiblingIndex(), index);
    }
}

void Node::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
    } else if (scene_ != nullptr) {
        SetSiblingIndex(static_cast<int>(scene_->roots_.size()) - 1);
    }
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    if (path.empty()) return const_cast<Node*>(this);
    while (current != nullptr) {
        const auto slash = path.find('/');
        // Without a slash, substr takes the whole rest. For "A/B" the first pass matches "A", and
        // the second looks for "B" among that child's children.
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (slash == std::string_view::npos) return const_cast<Node*>(next);
        // A missing part makes current null, which ends the loop with a null result.
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (n == &ancestor) return true;
    }
    return false;
}

Node* Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    if (child->parent_ != nullptr || child->scene_ != nullptr) {
        LogError("AddChild: node '" + child->name_ + "' is already attached");
        return nullptr;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // A detached node was inactive, so being active now is by itself a change; no earlier state
    // has to be compared.
    if (raw->ActiveInHierarchy()) raw->PropagateActivation();
    return raw;
}

std::unique_ptr<Node> Node::Release() {
    if (parent_ == nullptr && scene_ == nullptr) return nullptr;
    auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    // The index must be found while parent_ or scene_ is still set and the list still holds this
    // pointer. Ownership is then moved out before the erase, which would otherwise leave a dead
    // slot to search or destroy the node.
    const int index = SiblingIndex();
    auto owned = std::move(list[index]);
    list.erase(list.begin() + index);
    parent_ = nullptr;
    scene_ = nullptr;
    return owned;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    // A null parent is a no-op just for a node that is already a root. A detached node also has a
    // null parent_, and is caught below once no scene is found.
    if (parent == parent_ && (parent != nullptr || scene_ != nullptr)) return;
    // IsChildOf counts the node itself, so this also refuses making a node its own parent. Either
    // case would form an ownership cycle.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        LogError("SetParent: '" + parent->name_ + "' lies below '" + name_ + "'");
        return;
    }
    if (destroying_ || (parent != nullptr && parent->destroying_)) return;
    // Must be read before Release, which clears parent_ and scene_ and so cuts the way to the
    // scene.
    Scene* scene = parent != nullptr ? parent->GetScene() : GetScene();
    if (parent == nullptr && scene == nullptr) return;  // detached stays detached

    // World values depend on the old parent chain, so they are captured before the node leaves it.
    const Vec3 worldPos = WorldPosition();
    const float worldRot = WorldRotationZ();
    const Vec3 lossy = LossyScale();
    const bool before = ActiveInHierarchy();

    auto owned = Release();
    if (!owned) return;
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        const Vec3 parentScale = parent_ != nullptr ? parent_->LossyScale() : Vec3{1, 1, 1};
        const float parentRot = parent_ != nullptr ? parent_->WorldRotationZ() : 0.0f;
        // Undoes the new parent's scale: a world scale of 3 under a parent scale of 2 becomes a
        // local 1.5. A parent scale of 0 cannot be undone, so that axis keeps its local value.
        auto divide = [](float v, float by, float keep) { return by != 0 ? v / by : keep; };
        rect_.localScale = {divide(lossy.x, parentScale.x, rect_.localScale.x),
                            divide(lossy.y, parentScale.y, rect_.localScale.y),
                            divide(lossy.z, parentScale.z, rect_.localScale.z)};
        rect_.localRotationZ = worldRot - parentRot;
        // Converts through the new parent's matrix and anchors, so parent_ must already be
        // updated.
        SetWorldPosition(worldPos);
    }
    // A move between two active places runs no activation pass; the components stay as they are.
    if (ActiveInHierarchy() != before) PropagateActivation();
}

std::unique_ptr<Node> Node::Clone() const {
    auto copy = std::make_unique<Node>(name_);
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copy->rect_ = rect_;
    for (const auto& c : components_) {
        auto clone = c->Clone();
        // A class that inherits its base's Clone would yield a base object. Comparing dynamic
        // types catches this, and the component is dropped with a log entry.
        if (!clone || typeid(*clone) != typeid(*c)) {
            LogError(std::string("Clone: component ") + typeid(*c).name() + " on '" + name_ +
                     "' does not clone to its own type; left out");
            continue;
        }
        // Attached directly rather than through AddComponent, so nothing wakes while the copy is
        // being built.
        clone->node_ = copy.get();
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : children_) {
        auto childCopy = child->Clone();
        // The recursive call added "(Clone)" to the child's name; restoring it keeps Find paths
        // below the copied root working.
        childCopy->name_ = child->name_;
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    copy->name_ = name_ + "(Clone)";
    return copy;
}

// ---- components ----

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    // Wake and RefreshEnabled may destroy the component. The handle then reads null, which guards
    // the second call and becomes the return value.
    Handle<Component> handle(raw);
    if (ActiveInHierarchy()) {
        raw->Wake();
        if (handle) raw->RefreshEnabled();
    }
    return handle.Get();
}

Component* Node::ComponentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
}

Component* Node::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (ComponentRegistry::NameOf(*c) == typeName) return c.get();
    }
    return nullptr;
}

// ---- destruction ----

void Node::MarkDestroying() {
    // The flag makes ActiveInHierarchy false for the whole subtree, and SetParent refuses to move
    // a marked node or to move one under it.
    destroying_ = true;
    for (auto& c : components_) c->destroying_ = true;
    for (auto& child : children_) child->MarkDestroying();
}

void Node::ReleaseAnchors() {
    for (auto& c : components_) c->ReleaseAnchor();
    for (auto& child : children_) child->ReleaseAnchors();
    ReleaseAnchor();
}

// ---- rect transform ----

Vec2 Node::ParentSize() const { return parent_ != nullptr ? parent_->Size() : Vec2{}; }

// The point, in the parent's space, from which anchoredPosition is measured: the pivot's place
// within the anchor span. For a parent 200 wide with pivot 0.5, x runs from -100 to 100; anchors 0
// and 0.5 give -100 and 0, and a pivot of 0.5 lands at -50.
Vec2 Node::AnchorReference() const {
    if (parent_ == nullptr) return {};
    const engine::Rect parentRect = parent_->LocalRect();
    const Vec2 size = parentRect.Size();
    const Vec2 lo = parentRect.Min() + rect_.anchorMin * size;
    const Vec2 hi = parentRect.Min() + rect_.anchorMax * size;
    return {lo.x + (hi.x - lo.x) * rect_.pivot.x, lo.y + (hi.y - lo.y) * rect_.pivot.y};
}

// Anchors 0 and 1 under a 200-wide parent with sizeDelta -20 give 180. Equal anchors, or no
// parent, leave sizeDelta alone as the size.
Vec2 Node::Size() const { return (rect_.anchorMax - rect_.anchorMin) * ParentSize() + rect_.sizeDelta; }

engine::Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // Offsetting by the pivot puts it at the origin: width 200 with pivot 0.25 spans x from -50 to
    // 150.
    return {-rect_.pivot.x * size.x, -rect_.pivot.y * size.y, size.x, size.y};
}

Vec3 Node::LocalPosition() const {
    const Vec2 p = AnchorReference() + rect_.anchoredPosition.xy();
    return {p.x, p.y, rect_.anchoredPosition.z};
}

void Node::SetLocalPosition(Vec3 position) {
    // Inverse of LocalPosition: subtracts the same reference point that it adds.
    const Vec2 p = position.xy() - AnchorReference();
    rect_.anchoredPosition = {p.x, p.y, position.z};
}

Affine2D Node::LocalMatrix() const {
    return Affine2D::TRS(LocalPosition().xy(), rect_.localRotationZ, {rect_.localScale.x, rect_.localScale.y});
}

Affine2D Node::WorldMatrix() const {
    // The parent's matrix stands on the left, so a point passes through the local transform first
    // and then outward to the root.
    return parent_ != nullptr ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

float Node::WorldZ() const {
    if (parent_ == nullptr) return rect_.anchoredPosition.z;
    // Depth lies outside the 2D matrix and is accumulated separately. A parent at z 10 with z
    // scale 2 puts a child with z 3 at 16.
    return parent_->WorldZ() + parent_->LossyScale().z * rect_.anchoredPosition.z;
}

Vec3 Node::WorldPosition() const {
    const Affine2D m = WorldMatrix();
    // The pivot is the origin of local space, so the matrix translation is its world position.
    return {m.tx, m.ty, WorldZ()};
}

void Node::SetWorldPosition(Vec3 position) {
    Vec2 local = position.xy();
    float z = position.z;
    if (parent_ != nullptr) {
        local = parent_->WorldMatrix().Inverse().Apply(local);
        const float scaleZ = parent_->LossyScale().z;
        // Reverses WorldZ: (16 - 10) / 2 gives back 3. With a z scale of 0 no local z can reach
        // the target, so the current one is kept.
        z = scaleZ != 0 ? (position.z - parent_->WorldZ()) / scaleZ : rect_.anchoredPosition.z;
    }
    SetLocalPosition({local.x, local.y, z});
}

float Node::WorldRotationZ() const {
    return parent_ != nullptr ? parent_->WorldRotationZ() + rect_.localRotationZ : rect_.localRotationZ;
}

Vec3 Node::LossyScale() const {
    const Vec3& s = rect_.localScale;
    if (parent_ == nullptr) return s;
    const Vec3 p = parent_->LossyScale();
    return {p.x * s.x, p.y * s.y, p.z * s.z};
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const engine::Rect r = LocalRect();
    const Affine2D m = WorldMatrix();
    const float z = WorldZ();
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    std::array<Vec3, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.Apply(corners[i]);
        // The corners share the node's depth, as rotation is about z alone.
        out[i] = {p.x, p.y, z};
    }
    return out;
}

Vec2 Node::WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

}  // namespace engine
