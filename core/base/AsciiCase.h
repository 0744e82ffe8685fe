// Invariant ASCII case mapping for keys: unlike locale-aware casing it never
// turns "I" into a dotless i, so lookups hold in every locale.
#pragma once

#include <string>
#include <string_view>

namespace Pavane::Quillet::Util {

inline std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

inline std::string_view TrimAscii(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace Pavane::Quillet::Util
