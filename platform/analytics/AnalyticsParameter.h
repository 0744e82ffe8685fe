// One named parameter of an analytics event: text, 64-bit integer or double.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace platform {

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    // The index names the alternative by its position in Value, so reordering the variant's types
    // means changing the factories with it.
    static AnalyticsParameter Text(std::string name, std::string value) {
        return {std::move(name), Value(std::in_place_index<0>, std::move(value))};
    }
    static AnalyticsParameter Integer(std::string name, std::int64_t value) {
        return {std::move(name), Value(std::in_place_index<1>, value)};
    }
    static AnalyticsParameter Double(std::string name, double value) {
        return {std::move(name), Value(std::in_place_index<2>, value)};
    }

    // The variant compares its alternative before its value, so Integer("n", 1) and Double("n",
    // 1.0) are unequal.
    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace platform
