// Every named event in one place, grouped as the facade lists them.
#include "services/analytics/StaticModule.h"

#include <string>
#include <vector>

#include "core/log/LDebug.h"
#include "services/analytics/AttributionBridge.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/IStaticDelegate.h"
#include "services/analytics/NumberText.h"

namespace {

// Shorthand for the fan-out that carries text only. An integer parameter has to go to
// IStaticDelegate::LogEvent directly, as CoinUse and CoinGet do.
void Send(std::string_view name) { IStaticDelegate::LogEvent(name); }
// The views may point at temporaries such as the result of Four(). Those live until the calling
// statement ends, which covers the whole walk over the sinks; a sink that keeps a text for longer
// needs its own copy.
void Send(std::string_view name, std::string_view parameterName, std::string_view value) {
    IStaticDelegate::LogEvent(name, parameterName, value);
}

std::string Mode(GameType gameMode) { return GameTypeName(gameMode); }
// Four is a minimum width, not a cut: 7 gives "0007", while 12345 stays "12345".
std::string Four(int number) { return NumberText::Padded(number, 4); }
// "{0}_{1:00000}"
std::string ModeStageId(GameType gameMode, int stageNumber) {
    // For the mode text "daily" and stage 7 this gives "daily_00007". The five digits set these
    // ids apart from the four-digit ones that Four() makes for the named events.
    return Mode(gameMode) + "_" + NumberText::Padded(stageNumber, 5);
}
// Puts the mode into the event name itself, so every mode has its own event: "daily" with "Failed"
// gives "Stage_daily_Failed". The view is copied to a string because it is joined with +.
std::string ByMode(GameType gameMode, std::string_view what) { return "Stage_" + Mode(gameMode) + "_" + std::string(what); }

}  // namespace

// ---- plain events ----

void StaticModule::LogEvent(std::string_view name) { Send(name); }

void StaticModule::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    Send(name, parameterName, value);
}

// ---- ad revenue ----

void StaticModule::AdRevenueLogEvent(std::string_view ad_platform, std::string_view ad_source,
                                     std::string_view ad_unit_name, std::string_view ad_format, double revenue,
                                     std::string_view currency) {
    using platform::AnalyticsParameter;
    // Calls FirebaseManager itself, so turning IStaticDelegate::IsOpen off does not hold this
    // event back. Revenue stays a number here, unlike CashInfo, which sends its amount as text.
    FirebaseManager::LogEvent("ad_impression",
                              {AnalyticsParameter::Text("ad_platform", std::string(ad_platform)),
                               AnalyticsParameter::Text("ad_source", std::string(ad_source)),
                               AnalyticsParameter::Text("ad_unit_name", std::string(ad_unit_name)),
                               AnalyticsParameter::Text("ad_format", std::string(ad_format)),
                               AnalyticsParameter::Double("value", revenue),
                               AnalyticsParameter::Text("currency", std::string(currency))});
}

// Fills one report and hands it over in a single call. The numbered log lines mark the progress: 2
// follows the choice of the mediation network, and 3 appears only after ReportAdRevenue has
// returned.
void StaticModule::AdRevenueLogEventToAppsflyer(std::string_view ad_platform, std::string_view ad_source,
                                                std::string_view ad_unit_name, std::string_view ad_format,
                                                double revenue, std::string_view currency,
                                                std::string_view countryCode, std::string_view placement) {
    LDebug::Log("====> AdRevenueLogEventToAppsflyer 1");
    AdRevenueReport report;
    // All of these travel as text. The quantity is the fixed text "1", whatever the arguments are.
    report.additionalParameters = {{"country", std::string(countryCode)},
                                   {"ad_unit", std::string(ad_unit_name)},
                                   {"ad_type", std::string(ad_format)},
                                   {"placement", std::string(placement)},
                                   {"af_quantity", "1"}};
    // The match is exact and case-sensitive. Any text other than "Applovin", the empty one
    // included, is reported as Admob, so a further mediation platform needs its own branch here.
    report.mediationNetwork =
        ad_platform == "Applovin" ? AdRevenueReport::kMediationApplovin : AdRevenueReport::kMediationAdmob;
    LDebug::Log("====> AdRevenueLogEventToAppsflyer 2");
    report.monetizationNetwork = std::string(ad_source);
    report.revenue = revenue;
    report.currency = std::string(currency);
    // Must stay after the assignments above, since the report is passed on as it stands at this
    // point.
    AttributionBridge::ReportAdRevenue(report);
    LDebug::Log("====> AdRevenueLogEventToAppsflyer 3");
}

