// Packed resources by path without extension, relative to the resources folder
// ("Config/Index/ConfigIndex"). Loads are cached; a miss answers null and logs a warning.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Resources {
public:
    // Roots are searched in order. By default: a resources/ folder beside the
    // executable, else the source tree's resources/, then the build's generated
    // resources (art and sound made by tools/). An empty list goes back to the
    // default. A path is relative segments joined by '/': an absolute path, "..",
    // "." or an empty segment is refused with a logged error.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();

    // The file for `path` with the first extension that exists, in the order given.
    // An earlier root wins over a later one whatever the extension.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions);

    // Text resources: .json, .txt, .csv, .bytes, then the bare name.
    static std::shared_ptr<const std::string> LoadText(std::string_view path);
    // Parsed JSON with key order kept; a parse error is logged with the file and answers null.
    static std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view path);

    static void ClearCache();
};

}  // namespace engine
