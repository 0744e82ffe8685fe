// Number and text formats of the view utilities.
#include "core/util/ViewTextFormats.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/base/AsciiCase.h"
#include "core/util/DecimalText.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace {

using Pavane::Quillet::Util::DecimalText;

icu::UnicodeString Utf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Lower case in the current culture, as the shown names are typed.
std::string CultureLower(std::string_view text) {
    icu::UnicodeString units = Utf16(text);
    return Utf8(units.toLower(icu::Locale::getDefault()));
}

bool IsCommonIdeograph(char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FA5; }

bool IsAsciiLetterOrDigit(char16_t unit) {
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9');
}

std::optional<int> HexByte(const icu::UnicodeString& text, int32_t at) {
    int value = 0;
    for (int32_t i = at; i < at + 2; ++i) {
        const char16_t c = text.charAt(i);
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

std::string ChineseOf(long long n) {
    static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* const kPlaces[] = {"", "", "十", "百", "千", "万", "十", "百"};
    const std::string text = std::to_string(n);
    const char first = text[0];
    std::string out = first >= '1' && first <= '9' ? kDigits[first - '0'] : kDigits[0];
    if (text.size() < 2) return out;
    if (text.size() < std::size(kPlaces)) out += kPlaces[text.size()];
    long long rest = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), rest);
    return out + ChineseOf(rest);
}

}  // namespace

std::string ViewTextFormats::GetSignedNumString(int n) {
    std::string text = std::to_string(n);
    if (n >= 0) text.insert(text.begin(), '+');
    return text;
}

std::string ViewTextFormats::GetSignedNumString(std::string_view text) {
    if (text == "--") return "--";
    std::string_view digits = Pavane::Quillet::Util::TrimAscii(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        engine::LogWarning("ViewUtils.GetSignedNumString: not a whole number: \"" + std::string(text) + "\"");
        return "--";
    }
    return GetSignedNumString(value);
}

std::string ViewTextFormats::GetShortenDigitNumString(std::int64_t wealth) {
    if (wealth < 10000) return std::to_string(wealth);
    // Truncated, not rounded: whole hundreds (then thousands) of the amount.
    if (wealth <= 99999) return DecimalText(static_cast<double>(wealth / 100) / 100.0, 2) + "万";
    if (wealth <= 999999) return DecimalText(static_cast<double>(wealth / 1000) / 10.0, 1) + "万";
    return DecimalText(static_cast<double>(wealth) / 10000.0, 0) + "万";
}

std::string ViewTextFormats::NumberToChinese(int n) { return ChineseOf(n); }

std::string ViewTextFormats::GetRomanNumber(int n) {
    static const std::pair<int, const char*> kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"},
                                                            {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
                                                            {10, "X"},   {9, "IX"},   {5, "V"},   {4, "IV"},
                                                            {1, "I"}};
    std::string out;
    for (const auto& [value, numeral] : kNumerals) {
        while (n >= value) {
            out += numeral;
            n -= value;
        }
    }
    return out;
}

std::string ViewTextFormats::GetFloatNum(float x) { return DecimalText(x, 1); }

std::string ViewTextFormats::GetAcceleratorDegree(int degree) { return DecimalText((degree + 100) / 100.0, 1); }

std::string ViewTextFormats::FixLengthString(std::string_view str, int fixed_length) {
    if (str.empty()) return std::string(str);
    const icu::UnicodeString units = Utf16(str);
    auto widthOf = [&units](int32_t i) { return units.charAt(i) <= 256 ? 1.5 : 2.0; };
    double width = 0;
    int32_t kept = 0;
    for (int32_t i = 0; i < units.length(); ++i) {
        width += widthOf(i);
        if (width + 2 <= fixed_length) kept = i + 1;
    }
    if (width <= fixed_length) return std::string(str);
    kept = std::max(kept, 1);
    // Never cut between the two halves of one character.
    if (U16_IS_LEAD(units.charAt(kept - 1))) kept += kept > 1 ? -1 : 1;
    double keptWidth = 0;
    for (int32_t i = 0; i < kept; ++i) keptWidth += widthOf(i);
    std::string out = Utf8(units.tempSubString(0, kept)) + "..";
    if (fixed_length > keptWidth + 2) out += ".";
    return out;
}

