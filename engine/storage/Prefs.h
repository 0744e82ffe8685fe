// Preferences store: int, float and string values by key, on SQLite in the data
// folder. Every set is its own durable transaction, so a crash or power loss at
// any moment leaves the last committed value readable.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Prefs {
public:
    // Opens (creating when absent) the store file. Before any Open, and after
    // Close, the store lives in memory only, which is what unit tests get.
    // Open replaces what was held in memory with the file's content, and Close
    // starts an empty memory store. A file that cannot be read as a store is
    // left untouched: Open logs the error, answers false and stays in memory.
    static bool Open(const std::filesystem::path& databaseFile);
    static void Close();
    static bool IsPersistent();

    // An int, a float and a string are distinct kinds: reading a key stored as
    // another kind answers the default. A set replaces the key's value and kind.

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace engine
