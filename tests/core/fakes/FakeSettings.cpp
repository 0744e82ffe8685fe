// Test-only settings holding what the tests set, until the engine's settings are in the tree.
#include <map>

#include "engine/storage/Settings.h"

namespace engine {
namespace {

// Keys are flat: "localization.cipher_key_secret" is one map key, and its dots do not nest.
std::map<std::string, nlohmann::json>& Values() {
    static std::map<std::string, nlohmann::json> values;
    return values;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = Values().find(key);
    if (found == Values().end()) return fallback;
    try {
        // The conversion follows the JSON library. Numbers convert, so a stored 2.7 read by GetInt
        // gives 2, while a string read by GetInt throws and ends in the fallback.
        return found->second.get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

}  // namespace

void Settings::Load(const std::filesystem::path&) {}
void Settings::Set(const std::string& key, nlohmann::json value) { Values()[key] = std::move(value); }
// The map is shared by the whole process, so a test that sets values has to clear them for the
// next one.
void Settings::Reset() { Values().clear(); }
bool Settings::Has(const std::string& key) { return Values().count(key) > 0; }
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) { return Get(key, defaultValue); }
int Settings::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
double Settings::GetDouble(const std::string& key, double defaultValue) { return Get(key, defaultValue); }
bool Settings::GetBool(const std::string& key, bool defaultValue) { return Get(key, defaultValue); }

}  // namespace engine
