// The rating record: its load (what is stored, what is not readable, and the
// time text that comes back as the time), the rule of when to ask over a
// clock handed in, and an answer recorded and read back after a restart.
#include <gtest/gtest.h>

#include <chrono>

#include "core/profile/RateManager.h"
#include "engine/storage/Prefs.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using Pavane::Quillet::Util::MakeDateTime;

// Checks RateManager through the text it keeps in engine::Prefs under the key "RateManager": a
// test puts JSON there and loads it, or saves a record and compares the exact text. The question
// of when to ask takes the current time as an argument, so tests hand in times counted from one
// fixed answer, kAnswered, and never wait. Prefs are shared by the whole process, so the fixture
// wipes them before and after each of its tests; otherwise one test's record would be loaded by
// the next. The RateManagerRule table builds its records in memory and needs no fixture.
class RateManagerTest : public ::testing::Test {
protected:
    RateManagerTest() { engine::Prefs::DeleteAll(); }
    ~RateManagerTest() override { engine::Prefs::DeleteAll(); }
};

TEST_F(RateManagerTest, nothing_stored_is_a_fresh_record_never_answered) {
    const RateManager record = RateManager::load();
    EXPECT_EQ(record.lastActionTimeStr, "");
    EXPECT_EQ(record.lastActionTime, RateManager::kNever);
    EXPECT_EQ(record.lastActionLevel, 0);
    EXPECT_EQ(record.lastScore, 0);
    EXPECT_FALSE(record.rated);
}

// The time is stored as fourteen digits, year first and without separators: 20240301221500 is read
// as 2024-03-01 22:15:00.
TEST_F(RateManagerTest, a_stored_record_comes_back_with_its_time_parsed_from_the_text) {
    engine::Prefs::SetString("RateManager",
                             R"({"lastActionTimeStr":"20240301221500","lastActionLevel":25,"lastScore":3,"rated":true})");
    const RateManager record = RateManager::load();
    EXPECT_EQ(record.lastActionLevel, 25);
    EXPECT_EQ(record.lastScore, 3);
    EXPECT_TRUE(record.rated);
    EXPECT_EQ(record.lastActionTime, MakeDateTime(2024, 3, 1, 22, 15, 0));
}

// The test sets lastActionTime and leaves lastActionTimeStr alone, so the stored text shows that
// save() derives the string from the time. The comparison is on the whole text, so a changed field
// order or added spaces would fail it.
TEST_F(RateManagerTest, the_stored_form_is_the_four_fields_in_order_and_reads_back) {
    RateManager record;
    record.lastActionTime = MakeDateTime(2023, 12, 31, 23, 59, 58);
    record.lastActionLevel = 7;
    record.lastScore = -1;
    record.save();
    EXPECT_EQ(engine::Prefs::GetString("RateManager", ""),
              R"({"lastActionTimeStr":"20231231235958","lastActionLevel":7,"lastScore":-1,"rated":false})");
    const RateManager again = RateManager::load();
    EXPECT_EQ(again.lastActionTime, record.lastActionTime);
    EXPECT_EQ(again.lastScore, -1);
}

TEST_F(RateManagerTest, unreadable_records_and_times_give_a_record_never_answered) {
    struct Case {
        const char* stored;
        // When true, one unreadable part costs all fields and the level falls back to 0. When
        // false, just the time is lost: lastActionTime is kNever, but the stored level 9 is kept.
        bool fresh;  // the whole record is replaced
    };
    const Case table[] = {
        {"not json", true},
        {"[1,2]", true},
        {R"({"lastActionLevel":"high"})", true},
        {R"({"lastScore":2.5})", true},
        {R"({"lastActionTimeStr":"2024","lastActionLevel":9})", false},
        {R"({"lastActionTimeStr":"20241399000000","lastActionLevel":9})", false},
        {R"({"lastActionTimeStr":null,"lastActionLevel":9})", false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.stored);
        // Made anew for each row, so the check for a logged line can't be met by a line from an
        // earlier row.
        coretest::LogCapture log;
        engine::Prefs::SetString("RateManager", row.stored);
        const RateManager record = RateManager::load();
        EXPECT_EQ(record.lastActionTime, RateManager::kNever);
        EXPECT_EQ(record.lastActionLevel, row.fresh ? 0 : 9);
        if (row.fresh) {
            EXPECT_FALSE(log.Empty()) << "an unreadable record is logged";
        }
    }
}

using Pavane::Quillet::Util::DateTime;

// An answer given at 2024-05-10 12:00.
const DateTime kAnswered = MakeDateTime(2024, 5, 10, 12, 0, 0);

