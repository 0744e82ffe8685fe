// The deep child search every named lookup is built on, reparenting with a
// reset of the local placement, version comparison against the application's
// version, and the device and platform queries of the desktop build.
#pragma once

#include <string>
#include <string_view>

#include "core/base/vorn3d/TarnSingleton.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"

class TarnHelper : public Vorn3D::TarnSingleton<TarnHelper> {
public:
    // ---- child search ----
    // First the parent's direct path lookup ("Btn" or "A/X/Btn"), then the same
    // search below each child in child order; inactive nodes count. Null for a
    // null parent or no match.
    static engine::Node* FindTheChild(const engine::Node* parent, std::string_view name);
    template <class T>
    static T* GetTheChildComponent(const engine::Node* parent, std::string_view name) {
        engine::Node* child = FindTheChild(parent, name);
        return child != nullptr ? child->GetComponent<T>() : nullptr;
    }
    // Destroys (deferred) every T on the found child and adds a new one.
    template <class T>
    static T* AddTheChildComponent(const engine::Node* parent, std::string_view name) {
        engine::Node* child = FindTheChild(parent, name);
        if (child == nullptr) return nullptr;
        for (T* old : child->GetComponents<T>()) engine::Destroy(old);
        return child->AddComponent<T>();
    }
    // Moves the child under the parent and resets its local position, scale
    // and rotation.
    static void AddChildToParent(engine::Node& parent, engine::Node& child);

    // ---- versions ----
    // The version the build reports (the configuration's application version).
    static std::string ApplicationVersion();
    // ">", ">=": the application's version is above (or equal to) `version`;
    // "<", "<=": below (or equal); anything else: the texts are identical.
    // Parts compare as integers; a part that is not one, or a `version` with
    // fewer parts than the application's, answers false.
    static bool VersionMatching(std::string_view op, std::string_view version);
    // "<1.10": the operator is everything up to the last '>', '<' or '='.
    static bool VersionMatching(std::string_view text);
    // The comparison against a given application version.
    static bool VersionMatchingFor(std::string_view appVersion, std::string_view op, std::string_view version);

    // ---- device and platform ----
    // Both ends included, whichever order they come in.
    static int GetRandom(int num1, int num2);
    // Drops the cached resources, sprites and clips; those still in use live on.
    static void ClearMemory();
    // The current selection lies at or below the area.
    static bool IsTouchIn(const engine::Node* responseArea);
    static std::string GetScreenshotPath();
    static bool IsPointerOverUIObject();
    // "A" -> "\u0041", one escape per UTF-16 unit, lower-case hexadecimal.
    static std::string String2Unicode(std::string_view source);
    // "wifi" on a local network, "运营商网路" on the carrier's data network, "获取网路信息错误" offline.
    static std::string GetNetWorkTypeName();
    static std::string GetDeviceName();
    static std::string GetDeviceSystem();
    static bool IsAndroid() { return false; }
    static bool IsIOS() { return false; }
    static bool IsEditor() { return false; }
    static std::string GetPlatformName();
    static std::string GetActivePlatformName() { return "Android"; }
    static bool IsActiveAndroid() { return true; }
    static bool IsActiveIos() { return false; }
    // 0 to 1; 1 when the machine reports no battery level.
    static float BatteryLevel();
    // 32 lower-case hex digits; throws std::runtime_error "GetMD5HashFromFile() fail,error:..."
    static std::string GetMD5HashFromFile(const std::string& fileName);
    static std::string GetPlatformPersistentDataPath();
    // Writes only in the engine's editor, which this build never is.
    static void LogToTxt(std::string_view content, std::string_view textFileName = "MyDebug.txt");
};
