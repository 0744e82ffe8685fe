// Static helpers shared by the framework.
#include "core/util/Utils.h"

#include <nettle/md5.h>
#include <nettle/sha2.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/base/AsciiCase.h"
#include "core/util/StringCipher.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Wait.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace Pavane::Quillet::Util {
namespace {

constexpr const char* kCipherKeySetting = "localization.cipher_key_secret";
constexpr const char* kCipherIvSetting = "localization.cipher_iv_secret";

struct CipherKeys {
    StringCipher::Block key;
    StringCipher::Block iv;
};

std::optional<CipherKeys> ReadCipherKeys() {
    const auto key = StringCipher::ParseHexBlock(engine::Settings::GetString(kCipherKeySetting));
    const auto iv = StringCipher::ParseHexBlock(engine::Settings::GetString(kCipherIvSetting));
    if (!key || !iv) {
        engine::LogError(std::string("Utils: the settings ") + kCipherKeySetting + " and " + kCipherIvSetting +
                         " must each hold 16 hex digits");
        return std::nullopt;
    }
    return CipherKeys{*key, *iv};
}

std::string TwoDigits(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

std::string FourDigits(int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d", value);
    return buffer;
}

std::string GroupThousands(unsigned long long value) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::optional<unsigned> ParseDigits(std::string_view text) {
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

bool AllAsciiDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// One byte per code point; anything outside ASCII becomes '?'.
std::string AsciiBytes(std::string_view text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string out;
    for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
        const UChar32 c = unicode.char32At(i);
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::vector<std::string> SplitAll(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

const DateTime Utils::startTime{};
const std::string Utils::NUMBER_ONLY = "^\\d+$";

// ---- cipher

std::string Utils::Crypt(std::string_view text) {
    const auto keys = ReadCipherKeys();
    if (!keys) return {};
    return StringCipher::Encrypt(text, keys->key, keys->iv);
}

std::optional<std::string> Utils::Decrypt(std::string_view text) {
    const auto keys = ReadCipherKeys();
    if (!keys) return std::nullopt;
    auto plain = StringCipher::Decrypt(text, keys->key, keys->iv);
    if (!plain) engine::LogError("Utils::Decrypt: the text is not valid cipher text (Base64, length or padding)");
    return plain;
}

// ---- random numbers

int Utils::GetRandomInt(int max) { return engine::Random::Range(0, max); }
int Utils::RandomInt() { return engine::Random::Range(0, INT_MAX); }
int Utils::RandomInt(int max) { return engine::Random::Range(0, max); }
int Utils::RandomInt(int min, int max) { return engine::Random::Range(min, max); }
double Utils::RandomDouble(float min, float max) { return NextDouble() * (static_cast<double>(max) - min) + min; }

double Utils::NextDouble() {
    // 53 random bits give every double of [0, 1) the same chance and never 1.
    return static_cast<double>(engine::Random::Engine()() >> 11) * 0x1.0p-53;
}

bool Utils::RandomBool() { return RandomInt(2) == 0; }

// ---- time and dates

std::int64_t Utils::ToUnixTime(DateTime dt) { return (dt - startTime).count(); }

DateTime Utils::FromUnixTime(std::int64_t seconds) { return startTime + std::chrono::seconds{seconds}; }

int Utils::GetUnixTime() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return static_cast<int>(now.time_since_epoch().count());
}

int Utils::GetTimeStamp() {
    const auto epoch = std::chrono::sys_seconds{};
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return static_cast<int>((now - epoch).count());
}

std::string Utils::ToDateStr(DateTime dt) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(dt)};
    return FourDigits(static_cast<int>(date.year())) + TwoDigits(static_cast<unsigned>(date.month())) +
           TwoDigits(static_cast<unsigned>(date.day()));
}

std::string Utils::ToDateTimeStr(DateTime dt) {
    const auto day = std::chrono::floor<std::chrono::days>(dt);
    const std::chrono::hh_mm_ss time{dt - day};
    return ToDateStr(dt) + TwoDigits(time.hours().count()) + TwoDigits(time.minutes().count()) +
           TwoDigits(time.seconds().count());
}

std::optional<DateTime> Utils::FromDateTimeStr(std::string_view text) {
    if (text.size() != 14 && text.size() != 8) {
        engine::LogError("Error Time Format");
        return std::nullopt;
    }
    const auto year = ParseDigits(text.substr(0, 4));
    const auto month = ParseDigits(text.substr(4, 2));
    const auto day = ParseDigits(text.substr(6, 2));
    std::optional<unsigned> hour = 0u, minute = 0u, second = 0u;
    if (text.size() == 14) {
        hour = ParseDigits(text.substr(8, 2));
        minute = ParseDigits(text.substr(10, 2));
        second = ParseDigits(text.substr(12, 2));
    }
    const bool digitsOk = year && month && day && hour && minute && second;
    if (!digitsOk || *year == 0 ||
        !std::chrono::year_month_day{std::chrono::year{static_cast<int>(*year)}, std::chrono::month{*month},
                                     std::chrono::day{*day}}
             .ok() ||
        *hour > 23 || *minute > 59 || *second > 59) {
        engine::LogError("String was not recognized as a valid DateTime: " + std::string(text));
        return std::nullopt;
    }
    return MakeDateTime(static_cast<int>(*year), *month, *day, static_cast<int>(*hour), static_cast<int>(*minute),
                        static_cast<int>(*second));
}

DateTime Utils::GetBeginTimeOfDate(DateTime dt) { return std::chrono::floor<std::chrono::days>(dt); }

void Utils::PlayerPrefsSetDateTime(const std::string& key, DateTime dt) {
    engine::Prefs::SetString(key, ToDateTimeStr(dt));
}

std::optional<DateTime> Utils::PlayerPrefsGetDateTime(const std::string& key) {
    return FromDateTimeStr(engine::Prefs::GetString(key, "19700101000000"));
}

// ---- formats

std::string Utils::FormatTime(int time) {
    return TwoDigits(time / 60) + ":" + TwoDigits(time % 60);
}

std::string Utils::FormatTimeLong(std::int64_t secs) {
    const std::int64_t days = secs / 86400;
    std::int64_t rest = secs % 86400;
    const std::int64_t hours = rest / 3600;
    rest %= 3600;
    const std::int64_t minutes = rest / 60;
    const std::int64_t seconds = rest % 60;
    std::string out;
    if (secs >= 86400) out += std::to_string(days) + "D ";
    if (hours > 0) out += std::to_string(hours) + "H ";
    return out + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string Utils::ToReadableString(std::chrono::milliseconds span) {
    using namespace std::chrono;
    const long long days = duration_cast<std::chrono::days>(span).count();
    const long long hours = duration_cast<std::chrono::hours>(span).count() % 24;
    const long long minutes = duration_cast<std::chrono::minutes>(span).count() % 60;
    const long long secs = duration_cast<std::chrono::seconds>(span).count() % 60;
    const auto piece = [](long long value, const char* unit, const char* tail) -> std::string {
        if (value == 0) return {};
        return std::to_string(value) + " " + unit + (value == 1 ? "" : "s") + tail;
    };
    std::string out = piece(days, "day", ", ") + piece(hours, "hour", ", ") + piece(minutes, "minute", ", ") +
                      piece(secs, "second", "");
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, ", ") == 0) out.resize(out.size() - 2);
    return out.empty() ? "0 seconds" : out;
}

std::string Utils::DisplayCurrency(int cash, bool decemal) {
    // The amount goes through a float, as the stored cash values always have.
    const double amount = static_cast<double>(static_cast<float>(cash) / 100.0f);
    const bool negative = amount < 0;
    const double magnitude = std::fabs(amount);
    std::string out = negative ? "-$" : "$";
    if (decemal) {
        const unsigned long long cents = static_cast<unsigned long long>(std::llround(magnitude * 100.0));
        out += GroupThousands(cents / 100) + "." + TwoDigits(static_cast<long long>(cents % 100));
    } else {
        out += GroupThousands(static_cast<unsigned long long>(std::llround(magnitude)));
    }
    return out;
}

std::string Utils::DisplayToken(int token) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(icu::Locale::getDefault())
                                        .precision(icu::number::Precision::integer())
                                        .formatInt(token, status)
                                        .toString(status);
    if (U_FAILURE(status)) return std::to_string(token);
    return ToUtf8(text);
}

