// Packed resources by path without extension, relative to the resources folder
// ("Config/Index/ConfigIndex"). Loads are cached; a miss answers null and logs a warning.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Resources {
public:
    // Defaults to a resources/ folder beside the executable, else the source tree's resources/.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file for `path` with the first extension that exists, in the order given.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions);

    // Text resources: .json, .txt, .csv, .bytes, then the bare name.
    static std::shared_ptr<const std::string> LoadText(std::string_view path);
    // Parsed JSON with key order kept; a parse error is logged with the file and answers null.
    static std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view path);

    static void ClearCache();
};

}  // namespace engine
