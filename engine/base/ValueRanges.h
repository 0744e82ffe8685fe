// The ranges values may take, by name, whatever source a value comes in by
// (a stored record, a settings file, a remote answer, a typed input). The game
// defines its table at start; the engine's readers (the settings) consult it.
//
// A value outside its range, or one that is not a number at all, is refused:
// the caller keeps its default or its last good value. Each refusal is logged
// once a run per name and source, so a value that is wrong on every read costs
// one line, not one a frame.
//   ValueRanges::Define("remote_config.timeout_seconds", {1, 300});
//   if (!ValueRanges::Admit(key, value, "settings")) value = fallback;
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ValueRange {
    double min = 0;
    double max = 0;
    // Only whole numbers belong to the range.
    bool whole = false;
    // For texts: the longest one in bytes (min and max are unused then).
    std::size_t maxBytes = 0;
};

class ValueRanges {
public:
    // Defines or replaces the range of `name`.
    static void Define(std::string name, ValueRange range);
    // Forgets every range and every logged refusal (tests).
    static void Clear();
    static std::optional<ValueRange> Of(std::string_view name);

    // True when `value` lies in the range of `name`, both ends included, or
    // `name` has no range; NaN and the infinities never do. A refusal is
    // logged once per name and source.
    static bool Admit(std::string_view name, double value, std::string_view source);
    // The same for a text of a name with a length limit.
    static bool AdmitText(std::string_view name, std::string_view text, std::string_view source);
    // The range as people read it: "1 to 300", "at most 64 bytes".
    static std::string Describe(const ValueRange& range);
};

}  // namespace engine
