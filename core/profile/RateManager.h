// The rating prompt's record: the player's last answer, when and at which
// level it was given, and whether five stars were given. The profile loads it
// at start and holds it; it is stored as one compact JSON object under
// "RateManager".
#pragma once

#include <string>

#include "core/util/DateTime.h"

class RateManager {
public:
    static constexpr const char* STORE_KEY = "RateManager";
    // The time of a record that was never answered.
    static inline const Pavane::Quillet::Util::DateTime kNever = Pavane::Quillet::Util::MakeDateTime(1, 1, 1);

    // "yyyyMMddHHmmss", local time; empty until the first answer.
    std::string lastActionTimeStr;
    // Not stored: parsed from the text after loading.
    Pavane::Quillet::Util::DateTime lastActionTime = kNever;
    // The level at the last answer.
    int lastActionLevel = 0;
    // 1 to 5 stars, -1 for "later", 0 before any answer.
    int lastScore = 0;
    bool rated = false;

    // The stored record, or a fresh one when nothing readable is stored
    // (logged when something was stored).
    static RateManager load();
    // Parses the stored time text; a text that does not parse leaves the
    // record as never answered.
    void afterLoad();
    // Writes the time text from the time, then the record.
    void save();

    // The stored form: the four stored fields, in order.
    std::string ToJson() const;
};
