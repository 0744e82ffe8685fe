// Desktop stand-in for the consent SDK. Where the player is, as far as
// consent rules go, is the setting "consent.status": "not_required" (outside
// consent regions, the default), "required" (inside; the player is asked
// once), "obtained" (inside, and the player already agreed). A player's
// answer from the form is kept in the preferences, so the form is not shown
// again on later starts.
//
// The form itself is a pop-up of the game's: the game sets a presenter that
// opens it with a request, and the pop-up reports the player's answer (or
// that it could not be shown) through the request.
//
//   ConsentInformation::SetFormPresenter([](const ConsentFormRequest& r) { return Open("ConsentUI", r); });
//   ConsentInformation::Update();
//   ConsentInformation::LoadAndShowConsentFormIfRequired([](const std::string& error) { ... });
//   if (ConsentInformation::CanRequestAds()) ...
//
// One object per run, built and owned by the start-up, holds what the stand-in
// knows; the static operations are its doors.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/ServiceObject.h"

namespace platform::consent {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
// "UNKNOWN", "NOT_REQUIRED", "REQUIRED", "OBTAINED".
const char* ToString(ConsentStatus status);

struct ConsentFormRequest {
    // The player's answer: true agrees to data use and personalised ads.
    std::function<void(bool agreed)> onAnswered;
    std::function<void(const std::string& error)> onFailed;
};

class ConsentInformation : public engine::ServiceObject<ConsentInformation> {
public:
    ConsentInformation();
    ~ConsentInformation();

    static constexpr const char* kStatusSetting = "consent.status";
    // 1 agreed, 0 refused; absent until the player has answered.
    static constexpr const char* kAnswerKey = "ConsentAnswer";

    // Answers whether the form opened.
    using FormPresenter = std::function<bool(const ConsentFormRequest&)>;
    static void SetFormPresenter(FormPresenter presenter);

    // Reads the setting and the stored answer. An unknown setting is logged
    // and taken as "required": the player is asked rather than assumed to agree.
    static void Update();
    static ConsentStatus Status();
    // Outside consent regions, or the player agreed.
    static bool CanRequestAds();
    // The player is in a region where consent rules apply.
    static bool InConsentRegion();

    // While consent is required: opens the form and calls back once, when the
    // player has answered ("" as the error) or the form could not be shown
    // (the status stays required). Otherwise calls back at once with "".
    static void LoadAndShowConsentFormIfRequired(std::function<void(const std::string& error)> done);

    // A fresh run: unknown status, no presenter.
    static void Reset();

    // What one object holds; only the stand-in's own file looks inside.
    struct Data;
    static Data& Held();

private:
    std::unique_ptr<Data> data_;
};

}  // namespace platform::consent
