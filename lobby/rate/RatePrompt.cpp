/*
 * Connects the rating pop-up to the profile's record, analytics and the platform's link opener. It
 * holds no state: the level, clock and record are fetched anew for each call. The two openers only
 * report whether a link was opened, and recording the answer is a separate call.
 */
#include "lobby/rate/RatePrompt.h"

#include "lobby/settings/FeedbackMail.h"

#include "core/data/SaveModel.h"
#include "core/log/LogUtils.h"
#include "core/profile/LocalPlayer.h"
#include "core/util/DateTime.h"
#include "engine/base/Log.h"
#include "platform/url/UrlOpener.h"
#include "services/analytics/StaticModule.h"
#include "services/common/SDKConst.h"

namespace {

// Points into the profile itself, so rate() changes the real record; null while there is no
// profile, when IsDue answers false.
RateManager* Record() {
    auto* profile = Pavane::Quillet::Model::LocalPlayer::Instance();
    return profile != nullptr ? &profile->rateManager : nullptr;
}

}  // namespace

bool RatePrompt::IsDue() {
    const RateManager* record = Record();
    return record != nullptr &&
           record->isGoodTimeForRate(SaveModel::GetPlayer().level, Pavane::Quillet::Util::LocalNow());
}

void RatePrompt::Rate(int score) {
    const int level = SaveModel::GetPlayer().level;
    const std::string event =
        score == RateManager::kLaterScore ? std::string("ia_review_N") : "ia_review_" + std::to_string(score);
    // Sent before the record is looked up, so an answer is counted even without a profile. Four
    // stars give "ia_review_4".
    StaticModule::LogEvent(event, "pos", std::to_string(level));
    RateManager* record = Record();
    if (record == nullptr) {
        engine::LogError("No profile: the rating answer " + std::to_string(score) + " is not kept");
        return;
    }
    record->rate(score, level, Pavane::Quillet::Util::LocalNow());
}

bool RatePrompt::OpenStorePage() {
    LogUtils::Log(kStoreReviewLog);
    const std::string page = SDKConst::storePage();
    if (page.empty()) {
        engine::LogError("No store page is set (" + std::string(SDKConst::kStorePageSetting) + ")");
        return false;
    }
    return platform::UrlOpener::Open(page);
}

bool RatePrompt::OpenFeedbackMail() {
    const std::string address = SDKConst::supportEmail();
    if (address.empty()) {
        engine::LogError("No support address is set (" + std::string(SDKConst::kSupportEmailSetting) + ")");
        return false;
    }
    return platform::UrlOpener::Open(::FeedbackMailLink(address, SDKConst::APP_NAME));
}