// ---- install events ----

void StaticModule::AppsFlyerInstallStatus(std::string_view status) { Send("AppsFlyer_Install_Type", "status", status); }
void StaticModule::AppsFlyerMediaSource(std::string_view mediaSource) {
    Send("AppsFlyer_Media_Source", "media_source", mediaSource);
}
void StaticModule::AppsFlyerPlayerType(std::string_view type) { Send("AppsFlyer_Player_Type", "type", type); }

// ---- local notifications ----

void StaticModule::LocalNofificationScheduled() { Send("LocalNofification_Scheduled"); }
void StaticModule::LocalNofificationCancel() { Send("LocalNofification_Cancel"); }
void StaticModule::LocalNofificationInvokeApp() { Send("LocalNofification_InvokeApp"); }

// ---- named events ----

void StaticModule::ClaimDailyMission(int missionIndex) {
    // The index goes out as text without padding, so 3 is sent as "3".
    Send("ClaimDailyMission", "missionIndex", NumberText::Digits(missionIndex));
}

void StaticModule::Network_Login() { Send("Network_Login"); }
void StaticModule::Network_LoginFailed() { Send("Network_LoginFailed"); }
void StaticModule::Network_LocalLogin() { Send("Network_LocalLogin"); }
void StaticModule::Network_NetLogin() { Send("Network_NetLogin"); }
void StaticModule::Network_ReceiveTUISONG() { Send("Network_ReceiveTUISONG"); }
void StaticModule::Network_EnterGame() { Send("Network_EnterGame"); }
void StaticModule::Network_EnterLoading() { Send("Network_EnterLoading"); }
void StaticModule::Network_EnterStage1() { Send("Network_EnterStage1"); }
void StaticModule::Network_Stage1BackHome() { Send("Network_Stage1BackHome"); }
// Nothing here remembers an earlier send, so each call to one of the First_ events reports again.
// Keeping them to a first time is up to the caller.
void StaticModule::First_Network_Login() { Send("First_Network_Login"); }
void StaticModule::First_Network_EnterLoading() { Send("First_Network_EnterLoading"); }
void StaticModule::First_Network_EnterPortal() { Send("First_Network_EnterPortal"); }
void StaticModule::First_Install_NoMessage() { Send("First_Install_NoMessage"); }

// The literal is what the sinks receive. Renaming the method leaves the reports as they are, while
// editing the literal starts a different event.
void StaticModule::ADInsertitialTriger(std::string_view pos) { Send("AD_Insertitial_Triger", "pos", pos); }
void StaticModule::ADInsertitialNo() { Send("AD_Insertitial_No"); }
void StaticModule::RewardTriger(std::string_view pos) { Send("Reward_Triger", "pos", pos); }
void StaticModule::RewardCompleted() { Send("Reward_Watch_Completed"); }
void StaticModule::RewardCancel() { Send("Reward_Watch_Cancel"); }
void StaticModule::RewardLoading() { Send("Reward_Loading"); }
void StaticModule::RewardLoadingYes() { Send("Reward_Loading_Yes"); }
void StaticModule::RewardLoadingNo() { Send("Reward_Loading_No"); }
void StaticModule::RewardLoadingReplace() { Send("Reward_Loading_Replace"); }
void StaticModule::RewardLoadingReplaceNo() { Send("Reward_Loading_Replace_No"); }
void StaticModule::ShowFlyADBox() { Send("AD_ShowFlyADBox"); }
void StaticModule::ClickFlyADBox() { Send("AD_ClickFlyADBox"); }
void StaticModule::OpenFlyADBox() { Send("AD_OpenFlyADBox"); }
void StaticModule::ADMRecsTriger() { Send("AD_MRecs_Triger"); }
void StaticModule::ADMRecsNo() { Send("AD_MRecs_No"); }

void StaticModule::ShareClick() { Send("Share_Click"); }
void StaticModule::ShareSuccess() { Send("Share_Success"); }
void StaticModule::ClickBindFacebook() { Send("Facebook_ClickBind"); }
void StaticModule::BindFacebookSuccess() { Send("Facebook_BindSuccess"); }