// The cast drops fractions of a second: 0.01 hours becomes 36 seconds. Whole hours stay exact, so
// 24 and 72 land right on the limits.
DateTime HoursAfterAnswer(double hours) {
    return kAnswered + std::chrono::seconds(static_cast<long long>(hours * 3600));
}

TEST(RateManagerRule, when_the_prompt_is_due) {
    struct Case {
        const char* what;
        bool answered;
        int lastScore;
        int lastActionLevel;
        bool rated;
        int level;
        double hoursLater;
        bool due;
    };
    // The rows fix this rule: below level 5 or once rated, never due; with no answer yet, due from
    // level 5. After "later" (-1) the wait is none if it was given below level 20, else 24 hours.
    // One to three stars wait 72 hours, and four or five are final. Limits are inclusive, so
    // exactly 24 or 72 hours is due.
    const Case table[] = {
        {"never answered, level 4", false, 0, 0, false, 4, 0, false},
        {"never answered, level 5", false, 0, 0, false, 5, 0, true},
        {"never answered, level 40", false, 0, 0, false, 40, 0, true},
        {"later at level 12, the very next return", true, -1, 12, false, 13, 0.01, true},
        {"later at level 19, the very next return", true, -1, 19, false, 19, 0, true},
        {"later at level 20, an hour on", true, -1, 20, false, 21, 1, false},
        {"later at level 25, 23.9 hours on", true, -1, 25, false, 30, 23.9, false},
        {"later at level 25, 24 hours on", true, -1, 25, false, 30, 24, true},
        {"later at level 25, back below level 5", true, -1, 25, false, 4, 48, false},
        {"one star, 71.9 hours on", true, 1, 8, false, 9, 71.9, false},
        {"two stars, 72 hours on", true, 2, 8, false, 9, 72, true},
        {"three stars, 71 hours on", true, 3, 8, false, 30, 71, false},
        {"three stars, 72 hours on", true, 3, 8, false, 30, 72, true},
        {"four stars, a year on", true, 4, 8, false, 60, 24 * 365, false},
        {"five stars, a year on", true, 5, 8, true, 60, 24 * 365, false},
        {"rated, never answered otherwise", false, 0, 0, true, 30, 0, false},
        {"a clock set back before the answer", true, 3, 8, false, 30, -100, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        RateManager record;
        // Left out for unanswered rows, so their lastActionTime stays at the default of a new
        // record.
        if (row.answered) record.lastActionTime = kAnswered;
        record.lastScore = row.lastScore;
        record.lastActionLevel = row.lastActionLevel;
        record.rated = row.rated;
        EXPECT_EQ(record.isGoodTimeForRate(row.level, HoursAfterAnswer(row.hoursLater)), row.due);
    }
}

TEST_F(RateManagerTest, an_answer_is_stored_at_once_and_its_rule_holds_after_a_restart) {
    RateManager record;
    // No save() follows: rate() itself writes the record. Three stars leave rated false.
    record.rate(3, 25, kAnswered);
    EXPECT_EQ(engine::Prefs::GetString("RateManager", ""),
              R"({"lastActionTimeStr":"20240510120000","lastActionLevel":25,"lastScore":3,"rated":false})");

    const RateManager restarted = RateManager::load();
    EXPECT_EQ(restarted.lastActionTime, kAnswered);
    EXPECT_FALSE(restarted.isGoodTimeForRate(26, HoursAfterAnswer(71)));
    EXPECT_TRUE(restarted.isGoodTimeForRate(26, HoursAfterAnswer(72)));

    RateManager later = restarted;
    // The new answer restarts the wait at hour 72. Hour 80 is then 8 hours on and not due, while
    // hour 96 is exactly 24 hours on and due.
    later.rate(-1, 25, HoursAfterAnswer(72));
    EXPECT_FALSE(RateManager::load().isGoodTimeForRate(26, HoursAfterAnswer(80))) << "later at level 25 waits a day";
    EXPECT_TRUE(RateManager::load().isGoodTimeForRate(26, HoursAfterAnswer(96)));

    RateManager five = RateManager::load();
    // Five stars set rated, which still blocks the prompt 400 days later at level 90.
    five.rate(5, 26, HoursAfterAnswer(100));
    const RateManager rated = RateManager::load();
    EXPECT_TRUE(rated.rated);
    EXPECT_EQ(rated.lastScore, 5);
    EXPECT_FALSE(rated.isGoodTimeForRate(90, HoursAfterAnswer(24 * 400)));
}

}  // namespace