std::string Utils::MyEscapeURL(std::string_view url) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // the blank's "+" made "%20"
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

// ---- text

std::string Utils::FormatColorText(std::string_view text) {
    const icu::UnicodeString source = FromUtf8(text);
    icu::UnicodeString stripped;
    int32_t i = 0;
    while (i < source.length()) {
        if (source.charAt(i) == u'[' && i + 7 < source.length() && source.charAt(i + 7) == u']') {
            bool tag = true;
            for (int32_t j = i + 1; j < i + 7; ++j) {
                if (source.charAt(j) == u'\n') tag = false;
            }
            if (tag) {
                i += 8;
                continue;
            }
        }
        stripped.append(source.charAt(i));
        ++i;
    }
    stripped.findAndReplace(u"[-]", u"");
    return ToUtf8(stripped);
}

std::vector<std::pair<std::string, std::string>> Utils::ParseUmengParam(std::string_view paramStr) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (paramStr.empty()) return pairs;
    for (const std::string& piece : SplitAll(paramStr, ';')) {
        auto parts = SplitAll(piece, '=');
        if (parts.size() == 2) pairs.emplace_back(std::move(parts[0]), std::move(parts[1]));
    }
    return pairs;
}

int Utils::ParserInt(std::string_view text, int defVal) {
    std::string_view trimmed = TrimAscii(text);
    const bool plus = !trimmed.empty() && trimmed.front() == '+';
    if (plus) trimmed.remove_prefix(1);
    if (trimmed.empty() || (plus && (trimmed.front() < '0' || trimmed.front() > '9'))) return defVal;
    int value = 0;
    const auto result = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (result.ec != std::errc{} || result.ptr != trimmed.data() + trimmed.size()) return defVal;
    return value;
}

