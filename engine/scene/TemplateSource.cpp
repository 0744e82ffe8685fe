// Template documents read straight from a folder.
#include "engine/scene/TemplateSource.h"

#include <fstream>

#include "engine/storage/Resources.h"

namespace engine {

// The folder is captured by value and the file is read afresh on each call. With root "data",
// "Scenes/Hall" opens "data/Scenes/Hall.json" while errors say "Scenes/Hall.json".
TemplateSource FileTemplateSource(std::filesystem::path root) {
    return [root = std::move(root)](std::string_view path) {
        TemplateDocument doc;
        doc.file = std::string(path) + ".json";
        std::ifstream in(root / doc.file, std::ios::binary);
        if (!in) {
            doc.error = doc.file + ": not found";
            return doc;
        }
        // The last argument turns parse exceptions off; bad input comes back as a discarded value,
        // tested next.
        auto json = nlohmann::ordered_json::parse(in, nullptr, false);
        if (json.is_discarded()) {
            doc.error = doc.file + ": not valid JSON";
            return doc;
        }
        doc.json = std::make_shared<const nlohmann::ordered_json>(std::move(json));
        return doc;
    };
}

// LoadJson answers null for either failure, so one message covers both.
TemplateSource ResourceTemplateSource() {
    return [](std::string_view path) {
        TemplateDocument doc;
        doc.file = std::string(path) + ".json";
        doc.json = Resources::LoadJson(path);
        if (!doc.json) doc.error = doc.file + ": not found or not valid JSON";
        return doc;
    };
}

}  // namespace engine
