// The preferences-store layer of the saved record.
#include "core/data/LocalSave.h"

#include <limits>

#include "engine/base/Random.h"

// Forwards the saved record and small typed settings to the preferences store, with a fallback
// value for reads that find nothing. The record's text passes through SaveUser, which counts the
// write, stores it and then runs the test hook. The local id is looked up in client_id, then in
// the store, and drawn at random if neither has one. In client_id, 0 means "not loaded yet".
int LocalSave::client_id = 0;
LocalSave::UserWrites LocalSave::userWrites;

std::string LocalSave::LoadUser() { return engine::Prefs::GetString(KEY_LOCAL_SAVE_USER, ""); }

namespace {

// The static sits inside the function, so it is built on first use and works even if called during
// static initialisation. The reference lets the setter and SaveUser share one hook.
std::function<void()>& UserSavedHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void LocalSave::SaveUser(const std::string& userInfoStr) {
    // Counted before the write and the hook, so a hook that reads UserWriteTotals sees this write
    // included.
    ++userWrites.count;
    userWrites.bytes += static_cast<long long>(userInfoStr.size());
    engine::Prefs::SetString(KEY_LOCAL_SAVE_USER, userInfoStr);
    if (UserSavedHook()) UserSavedHook()();
}

void LocalSave::SetUserSavedHookForTesting(std::function<void()> hook) { UserSavedHook() = std::move(hook); }

LocalSave::UserWrites LocalSave::UserWriteTotals() { return userWrites; }

int LocalSave::GetLocalID() {
    if (client_id != 0) return client_id;
    const int stored = engine::Prefs::GetInt("LocalID", 0);
    if (stored != 0) {
        client_id = stored;
        return stored;
    }
    // n + 1 with n below the int maximum, so the id is never 0 and never wraps.
    const int n = engine::Random::Range(0, std::numeric_limits<int>::max());
    // Cache and store get the same number, so later calls and later runs return it instead of
    // drawing again.
    client_id = n + 1;
    engine::Prefs::SetInt("LocalID", client_id);
    return client_id;
}

bool LocalSave::HasKey(const std::string& key) { return engine::Prefs::HasKey(key); }
void LocalSave::SaveInt(int value, const std::string& key) { engine::Prefs::SetInt(key, value); }
void LocalSave::SaveString(const std::string& value, const std::string& key) { engine::Prefs::SetString(key, value); }
void LocalSave::SaveFloat(float value, const std::string& key) { engine::Prefs::SetFloat(key, value); }
void LocalSave::SaveBool(bool value, const std::string& key) { engine::Prefs::SetInt(key, value ? 1 : 0); }
int LocalSave::GetInt(const std::string& key) { return engine::Prefs::GetInt(key, 0); }
std::string LocalSave::GetString(const std::string& key) { return engine::Prefs::GetString(key, ""); }
std::string LocalSave::LoadString(const std::string& key) { return engine::Prefs::GetString(key, ""); }
// Exactly 1 is true; a missing key or another number, such as 2, reads as false.
bool LocalSave::GetBool(const std::string& key) { return engine::Prefs::GetInt(key, 0) == 1; }
float LocalSave::GetFloat(const std::string& key) { return engine::Prefs::GetFloat(key, 0.0f); }
void LocalSave::DeleteInt(const std::string& key) { engine::Prefs::DeleteKey(key); }
void LocalSave::DeleteString(const std::string& key) { engine::Prefs::DeleteKey(key); }
void LocalSave::DeleteFloat(const std::string& key) { engine::Prefs::DeleteKey(key); }
void LocalSave::ClearSave() { engine::Prefs::DeleteAll(); }

bool LocalSave::AudioOn() {
    const std::string value = engine::Prefs::GetString("UseAudio", "");
    // An empty value counts as on; otherwise "yes" is the one text that does.
    return value.empty() || value == "yes";
}
void LocalSave::SetAudio(bool yes) { engine::Prefs::SetString("UseAudio", yes ? "yes" : "no"); }
void LocalSave::SetSound(bool yes) { engine::Prefs::SetString("UseSound", yes ? "yes" : "no"); }
void LocalSave::SetMusic(bool yes) { engine::Prefs::SetString("UseMusic", yes ? "yes" : "no"); }

// The stored "LocalID" stays, so the next GetLocalID reads it back.
void LocalSave::ResetCache() { client_id = 0; }