std::vector<std::string> Utils::SplitStr(std::string_view text) {
    if (text.empty()) return {};
    return SplitAll(text, ',');
}

bool Utils::IsWholeNumber(std::string_view text) { return AllAsciiDigits(TrimAscii(text)); }

std::string Utils::ReplaceAt(std::string_view text, int index, int length, std::string_view replace) {
    icu::UnicodeString unicode = FromUtf8(text);
    if (index < 0 || index > unicode.length() || length < 0) {
        engine::LogError("Utils::ReplaceAt: position outside the text");
        return std::string(text);
    }
    unicode.replace(index, length, FromUtf8(replace));  // a length past the end stops at the end
    return ToUtf8(unicode);
}

// ---- digests

std::string Utils::Md5Sum(std::string_view text) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, sizeof digest, digest);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : digest) {
        out += hex[b >> 4];
        out += hex[b & 0x0F];
    }
    return out;
}

std::array<int, 32> Utils::CreateIntArray(std::string_view input) {
    const std::string bytes = AsciiBytes(input);
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    std::array<int, 32> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = digest[i];
    return out;
}

std::array<std::uint8_t, 16> Utils::CreateIntArrByString(std::string_view input) {
    const std::string bytes = AsciiBytes(input);
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, 16> out{};
    md5_digest(&ctx, out.size(), out.data());
    return out;
}

// ---- e-mail typos

std::string Utils::getWrongEmail(std::string_view email) {
    const auto parts = SplitAll(email, '@');
    if (parts.size() < 2 || parts[0].empty()) {
        engine::LogError("Utils::getWrongEmail: not an e-mail address");
        return std::string(email);
    }
    const icu::UnicodeString local = FromUtf8(parts[0]);
    const icu::UnicodeString last(local.char32At(local.moveIndex32(local.length(), -1)));
    return parts[0] + ToUtf8(last) + "@" + parts[1];
}

