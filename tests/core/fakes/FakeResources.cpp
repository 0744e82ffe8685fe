// Test-only resource loader over plain folders, until the engine's loader is in the tree.
#include <fstream>
#include <iterator>
#include <map>

#include "engine/storage/Resources.h"

namespace engine {
namespace {

// Folders in search order. The two build-defined ones serve until SetRoots replaces the whole
// list.
std::vector<std::filesystem::path>& RootList() {
    static std::vector<std::filesystem::path> roots{GAME_RESOURCE_DIR, GAME_GENERATED_RESOURCE_DIR};
    return roots;
}

// Keyed by the path as requested, without root or extension. An entry therefore outlives SetRoots,
// and a test that changes roots or rewrites a file has to call ClearCache.
std::map<std::string, std::shared_ptr<const std::string>>& Cache() {
    static std::map<std::string, std::shared_ptr<const std::string>> cache;
    return cache;
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }
const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions) {
    // Roots are the outer loop, so an earlier root wins whatever the extension: with roots A and
    // B, A/x.txt is taken before B/x.json.
    for (const auto& root : RootList()) {
        for (std::string_view extension : extensions) {
            const auto file = root / (std::string(path) + std::string(extension));
            if (std::filesystem::is_regular_file(file)) return file;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view path) {
    const std::string key(path);
    if (const auto cached = Cache().find(key); cached != Cache().end()) return cached->second;
    const auto file = Resolve(path, {".json", ".txt", ".csv", ".bytes", ""});
    // A miss is not cached, so a file written later is found by the next call.
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    auto text = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Cache()[key] = text;
    return text;
}

std::shared_ptr<const nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    const auto text = LoadText(path);
    if (!text) return nullptr;
    // With exceptions off, malformed text gives a discarded value, and callers get null just as
    // for a missing file. Only the text is cached; each call parses it again.
    auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) return nullptr;
    return std::make_shared<const nlohmann::ordered_json>(std::move(json));
}

void Resources::ClearCache() { Cache().clear(); }

}  // namespace engine
