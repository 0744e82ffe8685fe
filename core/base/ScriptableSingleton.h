// Base of a settings asset: one T per type, read on first use from the packed
// JSON resource named after T's simple type name ("Config/..." is not implied:
// the resource path is the bare name). T reads itself through nlohmann's
// from_json. A missing or unreadable asset gives T's defaults and a warning,
// never a failure.
//   struct TuningAsset : ScriptableSingleton<TuningAsset> { int speed = 3; };
//   void from_json(const nlohmann::ordered_json& j, TuningAsset& t) { t.speed = j.value("speed", 3); }
//   TuningAsset::Instance().speed;
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/base/TypeName.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

template <class T>
class ScriptableSingleton {
public:
    virtual ~ScriptableSingleton() = default;

    static T& Instance() {
        if (!cachedInstance) Load();
        return *cachedInstance;
    }

    static std::string FileName() { return Pavane::Quillet::Base::SimpleTypeName<T>(); }
    static std::string ResourcePath() { return FileName(); }

    // Forgets the loaded asset; the next Instance() reads it again (tests).
    static void Unload() { cachedInstance.reset(); }

protected:
    ScriptableSingleton() = default;
    // Runs once the asset is loaded, or once the defaults are in place.
    virtual void HandleOnEnable() {}

private:
    static void Load() {
        auto made = std::make_unique<T>();
        bool loaded = false;
        if (auto json = engine::Resources::LoadJson(ResourcePath())) {
            try {
                json->get_to(*made);
                loaded = true;
            } catch (const nlohmann::json::exception& e) {
                engine::LogError(FileName() + " could not be read: " + e.what());
                made = std::make_unique<T>();
            }
        }
        if (!loaded) engine::LogWarning("No instance of " + FileName() + " found, using default values");
        cachedInstance = std::move(made);
        static_cast<ScriptableSingleton&>(*cachedInstance).HandleOnEnable();
    }

    static inline std::unique_ptr<T> cachedInstance;
};
