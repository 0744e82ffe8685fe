// Colour tags to terminal colours or to nothing.
#include "engine/base/ColourTags.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kReset = "\x1b[0m";

struct Rgb {
    int r, g, b;
};

// The first six hex digits of the value (after an optional '#') as a colour:
// "#RRGGBB", "RRGGBB" and longer forms ("#RRGGBBAA", or a digit too many)
// all name the colour of their first six digits.
std::optional<Rgb> ParseColour(std::string_view value) {
    if (!value.empty() && value.front() == '#') value.remove_prefix(1);
    if (value.size() < 6) return std::nullopt;
    int digits[6];
    for (int i = 0; i < 6; ++i) {
        const char c = value[static_cast<std::size_t>(i)];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        digits[i] = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    }
    return Rgb{digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]};
}

void AppendColour(std::string& out, const std::optional<Rgb>& colour) {
    if (!colour) {
        out.append(kReset);
        return;
    }
    char sequence[32];
    std::snprintf(sequence, sizeof sequence, "\x1b[38;2;%d;%d;%dm", colour->r, colour->g, colour->b);
    out.append(sequence);
}

}  // namespace

std::string RenderColourTags(std::string_view line, bool ansi) {
    std::string out;
    out.reserve(line.size());
    // The colours of the open tags, innermost last: a closing tag goes back to the one outside it.
    std::vector<std::optional<Rgb>> open;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line.compare(i, kOpen.size(), kOpen) == 0) {
            const std::size_t end = line.find('>', i + kOpen.size());
            if (end != std::string_view::npos) {
                open.push_back(ParseColour(line.substr(i + kOpen.size(), end - i - kOpen.size())));
                if (ansi) AppendColour(out, open.back());
                i = end + 1;
                continue;
            }
        } else if (line.compare(i, kClose.size(), kClose) == 0) {
            if (!open.empty()) open.pop_back();
            if (ansi) AppendColour(out, open.empty() ? std::nullopt : open.back());
            i += kClose.size();
            continue;
        }
        out.push_back(line[i]);
        ++i;
    }
    if (ansi && !open.empty()) out.append(kReset);
    return out;
}

}  // namespace engine
