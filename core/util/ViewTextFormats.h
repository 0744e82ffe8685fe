// Numbers and texts as the view utilities offer them: signed numbers, short
// forms in 万, Chinese and Roman numerals, display-width limits, name checks
// against the packed word list, colour tags and "/uXXXX" escapes. Characters
// are counted as UTF-16 units, as the texts these were written for count them.
// A text that cannot be read is logged as a warning and answered with the
// function's default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

class ViewTextFormats {
public:
    // The word list of the name check.
    static constexpr const char* kSensitiveWordsPath = "JsonData/Text/sensitive";

    // "+5", "+0", "-3".
    static std::string GetSignedNumString(int n);
    // "--" stays "--"; a whole number is signed as above; any other text is
    // logged and answered "--".
    static std::string GetSignedNumString(std::string_view text);
    // 9999 -> "9999", 12345 -> "1.23万", 123456 -> "12.3万", 1234567 -> "123万".
    static std::string GetShortenDigitNumString(std::int64_t wealth);
    // 105 -> "一百五": the first digit, its place, then the rest read as a number.
    static std::string NumberToChinese(int n);
    // 1994 -> "MCMXCIV"; "" below 1.
    static std::string GetRomanNumber(int n);
    static std::string GetFloatNum(float x);
    // (degree + 100) / 100 with one decimal at most: 50 -> "1.5".
    static std::string GetAcceleratorDegree(int degree);
    // Cut to a display width (1.5 per Latin character, 2 per other), ending in "..".
    static std::string FixLengthString(std::string_view str, int fixed_length);
    static std::string GetPlayerName(std::string_view name, int length);
    // Drops characters outside the Basic Multilingual Plane (emoji and the like).
    static std::string RemoveEmojiFromString(std::string_view text);
    // `chineseChar` per common CJK ideograph, 1 per other UTF-16 unit.
    static int LengthOfText(std::string_view text, int chineseChar);
    // Only CJK ideographs, ASCII letters and digits, at least one.
    static bool NameMatch(std::string_view text);
    // True when the name holds none of the words of the packed list (case
    // ignored); the list's " " entry counts only with `hasSpace`.
    static bool CheckName(std::string_view name, bool hasSpace);
    // The list "words" of "JsonData/Text/sensitive"; empty when there is none.
    static std::vector<std::string> LoadErrNameText();
    // "<color=red>text</color>".
    static std::string QuoteColor(std::string_view text, std::string_view color);
    static std::string QuoteColor(int n, std::string_view color);
    // "RRGGBBAA"; white (logged) for anything else.
    static engine::Color HexRGBA2Color(std::string_view hex);
    // "AB" -> "/u0041/u0042".
    static std::string StringToUnicode(std::string_view text);
    // Every whole group of six characters "/uHHLL" back to its character;
    // "" (logged) when a group is not hexadecimal.
    static std::string UnicodeToString(std::string_view text);
};