// The guide events carry no mode: stage 3 is sent as stageId "0003" under one event name for all
// guide stages.
void StaticModule::BeginGuideStage(int stageNumber) { Send("Guide_Begin", "stageId", Four(stageNumber)); }
void StaticModule::CompletedGuideStage(int stageNumber) { Send("Guide_Completed", "stageId", Four(stageNumber)); }
void StaticModule::FailedGuideStage(int stageNumber, std::string_view) {
    Send("Guide_Failed", "stageId", Four(stageNumber));
}

// Uses the sinks' own stage operation instead of a named event, so each sink decides what it makes
// of the mode and the id. It sends neither "Stage_Begin" nor the by-mode event; those belong to
// BeginStage.
void StaticModule::BeginStageNew(GameType gameMode, int stageNumber) {
    IStaticDelegate::BeginStage(Mode(gameMode), ModeStageId(gameMode, stageNumber));
}
void StaticModule::CompletedStageNew(GameType gameMode, int stageNumber) {
    IStaticDelegate::CompletedStage(Mode(gameMode), ModeStageId(gameMode, stageNumber));
}
// The cause reaches the sinks here, whereas FailedStage and FailedGuideStage leave it out.
void StaticModule::FailedStageNew(GameType gameMode, int stageNumber, std::string_view cause) {
    IStaticDelegate::FailedStage(Mode(gameMode), ModeStageId(gameMode, stageNumber), cause);
}

// Sends two events for one start: the first counts starts across modes under one name, the second
// carries the stage number under the mode's own name. Both pass the switch separately.
void StaticModule::BeginStage(GameType gameMode, int stageNumber) {
    Send("Stage_Begin", "modeName", Mode(gameMode));
    BeginStageByMode(gameMode, Four(stageNumber));
}
void StaticModule::CompletedStage(GameType gameMode, int stageNumber) {
    Send("Stage_Completed", "modeName", Mode(gameMode));
    CompletedStageByMode(gameMode, Four(stageNumber));
}
void StaticModule::FailedStage(GameType gameMode, int stageNumber, std::string_view) {
    Send("Stage_Failed", "modeName", Mode(gameMode));
    FailedStageByMode(gameMode, Four(stageNumber));
}
// Takes the id as text and sends it unchanged. The padding is done by BeginStage, so a direct
// caller has to pad the number itself to get ids that match.
void StaticModule::BeginStageByMode(GameType gameMode, std::string_view stageId) {
    Send(ByMode(gameMode, "Begin"), "stageId", stageId);
}
void StaticModule::CompletedStageByMode(GameType gameMode, std::string_view stageId) {
    Send(ByMode(gameMode, "Completed"), "stageId", stageId);
}
void StaticModule::FailedStageByMode(GameType gameMode, std::string_view stageId) {
    Send(ByMode(gameMode, "Failed"), "stageId", stageId);
}

// The name becomes part of the event name, so each distinct name opens its own event. "Shuffle"
// yields the same event as ShuffleUse, and "TipsBlock" the same as UseTipsBlock.
void StaticModule::PowerupUse(std::string_view name) { Send("Powerup_Use_" + std::string(name)); }
void StaticModule::ShuffleUse() { Send("Powerup_Use_Shuffle"); }
void StaticModule::UseTipsBlock() { Send("Powerup_Use_TipsBlock"); }

// Goes past Send to the integer overload, so the sinks receive a number and not its digits as
// text.
void StaticModule::CoinUse(int num) { IStaticDelegate::LogEvent("Coin_Use_Num", "Num", num); }
void StaticModule::CoinGet(int num) { IStaticDelegate::LogEvent("Coin_Get_Num", "Num", num); }
// The argument type picks the overload: a text lands here and is sent as a position, an int goes
// to the amount version above.
void StaticModule::CoinUse(std::string_view pos) { Send("Coin_Use_Pos", "pos", pos); }
void StaticModule::CoinGet(std::string_view pos) { Send("Coin_Get_Pos", "pos", pos); }
// Sends two separate events, the amount first and then the position. Neither carries the other's
// value, so a single report does not tie an amount to its place.
void StaticModule::CoinUse(int num, std::string_view pos) {
    CoinUse(num);
    CoinUse(pos);
}

