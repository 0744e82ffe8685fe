// Thin layer over the preferences store: the saved record under "USER_SAVE"
// and a few typed helpers. Every set is durable at once in the store.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonNesting.h"
#include "engine/storage/Prefs.h"

class LocalSave {
public:
    static constexpr const char* KEY_LOCAL_SAVE_USER = "USER_SAVE";

    static std::string LoadUser();
    static void SaveUser(const std::string& userInfoStr);
    // Tests: run after each record handed to the store (empty: none), so that
    // a test can stop the game at an exact write.
    static void SetUserSavedHookForTesting(std::function<void()> hook);
    // The record's writes of this run, and their bytes: what a step of play
    // costs the disk (benchmarks and tests read it).
    struct UserWrites {
        long long count = 0;
        long long bytes = 0;
    };
    static UserWrites UserWriteTotals();

    // A per-install number, drawn once and kept under "LocalID".
    static int GetLocalID();

    static bool HasKey(const std::string& key);
    static void SaveInt(int value, const std::string& key);
    static void SaveString(const std::string& value, const std::string& key);
    static void SaveFloat(float value, const std::string& key);
    static void SaveBool(bool value, const std::string& key);
    static int GetInt(const std::string& key);
    static std::string GetString(const std::string& key);
    static std::string LoadString(const std::string& key);
    static bool GetBool(const std::string& key);
    static float GetFloat(const std::string& key);
    static void DeleteInt(const std::string& key);
    static void DeleteString(const std::string& key);
    static void DeleteFloat(const std::string& key);
    static void ClearSave();

    // An int as int, a text as text, a float as float; other types store nothing.
    template <class T>
    static void SaveBaseObj(const T& value, const std::string& key) {
        if constexpr (std::is_same_v<T, int>)
            engine::Prefs::SetInt(key, value);
        else if constexpr (std::is_same_v<T, float>)
            engine::Prefs::SetFloat(key, value);
        else if constexpr (std::is_convertible_v<const T&, std::string>)
            engine::Prefs::SetString(key, std::string(value));
    }

    // Any value with a JSON mapping, as JSON text under the key; a missing or
    // unreadable value (one nesting deeper than kMaxNesting included) gives T's default.
    static constexpr int kMaxNesting = 32;
    template <class T>
    static T LoadSomething(const std::string& key) {
        if (!engine::Prefs::HasKey(key)) return T{};
        const std::string text = engine::Prefs::GetString(key);
        if (!engine::JsonNestingWithin(text, kMaxNesting)) return T{};
        auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        if (json.is_discarded()) return T{};
        try {
            return json.template get<T>();
        } catch (const nlohmann::json::exception&) {
            return T{};
        }
    }
    template <class T>
    static void SaveSomething(const T& value, const std::string& key) {
        nlohmann::ordered_json json = value;
        engine::Prefs::SetString(key, json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    }

    static bool AudioOn();
    static void SetAudio(bool yes);
    static void SetSound(bool yes);
    static void SetMusic(bool yes);

    // Forgets the cached local id (tests).
    static void ResetCache();

private:
    static int client_id;
    static UserWrites userWrites;
};
