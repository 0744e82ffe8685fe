// One remote-configuration value as the service hands it out: a text and where
// it came from. The typed forms read the text with culture-independent rules
// and answer nothing when the text is not of that form; a static value (a key
// nobody defined) reads as the empty text, false and zero in every form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class ValueSource {
    // Neither the server nor the registered defaults define the key.
    StaticValue = 0,
    DefaultValue = 1,
    RemoteValue = 2,
};

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    ValueSource Source() const { return source_; }

    // "true", "1" / "false", "0", in any letter case.
    std::optional<bool> BooleanValue() const;
    // A whole decimal number in the 64-bit range, with an optional sign.
    std::optional<std::int64_t> LongValue() const;
    // A decimal number; "inf" and "nan" read as themselves.
    std::optional<double> DoubleValue() const;

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace platform
