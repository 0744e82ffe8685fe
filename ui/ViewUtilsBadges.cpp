// Red-spot badges, child removal and added button listeners of the view utilities.
#include <utility>
#include <vector>

#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ViewUtils.h"

namespace {

// Shows and hides red-spot badges on a parent node, and also removes children and adds button
// listeners. The badge's name carries its state: CreateRedSpot leaves a loose copy called
// kRedSpotClone, and CreateAndSetRedSpot renames it to kRedSpot once it sits under its parent.
// That name lets later calls find the placed badge and reuse it, and lets RemoveRedSpot hide it
// while destroying a loose copy.
constexpr const char* kRedSpot = "RedSpot";
constexpr const char* kRedSpotClone = "RedSpot(Clone)";

}  // namespace

void ViewUtils::RemoveAllChildren(engine::Node* node, std::string_view exceptObjName) {
    if (node == nullptr) return;
    std::vector<engine::NodeRef> doomed;
    // The test comes before the decrement, so the unsigned index ends cleanly at 0 and a node
    // without children skips the loop.
    for (std::size_t i = node->ChildCount(); i-- > 0;) {
        engine::Node* child = node->Child(i);
        if (child->Name() != exceptObjName) doomed.emplace_back(child);
    }
    for (auto& child : doomed) engine::DestroyImmediate(child.Get());
}

engine::Button* ViewUtils::InitBtn(const engine::Node* root, std::string_view path, std::function<void()> action) {
    engine::Node* node = root != nullptr ? root->Find(path) : nullptr;
    auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
    // Calling this twice with an action makes it run twice per click, unlike AddButtonClick, which
    // replaces. With an empty action it is a plain lookup.
    if (button != nullptr && action) button->onClick.AddListener(std::move(action));
    return button;
}

void ViewUtils::RefreshRedSpot(engine::Node* parent, bool isShow) {
    if (isShow) {
        CreateAndSetRedSpot(parent);
    } else {
        RemoveRedSpot(parent);
    }
}

engine::Node* ViewUtils::CreateRedSpot(std::string_view text, bool showPattern) {
    engine::Node* spot = CreatePrefab(kRedSpot);
    if (spot == nullptr) return nullptr;
    // Named as a copy of its template, which RemoveRedSpot tells from a placed badge.
    spot->SetName(kRedSpotClone);
    if (showPattern) {
        SetActive(spot, "Pattern", true);
    } else if (engine::Node* label = spot->Find("Label")) {
        label->SetActive(!text.empty());
        if (auto* view = label->GetComponent<engine::Text>()) view->SetText(std::string(text));
    }
    return spot;
}

engine::Node* ViewUtils::CreateAndSetRedSpot(engine::Node* parent) { return CreateAndSetRedSpot(parent, {0, 0, 0}); }

engine::Node* ViewUtils::CreateAndSetRedSpot(engine::Node* parent, engine::Vec3 position) {
    if (parent == nullptr) return nullptr;
    // A placed badge is only shown again where it sits; position counts for a new one alone.
    if (engine::Node* existing = parent->Find(kRedSpot)) {
        existing->SetActive(true);
        return existing;
    }
    engine::Node* spot = CreateRedSpot("", false);
    if (spot == nullptr) return nullptr;
    spot->SetParent(parent, false);
    spot->SetName(kRedSpot);
    const float squared = position.x * position.x + position.y * position.y + position.z * position.z;
    // Compares squared lengths, so an offset shorter than 0.00001 counts as no position given.
    if (squared >= 1e-10f) {
        spot->SetLocalPosition(position);
    } else if (engine::Node* mark = parent->Find("RedSpotNode")) {
        spot->SetLocalPosition(mark->LocalPosition());
    }
    return spot;
}

void ViewUtils::RemoveRedSpot(engine::Node* parent) {
    if (parent == nullptr) return;
    // Hiding keeps the badge for the next CreateAndSetRedSpot, which then needs no new instance.
    if (engine::Node* spot = parent->Find(kRedSpot)) {
        spot->SetActive(false);
    } else if (engine::Node* copy = parent->Find(kRedSpotClone)) {
        engine::Destroy(copy);
    }
}
