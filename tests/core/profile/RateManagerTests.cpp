// The rating record's load: what is stored, what is not readable, and the
// time text that comes back as the time.
#include <gtest/gtest.h>

#include "core/profile/RateManager.h"
#include "engine/storage/Prefs.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using Pavane::Quillet::Util::MakeDateTime;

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

TEST_F(RateManagerTest, a_stored_record_comes_back_with_its_time_parsed_from_the_text) {
    engine::Prefs::SetString("RateManager",
                             R"({"lastActionTimeStr":"20240301221500","lastActionLevel":25,"lastScore":3,"rated":true})");
    const RateManager record = RateManager::load();
    EXPECT_EQ(record.lastActionLevel, 25);
    EXPECT_EQ(record.lastScore, 3);
    EXPECT_TRUE(record.rated);
    EXPECT_EQ(record.lastActionTime, MakeDateTime(2024, 3, 1, 22, 15, 0));
}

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

}  // namespace
