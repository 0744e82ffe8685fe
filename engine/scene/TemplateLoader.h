// Builds node trees from JSON templates. A node template:
//   { "name": "Content", "active": true, "tag": "Untagged", "layer": 5,
//     "rect": { "anchorMin": [0.5,0.5], "anchorMax": [0.5,0.5], "pivot": [0.5,0.5],
//               "pos": [0,200] or [0,200,z], "size": [800,140] },
//     "scale": [1,1] or [1,1,1], "rotation": 0,
//     "components": [ { "type": "Image", ...fields } ],
//     "children": [ ...node templates ] }
// Every key is optional (name "Node", active, rect fields as RectTransform's
// defaults); an unknown key is an error, so a typo does not pass silently.
// Component types come from ComponentRegistry. A scene template is
//   { "name": "Hall", "roots": [ ...node templates ] }
// Errors name the file and the JSON path of the bad field; they are logged and
// the build answers null. Built trees are detached and nothing in them has woken.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/TemplateSource.h"

namespace engine {

class TemplateLoader {
public:
    using Json = nlohmann::ordered_json;

    // One node template. `error`, when given, receives the message.
    static std::unique_ptr<Node> Build(const Json& node, std::string_view file, std::string* error = nullptr);
    // The roots of a scene template; empty optional on an error.
    static std::optional<std::vector<std::unique_ptr<Node>>> BuildScene(const Json& scene, std::string_view file,
                                                                        std::string* error = nullptr);
    // Reads `path` through the source and builds it as a node template.
    static std::unique_ptr<Node> Load(std::string_view path, std::string* error = nullptr);
    // Reads a document through the source; logs and answers a null json on a miss.
    static TemplateDocument Read(std::string_view path);

    static void SetSource(TemplateSource source);
};

}  // namespace engine
