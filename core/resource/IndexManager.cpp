// Name indexes of templates and sprites.
#include "core/resource/IndexManager.h"

#include "core/util/JsonExtention.h"
#include "core/resource/iResourceManager.h"
#include "engine/base/Log.h"

namespace {

nlohmann::ordered_json LoadIndex(const char* path) {
    auto text = iResourceManager::LoadTextAsset(path);
    if (!text) {
        engine::LogError(std::string("Index missing: ") + path);
        return nlohmann::ordered_json::object();
    }
    auto index = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (index.is_discarded() || !index.is_object()) {
        engine::LogError(std::string("Index is not a JSON object: ") + path);
        return nlohmann::ordered_json::object();
    }
    return index;
}

}  // namespace

IndexManager::IndexManager()
    : _prefabIndexes(LoadIndex("Config/Index/PrefabPathJson")),
      _spriteIndexes(LoadIndex("Config/Index/SpriteIndex")) {}

std::string IndexManager::Lookup(const nlohmann::ordered_json& index, std::string_view name, bool require) {
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return std::string(name);
    // An empty key would read the whole index as the value.
    if (name.empty()) return "";
    return JsonExtention::GetString(index, name, require);
}

std::string IndexManager::getPrefabPath(std::string_view name) const { return Lookup(_prefabIndexes, name, true); }

std::string IndexManager::getSpritePath(std::string_view name, bool require) const {
    return Lookup(_spriteIndexes, name, require);
}
