// Start-up load, the stored setters and the two lookups.
#include "core/profile/LocalPlayer.h"

#include <cctype>

#include "core/data/ValueTable.h"
#include "core/net/TarnNetworkManager.h"
#include "core/profile/ScratchService.h"
#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"

namespace Pavane::Quillet::Model {
namespace {

using engine::Prefs;
using Util::Utils;

bool IsBlank(const std::string& text) {
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

std::int64_t NowSeconds() { return Utils::ToUnixTime(Util::LocalNow()); }

}  // namespace

LocalPlayer* LocalPlayer::Instance() {
    if (auto* live = instance.Get(); live != nullptr && !live->IsDestroyPending()) return live;
    instance = engine::CreateNode("LocalPlayer")->AddComponent<LocalPlayer>();
    return instance.Get();
}

void LocalPlayer::OnWake() { engine::DontDestroyOnLoad(&GetNode()); }

void LocalPlayer::Init() {
    InitSetting();
    getIPInfo();
    rateManager = RateManager::load();
}

namespace {

constexpr const char* kStoredProfile = "the stored profile";

template <class T>
T Checked(const ValueRow& row, const char* name, T stored, T fallback) {
    return ValueTable::Admit(row, name, static_cast<double>(stored), kStoredProfile) ? stored : fallback;
}

std::string CheckedText(const ValueRow& row, const char* name, std::string stored, std::string fallback) {
    return ValueTable::AdmitText(row, name, stored, kStoredProfile) ? stored : fallback;
}

}  // namespace

void LocalPlayer::InitSetting() {
    noviceOrVeteran = Prefs::GetInt("noviceOrVeteran", -1);
    isOrganic = Prefs::GetInt("isOrganic", 1) > 0;
    InstallDateTime = Prefs::GetInt("InstallDateTime", 0);
    // Stamped once, on the first start; the stamp is the install date from then on.
    if (InstallDateTime <= 0) StampInstallDate();
    coins = Prefs::GetInt("coins", ScratchService::INI_COIN);
    email = Prefs::GetString("email", "");
    completedLevels = Prefs::GetInt("completedLevels", 0);
    if (Prefs::HasKey(SHARELINK_STOREKEY)) {
        _shareLink = Prefs::GetString(SHARELINK_STOREKEY, "");
    } else {
        _shareLink.reset();
    }
    AdmobInterShowTimes = Prefs::GetInt("AdmobInterShowTimes", 0);
    MAXRewardVideoShowTimes = Prefs::GetInt("MAXRewardVideoShowTimes", 0);
    // The stored copies of remote values pass the range table as the remote ones do.
    using namespace values;
    AdInterRate = Checked(kAdInterRate, "AdInterRate",
                          Prefs::GetFloat("AdInterRate", ScratchService::DEFAULT_ADMOB_INTER_RATE),
                          ScratchService::DEFAULT_ADMOB_INTER_RATE);
    ShowInterAdsLevel = Checked(
        kShowInterAdsLevel, "show_interads_level",
        Prefs::GetInt("ShowInterAdsLevel", ScratchService::DEFAULT_SHOW_INTERSTITIAL_COMPLETED_LEVEL),
        ScratchService::DEFAULT_SHOW_INTERSTITIAL_COMPLETED_LEVEL);
    AFTutorialCompleted = CheckedText(
        kAfTutorialCompleted, "af_tutorial_completed",
        Prefs::GetString("AFTutorialCompleted", ScratchService::DEFAULT_AF_TUTORIAL_COMPLETED),
        ScratchService::DEFAULT_AF_TUTORIAL_COMPLETED);
    AFLevelAchieved = Checked(kAfLevelAchieved, "af_level_achieved",
                              Prefs::GetInt("AFLevelAchieved", ScratchService::DEFAULT_AF_LEVEL_ACHIEVED),
                              ScratchService::DEFAULT_AF_LEVEL_ACHIEVED);
    AFAchievementUnlocked = CheckedText(
        kAfAchievementUnlocked, "af_achievement_unlocked",
        Prefs::GetString("AFAchievementUnlocked", ScratchService::DEFAULT_AF_ACHIEVEMENT_UNLOCKED),
        ScratchService::DEFAULT_AF_ACHIEVEMENT_UNLOCKED);
    RemoteAssetBundleVersion =
        Prefs::GetString("RemoteAssetBundleVersion", ScratchService::DEFAULT_REMOTE_ASSET_BUNDLE_VERSION);
}

void LocalPlayer::StampInstallDate() {
    InstallDateTime = NowSeconds();
    Prefs::SetInt("InstallDateTime", static_cast<int>(InstallDateTime));
}

// ---- lookups ----

void LocalPlayer::getIPInfo() {
    Lookup(kIpLookup1Setting, false);
    Lookup(kIpLookup2Setting, true);
}

// Both leave in the frame the HTTP component is made in, before it has read
// the player's token, so neither carries it.
void LocalPlayer::Lookup(const std::string& setting, bool second) {
    std::string base = engine::Settings::GetString(setting);
    if (base.empty()) {
        engine::LogInfo("LocalPlayer: no address in " + setting + "; that lookup is skipped");
        return;
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    auto* network = Util::TarnNetworkManager::Instance();
    if (!network) return;
    engine::Handle<LocalPlayer> self = this;
    network->StartRoutine(network->_Get(base + kIpLookupPath, [self, second](bool isError, const std::string& text) {
        if (isError) {
            engine::LogWarning(text);
            return;
        }
        LocalPlayer* player = self.Get();
        if (!player) return;
        if (text.size() > kMaxLookupAnswerBytes) {
            engine::LogWarning("LocalPlayer: an IP lookup answer is too large; ignored");
            return;
        }
        if (second) {
            if (auto info = IPInfo2::FromJson(text)) player->iPInfo_2 = std::move(*info);
        } else {
            if (auto info = IPInfo::FromJson(text)) player->iPInfo_1 = std::move(*info);
        }
    }));
}

// ---- stored setters ----

void LocalPlayer::SetAFTutorialCompleted(const std::string& value) {
    AFTutorialCompleted = value;
    Prefs::SetString("AFTutorialCompleted", value);
}

void LocalPlayer::SetAFLevelAchieved(int value) {
    AFLevelAchieved = value;
    Prefs::SetInt("AFLevelAchieved", value);
}

void LocalPlayer::SetAFAchievementUnlocked(const std::string& value) {
    AFAchievementUnlocked = value;
    Prefs::SetString("AFAchievementUnlocked", value);
}

void LocalPlayer::SetRemoteAssetBundleVersion(int o) {
    RemoteAssetBundleVersion = o != 0 ? "V110" : "V100";
    Prefs::SetString("RemoteAssetBundleVersion", RemoteAssetBundleVersion);
}

void LocalPlayer::SetOrganic(bool organic) {
    isOrganic = organic;
    Prefs::SetInt("isOrganic", organic ? 1 : 0);
}

void LocalPlayer::SetShowInterAdsLevel(int value) {
    ShowInterAdsLevel = value;
    Prefs::SetInt("ShowInterAdsLevel", value);
}

void LocalPlayer::SetAdmobInterRate(float value) {
    AdInterRate = value;
    Prefs::SetFloat("AdInterRate", value);
}

void LocalPlayer::SetAdmobInterShowTimes(int value) {
    AdmobInterShowTimes = value;
    Prefs::SetInt("AdmobInterShowTimes", value);
}

void LocalPlayer::SetMAXRewardVideoShowTimes(int value) {
    MAXRewardVideoShowTimes = value;
    Prefs::SetInt("MAXRewardVideoShowTimes", value);
}

void LocalPlayer::IncreaseAdmobInterShowTimes(int more) { SetAdmobInterShowTimes(AdmobInterShowTimes + more); }

void LocalPlayer::IncreaseMAXRewardVideoShowTimes(int more) {
    SetMAXRewardVideoShowTimes(MAXRewardVideoShowTimes + more);
}

void LocalPlayer::setCoins(int value) {
    coins = value;
    Prefs::SetInt("coins", value);
}

void LocalPlayer::setEmail(const std::string& value) {
    email = value;
    Prefs::SetString("email", value);
}

void LocalPlayer::setNoviceOrVeteran(int value) {
    noviceOrVeteran = value;
    Prefs::SetInt("noviceOrVeteran", value);
}

void LocalPlayer::SetFirstTixianDone() {
    FirstTixianDone = true;
    Prefs::SetInt("FirstTixianDone", 1);
}

void LocalPlayer::shareLink(const std::string& value) {
    _shareLink = value;
    Prefs::SetString(SHARELINK_STOREKEY, value);
}

// ---- queries ----

int LocalPlayer::getNoviceOrVeteran() const {
    if (noviceOrVeteran >= 0) return noviceOrVeteran;
    return completedLevels <= 0 ? -1 : 1;
}

Util::DateTime LocalPlayer::GetInstallDateTime() {
    if (InstallDateTime <= 0) StampInstallDate();
    return Utils::FromUnixTime(InstallDateTime);
}

std::string LocalPlayer::GetWrongEmail() {
    const std::string stored = Prefs::GetString("wrongemail", "");
    if (!IsBlank(stored)) return stored;
    if (IsBlank(email)) return stored;
    const std::string wrong = Utils::getWrongEmail(email);
    Prefs::SetString("wrongemail", wrong);
    return wrong;
}

std::string LocalPlayer::StaticToString() const {
    return std::string("\nisOrganic:") + (isOrganic ? "True" : "False") + ",\n" + "RemoteAssetBundleVersion:" +
           RemoteAssetBundleVersion + ",\n";
}

}  // namespace Pavane::Quillet::Model
