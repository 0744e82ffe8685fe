// What every screen uses to reach its children by path, wire buttons, set
// texts, images and colours, make templates by name, and load a photo that is
// packed or sits in the remote package. Paths below a parent are found with
// ObjectExtentions::FindAChild (the path first, then a depth-first search by
// name) unless a function says the path is direct.
//
// Loading a photo, as a task or with a callback:
//   auto sprite = co_await ViewUtils::GetResourceAsset(photo.AssetPath, photo.AssetName);
//   ViewUtils::GetResourceAsset(photo.AssetPath, photo.AssetName, root, [this](auto sprite) {
//       ViewUtils::SetImage(root, "Bg", sprite ? sprite : engine::Sprites::Load("Images/Bg/photo_bg_0"));
//   });
// Both answer null when the photo cannot be had, whatever the reason, so the
// caller shows its placeholder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

class ViewUtils {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using SpriteCallback = std::function<void(SpritePtr sprite)>;

    // ---- children ----
    // The child must exist: a missing one is logged as the caller's error.
    static void SetActive(const engine::Node* parent, std::string_view path, bool active);
    // Replaces every click listener of the child's button by `action`; an
    // exception from `action` is logged and goes no further. Nothing without a button.
    static void AddButtonClick(const engine::Node* parent, std::string_view path, std::function<void()> action);
    static void SetText(const engine::Node* parent, std::string_view path, std::string text);
    static engine::Text* GetText(const engine::Node* parent, std::string_view path);
    // Colour channels in 0..1.
    static void SetTextColor(const engine::Node* parent, std::string_view path, float r, float g, float b,
                             float a = 1);
    // The button must exist: a missing one is logged as the caller's error.
    static void SetButtonInteractable(const engine::Node* parent, std::string_view path, bool value);
    // The sprite by name through the sprite index (iResourceManager::LoadSprite).
    static void SetImage(const engine::Node* parent, std::string_view path, std::string_view spriteName);
    static void SetImage(const engine::Node* parent, std::string_view path, SpritePtr sprite);
    // Direct path below `uiRoot`: its canvas gets the override flag and the
    // order. Answers the node (null when missing; a node without a canvas is logged).
    static engine::Node* SetOverrideSorting(const engine::Node* uiRoot, std::string_view path, bool isOverride,
                                            int sortingOrder);

    // ---- templates ----
    // A new instance, as a root of the active scene, of the template the index
    // names (a name holding '/' or '\' is already a path); null when missing.
    static engine::Node* CreatePrefab(std::string_view name);
    // The same, under `parent` with its local placement kept.
    static engine::Node* CreatePrefabAndSetParent(engine::Node* parent, std::string_view name);
    // Every child destroyed at once, not at the end of the frame.
    static void DestroyChildren(engine::Node* parent);
    // Item i of n grows to 1.1 in 0.5 s after (i + 1) * delay, and back to 1
    // in 0.5 s after n * delay * (i + 1).
    static void ListScaleAnim(const std::vector<engine::Node*>& items, float delay);

    // ---- identifiers ----
    // 32 lower-case hexadecimal digits.
    static std::string GenerateUUID();

    // ---- photos ----
    // True when no sprite is packed at `path`.
    static bool IsRemoteSpriteAsset(std::string_view path);
    // The packed sprite at path + "/" + assetName; else the asset `assetName`
    // of the remote package, downloaded first when it must be. Null (with a
    // red log line) when neither gives a picture. A hostile asset name is
    // refused before anything is asked of the package.
    static engine::Task<SpritePtr> GetResourceAsset(std::string path, std::string assetName);
    // The same with a callback, skipped when `owner` (if given) is gone by
    // then. A packed photo calls back before this returns.
    static void GetResourceAsset(std::string path, std::string assetName, engine::NodeRef owner,
                                 SpriteCallback done);
};
