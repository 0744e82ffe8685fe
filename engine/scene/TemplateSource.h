// Where templates come from: a function from a resource path without extension
// ("Scenes/Hall", "Prefabs/HintUI") to the parsed document. The default reads
// <GAME_RESOURCE_DIR>/<path>.json; the game points it at the packed resources.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct TemplateDocument {
    std::shared_ptr<const nlohmann::ordered_json> json;  // null on a miss or a parse error
    std::string file;                                     // names the document in errors
    std::string error;                                    // why json is null
};

using TemplateSource = std::function<TemplateDocument(std::string_view path)>;

// Reads <root>/<path>.json with the file named "<path>.json" in errors.
TemplateSource FileTemplateSource(std::filesystem::path root);
// Reads through Resources (its roots and cache): what the game uses.
TemplateSource ResourceTemplateSource();

}  // namespace engine
