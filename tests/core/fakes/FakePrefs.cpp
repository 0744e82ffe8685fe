// Test-only in-memory preferences store, until the engine's store is in the tree.
#include <map>
#include <string>
#include <variant>

#include "engine/storage/Prefs.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// Every Prefs call here shares this one map. It is built on first use and lives as long as the
// process, so values carry over from one test to the next until DeleteAll.
std::map<std::string, Value>& Store() {
    static std::map<std::string, Value> store;
    return store;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = Store().find(key);
    if (found == Store().end()) return fallback;
    // The stored type must match exactly. After SetInt("a", 3), GetFloat("a", 1.5f) gives 1.5 and
    // the int stays stored.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return fallback;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path&) { return false; }
void Prefs::Close() {}
bool Prefs::IsPersistent() { return false; }
int Prefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) { return Get(key, defaultValue); }
// Assignment replaces the type as well as the value: after SetString and then SetInt on one key,
// GetString gives its default.
void Prefs::SetInt(const std::string& key, int value) { Store()[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) { Store()[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { Store()[key] = value; }
bool Prefs::HasKey(const std::string& key) { return Store().count(key) > 0; }
void Prefs::DeleteKey(const std::string& key) { Store().erase(key); }
void Prefs::DeleteAll() { Store().clear(); }

}  // namespace engine
