#include "services/common/ServiceStore.h"

#include "engine/storage/Prefs.h"

namespace {

class Preferences final : public ServiceStore {
public:
    bool HasKey(const std::string& key) const override { return engine::Prefs::HasKey(key); }
    int GetInt(const std::string& key, int defaultValue) const override {
        return engine::Prefs::GetInt(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return engine::Prefs::GetString(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { engine::Prefs::SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) override {
        engine::Prefs::SetString(key, value);
    }
};

}  // namespace

ServiceStore& PreferencesStore() {
    static Preferences store;
    return store;
}
