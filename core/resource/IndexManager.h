// Name indexes: short names of screen templates and sprites to resource paths,
// from "Config/Index/PrefabPathJson" and "Config/Index/SpriteIndex".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/base/vorn3d/Singleton.h"

// Shared through IndexManager::Instance(); the indexes load on first use.
class IndexManager : public Vorn3D::Singleton<IndexManager> {
public:
    IndexManager();

    // A name holding "/" or "\" is already a path and comes back unchanged;
    // otherwise the index's value, or "" with a warning.
    std::string getPrefabPath(std::string_view name) const;
    // As getPrefabPath on the sprite index; the warning only when `require`.
    std::string getSpritePath(std::string_view name, bool require) const;

private:
    static std::string Lookup(const nlohmann::ordered_json& index, std::string_view name, bool require);

    nlohmann::ordered_json _prefabIndexes = nlohmann::ordered_json::object();
    nlohmann::ordered_json _spriteIndexes = nlohmann::ordered_json::object();
};
