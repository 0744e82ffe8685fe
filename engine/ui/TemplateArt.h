// The pictures a node template names: the sprites of its Image components,
// hidden nodes' too (a screen shows some of them as it opens), each once, by
// the resource path Image resolves it to.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

std::vector<std::string> TemplateArt(const nlohmann::ordered_json& node);

}  // namespace engine
