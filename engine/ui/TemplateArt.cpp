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
    // A node hidden on its own is one the screen picks among (a card, a tip)
    // or shows later; a hidden panel's shown parts count, as the screen shows
    // the panel whole.
    if (auto active = node.find("active"); active != node.end() && active->is_boolean() && !active->get<bool>()) {
        if (auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (const auto& child : *children) Collect(child, art);
        }
        return;
    }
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
