// Letter casing of shown texts, culture-aware (Turkish dotted and dotless i,
// German sharp s), and the text a localised text view shows for its key.
#pragma once

#include <string>
#include <string_view>

#include "core/localization/LetterType.h"

class LetterCase {
public:
    // `locale` is an ICU locale id ("tr", "de_DE"); empty means the current culture.
    static std::string Apply(std::string_view text, LetterType cap, const std::string& locale = "");
    // The first character made upper case; empty stays empty.
    static std::string UppercaseFirst(std::string_view text, const std::string& locale = "");
    // What a localised text view shows: the key's text (lower-cased key, the key
    // itself when missing), cased by `cap`, with colour tags removed.
    static std::string LocalizedTextFor(const std::string& key, LetterType cap, const std::string& locale = "");
};
