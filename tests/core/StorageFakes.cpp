// In-memory stand-ins for the preferences store and packed resources, used by
// this suite until the engine's storage layer is on the main line. Delete this
// file when engine/storage has its own sources.
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
// The map is built on the first call, so the order in which other files' statics are set up does
// not matter.
std::map<std::string, Value>& Store() {
    static std::map<std::string, Value> store;
    return store;
}

// The stored type must match T exactly, as nothing is converted: after SetInt("a", 1),
// GetFloat("a", 0.5f) returns 0.5.
template <class T>
T Get(const std::string& key, const T& fallback) {
    auto it = Store().find(key);
    if (it == Store().end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

std::vector<std::filesystem::path>& RootList() {
    static std::vector<std::filesystem::path> roots{GAME_RESOURCE_DIR};
    return roots;
}

// A null pointer in this map records a path that was looked up and not found.
std::map<std::string, std::shared_ptr<const std::string>>& TextCache() {
    static std::map<std::string, std::shared_ptr<const std::string>> cache;
    return cache;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path&) { return false; }
void Prefs::Close() {}
bool Prefs::IsPersistent() { return false; }
int Prefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int value) { Store()[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) { Store()[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { Store()[key] = value; }
bool Prefs::HasKey(const std::string& key) { return Store().count(key) != 0; }
void Prefs::DeleteKey(const std::string& key) { Store().erase(key); }
void Prefs::DeleteAll() { Store().clear(); }

// Cached entries are keyed by path without the root, so text and misses found under the old roots
// must go when the roots change.
void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    RootList() = std::move(roots);
    ClearCache();
}
const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions) {
    // Roots are the outer loop, so an earlier root wins whatever the extension: with roots A and
    // B, A/x.txt is taken before B/x.json.
    for (const auto& root : RootList())
        for (auto ext : extensions) {
            auto file = root / (std::string(path) + std::string(ext));
            if (std::filesystem::is_regular_file(file)) return file;
        }
    return std::nullopt;
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view path) {
    const std::string key(path);
    // A remembered miss returns null here too, with no new search or warning, even if the file has
    // appeared since; ClearCache makes it be looked up again.
    if (auto it = TextCache().find(key); it != TextCache().end()) return it->second;
    std::shared_ptr<const std::string> text;
    if (auto file = Resolve(path, {".json", ".txt", ".csv", ".bytes", ""})) {
        std::ifstream in(*file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // An empty file gives a non-null pointer to an empty string, which sets it apart from a
        // missing one.
        text = std::make_shared<const std::string>(buffer.str());
    } else {
        LogWarning("Resource missing: " + key);
    }
    TextCache()[key] = text;
    return text;
}

std::shared_ptr<const nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return nullptr;
    // The last argument turns exceptions off, so malformed or empty text comes back as a discarded
    // value and ends as null. The parsed result is not cached; each call parses again.
    auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) return nullptr;
    return std::make_shared<const nlohmann::ordered_json>(std::move(json));
}

void Resources::ClearCache() { TextCache().clear(); }

}  // namespace engine