void StaticModule::ShowCashUI() { Send("Cash_UI_Show"); }
// The amount is sent as text with two decimals, so 0.5 becomes "0.50". An exact half rounds away
// from zero: 0.125 becomes "0.13".
void StaticModule::CashInfo(float value) { Send("Cash_Value", "value", NumberText::TwoDecimals(value)); }

void StaticModule::SetAccountName(std::string_view) {}
void StaticModule::SetGender(int) {}

// This and the next two send the same parameter with "True" or "False"; only the event name tells
// them apart.
void StaticModule::FirstOpenSetDifficult(bool isDifficult) {
    Send("Difficult_FirstOpen", "IsDifficult", NumberText::Bool(isDifficult));
}
void StaticModule::SettingSetDifficult(bool isDifficult) {
    Send("Difficult_Setting", "IsDifficult", NumberText::Bool(isDifficult));
}
void StaticModule::Stage10SetDifficult(bool isDifficult) {
    Send("Difficult_Statge10", "IsDifficult", NumberText::Bool(isDifficult));
}

void StaticModule::LuckyTicketDraw(std::string_view ticketType) { Send("LuckyTicket_Draw", "ticketType", ticketType); }
void StaticModule::LuckyTicketDrawWin(std::string_view ticketType) {
    Send("LuckyTicket_DrawWin", "ticketType", ticketType);
}
void StaticModule::LuckyTicketDrawLose(std::string_view ticketType) {
    Send("LuckyTicket_DrawLose", "ticketType", ticketType);
}
void StaticModule::LuckyTicketGetInStage(std::string_view ticketType) {
    Send("LuckyTicket_GetInStage", "ticketType", ticketType);
}

void StaticModule::SetAccount(std::string_view accountId) { IStaticDelegate::SetAccount(accountId); }

// Reports in three steps. The switch on the fan-out holds back the first and the last, but not
// AFLevelUp, which goes to the attribution bridge directly. Level 20 gives the sinks' level-up and
// "Level_Up_20"; level 40 gives the sinks' level-up and the event below, because 40 is not among
// AFLevelUp's levels.
void StaticModule::SetLevel(int level) {
    IStaticDelegate::LevelUp(level);
    AFLevelUp(level);
    // Sent for each call at 40 or above, not only on reaching it: level 41 sends the same event
    // again with "41".
    if (level >= 40) Send("Player_Level_Reach_40", "level", NumberText::Digits(level));
}

void StaticModule::ResultChestShow() { Send("Result_Chest_Show"); }
void StaticModule::ResultClickOpenChest() { Send("Result_Click_Open_Chest"); }
void StaticModule::ResultClickClose() { Send("Result_Click_Close"); }

void StaticModule::GameUndo(GameType gameMode) { Send("Game_Undo", "gameMode", Mode(gameMode)); }
// The event is called "Game_Magic", so look for that name in the reports and not for the method's.
void StaticModule::GameMoFaBang(GameType gameMode) { Send("Game_Magic", "gameMode", Mode(gameMode)); }
void StaticModule::GameHint(GameType gameMode) { Send("Game_Hint", "gameMode", Mode(gameMode)); }
void StaticModule::GameClickAddGold(GameType gameMode) { Send("Game_Click_Add_Gold", "gameMode", Mode(gameMode)); }

// Ids go out as plain digits, so 7 is sent as "7" and not padded as stage numbers are.
void StaticModule::GameSetCardBack(int id) { Send("Game_Set_Card_Back", "id", NumberText::Digits(id)); }
void StaticModule::GameSetCardFace(int id) { Send("Game_Set_Card_Face", "id", NumberText::Digits(id)); }
void StaticModule::GameSetBackGround(int id) { Send("Game_Set_Back_Ground", "id", NumberText::Digits(id)); }

void StaticModule::GameSetLanguage(std::string_view language) { Send("Game_Set_Language", "language", language); }
void StaticModule::SystemDefaultLanguage(std::string_view language) {
    Send("Game_System_Default_Language", "language", language);
}

// No platform check is made here or in IOSATTAgree; a call sends the event wherever it runs.
void StaticModule::IOSATTShowDialog() { Send("ATT_Show_Dialog"); }
void StaticModule::IOSATTAgree() { Send("ATT_Agree"); }
