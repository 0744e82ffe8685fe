// The debug panel's tools: the level jump, the asset version, wiping the
// store, the granted currency with its coin fly, the ad SDKs' debugging
// screens and the one-match-wins switch.
#include <charconv>
#include <functional>

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "core/data/ValueTable.h"
#include "core/log/LogUtils.h"
#include "core/profile/LocalPlayer.h"
#include "core/util/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "lobby/debug/DebugUI.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/MobileAdsSdk.h"
#include "play/game/GameUI.h"
#include "play/shared/GamePools.h"
#include "ui/effects/GoldFlyAnim.h"
#include "ui/views/HintUI.h"

namespace {

constexpr const char* kSource = "the debug panel";

// Every fifth level has its reward photo.
constexpr int kRewardEvery = 5;

// Coins or gems fly from `burst` into the counter at `counterPath` of the
// screen below; skipped when either has gone or the screen has no such counter.
void Fly(const std::string& tag, engine::NodeRef screen, const char* counterPath, engine::NodeRef burst) {
    engine::Node* below = screen.Get();
    if (below == nullptr || below->IsDestroyPending()) return;
    engine::Node* counter = below->Find(counterPath);
    if (counter == nullptr) {
        engine::LogInfo("DebugUI: the screen has no " + std::string(counterPath) + "; the " + tag + " fly is skipped");
        return;
    }
    engine::Node* from = burst.Get();
    if (from == nullptr || from->IsDestroyPending()) from = below;
    RegisterCoinPools(play::GamePools());
    GoldFlyAnim(tag, counter, from);
}

}  // namespace

std::optional<int> DebugUI::InputNumber() const {
    const auto* field = inputField.Get();
    std::string typed = field != nullptr ? field->GetText() : std::string();
    const auto first = typed.find_first_not_of(" \t");
    const auto last = typed.find_last_not_of(" \t");
    const std::string digits = first == std::string::npos ? std::string() : typed.substr(first, last - first + 1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end) {
        engine::LogError("DebugUI: \"" + typed + "\" is not a whole number");
        return std::nullopt;
    }
    return value;
}

// ---- level jump ----

void DebugUI::OnClickSkipLevel() {
    if (const auto level = InputNumber()) SkipLevel(*level);
}

bool DebugUI::SkipLevel(int level) {
    const std::vector<PhotoPtr> levels = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::LEVEL);
    if (level > static_cast<int>(levels.size())) {
        using Pavane::Quillet::Util::CompositeFormat;
        HintUI::Create(CompositeFormat::Apply("最多{0}关", {levels.size()}).value_or(""), kToastSeconds);
        return false;
    }
    if (level < 1) {
        // There is no level 0: the game would start a level without a table row.
        HintUI::Create("最少1关", kToastSeconds);
        return false;
    }
    if (!ValueTable::Admit(values::kLevel, "debug.level", level, kSource)) return false;
    const std::vector<PhotoPtr> rewards = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::REWARDS);
    std::vector<PhotoPtr> photos;
    for (int i = 0; i < level; ++i) {
        photos.push_back(levels[static_cast<std::size_t>(i)]);
        if ((i + 1) % kRewardEvery != 0) continue;
        const std::size_t count = static_cast<std::size_t>((i + 1) / kRewardEvery);
        if (rewards.size() >= count) photos.push_back(rewards[count - 1]);
    }
    SaveModel::JumpToLevel(level, photos);
    engine::LogInfo("DebugUI: jumped to level " + std::to_string(level));
    play::GameUI::Create();
    return true;
}

// ---- asset version, store, currency ----

void DebugUI::OnClickSetBundleVersion() {
    const auto version = InputNumber();
    if (!version) return;
    if (!ValueTable::Admit(values::kAssetBundleVersion, "debug.asset_bundle_version", *version, kSource)) {
        HintUI::Create(engine::ValueRanges::Describe(values::kAssetBundleVersion.range), kToastSeconds);
        return;
    }
    if (auto* profile = Pavane::Quillet::Model::LocalPlayer::Instance()) profile->SetRemoteAssetBundleVersion(*version);
    RefreshText();
}

void DebugUI::OnClickClearData() {
    // The records in memory stay; the next save writes the player's record again.
    engine::Prefs::DeleteAll();
    engine::LogWarning("DebugUI: every key of the preferences store was deleted");
    RefreshText();
}

void DebugUI::OnClickAdd1000Coins() {
    engine::NodeRef screen = topAreaGoldRoot;
    engine::NodeRef panel = root;
    SaveModel::GrantCurrencies(kGrant, kGrant);
    SaveModel::ShowGain(kGrant, [screen, panel] { Fly("Gold", screen, Paths::TopAreaGold, panel); });
    SaveModel::ShowGain(kGrant, [screen, panel] { Fly("Gem", screen, Paths::TopAreaGem, panel); });
}

// ---- the ad SDKs' debugging screens ----

void DebugUI::OnClickMAX() {
    LogUtils::LogRed("OnShowMaxDebugClick...");
    platform::MediationSdk::ShowMediationDebugger();
}

void DebugUI::OnClickAdmob() {
    platform::mobileads::MobileAds::OpenAdInspector([](std::optional<platform::mobileads::AdError> error) {
        if (error) {
            engine::LogError("Ad inspector error: code " + std::to_string(error->Code) + ", " + error->GetMessage());
        }
    });
}

// ---- one match wins ----

void DebugUI::ToggleStepDone() {
    const bool on = engine::Prefs::GetInt(kStepDoneKey, 0) == 1;
    engine::Prefs::SetInt(kStepDoneKey, on ? 0 : 1);
}
