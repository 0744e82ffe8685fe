// The play counters and their milestones over a clock the tests set: which
// counts are reported, on which day, to which receivers, behind the social
// SDK's gate; the first-run moment as stored; the distinct login days; the
// play sums; and the two one-off milestones switched by the profile.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/profile/LocalPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/storage/Prefs.h"
#include "platform/social/SocialSdk.h"
#include "services/analytics/AttributionBridge.h"
#include "services/analytics/StaticModule.h"
#include "services/sdk/SDKManager.h"
#include "tests/services/analytics/AnalyticsRun.h"

namespace {

using namespace std::chrono;
using platform::SocialSdk;
using Pavane::Quillet::Model::LocalPlayer;
using Events = std::vector<std::string>;

// 2024-03-09 23:00:00, a Saturday evening.
const engine::WallClock::TimePoint kFirstRun{local_days{year{2024} / March / 9} + hours{23}};

// Plays the static counters against real preferences and a settable clock, and collects what each
// receiver was sent. Attribution events are caught by a hook into a list, analytics calls come as
// text lines, and the social SDK is asked for its own event counts. Most tests plant a stored
// value or move the time, make one or more counting calls, and compare the milestone names with
// the expected ones. The social SDK is not started by the fixture, so a test that expects
// milestones at all three receivers has to start it first.
class PlayCountersTest : public test::AnalyticsRun {
protected:
    PlayCountersTest() {
        engine::Prefs::DeleteAll();
        SocialSdk::Reset();
        // The hook returns the member at each call, so a test moves the clock simply by assigning
        // to it.
        engine::WallClock::SetForTesting([this] { return now; });
        AttributionBridge::sendEvent = [this](std::string_view name, const AttributionBridge::Values& values) {
            attributed.emplace_back(name, values);
        };
        Record();
        auto* player = LocalPlayer::Instance();
        // The player is a shared instance and one test changes its level to 10, so these values
        // are set afresh for each test. Level 6 and the id GuideLevel are the ones the last two
        // tests match against.
        player->AFLevelAchieved = 6;
        player->AFTutorialCompleted = "GuideLevel";
        player->AFAchievementUnlocked = "";
    }
    ~PlayCountersTest() override {
        engine::WallClock::SetForTesting({});
        SocialSdk::Reset();
        engine::Prefs::DeleteAll();
    }

    void SocialStarted() { SocialSdk::Init(); }
    // The milestone names that reached all three receivers, in order; a name
    // that misses one of them is marked.
    Events Milestones() {
        // The attribution list sets the names and their order, so an event that reached only the
        // other receivers does not appear here. A marked name differs from the plain one and fails
        // the comparison in the calling test.
        Events names;
        for (const auto& [name, values] : attributed) {
            const bool analytics = std::find(calls.begin(), calls.end(), "LogEvent(" + name + ")") != calls.end();
            const bool social = SocialSdk::EventCount(name) > 0;
            names.push_back(analytics && social ? name : name + " (not everywhere)");
        }
        return names;
    }
    // Starting the SDK again after the reset leaves the gate open, so a test that calls this needs
    // no separate start.
    void Forget() {
        attributed.clear();
        calls.clear();
        SocialSdk::Reset();
        SocialSdk::Init();
    }

