// Child access, templates, list animation and photo loading for the screens.
#include "ui/ViewUtils.h"

#include <exception>
#include <utility>

#include "core/data/Guid.h"
#include "core/patch/PhotoSource.h"
#include "core/resource/IndexManager.h"
#include "core/resource/iResourceManager.h"
#include "core/util/ObjectExtentions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Finds nodes below a parent to change what they show, builds nodes from templates, and hands
// loaded photos to callbacks. Lookups go through ObjectExtentions::FindAChild, except in
// SetOverrideSorting, which asks uiRoot for the direct path. SetActive, SetButtonInteractable and
// SetOverrideSorting log a missing child, while the text, image and click functions quietly do
// nothing. Both template functions build through BuildPrefab and move the tree into the active
// scene or under a parent, so callers get a plain pointer they do not own.
engine::Node* Child(const engine::Node* parent, std::string_view path) {
    return ObjectExtentions::FindAChild(parent, path);
}

void CallerError(const char* what, std::string_view path) {
    engine::LogError(std::string("ViewUtils.") + what + ": no child \"" + std::string(path) + "\"");
}

// iResourceManager loads sprites once a loader for them is known; the packed
// sprites come from the engine's sprite cache, which alone keeps them.
void EnsureSpriteLoader() {
    // The static's initialiser runs on the first call only, so the loader is registered once
    // however many images are set; the value true merely gives the static something to hold.
    static const bool registered = [] {
        iResourceManager::RegisterLoader<engine::Sprite>(
            "Sprite", [](const std::string& path) -> std::shared_ptr<const engine::Sprite> {
                return engine::Sprites::Load(path);
            },
            true);
        return true;
    }();
    (void)registered;
}

// The caller owns the tree until it is moved into a scene or under a parent. A name the index
// cannot resolve ends in null before the loader is asked.
std::unique_ptr<engine::Node> BuildPrefab(std::string_view name) {
    const std::string path = IndexManager::Instance().getPrefabPath(name);
    if (path.empty()) return nullptr;
    return engine::TemplateLoader::Load(path);
}

// The loaded sprite, or null with the failure as a red line.
engine::Task<void> Deliver(engine::Task<ViewUtils::SpritePtr> load, engine::NodeRef owner, bool owned,
                           ViewUtils::SpriteCallback done) {
    // The parameters are taken by value so that they live in the coroutine while it is suspended
    // here; references to the caller's arguments could dangle by the time the photo arrives.
    ViewUtils::SpritePtr sprite = co_await load;
    // Checked after the wait, because the owner may be destroyed during it. An owner that has gone
    // and one that was never given both test false, so owned tells them apart: without an owner
    // the callback still runs.
    if (owned && !owner) co_return;
    if (done) done(std::move(sprite));
}

}  // namespace

// ---- children ----

void ViewUtils::SetActive(const engine::Node* parent, std::string_view path, bool active) {
    if (auto* child = Child(parent, path)) {
        child->SetActive(active);
    } else {
        CallerError("SetActive", path);
    }
}

void ViewUtils::AddButtonClick(const engine::Node* parent, std::string_view path, std::function<void()> action) {
    auto* button = ObjectExtentions::FindAChild<engine::Button>(parent, path);
    if (button == nullptr) return;
    // Clearing first lets a screen wire the same button each time it opens without the action
    // running twice per click. An empty action still clears, leaving a button that does nothing.
    button->onClick.RemoveAllListeners();
    // The path is copied into the listener, since the view's text may be gone by the time of a
    // click.
    button->onClick.AddListener([action = std::move(action), name = std::string(path)] {
        if (!action) return;
        try {
            action();
        } catch (const std::exception& e) {
            engine::LogError("Button \"" + name + "\" action failed: " + e.what());
        } catch (...) {
            engine::LogError("Button \"" + name + "\" action failed");
        }
    });
}

void ViewUtils::SetText(const engine::Node* parent, std::string_view path, std::string text) {
    if (auto* label = GetText(parent, path)) label->SetText(std::move(text));
}

// Null when no such text is found; SetText and SetTextColor rely on that to skip a missing label.
engine::Text* ViewUtils::GetText(const engine::Node* parent, std::string_view path) {
    return ObjectExtentions::FindAChild<engine::Text>(parent, path);
}

void ViewUtils::SetTextColor(const engine::Node* parent, std::string_view path, float r, float g, float b, float a) {
    if (auto* label = GetText(parent, path)) label->color = engine::Color{r, g, b, a};
}

