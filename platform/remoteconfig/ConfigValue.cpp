// Typed readings of a value's text. Surrounding white space is ignored, as
// the service does; anything else that is not part of the number makes the
// text unreadable in that form.
#include "platform/remoteconfig/ConfigValue.h"

#include <charconv>
#include <string_view>

namespace platform {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a minus but no plus.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<bool> ConfigValue::BooleanValue() const {
    if (source_ == ValueSource::StaticValue) return false;
    const std::string_view text = Trimmed(text_);
    if (EqualsNoCase(text, "true") || text == "1") return true;
    if (EqualsNoCase(text, "false") || text == "0") return false;
    return std::nullopt;
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
    if (source_ == ValueSource::StaticValue) return 0;
    const std::string_view text = WithoutPlus(Trimmed(text_));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ConfigValue::DoubleValue() const {
    if (source_ == ValueSource::StaticValue) return 0.0;
    const std::string_view text = WithoutPlus(Trimmed(text_));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace platform
