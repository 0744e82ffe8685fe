// The pictures a node template shows when its screen opens: the sprites of
// its Image components, each once, by the resource path Image resolves it to.
// A node hidden on its own is left out (one of several cards or tips the
// screen picks among, or shows later), but not its shown children: a panel
// hidden in the template is shown whole as the screen opens.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

std::vector<std::string> TemplateArt(const nlohmann::ordered_json& node);

}  // namespace engine
