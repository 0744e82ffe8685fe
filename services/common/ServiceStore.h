// The part of the preferences a service keeps its counts and dates in, handed
// to it when it is built. The game hands every service the one preferences
// store; a unit under test may hand a store of its own.
#pragma once

#include <string>

class ServiceStore {
public:
    virtual ~ServiceStore() = default;

    // False for a key that holds nothing readable.
    virtual bool HasKey(const std::string& key) const = 0;
    // The default for a key absent or of another kind.
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

// The game's preferences store; it lives as long as the program.
ServiceStore& PreferencesStore();
