// Composite formatting with numbered placeholders: "{0} of {1}". Braces are
// doubled to stand for themselves ("{{"), and "{0,5}" pads to a width.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pavane::Quillet::Util {

// One argument as text: numbers in their shortest form ("1.5", "42").
class FormatArg {
public:
    FormatArg(std::string text) : text_(std::move(text)) {}
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const char* text) : text_(text ? text : "") {}
    FormatArg(bool value) : text_(value ? "True" : "False") {}
    template <std::integral T>
    FormatArg(T value) : text_(std::to_string(value)) {}
    FormatArg(double value);
    FormatArg(float value) : FormatArg(static_cast<double>(value)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

class CompositeFormat {
public:
    // Nothing when the pattern is malformed or names a missing argument.
    static std::optional<std::string> Apply(std::string_view pattern, const std::vector<FormatArg>& args);
};

}  // namespace Pavane::Quillet::Util
