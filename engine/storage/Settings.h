// Settings of the running game: the packed resources/Config/Settings.json, then
// a settings.json in the data folder, then command-line flags; later layers win.
// Keys are dotted names ("analytics.collector_url"). Values marked secret are
// never written to the log.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    // Reads the packed file through Resources ("Config/Settings") and the
    // override file, when present. A malformed file is logged and skipped.
    static void Load(const std::filesystem::path& overrideFile);
    // A command-line or test override.
    static void Set(const std::string& key, nlohmann::json value);
    static void Reset();

    static bool Has(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static double GetDouble(const std::string& key, double defaultValue = 0.0);
    static bool GetBool(const std::string& key, bool defaultValue = false);
};

}  // namespace engine
