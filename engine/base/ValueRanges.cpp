// The named ranges and the once-per-name log of refusals.
#include "engine/base/ValueRanges.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// `less<>` lets `Of` look a string_view up without building a string. `logged` holds the name and
// source pairs already reported and grows until Clear.
struct RangeState {
    std::map<std::string, ValueRange, std::less<>> ranges;
    std::set<std::pair<std::string, std::string>> logged;
};

RangeState& State() {
    static RangeState state;
    return state;
}

// Names NaN and the infinities itself, as printf's spelling of them varies by platform. Other
// values keep six significant digits: 300 gives "300", 1234567 gives "1.23457e+06".
std::string Number(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "infinity" : "-infinity";
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

void Refuse(std::string_view name, std::string_view source, const std::string& what, const ValueRange& range) {
    auto& logged = State().logged;
    // emplace answers false for a pair already in the set, so a second bad value from the same
    // source stays silent, even after Define replaced the range.
    if (!logged.emplace(std::string(name), std::string(source)).second) return;
    LogWarning("Refused from " + std::string(source) + ": \"" + std::string(name) + "\" " + what + " is out of range (" +
               ValueRanges::Describe(range) + "); it is not used");
}

}  // namespace

void ValueRanges::Define(std::string name, ValueRange range) { State().ranges[std::move(name)] = range; }

void ValueRanges::Clear() {
    State().ranges.clear();
    State().logged.clear();
}

std::optional<ValueRange> ValueRanges::Of(std::string_view name) {
    const auto& ranges = State().ranges;
    const auto it = ranges.find(name);
    if (it == ranges.end()) return std::nullopt;
    return it->second;
}

bool ValueRanges::Admit(std::string_view name, double value, std::string_view source) {
    const auto range = Of(name);
    // A name without a range still refuses NaN and the infinities, but logs nothing.
    if (!range) return std::isfinite(value);
    // With {1, 300, true}, 300 passes while 300.5 and 2.5 do not.
    const bool inside = std::isfinite(value) && value >= range->min && value <= range->max &&
                        (!range->whole || std::floor(value) == value);
    if (!inside) Refuse(name, source, Number(value), *range);
    return inside;
}

bool ValueRanges::AdmitText(std::string_view name, std::string_view text, std::string_view source) {
    const auto range = Of(name);
    // A maxBytes of 0 sets no text limit.
    if (!range || range->maxBytes == 0 || text.size() <= range->maxBytes) return true;
    // Only the size goes to the log, never the text.
    Refuse(name, source, "(" + std::to_string(text.size()) + " bytes)", *range);
    return false;
}

std::string ValueRanges::Describe(const ValueRange& range) {
    if (range.maxBytes > 0) return "at most " + std::to_string(range.maxBytes) + " bytes";
    return Number(range.min) + " to " + Number(range.max) + (range.whole ? ", whole numbers" : "");
}

}  // namespace engine