std::string ViewTextFormats::GetPlayerName(std::string_view name, int length) {
    return RemoveEmojiFromString(FixLengthString(name, length));
}

std::string ViewTextFormats::RemoveEmojiFromString(std::string_view text) {
    if (text.empty()) return "";
    const icu::UnicodeString units = Utf16(text);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < units.length(); ++i) {
        if (!U16_IS_SURROGATE(units.charAt(i))) kept.append(units.charAt(i));
    }
    return Utf8(kept);
}

int ViewTextFormats::LengthOfText(std::string_view text, int chineseChar) {
    const icu::UnicodeString units = Utf16(text);
    int length = 0;
    for (int32_t i = 0; i < units.length(); ++i) length += IsCommonIdeograph(units.charAt(i)) ? chineseChar : 1;
    return length;
}

bool ViewTextFormats::NameMatch(std::string_view text) {
    const icu::UnicodeString units = Utf16(text);
    if (units.isEmpty()) return false;
    for (int32_t i = 0; i < units.length(); ++i) {
        const char16_t unit = units.charAt(i);
        if (!IsCommonIdeograph(unit) && !IsAsciiLetterOrDigit(unit)) return false;
    }
    return true;
}

bool ViewTextFormats::CheckName(std::string_view name, bool hasSpace) {
    const std::string lowered = CultureLower(name);
    for (const std::string& word : LoadErrNameText()) {
        // An empty entry would be found in every name.
        if (word.empty() || (!hasSpace && word == " ")) continue;
        if (lowered.find(CultureLower(word)) != std::string::npos) return false;
    }
    return true;
}

std::vector<std::string> ViewTextFormats::LoadErrNameText() {
    const auto text = engine::Resources::LoadText(kSensitiveWordsPath);
    if (!text || text->empty()) return {};
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    const auto words = json.is_object() ? json.find("words") : json.end();
    if (json.is_discarded() || !json.is_object() || words == json.end() || !words->is_array()) {
        engine::LogWarning(std::string("ViewUtils.LoadErrNameText: ") + kSensitiveWordsPath +
                           " is not an object with a list \"words\"");
        return {};
    }
    std::vector<std::string> out;
    for (const auto& word : *words) {
        if (word.is_string()) out.push_back(word.get<std::string>());
    }
    return out;
}

std::string ViewTextFormats::QuoteColor(std::string_view text, std::string_view color) {
    return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

std::string ViewTextFormats::QuoteColor(int n, std::string_view color) { return QuoteColor(std::to_string(n), color); }

engine::Color ViewTextFormats::HexRGBA2Color(std::string_view hex) {
    const icu::UnicodeString units = Utf16(hex);
    float channels[4] = {1, 1, 1, 1};
    bool ok = units.length() == 8;
    for (int i = 0; ok && i < 4; ++i) {
        const auto value = HexByte(units, i * 2);
        ok = value.has_value();
        if (ok) channels[i] = static_cast<float>(*value) / 255.0f;
    }
    if (!ok) {
        engine::LogWarning("ViewUtils.HexRGBA2Color: expected eight hex digits RRGGBBAA, got \"" + std::string(hex) +
                           "\"");
        return engine::Color::White();
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string ViewTextFormats::StringToUnicode(std::string_view text) {
    const icu::UnicodeString units = Utf16(text);
    std::string out;
    for (int32_t i = 0; i < units.length(); ++i) {
        char buffer[8];
        const char16_t unit = units.charAt(i);
        std::snprintf(buffer, sizeof buffer, "/u%02X%02X", unit >> 8, unit & 0xFF);
        out += buffer;
    }
    return out;
}

std::string ViewTextFormats::UnicodeToString(std::string_view text) {
    const icu::UnicodeString units = Utf16(text);
    icu::UnicodeString out;
    for (int32_t at = 0; at + 6 <= units.length(); at += 6) {
        const auto high = HexByte(units, at + 2), low = HexByte(units, at + 4);
        if (!high || !low) {
            engine::LogWarning("ViewUtils.UnicodeToString: not a \"/uHHLL\" group at " + std::to_string(at) +
                               " of \"" + std::string(text) + "\"");
            return "";
        }
        out.append(static_cast<char16_t>(*high << 8 | *low));
    }
    return Utf8(out);
}
