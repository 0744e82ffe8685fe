// Settings of the running game: the packed resources/Config/Settings.json, then
// a settings.json in the data folder, then command-line flags; later layers win.
// Keys are dotted names ("analytics.collector_url"). Values marked secret are
// never written to the log.
//
// Files hold nested objects, and a dotted key walks them: "analytics.collector_url"
// is {"analytics": {"collector_url": ...}}. A literal dot inside a file's key is
// therefore unreachable. Layers merge object by object, so an override file
// may change one nested value and keep its siblings.
//
// A key is secret when its last segment ends in "_secret" ("push.server_secret").
// Neither the value of such a key nor any such member inside a logged object
// reaches the log.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    // Reads the packed file through Resources ("Config/Settings") and the
    // override file, when present. A malformed file is logged and skipped.
    // Values given through Set stay and still win.
    static void Load(const std::filesystem::path& overrideFile);
    // A command-line or test override.
    static void Set(const std::string& key, nlohmann::json value);
    // Forgets every layer, Set values included.
    static void Reset();

    static bool Has(const std::string& key);
    // A value of another kind than asked answers the default with a warning
    // that names the key only; so does one outside the key's range in
    // ValueRanges (a number, or a text's length).
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static double GetDouble(const std::string& key, double defaultValue = 0.0);
    static bool GetBool(const std::string& key, bool defaultValue = false);

    static bool IsSecret(const std::string& key);
};

}  // namespace engine
