// The facade: what each named report hands the sinks, what reaches the
// analytics file through the start-up sink, and revenue past a closed fan-out.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/analytics/EventRecord.h"
#include "services/analytics/StaticModule.h"
#include "tests/services/analytics/AnalyticsRun.h"

namespace {

using platform::AnalyticsParameter;
using Calls = std::vector<std::string>;
using StaticModuleTest = test::AnalyticsRun;

// Checks the static reporting facade from the call down to each of its outlets. Reports fan out to
// the list of sinks, where the fixture's recording sink turns them into call texts and the
// start-up sink writes them to the event file once the gate is open. Ad revenue takes routes of
// its own, to the analytics file and to the attribution hooks, and does not depend on the fan-out
// being open. Each row of the table pairs one report with the calls it must cause.
struct Case {
    const char* what;
    std::function<void()> report;
    Calls expected;
};

// The gate stays closed throughout: the recording sink is called directly by the fan-out, so its
// texts do not depend on the core having started.
TEST_F(StaticModuleTest, named_reports_reach_the_sinks_as_their_events) {
    Record();
    // In the expected texts a quoted value came through the string overload and "int" marks the
    // integer one, so a number sent as text is told apart from a real number. Stage id 7 becomes
    // "0007" in the guide and stage events but "daily_00007" in the new stage family. The new
    // family also keeps the failure cause, which the other two drop.
    const std::vector<Case> cases = {
        {"plain", [] { StaticModule::LogEvent("hm_play"); }, {"LogEvent(hm_play)"}},
        {"text", [] { StaticModule::LogEvent("DL_photo", "pos", "cat_3"); }, {"LogEvent(DL_photo, pos, \"cat_3\")"}},
        {"mission", [] { StaticModule::ClaimDailyMission(3); }, {"LogEvent(ClaimDailyMission, missionIndex, \"3\")"}},
        {"network", [] { StaticModule::Network_ReceiveTUISONG(); }, {"LogEvent(Network_ReceiveTUISONG)"}},
        {"first install", [] { StaticModule::First_Install_NoMessage(); }, {"LogEvent(First_Install_NoMessage)"}},
        {"interstitial", [] { StaticModule::ADInsertitialTriger("win"); }, {"LogEvent(AD_Insertitial_Triger, pos, \"win\")"}},
        {"reward completed", [] { StaticModule::RewardCompleted(); }, {"LogEvent(Reward_Watch_Completed)"}},
        {"reward replace no", [] { StaticModule::RewardLoadingReplaceNo(); }, {"LogEvent(Reward_Loading_Replace_No)"}},
        {"fly box", [] { StaticModule::OpenFlyADBox(); }, {"LogEvent(AD_OpenFlyADBox)"}},
        {"mrecs", [] { StaticModule::ADMRecsNo(); }, {"LogEvent(AD_MRecs_No)"}},
        {"bind", [] { StaticModule::ClickBindFacebook(); }, {"LogEvent(Facebook_ClickBind)"}},
        {"guide four digits", [] { StaticModule::BeginGuideStage(7); }, {"LogEvent(Guide_Begin, stageId, \"0007\")"}},
        {"guide failed drops cause", [] { StaticModule::FailedGuideStage(12, "timeout"); },
         {"LogEvent(Guide_Failed, stageId, \"0012\")"}},
        {"stage new five digits", [] { StaticModule::BeginStageNew(GameType::daily, 7); },
         {"BeginStage(daily, daily_00007)"}},
        {"stage new failed keeps cause", [] { StaticModule::FailedStageNew(GameType::normal, 123, "moves"); },
         {"FailedStage(normal, normal_00123, moves)"}},
        {"stage then by mode", [] { StaticModule::BeginStage(GameType::daily, 7); },
         {"LogEvent(Stage_Begin, modeName, \"daily\")", "LogEvent(Stage_daily_Begin, stageId, \"0007\")"}},
        {"stage failed drops cause", [] { StaticModule::FailedStage(GameType::normal, 42, "moves"); },
         {"LogEvent(Stage_Failed, modeName, \"normal\")", "LogEvent(Stage_normal_Failed, stageId, \"0042\")"}},
        {"completed by mode", [] { StaticModule::CompletedStageByMode(GameType::normal, "x1"); },
         {"LogEvent(Stage_normal_Completed, stageId, \"x1\")"}},
        {"powerup", [] { StaticModule::PowerupUse("Bomb"); }, {"LogEvent(Powerup_Use_Bomb)"}},
        {"tips", [] { StaticModule::UseTipsBlock(); }, {"LogEvent(Powerup_Use_TipsBlock)"}},
        {"coin count is an integer", [] { StaticModule::CoinGet(50); }, {"LogEvent(Coin_Get_Num, Num, int 50)"}},
        {"coin use both", [] { StaticModule::CoinUse(30, "hint"); },
         {"LogEvent(Coin_Use_Num, Num, int 30)", "LogEvent(Coin_Use_Pos, pos, \"hint\")"}},
        {"cash two decimals", [] { StaticModule::CashInfo(1.5f); }, {"LogEvent(Cash_Value, value, \"1.50\")"}},
        {"account name sends nothing", [] { StaticModule::SetAccountName("n"); }, {}},
        {"gender sends nothing", [] { StaticModule::SetGender(1); }, {}},
        {"difficult true", [] { StaticModule::FirstOpenSetDifficult(true); },
         {"LogEvent(Difficult_FirstOpen, IsDifficult, \"True\")"}},
        {"difficult false", [] { StaticModule::Stage10SetDifficult(false); },
         {"LogEvent(Difficult_Statge10, IsDifficult, \"False\")"}},
        {"lucky ticket", [] { StaticModule::LuckyTicketDrawLose("gold"); },
         {"LogEvent(LuckyTicket_DrawLose, ticketType, \"gold\")"}},
        {"account", [] { StaticModule::SetAccount("acc-1"); }, {"SetAccount(acc-1)"}},
        {"level below 40", [] { StaticModule::SetLevel(39); }, {"LevelUp(39)"}},
        {"level 40", [] { StaticModule::SetLevel(40); },
         {"LevelUp(40)", "LogEvent(Player_Level_Reach_40, level, \"40\")"}},
        {"chest", [] { StaticModule::ResultClickOpenChest(); }, {"LogEvent(Result_Click_Open_Chest)"}},
        {"magic", [] { StaticModule::GameMoFaBang(GameType::daily); }, {"LogEvent(Game_Magic, gameMode, \"daily\")"}},
        {"card back", [] { StaticModule::GameSetCardBack(4); }, {"LogEvent(Game_Set_Card_Back, id, \"4\")"}},
        {"language", [] { StaticModule::SystemDefaultLanguage("tr"); },
         {"LogEvent(Game_System_Default_Language, language, \"tr\")"}},
        {"att", [] { StaticModule::IOSATTAgree(); }, {"LogEvent(ATT_Agree)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's vector is shared by all rows, so it has to be emptied before each report.
        calls.clear();
        c.report();
        // Compares the complete list in order, so an extra call fails too, and the rows with an
        // empty list prove that nothing was sent.
        EXPECT_EQ(calls, c.expected);
    }
}

// The gate is opened first, so the closed fan-out is the only thing that can hold a report back.
// Of the reports made here, only the two revenue calls get through, each to its own destination.
TEST_F(StaticModuleTest, with_the_fan_out_closed_plain_reports_are_dropped_and_revenue_still_arrives) {
    OpenGate();
    Record();
    std::vector<AdRevenueReport> attributed;
    // The hook refers to a local vector, so no revenue may be reported once the test body has
    // ended. The fixture clears the hook on teardown.
    AttributionBridge::adRevenue = [&](const AdRevenueReport& r) { attributed.push_back(r); };
    IStaticDelegate::IsOpen() = false;

    StaticModule::LogEvent("hm_play");
    StaticModule::SetLevel(40);
    StaticModule::BeginStageNew(GameType::daily, 1);
    StaticModule::AdRevenueLogEvent("Applovin", "unity", "rv_main", "REWARDED", 0.0125, "USD");
    StaticModule::AdRevenueLogEventToAppsflyer("Applovin", "unity", "rv_main", "REWARDED", 0.0125, "USD", "DE", "win");

    // Nothing reached the recording sink, and the single ad_impression record shows that the
    // start-up sink was skipped as well.
    EXPECT_TRUE(calls.empty());
    const auto records = Records();
    ASSERT_EQ(test::EventNames(records), (std::vector<std::string>{"ad_impression"}));
    // The amount travels as a double while the other values are text, and the order of the
    // parameters is part of the comparison.
    EXPECT_EQ(platform::EventRecord::Parameters(records[0]),
              (std::vector<AnalyticsParameter>{
                  AnalyticsParameter::Text("ad_platform", "Applovin"), AnalyticsParameter::Text("ad_source", "unity"),
                  AnalyticsParameter::Text("ad_unit_name", "rv_main"), AnalyticsParameter::Text("ad_format", "REWARDED"),
                  AnalyticsParameter::Double("value", 0.0125), AnalyticsParameter::Text("currency", "USD")}));

    ASSERT_EQ(attributed.size(), 1u);
    // The attribution report names the ad source directly and gives the platform as a mediation
    // code. The country "DE" and the placement "win" are arguments that only this call takes, so
    // they appear here and not in the analytics record.
    const AdRevenueReport expected{"unity", AdRevenueReport::kMediationApplovin, 0.0125, "USD",
                                   {{"country", "DE"}, {"ad_unit", "rv_main"}, {"ad_type", "REWARDED"},
                                    {"placement", "win"}, {"af_quantity", "1"}}};
    EXPECT_EQ(attributed[0], expected);
}

// The same report is made before and after opening. One record, not two, shows that the early one
// was dropped and not kept for later.
TEST_F(StaticModuleTest, revenue_to_analytics_is_dropped_while_the_core_has_not_started) {
    StaticModule::AdRevenueLogEvent("Admob", "admob", "u", "BANNER", 0.5, "USD");
    OpenGate();
    StaticModule::AdRevenueLogEvent("Admob", "admob", "u", "BANNER", 0.5, "USD");
    EXPECT_EQ(Records().size(), 1u);
}

// The match is exact and case-sensitive: "Applovin" gives 3, while "applovin" and "Other" fall
// back to 1, the code that "Admob" has.
TEST_F(StaticModuleTest, the_mediation_code_follows_the_ad_platform) {
    std::vector<int> codes;
    AttributionBridge::adRevenue = [&](const AdRevenueReport& r) { codes.push_back(r.mediationNetwork); };
    for (const char* platformName : {"Admob", "Applovin", "applovin", "Other", ""})
        StaticModule::AdRevenueLogEventToAppsflyer(platformName, "s", "u", "f", 1.0, "USD", "US", "p");
    EXPECT_EQ(codes, (std::vector<int>{1, 3, 1, 1, 1}));
}

// The gate is never opened here, so the milestones do not depend on it. Levels 1 and 6 send none,
// and neither does 40, although 40 does have an analytics event of its own.
TEST_F(StaticModuleTest, set_level_sends_the_attribution_milestone_only_for_its_levels) {
    std::vector<std::string> attributed;
    AttributionBridge::sendEvent = [&](std::string_view name, const AttributionBridge::Values&) {
        attributed.emplace_back(name);
    };
    for (int level : {1, 2, 5, 6, 10, 20, 40}) StaticModule::SetLevel(level);
    EXPECT_EQ(attributed, (std::vector<std::string>{"Level_Up_2", "Level_Up_5", "Level_Up_10", "Level_Up_20"}));
}

// Follows reports through the start-up sink into the file. Account and property make no record of
// their own but are attached to the records that follow, so they are set before the first event.
TEST_F(StaticModuleTest, the_start_up_sink_carries_levels_accounts_and_properties_to_the_file) {
    OpenGate();
    StaticModule::SetAccount("acc-9");
    IStaticDelegate::SetUserProperty("tier", "gold");
    StaticModule::BeginStageNew(GameType::normal, 3);  // the start-up sink has no stage family
    // Level 41 still sends Player_Level_Reach_40, so the rule is 40 or above and not exactly 40.
    // One call gives two records.
    StaticModule::SetLevel(41);
    StaticModule::CoinUse(7);

    const auto records = Records();
    ASSERT_EQ(test::EventNames(records),
              (std::vector<std::string>{"Level_Up", "Player_Level_Reach_40", "Coin_Use_Num"}));
    using P = std::vector<AnalyticsParameter>;
    // The same level is an integer in Level_Up and the text "41" in the milestone event, so the
    // two cannot share one expected parameter.
    EXPECT_EQ(platform::EventRecord::Parameters(records[0]), P{AnalyticsParameter::Integer("level", 41)});
    EXPECT_EQ(platform::EventRecord::Parameters(records[1]), P{AnalyticsParameter::Text("level", "41")});
    EXPECT_EQ(platform::EventRecord::Parameters(records[2]), P{AnalyticsParameter::Integer("Num", 7)});
    for (const auto& r : records) {
        EXPECT_EQ(r["user_id"], "acc-9");
        EXPECT_EQ(r["user_properties"]["tier"], "gold");
    }
}

// Removes even the start-up sink. SetLevel(40) is used because it goes through the fan-out twice,
// once for the level and once for the milestone event.
TEST_F(StaticModuleTest, an_empty_sink_list_is_no_fault) {
    IStaticDelegate::_statics().clear();
    EXPECT_NO_THROW(StaticModule::LogEvent("x"));
    EXPECT_NO_THROW(StaticModule::SetLevel(40));
}

}  // namespace