    engine::WallClock::TimePoint now = kFirstRun;
    std::vector<std::pair<std::string, AttributionBridge::Values>> attributed;
};

TEST_F(PlayCountersTest, counts_reach_their_milestones_in_each_family) {
    struct Case {
        const char* what;
        const char* key;
        int stored;
        hours later;
        std::function<void()> count;
        Events sent;
    };
    const auto start = [] { SDKManager::AddStartGameCount(); };
    const auto win = [] { SDKManager::AddWinGameCount(); };
    const auto video = [] { SDKManager::AddShowADRewardCount(); };
    // The stored number is the count before the call, so 29 stands for the 30th start. Names with
    // "first" are expected on day 0 only: the 40th start sends two events at 0 hours and one at 24
    // hours. The 12th win comes two hours after 23:00, past midnight but still on day 0.
    const std::vector<Case> cases{
        {"the first start", "StartGameCountKey", 0, hours{0}, start, {"zf_startgame1", "zf_startgame_first1"}},
        {"the 30th start", "StartGameCountKey", 29, hours{0}, start, {"zf_startgame30", "zf_startgame_first30"}},
        {"the 31st start", "StartGameCountKey", 30, hours{0}, start, {}},
        {"the 40th start on day 0", "StartGameCountKey", 39, hours{0}, start, {"zf_startgame40", "zf_startgame_first40"}},
        {"the 40th start on day 1", "StartGameCountKey", 39, hours{24}, start, {"zf_startgame40"}},
        {"the 1000th start", "StartGameCountKey", 999, hours{48}, start, {"zf_startgame1000"}},
        {"the 1001st start", "StartGameCountKey", 1000, hours{0}, start, {}},
        {"a stored count below 0 reads as 0", "StartGameCountKey", -5, hours{0}, start,
         {"zf_startgame1", "zf_startgame_first1"}},
        {"the 12th win on day 0", "WinGameCountKey", 11, hours{2}, win, {"zf_win12", "zf_win_first12"}},
        {"the 35th win", "WinGameCountKey", 34, hours{0}, win, {}},
        {"the 150th win on day 3", "WinGameCountKey", 149, hours{72}, win, {"zf_win150"}},
        {"the 10th video", "ShowADRewardCountKey", 9, hours{0}, video, {"zf_rewarded_10"}},
        {"the 11th video", "ShowADRewardCountKey", 10, hours{0}, video, {}},
        {"the 20th video", "ShowADRewardCountKey", 19, hours{0}, video, {"zf_rewarded_20"}},
        {"the 101st video", "ShowADRewardCountKey", 100, hours{0}, video, {}},
    };
    for (const auto& c : cases) {
        engine::Prefs::DeleteAll();
        now = kFirstRun;
        // Asking now fixes the first-run moment at the start of the case. Without it the moment
        // would first be taken after the clock had moved, and the cases for later days would run
        // on day 0.
        SDKManager::GetFirstLoginGame();
        Forget();
        // Planting the count lets one call reach a milestone as high as the 1000th.
        engine::Prefs::SetInt(c.key, c.stored);
        now = kFirstRun + c.later;
        c.count();
        EXPECT_EQ(Milestones(), c.sent) << c.what;
        // A negative stored count is raised to 0 before the addition, so -5 becomes 1 and not -4.
        EXPECT_EQ(engine::Prefs::GetInt(c.key), std::max(c.stored, 0) + 1) << c.what;
        for (const auto& [name, values] : attributed) EXPECT_TRUE(values.empty()) << c.what << ": bare events";
    }
}

TEST_F(PlayCountersTest, before_the_social_sdk_starts_counts_rise_and_their_milestones_are_gone_for_good) {
    // These starts use up counts 1 to 3 while the gate is shut. The first start after it opens is
    // therefore the 4th, and that is the number its milestone names carry.
    for (int i = 0; i < 3; ++i) SDKManager::AddStartGameCount();
    SDKManager::AddWinGameCount();
    SDKManager::AddShowADRewardCount();
    SDKManager::AddLoginGameCount();
    EXPECT_TRUE(attributed.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(SDKManager::GetStartGameCount(), 3);
    EXPECT_EQ(SDKManager::GetWinGameCount(), 1);
    EXPECT_EQ(SDKManager::GetShowADRewardCount(), 1);

    SocialStarted();
    SDKManager::AddStartGameCount();
    // Day 0 was stored as a login day before the gate opened, so this call adds no day and
    // zf_login1 is never sent.
    SDKManager::AddLoginGameCount();
    EXPECT_EQ(Milestones(), (Events{"zf_startgame4", "zf_startgame_first4"}))
        << "the skipped ones are not sent later; the day was already counted";
}

TEST_F(PlayCountersTest, the_day_index_counts_whole_24_hour_periods_from_the_first_run) {
    struct Case {
        const char* what;
        engine::WallClock::TimePoint at;
        int day;
    };
    // The calendar date plays no part: 01:00 the next morning is only two hours on and stays day
    // 0. Part of a day is cut off towards zero, so an hour before the first run gives 0 and not
    // -1, while 48 hours before gives -2.
    const std::vector<Case> cases{
        {"the first run", kFirstRun, 0},
        {"01:00 the next morning", kFirstRun + hours{2}, 0},
        {"a second short of a day", kFirstRun + hours{24} - seconds{1}, 0},
        {"a day later", kFirstRun + hours{24}, 1},
        {"47 hours later", kFirstRun + hours{47}, 1},
        {"a year later", kFirstRun + days{366}, 366},
        {"the clock set back an hour", kFirstRun - hours{1}, 0},
        {"the clock set back two days", kFirstRun - hours{48}, -2},
    };
    // The first ask has to come before the loop moves the clock, since the rows are measured from
    // the moment stored here.
    now = kFirstRun;
    EXPECT_EQ(SDKManager::GetCurrentDay(), 0) << "the first ask fixes the moment";
    EXPECT_EQ(engine::Prefs::GetString("FirstLoginGameKey"), "20240309230000");
    for (const auto& c : cases) {
        now = c.at;
        EXPECT_EQ(SDKManager::GetCurrentDay(), c.day) << c.what;
    }
    EXPECT_EQ(engine::Prefs::GetString("FirstLoginGameKey"), "20240309230000") << "written once";
}

TEST_F(PlayCountersTest, a_first_run_text_that_does_not_read_back_is_replaced_with_a_warning) {
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    // Each row fails for a different reason. The sign row is fourteen characters long, like a good
    // text, so length alone would not reject it. The February row has only digits and a day that
    // many other months have. The last row stores a number where a text is looked for.
    const std::vector<std::pair<const char*, std::function<void()>>> stored{
        {"empty", [] { engine::Prefs::SetString("FirstLoginGameKey", ""); }},
        {"another culture's text", [] { engine::Prefs::SetString("FirstLoginGameKey", "3/9/2024 11:00:00 PM"); }},
        {"a thirteenth month", [] { engine::Prefs::SetString("FirstLoginGameKey", "20241309230000"); }},
        {"the 30th of February", [] { engine::Prefs::SetString("FirstLoginGameKey", "20240230230000"); }},
        {"hour 24", [] { engine::Prefs::SetString("FirstLoginGameKey", "20240309240000"); }},
        {"thirteen digits", [] { engine::Prefs::SetString("FirstLoginGameKey", "2024030923000"); }},
        {"a sign", [] { engine::Prefs::SetString("FirstLoginGameKey", "+2024030923000"); }},
        {"stored as an int", [] { engine::Prefs::SetInt("FirstLoginGameKey", 20240309); }},
    };
    // Five days on, a replaced moment reads 14 March and can't be mistaken for the original 9
    // March. The day index restarts at 0 because it is then counted from the new moment.
    now = kFirstRun + days{5};
    for (const auto& [what, store] : stored) {
        warnings.clear();
        // Removes the good text that the previous row left behind, so each row starts from its own
        // bad value alone.
        engine::Prefs::DeleteKey("FirstLoginGameKey");
        store();
        EXPECT_EQ(SDKManager::GetCurrentDay(), 0) << what;
        EXPECT_EQ(engine::Prefs::GetString("FirstLoginGameKey"), "20240314230000") << what;
        EXPECT_EQ(warnings.size(), 1u) << what;
        EXPECT_EQ(SDKManager::GetCurrentDay(), 0) << what << ": read back without a second warning";
        EXPECT_EQ(warnings.size(), 1u) << what;
    }
}

TEST_F(PlayCountersTest, each_distinct_login_day_is_counted_once) {
    SocialStarted();
    // Five logins fall on three distinct days. The slot number and the milestone number follow the
    // order of login days, not the day index: day 3 is the second login day, so it goes into slot
    // 1 and sends zf_login2.
    for (int day : {0, 0, 3, 4, 4}) {
        now = kFirstRun + days{day};
        SDKManager::AddLoginGameCount();
    }
    EXPECT_EQ(Milestones(), (Events{"zf_login1", "zf_login2", "zf_login3"}));
    EXPECT_EQ(engine::Prefs::GetInt("LoginGameCountKey0", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("LoginGameCountKey1", -1), 3);
    EXPECT_EQ(engine::Prefs::GetInt("LoginGameCountKey2", -1), 4);
    EXPECT_FALSE(engine::Prefs::HasKey("LoginGameCountKey3"));

    Forget();
    // This drops the three slots and the first-run moment, so the loop below begins again with
    // login day 1.
    engine::Prefs::DeleteAll();
    now = kFirstRun;
    // Days 0 to 20 make 21 login days, one past the last milestone expected here.
    for (int day = 0; day < 21; ++day) {
        now = kFirstRun + days{day};
        SDKManager::AddLoginGameCount();
    }
    Events expected;
    for (int n = 1; n <= 15; ++n) expected.push_back("zf_login" + std::to_string(n));
    expected.push_back("zf_login20");
    EXPECT_EQ(Milestones(), expected) << "the 16th to 19th and the 21st send nothing";
}

TEST_F(PlayCountersTest, play_sums_reach_analytics_alone_without_the_gate) {
    // The 101st call goes one past the last expected milestone, to show that the sum still rises
    // while nothing is sent. The social SDK is never started in this test.
    for (int i = 0; i < 101; ++i) StaticModule::RewardLevelPlaySum();
    Events expected;
    for (int n : {1, 2, 3, 4, 5, 10, 15, 20, 50, 100}) expected.push_back("LogEvent(rw_level_" + std::to_string(n) + ")");
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(engine::Prefs::GetInt("rw_level"), 101);
    EXPECT_TRUE(attributed.empty());

    calls.clear();
    StaticModule::SpecailLevelPlaySum();
    // The name handed in becomes part of both the stored key and the event, so this sum runs apart
    // from the one above it.
    StaticModule::SubSpecailLevelPlaySum("BlueSky");
    StaticModule::SubSpecailLevelPlaySum("BlueSky");
    EXPECT_EQ(calls, (Events{"LogEvent(tp_level_1)", "LogEvent(ck_BlueSky_1)", "LogEvent(ck_BlueSky_2)"}));
    EXPECT_EQ(engine::Prefs::GetInt("ck_BlueSky"), 2);
}

TEST_F(PlayCountersTest, the_level_achieved_is_sent_for_the_remote_level_only) {
    OpenGate();
    SocialStarted();
    std::vector<std::string> errors;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // Level 5 does not match the profile's 6, so no event goes out. The error list compared below
    // covers this call too and holds a single line, so the unmatched level logged no error either.
    StaticModule::AFLevelAchieved(5, 90);
    EXPECT_TRUE(attributed.empty());
    StaticModule::AFLevelAchieved(6, 120);
    ASSERT_EQ(attributed.size(), 1u);
    EXPECT_EQ(attributed[0].first, "af_level_achieved");
    // Attribution gets the level and the score as text, while the analytics record checked below
    // holds them as numbers.
    EXPECT_EQ(attributed[0].second, (AttributionBridge::Values{{"af_level", "6"}, {"af_score", "120"}}));
    EXPECT_EQ(SocialSdk::EventCount("fb_mobile_level_achieved"), 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"====> LogEvent => LevelAchieved:6, FB.IsInitialized:True"}));
    const auto records = Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()["event"], "level_up");
    EXPECT_EQ(records.back()["params"][0]["value"], 6);
    EXPECT_EQ(records.back()["params"][1]["value"], 120);

