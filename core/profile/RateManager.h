// The rating prompt's record: the player's last answer, when and at which
// level it was given, and whether five stars were given, with the rule of
// when to ask again. The profile loads it at start and holds it; it is stored
// as one compact JSON object under "RateManager". The level and the clock are
// handed in, so the rule holds for any moment; the lobby's prompt
// (lobby/rate/RatePrompt) hands in the saved level and the local clock, and
// sends the analytics event of an answer.
#pragma once

#include <string>

#include "core/util/DateTime.h"

class RateManager {
public:
    using DateTime = Pavane::Quillet::Util::DateTime;

    static constexpr int kLaterScore = -1;
    static constexpr int kRatedScore = 5;
    // Below this level the prompt never shows.
    static constexpr int kFirstLevel = 5;
    // "Later" below this level asks again at the next chance.
    static constexpr int kLaterPatientLevel = 20;
    static constexpr double kLaterWaitHours = 24;
    static constexpr double kLowScoreWaitHours = 72;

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

    // Whether to ask at `level` at `now`: never once rated or below level 5;
    // at once when never answered; after "later" when 24 hours have passed or
    // the answer was given below level 20; after one to three stars when 72
    // hours have passed; never after four stars.
    bool isGoodTimeForRate(int level, DateTime now) const;
    // Records an answer (1 to 5 stars, -1 for "later") given at `level` at
    // `now`, and stores the record. Five stars mark the record as rated.
    void rate(int score, int level, DateTime now);

    // The stored form: the four stored fields, in order.
    std::string ToJson() const;
};
