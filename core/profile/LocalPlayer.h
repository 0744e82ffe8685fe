// The player profile: values mirrored in the preferences store, each under
// its own key, apart from the saved game record. It holds the attribution
// milestone settings and the interstitial settings that remote configuration
// hands over, the asset version folder of the next start, the organic-install
// flag, the install date, the rating record and the answers of the two
// IP-geolocation lookups. Members marked "stored" are written by their
// setter at once; plain members change only in memory.
//
// Settings: "profile.ip_lookup_1_url" and "profile.ip_lookup_2_url", the
// scheme and host of the two lookup services; "/json" is asked of each. An
// empty address skips that lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/profile/IPInfo.h"
#include "core/profile/RateManager.h"
#include "core/util/DateTime.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace Pavane::Quillet::Model {

class LocalPlayer : public engine::Cloneable<LocalPlayer> {
public:
    static constexpr const char* kIpLookup1Setting = "profile.ip_lookup_1_url";
    static constexpr const char* kIpLookup2Setting = "profile.ip_lookup_2_url";
    static constexpr const char* kIpLookupPath = "/json";
    // An answer larger than this is no geolocation answer.
    static constexpr std::size_t kMaxLookupAnswerBytes = 64 * 1024;

    static inline const std::string SHARELINK_STOREKEY = "SHARELINK";
    static inline const std::string XIANJINSHOWED_STOREKEY = "XianjinShowed";

    // The shared profile on a persistent node "LocalPlayer", made when there
    // is none (needs a live engine).
    static LocalPlayer* Instance();

    int coins = 0;
    int AdmobInterShowTimes = 0;
    int MAXRewardVideoShowTimes = 0;
    float AdInterRate = 0;
    // Never stored.
    int AdRewTimes = 0;
    std::string email;
    // Never stored.
    bool FirstBigWinClaimed = false;
    // Not loaded: false at every start.
    bool FirstTixianDone = false;
    // Seconds of the local clock since 1970-01-01 00:00.
    std::int64_t InstallDateTime = 0;
    bool isOrganic = true;
    int ShowInterAdsLevel = 0;
    std::string AFTutorialCompleted;
    int AFLevelAchieved = 0;
    std::string AFAchievementUnlocked;
    // The folder the remote asset patches use; a change takes effect at the next start.
    std::string RemoteAssetBundleVersion;
    int noviceOrVeteran = -1;
    int completedLevels = 0;
    // Memory only: set by the attribution invite-link callback.
    std::string AppsFlyShareLink;
    RateManager rateManager;
    // The answers of the two lookups; unset until one arrives.
    std::optional<IPInfo> iPInfo_1;
    std::optional<IPInfo2> iPInfo_2;

    // Start-up, once: the stored values, the two lookups, the rating record.
    void Init();
    void InitSetting();
    void getIPInfo();

    // ---- stored setters ----
    void SetAFTutorialCompleted(const std::string& value);
    void SetAFLevelAchieved(int value);
    void SetAFAchievementUnlocked(const std::string& value);
    // 0 selects the folder "V100", any other value "V110".
    void SetRemoteAssetBundleVersion(int o);
    void SetOrganic(bool organic);
    void SetShowInterAdsLevel(int value);
    void SetAdmobInterRate(float value);
    void SetAdmobInterShowTimes(int value);
    void SetMAXRewardVideoShowTimes(int value);
    void IncreaseAdmobInterShowTimes(int more);
    void IncreaseMAXRewardVideoShowTimes(int more);
    void setCoins(int value);
    void setEmail(const std::string& value);
    void setNoviceOrVeteran(int value);
    void SetFirstTixianDone();
    // Absent until set.
    const std::optional<std::string>& shareLink() const { return _shareLink; }
    void shareLink(const std::string& value);

    // ---- queries ----
    // The stored choice; without one, -1 for a player who completed no level, else 1.
    int getNoviceOrVeteran() const;
    bool IsLoyalPlayer() const { return FirstTixianDone; }
    int GetGamesWon() const { return 0; }
    bool HaveMissionCompleted() const { return false; }
    bool HaveMissionNearCompleted() const { return false; }
    // The install date; stamps it (once) when none is stored.
    Util::DateTime GetInstallDateTime();
    // The e-mail with a typo, made once and then kept under "wrongemail".
    std::string GetWrongEmail();
    // The debug panel's lines.
    std::string StaticToString() const;

protected:
    void OnWake() override;

private:
    // Writes the current seconds under "InstallDateTime" and keeps them.
    void StampInstallDate();
    void Lookup(const std::string& setting, bool second);

    std::optional<std::string> _shareLink;

    static inline engine::Handle<LocalPlayer> instance;
};

}  // namespace Pavane::Quillet::Model
