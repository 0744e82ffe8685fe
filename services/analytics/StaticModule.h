// The analytics facade every subsystem reports through. Plain events go
// through the fan-out to the sinks (and so are dropped while the fan-out is
// switched off or the service core has not started); ad revenue bypasses the
// sinks. Stateless.
//
//   StaticModule::LogEvent("hm_play");
//   StaticModule::LogEvent("DL_photo", "pos", photoName);
//   StaticModule::BeginStage(GameType::daily, 7);   // "Stage_Begin", then "Stage_daily_Begin" {"stageId": "0007"}
//   StaticModule::SetLevel(40);
//   StaticModule::AdRevenueLogEvent("Admob", source, unit, "rewarded", 0.012, "USD");
//
// Many named events below have no caller yet; they are the facade's offered vocabulary.
#pragma once

#include <string_view>

#include "services/analytics/GameType.h"

class StaticModule {
public:
    // ---- plain events ----
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);

    // ---- ad revenue, past the sinks ----
    // "ad_impression" straight to the analytics gate.
    static void AdRevenueLogEvent(std::string_view ad_platform, std::string_view ad_source,
                                  std::string_view ad_unit_name, std::string_view ad_format, double revenue,
                                  std::string_view currency);
    // The attribution SDK's ad-revenue report.
    static void AdRevenueLogEventToAppsflyer(std::string_view ad_platform, std::string_view ad_source,
                                             std::string_view ad_unit_name, std::string_view ad_format,
                                             double revenue, std::string_view currency,
                                             std::string_view countryCode, std::string_view placement);

    // ---- install events of the attribution conversion data ----
    // "AppsFlyer_Install_Type" {"status"}.
    static void AppsFlyerInstallStatus(std::string_view status);
    // "AppsFlyer_Media_Source" {"media_source"}.
    static void AppsFlyerMediaSource(std::string_view mediaSource);
    // "AppsFlyer_Player_Type" {"type"}.
    static void AppsFlyerPlayerType(std::string_view type);

    // ---- play sums: analytics alone, no gate ----
    // Each counts its key up by one and sends "rw_level_N", "tp_level_N" or
    // "ck_<topic>_N" when N is 1, 2, 3, 4, 5, 10, 15, 20, 50 or 100.
    static void RewardLevelPlaySum();
    static void SpecailLevelPlaySum();
    // `name`: the main topic's name without blanks; the key is "ck_" + name.
    static void SubSpecailLevelPlaySum(std::string_view name);

    // ---- counted milestones ----
    // Sent only while the social SDK is initialised and when the count is in
    // the family's set, to attribution, analytics and the social SDK at once.
    // "zf_rewarded_N".
    static void AFWatchADReward(int count);
    // prefkey + N ("zf_startgame12", "zf_win_first3").
    static void AFStartGame(int count, std::string_view prefkey);
    static void AFWinGame(int count, std::string_view prefkey);
    // "zf_loginN".
    static void AFLoginGame(int count);

    // ---- one-off milestones switched by remote configuration ----
    // Only for the tutorial id of the profile's AFTutorialCompleted.
    static void AFTutorialCompleted(int success, std::string_view tutorial_id, std::string_view tutorial_content,
                                    std::string_view tutorial_content_type);
    // Only for the profile's AFLevelAchieved.
    static void AFLevelAchieved(int level, int score);

    // ---- attribution milestones, offered ----
    // "Level_Up_N" to the attribution SDK for N in 2, 3, 4, 5, 10, 15, 20.
    static void AFLevelUp(int level);
    // "Login_Day_N" for N in 2, 3, 7.
    static void AFLogin(int day);
    // "Finish_Stage_N" for N in 1 to 5, 10, 20.
    static void AFFinishStage(int stageCount);
    static void AFLogin();
    static void AFRegistCompleted(std::string_view method);
    static void AFBonusClaim(std::string_view bonusType, int quantity);
    static void AFShare(std::string_view msg, std::string_view platform);
    static void AFInvite(std::string_view msg);
    // Only for the profile's AFAchievementUnlocked.
    static void AFAchievementUnlocked(std::string_view msg);

    // ---- local notifications ----
    static void LocalNofificationScheduled();
    static void LocalNofificationCancel();
    static void LocalNofificationInvokeApp();

    // ---- named events ----
    static void ClaimDailyMission(int missionIndex);

    static void Network_Login();
    static void Network_LoginFailed();
    static void Network_LocalLogin();
    static void Network_NetLogin();
    static void Network_ReceiveTUISONG();
    static void Network_EnterGame();
    static void Network_EnterLoading();
    static void Network_EnterStage1();
    static void Network_Stage1BackHome();
    static void First_Network_Login();
    static void First_Network_EnterLoading();
    static void First_Network_EnterPortal();
    static void First_Install_NoMessage();

    static void ADInsertitialTriger(std::string_view pos);
    static void ADInsertitialNo();
    static void RewardTriger(std::string_view pos);
    static void RewardCompleted();
    static void RewardCancel();
    static void RewardLoading();
    static void RewardLoadingYes();
    static void RewardLoadingNo();
    static void RewardLoadingReplace();
    static void RewardLoadingReplaceNo();
    static void ShowFlyADBox();
    static void ClickFlyADBox();
    static void OpenFlyADBox();
    static void ADMRecsTriger();
    static void ADMRecsNo();

    static void ShareClick();
    static void ShareSuccess();
    static void ClickBindFacebook();
    static void BindFacebookSuccess();

    // The stage id is the number in four digits; a cause is not sent.
    static void BeginGuideStage(int stageNumber);
    static void CompletedGuideStage(int stageNumber);
    static void FailedGuideStage(int stageNumber, std::string_view cause);

    // The sinks' stage family, stage id "<mode>_<number in five digits>".
    static void BeginStageNew(GameType gameMode, int stageNumber);
    static void CompletedStageNew(GameType gameMode, int stageNumber);
    static void FailedStageNew(GameType gameMode, int stageNumber, std::string_view cause);

    // "Stage_Begin" {"modeName"}, then the by-mode event with the number in four digits.
    static void BeginStage(GameType gameMode, int stageNumber);
    static void CompletedStage(GameType gameMode, int stageNumber);
    static void FailedStage(GameType gameMode, int stageNumber, std::string_view cause);
    // "Stage_<mode>_Begin" {"stageId"}.
    static void BeginStageByMode(GameType gameMode, std::string_view stageId);
    static void CompletedStageByMode(GameType gameMode, std::string_view stageId);
    static void FailedStageByMode(GameType gameMode, std::string_view stageId);

    static void PowerupUse(std::string_view name);
    static void ShuffleUse();
    static void UseTipsBlock();

    // The count as an integer parameter "Num".
    static void CoinUse(int num);
    static void CoinGet(int num);
    static void CoinUse(std::string_view pos);
    static void CoinGet(std::string_view pos);
    static void CoinUse(int num, std::string_view pos);

    static void ShowCashUI();
    static void CashInfo(float value);

    // Accepted and not sent.
    static void SetAccountName(std::string_view name);
    static void SetGender(int type);

    static void FirstOpenSetDifficult(bool isDifficult);
    static void SettingSetDifficult(bool isDifficult);
    static void Stage10SetDifficult(bool isDifficult);

    static void LuckyTicketDraw(std::string_view ticketType);
    static void LuckyTicketDrawWin(std::string_view ticketType);
    static void LuckyTicketDrawLose(std::string_view ticketType);
    static void LuckyTicketGetInStage(std::string_view ticketType);

    static void SetAccount(std::string_view accountId);
    // The sinks' level-up, the attribution milestone, and from level 40 on
    // "Player_Level_Reach_40".
    static void SetLevel(int level);

    static void ResultChestShow();
    static void ResultClickOpenChest();
    static void ResultClickClose();

    static void GameUndo(GameType gameMode);
    static void GameMoFaBang(GameType gameMode);
    static void GameHint(GameType gameMode);
    static void GameClickAddGold(GameType gameMode);

    static void GameSetCardBack(int id);
    static void GameSetCardFace(int id);
    static void GameSetBackGround(int id);

    static void GameSetLanguage(std::string_view language);
    static void SystemDefaultLanguage(std::string_view language);

    static void IOSATTShowDialog();
    static void IOSATTAgree();
};
