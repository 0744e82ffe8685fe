#include "engine/ui/TemplateArt.h"

#include <algorithm>

#include "engine/storage/Resources.h"

namespace engine {
namespace {

// As Image::ResolveSprite finds a sprite's file.
std::string ArtPath(const std::string& name) {
    if (Resources::Resolve(name, {".png", ".jpg", ".jpeg"})) return name;
    return "Images/" + name;
}

void Collect(const nlohmann::ordered_json& node, std::vector<std::string>& art) {
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const auto& component : *components) {
            if (!component.is_object() || component.value("type", "") != "Image") continue;
            auto sprite = component.find("sprite");
            if (sprite == component.end() || !sprite->is_string() || sprite->get<std::string>().empty()) continue;
            std::string path = ArtPath(sprite->get<std::string>());
            if (std::find(art.begin(), art.end(), path) == art.end()) art.push_back(std::move(path));
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const auto& child : *children) Collect(child, art);
    }
}

}  // namespace

std::vector<std::string> TemplateArt(const nlohmann::ordered_json& node) {
    std::vector<std::string> art;
    Collect(node, art);
    return art;
}

}  // namespace engine
