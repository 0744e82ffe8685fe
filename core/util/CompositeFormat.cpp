// Composite formatting with numbered placeholders.
#include "core/util/CompositeFormat.h"

#include <charconv>
#include <cstdlib>

#include <unicode/unistr.h>

namespace Pavane::Quillet::Util {
namespace {

// Padding counts code points, not bytes: "é" stored as two UTF-8 bytes still fills one column.
int CodePointCount(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text).countChar32();
}

}  // namespace

// Without a precision, to_chars writes the shortest text that reads back as the same double,
// whatever the locale. It adds no terminator, so result.ptr marks the end.
FormatArg::FormatArg(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.assign(buffer, result.ptr);
}

// Reads the pattern once from left to right. Any malformed item abandons the whole result, so
// callers never get partly formatted text.
std::optional<std::string> CompositeFormat::Apply(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            // A closing brace met here belongs to no item, so it must be doubled; a single one
            // makes the pattern malformed.
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        // The format part after ':' is dropped: the arguments arrive as text.
        if (const auto colon = item.find(':'); colon != std::string_view::npos) item = item.substr(0, colon);
        // Zero means that no width was given, and the padding below is then skipped.
        int width = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            std::string_view widthText = item.substr(comma + 1);
            while (!widthText.empty() && widthText.front() == ' ') widthText.remove_prefix(1);
            const char* begin = widthText.data();
            // from_chars accepts a minus sign but not a plus, so the plus is stepped over by hand.
            if (!widthText.empty() && widthText.front() == '+') ++begin;
            const auto parsed = std::from_chars(begin, widthText.data() + widthText.size(), width);
            // The number must use up all the remaining text, so "{0,5x}" is rejected instead of
            // being read as 5.
            if (parsed.ec != std::errc{} || parsed.ptr != widthText.data() + widthText.size()) return std::nullopt;
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // The index is unsigned, so from_chars refuses "-1"; an index too large for the type fails
        // through parsed.ec.
        std::size_t index = 0;
        const auto parsed = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || parsed.ec != std::errc{} || parsed.ptr != item.data() + item.size() || index >= args.size()) {
            return std::nullopt;
        }
        const std::string& text = args[index].Text();
        // With "42", a width of 5 gives a padding of 3, placed before the text; -5 places the same
        // three spaces after it. Text longer than the width is kept whole.
        const int padding = std::abs(width) - CodePointCount(text);
        if (width > 0 && padding > 0) out.append(static_cast<std::size_t>(padding), ' ');
        out += text;
        if (width < 0 && padding > 0) out.append(static_cast<std::size_t>(padding), ' ');
        i = close + 1;
    }
    return out;
}

}  // namespace Pavane::Quillet::Util