    attributed.clear();
    // The profile is consulted at each call, so the new level counts at once and 6 stops matching.
    LocalPlayer::Instance()->SetAFLevelAchieved(10);
    StaticModule::AFLevelAchieved(6, 120);
    EXPECT_TRUE(attributed.empty()) << "with the remote value 10, level 6 is nothing";
    StaticModule::AFLevelAchieved(10, 200);
    EXPECT_EQ(attributed.size(), 1u);
    // Only the attribution list was cleared above. The social count still includes the event for
    // level 6, so level 10 makes it 2.
    EXPECT_EQ(SocialSdk::EventCount("fb_mobile_level_achieved"), 2);
}

TEST_F(PlayCountersTest, the_tutorial_completion_names_its_content_to_each_receiver) {
    OpenGate();
    std::vector<std::string> errors;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // The id matches the profile, but the social SDK has not started. OpenGate by itself is not
    // enough to let the attribution event through.
    StaticModule::AFTutorialCompleted(1, "GuideLevel", "Level 1", "Guide");
    EXPECT_EQ(errors, (std::vector<std::string>{"====> LogEvent => TutorialCompleted:Level 1, FB.IsInitialized:False"}))
        << "the line comes before the gate";
    EXPECT_TRUE(attributed.empty());

    SocialStarted();
    // The title and type are those of the matching call, so the id alone decides that nothing is
    // sent.
    StaticModule::AFTutorialCompleted(1, "OtherGuide", "Level 1", "Guide");
    EXPECT_TRUE(attributed.empty()) << "another tutorial id";
    StaticModule::AFTutorialCompleted(1, "GuideLevel", "Level 1", "Guide");
    ASSERT_EQ(attributed.size(), 1u);
    // The one id is sent under two names, as the content and as the tutorial.
    EXPECT_EQ(attributed[0].second, (AttributionBridge::Values{{"af_success", "1"},
                                                               {"af_content_id", "GuideLevel"},
                                                               {"af_tutorial_id", "GuideLevel"},
                                                               {"af_content", "Level 1"},
                                                               {"af_content_type", "Guide"}}));
    EXPECT_EQ(SocialSdk::EventCount("fb_mobile_tutorial_completion"), 1);
    const auto records = Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()["event"], "tutorial_complete");
    // The analytics record carries four parameters, one fewer than the attribution event.
    EXPECT_EQ(records.back()["params"].size(), 4u);
}

}  // namespace