std::string Utils::getWrongEmailOld(std::string_view email) {
    const icu::UnicodeString unicode = FromUtf8(email);
    const int32_t at = unicode.indexOf(u'@');
    if (at < 0) {
        engine::LogError("Utils::getWrongEmailOld: not an e-mail address");
        return std::string(email);
    }
    const auto& neighbors = quertyKeyNeighbors();
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < at; ++i) {
        const char16_t c = unicode.charAt(i);
        if (c < 0x80 && neighbors.count(static_cast<char>(c))) positions.push_back(i);
    }
    if (positions.empty()) return std::string(email);  // no key to mistype
    const int32_t position = positions[static_cast<std::size_t>(RandomInt(0, static_cast<int>(positions.size())))];
    const std::string& options = neighbors.at(static_cast<char>(unicode.charAt(position)));
    const char replacement = options[static_cast<std::size_t>(RandomInt(0, static_cast<int>(options.size())))];
    return ReplaceAt(email, position, 1, std::string(1, replacement));
}

const std::map<char, std::string>& Utils::quertyKeyNeighbors() {
    static const std::map<char, std::string> neighbors = [] {
        const std::vector<std::string> rows = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
        std::map<char, std::string> map;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::string& row = rows[r];
            for (int i = 0; i < static_cast<int>(row.size()); ++i) {
                std::string near;
                const auto take = [&near](const std::string& from, int index) {
                    if (index >= 0 && index < static_cast<int>(from.size())) near += from[static_cast<std::size_t>(index)];
                };
                if (r > 0) {
                    take(rows[r - 1], i);
                    take(rows[r - 1], i + 1);
                }
                take(row, i - 1);
                take(row, i + 1);
                if (r + 1 < rows.size()) {
                    take(rows[r + 1], i - 1);
                    take(rows[r + 1], i);
                }
                map[row[static_cast<std::size_t>(i)]] = near;
            }
        }
        return map;
    }();
    return neighbors;
}

// ---- screen and views

float Utils::GetScreenHeightSide() {
    return static_cast<float>(std::max(engine::Screen::Width(), engine::Screen::Height()));
}

float Utils::GetScreenWidthSide() {
    return static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
}

bool Utils::IsVeryClose(engine::Vec3 vec1, engine::Vec3 vec2) {
    const float dx = vec1.x - vec2.x, dy = vec1.y - vec2.y, dz = vec1.z - vec2.z;
    return dx * dx + dy * dy + dz * dz < 0.001f;
}

engine::Routine Utils::SetTexture(engine::Handle<engine::RawImage> uiImage, std::string textureLocalUrl) {
    static constexpr std::string_view kScheme = "file:///";
    std::string address = textureLocalUrl.find(kScheme) == std::string::npos
                              ? std::string(kScheme) + textureLocalUrl
                              : textureLocalUrl;
    // A file address names an absolute path: what follows the scheme, under "/".
    std::string path = address.substr(address.find(kScheme) + kScheme.size());
    path.erase(0, path.find_first_not_of('/'));
    const std::filesystem::path file = "/" + path;
    std::string error;
    std::shared_ptr<engine::Texture> texture;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        error = "Cannot open " + file.string();
    } else if (!(texture = engine::Texture::FromFile(file))) {
        error = "Cannot decode " + file.string();
    }
    // A load completes in a later frame, never within the call that asks for it.
    co_await engine::NextFrame();
    engine::LogInfo("Utils OnSetTexture www.error = " + error);
    if (!error.empty() || !texture) co_return;
    if (auto* image = uiImage.Get()) image->texture = std::move(texture);
}

// ---- files and packages

std::string Utils::GetDataPath() { return engine::DataDir::Get().string(); }

std::vector<std::string>& Utils::GetAllPackages() {
    static std::vector<std::string> allInstalledPackages;
    allInstalledPackages.clear();
    return allInstalledPackages;
}

}  // namespace Pavane::Quillet::Util
