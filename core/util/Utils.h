// Static helpers shared by the framework: the string cipher, random draws,
// Unix times and date texts, time and money formats, text helpers, digests and
// the e-mail typo makers. Every random draw goes through engine::Random.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/DateTime.h"
#include "engine/base/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"

namespace engine {
class RawImage;
}

namespace Pavane::Quillet::Util {

class Utils {
public:
    // ---- cipher (key and IV are the settings "localization.cipher_key_secret" / "localization.cipher_iv_secret")
    // Empty when the key settings are missing or malformed (logged).
    static std::string Crypt(std::string_view text);
    // Nothing when the text is not a cipher text of that key, or the key is missing (logged).
    static std::optional<std::string> Decrypt(std::string_view text);

    // ---- random numbers
    static int GetRandomInt(int max);
    static int RandomInt();
    static int RandomInt(int max);
    static int RandomInt(int min, int max);
    static double RandomDouble(float min, float max);
    static double NextDouble();
    static bool RandomBool();

    // An empty list is logged and answers a default item.
    template <class T>
    static T RandomPick(const std::vector<T>& list) {
        if (list.empty()) {
            engine::LogError("Utils::RandomPick: the list is empty");
            return T{};
        }
        return list[static_cast<std::size_t>(RandomInt(0, static_cast<int>(list.size())))];
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = GetRandomInt(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // ---- time and dates
    static const DateTime startTime;
    static std::int64_t ToUnixTime(DateTime dt);
    static DateTime FromUnixTime(std::int64_t seconds);
    static int GetUnixTime();
    static int GetTimeStamp();
    static std::string ToDateStr(DateTime dt);
    static std::string ToDateTimeStr(DateTime dt);
    // 14 characters "yyyyMMddHHmmss" or 8 "yyyyMMdd"; nothing (logged) for any other text.
    static std::optional<DateTime> FromDateTimeStr(std::string_view text);
    static DateTime GetBeginTimeOfDate(DateTime dt);
    static void PlayerPrefsSetDateTime(const std::string& key, DateTime dt);
    static std::optional<DateTime> PlayerPrefsGetDateTime(const std::string& key);

    // ---- formats
    static std::string FormatTime(int time);
    static std::string FormatTimeLong(std::int64_t secs);
    static std::string ToReadableString(std::chrono::milliseconds span);
    static std::string DisplayCurrency(int cash, bool decemal = true);
    static std::string DisplayToken(int token);
    static std::string MyEscapeURL(std::string_view url);

    // ---- text
    static std::string FormatColorText(std::string_view text);
    // Kept with the localisation table it reads (core/localization), so these
    // utilities need nothing of it.
    static std::string GetLocalizationValue(const std::string& key);
    static std::vector<std::pair<std::string, std::string>> ParseUmengParam(std::string_view paramStr);
    static int ParserInt(std::string_view text, int defVal);
    // Empty for an empty input.
    static std::vector<std::string> SplitStr(std::string_view text);
    static const std::string NUMBER_ONLY;
    static bool IsWholeNumber(std::string_view text);
    // Positions count UTF-16 units, as the texts of the game's tables do.
    static std::string ReplaceAt(std::string_view text, int index, int length, std::string_view replace);

    // ---- digests
    static std::string Md5Sum(std::string_view text);
    static std::array<int, 32> CreateIntArray(std::string_view input);
    static std::array<std::uint8_t, 16> CreateIntArrByString(std::string_view input);

    // ---- e-mail typos
    static std::string getWrongEmail(std::string_view email);
    static std::string getWrongEmailOld(std::string_view email);
    static const std::map<char, std::string>& quertyKeyNeighbors();

    // ---- screen and views
    // The longer and the shorter side of the screen, in pixels.
    static float GetScreenHeightSide();
    static float GetScreenWidthSide();
    static bool IsVeryClose(engine::Vec3 vec1, engine::Vec3 vec2);
    // A routine for the caller to start: loads the local image file (a path or
    // a "file:///" address) and shows it on the raw image, if that still lives.
    static engine::Routine SetTexture(engine::Handle<engine::RawImage> uiImage, std::string textureLocalUrl);

    // ---- files and packages (no such services on this platform)
    static std::string GetDataPath();
    static void CreateFolder(const std::string&) {}
    static void CreateFile(const std::string&, const std::string&) {}
    static void DeleteFile(const std::string&) {}
    static void CopyFile(const std::string&, const std::string&) {}
    static void UmengOnEvnet(const std::string&, const std::string&) {}
    static bool isFileExists(const std::string&) { return false; }
    static bool IsPackageInstalled(const std::string&) { return false; }
    static std::vector<std::string>& GetAllPackages();
};

}  // namespace Pavane::Quillet::Util
