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
//
// The date, number and text formats come from ViewTimeFormats and
// ViewTextFormats (core/util), reached through this class as well:
//   ViewUtils::GetShortenDigitNumString(123456);   // "12.3万"
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/ViewTextFormats.h"
#include "core/util/ViewTimeFormats.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Canvas;
class Text;
class Texture;
}  // namespace engine

class ViewUtils : public ViewTimeFormats, public ViewTextFormats {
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
    // Has the art a template names (by its template's name, "GameItem")
    // decoded a slice a frame from now on for the screen `forScreen` ("GameUI";
    // empty: the template's own), held while `asker` (the root of the screen
    // that opens it) is the top screen, so that screen opens without decoding it.
    static void WarmUpTemplateArt(std::string_view name, const engine::Node* asker, std::string_view forScreen = {});
    // The same for one picture by its resource path; empty `forScreen`: a part of the asking screen.
    static void WarmUpPicture(std::string_view path, const engine::Node* asker, std::string_view forScreen = {});
    // Whether `root` is the top screen's: the last pop-up shown, else the current normal screen.
    static bool IsTopScreen(const engine::Node* root);
    static engine::Node* CreatePrefab(std::string_view name);
    // The same, under `parent` with its local placement kept.
    static engine::Node* CreatePrefabAndSetParent(engine::Node* parent, std::string_view name);
    // CreatePrefab with a new component T on the instance; null when there is no template.
    template <class T>
    static T* CreateMonoClassObj(std::string_view name) {
        engine::Node* node = CreatePrefab(name);
        return node != nullptr ? node->AddComponent<T>() : nullptr;
    }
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
    // The photo source's answer (core/patch/PhotoSource.h): the packed sprite
    // at path + "/" + assetName; else the asset `assetName` of the remote
    // package, downloaded first when it must be. Null (with a red log line)
    // when neither gives a picture. A hostile asset name is refused before
    // anything is asked of the package.
    static engine::Task<SpritePtr> GetResourceAsset(std::string path, std::string assetName);
    // The same with a callback, skipped when `owner` (if given) is gone by
    // then. A packed photo calls back before this returns.
    static void GetResourceAsset(std::string path, std::string assetName, engine::NodeRef owner,
                                 SpriteCallback done);

    // ---- the waiting panel (counted: each ShowWaiting wants one RemoveWaiting) ----
    // Shows it with `content`; the mask and spinner wait for the configured delay.
    static void ShowWaiting(const std::string& content = "");
    static void RemoveWaiting();
    // Hides it whatever the count.
    static void RemoveAllWaitings();

    // ---- nodes, badges and images ----
    // Destroys at once every child not named `exceptObjName`, the last first.
    static void RemoveAllChildren(engine::Node* node, std::string_view exceptObjName);
    // Adds `action` to the click listeners of the button at the direct path,
    // keeping the earlier ones; answers the button (null when there is none).
    static engine::Button* InitBtn(const engine::Node* root, std::string_view path, std::function<void()> action);
    static void RefreshRedSpot(engine::Node* parent, bool isShow);
    // A new badge from the template "RedSpot": its "Pattern", or its "Label"
    // with `text` (hidden for ""). A root of the active scene named "RedSpot(Clone)".
    static engine::Node* CreateRedSpot(std::string_view text, bool showPattern);
    // Shows the parent's direct child "RedSpot", or makes one there: at
    // `position` unless that is (0, 0, 0), else where the parent's child
    // "RedSpotNode" sits.
    static engine::Node* CreateAndSetRedSpot(engine::Node* parent);
    static engine::Node* CreateAndSetRedSpot(engine::Node* parent, engine::Vec3 position);
    // Hides the direct child "RedSpot", else destroys a direct child "RedSpot(Clone)".
    static void RemoveRedSpot(engine::Node* parent);
    // Greys the image at the path through the material "Materials/UI-Grayscale"
    // (any amount above 0 draws it grey; 0 draws it in colour).
    static void SetGrayScale(const engine::Node* node, std::string_view path, float grayScale);
    // A new picture of that size, each pixel the bilinear sample of the source
    // at (x / width, y / height); null (logged) for an empty size.
    static std::shared_ptr<engine::Texture> ScaleTexture(const engine::Texture& source, int width, int height);
    // A blank 32-bit picture to draw into; the depth bits are not kept (2D only).
    static std::shared_ptr<engine::Texture> CreateRenderTexture(int width, int height, int depth);
    // There is no video player on this platform: logged, nothing else.
    static void SetVideoRenderTexture(const engine::Node* parent, std::string_view path,
                                      std::shared_ptr<engine::Texture> texture);
    // The raw image at the direct path shows `texture`.
    static void SetRawImage(const engine::Node* parent, std::string_view path, std::shared_ptr<engine::Texture> texture);
    // Runs the layout of the node's subtree now.
    static void ForceLayout(engine::Node* obj);
    template <class T>
    static bool CheckNullObj(const T* obj) {
        return obj == nullptr;
    }

    // ---- screen and platform ----
    static bool IsMobilePlatform();
    // The screen's longer side over its shorter below 1.55 (4:3, 3:2).
    static bool IsIpad();
    // That ratio from 1.55 to 1.62 (16:10).
    static bool IsAround16To10();
    // The reference resolution of the UI canvas's scaler; (0, 0) without one.
    static engine::Vec2 GetUICanvasReferenceRect();
    // The rect's size on screen, in pixels; (0, 0) without a UI camera.
    static engine::Vec2 GetUISizeInWorld(const engine::Node& rect);

    // ---- logs and placeholders ----
    // 3 error, 2 warning, 1 info, anything else nothing.
    static void TestLog(std::string_view message, int option);
    // true: starts the span; false: logs it as LogDeltime("") does.
    static void LogDeltime(bool inited);
    // Logs `msg` with the span since the last call, in ticks and in seconds, and starts a new one.
    static void LogDeltime(std::string_view msg);
    static void LogDeltime(const char* msg) { LogDeltime(std::string_view(msg != nullptr ? msg : "")); }
    template <class... Args>
    static void ShowTipsPanel(Args&&...) {}
    template <class... Args>
    static void ShowConfirmPanel(Args&&...) {}
    template <class... Args>
    static void ShowDisappearsTipsView(Args&&...) {}
    template <class... Args>
    static void TestLogFormat(Args&&...) {}
    template <class... Args>
    static void TestLogAssert(Args&&...) {}

    // When LogDeltime last started a span.
    static inline std::chrono::system_clock::time_point log_time = std::chrono::system_clock::now();
};
