// Play sums and milestone events: the sets that pick which counts are
// reported, the social SDK's gate, and the three receivers in their order
// (attribution, analytics, the social SDK's app-event log).
#include <algorithm>
#include <array>
#include <string>

#include "core/profile/LocalPlayer.h"
#include "core/profile/ScratchService.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "platform/analytics/AnalyticsParameter.h"
#include "platform/social/SocialSdk.h"
#include "services/analytics/AttributionBridge.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/NumberText.h"
#include "services/analytics/PlayCount.h"
#include "services/analytics/StaticModule.h"
#include "services/common/ServiceStore.h"

namespace {

using platform::AnalyticsParameter;
using platform::SocialSdk;
using Pavane::Quillet::Model::LocalPlayer;
using Pavane::Quillet::Model::ScratchService;

// The analytics service's standard names.
constexpr const char* kEventTutorialComplete = "tutorial_complete";
constexpr const char* kEventLevelUp = "level_up";
constexpr const char* kEventLogin = "login";
constexpr const char* kEventSignUp = "sign_up";
constexpr const char* kEventShare = "share";
constexpr const char* kEventUnlockAchievement = "unlock_achievement";
constexpr const char* kParamSuccess = "success";
constexpr const char* kParamItemId = "item_id";
constexpr const char* kParamContent = "content";
constexpr const char* kParamItemCategory = "item_category";
constexpr const char* kParamLevel = "level";
constexpr const char* kParamScore = "score";
constexpr const char* kParamMethod = "method";
constexpr const char* kParamQuantity = "quantity";

// Counts are matched exactly, so 6 to 9 send nothing and nothing is sent past 100. The int
// literals make this a std::array<int, 10>, the element type that In() requires.
constexpr std::array kPlaySums{1, 2, 3, 4, 5, 10, 15, 20, 50, 100};
// Every count up to 10, then every tenth up to 100.
constexpr std::array kRewarded{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
// Every count up to 30, then wider and wider gaps up to 1000. A count of 35 is silent, and so is
// everything above 1000.
constexpr std::array kStartsAndWins{1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  13,  14,  15,  16,
                                    17, 18, 19, 20, 21, 22, 23, 24, 25,  26,  27,  28,  29,  30,  40,  50,
                                    60, 70, 80, 90, 100, 150, 200, 250, 300, 400, 500, 1000};
// Every count from 1 to 15, then 20 as the last.
constexpr std::array kLoginDays{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20};

// N is deduced, so sets of different lengths share this one search. It goes through the set in
// turn, so the order of the numbers does not matter.
template <std::size_t N>
bool In(const std::array<int, N>& set, int count) {
    return std::find(set.begin(), set.end(), count) != set.end();
}

// Makes an owning copy of a view, for joining with + and for the parameter lists below.
std::string S(std::string_view text) { return std::string(text); }

// The engine is tested first, so LocalPlayer::Instance() is called only while there is one. The
// result can be null, and each switch reader below checks for that.
LocalPlayer* Profile() { return engine::Engine::TryGet() ? LocalPlayer::Instance() : nullptr; }

// The profile's switches; its defaults when there is no profile (no engine).
std::string TutorialSwitch() {
    // The profile is read on every call, so a changed switch takes effect with the next milestone.
    auto* player = Profile();
    return player ? player->AFTutorialCompleted : ScratchService::DEFAULT_AF_TUTORIAL_COMPLETED;
}
int LevelSwitch() {
    auto* player = Profile();
    return player ? player->AFLevelAchieved : ScratchService::DEFAULT_AF_LEVEL_ACHIEVED;
}
std::string AchievementSwitch() {
    auto* player = Profile();
    return player ? player->AFAchievementUnlocked : ScratchService::DEFAULT_AF_ACHIEVEMENT_UNLOCKED;
}

// Text for the log lines only; the decision to send is made by a separate IsInitialized() test.
std::string SocialFlag() { return NumberText::Bool(SocialSdk::IsInitialized()); }

// A counted milestone: the same bare event to all three receivers.
void SendEverywhere(const std::string& name) {
    // Makes no check of its own: the callers test the social SDK and the count first. Only the
    // middle call passes through the fan-out, so with IStaticDelegate::IsOpen off the other two
    // receivers still get the event.
    AttributionBridge::SendEvent(name);
    StaticModule::LogEvent(name);
    SocialSdk::LogAppEvent(name);
}

}  // namespace

// ---- play sums ----

void StaticModule::RewardLevelPlaySum() {
    // The new count is stored before the set is consulted, so it advances even when no event
    // follows. The fifth call sends "rw_level_5", the sixth only counts.
    const int n = PlayCount::Up(PreferencesStore(), "rw_level");
    if (In(kPlaySums, n)) LogEvent("rw_level_" + std::to_string(n));
}

void StaticModule::SpecailLevelPlaySum() {
    // Has its own key, so it neither raises nor reads the "rw_level" count.
    const int n = PlayCount::Up(PreferencesStore(), "tp_level");
    if (In(kPlaySums, n)) LogEvent("tp_level_" + std::to_string(n));
}

void StaticModule::SubSpecailLevelPlaySum(std::string_view name) {
    // Each name has its own counter, and the name is used exactly as given. For "cats" the key is
    // "ck_cats" and the tenth play sends "ck_cats_10". The shared "tp_level" count is not touched
    // here.
    const int n = PlayCount::Up(PreferencesStore(), "ck_" + S(name));
    if (In(kPlaySums, n)) LogEvent("ck_" + S(name) + "_" + std::to_string(n));
}

// ---- counted milestones ----

void StaticModule::AFWatchADReward(int count) {
    // The count comes from the caller and nothing is stored, unlike in the play sums. The same
    // count passed twice is sent twice, and a milestone that arrives before the social SDK is
    // initialised is not kept for later.
    if (!SocialSdk::IsInitialized() || !In(kRewarded, count)) return;
    SendEverywhere("zf_rewarded_" + std::to_string(count));
}

void StaticModule::AFStartGame(int count, std::string_view prefkey) {
    // The number follows the prefix with no separator, so "zf_startgame" with 12 gives
    // "zf_startgame12". A prefix that needs an underscore has to bring it along.
    if (!SocialSdk::IsInitialized() || !In(kStartsAndWins, count)) return;
    SendEverywhere(S(prefkey) + std::to_string(count));
}

void StaticModule::AFWinGame(int count, std::string_view prefkey) {
    // Shares its set with AFStartGame; only the caller's prefix keeps wins and starts apart.
    if (!SocialSdk::IsInitialized() || !In(kStartsAndWins, count)) return;
    SendEverywhere(S(prefkey) + std::to_string(count));
}

void StaticModule::AFLoginGame(int count) {
    if (!SocialSdk::IsInitialized() || !In(kLoginDays, count)) return;
    SendEverywhere("zf_login" + std::to_string(count));
}

// ---- one-off milestones ----

void StaticModule::AFTutorialCompleted(int success, std::string_view tutorial_id, std::string_view tutorial_content,
                                       std::string_view tutorial_content_type) {
    // Stands before the log line, so an id that does not match the switch leaves no trace in the
    // log.
    if (tutorial_id != TutorialSwitch()) return;
    // A trace written at error level, not a sign of failure. It comes before the SDK test, so a
    // milestone that is held back still shows in the log with "FB.IsInitialized:False".
    engine::LogError("====> LogEvent => TutorialCompleted:" + S(tutorial_content) +
                     ", FB.IsInitialized:" + SocialFlag());
    // Holds back all three receivers, not just the social SDK.
    if (!SocialSdk::IsInitialized()) return;
    const std::string successText = std::to_string(success);
    // The tutorial id is sent under two keys, af_content_id and af_tutorial_id, with the same
    // text.
    AttributionBridge::SendEvent("af_tutorial_completion", {{"af_success", successText},
                                                            {"af_content_id", S(tutorial_id)},
                                                            {"af_tutorial_id", S(tutorial_id)},
                                                            {"af_content", S(tutorial_content)},
                                                            {"af_content_type", S(tutorial_content_type)}});
    // Goes straight to FirebaseManager because this event has four parameters and the facade's
    // LogEvent takes one. The fan-out's switch therefore does not apply to it.
    FirebaseManager::LogEvent(kEventTutorialComplete, {AnalyticsParameter::Text(kParamSuccess, successText),
                                                       AnalyticsParameter::Text(kParamItemId, S(tutorial_id)),
                                                       AnalyticsParameter::Text(kParamContent, S(tutorial_content)),
                                                       AnalyticsParameter::Text(kParamItemCategory,
                                                                                S(tutorial_content_type))});
    SocialSdk::LogAppEvent("fb_mobile_tutorial_completion", 1.0,
                           {{"fb_success", successText},
                            {"fb_content_id", S(tutorial_id)},
                            {"fb_content", S(tutorial_content)},
                            {"fb_content_type", S(tutorial_content_type)}});
}

void StaticModule::AFLevelAchieved(int level, int score) {
    // An exact match, not a threshold: with the switch at 10, level 10 is sent and level 11 is
    // not.
    if (level != LevelSwitch()) return;
    engine::LogError("====> LogEvent => LevelAchieved:" + std::to_string(level) + ", FB.IsInitialized:" + SocialFlag());
    if (!SocialSdk::IsInitialized()) return;
    AttributionBridge::SendEvent("af_level_achieved",
                                 {{"af_level", std::to_string(level)}, {"af_score", std::to_string(score)}});
    // Level and score stay integers for analytics, while the other two receivers get them as
    // decimal text.
    FirebaseManager::LogEvent(kEventLevelUp, {AnalyticsParameter::Integer(kParamLevel, level),
                                              AnalyticsParameter::Integer(kParamScore, score)});
    SocialSdk::LogAppEvent("fb_mobile_level_achieved", 1.0,
                           {{"fb_level", std::to_string(level)}, {"score", std::to_string(score)}});
}

// ---- offered attribution milestones ----

void StaticModule::AFLevelUp(int level) {
    // Needs no social SDK and reports to attribution alone. Only the level passed in is looked at,
    // so a jump from 4 to 6 sends nothing for 5.
    switch (level) {
        case 2: case 3: case 4: case 5: case 10: case 15: case 20:
            AttributionBridge::SendEvent("Level_Up_" + std::to_string(level));
            break;
        default: break;
    }
}

// Chosen by its int argument and apart from AFLogin() without one: this reports a day number to
// attribution and does not test the social SDK.
void StaticModule::AFLogin(int day) {
    if (day == 2 || day == 3 || day == 7) AttributionBridge::SendEvent("Login_Day_" + std::to_string(day));
}

void StaticModule::AFFinishStage(int stageCount) {
    // Zero, negative counts and 6 to 9 fall through without an event.
    if ((stageCount >= 1 && stageCount <= 5) || stageCount == 10 || stageCount == 20)
        AttributionBridge::SendEvent("Finish_Stage_" + std::to_string(stageCount));
}

// Reports to attribution and analytics only. The social SDK gets no event here, yet its
// initialised state still decides whether the other two are sent.
void StaticModule::AFLogin() {
    engine::LogError("====> LogEvent => Login, FB.IsInitialized:" + SocialFlag());
    if (!SocialSdk::IsInitialized()) return;
    AttributionBridge::SendEvent("af_login");
    FirebaseManager::LogEvent(kEventLogin);
}

void StaticModule::AFRegistCompleted(std::string_view method) {
    engine::LogError("====> LogEvent => RegistCompleted, FB.IsInitialized:" + SocialFlag());
    if (!SocialSdk::IsInitialized()) return;
    AttributionBridge::SendEvent("af_complete_registration", {{"af_registration_method", S(method)}});
    // One text parameter fits the facade's LogEvent, so this event goes through the sinks. With
    // the fan-out switched off it is dropped, while the attribution and social events around it
    // still go out.
    LogEvent(kEventSignUp, kParamMethod, method);
    SocialSdk::LogAppEvent("fb_mobile_complete_registration", 1.0, {{"fb_registration_method", S(method)}});
}

void StaticModule::AFBonusClaim(std::string_view bonusType, int quantity) {
    engine::LogError("====> LogEvent => BonusClaim:" + S(bonusType) + ", FB.IsInitialized:" + SocialFlag());
    if (!SocialSdk::IsInitialized()) return;
    // Shared text form of the quantity for attribution and the social SDK; analytics gets the
    // integer itself. The event name is the same for all three, but the quantity's key differs for
    // each.
    const std::string amount = std::to_string(quantity);
    AttributionBridge::SendEvent("bonus_claimed", {{"bonus_type", S(bonusType)}, {"af_quantity", amount}});
    FirebaseManager::LogEvent("bonus_claimed", {AnalyticsParameter::Text("bonus_type", S(bonusType)),
                                                AnalyticsParameter::Integer(kParamQuantity, quantity)});
    SocialSdk::LogAppEvent("bonus_claimed", 1.0, {{"bonus_type", S(bonusType)}, {"fb_num_items", amount}});
}

void StaticModule::AFShare(std::string_view msg, std::string_view platform) {
    engine::LogError("====> LogEvent => Share:" + S(msg) + ", FB.IsInitialized:" + SocialFlag());
    if (!SocialSdk::IsInitialized()) return;
    // The message goes to each receiver under that receiver's own description key, while the
    // platform keeps one key throughout.
    AttributionBridge::SendEvent("af_share", {{"af_description", S(msg)}, {"platform", S(platform)}});
    FirebaseManager::LogEvent(kEventShare, {AnalyticsParameter::Text("description", S(msg)),
                                            AnalyticsParameter::Text("platform", S(platform))});
    SocialSdk::LogAppEvent("share", 1.0, {{"fb_description", S(msg)}, {"platform", S(platform)}});
}

void StaticModule::AFInvite(std::string_view msg) {
    engine::LogError("====> LogEvent => Invite:" + S(msg) + ", FB.IsInitialized:" + SocialFlag());
    if (!SocialSdk::IsInitialized()) return;
    AttributionBridge::SendEvent("af_invite", {{"af_description", S(msg)}});
    FirebaseManager::LogEvent("invite", {AnalyticsParameter::Text("description", S(msg))});
    SocialSdk::LogAppEvent("invite", 1.0, {{"fb_description", S(msg)}});
}

void StaticModule::AFAchievementUnlocked(std::string_view msg) {
    // The message serves twice: it must equal the profile's switch in full, and it is then sent as
    // the description. Rewording it at the caller therefore stops the event until the switch is
    // changed to match.
    if (msg != AchievementSwitch()) return;
    engine::LogError("====> LogEvent => AchievementUnlocked:" + S(msg) + ", FB.IsInitialized:" + SocialFlag());
    if (!SocialSdk::IsInitialized()) return;
    AttributionBridge::SendEvent("af_achievement_unlocked", {{"af_description", S(msg)}});
    FirebaseManager::LogEvent(kEventUnlockAchievement, {AnalyticsParameter::Text("description", S(msg))});
    SocialSdk::LogAppEvent("fb_mobile_achievement_unlocked", 1.0, {{"fb_description", S(msg)}});
}