void ViewUtils::SetButtonInteractable(const engine::Node* parent, std::string_view path, bool value) {
    if (auto* button = ObjectExtentions::FindAChild<engine::Button>(parent, path)) {
        button->interactable = value;
    } else {
        CallerError("SetButtonInteractable", path);
    }
}

void ViewUtils::SetImage(const engine::Node* parent, std::string_view path, std::string_view spriteName) {
    auto* image = ObjectExtentions::FindAChild<engine::Image>(parent, path);
    if (image == nullptr) return;
    // Has to come before LoadSprite, which needs a registered loader for sprites.
    EnsureSpriteLoader();
    // Images only read their sprite; the shared one is handed on as it is.
    image->SetSprite(std::const_pointer_cast<engine::Sprite>(iResourceManager::LoadSprite<engine::Sprite>(spriteName)));
}

void ViewUtils::SetImage(const engine::Node* parent, std::string_view path, SpritePtr sprite) {
    if (auto* image = ObjectExtentions::FindAChild<engine::Image>(parent, path)) image->SetSprite(std::move(sprite));
}

engine::Node* ViewUtils::SetOverrideSorting(const engine::Node* uiRoot, std::string_view path, bool isOverride,
                                            int sortingOrder) {
    engine::Node* node = uiRoot != nullptr ? uiRoot->Find(path) : nullptr;
    if (node == nullptr) {
        CallerError("SetOverrideSorting", path);
        return nullptr;
    }
    // A node without a canvas is logged but still returned, so a non-null answer does not prove
    // that the order was applied.
    if (auto* canvas = node->GetComponent<engine::Canvas>()) {
        canvas->overrideSorting = isOverride;
        canvas->sortingOrder = sortingOrder;
    } else {
        engine::LogError("ViewUtils.SetOverrideSorting: \"" + std::string(path) + "\" has no canvas");
    }
    return node;
}

// ---- templates ----

engine::Node* ViewUtils::CreatePrefab(std::string_view name) {
    auto tree = BuildPrefab(name);
    if (!tree) return nullptr;
    return engine::Engine::Get().Scenes().ActiveScene().AddRoot(std::move(tree));
}

engine::Node* ViewUtils::CreatePrefabAndSetParent(engine::Node* parent, std::string_view name) {
    // Without a parent the instance becomes a root of the active scene instead of failing.
    if (parent == nullptr) return CreatePrefab(name);
    auto tree = BuildPrefab(name);
    if (!tree) return nullptr;
    return parent->AddChild(std::move(tree));
}

void ViewUtils::DestroyChildren(engine::Node* parent) {
    if (parent == nullptr) return;
    // Handles are gathered before anything is destroyed, because removing children while walking
    // them by index would shift the rest and skip some.
    std::vector<engine::NodeRef> children;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) children.emplace_back(parent->Child(i));
    for (auto& child : children) engine::DestroyImmediate(child.Get());
}

void ViewUtils::ListScaleAnim(const std::vector<engine::Node*>& items, float delay) {
    const float count = static_cast<float>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A null item is skipped but keeps its place in the timing, so those after it start no
        // earlier.
        if (items[i] == nullptr) continue;
        const float step = static_cast<float>(i + 1);
        engine::DOScale(*items[i], 1.1f, 0.5f).SetDelay(step * delay);
        // With 3 items and a delay of 0.2, growing starts at 0.2, 0.4 and 0.6 s and shrinking at
        // 0.6, 1.2 and 1.8 s, so later items wait longer between the two.
        engine::DOScale(*items[i], 1.0f, 0.5f).SetDelay(count * delay * step);
    }
}

std::string ViewUtils::GenerateUUID() { return NewGuidText(); }

// ---- photos ----

bool ViewUtils::IsRemoteSpriteAsset(std::string_view path) { return !PhotoSource::IsPacked(path); }

engine::Task<ViewUtils::SpritePtr> ViewUtils::GetResourceAsset(std::string path, std::string assetName) {
    return PhotoSource::Load(std::move(path), std::move(assetName));
}

void ViewUtils::GetResourceAsset(std::string path, std::string assetName, engine::NodeRef owner,
                                 SpriteCallback done) {
    // Read before owner is moved from in the call below; as an argument there it could be
    // evaluated after the move and see an empty handle.
    const bool owned = static_cast<bool>(owner);
    // Nobody awaits this task, so the outcome reaches the caller through done alone.
    Deliver(GetResourceAsset(std::move(path), std::move(assetName)), std::move(owner), owned, std::move(done));
}
