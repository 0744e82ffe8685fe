// Date-time texts, random draws, number display, URL escaping, digit tests
// and digests, under the names the rating prompt and older code use. Each one
// forwards to Utils, which holds the single implementation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/DateTime.h"
#include "core/util/Utils.h"

class StringUtil {
public:
    using DateTime = Pavane::Quillet::Util::DateTime;
    using Utils = Pavane::Quillet::Util::Utils;

    static inline const std::string NUMBER_ONLY = Utils::NUMBER_ONLY;

    static std::string ToDateTimeStr(DateTime dt) { return Utils::ToDateTimeStr(dt); }
    static std::string ToDateStr(DateTime dt) { return Utils::ToDateStr(dt); }
    // Nothing (with "Error Time Format" logged) unless 14 or 8 characters of a real date.
    static std::optional<DateTime> FromDateTimeStr(std::string_view text) { return Utils::FromDateTimeStr(text); }
    static void PlayerPrefsSetDateTime(const std::string& key, DateTime dt) { Utils::PlayerPrefsSetDateTime(key, dt); }
    static std::optional<DateTime> PlayerPrefsGetDateTime(const std::string& key) {
        return Utils::PlayerPrefsGetDateTime(key);
    }

    static int RandomInt() { return Utils::RandomInt(); }
    static int RandomInt(int max) { return Utils::RandomInt(max); }
    static int RandomInt(int min, int max) { return Utils::RandomInt(min, max); }
    static bool RandomBool() { return Utils::RandomBool(); }
    static double NextDouble() { return Utils::NextDouble(); }
    template <class T>
    static T RandomPick(const std::vector<T>& list) {
        return Utils::RandomPick(list);
    }

    static std::string DisplayCurrency(int cash) { return Utils::DisplayCurrency(cash, true); }
    static std::string DisplayToken(int token) { return Utils::DisplayToken(token); }
    static std::string MyEscapeURL(std::string_view url) { return Utils::MyEscapeURL(url); }
    static bool IsWholeNumber(std::string_view text) { return Utils::IsWholeNumber(text); }
    static std::array<int, 32> CreateIntArray(std::string_view input) { return Utils::CreateIntArray(input); }
    static std::array<std::uint8_t, 16> CreateIntArrByString(std::string_view input) {
        return Utils::CreateIntArrByString(input);
    }
};
